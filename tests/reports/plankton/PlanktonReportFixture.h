#pragma once
// Set-up of the plankton report tests: the dam edition's sample survey with
// its plankton project aggregated by a run of its own, the report tables as
// that run wrote them; the cases change or add rows afterwards with the
// sample's districts, rounds and staff and taxa of the shipped catalog.
// Every workbook and PDF is left in FENDLE_TEST_OUTPUT under "plankton_".

#include "reports/OutputRowsTest.h"
#include "reports/fish/FishCaseHelpers.h"

#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace fendle::test {

// A taxon of the shipped catalog with its higher ranks.
struct CatalogTaxon {
    QString phylum, cls, order, family, name;
};

class PlanktonReportTest : public OutputRowsTest {
protected:
    PlanktonReportTest() : OutputRowsTest(U("plankton")) {}

    void startAggregated()
    {
        startSample(SampleEdition::Dam, kBunyaPlankton);
        if (HasFatalFailure()) return;
        runAggregation(kBunyaPlankton);
        if (HasFatalFailure()) return;
        startLibrary();
    }

    // Makes a 整理 report (様式 2) of the project through the report run,
    // named `caseLabel` in the kept copies; the workbook reopened (null when
    // none was saved), its path in *pathOut. The run is to show no box.
    std::unique_ptr<xlsx::Workbook> make(int32_t id, const QString& sheet, const QString& caseLabel, QString* pathOut)
    {
        label = caseLabel;
        const QString path = run(2, id, sheet);
        *pathOut = path;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        return reopen(path, sheet);
    }

    // The first n plankton taxa of the shipped catalog, in catalog order.
    std::vector<CatalogTaxon> catalogTaxa(int n)
    {
        std::vector<CatalogTaxon> taxa;
        auto rs = sample->catalog().OpenRecordset(
            U("SELECT 門和名, 綱和名, 目和名, 科和名, 種和名, 学名 FROM 目録 WHERE 種コード IN "
              "(SELECT 種コード FROM 種 WHERE プランクトン=True AND 削除フラグ=False)"),
            kRsReadOnly);
        for (; !rs->Eof() && int(taxa.size()) < n; rs->MoveNext()) {
            CatalogTaxon t{rs->Fields(0).StrOr(), rs->Fields(1).StrOr(), rs->Fields(2).StrOr(), rs->Fields(3).StrOr(),
                           rs->Fields(4).StrOr()};
            if (t.name.isEmpty()) t.name = rs->Fields(5).StrOr();
            if (!t.name.isEmpty()) taxa.push_back(t);
        }
        return taxa;
    }
};

}  // namespace fendle::test
