#pragma once
// Set-up of the fish report tests: a copy of an edition's sample survey, its
// fish project's output database filled as the edit phase of an aggregation
// run fills it (FishOutputRows), and the report library made for it
// (SampleReportTest: reports made through the report run, reopened by both
// readers, printed by the office suite).

#include "reports/SampleReportFixture.h"
#include "reports/fish/FishOutputRows.h"

#include <array>
#include <memory>

namespace fendle::test {

class FishReportTest : public SampleReportTest {
protected:
    FishReportTest() : SampleReportTest(QStringLiteral("fish_")) {}

    void closeProject() override
    {
        rows.reset();
        SampleReportTest::closeProject();
    }

    // The sample survey of the edition, its fish project's report tables
    // filled, and the report library made for it.
    void start(SampleEdition edition)
    {
        openSample(edition, 1);
        if (HasFatalFailure()) return;
        openOutput();
        if (HasFatalFailure()) return;
        rows = std::make_unique<FishOutputRows>(sample->input(), *output, project.code, dam);
        rows->all();
        startLibrary();
    }

    // The sample of the edition with its fish project aggregated.
    void aggregate(SampleEdition edition)
    {
        start(edition);
        if (HasFatalFailure()) return;
        runAggregation(kBunyaFish);
    }

    // Row 2 of a dam sheet holds the survey header in the given five columns,
    // the dam's name fourth (not empty in the sample).
    void expectDamHeader(const xlsx::Worksheet* ws, const std::array<int, 5>& columns) const
    {
        const KihonRecord& k = ReportLib.KihonData;
        const QString values[] = {k.地整_都道府県名, k.事務所_部局名, k.水系名, k.ダム名, QString::number(project.year)};
        for (size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(ws->text(2, columns[i]), values[i]) << "column " << columns[i];
        EXPECT_FALSE(k.ダム名.isEmpty());
    }

    std::unique_ptr<FishOutputRows> rows;
};

}  // namespace fendle::test
