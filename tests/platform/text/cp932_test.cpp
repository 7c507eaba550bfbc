/*
 * Pins the CP932 text functions against literal texts: byte counts, cuts at a byte limit, encoding
 * and decoding, width conversion and reading a file. Functions that must agree are also compared
 * with each other: byteLength with the size of encode's output, and appendEncoded's return value
 * with countUnrepresentable. Only the file test touches the disk, in a temporary folder.
 */
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace fendle;

TEST(Cp932, ByteLengthOfMixedText)
{
    EXPECT_EQ(cp932::byteLength(""), 0);
    EXPECT_EQ(cp932::byteLength("abc"), 3);
    EXPECT_EQ(cp932::byteLength("あいう"), 6);
    EXPECT_EQ(cp932::byteLength("ｱｲｳ"), 3);         // half-width katakana is single-byte
    // Two kanji at 2 bytes, A and 1 at 1 byte, two half-width kana at 1 byte: 4 + 2 + 2 = 8.
    EXPECT_EQ(cp932::byteLength("魚類A1ｶﾅ"), 8);
    EXPECT_EQ(cp932::byteLength("①"), 2);
    // A pasted text longer than a 16-bit count holds
    EXPECT_EQ(cp932::byteLength(QString(20000, QChar(0x3042))), 40000);
}

TEST(Cp932, CutNeverSplitsACharacter)
{
    // The limit is an upper bound: the fifth byte would be the first half of う, so the cut stops
    // at 4 bytes.
    EXPECT_EQ(cp932::cutToBytes("あいうえお", 5), "あい");
    EXPECT_EQ(cp932::cutToBytes("aあいう", 4), "aあ");
    EXPECT_EQ(cp932::cutToBytes("aあいう", 5), "aあい");
    EXPECT_EQ(cp932::cutToBytes("abc", 0), "");
    EXPECT_EQ(cp932::cutToBytes("abc", 10), "abc");
    // The two calls mirror each other: a (1 byte) and あ (2 bytes) are two characters in 3 bytes.
    EXPECT_EQ(cp932::charPosForBytes("aあい", 3), 2);
    EXPECT_EQ(cp932::bytesBefore("aあい", 2), 3);
}

TEST(Cp932, EncodeDecodeRoundTrip)
{
    const QString text = QStringLiteral("調査管理番号 R2016_01 ｶﾀｶﾅ ①髙");
    const QByteArray bytes = cp932::encode(text);
    EXPECT_EQ(bytes.size(), cp932::byteLength(text));
    EXPECT_EQ(cp932::decode(bytes), text);
    // Characters the code page lacks become '?'
    EXPECT_EQ(cp932::encode(QStringLiteral("a\u00E9b")), QByteArray("a?b"));
}

TEST(Cp932, AppendingEncodesAndCountsWhatTheCodePageLacks)
{
    struct Case {
        QString text;
        QByteArray bytes;
        int lacking;
    };
    const QChar high(0xD842), low(0xDFB7);  // the two halves of U+20BB7
    // A surrogate pair in the right order is one lacking character and gives one '?'. Halves that
    // are separated or reversed count one each, so high, z, low gives "?z?" and 2.
    const Case cases[] = {
        {QString(), QByteArray(), 0},
        {QStringLiteral("a1,\""), QByteArray("a1,\""), 0},
        {QStringLiteral("調査"), cp932::encode(QStringLiteral("調査")), 0},
        {QString(QChar(0)) + u'x', QByteArray("\0x", 2), 0},
        {QStringLiteral("a\u00E9b"), QByteArray("a?b"), 1},
        {QString(high) + low + u'z', QByteArray("?z"), 1},
        {QString(high) + u'z' + low, QByteArray("?z?"), 2},
        {QString(low) + high, QByteArray("??"), 2},
    };
    for (const Case& c : cases) {
        // The buffer starts filled, so a call that replaced its content instead of appending would
        // fail.
        QByteArray out("head");
        EXPECT_EQ(cp932::appendEncoded(c.text, out), c.lacking) << c.text.toStdString();
        EXPECT_EQ(out, QByteArray("head") + c.bytes) << c.text.toStdString();
        EXPECT_EQ(cp932::countUnrepresentable(c.text), c.lacking) << c.text.toStdString();
    }
}

TEST(Cp932, PlatformDependentCharacters)
{
    EXPECT_TRUE(cp932::isPlatformDependent(QChar(0x2460)));   // ① NEC special row
    EXPECT_TRUE(cp932::isPlatformDependent(QChar(0x9AD9)));   // 髙 IBM extension
    EXPECT_FALSE(cp932::isPlatformDependent(QChar(0x3042)));  // あ
    EXPECT_FALSE(cp932::isPlatformDependent(QChar(u'A')));
}

TEST(Cp932, WidthConversion)
{
    EXPECT_EQ(cp932::toNarrow(QStringLiteral("入力順１ＡＢ　")), QStringLiteral("入力順1AB "));
    EXPECT_EQ(cp932::toNarrow(QStringLiteral("利用＿基図")), QStringLiteral("利用_基図"));
    // A voiced kana narrows to two characters, the base and its sound mark; the widening below
    // joins them again.
    EXPECT_EQ(cp932::toNarrow(QStringLiteral("ガパヴア")), QStringLiteral("ｶﾞﾊﾟｳﾞｱ"));
    EXPECT_EQ(cp932::toWide(QStringLiteral("ｶﾞﾊﾟｱA1")), QStringLiteral("ガパアＡ１"));
}

TEST(Cp932, FilesKeepTextAndCrLf)
{
    test::TempFolder dir;
    const QString path = dir.file("t.txt");
    const QByteArray raw = cp932::encode(QStringLiteral("一行目\r\n二行目\r\n三\r\n"));
    {
        // The inner scope ends the QFile, which flushes and closes it before readFile opens the
        // path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(raw), raw.size());
    }
    EXPECT_EQ(raw.size(), 6 + 2 + 6 + 2 + 2 + 2);
    EXPECT_TRUE(raw.startsWith(QByteArray("\x88\xea", 2)));  // 一 in CP932
    QString back;
    ASSERT_TRUE(cp932::readFile(path, back));
    EXPECT_EQ(back, QStringLiteral("一行目\r\n二行目\r\n三\r\n"));
    QString err;
    EXPECT_FALSE(cp932::readFile(dir.file("missing.txt"), back, &err));
    EXPECT_FALSE(err.isEmpty());
}
