// The fish method forms as a person uses them: units chosen on the left,
// methods chosen in the grid with their names and value kinds, the gear-text
// lock, the checks that stop a save, saves that keep each row on its own
// 方法ID, row deletes that take the results and the emptied setting along,
// the lake twin with its own tables and list, and a failed save that keeps
// the edits.

#include "support/GridTyping.h"
#include "entry/fish/FishMethodForm.h"
#include "FishFixture.h"
#include "foundation/GridOps.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridColors.h"
#include "support/TestText.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <map>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;
using fendle::test::TypeText;

namespace {



// The colour expected on locked cells and on name cells, as opposed to the white of cells that can
// be filled in.
const QColor kLightCyan(128, 255, 255);

// Fixture for both kinds of the form. The helpers build districts, rounds and spots in the tables,
// open the form on them and enter data by key strokes or by the grid's signals, and the tests then
// compare grid, buttons and tables.
class FishMethodFormTest : public fendle::test::FishFixture {
protected:
    void TearDown() override
    {
        // The grid's pop-up menu is a window of its own that goes with its
        // form, so the forms are deleted through guarded pointers.
        QList<QPointer<QWidget>> tops;
        // The list is copied before anything is deleted. A window that goes along with an earlier
        // form turns null in its guarded pointer, and the cast then skips it.
        for (QWidget* w : QApplication::topLevelWidgets()) tops << w;
        for (const QPointer<QWidget>& w : tops)
            if (auto* f = qobject_cast<FormStackWindow*>(w.data())) {
                // The form is deleted directly on the next line, so closing must not schedule a
                // second deletion.
                f->setAttribute(Qt::WA_DeleteOnClose, false);
                delete f;
            }
        FishFixture::TearDown();
        // The opener goes last, after the forms that were shown from it. Deleting a null pointer
        // does nothing, so a test without an opener is fine too.
        delete opener.data();
    }
    // Sets the global state before the form is built, since the form is created under these
    // settings. The opener is made once and reused when a test opens several forms. A form still
    // open at the end is deleted in TearDown.
    Gyo_G_Hohou* open(FishMethodKind kind, int systemflag = 0)
    {
        AppConfig.Systemflag = systemflag;
        CurrentGyomu.ダム名 = QStringLiteral("宮ヶ瀬ダム");
        SurveyContext.MenuStage = kStageField;
        if (!opener) opener = new QWidget;
        auto* f = new Gyo_G_Hohou(kind);
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // flag 0 makes a river-type district and any other value a lake one. The flag also picks the
    // name: district(1, 0) is stored as 川1 and district(2, 1) as 湖2.
    void district(int d, int flag, int river = 0)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag, 河川コード, 地区番号) VALUES (?, ?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(flag), Value(river), Value(QStringLiteral("%1%2").arg(flag ? "湖" : "川").arg(d))});
    }
    // A river-type round with its spots.
    void riverRound(int d, int r, int season, std::initializer_list<int> spots)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(r), Value(season)});
        // Each spot becomes one row of the unit list, so riverRound(1, 1, 1, {1, 2}) gives two
        // units of the same round.
        for (int s : spots)
            exec(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(d), Value(r), Value(s)});
    }
    // A lake round: its round row and its one spot.
    void lakeRound(int d, int r, int season)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査回_ダム湖 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(r), Value(season)});
        // The spot number is fixed at 1, so the setting of a lake round is found with settingId(d,
        // r, 1).
        exec(QStringLiteral("INSERT INTO T_魚類調査箇所_ダム湖 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, ?, 1)"),
             {Value(kProject), Value(d), Value(r)});
    }
    // Plain text cells keep their text when typed into: Delete empties them first.
    static void retypeCell(SpreadGrid* g, int col, int row, const QString& text)
    {
        // The window has to be active and the grid focused before the Delete key is sent, so that
        // the key works on this cell.
        g->SetActiveCell(col, row);
        g->activateWindow();
        g->setFocus();
        QTest::keyClick(g->viewport(), Qt::Key_Delete);
        TypeCell(g, col, row, text);
    }
    // A choice in a drop-down cell: the grid reports the choice, then the change.
    static void choose(SpreadGrid* g, int row, int position)
    {
        // position is the zero-based place in the drop-down, not the method code. The two differ
        // at the end of the list: code 99 is position 16 in the river form and 15 in the lake
        // form.
        g->SetActiveCell(Gyo_G_Hohou::ColMethod, row);
        g->SetCol(Gyo_G_Hohou::ColMethod);
        g->SetRow(row);
        g->SetTypeComboBoxCurSel(position);
        Q_EMIT g->ComboSelChange(Gyo_G_Hohou::ColMethod, row);
        Q_EMIT g->Change(Gyo_G_Hohou::ColMethod, row);
        QApplication::processEvents();
    }
    // Moving the active cell to another row is what chooses a unit. The events are processed
    // before returning, so the new unit, or a question about unsaved edits, has been dealt with
    // when the test goes on.
    static void pickUnit(Gyo_G_Hohou* f, int row)
    {
        f->SS_Kasyo->SetActiveCell(4, row);
        QApplication::processEvents();
    }
    // Returns 0 when the unit has no setting, because Max over no rows is Null and Nz turns that
    // into 0. Both kinds of form keep their settings in this one table.
    long settingId(int d, int r, int s)
    {
        return vb::CLng(db.input().Scalar(
            QStringLiteral("SELECT Nz(Max(調査設定ID), 0) FROM T_魚類調査設定 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ?"),
            {Value(kProject), Value(d), Value(r), Value(s)}));
    }
    // Reads the whole result into memory, one vector per record in the order of the selected
    // columns, so a test addresses a value as [record][column].
    std::vector<std::vector<Value>> rows(const QString& sql, const SqlParams& params = {})
    {
        std::vector<std::vector<Value>> out;
        auto rs = db.input().OpenRecordset(sql, kRsReadOnly, params);
        for (; !rs->Eof(); rs->MoveNext()) {
            std::vector<Value> row;
            for (int i = 0; i < rs->FieldCount(); ++i) row.push_back(rs->Fields(i).Value());
            out.push_back(row);
        }
        return out;
    }
    // Two stored method rows of unit (1, 1, 1): 投網 with values and 目視観察.
    void enterTwoMethods(Gyo_G_Hohou* f)
    {
        choose(f->vaSpread1, 1, 0);  // 投網
        // Names and values stand in pairs, the name in an even column and its value in the odd
        // column to its right. Columns 5 and 7 are saved as 規格_数1 and 規格_数2, and 17 as 努力量_数1.
        TypeCell(f->vaSpread1, Gyo_G_Hohou::ColGear, 1, QStringLiteral("径4m"));
        TypeCell(f->vaSpread1, 5, 1, QStringLiteral("12"));
        TypeCell(f->vaSpread1, 7, 1, QStringLiteral("4.5"));
        TypeCell(f->vaSpread1, 17, 1, QStringLiteral("10"));
        choose(f->vaSpread1, 2, 4);  // 目視観察
        // 目視観察 has code 4, which locks the gear text, so this row gets just an effort and a
        // remark.
        TypeCell(f->vaSpread1, 17, 2, QStringLiteral("30"));
        TypeCell(f->vaSpread1, Gyo_G_Hohou::ColRemark, 2, QStringLiteral("岸から"));
    }
    // A guarded pointer that starts out null, which is how open() knows whether it still has to
    // create the widget.
    QPointer<QWidget> opener;
};

TEST_F(FishMethodFormTest, WithoutUnitsOfItsKindBothGridsStayEmptyAndTheMethodGridIsOff)
{
    district(1, 1);  // a lake district for the river-type form
    lakeRound(1, 1, 1);
    district(2, 0);  // a river-type district for the lake form
    riverRound(2, 1, 1, {1});
    // The name is used in failure messages to tell which form went wrong.
    struct Case {
        FishMethodKind kind;
        const char* name;
    };
    // Each form sees only the other kind's units: none of its own.
    exec(QStringLiteral("DELETE FROM T_魚類調査箇所"));
    // With both spot tables empty the districts and rounds remain, but neither form has a unit to
    // list.
    exec(QStringLiteral("DELETE FROM T_魚類調査箇所_ダム湖"));
    for (const Case& c : {Case{FishMethodKind::River, "river"}, Case{FishMethodKind::Lake, "lake"}}) {
        ScriptedMessages boxes;
        // Both kinds are opened with the same system flag, so the river-type form shows ダム名 as its
        // label here as well.
        Gyo_G_Hohou* f = open(c.kind, 1);
        EXPECT_EQ(f->SS_Kasyo->MaxRows(), 0) << c.name;
        EXPECT_FALSE(f->vaSpread1->isEnabled()) << c.name;
        // The method grid keeps its one empty row even while it is switched off.
        EXPECT_EQ(f->vaSpread1->MaxRows(), 1) << c.name;
        EXPECT_FALSE(f->Command1[0]->isEnabled()) << c.name;
        EXPECT_FALSE(f->Command1[2]->isEnabled()) << c.name;
        EXPECT_EQ(f->LblRiver->text(), QStringLiteral("ダム名")) << c.name;
        // A setting belongs to a unit, so without units opening the form must not create one.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定")), 0) << c.name;
        EXPECT_EQ(boxes.count(), 0) << c.name;
        f->close();
    }
}

TEST_F(FishMethodFormTest, UnitsAreListedByKindAndChoosingOneCreatesItsSetting)
{
    district(1, 0);
    district(2, 1);
    riverRound(1, 1, 1, {1, 2});
    // Season 4 in round 2 is listed as 秋季[2]: the season's name with the round number in brackets.
    riverRound(1, 2, 4, {1});
    lakeRound(2, 1, 1);
    ScriptedMessages boxes;
    Gyo_G_Hohou* f = open(FishMethodKind::River);
    // The rows are round 1 with spots 1 and 2, then round 2 with spot 1. The lake district does
    // not appear.
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 3);
    EXPECT_EQ(f->Frame1->title(), QStringLiteral("調査対象環境区分選択"));
    EXPECT_EQ(f->SS_Kasyo->GetText(4, 1), QStringLiteral("川1"));
    EXPECT_EQ(f->SS_Kasyo->GetText(5, 1), QStringLiteral("春季[1]"));
    EXPECT_EQ(f->SS_Kasyo->GetText(5, 3), QStringLiteral("秋季[2]"));
    EXPECT_EQ(f->SS_Kasyo->GetText(6, 2), QStringLiteral("2"));
    EXPECT_EQ(f->SS_Kasyo->GetText(2, 3), QStringLiteral("2"));
    EXPECT_TRUE(f->vaSpread1->isEnabled());
    // Row 1 is chosen at start: its setting exists although no method was saved.
    EXPECT_GT(settingId(1, 1, 1), 0);
    EXPECT_EQ(SurveyContext.調査設定ID, settingId(1, 1, 1));
    pickUnit(f, 2);
    EXPECT_GT(settingId(1, 1, 2), 0);
    EXPECT_EQ(SurveyContext.箇所番号, 2);
    // Rows 1 and 2 have been chosen, so two settings exist; row 3 was never chosen and has none.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定")), 2);
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("川1"));
    EXPECT_EQ(boxes.count(), 0);
    f->close();

    // The lake form lists the one lake round, and its setting is made on opening in the same way,
    // under spot 1.
    Gyo_G_Hohou* lake = open(FishMethodKind::Lake, 1);
    ASSERT_EQ(lake->SS_Kasyo->MaxRows(), 1);
    EXPECT_EQ(lake->Frame1->title(), QStringLiteral("調査地区・調査回選択"));
    EXPECT_EQ(lake->SS_Kasyo->GetText(4, 1), QStringLiteral("湖2"));
    EXPECT_GT(settingId(2, 1, 1), 0);
    EXPECT_EQ(lake->Label2[2]->text(), QStringLiteral("宮ヶ瀬ダム"));
}

TEST_F(FishMethodFormTest, ChoosingAMethodFillsItsNamesAndKindsAndLocksTheGearTextOfCodes1_4_14)
{
    district(1, 0);
    riverRound(1, 1, 1, {1});
    ScriptedMessages boxes;
    Gyo_G_Hohou* f = open(FishMethodKind::River);
    SpreadGrid* g = f->vaSpread1;
    // Seventeen methods, of which the last position carries code 99. This is why a position must
    // go through MethodCodes before it is used as a code.
    ASSERT_EQ(f->MethodCodes().size(), 17u);
    EXPECT_EQ(f->MethodCodes()[16], 99);

    // The drop-down position, the code the row must then report, and whether that method locks the
    // gear text.
    struct Case {
        int position;
        int32_t code;
        bool gearLocked;
    };
    const Case cases[] = {{0, 0, false}, {1, 1, true}, {4, 4, true}, {6, 6, false}, {14, 14, true}, {15, 15, false}, {16, 99, false}};
    for (const Case& c : cases) {
        // Each case starts from position 0, where the gear text is open, and types a text. That
        // way an empty cell afterwards can come only from the method chosen next.
        choose(g, 1, 0);
        retypeCell(g, Gyo_G_Hohou::ColGear, 1, QStringLiteral("記入"));
        ASSERT_EQ(g->GetText(Gyo_G_Hohou::ColGear, 1), QStringLiteral("記入"));
        choose(g, 1, c.position);
        EXPECT_EQ(f->RowMethodCode(1), c.code) << c.code;
        EXPECT_EQ(g->LockAt(Gyo_G_Hohou::ColGear, 1), c.gearLocked) << c.code;
        EXPECT_EQ(g->BackColorAt(Gyo_G_Hohou::ColGear, 1), c.gearLocked ? kLightCyan : kWhite) << c.code;
        // Locking also empties the cell, while a method without the lock keeps the text: 記入
        // survives the change to position 6 but not the change to position 4.
        EXPECT_EQ(g->GetText(Gyo_G_Hohou::ColGear, 1).isEmpty(), c.gearLocked) << c.code;
    }

    // 刺網: three named specifications, two effort names; the other cells locked and cyan.
    choose(g, 1, 6);
    EXPECT_EQ(g->GetText(4, 1), QStringLiteral("目合い(mm)"));
    EXPECT_EQ(g->GetText(8, 1), QStringLiteral("網長(m)"));
    EXPECT_EQ(g->GetText(16, 1), QStringLiteral("設置時間(時間)"));
    // The value cells of the three specifications and the two efforts of this method. They are
    // open, white and numeric.
    for (int col : {5, 7, 9, 17, 19}) {
        EXPECT_FALSE(g->LockAt(col, 1)) << col;
        EXPECT_EQ(g->BackColorAt(col, 1), kWhite) << col;
        EXPECT_EQ(g->CellTypeAt(col, 1), CellTypeFloat) << col;
    }
    // The three name and value pairs that this method leaves without a name.
    for (int col : {10, 11, 12, 13, 14, 15}) {
        EXPECT_TRUE(g->LockAt(col, 1)) << col;
        EXPECT_EQ(g->BackColorAt(col, 1), kLightCyan) << col;
    }
    // The names are labels: locked, named or not.
    for (int col : {4, 6, 8, 10, 12, 14, 16, 18}) {
        EXPECT_EQ(g->BackColorAt(col, 1), kLightCyan) << col;
        EXPECT_TRUE(g->LockAt(col, 1)) << col;
        EXPECT_FALSE(g->IsEditable(col, 1)) << col;
    }

    // Another method empties every value of the row; はえ縄 takes texts in 1 and 2.
    TypeCell(g, 5, 1, QStringLiteral("15"));
    TypeCell(g, 19, 1, QStringLiteral("3"));
    EXPECT_EQ(g->GetText(5, 1), QStringLiteral("15"));
    choose(g, 1, 7);
    // The values belong to the old method's names, so 15 typed as a mesh size must not remain
    // under 釣針.
    for (int col : {5, 7, 9, 11, 17, 19}) EXPECT_TRUE(g->GetText(col, 1).isEmpty()) << col;
    EXPECT_EQ(g->GetText(4, 1), QStringLiteral("釣針"));
    EXPECT_EQ(g->CellTypeAt(5, 1), CellTypeEdit);
    // The type of a value cell follows the method: the first value is now a text of at most 10
    // characters, while the third is still a number.
    EXPECT_EQ(g->MaxEditLenAt(5, 1), 10);
    EXPECT_EQ(g->CellTypeAt(9, 1), CellTypeFloat);
    EXPECT_EQ(g->MaxRows(), 2);  // the trailing empty row
    // A row without a method has its name cells locked as well.
    EXPECT_EQ(g->BackColorAt(16, 2), kLightCyan);
    EXPECT_TRUE(g->LockAt(16, 2));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

// A surveyor clicks into a specification name and types what was meant for
// its value (the issue's 「目合い(mm)12x」): the names stay the master's, the
// form counts no change, and the save stores the names as labels and the
// values where they were typed; the lake form the same.
TEST_F(FishMethodFormTest, AClickAndTypingInANameCellLeaveTheNameAndItsStoredTextAsTheyWere)
{
    district(1, 0);
    riverRound(1, 1, 1, {1});
    district(3, 1);
    lakeRound(3, 1, 1);
    // Both forms go through the same steps; the table read back further down is the one difference
    // in what is checked.
    for (const FishMethodKind kind : {FishMethodKind::River, FishMethodKind::Lake}) {
        const bool lake = kind == FishMethodKind::Lake;
        SCOPED_TRACE(lake ? "lake form" : "river form");
        ScriptedMessages boxes;
        Gyo_G_Hohou* f = open(kind, lake ? 1 : 0);
        SpreadGrid* g = f->vaSpread1;
        choose(g, 1, 6);  // 刺網: 目合い(mm), 網長(m), 網丈(m); 設置時間(時間), 設置回数(回)
        TypeCell(g, 5, 1, QStringLiteral("12"));
        TypeCell(g, 17, 1, QStringLiteral("3"));
        // Saving first switches the save button off, so from here on the button shows whether the
        // form has counted a change.
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        ASSERT_FALSE(f->Command1[0]->isEnabled());
        // The names as shown after the save, keyed by column, are the reference for the grid and
        // for the stored texts.
        std::map<int, QString> names;
        for (int col : {4, 6, 8, 10, 12, 14, 16, 18}) names[col] = g->GetText(col, 1);
        ASSERT_EQ(names[4], QStringLiteral("目合い(mm)"));

        // A click into each name, keys typed, a double click and F2 and more keys, Delete.
        for (const auto& [col, name] : names) {
            // The grid counts columns and rows from 1 and its model from 0, so row 1 and column
            // col are index (0, col - 1). The centre of that cell is where the mouse clicks.
            const QPoint at = g->visualRect(g->model()->index(0, col - 1)).center();
            g->activateWindow();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            TypeText(g->viewport(), QStringLiteral("12x"));
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            // The double click may have moved the focus into an editor, so the keys go to
            // whichever widget has the focus and to the grid if there is none.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : g, Qt::Key_F2);
            TypeText(g->viewport(), QStringLiteral("12x"));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : g, Qt::Key_Delete);
            // Any open editor is ended before the text is read, so that a pending entry would
            // already have reached the cell.
            g->SetEditMode(false);
            QApplication::processEvents();
            EXPECT_EQ(g->GetText(col, 1), name) << "column " << col;
        }
        EXPECT_FALSE(f->Command1[0]->isEnabled()) << "typing into a name counts as a change";
        EXPECT_EQ(g->GetText(5, 1), QStringLiteral("12"));

        // Saved after a real change elsewhere: the names as the master gives them.
        TypeCell(g, Gyo_G_Hohou::ColRemark, 1, QStringLiteral("岸寄り"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        const auto stored = rows(QStringLiteral("SELECT 規格1, 規格2, 規格3, 規格4, 努力量1, 努力量2, 規格_数1, 努力量_数1 FROM ") +
                                 (lake ? QStringLiteral("T_魚類調査方法_ダム湖") : QStringLiteral("T_魚類調査方法")));
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(str(stored[0][0]), QStringLiteral("目合い(mm)"));
        EXPECT_EQ(str(stored[0][1]), names[6]);
        EXPECT_EQ(str(stored[0][2]), names[8]);
        // This method has no fourth specification, and a missing name is stored as Null rather
        // than as an empty text.
        EXPECT_TRUE(stored[0][3].isNull());
        EXPECT_EQ(str(stored[0][4]), names[16]);
        EXPECT_EQ(str(stored[0][5]), names[18]);
        EXPECT_EQ(str(stored[0][6]), QStringLiteral("12"));
        // The effort is compared as a number, the specification value above it as text.
        EXPECT_DOUBLE_EQ(vb::CDbl(stored[0][7]), 3);
        f->close();
        QApplication::processEvents();
    }
}

TEST_F(FishMethodFormTest, SavingWritesEveryColumnAndTheUnitTurnsBlue)
{
    district(1, 0);
    // The second spot is left without methods, so it can be checked that its row stays white when
    // the first one is stored.
    riverRound(1, 1, 1, {1, 2});
    ScriptedMessages boxes;
    Gyo_G_Hohou* f = open(FishMethodKind::River);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kWhite);
    enterTwoMethods(f);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_FALSE(f->Command1[0]->isEnabled());

    const auto stored = rows(QStringLiteral("SELECT 調査設定ID, 魚類調査方法コード, 捕獲方法, 整列番号, 規格1, 規格2, 規格3, 規格_数1, 規格_数2, 規格_数3, "
                                            "努力量1, 努力量2, 努力量_数1, 努力量_数2, 備考, 方法ID FROM T_魚類調査方法 ORDER BY 方法ID"));
    // Ordered by 方法ID, which here is also the order of the grid rows.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(vb::CLng(stored[0][0]), settingId(1, 1, 1));
    EXPECT_EQ(vb::CLng(stored[0][1]), 0);
    EXPECT_EQ(str(stored[0][2]), QStringLiteral("径4m"));
    EXPECT_EQ(vb::CLng(stored[0][3]), 1);
    // The names were not typed; choosing the method put them into the row and the save stores them
    // along with the values.
    EXPECT_EQ(str(stored[0][4]), QStringLiteral("目合い(mm)"));
    EXPECT_EQ(str(stored[0][5]), QStringLiteral("網裾(m)"));
    EXPECT_TRUE(stored[0][6].isNull());
    EXPECT_EQ(str(stored[0][7]), QStringLiteral("12"));
    EXPECT_EQ(str(stored[0][8]), QStringLiteral("4.5"));
    EXPECT_TRUE(stored[0][9].isNull());
    EXPECT_EQ(str(stored[0][10]), QStringLiteral("投網回数(回)"));
    EXPECT_TRUE(stored[0][11].isNull());
    EXPECT_DOUBLE_EQ(vb::CDbl(stored[0][12]), 10);
    EXPECT_TRUE(stored[0][13].isNull());
    EXPECT_TRUE(stored[0][14].isNull());
    EXPECT_EQ(vb::CLng(stored[1][1]), 4);
    // Null and not an empty text, as for the other columns left empty.
    EXPECT_TRUE(stored[1][2].isNull());  // 目視観察 takes no gear text
    EXPECT_EQ(vb::CLng(stored[1][3]), 2);
    EXPECT_EQ(str(stored[1][14]), QStringLiteral("岸から"));
    // The new 方法ID is written back into the grid row, so a later save or delete can find the
    // stored row again.
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Hohou::ColMethodId, 2), str(stored[1][15]));
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(2), kWhite);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_データ更新日 WHERE 業務コード = ? AND テーブル番号 = 3005"), {Value(kProject)}), 1);

    // Leaving and coming back shows the rows as stored; an effort of 0 comes back as 0.
    pickUnit(f, 2);
    // The second unit has no methods and shows a single empty row. Going there and back makes the
    // form read the first unit from the table again.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    pickUnit(f, 1);
    ASSERT_EQ(f->vaSpread1->MaxRows(), 3);
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Hohou::ColMethod, 1), QStringLiteral("投網"));
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Hohou::ColMethod, 2), QStringLiteral("目視観察"));
    // The lock is not stored but follows from the method code, so it has to be set again when a
    // row is loaded.
    EXPECT_TRUE(f->vaSpread1->LockAt(Gyo_G_Hohou::ColGear, 2));
    EXPECT_EQ(f->vaSpread1->GetText(17, 2), QStringLiteral("30"));
    EXPECT_EQ(f->vaSpread1->GetText(19, 1), QString());  // no second effort name: emptied
    EXPECT_EQ(boxes.count(), 0);
    screenshot(f, QStringLiteral("Gyo_G_Hohou.png"));
}

TEST_F(FishMethodFormTest, ChecksRefuseMissingMethodsBadMeshValuesAndDuplicateRows)
{
    district(1, 0);
    riverRound(1, 1, 1, {1});
    {
        // A row without a method.
        ScriptedMessages boxes;
        Gyo_G_Hohou* f = open(FishMethodKind::River);
        // A remark alone is enough for the row to count as filled in, so the missing method is
        // reported instead of the row being passed over.
        TypeCell(f->vaSpread1, Gyo_G_Hohou::ColRemark, 1, QStringLiteral("方法未記入"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
        EXPECT_EQ(f->vaSpread1->ActiveCol(), Gyo_G_Hohou::ColMethod);
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        // Switching the save button off by hand drops the pending state, so closing raises no
        // question about the refused edits.
        f->Command1[0]->setEnabled(false);
        f->close();
    }
    {
        // Two rows that differ only in 備考 are duplicates; the later one's gear cell is made active.
        ScriptedMessages boxes;
        Gyo_G_Hohou* f = open(FishMethodKind::River);
        // Both rows have method 6, 三枚網 and the value 30, and differ in 備考1 and 備考2. Unlike in the
        // planned gear list, a different remark does not make a row distinct here.
        for (int r = 1; r <= 2; ++r) {
            choose(f->vaSpread1, r, 6);
            TypeCell(f->vaSpread1, Gyo_G_Hohou::ColGear, r, QStringLiteral("三枚網"));
            TypeCell(f->vaSpread1, 5, r, QStringLiteral("30"));
            TypeCell(f->vaSpread1, Gyo_G_Hohou::ColRemark, r, QStringLiteral("備考%1").arg(r));
        }
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("内容が重複している行があります。"));
        EXPECT_EQ(f->vaSpread1->ActiveRow(), 2);
        EXPECT_EQ(f->vaSpread1->ActiveCol(), Gyo_G_Hohou::ColGear);
        // The check comes before any writing, so the first of the two rows is not stored either.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), 0);
        // A different value makes them two methods.
        TypeCell(f->vaSpread1, 5, 2, QStringLiteral("45"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        // Still the one box from before: 30 and 45 are different methods and the second save asks
        // nothing.
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), 2);
        f->close();
    }
    exec(QStringLiteral("DELETE FROM T_魚類調査方法"));
    // Two refusals are kept apart: typedRefused is the cell turning down the entry as it is left,
    // refused is the check when saving.
    struct Case {
        int position;  // the method chosen
        QString value;  // typed into the first value
        QString label, stored;  // the first name as shown, the value stored
        bool refused;
        bool typedRefused = false;  // the cell refused the entry as it was left
    };
    // The names are the master's labels; 目合い(mm) asks for a number, a
    // first value of another name takes any text (その他: 規格1, a text).
    const Case cases[] = {{6, QString(), QStringLiteral("目合い(mm)"), QString(), true},
                          {6, QStringLiteral("12.5"), QStringLiteral("目合い(mm)"), QStringLiteral("12.5"), false},
                          // a number cell takes no letter: the whole entry is refused, never kept as 12
                          {6, QStringLiteral("12a"), QStringLiteral("目合い(mm)"), QString(), true, true},
                          {16, QStringLiteral("12a"), QStringLiteral("規格1"), QStringLiteral("12a"), false}};
    // For 12a under 目合い(mm) the cell reports the entry and stays empty, and the save then reports
    // the missing number. Under 規格1 the same text is accepted and stored as it is.
    for (const Case& c : cases) {
        ScriptedMessages boxes;
        Gyo_G_Hohou* f = open(FishMethodKind::River);
        choose(f->vaSpread1, 1, c.position);
        ASSERT_EQ(f->vaSpread1->GetText(4, 1), c.label);
        // With an empty value nothing is typed, which tests that an empty cell does not pass as a
        // number.
        if (!c.value.isEmpty()) TypeCell(f->vaSpread1, 5, 1, c.value);
        const QString what = c.label + QStringLiteral("/") + c.value;
        if (c.typedRefused) {
            ASSERT_EQ(boxes.count(), 1) << what.toStdString();
            EXPECT_EQ(boxes.last().text, QStringLiteral("データが正しくありません。"));
            EXPECT_EQ(f->vaSpread1->GetText(5, 1), QString());
            // Cleared so that the count below belongs to the save alone.
            boxes.clear();
        }
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        if (c.refused) {
            ASSERT_EQ(boxes.count(), 1) << what.toStdString();
            EXPECT_EQ(boxes.last().text, QStringLiteral("規格1の値には数値を入力して下さい。"));
            EXPECT_EQ(f->vaSpread1->ActiveCol(), 5);
            EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), 0);
            f->Command1[0]->setEnabled(false);
        } else {
            EXPECT_EQ(boxes.count(), 0) << what.toStdString();
            // The row is looked up by its stored name, which checks the name and the value
            // together.
            EXPECT_EQ(str(db.input().Scalar(QStringLiteral("SELECT 規格_数1 FROM T_魚類調査方法 WHERE 規格1 = ?"), {Value(c.label)})), c.stored);
        }
        // Opening the form again loads stored rows, so each case has to start with an empty method
        // table.
        exec(QStringLiteral("DELETE FROM T_魚類調査方法"));
        f->close();
    }
    // A row stored with the name 目合い(mm) over a text value (その他 once
    // renamed so) is held to the number rule when it is saved again.
    const long setting = settingId(1, 1, 1);
    // The setting is left from the forms opened above, because the cases deleted methods and not
    // settings. The row inserted next needs its number to be found by the form.
    ASSERT_GT(setting, 0);
    exec(QStringLiteral("INSERT INTO T_魚類調査方法 (調査設定ID, 魚類調査方法コード, 整列番号, 規格1, 規格_数1) VALUES (?, 99, 1, '目合い(mm)', '12a')"),
         {Value(static_cast<int>(setting))});
    ScriptedMessages boxes;
    Gyo_G_Hohou* f = open(FishMethodKind::River);
    // A stored row shows its own stored name: code 99 would be labelled 規格1 when newly chosen, yet
    // 目合い(mm) appears. The number rule goes by this name and not by the code.
    ASSERT_EQ(f->vaSpread1->GetText(4, 1), QStringLiteral("目合い(mm)"));
    ASSERT_EQ(f->vaSpread1->GetText(5, 1), QStringLiteral("12a"));
    TypeCell(f->vaSpread1, Gyo_G_Hohou::ColRemark, 1, QStringLiteral("再保存"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("規格1の値には数値を入力して下さい。"));
    // The remark in the table is still Null, so the refused save has not written part of the row.
    EXPECT_TRUE(db.input().Scalar(QStringLiteral("SELECT 備考 FROM T_魚類調査方法")).isNull());
    f->Command1[0]->setEnabled(false);
    f->close();
}

TEST_F(FishMethodFormTest, DeletingTheSecondOfThreeTakesItsResultsAndTheRestKeepTheirIds)
{
    district(1, 0);
    riverRound(1, 1, 1, {1});
    // 方法ID 1 is used up before the form stores its rows, so a row can later be put in front of them.
    exec(QStringLiteral("INSERT INTO T_魚類調査方法 (調査設定ID) VALUES (9999)"));
    exec(QStringLiteral("DELETE FROM T_魚類調査方法"));
    ScriptedMessages boxes;
    Gyo_G_Hohou* f = open(FishMethodKind::River);
    choose(f->vaSpread1, 1, 0);
    TypeCell(f->vaSpread1, 5, 1, QStringLiteral("12"));
    TypeCell(f->vaSpread1, 7, 1, QStringLiteral("4"));
    // The method at position 2 is saved without any value, so the number rule does not hold for
    // every method.
    choose(f->vaSpread1, 2, 2);
    choose(f->vaSpread1, 3, 6);
    TypeCell(f->vaSpread1, 5, 3, QStringLiteral("30"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    const auto ids = rows(QStringLiteral("SELECT 方法ID FROM T_魚類調査方法 ORDER BY 方法ID"));
    ASSERT_EQ(ids.size(), 3u);
    const long id = settingId(1, 1, 1);
    // Two results for each of the three methods, so that after the delete the counts must be 0 for
    // the second and 2 for the others.
    for (const auto& m : ids)
        for (int k = 0; k < 2; ++k)
            exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名) VALUES (?, ?, ?)"),
                 {Value(static_cast<int>(id)), m[0], Value(QStringLiteral("オイカワ%1").arg(k))});

    f->vaSpread1->SetActiveCell(Gyo_G_Hohou::ColGear, 2);
    ASSERT_TRUE(f->Command1[2]->isEnabled());
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("行削除"));
    const auto left = rows(QStringLiteral("SELECT 方法ID FROM T_魚類調査方法 ORDER BY 方法ID"));
    ASSERT_EQ(left.size(), 2u);
    // The first and third rows keep the numbers they were given. Renumbering them would cut them
    // off from their results, which refer to 方法ID.
    EXPECT_EQ(vb::CLng(left[0][0]), vb::CLng(ids[0][0]));
    EXPECT_EQ(vb::CLng(left[1][0]), vb::CLng(ids[2][0]));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 方法ID = ?"), {ids[1][0]}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 方法ID = ?"), {ids[0][0]}), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 WHERE 方法ID = ?"), {ids[2][0]}), 2);
    EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Hohou::ColMethod, 2), QStringLiteral("刺網"));

    // A row stored meanwhile with a lower 方法ID is not the grid's: the save
    // writes each grid row to its own 方法ID and leaves that row alone.
    ASSERT_GT(vb::CLng(ids[0][0]), 1);
    exec(QStringLiteral("INSERT INTO T_魚類調査方法 (方法ID, 調査設定ID, 魚類調査方法コード, 捕獲方法) VALUES (1, ?, 11, '別画面')"),
         {Value(static_cast<int>(id))});
    TypeCell(f->vaSpread1, Gyo_G_Hohou::ColRemark, 2, QStringLiteral("刺網の備考"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1);
    const auto saved = rows(QStringLiteral("SELECT 方法ID, 整列番号, 魚類調査方法コード, 備考, 捕獲方法 FROM T_魚類調査方法 WHERE 方法ID IN (?, ?) ORDER BY 方法ID"),
                            {ids[0][0], ids[2][0]});
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(vb::CLng(saved[0][1]), 1);
    EXPECT_EQ(vb::CLng(saved[0][2]), 0);
    // 整列番号 follows the grid position, so 刺網 goes from 3 to 2 with this save while its 方法ID stays
    // the same.
    EXPECT_EQ(vb::CLng(saved[1][1]), 2);
    EXPECT_EQ(vb::CLng(saved[1][2]), 6);
    EXPECT_EQ(str(saved[1][3]), QStringLiteral("刺網の備考"));
    EXPECT_EQ(str(db.input().Scalar(QStringLiteral("SELECT 捕獲方法 FROM T_魚類調査方法 WHERE 魚類調査方法コード = 11"))), QStringLiteral("別画面"));
    // The two rows of the grid and the one put in from outside. A save that matched rows by their
    // order in the table would have written over that one.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), 3);
}

TEST_F(FishMethodFormTest, DeletingTheLastMethodOfAUnitRemovesItsSettingAndUnsavedRowsTouchNoTable)
{
    district(1, 0);
    riverRound(1, 1, 1, {1});
    ScriptedMessages boxes;
    Gyo_G_Hohou* f = open(FishMethodKind::River);
    // 目視観察 can be saved without values, which makes it the shortest way to a stored row.
    choose(f->vaSpread1, 1, 4);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), 1);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);

    // A new row never saved is only taken off the grid.
    choose(f->vaSpread1, 2, 1);
    f->vaSpread1->SetActiveCell(Gyo_G_Hohou::ColGear, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // The stored row and the trailing empty one.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), 1);

    // Cancel keeps the row.
    f->vaSpread1->SetActiveCell(Gyo_G_Hohou::ColGear, 1);
    boxes.answer(vbCancel);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), 1);

    // Row 1 is still the active one after the cancelled delete, so the same click now goes
    // through.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), 0);
    // With its last method gone the unit loses its setting too, and its row in the list turns
    // white again.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定")), 0);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kWhite);
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // One confirmation for the unsaved row, one cancelled and one accepted.
    EXPECT_EQ(boxes.count(), 3);

    // A new method afterwards gets a new setting.
    choose(f->vaSpread1, 1, 0);
    TypeCell(f->vaSpread1, 5, 1, QStringLiteral("10"));
    TypeCell(f->vaSpread1, 7, 1, QStringLiteral("3"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 3);
    EXPECT_GT(settingId(1, 1, 1), 0);
    // The method must refer to the new setting and not to the number of the deleted one.
    EXPECT_EQ(vb::CLng(db.input().Scalar(QStringLiteral("SELECT 調査設定ID FROM T_魚類調査方法"))), settingId(1, 1, 1));
}

TEST_F(FishMethodFormTest, LakeFormListsReservoirMethodsAndPosition15IsCode99)
{
    district(1, 0);
    riverRound(1, 1, 1, {1});
    district(3, 1);
    lakeRound(3, 1, 1);
    lakeRound(3, 2, 4);
    ScriptedMessages boxes;
    Gyo_G_Hohou* f = open(FishMethodKind::Lake, 1);
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 2);
    // The list goes from 14 straight to 99, so position 15 is not code 15 here as it is in the
    // river form.
    const std::vector<int32_t> codes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 99};
    EXPECT_EQ(f->MethodCodes(), codes);  // no river-only method
    EXPECT_FALSE(f->vaSpread1->ComboListAt(Gyo_G_Hohou::ColMethod, 1).contains(QStringLiteral("電気ショッカー")));

    // Two methods on the first lake round: position 15 and 刺網.
    choose(f->vaSpread1, 1, 15);
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Hohou::ColMethod, 1), QStringLiteral("その他"));
    EXPECT_EQ(f->vaSpread1->GetText(4, 1), QStringLiteral("規格1"));
    EXPECT_EQ(f->vaSpread1->GetText(16, 1), QStringLiteral("努力量1"));
    // Texts are stored as typed, blanks included.
    TypeCell(f->vaSpread1, 5, 1, QStringLiteral("　延縄 "));
    TypeCell(f->vaSpread1, Gyo_G_Hohou::ColGear, 1, QStringLiteral("　浮き延縄 "));
    TypeCell(f->vaSpread1, Gyo_G_Hohou::ColRemark, 1, QStringLiteral("　沖側 "));
    choose(f->vaSpread1, 2, 6);
    TypeCell(f->vaSpread1, 5, 2, QStringLiteral("25"));
    // The lake form paints an empty effort-1 name cyan; the other empty names stay light cyan.
    ASSERT_EQ(f->vaSpread1->MaxRows(), 3);
    EXPECT_EQ(f->vaSpread1->BackColorAt(16, 3), kCyan);
    EXPECT_TRUE(f->vaSpread1->LockAt(16, 3));
    EXPECT_EQ(f->vaSpread1->BackColorAt(18, 3), kLightCyan);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    const auto stored = rows(QStringLiteral("SELECT 魚類調査方法コード, 規格_数1, 調査設定ID, 捕獲方法, 備考 FROM T_魚類調査方法_ダム湖 ORDER BY 方法ID"));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(vb::CLng(stored[0][0]), 99);
    EXPECT_EQ(str(stored[0][1]), QStringLiteral("　延縄 "));
    EXPECT_EQ(str(stored[0][3]), QStringLiteral("　浮き延縄 "));
    EXPECT_EQ(str(stored[0][4]), QStringLiteral("　沖側 "));
    EXPECT_TRUE(stored[1][4].isNull());  // an empty remark stays Null
    EXPECT_EQ(vb::CLng(stored[1][0]), 6);
    EXPECT_EQ(vb::CLng(stored[0][2]), settingId(3, 1, 1));
    // The river table must stay empty, since both kinds share the code of one form class.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), 0);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(2), kWhite);

    // Shown again at position 15.
    pickUnit(f, 2);
    pickUnit(f, 1);
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Gyo_G_Hohou::ColMethod, 1), 15);
    EXPECT_EQ(f->vaSpread1->GetText(5, 1), QStringLiteral("　延縄 "));
    screenshot(f, QStringLiteral("Gyo_G_Hohou_Dam.png"));

    // Deleting a lake method takes the lake results, not the river ones.
    const long id = settingId(3, 1, 1);
    const Value m = db.input().Scalar(QStringLiteral("SELECT Min(方法ID) FROM T_魚類調査方法_ダム湖"));
    // The same setting and method numbers go into both result tables, so the choice of table alone
    // decides which result is deleted.
    exec(QStringLiteral("INSERT INTO T_魚類調査結果_ダム湖 (調査設定ID, 方法ID, 種名) VALUES (?, ?, 'ワカサギ')"), {Value(static_cast<int>(id)), m});
    exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名) VALUES (?, ?, 'オイカワ')"), {Value(static_cast<int>(id)), m});
    f->vaSpread1->SetActiveCell(Gyo_G_Hohou::ColGear, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果_ダム湖")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法_ダム湖")), 1);
    // The second method has moved up to row 1.
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Hohou::ColMethod, 1), QStringLiteral("刺網"));
}

TEST_F(FishMethodFormTest, AFailedSaveKeepsTheGridAndSaveAndWritesNothing)
{
    district(1, 0);
    riverRound(1, 1, 1, {1});
    ScriptedMessages boxes;
    Gyo_G_Hohou* f = open(FishMethodKind::River);
    enterTwoMethods(f);
    // The table is out of reach under its own name during the save, but its contents are kept for
    // the checks afterwards.
    exec(QStringLiteral("ALTER TABLE T_魚類調査方法 RENAME TO T_魚類調査方法_退避"));
    boxes.answer(vbNo);  // "処理を再実行しますか？"
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_魚類調査方法_退避 RENAME TO T_魚類調査方法"));
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Hohou::ColGear, 1), QStringLiteral("径4m"));
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Hohou::ColRemark, 2), QStringLiteral("岸から"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), 0);
    // The update stamp must not be written when the rows were not.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_データ更新日 WHERE テーブル番号 = 3005")), 0);

    // Once the table is back the same edits are saved.
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), 2);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
}

TEST_F(FishMethodFormTest, LeavingAChangedUnitAsksAndCancelStaysYesSavesNoDrops)
{
    district(1, 0);
    riverRound(1, 1, 1, {1, 2});
    // The answer to the question, whether the row passes the check, the unit that is current
    // afterwards and the number of methods stored.
    struct Case {
        int answer;
        bool complete;  // the row has its method
        int unitAfter;
        long stored;
    };
    // Yes on a row that fails its check stays too, with the edits.
    const Case cases[] = {{vbCancel, true, 1, 0}, {vbYes, true, 2, 1}, {vbNo, true, 2, 0}, {vbYes, false, 1, 0}};
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM T_魚類調査方法"));
        ScriptedMessages boxes;
        Gyo_G_Hohou* f = open(FishMethodKind::River);
        if (c.complete)
            choose(f->vaSpread1, 1, 4);
        else
            TypeCell(f->vaSpread1, Gyo_G_Hohou::ColRemark, 1, QStringLiteral("方法なし"));
        boxes.answer(c.answer);
        pickUnit(f, 2);
        // An incomplete row gives two boxes: the question whether to save and, after Yes, the
        // message of the check that stops the save.
        ASSERT_EQ(boxes.count(), c.complete ? 1 : 2) << c.answer;
        EXPECT_EQ(boxes.calls().first().title, QStringLiteral("保存確認"));
        EXPECT_EQ(SurveyContext.箇所番号, c.unitAfter) << c.answer;
        // The list has to agree with the current unit, so when leaving is refused its active row
        // goes back from 2 to 1.
        EXPECT_EQ(f->SS_Kasyo->ActiveRow(), c.unitAfter) << c.answer;
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), c.stored) << c.answer;
        // Save stays available just where the form stayed on unit 1 with its edits; after a save
        // or a discard nothing is pending.
        EXPECT_EQ(f->Command1[0]->isEnabled(), c.unitAfter == 1) << c.answer;
        if (!c.complete) { EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Hohou::ColRemark, 1), QStringLiteral("方法なし")); }
        f->Command1[0]->setEnabled(false);
        f->close();
    }
}

TEST_F(FishMethodFormTest, PastedRowsTakeTheirMethodsThroughTheEditMenu)
{
    district(1, 0);
    riverRound(1, 1, 1, {1});
    ScriptedMessages boxes;
    Gyo_G_Hohou* f = open(FishMethodKind::River);
    choose(f->vaSpread1, 1, 6);
    TypeCell(f->vaSpread1, Gyo_G_Hohou::ColGear, 1, QStringLiteral("三枚網"));
    QMenu* menu = f->vaSpread1->EditMenu();
    ASSERT_EQ(menu->objectName(), QStringLiteral("mnuChange"));
    // Copy methods and gear of row 1, paste them below the data.
    f->vaSpread1->SetCol(Gyo_G_Hohou::ColMethod);
    f->vaSpread1->SetRow(1);
    f->vaSpread1->SetCol2(Gyo_G_Hohou::ColGear);
    f->vaSpread1->SetRow2(1);
    // Selects the block from the method column to the gear column of row 1, as set by the two
    // corners above.
    f->vaSpread1->SetAction(ActionSelectBlock);
    ASSERT_TRUE(CopyGridSelection(f->vaSpread1));
    // The active cell is the upper left corner of the paste, here the empty row below the data.
    f->vaSpread1->SetActiveCell(Gyo_G_Hohou::ColMethod, 2);
    // The entry is found by its object name, so the test does not depend on its place in the menu
    // or on its caption.
    for (QAction* a : menu->actions())
        if (a->objectName() == QStringLiteral("mnuPaste")) a->trigger();
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Hohou::ColMethod, 2), QStringLiteral("刺網"));
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_G_Hohou::ColGear, 2), QStringLiteral("三枚網"));
    EXPECT_EQ(f->vaSpread1->GetText(4, 2), QStringLiteral("目合い(mm)"));  // names follow the pasted method
    // The pasted row counts as data, so a new empty row follows it.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
    // The pasted text 刺網 has to be resolved to its code as well, because the row is saved by code.
    EXPECT_EQ(f->RowMethodCode(2), 6);
}

TEST_F(FishMethodFormTest, BothNamesOpenTheFormOfTheirKindAndAChangedFormAsksBeforeClosing)
{
    district(1, 0);
    riverRound(1, 1, 1, {1});
    district(2, 1);
    lakeRound(2, 1, 1);
    AppConfig.Systemflag = 1;
    // This test opens the form by its registered name and not through open(), so it creates and
    // shows the opener itself.
    opener = new QWidget;
    opener->show();
    ScriptedMessages boxes;
    for (const QString& name : {QStringLiteral("Gyo_G_Hohou"), QStringLiteral("Gyo_G_Hohou_Dam")}) {
        auto* f = qobject_cast<Gyo_G_Hohou*>(OpenModelessWindow(name, opener, QStringLiteral("調査方法入力")));
        ASSERT_NE(f, nullptr) << name.toStdString();
        ASSERT_TRUE(fendle::test::WaitExposed(f));
        EXPECT_EQ(f->objectName(), name);
        // The window name alone decides the kind, and the kind decides the method table.
        EXPECT_EQ(f->IsLake(), name.endsWith(QStringLiteral("_Dam")));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("魚類調査方法"));
        EXPECT_EQ(f->MethodTable(), f->IsLake() ? QStringLiteral("T_魚類調査方法_ダム湖") : QStringLiteral("T_魚類調査方法"));
        // The opener is switched off while the form is open and has to come back on when it
        // closes.
        EXPECT_FALSE(opener->isEnabled());
        choose(f->vaSpread1, 1, 2);
        // No keeps the form open; Yes closes it without saving and gives the opener back.
        QPointer<Gyo_G_Hohou> guard(f);
        boxes.answer(vbNo);
        f->close();
        QApplication::processEvents();
        ASSERT_TRUE(guard);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(boxes.last().title, QStringLiteral("終了処理"));
        boxes.answer(vbYes);
        f->close();
        // The closed form is deleted by a deferred event. It is delivered here explicitly, so that
        // the guarded pointer can be checked right away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(guard);
        EXPECT_TRUE(opener->isEnabled());
    }
    // Closing with Yes drops the chosen method, so both tables are still empty.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法_ダム湖")), 0);
}

}  // namespace
