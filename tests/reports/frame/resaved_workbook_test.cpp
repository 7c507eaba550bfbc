// A report workbook the surveyor re-saved in the office suite (LibreOffice
// Calc): the report frame reads it back (its sheet and cells as the run
// wrote them), the run's preview opens it, and a report module given it as
// the run's workbook adds its sheet beside the one there, the workbook then
// saved and reopened with both. Without the office suite the tests fail
// naming it (scripts/setup installs it).

#include "reports/common_a/CommonSheetsFixture.h"
#include "reports/frame/ReportList.h"
#include "support/OfficeConvert.h"

#include <QDir>
#include <QUrl>

using namespace fendle;
using namespace fendle::test;

namespace {
namespace resaved_workbook {

const QString kLiteratureList = S("既往文献一覧表");

class ResavedReportTest : public CommonSheetsTest {
protected:
    void addDocuments(int from, int to)
    {
        for (int k = from; k <= to; ++k)
            insertRow(S("T_既往文献一覧表"), {S("出力順"), S("文献No"), S("文献名"), S("著者名"), S("発行年")},
                      {k, k, S("利根川水系 魚類調査報告 第%1集").arg(k), S("関東地方整備局 河川環境課"), 2000 + k});
    }

    // The report made by the run, then opened and saved again by the office
    // suite under its own name, as the surveyor does.
    QString makeAndResave()
    {
        start(0, 1);
        output().Execute(S("DELETE FROM T_既往文献一覧表"));
        addDocuments(1, 3);
        EXPECT_TRUE(runReport(0, 1, kLiteratureList)) << lastMessage.toStdString();
        const QString path = reportFile(kLiteratureList);
        QString why;
        const QString resaved = ConvertWithOfficeSuite(path, S("xlsx:Calc MS Excel 2007 XML"), office.path(), &why);
        EXPECT_FALSE(resaved.isEmpty()) << why.toStdString();
        if (resaved.isEmpty()) return QString();
        EXPECT_TRUE(QFile::remove(path));
        EXPECT_TRUE(QFile::copy(resaved, path));
        return path;
    }

    TempFolder office;
};

TEST_F(ResavedReportTest, TheFrameReadsItAndTheRunPreviewsIt)
{
    ASSERT_TRUE(OfficeSuiteInstalled()) << OfficeSuiteMissing();  // scripts/setup installs it
    const QString path = makeAndResave();
    ASSERT_FALSE(path.isEmpty());
    QString why;
    auto wb = xlsx::Workbook::open(path, &why);
    ASSERT_TRUE(wb) << why.toStdString();
    EXPECT_EQ(wb->sheetNames(), QStringList{kLiteratureList});
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_TRUE(ws);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(ws->text(5 + k, 1), QString::number(k));
        EXPECT_EQ(ws->text(5 + k, 2), S("利根川水系 魚類調査報告 第%1集").arg(k));
    }
    wb.reset();

    // The run's preview opens the re-saved workbook as it opens its own.
    QStringList previews;
    print::SetDesktopOpenerForTest([&](const QUrl& u) {
        previews << u.toLocalFile();
        return true;
    });
    ScriptedMessages boxes;
    EXPECT_TRUE(CreateExcelMain(kChohyoPreview, 0, {1}, nullptr));
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previews[0].endsWith(S(".pdf"))) << previews[0].toStdString();
}

// The steps of the run for one part, with the re-saved workbook as the run's
// workbook instead of a new one: the template sheet copied in, the module,
// the template copy deleted, the workbook saved.
TEST_F(ResavedReportTest, AModuleAddsItsSheetBesideTheOneThere)
{
    ASSERT_TRUE(OfficeSuiteInstalled()) << OfficeSuiteMissing();  // scripts/setup installs it
    const QString path = makeAndResave();
    ASSERT_FALSE(path.isEmpty());
    addDocuments(4, 5);
    ScriptedMessages boxes;
    ASSERT_TRUE(CheckOutputSettings(0, kChohyoCreate));
    QList<ChohyoEntry> entries;
    ASSERT_TRUE(GetChohyoList(0, {1}, entries, QString()));
    ASSERT_EQ(entries.size(), 1);
    ASSERT_TRUE(StartExcel());
    ASSERT_TRUE(OpenWorkbook(ReportLib.OutputWorkbook, path, false, false));
    QString why;
    auto tpl = xlsx::Workbook::open(ReportLib.TemplatePath, &why);
    ASSERT_TRUE(tpl) << why.toStdString();
    ReportLib.TemplateSheetName = kLiteratureList + S("_Tmp");
    ASSERT_TRUE(ReportLib.OutputWorkbook->copySheet(tpl->sheet(kLiteratureList), 0, ReportLib.TemplateSheetName, &why))
        << why.toStdString();
    EXPECT_TRUE(DispatchChohyo(0, entries[0]));
    EXPECT_TRUE(DeleteSheet(ReportLib.OutputWorkbook, ReportLib.TemplateSheetName));
    EXPECT_TRUE(SaveWorkbook(ReportLib.OutputWorkbook, path));
    CloseWorkbook(ReportLib.OutputWorkbook);
    QuitExcel();
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());

    auto wb = xlsx::Workbook::open(path, &why);
    ASSERT_TRUE(wb) << why.toStdString();
    const QStringList sheets = wb->sheetNames();
    ASSERT_EQ(sheets.size(), 2) << sheets.join(u' ').toStdString();
    EXPECT_EQ(sheets[0], kLiteratureList);
    EXPECT_TRUE(sheets[1].startsWith(kLiteratureList + u'_')) << sheets[1].toStdString();
    // The earlier sheet as it was, with its three documents; the new one with five.
    xlsx::Worksheet* earlier = wb->sheet(1);
    xlsx::Worksheet* added = wb->sheet(2);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const QString title = S("利根川水系 魚類調査報告 第%1集").arg(k);
        EXPECT_EQ(earlier->text(5 + k, 2), k <= 3 ? title : QString());
        EXPECT_EQ(added->text(5 + k, 2), title);
    }
    const QJsonObject dump = openpyxlDump(path);
    ASSERT_FALSE(dump.contains(S("error"))) << dump.value(S("error")).toString().toStdString();
    EXPECT_EQ(dump.value(S("sheets")).toArray().size(), 2);
}

}  // namespace resaved_workbook
}  // namespace
