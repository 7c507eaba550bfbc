// Every window of the tour (support/WindowTour.h: the main window, its
// menus, the project dialogs, every window the stage menus of the sample
// survey's projects open, the report selection and its progress window, the
// name check's dialogs, the species-name input assistant, the settings
// program and the checking tool) on the real display of the window stage,
// in both editions, each opened with the placement filter on, as the
// programs open them, and looked at once (with each of its tab pages): one
// table per check of what it found.
//  1. the window's frame, title bar included, lies inside the screen's
//     available area, where the program placed it and where the window
//     manager framed it (FramesOutside);
//  2. every box and grid cell shows its whole value at the window's opening
//     size, as the view draws it, and every grid shows a data row
//     (WindowChecks.h, BoxesCut);
//  3. every grid heading and every caption is whole (CaptionsCut);
//  4. the window shows the title pictures kTitlePictures (or the table of
//     the forms' pictures) pins for it, each with its picture at its own
//     proportions (PicturesWrong);
//  5. every step arrow of a menu stands between two steps, clear of every
//     button, and no button lies over another (ArrowsAstray);
//  6. every grid shows the headings its form sets, row and column, and
//     hides those its form hides (GridHeadings.h, HeadingsAmiss);
//  7. every button caption stands centred, no line led or trailed by
//     blanks that push it off the middle (CaptionsOffCentre);
//  8. no widget stands across the border of a frame beside it
//     (AcrossFrames);
//  9. tick boxes side by side on one line have their ticks on one line
//     (TickBoxesOffLine);
// 10. no grid shows a strip of an empty row below its last row
//     (GridStrips);
// 11. every window opened over the program's main window (the main
//     program's or the checking tool's; the settings program's window is
//     its own main window) stays above it when a person brings the main
//     window forward: a real click where the main window shows, or the
//     window list's request where the windows above cover it whole
//     (FallsBehindOwner). The windows this sweep walked are printed.
// Check 5 also finds an arrow standing in the place of a step the menu
// hides, and two neighbour steps of a column of joined steps that no
// arrow joins.
// The tour must reach every window the program registers (but the other
// edition's), every window the checking tool registers, and every window it
// claims beyond them.
// The findings of kKnownFindings (check, window and what it names: a grid
// and column, a box) are printed, not failed; an entry that finds nothing
// any more fails, so the list is emptied as the windows are mended.
// WindowStageChecksTest makes the title-picture comparison
// (titlePicturesAmiss) and the sorting by known findings (sortFindings)
// fail on cases made for them.

#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "support/FormPictureTables.h"
#include "support/GridHeadings.h"
#include "support/ReportLibraryWiring.h"
#include "support/ScreenPlacement.h"
#include "support/ScriptedMessages.h"
#include "support/TestText.h"
#include "support/WindowTour.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <iostream>
#include <map>
#include <set>
#include <span>
#include <vector>

namespace fendle::test {
namespace {

enum class StageCheck { Frame, Boxes, Captions, Pictures, Arrows, Headings, Centred, Borders, Ticks, Strips, Owner };
constexpr StageCheck kStageChecks[] = {StageCheck::Frame,    StageCheck::Boxes,   StageCheck::Captions, StageCheck::Pictures,
                                       StageCheck::Arrows,   StageCheck::Headings, StageCheck::Centred, StageCheck::Borders,
                                       StageCheck::Ticks,    StageCheck::Strips,   StageCheck::Owner};

const char* checkTitle(StageCheck c)
{
    switch (c) {
    case StageCheck::Frame: return "windows whose frame reaches past the available screen area";
    case StageCheck::Boxes: return "boxes and grid cells that do not show their whole value, grids without a data row";
    case StageCheck::Captions: return "headings and captions that are cut";
    case StageCheck::Pictures: return "title pictures missing, out of proportion or not the window's";
    case StageCheck::Arrows:
        return "step arrows over a button, between no two steps or in the place of a hidden step, neighbour steps no arrow joins, buttons over "
               "each other";
    case StageCheck::Headings: return "grid headings not shown as the forms set them";
    case StageCheck::Centred: return "button captions whose blanks put them off the middle";
    case StageCheck::Borders: return "widgets that stand across the border of a frame";
    case StageCheck::Ticks: return "tick boxes of one line whose ticks stand off it";
    case StageCheck::Strips: return "grids that show a strip of an empty row below their rows";
    case StageCheck::Owner: return "windows that fall behind the program's main window when a person brings it forward";
    }
    return "";
}

// The findings known when the stage was set up: a check of an edition's
// window (its name as the tour gives it, without " tab n") and what the
// finding names first (a grid and its column, "vaSpread1 column 12 (備考)";
// a box; a picture). Their lines are printed, not failed, until the window
// is mended; an entry that finds nothing any more fails, so that the list
// only shrinks.
struct KnownFinding {
    int editions;
    StageCheck check;
    const char16_t* window;
    const char16_t* names;
};
constexpr KnownFinding kKnownFindings[] = {
    // A remark of free length is longer than a grid column grows for its
    // texts (SpreadGrid::kCellFitCapChars): the cell shows its start, its
    // tooltip the whole remark, and the column can be dragged wider.
    {kDam, StageCheck::Boxes, u"Gyo_Sanran", u"SS1 column 8 (備考)"},
};

// The title pictures (the labels Image1, Image2, Image1(0), Image1(1), and
// as "Title", "Title2" a label of another name showing the program's title
// picture or its second one) each window of the tour shows, per edition:
// the main windows, the data menus, the stage menus, the master, catalog
// and system menus and the windows they open, the project dialogs. The data
// forms and shared sheets are pinned by the table of their pictures
// (FormPictureTables.h); a window in neither table shows none. Pinned, so
// that a picture whose label a window lost is found as missing.
struct WindowTitlePictures {
    int editions;
    const char16_t* window;
    const char16_t* pictures;  // blank separated
};
const WindowTitlePictures kTitlePictures[] = {
    {kBoth, u"Add_Gairai", u"Title"},
    {kBoth, u"Add_Gunraku", u"Title"},
    {kBoth, u"Add_Imyou", u"Title"},
    {kBoth, u"Add_Kubun", u"Title"},
    {kBoth, u"Add_Main", u"Image1"},
    {kBoth, u"Add_Tokutei", u"Title"},
    {kBoth, u"All_M_BKikitori", u"Image1"},
    {kDam, u"All_Main(ダム湖環境基図作成調査データ編集)", u"Image1"},
    {kBoth, u"All_Main(両生類・爬虫類・哺乳類データ編集)", u"Image1"},
    {kDam, u"All_Main(動植物プランクトンデータ編集)", u"Image1"},
    {kBoth, u"All_Main(底生動物データ編集)", u"Image1"},
    {kBoth, u"All_Main(植物データ編集)", u"Image1"},
    {kRiver, u"All_Main(河川環境基図作成調査データ編集)", u"Image1"},
    {kBoth, u"All_Main(陸上昆虫類データ編集)", u"Image1"},
    {kBoth, u"All_Main(魚類データ編集)", u"Image1"},
    {kBoth, u"All_Main(鳥類データ編集)", u"Image1"},
    {kBoth, u"All_Syuukei", u"Image1"},
    {kBoth, u"Cho_M_BKikitori", u"Image1"},
    {kRiver, u"Cho_M_Genti", u"Image1"},
    {kDam, u"Cho_M_Genti2", u"Image1"},
    {kBoth, u"Cho_M_Keikaku", u"Image1"},
    {kBoth, u"Cho_M_Seiri", u"Image1"},
    {kDam, u"DamMain", u"Image1"},
    {kBoth, u"Gyo_M_BKikitori", u"Image1"},
    {kRiver, u"Gyo_M_Genti", u"Image1"},
    {kDam, u"Gyo_M_Genti2", u"Image1"},
    {kBoth, u"Gyo_M_Keikaku", u"Image1"},
    {kBoth, u"Gyo_M_Seiri", u"Image1"},
    {kRiver, u"GyomuInput", u"Title"},
    {kDam, u"GyomuInput_Dam", u"Title"},
    {kDam, u"GyomuKukan2", u"Image1 Image2"},
    {kRiver, u"GyomuSet", u"Title Title2"},
    {kDam, u"GyomuSet_Dam", u"Title Title2"},
    {kBoth, u"Kon_M_Genti", u"Image1"},
    {kBoth, u"Kon_M_Keikaku", u"Image1"},
    {kBoth, u"Kon_M_Seiri", u"Image1"},
    {kDam, u"Mas_Dam", u"Title"},
    {kBoth, u"Mas_Gairai", u"Title2"},
    {kBoth, u"Mas_Gunraku", u"Title"},
    {kBoth, u"Mas_IMyou", u"Title"},
    {kRiver, u"Mas_Jimusyo", u"Title"},
    {kBoth, u"Mas_Kasen", u"Title"},
    {kBoth, u"Mas_Moku", u"Title"},
    {kBoth, u"Mas_Suikei", u"Title"},
    {kRiver, u"Mas_Tiken", u"Title"},
    {kRiver, u"Master", u"Image1"},
    {kDam, u"Master_Dam", u"Image1"},
    {kBoth, u"Mokuroku", u"Title"},
    {kDam, u"Ptn_M_Genti", u"Image1"},
    {kDam, u"Ptn_M_Keikaku", u"Image1"},
    {kDam, u"Ptn_M_Seiri", u"Image1"},
    {kBoth, u"Ryo_M_Genti", u"Image1"},
    {kBoth, u"Ryo_M_Keikaku", u"Image1"},
    {kBoth, u"Ryo_M_Seiri", u"Image1"},
    {kBoth, u"Syo_M_Genti", u"Image1"},
    {kBoth, u"Syo_M_Genti2", u"Image1"},
    {kRiver, u"Syo_M_Genti2_1", u"Image1"},
    {kDam, u"Syo_M_Genti2_1_Dam", u"Image1"},
    {kBoth, u"Syo_M_Genti2_2", u"Image1"},
    {kBoth, u"Syo_M_Keikaku", u"Image1"},
    {kBoth, u"Syo_M_Seiri", u"Image1"},
    {kBoth, u"Syo_M_Seiri2", u"Image1"},
    {kBoth, u"Syok_Bunpu", u"Image1 Image2"},
    {kBoth, u"Syok_Main", u"Image1"},
    {kBoth, u"Sys_DbCompact", u"Image1"},
    {kBoth, u"Sys_Menu", u"Image1"},
    {kRiver, u"Tei_M_Genti", u"Image1"},
    {kDam, u"Tei_M_Genti2", u"Image1"},
    {kBoth, u"Tei_M_Keikaku", u"Image1"},
    {kBoth, u"Tei_M_Seiri", u"Image1"},
    {kBoth, u"Toku_K_Sentaku", u"Title2"},
    {kRiver, u"TovMain", u"Image1"},
};

// The pictures kTitlePictures pins for a window of an edition, sorted; and
// the windows it lists for the edition.
QStringList pinnedPictures(const QString& window, int edition)
{
    for (const WindowTitlePictures& t : kTitlePictures)
        if ((t.editions & edition) && window == QString::fromUtf16(t.window)) {
            QStringList pictures = QString::fromUtf16(t.pictures).split(u' ', Qt::SkipEmptyParts);
            pictures.sort();
            return pictures;
        }
    return {};
}
std::set<QString> picturedWindows(int edition)
{
    std::set<QString> out;
    for (const WindowTitlePictures& t : kTitlePictures)
        if (t.editions & edition) out.insert(QString::fromUtf16(t.window));
    return out;
}

// The title pictures a window shows against the tables, one line each: its
// pictures not those kTitlePictures (or the forms' table) pins for it, or
// the window pinned by both tables. pinnedHere: set where kTitlePictures
// pins pictures for it.
QStringList titlePicturesAmiss(const QString& name, QWidget* w, bool dam, bool* pinnedHere = nullptr)
{
    QStringList amiss;
    bool formTable = false;
    const QStringList formPinned = TabledTitlePictures(name, dam, &formTable);
    const QStringList pinned = pinnedPictures(name, dam ? kDam : kRiver);
    if (pinnedHere) *pinnedHere = !pinned.isEmpty();
    if (formTable && !pinned.isEmpty()) amiss << QStringLiteral("is pinned by kTitlePictures and by the table of the forms' pictures");
    const QStringList expected = formTable ? formPinned : pinned;
    const QStringList shown = ShownTitlePictures(w);
    if (shown != expected)
        amiss << QStringLiteral("shows the title pictures [%1], %2 pins [%3]")
                     .arg(shown.join(u' '), formTable ? QStringLiteral("the forms' table") : QStringLiteral("kTitlePictures"), expected.join(u' '));
    return amiss;
}

// A check's findings (window → lines, a line on a tab page naming its page
// first) sorted by the known findings of an edition: those an entry of the
// check names (its window, and the start of what the line names: a grid and
// its column, a box) are known, the others fail; an entry that excuses none
// is stale.
struct SortedFindings {
    QStringList failing, known, stale;
};
SortedFindings sortFindings(StageCheck check, int edition, const std::map<QString, QStringList>& found,
                            std::span<const KnownFinding> table = kKnownFindings)
{
    SortedFindings out;
    std::vector<std::pair<QString, QString>> excused;  // window, what the finding names
    for (const KnownFinding& k : table)
        if ((k.editions & edition) && k.check == check) excused.emplace_back(QString::fromUtf16(k.window), QString::fromUtf16(k.names));
    std::set<size_t> used;
    for (const auto& [window, lines] : found)
        for (const QString& l : lines) {
            const QString what = l.startsWith(QStringLiteral("tab ")) ? l.section(QStringLiteral(": "), 1) : l;
            bool isKnown = false;
            for (size_t i = 0; i < excused.size(); ++i)
                if (excused[i].first == window && (what.startsWith(excused[i].second + u' ') || what.startsWith(excused[i].second + u':'))) {
                    isKnown = true;
                    used.insert(i);
                }
            (isKnown ? out.known : out.failing) << window + QStringLiteral(": ") + l;
        }
    for (size_t i = 0; i < excused.size(); ++i)
        if (!used.count(i))
            out.stale << QStringLiteral("%1 %2 finds nothing any more (%3): take it off kKnownFindings")
                             .arg(excused[i].first, excused[i].second, QString::fromLatin1(checkTitle(check)));
    return out;
}

// The program's main window a window was opened over: the main program's
// or the checking tool's, whichever is in view (the tour shows one at a
// time); null for a main window itself and for the settings program's
// window, which no main window is behind.
QWidget* MainWindowBehind(const QWidget* w)
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != w && t->isVisible() && (qobject_cast<MainWindow*>(t) || qobject_cast<quandel::f_Main*>(t))) return t;
    return nullptr;
}

class WindowStageTest : public StageTest {};

TEST_P(WindowStageTest, EveryWindowShowsItsWholeContentInsideTheScreen)
{
    ScriptedMessages boxes;
    const ProgramPlacements placements;
    const ReportLibraryWiring reports(dam());
    const PlacementGuard placing;  // the screen's own available area
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1600, 1000));
    const bool keep = !qEnvironmentVariableIsEmpty("FENDLE_TEST_OUTPUT");
    const int edition = dam() ? kDam : kRiver;
    std::map<StageCheck, std::map<QString, QStringList>> found;  // check → window → findings
    std::set<QString> pictured, hiddenSeen;
    QStringList owned;              // the windows the ownership sweep walked
    std::set<QString> mainWindows;  // those with no main window behind them
    int windows = 0, framed = 0, clicks = 0;
    const auto note = [&](StageCheck check, const QString& window, const QString& where, const QStringList& lines) {
        for (const QString& l : lines) found[check][window] << where + l;
    };
    WindowTour tour(db->survey(), dam(), [&](const QString& name, QWidget* w) {
        ++windows;
        QRect client, frame;
        if (WaitFramed(w, &client, &frame)) ++framed;
        note(StageCheck::Frame, name, QString(), FramesOutside(w, area, placements));
        // The window's title pictures, against the tables.
        bool pinned = false;
        note(StageCheck::Pictures, name, QString(), titlePicturesAmiss(name, w, dam(), &pinned));
        if (pinned) pictured.insert(name);
        const std::map<QString, bool> hidden = HiddenHeadingsIn(name, dam());
        const auto look = [&](const QString& where) {
            note(StageCheck::Boxes, name, where, BoxesCut(w));
            note(StageCheck::Captions, name, where, CaptionsCut(w));
            note(StageCheck::Pictures, name, where, PicturesWrong(w));
            note(StageCheck::Arrows, name, where, ArrowsAstray(w));
            std::set<QString> grids;
            note(StageCheck::Headings, name, where, HeadingsAmiss(w, hidden, &grids));
            note(StageCheck::Centred, name, where, CaptionsOffCentre(w));
            note(StageCheck::Borders, name, where, AcrossFrames(w));
            note(StageCheck::Ticks, name, where, TickBoxesOffLine(w));
            note(StageCheck::Strips, name, where, GridStrips(w));
            for (const auto& [grid, rowNumbers] : hidden)
                if (grids.count(grid)) hiddenSeen.insert(name + u' ' + grid);
            if (keep) {
                const QString file = QStringLiteral("stage-%1-%2%3.png").arg(SampleEditionName(GetParam()), name, QString(where).remove(u' ').remove(u':'));
                w->grab().save(prog.file(file));
                KeepOutput(prog.file(file), file);
                KeepScreenPicture(w, QStringLiteral("screen-%1-%2%3").arg(SampleEditionName(GetParam()), name, QString(where).remove(u' ').remove(u':')));
            }
        };
        LookAtEveryTabPage(w, look);
        // Last, as it brings the main window forward.
        if (QWidget* main = MainWindowBehind(w)) {
            bool clicked = false;
            note(StageCheck::Owner, name, QString(), FallsBehindOwner(w, main, &clicked));
            owned << name + (clicked ? QString() : QStringLiteral(" (window list)"));
            if (clicked) ++clicks;
        } else {
            mainWindows.insert(name);
        }
    });
    tour.Run();
    std::cout << "the ownership sweep walked " << owned.size() << " windows:\n  " << owned.join(QStringLiteral("\n  ")).toStdString() << "\n";
    // Every window but the main windows and the settings program's.
    const std::set<QString> ownMain = {QString::fromLatin1(MainWindowName(dam() ? Edition::Dam : Edition::River)), QStringLiteral("Caddow"),
                                       QStringLiteral("Quandel-f_Main(受注者用)"), QStringLiteral("Quandel-f_Main(発注者用)")};
    EXPECT_EQ(mainWindows, ownMain) << "windows the ownership sweep did not walk, or main windows it took for windows over one";
    EXPECT_GT(clicks, 0) << "no main window was brought forward by a click";
    // Every window the program registers but the other edition's, and every
    // window the tour claims beyond them, was reached and looked at.
    EXPECT_EQ(tour.Missed(), WindowTour::OtherEditionWindows(dam()));
    EXPECT_EQ(framed, windows) << "windows the window manager did not frame";
    EXPECT_EQ(pictured, picturedWindows(edition)) << "windows of kTitlePictures the tour did not reach";
    EXPECT_EQ(hiddenSeen, HiddenHeadingsListed(dam())) << "grids of kHiddenGridHeadings the tour did not look at";

    for (const StageCheck check : kStageChecks) {
        const SortedFindings sorted = sortFindings(check, edition, found[check]);
        EXPECT_TRUE(sorted.stale.isEmpty()) << sorted.stale.join(u'\n').toStdString();
        if (!sorted.known.isEmpty())
            std::cout << "known, " << checkTitle(check) << ":\n  " << sorted.known.join(QStringLiteral("\n  ")).toStdString() << "\n";
        EXPECT_TRUE(sorted.failing.isEmpty()) << checkTitle(check) << ":\n  " << sorted.failing.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The title-picture check over windows made for it under the names of the
// tables' windows: a picture a table pins missing, a picture shown on a
// window pinned to none (by either table, or by neither), and nothing once
// each shows what is pinned for it.
TEST(WindowStageChecksTest, TitlePicturesFindAPinnedPictureMissingAndAPictureOnAWindowPinnedToNone)
{
    ASSERT_TRUE(xstage::StageError().isEmpty()) << "the window stage did not start: " << xstage::StageError().toStdString();
    QImage banner(480, 56, QImage::Format_RGB32);
    banner.fill(Qt::darkBlue);
    const QPixmap title = PictureStore::instance().picture(PictureStore::Title);
    ASSERT_FALSE(title.isNull());
    const struct {
        const char* window;
        bool dam;
        QStringList labels;  // "Title": a label of another name showing the title picture
        const char* amiss;
        bool pinnedHere;
    } cases[] = {
        {"Sys_Menu", false, {}, "shows the title pictures [], kTitlePictures pins [Image1]", true},
        {"Sys_Menu", false, {QStringLiteral("Image1")}, "", true},
        {"Sys_Menu", false, {QStringLiteral("Image1"), QStringLiteral("Image2")}, "shows the title pictures [Image1 Image2], kTitlePictures pins [Image1]", true},
        {"Mas_Kasen", true, {}, "shows the title pictures [], kTitlePictures pins [Title]", true},
        {"Mas_Kasen", true, {QStringLiteral("Title")}, "", true},
        // Of one edition only.
        {"DamMain", true, {}, "shows the title pictures [], kTitlePictures pins [Image1]", true},
        {"DamMain", false, {QStringLiteral("Image1")}, "shows the title pictures [Image1], kTitlePictures pins []", false},
        // Pinned by the forms' table.
        {"Gyo_G_Tiku", false, {QStringLiteral("Image1")}, "shows the title pictures [Image1], the forms' table pins [Image1 Image2]", false},
        {"Gyo_G_Tiku", false, {QStringLiteral("Image1"), QStringLiteral("Image2")}, "", false},
        {"Gyo_G_Kai", true, {QStringLiteral("Image1")}, "shows the title pictures [Image1], the forms' table pins []", false},
        // In neither table.
        {"Tst_Plain", false, {QStringLiteral("Title")}, "shows the title pictures [Title], kTitlePictures pins []", false},
        {"Tst_Plain", false, {}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window << (c.dam ? " dam " : " river ") << QStringList(c.labels).join(u' ').toStdString());
        QWidget w;
        w.resize(600, 300);
        int y = 10;
        for (const QString& name : c.labels) {
            auto* l = new QLabel(&w);
            l->setObjectName(name == QStringLiteral("Title") ? QStringLiteral("Label1") : name);
            l->setPixmap(name == QStringLiteral("Title") ? title : QPixmap::fromImage(banner));
            l->setGeometry(10, y, 500, 60);
            y += 70;
        }
        w.show();
        ASSERT_TRUE(WaitExposed(&w));
        bool pinned = !c.pinnedHere;
        EXPECT_EQ(titlePicturesAmiss(QString::fromLatin1(c.window), &w, c.dam, &pinned).join(u'\n').toStdString(), c.amiss);
        EXPECT_EQ(pinned, c.pinnedHere);
    }
}

// The known findings over a made-up table: an entry excuses the findings of
// its check on its window that begin with what it names (a grid and its
// column, on any tab page; a box), not the window's other columns or grids,
// not the same column of another window nor of another check; an entry that
// excuses nothing is stale, but for the other edition.
TEST(WindowStageChecksTest, AKnownFindingExcusesTheGridAndColumnItNamesOnItsWindowOnly)
{
    const KnownFinding table[] = {
        {kDam, StageCheck::Boxes, u"Gyo_Sanran", u"SS1 column 8 (備考)"},
        {kBoth, StageCheck::Boxes, u"Gyo_Sanran", u"txtBiko"},
        {kBoth, StageCheck::Boxes, u"Gyo_Sojyo", u"SS1 column 3 (体長)"},
        {kRiver, StageCheck::Boxes, u"Gyo_Fujyosi", u"SS1 column 8 (備考)"},
    };
    const QString cut = QStringLiteral(": 1 cell(s) cut, as \"産卵場の状況\" (needs 310 px, has 200)");
    const std::map<QString, QStringList> found = {
        {QStringLiteral("Gyo_Sanran"),
         {QStringLiteral("SS1 column 8 (備考)") + cut, QStringLiteral("tab 1: SS1 column 8 (備考)") + cut, QStringLiteral("SS1 column 9 (確認者)") + cut,
          QStringLiteral("SS2 column 8 (備考)") + cut, QStringLiteral("txtBiko \"産卵場の状況\" (needs 310 px, has 200)")}},
        {QStringLiteral("Gyo_Sojyo"), {QStringLiteral("SS1 column 4 (体重)") + cut}},
        {QStringLiteral("Gyo_Fujyosi"), {QStringLiteral("SS1 column 8 (備考)") + cut}},
    };
    const SortedFindings dam = sortFindings(StageCheck::Boxes, kDam, found, table);
    EXPECT_EQ(dam.known.join(u'\n'), QStringList({QStringLiteral("Gyo_Sanran: SS1 column 8 (備考)") + cut,
                                                   QStringLiteral("Gyo_Sanran: tab 1: SS1 column 8 (備考)") + cut,
                                                   QStringLiteral("Gyo_Sanran: txtBiko \"産卵場の状況\" (needs 310 px, has 200)")})
                                          .join(u'\n'));
    EXPECT_EQ(dam.failing.join(u'\n'),
              QStringList({QStringLiteral("Gyo_Fujyosi: SS1 column 8 (備考)") + cut, QStringLiteral("Gyo_Sanran: SS1 column 9 (確認者)") + cut,
                           QStringLiteral("Gyo_Sanran: SS2 column 8 (備考)") + cut, QStringLiteral("Gyo_Sojyo: SS1 column 4 (体重)") + cut})
                  .join(u'\n'));
    EXPECT_EQ(dam.stale.join(u'\n').toStdString(),
              "Gyo_Sojyo SS1 column 3 (体長) finds nothing any more (" + std::string(checkTitle(StageCheck::Boxes)) +
                  "): take it off kKnownFindings");
    // In the river edition the dam's entry excuses nothing and is no stale
    // one; the river's own entry excuses its window's column.
    const SortedFindings river = sortFindings(StageCheck::Boxes, kRiver, found, table);
    EXPECT_EQ(river.known.size(), 2) << river.known.join(u'\n').toStdString();
    EXPECT_TRUE(river.known.contains(QStringLiteral("Gyo_Fujyosi: SS1 column 8 (備考)") + cut)) << river.known.join(u'\n').toStdString();
    EXPECT_EQ(river.failing.size(), 5) << river.failing.join(u'\n').toStdString();
    EXPECT_EQ(river.stale.size(), 1) << river.stale.join(u'\n').toStdString();
    // The same column under another check is not excused, and no entry of that check is stale.
    const SortedFindings captions = sortFindings(StageCheck::Captions, kDam, {{QStringLiteral("Gyo_Sanran"), {QStringLiteral("SS1 column 8 (備考)") + cut}}}, table);
    EXPECT_EQ(captions.failing.size(), 1);
    EXPECT_TRUE(captions.known.isEmpty() && captions.stale.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Editions, WindowStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
