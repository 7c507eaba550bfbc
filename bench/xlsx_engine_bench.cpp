// Workbook engine against a plain C writer: a 20-sheet workbook of 50,000
// styled text cells with borders and merges, built and saved by each; prints
// the times and the ratio (engine / reference).
//
// Then the memory each needs per written cell: each writer builds and saves
// the workbook in a process of its own (this program started again with
// --memory WRITER ROWS), once with 250 and once with 1,000 rows a sheet
// (50,000 and 200,000 cells); the growth of the process's peak resident
// memory between the two, divided by the 150,000 cells more, is the writer's
// memory per cell (what every program holds anyway, the libraries and the
// fonts, drops out). libxlsxwriter keeps its cells in memory until the
// workbook is closed, as the engine does, and writes the parts through
// temporary files.
//   xlsx_engine_bench [OUTPUT_DIR]
//   xlsx_engine_bench --memory engine|reference ROWS

#include "bench/PeakMemory.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace fendle::xlsx;

namespace {

constexpr int kSheets = 20;
constexpr int kRows = 250;  // per sheet
constexpr int kCols = 10;   // 20 x 250 x 10 = 50,000 cells
constexpr int kMergeEvery = 5;
constexpr int kMemoryRows[2] = {250, 1000};  // the two sizes of the memory measure

QString cellText(int s, int r, int c) { return QStringLiteral("種名%1-%2-%3 アユ").arg(s).arg(r).arg(c); }

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double runEngine(const QString& path, int rows = kRows)
{
    const double t0 = now();
    auto wb = Workbook::create();
    for (int s = 1; s <= kSheets; ++s) {
        Worksheet* ws = s == 1 ? wb->sheet(1) : wb->addSheet(QStringLiteral("Sheet%1").arg(s));
        if (s == 1) wb->renameSheet(ws, QStringLiteral("Sheet1"));
        for (int c = 1; c <= kCols; ++c) ws->setColumnWidth(c, 14);
        // Header row: bold, filled, centred.
        for (int c = 1; c <= kCols; ++c) ws->setText(1, c, cellText(s, 1, c));
        Range head = ws->range(1, 1, 1, kCols);
        head.setBold(true);
        head.setInteriorColor(0xF7EBDD);
        head.setHorizontalAlignment(xlCenter);
        for (int r = 2; r <= rows; ++r)
            for (int c = 1; c <= kCols; ++c) ws->setText(r, c, cellText(s, r, c));
        Range body = ws->range(2, 1, rows, kCols);
        body.setFontSize(9);
        body.setVerticalAlignment(xlCenter);
        Range all = ws->range(1, 1, rows, kCols);
        all.setBorderAround(xlContinuous, xlMedium);
        all.setBorder(xlInsideVertical, xlContinuous, xlThin);
        all.setBorder(xlInsideHorizontal, xlContinuous, xlHairline);
        for (int r = 2; r + 1 <= rows; r += kMergeEvery) ws->range(r, 1, r + 1, 1).merge();
    }
    QString err;
    if (!wb->saveAs(path, &err)) std::fprintf(stderr, "engine save failed: %s\n", qPrintable(err));
    return now() - t0;
}

double runReference(const QString& path, int rows = kRows)
{
    const double t0 = now();
    lxw_workbook* wb = workbook_new(path.toUtf8().constData());
    // The same look: header, body cells by position (outline medium, inside thin / hair).
    auto fmt = [&](bool head, bool top, bool bottom, bool left, bool right) {
        lxw_format* f = workbook_add_format(wb);
        if (head) {
            format_set_bold(f);
            format_set_bg_color(f, 0xDDEBF7);
            format_set_align(f, LXW_ALIGN_CENTER);
        } else {
            format_set_font_size(f, 9);
        }
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        format_set_top(f, top ? LXW_BORDER_MEDIUM : LXW_BORDER_HAIR);
        format_set_bottom(f, bottom ? LXW_BORDER_MEDIUM : LXW_BORDER_HAIR);
        format_set_left(f, left ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
        format_set_right(f, right ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
        return f;
    };
    lxw_format* formats[2][2][2][2][2];
    for (int h = 0; h < 2; ++h)
        for (int t = 0; t < 2; ++t)
            for (int b = 0; b < 2; ++b)
                for (int l = 0; l < 2; ++l)
                    for (int r = 0; r < 2; ++r) formats[h][t][b][l][r] = fmt(h, t, b, l, r);
    for (int s = 1; s <= kSheets; ++s) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, QStringLiteral("Sheet%1").arg(s).toUtf8().constData());
        worksheet_set_column(ws, 0, kCols - 1, 14, nullptr);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= kCols; ++c) {
                lxw_format* f = formats[r == 1][r == 1][r == rows][c == 1][c == kCols];
                worksheet_write_string(ws, lxw_row_t(r - 1), lxw_col_t(c - 1), cellText(s, r, c).toUtf8().constData(), f);
            }
        for (int r = 2; r + 1 <= rows; r += kMergeEvery)
            worksheet_merge_range(ws, lxw_row_t(r - 1), 0, lxw_row_t(r), 0, cellText(s, r, 1).toUtf8().constData(),
                                  formats[0][0][0][1][0]);
    }
    if (workbook_close(wb) != LXW_NO_ERROR) std::fprintf(stderr, "reference save failed\n");
    return now() - t0;
}

// One writer at one size in a process of its own: its peak in kB, -1 when it failed.
long peakOfWriterProcess(const QString& writer, int rows)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), writer, QString::number(rows)});
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "the %s writer's process failed: %s\n", qPrintable(writer), p.readAllStandardError().constData());
        return -1;
    }
    bool ok = false;
    const long kb = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toLong(&ok);
    return ok ? kb : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (argc == 4 && QByteArray(argv[1]) == "--memory") {
        // The child of the memory measure: one writer, one size; prints its peak in kB.
        const QByteArray writer = argv[2];
        const int rows = std::max(2, QByteArray(argv[3]).toInt());
        const QString path = tmp.path() + QStringLiteral("/memory.xlsx");
        if (writer == "engine")
            runEngine(path, rows);
        else if (writer == "reference")
            runReference(path, rows);
        else
            return 2;
        if (!QFileInfo(path).isFile()) return 1;
        std::printf("%ld\n", fendle::bench::PeakResidentKb());
        return 0;
    }
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    QDir().mkpath(dir);
    double engine = 1e9, reference = 1e9;
    for (int i = 0; i < 3; ++i) {
        engine = std::min(engine, runEngine(dir + QStringLiteral("/engine.xlsx")));
        reference = std::min(reference, runReference(dir + QStringLiteral("/reference.xlsx")));
    }
    std::printf("cells: %d on %d sheets, %d merges per sheet\n", kSheets * kRows * kCols, kSheets,
                (kRows - 1 + kMergeEvery - 1) / kMergeEvery);
    std::printf("engine:    %.3f s\nreference: %.3f s\nratio:     %.2f (target <= 2.00)\n", engine, reference,
                engine / reference);
    std::fflush(stdout);

    // Memory per written cell: the growth of each writer's peak from the smaller to the larger workbook.
    const long cellsMore = long(kSheets) * kCols * (kMemoryRows[1] - kMemoryRows[0]);
    double perCell[2] = {0, 0};
    const char* names[2] = {"engine", "reference"};
    for (int w = 0; w < 2; ++w) {
        const long small = peakOfWriterProcess(QString::fromLatin1(names[w]), kMemoryRows[0]);
        const long large = peakOfWriterProcess(QString::fromLatin1(names[w]), kMemoryRows[1]);
        if (small < 0 || large < 0) return 1;
        perCell[w] = double(large - small) * 1024.0 / double(cellsMore);
        std::printf("peak resident memory of the %s writer: %.1f MB at %d cells, %.1f MB at %d cells\n", names[w],
                    small / 1024.0, kSheets * kCols * kMemoryRows[0], large / 1024.0, kSheets * kCols * kMemoryRows[1]);
    }
    std::printf("memory per written cell: engine %.0f bytes, reference %.0f bytes, ratio %.2f (target <= 2.00)\n", perCell[0],
                perCell[1], perCell[0] / perCell[1]);
    return 0;
}
