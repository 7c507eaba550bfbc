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

#include <csignal>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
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
         [](const QString& f, QString* error) { return os::WriteFileReplacing(f + QStringLiteral("/結果.csv"), lotsOfText(200).toUtf8(), error); },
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
             const bool ok = CompactDatabaseFile(f + QStringLiteral("/Input.mdb"), QStringLiteral("compact.tmp"), &e);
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
    const bool saved = os::WriteFileReplacing(tmp.file(QStringLiteral("a.csv")), "a", &error);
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
    ASSERT_TRUE(os::WriteFileReplacing(link, "new", &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(test::FileBytes(real), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(real) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOwner | QFile::ReadOwner),
              QFile::ReadOwner | QFile::WriteOwner);
    // Into a folder that does not exist: a reason, nothing made.
    EXPECT_FALSE(os::WriteFileReplacing(tmp.file(QStringLiteral("no/such/x.ini")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}
