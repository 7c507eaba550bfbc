/*
 * Wires the process-wide state that the entry windows run on to temporary databases and a
 * temporary folder, and undoes it after each test. SetUp loads the masters first, then opens the
 * group 5 project and registers the windows. A test may switch to group 6 with openProject, adds
 * its rows, and then calls open, because the project, edition and menu stage are in place before
 * the form is constructed. The SQL helpers go through the input database of db, while rawSql opens
 * a second connection to the same file.
 */
#pragma once
// The amphibian and insect entry tests' common ground: a fresh database set
// with the shipped masters loaded, one project of group 5 or 6 open (its code
// above 16 bits), the window registry holding the group's windows, and
// helpers to add units, read stored values and keep screenshots.

#include "entry/amphibians_insects/AmphibianMenus.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Database.h"
#include "platform/os/ProgramFolder.h"
#include "platform/text/Vb.h"
#include "projects/PlanningWindows.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace fendle::test {

class AmphibianFixture : public ::testing::Test {
protected:
    // 50005 is over 32767, the largest signed 16-bit value. A code cut down to int16_t would turn
    // into -15531 and find none of the rows stored here.
    static constexpr int32_t kProject = 50005;  // above 16 bits on purpose

    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        SetAppPath(prog.path());
        FormStack().reset();
        {
            // The inner block ends this message script before the test body creates its own. A
            // message raised during loading becomes the failure text below.
            ScriptedMessages quiet;
            const bool loaded = LoadMasters();
            ASSERT_TRUE(loaded) << (quiet.count() ? quiet.last().text.toStdString() : std::string());
        }
        AppConfig.Systemflag = 0;
        openProject(5);
        RegisterPlanningWindows();
        RegisterAmphibianInsectWindows();
    }
    void TearDown() override
    {
        // Googletest also runs TearDown after a fatal failure in SetUp, so it must cope with no
        // forms and a null opener. The forms are gathered as QPointers first, because deleting one
        // may take another with it, and the null check then skips that one.
        QList<QPointer<FormStackWindow>> forms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FormStackWindow*>(w)) forms << f;
        for (const QPointer<FormStackWindow>& f : forms)
            if (f) {
                // A close event during the delete must not schedule a second deletion of the same
                // window.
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
    // The project of the group (5 or 6), created once per group.
    void openProject(int group)
    {
        const QString name = group == 5 ? QStringLiteral("両爬哺調査テスト業務") : QStringLiteral("昆虫調査テスト業務");
        // The row is looked up by 業務コード alone, so one row serves both groups. After
        // openProject(5), a call of openProject(6) changes its 分野コード and name, and rows already
        // stored under the project code stay attached to it.
        if (count(QStringLiteral("SELECT Count(*) FROM T_調査基本情報 WHERE 業務コード = ?"), {Value(kProject)}) == 0)
            exec(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名, 調査年度, 分野コード, 種別コード, 調査管理番号) VALUES (?, ?, 2026, ?, 0, 'A2026_1')"),
                 {Value(kProject), Value(name), Value(group)});
        else
            exec(QStringLiteral("UPDATE T_調査基本情報 SET 分野コード = ?, 業務名 = ? WHERE 業務コード = ?"), {Value(group), Value(name), Value(kProject)});
        // Both globals are emptied before they are filled, so a value left by an earlier form,
        // such as SurveyContext.調査地区, does not reach the next one.
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = kProject;
        CurrentGyomu.業務名 = name;
        CurrentGyomu.調査年度 = 2026;
        CurrentGyomu.分野コード = static_cast<int16_t>(group);
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = kProject;
        SurveyContext.業務名 = name;
        SurveyContext.分野コード = static_cast<int16_t>(group);
        SurveyContext.調査年度 = 2026;
        SurveyContext.調査項目名 = group == 5 ? QStringLiteral("両爬哺") : QStringLiteral("陸上昆虫");
    }
    // Shows a window of the group as its menu would, over a stand-in opener.
    template <class Form>
    Form* open(bool dam, int stage = kStageField)
    {
        return openUnderFlag<Form>(dam ? 1 : 0, stage);
    }
    // The same under any System/Systemflag, also one naming neither edition.
    template <class Form>
    Form* openUnderFlag(int systemflag, int stage)
    {
        AppConfig.Systemflag = systemflag;
        SurveyContext.MenuStage = static_cast<int16_t>(stage);
        // Opening a second form deletes the opener of the first, so close the first form before
        // calling this again.
        delete opener.data();
        opener = new QWidget;
        opener->setObjectName(QStringLiteral("All_Main"));
        opener->show();
        auto* f = new Form;
        f->ShowFrom(opener);
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value.
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    void exec(const QString& sql, const SqlParams& params = {}) { db.input().Execute(sql, params); }
    long count(const QString& sql, const SqlParams& params = {}) { return vb::CLng(db.input().Scalar(sql, params)); }
    Value scalar(const QString& sql, const SqlParams& params = {}) { return db.input().Scalar(sql, params); }
    void stamp(const QString& table) { ASSERT_TRUE(MarkTableUpdated(table, -1)) << table.toStdString(); }
    int32_t tableNo(const QString& table)
    {
        TableRegistryRow row;
        EXPECT_EQ(LookupTableRegistry(table, row), 1) << table.toStdString();
        return row.テーブル番号;
    }
    // Two persons of the project's staff list.
    void projectStaff()
    {
        int order = 1;
        for (const auto& [name, org] : std::vector<std::pair<QString, QString>>{{QStringLiteral("山田太郎"), QStringLiteral("河川調査室")},
                                                                                {QStringLiteral("佐藤花子"), QStringLiteral("両生類研究会")}})
            exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(order++), Value(name), Value(org)});
    }
    void period(const QString& table, int round, int season)
    {
        // A table name can't be bound as a parameter, so it is joined into the text while the
        // values are bound.
        exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (業務コード, 調査回, 季節コード) VALUES (?, ?, ?)"),
             {Value(kProject), Value(round), Value(season)});
    }
    // District 2 gets the number St.2. No section, 地区名 or other detail is given, so a form that
    // loads the row still lacks required input.
    void district(const QString& table, int d, int river = 100)
    {
        exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (業務コード, 調査地区, 地区番号, 河川コード) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(QStringLiteral("St.%1").arg(d)), Value(river)});
    }
    // Runs SQL the data-access layer refuses (a trigger that makes a step fail).
    void rawSql(const QString& sql)
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(AppDb.InputDb->Name().toUtf8().constData(), &raw), SQLITE_OK);
        char* err = nullptr;
        const int rc = sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &err);
        // The text is copied before sqlite3_free releases it, and the result is asserted after the
        // close, so a failing statement still frees the connection.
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
    // Turns null when the widget is destroyed elsewhere, so deleting through it can't hit a freed
    // opener.
    QPointer<QWidget> opener;
};

}  // namespace fendle::test
