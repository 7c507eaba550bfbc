/*
 * Takes snapshots of process-wide state around tests, reports what differs afterwards and puts it
 * back. Each part pairs a describing function, which turns one area of state into text lines, with
 * a keeping function, which copies that area and returns a function that restores it. A snapshot
 * runs both for the parts in its scope; comparing describes them again and diffs the lines, while
 * putting back calls the stored restorers. A test listener does this around cases and suites and
 * raises a failure on a difference; a scope guard restores the parts marked for it without
 * comparing.
 */
#include "support/ProcessState.h"

#include "checktool/shell/ToolStartup.h"
#include "checktool/shell/ToolState.h"
#include "checktool/shell/ToolWindows.h"
#include "foundation/DbAccess.h"
#include "foundation/FixedCodeLists.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/InputAssist.h"
#include "foundation/LogFile.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/Startup.h"
#include "foundation/WindowPlacement.h"
#include "foundation/WindowRegistry.h"
#include "platform/os/ProgramFolder.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QProcessEnvironment>
#include <QStyle>
#include <QWidget>
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace fendle::test {

namespace {
namespace process_state {

// ---- texts of values -------------------------------------------------------

QString Text(const QString& v) { return u'"' + v + u'"'; }
// For a bool this plain overload wins over the template below, which would also accept it as an
// arithmetic type, so flags read true or false rather than 1 or 0.
QString Text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
template <class N>
    requires std::is_arithmetic_v<N>
QString Text(N v)
{
    // A floating value comes out with Qt's default of six significant digits, so two that differ
    // further down give the same text.
    return QString::number(v);
}

// The type a function object holds, as the compiler names it ("empty" when
// none): a stand-in lambda of a test reads apart from the program's own.
template <class F>
QString Held(const std::function<F>& f)
{
    // Only the type of the target is told. Lambdas written at two places have two types and read
    // apart, while two objects of one lambda with other captured values read alike.
    if (!f) return QStringLiteral("empty");
    // Keyed by the address of the type's name, not its characters, which keeps the lookup cheap; a
    // type whose name sits at two addresses merely gets two entries with the same text.
    static std::unordered_map<const char*, QString> names;
    const char* mangled = f.target_type().name();
    const auto it = names.find(mangled);
    if (it != names.end()) return it->second;
    int status = 0;
    // The demangler returns a buffer from malloc, so it is released with free after the text is
    // copied; on failure it gives null, which free accepts, and the raw name is used.
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = status == 0 && plain ? QString::fromUtf8(plain) : QString::fromLatin1(mangled);
    std::free(plain);
    return names.emplace(mangled, name).first->second;
}

// The field's name is turned into the label, so FENDLE_FIELD(c, BCode) with the text 12 in it
// gives BCode="12". The matching Text overload is picked by the field's type; a field of a type
// without one does not compile.
#define FENDLE_FIELD(record, field) (QStringLiteral(#field "=") + Text(record.field))

// ---- the main program's window registry -------------------------------------

StatePart WindowRegistryPart()
{
    // The three values are the part's name, the function that describes it now and the function
    // that keeps it. The outer keeping lambda runs when the snapshot is taken; the function it
    // returns runs later, at the restore.
    return {QStringLiteral("the main program's window registry"),
            [] {
                QStringList lines;
                const auto& all = RegisteredWindows();
                for (auto it = all.constBegin(); it != all.constEnd(); ++it)
                    lines << it.key() + QStringLiteral(": ") +
                                 (it->modeless ? QStringLiteral("window ") + Held(it->modeless)
                                               : QStringLiteral("dialog ") + Held(it->modal));
                // A hash gives its entries in no fixed order, so without sorting the same registry
                // could read as changed.
                lines.sort();
                return lines;
            },
            [] {
                // A copy, not a reference: the restore compares the live registry with the names
                // and functions as they were when the snapshot was taken.
                const QHash<QString, RegisteredWindow> kept = RegisteredWindows();
                return std::function<void()>([kept] {
                    // keys() builds a list of its own, so names can be unregistered inside the
                    // loop without upsetting the iteration.
                    for (const QString& name : RegisteredWindows().keys())
                        if (!kept.contains(name)) UnregisterWindow(name);
                    // Names still present are registered again too, because a test can have put
                    // its own function under a name the program uses; removing the added names
                    // alone would not undo that.
                    for (auto it = kept.constBegin(); it != kept.constEnd(); ++it) {
                        if (it->modeless)
                            RegisterModelessWindow(it.key(), it->modeless);
                        else
                            RegisterModalWindow(it.key(), it->modal);
                    }
                });
            }};
}

// ---- the checking tool's window registry ------------------------------------

StatePart ToolWindowRegistryPart()
{
    // Works like the main program's registry part, but there is one kind of factory here, so no
    // choice between modeless and modal is needed.
    return {QStringLiteral("the checking tool's window registry"),
            [] {
                QStringList lines;
                const auto& all = quandel::RegisteredToolWindows();
                for (auto it = all.constBegin(); it != all.constEnd(); ++it)
                    lines << it.key() + QStringLiteral(": ") + Held(it.value());
                lines.sort();
                return lines;
            },
            [] {
                const QHash<QString, quandel::ToolWindowFactory> kept = quandel::RegisteredToolWindows();
                return std::function<void()>([kept] {
                    for (const QString& name : quandel::RegisteredToolWindows().keys())
                        if (!kept.contains(name)) quandel::UnregisterToolWindow(name);
                    for (auto it = kept.constBegin(); it != kept.constEnd(); ++it)
                        quandel::RegisterToolWindow(it.key(), it.value());
                });
            }};
}

// ---- the top-level windows ---------------------------------------------------

QString WindowLine(const QWidget* w)
{
    // A hidden plain widget with no name and no title that holds a label and a button named ok
    // reads: hidden QWidget holding QLabel, QPushButton ok. Visibility is part of the line, so
    // merely showing a window counts as a change.
    QString line = w->isVisible() ? QStringLiteral("shown ") : QStringLiteral("hidden ");
    line += QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) line += u' ' + w->objectName();
    if (!w->windowTitle().isEmpty()) line += QStringLiteral(" \"") + w->windowTitle() + u'"';
    if (w->objectName().isEmpty() && w->windowTitle().isEmpty()) {
        // a window without a name: what it holds tells where it comes from
        QStringList held;
        // Direct children only, and at most four of them, in the order they were added; layouts
        // and other objects that are not widgets are passed over.
        for (const QObject* child : w->children())
            if (child->isWidgetType() && held.size() < 4)
                held << QString::fromLatin1(child->metaObject()->className()) +
                            (child->objectName().isEmpty() ? QString() : u' ' + child->objectName());
        if (!held.isEmpty()) line += QStringLiteral(" holding ") + held.join(QStringLiteral(", "));
    }
    return line;
}

StatePart WindowsPart()
{
    return {QStringLiteral("the top-level windows"),
            [] {
                QStringList lines;
                for (const QWidget* w : QApplication::topLevelWidgets()) lines << WindowLine(w);
                // Two windows can give the same line, and both stay in the list, so the number of
                // equal lines matters in the comparison as well.
                lines.sort();
                return lines;
            },
            [] {
                // These pointers are later compared but never followed. The restore walks the
                // windows that exist then, so a kept window destroyed in the meantime is simply
                // not met, and it is not made again.
                QList<QWidget*> kept = QApplication::topLevelWidgets();
                QHash<QWidget*, bool> shown;
                for (QWidget* w : kept) shown.insert(w, w->isVisible());
                return std::function<void()>([kept, shown] {
                    // windows made since: gone; those there before: shown or hidden as they were
                    for (QWidget* w : QApplication::topLevelWidgets()) {
                        if (!kept.contains(w)) {
                            w->hide();
                            // Deletion is put off until the loop is done. Deleting here could also
                            // destroy a dialog owned by this window, which may still be ahead in
                            // the list being walked.
                            w->deleteLater();
                        } else if (w->isVisible() != shown.value(w)) {
                            w->setVisible(shown.value(w));
                        }
                    }
                    // Without this the windows would live on until some later event loop and still
                    // be listed when the next snapshot is taken.
                    RunDeferredDeletions();
                });
            }};
}

// ---- the settings ----------------------------------------------------------

QStringList ConfigLines(const SystemConfig& c)
{
    // A member left out of this list is still put back, since the whole record is copied, but a
    // change to it alone goes unreported. A new setting therefore belongs here as well.
    return {FENDLE_FIELD(c, InputDbPath),  FENDLE_FIELD(c, SyukeiDbPath), FENDLE_FIELD(c, OutputDbPath),
            FENDLE_FIELD(c, MasterDbPath), FENDLE_FIELD(c, MokurokuDbPath), FENDLE_FIELD(c, DataPath),
            FENDLE_FIELD(c, ChkPath),      FENDLE_FIELD(c, BCode),        FENDLE_FIELD(c, GCode),
            FENDLE_FIELD(c, SDate),        FENDLE_FIELD(c, Systemflag),   FENDLE_FIELD(c, InpAssist)};
}

// The settings files beside the built programs: no test writes there.
QStringList BuiltSettingsFiles()
{
    const QString bin = QStringLiteral(FENDLE_BIN_DIR);
    return {bin + u'/' + QLatin1String(kSysIniName), bin + u'/' + QLatin1String(kDbIniName)};
}

StatePart SettingsPart()
{
    return {QStringLiteral("the settings"),
            [] {
                QStringList lines;
                for (const QString& line : ConfigLines(AppConfig)) lines << QStringLiteral("AppConfig.") + line;
                lines << QStringLiteral("program folder=") + AppPath();
                // The contents go in as a digest, so the line stays short while a changed byte
                // still shows; a file that cannot be opened reads as none.
                for (const QString& path : BuiltSettingsFiles()) {
                    QFile f(path);
                    lines << path + u'=' +
                                 (f.open(QIODevice::ReadOnly)
                                      ? QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex())
                                      : QStringLiteral("none"));
                }
                return lines;
            },
            [] {
                const SystemConfig config = AppConfig;
                const QString folder = AppPath();
                const bool ownFolder = folder == QCoreApplication::applicationDirPath();
                QList<QPair<QString, QByteArray>> files;
                for (const QString& path : BuiltSettingsFiles()) {
                    QFile f(path);
                    files << qMakePair(path, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
                }
                return std::function<void()>([config, folder, ownFolder, files] {
                    AppConfig = config;
                    SetAppPath(ownFolder ? QString() : folder);
                    for (const auto& [path, bytes] : files) {
                        QFile f(path);
                        if (bytes.isNull()) {
                            f.remove();
                        } else if (f.open(QIODevice::ReadOnly) && f.readAll() != bytes) {
                            // QFile refuses to open a file that is already open, so the read
                            // handle is closed before the one for writing. A file whose bytes
                            // still match never gets here and is not rewritten.
                            f.close();
                            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
                        }
                    }
                });
            }};
}

// ---- the shared state --------------------------------------------------------

QStringList ProjectLines(const GyomuInfo& g)
{
    // As with the settings, the record is kept and restored whole, while only the members listed
    // here take part in the comparison.
    return {FENDLE_FIELD(g, 業務コード),     FENDLE_FIELD(g, 業務名),         FENDLE_FIELD(g, 地整コード),
            FENDLE_FIELD(g, 地整名),         FENDLE_FIELD(g, 事務所コード),   FENDLE_FIELD(g, 事務所名),
            FENDLE_FIELD(g, 水系コード),     FENDLE_FIELD(g, 水系名),         FENDLE_FIELD(g, 河川コード),
            FENDLE_FIELD(g, 河川名),         FENDLE_FIELD(g, 調査年度),       FENDLE_FIELD(g, 調査開始年度),
            FENDLE_FIELD(g, 調査終了年度),   FENDLE_FIELD(g, 分野コード),     FENDLE_FIELD(g, 入力業者名),
            FENDLE_FIELD(g, 入力者所属),     FENDLE_FIELD(g, 入力者氏名),     FENDLE_FIELD(g, 住所),
            FENDLE_FIELD(g, 電話番号),       FENDLE_FIELD(g, FAX),            FENDLE_FIELD(g, メールアドレス),
            FENDLE_FIELD(g, システム使用種別コード), FENDLE_FIELD(g, 種別コード), FENDLE_FIELD(g, システム使用目的概要),
            FENDLE_FIELD(g, SearchSuikeiCode), FENDLE_FIELD(g, SearchSuikeiName), FENDLE_FIELD(g, SearchTikenCode),
            FENDLE_FIELD(g, SearchTikenName), FENDLE_FIELD(g, OutsideSuikei),  FENDLE_FIELD(g, 調査管理番号),
            FENDLE_FIELD(g, 所在地コード),   FENDLE_FIELD(g, 所在地名),       FENDLE_FIELD(g, 管轄名),
            FENDLE_FIELD(g, 管轄コード),     FENDLE_FIELD(g, ダム名),         FENDLE_FIELD(g, ダムコード),
            FENDLE_FIELD(g, ダム湖名)};
}

QStringList UnitLines(const SurveyContextRecord& s)
{
    return {FENDLE_FIELD(s, 調査設定ID), FENDLE_FIELD(s, 分野コード), FENDLE_FIELD(s, 調査項目名),
            FENDLE_FIELD(s, 業務コード), FENDLE_FIELD(s, 業務名),     FENDLE_FIELD(s, 調査地区),
            FENDLE_FIELD(s, 調査回),     FENDLE_FIELD(s, 箇所番号),   FENDLE_FIELD(s, 底生調査区分コード),
            FENDLE_FIELD(s, コドラート番号), FENDLE_FIELD(s, 調査年度), FENDLE_FIELD(s, MenuStage)};
}

QStringList ToolStateLines(const quandel::CheckToolState& t)
{
    QStringList lines{FENDLE_FIELD(t, RunAbortFlag), FENDLE_FIELD(t, RunShowErrorFlag), FENDLE_FIELD(t, RunActive),
                      FENDLE_FIELD(t, ExportProjectFolder), FENDLE_FIELD(t, InportFolder)};
    // The names are joined in their own order, not sorted, so a change of order shows as a change.
    QStringList levels(t.MokurokuLevelNames.begin(), t.MokurokuLevelNames.end());
    lines << QStringLiteral("MokurokuLevelNames=") + levels.join(u',');
    lines << QStringLiteral("CheckTitles=") + t.CheckTitles.join(u',');
    return lines;
}

// Tells whether there is a handle, not which one, so a line stays the same when one open database
// takes the place of another.
QString Handle(const std::shared_ptr<Database>& db) { return db ? QStringLiteral("open") : QStringLiteral("none"); }

StatePart SharedStatePart()
{
    return {QStringLiteral("the shared state"),
            [] {
                QStringList lines;
                for (const QString& line : ProjectLines(CurrentGyomu)) lines << QStringLiteral("CurrentGyomu.") + line;
                for (const QString& line : UnitLines(SurveyContext)) lines << QStringLiteral("SurveyContext.") + line;
                // Lists are told by their number of rows alone, which keeps the report readable;
                // the keeping function below copies the rows themselves.
                lines << QStringLiteral("ProjectList rows=") + Text(ProjectList.size())
                      << QStringLiteral("RegionList rows=") + Text(RegionList.size())
                      << QStringLiteral("OfficeList rows=") + Text(OfficeList.size())
                      << QStringLiteral("WaterSystemList rows=") + Text(WaterSystemList.size())
                      << QStringLiteral("RiverList rows=") + Text(RiverList.size())
                      << QStringLiteral("SystemUseList rows=") + Text(SystemUseList.size())
                      << QStringLiteral("GentiSheetList rows=") + Text(GentiSheetList.size())
                      << QStringLiteral("BirdAreaList rows=") + Text(BirdAreaList.size());
                // Empty master lists give no line. One that a case fills with 47 rows thus shows
                // up as a single added line ending in rows=47, with no removed line ending in
                // rows=0 beside it.
                for (const MasterLoadInfo& load : MasterLoads())
                    if (const int rows = MasterCacheRows(load.number))
                        lines << QStringLiteral("master list %1 %2 rows=%3").arg(load.number).arg(load.table).arg(rows);
                lines << QStringLiteral("AppDb: workspace ") + (AppDb.DbWorkspace ? QStringLiteral("open") : QStringLiteral("none")) +
                             QStringLiteral(", input ") + Handle(AppDb.InputDb) + QStringLiteral(", master ") +
                             Handle(AppDb.MasterDb) + QStringLiteral(", catalog ") + Handle(AppDb.MokurokuDb) +
                             QStringLiteral(", aggregation ") + Handle(AppDb.SyukeiDb) + QStringLiteral(", output ") +
                             Handle(AppDb.OutputDb);
                lines << QStringLiteral("input assistant=") + Text(!InputAssist.isNull());
                return lines;
            },
            [] {
                // The member initialisers are the snapshot: they read the globals at the moment
                // the object is built. A member added here also needs its line in the restoring
                // function below.
                struct Kept {
                    GyomuInfo gyomu = CurrentGyomu;
                    SurveyContextRecord unit = SurveyContext;
                    std::vector<ProjectListEntry> projects = ProjectList;
                    std::vector<RegionEntry> regions = RegionList;
                    std::vector<OfficeEntry> offices = OfficeList;
                    std::vector<WaterSystemEntry> waterSystems = WaterSystemList;
                    std::vector<RiverEntry> rivers = RiverList;
                    QList<CodeNameItem> systemUse = SystemUseList, gentiSheets = GentiSheetList, birdAreas = BirdAreaList;
                    MasterCacheListsType masters = MasterCacheLists;
                    // The database handles in this copy are shared pointers, so the database
                    // objects live at least as long as the snapshot, even if a test clears AppDb.
                    ProgramDatabases databases = AppDb;
                    bool assistant = !InputAssist.isNull();
                };
                // std::function needs a target that can be copied. Sharing one constant object
                // lets copies of the restorer use the same snapshot instead of duplicating the
                // lists.
                auto kept = std::make_shared<const Kept>();
                return std::function<void()>([kept] {
                    // An assistant made since is released; one that existed at the snapshot and
                    // has gone is not made again.
                    if (!kept->assistant) ReleaseInputAssist();
                    CurrentGyomu = kept->gyomu;
                    SurveyContext = kept->unit;
                    ProjectList = kept->projects;
                    RegionList = kept->regions;
                    OfficeList = kept->offices;
                    WaterSystemList = kept->waterSystems;
                    RiverList = kept->rivers;
                    SystemUseList = kept->systemUse;
                    GentiSheetList = kept->gentiSheets;
                    BirdAreaList = kept->birdAreas;
                    MasterCacheLists = kept->masters;
                    // Runs before AppDb is overwritten, while it still names the handles opened
                    // since. If the workspace or the input database was open at the snapshot,
                    // nothing is closed here and only the handles are assigned back.
                    if (!kept->databases.DbWorkspace && !kept->databases.InputDb) CloseInputDatabaseHandles();
                    AppDb = kept->databases;
                });
            }};
}

// ---- the program's flags and hooks ----------------------------------------------

StatePart FlagsPart()
{
    return {QStringLiteral("the program's flags and hooks"),
            [] {
                QStringList lines;
                lines << QStringLiteral("form stack depth=") + Text(FormStack().depth());
                lines << QStringLiteral("report object=") + Text(ReportObject != nullptr);
                lines << QStringLiteral("ProgressCancelled=") + Text(ProgressCancelled)
                      << QStringLiteral("progress event slice ms=") + Text(ProgressEventSliceMs())
                      << QStringLiteral("progress slice clock=") + Held(ProgressSliceClock())
                      << QStringLiteral("progress bar clock=") + Held(MsgFrm::Clock());
                lines << QStringLiteral("windows kept on the screen=") + Text(WindowsKeptOnScreen());
                lines << QStringLiteral("main program's instance lock held=") + Text(HoldsInstanceLock())
                      << QStringLiteral("checking tool's lock held=") + Text(quandel::HoldsToolLock());
                for (const QString& line : ToolStateLines(quandel::ToolState())) lines << QStringLiteral("ToolState.") + line;
                lines << QStringLiteral("message handler=") + Text(MessageService::hasHandler());
                lines << QStringLiteral("log=") + Text(AppLog() != nullptr);
                return lines;
            },
            [] {
                struct Kept {
                    // Several entries of this struct are only a depth or a yes or no. They cannot
                    // rebuild what was there; they decide whether the restore may clear what has
                    // been added since.
                    int formStackDepth = FormStack().depth();
                    std::shared_ptr<c_Tabulon_40> report = ReportObject;
                    bool cancelled = ProgressCancelled;
                    int sliceMs = ProgressEventSliceMs();
                    std::function<qint64()> sliceClock = ProgressSliceClock();
                    std::function<int()> barClock = MsgFrm::Clock();
                    bool onScreen = WindowsKeptOnScreen();
                    bool instanceLock = HoldsInstanceLock();
                    bool toolLock = quandel::HoldsToolLock();
                    quandel::CheckToolState tool = quandel::ToolState();
                    bool handler = MessageService::hasHandler();
                    // A plain pointer that the snapshot does not own: whoever installed this log
                    // must keep it alive until the state has been put back.
                    c_Log_40* log = AppLog();
                };
                auto kept = std::make_shared<const Kept>();
                return std::function<void()>([kept] {
                    // The stack is emptied only if it was empty before. Had it held two forms at
                    // the snapshot and three now, it would be left alone, since a reset would drop
                    // the first two as well.
                    if (kept->formStackDepth == 0) FormStack().reset();
                    ReportObject = kept->report;
                    ProgressCancelled = kept->cancelled;
                    // This function and the clock functions below return references to the stored
                    // values, so assigning to the call sets them.
                    ProgressEventSliceMs() = kept->sliceMs;
                    ProgressSliceClock() = kept->sliceClock;
                    MsgFrm::Clock() = kept->barClock;
                    if (WindowsKeptOnScreen() != kept->onScreen) KeepWindowsOnScreen(kept->onScreen);
                    // Locks go one way: one taken since the snapshot is let go, while one that was
                    // held then and has been released is not taken again.
                    if (!kept->instanceLock && HoldsInstanceLock()) ResetStartupForTest();
                    if (!kept->toolLock && quandel::HoldsToolLock()) quandel::ResetToolStartupForTest();
                    quandel::ToolState() = kept->tool;
                    // The handler itself is not kept, only whether there was one. A handler added
                    // where there was none is removed; one that replaced another stays.
                    if (!kept->handler && MessageService::hasHandler()) MessageService::setHandler({});
                    SetAppLog(kept->log);
                });
            }};
}

// ---- the process ---------------------------------------------------------------

StatePart ProcessPart()
{
    return {QStringLiteral("the process"),
            [] {
                QStringList lines = QProcessEnvironment::systemEnvironment().toStringList();
                // Sorted before the remaining lines are added, so only the environment is
                // reordered and the fixed entries keep their places at the end.
                lines.sort();
                for (QString& line : lines) line.prepend(QStringLiteral("environment "));
                lines << QStringLiteral("working folder=") + QDir::currentPath();
                const QCursor* cursor = QGuiApplication::overrideCursor();
                lines << QStringLiteral("override cursor=") + (cursor ? Text(int(cursor->shape())) : QStringLiteral("none"));
                lines << QStringLiteral("application font=") + QApplication::font().toString();
                lines << QStringLiteral("application palette window=") +
                             QApplication::palette().color(QPalette::Window).name() + QStringLiteral(" base=") +
                             QApplication::palette().color(QPalette::Base).name() + QStringLiteral(" text=") +
                             QApplication::palette().color(QPalette::Text).name();
                lines << QStringLiteral("style=") + (QApplication::style() ? QApplication::style()->name() : QString());
                lines << QStringLiteral("default locale=") + QLocale().name();
                return lines;
            },
            [] {
                const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                const QString folder = QDir::currentPath();
                const QFont font = QApplication::font();
                const QPalette palette = QApplication::palette();
                const QString style = QApplication::style() ? QApplication::style()->name() : QString();
                // A default-constructed QLocale is a copy of the current default locale, which is
                // what setDefault gets back at the restore.
                const QLocale locale;
                return std::function<void()>([env, folder, font, palette, style, locale] {
                    const QProcessEnvironment now = QProcessEnvironment::systemEnvironment();
                    // Variables added since are removed first; the next loop then sets those that
                    // were changed or removed. Variables that still match are not written.
                    for (const QString& key : now.keys())
                        if (!env.contains(key)) qunsetenv(key.toLocal8Bit().constData());
                    for (const QString& key : env.keys())
                        if (now.value(key) != env.value(key)) qputenv(key.toLocal8Bit().constData(), env.value(key).toLocal8Bit());
                    QDir::setCurrent(folder);
                    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
                    // Font, palette and style are compared before they are set, because setting
                    // one makes Qt notify or restyle the application's widgets even when the value
                    // is the same.
                    if (QApplication::font() != font) QApplication::setFont(font);
                    if (QApplication::palette() != palette) QApplication::setPalette(palette);
                    if (QApplication::style() && QApplication::style()->name() != style) QApplication::setStyle(style);
                    QLocale::setDefault(locale);
                });
            }};
}

// ---- the comparison ----------------------------------------------------------------

// The lines of `now` not in `before` ("+ ") and of `before` not in `now` ("- "),
// at most a few of each.
QStringList Differences(const QStringList& before, const QStringList& now)
{
    // The limit holds for removed and added lines separately: 15 added lines give the first 12 and
    // then "… 3 more", whatever the number of removed ones.
    constexpr int kShown = 12;
    QStringList gone, come;
    for (const QString& line : before)
        if (!now.contains(line)) gone << QStringLiteral("  - ") + line;
    for (const QString& line : now)
        if (!before.contains(line)) come << QStringLiteral("  + ") + line;
    QStringList out;
    // The loop goes over pointers so that the cut is made in the lists themselves. Removed lines
    // come out before added ones.
    for (QStringList* part : {&gone, &come}) {
        const qsizetype n = part->size();
        if (n > kShown) {
            *part = part->mid(0, kShown);
            *part << QStringLiteral("  … %1 more").arg(n - kShown);
        }
        out << *part;
    }
    // Lines are looked up by text, so two equal window lines before and three now leave both lists
    // empty although the state differs. This line keeps such a change from being reported without
    // any detail.
    if (out.isEmpty() && before != now) out << QStringLiteral("  (the same lines in another number)");
    return out;
}

// Fails the case (or, between cases, the suite) whose run left the state
// changed, and puts the state back.
class StateCheck : public ::testing::EmptyTestEventListener {
public:
    // GoogleTest sends this event before SetUpTestSuite runs and the start of a case after it.
    // What the suite's own set-up changes is therefore part of each case's starting state and is
    // not blamed on a case.
    void OnTestSuiteStart(const ::testing::TestSuite&) override { suite_ = std::make_unique<ProcessStateTaken>(); }
    void OnTestStart(const ::testing::TestInfo&) override { case_ = std::make_unique<ProcessStateTaken>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { check(case_, "this case"); }
    // Comes after TearDownTestSuite. If the set-up turned BCode from "1" into "2" and nothing
    // undid it, the cases pass this check and the suite fails here, with the line for "1" removed
    // and the one for "2" added.
    void OnTestSuiteEnd(const ::testing::TestSuite&) override
    {
        check(suite_, "this suite's SetUpTestSuite or TearDownTestSuite");
    }

private:
    static void check(std::unique_ptr<ProcessStateTaken>& taken, const char* who)
    {
        if (!taken) return;
        // Windows a case has handed to deleteLater still exist until their events are delivered;
        // without this they would count as left behind.
        RunDeferredDeletions();
        const QStringList changes = taken->changes();
        if (!changes.isEmpty()) {
            ADD_FAILURE() << who << " left process-wide state changed; a later case would start from it "
                           << "(a fixture puts back what it changed; test::ProgramStateKept puts back the settings, "
                           << "the shared state and the window registries, tests/support/ProcessState.h):\n"
                           << changes.join(u'\n').toStdString();
            taken->putBack();
        }
        // Drops the snapshot together with the handles and lists it holds, so they do not stay
        // alive until the next case starts.
        taken.reset();
    }

    std::unique_ptr<ProcessStateTaken> suite_;
    std::unique_ptr<ProcessStateTaken> case_;
};

}  // namespace process_state
}  // namespace

// The list is built on the first call and handed out by reference, so callers can add parts of
// their own. Its order is the order in which parts are described, reported and put back.
std::vector<StatePart>& ProcessStateParts()
{
    using namespace process_state;
    // Marks the parts that the narrower scope takes. The windows, the flags and the process part
    // stay unmarked, so ProgramStateKept leaves them alone.
    const auto overASet = [](StatePart p) {
        p.setUpOverADatabaseSet = true;
        return p;
    };
    static std::vector<StatePart> parts{overASet(WindowRegistryPart()), overASet(ToolWindowRegistryPart()),
                                        overASet(SettingsPart()),       overASet(SharedStatePart()),
                                        WindowsPart(),                  FlagsPart(),
                                        ProcessPart()};
    return parts;
}

// Stores the address of each part inside the shared list. Parts must not be added while a snapshot
// is alive, as the vector may then move its elements. The lines and the restorer are made one
// right after the other, so both stand for the same moment.
ProcessStateTaken::ProcessStateTaken(Scope scope)
{
    for (const StatePart& part : ProcessStateParts())
        if (scope == Scope::Everything || part.setUpOverADatabaseSet) parts_.push_back({&part, part.describe(), part.keep()});
}

// Describes each part again and returns nothing when all lines match. For a part that differs, its
// name comes first as a heading, followed by the differing lines. It changes no state, so putting
// back is a separate call.
QStringList ProcessStateTaken::changes() const
{
    QStringList out;
    for (const Part& p : parts_) {
        const QStringList now = p.part->describe();
        if (now == p.lines) continue;
        out << p.part->name + u':';
        out << process_state::Differences(p.lines, now);
    }
    return out;
}

// Runs the restorer of every part in the snapshot, including parts that did not change. The
// restorers keep their copies, so this can be called again from the same snapshot.
void ProcessStateTaken::putBack() const
{
    for (const Part& p : parts_) p.restore();
}

// A scope guard for fixtures: it takes the marked parts when it is made and puts them back when it
// is destroyed, with no comparison and no failure. What should be kept must be in place before the
// guard is made.
ProgramStateKept::ProgramStateKept() : taken_(ProcessStateTaken::Scope::SetUpOverADatabaseSet) {}

ProgramStateKept::~ProgramStateKept() { taken_.putBack(); }

// Deferred deletions normally wait for an event loop, which a test may not be running; asking for
// this event type delivers them at once, for all objects. The fixed number of rounds follows
// chains of deletions yet ends even if new ones keep being posted.
void RunDeferredDeletions()
{
    // Deleting a window can post the deletion of others (its children's helpers).
    for (int round = 0; round < 10; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Call once, before the tests are run; each further call adds another checker. GoogleTest owns the
// listener and deletes it. End events reach listeners in reverse order, so this one, added after
// the standard printer, raises its failure before the case's result is printed.
void CheckProcessStateAroundEveryCase()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new process_state::StateCheck);
}

}  // namespace fendle::test

#undef FENDLE_FIELD
