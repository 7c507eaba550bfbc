// Cutting the lines of a set's CSV file into table blocks: what the writer
// produces is read back, and every damaged count, line or byte fails the
// block instead of importing empty or shifted rows.

#include "checktool/exchange/CsvFormat.h"
#include "checktool/exchange/ImportCsv.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// Puts an empty entry at index 0 so that the first real line sits at index 1, which is where the
// tests start GetTableData. ReadImportCsv fills its list the same way.
QStringList Lines(std::initializer_list<const char16_t*> l)
{
    QStringList out{QString()};
    for (const char16_t* s : l) out << QString::fromUtf16(s);
    return out;
}

TEST(ImportCsvTest, ReadsBlocksAndSkipsFileAndVerLinesAnywhere)
{
    // Entry 3 opens T_A, entries 5 and 7 are its two records and the Ver line at 6 lies between
    // them. T_B starts at 8 and T_C at 10, and with the empty entry in front the list has 13
    // entries.
    const QStringList lines = Lines({u"File,\"R1.csv\"", u"Ver,\"4.00\"", u"0,\"T_A\",2", u"-1,\"ID\",\"名前\"",
                                     u"1,1,\"北上,川\"", u"Ver,\"x\"", u"2,2,\"\"", u"0,\"T_B\",0", u"-1,\"ID\"",
                                     u"0,\"T_C\",1", u"-1,\"ID\"", u"1,7"});
    int index = 1;
    ImportBlock b;
    ASSERT_TRUE(GetTableData(lines, b, index));
    EXPECT_EQ(b.table, QStringLiteral("T_A"));
    EXPECT_EQ(b.fields, (QStringList{QStringLiteral("ID"), QStringLiteral("名前")}));
    ASSERT_EQ(b.records.size(), 2u);
    // The comma inside the quotes belongs to the value, and the leading 1 of the line is no part
    // of the record: two fields named, two values stored.
    EXPECT_EQ(b.records[0], (QStringList{QStringLiteral("1"), QStringLiteral("北上,川")}));
    // The Ver line before this record was not counted as one of the two declared. QString()
    // compares equal to an empty string, so this does not tell a null value from an empty one.
    EXPECT_EQ(b.records[1], (QStringList{QStringLiteral("2"), QString()}));
    // The index is left on the line after the last record, here T_B's table line, so the next call
    // can go on from it without any search by the caller.
    EXPECT_EQ(index, 8);
    ASSERT_TRUE(GetTableData(lines, b, index));
    EXPECT_EQ(b.table, QStringLiteral("T_B"));
    // The same block object still held T_A's two records before this call, so a reader that only
    // appended would fail here.
    EXPECT_TRUE(b.records.empty());
    ASSERT_TRUE(GetTableData(lines, b, index));
    EXPECT_EQ(b.table, QStringLiteral("T_C"));
    ASSERT_EQ(b.records.size(), 1u);
    // After the last block the index equals the list size, which is the condition callers use to
    // stop.
    EXPECT_EQ(index, lines.size());
}

TEST(ImportCsvTest, AValueChangedInOneRecordLeavesTheSameValueOfTheOthers)
{
    // Short values repeat down a large table (project code, keys, flags); a
    // conversion writes its result back into one record's cell only.
    QStringList lines{QString(), QStringLiteral("0,\"T_A\",3"), QStringLiteral("-1,\"業務コード\",\"河川コード\",\"備考\"")};
    // Each line has four values for three field names, because the first is the running record
    // number. Apart from that number the three lines are identical.
    for (int r = 1; r <= 3; ++r) lines << QStringLiteral("%1,40001,\"830101\",\"同じ長い備考の文字列です\"").arg(r);
    int index = 1;
    ImportBlock b;
    ASSERT_TRUE(GetTableData(lines, b, index));
    ASSERT_EQ(b.records.size(), 3u);
    // One cell is assigned and two are edited in place, in different records and columns. If equal
    // values were held in one common buffer, the in-place edits would show up in the neighbouring
    // records.
    b.records[1][0] = QStringLiteral("50002");
    b.records[1][1].replace(QStringLiteral("830101"), QStringLiteral("1-83-001"));
    b.records[2][2].append(QStringLiteral("（追記）"));
    EXPECT_EQ(b.records[0], (QStringList{QStringLiteral("40001"), QStringLiteral("830101"), QStringLiteral("同じ長い備考の文字列です")}));
    EXPECT_EQ(b.records[1], (QStringList{QStringLiteral("50002"), QStringLiteral("1-83-001"), QStringLiteral("同じ長い備考の文字列です")}));
    EXPECT_EQ(b.records[2], (QStringList{QStringLiteral("40001"), QStringLiteral("830101"), QStringLiteral("同じ長い備考の文字列です（追記）")}));
}

TEST(ImportCsvTest, DamagedBlocksFail)
{
    struct Case {
        const char* name;
        QStringList lines;
    };
    // Most rows break the first block. In two_declared_three_present the first call takes the two
    // declared records and succeeds, then the second call finds 3,3 where a table line has to
    // stand. In last_line_table_with_rows the empty block T reads well, and U fails because the
    // list ends before its field names and its one record.
    const Case cases[] = {
        {"three_declared_two_present", Lines({u"0,\"T\",3", u"-1,\"A\"", u"1,1", u"2,2"})},
        {"two_declared_three_present", Lines({u"0,\"T\",2", u"-1,\"A\"", u"1,1", u"2,2", u"3,3"})},
        {"huge_count", Lines({u"0,\"T\",99999999999", u"-1,\"A\"", u"1,1"})},
        {"negative_count", Lines({u"0,\"T\",-1", u"-1,\"A\""})},
        {"count_not_a_number", Lines({u"0,\"T\",x", u"-1,\"A\"", u"1,1"})},
        {"empty_line", Lines({u"0,\"T\",2", u"-1,\"A\"", u"1,1", u"", u"2,2"})},
        {"field_count_differs", Lines({u"0,\"T\",1", u"-1,\"A\",\"B\"", u"1,1"})},
        {"unclosed_quote", Lines({u"0,\"T\",1", u"-1,\"A\",\"B\"", u"1,\"x,2"})},
        {"record_before_fields", Lines({u"0,\"T\",1", u"1,1", u"-1,\"A\""})},
        {"no_table_line", Lines({u"File,\"x\"", u"Ver,\"y\""})},
        {"empty_table_name", Lines({u"0,\"\",0", u"-1,\"A\""})},
        {"lone_opening_quote", Lines({u"0,\"T\",1", u"-1,\"A\"", u"\"x"})},
        {"last_line_table_with_rows", Lines({u"0,\"T\",0", u"-1,\"A\"", u"0,\"U\",1"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int index = 1;
        ImportBlock b;
        // Reading goes on while blocks succeed, so a case passes only if some call returns false.
        // Reaching the end of the lines with ok still true fails it, and the guard of four calls
        // ends the loop even if the index did not move.
        bool ok = true;
        // the damage may sit in the first or the second block
        for (int guard = 0; ok && index < c.lines.size() && guard < 4; ++guard) ok = GetTableData(c.lines, b, index);
        EXPECT_FALSE(ok);
    }
}

TEST(ImportCsvTest, WriterLinesSplitBack)
{
    // The line break has to be replaced before the value goes into a line, since the file is cut
    // into lines first. The reader leaves the marker as it is: a,b, CRLF, c comes back as
    // a,b<@CRLF>c.
    const QString value = QStringLiteral("a,b\r\nc");
    // The second value ends in a comma directly before its closing quote, so a splitter that
    // looked at commas alone would give a third, stray value.
    const QString line = QStringLiteral("1,\"") + ReplaceLineBreaks(value) + QStringLiteral("\",\"x,\"");
    const QStringList lines{QString(), QStringLiteral("0,\"T\",1"), QStringLiteral("-1,\"A\",\"B\""), line};
    int index = 1;
    ImportBlock b;
    ASSERT_TRUE(GetTableData(lines, b, index));
    EXPECT_EQ(b.records[0], (QStringList{QStringLiteral("a,b<@CRLF>c"), QStringLiteral("x,")}));
}

TEST(ImportCsvTest, BytesThatAreNotCp932FailTheFile)
{
    TempFolder tmp;
    const QString good = tmp.file(QStringLiteral("g.csv"));
    const QString bad = tmp.file(QStringLiteral("b.csv"));
    {
        // Both files live in this inner scope, so they are flushed and closed before ReadImportCsv
        // opens them.
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cp932::encode(QStringLiteral("0,\"T\",1\r\n-1,\"名\"\r\n1,\"北上川\"\r\n")));
        QFile g(bad);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // 0x81 opens a two-byte character in CP932, but 0x7F is not a valid second byte.
        const QByteArray broken("0,\"T\",1\r\n-1,\"A\"\r\n1,\"\x81\x7f\"\r\n");
        // Checks the premise of the test: the decoder marks such a pair with U+FFFD. If it did
        // not, the refusal below would have some other cause.
        ASSERT_TRUE(cp932::decode(broken).contains(QChar(0xFFFD)));
        g.write(broken);
    }
    QStringList lines;
    ASSERT_TRUE(ReadImportCsv(good, lines));
    // Three lines plus the empty entry at index 0; the line break that ends the file adds no fifth
    // entry.
    EXPECT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(3), QStringLiteral("1,\"北上川\""));
    EXPECT_FALSE(ReadImportCsv(bad, lines));
    EXPECT_FALSE(ReadImportCsv(tmp.file(QStringLiteral("none.csv")), lines));
}

}  // namespace
}  // namespace fendle::test
