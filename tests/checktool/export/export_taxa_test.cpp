// The taxa a species-check table stages (SaveExpTbl_Mok): grouped from the
// rows the export read of the table, they are the rows, in the order and with
// the names, that the table's own grouped read stages: codes, names that sort
// apart by their bytes only (a character beyond 16 bits against a half-width
// one, capitals), Null and empty names, levels, rows of another project and
// rows without a code or level; a code with a fraction takes the grouped read.

#include "checktool/exchange/ExportSql.h"
#include "checktool/exchange/ExportStaging.h"
#include "checktool/shell/ToolState.h"
#include "platform/text/Vb.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestText.h"

#include <gtest/gtest.h>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

class ExportTaxaTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        ResetToolState();
        Database& in = db.input();
        in.Execute(QStringLiteral("CREATE TABLE T_種集計試験親 (設定ID INTEGER, 業務コード INTEGER)"));
        in.Execute(QStringLiteral("CREATE TABLE T_種集計試験 (設定ID INTEGER, 目録階層コード INTEGER, 種コード INTEGER, 種名 TEXT(50))"));
        for (const auto& [id, project] : {std::pair{1, 7}, std::pair{2, 7}, std::pair{3, 8}})
            in.Execute(QStringLiteral("INSERT INTO T_種集計試験親 (設定ID, 業務コード) VALUES (?, ?)"), {id, project});
        struct TaxonRow {
            int setting;
            Value level, code, name;
        };
        const Value null = Value::null();
        const TaxonRow rows[] = {
            {1, 0, 300, QStringLiteral("ヒラタカゲロウ")},
            {2, 0, 300, QStringLiteral("ヒラタカゲロウ")},
            {1, 1, 300, QStringLiteral("ヒラタカゲロウ属")},
            {2, 0, 200, QStringLiteral("")},
            {1, 0, 200, null},
            {1, 0, 100, QString::fromUcs4(U"\U00020BB7")},  // before U+FF71 in UTF-16, after it in bytes
            {2, 0, 100, QStringLiteral("ｱ")},
            {1, 2, 150, QStringLiteral("a")},
            {2, 2, 150, QStringLiteral("A")},
            {1, 0, 400, QStringLiteral("コカゲロウ")},
            {2, 3, 400, QStringLiteral("コカゲロウ科")},
            {1, 0, null, QStringLiteral("コードなし")},
            {2, null, 500, QStringLiteral("階層なし")},
            {3, 0, 999, QStringLiteral("別の業務")},
        };
        for (const TaxonRow& r : rows)
            in.Execute(QStringLiteral("INSERT INTO T_種集計試験 (設定ID, 目録階層コード, 種コード, 種名) VALUES (?, ?, ?, ?)"),
                       {r.setting, r.level, r.code, r.name});
        entry.テーブル名 = QStringLiteral("T_種集計試験");
        entry.親テーブル名 = QStringLiteral("T_種集計試験親");
        entry.接続フィールド名 = QStringLiteral("設定ID");
        entry.種名フィールド = QStringLiteral("種名");
        entry.SpeciesCheck = true;
        g.GCode = 7;
        g.KanriNo = QStringLiteral("RTEST0001");
        g.BName = QStringLiteral("底生動物");
    }
    void TearDown() override { ResetToolState(); }

    // The staged rows of the project in the order they were added, with each value's kind.
    QStringList staged()
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 業務コード, 目録階層コード, 種コード, 種名 FROM T_Exp目録情報"), kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList values;
            for (int i = 0; i < 4; ++i) {
                const Value v = rs->Fields(i).Value();
                values << (v.isNull() ? QStringLiteral("<Null>") : vb::CStr(v) + QStringLiteral(" (%1)").arg(static_cast<int>(v.type())));
            }
            out << values.join(u'|');
        }
        return out;
    }

    // The rows staged by the table's grouped read, then those staged from
    // the export's read of the project's rows.
    std::pair<QStringList, QStringList> stagedBothWays()
    {
        EXPECT_TRUE(ExportInit(g.GCode));
        EXPECT_TRUE(SaveExpTbl_Mok(g, entry));
        const QStringList read = staged();
        EXPECT_TRUE(ExportInit(g.GCode));
        EXPECT_TRUE(staged().isEmpty());
        const ExportSelection sel = GetExportSql(entry, g.GCode);
        EXPECT_TRUE(sel.projectRows);
        auto rows = db.input().OpenRecordset(sel.sql, kRsReadOnly, sel.params);
        EXPECT_TRUE(SaveExpTbl_Mok(g, entry, rows.get()));
        return {read, staged()};
    }

    TestDatabases db;
    ScriptedMessages boxes;
    ExportTblData entry;
    GyomuData g;
};

TEST_F(ExportTaxaTest, TheExportsRowsStageWhatTheGroupedReadStages)
{
    const auto [read, fromRows] = stagedBothWays();
    EXPECT_EQ(fromRows, read);
    // what the grouped read stages: each code and level once, with the name of
    // its first group in the order of codes, names (by bytes) and levels
    const QStringList expected{
        QStringLiteral("7|0|100|ｱ"),          QStringLiteral("7|2|150|A"),           QStringLiteral("7|0|200|<Null>"),
        QStringLiteral("7|0|300|ヒラタカゲロウ"), QStringLiteral("7|1|300|ヒラタカゲロウ属"), QStringLiteral("7|0|400|コカゲロウ"),
        QStringLiteral("7|3|400|コカゲロウ科"),
    };
    QStringList got;
    for (const QString& row : read) {
        QStringList values;
        for (const QString& v : row.split(u'|')) values << v.section(u' ', 0, 0);  // without the kind
        got << values.join(u'|');
    }
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(boxes.calls().isEmpty());
}

TEST_F(ExportTaxaTest, ACodeWithAFractionStagesAsTheGroupedReadStagesIt)
{
    db.input().Execute(QStringLiteral("INSERT INTO T_種集計試験 (設定ID, 目録階層コード, 種コード, 種名) VALUES (1, 0, 250.5, 'ヒメフタオカゲロウ')"));
    const auto [read, fromRows] = stagedBothWays();
    EXPECT_EQ(fromRows, read);
    EXPECT_EQ(read.size(), 8) << read.join(u'\n').toStdString();
    EXPECT_TRUE(read.join(u'\n').contains(QStringLiteral("ヒメフタオカゲロウ"))) << read.join(u'\n').toStdString();
}

}  // namespace
}  // namespace fendle::test
