/*
 * Prepares and clears the global state that the literature windows share, so each case starts from
 * the same point. SetUp loads the masters and registers the windows; a case then calls
 * makeProject(), which fills both the tables and the matching globals, and only after that open(),
 * which shows a window over the opener. The query helpers go straight to the input database, so a
 * case can check what a window wrote without asking the window. TearDown deletes the windows first
 * and resets the globals they use afterwards.
 */
#pragma once
// The literature tests' common ground: a fresh database set with the shipped
// masters and geography, one project (code above 16 bits) of the group a
// test chooses, an opener standing in for the group menu, the literature
// windows registered, and helpers to read the tables and keep screenshots.

#include "entry/literature/LiteratureWindows.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/os/ProgramFolder.h"
#include "platform/text/Vb.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "foundation/InputAssist.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace fendle::test {

class LiteratureFixture : public ::testing::Test {
protected:
    static constexpr int32_t kProject = 40059;  // above 16 bits on purpose

    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        SetAppPath(prog.path());
        FormStack().reset();
        {
            // Catches the message boxes of LoadMasters, whose last text becomes the reason of the
            // failure. The inner scope ends it before a case creates its own ScriptedMessages.
            ScriptedMessages quiet;
            const bool loaded = LoadMasters();
            ASSERT_TRUE(loaded) << (quiet.count() ? quiet.last().text.toStdString() : std::string());
        }
        AppConfig.Systemflag = 0;
        RegisterLiteratureWindows();
        opener = new QWidget;
        opener->setObjectName(QStringLiteral("Menu"));
        opener->show();
    }
    void TearDown() override
    {
        // Gathered as QPointers before any delete, because deleting one window may destroy
        // another; such an entry turns null and is skipped.
        QList<QPointer<QWidget>> forms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FormStackWindow*>(w)) forms << w;
        for (const QPointer<QWidget>& f : forms)
            if (f) {
                // Turned off so that a close during the delete cannot schedule a second delete of
                // the same window.
                f->setAttribute(Qt::WA_DeleteOnClose, false);
                delete f.data();
            }
        delete opener.data();
        // Stack, input assist and caches are cleared only now, when no window is left that could
        // still use them.
        FormStack().reset();
        ReleaseInputAssist();
        ClearMasterCache();
        RiverList.clear();
        SetAppPath(QString());
        AppConfig = SystemConfig{};
    }
    // A project of group `group` (kind `kind`) in the river edition's
    // 石狩川 system, target rivers 石狩川 and 空知川.
    void makeProject(int group, int kind = 1, bool dam = false)
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        exec(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名, 調査年度, 分野コード, 種別コード, 調査管理番号, 地整コード, 水系コード, 河川コード) "
                            "VALUES (?, ?, 2026, ?, ?, 'L2026_1', 81, 1, 810101)"),
             {Value(kProject), Value(QStringLiteral("文献テスト業務")), Value(group), Value(kind)});
        // The globals are filled by hand to mirror the row just inserted, starting from an empty
        // record so that nothing of an earlier project remains.
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = kProject;
        CurrentGyomu.業務名 = QStringLiteral("文献テスト業務");
        CurrentGyomu.調査年度 = 2026;
        CurrentGyomu.分野コード = static_cast<int16_t>(group);
        CurrentGyomu.種別コード = static_cast<int16_t>(kind);
        CurrentGyomu.地整コード = 81;
        CurrentGyomu.水系コード = 1;
        CurrentGyomu.河川コード = 810101;
        // Only a dam project has these three set; a river project keeps the defaults.
        if (dam) {
            CurrentGyomu.所在地コード = 0;
            CurrentGyomu.管轄コード = 1;
            CurrentGyomu.ダム名 = QStringLiteral("豊平峡ダム");
        }
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = kProject;
        SurveyContext.業務名 = CurrentGyomu.業務名;
        SurveyContext.分野コード = static_cast<int16_t>(group);
        SurveyContext.調査年度 = 2026;
        SurveyContext.調査項目名 = SurveyItemShortName(group, kind);
        int order = 0;
        // The braced list is evaluated left to right, and order goes up once per pass: 810101 gets
        // 1 and 810102 gets 2.
        for (int code : {810101, 810102})
            exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 分野コード, 整列番号, 河川コード) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(group), Value(++order), Value(code)});
        // Comes last, when the project globals and the target rivers are in place.
        LoadProjectRiverList(81, 1);
    }
    template <class W> W* open(const QString& name)
    {
        // The cast gives null when the name opens a window of another class. The failure is only
        // recorded here, since the function returns a value, so callers assert the pointer
        // themselves.
        auto* f = qobject_cast<W*>(OpenModelessWindow(name, opener, name));
        EXPECT_NE(f, nullptr) << name.toStdString();
        if (f) { EXPECT_TRUE(fendle::test::WaitExposed(f)); }
        // Lets work that the window queued while being shown finish before the case looks at it.
        QApplication::processEvents();
        return f;
    }
    // Runs SQL the data-access layer refuses (a trigger that makes a step fail).
    void rawSql(const QString& sql)
    {
        // A second connection to the same file, so the statement is outside any transaction held
        // by the data-access layer.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(AppDb.InputDb->Name().toUtf8().constData(), &raw), SQLITE_OK);
        char* err = nullptr;
        const int rc = sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &err);
        const QString why = err ? QString::fromUtf8(err) : QString();
        // The message was copied to a QString above, so SQLite's buffer can go; freeing null is
        // allowed when there was no error.
        sqlite3_free(err);
        // Closed before the check below, because a failing ASSERT returns at once and would leave
        // the connection open.
        sqlite3_close(raw);
        ASSERT_EQ(rc, SQLITE_OK) << why.toStdString();
    }
    void exec(const QString& sql, const SqlParams& params = {}) { db.input().Execute(sql, params); }
    long count(const QString& sql, const SqlParams& params = {}) { return vb::CLng(db.input().Scalar(sql, params)); }
    Value scalar(const QString& sql, const SqlParams& params = {}) { return db.input().Scalar(sql, params); }
    // The rows of a query, cells joined by '|' (Null as "NULL").
    QStringList rows(const QString& sql, const SqlParams& params = {})
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(sql, kRsReadOnly, params);
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const Value v = rs->Fields(i).Value();
                // Null is written out as a word so that it differs from an empty string: a row of
                // 5, Null and '' gives "5|NULL|".
                cells << (v.isNull() ? QStringLiteral("NULL") : vb::CStr(v));
            }
            out << cells.join(u'|');
        }
        return out;
    }
    void screenshot(QWidget* w, const QString& name)
    {
        // The picture is written to the case's temporary folder first, then handed to KeepOutput.
        const QString path = prog.file(name);
        w->grab().save(path);
        KeepOutput(path, name);
    }

    TestDatabases db;
    TempFolder prog;
    QPointer<QWidget> opener;
};

}  // namespace fendle::test
