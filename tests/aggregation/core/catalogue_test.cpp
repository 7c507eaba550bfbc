// The project species catalogue (building, order, numbering, counting), the
// summary routines and the numbering of important and alien species in the
// result rows, over the shipped catalog, masters and settings.

#include "AggregationFixture.h"
#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/CatalogueNumbering.h"
#include "aggregation/core/ResultNumbering.h"
#include "aggregation/core/SpeciesCatalogue.h"

#include <QDir>

namespace fendle::test {
namespace {

// Catalog species of the shipped catalog used below.
constexpr int32_t kMinamiMedaka = 19000228;  // ミナミメダカ
constexpr int32_t kKitanoMedaka = 19000229;  // キタノメダカ
constexpr int32_t kYamatoIwana = 19000225;   // ヤマトイワナ
constexpr int32_t kNikkoIwana = 19000226;    // ニッコウイワナ
constexpr int32_t kOikawa = 19000208;        // オイカワ
constexpr int32_t kOokuchibass = 19000239;   // オオクチバス (specified alien, fish)
constexpr int32_t kKokuchibass = 19000238;   // コクチバス (specified alien, fish)
constexpr int32_t kAyu = 19000217;           // アユ

// The letters count in base 26 without a zero digit: 27 is 1*26+1, so "aa"; 52 is 1*26+26, so
// "az"; 702 is 26*26+26, so "zz", and 703 needs a third letter. 0 gives an empty text.
TEST(AlienNumberTextTest, LettersRunOnPastTwoLetters)
{
    const std::pair<long, const char*> cases[] = {{1, "a"},   {26, "z"},  {27, "aa"},  {52, "az"}, {53, "ba"},
                                                  {702, "zz"}, {703, "aaa"}, {0, ""}, {704, "aab"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(AlienNumberText(n), QString::fromUtf8(text)) << n;
}

// A species record for the numbering tests. All of them share one family, so only genus and sort
// key tell their places apart, and 目録階層コード keeps its default. The sort key doubles as 生物確認種コード.
GyomuMokRecord species(int32_t code, int32_t genus, int32_t sortKey)
{
    GyomuMokRecord r;
    r.種コード = code;
    r.属コード = genus;
    r.科コード = 17000001;
    r.levelCode = code;
    r.sortKey = sortKey;
    r.生物確認種コード = sortKey;
    return r;
}

// A record entered at genus level or above, with no species code set. levelCode comes last because
// MokCodeAt is given the record and needs the codes already in it.
GyomuMokRecord higher(int level, int32_t genus, int32_t family, int32_t sortKey)
{
    GyomuMokRecord r;
    r.目録階層コード = level;
    r.属コード = genus;
    r.科コード = family;
    r.sortKey = sortKey;
    r.levelCode = MokCodeAt(r, level);
    return r;
}

// Number texts in list order. Records without a number stay in as empty strings, so a position in
// the result is the position in the list.
QStringList numbers(const GyomuMokList& list)
{
    QStringList out;
    for (const GyomuMokRecord& r : list) out << r.numberText;
    return out;
}

class CatalogueTest : public AggregationTest {
protected:
    void TearDown() override
    {
        // The loaded exceptions live outside the fixture, so they are dropped here; otherwise the
        // groups of one test's year would still apply in the next test.
        ResetNumberingExceptions();
        AggregationTest::TearDown();
    }
    // LoadNumberingException takes no year, so SurveyContext must hold it before the call. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void loadExceptions(int year)
    {
        SurveyContext.調査年度 = static_cast<int16_t>(year);
        ASSERT_EQ(LoadNumberingException(), 1);
    }
    // Adds a setting for round 1, place 1 and returns its ID. Taking the maximum relies on the
    // newest row having the highest ID, so nothing else may insert between the two statements.
    int32_t addSetting(int32_t project, int district = 1)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, 1, 1)"),
             {Value(project), Value(district)});
        return vb::CLng(in().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_魚類調査設定")));
    }
    // Leaves 重要種No and 外来種No unset, so a test can tell a row that was never numbered (Null) from
    // one numbered 0. The table name is put into the SQL text; the values are bound.
    void addResult(int32_t setting, int32_t code, const QString& name, int level = 0, const QString& table = QStringLiteral("T_魚類調査結果"))
    {
        exec(QStringLiteral("INSERT INTO [%1] (調査設定ID, 種名, 目録階層コード, 種コード) VALUES (?, ?, ?, ?)").arg(table),
             {Value(setting), Value(name), Value(level), Value(code)});
    }
    void markImportant(int32_t code, int level = 0)
    {
        exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 目録階層コード, 種コード) VALUES (?, ?, ?)"),
             {Value(kProject), Value(level), Value(code)});
    }
    // The catalogue rows of the project in 整列番号 order: "name|level|flags".
    QStringList catalogue(const QString& columns = QStringLiteral("種名"))
    {
        QStringList out;
        auto rs = syu().OpenRecordset(QStringLiteral("SELECT %1 FROM T_業務別目録 WHERE 業務コード = ? ORDER BY 整列番号").arg(columns),
                                      kRsReadOnly, {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) cells << rs->Fields(i).Value().debugText();
            out << cells.join(u'|');
        }
        return out;
    }
    // The aggregation database has to be open before Syu_Mokuroku writes to it. EXPECT is used
    // because ASSERT cannot return from a function that has a result.
    int runCatalogue()
    {
        EXPECT_TRUE(openSyukei());
        return Syu_Mokuroku(kProject);
    }
};

TEST_F(CatalogueTest, ExceptionGroupSharesANumberOnlyInsideItsYears)
{
    // A, C, B with A and B one group up to 2012
    const GyomuMokList list{species(kMinamiMedaka, 18000189, 1), species(kOikawa, 18000174, 2),
                            species(kKitanoMedaka, 18000189, 3)};
    // In 2010 the first record takes number 1 for its group, so the third, from the same group,
    // gets an empty text. In 2016 that group no longer applies and the third record gets 3. Each
    // run numbers its own copy because NumberGyomuMokData changes the list in place.
    loadExceptions(2010);
    GyomuMokList inside = list;
    NumberGyomuMokData(inside, true);
    EXPECT_EQ(numbers(inside), (QStringList{"1", "2", ""}));
    loadExceptions(2016);
    GyomuMokList outside = list;
    NumberGyomuMokData(outside, true);
    EXPECT_EQ(numbers(outside), (QStringList{"1", "2", "3"}));
    // the open-ended イワナ group still applies in 2016; アユ (対応番号 0) forms none
    EXPECT_GT(FindNumberingGroup(kYamatoIwana), 0);
    EXPECT_EQ(FindNumberingGroup(kYamatoIwana), FindNumberingGroup(kNikkoIwana));
    EXPECT_EQ(FindNumberingGroup(kAyu), 0);
    EXPECT_EQ(FindNumberingGroup(kMinamiMedaka), 0);
}

// With true as second argument the list itself is reordered by sortKey: keys 3, 1, 2 become アユ,
// ミナミメダカ, オイカワ, and only then do the numbers 1 to 3 follow.
TEST_F(CatalogueTest, SortPutsKeysInOrderBeforeNumbering)
{
    GyomuMokList list{species(kOikawa, 18000174, 3), species(kAyu, 18000183, 1), species(kMinamiMedaka, 18000189, 2)};
    NumberGyomuMokData(list, true);
    EXPECT_EQ(list[0].種コード, kAyu);
    EXPECT_EQ(list[1].種コード, kMinamiMedaka);
    EXPECT_EQ(list[2].種コード, kOikawa);
    EXPECT_EQ(numbers(list), (QStringList{"1", "2", "3"}));
}

// The list is already in order, so it is passed with false. The genus after its own species stays
// blank. The genus placed before its species takes 2 and the species still takes 3, so a higher
// taxon does not use up the number of a species that follows it.
TEST_F(CatalogueTest, HigherTaxaAreNumberedOnlyWhenNoEarlierRecordStandsForThem)
{
    // genus X after a species of X: no number; genus Y before its species: its own; a new family: numbered
    GyomuMokList list{species(kMinamiMedaka, 18000189, 1), higher(1, 18000189, 17000001, 2),
                      higher(1, 18000187, 17000001, 3), species(kYamatoIwana, 18000187, 4),
                      higher(3, 0, 17000099, 5)};
    NumberGyomuMokData(list, false);
    EXPECT_EQ(numbers(list), (QStringList{"1", "", "2", "3", "4"}));
    // The result is a zero-based index: the genus 18000187 entered at level 1 is the third record.
    // A code that is not in the list gives -1.
    EXPECT_EQ(FindGyomuMokRow(list, 1, 18000187), 2);
    EXPECT_EQ(FindGyomuMokRow(list, 2, 12345), -1);
    // the unnumbered genus directly follows a species of its genus: not counted
    EXPECT_EQ(CountSyusu(kProject, list), 4);
}

// The two イワナ are one exception group in 2016. CountSyusu counts the three records, while
// GetKakuninSyusu counts the shared group once and gives 2. Individuals are added per record, 3 *
// 5 = 15, and a counter that was never set adds up to 0.
TEST_F(CatalogueTest, CountsDifferOnExceptionSpecies)
{
    loadExceptions(2016);
    GyomuMokList list{species(kOikawa, 18000174, 1), species(kYamatoIwana, 18000187, 2), species(kNikkoIwana, 18000187, 3)};
    for (GyomuMokRecord& r : list) r.countRef(1) = 5;
    EXPECT_EQ(CountSyusu(kProject, list), 3);
    EXPECT_EQ(GetKakuninSyusu(kProject, list, 1, 0, 0), 2);
    EXPECT_EQ(GetKotaisuGoukei(kProject, list, 1), 15);
    EXPECT_EQ(GetKotaisuGoukei(kProject, list, 7), 0);
    // counter b alone selects; the caller's list keeps its numbers
    GyomuMokList byB{species(kOikawa, 18000174, 1), species(kAyu, 18000183, 2)};
    // Only counter 4 is set. Asking for counters 2 and 4 finds both records, and asking for 2
    // alone finds none, so one filled counter is enough to select a record.
    for (GyomuMokRecord& r : byB) r.countRef(4) = 1;
    EXPECT_EQ(GetKakuninSyusu(kProject, byB, 2, 4, 0), 2);
    EXPECT_EQ(GetKakuninSyusu(kProject, byB, 2, 0, 0), 0);
    // The count numbers a copy; a blank text here shows that the caller's records were not
    // touched.
    EXPECT_TRUE(byB[0].numberText.isEmpty());
}

// Writing through b must first give it counters of its own: a keeps 7 while b holds 9. The text
// set before the copy is still in b, so the separation carries the other contents along.
TEST_F(CatalogueTest, RecordCopiesShareCountersUntilWritten)
{
    GyomuMokRecord a = species(kOikawa, 18000174, 1);
    a.countRef(800) = 7;
    a.textRef(10) = QStringLiteral("Q1");
    GyomuMokRecord b = a;
    b.countRef(800) = 9;
    EXPECT_EQ(a.count(800), 7);
    EXPECT_EQ(b.count(800), 9);
    EXPECT_EQ(b.text(10), QStringLiteral("Q1"));
}

// Years are read from slot 1 on. Without an earlier survey the survey year stands in slot 1 and
// the next slot is 0. Two surveys of 2005 take two slots, since equal years are not merged, and
// the survey year follows them.
TEST_F(CatalogueTest, SurveyYearListTakesTheElevenEarliestThenTheSurveyYear)
{
    ASSERT_TRUE(openSyukei());
    std::array<int32_t, 13> years{};
    ASSERT_EQ(GetKeinenNendoList(kProject, years), 1);
    EXPECT_EQ(years[1], 2016);
    EXPECT_EQ(years[2], 0);
    for (int y : {2005, 2005})
        syu().Execute(QStringLiteral("INSERT INTO T_前回調査 (業務コード, 調査開始年度) VALUES (?, ?)"), {Value(kProject), Value(y)});
    ASSERT_EQ(GetKeinenNendoList(kProject, years), 1);
    EXPECT_EQ((std::vector<int32_t>(years.begin() + 1, years.begin() + 5)), (std::vector<int32_t>{2005, 2005, 2016, 0}));
    // Ten more surveys, 1994 to 2003, make twelve with the two of 2005. Slots 1 to 11 take 1994 to
    // 2003 and one 2005, which leaves slot 12 for the survey year.
    for (int y = 1994; y < 2004; ++y)
        syu().Execute(QStringLiteral("INSERT INTO T_前回調査 (業務コード, 調査開始年度) VALUES (?, ?)"), {Value(kProject), Value(y)});
    ASSERT_EQ(GetKeinenNendoList(kProject, years), 1);
    EXPECT_EQ(years[1], 1994);
    EXPECT_EQ(years[11], 2005);  // the later 2005 survey is not listed
    EXPECT_EQ(years[12], 2016);
}

// The apostrophe in the name would end a quoted SQL literal, so the look-ups work only if the name
// is bound. The name must also match as a whole: オイカワ alone finds nothing and gives an empty text.
TEST_F(CatalogueTest, TextLookupsBindTheName)
{
    ASSERT_TRUE(openSyukei());
    const QString name = QStringLiteral("オイカワ'型");
    syu().Execute(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 目録階層コード, 種コード, 種名, 魚類生活型) "
                                 "VALUES (?, 0, ?, ?, '純淡水魚')"),
                  {Value(kProject), Value(kOikawa), Value(name)});
    EXPECT_EQ(GetGyoSeikatuGata(kProject, 0, kOikawa, name), QStringLiteral("純淡水魚"));
    EXPECT_EQ(GetGyoSeikatuGata(kProject, 0, kOikawa, QStringLiteral("オイカワ")), QString());
    // The second pair has no state, which is stored through TextOrNull; its entry still keeps the
    // dash, as "糞-".
    for (const char* pair : {"足跡|新しい", "糞|"})
        syu().Execute(QStringLiteral("INSERT INTO T_両爬哺結果F (業務コード, 目録階層コード, 種コード, 種名, 観察内容確認, 観察内容状態) "
                                     "VALUES (?, 0, 1, ?, ?, ?)"),
                      {Value(kProject), Value(name), Value(QString::fromUtf8(pair).section(u'|', 0, 0)),
                       TextOrNull(QString::fromUtf8(pair).section(u'|', 1))});
    // Both orders are accepted because the test does not rely on the order in which the two rows
    // are read.
    const QString text = GetRyoKansatuNaiyo(kProject, 0, 1, name);
    EXPECT_TRUE(text == QStringLiteral("足跡-新しい,糞-") || text == QStringLiteral("糞-,足跡-新しい")) << text.toStdString();
}

// A read that fails inside a text look-up: the look-up shows the error box
// itself (critical, logged, no tag) and gives an empty text; nothing reaches
// the sheet that asked.
TEST_F(CatalogueTest, TextLookupsAnswerAFailingReadWithTheirOwnBoxAndAnEmptyText)
{
    ASSERT_TRUE(openSyukei());
    const QString name = QStringLiteral("オイカワ");
    syu().Execute(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 目録階層コード, 種コード, 種名, 魚類生活型) "
                                 "VALUES (?, 0, ?, ?, '純淡水魚')"),
                  {Value(kProject), Value(kOikawa), Value(name)});
    syu().Execute(QStringLiteral("INSERT INTO T_両爬哺結果F (業務コード, 目録階層コード, 種コード, 種名, 観察内容確認, 観察内容状態) "
                                 "VALUES (?, 0, 1, ?, '足跡', '新しい')"),
                  {Value(kProject), Value(name)});
    // The rows are found while the reads work.
    ASSERT_EQ(GetGyoSeikatuGata(kProject, 0, kOikawa, name), QStringLiteral("純淡水魚"));
    // These two reads show that the data is found, so the empty texts further down can only come
    // from the failing reads.
    ASSERT_EQ(GetRyoKansatuNaiyo(kProject, 0, 1, name), QStringLiteral("足跡-新しい"));

    const QString failure = QStringLiteral("ディスクまたはネットワークのエラーです。");
    // From here on every recordset that is opened throws, including those of the fixture, until
    // the hook is taken out again.
    SetOpenRecordsetHookForTest([failure](int) { throw VbError(3043, failure); });
    // Removes the hook on every way out of the test, also when an ASSERT returns early, so that
    // TearDown and later tests can read again.
    struct HookReset {
        ~HookReset() { SetOpenRecordsetHookForTest({}); }
    } reset;
    ScriptedMessages boxes;
    // Both start as "-", so an empty text afterwards proves that the look-up returned it and not
    // that the assignment was skipped.
    QString form = QStringLiteral("-"), seen = QStringLiteral("-");
    bool escaped = false;
    try {
        form = GetGyoSeikatuGata(kProject, 0, kOikawa, name);
        seen = GetRyoKansatuNaiyo(kProject, 0, 1, name);
    } catch (...) {
        escaped = true;
    }
    EXPECT_FALSE(escaped) << "a failing read left a look-up";
    EXPECT_EQ(form, QString());
    EXPECT_EQ(seen, QString());
    // One box per look-up. This is an ASSERT so that the loop below cannot pass over an empty list
    // of calls.
    ASSERT_EQ(boxes.count(), 2);
    for (const MessageBoxCall& call : boxes.calls()) {
        EXPECT_EQ(call.title, QStringLiteral("エラーメッセージ"));
        EXPECT_EQ(call.icon(), vbCritical);
        EXPECT_EQ(call.text, failure + QStringLiteral(" [3043]\r\n\r\n"));
    }
}

TEST_F(CatalogueTest, CatalogueHoldsTaxaInCatalogOrderWithNamesAndFlags)
{
    // an unlisted species above オイカワ, two below it, one anchored to an unlisted taxon
    exec(QStringLiteral("INSERT INTO 種_未掲載 (種コード, 種和名, 種小名, 属コード, 追加位置種コード, 相対追加位置) VALUES "
                        "(90000011, '上のオイカワ', 'supra', 18000174, %1, -1), (90000012, '下のオイカワ2', 'infra2', 18000174, %2, 2), "
                        "(90000013, '下のオイカワ1', 'infra1', 18000174, %3, 1), (90000014, '孫', 'nepos', 18000174, 90000011, 1)")
             .arg(kOikawa).arg(kOikawa).arg(kOikawa));
    const int32_t s1 = addSetting(kProject);
    addResult(s1, 18000189, QStringLiteral("メダカ属"), 1);  // a genus entered as a genus, before its species
    addResult(s1, 90000012, QStringLiteral("下のオイカワ2"));
    addResult(s1, kOikawa, QStringLiteral("オイカワ"));
    addResult(s1, kMinamiMedaka, QStringLiteral("ミナミメダカ"));
    addResult(s1, 90000013, QStringLiteral("下のオイカワ1"));
    addResult(s1, 90000011, QStringLiteral("上のオイカワ"));
    addResult(s1, 90000014, QStringLiteral("孫"));
    addResult(s1, kOokuchibass, QStringLiteral("オオクチバス"));
    addResult(s1, 99999, QStringLiteral("どこにもない"));  // in neither table: nothing
    addResult(s1, 0, QStringLiteral("コードなし"));
    // the same species under another name in a second table: entered once, first name kept
    exec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 種名, 目録階層コード, 種コード) VALUES (?, 'オイカワ（雄）', 0, ?)"),
         {Value(kProject), Value(kOikawa)});
    markImportant(kMinamiMedaka);
    // a previous survey with オイカワ and アユ
    exec(QStringLiteral("INSERT INTO T_前回調査 (業務コード, 業務名) VALUES (?, '前回')"), {Value(kProject)});
    // The previous survey just added has the highest カタログコード; its species rows hang on that code
    // and not on 業務コード.
    const int32_t cat = vb::CLng(in().Scalar(QStringLiteral("SELECT Max(カタログコード) FROM T_前回調査")));
    for (const auto& [code, name] : {std::pair{kOikawa, "オイカワ"}, std::pair{kAyu, "アユ"}})
        exec(QStringLiteral("INSERT INTO T_前回調査データ (カタログコード, 目録階層コード, 種コード, 種名) VALUES (?, 0, ?, ?)"),
             {Value(cat), Value(code), Value(QString::fromUtf8(name))});

    // Ten result rows go in. The one with an unknown code and the one with code 0 drop out, the
    // renamed オイカワ joins the existing entry, and アユ comes in from the previous survey, which makes
    // the nine names expected below.
    ASSERT_EQ(runCatalogue(), 1);
    const QStringList rows = catalogue(QStringLiteral("種名, 目録階層コード, 未掲載フラグ, 重要種, 特定外来生物, 初めて確認された種, 今回確認種, 整列番号"));
    const QStringList names = catalogue();
    // catalog order オイカワ(208), アユ(217), ミナミメダカ(228), オオクチバス(239); unlisted species at their
    // anchor by relative position; the one anchored to an unlisted taxon has no sort number and
    // joins the species of its genus by its relative position (+1); the genus after its species
    const QStringList expected{"上のオイカワ", "オイカワ", "下のオイカワ1", "孫", "下のオイカワ2", "アユ", "ミナミメダカ", "メダカ属", "オオクチバス"};
    QStringList got;
    for (const QString& r : names) got << r.section(u'|', 0, 0).remove(u'"');
    EXPECT_EQ(got, expected) << rows.join(u'\n').toStdString();
    // flags: オイカワ confirmed now and before; アユ only before; メダカ important; バス alien; unlisted marked
    auto row = [&](const QString& name) {
        for (const QString& r : rows)
            if (r.section(u'|', 0, 0).remove(u'"') == name) return r.section(u'|', 1);
        return QString();
    };
    // After the name come level, unlisted, important, alien, first confirmed, confirmed this time
    // and position. オイカワ is in the previous survey, so it is not a first confirmation, but it was
    // found this time and stands second. アユ is known only from the previous survey, so both of its
    // confirmation flags are False, yet it still takes position 6.
    EXPECT_EQ(row(QStringLiteral("オイカワ")), QStringLiteral("0|False|False|False|False|True|2"));
    EXPECT_EQ(row(QStringLiteral("アユ")), QStringLiteral("0|False|False|False|False|False|6"));
    EXPECT_EQ(row(QStringLiteral("ミナミメダカ")).section(u'|', 0, 5), QStringLiteral("0|False|True|False|True|True"));
    EXPECT_EQ(row(QStringLiteral("オオクチバス")).section(u'|', 3, 3), QStringLiteral("True"));
    EXPECT_EQ(row(QStringLiteral("上のオイカワ")).section(u'|', 1, 1), QStringLiteral("True"));
    // " sp." names of the genus; 学名 of a species from the catalog
    const QStringList sci = catalogue(QStringLiteral("種名, 学名, 種小名, 属名, 生物確認種コード"));
    // In this catalogue 生物確認種コード equals the place in the order: ミナミメダカ is seventh and its genus,
    // sorted after it, eighth.
    EXPECT_TRUE(sci.contains(QStringLiteral("メダカ属|Oryzias sp.|Oryzias sp.|メダカ属|8"))) << sci.join(u'\n').toStdString();
    EXPECT_TRUE(sci.contains(QStringLiteral("ミナミメダカ|Oryzias latipes|latipes|メダカ属|7"))) << sci.join(u'\n').toStdString();
}

// A project whose only taxon is an unlisted one still gets its catalogue. The rows seeded before
// the run show the extent of the replacement: the old row of this project goes, the row of the
// other project stays.
TEST_F(CatalogueTest, UserRegisteredTaxaAloneAreWrittenAndOldRowsReplaced)
{
    exec(QStringLiteral("INSERT INTO 種_未掲載 (種コード, 種和名, 種小名, 属コード, 追加位置種コード, 相対追加位置) VALUES "
                        "(90000021, '新種A', 'nova', 18000174, %1, 1)")
             .arg(kOikawa));
    ASSERT_TRUE(openSyukei());
    syu().Execute(QStringLiteral("INSERT INTO T_業務別目録 (業務コード, 種名, 整列番号) VALUES (?, '古い行', 1), (?, '他業務', 1)"),
                  {Value(kProject), Value(kOther)});
    addResult(addSetting(kProject), 90000021, QStringLiteral("新種A"));
    ASSERT_EQ(runCatalogue(), 1);
    EXPECT_EQ(catalogue(QStringLiteral("種名, 未掲載フラグ")), (QStringList{"新種A|True"}));
    EXPECT_EQ(syuCount(QStringLiteral("T_業務別目録"), kOther), 1);
}

// The second result would add アユ. Since the cancelled run returns 0 and the list still holds オイカワ
// alone, the old rows are not removed before reading has finished.
TEST_F(CatalogueTest, CancelWhileReadingKeepsThePreviousCatalogue)
{
    addResult(addSetting(kProject), kOikawa, QStringLiteral("オイカワ"));
    ASSERT_EQ(runCatalogue(), 1);
    addResult(addSetting(kProject, 2), kAyu, QStringLiteral("アユ"));
    ProgressCancelled = true;
    EXPECT_EQ(runCatalogue(), 0);
    ProgressCancelled = false;
    EXPECT_EQ(catalogue(), (QStringList{"オイカワ"}));
}

// Builds an entry at one level. The levels above get the codes 100 + level and one common sort
// number, so the species of a list share genus 101; the levels below get -1, meaning no key. The
// code is kept as typedName so that a sorted list can be read back by code.
MokBuildEntry entry(int level, int32_t code, int32_t sortNo, int32_t rel, int32_t parentSort = 5)
{
    MokBuildEntry e;
    e.codes[static_cast<size_t>(level)] = code;
    e.sortNo[static_cast<size_t>(level)] = sortNo;
    e.relative[static_cast<size_t>(level)] = rel;
    for (int L = level + 1; L < kMokLevels; ++L) {
        e.codes[static_cast<size_t>(L)] = 100 + L;
        e.sortNo[static_cast<size_t>(L)] = parentSort;
    }
    for (int L = 0; L < level; ++L) e.sortNo[static_cast<size_t>(L)] = -1;
    e.typedName = QString::number(code);
    return e;
}

// Catalog position decides first, so 2 (sort 3) leads. The entries at sort 10 follow by relative
// position: 4 (-1), 1 (0), 3 (1), 5 (2). Entry 6 has no sort number and is placed by its relative
// position 0, behind 1 and before 3.
TEST(SortMokEntriesTest, RelativePositionsAnchorsAndLevels)
{
    // X (sort 10), one above X (rel -1), two below (rel 2, 1), a species without a catalog anchor, a genus
    MokBuildList list{entry(0, 5, 10, 2), entry(0, 1, 10, 0), entry(1, 101, 7, 0), entry(0, 6, -1, 0),
                      entry(0, 4, 10, -1), entry(0, 3, 10, 1), entry(0, 2, 3, 0)};
    SortMokEntries(list);
    QStringList order;
    for (const MokBuildEntry& e : list) order << e.typedName;
    // species keyed at level 0 in sort and relative order; the unanchored species joins its genus by
    // relative position (0: before the positive ones); the genus after its species
    EXPECT_EQ(order, (QStringList{"2", "4", "1", "6", "3", "5", "101"}));
    // entry() does not set ownLevel; SortMokEntries fills it in, also for a list with a single
    // entry, as the check on level 3 below shows.
    EXPECT_EQ(list.back().ownLevel, 1);

    MokBuildList one{entry(3, 77, 4, 0)};
    SortMokEntries(one);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].codes[3], 77);
    EXPECT_EQ(one[0].ownLevel, 3);
}

// ---- numbering of the result rows ----

class ResultNumberingTest : public CatalogueTest {
protected:
    // One "important/alien" text per row in input order. An unnumbered row reads "<Null>/<Null>",
    // and a row that is numbered but not alien ends with the slash.
    QStringList numbered(const QString& table, int32_t setting)
    {
        QStringList out;
        auto rs = in().OpenRecordset(QStringLiteral("SELECT 重要種No, 外来種No FROM [%1] WHERE 調査設定ID = ? ORDER BY 入力順1").arg(table),
                                     kRsReadOnly, {Value(setting)});
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(0).Value().debugText() + u'/' + rs->Fields(1).Value().debugText();
        return out;
    }
};

// Both numbers start again for each setting, so the two districts read alike: A takes 1, B 0, C 2
// and a, D 0 and b. They also start again for each table, which is why D is b among the river
// results but a in the dam lake table.
TEST_F(ResultNumberingTest, ImportantAndAlienRowsAreNumberedPerSettingAndTable)
{
    AppConfig.Systemflag = 1;
    markImportant(kMinamiMedaka);
    markImportant(kOokuchibass);
    for (const int district : {1, 2}) {
        const int32_t s = addSetting(kProject, district);
        addResult(s, kMinamiMedaka, QStringLiteral("A"));   // important
        addResult(s, kOikawa, QStringLiteral("B"));         // neither
        addResult(s, kOokuchibass, QStringLiteral("C"));    // important and alien
        addResult(s, kKokuchibass, QStringLiteral("D"));    // alien
        addResult(s, kKokuchibass, QStringLiteral("D"), 0, QStringLiteral("T_魚類調査結果_ダム湖"));
    }
    // A row without level and code is numbered as neither important nor alien: 0 and an empty
    // text.
    exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名, 目録階層コード, 種コード) VALUES (?, 'null', NULL, NULL)"),
         {Value(addSetting(kProject, 3))});
    ASSERT_EQ(Syo_SyuDataGet(), 1);
    const QStringList expected{"1/", "0/", "2/a", "0/b"};
    const auto ids = GetSurveySettingIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(numbered(QStringLiteral("T_魚類調査結果"), ids[0]), expected);
    EXPECT_EQ(numbered(QStringLiteral("T_魚類調査結果"), ids[1]), expected);
    EXPECT_EQ(numbered(QStringLiteral("T_魚類調査結果_ダム湖"), ids[1]), (QStringList{"0/a"}));
    EXPECT_EQ(numbered(QStringLiteral("T_魚類調査結果"), ids[2]), (QStringList{"0/"}));
}

// These rows belong to the project directly, without a setting, and are numbered in one run. オイカワ
// appears twice and gets 1 and then 2, so the number counts rows and not species.
TEST_F(ResultNumberingTest, OutsideRecordsRunAcrossTheProject)
{
    markImportant(kOikawa);
    for (const int32_t code : {kOikawa, kKokuchibass, kOikawa})
        exec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 種名, 目録階層コード, 種コード) VALUES (?, 'x', 0, ?)"),
             {Value(kProject), Value(code)});
    ASSERT_EQ(Idou_SyuDataGet(), 1);
    QStringList got;
    auto rs = in().OpenRecordset(QStringLiteral("SELECT 重要種No, 外来種No FROM T_調査地区外確認状況 WHERE 業務コード = ? ORDER BY 入力順1"),
                                 kRsReadOnly, {Value(kProject)});
    for (; !rs->Eof(); rs->MoveNext()) got << rs->Fields(0).Value().debugText() + u'/' + rs->Fields(1).Value().debugText();
    EXPECT_EQ(got, (QStringList{"1/", "0/a", "2/"}));
}

TEST_F(ResultNumberingTest, AFailureRollsEveryTableBackAndEndsTheRun)
{
    AppConfig.Systemflag = 1;
    markImportant(kMinamiMedaka);
    const int32_t s = addSetting(kProject);
    addResult(s, kMinamiMedaka, QStringLiteral("A"));
    // The river results can still be numbered, but the dam lake table is gone, so the pass fails.
    // The Null pair checked below shows that no number was kept in the table that does exist.
    exec(QStringLiteral("DROP TABLE [T_魚類調査結果_ダム湖]"));
    {
        ScriptedMessages boxes;
        EXPECT_EQ(Syo_SyuDataGet(), -1);
    }
    EXPECT_EQ(numbered(QStringLiteral("T_魚類調査結果"), s), (QStringList{"<Null>/<Null>"}));

    // in the run, a failed numbering ends it with the stopped text
    auto& steps = AggregationSteps();
    // AggregationSteps gives access to the shared table itself, so a copy is put back after the
    // run. The two main steps are replaced by ones that succeed, which leaves the numbering, still
    // without its table, as the step that fails.
    const auto saved = steps;
    for (AggregationStep& step : steps) {
        if (step.name == QStringLiteral("SyukeiMain")) step.run = [] { return 1; };
        if (step.name == QStringLiteral("HensyuMain")) step.run = [] { return 1; };
    }
    SyuSuccessFlags flags{};
    int r = 0;
    {
        ScriptedMessages boxes;
        r = RunSyuukeiHensyu(flags);
    }
    steps = saved;
    EXPECT_EQ(r, -1);
    EXPECT_EQ(SyuukeiOutcomeText(r, true), QStringLiteral("処理を中止しました。"));
}

// The number travels from the result row to the map row through the link key: the result with
// 結果用GISリンクキー K1 is matched to the layer row whose Fld08 is K1.
TEST_F(ResultNumberingTest, PlantNumbersReachTheMapFileWhenThereIsOne)
{
    OpenProject(kProject, kBunyaPlant, 1);
    CurrentGyomu.調査管理番号 = QStringLiteral("P2016");
    // The closing slash is needed because the folder below is built by plain concatenation.
    AppConfig.DataPath = logFolder.path() + u'/';
    constexpr int32_t kSusuki = 19000043;
    markImportant(kSusuki);
    exec(QStringLiteral("INSERT INTO T_植物相調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    const int32_t s = vb::CLng(in().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_植物相調査設定")));
    exec(QStringLiteral("INSERT INTO T_植物相調査結果 (調査設定ID, 種名, 目録階層コード, 種コード, 結果用GISリンクキー) VALUES (?, 'ススキ', 0, ?, 'K1')"),
         {Value(s), Value(kSusuki)});
    // without a map file: numbered as usual
    ASSERT_EQ(Syo_SyuDataGet(), 1);
    EXPECT_EQ(vb::CLng(in().Scalar(QStringLiteral("SELECT 重要種No FROM T_植物相調査結果 WHERE 調査設定ID = ?"), {Value(s)})), 1);

    // with one: the important layer gets the number
    ASSERT_TRUE(QDir().mkpath(AppConfig.DataPath + QStringLiteral("P2016/GIS")));
    {
        DbWorkspace ws;
        const QString path = PlantMapFilePath();
        ASSERT_FALSE(path.isEmpty());
        QFile empty(path);  // an empty file is an empty database to our layer
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        auto map = ws.OpenDatabase(path);
        for (const char* layer : {"A_WP3713", "A_WP3714"})
            map->Execute(QStringLiteral("CREATE TABLE %1 (Fld07 TEXT(255), Fld08 TEXT(255))").arg(QString::fromUtf8(layer)));
        // No result row carries K2, so its Fld07 must still be empty after the numbering.
        map->Execute(QStringLiteral("INSERT INTO A_WP3713 (Fld07, Fld08) VALUES ('', 'K1'), ('', 'K2')"));
        // The file is closed before the numbering opens it to write, and the test opens it anew to
        // read what was stored.
        map->Close();
        ws.Close();
    }
    ASSERT_EQ(Syo_SyuDataGet(), 1);
    DbWorkspace ws;
    auto map = ws.OpenDatabase(PlantMapFilePath());
    EXPECT_EQ(vb::CStr(map->Scalar(QStringLiteral("SELECT Fld07 FROM A_WP3713 WHERE Fld08 = 'K1'"))), QStringLiteral("1"));
    EXPECT_EQ(map->Scalar(QStringLiteral("SELECT Fld07 FROM A_WP3713 WHERE Fld08 = 'K2'")).debugText(), QString());
    map->Close();

    // a 調査管理番号 that is not one path component reaches no file
    CurrentGyomu.調査管理番号 = QStringLiteral("../P2016");
    // An empty path counts as having no map file, so the numbering of the result rows still
    // succeeds.
    EXPECT_TRUE(PlantMapFilePath().isEmpty());
    EXPECT_EQ(Syo_SyuDataGet(), 1);
}

}  // namespace
}  // namespace fendle::test
