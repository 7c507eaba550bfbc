/*
 * Follows a typed name until it becomes a catalog code. Comparing a name with the 46 lookup
 * entries leaves one digit per entry in the row's pattern, ClassifyRow turns name and pattern into
 * a kind and an error class, and RunNameCheck does both for a list and fills in code and level.
 * The plain tests fix the rank table, lookup order, suffix rule and digit layout that the fixture
 * tests build on. Those run NameResolver against catalog databases, and a resolver takes its
 * context when constructed, so project and edition are set before it.
 */
#include "NameCheckFixture.h"

#include "species/CatalogRanks.h"

namespace fendle::test {
namespace {

// Rank index and level run in opposite directions: index 0 is the phylum at level 8, index 8 the
// species at level 0. Each parent column has the name of the code column one rank up, which lets
// joins use one name on both sides.
TEST(CatalogRanksTest, RanksWalkFromPhylumToSpeciesWithParentAndLevel)
{
    const auto& r = CatalogRanks();
    EXPECT_EQ(r[0].rank, QStringLiteral("門"));
    EXPECT_TRUE(r[0].parentColumn.isEmpty());
    EXPECT_EQ(r[8].rank, QStringLiteral("種"));
    EXPECT_EQ(r[8].nameColumn, QStringLiteral("種小名"));
    EXPECT_EQ(r[8].positionColumn, QStringLiteral("追加位置種コード"));
    for (int i = 1; i < kCatalogRankCount; ++i) EXPECT_EQ(r[i].parentColumn, r[i - 1].codeColumn);
    EXPECT_EQ(LevelOfRankIndex(0), 8);
    EXPECT_EQ(RankIndexOfLevel(0), 8);
    EXPECT_EQ(GetLevelName(1), QStringLiteral("属"));
    EXPECT_EQ(GetLevelName(9), QString());
}

// Array indexes start at 0, but patterns and IsWameiField use entry numbers from 1, so t[12] is
// entry 13. After 14 species and synonym entries each higher rank takes four: level L starts at
// index 14 + 4 * (L - 1), so level 3 starts at 22 and level 8 ends at 45. A pattern stores digits
// without names, so a changed order would change what its digits mean.
TEST(CatalogLookupTableTest, FortySixEntriesInTheFixedOrder)
{
    const auto& t = CatalogLookupTable();
    EXPECT_EQ(t[0].nameField, QStringLiteral("種和名"));
    EXPECT_EQ(t[2].nameField, QStringLiteral("学名"));
    EXPECT_EQ(t[6].table, QStringLiteral("種_未掲載"));
    EXPECT_EQ(t[6].canonicalField, QStringLiteral("正規種コード"));
    EXPECT_EQ(t[12].table, QStringLiteral("異名"));
    EXPECT_EQ(t[13].table, QStringLiteral("異名_未掲載"));
    EXPECT_TRUE(t[13].canonicalField.isEmpty());
    EXPECT_EQ(t[14].table, QStringLiteral("属"));
    EXPECT_EQ(t[14].nameField, QStringLiteral("属"));
    EXPECT_EQ(t[15].nameField, QStringLiteral("属和名"));
    EXPECT_EQ(t[17].table, QStringLiteral("属_未掲載"));
    EXPECT_EQ(t[17].canonicalField, QStringLiteral("正規属コード"));
    EXPECT_EQ(t[45].table, QStringLiteral("門_未掲載"));
    EXPECT_EQ(t[45].nameField, QStringLiteral("門和名"));
    EXPECT_EQ(t[45].level, 8);
    EXPECT_EQ(t[22].level, 3);  // 科
    EXPECT_TRUE(IsWameiField(1));
    EXPECT_FALSE(IsWameiField(2));
    EXPECT_TRUE(IsWameiField(13));
    EXPECT_FALSE(IsWameiField(15));
    EXPECT_TRUE(IsWameiField(16));
}

// At most one suffix comes off, and something must remain: "属 sp." loses " sp." and keeps 属, while
// "属" alone stays whole.
TEST(StripRankSuffixTest, Cases)
{
    struct Case {
        const char* name;
        const char* stripped;
        const char* suffix;
    } cases[] = {
        {"Cottus sp.", "Cottus", " sp."},
        {"ヨシノボリ属", "ヨシノボリ", "属"},
        {"属", "属", ""},              // not longer than the suffix
        {" sp.", " sp.", ""},
        {"Cottus sp", "Cottus sp", ""},
        {"Cottussp.", "Cottussp.", ""},
        {"属 sp.", "属", " sp."},       // " sp." is tried first
        {"アユ", "アユ", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // The junk start value shows that the suffix is cleared when nothing is stripped; left
        // alone it would still read "x".
        QString suffix = QStringLiteral("x");
        EXPECT_EQ(StripRankSuffix(QString::fromUtf8(c.name), suffix), QString::fromUtf8(c.stripped)) << c.name;
        EXPECT_EQ(suffix, QString::fromUtf8(c.suffix)) << c.name;
    }
}

// Positions here count from 1. As a string index entry k sits at 46 - k: entry 1 at 45, entry 13
// at 33, entry 46 at 0. Entries not passed to MakePattern are 0, and a string of the wrong length
// yields -1 instead of a digit.
TEST(PatternTest, DigitOfEntryKIsAtPosition47MinusK)
{
    const QString p = MakePattern({{1, 1}, {46, 9}, {13, 2}});
    EXPECT_EQ(p.size(), 46);
    EXPECT_EQ(p.at(45), QLatin1Char('1'));
    EXPECT_EQ(p.at(0), QLatin1Char('9'));
    EXPECT_EQ(PatternDigit(p, 13), 2);
    EXPECT_EQ(PatternDigit(p, 2), 0);
    EXPECT_EQ(PatternDigit(QStringLiteral("01"), 1), -1);
}

// Every branch of the classification, from the pattern alone.
TEST_F(NameCheckTest, ClassifyRowBranches)
{
    // Digit 0 is no match, 1 one match, 2 several, and 9 a match the open project does not accept.
    // The name counts too: entry 15 alone gives kind 5 for "Testgenus" but 0 for "Testgenus sp.",
    // and entries 1 and 3 together pass for "Testgenus dualis" but give kind 3 for "Crossname". A
    // 9 in entry 1 stays kind 6 even beside a synonym match.
    struct Case {
        const char* name;
        QString pattern;
        int kind;
        int errClass;
    } cases[] = {
        {"なし", MakePattern({}), 1, 3},
        {"ミズテスト", MakePattern({{1, 1}}), 0, 0},
        {"ミケイサイ", MakePattern({{7, 1}}), 0, 0},
        {"aquatica", MakePattern({{2, 1}}), 2, 2},
        {"Testgenus aquatica", MakePattern({{3, 1}}), 2, 2},
        {"Nova unlisted", MakePattern({{9, 1}}), 2, 2},
        {"ムカシテスト", MakePattern({{13, 1}}), 2, 2},
        {"ベツメイテスト", MakePattern({{14, 1}}), 2, 2},
        {"Testgenus", MakePattern({{15, 1}}), 5, 3},
        {"Testgenus sp.", MakePattern({{15, 1}}), 0, 0},
        {"テストハゼ", MakePattern({{16, 1}}), 0, 0},
        {"Testidae", MakePattern({{23, 1}}), 5, 3},
        {"テスト科", MakePattern({{24, 1}}), 0, 0},
        {"Testgenus dualis", MakePattern({{1, 1}, {3, 1}}), 0, 0},
        {"Crossname", MakePattern({{1, 1}, {3, 1}}), 3, 3},
        {"ミズテスト", MakePattern({{1, 1}, {13, 1}}), 3, 3},
        {"ダブリ", MakePattern({{1, 2}}), 3, 3},
        {"ダブリ", MakePattern({{1, 2}, {16, 9}}), 3, 3},
        {"リクテスト", MakePattern({{1, 9}}), 6, 2},
        {"リクテスト", MakePattern({{1, 9}, {13, 1}}), 6, 2},
        {"リクゾク", MakePattern({{16, 9}}), 7, 2},
    };
    NameResolver resolver(CurrentNameCheckContext(false));
    for (const Case& c : cases) {
        ErrCheckRow row;
        row.name = QString::fromUtf8(c.name);
        row.pattern = c.pattern;
        // 99 is none of the expected classes, so a branch that leaves errClass unset shows up.
        row.errClass = 99;
        EXPECT_EQ(resolver.ClassifyRow(row, false), c.kind) << c.name << " " << c.pattern.toStdString();
        EXPECT_EQ(row.errClass, c.errClass) << c.name;
        EXPECT_EQ(row.code, -1) << "no codes without the write flag: " << c.name;
    }
    ErrCheckRow bad;
    bad.name = QStringLiteral("壊れた");
    bad.pattern = QStringLiteral("012");
    EXPECT_EQ(resolver.ClassifyRow(bad, false), -1);
    EXPECT_GE(boxes.count(), 1);
}

// A reported name can still have a code: kinds 2 and 6 resolve to one, while kinds 1, 3, 5 and 7
// leave code and level at -1.
struct Expect {
    const char* name;
    int kind;
    int32_t code;   // -1: unresolved
    int level;
    const char* resolvedName;
    std::initializer_list<std::pair<int, int>> digits;  // entry → digit, all others 0
};

// The 46 digits and the resolution of each edge case against the fixture catalog.
TEST_F(NameCheckTest, MatchDigitsAndResolutionOfEdgeCases)
{
    // Near misses matter here: a trailing space or a lower-case genus finds nothing, but テストハゼ and
    // テストハゼ属 both match entry 16 and keep the name as typed.
    const Expect cases[] = {
        {"ミズテスト", 0, kSpAquatica, 0, "ミズテスト", {{1, 1}}},
        {"テストハゼ属", 0, kGenusFish, 1, "テストハゼ属", {{16, 1}}},
        {"テストハゼ", 0, kGenusFish, 1, "テストハゼ", {{16, 1}}},
        {"Testgenus", 5, -1, -1, "Testgenus", {{15, 1}}},
        {"Testgenus sp.", 0, kGenusFish, 1, "Testgenus sp.", {{15, 1}}},
        {"testgenus SP.", 1, -1, -1, "testgenus SP.", {}},
        {"testgenus sp.", 1, -1, -1, "testgenus sp.", {}},
        {"Testgenus dualis", 0, kSpDualis, 0, "Testgenus dualis", {{1, 1}, {3, 1}}},
        {"Crossname", 3, -1, -1, "Crossname", {{1, 1}, {3, 1}}},
        {"ミケイサイ", 0, kUnlisted, 0, "ミケイサイ", {{7, 1}}},
        {"Nova unlisted", 2, kUnlisted, 0, "Nova unlisted", {{9, 1}}},
        {"unlisted", 2, kUnlisted, 0, "unlisted", {{8, 1}}},
        {"ムカシテスト", 2, kSpAquatica, 0, "ムカシテスト", {{13, 1}}},
        {"ベツメイテスト", 2, kUnlisted, 0, "ベツメイテスト", {{14, 1}}},
        {"リクテスト", 6, kSpLand, 0, "リクテスト", {{1, 9}}},
        {"リクゾク", 7, -1, -1, "リクゾク", {{16, 9}}},
        {"リクゾク属", 7, -1, -1, "リクゾク属", {{16, 9}}},
        {"ダブリ", 3, -1, -1, "ダブリ", {{1, 2}}},
        {"ケサレタ", 1, -1, -1, "ケサレタ", {}},
        {"セイキズミ", 1, -1, -1, "セイキズミ", {}},
        {"テスト科", 0, kFamily, 3, "テスト科", {{24, 1}}},
        {"Testidae", 5, -1, -1, "Testidae", {{23, 1}}},
        {"O'Testi", 0, kSpQuote, 0, "O'Testi", {{1, 1}}},
        {"ミズテスト ", 1, -1, -1, "ミズテスト ", {}},
    };
    std::vector<ErrCheckRow> rows;
    for (const Expect& c : cases) {
        ErrCheckRow r;
        r.name = QString::fromUtf8(c.name);
        rows.push_back(r);
    }
    NameResolver resolver(CurrentNameCheckContext(false));
    ASSERT_TRUE(resolver.RunNameCheck(rows, nullptr, true));
    // Results are paired with cases by index, so the run must keep the length and order of the
    // list.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Expect& c = cases[i];
        const ErrCheckRow& r = rows[i];
        EXPECT_EQ(r.pattern, MakePattern(c.digits)) << c.name;
        // The kind is returned and not kept in the row, so a copy is classified again to learn it.
        // The copy gets the typed name back because the kind depends on it.
        ErrCheckRow again = r;
        again.name = QString::fromUtf8(c.name);
        EXPECT_EQ(resolver.ClassifyRow(again, false), c.kind) << c.name;
        EXPECT_EQ(r.errClass, ClassOfKind(c.kind)) << c.name;
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_EQ(r.level, c.level) << c.name;
        EXPECT_EQ(r.name, QString::fromUtf8(c.resolvedName)) << c.name;
    }
    EXPECT_EQ(boxes.count(), 0);
}

// The in-memory index sees two names as the same exactly when the database's
// text equality does.
TEST_F(NameCheckTest, IndexMatchesAsTheDatabaseTextEqualityDoes)
{
    const char* stored[] = {"Abcde", "ＡＢＣ", "ｱﾕﾓﾄﾞｷ", "カワ　ムツ", "Äsche", "mixedCase Name", "ab", "ゼゼラ"};
    int32_t code = 88300001;
    for (const char* s : stored) addSpecies(code++, kGenusFish, QString::fromUtf8(s), QString(), QString(), true, false);
    const char* probes[] = {"abcde", "ABCDE", "Abcde ", " Abcde", "ａｂｃｄｅ", "ABC", "ａｂｃ", "ＡＢＣ", "アユモドキ", "ｱﾕﾓﾄﾞｷ",
                            "カワ ムツ", "カワ　ムツ", "äsche", "Äsche", "MIXEDCASE NAME", "AB", "ab", "Ab", "ぜぜら", "ゼゼラ"};
    std::vector<ErrCheckRow> rows;
    for (const char* p : probes) {
        ErrCheckRow r;
        r.name = QString::fromUtf8(p);
        rows.push_back(r);
    }
    NameResolver resolver(CurrentNameCheckContext(false));
    // Called directly for entry 1, so each empty pattern receives a single digit and is compared
    // with a one-character string below.
    resolver.MatchCatalogEntry(1, false, rows);
    for (const ErrCheckRow& r : rows) {
        // The expected count comes from the database for each probe, so the index is held to
        // whatever equality the database applies to case, width and spaces. The digit stops at 2:
        // three equal names would still give 2.
        const long n = static_cast<long>(
            cat().Scalar(QStringLiteral("SELECT Count(*) FROM 種 WHERE 種和名 = ? AND 削除フラグ = False"), {Value(r.name)}).rawNumber());
        const int expected = n == 0 ? 0 : (n == 1 ? 1 : 2);
        EXPECT_EQ(r.pattern, QString::number(expected)) << r.name.toStdString() << " sql " << n;
    }
}

TEST_F(NameCheckTest, PlanktonColumnCountsOnlyInTheDamEdition)
{
    // A diatom of the shipped catalog is on the plankton list.
    const QString name = cat().Scalar(QStringLiteral("SELECT 種和名 FROM 種 WHERE プランクトン = True AND 削除フラグ = False AND 魚類 = False ORDER BY 種コード")).rawString();
    ASSERT_FALSE(name.isEmpty());
    for (int dam : {0, 1}) {
        // The flag is set before the project is opened and the context taken, so both come after
        // the edition change. The same name then gives 9 with flag 0 and 1 with flag 1.
        AppConfig.Systemflag = dam;
        OpenProject(40001, 7, 0);
        std::vector<ErrCheckRow> rows(1);
        rows[0].name = name;
        NameResolver resolver(CurrentNameCheckContext(false));
        resolver.MatchCatalogEntry(1, true, rows);
        EXPECT_EQ(rows[0].pattern, dam ? QStringLiteral("1") : QStringLiteral("9")) << dam;
    }
}

TEST_F(NameCheckTest, ProgressReportsEveryEntryAndRow)
{
    // The run sets a new maximum for each phase, 46 for the entries and then the number of rows,
    // so the recorder keeps both the largest and the last: 46 and 2 here.
    struct Recorder : NameCheckProgress {
        QStringList labels;
        int maxValue = 0;
        int lastMax = 0;
        void SetMaximum(int m) override { lastMax = m; maxValue = std::max(maxValue, m); }
        void SetValue(int) override {}
        void SetLabel(const QString& t) override { labels << t; }
    } progress;
    std::vector<ErrCheckRow> rows(2);
    rows[0].name = QStringLiteral("ミズテスト");
    rows[1].name = QStringLiteral("ダブリ");
    NameResolver resolver(CurrentNameCheckContext(false));
    ASSERT_TRUE(resolver.RunNameCheck(rows, &progress, true));
    EXPECT_EQ(progress.maxValue, 46);
    EXPECT_EQ(progress.lastMax, 2);
    EXPECT_TRUE(progress.labels.contains(QStringLiteral("種テーブル処理中・・・")));
    EXPECT_TRUE(progress.labels.contains(QStringLiteral("異名_未掲載テーブル処理中・・・")));
    EXPECT_EQ(progress.labels.last(), QStringLiteral("種名『ダブリ』処理中・・・"));
}

TEST_F(NameCheckTest, FailedClassificationLeavesTheListAsItWas)
{
    std::vector<ErrCheckRow> rows(2);
    rows[0].name = QStringLiteral("ミズテスト");
    rows[0].pattern = QStringLiteral("old");
    rows[1].name = QStringLiteral("ダブリ");
    // The hook lets ミズテスト through and refuses ダブリ, so the run fails partway. The first row must
    // still read "old" and -1: results reach the caller's list only when every row has been
    // classified.
    SetClassifyHookForTest([](const ErrCheckRow& r) { return r.name != QStringLiteral("ダブリ"); });
    NameResolver resolver(CurrentNameCheckContext(false));
    EXPECT_FALSE(resolver.RunNameCheck(rows, nullptr, true));
    EXPECT_EQ(rows[0].pattern, QStringLiteral("old"));
    EXPECT_EQ(rows[0].code, -1);
    EXPECT_GE(boxes.count(), 1);
}

}  // namespace
}  // namespace fendle::test
