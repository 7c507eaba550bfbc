#pragma once
// The sample survey: whole projects entered through the program's own
// windows, over the shipped masters, geography and catalog, in one database
// set per edition. Aggregation, report, check and exchange tests run over it.
//
// Use:
//     SampleDatabases db(SampleEdition::River);   // a private copy, handles open
//     ASSERT_TRUE(db.ok()) << db.error().toStdString();
//     const SampleProject& fish = db.survey().project(1);  // group 1: fish
//     ... AppConfig points at the copy, AppConfig.DataPath at its data folder.
//
// The set of an edition is built once, on first use, and kept beside the
// test programs (sample-survey-cache/all-programs/), named by a fingerprint
// of the libraries that build it (fendle_core, this support library) and the
// shipped data, so every test program of the build and every process in which
// CTest runs a program's tests share one build. Every SampleDatabases
// copies its files (databases and the data folder with the photos and maps)
// into a temporary folder of its own, which is cheap. Build it before a test
// installs ScriptedMessages (construct SampleDatabases first, or call
// PrepareSampleSurveys() in SetUpTestSuite): the builder answers the boxes
// of the windows it works with its own script.
//
// What the fish project holds is described in SampleFish.cpp and pinned by
// tests/sample. A later group adds its project as one more part: a function
// bool BuildXxxSample(SampleBuilder&) in its own tests/support/SampleXxx.cpp,
// listed in SampleGroupParts() (SampleSurvey.cpp); see docs/design/tests.md.

#include "foundation/DbAccess.h"
#include "support/ProcessState.h"
#include "support/TestEnv.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle::test {

enum class SampleEdition { River, Dam };

// "river" or "dam", for folder and file names.
QString SampleEditionName(SampleEdition e);
// The plant community the sample registers (未掲載植物群落登録) below the
// first class's communities; quadrat 2 of the base map has it, and the river
// edition's vegetation map.
QString SampleAddedCommunityName();
// Its code in the input file's unlisted communities (0 when not registered).
int32_t SampleAddedCommunityCode(Database& input);

// One project of the sample survey.
struct SampleProject {
    int group = 0;       // 分野コード
    int subItem = 1;     // 種別コード (2: the base map of group 3)
    int32_t code = 0;    // 業務コード
    QString kanri;       // 調査管理番号 (names the project's folders under the data folder)
    QString name;        // 業務名
    int16_t year = 0;    // 調査年度
};

struct SampleSurvey {
    SampleEdition edition = SampleEdition::River;
    QString folder;  // the ready set: the five database files and "data/"
    std::vector<SampleProject> projects;

    bool dam() const { return edition == SampleEdition::Dam; }
    // The project of a group (and sub-item); null when the survey has none.
    const SampleProject* find(int group, int subItem = 1) const;
    // The same; an empty record (code 0) when there is none.
    SampleProject project(int group, int subItem = 1) const;
};

// The ready survey of an edition, built (or found built) on the first call
// in this process; its folder is shared and must not be written to. error is
// empty when the build succeeded.
struct SampleSurveyBuild {
    SampleSurvey survey;
    QString error;
    double seconds = 0;  // how long the build through the windows took
    bool ok() const { return error.isEmpty(); }
};
const SampleSurveyBuild& SampleSurveyOf(SampleEdition e);

// Builds both editions now (for SetUpTestSuite); true when both built.
bool PrepareSampleSurveys();

// A test's own copy of an edition's sample survey, with AppConfig pointing at
// it (the five files and the data folder) and, by default, the program's
// handles (AppDb) open. The destructor closes the handles; the folder goes
// with the object, and what the test set up over the copy (settings, open
// project, lists, windows registered) is put back as it was (ProcessState.h).
class SampleDatabases {
public:
    explicit SampleDatabases(SampleEdition e, bool openHandles = true);
    ~SampleDatabases();
    SampleDatabases(const SampleDatabases&) = delete;
    SampleDatabases& operator=(const SampleDatabases&) = delete;

    bool ok() const { return ok_; }
    const QString& error() const { return error_; }
    const SampleSurvey& survey() const { return survey_; }
    QString folder() const { return tmp_.path(); }
    QString path(DbRole role) const;
    QString dataFolder() const;  // ends in "/"

    Database& input() const { return *AppDb.InputDb; }
    Database& master() const { return *AppDb.MasterDb; }
    Database& catalog() const { return *AppDb.MokurokuDb; }
    DbWorkspace& workspace() const { return *AppDb.DbWorkspace; }

private:
    ProgramStateKept kept_;  // first made, last gone (ProcessState.h)
    TempFolder tmp_;
    SampleSurvey survey_;
    bool ok_ = false;
    QString error_;
};

// Copies a folder with everything below it (the target is emptied first).
bool CopyFolder(const QString& from, const QString& to, QString* error = nullptr);

// Leaves a copy of an edition's ready set in $FENDLE_TEST_OUTPUT/sample-survey-<edition>/
// when the variable is set, for a person to open.
void KeepSampleSurvey(SampleEdition e);

}  // namespace fendle::test
