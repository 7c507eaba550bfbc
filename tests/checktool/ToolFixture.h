#pragma once
// The checking tool as a user starts it: a program folder with the two
// settings files, a data folder with a fresh database set (schema and shipped
// rows), the single-instance lock kept in the program folder, a recorder for
// started programs and scripted message boxes. start() runs the tool's Main.
// Projects are made through the project save routine of the main program, on
// the shipped geography (region 82, office 8201, water system 北上川).

#include "checktool/shell/MainForm.h"
#include "checktool/shell/ToolStartup.h"
#include "checktool/shell/ToolState.h"
#include "foundation/DatabaseSet.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "foundation/SystemMenu.h"
#include "platform/os/ProgramLauncher.h"
#include "platform/text/Cp932.h"
#include "projects/ProjectRecord.h"
#include "support/ProcessState.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {

// Ends a run of the checking tool in this process as its window closing
// would: its windows gone, its start-up state, handles, log and state reset.
inline void StopCheckTool()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QStringLiteral("f_"))) w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    quandel::ResetToolStartupForTest();
    CloseInputDatabaseHandles();
    SetAppLog(nullptr);
    quandel::ResetToolState();
}

class ToolFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        quandel::ResetToolStartupForTest();
        CloseInputDatabaseHandles();
        SetAppPath(prog.path());
        SetCheckToolInstanceFolder(prog.path());
        QString error;
        ASSERT_TRUE(BuildDatabaseSet(data.path(), QStringLiteral(FENDLE_DATA_DIR), false, &error)) << error.toStdString();
        QDir().mkpath(data.file(QStringLiteral("Data")));
        QDir().mkpath(data.file(QStringLiteral("Chk")));
        AppConfig = SystemConfig{};
        AppConfig.InputDbPath = data.file(QStringLiteral("Input.mdb"));
        AppConfig.OutputDbPath = data.file(QStringLiteral("Output.mdb"));
        AppConfig.SyukeiDbPath = data.file(QStringLiteral("Syukei.mdb"));
        AppConfig.MasterDbPath = data.file(QStringLiteral("Master.mdb"));
        AppConfig.MokurokuDbPath = data.file(QStringLiteral("Mokuroku.mdb"));
        AppConfig.DataPath = data.file(QStringLiteral("Data")) + u'/';
        AppConfig.ChkPath = data.file(QStringLiteral("Chk")) + u'/';
        AppConfig.BCode = QStringLiteral("11111111");
        ASSERT_TRUE(SetIniDataIn(prog.path() + u'/'));
        setEdition(0);
        AppConfig = SystemConfig{};
        SetProgramStarter([this](const QString& path, const QStringList&) {
            started << path;
            return true;
        });
        QFile exe(prog.file(QStringLiteral("caddow")));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        exe.write("#!/bin/sh\nexit 0\n");
        exe.close();
        exe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override
    {
        quandel::ResetToolStartupForTest();
        undoSetUpButTheLock();
    }
    // What SetUp set and a run of the tool left, but the tool's lock: the
    // tool's windows, the handles, the starter, the folders, the log, the
    // settings and the tool's state.
    void undoSetUpButTheLock()
    {
        // the tool's windows a test left open
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QStringLiteral("f_"))) w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CloseInputDatabaseHandles();
        SetProgramStarter({});
        SetCheckToolInstanceFolder(QString());
        SetAppPath(QString());
        SetAppLog(nullptr);
        AppConfig = SystemConfig{};
        quandel::ResetToolState();
    }

    void ini(const QString& file, const QString& section, const QString& key, const QString& value)
    {
        WriteIniValue(prog.file(file), section, key, value);
    }
    QString iniText(const QString& file) const
    {
        QFile f(prog.file(file));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return cp932::decode(f.readAll());
    }
    void setEdition(int flag)
    {
        ini(QStringLiteral("TovSys.ini"), QStringLiteral("System"), QStringLiteral("Systemflag"), QString::number(flag));
    }
    void setBCode(const QString& bcode) { ini(QStringLiteral("TovSys.ini"), QStringLiteral("LastData"), QStringLiteral("BCode"), bcode); }

    void stopTool() { StopCheckTool(); }

    // Runs the tool's start-up; f_Main or null.
    quandel::f_Main* start()
    {
        main = quandel::Main();
        return qobject_cast<quandel::f_Main*>(main.data());
    }

    // A project made as the project form saves it, on the shipped geography.
    // Returns its 業務コード (0 when the save failed).
    int32_t makeProject(bool dam, int bunya, int syubetu, int year, const QString& name)
    {
        const ProjectEdition& e = dam ? DamProjectEdition() : RiverProjectEdition();
        GyomuInfo g;
        g.業務名 = name;
        g.地整コード = 82;
        g.事務所コード = 8201;
        g.水系コード = 1;
        g.河川コード = 820102;
        g.調査開始年度 = static_cast<int16_t>(year);
        g.調査終了年度 = static_cast<int16_t>(year);
        g.分野コード = static_cast<int16_t>(bunya);
        g.種別コード = static_cast<int16_t>(syubetu);
        g.システム使用種別コード = SurveyItemCode(bunya, syubetu);
        g.入力業者名 = QStringLiteral("東北環境調査株式会社");
        if (dam) {
            g.所在地コード = 1;
            g.所在地名 = QStringLiteral("東北");
            g.管轄名 = QStringLiteral("直轄");
            g.管轄コード = 1;
            g.ダム名 = QStringLiteral("御所ダム");
            g.ダムコード = QStringLiteral("1002");
            g.ダム湖名 = QStringLiteral("御所湖");
            g.水系名 = QStringLiteral("北上川");
            g.河川名 = QStringLiteral("雫石川");
        }
        g.調査管理番号 = MakeKanriNumber(e, year, 82, dam ? g.ダムコード : QStringLiteral("8201"), g.システム使用種別コード,
                                    QStringLiteral("T%1").arg(++projects, 4, 10, QLatin1Char('0')));
        if (!SaveProjectHeader(e, -1, g)) return 0;
        return g.業務コード;
    }

    void screenshot(QWidget* w, const QString& name)
    {
        const QString path = prog.file(name);
        ASSERT_TRUE(w->grab().save(path, "PNG"));
        KeepOutput(path, name);
    }

    ProgramStateKept kept;  // first made, last gone: the tool's windows, settings and state as they were
    TempFolder prog;
    TempFolder data;
    ScriptedMessages boxes;
    QStringList started;
    QPointer<QWidget> main;
    int projects = 0;
};

// The tool started and f_Main shown before each test.
class StartedToolFixture : public ToolFixture {
public:
    void SetUp() override
    {
        ToolFixture::SetUp();
        if (HasFatalFailure()) return;
        w = start();
        ASSERT_TRUE(w);
        ASSERT_TRUE(WaitExposed(w));
    }

    quandel::f_Main* w = nullptr;
};

}  // namespace fendle::test
