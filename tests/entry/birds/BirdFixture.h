#pragma once
// The bird entry tests' common ground: a fresh database set with the shipped
// masters loaded, one bird project open (its code above 16 bits), the window
// registry holding the bird and project windows, and helpers to stamp tables
// and keep screenshots.

#include "entry/birds/BirdMenus.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "platform/db/Database.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/text/Vb.h"
#include "projects/PlanningWindows.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QApplication>
#include <sqlite3.h>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {

class BirdFixture : public ::testing::Test {
protected:
    static constexpr int32_t kProject = 40004;  // above 16 bits on purpose

    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        SetAppPath(prog.path());
        FormStack().reset();
        {
            ScriptedMessages quiet;
            const bool loaded = LoadMasters();
            ASSERT_TRUE(loaded) << (quiet.count() ? quiet.last().text.toStdString() : std::string());
        }
        AppConfig.Systemflag = 0;
        db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名, 調査年度, 分野コード, 種別コード, 調査管理番号) "
                                          "VALUES (?, ?, 2026, 4, 0, ?)"),
                           {Value(kProject), Value(QStringLiteral("鳥類調査テスト業務")), Value(QStringLiteral("B2026_1"))});
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = kProject;
        CurrentGyomu.業務名 = QStringLiteral("鳥類調査テスト業務");
        CurrentGyomu.調査年度 = 2026;
        CurrentGyomu.分野コード = 4;
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = kProject;
        SurveyContext.業務名 = CurrentGyomu.業務名;
        SurveyContext.分野コード = 4;
        SurveyContext.調査年度 = 2026;
        SurveyContext.調査項目名 = QStringLiteral("鳥類");
        RegisterPlanningWindows();
        RegisterBirdWindows();
    }
    void TearDown() override
    {
        // A form takes its grid's pop-up menu (a window of its own) with it.
        QList<QPointer<FormStackWindow>> forms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FormStackWindow*>(w)) forms << f;
        for (const QPointer<FormStackWindow>& f : forms)
            if (f) {
                f->setAttribute(Qt::WA_DeleteOnClose, false);
                delete f.data();
            }
        FormStack().reset();
        ClearMasterCache();
        RiverList.clear();
        SetAppPath(QString());
        AppConfig = SystemConfig{};
    }
    void exec(const QString& sql, const SqlParams& params = {}) { db.input().Execute(sql, params); }
    long count(const QString& sql, const SqlParams& params = {}) { return vb::CLng(db.input().Scalar(sql, params)); }
    // Stamps a table of the project as a save does.
    void stamp(const QString& table) { ASSERT_TRUE(MarkTableUpdated(table, -1)) << table.toStdString(); }
    // Runs SQL the data-access layer refuses (a trigger that makes a step fail).
    void rawSql(const QString& sql)
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(AppDb.InputDb->Name().toUtf8().constData(), &raw), SQLITE_OK);
        char* err = nullptr;
        const int rc = sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &err);
        const QString why = err ? QString::fromUtf8(err) : QString();
        sqlite3_free(err);
        sqlite3_close(raw);
        ASSERT_EQ(rc, SQLITE_OK) << why.toStdString();
    }
    void screenshot(QWidget* w, const QString& name)
    {
        const QString path = prog.file(name);
        w->grab().save(path);
        KeepOutput(path, name);
    }

    TestDatabases db;
    TempFolder prog;
};

}  // namespace fendle::test
