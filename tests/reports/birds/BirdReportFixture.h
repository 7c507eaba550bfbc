#pragma once
// Set-up of the bird report tests: the edition's sample survey with its bird
// project aggregated once per test program (the others start from a copy of
// that output database), the report tables as the run wrote them; the cases
// change or add rows afterwards with the sample's districts and rounds and
// bird names of the shipped catalog. Every workbook and PDF is left in
// FENDLE_TEST_OUTPUT under "birds_".

#include "reports/OutputRowsTest.h"
#include "reports/fish/FishCaseHelpers.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QStringList>
#include <array>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace fendle::test {

class BirdReportTest : public OutputRowsTest {
protected:
    BirdReportTest() : OutputRowsTest(U("birds")) {}

    void startRiver() { startAggregatedCopy(SampleEdition::River, kBunyaBird); }
    void startDam() { startAggregatedCopy(SampleEdition::Dam, kBunyaBird); }

    // Makes a report of 様式 yosiki, named `caseLabel` in the kept copies; the
    // workbook reopened (null when none was saved), its path in *pathOut. The
    // run is to show no box.
    std::unique_ptr<xlsx::Workbook> make(int16_t yosiki, int32_t id, const QString& sheet, const QString& caseLabel,
                                         QString* pathOut)
    {
        label = caseLabel;
        const QString path = run(yosiki, id, sheet);
        *pathOut = path;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        return reopen(path, sheet);
    }

    // An UPDATE of the project's rows: "... WHERE 業務コード=? [AND …]" with
    // the SET values first, the project's code, then the further conditions.
    void update(const QString& table, const QString& set, SqlParams values, const QString& where = QString(),
                const SqlParams& whereParams = {})
    {
        values.push_back(Value(project.code));
        for (const SqlParam& v : whereParams) values.push_back(v);
        output->Execute(QStringLiteral("UPDATE [%1] SET %2 WHERE 業務コード=?%3")
                            .arg(output->CheckedTableName(table), set, where.isEmpty() ? QString() : U(" AND ") + where),
                        values);
    }

    // The first n bird names of the shipped catalog, in catalog order; with
    // `cycle` a list longer than the catalog's birds starts over (a long
    // list whose names do not matter).
    QStringList catalogBirds(int n, bool cycle = false)
    {
        QStringList names;
        auto rs = sample->catalog().OpenRecordset(
            U("SELECT 種和名 FROM 目録 WHERE 種コード IN (SELECT 種コード FROM 種 WHERE 鳥類=True AND 削除フラグ=False)"),
            kRsReadOnly);
        for (; !rs->Eof() && names.size() < n; rs->MoveNext()) {
            const QString name = rs->Fields(0).StrOr();
            if (!name.isEmpty() && !names.contains(name)) names << name;
        }
        for (int i = 0; cycle && !names.isEmpty() && names.size() < n; ++i) names << names[i];
        EXPECT_EQ(names.size(), n) << "too few birds in the catalog";
        return names;
    }

    // The survey header of the project, as GetKihonData read it for the run:
    // region, office, water system, river (or dam) and year.
    QStringList headerValues() const
    {
        const KihonRecord& k = ReportLib.KihonData;
        return {k.地整_都道府県名, k.事務所_部局名, k.水系名, dam ? k.ダム名 : k.河川名, QString::number(project.year)};
    }

    // The sheet row of row r of page p (from 1) of a sheet of pages of n rows.
    static long at(long n, long p, long r) { return (p - 1) * n + r; }

    // A sheet of `units` pages of n rows up to column lastColumn: the print
    // area over them, a break above every page but the first, the survey
    // header (at the five columns) on every page.
    void expectPagePerUnit(xlsx::Worksheet* ws, long n, long units, long lastColumn, const std::array<long, 5>& header)
    {
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$%2").arg(ColumnLetters(lastColumn)).arg(n * units));
        std::set<int> breaks;
        for (long p = 2; p <= units; ++p) breaks.insert(int(at(n, p, 1)));
        EXPECT_EQ(ws->rowBreaks(), breaks);
        const QStringList values = headerValues();
        for (long p = 1; p <= units; ++p)
            for (size_t c = 0; c < header.size(); ++c)
                EXPECT_EQ(ws->text(at(n, p, 2), header[c]), values[int(c)]) << "page " << p << ", column " << header[c];
    }

    // A cancel while the report is written saves no workbook.
    void expectCancelSavesNothing(int16_t yosiki, int32_t id, const QString& sheet)
    {
        CancelWhileWriting cancel(sheet);
        label = U("cancelled");
        EXPECT_TRUE(run(yosiki, id, sheet).isEmpty()) << "a cancelled sheet is not saved";
        EXPECT_TRUE(cancel.fired());
        ReportLib.CancelFlag = false;
    }

    // The no-data sheet: the text in A3 under the survey header (the river
    // or dam name in waterColumn), one page without breaks.
    void expectNoDataSheet(xlsx::Worksheet* ws, const QString& path, long waterColumn)
    {
        EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
        EXPECT_EQ(ws->text(2, waterColumn), headerValues()[3]);
        EXPECT_TRUE(ws->rowBreaks().empty());
        expectPrintedPages(path, 1);
    }

    // Whether the sheet holds exactly this merged area.
    static bool merged(xlsx::Worksheet* ws, long r1, long c1, long r2, long c2)
    {
        for (const auto& m : ws->merges())
            if (m.r1 == r1 && m.c1 == c1 && m.r2 == r2 && m.c2 == c2) return true;
        return false;
    }

    // A continuation page (page 2 of pages of n rows) repeats the first
    // `rows` rows of page 1 over columns 1 … lastColumn.
    static void expectRepeatedHead(xlsx::Worksheet* ws, long n, long rows, long lastColumn)
    {
        for (long row = 1; row <= rows; ++row)
            for (long c = 1; c <= lastColumn; ++c)
                EXPECT_EQ(ws->text(at(n, 2, row), c), ws->text(at(n, 1, row), c)) << row << "," << c;
    }

    // Where a field sheet keeps its species block, its head and its notes.
    struct FieldSheetShape {
        long pageRows;      // N
        long continuation;  // rows a continuation page repeats
        long speciesRow, speciesRows, nameColumn;
        long lastColumn;
        long notesRow, notesColumn;
    };
    // A full species block and one more row: with n rows one page whose
    // block keeps its height; with n + 1 a continuation page behind a break,
    // the last row first on it under its number n + 1, the head and the notes
    // repeated. fill(count) leaves count catalog birds as the unit's species
    // and gives their names; make writes the sheet; more checks a two-page sheet further.
    void expectFullBlockAndOneMore(const FieldSheetShape& s, const QString& notes,
                                   const std::function<QStringList(int)>& fill,
                                   const std::function<std::unique_ptr<xlsx::Workbook>(const QString&, QString*)>& make,
                                   const std::function<void(xlsx::Worksheet*)>& more = {})
    {
        const long n = s.speciesRows, N = s.pageRows;
        for (long extra : {0L, 1L}) {
            SCOPED_TRACE(extra);
            const QStringList names = fill(int(n + extra));
            QString path;
            auto wb = make(QStringLiteral("species_%1").arg(n + extra), &path);
            ASSERT_TRUE(wb);
            xlsx::Worksheet* ws = wb->sheet(1);
            EXPECT_TRUE(ws->pageSetup().printArea.endsWith(QStringLiteral("$%1").arg(N * (1 + extra))))
                << ws->pageSetup().printArea.toStdString();
            // A full block keeps its height: the page is as high as the template's.
            EXPECT_DOUBLE_EQ(heights(ws, at(N, 1, s.speciesRow), at(N, 1, s.speciesRow + n - 1)), double(n * 15));
            EXPECT_EQ(ws->text(at(N, 1, s.speciesRow + n - 1), s.nameColumn), names[int(n - 1)]);
            if (extra) {
                EXPECT_EQ(ws->rowBreaks(), std::set<int>{int(N + 1)});
                EXPECT_EQ(ws->text(at(N, 2, s.speciesRow), s.nameColumn), names.last());
                EXPECT_EQ(ws->text(at(N, 2, s.speciesRow), 1), QString::number(n + 1));
                expectRepeatedHead(ws, N, s.continuation, s.lastColumn);
                EXPECT_EQ(ws->text(at(N, 2, s.notesRow), s.notesColumn), notes);
                if (more) more(ws);
            }
            expectPrintedPages(path, int(1 + extra));
        }
    }

    // Row heights of a range of rows together, in points.
    static double heights(xlsx::Worksheet* ws, long from, long to)
    {
        double h = 0;
        for (long r = from; r <= to; ++r) h += ws->rowHeight(int(r));
        return h;
    }
};

}  // namespace fendle::test
