// Three rules of the grids and the time boxes on the real display, over
// every window the stage menus of the sample survey's projects open in each
// edition, with the X server's own pointer and keys, each window framed
// and in front and looked at on each of its tab pages:
//  - a list that refuses typing (read-only, or one whole row at a time: the
//    unit lists, the main window's project list) refuses a paste: its
//    active cell clicked, Ctrl+V pressed with two rows of text on the
//    clipboard, and its edit menu's paste chosen where it has one; every
//    cell holds what it held, the list as many rows;
//  - a time typed as four digits: every time box and the first open time
//    cell of each entry grid clicked, 「0930」 typed and Tab pressed: it
//    shows 09:30, with no box coming up;
//  - a grid given one row more leaves every control of its window, itself
//    included, where it stood and as large as it was.
// The windows each sweep worked are printed. A fish district's distance
// box and a fish result's length cell typed with a digit beyond their one
// place: they refuse the entry with their message, and 保存 stores what
// they show. The flora survey
// window 早瀬・淵、干潟調査 grown by typing into its last row, then clicked
// where a cell stood before: the click lands in that cell.

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "foundation/MainWindow.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "support/MainWindowSteps.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QClipboard>
#include <QPushButton>
#include <QMenu>

#include <iostream>
#include <map>
#include <set>

namespace fendle::test {
namespace {

class GridRulesStageTest : public StageTest {
protected:
    // Every cell text, choice and the row count of a grid.
    static QStringList gridContents(const SpreadGrid* g)
    {
        QStringList out{QString::number(g->MaxRows())};
        for (int r = 1; r <= g->MaxRows(); ++r)
            for (int c = 1; c <= g->MaxCols(); ++c) out << g->GetText(c, r) + u'|' + QString::number(g->ComboCurSelAt(c, r));
        return out;
    }
    // The centre of a cell in the grid's viewport, scrolled into view.
    static QPoint cellCentre(SpreadGrid* g, int col, int row)
    {
        const QModelIndex i = g->model()->index(row - 1, col - 1);
        g->scrollTo(i);
        return g->visualRect(i).center();
    }
    static int firstShownColumn(const SpreadGrid* g)
    {
        for (int c = 1; c <= g->MaxCols(); ++c)
            if (!g->IsColHidden(c) && g->columnWidth(c - 1) > 0) return c;
        return 0;
    }
    static bool ready(QWidget* w)
    {
        QRect client, frame;
        return WaitFramed(w, &client, &frame) && RealInput::Activate(w);
    }

    // A paste into each list of the window that refuses typing, by Ctrl+V
    // and by its edit menu: findings for a list that took anything.
    void pasteIntoListsThatRefuseTyping(QWidget* w, const QString& name, const QString& where)
    {
        for (SpreadGrid* g : w->findChildren<SpreadGrid*>()) {
            if (!g->isVisible() || !g->RefusesTyping() || g->MaxRows() < 1) continue;
            const int col = firstShownColumn(g);
            if (col == 0) continue;
            const QStringList before = gridContents(g);
            const int row = std::max(1, g->ActiveRow());
            const int active = g->ActiveCol();
            const bool shown = active >= 1 && !g->IsColHidden(active) && g->columnWidth(active - 1) > 0;
            if (!input_.click(g->viewport(), cellCentre(g, shown ? active : col, row))) {
                pasteFindings_ << name + u' ' + where + g->objectName() + QStringLiteral(": the click never came");
                continue;
            }
            QApplication::clipboard()->setText(QStringLiteral("ツルヨシ\t水際\t4\r\n4\t4\t4\r\n"));
            if (!input_.press(xstage::Key::LetterV, true)) pasteFindings_ << name + u' ' + g->objectName() + QStringLiteral(": Ctrl+V never came back");
            if (auto* menu = g->findChild<QMenu*>(QStringLiteral("mnuChange")))
                for (QAction* a : menu->actions())
                    if (a->objectName() == QStringLiteral("mnuPaste")) a->trigger();
            QApplication::processEvents();
            if (gridContents(g) != before) pasteFindings_ << name + u' ' + where + g->objectName() + QStringLiteral(" took a paste");
            pasteWindows_.insert(name);
            ++pastedLists_;
        }
    }

    // 「0930」 typed into every time box and the first open time cell of each
    // entry grid: findings for one that does not show 09:30 after Tab.
    void typeTimesAsDigits(QWidget* w, const QString& name, const QString& where)
    {
        for (TimeEdit* box : w->findChildren<TimeEdit*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
            boxes_.clear();
            if (!input_.click(box, box->rect().center())) {
                timeFindings_ << name + u' ' + where + box->objectName() + QStringLiteral(": the click never came");
                continue;
            }
            box->selectAll();
            if (!input_.type(QStringLiteral("0930")) || !input_.press(xstage::Key::Tab)) timeFindings_ << name + u' ' + box->objectName() + QStringLiteral(": the keys never came back");
            if (box->text() != QStringLiteral("09:30") || boxes_.count() > 0)
                timeFindings_ << name + u' ' + where + box->objectName() + QStringLiteral(" shows 「%1」%2").arg(box->text(), boxes_.count() ? QStringLiteral(", ") + boxes_.texts().join(u'|') : QString());
            timeWindows_.insert(name);
            ++times_;
        }
        for (const auto& [place, g] : EntryGrids(w)) {
            if (!g->isVisible() || !g->isEnabled()) continue;
            bool done = false;
            for (int r = 1; r <= g->MaxRows() && !done; ++r)
                for (int c = 1; c <= g->MaxCols() && !done; ++c) {
                    if (g->CellTypeAt(c, r) != CellTypeTime || !g->IsEditable(c, r) || g->columnWidth(c - 1) <= 0) continue;
                    done = true;
                    boxes_.clear();
                    if (!input_.click(g->viewport(), cellCentre(g, c, r))) {
                        timeFindings_ << name + u' ' + where + g->objectName() + QStringLiteral(": the click never came");
                        continue;
                    }
                    if (!input_.type(QStringLiteral("0930")) || !input_.press(xstage::Key::Tab))
                        timeFindings_ << name + u' ' + g->objectName() + QStringLiteral(": the keys never came back");
                    if (g->GetText(c, r) != QStringLiteral("09:30"))
                        timeFindings_ << QStringLiteral("%1 %2%3 column %4 row %5 holds 「%6」").arg(name, where, g->objectName()).arg(c).arg(r).arg(g->GetText(c, r));
                    timeWindows_.insert(name);
                    ++times_;
                }
        }
    }

    // Each grid of the window given one row more: findings for every
    // control that moved or changed its size.
    void growEveryGrid(QWidget* w, const QString& name, const QString& where)
    {
        for (SpreadGrid* g : w->findChildren<SpreadGrid*>()) {
            if (!g->isVisible()) continue;
            std::map<QWidget*, QRect> stood;
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c->isVisible() && (c == g || !g->isAncestorOf(c))) stood[c] = RectInWindow(c, w);
            const int rows = g->MaxRows();
            g->SetMaxRows(rows + 1);
            for (int round = 0; round < 2; ++round) {
                QCoreApplication::sendPostedEvents();
                QApplication::processEvents();
            }
            QStringList moved;
            for (const auto& [c, was] : stood)
                if (c->isVisible() && RectInWindow(c, w) != was)
                    moved << QStringLiteral("%1 (%2,%3 %4x%5 to %6,%7 %8x%9)")
                                 .arg(WidgetName(c))
                                 .arg(was.x()).arg(was.y()).arg(was.width()).arg(was.height())
                                 .arg(RectInWindow(c, w).x()).arg(RectInWindow(c, w).y()).arg(RectInWindow(c, w).width()).arg(RectInWindow(c, w).height());
            if (!moved.isEmpty())
                growthFindings_ << name + u' ' + where + g->objectName() + QStringLiteral(" given a row moved ") + moved.mid(0, 4).join(QStringLiteral(", ")) +
                                       (moved.size() > 4 ? QStringLiteral(" and %1 more").arg(moved.size() - 4) : QString());
            g->SetMaxRows(rows);
            QApplication::processEvents();
            growthWindows_.insert(name);
            ++grown_;
        }
    }

    static void print(const char* what, bool dam, const std::set<QString>& windows, int worked)
    {
        QStringList names(windows.begin(), windows.end());
        std::cout << what << " (" << (dam ? "dam" : "river") << "): " << worked << " in " << windows.size() << " windows: " << names.join(u' ').toStdString()
                  << "\n";
    }

    ScriptedMessages boxes_;
    RealInput input_;
    QStringList pasteFindings_, timeFindings_, growthFindings_;
    std::set<QString> pasteWindows_, timeWindows_, growthWindows_;
    int pastedLists_ = 0, times_ = 0, grown_ = 0;
};

TEST_P(GridRulesStageTest, ListsRefuseAPasteTimesAreTypedAsDigitsAndAGrownGridMovesNothing)
{
    // The main window's project list, before the walk opens its own.
    {
        MainWindow* main = ShowMainWindow(dam());
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(ready(main));
        pasteIntoListsThatRefuseTyping(main, main->objectName(), QString());
        DeleteProgramWindows(true);
    }
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        if (!ready(o.window)) {
            ADD_FAILURE() << name.toStdString() << " never came to the front";
            CloseWalked(o);
            return;
        }
        LookAtEveryTabPage(o.window, [&](const QString& where) {
            pasteIntoListsThatRefuseTyping(o.window, name, where);
            typeTimesAsDigits(o.window, name, where);
            growEveryGrid(o.window, name, where);
        });
        CloseWalked(o);
    });
    EXPECT_TRUE(pasteFindings_.isEmpty()) << pasteFindings_.join(u'\n').toStdString();
    EXPECT_TRUE(timeFindings_.isEmpty()) << timeFindings_.join(u'\n').toStdString();
    EXPECT_TRUE(growthFindings_.isEmpty()) << growthFindings_.join(u'\n').toStdString();
    EXPECT_GT(pasteWindows_.size(), 30u);
    EXPECT_GT(timeWindows_.size(), 5u);
    EXPECT_GT(growthWindows_.size(), 40u);
    print("lists that refuse typing, pasted into", dam(), pasteWindows_, pastedLists_);
    print("time boxes and cells typed 0930", dam(), timeWindows_, times_);
    print("grids given a row", dam(), growthWindows_, grown_);
}

// A digit beyond the places refused with the field's message, with real
// keys: the fish district's first distance box (one place) clicked and
// 「4.25」 typed, and the result grid's 最小長 (one place) of its first
// stored row clicked and 「18.25」 typed, each left by Tab: each keeps what
// it held (never 4.2 or 18.2, a number nobody typed), the message
// 「データが正しくありません。」 came up, and 保存 stores what they show.
TEST_P(GridRulesStageTest, ADigitBeyondThePlacesIsRefusedWithItsMessageAndWhatShowsIsStored)
{
    const QString results = dam() ? QStringLiteral("Gyo_G_Kekka_Dam") : QStringLiteral("Gyo_G_Kekka");
    std::set<QString> worked;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        if ((name != QStringLiteral("Gyo_G_Tiku") && name != results) || worked.count(name)) return;
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        QWidget* w = o.window;
        ASSERT_TRUE(ready(w));
        boxes_.clear();
        if (name == QStringLiteral("Gyo_G_Tiku")) {
            auto* box = w->findChild<NumberEdit*>(QStringLiteral("imNumber1(0)"));
            ASSERT_NE(box, nullptr);
            const Value district = db->input().Scalar(QStringLiteral("SELECT Min(調査地区) FROM T_魚類調査地区 WHERE 業務コード = ?"), {Value(CurrentGyomu.業務コード)});
            const QString held = box->text();
            ASSERT_TRUE(input_.click(box, box->rect().center()));
            ASSERT_TRUE(input_.type(QStringLiteral("4.25")));
            ASSERT_TRUE(input_.press(xstage::Key::Tab));
            EXPECT_EQ(box->text(), held);
            ASSERT_EQ(boxes_.texts(), QStringList{QStringLiteral("データが正しくありません。")});
            ASSERT_TRUE(input_.click(box, box->rect().center()));
            box->selectAll();
            ASSERT_TRUE(input_.type(QStringLiteral("4.2")));
            ASSERT_TRUE(input_.press(xstage::Key::Tab));
            EXPECT_EQ(box->text(), QStringLiteral("4.2"));
            boxes_.clear();
            QPushButton* save = SaveButton(w);
            ASSERT_NE(save, nullptr);
            ASSERT_TRUE(input_.click(save, save->rect().center()));
            EXPECT_EQ(boxes_.count(), 0) << boxes_.texts().join(u'|').toStdString();
            EXPECT_DOUBLE_EQ(vb::CDbl(db->input().Scalar(QStringLiteral("SELECT 距離1 FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = ?"),
                                                         {Value(CurrentGyomu.業務コード), district})),
                             4.2);
        } else {
            auto* g = w->findChild<SpreadGrid*>(QStringLiteral("vaSpread1"));
            ASSERT_NE(g, nullptr);
            ASSERT_TRUE(g->RowHasData(1)) << "the first unit holds results";
            constexpr int kMinLength = 6;
            const QString table = dam() ? QStringLiteral("T_魚類調査結果_ダム湖") : QStringLiteral("T_魚類調査結果");
            const auto stored = [&](const char* value) {
                return vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 最小長 = %2").arg(table, QString::fromLatin1(value))));
            };
            const long before = stored("18.2");
            const QString held = g->GetText(kMinLength, 1);
            ASSERT_TRUE(input_.click(g->viewport(), cellCentre(g, kMinLength, 1)));
            ASSERT_TRUE(input_.type(QStringLiteral("18.25")));
            ASSERT_TRUE(input_.press(xstage::Key::Tab));
            EXPECT_EQ(g->GetText(kMinLength, 1), held);
            EXPECT_EQ(g->ActiveCol(), kMinLength) << "the refused cell stays current";
            ASSERT_EQ(boxes_.texts(), QStringList{QStringLiteral("データが正しくありません。")});
            ASSERT_TRUE(input_.type(QStringLiteral("18.2")));
            ASSERT_TRUE(input_.press(xstage::Key::Tab));
            EXPECT_EQ(g->GetText(kMinLength, 1), QStringLiteral("18.2"));
            EXPECT_EQ(g->model()->index(0, kMinLength - 1).data().toString(), QStringLiteral("18.2"));
            boxes_.clear();
            QPushButton* save = SaveButton(w);
            ASSERT_NE(save, nullptr);
            ASSERT_TRUE(input_.click(save, save->rect().center()));
            EXPECT_EQ(boxes_.count(), 0) << boxes_.texts().join(u'|').toStdString();
            EXPECT_EQ(stored("18.2"), before + 1);
            EXPECT_EQ(stored("18.25"), 0);
        }
        worked.insert(name);
        CloseWalked(o);
    });
    EXPECT_EQ(worked, (std::set<QString>{QStringLiteral("Gyo_G_Tiku"), results}));
}

// 早瀬・淵、干潟調査 opens with its three stored rows and the spare row: as
// many as its list shows. Typed into the spare row's 河川名, the list takes
// a fifth row; every control stays where it stood, so a click where 幅 of
// the first row stood lands there, and the digits typed go into it.
class GrownListStageTest : public GridRulesStageTest {};

TEST_P(GrownListStageTest, AListGrownByTypingInItsLastRowKeepsTheCellsUnderThePointer)
{
    constexpr int kRiverName = 4, kWidth = 7;
    bool reached = false;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        if (name != QStringLiteral("Syo_Suikei1") || reached) return;
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        reached = true;
        QWidget* w = o.window;
        ASSERT_TRUE(ready(w));
        auto* list = w->findChild<SpreadGrid*>(QStringLiteral("ssList"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->MaxRows(), list->ShownRows()) << "the sample's rows and the spare row fill the rows the list shows";
        std::map<QWidget*, QRect> stood;
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->isVisible() && (c == list || !list->isAncestorOf(c))) stood[c] = RectInWindow(c, w);
        const QPoint widthCell = list->viewport()->mapToGlobal(cellCentre(list, kWidth, 1));
        const QString riverName = list->GetText(kRiverName, 1);
        const int last = list->MaxRows();
        ASSERT_TRUE(input_.click(list->viewport(), cellCentre(list, kRiverName, last)));
        ASSERT_TRUE(input_.type(QStringLiteral("x")));
        ASSERT_TRUE(input_.press(xstage::Key::Return));
        ASSERT_EQ(list->GetText(kRiverName, last), QStringLiteral("x"));
        ASSERT_EQ(list->MaxRows(), last + 1) << "typing into the spare row gives the list a row";
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        for (const auto& [c, was] : stood)
            if (c->isVisible()) EXPECT_EQ(RectInWindow(c, w), was) << WidgetName(c).toStdString() << " moved";
        ASSERT_TRUE(input_.click(list->viewport(), list->viewport()->mapFromGlobal(widthCell)));
        EXPECT_EQ(list->ActiveRow(), 1);
        EXPECT_EQ(list->ActiveCol(), kWidth);
        ASSERT_TRUE(input_.type(QStringLiteral("80")));
        ASSERT_TRUE(input_.press(xstage::Key::Return));
        EXPECT_EQ(list->GetText(kWidth, 1), QStringLiteral("80"));
        EXPECT_EQ(list->GetText(kRiverName, 1), riverName);
        CloseWalked(o);
    });
    EXPECT_TRUE(reached) << "the walk did not reach 早瀬・淵、干潟調査";
}

INSTANTIATE_TEST_SUITE_P(Editions, GridRulesStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });
// 早瀬・淵、干潟調査 is a window of the river edition.
INSTANTIATE_TEST_SUITE_P(River, GrownListStageTest, ::testing::Values(SampleEdition::River),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
