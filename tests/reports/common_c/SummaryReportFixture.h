#pragma once
// Set-up of the summary and discussion sheet tests: a copy of an edition's
// sample survey with one group's project aggregated by the aggregation run
// itself (so the report tables hold what the run writes), and the report
// library made for it (SampleReportTest: reports made through the report
// run, reopened by both readers, printed by the office suite).

#include "reports/SampleReportFixture.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/AggregationRun.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "projects/ProjectRecord.h"

namespace fendle::test {

class SummaryReportTest : public SampleReportTest {
protected:
    SummaryReportTest() : SampleReportTest(QStringLiteral("summary_")) {}

    void closeProject() override
    {
        SampleReportTest::closeProject();
        ClearMasterCache();
        CurrentGyomu = GyomuInfo{};
        AppConfig.Systemflag = 0;
    }

    // The sample survey of the edition with the group's project aggregated
    // (both phases, as the aggregation window runs them), and the report
    // library made for it.
    void start(SampleEdition edition, int group, int subItem = 1)
    {
        openSample(edition, group, subItem);
        if (HasFatalFailure()) return;
        runAggregation(group, subItem);
        if (HasFatalFailure()) return;
        openOutput();
        if (HasFatalFailure()) return;
        startLibrary();
    }

    // Species names of the shipped catalog for the group's column (魚類, 鳥類, …).
    QStringList catalogNames(const QString& groupColumn, int count)
    {
        QStringList names;
        auto rs = sample->catalog().OpenRecordset(
            QStringLiteral("SELECT 種和名 FROM 種 WHERE [%1] = True AND 削除フラグ = False ORDER BY 整列番号").arg(groupColumn),
            kRsReadOnly);
        for (; !rs->Eof() && names.size() < count; rs->MoveNext()) names << rs->Fields(0).StrOr();
        return names;
    }

    // The project's legends replaced: `important` and `alien` categories.
    void writeLegends(int important, int alien)
    {
        output->Execute(U("DELETE FROM T_重要種凡例 WHERE 業務コード = ?"), {project.code});
        output->Execute(U("DELETE FROM T_外来種凡例 WHERE 業務コード = ?"), {project.code});
        for (int i = 1; i <= important; ++i)
            output->Execute(U("INSERT INTO T_重要種凡例 (業務コード, 整列番号, 重要種指定区分コード, 重要種指定区分, 備考) VALUES (?, ?, ?, ?, ?)"),
                            {project.code, i, i, U("重%1").arg(i), U("重要種の選定基準 %1").arg(i)});
        for (int i = 1; i <= alien; ++i)
            output->Execute(U("INSERT INTO T_外来種凡例 (業務コード, 整列番号, 外来種区分コード, 外来種区分, 備考) VALUES (?, ?, ?, ?, ?)"),
                            {project.code, i, i, U("外%1").arg(i), U("外来種の区分 %1").arg(i)});
    }
    // One row of `columns` (bound values) into an output table.
    void insertRow(const QString& table, const QStringList& columns, const SqlParams& values)
    {
        output->Execute(U("INSERT INTO [%1] (%2) VALUES (%3)")
                            .arg(table, columns.join(U(", ")), QStringList(columns.size(), U("?")).join(U(", "))),
                        values);
    }
    // The page blocks as a written sheet holds them: pages by its row breaks,
    // rows a block from its print area, and its last printed column.
    struct PageBlocksShown {
        long pages = 0, blockRows = 0;
        QString lastColumn;
    };
    static PageBlocksShown pageBlocksOf(xlsx::Worksheet* ws)
    {
        PageBlocksShown s;
        s.pages = long(ws->rowBreaks().size()) + 1;
        const QString area = ws->pageSetup().printArea;
        s.blockRows = area.section(u'$', 4).toLong() / s.pages;
        s.lastColumn = area.section(u'$', 3, 3).remove(u':');
        return s;
    }
    // LibreOffice is to print every page of rows once per column block.
    void expectBlockPages(const QString& path, xlsx::Worksheet* ws)
    {
        expectPrintedPages(path, int((ws->rowBreaks().size() + 1) * (ws->columnBreaks().size() + 1)));
    }
    static QString dumpText(const QJsonObject& sheet, const QString& a1)
    {
        return sheet.value(U("cells")).toObject().value(a1).toObject().value(U("v")).toVariant().toString();
    }
};

}  // namespace fendle::test
