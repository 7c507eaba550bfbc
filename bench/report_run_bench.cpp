// The report run over the large fish project against a plain C writer: the
// common field sheets (photo list, photo sheet with camera-sized JPEG photos,
// the species confirmed while moving, the survey execution list, the
// district maps) made through the report run, then libxlsxwriter writing the
// same number of styled cells and embedding the same picture files. Prints
// the times and the ratio (run / reference); the target is 5.
//
// The report tables of these sheets are written from the project's input
// rows as the aggregation fills them (the aggregation of the output tables
// is not part of this measure).
//   report_run_bench [PHOTOS] [OUTPUT_DIR]

#include "bench/support/LargeProject.h"

#include "foundation/DbAccess.h"
#include "foundation/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/xlsx/Workbook.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/c_Tabulon_40.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include <chrono>
#include <cstdio>

using namespace fendle;

namespace {

constexpr int kMaps = 20;
constexpr int kMovingRows = 400;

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

struct Written {
    long cells = 0;
    QStringList pictures;  // the picture files the sheets embed
};

// What the run wrote: its text cells and pictures, sheet by sheet.
Written countWritten(const QStringList& files, const QString& photoFolder, const QString& mapFolder)
{
    Written w;
    for (const QString& f : files) {
        auto wb = xlsx::Workbook::open(f);
        if (!wb) continue;
        for (int i = 1; i <= wb->sheetCount(); ++i) {
            xlsx::Worksheet* ws = wb->sheet(i);
            const xlsx::CellRect used = ws->usedRange();
            for (int r = used.r1; r <= used.r2; ++r)
                for (int c = used.c1; c <= used.c2; ++c)
                    if (!ws->text(r, c).isEmpty()) ++w.cells;
            for (int k = 1; k <= ws->pictureCount(); ++k)
                w.pictures << (f.contains(QStringLiteral("写真票")) ? photoFolder + QStringLiteral("P%1.jpg").arg(k, 4, 10, QLatin1Char('0'))
                                                                 : mapFolder + QStringLiteral("M%1.jpg").arg(k, 3, 10, QLatin1Char('0')));
        }
    }
    return w;
}

// libxlsxwriter: the same number of styled text cells on pages of 40 rows,
// and the same picture files embedded one to a block.
double runReference(const QString& path, const Written& w)
{
    const double t0 = now();
    lxw_workbook* wb = workbook_new(path.toUtf8().constData());
    lxw_format* f = workbook_add_format(wb);
    format_set_font_size(f, 9);
    format_set_text_wrap(f);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    format_set_border(f, LXW_BORDER_THIN);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
    for (long i = 0; i < w.cells; ++i)
        worksheet_write_string(ws, lxw_row_t(i / 12), lxw_col_t(i % 12), "移動中に水際で確認した。", f);
    lxw_worksheet* pics = workbook_add_worksheet(wb, "Sheet2");
    for (int i = 0; i < w.pictures.size(); ++i) {
        lxw_image_options opt = {};
        opt.x_scale = opt.y_scale = 0.2;
        worksheet_insert_image_opt(pics, lxw_row_t(i * 20), 5, QFile::encodeName(w.pictures[i]).constData(), &opt);
    }
    if (workbook_close(wb) != LXW_NO_ERROR) std::fprintf(stderr, "reference save failed\n");
    return now() - t0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int photos = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    QTemporaryDir tmp;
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
    QDir().mkpath(photoFolder);
    QDir().mkpath(mapFolder);
    for (int i = 1; i <= photos; ++i) writePhoto(photoFolder + QStringLiteral("P%1.jpg").arg(i, 4, 10, QLatin1Char('0')), i);
    for (int i = 1; i <= kMaps; ++i) writePhoto(mapFolder + QStringLiteral("M%1.jpg").arg(i, 3, 10, QLatin1Char('0')), 1000 + i, 1600, 1200);
    {
        DbWorkspace ws;
        auto input = ws.OpenDatabase(lp.folder + QStringLiteral("/Input.mdb"));
        auto output = ws.OpenDatabase(lp.folder + QStringLiteral("/Output.mdb"));
        if (!writeReportRows(*input, *output, lp, photos)) {
            std::fprintf(stderr, "no project header\n");
            return 1;
        }
    }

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
    MessageService::setHandler([](const MessageBoxCall&) { return vbNo; });
    double run = 0, reference = 0;
    Written written;
    {
        c_Tabulon_40 report;
        report.ProgBar(false);
        if (!report.SetAppFolder(prog + u'/') || !GetKihonData(lp.project)) {
            std::fprintf(stderr, "report library not ready\n");
            return 1;
        }
        const double t0 = now();
        CreateExcelMain(kChohyoCreate, 1, {2, 3, 5, 8, 9}, nullptr);
        run = now() - t0;
        QStringList files;
        for (const QString& f : QDir(ReportLib.OutputFolder).entryList({QStringLiteral("*.xlsx")}, QDir::Files))
            files << ReportLib.OutputFolder + f;
        written = countWritten(files, photoFolder, mapFolder);
        if (argc > 2) {
            QDir().mkpath(out);
            for (const QString& f : files) QFile::copy(f, out + u'/' + QFileInfo(f).fileName());
        }
        std::printf("workbooks: %lld, text cells: %ld, pictures: %lld\n", static_cast<long long>(files.size()), written.cells,
                    static_cast<long long>(written.pictures.size()));
    }
    QDir().mkpath(out);
    reference = runReference(out + QStringLiteral("/reference.xlsx"), written);
    std::printf("report run: %.3f s\nreference:  %.3f s\nratio:      %.2f (target <= 5.00)\n", run, reference, run / reference);
    return 0;
}
