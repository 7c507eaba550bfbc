// What a run cut off leaves is settled by the next start (os::SettleFolder):
// a set's journal resolved, every hidden temporary no live run holds
// removed, a job's own kind of entry handed to the job, and nothing else
// touched. A removal (os::RemoveEntry) whose folder the disk does not
// confirm has still taken the entry away and leaves nothing beside its name;
// a new temporary folder that cannot be opened is not left behind; a folder
// kept locked after its placing is passed over.

#include "platform/os/FileSync.h"
#include "support/SetPlacementTable.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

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
    EXPECT_EQ(other.take(target, &why), os::EntryLock::Taking::Held);
    EXPECT_EQ(why, QStringLiteral("[%1]は使用中です。").arg(target));
    kept.release();
    EXPECT_EQ(other.take(target, &why), os::EntryLock::Taking::Taken) << why.toStdString();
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
