// A survey of one day prints as that day. The identification records of the
// plankton (植物・動物プランクトン同定結果記録票, 現地調査 702 and 703, dam
// edition) and of the insects (同定結果記録票, 現地調査 10, both editions)
// print each sample's survey days from the first and the last date of its
// round; the sample survey's rounds each take one day, entered through the
// round windows, so every page's date cell holds that day alone (never
// "2026年05月21日～2026年05月21日", which the cell shrinks until it cannot be
// read) and LibreOffice prints it whole, at its font's size.

#include "reports/SampleReportFixture.h"

#include "platform/print/WorkbookPrint.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "support/PrintedCells.h"
#include "support/PrintedPages.h"

#include <algorithm>
#include <set>

namespace fendle::test {
namespace {

struct DayRecord {
    SampleEdition edition;
    int group;
    int32_t id;
    const char* sheet;
    const char* roundTable;  // the input table of the rounds, with 調査年月日1 and 2
    int dateRow, dateColumn;  // on every page
};

const DayRecord kRecords[] = {
    {SampleEdition::Dam, kBunyaPlankton, 702, "植物プランクトン同定結果記録票", "T_プランクトン調査回", 6, 4},
    {SampleEdition::Dam, kBunyaPlankton, 703, "動物プランクトン同定結果記録票", "T_プランクトン調査回", 6, 5},
    {SampleEdition::River, kBunyaInsect, 10, "同定結果記録票", "T_昆虫調査回", 4, 4},
    {SampleEdition::Dam, kBunyaInsect, 10, "同定結果記録票", "T_昆虫調査回", 4, 4},
};

class SurveyDayRangeTest : public SampleReportTest {
protected:
    SurveyDayRangeTest() : SampleReportTest(U("survey_days")) {}

    // The days of the project's rounds as the windows stored them, each as the
    // record prints one day; a round of two days fails the case (the sample
    // has none).
    std::set<QString> roundDays(const DayRecord& c)
    {
        std::set<QString> out;
        auto rs = sample->input().OpenRecordset(
            QStringLiteral("SELECT 調査年月日1, 調査年月日2 FROM [%1] WHERE 業務コード=?").arg(c.roundTable), kRsReadOnly, {Value(project.code)});
        for (; !rs->Eof(); rs->MoveNext()) {
            const Value first = rs->Fields(0).Value(), last = rs->Fields(1).Value();
            EXPECT_FALSE(first.isNullOrEmpty());
            if (first.isNullOrEmpty()) continue;
            if (!last.isNullOrEmpty()) EXPECT_EQ(vb::CDate(last).date(), vb::CDate(first).date()) << "a round of one day";
            out.insert(vb::CDate(first).toString(QStringLiteral("yyyy年MM月dd日")));
        }
        return out;
    }
};

TEST_F(SurveyDayRangeTest, ARoundOfOneDayPrintsThatDay)
{
    for (const DayRecord& c : kRecords) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.edition == SampleEdition::Dam ? "dam" : "river").arg(c.id).arg(U(c.sheet)).toStdString());
        startSample(c.edition, c.group);
        ASSERT_FALSE(HasFatalFailure());
        const std::set<QString> days = roundDays(c);
        ASSERT_FALSE(days.empty());
        runAggregation(c.group);
        ASSERT_FALSE(HasFatalFailure());
        startLibrary();
        ASSERT_FALSE(HasFatalFailure());
        label = QStringLiteral("%1_%2").arg(c.group).arg(c.id);
        const QString path = run(1, c.id, U(c.sheet));
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, U(c.sheet));
        ASSERT_TRUE(wb);
        const xlsx::Worksheet* ws = wb->sheet(1);

        // Every page's date cell: one of the rounds' days, alone.
        const std::vector<ExpectedPage> pages = ExpectedPages(*wb, ColumnWidthRule::LibreOffice);
        ASSERT_FALSE(pages.empty());
        std::set<QString> printed;
        std::vector<xlsx::CellRect> cells;
        for (const ExpectedPage& p : pages) {
            const int r = p.row1 + c.dateRow - 1;
            cells.push_back(ws->mergeArea(r, c.dateColumn));
            printed.insert(ws->text(r, c.dateColumn));
        }
        EXPECT_EQ(printed, days);

        // As LibreOffice prints them: whole, inside the cell, at the font's size.
        TempFolder pdfFolder;
        QString pdf, why;
        ASSERT_TRUE(print::ConvertWorkbookToPdf(path, pdfFolder.path(), &pdf, &why)) << why.toStdString();
        KeepOutput(pdf, QStringLiteral("survey_days_%1_%2_%3.pdf").arg(dam ? "dam" : "river").arg(c.group).arg(c.id));
        const std::vector<std::vector<PrintedWord>> words = PdfWordsByPage(pdf, &why);
        ASSERT_EQ(words.size(), pages.size()) << why.toStdString();
        // Every text of the sheet is read, so that each printed word goes to its own cell.
        const std::vector<SheetText> texts = SheetTexts(*ws);
        for (size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("page %1").arg(i + 1).toStdString());
            const std::vector<PrintedText> read = ReadPrintedTexts(pages[i], texts, words[i]);
            const auto date = std::find_if(read.begin(), read.end(), [&](const PrintedText& t) { return t.text->area == cells[i]; });
            ASSERT_NE(date, read.end()) << "the date cell does not print";
            EXPECT_TRUE(date->whole()) << date->describe().toStdString();
            const double fontSize = ws->style(cells[i].r1, cells[i].c1).font.size * pages[i].scale;
            EXPECT_GE(date->size, fontSize * 0.95) << "printed at " << date->size << " pt, the font is " << fontSize << " pt";
        }
        expectPrintedPages(path, int(pages.size()));
        closeProject();
    }
}

}  // namespace
}  // namespace fendle::test
