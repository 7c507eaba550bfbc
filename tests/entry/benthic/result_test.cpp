// The benthic result forms (river-type and lake districts) as a person uses
// them, over the shipped masters: the unit list built from the category
// rows, typing and saving rows under their own 入力順1, the refusals, the
// colours and the survey setting following the last row's delete, a failed
// save that keeps the edits, and the species picker.

#include "entry/benthic/BenthicResultForm.h"
#include "BenthicFixture.h"
#include "foundation/InputAssist.h"
#include "foundation/SurveySetting.h"
#include "platform/assist/SpeciesPicker.h"
#include "platform/db/Database.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/GridColors.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {



// Tests built on this class follow one path: seed district and category rows by SQL, open a form
// on them, type and click as a person would, then read the tables back. SurveyContext, AppConfig
// and the input assist are globals that the forms and the tests share, so what one step leaves in
// them is seen by the next. A ScriptedMessages object is made after the project is opened and
// before the form is shown, so that it catches the boxes the form raises from then on.
class BenthicResultTest : public fendle::test::BenthicFixture {
protected:
    // The input assist and the save-failure switch are not members of the fixture, so a new
    // fixture object does not reset them. A test that stops at an ASSERT before its failing save
    // would otherwise leave the switch on for the next test.
    void TearDown() override
    {
        ReleaseInputAssist();
        Tei_G_Kekka::FailNextSaveForTest(false);
        BenthicFixture::TearDown();
    }
    // Opens the project; before any ScriptedMessages of the test.
    void start(bool dam = false)
    {
        // Once this has run, openForm does not open the project again. Its own dam argument then
        // sets just AppConfig.Systemflag, which is how one test can show forms of both editions
        // over one opened project.
        open(2, dam);
        opened = true;
    }
    // Flag decides which form lists the district: 0 goes to the river form, 1 to the lake form.
    void district(int d, int flag)
    {
        exec(QStringLiteral("INSERT INTO T_底生調査地区 (業務コード, 調査地区, Flag, 河川コード, 地区番号) VALUES (?, ?, ?, 100, ?)"),
             {Value(kProject), Value(d), Value(flag), Value(QStringLiteral("St.%1").arg(d))});
    }
    // A category row of a spot (the round made when missing), with its map key.
    void category(bool lake, int d, int r, int s, int kind, int code, int quadrat)
    {
        // The round and spot tables exist in pairs, the lake one with this suffix; both inserts
        // below take the same suffix, so a spot and its round land in the same pair.
        const QString x = lake ? QStringLiteral("_ダム湖") : QString();
        // Several categories of one spot share a round, so the round is inserted just for the
        // first of them. Its season code 1 is what the unit list shows as 春季[1].
        if (count(QStringLiteral("SELECT Count(*) FROM T_底生調査回") + x + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                  {Value(kProject), Value(d), Value(r)}) == 0)
            exec(QStringLiteral("INSERT INTO T_底生調査回") + x + QStringLiteral(" (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, ?, 1)"),
                 {Value(kProject), Value(d), Value(r)});
        // The last part of the map key is the environment code for kind 1 and the quadrat for the
        // other kinds. Kind 1 with code 1010 in district 1, round 1, spot 1 gives GK-1-1-1-1-1010;
        // kind 2 with quadrat 1 gives GK-1-1-1-2-1. Tests look for these exact texts in the saved
        // result rows.
        exec(QStringLiteral("INSERT INTO T_底生調査箇所") + x +
                 QStringLiteral(" (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号, GISリンクキー) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(r), Value(s), Value(kind), Value(code), Value(quadrat),
              Value(QStringLiteral("GK-%1-%2-%3-%4-%5").arg(d).arg(r).arg(s).arg(kind).arg(kind == 1 ? code : quadrat))});
    }
    // Opens the project on first use, then shows a new form from the test's one opener widget, so
    // two forms can be open side by side.
    Tei_G_Kekka* openForm(Tei_G_Kekka::Kind kind, bool dam = false)
    {
        if (!opened) start(dam);
        // Set before the form is built, because the form reads its edition from here: the river
        // form labels its name field 河川名 with 0 and ダム名 with 1.
        AppConfig.Systemflag = dam ? 1 : 0;
        auto* f = new Tei_G_Kekka(kind);
        if (!opener) {
            opener = new QWidget;
            opener->setObjectName(QStringLiteral("All_Main"));
            opener->show();
        }
        f->ShowFrom(opener);
        // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and cannot stand in
        // a function that returns a pointer.
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // An empty n leaves the count cell untouched, which is how a test makes a row with a name and
    // no count.
    void typeRow(Tei_G_Kekka* f, int row, const QString& name, const QString& n)
    {
        TypeCell(f->vaSpread1, Tei_G_Kekka::ColName, row, name);
        if (!n.isEmpty()) TypeCell(f->vaSpread1, Tei_G_Kekka::ColCount, row, n);
    }
    QStringList gridNames(Tei_G_Kekka* f)
    {
        // The last grid row is the spare one for the next entry, so the loop stops before it. A
        // grid with the spare row alone, or with no row, gives an empty list.
        QStringList out;
        for (int r = 1; r < f->vaSpread1->MaxRows(); ++r) out << f->vaSpread1->GetText(Tei_G_Kekka::ColName, r);
        return out;
    }
    // "入力順2:種名:個体数" of a table's rows in grid order.
    QStringList stored(const QString& table)
    {
        // 入力順2 is the position in the grid and 入力順1 the row's own number, used here to settle
        // ties. A Null count comes out as 0, so a test that cares about Null has to look at the
        // grid or the column itself.
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 入力順2, 種名, 個体数 FROM ") + table + QStringLiteral(" ORDER BY 入力順2, 入力順1"), kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext()) out << QStringLiteral("%1:%2:%3").arg(rs->Fields(0).LngOr(0)).arg(rs->Fields(1).StrOr()).arg(rs->Fields(2).LngOr(0));
        return out;
    }
    // A real mouse event, not a call of the slot: a disabled button ignores it, and some tests
    // rely on that.
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Gives the text for failure output; the guard keeps first() from being called on an empty
    // list when no box was shown.
    static QString firstBox(const ScriptedMessages& boxes) { return boxes.count() ? boxes.calls().first().text : QString(); }

    bool opened = false;
};

TEST_F(BenthicResultTest, WithoutDistrictsOfTheFormsFlagTheListAndGridAreEmpty)
{
    start(true);
    // A lake district only: the river form lists nothing; a river district only: the lake form lists nothing.
    struct Case {
        Tei_G_Kekka::Kind kind;
        int flag;
    };
    // Each case pairs a form with a district of the flag it does not list, so the list has to be
    // empty although the survey has a district and a category.
    for (const Case c : {Case{Tei_G_Kekka::RiverDistricts, 1}, Case{Tei_G_Kekka::LakeDistricts, 0}}) {
        // District 1 is used in both passes with different flags; the row of the first pass must
        // go before it is inserted again.
        exec(QStringLiteral("DELETE FROM T_底生調査地区"));
        district(1, c.flag);
        // The environment codes differ by district type: 1 is a lake code, 1010 a river code.
        category(c.flag == 1, 1, 1, 1, 1, c.flag == 1 ? 1 : 1010, 0);
        ScriptedMessages boxes;
        Tei_G_Kekka* f = openForm(c.kind, true);
        EXPECT_EQ(f->SS_Kasyo->MaxRows(), 0) << c.kind;
        // With no unit there is not even a spare row to type in. That differs from a unit without
        // results, whose grid has one row.
        EXPECT_EQ(f->vaSpread1->MaxRows(), 0) << c.kind;
        EXPECT_FALSE(f->Command1[0]->isEnabled());
        EXPECT_FALSE(f->Command1[2]->isEnabled());
        EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
        f->close();
    }
}

TEST_F(BenthicResultTest, UnitsListDistrictRoundSpotKindAndKeyInOrderWithNamesFromTheMasters)
{
    start(false);
    district(1, 0);
    district(2, 1);
    // Typed in another order on purpose: quadrat 2, category 2010 (淵), quadrat 1, category 1010 (早瀬).
    category(false, 1, 1, 1, 2, 0, 2);
    category(false, 1, 1, 1, 1, 2010, 0);
    category(false, 1, 1, 1, 2, 0, 1);
    category(false, 1, 1, 1, 1, 1010, 0);
    // The lake spot: a qualitative category, a fixed point and the placeholder kind 0.
    category(true, 2, 1, 1, 3, 0, 1);
    category(true, 2, 1, 1, 1, 2, 0);
    category(true, 2, 1, 2, 0, 0, 0);
    {
        // The block ends this ScriptedMessages before the one for the lake form is made.
        ScriptedMessages boxes;
        Tei_G_Kekka* f = openForm(Tei_G_Kekka::RiverDistricts);
        // The four river rows went in as quadrat 2, code 2010, quadrat 1, code 1010. They must
        // come out by kind first and by code or quadrat within it: 1010, 2010, 1, 2.
        ASSERT_EQ(f->SS_Kasyo->MaxRows(), 4);
        QStringList shown;
        for (int r = 1; r <= 4; ++r)
            shown << QStringList{f->SS_Kasyo->GetText(Tei_G_Kekka::UnitNumber, r), f->SS_Kasyo->GetText(Tei_G_Kekka::UnitSeason, r), f->SS_Kasyo->GetText(Tei_G_Kekka::UnitSpotShown, r),
                                 f->SS_Kasyo->GetText(Tei_G_Kekka::UnitKindName, r), f->SS_Kasyo->GetText(Tei_G_Kekka::UnitKeyText, r)}
                         .join(QLatin1Char('|'));
        EXPECT_EQ(shown, (QStringList{QStringLiteral("St.1|春季[1]|1|定性採集|早瀬"), QStringLiteral("St.1|春季[1]|1|定性採集|淵"),
                                      QStringLiteral("St.1|春季[1]|1|定量採集|コドラート番号.1"), QStringLiteral("St.1|春季[1]|1|定量採集|コドラート番号.2")}));
        // The number behind a unit stays in a hidden column; the visible text beside it is made
        // from that number, such as 早瀬 for 1010 or コドラート番号.1 for quadrat 1.
        EXPECT_TRUE(f->SS_Kasyo->IsColHidden(Tei_G_Kekka::UnitKey));
        // The first unit is chosen: its setting exists and SurveyContext holds it.
        EXPECT_EQ(SurveyContext.底生調査区分コード, 1);
        EXPECT_EQ(SurveyContext.水域環境区分コード(), 1010);
        // Choosing a unit is enough to create its setting: nothing has been typed or saved at this
        // point.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 調査設定ID = ? AND 水域環境区分コード = 1010"), {Value(SurveyContext.調査設定ID)}), 1);
        EXPECT_EQ(f->Label1_3->text(), QStringLiteral("河川名"));
        EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("多摩川"));
        EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("St.1"));
        EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
        screenshot(f, QStringLiteral("Tei_G_Kekka.png"));
        f->close();
    }
    ScriptedMessages boxes;
    Tei_G_Kekka* f = openForm(Tei_G_Kekka::LakeDistricts, true);
    // Three lake rows went in and two units come out. The kind 0 row is left out, and kind 1 comes
    // before kind 3 although it was inserted after it.
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 2);
    EXPECT_EQ(f->SS_Kasyo->GetText(Tei_G_Kekka::UnitKindName, 1), QStringLiteral("定性採集"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Tei_G_Kekka::UnitKeyText, 1), QStringLiteral("湖岸部（植生あり）"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Tei_G_Kekka::UnitKindName, 2), QStringLiteral("定点採集"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Tei_G_Kekka::UnitKeyText, 2), QStringLiteral("採集番号.1"));
    EXPECT_EQ(f->Label1_3->text(), QStringLiteral("ダム名"));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("宮ヶ瀬ダム"));
    EXPECT_EQ(f->ResultTable(), QStringLiteral("T_底生調査結果_ダム湖"));
    f->close();
    // The river form in the dam edition: the sheet 1-2 districts under the dam's name.
    Tei_G_Kekka* r = openForm(Tei_G_Kekka::RiverDistricts, true);
    // The same four river units as before; the edition changes the label and the name in the
    // heading, not the list.
    EXPECT_EQ(r->SS_Kasyo->MaxRows(), 4);
    EXPECT_EQ(r->Label1_3->text(), QStringLiteral("ダム名"));
    EXPECT_EQ(r->Label2[2]->text(), QStringLiteral("宮ヶ瀬ダム"));
    screenshot(r, QStringLiteral("Tei_G_Kekka_DamEdition.png"));
    EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
}

TEST_F(BenthicResultTest, TypedRowsSaveInGridOrderThenTheLastDeleteTakesTheSettingAndANewSaveMakesItAgain)
{
    start(false);
    district(1, 0);
    category(false, 1, 1, 1, 2, 0, 1);
    category(false, 1, 1, 1, 2, 0, 2);
    ScriptedMessages boxes;
    Tei_G_Kekka* f = openForm(Tei_G_Kekka::RiverDistricts);
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 2);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kWhite);
    typeRow(f, 1, QStringLiteral("シロハラコカゲロウ"), QStringLiteral("12"));
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);  // a spare row follows the typed one
    typeRow(f, 2, QStringLiteral("ゲンジボタル"), QStringLiteral("3"));
    TypeCell(f->vaSpread1, Tei_G_Kekka::ColRemarks, 2, QStringLiteral("幼虫"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Taken while the rows still exist, because the checks after the deletes need the id of the
    // setting that is to disappear.
    const int32_t setting = SurveyContext.調査設定ID;
    EXPECT_EQ(stored(QStringLiteral("T_底生調査結果")), (QStringList{QStringLiteral("1:シロハラコカゲロウ:12"), QStringLiteral("2:ゲンジボタル:3")}));
    // Both rows carry the map key of their category row, and 目録階層コード is Null since a typed name
    // has not been resolved to a catalog entry.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果 WHERE 調査設定ID = ? AND GISリンクキー = 'GK-1-1-1-2-1' AND 目録階層コード Is Null"),
                    {Value(setting)}),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果 WHERE 備考 = '幼虫'")), 1);
    EXPECT_TRUE(stamped(QStringLiteral("T_底生調査結果")));
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
    // The stored colour belongs to the unit that has rows: the second quadrat stays white.
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(2), kWhite);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // The spare row cannot be deleted; the stored rows go one by one.
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::ColName, 3);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // Row 1 is deleted twice because the second stored row moves up into its place. The answer is
    // queued before the click, since the form asks for confirmation while the click is being
    // handled.
    for (int i = 0; i < 2; ++i) {
        f->vaSpread1->SetActiveCell(Tei_G_Kekka::ColName, 1);
        boxes.answer(vbOK);
        click(f->Command1[2]);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果")), 0);
    // The setting lives as long as it has result rows: removing the last one takes it away, and
    // the unit turns white again.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 調査設定ID = ?"), {Value(setting)}), 0);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kWhite);
    // Just the spare row is left, so typing can go on at once in the same unit.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    // Rows typed now are saved under a live setting of the same unit.
    typeRow(f, 1, QStringLiteral("モンカゲロウ"), QStringLiteral("1"));
    click(f->Command1[0]);
    // Both OK answers were used up by the two deletes, so each of them did ask.
    EXPECT_EQ(boxes.unusedAnswers(), 0);
    // The join is the point of this check: a row saved with the id of the deleted setting would
    // have no partner in T_底生調査設定 and the count would be 0.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果 AS R INNER JOIN T_底生調査設定 AS S ON R.調査設定ID = S.調査設定ID "
                                   "WHERE S.業務コード = ? AND S.コドラート番号 = 1 AND R.種名 = 'モンカゲロウ'"),
                    {Value(kProject)}),
              1);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
}

TEST_F(BenthicResultTest, ChecksRefuseDuplicateNamesAndEmptyCountsAndWriteNothing)
{
    start(false);
    district(1, 0);
    category(false, 1, 1, 1, 1, 1010, 0);
    struct Case {
        QString second;
        QString count;
        QString message;
        int activeCol;
    };
    // Row 1 is valid in both cases and row 2 is refused. The active cell must end on the cell to
    // correct: the name for the duplicate, the count for the missing number.
    const Case cases[] = {{QStringLiteral("マシジミ"), QStringLiteral("2"), QStringLiteral("種名が重複しています。"), Tei_G_Kekka::ColName},
                          {QStringLiteral("カワニナ"), QString(), QStringLiteral("データを入力して下さい。"), Tei_G_Kekka::ColCount}};
    for (const Case& c : cases) {
        ScriptedMessages boxes;
        Tei_G_Kekka* f = openForm(Tei_G_Kekka::RiverDistricts);
        typeRow(f, 1, QStringLiteral("マシジミ"), QStringLiteral("4"));
        typeRow(f, 2, c.second, c.count);
        click(f->Command1[0]);
        ASSERT_GE(boxes.count(), 1);
        EXPECT_TRUE(boxes.calls().first().text.contains(c.message)) << firstBox(boxes).toStdString();
        EXPECT_EQ(f->vaSpread1->ActiveRow(), 2);
        EXPECT_EQ(f->vaSpread1->ActiveCol(), c.activeCol);
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        // The valid first row is not written either: a save is all rows or none.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果")), 0);
        f->Command1[0]->setEnabled(false);
        f->close();
    }
}

TEST_F(BenthicResultTest, StoredRowsKeepTheirCodesWhenRenamedAndNullCountsShowEmpty)
{
    district(1, 0);
    category(false, 1, 1, 1, 1, 1010, 0);
    start();
    SurveyContext.調査地区 = 1;
    SurveyContext.調査回 = 1;
    SurveyContext.箇所番号 = 1;
    SurveyContext.底生調査区分コード = 1;
    // For kind 1 the context carries the environment code in コドラート番号, although the category row
    // has quadrat 0. With 1010 here the setting made below is the one the form finds for this
    // unit, which is why the unit opens in the stored colour.
    SurveyContext.コドラート番号 = 1010;
    // Creates the setting from the context fields set above and leaves its id in SurveyContext, so
    // the fields must be filled first.
    ASSERT_TRUE(FindOrCreateSurveySetting(QString()));
    const int32_t setting = SurveyContext.調査設定ID;
    // Two checked rows and one row without a count (never written by the form).
    exec(QStringLiteral("INSERT INTO T_底生調査結果 (調査設定ID, 種名, 個体数, 目録階層コード, 種コード, 入力順2) VALUES (?, 'カワニナ', 5, 10, 19000089, 1)"), {Value(setting)});
    exec(QStringLiteral("INSERT INTO T_底生調査結果 (調査設定ID, 種名, 個体数, 目録階層コード, 種コード, 入力順2) VALUES (?, 'サワガニ', 1, 10, 19000116, 2)"), {Value(setting)});
    exec(QStringLiteral("INSERT INTO T_底生調査結果 (調査設定ID, 種名, 入力順2) VALUES (?, 'イトミミズ', 3)"), {Value(setting)});
    // count() hands back the first value of the query, so this is the row's 入力順1 and not a number
    // of rows. It is used below to show that the rename kept the same record.
    const long crab = count(QStringLiteral("SELECT 入力順1 FROM T_底生調査結果 WHERE 種名 = 'サワガニ'"));
    ScriptedMessages boxes;
    auto* f = new Tei_G_Kekka(Tei_G_Kekka::RiverDistricts);
    opener = new QWidget;
    opener->show();
    f->ShowFrom(opener);
    ASSERT_EQ(gridNames(f), (QStringList{QStringLiteral("カワニナ"), QStringLiteral("サワガニ"), QStringLiteral("イトミミズ")}));
    // A Null count shows as an empty cell and not as 0, which would claim that none were found.
    EXPECT_EQ(f->vaSpread1->GetText(Tei_G_Kekka::ColCount, 3), QString());
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
    // The unknown count must be given before anything is saved.
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0);  // nothing changed: 保存 is off
    const QString renamed = QStringLiteral("サワガニ（幼体）");
    // The name replaced as a paste does.
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::ColName, 2);
    f->vaSpread1->SetText(Tei_G_Kekka::ColName, 2, renamed);
    // Change is emitted by hand after SetText so that the form learns of the edit and turns 保存 on.
    Q_EMIT f->vaSpread1->Change(Tei_G_Kekka::ColName, 2);
    click(f->Command1[0]);
    // The edit was in row 2, yet the refusal comes from row 3: the checks run over all rows, not
    // just the changed ones, and the cursor goes to the empty count.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(f->vaSpread1->ActiveCol(), Tei_G_Kekka::ColCount);
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 3);
    boxes.clear();
    f->vaSpread1->SetText(Tei_G_Kekka::ColCount, 3, QStringLiteral("30"));
    Q_EMIT f->vaSpread1->Change(Tei_G_Kekka::ColCount, 3);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Still three rows: the renamed one was updated in place, not added beside the old one.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果")), 3) << stored(QStringLiteral("T_底生調査結果")).join(u' ').toStdString();
    EXPECT_EQ(gridNames(f).value(1), renamed);
    // The record found by its old 入力順1 has the new name and still the codes it had as サワガニ. Losing
    // them would undo the name check for the row.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果 WHERE 入力順1 = ? AND 種名 = ? AND 種コード = 19000116 AND 目録階層コード = 10"),
                    {Value(static_cast<int>(crab)), Value(renamed)}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT 個体数 FROM T_底生調査結果 WHERE 種名 = 'イトミミズ'")), 30);
}

TEST_F(BenthicResultTest, AFailedSaveKeepsTheGridAndSaveAndAnUnsavedRowDeleteTouchesNothing)
{
    start(false);
    district(1, 0);
    category(false, 1, 1, 1, 1, 1010, 0);
    ScriptedMessages boxes;
    Tei_G_Kekka* f = openForm(Tei_G_Kekka::RiverDistricts);
    typeRow(f, 1, QStringLiteral("ヒゲナガカワトビケラ"), QStringLiteral("8"));
    typeRow(f, 2, QStringLiteral("コガタシマトビケラ"), QStringLiteral("15"));
    // Switched on after the typing, so that it hits the save itself. It serves for one save: the
    // last save of this test succeeds without anyone switching it off.
    Tei_G_Kekka::FailNextSaveForTest(true);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(gridNames(f), (QStringList{QStringLiteral("ヒゲナガカワトビケラ"), QStringLiteral("コガタシマトビケラ")}));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果")), 0);
    // The table stamp marks a change in the data, so a save that wrote nothing must not leave one.
    EXPECT_FALSE(stamped(QStringLiteral("T_底生調査結果")));
    // Rows that cannot be opened: the failure is reported, nothing is stamped.
    boxes.clear();
    // A second way to fail: with the table renamed, the save cannot open its rows at all. The No
    // answers a question that comes before the error box, hence at least two boxes.
    exec(QStringLiteral("ALTER TABLE T_底生調査結果 RENAME TO T_底生調査結果_退避"));
    boxes.answer(vbNo);
    click(f->Command1[0]);
    // Renamed back before any check, as the queries below need the table under its own name.
    exec(QStringLiteral("ALTER TABLE T_底生調査結果_退避 RENAME TO T_底生調査結果"));
    EXPECT_EQ(boxes.unusedAnswers(), 0);
    ASSERT_GE(boxes.count(), 2);
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(gridNames(f), (QStringList{QStringLiteral("ヒゲナガカワトビケラ"), QStringLiteral("コガタシマトビケラ")}));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果")), 0);
    EXPECT_FALSE(stamped(QStringLiteral("T_底生調査結果")));
    // Deleting a row never saved only takes the grid row.
    boxes.clear();
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::ColName, 1);
    // The confirmation is asked for a row that was never stored as well.
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(gridNames(f), QStringList{QStringLiteral("コガタシマトビケラ")});
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果")), 0);
    // An emptied row after the last one is no record.
    click(f->Command1[0]);
    // The remaining row was typed as row 2 and is stored with 入力順2 = 1: the order is taken from
    // the grid at the time of the save. It also shows that the form can still save after two
    // failures.
    EXPECT_EQ(stored(QStringLiteral("T_底生調査結果")), QStringList{QStringLiteral("1:コガタシマトビケラ:15")});
}

TEST_F(BenthicResultTest, SpeciesPickerByCtrlEEvenWhenTheAssistIsOffAndLakeRowsGoToTheLakeTable)
{
    start(true);
    district(2, 1);
    category(true, 2, 1, 1, 3, 0, 1);
    ASSERT_TRUE(CreateInputAssist(2));
    ScriptedMessages boxes;
    AppConfig.InpAssist = 0;
    Tei_G_Kekka* f = openForm(Tei_G_Kekka::LakeDistricts, true);
    // Set again after opening, so the assist is off for the steps below whatever the opening did
    // to the setting.
    AppConfig.InpAssist = 0;
    // Nothing picked: Ctrl+E changes nothing.
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::ColName, 1);
    int key = Qt::Key_E;
    // The 2 is the Ctrl bit of the shift argument, as in VB key events.
    Q_EMIT f->vaSpread1->KeyDown(key, 2);
    EXPECT_EQ(f->vaSpread1->GetText(Tei_G_Kekka::ColName, 1), QString());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // Entering the name column with the assist off takes nothing; Ctrl+E does.
    InputAssist->Pick(QStringLiteral("オオユスリカ"));
    // The name column is already active, so the cursor goes to the count column first; without
    // that the next line would not be an entry into the name column.
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::ColCount, 1);
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::ColName, 1);
    EXPECT_EQ(f->vaSpread1->GetText(Tei_G_Kekka::ColName, 1), QString());
    key = Qt::Key_E;
    Q_EMIT f->vaSpread1->KeyDown(key, 2);
    EXPECT_EQ(f->vaSpread1->GetText(Tei_G_Kekka::ColName, 1), QStringLiteral("オオユスリカ"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // A name taken from the picker counts as an edit like a typed one: 保存 comes on and a spare row
    // follows.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
    TypeCell(f->vaSpread1, Tei_G_Kekka::ColCount, 1, QStringLiteral("40"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(stored(QStringLiteral("T_底生調査結果_ダム湖")), QStringList{QStringLiteral("1:オオユスリカ:40")});
    // The river table must stay empty, so that the lake form is known to write to its own table
    // alone.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果_ダム湖 WHERE GISリンクキー = 'GK-2-1-1-3-1'")), 1);
    screenshot(f, QStringLiteral("Tei_G_Kekka_Dam.png"));
    // The last row's delete takes the lake setting too.
    const int32_t setting = SurveyContext.調査設定ID;
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::ColName, 1);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果_ダム湖")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 調査設定ID = ?"), {Value(setting)}), 0);
}

TEST_F(BenthicResultTest, EveryBenthicTableWrittenHereHasItsRegistryNumber)
{
    open(2, false);
    const std::pair<int, QString> rows[] = {{3018, QStringLiteral("T_底生調査結果")},
                                            {3022, QStringLiteral("T_底生重要種標本管理表")},
                                            {3023, QStringLiteral("T_底生調査結果_ダム湖")},
                                            {3031, QStringLiteral("T_底生標本管理表")}};
    // Number and name are looked up together and must match exactly one row, so a missing entry, a
    // duplicate or a number given to another table all fail.
    for (const auto& [number, table] : rows)
        EXPECT_EQ(vb::CLng(db.master().Scalar(QStringLiteral("SELECT Count(*) FROM テーブル名称マスタ WHERE テーブル番号 = ? AND テーブル名称 = ?"),
                                              {Value(number), Value(table)})),
                  1)
            << table.toStdString();
}

}  // namespace

namespace {

TEST_F(BenthicResultTest, LeavingAUnitWithEditsAsksAndCancelKeepsTheUnitAndTheRows)
{
    start();
    district(1, 0);
    category(false, 1, 1, 1, 2, 0, 1);
    category(false, 1, 1, 1, 2, 0, 2);
    ScriptedMessages boxes;
    Tei_G_Kekka* f = openForm(Tei_G_Kekka::RiverDistricts);
    typeRow(f, 1, QStringLiteral("カミムラカワゲラ"), QStringLiteral("2"));
    // Cancel: the first unit stays chosen with the typed row.
    boxes.answer(vbCancel);
    f->SS_Kasyo->SetActiveCell(Tei_G_Kekka::UnitNumber, 2);
    // Work that the form may have queued for the change of unit has to run before the active row
    // is read.
    QApplication::processEvents();
    EXPECT_EQ(f->SS_Kasyo->ActiveRow(), 1);
    // The context has to stay on the first quadrat too; if it moved on, the typed row would later
    // be saved under the wrong unit.
    EXPECT_EQ(SurveyContext.コドラート番号, 1);
    EXPECT_EQ(gridNames(f), QStringList{QStringLiteral("カミムラカワゲラ")});
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Yes: the rows are saved under the first unit and the second one opens empty.
    boxes.answer(vbYes);
    f->SS_Kasyo->SetActiveCell(Tei_G_Kekka::UnitNumber, 2);
    QApplication::processEvents();
    // Cancel and Yes were each used, so the question came both times.
    EXPECT_EQ(boxes.unusedAnswers(), 0);
    EXPECT_EQ(SurveyContext.コドラート番号, 2);
    EXPECT_EQ(gridNames(f), QStringList());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
    // Reads the quadrat through the setting, since the context already points to the second unit
    // and cannot tell where the row went.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果 AS R INNER JOIN T_底生調査設定 AS S ON R.調査設定ID = S.調査設定ID "
                                   "WHERE S.コドラート番号 = 1 AND R.種名 = 'カミムラカワゲラ'")),
              1);
}

TEST_F(BenthicResultTest, AQuadratNumberBeyondSixteenBitsSavesUnderItsOwnSettingAndMapKey)
{
    start();
    district(1, 0);
    // The category form types quadrats 0-99, but the column is 32-bit and a
    // survey data file set may bring any number. Cut to 16 bits, 70000 would
    // become 4464 (a quadrat of its own here) and 40000 a negative number no
    // collection has.
    for (int quadrat : {4464, 40000, 70000}) category(false, 1, 1, 1, 2, 0, quadrat);
    ScriptedMessages boxes;
    Tei_G_Kekka* f = openForm(Tei_G_Kekka::RiverDistricts);
    // Three units, so 4464 and 70000 are listed apart. In 16 bits they would be one number, as
    // 70000 - 65536 = 4464, and 40000 would read as -25536.
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 3);
    struct Case {
        int quadrat;
        QString name;
    };
    // Nothing is typed under 4464; it stands by as the place where a cut 70000 would show up.
    for (const Case& c : {Case{40000, QStringLiteral("ヒラタカゲロウ")}, Case{70000, QStringLiteral("ナミウズムシ")}}) {
        // Grid rows count from 1, so 0 means that the unit was not found, and the ASSERT below
        // stops before a cell is chosen with it.
        int row = 0;
        for (int r = 1; r <= f->SS_Kasyo->MaxRows(); ++r)
            if (f->SS_Kasyo->GetText(Tei_G_Kekka::UnitKeyText, r) == QStringLiteral("コドラート番号.%1").arg(c.quadrat)) row = r;
        ASSERT_GT(row, 0) << c.quadrat;
        f->SS_Kasyo->SetActiveCell(Tei_G_Kekka::UnitNumber, row);
        QApplication::processEvents();
        ASSERT_EQ(f->SS_Kasyo->ActiveRow(), row);
        EXPECT_EQ(SurveyContext.コドラート番号, c.quadrat);
        typeRow(f, 1, c.name, QStringLiteral("1"));
        click(f->Command1[0]);
        ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
        // The row is under the quadrat's own setting with the collection's map key.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果 AS R INNER JOIN T_底生調査設定 AS S ON R.調査設定ID = S.調査設定ID "
                                       "WHERE S.コドラート番号 = ? AND R.種名 = ? AND R.GISリンクキー = ?"),
                        {Value(c.quadrat), Value(c.name), Value(QStringLiteral("GK-1-1-1-2-%1").arg(c.quadrat))}),
                  1)
            << c.quadrat;
    }
    // Nothing went under the quadrat the cut numbers would have named.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE コドラート番号 Not In (4464, 40000, 70000)")), 0);
    // A setting for 4464 may well exist, because opening the form chooses the first unit. What
    // must not exist is a result row under it.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果 AS R INNER JOIN T_底生調査設定 AS S ON R.調査設定ID = S.調査設定ID "
                                   "WHERE S.コドラート番号 = 4464")),
              0);
    f->close();
}

}  // namespace

// Both forms share one SurveyContext. After the lake form has chosen its unit, the context names
// the lake setting, and a delete in the river form must still work on the setting of its own rows.
TEST_F(BenthicResultTest, ARowDeleteAfterTheOtherResultFormChoseAUnitTakesItsOwnRowAndLeavesTheOtherSetting)
{
    start(true);
    district(1, 0);
    category(false, 1, 1, 1, 2, 0, 1);
    district(2, 1);
    category(true, 2, 1, 1, 3, 0, 1);
    ScriptedMessages boxes;
    Tei_G_Kekka* river = openForm(Tei_G_Kekka::RiverDistricts, true);
    typeRow(river, 1, QStringLiteral("シロハラコカゲロウ"), QStringLiteral("12"));
    click(river->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Both forms are open at once; the lake form's unit is chosen last.
    Tei_G_Kekka* lake = openForm(Tei_G_Kekka::LakeDistricts, true);
    typeRow(lake, 1, QStringLiteral("オオユスリカ"), QStringLiteral("40"));
    click(lake->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // The lake form saved last, so the context holds its setting here.
    const int32_t lakeSetting = SurveyContext.調査設定ID;
    river->vaSpread1->SetActiveCell(Tei_G_Kekka::ColName, 1);
    boxes.answer(vbOK);
    click(river->Command1[2]);
    EXPECT_EQ(boxes.unusedAnswers(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果")), 0);
    // District 1 is the river one: its setting goes with its last row, while the lake setting
    // checked next must survive.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 調査地区 = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 調査設定ID = ?"), {Value(lakeSetting)}), 1);
    EXPECT_EQ(stored(QStringLiteral("T_底生調査結果_ダム湖")), QStringList{QStringLiteral("1:オオユスリカ:40")});
    // The lake form still deletes its own row afterwards.
    lake->vaSpread1->SetActiveCell(Tei_G_Kekka::ColName, 1);
    boxes.answer(vbOK);
    // The delete in the river form went through the shared context as well, so the lake form is
    // checked for still finding its own row.
    click(lake->Command1[2]);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果_ダム湖")), 0);
    river->close();
    lake->close();
}
