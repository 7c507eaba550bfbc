/*
 * Checks the shipped data itself: check settings, table registry and catalog. The catalog tests
 * mostly count the rows that break a rule and expect zero, with the rank table supplying table and
 * column names so that one loop covers the chain of ranks. Other tests open a project and send
 * real catalog names through NameResolver, or through a whole session, where InitErrCheck comes
 * first, LoadErrList fills the rows and RunErrCheck writes codes and findings.
 */
#include "NameCheckFixture.h"

#include "foundation/ChangeTracking.h"
#include "species/CatalogRanks.h"

#include <QSet>

namespace fendle::test {
namespace {

class ShippedTest : public NameCheckTest {
protected:
    long catCount(const QString& sql, const SqlParams& params = {})
    {
        return static_cast<long>(cat().Scalar(sql, params).rawNumber());
    }
    // A database set with the shipped catalog only (no fixture taxa).
    void shippedOnly()
    {
        // The old set is released before the new one is built, so the two never exist side by
        // side. A test that needs a project opens it after this call.
        dbs.reset();
        dbs = std::make_unique<TestDatabases>();
        ASSERT_TRUE(dbs->ok());
    }
};

// Every settings row of every group, edition and mode loads, names tables and
// columns that exist, and its queries open in both views.
TEST_F(ShippedTest, EverySettingsRowLoadsAndItsQueriesOpen)
{
    struct Mode {
        int dam;
        int group;
        int kind;
    };
    // Edition 0 has groups 1 to 6, edition 1 adds group 7, and group 3 has a second mode in both.
    // That makes 7 + 8 = 15 modes, each loaded in two views, so 30 sessions.
    std::vector<Mode> modes;
    for (int dam : {0, 1}) {
        for (int g = 1; g <= (dam ? 7 : 6); ++g) modes.push_back({dam, g, 1});
        modes.push_back({dam, 3, 2});
    }
    int total = 0;
    for (const Mode& m : modes) {
        for (bool literature : {false, true}) {
            AppConfig.Systemflag = m.dam;
            OpenProject(40001, m.group, m.kind);
            NameCheckSession session;
            ASSERT_TRUE(InitErrCheck(session, literature)) << m.dam << " " << m.group << " " << m.kind;
            ASSERT_FALSE(session.settings.empty()) << m.dam << " " << m.group << " " << m.kind << " " << literature;
            for (const ErrCheckSetting& s : session.settings) {
                // The table number carries the mode: the literature view uses 99, and the second
                // mode of group 3 lies above 1000, so its literature number is 1099.
                if (literature) EXPECT_EQ(s.TableNo, m.kind == 2 ? 1099 : 99);
                else EXPECT_FALSE(IsLiteratureTableNo(s.TableNo));
                if (m.group == 3) { EXPECT_EQ(s.TableNo > 1000, m.kind == 2); }
            }
            total += static_cast<int>(session.settings.size());
            std::vector<ErrCheckRow> rows;
            EXPECT_TRUE(LoadErrList(session, true, rows));
            EXPECT_TRUE(LoadErrList(session, false, rows));
        }
    }
    // The sessions together must account for the whole settings table: a row that no combination
    // picks up leaves the sum short, and one picked up twice pushes it over.
    EXPECT_EQ(total, static_cast<int>(count(QStringLiteral("エラーチェック設定"))));
    EXPECT_EQ(boxes.count(), 0);
    // The checking tool's flags choose rows in every group.
    EXPECT_GT(count(QStringLiteral("エラーチェック設定"), QStringLiteral("種コードチェック = True")), 0);
    EXPECT_GT(count(QStringLiteral("エラーチェック設定"), QStringLiteral("現地確認種数チェック = True AND 分野コード = 7")), 0);
}

TEST_F(ShippedTest, TablesTheSettingsNameAreRegistered)
{
    auto rs = in().OpenRecordset(QStringLiteral("SELECT 結果テーブル, 設定テーブル FROM エラーチェック設定"), kRsReadOnly);
    for (; !rs->Eof(); rs->MoveNext()) {
        for (int i = 0; i < 2; ++i) {
            const QString t = rs->Fields(i).StrOr();
            // A setting may leave either column empty, and then there is no table to look up.
            if (t.isEmpty()) continue;
            TableRegistryRow row;
            EXPECT_EQ(LookupTableRegistry(t, row), 1) << t.toStdString();
        }
    }
    for (int g = 1; g <= 7; ++g) {
        TableRegistryRow row;
        ASSERT_EQ(LookupTableRegistry(ErrCheckResultTable(g), row), 1) << g;
        EXPECT_NE(row.様式分類コード, 0) << g;
    }
}

TEST_F(ShippedTest, CatalogChainsReachThePhylumWithAncestorsFlagged)
{
    shippedOnly();
    const auto& ranks = CatalogRanks();
    const QStringList groups = {QStringLiteral("魚類"), QStringLiteral("底生"), QStringLiteral("植物"), QStringLiteral("鳥類"),
                                QStringLiteral("両爬哺"), QStringLiteral("昆虫"), QStringLiteral("プランクトン")};
    // Starts at 1 because the phylum has no parent. Comparing neighbouring ranks is enough for the
    // whole chain: a flag that is on every parent is on every ancestor. In the first query the
    // left join keeps a child without a parent and gives it a Null parent code.
    for (int i = 1; i < kCatalogRankCount; ++i) {
        const CatalogRank& r = ranks[static_cast<size_t>(i)];
        const CatalogRank& p = ranks[static_cast<size_t>(i - 1)];
        // Every parent exists.
        EXPECT_EQ(catCount(QStringLiteral("SELECT Count(*) FROM [%1] LEFT JOIN [%2] ON [%1].[%3] = [%2].[%3] WHERE [%2].[%3] Is Null")
                               .arg(r.rank, p.rank, r.parentColumn)),
                  0)
            << r.rank.toStdString();
        // A group flag on a taxon is on its parent too.
        for (const QString& g : groups)
            EXPECT_EQ(catCount(QStringLiteral("SELECT Count(*) FROM [%1] INNER JOIN [%2] ON [%1].[%3] = [%2].[%3] WHERE [%1].[%4] = True AND [%2].[%4] = False")
                                   .arg(r.rank, p.rank, r.parentColumn, g)),
                      0)
                << r.rank.toStdString() << " " << g.toStdString();
        // Codes below the registered range, 整列番号 unique.
        EXPECT_EQ(catCount(QStringLiteral("SELECT Count(*) FROM [%1] WHERE [%2] >= 90000000").arg(r.rank, r.codeColumn)), 0);
        // Equal values of 整列番号 collapse under DISTINCT, so ten rows with one repeat would give 10
        // against 9.
        EXPECT_EQ(catCount(QStringLiteral("SELECT Count(*) FROM [%1]").arg(r.rank)),
                  catCount(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT [整列番号] FROM [%1])").arg(r.rank)));
    }
    // Codes are unique across every rank.
    QSet<int32_t> codes;
    // The set drops duplicates while this counts every record read, so a code used in two ranks
    // makes the numbers differ.
    long rows = 0;
    for (const CatalogRank& r : ranks) {
        auto rs = cat().OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2]").arg(r.codeColumn, r.rank), kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext(), ++rows) codes.insert(rs->Fields(0).Lng());
    }
    EXPECT_EQ(codes.size(), rows);
}

TEST_F(ShippedTest, CatalogViewHasOneRowPerSpeciesAndChildlessTaxon)
{
    shippedOnly();  // the fixture adds childless genera
    const long species = catCount(QStringLiteral("SELECT Count(*) FROM 種"));
    long childless = 0;
    const auto& ranks = CatalogRanks();
    // Stops before the species, which are counted in full above. A taxon that no row of the next
    // rank points to has no species to carry it, so the view must give it a row of its own.
    for (int i = 0; i + 1 < kCatalogRankCount; ++i) {
        const CatalogRank& r = ranks[static_cast<size_t>(i)];
        const CatalogRank& c = ranks[static_cast<size_t>(i + 1)];
        childless += catCount(QStringLiteral("SELECT Count(*) FROM [%1] WHERE [%2] Not In (SELECT [%2] FROM [%3])").arg(r.rank, r.codeColumn, c.rank));
    }
    EXPECT_GT(childless, 0);
    // Reached through the input database as the saved query 目録.
    const long rows = static_cast<long>(in().Scalar(QStringLiteral("SELECT Count(*) FROM 目録")).rawNumber());
    EXPECT_EQ(rows, species + childless);
    // The total alone could hide a missing species behind an extra row, so the distinct codes must
    // match as well. Childless taxa have a Null code here and are filtered out.
    EXPECT_EQ(static_cast<long>(in().Scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT 種コード FROM 目録 WHERE 種コード Is Not Null)")).rawNumber()),
              species);
    const Value family = in().Scalar(QStringLiteral("SELECT 科和名 FROM 目録 WHERE 種和名 = 'アユ'"));
    EXPECT_EQ(family.rawString(), QStringLiteral("アユ科"));
}

// One real species per group, checked as that group's project, passes.
TEST_F(ShippedTest, ASampleNameOfEveryGroupResolves)
{
    // The empty first element shifts the list so that the index equals the group number.
    const QStringList groups = {QString(), QStringLiteral("魚類"), QStringLiteral("底生"), QStringLiteral("植物"), QStringLiteral("鳥類"),
                                QStringLiteral("両爬哺"), QStringLiteral("昆虫"), QStringLiteral("プランクトン")};
    for (int g = 1; g <= 7; ++g) {
        AppConfig.Systemflag = g == 7 ? 1 : 0;
        OpenProject(40001, g, 1);
        // The filters pick names that should hit one lookup entry once. A name equal to its
        // scientific name would match a second entry, one that is also a synonym could turn
        // ambiguous, and one held by two species would give digit 2.
        const QString name = cat().Scalar(QStringLiteral("SELECT 種和名 FROM 種 WHERE [%1] = True AND 削除フラグ = False AND 種和名 <> 学名 "
                                                         "AND 種和名 Not In (SELECT 異名和名 FROM 異名 WHERE 異名和名 Is Not Null) "
                                                         "AND 種和名 In (SELECT 種和名 FROM 種 GROUP BY 種和名 HAVING Count(*) = 1) ORDER BY 整列番号")
                                              .arg(groups[g]))
                                 .rawString();
        ASSERT_FALSE(name.isEmpty()) << g;
        std::vector<ErrCheckRow> rows(1);
        rows[0].name = name;
        NameResolver resolver(CurrentNameCheckContext(false));
        ASSERT_TRUE(resolver.RunNameCheck(rows, nullptr, true));
        ErrCheckRow again = rows[0];
        EXPECT_EQ(resolver.ClassifyRow(again, false), 0) << g << " " << name.toStdString() << " " << rows[0].pattern.toStdString();
        EXPECT_EQ(rows[0].level, 0);
        EXPECT_GT(rows[0].code, 0);
    }
    // The cross-group homonym: ヤマトシジミ is a bivalve and a butterfly.
    OpenProject(40001, 2, 1);
    std::vector<ErrCheckRow> rows(1);
    rows[0].name = QStringLiteral("ヤマトシジミ");
    NameResolver resolver(CurrentNameCheckContext(false));
    ASSERT_TRUE(resolver.RunNameCheck(rows, nullptr, true));
    // A holder of the name from another group is not dropped from the count. With group 2 open,
    // the two taxa give digit 2, so the name is ambiguous and gets class 3.
    EXPECT_EQ(PatternDigit(rows[0].pattern, 1), 2);
    EXPECT_EQ(rows[0].errClass, 3);
}

// Genera keep their bare Japanese name unless it would equal a species name
// or a synonym; then they carry 属.
TEST_F(ShippedTest, GenusNamesAreUnambiguous)
{
    shippedOnly();
    // Checked first because In on a Null is neither true nor false, so a genus without a name
    // would slip through the next query.
    EXPECT_EQ(catCount(QStringLiteral("SELECT Count(*) FROM 属 WHERE 属和名 Is Null")), 0);
    EXPECT_EQ(catCount(QStringLiteral("SELECT Count(*) FROM 属 WHERE 属和名 In (SELECT 種和名 FROM 種 WHERE 種和名 Is Not Null) "
                                      "OR 属和名 In (SELECT 異名和名 FROM 異名 WHERE 異名和名 Is Not Null)")),
              0);
    // Both forms must occur; otherwise the rule would also hold if every genus carried 属.
    EXPECT_GT(catCount(QStringLiteral("SELECT Count(*) FROM 属 WHERE 属和名 Like '*属'")), 0);
    EXPECT_GT(catCount(QStringLiteral("SELECT Count(*) FROM 属 WHERE 属和名 Not Like '*属'")), 0);
    // アユ is the species; the genus is アユ属 and is found as written.
    OpenProject(40001, 1, 1);
    std::vector<ErrCheckRow> rows(2);
    rows[0].name = QStringLiteral("アユ");
    rows[1].name = QStringLiteral("アユ属");
    NameResolver resolver(CurrentNameCheckContext(false));
    ASSERT_TRUE(resolver.RunNameCheck(rows, nullptr, true));
    EXPECT_EQ(rows[0].level, 0);
    EXPECT_EQ(rows[0].errClass, 0);
    // The trailing 属 decides the level: アユ is a species at 0, アユ属 a genus at 1.
    EXPECT_EQ(rows[1].level, 1);
    EXPECT_EQ(rows[1].errClass, 0);
    EXPECT_EQ(rows[1].name, QStringLiteral("アユ属"));
}

// Several thousand names through the whole run: matching, classification,
// findings and codes. (How fast is measured in bench/, not here.)
TEST_F(ShippedTest, SeveralThousandNamesInOneRun)
{
    QStringList names;
    auto rs = cat().OpenRecordset(QStringLiteral("SELECT 種和名 FROM 種 WHERE 種和名 Is Not Null"), kRsReadOnly);
    for (; !rs->Eof(); rs->MoveNext()) names << rs->Fields(0).Str();
    rs.reset();
    const int32_t project = 40001;
    OpenProject(project, 1, 1);
    // One transaction spans all the inserts, 10 settings with 500 results each, so they are
    // committed together and not one by one.
    in().Workspace()->BeginTrans();
    for (int s = 0; s < 10; ++s) {
        const int32_t setting = 60000 + s;
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (調査設定ID, 業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, ?, 1, 1)"),
             {L(setting), L(project), Value(s + 1)});
        for (int i = 0; i < 500; ++i) {
            // Every fifth row gets an unknown name: 100 per setting, 1000 in all. The others move
            // on through the catalog by s * 500 + i and wrap at the end of the list.
            const QString name = i % 5 == 4 ? QStringLiteral("未知の種%1").arg(i) : names[(s * 500 + i) % names.size()];
            exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名) VALUES (?, ?)"), {L(setting), Value(name)});
        }
    }
    in().Workspace()->CommitTrans();
    // Every new row got its own row number.
    EXPECT_EQ(static_cast<long>(in().Scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT 入力順1 FROM T_魚類調査結果 WHERE 入力順1 Is Not Null)")).rawNumber()),
              5000);
    NameCheckSession session;
    ASSERT_TRUE(InitErrCheck(session, false));
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, true, rows));
    ASSERT_EQ(rows.size(), 5000u);
    ASSERT_TRUE(RunErrCheck(session, rows, true, true, nullptr));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査結果"), QStringLiteral("種名 Like '未知の種*' AND 種コード = 0")), 1000);
    // A lower bound, because ambiguous catalog names can add class 3 findings to those of the 1000
    // unknown names.
    EXPECT_GE(count(QStringLiteral("T_魚類種名エラーチェック情報"), QStringLiteral("エラー種別 = 3")), 1000);
}

}  // namespace
}  // namespace fendle::test
