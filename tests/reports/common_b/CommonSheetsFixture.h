#pragma once
// Set-up of the tests of the common field sheets (photos, location maps,
// the species confirmed while moving, the survey execution list).
//
// SampleSheetTest runs the reports of the sample survey's fish project (its
// photos and district map saved through the program's forms, real JPEG
// files in its data folder) over the output rows SampleOutputRows.h writes
// as the aggregation does. GroupSheetTest runs them over small output
// fixtures of a project of another group on the shipped geography and
// catalog (ReportFixture). Every report is made by the report run, and the
// workbook it saved is what the tests open.

#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "reports/ReportCells.h"
#include "reports/ReportFixture.h"
#include "reports/common_b/SampleOutputRows.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/SurveyHeader.h"
#include "support/SampleSurvey.h"
#include "support/TestText.h"

#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"

#include <QDir>
#include <QProcess>
#include <QJsonArray>

namespace fendle::test {

// The openpyxl view of one sheet of a workbook.
inline QJsonObject SheetDump(const QJsonObject& dump, const QString& sheet)
{
    return dump.value(QStringLiteral("ws")).toObject().value(sheet).toObject();
}
inline QString DumpText(const QJsonObject& sheet, const QString& ref)
{
    return sheet.value(QStringLiteral("cells")).toObject().value(ref).toObject().value(QStringLiteral("v")).toString();
}

// Makes reports through the report run and opens what it saved.
class ReportRunHelper {
public:
    // Runs 様式 1 (現地調査) with the one 帳票ID; the path of the workbook the
    // run saved, empty when it made none. The run's last message is answered
    // "no" (open nothing) and kept in lastMessage.
    QString runGenchi(int32_t id, const QString& name)
    {
        // A workbook of an earlier run of the test would bring the overwrite question.
        QString root = ReportLib.OutputRoot;
        if (!root.endsWith(u'/')) root += u'/';
        const QString path = root + ReportLib.KihonData.調査管理番号 + QStringLiteral("/output/") +
                             QString::number(ReportLib.KihonData.業務コード) + u'_' + name + QStringLiteral(".xlsx");
        QFile::remove(path);
        ScriptedMessages boxes;
        boxes.answer(vbNo);
        EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 1, {id}, nullptr));
        lastMessage = boxes.count() > 0 ? boxes.last().text : QString();
        boxCount = boxes.count();
        return QFileInfo::exists(path) ? path : QString();
    }
    // The workbook reopened by our engine; its one sheet.
    std::unique_ptr<xlsx::Workbook> open(const QString& path, const QString& keepAs)
    {
        KeepOutput(path, keepAs);
        QString why;
        auto wb = xlsx::Workbook::open(path, &why);
        EXPECT_TRUE(wb) << why.toStdString();
        return wb;
    }
    QString lastMessage;
    int boxCount = 0;
};

// openpyxl loads the workbook (its pictures included) without dumping its
// cells, for the large sheets; the reader's complaint, empty when it read it.
inline QString OpenpyxlLoadError(const QString& path)
{
    const ReaderRun run = runReaderScript(QStringLiteral("import sys, warnings, openpyxl\nwarnings.simplefilter('ignore')\n"
                                                        "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                                        "print(sum(len(ws._images) for ws in wb.worksheets))"),
                                         {path}, true);
    return run.ok ? QString() : run.error;
}

class SampleSheetTest : public ::testing::Test, public ReportRunHelper {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(PrepareSampleSurveys()); }

    void start(SampleEdition edition)
    {
        sample = std::make_unique<SampleDatabases>(edition);
        ASSERT_TRUE(sample->ok()) << sample->error().toStdString();
        project = sample->survey().project(1);
        ASSERT_NE(project.code, 0);
        const bool dam = edition == SampleEdition::Dam;
        const QString sys = prog.file(QStringLiteral("TovSys.ini"));
        WriteIniValue(sys, QStringLiteral("Path"), QStringLiteral("DataPath"), sample->dataFolder());
        WriteIniValue(sys, QStringLiteral("System"), QStringLiteral("Systemflag"), dam ? QStringLiteral("1") : QStringLiteral("0"));
        WriteIniValue(prog.file(QStringLiteral("TovDB.ini")), QStringLiteral("DataBase"), QStringLiteral("Output"),
                      sample->path(DbRole::Output));
        ReportLib.LibraryFolder = lib.path();
        ASSERT_TRUE(QFile::link(QStringLiteral(FENDLE_BIN_DIR "/フォームExl"), lib.file(QStringLiteral("フォームExl"))));
        ReportLib.PrinterReadyForTest = [] { return true; };
        report = std::make_unique<c_Tabulon_40>();
        ScriptedMessages quiet;
        ASSERT_TRUE(report->SetAppFolder(prog.path() + u'/'));
        report->DebugMode(true);
        WriteCommonSheetRows({sample->input(), sample->master(), *ReportLib.ReportDb, project.code, dam});
        ASSERT_TRUE(dam ? GetKihonDataDam(project.code) : GetKihonData(project.code));
        ASSERT_EQ(quiet.count(), 0);
    }
    void TearDown() override
    {
        report.reset();
        QuitExcel();
        ReportLib = ReportLibraryState{};
    }
    Database& output() { return *ReportLib.ReportDb; }
    QString photoFolder() const { return sample->dataFolder() + project.kanri + QStringLiteral("/Photo/"); }
    QString mapFolder() const { return sample->dataFolder() + project.kanri + QStringLiteral("/Tiku/"); }
    QString readLog() const
    {
        QFile f(lib.file(QStringLiteral("Output.log")));
        return f.open(QIODevice::ReadOnly) ? cp932::decode(f.readAll()) : QString();
    }

    std::unique_ptr<SampleDatabases> sample;
    SampleProject project;
    TempFolder prog;
    TempFolder lib;
    std::unique_ptr<c_Tabulon_40> report;
};

// A project of another group (or the base map) on the shipped geography,
// whose report rows the test writes itself.
class GroupSheetTest : public ReportFixture, public ReportRunHelper {
protected:
    void start(int bunya, int systemflag = 0, int shubetsu = 1) { startProject(systemflag, bunya, shubetsu); }
    // Names of the shipped geography and catalog.
    QString river(int index)
    {
        return masterText(QStringLiteral("SELECT 河川名 FROM 河川マスタ WHERE 河川Index=%1").arg(index));
    }
    QStringList speciesOf(const char* groupColumn, int count)
    {
        QStringList names;
        auto rs = db.catalog().OpenRecordset(QStringLiteral("SELECT 種和名 FROM 種 WHERE %1 = True AND 削除フラグ = False "
                                                            "ORDER BY 整列番号")
                                                 .arg(QString::fromUtf8(groupColumn)),
                                             kRsReadOnly);
        for (; !rs->Eof() && names.size() < count; rs->MoveNext()) names << rs->Fields(0).StrOr();
        return names;
    }
    QString dataFolder() const { return data.path() + u'/'; }
};

}  // namespace fendle::test
