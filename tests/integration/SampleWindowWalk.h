#pragma once
// The walk through every window the stage menus of the sample survey open:
// each project of the sample opened from the main window, its four stage
// menus in turn, every step of each (the menus a step opens walked in
// turn), every window visited once by its registered name, and the species
// rows of the first previous survey opened from their catalogue. A test
// gives a visit that opens a fresh copy of the window as often as it needs.

#include "entry/common/StageMenu.h"
#include "entry/literature/PreviousSurveyCatalog.h"
#include "foundation/FormStack.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/SpreadGrid.h"
#include "support/SampleWindowsFixture.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace fendle::test {

class SampleWindowWalk : public SampleWindowsTest {
public:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }

    // Whether a row of a sweep's table (its StageEditions) holds for the edition of the test.
    bool InEditions(int editions) const { return (editions & (dam() ? kDam : kRiver)) != 0; }

    // The shared sheets of the project subsystem (StageWindowWalk.h).
    static const std::set<QString>& SharedSheetNames() { return ::fendle::test::SharedSheetNames(); }

    // Every window the stage menus of every project (or of the projects of
    // onlyGroup, a 分野コード) lead to: visit(name, open) with open making a
    // fresh copy of the window each time it is called; menuVisit, when given,
    // sees every menu of the walk as it stands open.
    void walk(const StageWindowVisit& visit, int onlyGroup = 0, const StageMenuVisit& menuVisit = {})
    {
        WalkStageWindows(
            db->survey(), dam(), visit, [onlyGroup](const SampleProject& p) { return onlyGroup == 0 || p.group == onlyGroup; }, menuVisit);
    }
};

}  // namespace fendle::test
