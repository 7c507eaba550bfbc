// The fish report sheets over the report tables the aggregation run itself
// writes (not rows shaped by the tests): the sample survey aggregated in
// either edition, then the field survey sheet, the fishery sheet and the
// distribution chart made
// through the report run and read back with the independent reader.

#include "reports/fish/FishReportFixture.h"

#include "platform/text/Vb.h"

#include <QJsonObject>

namespace fendle::test {
namespace {

class EditedSampleTest : public FishReportTest {
protected:
    // Every text the independent reader finds in the sheet.
    QStringList texts(const QString& path, const QString& sheetName)
    {
        QStringList out;
        const QJsonObject cells = openpyxlSheet(path, sheetName).value(U("cells")).toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it) out << it.value().toObject().value(U("v")).toVariant().toString();
        return out;
    }
    // The project's rows of an output table as written by the run.
    QStringList written(const QString& sql)
    {
        QStringList out;
        auto rs = output->OpenRecordset(sql, kRsReadOnly, {Value(project.code)});
        for (; !rs->Eof(); rs->MoveNext()) out << vb::CStr(vb::Nz(rs->Fields(0).Value()));
        return out;
    }
};

TEST_F(EditedSampleTest, RiverFieldSurveySheetAndFisheryFromTheRun)
{
    aggregate(SampleEdition::River);
    const QStringList species = written(U("SELECT DISTINCT 種名 FROM T_魚類_現地調査票5 WHERE 業務コード = ?"));
    const QStringList districts = written(U("SELECT 地区番号 FROM T_魚類_現地調査票1 WHERE 業務コード = ? ORDER BY 出力順"));
    ASSERT_GE(species.size(), 5);
    ASSERT_EQ(districts, (QStringList{U("St.1"), U("St.2")}));

    const QString path = run(1, 101, U("現地調査票"));
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    const QStringList shown = texts(path, U("現地調査票"));
    EXPECT_FALSE(shown.contains(U("対象データがありません")));
    for (const QString& s : species) EXPECT_TRUE(shown.contains(s)) << s.toStdString();
    for (const QString& d : districts) EXPECT_TRUE(shown.contains(d)) << d.toStdString();

    const QString fishery = run(0, 103, U("漁業実態調査票"));
    ASSERT_FALSE(fishery.isEmpty()) << messages().join(u'\n').toStdString();
    const QStringList sheet = texts(fishery, U("漁業実態調査票"));
    for (const char* t : {"石狩川漁業協同組合", "空知川漁業協同組合", "アユ", "サケ", "1200", "980", "2024", "2025"})
        EXPECT_TRUE(sheet.contains(U(t))) << t;

    // the longitudinal distribution chart draws from the eight profile tables the run wrote
    ASSERT_GT(written(U("SELECT 種名 FROM T_魚類_魚類流程分布図_1 WHERE 業務コード = ?")).size(), 0);
    const QString chart = run(2, 101, U("流程分布図"));
    ASSERT_FALSE(chart.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
}

TEST_F(EditedSampleTest, DamFisheryFromTheRun)
{
    aggregate(SampleEdition::Dam);
    const QString fishery = run(0, 103, U("漁業実態調査票"));
    ASSERT_FALSE(fishery.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    const QStringList sheet = texts(fishery, U("漁業実態調査票"));
    for (const char* t : {"石狩川漁業協同組合", "豊平川漁業協同組合", "アユ", "ウグイ", "150"}) EXPECT_TRUE(sheet.contains(U(t))) << t;
}

}  // namespace
}  // namespace fendle::test
