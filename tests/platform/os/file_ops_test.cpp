// The file and folder operations every floor uses: folders made step by step
// with retries, deletion and copies that never follow a link, copies that
// stop at the first failure, and a reason naming the path for every failure,
// with no box shown (the caller shows it).

#include "platform/os/FailureReasons.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace fendle;

namespace {

void put(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(test::WriteFileBytes(path, bytes));
}

void setMode(const QString& path, mode_t mode) { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString(); }

// A link planted under a name between a writer's look at it and its open:
// armed, the next look (fstatat, as the os layer looks at an entry without
// following it) at the name puts a link to another file in the place of
// what it saw, once. The program's fstatat stands in for the C library's
// (it calls that one), so the os layer's own look is the one that plants.
struct LinkAfterLook {
    QByteArray name;  // the name looked at, as the os layer passes it (in its folder)
    QByteArray path;  // its whole path, replaced by the link
    QByteArray to;
    bool planted = false;
};
std::atomic<LinkAfterLook*> g_linkAfterLook{nullptr};

struct ArmedLinkAfterLook {
    explicit ArmedLinkAfterLook(LinkAfterLook& swap) { g_linkAfterLook.store(&swap); }
    ~ArmedLinkAfterLook() { g_linkAfterLook.store(nullptr); }
};

// Ends the CreateDir test hook however the case ends.
struct CreateDirFailures {
    explicit CreateDirFailures(int count) { os::SetCreateDirFailuresForTest(count); }
    ~CreateDirFailures() { os::SetCreateDirFailuresForTest(0); }
};

}  // namespace

extern "C" int fstatat(int dirFd, const char* __restrict name, struct stat* __restrict st, int flags) noexcept
{
    using Real = int (*)(int, const char*, struct stat*, int);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fstatat"));
    const int rc = real(dirFd, name, st, flags);
    const int err = errno;
    LinkAfterLook* swap = g_linkAfterLook.load();
    if (rc == 0 && swap && swap->name == name && g_linkAfterLook.compare_exchange_strong(swap, nullptr))
        swap->planted = ::unlink(swap->path.constData()) == 0 && ::symlink(swap->to.constData(), swap->path.constData()) == 0;
    errno = err;
    return rc;
}

TEST(FileOps, CreateDirMakesEveryMissingStep)
{
    test::TempFolder dir;
    test::ScriptedMessages boxes;
    QString why;
    EXPECT_TRUE(os::CreateDir(dir.file("x/y/z/"), &why)) << why.toStdString();
    EXPECT_TRUE(QFileInfo(dir.file("x/y/z")).isDir());
    EXPECT_TRUE(os::CreateDir(dir.file("x/y/z")));  // exists already

    // Network-style path: the server step is passed by, the folders below are made
    const QString unc = QStringLiteral("/") + dir.path() + QStringLiteral("/share/new/deeper/");
    ASSERT_TRUE(QDir().mkpath(dir.file("share")));
    EXPECT_TRUE(os::CreateDir(unc));
    EXPECT_TRUE(QFileInfo(dir.file("share/new/deeper")).isDir());
    EXPECT_EQ(boxes.count(), 0);
}

TEST(FileOps, CreateDirRetriesElevenFailuresThenGivesItsReason)
{
    test::TempFolder dir;
    test::ScriptedMessages boxes;
    {
        const CreateDirFailures failures(11);
        EXPECT_TRUE(os::CreateDir(dir.file("r1/")));
        EXPECT_TRUE(QFileInfo(dir.file("r1")).isDir());
    }
    const CreateDirFailures failures(12);
    QString why;
    EXPECT_FALSE(os::CreateDir(dir.file("r2/"), &why));
    EXPECT_FALSE(QFileInfo::exists(dir.file("r2")));
    EXPECT_EQ(why, QStringLiteral("フォルダ[%1]を作成できません。").arg(dir.file("r2/")));
    EXPECT_EQ(boxes.count(), 0) << "the caller shows the reason";
}

TEST(FileOps, EnsureFolderMakesAFolderOnlyWhenAskedToAndAsksNothing)
{
    test::TempFolder dir;
    test::ScriptedMessages boxes;
    EXPECT_FALSE(os::EnsureFolder("", true));
    EXPECT_FALSE(os::EnsureFolder("   ", true));
    EXPECT_FALSE(os::EnsureFolder(dir.path(), true));  // no final separator
    EXPECT_TRUE(os::EnsureFolder(dir.path() + u'/', false));
    EXPECT_FALSE(os::EnsureFolder(dir.file("n1/"), false));
    EXPECT_FALSE(QFileInfo::exists(dir.file("n1")));
    put(dir.file("plain"), "file");
    EXPECT_FALSE(os::EnsureFolder(dir.file("plain/"), true));  // a file of that name
    EXPECT_TRUE(os::EnsureFolder(dir.file("n2/"), true));
    EXPECT_TRUE(QFileInfo(dir.file("n2")).isDir());
    EXPECT_TRUE(os::EnsureFolder(dir.file("n3/sub/"), true));
    EXPECT_TRUE(QFileInfo(dir.file("n3/sub")).isDir());
    EXPECT_EQ(boxes.count(), 0) << "the os layer asks nothing";
}

// The lower layers report by result and ask nothing: their sources include
// nothing of the layers above them (the windows' message boxes, the programs'
// settings), so that no question can reach them through an include.
TEST(FileOps, TheLowerLayersIncludeNothingAboveThem)
{
    const QString root = QStringLiteral(FENDLE_SOURCE_DIR "/src/");
    const struct {
        const char* folder;
        QStringList allowed;  // the folders its sources may include from
    } layers[] = {
        {"platform/os", {QStringLiteral("platform/os/")}},
        {"platform/db", {QStringLiteral("platform/db/"), QStringLiteral("platform/os/"), QStringLiteral("platform/text/")}},
    };
    int files = 0;
    for (const auto& layer : layers) {
        const QDir dir(root + QString::fromLatin1(layer.folder));
        ASSERT_TRUE(dir.exists()) << dir.path().toStdString();
        for (const QString& name : dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files)) {
            ++files;
            const QStringList lines = QString::fromUtf8(test::FileBytes(dir.filePath(name))).split(u'\n');
            for (const QString& line : lines) {
                if (!line.startsWith(QStringLiteral("#include \""))) continue;
                const QString included = line.section(u'"', 1, 1);
                const bool allowed = std::any_of(layer.allowed.begin(), layer.allowed.end(), [&](const QString& a) { return included.startsWith(a); });
                EXPECT_TRUE(allowed) << layer.folder << '/' << name.toStdString() << " includes " << included.toStdString();
            }
        }
    }
    EXPECT_GT(files, 10);
}

TEST(FileOps, PathHelpers)
{
    struct Case {
        const char* what;
        QString got, expected;
    } cases[] = {
        {"split name", os::SplitPath("/a/b/c.mdb", 0), "c.mdb"},
        {"split folder", os::SplitPath("/a/b/c.mdb", 1), "/a/b/"},
        {"split bare name", os::SplitPath("name", 0), "name"},
        {"split bare folder", os::SplitPath("name", 1), ""},
        {"split other part", os::SplitPath("/a/b", 2), ""},
        {"with slash added", os::WithSlash("/a/b"), "/a/b/"},
        {"with slash kept", os::WithSlash("/a/b/"), "/a/b/"},
        {"with slash empty", os::WithSlash(""), ""},
        {"without slash dropped", os::WithoutSlash("/a/b/"), "/a/b"},
        {"without slash one only", os::WithoutSlash("/a/b//"), "/a/b/"},
        {"without slash kept", os::WithoutSlash("/a/b"), "/a/b"},
        {"folder name of a folder path", os::GetFolderName("/nowhere/R1/"), "R1"},
        {"folder name of a file path", os::GetFolderName("/nowhere/R1/R1.txt"), "R1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;

    test::TempFolder dir;
    put(dir.file("OUT.MDB"), "");
    EXPECT_EQ(os::GetFolderName(dir.path()), QFileInfo(dir.path()).fileName()) << "a folder without its final separator";
    EXPECT_EQ(os::CheckFileName(dir.file("OUT.MDB"), "mdb"), "");
    EXPECT_EQ(os::CheckFileName("", "mdb"), QStringLiteral("ファイル名が空白です。"));
    EXPECT_EQ(os::CheckFileName(dir.file("none.mdb"), "mdb"), QStringLiteral("ファイルが見つかりません。"));
    EXPECT_EQ(os::CheckFileName(dir.path(), ""), QStringLiteral("ファイルが見つかりません。"));
    EXPECT_EQ(os::CheckFileName(dir.file("OUT.MDB"), "xls"), QStringLiteral("ファイルが不正です。"));
}

TEST(FileOps, EveryFailureGivesAReasonNamingThePathAndShowsNoBox)
{
    test::TempFolder dir;
    const QString base = QFileInfo(dir.path()).absoluteFilePath();
    put(base + QStringLiteral("/src/a.txt"), "a");
    put(base + QStringLiteral("/blocker"), "a file where a folder should be");
    put(base + QStringLiteral("/in-the-way/a.txt/kept.txt"), "k");  // a folder where the copy goes
    put(base + QStringLiteral("/locked/inner/file.txt"), "x");
    put(base + QStringLiteral("/locked/loose.txt"), "x");
    // Root passes every permission: the locked folders refuse only an ordinary user.
    setMode(base, 0755);
    setMode(base + QStringLiteral("/locked"), 0555);
    setMode(base + QStringLiteral("/locked/inner"), 0555);

    struct Case {
        const char* what;
        std::function<bool(QString*)> op;
        QString reason;
        bool asUser = false;
    };
    const auto copied = [](const QString& from, const QString& to) {
        return [=](QString* why) { return os::CopyFile(from, to, why) == os::CopyResult::Copied; };
    };
    const Case cases[] = {
        {"a folder below a file", [&](QString* why) { return os::CreateDir(base + QStringLiteral("/blocker/sub/"), why); },
         QStringLiteral("フォルダ[%1/blocker/]を作成できません（同じ名前のファイルがあります）。").arg(base)},
        {"a folder deleted as a file", [&](QString* why) { return os::FileDelete(base + QStringLiteral("/src"), why); },
         QStringLiteral("[%1/src]はフォルダのため、ファイルとして削除できません。").arg(base)},
        {"a file in a folder that may not change", [&](QString* why) { return os::FileDelete(base + QStringLiteral("/locked/loose.txt"), why); },
         QStringLiteral("[%1/locked/loose.txt]を削除できません（").arg(base), true},
        {"a folder in a folder that may not change",
         [&](QString* why) { return os::RemoveEntry(base + QStringLiteral("/locked/inner"), why) != os::ReplaceResult::Unchanged; },
         QStringLiteral("[%1/locked/inner]を[%1/locked/.inner.saving-").arg(base), true},
        {"a copy without its source", copied(base + QStringLiteral("/src/none.txt"), base + QStringLiteral("/x.txt")),
         QStringLiteral("[%1/src/none.txt]が見つかりません。").arg(base)},
        {"a copy onto a folder", copied(base + QStringLiteral("/src/a.txt"), base + QStringLiteral("/in-the-way/a.txt")),
         QStringLiteral("[%1/in-the-way/a.txt]を削除できません。").arg(base)},
        {"a copy into a missing folder", copied(base + QStringLiteral("/src/a.txt"), base + QStringLiteral("/missing/a.txt")),
         QStringLiteral("[%1/src/a.txt]のコピーに失敗しました（").arg(base)},
        {"a tree copy whose target cannot be made",
         [&](QString* why) { return os::CopyFolderTree(base + QStringLiteral("/src/"), base + QStringLiteral("/blocker/copy/"), why); },
         QStringLiteral("フォルダ[%1/blocker/]を作成できません（").arg(base)},
        // the source itself is never followed, and a file is no folder to copy
        {"a tree copy from a link to a folder",
         [&](QString* why) { return os::CopyFolderTree(base + QStringLiteral("/src-link/"), base + QStringLiteral("/from-link/"), why); },
         QStringLiteral("[%1/src-link]はリンクのためコピーしません。").arg(base)},
        {"a tree copy from a file",
         [&](QString* why) { return os::CopyFolderTree(base + QStringLiteral("/blocker/"), base + QStringLiteral("/from-file/"), why); },
         QStringLiteral("[%1/blocker]はフォルダではありません。").arg(base)},
        {"a copy the disk refuses",
         [&](QString* why) {
             os::SetCopyFailureForTest([&](const QString& target) { return target.endsWith(QStringLiteral("/refused.txt")); });
             const bool copied = os::CopyFile(base + QStringLiteral("/src/a.txt"), base + QStringLiteral("/refused.txt"), why) == os::CopyResult::Copied;
             os::SetCopyFailureForTest({});
             return copied;
         },
         QStringLiteral("[%1/src/a.txt]のコピーに失敗しました（").arg(base)},
    };
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/src"), base + QStringLiteral("/src-link")));
    test::ScriptedMessages boxes;
    for (const Case& c : cases) {
        const auto run = [&](QString* why) {
            if (!c.asUser) return c.op(why);
            const test::OrdinaryUserFiles asUser;
            return c.op(why);
        };
        QString why;
        EXPECT_FALSE(run(&why)) << c.what;
        EXPECT_TRUE(why.startsWith(c.reason)) << c.what << ": " << why.toStdString();
        EXPECT_FALSE(run(nullptr)) << c.what << " (no reason asked for)";
    }
    EXPECT_EQ(boxes.count(), 0) << "the caller shows the reason";
    EXPECT_EQ(test::FileBytes(base + QStringLiteral("/in-the-way/a.txt/kept.txt")), "k");
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/locked/inner/file.txt")));
    for (const char* never : {"/from-link/a.txt", "/from-file", "/refused.txt"})
        EXPECT_FALSE(QFileInfo::exists(base + QString::fromLatin1(never))) << never << " was written";
}

TEST(FileOps, ACopyOfEachKindEndsAsItSays)
{
    test::TempFolder dir;
    put(dir.file("src/a.txt"), "new");
    put(dir.file("dst/a.txt"), "old");
    ASSERT_TRUE(QFile::link(dir.file("src/a.txt"), dir.file("src/link.txt")));
    ASSERT_TRUE(QFile::link(dir.file("outside.txt"), dir.file("dst/b.txt")));  // a dangling link in the way
    struct Case {
        const char* source;
        const char* target;
        os::CopyResult result;
        QByteArray after;
    } cases[] = {
        {"src/a.txt", "dst/a.txt", os::CopyResult::Copied, "new"},  // an old file is replaced
        {"src/a.txt", "dst/b.txt", os::CopyResult::TargetRefused, ""},  // a link in the way is refused: neither followed nor removed
        {"src/link.txt", "dst/c.txt", os::CopyResult::SourceMissing, ""},  // a link is not copied
        {"src", "dst/d.txt", os::CopyResult::SourceMissing, ""},  // nor a folder
    };
    for (const auto& c : cases) {
        EXPECT_EQ(os::CopyFile(dir.file(c.source), dir.file(c.target)), c.result) << c.source << " -> " << c.target;
        EXPECT_EQ(test::FileBytes(dir.file(c.target)), c.after) << c.target;
    }
    EXPECT_TRUE(QFileInfo(dir.file("dst/b.txt")).isSymLink()) << "the link stays as it was";
    EXPECT_FALSE(QFileInfo::exists(dir.file("outside.txt"))) << "the link's target was not written";
}

TEST(FileOps, TreeCopyTakesHiddenFilesAndLeavesLinks)
{
    test::TempFolder tmp;
    const QString src = tmp.path() + QStringLiteral("/src/");
    put(src + QStringLiteral("a.txt"), "a");
    put(src + QStringLiteral(".hidden"), "h");
    put(src + QStringLiteral("sub/b.txt"), "b");
    put(tmp.path() + QStringLiteral("/outside/secret.txt"), "s");
    ASSERT_TRUE(QFile::link(tmp.path() + QStringLiteral("/outside"), src + QStringLiteral("linkdir")));
    ASSERT_TRUE(QFile::link(tmp.path() + QStringLiteral("/outside/secret.txt"), src + QStringLiteral("link.txt")));
    ASSERT_TRUE(QFile::link(src, src + QStringLiteral("sub/up")));  // a link to a parent
    const QString dst = tmp.path() + QStringLiteral("/dst/");
    QString why;
    ASSERT_TRUE(os::CopyFolderTree(src, dst, &why)) << why.toStdString();
    EXPECT_EQ(test::FileBytes(dst + QStringLiteral("a.txt")), "a");
    EXPECT_EQ(test::FileBytes(dst + QStringLiteral(".hidden")), "h");
    EXPECT_EQ(test::FileBytes(dst + QStringLiteral("sub/b.txt")), "b");
    EXPECT_FALSE(QFileInfo::exists(dst + QStringLiteral("linkdir")));
    EXPECT_FALSE(QFileInfo::exists(dst + QStringLiteral("link.txt")));
    EXPECT_FALSE(QFileInfo::exists(dst + QStringLiteral("sub/up")));
    // a copy for a set takes none of the hidden entries, the programs' working entries
    put(src + QStringLiteral("sub/.b.txt.saving-1f"), "t");
    const QString bare = tmp.path() + QStringLiteral("/bare/");
    ASSERT_TRUE(os::CopyFolderTree(src, bare, &why, os::HiddenEntries::None)) << why.toStdString();
    EXPECT_EQ(test::FileBytes(bare + QStringLiteral("a.txt")), "a");
    EXPECT_EQ(test::FileBytes(bare + QStringLiteral("sub/b.txt")), "b");
    EXPECT_FALSE(QFileInfo::exists(bare + QStringLiteral(".hidden")));
    EXPECT_FALSE(QFileInfo::exists(bare + QStringLiteral("sub/.b.txt.saving-1f")));
    // a missing source leaves an empty target and succeeds
    EXPECT_TRUE(os::CopyFolderTree(tmp.path() + QStringLiteral("/none/"), tmp.path() + QStringLiteral("/empty/")));
    EXPECT_TRUE(QFileInfo(tmp.path() + QStringLiteral("/empty")).isDir());
    EXPECT_TRUE(QDir(tmp.path() + QStringLiteral("/empty")).isEmpty());

    QStringList dirs(QString{});
    os::GetDataFolderList(tmp.path(), dirs);
    dirs.sort();
    EXPECT_EQ(dirs.mid(1), (QStringList{tmp.path() + QStringLiteral("/bare/"), tmp.path() + QStringLiteral("/dst/"), tmp.path() + QStringLiteral("/empty/"),
                                        tmp.path() + QStringLiteral("/outside/"), src}));
    QStringList files(QString{});
    os::GetFileList(src, files, QStringLiteral("*.txt"), true, false, true);
    EXPECT_EQ(files.mid(1), (QStringList{src + QStringLiteral("a.txt"), src + QStringLiteral("sub/b.txt")}));
}

TEST(FileOps, DeletionRemovesLinksAndNeverWhatTheyPointTo)
{
    test::TempFolder tmp;
    const QString outside = tmp.path() + QStringLiteral("/outside/");
    put(outside + QStringLiteral("secret.txt"), "s");
    put(outside + QStringLiteral("deep/kept.txt"), "k");
    const QString set = tmp.path() + QStringLiteral("/set/");
    put(set + QStringLiteral("a.txt"), "a");
    put(set + QStringLiteral("sub/.hidden"), "h");
    ASSERT_TRUE(QFile::link(outside, set + QStringLiteral("linkdir")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("secret.txt"), set + QStringLiteral("sub/link.txt")));
    ASSERT_TRUE(QFile::link(outside, tmp.path() + QStringLiteral("/folderlink")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("secret.txt"), tmp.path() + QStringLiteral("/filelink")));

    test::ScriptedMessages boxes;
    QString why;
    // A folder goes away in one synced rename before anything of it is removed (os::RemoveEntry).
    ASSERT_EQ(os::RemoveEntry(os::WithoutSlash(set), &why), os::ReplaceResult::Done) << why.toStdString();
    EXPECT_FALSE(QFileInfo::exists(set));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("filelink"), QStringLiteral("folderlink"), QStringLiteral("outside")}))
        << "nothing of the folder is left beside its name";
    // a link given as the folder itself: the link goes
    ASSERT_EQ(os::RemoveEntry(tmp.path() + QStringLiteral("/folderlink"), &why), os::ReplaceResult::Done) << why.toStdString();
    EXPECT_FALSE(QFileInfo(tmp.path() + QStringLiteral("/folderlink")).isSymLink());
    ASSERT_TRUE(os::FileDelete(tmp.path() + QStringLiteral("/filelink"), &why)) << why.toStdString();
    EXPECT_FALSE(QFileInfo(tmp.path() + QStringLiteral("/filelink")).isSymLink());
    EXPECT_EQ(test::FileBytes(outside + QStringLiteral("secret.txt")), "s");
    EXPECT_EQ(test::FileBytes(outside + QStringLiteral("deep/kept.txt")), "k");
    // what is not there counts as deleted
    EXPECT_EQ(os::RemoveEntry(os::WithoutSlash(set)), os::ReplaceResult::Done);
    EXPECT_TRUE(os::FileDelete(set + QStringLiteral("a.txt")));
    EXPECT_EQ(boxes.count(), 0);
}

TEST(FileOps, ATreeCopyThatFailsHalfWayStopsAndSaysWhere)
{
    // What stands in the target where the copy goes, and where it stops.
    struct Case {
        const char* what;
        const char* blocker;  // a folder (ending in "/") or a file put in the target first
        const char* reasonStart;
        QStringList copied, notCopied;
    } cases[] = {
        {"a folder where a file goes", "b.txt/kept.txt", "[%1b.txt]を削除できません。", {"a.txt"}, {"c.txt", "sub/d.txt"}},
        {"a file where a sub-folder goes", "sub", "フォルダ[%1sub/]を作成できません", {"a.txt", "b.txt", "c.txt"}, {"sub/d.txt"}},
    };
    for (const Case& c : cases) {
        test::TempFolder tmp;
        const QString src = tmp.path() + QStringLiteral("/src/");
        const QString dst = tmp.path() + QStringLiteral("/dst/");
        for (const char* name : {"a.txt", "b.txt", "c.txt", "sub/d.txt"}) put(src + QString::fromLatin1(name), name);
        put(dst + QString::fromLatin1(c.blocker), "in the way");
        QString why;
        EXPECT_FALSE(os::CopyFolderTree(src, dst, &why)) << c.what;
        EXPECT_TRUE(why.startsWith(QString::fromUtf8(c.reasonStart).arg(dst))) << c.what << ": " << why.toStdString();
        for (const QString& name : c.copied) EXPECT_EQ(test::FileBytes(dst + name), name.toLatin1()) << c.what << ": " << name.toStdString();
        for (const QString& name : c.notCopied) EXPECT_FALSE(QFileInfo::exists(dst + name)) << c.what << ": " << name.toStdString();
        EXPECT_EQ(test::FileBytes(dst + QString::fromLatin1(c.blocker)), "in the way") << c.what;
    }
}

// A folder from outside (a survey data file set) is read one component at a
// time without following a link: every way in (what stands at a path, a
// file's bytes, a file's copy, a tree's copy and check, the list of its
// folders) refuses a link on the way or at the entry, a hidden name, a file
// where a folder goes and an entry that is neither, each with its path, and
// nothing outside the folder is read.
TEST(FileOps, AnOutsideFolderIsReadWithoutALinkOrAHiddenNameOnTheWay)
{
    test::TempFolder tmp;
    const QString base = QFileInfo(tmp.path()).absoluteFilePath();
    const QString outside = base + QStringLiteral("/outside/");
    put(outside + QStringLiteral("secret.txt"), "secret");
    put(outside + QStringLiteral("sub/deep.txt"), "secret");
    const QString root = base + QStringLiteral("/set/");
    put(root + QStringLiteral("a.txt"), "a");
    put(root + QStringLiteral("clean/x.txt"), "x");
    put(root + QStringLiteral("clean/y/z.txt"), "z");
    put(root + QStringLiteral("clean/file-beside.txt"), "f");
    put(root + QStringLiteral("tree/b.txt"), "b");
    put(root + QStringLiteral("hidden/.zz.placing"), "journal-shaped");
    put(root + QStringLiteral("hiddendir/.git/x"), "x");
    put(root + QStringLiteral(".hidden"), "h");
    put(root + QStringLiteral("links/a/b.txt"), "b");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("tree/deep")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("secret.txt"), root + QStringLiteral("tree/deep/inner-link.txt")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("secret.txt"), root + QStringLiteral("link.txt")));
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("linkdir")));
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("links/to-outside")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + QStringLiteral("pipe")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(root, base + QStringLiteral("/set-link")));
    put(base + QStringLiteral("/.set/a.txt"), "a");
    put(root + QStringLiteral("sized.txt"), "0123456789");
    ASSERT_EQ(::link(QFile::encodeName(outside + QStringLiteral("secret.txt")).constData(), QFile::encodeName(root + QStringLiteral("twice.txt")).constData()), 0);
    put(root + QStringLiteral("twice/a.txt"), "a");
    ASSERT_EQ(::link(QFile::encodeName(outside + QStringLiteral("sub/deep.txt")).constData(), QFile::encodeName(root + QStringLiteral("twice/again.txt")).constData()), 0);
    const os::OutsideFolder set(root);
    const QString dst = base + QStringLiteral("/dst/");
    ASSERT_TRUE(QDir().mkpath(dst));

    const auto kind = [&](const QString& rel, os::EntryKind want) {
        return [&set, rel, want](QString* why) {
            os::EntryKind k = os::EntryKind::Missing;
            return set.kindOf(rel, k, why) && k == want;
        };
    };
    const auto read = [&](const QString& rel, const QByteArray& want) {
        return [&set, rel, want](QString* why) {
            QByteArray bytes;
            return set.readFile(rel, bytes, 1 << 20, why) && bytes == want;
        };
    };
    const auto copy = [&](const QString& rel, os::CopyResult want) {
        return [&set, rel, want, dst](QString* why) { return set.copyFile(rel, dst + QStringLiteral("copied.txt"), why) == want; };
    };
    struct Case {
        const char* what;
        std::function<bool(QString*)> op;
        bool ok;
        QString reason;  // how the reason begins, when not ok
    };
    const Case cases[] = {
        {"a file", kind(QStringLiteral("a.txt"), os::EntryKind::File), true, {}},
        {"a folder", kind(QStringLiteral("clean/y"), os::EntryKind::Folder), true, {}},
        {"the folder itself", kind(QString(), os::EntryKind::Folder), true, {}},
        {"nothing there", kind(QStringLiteral("none/x.txt"), os::EntryKind::Missing), true, {}},
        {"a link to a file", kind(QStringLiteral("link.txt"), os::EntryKind::File), false,
         QStringLiteral("[%1link.txt]はリンクのため読み込めません。").arg(root)},
        {"a link on the way", kind(QStringLiteral("linkdir/secret.txt"), os::EntryKind::File), false,
         QStringLiteral("[%1linkdir]はリンクのため読み込めません。").arg(root)},
        {"a hidden name", kind(QStringLiteral(".hidden"), os::EntryKind::File), false,
         QStringLiteral("[%1.hidden]は「.」で始まる名前のため読み込めません。").arg(root)},
        {"a file where a folder goes", kind(QStringLiteral("a.txt/x"), os::EntryKind::Missing), false,
         QStringLiteral("[%1a.txt]はフォルダではありません。").arg(root)},
        {"a pipe", kind(QStringLiteral("pipe"), os::EntryKind::File), false, QStringLiteral("[%1pipe]はファイルでもフォルダでもないため").arg(root)},
        {"the folder as a link", [&](QString* why) {
             os::EntryKind k = os::EntryKind::Missing;
             return os::OutsideFolder(base + QStringLiteral("/set-link")).kindOf(QString(), k, why);
         },
         false, QStringLiteral("[%1/set-link]はリンクのため読み込めません。").arg(base)},
        {"the folder under a hidden name", [&](QString* why) {
             QByteArray bytes;
             return os::OutsideFolder(base + QStringLiteral("/.set/")).readFile(QStringLiteral("a.txt"), bytes, 1 << 20, why);
         },
         false, QStringLiteral("[%1/.set]は「.」で始まる名前のため読み込めません。").arg(base)},
        {"a file's bytes", read(QStringLiteral("clean/y/z.txt"), "z"), true, {}},
        {"the bytes through a link", read(QStringLiteral("link.txt"), "secret"), false, QStringLiteral("[%1link.txt]はリンク").arg(root)},
        {"the bytes of a folder", read(QStringLiteral("clean"), {}), false, QStringLiteral("[%1clean]はファイルではありません。").arg(root)},
        {"the bytes of nothing", read(QStringLiteral("none.txt"), {}), false, QStringLiteral("[%1none.txt]が見つかりません。").arg(root)},
        {"the bytes of a pipe", read(QStringLiteral("pipe"), {}), false, QStringLiteral("[%1pipe]はファイルでもフォルダでもないため").arg(root)},
        // a file of two names may be a file outside under its second name: refused as a link is, each way in
        {"a file of two names", kind(QStringLiteral("twice.txt"), os::EntryKind::File), false,
         QStringLiteral("[%1twice.txt]はほかの名前からも使われているファイル（ハードリンク）のため読み込めません。").arg(root)},
        {"the bytes of a file of two names", read(QStringLiteral("twice.txt"), "secret"), false,
         QStringLiteral("[%1twice.txt]はほかの名前からも使われているファイル（ハードリンク）のため読み込めません。").arg(root)},
        {"the copy of a file of two names", copy(QStringLiteral("twice.txt"), os::CopyResult::Refused), true, {}},
        {"a tree with a file of two names", [&](QString* why) { return set.checkFolder(QStringLiteral("twice"), why); }, false,
         QStringLiteral("[%1twice/again.txt]はほかの名前からも使われているファイル（ハードリンク）").arg(root)},
        // the bytes a reader takes: a file over its bound is refused before it is read whole
        {"the bytes of a file at its bound", [&](QString* why) {
             QByteArray bytes;
             return set.readFile(QStringLiteral("sized.txt"), bytes, 10, why) && bytes == "0123456789";
         },
         true, {}},
        {"the bytes of a file over its bound", [&](QString* why) {
             QByteArray bytes;
             return set.readFile(QStringLiteral("sized.txt"), bytes, 9, why);
         },
         false, QStringLiteral("[%1sized.txt]は大きすぎるため読み込めません（読み込めるのは9バイトまでです）。").arg(root)},
        {"the pieces of a file over its bound", [&](QString* why) {
             qint64 handed = 0;
             const bool read = set.readFile(QStringLiteral("sized.txt"), [&](const QByteArray& piece) {
                 handed += piece.size();
                 return true;
             }, why, 9);
             return read || handed > 0;
         },
         false, QStringLiteral("[%1sized.txt]は大きすぎるため読み込めません（読み込めるのは9バイトまでです）。").arg(root)},
        // within its bound when it is opened, over it by what it gives: it grows while it is read
        {"the pieces of a file that grows over its bound while it is read", [&](QString* why) {
             put(root + QStringLiteral("growing.txt"), QByteArray(1 << 16, 'g'));
             qint64 handed = 0;
             const bool read = set.readFile(QStringLiteral("growing.txt"), [&](const QByteArray& piece) {
                 if (handed == 0) {
                     QFile more(root + QStringLiteral("growing.txt"));
                     EXPECT_TRUE(more.open(QIODevice::WriteOnly | QIODevice::Append) && more.write(QByteArray(1 << 16, 'm')) == 1 << 16);
                 }
                 handed += piece.size();
                 return true;
             }, why, 100000);
             return read || handed > 100000;
         },
         false, QStringLiteral("[%1growing.txt]は大きすぎるため読み込めません（読み込めるのは100,000バイトまでです）。").arg(root)},
        {"a file's copy", copy(QStringLiteral("a.txt"), os::CopyResult::Copied), true, {}},
        {"the copy of nothing", copy(QStringLiteral("none/a.txt"), os::CopyResult::SourceMissing), true, {}},
        {"the copy through a link", copy(QStringLiteral("linkdir/secret.txt"), os::CopyResult::Refused), true, {}},
        {"the copy of a hidden file", copy(QStringLiteral(".hidden"), os::CopyResult::Refused), true, {}},
        {"a tree's copy", [&](QString* why) { return set.copyFolder(QStringLiteral("clean"), dst + QStringLiteral("clean/"), why); }, true, {}},
        {"the copy of no tree", [&](QString* why) { return set.copyFolder(QStringLiteral("none"), dst + QStringLiteral("none/"), why); }, true, {}},
        {"a tree with a link deep in it", [&](QString* why) { return set.copyFolder(QStringLiteral("tree"), dst + QStringLiteral("tree/"), why); },
         false, QStringLiteral("[%1tree/deep/inner-link.txt]はリンクのため読み込めません。").arg(root)},
        {"a tree with a hidden file", [&](QString* why) { return set.copyFolder(QStringLiteral("hidden"), dst + QStringLiteral("hidden/"), why); },
         false, QStringLiteral("[%1hidden/.zz.placing]は「.」で始まる名前のため読み込めません。").arg(root)},
        {"a tree with a hidden folder", [&](QString* why) { return set.checkFolder(QStringLiteral("hiddendir"), why); }, false,
         QStringLiteral("[%1hiddendir/.git]は「.」で始まる名前のため読み込めません。").arg(root)},
        {"a tree that is a link", [&](QString* why) { return set.copyFolder(QStringLiteral("linkdir"), dst + QStringLiteral("linkdir/"), why); },
         false, QStringLiteral("[%1linkdir]はリンクのため読み込めません。").arg(root)},
        {"a tree that is a file", [&](QString* why) { return set.copyFolder(QStringLiteral("a.txt"), dst + QStringLiteral("file/"), why); }, false,
         QStringLiteral("[%1a.txt]はフォルダではありません。").arg(root)},
        {"a tree checked whole", [&](QString* why) { return set.checkFolder(QStringLiteral("clean"), why); }, true, {}},
        {"a tree checked with a link in it", [&](QString* why) { return set.checkFolder(QStringLiteral("tree"), why); }, false,
         QStringLiteral("[%1tree/deep/inner-link.txt]はリンク").arg(root)},
        {"the folders of a folder", [&](QString* why) {
             QStringList names;
             return set.subFolders(QStringLiteral("clean"), names, why) && names == QStringList{QStringLiteral("y")};
         },
         true, {}},
        {"the folders beside a link", [&](QString* why) {
             QStringList names;
             return set.subFolders(QStringLiteral("links"), names, why);
         },
         false, QStringLiteral("[%1links/to-outside]はリンクのため読み込めません。").arg(root)},
        {"the folders of a link", [&](QString* why) {
             QStringList names;
             return set.subFolders(QStringLiteral("linkdir"), names, why);
         },
         false, QStringLiteral("[%1linkdir]はリンクのため読み込めません。").arg(root)},
    };
    test::ScriptedMessages boxes;
    int worked = 0;
    for (const Case& c : cases) {
        QString why;
        EXPECT_EQ(c.op(&why), c.ok) << c.what << ": " << why.toStdString();
        if (!c.ok) EXPECT_TRUE(why.startsWith(c.reason)) << c.what << ": " << why.toStdString();
        ++worked;
    }
    EXPECT_EQ(worked, static_cast<int>(std::size(cases)));
    EXPECT_EQ(boxes.count(), 0);
    // what was copied is the folder's own; nothing of outside came in
    EXPECT_EQ(test::FileBytes(dst + QStringLiteral("clean/y/z.txt")), "z");
    EXPECT_EQ(test::FileBytes(dst + QStringLiteral("clean/file-beside.txt")), "f");
    EXPECT_TRUE(QDir(dst + QStringLiteral("none")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dst + QStringLiteral("linkdir")));
    EXPECT_FALSE(QFileInfo::exists(dst + QStringLiteral("file")));
    QDirIterator all(dst, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        EXPECT_NE(test::FileBytes(path), "secret") << path.toStdString() << " came from outside";
        EXPECT_FALSE(QFileInfo(path).fileName().startsWith(u'.')) << path.toStdString();
    }
    EXPECT_EQ(test::FileBytes(outside + QStringLiteral("secret.txt")), "secret");
}

// A file the os layer writes is never written through a link: each way of
// opening it, over each kind of entry planted under its name (nothing, a
// file of its own, a link to a file outside, a link to nothing, a folder, a
// pipe, a file of two names), makes or opens only a regular file of one
// name and refuses the rest, naming it, with nothing outside written.
TEST(FileOps, AFileIsWrittenOnlyAsARegularFileOfItsOwnNeverThroughALink)
{
    test::TempFolder dir;
    const QString base = QFileInfo(dir.path()).absoluteFilePath() + u'/';
    const QString outside = base + QStringLiteral("outside.txt");
    const QString at = base + QStringLiteral("work/f.txt");
    int pipeReader = -1;
    struct Planted {
        const char* what;
        std::function<void()> plant;
        const char* refusal;  // how each way refuses it ("" for none)
        bool appendRefuses;   // Append refuses it too (a file of two names: written in place it would change outside)
    };
    const Planted planted[] = {
        {"nothing", [] {}, "", false},
        {"a file of its own", [&] { put(at, "old"); }, "", false},
        {"a link to a file outside", [&] { ASSERT_TRUE(QFile::link(outside, at)); }, "はリンクのため書き込めません。", true},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(base + QStringLiteral("nowhere.txt"), at)); }, "はリンクのため書き込めません。", true},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(at)); }, "はフォルダのため書き込めません。", true},
        // with a reader of its own, so that a writer that opened it anyway would not wait for one
        {"a pipe",
         [&] {
             ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0644), 0);
             pipeReader = ::open(QFile::encodeName(at).constData(), O_RDONLY | O_NONBLOCK);
             ASSERT_GE(pipeReader, 0);
         },
         "はファイルではないため書き込めません。", true},
        {"a file of two names", [&] { ASSERT_EQ(::link(QFile::encodeName(outside).constData(), QFile::encodeName(at).constData()), 0); }, "", true},
    };
    const struct {
        const char* name;
        os::Opening how;
    } ways[] = {{"New", os::Opening::New}, {"Replace", os::Opening::Replace}, {"Append", os::Opening::Append}};
    int worked = 0;
    for (const auto& way : ways) {
        for (const Planted& p : planted) {
            SCOPED_TRACE(std::string(way.name) + ": " + p.what);
            QDir(base + QStringLiteral("work")).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("work")));
            put(outside, "outside");
            p.plant();
            QString why;
            const int fd = os::OpenFileForWriting(at, way.how, &why);
            const bool ownFile = QByteArray(p.what) == "a file of its own";
            QString refusal = QString::fromUtf8(p.refusal);
            if (way.how == os::Opening::New && ownFile) refusal = QStringLiteral("は既にあるため作成できません。");
            if (way.how == os::Opening::New && QByteArray(p.what) == "a file of two names") refusal = QStringLiteral("は既にあるため作成できません。");
            if (way.how == os::Opening::Append && QByteArray(p.what) == "a file of two names")
                refusal = QStringLiteral("はほかの名前からも使われているファイル（ハードリンク）のため書き込めません。");
            if (refusal.isEmpty()) {
                ASSERT_GE(fd, 0) << why.toStdString();
                EXPECT_EQ(::write(fd, "new", 3), 3);
                ::close(fd);
                struct stat st {};
                ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &st), 0);
                EXPECT_TRUE(S_ISREG(st.st_mode));
                EXPECT_EQ(st.st_nlink, 1u);
                EXPECT_EQ(test::FileBytes(at), way.how == os::Opening::Append && ownFile ? QByteArray("oldnew") : QByteArray("new"));
            } else {
                EXPECT_LT(fd, 0);
                if (fd >= 0) ::close(fd);
                EXPECT_EQ(why, u'[' + at + u']' + refusal);
            }
            EXPECT_EQ(test::FileBytes(outside), "outside") << "nothing outside is written";
            EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("nowhere.txt"))) << "a link to nothing makes nothing";
            if (pipeReader >= 0) {
                char got[8];
                EXPECT_LE(::read(pipeReader, got, sizeof got), 0) << "nothing is written into a pipe";
                ::close(pipeReader);
                pipeReader = -1;
            }
            ++worked;
        }
    }
    EXPECT_EQ(worked, static_cast<int>(std::size(ways) * std::size(planted)));
}

// A link planted under the name after the writer looked at what stood there
// (a regular file of its own) and before it opened it is not followed: the
// open refuses it as a link, and the file outside it leads to is not written.
TEST(FileOps, ALinkPlantedBetweenTheLookAndTheOpenIsNotFollowed)
{
    test::TempFolder dir;
    const QString base = QFileInfo(dir.path()).absoluteFilePath() + u'/';
    const QString outside = base + QStringLiteral("outside.txt");
    const QString at = base + QStringLiteral("work/f.txt");
    put(outside, "outside");
    put(at, "old");
    LinkAfterLook swap{QByteArrayLiteral("f.txt"), QFile::encodeName(at), QFile::encodeName(outside)};
    QString why;
    int fd = -1;
    {
        const ArmedLinkAfterLook armed(swap);
        fd = os::OpenFileForWriting(at, os::Opening::Append, &why);
    }
    ASSERT_TRUE(swap.planted) << "the look at the name planted the link";
    if (fd >= 0) {
        EXPECT_EQ(::write(fd, "new", 3), 3);
        ::close(fd);
    }
    EXPECT_LT(fd, 0);
    EXPECT_EQ(why, QStringLiteral("[%1]はリンクのため書き込めません。").arg(at));
    EXPECT_EQ(test::FileBytes(outside), "outside") << "nothing outside is written";
}

// Below the root of a LinkFreeBelow (a folder others may write), a link
// planted in the place of a folder on the way refuses every write and
// deletion through it, naming the link, and nothing is made outside; without the fence the
// same paths are written as they are given (the caller's own folders).
TEST(FileOps, BelowALinkFreeRootNoWriteGoesThroughALinkOnTheWay)
{
    test::TempFolder dir;
    const QString base = QFileInfo(dir.path()).absoluteFilePath() + u'/';
    const QString outside = base + QStringLiteral("outside/");
    const QString root = base + QStringLiteral("work/");
    put(base + QStringLiteral("src/a.txt"), "a");
    put(base + QStringLiteral("src/sub/b.txt"), "b");
    const auto plant = [&] {
        QDir(outside).removeRecursively();
        QDir(root).removeRecursively();
        put(outside + QStringLiteral("kept.txt"), "kept");
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("Pic")));
        ASSERT_TRUE(QFile::link(base + QStringLiteral("outside"), root + QStringLiteral("Csv")));
        ASSERT_TRUE(QFile::link(base + QStringLiteral("outside"), root + QStringLiteral("Pic/Photo")));
    };
    const QString csvLink = QStringLiteral("[%1Csv]はリンクのため書き込めません。").arg(root);
    const QString photoLink = QStringLiteral("[%1Pic/Photo]はリンクのため書き込めません。").arg(root);
    const struct {
        const char* what;
        std::function<bool(QString*)> write;
        QString refusal;
    } cases[] = {
        {"a file in a linked folder",
         [&](QString* why) {
             const int fd = os::OpenFileForWriting(root + QStringLiteral("Csv/K.csv"), os::Opening::Replace, why);
             if (fd >= 0) ::close(fd);
             return fd >= 0;
         },
         csvLink},
        {"a file two folders down",
         [&](QString* why) {
             const int fd = os::OpenFileForWriting(root + QStringLiteral("Pic/Photo/a.jpg"), os::Opening::Append, why);
             if (fd >= 0) ::close(fd);
             return fd >= 0;
         },
         photoLink},
        {"a folder made through a link", [&](QString* why) { return os::CreateDir(root + QStringLiteral("Pic/Photo/new/"), why); }, photoLink},
        {"a copy into a linked folder",
         [&](QString* why) { return os::CopyFile(base + QStringLiteral("src/a.txt"), root + QStringLiteral("Csv/a.txt"), why) == os::CopyResult::Copied; },
         csvLink},
        {"a tree copied into a linked folder",
         [&](QString* why) { return os::CopyFolderTree(base + QStringLiteral("src/"), root + QStringLiteral("Pic/Photo/tree/"), why); }, photoLink},
        {"a tree copied in place of a link", [&](QString* why) { return os::CopyFolderTree(base + QStringLiteral("src/"), root + QStringLiteral("Csv/"), why); },
         csvLink},
        {"a file deleted in a linked folder", [&](QString* why) { return os::FileDelete(root + QStringLiteral("Csv/kept.txt"), why); }, csvLink},
    };
    int worked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plant();
        {
            const os::LinkFreeBelow fence(root);
            QString why;
            EXPECT_FALSE(c.write(&why));
            EXPECT_EQ(why, c.refusal);
        }
        EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("kept.txt")})
            << "nothing is made outside";
        EXPECT_EQ(test::FileBytes(outside + QStringLiteral("kept.txt")), "kept");
        EXPECT_TRUE(QFileInfo(root + QStringLiteral("Csv")).isSymLink()) << "the links stay as they were";
        ++worked;
    }
    EXPECT_EQ(worked, static_cast<int>(std::size(cases)));
    // the fence's own folders are made and written as ever
    plant();
    {
        const os::LinkFreeBelow fence(root);
        QString why;
        EXPECT_TRUE(os::CreateDir(root + QStringLiteral("Apri/GIS/"), &why)) << why.toStdString();
        EXPECT_TRUE(os::CopyFolderTree(base + QStringLiteral("src/"), root + QStringLiteral("Apri/GIS/"), &why)) << why.toStdString();
        EXPECT_EQ(test::FileBytes(root + QStringLiteral("Apri/GIS/sub/b.txt")), "b");
    }
    // a root that is itself a link is refused as one
    QDir(base + QStringLiteral("elsewhere")).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("elsewhere")));
    ASSERT_TRUE(QFile::link(base + QStringLiteral("elsewhere"), base + QStringLiteral("linked-root")));
    {
        const os::LinkFreeBelow fence(base + QStringLiteral("linked-root/"));
        QString why;
        EXPECT_LT(os::OpenFileForWriting(base + QStringLiteral("linked-root/x.txt"), os::Opening::New, &why), 0);
        EXPECT_EQ(why, QStringLiteral("[%1linked-root]はリンクのため書き込めません。").arg(base));
    }
    EXPECT_TRUE(QDir(base + QStringLiteral("elsewhere")).isEmpty());
    // once the fence is gone the caller's own paths are as they are given
    QString why;
    const int fd = os::OpenFileForWriting(base + QStringLiteral("linked-root/x.txt"), os::Opening::New, &why);
    EXPECT_GE(fd, 0) << why.toStdString();
    if (fd >= 0) ::close(fd);
}

// A copy below a LinkFreeBelow root that fails once its file is made takes
// away only the file it made: a link planted in the place of the target's
// folder since the file was made leads the removal nowhere else, and the
// file outside under the same name stays.
TEST(FileOps, ACopyThatFailsBelowALinkFreeRootRemovesOnlyWhatItMade)
{
    test::TempFolder dir;
    const QString base = QFileInfo(dir.path()).absoluteFilePath() + u'/';
    const QString root = base + QStringLiteral("work/"), outside = base + QStringLiteral("outside/");
    put(base + QStringLiteral("set/a.jpg"), "picture");
    put(outside + QStringLiteral("a.jpg"), "outside");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("Pic")));
    int planted = 0;
    os::SetCopyFailureForTest([&](const QString& target) {
        if (target != root + QStringLiteral("Pic/a.jpg")) return false;
        // the file is made: its folder goes away and a link to the folder outside takes its place
        EXPECT_TRUE(QDir().rename(root + QStringLiteral("Pic"), root + QStringLiteral("Pic.away")));
        EXPECT_TRUE(QFile::link(base + QStringLiteral("outside"), root + QStringLiteral("Pic")));
        ++planted;
        return true;
    });
    QString why;
    os::CopyResult copied;
    {
        const os::LinkFreeBelow fence(root);
        copied = os::OutsideFolder(base + QStringLiteral("set/")).copyFile(QStringLiteral("a.jpg"), root + QStringLiteral("Pic/a.jpg"), &why);
    }
    os::SetCopyFailureForTest({});
    EXPECT_EQ(planted, 1);
    EXPECT_EQ(copied, os::CopyResult::Failed) << why.toStdString();
    EXPECT_EQ(test::FileBytes(outside + QStringLiteral("a.jpg")), "outside") << "the file outside stays";
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("Pic.away/a.jpg"))) << "the file the copy made is gone";
}

// The system's reasons a surveyor meets most are said in Japanese inside the
// boxes; any other keeps the system's own words.
TEST(FileOps, TheCommonSystemReasonsAreWordedInJapanese)
{
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {ENOENT, "ファイルまたはフォルダが見つかりません"},
        {EACCES, "アクセスが許可されていません"},
        {EPERM, "アクセスが許可されていません"},
        {EISDIR, "フォルダです"},
        {ENOTDIR, "フォルダではありません"},
        {ENOSPC, "ディスクの空きが足りません"},
        {EDQUOT, "ディスクの空きが足りません"},
        {EROFS, "読み取り専用の場所です"},
        {EIO, "ディスクの読み書きでエラーが起きました"},
        {ENAMETOOLONG, "File name too long"},
    };
    for (const auto& c : cases) EXPECT_EQ(os::ErrnoText(c.error), QString::fromUtf8(c.text)) << c.error;
    // as a reason gives it: a file that cannot be removed for want of permission
    test::TempFolder dir;
    put(dir.file("locked/a.txt"), "a");
    setMode(dir.path(), 0755);
    setMode(dir.file("locked"), 0555);
    QString why;
    {
        const test::OrdinaryUserFiles asUser;
        EXPECT_FALSE(os::FileDelete(dir.file("locked/a.txt"), &why));
    }
    setMode(dir.file("locked"), 0755);
    EXPECT_EQ(why, QStringLiteral("[%1]を削除できません（アクセスが許可されていません）。").arg(dir.file("locked/a.txt")));
}
