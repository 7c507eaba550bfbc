// The plankton round form as a person uses it: the round list of planned
// and stored rounds, a round typed in and saved (then read back from the
// database), the second-layer water quality kept through saves, the checks
// that stop a save, the staff row delete by the stored number, and the round
// delete that takes the round's collections, results and staff together.

#include "entry/benthic/PlanktonRoundForm.h"
#include "BenthicFixture.h"
#include "platform/db/Database.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/GridColors.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;
using fendle::test::TypeText;

namespace {

// Names the round table for the row counts and the stamp check. The SQL in the helpers spells the
// same name out again, so a change here alone does not redirect them.
const QString kRound = QStringLiteral("T_プランクトン調査回");

// Tests run in three stages. Rows are written straight to the input database, the form is shown
// and worked through real key, mouse and combo events, and the result is read back by SQL instead
// of from the form. Seed before show(): the form builds its round list from what the tables hold
// then, and the assertions count on that list.
class PlanktonRoundTest : public fendle::test::BenthicFixture {
protected:
    // The replacement for the add-round dialog is static on RoundForm and so outlives the form and
    // the test. Clearing it here keeps one test's lambda from answering in the next.
    void TearDown() override
    {
        RoundForm::SetAddRoundDialog({});
        BenthicFixture::TearDown();
    }
    // Name and link key are derived from the number, so districts can be told apart on screen:
    // district 2 becomes 湖心2 with key DPN0002. The project argument lets a test build the same
    // district in a second project.
    void district(int d, int32_t project = kProject)
    {
        exec(QStringLiteral("INSERT INTO T_プランクトン調査地区 (業務コード, 調査地区, 河川コード, 地区番号, GISリンクキー) VALUES (?, ?, 100, ?, ?)"),
             {Value(project), Value(d), Value(QStringLiteral("湖心%1").arg(d)), Value(QStringLiteral("DPN%1").arg(d, 4, 10, QLatin1Char('0')))});
    }
    // A planned round belongs to the project and has no district column. One call therefore adds a
    // line to the list for each seeded district.
    void period(int round, int season)
    {
        exec(QStringLiteral("INSERT INTO T_プランクトン時期設定 (業務コード, 調査回, 季節コード) VALUES (?, ?, ?)"), {Value(kProject), Value(round), Value(season)});
    }
    // Fills the four second-layer columns with fixed values (5.5, 7.1, 3.3, 8.8) that
    // SecondLayerValuesSurviveEverySave expects back unchanged. Dates and first-layer values stay
    // out, so a test that saves such a round has to supply a first date.
    void storedRound(int d, int r, int season, int32_t project = kProject)
    {
        exec(QStringLiteral("INSERT INTO T_プランクトン調査回 (業務コード, 調査地区, 調査回, 季節コード, 水温2, pH2, クロロフィルa2, DO2) "
                            "VALUES (?, ?, ?, ?, 5.5, 7.1, 3.3, 8.8)"),
             {Value(project), Value(d), Value(r), Value(season)});
    }
    // Adds to the project's staff list, which feeds the choices of the staff grid. It puts nobody
    // on a round; those rows live in T_調査担当者一覧.
    void staffMember(const QString& name, const QString& affiliation, int order)
    {
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 氏名, 所属, 整列番号) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(name), Value(affiliation), Value(order)});
    }
    // Staff rows carry the number of the table they belong to. It is looked up in the master, so
    // the tests do not depend on a fixed number.
    int32_t tableNo()
    {
        return vb::CLng(db.master().Scalar(QStringLiteral("SELECT テーブル番号 FROM テーブル名称マスタ WHERE テーブル名称 = 'T_プランクトン調査回'")));
    }
    // Replaces the whole content of a box the way a user would. Focus must come before the keys,
    // and Delete clears the selection first, so an empty text leaves the box empty. The closing
    // Tab moves the focus away, which lets the box finish its edit before the test goes on. Only
    // line edits and plain text edits get their content selected; in another kind of widget the
    // old text would largely remain.
    static void typeBox(QWidget* e, const QString& t)
    {
        e->activateWindow();
        e->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(e)) line->selectAll();
        if (auto* note = qobject_cast<QPlainTextEdit*>(e)) note->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        TypeText(e, t);
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Qt emits activated() for a user's choice but not for setCurrentIndex(), so the signal is
    // sent by hand. Without it, handlers connected to activated() would not run.
    static void pick(QComboBox* c, int index)
    {
        c->setCurrentIndex(index);
        Q_EMIT c->activated(index);
    }
    // Makes the cell active and also sets Col and Row, which address the cell whose combo is
    // changed. The change signal is then raised by hand, as in pick(). Columns and rows count from
    // 1, the combo index from 0.
    static void chooseCell(SpreadGrid* g, int col, int row, int index)
    {
        g->SetActiveCell(col, row);
        g->SetCol(col);
        g->SetRow(row);
        g->SetTypeComboBoxCurSel(index);
        Q_EMIT g->ComboSelChange(col, row);
        QApplication::processEvents();
    }
    // One "district,round" text per list row, top to bottom, so a comparison checks content and
    // order together.
    static QStringList pairs(const RoundForm* f)
    {
        QStringList out;
        for (int r = 1; r <= f->SS_Kai->MaxRows(); ++r) out << f->SS_Kai->GetText(1, r) + QStringLiteral(",") + f->SS_Kai->GetText(2, r);
        return out;
    }
    // Reads the stored state off the row colour: true where the row has the stored colour, in the
    // same row order as pairs().
    static QList<bool> stored(const RoundForm* f)
    {
        QList<bool> out;
        for (int r = 1; r <= f->SS_Kai->MaxRows(); ++r) out << (f->SS_Kai->RowBackColor(r) == kStored);
        return out;
    }
    // A column name cannot be bound as a parameter, so it is joined into the SQL; pass column
    // names written in the test, not data. The value comes back raw, which lets a test tell Null
    // from zero or an empty text.
    Value cell(const QString& column, int d, int r)
    {
        return db.input().Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM T_プランクトン調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                 {Value(kProject), Value(d), Value(r)});
    }
    // Works for tables that hold project, district and round themselves. The result table is
    // reached through 調査設定ID instead and has to be counted separately.
    long unitRows(const QString& table, int d, int r, int32_t project = kProject)
    {
        return count(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                     {Value(project), Value(d), Value(r)});
    }
    // Returns the stored numbers themselves and not a count, so a gap shows: after the middle one
    // of three rows is deleted the list is {1, 3}.
    QList<int> staffOrders(int d, int r)
    {
        QList<int> out;
        RecordsetPtr rs;
        EXPECT_TRUE(OpenRecordset(QStringLiteral("T_調査担当者一覧"), rs,
                                  QStringLiteral("SELECT 整列番号 FROM T_調査担当者一覧 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND テーブル番号 = ? "
                                                 "ORDER BY 整列番号"),
                                  false, kRsReadOnly, {Value(kProject), Value(d), Value(r), Value(tableNo())}));
        // EXPECT_TRUE above reports a failed open but does not stop the function, hence the test
        // of rs before it is used.
        for (; rs && !rs->Eof(); rs->MoveNext()) out << rs->Fields(0).LngOr(0);
        CloseRecordset(rs);
        return out;
    }
};

TEST_F(PlanktonRoundTest, RoundListOffersEveryPeriodToEveryDistrictPlusStoredRounds)
{
    district(1);
    district(2);
    period(1, 1);
    period(2, 3);
    // Round 4 is in no period, so it can reach the list only through its stored row.
    storedRound(1, 4, 4);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kai>(kStageField);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("動植物プランクトン回データ入力"));
    // Two periods for two districts give four lines, and the stored round 1,4 makes five. They are
    // ordered by district and then round, which puts 1,4 before 2,1.
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("1,1"), QStringLiteral("1,2"), QStringLiteral("1,4"), QStringLiteral("2,1"), QStringLiteral("2,2")}));
    EXPECT_EQ(stored(f), (QList<bool>{false, false, true, false, false}));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("宮ヶ瀬ダム"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("湖心1"));
    // A planned round without a stored row: nothing to delete, 気温 and 貯水位 empty (not measured).
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_EQ(f->ImNumber6->text(), QString());
    EXPECT_EQ(f->imNumber2->text(), QString());
    // Row 3 is round 1,4, the one stored round, so the delete button becomes available.
    f->SS_Kai->SetActiveCell(3, 3);
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    // A stored season that is none of the project's periods selects nothing.
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    // Row 2 is the planned round 1,2. Its period has season code 3, yet the season is not
    // preselected while nothing is stored.
    f->SS_Kai->SetActiveCell(3, 2);
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_EQ(boxes.count(), 0);
    screenshot(f, QStringLiteral("Ptn_G_Kai.png"));
}

TEST_F(PlanktonRoundTest, WithoutPeriodsEachDistrictListsOnlyItsStoredRounds)
{
    district(1);
    district(2);
    district(3);
    storedRound(2, 3, 1);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kai>(kStageField);
    // Districts 1 and 3 have neither a period nor a stored round and so get no line at all.
    EXPECT_EQ(pairs(f), QStringList{QStringLiteral("2,3")});
    EXPECT_TRUE(f->findChild<QGroupBox*>(QStringLiteral("Frame1"))->isEnabled());
}

TEST_F(PlanktonRoundTest, AddedRoundIsGoneAfterReopeningWithoutASave)
{
    district(1);
    district(2);
    period(1, 1);
    open(7, true);
    ScriptedMessages boxes;
    // Stands in for the number dialog: the choice goes back through the two references, and true
    // means it was accepted.
    RoundForm::SetAddRoundDialog([](QWidget*, const std::vector<AddDataDistrict>&, int32_t& d, int32_t& r) {
        d = 2;
        r = 7;
        return true;
    });
    auto* f = show<Ptn_G_Kai>(kStageField);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("1,1"), QStringLiteral("2,1"), QStringLiteral("2,7")}));
    // The new line becomes the active one and the shared SurveyContext follows it, although no row
    // has been written yet.
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 3);
    EXPECT_EQ(SurveyContext.調査地区, 2);
    EXPECT_EQ(SurveyContext.調査回, 7);
    f->close();
    auto* again = show<Ptn_G_Kai>(kStageField);
    // The second form builds its list from the tables again. Round 2,7 existed only in the first
    // form's list, so it is gone.
    EXPECT_EQ(pairs(again), (QStringList{QStringLiteral("1,1"), QStringLiteral("2,1")}));
    EXPECT_EQ(unitRows(kRound, 2, 7), 0);
}

TEST_F(PlanktonRoundTest, RoundTypedInIsStoredColumnByColumn)
{
    district(1);
    period(1, 1);
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("湖沼調査"), 1);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kai>(kStageField);
    // The season box offers the seasons of the project's periods, here just one, so index 0 is
    // season code 1.
    pick(f->Combo3, 0);
    typeBox(f->imD_Tyosa[0], QStringLiteral("2026/05/10"));
    typeBox(f->imD_Tyosa[1], QStringLiteral("2026/05/10"));  // equal dates allowed
    typeBox(f->imTime1[0], QStringLiteral("09:15"));
    pick(f->Combo1, 5);  // その他, the sixth entry
    EXPECT_TRUE(f->Text4->isEnabled());
    // Texts are kept as typed: a leading full-width blank, a trailing blank, trailing line breaks.
    typeBox(f->Text4, QStringLiteral("　霧雨 "));
    typeBox(f->ImNumber6, QStringLiteral("-1.0"));
    TypeCell(f->vaSpread1, 1, WaterQualityGrid::RowPH, QStringLiteral("7.4"));
    TypeCell(f->vaSpread1, 1, WaterQualityGrid::RowTemperature, QStringLiteral("18.2"));
    TypeCell(f->vaSpread1, 1, WaterQualityGrid::RowTransparency, QStringLiteral("2.5"));
    fendle::test::TypeNote(f->Text1, QStringLiteral("　アオコ発生\n\n"));
    // The role is chosen in column 1 and the name in column 2. Choosing the name fills the
    // affiliation in column 3 from the staff list.
    chooseCell(f->SS_Tanto, 1, 1, 0);
    chooseCell(f->SS_Tanto, 2, 1, 0);
    EXPECT_EQ(f->SS_Tanto->GetText(3, 1), QStringLiteral("湖沼調査"));
    EXPECT_EQ(f->SS_Tanto->MaxRows(), 2);  // the empty row below
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(vb::CLng(cell(QStringLiteral("季節コード"), 1, 1)), 1);
    EXPECT_EQ(vb::CStr(cell(QStringLiteral("調査年月日1"), 1, 1)), QStringLiteral("2026/05/10"));
    EXPECT_EQ(vb::CStr(cell(QStringLiteral("調査年月日2"), 1, 1)), QStringLiteral("2026/05/10"));
    // Compares the time part alone, because the stored value also carries a date part that does
    // not matter here.
    EXPECT_EQ(cell(QStringLiteral("調査時刻1"), 1, 1).rawDate().time(), QTime(9, 15));
    EXPECT_TRUE(cell(QStringLiteral("調査時刻2"), 1, 1).isNull());
    // The code does not follow from the position in the box: the sixth entry, index 5, is stored
    // as 99.
    EXPECT_EQ(vb::CLng(cell(QStringLiteral("天候コード"), 1, 1)), 99);
    EXPECT_EQ(vb::CStr(cell(QStringLiteral("天候その他"), 1, 1)), QStringLiteral("　霧雨 "));
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(QStringLiteral("気温"), 1, 1)), -1.0);
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(QStringLiteral("pH"), 1, 1)), 7.4);
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(QStringLiteral("水温"), 1, 1)), 18.2);
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(QStringLiteral("透明度"), 1, 1)), 2.5);
    // The empty 貯水位 box, the empty water-quality cells and the unseen second
    // layer of a new round: not measured, Null.
    for (const char* c : {"貯水位", "DO", "クロロフィルa", "水温2", "pH2", "クロロフィルa2", "DO2"})
        EXPECT_TRUE(cell(QString::fromUtf8(c), 1, 1).isNull()) << c;
    // The line breaks typed as \n are stored as \r\n, and both trailing ones are kept.
    EXPECT_EQ(vb::CStr(cell(QStringLiteral("特記事項"), 1, 1)), QStringLiteral("　アオコ発生\r\n\r\n"));
    // The empty second row that the grid adds below the entry is not stored.
    EXPECT_EQ(staffOrders(1, 1), QList<int>{1});
    EXPECT_TRUE(stamped(kRound));
    EXPECT_EQ(stored(f), QList<bool>{true});

    // Any weather but the sixth empties 天候その他; no weather at all is stored Null.
    pick(f->Combo1, 1);
    EXPECT_TRUE(f->Text4->text().isEmpty());
    EXPECT_FALSE(f->Text4->isEnabled());
    // Sets the box to no choice without sending activated(), unlike pick(). The save must still
    // store the weather code as Null.
    f->Combo1->setCurrentIndex(-1);
    typeBox(f->Text1, QString());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_TRUE(cell(QStringLiteral("天候コード"), 1, 1).isNull());
    EXPECT_TRUE(cell(QStringLiteral("天候その他"), 1, 1).isNull());
    EXPECT_TRUE(cell(QStringLiteral("特記事項"), 1, 1).isNull());  // emptied: Null
    // Shown again as stored.
    f->close();
    // A new form has to load everything from the database, so these checks cover reading as well
    // as saving. The air temperature must return as "-1.0", with its decimal.
    auto* again = show<Ptn_G_Kai>(kStageField);
    EXPECT_EQ(again->vaSpread1->GetText(1, WaterQualityGrid::RowTransparency), QStringLiteral("2.5"));
    EXPECT_EQ(again->vaSpread1->GetText(1, WaterQualityGrid::RowDO), QString());
    EXPECT_EQ(again->ImNumber6->text(), QStringLiteral("-1.0"));
    EXPECT_EQ(again->imNumber2->text(), QString());
    EXPECT_EQ(again->Combo1->currentIndex(), -1);
    EXPECT_EQ(again->imD_Tyosa[0]->text(), QStringLiteral("2026/05/10"));
    EXPECT_EQ(again->imTime1[0]->text(), QStringLiteral("09:15"));
    EXPECT_EQ(boxes.count(), 0);
}

// The water-quality grid heads each of its five rows with what the row
// holds, beside the stored values, and shows the five rows whole: a
// surveyor tells pH from 水温, DO, クロロフィルa and 透明度.
TEST_F(PlanktonRoundTest, TheWaterQualityRowsAreHeadedWithTheirMeasurements)
{
    district(1);
    storedRound(1, 1, 1);
    // There is no WHERE: the one round seeded above is the row meant. A further round in this test
    // would get the same values.
    exec(QStringLiteral("UPDATE T_プランクトン調査回 SET pH = 7.4, 水温 = 10.2, DO = 10.8, クロロフィルa = 3.1, 透明度 = 4.5"));
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kai>(kStageField);
    SpreadGrid* g = f->vaSpread1;
    ASSERT_FALSE(g->verticalHeader()->isHidden());
    const struct {
        int row;
        const char* heading;
        const char* value;
    } rows[] = {{WaterQualityGrid::RowPH, "pH", "7.4"},
                {WaterQualityGrid::RowTemperature, "水温(℃)", "10.2"},
                {WaterQualityGrid::RowDO, "DO(mg/L)", "10.8"},
                {WaterQualityGrid::RowChlorophyll, "クロロフィルa(μg/L)", "3.1"},
                {WaterQualityGrid::RowTransparency, "透明度(m)", "4.5"}};
    int seen = 0;
    const QFontMetrics fm(g->verticalHeader()->font());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.heading);
        ++seen;
        const QString heading = QString::fromUtf8(r.heading);
        // The grid's own calls count rows from 1 and the Qt model from 0, hence row - 1 here and
        // in the position checks below.
        EXPECT_EQ(g->model()->headerData(r.row - 1, Qt::Vertical, Qt::DisplayRole).toString(), heading);
        EXPECT_EQ(g->GetText(1, r.row), QString::fromUtf8(r.value));
        EXPECT_GE(g->verticalHeader()->width(), fm.horizontalAdvance(heading));
        // The row is in view whole.
        const int top = g->rowViewportPosition(r.row - 1);
        EXPECT_GE(top, 0);
        EXPECT_LE(top + g->rowHeight(r.row - 1), g->viewport()->height());
    }
    // The number of the last row serves as the row count, so this fails if the table above and the
    // grid's row constants stop matching.
    EXPECT_EQ(seen, WaterQualityGrid::RowTransparency);
    // The column of values stands beside the headings, whole.
    EXPECT_GE(g->columnViewportPosition(0), 0);
    EXPECT_LE(g->columnViewportPosition(0) + g->columnWidth(0), g->viewport()->width());
    EXPECT_GE(g->columnWidth(0), g->CellTextWidth(QStringLiteral("10.8")));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PlanktonRoundTest, EnterStaysInTheWaterQualityGridAndLeavesTheStaffGrid)
{
    district(1);
    storedRound(1, 1, 1);
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("湖沼調査"), 1);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kai>(kStageField);
    f->activateWindow();
    f->vaSpread1->SetActiveCell(1, WaterQualityGrid::RowPH);
    f->vaSpread1->setFocus();
    // Return steps down from pH to the temperature row and keeps the focus in the grid. In the
    // staff grid below, the same key hands the focus to another widget.
    QTest::keyClick(f->vaSpread1, Qt::Key_Return);
    EXPECT_EQ(f->vaSpread1->ActiveRow(), WaterQualityGrid::RowTemperature);
    EXPECT_EQ(QApplication::focusWidget(), f->vaSpread1);
    f->SS_Tanto->SetActiveCell(2, 1);
    f->SS_Tanto->setFocus();
    QTest::keyClick(f->SS_Tanto, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), f->SS_Tanto);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PlanktonRoundTest, SecondLayerValuesSurviveEverySave)
{
    district(1);
    period(1, 1);
    storedRound(1, 1, 1);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kai>(kStageField);
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("春季"));
    // storedRound() leaves the first date empty, and a save without one is refused.
    typeBox(f->imD_Tyosa[0], QStringLiteral("2026/08/01"));
    // Saves twice, with 21.0 and then 22.5. The second pass checks that the hidden values also
    // survive a save from a form that has already saved once.
    for (const QString& t : {QStringLiteral("21.0"), QStringLiteral("22.5")}) {
        TypeCell(f->vaSpread1, 1, WaterQualityGrid::RowTemperature, t);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    }
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(QStringLiteral("水温"), 1, 1)), 22.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(QStringLiteral("水温2"), 1, 1)), 5.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(QStringLiteral("pH2"), 1, 1)), 7.1);
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(QStringLiteral("クロロフィルa2"), 1, 1)), 3.3);
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(QStringLiteral("DO2"), 1, 1)), 8.8);
}

// The dates and times go back as they were stored through a save of the
// notes: a time with its seconds (the box shows "09:15"), and a text the
// time column holds that is no time, as that text.
TEST_F(PlanktonRoundTest, TheStoredDatesAndTimesGoBackAsReadThroughASaveOfTheNotes)
{
    district(1);
    period(1, 1);
    storedRound(1, 1, 1);
    // 1899-12-30 is day zero of the database's date type, the usual date part of a value that is
    // only a time. The 30 seconds matter: a save that parsed the shown "09:15" again would store
    // 09:15:00.
    exec(QStringLiteral("UPDATE T_プランクトン調査回 SET 調査年月日1 = ?, 調査時刻1 = ?, 調査時刻2 = '正午頃'"),
         {Value(QDateTime(QDate(2026, 5, 10), QTime(0, 0))), Value(QDateTime(QDate(1899, 12, 30), QTime(9, 15, 30)))});
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kai>(kStageField);
    EXPECT_EQ(f->imTime1[0]->text(), QStringLiteral("09:15"));
    EXPECT_EQ(f->imTime1[1]->text(), QStringLiteral("正午頃"));
    fendle::test::TypeNote(f->Text1, QStringLiteral("再保存"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(vb::CStr(cell(QStringLiteral("特記事項"), 1, 1)), QStringLiteral("再保存"));
    EXPECT_EQ(cell(QStringLiteral("調査年月日1"), 1, 1).rawDate(), QDateTime(QDate(2026, 5, 10), QTime(0, 0)));
    EXPECT_EQ(cell(QStringLiteral("調査時刻1"), 1, 1).rawDate(), QDateTime(QDate(1899, 12, 30), QTime(9, 15, 30)));
    const Value text = cell(QStringLiteral("調査時刻2"), 1, 1);
    ASSERT_FALSE(text.isNull()) << "the stored text was saved as Null";
    EXPECT_EQ(vb::CStr(text), QStringLiteral("正午頃"));
}

TEST_F(PlanktonRoundTest, ChecksStopTheSaveWithTheirMessage)
{
    district(1);
    period(1, 1);
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("湖沼調査"), 1);
    open(7, true);
    // One refused entry per case. A season of -1 leaves the box untouched, empty from or to leaves
    // that date empty, and roleOnly sets a role in the staff grid without a name.
    struct Case {
        const char* what;
        int season;
        QString from, to;
        bool roleOnly;
        QString message;
    };
    const QString required = QStringLiteral("データを入力して下さい。");
    const std::vector<Case> cases = {
        {"no season", -1, QStringLiteral("2026/05/10"), QString(), false, required},
        {"no first date", 0, QString(), QStringLiteral("2026/05/10"), false, required},
        {"end before start", 0, QStringLiteral("2026/05/10"), QStringLiteral("2026/05/09"), false, QStringLiteral("期間の入力に不正があります。")},
        {"a role without a name", 0, QStringLiteral("2026/05/10"), QString(), true, required},
    };
    for (const Case& c : cases) {
        ScriptedMessages boxes;
        auto* f = show<Ptn_G_Kai>(kStageField);
        if (c.season >= 0) pick(f->Combo3, c.season);
        typeBox(f->imD_Tyosa[0], c.from);
        typeBox(f->imD_Tyosa[1], c.to);
        if (c.roleOnly) chooseCell(f->SS_Tanto, 1, 1, 0);
        ASSERT_TRUE(f->Command1[0]->isEnabled()) << c.what;
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_GE(boxes.count(), 1) << c.what;
        EXPECT_EQ(boxes.last().text, c.message) << c.what;
        // The cursor is placed in column 2, the name that is missing beside the role.
        if (c.roleOnly) {
            EXPECT_EQ(f->SS_Tanto->ActiveCol(), 2) << c.what;
        }
        EXPECT_EQ(unitRows(kRound, 1, 1), 0) << c.what;
        EXPECT_TRUE(f->Command1[0]->isEnabled()) << c.what;
        // The refused edits are still in the form, so closing asks about them. The answer has to
        // be queued before close() is called.
        boxes.answer(vbYes);  // close without saving
        f->close();
    }
}

TEST_F(PlanktonRoundTest, StaffRowDeleteReachesTheStoredNumberEvenAfterAGap)
{
    district(1);
    storedRound(1, 1, 1);
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("湖沼調査"), 1);
    const int32_t t = tableNo();
    for (int n = 1; n <= 3; ++n)
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 区分, 氏名, 所属, 整列番号) "
                            "VALUES (?, 1, 1, ?, 1, ?, '湖沼調査', ?)"),
             {Value(kProject), Value(t), Value(QStringLiteral("調査員%1").arg(n)), Value(n)});
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kai>(kStageField);
    ASSERT_EQ(f->SS_Tanto->DataRowCnt(), 3);
    f->SS_Tanto->SetActiveCell(2, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査担当者データ\r\n[ 2 ] 行目を削除します。"));
    // The row has left the database although the form was not saved: a staff delete takes effect
    // at once. The other rows keep their numbers and are not renumbered.
    EXPECT_EQ(staffOrders(1, 1), (QList<int>{1, 3}));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Closed without saving: the stored rows keep their gap.
    boxes.answer(vbYes);
    f->close();
    auto* again = show<Ptn_G_Kai>(kStageField);
    ASSERT_EQ(again->SS_Tanto->DataRowCnt(), 2);
    // After reopening, grid row 2 shows the row stored under number 3. A delete that used the grid
    // position as the number would look for 2 and remove nothing.
    EXPECT_EQ(again->SS_Tanto->GetText(2, 2), QStringLiteral("調査員3"));
    again->SS_Tanto->SetActiveCell(2, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(again->Command3, Qt::LeftButton);
    // The grid's second row is the stored row 3: row 1 stays.
    EXPECT_EQ(staffOrders(1, 1), QList<int>{1});
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 氏名 FROM T_調査担当者一覧 WHERE 業務コード = ? AND テーブル番号 = ?"),
                                         {Value(kProject), Value(t)})),
              QStringLiteral("調査員1"));
}

TEST_F(PlanktonRoundTest, RoundDeleteTakesCollectionsResultsAndStaffOfThisProjectOnly)
{
    district(1);
    district(1, kOther);
    period(1, 1);
    storedRound(1, 1, 1);
    storedRound(1, 2, 1);
    storedRound(1, 1, 1, kOther);
    const int32_t t = tableNo();
    // Builds the same collection, setting, result and staff row in both projects under equal
    // district and round numbers. Only the project code tells them apart, so a delete that left it
    // out would show in the counts.
    for (int32_t p : {kProject, kOther}) {
        exec(QStringLiteral("INSERT INTO T_プランクトン調査方法 (業務コード, 調査地区, 調査回, 採集番号, 区分, 調査方法コード) VALUES (?, 1, 1, 1, 1, 1)"), {Value(p)});
        exec(QStringLiteral("INSERT INTO T_プランクトン調査設定 (業務コード, 調査地区, 調査回, 採集番号) VALUES (?, 1, 1, 1)"), {Value(p)});
        // The highest ID is that of the setting inserted just before. The result row hangs on this
        // ID alone.
        const int id = vb::CLng(db.input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_プランクトン調査設定")));
        exec(QStringLiteral("INSERT INTO T_プランクトン調査結果 (調査設定ID, 種名, 個体数) VALUES (?, 'Microcystis aeruginosa', 1200)"), {Value(id)});
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 氏名, 整列番号) VALUES (?, 1, 1, ?, '山田太郎', 1)"),
             {Value(p), Value(t)});
    }
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kai>(kStageField);
    ASSERT_EQ(pairs(f), (QStringList{QStringLiteral("1,1"), QStringLiteral("1,2")}));
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.calls().at(0).text, QStringLiteral("調査地区[1]の調査回[1]を削除します。"));
    for (const QString& table : {kRound, QStringLiteral("T_プランクトン調査方法"), QStringLiteral("T_プランクトン調査設定"), QStringLiteral("T_調査担当者一覧")}) {
        EXPECT_EQ(unitRows(table, 1, 1), 0) << table.toStdString();
        EXPECT_EQ(unitRows(table, 1, 1, kOther), 1) << table.toStdString();
    }
    // The result table has no project column, so the total is checked: of the two results, the one
    // of the other project remains.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査結果")), 1);
    // A planned round stays listed, now white; an unplanned one leaves the list.
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("1,1"), QStringLiteral("1,2")}));
    EXPECT_EQ(stored(f), (QList<bool>{false, true}));
    // Round 1,2 is stored but has no period, so nothing keeps its line in the list once its row is
    // deleted.
    f->SS_Kai->SetActiveCell(3, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(pairs(f), QStringList{QStringLiteral("1,1")});
    EXPECT_EQ(unitRows(kRound, 1, 2), 0);
}

}  // namespace

// 追加 offers the shown round's changes before the number dialog opens:
// Cancel adds nothing and keeps the edits; No drops them and the dialog then
// adds the round with nothing more asked.
TEST_F(PlanktonRoundTest, TheSaveQuestionOfAddComesBeforeTheNumberDialog)
{
    district(1);
    period(1, 1);
    period(2, 2);
    open(7, false);
    // Both passes use the same database. The second starts from the same state because neither
    // answer writes a row.
    for (int answer : {vbCancel, vbNo}) {
        SCOPED_TRACE(answer == vbNo ? "No" : "Cancel");
        ScriptedMessages boxes;
        auto* f = show<Ptn_G_Kai>(kStageField);
        typeBox(f->imD_Tyosa[0], QStringLiteral("2026/05/10"));
        ASSERT_TRUE(f->Command1[0]->isEnabled());
        // The result tells when the dialog came up: -1 if it did not open, 1 when the save
        // question had been asked first.
        const int asked = clickAddAnswering(f, boxes, answer, 1, 5);
        EXPECT_EQ(boxes.count(), 1);
        if (answer == vbCancel) {
            EXPECT_EQ(asked, -1);  // the dialog never opened
            EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("1,1"), QStringLiteral("1,2")}));
            EXPECT_EQ(f->SS_Kai->ActiveRow(), 1);
            EXPECT_TRUE(f->Command1[0]->isEnabled());
            EXPECT_EQ(f->imD_Tyosa[0]->text(), QStringLiteral("2026/05/10"));
        } else {
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("1,1"), QStringLiteral("1,2"), QStringLiteral("1,5")}));
            EXPECT_EQ(f->SS_Kai->ActiveRow(), 3);
            // The list now stands on the new round 1,5: its date box is empty and there is nothing
            // to save.
            EXPECT_FALSE(f->Command1[0]->isEnabled());
            EXPECT_EQ(f->imD_Tyosa[0]->text(), QString());
        }
        EXPECT_EQ(unitRows(kRound, 1, 1), 0);
        // After Cancel the typed date is still unsaved, so the close asks again and needs an
        // answer. After No there are no edits left to ask about.
        if (answer == vbCancel) boxes.answer(vbYes);  // closing drops the kept edits
        f->close();
        QApplication::processEvents();
    }
}
