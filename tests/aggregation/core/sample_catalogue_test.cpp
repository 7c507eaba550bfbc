// The project species catalogue and the result numbering over the sample
// survey of both editions.

#include "AggregationFixture.h"
#include "aggregation/core/CatalogueNumbering.h"
#include "aggregation/core/CollectPhase.h"
#include "aggregation/core/ResultNumbering.h"
#include "support/SampleSurvey.h"

#include <QSet>

namespace fendle::test {
namespace {

// Runs the collection and numbering steps on the fish project of the sample survey, once per
// edition, and checks what they store. The first test builds the project catalogue with
// SyukeiMain, compares it with the input tables, loads it as a numbered list and repeats the run.
// The second numbers the result rows and reads them back from the input database. The steps take
// their project and edition from globals, which SetUp must fill before a run and TearDown clears
// so that nothing carries over to the next test.
class SampleCatalogueTest : public ::testing::TestWithParam<SampleEdition> {
protected:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(GetParam());
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        fish = db->survey().project(1);
        // A code of 0 or less means there is no usable fish project, and nothing after this could
        // be checked.
        ASSERT_GT(fish.code, 0);
        {
            // The scope limits the scripted message boxes to the loading of the masters.
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = GetParam() == SampleEdition::Dam ? 1 : 0;
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = fish.code;
        CurrentGyomu.業務名 = fish.name;
        CurrentGyomu.調査年度 = fish.year;
        CurrentGyomu.分野コード = static_cast<int16_t>(fish.group);
        CurrentGyomu.種別コード = static_cast<int16_t>(fish.subItem);
        SurveyContext = SurveyContextRecord{};
        SurveyContext.調査年度 = static_cast<int16_t>(fish.year);
        SyukeiRun().reset();
        ResetNumberingExceptions();
        ProgressCancelled = false;
    }
    void TearDown() override
    {
        // The catalogue test ends with this connection open, and a failed ASSERT can leave it open
        // earlier, so it is closed here in either case.
        CloseDatabase(AppDb.SyukeiDb);
        ClearMasterCache();
        ResetNumberingExceptions();
        CurrentGyomu = GyomuInfo{};
        AppConfig.Systemflag = 0;
        db.reset();
    }
    Database& in() { return db->input(); }
    // Distinct species codes of the project's fish results (both tables).
    QSet<int32_t> resultSpecies()
    {
        // A set, because a species may occur in many result rows and in both tables but is looked
        // for once.
        QSet<int32_t> out;
        for (const QString& table : {QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査結果_ダム湖")}) {
            auto rs = in().OpenRecordset(
                QStringLiteral("SELECT r.種コード FROM [%1] AS r INNER JOIN T_魚類調査設定 AS s ON r.調査設定ID = s.調査設定ID "
                               "WHERE s.業務コード = ? AND r.目録階層コード = 0 AND r.種コード > 0")
                    .arg(table),
                kRsReadOnly, {Value(fish.code)});
            for (; !rs->Eof(); rs->MoveNext()) out.insert(rs->Fields(0).Lng());
        }
        return out;
    }

    std::unique_ptr<SampleDatabases> db;
    SampleProject fish;
};

TEST_P(SampleCatalogueTest, CatalogueHoldsEveryConfirmedSpeciesOnceInCatalogOrder)
{
    ASSERT_EQ(SyukeiMain(-1), 1);
    ASSERT_TRUE(OpenDatabase(AppDb.DbWorkspace, AppConfig.SyukeiDbPath, AppDb.SyukeiDb));
    auto rs = AppDb.SyukeiDb->OpenRecordset(
        QStringLiteral("SELECT 種コード, 目録階層コード, 整列番号, 今回確認種, 未掲載フラグ, 学名 FROM T_業務別目録 WHERE 業務コード = ? ORDER BY 整列番号"),
        kRsReadOnly, {Value(fish.code)});
    QSet<int32_t> thisSurvey;
    // Every row counts here, including higher taxa and rows without a species code, so 整列番号 must
    // run without gaps over the whole catalogue.
    int32_t expectedNo = 1;
    int32_t lastCatalogSort = 0;
    int count = 0;
    for (; !rs->Eof(); rs->MoveNext(), ++count) {
        EXPECT_EQ(rs->Fields(2).Lng(), expectedNo++);
        const int32_t code = rs->Fields(0).LngOr();
        if (rs->Fields(1).LngOr() != 0 || code <= 0) continue;
        EXPECT_FALSE(thisSurvey.contains(code)) << code;  // once
        if (rs->Fields(3).Bool()) thisSurvey.insert(code);
        // Unlisted species take no part in the order check and leave lastCatalogSort as it was.
        // With sort numbers 10, unlisted, 12, the 12 is compared with 10.
        if (rs->Fields(4).Bool()) continue;
        // catalog species follow the catalog's sequence
        const int32_t sortNo = vb::CLng(in().Scalar(QStringLiteral("SELECT 整列番号 FROM 種 WHERE 種コード = ?"), {Value(code)}));
        // Strictly greater, so a catalog species listed twice fails here as well.
        EXPECT_GT(sortNo, lastCatalogSort) << code;
        lastCatalogSort = sortNo;
        EXPECT_FALSE(rs->Fields(5).StrOr().isEmpty()) << code;
    }
    ASSERT_GT(count, 0);
    // every catalog or registered species of the results is there as confirmed in this survey
    for (const int32_t code : resultSpecies()) {
        // A result code found in neither species table gives null here and is not required to be
        // in the catalogue.
        const bool known = !in().Scalar(QStringLiteral("SELECT 種コード FROM 種 WHERE 種コード = ? UNION SELECT 種コード FROM 種_未掲載 WHERE 種コード = ?"),
                                        {Value(code), Value(code)})
                                .isNullOrEmpty();
        if (known) {
            EXPECT_TRUE(thisSurvey.contains(code)) << code;
        }
    }

    // loaded and numbered: species numbers run 1, 2, … without gaps
    ASSERT_EQ(LoadNumberingException(), 1);
    GyomuMokList list;
    ASSERT_TRUE(LoadGyomuMokData(fish.code, list));
    ASSERT_EQ(static_cast<int>(list.size()), count);
    long last = 0;
    for (const GyomuMokRecord& r : list)
        if (!r.numberText.isEmpty()) {
            // Rows without a number are passed over and do not advance last, which ends as the
            // highest number given.
            EXPECT_EQ(r.numberText.toLong(), ++last);
        }
    // The species count is only bounded: no fewer than the highest number, no more than the rows
    // of the catalogue.
    EXPECT_LE(CountSyusu(fish.code, list), count);
    EXPECT_GE(CountSyusu(fish.code, list), last);
    CloseDatabase(AppDb.SyukeiDb);

    // a second run gives the same catalogue
    ASSERT_EQ(SyukeiMain(-1), 1);
    ASSERT_TRUE(OpenDatabase(AppDb.DbWorkspace, AppConfig.SyukeiDbPath, AppDb.SyukeiDb));
    GyomuMokList again;
    ASSERT_TRUE(LoadGyomuMokData(fish.code, again));
    ASSERT_EQ(again.size(), list.size());
    // The sizes were asserted equal just before, so the index is valid in both lists; the
    // comparison covers the codes and their order.
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(again[i].種コード, list[i].種コード);
}

TEST_P(SampleCatalogueTest, ResultRowsGetRunningNumbersPerSetting)
{
    ASSERT_EQ(Syo_SyuDataGet(), 1);
    ASSERT_EQ(Idou_SyuDataGet(), 1);
    // per setting and table: important numbers run 1, 2, … and alien letters a, b, …
    for (const QString& table : {QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査結果_ダム湖")}) {
        // The dam lake table is checked in the dam edition only.
        if (table.endsWith(QStringLiteral("ダム湖")) && GetParam() != SampleEdition::Dam) continue;
        for (const int32_t id : GetSurveySettingIds()) {
            // The counters below rise row by row, so the rows must come in entry order, 入力順1.
            auto rs = in().OpenRecordset(QStringLiteral("SELECT 重要種No, 外来種No FROM [%1] WHERE 調査設定ID = ? ORDER BY 入力順1").arg(table),
                                         kRsReadOnly, {Value(id)});
            // Declared inside the loop over settings, so both sequences start again for each
            // setting of each table.
            long j = 0;
            long k = 0;
            for (; !rs->Eof(); rs->MoveNext()) {
                // A null becomes -1 and fails the next check: a row that is not important must
                // hold 0, not null.
                const int32_t no = rs->Fields(0).LngOr(-1);
                ASSERT_GE(no, 0);
                if (no > 0) {
            // Zeros do not advance the counter, so 0, 1, 0, 2 passes and 0, 1, 0, 3 fails.
            EXPECT_EQ(no, ++j);
        }
                // A null turns into a non-empty text that then fails the comparison, so a row
                // without a letter must hold an empty string.
                const QString letters = rs->Fields(1).StrOr(QStringLiteral("<null>"));
                if (!letters.isEmpty()) {
            EXPECT_EQ(letters, AlienNumberText(++k));
        }
            }
        }
    }
}

// GoogleTest appends these names to the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Editions, SampleCatalogueTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
