// The record export: the value conversion by kind, a table's rows read by
// the catalogue (joins, order, absent columns, no entry, no rows, a table that
// cannot be opened), texts the file cannot carry, and tables beyond 16 bits.

#include "export/ProjectCsvExport.h"
#include "foundation/DbAccess.h"
#include "platform/db/Recordset.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TestDatabases;

namespace {

class RecordExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        gyomu.業務コード = 3;
        gyomu.分野コード = 1;
    }
    bool read(const QString& table, int selector = 0, const QString& mode = QStringLiteral("Ex"))
    {
        fields.clear();
        data.clear();
        return exporter.GetCsvTableData(gyomu, table, fields, data, shortName, messages, mode, selector);
    }
    TestDatabases db;
    ScriptedMessages boxes;
    m_ExportSub exporter;
    CsvGyomuRecord gyomu;
    std::vector<CsvFieldDef> fields;
    CsvTableData data;
    QString shortName;
    QStringList messages;
};

TEST_F(RecordExportTest, ValuesByKind)
{
    struct Case {
        const char16_t* kind;
        Value value;
        const char16_t* part0;
    };
    const Case cases[] = {
        {u"文字", Value(QStringLiteral("一行目\r\n二行目")), u"\"一行目\\\\二行目\""},
        // A lone LF or CR breaks the line of the file as CR LF does.
        {u"文字", Value(QStringLiteral("上\n下")), u"\"上\\\\下\""},
        {u"文字", Value(QStringLiteral("上\r下\r\n末")), u"\"上\\\\下\\\\末\""},
        {u"文字", Value(QStringLiteral("a,b")), u"\"a,b\""},
        {u"文字", Value(QStringLiteral("「\"引用\"」")), u"\"「\"引用\"」\""},
        {u"文字", Value(QStringLiteral("")), u"\"\""},
        {u"文字", Value::null(), u"\"\""},
        {u"文字", Value(12), u"\"12\""},
        {u"数値", Value(12.5), u"12.5"},
        {u"数値", Value(0), u"0"},
        {u"数値", Value(70000), u"70000"},
        {u"数値", Value::null(), u"Null"},
        {u"", Value(5), u"5"},
        {u"", Value::null(), u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::fromUtf16(c.kind) + u' ' + c.value.debugText()).toStdString());
        CsvCell cell{QStringLiteral("x"), QString()};
        exporter.FormatCsvValue(1, QStringLiteral("T_写真表"), QStringLiteral("説明"), 1, c.value, cell, QString::fromUtf16(c.kind), messages,
                                QStringLiteral("Ex"));
        EXPECT_EQ(cell.value, QString::fromUtf16(c.part0));
        EXPECT_TRUE(cell.masterName.isEmpty());
    }
    EXPECT_TRUE(messages.isEmpty());
    // A text that would not read back: `",` or `,"` inside.
    for (const char16_t* text : {u"a\",b", u"a,\"b"}) {
        CsvCell cell;
        EXPECT_THROW(exporter.FormatCsvValue(1, QStringLiteral("T_写真表"), QStringLiteral("説明"), 4, Value(QString::fromUtf16(text)), cell,
                                             kCsvKindText, messages, QStringLiteral("Ex")),
                     CsvUnwritableValue);
    }
    // A character CP932 lacks is written "?" and named in the list, per value.
    CsvCell cell;
    exporter.FormatCsvValue(1, QStringLiteral("T_写真表"), QStringLiteral("説明"), 2, Value(QStringLiteral("鴎と😀")), cell, kCsvKindText, messages,
                            QStringLiteral("Ex"));
    EXPECT_EQ(messages, (QStringList{QString(), QStringLiteral("写真表 2行目 説明: シフトJISにない文字を「?」で出力しました。(U+1F600)")}));
}

TEST_F(RecordExportTest, QueriesOfTheResultTablesAndTheRest)
{
    SqlParams p;
    EXPECT_EQ(GetCsvJoinSql(QStringLiteral("T_魚類調査結果"), 25, 0, p),
              QStringLiteral("SELECT 調査地区, 調査回, 箇所番号, T_魚類調査結果.* FROM T_魚類調査結果 INNER JOIN T_魚類調査設定 ON "
                             "T_魚類調査結果.調査設定ID = T_魚類調査設定.調査設定ID WHERE 業務コード = ?"));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].value(), Value(25));
    EXPECT_EQ(GetCsvJoinSql(QStringLiteral("T_前回調査"), 25, 0, p), QStringLiteral("SELECT * FROM T_前回調査 WHERE 業務コード = ?"));
    EXPECT_TRUE(GetCsvJoinSql(QStringLiteral("T_写真表"), 25, 0, p).isEmpty());
    EXPECT_TRUE(p.empty());
    EXPECT_TRUE(GetCsvJoinSql(QStringLiteral("T_魚類種名エラーチェック情報"), 25, 0, p).isEmpty());
    EXPECT_TRUE(GetCsvJoinSql(QStringLiteral("T_魚類種名エラーチェック情報"), 25, 1, p).startsWith(QStringLiteral("SELECT T_魚類調査地区.地区番号, T_魚類調査回.季節コード")));

    CsvColumnList cols;
    QString sql;
    QHash<QString, QString> sources;
    ASSERT_TRUE(CsvTableQuery(QStringLiteral("T_写真表"), gyomu, 0, cols, sql, p, sources));
    EXPECT_EQ(sql, QStringLiteral("SELECT * FROM T_写真表 WHERE 業務コード = ? ORDER BY 整列番号"));
    ASSERT_TRUE(CsvTableQuery(QStringLiteral("T_現地調査結果の概要"), gyomu, 0, cols, sql, p, sources));
    EXPECT_EQ(sql, QStringLiteral("SELECT * FROM T_現地調査結果の概要 WHERE 業務コード = ? "));  // an empty ORDER BY text keeps its blank
    // Both check tables' joins open with selector 1 and give the district number and season.
    for (const char* t : {"T_魚類種名エラーチェック情報", "T_底生種名エラーチェック情報"}) {
        const QString table = QString::fromUtf8(t);
        ASSERT_TRUE(CsvTableQuery(table, gyomu, 1, cols, sql, p, sources));
        RecordsetPtr rs;
        ASSERT_TRUE(OpenRecordset(table, rs, sql, false, kRsReadOnly, p)) << t;
        EXPECT_GE(rs->FieldIndex(QStringLiteral("地区番号")), 0);
        EXPECT_GE(rs->FieldIndex(QStringLiteral("季節コード")), 0);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RecordExportTest, NoEntryOrNoRowsGiveFalseWithoutALine)
{
    EXPECT_FALSE(read(QStringLiteral("T_鳥類調査箇所")));
    EXPECT_EQ(shortName, QStringLiteral("鳥類調査箇所"));
    EXPECT_FALSE(read(QStringLiteral("T_写真表")));
    EXPECT_FALSE(read(QStringLiteral("Syumei_ERR")));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(boxes.count(), 0);
}

// A table that cannot be opened (the retry question declined), or whose
// reading fails on its way, gives no records and stops the run: a box titled
// "エラー" and the last message line name the table (and the row and column
// where its reading failed), after its start line; the reader reads nothing
// more until the next run.
TEST_F(RecordExportTest, ATableThatCannotBeReadStopsTheRun)
{
    const struct {
        const char* name;
        const char* damage;  // SQL on the input file
        const char16_t* table;
        const char16_t* told;
        bool retried;
    } cases[] = {
        {"cannot be opened", "DROP TABLE T_現地調査結果の概要", u"T_現地調査結果の概要", u"T_現地調査結果の概要のオープンに失敗しました。処理を中断します。", true},
        {"a text the file cannot carry in the second record",
         "INSERT INTO T_写真表 (業務コード, 整列番号, 写真表題, 説明) VALUES (3, 1, '題', '一枚目'), (3, 2, '題', '説明に\",\"を含む')", u"T_写真表",
         u"T_写真表 2行目 説明: 「\",」または「,\"」を含む値は出力できません。処理を中断します。", false},
        {"a code that is no number in the second record",
         "INSERT INTO T_区間設定 (業務コード, 整列番号, 河川コード) VALUES (3, 1, 810101), (3, 2, '石狩')", u"T_区間設定",
         u"T_区間設定を読めませんでした（2行目 河川コード: 型が一致しません。）。処理を中断します。", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exporter.ResetLookups();
        messages.clear();
        boxes.clear();
        db.input().Execute(QString::fromUtf8(c.damage));
        if (c.retried) boxes.answer(vbNo);  // the retry question after the silent retry
        const QString table = QString::fromUtf16(c.table), told = QString::fromUtf16(c.told);
        EXPECT_FALSE(read(table));
        EXPECT_TRUE(data.empty());
        EXPECT_TRUE(exporter.ReadFailed());
        EXPECT_EQ(messages, (QStringList{QString(), table.mid(2) + QStringLiteral(" 開始"), told}));
        ASSERT_EQ(boxes.count(), c.retried ? 2 : 1);
        EXPECT_EQ(boxes.last().text, told);
        EXPECT_EQ(boxes.last().title, QStringLiteral("エラー"));
    }
}

// Row numbers and counts are 32-bit: a table of more than 32,767 rows reads whole.
TEST_F(RecordExportTest, ATableOfMoreThanThirtyTwoThousandRows)
{
    constexpr int kRows = 33000;
    db.workspace().BeginTrans();
    for (int i = 1; i <= kRows; ++i)
        db.input().Execute(QStringLiteral("INSERT INTO T_写真表 (業務コード, 整列番号, 写真表題) VALUES (3, ?, ?)"), {Value(i), Value(QString::number(i))});
    db.workspace().CommitTrans();
    ASSERT_TRUE(read(QStringLiteral("T_写真表")));
    ASSERT_EQ(data.size(), static_cast<size_t>(kRows));
    EXPECT_EQ(data.back()[0].value, QStringLiteral("33000"));
    CsvLines out;
    m_ExportSub::WriteCsvTableData(out, shortName, gyomu, data, messages);
    EXPECT_EQ(out.first(), QStringLiteral("0,\"写真表\",33000"));
    EXPECT_TRUE(out.last().startsWith(QStringLiteral("33000,")));
    EXPECT_EQ(messages.last(), QStringLiteral("写真表 終了"));
}

// Positions without a name and columns our rows lack are empty values of
// their kind; the lacking columns are named once for the table.
TEST_F(RecordExportTest, AbsentAndUnnamedPositionsAreEmptyValuesOfTheirKind)
{
    db.input().Execute(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (3, 1, '山田', '調査部')"));
    ASSERT_TRUE(read(QStringLiteral("T_調査担当者")));
    ASSERT_EQ(data.size(), 1u);
    CsvLines out;
    m_ExportSub::WriteCsvTableData(out, shortName, gyomu, data, messages);
    EXPECT_TRUE(out[1].endsWith(QStringLiteral(",1,\"山田\",\"調査部\",\"\",\"\",\"\",\"\",\"\""))) << out[1].toStdString();
    EXPECT_EQ(messages[2], QStringLiteral("調査担当者: 入力データにない列は空欄で出力しました。(職名、住所、ＴＥＬ、担当分野、調査経験等)"));
    messages.clear();
    db.input().Execute(QStringLiteral("INSERT INTO T_指導助言聞き取り (業務コード, 整列番号, 相手氏名) VALUES (3, 1, '石田')"));
    ASSERT_TRUE(read(QStringLiteral("T_指導助言聞き取り")));
    ASSERT_EQ(data[0].size(), 23u);
    for (int position : {7, 9, 21}) EXPECT_TRUE(data[0][position - 1].value.isEmpty()) << position;
    EXPECT_EQ(data[0][5].value, QStringLiteral("\"石田\""));
    EXPECT_EQ(messages, (QStringList{QString(), QStringLiteral("指導助言聞き取り 開始")}));
}

}  // namespace
