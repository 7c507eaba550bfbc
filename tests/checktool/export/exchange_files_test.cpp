// The file routines of the exchange and the map-data format: the copies that
// write the run's log line and say in a box what stood in the way, reading a
// set's text files, the numbered backup, and map sub-folders that are taken
// only when every file matches. The general operations they stand on are
// tested in tests/platform/os/file_ops_test.cpp.

#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/exchange/ExportRun.h"
#include "platform/gis/GisExchange.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "platform/text/Cp932.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ExchangeFilesTest, AProjectFolderCopyThatFailsLogsAndShowsItsReason)
{
    TempFolder tmp;
    const QString src = tmp.path() + QStringLiteral("/R1/GIS");
    const QString dst = tmp.path() + QStringLiteral("/set/Apri/GIS/");
    put(src + QStringLiteral("/a.mdb"), "map");
    put(dst + QStringLiteral("a.mdb/kept.txt"), "k");  // a folder where the copy goes
    struct Case {
        const char* what;
        QString kanriNo, reason;
    } cases[] = {
        {"an old file in the way", QStringLiteral("R1"), QStringLiteral("[%1a.mdb]を削除できません。").arg(dst)},
        {"a number that is no folder name", QStringLiteral("../R1"), QStringLiteral("調査管理番号[../R1]はフォルダ名に使えません。")},
    };
    for (const Case& c : cases) {
        const QString logPath = tmp.path() + QStringLiteral("/copy.log");
        ScriptedMessages boxes;
        {
            ExchangeLog log(logPath);
            EXPECT_FALSE(CopyProjectTree(c.kanriNo, src, dst, QStringLiteral("<CopyGISFiles>"))) << c.what;
        }
        ASSERT_EQ(boxes.count(), 1) << c.what;
        EXPECT_EQ(boxes.last().text, QStringLiteral("[%1]のコピーに失敗しました。\r\n%2\r\nファイルが使用されていないかご確認ください。\r\n\r\n<CopyGISFiles>")
                                         .arg(src, c.reason))
            << c.what;
        EXPECT_EQ(boxes.last().icon(), vbCritical);
        const QString logText = cp932::decode(read(logPath));
        EXPECT_TRUE(logText.contains(u'\t' + c.reason)) << c.what << ": " << logText.toStdString();
        EXPECT_EQ(read(dst + QStringLiteral("a.mdb/kept.txt")), "k");
    }
}

TEST(ExchangeFilesTest, ATargetThatCannotBeDeletedIsNamedBeforeTheCopy)
{
    TempFolder tmp;
    const QString src = tmp.path() + QStringLiteral("/src/");
    const QString dst = tmp.path() + QStringLiteral("/dst/");
    put(src + QStringLiteral("a.jpg"), "new");
    put(src + QStringLiteral("b.jpg"), "new");
    put(dst + QStringLiteral("b.jpg"), "old");
    // A folder of the file's name stands where the file goes: it cannot be deleted as a file.
    put(dst + QStringLiteral("a.jpg/kept.txt"), "k");
    const QString logPath = tmp.path() + QStringLiteral("/copy.log");
    ScriptedMessages boxes;
    {
        ExchangeLog log(logPath);
        EXPECT_FALSE(CopyOneFile(src + QStringLiteral("a.jpg"), dst + QStringLiteral("a.jpg"), 3));
        // An old file that can be deleted is replaced.
        EXPECT_TRUE(CopyOneFile(src + QStringLiteral("b.jpg"), dst + QStringLiteral("b.jpg"), 4));
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("[") + dst + QStringLiteral("a.jpg]を削除できません。"))) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    const QString logText = cp932::decode(read(logPath));
    EXPECT_TRUE(logText.contains(QStringLiteral("3件目: File[") + dst + QStringLiteral("a.jpg]を削除できないため、コピーできませんでした。")))
        << logText.toStdString();
    EXPECT_FALSE(logText.contains(QStringLiteral("のコピーに失敗しました。"))) << logText.toStdString();
    EXPECT_EQ(read(dst + QStringLiteral("a.jpg/kept.txt")), "k");
    EXPECT_EQ(read(dst + QStringLiteral("b.jpg")), "new");
}

TEST(ExchangeFilesTest, ReadTextFileReadsCp932Lines)
{
    TempFolder tmp;
    QStringList lines;
    EXPECT_FALSE(ReadTextFile(tmp.path() + QStringLiteral("/none.txt"), lines));
    ExchangeTextFile f;
    ASSERT_TRUE(f.Open(tmp.path() + QStringLiteral("/t.txt")));
    ASSERT_TRUE(f.WriteLine(QStringLiteral("一行目")));
    ASSERT_TRUE(f.WriteLine(QString()));
    ASSERT_TRUE(f.WriteLine(QStringLiteral("𠮷")));
    EXPECT_EQ(f.Unrepresentable(), 1);
    f.Close();
    EXPECT_EQ(read(tmp.path() + QStringLiteral("/t.txt")), QByteArray("\x88\xea\x8d\x73\x96\xda\r\n\r\n?\r\n"));
    ASSERT_TRUE(ReadTextFile(tmp.path() + QStringLiteral("/t.txt"), lines));
    EXPECT_EQ(lines, (QStringList{QString(), QStringLiteral("一行目"), QString(), QStringLiteral("?")}));
}

TEST(ExchangeFilesTest, ReadTextFileSplitsOnlyAtCrLfPairs)
{
    TempFolder tmp;
    const QString path = tmp.path() + QStringLiteral("/lines.txt");
    // a CR or LF alone stays in its line; the lines are those split at CR LF gives
    // The file is read in pieces of 64 KiB: a CR LF pair split between two
    // pieces, one at the start of a piece and a CR alone at the end of one.
    const QByteArray piece(65535, 'p');
    const QByteArray texts[] = {
        "a\rb\r\r\nc\nd\r\n\r\ne", "x\r", "\r\n", "\r\r\n\n", "last\r\n\r\n", "\ronly\n", "no break",
        piece + "\r\nnext\r\n", piece + "p\r\nnext", piece + "\rnext\r\n", "one\r\n" + piece + "\r\n\r\n",
    };
    for (const QByteArray& bytes : texts) {
        put(path, bytes);
        QStringList lines;
        ASSERT_TRUE(ReadTextFile(path, lines));
        QStringList expected = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        if (expected.last().isEmpty()) expected.removeLast();
        expected.prepend(QString());
        EXPECT_EQ(lines, expected) << bytes.left(80).toStdString();
    }
}

// A set's file is read within its bounds: a line of 1,048,576 bytes is read,
// one byte more refuses the file naming the line (also where the line runs
// over pieces of the read), and a file of over 268,435,456 bytes is refused
// by its size before it is read, not by a line of it.
TEST(ExchangeFilesTest, ReadTextFileRefusesALineOrAFileOverItsBound)
{
    TempFolder tmp;
    const os::OutsideFolder set(tmp.path() + u'/');
    const QString path = set.path(QStringLiteral("set.txt"));
    const QByteArray mebibyte(1 << 20, 'A');
    {
        put(path, "first\r\n" + mebibyte + "\r\nnext\r\n");
        QStringList lines;
        QString why;
        ASSERT_TRUE(ReadTextFile(set, QStringLiteral("set.txt"), lines, &why)) << why.toStdString();
        EXPECT_EQ(lines, (QStringList{QString(), QStringLiteral("first"), QString::fromLatin1(mebibyte), QStringLiteral("next")}));
    }
    const struct {
        const char* what;
        QByteArray bytes;
        QString why;
    } refused[] = {
        {"a second line a byte over", "first\r\n" + mebibyte + "A\r\nnext\r\n",
         QStringLiteral("[%1]の2行目は長すぎるため読み込めません（1,048,576バイトを超えています）。").arg(path)},
        {"a first line over it, with no line break", mebibyte + "AAA",
         QStringLiteral("[%1]の1行目は長すぎるため読み込めません（1,048,576バイトを超えています）。").arg(path)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        put(path, c.bytes);
        QStringList lines;
        QString why;
        EXPECT_FALSE(ReadTextFile(set, QStringLiteral("set.txt"), lines, &why));
        EXPECT_EQ(why.toStdString(), c.why.toStdString());
        EXPECT_EQ(lines, QStringList{QString()}) << "nothing of the file is kept";
    }
    {
        put(path, "first\r\n");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize((qint64(256) << 20) + 1));  // sparse: no disk is taken
        f.close();
        QStringList lines;
        QString why;
        EXPECT_FALSE(ReadTextFile(set, QStringLiteral("set.txt"), lines, &why));
        EXPECT_EQ(why.toStdString(),
                  QStringLiteral("[%1]は大きすぎるため読み込めません（読み込めるのは268,435,456バイトまでです）。").arg(path).toStdString());
        EXPECT_EQ(lines, QStringList{QString()});
    }
}

TEST(ExchangeFilesTest, BackupTakesTheNextFreeNumberAndStopsAfter999)
{
    TempFolder tmp;
    ScriptedMessages boxes;
    const QString set = tmp.path() + QStringLiteral("/R1/");
    put(set + QStringLiteral("R1.txt"), "header");
    QDir().mkpath(tmp.path() + QStringLiteral("/R1_BK001"));
    ASSERT_TRUE(BackupFiles(set));
    EXPECT_EQ(read(tmp.path() + QStringLiteral("/R1_BK002/R1.txt")), "header");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("バックアップフォルダ[R1_BK002]を作成しました。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("確認メッセージ"));
    // A backup is copied whole beside its name and named only once it is on
    // the disk: one the disk does not take never stands under a backup's
    // name, and leaves nothing beside it.
    const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
    QStringList synced;
    os::SetSyncFailureForTest([&](const QString& path) {
        synced << path;
        return QFileInfo(path).fileName() == QStringLiteral("R1.txt");
    });
    boxes.clear();
    EXPECT_FALSE(BackupFiles(set));
    os::SetSyncFailureForTest({});
    EXPECT_FALSE(synced.isEmpty());
    // the box names the backup and says why (the file the disk did not take)
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("[%1/R1]のバックアップに失敗しました。\r\n").arg(tmp.path()))) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("R1.txt]をディスクに書き込めませんでした"))) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("\r\n\r\n<BackupFiles>"))) << boxes.last().text.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("R1"), QStringLiteral("R1_BK001"), QStringLiteral("R1_BK002")}));
    for (int n = 3; n <= 999; ++n) QDir().mkpath(tmp.path() + QStringLiteral("/R1_BK%1").arg(n, 3, 10, QLatin1Char('0')));
    boxes.clear();
    EXPECT_FALSE(BackupFiles(set));
    EXPECT_EQ(boxes.count(), 0);
}

class GisExchangeTest : public ::testing::Test {
public:
    void SetUp() override
    {
        gx.SetDataPath(data.path() + u'/');
        put(data.path() + QStringLiteral("/R1/GIS/R1.mdb"), "map");
        put(data.path() + QStringLiteral("/R1/GIS/地区.shp"), "shape");
    }
    TempFolder data, set, back;
    gis::GisExchange gx;
};

TEST_F(GisExchangeTest, ExportAndImportOneFormat)
{
    bool ok = false;
    gx.Export(QStringLiteral("R1"), set.path() + QStringLiteral("/GIS"), ok);
    ASSERT_TRUE(ok) << gx.LastError().toStdString();
    const QString sub = set.path() + QStringLiteral("/GIS/R1/");
    const QList<QByteArray> manifest = read(sub + QStringLiteral("GisManifest.txt")).split('\n');
    ASSERT_GE(manifest.size(), 3);
    EXPECT_EQ(manifest.at(0), "FendleGIS 1");
    EXPECT_TRUE(manifest.at(1).startsWith("R1.mdb\t3\t"));

    gis::GisExchange in;
    in.SetDataPath(back.path());
    in.Import(QStringLiteral("R1"), sub.chopped(1), 0, 1, 0, ok);
    ASSERT_TRUE(ok) << in.LastError().toStdString();
    EXPECT_EQ(read(back.path() + QStringLiteral("/R1/GIS/地区.shp")), "shape");
    EXPECT_TRUE(QDir(back.path() + QStringLiteral("/R1/GIS")).entryList(QDir::Hidden | QDir::Files).size() == 2) << "no temporary file left";

    // a project without map files: no sub-folder, success
    gx.Export(QStringLiteral("R2"), set.path() + QStringLiteral("/GIS2"), ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(QFileInfo::exists(set.path() + QStringLiteral("/GIS2/R2")));
}

TEST_F(GisExchangeTest, ImportRefusesAChangedFileOrABadName)
{
    bool ok = false;
    gx.Export(QStringLiteral("R1"), set.path() + QStringLiteral("/GIS"), ok);
    ASSERT_TRUE(ok);
    const QString sub = set.path() + QStringLiteral("/GIS/R1/");
    put(back.path() + QStringLiteral("/R1/GIS/R1.mdb"), "old");
    gis::GisExchange in;
    in.SetDataPath(back.path());

    put(sub + QStringLiteral("地区.shp"), "shapf");  // same size, other content
    in.Import(QStringLiteral("R1"), sub, 0, 1, 0, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(read(back.path() + QStringLiteral("/R1/GIS/R1.mdb")), "old") << "nothing changed";

    put(sub + QStringLiteral("GisManifest.txt"), "FendleGIS 1\n../escape\t1\tab\n");
    in.Import(QStringLiteral("R1"), sub, 0, 1, 0, ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(in.LastError().isEmpty());
    in.Import(QStringLiteral("../R1"), sub, 0, 1, 0, ok);
    EXPECT_FALSE(ok);
}

// The map sub-folder came with a set from outside: nothing of it is read
// through a link, and no name of it becomes a hidden entry of ours (the
// journal of a set has such a name), each said with the path; the export
// never carries the programs' hidden entries into a set.
TEST_F(GisExchangeTest, ImportReadsNoLinkAndTakesNoHiddenName)
{
    put(data.path() + QStringLiteral("/R1/GIS/.地区.shp.saving-3a"), "a cut-off write");
    bool ok = false;
    gx.Export(QStringLiteral("R1"), set.path() + QStringLiteral("/GIS"), ok);
    ASSERT_TRUE(ok) << gx.LastError().toStdString();
    const QString sub = set.path() + QStringLiteral("/GIS/R1/");
    EXPECT_FALSE(QFileInfo::exists(sub + QStringLiteral(".地区.shp.saving-3a"))) << "a hidden entry travelled";
    EXPECT_FALSE(read(sub + QStringLiteral("GisManifest.txt")).contains(".地区")) << "a hidden entry is listed";
    const QByteArray manifest = read(sub + QStringLiteral("GisManifest.txt"));
    TempFolder outside;
    put(outside.path() + QStringLiteral("/R1.mdb"), "map");  // the same bytes as the set's own
    put(outside.path() + QStringLiteral("/GisManifest.txt"), manifest);
    const QByteArray journal = "FendleSet 1\n";
    const QByteArray journalLine = QByteArray(".zz.placing\t") + QByteArray::number(journal.size()) + '\t' +
                                   QCryptographicHash::hash(journal, QCryptographicHash::Sha256).toHex() + '\n';
    struct Case {
        const char* what;
        std::function<void()> damage;
        QString reason;  // how LastError begins
    } cases[] = {
        {"a hidden file with its manifest line",
         [&] {
             put(sub + QStringLiteral(".zz.placing"), journal);
             put(sub + QStringLiteral("GisManifest.txt"), manifest + journalLine);
         },
         QStringLiteral("[%1]の地図データの目録%2行目の名前[.zz.placing]は「.」で始まるため取り込めません。").arg(sub).arg(manifest.count('\n') + 1)},
        {"the manifest a link", [&] { ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/GisManifest.txt"), sub + QStringLiteral("GisManifest.txt"))); },
         QStringLiteral("[%1GisManifest.txt]はリンクのため読み込めません。").arg(sub)},
        {"a map file a link", [&] { ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/R1.mdb"), sub + QStringLiteral("R1.mdb"))); },
         QStringLiteral("[%1R1.mdb]はリンクのため読み込めません。").arg(sub)},
        {"a map file longer than its line", [&] { put(sub + QStringLiteral("R1.mdb"), "map and more"); },
         QStringLiteral("地図データ[R1.mdb]が目録と一致しません。")},
    };
    const QString kept = set.path() + QStringLiteral("/kept/");
    ASSERT_TRUE(os::CopyFolderTree(sub, kept));
    for (const Case& c : cases) {
        os::RemoveEntry(os::WithoutSlash(sub));
        ASSERT_TRUE(os::CopyFolderTree(kept, sub));
        for (const QString& name : {QStringLiteral("GisManifest.txt"), QStringLiteral("R1.mdb")})
            if (c.reason.contains(name + QStringLiteral("]はリンク"))) QFile::remove(sub + name);
        c.damage();
        put(back.path() + QStringLiteral("/R1/GIS/R1.mdb"), "old");
        gis::GisExchange in;
        in.SetDataPath(back.path());
        in.Import(QStringLiteral("R1"), sub, 0, 1, 0, ok);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_TRUE(in.LastError().startsWith(c.reason)) << c.what << ": " << in.LastError().toStdString();
        EXPECT_EQ(read(back.path() + QStringLiteral("/R1/GIS/R1.mdb")), "old") << c.what << ": nothing changed";
        EXPECT_EQ(QDir(back.path() + QStringLiteral("/R1/GIS")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("R1.mdb")})
            << c.what;
    }
    // the sub-folder itself a link
    os::RemoveEntry(os::WithoutSlash(sub));
    ASSERT_TRUE(QFile::link(outside.path(), os::WithoutSlash(sub)));
    gis::GisExchange in;
    in.SetDataPath(back.path());
    in.Import(QStringLiteral("R1"), sub, 0, 1, 0, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(in.LastError().startsWith(QStringLiteral("[%1]はリンクのため読み込めません。").arg(os::WithoutSlash(sub)))) << in.LastError().toStdString();
    EXPECT_EQ(read(back.path() + QStringLiteral("/R1/GIS/R1.mdb")), "old");
}

}  // namespace
}  // namespace fendle::test
