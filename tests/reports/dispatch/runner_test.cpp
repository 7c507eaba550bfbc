// The shared report-module runner with a small list module of our own over
// a template sheet "確認種目録" in the printed report form (one page block from
// row 1 to the end of its print area, column headings in row 4, ruled rows of
// one height below them, by the report sheet convention) and a species list
// of the project taken from the shipped catalog: the header row, pages of
// varying rows, the no-data case, cancel and errors, fixed pages. Workbooks
// are saved and reopened with our engine and with openpyxl.

#include "reports/ReportFixture.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/TemplateFolder.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"
#include "reports/frame/SurveyHeader.h"

#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/TemplateCompiler.h"
#include "platform/xlsx/Workbook.h"
#include "support/TestText.h"

#include <QJsonArray>

using namespace fendle;
using fendle::test::HeaderProject;
using fendle::test::ScriptedMessages;

namespace {
namespace report_runner {


constexpr long kHeaderRows = 4, kLastColumn = 10;

double RowsHeight(const xlsx::Worksheet* ws, long r1, long r2)
{
    double h = 0;
    for (long r = r1; r <= r2; ++r) h += ws->rowHeight(int(r));
    return h;
}

// The species list of a project as a report table holds it: 業務コード, 出力順
// and the names, one row per fish species of the shipped catalog.
void FillSpeciesList(test::TestDatabases& db, Database& output, int32_t gyomuCode)
{
    output.Execute(S("CREATE TABLE IF NOT EXISTS T_試験_確認種一覧 (業務コード INTEGER NOT NULL, 出力順 INTEGER NOT NULL, "
                     "科名 TEXT(255), 科名_学名 TEXT(255), 種名 TEXT(255), 学名 TEXT(255))"));
    auto rs = db.catalog().OpenRecordset(
        S("SELECT 科.科和名, 科.科, 種.種和名, 種.学名 FROM ((種 INNER JOIN 属 ON 種.属コード = 属.属コード) "
          "INNER JOIN 亜科 ON 属.亜科コード = 亜科.亜科コード) INNER JOIN 科 ON 亜科.科コード = 科.科コード "
          "WHERE 種.魚類 = True AND 種.削除フラグ = False ORDER BY 種.整列番号"),
        kRsReadOnly);
    int32_t order = 0;
    for (; !rs->Eof(); rs->MoveNext())
        output.Execute(S("INSERT INTO T_試験_確認種一覧 VALUES (?, ?, ?, ?, ?, ?)"),
                       {gyomuCode, ++order, rs->Fields(0).Value(), rs->Fields(1).Value(), rs->Fields(2).Value(),
                        rs->Fields(3).Value()});
}

class ReportRunnerTest : public test::ReportFixture {
protected:
    void start(int systemflag = 0)
    {
        createReport(systemflag);
        writeHeader(HeaderProject{});
        ScriptedMessages quiet;
        ASSERT_TRUE(systemflag == 1 ? GetKihonDataDam(41001) : GetKihonData(41001));
        FillSpeciesList(db, output(), 41001);
    }
    // A template workbook of the test's own whose sheet "確認種目録" is the
    // printed report form of a species list (title, survey header, column
    // headings in row 4, ruled rows of one height), as the form command makes
    // it: the shipped sheet of that name has its module's layout.
    QString speciesForm()
    {
        QStringList lines;
        QString error;
        EXPECT_TRUE(reports::ExpandFormCommand(
            S("title=\"確認種目録\" columns=\"No:5|綱名:10|目名:12|科名:12|種名:18|学名:22|重要種:12|外来種:12|初確認:6|未掲載種:8\""),
            false, S("IPAPゴシック"), 9, &lines, &error))
            << error.toStdString();
        const QString source = S("workbook 試験Frm.xlsx\nfont IPAPゴシック 9\nsheet 確認種目録\n") + lines.join(u'\n') + u'\n';
        xlsx::TemplateResult built;
        EXPECT_TRUE(xlsx::CompileTemplate(source, S("試験Frm.txt"), &built, &error)) << error.toStdString();
        const QString path = prog.file(S("試験Frm.xlsx"));
        if (built.workbook) {
            EXPECT_TRUE(built.workbook->saveAs(path, &error)) << error.toStdString();
        }
        return path;
    }
    // The part's workbook as the run prepares it: a new workbook holding the
    // template copy "確認種目録_Tmp".
    void preparePart()
    {
        if (!ExcelApp()) StartExcel();
        ReportLib.TemplatePath = speciesForm();
        ASSERT_TRUE(OpenWorkbook(ReportLib.OutputWorkbook, prog.file(S("part.xlsx")), true, true));
        ASSERT_TRUE(ExlSheetCopy2(ReportLib.TemplatePath, ReportLib.OutputWorkbook, S("確認種目録"),
                                  ReportLib.TemplateSheetName));
        // The page geometry the module takes from its template sheet.
        xlsx::Worksheet* tpl = ReportLib.OutputWorkbook->sheet(ReportLib.TemplateSheetName);
        ASSERT_TRUE(tpl);
        ASSERT_TRUE(tpl->pageSetup().printArea.startsWith(S("$A$1:$J$")));
        kPageRows = tpl->pageSetup().printArea.section(u'$', 4).toLong();
        kDataRows = kPageRows - kHeaderRows;
        kRowHeight = long(tpl->rowHeight(kHeaderRows + 1));
        ASSERT_GT(kDataRows, 10);
        for (long r = kHeaderRows + 1; r <= kPageRows; ++r) ASSERT_EQ(tpl->rowHeight(int(r)), double(kRowHeight)) << r;
    }
    // Saves the part as the run does (template copy deleted) and returns the path.
    QString savePart(const QString& name)
    {
        DeleteSheet(ReportLib.OutputWorkbook, ReportLib.TemplateSheetName);
        const QString path = prog.file(name);
        EXPECT_TRUE(SaveWorkbook(ReportLib.OutputWorkbook, path));
        CloseWorkbook(ReportLib.OutputWorkbook);
        test::KeepOutput(path, name);
        return path;
    }
    // The module: No, 科名 (with its scientific name on a line of its own for
    // every third species, so rows differ in height), 種名, 学名.
    ReportModuleSpec speciesModule(bool variable = true)
    {
        ReportModuleSpec spec;
        spec.entryName = S("A_KakuninsyuMokuroku1");
        spec.table = S("T_試験_確認種一覧");
        spec.header.row = 2;
        spec.header.regionColumn = 1;
        spec.header.officeColumn = 4;
        spec.header.waterSystemColumn = 6;
        spec.header.riverOrDamColumn = 7;
        spec.header.yearColumn = 9;
        spec.header.rule = SurveyHeaderLayout::RiverOrDam::ByEdition;
        if (variable) {
            VariablePageLayout l;
            l.pageHeight = kPageRows;
            l.headerRows = kHeaderRows;
            l.dataRowsPerPage = kDataRows;
            l.standardRowHeight = kRowHeight;
            l.lastColumn = kLastColumn;
            spec.pages = l;
        } else {
            spec.pages = FixedPageLayout{kPageRows, kHeaderRows, kDataRows, 1, kLastColumn};
        }
        spec.writeRecord = [this](ReportRecord& r) {
            Recordset& rs = *r.rs;
            const int32_t order = rs.Fields(S("出力順")).LngOr();
            QString family = NullToText(rs.Fields(S("科名")));
            if (order % 3 == 0) family += S("\n") + NullToText(rs.Fields(S("科名_学名")));
            SetCellText(r.sheet, r.row, 1, NumToText(rs.Fields(S("出力順"))));
            SetCellText(r.sheet, r.row, 4, family);
            SetWrapText(r.sheet, true, r.row, 4);
            SetCellText(r.sheet, r.row, 5, NullToText(rs.Fields(S("種名"))));
            SetCellText(r.sheet, r.row, 6, NullToText(rs.Fields(S("学名"))));
            written << NullToText(rs.Fields(S("種名")));
            if (onRecord) onRecord(r);
        };
        return spec;
    }
    QStringList speciesNames()
    {
        QStringList names;
        auto rs = output().OpenRecordset(S("SELECT 種名 FROM T_試験_確認種一覧 WHERE 業務コード=41001 ORDER BY 出力順"),
                                         kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext()) names << rs->Fields(0).StrOr();
        return names;
    }
    QStringList namesOnPages(const xlsx::Worksheet* ws, long pages) const
    {
        QStringList out;
        for (long p = 0; p < pages; ++p)
            for (long r = p * kPageRows + kHeaderRows + 1; r <= (p + 1) * kPageRows; ++r)
                if (!ws->text(int(r), 5).isEmpty()) out << ws->text(int(r), 5);
        return out;
    }

    QStringList written;
    std::function<void(ReportRecord&)> onRecord;
    long kPageRows = 0, kDataRows = 0, kRowHeight = 0;
};

TEST_F(ReportRunnerTest, AListOfSeveralPagesThroughTheRunnerAndThePageWriter)
{
    start();
    preparePart();
    ScriptedMessages boxes;
    ASSERT_TRUE(RunReportModule(speciesModule(), S("確認種目録")));
    EXPECT_EQ(boxes.count(), 0);
    xlsx::Worksheet* ws = ReportLib.OutputWorkbook->sheet(S("確認種目録"));
    ASSERT_TRUE(ws);
    const QStringList names = speciesNames();
    ASSERT_GT(names.size(), 2 * kDataRows);

    const long lastRow = QString(ws->pageSetup().printArea).section(u'$', 4).toLong();
    const long pages = lastRow / kPageRows;
    EXPECT_EQ(lastRow % kPageRows, 0);
    EXPECT_GE(pages, (names.size() + kDataRows - 1) / kDataRows);
    int taller = 0;  // rows of two lines
    for (long r = 1; r <= lastRow; ++r) taller += ws->rowHeight(int(r)) > kRowHeight && !ws->text(int(r), 5).isEmpty();
    EXPECT_GE(taller, names.size() / 3);
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$J$") + QString::number(lastRow));
    EXPECT_EQ(namesOnPages(ws, pages), names);
    EXPECT_EQ(ws->activeCell, S("A1"));

    const QString path = savePart(S("runner_species_list.xlsx"));
    auto again = xlsx::Workbook::open(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->sheetNames(), QStringList{S("確認種目録")});
    xlsx::Worksheet* back = again->sheet(1);
    // What the last page's rows leave over goes to the row below its block
    // (a row of the sheet's default height before, as the row under it
    // still is).
    const double leftOver = back->rowHeight(int(lastRow + 1)) - back->rowHeight(int(lastRow + 2));
    EXPECT_GT(leftOver, 0.0);
    std::set<int> breaks;
    for (long p = 0; p < pages; ++p) {
        const long top = p * kPageRows;
        EXPECT_EQ(back->text(int(top + 2), 1), ReportLib.KihonData.地整_都道府県名) << "page " << p + 1;
        EXPECT_EQ(back->text(int(top + 2), 4), ReportLib.KihonData.事務所_部局名);
        EXPECT_EQ(back->text(int(top + 2), 6), ReportLib.KihonData.水系名);
        EXPECT_EQ(back->text(int(top + 2), 7), ReportLib.KihonData.河川名);
        EXPECT_EQ(back->text(int(top + 2), 9), S("2024"));
        EXPECT_EQ(back->text(int(top + 4), 5), S("種名"));
        EXPECT_DOUBLE_EQ(RowsHeight(back, top + 5, top + kPageRows) + (p + 1 == pages ? leftOver : 0.0),
                         double(kDataRows * kRowHeight))
            << "page " << p + 1;
        if (p > 0) breaks.insert(int(top + 1));
    }
    EXPECT_EQ(back->rowBreaks(), breaks);
    EXPECT_EQ(namesOnPages(back, pages), names);

    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(S("error"))) << d.value(S("error")).toString().toStdString();
    const QJsonObject sheet = d.value(S("ws")).toObject().value(S("確認種目録")).toObject();
    EXPECT_TRUE(sheet.value(S("printArea")).toString().endsWith(S("$A$1:$J$") + QString::number(lastRow)));
    QJsonArray expectedBreaks;
    for (int b : breaks) expectedBreaks.append(b - 1);
    EXPECT_EQ(sheet.value(S("rowBreaks")).toArray(), expectedBreaks);
    const QJsonObject heights = sheet.value(S("heights")).toObject();
    const QJsonObject cells = sheet.value(S("cells")).toObject();
    for (long p = 0; p < pages; ++p) {
        double h = 0;
        for (long r = p * kPageRows + 5; r <= (p + 1) * kPageRows; ++r) h += heights.value(QString::number(r)).toDouble(0);
        if (p + 1 == pages) h += heights.value(QString::number(lastRow + 1)).toDouble(0) - back->rowHeight(int(lastRow + 2));
        EXPECT_NEAR(h, double(kDataRows * kRowHeight), 1e-9) << "page " << p + 1;
        const QString a2 = S("A") + QString::number(p * kPageRows + 2);
        EXPECT_EQ(cells.value(a2).toObject().value(S("v")).toString(), ReportLib.KihonData.地整_都道府県名);
    }
    EXPECT_EQ(cells.value(S("E5")).toObject().value(S("v")).toString(), names.first());
    EXPECT_EQ(cells.value(S("E5")).toObject().value(S("t")).toString(), S("s"));
}

TEST_F(ReportRunnerTest, TheHeaderRuleFollowsTheEdition)
{
    const struct {
        int systemflag;
        SurveyHeaderLayout::RiverOrDam rule;
        bool river, dam;
    } cases[] = {
        {0, SurveyHeaderLayout::RiverOrDam::ByEdition, true, false},
        {1, SurveyHeaderLayout::RiverOrDam::ByEdition, false, true},
        {2, SurveyHeaderLayout::RiverOrDam::ByEdition, false, false},
        {0, SurveyHeaderLayout::RiverOrDam::Dam, false, true},
        {1, SurveyHeaderLayout::RiverOrDam::River, true, false},
        {0, SurveyHeaderLayout::RiverOrDam::Both, false, true},  // the dam name replaces the river name
    };
    createReport(1);
    writeHeader(HeaderProject{});
    ScriptedMessages quiet;
    ASSERT_TRUE(GetKihonDataDam(41001));
    ASSERT_FALSE(ReportLib.KihonData.ダム名.isEmpty());
    for (const auto& c : cases) {
        ReportLib.AppConfig.Systemflag = c.systemflag;
        auto wb = xlsx::Workbook::create();
        xlsx::Worksheet* ws = wb->addSheet(S("一覧"));
        SurveyHeaderLayout l = KihonHeaderDLayout();
        l.rule = c.rule;
        WriteSurveyHeader(ws, l);
        EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
        EXPECT_EQ(ws->text(2, 8), ReportLib.KihonData.事務所_部局名);
        EXPECT_EQ(ws->text(2, 15), ReportLib.KihonData.水系名);
        EXPECT_EQ(ws->text(2, 29), S("2024"));
        const QString expected = c.dam ? ReportLib.KihonData.ダム名 : c.river ? ReportLib.KihonData.河川名 : QString();
        EXPECT_EQ(ws->text(2, 22), expected) << c.systemflag << " " << int(c.rule);
    }
    // SetKihonHeaderD writes by edition.
    ReportLib.AppConfig.Systemflag = 0;
    auto wb = xlsx::Workbook::create();
    xlsx::Worksheet* ws = wb->addSheet(S("一覧"));
    SetKihonHeaderD(ws);
    EXPECT_EQ(ws->text(2, 22), ReportLib.KihonData.河川名);
}

TEST_F(ReportRunnerTest, AProjectWithoutRowsGetsTheNoDataText)
{
    start();
    HeaderProject other;
    other.code = 41002;
    writeHeader(other);
    ScriptedMessages quiet;
    ASSERT_TRUE(GetKihonData(41002));
    preparePart();
    ASSERT_TRUE(RunReportModule(speciesModule(), S("確認種目録")));
    EXPECT_EQ(quiet.count(), 0);
    xlsx::Worksheet* ws = ReportLib.OutputWorkbook->sheet(S("確認種目録"));
    ASSERT_TRUE(ws);
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(ws->text(3, 1), S("対象データがありません"));
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(kPageRows + 1, 1), QString());  // one page block, nothing copied
    EXPECT_EQ(ws->text(4, 5), S("種名"));

    const QString path = savePart(S("runner_no_data.xlsx"));
    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(S("error")));
    const QJsonObject cells = d.value(S("ws")).toObject().value(S("確認種目録")).toObject().value(S("cells")).toObject();
    EXPECT_EQ(cells.value(S("A3")).toObject().value(S("v")).toString(), S("対象データがありません"));
}

TEST_F(ReportRunnerTest, CancelInTheRecordLoopStopsWithoutABox)
{
    start();
    preparePart();
    qsizetype writesAtCancel = -1;
    onRecord = [&](ReportRecord& r) {
        if (r.index == 30 && writesAtCancel < 0) {
            ReportLib.CancelFlag = true;  // the progress window's 中断, answered Yes
            writesAtCancel = written.size();
        }
    };
    ScriptedMessages boxes;
    EXPECT_FALSE(RunReportModule(speciesModule(), S("確認種目録")));
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_GT(writesAtCancel, 30);
    EXPECT_EQ(written.size(), writesAtCancel);  // nothing was written after the cancel
}

TEST_F(ReportRunnerTest, AnErrorInsideTheModuleShowsItsTag)
{
    start();
    preparePart();
    onRecord = [](ReportRecord& r) {
        if (r.index == 5) GetWeekdayName(S("未記入"), 1);  // a text that is no date
    };
    ScriptedMessages boxes;
    EXPECT_FALSE(RunReportModule(speciesModule(), S("確認種目録")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.endsWith(S("[A_KakuninsyuMokuroku1]"))) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(S("[13]")));
    EXPECT_EQ(boxes.last().title, S("エラーメッセージ"));

    // A main table the output database does not have: the same box, no sheet filled.
    ReportModuleSpec spec = speciesModule();
    spec.table = S("T_試験_存在しない表");
    written.clear();
    preparePart();
    EXPECT_FALSE(RunReportModule(spec, S("確認種目録")));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.endsWith(S("[A_KakuninsyuMokuroku1]")));
    EXPECT_TRUE(written.isEmpty());
}

TEST_F(ReportRunnerTest, FixedPagesAreCopiedBeforeTheLoop)
{
    start();
    preparePart();
    ScriptedMessages boxes;
    ASSERT_TRUE(RunReportModule(speciesModule(false), S("確認種目録")));
    xlsx::Worksheet* ws = ReportLib.OutputWorkbook->sheet(S("確認種目録"));
    const QStringList names = speciesNames();
    const long pages = (names.size() + kDataRows - 1) / kDataRows;
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$J$") + QString::number(pages * kPageRows));
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(ws->text(int(FixedPageRow(FixedPageLayout{kPageRows, kHeaderRows, kDataRows, 1, kLastColumn}, i)), 5),
                  names[i]);
    EXPECT_EQ(ws->text(int(kPageRows + 2), 1), ReportLib.KihonData.地整_都道府県名);  // copies carry the header
    EXPECT_EQ(ws->rowBreaks().size(), size_t(pages - 1));
}

}  // namespace report_runner
}  // namespace
