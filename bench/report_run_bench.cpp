// The report run against a plain C writer: the common report sheets of one
// project with long lists (existing and identification literature, other
// organisms and fish specimens of many pages, literature abstracts,
// interviews and overview entries of one page each) made through the report
// run into their workbooks, and libxlsxwriter writing as many styled cells
// into as many workbooks. Prints the times and the ratio (run / reference).
//   report_run_bench [OUTPUT_DIR]

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "foundation/LogFile.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/c_Tabulon_40.h"
#include "support/TestDatabases.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include <chrono>
#include <cstdio>

using namespace fendle;

namespace {

constexpr int32_t kCode = 41001;
constexpr int kListRows = 600;  // documents, records and specimens of each list
constexpr int kPages = 40;      // abstracts, interviews and overview entries

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void insert(Database& db, const QString& table, const QStringList& cols, SqlParams values)
{
    QString sql = S("INSERT INTO [") + table + S("] (業務コード");
    for (const QString& c : cols) sql += S(", [") + c + u']';
    sql += S(") VALUES (?") + S(", ?").repeated(cols.size()) + u')';
    values.insert(values.begin(), SqlParam(Value(kCode)));
    db.Execute(sql, values);
}

void fillProject(Database& out, Database& master)
{
    auto text = [&master](const char* sql) { return vb::CStr(master.Scalar(S(sql))); };
    const QString region = text("SELECT 地整都道府県名 FROM 地整都道府県マスタ WHERE 地整都道府県コード=83");
    const QString office = text("SELECT 事務所名 FROM 事務所マスタ WHERE 事務所Index=8301");
    const QString system = text("SELECT 水系名 FROM 水系マスタ WHERE 地整都道府県コード=83 AND 水系コード=1");
    const QString river = text("SELECT 河川名 FROM 河川マスタ WHERE 河川Index=830101");
    insert(out, S("T_調査基本情報"), {S("地整_都道府県名"), S("事務所_部局名"), S("水系名"), S("河川名"), S("調査年度"), S("分野コード"), S("分野名"), S("業務名"), S("種別コード"), S("調査管理番号")},
           {region, office, system, river, 2024, 1, S("魚類"), S("利根川上流 河川水辺の調査業務"), 1, S("R2024_83_8301_1_41001")});
    const QDateTime day(QDate(2015, 6, 1), QTime(0, 0));
    for (int k = 1; k <= kListRows; ++k) {
        insert(out, S("T_既往文献一覧表"), {S("出力順"), S("文献No"), S("文献名"), S("著者名"), S("発行年"), S("発行元"), S("入手先")},
               {k, k, S("利根川水系河川水辺の国勢調査報告書（魚類）第%1集").arg(k), S("関東地方整備局"), 2000 + k % 20, S("国土交通省"), S("利根川上流河川事務所")});
        insert(out, S("T_同定文献一覧表"), {S("出力順"), S("整列番号"), S("文献名"), S("著者名"), S("発刊年"), S("発行機関"), S("分類群")},
               {k, k, k % 7 == 0 ? S("日本産魚類検索 全種の同定 第三版 東海大学出版会 二〇一三年 改訂") : S("日本産淡水魚類図鑑"), S("川那部浩哉"), 2001, S("山と溪谷社"), S("魚類")});
        insert(out, S("T_その他の生物確認状況一覧表"), {S("出力順"), S("No"), S("調査項目名"), S("目名"), S("科名"), S("種名"), S("学名"), S("写真の有無"), S("地区番号"), S("河川名"), S("距離"), S("距離2"), S("確認日"), S("確認状況"), S("同定者氏名"), S("同定者所属")},
               {k, k, S("鳥類"), S("ブッポウソウ目"), S("カワセミ科"), S("カワセミ"), S("Alcedo atthis"), -1, S("St.1"), river, 12.5, 13, day,
                k % 5 == 0 ? S("水際の枝にとまり\n採餌行動を確認") : S("目視"), S("水辺太郎"), S("株式会社利根環境")});
        insert(out, S("T_魚類_標本管理一覧表"), {S("出力順"), S("保管番号"), S("標本番号"), S("科名_和名"), S("科名_学名"), S("種名"), S("学名"), S("水系名"), S("河川名"), S("地区名"), S("地区番号"), S("採集地の地名"), S("緯度"), S("経度"), S("個体数"), S("雌"), S("雄"), S("採集者氏名"), S("採集者所属"), S("採集年月日1"), S("同定者氏名"), S("同定年月日1"), S("備考"), S("標本の形式")},
               {k, S("K-%1").arg(k), S("S-%1").arg(k), S("コイ科"), S("Cyprinidae"), S("ウグイ"), S("Pseudaspius hakonensis"), system, river, S("利根大堰上流"), S("St.1"), S("埼玉県行田市"), S("36.18"), S("139.44"), 3, 2, 1,
                S("水辺太郎"), S("株式会社利根環境"), day, S("川原花子"), day, k % 6 == 0 ? S("鰭に損傷\n液浸で保存") : S("液浸"), S("液浸")});
    }
    for (int k = 1; k <= kPages; ++k) {
        insert(out, S("T_文献概要記録票"), {S("出力順"), S("整列番号"), S("文献名"), S("著者名"), S("発行年1"), S("発行元"), S("文献の概要"), S("重要種特筆すべき種に関する情報"), S("その他")},
               {k, k, S("利根川の魚類相"), S("水辺太郎"), 2010, S("利根川研究会"), S("概要\n二行目"), S("重要種"), S("その他")});
        insert(out, S("T_助言聞き取り等調査票"), {S("出力順"), S("整列番号"), S("相手氏名"), S("相手所属"), S("年月日"), S("場所"), S("指導助言の内容"), S("重要種などの情報"), S("その他")},
               {k, k, S("河川一郎"), S("利根川漁業協同組合"), day, S("利根大堰"), S("指導助言の内容"), S("重要種"), S("その他")});
        insert(out, S("T_調査担当者一覧"), {S("調査地区"), S("テーブル番号"), S("整列番号"), S("氏名"), S("所属")}, {k, 2006, 1, S("水辺太郎"), S("株式会社利根環境")});
        insert(out, S("T_現地調査結果の概要"), {S("出力順"), S("概要"), S("重要種に関する情報")}, {k, S("概要です。"), S("重要種です。")});
    }
}

// Cells with a value or a style in the used range of every sheet of a workbook.
long countCells(const QString& path)
{
    auto wb = xlsx::Workbook::open(path);
    if (!wb) return 0;
    long n = 0;
    for (int s = 1; s <= wb->sheetCount(); ++s) {
        const xlsx::Worksheet* ws = wb->sheet(s);
        const xlsx::CellRect used = ws->usedRange();
        for (int r = used.r1; r <= used.r2; ++r)
            for (int c = used.c1; c <= used.c2; ++c)
                if (const xlsx::Cell* cell = ws->findCell(r, c); cell && (cell->type != xlsx::Cell::Empty || cell->style != 0)) ++n;
    }
    return n;
}

// As many bordered text cells as a report workbook holds, one workbook per report, ten columns wide.
double runReference(const QString& dir, const std::vector<long>& cells)
{
    const double t0 = now();
    int i = 0;
    for (long n : cells) {
        lxw_workbook* wb = workbook_new(QStringLiteral("%1/reference%2.xlsx").arg(dir).arg(++i).toUtf8().constData());
        lxw_format* f = workbook_add_format(wb);
        format_set_font_size(f, 9);
        format_set_border(f, LXW_BORDER_THIN);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
        for (long k = 0; k < n; ++k)
            worksheet_write_string(ws, lxw_row_t(k / 10), lxw_col_t(k % 10), QStringLiteral("利根川 %1").arg(k).toUtf8().constData(), f);
        workbook_close(wb);
    }
    return now() - t0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    QDir().mkpath(dir);

    test::TestDatabases db;
    if (!db.ok()) {
        std::fprintf(stderr, "database set: %s\n", qPrintable(db.error()));
        return 1;
    }
    QTemporaryDir prog, data, lib;
    WriteIniValue(prog.filePath(S("TovSys.ini")), S("Path"), S("DataPath"), data.path());
    WriteIniValue(prog.filePath(S("TovSys.ini")), S("System"), S("Systemflag"), S("0"));
    WriteIniValue(prog.filePath(S("TovDB.ini")), S("DataBase"), S("Output"), db.path(DbRole::Output));
    ReportLib.LibraryFolder = lib.path();
    QFile::link(QStringLiteral(FENDLE_BIN_DIR "/フォームExl"), lib.filePath(S("フォームExl")));
    ReportLib.PrinterReadyForTest = [] { return true; };
    MessageService::setHandler([](const MessageBoxCall&) { return vbNo; });  // no question is answered Yes
    auto report = std::make_unique<c_Tabulon_40>();
    report->ProgBar(false);
    if (!report->SetAppFolder(prog.path() + u'/')) return 1;
    {
        WorkspaceTransaction tx(ReportLib.ReportWorkspace);
        fillProject(*ReportLib.ReportDb, db.master());
        if (!tx.commit()) return 1;
    }
    if (!GetKihonData(kCode)) return 1;

    std::printf("rows written\n");
    std::fflush(stdout);
    const double t0 = now();
    CreateExcelMain(kChohyoCreate, 0, {1, 2, 3}, nullptr);
    CreateExcelMain(kChohyoCreate, 1, {1, 4, 6, 7}, nullptr);
    const double run = now() - t0;

    const QString folder = data.path() + S("/R2024_83_8301_1_41001/output/");
    std::vector<long> cells;
    long total = 0;
    for (const QString& f : QDir(folder).entryList({S("*.xlsx")}, QDir::Files, QDir::Name)) {
        cells.push_back(countCells(folder + f));
        total += cells.back();
        std::printf("  %-40s %7ld cells\n", qPrintable(f), cells.back());
        if (argc > 1) QFile::copy(folder + f, dir + u'/' + f);
    }
    if (cells.size() != 7) std::fprintf(stderr, "only %zu of 7 reports were made\n", cells.size());
    double reference = 1e9;
    for (int i = 0; i < 3; ++i) reference = std::min(reference, runReference(dir, cells));
    std::printf("reports: %zu workbooks, %ld cells\nrun:       %.3f s\nreference: %.3f s\nratio:     %.2f (target <= 5.00)\n",
                cells.size(), total, run, reference, run / reference);
    std::fflush(stdout);
    // The library's windows and handles go before the application does.
    report.reset();
    QuitExcel();
    ReportLib = ReportLibraryState{};
    return 0;
}
