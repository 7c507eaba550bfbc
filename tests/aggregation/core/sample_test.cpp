// The collect phase over the sample survey of both editions: every copy of
// the fish project holds its source rows with the names its codes stand
// for, and a second run leaves the same rows.

#include "AggregationFixture.h"

#include "aggregation/core/CollectPhase.h"
#include "support/SampleSurvey.h"

namespace fendle::test {
namespace {

// Runs the collect step on project 1 of the sample survey in the River and Dam editions and
// compares the copies with their source. SyukeiMain takes no arguments, so set-up prepares global
// state for it: AppConfig, CurrentGyomu, the loaded masters and a cleared SyukeiRun(). The tests
// then read the source through in() and the result through syu(), with fishCopies() naming the
// table pairs. Tear-down closes the aggregation file and clears the globals, so that one edition's
// run does not reach the next.
class SampleCollectTest : public ::testing::TestWithParam<SampleEdition> {
protected:
    // Runs once before the first test of the suite, so both editions share the prepared surveys.
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(GetParam());
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        fish = db->survey().project(1);
        ASSERT_GT(fish.code, 0);
        {
            // The inner block ends this script before a test creates its own, so boxes answered
            // while loading masters are not in that test's count.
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
        // The run state outlives a test, so it is cleared before the step starts.
        SyukeiRun().reset();
        ProgressCancelled = false;
    }
    void TearDown() override
    {
        // The handle sits in the global AppDb and not in db, so it has to be closed here before
        // db.reset() lets the sample databases go.
        CloseDatabase(AppDb.SyukeiDb);
        ClearMasterCache();
        CurrentGyomu = GyomuInfo{};
        AppConfig.Systemflag = 0;
        db.reset();
    }
    Database& in() { return db->input(); }
    // Opens the aggregation file on demand, so a test can read the copies whether or not the
    // handle is open at that point.
    Database& syu()
    {
        if (!AppDb.SyukeiDb) {
            EXPECT_TRUE(OpenDatabase(AppDb.DbWorkspace, AppConfig.SyukeiDbPath, AppDb.SyukeiDb));
        }
        return *AppDb.SyukeiDb;
    }
    struct Copy {
        QString title, src, dst, srcSql;
    };
    // Takes the table pairs from the settings rows flagged 魚類. The fixed sort order lets two
    // snapshots be compared as plain lists.
    QList<Copy> fishCopies()
    {
        QList<Copy> out;
        auto rs = in().OpenRecordset(QStringLiteral("SELECT * FROM 集計設定 WHERE 魚類 = True ORDER BY 分類, TableNo"), kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext())
            out << Copy{rs->Fields(QStringLiteral("タイトル")).StrOr(), rs->Fields(QStringLiteral("Srcテーブル名")).StrOr(),
                        rs->Fields(QStringLiteral("Dstテーブル名")).StrOr(), rs->Fields(QStringLiteral("SrcSQL")).StrOr()};
        return out;
    }
    // Every row of the project's copies: rowid and values.
    QStringList snapshot()
    {
        // A row becomes one string: table name, rowid, then its cells, joined by "|". With the
        // rowid included, rows that were appended again or renumbered show up as a difference even
        // if their values match.
        QStringList rows;
        for (const Copy& c : fishCopies()) {
            auto rs = syu().OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(c.dst), kRsDenyReadWrite,
                                          {Value(fish.code)});
            for (; !rs->Eof(); rs->MoveNext()) {
                QStringList cells{c.dst, QString::number(rs->RowId())};
                for (int i = 0; i < rs->FieldCount(); ++i) cells << rs->Fields(i).Value().debugText();
                rows << cells.join(u'|');
            }
        }
        return rows;
    }
    QString logText() const { return runLog.text(); }

    std::unique_ptr<SampleDatabases> db;
    SampleProject fish;
    TestLog runLog;
};

TEST_P(SampleCollectTest, EveryCopyHoldsItsSourceRowsWithTheirNames)
{
    ScriptedMessages boxes;
    ASSERT_EQ(SyukeiMain(), 1);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(SyukeiRun().SyukeiDataFound);
    EXPECT_FALSE(logText().contains(QStringLiteral("専用のフィールド")));

    long copied = 0;
    for (const Copy& c : fishCopies()) {
        SCOPED_TRACE(c.dst.toStdString());
        // The expected rows come from the setting's own SrcSQL, so a copy that takes part of its
        // source table is compared with that part.
        const SyukeiSql s = ExpandSyukeiSql(c.srcSql, in().CanonicalTableName(c.src));
        auto source = in().OpenRecordset(s.sql, kRsReadOnly, s.params);
        const long target = static_cast<long>(
            syu().Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 業務コード = ?").arg(c.dst), {Value(fish.code)}).rawNumber());
        EXPECT_EQ(target, source->RecordCount());
        copied += target;
    }
    // Without this total, empty copies of empty sources would pass the loop above.
    EXPECT_GT(copied, 100);

    // every name column against its master, row by row: the name of the code's
    // master row (the users' rivers for rivers the river master lacks), "" for
    // a code no master row carries and for a Null code
    long named = 0, checked = 0;
    auto settings = db->master().OpenRecordset(QStringLiteral("SELECT * FROM 集計マスタ設定"), kRsReadOnly);
    for (; !settings->Eof(); settings->MoveNext()) {
        const auto rule = FindMasterNameSetting(settings->Fields(QStringLiteral("名称フィールド名")).StrOr());
        ASSERT_TRUE(rule.has_value());
        // The query below reads codeFields[0] alone, so a rule with two code fields would be
        // checked on half its key.
        ASSERT_EQ(rule->codeFields.size(), 1);
        for (const Copy& c : fishCopies()) {
            const QString dst = c.dst;
            const auto def = syu().TableDefinition(dst);
            // Skips copies without this name column, and those whose source already has it,
            // because that name can come from the source and not from the master.
            if (!def->field(rule->nameField) || in().TableDefinition(c.src)->field(rule->nameField)) continue;
            auto rs = syu().OpenRecordset(QStringLiteral("SELECT [%1], [%2] FROM [%3] WHERE 業務コード = ?")
                                              .arg(rule->codeFields[0], rule->nameField, dst),
                                          kRsReadOnly, {Value(fish.code)});
            for (; !rs->Eof(); rs->MoveNext()) {
                const Value code = rs->Fields(0).Value();
                const QString name = rs->Fields(1).StrOr();
                ++checked;
                QString expected;
                if (!code.isNullOrEmpty()) {
                    Database& m = db->master().TableExists(rule->masterTable) ? db->master() : in();
                    // The lookup runs twice: the first result is tested for Null, so that vb::CStr
                    // is given a real value.
                    expected = m.Scalar(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3] = ?")
                                            .arg(rule->masterNameFields[0], rule->masterTable, rule->masterCodeFields[0]),
                                        {code})
                                   .isNull()
                                   ? QString()
                                   : vb::CStr(m.Scalar(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3] = ?")
                                                            .arg(rule->masterNameFields[0], rule->masterTable,
                                                                 rule->masterCodeFields[0]),
                                                        {code}));
                    // The second source is asked when the master gave no name, so a river the
                    // master names keeps that name.
                    if (expected.isEmpty() && rule->masterTable == QStringLiteral("河川マスタ")) {
                        const Value u = in().Scalar(QStringLiteral("SELECT 河川名 FROM 河川_未掲載 WHERE 河川Index = ?"), {code});
                        if (!u.isNull()) expected = vb::CStr(u);
                    }
                }
                EXPECT_EQ(name, expected) << dst.toStdString() << "." << rule->nameField.toStdString() << " code "
                                          << code.debugText().toStdString();
                if (!name.isEmpty()) ++named;
            }
        }
    }
    // Two empty names also compare equal, so the count of compared cells is not enough; named
    // shows that real names were among them.
    EXPECT_GT(checked, 30);
    EXPECT_GT(named, 30) << "the sample's codes are named";

    // the important-species rows carry their category abbreviations
    auto rs = syu().OpenRecordset(QStringLiteral("SELECT 特定種区分, 特定種区分名 FROM T_重要種一覧表 WHERE 業務コード = ?"), kRsReadOnly,
                                  {Value(fish.code)});
    int withCategories = 0;
    for (; !rs->Eof(); rs->MoveNext())
        if (!rs->Fields(0).StrOr().isEmpty()) {
            // Rows without a category are passed over; the counter proves that at least one row
            // was tested.
            ++withCategories;
            EXPECT_FALSE(rs->Fields(1).StrOr().isEmpty()) << rs->Fields(0).StrOr().toStdString();
        }
    EXPECT_GT(withCategories, 0);
}

TEST_P(SampleCollectTest, ASecondRunLeavesTheSameRows)
{
    ScriptedMessages boxes;
    ASSERT_EQ(SyukeiMain(), 1);
    const QStringList first = snapshot();
    // Drops the open handle and the run state, so what the second run meets from the first is the
    // content of the file.
    CloseDatabase(AppDb.SyukeiDb);
    SyukeiRun().reset();
    ASSERT_EQ(SyukeiMain(), 1);
    EXPECT_EQ(snapshot(), first);
    // Two empty snapshots would be equal as well.
    EXPECT_GT(first.size(), 100);
    EXPECT_EQ(boxes.count(), 0);
}

// The generator's result becomes part of the test name, so it must be unique for each edition and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, SampleCollectTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
