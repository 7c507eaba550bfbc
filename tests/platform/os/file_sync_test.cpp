// A file is on the disk before it is named done. Every writer that writes a
// file under a temporary name and renames it over its target (workbooks,
// database compaction and database sets, settings files, exported text
// files) syncs the file, renames it and syncs the folder; and when the disk
// cannot take the file (full: writes past a file-size limit fail as a full
// disk's do; or a sync that fails) the failure is reported, no temporary
// file stays and the earlier file is as it was.

#include "export/ExportFiles.h"
#include "foundation/DatabaseSet.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/os/FileSync.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sqlite3.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

using namespace fendle;

namespace {

// While it lives, no file of the process may grow past `bytes`: a write
// beyond fails (EFBIG) as a write onto a full disk fails (ENOSPC), in every
// writer, the database engine's too. The signal the kernel sends with it is
// ignored, so the failure comes back as the write's result.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool set() const { return set_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool set_ = false;
};

constexpr rlim_t kFullAfterBytes = 4096;

// Every name in the folder (hidden ones too) with its size and a digest of its bytes.
std::vector<std::string> folderContents(const QString& folder)
{
    std::vector<std::string> out;
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QByteArray bytes = fi.isDir() ? QByteArray() : test::FileBytes(fi.absoluteFilePath());
        out.push_back(fi.fileName().toStdString() + (fi.isDir() ? std::string(" (folder)")
                                                                : " " + std::to_string(bytes.size()) + " bytes " +
                                                                      QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12).toStdString()));
    }
    return out;
}

QString lotsOfText(int lines)
{
    QString s;
    for (int i = 0; i < lines; ++i) s += QStringLiteral("アユ%1,オイカワ%2,ウグイ%3;").arg(i).arg(i * 7).arg(i * 13);
    return s;
}

bool makeDatabase(const QString& path, int rows)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (int i = 0; ok && i < rows; ++i) {
        const QByteArray sql = "INSERT INTO t (name) VALUES ('" + lotsOfText(1).toUtf8() + QByteArray::number(i) + "')";
        ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ok = ok && sqlite3_exec(db, "DELETE FROM t WHERE id % 2 = 0; COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// One writer: what stands in the folder before (the earlier file), and the
// save over it, which gives false and a reason on failure.
struct OnDiskWriter {
    const char* name;
    std::function<bool(const QString& folder)> prepare;
    std::function<bool(const QString& folder, QString* error)> save;
    QString target;  // the file the save names done
};

std::vector<OnDiskWriter> onDiskWriters()
{
    return {
        {"a settings file",
         [](const QString& f) { return test::WriteFileBytes(f + QStringLiteral("/TovSys.ini"), QByteArray("[Path]\r\nDataPath=/earlier\r\n")); },
         [](const QString& f, QString* error) {
             const bool ok = ini::WritePrivateProfileString(QStringLiteral("Path"), QStringLiteral("DataPath"), lotsOfText(200),
                                                            f + QStringLiteral("/TovSys.ini"));
             if (!ok) *error = QStringLiteral("WritePrivateProfileString gave false");
             return ok;
         },
         QStringLiteral("TovSys.ini")},
        {"a whole file written anew (settings, printed forms, map checks)",
         [](const QString& f) { return test::WriteFileBytes(f + QStringLiteral("/結果.csv"), QByteArray("earlier\r\n")); },
         [](const QString& f, QString* error) { return os::WriteFileReplacing(f + QStringLiteral("/結果.csv"), lotsOfText(200).toUtf8(), error) == os::ReplaceResult::Done; },
         QStringLiteral("結果.csv")},
        {"a workbook",
         [](const QString& f) {
             auto wb = xlsx::Workbook::create();
             wb->sheet(1)->cells(1, 1).setText(QStringLiteral("前のブック"));
             return wb->saveAs(f + QStringLiteral("/帳票.xlsx"));
         },
         [](const QString& f, QString* error) {
             auto wb = xlsx::Workbook::create();
             for (int r = 1; r <= 2000; ++r) wb->sheet(1)->cells(r, 1).setText(lotsOfText(3) + QString::number(r));
             return wb->saveAs(f + QStringLiteral("/帳票.xlsx"), error);
         },
         QStringLiteral("帳票.xlsx")},
        {"a database compaction",
         [](const QString& f) { return makeDatabase(f + QStringLiteral("/Input.mdb"), 400); },
         [](const QString& f, QString* error) {
             ErrInfo e;
             const bool ok = CompactDatabaseFile(f + QStringLiteral("/Input.mdb"), &e);
             if (!ok) *error = e.description;
             return ok;
         },
         QStringLiteral("Input.mdb")},
        {"a database set built over an earlier one",
         [](const QString& f) {
             bool ok = true;
             for (DbRole role : DatabaseRoles())
                 ok = ok && test::WriteFileBytes(f + u'/' + DatabaseFileName(role), QByteArray("earlier ") + DatabaseFileName(role).toUtf8());
             return ok;
         },
         [](const QString& f, QString* error) { return BuildDatabaseSet(f, QStringLiteral(FENDLE_DATA_DIR), true, error); },
         QStringLiteral("Input.mdb")},
        {"exported text files placed together",
         [](const QString& f) {
             return test::WriteFileBytes(f + QStringLiteral("/a.csv"), QByteArray("earlier a\r\n")) &&
                    test::WriteFileBytes(f + QStringLiteral("/b.csv"), QByteArray("earlier b\r\n"));
         },
         [](const QString& f, QString* error) {
             return PlaceExportFiles({{f + QStringLiteral("/a.csv"), {lotsOfText(200)}}, {f + QStringLiteral("/b.csv"), {QStringLiteral("b")}}},
                                     error);
         },
         QStringLiteral("b.csv")},
    };
}

// Each writer's save over its earlier file, made while the disk refuses
// (`refusing` runs the save so): it must fail with a reason and leave the
// folder exactly as it was, the earlier file whole and no temporary file.
void expectRefusedSavesLeaveTheEarlierFiles(const std::function<bool(const std::function<bool()>& save)>& refusing)
{
    for (const OnDiskWriter& w : onDiskWriters()) {
        SCOPED_TRACE(w.name);
        test::TempFolder tmp;
        ASSERT_TRUE(w.prepare(tmp.path()));
        const std::vector<std::string> before = folderContents(tmp.path());
        ASSERT_FALSE(before.empty());
        QString error;
        EXPECT_FALSE(refusing([&] { return w.save(tmp.path(), &error); }));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(folderContents(tmp.path()), before);
    }
}

}  // namespace

TEST(FileSync, ASaveOntoAFullDiskIsReportedAndLeavesTheEarlierFileAsItWas)
{
    expectRefusedSavesLeaveTheEarlierFiles([](const std::function<bool()>& save) {
        FileSizeLimit full(kFullAfterBytes);
        EXPECT_TRUE(full.set());
        return save();
    });
}

TEST(FileSync, ASaveWhoseFileTheDiskCannotSyncIsReportedAndLeavesTheEarlierFileAsItWas)
{
    // Every file fails to sync; folders sync.
    QStringList refused;
    expectRefusedSavesLeaveTheEarlierFiles([&](const std::function<bool()>& save) {
        refused.clear();
        os::SetSyncFailureForTest([&](const QString& path) {
            if (QFileInfo(path).isDir()) return false;
            refused << path;
            return true;
        });
        const bool saved = save();
        os::SetSyncFailureForTest({});
        EXPECT_FALSE(refused.isEmpty());
        return saved;
    });
    // The reason names the disk where the writer gives one.
    test::TempFolder tmp;
    os::SetSyncFailureForTest([](const QString& path) { return !QFileInfo(path).isDir(); });
    QString error;
    const bool saved = os::WriteFileReplacing(tmp.file(QStringLiteral("a.csv")), "a", &error) != os::ReplaceResult::Unchanged;
    os::SetSyncFailureForTest({});
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains(QStringLiteral("ディスクに書き込めませんでした"))) << error.toStdString();
}

TEST(FileSync, ASavedFileIsSyncedUnderItsTemporaryNameAndItsFolderAfterTheRename)
{
    for (const OnDiskWriter& w : onDiskWriters()) {
        SCOPED_TRACE(w.name);
        test::TempFolder tmp;
        ASSERT_TRUE(w.prepare(tmp.path()));
        const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
        const QString target = folder + u'/' + w.target;
        QStringList synced;
        QMap<QString, bool> targetIsNew;  // at each path's sync: does the target hold the new content?
        const QByteArray earlier = test::FileBytes(target);
        os::SetSyncFailureForTest([&](const QString& path) {
            synced << QFileInfo(path).absoluteFilePath();
            targetIsNew[synced.last()] = test::FileBytes(target) != earlier;
            return false;
        });
        QString error;
        const bool saved = w.save(tmp.path(), &error);
        os::SetSyncFailureForTest({});
        ASSERT_TRUE(saved) << error.toStdString();
        ASSERT_NE(test::FileBytes(target), earlier);
        // A file beside the target synced while the target still held the
        // earlier content (the temporary file, before the rename) ...
        bool fileBeforeRename = false;
        for (const QString& p : synced)
            if (p != folder && QFileInfo(p).absolutePath() == folder && !targetIsNew.value(p)) fileBeforeRename = true;
        EXPECT_TRUE(fileBeforeRename) << synced.join(u' ').toStdString();
        // ... and the folder last, once the new file had its name.
        ASSERT_FALSE(synced.isEmpty());
        EXPECT_EQ(synced.last(), folder);
        EXPECT_TRUE(targetIsNew.value(folder));
        // Nothing but the saved files stays.
        for (const std::string& entry : folderContents(tmp.path())) EXPECT_NE(entry.front(), '.') << entry;
    }
}

TEST(FileSync, WriteFileReplacingKeepsTheEarlierFilesPermissionsAndWritesThroughALink)
{
    test::TempFolder tmp;
    const QString real = tmp.file(QStringLiteral("real.ini"));
    const QString link = tmp.file(QStringLiteral("link.ini"));
    ASSERT_TRUE(test::WriteFileBytes(real, "earlier"));
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(real, link));
    QString error;
    ASSERT_EQ(os::WriteFileReplacing(link, "new", &error), os::ReplaceResult::Done) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(test::FileBytes(real), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(real) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOwner | QFile::ReadOwner),
              QFile::ReadOwner | QFile::WriteOwner);
    // Into a folder that does not exist: a reason, nothing made.
    EXPECT_EQ(os::WriteFileReplacing(tmp.file(QStringLiteral("no/such/x.ini")), "x", &error), os::ReplaceResult::Unchanged);
    EXPECT_FALSE(error.isEmpty());
}

namespace {

// One step of a replace made to fail through the test hook: which call
// fails, what Temporary::replace then says, and whether the new file is in place.
struct ReplaceStepCase {
    const char* name;
    std::function<bool(os::FileStep, const QString& path, const QString& folder)> fails;
    os::ReplaceResult result;
    bool newInPlace;
};

std::vector<ReplaceStepCase> replaceStepCases()
{
    using os::FileStep;
    return {
        {"nothing fails", [](FileStep, const QString&, const QString&) { return false; }, os::ReplaceResult::Done, true},
        {"the temporary file's sync", [](FileStep s, const QString& p, const QString&) { return s == FileStep::Sync && QFileInfo(p).isFile(); },
         os::ReplaceResult::Unchanged, false},
        {"the rename", [](FileStep s, const QString&, const QString&) { return s == FileStep::Rename; }, os::ReplaceResult::Unchanged, false},
        {"the folder's sync after the rename", [](FileStep s, const QString& p, const QString& folder) { return s == FileStep::Sync && p == folder; },
         os::ReplaceResult::PlacedNotSynced, true},
    };
}

// Every name in a folder, hidden ones too.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(FileSync, ReplaceSaysWhetherNothingChangedOrTheNewFileIsInPlaceWithoutItsFolderSynced)
{
    for (const ReplaceStepCase& c : replaceStepCases()) {
        SCOPED_TRACE(c.name);
        test::TempFolder tmp;
        const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
        const QString target = folder + QStringLiteral("/帳票.xlsx");
        ASSERT_TRUE(test::WriteFileBytes(target, "earlier"));
        os::Temporary temp;
        QString error;
        ASSERT_TRUE(temp.create(target, os::Temporary::Kind::File, &error)) << error.toStdString();
        ASSERT_TRUE(temp.write("new", &error)) << error.toStdString();
        os::SetFileFailureForTest([&](os::FileStep s, const QString& p, const QString&) { return c.fails(s, QFileInfo(p).absoluteFilePath(), folder); });
        const os::ReplaceResult result = temp.replace(&error);
        os::SetFileFailureForTest({});
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(test::FileBytes(target), c.newInPlace ? QByteArray("new") : QByteArray("earlier"));
        EXPECT_EQ(namesIn(folder), QStringList{QStringLiteral("帳票.xlsx")}) << "no temporary file stays";
        EXPECT_EQ(error.isEmpty(), result == os::ReplaceResult::Done) << error.toStdString();
        // The new file in place is said so, in the one wording, and the reason follows.
        const QString inPlace = QStringLiteral("[%1]は保存しましたが、ディスクへの書き込みを確認できませんでした（").arg(QDir::toNativeSeparators(target));
        EXPECT_EQ(error.startsWith(inPlace), result == os::ReplaceResult::PlacedNotSynced) << error.toStdString();
        if (result == os::ReplaceResult::PlacedNotSynced) EXPECT_TRUE(error.contains(QStringLiteral("をディスクに書き込めませんでした"))) << error.toStdString();
        // A whole new file written beside the target says the same by its result and reason.
        ASSERT_TRUE(test::WriteFileBytes(target, "earlier"));
        os::SetFileFailureForTest([&](os::FileStep s, const QString& p, const QString&) { return c.fails(s, QFileInfo(p).absoluteFilePath(), folder); });
        error.clear();
        const os::ReplaceResult written = os::WriteFileReplacing(target, "new", &error);
        os::SetFileFailureForTest({});
        EXPECT_EQ(written, result);
        EXPECT_EQ(test::FileBytes(target), c.newInPlace ? QByteArray("new") : QByteArray("earlier"));
        EXPECT_EQ(error.startsWith(inPlace), result == os::ReplaceResult::PlacedNotSynced) << error.toStdString();
        EXPECT_EQ(namesIn(folder), QStringList{QStringLiteral("帳票.xlsx")});
        // A workbook saved over it: saveTo says the same, and saveAs counts a
        // new file in place as saved, the warning in its reason.
        for (const bool asBool : {false, true}) {
            SCOPED_TRACE(asBool ? "saveAs" : "saveTo");
            ASSERT_TRUE(test::WriteFileBytes(target, "earlier"));
            auto wb = xlsx::Workbook::create();
            wb->sheet(1)->cells(1, 1).setText(QStringLiteral("新しいブック"));
            os::SetFileFailureForTest([&](os::FileStep s, const QString& p, const QString&) { return c.fails(s, QFileInfo(p).absoluteFilePath(), folder); });
            error.clear();
            if (asBool)
                EXPECT_EQ(wb->saveAs(target, &error), c.newInPlace) << error.toStdString();
            else
                EXPECT_EQ(wb->saveTo(target, &error), result) << error.toStdString();
            os::SetFileFailureForTest({});
            auto back = xlsx::Workbook::open(target);
            EXPECT_EQ(back && back->sheet(1)->text(1, 1) == QStringLiteral("新しいブック"), c.newInPlace);
            EXPECT_EQ(error.startsWith(inPlace), result == os::ReplaceResult::PlacedNotSynced) << error.toStdString();
            EXPECT_EQ(namesIn(folder), QStringList{QStringLiteral("帳票.xlsx")});
        }
    }
}

TEST(FileSync, AWriteRemovesTheTemporaryFilesACutOffWriteOfTheSameTargetLeftAndNothingElse)
{
    test::TempFolder tmp;
    const QString folder = tmp.path() + u'/';
    const QString target = folder + QStringLiteral("TovSys.ini");
    ASSERT_TRUE(test::WriteFileBytes(target, "earlier"));
    // left by writes of the target that were cut off
    const QStringList stale = {QStringLiteral(".TovSys.ini.saving-1a2b3c4d"), QStringLiteral(".TovSys.ini.saving-0")};
    // not temporary files of this target's writes
    const QStringList others = {QStringLiteral(".TovSys.ini.saving-xyz"),      QStringLiteral(".TovSys.ini.saving-1a2b3c4d5"),
                                QStringLiteral(".TovSys.ini.saving-"),         QStringLiteral(".TovSys.ini.saving-12ab.keep"),
                                QStringLiteral(".Other.ini.saving-12ab"),      QStringLiteral("TovSys.ini.saving-12ab"),
                                QStringLiteral(".TovSys.ini.saving-ABCD"),     QStringLiteral(".TovSys.ini.saving")};
    for (const QString& name : stale + others) ASSERT_TRUE(test::WriteFileBytes(folder + name, "left"));
    // a folder and a link of the pattern are never entered nor removed
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral(".TovSys.ini.saving-ff/inside")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral(".TovSys.ini.saving-xyz"), folder + QStringLiteral(".TovSys.ini.saving-ee")));
    // one another write still holds (it keeps its temporary file locked)
    const QString held = folder + QStringLiteral(".TovSys.ini.saving-beef");
    ASSERT_TRUE(test::WriteFileBytes(held, "being written"));
    const int heldFd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(heldFd, 0);
    ASSERT_EQ(::flock(heldFd, LOCK_EX), 0);

    QString error;
    ASSERT_EQ(os::WriteFileReplacing(target, "new", &error), os::ReplaceResult::Done) << error.toStdString();
    ::close(heldFd);
    EXPECT_EQ(test::FileBytes(target), QByteArray("new"));
    for (const QString& name : stale) EXPECT_FALSE(QFileInfo::exists(folder + name)) << name.toStdString();
    for (const QString& name : others) EXPECT_EQ(test::FileBytes(folder + name), QByteArray("left")) << name.toStdString();
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral(".TovSys.ini.saving-ff/inside")).isDir());
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral(".TovSys.ini.saving-ee")).isSymLink());
    EXPECT_EQ(test::FileBytes(held), QByteArray("being written"));
}

TEST(FileSync, SyncTreeSyncsRegularFilesAndFoldersAndPassesPipesAndLinksBy)
{
    test::TempFolder tmp;
    const QString tree = QFileInfo(tmp.path()).absoluteFilePath() + QStringLiteral("/set");
    ASSERT_TRUE(QDir().mkpath(tree + QStringLiteral("/Csv")));
    ASSERT_TRUE(test::WriteFileBytes(tree + QStringLiteral("/Csv/a.csv"), "a"));
    ASSERT_TRUE(test::WriteFileBytes(tree + QStringLiteral("/K.txt"), "k"));
    // A pipe nothing writes to: opening it for reading would wait for ever.
    const QString fifo = tree + QStringLiteral("/Csv/pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(fifo, tree + QStringLiteral("/link-to-pipe")));
    ASSERT_TRUE(QFile::link(tree + QStringLiteral("/K.txt"), tree + QStringLiteral("/link-to-file")));

    QStringList synced;
    os::SetSyncFailureForTest([&](const QString& path) {
        synced << QDir(tree).relativeFilePath(path);
        return false;
    });
    auto run = std::async(std::launch::async, [&] {
        QString error;
        const bool ok = os::SyncTree(tree, &error);
        return std::make_pair(ok, error);
    });
    const bool finished = run.wait_for(std::chrono::milliseconds(test::kHangGuardMs)) == std::future_status::ready;
    if (!finished) {
        // Let the run go: a writer opens the pipe.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
    }
    const auto [ok, error] = run.get();
    os::SetSyncFailureForTest({});
    ASSERT_TRUE(finished) << "SyncTree waited on a pipe";
    EXPECT_TRUE(ok) << error.toStdString();
    synced.sort();
    EXPECT_EQ(synced, (QStringList{QStringLiteral("."), QStringLiteral("Csv"), QStringLiteral("Csv/a.csv"), QStringLiteral("K.txt")}));
}

TEST(FileSync, SyncTreeSyncsAFileItMayNotReadThroughItsFileSystem)
{
    // The tests run as root, who reads a file of mode 000 all the same: the
    // run takes an ordinary user's file identity for its file accesses while
    // it syncs (setfsuid; root gives up its right to pass permissions then),
    // so the file truly cannot be opened. Without the right to change it (not
    // root) a file of mode 000 is unreadable anyway.
    test::TempFolder tmp;
    const QString tree = QFileInfo(tmp.path()).absoluteFilePath() + QStringLiteral("/set");
    ASSERT_TRUE(QDir().mkpath(tree));
    const QString secret = tree + QStringLiteral("/secret.csv");
    ASSERT_TRUE(test::WriteFileBytes(secret, "secret"));
    ASSERT_TRUE(test::WriteFileBytes(tree + QStringLiteral("/open.csv"), "open"));
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0), 0);
    for (const QString& f : {tmp.path(), tree})
        ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0755), 0);

    const test::OrdinaryUserFiles asNobody;
    const int probe = ::open(QFile::encodeName(secret).constData(), O_RDONLY | O_CLOEXEC);
    if (probe >= 0) ::close(probe);
    ASSERT_LT(probe, 0) << "the file of mode 000 could still be read";

    QStringList synced;
    os::SetSyncFailureForTest([&](const QString& path) {
        synced << QFileInfo(path).fileName();
        return false;
    });
    QString error;
    const bool ok = os::SyncTree(tree, &error);
    os::SetSyncFailureForTest({});
    EXPECT_TRUE(ok) << error.toStdString();
    EXPECT_TRUE(synced.contains(QStringLiteral("secret.csv"))) << synced.join(u' ').toStdString();
    EXPECT_TRUE(synced.contains(QStringLiteral("open.csv")));
    // And a disk that cannot take it is reported for that file too.
    os::SetSyncFailureForTest([&](const QString& path) { return path.endsWith(QStringLiteral("secret.csv")); });
    error.clear();
    EXPECT_FALSE(os::SyncTree(tree, &error));
    os::SetSyncFailureForTest({});
    EXPECT_TRUE(error.contains(QStringLiteral("secret.csv")) && error.contains(QStringLiteral("ディスクに書き込めませんでした"))) << error.toStdString();
}

TEST(FileSync, ExportedFilesPlacedTogetherKeepTheirEarlierFilesUntilTheFolderIsSynced)
{
    test::TempFolder tmp;
    const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
    const QString a = folder + QStringLiteral("/a.csv"), b = folder + QStringLiteral("/b.csv");
    const auto prepare = [&] {
        return test::WriteFileBytes(a, "earlier a\r\n") && test::WriteFileBytes(b, "earlier b\r\n");
    };
    const std::vector<ExportTextFile> files = {{a, {QStringLiteral("new a")}}, {b, {QStringLiteral("new b")}}};
    // Normally: when the folder is synced after the renames the new files are
    // in place, the earlier ones aside and the journal of the placing beside
    // them; afterwards only the new files.
    ASSERT_TRUE(prepare());
    QStringList atFolderSync;
    os::SetSyncFailureForTest([&](const QString& path) {
        if (QFileInfo(path).absoluteFilePath() == folder && atFolderSync.isEmpty() && test::FileBytes(a) == "new a\r\n") atFolderSync = namesIn(folder);
        return false;
    });
    QString error;
    const bool placed = PlaceExportFiles(files, &error);
    os::SetSyncFailureForTest({});
    ASSERT_TRUE(placed) << error.toStdString();
    EXPECT_EQ(atFolderSync, (QStringList{QStringLiteral(".a.csv.placing"), QStringLiteral(".a.csv.replaced"), QStringLiteral(".b.csv.replaced"),
                                         QStringLiteral("a.csv"), QStringLiteral("b.csv")}));
    EXPECT_EQ(namesIn(folder), (QStringList{QStringLiteral("a.csv"), QStringLiteral("b.csv")}));
    EXPECT_EQ(test::FileBytes(a), QByteArray("new a\r\n"));
    // A folder that cannot be synced: reported, and the earlier files are back.
    ASSERT_TRUE(prepare());
    os::SetSyncFailureForTest([&](const QString& path) { return QFileInfo(path).absoluteFilePath() == folder; });
    error.clear();
    EXPECT_FALSE(PlaceExportFiles(files, &error));
    os::SetSyncFailureForTest({});
    EXPECT_TRUE(error.contains(QStringLiteral("ディスクに書き込めませんでした"))) << error.toStdString();
    EXPECT_EQ(namesIn(folder), (QStringList{QStringLiteral("a.csv"), QStringLiteral("b.csv")}));
    EXPECT_EQ(test::FileBytes(a), QByteArray("earlier a\r\n"));
    EXPECT_EQ(test::FileBytes(b), QByteArray("earlier b\r\n"));
    // The renames go through the same layer (and its hook).
    ASSERT_TRUE(prepare());
    int renames = 0;
    // (b's new file refused its name; putting the earlier files back is not)
    os::SetFileFailureForTest([&](os::FileStep s, const QString& from, const QString& to) {
        if (s == os::FileStep::Rename) ++renames;
        return s == os::FileStep::Rename && to == b && QFileInfo(from).fileName().startsWith(QStringLiteral(".b.csv.saving-"));
    });
    EXPECT_FALSE(PlaceExportFiles(files, &error));
    os::SetFileFailureForTest({});
    EXPECT_GE(renames, 4);
    EXPECT_EQ(namesIn(folder), (QStringList{QStringLiteral("a.csv"), QStringLiteral("b.csv")}));
    EXPECT_EQ(test::FileBytes(a), QByteArray("earlier a\r\n"));
    EXPECT_EQ(test::FileBytes(b), QByteArray("earlier b\r\n"));
}

// A folder the disk cannot take is reported by its own name, wherever it is
// in the tree (a folder below the set, the set itself), and a folder that is
// not there is reported as not opened.
TEST(FileSync, AFolderSyncThatFailsIsReportedByTheFolder)
{
    test::TempFolder tmp;
    const QString tree = QFileInfo(tmp.path()).absoluteFilePath() + QStringLiteral("/set");
    ASSERT_TRUE(QDir().mkpath(tree + QStringLiteral("/Csv")));
    ASSERT_TRUE(test::WriteFileBytes(tree + QStringLiteral("/Csv/a.csv"), "a"));
    for (const QString& failing : {tree + QStringLiteral("/Csv"), tree}) {
        SCOPED_TRACE(failing.toStdString());
        os::SetSyncFailureForTest([&](const QString& path) { return QFileInfo(path).absoluteFilePath() == failing; });
        QString error;
        const bool tree_ok = os::SyncTree(tree, &error);
        QString folderError;
        const bool folder_ok = os::SyncFolder(failing, &folderError);
        os::SetSyncFailureForTest({});
        EXPECT_FALSE(tree_ok);
        EXPECT_EQ(error, QStringLiteral("フォルダ[%1]をディスクに書き込めませんでした（%2）。")
                             .arg(QDir::toNativeSeparators(failing), QStringLiteral("ディスクの読み書きでエラーが起きました")));
        EXPECT_FALSE(folder_ok);
        EXPECT_EQ(folderError, error);
    }
    QString error;
    EXPECT_FALSE(os::SyncFolder(tree + QStringLiteral("/無い"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("フォルダ[%1]を開けませんでした").arg(QDir::toNativeSeparators(tree + QStringLiteral("/無い")))))
        << error.toStdString();
}

// A set placed as one folder (the survey data file set): its tree synced,
// then renamed into its place, then the folders of both names synced. Every
// step is seen in its order; a step that fails stops it there and says so: the
// tree unsynced is not placed, a rename that fails leaves the set under its
// work name, a folder that cannot be synced after the rename leaves the set
// placed but not known to be on the disk.
TEST(FileSync, AFolderSetIsSyncedWholeThenRenamedAndTheFoldersOfBothNamesSynced)
{
    using os::FileStep;
    struct Case {
        const char* name;
        bool toOtherFolder;           // the set's place in another folder than its work name
        const char* failing;          // the step that fails ("sync <path>" or "rename"); none when empty
        bool treeSynced;
        os::ReplaceResult result;     // of the rename, when the tree was synced
    };
    const Case cases[] = {
        {"nothing fails", false, "", true, os::ReplaceResult::Done},
        {"nothing fails, into another folder", true, "", true, os::ReplaceResult::Done},
        {"a file of the set", false, "sync work/Csv/a.csv", false, os::ReplaceResult::Unchanged},
        {"a folder of the set", false, "sync work/Csv", false, os::ReplaceResult::Unchanged},
        {"the rename", false, "rename", true, os::ReplaceResult::Unchanged},
        {"the folder of the place", true, "sync out", true, os::ReplaceResult::PlacedNotSynced},
        {"the folder of the work name", true, "sync .", true, os::ReplaceResult::PlacedNotSynced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder tmp;
        const QString base = QFileInfo(tmp.path()).absoluteFilePath();
        const QString work = base + QStringLiteral("/work");
        const QString place = base + (c.toOtherFolder ? QStringLiteral("/out/81-001") : QStringLiteral("/81-001"));
        ASSERT_TRUE(QDir().mkpath(work + QStringLiteral("/Csv")));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(place).absolutePath()));
        ASSERT_TRUE(test::WriteFileBytes(work + QStringLiteral("/Csv/a.csv"), "a"));
        ASSERT_TRUE(test::WriteFileBytes(work + QStringLiteral("/K.txt"), "k"));
        QStringList steps;
        const QString failing = QString::fromUtf8(c.failing);
        os::SetFileFailureForTest([&](FileStep s, const QString& path, const QString&) {
            const QString step = s == FileStep::Rename ? QStringLiteral("rename")
                                                       : QStringLiteral("sync ") + QDir(base).relativeFilePath(QFileInfo(path).absoluteFilePath());
            steps << step;
            return step == failing;
        });
        QString error;
        const bool synced = os::SyncTree(work, &error);
        const os::ReplaceResult result = synced ? os::RenameSynced(work, place, &error) : os::ReplaceResult::Unchanged;
        os::SetFileFailureForTest({});
        EXPECT_EQ(synced, c.treeSynced) << error.toStdString();
        EXPECT_EQ(result, c.result) << error.toStdString();
        EXPECT_EQ(error.isEmpty(), result == os::ReplaceResult::Done) << error.toStdString();
        const bool placed = result != os::ReplaceResult::Unchanged;
        EXPECT_EQ(QFileInfo(place).isDir(), placed);
        EXPECT_EQ(QFileInfo(work).isDir(), !placed) << "the set is under one name, whole";
        EXPECT_EQ(test::FileBytes((placed ? place : work) + QStringLiteral("/Csv/a.csv")), QByteArray("a"));
        if (!c.treeSynced) {
            EXPECT_FALSE(steps.contains(QStringLiteral("rename")));
            EXPECT_EQ(steps.last(), failing) << "the sync stops at the step that failed";
            continue;
        }
        // every file and folder of the set synced before the rename, the set's folder last of them
        const qsizetype rename = steps.indexOf(QStringLiteral("rename"));
        ASSERT_GE(rename, 4) << steps.join(u',').toStdString();
        QStringList tree = steps.mid(0, rename);
        EXPECT_EQ(tree.last(), QStringLiteral("sync work"));
        tree.sort();
        EXPECT_EQ(tree, (QStringList{QStringLiteral("sync work"), QStringLiteral("sync work/Csv"), QStringLiteral("sync work/Csv/a.csv"),
                                     QStringLiteral("sync work/K.txt")}));
        if (c.result == os::ReplaceResult::Unchanged) {
            EXPECT_EQ(steps.size(), rename + 1) << "nothing is synced after a rename that failed";
            continue;
        }
        // after the rename: the folder of the new name, then (when another) that of the work name
        const QStringList after = steps.mid(rename + 1);
        const QStringList folders = c.toOtherFolder ? QStringList{QStringLiteral("sync out"), QStringLiteral("sync .")} : QStringList{QStringLiteral("sync .")};
        if (c.result == os::ReplaceResult::Done) {
            EXPECT_EQ(after, folders);
        } else {
            EXPECT_EQ(after.last(), failing);
            EXPECT_TRUE(error.contains(QStringLiteral("ディスクに書き込めませんでした"))) << error.toStdString();
        }
    }
}

// Two writers of one settings file at once (TovSys.ini is written by the main
// program, the checking tool and the settings program): each save makes its
// temporary file beside the file and first clears the temporaries that
// cut-off saves left, so a save must never take another's temporary file
// while that one is being written. Every save of every writer succeeds, and
// the file is whole at the end (a last save's content), with temporary files
// made unnamed and, as on a file system without unnamed files, by name.
TEST(FileSync, WritersOfOneFileAtOnceHaveEverySaveTaken)
{
    for (const bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "temporary files made by name" : "temporary files made unnamed");
        test::TempFolder tmp;
        const QString target = tmp.file(QStringLiteral("TovSys.ini"));
        ASSERT_TRUE(test::WriteFileBytes(target, "[Path]\r\n"));
        constexpr int kWriters = 4;
        constexpr int kSaves = 1500;
        os::SetTemporaryFilesByNameForTest(byName);
        std::vector<std::future<QStringList>> writers;
        for (int w = 0; w < kWriters; ++w)
            writers.push_back(std::async(std::launch::async, [&target, w] {
                QStringList refused;
                for (int i = 0; i < kSaves; ++i) {
                    QString error;
                    const QByteArray bytes = QStringLiteral("[Path]\r\nWriter=%1\r\nSave=%2\r\n").arg(w).arg(i).toUtf8();
                    if (os::WriteFileReplacing(target, bytes, &error) != os::ReplaceResult::Done) refused << error;
                }
                return refused;
            }));
        QStringList refused;
        for (auto& w : writers) refused += w.get();
        os::SetTemporaryFilesByNameForTest(false);
        EXPECT_TRUE(refused.isEmpty()) << refused.size() << " saves refused, the first: " << refused.value(0).toStdString();
        EXPECT_TRUE(test::FileBytes(target).endsWith(QByteArray("Save=") + QByteArray::number(kSaves - 1) + "\r\n")) << test::FileBytes(target).toStdString();
        EXPECT_EQ(namesIn(QFileInfo(target).absolutePath()), QStringList{QStringLiteral("TovSys.ini")});
    }
}

// Temporary folders beside one target made at once by several writers (each
// clearing the stale ones first): none takes another's folder while it is
// filled.
TEST(FileSync, TemporaryFoldersMadeAtOnceAreNeverTakenByAnother)
{
    test::TempFolder tmp;
    const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
    const QString target = folder + QStringLiteral("/81-001");
    constexpr int kWriters = 4;
    constexpr int kFolders = 1500;
    std::vector<std::future<QStringList>> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.push_back(std::async(std::launch::async, [&, w] {
            QStringList lost;
            for (int i = 0; i < kFolders; ++i) {
                os::Temporary t;
                QString error;
                if (!t.create(target, os::Temporary::Kind::Folder, &error)) {
                    lost << error;
                    continue;
                }
                const QByteArray mine = QByteArray::number(w * kFolders + i);
                if (!test::WriteFileBytes(t.path() + QStringLiteral("/K.txt"), mine) || test::FileBytes(t.path() + QStringLiteral("/K.txt")) != mine)
                    lost << t.path();
            }
            return lost;
        }));
    QStringList lost;
    for (auto& w : writers) lost += w.get();
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " folders lost, the first: " << lost.value(0).toStdString();
    EXPECT_EQ(namesIn(folder), QStringList{});
}

// A temporary folder left by a cut-off write is cleared by the next one made
// beside the same target (unless a writer still holds it); a file of the
// pattern, a link, or a temporary of another target stay.
TEST(FileSync, AFolderWriteRemovesTheTemporaryFoldersCutOffWritesLeftAndNothingElse)
{
    test::TempFolder tmp;
    const QString folder = QFileInfo(tmp.path()).absoluteFilePath() + u'/';
    const QString target = folder + QStringLiteral("81-001");
    ASSERT_TRUE(QDir().mkpath(target));
    const QString stale = folder + QStringLiteral(".81-001.saving-1a2b");
    ASSERT_TRUE(QDir().mkpath(stale + QStringLiteral("/Csv")));
    ASSERT_TRUE(test::WriteFileBytes(stale + QStringLiteral("/Csv/a.csv"), "left"));
    // a link inside the stale folder is removed, never followed
    const QString outside = folder + QStringLiteral("outside.txt");
    ASSERT_TRUE(test::WriteFileBytes(outside, "outside"));
    ASSERT_TRUE(QFile::link(outside, stale + QStringLiteral("/link")));
    const QStringList others = {QStringLiteral(".81-001.saving-xyz"), QStringLiteral(".81-002.saving-12ab"), QStringLiteral(".81-001.saving-beef")};
    for (const QString& name : others) ASSERT_TRUE(QDir().mkpath(folder + name));
    ASSERT_TRUE(test::WriteFileBytes(folder + QStringLiteral(".81-001.saving-ff"), "a file of the pattern"));
    // one another writer still holds
    const int heldFd = ::open(QFile::encodeName(folder + QStringLiteral(".81-001.saving-beef")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(heldFd, 0);
    ASSERT_EQ(::flock(heldFd, LOCK_EX), 0);

    os::Temporary t;
    QString error;
    ASSERT_TRUE(t.create(target, os::Temporary::Kind::Folder, &error)) << error.toStdString();
    ::close(heldFd);
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_EQ(test::FileBytes(outside), QByteArray("outside"));
    for (const QString& name : others) EXPECT_TRUE(QFileInfo(folder + name).isDir()) << name.toStdString();
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral(".81-001.saving-ff")).isFile());
    EXPECT_TRUE(QFileInfo(t.path()).isDir());
    EXPECT_TRUE(QFileInfo(t.path()).fileName().startsWith(QStringLiteral(".81-001.saving-")));
    const QString made = t.path();
    t.remove();
    EXPECT_FALSE(QFileInfo::exists(made));
}

// A temporary whose lock the file system refuses is never made: no
// temporary stands unlocked under a name (where a clean-up of another writer
// would take it from under its write), the making fails with a reason, and
// a whole-file write fails leaving the earlier file as it was. For a file
// made unnamed, by name, and for a folder.
TEST(FileSync, ATemporaryWhoseLockIsRefusedIsNotMadeAndLeavesNothing)
{
    struct LockCase {
        const char* name;
        os::Temporary::Kind kind;
        bool byName;
    };
    const LockCase cases[] = {
        {"a file made unnamed", os::Temporary::Kind::File, false},
        {"a file made by name", os::Temporary::Kind::File, true},
        {"a folder", os::Temporary::Kind::Folder, false},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder tmp;
        const QString folder = QFileInfo(tmp.path()).absoluteFilePath();
        const QString target = folder + QStringLiteral("/TovSys.ini");
        ASSERT_TRUE(test::WriteFileBytes(target, "earlier"));
        int locks = 0;
        os::SetTemporaryFilesByNameForTest(c.byName);
        os::SetFileFailureForTest([&](os::FileStep s, const QString& path, const QString&) {
            if (s != os::FileStep::Lock) return false;
            EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral(".TovSys.ini.saving-"))) << path.toStdString();
            ++locks;
            return true;
        });
        os::Temporary temp;
        QString error;
        const bool made = temp.create(target, c.kind, &error);
        const QStringList namesAfterCreate = namesIn(folder);
        bool written = false;
        QString writeError;
        if (c.kind == os::Temporary::Kind::File) written = os::WriteFileReplacing(target, "new", &writeError) != os::ReplaceResult::Unchanged;
        os::SetFileFailureForTest({});
        os::SetTemporaryFilesByNameForTest(false);
        EXPECT_GE(locks, 1) << "the lock step was not reached";
        EXPECT_FALSE(made);
        EXPECT_FALSE(temp.isOpen());
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(namesAfterCreate.join(u' ').toStdString(), "TovSys.ini") << "no temporary stands unlocked under a name";
        EXPECT_FALSE(written);
        if (c.kind == os::Temporary::Kind::File) EXPECT_FALSE(writeError.isEmpty());
        EXPECT_EQ(test::FileBytes(target), QByteArray("earlier"));
        EXPECT_EQ(namesIn(folder).join(u' ').toStdString(), "TovSys.ini");
    }
}
