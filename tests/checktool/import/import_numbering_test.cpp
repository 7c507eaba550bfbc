// The table import's pieces over a fresh database set with the shipped
// settings: new codes of unlisted entries (never a number given before, this
// import's numbers counted), entries the masters know mapped instead of
// added, the field conversions, the literature import and the version-3
// benthic code conversion of the input and the map database.

#include "checktool/exchange/ImportCsv.h"
#include "checktool/exchange/ImportRun.h"
#include "checktool/exchange/ImportTables.h"
#include "checktool/shell/ToolState.h"
#include "foundation/DbAccess.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

class ImportNumberingTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        ResetToolState();
        ToolState().RunShowErrorFlag = false;
        g.GCode = 7;
        g.KanriNo = QStringLiteral("R1");
        g.DataFlag = g.PicFlag = true;
        ctx.g = &g;
        log.setLogFile(db.folder() + QStringLiteral("/t.log"));
        log.setLogFlag(true);
        log.setLogOutDate(false);
        log.setLogOutTime(false);
        SetAppLog(&log);
    }
    void TearDown() override
    {
        SetAppLog(nullptr);
        ResetToolState();
    }

    Database& input() { return *AppDb.InputDb; }
    long count(const QString& sql, const SqlParams& params = {}) { return vb::CLng(input().Scalar(sql, params)); }
    QString text(const QString& sql, const SqlParams& params = {})
    {
        const Value v = input().Scalar(sql, params);
        return v.isNullOrEmpty() ? QString() : vb::CStr(v);
    }
    QString logText()
    {
        QFile f(db.folder() + QStringLiteral("/t.log"));
        return f.open(QIODevice::ReadOnly) ? cp932::decode(f.readAll()) : QString();
    }

    // Imports one block of the unlisted file; the new codes the work table holds, in record order.
    QStringList importUnlisted(const QString& table, const QStringList& fields, const std::vector<QStringList>& records)
    {
        ImportBlock b;
        b.table = table;
        b.fields = fields;
        b.records = records;
        ctx.kind = 3;
        const InportFldList sets = GetInportFldList(ctx, b);
        ExportTblData entry;
        entry.テーブル名 = table;
        EXPECT_TRUE(InportFldDataMi(ctx, table, sets, b, entry));
        EXPECT_FALSE(ToolState().RunAbortFlag) << logText().toStdString();
        InportMikeisaiSet set;
        EXPECT_TRUE(GetInportMikeisai(table, set));
        QStringList out;
        auto rs = input().OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE 業務コード = ?").arg(set.新フィールド名, set.インポート用テーブル名),
                                        kRsReadOnly, {g.GCode});
        for (; !rs->Eof(); rs->MoveNext()) out << (rs->Fields(0).IsNull() ? QString() : vb::CStr(rs->Fields(0).Value()));
        InportInit(g.GCode);
        return out;
    }

    TestDatabases db;
    GyomuData g;
    InportContext ctx;
    c_Log_40 log;
};

const QStringList kRiverFields{QStringLiteral("地整都道府県コード"), QStringLiteral("水系コード"), QStringLiteral("河川コード"),
                               QStringLiteral("河川名"), QStringLiteral("次数"), QStringLiteral("河川コード詳細"), QStringLiteral("河川Index")};

QStringList River(const QString& name, const QString& index)
{
    return {QStringLiteral("82"), QStringLiteral("1"), QStringLiteral("901"), name, QStringLiteral("1"), QStringLiteral("1-82-001-901-001-0"), index};
}

TEST_F(ImportNumberingTest, UnlistedRiversTakeNumbersNeverGivenBefore)
{
    EXPECT_EQ(importUnlisted(QStringLiteral("河川_未掲載"), kRiverFields, {River(QStringLiteral("新川"), QStringLiteral("5000004")),
                                                                            River(QStringLiteral("次川"), QStringLiteral("5000009"))}),
              (QStringList{QStringLiteral("5000001"), QStringLiteral("5000002")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 河川_未掲載 WHERE 河川Index In (5000001, 5000002)")), 2);
    // the rows carry their new index
    EXPECT_EQ(text(QStringLiteral("SELECT 河川名 FROM 河川_未掲載 WHERE 河川Index = 5000002")), QStringLiteral("次川"));
    // a deleted river's number is not given again; a known one is mapped, not added
    input().Execute(QStringLiteral("DELETE FROM 河川_未掲載 WHERE 河川Index = 5000002"));
    EXPECT_EQ(importUnlisted(QStringLiteral("河川_未掲載"), kRiverFields, {River(QStringLiteral("三川"), QStringLiteral("5000004")),
                                                                            River(QStringLiteral("新川"), QStringLiteral("5000007"))}),
              (QStringList{QStringLiteral("5000003"), QStringLiteral("5000001")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 河川_未掲載 WHERE 河川名 = '新川'")), 1);
    EXPECT_TRUE(logText().contains(QStringLiteral("2件目: 既に同じデータが存在しています。（地整都道府県コード = 82 / 水系コード = 1 / 河川名 = 新川）")))
        << logText().toStdString();
}

TEST_F(ImportNumberingTest, NewCodesByTable)
{
    const QStringList dam{QStringLiteral("所在地コード"), QStringLiteral("ダム名"), QStringLiteral("ダムコード")};
    EXPECT_EQ(importUnlisted(QStringLiteral("ダムマスタ_未掲載"), dam, {{QStringLiteral("3"), QStringLiteral("甲ダム"), QStringLiteral("ABC07")}}),
              QStringList{QStringLiteral("ABC01")});
    for (int i = 2; i <= 4; ++i)
        input().Execute(QStringLiteral("INSERT INTO ダムマスタ_未掲載 (ダム名, ダムコード) VALUES (?, ?)"),
                        {QStringLiteral("既存%1").arg(i), QStringLiteral("ABC0%1").arg(i)});
    EXPECT_EQ(importUnlisted(QStringLiteral("ダムマスタ_未掲載"), dam, {{QStringLiteral("3"), QStringLiteral("乙ダム"), QStringLiteral("ABC01")}}),
              QStringList{QStringLiteral("ABC05")});

    const QStringList species{QStringLiteral("種コード"), QStringLiteral("種和名"), QStringLiteral("属コード")};
    EXPECT_EQ(importUnlisted(QStringLiteral("種_未掲載"), species,
                             {{QStringLiteral("90000005"), QStringLiteral("ミナシゴ"), QString()}, {QStringLiteral("90000006"), QStringLiteral("ミナシゴ2"), QString()}}),
              (QStringList{QStringLiteral("90000001"), QStringLiteral("90000002")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_Inp目録情報")), 0);  // emptied by InportInit after the check

    const QStringList designation{QStringLiteral("特定種地域指定コード"), QStringLiteral("特定種根拠文献コード"), QStringLiteral("地域指定名称")};
    EXPECT_EQ(importUnlisted(QStringLiteral("特定種地域指定_未掲載"), designation,
                             {{QStringLiteral("125003"), QStringLiteral("12"), QStringLiteral("独自指定")}}),
              QStringList{QStringLiteral("125001")});

    const QStringList community{QStringLiteral("植生基本分類コード"), QStringLiteral("植生群落コード"), QStringLiteral("植生群落名")};
    EXPECT_EQ(importUnlisted(QStringLiteral("植生群落_未掲載"), community, {{QStringLiteral("12"), QStringLiteral("12777"), QStringLiteral("独自群落")}}),
              QStringList{QStringLiteral("12501")});

    // water systems keep a free number, else the next free one, wrapping after
    // 999 and passing over the region's official codes (北上川 1, 最上川 2)
    const QStringList ws{QStringLiteral("地整都道府県コード"), QStringLiteral("水系コード"), QStringLiteral("水系名")};
    EXPECT_EQ(importUnlisted(QStringLiteral("水系_未掲載"), ws, {{QStringLiteral("82"), QStringLiteral("950"), QStringLiteral("甲水系")}}),
              QStringList{QStringLiteral("950")});
    input().Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (82, 999, '既存')"));
    EXPECT_EQ(importUnlisted(QStringLiteral("水系_未掲載"), ws,
                             {{QStringLiteral("82"), QStringLiteral("950"), QStringLiteral("乙水系")}, {QStringLiteral("82"), QStringLiteral("999"), QStringLiteral("丙水系")},
                              {QStringLiteral("82"), QStringLiteral("951"), QStringLiteral("丁水系")}}),
              (QStringList{QStringLiteral("951"), QStringLiteral("3"), QStringLiteral("952")}));
    EXPECT_EQ(text(QStringLiteral("SELECT 水系名 FROM 水系_未掲載 WHERE 地整都道府県コード = 82 AND 水系コード = 3")), QStringLiteral("丙水系"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載 WHERE 地整都道府県コード = 82 AND 水系コード In (1, 2)")), 0);
    // the official master knows 北上川: mapped to its code, nothing added
    const long before = count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載"));
    EXPECT_EQ(importUnlisted(QStringLiteral("水系_未掲載"), ws, {{QStringLiteral("82"), QStringLiteral("777"), QStringLiteral("北上川")}}),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載")), before);
}

// A river's water system is compared by the code its water system got in this
// import, looked up once: the file's 950 became the stored 960, and the file's
// own 960 (another water system) became 961.
TEST_F(ImportNumberingTest, AKnownRiverIsFoundUnderItsWaterSystemsNewCode)
{
    input().Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (82, 960, '甲水系')"));
    input().Execute(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 河川Index) "
                                   "VALUES (82, 960, '901', '甲の川', '001', '1-82-960-901-001-0', 5000001)"));
    ctx.kind = 3;
    ImportBlock w;
    w.table = QStringLiteral("水系_未掲載");
    w.fields = QStringList{QStringLiteral("地整都道府県コード"), QStringLiteral("水系コード"), QStringLiteral("水系名")};
    w.records = {{QStringLiteral("82"), QStringLiteral("950"), QStringLiteral("甲水系")}, {QStringLiteral("82"), QStringLiteral("960"), QStringLiteral("乙水系")}};
    ExportTblData we;
    we.テーブル名 = w.table;
    ASSERT_TRUE(InportFldDataMi(ctx, w.table, GetInportFldList(ctx, w), w, we));
    ASSERT_EQ(text(QStringLiteral("SELECT 水系コード FROM T_Inp水系_未掲載 WHERE Csv水系コード = '960'")), QStringLiteral("961"));

    ImportBlock r;
    r.table = QStringLiteral("河川_未掲載");
    r.fields = kRiverFields;
    r.records = {River(QStringLiteral("甲の川"), QStringLiteral("5000004"))};
    r.records[0][1] = QStringLiteral("950");
    r.records[0][5] = QStringLiteral("1-82-950-901-001-0");
    ExportTblData re;
    re.テーブル名 = r.table;
    ASSERT_TRUE(InportFldDataMi(ctx, r.table, GetInportFldList(ctx, r), r, re));
    EXPECT_FALSE(ToolState().RunAbortFlag) << logText().toStdString();
    // mapped to the stored river, not added again under another number
    EXPECT_EQ(text(QStringLiteral("SELECT 河川Index FROM T_Inp河川_未掲載 WHERE Csv河川Index = '5000004'")), QStringLiteral("5000001"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 河川_未掲載 WHERE 河川名 = '甲の川'")), 1);
    EXPECT_TRUE(logText().contains(QStringLiteral("1件目: 既に同じデータが存在しています。（地整都道府県コード = 82 / 水系コード = 950 / 河川名 = 甲の川）")))
        << logText().toStdString();
}

// The basic file names an unlisted river by the detailed code it had where it
// was exported. When its water system got another code here, the river's
// stored code changed with it, and the old code may name a river of another
// set: the rows take the river this import added.
TEST_F(ImportNumberingTest, RowsFollowTheirUnlistedRiverWhoseWaterSystemWasRenumbered)
{
    input().Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (82, 950, '丙水系')"));
    input().Execute(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 河川Index) "
                                   "VALUES (82, 950, '901', '他の川', '001', '1-82-950-901-001-0', 5000001)"));
    ctx.kind = 3;
    ImportBlock w;
    w.table = QStringLiteral("水系_未掲載");
    w.fields = QStringList{QStringLiteral("地整都道府県コード"), QStringLiteral("水系コード"), QStringLiteral("水系名")};
    w.records = {{QStringLiteral("82"), QStringLiteral("950"), QStringLiteral("丁水系")}};
    ExportTblData we;
    we.テーブル名 = w.table;
    ASSERT_TRUE(InportFldDataMi(ctx, w.table, GetInportFldList(ctx, w), w, we));
    ImportBlock r;
    r.table = QStringLiteral("河川_未掲載");
    r.fields = kRiverFields;
    r.records = {River(QStringLiteral("新しい川"), QStringLiteral("5000004"))};
    r.records[0][1] = QStringLiteral("950");
    r.records[0][5] = QStringLiteral("1-82-950-901-001-0");
    ExportTblData re;
    re.テーブル名 = r.table;
    ASSERT_TRUE(InportFldDataMi(ctx, r.table, GetInportFldList(ctx, r), r, re));
    ASSERT_FALSE(ToolState().RunAbortFlag) << logText().toStdString();
    ASSERT_EQ(text(QStringLiteral("SELECT 河川コード詳細 FROM 河川_未掲載 WHERE 河川Index = 5000002")), QStringLiteral("1-82-951-901-001-0"));

    ctx.kind = 1;
    ctx.ForgetLookups();
    ImportBlock p;
    p.table = QStringLiteral("T_調査基本情報");
    p.fields = QStringList{QStringLiteral("河川コード")};
    p.records = {{QStringLiteral("1-82-950-901-001-0")}};
    const InportFldList psets = GetInportFldList(ctx, p);
    EXPECT_EQ(CnvFldValue(ctx, p.table, psets, p, 1, 1, true), QStringLiteral("5000002"));

    // an unlisted dam on that river names the river and its water system as they are here
    ctx.kind = 3;
    ctx.ForgetLookups();
    ImportBlock d;
    d.table = QStringLiteral("ダムマスタ_未掲載");
    d.fields = QStringList{QStringLiteral("所在地コード"), QStringLiteral("ダム名"), QStringLiteral("ダムコード"), QStringLiteral("河川コード"),
                           QStringLiteral("水系コード")};
    d.records = {{QStringLiteral("3"), QStringLiteral("新ダム"), QStringLiteral("ABC07"), QStringLiteral("1-82-950-901-001-0"), QStringLiteral("950")}};
    ExportTblData de;
    de.テーブル名 = d.table;
    ASSERT_TRUE(InportFldDataMi(ctx, d.table, GetInportFldList(ctx, d), d, de));
    ASSERT_FALSE(ToolState().RunAbortFlag) << logText().toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT 河川コード FROM ダムマスタ_未掲載 WHERE ダム名 = '新ダム'")), QStringLiteral("1-82-951-901-001-0"));
    EXPECT_EQ(text(QStringLiteral("SELECT 水系コード FROM ダムマスタ_未掲載 WHERE ダム名 = '新ダム'")), QStringLiteral("951"));
}

TEST_F(ImportNumberingTest, FieldConversions)
{
    ctx.kind = 1;
    input().Execute(QStringLiteral("INSERT INTO T_Inp目録情報 (業務コード, 目録階層コード, Csv種コード, 種コード) VALUES (7, 0, '90000005', '90000011')"));
    input().Execute(QStringLiteral("INSERT INTO T_Inpオートナンバー (業務コード, テーブル名, フィールド名, Csvコード, 新コード) VALUES (7, 'T_魚類調査設定', '調査設定ID', '3', 1003)"));
    ImportBlock b;
    b.table = QStringLiteral("T_魚類調査結果");
    b.fields = QStringList{QStringLiteral("業務コード"), QStringLiteral("調査設定ID"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"),
                           QStringLiteral("備考"), QStringLiteral("個体数")};
    b.records = {{QStringLiteral("99"), QStringLiteral("3"), QString(), QStringLiteral("90000005"), QStringLiteral("a<@CRLF>b"), QStringLiteral("x")},
                 {QStringLiteral("99"), QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("1234"), QStringLiteral("it's"), QStringLiteral("2")}};
    const InportFldList sets = GetInportFldList(ctx, b);
    struct Case {
        int field, record;
        QString want;
    } cases[] = {
        {1, 1, QStringLiteral("7")},          // the receiving project's key
        {2, 1, QStringLiteral("1003")},       // an AutoNumber pair
        {2, 2, QStringLiteral("4")},          // no pair: kept
        {4, 1, QStringLiteral("90000011")},   // a registered taxon, empty level compared as 0
        {4, 2, QStringLiteral("1234")},       // an official taxon: kept
        {5, 1, QStringLiteral("a\r\nb")},     // line breaks restored
        {5, 2, QStringLiteral("it's")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want.toStdString());
        EXPECT_EQ(CnvFldValue(ctx, b.table, sets, b, c.field, c.record, true), c.want);
    }
    EXPECT_EQ(b.records[0][0], QStringLiteral("7"));  // written back
    EXPECT_TRUE(g.DataFlag);
    EXPECT_EQ(CnvFldValue(ctx, b.table, sets, b, 6, 1, true), QStringLiteral("x"));
    EXPECT_FALSE(g.DataFlag);
    EXPECT_TRUE(logText().contains(QStringLiteral("1行目: 【個体数】 数値フィールドに文字が入力されています。")));

    // office and river codes back to the master index; a miss is logged and empty
    g.DataFlag = true;
    ImportBlock p;
    p.table = QStringLiteral("T_調査基本情報");
    p.fields = QStringList{QStringLiteral("事務所コード"), QStringLiteral("河川コード")};
    p.records = {{QStringLiteral("no-such"), QStringLiteral("no-river")}};
    const InportFldList psets = GetInportFldList(ctx, p);
    EXPECT_EQ(CnvFldValue(ctx, p.table, psets, p, 1, 1, true), QString());
    EXPECT_FALSE(g.DataFlag);
    EXPECT_TRUE(logText().contains(QStringLiteral("1件目: 事務所コード[no-such]は見つかりませんでした。")));
    const QString office = text(QStringLiteral("SELECT 事務所コード FROM 事務所マスタ WHERE 事務所Index = 8201"));
    ASSERT_FALSE(office.isEmpty());
    p.records = {{office, QStringLiteral("x")}};
    EXPECT_EQ(CnvFldValue(ctx, p.table, psets, p, 1, 1, true), QStringLiteral("8201"));

    // an unlisted river's detail code follows the record's water system
    ImportBlock r;
    r.table = QStringLiteral("河川_未掲載");
    r.fields = kRiverFields;
    r.records = {River(QStringLiteral("川"), QStringLiteral("5")), River(QStringLiteral("川"), QStringLiteral("5")),
                 River(QStringLiteral("川"), QStringLiteral("5"))};
    r.records[0][1] = QStringLiteral("12");
    r.records[2][1] = QString();  // no water system: the code stays whole
    const InportFldList rsets = GetInportFldList(ctx, r);
    EXPECT_EQ(CnvFldValue(ctx, r.table, rsets, r, 6, 1, true), QStringLiteral("1-82-012-901-001-0"));
    EXPECT_EQ(CnvFldValue(ctx, r.table, rsets, r, 6, 2, true), QStringLiteral("1-82-001-901-001-0"));
    EXPECT_EQ(CnvFldValue(ctx, r.table, rsets, r, 6, 3, true), QStringLiteral("1-82-001-901-001-0"));

    // a composition quadrat keeps its community's code in 植生基本分類コード: a
    // community the user registered takes the receiving set's code, an
    // official one is kept
    input().Execute(QStringLiteral("INSERT INTO T_Inp植生群落_未掲載 (業務コード, Csv植生群落コード, 植生群落コード) VALUES (7, '1501', '1504')"));
    ImportBlock q;
    q.table = QStringLiteral("T_植物組成調査地区");
    q.fields = QStringList{QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("植生基本分類コード")};
    q.records = {{QStringLiteral("99"), QStringLiteral("1"), QStringLiteral("1501")}, {QStringLiteral("99"), QStringLiteral("2"), QStringLiteral("1001")}};
    const InportFldList qsets = GetInportFldList(ctx, q);
    EXPECT_EQ(CnvFldValue(ctx, q.table, qsets, q, 3, 1, true), QStringLiteral("1504"));
    EXPECT_EQ(CnvFldValue(ctx, q.table, qsets, q, 3, 2, true), QStringLiteral("1001"));
}

TEST_F(ImportNumberingTest, PreparedLookUpsAnswerAsLookUpsPreparedPerValue)
{
    // GetInportFldList prepares each conversion's look-up once per block; the
    // answers must be those of a look-up prepared for the single value (no
    // plan), also when the block's fields are in another order than the
    // block the plans were made for.
    ctx.kind = 1;
    input().Execute(QStringLiteral("INSERT INTO T_Inp目録情報 (業務コード, 目録階層コード, Csv種コード, 種コード) VALUES "
                                   "(7, 0, '90000005', '90000011'), (7, 1, '90000005', '90000021'), (8, 0, '90000006', '90000031')"));
    input().Execute(QStringLiteral("INSERT INTO T_Inpオートナンバー (業務コード, テーブル名, フィールド名, Csvコード, 新コード) VALUES "
                                   "(7, 'T_魚類調査設定', '調査設定ID', '3', 1003), (8, 'T_魚類調査設定', '調査設定ID', '4', 2004)"));
    ctx.AutoPairsOf(QStringLiteral("T_魚類調査設定"), QStringLiteral("調査設定ID")).insert(QStringLiteral("9"), 1009);  // given by this import
    const QStringList fields{QStringLiteral("調査設定ID"), QStringLiteral("目録階層コード"), QStringLiteral("種コード")};
    struct Case {
        QString setting, level, species;
        QString wantSetting, wantSpecies;
    };
    const Case cases[] = {
        {QStringLiteral("3"), QString(), QStringLiteral("90000005"), QStringLiteral("1003"), QStringLiteral("90000011")},   // empty level is 0
        {QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("90000005"), QStringLiteral("1009"), QStringLiteral("90000011")},
        {QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("90000005"), QStringLiteral("4"), QStringLiteral("90000021")},  // other project's pair
        {QStringLiteral(" 3"), QStringLiteral("1.0"), QStringLiteral("90000005"), QStringLiteral(" 3"), QStringLiteral("90000021")},
        {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("90000006"), QStringLiteral("1003"), QStringLiteral("90000006")},  // other project's taxon
        {QString(), QStringLiteral("x"), QString(), QString(), QString()},
    };
    const auto block = [&](const QStringList& order) {
        ImportBlock b;
        b.table = QStringLiteral("T_魚類調査結果");
        b.fields = order;
        for (const Case& c : cases) {
            QStringList r;
            for (const QString& f : order) r << (f == fields[0] ? c.setting : f == fields[1] ? c.level : c.species);
            b.records.push_back(r);
        }
        return b;
    };
    ImportBlock b = block(fields);
    const InportFldList planned = GetInportFldList(ctx, b);
    ASSERT_TRUE(planned[0].plan && planned[2].plan);
    InportFldList unplanned = planned;
    for (InportFldSet& s : unplanned) s.plan.reset();
    // the planned settings over a block of another order (positions differ)
    ImportBlock reordered = block({fields[2], fields[0], fields[1]});
    InportFldList moved{planned[2], planned[0], planned[1]};
    for (int round = 0; round < 2; ++round) {  // the second round answers from the remembered look-ups
        for (int r = 1; r <= static_cast<int>(std::size(cases)); ++r) {
            const Case& c = cases[r - 1];
            SCOPED_TRACE(QStringLiteral("record %1 round %2").arg(r).arg(round).toStdString());
            EXPECT_EQ(CnvFldValue(ctx, b.table, planned, b, 1, r, false), c.wantSetting);
            EXPECT_EQ(CnvFldValue(ctx, b.table, planned, b, 3, r, false), c.wantSpecies);
            EXPECT_EQ(CnvFldValue(ctx, b.table, unplanned, b, 1, r, false), c.wantSetting);
            EXPECT_EQ(CnvFldValue(ctx, b.table, unplanned, b, 3, r, false), c.wantSpecies);
            EXPECT_EQ(CnvFldValue(ctx, b.table, moved, reordered, 2, r, false), c.wantSetting);
            EXPECT_EQ(CnvFldValue(ctx, b.table, moved, reordered, 1, r, false), c.wantSpecies);
        }
        ctx.ForgetLookups();
    }
    // a setting naming a table or a literal condition that cannot be used keeps the value
    InportFldSet bad;
    bad.フィールド名 = fields[2];
    bad.CnvFlag = true;
    bad.変換用テーブル = QStringLiteral("T_Inp目録情報");
    bad.コードフィールド = QStringLiteral("種コード");
    bad.キーフィールド名[0] = QStringLiteral("目録階層コード=x");
    EXPECT_EQ(CnvFldValue(ctx, b.table, {planned[0], planned[1], bad}, b, 3, 1, false), QStringLiteral("90000005"));
    bad.キーフィールド名[0].clear();
    bad.変換用テーブル = QStringLiteral("無いテーブル");
    EXPECT_EQ(CnvFldValue(ctx, b.table, {planned[0], planned[1], bad}, b, 3, 1, false), QStringLiteral("90000005"));
}

TEST_F(ImportNumberingTest, AutoNumberPairsWrittenTogetherAreThoseWrittenOneByOne)
{
    // The import gathers its AutoNumber pairs and writes them many rows a
    // statement; the table must hold what one INSERT per pair wrote: the same
    // rows in the same order, with the same storage types. 130 pairs of two
    // tables: two full statements and the rest.
    struct Pair {
        QString table, field, csv;
        qint64 number;
        int fieldIndex, recordIndex;
    };
    std::vector<Pair> pairs;
    for (int r = 1; r <= 130; ++r) {
        const bool settings = r <= 70;
        pairs.push_back({settings ? QStringLiteral("T_魚類調査設定") : QStringLiteral("T_魚類調査結果"),
                         settings ? QStringLiteral("調査設定ID") : QStringLiteral("入力順1"), QString::number(settings ? r : 1000 + r), 5000 + r,
                         settings ? 2 : 9, settings ? r : r - 70});
    }
    for (const Pair& p : pairs) SetAutoNum(7, p.table, p.field, p.csv, p.number, p.fieldIndex, p.recordIndex);
    g.GCode = 8;
    for (const Pair& p : pairs)
        ctx.pendingAutoPairs.push_back({GetTableNo(p.table), p.table, p.field, p.csv, p.number, p.fieldIndex, p.recordIndex});
    ASSERT_TRUE(FlushAutoPairs(ctx));
    EXPECT_TRUE(ctx.pendingAutoPairs.empty());
    const auto rows = [&](int project) {
        QStringList out;
        auto rs = input().OpenRecordset(QStringLiteral("SELECT TableNo, FieldIndex, DataIndex, テーブル名, フィールド名, Csvコード, 新コード, "
                                                       "typeof(TableNo) || typeof(FieldIndex) || typeof(DataIndex) || typeof(テーブル名) || "
                                                       "typeof(フィールド名) || typeof(Csvコード) || typeof(新コード) FROM T_Inpオートナンバー "
                                                       "WHERE 業務コード = ? ORDER BY rowid"),
                                        kRsReadOnly, {project});
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int c = 0; c < 8; ++c) cells << (rs->Fields(c).IsNull() ? QStringLiteral("(null)") : vb::CStr(rs->Fields(c).Value()));
            out << cells.join(u'|');
        }
        return out;
    };
    const QStringList one = rows(7), together = rows(8);
    ASSERT_EQ(one.size(), 130);
    EXPECT_EQ(together, one);
    EXPECT_TRUE(one.first().endsWith(QStringLiteral("|integerintegerintegertexttexttextinteger"))) << one.first().toStdString();
    EXPECT_TRUE(FlushAutoPairs(ctx));  // nothing left to write
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_Inpオートナンバー WHERE 業務コード = 8")), 130);
}

TEST_F(ImportNumberingTest, ALookUpInTheAutoNumberTableSeesThePairsNotYetWritten)
{
    // A pair gathered but not yet written (nor kept in memory) is found by a
    // conversion that asks T_Inpオートナンバー itself.
    ctx.kind = 1;
    ctx.pendingAutoPairs.push_back({GetTableNo(QStringLiteral("T_魚類調査設定")), QStringLiteral("T_魚類調査設定"), QStringLiteral("調査設定ID"),
                                    QStringLiteral("5"), 1005, 2, 1});
    ImportBlock b;
    b.table = QStringLiteral("T_魚類調査結果");
    b.fields = QStringList{QStringLiteral("調査設定ID")};
    b.records = {{QStringLiteral("5")}, {QStringLiteral("6")}};
    const InportFldList sets = GetInportFldList(ctx, b);
    ASSERT_TRUE(sets[0].plan);
    EXPECT_EQ(CnvFldValue(ctx, b.table, sets, b, 1, 1, false), QStringLiteral("1005"));
    EXPECT_TRUE(ctx.pendingAutoPairs.empty());
    EXPECT_EQ(CnvFldValue(ctx, b.table, sets, b, 1, 2, false), QStringLiteral("6"));  // no pair: the value stays
}

// The lines of a basic file holding the given blocks, as the export writes
// them (table line, field-name line, numbered records of quoted values).
QStringList BasicFileLines(const std::vector<ImportBlock>& blocks)
{
    QStringList lines{QString()};
    const auto quoted = [](const QStringList& values) {
        QStringList q;
        for (const QString& v : values) q << u'"' + v + u'"';
        return q.join(u',');
    };
    for (const ImportBlock& b : blocks) {
        lines << QStringLiteral("0,\"%1\",%2").arg(b.table).arg(b.records.size());
        lines << QStringLiteral("-1,") + quoted(b.fields);
        for (size_t r = 0; r < b.records.size(); ++r) lines << QString::number(r + 1) + u',' + quoted(b.records[r]);
    }
    return lines;
}

// Two fish settings and the methods that refer to them by the settings'
// AutoNumber, as one basic file; settingIds are the numbers the file gives
// the settings (district 1, 2, ...), methodSettings the setting each method
// names.
std::vector<ImportBlock> SettingsAndMethods(const QStringList& settingIds, const QStringList& methodSettings)
{
    ImportBlock settings;
    settings.table = QStringLiteral("T_魚類調査設定");
    settings.fields = QStringList{QStringLiteral("調査設定ID"), QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                  QStringLiteral("箇所番号")};
    for (int k = 0; k < settingIds.size(); ++k)
        settings.records.push_back({settingIds[k], QStringLiteral("99"), QString::number(k + 1), QStringLiteral("1"), QStringLiteral("1")});
    ImportBlock methods;
    methods.table = QStringLiteral("T_魚類調査方法");
    methods.fields = QStringList{QStringLiteral("方法ID"), QStringLiteral("調査設定ID"), QStringLiteral("捕獲方法"), QStringLiteral("整列番号")};
    for (int k = 0; k < methodSettings.size(); ++k)
        methods.records.push_back({QString::number(500 + k), methodSettings[k], QStringLiteral("投網%1").arg(k + 1), QString::number(k + 1)});
    return {settings, methods};
}

TEST_F(ImportNumberingTest, MethodsFollowTheirSettingsNewNumbers)
{
    ExportTblList list;
    ASSERT_TRUE(GetExportTbl(QStringLiteral("魚類"), list));
    WorkspaceTransaction tx;  // as the run holds one
    ASSERT_TRUE(InportTable(ctx, list.Lists[1], BasicFileLines(SettingsAndMethods({QStringLiteral("3"), QStringLiteral("8")},
                                                                                  {QStringLiteral("8"), QStringLiteral("3"), QStringLiteral("8")})),
                            1))
        << logText().toStdString();
    EXPECT_FALSE(ToolState().RunAbortFlag);
    // each method hangs under the setting the file named, by its district
    QStringList methods;
    auto rs = input().OpenRecordset(QStringLiteral("SELECT m.捕獲方法, s.調査地区 FROM T_魚類調査方法 AS m INNER JOIN T_魚類調査設定 AS s "
                                                   "ON m.調査設定ID = s.調査設定ID WHERE s.業務コード = 7 ORDER BY m.整列番号"),
                                    kRsReadOnly);
    for (; !rs->Eof(); rs->MoveNext()) methods << vb::CStr(rs->Fields(0).Value()) + u'@' + vb::CStr(rs->Fields(1).Value());
    EXPECT_EQ(methods, (QStringList{QStringLiteral("投網1@2"), QStringLiteral("投網2@1"), QStringLiteral("投網3@2")}));
    // the pairs kept in memory and those of T_Inpオートナンバー give one answer
    ImportBlock child = SettingsAndMethods({}, {QStringLiteral("3"), QStringLiteral("8")})[1];
    const InportFldList sets = GetInportFldList(ctx, child);
    const QStringList fromMemory{CnvFldValue(ctx, child.table, sets, child, 2, 1, false), CnvFldValue(ctx, child.table, sets, child, 2, 2, false)};
    ctx.autoPairs.clear();
    ctx.lastAutoPairs = nullptr;
    ctx.ForgetLookups();
    const QStringList fromTable{CnvFldValue(ctx, child.table, sets, child, 2, 1, false), CnvFldValue(ctx, child.table, sets, child, 2, 2, false)};
    EXPECT_EQ(fromTable, fromMemory);
    EXPECT_EQ(fromTable, (QStringList{text(QStringLiteral("SELECT 調査設定ID FROM T_魚類調査設定 WHERE 業務コード = 7 AND 調査地区 = 1")),
                                      text(QStringLiteral("SELECT 調査設定ID FROM T_魚類調査設定 WHERE 業務コード = 7 AND 調査地区 = 2"))}));
}

// A conversion that cannot read what it converts by stops the import (said
// in the log, the box shown as the run shows errors) instead of taking the
// value as the file has it, which may be another entry's here; so does an
// unlisted entry that cannot be given a new code.
TEST_F(ImportNumberingTest, AConversionThatCannotReadItsTableStopsTheImport)
{
    ctx.kind = 1;
    input().Execute(QStringLiteral("INSERT INTO T_Inp目録情報 (業務コード, 目録階層コード, Csv種コード, 種コード) VALUES (7, 0, '90000005', '90000011')"));
    ImportBlock results;
    results.table = QStringLiteral("T_魚類調査結果");
    results.fields = QStringList{QStringLiteral("目録階層コード"), QStringLiteral("種コード")};
    results.records = {{QStringLiteral("0"), QStringLiteral("90000005")}};
    ImportBlock project;
    project.table = QStringLiteral("T_調査基本情報");
    project.fields = QStringList{QStringLiteral("事務所コード")};
    project.records = {{QStringLiteral("8201")}};
    const auto rename = [](Database& db, const QString& from, const QString& to) {
        db.Execute(QStringLiteral("ALTER TABLE [%1] RENAME TO [%2]").arg(from, to));
    };
    const struct {
        const char* what;
        std::function<void()> run;   // breaks the table, converts, puts the table back
        QString logged;
    } cases[] = {
        {"a conversion column the settings name and the table lacks",
         [&] {
             input().Execute(QStringLiteral("ALTER TABLE T_Inp目録情報 RENAME COLUMN Csv種コード TO 退避"));
             ctx.ForgetLookups();
             ctx.defs.clear();
             ctx.checkedNames.clear();
             (void)GetInportFldList(ctx, results);
             input().Execute(QStringLiteral("ALTER TABLE T_Inp目録情報 RENAME COLUMN 退避 TO Csv種コード"));
             ctx.checkedNames.clear();
         },
         QStringLiteral("<GetInportFldList>")},
        {"a conversion table that cannot be read at the look-up",
         [&] {
             ctx.ForgetLookups();
             const InportFldList sets = GetInportFldList(ctx, results);
             rename(input(), QStringLiteral("T_Inp目録情報"), QStringLiteral("T_退避"));
             EXPECT_EQ(CnvFldValue(ctx, results.table, sets, results, 2, 1, false), QStringLiteral("90000005"));
             rename(input(), QStringLiteral("T_退避"), QStringLiteral("T_Inp目録情報"));
         },
         QStringLiteral("<CnvFldValue>")},
        {"the office master that cannot be read",
         [&] {
             const InportFldList sets = GetInportFldList(ctx, project);
             rename(db.master(), QStringLiteral("事務所マスタ"), QStringLiteral("退避"));
             EXPECT_EQ(CnvFldValue(ctx, project.table, sets, project, 1, 1, false), QString());
             rename(db.master(), QStringLiteral("退避"), QStringLiteral("事務所マスタ"));
         },
         QStringLiteral("<GetInportMstIndex>")},
        {"an unlisted dam whose code leaves no number to give",
         [&] {
             ImportBlock dam;
             dam.table = QStringLiteral("ダムマスタ_未掲載");
             dam.fields = QStringList{QStringLiteral("所在地コード"), QStringLiteral("ダム名"), QStringLiteral("ダムコード")};
             dam.records = {{QStringLiteral("3"), QStringLiteral("甲ダム"), QStringLiteral("A")}};
             ctx.kind = 3;
             ExportTblData entry;
             entry.テーブル名 = dam.table;
             EXPECT_TRUE(InportFldDataMi(ctx, dam.table, GetInportFldList(ctx, dam), dam, entry));
             ctx.kind = 1;
         },
         QStringLiteral("1件目: 【ダムマスタ_未掲載】の新しいコードを割り当てられませんでした。（ダムコード = A）")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ToolState().RunAbortFlag = false;
        c.run();
        EXPECT_TRUE(ToolState().RunAbortFlag) << "the import goes on";
        EXPECT_TRUE(logText().contains(c.logged)) << logText().toStdString();
    }
}

TEST_F(ImportNumberingTest, AnAutoNumberRepeatedInATableStopsTheImport)
{
    // Settings 3 of districts 1 and 2 in one file: the methods that name
    // setting 3 could belong to either, so the table is refused with a log
    // line naming both records, and the run's transaction takes back what
    // was written.
    ExportTblList list;
    ASSERT_TRUE(GetExportTbl(QStringLiteral("魚類"), list));
    const QMap<QString, long> before{{QStringLiteral("T_魚類調査設定"), count(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定"))},
                                     {QStringLiteral("T_魚類調査方法"), count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法"))},
                                     {QStringLiteral("T_Inpオートナンバー"), count(QStringLiteral("SELECT Count(*) FROM T_Inpオートナンバー"))}};
    {
        WorkspaceTransaction tx;
        EXPECT_FALSE(InportTable(ctx, list.Lists[1], BasicFileLines(SettingsAndMethods({QStringLiteral("3"), QStringLiteral("3")},
                                                                                       {QStringLiteral("3"), QStringLiteral("3")})),
                                 1));
        EXPECT_TRUE(ToolState().RunAbortFlag);
        EXPECT_TRUE(logText().contains(QStringLiteral("\t2件目: 【調査設定ID】の値[3]が1件目と重複しています。")))
            << logText().toStdString();
        EXPECT_TRUE(logText().contains(QStringLiteral("\t2件目の登録に失敗しました。")));
        EXPECT_FALSE(logText().contains(QStringLiteral("《T_魚類調査方法》開始"))) << "nothing after the refused table";
        // the value has one answer while the transaction is open: the first record's number, in memory and in the table
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定 WHERE 業務コード = 7")), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_Inpオートナンバー WHERE 業務コード = 7 AND Csvコード = '3'")), 1);
    }  // not committed: rolled back as the run does
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM [%1]").arg(it.key())), it.value()) << it.key().toStdString();

    // an empty value refers to nothing (it is never looked up): two of them are no conflict
    ToolState().RunAbortFlag = false;
    const ImportBlock settings = SettingsAndMethods({QString(), QString()}, {})[0];
    {
        WorkspaceTransaction tx;
        EXPECT_TRUE(InportTable(ctx, list.Lists[1], BasicFileLines({settings}), 1)) << logText().toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定 WHERE 業務コード = 7")), 2);
    }
}

TEST_F(ImportNumberingTest, LiteratureRowsAreMatchedOrAddedAndMapped)
{
    ImportBlock b;
    b.table = QStringLiteral("T_同定文献カタログ");
    b.fields = QStringList{QStringLiteral("文献コード"), QStringLiteral("文献番号"), QStringLiteral("文献名"), QStringLiteral("著者名"),
                           QStringLiteral("発刊年1"), QStringLiteral("発行機関")};
    const QString stored = text(QStringLiteral("SELECT 文献名 FROM T_同定文献カタログ ORDER BY 文献コード"));
    ASSERT_FALSE(stored.isEmpty());
    const QString storedCode = text(QStringLiteral("SELECT 文献コード FROM T_同定文献カタログ WHERE 文献名 = ?"), {stored});
    auto storedField = [&](const QString& f) { return text(QStringLiteral("SELECT [%1] FROM T_同定文献カタログ WHERE 文献コード = ?").arg(f), {storedCode}); };
    b.records = {{QStringLiteral("501"), QStringLiteral("501"), stored, storedField(QStringLiteral("著者名")), storedField(QStringLiteral("発刊年1")),
                  storedField(QStringLiteral("発行機関"))},
                 {QStringLiteral("502"), QStringLiteral("502"), QStringLiteral("新しい図鑑"), QStringLiteral("著者's"), QStringLiteral("2020"), QString()},
                 {QString(), QString(), QStringLiteral("番号なし"), QString(), QString(), QString()}};
    ctx.kind = 2;
    const long before = count(QStringLiteral("SELECT Count(*) FROM T_同定文献カタログ"));
    const InportFldList sets = GetInportFldList(ctx, b);
    ExportTblData entry;
    entry.テーブル名 = b.table;
    ASSERT_TRUE(InportFldDataBunken(ctx, b.table, sets, b, entry));
    EXPECT_FALSE(ToolState().RunAbortFlag) << logText().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_同定文献カタログ")), before + 1);
    EXPECT_EQ(text(QStringLiteral("SELECT 文献コード FROM T_Inp同定文献カタログ WHERE Csv文献コード = '501'")), storedCode);
    const QString added = text(QStringLiteral("SELECT 文献コード FROM T_Inp同定文献カタログ WHERE Csv文献コード = '502'"));
    EXPECT_EQ(text(QStringLiteral("SELECT 文献名 FROM T_同定文献カタログ WHERE 文献コード = ?"), {added}), QStringLiteral("新しい図鑑"));
    EXPECT_EQ(text(QStringLiteral("SELECT 文献番号 FROM T_同定文献カタログ WHERE 文献コード = ?"), {added}), added);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_Inp同定文献カタログ")), 2);
}

// ---- version-3 benthic codes

class SuiikiConversionTest : public ImportNumberingTest {
public:
    int32_t setting(int district, int spot, int code)
    {
        input().Execute(QStringLiteral("INSERT INTO T_底生調査設定 (業務コード, 調査地区, 調査回, 箇所番号, 水域環境区分コード) VALUES (7, ?, 1, ?, ?)"),
                        {district, spot, code});
        return vb::CLng(input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_底生調査設定")));
    }
    void result(int32_t id, int n)
    {
        for (int i = 0; i < n; ++i) input().Execute(QStringLiteral("INSERT INTO T_底生調査結果 (調査設定ID) VALUES (?)"), {id});
    }
    long results(int32_t id) { return count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果 WHERE 調査設定ID = ?"), {id}); }
};

TEST_F(SuiikiConversionTest, CodesAreMappedAndDuplicateSettingsMergedWithinTheirSpot)
{
    const int32_t a = setting(1, 1, 3020), b = setting(1, 1, 3030);                                // two into 3040
    const int32_t c = setting(1, 2, 4010), d = setting(1, 2, 4020), e = setting(1, 2, 4050);      // three into one
    const int32_t f = setting(2, 1, 3020);                                                         // another spot: kept apart
    const int32_t q1 = setting(1, 1, 0), q2 = setting(1, 1, 0);                                    // quadrats: never merged
    result(a, 2);
    result(b, 3);
    result(c, 1);
    result(d, 1);
    result(e, 1);
    result(f, 4);
    input().Execute(QStringLiteral("INSERT INTO T_底生調査設定 (業務コード, 調査地区, 調査回, 箇所番号, 水域環境区分コード) VALUES (8, 1, 1, 1, 3020)"));
    ASSERT_TRUE(ConvertTeiSuiikiCodes(7));
    EXPECT_EQ(results(a), 5);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 調査設定ID = ?"), {b}), 0);
    EXPECT_EQ(results(c), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 調査設定ID In (?, ?)"), {d, e}), 0);
    EXPECT_EQ(results(f), 4);
    EXPECT_EQ(text(QStringLiteral("SELECT 水域環境区分コード FROM T_底生調査設定 WHERE 調査設定ID = ?"), {f}), QStringLiteral("3040"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 調査設定ID In (?, ?)"), {q1, q2}), 2);
    // another project is untouched
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 業務コード = 8 AND 水域環境区分コード = 3020")), 1);
    EXPECT_EQ(logText().count(QStringLiteral("重複する水域環境区分コード[")), 3);
    EXPECT_TRUE(logText().contains(QStringLiteral("《バージョンアップによるコンバート処理（底生-水域環境区分）》　終了")));
}

// A map database of SQL statements (sqlite3 directly: the file is the map
// component's, not one of ours).
bool WriteMapDatabase(const QString& path, const std::vector<const char*>& statements)
{
    QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    sqlite3* m = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &m) == SQLITE_OK;
    for (const char* sql : statements) ok = ok && sqlite3_exec(m, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(m);
    return ok;
}

// The values of the first column of a query over a map database, joined by commas.
QString MapValues(const QString& path, const char* sql)
{
    sqlite3* m = nullptr;
    QStringList out;
    if (sqlite3_open_v2(path.toUtf8().constData(), &m, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m, sql, -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        else
            out << QStringLiteral("(%1)").arg(QString::fromUtf8(sqlite3_errmsg(m)));
        sqlite3_finalize(st);
    }
    sqlite3_close(m);
    return out.join(u',');
}

TEST_F(SuiikiConversionTest, TheMapDatabaseOfTheProjectIsConverted)
{
    AppConfig.DataPath = db.folder() + QStringLiteral("/Data/");
    EXPECT_TRUE(ConvertGisSuiikiCodes(QStringLiteral("R1")));  // no map file: nothing to do
    const QString path = AppConfig.DataPath + QStringLiteral("R1/GIS/R1.mdb");
    ASSERT_TRUE(WriteMapDatabase(path, {"CREATE TABLE T_サブレイヤ条件 (Code TEXT, Data TEXT)", "CREATE TABLE A_WA2412 (Fld01 TEXT, Fld05 TEXT)",
                                        "CREATE TABLE A_DEA2812 (Fld01 TEXT, Fld05 TEXT, Fld06 TEXT)",
                                        "INSERT INTO T_サブレイヤ条件 VALUES ('WA2412', '3020'), ('DEA2812', '4010'), ('WA2412', '3030')",
                                        "INSERT INTO A_WA2412 VALUES ('R1', '4040'), ('R2', '4040')", "INSERT INTO A_DEA2812 VALUES ('R1', '3030', 'x')"}));
    EXPECT_TRUE(ConvertGisSuiikiCodes(QStringLiteral("R1")));
    EXPECT_EQ(MapValues(path, "SELECT Data FROM T_サブレイヤ条件 ORDER BY rowid"), QStringLiteral("3040,4050,3030"));
    EXPECT_EQ(MapValues(path, "SELECT Fld05 FROM A_WA2412 ORDER BY rowid"), QStringLiteral("4060,4040"));
    EXPECT_EQ(MapValues(path, "SELECT Fld05 FROM A_DEA2812"), QStringLiteral("3040"));
    EXPECT_FALSE(logText().contains(QStringLiteral("地図データベース")));
}

// A map database without one of the layers converts the layers it has.
TEST_F(SuiikiConversionTest, AMapDatabaseWithoutALayerConvertsTheOthers)
{
    AppConfig.DataPath = db.folder() + QStringLiteral("/Data/");
    const QString path = AppConfig.DataPath + QStringLiteral("R1/GIS/R1.mdb");
    ASSERT_TRUE(WriteMapDatabase(path, {"CREATE TABLE A_WA2412 (Fld01 TEXT, Fld05 TEXT)", "INSERT INTO A_WA2412 VALUES ('R1', '3020')"}));
    EXPECT_TRUE(ConvertGisSuiikiCodes(QStringLiteral("R1")));
    EXPECT_EQ(MapValues(path, "SELECT Fld05 FROM A_WA2412"), QStringLiteral("3040"));
}

// A map database that cannot be opened, or whose layer cannot be converted,
// is told in one box and one log line naming the file, and left as it was.
TEST_F(SuiikiConversionTest, AMapDatabaseThatCannotBeConvertedIsToldAndLeftAsItWas)
{
    AppConfig.DataPath = db.folder() + QStringLiteral("/Data/");
    ToolState().RunShowErrorFlag = true;
    const QString path = AppConfig.DataPath + QStringLiteral("R1/GIS/R1.mdb");
    const struct {
        const char* what;
        std::function<bool()> make;
        QString told;
    } cases[] = {
        {"not a database",
         [&] { return QDir().mkpath(QFileInfo(path).absolutePath()) && WriteFileBytes(path, "map data of another program"); },
         QStringLiteral("地図データベース[%1]を開けませんでした。")},
        // nothing is converted, not even the layer that has its columns
        {"a layer without its code column",
         [&] {
             return WriteMapDatabase(path, {"CREATE TABLE A_WA2412 (Fld01 TEXT, Fld05 TEXT)", "CREATE TABLE A_DEA2812 (Fld01 TEXT, Fld06 TEXT)",
                                            "INSERT INTO A_WA2412 VALUES ('R1', '3020')"});
         },
         QStringLiteral("地図データベース[%1]の水域環境区分コードを変換できませんでした。")},
        {"a layer whose rows cannot take the new code",
         [&] {
             return WriteMapDatabase(path, {"CREATE TABLE T_サブレイヤ条件 (Code TEXT, Data TEXT)", "CREATE TABLE A_WA2412 (Fld01 TEXT, Fld05 TEXT)",
                                            "INSERT INTO T_サブレイヤ条件 VALUES ('WA2412', '3020')", "INSERT INTO A_WA2412 VALUES ('R1', '3030')",
                                            "CREATE TRIGGER refuse BEFORE UPDATE ON A_WA2412 BEGIN SELECT RAISE(ABORT, 'read-only layer'); END"});
         },
         QStringLiteral("地図データベース[%1]の水域環境区分コードを変換できませんでした。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        const QByteArray before = FileBytes(path);
        const QString told = c.told.arg(QDir::toNativeSeparators(path));
        const long linesBefore = logText().count(QStringLiteral("地図データベース"));
        const long toldBefore = logText().count(told);
        ScriptedMessages boxes;
        EXPECT_FALSE(ConvertGisSuiikiCodes(QStringLiteral("R1")));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(told)) << boxes.last().text.toStdString();
        EXPECT_EQ(logText().count(told), toldBefore + 1) << logText().toStdString();
        EXPECT_EQ(logText().count(QStringLiteral("地図データベース")), linesBefore + 1);
        EXPECT_EQ(FileBytes(path), before) << "the map database is as it was";
    }
}

}  // namespace
}  // namespace fendle::test
