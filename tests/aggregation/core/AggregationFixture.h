#pragma once
// A fresh database set with the shipped masters, geography and catalog, an
// open project of a chosen group and edition, the master cache loaded, a log
// file to read back and the progress window of a run. Rows are written into
// the shipped input tables directly (the copies read what the forms save).

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/EditPhase.h"
#include "foundation/DbAccess.h"
#include "foundation/LogFile.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressContext.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"
#include "foundation/DatabaseSet.h"
#include "support/ProcessState.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"
#include "support/TestLog.h"

#include <QDateTime>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace fendle::test {

// A database set built once per test program and copied for each test
// (building one from the shipped rows takes seconds, a copy milliseconds).
class CopiedDatabases {
public:
    CopiedDatabases()
    {
        CloseInputDatabaseHandles();
        const QString master = templateFolder(error_);
        if (master.isEmpty()) return;
        for (DbRole role : DatabaseRoles())
            if (!QFile::copy(master + u'/' + DatabaseFileName(role), path(role))) return;
        AppConfig.InputDbPath = path(DbRole::Input);
        AppConfig.OutputDbPath = path(DbRole::Output);
        AppConfig.SyukeiDbPath = path(DbRole::Aggregation);
        AppConfig.MasterDbPath = path(DbRole::Master);
        AppConfig.MokurokuDbPath = path(DbRole::Catalog);
        ok_ = OpenInputDatabases();
    }
    ~CopiedDatabases() { CloseInputDatabaseHandles(); }
    bool ok() const { return ok_; }
    const QString& error() const { return error_; }
    QString path(DbRole role) const { return tmp_.file(DatabaseFileName(role)); }
    Database& input() const { return *AppDb.InputDb; }
    Database& master() const { return *AppDb.MasterDb; }

private:
    // The set built from data/ once: kept in the temporary folder under a name
    // made of the sizes and times of the schema and seed files, so that every
    // test process of one build shares it; a changed file makes a new one.
    static QString templateFolder(QString& error)
    {
        static QString folder;
        if (!folder.isEmpty()) return folder;
        QCryptographicHash hash(QCryptographicHash::Sha1);
        QDirIterator it(QStringLiteral(FENDLE_DATA_DIR), QDir::Files, QDirIterator::Subdirectories);
        QStringList entries;
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            if (f.path().contains(QStringLiteral("/schema")) || f.path().contains(QStringLiteral("/seed")))
                entries << f.filePath() + u'|' + QString::number(f.size()) + u'|' +
                               QString::number(f.lastModified().toMSecsSinceEpoch());
        }
        entries.sort();
        hash.addData(entries.join(u'\n').toUtf8());
        const QString target = QDir::tempPath() + QStringLiteral("/fendle_aggtest_") + QString::fromLatin1(hash.result().toHex().left(16));
        if (!QFileInfo::exists(target + u'/' + DatabaseFileName(DbRole::Catalog))) {
            TempFolder build;
            const QString staging = build.file(QStringLiteral("set"));
            if (!BuildDatabaseSet(staging, QStringLiteral(FENDLE_DATA_DIR), false, &error)) return QString();
            // another test process may have put it in place meanwhile: then use that one
            if (!QDir().rename(staging, target) && !QFileInfo::exists(target + u'/' + DatabaseFileName(DbRole::Catalog))) {
                error = QStringLiteral("the database set could not be kept in ") + target;
                return QString();
            }
        }
        folder = target;
        return folder;
    }

    ProgramStateKept kept_;  // first made, last gone: what a test sets up over the set goes with it
    TempFolder tmp_;
    bool ok_ = false;
    QString error_;
};

// The rows of a statement, each as its values joined by "|" (Null as "<null>").
inline QStringList QueryRows(Database& db, const QString& sql, const SqlParams& params = {})
{
    QStringList out;
    auto rs = db.OpenRecordset(sql, kRsReadOnly, params);
    for (; !rs->Eof(); rs->MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs->FieldCount(); ++i) {
            const Value v = rs->Fields(i).Value();
            cells << (v.isNull() ? QStringLiteral("<null>") : vb::CStr(v));
        }
        out << cells.join(u'|');
    }
    return out;
}

// The output and aggregation files as a test reads them beside a run, and the
// run's two phases: collect() the steps before the edit phase (the copies may
// then be changed), edit() the edit phase, run() both. The files are not held
// open while a phase runs.
class EditPhaseRunner {
public:
    Database& out() { return open(out_, AppConfig.OutputDbPath); }
    Database& agg() { return open(agg_, AppConfig.SyukeiDbPath); }
    void release()
    {
        CloseDatabase(out_);
        CloseDatabase(agg_);
    }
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

private:
    Database& open(DatabasePtr& p, const QString& path)
    {
        if (!p) {
            EXPECT_TRUE(OpenDatabase(AppDb.DbWorkspace, path, p));
        }
        return *p;
    }
    DatabasePtr out_, agg_;
};

// What a run leaves behind, cleared after a test: the aggregation and output
// files closed, the master cache emptied, no open project, no cancel.
inline void ClearRunState()
{
    CloseDatabase(AppDb.SyukeiDb);
    CloseDatabase(AppDb.OutputDb);
    ClearMasterCache();
    CurrentGyomu = GyomuInfo{};
    AppConfig.Systemflag = 0;
    ProgressCancelled = false;
}

// The numbered lines of the run's progress window (none without one).
inline QStringList ProgressLines()
{
    QStringList lines;
    if (MsgFrm* w = MsgFrm::Current())
        for (int i = 0; i < w->List1->count(); ++i) lines << w->List1->item(i)->text();
    return lines;
}

class AggregationTest : public ::testing::Test {
protected:
    static constexpr int32_t kProject = 40001;  // above the 16-bit range
    static constexpr int32_t kOther = 40002;

    void SetUp() override
    {
        AppConfig.Systemflag = 0;
        dbs = std::make_unique<CopiedDatabases>();
        ASSERT_TRUE(dbs->ok()) << dbs->error().toStdString();
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        SetTrackingClockForTest([] { return QDateTime(QDate(2016, 4, 1), QTime(10, 30)); });
        OpenProject(kProject, kBunyaFish, 1);
        ProgressCancelled = false;
        SyukeiRun().reset();
    }
    void TearDown() override
    {
        MsgFrm::CloseRun();
        ProgressCancelled = false;
        ProgressEventSliceMs() = kProgressEventSliceMs;
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        SetTrackingClockForTest({});
        ClearMasterCache();
        CurrentGyomu = GyomuInfo();
        SurveyContext = SurveyContextRecord();
        AppConfig.Systemflag = 0;
        dbs.reset();
    }

    void OpenProject(int32_t code, int group, int kind)
    {
        CurrentGyomu = GyomuInfo();
        CurrentGyomu.業務コード = code;
        CurrentGyomu.業務名 = QStringLiteral("石狩川水系魚類調査");
        CurrentGyomu.調査年度 = 2016;
        CurrentGyomu.分野コード = static_cast<int16_t>(group);
        CurrentGyomu.種別コード = static_cast<int16_t>(kind);
        SurveyContext = SurveyContextRecord();
        SurveyContext.業務コード = code;
        SurveyContext.業務名 = CurrentGyomu.業務名;
        SurveyContext.分野コード = static_cast<int16_t>(group);
        SurveyContext.調査年度 = 2016;
    }

    Database& in() { return dbs->input(); }
    long exec(const QString& sql, const SqlParams& params = {}) { return in().Execute(sql, params); }

    // Opens the aggregation database in the workspace (as the collect phase does).
    bool openSyukei()
    {
        return AppDb.SyukeiDb ? true : OpenDatabase(AppDb.DbWorkspace, AppConfig.SyukeiDbPath, AppDb.SyukeiDb);
    }
    Database& syu()
    {
        EXPECT_TRUE(openSyukei());
        return *AppDb.SyukeiDb;
    }
    long syuCount(const QString& table, int32_t project)
    {
        return static_cast<long>(syu().Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 業務コード = ?").arg(table),
                                              {Value(project)}).rawNumber());
    }
    // The values of one column of a copy for a project, in stored order.
    QStringList syuColumn(const QString& table, const QString& column, int32_t project)
    {
        QStringList out;
        auto rs = syu().OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE 業務コード = ?").arg(column, table),
                                      kRsReadOnly, {Value(project)});
        for (; !rs->Eof(); rs->MoveNext()) {
            const Value v = rs->Fields(0).Value();
            out << (v.isNull() ? QStringLiteral("<null>") : vb::CStr(v));
        }
        return out;
    }
    QString logText() const { return runLog.text(); }

    std::unique_ptr<CopiedDatabases> dbs;
    TempFolder logFolder;  // files a test writes
    TestLog runLog;
};

}  // namespace fendle::test
