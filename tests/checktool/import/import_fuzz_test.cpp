// Damaged copies of a set's header and CSV lines (fixed seed, bounded
// rounds): truncations, byte flips, dropped and doubled lines, UTF-8 with a
// byte-order mark, huge counts and hostile names. The readers never crash,
// never hand out a record whose field count differs from its field names,
// and a header with a 管理番号 that is not one path component is refused.

#include "checktool/exchange/ImportCsv.h"
#include "checktool/exchange/ImportHeader.h"
#include "checktool/shell/ToolState.h"
#include "foundation/Settings.h"
#include "platform/os/ProgramFolder.h"
#include "platform/text/Cp932.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <random>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// Two blocks with two records and one, holding a quoted comma, a line break marker and empty
// values, so that damage can hit each of these forms.
const char16_t* const kCsv[] = {
    u"File,\"R1.csv\"",   u"Ver,\"4.00\"",  u"0,\"T_調査基本情報\",2", u"-1,\"業務コード\",\"業務名\",\"備考\"",
    u"1,5,\"北上川,調査\",\"a<@CRLF>b\"", u"2,6,\"\",\"\"", u"0,\"T_魚類調査設定\",1", u"-1,\"調査設定ID\",\"業務コード\"",
    u"1,10,5",
};

// A complete header for the river edition. The header test writes it undamaged in round 0 and
// damaged from then on.
const char16_t* const kHeader[] = {
    u"Fendleシステム - 調査データファイル", u"ファイル作成日: 2026/06/01", u"", u"【業務内容】", u"業務名  : 調査",
    u"発注機関: 事務所", u"河川名  : 北上川 雫石川", u"業者名  : 業者", u"調査年度: 2026", u"分野    : 魚類",
    u"種別    : 1", u"管理番号: R2026_82_8201_1_A1001", u"", u"【CSVファイル】", u"基本ファイル: ○", u"文献ファイル: ×", u"未掲載ファイル: ○",
};

// Every line ends in CRLF, the last one too, and the text is CP932 as in a real set, so byte
// damage can split a two-byte character.
QByteArray Join(const QStringList& lines) { return cp932::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

QStringList Base(const char16_t* const* begin, const char16_t* const* end)
{
    QStringList out;
    for (auto p = begin; p != end; ++p) out << QString::fromUtf16(*p);
    return out;
}

// One damaged copy of bytes.
QByteArray DamageForFuzz(const QByteArray& bytes, std::mt19937& rng)
{
    QByteArray b = bytes;
    // Cutting at the line feed leaves the carriage return on each piece, so joining with a line
    // feed gives back the same bytes apart from the line dropped or doubled.
    QList<QByteArray> lines = b.split('\n');
    // The text with the zero byte needs its length given, because the plain constructor would stop
    // at the zero and keep only the a.
    const QByteArray hostile[] = {"../x", "/tmp/x", "..\\x", QByteArray("a\0b", 3), QByteArray(5000, 'A'), "99999999999999",
                                  "-5"};
    // Remainders 0 to 4 each have their own kind of damage, while 5, 6 and 7 share the default, so
    // about three rounds in eight insert a hostile text.
    switch (rng() % 8) {
    // The + 1 lets the cut fall anywhere from 0, an empty file, up to the full size, which leaves
    // the copy unchanged.
    case 0: b.truncate(static_cast<int>(rng() % (b.size() + 1))); break;
    case 1:
        for (int i = 0; i < 4 && !b.isEmpty(); ++i) b[static_cast<int>(rng() % b.size())] = static_cast<char>(rng() % 256);
        break;
    case 2:
        if (!lines.isEmpty()) lines.removeAt(static_cast<int>(rng() % lines.size()));
        b = lines.join('\n');
        break;
    case 3:
        if (!lines.isEmpty()) {
            const int i = static_cast<int>(rng() % lines.size());
            lines.insert(i, lines.at(i));
        }
        b = lines.join('\n');
        break;
    // The characters stay the same and only the encoding changes, as when an editor saves the file
    // as UTF-8.
    case 4: b = QByteArray("\xEF\xBB\xBF") + cp932::decode(bytes).toUtf8(); break;
    default: {
        // a hostile text in place of one comma- or colon-separated value
        const QByteArray& h = hostile[rng() % std::size(hostile)];
        const int at = static_cast<int>(rng() % (b.size() + 1));
        const int sep = b.indexOf(rng() % 2 ? ',' : ':', at);
        // With no separator after the random position the copy stays undamaged, so a round may
        // well be read successfully.
        if (sep >= 0) {
            const int endAt = std::max(b.indexOf(',', sep + 1), b.indexOf('\r', sep + 1));
            // When neither a comma nor a carriage return follows, endAt is -1 and everything after
            // the separator gives way to the hostile text.
            b = b.left(sep + 1) + h + (endAt > sep ? b.mid(endAt) : QByteArray());
        }
        break;
    }
    }
    return b;
}

TEST(ImportFuzzTest, DamagedCsvLinesNeverGiveShiftedRecords)
{
    TempFolder tmp;
    const QByteArray good = Join(Base(std::begin(kCsv), std::end(kCsv)));
    // The fixed seed gives the same sequence of damage on each run, so a failing round can be
    // repeated. Adding or removing an rng() call changes all rounds after it.
    std::mt19937 rng(4411);
    const QString path = tmp.file(QStringLiteral("f.csv"));
    int read = 0, refused = 0;
    for (int round = 0; round < 400; ++round) {
        {
            QFile f(path);
            // One path serves all rounds. Truncate keeps the tail of a longer earlier copy from
            // surviving behind a shorter one.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(DamageForFuzz(good, rng));
        }
        QStringList lines;
        if (!ReadImportCsv(path, lines)) {
            ++refused;
            continue;
        }
        int index = 1;
        for (int guard = 0; index < lines.size(); ++guard) {
            // Nine base lines cannot hold anywhere near 64 blocks, so reaching this limit means
            // that the reader is not getting through the list.
            ASSERT_LT(guard, 64);
            ImportBlock b;
            const int before = index;
            if (!GetTableData(lines, b, index)) {
                ++refused;
                break;
            }
            // A successful call has to move the index forward, otherwise the caller's loop would
            // read the same block again and again.
            ASSERT_GT(index, before);
            ++read;
            ASSERT_FALSE(b.table.isEmpty());
            // A record with fewer or more values than field names would put values under the wrong
            // columns on import.
            for (const QStringList& r : b.records) ASSERT_EQ(r.size(), b.fields.size());
        }
    }
    // Both outcomes have to occur. If everything were refused, the checks on blocks would never
    // have run, and if nothing were, the damage would have had no effect.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

TEST(ImportFuzzTest, DamagedHeadersAreRefusedOrReadSafely)
{
    TestDatabases db;
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    TempFolder tmp;
    ScriptedMessages boxes;
    AppConfig.Systemflag = 0;
    const QString folder = tmp.path() + QStringLiteral("/R1/");
    // The Csv folder stays empty in all rounds, since only the header is under test here.
    QDir().mkpath(folder + QStringLiteral("Csv"));
    const QByteArray good = Join(Base(std::begin(kHeader), std::end(kHeader)));
    std::mt19937 rng(4412);
    int accepted = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        {
            QFile f(folder + QStringLiteral("R1.txt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(round == 0 ? good : DamageForFuzz(good, rng));
        }
        GyomuData g;
        VerData v;
        if (GetTxtFileData(folder, g, v)) {
            ++accepted;
            // An accepted number has to be usable as one folder name, so values such as ../x must
            // have led to a refusal before this point.
            ASSERT_TRUE(IsSinglePathComponent(g.KanriNo)) << g.KanriNo.toStdString();
            ASSERT_TRUE(g.KanriNo.startsWith(u'R'));
            // The path is either empty or inside the set's own folder, whatever the damaged header
            // says.
            ASSERT_TRUE(g.CsvPath[1].isEmpty() || g.CsvPath[1].startsWith(folder));
        } else {
            ++refused;
        }
    }
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
    // nothing was written beside the header
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
    ResetToolState();
}

}  // namespace
}  // namespace fendle::test
