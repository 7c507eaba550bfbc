// The large-project generator of the benchmarks, on a small instance of two
// districts: it passes the same table-by-table checks as the sample survey
// entered through the windows, fills the same columns of every table it
// writes, and the species-name check finds its codes as it left them; its
// benthic and flora projects pass the checks of their group, hold every
// taxon in every district and round, and come out of the name check as
// written.

#include "bench/support/LargeProject.h"
#include "support/SampleChecks.h"
#include "support/SampleSurvey.h"

#include "foundation/DatabaseSet.h"
#include "foundation/DbAccess.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "species/NameCheck.h"
#include "support/ScriptedMessages.h"
#include "support/TestText.h"

#include <gtest/gtest.h>


namespace fendle::test {
namespace {

using fendle::bench::GenerateLargeProject;
using fendle::bench::LargeProject;
using fendle::bench::LargeProjectSpec;

class LargeProjectTest : public ::testing::TestWithParam<SampleEdition> {
protected:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void TearDown() override
    {
        ClearMasterCache();
        CloseInputDatabaseHandles();
        AppConfig = SystemConfig{};
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
    }
    bool dam() const { return GetParam() == SampleEdition::Dam; }

    // The small instance, with the program's handles open on it (each group
    // in a folder of its own).
    void generate(int districts, int group = 1, int subItem = 1)
    {
        const QString folder = group == 1 ? tmp.path() : tmp.file(QStringLiteral("group%1-%2").arg(group).arg(subItem));
        LargeProjectSpec spec;
        spec.dam = dam();
        spec.group = group;
        spec.subItem = subItem;
        spec.districts = districts;
        spec.dataDir = QStringLiteral(FENDLE_DATA_DIR);
        QString error;
        ASSERT_TRUE(GenerateLargeProject(folder, spec, made, &error)) << error.toStdString();
        CloseInputDatabaseHandles();
        AppConfig.InputDbPath = folder + u'/' + DatabaseFileName(DbRole::Input);
        AppConfig.OutputDbPath = folder + u'/' + DatabaseFileName(DbRole::Output);
        AppConfig.SyukeiDbPath = folder + u'/' + DatabaseFileName(DbRole::Aggregation);
        AppConfig.MasterDbPath = folder + u'/' + DatabaseFileName(DbRole::Master);
        AppConfig.MokurokuDbPath = folder + u'/' + DatabaseFileName(DbRole::Catalog);
        AppConfig.Systemflag = dam() ? 1 : 0;
        ASSERT_TRUE(OpenInputDatabases());
    }
    // The species-name check of the group over the project as the check
    // window runs it (list, check), answering no question.
    void runNameCheck(int group, int subItem = 1)
    {
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = made.project;
        CurrentGyomu.分野コード = group;
        CurrentGyomu.種別コード = subItem;
        CurrentGyomu.調査年度 = 2026;
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = made.project;
        SurveyContext.分野コード = group;
        ScriptedMessages boxes;
        NameCheckSession session;
        ASSERT_TRUE(InitErrCheck(session, false));
        std::vector<ErrCheckRow> rows;
        ASSERT_TRUE(LoadErrList(session, true, rows));
        ASSERT_TRUE(RunErrCheck(session, rows, true, true, nullptr));
        EXPECT_EQ(boxes.count(), 0);
    }
    Database& in() { return *AppDb.InputDb; }
    long number(const QString& sql, const SqlParams& params = {}) { return static_cast<long>(vb::CLng(in().Scalar(sql, params))); }

    TempFolder tmp;
    LargeProject made;
};

TEST_P(LargeProjectTest, PassesTheChecksOfTheSampleSurvey)
{
    generate(2);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList breaches = CheckSurveyTables(in(), made.project, 1, dam());
    EXPECT_TRUE(breaches.isEmpty()) << breaches.join(u'\n').toStdString();
    const QStringList unnamed = CheckMasterCodes(in(), made.project, dam());
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
}

TEST_P(LargeProjectTest, FillsTheColumnsTheFormsFill)
{
    // The columns the windows filled in the sample survey of the edition…
    std::map<QString, QStringList> sample;
    const QString roles = QStringLiteral("SELECT DISTINCT 氏名, 区分 FROM T_調査担当者一覧 WHERE 業務コード = ? ORDER BY 氏名, 区分");
    QStringList sampleRoles;
    {
        SampleDatabases db(GetParam());
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        const int32_t fish = db.survey().project(1).code;
        sampleRoles = RowTexts(db.input(), roles, {Value(fish)});
        for (const QString& table : fendle::bench::LargeProjectTables(dam())) {
            if (ProjectRows(db.input(), table, fish, dam()) < 0) continue;  // tables of no project (the catalog additions)
            sample[table] = FilledColumns(db.input(), table, fish, dam());
        }
    }
    // …are the columns the generator fills, table by table.
    generate(2);
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [table, columns] : sample)
        EXPECT_EQ(FilledColumns(in(), table, made.project, dam()), columns) << table.toStdString();
    // Each staff member in the role the sample's windows gave them.
    for (const QString& r : RowTexts(in(), roles, {Value(made.project)})) EXPECT_TRUE(sampleRoles.contains(r)) << r.toStdString();
    // The registered species carry what the registration window writes.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM 種_未掲載 WHERE 種和名 IS NULL OR 属コード IS NULL OR 追加位置種コード IS NULL OR 相対追加位置 = 0 "
                                    "OR 相対追加位置 > 9 OR 魚類 = 0 OR 生物種細分類コード <> '0'")),
              0);
}

TEST_P(LargeProjectTest, EverySpeciesInEveryDistrictAndRound)
{
    generate(2);
    ASSERT_FALSE(HasFatalFailure());
    // Catalog fish whose name is no other taxon's (カマキリ is a sculpin and a mantis).
    const long catalogFish = number(QStringLiteral("SELECT Count(*) FROM 種 s WHERE 魚類 <> 0 AND 削除フラグ = 0 AND NOT EXISTS (SELECT 1 FROM 種 o "
                                                   "WHERE o.種和名 = s.種和名 AND o.種コード <> s.種コード) AND NOT EXISTS (SELECT 1 FROM 異名 y "
                                                   "WHERE y.異名和名 = s.種和名)"));
    EXPECT_GT(catalogFish, 60);
    EXPECT_EQ(made.unlistedSpecies, 300 - catalogFish);
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM 種_未掲載")), 300 - catalogFish);
    EXPECT_EQ(made.resultRows, 2 * 4 * 300);
    const QString results = QStringLiteral("SELECT s.調査地区, s.調査回, r.種コード FROM T_魚類調査結果 r INNER JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID "
                                           "UNION ALL SELECT s.調査地区, s.調査回, r.種コード FROM T_魚類調査結果_ダム湖 r INNER JOIN T_魚類調査設定 s "
                                           "ON s.調査設定ID = r.調査設定ID");
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM (") + results + u')'), 2400);
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT 調査地区, 調査回, 種コード FROM (") + results + QStringLiteral("))")), 2400);
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT 調査地区, 調査回 FROM (") + results + QStringLiteral("))")), 8);
    if (dam()) {
        // One river-type district, one lake district.
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_魚類調査地区 WHERE Flag = 1")), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果_ダム湖")), 1200);
    }
}

TEST_P(LargeProjectTest, TheNameCheckFindsEveryCodeAsWritten)
{
    generate(2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(LoadMasters());
    const QString table = dam() ? QStringLiteral("T_魚類調査結果_ダム湖") : QStringLiteral("T_魚類調査結果");
    const QString codes = QStringLiteral("SELECT Sum(種コード * 3 + 目録階層コード), Count(種コード) FROM [%1]").arg(table);
    const QString before = vb::CStr(in().Scalar(codes));
    runNameCheck(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(vb::CStr(in().Scalar(codes)), before);
    const QStringList findings =
        RowTexts(in(), QStringLiteral("SELECT 種名, エラー種別, エラー名称 FROM T_魚類種名エラーチェック情報 WHERE 業務コード = ?"), {Value(made.project)});
    EXPECT_TRUE(findings.isEmpty()) << "every name resolves without a finding: " << findings.join(u' ').toStdString();
}

// The other groups the generator writes: 分野コード, the result and setting
// tables, the name check's findings table, the sub-item (種別コード) and
// whether the group is surveyed in the dam edition only.
struct GeneratedGroup {
    int group;
    const char* results;
    const char* lakeResults;  // dam edition; empty: none
    const char* settings;
    const char* findings;
    int subItem = 1;
    bool damOnly = false;
    const char* moreResults = "";  // a second result table of the same settings, both editions
    int otherRowsPerRound = 0;      // rows of other species tables in each district and round
};
const GeneratedGroup kGeneratedGroups[] = {
    {2, "T_底生調査結果", "T_底生調査結果_ダム湖", "T_底生調査設定", "T_底生種名エラーチェック情報"},
    {3, "T_植物相調査結果", "", "T_植物相調査設定", "T_植物種名エラーチェック情報"},
    {7, "T_プランクトン調査結果", "", "T_プランクトン調査設定", "T_プランクトン種名エラーチェック情報", 1, true},
    {4, "T_鳥類調査結果", "", "T_鳥類調査設定", "T_鳥類種名エラーチェック情報"},
    {5, "T_両爬哺調査結果F", "", "T_両爬哺調査設定", "T_両爬哺種名エラーチェック情報", 1, false, "T_両爬哺調査結果T"},
    {6, "T_昆虫調査結果", "", "T_昆虫調査設定", "T_昆虫種名エラーチェック情報"},
    // the base map: quadrats, and twenty species along each cross section
    {3, "T_植物組成調査結果", "", "T_植物組成調査設定", "T_植物種名エラーチェック情報", 2, false, "", 20},
};

TEST_P(LargeProjectTest, OtherGroupsPassTheirChecksAndTheNameCheck)
{
    for (const GeneratedGroup& g : kGeneratedGroups) {
        if (g.damOnly && !dam()) continue;
        SCOPED_TRACE(g.group * 10 + g.subItem);
        TearDown();
        generate(2, g.group, g.subItem);
        ASSERT_FALSE(HasFatalFailure());
        const QStringList breaches = CheckSurveyTables(in(), made.project, g.group, dam());
        EXPECT_TRUE(breaches.isEmpty()) << breaches.join(u'\n').toStdString();
        // Every code the survey data file set names from a master is one of its codes.
        const QStringList unnamed = CheckMasterCodes(in(), made.project, dam());
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
        // Every taxon once in every district and round.
        QString results = QStringLiteral("SELECT s.調査地区, s.調査回, r.種コード FROM [%1] r INNER JOIN [%2] s ON s.調査設定ID = r.調査設定ID")
                              .arg(QString::fromUtf8(g.results), QString::fromUtf8(g.settings));
        if (dam() && *g.lakeResults)
            results += QStringLiteral(" UNION ALL SELECT s.調査地区, s.調査回, r.種コード FROM [%1] r INNER JOIN [%2] s ON s.調査設定ID = r.調査設定ID")
                           .arg(QString::fromUtf8(g.lakeResults), QString::fromUtf8(g.settings));
        if (*g.moreResults)
            results += QStringLiteral(" UNION ALL SELECT s.調査地区, s.調査回, r.種コード FROM [%1] r INNER JOIN [%2] s ON s.調査設定ID = r.調査設定ID")
                           .arg(QString::fromUtf8(g.moreResults), QString::fromUtf8(g.settings));
        EXPECT_EQ(made.resultRows, 2 * 4 * (300 + g.otherRowsPerRound));
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM (") + results + u')'), 2400);
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT 調査地区, 調査回, 種コード FROM (") + results + QStringLiteral("))")), 2400);
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_調査基本情報%1 WHERE 業務コード = ? AND 分野コード = ?")
                             .arg(dam() ? QStringLiteral("_ダム湖") : QString()),
                         {Value(made.project), Value(g.group)}),
                  1);
        // The name check resolves every name as written, without a finding:
        // in the results, the previous surveys and the specimen registers.
        ASSERT_TRUE(LoadMasters());
        QStringList named = {QString::fromUtf8(g.results)};
        for (const QString& table : {QStringLiteral("T_前回調査データ"), QStringLiteral("T_前回調査データ_ダム湖"), QStringLiteral("T_両爬哺標本管理表"),
                                     QStringLiteral("T_昆虫標本管理表"), QStringLiteral("T_重要種一覧表")})
            if (number(QStringLiteral("SELECT Count(*) FROM [%1]").arg(table)) > 0) named << table;
        QStringList sums;
        for (const QString& table : named) sums << QStringLiteral("SELECT Sum(種コード * 3 + 目録階層コード) || '/' || Count(種コード) AS s FROM [%1]").arg(table);
        const QString codes = QStringLiteral("SELECT group_concat(s, ' ') FROM (") + sums.join(QStringLiteral(" UNION ALL ")) + u')';
        const QString before = vb::CStr(in().Scalar(codes));
        runNameCheck(g.group, g.subItem);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(vb::CStr(in().Scalar(codes)), before);
        const QStringList findings = RowTexts(in(), QStringLiteral("SELECT 種名, エラー種別, エラー名称 FROM [%1] WHERE 業務コード = ?").arg(QString::fromUtf8(g.findings)),
                                              {Value(made.project)});
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u' ').toStdString();
    }
}

TEST_P(LargeProjectTest, OtherGroupsFillOnlyColumnsTheFormsFill)
{
    // The columns the windows filled in the sample survey's project of each
    // kind, table by table…
    std::map<std::pair<int, int>, std::map<QString, QStringList>> sample;
    // The important-species list is one window of every group: a column its
    // automatic acquisition fills for one project (the earlier survey's year
    // of a species an earlier survey found) it fills for any.
    const QString important = QStringLiteral("T_重要種一覧表");
    QStringList importantColumns;
    {
        SampleDatabases db(GetParam());
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        for (const SampleProject& p : db.survey().projects)
            for (const QString& c : FilledColumns(db.input(), important, p.code, dam()))
                if (!importantColumns.contains(c)) importantColumns << c;
        for (const GeneratedGroup& g : kGeneratedGroups) {
            const SampleProject* p = db.survey().find(g.group, g.subItem);
            if (!p || (g.damOnly && !dam())) continue;
            for (const QString& table : fendle::bench::LargeProjectTables(dam(), g.group, g.subItem))
                if (ProjectRows(db.input(), table, p->code, dam()) > 0)
                    sample[{g.group, g.subItem}][table] = table == important ? importantColumns : FilledColumns(db.input(), table, p->code, dam());
        }
    }
    // …hold every column the generator fills in the same tables.
    for (const GeneratedGroup& g : kGeneratedGroups) {
        const auto it = sample.find({g.group, g.subItem});
        if (it == sample.end()) continue;
        SCOPED_TRACE(g.group * 10 + g.subItem);
        TearDown();
        generate(2, g.group, g.subItem);
        ASSERT_FALSE(HasFatalFailure());
        for (const auto& [table, columns] : it->second)
            for (const QString& c : FilledColumns(in(), table, made.project, dam()))
                EXPECT_TRUE(columns.contains(c)) << table.toStdString() << ": " << c.toStdString() << " is filled, which the windows left empty";
    }
}

// The lists and registers each group keeps beside its survey (each kind's
// rows together): the table, the rows a project of two districts holds, and
// the table and project kind of
// the sample survey whose window fills the same columns (the previous
// surveys, important species and specimen registers are one window of many
// groups; the sample enters some of them for one group only).
struct KeptList {
    int group;
    int subItem;
    const char* table;
    long rows;                 // -1: some
    bool river = true, dam = true;
    const char* sampleTable = "";  // "" the same table
    int sampleGroup = 0;           // 0 the same group
};
const KeptList kKeptLists[] = {
    // Benthic animals: four previous surveys of a hundred species each (as
    // every group keeps but fish and plankton), the important species found
    // here and in them.
    {2, 1, "T_前回調査", 4, true, false, "", 1},
    {2, 1, "T_前回調査データ", 400, true, false, "", 4},
    {2, 1, "T_前回調査_ダム湖", 4, false, true, "", 1},
    {2, 1, "T_前回調査データ_ダム湖", 400, false, true, "", 4},
    {2, 1, "T_重要種一覧表", -1, true, true, "", 1},
    // Flora.
    {3, 1, "T_前回調査データ", 400, true, false},
    {3, 1, "T_前回調査データ_ダム湖", 400, false, true},
    {3, 1, "T_重要種設定", 5, true, true, "", 1},
    // Birds, with the colony sites and their finds.
    {4, 1, "T_前回調査データ", 400, true, false},
    {4, 1, "T_前回調査データ_ダム湖", 400, false, true},
    {4, 1, "T_重要種一覧表", -1, true, true, "", 1},
    {4, 1, "T_鳥類集団分布地一覧表", 1},
    {4, 1, "T_鳥類集団分布地_現地調査情報", 2},
    // Amphibians, reptiles and mammals, with the trapped animals' specimens
    // (the insect register's window).
    {5, 1, "T_前回調査データ", 400, true, false, "", 4},
    {5, 1, "T_両爬哺標本管理表", 75, true, true, "T_昆虫標本管理表", 6},
    // Insects.
    {6, 1, "T_前回調査データ", 400, true, false},
    {6, 1, "T_前回調査データ_ダム湖", 400, false, true, "", 4},
    {6, 1, "T_重要種一覧表", -1, true, true, "", 1},
    // The base map: its previous areas, water areas and structures (its
    // survey data file set carries no previous survey nor important species).
    {3, 2, "T_植生前回面積", 2 * 2 * 20, true, false},
    {3, 2, "T_植物水域調査_早瀬淵干潟", 2 * 2 + 1, true, false},
    {3, 2, "T_植物水域調査_止水域湧水", 2},
    {3, 2, "T_植物水域調査_流入支川等", 1},
    {3, 2, "T_植物構造物調査_護岸等", 4},
    {3, 2, "T_植物構造物調査_河川横断工作物", 1},
    {3, 2, "T_植物構造物調査_観測所", 1, true, false},
    {3, 2, "T_植物水域調査_河床型", 4, false, true},
    {3, 2, "T_植物水域調査_水辺環境", 4, false, true},
    {3, 2, "T_植物構造物調査_河川横断工作物_回", 1},
};

TEST_P(LargeProjectTest, KeepsTheListsAndRegistersOfEveryGroup)
{
    // The columns the sample's windows filled in each table the list names…
    std::map<std::pair<QString, int>, QStringList> sample;  // table, group → columns
    {
        SampleDatabases db(GetParam());
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        for (const KeptList& k : kKeptLists) {
            if (!(dam() ? k.dam : k.river)) continue;
            const QString table = QString::fromUtf8(*k.sampleTable ? k.sampleTable : k.table);
            const int group = k.sampleGroup ? k.sampleGroup : k.group;
            const SampleProject* p = db.survey().find(group, k.sampleGroup ? 1 : k.subItem);
            ASSERT_NE(p, nullptr) << group;
            const QStringList columns = FilledColumns(db.input(), table, p->code, dam());
            ASSERT_FALSE(columns.isEmpty()) << table.toStdString() << " of group " << group << " holds no row in the sample";
            sample[{table, group}] = columns;
        }
    }
    // …hold the columns the generator fills, and every list has its rows.
    std::pair<int, int> current{0, 0};
    for (const KeptList& k : kKeptLists) {
        if (!(dam() ? k.dam : k.river)) continue;
        SCOPED_TRACE(std::string(k.table) + " of group " + std::to_string(k.group * 10 + k.subItem));
        if (current != std::pair{k.group, k.subItem}) {
            TearDown();
            generate(2, k.group, k.subItem);
            ASSERT_FALSE(HasFatalFailure());
            current = {k.group, k.subItem};
        }
        const QString table = QString::fromUtf8(k.table);
        // The survey data file set of the kind and edition carries the table.
        static const char* const kindColumns[] = {"魚類", "底生", "植物", "鳥類", "両爬哺", "昆虫", "プランクトン"};
        const QString kind = k.group == 3 && k.subItem == 2 ? QStringLiteral("環境基図") : QString::fromUtf8(kindColumns[k.group - 1]);
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM エクスポート設定 WHERE テーブル名 = ? AND [%1] <> 0 AND [%2] <> 0")
                             .arg(kind, dam() ? QStringLiteral("ダム湖") : QStringLiteral("河川")),
                         {Value(table)}),
                  1)
            << "the survey data file set does not carry it";
        const long rows = ProjectRows(in(), table, made.project, dam());
        if (k.rows < 0) EXPECT_GT(rows, 0);
        else EXPECT_EQ(rows, k.rows);
        const QStringList& columns = sample[{QString::fromUtf8(*k.sampleTable ? k.sampleTable : k.table), k.sampleGroup ? k.sampleGroup : k.group}];
        for (const QString& c : FilledColumns(in(), table, made.project, dam()))
            EXPECT_TRUE(columns.contains(c) || (c == QStringLiteral("両爬哺分類コード") && k.group == 5))
                << c.toStdString() << " is filled, which the window left empty";
    }
}

TEST(LargeProjectGenerator, RefusesAnEmptyProjectAndAnUsedFolder)
{
    TempFolder tmp;
    LargeProject made;
    LargeProjectSpec spec;
    spec.dataDir = QStringLiteral(FENDLE_DATA_DIR);
    spec.districts = 0;
    QString error;
    EXPECT_FALSE(GenerateLargeProject(tmp.path(), spec, made, &error));
    EXPECT_FALSE(error.isEmpty());
    // Plankton is a reservoir survey: no river-edition project of it, nor of an unknown group.
    spec.districts = 1;
    for (const auto& [group, dam] : {std::pair{7, false}, std::pair{8, true}, std::pair{0, false}}) {
        spec.group = group;
        spec.dam = dam;
        error.clear();
        EXPECT_FALSE(GenerateLargeProject(tmp.file(QStringLiteral("refused%1").arg(group)), spec, made, &error)) << group;
        EXPECT_FALSE(error.isEmpty());
    }
    spec.group = 1;
    spec.dam = false;
    spec.species = 10;  // fewer than the catalog holds: catalog species only
    ASSERT_TRUE(GenerateLargeProject(tmp.path(), spec, made, &error)) << error.toStdString();
    EXPECT_EQ(made.unlistedSpecies, 0);
    EXPECT_EQ(made.resultRows, 4 * 10);
    // The files are there now: a second project is not written over them.
    EXPECT_FALSE(GenerateLargeProject(tmp.path(), spec, made, &error));
}

INSTANTIATE_TEST_SUITE_P(Editions, LargeProjectTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
