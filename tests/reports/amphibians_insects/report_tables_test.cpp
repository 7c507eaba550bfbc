// The report tables the amphibian and insect sheets read hold every field
// the sheets read, by the names the sheets use (a full-width digit and its
// half-width column match, as the database's names do), and the river
// edition's selection window lists every one of the group's new reports.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "reports/SelectionWindowDriver.h"
#include "reports/frame/ReportSelectionForm.h"

#include <QFile>
#include <QFileInfo>

namespace fendle::test {
namespace report_tables_test {

// Two checks on the amphibian and insect reports, both working on projects that the fixture opens.
// The first opens a recordset on the listed report tables in the output database and asks it for
// the fields of a hand-kept list, written in a short form that expand() spells out. The second
// drives the selection window as a user would, for the amphibian group and then the insect group:
// it picks reports, makes them and looks for the workbooks on disk. The output database and the
// report object come from the fixture, so start() has to run before either is touched.
class ReportTablesTest : public AmphibianInsectReportTest {};

// "a|b|c" → its names; "x{12}" → x1 and x2; "x{L}" → the 72 land-state fields.
QStringList expand(const QStringList& fields)
{
    // A code in braces at the end of an entry stands for several names, while "{L}" counts only as
    // a whole entry. Anything else passes through unchanged, and the order of the list is kept.
    QStringList out;
    for (const QString& f : fields) {
        // Two sides, two numbers and 18 entries multiply to 72 names. The first number is
        // full-width and the second is padded to two half-width digits, so the list runs from
        // 堤外地の状況１01 to 堤内地の状況２18.
        if (f == U("{L}")) {
            for (const char* side : {"堤外地", "堤内地"})
                for (const char* n : {"１", "２"})
                    for (int i = 1; i <= 18; ++i)
                        out << U(side) + U("の状況") + U(n) + QString::number(i).rightJustified(2, u'0');
        } else if (f.endsWith(U("{12}"))) {
            // chopped(4) drops the four characters of "{12}": 高水植生{12} gives 高水植生1 and 高水植生2, with
            // half-width digits.
            out << f.chopped(4) + U("1") << f.chopped(4) + U("2");
        } else if (f.endsWith(U("{123}"))) {
            // Here five characters go and the digits are full-width: 見回り時刻{123} gives 見回り時刻１,
            // 見回り時刻２ and 見回り時刻３.
            for (const char* n : {"１", "２", "３"}) out << f.chopped(5) + U(n);
        } else {
            out << f;
        }
    }
    return out;
}

TEST_F(ReportTablesTest, EveryFieldTheSheetsReadIsInItsTable)
{
    // One amphibian project serves the whole list. The insect tables are looked up in the same
    // output database, so they have to exist there even when the open project belongs to the other
    // group.
    start(kBunyaRyohaho);
    // The trap sheet and the sighting sheet read the same district head, so both take this list;
    // the sighting table adds one field of its own below.
    const QStringList district = {U("調査地区"), U("出力順"), U("地区番号"), U("地区名"), U("距離１"), U("距離２"), U("位置"),
                                  U("位置その他"), U("左右岸コード"), U("総合調査地区"), U("河床勾配"), U("高水護岸の有無{12}"),
                                  U("高水植生の有無{12}"), U("高水植生{12}"), U("低水護岸の有無{12}"), U("低水植生の有無{12}"),
                                  U("低水植生{12}"), U("堤外池の有無{12}"), U("堤外池の面積{12}"), U("堤外ワンドの有無{12}"),
                                  U("堤外ワンドの面積{12}"), U("堤外湧水の有無{12}"), U("堤外湧水の面積{12}"), U("堤外河原の有無{12}"),
                                  U("堤外横断施設{12}"), U("堤外中州の有無"), U("{L}")};
    const std::vector<std::pair<const char*, QStringList>> tables = {
        {"T_両爬哺_トラップ法調査票_1", district},
        {"T_両爬哺_トラップ法調査票_2",
         {U("調査地区"), U("調査回"), U("出力順"), U("季節"), U("設置年月日"), U("設置時刻自"), U("設置時刻至"), U("設置天候"),
          U("設置風の状況"), U("設置気温"), U("見回り年月日{123}"), U("見回り時刻{123}"), U("見回り時刻至{123}"), U("見回り天候{123}"),
          U("見回り風の状況{123}"), U("見回り気温{123}"), U("特記事項")}},
        {"T_両爬哺_トラップ法調査票_3",
         {U("調査地区"), U("調査回"), U("出力順"), U("トラップ箇所番号"), U("トラップ種類"), U("餌の種類"), U("環境"), U("設置数"), U("回収数")}},
        {"T_両爬哺_トラップ法調査票_4",
         {U("調査地区"), U("調査回"), U("出力順"), U("トラップ箇所番号"), U("種名"), U("性別"), U("頭胴長"), U("尾長"), U("後趾長"),
          U("耳長"), U("体重"), U("前趾長"), U("前趾幅"), U("重要種"), U("特定外来生物"), U("写真の有無"), U("標本の有無"), U("備考"),
          U("捕獲日")}},
        {"T_両爬哺_目撃法フィールドサイン法等調査票1", district + QStringList{U("堤外横断施設の有無")}},
        {"T_両爬哺_目撃法フィールドサイン法等調査票2",
         {U("調査地区"), U("調査回"), U("出力順"), U("季節"), U("調査年月日１"), U("調査年月日２"), U("調査時刻１"), U("調査時刻２"),
          U("天候"), U("天候その他"), U("天候コード"), U("特記事項")}},
        {"T_両爬哺_目撃法フィールドサイン法等調査票3",
         {U("調査地区"), U("調査回"), U("出力順"), U("確認方法"), U("確認状態"), U("種名"), U("個体数"), U("観察環境"), U("備考"),
          U("重要種"), U("特定外来生物"), U("写真の有無"), U("標本の有無")}},
        {"T_昆虫_現地調査票_1",
         {U("調査地区"), U("出力順"), U("地区番号"), U("地区名"), U("距離１"), U("距離２"), U("総合調査地区"), U("河床勾配"),
          U("感潮の有無"), U("汽水域の有無"), U("高水護岸の有無１"), U("高水護岸の有無２"), U("高水植生の有無１"), U("高水植生の有無２"),
          U("低水護岸の有無１"), U("低水護岸の有無２"), U("低水植生の有無１"), U("低水植生の有無２"), U("堤外河原の有無"),
          U("堤外河原の有無2"), U("堤外池の有無"), U("堤外池の有無2"), U("堤外湧水の有無"), U("堤外湧水の有無2"), U("堤外ワンドの有無"),
          U("堤外ワンドの有無2"), U("堤外中州の有無"), U("堤外横断施設の有無"), U("高水植生１"), U("高水植生２"), U("低水植生１"),
          U("低水植生２"), U("堤外横断施設１"), U("堤外横断施設２"), U("堤外池の面積"), U("堤外池の面積2"), U("堤外湧水の面積"),
          U("堤外湧水の面積2"), U("堤外ワンドの面積"), U("堤外ワンドの面積2"), U("{L}")}},
        {"T_昆虫_現地調査票_2",
         {U("調査地区"), U("調査回"), U("出力順"), U("季節"), U("調査年月日1"), U("調査年月日2"), U("天候"), U("天候その他"),
          U("天候コード"), U("風の状況"), U("風の状況その他"), U("風の状況コード"), U("気温"), U("特記事項")}},
        {"T_昆虫_現地調査票_3",
         {U("調査地区"), U("調査回"), U("出力順"), U("採集方法"), U("調査年月日１"), U("調査年月日２"), U("調査時刻１"), U("調査時刻２"),
          U("状況備考")}},
        {"T_両爬哺_確認状況一覧表_1",
         {U("両爬哺分類コード"), U("出力順"), U("No"), U("科名"), U("和名"), U("確認方法"), U("確認状態"), U("移動中等")}},
        {"T_両爬哺_確認状況一覧表_2", {U("両爬哺分類コード"), U("横出力順"), U("分類"), U("コード"), U("名称"), U("調査地区"), U("調査回")}},
        {"T_両爬哺_確認状況一覧表_3",
         {U("両爬哺分類コード"), U("分類"), U("コード"), U("調査地区"), U("調査回"), U("出力順"), U("個体数")}},
        {"T_両爬哺_確認状況一覧表_4", {U("両爬哺分類コード"), U("分類"), U("コード"), U("調査地区"), U("調査回"), U("出力順"), U("種数")}},
        {"T_両爬哺_確認状況一覧表_5", {U("両爬哺分類コード"), U("移動中等の種数合計")}},
        {"T_昆虫_確認状況一覧表_1",
         {U("出力順"), U("No"), U("目名"), U("科名"), U("和名"), U("任意"), U("ライト"), U("ピットフォール"), U("目撃"), U("その他"),
          U("移動中等")}},
        {"T_昆虫_確認状況一覧表_2", {U("横出力順"), U("分類"), U("名称"), U("コード"), U("調査回"), U("調査地区")}},
        {"T_昆虫_確認状況一覧表_3", {U("分類"), U("コード"), U("調査回"), U("調査地区"), U("出力順"), U("個体数")}},
        {"T_昆虫_確認状況一覧表_4", {U("分類"), U("コード"), U("調査回"), U("調査地区"), U("出力順"), U("種数")}},
        {"T_昆虫_確認状況一覧表_5",
         {U("調査方法の種数合計1"), U("調査方法の種数合計2"), U("調査方法の種数合計3"), U("調査方法の種数合計4"),
          U("調査方法の種数合計5"), U("移動中等の種数合計")}},
        {"T_調査担当者一覧", {U("調査地区"), U("調査回"), U("区分"), U("テーブル番号"), U("整列番号"), U("氏名"), U("所属")}},
    };
    for (const auto& [table, fields] : tables) {
        SCOPED_TRACE(table);
        // The condition 0=1 selects no row but still yields the columns, so the check does not
        // depend on the table holding data.
        auto rs = output->OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 0=1").arg(output->CheckedTableName(U(table))),
                                        kRsReadOnly);
        // A table that cannot be opened ends the test here, because rs is used next. A missing
        // field is only recorded, so one run names all the missing fields of a table.
        ASSERT_TRUE(rs);
        for (const QString& f : expand(fields)) EXPECT_TRUE(rs->HasField(f)) << f.toStdString();
    }
}

// The selection window of each group's river project lists the group's
// field sheets and confirmation list and makes a workbook of each, none
// answered as not built.
TEST_F(ReportTablesTest, TheWindowListsAndMakesEveryReport)
{
    // The report numbers under 現地調査 differ by group, while the confirmation list is number 2 of
    // the second part for both.
    const struct {
        int group;
        std::vector<int32_t> fieldSheets;
    } groups[] = {{kBunyaRyohaho, {501, 503}}, {kBunyaInsect, {601}}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.group);
        start(g.group);
        // A fatal assertion inside a helper returns from that helper alone, so the test has to
        // look for it and stop itself.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(GetKihonData(project.code));
        report->ShowXlsSelect(project.code);
        f_XlsSelect* w = ReportLib.XlsSelectForm.data();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(fendle::test::WaitExposed(w));
        for (const auto& [yosiki, ids] : {std::pair{1, g.fieldSheets}, std::pair{2, std::vector<int32_t>{2}}}) {
            SCOPED_TRACE(yosiki);
            const QStringList chosen = ChooseReports(w, yosiki, ids);
            // Without this count an empty choice would pass, since the loops below would have no
            // name to check.
            ASSERT_EQ(chosen.size(), int(ids.size()));
            // A workbook left by an earlier run would satisfy the existence check, so it is
            // deleted before the reports are made.
            for (const QString& name : chosen) QFile::remove(workbookPath(name));
            MakeChosenReports(w);
            if (HasFatalFailure()) return;
            for (const QString& name : chosen) EXPECT_TRUE(QFileInfo::exists(workbookPath(name))) << name.toStdString();
            // The window stays open for the next part.
            for (int r = 0; r < w->lstFormat->count(); ++r) w->lstFormat->item(r)->setSelected(false);
        }
        // The loop opens the next group's project with start(), so this one is closed first.
        closeProject();
    }
}

}  // namespace report_tables_test
}  // namespace fendle::test
