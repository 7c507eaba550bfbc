// The aggregated sample shared between processes: a copy restored from the
// cache holds the tables of a fresh run, an entry of another build is not
// used, a damaged entry is aggregated afresh and kept whole again, and a copy
// whose data changed before the run aggregates for itself.

#include "support/AggregatedSample.h"
#include "support/SampleSurvey.h"

#include "foundation/DatabaseSet.h"
#include "foundation/SharedState.h"
#include "integration/DatabaseFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>

namespace fendle::test {
namespace aggregated_sample_cache_test {

constexpr int kGroup = kBunyaBenthos;

// Every row of the two files the run writes, table by table.
struct RunTables {
    QMap<QString, QStringList> output, aggregation;
    bool operator==(const RunTables&) const = default;
};

void PrintTo(const RunTables& t, std::ostream* os)
{
    auto rows = [](const QMap<QString, QStringList>& tables) {
        qsizetype n = 0;
        for (const QStringList& r : tables) n += r.size();
        return n;
    };
    *os << t.output.size() << " output tables (" << rows(t.output) << " rows), " << t.aggregation.size()
        << " aggregation tables (" << rows(t.aggregation) << " rows)";
}

RunTables TablesOf(const SampleDatabases& copy)
{
    return {FileTableRows(copy.path(DbRole::Output)), FileTableRows(copy.path(DbRole::Aggregation))};
}

class AggregatedSampleCacheTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(PrepareSampleSurveys()); }

    void SetUp() override
    {
        saved_ = qgetenv("FENDLE_TEST_CACHE");
        qputenv("FENDLE_TEST_CACHE", cacheFolder_.path().toUtf8());
    }
    void TearDown() override
    {
        if (saved_.isNull()) qunsetenv("FENDLE_TEST_CACHE");
        else qputenv("FENDLE_TEST_CACHE", saved_);
    }

    // A fresh copy of the river sample, aggregated through the cache; its tables.
    RunTables aggregateCopy(bool expectFromCache)
    {
        SampleDatabases copy(SampleEdition::River);
        EXPECT_TRUE(copy.ok()) << copy.error().toStdString();
        const SampleAggregation done = AggregateSampleCached(copy, kGroup);
        EXPECT_TRUE(done.error.isEmpty()) << done.error.toStdString();
        EXPECT_EQ(done.fromCache, expectFromCache);
        return TablesOf(copy);
    }

    // The tables of a run without the cache.
    static RunTables freshRun()
    {
        SampleDatabases copy(SampleEdition::River);
        EXPECT_TRUE(copy.ok()) << copy.error().toStdString();
        EXPECT_EQ(AggregateSampleProject(copy, kGroup), QString());
        return TablesOf(copy);
    }

    static QString entryFolder()
    {
        SampleDatabases copy(SampleEdition::River, false);
        return AggregatedSampleCache(copy, kGroup, 1).entry();
    }

    TempFolder cacheFolder_;
    QByteArray saved_;
};

TEST_F(AggregatedSampleCacheTest, ARestoredCopyHoldsTheTablesOfAFreshRun)
{
    const RunTables fresh = freshRun();
    {
        SampleDatabases untouched(SampleEdition::River, false);
        ASSERT_NE(fresh, TablesOf(untouched)) << "the run wrote nothing";
    }
    EXPECT_FALSE(QFileInfo::exists(entryFolder()));
    EXPECT_EQ(aggregateCopy(false), fresh);  // aggregates and keeps
    ASSERT_TRUE(QFileInfo::exists(entryFolder() + QStringLiteral("/manifest.txt")));
    EXPECT_EQ(aggregateCopy(true), fresh);  // a second start restores
    // Only whole entries stay in the folder.
    EXPECT_EQ(QDir(AggregatedSampleCache::root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(entryFolder()).fileName()});
}

TEST_F(AggregatedSampleCacheTest, AnEntryOfAnotherBuildIsNotUsed)
{
    RunTables aggregated;
    {
        SampleDatabases copy(SampleEdition::River);
        ASSERT_TRUE(copy.ok());
        const AggregatedSampleCache other(copy, kGroup, 1, QStringLiteral("another-build"));
        ASSERT_TRUE(other.copyUntouched());
        ASSERT_EQ(AggregateSampleProject(copy, kGroup), QString());
        EXPECT_FALSE(other.copyUntouched());
        ASSERT_TRUE(other.keep());
        aggregated = TablesOf(copy);
    }
    SampleDatabases copy(SampleEdition::River);
    ASSERT_TRUE(copy.ok());
    const RunTables before = TablesOf(copy);
    EXPECT_FALSE(AggregatedSampleCache(copy, kGroup, 1).restore());
    EXPECT_EQ(TablesOf(copy), before);
    EXPECT_TRUE(AggregatedSampleCache(copy, kGroup, 1).copyUntouched());
    // The other build's entry is whole: under its own key it restores.
    EXPECT_TRUE(AggregatedSampleCache(copy, kGroup, 1, QStringLiteral("another-build")).restore());
    EXPECT_EQ(TablesOf(copy), aggregated);
}

TEST_F(AggregatedSampleCacheTest, ADamagedEntryIsAggregatedAfreshAndKeptWhole)
{
    const RunTables fresh = aggregateCopy(false);
    const QString entry = entryFolder();
    const QString kept = entry + u'/' + DatabaseFileName(DbRole::Output);
    ASSERT_TRUE(QFileInfo::exists(kept));
    struct Damage {
        const char* name;
        std::function<bool()> apply;
    };
    const Damage damages[] = {
        {"a changed byte in a kept database",
         [&] {
             QFile f(kept);
             if (!f.open(QIODevice::ReadWrite) || !f.seek(f.size() / 2)) return false;
             const char b = f.peek(1).at(0);
             return f.write(QByteArray(1, char(b ^ 0x5a))) == 1;
         }},
        {"a kept database cut short",
         [&] {
             QFile f(kept);
             return f.resize(f.size() / 3);
         }},
        {"a kept database gone", [&] { return QFile::remove(kept); }},
        {"a manifest line cut",
         [&] {
             QFile f(entry + QStringLiteral("/manifest.txt"));
             return f.resize(10);
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(d.apply());
        EXPECT_EQ(aggregateCopy(false), fresh);  // not restored: aggregated again
        EXPECT_EQ(aggregateCopy(true), fresh);   // and kept whole again
    }
}

TEST_F(AggregatedSampleCacheTest, ACopyChangedBeforeTheRunAggregatesForItself)
{
    aggregateCopy(false);
    const QString kept = entryFolder() + QStringLiteral("/manifest.txt");
    SampleDatabases copy(SampleEdition::River);
    ASSERT_TRUE(copy.ok());
    const QDateTime keptAt = QFileInfo(kept).lastModified();
    copy.input().Execute(QStringLiteral("DELETE FROM T_調査担当者"));
    EXPECT_FALSE(AggregatedSampleCache(copy, kGroup, 1).copyUntouched());
    const SampleAggregation done = AggregateSampleCached(copy, kGroup);
    EXPECT_EQ(done.error, QString());
    EXPECT_FALSE(done.fromCache);
    EXPECT_EQ(QFileInfo(kept).lastModified(), keptAt);  // the entry is the untouched copy's still
}

}  // namespace aggregated_sample_cache_test
}  // namespace fendle::test
