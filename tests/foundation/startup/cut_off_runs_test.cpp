// What a start settles of what cut-off runs left in the data and exchange
// folders (foundation/CutOffRuns.h), and the settle of one project before an
// export or an import copies it: the recovery trusts only what it wrote. No
// journal that names anything but the entries beside it is resolved; a live
// import's backup is neither waited on nor entered; a folder a project code
// can reach is never taken for a backup; two starts at once, or a backup
// taken away in the middle of a settle, are no failure; a backup put back
// brings its own journals, settled by the same start, which says so; no
// backup is put back over a project the main program has open, nor over
// anything but the folder it was made of.

#include "foundation/CutOffRuns.h"
#include "foundation/DbAccess.h"
#include "foundation/RecordKeys.h"
#include "foundation/Settings.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "projects/ProjectRecord.h"
#include "support/CraftedJournals.h"
#include "support/GuardedHold.h"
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
#include <optional>
#include <sys/stat.h>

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
// export settles without a word; a link of that name to a folder outside
// is no backup either, nor is one under the name of this version's backup
// of A, and what it points to is never put back. Only when no project has
// the name is it A's backup, settled as one: put back when marked, else
// left and said, with what it may be and what to do.
TEST_F(CutOffRunsTest, AFolderACodeCanReachIsNeverTakenForABackup)
{
    const struct {
        const char* name;
        bool project;  // a project of the database is named A_BK
        bool marked;
        bool link;     // A_BK is a link to a folder outside holding the folder's entries
        bool own = false;  // the link is under the name of this version's backup of A (.A.import-backup), not A_BK
    } cases[] = {{"a project's, with a mark", true, true, false},
                 {"a project's, without a mark", true, false, false},
                 {"a link to a folder outside, with a mark", false, true, true},
                 {"a link to a folder outside, without a mark", false, false, true},
                 {"a link under this version's backup name, with a mark", false, true, true, true},
                 {"a link under this version's backup name, without a mark", false, false, true, true},
                 {"an earlier version's backup, with a mark", false, true, false},
                 {"an earlier version's backup, without a mark", false, false, false}};
    const QString A = kanri("A1001");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(AppConfig.DataPath).removeRecursively();
        QDir(outside).removeRecursively();
        db.input().Execute(QStringLiteral("DELETE FROM T_調査基本情報"));
        const QString named = A + QStringLiteral("_BK");
        const QString at = c.own ? os::WithoutSlash(ProjectBackupFolder(A)) : data(named);
        if (c.project)
            db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (調査管理番号, 業務名, 分野コード) VALUES (?, ?, 1)"), {named, QStringLiteral("魚類調査")});
        write(data(A) + QStringLiteral("/Photo/a.jpg"), "A's picture");
        const QString entries = c.link ? outside + QStringLiteral("/kept") : at;
        // this version's backup holds its copy of the data folder below data/
        write(entries + (c.own ? QStringLiteral("/data") : QString()) + QStringLiteral("/Photo/own.jpg"), "the folder's own picture");
        if (c.marked) write(entries + QStringLiteral("/.import-mark"), "0123456789abcdef");
        if (c.link) ASSERT_TRUE(QFile::link(entries, at));
        const QMap<QString, QByteArray> before = everything();
        boxes.clear();
        SettleDataFoldersAtStart();
        QStringList said;
        const bool exportable = SettleProjectFiles(A, said);
        if (c.link) {
            EXPECT_EQ(boxes.texts(), QStringList{});
            EXPECT_TRUE(exportable);
            EXPECT_EQ(said, QStringList{});
            EXPECT_TRUE(everything() == before) << "A's folder and the folder outside stand as they were";
            EXPECT_EQ(QFileInfo(at).symLinkTarget(), entries) << "the link stays";
            EXPECT_EQ(test::FileBytes(data(A) + QStringLiteral("/Photo/a.jpg")), QByteArray("A's picture"));
        } else if (c.project) {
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
            const QString folder = AppConfig.DataPath + A + u'/';
            EXPECT_EQ(said, QStringList{QStringLiteral("[%1]は、以前の版のプログラムが取込の前に作ったバックアップと同じ名前のフォルダですが、取込の印がないため、"
                                                       "取込のバックアップか、手で作ったコピーか分かりません。\r\n"
                                                       "このフォルダがある間は[%2]の取込もエクスポートもできません。"
                                                       "内容を確認して、必要なファイルを[%2]に移してから、このフォルダを別の場所へ移動するか名前を変えてください。")
                                            .arg(AppConfig.DataPath + named + u'/', folder)});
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
// goes. Either way the start says in its box what it put back.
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
        // A put-back changes the surveyor's files: the start says it in its box.
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("前回中断した処理の後始末をしました。\r\n\r\n"
                                                            "確定しなかった取込のバックアップ[%1.%2.import-backup/]から[%1%2/]を戻しました。")
                                                 .arg(AppConfig.DataPath, K)});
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

// A project open in the main program holds its data folder (shared): a
// start passes the put-back of a backup an import left over, in use, and the
// settle before an export or an import refuses, the files as they were; once
// the project is closed the next start puts the backup back and says so in
// its box. Opening a project settles its cut-off import first (said in a
// box), and does not open one whose backup or folder a live import holds.
TEST_F(CutOffRunsTest, NoBackupIsPutBackWhileTheMainProgramHasTheProjectOpen)
{
    const QString K = kanri("A1001");
    const QString backup = AppConfig.DataPath + u'.' + K + QStringLiteral(".import-backup/");
    const QString folder = AppConfig.DataPath + K + u'/';
    const QString picture = folder + QStringLiteral("Photo/a.jpg");
    const QString putBackSaid = QStringLiteral("前回中断した処理の後始末をしました。\r\n\r\n確定しなかった取込のバックアップ[%1]から[%2]を戻しました。").arg(backup, folder);
    // A backup an import that did not commit left, with the picture as it was before it.
    const auto leaveBackup = [&] {
        write(backup + QStringLiteral("data/Photo/a.jpg"), "before the import");
        write(backup + QStringLiteral(".import-mark"), "0123456789abcdef");
    };
    {
        SCOPED_TRACE("open, then a start and the settle before an import");
        write(picture, "written while the project is open");
        os::EntryLock open;
        boxes.clear();
        ASSERT_TRUE(HoldProjectFolderForOpen(K, open));
        EXPECT_TRUE(open.holds());
        EXPECT_EQ(boxes.texts(), QStringList{});
        leaveBackup();
        // a start or a settle that waited for the open project gets its folder past the guard, and the case fails
        test::GuardedHold held(std::move(open));
        const QMap<QString, QByteArray> before = everything();
        const QString inUse = QStringLiteral("[%1]の業務は入出力システムで開かれています。確定しなかった取込のバックアップ[%2]から戻すのは、業務を閉じた後の次の起動で行います。")
                                  .arg(folder, backup);
        SettleDataFoldersAtStart();
        EXPECT_EQ(boxes.texts(), QStringList{inUse}) << "passed over in use, without a head";
        QStringList said;
        EXPECT_FALSE(SettleProjectFiles(K, said));
        EXPECT_EQ(said, QStringList{inUse});
        QString why;
        EXPECT_EQ(PutProjectBackupBack(K, &why), os::ReplaceResult::Unchanged);
        EXPECT_EQ(why, QStringLiteral("[%1]の業務は入出力システムで開かれています。").arg(folder));
        EXPECT_TRUE(everything() == before) << "the files of the open project stand as they were";

        held.release();  // the project closed
        // A wait stops the case: each piece after it would wait too, the last for good (an opening that waits for its own hold).
        ASSERT_FALSE(held.waited()) << "a settle waited for the open project";
        boxes.clear();
        SettleDataFoldersAtStart();
        EXPECT_EQ(boxes.texts(), QStringList{putBackSaid});
        EXPECT_EQ(test::FileBytes(picture), QByteArray("before the import"));
        EXPECT_FALSE(QFileInfo::exists(backup));
    }
    {
        SCOPED_TRACE("opening settles the cut-off import first");
        leaveBackup();
        write(picture, "the uncommitted import's picture");
        os::EntryLock open;
        boxes.clear();
        ASSERT_TRUE(HoldProjectFolderForOpen(K, open));
        EXPECT_TRUE(open.holds());
        EXPECT_EQ(boxes.texts(), QStringList{putBackSaid});
        EXPECT_EQ(test::FileBytes(picture), QByteArray("before the import"));
        EXPECT_FALSE(QFileInfo::exists(backup));
        // and holds the folder put back
        test::GuardedHold held(std::move(open));
        os::EntryLock import;
        EXPECT_EQ(import.take(os::WithoutSlash(folder)), os::EntryLock::Taking::Held);
        ASSERT_FALSE(held.waited()) << "the take waited for the open project";
    }
    {
        SCOPED_TRACE("a project without a data folder gets one, held");
        QDir(AppConfig.DataPath).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(AppConfig.DataPath));
        os::EntryLock open;
        boxes.clear();
        ASSERT_TRUE(HoldProjectFolderForOpen(K, open));
        EXPECT_TRUE(open.holds());
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(boxes.texts(), QStringList{});
    }
    {
        // A put-back of a backup made where there was no data folder takes
        // the folder away between the opening's look and its lock: the
        // project opens only holding the folder made anew, or an import
        // could run under it.
        SCOPED_TRACE("the data folder taken away as the opening locks it");
        write(picture, "a picture");
        bool taken = false;
        os::SetFileFailureForTest([&](os::FileStep step, const QString& path, const QString&) {
            if (step == os::FileStep::Open && path == os::WithoutSlash(folder) && !taken) {
                taken = true;
                EXPECT_TRUE(QDir(folder).removeRecursively());
            }
            return false;
        });
        os::EntryLock open;
        boxes.clear();
        const bool opened = HoldProjectFolderForOpen(K, open);
        os::SetFileFailureForTest({});
        EXPECT_TRUE(taken);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(open.holds()) << "opened without holding its folder";
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(boxes.texts(), QStringList{});
        test::GuardedHold held(std::move(open));
        os::EntryLock import;
        EXPECT_EQ(import.take(os::WithoutSlash(folder)), os::EntryLock::Taking::Held);
        ASSERT_FALSE(held.waited()) << "the take waited for the open project";
    }
    // A live import holds its backup, or the data folder (exclusive), or
    // begins between the opening's settle and its lock (and holds its backup
    // by the time the folder is held): the project does not open.
    enum class Live { Backup, Folder, Between };
    const struct {
        const char* name;
        Live live;
    } live[] = {{"a live import holds its backup", Live::Backup},
                {"a live import holds the data folder", Live::Folder},
                {"an import begins between the settle and the lock", Live::Between}};
    for (const auto& c : live) {
        SCOPED_TRACE(c.name);
        QDir(AppConfig.DataPath).removeRecursively();
        write(picture, "the import's picture");
        if (c.live == Live::Backup) leaveBackup();
        // the live import's lock: an opening that waited for it gets it past the guard, and the case fails
        std::optional<test::GuardedHold> import;
        const auto holdAsTheImport = [&](const QString& path) {
            os::EntryLock lock;
            const os::EntryLock::Taking taking = lock.take(os::WithoutSlash(path));
            import.emplace(std::move(lock));
            return taking;
        };
        if (c.live != Live::Between) ASSERT_EQ(holdAsTheImport(c.live == Live::Backup ? backup : folder), os::EntryLock::Taking::Taken);
        else
            os::SetFileFailureForTest([&](os::FileStep step, const QString& path, const QString&) {
                if (step == os::FileStep::Open && path == os::WithoutSlash(folder) && !import) {
                    // The import made its backup meanwhile and holds it.
                    leaveBackup();
                    EXPECT_EQ(holdAsTheImport(backup), os::EntryLock::Taking::Taken);
                }
                return false;
            });
        os::EntryLock open;
        boxes.clear();
        const bool opened = HoldProjectFolderForOpen(K, open);
        os::SetFileFailureForTest({});
        const QMap<QString, QByteArray> before = everything();
        EXPECT_FALSE(opened);
        EXPECT_FALSE(open.holds());
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("業務を開けません。\r\n\r\n[%1]は他のプログラムが使用中です（取込の途中か、前回中断した処理の後始末の途中です）。"
                                                            "\r\n\r\n取込や後始末が終わってから、もう一度開いてください。")
                                                 .arg(c.live == Live::Folder ? folder : backup)});
        EXPECT_EQ(test::FileBytes(picture), QByteArray("the import's picture"));
        EXPECT_TRUE(c.live == Live::Folder || test::FileBytes(backup + QStringLiteral("data/Photo/a.jpg")) == QByteArray("before the import"));
        ASSERT_TRUE(import) << "the live import held nothing";
        ASSERT_FALSE(import->waited()) << "the opening waited for the live import";
        import->release();
        EXPECT_TRUE(everything() == before);
    }
}

// A put-back takes away only the data folder its backup was made of: a
// link under the data folder's name (to a disk not mounted, to a folder
// elsewhere), or a folder put there after the backup was made, stays, and
// the backup with it, said; the folder the backup recorded, or any folder
// for a backup that records none (an earlier version's), is put back.
TEST_F(CutOffRunsTest, APutBackTakesAwayOnlyTheFolderItsBackupWasMadeOf)
{
    const QString K = kanri("A1001");
    const QString backup = AppConfig.DataPath + u'.' + K + QStringLiteral(".import-backup/");
    const QString name = AppConfig.DataPath + K;
    const QString elsewhere = outside + QStringLiteral("/disk/") + K;
    const auto identity = [](const QString& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        return QByteArray::number(qulonglong(st.st_dev)) + ' ' + QByteArray::number(qulonglong(st.st_ino)) + '\n';
    };
    enum class Standing { LinkToNothing, LinkToAFolder, AnotherFolder, TheRecordedFolder, NoRecord };
    const struct {
        const char* name;
        Standing standing;
        bool absent;        // the backup was made where there was no data folder
        const char* said;   // what the failure says of the name ("": put back)
    } cases[] = {
        {"a link to nothing, the backup made of none", Standing::LinkToNothing, true, "[%1]はリンクで、リンク先[%2]がありません"},
        {"a link to a folder, the backup made of a folder", Standing::LinkToAFolder, false, "[%1]はフォルダ[%2]へのリンクです。"},
        {"another folder than the one recorded", Standing::AnotherFolder, false, "[%1]はバックアップ[%3]を作った時のフォルダではありません"},
        {"the folder recorded", Standing::TheRecordedFolder, false, ""},
        {"a folder, the backup recording none", Standing::NoRecord, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(AppConfig.DataPath).removeRecursively();
        QDir(outside).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(AppConfig.DataPath) && QDir().mkpath(outside + QStringLiteral("/disk")));
        if (c.absent) write(backup + QStringLiteral(".absent"), "");
        else write(backup + QStringLiteral("data/Photo/a.jpg"), "before the import");
        write(backup + QStringLiteral(".import-mark"), "0123456789abcdef");
        switch (c.standing) {
        case Standing::LinkToNothing: ASSERT_TRUE(QFile::link(elsewhere, name)); break;
        case Standing::LinkToAFolder:
            write(elsewhere + QStringLiteral("/Photo/a.jpg"), "on the other disk");
            ASSERT_TRUE(QFile::link(elsewhere, name));
            break;
        case Standing::AnotherFolder:
        case Standing::TheRecordedFolder:
        case Standing::NoRecord:
            write(name + QStringLiteral("/Photo/a.jpg"), "the import's picture");
            if (c.standing == Standing::NoRecord) break;
            write(backup + QStringLiteral(".import-folder"), identity(name));
            if (c.standing == Standing::AnotherFolder) {
                // The folder the backup was made of was moved away, another put in its place.
                ASSERT_TRUE(QDir().rename(name, outside + QStringLiteral("/moved")));
                write(name + QStringLiteral("/Photo/a.jpg"), "put there since");
            }
            break;
        }
        const QMap<QString, QByteArray> before = everything();
        const QString target = QFileInfo(name).symLinkTarget();
        boxes.clear();
        SettleDataFoldersAtStart();
        ASSERT_EQ(boxes.count(), 1);
        const QString text = boxes.last().text;
        if (*c.said) {
            EXPECT_TRUE(text.startsWith(QStringLiteral("前回中断した処理の後始末ができませんでした。次の起動でもう一度行います。\r\n\r\n"
                                                       "確定しなかった取込のバックアップ[%1]から[%2/]を戻せませんでした。\r\n")
                                            .arg(backup, name)))
                << text.toStdString();
            const QString part = QString::fromUtf8(c.said).replace(QStringLiteral("%1"), name).replace(QStringLiteral("%2"), elsewhere).replace(QStringLiteral("%3"), backup);
            EXPECT_TRUE(text.contains(part)) << text.toStdString();
            EXPECT_TRUE(everything() == before) << "nothing under either name changes";
            EXPECT_EQ(QFileInfo(name).symLinkTarget(), target);
            QStringList said;
            EXPECT_FALSE(SettleProjectFiles(K, said)) << "an import or export of the project stops while the backup stands";
        } else {
            EXPECT_TRUE(text.endsWith(QStringLiteral("確定しなかった取込のバックアップ[%1]から[%2/]を戻しました。").arg(backup, name))) << text.toStdString();
            EXPECT_EQ(test::FileBytes(name + QStringLiteral("/Photo/a.jpg")), QByteArray("before the import"));
            EXPECT_FALSE(QFileInfo::exists(backup));
        }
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
