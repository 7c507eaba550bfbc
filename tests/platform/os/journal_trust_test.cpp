// A set's journal is trusted only where it stands and only for the entries
// beside it: a recovery (a job's own, and a start's settle of a folder)
// resolves a journal whose entries are names of its folder, an earlier
// version's journal of absolute paths too when every path is one of its
// folder, and refuses, says and leaves every other (support/CraftedJournals.h),
// touching nothing inside or outside. A placement takes entries of one
// folder only; a start never waits on a live placement; a leftover a start
// cannot remove is said and counted.

#include "platform/os/FileSync.h"
#include "support/CraftedJournals.h"
#include "support/SetPlacementTable.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fendle;

namespace {

void journalPut(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(test::WriteFileBytes(path, bytes));
}

// A lock on a folder as a live placement holds it, released when it goes.
class FolderHeld {
public:
    explicit FolderHeld(const QString& folder) : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~FolderHeld() { release(); }
    void release()
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The new entries of a set: a temporary beside each target, holding its new bytes.
std::vector<os::Temporary> newEntries(const QList<std::pair<QString, QByteArray>>& entries)
{
    std::vector<os::Temporary> set(size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QString why;
        EXPECT_TRUE(set[size_t(i)].create(entries[i].first, os::Temporary::Kind::File, &why) && set[size_t(i)].write(entries[i].second, &why))
            << why.toStdString();
    }
    return set;
}

}  // namespace

// Every crafted journal beside journals an earlier version wrote of the
// folder's own entries (with entries in a sub-folder, as its CSV export
// named the file in Csv/): the start's settle and each job's own recovery
// refuse the crafted ones, by name, and leave them and everything else as it
// was. An earlier version's journal proves nothing of what stands under a
// target: it is resolved where that takes only putting back an aside where
// nothing stands under the name and removing its own temporaries, or
// nothing, each resolved journal said for the log; one that would remove or
// replace anything else is refused and left.
TEST(SetJournal, AJournalIsTrustedOnlyForTheEntriesBesideIt)
{
    test::TempFolder tmp;
    const QString base = QFileInfo(tmp.path()).absoluteFilePath();
    const QString folder = base + QStringLiteral("/F"), outside = base + QStringLiteral("/outside");
    test::PutCraftedJournals(folder, outside);
    if (HasFatalFailure()) return;
    // An earlier version's placement of a.csv cut off while it was undone,
    // the new file back under its temporary's name: its journal names
    // absolute paths, all of its own folder.
    journalPut(folder + QStringLiteral("/.a.csv.saving-3c"), "new a");
    journalPut(folder + QStringLiteral("/.a.csv.replaced"), "earlier a");
    journalPut(folder + QStringLiteral("/.old.placing"),
        "FendleSet 1\nentry\t" + folder.toUtf8() + "/a.csv\t" + folder.toUtf8() + "/.a.csv.saving-3c\t1\n");
    // Its CSV export, the header beside the journal and the file in Csv/,
    // marked placed and cut off once the earlier files were gone.
    journalPut(folder + QStringLiteral("/y.Txt"), "new header");
    journalPut(folder + QStringLiteral("/Csv/y.Csv"), "new rows");
    journalPut(folder + QStringLiteral("/.y.Txt.placing"), "FendleSet 1\nplaced\nentry\t" + folder.toUtf8() + "/y.Txt\t" + folder.toUtf8() +
                                                            "/.y.Txt.saving-4d\t1\nentry\t" + folder.toUtf8() + "/Csv/y.Csv\t" + folder.toUtf8() +
                                                            "/Csv/.y.Csv.saving-5e\t1\n");
    // The same, marked, with the earlier files still aside: removing them
    // would remove what the journal cannot prove it moved there.
    journalPut(folder + QStringLiteral("/x.Txt"), "new header");
    journalPut(folder + QStringLiteral("/.x.Txt.replaced"), "earlier header");
    journalPut(folder + QStringLiteral("/Csv/x.Csv"), "new rows");
    journalPut(folder + QStringLiteral("/Csv/.x.Csv.replaced"), "earlier rows");
    journalPut(folder + QStringLiteral("/.x.Txt.placing"), "FendleSet 1\nplaced\nentry\t" + folder.toUtf8() + "/x.Txt\t" + folder.toUtf8() +
                                                            "/.x.Txt.saving-4d\t1\nentry\t" + folder.toUtf8() + "/Csv/x.Csv\t" + folder.toUtf8() +
                                                            "/Csv/.x.Csv.saving-5e\t1\n");
    QMap<QString, QByteArray> before = test::CraftedJournalTargets({folder, outside});
    for (const QString& name : {QStringLiteral(".a.csv.saving-3c"), QStringLiteral(".a.csv.replaced"), QStringLiteral(".old.placing"),
                                QStringLiteral(".y.Txt.placing")})
        before.remove(folder + u'/' + name);

    os::Settling told;
    EXPECT_FALSE(os::SettleFolder(folder, {}, told));
    // The refusal of a journal over 1 MiB, as the box says it.
    EXPECT_TRUE(told.said.contains(QStringLiteral("置き換えの記録[%1/.c20.placing]は使えません（1 MiBより大きなファイルです）。"
                                                  "記録はそのままにしました。内容を確認して移動または削除してください。")
                                       .arg(folder)))
        << told.said.join(u'\n').toStdString();
    QStringList others;
    EXPECT_EQ(test::CraftedJournalsRefused(told.said, folder, &others), int(std::size(test::kCraftedJournals)));
    EXPECT_EQ(others, QStringList{QStringLiteral("置き換えの記録[%1/.x.Txt.placing]は使えません（前の版の記録のため、[%1/Csv/.x.Csv.replaced]がこの記録の置いたものか確かめられません）。"
                                                 "記録はそのままにしました。内容を確認して移動または削除してください。")
                                      .arg(folder)});
    EXPECT_EQ(told.inUse, QStringList{});
    QStringList done = told.done;
    done.sort();
    EXPECT_EQ(done, (QStringList{QStringLiteral("中断した置き換えを取り消しました（置き換えの記録[%1/.old.placing]）。").arg(folder),
                                 QStringLiteral("中断した置き換えを完了しました（置き換えの記録[%1/.y.Txt.placing]）。").arg(folder)}));
    QMap<QString, QByteArray> after = test::CraftedJournalTargets({folder, outside});
    EXPECT_EQ(after.take(folder + QStringLiteral("/a.csv")), QByteArray("earlier a")) << "the earlier version's journal is resolved";
    EXPECT_TRUE(after == before) << "the crafted journals and everything they name stand as they were";

    // Each job's own recovery of a crafted set refuses it the same way (the
    // export of a project K too, which recovers the set K).
    for (const test::CraftedJournal& j : test::kCraftedJournals) {
        SCOPED_TRACE(j.what);
        const QString journal = folder + u'/' + QString::fromLatin1(j.name);
        QString why;
        EXPECT_FALSE(os::RecoverSet(folder + u'/' + QString::fromLatin1(j.name).mid(1).chopped(8), &why));
        EXPECT_TRUE(why.startsWith(QStringLiteral("置き換えの記録[%1]は使えません（").arg(journal))) << why.toStdString();
    }
    QMap<QString, QByteArray> again = test::CraftedJournalTargets({folder, outside});
    again.remove(folder + QStringLiteral("/a.csv"));
    EXPECT_TRUE(again == before);
}

// A journal of this version proves its entries only as the user the
// program runs as wrote it: the same journal of a cut-off placement (the
// earlier file aside, the new one in place, both as it recorded them) is
// refused, said and left while another user owns it, whoever can read the
// identities it records, and resolved once it is this user's.
TEST(SetJournal, AJournalAnotherUserWroteIsRefused)
{
    test::TempFolder tmp;
    const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
    const QString a = folder + QStringLiteral("/a.csv"), aside = folder + QStringLiteral("/.a.csv.replaced"), journal = folder + QStringLiteral("/.a.csv.placing");
    journalPut(a, "new a");
    journalPut(aside, "earlier a");
    journalPut(journal, "FendleSet 3\nentry\ta.csv\t.a.csv.saving-2c\t1\t" + test::JournalIdentity(a) + '\t' + test::JournalIdentity(aside) + '\n');
    ASSERT_EQ(::chown(QFile::encodeName(journal).constData(), 65534, 65534), 0);
    os::Settling told;
    EXPECT_FALSE(os::SettleFolder(folder, {}, told));
    EXPECT_EQ(told.said, QStringList{QStringLiteral("置き換えの記録[%1]は使えません（他のユーザーのファイルです）。記録はそのままにしました。内容を確認して移動または削除してください。")
                                         .arg(journal)});
    EXPECT_EQ(told.done, QStringList{});
    EXPECT_EQ(test::FileBytes(a), QByteArray("new a"));
    EXPECT_EQ(test::FileBytes(aside), QByteArray("earlier a"));
    EXPECT_TRUE(QFileInfo::exists(journal));

    ASSERT_EQ(::chown(QFile::encodeName(journal).constData(), ::geteuid(), ::getegid()), 0);
    told = {};
    EXPECT_TRUE(os::SettleFolder(folder, {}, told)) << told.said.join(u'\n').toStdString();
    EXPECT_EQ(told.done, QStringList{QStringLiteral("中断した置き換えを取り消しました（置き換えの記録[%1]）。").arg(journal)});
    EXPECT_EQ(test::FileBytes(a), QByteArray("earlier a"));
    EXPECT_EQ(test::HiddenNamesIn({folder}), QStringList{});
}

// A set with an entry whose name is one of the layer's own hidden names is
// refused before anything: nothing is placed, the temporaries are gone, and
// no journal is written that a recovery would refuse.
TEST(PlaceSet, AnEntryWithOneOfTheLayersOwnNamesIsRefusedBeforeAnything)
{
    test::TempFolder tmp;
    const QString a = QFileInfo(tmp.path()).absoluteFilePath() + QStringLiteral("/A");
    const QString x = a + QStringLiteral("/x.csv"), y = a + QStringLiteral("/.y.placing");
    journalPut(x, "earlier x");
    journalPut(y, "earlier y");
    std::vector<os::Temporary> set = newEntries({{x, "new x"}, {y, "new y"}});
    QString why;
    EXPECT_EQ(os::PlaceSet(a + QStringLiteral("/set"), set, &why), os::ReplaceResult::Unchanged);
    EXPECT_EQ(why, QStringLiteral("[%1/set]をまとめて置き換えられません（[.y.placing]はこのフォルダの中の名前ではありません）。").arg(a));
    EXPECT_EQ(test::FileBytes(x), QByteArray("earlier x"));
    EXPECT_EQ(test::FileBytes(y), QByteArray("earlier y"));
    EXPECT_EQ(test::HiddenNamesIn({a}), QStringList{y}) << "no journal, no temporary is left";
}

// A set whose entries lie in its folder and a sub-folder of it (as the
// project CSV export's header and its Csv/ file): the set's journal beside
// the header names the sub-folder by its name, and the journal of that part
// beside its entries names them; the one mark of the set's journal decides
// for both, so a failure at any step leaves both files as they were, and a
// recovery resolves both folders together. Entries elsewhere (a folder
// beside the set's, a sub-folder that is a link) are refused before
// anything.
TEST(PlaceSet, ASetWithAPartInASubFolderIsPlacedAndRecoveredWhole)
{
    const struct {
        const char* name;
        const char* failing;  // the name a rename to fails (none: nothing fails)
        int write;            // of a journal: which of its writes
        bool placed;
    } cases[] = {{"nothing fails", "", 0, true},
                 {"the header cannot take its name", "X/x.Txt", 0, false},
                 {"the CSV file cannot take its name", "X/Csv/x.Csv", 0, false},
                 {"the part's journal cannot be written", "X/Csv/.x.Txt.placing", 1, false},
                 {"the set's journal cannot be marked", "X/.x.Txt.placing", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder tmp;
        const QString base = QFileInfo(tmp.path()).absoluteFilePath();
        const QString a = base + QStringLiteral("/X"), b = a + QStringLiteral("/Csv");
        const QString txt = a + QStringLiteral("/x.Txt"), csv = b + QStringLiteral("/x.Csv");
        journalPut(txt, "earlier header");
        journalPut(csv, "earlier rows");
        std::vector<os::Temporary> set = newEntries({{txt, "new header"}, {csv, "new rows"}});
        QString why;
        QStringList journals;
        int writes = 0;
        const QString failing = *c.failing ? base + u'/' + QString::fromLatin1(c.failing) : QString();
        os::SetFileFailureForTest([&](os::FileStep step, const QString& from, const QString& to) {
            if (step != os::FileStep::Rename || !QFileInfo(from).fileName().contains(QStringLiteral(".saving-"))) return false;
            if (to.endsWith(QStringLiteral(".placing"))) journals << to;
            return to == failing && (c.write == 0 || ++writes == c.write);
        });
        const os::ReplaceResult placed = os::PlaceSet(txt, set, &why);
        os::SetFileFailureForTest({});
        EXPECT_EQ(placed, c.placed ? os::ReplaceResult::Done : os::ReplaceResult::Unchanged) << why.toStdString();
        journals.removeDuplicates();
        if (c.write != 1) EXPECT_EQ(journals, (QStringList{a + QStringLiteral("/.x.Txt.placing"), b + QStringLiteral("/.x.Txt.placing")}));
        EXPECT_EQ(test::FileBytes(txt), c.placed ? QByteArray("new header") : QByteArray("earlier header"));
        EXPECT_EQ(test::FileBytes(csv), c.placed ? QByteArray("new rows") : QByteArray("earlier rows"));
        EXPECT_EQ(test::HiddenNamesIn({a, b}), QStringList{});
    }
    // A placement cut off after both journals and every rename, before the
    // mark: the set's recovery undoes both folders; marked, it completes both.
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "recovered marked" : "recovered unmarked");
        test::TempFolder tmp;
        const QString a = QFileInfo(tmp.path()).absoluteFilePath() + QStringLiteral("/X"), b = a + QStringLiteral("/Csv");
        journalPut(a + QStringLiteral("/x.Txt"), "new header");
        journalPut(a + QStringLiteral("/.x.Txt.replaced"), "earlier header");
        journalPut(b + QStringLiteral("/x.Csv"), "new rows");
        journalPut(b + QStringLiteral("/.x.Csv.replaced"), "earlier rows");
        // Each journal with what identifies the entries it made and moved.
        const auto entry = [](const QString& folder, const char* name, const char* built) {
            const QString target = QString::fromLatin1(name);
            return "entry\t" + QByteArray(name) + '\t' + built + "\t1\t" + test::JournalIdentity(folder + u'/' + target) + '\t' +
                   test::JournalIdentity(folder + QStringLiteral("/.") + target + QStringLiteral(".replaced")) + '\n';
        };
        journalPut(a + QStringLiteral("/.x.Txt.placing"), QByteArray("FendleSet 3\n") + (marked ? "placed\n" : "") + entry(a, "x.Txt", ".x.Txt.saving-1a") +
                                                             "folder\tCsv\t" + test::JournalIdentity(b) + '\n');
        journalPut(b + QStringLiteral("/.x.Txt.placing"), "FendleSet 3\npart\n" + entry(b, "x.Csv", ".x.Csv.saving-2b"));
        // The part's journal on its own is left to the set's.
        os::Settling told;
        EXPECT_TRUE(os::SettleFolder(b, {}, told));
        EXPECT_EQ(told.said + told.inUse, QStringList{});
        EXPECT_TRUE(QFileInfo::exists(b + QStringLiteral("/.x.Txt.placing")));
        QString why;
        EXPECT_TRUE(os::RecoverSet(a + QStringLiteral("/x.Txt"), &why)) << why.toStdString();
        EXPECT_EQ(test::FileBytes(a + QStringLiteral("/x.Txt")), marked ? QByteArray("new header") : QByteArray("earlier header"));
        EXPECT_EQ(test::FileBytes(b + QStringLiteral("/x.Csv")), marked ? QByteArray("new rows") : QByteArray("earlier rows"));
        EXPECT_EQ(test::HiddenNamesIn({a, b}), QStringList{});
    }
    // Entries in a folder beside the set's, or in a sub-folder that is a link.
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a sub-folder that is a link" : "a folder beside the set's");
        test::TempFolder tmp;
        const QString base = QFileInfo(tmp.path()).absoluteFilePath();
        const QString a = base + QStringLiteral("/X"), elsewhere = base + QStringLiteral("/Y");
        journalPut(elsewhere + QStringLiteral("/x.Csv"), "earlier rows");
        ASSERT_TRUE(QDir().mkpath(a));
        if (link) ASSERT_TRUE(QFile::link(elsewhere, a + QStringLiteral("/Csv")));
        const QString csv = (link ? a + QStringLiteral("/Csv") : elsewhere) + QStringLiteral("/x.Csv");
        std::vector<os::Temporary> set = newEntries({{csv, "new rows"}});
        QString why;
        EXPECT_EQ(os::PlaceSet(a + QStringLiteral("/x.Txt"), set, &why), os::ReplaceResult::Unchanged);
        EXPECT_EQ(why, QStringLiteral("[%1/x.Txt]をまとめて置き換えられません（[%2]は[%1]の中にありません）。").arg(a, QFileInfo(csv).absoluteFilePath()));
        EXPECT_EQ(test::FileBytes(elsewhere + QStringLiteral("/x.Csv")), QByteArray("earlier rows"));
        EXPECT_EQ(test::HiddenNamesIn({a, elsewhere}), QStringList{});
    }
}

// A placement with a part that fails and is undone removes the journals,
// the part's first; when the part's journal cannot be removed, the set's
// journal stays with it (a part's journal is never resolved alone, and left
// on its own it would name entries a later placement's recovery could take
// for its own), and the next recovery resolves both. Whether the placement
// failed after its renames began or while its journals were written (the
// part's journal in place, its folder not synced).
TEST(PlaceSet, APartsJournalThatCannotBeRemovedKeepsTheSetsJournalForTheNextRecovery)
{
    const struct {
        const char* name;
        const char* renameFails;  // the name a rename to fails ("": none)
        bool partJournalUnsynced;  // the sync of the part's folder after its journal took its name fails
    } cases[] = {{"the header cannot take its name", "X/x.Txt", false}, {"the part's journal is not confirmed", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder tmp;
        const QString base = QFileInfo(tmp.path()).absoluteFilePath();
        const QString a = base + QStringLiteral("/X"), b = a + QStringLiteral("/Csv");
        const QString txt = a + QStringLiteral("/x.Txt"), csv = b + QStringLiteral("/x.Csv");
        const QString setJournal = a + QStringLiteral("/.x.Txt.placing"), partJournal = b + QStringLiteral("/.x.Txt.placing");
        journalPut(txt, "earlier header");
        journalPut(csv, "earlier rows");
        std::vector<os::Temporary> set = newEntries({{txt, "new header"}, {csv, "new rows"}});
        const QString failing = *c.renameFails ? base + u'/' + QString::fromLatin1(c.renameFails) : QString();
        bool partJournalNamed = false;
        os::SetFileFailureForTest([&](os::FileStep step, const QString& from, const QString& to) {
            if (step == os::FileStep::Rename && to == partJournal) partJournalNamed = true;
            if (step == os::FileStep::Sync && from == b && partJournalNamed && c.partJournalUnsynced) return true;
            if (step == os::FileStep::Rename && to == failing && QFileInfo(from).fileName().contains(QStringLiteral(".saving-"))) return true;
            return step == os::FileStep::Remove && from == partJournal;
        });
        QString why;
        const os::ReplaceResult placed = os::PlaceSet(txt, set, &why);
        os::SetFileFailureForTest({});
        EXPECT_EQ(placed, os::ReplaceResult::Unchanged) << why.toStdString();
        EXPECT_EQ(test::FileBytes(txt), QByteArray("earlier header"));
        EXPECT_EQ(test::FileBytes(csv), QByteArray("earlier rows"));
        EXPECT_EQ(test::HiddenNamesIn({a, b}).join(u' ').toStdString(), QStringList({setJournal, partJournal}).join(u' ').toStdString())
            << "the set's journal stays with its part's";
        EXPECT_TRUE(os::RecoverSet(txt, &why)) << why.toStdString();
        EXPECT_EQ(test::FileBytes(txt), QByteArray("earlier header"));
        EXPECT_EQ(test::FileBytes(csv), QByteArray("earlier rows"));
        EXPECT_EQ(test::HiddenNamesIn({a, b}).join(u' ').toStdString(), "");
    }
}

// A placement a live run holds (the lock of its journal's folder): a start
// passes over its journal at once, says it is in use and leaves it, whether
// it lists the folder or looks for the set by name; once the run lets go,
// the next settle resolves it.
TEST(SettleFolder, AJournalALivePlacementHoldsIsPassedOverWithoutWaiting)
{
    test::TempFolder tmp;
    const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
    const QString journal = folder + QStringLiteral("/.a.csv.placing");
    // A placement of a new a.csv (no earlier one), its journal not yet marked.
    journalPut(folder + QStringLiteral("/a.csv"), "new a");
    journalPut(journal, "FendleSet 3\nentry\ta.csv\t.a.csv.saving-5d\t0\t" + test::JournalIdentity(folder + QStringLiteral("/a.csv")) + "\t-\n");
    FolderHeld live(folder);
    os::Settling told;
    auto settling = std::async(std::launch::async, [&] { return os::SettleFolder(folder, {}, told); });
    const bool returned = settling.wait_for(std::chrono::milliseconds(test::kHangGuardMs)) == std::future_status::ready;
    live.release();
    EXPECT_TRUE(returned) << "the settle waited on the live placement";
    EXPECT_TRUE(settling.get());
    EXPECT_EQ(told.said, QStringList{});
    EXPECT_EQ(told.inUse, QStringList{QStringLiteral("置き換えの記録[%1]は他のプログラムが使用中のため、そのままにしました。").arg(journal)});
    EXPECT_TRUE(QFileInfo::exists(journal));
    EXPECT_EQ(test::FileBytes(folder + QStringLiteral("/a.csv")), QByteArray("new a"));

    told = {};
    EXPECT_TRUE(os::SettleFolder(folder, {}, told));
    EXPECT_EQ(told.said + told.inUse, QStringList{});
    EXPECT_EQ(test::HiddenNamesIn({folder}), QStringList{});
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/a.csv"))) << "the unmarked placement is undone";
}

// What a removal or a copy cut off left, that the start cannot remove (a
// folder in it the user may not write, a file the user may not open): said
// and counted, and left for the next start, which removes it once it can.
TEST(SettleFolder, ALeftoverTheStartCannotRemoveIsSaidAndCounted)
{
    test::TempFolder tmp;
    const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
    const QString removal = folder + QStringLiteral("/.R2026-01.saving-9"), write = folder + QStringLiteral("/.TovSys.ini.saving-1a2b");
    journalPut(removal + QStringLiteral("/Photo/a.jpg"), "removed");
    journalPut(write, "cut off");
    const QByteArray photo = QFile::encodeName(removal + QStringLiteral("/Photo"));
    ASSERT_EQ(::chmod(photo.constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(write).constData(), 0), 0);
    for (const QString& f : {tmp.path(), removal}) ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0777), 0);
    os::Settling told;
    bool ok = true;
    {
        const test::OrdinaryUserFiles asUser;
        ok = os::SettleFolder(folder, {}, told);
    }
    EXPECT_FALSE(ok);
    told.said.sort();
    EXPECT_EQ(told.said, (QStringList{QStringLiteral("[%1]を削除できませんでした。").arg(removal),
                                      QStringLiteral("[%1]を削除できませんでした（アクセスが許可されていません）。").arg(write)}));
    EXPECT_TRUE(QFileInfo::exists(write));

    ASSERT_EQ(::chmod(photo.constData(), 0755), 0);
    told = {};
    EXPECT_TRUE(os::SettleFolder(folder, {}, told)) << told.said.join(u'\n').toStdString();
    EXPECT_EQ(test::HiddenNamesIn({folder}), QStringList{});
}
