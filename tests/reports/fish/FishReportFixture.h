#pragma once
// Set-up of the fish report tests: the sample report test (a copy of an
// edition's sample survey, the report library made for it, runs through the
// report run, reopening and printing) over the fish project, its output
// database filled as the edit phase of an aggregation run fills it
// (FishOutputRows). Every workbook and PDF is left in FENDLE_TEST_OUTPUT
// under "fish_".

#include "reports/SampleReportFixture.h"
#include "reports/fish/FishOutputRows.h"

#include <memory>

namespace fendle::test {

class FishReportTest : public SampleReportTest {
protected:
    void TearDown() override
    {
        rows.reset();
        SampleReportTest::TearDown();
    }

    // The sample survey of the edition, its fish project's report tables
    // filled, and the report library made for it.
    void start(SampleEdition edition)
    {
        outputPrefix = U("fish");
        SampleReportTest::start(edition, kBunyaFish);
        if (::testing::Test::HasFatalFailure()) return;
        rows = std::make_unique<FishOutputRows>(sample->input(), *output, project.code, dam);
        rows->all();
    }

    std::unique_ptr<FishOutputRows> rows;
};

}  // namespace fendle::test
