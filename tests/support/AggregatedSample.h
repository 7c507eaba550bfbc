#pragma once
// The sample survey aggregated: the aggregation run over one project of a
// test's sample copy, as the aggregation window runs it, and a cache of its
// result shared by every process of the build.
//
// Under CTest every test runs in a process of its own, so a fixture's
// "aggregate once" inside one process still aggregates the sample again in
// each test. The cache keeps, per edition, group and sub-item, the files the
// run changed in a sample copy (the output and aggregation databases), in a
// folder named after the libraries and data that build them
// (BuildersFingerprint: fendle_core with the aggregation, this support
// library with the sample, the shipped data), beside the test programs
// (sample-survey-cache/aggregated/) or below $FENDLE_TEST_CACHE. It is used
// only for a copy that is still byte for byte the ready sample set: a test
// that changed the data before aggregating aggregates for itself.
//
// An entry is written into a temporary folder and renamed into place whole;
// of processes that race, the first rename wins and the others drop theirs.
// A manifest holds each kept file's SHA-1: a restore copies every file
// beside its target, checks it against the manifest and only then renames
// the copies into place, so a damaged or half-removed entry is dropped and
// the run aggregates afresh, never half restored. FENDLE_AGGREGATION_CACHE=off
// turns the cache off; FENDLE_AGGREGATION_CACHE=trace reports each lookup and
// its time on standard error.

#include "support/SampleSurvey.h"

#include <QString>

namespace fendle::test {

// Opens the copy's project of the group as a surveyor's click opens it: the
// main window of the edition lists the projects, the project's row is
// selected and データ編集 clicked, which fills CurrentGyomu from the survey
// header (LoadCurrentGyomu) and opens the group data menu, whose header
// completes the office, river and water-system names; the data menu is then
// closed (CurrentGyomu keeps what it completed). The answer is empty when the
// project is open, else what went wrong. Masters must be loaded.
QString OpenSampleProjectFromMainWindow(const SampleDatabases& copy, int group, int subItem = 1);

// Runs the aggregation (both phases) over the copy's project of the group:
// masters loaded, the project opened from the main window as above. The
// answer is empty when the run succeeded, else what went wrong.
QString AggregateSampleProject(const SampleDatabases& copy, int group, int subItem = 1);

struct SampleAggregation {
    QString error;           // empty when the copy holds the aggregated project
    bool fromCache = false;  // the copy's files were replaced from the cache
};

// The same through the cache: a copy still equal to the ready set gets the
// kept files of an earlier run (the program's database handles reopened),
// or aggregates and keeps its files for the next process. A caller holding
// connections of its own to the copy's output database reopens them when
// fromCache is true.
SampleAggregation AggregateSampleCached(const SampleDatabases& copy, int group, int subItem = 1);

// The cache's parts, for the cache's own test.
class AggregatedSampleCache {
public:
    // buildKey names the build the entries belong to (default: BuildersFingerprint()).
    AggregatedSampleCache(const SampleDatabases& copy, int group, int subItem, QString buildKey = QString());

    // The folder of the entries: $FENDLE_TEST_CACHE/aggregated-sample, or
    // sample-survey-cache/aggregated beside the test programs.
    static QString root();
    static bool enabled();

    // True when the copy's files are all still those of the ready set.
    bool copyUntouched() const;
    // The entry's folder (it may not exist).
    QString entry() const;
    // Puts the kept files into the copy; false (the copy untouched) when
    // there is no whole entry. A damaged entry is removed.
    bool restore() const;
    // Keeps the files the run changed in the copy; false when nothing could
    // be kept (another process's entry of the same key that won is success).
    bool keep(QString* error = nullptr) const;

private:
    const SampleDatabases& copy_;
    int group_;
    int subItem_;
    QString key_;
};

}  // namespace fendle::test
