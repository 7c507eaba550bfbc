// The report library object as the main program uses it: creation empties
// its log and leaves logging off until DebugMode, SetAppFolder reads the
// settings and opens the output database (with its three messages) and sets
// the output root, the members log their calls, release closes what the
// library holds, the selection window included.

#include "reports/ReportFixture.h"
#include "reports/frame/ReportRun.h"

#include <QDir>
#include <QTest>

using namespace fendle;
using fendle::test::HeaderProject;
using fendle::test::ScriptedMessages;

namespace {

class TabulonTest : public test::ReportFixture {};

TEST_F(TabulonTest, LogsNothingUntilDebugModeAndTheSwitchLinesAsTheyFall)
{
    {
        QFile f(lib.file(QStringLiteral("Output.log")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous run\r\n");
    }
    createReport();
    EXPECT_EQ(report->LogFile(), lib.file(QStringLiteral("Output.log")));
    EXPECT_FALSE(QFileInfo::exists(report->LogFile()));  // creation deleted the old log
    ScriptedMessages boxes;
    report->ProgBar(false);
    report->ExcelOutputPath(data.path() + QStringLiteral("/before"));
    report->ShowXlsSelect(77);  // no header row: its message, and no log line while logging is off
    EXPECT_EQ(readLog(), QString());

    report->DebugMode(true);
    report->ProgBar(true);
    report->ExcelOutputPath(data.path() + QStringLiteral("/after"));
    report->ShowXlsSelect(77);
    report->DebugMode(false);
    report->ProgBar(false);
    const QString log = readLog();
    EXPECT_FALSE(log.contains(QStringLiteral("DebugMode = True")));  // written before logging came on
    EXPECT_TRUE(log.contains(QStringLiteral("ProgBar = True")));
    EXPECT_TRUE(log.contains(QStringLiteral("ExcelOutputPath = ") + data.path() + QStringLiteral("/after")));
    EXPECT_TRUE(log.contains(QStringLiteral("ShowXlsSelect(業務コード = 77)")));
    EXPECT_TRUE(log.contains(QStringLiteral("DebugMode = False")));  // written before logging went off
    EXPECT_FALSE(log.contains(QStringLiteral("ProgBar = False")));
    EXPECT_FALSE(log.contains(QStringLiteral("before")));
    // Lines carry the date and time.
    EXPECT_TRUE(log.startsWith(u'[')) << log.toStdString();
    EXPECT_FALSE(ReportLib.ProgBarFlag);
    EXPECT_FALSE(ReportLib.DebugModeFlag);

    report->DebugMode(true);
    report.reset();
    EXPECT_TRUE(readLog().contains(QStringLiteral("Terminate\r\n")));
    // A second instance empties the log again.
    auto second = std::make_unique<c_Tabulon_40>();
    EXPECT_FALSE(QFileInfo::exists(lib.file(QStringLiteral("Output.log"))));
}

TEST_F(TabulonTest, SetAppFolderOpensTheOutputDatabaseAndTakesTheDataFolder)
{
    ScriptedMessages boxes;
    const SystemConfig programSettings = AppConfig;
    report = std::make_unique<c_Tabulon_40>();
    report->ExcelOutputPath(QStringLiteral("/set/before/the/folder"));
    EXPECT_TRUE(report->SetAppFolder(prog.path() + u'/'));
    EXPECT_TRUE(report->OutputDbOpen());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(ReportLib.OutputRoot, data.path() + u'/');  // the earlier path does not last
    EXPECT_EQ(ReportLib.AppConfig.OutputDbPath, db.path(DbRole::Output));
    // The main program's own record is not touched.
    EXPECT_EQ(AppConfig.OutputDbPath, programSettings.OutputDbPath);
    EXPECT_EQ(AppConfig.DataPath, programSettings.DataPath);
    report->ExcelOutputPath(data.path() + QStringLiteral("/reports"));
    EXPECT_EQ(ReportLib.OutputRoot, data.path() + QStringLiteral("/reports"));  // set after it, it holds
}

struct FolderCase {
    const char* name;
    const char16_t* message;
    bool withPath;
};

class SetAppFolderFailures : public TabulonTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(SetAppFolderFailures, ShowsItsMessageAndStillTakesTheDataFolder)
{
    const FolderCase& c = GetParam();
    const QString name = QString::fromLatin1(c.name);
    QString outputPath;
    QString folder = prog.path();
    if (name == QLatin1String("BadNumber")) {
        sysIni(QStringLiteral("System"), QStringLiteral("Systemflag"), QStringLiteral("x"));
    } else if (name == QLatin1String("NoSettingsFiles")) {
        folder = data.path() + QStringLiteral("/empty");
        ASSERT_TRUE(QDir().mkpath(folder));
    } else if (name == QLatin1String("NotMdb")) {
        outputPath = data.file(QStringLiteral("Output.txt"));
        ASSERT_TRUE(QFile::copy(db.path(DbRole::Output), outputPath));
    } else {
        outputPath = data.file(QStringLiteral("Broken.mdb"));
        QFile f(outputPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    if (!outputPath.isEmpty())
        WriteIniValue(prog.file(QStringLiteral("TovDB.ini")), QStringLiteral("DataBase"), QStringLiteral("Output"), outputPath);
    ScriptedMessages boxes;
    report = std::make_unique<c_Tabulon_40>();
    report->DebugMode(true);
    EXPECT_FALSE(report->SetAppFolder(folder + u'/'));
    EXPECT_FALSE(report->OutputDbOpen());
    ASSERT_GE(boxes.count(), 1);
    QString expected = QString::fromUtf16(c.message);
    if (c.withPath) expected += QStringLiteral("\r\n") + outputPath;
    EXPECT_EQ(boxes.last().text, expected);
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_TRUE(readLog().contains(QString::fromUtf16(c.message)));  // the error box logs into the library's log
    // The output root comes from the settings in every case (empty without them).
    EXPECT_EQ(ReportLib.OutputRoot, name == QLatin1String("NoSettingsFiles") ? QString() : data.path() + u'/');
}

INSTANTIATE_TEST_SUITE_P(Cases, SetAppFolderFailures,
                         ::testing::Values(FolderCase{"BadNumber", u"イニシャライズ情報の取得に失敗しました。", false},
                                           FolderCase{"NoSettingsFiles", u"出力DBの設定が不正です。", true},
                                           FolderCase{"NotMdb", u"出力DBの設定が不正です。", true},
                                           FolderCase{"Broken", u"出力DBのオープンに失敗しました。", true}),
                         [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST_F(TabulonTest, AnEditionOtherThanRiverAndDamShowsNothingAndRunsNothing)
{
    createReport(2);
    writeHeader(HeaderProject{});
    ScriptedMessages boxes;
    report->ShowXlsSelect(HeaderProject{}.code);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(ReportLib.XlsSelectForm.isNull());
    EXPECT_EQ(ReportLib.KihonData.業務コード, 0);  // nothing was read
    EXPECT_FALSE(report->CreateExcel(HeaderProject{}.code, kChohyoCreate, 0, {}));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(TabulonTest, CreateExcelOfTheDamEditionReturnsFalseAfterItsLogLineAndReadsNothing)
{
    createReport(1);
    report->DebugMode(true);
    ScriptedMessages boxes;
    // No header row: a read would say so; the dam edition does not read at all.
    EXPECT_FALSE(report->CreateExcel(555, kChohyoCreate, 0, {}));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(readLog().contains(QStringLiteral("CreateExcel(業務コード = 555)")));
    EXPECT_FALSE(readLog().contains(QStringLiteral("CreateExcelMain")));
}

TEST_F(TabulonTest, ReleaseClosesTheSelectionWindowAndTheOutputDatabase)
{
    createReport();
    writeHeader(HeaderProject{});
    report->ShowXlsSelect(HeaderProject{}.code);
    QPointer<f_XlsSelect> window = ReportLib.XlsSelectForm;
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    report.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull() || !window->isVisible());  // no window left on a closed database
    EXPECT_EQ(ReportLib.ReportDb, nullptr);
    EXPECT_EQ(ReportLib.ReportLog, nullptr);
}

TEST_F(TabulonTest, ANewInstanceWithoutItsFolderFindsTheOutputDatabaseClosed)
{
    createReport();
    writeHeader(HeaderProject{});
    report.reset();
    report = std::make_unique<c_Tabulon_40>();
    ScriptedMessages boxes;
    boxes.answer(vbNo);  // the retry question of the data access
    report->ShowXlsSelect(HeaderProject{}.code);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.calls().first().text.contains(QStringLiteral("処理を再実行しますか？")));
    EXPECT_TRUE(ReportLib.XlsSelectForm.isNull());
}

}  // namespace
