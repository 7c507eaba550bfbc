// What a run cut off leaves is settled by the next start (os::SettleFolder):
// a set's journal resolved, every hidden temporary no live run holds
// removed, a job's own kind of entry handed to the job, and nothing else
// touched. A removal (os::RemoveEntry) whose folder the disk does not
// confirm has still taken the entry away and leaves nothing beside its name;
// a new temporary folder that cannot be opened is not left behind; a folder
// kept locked after its placing is passed over; taking an entry's lock says
// how it came out, at once; what a removal renamed away is held until it is
// gone, and two starts settling one folder at once say no failure.

#include "platform/os/FileSync.h"
#include "support/SetPlacementTable.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace fendle;

namespace {

QStringList settledNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void settlePut(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(test::WriteFileBytes(path, bytes));
}

}  // namespace

// A project folder taken away while the disk does not confirm its folder's
// sync: the removal is done (nothing under the name) and what it renamed
// away is gone too; a rename the disk refuses leaves the folder as it was.
TEST(RemoveEntry, NothingIsLeftUnderTheNameNorBesideItWhenTheFolderSyncFails)
{
    const struct {
        const char* name;
        os::FileStep step;  // the step that fails (Open: none)
        os::ReplaceResult result;
        bool gone;
    } cases[] = {
        {"nothing fails", os::FileStep::Open, os::ReplaceResult::Done, true},
        {"the parent folder's sync", os::FileStep::Sync, os::ReplaceResult::PlacedNotSynced, true},
        {"the rename", os::FileStep::Rename, os::ReplaceResult::Unchanged, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder tmp;
        const QString parent = QFileInfo(tmp.path()).absoluteFilePath();
        const QString entry = parent + QStringLiteral("/R2026-01");
        settlePut(entry + QStringLiteral("/Photo/a.jpg"), "picture");
        os::SetFileFailureForTest([&](os::FileStep s, const QString& path, const QString&) {
            return s == c.step && (s != os::FileStep::Sync || QFileInfo(path).absoluteFilePath() == parent);
        });
        QString why;
        const os::ReplaceResult removed = os::RemoveEntry(entry, &why);
        os::SetFileFailureForTest({});
        EXPECT_EQ(removed, c.result) << why.toStdString();
        EXPECT_EQ(settledNames(parent).join(u' ').toStdString(), c.gone ? "" : "R2026-01") << "nothing hidden is left beside the name";
        if (!c.gone) EXPECT_EQ(test::FileBytes(entry + QStringLiteral("/Photo/a.jpg")), QByteArray("picture"));
        EXPECT_EQ(why.isEmpty(), c.result == os::ReplaceResult::Done) << why.toStdString();
        if (c.result == os::ReplaceResult::PlacedNotSynced)
            EXPECT_TRUE(why.startsWith(QStringLiteral("[%1]は削除しましたが、ディスクへの書き込みを確認できませんでした（").arg(entry))) << why.toStdString();
    }
}

// mkdir made the temporary folder, but it could not be opened: it is not
// left behind, and nothing else is made.
TEST(Temporary, AFolderThatCannotBeOpenedAfterItIsMadeIsRemoved)
{
    test::TempFolder tmp;
    const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
    const QString target = folder + QStringLiteral("/K_BK");
    int opens = 0;
    os::SetFileFailureForTest([&](os::FileStep s, const QString& path, const QString&) {
        if (s != os::FileStep::Open) return false;
        EXPECT_TRUE(QFileInfo(path).isDir()) << "the folder is made before it is opened: " << path.toStdString();
        ++opens;
        return true;
    });
    os::Temporary temp;
    QString why;
    const bool made = temp.create(target, os::Temporary::Kind::Folder, &why);
    os::SetFileFailureForTest({});
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(made);
    EXPECT_FALSE(temp.isOpen());
    EXPECT_TRUE(why.startsWith(QStringLiteral("[%1]の一時フォルダを作成できませんでした（").arg(target))) << why.toStdString();
    EXPECT_EQ(settledNames(folder).join(u' ').toStdString(), "");
}

// A folder placed from a temporary whose lock is shared stays locked under
// its new name while the share lives: a settle (or any other program) sees
// it held, and takes it once the share is dropped.
TEST(Temporary, ASharedLockStaysWithTheFolderOnceItIsPlaced)
{
    test::TempFolder tmp;
    const QString target = QFileInfo(tmp.path()).absoluteFilePath() + QStringLiteral("/K_BK");
    os::Temporary temp;
    QString why;
    ASSERT_TRUE(temp.create(target, os::Temporary::Kind::Folder, &why)) << why.toStdString();
    os::EntryLock kept = temp.shareLock();
    ASSERT_TRUE(kept.holds());
    ASSERT_EQ(temp.replace(&why), os::ReplaceResult::Done) << why.toStdString();
    os::EntryLock other;
    // Never waiting for the share: a take that waited fails at the guard, not hangs.
    auto taking = std::async(std::launch::async, [&] { return other.take(target, &why); });
    const bool returned = taking.wait_for(std::chrono::milliseconds(test::kHangGuardMs)) == std::future_status::ready;
    const os::EntryLock::Taking held = returned ? taking.get() : os::EntryLock::Taking::Failed;
    kept.release();
    if (!returned) taking.get();
    EXPECT_TRUE(returned) << "the take waited for the share";
    EXPECT_EQ(held, os::EntryLock::Taking::Held);
    EXPECT_EQ(why, QStringLiteral("[%1]は使用中です。").arg(target));
    EXPECT_EQ(other.take(target, &why), os::EntryLock::Taking::Taken) << why.toStdString();
}

// Each way taking an entry's lock comes out, each at once: a take that
// waited would fail at its guard instead of hanging. Taken (the entry under
// the name is locked, as another take then finds); held by another (said in
// use); gone (nothing under the name, or it was renamed away before the lock
// came: nothing locked); failed (the name cannot be opened, or the file
// system refuses the lock: said why).
TEST(EntryLock, TakeSaysHowItCameOutAtOnce)
{
    const struct {
        const char* name;
        const char* entry;            // under the folder: "" nothing, "/": a folder, else a file
        const char* path;             // the name taken, under the folder
        bool held;                    // another holds the entry
        std::optional<os::FileStep> renamedAwayAt;  // the step at which another takes the entry away
        bool lockRefused;             // the file system refuses the lock
        os::EntryLock::Taking taking;
        const char* said;             // the reason's start ("": none)
    } cases[] = {
        {"taken: a folder", "/", "K", false, std::nullopt, false, os::EntryLock::Taking::Taken, ""},
        {"taken: a file", "f", "K", false, std::nullopt, false, os::EntryLock::Taking::Taken, ""},
        {"held by another", "/", "K", true, std::nullopt, false, os::EntryLock::Taking::Held, "[%1]は使用中です。"},
        {"gone: nothing under the name", "", "K", false, std::nullopt, false, os::EntryLock::Taking::Gone, ""},
        {"gone: renamed away before its lock came", "/", "K", false, os::FileStep::Lock, false, os::EntryLock::Taking::Gone, ""},
        {"failed: the name cannot be opened", "f", "K/x", false, std::nullopt, false, os::EntryLock::Taking::Failed, "[%1]を開けませんでした（"},
        {"failed: the lock is refused", "/", "K", false, std::nullopt, true, os::EntryLock::Taking::Failed, "[%1]をロックできませんでした（"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder tmp;
        const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
        const QString entry = folder + QStringLiteral("/K"), path = folder + u'/' + QString::fromLatin1(c.path);
        if (std::strcmp(c.entry, "/") == 0) ASSERT_TRUE(QDir().mkpath(entry));
        else if (*c.entry) settlePut(entry, "entry");
        int holder = -1;
        if (c.held) {
            holder = ::open(QFile::encodeName(entry).constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(holder, 0);
            ASSERT_EQ(::flock(holder, LOCK_EX), 0);
        }
        os::SetFileFailureForTest([&](os::FileStep step, const QString& at, const QString&) {
            if (at != path) return false;
            if (c.renamedAwayAt && step == *c.renamedAwayAt) EXPECT_TRUE(QDir().rename(entry, folder + QStringLiteral("/.gone")));
            return c.lockRefused && step == os::FileStep::Lock;
        });
        os::EntryLock lock;
        QString why;
        auto taking = std::async(std::launch::async, [&] { return lock.take(path, &why); });
        const bool returned = taking.wait_for(std::chrono::milliseconds(test::kHangGuardMs)) == std::future_status::ready;
        if (holder >= 0) ::close(holder);  // let a take that waits come back
        const os::EntryLock::Taking taken = taking.get();
        os::SetFileFailureForTest({});
        EXPECT_TRUE(returned) << "the take waited";
        EXPECT_EQ(int(taken), int(c.taking));
        EXPECT_EQ(lock.holds(), c.taking == os::EntryLock::Taking::Taken);
        if (*c.said) EXPECT_TRUE(why.startsWith(QString::fromUtf8(c.said).arg(path))) << why.toStdString();
        else EXPECT_EQ(why, QString());
        if (c.taking == os::EntryLock::Taking::Taken) {
            const int other = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            EXPECT_GE(other, 0);
            EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "the entry under the name is the one locked";
            ::close(other);
        }
    }
}

// What a removal renamed away is locked until it is removed: a start that
// settles the folder in between passes over it as a live run's, says
// nothing, and leaves it to the removal, which takes it away whole. A
// folder and a file.
TEST(RemoveEntry, WhatItRenamedAwayIsHeldUntilItIsRemoved)
{
    for (const bool folderEntry : {true, false}) {
        SCOPED_TRACE(folderEntry ? "a folder" : "a file");
        test::TempFolder tmp;
        const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
        const QString entry = folder + QStringLiteral("/R2026-01");
        settlePut(folderEntry ? entry + QStringLiteral("/Photo/a.jpg") : entry, "picture");
        QString away;
        bool inside = false;
        // The other take in a thread of its own: one that waited for the removal's lock would fail at the guard, not hang.
        std::future<os::EntryLock::Taking> taking;
        os::SetFileFailureForTest([&](os::FileStep step, const QString& path, const QString&) {
            if (inside || step != os::FileStep::Remove || !QFileInfo(path).fileName().startsWith(QStringLiteral(".R2026-01.saving-"))) return false;
            inside = true;
            away = path;
            taking = std::async(std::launch::async, [path] { return os::EntryLock().take(path); });
            const bool returned = taking.wait_for(std::chrono::milliseconds(test::kHangGuardMs)) == std::future_status::ready;
            EXPECT_TRUE(returned) << "the take waited for the removal";
            if (!returned) return false;  // the removal goes on, and the take comes back once it is done
            EXPECT_EQ(int(taking.get()), int(os::EntryLock::Taking::Held));
            os::Settling told;
            EXPECT_TRUE(os::SettleFolder(folder, {}, told));
            EXPECT_EQ(told.said + told.inUse, QStringList{});
            EXPECT_TRUE(QFileInfo::exists(path)) << "the settle in between left it to the removal";
            inside = false;
            return false;
        });
        QString why;
        const os::ReplaceResult removed = os::RemoveEntry(entry, &why);
        os::SetFileFailureForTest({});
        if (taking.valid()) taking.get();
        EXPECT_EQ(removed, os::ReplaceResult::Done) << why.toStdString();
        EXPECT_FALSE(away.isEmpty()) << "the removal renamed it away";
        EXPECT_EQ(settledNames(folder), QStringList{});
    }
}

// Another removal of the same entry (a second start settling the folder)
// takes it away from its name just before this one renames it: nothing is
// under the name, so this removal is done too and says nothing.
TEST(RemoveEntry, AnEntryAnotherRemovalTookAwayFirstIsRemoved)
{
    test::TempFolder tmp;
    const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
    const QString entry = folder + QStringLiteral("/R2026-01");
    settlePut(entry + QStringLiteral("/Photo/a.jpg"), "picture");
    int taken = 0;
    os::SetFileFailureForTest([&](os::FileStep step, const QString& from, const QString&) {
        if (step != os::FileStep::Rename || from != entry || taken > 0) return false;
        ++taken;
        EXPECT_TRUE(QDir(entry).removeRecursively());
        return false;
    });
    QString why;
    const os::ReplaceResult removed = os::RemoveEntry(entry, &why);
    os::SetFileFailureForTest({});
    EXPECT_EQ(taken, 1) << "the other removal came before the rename";
    EXPECT_EQ(removed, os::ReplaceResult::Done) << why.toStdString();
    EXPECT_EQ(why, QString());
    EXPECT_EQ(settledNames(folder), QStringList{});
}

// Two starts settle one folder at once, many times: the first takes a
// project's folder away for the job's own entry beside it (as the import's
// backup put back takes the data folder away first), and while it removes
// what it renamed away the second starts, lists the folder and settles what
// it finds there; the two removals of one tree would run at once. No failure
// is said by either, and nothing is left.
TEST(SettleFolder, TwoSettlesOfOneFolderAtOnceSayNoFailure)
{
    constexpr int kRounds = 20, kPictures = 400;
    int worked = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        test::TempFolder tmp;
        const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
        for (int i = 0; i < kPictures; ++i) settlePut(folder + QStringLiteral("/K/Photo/%1.jpg").arg(i), "picture");
        settlePut(folder + QStringLiteral("/K.bk/mark"), "mark");
        for (int i = 0; i < 4; ++i) settlePut(folder + QStringLiteral("/.R%1.saving-%1/a.jpg").arg(i), "left by a removal cut off");
        if (HasFatalFailure()) return;
        const os::JournalKind backups{[](const QString&, const QString& name) { return name.endsWith(QStringLiteral(".bk")); },
                                      [&folder](const QString& path, os::Settling& told) {
                                          os::EntryLock lock;
                                          QString why;
                                          switch (lock.take(path, &why)) {
                                          case os::EntryLock::Taking::Taken: break;
                                          case os::EntryLock::Taking::Held: told.inUse << QStringLiteral("in use"); return true;
                                          case os::EntryLock::Taking::Gone: return true;
                                          case os::EntryLock::Taking::Failed: told.said << why; return false;
                                          }
                                          const bool ok = os::RemoveEntry(folder + QStringLiteral("/K"), &why) == os::ReplaceResult::Done &&
                                                          os::RemoveEntry(path, &why) == os::ReplaceResult::Done;
                                          if (!ok) told.said << why;
                                          return ok;
                                      }};
        const std::thread::id first = std::this_thread::get_id();
        std::mutex m;
        std::condition_variable cv;
        bool started = false, secondRemoves = false, secondDone = false;
        std::future<bool> second;
        os::Settling told, secondTold;
        os::SetFileFailureForTest([&](os::FileStep step, const QString& path, const QString&) {
            if (step != os::FileStep::Remove || !QFileInfo(path).fileName().startsWith(QStringLiteral(".K.saving-"))) return false;
            std::unique_lock<std::mutex> l(m);
            if (std::this_thread::get_id() != first) {
                secondRemoves = true;
                cv.notify_all();
                return false;
            }
            if (!started) {
                started = true;
                second = std::async(std::launch::async, [&] {
                    const bool ok = os::SettleFolder(folder, {backups}, secondTold);
                    const std::lock_guard<std::mutex> g(m);
                    secondDone = true;
                    cv.notify_all();
                    return ok;
                });
            }
            // The second's removal of the same tree, if it comes to one, runs at once with this one; a second
            // that waited for this removal's lock comes to neither.
            EXPECT_TRUE(cv.wait_for(l, std::chrono::milliseconds(test::kHangGuardMs), [&] { return secondRemoves || secondDone; }))
                << "the second start waited for the first's removal";
            return false;
        });
        const bool firstOk = os::SettleFolder(folder, {backups}, told);
        const bool secondOk = second.valid() && second.get();
        os::SetFileFailureForTest({});
        if (started) ++worked;
        EXPECT_TRUE(firstOk);
        EXPECT_TRUE(secondOk);
        EXPECT_EQ(told.said + secondTold.said, QStringList{}) << "no failure is said";
        EXPECT_EQ(settledNames(folder), QStringList{});
        if (HasFailure()) return;  // one guard's wait, not one a round
    }
    EXPECT_EQ(worked, kRounds) << "the second start began in the middle of the first's removal in every round";
}

// A folder as cut-off runs left it: a set's journal whose placement could not
// be undone, temporaries of writes, copies and removals, one a live write
// holds, an entry of a job's own kind, and names that only look alike.
TEST(SettleFolder, ClearsWhatCutOffRunsLeftAndNothingElse)
{
    test::TempFolder tmp;
    const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
    const QString a = folder + QStringLiteral("/a.csv"), b = folder + QStringLiteral("/b.csv");
    settlePut(a, "earlier a");
    settlePut(b, "earlier b");
    // A placement of a and b whose new b could not take its name, nor the
    // earlier files be put back: its journal stays, the targets as the failure left them.
    {
        std::vector<os::Temporary> set(2);
        QString why;
        ASSERT_TRUE(set[0].create(a, os::Temporary::Kind::File, &why) && set[0].write("new a", &why));
        ASSERT_TRUE(set[1].create(b, os::Temporary::Kind::File, &why) && set[1].write("new b", &why));
        os::SetFileFailureForTest([&](os::FileStep s, const QString& from, const QString& to) {
            if (s != os::FileStep::Rename) return false;
            return (to == b && QFileInfo(from).fileName().startsWith(QStringLiteral(".b.csv.saving-"))) || from.endsWith(QStringLiteral(".replaced"));
        });
        EXPECT_EQ(os::PlaceSet(a, set, &why), os::ReplaceResult::Unchanged);
        os::SetFileFailureForTest({});
        ASSERT_TRUE(settledNames(folder).contains(QStringLiteral(".a.csv.placing"))) << settledNames(folder).join(u' ').toStdString();
    }
    // Temporaries a write, a copy and a removal left; one a live write holds.
    settlePut(folder + QStringLiteral("/.TovSys.ini.saving-1a2b"), "cut off");
    settlePut(folder + QStringLiteral("/.K_BK.saving-ff/Photo/a.jpg"), "half a copy");
    settlePut(folder + QStringLiteral("/.R2026-01.saving-9/Photo/b.jpg"), "removed");
    const QString held = folder + QStringLiteral("/.Input.mdb.saving-beef");
    settlePut(held, "being written");
    const int heldFd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(heldFd, 0);
    ASSERT_EQ(::flock(heldFd, LOCK_EX), 0);
    // A link of the pattern is neither followed nor removed.
    settlePut(folder + QStringLiteral("/outside/kept.txt"), "kept");
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/outside"), folder + QStringLiteral("/.outside.saving-77")));
    // Names that are not temporaries.
    const QStringList others{QStringLiteral(".keep"), QStringLiteral(".a.csv.saving-xyz"), QStringLiteral(".saving-12"), QStringLiteral("c.csv.saving-12"),
                             QStringLiteral(".c.csv.saving-123456789")};
    for (const QString& name : others) settlePut(folder + u'/' + name, "other");
    // An entry of a job's own kind.
    settlePut(folder + QStringLiteral("/R2026-02_BK/.import-mark"), "mark");
    QStringList settled;
    const os::JournalKind backups{[](const QString&, const QString& name) { return name.endsWith(QStringLiteral("_BK")); },
                                  [&](const QString& path, os::Settling& told) {
                                      settled << path;
                                      told.said << QStringLiteral("settled ") + QFileInfo(path).fileName();
                                      return true;
                                  }};

    os::Settling told;
    EXPECT_TRUE(os::SettleFolder(folder, {backups}, told)) << told.said.join(u'\n').toStdString();
    ::close(heldFd);
    EXPECT_EQ(settled, QStringList{folder + QStringLiteral("/R2026-02_BK")});
    EXPECT_EQ(told.said, QStringList{QStringLiteral("settled R2026-02_BK")});
    EXPECT_EQ(told.inUse, QStringList{});
    EXPECT_EQ(test::FileBytes(a), QByteArray("earlier a"));
    EXPECT_EQ(test::FileBytes(b), QByteArray("earlier b"));
    EXPECT_EQ(test::FileBytes(folder + QStringLiteral("/outside/kept.txt")), QByteArray("kept"));
    QStringList expected = others + QStringList{QStringLiteral(".Input.mdb.saving-beef"), QStringLiteral(".outside.saving-77"), QStringLiteral("R2026-02_BK"),
                                                QStringLiteral("a.csv"), QStringLiteral("b.csv"), QStringLiteral("outside")};
    expected.sort();
    QStringList left = settledNames(folder);
    left.sort();
    EXPECT_EQ(left.join(u' ').toStdString(), expected.join(u' ').toStdString());

    // A second settle finds nothing; a folder that is not there holds nothing.
    told = {};
    settled.clear();
    EXPECT_TRUE(os::SettleFolder(folder, {}, told));
    EXPECT_EQ(told.said, QStringList{});
    EXPECT_TRUE(os::SettleFolder(folder + QStringLiteral("/missing"), {backups}, told));
    EXPECT_EQ(told.said, QStringList{});
}

// A journal that cannot be resolved (the earlier file cannot come back) is
// said and stays for the next start; the folder settles once the disk takes it.
TEST(SettleFolder, AJournalThatCannotBeResolvedIsSaidAndKept)
{
    test::TempFolder tmp;
    const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
    const QString a = folder + QStringLiteral("/a.csv");
    settlePut(a, "earlier a");
    // The new file cannot take its name, and the earlier one cannot come back from aside.
    os::SetFileFailureForTest([&](os::FileStep s, const QString& from, const QString& to) {
        if (s != os::FileStep::Rename) return false;
        return (to == a && QFileInfo(from).fileName().startsWith(QStringLiteral(".a.csv.saving-"))) || from.endsWith(QStringLiteral(".replaced"));
    });
    std::vector<os::Temporary> set(1);
    QString why;
    ASSERT_TRUE(set[0].create(a, os::Temporary::Kind::File, &why) && set[0].write("new a", &why));
    EXPECT_EQ(os::PlaceSet(a, set, &why), os::ReplaceResult::Unchanged);
    os::Settling told;
    EXPECT_FALSE(os::SettleFolder(folder, {}, told));
    os::SetFileFailureForTest({});
    EXPECT_EQ(told.said.size(), 1) << told.said.join(u'\n').toStdString();
    EXPECT_TRUE(told.said.value(0).contains(QStringLiteral("にできませんでした"))) << told.said.join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/.a.csv.placing")));
    EXPECT_FALSE(QFileInfo::exists(a));

    told = {};
    EXPECT_TRUE(os::SettleFolder(folder, {}, told)) << told.said.join(u'\n').toStdString();
    EXPECT_EQ(test::FileBytes(a), QByteArray("earlier a"));
    EXPECT_EQ(settledNames(folder).join(u' ').toStdString(), "a.csv");
}
