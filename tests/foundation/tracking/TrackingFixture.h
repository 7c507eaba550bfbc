/*
 * Gives each test its own databases and resets the globals that the tracking code reads: the
 * system flag, the current project and the survey context. The query helpers all go through the
 * input database, and those that count stamps or queued updates first turn a table name into its
 * registry number. Time comes from the clock member, so a test decides what "now" is.
 */
#pragma once
// A fresh database set with the shipped registry, an open project and a
// fixed clock, for the change-tracking, setting, cascade and key tests.

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <memory>

namespace fendle::test {

class TrackingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppConfig.Systemflag = 0;
        dbs = std::make_unique<TestDatabases>();
        // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
        ASSERT_TRUE(dbs->ok()) << dbs->error().toStdString();
        clock = QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0));
        // The lambda reads the member at each call, so a test can move time on by assigning to
        // clock. It holds this, which is why TearDown has to take it out before the fixture is
        // destroyed.
        SetTrackingClockForTest([this] { return clock; });
        OpenProject(101, 11);
    }
    void TearDown() override
    {
        SetTrackingClockForTest({});
        CurrentGyomu = GyomuInfo();
        SurveyContext = SurveyContextRecord();
        AppConfig.Systemflag = 0;
        dbs.reset();
    }

    // Makes project p of survey item `item` (11 fish, 32 base map, ...) current.
    void OpenProject(int32_t p, int item)
    {
        // Starting from a new record keeps fields of the project opened before from leaking into
        // this one.
        CurrentGyomu = GyomuInfo();
        CurrentGyomu.業務コード = p;
        // The two digits of the item are split: 32 gives 3 here and 2 below.
        CurrentGyomu.分野コード = static_cast<int16_t>(item / 10);
        CurrentGyomu.種別コード = static_cast<int16_t>(item % 10);
        SurveyContext = SurveyContextRecord();
        SurveyContext.業務コード = p;
        SurveyContext.分野コード = static_cast<int16_t>(item / 10);
        SurveyContext.MenuStage = kStageField;
    }

    Database& in() { return dbs->input(); }
    long exec(const QString& sql, const SqlParams& params = {}) { return in().Execute(sql, params); }
    long count(const QString& table, const QString& where = QString(), const SqlParams& params = {})
    {
        // Only the table name and the condition go into the text; values belong in params, one for
        // each question mark in the condition.
        const QString sql = QStringLiteral("SELECT Count(*) FROM [%1]").arg(table) +
                            (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
        return static_cast<long>(in().Scalar(sql, params).rawNumber());
    }
    int32_t tableNo(const QString& name)
    {
        TableRegistryRow row;
        // ASSERT can't be used in a function that returns a value, so after a failed lookup the
        // test goes on with whatever number the row holds.
        EXPECT_EQ(LookupTableRegistry(name, row), 1) << name.toStdString();
        return row.テーブル番号;
    }
    long stamps(int32_t p, const QString& table)
    {
        return count(QStringLiteral("T_データ更新日"), QStringLiteral("業務コード = ? AND テーブル番号 = ?"),
                     {Value(static_cast<int>(p)), Value(static_cast<int>(tableNo(table)))});
    }
    long queued(int32_t p, int kind, const QString& table)
    {
        return count(QStringLiteral("WT_業務更新テーブル"), QStringLiteral("業務コード = ? AND 更新区分 = ? AND テーブル番号 = ?"),
                     {Value(static_cast<int>(p)), Value(kind), Value(static_cast<int>(tableNo(table)))});
    }
    // Adds a setting row and returns its ID.
    int32_t addSetting(const QString& table, int32_t p, int d, int r, int s = -1)
    {
        // Any s from 0 up is stored as a spot; the default -1 writes a setting that belongs to the
        // round as a whole.
        const bool spot = s >= 0;
        if (spot)
            exec(QStringLiteral("INSERT INTO [%1] (業務コード, 調査地区, 調査回, %2) VALUES (?, ?, ?, ?)")
                     .arg(table, table.contains(QStringLiteral("昆虫")) || table.contains(QStringLiteral("プランクトン"))
                                     ? QStringLiteral("採集番号")
                                     : QStringLiteral("箇所番号")),
                 {Value(static_cast<int>(p)), Value(d), Value(r), Value(s)});
        else
            exec(QStringLiteral("INSERT INTO [%1] (業務コード, 調査地区, 調査回) VALUES (?, ?, ?)").arg(table),
                 {Value(static_cast<int>(p)), Value(d), Value(r)});
        // This takes the highest ID in the whole table, for all projects, so it is the new row's
        // only while IDs ascend.
        return static_cast<int32_t>(in().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM [%1]").arg(table)).rawNumber());
    }

    std::unique_ptr<TestDatabases> dbs;
    QDateTime clock;
};

}  // namespace fendle::test
