// The environment base-map project of the sample survey exported as a survey
// data file set: its specimen register, vegetation areas, community list and
// riverside municipalities are written to the set, row for row.

#include "checktool/ToolFixture.h"

#include "checktool/exchange/ExportRun.h"
#include "checktool/exchange/ImportCsv.h"
#include "platform/text/Vb.h"
#include "support/SampleSurvey.h"

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// The values of one column of a table's rows of a project, sorted.
QStringList BaseMapColumnValues(const QString& table, const QString& column, int32_t project)
{
    QStringList out;
    auto rs = AppDb.InputDb->OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE 業務コード = ?").arg(column, table), kRsReadOnly, {Value(project)});
    for (; !rs->Eof(); rs->MoveNext()) out << (rs->Fields(0).IsNull() ? QString() : rs->Fields(0).Str());
    out.sort();
    return out;
}

class ExportBaseMapTest : public ToolFixture, public ::testing::WithParamInterface<SampleEdition> {
public:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    bool dam() const { return GetParam() == SampleEdition::Dam; }
};

TEST_P(ExportBaseMapTest, RegisterAndVegetationMapTravelInTheSet)
{
    const QString out = data.file(QStringLiteral("Exchange")) + u'/';
    QDir().mkpath(out);
    SampleDatabases sample(GetParam(), false);
    ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
    const SampleProject project = sample.survey().project(3, 2);
    ASSERT_GT(project.code, 0);
    AppConfig.ChkPath = out;
    AppConfig.BCode = QStringLiteral("11111111");
    ASSERT_TRUE(SetIniDataIn(prog.path() + u'/'));
    setEdition(dam() ? 1 : 0);
    ASSERT_TRUE(start());
    ASSERT_TRUE(ExportMain(ExportCodeList{0, project.code}, out, nullptr, true));

    QStringList lines;
    ASSERT_TRUE(ReadImportCsv(out + project.kanri + QStringLiteral("/Csv/") + project.kanri + QStringLiteral(".csv"), lines));
    QHash<QString, ImportBlock> blocks;
    for (int index = 1; index < lines.size();) {
        ImportBlock b;
        if (!GetTableData(lines, b, index)) break;
        blocks.insert(b.table, b);
    }
    // Each table by a column whose values the set carries as stored.
    const std::vector<std::pair<QString, QString>> tables = {{QStringLiteral("T_植物標本管理表"), QStringLiteral("種名")},
                                                             {QStringLiteral("T_植生面積"), QStringLiteral("植生群落コード")},
                                                             {QStringLiteral("T_植生前回面積"), QStringLiteral("植生群落コード")},
                                                             {QStringLiteral("T_植生群落"), QStringLiteral("区分細分番号")},
                                                             {QStringLiteral("T_河川沿い市区町村名"), QStringLiteral("市区町村名")}};
    for (const auto& [table, column] : tables) {
        SCOPED_TRACE(table.toStdString());
        const QStringList stored = BaseMapColumnValues(table, column, project.code);
        QStringList written;
        if (blocks.contains(table)) {
            const ImportBlock& b = blocks[table];
            const int col = static_cast<int>(b.fields.indexOf(column));
            ASSERT_GE(col, 0);
            for (const QStringList& r : b.records) written << r.value(col);
        }
        written.sort();
        EXPECT_EQ(written, stored);
    }
    // The sample has a fetched and a typed specimen, communities with
    // subdivisions and, in the river edition, areas of six points (one of
    // them a community the user registered) and two previous-survey areas.
    EXPECT_GE(BaseMapColumnValues(QStringLiteral("T_植物標本管理表"), QStringLiteral("種名"), project.code).size(), 2);
    EXPECT_TRUE(BaseMapColumnValues(QStringLiteral("T_植物標本管理表"), QStringLiteral("種名"), project.code).contains(QStringLiteral("ミゾソバ")));
    EXPECT_EQ(BaseMapColumnValues(QStringLiteral("T_植生群落"), QStringLiteral("区分細分番号"), project.code),
              dam() ? (QStringList{QStringLiteral("0"), QStringLiteral("0")}) : (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(BaseMapColumnValues(QStringLiteral("T_植生面積"), QStringLiteral("植生群落コード"), project.code).size(), dam() ? 0 : 9);
    EXPECT_EQ(BaseMapColumnValues(QStringLiteral("T_植生前回面積"), QStringLiteral("植生群落コード"), project.code).size(), dam() ? 0 : 2);
    stopTool();
}

INSTANTIATE_TEST_SUITE_P(Editions, ExportBaseMapTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
