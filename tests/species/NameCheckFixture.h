#pragma once
// A fresh database set with an open project and a small fixture catalog
// beside the shipped one: taxa with codes 88xxxxxx whose names show each
// case of the name matching (genus with and without 属, sp., Japanese and
// scientific names, synonyms, homonyms, other groups, withdrawn rows, the
// user's unlisted taxa).

#include "foundation/DbAccess.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "species/NameCheck.h"
#include "species/NameResolution.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <memory>

namespace fendle::test {

// Codes of the fixture catalog.
enum FixtureCode : int32_t {
    kGenusFish = 88000001,     // Testgenus / テストハゼ (fish)
    kGenusLand = 88000002,     // Landgenus / リクゾク (insects only)
    kFamily = 88200001,        // Testidae / テスト科 (fish)
    kSpAquatica = 88100001,    // ミズテスト, Testgenus aquatica (fish)
    kSpDualis = 88100002,      // 和名 and 学名 both "Testgenus dualis"
    kSpCrossA = 88100003,      // 和名 Crossname
    kSpCrossB = 88100004,      // 学名 Crossname
    kSpLand = 88100005,        // リクテスト (insects only)
    kSpTwinA = 88100006,       // ダブリ
    kSpTwinB = 88100007,       // ダブリ
    kSpDeleted = 88100008,     // ケサレタ (withdrawn)
    kSpQuote = 88100009,       // O'Testi
    kUnlisted = 90000001,      // ミケイサイ, Nova unlisted
    kUnlistedMapped = 90000002 // セイキズミ, mapped to an official code
};

class NameCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppConfig.Systemflag = 0;
        dbs = std::make_unique<TestDatabases>();
        ASSERT_TRUE(dbs->ok()) << dbs->error().toStdString();
        OpenProject(40001, 1, 1);
        addFixtureCatalog();
    }
    void TearDown() override
    {
        SetClassifyHookForTest({});
        ClearMasterCache();
        CurrentGyomu = GyomuInfo();
        SurveyContext = SurveyContextRecord();
        AppConfig.Systemflag = 0;
        dbs.reset();
    }

    void OpenProject(int32_t p, int group, int kind)
    {
        CurrentGyomu = GyomuInfo();
        CurrentGyomu.業務コード = p;
        CurrentGyomu.分野コード = static_cast<int16_t>(group);
        CurrentGyomu.種別コード = static_cast<int16_t>(kind);
        SurveyContext = SurveyContextRecord();
        SurveyContext.業務コード = p;
        SurveyContext.分野コード = static_cast<int16_t>(group);
        SurveyContext.MenuStage = kStageField;
    }

    Database& in() { return dbs->input(); }
    Database& cat() { return dbs->catalog(); }
    long exec(const QString& sql, const SqlParams& params = {}) { return in().Execute(sql, params); }
    long count(const QString& table, const QString& where = QString(), const SqlParams& params = {})
    {
        const QString sql = QStringLiteral("SELECT Count(*) FROM [%1]").arg(table) +
                            (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
        return static_cast<long>(in().Scalar(sql, params).rawNumber());
    }
    static Value L(int32_t v) { return Value(static_cast<int>(v)); }

    void addSpecies(int32_t code, int32_t genus, const QString& wamei, const QString& epithet, const QString& gakumei,
                    bool fish, bool insect, bool deleted = false)
    {
        cat().Execute(QStringLiteral("INSERT INTO 種 (種コード, 属コード, 種和名, 種小名, 学名, 整列番号, 魚類, 昆虫, 削除フラグ) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {L(code), L(genus), wamei.isEmpty() ? Value::null() : Value(wamei),
                       epithet.isEmpty() ? Value::null() : Value(epithet), gakumei.isEmpty() ? Value::null() : Value(gakumei),
                       L(code - 88000000), Value(fish), Value(insect), Value(deleted)});
    }

    void addFixtureCatalog()
    {
        cat().Execute(QStringLiteral("INSERT INTO 科 (科コード, 目コード, 科和名, 科, 整列番号, 魚類) VALUES (?, 15000001, 'テスト科', 'Testidae', 9001, True)"),
                      {L(kFamily)});
        cat().Execute(QStringLiteral("INSERT INTO 属 (属コード, 亜科コード, 属和名, 属, 整列番号, 魚類) VALUES (?, 17000001, 'テストハゼ', 'Testgenus', 9001, True)"),
                      {L(kGenusFish)});
        cat().Execute(QStringLiteral("INSERT INTO 属 (属コード, 亜科コード, 属和名, 属, 整列番号, 昆虫) VALUES (?, 17000001, 'リクゾク', 'Landgenus', 9002, True)"),
                      {L(kGenusLand)});
        addSpecies(kSpAquatica, kGenusFish, QStringLiteral("ミズテスト"), QStringLiteral("aquatica"), QStringLiteral("Testgenus aquatica"), true, false);
        addSpecies(kSpDualis, kGenusFish, QStringLiteral("Testgenus dualis"), QStringLiteral("dualis"), QStringLiteral("Testgenus dualis"), true, false);
        addSpecies(kSpCrossA, kGenusFish, QStringLiteral("Crossname"), QStringLiteral("crossa"), QStringLiteral("Testgenus crossa"), true, false);
        addSpecies(kSpCrossB, kGenusFish, QStringLiteral("ヨコメイ"), QStringLiteral("crossb"), QStringLiteral("Crossname"), true, false);
        addSpecies(kSpLand, kGenusLand, QStringLiteral("リクテスト"), QStringLiteral("terrestris"), QStringLiteral("Landgenus terrestris"), false, true);
        addSpecies(kSpTwinA, kGenusFish, QStringLiteral("ダブリ"), QStringLiteral("twina"), QStringLiteral("Testgenus twina"), true, false);
        addSpecies(kSpTwinB, kGenusFish, QStringLiteral("ダブリ"), QStringLiteral("twinb"), QStringLiteral("Testgenus twinb"), true, false);
        addSpecies(kSpDeleted, kGenusFish, QStringLiteral("ケサレタ"), QStringLiteral("deleta"), QStringLiteral("Testgenus deleta"), true, false, true);
        addSpecies(kSpQuote, kGenusFish, QStringLiteral("O'Testi"), QStringLiteral("quota"), QStringLiteral("Testgenus quota"), true, false);
        cat().Execute(QStringLiteral("INSERT INTO 異名 (種コード, 整列番号, 異名和名) VALUES (?, 9001, 'ムカシテスト')"), {L(kSpAquatica)});
        exec(QStringLiteral("INSERT INTO 種_未掲載 (種コード, 種和名, 種小名, 学名, 属コード, 魚類, 正規種コード) VALUES (?, 'ミケイサイ', 'unlisted', 'Nova unlisted', ?, True, 0)"),
             {L(kUnlisted), L(kGenusFish)});
        exec(QStringLiteral("INSERT INTO 種_未掲載 (種コード, 種和名, 属コード, 魚類, 正規種コード) VALUES (?, 'セイキズミ', ?, True, ?)"),
             {L(kUnlistedMapped), L(kGenusFish), L(kSpAquatica)});
        exec(QStringLiteral("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名) VALUES (?, 1, 'ベツメイテスト')"), {L(kUnlisted)});
    }

    std::unique_ptr<TestDatabases> dbs;
    ScriptedMessages boxes;
};

// A 46-digit pattern with the given digits (entry number → digit).
inline QString MakePattern(std::initializer_list<std::pair<int, int>> digits)
{
    QString p(kCatalogLookupCount, QLatin1Char('0'));
    for (const auto& [k, d] : digits) p[kCatalogLookupCount - k] = QChar(QLatin1Char('0' + d));
    return p;
}

}  // namespace fendle::test
