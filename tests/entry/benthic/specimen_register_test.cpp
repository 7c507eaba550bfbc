// The two benthic specimen registers as a person uses them, over the shipped
// masters: "自動取得" from the project's results, the checks of each edition,
// lines moved and saved keeping names and codes together, a lake district
// switching the environment list, a typed unknown district, the delete of
// one line of two alike, and the dam edition's columns.

#include "entry/benthic/BenthicSpecimenRegister.h"
#include "BenthicFixture.h"
#include "platform/db/Database.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"

#include <QClipboard>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {


// Drives the specimen register form through its grid, its buttons and its right-click menu, then
// reads the tables with SQL to see what a save or delete really stored. A test calls prepare
// first, because the districts and surveyors it inserts are what the form looks up when a line is
// filled, and only then openRegister. Lines are entered with set, fillLine and TypeCell, and the
// buttons are clicked like a user would. ScriptedMessages collects the message boxes, so an
// accepted save is one that leaves its count at 0. Where a box asks a question, the answer has to
// be queued before the click.
class BenthicRegisterTest : public fendle::test::BenthicFixture {
protected:
    void prepare(bool dam)
    {
        // The project has to be open before the inserts below, which all carry its code.
        open(2, dam);
        // The two districts differ in Flag and river on purpose: St.1 has Flag 0 and river 100,
        // L.2 has Flag 1 and river 200. The lake test needs both differences, since choosing L.2
        // must swap the environment list and bring in the other river.
        exec(QStringLiteral("INSERT INTO T_底生調査地区 (業務コード, 調査地区, Flag, 河川コード, 地区番号) VALUES (?, 1, 0, 100, 'St.1')"), {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_底生調査地区 (業務コード, 調査地区, Flag, 河川コード, 地区番号) VALUES (?, 2, 1, 200, 'L.2')"), {Value(kProject)});
        // These names are the ones fillLine enters as collector and identifier. The organisation
        // is never typed by a test; the form has to find it from the name.
        for (const auto& [n, name, org] : {std::tuple{1, QStringLiteral("山田太郎"), QStringLiteral("河川生物研究所")},
                                           std::tuple{2, QStringLiteral("鈴木花子"), QStringLiteral("水辺環境コンサルタント")}})
            exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(n), Value(name), Value(org)});
    }
    // Builds the register, shows it from the opener and returns when its window is exposed. The
    // opener is created on the first call and used again afterwards, so a test can open one
    // register after another, as the dam test does. The wait is checked with EXPECT because a
    // function that returns a value cannot use ASSERT.
    Tei_Hyo_Kanri* openRegister(Tei_Hyo_Kanri::Register which)
    {
        if (!opener) {
            opener = new QWidget;
            opener->setObjectName(QStringLiteral("All_Main"));
            opener->show();
        }
        auto* f = new Tei_Hyo_Kanri(which);
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // Puts the text into the cell and raises Change by hand, so that the form's handler runs as
    // after a user's edit; the tests rely on it to fill the river, the organisation and the
    // environment list. The cell is made active first, and the events are processed so that queued
    // work is done before the next step.
    void set(Tei_Hyo_Kanri* f, Tei_Hyo_Kanri::Field field, int row, const QString& text)
    {
        f->SS1->SetActiveCell(f->Col(field), row);
        f->SS1->SetText(f->Col(field), row, text);
        Q_EMIT f->SS1->Change(f->Col(field), row);
        QApplication::processEvents();
    }
    // Everything a save needs on a line (the river edition also the identification date).
    void fillLine(Tei_Hyo_Kanri* f, int row, const QString& specimen, const QString& district, bool identDate)
    {
        // The name column is left alone: fetched lines already have one, and the other tests type
        // it themselves before or after this call.
        TypeCell(f->SS1, f->Col(Tei_Hyo_Kanri::FSpecimen), row, specimen);
        set(f, Tei_Hyo_Kanri::FDistrict, row, district);
        set(f, Tei_Hyo_Kanri::FDate1, row, QStringLiteral("2026/06/01"));
        set(f, Tei_Hyo_Kanri::FCollector, row, QStringLiteral("山田太郎"));
        set(f, Tei_Hyo_Kanri::FIdentifier, row, QStringLiteral("鈴木花子"));
        // The callers pass false for the taxon register and for the dam edition, where a save must
        // pass without this date.
        if (identDate) set(f, Tei_Hyo_Kanri::FIdentDate1, row, QStringLiteral("2026/07/10"));
    }
    QString cell(Tei_Hyo_Kanri* f, Tei_Hyo_Kanri::Field field, int row) { return f->SS1->GetText(f->Col(field), row); }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The project's benthic results of the river-type districts: three species.
    void results()
    {
        // One survey setting in district 1, the district with Flag 0, is enough to carry all the
        // result rows below.
        exec(QStringLiteral("INSERT INTO T_底生調査設定 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号) VALUES (?, 1, 1, 1, 1, 1010, 0)"),
             {Value(kProject)});
        // The insert does not tell which ID the database gave the setting, so the highest one is
        // read back and used as the key of the results.
        const long id = count(QStringLiteral("SELECT Max(調査設定ID) FROM T_底生調査設定"));
        // マシジミ is entered twice, so four result rows hold three different names and the fetch has
        // to fold the pair into one line.
        for (const QString& name : {QStringLiteral("マシジミ"), QStringLiteral("カワシンジュガイ"), QStringLiteral("ゲンジボタル"), QStringLiteral("マシジミ")})
            exec(QStringLiteral("INSERT INTO T_底生調査結果 (調査設定ID, 種名, 個体数) VALUES (?, ?, 1)"), {Value(static_cast<int>(id)), Value(name)});
    }
    // Gives failure messages the text of the first box. The count is checked because first() must
    // not be called on an empty list.
    static QString firstBox(const ScriptedMessages& boxes) { return boxes.count() ? boxes.calls().first().text : QString(); }
};

// The stages build on each other: the fetched lines are filled until a save passes, and the second
// fetch is then tried against the rows that save stored.
TEST_F(BenthicRegisterTest, AutoFetchListsTheResultSpeciesAndASaveNeedsEveryRequiredCell)
{
    prepare(false);
    results();
    ScriptedMessages boxes;
    Tei_Hyo_Kanri* f = openRegister(Tei_Hyo_Kanri::ImportantSpecies);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("底生重要種標本管理表"));
    // An empty register still shows one blank line for entry, and there is nothing to delete yet.
    EXPECT_EQ(f->SS1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    click(f->Command3);
    // Three species and the blank entry line make 4.
    ASSERT_EQ(f->SS1->MaxRows(), 4);
    // The results went in as マシジミ, カワシンジュガイ, ゲンジボタル, マシジミ; the lines come out sorted by name, not
    // in that order.
    EXPECT_EQ((QStringList{cell(f, Tei_Hyo_Kanri::FName, 1), cell(f, Tei_Hyo_Kanri::FName, 2), cell(f, Tei_Hyo_Kanri::FName, 3)}),
              (QStringList{QStringLiteral("カワシンジュガイ"), QStringLiteral("ゲンジボタル"), QStringLiteral("マシジミ")}));
    // The fetch alone counts as a change, so the lines can be saved before anything is typed.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Each missing cell stops the save, in order, on the first line.
    struct Step {
        Tei_Hyo_Kanri::Field field;
        QString value;
    };
    // The order of this list is the order in which the form checks the cells. A step first expects
    // the complaint about its own cell and then fills it, so swapping two entries makes the loop
    // fail.
    const Step steps[] = {{Tei_Hyo_Kanri::FSpecimen, QStringLiteral("B-01")},       {Tei_Hyo_Kanri::FDistrict, QStringLiteral("St.1")},
                          {Tei_Hyo_Kanri::FDate1, QStringLiteral("2026/06/01")},   {Tei_Hyo_Kanri::FCollector, QStringLiteral("山田太郎")},
                          {Tei_Hyo_Kanri::FIdentifier, QStringLiteral("鈴木花子")}, {Tei_Hyo_Kanri::FIdentDate1, QStringLiteral("2026/07/10")}};
    for (const Step& s : steps) {
        // Boxes from the step before are dropped, so that a count of 1 belongs to this click.
        boxes.clear();
        click(f->Command1[0]);
        ASSERT_EQ(boxes.count(), 1) << f->Col(s.field);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("データを入力して下さい。"))) << boxes.last().text.toStdString();
        // The refused save also takes the cursor to the missing cell, column and row, which shows
        // that the complaint is about this step's field.
        EXPECT_EQ(f->SS1->ActiveCol(), f->Col(s.field));
        EXPECT_EQ(f->SS1->ActiveRow(), 1);
        set(f, s.field, 1, s.value);
    }
    // Nobody typed these two cells: the organisation came with the collector's name, and the river
    // with district St.1, which has river code 100.
    EXPECT_EQ(cell(f, Tei_Hyo_Kanri::FCollectorOrg, 1), QStringLiteral("河川生物研究所"));
    EXPECT_EQ(cell(f, Tei_Hyo_Kanri::FRiver, 1), QStringLiteral("多摩川"));
    // A date outside 1950-2100 is refused.
    fillLine(f, 2, QStringLiteral("B-02"), QStringLiteral("St.1"), true);
    set(f, Tei_Hyo_Kanri::FDate1, 2, QStringLiteral("1949/12/31"));
    fillLine(f, 3, QStringLiteral("B-03"), QStringLiteral("St.1"), true);
    boxes.clear();
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(f->SS1->ActiveCol(), f->Col(Tei_Hyo_Kanri::FDate1));
    EXPECT_EQ(f->SS1->ActiveRow(), 2);
    EXPECT_EQ(rows(QStringLiteral("T_底生重要種標本管理表"), kProject), 0);
    set(f, Tei_Hyo_Kanri::FDate1, 2, QStringLiteral("2026/06/02"));
    boxes.clear();
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Three lines stored; the blank fourth line is skipped without a complaint.
    EXPECT_EQ(rows(QStringLiteral("T_底生重要種標本管理表"), kProject), 3);
    // Fetched lines carry no codes: both stay Null.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生重要種標本管理表 WHERE 目録階層コード Is Null AND 種コード Is Null AND 調査地区 = 1 AND 河川コード = 100")), 3);
    // Checks that the line number became 整列番号, that the looked-up organisation was stored, and
    // that the typed text 2026/07/10 arrived as a date.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生重要種標本管理表 WHERE 種名 = 'カワシンジュガイ' AND 整列番号 = 1 AND 採集者所属 = '河川生物研究所' "
                                   "AND 同定年月日1 = #2026/07/10#")),
              1);
    EXPECT_TRUE(stamped(QStringLiteral("T_底生重要種標本管理表")));
    screenshot(f, QStringLiteral("Tei_Hyo_Kanri.png"));
    // A second fetch replaces the register: the next save leaves no old row behind.
    click(f->Command3);
    // The fetch brings only the names, so the required cells have to be filled again. The numbers
    // now start with C to tell the new rows from the B rows of the first save.
    for (int r = 1; r <= 3; ++r) fillLine(f, r, QStringLiteral("C-%1").arg(r), QStringLiteral("St.1"), true);
    boxes.clear();
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Still 3 and not 6: the second save took the place of the first one's rows.
    EXPECT_EQ(rows(QStringLiteral("T_底生重要種標本管理表"), kProject), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生重要種標本管理表 WHERE 標本番号 Like 'B-*'")), 0);
}

// Codes are not retyped here, so a move that carried only the visible name would store a species
// under another one's code.
TEST_F(BenthicRegisterTest, MovedLinesKeepNamesAndCodesTogetherAndOneOfTwoAlikeIsDeletedAlone)
{
    prepare(false);
    // Stored rows: two alike in 標本番号, 種名 and 調査地区, and a checked one.
    const char* sql = "INSERT INTO T_底生重要種標本管理表 (業務コード, 整列番号, 標本番号, 種名, 目録階層コード, 種コード, 地区番号, 調査地区, 河川コード, "
                      "採集年月日1, 採集者氏名, 同定者氏名, 同定年月日1) VALUES (?, ?, ?, ?, ?, ?, 'St.1', 1, 100, #2026/06/01#, '山田太郎', '鈴木花子', #2026/07/01#)";
    // This row and the next differ only in 整列番号. A delete that looked for 標本番号, 種名 and 調査地区 would
    // therefore hit both, which is the case tested further down.
    exec(QString::fromUtf8(sql), {Value(kProject), Value(1), Value(QStringLiteral("A-1")), Value(QStringLiteral("マシジミ")), Value(10), Value(19000096)});
    exec(QString::fromUtf8(sql), {Value(kProject), Value(2), Value(QStringLiteral("A-1")), Value(QStringLiteral("マシジミ")), Value(10), Value(19000096)});
    exec(QString::fromUtf8(sql), {Value(kProject), Value(3), Value(QStringLiteral("A-3")), Value(QStringLiteral("ニホンザリガニ")), Value(10), Value(19000114)});
    ScriptedMessages boxes;
    Tei_Hyo_Kanri* f = openRegister(Tei_Hyo_Kanri::ImportantSpecies);
    // Three stored rows and the blank line.
    ASSERT_EQ(f->SS1->MaxRows(), 4);
    EXPECT_EQ(cell(f, Tei_Hyo_Kanri::FDistrict, 3), QStringLiteral("St.1"));
    // The crayfish goes to the top; its codes go with it.
    f->SS1->SetActiveCell(f->Col(Tei_Hyo_Kanri::FSpecimen), 3);
    // A click moves the active line up by one. Two clicks take it from 3 to 2 to 1, which works
    // only if the active cell travels with the line.
    click(f->Command2[0]);
    click(f->Command2[0]);
    EXPECT_EQ(cell(f, Tei_Hyo_Kanri::FName, 1), QStringLiteral("ニホンザリガニ"));
    EXPECT_EQ(cell(f, Tei_Hyo_Kanri::FCode, 1), QStringLiteral("19000114"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // The query selects 整列番号 itself, so the 1 is the crayfish's new position and not a number of
    // rows.
    EXPECT_EQ(count(QStringLiteral("SELECT 整列番号 FROM T_底生重要種標本管理表 WHERE 種名 = 'ニホンザリガニ' AND 種コード = 19000114")), 1);
    // The twins were at 1 and 2 and have both slipped down by one, with their code unchanged.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生重要種標本管理表 WHERE 種名 = 'マシジミ' AND 種コード = 19000096 AND 整列番号 In (2, 3)")), 2);
    // The delete of line 2 takes that one stored row, not its twin.
    f->SS1->SetActiveCell(f->Col(Tei_Hyo_Kanri::FSpecimen), 2);
    // The question comes up inside the click, so the answer must be waiting. That no answer is
    // left over afterwards proves the question was asked.
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(boxes.unusedAnswers(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生重要種標本管理表 WHERE 標本番号 = 'A-1'")), 1);
    // Two stored lines and the blank one remain.
    EXPECT_EQ(f->SS1->MaxRows(), 3);
    // A line typed and never saved goes without touching the table.
    TypeCell(f->SS1, f->Col(Tei_Hyo_Kanri::FSpecimen), 3, QStringLiteral("X-9"));
    f->SS1->SetActiveCell(f->Col(Tei_Hyo_Kanri::FSpecimen), 3);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    // The crayfish and the remaining twin are still there.
    EXPECT_EQ(rows(QStringLiteral("T_底生重要種標本管理表"), kProject), 2);
}

TEST_F(BenthicRegisterTest, ALakeDistrictSwitchesTheEnvironmentListAndAnUnknownDistrictIsStoredWithoutKeys)
{
    prepare(false);
    ScriptedMessages boxes;
    Tei_Hyo_Kanri* f = openRegister(Tei_Hyo_Kanri::TaxonGroups);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("底生標本管理表"));
    // The list is read from a cell, column and row, because lines in districts of different types
    // offer different choices.
    const int env = f->Col(Tei_Hyo_Kanri::FEnvironment);
    // The river-type list reads "water body：category".
    EXPECT_TRUE(f->SS1->ComboListAt(env, 1).contains(QStringLiteral("淡水域：早瀬")));
    EXPECT_TRUE(f->SS1->ComboListAt(env, 1).contains(QStringLiteral("汽水域：干潟")));
    TypeCell(f->SS1, f->Col(Tei_Hyo_Kanri::FName), 1, QStringLiteral("カゲロウ目"));
    set(f, Tei_Hyo_Kanri::FEnvironment, 1, QStringLiteral("淡水域：早瀬"));
    set(f, Tei_Hyo_Kanri::FDistrict, 1, QStringLiteral("L.2"));
    // The new district swaps the list, and the river-type choice made just before is emptied,
    // since it does not belong to the lake list. The river follows the district too: L.2 has river
    // code 200.
    EXPECT_EQ(f->SS1->ComboListAt(env, 1).first(), QStringLiteral("湖心部"));
    EXPECT_EQ(cell(f, Tei_Hyo_Kanri::FEnvironment, 1), QString());
    EXPECT_EQ(cell(f, Tei_Hyo_Kanri::FRiver, 1), QStringLiteral("浅川"));
    set(f, Tei_Hyo_Kanri::FEnvironment, 1, QStringLiteral("流入部"));
    // fillLine enters the district once more and so runs its handler again; that is why the
    // environment is set again after it.
    fillLine(f, 1, QStringLiteral("T-1"), QStringLiteral("L.2"), false);
    set(f, Tei_Hyo_Kanri::FEnvironment, 1, QStringLiteral("流入部"));
    // Line 2: a district number that no district has.
    TypeCell(f->SS1, f->Col(Tei_Hyo_Kanri::FName), 2, QStringLiteral("トビケラ目"));
    // prepare inserts St.1 and L.2 only, so St.9 finds no district and brings no river.
    fillLine(f, 2, QStringLiteral("T-2"), QStringLiteral("St.9"), false);
    EXPECT_EQ(cell(f, Tei_Hyo_Kanri::FRiver, 2), QString());
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // The chosen text 流入部 is stored as its code, 4, next to the key and river of district L.2.
    EXPECT_EQ(count(QStringLiteral("SELECT 調査対象環境区分コード FROM T_底生標本管理表 WHERE 標本番号 = 'T-1' AND 調査地区 = 2 AND 河川コード = 200")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生標本管理表 WHERE 標本番号 = 'T-2' AND 地区番号 = 'St.9' AND 調査地区 Is Null AND 河川コード Is Null "
                                   "AND 分類群 = 'トビケラ目'")),
              1);
    // The river edition hides the dam-only columns; the identification date is never required.
    for (Tei_Hyo_Kanri::Field h : {Tei_Hyo_Kanri::FPlace, Tei_Hyo_Kanri::FLatitude, Tei_Hyo_Kanri::FLongitude, Tei_Hyo_Kanri::FCount, Tei_Hyo_Kanri::FFemale, Tei_Hyo_Kanri::FMale, Tei_Hyo_Kanri::FIdentDate1, Tei_Hyo_Kanri::FForm, Tei_Hyo_Kanri::FStorage, Tei_Hyo_Kanri::FDate2})
        EXPECT_TRUE(f->SS1->IsColHidden(f->Col(h))) << f->Col(h);
    // Unlike the fields above, which have a column that is hidden, this one gets column number 0
    // in this register.
    EXPECT_EQ(f->Col(Tei_Hyo_Kanri::FLayer), 0);
    screenshot(f, QStringLiteral("Tei_Hyo_Kanri2.png"));
}

// Opens three forms in turn on the same database: both registers in the dam edition, then the
// taxon register in the river edition, which must read back the line the first one saved.
TEST_F(BenthicRegisterTest, DamEditionShowsItsColumnsAndTheRiverEditionWritesThemBackUnchanged)
{
    prepare(true);
    ScriptedMessages boxes;
    {
        Tei_Hyo_Kanri* f = openRegister(Tei_Hyo_Kanri::TaxonGroups);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("底生標本管理一覧表"));
        EXPECT_FALSE(f->SS1->IsColHidden(f->Col(Tei_Hyo_Kanri::FPlace)));
        EXPECT_FALSE(f->SS1->IsColHidden(f->Col(Tei_Hyo_Kanri::FIdentDate1)));
        EXPECT_TRUE(f->SS1->IsColHidden(f->Col(Tei_Hyo_Kanri::FRiver)));
        TypeCell(f->SS1, f->Col(Tei_Hyo_Kanri::FName), 1, QStringLiteral("ユスリカ科"));
        fillLine(f, 1, QStringLiteral("D-1"), QStringLiteral("L.2"), false);
        // The place, the count and the identification date are columns that the river edition
        // hides. They get recognisable values here so that the last check can tell whether they
        // survived.
        TypeCell(f->SS1, f->Col(Tei_Hyo_Kanri::FPlace), 1, QStringLiteral("湖心ブイ付近"));
        TypeCell(f->SS1, f->Col(Tei_Hyo_Kanri::FCount), 1, QStringLiteral("12"));
        set(f, Tei_Hyo_Kanri::FIdentDate1, 1, QStringLiteral("2026/08/01"));
        click(f->Command1[0]);
        ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
        screenshot(f, QStringLiteral("Tei_Hyo_Kanri2_Dam.png"));
        f->close();
    }
    {
        Tei_Hyo_Kanri* f = openRegister(Tei_Hyo_Kanri::ImportantSpecies);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("底生重要種標本管理一覧表"));
        EXPECT_EQ(f->SS1->HeaderText(0, f->Col(Tei_Hyo_Kanri::FName)), QStringLiteral("分類群・種名"));
        // The date is hidden in this register, so a save that asked for it could never be
        // satisfied by the user.
        EXPECT_TRUE(f->SS1->IsColHidden(f->Col(Tei_Hyo_Kanri::FIdentDate1)));
        // Without the identification date the line saves in the dam edition.
        TypeCell(f->SS1, f->Col(Tei_Hyo_Kanri::FName), 1, QStringLiteral("モノアラガイ"));
        fillLine(f, 1, QStringLiteral("J-1"), QStringLiteral("St.1"), false);
        click(f->Command1[0]);
        ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
        EXPECT_EQ(rows(QStringLiteral("T_底生重要種標本管理表"), kProject), 1);
        screenshot(f, QStringLiteral("Tei_Hyo_Kanri_Dam.png"));
        f->close();
    }
    // The river edition shows the line without the dam columns and keeps them on a save.
    AppConfig.Systemflag = 0;
    Tei_Hyo_Kanri* f = openRegister(Tei_Hyo_Kanri::TaxonGroups);
    // The test stops here if the dam line was not read back, since the remark would otherwise go
    // to the wrong line.
    ASSERT_EQ(cell(f, Tei_Hyo_Kanri::FSpecimen, 1), QStringLiteral("D-1"));
    set(f, Tei_Hyo_Kanri::FRemarks, 1, QStringLiteral("再同定"));
    // The changed remark gives the save something to write, so the row passes through a form that
    // does not show three of its values.
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // One condition covers the three hidden values and the new remark. A count of 0 would not say
    // which of them differs, so a failure prints the stored values joined by a bar.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生標本管理表 WHERE 採集地の地名 = '湖心ブイ付近' AND 個体数 = 12 AND 同定年月日1 = #2026/08/01# "
                                   "AND 備考 = '再同定'")),
              1)
        << db.input().Scalar(QStringLiteral("SELECT 採集地の地名 & '|' & 個体数 & '|' & 同定年月日1 & '|' & 備考 FROM T_底生標本管理表")).debugText().toStdString();
}

}  // namespace

namespace {


// A save when no line holds data writes no row (the emptied line keeps its
// stored row) and still stamps the register's table.
TEST_F(BenthicRegisterTest, ASaveThatWritesNoLineStillStampsTheTable)
{
    const QString table = QStringLiteral("T_底生重要種標本管理表");
    prepare(false);
    {
        // The June clock lives in this inner block only, so it is gone before the July clock
        // starts. With two different days, the stamp of the save can be told from the one made
        // here.
        fendle::test::FixedStampClock june(QDate(2026, 6, 1));
        exec(QStringLiteral("INSERT INTO T_底生重要種標本管理表 (業務コード, 標本番号, 種名, 整列番号) VALUES (?, 'T-1', 'マシジミ', 1)"), {Value(kProject)});
        stamp(table);
    }
    // Makes sure the June stamp is really there; without it the July check at the end would prove
    // little.
    ASSERT_EQ(stampDay(table), QDate(2026, 6, 1));
    fendle::test::FixedStampClock july(QDate(2026, 7, 1));
    ScriptedMessages boxes;
    auto* f = openRegister(Tei_Hyo_Kanri::ImportantSpecies);
    ASSERT_EQ(cell(f, Tei_Hyo_Kanri::FSpecimen, 1), QStringLiteral("T-1"));
    set(f, Tei_Hyo_Kanri::FSpecimen, 1, QString());
    set(f, Tei_Hyo_Kanri::FName, 1, QString());
    // Emptying the cells counts as a change, so the save can be clicked.
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // The button goes off as after any accepted save, although no line was written.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // The emptied line wrote nothing: its row is as stored.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生重要種標本管理表 WHERE 業務コード = ? AND 標本番号 = 'T-1' AND 種名 = 'マシジミ'"),
                    {Value(kProject)}),
              1);
    // The row was not deleted either: emptying a line is not the same as deleting it.
    EXPECT_EQ(rows(table, kProject), 1);
    EXPECT_EQ(stampDay(table), QDate(2026, 7, 1));
}

}  // namespace

namespace {

// The edit menu of a right click on the register's grid: the taxon register
// names its paste "貼り付け", the important-species register "貼付け" as every
// other grid; either pastes the clipboard into the cell clicked.
TEST_F(BenthicRegisterTest, TheTaxonRegistersEditMenuReadsItsOwnPasteText)
{
    prepare(false);
    // Pairs a register with the paste text it must show and the one it must not show, so a menu
    // offering both texts fails too.
    const struct {
        Tei_Hyo_Kanri::Register which;
        QString paste, other;
    } cases[] = {{Tei_Hyo_Kanri::TaxonGroups, QStringLiteral("貼り付け"), QStringLiteral("貼付け")},
                 {Tei_Hyo_Kanri::ImportantSpecies, QStringLiteral("貼付け"), QStringLiteral("貼り付け")}};
    int worked = 0;
    for (const auto& c : cases) {
        // Adds the expected paste text to failures inside the loop, which tells the two rounds
        // apart.
        SCOPED_TRACE(c.paste.toStdString());
        ScriptedMessages boxes;
        auto* f = openRegister(c.which);
        const int col = f->Col(Tei_Hyo_Kanri::FSpecimen);
        // The clipboard is filled before the menu opens, and the cell clicked is on the blank
        // first line, so the S-7 found there later can only come from the paste.
        QApplication::clipboard()->setText(QStringLiteral("S-7"));
        f->SS1->SetActiveCell(col, 1);
        QMenu* m = fendle::test::RightClickCell(f->SS1, col, 1);
        ASSERT_NE(m, nullptr) << "a right click on the register opens no menu";
        EXPECT_EQ(m->title(), QStringLiteral("編集"));
        EXPECT_NE(fendle::test::MenuAction(m, QStringLiteral("コピー")), nullptr);
        EXPECT_EQ(fendle::test::MenuAction(m, c.other), nullptr);
        QAction* paste = fendle::test::MenuAction(m, c.paste);
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        // Triggering the action from code does not close the menu as a mouse click would, so it is
        // hidden here.
        m->hide();
        EXPECT_EQ(cell(f, Tei_Hyo_Kanri::FSpecimen, 1), QStringLiteral("S-7"));
        QApplication::clipboard()->clear();
        // The pasted text is not saved. The button is put by hand into the state it has after a
        // save before the form is closed.
        f->Command1[0]->setEnabled(false);
        f->close();
        QApplication::processEvents();
        ++worked;
    }
    // Counts the rounds that ran to their end.
    EXPECT_EQ(worked, 2);
}

}  // namespace
