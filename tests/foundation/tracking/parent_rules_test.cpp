// The rule of every table whose rows name a district, a round or a spot,
// over the shipped schema (the lists kept and the lists counted in the
// question the test's own), and how the rows of the tables every list shares
// say whose they are: a staff row by the table it is filed under, a finding
// by the check it came from, a register's row by its 地区番号; a row that says
// nothing goes with its parent only while no other list's parent has the
// number, and keeps a delete from going through while one may.

#include "TrackingFixture.h"

#include "foundation/DeleteCascade.h"

#include <map>
#include <set>

namespace fendle::test {
namespace {

// The tables whose rows a delete never takes: what no window gives back.
const char16_t* const kKeptTables[] = {
    u"T_重要種一覧表",     u"T_魚類標本管理表", u"T_底生標本管理表",     u"T_底生重要種標本管理表",
    u"T_植物標本管理表",   u"T_両爬哺標本管理表", u"T_昆虫標本管理表", u"T_プランクトン標本管理表",
};

// The tables whose rows go with their parent and are counted in the
// delete's question: the name check's findings and the birds seen moving.
const char16_t* const kCountedTables[] = {
    u"T_魚類種名エラーチェック情報", u"T_底生種名エラーチェック情報",   u"T_植物種名エラーチェック情報",         u"T_鳥類種名エラーチェック情報",
    u"T_両爬哺種名エラーチェック情報", u"T_昆虫種名エラーチェック情報", u"T_プランクトン種名エラーチェック情報", u"T_鳥類移動",
};

class ParentRulesTest : public TrackingTest {
protected:
    // The rows of each table naming the parent, as the reading counts them (tables with none left out).
    std::map<QString, long> counted(const SurveyParent& parent)
    {
        std::map<QString, long> out;
        for (const RowsNaming& r : RowsNamingParent(in(), parent))
            if (r.count > 0) out[r.table.table] = r.count;
        return out;
    }
    SurveyParent parent(ParentKind kind, const QString& table, int group, int32_t d, int32_t r = -1, int32_t s = -1)
    {
        SurveyParent p;
        p.kind = kind;
        p.table = table;
        p.group = group;
        p.project = 101;
        p.district = d;
        p.round = r;
        p.spot = s;
        return p;
    }
};

TEST_F(ParentRulesTest, EveryTableThatNamesADistrictRoundOrSpotHasItsRuleAndTheKeptListsRefuse)
{
    std::set<QString> kept, counted;
    for (const char16_t* t : kKeptTables) kept.insert(QString::fromUtf16(t));
    for (const char16_t* t : kCountedTables) counted.insert(QString::fromUtf16(t));
    // the test's own reading: every table with 調査地区 beside 業務コード
    std::set<QString> withDistrict;
    for (const QString& name : in().TableNames(false)) {
        const auto def = in().TableDefinition(name);
        if (def && !def->isView && def->field(QStringLiteral("調査地区")) && def->field(QStringLiteral("業務コード"))) withDistrict.insert(def->name);
    }
    ASSERT_GT(withDistrict.size(), 50u);
    for (ParentKind kind : {ParentKind::District, ParentKind::Round, ParentKind::Spot}) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::set<QString> found, refused, taken;
        for (const ParentKeyedTable& t : ParentKeyedTables(in(), kind)) {
            SCOPED_TRACE(t.table.toStdString());
            EXPECT_TRUE(t.named) << "a table the rules do not name";
            EXPECT_FALSE(t.reason.isEmpty());
            found.insert(t.table);
            if (t.rule == ParentRowsRule::Refused) refused.insert(t.table);
            if (t.rule == ParentRowsRule::Taken) taken.insert(t.table);
        }
        if (kind == ParentKind::District) {
            std::set<QString> withProject;
            for (const QString& t : found)
                if (in().TableDefinition(t)->field(QStringLiteral("業務コード"))) withProject.insert(t);
            EXPECT_EQ(withProject, withDistrict);
            EXPECT_TRUE(found.count(QStringLiteral("T_植生断面調査結果"))) << "the cross-section results reach their project through 調査断面ID";
        }
        std::set<QString> keptFound;
        for (const QString& t : kept)
            if (found.count(t)) keptFound.insert(t);
        EXPECT_EQ(refused, keptFound);
        std::set<QString> countedFound;
        for (const QString& t : counted)
            if (found.count(t)) countedFound.insert(t);
        EXPECT_EQ(countedFound.size(), kind == ParentKind::Spot ? 7u : 8u) << "the findings of every group, and the movements but at a spot";
        EXPECT_EQ(taken, countedFound);
    }
}

TEST_F(ParentRulesTest, ATableTheRulesDoNotNameKeepsTheDeleteFromGoingThrough)
{
    exec(QStringLiteral("CREATE TABLE T_魚類調査メモ (業務コード INTEGER NOT NULL, 調査地区 INTEGER, メモ TEXT(50))"));
    exec(QStringLiteral("INSERT INTO T_魚類調査メモ (業務コード, 調査地区, メモ) VALUES (101, 1, '濁りあり'), (101, 2, '平水')"));
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (101, 1), (101, 2)"));
    const SurveyParent d1 = parent(ParentKind::District, QStringLiteral("T_魚類調査地区"), 1, 1);
    EXPECT_EQ(counted(d1), (std::map<QString, long>{{QStringLiteral("T_魚類調査メモ"), 1}, {QStringLiteral("T_魚類調査地区"), 1}}));
    ScriptedMessages boxes;
    EXPECT_FALSE(ConfirmParentDelete(d1, QStringLiteral("調査地区[1]を削除します。"), QStringLiteral("削除")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("魚類調査メモ：1行"))) << boxes.last().text.toStdString();
    EXPECT_FALSE(DeleteSurveyUnitCascade(11, 101, kLevelDistrict, 1, -1, -1, 0));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査地区")), 2);
    EXPECT_EQ(count(QStringLiteral("T_魚類調査メモ")), 2);
}

// Each setting table numbers its own settings, so a flora setting and a
// fish setting of another project may share a 調査設定ID: the flora
// district's settings that still stand go with their own results only.
TEST_F(ParentRulesTest, TheSettingsADeleteTakesTakeTheRowsOfTheirOwnResultsOnly)
{
    const int32_t fish = addSetting(QStringLiteral("T_魚類調査設定"), 102, 1, 1, 1);
    exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名) VALUES (?, 'アユ')"), {Value(fish)});
    OpenProject(101, 31);
    exec(QStringLiteral("INSERT INTO T_植物相調査地区 (業務コード, 調査地区) VALUES (101, 1)"));
    const int32_t flora = addSetting(QStringLiteral("T_植物相調査設定"), 101, 1, 1);
    ASSERT_EQ(flora, fish) << "the two settings share their number";
    exec(QStringLiteral("INSERT INTO T_植物相調査結果 (調査設定ID, 種名) VALUES (?, 'ヨシ')"), {Value(flora)});
    ScriptedMessages boxes;
    EXPECT_TRUE(TakeRowsNamingParent(parent(ParentKind::District, QStringLiteral("T_植物相調査地区"), 3, 1)));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count(QStringLiteral("T_植物相調査設定")), 0);
    EXPECT_EQ(count(QStringLiteral("T_植物相調査結果")), 0);
    EXPECT_EQ(count(QStringLiteral("T_魚類調査設定")), 1);
    EXPECT_EQ(count(QStringLiteral("T_魚類調査結果")), 1) << "the fish project's result under the same number stays";
}

// A base-map project with a composition quadrat and a cross-section district
// of the same number: the rows of the lists both share say whose they are.
TEST_F(ParentRulesTest, TheRowsOfSharedListsSayWhichListsDistrictTheyName)
{
    OpenProject(101, 32);
    exec(QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 地区番号) VALUES (101, 1, 'Q-1')"));
    exec(QStringLiteral("INSERT INTO T_植生断面調査地区 (業務コード, 調査地区, 地区番号, 地区名) VALUES (101, 1, 'D-1', '月形横断')"));
    exec(QStringLiteral("INSERT INTO T_植物組成調査回 (業務コード, 調査地区, 調査回) VALUES (101, 1, 1)"));
    exec(QStringLiteral("INSERT INTO T_植生断面調査回 (業務コード, 調査地区, 調査回) VALUES (101, 1, 1)"));
    // specimens of each list by their 地区番号, and one whose 地区番号 names no district
    for (const char* number : {"Q-1", "D-1", "D-1", "不明"})
        exec(QStringLiteral("INSERT INTO T_植物標本管理表 (業務コード, 調査地区, 地区番号, 種名) VALUES (101, 1, ?, 'ヨシ')"), {Value(QString::fromUtf8(number))});
    // staff of each list's rounds, and of an interview whose 調査地区 is no district
    for (const char* t : {"T_植物組成調査回", "T_植生断面調査回", "T_指導助言聞き取り"})
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号) VALUES (101, 1, 1, ?)"), {Value(tableNo(QString::fromUtf8(t)))});
    // findings of the composition check (1002) and of the cross-section check (1003)
    for (int check : {1002, 1003, 1003})
        exec(QStringLiteral("INSERT INTO T_植物種名エラーチェック情報 (業務コード, 調査分類, 調査地区, 調査回, 種名) VALUES (101, ?, 1, 1, 'ヨシ')"), {Value(check)});

    EXPECT_EQ(counted(parent(ParentKind::District, QStringLiteral("T_植物組成調査地区"), 3, 1)),
              (std::map<QString, long>{{QStringLiteral("T_植物組成調査地区"), 1},
                                       {QStringLiteral("T_植物組成調査回"), 1},
                                       {QStringLiteral("T_植物標本管理表"), 2},
                                       {QStringLiteral("T_植物種名エラーチェック情報"), 1},
                                       {QStringLiteral("T_調査担当者一覧"), 1}}));
    EXPECT_EQ(counted(parent(ParentKind::District, QStringLiteral("T_植生断面調査地区"), 3, 1)),
              (std::map<QString, long>{{QStringLiteral("T_植生断面調査地区"), 1},
                                       {QStringLiteral("T_植生断面調査回"), 1},
                                       {QStringLiteral("T_植物標本管理表"), 3},
                                       {QStringLiteral("T_植物種名エラーチェック情報"), 2},
                                       {QStringLiteral("T_調査担当者一覧"), 1}}));
}

// The trap line and the field-sign line of one amphibian district: a round
// of one line and a round of the other with the same number.
TEST_F(ParentRulesTest, ARowThatSaysNothingOfItsLineGoesOnlyWhileNoOtherLinesRoundHasTheNumber)
{
    OpenProject(101, 51);
    exec(QStringLiteral("INSERT INTO T_両爬哺調査地区 (業務コード, 調査地区) VALUES (101, 1)"));
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回) VALUES (101, 1, 1)"));
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回F (業務コード, 調査地区, 調査回) VALUES (101, 1, 1)"));
    exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (101, 1, 1)"));
    // findings of the trap results (3) and the field-sign results (1), and a finding of a check no rule places
    for (int check : {3, 1, 1})
        exec(QStringLiteral("INSERT INTO T_両爬哺種名エラーチェック情報 (業務コード, 調査分類, 調査地区, 調査回, 種名) VALUES (101, ?, 1, 1, 'アカガエル')"), {Value(check)});
    exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名, 調査地区, 調査回) VALUES (101, 1, 'アカハライモリ', 1, 1)"));
    const SurveyParent trap = parent(ParentKind::Round, QStringLiteral("T_両爬哺調査回T"), 5, 1, 1);
    // while the field-sign round stands: the shared setting stays, the important-species row may be either's and refuses
    EXPECT_EQ(counted(trap), (std::map<QString, long>{{QStringLiteral("T_両爬哺調査回T"), 1},
                                                      {QStringLiteral("T_両爬哺種名エラーチェック情報"), 1},
                                                      {QStringLiteral("T_重要種一覧表"), 1}}));
    exec(QStringLiteral("DELETE FROM T_両爬哺調査回F"));
    EXPECT_EQ(counted(trap), (std::map<QString, long>{{QStringLiteral("T_両爬哺調査回T"), 1},
                                                      {QStringLiteral("T_両爬哺調査設定"), 1},
                                                      {QStringLiteral("T_両爬哺種名エラーチェック情報"), 1},
                                                      {QStringLiteral("T_重要種一覧表"), 1}}));
}

}  // namespace
}  // namespace fendle::test
