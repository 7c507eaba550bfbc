#pragma once
// Set-up of the fish report tests: the sample survey's fish project, its
// output database filled as the edit phase of an aggregation run fills it
// (FishOutputRows), then the report library (SampleReportTest).

#include "reports/SampleReportFixture.h"
#include "reports/fish/FishOutputRows.h"

namespace fendle::test {

class FishReportTest : public SampleReportTest {
protected:
    FishReportTest() : SampleReportTest(QStringLiteral("fish")) {}

    void releaseRows() override { rows.reset(); }

    // The sample survey of the edition, its fish project's report tables
    // filled, and the report library made for it.
    void start(SampleEdition edition)
    {
        startSample(edition, 1);
        if (HasFatalFailure()) return;
        rows = std::make_unique<FishOutputRows>(sample->input(), *output, project.code, dam);
        rows->all();
        startLibrary();
    }

    std::unique_ptr<FishOutputRows> rows;
};

}  // namespace fendle::test
