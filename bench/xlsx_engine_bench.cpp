// Workbook engine against a plain C writer: a 20-sheet workbook of 50,000
// styled text cells with borders and merges, built and saved by each; prints
// the times and the ratio (engine / reference).
//   xlsx_engine_bench [OUTPUT_DIR]

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <QDir>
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

QString cellText(int s, int r, int c) { return QStringLiteral("種名%1-%2-%3 アユ").arg(s).arg(r).arg(c); }

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double runEngine(const QString& path)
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
        for (int r = 2; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c) ws->setText(r, c, cellText(s, r, c));
        Range body = ws->range(2, 1, kRows, kCols);
        body.setFontSize(9);
        body.setVerticalAlignment(xlCenter);
        Range all = ws->range(1, 1, kRows, kCols);
        all.setBorderAround(xlContinuous, xlMedium);
        all.setBorder(xlInsideVertical, xlContinuous, xlThin);
        all.setBorder(xlInsideHorizontal, xlContinuous, xlHairline);
        for (int r = 2; r + 1 <= kRows; r += kMergeEvery) ws->range(r, 1, r + 1, 1).merge();
    }
    QString err;
    if (!wb->saveAs(path, &err)) std::fprintf(stderr, "engine save failed: %s\n", qPrintable(err));
    return now() - t0;
}

double runReference(const QString& path)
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
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c) {
                lxw_format* f = formats[r == 1][r == 1][r == kRows][c == 1][c == kCols];
                worksheet_write_string(ws, lxw_row_t(r - 1), lxw_col_t(c - 1), cellText(s, r, c).toUtf8().constData(), f);
            }
        for (int r = 2; r + 1 <= kRows; r += kMergeEvery)
            worksheet_merge_range(ws, lxw_row_t(r - 1), 0, lxw_row_t(r), 0, cellText(s, r, 1).toUtf8().constData(),
                                  formats[0][0][0][1][0]);
    }
    if (workbook_close(wb) != LXW_NO_ERROR) std::fprintf(stderr, "reference save failed\n");
    return now() - t0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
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
    return 0;
}
