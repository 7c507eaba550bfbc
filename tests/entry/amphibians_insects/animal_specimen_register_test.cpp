// The amphibian and insect specimen registers as a person uses them: "自動取得"
// from the trap and field-sign results (those without a specimen mark) or the
// insect results, a fetched register that replaces a longer stored one, rows
// kept and deleted by their 標本ID (one of two identical rows alone), the
// insects' counts before their dates, the edition's layout and the order of
// the checks.

#include "AmphibianFixture.h"
#include "entry/amphibians_insects/InsectSpecimenRegister.h"
#include "support/GridTyping.h"

#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {

// Fills the result and register tables with SQL, runs the two register forms and compares both
// their grid and the stored rows with what was entered. Command3_Click fetches from the results,
// Command1_Click(0) saves and Command1_Click(2) deletes the active row; they are called directly
// instead of through mouse clicks. Districts and staff have to be stored before a form is opened,
// since rows are filled by picking list entries by position. The amphibian and insect registers
// share a base class but place dates and counts in different columns, so helpers ask the form for
// its date column.
class AnimalRegisterTest : public fendle::test::AmphibianFixture {
protected:
    // A stored register row of the project's register table.
    void storedSpecimen(const QString& table, int order, const QString& number, const QString& name, int district)
    {
        // The district label is made from the number, so 1 gives St.1. Dates are written with
        // hyphens, while the grid is expected to show them with slashes, as 2026/05/11.
        exec(QStringLiteral("INSERT INTO ") + table +
                 QStringLiteral(" (業務コード, 整列番号, 保管番号, 標本番号, 種名, 地区番号, 調査地区, 採集年月日1, 同定年月日1, 採集者氏名, 同定者氏名, 個体数) "
                                "VALUES (?, ?, 'K', ?, ?, ?, ?, '2026-05-11', '2026-06-20', '山田太郎', '佐藤花子', 1)"),
             {Value(kProject), Value(order), Value(number), Value(name), Value(QStringLiteral("St.%1").arg(district)), Value(district)});
    }
    // "標本番号:種名" of the stored rows in 整列番号 order.
    QStringList storedRegister(const QString& table)
    {
        QStringList out;
        // 標本ID breaks ties, so rows with the same 整列番号 still come back in a fixed order.
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 標本番号, 種名 FROM ") + table + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整列番号, 標本ID"),
                                           kRsReadOnly, {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(0).StrOr() + QLatin1Char(':') + rs->Fields(1).StrOr();
        return out;
    }
    // Inserts a setting for one round and returns its key for the result rows to point to. The
    // default -1 leaves 採集番号 out of the statement, as in the amphibian call; the insect call
    // passes 1.
    int32_t setting(const QString& table, int d, int r, int number = -1)
    {
        QString cols = QStringLiteral("業務コード, 調査地区, 調査回"), marks = QStringLiteral("?, ?, ?");
        SqlParams params = {Value(kProject), Value(d), Value(r)};
        // Column names, question marks and parameters grow together and in the same order; if one
        // were missed, the values would be bound to the wrong columns.
        if (number >= 0) {
            cols += QStringLiteral(", 採集番号");
            marks += QStringLiteral(", ?");
            params.push_back(Value(number));
        }
        exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + cols + QStringLiteral(") VALUES (") + marks + QStringLiteral(")"), params);
        return static_cast<int32_t>(vb::CLng(scalar(QStringLiteral("SELECT Max(調査設定ID) FROM ") + table)));
    }
    // The required cells of a register row.
    void fillSpecimen(AnimalSpecimenRegister* f, int r, const QString& number)
    {
        // Left out when the flag is 1: the dam edition hides the storage number and does not check
        // it.
        if (AppConfig.Systemflag != 1) TypeCell(f->SS1, AnimalSpecimenRegister::ColStorage, r, QStringLiteral("K-1"));
        TypeCell(f->SS1, AnimalSpecimenRegister::ColSpecimen, r, number);
        // Choices are positions in the lists: the first district, the first staff member as
        // collector and the second as identifier. They depend on the district and staff rows the
        // test stored.
        ChooseCell(f->SS1, AnimalSpecimenRegister::ColDistrict, r, 0, true);
        TypeCell(f->SS1, f->DateColumn(), r, QStringLiteral("2026/05/11"));
        ChooseCell(f->SS1, AnimalSpecimenRegister::ColCollector, r, 0, true);
        ChooseCell(f->SS1, AnimalSpecimenRegister::ColIdentifier, r, 1, true);
        TypeCell(f->SS1, AnimalSpecimenRegister::ColIdentDate, r, QStringLiteral("2026/06/20"));
    }
    QStringList gridNames(AnimalSpecimenRegister* f)
    {
        QStringList out;
        // Stops before the last row, which is the blank one for new entries. With three specimens
        // MaxRows is 4 and rows 1 to 3 are read.
        for (int r = 1; r < f->SS1->MaxRows(); ++r) out << f->SS1->GetText(AnimalSpecimenRegister::ColSpecies, r);
        return out;
    }
    // Gives an empty text when no box was shown, so a failure message can be built without reading
    // a call that does not exist.
    static QString registerBoxText(const ScriptedMessages& boxes) { return boxes.count() ? boxes.calls().first().text : QString(); }
};

// Two trap species and three field signs must give three rows: the frog occurs in both and is
// listed once, and キツネ is left out because its specimen mark is 1. The names come out in sorted
// order, so タヌキ stands before the frog.
TEST_F(AnimalRegisterTest, AmphibianFetchTakesTrapsAndUnmarkedFieldSigns)
{
    district(QStringLiteral("T_両爬哺調査地区"), 1);
    projectStaff();
    const int32_t s = setting(QStringLiteral("T_両爬哺調査設定"), 1, 1);
    for (const QString& name : {QStringLiteral("アカネズミ"), QStringLiteral("ニホンアカガエル")})
        exec(QStringLiteral("INSERT INTO T_両爬哺調査結果T (調査設定ID, 種名) VALUES (?, ?)"), {Value(s), Value(name)});
    const struct {
        QString name;
        int specimen;
    } signs[] = {{QStringLiteral("ニホンアカガエル"), 0}, {QStringLiteral("タヌキ"), 0}, {QStringLiteral("キツネ"), 1}};
    for (const auto& f : signs)
        exec(QStringLiteral("INSERT INTO T_両爬哺調査結果F (調査設定ID, 種名, 標本の有無) VALUES (?, ?, ?)"), {Value(s), Value(f.name), Value(f.specimen)});
    // Another project's results stay out.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (1, 1, 1)"));
    // The highest key now belongs to the setting just inserted for project 1, so ヒグマ hangs on the
    // other project and must not show up in the fetch.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査結果T (調査設定ID, 種名) VALUES (?, 'ヒグマ')"), {scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_両爬哺調査設定"))});

    ScriptedMessages boxes;
    auto* f = open<Ryo_Hyo_Kanri>(false);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("両爬哺標本管理表"));
    EXPECT_EQ(f->SS1->HeaderText(0, 3), QStringLiteral("和名"));
    EXPECT_EQ(f->SS1->HeaderText(0, 9), QStringLiteral("捕獲年月日"));
    EXPECT_EQ(f->SS1->HeaderText(0, 11), QStringLiteral("個体数"));
    f->Command3_Click();
    EXPECT_EQ(gridNames(f), (QStringList{QStringLiteral("アカネズミ"), QStringLiteral("タヌキ"), QStringLiteral("ニホンアカガエル")}));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Numbers follow the grid rows, R-1 to R-3, so the stored order can be compared with the order
    // on screen.
    for (int r = 1; r <= 3; ++r) fillSpecimen(f, r, QStringLiteral("R-%1").arg(r));
    // Column 11 is the count in the amphibian layout; the insects have it in column 9.
    TypeCell(f->SS1, 11, 1, QStringLiteral("3"));
    f->Command1_Click(0);
    ASSERT_EQ(boxes.count(), 0) << registerBoxText(boxes).toStdString();
    EXPECT_EQ(storedRegister(QStringLiteral("T_両爬哺標本管理表")),
              (QStringList{QStringLiteral("R-1:アカネズミ"), QStringLiteral("R-2:タヌキ"), QStringLiteral("R-3:ニホンアカガエル")}));
    EXPECT_EQ(vb::CLng(scalar(QStringLiteral("SELECT 個体数 FROM T_両爬哺標本管理表 WHERE 標本番号 = 'R-1'"))), 3);
    // No cell was typed for the affiliation: it has to come with the staff member picked as
    // identifier.
    EXPECT_EQ(vb::CStr(scalar(QStringLiteral("SELECT 同定者所属 FROM T_両爬哺標本管理表 WHERE 標本番号 = 'R-1'"))), QStringLiteral("両生類研究会"));
    screenshot(f, QStringLiteral("Ryo_Hyo_Kanri.png"));
}

TEST_F(AnimalRegisterTest, AFetchedInsectRegisterOfThreeReplacesFiveStoredRows)
{
    openProject(6);
    district(QStringLiteral("T_昆虫調査地区"), 1);
    projectStaff();
    for (int i = 1; i <= 5; ++i) storedSpecimen(QStringLiteral("T_昆虫標本管理表"), i, QStringLiteral("OLD-%1").arg(i), QStringLiteral("旧種%1").arg(i), 1);
    const int32_t s = setting(QStringLiteral("T_昆虫調査設定"), 1, 1, 1);
    // オオゴミムシ is entered twice, so four results must be fetched as three rows.
    for (const QString& name : {QStringLiteral("オオゴミムシ"), QStringLiteral("アキアカネ"), QStringLiteral("オオゴミムシ"), QStringLiteral("ナナホシテントウ")})
        exec(QStringLiteral("INSERT INTO T_昆虫調査結果 (調査設定ID, 種名, 個体数) VALUES (?, ?, 1)"), {Value(s), Value(name)});

    ScriptedMessages boxes;
    auto* f = open<Kon_Hyo_Kanri>(false);
    // Five stored rows and the blank row for new entries make six.
    ASSERT_EQ(f->SS1->MaxRows(), 6);
    // The insects keep their counts before their dates.
    EXPECT_EQ(f->SS1->HeaderText(0, 3), QStringLiteral("分類群又は種名"));
    EXPECT_EQ(f->SS1->HeaderText(0, 9), QStringLiteral("個体数"));
    EXPECT_EQ(f->SS1->HeaderText(0, 12), QStringLiteral("採集年月日"));
    EXPECT_EQ(f->SS1->HeaderText(0, 14), QStringLiteral("採集者氏名"));
    EXPECT_EQ(f->SS1->GetText(12, 1), QStringLiteral("2026/05/11"));
    EXPECT_EQ(f->SS1->GetText(9, 1), QStringLiteral("1"));
    f->Command3_Click();
    ASSERT_EQ(gridNames(f), (QStringList{QStringLiteral("アキアカネ"), QStringLiteral("オオゴミムシ"), QStringLiteral("ナナホシテントウ")}));
    for (int r = 1; r <= 3; ++r) fillSpecimen(f, r, QStringLiteral("INS-%1").arg(r));
    // Columns 9 to 11 are the total, the females and the males: 4 in all, 3 and 1. The query below
    // looks for these three in one row, which would miss if the columns were mixed up.
    TypeCell(f->SS1, 9, 2, QStringLiteral("4"));
    TypeCell(f->SS1, 10, 2, QStringLiteral("3"));
    TypeCell(f->SS1, 11, 2, QStringLiteral("1"));
    f->Command1_Click(0);
    ASSERT_EQ(boxes.count(), 0) << registerBoxText(boxes).toStdString();
    // Fewer rows than before is the point: a save that only overwrote the first three would leave
    // OLD-4 and OLD-5 behind.
    EXPECT_EQ(storedRegister(QStringLiteral("T_昆虫標本管理表")),
              (QStringList{QStringLiteral("INS-1:アキアカネ"), QStringLiteral("INS-2:オオゴミムシ"), QStringLiteral("INS-3:ナナホシテントウ")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫標本管理表 WHERE 個体数 = 4 AND 雌 = 3 AND 雄 = 1 AND 採集年月日1 Is Not Null")), 1);
    // Fetched rows carry no catalog codes.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫標本管理表 WHERE 種コード Is Null")), 3);
    // A new form reads the table again, so the four rows, three specimens and the blank one, prove
    // what was stored and not what the old grid still held.
    delete f;
    f = open<Kon_Hyo_Kanri>(false);
    EXPECT_EQ(f->SS1->MaxRows(), 4);
    screenshot(f, QStringLiteral("Kon_Hyo_Kanri.png"));
}

TEST_F(AnimalRegisterTest, OneOfTwoTwinRowsIsDeletedAlone)
{
    for (int group : {5, 6}) {
        openProject(group);
        const QString table = group == 5 ? QStringLiteral("T_両爬哺標本管理表") : QStringLiteral("T_昆虫標本管理表");
        exec(QStringLiteral("DELETE FROM ") + table);
        // The twins differ only in 整列番号 and in their key, so a delete by content would remove
        // both. The apostrophes in the name would also break a statement that pasted the text
        // between quotes.
        storedSpecimen(table, 1, QStringLiteral("S-1"), QStringLiteral("O'Neil's 種"), 1);
        storedSpecimen(table, 2, QStringLiteral("S-1"), QStringLiteral("O'Neil's 種"), 1);
        storedSpecimen(table, 3, QStringLiteral("S-2"), QStringLiteral("別種"), 1);
        // Remembers the key of the second twin, so the test can tell which of the two survived and
        // not only that one did.
        const long second = vb::CLng(scalar(QStringLiteral("SELECT 標本ID FROM ") + table + QStringLiteral(" WHERE 整列番号 = 2")));
        ScriptedMessages boxes;
        AnimalSpecimenRegister* f = group == 5 ? static_cast<AnimalSpecimenRegister*>(open<Ryo_Hyo_Kanri>(false)) : open<Kon_Hyo_Kanri>(false);
        f->SS1->SetActiveCell(AnimalSpecimenRegister::ColSpecimen, 1);
        boxes.answer(vbOK);
        f->Command1_Click(2);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM ") + table), 2) << group;
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 標本ID = ?"), {Value(static_cast<int>(second))}), 1) << group;
        // Two rows left and the blank one for new entries.
        EXPECT_EQ(f->SS1->MaxRows(), 3);
        delete f;
    }
}

TEST_F(AnimalRegisterTest, ChecksRunRowByRowAndTheDamEditionSkipsTheStorageNumber)
{
    openProject(6);
    district(QStringLiteral("T_昆虫調査地区"), 1);
    projectStaff();
    // Each case empties one cell of row 1. expectCol is the column where the check must stop, and
    // 0 means row 1 passes; an empty message leaves the text of the box unchecked.
    const struct {
        bool dam;
        int emptyCol;  // left empty in row 1
        int expectCol;
        QString message;
    } cases[] = {
        {false, AnimalSpecimenRegister::ColSpecimen, AnimalSpecimenRegister::ColSpecimen, QString()},
        {false, 12, 12, QStringLiteral("データを入力して下さい。")},
        {false, AnimalSpecimenRegister::ColStorage, AnimalSpecimenRegister::ColStorage, QString()},
        {true, AnimalSpecimenRegister::ColStorage, 0, QString()},  // hidden, not checked: the save goes through
    };
    for (const auto& c : cases) {
        exec(QStringLiteral("DELETE FROM T_昆虫標本管理表"));
        ScriptedMessages boxes;
        auto* f = open<Kon_Hyo_Kanri>(c.dam);
        EXPECT_EQ(f->windowTitle(), c.dam ? QStringLiteral("昆虫標本管理一覧表") : QStringLiteral("昆虫標本管理表"));
        EXPECT_EQ(f->SS1->IsColHidden(AnimalSpecimenRegister::ColStorage), c.dam);
        EXPECT_EQ(f->SS1->IsColHidden(AnimalSpecimenRegister::ColRiver), c.dam);
        // These two columns are hidden in both editions, unlike the storage and river columns
        // above, which follow the dam flag.
        EXPECT_TRUE(f->SS1->IsColHidden(13));
        EXPECT_TRUE(f->SS1->IsColHidden(AnimalSpecimenRegister::ColIdentDateEnd));
        TypeCell(f->SS1, AnimalSpecimenRegister::ColSpecies, 1, QStringLiteral("アキアカネ"));
        fillSpecimen(f, 1, QStringLiteral("I-1"));
        // Emptied after the row was filled, so this cell is the only gap in row 1.
        f->SS1->SetText(c.emptyCol, 1, QString());
        // Row 2 misses its date: row 1's gap is reported first.
        TypeCell(f->SS1, AnimalSpecimenRegister::ColSpecies, 2, QStringLiteral("ナナホシテントウ"));
        fillSpecimen(f, 2, QStringLiteral("I-2"));
        // The second gap gives the dam case a place to stop, so a box appears in each case. In the
        // others it must stay unreported, since row 1 is checked first.
        f->SS1->SetText(f->DateColumn(), 2, QString());
        f->Command1_Click(0);
        ASSERT_GE(boxes.count(), 1) << c.emptyCol;
        if (c.expectCol == 0) {
            // The dam edition passed row 1 and stopped at row 2's date.
            EXPECT_EQ(f->SS1->ActiveRow(), 2);
            EXPECT_EQ(f->SS1->ActiveCol(), f->DateColumn());
        } else {
            EXPECT_EQ(f->SS1->ActiveRow(), 1) << c.emptyCol;
            EXPECT_EQ(f->SS1->ActiveCol(), c.expectCol);
        }
        if (!c.message.isEmpty()) {
            EXPECT_EQ(boxes.last().text, c.message);
        }
        // Nothing is stored in any case. For the dam edition this means that row 1, which passed,
        // was not written ahead of the failing row 2.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫標本管理表")), 0);
        delete f;
    }
}

}  // namespace

namespace {

// The district list of both registers is the project's districts in table
// order, not sorted by their key: the first entry is the district entered
// first, and choosing it stores that district.
TEST_F(AnimalRegisterTest, TheDistrictListKeepsTableOrderAndAChoiceStoresThatDistrict)
{
    // Counts the groups that ran to the end, so the final check shows that both registers were
    // really tried.
    int worked = 0;
    for (int group : {5, 6}) {
        SCOPED_TRACE(group);
        openProject(group);
        const QString districts = group == 5 ? QStringLiteral("T_両爬哺調査地区") : QStringLiteral("T_昆虫調査地区");
        const QString table = group == 5 ? QStringLiteral("T_両爬哺標本管理表") : QStringLiteral("T_昆虫標本管理表");
        // Districts and staff are emptied for each group, so the list holds just the three
        // districts entered below and projectStaff does not add its people twice.
        exec(QStringLiteral("DELETE FROM ") + districts);
        exec(QStringLiteral("DELETE FROM T_調査担当者"));
        projectStaff();
        // Entered as 3, 1, 2 so that table order and key order differ: a sorted list would start
        // with St.1, and the first choice would store district 1.
        for (int d : {3, 1, 2}) district(districts, d);
        ScriptedMessages boxes;
        AnimalSpecimenRegister* f = group == 5 ? static_cast<AnimalSpecimenRegister*>(open<Ryo_Hyo_Kanri>(false)) : open<Kon_Hyo_Kanri>(false);
        EXPECT_EQ(f->SS1->ComboListAt(AnimalSpecimenRegister::ColDistrict, 1), (QStringList{QStringLiteral("St.3"), QStringLiteral("St.1"), QStringLiteral("St.2")}));
        TypeCell(f->SS1, AnimalSpecimenRegister::ColSpecies, 1, QStringLiteral("アカネズミ"));
        fillSpecimen(f, 1, QStringLiteral("S-1"));  // chooses the first district of the list
        f->Command1_Click(0);
        ASSERT_EQ(boxes.count(), 0) << registerBoxText(boxes).toStdString();
        // Label and number are joined into one text, so one comparison shows that a single choice
        // filled both columns from the same district.
        EXPECT_EQ(vb::CStr(scalar(QStringLiteral("SELECT 地区番号 & '/' & 調査地区 FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 標本番号 = 'S-1'"),
                                  {Value(kProject)})),
                  QStringLiteral("St.3/3"));
        delete f;
        ++worked;
    }
    EXPECT_EQ(worked, 2);
}

}  // namespace
