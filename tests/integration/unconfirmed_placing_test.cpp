// A file, folder or set put in place whose folder the disk then does not
// confirm (the sync after the rename fails) is in place: every caller counts
// it so and goes on, and what it tells is the one wording of the os layer
// (os::PlacedNotSyncedText) naming what it placed. A table over the callers:
// the checking tool's export and its backup of an earlier set, a workbook
// check's and the GIS check's result files, a picture copy, a workbook save,
// the print copy of a workbook, a template build, the export CSV files, the
// database set, the map import, a settings file, a printed form's PDF, the
// converter's profile, a database compaction and a removal. (The map
// export's manifest is a file of the set being made, placed with the set.)

#include "checktool/ToolFixture.h"

#include "checktool/checks/RunCheck.h"
#include "checktool/exchange/ExportRun.h"
#include "checktool/shell/CheckWindows.h"
#include "checktool/shell/ToolWindows.h"
#include "checktool/verify/CheckPrint.h"
#include "export/ExportFiles.h"
#include "foundation/DatabaseSet.h"
#include "foundation/ExcelOps.h"
#include "platform/db/Database.h"
#include "platform/gis/GisExchange.h"
#include "platform/ini/IniFile.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "platform/print/FormPrinter.h"
#include "platform/print/WorkbookPrint.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/xlsx/TemplateCompiler.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "projects/PictureFile.h"
#include "support/SampleSurvey.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QImage>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// The folder's sync that follows the nth rename `onto` picks fails (the
// rename of a replace onto its target, the second rename onto a set's
// journal: its mark, a removal's rename away): the new entry is then in
// place and its name not confirmed on the disk.
class UnconfirmedFolder {
public:
    // The hook sees the file steps of the os layer while this object lives and answers true to
    // make a step fail. Two calls work together: the matching rename is let through but remembers
    // its target's folder, and the next sync of that folder is refused. Example with nth 2: the
    // first matching rename only raises the count to 1, the second arms the folder, and the sync
    // after it fails.
    UnconfirmedFolder(std::function<bool(const QString& from, const QString& to)> onto, int nth)
    {
        os::SetFileFailureForTest([this, onto = std::move(onto), nth](os::FileStep step, const QString& path, const QString& to) {
            // The order of the conditions matters: the count goes up only for a rename that `onto`
            // picks, so other renames of the same run don't shift nth. Both paths are made
            // absolute first, because the predicates compare plain strings.
            if (step == os::FileStep::Rename && onto(QFileInfo(path).absoluteFilePath(), QFileInfo(to).absoluteFilePath()) && ++renames_ == nth) {
                // Nothing is refused here: this branch falls through to the false below, so the
                // rename itself succeeds and the entry really lands under its new name.
                armed_ = QFileInfo(to).absolutePath();
            } else if (step == os::FileStep::Sync && !armed_.isEmpty() && QFileInfo(path).absoluteFilePath() == armed_) {
                // Disarming makes the failure happen once. Later syncs of the same folder succeed,
                // and since the count equals nth only once, failed_ can't pass 1.
                armed_.clear();
                ++failed_;
                return true;
            }
            return false;
        });
    }
    // The hook is global and holds this object's address, so it has to go before the counters do.
    ~UnconfirmedFolder() { os::SetFileFailureForTest({}); }
    // A copy would not be known to the hook, which writes to the object it was made with, and its
    // destructor would remove the hook from under the first.
    UnconfirmedFolder(const UnconfirmedFolder&) = delete;
    UnconfirmedFolder& operator=(const UnconfirmedFolder&) = delete;
    int failed() const { return failed_; }

private:
    // Counts the renames picked so far, including those after the nth, which no longer arm
    // anything.
    int renames_ = 0;
    int failed_ = 0;
    // Absolute folder whose next sync is to fail; empty while no failure is pending.
    QString armed_;
};

// What a caller did with the entry it placed.
struct Placed {
    // Taken from the caller's own return value, result or closing box, not from the disk, so it
    // can be compared with inPlace, which looks at the files.
    bool counted = false;  // it went on as with the entry in place
    QString said;          // what it told (boxes, its reason or warning, a log line)
    bool inPlace = false;  // the new entry stands under its name
};

// One row of the table. The test arms the failure from onto and nth, calls run, and then compares
// what run reports with the wording made from path and placing.
struct UnconfirmedCase {
    const char* name;
    QString path;  // the name placed, as the wording names it
    os::Placing placing;
    // The rename whose folder's sync fails, and which one of them.
    std::function<bool(const QString& from, const QString& to)> onto;
    // 1 where the caller renames straight onto the name placed, or away from it for the removal; 2
    // where a set is placed through its journal, whose second rename is the one that counts.
    int nth;
    std::function<Placed()> run;
    bool tells = true;  // the caller tells it (the print copy is read at once and kept by nobody)
};

// Gives the cases a started checking tool, a sample survey with one project that has map files,
// and a work folder. The cases share these and the message boxes, so a case clears the boxes
// before it reads them and sets up the files it needs itself.
class UnconfirmedPlacingTest : public ToolFixture {
public:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        ToolFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // set-up would go on with a half-made fixture.
        if (HasFatalFailure()) return;
        sample = std::make_unique<SampleDatabases>(SampleEdition::River, false);
        ASSERT_TRUE(sample->ok()) << sample->error().toStdString();
        AppConfig.BCode = QStringLiteral("11111111");
        AppConfig.ChkPath = data.file(QStringLiteral("Chk")) + u'/';
        ASSERT_TRUE(SetIniDataIn(prog.path() + u'/'));
        setEdition(0);
        ASSERT_TRUE(start());
        fish = sample->survey().project(1);
        ASSERT_GT(fish.code, 0);
        // The fish project's map files, which its export carries.
        for (const char* name : {"地区.shp", "地区.dbf"}) {
            const QString file = AppConfig.DataPath + fish.kanri + QStringLiteral("/GIS/") + QString::fromUtf8(name);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
            // Each file's content carries its own name, so the map import case can tell the
            // project's restored file (map file 地区.shp) from the one it changed.
            ASSERT_TRUE(WriteFileBytes(file, QByteArray("map file ") + name));
        }
        // Answers that the address was opened without starting a program on the machine running
        // the tests.
        SetUrlOpenerForTest([](const QUrl&) { return true; });
    }
    // The failure hook, the opener and the print target are global, so they are put back before
    // the base fixture closes down. The sample databases go last, after the windows that may still
    // use them.
    void TearDown() override
    {
        os::SetFileFailureForTest({});
        SetUrlOpenerForTest({});
        SetPrintToPrinter();
        ToolFixture::TearDown();
        sample.reset();
    }

    // A check of the checks window run on the fish project as a person runs
    // it, "open the file?" answered No; the boxes shown.
    QString runCheck(int family, int button)
    {
        // The early returns hand back a text in brackets instead of asserting, so that a missing
        // window or row shows up in the failure message of the case that called.
        auto* w = qobject_cast<f_Main*>(main.data());
        if (!w) return QStringLiteral("(no window)");
        QTest::mouseClick(w->cmdCheck[static_cast<size_t>(family)], Qt::LeftButton);
        auto* c = qobject_cast<CheckWindow*>(FindToolWindow(family == 0 ? QStringLiteral("f_ChkSuryo") : QStringLiteral("f_ChkHinsitu")));
        if (!c) return QStringLiteral("(no checks window)");
        // Grid rows count from 1, so 0 is free to mean that the project is not listed.
        int row = 0;
        for (int r = 1; r <= c->ssList->MaxRows(); ++r)
            if (c->ssList->GetText(ProjectListWindow::kColCode, r) == QString::number(fish.code)) row = r;
        if (row == 0) return QStringLiteral("(not listed)");
        // The model counts from 0 while the grid's rows count from 1: a project found in row 4 is
        // clicked at model row 3.
        QTest::mouseClick(c->ssList->viewport(), Qt::LeftButton, {}, c->ssList->visualRect(c->ssList->model()->index(row - 1, 3)).center());
        // Boxes shown while the window opened and the row was picked are dropped here, so the text
        // returned is the check's alone. The answer is queued before the click, because the click
        // runs the check before it returns.
        boxes.clear();
        boxes.answer(vbNo);
        QTest::mouseClick(c->cmdCheck[static_cast<size_t>(button)], Qt::LeftButton);
        c->close();
        return texts();
    }
    QString texts() const
    {
        QStringList out;
        for (const auto& b : boxes.calls()) out << b.text;
        return out.join(QStringLiteral("\n----\n"));
    }
    // The count is tested first, since there is no last box to read when none was shown.
    bool lastBoxIs(const QString& text) const { return boxes.count() > 0 && boxes.last().text == text; }

    std::vector<UnconfirmedCase> cases();

    std::unique_ptr<SampleDatabases> sample;
    SampleProject fish;
    TempFolder work;
};

// The box a finished check closes with (done, open the file?). A check counts as having gone on
// only if this is the last box, after any warning about the unconfirmed folder.
const QString kCheckDone = QStringLiteral("終了しました。\r\nファイルを開きますか？");

// The hook passes `to` already absolute; the target is made absolute here so that both sides are
// spelled alike.
bool onto(const QString& to, const QString& target) { return to == QFileInfo(target).absoluteFilePath(); }

// Only builds the table; nothing runs until the test calls run. The lambdas therefore copy the
// local paths, which are gone by then, and reach the fixture through this. It needs SetUp to have
// filled fish and the settings, since the paths are worked out here.
std::vector<UnconfirmedCase> UnconfirmedPlacingTest::cases()
{
    const QString K = fish.kanri;
    const QString exchange = data.file(QStringLiteral("Exchange")) + u'/';
    const QString results = QDir::cleanPath(QFileInfo(CheckResultFolder()).absoluteFilePath()) + u'/';
    const QString w = QFileInfo(work.path()).absoluteFilePath() + u'/';
    // The journal's name stands beside the set, hidden by a leading dot: for Csv/a.csv it is
    // Csv/.a.csv.placing, and for the folder K/GIS it is K/.GIS.placing.
    const auto journal = [](const QString& setName) { return QFileInfo(setName).absolutePath() + QStringLiteral("/.") + QFileInfo(setName).fileName() + QStringLiteral(".placing"); };
    // Makes the predicate for a row. With a target given, the rename onto that target is picked
    // (the journal of a set); with an empty target, the one onto path itself.
    const auto file = [](const QString& path, const QString& target) { return [=](const QString&, const QString& to) { return onto(to, target.isEmpty() ? path : target); }; };
    std::vector<UnconfirmedCase> out;

    out.push_back({"the checking tool's export", exchange + K, os::Placing::Saved, file(QString(), journal(exchange + K)), 2, [=, this] {
                       QDir().mkpath(exchange);
                       boxes.clear();
                       Placed p;
                       p.counted = ExportMain(ExportCodeList{0, fish.code}, exchange, nullptr, true);
                       p.said = texts();
                       // Looks at the project's text file and at a map file one level deeper, so a
                       // set placed without its map folder would not pass.
                       p.inPlace = QFileInfo(exchange + K + u'/' + K + QStringLiteral(".txt")).isFile() &&
                                   QFileInfo(exchange + K + QStringLiteral("/GIS/") + K + QStringLiteral("/地区.shp")).isFile();
                       return p;
                   }});
    // The export over that set, the earlier set kept as K_BK001 first.
    const QString kept = exchange + K + QStringLiteral("_BK001");
    out.push_back({"the checking tool's backup of an earlier set", kept, os::Placing::Saved, file(kept, QString()), 1, [=, this] {
                       // A backup left under this name would keep the new one from being _BK001,
                       // the name that the predicate and the expected wording rely on.
                       QDir(kept).removeRecursively();
                       QDir().mkpath(exchange + K);
                       WriteFileBytes(exchange + K + QStringLiteral("/earlier.txt"), "the earlier set");
                       boxes.clear();
                       boxes.answer(vbYes);  // keep the earlier set in a backup, then export
                       Placed p;
                       // The first box is the question answered Yes, the second must announce the
                       // backup by name. The size is tested before the index, so a run that stops
                       // early gives false and not a read past the end.
                       p.counted = ExportMain(ExportCodeList{0, fish.code}, exchange, nullptr, true) &&
                                   boxes.calls().size() >= 2 && boxes.calls()[1].text.startsWith(QStringLiteral("バックアップフォルダ[%1_BK001]を作成しました。").arg(K));
                       p.said = texts();
                       p.inPlace = FileBytes(kept + QStringLiteral("/earlier.txt")) == "the earlier set";
                       return p;
                   }});
    const QString workbookResult = results + QStringLiteral("調査数量チェック.xlsx");
    out.push_back({"a workbook check's result file", workbookResult, os::Placing::Saved, file(workbookResult, QString()), 1, [=, this] {
                       Placed p;
                       // Has to come before lastBoxIs, which reads the boxes this run leaves
                       // behind.
                       p.said = runCheck(0, 0);
                       p.counted = lastBoxIs(kCheckDone);
                       // Opening the file as a workbook shows that it is complete under its name,
                       // where a test for existence would also accept a broken one.
                       p.inPlace = static_cast<bool>(xlsx::Workbook::open(workbookResult));
                       return p;
                   }});
    const QString gisResult = QFileInfo(CheckResultPath(13)).absoluteFilePath();
    out.push_back({"the GIS check's result file", gisResult, os::Placing::Saved, file(gisResult, QString()), 1, [=, this] {
                       Placed p;
                       p.said = runCheck(1, 3);
                       // The closing box alone is not enough here: a text saying that the check
                       // was broken off (中断しました。) anywhere among the boxes also counts as not
                       // having gone on.
                       p.counted = lastBoxIs(kCheckDone) && !p.said.contains(QStringLiteral("中断しました。"));
                       // The result is a text file in code page 932, so it is decoded before the
                       // map file's name is looked for.
                       p.inPlace = cp932::decode(FileBytes(gisResult)).contains(QStringLiteral("地区.shp"));
                       return p;
                   }});
    const QString picture = w + QStringLiteral("Photo/全景.jpg");
    out.push_back({"a picture copy", picture, os::Placing::Saved, file(picture, QString()), 1, [=, this] {
                       QImage image(8, 8, QImage::Format_RGB32);
                       image.fill(Qt::green);
                       const QString source = w + QStringLiteral("camera.jpg");
                       image.save(source, "JPG");
                       boxes.clear();
                       PictureCopy copy;
                       Placed p;
                       // Commit puts the staged copy in place and runs only if staging succeeded.
                       p.counted = copy.Stage(source, w + QStringLiteral("Photo/"), QStringLiteral("全景.jpg"), false) == PictureCopy::Result::Staged &&
                                   copy.Commit();
                       p.said = texts();
                       p.inPlace = FileBytes(picture) == FileBytes(source);
                       return p;
                   }});
    const QString saved = w + QStringLiteral("saved.xlsx");
    out.push_back({"a workbook save (SaveWorkbook)", saved, os::Placing::Saved, file(saved, QString()), 1, [=, this] {
                       boxes.clear();
                       Placed p;
                       xlsx::Workbook* wb = nullptr;
                       if (StartExcel() && OpenWorkbook(wb, saved, true, true)) {
                           SetCellText(wb->sheet(1), 1, 1, QStringLiteral("保存"));
                           // Asks for both the call's result and the workbook's own saved state,
                           // which must not stay unsaved because of the failed sync.
                           p.counted = SaveWorkbook(wb, saved) && wb->saved();
                           CloseWorkbook(wb);
                       }
                       QuitExcel();
                       p.said = texts();
                       // Read back from the disk with a new object, so the text found is the
                       // file's and not what was still in memory.
                       auto back = xlsx::Workbook::open(saved);
                       p.inPlace = back && back->sheet(1)->text(1, 1) == QStringLiteral("保存");
                       return p;
                   }});
    // The folder of the copy isn't known to the test, so the rename is picked by file name alone
    // and the path is left empty. That name comes from the full name the run gives the workbook.
    // With tells false, the run must stay silent.
    out.push_back({"the print copy of a workbook (WorkbookToPdf)", QString(), os::Placing::Saved,
                   [](const QString&, const QString& to) { return QFileInfo(to).fileName() == QStringLiteral("印刷.xlsx"); }, 1, [=, this] {
                       auto wb = xlsx::Workbook::create();
                       wb->sheet(1)->cells(1, 1).setText(QStringLiteral("印刷"));
                       wb->setFullName(w + QStringLiteral("印刷.xlsx"));
                       boxes.clear();
                       QString pdf;
                       Placed p;
                       p.counted = print::WorkbookToPdf(*wb, &pdf);
                       p.said = texts();
                       // A PDF file begins with these characters, so an empty or missing file
                       // fails here.
                       p.inPlace = FileBytes(pdf).startsWith("%PDF-");
                       return p;
                   },
                   false});
    const QString built = w + QStringLiteral("一覧.xlsx");
    out.push_back({"a template build", built, os::Placing::Saved, file(built, QString()), 1, [=] {
                       Placed p;
                       const QString source = w + QStringLiteral("一覧.txt");
                       // The workbook line gives the file name and the folder line a dot, so the
                       // build into w should return exactly the path in built.
                       WriteFileBytes(source, "workbook 一覧.xlsx\nfolder .\nsheet 表\ncell A1 \"一覧\"\n");
                       QString why;
                       p.counted = QFileInfo(xlsx::BuildTemplateFile(source, w, &why)).absoluteFilePath() == built;
                       p.said = why;
                       auto back = xlsx::Workbook::open(built);
                       p.inPlace = back && back->sheet(QStringLiteral("表")) && back->sheet(QStringLiteral("表"))->text(1, 1) == QStringLiteral("一覧");
                       return p;
                   }});
    const QString csv = w + QStringLiteral("Csv/a.csv");
    out.push_back({"the export CSV files", csv, os::Placing::Saved, file(QString(), journal(csv)), 2, [=] {
                       QDir().mkpath(w + QStringLiteral("Csv"));
                       // a.csv exists beforehand and b.csv does not, so the set covers both a
                       // replaced and a new file. The wording names only the first, but inPlace
                       // looks at both: the line "new a" must be stored as "new a\r\n".
                       WriteFileBytes(csv, "earlier a\r\n");
                       Placed p;
                       QString why;
                       p.counted = PlaceExportFiles({{csv, {QStringLiteral("new a")}}, {w + QStringLiteral("Csv/b.csv"), {QStringLiteral("new b")}}}, &why);
                       p.said = why;
                       p.inPlace = FileBytes(csv) == "new a\r\n" && FileBytes(w + QStringLiteral("Csv/b.csv")) == "new b\r\n";
                       return p;
                   }});
    const QString databases = w + QStringLiteral("Databases");
    const QString input = databases + u'/' + DatabaseFileName(DbRole::Input);
    out.push_back({"the database set", input, os::Placing::Saved, file(QString(), journal(input)), 2, [=] {
                       Placed p;
                       QString why;
                       p.counted = BuildDatabaseSet(databases, QStringLiteral(FENDLE_DATA_DIR), false, &why);
                       p.said = why;
                       p.inPlace = true;
                       // Starts from true and turns false at the first role without content. The
                       // size of a missing file is 0, so this covers absent and empty databases
                       // alike.
                       for (DbRole role : DatabaseRoles()) p.inPlace = p.inPlace && QFileInfo(databases + u'/' + DatabaseFileName(role)).size() > 0;
                       return p;
                   }});
    const QString mapSet = AppConfig.DataPath + K + QStringLiteral("/GIS");
    out.push_back({"the map import", mapSet, os::Placing::Saved, file(QString(), journal(mapSet)), 2, [=] {
                       gis::GisExchange gisx;
                       gisx.SetDataPath(AppConfig.DataPath);
                       bool exported = false;
                       // The export makes the set to import, and it must come before the project's
                       // own file is changed, or the set would carry the changed content too. Its
                       // journal lies elsewhere, so its renames don't count towards nth.
                       gisx.Export(K, w + QStringLiteral("set"), exported);
                       // The set's map files differ from the project's: the import replaces them.
                       WriteFileBytes(mapSet + QStringLiteral("/地区.shp"), "changed since the export");
                       Placed p;
                       // Import reports through its last argument. If the export failed, it isn't
                       // called and counted keeps its initial false.
                       if (exported) gisx.Import(K, w + QStringLiteral("set/") + K, 0, 1, 0, p.counted);
                       p.said = gisx.LastError();
                       p.inPlace = FileBytes(mapSet + QStringLiteral("/地区.shp")) == "map file 地区.shp";
                       return p;
                   }});
    const QString ini = w + QStringLiteral("TovSys.ini");
    out.push_back({"a settings file", ini, os::Placing::Saved, file(ini, QString()), 1, [=] {
                       Placed p;
                       QString warning;
                       // The warning comes back apart from the result, so the call can report
                       // success and still tell about the folder.
                       p.counted = ini::WritePrivateProfileString(QStringLiteral("Path"), QStringLiteral("DataPath"), QStringLiteral("/data/"), ini, &warning);
                       p.said = warning;
                       // The default is empty, so a key that was not written can't pass for the
                       // value.
                       p.inPlace = ini::GetPrivateProfileString(QStringLiteral("Path"), QStringLiteral("DataPath"), QString(), ini) == QStringLiteral("/data/");
                       return p;
                   }});
    const QString pdf = w + QStringLiteral("照査結果.pdf");
    out.push_back({"a printed form's PDF", pdf, os::Placing::Saved, file(pdf, QString()), 1, [=, this] {
                       // QFile::copy does not overwrite, so a form file already there has to be
                       // removed first.
                       QFile::remove(prog.file(kCheckFormFile));
                       QFile::copy(QStringLiteral(FENDLE_DATA_DIR "/forms/Check.fed"), prog.file(kCheckFormFile));
                       GyomuData g;
                       Placed p;
                       boxes.clear();
                       SetPrintToPdf(pdf);
                       // The project's data is read into g before printing, and a failed read
                       // skips the printing. The print target is set back right after, so later
                       // cases don't write to this PDF.
                       p.counted = GetDBGyomuData(fish.code, g) && PrintCheckForm(nullptr, g, ShousaData{});
                       SetPrintToPrinter();
                       p.said = texts();
                       p.inPlace = FileBytes(pdf).startsWith("%PDF-");
                       return p;
                   }});
    const QString profile = w + QStringLiteral("profile/user/registrymodifications.xcu");
    out.push_back({"the converter's profile", profile, os::Placing::Saved, file(profile, QString()), 1, [=] {
                       Placed p;
                       // The call has no outlet for a reason, so said stays empty, as tells false
                       // demands.
                       p.counted = print::SeedConverterProfile(w + QStringLiteral("profile"));
                       p.inPlace = FileBytes(profile).contains("ooSetupLastVersion");
                       return p;
                   },
                   false});
    const QString compacted = w + QStringLiteral("Compacted/") + DatabaseFileName(DbRole::Input);
    out.push_back({"a database compaction", compacted, os::Placing::Saved, file(compacted, QString()), 1, [=, this] {
                       QDir().mkpath(w + QStringLiteral("Compacted"));
                       // Works on a copy, so the sample database that the fixture has in use is
                       // left alone.
                       QFile::copy(sample->path(DbRole::Input), compacted);
                       const qint64 before = QFileInfo(compacted).size();
                       Placed p;
                       ErrInfo e;
                       p.counted = CompactDatabaseFile(compacted, &e);
                       p.said = e.description;
                       // Compaction may leave the size as it was but must not enlarge the file;
                       // the lower bound catches a copy or a result that is missing or empty.
                       p.inPlace = QFileInfo(compacted).size() > 0 && QFileInfo(compacted).size() <= before;
                       return p;
                   }});
    const QString removed = w + QStringLiteral("R2026-01");
    // The only predicate that looks at the source: the entry is renamed away to a name the test
    // doesn't know, so the rename is recognised by what it moves.
    out.push_back({"a removal", removed, os::Placing::Removed, [=](const QString& from, const QString&) { return from == removed; }, 1, [=] {
                       QDir().mkpath(removed + QStringLiteral("/Photo"));
                       WriteFileBytes(removed + QStringLiteral("/Photo/a.jpg"), "picture");
                       Placed p;
                       QString why;
                       // Any result but Unchanged means that the entry has left its name, which is
                       // what a caller has to count as removed.
                       p.counted = os::RemoveEntry(removed, &why) != os::ReplaceResult::Unchanged;
                       p.said = why;
                       // Here in place means gone: neither the folder itself nor a leftover with
                       // R2026-01 in its name may remain. Hidden entries are listed too, since a
                       // name beginning with a dot would be skipped otherwise.
                       p.inPlace = !QFileInfo::exists(removed) &&
                                   QDir(w).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QStringLiteral("R2026-01")).isEmpty();
                       return p;
                   }});
    return out;
}

TEST_F(UnconfirmedPlacingTest, EveryCallerCountsTheNewEntryInPlaceAndSaysSoInOneWording)
{
    int ran = 0;
    const std::vector<UnconfirmedCase> table = cases();
    // The checks in the loop are EXPECTs, so a failing case doesn't keep the later ones from
    // running; the trace names the case in its messages.
    for (const UnconfirmedCase& c : table) {
        SCOPED_TRACE(c.name);
        Placed p;
        int failed = 0;
        {
            // The failure is limited to this block. The count is read before the block ends,
            // because the object and its hook are gone after it.
            UnconfirmedFolder disk(c.onto, c.nth);
            p = c.run();
            failed = disk.failed();
        }
        // Shows that the case tested anything at all: were the rename never matched, the run would
        // simply succeed, and a case that tells nothing would pass unnoticed.
        EXPECT_EQ(failed, 1) << "the folder's sync after the placing was not reached";
        EXPECT_TRUE(p.counted) << p.said.toStdString();
        EXPECT_TRUE(p.inPlace);
        const QString words = os::PlacedNotSyncedText(c.path, QString(), c.placing);
        if (c.tells) {
            // Tested as a part of what was said, because the boxes of a run also hold questions
            // and closing messages.
            EXPECT_TRUE(p.said.contains(words)) << "said: " << p.said.toStdString() << "\nexpected: " << words.toStdString();
        } else {
            EXPECT_TRUE(p.said.isEmpty()) << p.said.toStdString();
        }
        ++ran;
    }
    EXPECT_EQ(ran, static_cast<int>(table.size()));
    // The count is written out so that a row lost from the table is noticed; a new row has to
    // raise it.
    EXPECT_EQ(ran, 16);
}

}  // namespace
}  // namespace fendle::test
