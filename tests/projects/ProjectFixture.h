/*
 * Gives each test its own databases and folders and points the process-wide settings at them.
 * SetUp fills the master tables first, then loads them into the shared cache, and last resets the
 * current job and fixes the time identifier. The test body works through the input database with
 * the small query helpers. TearDown puts the shared settings, cache, form stack and job back, so
 * that no test sees the state of the one before.
 */
#pragma once
// Shared set-up of the project tests: a database set with a small geography
// of region 3 (office 45, two water systems with rivers), two dams of a test
// location, the masters loaded, a fixed time identifier, and a helper that
// drives a modal window once it is up.

#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/FormStack.h"
#include "foundation/ErrorBox.h"
#include "platform/db/Recordset.h"
#include "projects/ProjectRecord.h"
#include "support/ModalDriver.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace fendle::test {

class ProjectFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, but TearDown still runs.
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        SetAppPath(prog.path());
        AppConfig.DataPath = data.path() + u'/';
        AppConfig.Systemflag = 0;
        FormStack().reset();
        auto& m = db.master();
        m.Execute(QStringLiteral("INSERT INTO 事務所マスタ (地整都道府県コード, 部局コード, 事務所Index, 事務所名, 事務所コード) VALUES "
                                 "(3, 1, 45, '盛岡試験事務所', '0345'), (3, 1, 46, '花巻試験事務所', '0346')"));
        m.Execute(QStringLiteral("INSERT INTO 水系マスタ (地整都道府県コード, 水系コード, 水系名) VALUES (3, 5, '閉伊川'), (3, 6, '久慈川')"));
        // The codes agree with one another: river '002' of system 5 in region 3 has the detail
        // code 2-03-005-002-002-0 and the index 30502. Keep them in step when adding a river.
        m.Execute(QStringLiteral("INSERT INTO 河川マスタ (水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 地整都道府県コード, 河川Index) VALUES "
                                 "(5, '001', '閉伊川', '001', '2-03-005-001-001-0', 3, 30501), "
                                 "(5, '002', '小国川', '002', '2-03-005-002-002-0', 3, 30502), "
                                 "(5, '003', '小国川支川', '003', '2-03-005-003-003-0', 3, 30503), "
                                 "(6, '001', '久慈川', '001', '2-03-006-001-001-0', 3, 30601)"));
        // Each dam is a case of its own: 9901 has no river and system 0, 9902 is complete, 9903
        // carries the deletion flag -1, and 9904 has jurisdiction code 1 instead of 3. The river
        // code here is the long detail code, not the short '001' of the river table.
        m.Execute(QStringLiteral("INSERT INTO ダムマスタ (所在地コード, 所在地名, ダム名, ダムコード, 管轄, 管轄コード, 河川名, 水系名, ダム湖名, "
                                 "水系コード, 河川コード, 削除フラグ) VALUES "
                                 "(90, '試験地', '河川なしダム', '9901', '補助', 3, NULL, NULL, NULL, 0, NULL, 0), "
                                 "(90, '試験地', '河川ありダム', '9902', '補助', 3, '閉伊川', '閉伊川', '試験湖', 5, '2-03-005-001-001-0', 0), "
                                 "(90, '試験地', '廃止ダム', '9903', '補助', 3, '閉伊川', '閉伊川', '旧湖', 5, '2-03-005-001-001-0', -1), "
                                 "(90, '試験地', '直轄試験ダム', '9904', '直轄', 1, '久慈川', '久慈川', '直轄湖', 6, '2-03-006-001-001-0', 0)"));
        {
            // The block ends the life of quiet before the test body runs, where a test can create
            // its own ScriptedMessages.
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        CurrentGyomu = GyomuInfo{};
        SetTimeIdSourceForTest([] { return QStringLiteral("A1001"); });
    }
    void TearDown() override
    {
        SetTimeIdSourceForTest({});
        // The cache was filled from this test's database, which goes away with the fixture.
        ClearMasterCache();
        FormStack().reset();
        SetAppPath(QString());
        AppConfig = SystemConfig{};
        CurrentGyomu = GyomuInfo{};
    }
    // Every later AutoNumber is above the 16-bit range.
    void raiseCodes(const QString& table)
    {
        // 40000 is above 32767, the largest signed 16-bit value. The table name is put into the
        // text because SQL cannot bind a name as a parameter; the table needs these four columns.
        db.input().Execute(QStringLiteral("INSERT INTO %1 (業務コード, 分野コード, 種別コード, 調査管理番号) VALUES (40000, 9, 9, 'X')").arg(table));
        db.input().Execute(QStringLiteral("DELETE FROM %1 WHERE 業務コード = 40000").arg(table));
    }
    long count(const QString& sql, const SqlParams& p = {})
    {
        const Value v = db.input().Scalar(sql, p);
        // -1 marks a result that is not a number, so a Null cannot pass for a count of 0.
        return v.isNumber() ? static_cast<long>(v.rawNumber()) : -1;
    }
    Value scalar(const QString& sql, const SqlParams& p = {}) { return db.input().Scalar(sql, p); }
    QString text(const QString& sql, const SqlParams& p = {})
    {
        const Value v = db.input().Scalar(sql, p);
        // Null becomes a visible mark, so a test can tell it from an empty string.
        return v.isString() ? v.rawString() : (v.isNull() ? QStringLiteral("<Null>") : v.debugText());
    }

    // The members exist before SetUp and are destroyed after TearDown, so the folders are still
    // there while the paths are reset.
    TestDatabases db;
    TempFolder prog;
    TempFolder data;
};

// Chooses the entry of a combo as a person does: the box's activated signal
// follows the choice.
inline void Choose(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    // A missing text gives -1. The assertion then leaves only this helper; the calling test runs
    // on.
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so
    // handlers on that signal need it sent here.
    emit box->activated(i);
}

}  // namespace fendle::test
