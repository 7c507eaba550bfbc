// The checking tool's project record and versions over the shipped
// geography: projects saved as the project form saves them, read back with
// office, water system, river (official or the user's unlisted ones), group
// name and dam names by edition; the one-value master lookup with bound keys;
// the field-to-text rule; the version of every database file.

#include "checktool/ToolFixture.h"

#include "checktool/shell/ProjectRecord.h"

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// Every test here runs against a started tool, so AppDb already holds open databases. Most tests
// put a project or a row into a database, read it back through the record functions, then check
// both the result and the number of message boxes, because a quiet failure and a reported one are
// different outcomes.
class RecordTest : public ToolFixture {
public:
    void SetUp() override
    {
        ToolFixture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function. Without this check start()
        // would run on a half-prepared fixture.
        if (HasFatalFailure()) return;
        // A fatal failure in SetUp makes googletest skip the test body, so the bodies use AppDb
        // without checking it again.
        ASSERT_TRUE(start());
    }
    // Runs on the input database only. Changes to master or output tables go through their own
    // handles.
    void exec(const QString& sql) { AppDb.InputDb->Execute(sql); }
};

TEST_F(RecordTest, ARiverProjectIsReadWithItsOfficeWaterSystemAndRiver)
{
    // As the checks below show, the arguments are the dam switch, the group (BCode), the SCode,
    // the year and the project name.
    const int32_t code = makeProject(false, 1, 1, 2023, QStringLiteral("雫石川魚類調査"));
    ASSERT_GT(code, 0);
    GyomuData g;
    ASSERT_TRUE(GetDBGyomuData(code, g));
    EXPECT_EQ(g.GCode, code);
    EXPECT_EQ(g.GName, QStringLiteral("雫石川魚類調査"));
    EXPECT_EQ(g.BCode, 1);
    EXPECT_EQ(g.BName, QStringLiteral("魚類"));
    EXPECT_EQ(g.TDate, QStringLiteral("2023"));
    EXPECT_EQ(g.TiseiCode, 82);
    EXPECT_EQ(g.JimCode, 8201);
    EXPECT_EQ(g.JimName, QStringLiteral("岩手河川国道事務所"));
    EXPECT_EQ(g.SuikeiCode, 1);
    EXPECT_EQ(g.SuikeiName, QStringLiteral("北上川"));
    EXPECT_EQ(g.KsnCode, 820102);
    EXPECT_EQ(g.KsnName, QStringLiteral("雫石川"));
    EXPECT_TRUE(g.DamName.isEmpty());
    EXPECT_TRUE(g.DamkoName.isEmpty());
    EXPECT_EQ(g.GyosyaName, QStringLiteral("東北環境調査株式会社"));
    // The prefix is put together from the edition letter, year 2023, region 82, office 8201 and
    // group 1. The dam project further down gets D and its dam code 1002 in the same places. What
    // follows the last underscore is left open.
    EXPECT_TRUE(g.KanriNo.startsWith(QStringLiteral("R2023_82_8201_1_"))) << g.KanriNo.toStdString();
    EXPECT_EQ(g.SCode, 1);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RecordTest, TheBaseMapIsNamedWithoutALookupAndPlantsByTheGroupMaster)
{
    // Both projects are in group 3 and differ in SCode: 2 gives the fixed base map name, 1 gives
    // the name stored in the master.
    const int32_t baseMap = makeProject(false, 3, 2, 2022, QStringLiteral("北上川河川環境基図作成調査"));
    const int32_t plants = makeProject(false, 3, 1, 2022, QStringLiteral("北上川植物調査"));
    GyomuData g;
    ASSERT_TRUE(GetDBGyomuData(baseMap, g));
    EXPECT_EQ(g.BName, QStringLiteral("環境基図"));
    EXPECT_EQ(g.SCode, 2);
    // The same record is filled again, so a group name left over from the base map would show up
    // here.
    ASSERT_TRUE(GetDBGyomuData(plants, g));
    EXPECT_EQ(g.BName, QStringLiteral("植物"));
    // the master's own word wins: a renamed group shows the new name
    AppDb.MasterDb->Execute(QStringLiteral("UPDATE 分野マスタ SET 分野名S = '植物相' WHERE 分野コード = 3"));
    // The new name appears on the next read without a restart, so the group name may not be cached
    // between reads.
    ASSERT_TRUE(GetDBGyomuData(plants, g));
    EXPECT_EQ(g.BName, QStringLiteral("植物相"));
    ASSERT_TRUE(GetDBGyomuData(baseMap, g));
    EXPECT_EQ(g.BName, QStringLiteral("環境基図"));
}

TEST_F(RecordTest, RiversAndWaterSystemsOnlyTheUserAddedComeFromTheUnlistedTables)
{
    exec(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (82, 50, '閉伊川')"));
    // The river row has two codes: 河川コード '001' and 河川Index 5000001. The project's own 河川コード column
    // holds the index, so the update below writes 5000001 and not 001.
    exec(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 次数, 河川Index) "
                        "VALUES (82, 50, '001', '閉伊川', '001', 5000001)"));
    const int32_t code = makeProject(false, 2, 1, 2024, QStringLiteral("閉伊川底生動物調査"));
    // makeProject files the project under a shipped river, so it is pointed at the user's rows
    // afterwards.
    exec(QStringLiteral("UPDATE T_調査基本情報 SET 水系コード = 50, 河川コード = 5000001 WHERE 業務コード = %1").arg(code));
    GyomuData g;
    ASSERT_TRUE(GetDBGyomuData(code, g));
    EXPECT_EQ(g.SuikeiName, QStringLiteral("閉伊川"));
    EXPECT_EQ(g.KsnName, QStringLiteral("閉伊川"));
    // an unlisted water system of another region is not taken
    exec(QStringLiteral("UPDATE T_調査基本情報 SET 地整コード = 83 WHERE 業務コード = %1").arg(code));
    // The read still succeeds when names are not found. Water system and office are looked up by
    // region and code together, so (83, 50) and (83, 8201) match nothing. As g held 閉伊川 before,
    // the empty name also shows that old values are cleared.
    ASSERT_TRUE(GetDBGyomuData(code, g));
    EXPECT_TRUE(g.SuikeiName.isEmpty());
    EXPECT_TRUE(g.JimName.isEmpty());  // office 8201 is not in region 83
    EXPECT_EQ(g.KsnName, QStringLiteral("閉伊川"));  // rivers are keyed by their index alone
}

TEST_F(RecordTest, DamNamesAreReadOnlyInTheDamEditionProper)
{
    // Systemflag decides what GetDBGyomuData reads: 1 takes the dam table and the dam names, 2 the
    // dam table alone, 0 the river table.
    AppConfig.Systemflag = 1;
    const int32_t code = makeProject(true, 7, 1, 2021, QStringLiteral("御所ダム動植物プランクトン調査"));
    ASSERT_GT(code, 0);
    GyomuData g;
    ASSERT_TRUE(GetDBGyomuData(code, g));
    EXPECT_EQ(g.DamName, QStringLiteral("御所ダム"));
    EXPECT_EQ(g.DamkoName, QStringLiteral("御所湖"));
    EXPECT_EQ(g.BName, QStringLiteral("プランクトン"));
    EXPECT_TRUE(g.KanriNo.startsWith(QStringLiteral("D2021_82_1002_7_")));
    // another edition value reads the dam table but not the dam names
    AppConfig.Systemflag = 2;
    // A fresh record keeps the dam name of the first read out of this check.
    GyomuData other;
    ASSERT_TRUE(GetDBGyomuData(code, other));
    EXPECT_EQ(other.GName, g.GName);
    EXPECT_TRUE(other.DamName.isEmpty());
    // the river edition reads the river table, where this code is no project
    AppConfig.Systemflag = 0;
    EXPECT_FALSE(GetDBGyomuData(code, other));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RecordTest, AMissingProjectIsFalseWithoutABoxAndANullNameIsReported)
{
    GyomuData g;
    // A code without a row is an ordinary answer, false and no box. A row whose name is NULL is an
    // error, false with a box.
    EXPECT_FALSE(GetDBGyomuData(987654, g));
    EXPECT_EQ(boxes.count(), 0);

    const int32_t code = makeProject(false, 4, 1, 2020, QStringLiteral("名前を消す業務"));
    exec(QStringLiteral("UPDATE T_調査基本情報 SET 業務名 = NULL WHERE 業務コード = %1").arg(code));
    EXPECT_FALSE(GetDBGyomuData(code, g));
    ASSERT_EQ(boxes.count(), 1);
    // The box text ends with the procedure's name in angle brackets, so renaming the procedure or
    // its tag breaks this check.
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("<GetDBGyomuData>")));

    // during a run that hides error boxes the failure goes to the run log only
    TempFolder logs;
    c_Log_40 log;
    log.setLogFile(logs.file(QStringLiteral("Export.log")));
    log.setLogFlag(true);
    // The application keeps a pointer to this local log, so it has to be taken back before the log
    // goes out of scope.
    SetAppLog(&log);
    {
        // The second argument false hides error boxes for the length of the run. The inner braces
        // end the run before the flag is checked again below.
        ToolRun run(QStringLiteral("出力"), false);
        ASSERT_TRUE(run.ok());
        EXPECT_FALSE(GetDBGyomuData(code, g));
    }
    SetAppLog(nullptr);
    // Still the one box from before the run; the second failure added none.
    EXPECT_EQ(boxes.count(), 1);
    QFile f(log.LogFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The log file is written in cp932, so it is decoded before the search.
    EXPECT_TRUE(cp932::decode(f.readAll()).contains(QStringLiteral("<<< Error >>> ")));
    EXPECT_TRUE(ToolState().RunShowErrorFlag);  // back to showing once the run ended
}

TEST_F(RecordTest, MasterLookupsBindTheirKeysAsTheKeyFieldsKind)
{
    // The doubled apostrophe is SQL's way to write one, so the stored name is オニール'ズ川.
    exec(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (82, 51, 'オニール''ズ川')"));
    // One row is one call of GetMstData, with the members in the order of its parameters. An empty
    // expected text means that no row matched, which is not an error.
    struct Case {
        const char* name;
        QString table, field, key;
        Value value;
        QString key2;
        Value value2;
        bool useInput;
        QString expected;
    };
    // Fills the second value where there is no second key. It is ignored then: the row with 999
    // and an empty key2 still finds 十勝川.
    const Value none(0);
    const Case cases[] = {
        {"numeric keys", QStringLiteral("事務所マスタ"), QStringLiteral("事務所名"), QStringLiteral("事務所Index"), Value(8202),
         QStringLiteral("地整都道府県コード"), Value(82), false, QStringLiteral("北上川下流河川事務所")},
        {"second key must match", QStringLiteral("事務所マスタ"), QStringLiteral("事務所名"), QStringLiteral("事務所Index"), Value(8202),
         QStringLiteral("地整都道府県コード"), Value(83), false, QString()},
        {"empty second key is off", QStringLiteral("水系マスタ"), QStringLiteral("水系名"), QStringLiteral("水系コード"), Value(2), QString(),
         Value(999), false, QStringLiteral("十勝川")},
        {"text key", QStringLiteral("ダムマスタ"), QStringLiteral("ダム名"), QStringLiteral("ダムコード"), Value(QStringLiteral("1002")),
         QString(), none, false, QStringLiteral("御所ダム")},
        {"number for a text key", QStringLiteral("ダムマスタ"), QStringLiteral("ダム名"), QStringLiteral("ダムコード"), Value(1002),
         QString(), none, false, QStringLiteral("御所ダム")},
        {"zeros of a text key count", QStringLiteral("ダムマスタ"), QStringLiteral("ダム名"), QStringLiteral("ダムコード"), Value(1),
         QString(), none, false, QString()},
        {"apostrophe matches nothing", QStringLiteral("水系マスタ"), QStringLiteral("水系コード"), QStringLiteral("水系名"),
         Value(QStringLiteral("北上川' OR '1'='1")), QString(), none, false, QString()},
        {"apostrophe in the data", QStringLiteral("水系_未掲載"), QStringLiteral("水系コード"), QStringLiteral("水系名"),
         Value(QStringLiteral("オニール'ズ川")), QStringLiteral("地整都道府県コード"), Value(82), true, QStringLiteral("51")},
        {"full-width field name", QStringLiteral("分野マスタ"), QStringLiteral("分野名Ｓ"), QStringLiteral("分野コード"), Value(2), QString(),
         none, false, QStringLiteral("底生")},
        {"input table without the flag", QStringLiteral("水系_未掲載"), QStringLiteral("水系名"), QStringLiteral("水系コード"), Value(51),
         QString(), none, false, QStringLiteral("オニール'ズ川")},
        {"master table with the flag", QStringLiteral("分野マスタ"), QStringLiteral("分野名S"), QStringLiteral("分野コード"), Value(2),
         QString(), none, true, QStringLiteral("底生")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetMstData(c.table, c.field, c.key, c.value, c.key2, c.value2, c.useInput), c.expected);
    }
    // Lookups that match nothing stay silent too; a box is kept for real errors such as the
    // refused names below.
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(AppDb.MasterDb->Scalar(QStringLiteral("SELECT COUNT(*) FROM 水系マスタ")).rawNumber(), 28);  // nothing changed

    // names that are no table or column are refused before any query
    EXPECT_EQ(GetMstData(QStringLiteral("水系マスタ; DROP TABLE 水系マスタ"), QStringLiteral("水系名"), QStringLiteral("水系コード"),
                         Value(1), QString(), none, false),
              QString());
    // The table exists here and only the column is wrong, so both names have to be checked.
    EXPECT_EQ(GetMstData(QStringLiteral("水系マスタ"), QStringLiteral("水系名称"), QStringLiteral("水系コード"), Value(1), QString(),
                         none, false),
              QString());
    // One box for each refused call.
    ASSERT_EQ(boxes.count(), 2);
    for (const MessageBoxCall& b : boxes.calls()) EXPECT_TRUE(b.text.endsWith(QStringLiteral("<GetMstData>")));
    EXPECT_TRUE(AppDb.MasterDb->TableExists(QStringLiteral("水系マスタ")));
}

TEST_F(RecordTest, FieldsBecomeTextAsTheExchangeFilesWriteThem)
{
    exec(QStringLiteral("CREATE TABLE 試験_値 (時刻 DATETIME, 日付 DATETIME, 日時 DATETIME, 名 TEXT(10), 数 INTEGER, 実数 DOUBLE, 可否 YESNO)"));
    // 1899-12-30 is day zero of the Access date type, so the first value is a time without a date.
    // The second is midnight, a date without a time, and the third has both. A YESNO field stores
    // true as -1.
    exec(QStringLiteral("INSERT INTO 試験_値 VALUES ('1899-12-30 09:05:00', '2024-05-01 00:00:00', '2024-05-01 13:45:07', NULL, 42, 0.5, -1)"));
    auto rs = AppDb.InputDb->OpenRecordset(QStringLiteral("SELECT * FROM 試験_値"), kRsReadOnly);
    ASSERT_FALSE(rs->Eof());
    // The value picks the form, not the column type: the three DATETIME columns give a time
    // without seconds, a date alone, and date with time. NULL becomes an empty text.
    const std::pair<const char16_t*, QString> expected[] = {
        {u"時刻", QStringLiteral("09:05")},    {u"日付", QStringLiteral("2024/05/01")}, {u"日時", QStringLiteral("2024/05/01 13:45:07")},
        {u"名", QString()},                    {u"数", QStringLiteral("42")},          {u"実数", QStringLiteral("0.5")},
        {u"可否", QStringLiteral("True")},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(GetFieldText(rs->Fields(QString::fromUtf16(name))), text);
}

TEST_F(RecordTest, StripQuotesRemovesOnlyAnEnclosingPair)
{
    // One pair is taken off the outside and inner quotes stay, so "a"b"c" gives a"b"c. A single
    // quote mark is both first and last character but no pair, and is kept.
    const std::pair<QString, QString> table[] = {
        {QString(), QString()},
        {QStringLiteral("\"北上川\""), QStringLiteral("北上川")},
        {QStringLiteral("\"北上川"), QStringLiteral("\"北上川")},
        {QStringLiteral("北上川\""), QStringLiteral("北上川\"")},
        {QStringLiteral("\"a\"b\"c\""), QStringLiteral("a\"b\"c")},
        {QStringLiteral("\"\""), QString()},
        {QStringLiteral("\""), QStringLiteral("\"")},
        {QStringLiteral("北上川"), QStringLiteral("北上川")},
    };
    for (const auto& [in, out] : table) EXPECT_EQ(StripQuotes(in), out) << in.toStdString();
}

TEST_F(RecordTest, EveryDatabaseReportsTheProgramsVersion)
{
    VerData v;
    ASSERT_TRUE(GetAllDatabaseVer(v));
    EXPECT_EQ(v.SystemVer, GetVersionText());
    // The literal has to be changed together with the program's version, as the stored rows are
    // compared with GetVersionText() in the last test.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v.item(i), QStringLiteral("4.00")) << i;

    // without a current row the version is empty, and that is no failure
    AppDb.OutputDb->Execute(QStringLiteral("UPDATE バージョン情報 SET カレントバージョン = '0'"));
    // Starts with a value so that the check shows the text being emptied and not just left alone.
    QString version = QStringLiteral("old");
    EXPECT_TRUE(GetDatabaseVer(AppDb.OutputDb.get(), version));
    EXPECT_TRUE(version.isEmpty());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RecordTest, AnUnreadableVersionIsLoggedAndStopsAtThatDatabase)
{
    // a master file whose version table has lost its current-row column
    AppDb.MasterDb->Execute(QStringLiteral("ALTER TABLE バージョン情報 RENAME COLUMN カレントバージョン TO 旧カレント"));
    TempFolder logs;
    c_Log_40 log;
    log.setLogFile(logs.file(QStringLiteral("Export.log")));
    log.setLogFlag(true);
    // Without date and time the log line is fixed and can be compared whole at the end.
    log.setLogOutDate(false);
    log.setLogOutTime(false);
    SetAppLog(&log);
    VerData v;
    // A marker that survives only if reading stops at the master, because this database comes
    // after it.
    v.MokurokuVer = QStringLiteral("前の値");
    boxes.answer(vbNo);  // the retry question after the silent retry
    EXPECT_FALSE(GetAllDatabaseVer(v));
    SetAppLog(nullptr);
    // Versions read before the failure stay in the record even though the call returns false.
    EXPECT_EQ(v.InputVer, QStringLiteral("4.00"));
    EXPECT_EQ(v.OutputVer, QStringLiteral("4.00"));
    EXPECT_TRUE(v.MasterVer.isEmpty());
    EXPECT_EQ(v.MokurokuVer, QStringLiteral("前の値"));  // not read after the failure
    // The retry question is the only box; the failure message itself goes to the log.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("処理を再実行しますか？")));
    QFile f(log.LogFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(cp932::decode(f.readAll()), QStringLiteral("マスタDBのバージョン情報の取得に失敗しました。\r\n"));
}

TEST_F(RecordTest, TheShippedVersionRowsAgreeWhicheverWayTheyAreRead)
{
    for (const auto& db : {AppDb.InputDb, AppDb.SyukeiDb, AppDb.OutputDb, AppDb.MasterDb, AppDb.MokurokuDb}) {
        SCOPED_TRACE(db->Name().toStdString());
        // the file's own table, not a linked one
        const auto def = db->TableDefinition(QStringLiteral("バージョン情報"));
        ASSERT_TRUE(def.has_value());
        EXPECT_FALSE(def->isLinked);
        // The newest row comes first, so taking the latest date and taking the flagged row can be
        // compared.
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM バージョン情報 ORDER BY 作成日 DESC"), kRsReadOnly);
        // With a single row the two ways would agree without proving anything.
        ASSERT_GE(rs->RecordCount(), 2);
        // the newest row is the current one, and it is the program's version
        EXPECT_EQ(rs->Fields(QStringLiteral("カレントバージョン")).Str(), QStringLiteral("1"));
        EXPECT_EQ(rs->Fields(QStringLiteral("バージョン")).Str(), GetVersionText());
        int current = 0;
        // The reads above did not move the recordset, so the count starts at the newest row.
        for (; !rs->Eof(); rs->MoveNext()) {
            if (rs->Fields(QStringLiteral("カレントバージョン")).Str() == QStringLiteral("1")) ++current;
            EXPECT_FALSE(rs->Fields(QStringLiteral("バージョン")).Str().startsWith(QStringLiteral("3.")));
        }
        // Exactly one row may carry the flag, or looking for '1' would not name one version.
        EXPECT_EQ(current, 1);
    }
}

}  // namespace
}  // namespace fendle::test
