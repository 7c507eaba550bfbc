// Name folding, the Japanese order and Jet's Like.

#include "platform/db/Database.h"
#include "platform/db/DbText.h"

#include <gtest/gtest.h>

using namespace fendle;

TEST(DbText, NamesMatchIgnoringCaseAndWidth)
{
    // Equal keys mean the same name. A half-width kana and its separate voicing mark fold into one
    // letter (ｶﾞ into ガ), and the full-width space and underscore fold too, but hiragana and
    // katakana stay apart.
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"入力順１", "入力順1", true},  {"利用＿基図", "利用_基図", true}, {"ＦＡＸ", "fax", true},
        {"ｶﾞｲﾄﾞ", "ガイド", true},     {"ﾊﾟﾝ", "パン", true},            {"ｳﾞ", "ヴ", true},
        {"入力順1", "入力順2", false}, {"かな", "カナ", false},          {"T_魚　1", "T_魚 1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DbNameKey(QString::fromUtf8(c.a)) == DbNameKey(QString::fromUtf8(c.b)), c.same) << c.a << " / " << c.b;
}

TEST(DbText, JapaneseOrder)
{
    // ASCII (case ignored) before kana, hiragana before katakana, level-1 kanji by reading
    const char* ordered[] = {"1", "A", "b", "Ｃ", "あ", "い", "ア", "イ", "ン", "亜", "下", "支", "上"};
    // Compares each entry with its neighbour only, so an entry added to the list must stand at its
    // place in the order.
    for (size_t i = 0; i + 1 < std::size(ordered); ++i)
        EXPECT_LT(dbtext::Compare(QString::fromUtf8(ordered[i]), QString::fromUtf8(ordered[i + 1])), 0)
            << ordered[i] << " < " << ordered[i + 1];
    // Letters that differ only in case or width compare as equal, not merely as close neighbours.
    EXPECT_EQ(dbtext::Compare(QStringLiteral("abc"), QStringLiteral("ＡＢＣ")), 0);
    EXPECT_EQ(dbtext::Compare(QStringLiteral("ｶﾞ"), QStringLiteral("ガ")), 0);
    EXPECT_LT(dbtext::Compare(QStringLiteral("アユ"), QStringLiteral("アユカケ")), 0);  // prefix first
}

TEST(DbText, JetLike)
{
    // Here % and _ are plain characters, unlike in SQL's LIKE, and a [ that is never closed stands
    // for itself. In abcbxd the pattern *b?d fails at the first b, where d would have to match the
    // second b, so the matcher must go on to that b and take x for the ?. In abcbd neither b has
    // exactly one character before a d.
    const struct {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"R2016_1", "R####_#", true}, {"R201X_1", "R####_#", false}, {"アユ", "ア*", true},
        {"アユ", "*ユ", true},         {"アユ", "?", false},          {"アユ", "??", true},
        {"x*y", "x[*]y", true},        {"xay", "x[*]y", false},       {"b", "[a-c]", true},
        {"d", "[a-c]", false},         {"d", "[!a-c]", true},         {"ＡＢＣ", "abc", true},
        {"50%", "50%", true},          {"500", "50%", false},         {"a_b", "a_b", true},
        {"axb", "a_b", false},         {"", "*", true},               {"abc", "*b*", true},
        {"abcbxd", "*b?d", true}, {"abcbd", "*b?d", false},       {"[x", "[x", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dbtext::JetLike(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.match)
            << c.text << " Like " << c.pattern;
}
