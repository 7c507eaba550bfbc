// Saving streams the parts of a workbook into its package (ZipWriter), and
// cells keep their texts in blocks their copies share (CellText): what a
// saved workbook holds is checked by reading it back with the engine and
// with independent readers (python3's zipfile and openpyxl).

#include "platform/xlsx/CellText.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlConstants.h"
#include "platform/xlsx/Zip.h"
#include "support/TestEnv.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace fendle;
using namespace fendle::xlsx;

namespace {

// Python's zipfile reads the package and checks every member's CRC; "ok" or why not.
QString zipCheckedByPython(const QString& path)
{
    const test::ReaderRun run = test::runReaderScript(
        QStringLiteral("import sys, zipfile\n"
                       "z = zipfile.ZipFile(sys.argv[1])\n"
                       "bad = z.testzip()\n"
                       "print('ok' if bad is None else 'bad member ' + bad)\n"),
        {path}, true, {{QStringLiteral("zipfile"), QStringLiteral("python3")}});
    return run.ok ? QString::fromUtf8(run.output).trimmed() : run.error;
}

QByteArray pseudoRandomBytes(qsizetype n, quint32 seed)
{
    QRandomGenerator g(seed);
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) b[i] = char(g.bounded(256));
    return b;
}

}  // namespace

TEST(ZipWriter, MembersWrittenInPiecesReadBackAsWritten)
{
    test::TempFolder tmp;
    // XML-like text of several megabytes, given in pieces of uneven sizes;
    // a stored picture-like member; an empty member; a name outside ASCII.
    QByteArray xml;
    for (int i = 0; xml.size() < (5 << 20); ++i) xml += "<row r=\"" + QByteArray::number(i) + "\"><c t=\"s\"><v>" + QByteArray::number(i % 977) + "</v></c></row>";
    const QByteArray picture = pseudoRandomBytes(300000, 7);
    const QString path = tmp.file(QStringLiteral("pieces.zip"));
    {
        ZipWriter zip(path, 4);
        ASSERT_TRUE(zip.ok()) << zip.error().toStdString();
        ASSERT_TRUE(zip.begin(QStringLiteral("xl/worksheets/sheet1.xml"), true));
        const qsizetype pieces[] = {1, 17, 65536, 65537, 3, 1 << 20};
        qsizetype at = 0;
        for (int k = 0; at < xml.size(); ++k) {
            const qsizetype n = std::min(pieces[k % 6], xml.size() - at);
            ASSERT_TRUE(zip.write(xml.constData() + at, size_t(n)));
            at += n;
        }
        ASSERT_TRUE(zip.end());
        ASSERT_TRUE(zip.add(QStringLiteral("xl/media/image1.jpeg"), picture, false));
        ASSERT_TRUE(zip.add(QStringLiteral("empty.xml"), QByteArray(), true));
        ASSERT_TRUE(zip.add(QStringLiteral("名前/日本語.xml"), QByteArray("<a>調査</a>"), true));
        ASSERT_TRUE(zip.finish()) << zip.error().toStdString();
    }
    QMap<QString, QByteArray> members;
    QString err;
    ASSERT_TRUE(readZip(path, &members, &err)) << err.toStdString();
    ASSERT_EQ(members.size(), 4);
    EXPECT_TRUE(members.value(QStringLiteral("xl/worksheets/sheet1.xml")) == xml);
    EXPECT_TRUE(members.value(QStringLiteral("xl/media/image1.jpeg")) == picture);
    EXPECT_TRUE(members.contains(QStringLiteral("empty.xml")));
    EXPECT_TRUE(members.value(QStringLiteral("empty.xml")).isEmpty());
    EXPECT_EQ(members.value(QStringLiteral("名前/日本語.xml")), QByteArray("<a>調査</a>"));
    // The text was deflated, the picture stored as it is.
    EXPECT_LT(QFileInfo(path).size(), xml.size() / 4 + picture.size() + 4096);
    EXPECT_EQ(zipCheckedByPython(path), QStringLiteral("ok"));
}

TEST(ZipWriter, MisuseAndUnwritableFilesFailWithAReason)
{
    test::TempFolder tmp;
    {
        ZipWriter zip(tmp.file(QStringLiteral("no/such/folder/a.zip")), 1);
        EXPECT_FALSE(zip.ok());
        EXPECT_FALSE(zip.error().isEmpty());
        EXPECT_FALSE(zip.add(QStringLiteral("a.xml"), QByteArray("<a/>"), true));
        EXPECT_FALSE(zip.finish());
    }
    const struct {
        const char* what;
        std::function<bool(ZipWriter&)> steps;
    } misuse[] = {
        {"writing before a member begins", [](ZipWriter& z) { return z.write(QByteArray("x")); }},
        {"ending no member", [](ZipWriter& z) { return z.end(); }},
        {"beginning a member inside another", [](ZipWriter& z) { return z.begin(QStringLiteral("a"), true) && z.begin(QStringLiteral("b"), true); }},
        {"finishing inside a member", [](ZipWriter& z) { return z.begin(QStringLiteral("a"), true) && z.finish(); }},
    };
    for (const auto& m : misuse) {
        SCOPED_TRACE(m.what);
        ZipWriter zip(tmp.file(QStringLiteral("misuse.zip")), 1);
        ASSERT_TRUE(zip.ok());
        EXPECT_FALSE(m.steps(zip));
        EXPECT_FALSE(zip.ok());
        EXPECT_FALSE(zip.error().isEmpty());
        // Nothing goes on after the first failure.
        EXPECT_FALSE(zip.add(QStringLiteral("later.xml"), QByteArray("<a/>"), true));
    }
}

TEST(ZipWriter, TheProgressHookSeesTheShareOfMembersWritten)
{
    test::TempFolder tmp;
    std::vector<double> shares;
    SetZipWriteProgressHookForTest([&shares](double s) { shares.push_back(s); });
    auto wb = Workbook::create();
    for (int r = 1; r <= 3000; ++r) wb->sheet(1)->cells(r, 1).setText(QStringLiteral("行%1").arg(r));
    wb->addSheet(QStringLiteral("二枚目"))->cells(1, 1).setNumber(2);
    QString err;
    const bool saved = wb->saveAs(tmp.file(QStringLiteral("progress.xlsx")), &err);
    SetZipWriteProgressHookForTest({});
    ASSERT_TRUE(saved) << err.toStdString();
    ASSERT_GE(shares.size(), 10u);  // one a member, then the whole
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GT(shares.front(), 0.0);
    EXPECT_EQ(shares.back(), 1.0);
    EXPECT_TRUE(std::any_of(shares.begin(), shares.end(), [](double s) { return s >= 0.5 && s < 1.0; }));
}

TEST(CellText, CopiesShareTheTextAndAChangedCopyLeavesTheOthers)
{
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    ws->cells(1, 1).setText(QStringLiteral("アユ（天然）"));
    ws->cells(1, 1).setCharactersColor(1, 2, 0x0000FF);
    ws->cells(1, 2).setText(QStringLiteral("オイカワ"));
    ws->copyRows(1, 1, 3);
    ws->copyRows(1, 1, 5);
    // The copies hold the same characters and runs.
    EXPECT_EQ(ws->text(3, 1), QStringLiteral("アユ（天然）"));
    ASSERT_TRUE(ws->richText(3, 1));
    EXPECT_EQ(ws->richText(3, 1)->size(), 2u);
    EXPECT_EQ(ws->findCell(3, 1)->text.view().utf16(), ws->findCell(1, 1)->text.view().utf16());
    // Changing one copy (new text, new runs, runs dropped) changes it alone.
    ws->cells(3, 2).setText(QStringLiteral("ウグイ"));
    ws->cells(5, 1).setCharactersColor(3, 2, 0xFF0000);
    ws->cells(3, 1).setNumber(12);
    EXPECT_EQ(ws->text(1, 2), QStringLiteral("オイカワ"));
    EXPECT_EQ(ws->text(5, 2), QStringLiteral("オイカワ"));
    EXPECT_EQ(ws->text(3, 2), QStringLiteral("ウグイ"));
    ASSERT_TRUE(ws->richText(1, 1));
    EXPECT_EQ(ws->richText(1, 1)->size(), 2u);
    ASSERT_TRUE(ws->richText(5, 1));
    EXPECT_EQ(ws->richText(5, 1)->size(), 3u);
    EXPECT_EQ(ws->text(5, 1), QStringLiteral("アユ（天然）"));
    EXPECT_EQ(ws->richText(3, 1), nullptr);
    EXPECT_EQ(ws->text(3, 1), QStringLiteral("12"));
    // A text with no characters is no text.
    const CellText empty{QString()};
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.rich(), nullptr);
    EXPECT_TRUE(empty.toString().isEmpty());
}

// A sheet far larger than the writer's buffer, of texts every way a cell
// holds them, written and read back whole by the engine, openpyxl and zipfile.
TEST(StreamedSave, ALargeSheetOfEveryKindOfTextReadsBackAsWritten)
{
    test::TempFolder tmp;
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    const QString lone = QString(QChar(char16_t(0xD800)));
    const QString longText(40000, QChar(u'長'));
    // What each text is written as, then read back as.
    const struct {
        QString written;
        QString read;
    } texts[] = {
        {QStringLiteral("調査地区 & <左岸> \"右岸\""), QStringLiteral("調査地区 & <左岸> \"右岸\"")},
        {QStringLiteral(" 前後に空白 "), QStringLiteral(" 前後に空白 ")},
        {QStringLiteral("改行\nあり\tタブ"), QStringLiteral("改行\nあり\tタブ")},
        {QStringLiteral("制御\x01文字\x1F"), QStringLiteral("制御文字")},
        {QStringLiteral("絵文字🐟の魚"), QStringLiteral("絵文字🐟の魚")},
        {QStringLiteral("対のない") + lone + QStringLiteral("代用"), QStringLiteral("対のない?代用")},
        {longText, longText.left(32767)},
    };
    const int kinds = int(std::size(texts));
    // 3,000 rows of ten cells (a sheet part of a megabyte): species
    // names repeated, numbers, unique texts, and the texts above one a row
    // in turn on the first rows (then 種 again).
    constexpr int kRows = 3000;
    const auto fourth = [&](int r) { return r <= kinds ? texts[r - 1] : texts[0]; };
    for (int r = 1; r <= kRows; ++r) {
        ws->cells(r, 1).setText(QStringLiteral("種%1").arg(r % 300));
        ws->cells(r, 2).setNumber(r * 0.5);
        ws->cells(r, 3).setText(QStringLiteral("記録%1-アユ").arg(r));
        ws->cells(r, 4).setText(fourth(r).written);
        for (int c = 5; c <= 10; ++c) ws->cells(r, c).setText(QStringLiteral("%1:%2").arg(r).arg(c));
    }
    ws->range(1, 1, kRows, 10).setBorderAround(xlContinuous, xlThin);
    ws->cells(2, 11).setText(QStringLiteral("一部赤"));
    ws->cells(2, 11).setCharactersColor(1, 2, 0x0000FF);
    ws->setFormula(3, 11, QStringLiteral("=SUM(B1:B2)"));
    const QString path = tmp.file(QStringLiteral("large.xlsx"));
    QString err;
    ASSERT_TRUE(wb->saveAs(path, &err)) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral(".large.xlsx.saving"))));

    QMap<QString, QByteArray> members;
    ASSERT_TRUE(readZip(path, &members, &err)) << err.toStdString();
    // Each text once in the table, every use counted.
    const QByteArray sst = members.value(QStringLiteral("xl/sharedStrings.xml"));
    const int unique = 300 + kRows + kinds + kRows * 6 + 1;
    EXPECT_TRUE(sst.contains(QByteArray("count=\"") + QByteArray::number(kRows * 9 + 1) + "\" uniqueCount=\"" +
                             QByteArray::number(unique) + "\""))
        << sst.left(300).toStdString();
    EXPECT_GT(members.value(QStringLiteral("xl/worksheets/sheet1.xml")).size(), 1 << 19);  // the writer hands on 256 KB at a time
    EXPECT_TRUE(sst.contains("<si><t xml:space=\"preserve\"> 前後に空白 </t></si>"));
    EXPECT_TRUE(sst.contains("<si><t>調査地区 &amp; &lt;左岸&gt; &quot;右岸&quot;</t></si>"));

    auto back = Workbook::open(path, &err);
    ASSERT_TRUE(back) << err.toStdString();
    Worksheet* b = back->sheet(1);
    for (int r = 1; r <= kRows; ++r) {
        ASSERT_EQ(b->text(r, 1), QStringLiteral("種%1").arg(r % 300)) << r;
        ASSERT_EQ(b->cells(r, 2).number(), r * 0.5) << r;
        ASSERT_EQ(b->text(r, 3), QStringLiteral("記録%1-アユ").arg(r)) << r;
        ASSERT_EQ(b->text(r, 4), fourth(r).read) << r;
        ASSERT_EQ(b->text(r, 10), QStringLiteral("%1:10").arg(r)) << r;
    }
    ASSERT_TRUE(b->richText(2, 11));
    EXPECT_EQ(b->richText(2, 11)->at(0).font.color.toVb(), 0x0000FF);
    EXPECT_EQ(b->findCell(3, 11)->type, Cell::Formula);
    EXPECT_EQ(b->borderAt(kRows, 10, xlEdgeBottom), LineStyle::Thin);

    EXPECT_EQ(zipCheckedByPython(path), QStringLiteral("ok"));
    const QJsonObject dump = test::openpyxlDump(path);
    ASSERT_FALSE(dump.contains(QStringLiteral("error"))) << dump.value(QStringLiteral("error")).toString().toStdString();
}
