#pragma once
// Set-up of the benthic report tests: the sample survey's benthic project of
// an edition aggregated by the aggregation run itself, then the report
// library (SampleReportTest). Cases that need a shape the sample lacks edit
// the project's output rows: rows copied from what the run wrote for the
// sample's districts, rounds and catalog taxa.

#include "reports/SampleReportFixture.h"

#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "support/TestText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>


namespace fendle::test {

class BenthicReportTest : public SampleReportTest {
protected:
    BenthicReportTest() : SampleReportTest(QStringLiteral("benthic")) {}

    // The sample of the edition with its benthic project aggregated, and the
    // report library made for it.
    void start(SampleEdition edition)
    {
        startSample(edition, kBunyaBenthos);
        if (HasFatalFailure()) return;
        runAggregation(kBunyaBenthos);
        if (HasFatalFailure()) return;
        startLibrary();
    }

    // The merged areas of a sheet within rows r1 … r2, as rows of that page
    // (row r1 is row 1), in order: a page's merges, to compare with those of
    // its template page.
    static std::vector<xlsx::CellRect> pageMerges(const xlsx::Worksheet* ws, long r1, long r2)
    {
        std::vector<xlsx::CellRect> out;
        for (xlsx::CellRect m : ws->merges())
            if (m.r1 >= r1 && m.r2 <= r2) {
                m.r1 -= int(r1 - 1);
                m.r2 -= int(r1 - 1);
                out.push_back(m);
            }
        std::sort(out.begin(), out.end(), [](const xlsx::CellRect& a, const xlsx::CellRect& b) {
            return std::tie(a.r1, a.c1, a.r2, a.c2) < std::tie(b.r1, b.c1, b.r2, b.c2);
        });
        return out;
    }

    // What a short block's last page hides when one of its lines (tallRow)
    // took more than the standard height and the others are standard: the
    // excess, the rows hidden from the block's last row (lastRow) up to pay
    // for it, and the lowest row kept.
    struct HiddenRows {
        double excess = 0;
        long hidden = 0;
        long kept = 0;
    };
    static HiddenRows hiddenBelow(const xlsx::Worksheet* ws, long tallRow, double standard, long lastRow)
    {
        const double excess = ws->rowHeight(int(tallRow)) - standard;
        const long hidden = long(std::ceil(excess / standard));
        return {excess, hidden, lastRow - hidden};
    }

    // The project's rows of a query (one text a row: the columns joined by "|").
    QStringList rowsOf(const QString& sql, SqlParams params = {})
    {
        params.insert(params.begin(), Value(project.code));
        QStringList out;
        auto rs = output->OpenRecordset(sql, kRsReadOnly, params);
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cols;
            for (int i = 0; i < rs->FieldCount(); ++i) cols << vb::CStr(vb::Nz(rs->Fields(i).Value(), Value(QString())));
            out << cols.join(u'|');
        }
        return out;
    }
    void exec(const QString& sql, SqlParams params = {})
    {
        params.insert(params.begin(), Value(project.code));
        output->Execute(sql, params);
    }
    // The project's rows of a table (conditions after the project's, with
    // their values), each as its columns by name.
    std::vector<std::map<QString, Value>> tableRows(const QString& table, const QString& order, const QString& where = QString(),
                                                    SqlParams params = {})
    {
        params.insert(params.begin(), Value(project.code));
        std::vector<std::map<QString, Value>> out;
        auto rs = output->OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 業務コード=? %2 ORDER BY %3").arg(table, where, order),
                                        kRsReadOnly, params);
        for (; !rs->Eof(); rs->MoveNext()) {
            std::map<QString, Value> row;
            for (int i = 0; i < rs->FieldCount(); ++i) row[rs->Fields(i).Name()] = rs->Fields(i).Value();
            out.push_back(std::move(row));
        }
        return out;
    }
    // A row of a table, its values bound.
    void insertRow(const QString& table, const std::map<QString, Value>& row)
    {
        QStringList names, marks;
        SqlParams values;
        for (const auto& [name, value] : row) {
            names << u'[' + name + u']';
            marks << QStringLiteral("?");
            values.push_back(value);
        }
        output->Execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u',')), values);
    }
};

}  // namespace fendle::test
