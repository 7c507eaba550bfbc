#pragma once
// What a report test enters through the program's windows before the
// aggregation runs: the sample project of a copy opened as a surveyor opens
// it (the masters loaded, every window of the program registered, the main
// window of the edition shown, the project's row chosen and データ編集
// clicked), a stage menu of its data menu, and the entry windows its steps
// open, worked through SampleDriver (clicks, keys, choices; every message box
// answered by script, a box nobody expected failing the step). Everything
// opened is closed and deleted, and the program's state left as the
// aggregation run finds it, when the object goes.

#include "entry/common/StageMenu.h"
#include "foundation/FormStack.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/InputAssist.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "support/MainWindowSteps.h"
#include "support/SampleDriver.h"
#include "support/SampleSurvey.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace fendle::test {

class SampleEntryWindows {
public:
    SampleEntryWindows(const SampleProject& project, bool dam)
        : savedBoxes_(AppConfig.BCode), savedAssist_(AppConfig.InpAssist)
    {
        AppConfig.BCode = QString();  // every group's projects listed
        AppConfig.InpAssist = 0;
        FormStack().reset();
        {
            ScriptedMessages quiet;
            EXPECT_TRUE(LoadMasters());
        }
        RegisterProgramWindows();
        menu_ = OpenGroupDataMenu(project.code, dam);
    }
    ~SampleEntryWindows()
    {
        ReleaseInputAssist();
        DeleteProgramWindows(true);
        FormStack().reset();
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
        AppConfig.BCode = savedBoxes_;
        AppConfig.InpAssist = savedAssist_;
    }
    SampleEntryWindows(const SampleEntryWindows&) = delete;
    SampleEntryWindows& operator=(const SampleEntryWindows&) = delete;

    // The stage menu of the data menu's button `stage` (1 計画, 2 事前, 3 現地
    // …), registered as `name`; null (and d's error set) when it did not open.
    StageMenu* stage(int stage, const QString& name)
    {
        if (!menu_) {
            d.fail(QStringLiteral("data menu"), QStringLiteral("the project's data menu did not open"));
            return nullptr;
        }
        return d.clickOpen<StageMenu>(menu_->Command1[static_cast<size_t>(stage - 1)], name);
    }

    SampleDriver d;

private:
    QString savedBoxes_;
    int savedAssist_ = 0;
    All_Main* menu_ = nullptr;
};

}  // namespace fendle::test
