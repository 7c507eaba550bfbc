#pragma once
// The plant entry tests' common ground: a fresh database set with the master
// cache loaded, one plant project (flora or base map) open on a shipped water
// system (石狩川 and its tributaries), the window registry holding the plant
// windows, and helpers to stamp tables and keep screenshots.

#include "entry/plants/PlantMenus.h"
#include "foundation/ChangeTracking.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/text/Vb.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {

class PlantFixture : public ::testing::Test {
protected:
    static constexpr int32_t kProject = 40003;  // above 16 bits on purpose
    static constexpr int32_t kIshikari = 810101;  // 河川Index of 石狩川 (水系 1, 地整 81)
    static constexpr int32_t kSorachi = 810102;   // 空知川

    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        SetAppPath(prog.path());
        FormStack().reset();
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = 0;
        RegisterPlantWindows();
    }
    // Opens a plant project of the kind (1 flora, 2 base map) in the edition.
    void openProject(int kind, bool dam)
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        exec(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名, 調査年度, 分野コード, 種別コード, 調査管理番号, 地整コード, 水系コード, "
                            "河川コード) VALUES (?, ?, 2026, 3, ?, ?, 81, 1, ?)"),
             {Value(kProject), Value(QStringLiteral("植物調査テスト業務")), Value(kind), Value(QStringLiteral("P2026_3")), Value(kIshikari)});
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = kProject;
        CurrentGyomu.業務名 = QStringLiteral("植物調査テスト業務");
        CurrentGyomu.調査年度 = 2026;
        CurrentGyomu.分野コード = 3;
        CurrentGyomu.種別コード = static_cast<int16_t>(kind);
        CurrentGyomu.地整コード = 81;
        CurrentGyomu.水系コード = 1;
        CurrentGyomu.河川コード = kIshikari;
        CurrentGyomu.ダム名 = QStringLiteral("テストダム");
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = kProject;
        SurveyContext.業務名 = CurrentGyomu.業務名;
        SurveyContext.分野コード = 3;
        SurveyContext.調査年度 = 2026;
        SurveyContext.調査項目名 = QStringLiteral("植物");
        ASSERT_TRUE(LoadProjectRiverList(81, 1));
        exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 河川コード, 整列番号) VALUES (?, ?, 1)"), {Value(kProject), Value(kIshikari)});
    }
    void TearDown() override
    {
        // Deleting a form takes its own top-level children (popup menus) with
        // it, so the forms are held by guarded pointers while they go.
        QList<QPointer<FormStackWindow>> forms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FormStackWindow*>(w)) forms << f;
        for (const QPointer<FormStackWindow>& f : forms)
            if (f) {
                f->setAttribute(Qt::WA_DeleteOnClose, false);
                delete f.data();
            }
        delete opener.data();
        FormStack().reset();
        ClearMasterCache();
        RiverList.clear();
        SetAppPath(QString());
        AppConfig = SystemConfig{};
    }
    // Shows a window from a stand-in opener, as a menu does.
    template <class W, class... Args>
    W* show(int stage, Args... args)
    {
        SurveyContext.MenuStage = static_cast<int16_t>(stage);
        if (!opener) {
            opener = new QWidget;
            opener->setObjectName(QStringLiteral("All_Main"));
            opener->show();
        }
        auto* w = new W(args...);
        w->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(w));
        return w;
    }
    void exec(const QString& sql, const SqlParams& params = {}) { db.input().Execute(sql, params); }
    long count(const QString& sql, const SqlParams& params = {}) { return vb::CLng(db.input().Scalar(sql, params)); }
    long rows(const QString& table) { return count(QStringLiteral("SELECT Count(*) FROM ") + table); }
    // Stamps a table of the project as a save does.
    void stamp(const QString& table) { ASSERT_TRUE(MarkTableUpdated(table, -1)) << table.toStdString(); }
    void screenshot(QWidget* w, const QString& name)
    {
        const QString path = prog.file(name);
        w->grab().save(path);
        KeepOutput(path, name);
    }

    TestDatabases db;
    TempFolder prog;
    QPointer<QWidget> opener;
};

}  // namespace fendle::test
