#pragma once
// A report test over the sample survey that changes the rows of the output
// database between the aggregation and the report: statements and rows of
// the project, and a column read back, every value bound.

#include "reports/SampleReportFixture.h"
#include "reports/SelectionWindowDriver.h"
#include "reports/frame/ReportSelectionForm.h"

#include "platform/text/Vb.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace fendle::test {

using OutputValues = std::vector<std::pair<QString, Value>>;

class OutputRowsTest : public SampleReportTest {
protected:
    using SampleReportTest::SampleReportTest;

    // The edition's project of the group aggregated, its report library
    // started. The first test of the program that asks for a project runs
    // the aggregation and keeps the output database; the others start from
    // a copy of it.
    void startAggregatedCopy(SampleEdition edition, int group, int subItem = 1)
    {
        openSample(edition, group, subItem);
        if (HasFatalFailure()) return;
        const QString path = sample->path(DbRole::Output);
        static TempFolder cache;
        const QString kept =
            cache.file(QStringLiteral("%1_%2_%3.db").arg(edition == SampleEdition::Dam ? "dam" : "river").arg(group).arg(subItem));
        if (!QFileInfo::exists(kept)) {
            openOutput();
            if (HasFatalFailure()) return;
            runAggregation(group, subItem);
            if (HasFatalFailure()) return;
            output.reset();
            outputWorkspace.reset();
            ASSERT_TRUE(QFile::copy(path, kept));
        } else {
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QFile::copy(kept, path));
        }
        openOutput();
        if (HasFatalFailure()) return;
        startLibrary();
    }

    // Runs a statement on the output database (the project's code is the first parameter).
    void exec(const QString& sql, SqlParams params = {})
    {
        params.insert(params.begin(), Value(project.code));
        output->Execute(sql, params);
    }
    // A row of the project in a report table (columns from code, values bound).
    void insert(const QString& table, OutputValues row)
    {
        row.insert(row.begin(), {U("業務コード"), Value(project.code)});
        QStringList columns, marks;
        SqlParams values;
        for (const auto& [column, value] : row) {
            columns << u'[' + column + u']';
            marks << U("?");
            values.push_back(value);
        }
        output->Execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                            .arg(output->CheckedTableName(table), columns.join(u','), marks.join(u',')),
                        values);
    }
    // The selection window (出力帳票選択) of the project's edition lists
    // report `id` of 様式 1 (現地調査) as `sheet` and makes its workbook.
    void makeThroughSelectionWindow(int32_t id, const QString& sheet)
    {
        EXPECT_TRUE(MakeReportThroughWindow(*report, project.code, dam, 1, id, sheet, workbookPath(sheet)));
    }

    // The first column of a query on the output database, the project's code bound first.
    QStringList column(const QString& sql, SqlParams params = {})
    {
        params.insert(params.begin(), Value(project.code));
        QStringList out;
        auto rs = output->OpenRecordset(sql, kRsReadOnly, params);
        for (; !rs->Eof(); rs->MoveNext()) out << vb::CStr(vb::Nz(rs->Fields(0).Value()));
        return out;
    }

};

}  // namespace fendle::test
