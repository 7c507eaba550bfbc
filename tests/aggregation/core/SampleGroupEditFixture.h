#pragma once
// The edit phase of one group's project of the sample survey, in the edition
// of the test's parameter: the project opened as the main window loads it,
// both phases run (or each alone, to change the copies between them), the
// project's report rows read back, and the step tables of the dispatchers
// restored after every test (tests replace a step's run).
//
// Use: derive with the group and 種別コード, then
//     ASSERT_EQ(run(), 1);
//     rows(QStringLiteral("T_植物_現地調査票_1"), QStringLiteral("地区番号, 地区名"));

#include "AggregationFixture.h"

#include "aggregation/amphibians_insects/InsectIdentificationFrame.h"
#include "aggregation/basemap/BaseMapSheets.h"
#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/EditPhase.h"
#include "aggregation/core/GroupDispatch.h"
#include "aggregation/core/PendingSteps.h"
#include "support/SampleSurvey.h"

#include <QListWidget>

namespace fendle::test {

class SampleGroupEditTest : public ::testing::TestWithParam<SampleEdition> {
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
        loadProject();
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
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        ClearMasterCache();
        CurrentGyomu = GyomuInfo{};
        AppConfig.Systemflag = 0;
        ProgressCancelled = false;
        db.reset();
    }
    bool dam() const { return GetParam() == SampleEdition::Dam; }

    // The open project as the main window loads it: codes, and the dam's names.
    void loadProject()
    {
        const QString header = dam() ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報");
        auto rs = db->input().OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(header), kRsReadOnly,
                                            {Value(project.code)});
        ASSERT_FALSE(rs->Eof());
        GyomuInfo g;
        g.業務コード = project.code;
        g.業務名 = rs->Fields(QStringLiteral("業務名")).StrOr();
        g.地整コード = rs->Fields(QStringLiteral("地整コード")).IntOr();
        g.事務所コード = rs->Fields(QStringLiteral("事務所コード")).IntOr();
        g.水系コード = rs->Fields(QStringLiteral("水系コード")).IntOr();
        g.河川コード = rs->Fields(QStringLiteral("河川コード")).LngOr();
        g.調査年度 = rs->Fields(QStringLiteral("調査年度")).IntOr();
        g.分野コード = rs->Fields(QStringLiteral("分野コード")).IntOr();
        g.種別コード = rs->Fields(QStringLiteral("種別コード")).IntOr();
        g.調査管理番号 = rs->Fields(QStringLiteral("調査管理番号")).StrOr();
        if (dam()) {
            g.水系名 = rs->Fields(QStringLiteral("水系名")).StrOr();
            g.河川名 = rs->Fields(QStringLiteral("河川名")).StrOr();
            g.ダム名 = rs->Fields(QStringLiteral("ダム名")).StrOr();
        }
        CurrentGyomu = g;
    }

    Database& open(DatabasePtr& p, const QString& path)
    {
        if (!p) {
            EXPECT_TRUE(OpenDatabase(AppDb.DbWorkspace, path, p));
        }
        return *p;
    }
    Database& out() { return open(out_, AppConfig.OutputDbPath); }
    Database& agg() { return open(agg_, AppConfig.SyukeiDbPath); }
    void release()
    {
        CloseDatabase(out_);
        CloseDatabase(agg_);
    }
    // The collect phase and the steps before the edit phase; 1 when all gave 1.
    int collect()
    {
        release();
        SyukeiRun().reset();
        for (const AggregationStep& s : AggregationSteps()) {
            if (s.name == QStringLiteral("HensyuMain")) break;
            if (s.applies && !s.applies()) continue;
            const int r = s.run();
            if (r <= 0 && s.endsRunOnFailure) return r;
        }
        return 1;
    }
    int edit()
    {
        release();
        return HensyuMain();
    }
    int run() { return collect() == 1 ? edit() : -2; }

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
    QStringList progressLines() const
    {
        QStringList lines;
        if (MsgFrm* w = MsgFrm::Current())
            for (int i = 0; i < w->List1->count(); ++i) lines << w->List1->item(i)->text();
        return lines;
    }

    std::unique_ptr<SampleDatabases> db;
    SampleProject project;
    DatabasePtr out_, agg_;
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
