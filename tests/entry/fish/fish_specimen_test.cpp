// The fish specimen register: both editions' columns, the automatic fetch of
// the project's species (and what a save then leaves in the table), staff and
// district choices filling their neighbours, the checks before saving, row
// moves keeping names and codes together, row deletes by the row's own
// identity, counts, the species picker and a save that cannot be written.

#include "entry/fish/FishSpecimenSheet.h"
#include "entry/fish/presurvey/PresurveyFixture.h"
#include "foundation/InputAssist.h"
#include "platform/assist/SpeciesPicker.h"

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {


// Each test seeds the tables by SQL, opens the register, works the grid through the helpers below
// and then compares both the cells and the rows read back from the table. The two districts and
// two staff members from SetUp are chosen by position throughout: index 0 is St.1 or the first
// member, index 1 is St.2 or the second, so changing their order changes what nearly all the tests
// expect.
class SpecimenTest : public fendle::test::PresurveyFixture {
protected:
    void SetUp() override
    {
        PresurveyFixture::SetUp();
        SurveyContext.MenuStage = kStageField;
        opener->setObjectName(QStringLiteral("Gyo_M_Genti"));
        // The two river codes are the ones the grid shows as 石狩川 (810101) and 空知川 (810102). The
        // tests that choose a district expect exactly these names beside it.
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 河川コード, 地区番号, Flag) VALUES (?, 1, 810101, 'St.1', 0)"), {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 河川コード, 地区番号, Flag) VALUES (?, 2, 810102, 'St.2', 0)"), {Value(kProject)});
        // Incremented before use, so the two members are stored as 1 and 2. The collector list
        // offers them in that order, which makes index 0 the one of 河川生物研究所 and index 1 the one of
        // 水産試験場.
        int order = 0;
        for (const auto& [name, org] : std::vector<std::pair<QString, QString>>{{QStringLiteral("山田太郎"), QStringLiteral("河川生物研究所")},
                                                                               {QStringLiteral("佐藤花子"), QStringLiteral("水産試験場")}})
            exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(++order), Value(name), Value(org)});
    }
    void TearDown() override
    {
        // Runs after every test, though just the picker test creates an input assist, so that one
        // left behind by a test that stopped early does not reach the next.
        ReleaseInputAssist();
        PresurveyFixture::TearDown();
    }
    Gyo_Hyo_Kanri* openRegister() { return open<Gyo_Hyo_Kanri>(QStringLiteral("Gyo_Hyo_Kanri"), QStringLiteral("標本管理")); }

    // A stored register row; the counts and the second dates stay Null.
    void storeRow(int order, const QString& specimen, const QString& name, int district, const Value& layer = Value(),
                  const Value& code = Value())
    {
        // The row is written past the form, so it can hold what a save through the grid would not
        // produce. District 1 gets river 810101 and any other district 810102; layer and code are
        // Null unless given. The storage number, the people and both dates are the same for every
        // row, so rows differ by what the caller passes.
        exec(QStringLiteral("INSERT INTO T_魚類標本管理表 (業務コード, 整列番号, 保管番号, 標本番号, 種名, 目録階層コード, 種コード, 地区番号, 調査地区, 河川コード, "
                            "採集年月日1, 採集者氏名, 採集者所属, 同定者氏名, 同定者所属, 同定年月日1) "
                            "VALUES (?, ?, 'B-1', ?, ?, ?, ?, ?, ?, ?, '2026-06-01 00:00:00', '山田太郎', '河川生物研究所', '佐藤花子', '水産試験場', "
                            "'2026-07-01 00:00:00')"),
             {Value(kProject), Value(order), Value(specimen), Value(name), layer, code, Value(QStringLiteral("St.%1").arg(district)),
              Value(district), Value(district == 1 ? 810101 : 810102)});
    }
    // A survey setting of the project and its species records.
    int32_t setting(int district, int32_t project = kProject)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, 1, 1)"), {Value(project), Value(district)});
        // The id of the row just inserted is read back as the highest in the table. That holds
        // while ids grow and nothing else inserts between the two statements.
        return vb::CLng(db.input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_魚類調査設定")));
    }
    void result(int32_t settingId, const QString& name, const QString& table = QStringLiteral("T_魚類調査結果"))
    {
        // A table name cannot be bound as a parameter, so it is joined into the text. This lets
        // the dam edition test write into the lake result table with the same helper.
        exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (調査設定ID, 方法ID, 種名) VALUES (?, 1, ?)"), {Value(settingId), Value(name)});
    }

    // What a person does in a cell: a text typed, or an entry chosen.
    static void put(Gyo_Hyo_Kanri* f, int col, int row, const QString& text)
    {
        // The cell is made active first, then the text set, then Change sent by hand, so the
        // form's handler finds the new text in place. Tests that want a cell altered without that
        // handler call SetText alone.
        f->SS1->SetActiveCell(col, row);
        f->SS1->SetText(col, row, text);
        Q_EMIT f->SS1->Change(col, row);
    }
    static void choose(Gyo_Hyo_Kanri* f, int col, int row, int index)
    {
        // SetRow and SetCol name the cell that SetTypeComboBoxCurSel works on, which is separate
        // from the active cell, so both pairs are needed. The index counts from 0, and both
        // signals follow as they would after a choice from the list.
        f->SS1->SetActiveCell(col, row);
        f->SS1->SetRow(row);
        f->SS1->SetCol(col);
        f->SS1->SetTypeComboBoxCurSel(index);
        Q_EMIT f->SS1->ComboSelChange(col, row);
        Q_EMIT f->SS1->Change(col, row);
    }
    // Every required cell of a row.
    static void completeRow(Gyo_Hyo_Kanri* f, int row, const QString& specimen, int district = 0)
    {
        // A storage number already in the row is kept; an empty cell gets one from the row number,
        // B-2 for row 2. The species is left to the caller, because after a fetch it is already
        // there.
        if (f->SS1->GetText(Gyo_Hyo_Kanri::ColStorage, row).isEmpty()) put(f, Gyo_Hyo_Kanri::ColStorage, row, QStringLiteral("B-%1").arg(row));
        put(f, Gyo_Hyo_Kanri::ColSpecimen, row, specimen);
        choose(f, Gyo_Hyo_Kanri::ColDistrict, row, district);
        put(f, Gyo_Hyo_Kanri::ColCatchDate, row, QStringLiteral("2026/06/01"));
        put(f, Gyo_Hyo_Kanri::ColIdentDate, row, QStringLiteral("2026/07/01"));
        // The collector is the first staff member and the identifier the second, so the two
        // affiliations of a completed row differ and a mix-up between the columns would show.
        choose(f, Gyo_Hyo_Kanri::ColCollector, row, 0);
        choose(f, Gyo_Hyo_Kanri::ColIdentifier, row, 1);
    }
    QStringList stored(const QString& columns = QStringLiteral("整列番号, 標本番号, 種名, 目録階層コード, 種コード"))
    {
        QStringList out;
        // Ordered by the place in the list, with the row id settling ties, so the comparison with
        // a fixed list does not depend on how the database returns the rows.
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM T_魚類標本管理表 WHERE 業務コード = ? ORDER BY 整列番号, 標本ID"),
                                           kRsReadOnly, {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const Value v = rs->Fields(i).Value();
                // Null is written out as the word NULL to tell it from an empty text, and a date
                // loses its time part. A fetched species saved without codes therefore reads
                // 1|F-101|アユ|NULL|NULL.
                cells << (v.isNull() ? QStringLiteral("NULL") : v.isDate() ? v.rawDate().date().toString(Qt::ISODate) : vb::CStr(v));
            }
            out << cells.join(u'|');
        }
        return out;
    }
    static void click(QPushButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        // Work that the click posted to the event loop is done before the caller looks at the
        // form.
        QApplication::processEvents();
    }
};

TEST_F(SpecimenTest, ColumnsAndCaptionsOfBothEditions)
{
    storeRow(1, QStringLiteral("F-001"), QStringLiteral("アユ"), 1);
    for (int flag : {0, 1}) {
        // Set before the form is opened, so each pass builds a register for its own edition: 0 is
        // the river edition, 1 the dam edition.
        AppConfig.Systemflag = flag;
        ScriptedMessages boxes;
        Gyo_Hyo_Kanri* f = openRegister();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), flag ? QStringLiteral("魚類標本管理一覧表") : QStringLiteral("魚類標本管理表"));
        EXPECT_EQ(f->SS1->HeaderText(0, Gyo_Hyo_Kanri::ColSpecies), flag ? QStringLiteral("分類群・種名") : QStringLiteral("和名"));
        // The storage number and the river are the two columns checked here that depend on the
        // edition: shown for flag 0, hidden for flag 1. The columns in the loop below are hidden
        // in both.
        EXPECT_EQ(f->SS1->IsColHidden(Gyo_Hyo_Kanri::ColStorage), flag == 1);
        EXPECT_EQ(f->SS1->IsColHidden(Gyo_Hyo_Kanri::ColRiver), flag == 1);
        for (int c : {int(Gyo_Hyo_Kanri::ColCatchDateEnd), int(Gyo_Hyo_Kanri::ColIdentDateEnd), int(Gyo_Hyo_Kanri::ColPlaceInList), int(Gyo_Hyo_Kanri::ColLayer), int(Gyo_Hyo_Kanri::ColCode), int(Gyo_Hyo_Kanri::ColId)})
            EXPECT_TRUE(f->SS1->IsColHidden(c)) << c;
        EXPECT_EQ(f->SS1->HeaderText(0, Gyo_Hyo_Kanri::ColCatchDate), QStringLiteral("捕獲年月日"));
        EXPECT_EQ(f->SS1->HeaderText(0, Gyo_Hyo_Kanri::ColIdentDate), QStringLiteral("同定年月日"));
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label2(2)"))->text(), QStringLiteral("2026年"));
        // The stored row as loaded: district chosen, river named, dates shown, counts empty.
        EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColDistrict, 1), QStringLiteral("St.1"));
        EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColRiver, 1), QStringLiteral("石狩川"));
        EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColCatchDate, 1), QStringLiteral("2026/06/01"));
        // storeRow leaves the counts Null, and a Null count must come up as an empty cell.
        EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColCount, 1), QString());
        EXPECT_EQ(f->SS1->ComboListAt(Gyo_Hyo_Kanri::ColCollector, 1), (QStringList{QStringLiteral("山田太郎"), QStringLiteral("佐藤花子")}));
        // One stored row plus the empty row kept below it for new entries. The other tests count
        // in the same way, stored or fetched rows plus one.
        EXPECT_EQ(f->SS1->MaxRows(), 2);
        EXPECT_FALSE(f->Command1[0]->isEnabled());
        screenshot(f, flag ? QStringLiteral("specimen_register_dam.png") : QStringLiteral("specimen_register_river.png"));
        // Closed inside the loop so that the next pass opens a register of its own under the other
        // flag. Nothing was edited, so no answer is queued.
        f->close();
        QApplication::processEvents();
    }
}

TEST_F(SpecimenTest, EmptyProjectShowsOneRowWithoutDelete)
{
    ScriptedMessages boxes;
    Gyo_Hyo_Kanri* f = openRegister();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SS1->MaxRows(), 1);
    // With just the empty entry row there is nothing to delete, so the delete button is off along
    // with the save button. The district list is filled all the same, because it comes from the
    // districts and not from the register.
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS1->ComboListAt(Gyo_Hyo_Kanri::ColDistrict, 1), (QStringList{QStringLiteral("St.1"), QStringLiteral("St.2")}));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(SpecimenTest, AutoFetchWithoutResultsChangesNothing)
{
    storeRow(1, QStringLiteral("F-001"), QStringLiteral("アユ"), 1);
    // Results of another project are not this project's.
    result(setting(1, kProject + 1), QStringLiteral("ナマズ"));
    ScriptedMessages boxes;
    Gyo_Hyo_Kanri* f = openRegister();
    ASSERT_NE(f, nullptr);
    click(f->Command3);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColSpecies, 1), QStringLiteral("アユ"));
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    // A fetch that finds nothing is no edit: the stored row stays, the save button stays off and
    // Edited stays false.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Edited());
}

TEST_F(SpecimenTest, AutoFetchListsEachSpeciesOnceAndTheSaveDropsTheOlderRows)
{
    // This older row carries codes in the hidden columns. If the fetch reused its grid row without
    // emptying it, 12 and 3456 would turn up in the loop over the columns below.
    storeRow(1, QStringLiteral("F-001"), QStringLiteral("ナマズ"), 1, Value(12), Value(3456));
    storeRow(2, QStringLiteral("F-002"), QStringLiteral("コイ"), 1);
    storeRow(3, QStringLiteral("F-003"), QStringLiteral("フナ"), 2);
    const int32_t s1 = setting(1), s2 = setting(2);
    // ウグイ is stored before アユ in the first district, yet the fetch must list アユ first, so the
    // expected order cannot come from the order of insertion.
    result(s1, QStringLiteral("ウグイ"));
    result(s1, QStringLiteral("アユ"));
    result(s2, QStringLiteral("アユ"));  // the same species at a second unit
    result(s2, QStringLiteral("ウグイ"));
    result(setting(1, kProject + 1), QStringLiteral("ナマズ"));
    ScriptedMessages boxes;
    Gyo_Hyo_Kanri* f = openRegister();
    ASSERT_NE(f, nullptr);
    click(f->Command3);
    EXPECT_EQ(boxes.count(), 0);  // replaced without a question
    // Four result records of two species give two rows, plus the empty entry row. It is an ASSERT
    // because the steps below work on rows 1 and 2.
    ASSERT_EQ(f->SS1->MaxRows(), 3);
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColSpecies, 1), QStringLiteral("アユ"));
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColSpecies, 2), QStringLiteral("ウグイ"));
    // The loop takes in the hidden columns up to the row id. An empty id means that a fetched row
    // is not tied to any stored one, so the save has to add it and not update an older row.
    for (int c = 1; c <= Gyo_Hyo_Kanri::ColId; ++c)
        if (c != Gyo_Hyo_Kanri::ColSpecies) { EXPECT_EQ(f->SS1->GetText(c, 1), QString()) << c; }
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    EXPECT_TRUE(f->Edited());

    completeRow(f, 1, QStringLiteral("F-101"));
    completeRow(f, 2, QStringLiteral("F-102"), 1);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The three older rows are gone only now, with the save; the fetch itself changed just the
    // grid. The new rows are numbered 1 and 2 by position.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|F-101|アユ|NULL|NULL"), QStringLiteral("2|F-102|ウグイ|NULL|NULL")}));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    f->close();
    QApplication::processEvents();

    // Read again, the register is the fetched one only.
    Gyo_Hyo_Kanri* again = openRegister();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SS1->MaxRows(), 3);
    // Row 2 was completed with district index 1, so St.2 and its river must come back from the
    // table, not from anything the first form still held.
    EXPECT_EQ(again->SS1->GetText(Gyo_Hyo_Kanri::ColDistrict, 2), QStringLiteral("St.2"));
    EXPECT_EQ(again->SS1->GetText(Gyo_Hyo_Kanri::ColRiver, 2), QStringLiteral("空知川"));
}

TEST_F(SpecimenTest, DamEditionFetchesLakeResultsToo)
{
    AppConfig.Systemflag = 1;
    const int32_t river = setting(1), lake = setting(2);
    // ウグイ is in both result tables and ワカサギ in the lake table alone. Three records must therefore
    // give two rows: the tables are read together and a species found in both is listed once.
    result(river, QStringLiteral("ウグイ"));
    result(lake, QStringLiteral("ワカサギ"), QStringLiteral("T_魚類調査結果_ダム湖"));
    result(lake, QStringLiteral("ウグイ"), QStringLiteral("T_魚類調査結果_ダム湖"));
    ScriptedMessages boxes;
    Gyo_Hyo_Kanri* f = openRegister();
    ASSERT_NE(f, nullptr);
    click(f->Command3);
    ASSERT_EQ(f->SS1->MaxRows(), 3);
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColSpecies, 1), QStringLiteral("ウグイ"));
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColSpecies, 2), QStringLiteral("ワカサギ"));
    // No storage number in the dam edition, and none required.
    completeRow(f, 1, QStringLiteral("D-1"));
    // completeRow has just put B-1 into the storage column, which this edition hides. It is
    // emptied again, without a Change, so that the save meets a row with no storage number and has
    // to accept it as Null.
    f->SS1->SetText(Gyo_Hyo_Kanri::ColStorage, 1, QString());
    completeRow(f, 2, QStringLiteral("D-2"));
    f->SS1->SetText(Gyo_Hyo_Kanri::ColStorage, 2, QString());
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(QStringLiteral("保管番号, 種名")), (QStringList{QStringLiteral("NULL|ウグイ"), QStringLiteral("NULL|ワカサギ")}));
}

TEST_F(SpecimenTest, StaffFillsTheAffiliationAndDistrictTheRiver)
{
    ScriptedMessages boxes;
    Gyo_Hyo_Kanri* f = openRegister();
    ASSERT_NE(f, nullptr);
    choose(f, Gyo_Hyo_Kanri::ColCollector, 1, 1);
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColCollectorOrg, 1), QStringLiteral("水産試験場"));
    choose(f, Gyo_Hyo_Kanri::ColIdentifier, 1, 0);
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColIdentifierOrg, 1), QStringLiteral("河川生物研究所"));
    // The drop-down's own selection event alone fills it as well.
    f->SS1->SetRow(1);
    f->SS1->SetCol(Gyo_Hyo_Kanri::ColIdentifier);
    f->SS1->SetTypeComboBoxCurSel(1);
    Q_EMIT f->SS1->ComboSelChange(Gyo_Hyo_Kanri::ColIdentifier, 1);
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColIdentifierOrg, 1), QStringLiteral("水産試験場"));
    choose(f, Gyo_Hyo_Kanri::ColDistrict, 1, 1);
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColRiver, 1), QStringLiteral("空知川"));
    // Choosing back shows that the river is replaced on each choice and not merely filled while it
    // is empty.
    choose(f, Gyo_Hyo_Kanri::ColDistrict, 1, 0);
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColRiver, 1), QStringLiteral("石狩川"));
    // Working in the empty entry row adds a new empty one below it, so the grid has two rows
    // although nothing is stored.
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    EXPECT_TRUE(f->Command1[0]->isEnabled());

    // A district on a river outside the project's list leaves the name as it was.
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 河川コード, 地区番号, Flag) VALUES (?, 3, 999999, 'St.3', 0)"), {Value(kProject)});
    // The answer is queued before close, because the question about the unsaved edits comes up
    // while close is running.
    boxes.answer(vbYes);  // leave without saving
    f->close();
    QApplication::processEvents();
    Gyo_Hyo_Kanri* g = openRegister();
    ASSERT_NE(g, nullptr);
    // St.1 comes first to put 石狩川 into the cell. Index 2 is the new St.3, and since its river has
    // no name the cell must still read 石狩川 afterwards.
    choose(g, Gyo_Hyo_Kanri::ColDistrict, 1, 0);
    choose(g, Gyo_Hyo_Kanri::ColDistrict, 1, 2);
    EXPECT_EQ(g->SS1->GetText(Gyo_Hyo_Kanri::ColRiver, 1), QStringLiteral("石狩川"));
}

TEST_F(SpecimenTest, IncompleteRowsAreRefused)
{
    // The column serves twice: it is the cell that is spoiled and the cell where the refused save
    // must put the cursor. clearChoice marks a drop-down, which is emptied by its selection and
    // not by a text.
    struct Case {
        const char* what;
        int col;
        QString value;
        bool clearChoice;
        QString message;
    };
    // A missing entry and a wrong one have different messages. 2026/13/40 has the shape of a date
    // but no such month or day, so it counts as wrong, while an emptied identification date counts
    // as missing.
    const std::vector<Case> cases = {
        {"no collector", Gyo_Hyo_Kanri::ColCollector, QString(), true, QStringLiteral("データを入力して下さい。")},
        {"no identifier", Gyo_Hyo_Kanri::ColIdentifier, QString(), true, QStringLiteral("データを入力して下さい。")},
        {"identification date no date", Gyo_Hyo_Kanri::ColIdentDate, QStringLiteral("7月上旬"), false, QStringLiteral("データが正しくありません。")},
        {"capture date no date", Gyo_Hyo_Kanri::ColCatchDate, QStringLiteral("2026/13/40"), false, QStringLiteral("データが正しくありません。")},
        {"no identification date", Gyo_Hyo_Kanri::ColIdentDate, QString(), false, QStringLiteral("データを入力して下さい。")},
        {"no storage number (river edition)", Gyo_Hyo_Kanri::ColStorage, QString(), false, QStringLiteral("データを入力して下さい。")},
        {"no specimen number", Gyo_Hyo_Kanri::ColSpecimen, QString(), false, QStringLiteral("データを入力して下さい。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages boxes;
        Gyo_Hyo_Kanri* f = openRegister();
        ASSERT_NE(f, nullptr);
        put(f, Gyo_Hyo_Kanri::ColSpecies, 1, QStringLiteral("アユ"));
        // Each case starts from a complete row and then spoils one cell, so the single message
        // expected below can only be about that cell.
        completeRow(f, 1, QStringLiteral("F-1"));
        if (c.clearChoice) {
            f->SS1->SetRow(1);
            f->SS1->SetCol(c.col);
            // Index -1 takes the choice away, and Change tells the form about it.
            f->SS1->SetTypeComboBoxCurSel(-1);
            Q_EMIT f->SS1->Change(c.col, 1);
        } else {
            put(f, c.col, 1, c.value);
        }
        // The cursor is parked in the remarks, a column no case uses. ActiveCol can then equal the
        // case's column only if the refused save moved it there.
        f->SS1->SetActiveCell(Gyo_Hyo_Kanri::ColRemarks, 1);
        click(f->Command1[0]);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(c.message)) << boxes.last().text.toStdString();
        EXPECT_EQ(f->SS1->ActiveCol(), c.col);
        EXPECT_EQ(rowCount(QStringLiteral("T_魚類標本管理表")), 0);
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        // The refused row is still unsaved, so close will ask; Yes leaves without saving and the
        // next case starts from an empty table.
        boxes.answer(vbYes);
        f->close();
        QApplication::processEvents();
    }
}

// A specimen whose capture date was not recorded is saved without one (the
// date is checked only when filled) and shows an empty cell again.
TEST_F(SpecimenTest, ARowWithoutCaptureDateIsSavedAndReadBackEmpty)
{
    ScriptedMessages boxes;
    Gyo_Hyo_Kanri* f = openRegister();
    ASSERT_NE(f, nullptr);
    put(f, Gyo_Hyo_Kanri::ColSpecies, 1, QStringLiteral("アユ"));
    completeRow(f, 1, QStringLiteral("F-1"));
    put(f, Gyo_Hyo_Kanri::ColSpecies, 2, QStringLiteral("ウグイ"));
    completeRow(f, 2, QStringLiteral("F-2"), 1);
    // Emptied after completeRow, which fills the date. Row 2 keeps its own, to show that the Null
    // stays with the row it belongs to.
    put(f, Gyo_Hyo_Kanri::ColCatchDate, 1, QString());
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(stored(QStringLiteral("標本番号, 採集年月日1, 同定年月日1")),
              (QStringList{QStringLiteral("F-1|NULL|2026-07-01"), QStringLiteral("F-2|2026-06-01|2026-07-01")}));
    f->close();
    QApplication::processEvents();
    Gyo_Hyo_Kanri* again = openRegister();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SS1->GetText(Gyo_Hyo_Kanri::ColSpecimen, 1), QStringLiteral("F-1"));
    EXPECT_TRUE(again->SS1->GetText(Gyo_Hyo_Kanri::ColCatchDate, 1).isEmpty());
    EXPECT_EQ(again->SS1->GetText(Gyo_Hyo_Kanri::ColCatchDate, 2), QStringLiteral("2026/06/01"));
}

TEST_F(SpecimenTest, MovedRowsKeepTheirNamesAndCodesTogether)
{
    storeRow(1, QStringLiteral("F-001"), QStringLiteral("アユ"), 1, Value(12), Value(111));
    storeRow(2, QStringLiteral("F-002"), QStringLiteral("ウグイ"), 2, Value(12), Value(222));
    ScriptedMessages boxes;
    Gyo_Hyo_Kanri* f = openRegister();
    ASSERT_NE(f, nullptr);
    // The move buttons act on the active row, so row 2 is made active first. After the move the
    // cursor is expected on row 1, with the row it followed.
    f->SS1->SetActiveCell(Gyo_Hyo_Kanri::ColSpecimen, 2);
    EXPECT_TRUE(f->Command2[0]->isEnabled());
    click(f->Command2[0]);  // up
    EXPECT_EQ(f->SS1->ActiveRow(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColSpecies, 1), QStringLiteral("ウグイ"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The place numbers are given anew from the grid order, while the specimen number, the codes,
    // the district and the river travel with their species: code 222 stays with ウグイ, now first.
    EXPECT_EQ(stored(QStringLiteral("整列番号, 標本番号, 種名, 目録階層コード, 種コード, 調査地区, 河川コード")),
              (QStringList{QStringLiteral("1|F-002|ウグイ|12|222|2|810102"), QStringLiteral("2|F-001|アユ|12|111|1|810101")}));
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColPlaceInList, 1), QStringLiteral("1"));

    // The codes of the hidden columns are written with every save.
    f->SS1->SetText(Gyo_Hyo_Kanri::ColCode, 2, QStringLiteral("333"));
    put(f, Gyo_Hyo_Kanri::ColRemarks, 2, QStringLiteral("再同定"));
    click(f->Command1[0]);
    EXPECT_EQ(stored(QStringLiteral("種名, 種コード, 備考")), (QStringList{QStringLiteral("ウグイ|222|NULL"), QStringLiteral("アユ|333|再同定")}));
}

TEST_F(SpecimenTest, DeleteRemovesTheOneLoadedRowOfTwoAlike)
{
    // Two rows alike in 標本番号, 種名 and 地区, with a quote in the name.
    const QString name = QStringLiteral("ヨシノボリ'属");
    storeRow(1, QStringLiteral("F-001"), name, 1);
    storeRow(2, QStringLiteral("F-001"), name, 1);
    // The remark is the one visible difference between the two rows, so it shows afterwards which
    // of them was deleted.
    exec(QStringLiteral("UPDATE T_魚類標本管理表 SET 備考 = '二つ目' WHERE 整列番号 = 2"));
    ScriptedMessages boxes;
    Gyo_Hyo_Kanri* f = openRegister();
    ASSERT_NE(f, nullptr);
    // An unsaved edit elsewhere stays unsaved.
    put(f, Gyo_Hyo_Kanri::ColRemarks, 1, QStringLiteral("未保存"));
    f->SS1->SetActiveCell(Gyo_Hyo_Kanri::ColSpecimen, 2);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.calls().first().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(boxes.calls().first().title, QStringLiteral("行削除"));
    // The row left has remark NULL. So the second row went, not the first or both, and the text
    // typed into row 1 was not written along with the delete.
    EXPECT_EQ(stored(QStringLiteral("標本番号, 種名, 備考")), QStringList{QStringLiteral("F-001|") + name + QStringLiteral("|NULL")});
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    // The delete goes straight to the table, without a save, and so has to leave its own update
    // stamp for the project.
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_魚類標本管理表"), kProject));
    // The remark typed into row 1 is still waiting to be saved, so the delete must not switch the
    // save button off.
    EXPECT_TRUE(f->Command1[0]->isEnabled());

    // Cancel deletes nothing; a row never saved leaves the grid only.
    f->SS1->SetActiveCell(Gyo_Hyo_Kanri::ColSpecimen, 1);
    boxes.answer(vbCancel);
    click(f->Command1[2]);
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    // Typing into the empty row 2 adds a third row, and deleting row 2 brings the grid back to
    // two. The table still holds its one row, since this one had never been stored.
    put(f, Gyo_Hyo_Kanri::ColSpecies, 2, QStringLiteral("アユ"));
    f->SS1->SetActiveCell(Gyo_Hyo_Kanri::ColSpecimen, 2);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    EXPECT_EQ(rowCount(QStringLiteral("T_魚類標本管理表")), 1);
}

TEST_F(SpecimenTest, EmptyCountsAreSavedAsZeroAndShownEmpty)
{
    ScriptedMessages boxes;
    Gyo_Hyo_Kanri* f = openRegister();
    ASSERT_NE(f, nullptr);
    put(f, Gyo_Hyo_Kanri::ColSpecies, 1, QStringLiteral("アユ"));
    completeRow(f, 1, QStringLiteral("F-1"));
    // The total and the females are given and the males left empty. The empty one is stored as 0
    // and comes back as an empty cell, so the register does not tell a typed 0 from no entry.
    put(f, Gyo_Hyo_Kanri::ColCount, 1, QStringLiteral("12"));
    put(f, Gyo_Hyo_Kanri::ColFemale, 1, QStringLiteral("5"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(QStringLiteral("個体数, 雌, 雄, 採集年月日1, 同定年月日1, 採集者所属, 同定者所属")),
              QStringList{QStringLiteral("12|5|0|2026-06-01|2026-07-01|河川生物研究所|水産試験場")});
    f->close();
    QApplication::processEvents();
    Gyo_Hyo_Kanri* g = openRegister();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->SS1->GetText(Gyo_Hyo_Kanri::ColCount, 1), QStringLiteral("12"));
    EXPECT_EQ(g->SS1->GetText(Gyo_Hyo_Kanri::ColFemale, 1), QStringLiteral("5"));
    EXPECT_EQ(g->SS1->GetText(Gyo_Hyo_Kanri::ColMale, 1), QString());
}

TEST_F(SpecimenTest, FailedSaveKeepsTheTableAndTheEdits)
{
    storeRow(1, QStringLiteral("F-001"), QStringLiteral("アユ"), 1);
    ScriptedMessages boxes;
    Gyo_Hyo_Kanri* f = openRegister();
    ASSERT_NE(f, nullptr);
    put(f, Gyo_Hyo_Kanri::ColRemarks, 1, QStringLiteral("変更"));
    // Without the table of update stamps the save cannot finish. The remark must then not be in
    // the register table either, which shows that the two are written together or not at all.
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    boxes.answer(vbNo).answer(vbNo);
    click(f->Command1[0]);
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(stored(QStringLiteral("種名, 備考")), QStringList{QStringLiteral("アユ|NULL")});
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColRemarks, 1), QStringLiteral("変更"));
    // Nothing is typed again before this second click: the edit kept in the grid is enough for the
    // save once the table is back.
    click(f->Command1[0]);
    EXPECT_EQ(stored(QStringLiteral("種名, 備考")), QStringList{QStringLiteral("アユ|変更")});

    // A register table that cannot be opened is a failed save too.
    put(f, Gyo_Hyo_Kanri::ColRemarks, 1, QStringLiteral("再変更"));
    exec(QStringLiteral("ALTER TABLE T_魚類標本管理表 RENAME TO T_魚類標本管理表_退避"));
    // The messages of the first failure are cleared so that the count below covers this one alone.
    boxes.clear();
    boxes.answer(vbNo);
    click(f->Command1[0]);
    exec(QStringLiteral("ALTER TABLE T_魚類標本管理表_退避 RENAME TO T_魚類標本管理表"));
    EXPECT_GE(boxes.count(), 2);  // the retry question, then the failure
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColRemarks, 1), QStringLiteral("再変更"));
    EXPECT_EQ(stored(QStringLiteral("種名, 備考")), QStringList{QStringLiteral("アユ|変更")});
}

TEST_F(SpecimenTest, SpeciesPickerByCtrlEAlwaysAndOnEnteringOnlyWhenOn)
{
    for (int assist : {0, 1}) {
        SCOPED_TRACE(assist);
        // Set before the assist is created and the form opened, so that both work under the
        // setting of this pass.
        AppConfig.InpAssist = assist;
        ASSERT_TRUE(CreateInputAssist(1));
        ScriptedMessages boxes;
        Gyo_Hyo_Kanri* f = openRegister();
        ASSERT_NE(f, nullptr);
        InputAssist->Pick(QStringLiteral("カワヤツメ"));
        // Going to another column first makes the next step a real entry into the species cell,
        // which is what brings up the offer.
        f->SS1->SetActiveCell(Gyo_Hyo_Kanri::ColSpecimen, 1);
        f->SS1->SetActiveCell(Gyo_Hyo_Kanri::ColSpecies, 1);
        QApplication::processEvents();  // the offer after the move is posted to the event loop
        EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColSpecies, 1), assist ? QStringLiteral("カワヤツメ") : QString());
        InputAssist->Pick(QStringLiteral("ウナギ"));
        int key = Qt::Key_E;
        // The handler gets the key by reference and sets it to 0 to say that it has used it;
        // otherwise the key would go on to the cell as well.
        Q_EMIT f->SS1->KeyDown(key, 2);
        QApplication::processEvents();
        EXPECT_EQ(key, 0);
        // With the assist on this replaces the name picked on entering, and with it off it fills
        // an empty cell, so the key works in both settings.
        EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColSpecies, 1), QStringLiteral("ウナギ"));
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        boxes.answer(vbYes);
        f->close();
        QApplication::processEvents();
    }
}

}  // namespace

TEST_F(SpecimenTest, ADistrictWithoutNumberLeavesTheOtherDistrictsListed)
{
    // The first district of the table was brought in without 地区番号.
    exec(QStringLiteral("DELETE FROM T_魚類調査地区"));
    // Inserted first and without a number, so that the register meets it before the two districts
    // that have one. Reading the list must go past it and still offer St.1 and St.2.
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 河川コード, Flag) VALUES (?, 5, 810101, 0)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 河川コード, 地区番号, Flag) VALUES (?, 1, 810101, 'St.1', 0)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 河川コード, 地区番号, Flag) VALUES (?, 2, 810102, 'St.2', 0)"), {Value(kProject)});
    storeRow(1, QStringLiteral("F-1"), QStringLiteral("アユ"), 2);
    ScriptedMessages boxes;
    Gyo_Hyo_Kanri* f = openRegister();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColDistrict, 1), QStringLiteral("St.2"));
    EXPECT_EQ(f->SS1->GetText(Gyo_Hyo_Kanri::ColRiver, 1), QStringLiteral("空知川"));
    // The row saves back under its district.
    put(f, Gyo_Hyo_Kanri::ColSpecimen, 1, QStringLiteral("F-2"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // Both the number text and the district code are compared, so a shift in the list caused by
    // the unnumbered district would be noticed in either.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類標本管理表 WHERE 標本番号 = 'F-2' AND 地区番号 = 'St.2' AND 調査地区 = 2")), 1);
}
