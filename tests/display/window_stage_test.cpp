// Every window of the tour (support/WindowTour.h: the main window, its
// menus, the project dialogs, every window the stage menus of the sample
// survey's projects open) on the real display of the window stage, in both
// editions, each opened with the placement filter on, as the programs open
// them, and looked at once (with each of its tab pages): one table per check
// of what it found.
//  1. the window's frame, title bar included, as the window manager drew it,
//     lies inside the screen's available area;
//  2. every box and grid cell shows its whole value at the window's opening
//     size, and every grid shows a data row (WindowChecks.h, BoxesCut);
//  3. every grid heading and every caption is whole (CaptionsCut);
//  4. every title picture is there, at its own proportions (PicturesWrong);
//  5. every step arrow of a menu stands between two steps, clear of every
//     button, and no button lies over another (ArrowsAstray).
// Findings in the windows of kKnownFindings are printed, not failed; an
// entry there that finds nothing any more fails, so the list is emptied as
// the windows are mended.

#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "support/ScreenPlacement.h"
#include "support/ScriptedMessages.h"
#include "support/WindowTour.h"

#include <QScreen>
#include <QTabWidget>

#include <iostream>
#include <map>

namespace fendle::test {
namespace {

enum class StageCheck { Frame, Boxes, Captions, Pictures, Arrows };

const char* checkTitle(StageCheck c)
{
    switch (c) {
    case StageCheck::Frame: return "windows whose frame reaches past the available screen area";
    case StageCheck::Boxes: return "boxes and grid cells that do not show their whole value, grids without a data row";
    case StageCheck::Captions: return "headings and captions that are cut";
    case StageCheck::Pictures: return "title pictures missing or out of proportion";
    case StageCheck::Arrows: return "step arrows over a button or between no two steps, buttons over each other";
    }
    return "";
}

// The findings known when the stage was set up, window by window: a check
// of an edition's window (its name as the tour gives it, without " tab n";
// "*": every window of the check).
// Their lines are printed, not failed, until the window is mended; an entry
// whose window finds nothing any more fails, so that the list only shrinks.
struct KnownFinding {
    int editions;
    StageCheck check;
    const char16_t* window;
};
const KnownFinding kKnownFindings[] = {
    // A remark of free length is longer than a grid column grows for its
    // texts (SpreadGrid::kCellFitCapChars): the cell shows its start, its
    // tooltip the whole remark, and the column can be dragged wider.
    {kDam, StageCheck::Boxes, u"Gyo_Sanran"},
};

class WindowStageTest : public StageTest {};

TEST_P(WindowStageTest, EveryWindowShowsItsWholeContentInsideTheScreen)
{
    ScriptedMessages boxes;
    const PlacementGuard placing;  // the screen's own available area
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1600, 1000));
    const bool keep = !qEnvironmentVariableIsEmpty("FENDLE_TEST_OUTPUT");
    std::map<StageCheck, std::map<QString, QStringList>> found;  // check → window → findings
    int windows = 0, framed = 0;
    const auto note = [&](StageCheck check, const QString& window, const QString& where, const QStringList& lines) {
        for (const QString& l : lines) found[check][window] << where + l;
    };
    WindowTour tour(db->survey(), dam(), [&](const QString& name, QWidget* w) {
        ++windows;
        QRect client, frame;
        if (!WaitFramed(w, &client, &frame)) {
            note(StageCheck::Frame, name, QString(), {QStringLiteral("not framed by the window manager")});
        } else {
            ++framed;
            if (!area.contains(frame))
                note(StageCheck::Frame, name, QString(),
                     {QStringLiteral("frame %1,%2 %3x%4 (client %5,%6 %7x%8) in %9,%10 %11x%12")
                          .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                          .arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height())
                          .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())});
        }
        const auto look = [&](const QString& where) {
            note(StageCheck::Boxes, name, where, BoxesCut(w));
            note(StageCheck::Captions, name, where, CaptionsCut(w));
            note(StageCheck::Pictures, name, where, PicturesWrong(w));
            note(StageCheck::Arrows, name, where, ArrowsAstray(w));
            if (keep) {
                const QString file = QStringLiteral("stage-%1-%2%3.png").arg(SampleEditionName(GetParam()), name, QString(where).remove(u' ').remove(u':'));
                w->grab().save(prog.file(file));
                KeepOutput(prog.file(file), file);
            }
        };
        look(QString());
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == shown || !tabs->isTabEnabled(i)) continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                look(QStringLiteral("tab %1: ").arg(i));
            }
            tabs->setCurrentIndex(shown);
        }
    });
    tour.Run();
    EXPECT_GT(windows, 100);
    EXPECT_EQ(framed, windows);

    const int edition = dam() ? kDam : kRiver;
    for (const StageCheck check : {StageCheck::Frame, StageCheck::Boxes, StageCheck::Captions, StageCheck::Pictures, StageCheck::Arrows}) {
        std::set<QString> mended;
        for (const KnownFinding& b : kKnownFindings)
            if ((b.editions & edition) && b.check == check) mended.insert(QString::fromUtf16(b.window));
        const bool all = mended.count(QStringLiteral("*")) > 0;
        QStringList failing, known;
        for (const auto& [window, lines] : found[check])
            for (const QString& l : lines) (all || mended.count(window) ? known : failing) << window + QStringLiteral(": ") + l;
        for (const QString& window : mended)
            EXPECT_TRUE(window == QStringLiteral("*") ? !found[check].empty() : found[check].count(window) > 0)
                << window.toStdString() << " finds nothing any more (" << checkTitle(check) << "): take it off kKnownFindings";
        if (!known.isEmpty())
            std::cout << "known, " << checkTitle(check) << ":\n  " << known.join(QStringLiteral("\n  ")).toStdString() << "\n";
        EXPECT_TRUE(failing.isEmpty()) << checkTitle(check) << ":\n  " << failing.join(QStringLiteral("\n  ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, WindowStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
