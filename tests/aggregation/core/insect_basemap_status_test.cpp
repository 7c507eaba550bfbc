// The insect and environment base-map confirmation-status lists over the
// sample survey, in both editions, after a whole aggregation run, reopened
// from the output file. Every expectation is counted from the input tables
// as the entry forms stored them: the columns across (rounds, districts and
// the rounds of each district for the insects; the composition quadrats and
// the cross-section districts as 1000 + n for the base map), each taxon's
// cells, the insects' collection-method marks and their species counts.

#include "AggregationFixture.h"

#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/EditPhase.h"
#include "foundation/MasterCache.h"
#include "support/SampleSurvey.h"

#include <map>
#include <set>

namespace fendle::test {
namespace {

const QString kIbmInsectList = QStringLiteral("T_昆虫_確認状況一覧表_");
const QString kIbmPlantList = QStringLiteral("T_植物_確認状況一覧表_");
// The method columns of the insect list, in the order of their species counts.
const QStringList kIbmMethodColumns = {QStringLiteral("任意"), QStringLiteral("ライト"), QStringLiteral("ピットフォール"), QStringLiteral("目撃"),
                                       QStringLiteral("その他")};

// Insect results of a project whose name resolved (an unresolved name keeps
// 種コード 0 and belongs to no taxon): district, round, collection method,
// name, individuals.
const QString kIbmInsectRows = QStringLiteral(
    "SELECT s.調査地区, s.調査回, COALESCE(c.採集方法コード, 0), r.種名, COALESCE(r.個体数, 0) FROM T_昆虫調査結果 r "
    "INNER JOIN T_昆虫調査設定 s ON s.調査設定ID = r.調査設定ID "
    "LEFT JOIN T_昆虫調査採集 c ON c.業務コード = s.業務コード AND c.調査地区 = s.調査地区 AND c.調査回 = s.調査回 AND c.採集番号 = s.採集番号 "
    "WHERE s.業務コード = ? AND r.目録階層コード IS NOT NULL AND COALESCE(r.種コード, 0) > 0");
// Base-map result rows of a project whose name resolved: written kind (3 quadrat, 4 cross-section), district key, name.
const QString kIbmBaseMapRows = QStringLiteral(
    "SELECT 3, s.調査地区, r.種名 FROM T_植物組成調査結果 r INNER JOIN T_植物組成調査設定 s ON s.調査設定ID = r.調査設定ID "
    "WHERE s.業務コード = ? AND r.目録階層コード IS NOT NULL AND COALESCE(r.種コード, 0) > 0 "
    "UNION ALL SELECT 4, 1000 + k.調査地区, r.種名 FROM T_植生断面調査結果 r INNER JOIN T_植生断面調査回 k ON k.調査断面ID = r.調査断面ID "
    "WHERE k.業務コード = ? AND r.目録階層コード IS NOT NULL AND COALESCE(r.種コード, 0) > 0");

class InsectBaseMapStatusTest : public ::testing::TestWithParam<SampleEdition> {
protected:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(GetParam());
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = GetParam() == SampleEdition::Dam ? 1 : 0;
        SyukeiRun().reset();
        ProgressCancelled = false;
    }
    void TearDown() override
    {
        CloseDatabase(out_);
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        ClearMasterCache();
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
        AppConfig.Systemflag = 0;
        ProgressCancelled = false;
        db.reset();
    }
    // Chooses the project the run aggregates.
    bool choose(int group, int subItem)
    {
        project = db->survey().project(group, subItem);
        if (project.code <= 0) return false;
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = project.code;
        CurrentGyomu.業務名 = project.name;
        CurrentGyomu.調査年度 = project.year;
        CurrentGyomu.分野コード = static_cast<int16_t>(project.group);
        CurrentGyomu.種別コード = static_cast<int16_t>(project.subItem);
        CurrentGyomu.調査管理番号 = project.kanri;
        CurrentGyomu.水系名 = QStringLiteral("試験水系");
        CurrentGyomu.河川名 = QStringLiteral("試験川");
        CurrentGyomu.ダム名 = QStringLiteral("試験ダム");
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = project.code;
        SurveyContext.分野コード = static_cast<int16_t>(project.group);
        SurveyContext.調査年度 = project.year;
        return true;
    }
    int run()
    {
        CloseDatabase(out_);
        SyuSuccessFlags flags{};
        return RunSyuukeiHensyu(flags);
    }
    Database& out()
    {
        if (!out_) {
            EXPECT_TRUE(OpenDatabase(AppDb.DbWorkspace, AppConfig.OutputDbPath, out_));
        }
        return *out_;
    }
    QStringList rows(const QString& table, const QString& columns, const QString& where = QString(), const QString& order = QStringLiteral("rowid"))
    {
        return QueryRows(out(), QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? %3 ORDER BY %4").arg(columns, table, where, order),
                         {Value(project.code)});
    }
    QStringList input(const QString& sql, int codes = 1)
    {
        SqlParams p;
        for (int i = 0; i < codes; ++i) p.push_back(Value(project.code));
        return QueryRows(db->input(), sql, p);
    }
    // The taxa of _1 by name, numbered 1.. in output order.
    QStringList listedNames(const QString& table)
    {
        const QStringList taxa = rows(table, QStringLiteral("出力順, 和名"), QString(), QStringLiteral("出力順"));
        QStringList names;
        for (int i = 0; i < taxa.size(); ++i) {
            EXPECT_EQ(taxa[i].section(u'|', 0, 0), QString::number(i + 1)) << taxa[i].toStdString();
            names << taxa[i].section(u'|', 1);
        }
        return names;
    }
    QStringList cellsOf(const QString& table, const QString& columns, const QString& name, const QString& order)
    {
        const QString p = rows(table + u'1', QStringLiteral("出力順"), QStringLiteral("AND 和名 = '%1'").arg(name)).value(0);
        EXPECT_FALSE(p.isEmpty()) << name.toStdString();
        return rows(table + u'3', columns, QStringLiteral("AND 出力順 = ") + p, order);
    }

    std::unique_ptr<SampleDatabases> db;
    SampleProject project;
    DatabasePtr out_;
    TestLog runLog;
};

TEST_P(InsectBaseMapStatusTest, InsectListAgreesWithTheStoredCollectionsAndResults)
{
    ASSERT_TRUE(choose(6, 1));
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());

    // The stored results: "district|round|method|name|individuals".
    const QStringList results = input(kIbmInsectRows);
    ASSERT_FALSE(results.isEmpty());
    std::set<QString> species;
    for (const QString& r : results) species.insert(r.section(u'|', 3, 3));

    // Across: the rounds (with their seasons), the districts by number, then
    // each district's rounds; the method columns are not written.
    const QStringList rounds = input(QStringLiteral("SELECT DISTINCT 調査回, 季節コード FROM T_昆虫調査回 WHERE 業務コード = ? ORDER BY 調査回, 季節コード"));
    const QStringList districts = input(QStringLiteral("SELECT 調査地区, 地区番号 FROM T_昆虫調査地区 WHERE 業務コード = ? ORDER BY 調査地区"));
    ASSERT_FALSE(rounds.isEmpty());
    ASSERT_GE(districts.size(), 2);
    QStringList across;
    for (const QString& r : rounds) across << QStringLiteral("0|0|%1|%1").arg(r.section(u'|', 0, 0));
    for (const QString& d : districts) across << QStringLiteral("1|%1|0|%1|%2").arg(d.section(u'|', 0, 0), d.section(u'|', 1, 1));
    for (const QString& d : districts)
        for (const QString& r : rounds) across << QStringLiteral("2|%1|%2|%2").arg(d.section(u'|', 0, 0), r.section(u'|', 0, 0));
    QStringList found;
    int n = 0;
    for (const QString& c : rows(kIbmInsectList + u'2', QStringLiteral("横出力順, 分類, 調査地区, 調査回, コード, 名称"), QString(), QStringLiteral("横出力順"))) {
        EXPECT_EQ(c.section(u'|', 0, 0), QString::number(++n)) << c.toStdString();
        EXPECT_NE(c.section(u'|', 5, 5), QStringLiteral("<null>")) << c.toStdString();
        found << (c.section(u'|', 1, 1) == QStringLiteral("1") ? c.section(u'|', 1, 5) : c.section(u'|', 1, 4));
    }
    EXPECT_EQ(found, across);

    // Down: the resolved species of the results, each once, with its order.
    const QStringList names = listedNames(kIbmInsectList + u'1');
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()), species);
    EXPECT_EQ(static_cast<size_t>(names.size()), species.size());
    for (const QString& name : names)
        EXPECT_NE(rows(kIbmInsectList + u'1', QStringLiteral("目名"), QStringLiteral("AND 和名 = '%1'").arg(name)).value(0), QStringLiteral("<null>"))
            << name.toStdString();

    // Each taxon's cells: "分類|調査地区|調査回|個体数", the individuals summed
    // over the stored rows of the column, only where there are some.
    const auto sum = [&](const QString& name, int kind, int district, int round) {
        long total = 0;
        for (const QString& r : results)
            if (r.section(u'|', 3, 3) == name && (kind == 0 || r.section(u'|', 0, 0).toInt() == district) &&
                (kind == 1 || r.section(u'|', 1, 1).toInt() == round))
                total += r.section(u'|', 4, 4).toLong();
        return total;
    };
    std::map<QString, long> perColumn;  // species counted under each column
    for (const QString& name : names) {
        QStringList expected;
        for (const QString& c : across) {
            const int kind = c.section(u'|', 0, 0).toInt(), district = c.section(u'|', 1, 1).toInt(), round = c.section(u'|', 2, 2).toInt();
            const long total = sum(name, kind, district, round);
            if (total > 0) {
                expected << QStringLiteral("%1|%2|%3|%4").arg(kind).arg(district).arg(round).arg(total);
                ++perColumn[c.section(u'|', 0, 2)];
            }
        }
        EXPECT_FALSE(expected.isEmpty()) << name.toStdString();
        EXPECT_EQ(cellsOf(kIbmInsectList, QStringLiteral("分類, 調査地区, 調査回, 個体数"), name, QStringLiteral("rowid")), expected) << name.toStdString();
    }

    // The species of each column across.
    QStringList counted, expectedCounts;
    for (const QString& c : rows(kIbmInsectList + u'4', QStringLiteral("分類, 調査地区, 調査回, 種数"), QString(), QStringLiteral("出力順")))
        counted << c;
    for (const QString& c : across) expectedCounts << c.section(u'|', 0, 2) + u'|' + QString::number(perColumn[c.section(u'|', 0, 2)]);
    EXPECT_EQ(counted, expectedCounts);

    // The method marks: "○" under the column whose name begins the method's
    // name in the master ("その他" otherwise), for each method of the species.
    std::map<int, QString> methodColumn;
    std::map<int, int> methodIndex;  // position of the code in the master
    const auto& methods = CollectionMethodCache();
    ASSERT_EQ(methods.size(), 6u);
    for (size_t i = 1; i < methods.size(); ++i) {
        QString column = QStringLiteral("その他");
        for (const QString& m : kIbmMethodColumns.mid(0, 4))
            if (methods[i].採集方法.startsWith(m)) column = m;
        methodColumn[methods[i].採集方法コード] = column;
        methodIndex[methods[i].採集方法コード] = static_cast<int>(i);
    }
    std::map<int, std::set<QString>> speciesOfMethod;
    for (const QString& name : names) {
        std::set<QString> marked;
        for (const QString& r : results)
            if (r.section(u'|', 3, 3) == name) {
                const int code = r.section(u'|', 2, 2).toInt();
                ASSERT_TRUE(methodColumn.count(code)) << r.toStdString();
                marked.insert(methodColumn[code]);
                speciesOfMethod[methodIndex[code]].insert(name);
            }
        QStringList expected;
        for (const QString& m : kIbmMethodColumns) expected << (marked.count(m) ? QStringLiteral("○") : QStringLiteral("<null>"));
        EXPECT_EQ(rows(kIbmInsectList + u'1', kIbmMethodColumns.join(u','), QStringLiteral("AND 和名 = '%1'").arg(name)),
                  QStringList{expected.join(u'|')})
            << name.toStdString();
    }
    // An insect caught only by the light trap is marked there alone.
    bool lightOnly = false;
    for (const QString& name : names)
        lightOnly |= rows(kIbmInsectList + u'1', kIbmMethodColumns.join(u','), QStringLiteral("AND 和名 = '%1'").arg(name)) ==
                     QStringList{QStringLiteral("<null>|○|<null>|<null>|<null>")};
    EXPECT_TRUE(lightOnly);

    // The species counts of the five methods, in master order.
    QStringList expectedMethods;
    for (int i = 1; i <= 5; ++i) expectedMethods << QString::number(speciesOfMethod[i].size());
    EXPECT_EQ(rows(kIbmInsectList + u'5', QStringLiteral("調査方法の種数合計1, 調査方法の種数合計2, 調査方法の種数合計3, 調査方法の種数合計4, 調査方法の種数合計5")),
              QStringList{expectedMethods.join(u'|')});
}

TEST_P(InsectBaseMapStatusTest, BaseMapListAgreesWithTheStoredQuadratsAndSections)
{
    ASSERT_TRUE(choose(3, 2));
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());

    // The stored rows: "kind|district key|name".
    const QStringList results = input(kIbmBaseMapRows, 2);
    ASSERT_FALSE(results.isEmpty());
    std::set<QString> species;
    bool quadrat = false, section = false;
    for (const QString& r : results) {
        species.insert(r.section(u'|', 2, 2));
        quadrat |= r.startsWith(QStringLiteral("3|"));
        section |= r.startsWith(QStringLiteral("4|"));
    }
    EXPECT_TRUE(quadrat);
    EXPECT_TRUE(section);

    // Across: the quadrats (分類 3), then the cross-section districts as
    // 1000 + n (分類 4), each named by its number; no rounds.
    QStringList across;
    for (const QString& d : input(QStringLiteral("SELECT 調査地区, 地区番号 FROM T_植物組成調査地区 WHERE 業務コード = ? ORDER BY 調査地区")))
        across << QStringLiteral("3|%1|0|%1|%2").arg(d.section(u'|', 0, 0), d.section(u'|', 1, 1));
    for (const QString& d : input(QStringLiteral("SELECT 1000 + 調査地区, 地区番号 FROM T_植生断面調査地区 WHERE 業務コード = ? ORDER BY 調査地区")))
        across << QStringLiteral("4|%1|0|%1|%2").arg(d.section(u'|', 0, 0), d.section(u'|', 1, 1));
    ASSERT_GE(across.size(), 3);
    QStringList found;
    int n = 0;
    for (const QString& c : rows(kIbmPlantList + u'2', QStringLiteral("横出力順, 分類, 調査地区, 調査回, コード, 名称, 距離"), QString(), QStringLiteral("横出力順"))) {
        EXPECT_EQ(c.section(u'|', 0, 0), QString::number(++n)) << c.toStdString();
        EXPECT_NE(c.section(u'|', 6, 6), QStringLiteral("<null>")) << c.toStdString();
        found << c.section(u'|', 1, 5);
    }
    EXPECT_EQ(found, across);

    // Down: every resolved species of the quadrats and sections, once.
    const QStringList names = listedNames(kIbmPlantList + u'1');
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()), species);
    EXPECT_EQ(static_cast<size_t>(names.size()), species.size());

    // Each taxon's cells: "分類|調査地区|調査回|コード|状況", "1" under each
    // district whose stored rows hold the species.
    std::map<QString, long> perColumn;
    for (const QString& name : names) {
        QStringList expected;
        for (const QString& c : across) {
            const QString key = c.section(u'|', 0, 1);
            if (results.contains(key + u'|' + name)) {
                expected << QStringLiteral("%1|0|%2|1").arg(key, c.section(u'|', 1, 1));
                ++perColumn[key];
            }
        }
        EXPECT_FALSE(expected.isEmpty()) << name.toStdString();
        EXPECT_EQ(cellsOf(kIbmPlantList, QStringLiteral("分類, 調査地区, 調査回, コード, 状況"), name, QStringLiteral("rowid")), expected) << name.toStdString();
    }
    // Some species is counted under a quadrat and some under a cross-section.
    long underQuadrats = 0, underSections = 0;
    for (const auto& [key, count] : perColumn) (key.startsWith(u'3') ? underQuadrats : underSections) += count;
    EXPECT_GT(underQuadrats, 0);
    EXPECT_GT(underSections, 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, InsectBaseMapStatusTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const ::testing::TestParamInfo<SampleEdition>& i) {
                             return i.param == SampleEdition::Dam ? std::string("Dam") : std::string("River");
                         });

}  // namespace
}  // namespace fendle::test
