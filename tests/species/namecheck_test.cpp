/*
 * Drives the species-name check from stored data to stored findings: a session is prepared for the
 * survey or the literature tables, names are loaded into rows, classified, and their codes and
 * findings written back. init has to succeed before LoadErrList, and the loaded rows are what a
 * run works on, so tests that change data by SQL load them again before expecting to see it.
 * Results are read back from the tables as well as from the rows. The collected message boxes
 * count as part of the outcome: a successful run shows none, a failing one at least one.
 */
#include "NameCheckFixture.h"

#include "foundation/ChangeTracking.h"

namespace fendle::test {
namespace {

// Narrowed to a signed 16-bit number, 40001 would become -25535 and match no row, so a lost upper
// half shows up as missing data.
constexpr int32_t kProject = 40001;   // above the 16-bit range
// Owns a setting and a fish result of its own, which runs over kProject must leave alone.
constexpr int32_t kOther = 40002;
constexpr int32_t kSetting = 50001;   // above the 16-bit range
constexpr int32_t kOtherSetting = 50002;

// Gives each test one project with six named fish results and one Null name under kSetting, a
// migration entry repeating one of the names, and a second project holding that same name. Tests
// for other species groups open their project again with other numbers and add their own rows.
class ErrCheckTest : public NameCheckTest {
protected:
    void SetUp() override
    {
        NameCheckTest::SetUp();
        // A fatal failure inside SetUp makes googletest skip the test body, so no test runs on
        // half-loaded masters.
        ASSERT_TRUE(LoadMasters());
        OpenProject(kProject, 1, 1);
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 地区番号) VALUES (?, 1, '魚St.1')"), {L(kProject)});
        // Season code 3 is what the place view later shows as 夏季.
        exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 2, 3)"), {L(kProject)});
        // District 1, round 2 and place 3 are all different, so keys stored or read in the wrong
        // order cannot pass unnoticed.
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (調査設定ID, 業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, 1, 2, 3)"),
             {L(kSetting), L(kProject)});
        // Shares district 1 with the first project, so only the project code on the setting keeps
        // its results out of a run.
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (調査設定ID, 業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, 1, 4, 1)"),
             {L(kOtherSetting), L(kOther)});
        // The names cover different outcomes: ミズテスト and O'Testi resolve to species, テストハゼ属 to a
        // genus, ムカシテスト to a species with a warning, while ダブリ and ナゾノサカナ stay unresolved. The
        // apostrophe also tests how names get into SQL.
        for (const char* n : {"ミズテスト", "ダブリ", "O'Testi", "ムカシテスト", "テストハゼ属", "ナゾノサカナ"}) addResult(kSetting, n);
        exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名) VALUES (?, Null)"), {L(kSetting)});
        addResult(kOtherSetting, "ミズテスト");
        // Repeats a name of the fish results in a second table: two rows in the place view, one
        // entry in the species view.
        exec(QStringLiteral("INSERT INTO T_回遊性魚類の遡上降河 (業務コード, 整列番号, 種名) VALUES (?, 1, 'ミズテスト')"), {L(kProject)});
    }
    void addResult(int32_t setting, const char* name)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名) VALUES (?, ?)"), {L(setting), Value(QString::fromUtf8(name))});
    }
    // Can be called again on the same session to change mode: the settings of the earlier mode are
    // replaced, not added to.
    bool init(bool literature = false)
    {
        return InitErrCheck(session, literature);
    }
    // Returns the first match, or nullptr. A negative tableNo accepts any table, which species
    // view entries need because they carry -1 themselves. The pointer leads into the vector, so
    // look the row up again after the list is reloaded.
    const ErrCheckRow* row(const std::vector<ErrCheckRow>& rows, const QString& name, int32_t tableNo = 1)
    {
        for (const ErrCheckRow& r : rows)
            if (r.name == name && (tableNo < 0 || r.tableNo == tableNo)) return &r;
        return nullptr;
    }
    // 種コード and 目録階層コード of a fish result row (-1 for Null).
    std::pair<int32_t, int32_t> codes(int32_t setting, const QString& name)
    {
        auto rs = in().OpenRecordset(QStringLiteral("SELECT 種コード, 目録階層コード FROM T_魚類調査結果 WHERE 調査設定ID = ? AND 種名 = ?"),
                                     kRsReadOnly, {L(setting), Value(name)});
        // -2 is kept apart from the -1 for Null, so a missing row cannot pass for an uncoded one.
        if (rs->Eof()) return {-2, -2};
        return {rs->Fields(0).LngOr(-1), rs->Fields(1).LngOr(-1)};
    }
    // Counts in the fish findings table by its fixed name, not through session.resultTable, so it
    // still works after a test has pointed the session elsewhere.
    long records(const QString& where = QString(), const SqlParams& params = {})
    {
        return count(QStringLiteral("T_魚類種名エラーチェック情報"), where, params);
    }
    // Runs the check on rows already loaded; placeView must be the view they were loaded with.
    // After a successful run every collected box is reported as a test failure, including one left
    // from an earlier step, and then cleared.
    bool run(std::vector<ErrCheckRow>& rows, bool allData, bool placeView = true)
    {
        const bool ok = RunErrCheck(session, rows, placeView, allData, nullptr);
        if (!ok) return ok;  // the failure tests look at the boxes
        for (const MessageBoxCall& c : boxes.calls()) ADD_FAILURE() << "box: " << c.text.toStdString();
        boxes.clear();
        return ok;
    }

    // Filled by init and shared by loading, running and saving. Some tests change resultTable
    // after init to make the storing step fail.
    NameCheckSession session;
};

TEST_F(ErrCheckTest, SettingsOfTheGroupAndEditionInTableOrder)
{
    ASSERT_TRUE(init());
    EXPECT_EQ(session.resultTable, QStringLiteral("T_魚類種名エラーチェック情報"));
    ASSERT_FALSE(session.settings.empty());
    EXPECT_EQ(session.settings.front().TableNo, 1);
    // Starting from 0 with a strict comparison also rules out zero, negative and repeated table
    // numbers.
    int32_t last = 0;
    for (const ErrCheckSetting& s : session.settings) {
        EXPECT_GT(s.TableNo, last);
        EXPECT_NE(s.TableNo, 99);
        last = s.TableNo;
    }
    // The fish result rows carry no project code of their own; it is found on their setting row.
    EXPECT_FALSE(session.settings.front().結果業務コード);
    EXPECT_TRUE(session.settings.front().設定業務コード);
    ASSERT_TRUE(init(true));
    ASSERT_EQ(session.settings.size(), 1u);
    EXPECT_EQ(session.settings.front().TableNo, 99);
}

// The field names in the settings table end up in SQL, so init has to refuse one that is not a
// real column. A refusal leaves no settings at all, not just the valid ones.
TEST_F(ErrCheckTest, ASettingNamingAMissingColumnIsRefused)
{
    exec(QStringLiteral("INSERT INTO エラーチェック設定 (モード, [Check], 分野コード, TableNo, タイトル, 結果テーブル, 種名フィールド, 整列フィールド) "
                        "VALUES (0, True, 1, 50, '壊れた設定', 'T_魚類標本管理表', '種名; DROP TABLE T_魚類調査結果', '整列番号')"));
    EXPECT_FALSE(init());
    EXPECT_TRUE(session.settings.empty());
    EXPECT_GE(boxes.count(), 1);
    // Still there, so the text after the semicolon was not executed.
    EXPECT_TRUE(in().TableExists(QStringLiteral("T_魚類調査結果")));
}

TEST_F(ErrCheckTest, PlaceViewRowsKeysAndLabels)
{
    ASSERT_TRUE(init());
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, true, rows));
    ASSERT_EQ(rows.size(), 7u);  // six fish results (the Null name left out) and one migration entry
    const ErrCheckRow* r = row(rows, QStringLiteral("ダブリ"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->key1, 1);
    EXPECT_EQ(r->key2, 2);
    EXPECT_EQ(r->key3, 3);
    EXPECT_EQ(r->id, kSetting);
    EXPECT_EQ(r->title, QStringLiteral("魚類調査結果"));
    EXPECT_EQ(r->key1Label, QStringLiteral("魚St.1"));
    EXPECT_EQ(r->key2Label, QStringLiteral("夏季"));
    // The fixture gives the fish results no order number, so only a positive value is expected
    // here; the migration entry below has its stored 1.
    EXPECT_GT(r->orderNo, 0);
    // Null codes and levels are loaded as -1, because level 0 is a real value: that of a species.
    EXPECT_EQ(r->code, -1);
    EXPECT_EQ(r->level, -1);
    // A migration entry belongs to no district, round or place and has no setting, so all its keys
    // are -1.
    const ErrCheckRow* m = row(rows, QStringLiteral("ミズテスト"), 2);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->key1, -1);
    EXPECT_EQ(m->key2, -1);
    EXPECT_EQ(m->key3, -1);
    EXPECT_EQ(m->id, -1);
    EXPECT_EQ(m->orderNo, 1);
    // A round without a season shows its number.
    exec(QStringLiteral("UPDATE T_魚類調査回 SET 季節コード = Null"));
    // The reload refills the vector, so r and m must not be used after this.
    ASSERT_TRUE(LoadErrList(session, true, rows));
    EXPECT_EQ(row(rows, QStringLiteral("ダブリ"))->key2Label, QStringLiteral("調査回： 2"));
}

TEST_F(ErrCheckTest, NormalRunStoresFindingsAndWritesCodes)
{
    ASSERT_TRUE(init());
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, true, rows));
    ASSERT_TRUE(run(rows, false));
    EXPECT_EQ(boxes.count(), 0);
    // The pairs are code and level: 0 for a species, 1 for the genus テストハゼ属 below.
    EXPECT_EQ(codes(kSetting, QStringLiteral("ミズテスト")), std::make_pair(int32_t(kSpAquatica), 0));
    EXPECT_EQ(codes(kSetting, QStringLiteral("O'Testi")), std::make_pair(int32_t(kSpQuote), 0));
    EXPECT_EQ(codes(kSetting, QStringLiteral("テストハゼ属")), std::make_pair(int32_t(kGenusFish), 1));
    EXPECT_EQ(codes(kSetting, QStringLiteral("ムカシテスト")), std::make_pair(int32_t(kSpAquatica), 0));  // synonym: warning, coded
    // Not an all-data run, so unresolved names keep Null instead of being reset to 0.
    EXPECT_EQ(codes(kSetting, QStringLiteral("ダブリ")), std::make_pair(-1, -1));
    EXPECT_EQ(codes(kSetting, QStringLiteral("ナゾノサカナ")), std::make_pair(-1, -1));
    EXPECT_EQ(codes(kOtherSetting, QStringLiteral("ミズテスト")), std::make_pair(-1, -1));  // other project untouched
    // Findings: ダブリ (3), ナゾノサカナ (3), ムカシテスト (2).
    EXPECT_EQ(records(QStringLiteral("業務コード = ?"), {L(kProject)}), 3);
    // The finding carries the place of its data row: 調査分類 is the table number, followed by key1 to
    // key3 as 1, 2 and 3.
    EXPECT_EQ(records(QStringLiteral("種名 = 'ナゾノサカナ' AND エラー種別 = 3 AND 調査分類 = 1 AND 調査地区 = 1 AND 調査回 = 2 AND 箇所番号 = 3")), 1);
    EXPECT_EQ(records(QStringLiteral("種名 = 'ムカシテスト' AND エラー種別 = 2")), 1);
    const QString pattern = in().Scalar(QStringLiteral("SELECT エラー名称 FROM T_魚類種名エラーチェック情報 WHERE 種名 = 'ダブリ'")).rawString();
    EXPECT_EQ(pattern, MakePattern({{1, 2}}));
    // The stamps: the result table and the checked tables.
    EXPECT_EQ(count(QStringLiteral("T_データ更新日"), QStringLiteral("業務コード = ? AND テーブル番号 = 3099"), {L(kProject)}), 1);
    EXPECT_GE(count(QStringLiteral("WT_業務更新テーブル"), QStringLiteral("業務コード = ? AND 更新区分 = 2"), {L(kProject)}), 1);
    // The list reloads with the stored state.
    ASSERT_TRUE(LoadErrList(session, true, rows));
    EXPECT_EQ(row(rows, QStringLiteral("ダブリ"))->errClass, 3);
    EXPECT_EQ(row(rows, QStringLiteral("ダブリ"))->pattern, MakePattern({{1, 2}}));
    EXPECT_EQ(row(rows, QStringLiteral("ミズテスト"))->errClass, 0);
    EXPECT_EQ(row(rows, QStringLiteral("ミズテスト"))->level, 0);
}

TEST_F(ErrCheckTest, HandledFindingsStayHandledAndPassingNamesLoseTheirRecord)
{
    ASSERT_TRUE(init());
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, true, rows));
    ASSERT_TRUE(run(rows, false));
    exec(QStringLiteral("UPDATE T_魚類種名エラーチェック情報 SET 対処済みフラグ = True, 作業エリア = 'メモ' WHERE 種名 IN ('ダブリ', 'ナゾノサカナ')"));
    // ナゾノサカナ now passes: the user registered it.
    exec(QStringLiteral("INSERT INTO 種_未掲載 (種コード, 種和名, 魚類, 正規種コード) VALUES (90000005, 'ナゾノサカナ', True, 0)"));
    ASSERT_TRUE(LoadErrList(session, true, rows));
    EXPECT_TRUE(row(rows, QStringLiteral("ダブリ"))->handled);
    ASSERT_TRUE(run(rows, false));
    // The finding still applies, so the second run must keep the user's flag and memo rather than
    // write a fresh record.
    EXPECT_EQ(records(QStringLiteral("種名 = 'ダブリ' AND 対処済みフラグ = True AND 作業エリア = 'メモ' AND エラー種別 = 3")), 1);
    // Being handled does not protect a record once its name passes.
    EXPECT_EQ(records(QStringLiteral("種名 = 'ナゾノサカナ'")), 0);
    // A handled row's data row is left alone: ナゾノサカナ was handled, so it keeps Null.
    EXPECT_EQ(codes(kSetting, QStringLiteral("ナゾノサカナ")), std::make_pair(-1, -1));
}

// With allData false, a row that cannot be resolved gets its finding but keeps the codes it had:
// 16000005 and level 3 come through unchanged. The all-data run treats the same row differently
// and resets it.
TEST_F(ErrCheckTest, UnresolvedRowsKeepTheirStoredCodes)
{
    exec(QStringLiteral("UPDATE T_魚類調査結果 SET 種コード = 16000005, 目録階層コード = 3 WHERE 種名 = 'ナゾノサカナ'"));
    ASSERT_TRUE(init());
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, true, rows));
    EXPECT_EQ(row(rows, QStringLiteral("ナゾノサカナ"))->level, 3);
    ASSERT_TRUE(run(rows, false));
    EXPECT_EQ(codes(kSetting, QStringLiteral("ナゾノサカナ")), std::make_pair(16000005, 3));
    EXPECT_EQ(records(QStringLiteral("種名 = 'ナゾノサカナ' AND エラー種別 = 3")), 1);
}

TEST_F(ErrCheckTest, AllDataRunClearsEverythingOfTheModeAndResetsCodes)
{
    ASSERT_TRUE(init());
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, true, rows));
    ASSERT_TRUE(run(rows, false));
    exec(QStringLiteral("UPDATE T_魚類種名エラーチェック情報 SET 対処済みフラグ = True WHERE 種名 = 'ダブリ'"));
    // A code the run cannot confirm, so a missing reset would show as 16000005 instead of 0.
    exec(QStringLiteral("UPDATE T_魚類調査結果 SET 種コード = 16000005, 目録階層コード = 3 WHERE 種名 = 'ナゾノサカナ'"));
    // A literature finding of the project stays.
    exec(QStringLiteral("INSERT INTO T_魚類種名エラーチェック情報 (業務コード, 調査分類, 調査地区, 調査回, 箇所番号, 整列番号, 種名, エラー種別, 対処済みフラグ) "
                        "VALUES (?, 99, 7, -1, -1, 1, '文献の名', 3, True)"), {L(kProject)});
    ASSERT_TRUE(LoadErrList(session, true, rows));
    ASSERT_TRUE(run(rows, true));
    // One unhandled and no handled record together show that the old finding was replaced, not
    // kept beside a new one.
    EXPECT_EQ(records(QStringLiteral("種名 = 'ダブリ' AND 対処済みフラグ = False")), 1);
    EXPECT_EQ(records(QStringLiteral("種名 = 'ダブリ' AND 対処済みフラグ = True")), 0);
    EXPECT_EQ(records(QStringLiteral("調査分類 = 99")), 1);
    // Not resolved by the run: codes 0 and level 0.
    EXPECT_EQ(codes(kSetting, QStringLiteral("ナゾノサカナ")), std::make_pair(0, 0));
    EXPECT_EQ(codes(kSetting, QStringLiteral("ダブリ")), std::make_pair(0, 0));
    EXPECT_EQ(codes(kSetting, QStringLiteral("ミズテスト")), std::make_pair(int32_t(kSpAquatica), 0));
    // Still Null and not 0: the reset, too, stops at the project.
    EXPECT_EQ(codes(kOtherSetting, QStringLiteral("ミズテスト")), std::make_pair(-1, -1));
}

TEST_F(ErrCheckTest, MissingResultTableFailsTheRunAndChangesNothing)
{
    ASSERT_TRUE(init());
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, true, rows));
    // A marker value: a reset would turn it into 0 and a resolved name into kSpAquatica, so
    // finding it afterwards proves that neither was written.
    exec(QStringLiteral("UPDATE T_魚類調査結果 SET 種コード = 16000005, 目録階層コード = 3 WHERE 種名 = 'ミズテスト'"));
    // Changed only after loading, so the list is good and the failure comes from the run itself.
    session.resultTable = QStringLiteral("T_存在しないチェック情報");
    // A copy, because the run works on rows directly and a failed one must not leave them changed.
    const auto before = rows;
    EXPECT_FALSE(run(rows, true));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(codes(kSetting, QStringLiteral("ミズテスト")), std::make_pair(16000005, 3));
    EXPECT_EQ(rows.size(), before.size());
    EXPECT_EQ(rows.front().pattern, before.front().pattern);
    EXPECT_EQ(count(QStringLiteral("T_データ更新日")), 0);
}

TEST_F(ErrCheckTest, SaveReportsAResultTableItCannotOpenAndWritesNothing)
{
    ASSERT_TRUE(init());
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, true, rows));
    NameResolver resolver(session.context);
    // Classifies without RunErrCheck, so the rows hold results ready to write and the failure can
    // only come from the save.
    ASSERT_TRUE(resolver.RunNameCheck(rows, nullptr, true));
    session.resultTable = QStringLiteral("T_存在しないチェック情報");
    EXPECT_FALSE(SaveCheckResults(session, rows, true, nullptr));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(codes(kSetting, QStringLiteral("ミズテスト")), std::make_pair(-1, -1));
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(count(QStringLiteral("WT_業務更新テーブル")), 0);
}

TEST_F(ErrCheckTest, ClassificationFailureRollsBackResetAndClear)
{
    ASSERT_TRUE(init());
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, true, rows));
    ASSERT_TRUE(run(rows, false));
    // Flagging every finding makes the clearing visible: had it stayed in effect, the handled
    // records counted below would be gone.
    exec(QStringLiteral("UPDATE T_魚類種名エラーチェック情報 SET 対処済みフラグ = True"));
    const long stored = records();
    ASSERT_TRUE(LoadErrList(session, true, rows));
    // Returning false for one name makes classification fail partway through the run.
    SetClassifyHookForTest([](const ErrCheckRow& r) { return r.name != QStringLiteral("ナゾノサカナ"); });
    boxes.clear();
    EXPECT_FALSE(run(rows, true));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(records(QStringLiteral("対処済みフラグ = True")), stored);
    // The code from the first run, not 0, so the reset was undone together with the clearing.
    EXPECT_EQ(codes(kSetting, QStringLiteral("ミズテスト")), std::make_pair(int32_t(kSpAquatica), 0));
    EXPECT_TRUE(row(rows, QStringLiteral("ダブリ"))->handled);
}

TEST_F(ErrCheckTest, SpeciesViewOneEntryPerNameAndItsSave)
{
    ASSERT_TRUE(init());
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, false, rows));
    // Seven place rows become six.
    ASSERT_EQ(rows.size(), 6u);  // ミズテスト in two tables is one entry
    const ErrCheckRow* m = row(rows, QStringLiteral("ミズテスト"), -1);
    ASSERT_TRUE(m);
    // Neither of the two data rows behind this entry has a code yet.
    EXPECT_TRUE(m->uncoded);
    EXPECT_EQ(m->key1, -1);
    EXPECT_EQ(m->tableNo, -1);
    EXPECT_EQ(m->level, 0);
    // The last argument matches the view loaded above; the save has to find the data rows behind
    // each name by itself.
    ASSERT_TRUE(run(rows, false, false));
    // Both tables' rows got their codes; the finding of ダブリ is stored under its data row's keys.
    EXPECT_EQ(codes(kSetting, QStringLiteral("ミズテスト")), std::make_pair(int32_t(kSpAquatica), 0));
    EXPECT_EQ(count(QStringLiteral("T_回遊性魚類の遡上降河"), QStringLiteral("種コード = ?"), {L(kSpAquatica)}), 1);
    // The entry itself has only -1 as keys, so these values must come from the fish result row.
    EXPECT_EQ(records(QStringLiteral("種名 = 'ダブリ' AND 調査分類 = 1 AND 調査地区 = 1 AND 調査回 = 2 AND 箇所番号 = 3")), 1);
    ASSERT_TRUE(LoadErrList(session, false, rows));
    EXPECT_FALSE(row(rows, QStringLiteral("ミズテスト"), -1)->uncoded);
    EXPECT_EQ(row(rows, QStringLiteral("ダブリ"), -1)->errClass, 3);
    // A handled finding of a name with an uncoded row shows no stored state.
    exec(QStringLiteral("UPDATE T_魚類種名エラーチェック情報 SET 対処済みフラグ = True WHERE 種名 = 'ダブリ'"));
    ASSERT_TRUE(LoadErrList(session, false, rows));
    EXPECT_EQ(row(rows, QStringLiteral("ダブリ"), -1)->errClass, 0);
    EXPECT_FALSE(row(rows, QStringLiteral("ダブリ"), -1)->handled);
}

TEST_F(ErrCheckTest, LiteratureModeFilesUnder99AndLabelsByTitle)
{
    exec(QStringLiteral("INSERT INTO T_前回調査 (カタログコード, 業務コード, 業務名) VALUES (70001, ?, '平成の魚類調査')"), {L(kProject)});
    exec(QStringLiteral("INSERT INTO T_前回調査データ (カタログコード, 種名) VALUES (70001, 'ナゾノサカナ')"));
    exec(QStringLiteral("INSERT INTO T_前回調査データ (カタログコード, 種名) VALUES (70001, 'ミズテスト')"));
    ASSERT_TRUE(init());
    std::vector<ErrCheckRow> survey;
    ASSERT_TRUE(LoadErrList(session, true, survey));
    ASSERT_TRUE(run(survey, false));
    ASSERT_TRUE(init(true));
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, true, rows));
    ASSERT_EQ(rows.size(), 2u);
    // In this mode key1 is the catalogue code and its label the survey's title. Both rows share
    // them, so the check does not depend on their order.
    EXPECT_EQ(rows[0].key1, 70001);
    EXPECT_EQ(rows[0].key1Label, QStringLiteral("平成の魚類調査"));
    // An all-data run clears the findings of its own mode, here only those filed under 99.
    ASSERT_TRUE(run(rows, true));
    EXPECT_EQ(records(QStringLiteral("調査分類 = 99 AND 種名 = 'ナゾノサカナ' AND 調査地区 = 70001")), 1);
    EXPECT_EQ(records(QStringLiteral("調査分類 = 1")), 3);  // survey findings untouched by the literature run
    EXPECT_EQ(count(QStringLiteral("T_前回調査データ"), QStringLiteral("種コード = ?"), {L(kSpAquatica)}), 1);
}

// This project's survey tables are numbered above 1000 and its literature findings are filed under
// 1099, not 99. An all-data survey run that spared only 99 would delete them.
TEST_F(ErrCheckTest, BaseMapLiteratureFindingsSurviveASurveyRun)
{
    OpenProject(kProject, 3, 2);
    exec(QStringLiteral("INSERT INTO T_植生断面調査回 (調査断面ID, 業務コード, 調査地区, 調査回, 季節コード) VALUES (60001, ?, 5, 1, 1)"), {L(kProject)});
    exec(QStringLiteral("INSERT INTO T_植生断面調査地区 (業務コード, 調査地区, 地区番号) VALUES (?, 5, '断面5')"), {L(kProject)});
    exec(QStringLiteral("INSERT INTO T_植生断面調査結果 (調査断面ID, 調査地区, 調査回, 種名) VALUES (60001, 5, 1, 'ナゾノクサ')"));
    exec(QStringLiteral("INSERT INTO T_植物種名エラーチェック情報 (業務コード, 調査分類, 調査地区, 調査回, 箇所番号, 整列番号, 種名, エラー種別, 対処済みフラグ) "
                        "VALUES (?, 1099, 1, -1, -1, 1, '文献の草', 3, False)"), {L(kProject)});
    ASSERT_TRUE(init());
    for (const ErrCheckSetting& s : session.settings) EXPECT_GT(s.TableNo, 1000);
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, true, rows));
    // The table number has to be given, since the default of 1 matches no row of this project.
    const ErrCheckRow* r = row(rows, QStringLiteral("ナゾノクサ"), 1003);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->key1Label, QStringLiteral("断面5"));
    EXPECT_EQ(r->key2Label, QStringLiteral("春季"));
    ASSERT_TRUE(run(rows, true));
    EXPECT_EQ(count(QStringLiteral("T_植物種名エラーチェック情報"), QStringLiteral("調査分類 = 1099")), 1);
    EXPECT_EQ(count(QStringLiteral("T_植物種名エラーチェック情報"), QStringLiteral("調査分類 = 1003 AND 種名 = 'ナゾノクサ'")), 1);
    ASSERT_TRUE(init(true));
    ASSERT_EQ(session.settings.size(), 1u);
    EXPECT_EQ(session.settings.front().TableNo, 1099);
}

TEST_F(ErrCheckTest, PlanktonCollectionLabel)
{
    AppConfig.Systemflag = 1;
    OpenProject(kProject, 7, 0);
    exec(QStringLiteral("INSERT INTO T_プランクトン調査方法 (業務コード, 調査地区, 調査回, 採集番号, 区分, 調査方法コード) VALUES (?, 1, 1, 1, 0, 2)"), {L(kProject)});
    exec(QStringLiteral("INSERT INTO T_プランクトン調査方法 (業務コード, 調査地区, 調査回, 採集番号, 区分, 調査方法コード) VALUES (?, 1, 1, 2, 1, 1)"), {L(kProject)});
    ASSERT_TRUE(init());
    // 区分 0 gives 動物 and 1 gives 植物, with the name of the method in brackets after it.
    EXPECT_EQ(GetSaisyuLabel(session, 1, 1, 1), QStringLiteral("動物(ネット法（鉛直曳き）)"));
    EXPECT_EQ(GetSaisyuLabel(session, 1, 1, 2), QStringLiteral("植物(採水法)"));
    // No collection 3 is stored, and a missing one gives an empty label rather than an error.
    EXPECT_EQ(GetSaisyuLabel(session, 1, 1, 3), QString());
    EXPECT_EQ(GetKisetuName(1), QStringLiteral("春季"));
    EXPECT_EQ(GetKisetuName(77), QString());
}

// The place view reads each label table once; every row must still get the
// labels its own look-ups give, also where a district, round or collection
// is missing or stored twice for another project.
TEST_F(ErrCheckTest, InsectPlaceLabelsMatchTheSingleLookUps)
{
    OpenProject(kProject, 6, 0);
    for (const char* sql : {"INSERT INTO T_昆虫調査地区 (業務コード, 調査地区, 地区番号) VALUES (?, 1, '虫St.1')",
                            "INSERT INTO T_昆虫調査地区 (業務コード, 調査地区, 地区番号) VALUES (?, 2, '虫St.2')",
                            "INSERT INTO T_昆虫調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)",
                            "INSERT INTO T_昆虫調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 2, 1, 3)",
                            "INSERT INTO T_昆虫調査採集 (業務コード, 調査地区, 調査回, 採集番号, 採集方法コード) VALUES (?, 1, 1, 1, 2)",
                            "INSERT INTO T_昆虫調査採集 (業務コード, 調査地区, 調査回, 採集番号, 採集方法コード) VALUES (?, 1, 1, 2, 3)",
                            "INSERT INTO T_昆虫調査採集 (業務コード, 調査地区, 調査回, 採集番号, 採集方法コード) VALUES (?, 2, 1, 1, 1)"})
        exec(QString::fromUtf8(sql), {L(kProject)});
    // another project's rows under the same keys give no label here
    exec(QStringLiteral("INSERT INTO T_昆虫調査地区 (業務コード, 調査地区, 地区番号) VALUES (?, 3, '他St.3')"), {L(kOther)});
    // Collection 3 of district 1 exists only for the other project, so place (1, 1, 3) must get
    // its district and round labels but no collection label.
    exec(QStringLiteral("INSERT INTO T_昆虫調査採集 (業務コード, 調査地区, 調査回, 採集番号, 採集方法コード) VALUES (?, 1, 1, 3, 1)"),
         {L(kOther)});
    struct Place {
        int32_t district, round, number;
    };
    // (3, 2, 3): no district, round or collection of the project
    const Place places[] = {{1, 1, 1}, {1, 1, 2}, {2, 1, 1}, {1, 1, 3}, {3, 2, 3}};
    for (const Place& pl : places) {
        exec(QStringLiteral("INSERT INTO T_昆虫調査設定 (業務コード, 調査地区, 調査回, 採集番号) VALUES (?, ?, ?, ?)"),
             {L(kProject), L(pl.district), L(pl.round), L(pl.number)});
        // The insert gives no ID, so the newest setting is found as the highest one; this must be
        // read before the next place is added.
        const Value id = in().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_昆虫調査設定"));
        for (const char* n : {"ナゾノムシ", "ミシラヌムシ"})
            exec(QStringLiteral("INSERT INTO T_昆虫調査結果 (調査設定ID, 種名) VALUES (?, ?)"), {id, Value(QString::fromUtf8(n))});
    }
    ASSERT_TRUE(init());
    std::vector<ErrCheckRow> rows;
    ASSERT_TRUE(LoadErrList(session, true, rows));
    ASSERT_EQ(rows.size(), 10u);
    for (const ErrCheckRow& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(r.key1).arg(r.key2).arg(r.key3).toStdString());
        EXPECT_EQ(r.key1Label, GetTikuLabel(session, r.tableNo, r.key1));
        const QString round = GetKaiLabel(session, r.tableNo, r.key1, r.key2);
        // The single look-up returns an empty text for an unknown round, where the list shows the
        // round's number instead.
        EXPECT_EQ(r.key2Label, round.isEmpty() ? QStringLiteral("調査回： %1").arg(r.key2) : round);
        EXPECT_EQ(r.key3Label, GetSaisyuLabel(session, r.key1, r.key2, r.key3));
    }
    // Returns a copy of the first row for the district and collection number. The round is not
    // compared because no two places share that pair, and the two names at a place have the same
    // labels.
    const auto at = [&](int32_t d, int32_t n) {
        for (const ErrCheckRow& r : rows)
            if (r.key1 == d && r.key3 == n) return r;
        ADD_FAILURE() << "no row at " << d << "/" << n;
        return ErrCheckRow();
    };
    // Fixed texts as well, since the comparison above would also pass if the list and the look-ups
    // were wrong in the same way.
    EXPECT_EQ(at(1, 2).key1Label, QStringLiteral("虫St.1"));
    EXPECT_EQ(at(1, 2).key2Label, QStringLiteral("春季"));
    EXPECT_EQ(at(1, 2).key3Label, QStringLiteral("ピットフォールトラップ法"));
    EXPECT_EQ(at(2, 1).key2Label, QStringLiteral("夏季"));
    EXPECT_EQ(at(2, 1).key3Label, QStringLiteral("任意採集法"));
    EXPECT_EQ(at(1, 3).key3Label, QString());
    EXPECT_EQ(at(3, 3).key1Label, QString());
    EXPECT_EQ(at(3, 3).key2Label, QStringLiteral("調査回： 2"));
    EXPECT_EQ(boxes.count(), 0);
}

// District 1, round 2 is stored in two round tables with different seasons, 3 from the fixture and
// 1 here, so the label tells which table was read: table number 1 gives 夏季 and 9 gives 春季.
TEST_F(ErrCheckTest, DamEditionRoundLabelsFollowTheTableNumber)
{
    AppConfig.Systemflag = 1;
    exec(QStringLiteral("INSERT INTO T_魚類調査回_ダム湖 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 2, 1)"), {L(kProject)});
    ASSERT_TRUE(init());
    EXPECT_EQ(GetKaiLabel(session, 1, 1, 2), QStringLiteral("夏季"));
    EXPECT_EQ(GetKaiLabel(session, 9, 1, 2), QStringLiteral("春季"));
    // With -1 for the district, the round number alone is enough to find the season.
    EXPECT_EQ(GetKaiLabel(session, 9, -1, 2), QStringLiteral("春季"));
    EXPECT_EQ(GetTikuLabel(session, 1, 1), QStringLiteral("魚St.1"));
}

}  // namespace
}  // namespace fendle::test
