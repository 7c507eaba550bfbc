#pragma once
// Set-up of the amphibian and insect report tests: the river sample's
// project of the group aggregated once per program (the others start from a
// copy of that output database), then the report library. Cases that need a
// shape the sample lacks replace the project's report rows with rows of the
// shipped catalog's species and the sample's districts. Every workbook and PDF
// is left in FENDLE_TEST_OUTPUT under "amphibians_insects_".

#include "reports/OutputRowsTest.h"

#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace fendle::test {

// A species of the shipped catalog with its order and family.
struct CatalogSpecies {
    QString order, family, name;
};

class AmphibianInsectReportTest : public OutputRowsTest {
protected:
    AmphibianInsectReportTest() : OutputRowsTest(U("amphibians_insects")) {}

    void start(int group) { startAggregatedCopy(SampleEdition::River, group); }

    // Makes a report of the project through the report run, named caseLabel
    // in the kept copies; the workbook reopened (null when none was saved).
    // The run is to show no box.
    std::unique_ptr<xlsx::Workbook> make(int16_t yosiki, int32_t id, const QString& sheet, const QString& caseLabel,
                                         QString* pathOut = nullptr)
    {
        label = caseLabel;
        const QString path = run(yosiki, id, sheet);
        if (pathOut) *pathOut = path;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        return reopen(path, sheet);
    }

    // The project's rows of a table in an order, each as its columns by name.
    std::vector<std::map<QString, Value>> tableRows(const QString& table, const QString& order, const QString& where = QString(),
                                                    SqlParams params = {})
    {
        params.insert(params.begin(), Value(project.code));
        std::vector<std::map<QString, Value>> out;
        auto rs = output->OpenRecordset(
            QStringLiteral("SELECT * FROM [%1] WHERE 業務コード=? %2 ORDER BY %3").arg(output->CheckedTableName(table), where, order),
            kRsReadOnly, params);
        for (; !rs->Eof(); rs->MoveNext()) {
            std::map<QString, Value> row;
            for (int i = 0; i < rs->FieldCount(); ++i) row[rs->Fields(i).Name()] = rs->Fields(i).Value();
            out.push_back(std::move(row));
        }
        return out;
    }
    static QString text(const std::map<QString, Value>& row, const char* field)
    {
        const auto it = row.find(U(field));
        return it == row.end() ? QString() : vb::CStr(vb::Nz(it->second, Value(QString()))).trimmed();
    }
    // Sets columns of every row of the project in a table (values bound).
    void update(const QString& table, const OutputValues& values)
    {
        QStringList sets;
        SqlParams params;
        for (const auto& [column, value] : values) {
            sets << u'[' + column + QStringLiteral("]=?");
            params.push_back(value);
        }
        params.push_back(Value(project.code));
        output->Execute(QStringLiteral("UPDATE [%1] SET %2 WHERE 業務コード=?").arg(output->CheckedTableName(table), sets.join(u',')),
                        params);
    }
    // The first round (of the round table, in 出力順) alone: every other
    // district of the district table and every other round's rows of the
    // round and list tables removed. Returns its district and round.
    std::pair<int, int> keepOneRound(const char* districtTable, const char* roundTable, const std::vector<const char*>& lists)
    {
        const auto rounds = tableRows(U(roundTable), U("出力順"));
        EXPECT_FALSE(rounds.empty());
        if (rounds.empty()) return {0, 0};
        const int d = text(rounds.front(), "調査地区").toInt(), r = text(rounds.front(), "調査回").toInt();
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区<>?").arg(U(districtTable)), {Value(d)});
        std::vector<const char*> tables{roundTable};
        tables.insert(tables.end(), lists.begin(), lists.end());
        for (const char* t : tables)
            exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=? AND NOT (調査地区=? AND 調査回=?)").arg(U(t)), {Value(d), Value(r)});
        return {d, r};
    }
    // n numbered lines of a remark ("備考1" …), its height in lines.
    static QString remarkLines(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i) l << QStringLiteral("備考%1").arg(i + 1);
        return l.join(u'\n');
    }
    // The height of sheet rows first … last together, in points.
    static double rowsHeight(xlsx::Worksheet* ws, long first, long last)
    {
        double h = 0;
        for (long r = first; r <= last; ++r) h += ws->rowHeight(int(r));
        return h;
    }
    void clear(const QString& table) { exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(output->CheckedTableName(table))); }

    // A band of a confirmation list on a page it leaves for the next, as the
    // written workbook shows it and the independent reader (sheet) reads it:
    // its last species row kept (lastKept) is closed by one medium line, the
    // band's 4-pt spare row follows it, and the rows below it down to lastRow
    // (the band's spare row in the template) are blank and plain: no text,
    // no merge, no line on any edge of columns 1 … lastColumn.
    static void expectBandLeftPlain(xlsx::Worksheet* ws, const QJsonObject& sheet, long lastKept, long lastRow, long lastColumn)
    {
        SCOPED_TRACE(QStringLiteral("band left at row %1").arg(lastKept).toStdString());
        const QJsonObject cells = sheet.value(U("cells")).toObject();
        const auto sides = [&cells](long r, long c) {
            return cells.value(xlsx::columnName(int(c)) + QString::number(r)).toObject().value(U("border")).toArray();
        };
        for (long c = 1; c <= lastColumn; ++c) {
            EXPECT_EQ(ws->borderAt(int(lastKept), int(c), xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << c;
            EXPECT_EQ(sides(lastKept, c).at(3).toString(), U("medium")) << c;
        }
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(lastKept + 1)), 4) << "the spare row right under the band";
        for (long r = lastKept + 1; r <= lastRow; ++r)
            for (long c = 1; c <= lastColumn; ++c) {
                EXPECT_TRUE(ws->text(int(r), int(c)).isEmpty()) << r << "," << c;
                EXPECT_FALSE(ws->isMerged(int(r), int(c))) << r << "," << c;
                for (int edge : {xlsx::xlEdgeLeft, xlsx::xlEdgeRight, xlsx::xlEdgeTop, xlsx::xlEdgeBottom})
                    EXPECT_EQ(ws->borderAt(int(r), int(c), edge), xlsx::LineStyle::None) << r << "," << c << " edge " << edge;
                const QJsonArray read = sides(r, c);
                for (int i = 0; i < 4; ++i) EXPECT_TRUE(read.at(i).toString().isEmpty()) << r << "," << c << " side " << i;
            }
    }
    // A band over the pages it runs on (pageRows rows a page, from the
    // sheet's top): its species rows firstRow … firstRow + rows − 1 of each
    // page show the species' names (in nameColumn) in order, each once, and
    // every page but its last is left plain under its last species row kept
    // (expectBandLeftPlain, down to the band's spare row spareRow). Returns
    // the pages the band took.
    static long expectBandOverPages(xlsx::Worksheet* ws, const QJsonObject& sheet, long pageRows, long firstRow, long rows,
                                    long nameColumn, const std::vector<CatalogSpecies>& species, long spareRow,
                                    long lastColumn)
    {
        size_t shown = 0;
        long pages = 0;
        while (shown < species.size()) {
            const long top = pages * pageRows;
            ++pages;
            long lastKept = 0;
            for (long r = top + firstRow; r < top + firstRow + rows && shown < species.size(); ++r) {
                if (ws->text(int(r), int(nameColumn)).isEmpty()) continue;
                EXPECT_EQ(ws->text(int(r), int(nameColumn)), species[shown].name) << r;
                ++shown;
                lastKept = r;
            }
            if (lastKept == 0) {
                ADD_FAILURE() << "no species of the band on page " << pages << ", " << shown << " of " << species.size()
                              << " shown";
                return pages;
            }
            if (shown < species.size()) expectBandLeftPlain(ws, sheet, lastKept, top + spareRow, lastColumn);
        }
        return pages;
    }

    // The trap sheets' capture measurements whose halves lie just below the
    // half in binary (12.35, 0.15, 2.05 …) written into every capture row of
    // the capture table, then read back from the capture row `row` of the
    // sheet made: columns are those of 頭胴長, 尾長, 後趾長, 耳長, 体重 and
    // 前趾長×前趾幅; each must show its half rounded up (12.4, 0.2 …).
    void expectMeasurementHalvesRoundUp(const QString& captureTable, long row, const std::array<long, 6>& columns,
                                        const std::function<std::unique_ptr<xlsx::Workbook>()>& make)
    {
        update(captureTable, {{U("頭胴長"), Value(12.35)}, {U("尾長"), Value(2.25)}, {U("後趾長"), Value(1.05)},
                              {U("耳長"), Value(0.45)}, {U("体重"), Value(0.15)}, {U("前趾長"), Value(3.35)},
                              {U("前趾幅"), Value(2.05)}});
        auto wb = make();
        ASSERT_TRUE(wb);
        const char* const shown[] = {"12.4", "2.3", "1.1", "0.5", "0.2", "3.4×2.1"};
        for (size_t i = 0; i < columns.size(); ++i)
            EXPECT_EQ(wb->sheet(1)->text(int(row), int(columns[i])), U(shown[i])) << "column " << columns[i];
    }

    // n species of the group (the catalog's flag column) in catalog order,
    // from the first again when the catalog holds fewer.
    std::vector<CatalogSpecies> catalogSpecies(const char* flag, int n)
    {
        std::vector<CatalogSpecies> all;
        auto rs = sample->catalog().OpenRecordset(
            QStringLiteral("SELECT 目和名, 科和名, 種和名 FROM 目録 WHERE 種コード IN (SELECT 種コード FROM 種 WHERE [%1]=True "
                           "AND 削除フラグ=False) ORDER BY 種コード")
                .arg(U(flag)),
            kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext()) {
            CatalogSpecies s{rs->Fields(0).StrOr(), rs->Fields(1).StrOr(), rs->Fields(2).StrOr()};
            if (!s.name.isEmpty()) all.push_back(s);
        }
        EXPECT_FALSE(all.empty()) << "the catalog holds no species of " << flag;
        std::vector<CatalogSpecies> out;
        for (int i = 0; i < n && !all.empty(); ++i) out.push_back(all[size_t(i) % all.size()]);
        return out;
    }
};

}  // namespace fendle::test
