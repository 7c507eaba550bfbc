// The CSV writer over a table of its own (every value kind) with settings
// rows of its own and the shipped masters: the exact lines written, reopened
// from the file in CP932; the name columns and their rules, office and river
// codes, an excluded field, a table without columns, a refused value, a
// character CP932 cannot hold, and an unlisted twin staged once.

#include "checktool/exchange/CsvFormat.h"
#include "checktool/exchange/CsvWriter.h"
#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/exchange/ExportStaging.h"
#include "checktool/shell/ToolState.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// Fixture for the writer tests: it adds its own tables and settings rows to the test databases,
// and each test fills a table with addRow, runs ExportTable for one table and compares the
// reopened CSV and the log. Data column N of the file sits at list index N + 3, after the File,
// Ver, table and column-name lines.
class ExportWriterTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // the version line reads all five databases
        ASSERT_TRUE(OpenDatabase(AppDb.DbWorkspace, db.path(DbRole::Aggregation), AppDb.SyukeiDb));
        // These two handles live in the global AppDb and not in the fixture, which is why TearDown
        // has to close them.
        ASSERT_TRUE(OpenDatabase(AppDb.DbWorkspace, db.path(DbRole::Output), AppDb.OutputDb));
        AppConfig.Systemflag = 0;
        ResetToolState();
        // The tests share one process, so tool state and the export cache are reset before each of
        // them; otherwise names or codes found by one test could answer for the next.
        ResetExportRunCache();
        log.setLogFile(tmp.path() + QStringLiteral("/test.log"));
        log.setLogFlag(true);
        // Date and time stay out of the log because the tests compare whole log lines, tab and row
        // number included.
        log.setLogOutDate(false);
        log.setLogOutTime(false);
        SetAppLog(&log);
        Database& in = db.input();
        // The column order here is the order expected in the CSV. 業務コード selects the project's
        // rows, and the last column, 除外, exists to be left out.
        in.Execute(QStringLiteral("CREATE TABLE T_書出試験 (業務コード INTEGER, 番号 INTEGER, 名称 TEXT(50), 数量 DOUBLE, 備考 MEMO, 時刻 DATETIME, "
                                  "有無 YESNO, 季節コード SMALLINT, 河川コード INTEGER, 事務所コード SMALLINT, 区分 SMALLINT, 区分コード SMALLINT, "
                                  "除外 TEXT(10))"));
        in.Execute(QStringLiteral("CREATE TABLE T_空列試験 (業務コード INTEGER)"));
        Database& m = db.master();
        // TableNo ties this row to the field rules below, which use 901 too. Table 902 gets no
        // rules, so its export has no name columns.
        m.Execute(QStringLiteral("INSERT INTO エクスポート設定 (分類, TableNo, 整列番号, テーブル名, ORDER句, 河川, 魚類) "
                                 "VALUES (1, 901, 90100, 'T_書出試験', '番号', True, True)"));
        m.Execute(QStringLiteral("INSERT INTO エクスポート設定 (分類, TableNo, 整列番号, テーブル名, 河川, 魚類) "
                                 "VALUES (1, 902, 90200, 'T_空列試験', True, True)"));
        // Each row gives the eight text columns of the INSERT below, in its order. The last two
        // rules share 区分コード and are told apart by the key column 区分: 1 means the weather master, 2
        // the river-bank master. In the file they share one name column, headed by the first
        // rule's 天候.
        const char16_t* rules[][8] = {
            {u"季節コード", u"", u"季節", u"季節マスタ", u"季節コード", u"", u"", u""},
            {u"河川コード", u"", u"河川名", u"河川マスタ", u"河川Index", u"", u"", u""},
            {u"区分コード", u"", u"天候", u"天候マスタ", u"天候コード", u"", u"区分", u"1"},
            {u"区分コード", u"", u"左右岸", u"左右岸マスタ", u"左右岸コード", u"", u"区分", u"2"},
        };
        // The counter becomes 整列番号, so the rules are numbered 1 to 4 in array order. With the
        // eight texts it fills the nine placeholders.
        int seq = 0;
        for (const auto& r : rules) {
            SqlParams p{Value(++seq)};
            for (const char16_t* v : r) p.emplace_back(TextOrNull(QString::fromUtf16(v)));
            m.Execute(QStringLiteral("INSERT INTO エクスポートフィールド設定 (分類, TableNo, 整列番号, フィールド名1, フィールド名2, 名称フィールド, "
                                     "マスタテーブル, コードフィールド1, コードフィールド2, キーフィールド名, キーフィールド値, 画像) "
                                     "VALUES (1, 901, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                      p);
        }
        // The river flag is False and the reservoir flag True, and the expected header lacks 除外:
        // the river flag is the one that counts for this project.
        m.Execute(QStringLiteral("INSERT INTO エクスポート出力フィールド (テーブル名, フィールド名, 河川, ダム湖) VALUES ('T_書出試験', '除外', False, True)"));
        // This takes away the one column T_空列試験 has, which gives the table without columns.
        m.Execute(QStringLiteral("INSERT INTO エクスポート出力フィールド (テーブル名, フィールド名, 河川, ダム湖) VALUES ('T_空列試験', '業務コード', False, False)"));
        // A river found in the input database's own list and not in the masters. Exports show its
        // detail code in place of the index: 5000000 becomes "1-82-001-901-001-0".
        in.Execute(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 河川コード詳細, 河川Index) "
                                  "VALUES (82, 1, '901', '独自川', '1-82-001-901-001-0', 5000000)"));
        // GCode must equal the 業務コード that addRow and the direct INSERTs write, or the export finds
        // no rows. KanriNo reappears in the File line and in the photo folder's path.
        g.GCode = 7;
        g.KanriNo = QStringLiteral("RTEST0001");
        g.BName = QStringLiteral("魚類");
        ToolState().ExportProjectFolder = tmp.path() + u'/';
    }
    void TearDown() override
    {
        // The log is a fixture member, so the global pointer to it is cleared before the fixture
        // is destroyed.
        SetAppLog(nullptr);
        ResetToolState();
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
    }

    // Takes eleven values, from 番号 to 区分コード in table order. The project code is fixed at 7 and 除外
    // always holds 'x', so a failed exclusion would show up as an extra column.
    void addRow(const SqlParams& values)
    {
        db.input().Execute(QStringLiteral("INSERT INTO T_書出試験 (業務コード, 番号, 名称, 数量, 備考, 時刻, 有無, 季節コード, 河川コード, 事務所コード, 区分, "
                                          "区分コード, 除外) VALUES (7, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'x')"),
                           values);
    }

    // Puts a blank entry at index 0 and the table at index 1. The expected files hold a single
    // table block, so the blank entry must write nothing. The sort order is given just for T_書出試験.
    std::vector<ExportTblData> list(const QString& table)
    {
        ExportTblData e;
        e.テーブル名 = table;
        e.ORDER句 = table == QStringLiteral("T_書出試験") ? QStringLiteral("番号") : QString();
        return {ExportTblData{}, e};
    }

    // Checks the raw bytes before decoding: no UTF-8 byte order mark, and a CR LF after the last
    // line. That final CR LF leaves an empty piece after the split, which is removed so that the
    // list size equals the number of lines.
    QStringList lines(const QString& path)
    {
        QFile f(path);
        // EXPECT and not ASSERT, since gtest's ASSERT macros need a function returning void. If
        // the file does not open, the result is an empty list and the callers' size checks fail.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList l = cp932::decode(bytes).split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }
    // Returns an empty list when the log cannot be opened, so a contains check fails with its
    // message.
    QStringList logLines()
    {
        QFile f(log.LogFile());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return cp932::decode(f.readAll()).split(QStringLiteral("\r\n"));
    }

    TestDatabases db;
    TempFolder tmp;
    // Declared after tmp, so it is destroyed first, while the folder holding its log file still
    // exists.
    c_Log_40 log;
    GyomuData g;
    ScriptedMessages boxes;
};

TEST_F(ExportWriterTest, WritesEveryValueKindAsTheFormatSays)
{
    const Value null = Value::null();
    // 1899-12-30 is day zero of the VB date type, so this value is a time without a date and is
    // written as "07:05".
    const QDateTime time(QDate(1899, 12, 30), QTime(7, 5));
    // 1: Nulls; 2: text with comma and quote, memo with CR LF, CR and LF, a time, own river, office;
    // 3: a river index that no master has, the second rule, a season without name; 4: the own river again, an unknown office
    addRow({Value(1), null, null, null, null, null, null, null, null, null, null});
    addRow({Value(2), Value(QStringLiteral("a,b\"c")), Value(1.5), Value(QStringLiteral("一\r\n二\r三\n四")), Value(time), Value(true), Value(1),
            Value(5000000), Value(8201), Value(1), Value(1)});
    // Midnight on a real date is written as the date alone, "2026/05/20"; row 4, with 13:04:09,
    // gets date and time.
    addRow({Value(3), Value(QStringLiteral("")), Value(-2.25), null, Value(QDateTime(QDate(2026, 5, 20), QTime(0, 0))), Value(false), Value(77),
            Value(4999999), null, Value(2), Value(1)});
    addRow({Value(4), Value(QStringLiteral("x")), Value(3), null, Value(QDateTime(QDate(2026, 5, 20), QTime(13, 4, 9))), null, Value(4),
            Value(5000000), Value(9999), Value(3), Value(2)});
    const QString path = tmp.path() + QStringLiteral("/RTEST0001.csv");
    bool written = false;
    ASSERT_TRUE(ExportTable(g, list(QStringLiteral("T_書出試験")), path, written));
    EXPECT_TRUE(written);
    EXPECT_FALSE(ToolState().RunAbortFlag);
    const QStringList l = lines(path);
    // File line, version line, table line, column names and four data rows.
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l[0].toStdString(), QStringLiteral("File,\"RTEST0001\"").toStdString());
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("Ver,"))) << l[1].toStdString();
    // Just the shape is checked, "Ver" and four more pieces, because the values come from the
    // databases.
    EXPECT_EQ(l[1].count(u','), 4);
    // A table line starts with 0 and carries the row count; the column-name line starts with -1
    // and data rows with their number from 1.
    EXPECT_EQ(l[2].toStdString(), QStringLiteral("0,\"T_書出試験\",4").toStdString());
    EXPECT_EQ(l[3].toStdString(), QStringLiteral("-1,\"業務コード\",\"番号\",\"名称\",\"数量\",\"備考\",\"時刻\",\"有無\",\"季節コード\",\"季節\",\"河川コード\",\"河川名\","
                                   "\"事務所コード\",\"区分\",\"区分コード\",\"天候\"").toStdString());
    // Null depends on the kind of column: numbers and codes leave nothing between the commas,
    // while text, memo, time, yes/no and name columns give an empty pair of quotes.
    EXPECT_EQ(l[4].toStdString(), QStringLiteral("1,7,1,\"\",,\"\",\"\",\"\",,\"\",,\"\",,,,\"\"").toStdString());
    // The quote inside a,b"c is written as it is, not doubled; the reader copes because no comma
    // touches it. CR LF, CR and LF each become one marker.
    EXPECT_EQ(l[5].toStdString(), QStringLiteral("2,7,2,\"a,b\"c\",1.5,\"一<@CRLF>二<@CRLF>三<@CRLF>四\",\"07:05\",\"True\",1,\"春季\",\"1-82-001-901-001-0\",\"独自川\","
                                   "\"8201\",1,1,\"快晴\"").toStdString());
    // An index without a river leaves the code empty and the name "", so 4999999 itself survives
    // just in the log. 区分 2 reads code 1 as 左岸, where row 2 with 区分 1 got 快晴.
    EXPECT_EQ(l[6].toStdString(), QStringLiteral("3,7,3,\"\",-2.25,\"\",\"2026/05/20\",\"False\",77,\"\",,\"\",,2,1,\"左岸\"").toStdString());
    // 区分 3 matches neither rule's key value, and the first rule is used: code 2 gives 晴れ from the
    // weather master. The unknown office 9999 is left empty.
    EXPECT_EQ(l[7].toStdString(), QStringLiteral("4,7,4,\"x\",3,\"\",\"2026/05/20 13:04:09\",\"\",4,\"秋季\",\"1-82-001-901-001-0\",\"独自川\",,3,2,\"晴れ\"").toStdString());
    // every row splits back into its columns
    for (int i = 4; i < 8; ++i) EXPECT_EQ(SplitCsvLine(l[i]).size(), SplitCsvLine(l[3]).size()) << i;

    // The lines are looked up one by one, so neither their order nor further lines in the log
    // matter here.
    const QStringList logged = logLines();
    for (const QString& expected : {
             QStringLiteral("《T_書出試験》開始"),
             QStringLiteral("\t1件目: 河川コード[]は未入力の状態です。"),
             QStringLiteral("\t1件目: 事務所コード[]は未入力の状態です。"),
             QStringLiteral("\t3件目: 季節 - [季節マスタ] からデータを取得できませんでした。 (季節コード: 77)"),
             QStringLiteral("\t3件目: 河川Index[4999999]は見つかりませんでした。"),
             QStringLiteral("\t4件目: 事務所Index[9999]は見つかりませんでした。"),
             QStringLiteral("\t4件のデータを出力しました。"),
             QStringLiteral("《T_書出試験》終了"),
         })
        EXPECT_TRUE(logged.contains(expected)) << expected.toStdString() << "\n" << logged.join(u'\n').toStdString();
    // the own river is staged once however many rows use it
    EXPECT_EQ(vb::CLng(db.input().Scalar(QStringLiteral("SELECT Count(*) FROM T_Exp河川_未掲載 WHERE 業務コード = 7 AND 河川Index = 5000000"))), 1);
    // Missing names and codes go to the log and must not open a message box.
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ExportWriterTest, ATableWithoutColumnsWritesRowNumbersOnly)
{
    db.input().Execute(QStringLiteral("INSERT INTO T_空列試験 (業務コード) VALUES (7)"));
    db.input().Execute(QStringLiteral("INSERT INTO T_空列試験 (業務コード) VALUES (7)"));
    const QString path = tmp.path() + QStringLiteral("/empty.csv");
    bool written = false;
    ASSERT_TRUE(ExportTable(g, list(QStringLiteral("T_空列試験")), path, written));
    // mid(2) skips the File and Ver lines. The table line still counts both rows, though they
    // carry no values.
    EXPECT_EQ(lines(path).mid(2), (QStringList{QStringLiteral("0,\"T_空列試験\",2"), QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(ExportWriterTest, NoRowsGiveNoBlockAndTheWrittenFlagStaysOff)
{
    const QString path = tmp.path() + QStringLiteral("/none.csv");
    // Starts as true so the test proves that ExportTable switches it off.
    bool written = true;
    ASSERT_TRUE(ExportTable(g, list(QStringLiteral("T_書出試験")), path, written));
    EXPECT_FALSE(written);
    EXPECT_EQ(lines(path).size(), 2);
    EXPECT_TRUE(logLines().contains(QStringLiteral("\t出力するデータがありません。")));
}

TEST_F(ExportWriterTest, AValueTheReaderCannotSplitBackFailsItsTable)
{
    const Value null = Value::null();
    addRow({Value(1), Value(QStringLiteral("ok")), null, null, null, null, null, null, null, null, null});
    // Quoted, this value reads "ab",cd" and the reader would end it at the quote before the comma.
    addRow({Value(2), Value(QStringLiteral("ab\",cd")), null, null, null, null, null, null, null, null, null});
    const QString path = tmp.path() + QStringLiteral("/bad.csv");
    bool written = false;
    // ExportTable still returns true for a refused value; the failure shows in RunAbortFlag, the
    // log and the message box.
    ASSERT_TRUE(ExportTable(g, list(QStringLiteral("T_書出試験")), path, written));
    EXPECT_TRUE(ToolState().RunAbortFlag);
    const QStringList l = lines(path);
    ASSERT_EQ(l.size(), 5);  // head, table line, columns, the first row only
    // The count is written ahead of the rows, so it stays 2 although one row follows.
    EXPECT_EQ(l[2].toStdString(), QStringLiteral("0,\"T_書出試験\",2").toStdString());
    const QStringList logged = logLines();
    EXPECT_TRUE(logged.contains(QStringLiteral("\t2件目: 名称の値にCSVで区切りと見分けられない文字（\",または,\"）が含まれています。")));
    EXPECT_TRUE(logged.contains(QStringLiteral("\tファイル出力に失敗しました。")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("ファイル出力に失敗しました。\r\n\r\n<ExportTable>"));
}

TEST_F(ExportWriterTest, TheUnsplittableValueIsNamedAfterAnEarlierValueWithACommaAndNothingOfItsRowIsWritten)
{
    const Value null = Value::null();
    // 名称 holds a comma the reader joins back; 備考 closes its quote before a comma, so the reader splits it.
    addRow({Value(1), Value(QStringLiteral("a,b")), Value(2), Value(QStringLiteral("x\",y")), null, null, null, null, null, null, null});
    const QString path = tmp.path() + QStringLiteral("/late.csv");
    bool written = false;
    ASSERT_TRUE(ExportTable(g, list(QStringLiteral("T_書出試験")), path, written));
    EXPECT_TRUE(ToolState().RunAbortFlag);
    // Not even the columns before 備考 appear, so a row has to be checked as a whole before any of
    // it is written.
    EXPECT_EQ(lines(path).size(), 4);  // head, table line, columns
    const QStringList logged = logLines();
    // The comma in 名称 adds a piece to the raw split, so counting pieces by position would blame
    // the wrong column; the log must name 備考.
    EXPECT_TRUE(logged.contains(QStringLiteral("\t1件目: 備考の値にCSVで区切りと見分けられない文字（\",または,\"）が含まれています。")))
        << logged.join(u'\n').toStdString();
}

TEST_F(ExportWriterTest, EveryRowOfAKnownOrMissingCodeGetsItsNameOrItsLogLine)
{
    const Value null = Value::null();
    // the same season codes on several rows: the names come from one look-up, the missing one is logged per row
    addRow({Value(1), null, null, null, null, null, Value(77), null, null, null, null});
    addRow({Value(2), null, null, null, null, null, Value(1), null, null, null, null});
    addRow({Value(3), null, null, null, null, null, Value(77), null, null, null, null});
    addRow({Value(4), null, null, null, null, null, Value(1), null, null, null, null});
    const QString path = tmp.path() + QStringLiteral("/names.csv");
    bool written = false;
    ASSERT_TRUE(ExportTable(g, list(QStringLiteral("T_書出試験")), path, written));
    const QStringList l = lines(path);
    ASSERT_EQ(l.size(), 8);
    // Rows 1 and 3. The second condition catches a name carried over from a neighbouring row with
    // code 1.
    for (int row : {4, 6}) EXPECT_TRUE(l[row].contains(QStringLiteral(",77,\"\",")) && !l[row].contains(QStringLiteral("春季"))) << l[row].toStdString();
    for (int row : {5, 7}) EXPECT_TRUE(l[row].contains(QStringLiteral(",1,\"春季\","))) << l[row].toStdString();
    const QStringList logged = logLines();
    for (const char* n : {"1", "3"})
        EXPECT_TRUE(logged.contains(QStringLiteral("\t%1件目: 季節 - [季節マスタ] からデータを取得できませんでした。 (季節コード: 77)").arg(QLatin1String(n))))
            << n << "\n" << logged.join(u'\n').toStdString();
    // The other codes are Null, so exactly the two rows with 77 may log a failed look-up.
    EXPECT_EQ(logged.filter(QStringLiteral("からデータを取得できませんでした")).size(), 2);
}

TEST_F(ExportWriterTest, ACharacterWithoutACp932CodeIsLoggedAndCounted)
{
    const Value null = Value::null();
    // The first character lies beyond U+FFFF and takes two UTF-16 units, yet it must give one
    // question mark and count once.
    addRow({Value(1), Value(QStringLiteral("𠮷野家")), null, null, null, null, null, null, null, null, null});
    const QString path = tmp.path() + QStringLiteral("/sjis.csv");
    bool written = false;
    ASSERT_TRUE(ExportTable(g, list(QStringLiteral("T_書出試験")), path, written));
    EXPECT_FALSE(ToolState().RunAbortFlag);
    EXPECT_TRUE(lines(path)[4].startsWith(QStringLiteral("1,7,1,\"?野家\",")));
    EXPECT_EQ(ExportUnrepresentableCount(), 1);
    EXPECT_TRUE(logLines().contains(QStringLiteral("\t1件目: 名称にShift-JISで表せない文字（U+20BB7）があるため「?」で出力しました。")));
}

TEST_F(ExportWriterTest, PicturesAreCopiedByNameAndOnlyWhenTheNameIsOneComponent)
{
    db.input().Execute(QStringLiteral("CREATE TABLE T_画像試験 (業務コード INTEGER, 番号 INTEGER, ファイル名 TEXT(255))"));
    db.master().Execute(QStringLiteral("INSERT INTO エクスポートフィールド設定 (分類, TableNo, 整列番号, フィールド名1, 画像) VALUES (1, 902, 1, 'ファイル名', 1)"));
    // Points the settings row 902 at the picture table, so the picture rule added above applies to
    // it.
    db.master().Execute(QStringLiteral("UPDATE エクスポート設定 SET テーブル名 = 'T_画像試験' WHERE TableNo = 902"));
    AppConfig.DataPath = tmp.path() + QStringLiteral("/Data/");
    QDir().mkpath(AppConfig.DataPath + QStringLiteral("RTEST0001/Photo"));
    QFile photo(AppConfig.DataPath + QStringLiteral("RTEST0001/Photo/全景.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("jpeg");
    photo.close();
    // A real file one level above Photo: "../secret.jpg" would reach it, so its absence from the
    // set proves the name was refused and not merely not found.
    QFile outside(AppConfig.DataPath + QStringLiteral("RTEST0001/secret.jpg"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    int n = 0;
    // A good name, one with a path, one without a file, an empty one, and the first again, whose
    // copy already exists by then.
    for (const char16_t* name : {u"全景.jpg", u"../secret.jpg", u"無い.jpg", u"", u"全景.jpg"})
        db.input().Execute(QStringLiteral("INSERT INTO T_画像試験 (業務コード, 番号, ファイル名) VALUES (7, ?, ?)"),
                           {Value(++n), TextOrNull(QString::fromUtf16(name))});
    // The test does not create this folder, so the export has to make it along with Pic/Photo.
    const QString set = tmp.path() + QStringLiteral("/set/");
    ToolState().ExportProjectFolder = set;
    bool written = false;
    ASSERT_TRUE(ExportTable(g, list(QStringLiteral("T_画像試験")), tmp.path() + QStringLiteral("/pic.csv"), written));
    EXPECT_FALSE(ToolState().RunAbortFlag) << "a picture that cannot be copied costs only its log line";
    QFile copied(set + QStringLiteral("Pic/Photo/全景.jpg"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "jpeg");
    // Where "../" would lead from Pic/Photo; the next check covers the set's own folder.
    EXPECT_FALSE(QFileInfo::exists(set + QStringLiteral("Pic/secret.jpg")));
    EXPECT_FALSE(QFileInfo::exists(set + QStringLiteral("secret.jpg")));
    const QStringList logged = logLines();
    EXPECT_TRUE(logged.contains(QStringLiteral("\t2件目: File[../secret.jpg]はファイル名として使えないためコピーしませんでした。")));
    EXPECT_TRUE(logged.contains(QStringLiteral("\t3件目: File[") + AppConfig.DataPath + QStringLiteral("RTEST0001/Photo/無い.jpg]が見つかりません。")));
    // the value itself is written as stored
    EXPECT_EQ(lines(tmp.path() + QStringLiteral("/pic.csv")).at(5), QStringLiteral("2,7,2,\"../secret.jpg\""));
}

TEST(CsvFormatTest, LineBreaksAndTheReadersSplit)
{
    // CR LF counts as one break, but LF followed by CR is two, hence the double marker before e.
    EXPECT_EQ(ReplaceLineBreaks(QStringLiteral("a\r\nb\rc\nd\n\re")), QStringLiteral("a<@CRLF>b<@CRLF>c<@CRLF>d<@CRLF><@CRLF>e"));
    struct Case {
        QString line;
        QStringList pieces;
    };
    // The reader joins comma pieces from an opening quote to a piece ending in one, so "a,b" comes
    // back whole. A piece of two quotes is complete in itself. If the quote never closes, as in
    // "open, that piece is dropped and the later ones stand alone: 1, 2, 3.
    const Case cases[] = {
        {QStringLiteral("1,\"a,b\",2"), {QStringLiteral("1"), QStringLiteral("\"a,b\""), QStringLiteral("2")}},
        {QStringLiteral("1,\"a,\",2"), {QStringLiteral("1"), QStringLiteral("\"a,\""), QStringLiteral("2")}},
        {QStringLiteral("1,\"\",,\"x\"y\""), {QStringLiteral("1"), QStringLiteral("\"\""), QString(), QStringLiteral("\"x\"y\"")}},
        {QStringLiteral("1,\"open,2,3"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
        {QStringLiteral("-1"), {QStringLiteral("-1")}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCsvLine(c.line), c.pieces) << c.line.toStdString();
}

}  // namespace
}  // namespace fendle::test
