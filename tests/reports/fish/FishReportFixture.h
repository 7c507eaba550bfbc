#pragma once
// Set-up of the fish report tests: a copy of an edition's sample survey, its
// fish project's output database filled as the edit phase of an aggregation
// run fills it (FishOutputRows), and the report library made for it
// (SampleReportTest: reports made through the report run, reopened by both
// readers, printed by the office suite).

#include "reports/SampleReportFixture.h"
#include "reports/fish/FishOutputRows.h"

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

    std::unique_ptr<FishOutputRows> rows;
};

}  // namespace fendle::test
