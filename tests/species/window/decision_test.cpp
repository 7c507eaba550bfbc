#include "WindowFixture.h"

#include "platform/db/Database.h"
#include "species/NameCheckDecision.h"

namespace fendle::test {
namespace {

class DecisionTest : public CheckWindowTest {
protected:
    QStringList choiceTexts()
    {
        QStringList t;
        for (int i = 0; i < window->choices()->count(); ++i) t << window->choices()->item(i)->text();
        return t;
    }
    void decide(const QString& name, int choice)
    {
        const int r = gridRow(name);
        ASSERT_GT(r, 0) << name.toStdString();
        select(r);
        ASSERT_FALSE(window->taisyo(2)->isHidden());
        window->choices()->setCurrentRow(choice);
        QTest::mouseClick(window->taisyo(2), Qt::LeftButton);
        for (const MessageBoxCall& c : boxes.calls()) ADD_FAILURE() << "box: " << c.text.toStdString();
        boxes.clear();
    }
    std::pair<int32_t, int32_t> codes(const QString& name)
    {
        auto rs = in().OpenRecordset(QStringLiteral("SELECT 種コード, 目録階層コード FROM T_魚類調査結果 WHERE 種名 = ?"), kRsReadOnly, {Value(name)});
        if (rs->Eof()) return {-2, -2};
        return {rs->Fields(0).LngOr(-1), rs->Fields(1).LngOr(-1)};
    }
};

TEST_F(DecisionTest, ScientificNameReplacedByTheJapaneseNameWithHistory)
{
    // A literature finding of the same name stays open: the decision
    // changed the survey data only.
    exec(QStringLiteral("INSERT INTO T_魚類種名エラーチェック情報 (業務コード, 調査分類, 調査地区, 調査回, 箇所番号, 種名, 整列番号, エラー種別, 対処済みフラグ) "
                        "VALUES (?, 99, -1, -1, -1, 'Testgenus aquatica', 1, 2, False)"),
         {L(kWinProject)});
    ASSERT_TRUE(open());
    runCheck();
    select(gridRow(QStringLiteral("Testgenus aquatica")));
    EXPECT_EQ(choiceTexts(), (QStringList{QStringLiteral("学名のまま"), QStringLiteral("種の和名 (ミズテスト) に置き換える")}));
    decide(QStringLiteral("Testgenus aquatica"), 1);
    EXPECT_EQ(codes(QStringLiteral("ミズテスト")), std::make_pair(int32_t(kSpAquatica), 0));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査結果"), QStringLiteral("種名 = 'ミズテスト'")), 2);
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'ミズテスト' AND 対処済みフラグ = True AND 調査分類 = 1")), 1);
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'Testgenus aquatica' AND 調査分類 = 99 AND 対処済みフラグ = False")), 1);
    EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴"), QStringLiteral("変更前種名 = 'Testgenus aquatica' AND 変更後種名 = 'ミズテスト' AND モード = 0")), 1);
    const int r = window->grid()->ActiveRow();
    EXPECT_EQ(window->grid()->GetText(kErrColName, r), QStringLiteral("ミズテスト"));
    EXPECT_EQ(window->grid()->GetText(kErrColHandled, r), QStringLiteral("1"));
    EXPECT_EQ(window->explanation()->text(), QStringLiteral("対処済み"));
    EXPECT_TRUE(window->taisyo(2)->isHidden());
    EXPECT_FALSE(window->taisyo(5)->isHidden());
}

TEST_F(DecisionTest, AmbiguousNameTakesTheChosenSpecies)
{
    ASSERT_TRUE(open());
    runCheck();
    select(gridRow(QStringLiteral("ダブリ")));
    const QStringList texts = choiceTexts();
    ASSERT_EQ(texts.size(), 2);
    for (const QString& t : texts) {
        EXPECT_TRUE(t.startsWith(QStringLiteral("テストハゼ （属和名） - ダブリ [Testgenus twin"))) << t.toStdString();
        EXPECT_TRUE(t.endsWith(QStringLiteral("（種和名） [魚類]"))) << t.toStdString();
    }
    decide(QStringLiteral("ダブリ"), 1);
    const auto c = codes(QStringLiteral("ダブリ"));
    EXPECT_TRUE(c.first == kSpTwinA || c.first == kSpTwinB);
    EXPECT_EQ(c.second, 0);
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'ダブリ' AND 対処済みフラグ = True")), 1);
    EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴")), 0);  // the name stayed
}

// A commit the input file refuses (another program reads it and keeps its
// lock): the decision is reported and rolled back, the workspace is left
// outside any transaction, and the next decision commits to the file on its own.
TEST_F(DecisionTest, AFailedCommitIsRolledBackAndTheNextDecisionStandsAlone)
{
    ASSERT_TRUE(open());
    runCheck();
    const auto before = codes(QStringLiteral("ダブリ"));
    const QString handled = QStringLiteral("種名 = 'ダブリ' AND 対処済みフラグ = True");
    ASSERT_EQ(resultRecords(handled), 0);

    DbWorkspace reader;
    const auto readerInput = reader.OpenDatabase(dbs->path(DbRole::Input));
    reader.BeginTrans();
    ASSERT_FALSE(readerInput->OpenRecordset(QStringLiteral("SELECT 種名 FROM T_魚類調査結果"), kRsReadOnly)->Eof());
    dbs->workspace().SetBusyTimeout(50);
    const int r = gridRow(QStringLiteral("ダブリ"));
    ASSERT_GT(r, 0);
    select(r);
    window->choices()->setCurrentRow(0);
    QTest::mouseClick(window->taisyo(2), Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1) << "the failed commit is reported";
    boxes.clear();
    EXPECT_EQ(dbs->workspace().TransactionDepth(), 0) << "no transaction left open";
    reader.Rollback();
    EXPECT_EQ(codes(QStringLiteral("ダブリ")), before);
    EXPECT_EQ(resultRecords(handled), 0);
    EXPECT_FALSE(window->taisyo(2)->isHidden()) << "the row stays to be decided";
    EXPECT_NE(window->explanation()->text(), QStringLiteral("対処済み"));

    // The next decision, with the file free: committed to the file, seen by
    // the other connection.
    decide(QStringLiteral("ダブリ"), 0);
    EXPECT_EQ(dbs->workspace().TransactionDepth(), 0);
    EXPECT_EQ(resultRecords(handled), 1);
    const auto decided = codes(QStringLiteral("ダブリ"));
    EXPECT_TRUE(decided.first == kSpTwinA || decided.first == kSpTwinB) << decided.first;
    const auto seen = readerInput->OpenRecordset(QStringLiteral("SELECT 種コード FROM T_魚類調査結果 WHERE 種名 = 'ダブリ'"), kRsReadOnly);
    ASSERT_FALSE(seen->Eof());
    EXPECT_EQ(seen->Fields(0).LngOr(-1), decided.first);
}

TEST_F(DecisionTest, GenusOfAnotherGroupRenamesToSp)
{
    ASSERT_TRUE(open());
    runCheck();
    select(gridRow(QStringLiteral("Landgenus")));
    EXPECT_EQ(choiceTexts(), QStringList{QStringLiteral("属 - 属")});
    decide(QStringLiteral("Landgenus"), 0);
    EXPECT_EQ(codes(QStringLiteral("Landgenus sp.")), std::make_pair(int32_t(kGenusLand), 1));
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'Landgenus sp.' AND 対処済みフラグ = True")), 1);
}

TEST_F(DecisionTest, PhylumCandidateHasNoParentText)
{
    for (int32_t code : {88900001, 88900002})
        cat().Execute(QStringLiteral("INSERT INTO 門 (門コード, 門和名, 門, 整列番号, 魚類) VALUES (?, 'テスト門', 'Testphyla', ?, True)"),
                      {L(code), L(code - 88000000)});
    addResult(QStringLiteral("Testphyla"));
    ASSERT_TRUE(open());
    runCheck();
    select(gridRow(QStringLiteral("Testphyla")));
    const QStringList texts = choiceTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.first(), QStringLiteral(" - Testphyla （門） [魚類]"));
    EXPECT_TRUE(GetParentTaxonText(QString(), 0, 8).isEmpty());
}

TEST_F(DecisionTest, ReopeningWritesTheRecordOpenAndTheCodesBack)
{
    ASSERT_TRUE(open());
    runCheck();
    decide(QStringLiteral("ダブリ"), 0);
    const auto decided = codes(QStringLiteral("ダブリ"));
    ASSERT_GT(decided.first, 0);
    exec(QStringLiteral("UPDATE T_魚類調査結果 SET 種コード = Null WHERE 種名 = 'ダブリ'"));
    select(gridRow(QStringLiteral("ダブリ")));
    ASSERT_FALSE(window->taisyo(5)->isHidden());
    QTest::mouseClick(window->taisyo(5), Qt::LeftButton);
    for (const MessageBoxCall& c : boxes.calls()) ADD_FAILURE() << "box: " << c.text.toStdString();
    boxes.clear();
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'ダブリ' AND 対処済みフラグ = False")), 1);
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'ダブリ' AND 対処済みフラグ = True")), 0);
    EXPECT_EQ(codes(QStringLiteral("ダブリ")).first, decided.first);
    const int r = gridRow(QStringLiteral("ダブリ"));
    EXPECT_EQ(window->grid()->GetText(kErrColClass, r), QStringLiteral("エラー"));
}

}  // namespace
}  // namespace fendle::test

namespace fendle::test {
namespace {

TEST_F(DecisionTest, SynonymOffersKeepingOrTheSpeciesName)
{
    // The same name as a synonym and as a species' Japanese name: ambiguous,
    // with the synonym's two choices first.
    addResult(QStringLiteral("ムカシテスト"));
    addSpecies(88100010, kGenusFish, QStringLiteral("ムカシテスト"), QStringLiteral("antiqua"), QStringLiteral("Testgenus antiqua"), true, false);
    ASSERT_TRUE(open());
    runCheck();
    select(gridRow(QStringLiteral("ムカシテスト")));
    const QStringList texts = choiceTexts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], QStringLiteral("異名和名のまま(ミズテスト)"));
    EXPECT_EQ(texts[1], QStringLiteral("種の和名 (ミズテスト) に置き換える"));
    EXPECT_EQ(window->choices()->item(0)->data(Qt::UserRole).toInt(), 101);
    EXPECT_EQ(window->choices()->item(1)->data(Qt::UserRole).toInt(), 201);
    decide(QStringLiteral("ムカシテスト"), 1);
    EXPECT_EQ(codes(QStringLiteral("ミズテスト")).first, kSpAquatica);
    EXPECT_EQ(count(QStringLiteral("T_魚類調査結果"), QStringLiteral("種名 = 'ムカシテスト'")), 0);
    EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴"), QStringLiteral("変更前種名 = 'ムカシテスト' AND 変更後種名 = 'ミズテスト'")), 1);
}

}  // namespace
}  // namespace fendle::test
