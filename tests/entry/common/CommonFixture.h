/*
 * Builds the database and the global state that entry components read, and takes both down again
 * after each test. SetUp loads the masters first, then writes the project row and mirrors it in
 * CurrentGyomu and SurveyContext. These globals outlive a test, so TearDown deletes the windows
 * first and then resets the form stack, the master cache, the path and the settings.
 */
#pragma once
// The shared entry components' common ground: a fresh database set with the
// shipped masters loaded and one project open (code above 16 bits), and a
// plain protocol window to host a component as a form would.

#include "foundation/ChangeTracking.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace fendle::test {

class CommonFixture : public ::testing::Test {
protected:
    // A signed 16-bit integer ends at 32767, so a narrowed code would come back as -25534 and
    // match no row.
    static constexpr int32_t kProject = 40002;  // above 16 bits on purpose

    void SetUp() override
    {
        // A failure here skips the test body but not TearDown, which therefore has to cope with a
        // half-finished SetUp.
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        SetAppPath(prog.path());
        FormStack().reset();
        {
            // Scoped to the load alone, so it is gone before a test creates its own
            // ScriptedMessages.
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = 0;
        exec(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名, 調査年度, 分野コード, 種別コード, 調査管理番号) VALUES (?, ?, 2026, 4, 0, ?)"),
             {Value(kProject), Value(QStringLiteral("共通部品テスト業務")), Value(QStringLiteral("C2026_4"))});
        // The whole record is replaced, so a derived fixture has to set its own fields after
        // calling this SetUp.
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = kProject;
        CurrentGyomu.業務名 = QStringLiteral("共通部品テスト業務");
        CurrentGyomu.調査年度 = 2026;
        CurrentGyomu.分野コード = 4;
        CurrentGyomu.調査管理番号 = QStringLiteral("C2026_4");
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = kProject;
        SurveyContext.業務名 = CurrentGyomu.業務名;
        SurveyContext.分野コード = 4;
        SurveyContext.調査年度 = 2026;
        SurveyContext.調査項目名 = QStringLiteral("鳥類");
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FormStackWindow*>(w)) {
                // Turned off so that a close during destruction cannot delete the window a second
                // time.
                f->setAttribute(Qt::WA_DeleteOnClose, false);
                delete f;
            }
        // The host is the parent of every hosted component and deletes them with it.
        delete host;
        FormStack().reset();
        ClearMasterCache();
        SetAppPath(QString());
        AppConfig = SystemConfig{};
    }

    void exec(const QString& sql, const SqlParams& params = {}) { db.input().Execute(sql, params); }
    long count(const QString& sql, const SqlParams& params = {}) { return vb::CLng(db.input().Scalar(sql, params)); }
    // The rows of a query, each row's columns joined by "/".
    QStringList rows(const QString& sql, const SqlParams& params = {})
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(sql, kRsReadOnly, params);
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cols;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const Value v = rs->Fields(i).Value();
                cols << (v.isNull() ? QStringLiteral("-") : vb::CStr(v));
            }
            out << cols.join(QLatin1Char('/'));
        }
        return out;
    }
    // A component shown inside a plain window, as a form holds it.
    template <class W>
    W* hosted(W* w)
    {
        // Created on first use and then shared, so a second component lands below the first.
        if (!host) {
            host = new QWidget;
            new QVBoxLayout(host);
        }
        w->setParent(host);
        host->layout()->addWidget(w);
        if (!host->isVisible()) {
            host->show();
            EXPECT_TRUE(fendle::test::WaitExposed(host));
        }
        // Keyboard focus needs an active window, so typing tests depend on this wait.
        host->activateWindow();
        EXPECT_TRUE(fendle::test::WaitActive(host));
        return w;
    }
    void staffMember(const QString& name, const QString& organisation, int order)
    {
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(order), Value(name), organisation.isEmpty() ? Value::null() : Value(organisation)});
    }

    // Members outlive TearDown, so the databases still exist while the windows are deleted.
    TestDatabases db;
    TempFolder prog;
    QWidget* host = nullptr;
};

}  // namespace fendle::test
