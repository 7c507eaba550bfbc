#pragma once
// The edit phase of one group's project of the sample survey, in the edition
// of the test's parameter: the project opened from the main window as a
// surveyor opens it (support/AggregatedSample.h),
// both phases run (or each alone, to change the copies between them), the
// project's report rows read back, and the step tables of the dispatchers
// restored after every test (tests replace a step's run).
//
// Use: derive with the group and 種別コード, then (EditPhaseRunner)
//     ASSERT_EQ(run(), 1);
//     rows(QStringLiteral("T_植物_現地調査票_1"), QStringLiteral("地区番号, 地区名"));

#include "AggregationFixture.h"

#include "aggregation/amphibians_insects/InsectIdentificationFrame.h"
#include "aggregation/basemap/BaseMapSheets.h"
#include "aggregation/core/EditPhase.h"
#include "aggregation/core/GroupDispatch.h"
#include "support/AggregatedSample.h"
#include "support/SampleSurvey.h"


namespace fendle::test {

class SampleGroupEditTest : public ::testing::TestWithParam<SampleEdition>, protected EditPhaseRunner {
protected:
    SampleGroupEditTest(int group, int kind) : group_(group), kind_(kind) {}

    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(GetParam());
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        project = db->survey().project(group_, kind_);
        ASSERT_GT(project.code, 0) << "the sample survey has a project of group " << group_;
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = dam() ? 1 : 0;
        ASSERT_EQ(OpenSampleProjectFromMainWindow(*db, group_, kind_), QString());
        ASSERT_EQ(CurrentGyomu.業務コード, project.code);
        SyukeiRun().reset();
        ProgressCancelled = false;
        saved = {KizuMainSteps(), SyoMainSteps(), RyoMainSteps(), CyoMainSteps(), KonMainSteps()};
        savedDispatchers = HensyuDispatchers();
        savedDotei = KonDoteiKekkaParts();
        savedKukan = KukanMensekiParts();
        savedPitch = OnekmPitchParts();
    }
    void TearDown() override
    {
        KizuMainSteps() = saved[0];
        SyoMainSteps() = saved[1];
        RyoMainSteps() = saved[2];
        CyoMainSteps() = saved[3];
        KonMainSteps() = saved[4];
        HensyuDispatchers() = savedDispatchers;
        KonDoteiKekkaParts() = savedDotei;
        KukanMensekiParts() = savedKukan;
        OnekmPitchParts() = savedPitch;
        MsgFrm::CloseRun();
        release();
        ClearRunState();
        db.reset();
    }
    bool dam() const { return GetParam() == SampleEdition::Dam; }


    // The project's rows of a report table, each as "a|b|…".
    QStringList rows(const QString& table, const QString& columns, const QString& order = QStringLiteral("出力順"))
    {
        return QueryRows(out(), QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? ORDER BY %3").arg(columns, table, order),
                         {Value(project.code)});
    }
    long count(const QString& table) { return static_cast<long>(rows(table, QStringLiteral("業務コード")).size()); }
    // Every row of the output tables whose names start with one of the
    // prefixes, with its stored position (any project).
    QStringList snapshot(const QStringList& prefixes)
    {
        QStringList all;
        for (const QString& t : out().TableNames(false)) {
            bool take = false;
            for (const QString& p : prefixes) take = take || t.startsWith(p);
            if (!take) continue;
            for (const QString& r : QueryRows(out(), QStringLiteral("SELECT rowid, * FROM [%1] ORDER BY rowid").arg(t))) all << t + u'|' + r;
        }
        return all;
    }
    // A step of a dispatcher's table by name (the edition's one when names repeat).
    static HensyuChainStep& chainStep(std::vector<HensyuChainStep>& steps, const char* name)
    {
        for (HensyuChainStep& s : steps)
            if (s.name == QString::fromUtf8(name)) return s;
        ADD_FAILURE() << name;
        return steps.front();
    }
    // Every step of a table records its name in ran before it runs.
    static void recordSteps(std::vector<HensyuChainStep>& steps, QStringList& ran)
    {
        for (HensyuChainStep& s : steps) {
            const QString name = s.name;
            HensyuStepRun inner = s.run;
            s.run = [name, inner, &ran](int32_t code, GyomuMokList& catalogue) {
                ran << name;
                return inner(code, catalogue);
            };
        }
    }

    std::unique_ptr<SampleDatabases> db;
    SampleProject project;
    TestLog runLog;

private:
    int group_, kind_;
    std::vector<std::vector<HensyuChainStep>> saved;
    std::vector<HensyuDispatcher> savedDispatchers;
    std::vector<DoteiPart> savedDotei;
    std::vector<AreaPartStep<KukanList>> savedKukan;
    std::vector<AreaPartStep<LeveeClassList>> savedPitch;
};

}  // namespace fendle::test
