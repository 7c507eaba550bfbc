/*
 * Runs the aggregation on a copy of a sample survey, opened through the real main window, and
 * keeps the files it changed so that later test processes can copy them back instead of running it
 * again. AggregateSampleCached first checks that the copy still equals its ready set, then tries
 * to restore an entry, and otherwise runs the aggregation and keeps the result. An entry is a
 * folder with the changed files and a manifest of their SHA-1 values, named after edition, group,
 * sub-item and build key. The run works on program-wide state such as AppConfig and CurrentGyomu,
 * which is put back afterwards. Functions that return a QString for their outcome give an empty
 * one on success and the reason otherwise.
 */
#include "support/AggregatedSample.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/AggregationRun.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/SpreadGrid.h"
#include "support/MainWindowSteps.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <cstdio>
#include <cstring>

namespace fendle::test {

namespace aggregated_sample {

const QString kManifest = QStringLiteral("manifest.txt");

// Relative path -> SHA-1 (hex) of every file below a folder.
using FileHashes = QMap<QString, QByteArray>;

// An empty answer means the file could not be read. It never matches a manifest value, since
// ReadManifest accepts only 40 characters.
QByteArray FileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&f)) return QByteArray();
    return hash.result().toHex();
}

FileHashes HashesBelow(const QString& folder)
{
    FileHashes out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(folder).relativeFilePath(path), FileHash(path));
    }
    return out;
}

// The relative paths of every file below a folder, sorted.
QStringList FilesBelow(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and SameFolders compares the two lists position by position.
    out.sort();
    return out;
}

// True when the two files hold the same bytes (read side by side, no hash).
bool SameBytes(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    // Files of different size are told apart without reading them.
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size()) return false;
    constexpr qint64 kChunk = 1 << 20;
    QByteArray ba(kChunk, Qt::Uninitialized), bb(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 na = fa.read(ba.data(), kChunk);
        const qint64 nb = fb.read(bb.data(), kChunk);
        if (na < 0 || na != nb) return false;
        // Both files ended together, as the counts were equal up to here. A file of 2.5 MiB is
        // read as 1, 1 and 0.5 MiB, then 0; two empty files end in the first round.
        if (na == 0) return true;
        if (std::memcmp(ba.constData(), bb.constData(), size_t(na)) != 0) return false;
    }
}

// True when both folders hold the same files with the same bytes: a copy
// just made is compared with its ready set at the speed of reading them,
// where hashing both took several times as long in every test process.
bool SameFolders(const QString& a, const QString& b)
{
    const QStringList files = FilesBelow(a);
    if (files != FilesBelow(b)) return false;
    for (const QString& rel : files)
        if (!SameBytes(a + u'/' + rel, b + u'/' + rel)) return false;
    return true;
}

// The ready set's hashes, worked out once a process per folder (it is never written to).
const FileHashes& ReadyHashes(const QString& folder)
{
    // Lives as long as the process, so the returned reference stays usable after the call.
    static QMap<QString, FileHashes> known;
    auto it = known.find(folder);
    if (it == known.end()) it = known.insert(folder, HashesBelow(folder));
    return *it;
}

QString ReadyFolder(const SampleDatabases& copy) { return SampleSurveyOf(copy.survey().edition).survey.folder; }

// The variable that turns the cache off with "off" asks for messages with "trace", so tracing
// leaves the cache on.
bool Tracing() { return qEnvironmentVariable("FENDLE_AGGREGATION_CACHE") == QLatin1String("trace"); }

void Trace(const QString& what, const QElapsedTimer& timer)
{
    if (Tracing()) std::fprintf(stderr, "aggregation cache: %s (%lld ms)\n", qPrintable(what), static_cast<long long>(timer.elapsed()));
}

// The manifest's lines: "<relative path>\t<sha1>"; empty when unreadable or malformed.
FileHashes ReadManifest(const QString& entry)
{
    QFile f(entry + u'/' + kManifest);
    if (!f.open(QIODevice::ReadOnly)) return {};
    FileHashes out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'\t');
        // A SHA-1 value has 20 bytes, hence 40 hex digits. Paths with ".." are refused because
        // restore appends them to the copy's folder and could end up outside it. One bad line
        // voids the whole manifest.
        if (cells.size() != 2 || cells[0].isEmpty() || cells[0].contains(QStringLiteral("..")) || cells[1].size() != 40) return {};
        out.insert(cells[0], cells[1].toLatin1());
    }
    return out;
}

}  // namespace aggregated_sample

using namespace aggregated_sample;

QString OpenSampleProjectFromMainWindow(const SampleDatabases& copy, int group, int subItem)
{
    const SampleProject project = copy.survey().project(group, subItem);
    if (project.code == 0) return QStringLiteral("no sample project of group %1").arg(group);
    // Every box of the edition ticked, no input assistant: the list a surveyor sees first.
    const QString savedBoxes = AppConfig.BCode;
    const int savedAssist = AppConfig.InpAssist;
    AppConfig.BCode = QString();
    AppConfig.InpAssist = 0;
    // Unlike the two settings above, this one stays set on return, as the aggregation still
    // follows; AggregateSampleProject puts it back to 0.
    AppConfig.Systemflag = copy.survey().dam() ? 1 : 0;
    // The window is registered only if nobody did so before, and only then unregistered at the
    // end, so a caller's own registration survives.
    const bool registered = IsWindowRegistered(QStringLiteral("All_Main"));
    if (!registered) RegisterModelessWindow(QStringLiteral("All_Main"), [] { return new All_Main(); });
    QString error;
    {
        ScriptedMessages quiet;
        auto* main = new MainWindow(copy.survey().dam() ? Edition::Dam : Edition::River);
        main->show();
        QApplication::processEvents();
        const int row = ProjectRow(main, project.code);
        if (row == 0) {
            error = QStringLiteral("the main window does not list project %1").arg(project.code);
        } else {
            main->SS1->SetActiveCell(4, row);
            QApplication::processEvents();
            QTest::mouseClick(main->Command1[0], Qt::LeftButton);  // データ編集
            QApplication::processEvents();
            // Becomes null by itself when closing deletes the menu; the second test of it below
            // relies on that to delete only a menu that is still alive.
            QPointer<All_Main> menu;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<All_Main*>(w); m && m->isVisible()) menu = m;
            if (!menu) error = QStringLiteral("the data menu did not open");
            else if (CurrentGyomu.業務コード != project.code) error = QStringLiteral("the open project is not %1").arg(project.code);
            if (menu) {
                menu->close();
                QApplication::processEvents();
                if (menu) {
                    menu->setAttribute(Qt::WA_DeleteOnClose, false);
                    delete menu.data();
                }
            }
            // An earlier error is more telling and is not overwritten. The count has to be read
            // here, while quiet still exists.
            if (error.isEmpty() && quiet.count() != 0) error = QStringLiteral("opening the project showed a message: ") + quiet.calls().first().text;
        }
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        delete main;
    }
    if (!registered) UnregisterWindow(QStringLiteral("All_Main"));
    AppConfig.BCode = savedBoxes;
    AppConfig.InpAssist = savedAssist;
    return error;
}

QString AggregateSampleProject(const SampleDatabases& copy, int group, int subItem)
{
    {
        ScriptedMessages quiet;
        if (!LoadMasters()) return QStringLiteral("the masters could not be loaded");
    }
    const QString opened = OpenSampleProjectFromMainWindow(copy, group, subItem);
    if (!opened.isEmpty()) {
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
        AppConfig.Systemflag = 0;
        return opened;
    }
    // A cancel or partial results left by an earlier run in the same process would otherwise carry
    // over into this one.
    ProgressCancelled = false;
    SyukeiRun().reset();
    int result = 0;
    {
        ScriptedMessages quiet;
        SyuSuccessFlags flags{};
        result = RunSyuukeiHensyu(flags);
    }
    // Reset whether the run succeeded or not, so the next test starts without an open project.
    CurrentGyomu = GyomuInfo{};
    SurveyContext = SurveyContextRecord{};
    AppConfig.Systemflag = 0;
    return result == 1 ? QString() : QStringLiteral("the aggregation run answered %1").arg(result);
}

SampleAggregation AggregateSampleCached(const SampleDatabases& copy, int group, int subItem)
{
    SampleAggregation out;
    const AggregatedSampleCache cache(copy, group, subItem);
    QElapsedTimer timer;
    timer.start();
    // Must be worked out before the run, which changes the copy. keep() relies on it too: the
    // files it stores are valid for others only if the run began from the ready set.
    const bool usable = AggregatedSampleCache::enabled() && cache.copyUntouched();
    if (usable && cache.restore()) {
        // What the run leaves in memory besides its files: the masters loaded.
        ScriptedMessages quiet;
        if (!LoadMasters()) out.error = QStringLiteral("the masters could not be loaded");
        out.fromCache = true;
        Trace(QStringLiteral("restored ") + cache.entry(), timer);
        return out;
    }
    out.error = AggregateSampleProject(copy, group, subItem);
    // A failed run is never kept. Failing to keep a good one is only traced, since the copy itself
    // is already aggregated.
    if (out.error.isEmpty() && usable) {
        QString error;
        if (!cache.keep(&error)) Trace(QStringLiteral("not kept: ") + error, timer);
        else Trace(QStringLiteral("aggregated and kept ") + cache.entry(), timer);
    } else {
        Trace(usable ? QStringLiteral("aggregated (failed)") : QStringLiteral("aggregated without the cache"), timer);
    }
    return out;
}

AggregatedSampleCache::AggregatedSampleCache(const SampleDatabases& copy, int group, int subItem, QString buildKey)
    : copy_(copy), group_(group), subItem_(subItem), key_(buildKey.isEmpty() ? BuildersFingerprint() : buildKey)
{
}

QString AggregatedSampleCache::root()
{
    const QString shared = qEnvironmentVariable("FENDLE_TEST_CACHE");
    if (!shared.isEmpty()) return shared + QStringLiteral("/aggregated-sample");
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sample-survey-cache/aggregated");
}

bool AggregatedSampleCache::enabled() { return qEnvironmentVariable("FENDLE_AGGREGATION_CACHE") != QLatin1String("off"); }

bool AggregatedSampleCache::copyUntouched() const { return SameFolders(copy_.folder(), ReadyFolder(copy_)); }

// Group 3, sub-item 2 and key ab12 give a name ending in "-3-2-ab12". keep() splits the name at
// the dashes, so the edition name must not contain one.
QString AggregatedSampleCache::entry() const
{
    return root() + QStringLiteral("/%1-%2-%3-%4").arg(SampleEditionName(copy_.survey().edition)).arg(group_).arg(subItem_).arg(key_);
}

// Only the files changed by the run are put back; the others are right already, because the caller
// has checked the copy against the ready set.
bool AggregatedSampleCache::restore() const
{
    const QString from = entry();
    if (!QFileInfo(from).isDir()) return false;
    const FileHashes manifest = ReadManifest(from);
    // Every file is copied beside its target and checked before any is put in place.
    QStringList staged;
    // An unreadable or malformed manifest arrives here empty and counts as damage.
    bool whole = !manifest.isEmpty();
    for (auto it = manifest.cbegin(); whole && it != manifest.cend(); ++it) {
        const QString target = copy_.folder() + u'/' + it.key();
        const QString stage = target + QStringLiteral(".restoring");
        // QFile::copy does not overwrite, so a leftover from an interrupted restore would make it
        // fail.
        QFile::remove(stage);
        QDir().mkpath(QFileInfo(target).absolutePath());
        whole = QFile::copy(from + u'/' + it.key(), stage);
        // Listed before the hash is checked, so that a file copied with wrong content is cleaned
        // up as well.
        if (whole) staged << it.key();
        whole = whole && FileHash(stage) == it.value();
    }
    if (!whole) {
        for (const QString& rel : staged) QFile::remove(copy_.folder() + u'/' + rel + QStringLiteral(".restoring"));
        QDir(from).removeRecursively();  // damaged: the next run keeps a whole one
        return false;
    }
    // The program's handles on the files go while they are replaced.
    const bool wereOpen = static_cast<bool>(AppDb.InputDb);
    CloseInputDatabaseHandles();
    bool placed = true;
    for (const QString& rel : staged) {
        const QString target = copy_.folder() + u'/' + rel;
        // QFile::rename refuses an existing target, so the old file has to go first.
        QFile::remove(target);
        // The rename stands before placed in the condition so that it is tried for every file,
        // even after one has failed.
        placed = QFile::rename(target + QStringLiteral(".restoring"), target) && placed;
    }
    const bool reopened = !wereOpen || OpenInputDatabases();
    return placed && reopened;
}

bool AggregatedSampleCache::keep(QString* error) const
{
    auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    const FileHashes& ready = ReadyHashes(ReadyFolder(copy_));
    const FileHashes now = HashesBelow(copy_.folder());
    const QString target = entry();
    // Process id and random number keep processes that build the same entry at once out of each
    // other's folder.
    const QString building = target + QStringLiteral(".building-%1-%2")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(QRandomGenerator::global()->generate());
    QDir(building).removeRecursively();
    QStringList lines;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        // Files equal to the ready set are left out, as every fresh copy has them.
        if (ready.value(it.key()) == it.value() || it.key().endsWith(QStringLiteral("-journal"))) continue;
        const QString dest = building + u'/' + it.key();
        QDir().mkpath(QFileInfo(dest).absolutePath());
        if (!QFile::copy(copy_.folder() + u'/' + it.key(), dest) || FileHash(dest) != it.value()) {
            QDir(building).removeRecursively();
            return fail(QStringLiteral("could not copy ") + it.key());
        }
        lines << it.key() + u'\t' + QString::fromLatin1(it.value());
    }
    // An entry without lines would be read back as damaged, so none is made.
    if (lines.isEmpty()) {
        QDir(building).removeRecursively();
        return fail(QStringLiteral("the run changed no file"));
    }
    QFile manifest(building + u'/' + kManifest);
    if (!manifest.open(QIODevice::WriteOnly) || manifest.write((lines.join(u'\n') + u'\n').toUtf8()) <= 0) {
        QDir(building).removeRecursively();
        return fail(QStringLiteral("could not write the manifest"));
    }
    // Closing writes out what is still buffered, and Windows does not rename a folder with an open
    // file in it.
    manifest.close();
    // The entry appears under its final name only when files and manifest are complete, so a
    // reader never meets a half-built one.
    if (!QDir().rename(building, target)) {
        // Another process put the same entry in place first; its files serve.
        QDir(building).removeRecursively();
        return QFileInfo(target + u'/' + kManifest).exists() || fail(QStringLiteral("could not put the entry in place"));
    }
    // Entries of earlier builds of the same project go.
    const QString prefix = QFileInfo(target).fileName().section(u'-', 0, 2) + u'-';
    for (const QFileInfo& old : QDir(root()).entryInfoList({prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString name = old.fileName();
        // Folders still being built may belong to another running process and are left alone.
        if (name != QFileInfo(target).fileName() && !name.contains(QStringLiteral(".building-")))
            QDir(old.absoluteFilePath()).removeRecursively();
    }
    return true;
}

}  // namespace fendle::test
