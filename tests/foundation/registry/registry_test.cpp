/*
 * Guards テーブル名称マスタ, the registry of table numbers and classes, against drifting away from what
 * depends on it. The fixture loads the whole registry into entries for each test; the tests then
 * compare that list with the schema of the input database, with fixedNumbers(), with the
 * species-check settings and with the expected class of many tables. ruleFaults() takes the list
 * as an argument, so it can run on the real registry, where it must find nothing, and on altered
 * copies, where it must find exactly one fault.
 */
#include "../tracking/TrackingFixture.h"

#include "foundation/UpdateNotices.h"

#include <QMap>
#include <QSet>
#include <functional>

namespace fendle::test {
namespace {

struct RegistryEntry {
    int32_t number;
    QString table;
    // 様式分類コード of the row, 0 to 6; it equals number / 1000 unless the number is one of the fixed
    // ones.
    int stage;
    // 種のチェックの有無, accepted as 0, 1 or 2. Tables whose number has an error class must have 1, and 2
    // is allowed only on tables with エラーチェック in their name.
    int check;
    QString displayName;
};

class RegistryTest : public TrackingTest {
protected:
    void SetUp() override
    {
        TrackingTest::SetUp();
        auto rs = dbs->master().OpenRecordset(QStringLiteral("SELECT * FROM テーブル名称マスタ ORDER BY テーブル番号"), kRsReadOnly);
        while (!rs->Eof()) {
            entries.push_back({rs->Fields(QStringLiteral("テーブル番号")).Lng(), rs->Fields(QStringLiteral("テーブル名称")).Str(),
                               rs->Fields(QStringLiteral("様式分類コード")).Lng(), rs->Fields(QStringLiteral("種のチェックの有無")).Lng(),
                               rs->Fields(QStringLiteral("対応データ名")).StrOr()});
            rs->MoveNext();
        }
    }
    // Exact, case-sensitive match on the table name; null when the table isn't registered, which
    // CheckSettingTwoAndTheUnregisteredTables uses as its proof. The pointer goes into entries, so
    // it is valid only as long as that vector isn't changed.
    const RegistryEntry* byName(const QString& name) const
    {
        for (const RegistryEntry& e : entries)
            if (e.table == name) return &e;
        return nullptr;
    }
    std::vector<RegistryEntry> entries;
};

TEST_F(RegistryTest, EveryTableIsInTheSchemaAndCanBeTiedToItsProject)
{
    // Without a lower bound an empty or half-loaded registry would pass, since the loop would have
    // little or nothing to check.
    ASSERT_GT(entries.size(), 100u);
    for (const RegistryEntry& e : entries) {
        SCOPED_TRACE(e.table.toStdString());
        const auto def = in().TableDefinition(e.table);
        // ASSERT, because def is an optional that the following lines dereference.
        ASSERT_TRUE(def.has_value()) << "not a table of the input database";
        EXPECT_EQ(in().CanonicalTableName(e.table), e.table) << "the registry spells names as the schema does";
        EXPECT_FALSE(def->isLinked);
        // Class 0 is left out. Other tables must reach their project directly through 業務コード or by
        // way of a setting row named in 調査設定ID; T_植生断面調査結果 is the one table excused from both.
        if (e.stage != 0) {
            EXPECT_TRUE(def->field(QStringLiteral("業務コード")) || def->field(QStringLiteral("調査設定ID")) ||
                        e.table == QStringLiteral("T_植生断面調査結果"))
                << "a stamped table must lead back to its project";
        }
        EXPECT_FALSE(e.displayName.isEmpty());
        EXPECT_TRUE(e.check >= 0 && e.check <= 2);
    }
}

// The numbers other programs and the report sheets read: each belongs to
// the table whose rows are filed under it (staff lists of T_調査担当者一覧,
// stamps, the species-check classes of the update notices).
const QMap<int32_t, QString>& fixedNumbers()
{
    // Built on the first call and shared after that, sorted by number. A number listed twice would
    // not be reported: QMap keeps the last value given for a key. The list serves twice, as the
    // exemption in ruleFaults() and as the pairs that EveryFixedNumberBelongsToItsTable looks up,
    // so an entry here both excuses a number and pins it to its table.
    static const QMap<int32_t, QString> fixed = {
        {1, QStringLiteral("T_前回調査")},
        // Staff lists the report sheets read by number.
        {2006, QStringLiteral("T_指導助言聞き取り")},
        {3008, QStringLiteral("T_魚類調査箇所")},
        {3047, QStringLiteral("T_底生調査回")},
        {3054, QStringLiteral("T_両爬哺調査回F")},
        {3055, QStringLiteral("T_両爬哺調査回T")},
        {3070, QStringLiteral("T_植物水域調査_早瀬淵干潟")},
        {3071, QStringLiteral("T_植物水域調査_止水域湧水")},
        {3072, QStringLiteral("T_植物水域調査_流入支川等")},
        {3073, QStringLiteral("T_植物構造物調査_護岸等")},
        {3074, QStringLiteral("T_植物構造物調査_河川横断工作物")},
        {3102, QStringLiteral("T_鳥類調査箇所")},
        // The photo sheet of the species-check notice.
        {3068, QStringLiteral("T_写真表")},
        // Species-check classes of the update notices.
        {3010, QStringLiteral("T_魚類調査結果")},
        {3018, QStringLiteral("T_底生調査結果")},
        {3035, QStringLiteral("T_植物相調査結果")},
        {3042, QStringLiteral("T_鳥類調査結果")},
        {3048, QStringLiteral("T_両爬哺調査結果F")},
        {3056, QStringLiteral("T_昆虫調査結果")},
        {2001, QStringLiteral("T_回遊性魚類の遡上降河")},
        {3031, QStringLiteral("T_底生標本管理表")},
        {3057, QStringLiteral("T_昆虫標本管理表")},
        {2003, QStringLiteral("T_漁業実態調査整理2")},
        {3022, QStringLiteral("T_底生重要種標本管理表")},
        {3027, QStringLiteral("T_鳥類移動")},
        {3039, QStringLiteral("T_プランクトン調査結果")},
        {3051, QStringLiteral("T_両爬哺調査結果T")},
        {2008, QStringLiteral("T_魚類放流産卵場所禁漁区間")},
        {3061, QStringLiteral("T_両爬哺標本管理表")},
        {3014, QStringLiteral("T_魚類標本管理表")},
        {3038, QStringLiteral("T_植物標本管理表")},
        {4006, QStringLiteral("T_重要種一覧表")},
    };
    return fixed;
}

// What the registry's numbering rule refuses, one text per fault: a number
// or a table given twice, a class outside 0-6, or a number whose thousand is
// not its class unless it is one of the fixed numbers.
QStringList ruleFaults(const std::vector<RegistryEntry>& entries)
{
    // Four independent checks per entry, so one bad row can give more than one text. An empty list
    // means the registry keeps the rule.
    QStringList faults;
    QSet<int32_t> numbers;
    QSet<QString> names;
    for (const RegistryEntry& e : entries) {
        if (numbers.contains(e.number)) faults << QStringLiteral("number %1 given twice").arg(e.number);
        if (names.contains(e.table)) faults << e.table + QStringLiteral(" registered twice");
        numbers.insert(e.number);
        names.insert(e.table);
        if (e.stage < 0 || e.stage > 6) faults << QStringLiteral("%1 has class %2").arg(e.table).arg(e.stage);
        // Integer division takes the thousand: 3999 / 1000 is 3, and number 1 gives 0. 3068 gives
        // 3 while its table has class 5, and it passes only because fixedNumbers() holds it.
        if (e.number / 1000 != e.stage && !fixedNumbers().contains(e.number))
            faults << QStringLiteral("%1: number %2 is not of class %3").arg(e.table).arg(e.number).arg(e.stage);
    }
    return faults;
}

TEST_F(RegistryTest, NumbersAreUniqueAndFollowTheClassExceptFixedOnes)
{
    EXPECT_EQ(ruleFaults(entries), QStringList()) << ruleFaults(entries).join(u'\n').toStdString();
    // The photo tables belong to the photo sheet's class although 3068 stays a 3000 number.
    EXPECT_EQ(byName(QStringLiteral("T_写真表"))->stage, 5);
    EXPECT_EQ(byName(QStringLiteral("T_写真出力フラグ"))->stage, 5);
    EXPECT_EQ(GetSheetClassName(byName(QStringLiteral("T_写真表"))->stage), QStringLiteral("写真票"));

    // The rule still refuses what it must.
    struct Case {
        const char* what;
        // Edits a copy of the registry so that exactly one rule is broken. An edit that broke two
        // would give two texts and fail the case.
        std::function<void(std::vector<RegistryEntry>&)> change;
    } cases[] = {
        {"a number given to two tables", [](std::vector<RegistryEntry>& v) { v.push_back({3008, QStringLiteral("T_新しい表"), 3, 0, QStringLiteral("新")}); }},
        {"a table with two numbers", [](std::vector<RegistryEntry>& v) { v.push_back({3999, QStringLiteral("T_魚類調査地区"), 3, 0, QStringLiteral("新")}); }},
        {"a free number outside its class",
         [](std::vector<RegistryEntry>& v) {
             // T_写真出力フラグ has class 5 and 3999 is not a fixed number, so 3999 / 1000 = 3 gives the
             // class fault. 3999 must be unused, or a duplicate fault would come on top.
             for (RegistryEntry& e : v)
                 if (e.table == QStringLiteral("T_写真出力フラグ")) e.number = 3999;
         }},
        {"a class beyond the sheet classes",
         [](std::vector<RegistryEntry>& v) {
             // Class 7 is past the limit of 6. The thousand check adds no second fault here,
             // because this table's number 3068 is exempt.
             for (RegistryEntry& e : v)
                 if (e.table == QStringLiteral("T_写真表")) e.stage = 7;
         }},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps the changes from piling up. The expected count of 1 also
        // rests on the unchanged registry having no fault of its own.
        std::vector<RegistryEntry> changed = entries;
        c.change(changed);
        EXPECT_EQ(ruleFaults(changed).size(), 1) << c.what << ": " << ruleFaults(changed).join(u'|').toStdString();
    }
}

TEST_F(RegistryTest, EveryFixedNumberBelongsToItsTable)
{
    // Complements ruleFaults(): that one only asks whether a number is on the list, this one
    // whether the listed table really carries it.
    for (auto it = fixedNumbers().cbegin(); it != fixedNumbers().cend(); ++it) {
        const RegistryEntry* e = byName(it.value());
        ASSERT_NE(e, nullptr) << it.value().toStdString();
        EXPECT_EQ(e->number, it.key()) << it.value().toStdString();
    }
    // Every number the error-class translation knows is a species table.
    int classified = 0;
    for (const RegistryEntry& e : entries) {
        // 4006 is let through by number, as its class depends on the current group and may be 0 at
        // this point.
        if (GetErrorCheckClass(e.number) == 0 && e.number != 4006) continue;
        ++classified;
        EXPECT_TRUE(fixedNumbers().contains(e.number)) << e.number;
        EXPECT_EQ(e.check, 1) << e.table.toStdString();
        EXPECT_TRUE(in().TableDefinition(e.table)->field(QStringLiteral("種コード")) != nullptr) << e.table.toStdString();
    }
    // Matches the nineteen numbers listed under the species-check heading of fixedNumbers(), 4006
    // included. When GetErrorCheckClass() learns a new number, this count and that list have to
    // grow together.
    EXPECT_EQ(classified, 19);
    // Class 0: only number 1 is stamped; the other catalogue tables have their own numbers.
    for (const QString& t : {QStringLiteral("T_前回調査データ"), QStringLiteral("T_前回調査_ダム湖"), QStringLiteral("T_前回調査データ_ダム湖")}) {
        const RegistryEntry* e = byName(t);
        ASSERT_NE(e, nullptr) << t.toStdString();
        EXPECT_EQ(e->stage, 0);
        EXPECT_NE(e->number, 1);
    }
}

// The species-name check files a table's findings under the TableNo its
// settings give; the update notices look them up again through the table's
// number. For every species table with a known class the two must agree in
// every group and edition (group 5: F under 1, T under 3).
TEST_F(RegistryTest, ErrorClassOfEveryNumberIsTheTableNoOfItsCheckSettings)
{
    // TableNo from 99 up is left out: 99 and 1099 are literature classes, and the 1000 range is
    // the base map's.
    auto rs = in().OpenRecordset(QStringLiteral("SELECT 分野コード, TableNo, 結果テーブル FROM エラーチェック設定 WHERE TableNo < 99"), kRsReadOnly);
    int compared = 0;
    // MoveNext() stands in the loop header, so the continue statements below still advance the
    // recordset.
    for (; !rs->Eof(); rs->MoveNext()) {
        const int group = rs->Fields(0).Lng();
        const int tableNo = rs->Fields(1).Lng();
        const QString table = rs->Fields(2).StrOr();
        const RegistryEntry* e = byName(table);
        if (!e) continue;
        // Has to be set before the translation, which depends on the group for some numbers: 4006,
        // for one, is 6 in group 1 and 4 in group 2.
        CurrentGyomu.分野コード = static_cast<int16_t>(group);
        const int cls = GetErrorCheckClass(e->number);
        if (cls == 0) continue;
        ++compared;
        EXPECT_EQ(cls, tableNo) << "group " << group << " " << table.toStdString() << " (" << e->number << ")";
    }
    // Rows are skipped for two reasons above; this bound makes sure that enough of them were
    // really compared.
    EXPECT_GT(compared, 30);
}

TEST_F(RegistryTest, CheckSettingTwoAndTheUnregisteredTables)
{
    for (const QString& t :
         {QStringLiteral("T_魚類種名エラーチェック情報"), QStringLiteral("T_底生種名エラーチェック情報"), QStringLiteral("T_植物種名エラーチェック情報"),
          QStringLiteral("T_鳥類種名エラーチェック情報"), QStringLiteral("T_両爬哺種名エラーチェック情報"), QStringLiteral("T_昆虫種名エラーチェック情報"),
          QStringLiteral("T_プランクトン種名エラーチェック情報"), QStringLiteral("T_エラーチェック履歴")}) {
        const RegistryEntry* e = byName(t);
        ASSERT_NE(e, nullptr) << t.toStdString();
        // Setting 2 is checked in both directions: these eight tables have it, and the loop
        // further down accepts it only on names containing エラーチェック.
        EXPECT_EQ(e->check, 2) << t.toStdString();
        EXPECT_NE(e->stage, 0) << t.toStdString();
    }
    for (const RegistryEntry& e : entries) {
        if (e.check == 2) {
            EXPECT_TRUE(e.table.contains(QStringLiteral("エラーチェック"))) << e.table.toStdString();
        }
    }
    // Being absent is the rule here. The group includes the stamp and queue tables themselves,
    // such as T_データ更新日 and WT_業務更新テーブル, which the update functions write to.
    for (const QString& t : {QStringLiteral("T_集計編集管理情報"), QStringLiteral("T_同定文献カタログ"), QStringLiteral("WT_文献更新テーブル"),
                             QStringLiteral("WT_業務更新テーブル"), QStringLiteral("T_データ更新日"), QStringLiteral("河川_未掲載"),
                             QStringLiteral("水系_未掲載"), QStringLiteral("T_調査基本情報")})
        EXPECT_EQ(byName(t), nullptr) << t.toStdString();
}

TEST_F(RegistryTest, StagesOfTheMenusThatWriteTheTables)
{
    // Expected class for each table, keyed by class. A table moved to another class has to move
    // here too, since stamps and notices are filed by class: a change of T_写真表 goes under 5, not
    // 3.
    const QMap<int, QStringList> stages = {
        {1,
         {QStringLiteral("T_調査対象河川流域"), QStringLiteral("T_区間設定"), QStringLiteral("T_調査担当者"), QStringLiteral("T_アドバイザー情報"),
          QStringLiteral("T_魚類方法"), QStringLiteral("T_底生調査方法"), QStringLiteral("T_プランクトン調査手法"), QStringLiteral("T_両爬哺調査手法"),
          QStringLiteral("T_昆虫調査方法規格"), QStringLiteral("T_鳥類使用調査機器一覧")}},
        {2,
         {QStringLiteral("T_文献概要記録票"), QStringLiteral("T_指導助言聞き取り"), QStringLiteral("T_回遊性魚類の遡上降河"),
          QStringLiteral("T_魚類へい死一覧表"), QStringLiteral("T_漁業実態調査整理1"), QStringLiteral("T_漁業実態調査整理2"),
          QStringLiteral("T_魚類放流産卵場所禁漁区間"), QStringLiteral("T_鳥類狩猟"), QStringLiteral("T_鳥類狩猟位置図")}},
        {3,
         {QStringLiteral("T_魚類時期設定"), QStringLiteral("T_底生時期設定"), QStringLiteral("T_植物時期設定"), QStringLiteral("T_鳥類時期設定"),
          QStringLiteral("T_両爬哺時期設定"), QStringLiteral("T_昆虫時期設定"), QStringLiteral("T_プランクトン時期設定"),
          QStringLiteral("T_魚類時期設定_ダム湖"), QStringLiteral("T_底生時期設定_ダム湖"), QStringLiteral("T_調査担当者一覧"), QStringLiteral("T_同定文献調査"), QStringLiteral("T_調査地区位置図"), QStringLiteral("T_重要な位置情報"),
          QStringLiteral("T_現地調査結果の概要"), QStringLiteral("T_その他の生物確認状況"), QStringLiteral("T_調査地区外確認状況"),
          QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類調査回"), QStringLiteral("T_魚類調査箇所"), QStringLiteral("T_魚類調査設定"),
          QStringLiteral("T_魚類調査方法"), QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類標本管理表"), QStringLiteral("T_魚類調査回_ダム湖"),
          QStringLiteral("T_魚類調査箇所_ダム湖"), QStringLiteral("T_魚類調査方法_ダム湖"), QStringLiteral("T_魚類調査結果_ダム湖"),
          QStringLiteral("T_魚類調査回状況"), QStringLiteral("T_底生調査地区"), QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所"),
          QStringLiteral("T_底生調査設定"), QStringLiteral("T_底生調査結果"), QStringLiteral("T_底生標本管理表"), QStringLiteral("T_底生重要種標本管理表"),
          QStringLiteral("T_底生調査回_ダム湖"), QStringLiteral("T_底生調査箇所_ダム湖"), QStringLiteral("T_底生調査結果_ダム湖"),
          QStringLiteral("T_底生調査回状況"), QStringLiteral("T_植物相調査地区"), QStringLiteral("T_植物相調査回"), QStringLiteral("T_植物相調査設定"),
          QStringLiteral("T_植物相調査結果"), QStringLiteral("T_植物組成調査地区"), QStringLiteral("T_植物組成調査回"), QStringLiteral("T_植物組成調査設定"),
          QStringLiteral("T_植物組成調査結果"), QStringLiteral("T_植物標本管理表"), QStringLiteral("T_植生断面調査地区"), QStringLiteral("T_植生断面調査回"),
          QStringLiteral("T_植生断面調査結果"), QStringLiteral("T_植生面積"), QStringLiteral("T_植生群落"), QStringLiteral("T_植生前回面積"),
          QStringLiteral("T_植生前回群落"), QStringLiteral("T_植物構造物調査_観測所"), QStringLiteral("T_鳥類移動"), QStringLiteral("T_鳥類調査地区"),
          QStringLiteral("T_鳥類調査回"), QStringLiteral("T_鳥類調査箇所"), QStringLiteral("T_鳥類調査設定"), QStringLiteral("T_鳥類調査結果"),
          QStringLiteral("T_両爬哺調査地区"), QStringLiteral("T_両爬哺調査回T"), QStringLiteral("T_両爬哺調査回F"), QStringLiteral("T_両爬哺調査設定"),
          QStringLiteral("T_両爬哺調査結果T"), QStringLiteral("T_両爬哺調査結果F"), QStringLiteral("T_両爬哺調査種類T"), QStringLiteral("T_両爬哺標本管理表"),
          QStringLiteral("T_昆虫調査地区"), QStringLiteral("T_昆虫調査回"), QStringLiteral("T_昆虫調査採集"), QStringLiteral("T_昆虫調査設定"),
          QStringLiteral("T_昆虫調査結果"), QStringLiteral("T_昆虫標本管理表"), QStringLiteral("T_プランクトン調査地区"), QStringLiteral("T_プランクトン調査回"),
          QStringLiteral("T_プランクトン調査方法"), QStringLiteral("T_プランクトン調査設定"), QStringLiteral("T_プランクトン調査結果"),
          QStringLiteral("T_プランクトン標本管理表")}},
        {4,
         {QStringLiteral("T_重要種一覧表"), QStringLiteral("T_重要種設定"), QStringLiteral("T_種名変更"), QStringLiteral("T_河川基本設定"),
          QStringLiteral("T_河川標高"), QStringLiteral("T_河川工作物"), QStringLiteral("T_河川沿い市区町村名"), QStringLiteral("T_鳥類集団分布地一覧表"),
          QStringLiteral("T_鳥類集団分布地_現地調査情報"), QStringLiteral("T_集団分布地位置図")}},
        {5, {QStringLiteral("T_写真表"), QStringLiteral("T_写真出力フラグ")}},
    };
    for (auto it = stages.cbegin(); it != stages.cend(); ++it)
        for (const QString& t : it.value()) {
            const RegistryEntry* e = byName(t);
            ASSERT_NE(e, nullptr) << t.toStdString();
            EXPECT_EQ(e->stage, it.key()) << t.toStdString();
        }
    // The sixteen water-area and structure tables of the base map are field-survey tables.
    for (const QString& t : {QStringLiteral("T_植物水域調査_早瀬淵干潟"), QStringLiteral("T_植物水域調査_止水域湧水"), QStringLiteral("T_植物水域調査_流入支川等"),
                             QStringLiteral("T_植物水域調査_早瀬淵干潟_回"), QStringLiteral("T_植物水域調査_止水域湧水_回"),
                             QStringLiteral("T_植物水域調査_流入支川等_回"), QStringLiteral("T_植物構造物調査_護岸等"),
                             QStringLiteral("T_植物構造物調査_河川横断工作物"), QStringLiteral("T_植物構造物調査_護岸等_回"),
                             QStringLiteral("T_植物構造物調査_河川横断工作物_回"), QStringLiteral("T_植物水域調査_河床型"), QStringLiteral("T_植物水域調査_水辺環境"),
                             QStringLiteral("T_植物水域調査_河床型_回"), QStringLiteral("T_植物水域調査_水辺環境_回")}) {
        // Class 3 for the whole list, the _回 tables included; that agrees with fixed numbers such
        // as 3070 and 3073.
        const RegistryEntry* e = byName(t);
        ASSERT_NE(e, nullptr) << t.toStdString();
        EXPECT_EQ(e->stage, 3) << t.toStdString();
    }
}

TEST_F(RegistryTest, KeyColumnsOfTheSurveyTables)
{
    struct Case {
        QString table;
        // Columns that must exist, not the full key or the full set. T_集計編集管理情報 is checked against
        // the schema here although the registry doesn't list it.
        QStringList columns;
    } cases[] = {
        {QStringLiteral("T_魚類調査箇所"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号"), QStringLiteral("GISリンクキー")}},
        {QStringLiteral("T_昆虫調査採集"), {QStringLiteral("採集番号"), QStringLiteral("GISリンクキー")}},
        {QStringLiteral("T_漁業実態調査整理1"), {QStringLiteral("業務コード"), QStringLiteral("整理番号")}},
        {QStringLiteral("T_植生断面調査回"), {QStringLiteral("調査断面ID"), QStringLiteral("GISリンクキー")}},
        {QStringLiteral("T_植物相調査結果"), {QStringLiteral("調査設定ID"), QStringLiteral("結果用GISリンクキー")}},
        {QStringLiteral("T_鳥類調査地区"), {QStringLiteral("方法コード")}},
        {QStringLiteral("T_底生調査設定"), {QStringLiteral("底生調査区分コード"), QStringLiteral("水域環境区分コード"), QStringLiteral("コドラート番号")}},
        {QStringLiteral("T_集計編集管理情報"), {QStringLiteral("業務コード")}},
    };
    for (const Case& c : cases) {
        const auto def = in().TableDefinition(c.table);
        ASSERT_TRUE(def.has_value()) << c.table.toStdString();
        for (const QString& col : c.columns) EXPECT_NE(def->field(col), nullptr) << c.table.toStdString() << "." << col.toStdString();
    }
    // Setting IDs are AutoNumbers that are never reused.
    for (const QString& t : {QStringLiteral("T_魚類調査設定"), QStringLiteral("T_底生調査設定"), QStringLiteral("T_植物相調査設定"),
                             QStringLiteral("T_植物組成調査設定"), QStringLiteral("T_鳥類調査設定"), QStringLiteral("T_両爬哺調査設定"),
                             QStringLiteral("T_昆虫調査設定"), QStringLiteral("T_プランクトン調査設定")}) {
        // The || binds tighter than the conditional, so either name part selects -1: T_植物相調査設定 and
        // T_両爬哺調査設定 get -1, T_魚類調査設定 gets 1.
        const int spot = t.contains(QStringLiteral("植物")) || t.contains(QStringLiteral("両爬哺")) ? -1 : 1;
        const int32_t a = addSetting(t, 1, 1, 1, spot);
        // The table is emptied so that an ID derived from the highest existing row would start
        // over. Only a counter that survives the deletion makes b greater than a, which keeps old
        // references from meeting a new setting.
        exec(QStringLiteral("DELETE FROM [%1]").arg(t));
        const int32_t b = addSetting(t, 1, 1, 1, spot);
        EXPECT_GT(b, a) << t.toStdString();
        const auto def = in().TableDefinition(t);
        EXPECT_TRUE(def->field(QStringLiteral("調査設定ID"))->attributes & dbAutoIncrField) << t.toStdString();
    }
}

}  // namespace
}  // namespace fendle::test
