#pragma once
// A test of either edition that works the program's windows over a copy of
// the sample survey: the masters loaded, every window registered, the
// settings pointing at the copy; afterwards every window closed and the
// shared state as a fresh program has it.

#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/InputAssist.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/os/ProgramFolder.h"
#include "platform/ui/SpreadGrid.h"
#include "support/MainWindowSteps.h"
#include "support/SampleDriver.h"
#include "support/SampleSurvey.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace fendle::test {

// The program over a copy of the sample (made first): the program folder,
// every group's projects listed, no window open; and, after the test, every
// window closed and the shared state as a fresh program has it.
inline void StartSampleProgram(const TempFolder& prog)
{
    SetAppPath(prog.path());
    AppConfig.BCode = QString();  // every group's projects listed
    FormStack().reset();
}
inline void EndSampleProgram()
{
    ReleaseInputAssist();
    DeleteProgramWindows(true);
    ClearMasterCache();
    RiverList.clear();
    SetAppPath(QString());
    AppConfig = SystemConfig{};
    CurrentGyomu = GyomuInfo{};
    SurveyContext = SurveyContextRecord{};
}

class SampleWindowsTest : public ::testing::TestWithParam<SampleEdition> {
protected:
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(GetParam());
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        StartSampleProgram(prog);
    }
    // The masters and the windows, after what a test sets up before them.
    void LoadProgram()
    {
        ASSERT_TRUE(LoadMasters());
        RegisterProgramWindows();
    }
    void TearDown() override
    {
        EndSampleProgram();
        db.reset();
    }
    bool dam() const { return GetParam() == SampleEdition::Dam; }

    std::unique_ptr<SampleDatabases> db;
    TempFolder prog;
};

}  // namespace fendle::test
