// The multi-year list of amphibians, reptiles and mammals: three runs, one
// per class, into the same tables, with observation texts in the year cells
// (all twelve year columns), over a project catalogue of shipped taxa.

#include "aggregation/core/AggregationFixture.h"

#include "aggregation/core/EditPhase.h"
#include "aggregation/core/MultiYearSheets.h"

namespace fendle::test {
namespace {

// Seeds a small project straight into the aggregation database, runs the multi-year step on it and
// compares the two output tables, or the log, with fixed expectations. Taxa go in through addTaxon
// and earlier surveys through addPrevious. runStep then loads the catalogue and runs the step,
// leaving AppDb.OutputDb open for output(), so seeding comes first and reading last. The two
// failure tests rename a table before runStep and expect -1 with a logged message.
class MultiYearClassesTest : public AggregationTest {
protected:
    void SetUp() override
    {
        AggregationTest::SetUp();
        OpenProject(kProject, kBunyaRyohaho, 1);
    }
    void TearDown() override
    {
        // runStep leaves this connection open for output(), so it is released here before the base
        // class tears down.
        CloseDatabase(AppDb.OutputDb);
        AggregationTest::TearDown();
    }
    // A species of the catalog of a class: its code and name.
    std::pair<int32_t, QString> speciesOf(const QString& className)
    {
        // Ordering by code makes the choice repeatable: the first row is the lowest species code
        // of the class.
        auto rs = in().OpenRecordset(QStringLiteral("SELECT 種コード, 種和名 FROM 目録 WHERE 綱和名 = ? AND 種コード IS NOT NULL ORDER BY 種コード"),
                                     kRsReadOnly, {Value(className)});
        EXPECT_FALSE(rs->Eof()) << className.toStdString();
        // EXPECT_FALSE records a failure but does not leave the function, so this return keeps the
        // fields of an empty recordset from being read.
        if (rs->Eof()) return {0, QString()};
        return {rs->Fields(0).Lng(), rs->Fields(1).Str()};
    }
    void addTaxon(int order, int level, int32_t code, const QString& name, const QString& className, bool now)
    {
        // order is stored as both 整列番号 and 生物確認種コード, so give each taxon of a test its own value.
        syu().Execute(QStringLiteral("INSERT INTO T_業務別目録 (業務コード, 分野コード, 目録階層コード, 種コード, 綱名, 種名, 今回確認種, 整列番号, 生物確認種コード) "
                                     "VALUES (?, 5, ?, ?, ?, ?, ?, ?, ?)"),
                      {Value(kProject), Value(level), Value(code), TextOrNull(className), Value(name), Value(now), Value(order), Value(order)});
    }
    void addPrevious(int32_t catalog, int16_t year, int32_t code, const QString& name, const QString& seen, const QString& state)
    {
        // The survey's header row is written once per catalog code. On later calls with the same
        // code the year argument has no effect, and just a species row is added.
        if (!vb::CLng(syu().Scalar(QStringLiteral("SELECT Count(*) FROM T_前回調査 WHERE カタログコード = ?"), {Value(catalog)})))
            syu().Execute(QStringLiteral("INSERT INTO T_前回調査 (カタログコード, 業務コード, 調査開始年度, 分野コード) VALUES (?, ?, ?, 5)"),
                          {Value(catalog), Value(kProject), Value(year)});
        // Code 0 adds a survey without species, which still claims a year column in the output.
        if (code)
            syu().Execute(QStringLiteral("INSERT INTO T_前回調査データ (カタログコード, 業務コード, 目録階層コード, 種コード, 種名, 観察内容確認, 観察内容状態) "
                                         "VALUES (?, ?, 0, ?, ?, ?, ?)"),
                          {Value(catalog), Value(kProject), Value(code), Value(name), TextOrNull(seen), TextOrNull(state)});
    }
    int runStep()
    {
        CloseDatabase(AppDb.SyukeiDb);
        // The ASSERT macros need a function returning void, so the checks here are EXPECT and the
        // step still runs after one fails.
        EXPECT_TRUE(OutDBOpen());
        GyomuMokList catalogue;
        EXPECT_TRUE(LoadGyomuMokData(kProject, catalogue));
        const int r = Hensyu_Ryo_KeinenKakunin(kProject, catalogue);
        return r;
    }
    // Binds the project code as the sole parameter, so the SQL must hold exactly one placeholder.
    QStringList output(const QString& sql) { return QueryRows(*AppDb.OutputDb, sql, {Value(kProject)}); }
};

TEST_F(MultiYearClassesTest, ThreeClassRunsWithTheirTextsInEveryYearColumn)
{
    ScriptedMessages boxes;
    const auto frog = speciesOf(QStringLiteral("両生綱"));
    const auto snake = speciesOf(QStringLiteral("爬虫綱"));
    const auto deer = speciesOf(QStringLiteral("哺乳綱"));
    // speciesOf gives code 0 for a class it cannot find, which stops the test here before anything
    // is seeded.
    ASSERT_TRUE(frog.first && snake.first && deer.first);
    addTaxon(1, 0, frog.first, frog.second, QStringLiteral("両生綱"), true);
    addTaxon(2, 0, snake.first, snake.second, QStringLiteral("爬虫綱"), false);
    addTaxon(3, 0, deer.first, deer.second, QStringLiteral("哺乳綱"), true);
    // a taxon of no class is in no run
    addTaxon(4, 4, 15000001, QStringLiteral("所属不明の目"), QString(), true);
    // the frog seen now
    syu().Execute(QStringLiteral("INSERT INTO T_両爬哺結果F (業務コード, 目録階層コード, 種コード, 種名, 観察内容確認, 観察内容状態) VALUES (?, 0, ?, ?, '目撃', '成体')"),
                  {Value(kProject), Value(frog.first), Value(frog.second)});
    // eleven previous surveys, 2005 to 2015: the frog in 2005 without texts and in 2015, the snake in 2010
    for (int i = 0; i < 11; ++i) addPrevious(100 + i, static_cast<int16_t>(2005 + i), 0, QString(), QString(), QString());
    // Catalog 100 + i holds year 2005 + i and lands in 年度(i + 1): 100 is 年度1, 105 is 年度6 and 110
    // is 年度11. The current survey, 2016, takes 年度12.
    addPrevious(100, 2005, frog.first, frog.second, QString(), QString());
    addPrevious(110, 2015, frog.first, frog.second, QStringLiteral("鳴き声"), QStringLiteral("幼体"));
    addPrevious(105, 2010, snake.first, snake.second, QStringLiteral("目撃"), QString());

    ASSERT_EQ(runStep(), 1) << logText().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const QStringList rows = output(QStringLiteral("SELECT 両爬哺分類, 出力順, 種名, 種コード, 年度1, 年度6, 年度11, 年度12 FROM T_両爬哺_経年確認状況一覧表_1 "
                                                   "WHERE 業務コード = ? ORDER BY rowid"));
    // A missing half of the text pair reads 不明, so the frog of 2005 gives 不明-不明 and the snake
    // 目撃-不明. The deer is flagged as seen now but has no result row, and is expected as 捕獲-不明. 出力順
    // starts again at 1 in each class.
    EXPECT_EQ(rows, (QStringList{
                        QStringLiteral("1|1|%1|1|不明-不明|<null>|鳴き声-幼体|目撃-成体").arg(frog.second),
                        QStringLiteral("2|1|%1|1|<null>|目撃-不明|<null>|<null>").arg(snake.second),
                        QStringLiteral("3|1|%1|1|<null>|<null>|<null>|捕獲-不明").arg(deer.second),
                    }));
    const QStringList years = output(QStringLiteral("SELECT 両爬哺分類, 出力順, 整列番号, 年度1, 年度11, 年度12, 年度1種数, 年度11種数, 年度12種数 "
                                                    "FROM T_両爬哺_経年確認状況一覧表_2 WHERE 業務コード = ? ORDER BY rowid"));
    // The snake's counts are all 0 because its one record, 2010, falls in 年度6, which this query
    // does not select.
    EXPECT_EQ(years, (QStringList{QStringLiteral("1|1|<null>|2005|2015|2016|1|1|1"), QStringLiteral("2|1|<null>|2005|2015|2016|0|0|0"),
                                  QStringLiteral("3|1|<null>|2005|2015|2016|0|0|1")}));

    // a second run rewrites the three runs in place
    ASSERT_EQ(runStep(), 1);
    EXPECT_EQ(output(QStringLiteral("SELECT 両爬哺分類, 出力順, 種名, 種コード, 年度1, 年度6, 年度11, 年度12 FROM T_両爬哺_経年確認状況一覧表_1 "
                                    "WHERE 業務コード = ? ORDER BY rowid")),
              rows);
    // One row per class; a second run that appended instead of replacing would leave six.
    EXPECT_EQ(output(QStringLiteral("SELECT Count(*) FROM T_両爬哺_経年確認状況一覧表_2 WHERE 業務コード = ?")), QStringList{QStringLiteral("3")});
}

TEST_F(MultiYearClassesTest, AFailingClassRunStopsTheStep)
{
    ScriptedMessages boxes;
    const auto frog = speciesOf(QStringLiteral("両生綱"));
    addTaxon(1, 0, frog.first, frog.second, QStringLiteral("両生綱"), true);
    ASSERT_TRUE(OutDBOpen());
    // The output file has to exist before its table can be renamed, hence the OutDBOpen above. The
    // connection is then closed so that runStep opens the altered file itself.
    AppDb.OutputDb->Execute(QStringLiteral("ALTER TABLE T_両爬哺_経年確認状況一覧表_2 RENAME TO 退避"));
    CloseDatabase(AppDb.OutputDb);
    EXPECT_EQ(runStep(), -1);
    EXPECT_TRUE(logText().contains(QStringLiteral("Error: [T_両爬哺_経年確認状況一覧表_2]のOpenに失敗しました。 <Hensyu_All_KeinenKakunin2>")));
    // The classes share this table, so a step that went on to the next class would log the same
    // message again.
    EXPECT_EQ(logText().count(QStringLiteral("Error: [T_両爬哺_経年確認状況一覧表_2]")), 1) << "the later class runs do not run";
}

TEST_F(MultiYearClassesTest, UnreadablePreviousSurveysEndTheStep)
{
    ScriptedMessages boxes;
    const auto frog = speciesOf(QStringLiteral("両生綱"));
    addTaxon(1, 0, frog.first, frog.second, QStringLiteral("両生綱"), true);
    // No earlier survey is seeded, so the failure comes from opening the table and not from any
    // row in it.
    syu().Execute(QStringLiteral("ALTER TABLE T_前回調査データ RENAME TO 退避"));
    // Queued before runStep because the question is asked while the step is running.
    boxes.answer(vbNo);  // "処理を再実行しますか？"
    EXPECT_EQ(runStep(), -1);
    EXPECT_TRUE(logText().contains(QStringLiteral("Error: [T_前回調査データ]のOpenに失敗しました。 <MarkKeinenZenkai>")));
}

}  // namespace
}  // namespace fendle::test
