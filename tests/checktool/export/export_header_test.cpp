// The header file of a set, byte for byte, in both editions: empty and
// quoted sign-off values, the base-map group words, a group the master does
// not know, and the two appended CSV lines reaching the same file.

#include "checktool/exchange/HeaderFile.h"
#include "checktool/shell/ToolState.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "platform/text/Cp932.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// One header to build: edition 0 is river and 1 is dam, and bunya and syubetu go into BCode and
// SCode. The two line fields hold the text expected in the file. A case with a null verifier
// leaves verifierLine null too; that is allowed because both are read only behind the same test on
// verifier.
struct HeaderCase {
    const char* name;
    int edition;
    int bunya;
    int16_t syubetu;
    const char16_t* verifier;  // null: no sign-off row
    const char16_t* groupLine;
    const char16_t* verifierLine;
};

class ExportHeaderTest : public ::testing::TestWithParam<HeaderCase> {
public:
    // Runs even when an ASSERT has ended the test early. The log object is a local of the test
    // body and is already destroyed here, so the global pointer to it has to be dropped, and the
    // dam edition must not carry over into the next test.
    void TearDown() override
    {
        SetAppLog(nullptr);
        AppConfig.Systemflag = 0;
        ResetToolState();
    }
    TestDatabases db;
    TempFolder tmp;
    ScriptedMessages boxes;
};

TEST_P(ExportHeaderTest, IsWrittenByteForByte)
{
    const HeaderCase& c = GetParam();
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    AppConfig.Systemflag = c.edition;
    // The lone leading quote in 担当者 is deliberate: it must come out unchanged, while the verifier
    // of the dam case, quoted at both ends, must lose its pair.
    if (c.verifier)
        db.input().Execute(QStringLiteral("INSERT INTO 一次チェック照査者 (整理番号, 照査日, 照査者, 担当者, DB管理責任者) VALUES (1, ?, ?, '\"佐藤', '鈴木')"),
                           {Value(QDateTime(QDate(2026, 6, 1), QTime(0, 0))), Value(QString::fromUtf16(c.verifier))});
    ToolState().ExportProjectFolder = tmp.path() + u'/';
    c_Log_40 log;
    log.setLogFile(tmp.path() + QStringLiteral("/h.log"));
    log.setLogFlag(true);
    // With date and time switched off a log line is the bare text, so it can be compared directly
    // with the header lines further down.
    log.setLogOutDate(false);
    log.setLogOutTime(false);
    SetAppLog(&log);

    GyomuData g;
    g.GName = QStringLiteral("北上川水系魚類調査");
    g.JimName = QStringLiteral("岩手河川国道事務所");
    g.SuikeiName = QStringLiteral("北上川");
    g.KsnName = QStringLiteral("雫石川");
    g.DamName = QStringLiteral("御所ダム");
    g.DamkoName = QStringLiteral("御所湖");
    g.GyosyaName = QStringLiteral("東北環境調査株式会社");
    g.TDate = QStringLiteral("2026");
    g.BCode = c.bunya;
    g.SCode = c.syubetu;
    // The management number is also the file name: the header is read back as this number plus
    // .txt in the export folder.
    g.KanriNo = c.edition ? QStringLiteral("D2026-82-1002-01") : QStringLiteral("R2026-82-8201-01");
    VerData v;
    v.SystemVer = QStringLiteral("4.0.0");
    // InputVer is quoted at both ends and is expected as 4.00; MokurokuVer below has only an
    // opening quote and is expected to keep it.
    v.InputVer = QStringLiteral("\"4.00\"");
    v.SyukeiVer = QStringLiteral("4.01");
    v.OutputVer = QStringLiteral("4.02");
    v.MasterVer = QStringLiteral("4.03");
    v.MokurokuVer = QStringLiteral("\"4.04");
    const QDate dayBefore = QDate::currentDate();
    ASSERT_TRUE(CreateTxtFile(g, v, g.KanriNo));
    const QDate dayAfter = QDate::currentDate();
    // Appending needs the file that CreateTxtFile has just made. The 基本ファイル line comes from that
    // first call, so only these two are added, in the order they must appear.
    ASSERT_TRUE(AppendTxtFile(g.KanriNo, QStringLiteral("文献ファイル: ×")));
    ASSERT_TRUE(AppendTxtFile(g.KanriNo, QStringLiteral("未掲載ファイル: ○")));

    QStringList expected = {
        QStringLiteral("Fendleシステム - 調査データファイル"),
        QStringLiteral("ファイル作成日: ") + dayBefore.toString(QStringLiteral("yyyy/MM/dd")),
        QString(),
        QStringLiteral("【業務内容】"),
        QStringLiteral("業務名  : 北上川水系魚類調査"),
        QStringLiteral("発注機関: 岩手河川国道事務所"),
        QStringLiteral("河川名  : 北上川 雫石川"),
    };
    if (c.edition) expected << QStringLiteral("ダム名  : 御所ダム") << QStringLiteral("ダム湖名: 御所湖");
    expected << QStringLiteral("業者名  : 東北環境調査株式会社") << QStringLiteral("調査年度: 2026") << QString::fromUtf16(c.groupLine)
             << QStringLiteral("種別    : %1").arg(c.syubetu) << QStringLiteral("管理番号: ") + g.KanriNo << QString() << QStringLiteral("【照査者情報】");
    if (c.verifier)
        expected << QStringLiteral("照査日　　　: 2026/06/01") << QString::fromUtf16(c.verifierLine) << QStringLiteral("担当者　　　: \"佐藤")
                 << QStringLiteral("DB管理責任者: 鈴木");
    else
        expected << QStringLiteral("照査日　　　: ") << QStringLiteral("照査者　　　: ") << QStringLiteral("担当者　　　: ") << QStringLiteral("DB管理責任者: ");
    expected << QString() << QStringLiteral("【Ver情報】") << QStringLiteral("システム: 4.0.0") << QStringLiteral("入力DB  : 4.00")
             << QStringLiteral("集計DB  : 4.01") << QStringLiteral("出力DB  : 4.02") << QStringLiteral("マスタDB: 4.03") << QStringLiteral("目録DB  : \"4.04")
             << QString() << QStringLiteral("【CSVファイル】") << QStringLiteral("基本ファイル: ○") << QStringLiteral("文献ファイル: ×")
             << QStringLiteral("未掲載ファイル: ○");
    // Both sign-off branches add four lines, so only the edition changes the total: 31 for river,
    // and 33 for dam with its dam and lake names.
    ASSERT_EQ(expected.size(), c.edition ? 33 : 31);
    const QByteArray golden = cp932::encode(expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // made across midnight, the file may carry the later day
    QStringList expectedAfter = expected;
    expectedAfter[1] = QStringLiteral("ファイル作成日: ") + dayAfter.toString(QStringLiteral("yyyy/MM/dd"));
    const QByteArray goldenAfter = cp932::encode(expectedAfter.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    QFile f(tmp.path() + u'/' + g.KanriNo + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // Either day is accepted. If neither matches, the comparison falls back to the earlier day, so
    // a failure shows the difference from one definite text.
    EXPECT_EQ(written, written == goldenAfter ? goldenAfter : golden);
    // The appended lines must not have started a second file whose extension differs in case.
    EXPECT_EQ(QDir(tmp.path()).entryList(QStringList{QStringLiteral("*.txt"), QStringLiteral("*.Txt")}, QDir::Files).size(), 1);
    // the log carries the lines from 【業務内容】 to the catalog database, without the empty ones
    QFile l(log.LogFile());
    ASSERT_TRUE(l.open(QIODevice::ReadOnly));
    QStringList logged = cp932::decode(l.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Drops the title, date and blank line in front and the four lines from 【CSVファイル】 on; the
    // blank before that heading goes with the other empty lines.
    QStringList body = expected.mid(3, expected.size() - 3 - 4);
    body.removeAll(QString());
    EXPECT_EQ(logged, body);
    EXPECT_EQ(boxes.count(), 0);
}

// Group 3 has a different word in each edition, and the unknown group 99 leaves its label with
// nothing behind it. The names become test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Headers, ExportHeaderTest,
    ::testing::Values(HeaderCase{"river_fish_empty_signoff", 0, 1, 1, nullptr, u"分野    : 魚類", nullptr},
                      HeaderCase{"dam_fish_quoted_verifier", 1, 1, 1, u"\"山田 太郎\"", u"分野    : 魚類", u"照査者　　　: 山田 太郎"},
                      HeaderCase{"river_basemap", 0, 3, 2, u"山田", u"分野    : 河川環境基図調査", u"照査者　　　: 山田"},
                      HeaderCase{"dam_basemap", 1, 3, 2, u"山田", u"分野    : ダム環境基図調査", u"照査者　　　: 山田"},
                      HeaderCase{"unknown_group", 0, 99, 1, nullptr, u"分野    : ", nullptr}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// The folder exists but holds no header, so the append has to return false without a message box.
// A plain TEST has no TearDown, hence the reset by hand at the end.
TEST(ExportHeaderAppendTest, AppendingToAMissingHeaderFailsQuietly)
{
    TempFolder tmp;
    ToolState().ExportProjectFolder = tmp.path() + u'/';
    ScriptedMessages boxes;
    EXPECT_FALSE(AppendTxtFile(QStringLiteral("R1"), QStringLiteral("文献ファイル: ○")));
    EXPECT_EQ(boxes.count(), 0);
    ResetToolState();
}

}  // namespace
}  // namespace fendle::test
