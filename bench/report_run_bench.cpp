// The report run over the large fish project against a plain C writer: the
// common report sheets of the project made through the report run into their
// workbooks, then libxlsxwriter writing as many styled cells into as many
// workbooks and embedding the same picture files. The sheets: the common
// field sheets (photo list, photo sheet with camera-sized JPEG photos, the
// species confirmed while moving, the survey execution list, the district
// maps), the summary lists (important species over twelve years, the
// multi-year list of 300 species in twelve year slots, the catalogue, name
// changes) and the common lists (existing and identification literature, other
// organisms and fish specimens of many pages, literature abstracts,
// interviews and overview entries of one page each) and the fish
// longitudinal distribution chart (G_Ruteibunpuzu: the project's 50
// districts on a main river and a tributary, its 300 species on nine pages,
// every mark, line and label a shape). Prints the times and the ratio
// (run / reference), for all sheets and for the chart alone; the target is 5.
//
// The reference writes, besides the cells and pictures, one note per shape
// of the chart (its text, or one character for a line or mark): the
// libxlsxwriter installed here draws no text boxes or lines, and a note is
// the nearest thing it writes (a drawn shape with text in the sheet's
// drawing part).
//
// The report tables of these sheets are written from the project's input
// rows as the aggregation fills them, or made up for the lists (the
// aggregation of the output tables is not part of this measure).
//
// Then the ten fish sheets of the dam edition (both field survey sheets, the
// stocking list, the fishery summary map with 20 pictures, the survey
// execution list and matrix, the per-district list, the lists by district
// and season and the list by reservoir section) over a dam fish project of
// the same size (the per-district list over 2,000 survey columns of the 100
// districts and 300 species); each report's time, its reference's and their
// ratio, then the whole.
//
// Then the ten plankton sheets of the dam edition (identification records,
// dominant-species, confirmation-status and multi-year lists, species
// inventories, each for phytoplankton and zooplankton) over a plankton
// project of the same size: 50 districts × 4 rounds, a sample of each kind in
// every district and round holding all 150 taxa of its kind (300 taxa in
// all), a survey unit per kind and district; their report tables written as
// the aggregation fills them. Prints each report's time, the run's and the
// reference's (libxlsxwriter writing as many styled cells) and their ratio.
//
// Then the benthic sheets: the field survey sheet (201) and the important
// specimen list (204, 600 specimens), each with its ratio alone too, and the
// identification record of the river edition and, of the dam
// edition, the identification record and the field survey sheets of the
// lake (205) and river-area (206) districts, over benthic
// projects of the same size (50 districts × 4 rounds, in every round 4
// quadrats, 25 environment lines and 6 samples of 30 taxa), compared the same
// way; then the summary lists of both projects (district lists 整理 201 and
// 現地調査 207, the dam's execution list 現地調査 12, confirmation lists 整理
// 202 and 12, detailed lists 整理 3 and 11 over 300 taxa), each report's
// ratio alone and the whole.
//
// Then the plant and base-map sheets: the river plant field survey sheet
// (301) and the specified invasive plant sheet (305), each over 50
// districts × 4 rounds × 300 species; the community composition sheet 1
// (353) over 200 quadrat visits of 40 species, the vegetation map legend
// (352) of 300 lines and the community composition sheet 2 (354) of 200
// plots with their pictures; each with its ratio alone. Part plant-lists:
// the plant confirmation list and the vegetation cross-section sheet.
//   report_run_bench [PHOTOS] [OUTPUT_DIR]
// Then the bird sheets: the river field records (401, 403) and the dam
// field sheets (409, 411, 413) over 50 districts × 4 rounds, and the dam
// confirmation list (整理 407) of 300 species × 200 columns, each against
// its reference.
// Part water-areas: the flora important-species sheet (303) over a flora
// project of the large project's size (50 districts × 4 rounds, 300 species,
// the important ones listed in every round) and the base map's five
// water-area and structure sheets (360-364, 600 rows each, 200 stations on
// 363), each report's ratio alone and the whole.
// Part plant-areas: the 1 km vegetation area list (整理 352) of 100
// communities × 2 levee classes over 60 stretches, the area change list
// (整理 353) of 20 sections × 10 classes × 10 communities, and the dam flora
// and dam base-map confirmation lists (整理 2 and 14) of 300 species × 200
// columns, each report's ratio alone.
// Part amphibians-insects: the river trap (503) and sighting (501) field
// sheets and the insect field sheet (601), 50 districts × 4 rounds of 20
// records, and both groups' confirmation lists (整理 2, 300 species × 200
// columns), each report's ratio alone and each group's whole.
// Part amphibian-lists: the dam amphibian confirmation lists (整理 2 and 14,
// 300 species × 200 columns) and the amphibian multi-year list (整理 4) of
// both editions (300 species over twelve years), each report's ratio alone.
// Part dam-multi-year: the dam edition's multi-year list (整理 4) and
// important-species list (整理 1) of a dam fish project (300 species in twelve
// years, 120 important lines under eight legend lines), and the multi-year
// list of a dam benthic project (300 species with class, order and family).
// Part bird-lists: the bird periods and equipment (408) of 50 rounds and
// equipment lines, the colony sites year by year (整理 401) of 100 sites ×
// 12 years in both editions and the important species by year (整理 1) of
// 300 rows × 12 years, each report's ratio alone.
// Part plants-dam: the dam edition's plant and base-map sheets (301, 353,
// 361-364, 366, 367 and both execution lists, 現地調査 12), each report's
// ratio alone and each project's whole.
// Part remaining: the reports no other part makes (the fish pre-survey lists,
// the river fish field sheet and longitudinal list, the dam catalogue, the
// bird hunting list, spot lists, maps and longitudinal tables, the benthic
// blank form, the base map's execution list, district maps and important
// communities of both editions), each report's ratio alone.
// Each part ends with its peak resident memory: the report program's own
// while the part ran (target < 400 MB), and beside it the peak of the helper
// process that counts the written workbooks and runs the reference writer
// (report_run_bench --measure ..., kept apart so that neither reading back
// millions of cells nor libxlsxwriter's cells stand in the report run's figure).
// The helper syncs the reference workbooks it wrote once it has timed them
// (and workbooks copied to OUTPUT_DIR are synced as they are copied): the
// report run syncs each workbook it makes, and a sync may have to write what
// other files left unwritten before it (on ext4 in its ordered mode, every
// file rewritten in place since the last journal commit), so the smallest
// reports' figure was mostly the reference writer's megabytes of pictures.
// FENDLE_BENCH_PARTS=common,dam-fish,plankton,benthic,plants,plant-lists,birds,
// water-areas,plant-areas,amphibians-insects,amphibian-lists,dam-multi-year,bird-lists,insect-sheets-dam,plants-dam,remaining (a comma list) runs only the parts named.

#include "bench/PeakMemory.h"
#include "bench/support/LargeProject.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/os/FileSync.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/xlsx/Shape.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/c_Tabulon_40.h"

#include <QApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

using namespace fendle;

namespace {

constexpr int kListRows = 600;  // documents, records and specimens of each list
constexpr int kPages = 40;      // abstracts, interviews and overview entries

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kMaps = 20;
constexpr int kMovingRows = 400;
// The peak resident memory a part of the report run may reach (a surveyor's laptop has 4-8 GB).
constexpr double kPartPeakTargetMb = 400;

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// A photo as a camera takes it: 3 megapixels with grain (what makes its JPEG large).
void writePhoto(const QString& path, int seed, int w = 2048, int h = 1536)
{
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator noise{quint32(seed)};
    const QRgb base = QColor::fromHsv((seed * 47) % 360, 120, 150).rgb();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int d = int(noise.bounded(50)) - 25 + (x * 60 / w);
            line[x] = qRgb(std::clamp(qRed(base) + d, 0, 255), std::clamp(qGreen(base) + d, 0, 255),
                           std::clamp(qBlue(base) + d, 0, 255));
        }
    }
    img.save(path, "JPG", 92);
}

// The report rows of the sheets, from the project's districts, rounds and methods.
bool writeReportRows(Database& input, Database& output, const bench::LargeProject& lp, int photos)
{
    const int32_t code = lp.project;
    auto hdr = input.OpenRecordset(
        QStringLiteral("SELECT T_調査基本情報.*, 地整都道府県マスタ.地整都道府県名, 事務所マスタ.事務所名, 水系マスタ.水系名, "
                       "河川マスタ.河川名 FROM ((((T_調査基本情報 LEFT JOIN 地整都道府県マスタ ON T_調査基本情報.地整コード = "
                       "地整都道府県マスタ.地整都道府県コード) LEFT JOIN 事務所マスタ ON T_調査基本情報.事務所コード = "
                       "事務所マスタ.事務所Index) LEFT JOIN 水系マスタ ON (T_調査基本情報.地整コード = 水系マスタ.地整都道府県コード) "
                       "AND (T_調査基本情報.水系コード = 水系マスタ.水系コード)) LEFT JOIN 河川マスタ ON T_調査基本情報.河川コード = "
                       "河川マスタ.河川Index) WHERE T_調査基本情報.業務コード=?"),
        kRsReadOnly, {code});
    if (hdr->Eof()) return false;
    output.Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 地整_都道府県名, 事務所_部局名, 水系名, 河川名, 調査年度, "
                                  "分野コード, 分野名, 業務名, 種別コード, 調査管理番号) VALUES (?,?,?,?,?,?,1,'魚類',?,1,?)"),
                   {code, hdr->Fields(QStringLiteral("地整都道府県名")).Value(), hdr->Fields(QStringLiteral("事務所名")).Value(),
                    hdr->Fields(QStringLiteral("水系名")).Value(), hdr->Fields(QStringLiteral("河川名")).Value(),
                    hdr->Fields(QStringLiteral("調査年度")).Value(), hdr->Fields(QStringLiteral("業務名")).Value(), lp.kanri});
    const QString river = hdr->Fields(QStringLiteral("河川名")).StrOr();

    QStringList districtNumbers;
    auto d = input.OpenRecordset(QStringLiteral("SELECT * FROM T_魚類調査地区 WHERE 業務コード=? ORDER BY 調査地区"), kRsReadOnly, {code});
    int order = 0;
    for (; !d->Eof(); d->MoveNext()) {
        const QString number = d->Fields(QStringLiteral("地区番号")).StrOr();
        districtNumbers << number;
        output.Execute(QStringLiteral("INSERT INTO T_魚類_調査実施状況一覧表_1 (業務コード, 出力順, 河川コード, 河川名, 地区番号, 地区名, "
                                      "距離1, 距離2, 総合調査地区, 河床勾配, 特徴, 選定根拠, 調査方法No) "
                                      "VALUES (?,?,?,?,?,?,?,?,0,?,'瀬と淵が連続し、水際に抽水植物が見られる。','前回調査からの継続地区','1,2')"),
                       {code, ++order, d->Fields(QStringLiteral("河川コード")).Value(), river, number,
                        d->Fields(QStringLiteral("地区名")).Value(), d->Fields(QStringLiteral("距離1")).Value(),
                        d->Fields(QStringLiteral("距離2")).Value(), d->Fields(QStringLiteral("河床勾配")).Value()});
    }
    auto p = input.OpenRecordset(QStringLiteral("SELECT * FROM T_魚類時期設定 WHERE 業務コード=? ORDER BY 調査回"), kRsReadOnly, {code});
    for (order = 0; !p->Eof(); p->MoveNext())
        output.Execute(QStringLiteral("INSERT INTO T_魚類_調査実施状況一覧表_2 (業務コード, 出力順, 調査回, 季節, 時期, 選定根拠, 地区番号) "
                                      "VALUES (?,?,?,'春季',?,'出水期を避けた平水時',?)"),
                       {code, ++order, p->Fields(QStringLiteral("調査回")).Value(), p->Fields(QStringLiteral("時期")).Value(),
                        districtNumbers.join(u',')});
    for (order = 1; order <= 6; ++order)
        output.Execute(QStringLiteral("INSERT INTO T_魚類_調査実施状況一覧表_3 (業務コード, 出力順, 整列番号, 魚類調査方法, 規格, 地区番号, "
                                      "調査回) VALUES (?,?,?,'投網','目合い12mm 径4m',?,'1,2,3,4')"),
                       {code, order, order, districtNumbers.mid(0, 10).join(u',')});

    // Photos of the districts and maps, in the project's folders.
    for (int i = 1; i <= photos; ++i) {
        const QString district = districtNumbers.value((i - 1) % districtNumbers.size());
        const QString file = QStringLiteral("P%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        for (const char* table : {"T_写真一覧表", "T_写真票"})
            output.Execute(QStringLiteral("INSERT INTO %1 (業務コード, 出力順, 整列番号, 写真区分名, 写真表題, 説明, 撮影年月日, 地区番号, "
                                          "地区名, 距離1, 距離2, ファイル名) VALUES (?,?,?,'調査状況',?,'上流側から撮影した調査地区の全景',"
                                          "'2026/05/20',?,?,12.5,13.0,?)")
                               .arg(QString::fromUtf8(table)),
                           {code, i, i, QStringLiteral("%1 調査地区全景").arg(district), district, district, file});
    }
    for (int i = 1; i <= kMaps; ++i)
        output.Execute(QStringLiteral("INSERT INTO T_調査地区位置図 (業務コード, 出力順, ファイル名) VALUES (?,?,?)"),
                       {code, i, QStringLiteral("M%1.jpg").arg(i, 3, 10, QLatin1Char('0'))});
    // The project's species (the set holds this one project).
    auto s = input.OpenRecordset(QStringLiteral("SELECT DISTINCT 種名, 種コード FROM T_魚類調査結果 ORDER BY 種コード"), kRsReadOnly);
    for (order = 0; !s->Eof() && order < kMovingRows; s->MoveNext())
        for (int k = 0; k < 2 && order < kMovingRows; ++k)
            output.Execute(QStringLiteral("INSERT INTO T_移動中等における確認状況一覧表 (業務コード, 出力順, No, 種コード, 種名, 河川名, 距離, "
                                          "調査年月日, 確認状況, 同定者氏名, 同定者所属) VALUES (?,?,?,?,?,?,12.5,'2026/05/21',"
                                          "'移動中に水際で確認した。','鈴木一郎','石狩水産研究会')"),
                           {code, ++order, order, s->Fields(1).Value(), s->Fields(0).Value(), river});
    return true;
}

// The rows of the common lists, made up for the project.
void insert(Database& db, int32_t code, const QString& table, const QStringList& cols, SqlParams values)
{
    QString sql = S("INSERT INTO [") + table + S("] (業務コード");
    for (const QString& c : cols) sql += S(", [") + c + u']';
    sql += S(") VALUES (?") + S(", ?").repeated(cols.size()) + u')';
    values.insert(values.begin(), SqlParam(Value(code)));
    db.Execute(sql, values);
}

void writeListRows(Database& out, int32_t code, const QString& system, const QString& river)
{
    const QDateTime day(QDate(2015, 6, 1), QTime(0, 0));
    for (int k = 1; k <= kListRows; ++k) {
        insert(out, code, S("T_既往文献一覧表"), {S("出力順"), S("文献No"), S("文献名"), S("著者名"), S("発行年"), S("発行元"), S("入手先")},
               {k, k, S("利根川水系河川水辺の国勢調査報告書（魚類）第%1集").arg(k), S("関東地方整備局"), 2000 + k % 20, S("国土交通省"), S("利根川上流河川事務所")});
        insert(out, code, S("T_同定文献一覧表"), {S("出力順"), S("整列番号"), S("文献名"), S("著者名"), S("発刊年"), S("発行機関"), S("分類群")},
               {k, k, k % 7 == 0 ? S("日本産魚類検索 全種の同定 第三版 東海大学出版会 二〇一三年 改訂") : S("日本産淡水魚類図鑑"), S("川那部浩哉"), 2001, S("山と溪谷社"), S("魚類")});
        insert(out, code, S("T_その他の生物確認状況一覧表"), {S("出力順"), S("No"), S("調査項目名"), S("目名"), S("科名"), S("種名"), S("学名"), S("写真の有無"), S("地区番号"), S("河川名"), S("距離"), S("距離2"), S("確認日"), S("確認状況"), S("同定者氏名"), S("同定者所属")},
               {k, k, S("鳥類"), S("ブッポウソウ目"), S("カワセミ科"), S("カワセミ"), S("Alcedo atthis"), -1, S("St.1"), river, 12.5, 13, day,
                k % 5 == 0 ? S("水際の枝にとまり\n採餌行動を確認") : S("目視"), S("水辺太郎"), S("株式会社利根環境")});
        insert(out, code, S("T_魚類_標本管理一覧表"), {S("出力順"), S("保管番号"), S("標本番号"), S("科名_和名"), S("科名_学名"), S("種名"), S("学名"), S("水系名"), S("河川名"), S("地区名"), S("地区番号"), S("採集地の地名"), S("緯度"), S("経度"), S("個体数"), S("雌"), S("雄"), S("採集者氏名"), S("採集者所属"), S("採集年月日1"), S("同定者氏名"), S("同定年月日1"), S("備考"), S("標本の形式")},
               {k, S("K-%1").arg(k), S("S-%1").arg(k), S("コイ科"), S("Cyprinidae"), S("ウグイ"), S("Pseudaspius hakonensis"), system, river, S("利根大堰上流"), S("St.1"), S("埼玉県行田市"), S("36.18"), S("139.44"), 3, 2, 1,
                S("水辺太郎"), S("株式会社利根環境"), day, S("川原花子"), day, k % 6 == 0 ? S("鰭に損傷\n液浸で保存") : S("液浸"), S("液浸")});
    }
    for (int k = 1; k <= kPages; ++k) {
        insert(out, code, S("T_文献概要記録票"), {S("出力順"), S("整列番号"), S("文献名"), S("著者名"), S("発行年1"), S("発行元"), S("文献の概要"), S("重要種特筆すべき種に関する情報"), S("その他")},
               {k, k, S("利根川の魚類相"), S("水辺太郎"), 2010, S("利根川研究会"), S("概要\n二行目"), S("重要種"), S("その他")});
        insert(out, code, S("T_助言聞き取り等調査票"), {S("出力順"), S("整列番号"), S("相手氏名"), S("相手所属"), S("年月日"), S("場所"), S("指導助言の内容"), S("重要種などの情報"), S("その他")},
               {k, k, S("河川一郎"), S("利根川漁業協同組合"), day, S("利根大堰"), S("指導助言の内容"), S("重要種"), S("その他")});
        insert(out, code, S("T_調査担当者一覧"), {S("調査地区"), S("テーブル番号"), S("整列番号"), S("氏名"), S("所属")}, {k, 2006, 1, S("水辺太郎"), S("株式会社利根環境")});
        insert(out, code, S("T_現地調査結果の概要"), {S("出力順"), S("概要"), S("重要種に関する情報")}, {k, S("概要です。"), S("重要種です。")});
    }
}

// The legends of a summary sheet: `important` categories of important species
// and `alien` categories of alien species.
void writeCategoryLegends(Database& out, int32_t code, int important, int alien)
{
    for (int k = 1; k <= important; ++k)
        insert(out, code, S("T_重要種凡例"), {S("整列番号"), S("重要種指定区分コード"), S("重要種指定区分"), S("備考")},
               {k, k, S("重%1").arg(k), S("重要種の選定基準 %1 の区分").arg(k)});
    for (int k = 1; k <= alien; ++k)
        insert(out, code, S("T_外来種凡例"), {S("整列番号"), S("外来種区分コード"), S("外来種区分"), S("備考")},
               {k, k, S("外%1").arg(k), S("外来種の区分 %1").arg(k)});
}

// The summary and discussion sheets' rows: a catalogue of 300 species under
// both legends, 100 name changes, 300 confirmed-species texts and 40 text pages.
void writeSummaryRows(Database& out, int32_t code)
{
    for (const char* t : {"T_魚類_確認種目録", "T_魚類_確認種目録_2", "T_重要種凡例", "T_外来種凡例", "T_種名変更状況一覧表",
                          "T_魚類_現地調査確認種について", "T_魚類_生息と河川環境の関わりについて", "T_魚類_アドバイザー等の所見"})
        out.Execute(S("DELETE FROM [%1] WHERE 業務コード=?").arg(S(t)), {code});
    writeCategoryLegends(out, code, 8, 4);
    for (int k = 1; k <= 300; ++k) {
        insert(out, code, S("T_魚類_確認種目録"), {S("出力順"), S("No"), S("目名"), S("科名"), S("種名"), S("学名"), S("重要種区分名"), S("外来種区分"), S("初めて確認された種"), S("未掲載種")},
               {k, QString::number(k), S("目%1").arg(k / 40), S("科%1").arg(k / 8), S("種%1").arg(k),
                k % 9 == 0 ? S("Genus species subspecies varietas nova") : S("Genus species"), k % 5 == 0 ? S("重1") : QString(),
                k % 7 == 0 ? S("外1") : QString(), k % 11 == 0, k % 13 == 0 ? k : 0});
        insert(out, code, S("T_魚類_現地調査確認種について"), {S("出力順"), S("区分"), S("種名"), S("確認状況とその評価")},
               {k, S("重要種"), S("種%1").arg(k), k % 6 == 0 ? S("上流から下流まで確認された。\n支川でも確認された。\n稚魚も確認された。") : S("確認")});
    }
    insert(out, code, S("T_魚類_確認種目録_2"), {S("出力順"), S("重要種"), S("外来種"), S("初めて確認された種"), S("未掲載種")}, {1, 60, 42, 27, 23});
    for (int k = 1; k <= 100; ++k)
        insert(out, code, S("T_種名変更状況一覧表"), {S("出力順"), S("原記載種名_和名"), S("原記載種名_学名"), S("変更種名_和名"), S("変更種名_学名"), S("調査実施年度"), S("備考")},
               {k, S("旧名%1").arg(k), S("Genus vetus"), S("新名%1").arg(k), S("Genus nova"), S("2016"), k % 4 == 0 ? S("前回調査の記載名を\n目録の改訂に合わせた") : QString()});
    // The multi-year list: 300 species in twelve year slots (three column
    // blocks); the important-species list: 120 rows of 40 species over twelve years.
    for (const char* t : {"T_魚類_経年確認状況一覧表_1", "T_魚類_経年確認状況一覧表_2", "T_魚類_重要種一覧表", "T_魚類_重要種一覧表_2"})
        out.Execute(S("DELETE FROM [%1] WHERE 業務コード=?").arg(S(t)), {code});
    QStringList yearColumns, countColumns;
    SqlParams years{1}, labels{1};
    for (int y = 1; y <= 12; ++y) {
        yearColumns << S("年度%1").arg(y);
        countColumns << S("年度%1種数").arg(y);
        years.push_back(2004 + 2 * y);
        labels.push_back(2004 + 2 * y);
    }
    for (int y = 1; y <= 12; ++y) years.push_back(200 + y);
    years.push_back(60);
    years.push_back(42);
    insert(out, code, S("T_魚類_経年確認状況一覧表_2"), QStringList{S("出力順")} + yearColumns + countColumns + QStringList{S("重要種種数"), S("外来種種数")}, years);
    insert(out, code, S("T_魚類_重要種一覧表_2"), QStringList{S("出力順")} + yearColumns, labels);
    for (int k = 1; k <= 300; ++k) {
        SqlParams row{k, QString::number(k), k % 9 == 0 ? S("種%1（亜種を含む長い和名の例）").arg(k) : S("種%1").arg(k)};
        for (int y = 1; y <= 12; ++y) row.push_back((k + y) % 3 == 0 ? Value(S("1")) : Value::null());
        row.push_back(k % 5 == 0 ? S("重1") : QString());
        row.push_back(k % 7 == 0 ? S("外1") : QString());
        insert(out, code, S("T_魚類_経年確認状況一覧表_1"), QStringList{S("出力順"), S("No"), S("種名")} + yearColumns + QStringList{S("重要種区分名"), S("外来種区分")}, row);
    }
    for (int k = 1; k <= 120; ++k) {
        SqlParams row{k, k / 3 + 1, k / 3 + 1, S("種%1").arg(k / 3 + 1), S("%1").arg(k % 2 + 1), k % 2 ? S("VU") : S("NT"), S("利根川"),
                      S("%1.0k").arg(k), S("水辺太郎"), S("株式会社利根環境"), k % 4 == 0 ? S("淵の岩の間で確認した。\n稚魚も確認した。") : S("瀬で確認")};
        for (int y = 1; y <= 12; ++y) row.push_back((k + y) % 4 == 0 ? 1 : 0);
        insert(out, code, S("T_魚類_重要種一覧表"), QStringList{S("出力順"), S("整列番号"), S("種コード"), S("種名"), S("重要種区分"), S("重要種区分名"), S("河川名"), S("距離"), S("調査者氏名"), S("調査者所属"), S("生息状況")} + yearColumns, row);
    }
    for (int k = 1; k <= 20; ++k) {
        insert(out, code, S("T_魚類_生息と河川環境の関わりについて"), {S("出力順"), S("生息と河川環境の関わり")}, {k, S("瀬と淵が連続する区間で多くの種が確認された。")});
        insert(out, code, S("T_魚類_アドバイザー等の所見"), {S("出力順"), S("所見")}, {k, S("外来種の拡大に注意が必要である。")});
    }
}

// The chart's report tables T_魚類_魚類流程分布図_1 to _8 for the project:
// its river as the main river with the districts at their distances, the
// last five districts on a tributary joining halfway, elevations every two
// kilometres, three structures, the species by life type (the master's
// types in turn, so the table breaks between them) and where each was found.
bool writeChartRows(Database& input, Database& output, const bench::LargeProject& lp)
{
    const int32_t code = lp.project;
    auto T = [](int n) { return QStringLiteral("T_魚類_魚類流程分布図_%1").arg(n); };
    const auto add = [&](int n, const QStringList& cols, SqlParams values) {
        insert(output, code, T(n), cols, std::move(values));
    };
    auto rivers = input.OpenRecordset(QStringLiteral("SELECT DISTINCT 河川コード FROM T_魚類調査地区 WHERE 業務コード=?"), kRsReadOnly, {code});
    if (rivers->Eof()) return false;
    const int32_t main = rivers->Fields(0).Lng();
    auto other = input.OpenRecordset(QStringLiteral("SELECT 河川Index, 河川名 FROM 河川マスタ WHERE 河川Index<>? ORDER BY 河川Index"), kRsReadOnly, {main});
    if (other->Eof()) return false;
    const int32_t tributary = other->Fields(0).Lng();
    const QString tributaryName = other->Fields(1).StrOr();
    const QString mainName = vb::CStr(input.Scalar(QStringLiteral("SELECT 河川名 FROM 河川マスタ WHERE 河川Index=?"), {main}));

    struct District {
        int32_t no;
        QString label;
        double dist;
        int32_t gradient;
    };
    std::vector<District> districts;
    auto d = input.OpenRecordset(QStringLiteral("SELECT 調査地区, 地区番号, 距離1, 河床勾配 FROM T_魚類調査地区 WHERE 業務コード=? ORDER BY 調査地区"),
                                 kRsReadOnly, {code});
    double far = 10;
    for (; !d->Eof(); d->MoveNext()) {
        districts.push_back({d->Fields(0).Lng(), d->Fields(1).StrOr(), d->Fields(2).DblOr(0), d->Fields(3).LngOr(0)});
        far = std::max(far, districts.back().dist + 2);
    }
    if (districts.size() < 10) return false;
    const double junction = far / 2, length = 12;
    add(4, {S("出力順"), S("整列番号"), S("河川コード"), S("河川区分コード")}, {1, 1, main, 1});
    add(4, {S("出力順"), S("整列番号"), S("河川コード"), S("河川区分コード")}, {2, 2, tributary, 2});
    add(5, {S("出力順"), S("河川コード"), S("河川名"), S("距離1"), S("距離2"), S("合流先分派元左右岸"), S("合流先分派元河川コード"), S("合流分派フラグ"), S("整列番号")},
        {1, main, mainName, 0.0, far, 0, 0, 2, 1});
    add(5, {S("出力順"), S("河川コード"), S("河川名"), S("距離1"), S("距離2"), S("合流先分派元左右岸"), S("合流先分派元河川コード"), S("合流分派フラグ"), S("整列番号")},
        {2, tributary, tributaryName, junction, junction + length, 1, main, 0, 2});
    int order = 0;
    for (double x = 0; x <= far; x += 2)
        add(6, {S("出力順"), S("河川コード"), S("距離"), S("標高")}, {++order, main, x, 5 + x * 3});
    for (double x = junction; x <= junction + length; x += 2)
        add(6, {S("出力順"), S("河川コード"), S("距離"), S("標高")}, {++order, tributary, x, 5 + junction * 3 + (x - junction) * 6});
    order = 0;
    add(7, {S("出力順"), S("河川コード"), S("作図コード"), S("名称"), S("距離"), S("左右岸コード")}, {++order, main, 1, S("合流水路"), far / 4, 2});
    add(7, {S("出力順"), S("河川コード"), S("作図コード"), S("名称"), S("距離"), S("左右岸コード")}, {++order, main, 3, S("第一床止め"), far / 3, 0});
    add(7, {S("出力順"), S("河川コード"), S("作図コード"), S("名称"), S("距離"), S("左右岸コード")}, {++order, main, 2, S("取水堰"), far * 2 / 3, 1});
    const QStringList forms{S("Aa"), S("Bb"), S("Bc"), S("Aa-Bb")};
    for (size_t i = 0; i < districts.size(); ++i) {
        const District& x = districts[i];
        const bool onTributary = i + 5 >= districts.size();
        add(8, {S("出力順"), S("調査地区"), S("全体調査地区"), S("河川コード"), S("地区番号"), S("距離1"), S("河川形態"), S("河床勾配")},
            {int32_t(i + 1), x.no, x.no, onTributary ? tributary : main, x.label, onTributary ? double(i + 6 - districts.size()) * 2 : x.dist,
             forms[int(i % forms.size())], x.gradient});
    }
    std::vector<std::pair<int16_t, QString>> lifeTypes;
    auto lt = input.OpenRecordset(QStringLiteral("SELECT 魚類生活型コード, 魚類生活型 FROM 魚類生活型マスタ ORDER BY 魚類生活型コード"), kRsReadOnly);
    for (; !lt->Eof(); lt->MoveNext()) lifeTypes.emplace_back(lt->Fields(0).Int(), lt->Fields(1).StrOr());
    if (lifeTypes.empty()) return false;
    auto sp = input.OpenRecordset(QStringLiteral("SELECT DISTINCT r.種コード, r.種名 FROM T_魚類調査結果 r INNER JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID "
                                                 "WHERE s.業務コード=? ORDER BY r.種コード"),
                                  kRsReadOnly, {code});
    std::vector<int32_t> species;
    for (int k = 0; !sp->Eof(); sp->MoveNext(), ++k) {
        species.push_back(sp->Fields(0).Lng());
        const auto& type = lifeTypes[size_t(k) * lifeTypes.size() / 300 % lifeTypes.size()];
        add(1, {S("出力順"), S("種コード"), S("種名"), S("魚類生活型コード"), S("魚類生活型"), S("順序")},
            {k + 1, species.back(), sp->Fields(1).StrOr(), type.first, type.second, k + 1});
    }
    auto found = input.OpenRecordset(QStringLiteral("SELECT DISTINCT s.調査地区, r.種コード FROM T_魚類調査結果 r INNER JOIN T_魚類調査設定 s "
                                                    "ON s.調査設定ID = r.調査設定ID WHERE s.業務コード=? ORDER BY s.調査地区, r.種コード"),
                                     kRsReadOnly, {code});
    std::map<int32_t, int32_t> perDistrict;
    for (order = 0; !found->Eof(); found->MoveNext()) {
        add(2, {S("出力順"), S("調査地区"), S("種コード")}, {++order, found->Fields(0).Lng(), found->Fields(1).Lng()});
        ++perDistrict[found->Fields(0).Lng()];
    }
    order = 0;
    for (const auto& [district, n] : perDistrict) add(3, {S("出力順"), S("調査地区"), S("種数")}, {++order, district, n});
    return !species.empty();
}

// ---- the plankton sheets

// The plankton project: the large project's size in the dam edition (50
// districts × 4 rounds, 300 taxa: 150 phytoplankton and 150 zooplankton), in
// every district and round one sample of each kind holding all taxa of its
// kind, with two identifiers; a survey unit (district and method) per kind and
// district with five dominant species a round; six survey years of marks. The
// report tables are written as the aggregation fills them.
constexpr int kPlanktonDistricts = 50;
constexpr int kPlanktonRounds = 4;
constexpr int kPlanktonTaxa = 150;  // of each kind
constexpr int kPlanktonDominant = 5;
constexpr int kPlanktonYears = 6;

struct PlanktonTaxon {
    QString phylum, cls, order, family, name, scientific;
};

PlanktonTaxon planktonTaxon(int kind, int k)
{
    const QString group = kind == 1 ? S("珪藻") : S("輪虫");
    return {S("%1門%2").arg(group).arg(k / 60), S("%1綱%2").arg(group).arg(k / 30), S("%1目%2").arg(group).arg(k / 12),
            S("%1科%2").arg(group).arg(k / 5),
            k % 9 == 0 ? S("%1属の一種（細胞が連なり群体をなすもの）%2").arg(group).arg(k) : S("%1種%2").arg(group).arg(k),
            k % 7 == 0 ? S("Aulacoseira granulata var. angustissima f. spiralis %1").arg(k) : S("Genus species %1").arg(k)};
}

// The survey header of a dam-edition project of one group.
void writeDamHeader(Database& out, int32_t code, const QString& kanri, int group, const QString& groupName, int subItem = 1)
{
    insert(out, code, S("T_調査基本情報_ダム湖"),
           {S("地整_都道府県名"), S("事務所_部局名"), S("水系名"), S("河川名"), S("調査年度"), S("分野コード"), S("分野名"), S("業務名"), S("種別コード"),
            S("管轄名"), S("ダム名"), S("ダム湖名"), S("所在地名"), S("調査管理番号")},
           {S("関東地方整備局"), S("利根川ダム統合管理事務所"), S("利根川"), S("利根川"), 2016, group, groupName,
            S("ダム湖環境基図作成業務（%1）").arg(groupName), subItem, S("国土交通省"), S("矢木沢ダム"), S("奥利根湖"), S("群馬県利根郡みなかみ町"), kanri});
}

void writePlanktonRows(Database& out, int32_t code, const QString& kanri)
{
    writeDamHeader(out, code, kanri, kBunyaPlankton, S("プランクトン"));
    int unit = 0;
    for (int kind : {1, 0}) {
        const int sampleNo = kind == 1 ? 1 : 2;
        for (int d = 1; d <= kPlanktonDistricts; ++d) {
            const QString number = S("DM-%1").arg(d), name = S("湖心%1").arg(d);
            for (int r = 1; r <= kPlanktonRounds; ++r) {
                insert(out, code, S("T_プランクトン_同定結果記録票_1"),
                       {S("出力順"), S("区分"), S("調査地区"), S("地区番号"), S("地区名"), S("調査回"), S("調査年月日"), S("採集番号"), S("調査方法コード"),
                        S("調査方法"), S("採水層"), S("計数方法コード"), S("計数方法")},
                       {(kind == 1 ? 0 : 1000) + (d - 1) * kPlanktonRounds + r, kind, d, number, name, r, S("2016年0%1月10日").arg(r + 4),
                        sampleNo, kind == 1 ? 1 : 2, kind == 1 ? S("採水法") : S("ネット法"), kind == 1 ? S("0.5") : S("0-10"), kind == 1 ? Value(1) : Value::null(),
                        kind == 1 ? Value(S("細胞数")) : Value::null()});
                for (int k = 1; k <= kPlanktonTaxa; ++k) {
                    const PlanktonTaxon t = planktonTaxon(kind, k);
                    insert(out, code, S("T_プランクトン_同定結果記録票_2"),
                           {S("区分"), S("調査地区"), S("調査回"), S("採集番号"), S("出力順"), S("目録階層コード"), S("種コード"), S("No"), S("門名"),
                            S("綱名"), S("目名"), S("科名"), S("種名"), S("個体数"), S("備考")},
                           {kind, d, r, sampleNo, k, 0, kind * 1000 + k, QString::number(k), t.phylum, t.cls, t.order, t.family, t.name,
                            (k * 37 + d * 11 + r) % 5000 + 1, k % 11 == 0 ? S("破損個体を含む") : QString()});
                }
                if (kind == 1)
                    for (int s = 1; s <= 2; ++s)
                        insert(out, code, S("T_調査担当者一覧"), {S("調査地区"), S("調査回"), S("テーブル番号"), S("区分"), S("氏名"), S("所属"), S("整列番号")},
                               {d, r, 7001, 2, s == 1 ? S("水辺太郎") : S("川原花子"), S("株式会社利根環境"), s});
            }
            // The survey unit of the kind in the district: its rounds, dominant species and counts.
            ++unit;
            for (const char* list : {"優先種一覧表", "確認状況一覧表"})
                insert(out, code, S("T_プランクトン_%1_1").arg(S(list)),
                       {S("Index"), S("区分"), S("調査地区"), S("地区番号"), S("地区名"), S("調査方法コード"), S("プランクトン調査方法"), S("採取層")},
                       {unit, kind, d, number, name, kind == 1 ? 1 : 2, kind == 1 ? S("採水法") : S("ネット法"), kind == 1 ? S("0.5") : S("0-10")});
            for (int r = 1; r <= kPlanktonRounds; ++r) {
                insert(out, code, S("T_プランクトン_優先種一覧表_2"), {S("Index"), S("出力順"), S("調査回"), S("調査時期"), S("合計")},
                       {unit, r, r, S("%1月").arg(r + 4), 120000.0 + d * 100 + r});
                insert(out, code, S("T_プランクトン_確認状況一覧表_3"), {S("Index"), S("出力順"), S("調査回"), S("調査時期")},
                       {unit, r, r, S("%1月").arg(r + 4)});
                for (int j = 1; j <= kPlanktonDominant; ++j) {
                    const int k = (d * 7 + r * 3 + j * 13) % kPlanktonTaxa + 1;
                    insert(out, code, S("T_プランクトン_優先種一覧表_3"),
                           {S("Index"), S("調査回"), S("出力順"), S("目録階層コード"), S("種コード"), S("学名"), S("個体数"), S("割合")},
                           {unit, r, j, 0, kind * 1000 + k, planktonTaxon(kind, k).scientific, 30000.0 / j, S("%1.0%").arg(40 / j)});
                }
            }
            for (int k = 1; k <= kPlanktonTaxa; ++k) {
                const PlanktonTaxon t = planktonTaxon(kind, k);
                insert(out, code, S("T_プランクトン_確認状況一覧表_2"),
                       {S("Index"), S("出力順"), S("目録階層コード"), S("種コード"), S("No"), S("綱名"), S("目名"), S("科名"), S("和名")},
                       {unit, k, 0, kind * 1000 + k, QString::number(k), t.cls, t.order, t.family, t.name});
                for (int r = 1; r <= kPlanktonRounds; ++r)
                    insert(out, code, S("T_プランクトン_確認状況一覧表_4"), {S("Index"), S("出力順"), S("調査回"), S("個体数")},
                           {unit, k, r, double((k * 37 + d * 11 + r) % 5000 + 1)});
            }
        }
        // The kind's catalogue and its years.
        for (int y = 1; y <= kPlanktonYears; ++y)
            insert(out, code, S("T_プランクトン_経年確認状況一覧表_2"), {S("区分"), S("横出力順"), S("年度"), S("種数")},
                   {kind, y, 2001 + 3 * (y - 1), kPlanktonTaxa - 10 * (kPlanktonYears - y)});
        for (int k = 1; k <= kPlanktonTaxa; ++k) {
            const PlanktonTaxon t = planktonTaxon(kind, k);
            insert(out, code, S("T_プランクトン_確認種目録"),
                   {S("出力順"), S("No"), S("目録階層コード"), S("種コード"), S("門名"), S("綱名"), S("目名"), S("科名"), S("種名"), S("学名"), S("区分"),
                    S("未掲載種"), S("初めて確認された種")},
                   {k, QString::number(k), 0, kind * 1000 + k, t.phylum, t.cls, t.order, t.family, t.name, t.scientific, kind, k % 13 == 0 ? k : 0,
                    k % 11 == 0});
            insert(out, code, S("T_プランクトン_経年確認状況一覧表_1"),
                   {S("区分"), S("出力順"), S("目録階層コード"), S("種コード"), S("No"), S("綱名"), S("目名"), S("科名"), S("種名")},
                   {kind, k, 0, kind * 1000 + k, QString::number(k), t.cls, t.order, t.family, t.name});
            for (int y = 1; y <= kPlanktonYears; ++y)
                if ((k + y) % 4 != 0)
                    insert(out, code, S("T_プランクトン_経年確認状況一覧表_3"), {S("区分"), S("出力順"), S("年度"), S("種数")},
                           {kind, k, 2001 + 3 * (y - 1), S("●")});
        }
    }
}

// ---- the fish sheets of the dam edition

// The dam fish project: the large project's size in the dam edition (50
// river-type districts and 50 lake districts, 4 rounds each, 300 species)
// with the report tables of its field survey sheets (one spot a round with
// two methods of 18 and 8 catches and three persons; each lake occasion with
// a 12-point temperature profile, two methods of 25 and 10 catches and four
// persons), 600 stocking rows (every tenth with a long remark), 20 pictures
// of the fishery summary map, the survey execution list and its matrix of
// 8 environment classes and 12 methods, the lists by district and season
// (about 1,000 columns each) and the confirmation list over 50 reservoir
// sections. Written as the aggregation fills them.
constexpr int kDamFishDistricts = 50;  // of each kind
constexpr int kDamFishRounds = 4;
constexpr int kDamFishSpecies = 300;
constexpr int kDamFishStocking = 600;
constexpr int kDamFishPictures = 20;
constexpr int kDamFishSections = 50;
constexpr int kDamFishClasses = 5;  // environment classes of a district and season (整理 9)
constexpr int kDamFishSpots = 2;    // spots × methods of a district and season (整理 10)

const char* const kDamFishSeasons[] = {"春季", "夏季", "秋季", "冬季"};

// The project's 300 species names (the large project's catalog names).
QStringList damFishSpecies(Database& input)
{
    QStringList names;
    auto rs = input.OpenRecordset(QStringLiteral("SELECT DISTINCT 種名, 種コード FROM T_魚類調査結果 ORDER BY 種コード"), kRsReadOnly);
    for (; !rs->Eof() && names.size() < kDamFishSpecies; rs->MoveNext()) names << rs->Fields(0).StrOr();
    while (names.size() < kDamFishSpecies) names << S("魚種%1").arg(names.size() + 1);
    return names;
}

void writeDamFieldSheetRows(Database& out, int32_t code, const QStringList& species)
{
    // 現地調査票1-1: the river-type districts, a spot a round.
    int32_t methodId = 0, catchOrder = 0;
    for (int d = 1; d <= kDamFishDistricts; ++d) {
        insert(out, code, S("T_魚類_現地調査票1"),
               {S("ダム湖環境エリア区分"), S("出力順"), S("調査地区"), S("地区番号"), S("地区名"), S("距離1"), S("距離2"), S("総合調査地区"),
                S("河床勾配"), S("セグメント区分"), S("セグメント区分コード"), S("河川形態"), S("河川形態コード")},
               {S("流入部"), d, d, S("St.%1").arg(d), S("流入河川%1").arg(d), 0.5 * d, 0.5 * d + 0.3, false, S("1/150"), S("セグメント1"), 2,
                S("Aa-Bb型"), 3});
        for (int r = 1; r <= kDamFishRounds; ++r) {
            insert(out, code, S("T_魚類_現地調査票3"),
                   {S("出力順"), S("調査地区"), S("調査回"), S("箇所番号"), S("季節"), S("季節コード"), S("調査年月日1"), S("調査時刻1"), S("調査時刻2"),
                    S("天候"), S("天候コード"), S("特記事項"), S("水域環境区分"), S("水域環境区分コード"), S("流速1"), S("河床材料"), S("水深"),
                    S("水温"), S("気温"), S("風の状況"), S("風の状況コード")},
                   {(d - 1) * kDamFishRounds + r, d, r, 1, S(kDamFishSeasons[r - 1]), r, S("2026/0%1/1%2").arg(r + 4).arg(d % 10),
                    S("09:00:00"), S("15:30:00"), S("晴れ"), 1,
                    d % 5 == 0 ? S("増水後で濁りがあった。\n投網は岸寄りで実施した。") : S("特になし"), S("瀬"), 1, 45.0, S("粗礫"), 30.0,
                    12.5, 18.0, S("弱い"), 2});
            for (int u = 1; u <= 3; ++u)
                insert(out, code, S("T_調査担当者一覧"), {S("調査地区"), S("調査回"), S("箇所番号"), S("区分"), S("氏名"), S("所属"), S("整列番号")},
                       {d, r, 1, u, S("担当者%1").arg(u), S("株式会社ダム湖環境"), u});
            for (int m = 1; m <= 2; ++m) {
                ++methodId;
                insert(out, code, S("T_魚類_現地調査票4"),
                       {S("出力順"), S("調査地区"), S("調査回"), S("箇所番号"), S("方法ID"), S("魚類調査方法コード"), S("調査方法"), S("捕獲方法"),
                        S("規格1"), S("規格_数1"), S("規格2"), S("規格_数2"), S("努力量1"), S("努力量_数1"), S("方法_備考")},
                       {methodId, d, r, 1, methodId, m, m == 1 ? S("投網") : S("タモ網"), S("手投げ"), S("径"), S("4m"), S("目合い"),
                        S("12mm"), S("回"), S("10"), S("水際部を中心に")});
                const int catches = m == 1 ? 18 : 8;
                for (int k = 0; k < catches; ++k)
                    insert(out, code, S("T_魚類_現地調査票5"),
                           {S("出力順"), S("調査地区"), S("調査回"), S("箇所番号"), S("方法ID"), S("魚類調査方法コード"), S("種名"), S("重要種"),
                            S("特定外来生物"), S("写真"), S("標本"), S("個体数"), S("最大長"), S("最小長"), S("備考")},
                           {++catchOrder, d, r, 1, methodId, m, species[(d * 7 + r * 11 + m * 29 + k) % kDamFishSpecies], k % 9 == 0,
                            k % 13 == 0, k % 4 == 0, k % 6 == 0, k + 1, 10.0 + k, 5.0 + k * 0.5,
                            k % 7 == 0 ? S("婚姻色の出た個体を含む") : QString()});
            }
        }
    }

    // 現地調査票1-2: the lake districts (調査地区 after the river-type ones), an occasion a round.
    auto lake = [](int n) { return S("T_魚類_現地調査票1_2（ダム湖）_%1").arg(n); };
    for (int d = kDamFishDistricts + 1; d <= 2 * kDamFishDistricts; ++d) {
        insert(out, code, lake(1), {S("出力順"), S("調査地区"), S("地区番号"), S("地区名"), S("距離1"), S("距離2")},
               {d, d, S("L.%1").arg(d), S("湖心%1").arg(d), 0.1 * d, 0.1 * d + 0.2});
        for (int r = 1; r <= kDamFishRounds; ++r) {
            const int occasion = (d - 1) * kDamFishRounds + r;
            insert(out, code, lake(2),
                   {S("出力順"), S("調査地区"), S("調査回"), S("水深"), S("透明度"), S("pH"), S("河床材料"), S("季節"), S("季節コード"),
                    S("調査年月日1"), S("調査時刻1"), S("調査時刻2"), S("天候"), S("天候コード"), S("気温"), S("風の状況"), S("風の状況コード"),
                    S("特記事項")},
                   {occasion, d, r, 35.0, 3.5, 7.2, S("泥"), S(kDamFishSeasons[r - 1]), r, S("2026/0%1/2%2").arg(r + 4).arg(d % 10),
                    S("08:30:00"), S("16:00:00"), S("曇り"), 2, 21.0, S("やや強い"), 3,
                    d % 4 == 0 ? S("湖面に藻類の発生が見られた。\n刺網は湖底に沿って設置した。") : S("特になし")});
            for (int i = 1; i <= 12; ++i)
                insert(out, code, lake(3), {S("出力順"), S("調査地区"), S("調査回"), S("水深"), S("水温"), S("整列番号")},
                       {i, d, r, double(i - 1) * 2.5, 22.0 - i * 0.8, i});
            for (int u = 1; u <= 4; ++u)
                insert(out, code, S("T_調査担当者一覧"), {S("調査地区"), S("調査回"), S("区分"), S("氏名"), S("所属"), S("整列番号")},
                       {d, r, u, S("湖沼担当%1").arg(u), S("株式会社ダム湖環境"), u});
            for (int m = 1; m <= 2; ++m) {
                ++methodId;
                insert(out, code, lake(4),
                       {S("出力順"), S("調査地区"), S("調査回"), S("箇所番号"), S("方法ID"), S("魚類調査方法コード"), S("調査方法"), S("規格1"),
                        S("規格_数1"), S("努力量1"), S("努力量2"), S("努力量_数1"), S("努力量_数2"), S("方法_備考"), S("整列番号")},
                       {m, d, r, 1, methodId, m + 5, m == 1 ? S("刺網") : S("定置網"), S("目合い"), S("30mm"), S("張"), S("時間"), S("3"),
                        S("12"), S("湖底に沿って設置"), m});
                const int catches = m == 1 ? 25 : 10;
                for (int k = 0; k < catches; ++k)
                    insert(out, code, lake(5),
                           {S("出力順"), S("調査地区"), S("調査回"), S("箇所番号"), S("方法ID"), S("魚類調査方法コード"), S("種名"), S("重要種"),
                            S("特定外来生物"), S("写真"), S("標本"), S("個体数"), S("最大長"), S("最小長"), S("備考")},
                           {++catchOrder, d, r, 1, methodId, m + 5, species[(d * 5 + r * 13 + m * 31 + k) % kDamFishSpecies], k % 8 == 0,
                            k % 11 == 0, k % 3 == 0, k % 5 == 0, 2 * k + 1, 15.0 + k, 6.0 + k * 0.4, QString()});
            }
        }
    }
}

// The stocking list, the summary map's pictures, the execution list and its matrix.
void writeDamPresurveyRows(Database& out, int32_t code, const QStringList& species)
{
    for (int k = 1; k <= kDamFishStocking; ++k)
        insert(out, code, S("T_魚類_放流場所産卵場所禁漁区間"),
               {S("出力順"), S("種名"), S("河川名"), S("距離"), S("放流場所"), S("産卵場所"), S("禁漁区間"), S("文献聞き取り先"), S("備考")},
               {k, species[k % kDamFishSpecies], S("流入河川%1").arg(k % 7 + 1), S("%1.0").arg(k % 30), k % 2 == 0, k % 3 == 0, k % 5 == 0,
                S("豊平川漁業協同組合への聞き取り（令和8年度）"),
                k % 10 == 0 ? S("毎年4月に稚魚を放流している。放流量は年により異なり、近年は減少傾向にある。産卵場所は出水で移動することがある。")
                            : S("稚魚放流")});
    for (int k = 1; k <= kDamFishPictures; ++k)
        insert(out, code, S("T_漁業遊漁実態及び主要魚種総括図"), {S("出力順"), S("ファイル名")},
               {k, S("M%1.jpg").arg(k, 3, 10, QLatin1Char('0'))});

    QStringList numbers;
    for (int d = 1; d <= 2 * kDamFishDistricts; ++d) numbers << (d <= kDamFishDistricts ? S("St.%1").arg(d) : S("L.%1").arg(d));
    for (int d = 1; d <= 2 * kDamFishDistricts; ++d)
        insert(out, code, S("T_魚類_調査実施状況一覧表_1"),
               {S("出力順"), S("ダム湖環境エリア区分"), S("地区番号"), S("地区名"), S("特徴"), S("選定根拠"), S("前回対応"), S("全体対応"), S("調査方法No")},
               {d, d <= kDamFishDistricts ? S("流入部") : S("湖心"), numbers[d - 1], S("地区%1").arg(d),
                S("湖岸の緩斜面で、水際に抽水植物が見られる。"), S("前回調査からの継続地区"), numbers[d - 1], S("○"), S("1,2")});
    for (int r = 1; r <= kDamFishRounds; ++r)
        insert(out, code, S("T_魚類_調査実施状況一覧表_2"),
               {S("出力順"), S("調査回"), S("季節"), S("季節コード"), S("時期"), S("選定根拠"), S("地区番号"), S("調査方法No")},
               {r, r, S(kDamFishSeasons[r - 1]), r, S("2026年%1月").arg(r + 4), S("出水期を避けた平水時"), numbers.join(u','), S("1,2")});
    for (int m = 1; m <= 6; ++m)
        insert(out, code, S("T_魚類_調査実施状況一覧表_3"),
               {S("出力順"), S("整列番号"), S("魚類調査方法"), S("規格"), S("地区番号"), S("調査回"), S("特記事項")},
               {m, m, S("投網"), S("目合い12mm 径4m"), numbers.mid(0, 10).join(u','), S("1,2,3,4"), S("水際部を中心に")});
    // The matrix: 8 classes and 12 methods, each district and round surveying most of them.
    const char* const classes[] = {"瀬", "淵", "ワンド・たまり", "湛水域", "流入部", "湖岸", "湖心", "止水域"};
    int order = 0;
    for (int d = 1; d <= 2 * kDamFishDistricts; ++d)
        for (int r = 1; r <= kDamFishRounds; ++r)
            for (int i = 0; i < 20; ++i) {
                if ((d + r + i) % 3 == 0) continue;
                const bool isClass = i < 8;
                insert(out, code, S("T_魚類_調査実施状況一覧表_4"),
                       {S("出力順"), S("調査地区"), S("調査回"), S("地区番号"), S("季節"), S("区分"), S("コード"), S("名称")},
                       {++order, d, r, numbers[d - 1], S(kDamFishSeasons[r - 1]), isClass ? 1 : 2, isClass ? i + 1 : i - 7,
                        isClass ? S(classes[i]) : S("漁法%1").arg(i - 7)});
            }
}

// The lists by district and season (整理 9, 10) and the confirmation list by
// reservoir section (整理 13), with the legends.
void writeDamSummaryRows(Database& out, int32_t code, const QStringList& species)
{
    const QString t9 = S("T_魚類_調査地区別季節別調査対象環境区分別一覧表_"), t10 = S("T_魚類_調査地区別季節別箇所別漁法別一覧表_");
    for (int k = 1; k <= kDamFishSpecies; ++k)
        for (const QString& t : {t9, t10})
            insert(out, code, t + u'1', {S("出力順"), S("No"), S("種コード"), S("目名"), S("科名"), S("種名"), S("総合計")},
                   {k, QString::number(k), k, S("目%1").arg(k / 40), S("科%1").arg(k / 8), species[k - 1], k * 3});
    // 整理 9: the season totals, then each district's total and its seasons' classes.
    struct Column9 {
        int kind, district, season, spot;
    };
    std::vector<Column9> c9;
    for (int s = 1; s <= kDamFishRounds; ++s) c9.push_back({0, 0, s, 0});
    for (int d = 1; d <= kDamFishDistricts; ++d) {
        c9.push_back({1, d, 0, 0});
        for (int s = 1; s <= kDamFishRounds; ++s)
            for (int c = 1; c <= kDamFishClasses; ++c) c9.push_back({3, d, s, c});
    }
    const char* const classes[] = {"瀬", "淵", "ワンド・たまり", "湖岸", "湖心"};
    for (size_t i = 0; i < c9.size(); ++i) {
        const Column9& c = c9[i];
        const QString name = c.kind == 0 ? S(kDamFishSeasons[c.season - 1]) : c.kind == 1 ? S("St.%1").arg(c.district) : S(classes[c.spot - 1]);
        insert(out, code, t9 + u'2', {S("横出力順"), S("分類"), S("名称"), S("調査地区"), S("季節コード"), S("調査回"), S("調査箇所")},
               {int(i) + 1, c.kind, name, c.district, c.season, 0, c.spot});
        for (int k = 1; k <= kDamFishSpecies; ++k)
            if ((k + int(i)) % 10 == 0)
                insert(out, code, t9 + u'3', {S("出力順"), S("分類"), S("個体数"), S("調査地区"), S("季節コード"), S("調査回"), S("調査箇所")},
                       {k, c.kind, (k * 7 + int(i)) % 50 + 1, c.district, c.season, 0, c.spot});
    }
    // 整理 10: each district's total, then per season its total and the spots' methods.
    struct Column10 {
        int kind, district, season, spot, method;
    };
    std::vector<Column10> c10;
    for (int d = 1; d <= kDamFishDistricts; ++d) {
        c10.push_back({0, d, 0, 0, 0});
        for (int s = 1; s <= kDamFishRounds; ++s) {
            c10.push_back({1, 0, s, 0, 0});
            for (int p = 1; p <= kDamFishSpots; ++p)
                for (int m = 1; m <= 2; ++m) c10.push_back({4, d, s, p, m});
        }
    }
    for (size_t i = 0; i < c10.size(); ++i) {
        const Column10& c = c10[i];
        const QString name = c.kind == 0 ? S("St.%1").arg(c.district) : c.kind == 1 ? S(kDamFishSeasons[c.season - 1]) : c.spot == 1 ? S("瀬") : S("淵");
        insert(out, code, t10 + u'2', {S("横出力順"), S("分類"), S("調査地区"), S("調査回"), S("季節コード"), S("調査箇所"), S("漁法"), S("名称")},
               {int(i) + 1, c.kind, c.district, 0, c.season, c.spot, c.method, name});
        for (int k = 1; k <= kDamFishSpecies; ++k)
            if ((k + int(i)) % 10 == 0)
                insert(out, code, t10 + u'3', {S("出力順"), S("分類"), S("調査地区"), S("調査回"), S("季節コード"), S("調査箇所"), S("漁法"), S("個体数")},
                       {k, c.kind, c.district, 0, c.season, c.spot, c.method, double((k * 3 + int(i)) % 40 + 1)});
    }
    // 整理 13: 300 species over 50 reservoir sections, two legends of three.
    for (int k = 1; k <= 3; ++k) {
        insert(out, code, S("T_重要種凡例"), {S("整列番号"), S("重要種指定区分コード"), S("重要種指定区分"), S("備考")},
               {k, k, S("重%1").arg(k), S("重要種の選定基準 %1 の区分").arg(k)});
        insert(out, code, S("T_外来種凡例"), {S("整列番号"), S("外来種区分コード"), S("外来種区分"), S("備考")},
               {k, k, S("外%1").arg(k), S("外来種の区分 %1").arg(k)});
    }
    for (int k = 1; k <= kDamFishSpecies; ++k)
        insert(out, code, S("T_魚類_縦断確認状況一覧表_1"), {S("出力順"), S("No"), S("種名"), S("種コード"), S("特定種"), S("外来種"), S("初めて確認された種")},
               {k, QString::number(k), species[k - 1], k, k % 9 == 0 ? S("重1") : QString(), k % 11 == 0 ? S("外1") : QString(), 0});
    for (int i = 1; i <= kDamFishSections; ++i) {
        insert(out, code, S("T_魚類_縦断確認状況一覧表_2"),
               {S("横出力順"), S("河川コード"), S("河川名"), S("河川環境縦断区分コード"), S("河川環境縦断区分名"), S("ダム湖環境エリア区分"), S("距離1"), S("距離2")},
               {i, 0, S("豊平川"), i, S("区間%1").arg(i), i <= 10 ? S("流入部") : S("湖心部"), double(i), double(i) + 0.5});
        int found = 0;
        for (int k = 1; k <= kDamFishSpecies; ++k)
            if ((k + i) % 3 == 0) {
                ++found;
                insert(out, code, S("T_魚類_縦断確認状況一覧表_3"), {S("出力順"), S("No"), S("河川コード"), S("河川環境縦断区分コード"), S("今回種"), S("前回種")},
                       {k, QString::number(k), 0, i, (k + i) % 2 == 0 ? 1 : 0, (k + i) % 4 == 0 ? 1 : 0});
            }
        insert(out, code, S("T_魚類_縦断確認状況一覧表_4"), {S("横出力順"), S("河川コード"), S("河川環境縦断区分コード"), S("既往種数"), S("今回種数"), S("種数合計")},
               {i, 0, i, found / 2, found / 2, found});
    }
}

// 整理 3: the per-district detail list as the aggregation fills it. Every
// district (50 river-type, 50 lake) has its column, per round a season, the
// longest and the shortest length, then its environment classes and methods
// (2,000 columns); 300 species, each in a fifth of the districts, there in two
// rounds (individuals, lengths in cm), two classes and one method.
void writeDamDetailRows(Database& out, int32_t code, const QStringList& species)
{
    const QString t = S("T_魚類_調査地区別詳細確認状況一覧表_");
    const char* const classes[] = {"瀬", "淵", "ワンド・たまり", "湖岸", "湖心"};
    struct Column {
        int kind, district, round, code;
    };
    std::vector<Column> columns;
    for (int d = 1; d <= 2 * kDamFishDistricts; ++d) {
        columns.push_back({1, d, 0, 0});
        for (int r = 1; r <= kDamFishRounds; ++r) {
            columns.push_back({2, d, r, r});
            columns.push_back({3, d, r, 1});
            columns.push_back({4, d, r, 2});
        }
        for (int c = 1; c <= kDamFishClasses; ++c) columns.push_back({5, d, 0, c});
        for (int m = 1; m <= 2; ++m) columns.push_back({6, d, 0, m});
    }
    std::map<std::array<int, 4>, std::pair<int, int>> totals;  // individuals (lengths in tenths), species
    auto cell = [&](int k, const Column& c, double value) {
        insert(out, code, t + u'3', {S("出力順"), S("No"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("個体数")},
               {k, QString::number(k), c.kind, c.district, c.round, c.code, value});
        auto& total = totals[{c.kind, c.district, c.round, c.code}];
        total.first += c.kind == 3 || c.kind == 4 ? int(value * 10) : int(value);
        ++total.second;
    };
    for (int k = 1; k <= kDamFishSpecies; ++k) {
        int sum = 0;
        for (int d = 1; d <= 2 * kDamFishDistricts; ++d) {
            if ((k + d) % 5 != 0) continue;
            const int n = (k * 7 + d) % 40 + 1;
            sum += n;
            cell(k, {1, d, 0, 0}, n);
            for (int r = 1; r <= kDamFishRounds; ++r) {
                if ((k + d + r) % 2 != 0) continue;
                cell(k, {2, d, r, r}, n / 2 + 1);
                cell(k, {3, d, r, 1}, 12.5 + (k + r) % 20);
                cell(k, {4, d, r, 2}, 3.5 + (k + r) % 5);
            }
            cell(k, {5, d, 0, k % kDamFishClasses + 1}, n / 3 + 1);
            cell(k, {5, d, 0, (k + 2) % kDamFishClasses + 1}, n / 4 + 1);
            cell(k, {6, d, 0, k % 2 + 1}, n);
        }
        insert(out, code, t + u'1', {S("出力順"), S("No"), S("種コード"), S("目名"), S("科名"), S("和名"), S("合計")},
               {k, QString::number(k), k, S("目%1").arg(k / 40), S("科%1").arg(k / 8), species[k - 1], sum});
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        const QString name = c.kind == 1   ? (c.district <= kDamFishDistricts ? S("St.%1").arg(c.district) : S("L.%1").arg(c.district))
                             : c.kind == 2 ? S(kDamFishSeasons[c.round - 1])
                             : c.kind == 3 ? S("最大長(㎝)")
                             : c.kind == 4 ? S("最小長(㎝)")
                             : c.kind == 5 ? S(classes[c.code - 1])
                                           : (c.district <= kDamFishDistricts ? (c.code == 1 ? S("投網") : S("タモ網"))
                                                                               : (c.code == 1 ? S("刺網") : S("定置網")));
        insert(out, code, t + u'2', {S("横出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("名称")},
               {int(i) + 1, c.kind, c.district, c.round, c.code, name});
        const auto total = totals[{c.kind, c.district, c.round, c.code}];
        insert(out, code, t + u'4', {S("出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("個体数"), S("種数")},
               {int(i) + 1, c.kind, c.district, c.round, c.code, total.first, total.second});
    }
}

// The common field-survey lists of the dam fish project: its photos (the
// large project's picture files), 600 specimens, 300 other organisms and 200
// identification documents.
constexpr int kDamSpecimens = 600, kDamOtherOrganisms = 300, kDamDocuments = 200;
void writeDamCommonRows(Database& out, int32_t code, const QStringList& species, int photos)
{
    for (int i = 1; i <= photos; ++i) {
        const QString file = QStringLiteral("P%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        const QString district = QStringLiteral("D%1").arg((i - 1) % 50 + 1, 2, 10, QLatin1Char('0'));
        for (const char* table : {"T_写真一覧表", "T_写真票"})
            out.Execute(QStringLiteral("INSERT INTO %1 (業務コード, 出力順, 整列番号, 写真区分名, 写真表題, 説明, 撮影年月日, 地区番号, "
                                       "地区名, 距離1, 距離2, ファイル名) VALUES (?,?,?,'調査状況',?,"
                                       "'湖岸から撮影した調査地区の全景','2026/05/20',?,?,12.5,13.0,?)")
                            .arg(QString::fromUtf8(table)),
                        {code, i, i, QStringLiteral("%1 調査地区全景").arg(district), district, district, file});
        out.Execute(S("UPDATE T_写真票 SET 左右岸='左岸', 対象位置=1 WHERE 業務コード=? AND 出力順=?"), {code, i});
    }
    for (int i = 1; i <= kDamSpecimens; ++i)
        out.Execute(S("INSERT INTO T_魚類_標本管理一覧表 (業務コード, 出力順, 標本番号, 種名, 地区番号, 地区名, 採集地の地名, 緯度, 経度, "
                      "個体数, 雌, 雄, 採集者氏名, 採集者所属, 採集年月日1, 同定者氏名, 同定者所属, 同定年月日1, 標本の形式, 備考) "
                      "VALUES (?,?,?,?,?,'湖岸左岸','貯水池上流端','36.1836','139.4497',?,2,3,'水辺太郎','株式会社ダム環境',"
                      "'2026-05-20','川原花子','株式会社ダム環境','2026-07-10','液浸',?)"),
                    {code, i, QStringLiteral("S-%1").arg(i, 4, 10, QLatin1Char('0')), species.value(i % species.size()),
                     QStringLiteral("D%1").arg(i % 50 + 1), i % 7 + 1, i % 10 == 0 ? S("鰭の一部が欠損\n再同定済み") : QString()});
    for (int i = 1; i <= kDamOtherOrganisms; ++i)
        out.Execute(S("INSERT INTO T_その他の生物確認状況一覧表 (業務コード, 出力順, No, 調査項目名, 目名, 科名, 種名, 学名, 写真の有無, "
                      "標本の有無, 地区番号, 確認日, 確認状況, 同定者氏名, 同定者所属) VALUES (?,?,?,'魚類','カメ目','イシガメ科',"
                      "'クサガメ','Mauremys reevesii',?,?,?,'2026-05-20',?,'川原花子','株式会社ダム環境')"),
                    {code, i, i, i % 2, (i + 1) % 2, QStringLiteral("D%1").arg(i % 50 + 1),
                     i % 5 == 0 ? S("湖岸の浅場で日光浴する個体を確認した。\n捕獲はしていない。") : S("湖岸で確認")});
    for (int i = 1; i <= kDamDocuments; ++i)
        out.Execute(S("INSERT INTO T_同定文献一覧表 (業務コード, 出力順, 整列番号, 文献名, 著者名, 発刊年, 発行機関, 分類群) "
                      "VALUES (?,?,?,?,'川那部浩哉',2001,'山と溪谷社','魚類')"),
                    {code, i, i, QStringLiteral("日本産淡水魚類図鑑 第%1版").arg(i)});
}


void writeDamFishRows(Database& input, Database& out, int32_t code, const QString& kanri)
{
    writeDamHeader(out, code, kanri, kBunyaFish, S("魚類"));
    const QStringList species = damFishSpecies(input);
    writeDamFieldSheetRows(out, code, species);
    writeDamPresurveyRows(out, code, species);
    writeDamSummaryRows(out, code, species);
    writeDamDetailRows(out, code, species);
}

// ---- the benthic sheets

// The benthic projects of both editions: the large project's size (50
// districts × 4 rounds), in every round 4 quadrats, 25 environment lines and 6
// samples of 30 taxa, a responsible person, two surveyors and two
// identifiers. The dam project has 50 lake districts (sheet 205 and the
// identification record) and 50 river-area districts (sheet 206). The report
// tables are written as the aggregation fills them, but for the lake
// districts' 距離１/２ and the lake rounds' 調査時刻１/２: the database layer
// reads a full-width digit in a column name as an ASCII one, so an INSERT
// naming them fails (their cells stay empty).
constexpr int kBenthicDistricts = 50;
constexpr int kBenthicRounds = 4;
constexpr int kBenthicQuadrats = 4;
constexpr int kBenthicEnvironments = 25;
constexpr int kBenthicSamples = 6;
constexpr int kBenthicTaxa = 30;
constexpr int kBenthicDepths = 10;

QString benthicDate(int round, int day) { return S("2016/%1/%2").arg(round + 4).arg(day); }

// The staff of a district and round: 区分 1 responsible, 3 surveyors, 2 identifiers.
void writeRoundStaff(Database& out, int32_t code, int district, int round, int tableNo)
{
    const struct {
        int role;
        const char* name;
    } staff[] = {{1, "河原一郎"}, {3, "水辺太郎"}, {3, "瀬川次郎"}, {2, "川原花子"}, {2, "底野三郎"}};
    int order = 0;
    for (const auto& p : staff)
        insert(out, code, S("T_調査担当者一覧"), {S("調査地区"), S("調査回"), S("テーブル番号"), S("区分"), S("氏名"), S("所属"), S("整列番号")},
               {district, round, tableNo, p.role, S(p.name), S("株式会社利根環境"), ++order});
}

// The identification record's samples, places and taxa of a district and round.
void writeBenthicSamples(Database& out, int32_t code, int district, int round, bool lake, int& order)
{
    for (int s = 1; s <= kBenthicSamples; ++s) {
        const int quadrat = s <= kBenthicQuadrats ? s : 0;
        const int method = lake ? 3 : (s <= kBenthicQuadrats ? 2 : 1);
        const int area = s % 2 == 1 ? 1010 : 1020;
        const QString areaName = area == 1010 ? S("早瀬") : S("淵");
        insert(out, code, S("T_底生動物_同定結果記録票_1"),
               {S("出力順"), S("調査地区"), S("調査回"), S("コドラート番号"), S("底生調査区分コード"), S("水域環境区分コード_集計用"), S("Flag"),
                S("調査年月日1"), S("調査年月日2"), S("地区番号"), S("地区名"), S("ダム湖環境エリア区分名"), S("区分名")},
               {++order, district, round, quadrat, method, area, lake ? 1 : 0, benthicDate(round, 10), benthicDate(round, 11),
                S("BT-%1").arg(district), S("底生地区%1").arg(district), lake ? S("湖心") : S("流入河川"), areaName});
        for (int place = 1; place <= 2; ++place)
            insert(out, code, S("T_底生動物_同定結果記録票_2"),
                   {S("出力順"), S("調査地区"), S("調査回"), S("コドラート番号"), S("底生調査区分コード"), S("水域環境区分コード_集計用"),
                    S("水域環境区分_集計用"), S("調査箇所"), S("湿重量")},
                   {place, district, round, quadrat, method, area, areaName, S("左岸寄り%1").arg(place), 1.25 * place + s});
        for (int k = 1; k <= kBenthicTaxa; ++k) {
            const int species = (k * 7 + s) % 90 + 1;
            insert(out, code, S("T_底生動物_同定結果記録票_3"),
                   {S("出力順"), S("No"), S("種コード"), S("網名"), S("目名"), S("科名"), S("種名"), S("学名"), S("個体数"), S("備考"), S("調査地区"),
                    S("調査回"), S("コドラート番号"), S("底生調査区分コード"), S("水域環境区分コード_集計用")},
                   {k, QString::number(k), species, S("昆虫綱%1").arg(k / 10), S("カゲロウ目%1").arg(k / 5), S("コカゲロウ科%1").arg(k / 3),
                    k % 9 == 0 ? S("コカゲロウ属の一種（幼虫、若齢で種まで同定できないもの）%1").arg(species) : S("シロハラコカゲロウ%1").arg(species),
                    S("Baetis thermicus %1").arg(species), (k * 13 + district + round) % 300 + 1, k % 11 == 0 ? S("破損個体を含む") : QString(),
                    district, round, QString::number(quadrat), QString::number(method), QString::number(area)});
        }
    }
}

// The environment checklist lines of a round: 25 classes, one of them "上記以外の環境".
QString benthicEnvironment(int e) { return e == kBenthicEnvironments ? S("上記以外の環境") : S("礫底の早瀬%1").arg(e); }

// An environment line of the field sheets: its class, water area and the area's name.
struct BenthicLine {
    int environment, area;
    const char* areaName;
};

// The dam's river-area lines: water areas 1010-1040, the last line 121 in 4040.
BenthicLine damAreaLine(int e)
{
    if (e == kBenthicEnvironments) return {121, 4040, "淵"};
    return {100 + e, 1000 + 10 * (e % 4 + 1), e % 4 == 1 ? "早瀬" : "淵"};
}

// The river's lines: 17 freshwater ones (the last 121) in the first block,
// then 8 of the tidal flats and other brackish areas (5010, 5020; the last 211).
BenthicLine riverAreaLine(int e)
{
    static const BenthicLine fresh[] = {{0, 1010, "早瀬"}, {0, 2010, "淵"}, {0, 3010, "湧水"},
                                        {0, 3040, "ワンド・たまり・湛水域"}, {0, 4050, "その他(植生あり)"}, {0, 4060, "その他(植生なし)"}};
    constexpr int kFresh = 17;
    if (e == kFresh) return {121, 4060, "その他(植生なし)"};
    if (e < kFresh) return {100 + e, fresh[(e - 1) / 3].area, fresh[(e - 1) / 3].areaName};
    if (e == kBenthicEnvironments) return {211, 5020, "その他"};
    return {200 + e - kFresh, e - kFresh <= 4 ? 5010 : 5020, e - kFresh <= 4 ? "干潟" : "その他"};
}

// A river-type district's field sheet rows (T_底生動物_現地調査票1_1 to _4)
// and its staff, as the aggregation fills them: 4 rounds of 4 quadrats and
// 25 environment lines.
void writeBenthicFieldRows(Database& out, int32_t code, int order, int d, const QString& number, const QString& name,
                           const QString& area, int staffTable, BenthicLine (*lineOf)(int))
{
    insert(out, code, S("T_底生動物_現地調査票1_1"),
           {S("出力順"), S("調査地区"), S("地区番号"), S("地区名"), S("距離1"), S("距離2"), S("ダム湖環境エリア区分"), S("総合調査地区"), S("河床勾配"),
            S("セグメント区分"), S("セグメント区分コード"), S("感潮の有無"), S("汽水域の有無"), S("河川形態"), S("河川形態コード"), S("干潟の有無")},
           {order, d, number, name, 1.0 * order, 1.0 * order + 0.4, area, order % 5 == 0, 250 + order, S("セグメント1"), 2, 0, 0,
            S("Aa型"), 1, 0});
    for (int r = 1; r <= kBenthicRounds; ++r) {
        insert(out, code, S("T_底生動物_現地調査票1_2"),
               {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("季節コード"), S("調査年月日"), S("調査時刻1"), S("調査時刻2"), S("天候"),
                S("天候コード"), S("電気伝導度"), S("水温"), S("特記事項"), S("備考")},
               {r, d, r, S("春季"), 1, benthicDate(r, 12), S("10:15"), S("14:30"), S("曇り"), 2, 12.4, 14.5, S("前日の降雨で水位がやや高かった。"),
                QString()});
        for (int q = 1; q <= kBenthicQuadrats; ++q)
            insert(out, code, S("T_底生動物_現地調査票1_3"),
                   {S("出力順"), S("調査地区"), S("調査回"), S("コドラート番号"), S("底生環境区分名"), S("規格1"), S("規格2"), S("規格3"),
                    S("水域環境河床型"), S("流速"), S("河床材料記号1"), S("河床材料記号2"), S("河床材料記号3"), S("礫の状態1"), S("礫の状態2"),
                    S("礫の状態3"), S("水深"), S("備考")},
                   {q, d, r, q, S("早瀬"), 25, 25, 4, S("Aa-Bb"), 0.8, S("Co"), S("LM"), S("SM"), S("浮石"), S("はまり石"), QString(), 0.25,
                    QString()});
        for (int e = 1; e <= kBenthicEnvironments; ++e) {
            const BenthicLine line = lineOf(e);
            insert(out, code, S("T_底生動物_現地調査票1_4"),
                   {S("出力順"), S("調査地区"), S("調査回"), S("底生環境区分コード"), S("底生環境区分"), S("水域環境区分コード"), S("水域環境区分"),
                    S("環境の有無"), S("採集の実施"), S("理由"), S("採集面積"), S("全体面積")},
                   {e, d, r, line.environment, benthicEnvironment(e), line.area, S(line.areaName), e % 3 != 0, e % 4 != 0,
                    e % 4 == 0 ? S("流れが速く採集できなかった") : QString(), 0.25 * (e % 5 + 1), 12.5 * (e % 6 + 1)});
        }
        writeRoundStaff(out, code, d, r, staffTable);
    }
}

// The survey header of a river-edition project of one group and kind.
void writeRiverHeader(Database& out, int32_t code, const QString& kanri, int group, const QString& groupName, int kind,
                      const QString& business)
{
    insert(out, code, S("T_調査基本情報"),
           {S("地整_都道府県名"), S("事務所_部局名"), S("水系名"), S("河川名"), S("調査年度"), S("分野コード"), S("分野名"), S("業務名"), S("種別コード"),
            S("調査管理番号")},
           {S("関東地方整備局"), S("利根川上流河川事務所"), S("利根川"), S("利根川"), 2016, group, groupName, business, kind, kanri});
}

void writeBenthicRiverRows(Database& out, int32_t code, const QString& kanri)
{
    writeRiverHeader(out, code, kanri, kBunyaBenthos, S("底生動物"), 1, S("河川水辺の国勢調査（底生動物）"));
    int order = 0;
    for (int d = 1; d <= kBenthicDistricts; ++d) {
        for (int r = 1; r <= kBenthicRounds; ++r) writeBenthicSamples(out, code, d, r, false, order);
        // The field sheet (201) and the staff of every round.
        writeBenthicFieldRows(out, code, d, d, S("BT-%1").arg(d), S("底生地区%1").arg(d), QString(), 3001, riverAreaLine);
    }
    // The important specimen list (204): 600 specimens, a few with long names and remarks.
    const QDateTime day(QDate(2016, 6, 3), QTime(0, 0));
    for (int k = 1; k <= kListRows; ++k) {
        const int d = k % kBenthicDistricts + 1;
        insert(out, code, S("T_底生動物_重要種標本管理一覧表"),
               {S("出力順"), S("標本番号"), S("保管番号"), S("種コード"), S("種名"), S("学名"), S("水系名"), S("河川名"), S("地区名"), S("地区番号"),
                S("調査地区"), S("採集地の地名"), S("緯度"), S("経度"), S("採集年月日1"), S("採集者氏名"), S("採集者所属"), S("同定者氏名"),
                S("同定者所属"), S("同定年月日1"), S("備考"), S("標本の形式"), S("コドラート番号"), S("調査対象環境区分名"), S("個体数"), S("雄"),
                S("雌"), S("整列番号")},
               {k, S("BS-%1").arg(k), S("K-%1").arg(k), k % 90 + 1,
                k % 7 == 0 ? S("コカゲロウ属の一種（幼虫、若齢で種まで同定できないもの）") : S("モノアラガイ"),
                k % 7 == 0 ? S("Baetis sp. (larva, early instar, not identified to species)") : S("Radix auricularia japonica"), S("利根川"),
                S("利根川"), S("底生地区%1").arg(d), S("BT-%1").arg(d), d, S("群馬県渋川市"), S("36.48"), S("139.00"), day, S("水辺太郎"),
                S("株式会社利根環境"), S("川原花子"), S("利根川底生動物研究会"), day, k % 6 == 0 ? S("殻に損傷\nエタノール液浸で保存") : S("液浸"), S("液浸"), k % 5, S("早瀬"),
                k % 4 + 1, k % 3, k % 2, k});
    }
}

void writeBenthicDamRows(Database& out, int32_t code, const QString& kanri)
{
    writeDamHeader(out, code, kanri, kBunyaBenthos, S("底生動物"));
    const QString lake = S("T_底生動物_現地調査票1_1（ダム湖）_");
    int sampleOrder = 0;
    // The lake districts: sheet 205 and the identification record.
    for (int d = 1; d <= kBenthicDistricts; ++d) {
        insert(out, code, lake + S("1"), {S("出力順"), S("調査地区"), S("地区番号"), S("地区名"), S("緯度"), S("経度")},
               {d, d, S("BT-%1").arg(d), S("底生地区%1").arg(d), S("36°50′%1″").arg(d), S("139°10′%1″").arg(d)});
        for (int r = 1; r <= kBenthicRounds; ++r) {
            insert(out, code, lake + S("2"),
                   {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("季節コード"), S("調査年月日1"), S("調査年月日2"), S("天候"), S("天候コード"), S("気温"), S("貯水位"), S("備考"), S("透明度"), S("水深"), S("底質の性状"), S("底質の性状コード"),
                    S("底質の性状1"), S("底質の性状2"), S("酸化層厚"), S("泥色"), S("臭気"), S("泥温"), S("特記事項")},
                   {r, d, r, S("春季"), 1, benthicDate(r, 10), benthicDate(r, 11), S("晴れ"), 1, 18.5, 845.2,
                    S("濁りなし"), 3.2, 25.0 + d % 7, S("泥"), 2, 0, 10, 1.5, S("黒褐色"), S("微硫化水素臭"), 8.4,
                    S("湖岸の一部で崩落が見られた。採泥器の回収に時間を要した。")});
            for (int k = 1; k <= kBenthicDepths; ++k)
                insert(out, code, lake + S("3"), {S("出力順"), S("調査地区"), S("調査回"), S("整列番号"), S("水深"), S("水温")},
                       {k, d, r, k, 2.0 * (k - 1), 20.0 - k});
            for (int q = 1; q <= kBenthicQuadrats; ++q)
                insert(out, code, lake + S("4"),
                       {S("出力順"), S("調査地区"), S("調査回"), S("コドラート番号"), S("底生採集方法"), S("底生採集方法コード"), S("規格1"), S("規格2"), S("規格3")},
                       {q, d, r, q, S("エクマンバージ型採泥器"), 1, 15, 15, 3});
            for (int e = 1; e <= kBenthicEnvironments; ++e)
                insert(out, code, lake + S("5"),
                       {S("出力順"), S("調査地区"), S("調査回"), S("底生環境区分コード"), S("底生環境区分"), S("環境の有無"), S("採集の実施"), S("理由"),
                        S("採集面積"), S("備考")},
                       {e, d, r, e == kBenthicEnvironments ? 99 : 100 + e, benthicEnvironment(e), e % 3 != 0, e % 4 != 0,
                        e % 4 == 0 ? S("水深が深く採集できなかった") : QString(), 0.25 * (e % 5 + 1), QString()});
            writeBenthicSamples(out, code, d, r, true, sampleOrder);
            writeRoundStaff(out, code, d, r, 3046);
        }
    }
    // The river-area districts: sheet 206.
    for (int i = 1; i <= kBenthicDistricts; ++i)
        writeBenthicFieldRows(out, code, i, kBenthicDistricts + i, S("BR-%1").arg(i), S("流入河川地区%1").arg(i), S("流入河川"), 3047,
                              damAreaLine);
}
// The benthic summary lists of a project (both editions): the district list
// (50 districts in each of the 4 rounds, 6 places each: 2 qualitative, 4
// quadrats), the confirmation lists over the 300 taxa (a taxon in a district
// and round where (taxon + 7 × district + round) is a multiple of 5: 12,000
// marks against 4 rounds, 50 districts and 200 districts and rounds) and the
// detailed list (in every district and round the 60 taxa of that rule
// against its 6 units, with counts and the units' totals).
constexpr int kBenthicListTaxa = 300;

bool benthicTaxonFound(int k, int district, int round) { return (k + 7 * district + round) % 5 == 0; }

void writeBenthicListRows(Database& out, int32_t code, bool dam)
{
    const QString area = dam ? S("湖心") : QString();
    static const struct {
        int kind, water;
        const char* waterName;
        int quadrat;
    } units[] = {{1, 1010, "早瀬", 0}, {1, 2010, "淵", 0}, {2, 1010, "早瀬", 1}, {2, 1010, "早瀬", 2}, {2, 2010, "淵", 3}, {2, 2010, "淵", 4}};
    // district list
    int order = 0, placeOrder = 0;
    for (int r = 1; r <= kBenthicRounds; ++r) {
        insert(out, code, S("T_底生動物_現地調査地区一覧_1"), {S("出力順"), S("調査回"), S("季節"), S("時期")}, {r, r, S("春季"), S("%1月").arg(r + 4)});
        for (int d = 1; d <= kBenthicDistricts; ++d) {
            insert(out, code, S("T_底生動物_現地調査地区一覧_2"),
                   {S("出力順"), S("調査回"), S("調査地区"), S("河川名"), S("ダム湖環境エリア区分"), S("地区番号"), S("地区名"), S("距離1"), S("距離2"),
                    S("感潮の有無"), S("河川形態コード"), S("河川形態"), S("河川形態その他")},
                   {++order, r, d, S("利根川"), area, S("BT-%1").arg(d), S("底生地区%1").arg(d), 1.0 * d, 1.0 * d + 0.4, d % 10 == 0 ? 1 : 0,
                    d % 9 == 0 ? 99 : 1, S("Aa型"), d % 9 == 0 ? S("Aa型とBb型の移行区間（砂州の発達した蛇行部）") : QString()});
            int place = 0;
            for (const auto& u : units)
                insert(out, code, S("T_底生動物_現地調査地区一覧_3"),
                       {S("出力順"), S("調査回"), S("調査地区"), S("整列番号"), S("水域環境区分コード"), S("水域環境区分"), S("底生環境区分名"), S("定量"),
                        S("定性")},
                       {++placeOrder, r, d, ++place, u.water, S(u.waterName), S("礫底の早瀬"), u.kind == 2 ? 1 : 0, u.kind == 1 ? 1 : 0});
        }
    }
    // confirmation lists: 確認状況一覧表 in both editions, 調査時期別調査地区別一覧 in the dam edition
    for (int k = 1; k <= kBenthicListTaxa; ++k) {
        const QString family = S("コカゲロウ科%1").arg(k / 6), name = k % 9 == 0 ? S("コカゲロウ属の一種（幼虫、若齢で種まで同定できないもの）%1").arg(k)
                                                                              : S("シロハラコカゲロウ%1").arg(k);
        insert(out, code, S("T_底生動物_確認状況一覧表_1"), {S("出力順"), S("No"), S("種コード"), S("科名"), S("和名"), S("移動中等"), S("網名"), S("目名")},
               {k, QString::number(k), k, family, name, k % 10 == 0 ? 1 : 0, S("昆虫綱%1").arg(k / 60), S("カゲロウ目%1").arg(k / 20)});
        if (dam)
            insert(out, code, S("T_底生動物_調査時期別調査地区別一覧_1"), {S("出力順"), S("No"), S("種コード"), S("科名"), S("種名"), S("網名"), S("目名")},
                   {k, QString::number(k), k, family, name, S("昆虫綱%1").arg(k / 60), S("カゲロウ目%1").arg(k / 20)});
    }
    int column = 0;
    auto heading = [&](int kind, int district, int round, int codeValue, const QString& name) {
        insert(out, code, S("T_底生動物_確認状況一覧表_2"), {S("横出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("名称")},
               {++column, kind, district, round, codeValue, name});
        if (dam)
            insert(out, code, S("T_底生動物_調査時期別調査地区別一覧_2"),
                   {S("横出力順"), S("分類"), S("調査地区"), S("季節コード"), S("ダム湖環境エリア区分コード"), S("名称")},
                   {column, kind, district, round, kind == 2 ? 1 : 0, kind == 2 ? area : name});
    };
    for (int r = 1; r <= kBenthicRounds; ++r) heading(0, 0, r, r, S("%1回").arg(r));
    for (int d = 1; d <= kBenthicDistricts; ++d) heading(1, d, 0, d, S("BT-%1").arg(d));
    for (int d = 1; d <= kBenthicDistricts; ++d)
        for (int r = 1; r <= kBenthicRounds; ++r) heading(2, d, r, d, S("%1回").arg(r));
    auto mark = [&](int k, int kind, int district, int round, int codeValue, int count) {
        insert(out, code, S("T_底生動物_確認状況一覧表_3"), {S("出力順"), S("分類"), S("個体数"), S("調査地区"), S("調査回"), S("コード")},
               {k, kind, count, district, round, codeValue});
        if (dam)
            insert(out, code, S("T_底生動物_調査時期別調査地区別一覧_3"),
                   {S("出力順"), S("分類"), S("個体数"), S("調査地区"), S("季節コード"), S("ダム湖環境エリア区分コード")},
                   {k, kind, count, district, round, kind == 2 ? 1 : 0});
    };
    for (int k = 1; k <= kBenthicListTaxa; ++k) {
        std::array<int, kBenthicRounds + 1> rounds{};
        for (int d = 1; d <= kBenthicDistricts; ++d) {
            int inDistrict = 0;
            for (int r = 1; r <= kBenthicRounds; ++r)
                if (benthicTaxonFound(k, d, r)) {
                    mark(k, 2, d, r, d, 3);
                    inDistrict += 3;
                    rounds[size_t(r)] += 3;
                }
            if (inDistrict) mark(k, 1, d, 0, d, inDistrict);
        }
        for (int r = 1; r <= kBenthicRounds; ++r)
            if (rounds[size_t(r)]) mark(k, 0, 0, r, r, rounds[size_t(r)]);
    }
    // the survey execution list of the dam edition: the districts, rounds and methods
    if (dam) {
        for (int d = 1; d <= kBenthicDistricts; ++d)
            insert(out, code, S("T_底生動物_調査実施状況一覧表_1"),
                   {S("出力順"), S("ダム湖環境エリア区分"), S("地区番号"), S("地区名"), S("特徴"), S("選定根拠"), S("前回対応"), S("全体対応"), S("調査方法No")},
                   {d, area, S("BT-%1").arg(d), S("底生地区%1").arg(d),
                    d % 4 == 0 ? S("湖岸が急傾斜で、冬季の水位低下時には泥底が広く干出する。流入河川の影響で出水後は濁りが残る。") : S("泥底"),
                    d % 3 == 0 ? S("前回調査からの継続地区であり、湖内の代表的な底質環境を網羅するため。") : S("継続地区"), S("○"), S("○"), S("1,2")});
        for (int r = 1; r <= kBenthicRounds; ++r)
            insert(out, code, S("T_底生動物_調査実施状況一覧表_2"),
                   {S("出力順"), S("調査回"), S("季節"), S("季節コード"), S("調査年月日1"), S("調査年月日2"), S("選定根拠"), S("地区番号"), S("調査方法No")},
                   {r, r, S("春季"), 1, benthicDate(r, 10), benthicDate(r, 11), S("羽化前の幼虫が多い時期"), S("BT-1～BT-50"), S("1,2")});
        for (int m = 1; m <= 6; ++m)
            insert(out, code, S("T_底生動物_調査実施状況一覧表_3"),
                   {S("出力順"), S("調査区分コード"), S("調査区分"), S("調査方法"), S("構造"), S("地区番号"), S("調査回"), S("特記事項")},
                   {m, m % 2 + 1, m % 2 ? S("定量採集") : S("定性採集"), S("エクマンバージ型採泥器"), S("15cm×15cm"), S("BT-1～BT-50"), S("1、2、3、4"),
                    m == 3 ? S("水深が深い地点は採泥を2回行った。") : QString()});
    }
    // detailed list
    int speciesOrder = 0, countOrder = 0;
    for (int d = 1; d <= kBenthicDistricts; ++d) {
        insert(out, code, S("T_底生動物_調査地区別詳細確認状況一覧表_1"), {S("出力順"), S("調査地区"), S("地区番号"), S("地区名"), S("ダム湖環境エリア区分")},
               {d, d, S("BT-%1").arg(d), S("底生地区%1").arg(d), area});
        for (int r = 1; r <= kBenthicRounds; ++r) {
            insert(out, code, S("T_底生動物_調査地区別詳細確認状況一覧表_2"),
                   {S("出力順"), S("調査地区"), S("調査回"), S("Flag"), S("季節"), S("調査年月日1"), S("調査年月日2")},
                   {r, d, r, dam ? 1 : 0, S("春季"), benthicDate(r, 10), benthicDate(r, 11)});
            int unit = 0;
            for (const auto& u : units)
                insert(out, code, S("T_底生動物_調査地区別詳細確認状況一覧表_4"),
                       {S("横出力順"), S("調査地区"), S("調査回"), S("水域環境区分コード"), S("水域環境区分名"), S("底生調査区分コード"), S("コドラート番号")},
                       {++unit, d, r, u.water, S(u.waterName), u.kind, u.quadrat});
            for (int k = 1; k <= kBenthicListTaxa; ++k) {
                if (!benthicTaxonFound(k, d, r)) continue;
                ++speciesOrder;
                insert(out, code, S("T_底生動物_調査地区別詳細確認状況一覧表_3"),
                       {S("出力順"), S("調査地区"), S("調査回"), S("No"), S("網名"), S("目名"), S("科名"), S("種コード"), S("和名"), S("学名")},
                       {speciesOrder, d, r, QString::number(k), S("昆虫綱%1").arg(k / 60), S("カゲロウ目%1").arg(k / 20), S("コカゲロウ科%1").arg(k / 6), k,
                        k % 9 == 0 ? S("コカゲロウ属の一種（幼虫、若齢で種まで同定できないもの）%1").arg(k) : S("シロハラコカゲロウ%1").arg(k),
                        S("Baetis thermicus %1").arg(k)});
                for (const auto& u : units)
                    insert(out, code, S("T_底生動物_調査地区別詳細確認状況一覧表_5"),
                           {S("出力順"), S("調査地区"), S("調査回"), S("底生調査区分コード"), S("水域環境区分コード"), S("コドラート番号"), S("個体数")},
                           {speciesOrder, d, r, u.kind, u.water, u.quadrat, (k * 13 + d + r + u.quadrat) % 120 + 1});
            }
            for (const auto& u : units)
                insert(out, code, S("T_底生動物_調査地区別詳細確認状況一覧表_6"),
                       {S("出力順"), S("調査地区"), S("調査回"), S("底生調査区分コード"), S("水域環境区分コード"), S("コドラート番号"), S("個体数"), S("湿重量"),
                        S("種数")},
                       {++countOrder, d, r, u.kind, u.water, u.quadrat, 3600, 12.85, 60});
        }
    }
}

// ---- the flora important-species sheet and the base map's water-area and structure sheets

// The flora project (river edition): the large project's size, 50 districts
// × 4 rounds and 300 species, the important ones (every eighth, shifted by
// district and round: 37 or 38) listed in every round, a few with names and
// remarks of two lines, five persons a round. The base-map project: 600
// rows in each of the five water-area and structure lists, 200 observation
// stations, nine persons on each sheet's staff list. Report tables written
// as the aggregation fills them.
constexpr int kFloraDistricts = 50;
constexpr int kFloraRounds = 4;
constexpr int kFloraSpecies = 300;
constexpr int kStations = 200;

void writeFloraRows(Database& out, int32_t code, const QString& kanri)
{
    writeRiverHeader(out, code, kanri, kBunyaPlant, S("植物"), 1, S("河川水辺の国勢調査（植物）"));
    for (int d = 1; d <= kFloraDistricts; ++d) {
        insert(out, code, S("T_植物_重要種確認状況調査票_1"),
               {S("出力順"), S("調査地区"), S("地区番号"), S("地区名"), S("河川名"), S("距離1"), S("距離2"), S("左右岸"), S("左右岸コード"),
                S("位置その他"), S("総合調査地区"), S("河床勾配")},
               {d, d, S("PL-%1").arg(d), S("植物地区%1").arg(d), S("利根川"), 1.0 * d, 1.0 * d + 0.6, d % 7 == 0 ? S("その他") : S("左岸"),
                d % 7 == 0 ? 99 : 1, d % 7 == 0 ? S("中州") : QString(), d % 5 == 0 ? -1 : 0, 250 + d});
        for (int r = 1; r <= kFloraRounds; ++r) {
            insert(out, code, S("T_植物_重要種確認状況調査票_2"),
                   {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("季節コード"), S("調査年月日1"), S("調査年月日2"), S("調査時刻1"), S("調査時刻2"),
                    S("天候"), S("天候コード"), S("特記事項")},
                   {r, d, r, S("春季"), 1, S("2016/%1/10").arg(r + 4), S("2016/%1/11").arg(r + 4), S("09:00"), S("15:30"), S("晴れ"), 1,
                    S("河岸の一部が増水で削られていた。")});
            int n = 0;
            for (int k = 1; k <= kFloraSpecies; ++k) {
                if ((k + d + r) % 8 != 0) continue;
                ++n;
                insert(out, code, S("T_植物_重要種確認状況調査票_3"),
                       {S("出力順"), S("調査地区"), S("調査回"), S("入力順2"), S("種コード"), S("種名"), S("備考")},
                       {n, d, r, n, k, k % 9 == 0 ? S("タコノアシ（ユキノシタ科、湿地の砂礫地に群生する多年草）%1").arg(k) : S("カワラノギク%1").arg(k),
                        k % 6 == 0 ? S("河原の砂礫地に点在\n花期の個体を確認") : QString()});
            }
            writeRoundStaff(out, code, d, r, 3020);
        }
    }
}

// The staff list of a base-map sheet: nine persons, one past the page's eight lines.
void writeSheetStaff(Database& out, int32_t code, int tableNo)
{
    for (int k = 1; k <= 9; ++k)
        insert(out, code, S("T_調査担当者一覧"), {S("調査地区"), S("調査回"), S("テーブル番号"), S("区分"), S("氏名"), S("所属"), S("整列番号")},
               {0, 0, tableNo, k == 1 ? 1 : (k <= 6 ? 3 : 2), S("調査員%1").arg(k), S("株式会社利根環境"), k});
}

void writeWaterAreaRows(Database& out, int32_t code, const QString& kanri)
{
    writeRiverHeader(out, code, kanri, kBunyaPlant, S("植物"), kSyubetuKihonzu, S("河川水辺の国勢調査（河川環境基図作成調査）"));
    const char* const titles[] = {"早瀬_淵_干潟調査票", "止水域_湧水調査票", "流入支川等調査票", "護岸等調査票", "河川横断工作物調査票"};
    for (int i = 0; i < 5; ++i) {
        insert(out, code, S("T_植物_%1_1").arg(S(titles[i])), {S("出力順"), S("調査開始年月日"), S("調査終了年月日"), S("特記事項")},
               {1, S("2016/7/1"), S("2016/7/15"), S("出水後の調査のため、一部の区間で水位が高かった。")});
        writeSheetStaff(out, code, 3070 + i);
    }
    for (int k = 1; k <= kListRows; ++k) {
        const double from = 0.2 * k, to = k % 3 == 0 ? 0.2 * k + 0.4 : 0.0;
        const QString river = k % 4 == 0 ? S("烏川") : S("利根川");
        const QString remark = k % 6 == 0 ? S("瀬の上流端に大きな転石があり、\n流れが左岸側に寄っていた。") : S("特になし");
        insert(out, code, S("T_植物_早瀬_淵_干潟調査票_2"),
               {S("出力順"), S("整列番号"), S("区分1"), S("区分2"), S("区分3"), S("河川名"), S("距離1"), S("距離2"), S("幅"), S("長さ"), S("河床材料1"),
                S("河床材料2"), S("河床材料3"), S("河床材料4"), S("河床材料5"), S("干潟の底質1"), S("干潟の底質2"), S("干潟の底質3"), S("干潟の底質4"),
                S("河床勾配"), S("備考")},
               {k, k, k % 3 == 1 ? -1 : 0, k % 3 == 2 ? -1 : 0, k % 3 == 0 ? -1 : 0, river, from, to, 12.5, 40.0, -1, k % 2 ? -1 : 0, 0,
                k % 5 ? 0 : -1, 0, 0, k % 3 == 0 ? -1 : 0, 0, 0, S("1/%1").arg(200 + k % 50), remark});
        insert(out, code, S("T_植物_止水域_湧水調査票_2"),
               {S("出力順"), S("整列番号"), S("河川名"), S("距離1"), S("距離2"), S("左岸"), S("右岸"), S("区分1"), S("区分2"), S("区分3"), S("幅"),
                S("長さ"), S("備考")},
               {k, k, river, from, to, k % 2 ? -1 : 0, k % 3 ? 0 : -1, k % 3 == 1 ? -1 : 0, k % 3 == 2 ? -1 : 0, k % 3 == 0 ? -1 : 0, 5.0, 18.0,
                remark});
        insert(out, code, S("T_植物_流入支川等調査票_2"),
               {S("出力順"), S("整列番号"), S("河川名"), S("距離1"), S("距離2"), S("左岸"), S("右岸"), S("区分"), S("落差の有無"), S("成因1"), S("成因2"),
                S("樋門"), S("樋管"), S("河川横断工作物"), S("水質"), S("備考")},
               {k, k, river, from, to, k % 2 ? -1 : 0, k % 2 ? 0 : -1, k % 2 + 1, k % 2 + 1, 1, k % 3 == 0 ? 1 : 0, 1, 2, 2,
                k % 5 == 0 ? S("やや濁りあり、\n油膜を確認") : S("良好"), remark});
        insert(out, code, S("T_植物_護岸等調査票_2"),
               {S("出力順"), S("整列番号"), S("河川名"), S("距離1"), S("距離2"), S("左岸"), S("右岸"), S("護岸水制"), S("種別コード"), S("種別名"),
                S("工法材料など")},
               {k, k, river, from, to, k % 2 ? -1 : 0, k % 2 ? 0 : -1, k % 2 + 1, k % 4 + 1, S("低水護岸"),
                k % 6 == 0 ? S("コンクリートブロック張り（連節ブロック）、\n法尻に根固め工（異形ブロック 2t型）") : S("連節ブロック")});
        insert(out, code, S("T_植物_河川横断工作物調査票_2"),
               {S("出力順"), S("整列番号"), S("分類"), S("河川横断工作物分類"), S("名称"), S("河川名等"), S("距離1"), S("距離2"), S("感潮の有無"),
                S("完成年"), S("区分1"), S("区分2"), S("区分3"), S("区分4"), S("形式1"), S("形式2"), S("形式3"), S("湛水区域"), S("湛水期間"),
                S("落差"), S("幅"), S("目的1"), S("目的2"), S("目的3"), S("目的4"), S("目的5"), S("目的6"), S("魚道の位置"), S("魚道形式"),
                S("魚道幅"), S("魚道の通水状況"), S("通水期間"), S("理由"), S("確認日")},
               {k, k, 1, S("堰"), S("第%1頭首工").arg(k), river, from, to, 2, 1960 + k % 60, -1, 0, k % 2 ? -1 : 0, 0, -1, 1, 0, 350,
                S("4月～9月"), 2.5, S("85.0"), -1, k % 2 ? -1 : 0, 0, 0, k % 3 ? 0 : -1, 0, k % 3 + 1, S("階段式"), 3.5, k % 3 + 1,
                S("通年"), k % 6 == 0 ? S("土砂の堆積で\n一部閉塞") : QString(), S("2016/7/%1").arg(k % 15 + 1)});
    }
    for (int k = 1; k <= kStations; ++k)
        insert(out, code, S("T_植物_観測所"), {S("出力順"), S("整列番号"), S("河川名"), S("距離"), S("名称"), S("水位"), S("流量")},
               {k, k, S("利根川"), 0.5 * k, S("観測所%1").arg(k), 2.35, 120.5});
}

// What a report wrote, workbook by workbook, as the helper counted it.
struct Written {
    QString file;
    long cells = 0;     // cells with a value or a style
    long pictures = 0;  // embedded pictures
    long texts = 0;     // shapes with text (a group's members one by one)
    long drawn = 0;     // shapes without text
    QString counted;    // what the helper found, kept for a later reference (the workbook may be gone by then)
};

// The counting and the reference writer run in a helper process (this
// program started again with --measure), so that the report run's peak
// memory is its own: reading a written workbook of millions of cells back,
// and libxlsxwriter writing as many (it holds about 225 bytes a cell until
// its workbook is closed), would otherwise stand in the figure. The helper's
// own peak is printed beside each part's.
long helperPeakKb = 0;  // the largest helper's of the part being run

// --- the helper's side

// A written workbook as the reference needs it.
struct Counted {
    long cells = 0;
    QStringList pictures;  // the picture files the sheets embed
    QStringList texts;     // shapes with text (the chart's labels)
    long drawn = 0;        // shapes without text (lines, marks, frames)
};

// The shapes of a sheet, the members of a group counted one by one.
void countShapes(const std::vector<std::unique_ptr<xlsx::Shape>>& shapes, Counted& w)
{
    for (const auto& s : shapes) {
        if (s->kind == xlsx::Shape::Kind::Group)
            countShapes(s->children, w);
        else if (s->kind == xlsx::Shape::Kind::Picture)
            continue;  // counted as pictures
        else if (!s->text.isEmpty())
            w.texts << s->text;
        else
            ++w.drawn;
    }
}

// What the run wrote into one workbook: its cells and pictures, read sheet by sheet.
Counted countWritten(const QString& file, const QString& photoFolder, const QString& mapFolder)
{
    Counted w;
    auto wb = xlsx::Workbook::openOnDemand(file);
    if (!wb) return w;
    for (int i = 1; i <= wb->sheetCount(); ++i) {
        xlsx::Worksheet* ws = wb->sheet(i);
        if (!ws) continue;
        const xlsx::CellRect used = ws->usedRange();
        for (int r = used.r1; r <= used.r2; ++r)
            for (int c = used.c1; c <= used.c2; ++c)
                if (const xlsx::Cell* cell = ws->findCell(r, c); cell && (cell->type != xlsx::Cell::Empty || cell->style != 0))
                    ++w.cells;
        countShapes(ws->shapes(), w);
        for (int k = 1; k <= ws->pictureCount(); ++k)
            w.pictures << (file.contains(QStringLiteral("写真票")) ? photoFolder + QStringLiteral("P%1.jpg").arg(k, 4, 10, QLatin1Char('0'))
                                                                : mapFolder + QStringLiteral("M%1.jpg").arg((k - 1) % kMaps + 1, 3, 10, QLatin1Char('0')));
        // The sheet's cells and pictures go before the next is read.
        ws->rowsRef() = {};
        ws->shapesRef().clear();
    }
    return w;
}

// libxlsxwriter: one workbook per report, as many bordered text cells ten
// columns wide and the same picture files embedded one to a block.
double runReference(const QString& dir, const std::vector<const Counted*>& written)
{
    const double t0 = now();
    int i = 0;
    for (const Counted* w : written) {
        lxw_workbook* wb = workbook_new(QStringLiteral("%1/reference%2.xlsx").arg(dir).arg(++i).toUtf8().constData());
        lxw_format* f = workbook_add_format(wb);
        format_set_font_size(f, 9);
        format_set_text_wrap(f);
        format_set_border(f, LXW_BORDER_THIN);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
        for (long k = 0; k < w->cells; ++k)
            worksheet_write_string(ws, lxw_row_t(k / 10), lxw_col_t(k % 10), QStringLiteral("利根川 %1").arg(k).toUtf8().constData(), f);
        for (int k = 0; k < w->pictures.size(); ++k) {
            lxw_image_options opt = {};
            opt.x_scale = opt.y_scale = 0.2;
            worksheet_insert_image_opt(ws, lxw_row_t(k * 20), 12, QFile::encodeName(w->pictures[k]).constData(), &opt);
        }
        // the chart's shapes as notes: its texts, one character for the others
        for (long k = 0; k < w->texts.size() + w->drawn; ++k)
            worksheet_write_comment(ws, lxw_row_t(k / 10), lxw_col_t(20 + k % 10),
                                    k < w->texts.size() ? w->texts[int(k)].toUtf8().constData() : "-");
        if (workbook_close(wb) != LXW_NO_ERROR) std::fprintf(stderr, "reference save failed\n");
    }
    return now() - t0;
}

// What the helper found in a workbook, kept in a file of its own.
bool keepCounted(const QString& path, const Counted& w)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QDataStream s(&f);
    s << qint64(w.cells) << w.pictures << w.texts << qint64(w.drawn);
    return s.status() == QDataStream::Ok && f.flush();
}

bool readCounted(const QString& path, Counted& w)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QDataStream s(&f);
    qint64 cells = 0, drawn = 0;
    s >> cells >> w.pictures >> w.texts >> drawn;
    w.cells = long(cells);
    w.drawn = long(drawn);
    return s.status() == QDataStream::Ok;
}

// report_run_bench --measure PHOTOS MAPS OUTPUT GROUPS ITEM...: each ITEM is
// FILE>KEPT, a workbook to count (what it holds kept in the file KEPT), or
// <KEPT, a workbook counted earlier; prints for each "written CELLS PICTURES
// TEXTS DRAWN", then runs the reference for each group of items (GROUPS:
// indices, "0,1;2", "-" for none) and prints the best of three ("reference
// SECONDS"), and at the end its peak ("peak KB").
int measureMain(const QStringList& args)
{
    if (args.size() < 5) return 2;
    const QString photoFolder = args[1], mapFolder = args[2], out = args[3];
    std::vector<Counted> counted;
    for (int i = 5; i < args.size(); ++i) {
        Counted w;
        if (args[i].startsWith(u'<')) {
            if (!readCounted(args[i].mid(1), w)) {
                std::fprintf(stderr, "no count kept in %s\n", qPrintable(args[i].mid(1)));
                return 1;
            }
        } else {
            const int to = int(args[i].lastIndexOf(u'>'));
            if (to < 0) return 2;
            w = countWritten(args[i].left(to), photoFolder, mapFolder);
            if (!keepCounted(args[i].mid(to + 1), w)) {
                std::fprintf(stderr, "cannot keep the count in %s\n", qPrintable(args[i].mid(to + 1)));
                return 1;
            }
        }
        std::printf("written %ld %lld %lld %ld\n", w.cells, static_cast<long long>(w.pictures.size()),
                    static_cast<long long>(w.texts.size()), w.drawn);
        counted.push_back(std::move(w));
    }
    if (args[4] != QStringLiteral("-")) {
        for (const QString& group : args[4].split(u';')) {
            std::vector<const Counted*> members;
            for (const QString& k : group.split(u','))
                if (const int i = k.toInt(); i >= 0 && i < int(counted.size())) members.push_back(&counted[size_t(i)]);
            double best = 1e9;
            for (int i = 0; i < 3; ++i) best = std::min(best, runReference(out, members));
            std::printf("reference %.6f\n", best);
            // The reference workbooks go to the disk now, outside the timing:
            // left to the system, they are written ahead of the next report's
            // own workbook when the report run syncs it (a workbook rewritten
            // in place is written at the next journal commit, whoever asks
            // for it), and the run would wait for the reference writer's
            // megabytes of pictures.
            for (size_t k = 1; k <= members.size(); ++k)
                os::SyncFile(QStringLiteral("%1/reference%2.xlsx").arg(out).arg(k));
        }
    }
    std::printf("peak %ld\n", bench::PeakResidentKb());
    return 0;
}

// --- the report program's side

// The folders of the pictures the reports embed (the reference embeds the same files).
QString photoFiles, mapFiles;
// Where the helper keeps what it counted, and how many it has kept.
QString countedFolder;
int countedFiles = 0;

// Runs the helper over items (see measureMain); what it says of each item
// goes to written (file and kept count from files and kept), the
// references' times to reference; false when it failed.
bool runHelper(const QStringList& items, const QStringList& files, const QStringList& kept,
               const std::vector<std::vector<int>>& groups, const QString& out, std::vector<Written>& written,
               std::vector<double>& reference);

// Counts the files in a helper process and runs the reference for each
// group of them (indices into files, best of three each); false when the
// helper failed.
bool measure(const QStringList& files, const std::vector<std::vector<int>>& groups, const QString& out,
             std::vector<Written>& written, std::vector<double>& reference)
{
    QStringList items, kept;
    for (const QString& f : files) {
        kept << QStringLiteral("%1/%2.counted").arg(countedFolder).arg(++countedFiles);
        items << f + u'>' + kept.back();
    }
    return runHelper(items, files, kept, groups, out, written, reference);
}

bool runHelper(const QStringList& items, const QStringList& files, const QStringList& kept,
               const std::vector<std::vector<int>>& groups, const QString& out, std::vector<Written>& written,
               std::vector<double>& reference)
{
    QStringList groupText;
    for (const auto& g : groups) {
        QStringList members;
        for (int i : g) members << QString::number(i);
        groupText << members.join(u',');
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            QStringList{QStringLiteral("--measure"), photoFiles, mapFiles, out,
                        groups.empty() ? QStringLiteral("-") : groupText.join(u';')} + items);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "the measuring helper failed (%s)\n", qPrintable(p.errorString()));
        return false;
    }
    size_t next = 0;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.value(0) == "written" && f.size() == 5 && next < size_t(files.size())) {
            written.push_back({files[int(next)], f[1].toLong(), f[2].toLong(), f[3].toLong(), f[4].toLong(), kept[int(next)]});
            ++next;
        } else if (f.value(0) == "reference" && f.size() == 2) {
            reference.push_back(f[1].toDouble());
        } else if (f.value(0) == "peak" && f.size() == 2) {
            helperPeakKb = std::max(helperPeakKb, f[1].toLong());
        }
    }
    if (next != size_t(files.size()) || reference.size() != groups.size()) {
        std::fprintf(stderr, "the measuring helper answered %zu of %lld workbooks and %zu of %zu references\n", next,
                     static_cast<long long>(files.size()), reference.size(), groups.size());
        return false;
    }
    return true;
}

// A written workbook copied to the output folder for a person to open; on
// the disk before the next report runs, as the reference workbooks are, so
// that the next report's sync does not write it.
void keepCopy(const QString& from, const QString& to)
{
    if (QFile::copy(from, to)) os::SyncFile(to);
}

// The reference's best time for a set of written workbooks (from what the
// helper kept of them); -1 when the helper failed.
double referenceFor(const std::vector<Written>& written, const QString& out)
{
    QStringList items, files, kept;
    std::vector<int> all;
    for (const Written& w : written) {
        all.push_back(int(items.size()));
        items << u'<' + w.counted;
        files << w.file;
        kept << w.counted;
    }
    std::vector<Written> again;
    std::vector<double> reference;
    if (!runHelper(items, files, kept, {all}, out, again, reference)) return -1;
    return reference.front();
}

// The common sheets and the distribution chart of the large project.
bool runCommonSheets(const bench::LargeProject& lp, int photos, const QString& out, bool copy, const QString& photoFolder,
                     const QString& mapFolder)
{
    {
        DbWorkspace ws;
        auto input = ws.OpenDatabase(lp.folder + QStringLiteral("/Input.mdb"));
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        if (!writeReportRows(*input, *output, lp, photos)) {
            std::fprintf(stderr, "no project header\n");
            return false;
        }
        auto names = output->OpenRecordset(QStringLiteral("SELECT 水系名, 河川名 FROM T_調査基本情報 WHERE 業務コード=?"),
                                           kRsReadOnly, {lp.project});
        writeListRows(*output, lp.project, names->Fields(0).StrOr(), names->Fields(1).StrOr());
        writeSummaryRows(*output, lp.project);
        if (!writeChartRows(*input, *output, lp)) {
            std::fprintf(stderr, "no rows for the distribution chart\n");
            return false;
        }
    }
    if (!GetKihonData(lp.project)) {
        std::fprintf(stderr, "no project header\n");
        return false;
    }
    std::printf("rows written\n");
    std::fflush(stdout);
    const double t0 = now();

    CreateExcelMain(kChohyoCreate, 0, {1, 2, 3}, nullptr);
    CreateExcelMain(kChohyoCreate, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, nullptr);
    CreateExcelMain(kChohyoCreate, 2, {1, 4, 5, 6}, nullptr);
    CreateExcelMain(kChohyoCreate, 3, {1, 2, 3}, nullptr);
    const double t1 = now();
    CreateExcelMain(kChohyoCreate, 2, {101}, nullptr);
    const double run = now() - t0, chartRun = now() - t1;

    QDir().mkpath(out);
    QStringList files;
    std::vector<int> all;
    int chartIndex = -1;
    for (const QString& f : QDir(ReportLib.OutputFolder).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name)) {
        if (f.endsWith(QStringLiteral("流程分布図.xlsx"))) chartIndex = int(files.size());
        all.push_back(int(files.size()));
        files << ReportLib.OutputFolder + f;
        if (copy) keepCopy(ReportLib.OutputFolder + f, out + u'/' + f);
    }
    if (chartIndex < 0) {
        std::fprintf(stderr, "the distribution chart was not written\n");
        return false;
    }
    std::vector<Written> written;
    std::vector<double> references;
    if (!measure(files, {all, {chartIndex}}, out, written, references)) return false;
    long cells = 0, pictures = 0, shapes = 0;
    for (const Written& w : written) {
        cells += w.cells;
        pictures += w.pictures;
        shapes += w.texts + w.drawn;
        std::printf("  %-40s %7ld cells %4ld pictures %6ld shapes\n", qPrintable(QFileInfo(w.file).fileName()), w.cells, w.pictures,
                    w.texts + w.drawn);
    }
    const Written& chart = written[size_t(chartIndex)];
    if (chart.drawn == 0) {
        std::fprintf(stderr, "the distribution chart was not written\n");
        return false;
    }
    const double reference = references[0], chartReference = references[1];
    std::printf("reports: %zu workbooks, %ld cells, %ld pictures, %ld shapes\nrun:       %.3f s\nreference: %.3f s\nratio:     %.2f (target <= 5.00)\n",
                written.size(), cells, pictures, shapes, run, reference, run / reference);
    std::printf("distribution chart: %ld texts, %ld other shapes\nrun:       %.3f s\nreference: %.3f s\nratio:     %.2f (target <= 5.00)\n",
                chart.texts, chart.drawn, chartRun, chartReference, chartRun / chartReference);
    std::fflush(stdout);

    return true;
}

// The reports made one a call, so that each report's time shows beside the
// whole; the whole run's time.
double runReports(const std::vector<std::pair<int16_t, int32_t>>& reports)
{
    double run = 0;
    for (const auto& [yosiki, id] : reports) {
        const double t0 = now();
        CreateExcelMain(kChohyoCreate, yosiki, {id}, nullptr);
        const double t = now() - t0;
        run += t;
        std::printf("  様式 %d, report %d: %.3f s\n", int(yosiki), int(id), t);
        std::fflush(stdout);
    }
    return run;
}

// The workbooks of the project's output folder, counted (and copied to the
// output folder when asked); false unless there are as many as expected.
bool collectWritten(const QString& out, bool copy, const QString& photoFolder, const QString& mapFolder, size_t expected,
                    const char* what, std::vector<Written>& written)
{
    QDir().mkpath(out);
    QStringList files;
    for (const QString& f : QDir(ReportLib.OutputFolder).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name)) {
        files << ReportLib.OutputFolder + f;
        if (copy) keepCopy(ReportLib.OutputFolder + f, out + u'/' + f);
    }
    std::vector<double> none;
    const size_t before = written.size();
    if (!measure(files, {}, out, written, none)) return false;
    for (size_t i = before; i < written.size(); ++i)
        std::printf("  %-40s %7ld cells\n", qPrintable(QFileInfo(written[i].file).fileName()), written[i].cells);
    if (written.size() != expected) {
        std::fprintf(stderr, "%zu %s workbooks written instead of %zu\n", written.size(), what, expected);
        return false;
    }
    return true;
}

// The run against libxlsxwriter writing as many styled cells (best of three).
void compareWithReference(const char* what, const std::vector<Written>& written, double run, const QString& out)
{
    long cells = 0;
    for (const Written& w : written) cells += w.cells;
    const double reference = referenceFor(written, out);
    if (reference < 0) {
        std::fflush(stdout);
        std::_Exit(1);  // the helper said why
    }
    std::printf("%s: %zu workbooks, %ld cells\nrun:       %.3f s\nreference: %.3f s\nratio:     %.2f (target <= 5.00)\n", what,
                written.size(), cells, run, reference, run / reference);
    std::fflush(stdout);
}

// The reports made one a call, each workbook alone in the output folder and
// compared with its own reference (best of three), then the whole; false when
// a report wrote no workbook.
bool compareEachReport(const char* what, const std::vector<std::pair<int16_t, int32_t>>& reports, const QString& out, bool copy,
                       const QString& photoFolder, const QString& mapFolder)
{
    QDir().mkpath(out);
    // The output folder of the project the header holds (the run sets
    // ReportLib.OutputFolder only when it starts).
    const QString folder = QDir(ReportLib.OutputRoot).filePath(ReportLib.KihonData.調査管理番号) + QStringLiteral("/output/");
    auto clearOutput = [&folder] {
        for (const QString& f : QDir(folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files))
            if (!QFile::remove(folder + f)) std::fprintf(stderr, "could not remove %s\n", qPrintable(f));
    };
    std::vector<Written> written;
    double run = 0, reference = 0;
    long cells = 0;
    for (const auto& [yosiki, id] : reports) {
        clearOutput();
        const double p0 = now();
        CreateExcelMain(kChohyoCreate, yosiki, {id}, nullptr);
        const double t = now() - p0;
        run += t;
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
        if (files.size() != 1) {
            std::fprintf(stderr, "様式 %d, report %d: %lld workbooks in the output folder (%s) instead of one\n", int(yosiki), int(id),
                         static_cast<long long>(files.size()), qPrintable(files.join(u',')));
            return false;
        }
        if (copy) keepCopy(folder + files.front(), out + u'/' + files.front());
        std::vector<Written> one;
        std::vector<double> best;
        if (!measure({folder + files.front()}, {{0}}, out, one, best)) return false;
        Written& w = one.front();
        reference += best.front();
        cells += w.cells;
        std::printf("  様式 %d, report %3d: %-44s %8ld cells %3ld pictures  run %.3f s  reference %.3f s  ratio %.2f\n", int(yosiki), int(id),
                    qPrintable(QFileInfo(w.file).fileName()), w.cells, w.pictures, t, best.front(), t / best.front());
        std::fflush(stdout);
        written.push_back(std::move(w));
    }
    std::printf("%s: %zu reports, %ld cells\nrun:       %.3f s\nreference: %.3f s\nratio:     %.2f (target <= 5.00)\n", what,
                written.size(), cells, run, reference, run / reference);
    std::fflush(stdout);
    clearOutput();
    return true;
}

// The benthic sheets of both editions over the benthic projects.
bool runBenthicSheets(const bench::LargeProject& lp, const QString& out, bool copy, const QString& photoFolder,
                      const QString& mapFolder)
{
    const int32_t riverCode = lp.project + 2, damCode = lp.project + 3;
    const QString riverKanri = lp.kanri + QStringLiteral("B"), damKanri = lp.kanri + QStringLiteral("BD");
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writeBenthicRiverRows(*output, riverCode, riverKanri);
        writeBenthicDamRows(*output, damCode, damKanri);
        writeBenthicListRows(*output, riverCode, false);
        writeBenthicListRows(*output, damCode, true);
        ws.CommitTrans();
    }
    std::vector<Written> written;
    ReportLib.AppConfig.Systemflag = 0;
    if (!GetKihonData(riverCode)) {
        std::fprintf(stderr, "no benthic river project header\n");
        return false;
    }
    // The field sheet (201) first, alone in the output folder, then the
    // important specimen list (204) compared alone, then the identification record.
    double run = runReports({{1, 201}});
    std::vector<Written> fieldSheet;
    if (!collectWritten(out, copy, photoFolder, mapFolder, 1, "benthic river field sheet", fieldSheet)) return false;
    compareWithReference("benthic river field sheet (201)", fieldSheet, run, out);
    const double specimenRun = runReports({{1, 204}});
    run += specimenRun;
    std::vector<Written> withSpecimens;
    if (!collectWritten(out, copy, photoFolder, mapFolder, 2, "benthic river", withSpecimens)) return false;
    for (const Written& w : withSpecimens)
        if (w.file != fieldSheet.front().file)
            compareWithReference("benthic important specimen list (204)", {w}, specimenRun, out);
    run += runReports({{1, 10}});
    if (!collectWritten(out, copy, photoFolder, mapFolder, 3, "benthic river", written)) return false;
    ReportLib.AppConfig.Systemflag = 1;
    if (!GetKihonDataDam(damCode)) {
        std::fprintf(stderr, "no benthic dam project header\n");
        return false;
    }
    run += runReports({{1, 10}, {1, 205}, {1, 206}});
    std::vector<Written> dam;
    if (!collectWritten(out, copy, photoFolder, mapFolder, 3, "benthic dam", dam)) return false;
    written.insert(written.end(), dam.begin(), dam.end());
    compareWithReference("benthic sheets", written, run, out);
    // The summary lists, each report alone: district list (整理 201; 現地調査
    // 207 of the dam), the dam's survey execution list (現地調査 12),
    // confirmation list (整理 202), the dam's list by survey period and
    // district (整理 12) and the detailed lists (整理 3; 11 of the dam, over
    // the same tables).
    ReportLib.AppConfig.Systemflag = 0;
    if (!GetKihonData(riverCode)) return false;
    if (!compareEachReport("benthic lists, river edition", {{2, 201}, {2, 202}, {2, 3}}, out, copy, photoFolder, mapFolder)) return false;
    ReportLib.AppConfig.Systemflag = 1;
    if (!GetKihonDataDam(damCode)) return false;
    return compareEachReport("benthic lists, dam edition", {{1, 207}, {1, 12}, {2, 202}, {2, 12}, {2, 3}, {2, 11}}, out, copy,
                             photoFolder, mapFolder);
}

// The ten fish sheets of the dam edition over the dam fish project, each
// report's time beside its reference's, then the whole.
bool runDamFishSheets(const bench::LargeProject& lp, const QString& data, const QString& out, bool copy, const QString& photoFolder,
                      const QString& mapFolder, int photos)
{
    const int32_t damFishCode = lp.project + 4;
    const QString damFishKanri = lp.kanri + QStringLiteral("D");
    {
        DbWorkspace ws;
        auto input = ws.OpenDatabase(lp.folder + QStringLiteral("/Input.mdb"));
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writeDamFishRows(*input, *output, damFishCode, damFishKanri);
        writeDamCommonRows(*output, damFishCode, damFishSpecies(*input), photos);
        ws.CommitTrans();
    }
    // The photos: the large project's picture files in the dam project's photo folder.
    const QString damPhotos = data + damFishKanri + QStringLiteral("/Photo/");
    QDir().mkpath(damPhotos);
    for (int i = 1; i <= photos; ++i) {
        const QString name = QStringLiteral("P%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        QFile::link(photoFolder + name, damPhotos + name);
    }
    // The summary map's pictures: the district maps' files in the project's pre-survey folder.
    const QString jizen = data + damFishKanri + QStringLiteral("/Jizen/");
    QDir().mkpath(jizen);
    for (int i = 1; i <= kDamFishPictures; ++i) {
        const QString name = QStringLiteral("M%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        QFile::link(mapFolder + name, jizen + name);
    }
    ReportLib.AppConfig.Systemflag = 1;
    if (!GetKihonDataDam(damFishCode)) {
        std::fprintf(stderr, "no dam fish project header\n");
        return false;
    }
    const std::vector<std::pair<int16_t, int32_t>> damFishReports = {
        {0, 105}, {0, 107}, {1, 103}, {1, 104}, {1, 105}, {1, 106}, {2, 3}, {2, 9}, {2, 10}, {2, 13},
        // the common field-survey lists of the dam edition
        {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 7}};
    if (!compareEachReport("dam fish sheets", damFishReports, out, copy, photoFolder, mapFolder)) return false;
    return true;
}

// ---- the bird sheets

// The bird projects of both editions: the large project's size (50 districts
// × 4 rounds). River edition: every round of every district on both field
// records (15 species and 10 habitat classes a round, three staff); dam
// edition: a visit a round on each of the three field sheets (25 species,
// three staff), and the confirmation list of 300 species × 200 columns (a
// count in every cell).
constexpr int kBirdDistricts = 50;
constexpr int kBirdRounds = 4;
constexpr int kBirdRecordSpecies = 15;
constexpr int kBirdHabitats = 10;
constexpr int kBirdVisitSpecies = 25;
constexpr int kBirdListSpecies = 300;
constexpr int kBirdListColumns = 200;

QString birdName(int k) { return k % 9 == 0 ? S("オオヨシキリ（亜種を含む個体群）%1").arg(k) : S("カワセミ%1").arg(k); }

void writeBirdStaff(Database& out, int32_t code, int district, int round, int spot)
{
    const struct {
        int role;
        const char* name;
    } staff[] = {{1, "野鳥一郎"}, {3, "川辺次郎"}, {2, "羽田花子"}};
    int order = 0;
    for (const auto& p : staff)
        insert(out, code, S("T_調査担当者一覧"),
               {S("調査地区"), S("調査回"), S("箇所番号"), S("テーブル番号"), S("区分"), S("氏名"), S("所属"), S("整列番号")},
               {district, round, spot, 3102, p.role, S(p.name), S("株式会社利根環境"), ++order});
}

void writeBirdRiverRows(Database& out, int32_t code, const QString& kanri)
{
    insert(out, code, S("T_調査基本情報"),
           {S("地整_都道府県名"), S("事務所_部局名"), S("水系名"), S("河川名"), S("調査年度"), S("分野コード"), S("分野名"), S("業務名"), S("種別コード"),
            S("調査管理番号")},
           {S("関東地方整備局"), S("利根川上流河川事務所"), S("利根川"), S("利根川"), 2016, int(kBunyaBird), S("鳥類"),
            S("河川水辺の国勢調査（鳥類）"), 1, kanri});
    int order = 0;
    for (const char* title : {"現地記録票（集団分布地）", "現地記録票（スポットセンサス法）"}) {
        const QString t = S("T_鳥類_") + S(title) + u'_';
        const bool colony = QString::fromUtf8(title).contains(S("集団"));
        for (int d = 1; d <= kBirdDistricts; ++d) {
            insert(out, code, t + u'1', {S("出力順"), S("調査地区"), S("地区番号")}, {d, d, S("B-%1").arg(d)});
            for (int r = 1; r <= kBirdRounds; ++r) {
                insert(out, code, t + u'2',
                       {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("天候コード"), S("天候"), S("風力"), S("箇所番号"),
                        colony ? S("主な種類") : S("鳥類調査方法"), S("調査年月日"), S("調査時刻1"), S("調査時刻2"), S("特記事項")},
                       {++order, d, r, S("繁殖期"), 1, S("晴れ"), 2, d, colony ? S("サギ類") : S("スポットセンサス法"),
                        S("2016/%1/12").arg(r + 4), S("06:30:00"), S("08:00:00"), S("増水後の調査。")});
                for (int k = 1; k <= kBirdRecordSpecies; ++k)
                    insert(out, code, t + u'3',
                           {S("出力順"), S("調査地区"), S("調査回"), S("整列番号"), S("種名"), S("個体数"), S("重要種"), S("繁殖行動"), S("備考")},
                           {k, d, r, k, birdName(k * 7 + d), k + d, k % 5 == 0 ? S("1") : S("0"), S("さえずり"),
                            k % 4 == 0 ? S("河畔林の林縁で採餌しているのを確認した。") : QString()});
                for (int h = 1; h <= kBirdHabitats; ++h)
                    insert(out, code, t + u'4', {S("出力順"), S("調査地区"), S("調査回"), S("整列番号"), S("環境区分"), S("面積")},
                           {h, d, r, h, S("環境%1").arg(h), QString::number(h * 3)});
                if (colony) writeBirdStaff(out, code, d, r, 0);
            }
        }
    }
}

void writeBirdDamRows(Database& out, int32_t code, const QString& kanri)
{
    writeDamHeader(out, code, kanri, kBunyaBird, S("鳥類"));
    int order = 0;
    for (const char* title : {"現地調査票（ダム湖以外）", "現地調査票（ダム湖）", "現地調査票（集団分布地）_ダム湖"}) {
        const QString t = S("T_鳥類_") + S(title) + u'_';
        for (int d = 1; d <= kBirdDistricts; ++d) {
            insert(out, code, t + u'1', {S("出力順"), S("調査地区"), S("地区番号"), S("調査環境1"), S("調査環境5")},
                   {d, d, S("D-%1").arg(d), S("30"), S("5")});
            for (int r = 1; r <= kBirdRounds; ++r) {
                insert(out, code, t + u'2', {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("季節コード")}, {r, d, r, S("春季"), 1});
                insert(out, code, t + u'3',
                       {S("出力順"), S("調査地区"), S("調査回"), S("箇所番号"), S("調査年月日1"), S("調査年月日2"), S("調査時刻1"), S("調査時刻2"),
                        S("天候"), S("天候コード"), S("気温"), S("風の状況"), S("風の状況コード"), S("特記事項")},
                       {++order, d, r, 1, S("2016/%1/10").arg(r + 4), S("2016/%1/11").arg(r + 4), S("06:00:00"), S("09:30:00"), S("晴れ"), 1,
                        18.5, S("弱い"), 1, S("湖面は穏やか。")});
                for (int k = 1; k <= kBirdVisitSpecies; ++k)
                    insert(out, code, t + u'4', {S("出力順"), S("調査地区"), S("調査回"), S("箇所番号"), S("整列番号"), S("種名"), S("個体数"), S("備考")},
                           {k, d, r, 1, k, birdName(k * 11 + d), k + r,
                            k % 6 == 0 ? S("湖岸の樹林から飛び立ち、対岸の入り江に降りた。") : QString()});
                writeBirdStaff(out, code, d, r, 1);
            }
        }
    }
    // The confirmation list: 300 species × 200 columns (seasons, districts, visits of the sites).
    const QString list = S("T_鳥類_確認状況一覧表_");
    for (int c = 1; c <= kBirdListColumns; ++c) {
        const int kind = c <= 4 ? 0 : c <= 50 ? 1 : 2;
        const int district = kind == 0 ? 0 : kind == 1 ? c - 4 : (c - 51) / 3 + 1;
        const int round = kind == 2 ? (c - 51) % 3 + 1 : 0;
        insert(out, code, list + u'2', {S("横出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("名称")},
               {c, kind, district, round, c, kind == 1 ? S("地区%1").arg(district) : S("第%1回").arg(round + 1)});
        insert(out, code, list + u'4', {S("出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("種数")},
               {c, kind, district, round, c, kBirdListSpecies});
    }
    for (int k = 1; k <= kBirdListSpecies; ++k) {
        insert(out, code, list + u'1', {S("出力順"), S("No"), S("科名"), S("種名"), S("移動中等")},
               {k, QString::number(k), S("科%1").arg(k / 4), birdName(k), k % 3});
        for (int c = 1; c <= kBirdListColumns; ++c) {
            const int kind = c <= 4 ? 0 : c <= 50 ? 1 : 2;
            const int district = kind == 0 ? 0 : kind == 1 ? c - 4 : (c - 51) / 3 + 1;
            const int round = kind == 2 ? (c - 51) % 3 + 1 : 0;
            insert(out, code, list + u'3', {S("出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("個体数")},
                   {k, kind, district, round, c, (k + c) % 20 + 1});
        }
    }
    insert(out, code, list + u'5', {S("移動中等の種数合計")}, {kBirdListSpecies / 3});
}

// The bird field sheets of both editions and the dam confirmation list, each
// report's time beside its reference's.
bool runBirdSheets(const bench::LargeProject& lp, const QString& out, bool copy, const QString& photoFolder,
                   const QString& mapFolder)
{
    const int32_t riverCode = lp.project + 21, damCode = lp.project + 22;
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writeBirdRiverRows(*output, riverCode, lp.kanri + QStringLiteral("BR"));
        writeBirdDamRows(*output, damCode, lp.kanri + QStringLiteral("BRD"));
        ws.CommitTrans();
    }
    const struct {
        int systemflag;
        int32_t code;
        std::vector<std::pair<int16_t, int32_t>> reports;
    } editions[] = {{0, riverCode, {{1, 401}, {1, 403}}}, {1, damCode, {{1, 409}, {1, 411}, {1, 413}, {2, 407}}}};
    double run = 0;
    std::vector<Written> written;
    for (const auto& e : editions) {
        ReportLib.AppConfig.Systemflag = e.systemflag;
        if (!(e.systemflag == 0 ? GetKihonData(e.code) : GetKihonDataDam(e.code))) {
            std::fprintf(stderr, "no bird project header\n");
            return false;
        }
        for (const auto& report : e.reports) {
            for (const QString& f : QDir(ReportLib.OutputFolder).entryList({QStringLiteral("*.xlsx")}, QDir::Files))
                QFile::remove(ReportLib.OutputFolder + f);
            const double t = runReports({report});
            run += t;
            std::vector<Written> one;
            if (!collectWritten(out, copy, photoFolder, mapFolder, 1, "bird", one)) return false;
            compareWithReference(qPrintable(QStringLiteral("bird report %1-%2").arg(report.first).arg(report.second)), one, t, out);
            written.insert(written.end(), one.begin(), one.end());
        }
    }
    compareWithReference("bird sheets", written, run, out);
    return true;
}

constexpr int kBirdListRounds = 50;       // rounds and equipment lines
constexpr int kBirdImportantRows = 300;   // important-species rows over twelve years
constexpr int kBirdColonies = 100;        // colony sites over twelve years
constexpr int kBirdListYears = 12;

// The bird lists' tables of one project: rounds and equipment, colony sites
// year by year and (river only) the important species by year with a legend.
void writeBirdListRows(Database& out, int32_t code, bool dam)
{
    for (int r = 1; r <= kBirdListRounds; ++r) {
        insert(out, code, S("T_鳥類_調査時期及び調査機器_1"), {S("出力順"), S("調査回"), S("季節コード"), S("季節"), S("時期"), S("選定根拠")},
               {r, r, r % 5 == 0 ? 99 : r % 4 + 1, S("春季"), S("2016年5月%1日～5月%2日").arg(r % 28 + 1).arg(r % 28 + 2),
                r % 3 == 0 ? S("繁殖期の前半にあたり、さえずりによる確認が多い時期のため。") : S("繁殖期にあたるため。")});
        insert(out, code, S("T_鳥類_調査時期及び調査機器_2"),
               {S("出力順"), S("整列番号"), S("鳥類調査方法コード"), S("鳥類調査方法"), S("機器"), S("仕様"), S("特記事項")},
               {r, r, r / 5 + 1, S("スポットセンサス法"), S("双眼鏡%1").arg(r), S("8倍、口径42mm"),
                r % 4 == 0 ? S("防水型。予備を含め二台を携行した。") : QString()});
    }
    const QString colony = S("T_鳥類_集団分布地経年確認状況一覧表_");
    for (int y = 1; y <= kBirdListYears; ++y) insert(out, code, colony + u'2', {S("横出力順"), S("年度")}, {y, 2004 + y});
    for (int c = 1; c <= kBirdColonies; ++c) {
        insert(out, code, colony + u'1',
               {S("出力順"), S("No"), S("河川名"), S("河川環境縦断区分名"), S("ダム湖環境エリア区分"), S("箇所番号"), S("主な種類と利用形態"),
                S("縦断距離"), S("左右岸コード"), S("左右岸"), S("植生区分名"), S("聞き取り情報"), S("聞き取り状況"), S("文献情報"), S("文献状況")},
               {1000 + c, c, S("利根川"), S("区間%1").arg(c % 7), S("湖岸"), S("C-%1").arg(c), S("サギ類 集団繁殖地"), S("%1.2").arg(c),
                c % 2 + 1, c % 2 ? S("右岸") : S("左岸"), S("ヤナギ低木林"), S("○"),
                c % 5 == 0 ? S("地元の方から毎年営巣しているとの情報を得た。") : S("営巣の情報あり"), c % 3 ? S("○") : S("×"), S("報告書に記載")});
        for (int y = 1; y <= kBirdListYears; ++y)
            insert(out, code, colony + u'3', {S("出力順"), S("年度"), S("情報の有無"), S("状況")},
                   {1000 + c, 2004 + y, QString::number((c + y) % 3), (c + y) % 3 == 1 ? S("営巣数約%1").arg(c % 40 + 5) : QString()});
    }
    if (dam) return;
    for (int i = 1; i <= 4; ++i)
        insert(out, code, S("T_重要種凡例"), {S("整列番号"), S("重要種指定区分コード"), S("重要種指定区分"), S("備考")},
               {i, i, S("区分%1").arg(i), S("環境省レッドリストのカテゴリー%1").arg(i)});
    QStringList yearCols{S("出力順")};
    SqlParams years{1};
    for (int y = 1; y <= kBirdListYears; ++y) {
        yearCols << S("年度%1").arg(y);
        years.push_back(2004 + y);
    }
    insert(out, code, S("T_鳥類_重要種一覧表_2"), yearCols, years);
    for (int k = 1; k <= kBirdImportantRows; ++k) {
        QStringList cols{S("出力順"), S("整列番号"), S("種コード"), S("種名"), S("重要種区分名"), S("河川コード"), S("河川名"), S("距離"),
                         S("調査者氏名"), S("調査者所属"), S("生息状況")};
        SqlParams values{k, k, k / 3 + 1, birdName(k / 3), S("VU"), k % 2 + 1, S("利根川"), S("%1.0k").arg(k % 90),
                         S("野鳥一郎"), S("株式会社利根環境"), S("河畔林で繁殖しているのを確認した。")};
        for (int y = 1; y <= kBirdListYears; ++y) {
            cols << S("年度%1").arg(y);
            values.push_back((k + y) % 2);
        }
        insert(out, code, S("T_鳥類_重要種一覧表"), cols, values);
    }
}

// Part bird-lists: the periods and equipment (408), the colony sites year by
// year (整理 401) of both editions and the river's important species by
// year (整理 1), each report's ratio alone.
bool runBirdListSheets(const bench::LargeProject& lp, const QString& out, bool copy, const QString& photoFolder,
                       const QString& mapFolder)
{
    const int32_t riverCode = lp.project + 25, damCode = lp.project + 27;
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writeRiverHeader(*output, riverCode, lp.kanri + QStringLiteral("BL"), kBunyaBird, S("鳥類"), 1, S("河川水辺の国勢調査（鳥類）"));
        writeBirdListRows(*output, riverCode, false);
        writeDamHeader(*output, damCode, lp.kanri + QStringLiteral("BLD"), kBunyaBird, S("鳥類"));
        writeBirdListRows(*output, damCode, true);
        ws.CommitTrans();
    }
    ReportLib.AppConfig.Systemflag = 0;
    if (!GetKihonData(riverCode)) {
        std::fprintf(stderr, "no bird list project header\n");
        return false;
    }
    if (!compareEachReport("bird lists, river edition", {{1, 408}, {2, 1}, {2, 401}}, out, copy, photoFolder, mapFolder)) return false;
    ReportLib.AppConfig.Systemflag = 1;
    if (!GetKihonDataDam(damCode)) {
        std::fprintf(stderr, "no dam bird list project header\n");
        return false;
    }
    const bool ok = compareEachReport("bird lists, dam edition", {{1, 408}, {2, 401}}, out, copy, photoFolder, mapFolder);
    ReportLib.AppConfig.Systemflag = 0;
    return ok;
}

// The ten plankton sheets of the dam edition over the plankton project.
bool runPlanktonSheets(const bench::LargeProject& lp, const QString& out, bool copy, const QString& photoFolder,
                       const QString& mapFolder)
{
    const int32_t planktonCode = lp.project + 1;
    const QString planktonKanri = lp.kanri + QStringLiteral("P");
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writePlanktonRows(*output, planktonCode, planktonKanri);
        ws.CommitTrans();
    }
    ReportLib.AppConfig.Systemflag = 1;
    if (!GetKihonDataDam(planktonCode)) {
        std::fprintf(stderr, "no plankton project header\n");
        return false;
    }
    const std::vector<std::pair<int16_t, int32_t>> planktonReports = {{1, 702}, {1, 703}, {2, 701}, {2, 702}, {2, 703},
                                                                      {2, 704}, {2, 705}, {2, 706}, {2, 707}, {2, 708}};
    const double planktonRun = runReports(planktonReports);
    std::vector<Written> planktonWritten;
    if (!collectWritten(out, copy, photoFolder, mapFolder, 10, "plankton", planktonWritten)) return false;
    compareWithReference("plankton sheets", planktonWritten, planktonRun, out);
    return true;
}


constexpr int kPlantDistricts = 50;
constexpr int kPlantRounds = 4;
constexpr int kPlantSpecies = 300;
constexpr int kQuadrats = 50;
constexpr int kQuadratVisits = 4;
constexpr int kQuadratSpecies = 40;
constexpr int kLegendLines = 300;
constexpr int kCompositionPlots = 200;

void writeProjectHeader(Database& out, int32_t code, const QString& kanri, int subItem, const QString& title)
{
    insert(out, code, S("T_調査基本情報"),
           {S("地整_都道府県名"), S("事務所_部局名"), S("水系名"), S("河川名"), S("調査年度"), S("分野コード"), S("分野名"), S("業務名"), S("種別コード"),
            S("調査管理番号")},
           {S("関東地方整備局"), S("利根川上流河川事務所"), S("利根川"), S("利根川"), 2016, int(kBunyaPlant), S("植物"), title, subItem, kanri});
}

// The plant field sheet's and the invasive plant sheet's districts, rounds,
// species (a long remark now and then) and staff.
void writePlantRows(Database& out, int32_t code, const QString& kanri)
{
    writeProjectHeader(out, code, kanri, 1, S("河川水辺の国勢調査（植物）"));
    const QString remark = S("河岸の礫河原に点在し、個体数は少ない。\n開花個体を確認。");
    for (const QString& title : {S("現地調査票"), S("特定外来生物確認状況調査票1")}) {
        int roundOrder = 0, speciesOrder = 0;
        for (int d = 1; d <= kPlantDistricts; ++d) {
            insert(out, code, S("T_植物_") + title + S("_1"),
                   {S("出力順"), S("調査地区"), S("地区番号"), S("地区名"), S("距離1"), S("距離2"), S("左右岸"), S("左右岸コード"), S("総合調査地区"),
                    S("河床勾配")},
                   {d, d, S("SY-%1").arg(d), S("植物地区%1").arg(d), 10.0 + d, 10.4 + d, S("左岸"), 1, d % 5 == 0 ? 1 : 0, 250});
            for (int r = 1; r <= kPlantRounds; ++r) {
                insert(out, code, S("T_植物_") + title + S("_2"),
                       {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("調査年月日1"), S("調査年月日2"), S("調査時刻1"), S("調査時刻2"),
                        S("天候"), S("特記事項")},
                       {++roundOrder, d, r, S("春季"), S("2016/05/10"), S("2016/05/11"), S("09:30"), S("15:00"), S("晴れ"),
                        S("河原の植生は前回調査から大きな変化なし。")});
                for (int k = 1; k <= kPlantSpecies; ++k) {
                    const bool field = title == S("現地調査票");
                    QStringList cols{S("出力順"), S("調査地区"), S("調査回"), S("種名"), S("備考")};
                    SqlParams values{field ? ++speciesOrder : k, d, r, S("植物種%1").arg(k), k % 25 == 0 ? remark : QString()};
                    if (field) {
                        cols << S("重要種") << S("特定外来生物");
                        values.push_back(k % 30 == 0 ? S("1") : S("0"));
                        values.push_back(k % 45 == 0 ? S("1") : QString());
                    }
                    insert(out, code, S("T_植物_") + title + S("_3"), cols, values);
                }
                if (title == S("現地調査票")) writeRoundStaff(out, code, d, r, 0);
            }
        }
    }
}

// The base-map project's composition quadrats, visits and species, its
// legend and its composition plots with their pictures.
void writeBaseMapRows(Database& out, int32_t code, const QString& kanri, const QString& mapFolder, const QString& data)
{
    writeProjectHeader(out, code, kanri, 2, S("河川水辺の国勢調査（河川環境基図）"));
    int visitOrder = 0, speciesOrder = 0;
    for (int q = 1; q <= kQuadrats; ++q) {
        insert(out, code, S("T_植物_群落組成調査票1_1"),
               {S("出力順"), S("調査地区"), S("河川名"), S("市区町村名"), S("距離1"), S("距離2"), S("位置"), S("左右岸コード"), S("地区番号"),
                S("概略面積1"), S("概略面積2"), S("群落地形"), S("方位"), S("傾斜"), S("群落名"), S("優占種1"), S("高さ1a"), S("高さ1b"),
                S("植被率1")},
               {q, q, S("利根川"), S("群馬県渋川市"), 10.0 + q, 10.2 + q, S("左岸"), 1, S("Q-%1").arg(q), 10, 10, S("平坦地"), S("N"), 5,
                S("ヨシ群落"), S("ヨシ"), 1.5, 2.5, 90});
        for (int v = 1; v <= kQuadratVisits; ++v) {
            insert(out, code, S("T_植物_群落組成調査票1_2"), {S("出力順"), S("調査地区"), S("調査回"), S("調査年月日1"), S("特記事項")},
                   {++visitOrder, q, v, S("2016/08/10"), S("特になし")});
            for (int k = 1; k <= kQuadratSpecies; ++k)
                insert(out, code, S("T_植物_群落組成調査票1_3"), {S("出力順"), S("調査地区"), S("調査回"), S("植生階層コード"), S("被度"), S("群度"), S("種名")},
                       {++speciesOrder, q, v, QString::number(1 + k * 4 / kQuadratSpecies), k % 3 == 0 ? S("+") : S("2"),
                        k % 2 == 0 ? S("2") : QString(), S("植物種%1").arg(k)});
            writeRoundStaff(out, code, q, v, 0);
        }
    }
    for (int i = 1; i <= kLegendLines; ++i)
        insert(out, code, S("T_植物_植生図凡例"),
               {S("出力順"), S("色R"), S("色G"), S("色B"), S("植生基本分類コード"), S("植生基本分類名"), S("植生基本細分類名"), S("植生群落名"),
                S("群落表示コード")},
               {i, i % 256, (i * 7) % 256, (i * 13) % 256, 1 + i / 12, S("基本分類%1").arg(1 + i / 12), i % 3 == 0 ? QString() : S("細分類%1").arg(i / 4),
                i % 20 == 0 ? S("ヨシ群落（高茎で密生し、堤防側から低水路側まで連続するもの）") : S("群落%1").arg(i), QString::number(i)});
    // The plots' pictures: the district maps' files linked into the project's Sosei folder.
    const QString sosei = data + kanri + S("/Sosei/");
    QDir().mkpath(sosei);
    for (int i = 1; i <= kCompositionPlots; ++i) {
        const QString name = S("S%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        QFile::link(mapFolder + S("M%1.jpg").arg((i - 1) % kMaps + 1, 3, 10, QLatin1Char('0')), sosei + name);
        insert(out, code, S("T_植物_群落組成調査票2"),
               {S("出力順"), S("調査地区"), S("地区番号"), S("調査年月日1"), S("群落名"), S("ファイル名")},
               {i, i, S("Q-%1").arg(i), S("2016/08/10"), S("ヨシ群落"), name});
    }
}

// The plant and base-map sheets over their projects.
bool runPlantSheets(const bench::LargeProject& lp, const QString& data, const QString& out, bool copy,
                    const QString& photoFolder, const QString& mapFolder)
{
    const int32_t plantCode = lp.project + 5, baseMapCode = lp.project + 6;
    const QString plantKanri = lp.kanri + QStringLiteral("S"), baseMapKanri = lp.kanri + QStringLiteral("K");
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writePlantRows(*output, plantCode, plantKanri);
        writeBaseMapRows(*output, baseMapCode, baseMapKanri, mapFolder, data);
        ws.CommitTrans();
    }
    ReportLib.AppConfig.Systemflag = 0;
    if (!GetKihonData(plantCode)) {
        std::fprintf(stderr, "no plant project header\n");
        return false;
    }
    if (!compareEachReport("plant sheet", {{1, 301}, {1, 305}}, out, copy, photoFolder, mapFolder)) return false;
    if (!GetKihonData(baseMapCode)) {
        std::fprintf(stderr, "no base-map project header\n");
        return false;
    }
    return compareEachReport("base-map sheet", {{1, 353}, {1, 352}, {1, 354}}, out, copy, photoFolder, mapFolder);
}


// The plant confirmation list and the vegetation cross-section sheet over a
// river base-map project: 300 species against 200 status columns (17 column
// blocks, a third of the cells marked) and 50 cross-sections of 20 bands,
// each with a camera-sized picture of the project's section folder.
constexpr int kListSpecies = 300, kListColumns = 200, kSections = 50, kBands = 20;

// The confirmation list's tables: 300 species (every sixth a new family)
// against 200 status columns of the five kinds (4 rounds, 36 districts, 140
// district rounds, 10 and 10 of the last two), a third of the cells marked,
// each column's count. The dam lists' columns carry a river and distance too,
// their marks read "1" (the dam flora list marks nothing else).
void writeListTables(Database& out, int32_t code, bool dam)
{
    for (int k = 1; k <= kListSpecies; ++k)
        insert(out, code, S("T_植物_確認状況一覧表_1"), {S("出力順"), S("No"), S("科名"), S("和名"), S("移動中等")},
               {k, QString::number(k), S("科%1").arg((k - 1) / 6 + 1), S("植物種%1").arg(k), k % 9 == 0 ? 1 : 0});
    for (int c = 1; c <= kListColumns; ++c) {
        const int kind = c <= 4 ? 0 : c <= 40 ? 1 : c <= 180 ? 2 : c <= 190 ? 3 : 4;
        const int district = kind == 1 ? c - 4 : kind == 2 ? (c - 41) / 4 + 1 : 0;
        const int round = kind == 0 || kind == 2 ? c % 4 + 1 : 0;
        QStringList cols{S("横出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("名称")};
        SqlParams values{c, kind, district, round, c, S("列%1").arg(c)};
        if (dam) {
            cols << S("河川名") << S("距離");
            values.push_back(S("流入河川%1").arg(c % 5 + 1));
            values.push_back(S("%1.0k").arg(c));
        }
        insert(out, code, S("T_植物_確認状況一覧表_2"), cols, values);
        for (int k = c % 3 + 1; k <= kListSpecies; k += 3)
            insert(out, code, S("T_植物_確認状況一覧表_3"), {S("出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("状況")},
                   {k, kind, district, round, c, dam ? S("1") : S("○")});
        insert(out, code, S("T_植物_確認状況一覧表_4"), {S("出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("種数")},
               {c, kind, district, round, c, kListSpecies / 3});
    }
    insert(out, code, S("T_植物_確認状況一覧表_5"), {S("移動中等の種数合計")}, {kListSpecies / 9});
}

void writePlantListRows(Database& out, int32_t code, const QString& kanri)
{
    insert(out, code, S("T_調査基本情報"),
           {S("地整_都道府県名"), S("事務所_部局名"), S("水系名"), S("河川名"), S("調査年度"), S("分野コード"), S("分野名"), S("業務名"), S("種別コード"),
            S("調査管理番号")},
           {S("関東地方整備局"), S("利根川上流河川事務所"), S("利根川"), S("利根川"), 2016, int(kBunyaPlant), S("植物"),
            S("河川水辺の国勢調査（河川環境基図作成調査）"), int(kSyubetuKihonzu), kanri});
    writeListTables(out, code, false);
    const QDateTime day(QDate(2016, 9, 12), QTime(0, 0));
    int order = 0;
    for (int d = 1; d <= kSections; ++d) {
        insert(out, code, S("T_植物_断面調査票1"),
               {S("出力順"), S("調査地区"), S("調査回"), S("調査年月日1"), S("調査年月日2"), S("河川名"), S("地区番号"), S("地区名"), S("ファイル名")},
               {d, d, 1, day, day, S("利根川"), S("D-%1").arg(d), S("横断%1").arg(d), S("M%1.jpg").arg((d - 1) % kMaps + 1, 3, 10, QLatin1Char('0'))});
        for (int b = 0; b < kBands; ++b)
            for (int layer = 1; layer <= 2; ++layer)
                insert(out, code, S("T_植物_断面調査票1_2"),
                       {S("出力順"), S("調査地区"), S("調査回"), S("距離1"), S("距離2"), S("群落名"), S("植生階層コード"), S("種名")},
                       {++order, d, 1, b * 12.5, b * 12.5 + 12.5, S("群落%1").arg(b % 7 + 1), b % 2 == 0 ? layer : layer + 2,
                        S("植物種%1").arg((b * 2 + layer) % kListSpecies + 1)});
    }
}

bool runPlantListSheets(const bench::LargeProject& lp, const QString& data, const QString& out, bool copy, const QString& photoFolder,
                    const QString& mapFolder)
{
    const int32_t code = lp.project + 7;
    const QString kanri = lp.kanri + QStringLiteral("L");
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writePlantListRows(*output, code, kanri);
        ws.CommitTrans();
    }
    // The section pictures: the district maps, in turn.
    const QString sections = data + kanri + QStringLiteral("/Danmen/");
    QDir().mkpath(sections);
    for (int i = 1; i <= kMaps; ++i) {
        const QString name = QStringLiteral("M%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        QFile::copy(mapFolder + name, sections + name);
    }
    ReportLib.AppConfig.Systemflag = 0;
    if (!GetKihonData(code)) {
        std::fprintf(stderr, "no plant project header\n");
        return false;
    }
    const double listRun = runReports({{2, 2}});
    std::vector<Written> list;
    if (!collectWritten(out, copy, photoFolder, mapFolder, 1, "plant confirmation list", list)) return false;
    compareWithReference("plant confirmation list (整理 2)", list, listRun, out);
    const double sectionRun = runReports({{1, 356}});
    std::vector<Written> both;
    if (!collectWritten(out, copy, photoFolder, mapFolder, 2, "plant", both)) return false;
    for (const Written& w : both)
        if (w.file != list.front().file) compareWithReference("vegetation cross-section sheet (356)", {w}, sectionRun, out);
    return true;
}

// The flora important-species sheet (303) over the flora project and the five
// water-area and structure sheets (360-364) over the base-map project, each
// report's time beside its reference's, then the whole.
bool runWaterAreaSheets(const bench::LargeProject& lp, const QString& out, bool copy, const QString& photoFolder, const QString& mapFolder)
{
    const int32_t floraCode = lp.project + 8, baseMapCode = lp.project + 9;
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writeFloraRows(*output, floraCode, lp.kanri + QStringLiteral("F"));
        writeWaterAreaRows(*output, baseMapCode, lp.kanri + QStringLiteral("W"));
        ws.CommitTrans();
    }
    ReportLib.AppConfig.Systemflag = 0;
    if (!GetKihonData(floraCode)) {
        std::fprintf(stderr, "no flora project header\n");
        return false;
    }
    if (!compareEachReport("flora important species sheet", {{1, 303}}, out, copy, photoFolder, mapFolder)) return false;
    if (!GetKihonData(baseMapCode)) {
        std::fprintf(stderr, "no base-map project header\n");
        return false;
    }
    return compareEachReport("base-map water-area and structure sheets", {{1, 360}, {1, 361}, {1, 362}, {1, 363}, {1, 364}}, out, copy,
                             photoFolder, mapFolder);
}

// The vegetation area lists of a river base-map project: the 1 km list of 100
// communities (10 classes of 10) in each of the 2 levee classes over 60
// stretches, every cell filled (9 column blocks), and the change list of 20
// sections × 10 classes × 10 communities, a totals row a section.
constexpr int kPitchCommunities = 100, kPitchStretches = 60, kChangeSections = 20, kChangeClasses = 10, kChangeCommunities = 10;

void writeAreaListRows(Database& out, int32_t code)
{
    for (int levee = 1; levee <= 2; ++levee) {
        for (int i = 1; i <= kPitchCommunities; ++i)
            insert(out, code, S("T_植物_1kmピッチ植生面積集計一覧表_1"),
                   {S("出力順"), S("堤防区分コード"), S("植生基本分類コード"), S("植生基本分類"), S("植生群落コード"), S("植生群落"), S("区分番号")},
                   {i, levee, (i - 1) / 10 + 1, S("基本分類%1").arg((i - 1) / 10 + 1), i,
                    i % 25 == 0 ? S("ヨシ群落（高茎で密生し、堤防側から低水路側まで連続するもの）") : S("群落%1").arg(i), QString::number(i)});
        for (int k = 1; k <= kPitchStretches; ++k) {
            const QString distance = QString::number(k - 1);
            insert(out, code, S("T_植物_1kmピッチ植生面積集計一覧表_2"),
                   {S("出力順"), S("堤防区分コード"), S("横出力順"), S("分類"), S("河川コード"), S("河川名"), S("距離コード"), S("距離"),
                    S("合計面積左岸"), S("合計面積右岸")},
                   {k, levee, k, 2, 1, S("利根川"), distance, S("%1.0k～%2.0k").arg(k - 1).arg(k), 1000.0 + k, 2000.0 + k});
            for (int i = 1; i <= kPitchCommunities; ++i)
                insert(out, code, S("T_植物_1kmピッチ植生面積集計一覧表_3"),
                       {S("出力順"), S("堤防区分コード"), S("植生群落コード"), S("分類"), S("河川コード"), S("距離コード"), S("左岸"), S("右岸")},
                       {i, levee, i, 2, 1, distance, (i * 7 + k) % 100 / 4.0, (i * 3 + k) % 100 / 8.0});
        }
    }
    const char* areas[] = {"左岸1", "右岸1", "合計1", "左岸2", "右岸2", "合計2", "左岸3", "右岸3", "合計3"};
    for (int s = 1; s <= kChangeSections; ++s) {
        insert(out, code, S("T_植物_区間別植生面積変動状況一覧表_1"),
               {S("出力順"), S("河川コード"), S("河川名"), S("距離1"), S("距離2"), S("河川環境横断区分コード"), S("河川環境横断区分")},
               {s, s, S("利根川"), 2.5 * (s - 1), 2.5 * s, 1, S("水際部")});
        for (int c = 1; c <= kChangeClasses; ++c) {
            insert(out, code, S("T_植物_区間別植生面積変動状況一覧表_2"),
                   {S("出力順"), S("河川コード"), S("河川環境横断区分コード"), S("植生基本分類コード"), S("植生基本分類")},
                   {c, s, 1, c, S("基本分類%1").arg(c)});
            for (int i = 1; i <= kChangeCommunities; ++i) {
                QStringList cols{S("出力順"), S("河川コード"), S("河川環境横断区分コード"), S("分類"), S("植生基本分類コード"), S("植生群落コード"),
                                 S("植生群落"), S("特記事項")};
                SqlParams values{i, s, 1, 1, c, (c - 1) * kChangeCommunities + i, S("群落%1").arg((c - 1) * kChangeCommunities + i),
                                 i % 5 == 0 ? S("前回調査から拡大") : QString()};
                for (int f = 0; f < 9; ++f) {
                    cols << S(areas[f]);
                    values.push_back(double((s + c + i + f) % 40) * 0.25);
                }
                insert(out, code, S("T_植物_区間別植生面積変動状況一覧表_3"), cols, values);
            }
        }
        QStringList cols{S("河川コード"), S("河川環境横断区分コード"), S("分類")};
        SqlParams values{s, 1, 3};
        for (int f = 0; f < 9; ++f) {
            cols << S(areas[f]);
            values.push_back(100.0 + f);
        }
        insert(out, code, S("T_植物_区間別植生面積変動状況一覧表_3"), cols, values);
    }
}

// The vegetation area lists (整理 352, 353) over a river base-map project and
// the dam confirmation lists (整理 2 and 14) over a dam flora and a dam
// base-map project, each report's ratio alone and each edition's whole.
bool runPlantAreaSheets(const bench::LargeProject& lp, const QString& out, bool copy, const QString& photoFolder, const QString& mapFolder)
{
    const int32_t areaCode = lp.project + 12, damFloraCode = lp.project + 13, damBaseMapCode = lp.project + 14;
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writeProjectHeader(*output, areaCode, lp.kanri + QStringLiteral("P"), 2, S("河川水辺の国勢調査（河川環境基図）"));
        writeAreaListRows(*output, areaCode);
        writeDamHeader(*output, damFloraCode, lp.kanri + QStringLiteral("Q"), kBunyaPlant, S("植物"), 1);
        writeListTables(*output, damFloraCode, true);
        writeDamHeader(*output, damBaseMapCode, lp.kanri + QStringLiteral("R"), kBunyaPlant, S("植物"), kSyubetuKihonzu);
        writeListTables(*output, damBaseMapCode, true);
        ws.CommitTrans();
    }
    ReportLib.AppConfig.Systemflag = 0;
    if (!GetKihonData(areaCode)) {
        std::fprintf(stderr, "no base-map project header\n");
        return false;
    }
    if (!compareEachReport("vegetation area lists", {{2, 352}, {2, 353}}, out, copy, photoFolder, mapFolder)) return false;
    ReportLib.AppConfig.Systemflag = 1;
    const struct {
        int32_t code;
        const char* what;
    } dams[] = {{damFloraCode, "dam flora confirmation lists"}, {damBaseMapCode, "dam base-map confirmation lists"}};
    for (const auto& d : dams) {
        if (!GetKihonDataDam(d.code)) {
            std::fprintf(stderr, "no dam plant project header\n");
            return false;
        }
        if (!compareEachReport(d.what, {{2, 2}, {2, 14}}, out, copy, photoFolder, mapFolder)) return false;
    }
    ReportLib.AppConfig.Systemflag = 0;
    return true;
}

// The river amphibian and insect sheets: the trap (503) and sighting (501)
// field sheets of an amphibian project and the insect field sheet (601), each
// over 50 districts × 4 rounds of 20 records (traps four a round), and the
// confirmation lists (整理 2) of both groups over 300 species × 200 columns
// (the amphibian list's species in its three bands of 100, each band over the
// 200 columns); their report tables written as the aggregation fills them.
constexpr int kAmphibianDistricts = 50;
constexpr int kAmphibianRounds = 4;
constexpr int kAmphibianRecords = 20;
constexpr int kAmphibianTraps = 4;
constexpr int kAmphibianListSpecies = 300;
constexpr int kAmphibianListColumns = 200;
constexpr int kAmphibianBands = 3;

QString amphibianDate(int round, int day) { return S("2016/%1/%2").arg(round + 4).arg(day); }

// A district of a field sheet's district table (the columns its sheet prints).
void writeAmphibianDistrict(Database& out, int32_t code, const QString& table, int d, const char* prefix)
{
    insert(out, code, table, {S("出力順"), S("調査地区"), S("地区番号"), S("地区名"), S("距離1"), S("距離2"), S("総合調査地区"), S("河床勾配")},
           {d, d, S("%1-%2").arg(QString::fromUtf8(prefix)).arg(d), S("利根川%1k地区").arg(d * 2), d * 2.0, d * 2.0 + 0.8,
            d % 5 == 0 ? 1 : 0, 200});
}

// A confirmation list (tables _1 to _5 of stem): species × columns, a count
// in every cell; with bands, each band's species over every column.
void writeConfirmationListRows(Database& out, int32_t code, const QString& stem, bool bands)
{
    const int bandCount = bands ? kAmphibianBands : 1;
    const int perBand = kAmphibianListSpecies / bandCount;
    // the band's code on every row of a banded list
    const auto withBand = [bands](QStringList cols, SqlParams values, int b) {
        if (bands) {
            cols << S("両爬哺分類コード");
            values.push_back(SqlParam(Value(b)));
        }
        return std::pair{cols, values};
    };
    for (int b = 1; b <= bandCount; ++b) {
        for (int c = 1; c <= kAmphibianListColumns; ++c) {
            const int kind = c <= 4 ? 0 : c <= 50 ? 1 : 2;
            const int district = kind == 0 ? 0 : kind == 1 ? c - 4 : (c - 51) / 3 + 1;
            const int round = kind == 2 ? (c - 51) % 3 + 1 : 0;
            auto [cols2, values2] = withBand({S("横出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("名称")},
                                             {c, kind, district, round, c, kind == 1 ? S("地区%1").arg(district) : S("第%1回").arg(round + 1)}, b);
            insert(out, code, stem + u'2', cols2, values2);
            auto [cols4, values4] =
                withBand({S("出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("種数")}, {c, kind, district, round, c, perBand}, b);
            insert(out, code, stem + u'4', cols4, values4);
        }
        for (int k = (b - 1) * perBand + 1; k <= b * perBand; ++k) {
            auto [cols1, values1] =
                bands ? withBand({S("出力順"), S("No"), S("科名"), S("和名"), S("移動中等"), S("確認方法"), S("確認状態")},
                                 {k, QString::number(k), S("科%1").arg(k / 4), S("ニホンアマガエル%1").arg(k), k % 3, S("目撃、鳴き声"),
                                  S("成体、幼体")},
                                 b)
                      : withBand({S("出力順"), S("No"), S("目名"), S("科名"), S("和名"), S("移動中等"), S("任意"), S("ライト")},
                                 {k, QString::number(k), S("目%1").arg(k / 20), S("科%1").arg(k / 4), S("ナミテントウ%1").arg(k), k % 3, 1,
                                  k % 2},
                                 b);
            insert(out, code, stem + u'1', cols1, values1);
            for (int c = 1; c <= kAmphibianListColumns; ++c) {
                const int kind = c <= 4 ? 0 : c <= 50 ? 1 : 2;
                const int district = kind == 0 ? 0 : kind == 1 ? c - 4 : (c - 51) / 3 + 1;
                const int round = kind == 2 ? (c - 51) % 3 + 1 : 0;
                auto [cols3, values3] = withBand({S("出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("個体数")},
                                                 {k, kind, district, round, c, (k + c) % 20 + 1}, b);
                insert(out, code, stem + u'3', cols3, values3);
            }
        }
        auto [cols5, values5] = withBand({S("移動中等の種数合計")}, {perBand / 3}, b);
        insert(out, code, stem + u'5', cols5, values5);
    }
}

void writeAmphibianRows(Database& out, int32_t code, const QString& kanri)
{
    writeRiverHeader(out, code, kanri, kBunyaRyohaho, S("両生類・爬虫類・哺乳類"), 1, S("河川水辺の国勢調査（両生類・爬虫類・哺乳類）"));
    const QString trap = S("T_両爬哺_トラップ法調査票_"), sight = S("T_両爬哺_目撃法フィールドサイン法等調査票");
    int order = 0;
    for (int d = 1; d <= kAmphibianDistricts; ++d) {
        writeAmphibianDistrict(out, code, trap + u'1', d, "A");
        writeAmphibianDistrict(out, code, sight + u'1', d, "A");
        for (int r = 1; r <= kAmphibianRounds; ++r) {
            ++order;
            insert(out, code, trap + u'2',
                   {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("設置年月日"), S("設置時刻自"), S("設置時刻至"), S("設置天候"), S("設置風の状況"),
                    S("設置気温"), S("見回り年月日1"), S("見回り時刻1"), S("見回り天候1"), S("見回り風の状況1"), S("見回り気温1"), S("特記事項")},
                   {order, d, r, S("春季"), amphibianDate(r, 10), S("16:00:00"), S("17:30:00"), S("晴れ"), S("弱い"), 18.5, amphibianDate(r, 11),
                    S("07:00:00"), S("曇り"), S("無風"), 14.0, S("前日の降雨で水位がやや高い。")});
            insert(out, code, sight + u'2',
                   {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("調査年月日1"), S("調査年月日2"), S("調査時刻1"), S("調査時刻2"), S("天候"),
                    S("天候コード"), S("気温"), S("特記事項")},
                   {order, d, r, S("春季"), amphibianDate(r, 12), amphibianDate(r, 13), S("09:00:00"), S("15:00:00"), S("晴れ"), 1, 20.0,
                    S("河畔林の林縁を中心に踏査した。")});
            for (int t = 1; t <= kAmphibianTraps; ++t)
                insert(out, code, trap + u'3',
                       {S("出力順"), S("調査地区"), S("調査回"), S("トラップ箇所番号"), S("トラップ種類"), S("餌の種類"), S("環境"), S("設置数"), S("回収数")},
                       {t, d, r, S("T%1").arg(t), S("シャーマントラップ"), S("落花生"), S("ヨシ原の縁"), 10, 10});
            for (int k = 1; k <= kAmphibianRecords; ++k) {
                insert(out, code, trap + u'4',
                       {S("出力順"), S("調査地区"), S("調査回"), S("トラップ箇所番号"), S("種名"), S("性別"), S("頭胴長"), S("尾長"), S("後趾長"),
                        S("耳長"), S("体重"), S("前趾長"), S("前趾幅"), S("重要種"), S("写真の有無"), S("備考"), S("捕獲日")},
                       {k, d, r, S("T%1").arg((k - 1) % kAmphibianTraps + 1), S("アカネズミ%1").arg(k), k % 2 ? S("♂") : S("♀"), 95.5, 88.0,
                        23.5, 15.0, 32.5, 10.0, 4.5, k % 7 == 0 ? 1 : 0, 1,
                        k % 5 == 0 ? S("放獣時に個体の写真を撮影し、前趾の計測を二度行った。") : QString(), amphibianDate(r, 11)});
                insert(out, code, sight + u'3',
                       {S("出力順"), S("調査地区"), S("調査回"), S("確認方法"), S("確認状態"), S("種名"), S("個体数"), S("観察環境"), S("重要種"),
                        S("写真の有無"), S("備考")},
                       {k, d, r, k % 3 ? S("目撃") : S("フィールドサイン（足跡）"), S("成体"), S("ニホンアカガエル%1").arg(k), k % 4 + 1,
                        S("水田脇の水路"), k % 6 == 0 ? S("1") : S("0"), 1,
                        k % 4 == 0 ? S("水路の泥上に連続した足跡を確認した。") : QString()});
            }
            writeRoundStaff(out, code, d, r, 3055);
            writeRoundStaff(out, code, d, r, 3054);
        }
    }
    writeConfirmationListRows(out, code, S("T_両爬哺_確認状況一覧表_"), true);
}

void writeInsectRows(Database& out, int32_t code, const QString& kanri)
{
    writeRiverHeader(out, code, kanri, kBunyaInsect, S("陸上昆虫類等"), 1, S("河川水辺の国勢調査（陸上昆虫類等）"));
    const QString sheet = S("T_昆虫_現地調査票_");
    int order = 0;
    for (int d = 1; d <= kAmphibianDistricts; ++d) {
        writeAmphibianDistrict(out, code, sheet + u'1', d, "K");
        for (int r = 1; r <= kAmphibianRounds; ++r) {
            insert(out, code, sheet + u'2',
                   {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("調査年月日1"), S("調査年月日2"), S("天候"), S("天候コード"), S("風の状況"),
                    S("風の状況コード"), S("気温"), S("特記事項")},
                   {++order, d, r, S("夏季"), amphibianDate(r, 20), amphibianDate(r, 22), S("晴れ"), 1, S("弱い"), 1, 26.5,
                    S("ライトトラップは新月の前後に設置した。")});
            for (int k = 1; k <= kAmphibianRecords; ++k)
                insert(out, code, sheet + u'3',
                       {S("出力順"), S("調査地区"), S("調査回"), S("採集番号"), S("採集方法コード"), S("採集方法"), S("調査年月日1"), S("調査年月日2"),
                        S("調査時刻1"), S("調査時刻2"), S("状況備考")},
                       {k, d, r, k, k % 5 + 1, S("任意採集法"), amphibianDate(r, 20), amphibianDate(r, 21), S("09:00:00"), S("16:00:00"),
                        k % 3 == 0 ? S("草地と河畔林の林縁でスウィーピングとビーティングを行った。\r\n設置環境:ヨシ群落\r\n回収個数:10")
                                   : S("河原の草地で採集した。")});
            writeRoundStaff(out, code, d, r, 0);
        }
    }
    writeConfirmationListRows(out, code, S("T_昆虫_確認状況一覧表_"), false);
}

// The river amphibian and insect sheets, each report's time beside its reference's.
bool runAmphibianInsectSheets(const bench::LargeProject& lp, const QString& out, bool copy, const QString& photoFolder,
                              const QString& mapFolder)
{
    const int32_t amphibianCode = lp.project + 10, insectCode = lp.project + 11;
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writeAmphibianRows(*output, amphibianCode, lp.kanri + QStringLiteral("A"));
        writeInsectRows(*output, insectCode, lp.kanri + QStringLiteral("I"));
        ws.CommitTrans();
    }
    ReportLib.AppConfig.Systemflag = 0;
    if (!GetKihonData(amphibianCode)) {
        std::fprintf(stderr, "no amphibian project header\n");
        return false;
    }
    if (!compareEachReport("amphibian sheets", {{1, 503}, {1, 501}, {2, 2}}, out, copy, photoFolder, mapFolder)) return false;
    if (!GetKihonData(insectCode)) {
        std::fprintf(stderr, "no insect project header\n");
        return false;
    }
    return compareEachReport("insect sheets", {{1, 601}, {2, 2}}, out, copy, photoFolder, mapFolder);
}

// The dam amphibian field sheets' tables: districts with their survey
// environment, rounds with the dam round's fields, placements, captures
// with their trap and bait, sighting records and both staff lists.
void writeAmphibianDamRows(Database& out, int32_t code, const QString& kanri)
{
    writeDamHeader(out, code, kanri, kBunyaRyohaho, S("両生類・爬虫類・哺乳類"));
    const QString trap = S("T_両爬哺_トラップ法調査票_"), sight = S("T_両爬哺_目撃法フィールドサイン法等調査票");
    QStringList districtColumns{S("出力順"), S("調査地区"), S("地区番号"), S("地区名"), S("ダム湖環境エリア区分")};
    for (int e = 1; e <= 18; ++e) districtColumns << S("調査環境%1").arg(e);
    int order = 0;
    for (int d = 1; d <= kAmphibianDistricts; ++d) {
        SqlParams district{d, d, S("AD-%1").arg(d), S("奥利根湖湖岸%1地区").arg(d), d % 2 ? S("ダム湖岸") : S("流入河川")};
        for (int e = 1; e <= 18; ++e) district.push_back(SqlParam(Value(e % 4 == 0 ? S("20") : e % 3 == 0 ? S("+") : QString())));
        insert(out, code, trap + u'1', districtColumns, district);
        insert(out, code, sight + u'1', districtColumns, district);
        for (int r = 1; r <= kAmphibianRounds; ++r) {
            ++order;
            insert(out, code, trap + u'2',
                   {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("季節コード"), S("設置年月日"), S("設置時刻自"), S("設置時刻至"), S("設置天候"),
                    S("設置風の状況"), S("設置気温"), S("見回り年月日1"), S("見回り時刻1"), S("見回り天候1"), S("見回り風の状況1"), S("見回り気温1"),
                    S("特記事項")},
                   {order, d, r, S("春季"), 1, amphibianDate(r, 10), S("16:00:00"), S("17:30:00"), S("晴れ"), S("弱い"), 18.5,
                    amphibianDate(r, 11), S("07:00:00"), S("曇り"), S("無風"), 14.0, S("湖岸の水位が前日より下がっていた。")});
            insert(out, code, sight + u'2',
                   {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("季節コード"), S("調査年月日1"), S("調査年月日2"), S("調査時刻1"), S("調査時刻2"),
                    S("天候"), S("天候コード"), S("気温"), S("風の状況"), S("風の状況コード"), S("特記事項")},
                   {order, d, r, S("春季"), 1, amphibianDate(r, 12), amphibianDate(r, 13), S("09:00:00"), S("15:00:00"), S("晴れ"), 1, 20.0,
                    S("弱い"), 1, S("湖岸の林縁を中心に踏査した。")});
            for (int t = 1; t <= kAmphibianTraps; ++t)
                insert(out, code, trap + u'3',
                       {S("出力順"), S("調査地区"), S("調査回"), S("トラップ箇所番号"), S("トラップ種類"), S("餌の種類"), S("環境"), S("設置数"), S("回収数")},
                       {t, d, r, t, S("シャーマントラップ"), S("落花生"), S("湖岸の草地"), 10, 10});
            for (int k = 1; k <= kAmphibianRecords; ++k) {
                insert(out, code, trap + u'4',
                       {S("出力順"), S("調査地区"), S("調査回"), S("トラップ箇所番号"), S("種名"), S("トラップ種類"), S("餌の種類"), S("性別"), S("頭胴長"),
                        S("尾長"), S("後趾長"), S("耳長"), S("体重"), S("前趾長"), S("前趾幅"), S("写真の有無"), S("標本の有無"), S("備考"), S("捕獲日")},
                       {k, d, r, (k - 1) % kAmphibianTraps + 1, S("アカネズミ%1").arg(k), S("シャーマントラップ"), S("落花生"),
                        k % 2 ? S("♂") : S("♀"), 95.5, 88.0, 23.5, 15.0, 32.5, 10.0, 4.5, 1, k % 3 == 0 ? 1 : 0,
                        k % 5 == 0 ? S("放獣時に個体の写真を撮影し、前趾の計測を二度行った。") : QString(), amphibianDate(r, 11)});
                insert(out, code, sight + u'3',
                       {S("出力順"), S("調査地区"), S("調査回"), S("確認方法"), S("確認状態"), S("種名"), S("個体数"), S("観察環境"), S("写真の有無"),
                        S("標本の有無"), S("備考")},
                       {k, d, r, k % 3 ? S("目撃") : S("フィールドサイン（足跡）"), S("成体"), S("ニホンアカガエル%1").arg(k), k % 4 + 1,
                        S("湖岸の湿地"), 1, 0, k % 4 == 0 ? S("湖岸の泥上に連続した足跡を確認した。") : QString()});
            }
            writeRoundStaff(out, code, d, r, 3055);
            writeRoundStaff(out, code, d, r, 3054);
        }
    }
}

// The dam amphibian field sheets, each report's time beside its reference's.
bool runAmphibianDamSheets(const bench::LargeProject& lp, const QString& out, bool copy, const QString& photoFolder,
                           const QString& mapFolder)
{
    const int32_t code = lp.project + 17;
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writeAmphibianDamRows(*output, code, lp.kanri + QStringLiteral("AD"));
        ws.CommitTrans();
    }
    ReportLib.AppConfig.Systemflag = 1;
    if (!GetKihonDataDam(code)) {
        std::fprintf(stderr, "no dam amphibian project header\n");
        return false;
    }
    return compareEachReport("amphibian sheets, dam edition", {{1, 503}, {1, 501}}, out, copy, photoFolder, mapFolder);
}

// Part amphibian-lists: the dam amphibian confirmation lists (整理 2 and 14)
// of 300 species in three classes of 100, each class over 200 columns
// (counts as the aggregation writes them, "3(2)+"), and the multi-year list
// (整理 4) of both editions, 300 species in three classes over twelve years;
// their report tables written as the aggregation fills them.
constexpr int kAmphibianYears = 12;

void writeDamAmphibianListRows(Database& out, int32_t code)
{
    const QString stem = S("T_両爬哺_確認状況一覧表（ダム湖）_");
    const int perClass = kAmphibianListSpecies / kAmphibianBands;
    for (int b = 1; b <= kAmphibianBands; ++b) {
        for (int c = 1; c <= kAmphibianListColumns; ++c) {
            const int kind = c <= 4 ? 0 : c <= 50 ? 1 : 2;
            const int district = kind == 0 ? 0 : kind == 1 ? c - 4 : (c - 51) / 3 + 1;
            const int round = kind == 2 ? (c - 51) % 3 + 1 : 0;
            insert(out, code, stem + u'2', {S("横出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("名称"), S("両爬哺分類コード")},
                   {c, kind, district, round, c, kind == 1 ? S("地区%1").arg(district) : S("第%1回").arg(round + 1), b});
            insert(out, code, stem + u'4',
                   {S("出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("種数合計１"), S("種数合計２"), S("両爬哺分類コード")},
                   {c, kind, district, round, c, perClass, perClass / 2, b});
        }
        for (int k = (b - 1) * perClass + 1; k <= b * perClass; ++k) {
            insert(out, code, stem + u'1', {S("出力順"), S("No"), S("科名"), S("和名"), S("確認方法"), S("確認状態"), S("両爬哺分類コード")},
                   {k, QString::number(k), S("科%1").arg(k / 4), S("ニホンアマガエル%1").arg(k), S("目撃、鳴き声"), S("成体、幼体"), b});
            for (int c = 1; c <= kAmphibianListColumns; ++c) {
                const int kind = c <= 4 ? 0 : c <= 50 ? 1 : 2;
                const int district = kind == 0 ? 0 : kind == 1 ? c - 4 : (c - 51) / 3 + 1;
                const int round = kind == 2 ? (c - 51) % 3 + 1 : 0;
                insert(out, code, stem + u'3', {S("出力順"), S("分類"), S("調査地区"), S("調査回"), S("コード"), S("個体数"), S("両爬哺分類コード")},
                       {k, kind, district, round, c, S("%1(%2)+").arg((k + c) % 20 + 1).arg((k + c) % 3), b});
            }
        }
    }
}

void writeAmphibianMultiYearRows(Database& out, int32_t code)
{
    const int perClass = kAmphibianListSpecies / kAmphibianBands;
    for (int b = 1; b <= kAmphibianBands; ++b) {
        QStringList cols{S("出力順"), S("両爬哺分類"), S("重要種種数"), S("外来種種数")};
        SqlParams values{b, b, 12, 3};
        for (int y = 1; y <= kAmphibianYears; ++y) {
            cols << S("年度%1").arg(y) << S("年度%1種数").arg(y);
            values.push_back(SqlParam(Value(1994 + 2 * y)));
            values.push_back(SqlParam(Value(perClass - y)));
        }
        insert(out, code, S("T_両爬哺_経年確認状況一覧表_2"), cols, values);
        for (int k = 1; k <= perClass; ++k) {
            QStringList lineCols{S("出力順"), S("両爬哺分類"), S("No"), S("種名"), S("重要種区分名"), S("外来種区分")};
            SqlParams line{k, b, QString::number(k), S("ニホンアカガエル%1").arg(k), k % 8 == 0 ? S("国RL") : QString(),
                           k % 25 == 0 ? S("特定") : QString()};
            for (int y = 1; y <= kAmphibianYears; ++y) {
                lineCols << S("年度%1").arg(y);
                line.push_back(SqlParam(Value((k + y) % 4 ? S("捕獲-成体") : QString())));
            }
            insert(out, code, S("T_両爬哺_経年確認状況一覧表_1"), lineCols, line);
        }
    }
}

// The amphibian lists of both editions, each report's time beside its reference's.
bool runAmphibianListSheets(const bench::LargeProject& lp, const QString& out, bool copy, const QString& photoFolder,
                            const QString& mapFolder)
{
    const int32_t riverCode = lp.project + 18, damCode = lp.project + 19;
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writeRiverHeader(*output, riverCode, lp.kanri + QStringLiteral("AL"), kBunyaRyohaho, S("両生類・爬虫類・哺乳類"), 1,
                         S("河川水辺の国勢調査（両生類・爬虫類・哺乳類）"));
        writeAmphibianMultiYearRows(*output, riverCode);
        writeDamHeader(*output, damCode, lp.kanri + QStringLiteral("ALD"), kBunyaRyohaho, S("両生類・爬虫類・哺乳類"));
        writeDamAmphibianListRows(*output, damCode);
        writeAmphibianMultiYearRows(*output, damCode);
        ws.CommitTrans();
    }
    ReportLib.AppConfig.Systemflag = 0;
    if (!GetKihonData(riverCode)) {
        std::fprintf(stderr, "no amphibian project header\n");
        return false;
    }
    if (!compareEachReport("amphibian multi-year list", {{2, 4}}, out, copy, photoFolder, mapFolder)) return false;
    ReportLib.AppConfig.Systemflag = 1;
    if (!GetKihonDataDam(damCode)) {
        std::fprintf(stderr, "no dam amphibian project header\n");
        return false;
    }
    const bool done = compareEachReport("dam amphibian lists", {{2, 2}, {2, 14}, {2, 4}}, out, copy, photoFolder, mapFolder);
    ReportLib.AppConfig.Systemflag = 0;
    return done;
}

// ---- the dam multi-year and important-species lists

// The benthic multi-year list of the dam edition: 300 species under 24
// classes, orders and families (each heading printed where it changes), in
// twelve year slots (three column blocks).
void writeDamBenthicMultiYearRows(Database& out, int32_t code)
{
    for (const char* t : {"T_底生動物_経年確認状況一覧表_1", "T_底生動物_経年確認状況一覧表_2"})
        out.Execute(S("DELETE FROM [%1] WHERE 業務コード=?").arg(S(t)), {code});
    QStringList yearColumns, countColumns;
    SqlParams years{1};
    for (int y = 1; y <= 12; ++y) {
        yearColumns << S("年度%1").arg(y);
        countColumns << S("年度%1種数").arg(y);
        years.push_back(2004 + 2 * y);
    }
    for (int y = 1; y <= 12; ++y) years.push_back(200 + y);
    insert(out, code, S("T_底生動物_経年確認状況一覧表_2"), QStringList{S("出力順")} + yearColumns + countColumns, years);
    for (int k = 1; k <= 300; ++k) {
        SqlParams row{k, QString::number(k), k % 9 == 0 ? S("底生種%1（亜種を含む長い和名の例）").arg(k) : S("底生種%1").arg(k),
                      S("綱%1").arg(k / 100), S("目%1").arg(k / 30), S("科%1").arg(k / 12), S("Genus species %1").arg(k)};
        for (int y = 1; y <= 12; ++y) row.push_back((k + y) % 3 == 0 ? Value(S("1")) : Value::null());
        insert(out, code, S("T_底生動物_経年確認状況一覧表_1"),
               QStringList{S("出力順"), S("No"), S("種名"), S("網名"), S("目名"), S("科名"), S("学名")} + yearColumns, row);
    }
}

// The dam edition's multi-year and important-species lists: the dam fish
// project (the summary rows of the river fish project: 300 species in twelve
// years, 120 important-species lines under eight legend lines) and a dam
// benthic project.
bool runDamMultiYearSheets(const bench::LargeProject& lp, const QString& out, bool copy, const QString& photoFolder,
                           const QString& mapFolder)
{
    const int32_t fishCode = lp.project + 23, benthicCode = lp.project + 24;
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writeDamHeader(*output, fishCode, lp.kanri + QStringLiteral("MY"), kBunyaFish, S("魚類"));
        writeSummaryRows(*output, fishCode);
        writeDamHeader(*output, benthicCode, lp.kanri + QStringLiteral("MY2"), kBunyaBenthos, S("底生動物"));
        writeDamBenthicMultiYearRows(*output, benthicCode);
        ws.CommitTrans();
    }
    ReportLib.AppConfig.Systemflag = 1;
    if (!GetKihonDataDam(fishCode)) {
        std::fprintf(stderr, "no dam fish project header\n");
        return false;
    }
    if (!compareEachReport("dam fish multi-year and important-species lists", {{2, 4}, {2, 1}}, out, copy, photoFolder, mapFolder))
        return false;
    if (!GetKihonDataDam(benthicCode)) {
        std::fprintf(stderr, "no dam benthic project header\n");
        return false;
    }
    return compareEachReport("dam benthic multi-year list", {{2, 4}}, out, copy, photoFolder, mapFolder);
}

// The insect identification records of both editions (現地調査 10) and the
// dam edition's insect field sheet (601) over 50 districts × 4 rounds: each
// record page of 40 species (every species counted by four methods and two
// placements of three), each field-sheet round of 20 collections.
constexpr int kInsectRecordSpecies = 40;
constexpr int kInsectCollections = 20;

void writeInsectIdentificationRows(Database& out, int32_t code, bool dam)
{
    const QString stem = S("T_昆虫_同定結果記録票_");
    int order = 0;
    for (int d = 1; d <= kAmphibianDistricts; ++d)
        for (int r = 1; r <= kAmphibianRounds; ++r) {
            insert(out, code, stem + u'1', {S("出力順"), S("調査地区"), S("調査回"), S("地区番号"), S("地区名"), S("調査年月日"), S("特記事項")},
                   {++order, d, r, S("K-%1").arg(d), S("利根川%1k地区").arg(d * 2), amphibianDate(r, 20),
                    dam ? S("ピットフォールトラップは降雨で一部が冠水した。") : QString()});
            const char* const places[] = {"ヨシ群落", "河畔林の林床", "礫河原"};
            for (int p = 0; p < 3; ++p)
                insert(out, code, stem + u'2', {S("出力順"), S("調査地区"), S("調査回"), S("採集方法コード"), S("群落コード"), S("設置環境")},
                       {p + 1, d, r, 3, 100 + p, S(places[p])});
            for (int k = 1; k <= kInsectRecordSpecies; ++k) {
                insert(out, code, stem + u'3',
                       {S("出力順"), S("調査地区"), S("調査回"), S("No"), S("目名"), S("科名"), S("種名"), S("個体数"), S("重要種区分名"), S("外来種区分"),
                        S("初めて確認された種"), S("未掲載種"), S("備考")},
                       {k, d, r, QString::number(k), S("コウチュウ目%1").arg(k / 10), S("オサムシ科%1").arg(k / 3),
                        k % 11 == 0 ? S("キベリマルクビゴミムシ（後翅の退化した地域個体群を含む）%1").arg(k) : S("アオゴミムシ%1").arg(k), k * 3,
                        k % 13 == 0 ? S("環境省NT") : QString(), k % 17 == 0 ? S("国外") : QString(), k % 5 == 0 ? 1 : 0, k % 19 == 0 ? k : 0,
                        k % 7 == 0 ? S("灯火に飛来した個体") : QString()});
                const int methods[][2] = {{1, 0}, {2, 0}, {3, 100}, {3, 102}, {4, 0}, {99, 0}};
                for (const auto& m : methods)
                    insert(out, code, stem + u'4', {S("出力順"), S("調査地区"), S("調査回"), S("採集方法コード"), S("群落コード"), S("個体数")},
                           {k, d, r, m[0], m[1], k % 4 + m[0] % 5});
            }
            writeRoundStaff(out, code, d, r, 0);
        }
    for (int i = 1; i <= 3; ++i)
        insert(out, code, S("T_重要種凡例"), {S("整列番号"), S("重要種指定区分コード"), S("重要種指定区分"), S("備考")},
               {i, i, S("重%1").arg(i), S("重要種の指定区分%1").arg(i)});
    for (int i = 1; i <= 2; ++i)
        insert(out, code, S("T_外来種凡例"), {S("整列番号"), S("外来種区分コード"), S("外来種区分"), S("備考")},
               {i, i, S("外%1").arg(i), S("外来種の区分%1").arg(i)});
}

void writeInsectDamFieldRows(Database& out, int32_t code)
{
    const QString sheet = S("T_昆虫_現地調査票_");
    int order = 0;
    for (int d = 1; d <= kAmphibianDistricts; ++d) {
        QStringList cols{S("出力順"), S("調査地区"), S("地区番号"), S("地区名"), S("ダム湖環境エリア区分")};
        SqlParams values{d, d, S("K-%1").arg(d), S("奥利根湖%1地区").arg(d), d % 2 ? S("ダム湖") : S("流入河川")};
        for (int e = 1; e <= 18; ++e) {
            cols << S("調査環境%1").arg(e);
            values.push_back(SqlParam(Value((d + e) % 3 ? S("+") : S("12"))));
        }
        insert(out, code, sheet + u'1', cols, values);
        for (int r = 1; r <= kAmphibianRounds; ++r) {
            insert(out, code, sheet + u'2',
                   {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("季節コード"), S("天候"), S("天候コード"), S("風の状況"), S("風の状況コード"),
                    S("気温"), S("特記事項")},
                   {++order, d, r, S("夏季"), 2, S("晴れ"), 1, S("弱い"), 1, 26.5, S("ライトトラップは新月の前後に設置した。")});
            for (int k = 1; k <= kInsectCollections; ++k)
                insert(out, code, sheet + u'3',
                       {S("出力順"), S("調査地区"), S("調査回"), S("採集番号"), S("採集方法コード"), S("採集方法"), S("調査年月日1"), S("調査年月日2"),
                        S("調査時刻1"), S("調査時刻2"), S("状況備考")},
                       {k, d, r, k, k % 5 + 1, S("任意採集法"), amphibianDate(r, 20), amphibianDate(r, 21), S("09:00:00"), S("16:00:00"),
                        k % 3 == 0 ? S("草地と河畔林の林縁でスウィーピングとビーティングを行った。\r\n設置環境:ヨシ群落\r\n回収個数:10")
                                   : S("湖岸の草地で採集した。")});
        }
    }
}

// The insect identification records of both editions and the dam edition's
// insect field sheet, each report's time beside its reference's.
bool runInsectSheetsDam(const bench::LargeProject& lp, const QString& out, bool copy, const QString& photoFolder,
                        const QString& mapFolder)
{
    const int32_t riverCode = lp.project + 15, damCode = lp.project + 16;
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writeRiverHeader(*output, riverCode, lp.kanri + QStringLiteral("IR"), kBunyaInsect, S("陸上昆虫類等"), 1,
                         S("河川水辺の国勢調査（陸上昆虫類等）"));
        writeInsectIdentificationRows(*output, riverCode, false);
        writeDamHeader(*output, damCode, lp.kanri + QStringLiteral("ID"), kBunyaInsect, S("陸上昆虫類等"));
        writeInsectIdentificationRows(*output, damCode, true);
        writeInsectDamFieldRows(*output, damCode);
        ws.CommitTrans();
    }
    ReportLib.AppConfig.Systemflag = 0;
    if (!GetKihonData(riverCode)) {
        std::fprintf(stderr, "no river insect project header\n");
        return false;
    }
    if (!compareEachReport("insect identification record, river edition", {{1, 10}}, out, copy, photoFolder, mapFolder))
        return false;
    ReportLib.AppConfig.Systemflag = 1;
    if (!GetKihonDataDam(damCode)) {
        std::fprintf(stderr, "no dam insect project header\n");
        return false;
    }
    return compareEachReport("insect sheets, dam edition", {{1, 10}, {1, 601}}, out, copy, photoFolder, mapFolder);
}

// Part plants-dam: the dam edition's plant and base-map sheets. The dam flora
// project: the field sheet (301) over 50 districts × 4 rounds × 300 species
// (a two-line remark now and then) and its survey execution list (現地調査
// 12, 600 districts and 600 rounds). The dam base-map project: the
// composition sheet 1 (353) over the quadrats of the river part's writer,
// the water-area and structure sheets (361-364) over its 600 rows, the
// waterside and river-bed type sheets (367, 366) and the execution list
// (12) of 600 rows a list. Each report's ratio alone and each project's whole.
void writeDamFloraRows(Database& out, int32_t code, const QString& kanri)
{
    writeDamHeader(out, code, kanri, kBunyaPlant, S("植物"));
    const QString remark = S("湖岸の礫地に点在し、個体数は少ない。\n開花個体を確認。");
    int roundOrder = 0, speciesOrder = 0;
    for (int d = 1; d <= kPlantDistricts; ++d) {
        insert(out, code, S("T_植物_現地調査票1（ダム湖）_1"), {S("出力順"), S("調査地区"), S("ダム湖環境エリア区分"), S("地区番号"), S("地区名")},
               {d, d, S("ダム湖岸"), S("PD-%1").arg(d), S("植物地区%1").arg(d)});
        for (int r = 1; r <= kPlantRounds; ++r) {
            insert(out, code, S("T_植物_現地調査票1（ダム湖）_2"),
                   {S("出力順"), S("調査地区"), S("調査回"), S("季節"), S("季節コード"), S("季節その他"), S("調査年月日1"), S("調査年月日2"),
                    S("調査時刻1"), S("調査時刻2"), S("天候"), S("天候コード"), S("特記事項")},
                   {++roundOrder, d, r, S("春季"), r == 4 ? 9 : 1, r == 4 ? S("梅雨期") : QString(), S("2016/05/10"), S("2016/05/11"),
                    S("09:30:00"), S("15:00:00"), S("晴れ"), 1, S("湖岸の植生は前回調査から大きな変化なし。")});
            for (int k = 1; k <= kPlantSpecies; ++k)
                insert(out, code, S("T_植物_現地調査票1（ダム湖）_3"),
                       {S("出力順"), S("調査地区"), S("調査回"), S("種名"), S("重要種"), S("特定外来生物"), S("備考")},
                       {++speciesOrder, d, r, S("植物種%1").arg(k), k % 30 == 0 ? S("○") : S("0"), k % 45 == 0 ? S("○") : QString(),
                        k % 25 == 0 ? remark : QString()});
            writeRoundStaff(out, code, d, r, 0);
        }
    }
    for (int k = 1; k <= kListRows; ++k) {
        insert(out, code, S("T_植物_調査実施状況一覧表_1"),
               {S("出力順"), S("調査地区"), S("ダム湖環境エリア区分"), S("地区番号"), S("地区名"), S("特徴"), S("選定根拠"), S("前回対応"), S("全体対応")},
               {k, k, S("ダム湖岸"), S("PD-%1").arg(k), S("植物地区%1").arg(k), S("湖岸の砂礫地"),
                k % 6 == 0 ? S("前回調査と同じ地区で、\n湖岸の植生の変化を追うため") : S("前回と同じ"), S("同一地区"), S("全地区")});
        insert(out, code, S("T_植物_調査実施状況一覧表_2"),
               {S("出力順"), S("調査回"), S("季節"), S("季節コード"), S("季節その他"), S("調査時期"), S("選定根拠"), S("地区番号")},
               {k, k, S("春季"), k % 5 == 0 ? 9 : 1, k % 5 == 0 ? S("梅雨期") : QString(), S("5月中旬"),
                k % 4 == 0 ? S("開花期の確認のため、\n春季と秋季に実施") : S("開花期"), S("PD-1～PD-%1").arg(k % 50 + 1)});
    }
}

void writeDamBaseMapRows(Database& out, int32_t code, const QString& kanri, const QString& mapFolder, const QString& data)
{
    // The composition quadrats and the water-area lists as the river parts write them, under the dam header.
    writeBaseMapRows(out, code, kanri, mapFolder, data);
    writeWaterAreaRows(out, code, kanri);
    writeDamHeader(out, code, kanri, kBunyaPlant, S("植物"), kSyubetuKihonzu);
    for (int k = 1; k <= kListRows; ++k) {
        const QString remark = k % 6 == 0 ? S("水際に倒木が多く、\n植生の被度は低い。") : S("特になし");
        insert(out, code, S("T_植物水域調査_水辺環境"),
               {S("出力順"), S("整列番号"), S("水域環境区分"), S("水域環境河床型"), S("河川名"), S("幅"), S("長さ"), S("水深"), S("基質1"), S("植生1"),
                S("植生生育割合1"), S("樹幹の状況1"), S("水際の勾配名1"), S("基質2"), S("植生2"), S("植生生育割合2"), S("樹幹の状況2"),
                S("水際の勾配名2"), S("備考")},
               {k, k, S("流入河川"), S("早瀬"), k % 4 == 0 ? S("奥利根川") : S("利根川"), 12, 40, 0.5, S("礫"), S("ツルヨシ"), 30, 1, S("緩"), S("砂"),
                S("ヨシ"), 50, 2, S("急"), remark});
        insert(out, code, S("T_植物水域調査_河床型"),
               {S("出力順"), S("整列番号"), S("水域環境区分"), S("水域環境河床型"), S("河川名"), S("幅"), S("長さ"), S("水深"), S("河床材料1"),
                S("河床材料2"), S("河床材料3"), S("河床材料4"), S("河床材料5"), S("礫の状態記号"), S("写真"), S("撮影箇所の水深"), S("距離1"),
                S("距離2"), S("河床勾配"), S("備考")},
               {k, k, S("流入河川"), S("平瀬"), k % 4 == 0 ? S("奥利根川") : S("利根川"), 10, 30, 0.4, -1, k % 2 ? -1 : 0, 0, k % 5 ? 0 : -1, 0,
                S("浮き石"), k % 3 ? 0 : -1, 0.3, 0.2 * k, 0.2 * k + 0.4, S("1/%1").arg(200 + k % 50), remark});
        insert(out, code, S("T_植物_調査実施状況一覧表_1"),
               {S("出力順"), S("調査地区"), S("ダム湖環境エリア区分"), S("地区番号"), S("地区名"), S("特徴"), S("選定根拠"), S("前回対応"), S("全体対応")},
               {k, k, S("ダム湖岸"), S("KD-%1").arg(k), S("基図地区%1").arg(k), k % 6 == 0 ? S("湖岸の砂礫地で、\n冠水の影響を受ける") : S("湖岸"),
                S("前回と同じ"), S("同一地区"), S("全地区")});
        insert(out, code, S("T_植物_調査実施状況一覧表_2"),
               {S("出力順"), S("調査回"), S("調査項目コード1"), S("季節"), S("調査時期"), S("選定根拠"), S("地区番号")},
               {k, k, S("群落組成調査"), S("夏季"), S("8月上旬"), k % 4 == 0 ? S("植生の最盛期のため、\n夏季に実施") : S("最盛期"),
                S("KD-%1").arg(k)});
        insert(out, code, S("T_植物_調査実施状況一覧表_3"),
               {S("出力順"), S("ダム湖環境エリア区分"), S("地区番号"), S("植生群落"), S("設置理由")},
               {k, S("ダム湖岸"), S("KD-%1").arg(k), S("ヨシ群落"), k % 5 == 0 ? S("代表的な群落のため、\n継続して調査") : S("代表的な群落")});
    }
}

bool runDamPlantSheets(const bench::LargeProject& lp, const QString& data, const QString& out, bool copy, const QString& photoFolder,
                       const QString& mapFolder)
{
    const int32_t floraCode = lp.project + 26, baseMapCode = lp.project + 28;
    {
        DbWorkspace ws;
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        ws.BeginTrans();
        writeDamFloraRows(*output, floraCode, lp.kanri + QStringLiteral("PD"));
        writeDamBaseMapRows(*output, baseMapCode, lp.kanri + QStringLiteral("KD"), mapFolder, data);
        ws.CommitTrans();
    }
    ReportLib.AppConfig.Systemflag = 1;
    if (!GetKihonDataDam(floraCode)) {
        std::fprintf(stderr, "no dam flora project header\n");
        return false;
    }
    if (!compareEachReport("dam flora sheets", {{1, 301}, {1, 12}}, out, copy, photoFolder, mapFolder)) return false;
    if (!GetKihonDataDam(baseMapCode)) {
        std::fprintf(stderr, "no dam base-map project header\n");
        return false;
    }
    const bool done = compareEachReport("dam base-map sheets", {{1, 353}, {1, 361}, {1, 362}, {1, 363}, {1, 364}, {1, 366}, {1, 367}, {1, 12}},
                                        out, copy, photoFolder, mapFolder);
    ReportLib.AppConfig.Systemflag = 0;
    return done;
}

// ---- the reports no other part makes

// The large project's size for the lists of the remaining reports.
constexpr int kRemainingSpecies = 300;      // species rows of the matrices and lists
constexpr int kRemainingSpots = 50;         // spots along a river (the longitudinal tables)
constexpr int kRemainingRounds = 4;         // rounds of the longitudinal tables
constexpr int kRemainingCooperatives = 50;  // fishery cooperatives, 20 catch rows each
constexpr int kRemainingCatchRows = 20;

// The district maps' files linked into a project's picture folder, as M001.jpg … (the
// names the reference embeds), and a table of their names.
void linkRemainingPictures(Database& out, int32_t code, const QString& table, const QString& folder, const QString& mapFolder)
{
    QDir().mkpath(folder);
    for (int i = 1; i <= kMaps; ++i) {
        const QString name = QStringLiteral("M%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        QFile::link(mapFolder + name, folder + name);
        insert(out, code, table, {S("出力順"), S("ファイル名")}, {i, name});
    }
}

// The fish pre-survey lists: migratory runs (101, 106), fish kills (102),
// fishery cooperatives with five years of catches (103) and stocking places (104).
void writeRemainingFishPresurvey(Database& out, int32_t code, const QStringList& species)
{
    for (int k = 1; k <= kRemainingSpecies; ++k)
        insert(out, code, S("T_魚類_回遊性魚類の遡上降河"),
               {S("出力順"), S("種名"), S("遡上時期"), S("遡上時の全長"), S("降河時期"), S("降河時の全長"), S("活動時間帯"), S("備考"), S("文献聞き取り")},
               {k, species[(k - 1) % species.size()], S("3月～5月"), S("5～8cm"), S("9月～11月"), S("15～25cm"), S("夜間"),
                k % 8 == 0 ? S("河口堰の魚道を遡上する個体を確認。遡上数は年により大きく変動する。") : S("特になし"),
                S("利根川漁業協同組合への聞き取り")});
    for (int k = 1; k <= kListRows; ++k) {
        insert(out, code, S("T_魚類_へい死事例一覧表"),
               {S("出力順"), S("発生日"), S("河川名"), S("市区町村名"), S("場所名"), S("距離1"), S("距離2"), S("へい死魚数"), S("魚種"), S("原因")},
               {k, S("2015/%1/%2").arg(k % 12 + 1).arg(k % 28 + 1), S("利根川"), S("群馬県前橋市"), S("大渡橋下流%1").arg(k), 0.2 * k,
                0.2 * k + 0.5, k * 3, species[k % species.size()],
                k % 7 == 0 ? S("工場排水の流入による酸欠と推定される。\n詳細は調査中。") : S("不明")});
        insert(out, code, S("T_魚類_放流場所産卵場所禁漁区間"),
               {S("出力順"), S("種名"), S("河川名"), S("距離"), S("放流場所"), S("産卵場所"), S("禁漁区間"), S("文献聞き取り先"), S("備考")},
               {k, species[k % species.size()], S("利根川"), S("%1.0").arg(k % 90), k % 2 == 0, k % 3 == 0, k % 5 == 0,
                S("利根川漁業協同組合への聞き取り（令和8年度）"),
                k % 10 == 0 ? S("毎年4月に稚魚を放流している。放流量は年により異なり、近年は減少傾向にある。") : S("稚魚放流")});
    }
    int catchOrder = 0;
    for (int c = 1; c <= kRemainingCooperatives; ++c) {
        insert(out, code, S("T_魚類_漁業実態調査票_1"),
               {S("出力順"), S("整理番号"), S("協同組合名"), S("所在地"), S("代表者名"), S("共同漁場番号"), S("漁業権設定期間1"), S("漁業権設定期間2"),
                S("設定区間"), S("対象魚介類名"), S("特記事項"), S("文献聞き取り先1"), S("文献聞き取り先2"), S("文献聞き取り先3")},
               {c, c, S("利根川第%1漁業協同組合").arg(c), S("群馬県前橋市大手町%1丁目").arg(c % 9 + 1), S("水辺太郎"), S("内共第%1号").arg(c),
                QDateTime(QDate(2014, 1, 1), QTime(0, 0)), QDateTime(QDate(2023, 12, 31), QTime(0, 0)), S("大渡橋から坂東橋まで"),
                S("あゆ、うぐい、おいかわ、こい、ふな、うなぎ、やまめ、いわな"),
                c % 4 == 0 ? S("近年は冷水病の影響で漁獲量が減少している。\n稚鮎の放流量を増やしている。") : S("特になし"),
                S("漁業協同組合への聞き取り"), S("県の漁業統計"), S("組合の事業報告書")});
        insert(out, code, S("T_魚類_漁業実態調査票_3"), {S("整理番号"), S("出力順"), S("年度1"), S("年度2"), S("年度3"), S("年度4"), S("年度5")},
               {c, 1, S("2011"), S("2012"), S("2013"), S("2014"), S("2015")});
        for (int k = 1; k <= kRemainingCatchRows; ++k) {
            QStringList cols{S("整理番号"), S("出力順"), S("魚介類名"), S("単位コード"), S("単位"), S("単位その他"), S("種苗産地"), S("備考")};
            SqlParams values{c, ++catchOrder, species[(c + k) % species.size()], k % 5 == 0 ? 99 : 1, S("kg"),
                             k % 5 == 0 ? S("尾（稚魚）") : QString(), S("群馬県水産試験場"),
                             k % 6 == 0 ? S("放流量は前年並み。\n漁獲量は推定値。") : QString()};
            for (int y = 1; y <= 10; ++y) {
                cols << S("漁獲量放流量%1").arg(y);
                values.push_back(double((c * 7 + k * 13 + y) % 500) + 0.5);
            }
            insert(out, code, S("T_魚類_漁業実態調査票_2"), cols, values);
        }
    }
}

// The bird pre-survey and field lists: hunting and protection areas, the spot
// census and colony spots, birds met while moving.
void writeRemainingBirdLists(Database& out, int32_t code)
{
    for (int k = 1; k <= kListRows; ++k) {
        insert(out, code, S("T_鳥類_狩猟及び保護等に関する一覧表"),
               {S("出力順"), S("名称"), S("所在地"), S("鳥類保護区分コード"), S("鳥類保護区分"), S("距離1"), S("距離2"), S("存続期間"), S("備考")},
               {k, S("利根川鳥獣保護区%1").arg(k), S("群馬県前橋市"), k % 4 + 1, S("鳥獣保護区"), 0.5 * k, 0.5 * k + 1.5,
                S("2012/11/1～2022/10/31"), k % 6 == 0 ? S("銃猟禁止区域を含む。\n区域の一部は特別保護地区。") : QString()});
        const int section = (k - 1) / 20 + 1;
        insert(out, code, S("T_鳥類_スポットセンサス法の調査箇所一覧表"),
               {S("出力順"), S("整列番号"), S("調査地区"), S("河川コード"), S("河川名"), S("河川環境縦断区分"), S("河川環境縦断区分名"), S("箇所番号"),
                S("総合調査地区"), S("距離1"), S("距離2"), S("位置"), S("左右岸コード"), S("横断方向位置"), S("前回対応"), S("時期1"), S("時期2"),
                S("時期3"), S("時期4"), S("時期5"), S("備考")},
               {k, k, (k - 1) / 12 + 1, k <= 400 ? 1 : 2, k <= 400 ? S("利根川") : S("烏川"), section, S("区分%1").arg(section), S("SP-%1").arg(k),
                k % 10 == 0 ? 1 : 0, 0.5 * k, 0.5 * k + 0.2, S("左岸"), 1, S("高水敷"), S("SP-%1").arg(k), S("○"), S("○"),
                k % 2 ? S("○") : QString(), S("○"), k % 3 ? QString() : S("○"),
                k % 7 == 0 ? S("河畔林の縁で見通しが悪く、\n観察位置を少し移動した。") : QString()});
        insert(out, code, S("T_鳥類_集団分布地調査の調査箇所一覧表"),
               {S("出力順"), S("整列番号"), S("調査地区"), S("河川コード"), S("河川名"), S("河川環境縦断区分"), S("河川環境縦断区分名"), S("箇所番号"),
                S("距離1"), S("距離2"), S("左右岸"), S("左右岸コード"), S("横断方向位置"), S("主な種類"), S("利用形態"), S("時期1"), S("時期2"),
                S("時期3"), S("時期4"), S("時期5"), S("備考")},
               {k, k, (k - 1) / 12 + 1, k <= 400 ? 1 : 2, k <= 400 ? S("利根川") : S("烏川"), section, S("区分%1").arg(section), S("C-%1").arg(k),
                0.5 * k, 0.5 * k + 0.2, S("右岸"), 2, S("水際"), S("サギ類"), S("集団繁殖地"), S("○"), k % 2 ? S("○") : QString(), S("○"),
                QString(), S("○"), k % 5 == 0 ? S("毎年営巣が確認されている。\n営巣数は減少傾向。") : QString()});
    }
    for (int k = 1; k <= kMovingRows; ++k)
        insert(out, code, S("T_鳥類_移動中等における確認状況一覧表"),
               {S("出力順"), S("No"), S("種コード"), S("種名"), S("重要種"), S("特定外来生物"), S("写真の有無"), S("個体数"), S("河川コード"),
                S("河川名"), S("距離"), S("左右岸"), S("時期"), S("調査年月日"), S("行動環境区分"), S("同定者氏名"), S("同定者所属")},
               {k, k, k / 2 + 1, birdName(k / 2 + 1), k % 9 == 0, k % 13 == 0, k % 4 == 0, k % 20 + 1, 1, S("利根川"), S("%1.0").arg(k % 90),
                S("左岸"), S("春季"), QDateTime(QDate(2016, 5, k % 28 + 1), QTime(0, 0)), S("水面・採餌"), S("野鳥一郎"), S("株式会社利根環境")});
}

// The bird longitudinal tables of the main river or the tributaries ("本川",
// "支川"): 300 species over 50 spots and 4 rounds, for the whole period and
// round by round, each species counted at a third of the spots.
void writeRemainingBirdLongitudinal(Database& out, int32_t code, const char* river)
{
    const QString whole = S("T_鳥類_流程分布_%1の個体数_全期間_").arg(S(river)), bySeason = S("T_鳥類_流程分布_%1の個体数_時期別_").arg(S(river));
    const QStringList environments{S("環境区分1位"), S("環境区分2位"), S("環境区分3位")};
    for (int s = 1; s <= kRemainingSpots; ++s) {
        insert(out, code, whole + u'2',
               QStringList{S("横出力順"), S("河川コード"), S("河川名"), S("河川環境縦断区分コード"), S("河川環境縦断区分"), S("箇所番号"), S("縦断距離")} +
                   environments,
               {s, s <= 30 ? 1 : 2, s <= 30 ? S("利根川") : S("烏川"), (s - 1) / 10 + 1, S("区分%1").arg((s - 1) / 10 + 1), S("P%1").arg(s),
                S("%1.0").arg(2 * s), S("開放水面"), S("ヨシ原"), S("河畔林")});
        for (int c = 1; c <= 4; ++c)
            insert(out, code, whole + u'4', {S("出力順"), S("箇所番号"), S("分類"), S("個体数"), S("種数")}, {s, S("P%1").arg(s), c, 10 * s + c, s % 40 + c});
    }
    for (int r = 1; r <= kRemainingRounds; ++r) {
        insert(out, code, whole + u'6', {S("横出力順"), S("調査回"), S("季節コード"), S("季節"), S("季節その他"), S("時期")},
               {r, r, r == kRemainingRounds ? 99 : r, S("季節%1").arg(r), S("渡り期"), S("2016年%1月").arg(r * 3)});
        for (int c = 1; c <= 4; ++c)
            insert(out, code, whole + u'8', {S("調査回"), S("分類"), S("個体数"), S("種数")}, {r, c, 100 * r + c, 40 + c});
    }
    for (int c = 1; c <= 4; ++c)
        insert(out, code, whole + u'5', {S("分類"), S("科名"), S("種名"), S("個体数"), S("種数"), S("備考")},
               {c, c == 2 ? 0 : 60, c == 2 ? 0 : kRemainingSpecies, 1000 * c, c == 3 ? 0 : kRemainingSpecies, c == 4 ? S("合計") : QString()});
    for (int i = 1; i <= kRemainingSpecies; ++i) {
        insert(out, code, whole + u'1', {S("出力順"), S("No"), S("種コード"), S("科名"), S("種名"), S("調査方法コード"), S("調査方法"), S("最大期")},
               {i, QString::number(i), i, S("科%1").arg((i - 1) / 5 + 1), birdName(i), S("1"), S("スポットセンサス"), i % 40 + 1});
        for (int r = 1; r <= kRemainingRounds; ++r)
            insert(out, code, whole + u'7', {S("出力順"), S("調査回"), S("種数")}, {i, r, (i + r) % 12});
        for (int s = 1; s <= kRemainingSpots; ++s)
            if ((i + s) % 3 == 0)
                insert(out, code, whole + u'3', {S("出力順"), S("横出力順"), S("箇所番号"), S("種数")}, {i, s, S("P%1").arg(s), (i + s) % 25 + 1});
    }
    for (int r = 1; r <= kRemainingRounds; ++r) {
        const int season = r == kRemainingRounds ? 99 : r;
        const QString seasonName = S("季節%1").arg(r);
        for (int s = 1; s <= kRemainingSpots; ++s) {
            const QString spot = S("R%1-%2").arg(r).arg(s);
            insert(out, code, bySeason + u'2',
                   QStringList{S("横出力順"), S("調査回"), S("季節コード"), S("季節"), S("河川コード"), S("河川名"), S("河川環境縦断区分コード"),
                               S("河川環境縦断区分"), S("箇所番号"), S("縦断距離")} +
                       environments,
                   {s, r, season, seasonName, s <= 30 ? 1 : 2, s <= 30 ? S("利根川") : S("烏川"), (s - 1) / 10 + 1, S("区分%1").arg((s - 1) / 10 + 1),
                    spot, S("%1.0").arg(2 * s), S("開放水面"), S("ヨシ原"), S("河畔林")});
            for (int c = 1; c <= 4; ++c)
                insert(out, code, bySeason + u'4', {S("出力順"), S("調査回"), S("季節コード"), S("季節"), S("箇所番号"), S("分類"), S("個体数"), S("種数")},
                       {s, r, season, seasonName, spot, c, 10 * s + c, s % 40 + c});
        }
        for (int c = 1; c <= 4; ++c)
            insert(out, code, bySeason + u'5', {S("調査回"), S("季節コード"), S("季節"), S("分類"), S("科名"), S("種名"), S("個体数"), S("種数")},
                   {r, season, seasonName, c, c == 2 ? 0 : 60, c == 2 ? 0 : kRemainingSpecies, 100 * c, kRemainingSpecies});
        for (int i = 1; i <= kRemainingSpecies; ++i) {
            insert(out, code, bySeason + u'1',
                   {S("出力順"), S("調査回"), S("季節コード"), S("季節"), S("No"), S("種コード"), S("科名"), S("種名"), S("調査方法コード"), S("調査方法"),
                    S("小計")},
                   {i, r, season, seasonName, QString::number(i), i, S("科%1").arg((i - 1) / 5 + 1), birdName(i), S("1"), S("スポットセンサス"),
                    (i + r) % 30});
            for (int s = 1; s <= kRemainingSpots; ++s)
                if ((i + s + r) % 3 == 0)
                    insert(out, code, bySeason + u'3', {S("出力順"), S("横出力順"), S("調査回"), S("季節コード"), S("季節"), S("箇所番号"), S("種数")},
                           {i, s, r, season, seasonName, S("R%1-%2").arg(r).arg(s), (i + s) % 25 + 1});
        }
    }
}

// The base map's execution lists (districts, rounds, composition plots) and
// its list of important communities with their legend.
void writeRemainingBaseMapLists(Database& out, int32_t code, bool dam)
{
    for (int k = 1; k <= kListRows; ++k) {
        const int section = (k - 1) / 20 + 1;
        insert(out, code, S("T_植物_調査実施状況一覧表_1"),
               {S("出力順"), S("調査地区"), S("ダム湖環境エリア区分"), S("河川コード"), S("河川名"), S("河川環境縦断区分"), S("地区番号"), S("地区名"),
                S("距離1"), S("距離2"), S("位置"), S("左右岸コード"), S("総合調査地区"), S("河床勾配"), S("特徴"), S("選定根拠"), S("前回対応"),
                S("全体対応")},
               {k, k, dam ? S("ダム湖岸") : QString(), k <= 400 ? 1 : 2, k <= 400 ? S("利根川") : S("烏川"), S("区分%1").arg(section), S("KB-%1").arg(k),
                S("基図地区%1").arg(k), 0.5 * k, 0.5 * k + 0.4, S("左岸"), 1, k % 10 == 0 ? 1 : 0, 250,
                k % 6 == 0 ? S("礫河原とヨシ原が連続し、\n水際に湿地が見られる") : S("礫河原"), k % 4 == 0 ? S("前回調査と同じ地区で、\n植生の変化を追うため") : S("前回と同じ"),
                S("同一地区"), S("全地区")});
        insert(out, code, S("T_植物_調査実施状況一覧表_2"),
               {S("出力順"), S("調査回"), S("調査項目コード1"), S("季節"), S("季節コード"), S("調査時期"), S("選定根拠"), S("地区番号")},
               {k, k, S("群落組成調査"), S("夏季"), 2, S("8月上旬"), k % 4 == 0 ? S("植生の最盛期のため、\n夏季に実施") : S("最盛期"), S("KB-%1").arg(k)});
        insert(out, code, S("T_植物_調査実施状況一覧表_3"),
               {S("出力順"), S("河川名"), S("河川環境縦断区分"), S("地区番号"), S("距離1"), S("距離2"), S("左右岸"), S("左右岸コード"), S("植生群落"),
                S("設置理由"), S("ダム湖環境エリア区分")},
               {k, S("利根川"), S("区分%1").arg(section), S("KB-%1").arg(k), 0.5 * k, 0.5 * k + 0.1, S("左岸"), 1, S("ヨシ群落"),
                k % 5 == 0 ? S("代表的な群落のため、\n継続して調査") : S("代表的な群落"), dam ? S("ダム湖岸") : QString()});
    }
    for (int k = 1; k <= 8; ++k)
        insert(out, code, S("T_重要種凡例"), {S("整列番号"), S("重要種指定区分コード"), S("重要種指定区分"), S("備考")},
               {k, k, S("重%1").arg(k), S("重要な群落の選定基準 %1 の区分").arg(k)});
    QStringList yearCols;
    SqlParams years{1};
    for (int y = 1; y <= 12; ++y) {
        yearCols << S("年度%1").arg(y);
        years.push_back(2004 + y);
    }
    insert(out, code, S("T_植物_重要種一覧表_2"), QStringList{S("出力順")} + yearCols, years);
    for (int k = 1; k <= kRemainingSpecies; ++k) {
        SqlParams row{k, k / 3 + 1, k / 3 + 1, k % 9 == 0 ? S("群落%1（河畔に帯状に分布する高茎の群落）").arg(k / 3 + 1) : S("群落%1").arg(k / 3 + 1),
                      QString::number(k % 8 + 1), S("重%1").arg(k % 8 + 1), 1, S("利根川"), S("左岸"), S("%1.0k").arg(k % 90), S("水辺花子"),
                      S("株式会社利根環境"), k % 4 == 0 ? S("河畔に帯状に分布し、\n前回より面積が減少した。") : S("分布を確認")};
        for (int y = 1; y <= 12; ++y) row.push_back((k + y) % 4 == 0 ? 1 : 0);
        insert(out, code, S("T_植物_重要種一覧表"),
               QStringList{S("出力順"), S("整列番号"), S("種コード"), S("種名"), S("重要種区分"), S("重要種区分名"), S("河川コード"), S("河川名"),
                           S("位置"), S("距離"), S("調査者氏名"), S("調査者所属"), S("生息状況")} +
                   yearCols,
               row);
    }
}

// A group's species catalogue (確認種目録) of 300 species with class, order
// and family, under legends of eight important and four alien categories.
void writeRemainingCatalogue(Database& out, int32_t code, const QString& word)
{
    writeCategoryLegends(out, code, 8, 4);
    for (int k = 1; k <= kRemainingSpecies; ++k)
        insert(out, code, S("T_") + word + S("_確認種目録"),
               {S("出力順"), S("No"), S("種コード"), S("綱名"), S("目名"), S("科名"), S("種名"), S("学名"), S("重要種区分名"), S("外来種区分"),
                S("初めて確認された種"), S("未掲載種")},
               {k, QString::number(k), k, S("綱%1").arg(k / 60), S("目%1").arg(k / 20), S("科%1").arg(k / 6),
                k % 9 == 0 ? S("%1種%2（亜種を含む長い和名の例）").arg(word).arg(k) : S("%1種%2").arg(word).arg(k),
                k % 7 == 0 ? S("Genus species subspecies varietas nova") : S("Genus species"), k % 5 == 0 ? S("重1") : QString(),
                k % 11 == 0 ? S("外1") : QString(), k % 13 == 0 ? 1 : 0, k % 17 == 0 ? 1 : 0});
}

// Part remaining: the reports no other part makes, over projects of the large
// project's size: the fish pre-survey lists (事前調査 101-104, 106), the river
// fish field survey sheet (現地調査 101), its longitudinal list (整理 7) and
// the dam catalogue (整理 15); the bird hunting list and maps (事前調査 401,
// 402), spot lists, spot maps and the moving list (現地調査 405-407, 415,
// 416), the colony map and the longitudinal tables (整理 402-406); the
// benthic blank form (現地調査 202); the base map's execution list, district
// maps and important communities of both editions (現地調査 358, 359, 368,
// 整理 8), and the dam catalogue (整理 15) of benthic animals and of plants,
// the three catalogue layouts. Each report's ratio alone and each project's
// whole.
bool runRemainingSheets(const bench::LargeProject& lp, const QString& data, const QString& out, bool copy, const QString& photoFolder,
                        const QString& mapFolder)
{
    const int32_t fishCode = lp.project + 31, damFishCode = lp.project + 32, birdCode = lp.project + 33, damBirdCode = lp.project + 34,
                  benthicCode = lp.project + 35, baseMapCode = lp.project + 36, damBaseMapCode = lp.project + 37,
                  damBenthicCode = lp.project + 38, damPlantCode = lp.project + 39;
    const QString fishKanri = lp.kanri + S("RMF"), damFishKanri = lp.kanri + S("RMFD"), birdKanri = lp.kanri + S("RMB"),
                  damBirdKanri = lp.kanri + S("RMBD"), baseMapKanri = lp.kanri + S("RMK"), damBaseMapKanri = lp.kanri + S("RMKD");
    {
        DbWorkspace ws;
        auto input = ws.OpenDatabase(lp.folder + QStringLiteral("/Input.mdb"));
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        const QStringList species = damFishSpecies(*input);
        ws.BeginTrans();
        writeRiverHeader(*output, fishCode, fishKanri, kBunyaFish, S("魚類"), 1, S("河川水辺の国勢調査（魚類）"));
        writeRemainingFishPresurvey(*output, fishCode, species);
        // The field sheet's districts, rounds, methods and catches as the dam
        // part writes them; the river sheet reads its staff by table number.
        writeDamFieldSheetRows(*output, fishCode, species);
        output->Execute(S("UPDATE T_調査担当者一覧 SET テーブル番号=3008 WHERE 業務コード=?"), {fishCode});
        writeDamSummaryRows(*output, fishCode, species);
        writeDamHeader(*output, damFishCode, damFishKanri, kBunyaFish, S("魚類"));
        writeRemainingFishPresurvey(*output, damFishCode, species);
        writeSummaryRows(*output, damFishCode);

        writeRiverHeader(*output, birdCode, birdKanri, kBunyaBird, S("鳥類"), 1, S("河川水辺の国勢調査（鳥類）"));
        writeRemainingBirdLists(*output, birdCode);
        writeRemainingBirdLongitudinal(*output, birdCode, "本川");
        writeRemainingBirdLongitudinal(*output, birdCode, "支川");
        linkRemainingPictures(*output, birdCode, S("T_鳥類狩猟位置図"), data + birdKanri + S("/Syuryo/"), mapFolder);
        linkRemainingPictures(*output, birdCode, S("T_鳥類_重要種及び集団分布地位置図"), data + birdKanri + S("/SyudanBunpu/"), mapFolder);
        linkRemainingPictures(*output, birdCode, S("T_調査箇所位置図"), data + birdKanri + S("/Tiku/"), mapFolder);
        writeDamHeader(*output, damBirdCode, damBirdKanri, kBunyaBird, S("鳥類"));
        writeRemainingBirdLists(*output, damBirdCode);
        linkRemainingPictures(*output, damBirdCode, S("T_鳥類狩猟位置図"), data + damBirdKanri + S("/Syuryo/"), mapFolder);
        linkRemainingPictures(*output, damBirdCode, S("T_調査箇所位置図"), data + damBirdKanri + S("/Tiku/"), mapFolder);

        writeRiverHeader(*output, benthicCode, lp.kanri + S("RMT"), kBunyaBenthos, S("底生動物"), 1, S("河川水辺の国勢調査（底生動物）"));

        writeRiverHeader(*output, baseMapCode, baseMapKanri, kBunyaPlant, S("植物"), kSyubetuKihonzu, S("河川水辺の国勢調査（河川環境基図作成調査）"));
        writeRemainingBaseMapLists(*output, baseMapCode, false);
        linkRemainingPictures(*output, baseMapCode, S("T_調査地区位置図"), data + baseMapKanri + S("/Tiku/"), mapFolder);
        writeDamHeader(*output, damBaseMapCode, damBaseMapKanri, kBunyaPlant, S("植物"), kSyubetuKihonzu);
        writeRemainingBaseMapLists(*output, damBaseMapCode, true);
        linkRemainingPictures(*output, damBaseMapCode, S("T_調査地区位置図"), data + damBaseMapKanri + S("/Tiku/"), mapFolder);

        writeDamHeader(*output, damBenthicCode, lp.kanri + S("RMTD"), kBunyaBenthos, S("底生動物"));
        writeRemainingCatalogue(*output, damBenthicCode, S("底生動物"));
        writeDamHeader(*output, damPlantCode, lp.kanri + S("RMSD"), kBunyaPlant, S("植物"));
        writeRemainingCatalogue(*output, damPlantCode, S("植物"));
        ws.CommitTrans();
    }
    struct Project {
        int32_t code;
        bool dam;
        const char* what;
        std::vector<std::pair<int16_t, int32_t>> reports;
    };
    const Project projects[] = {
        {fishCode, false, "remaining fish reports, river edition", {{0, 101}, {0, 102}, {0, 103}, {0, 104}, {1, 101}, {2, 7}}},
        {damFishCode, true, "remaining fish reports, dam edition", {{0, 106}, {0, 102}, {0, 103}, {2, 15}}},
        {birdCode, false, "remaining bird reports, river edition",
         {{0, 401}, {0, 402}, {1, 405}, {1, 406}, {1, 407}, {1, 415}, {2, 402}, {2, 403}, {2, 404}, {2, 405}, {2, 406}}},
        {damBirdCode, true, "remaining bird reports, dam edition", {{0, 401}, {0, 402}, {1, 415}, {1, 416}}},
        {benthicCode, false, "benthic blank form", {{1, 202}}},
        {baseMapCode, false, "remaining base-map reports, river edition", {{1, 358}, {1, 359}, {2, 8}}},
        {damBaseMapCode, true, "remaining base-map reports, dam edition", {{1, 368}, {2, 8}}},
        {damBenthicCode, true, "benthic catalogue, dam edition", {{2, 15}}},
        {damPlantCode, true, "plant catalogue, dam edition", {{2, 15}}},
    };
    bool done = true;
    for (const Project& p : projects) {
        ReportLib.AppConfig.Systemflag = p.dam ? 1 : 0;
        if (!(p.dam ? GetKihonDataDam(p.code) : GetKihonData(p.code))) {
            std::fprintf(stderr, "no project header for the %s\n", p.what);
            done = false;
            break;
        }
        if (!compareEachReport(p.what, p.reports, out, copy, photoFolder, mapFolder)) {
            done = false;
            break;
        }
    }
    ReportLib.AppConfig.Systemflag = 0;
    return done;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--measure") return measureMain(app.arguments().mid(1));
    const int photos = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    QTemporaryDir tmp;
    // FENDLE_BENCH_PARTS: the parts to run (common, dam-fish, plankton, benthic, plants, plant-lists, birds,
    // water-areas, plant-areas, amphibians-insects, amphibian-sheets-dam, amphibian-lists, dam-multi-year, bird-lists, insect-sheets-dam, plants-dam, remaining), all when unset.
    const QStringList parts = qEnvironmentVariableIsEmpty("FENDLE_BENCH_PARTS")
                                  ? QStringList{QStringLiteral("common"), QStringLiteral("dam-fish"), QStringLiteral("plankton"),
                                                QStringLiteral("benthic"), QStringLiteral("plants"), QStringLiteral("plant-lists"),
                                                QStringLiteral("birds"), QStringLiteral("water-areas"), QStringLiteral("plant-areas"),
                                                QStringLiteral("amphibians-insects"), QStringLiteral("amphibian-sheets-dam"), QStringLiteral("amphibian-lists"), QStringLiteral("dam-multi-year"), QStringLiteral("bird-lists"), QStringLiteral("insect-sheets-dam"), QStringLiteral("plants-dam"), QStringLiteral("remaining")}
                                  : qEnvironmentVariable("FENDLE_BENCH_PARTS").split(u',', Qt::SkipEmptyParts);
    const QString out = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.path() + QStringLiteral("/out");

    bench::LargeProject lp;
    QString error;
    if (!bench::GenerateLargeProject(tmp.path() + QStringLiteral("/db"), bench::LargeProjectSpec{}, lp, &error)) {
        std::fprintf(stderr, "large project: %s\n", qPrintable(error));
        return 1;
    }
    const QString data = tmp.path() + QStringLiteral("/data/");
    const QString photoFolder = data + lp.kanri + QStringLiteral("/Photo/");
    const QString mapFolder = data + lp.kanri + QStringLiteral("/Tiku/");
    photoFiles = photoFolder;
    mapFiles = mapFolder;
    countedFolder = tmp.path() + QStringLiteral("/counted");
    QDir().mkpath(countedFolder);
    QDir().mkpath(photoFolder);
    QDir().mkpath(mapFolder);
    for (int i = 1; i <= photos; ++i) writePhoto(photoFolder + QStringLiteral("P%1.jpg").arg(i, 4, 10, QLatin1Char('0')), i);
    for (int i = 1; i <= kMaps; ++i) writePhoto(mapFolder + QStringLiteral("M%1.jpg").arg(i, 3, 10, QLatin1Char('0')), 1000 + i, 1600, 1200);
    // The report library as the main program sets it up, its run without a window.
    const QString prog = tmp.path() + QStringLiteral("/prog");
    QDir().mkpath(prog);
    WriteIniValue(prog + QStringLiteral("/TovSys.ini"), QStringLiteral("Path"), QStringLiteral("DataPath"), data);
    WriteIniValue(prog + QStringLiteral("/TovSys.ini"), QStringLiteral("System"), QStringLiteral("Systemflag"), QStringLiteral("0"));
    WriteIniValue(prog + QStringLiteral("/TovDB.ini"), QStringLiteral("DataBase"), QStringLiteral("Output"),
                  lp.folder + QStringLiteral("/Output.mdb"));
    ReportLib.LibraryFolder = tmp.path() + QStringLiteral("/lib");
    QDir().mkpath(ReportLib.LibraryFolder);
    QFile::link(QStringLiteral(FENDLE_BIN_DIR "/フォームExl"), ReportLib.LibraryFolder + QStringLiteral("/フォームExl"));
    ReportLib.PrinterReadyForTest = [] { return true; };
    // No question is answered Yes; errors and warnings are shown on stderr.
    MessageService::setHandler([](const MessageBoxCall& c) {
        if (c.icon() == vbCritical || c.icon() == vbExclamation) std::fprintf(stderr, "message: %s\n", qPrintable(c.text));
        return vbNo;
    });
    auto report = std::make_unique<c_Tabulon_40>();
    report->ProgBar(false);
    if (!report->SetAppFolder(prog + u'/')) {
        std::fprintf(stderr, "report library not ready\n");
        return 1;
    }
    // Each part in turn, with the peak resident memory of the report run
    // while it ran (the high-water mark starts again at each part; what
    // earlier parts left behind counts in it, as in a session of the program)
    // and the peak of the helper that counted its workbooks and wrote the
    // reference.
    const bool peaksApart = bench::ResetPeakResident();
    if (!peaksApart) std::printf("(the kernel keeps no high-water mark per part here: each part's peak is the largest so far)\n");
    const auto part = [&](const char* name, const std::function<bool()>& run) {
        if (!parts.contains(QString::fromLatin1(name))) return true;
        bench::ResetPeakResident();
        helperPeakKb = 0;
        if (!run()) return false;
        std::printf("peak resident memory of report part %s: %.1f MB (target < %.0f MB)\n", name, bench::PeakResidentKb() / 1024.0,
                    kPartPeakTargetMb);
        std::printf("  the helper's (counting the workbooks, libxlsxwriter): %.1f MB\n", helperPeakKb / 1024.0);
        std::fflush(stdout);
        return true;
    };
    const bool copy = argc > 2;
    const bool done =
        part("common", [&] { return runCommonSheets(lp, photos, out, copy, photoFolder, mapFolder); }) &&
        part("dam-fish", [&] { return runDamFishSheets(lp, data, out, copy, photoFolder, mapFolder, photos); }) &&
        part("plankton", [&] { return runPlanktonSheets(lp, out, copy, photoFolder, mapFolder); }) &&
        part("benthic", [&] { return runBenthicSheets(lp, out, copy, photoFolder, mapFolder); }) &&
        part("plants", [&] { return runPlantSheets(lp, data, out, copy, photoFolder, mapFolder); }) &&
        part("plant-lists", [&] { return runPlantListSheets(lp, data, out, copy, photoFolder, mapFolder); }) &&
        part("birds", [&] { return runBirdSheets(lp, out, copy, photoFolder, mapFolder); }) &&
        part("water-areas", [&] { return runWaterAreaSheets(lp, out, copy, photoFolder, mapFolder); }) &&
        part("plant-areas", [&] { return runPlantAreaSheets(lp, out, copy, photoFolder, mapFolder); }) &&
        part("amphibians-insects", [&] { return runAmphibianInsectSheets(lp, out, copy, photoFolder, mapFolder); }) &&
        part("amphibian-sheets-dam", [&] { return runAmphibianDamSheets(lp, out, copy, photoFolder, mapFolder); }) &&
        part("amphibian-lists", [&] { return runAmphibianListSheets(lp, out, copy, photoFolder, mapFolder); }) &&
        part("dam-multi-year", [&] { return runDamMultiYearSheets(lp, out, copy, photoFolder, mapFolder); }) &&
        part("bird-lists", [&] { return runBirdListSheets(lp, out, copy, photoFolder, mapFolder); }) &&
        part("insect-sheets-dam", [&] { return runInsectSheetsDam(lp, out, copy, photoFolder, mapFolder); }) &&
        part("plants-dam", [&] { return runDamPlantSheets(lp, data, out, copy, photoFolder, mapFolder); }) &&
        part("remaining", [&] { return runRemainingSheets(lp, data, out, copy, photoFolder, mapFolder); });
    if (!done) return 1;
    // The library's windows and handles go before the application does.
    report.reset();
    QuitExcel();
    ReportLib = ReportLibraryState{};
    return 0;
}
