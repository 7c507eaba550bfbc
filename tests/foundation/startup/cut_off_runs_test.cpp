// What a start settles of what cut-off runs left in the data and exchange
// folders (foundation/CutOffRuns.h), and the settle of one project before an
// export or an import copies it: the recovery trusts only what it wrote. No
// journal that names anything but the entries beside it is resolved; a live
// import's backup is neither waited on nor entered; a folder a project code
// can reach is never taken for a backup; two starts at once, or a backup
// taken away in the middle of a settle, are no failure; a backup put back
// brings its own journals, settled by the same start.

#include "foundation/CutOffRuns.h"
#include "foundation/DbAccess.h"
#include "foundation/RecordKeys.h"
#include "foundation/Settings.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "projects/ProjectRecord.h"
#include "support/CraftedJournals.h"
#include "support/ScriptedMessages.h"
#include "support/TestLog.h"
#include "support/SetPlacementTable.h"
#include "support/TestDatabases.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

class CutOffRunsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        base = QFileInfo(tmp.path()).absoluteFilePath();
        AppConfig.DataPath = base + QStringLiteral("/Data/");
        AppConfig.ChkPath = base + QStringLiteral("/Chk/");
        ASSERT_TRUE(QDir().mkpath(AppConfig.DataPath + QStringLiteral("..")) && QDir().mkpath(AppConfig.DataPath) && QDir().mkpath(AppConfig.ChkPath));
        outside = base + QStringLiteral("/outside");
    }
    void TearDown() override { os::SetFileFailureForTest({}); }

    // A survey management number of the project forms' shape, over the
    // shipped masters (region 82, office 8201).
    static QString kanri(const char* timeId) { return MakeKanriNumber(RiverProjectEdition(), 2026, 82, QStringLiteral("8201"), 11, QString::fromLatin1(timeId)); }
    QString data(const QString& kanriNo) const { return os::WithoutSlash(ProjectDataFolder(kanriNo)); }
    // Everything below the data and exchange folders and outside, by path with its bytes.
    QMap<QString, QByteArray> everything() const { return test::CraftedJournalTargets({AppConfig.DataPath, AppConfig.ChkPath, outside}); }
    static void write(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(test::WriteFileBytes(path, bytes));
    }
    // The lines of the start's one box after its head.
    static QStringList lines(const QString& text, const QString& head)
    {
        EXPECT_TRUE(text.startsWith(head + QStringLiteral("\r\n\r\n"))) << text.toStdString();
        return text.mid(head.size() + 4).split(QStringLiteral("\r\n"));
    }

    test::TestDatabases db;
    test::TempFolder tmp;
    test::ScriptedMessages boxes;
    QString base, outside;
};

}  // namespace

// Every crafted journal of the table in the project's folder, its GIS/ and
// output/, the exchange folder and its Csv/: the start resolves none,
// touches nothing in or outside the data folder, and says each in the
// folders it looks in (the project's, where the journal of its map files
// stands, and the exchange folders); the settle before an export or import
// refuses each in the project's folders and stops.
TEST_F(CutOffRunsTest, NoJournalThatNamesAnythingButTheEntriesBesideItIsResolved)
{
    const QString K = kanri("A1001");
    const QStringList folders{data(K), data(K) + QStringLiteral("/GIS"), data(K) + QStringLiteral("/output"), os::WithoutSlash(AppConfig.ChkPath),
                              AppConfig.ChkPath + QStringLiteral("Csv")};
    for (const QString& folder : folders) {
        test::PutCraftedJournals(folder, outside);
        if (HasFatalFailure()) return;
    }
    const QMap<QString, QByteArray> before = everything();

    SettleDataFoldersAtStart();
    ASSERT_EQ(boxes.count(), 1);
    QStringList said = lines(boxes.last().text, QStringLiteral("前回中断した処理の後始末ができませんでした。次の起動でもう一度行います。"));
    for (const QString& folder : {folders[0], folders[3], folders[4]}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(test::CraftedJournalsRefused(said, folder, &said), int(std::size(test::kCraftedJournals)));
    }
    EXPECT_EQ(said, QStringList{});
    EXPECT_TRUE(everything() == before) << "nothing in or outside the data folder is touched";

    // Before an export or an import copies the project, its GIS/ and output/ whole.
    QStringList refused;
    EXPECT_FALSE(SettleProjectFiles(K, refused));
    for (const QString& folder : {folders[0], folders[1], folders[2]}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(test::CraftedJournalsRefused(refused, folder, &refused), int(std::size(test::kCraftedJournals)));
    }
    EXPECT_EQ(refused, QStringList{});
    EXPECT_TRUE(everything() == before);
}

// A backup of the project's data folder holding a copy of a journal the
// folder held (written by an earlier version: absolute paths into the live
// folder's map files), in the backup's place and in an earlier version's:
// while the live import holds it, another program's start returns at once,
// says it is in use and leaves both folders as they were; the lock let go
// and the backup still there without a mark (it cannot be told), the same,
// with nothing said but the log. Neither start enters the backup.
TEST_F(CutOffRunsTest, AStartNeitherWaitsOnNorEntersALiveImportsBackup)
{
    const struct {
        const char* name;
        bool old;     // an earlier version's K_BK
        bool locked;  // a live import holds it (marked), else let go (no mark)
    } cases[] = {{"held, in its place", false, true},
                 {"held, an earlier version's", true, true},
                 {"let go, in its place", false, false},
                 {"let go, an earlier version's", true, false}};
    const QString K = kanri("A1001");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(AppConfig.DataPath).removeRecursively();
        const QString map = data(K) + QStringLiteral("/GIS/b.shp");
        write(map, "the surveyor's current map");
        const QString backup = c.old ? ProjectOldBackupFolder(K) : ProjectBackupFolder(K);
        const QString copy = c.old ? backup : ProjectBackupCopy(K);
        write(copy + QStringLiteral("GIS/b.shp"), "the map before the import");
        write(copy + QStringLiteral(".GIS.placing"),
              "FendleSet 1\nentry\t" + map.toUtf8() + '\t' + QFileInfo(map).absolutePath().toUtf8() + "/.b.shp.saving-1f\t0\n");
        if (c.locked) write(backup + QStringLiteral(".import-mark"), "0123456789abcdef");
        const QMap<QString, QByteArray> before = everything();
        os::EntryLock live;
        if (c.locked) ASSERT_EQ(live.take(os::WithoutSlash(backup)), os::EntryLock::Taking::Taken);
        os::Settling told;
        auto start = std::async(std::launch::async, [&] { return SettleDataFolders(told); });
        const bool returned = start.wait_for(std::chrono::milliseconds(test::kHangGuardMs)) == std::future_status::ready;
        live.release();
        EXPECT_TRUE(returned) << "the start waited on the live import's backup";
        EXPECT_TRUE(start.get());
        EXPECT_EQ(told.said, QStringList{});
        EXPECT_EQ(told.inUse, c.locked ? QStringList{BackupInUseText(backup)} : QStringList{});
        EXPECT_TRUE(everything() == before) << "the data folder and its backup stand as they were";
    }
}

// A folder named as an earlier version's backup of project A: when a
// project of the database has that name, it is that project's, with or
// without a mark in it: a start leaves both folders as they are, and A's
// export settles without a word. Only when no project has the name is it
// A's backup, settled as one: put back when marked, else left and said.
TEST_F(CutOffRunsTest, AFolderACodeCanReachIsNeverTakenForABackup)
{
    const struct {
        const char* name;
        bool project;  // a project of the database is named A_BK
        bool marked;
    } cases[] = {{"a project's, with a mark", true, true},
                 {"a project's, without a mark", true, false},
                 {"an earlier version's backup, with a mark", false, true},
                 {"an earlier version's backup, without a mark", false, false}};
    const QString A = kanri("A1001");
    const QString named = A + QStringLiteral("_BK");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(AppConfig.DataPath).removeRecursively();
        db.input().Execute(QStringLiteral("DELETE FROM T_調査基本情報"));
        if (c.project)
            db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (調査管理番号, 業務名, 分野コード) VALUES (?, ?, 1)"), {named, QStringLiteral("魚類調査")});
        write(data(A) + QStringLiteral("/Photo/a.jpg"), "A's picture");
        write(data(named) + QStringLiteral("/Photo/own.jpg"), "the folder's own picture");
        if (c.marked) write(data(named) + QStringLiteral("/.import-mark"), "0123456789abcdef");
        const QMap<QString, QByteArray> before = everything();
        boxes.clear();
        SettleDataFoldersAtStart();
        QStringList said;
        const bool exportable = SettleProjectFiles(A, said);
        if (c.project) {
            EXPECT_EQ(boxes.texts(), QStringList{});
            EXPECT_TRUE(exportable);
            EXPECT_EQ(said, QStringList{});
            EXPECT_TRUE(everything() == before) << "both folders stand as they were";
        } else if (c.marked) {
            EXPECT_TRUE(exportable) << said.join(u'\n').toStdString();
            EXPECT_EQ(test::FileBytes(data(A) + QStringLiteral("/Photo/own.jpg")), QByteArray("the folder's own picture")) << "put back";
            EXPECT_FALSE(QFileInfo::exists(data(A) + QStringLiteral("/Photo/a.jpg")));
            EXPECT_FALSE(QFileInfo::exists(data(named)));
            EXPECT_FALSE(QFileInfo::exists(data(A) + QStringLiteral("/.import-mark")));
        } else {
            EXPECT_EQ(boxes.texts(), QStringList{});
            EXPECT_FALSE(exportable);
            EXPECT_EQ(said, QStringList{UnmarkedBackupText(ProjectOldBackupFolder(A))});
            EXPECT_TRUE(everything() == before);
        }
    }
}

// Two starts at once: one takes the backup away (puts it back, or the import
// removes it after its commit) just before the other opens it, or after the
// other opened it and before its lock: nothing under the name is nothing to
// settle, no failure and nothing said, whether a start or an export settles.
TEST_F(CutOffRunsTest, ABackupTakenAwayInTheMiddleOfASettleIsNoFailure)
{
    const struct {
        const char* name;
        os::FileStep step;  // the step of the lock at which the other start takes it away
        bool start;         // a start, else the settle before an export
    } cases[] = {{"before it is opened, at a start", os::FileStep::Open, true},
                 {"before it is locked, at a start", os::FileStep::Lock, true},
                 {"before it is opened, before an export", os::FileStep::Open, false},
                 {"before it is locked, before an export", os::FileStep::Lock, false}};
    const QString K = kanri("A1001");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(AppConfig.DataPath).removeRecursively();
        const QString backup = os::WithoutSlash(ProjectBackupFolder(K));
        write(data(K) + QStringLiteral("/Photo/a.jpg"), "the data folder");
        write(ProjectBackupCopy(K) + QStringLiteral("Photo/a.jpg"), "the backup");
        write(ProjectBackupFolder(K) + QStringLiteral(".import-mark"), "0123456789abcdef");
        int takenAway = 0;
        os::SetFileFailureForTest([&](os::FileStep step, const QString& path, const QString&) {
            if (step == c.step && path == backup && !takenAway++) {
                // The other start took it away: renamed out of reach, then removed.
                EXPECT_TRUE(QDir().rename(backup, AppConfig.DataPath + QStringLiteral(".gone")));
            }
            return false;
        });
        os::Settling told;
        QStringList said;
        const bool ok = c.start ? SettleDataFolders(told) : SettleProjectFiles(K, said);
        os::SetFileFailureForTest({});
        EXPECT_EQ(takenAway, 1);
        EXPECT_TRUE(ok);
        EXPECT_EQ(told.said + told.inUse + said, QStringList{});
        EXPECT_EQ(test::FileBytes(data(K) + QStringLiteral("/Photo/a.jpg")), QByteArray("the data folder"));
    }
}

// A backup put back by a start brings the data folder's journals with it:
// the same start settles them, also where the data folder was not there
// when the start listed the data folder. A backup whose copy is already back
// under the data folder's name (a put-back cut off after its rename) only
// goes.
TEST_F(CutOffRunsTest, WhatABackupPutsBackIsSettledByTheSameStart)
{
    const QString K = kanri("A1001");
    const struct {
        const char* name;
        bool copy;  // the backup holds the copy, the data folder missing; else the copy is back already
    } cases[] = {{"the data folder missing: put back, its journal resolved", true}, {"the copy already back: the backup only goes", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(AppConfig.DataPath).removeRecursively();
        if (c.copy) {
            write(ProjectBackupCopy(K) + QStringLiteral("a.csv"), "new a");
            write(ProjectBackupCopy(K) + QStringLiteral(".a.csv.replaced"), "earlier a");
            write(ProjectBackupCopy(K) + QStringLiteral(".a.csv.placing"),
                  "FendleSet 3\nentry\ta.csv\t.a.csv.saving-1f\t1\t" + test::JournalIdentity(ProjectBackupCopy(K) + QStringLiteral("a.csv")) + '\t' +
                      test::JournalIdentity(ProjectBackupCopy(K) + QStringLiteral(".a.csv.replaced")) + '\n');
        } else {
            write(data(K) + QStringLiteral("/a.csv"), "earlier a");
        }
        write(ProjectBackupFolder(K) + QStringLiteral(".import-mark"), "0123456789abcdef");
        boxes.clear();
        SettleDataFoldersAtStart();
        EXPECT_EQ(boxes.texts(), QStringList{});
        EXPECT_EQ(test::FileBytes(data(K) + QStringLiteral("/a.csv")), QByteArray("earlier a"));
        EXPECT_EQ(test::HiddenNamesIn({AppConfig.DataPath, data(K)}), QStringList{});
    }
}

// A survey data file set's placement in the exchange folder cut off, before
// its mark (undone) or after it (completed): the start resolves its journal
// and says so in the log, with no box.
TEST_F(CutOffRunsTest, AJournalAStartResolvesIsSaidInTheLog)
{
    const QString K = kanri("A1001");
    const QString set = AppConfig.ChkPath + K, aside = AppConfig.ChkPath + u'.' + K + QStringLiteral(".replaced");
    const QString journal = AppConfig.ChkPath + u'.' + K + QStringLiteral(".placing");
    const test::TestLog log;
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "marked" : "not marked");
        write(set + QStringLiteral("/Header.Txt"), "the new set");
        write(aside + QStringLiteral("/Header.Txt"), "the earlier set");
        write(journal, QByteArray("FendleSet 3\n") + (marked ? "placed\n" : "") + "entry\t" + K.toUtf8() + "\t." + K.toUtf8() + ".saving-1a\t1\t" +
                           test::JournalIdentity(set) + '\t' + test::JournalIdentity(aside) + '\n');
        boxes.clear();
        SettleDataFoldersAtStart();
        EXPECT_EQ(boxes.texts(), QStringList{});
        EXPECT_EQ(test::FileBytes(set + QStringLiteral("/Header.Txt")), marked ? QByteArray("the new set") : QByteArray("the earlier set"));
        EXPECT_EQ(test::HiddenNamesIn({AppConfig.ChkPath}), QStringList{});
        const QString said = marked ? QStringLiteral("中断した置き換えを完了しました（置き換えの記録[%1]）。").arg(journal)
                                    : QStringLiteral("中断した置き換えを取り消しました（置き換えの記録[%1]）。").arg(journal);
        EXPECT_TRUE(log.text().contains(said)) << log.text().toStdString();
    }
}

// A backup an import stopped before it changed anything could not remove:
// it counts as void only once the disk confirmed its void mark. A void mark
// the disk did not confirm could give way to the random one after a power
// cut, and the backup's name surviving it, a start would put the backup
// back over the work done since: the mark is taken away instead (a start
// leaves a backup without a mark, saying so), and when that fails too the
// backup is kept, said why. What the next start then does with the backup.
TEST_F(CutOffRunsTest, ABackupIsVoidOnlyOnceItsVoidMarkIsOnTheDisk)
{
    const struct {
        const char* name;
        bool syncFails;    // the sync of the backup's folder after the void mark took its name
        bool renameFails;  // the void mark's rename into place
        bool removalFails; // the mark's removal (its rename out of the way)
        BackupVoided voided;
        const char* mark;  // what stands under the mark's name then ("": nothing)
        BackupSettled settled;
    } cases[] = {
        {"the void mark on the disk", false, false, false, BackupVoided::Void, "void", BackupSettled::Removed},
        {"the void mark not confirmed", true, false, false, BackupVoided::Unmarked, "", BackupSettled::Unmarked},
        {"the void mark not written", false, true, false, BackupVoided::Unmarked, "", BackupSettled::Unmarked},
        {"the void mark not confirmed, nor taken away", true, false, true, BackupVoided::Kept, "void", BackupSettled::Removed},
        {"the void mark not written, nor the random one taken away", false, true, true, BackupVoided::Kept, "0123456789abcdef",
         BackupSettled::PutBack},
    };
    const QString K = kanri("A1001");
    const QString backup = os::WithoutSlash(ProjectBackupFolder(K));
    const QString mark = ProjectBackupFolder(K) + QStringLiteral(".import-mark");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(AppConfig.DataPath).removeRecursively();
        write(data(K) + QStringLiteral("/Photo/a.jpg"), "the work done since");
        write(ProjectBackupCopy(K) + QStringLiteral("Photo/a.jpg"), "the backup");
        write(mark, "0123456789abcdef");
        bool placed = false;
        os::SetFileFailureForTest([&](os::FileStep step, const QString& path, const QString& to) {
            if (step == os::FileStep::Rename && to == mark) {
                if (c.renameFails) return true;
                placed = true;
            }
            if (step == os::FileStep::Sync && path == backup && placed && c.syncFails) {
                placed = false;
                return true;
            }
            return step == os::FileStep::Rename && path == mark && c.removalFails;
        });
        QString why;
        const BackupVoided voided = VoidProjectBackup(K, &why);
        os::SetFileFailureForTest({});
        EXPECT_EQ(int(voided), int(c.voided));
        EXPECT_EQ(test::FileBytes(mark), QByteArray(c.mark)) << "under the mark's name";
        EXPECT_EQ(QFileInfo::exists(mark), *c.mark != '\0');
        if (voided == BackupVoided::Kept) EXPECT_FALSE(why.isEmpty());
        QStringList said;
        EXPECT_EQ(int(SettleProjectBackup(K, said)), int(c.settled)) << said.join(u'\n').toStdString();
        if (c.settled == BackupSettled::Unmarked) EXPECT_EQ(said, QStringList{UnmarkedBackupText(ProjectBackupFolder(K))});
        EXPECT_EQ(QFileInfo::exists(backup), c.settled == BackupSettled::Unmarked);
        EXPECT_EQ(test::FileBytes(data(K) + QStringLiteral("/Photo/a.jpg")),
                  c.settled == BackupSettled::PutBack ? QByteArray("the backup") : QByteArray("the work done since"));
    }
}

// The shape of a project code: every code the project forms make over the
// shipped masters has it; a code of any other shape is refused.
TEST(ProjectCodeShape, TheFormsCodesHaveItAndNoOtherCodeHas)
{
    const QString r = MakeKanriNumber(RiverProjectEdition(), 2026, 82, QStringLiteral("8201"), 11, QStringLiteral("A1001"));
    const struct {
        QString code;
        bool shaped;
    } cases[] = {
        {MakeKanriNumber(RiverProjectEdition(), 2016, 81, QStringLiteral("8101"), 11, TimeIdAt(QDateTime(QDate(2016, 1, 1), QTime(0, 0)))), true},
        {MakeKanriNumber(RiverProjectEdition(), 2026, 82, QStringLiteral("8201"), 32, TimeIdAt(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)))), true},
        {MakeKanriNumber(DamProjectEdition(), 2021, 82, QStringLiteral("1002"), 71, TimeIdAt(QDateTime(QDate(2021, 6, 1), QTime(12, 30, 1)))), true},
        {r + QStringLiteral("_BK"), false},
        {u'.' + r, false},
        {u'.' + r + QStringLiteral(".import-backup"), false},
        {r + QStringLiteral("/x"), false},
        {QStringLiteral(".."), false},
        {QString(), false},
        {QStringLiteral("R1"), false},
        {r.section(u'_', 0, 3), false},
        {u'X' + r.mid(1), false},
        {r + u' ', false},
        {r + u'\n', false},  // the shape is the whole text
        {r + QStringLiteral("\n_BK"), false},
        {r.toLower(), false},
        {r + QStringLiteral("_1"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsProjectCodeShape(c.code), c.shaped) << c.code.toStdString();
}
