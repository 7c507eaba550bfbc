// The river edition's amphibian, reptile and mammal confirmation-status list
// over the sample survey's group-5 project, after a whole aggregation run,
// reopened from the output file: one list per class, each numbered on its
// own; the rounds, districts and rounds of each district across; and each
// taxon's cells, which count trap rows and field-sign individuals, checked
// against the results as the entry forms stored them.

#include "AggregationFixture.h"

#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/EditPhase.h"
#include "support/SampleSurvey.h"

namespace fendle::test {
namespace {

class AmphibianStatusListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(SampleEdition::River);
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = 0;
        SyukeiRun().reset();
        ProgressCancelled = false;
        project = db->survey().project(5);
        ASSERT_GT(project.code, 0);
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = project.code;
        CurrentGyomu.業務名 = project.name;
        CurrentGyomu.調査年度 = project.year;
        CurrentGyomu.分野コード = static_cast<int16_t>(project.group);
        CurrentGyomu.種別コード = static_cast<int16_t>(project.subItem);
        CurrentGyomu.調査管理番号 = project.kanri;
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = project.code;
        SurveyContext.分野コード = static_cast<int16_t>(project.group);
        SurveyContext.調査年度 = project.year;
    }
    void TearDown() override
    {
        CloseDatabase(out_);
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        ClearMasterCache();
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
        db.reset();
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
    // What a cell should hold for a species, district and round (0: any):
    // its trap rows plus its field-sign individuals, as stored.
    long stored(const QString& species, int district, int round)
    {
        const SqlParams p = {Value(project.code), Value(species), Value(district), Value(district), Value(round), Value(round)};
        const QString where = QStringLiteral(" r INNER JOIN T_両爬哺調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ? AND r.種名 = ? "
                                             "AND (? = 0 OR s.調査地区 = ?) AND (? = 0 OR s.調査回 = ?)");
        return vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T") + where, p)) +
               vb::CLng(db->input().Scalar(QStringLiteral("SELECT COALESCE(Sum(r.個体数), 0) FROM T_両爬哺調査結果F") + where, p));
    }

    std::unique_ptr<SampleDatabases> db;
    SampleProject project;
    DatabasePtr out_;
    TestLog runLog;
};

const QString kRyoList = QStringLiteral("T_両爬哺_確認状況一覧表_");

TEST_F(AmphibianStatusListTest, ClassesColumnsAndCellsOfTheSampleProject)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());

    // Down: each class numbered on its own, in class order.
    struct ClassCase {
        int cls;
        QString name;
        QStringList species;
    };
    const ClassCase classes[] = {
        {1, QStringLiteral("両生類"), {QStringLiteral("アカハライモリ"), QStringLiteral("ニホンアマガエル"), QStringLiteral("ニホンアカガエル")}},
        {2, QStringLiteral("爬虫類"), {QStringLiteral("シマヘビ")}},
        {3, QStringLiteral("哺乳類"), {QStringLiteral("アカネズミ"), QStringLiteral("ハタネズミ"), QStringLiteral("ホンドタヌキ"), QStringLiteral("ホンドギツネ")}},
    };
    for (const ClassCase& c : classes) {
        const QStringList taxa = rows(kRyoList + u'1', QStringLiteral("出力順, 整列番号, 和名, 両爬哺分類"), QStringLiteral("AND 両爬哺分類コード = %1").arg(c.cls),
                                      QStringLiteral("出力順"));
        ASSERT_EQ(taxa.size(), c.species.size()) << c.name.toStdString() << '\n' << taxa.join(u'\n').toStdString();
        QStringList names;
        for (int i = 0; i < taxa.size(); ++i) {
            EXPECT_EQ(taxa[i].section(u'|', 0, 0), QString::number(i + 1)) << taxa[i].toStdString();
            EXPECT_EQ(taxa[i].section(u'|', 1, 1), QString::number(i + 1)) << taxa[i].toStdString();
            EXPECT_EQ(taxa[i].section(u'|', 3, 3), c.name) << taxa[i].toStdString();
            names << taxa[i].section(u'|', 2, 2);
        }
        for (const QString& s : c.species) EXPECT_TRUE(names.contains(s)) << s.toStdString();
    }

    // Across: both rounds with their seasons, the two districts by number,
    // then the rounds of each district; each class's list has the same columns.
    const QStringList across = rows(kRyoList + u'2', QStringLiteral("横出力順, 分類, 調査地区, 調査回, コード, 名称"), QStringLiteral("AND 両爬哺分類コード = 3"),
                                    QStringLiteral("横出力順"));
    ASSERT_GE(across.size(), 6) << across.join(u'\n').toStdString();
    EXPECT_EQ(across.mid(0, 4), (QStringList{QStringLiteral("1|0|0|1|1|春季"), QStringLiteral("2|0|0|2|2|夏季"), QStringLiteral("3|1|1|0|1|A-1"),
                                             QStringLiteral("4|1|2|0|2|A-2")}));
    for (int cls : {1, 2})
        EXPECT_EQ(rows(kRyoList + u'2', QStringLiteral("横出力順, 分類, 調査地区, 調査回, コード, 名称"), QStringLiteral("AND 両爬哺分類コード = %1").arg(cls),
                       QStringLiteral("横出力順")),
                  across)
            << cls;

    // Each taxon's cells: "分類|調査地区|調査回|個体数", exactly the columns
    // whose stored rows hold the species, with the stored counts.
    for (const ClassCase& c : classes)
        for (const QString& species : c.species) {
            const QString where = QStringLiteral("AND 両爬哺分類コード = %1").arg(c.cls);
            const QString p = rows(kRyoList + u'1', QStringLiteral("出力順"), where + QStringLiteral(" AND 和名 = '%1'").arg(species)).value(0);
            ASSERT_FALSE(p.isEmpty()) << species.toStdString();
            const QStringList cells = rows(kRyoList + u'3', QStringLiteral("分類, 調査地区, 調査回, 個体数"), where + QStringLiteral(" AND 出力順 = ") + p,
                                           QStringLiteral("分類, 調査地区, 調査回"));
            QStringList expected;
            for (const QString& column : across) {
                const int kind = column.section(u'|', 1, 1).toInt();
                const int district = column.section(u'|', 2, 2).toInt(), round = column.section(u'|', 3, 3).toInt();
                const long n = stored(species, kind == 0 ? 0 : district, kind == 1 ? 0 : round);
                if (n > 0) expected << QStringLiteral("%1|%2|%3|%4").arg(kind).arg(district).arg(round).arg(n);
            }
            EXPECT_FALSE(expected.isEmpty()) << species.toStdString();
            EXPECT_EQ(cells, expected) << species.toStdString();
        }
    // The field-sign count and the trap rows of one district and round: ホンドタヌキ
    // was seen twice in 1-1, アカネズミ caught once there.
    EXPECT_EQ(stored(QStringLiteral("ホンドタヌキ"), 1, 1), 2);
    EXPECT_EQ(stored(QStringLiteral("アカネズミ"), 1, 1), 1);
}

}  // namespace
}  // namespace fendle::test
