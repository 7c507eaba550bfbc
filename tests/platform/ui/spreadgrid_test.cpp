#include "GridTestForm.h"

#include "platform/text/Cp932.h"
#include "platform/ui/FieldEdits.h"
#include "support/ScriptedMessages.h"
#include "support/ShownWhole.h"
#include "support/TestEnv.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QMenu>
#include <QStyle>
#include <QScrollBar>
#include <QStyleOption>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace fendle;
using namespace fendle::test;

namespace {

QPoint cellCenter(SpreadGrid* g, int col, int row)
{
    return g->visualRect(g->model()->index(row - 1, col - 1)).center();
}

}  // namespace

TEST(SpreadGrid, FullWidthTypingStopsAtTheByteLimit)
{
    GridTestForm f;
    f.showActive();
    f.grid->SetActiveCell(1, 1);
    // six full-width characters typed into a cell limited to 10 bytes
    typeInto(f.grid, QStringLiteral("アユカワムツ"));
    ASSERT_TRUE(f.grid->EditMode());
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_FALSE(f.grid->EditMode());
    EXPECT_EQ(f.grid->GetText(1, 1), QStringLiteral("アユカワム"));
    EXPECT_EQ(cp932::byteLength(f.grid->GetText(1, 1)), 10);
}

TEST(SpreadGrid, InputMethodCommitIsCutAtTheByteLimitAndTypingReplaces)
{
    GridTestForm f;
    f.showActive();
    f.grid->SetText(1, 2, QStringLiteral("古い名前"));
    f.grid->SetActiveCell(1, 2);
    // an input-method commit of 6 full-width characters plus 1 half-width one
    QInputMethodEvent ime;
    ime.setCommitString(QStringLiteral("ウグイ１２3"));
    QApplication::sendEvent(f.grid, &ime);
    ASSERT_TRUE(f.grid->EditMode());
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->GetText(1, 2), QStringLiteral("ウグイ１２"));  // replaced, 10 bytes
}

TEST(SpreadGrid, ChangeAndLeaveCellEventsWithCancel)
{
    GridTestForm f;
    f.showActive();
    QList<QPair<int, int>> changes;
    QObject::connect(f.grid, &SpreadGrid::Change, [&](int c, int r) { changes.append({c, r}); });
    bool refuse = true;
    int leaves = 0;
    QObject::connect(f.grid, &SpreadGrid::LeaveCell, [&](int, int, int nc, int nr, bool& cancel) {
        ++leaves;
        if (refuse && nr == 3) cancel = true;
    });
    f.grid->SetActiveCell(2, 1);
    typeInto(f.grid, QStringLiteral("42"));
    keyToFocus(f.grid, Qt::Key_Return);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0], qMakePair(2, 1));
    EXPECT_EQ(f.grid->GetText(2, 1), QStringLiteral("42"));

    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, cellCenter(f.grid, 2, 3));
    EXPECT_EQ(f.grid->ActiveRow(), 1) << "a cancelled LeaveCell keeps the old cell";
    refuse = false;
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, cellCenter(f.grid, 2, 3));
    EXPECT_EQ(f.grid->ActiveRow(), 3);
    EXPECT_GE(leaves, 2);

    // a number out of the cell's range leaves the cell as it was, and says so
    ScriptedMessages boxes;
    f.grid->SetActiveCell(2, 1);
    typeInto(f.grid, QStringLiteral("123456"));
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->GetText(2, 1), QStringLiteral("42"));
    EXPECT_EQ(boxes.count(), 1);
}

TEST(SpreadGrid, ComboCellChoiceAndEvents)
{
    GridTestForm f;
    f.showActive();
    int selChanges = 0;
    QObject::connect(f.grid, &SpreadGrid::ComboSelChange, [&](int, int) { ++selChanges; });
    f.grid->SetActiveCell(3, 1);
    f.grid->SetEditMode(true);
    auto* cb = f.grid->viewport()->findChild<QComboBox*>();
    ASSERT_NE(cb, nullptr);
    ASSERT_EQ(cb->count(), 3);  // the trailing TAB of the list adds no entry
    cb->setCurrentIndex(1);
    Q_EMIT cb->activated(1);
    EXPECT_FALSE(f.grid->EditMode());
    EXPECT_EQ(selChanges, 1);
    f.grid->SetRow(1);
    f.grid->SetCol(3);
    EXPECT_EQ(f.grid->TypeComboBoxCurSel(), 1);
    EXPECT_EQ(f.grid->Text(), QStringLiteral("純淡水魚"));
    // a text that is an entry selects it; non-combo cells have no choice
    f.grid->SetText(3, 2, QStringLiteral("回遊魚"));
    EXPECT_EQ(f.grid->ComboCurSelAt(3, 2), 0);
    EXPECT_EQ(f.grid->ComboCurSelAt(1, 2), -1);
}

TEST(SpreadGrid, KeyDownReachesTheFormAndCanConsume)
{
    GridTestForm f;
    f.showActive();
    QList<QPair<int, int>> keys;
    QObject::connect(f.grid, &SpreadGrid::KeyDown, [&](int& key, int shift) {
        if (key >= 16 && key <= 18) return;  // Shift, Ctrl, Alt on their own
        keys.append({key, shift});
        if (key == 69 && shift == 2) key = 0;  // Ctrl+E handled by the form
    });
    f.grid->SetText(1, 1, QStringLiteral("オイカワ"));
    f.grid->SetActiveCell(1, 1);
    QTest::keyClick(f.grid, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(f.grid, Qt::Key_Delete);
    ASSERT_GE(keys.size(), 2);
    EXPECT_EQ(keys[0], qMakePair(69, 2));
    EXPECT_EQ(keys[1], qMakePair(46, 0));
    EXPECT_FALSE(f.grid->EditMode()) << "a consumed key does not start editing";
    EXPECT_EQ(f.grid->GetText(1, 1), QString()) << "Delete clears a text cell";
}

TEST(SpreadGrid, ClipboardIsTabAndCrLfText)
{
    GridTestForm f;
    f.showActive();
    f.grid->SetText(1, 1, QStringLiteral("アユ"));
    f.grid->SetText(2, 1, QStringLiteral("3"));
    f.grid->SetText(1, 2, QStringLiteral("ウグイ"));
    f.grid->SetCol(1);
    f.grid->SetRow(1);
    f.grid->SetCol2(2);
    f.grid->SetRow2(2);
    f.grid->SetAction(ActionSelectBlock);
    f.grid->SetAction(ActionClipboardCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("アユ\t3\r\nウグイ\t\r\n"));

    QApplication::clipboard()->setText(QStringLiteral("カジカ\t7\r\nヨシノボリ\t\r\n"));
    f.grid->SetActiveCell(1, 4);
    f.grid->SetAction(ActionClipboardPaste);
    EXPECT_EQ(f.grid->GetText(1, 4), QStringLiteral("カジカ"));
    EXPECT_EQ(f.grid->GetText(2, 4), QStringLiteral("7"));
    EXPECT_EQ(f.grid->GetText(1, 5), QStringLiteral("ヨシノボリ"));
    EXPECT_EQ(f.grid->DataRowCnt(), 5);
}

// A list that refuses typing (read-only, or one whole row at a time)
// refuses a paste from every caller, as it refuses Delete: its cells stay
// as they were and no Change or Pasted is raised. A list that takes typing
// takes the same paste.
TEST(SpreadGrid, AListThatRefusesTypingRefusesAPasteFromEveryCaller)
{
    struct Case {
        const char* caller;
        std::function<void(SpreadGrid*)> paste;
    };
    const Case callers[] = {
        {"PasteText", [](SpreadGrid* g) { g->PasteText(1, 2, QStringLiteral("ツルヨシ\t4\r\n")); }},
        {"the paste action", [](SpreadGrid* g) { g->SetAction(ActionClipboardPaste); }},
        {"Ctrl+V", [](SpreadGrid* g) { QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier); }},
    };
    int worked = 0;
    for (const int mode : {OperationReadOnly, OperationSingle, OperationNormal})
        for (const Case& c : callers) {
            SCOPED_TRACE(testing::Message() << c.caller << " in mode " << mode);
            GridTestForm f;
            f.grid->SetOperationMode(mode);
            f.showActive();
            f.grid->SetText(1, 2, QStringLiteral("アユ"));
            f.grid->SetText(2, 2, QStringLiteral("1"));
            f.grid->SetActiveCell(1, 2);
            QApplication::clipboard()->setText(QStringLiteral("ツルヨシ\t4\r\n"));
            int changes = 0, pasted = 0;
            QObject::connect(f.grid, &SpreadGrid::Change, f.grid, [&changes](int, int) { ++changes; });
            QObject::connect(f.grid, &SpreadGrid::Pasted, f.grid, [&pasted](int, int) { ++pasted; });
            c.paste(f.grid);
            const bool takes = mode == OperationNormal;
            EXPECT_EQ(f.grid->GetText(1, 2), takes ? QStringLiteral("ツルヨシ") : QStringLiteral("アユ"));
            EXPECT_EQ(f.grid->GetText(2, 2), takes ? QStringLiteral("4") : QStringLiteral("1"));
            EXPECT_EQ(changes, takes ? 2 : 0);
            EXPECT_EQ(pasted, takes ? 2 : 0);
            ++worked;
        }
    EXPECT_EQ(worked, 9);
}

// The grid's one editor rule for number cells: an entry is taken whole or
// not at all. Every key typed stays in the editor as typed; on leaving, a
// text the cell cannot hold (a point or a letter in a whole-number cell, a
// digit beyond the places of a decimal one) is refused with the cell's
// message, the cell keeps what it held and stays current (Tab and Enter do
// not move on). A number whose further digits are zeros is taken. A paste
// is the same entry: not taken, named in its one box.
TEST(SpreadGrid, ANumberCellRefusesAnEntryItCannotHoldWithItsMessage)
{
    struct Case {
        const char* what;
        int type, places;
        const char16_t* typed;   // typed into the cell, then left by leave; null: pasted
        const char16_t* pasted;
        const char16_t* holds;   // the cell's text after
        const char16_t* shows;   // what it shows
        bool told;               // a box said the entry was not taken
        const char16_t* stored = nullptr;  // the cell's text before (7.5, or 7)
        Qt::Key leave = Qt::Key_Return;
        int enterAction = 0;  // where Enter moves the current cell (the grid's EditEnterAction)
    };
    const Case cases[] = {
        {"whole, 12.75 typed", CellTypeInteger, 0, u"12.75", nullptr, u"7", u"7", true},
        {"whole, 12.75 typed and left by Tab", CellTypeInteger, 0, u"12.75", nullptr, u"7", u"7", true, nullptr, Qt::Key_Tab},
        {"whole, 12.75 typed and left by Enter to the next cell", CellTypeInteger, 0, u"12.75", nullptr, u"7", u"7", true, nullptr, Qt::Key_Return, 5},
        {"whole, 12.75 typed and left by Enter to the cell below", CellTypeInteger, 0, u"12.75", nullptr, u"7", u"7", true, nullptr, Qt::Key_Return, 2},
        {"whole, 12 typed and left by Enter to the next cell", CellTypeInteger, 0, u"12", nullptr, u"12", u"12", false, nullptr, Qt::Key_Return, 5},
        {"whole, a letter typed among digits", CellTypeInteger, 0, u"12a5", nullptr, u"7", u"7", true},
        {"whole, a letter typed first", CellTypeInteger, 0, u"x", nullptr, u"7", u"7", true},
        {"whole, 12 typed", CellTypeInteger, 0, u"12", nullptr, u"12", u"12", false},
        {"whole, 3.0 typed", CellTypeInteger, 0, u"3.0", nullptr, u"3", u"3", false},
        {"one place, a second typed", CellTypeFloat, 1, u"18.25", nullptr, u"7.5", u"7.5", true},
        {"two places, a third typed", CellTypeFloat, 2, u"4.125", nullptr, u"7.5", u"7.50", true},
        {"three places, three typed", CellTypeFloat, 3, u"-1.125", nullptr, u"-1.125", u"-1.125", false},
        {"one place, a zero beyond typed", CellTypeFloat, 1, u"18.20", nullptr, u"18.20", u"18.2", false},
        {"one place, out of range typed", CellTypeFloat, 1, u"12345.6", nullptr, u"7.5", u"7.5", true},
        {"one place, a second pasted", CellTypeFloat, 1, nullptr, u"18.25", u"7.5", u"7.5", true},
        {"one place, a zero beyond pasted", CellTypeFloat, 1, nullptr, u"18.20", u"18.20", u"18.2", false},
        {"one place, one pasted", CellTypeFloat, 1, nullptr, u"18.3", u"18.3", u"18.3", false},
        {"whole, a place pasted", CellTypeInteger, 0, nullptr, u"3.5", u"7", u"7", true},
        {"whole, a zero place pasted", CellTypeInteger, 0, nullptr, u"3.0", u"3", u"3", false},
        // A stored text of more places (an import) typed over: the typed number is refused as anywhere.
        {"one place, a second typed over a stored 12.25", CellTypeFloat, 1, u"13.45", nullptr, u"12.25", u"12.3", true, u"12.25"},
        {"one place, the stored 12.25 left untouched", CellTypeFloat, 1, u"", nullptr, u"12.25", u"12.3", false, u"12.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridTestForm f;
        f.grid->SetRow(-1);
        f.grid->SetCol(2);
        f.grid->SetCellType(c.type);
        f.grid->SetTypeNumberMin(-9999.999);
        f.grid->SetTypeNumberMax(9999.999);
        if (c.type == CellTypeFloat) f.grid->SetTypeFloatDecimalPlaces(c.places);
        EXPECT_EQ(f.grid->PlacesAt(2, 3), c.places);
        f.showActive();
        f.grid->SetText(2, 3, c.stored ? QString::fromUtf16(c.stored) : c.type == CellTypeFloat ? QStringLiteral("7.5") : QStringLiteral("7"));
        f.grid->SetActiveCell(2, 3);
        if (c.enterAction) f.grid->SetEditEnterAction(c.enterAction);
        ScriptedMessages boxes;
        int changes = 0;
        QObject::connect(f.grid, &SpreadGrid::Change, f.grid, [&changes](int, int) { ++changes; });
        if (c.typed) {
            if (c.stored) {
                // the editor opened on the stored text (F2), all of it selected, typed over
                keyToFocus(f.grid, Qt::Key_F2);
                keyToFocus(f.grid, Qt::Key_A, Qt::ControlModifier);
            }
            typeInto(f.grid, QString::fromUtf16(c.typed));
            EXPECT_EQ(f.grid->GetText(2, 3), c.stored && !*c.typed ? QString::fromUtf16(c.stored) : QString::fromUtf16(c.typed))
                << "the editor shows every key as typed";
            keyToFocus(f.grid, c.leave);
            EXPECT_FALSE(f.grid->EditMode());
            if (c.told) {
                EXPECT_EQ(f.grid->ActiveCol(), 2) << "a refused entry keeps its cell current";
                EXPECT_EQ(f.grid->ActiveRow(), 3) << "a refused entry keeps its cell current";
            } else if (c.enterAction == 5) {
                EXPECT_EQ(std::make_pair(f.grid->ActiveCol(), f.grid->ActiveRow()), std::make_pair(3, 3)) << "a taken entry moves on";
            }
        } else {
            f.grid->PasteText(2, 3, QString::fromUtf16(c.pasted));
        }
        EXPECT_EQ(f.grid->GetText(2, 3), QString::fromUtf16(c.holds));
        EXPECT_EQ(f.grid->model()->index(2, 1).data().toString(), QString::fromUtf16(c.shows));
        ASSERT_EQ(boxes.count(), c.told ? 1 : 0) << boxes.texts().join(u'|').toStdString();
        if (c.told && c.typed) EXPECT_EQ(boxes.last().text, QStringLiteral("データが正しくありません。"));
        if (c.told) EXPECT_EQ(changes, 0);
    }
}

// Tab and Enter (to the next cell) stop only at cells a person types or
// chooses in, in every grid: a hidden column, a column of no width, a
// locked cell and a static one are passed over, row by row; past the last
// such cell Tab leaves the grid for the next control, Shift+Tab before the
// first for the one before; from an editor as without one. Tabbed into,
// the grid makes its first cell that takes an entry current.
TEST(SpreadGrid, TabAndEnterNeverStopInAHiddenOrLockedColumn)
{
    GridTestForm f;
    auto* after = new QLineEdit(&f);
    after->setObjectName(QStringLiteral("after"));
    f.layout()->addWidget(after);
    QWidget::setTabOrder(f.name, f.grid);
    QWidget::setTabOrder(f.grid, after);
    SpreadGrid* g = f.grid;
    g->SetMaxRows(2);
    g->SetMaxCols(6);
    g->SetText(6, 0, QStringLiteral("入力順"));
    g->SetColWidth(6, 0);  // 入力順 given no width: out of view, though not hidden
    g->SetRow(-1);
    g->SetCol(2);
    g->SetColHidden(true);  // 個体数 hidden
    g->SetCol(3);
    g->SetLock(true);  // 生活型 locked
    g->SetCol(4);
    g->SetCellType(CellTypeStaticText);  // 採集日 a label
    g->SetRow(2);
    g->SetCol(1);
    g->SetLock(true);  // the second row's 和名 locked
    f.showActive();
    struct Step {
        const char* what;
        int col, row;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool editing;
        int toCol, toRow;  // 0: the focus left the grid
        QWidget* focus;
    };
    const Step steps[] = {
        {"Tab from 和名", 1, 1, Qt::Key_Tab, Qt::NoModifier, false, 5, 1, g},
        {"Tab from 和名 while typed into", 1, 1, Qt::Key_Tab, Qt::NoModifier, true, 5, 1, g},
        {"Tab from the row's last cell", 5, 1, Qt::Key_Tab, Qt::NoModifier, false, 5, 2, g},
        {"Tab from the grid's last cell", 5, 2, Qt::Key_Tab, Qt::NoModifier, false, 0, 0, after},
        {"Tab from the grid's last cell while typed into", 5, 2, Qt::Key_Tab, Qt::NoModifier, true, 0, 0, after},
        {"Shift+Tab from 備考", 5, 1, Qt::Key_Backtab, Qt::ShiftModifier, false, 1, 1, g},
        {"Shift+Tab from the second row", 5, 2, Qt::Key_Backtab, Qt::ShiftModifier, false, 5, 1, g},
        {"Shift+Tab from the first cell", 1, 1, Qt::Key_Backtab, Qt::ShiftModifier, false, 0, 0, f.name},
        {"Enter to the next cell from 和名", 1, 1, Qt::Key_Return, Qt::NoModifier, true, 5, 1, g},
    };
    g->SetEditEnterAction(5);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        g->setFocus();
        g->SetActiveCell(s.col, s.row);
        if (s.editing) {
            g->SetEditMode(true);
            ASSERT_TRUE(g->EditMode());
        }
        keyToFocus(g, s.key, s.mods);
        EXPECT_EQ(QApplication::focusWidget(), s.focus) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        if (s.toCol > 0) {
            EXPECT_EQ(g->ActiveCol(), s.toCol);
            EXPECT_EQ(g->ActiveRow(), s.toRow);
        }
    }
    // Tabbed into from the box before it, the grid's current cell in a hidden column.
    g->SetActiveCell(2, 1);
    f.name->setFocus();
    QTest::keyClick(f.name, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), g);
    EXPECT_EQ(g->ActiveCol(), 1);
    EXPECT_EQ(g->ActiveRow(), 1);
    // A list that refuses typing is one stop: Tab moves on from it.
    g->SetOperationMode(OperationSingle);
    g->setFocus();
    g->SetActiveCell(1, 1);
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
}

// A move a LeaveCell handler cancels (a unit list after 「データが変更されて
// います。保存しますか？」 → キャンセル) leaves the list's selection on the row
// it kept: the click or key that asked never leaves another row highlighted.
TEST(SpreadGrid, ACancelledMoveLeavesTheSelectionOnTheRowKept)
{
    for (const int mode : {OperationSingle, OperationReadOnly, OperationNormal}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        GridTestForm f;
        SpreadGrid* g = f.grid;
        g->SetOperationMode(mode);
        for (int r = 1; r <= 4; ++r) g->SetText(1, r, QStringLiteral("単位%1").arg(r));
        f.showActive();
        g->SetActiveCell(1, 1);
        int asked = 0;
        QObject::connect(g, &SpreadGrid::LeaveCell, g, [&asked](int, int row, int, int newRow, bool& cancel) {
            if (row == newRow) return;
            ++asked;
            cancel = true;
        });
        const auto selectedRows = [g] {
            std::set<int> rows;
            for (const QModelIndex& i : g->selectionModel()->selectedIndexes()) rows.insert(i.row() + 1);
            return rows;
        };
        // a list of one row at a time highlights the whole row kept
        const auto wholeRow = [g, mode] { return mode != OperationSingle || g->selectionModel()->isRowSelected(0, {}); };
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cellCenter(g, 1, 3));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(g->ActiveRow(), 1);
        EXPECT_EQ(selectedRows(), std::set<int>{1}) << "after a click";
        EXPECT_TRUE(wholeRow()) << "after a click";
        QTest::keyClick(g, Qt::Key_Down);
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(g->ActiveRow(), 1);
        EXPECT_EQ(selectedRows(), std::set<int>{1}) << "after a key";
        EXPECT_TRUE(wholeRow()) << "after a key";
    }
}

// One box per paste names every cell it did not take and why, and the
// texts that fell outside the grid; a paste that took everything says
// nothing. The cells no one types in (hidden, locked) are passed over
// without a word.
TEST(SpreadGrid, APasteNamesTheCellsItDidNotTake)
{
    GridTestForm f;
    SpreadGrid* g = f.grid;
    g->SetMaxCols(6);
    g->SetText(6, 0, QStringLiteral("体長"));
    g->SetRow(-1);
    g->SetCol(6);
    g->SetCellType(CellTypeFloat);
    g->SetTypeFloatDecimalPlaces(1);
    g->SetTypeNumberMin(0);
    g->SetTypeNumberMax(999.9);
    g->SetCol(4);
    g->SetLock(true);
    f.showActive();
    g->SetText(4, 5, QStringLiteral("2016/05/01"));
    ScriptedMessages boxes;
    g->PasteText(1, 5,
                 QStringLiteral("アユ\t12.75\t\t2016/06/01\t備考\t18.25\r\n"
                                "ウグイ\t3\t\t2016/05/01\t\t18.2\textra\r\n"
                                "カジカ\t2\r\n"));
    ASSERT_EQ(boxes.count(), 1) << boxes.texts().join(u'|').toStdString();
    const QString said = boxes.last().text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("貼り付けられなかったセルがあります。"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("5行目 個体数「12.75」: 整数ではありません"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("採集日"))) << "a locked cell is passed over: " << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("5行目 体長「18.25」: 小数点以下は1桁までです"))) << said.toStdString();
    // 「extra」 right of the last column, and the row below the last row
    EXPECT_TRUE(said.contains(QStringLiteral("表の外にあたる3セル"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("6行目"))) << "row 6 took everything it has cells for: " << said.toStdString();
    EXPECT_EQ(g->GetText(1, 5), QStringLiteral("アユ"));
    EXPECT_EQ(g->GetText(2, 5), QString());
    EXPECT_EQ(g->GetText(6, 6), QStringLiteral("18.2"));
    // A paste the cells take whole says nothing.
    boxes.clear();
    g->SetRow(-1);
    g->SetCol(2);
    g->SetColHidden(true);
    g->PasteText(1, 1, QStringLiteral("アユ\t99\r\n"));
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(g->GetText(1, 1), QStringLiteral("アユ"));
}

// A time cell holds a time as a time box reads one, or nothing: the check
// of a time cell asks the cell (HoldsTimeOrEmpty) as a form asks its box.
TEST(SpreadGrid, ATimeCellHoldsATimeAsATimeBoxReadsIt)
{
    const struct {
        const char16_t* text;
        bool time;
    } cases[] = {
        {u"", true}, {u"  ", true}, {u"0905", true}, {u"０９３０", true}, {u"9:5", true}, {u"10:05:30", true},
        {u"09:05", true}, {u"不明", false}, {u"2460", false}, {u"9時5分", false}, {u"25:00", false},
    };
    GridTestForm f;
    f.grid->SetRow(-1);
    f.grid->SetCol(4);
    f.grid->SetCellType(CellTypeTime);
    TimeEdit box(&f);
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        f.grid->SetText(4, 1, QString::fromUtf16(c.text));
        EXPECT_EQ(f.grid->HoldsTimeOrEmpty(4, 1), c.time);
        // the box holding the same stored text answers alike
        box.SetStoredValue(Value(QString::fromUtf16(c.text)));
        EXPECT_EQ(box.HoldsTimeOrEmpty(), c.time) << "the time box's rule";
    }
}

// A time cell takes a time typed as a time box takes it ("0930", "9:5",
// full-width digits), kept as "hh:mm"; a text that is no time stays as
// typed, for the form's check to tell; a stored time set from code stays
// as it was given.
TEST(SpreadGrid, ATimeCellTakesATimeTypedAsDigits)
{
    const struct {
        const char16_t* typed;
        const char16_t* holds;
    } cases[] = {{u"0930", u"09:30"}, {u"9:5", u"09:05"}, {u"０９３０", u"09:30"}, {u"2460", u"2460"}, {u"abc", u"abc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        GridTestForm f;
        f.grid->SetRow(-1);
        f.grid->SetCol(1);
        f.grid->SetCellType(CellTypeTime);
        f.showActive();
        f.grid->SetText(1, 2, QStringLiteral("9:05:30"));
        EXPECT_EQ(f.grid->GetText(1, 2), QStringLiteral("9:05:30"));
        f.grid->SetActiveCell(1, 1);
        typeInto(f.grid, QString::fromUtf16(c.typed));
        keyToFocus(f.grid, Qt::Key_Return);
        EXPECT_EQ(f.grid->GetText(1, 1), QString::fromUtf16(c.holds));
    }
}

TEST(SpreadGrid, CursorPropertiesForColumnsRowsAndBlocks)
{
    SpreadGrid g;
    g.SetMaxCols(4);
    g.SetMaxRows(5);
    g.SetRow(3);
    g.SetCol(2);
    g.SetCellType(CellTypeStaticText);
    g.SetCol(-1);
    g.SetRow(4);
    g.SetLock(true);
    g.SetBackColor(QColor(255, 192, 192));
    EXPECT_FALSE(g.IsEditable(2, 3));
    EXPECT_FALSE(g.IsEditable(1, 4));
    EXPECT_TRUE(g.IsEditable(1, 5));
    EXPECT_EQ(g.BackColorAt(3, 4), QColor(255, 192, 192));
    // a column write replaces what single cells of it held
    g.SetRow(-1);
    g.SetCol(2);
    g.SetCellType(CellTypeEdit);
    EXPECT_TRUE(g.IsEditable(2, 3));
    g.SetCol(3);
    g.SetColHidden(true);
    EXPECT_FALSE(g.IsEditable(3, 1));
    // block mode writes the whole block
    g.SetBlockMode(true);
    g.SetCol(1);
    g.SetCol2(2);
    g.SetRow(1);
    g.SetRow2(2);
    g.SetText(QStringLiteral("x"));
    g.SetBlockMode(false);
    EXPECT_EQ(g.GetText(2, 2), QStringLiteral("x"));
    EXPECT_EQ(g.GetText(3, 2), QString());
    EXPECT_EQ(g.DataRowCnt(), 2);
    g.SetRowItemData(2, 70000);
    EXPECT_EQ(g.RowItemData(2), 70000);
}

// A stored date shows as its day and comes back whole (its time of day too)
// while the cell shows it, through a row swap and an edit that changes
// nothing; typing, a paste (even of the text shown) and a text set anew give
// the day the text holds.
TEST(SpreadGrid, AStoredDateComesBackWholeUntilItsCellIsWrittenOver)
{
    GridTestForm f;
    f.showActive();
    const Value stored(QDateTime(QDate(2016, 4, 1), QTime(10, 5, 30)));
    const Value day(QDate(2016, 4, 1));
    for (int r = 1; r <= 5; ++r) f.grid->SetDateValue(4, r, stored);
    EXPECT_EQ(f.grid->GetText(4, 1), QStringLiteral("2016/04/01"));
    EXPECT_EQ(f.grid->DateValue(4, 1).rawDate(), stored.rawDate());

    // a swap of rows carries it; an editor opened and left unchanged keeps it
    f.grid->SetDateValue(4, 6, Value(QDate(2016, 5, 2)));
    f.grid->SetCol(1);
    f.grid->SetCol2(f.grid->MaxCols());
    f.grid->SetRow(1);
    f.grid->SetRow2(1);
    f.grid->SetDestCol(1);
    f.grid->SetDestRow(6);
    f.grid->SetAction(ActionSwap);
    EXPECT_EQ(f.grid->DateValue(4, 6).rawDate(), stored.rawDate());
    EXPECT_EQ(f.grid->DateValue(4, 1).rawDate(), QDateTime(QDate(2016, 5, 2), QTime(0, 0)));
    f.grid->SetActiveCell(4, 2);
    f.grid->SetEditMode(true);
    f.grid->SetEditMode(false);
    EXPECT_EQ(f.grid->DateValue(4, 2).rawDate(), stored.rawDate());
    // one reading of a cell: while an editor open on it holds another
    // text, the day of that text, as GetText gives the text; Escape brings
    // the stored value back whole
    f.grid->SetActiveCell(4, 2);
    typeInto(f.grid, QStringLiteral("2016/4/9"));
    ASSERT_TRUE(f.grid->EditMode());
    EXPECT_EQ(f.grid->GetText(4, 2), QStringLiteral("2016/4/9"));
    EXPECT_EQ(f.grid->DateValue(4, 2).rawDate(), QDateTime(QDate(2016, 4, 9), QTime(0, 0)));
    keyToFocus(f.grid, Qt::Key_Escape);
    EXPECT_EQ(f.grid->DateValue(4, 2).rawDate(), stored.rawDate());

    // typed over: the day typed
    f.grid->SetActiveCell(4, 3);
    typeInto(f.grid, QStringLiteral("2016/4/2"));
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->GetText(4, 3), QStringLiteral("2016/04/02"));
    EXPECT_EQ(f.grid->DateValue(4, 3).rawDate(), QDateTime(QDate(2016, 4, 2), QTime(0, 0)));
    // pasted over with the very text it shows: the day pasted
    QApplication::clipboard()->setText(QStringLiteral("2016/04/01"));
    f.grid->SetActiveCell(4, 4);
    f.grid->SetAction(ActionClipboardPaste);
    EXPECT_EQ(f.grid->DateValue(4, 4).rawDate(), day.rawDate());
    // a text set anew
    f.grid->SetText(4, 5, QStringLiteral("2016/06/03"));
    EXPECT_EQ(f.grid->DateValue(4, 5).rawDate(), QDateTime(QDate(2016, 6, 3), QTime(0, 0)));
    // Null shows empty and is Null; a text that holds no date comes back as that text
    f.grid->SetDateValue(4, 5, Value::null());
    EXPECT_TRUE(f.grid->GetText(4, 5).isEmpty());
    EXPECT_TRUE(f.grid->DateValue(4, 5).isNull());
    f.grid->SetText(4, 5, QStringLiteral("不明"));
    EXPECT_EQ(f.grid->DateValue(4, 5), Value(QStringLiteral("不明")));
}

TEST(SpreadGrid, DeleteRowActionMovesRowsUpWithTheirItemData)
{
    SpreadGrid g;
    g.SetMaxCols(2);
    g.SetMaxRows(4);
    for (int r = 1; r <= 3; ++r) {
        g.SetText(1, r, QString::number(r));
        g.SetRowItemData(r, 100 + r);
    }
    g.SetRow(2);
    g.SetAction(ActionDeleteRow);
    EXPECT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(g.GetText(1, 2), QStringLiteral("3"));
    EXPECT_EQ(g.RowItemData(2), 103);
    EXPECT_EQ(g.DataRowCnt(), 2);
}

TEST(SpreadGrid, CtrlEnterLineBreakUsesTheByteCaret)
{
    GridTestForm f;
    f.showActive();
    f.grid->SetText(5, 1, QStringLiteral("上流側ab"));
    f.grid->SetActiveCell(5, 1);
    f.grid->SetEditMode(true);
    ASSERT_TRUE(f.grid->EditMode());
    f.grid->SetSelStart(6);  // after the three full-width characters
    EXPECT_EQ(f.grid->SelStart(), 6);
    f.grid->SetSelLength(2);
    EXPECT_EQ(f.grid->SelText(), QStringLiteral("ab"));
    f.grid->SetSelLength(0);
    f.grid->SetSelText(QStringLiteral("\r\n"));
    f.grid->SetEditMode(false);
    EXPECT_EQ(f.grid->GetText(5, 1), QStringLiteral("上流側\r\nab"));
}

TEST(SpreadGrid, RightClickShowsTheEditMenuAndHeadersSpan)
{
    GridTestForm f;
    f.grid->SetColHeaderRows(2);
    f.grid->SetHeaderText(0, 2, QStringLiteral("文献聞き取り先"));
    f.grid->AddHeaderSpan(0, 2, 1, 2);
    f.grid->SetHeaderText(1, 2, QStringLiteral("漁獲量"));
    f.grid->SetHeaderText(1, 3, QStringLiteral("放流量"));
    f.grid->AddHeaderSpan(0, 1, 2, 1);
    f.grid->SetText(1, 1, QStringLiteral("アユ"));
    f.grid->SetText(5, 1, QStringLiteral("上流側\r\n下流側"));
    f.showActive();
    EXPECT_EQ(f.grid->ColHeaderRows(), 2);
    EXPECT_EQ(f.grid->HeaderText(1, 3), QStringLiteral("放流量"));
    QMenu* menu = f.grid->EditMenu();
    int rightClicks = 0;
    QObject::connect(f.grid, &SpreadGrid::RightClick, [&](int, int c, int r, const QPoint&) {
        ++rightClicks;
        EXPECT_EQ(c, 1);
        EXPECT_EQ(r, 2);
    });
    QTest::mouseClick(f.grid->viewport(), Qt::RightButton, {}, cellCenter(f.grid, 1, 2));
    EXPECT_EQ(rightClicks, 1);
    EXPECT_TRUE(menu->isVisible());
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("コピー"), QStringLiteral("貼付け")}));
    menu->hide();

    const QString out = qEnvironmentVariable("FENDLE_TEST_OUTPUT");
    if (!out.isEmpty()) {
        QDir().mkpath(out);
        EXPECT_TRUE(f.grab().save(out + QStringLiteral("/grid_test_form.png")));
    }
}

TEST(SpreadGrid, CheckAndButtonCellsRaiseTheirEvents)
{
    GridTestForm f;
    f.grid->SetMaxCols(7);
    f.grid->SetRow(-1);
    f.grid->SetCol(6);
    f.grid->SetCellType(CellTypeCheckBox);
    f.grid->SetCol(7);
    f.grid->SetCellType(CellTypeButton);
    f.grid->SetTypeButtonText(QStringLiteral("参照"));
    f.showActive();
    int buttons = 0, dbl = 0;
    QObject::connect(f.grid, &SpreadGrid::ButtonClicked, [&](int c, int r, int) {
        ++buttons;
        EXPECT_EQ(c, 7);
    });
    QObject::connect(f.grid, &SpreadGrid::DblClick, [&](int, int) { ++dbl; });
    f.grid->scrollTo(f.grid->model()->index(0, 6));
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, cellCenter(f.grid, 6, 1));
    EXPECT_EQ(f.grid->GetText(6, 1), QStringLiteral("1"));
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, cellCenter(f.grid, 7, 1));
    EXPECT_EQ(buttons, 1);
    QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, cellCenter(f.grid, 1, 2));
    EXPECT_EQ(dbl, 1);
}

TEST(SpreadGrid, EditModeEventLetsTheFormChooseReplaceOrAppend)
{
    GridTestForm f;
    f.showActive();
    // the forms' rule: typing replaces the content except in text cells
    QList<int> modes;
    QObject::connect(f.grid, &SpreadGrid::EditModeChanged, [&](int c, int r, int mode, bool) {
        modes.append(mode);
        if (mode == 1) f.grid->SetEditModeReplace(f.grid->CellTypeAt(c, r) != CellTypeEdit);
    });
    f.grid->SetText(1, 1, QStringLiteral("アユ"));
    f.grid->SetText(2, 1, QStringLiteral("15"));
    f.grid->SetActiveCell(1, 1);
    typeInto(f.grid, QStringLiteral("科"));
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->GetText(1, 1), QStringLiteral("アユ科"));
    f.grid->SetActiveCell(2, 1);
    typeInto(f.grid, QStringLiteral("8"));
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->GetText(2, 1), QStringLiteral("8"));
    EXPECT_EQ(modes, (QList<int>{1, 0, 1, 0}));
    // Escape leaves the text as it was
    f.grid->SetActiveCell(1, 1);
    typeInto(f.grid, QStringLiteral("目"));
    keyToFocus(f.grid, Qt::Key_Escape);
    EXPECT_FALSE(f.grid->EditMode());
    EXPECT_EQ(f.grid->GetText(1, 1), QStringLiteral("アユ科"));
}

TEST(SpreadGrid, ArrowKeysMoveTheActiveCellThroughLeaveCell)
{
    GridTestForm f;
    f.grid->SetMaxRows(200);
    f.showActive();
    QList<int> newRows;
    QObject::connect(f.grid, &SpreadGrid::LeaveCell, [&](int, int, int, int nr, bool&) { newRows.append(nr); });
    f.grid->SetActiveCell(1, 1);
    QTest::keyClick(f.grid, Qt::Key_Down);
    QTest::keyClick(f.grid, Qt::Key_Down);
    EXPECT_EQ(f.grid->ActiveRow(), 3);
    EXPECT_EQ(newRows, (QList<int>{2, 3}));
    f.grid->SetRowHeight(2, 30);
    EXPECT_NEAR(f.grid->RowHeight(2), 30, 1);
    f.grid->SetTopRow(150);
    EXPECT_EQ(f.grid->TopRow(), 150);
}

TEST(SpreadGrid, ShrinkingTheGridUnderAnOpenEditorCommitsItFirst)
{
    GridTestForm f;
    f.showActive();
    int changes = 0;
    QObject::connect(f.grid, &SpreadGrid::Change, [&](int, int) { ++changes; });
    f.grid->SetActiveCell(1, 6);
    typeInto(f.grid, QStringLiteral("ナマズ"));
    ASSERT_TRUE(f.grid->EditMode());
    f.grid->SetMaxRows(3);
    EXPECT_FALSE(f.grid->EditMode());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(f.grid->MaxRows(), 3);
    f.grid->SetMaxRows(6);
    EXPECT_EQ(f.grid->GetText(1, 6), QString());
    // the grid goes on working
    f.grid->SetActiveCell(1, 2);
    typeInto(f.grid, QStringLiteral("コイ"));
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->GetText(1, 2), QStringLiteral("コイ"));
}

TEST(SpreadGrid, ComboEditCellTakesAChoiceOrFreeText)
{
    GridTestForm f;
    f.showActive();
    f.grid->SetCol(4);
    f.grid->SetRow(-1);
    f.grid->SetCellType(CellTypeComboEdit);
    f.grid->SetTypeComboBoxList(QStringLiteral("山田太郎\t佐藤花子"));
    QList<QPair<int, int>> changes;
    QObject::connect(f.grid, &SpreadGrid::Change, [&](int c, int r) { changes.append({c, r}); });
    // a choice from the list becomes the cell's text
    f.grid->SetActiveCell(4, 1);
    f.grid->SetEditMode(true);
    auto* cb = f.grid->viewport()->findChild<QComboBox*>();
    ASSERT_NE(cb, nullptr);
    ASSERT_TRUE(cb->isEditable());
    ASSERT_EQ(cb->count(), 2);
    cb->setCurrentIndex(1);
    Q_EMIT cb->activated(1);
    EXPECT_FALSE(f.grid->EditMode());
    EXPECT_EQ(f.grid->GetText(4, 1), QStringLiteral("佐藤花子"));
    // a name that is no entry is kept as typed
    f.grid->SetActiveCell(4, 2);
    typeInto(f.grid, QStringLiteral("外部協力者"));
    ASSERT_TRUE(f.grid->EditMode());
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_FALSE(f.grid->EditMode());
    EXPECT_EQ(f.grid->GetText(4, 2), QStringLiteral("外部協力者"));
    EXPECT_EQ(f.grid->ComboCurSelAt(4, 2), -1);  // the text is the value, not a choice
    EXPECT_TRUE(changes.contains(qMakePair(4, 1)));
    EXPECT_TRUE(changes.contains(qMakePair(4, 2)));
}

namespace {

// The width a heading needs, measured apart from the grid: the style's size of
// a header section showing it in the header's font (what a header view's own
// section size hint is made of; that hint also reserves room for a bold,
// highlighted section, which this header never draws).
int headingNeed(SpreadGrid* g, const QString& heading)
{
    QHeaderView* header = g->horizontalHeader();
    QStyleOptionHeader section;
    section.initFrom(header);
    section.fontMetrics = QFontMetrics(header->font());
    section.text = QString(heading).remove(u'\r');
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &section, QSize(), header).width();
}

}  // namespace

TEST(SpreadGrid, AColumnIsNeverNarrowerThanItsHeading)
{
    struct Case {
        const char* name;
        double chars;  // the width the form gives
        QString heading;
        bool grows;    // whether the heading needs more than the given width
    };
    const Case cases[] = {
        {"a mark column of 4 characters", 4, QStringLiteral("更新フラグ"), true},
        {"a wide column keeps its width", 40, QStringLiteral("更新フラグ"), false},
        {"a two-line heading needs its longer line", 3, QStringLiteral("ワンド・\r\nたまり"), true},
        {"a short two-line heading fits", 12, QStringLiteral("水深\r\n(m)"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpreadGrid g;
        g.SetMaxCols(2);
        g.SetMaxRows(1);
        // heading first, then width, as the forms do it either way
        g.SetHeaderText(0, 1, c.heading);
        g.SetColWidth(1, c.chars);
        g.SetColWidth(2, c.chars);
        g.SetHeaderText(0, 2, c.heading);
        g.show();
        const int given = static_cast<int>(c.chars * g.fontMetrics().averageCharWidth()) + 8;
        for (int col : {1, 2}) {
            EXPECT_GE(g.columnWidth(col - 1), headingNeed(&g, c.heading)) << col;
            EXPECT_EQ(g.columnWidth(col - 1) > given, c.grows) << col;
            EXPECT_DOUBLE_EQ(g.ColWidth(col), c.chars) << "the form's width is kept";
        }
    }

    // A heading over a span of columns widens the last of them in view.
    SpreadGrid g;
    g.SetMaxCols(4);
    g.SetColHeaderRows(2);
    for (int c = 1; c <= 4; ++c) g.SetColWidth(c, 2);
    g.SetHeaderText(0, 1, QStringLiteral("河床材料の割合(10%単位)"));
    g.AddHeaderSpan(0, 1, 1, 3);
    g.show();
    const auto spanWidth = [&g] { return g.columnWidth(0) + g.columnWidth(1) + g.columnWidth(2); };
    EXPECT_GE(spanWidth(), headingNeed(&g, QStringLiteral("河床材料の割合(10%単位)")));
    EXPECT_EQ(g.columnWidth(0), g.columnWidth(1)) << "the first columns keep their width";
    EXPECT_LT(g.columnWidth(3), g.columnWidth(2)) << "the column outside the span is not widened";
    EXPECT_EQ(g.HeaderCellArea(0, 2), QRect(1, 0, 3, 1));
    EXPECT_EQ(g.HeaderCellArea(1, 2), QRect(2, 1, 1, 1));
    // Hiding the widened column moves the need onto the span's others.
    g.SetCol(3);
    g.SetColHidden(true);
    QCoreApplication::processEvents();  // the grid fits its columns as the event loop turns
    EXPECT_GE(g.columnWidth(0) + g.columnWidth(1), headingNeed(&g, QStringLiteral("河床材料の割合(10%単位)")));

    // A column given no width stays out of view; a larger font is measured again.
    g.SetColWidth(4, 0);
    g.SetHeaderText(0, 4, QStringLiteral("行ID"));
    QCoreApplication::processEvents();
    EXPECT_EQ(g.columnWidth(3), 0);
    QFont big = g.font();
    big.setPointSizeF(big.pointSizeF() * 2);
    g.setFont(big);
    QCoreApplication::processEvents();
    EXPECT_GE(g.columnWidth(0) + g.columnWidth(1), headingNeed(&g, QStringLiteral("河床材料の割合(10%単位)")));
}

namespace {

// Drags the right edge of a column's header section by dx pixels with the
// mouse, as a person widens or narrows a column.
void dragColumnEdge(SpreadGrid* g, int col, int dx)
{
    QHeaderView* h = g->horizontalHeader();
    QWidget* area = h->viewport();
    const QPoint from(h->sectionViewportPosition(col - 1) + h->sectionSize(col - 1) - 1, area->height() / 2);
    const QPoint to = from + QPoint(dx, 0);
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, from + QPoint(dx / 2, 0));
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
}

// The grid of the test form with a heading over every column and a span
// over columns 3 and 4, shown; widths fitted.
void showWithHeadings(GridTestForm& f)
{
    SpreadGrid* g = f.grid;
    g->SetColHeaderRows(2);
    g->SetHeaderText(0, 1, QStringLiteral("和名"));
    g->SetHeaderText(0, 2, QStringLiteral("個体数"));
    g->SetHeaderText(0, 3, QStringLiteral("区分"));
    g->AddHeaderSpan(0, 3, 1, 2);
    g->SetHeaderText(1, 3, QStringLiteral("生活型"));
    g->SetHeaderText(1, 4, QStringLiteral("採集日"));
    g->SetHeaderText(0, 5, QStringLiteral("備考"));
    f.resize(900, 360);
    f.showActive();
    QCoreApplication::processEvents();
}

}  // namespace

// A column a surveyor dragged wider or narrower on the header keeps that
// width whatever the form changes later in the other columns and headings.
TEST(SpreadGrid, ADraggedWidthStaysThroughLaterHeadingChanges)
{
    struct Change {
        const char* what;
        std::function<void(SpreadGrid*)> apply;
    };
    const QString longHeading = QStringLiteral("採集地点の環境区分（詳細）");
    const Change changes[] = {
        {"another column's heading", [&](SpreadGrid* g) { g->SetHeaderText(0, 1, longHeading); }},
        {"a span over other columns",
         [&](SpreadGrid* g) {
             g->SetHeaderText(1, 4, longHeading);
             g->AddHeaderSpan(1, 4, 1, 2);
         }},
        {"another column hidden",
         [](SpreadGrid* g) {
             g->SetCol(4);
             g->SetColHidden(true);
         }},
        {"another column's width", [](SpreadGrid* g) { g->SetColWidth(5, 30); }},
        {"the column's own heading, no longer than before", [](SpreadGrid* g) { g->SetHeaderText(0, 2, QStringLiteral("数")); }},
        {"the number of header rows", [](SpreadGrid* g) { g->SetColHeaderRows(3); }},
    };
    for (int dx : {90, -15}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(testing::Message() << change.what << ", dragged by " << dx);
            GridTestForm f;
            showWithHeadings(f);
            SpreadGrid* g = f.grid;
            const int fitted = g->columnWidth(1);
            const int first = g->columnWidth(0);
            dragColumnEdge(g, 2, dx);
            ASSERT_EQ(g->columnWidth(1), fitted + dx) << "the drag resized the column";
            EXPECT_EQ(g->columnWidth(0), first) << "and no other";
            change.apply(g);
            QCoreApplication::processEvents();
            EXPECT_EQ(g->columnWidth(1), fitted + dx);
            EXPECT_DOUBLE_EQ(g->ColWidth(2), 9) << "the form's width stays as given";
        }
    }
    // The changes took effect on their own columns meanwhile.
    GridTestForm f;
    showWithHeadings(f);
    dragColumnEdge(f.grid, 2, 90);
    const int dragged = f.grid->columnWidth(1);
    f.grid->SetHeaderText(0, 1, longHeading);
    f.grid->SetColWidth(5, 30);
    QCoreApplication::processEvents();
    EXPECT_GE(f.grid->columnWidth(0), headingNeed(f.grid, longHeading));
    EXPECT_GE(f.grid->columnWidth(4), static_cast<int>(30 * f.grid->fontMetrics().averageCharWidth()));
    EXPECT_EQ(f.grid->columnWidth(1), dragged);
}

// A heading made longer widens its own column: one nobody touched, and one a
// surveyor dragged when the new heading needs more than the dragged width.
TEST(SpreadGrid, AHeadingMadeLongerWidensItsColumn)
{
    const QString longer = QStringLiteral("採集地点の環境区分（詳細）");
    struct Case {
        const char* what;
        int dx;  // the drag of column 2 before the heading changes; 0 none
    };
    const Case cases[] = {{"a column nobody dragged", 0}, {"a column dragged narrower", -15}, {"a column dragged a little wider", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridTestForm f;
        showWithHeadings(f);
        SpreadGrid* g = f.grid;
        if (c.dx != 0) dragColumnEdge(g, 2, c.dx);
        const int before = g->columnWidth(1);
        ASSERT_LT(before, headingNeed(g, longer));
        g->SetHeaderText(0, 2, longer);
        QCoreApplication::processEvents();
        EXPECT_GE(g->columnWidth(1), headingNeed(g, longer));
        // Widened once, the column keeps its width for a shorter heading.
        const int widened = g->columnWidth(1);
        g->SetHeaderText(0, 5, QStringLiteral("備考欄"));
        QCoreApplication::processEvents();
        EXPECT_EQ(g->columnWidth(1), widened);
    }
    // A column dragged wider than the longer heading needs keeps its width.
    GridTestForm f;
    showWithHeadings(f);
    const int wide = headingNeed(f.grid, longer) + 40;
    dragColumnEdge(f.grid, 2, wide - f.grid->columnWidth(1));
    ASSERT_EQ(f.grid->columnWidth(1), wide);
    f.grid->SetHeaderText(0, 2, longer);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.grid->columnWidth(1), wide);
    // A heading set as row 0 of a column (the forms' SetText(col, 0, …)) widens it too.
    ASSERT_LT(f.grid->columnWidth(4), headingNeed(f.grid, longer));
    f.grid->SetText(5, 0, longer);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.grid->HeaderText(0, 5), longer);
    EXPECT_GE(f.grid->columnWidth(4), headingNeed(f.grid, longer));
}

// A column is never narrower than the texts its cells hold: a date, a code or
// a name written into a column the form gave fewer characters shows whole, as
// the form loads it before or after the grid is shown, cell by cell or with
// drawing held; a longer text widens its column only up to the cap, and shows
// whole in the cell's tooltip.
TEST(SpreadGrid, AColumnIsNeverNarrowerThanTheTextsItHolds)
{
    struct Case {
        const char* name;
        double chars;  // the width the form gives
        QString text;
    };
    const Case cases[] = {
        {"a date in a column of 9 characters", 9, QStringLiteral("2026/05/21")},
        {"a river code", 8, QStringLiteral("1-81-001-001-001-0")},
        {"an office name of full-width characters", 8, QStringLiteral("相模川水系広域ダム管理事務所")},
        {"a scientific name", 12, QStringLiteral("Anaphalis margaritacea subsp. yedoensis")},
    };
    enum Load { BeforeShow, AfterShow, DrawingHeld };
    for (const Case& c : cases)
        for (const Load load : {BeforeShow, AfterShow, DrawingHeld}) {
            SCOPED_TRACE(testing::Message() << c.name << ", load " << load);
            GridTestForm f;
            SpreadGrid* g = f.grid;
            g->SetColWidth(5, c.chars);
            const auto write = [&] {
                if (load == DrawingHeld) g->SetReDraw(false);
                g->SetText(5, 3, c.text);
                g->SetText(1, 3, QStringLiteral("短"));
                if (load == DrawingHeld) g->SetReDraw(true);
            };
            if (load == BeforeShow) write();
            f.resize(900, 360);
            f.showActive();
            QCoreApplication::processEvents();
            if (load != BeforeShow) write();
            QCoreApplication::processEvents();
            EXPECT_GE(GridCellTextRoom(g, 5, 3), DrawnTextWidth(g->font(), c.text));
            EXPECT_DOUBLE_EQ(g->ColWidth(5), c.chars) << "the form's width is kept";
            EXPECT_EQ(g->columnWidth(0), static_cast<int>(14 * g->fontMetrics().averageCharWidth()) + 8)
                << "a column of short texts keeps its given width";
        }

    // Typed into a cell: the column grows when the text is stored.
    {
        GridTestForm f;
        f.resize(900, 360);
        f.showActive();
        SpreadGrid* g = f.grid;
        g->SetColWidth(5, 4);
        QCoreApplication::processEvents();
        const QString typed = QStringLiteral("北海道環境調査株式会社");
        ASSERT_LT(GridCellTextRoom(g, 5, 1), DrawnTextWidth(g->font(), typed));
        g->SetText(5, 1, typed);
        QCoreApplication::processEvents();
        EXPECT_GE(GridCellTextRoom(g, 5, 1), DrawnTextWidth(g->font(), typed));
        // A column a surveyor dragged narrower keeps the drag until a longer text comes.
        const int fitted = g->columnWidth(4);
        dragColumnEdge(g, 5, -40);
        ASSERT_EQ(g->columnWidth(4), fitted - 40);
        g->SetText(5, 2, QStringLiteral("短い"));
        QCoreApplication::processEvents();
        EXPECT_EQ(g->columnWidth(4), fitted - 40);
        const QString longer = typed + QStringLiteral("札幌支店");
        g->SetText(5, 2, longer);
        QCoreApplication::processEvents();
        EXPECT_GE(GridCellTextRoom(g, 5, 2), DrawnTextWidth(g->font(), longer));
    }

    // A remark longer than the cap: the column stops at the cap, the cell's
    // tooltip shows the whole remark; a cell whose text fits shows none.
    GridTestForm f;
    SpreadGrid* g = f.grid;
    QString remark;
    while (remark.size() < 3 * SpreadGrid::kCellFitCapChars) remark += QStringLiteral("産卵場所は流入河川の上流部。");
    g->SetText(5, 2, remark);
    g->SetText(5, 3, QStringLiteral("備考"));
    f.resize(900, 360);
    f.showActive();
    QCoreApplication::processEvents();
    const int cap = SpreadGrid::kCellFitCapChars * g->fontMetrics().horizontalAdvance(QChar(0x3042));
    EXPECT_GE(GridCellTextRoom(g, 5, 2), cap);
    EXPECT_LT(GridCellTextRoom(g, 5, 2), cap + g->fontMetrics().averageCharWidth());
    const auto tipAt = [g](int col, int row) {
        const QPoint at = cellCenter(g, col, row);
        QHelpEvent help(QEvent::ToolTip, at, g->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(g->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    g->scrollTo(g->model()->index(1, 4));
    EXPECT_EQ(tipAt(5, 3), QString());
    EXPECT_EQ(tipAt(5, 2), remark);
}

// A form of many columns set up heading by heading and width by width is
// fitted once: when it is shown every column is sized one time, and a later
// batch of heading changes sizes each column once more at most.
TEST(SpreadGrid, AFormOfManyColumnsIsFittedOnce)
{
    constexpr int kCols = 120;
    QWidget form;
    auto* lay = new QVBoxLayout(&form);
    auto* g = new SpreadGrid(&form);
    lay->addWidget(g);
    std::vector<int> sized(kCols + 1, 0);
    QObject::connect(g->horizontalHeader(), &QHeaderView::sectionResized, [&](int section, int, int size) {
        if (size > 0 && section + 1 <= kCols) ++sized[static_cast<size_t>(section + 1)];
    });
    g->SetColHeaderRows(2);
    g->SetMaxCols(kCols);
    g->SetMaxRows(3);
    for (int c = 1; c <= kCols; ++c) {
        g->SetHeaderText(1, c, QStringLiteral("調査項目%1").arg(c));
        g->SetColWidth(c, 4 + c % 7);
        if (c % 10 == 1) {
            g->SetHeaderText(0, c, QStringLiteral("第%1群の測定値（単位）").arg(c / 10 + 1));
            g->AddHeaderSpan(0, c, 1, 3);
        }
        if (c % 10 == 9) {
            g->SetCol(c);
            g->SetColHidden(true);
        }
    }
    form.resize(900, 300);
    form.show();
    ASSERT_TRUE(WaitExposed(&form));
    QCoreApplication::processEvents();
    for (int c = 1; c <= kCols; ++c) {
        SCOPED_TRACE(c);
        EXPECT_LE(sized[static_cast<size_t>(c)], 1);
        if (!g->IsColHidden(c)) EXPECT_GE(g->columnWidth(c - 1), headingNeed(g, g->HeaderText(1, c)));
    }
    // Every heading changed in one go: one more sizing of each column at most.
    std::fill(sized.begin(), sized.end(), 0);
    for (int c = 1; c <= kCols; ++c) g->SetHeaderText(1, c, QStringLiteral("調査項目の測定値%1").arg(c));
    QCoreApplication::processEvents();
    for (int c = 1; c <= kCols; ++c) {
        SCOPED_TRACE(c);
        EXPECT_LE(sized[static_cast<size_t>(c)], 1);
        if (!g->IsColHidden(c)) EXPECT_GE(g->columnWidth(c - 1), headingNeed(g, g->HeaderText(1, c)));
    }
}

// A cell whose stored text is longer than its typing limit (read from a file,
// written by the aggregation, typed before the limit was set) keeps it when
// its editor is opened and left; only what is typed stops at the limit.
TEST(SpreadGrid, OpeningAnEditorNeverCutsTheStoredText)
{
    struct Case {
        const char* what;
        int col;
        int type;  // -1: the form's own type of the column
        int limit;
        const char16_t* stored;
        const char16_t* typed;  // nullptr: the editor opened and left
        bool append;            // typing appends instead of replacing
        const char16_t* expected;
    };
    const Case cases[] = {
        {"number over its limit, left unchanged", 2, CellTypeInteger, 3, u"12345", nullptr, false, u"12345"},
        {"decimal over its limit, left unchanged", 2, CellTypeFloat, 4, u"123.45", nullptr, false, u"123.45"},
        // a number longer than the limit is refused whole, never cut to another number
        {"number typed anew over the limit is refused", 2, CellTypeInteger, 3, u"12345", u"98765", false, u"12345"},
        {"number typed within the limit", 2, CellTypeInteger, 3, u"12345", u"987", false, u"987"},
        {"number typed after the stored digits is refused", 2, CellTypeInteger, 3, u"12345", u"6", true, u"12345"},
        {"whole-number cell keeps an imported decimal", 2, CellTypeInteger, 0, u"12.5", nullptr, false, u"12.5"},
        {"text of 20 bytes in a 10-byte cell, left unchanged", 1, -1, 10, u"アユカワムツカマツカ", nullptr, false,
         u"アユカワムツカマツカ"},
        {"full-width text typed anew stops at 10 bytes", 1, -1, 10, u"アユカワムツカマツカ", u"ウグイウグイ", false,
         u"ウグイウグ"},
        {"text typed after a full cell adds nothing", 1, -1, 10, u"アユカワムツカマツカ", u"ズ", true,
         u"アユカワムツカマツカ"},
        {"multi-line remark over its limit, left unchanged", 5, -1, 8, u"一行目\r\n二行目", nullptr, false,
         u"一行目\r\n二行目"},
    };
    const auto leaves = std::vector<std::pair<const char*, std::function<void(GridTestForm&, int)>>>{
        {"Enter", [](GridTestForm& f, int) { keyToFocus(f.grid, Qt::Key_Return); }},
        {"a click on another cell",
         [](GridTestForm& f, int col) {
             const int other = col == 1 ? 2 : 1;
             QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, cellCenter(f.grid, other, 4));
         }},
    };
    for (const Case& c : cases) {
        for (const auto& [how, leave] : leaves) {
            SCOPED_TRACE(testing::Message() << c.what << ", left with " << how);
            GridTestForm f;
            f.showActive();
            ScriptedMessages boxes;
            f.grid->SetCol(c.col);
            f.grid->SetRow(-1);
            if (c.type >= 0) f.grid->SetCellType(c.type);
            f.grid->SetTypeMaxEditLen(c.limit);
            f.grid->SetText(c.col, 3, QString::fromUtf16(c.stored));
            QObject::connect(f.grid, &SpreadGrid::EditModeChanged, [&](int, int, int mode, bool) {
                if (mode == 1) f.grid->SetEditModeReplace(!c.append);
            });
            int changes = 0;
            QObject::connect(f.grid, &SpreadGrid::Change, [&](int, int) { ++changes; });
            f.grid->SetActiveCell(c.col, 3);
            if (c.typed) {
                typeInto(f.grid, QString::fromUtf16(c.typed));
            } else {
                keyToFocus(f.grid, Qt::Key_F2);
                // the editor shows the whole stored text
                ASSERT_TRUE(f.grid->EditMode());
                EXPECT_EQ(f.grid->GetText(c.col, 3), QString::fromUtf16(c.stored));
            }
            ASSERT_TRUE(f.grid->EditMode());
            leave(f, c.col);
            EXPECT_FALSE(f.grid->EditMode());
            const QString expected = QString::fromUtf16(c.expected);
            EXPECT_EQ(f.grid->GetText(c.col, 3), expected);
            EXPECT_EQ(changes, expected == QString::fromUtf16(c.stored) ? 0 : 1);
            // a number refused for its length says so
            const bool refused = c.typed && (c.type == CellTypeInteger || c.type == CellTypeFloat) && expected == QString::fromUtf16(c.stored);
            EXPECT_EQ(boxes.count(), refused ? 1 : 0) << boxes.texts().join(u'|').toStdString();
        }
    }
}

// The editor opened on a cell over its limit lets a person shorten the text
// and type again up to the limit.
TEST(SpreadGrid, AnOverlongCellCanBeShortenedAndTypedToItsLimit)
{
    GridTestForm f;
    f.showActive();
    f.grid->SetCol(2);
    f.grid->SetRow(-1);
    f.grid->SetTypeMaxEditLen(4);
    f.grid->SetText(2, 2, QStringLiteral("123456"));
    f.grid->SetActiveCell(2, 2);
    keyToFocus(f.grid, Qt::Key_F2);
    ASSERT_TRUE(f.grid->EditMode());
    keyToFocus(f.grid, Qt::Key_End);
    for (int i = 0; i < 4; ++i) keyToFocus(f.grid, Qt::Key_Backspace);
    EXPECT_EQ(f.grid->GetText(2, 2), QStringLiteral("12"));
    typeInto(f.grid, QStringLiteral("78"));
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->GetText(2, 2), QStringLiteral("1278"));
    // A number typed past the limit is refused whole with the cell's
    // message, never cut to another number.
    ScriptedMessages boxes;
    keyToFocus(f.grid, Qt::Key_F2);
    keyToFocus(f.grid, Qt::Key_End);
    typeInto(f.grid, QStringLiteral("9"));
    EXPECT_EQ(f.grid->GetText(2, 2), QStringLiteral("12789"));
    keyToFocus(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->GetText(2, 2), QStringLiteral("1278"));
    EXPECT_EQ(boxes.count(), 1);
}

// Column 0 of a row is its heading, as the grid vocabulary addresses it: a
// form that sets it sees it beside the row in place of the row number, whole
// (the heading column as wide as its widest heading); rows without one keep
// their number, and a heading stays with its row when rows are deleted.
TEST(SpreadGrid, RowHeadingsAreShownWholeInPlaceOfTheRowNumbers)
{
    GridTestForm f;
    const QString longest = QStringLiteral("クロロフィルa(μg/L)");
    f.grid->SetText(0, 1, QStringLiteral("pH"));
    f.grid->SetRowHeaderText(2, QStringLiteral("水温(℃)"));
    f.grid->SetCol(0);
    f.grid->SetRow(4);
    f.grid->SetText(longest);
    f.showActive();
    QHeaderView* rows = f.grid->verticalHeader();
    ASSERT_FALSE(rows->isHidden());
    const auto shown = [&](int row) { return f.grid->model()->headerData(row - 1, Qt::Vertical, Qt::DisplayRole).toString(); };
    EXPECT_EQ(shown(1), QStringLiteral("pH"));
    EXPECT_EQ(shown(2), QStringLiteral("水温(℃)"));
    EXPECT_EQ(shown(3), QStringLiteral("3"));
    EXPECT_EQ(shown(4), longest);
    EXPECT_EQ(f.grid->GetText(0, 2), QStringLiteral("水温(℃)"));
    EXPECT_EQ(f.grid->RowHeaderText(4), longest);
    EXPECT_TRUE(f.grid->RowHeaderText(3).isEmpty());
    const auto need = [&](const QString& text) {
        return QFontMetrics(rows->font()).horizontalAdvance(text) + 2 * rows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows);
    };
    EXPECT_GE(rows->width(), need(longest));
    // The cells keep their own texts: column 1 is no heading.
    EXPECT_TRUE(f.grid->GetText(1, 1).isEmpty());

    // A heading set while the grid is shown widens the heading column too.
    const QString longer = QStringLiteral("ダム湖の貯水位(EL. m)の観測値");
    f.grid->SetRowHeaderText(5, longer);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(5), longer);
    EXPECT_GE(rows->width(), need(longer));

    // Deleting row 2 moves the headings below it up with their rows.
    f.grid->SetRow(2);
    f.grid->SetAction(ActionDeleteRow);
    EXPECT_EQ(shown(1), QStringLiteral("pH"));
    EXPECT_EQ(shown(3), longest);
    EXPECT_EQ(shown(4), longer);
    EXPECT_EQ(shown(6), QStringLiteral("6"));
}

// A grid of headed rows beside a box that takes all the room still shows its
// headings and its column of values whole.
TEST(SpreadGrid, HeadedRowsKeepTheirValueColumnInView)
{
    QWidget w;
    auto* lay = new QHBoxLayout(&w);
    auto* g = new SpreadGrid(&w);
    lay->addWidget(g);
    lay->addWidget(new QPlainTextEdit(&w), 10);
    g->SetMaxCols(1);
    g->SetMaxRows(2);
    g->SetColWidth(1, 12);
    g->SetHeaderText(0, 1, QStringLiteral("表層"));
    g->SetRowHeaderText(1, QStringLiteral("クロロフィルa(μg/L)"));
    g->SetRowHeaderText(2, QStringLiteral("透明度(m)"));
    g->SetText(1, 1, QStringLiteral("3.1"));
    w.resize(120, 200);  // narrower than the headings and the column: the window grows
    w.show();
    ASSERT_TRUE(WaitExposed(&w));
    QCoreApplication::processEvents();
    EXPECT_GE(g->columnViewportPosition(0), 0);
    EXPECT_LE(g->columnViewportPosition(0) + g->columnWidth(0), g->viewport()->width()) << "the column of values is cut";
    EXPECT_GE(g->columnWidth(0), g->CellTextWidth(QStringLiteral("3.1")));
}

// A grid told how many rows it shows is never laid out lower than its
// headings and those rows whole, with the horizontal scroll bar below them
// while its columns need one, however tight its window: no row is cut at its
// foot.
TEST(SpreadGrid, AGridOfSetRowsShowsThemWholeInATightWindow)
{
    QWidget w;
    auto* lay = new QVBoxLayout(&w);
    auto* top = new QPlainTextEdit(&w);  // takes whatever room there is
    lay->addWidget(top, 1);
    auto* g = new SpreadGrid(&w);
    lay->addWidget(g, 1);
    g->SetMaxCols(2);
    g->SetMaxRows(4);
    g->SetHeaderText(0, 1, QStringLiteral("区分"));
    g->SetHeaderText(0, 2, QStringLiteral("氏名"));
    g->SetShownRows(3);
    w.resize(300, 120);  // lower than the grid's rows: the window grows
    w.show();
    ASSERT_TRUE(WaitExposed(&w));
    QCoreApplication::processEvents();
    const auto wholeRows = [g] {
        int n = 0;
        for (int r = 0; r < g->MaxRows(); ++r)
            if (g->rowViewportPosition(r) >= 0 && g->rowViewportPosition(r) + g->rowHeight(r) <= g->viewport()->height()) ++n;
        return n;
    };
    EXPECT_EQ(wholeRows(), 3);
    EXPECT_EQ(g->viewport()->height(), 3 * g->rowHeight(0)) << "part of row 4 in view";
    EXPECT_TRUE(g->horizontalScrollBar()->isHidden() || !g->horizontalScrollBar()->isVisible());

    // Columns wider than the grid bring the scroll bar: the rows stay whole above it.
    g->SetColWidth(1, 40);
    g->SetColWidth(2, 40);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(g->horizontalScrollBar()->isVisible());
    EXPECT_EQ(wholeRows(), 3);
    EXPECT_GE(g->viewport()->height(), 3 * g->rowHeight(0));
    EXPECT_LT(g->viewport()->height(), 4 * g->rowHeight(0));
}

// A grid of a set number of rows whose rows differ in height shows whole
// rows wherever it is scrolled to: the rows' area ends below the last row
// that fits whole from the top row in view, measured again as the rows
// scroll. Here the first row is half as high again as the others, so the
// room left below the whole rows is a quarter row from the first row on and
// three quarters of a row from the second on.
TEST(SpreadGrid, AGridOfSetRowsEndsAtAWholeRowWhereverItIsScrolledTo)
{
    QWidget w;
    auto* g = new SpreadGrid(&w);
    g->SetMaxCols(2);
    g->SetMaxRows(12);
    g->SetHeaderText(0, 1, QStringLiteral("区分"));
    g->SetHeaderText(0, 2, QStringLiteral("氏名"));
    g->SetShownRows(2);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int row = g->rowHeight(1);
    ASSERT_GE(row, 8);
    g->setRowHeight(0, row + row / 2);
    // The rows' area (the viewport and the room kept empty below it, inside
    // the frame and below the headings): the first row, two more and a
    // quarter row.
    const auto area = [g] { return g->contentsRect().height() - g->horizontalHeader()->height(); };
    const int wanted = g->rowHeight(0) + 2 * row + row / 4;
    w.resize(320, 300);
    g->setGeometry(0, 0, 300, 200);
    w.show();
    ASSERT_TRUE(WaitExposed(&w));
    QCoreApplication::processEvents();
    g->setGeometry(0, 0, 300, 200 + wanted - area());
    QCoreApplication::processEvents();
    ASSERT_EQ(area(), wanted);

    // The end of the last row in view that fits whole in the rows' area.
    const auto wholeRowsEnd = [g, &area] {
        int end = 0;
        for (int r = g->rowAt(0); r >= 0 && r < g->MaxRows(); ++r) {
            const int bottom = g->rowViewportPosition(r) + g->rowHeight(r);
            if (bottom > area()) break;
            end = bottom;
        }
        return end;
    };
    std::vector<int> ends;
    for (const int top : {0, 1, 2, 1, 0}) {
        SCOPED_TRACE(testing::Message() << "scrolled to row " << top + 1);
        g->verticalScrollBar()->setValue(top);
        QCoreApplication::processEvents();
        ASSERT_EQ(g->TopRow(), top + 1);
        EXPECT_EQ(area(), wanted) << "the rows' area changed";
        EXPECT_EQ(g->viewport()->height(), wholeRowsEnd()) << "a row is cut at the grid's foot, or room for a whole row is left empty";
        ends.push_back(g->viewport()->height());
    }
    // The rows' ends differ from the first row on and from the second on.
    EXPECT_NE(ends[0], ends[1]);
}

// A grid of set rows in a layout with room to spare, a box above and a box
// below it (the base-map lists, the plankton round's water quality): it
// asks the layout for the rows it shows, however many it holds, so that
// rows held, added or deleted never move the boxes round it; while every
// row stands in view its frame ends at its last row, no empty row drawn
// inside it (five shown, two held: two rows in the frame); holding more
// than its place shows, the frame fills the place and the rows scroll.
TEST(SpreadGrid, AGridOfSetRowsEndsItsFrameAtItsLastRowAndKeepsItsPlace)
{
    QWidget w;
    auto* column = new QVBoxLayout(&w);
    auto* above = new QLineEdit(&w);
    auto* g = new SpreadGrid(&w);
    auto* below = new QLineEdit(&w);
    g->SetMaxCols(1);
    g->SetMaxRows(2);
    g->SetShownRows(5);
    column->addWidget(above);
    column->addWidget(g, 1);
    column->addWidget(below);
    w.resize(300, 500);
    w.show();
    ASSERT_TRUE(fendle::test::WaitExposed(&w));
    QCoreApplication::processEvents();
    const QRect place = g->geometry();
    const QPoint aboveAt = above->pos(), belowAt = below->pos();
    const int row = g->verticalHeader()->defaultSectionSize();
    // The frame's foot: the headings, the rows in view and the frame's edges.
    const auto frameAtLastRow = [g] {
        return g->FrameArea().height() == 2 * g->frameWidth() + g->horizontalHeader()->height() + g->verticalHeader()->length();
    };
    struct Case {
        int held;
        bool endsAtLastRow;
    };
    for (const Case c : {Case{2, true}, Case{5, true}, Case{6, true}, Case{3, true}, Case{40, false}, Case{1, true}}) {
        SCOPED_TRACE(testing::Message() << c.held << " rows held");
        g->SetMaxRows(c.held);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(g->geometry(), place) << "the grid's place moved";
        EXPECT_EQ(above->pos(), aboveAt) << "the box above moved";
        EXPECT_EQ(below->pos(), belowAt) << "the box below moved";
        if (c.endsAtLastRow) {
            EXPECT_EQ(g->verticalHeader()->length(), c.held * row);
            EXPECT_TRUE(frameAtLastRow()) << "the frame ends " << g->FrameArea().height() << " px down, its rows " << g->verticalHeader()->length();
            EXPECT_EQ(g->viewport()->height(), g->verticalHeader()->length()) << "an empty row is drawn inside the frame";
        } else {
            EXPECT_EQ(g->FrameArea(), g->rect()) << "a grid holding more than its place shows fills its place";
            EXPECT_TRUE(g->verticalScrollBar()->isVisible());
        }
    }
    EXPECT_EQ(static_cast<QWidget*>(g)->sizeHint().height(), 2 * g->frameWidth() + g->horizontalHeader()->height() + 5 * row) << "it asks for the rows it shows";
}

// A grid whose rows all stand in view over room lower than a row ends its
// rows' area at its last row (the room shows as the frame, not as a strip
// of an empty row); with a row's room or more below, the rows' area reaches
// the foot as before; and a horizontal scroll bar the columns bring up takes
// its height from that room, leaving every row whole above it.
TEST(SpreadGrid, RowsAllInViewShowNoStripOfAnEmptyRowBelowThem)
{
    QWidget w;
    auto* g = new SpreadGrid(&w);
    g->SetMaxCols(2);
    g->SetMaxRows(5);
    g->setGeometry(0, 0, 200, 380);
    w.resize(400, 400);
    w.show();
    ASSERT_TRUE(fendle::test::WaitExposed(&w));
    QCoreApplication::processEvents();
    ASSERT_FALSE(g->horizontalScrollBar()->isVisible());
    const int rows = g->verticalHeader()->length();
    const int row = g->verticalHeader()->defaultSectionSize();
    const int chrome = g->height() - g->viewport()->height();
    struct Case {
        const char* what;
        int room;  // below the rows
        int viewport;
    };
    const Case cases[] = {
        {"a strip of half a row", row / 2, rows},
        {"a strip of one pixel", 1, rows},
        {"room for a row", row, rows + row},
        {"room for two rows", 2 * row + 3, rows + 2 * row + 3},
        {"no room", 0, rows},
    };
    for (const Case& c : cases) {
        g->setGeometry(0, 0, 200, chrome + rows + c.room);
        QCoreApplication::processEvents();
        EXPECT_EQ(g->viewport()->height(), c.viewport) << c.what;
    }
    // Columns wider than the grid: the scroll bar comes, every row stays whole above it.
    g->setGeometry(0, 0, 200, chrome + rows + row / 2 + g->horizontalScrollBar()->sizeHint().height());
    g->SetColWidth(1, 40);
    g->SetColWidth(2, 40);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(g->horizontalScrollBar()->isVisible());
    EXPECT_EQ(g->viewport()->height(), rows);
}
