// The code-to-name translation of exported values over the shipped masters
// and geography: each rule, Null and -1, the office and river columns by
// mode, the fixed names, and the look-ups made once per key and run.

#include "export/ProjectCsvExport.h"
#include "foundation/DbAccess.h"
#include "foundation/FixedCodeLists.h"
#include "platform/db/Recordset.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TestDatabases;

namespace {

// Sends single values through ConvertCsvCode and checks both halves of the cell, the written value
// and the quoted master name, together with the message list and the boxes. The exporter keeps
// look-up results and its failure state from call to call, so a test that needs a new run calls
// ResetLookups. Messages likewise gather in the fixture's list until a test clears it. Some tests
// install a hook on recordset opens, either to count them or to make them throw.
class CodeNamesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.ok()) << db.error().toStdString(); }
    // The hook is set by a free function and would outlast the fixture. One test's hook captures a
    // local by reference, so it must be gone before another test opens a recordset; this also runs
    // when an assertion ends a test early.
    void TearDown() override { SetOpenRecordsetHookForTest({}); }
    CsvCell convert(const QString& column, const Value& v, const QString& mode = QStringLiteral("Ex"),
                    const QString& table = QStringLiteral("T_魚類調査地区"), int32_t row = 12)
    {
        // Both halves start as "stale", so a conversion that leaves one of them unwritten cannot
        // pass for one that sets it to an empty text.
        CsvCell cell{QStringLiteral("stale"), QStringLiteral("stale")};
        exporter.ConvertCsvCode(1, table, column, v, cell, row, messages, mode);
        return cell;
    }
    TestDatabases db;
    ScriptedMessages boxes;
    m_ExportSub exporter;
    QStringList messages;
};

TEST_F(CodeNamesTest, CodesKeepTheirCodeAndGainTheirName)
{
    // part0 is compared with the cell's value and part1 with its masterName. The quotes belong to
    // the expected text, so a pair of quotes with nothing between them and a wholly empty text are
    // different results.
    struct Case {
        const char16_t* column;
        Value value;
        const char16_t* mode;
        const char16_t* table;
        const char16_t* part0;
        const char16_t* part1;
    };
    const Value n = Value::null();
    // The result hangs on value, mode and table together. 調査区分 2 is 植物群落調査 in T_植物組成調査結果 but has
    // no name in T_魚類調査結果. A river code that is Null gives a quoted "Null" and an empty second
    // part in "Ex", but a bare Null and an empty pair of quotes in "Re".
    const Case cases[] = {
        {u"季節コード", Value(3), u"Ex", u"T_魚類調査回", u"3", u"\"夏季\""},
        {u"季節コード", n, u"Ex", u"T_魚類調査回", u"Null", u"\"\""},
        {u"季節コード", Value(-1), u"Ex", u"T_魚類調査回", u"Null", u"\"\""},
        {u"天候コード", Value(int16_t(-1)), u"Re", u"T_魚類調査箇所", u"Null", u"\"\""},
        // A Yes/No value is never -1: True names "対処済み".
        {u"対処済みフラグ", Value(true), u"Ex", u"T_魚類種名エラーチェック情報", u"True", u"\"対処済み\""},
        {u"対処済みフラグ", Value(false), u"Ex", u"T_魚類種名エラーチェック情報", u"False", u"\"未対処\""},
        {u"エラー種別", Value(1), u"Ex", u"T_魚類種名エラーチェック情報", u"1", u"\"注意\""},
        {u"エラー種別", Value(2), u"Ex", u"T_魚類種名エラーチェック情報", u"2", u"\"警告\""},
        {u"エラー種別", Value(7), u"Ex", u"T_魚類種名エラーチェック情報", u"7", u"\"エラー\""},
        {u"システム使用種別コード", Value(1), u"Ex", u"T_調査基本情報", u"1", u"\"Fendle\""},
        {u"システム使用種別コード", Value(99), u"Ex", u"T_調査基本情報", u"99", u"\"その他\""},
        {u"システム使用種別コード", Value(5), u"Ex", u"T_調査基本情報", u"5", u"\"\""},
        {u"区分コドラート", Value(101), u"Ex", u"T_底生種名エラーチェック情報", u"101", u"\"早瀬\""},
        {u"区分コドラート", Value(99), u"Ex", u"T_底生種名エラーチェック情報", u"99", u"\"99\""},
        {u"調査区分", Value(2), u"Ex", u"T_植物組成調査結果", u"2", u"\"植物群落調査\""},
        {u"調査区分", Value(3), u"Ex", u"T_植物相調査結果", u"3", u"\"植生断面調査\""},
        {u"調査区分", Value(2), u"Ex", u"T_魚類調査結果", u"2", u"\"\""},
        {u"特定種指定区分コード", Value(1), u"Ex", u"T_重要種一覧表", u"1", u"\"\""},
        {u"謎の区分コード", Value(4), u"Ex", u"T_魚類調査地区", u"4", u"\"\""},
        // Two names joined by one blank, or the first alone.
        {u"植生基本分類コード", Value(7), u"Ex", u"T_植生群落", u"7", u"\"単子葉草本群落 ヨシ群落\""},
        {u"植生基本分類コード", Value(1), u"Ex", u"T_植生群落", u"1", u"\"沈水植物群落\""},
        // Our masters' own names.
        {u"魚介類生活型コード", Value(2), u"Ex", u"T_魚類調査結果", u"2", u"\"回遊魚\""},
        {u"水域環境区分コード", Value(1010), u"Ex", u"T_魚類調査箇所", u"1010", u"\"早瀬\""},
        {u"見回り天候コード2", Value(1), u"Ex", u"T_両爬哺調査回T", u"1", u"\"快晴\""},
        {u"感潮の有無", Value(0), u"Ex", u"T_魚類調査地区", u"0", u"\"無\""},
        {u"分野コード", Value(3), u"Ex", u"T_調査対象河川流域", u"3", u"\"植物\""},
        // Offices and rivers: the official code in "Ex", the name in "Re", nothing otherwise.
        {u"河川コード", Value(810101), u"Ex", u"T_区間設定", u"\"1-81-001-001-001-0\"", u""},
        {u"合流先分派元河川コード", Value(810101), u"Ex", u"T_河川基本設定", u"\"1-81-001-001-001-0\"", u""},
        {u"河川コード", n, u"Ex", u"T_区間設定", u"\"Null\"", u""},
        {u"事務所コード", Value(-1), u"Ex", u"T_前回調査", u"\"Null\"", u""},
        {u"事務所コード", Value(8101), u"Ex", u"T_前回調査", u"\"8101\"", u""},
        {u"河川コード", Value(810101), u"Re", u"T_区間設定", u"810101", u"\"石狩川\""},
        {u"事務所コード", Value(8101), u"Re", u"T_前回調査", u"8101", u"\"札幌開発建設部\""},
        {u"河川コード", n, u"Re", u"T_区間設定", u"Null", u"\"\""},
        {u"河川コード", Value(810101), u"XX", u"T_区間設定", u"810101", u"\"\""},
        {u"事務所コード", Value(8101), u"", u"T_前回調査", u"8101", u"\"\""},
    };
    for (const Case& c : cases) {
        const QString column = QString::fromUtf16(c.column);
        SCOPED_TRACE((column + u' ' + c.value.debugText() + u' ' + QString::fromUtf16(c.mode)).toStdString());
        const CsvCell cell = convert(column, c.value, QString::fromUtf16(c.mode), QString::fromUtf16(c.table));
        EXPECT_EQ(cell.value, QString::fromUtf16(c.part0));
        EXPECT_EQ(cell.masterName, QString::fromUtf16(c.part1));
    }
    // Codes that merely have no name, such as システム使用種別コード 5 or the column 謎の区分コード, must leave no
    // message, unlike a key that is missing from its master.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CodeNamesTest, WhatIsNotFoundIsListedPerCell)
{
    // A missing season keeps its code 77 and only the name is left empty, since the code itself
    // did not depend on the look-up.
    const CsvCell season = convert(QStringLiteral("季節コード"), Value(77));
    EXPECT_EQ(season.value, QStringLiteral("77"));
    EXPECT_EQ(season.masterName, QStringLiteral("\"\""));
    // In "Ex" mode the value is itself the result of the look-up. A river that is not found
    // therefore leaves an empty pair of quotes, and the stored number 999 is not written.
    const CsvCell river = convert(QStringLiteral("河川コード"), Value(999), QStringLiteral("Ex"), QStringLiteral("T_区間設定"), 5);
    EXPECT_EQ(river.value, QStringLiteral("\"\""));
    const CsvCell office = convert(QStringLiteral("事務所コード"), Value(4242), QStringLiteral("Ex"), QStringLiteral("T_前回調査"), 6);
    EXPECT_EQ(office.value, QStringLiteral("\"\""));
    // The first message is preceded by one empty entry, so three cells that found nothing give
    // four entries. Each line carries the row number passed with its cell.
    EXPECT_EQ(messages, (QStringList{QString(), QStringLiteral("12行目: 季節コード = 77のデータはありません。"),
                                     QStringLiteral("5行目: 河川コードの取得に失敗しました。"), QStringLiteral("6行目: 事務所コードの取得に失敗しました。")}));
    EXPECT_FALSE(exporter.ReadFailed()) << "a code without a row is no failure";
    EXPECT_EQ(boxes.count(), 0);
}

// A lookup that cannot be read (a master our set lacks, or a read that fails
// on its way) gives no name, and stops the run it serves: said once in the
// box and the message list, however many cells ask after it; the next run
// (ResetLookups) looks up afresh.
TEST_F(CodeNamesTest, ALookupThatCannotBeReadIsSaidOnceAndStopsTheRun)
{
    const QString failure = QStringLiteral("ディスクまたはネットワークのエラーです。");
    const struct {
        const char* name;
        const char16_t* column;
        const char16_t* mode;
        bool readFails;  // every open throws on its way
        const char16_t* told;
    } cases[] = {
        {"a master the set lacks", u"項目コード", u"Ex", false, u"調査スケジュール項目のオープンに失敗しました。処理を中断します。"},
        {"a master's name", u"季節コード", u"Ex", true, u"季節マスタを読めませんでした（%1）。処理を中断します。"},
        {"a river's name", u"河川コード", u"Re", true, u"河川マスタを読めませんでした（%1）。処理を中断します。"},
        {"a river's code", u"河川コード", u"Ex", true, u"河川マスタを読めませんでした（%1）。処理を中断します。"},
        {"an office's code", u"事務所コード", u"Ex", true, u"事務所マスタを読めませんでした（%1）。処理を中断します。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has to begin as a new run. Without the reset the failure of the case before
        // would still stand, and the counts below include whatever messages and boxes were left
        // over.
        exporter.ResetLookups();
        messages.clear();
        boxes.clear();
        // While this is set every open throws, and the text of the error must turn up in place of
        // %1 in the expected message.
        if (c.readFails) SetOpenRecordsetHookForTest([failure](int) { throw VbError(3043, failure); });
        const QString column = QString::fromUtf16(c.column), mode = QString::fromUtf16(c.mode);
        const CsvCell cell = convert(column, Value(8101), mode);
        // The second cell has another row number, so a message written per cell would add a second
        // line to the list.
        convert(column, Value(8101), mode, QStringLiteral("T_魚類調査地区"), 13);  // asked again: said once
        SetOpenRecordsetHookForTest({});
        EXPECT_TRUE(cell.masterName.isEmpty() || cell.masterName == QStringLiteral("\"\"")) << cell.masterName.toStdString();
        // Both forms are allowed because the cases differ in mode: where only the name is looked
        // up the code 8101 stays, and where the code is looked up nothing is left to write.
        EXPECT_TRUE(cell.value == QStringLiteral("\"\"") || cell.value == QStringLiteral("8101")) << cell.value.toStdString();
        EXPECT_TRUE(exporter.ReadFailed());
        const QString told = c.readFails ? QString::fromUtf16(c.told).arg(failure) : QString::fromUtf16(c.told);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, told);
        EXPECT_EQ(boxes.last().title, QStringLiteral("エラー"));
        // The list holds the empty entry and the same text as the box, with no row number, since
        // the failure concerns the run and not one cell.
        EXPECT_EQ(messages, (QStringList{QString(), told}));
    }
    exporter.ResetLookups();
    EXPECT_FALSE(exporter.ReadFailed());
    // A season read straight after the reset finds its name again, so neither the failure nor its
    // empty result is carried into the next run.
    EXPECT_EQ(convert(QStringLiteral("季節コード"), Value(3)).masterName, QStringLiteral("\"夏季\""));
}

// An unlisted river is named through 河川_未掲載, and its official code is
// its detail code only while it has no regular code.
TEST_F(CodeNamesTest, UnlistedRiversByModeAndRegularCode)
{
    db.input().Execute(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 河川Index, 正規河川コード) "
                                      "VALUES (81, 1, '901', '試験川', '001', '1-81-001-901-001-0', 5000001, Null)"));
    db.input().Execute(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 河川Index, 正規河川コード) "
                                      "VALUES (81, 1, '902', '正規化済川', '001', '1-81-001-902-001-0', 5000002, '1-81-001-001-001-0')"));
    // In "Re" mode the name comes from 河川_未掲載, as the inserted 試験川 shows.
    EXPECT_EQ(convert(QStringLiteral("河川コード"), Value(5000001), QStringLiteral("Re")).masterName, QStringLiteral("\"試験川\""));
    EXPECT_EQ(convert(QStringLiteral("河川コード"), Value(5000001)).value, QStringLiteral("\"1-81-001-901-001-0\""));
    // This river already has a regular code, so its detail code is not given out, and the regular
    // code is not put in its place either. The cell is treated as not found and row 3 is noted.
    EXPECT_EQ(convert(QStringLiteral("河川コード"), Value(5000002), QStringLiteral("Ex"), QStringLiteral("T_区間設定"), 3).value, QStringLiteral("\"\""));
    EXPECT_EQ(messages, (QStringList{QString(), QStringLiteral("3行目: 河川コードの取得に失敗しました。")}));
}

// Each key is looked up once a run; every cell still gets its own line.
TEST_F(CodeNamesTest, EachKeyIsReadOnceARunAndTheOutputStaysTheSame)
{
    int opens = 0;
    // Counts only the first attempt of each open, so that a repeated try at the same open does not
    // raise the number.
    SetOpenRecordsetHookForTest([&](int attempt) { opens += attempt == 1; });
    for (int row = 1; row <= 50; ++row) {
        // 1 + row % 2 switches between the codes 2 and 1, so these fifty calls ask for two keys in
        // all.
        convert(QStringLiteral("季節コード"), Value(1 + row % 2), QStringLiteral("Ex"), QStringLiteral("T_魚類調査回"), row);
        convert(QStringLiteral("季節コード"), Value(77), QStringLiteral("Ex"), QStringLiteral("T_魚類調査回"), row);
        convert(QStringLiteral("河川コード"), Value(810101));
    }
    // The four opens are the seasons 1, 2 and 77 and the river 810101. That 77 is counted once
    // shows that a key which was not found is remembered as well.
    EXPECT_EQ(opens, 4);
    // Fifty lines for season 77, one per row, and the empty entry in front make 51: remembering
    // the miss must not swallow the line of a later cell.
    EXPECT_EQ(messages.size(), 51);
    EXPECT_EQ(messages.last(), QStringLiteral("50行目: 季節コード = 77のデータはありません。"));
    exporter.ResetLookups();
    convert(QStringLiteral("季節コード"), Value(2));
    // Season 2 was already read before the reset, so the fifth open can only come from the
    // look-ups having been forgotten.
    EXPECT_EQ(opens, 5);
}

// Every code column of the catalogue and every presence column reads a
// master that exists, by columns it has: no look-up fails to open.
TEST_F(CodeNamesTest, EveryNamedCodeColumnReadsAnExistingMaster)
{
    QStringList columns;
    for (const QString& table : CsvCatalogueTables()) {
        CsvColumnList cols;
        QString where, order;
        SqlParams params;
        // An empty project record is enough, because only the names and kinds of the columns are
        // used here.
        GetCsvTableFields(table, cols, where, order, params, CsvGyomuRecord{});
        for (const CsvFieldDef& c : cols)
            if (c.kind == kCsvKindCode && !columns.contains(c.name)) columns << c.name;
    }
    // Keeps the loop below from passing with little or nothing to check.
    EXPECT_GT(columns.size(), 50);
    for (const QString& column : columns) {
        messages.clear();
        // The value 1 need not exist in each master: a line saying that it was not found is
        // accepted, and only one about a failed open counts. "Re" makes office and river columns
        // look up their names too.
        convert(column, Value(1), QStringLiteral("Re"));
        for (const QString& line : messages) EXPECT_FALSE(line.contains(QStringLiteral("オープンに失敗"))) << column.toStdString() << ": " << line.toStdString();
    }
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
