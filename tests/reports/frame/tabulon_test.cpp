// The report library object as the main program uses it: creation empties
// its log, SetAppFolder reads the settings and opens the output database
// (with its three messages), the report selection logs its call.

#include "foundation/DatabaseSet.h"
#include "foundation/Settings.h"
#include "platform/text/Cp932.h"
#include "reports/frame/c_Tabulon_40.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TempFolder;

namespace {

QString ReadLog(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return cp932::decode(f.readAll());
}

class TabulonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(BuildDatabaseFile(data.file(QStringLiteral("Output.mdb")), DbRole::Output,
                                      QStringLiteral(FENDLE_DATA_DIR), &error))
            << error.toStdString();
        sysIni(QStringLiteral("Path"), QStringLiteral("DataPath"), data.path());
        dbIni(QStringLiteral("Output"), data.file(QStringLiteral("Output.mdb")));
    }
    void sysIni(const QString& s, const QString& k, const QString& v) { WriteIniValue(prog.file(QStringLiteral("TovSys.ini")), s, k, v); }
    void dbIni(const QString& k, const QString& v) { WriteIniValue(prog.file(QStringLiteral("TovDB.ini")), QStringLiteral("DataBase"), k, v); }
    TempFolder prog;
    TempFolder data;
};

TEST_F(TabulonTest, CreationEmptiesTheLibraryLog)
{
    const QString log = TabulonFolder() + QStringLiteral("/Output.log");
    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous run\r\n");
    }
    {
        c_Tabulon_40 report;
        EXPECT_EQ(report.LogFile(), log);
        EXPECT_FALSE(ReadLog(log).contains(QStringLiteral("previous run")));
    }
    EXPECT_TRUE(ReadLog(log).contains(QStringLiteral("Terminate TabulonObject")));  // release logs its end
}

TEST_F(TabulonTest, SetAppFolderOpensTheOutputDatabaseAndTakesTheDataFolder)
{
    ScriptedMessages boxes;
    c_Tabulon_40 report;
    EXPECT_TRUE(report.SetAppFolder(prog.path() + u'/'));
    EXPECT_TRUE(report.OutputDbOpen());
    EXPECT_EQ(report.ExcelOutputPath, data.path() + u'/');
    EXPECT_EQ(boxes.count(), 0);
    // the main program's own settings record is not touched
    EXPECT_TRUE(AppConfig.OutputDbPath.isEmpty());

    report.ShowXlsSelect(40000);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon(), vbInformation);
    EXPECT_TRUE(ReadLog(report.LogFile()).contains(QStringLiteral("ShowXlsSelect 業務コード=40000")));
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
    QString outputPath;
    if (QString::fromLatin1(c.name) == QLatin1String("BadNumber")) {
        WriteIniValue(prog.file(QStringLiteral("TovSys.ini")), QStringLiteral("System"), QStringLiteral("Systemflag"),
                      QStringLiteral("x"));
    } else if (QString::fromLatin1(c.name) == QLatin1String("NotMdb")) {
        outputPath = data.file(QStringLiteral("Output.txt"));
        QFile(data.file(QStringLiteral("Output.mdb"))).copy(outputPath);
    } else {
        outputPath = data.file(QStringLiteral("Broken.mdb"));
        QFile f(outputPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    if (!outputPath.isEmpty())
        WriteIniValue(prog.file(QStringLiteral("TovDB.ini")), QStringLiteral("DataBase"), QStringLiteral("Output"), outputPath);
    ScriptedMessages boxes;
    c_Tabulon_40 report;
    EXPECT_FALSE(report.SetAppFolder(prog.path() + u'/'));
    EXPECT_FALSE(report.OutputDbOpen());
    ASSERT_EQ(boxes.count(), 1);
    QString expected = QString::fromUtf16(c.message);
    if (c.withPath) expected += QStringLiteral("\r\n") + outputPath;
    EXPECT_EQ(boxes.last().text, expected);
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_TRUE(ReadLog(report.LogFile()).contains(QString::fromUtf16(c.message)));
    EXPECT_EQ(report.ExcelOutputPath, data.path() + u'/');  // the output root in every case
}

INSTANTIATE_TEST_SUITE_P(Cases, SetAppFolderFailures,
                         ::testing::Values(FolderCase{"BadNumber", u"イニシャライズ情報の取得に失敗しました。", false},
                                           FolderCase{"NotMdb", u"出力DBの設定が不正です。", true},
                                           FolderCase{"Broken", u"出力DBのオープンに失敗しました。", true}),
                         [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
