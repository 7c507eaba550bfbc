#include "WindowFixture.h"

#include "platform/db/Database.h"
#include "species/NameCheckDecision.h"

namespace fendle::test {
namespace {

class DecisionTest : public CheckWindowTest {
protected:
    // The species the decisions here rename into (ミズテスト) stands in a unit
    // of its own, so that no decision makes a unit hold it twice (that one is
    // asked about first: AReplacementByANameTheUnitHoldsAsksFirst).
    void SetUp() override
    {
        CheckWindowTest::SetUp();
        if (HasFatalFailure()) return;
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (調査設定ID, 業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, 1, 2, 4)"),
             {L(kWinSetting + 1), L(kWinProject)});
        exec(QStringLiteral("UPDATE T_魚類調査結果 SET 調査設定ID = ? WHERE 種名 = 'ミズテスト'"), {L(kWinSetting + 1)});
    }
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
    // The data row entered as number n (入力順1), as the code left it: name and codes.
    struct DataRow {
        QString name;
        int32_t code = -2;
        int32_t level = -2;
        bool operator==(const DataRow&) const = default;
        friend void PrintTo(const DataRow& r, std::ostream* os) { *os << r.name.toStdString() << " " << r.code << " " << r.level; }
    };
    int32_t entryNumber(const QString& name)
    {
        auto rs = in().OpenRecordset(QStringLiteral("SELECT 入力順1 FROM T_魚類調査結果 WHERE 種名 = ?"), kRsReadOnly, {Value(name)});
        return rs->Eof() ? 0 : rs->Fields(0).LngOr(0);
    }
    DataRow dataRow(int32_t number)
    {
        auto rs = in().OpenRecordset(QStringLiteral("SELECT 種名, 種コード, 目録階層コード FROM T_魚類調査結果 WHERE 入力順1 = ?"), kRsReadOnly,
                                     {L(number)});
        if (rs->Eof()) return {};
        return {rs->Fields(0).StrOr(), rs->Fields(1).LngOr(-1), rs->Fields(2).LngOr(-1)};
    }
    // The window's list entry behind grid row r.
    const ErrCheckRow& listRow(int r) { return window->rows().at(static_cast<size_t>(window->ListIndexOfGridRow(r) - 1)); }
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
    const int32_t renamed = entryNumber(QStringLiteral("Testgenus aquatica"));
    ASSERT_GT(renamed, 0);
    // Decided over a row whose codes the run did not leave: the decision writes them.
    exec(QStringLiteral("UPDATE T_魚類調査結果 SET 種コード = Null, 目録階層コード = Null WHERE 入力順1 = ?"), {L(renamed)});
    select(gridRow(QStringLiteral("Testgenus aquatica")));
    EXPECT_EQ(choiceTexts(), (QStringList{QStringLiteral("学名のまま"), QStringLiteral("種の和名 (ミズテスト) に置き換える")}));
    decide(QStringLiteral("Testgenus aquatica"), 1);
    EXPECT_EQ(dataRow(renamed), (DataRow{QStringLiteral("ミズテスト"), kSpAquatica, 0}));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査結果"), QStringLiteral("種名 = 'ミズテスト'")), 2);
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'ミズテスト' AND 対処済みフラグ = True AND 調査分類 = 1")), 1);
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'Testgenus aquatica' AND 調査分類 = 99 AND 対処済みフラグ = False")), 1);
    EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴"), QStringLiteral("変更前種名 = 'Testgenus aquatica' AND 変更後種名 = 'ミズテスト' AND モード = 0")), 1);
    const int r = window->grid()->ActiveRow();
    EXPECT_EQ(listRow(r).code, kSpAquatica);
    EXPECT_EQ(listRow(r).level, 0);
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
    const int32_t number = entryNumber(QStringLiteral("ダブリ"));
    ASSERT_GT(number, 0);
    select(gridRow(QStringLiteral("ダブリ")));
    // The twins' texts tell them apart by their 学名; each choice takes its own species.
    const QString twinA = QStringLiteral("テストハゼ （属和名） - ダブリ [Testgenus twina] （種和名） [魚類]");
    const QString twinB = QStringLiteral("テストハゼ （属和名） - ダブリ [Testgenus twinb] （種和名） [魚類]");
    const QStringList texts = choiceTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.contains(twinA) && texts.contains(twinB)) << texts.join(QLatin1Char('|')).toStdString();
    decide(QStringLiteral("ダブリ"), static_cast<int>(texts.indexOf(twinB)));
    EXPECT_EQ(dataRow(number), (DataRow{QStringLiteral("ダブリ"), kSpTwinB, 0}));
    EXPECT_EQ(listRow(window->grid()->ActiveRow()).code, kSpTwinB);
    EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'ダブリ' AND 対処済みフラグ = True")), 1);
    EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴")), 0);  // the name stayed
}

// Every way of settling a finding, read back from the data row the decision
// wrote (found by its entry number) and from the window's list entry.
TEST_F(DecisionTest, EachChoiceWritesItsSpeciesIntoTheDataRow)
{
    // A synonym that is also the Japanese name of an insect, and a name kept
    // both as an official and as the user's synonym of an insect species.
    addSpecies(88100011, kGenusLand, QStringLiteral("ムカシリク"), QStringLiteral("vetus"), QStringLiteral("Landgenus vetus"), false, true);
    cat().Execute(QStringLiteral("INSERT INTO 異名 (種コード, 整列番号, 異名和名) VALUES (?, 9002, 'ムカシリク')"), {L(kSpAquatica)});
    addSpecies(88100012, kGenusLand, QStringLiteral("フタエ"), QStringLiteral("duplex"), QStringLiteral("Landgenus duplex"), false, true);
    cat().Execute(QStringLiteral("INSERT INTO 異名 (種コード, 整列番号, 異名和名) VALUES (?, 9003, 'フタエ')"), {L(kSpAquatica)});
    exec(QStringLiteral("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名) VALUES (?, 2, 'フタエ')"), {L(kUnlisted)});
    struct Case {
        const char* name;
        const char* choice;
        DataRow written;
        bool history;
    };
    const std::vector<Case> cases = {
        {"Testgenus aquatica", "学名のまま", {QStringLiteral("Testgenus aquatica"), kSpAquatica, 0}, false},
        {"Testgenus aquatica", "種の和名 (ミズテスト) に置き換える", {QStringLiteral("ミズテスト"), kSpAquatica, 0}, true},
        // The user's synonym of the user's species: the name of an unlisted species.
        {"ベツメイテスト", "異名和名のまま", {QStringLiteral("ベツメイテスト"), kUnlisted, 0}, false},
        {"ベツメイテスト", "種の和名 (ミケイサイ) に置き換える", {QStringLiteral("ミケイサイ"), kUnlisted, 0}, true},
        {"Testgenus", "属 - 属", {QStringLiteral("Testgenus sp."), kGenusFish, 1}, true},
        {"リクテスト", "リクゾク （属和名） - リクテスト [Landgenus terrestris] （種和名） [昆虫]", {QStringLiteral("リクテスト"), kSpLand, 0}, false},
        {"ムカシリク", "異名和名のまま(ミズテスト)", {QStringLiteral("ムカシリク"), kSpAquatica, 0}, false},
        {"ムカシリク", "種の和名 (ミズテスト) に置き換える", {QStringLiteral("ミズテスト"), kSpAquatica, 0}, true},
        {"ムカシリク", "リクゾク （属和名） - ムカシリク [Landgenus vetus] （種和名） [昆虫]", {QStringLiteral("ムカシリク"), 88100011, 0}, false},
        // Two synonyms: each pair of choices takes its own species.
        {"フタエ", "異名和名のまま(ミケイサイ)", {QStringLiteral("フタエ"), kUnlisted, 0}, false},
        {"フタエ", "種の和名 (ミケイサイ) に置き換える", {QStringLiteral("ミケイサイ"), kUnlisted, 0}, true},
        {"フタエ", "異名和名のまま(ミズテスト)", {QStringLiteral("フタエ"), kSpAquatica, 0}, false},
        {"フタエ", "種の和名 (ミズテスト) に置き換える", {QStringLiteral("ミズテスト"), kSpAquatica, 0}, true},
        {"Landgenus", "属 - 属", {QStringLiteral("Landgenus sp."), kGenusLand, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.choice);
        const QString name = QString::fromUtf8(c.name);
        exec(QStringLiteral("DELETE FROM T_魚類調査結果 WHERE 種名 = ?"), {Value(name)});
        addResult(name);
        const int32_t number = entryNumber(name);
        ASSERT_GT(number, 0);
        exec(QStringLiteral("DELETE FROM T_エラーチェック履歴"));
        ASSERT_TRUE(open());
        runCheck();
        const int r = gridRow(name);
        ASSERT_GT(r, 0);
        select(r);
        const int choice = static_cast<int>(choiceTexts().indexOf(QString::fromUtf8(c.choice)));
        ASSERT_GE(choice, 0) << choiceTexts().join(QLatin1Char('|')).toStdString() << " / " << window->explanation()->text().toStdString();
        decide(name, choice);
        EXPECT_EQ(dataRow(number), c.written);
        const ErrCheckRow& decided = listRow(window->grid()->ActiveRow());
        EXPECT_EQ(decided.code, c.written.code);
        EXPECT_EQ(decided.level, c.written.level);
        EXPECT_EQ(decided.name, c.written.name);
        EXPECT_TRUE(decided.handled);
        EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴"), QStringLiteral("変更前種名 = ? AND 変更後種名 = ?"), {Value(name), Value(c.written.name)}),
                  c.history ? 1 : 0);
        // The next case opens the window anew over an open finding.
        window->close();
        QCoreApplication::processEvents();
        FormStack().reset();
        exec(QStringLiteral("DELETE FROM T_魚類種名エラーチェック情報"));
        exec(QStringLiteral("DELETE FROM T_魚類調査結果 WHERE 入力順1 = ?"), {L(number)});
    }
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

// A decision that replaces a scientific name by the Japanese name its unit
// already holds asks first, as the rename does: キャンセル decides nothing,
// nor does いいえ where the row it leaves is the only one of that name (the
// finding stays open, no change in the history: nothing was renamed), はい
// puts the two rows together in the one that stands (its codes kept), the
// finding handled and the change in the history.
TEST_F(DecisionTest, AReplacementByANameTheUnitHoldsAsksFirst)
{
    exec(QStringLiteral("UPDATE T_魚類調査結果 SET 調査設定ID = ? WHERE 種名 = 'ミズテスト'"), {L(kWinSetting)});
    ASSERT_TRUE(open());
    runCheck();
    const int32_t standing = entryNumber(QStringLiteral("ミズテスト"));
    const int32_t renamed = entryNumber(QStringLiteral("Testgenus aquatica"));
    ASSERT_TRUE(standing > 0 && renamed > 0);
    for (const int answer : {vbCancel, vbNo, vbYes}) {
        SCOPED_TRACE(answer == vbYes ? "はい" : answer == vbNo ? "いいえ" : "キャンセル");
        const int r = gridRow(QStringLiteral("Testgenus aquatica"));
        ASSERT_GT(r, 0);
        select(r);
        window->choices()->setCurrentRow(1);  // 種の和名 (ミズテスト) に置き換える
        boxes.clear();
        boxes.answer(answer);
        QTest::mouseClick(window->taisyo(2), Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("「ミズテスト」は次の調査単位にすでに入力されています。"))) << boxes.last().text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("魚類調査結果　魚St.1 "))) << boxes.last().text.toStdString();
        boxes.clear();
        if (answer != vbYes) {
            EXPECT_EQ(dataRow(renamed).name, QStringLiteral("Testgenus aquatica"));
            EXPECT_EQ(gridRow(QStringLiteral("Testgenus aquatica")), r) << "the list names the row as it stands";
            EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴")), 0);
            EXPECT_EQ(resultRecords(QStringLiteral("種名 = 'Testgenus aquatica' AND 対処済みフラグ = False")), 1);
        }
    }
    EXPECT_EQ(dataRow(renamed), DataRow{});
    EXPECT_EQ(dataRow(standing), (DataRow{QStringLiteral("ミズテスト"), kSpAquatica, 0}));
    EXPECT_EQ(count(QStringLiteral("T_魚類調査結果"), QStringLiteral("種名 = 'ミズテスト'")), 1);
    EXPECT_EQ(count(QStringLiteral("T_エラーチェック履歴"), QStringLiteral("変更前種名 = 'Testgenus aquatica' AND 変更後種名 = 'ミズテスト'")), 1);
    EXPECT_EQ(window->explanation()->text(), QStringLiteral("対処済み"));
}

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
