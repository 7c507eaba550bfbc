// Filling and scrolling a SpreadGrid of 10,000 rows by 20 columns, as a
// large result list is shown in an entry form (offscreen).

#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

using namespace fendle;

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 20;

// Cell types are set before the loop, once per column, so the 10,000 rows add only text and row
// data to the time.
void fill(SpreadGrid& g)
{
    g.SetReDraw(false);
    g.SetMaxCols(kCols);
    g.SetMaxRows(kRows + 1);
    g.SetRow(-1);
    g.SetCol(2);
    g.SetCellType(CellTypeInteger);
    g.SetCol(3);
    g.SetCellType(CellTypeComboBox);
    g.SetTypeComboBoxList(QStringLiteral("回遊魚\t純淡水魚\t汽水・海水魚"));
    for (int r = 1; r <= kRows; ++r) {
        g.SetText(1, r, QStringLiteral("オイカワ%1").arg(r));
        g.SetText(2, r, QString::number(r % 500));
        g.SetText(3, r, QStringLiteral("純淡水魚"));
        // Row and column are both in the text, so no two of these cells share a string: row 7,
        // column 4 gives 備考7-4.
        for (int c = 4; c <= kCols; ++c) g.SetText(c, r, QStringLiteral("備考%1-%2").arg(r).arg(c));
        g.SetRowItemData(r, r);
    }
    g.SetReDraw(true);
}

void BM_FillGrid(benchmark::State& state)
{
    for (auto _ : state) {
        SpreadGrid g;
        g.resize(1000, 700);
        g.show();
        fill(g);
        // Delivers the events queued by show() and the fill, so that the repaint below, which
        // paints at once, works on a settled widget.
        QCoreApplication::processEvents();
        g.viewport()->repaint();
        benchmark::DoNotOptimize(g.DataRowCnt());
    }
}
BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond)->Iterations(5);

// The grid is built and filled before the loop, which keeps that cost out of the scroll time.
void BM_ScrollGrid(benchmark::State& state)
{
    SpreadGrid g;
    g.resize(1000, 700);
    g.show();
    fill(g);
    QCoreApplication::processEvents();
    QScrollBar* bar = g.verticalScrollBar();
    int pages = 0;
    for (auto _ : state) {
        // page through the whole grid top to bottom, painting every page
        pages = 0;
        // The floor of 1 keeps the loop advancing if the page step is 0. With maximum 100 and step
        // 30 it stops at 0, 30, 60 and 90.
        for (int v = 0; v <= bar->maximum(); v += std::max(1, bar->pageStep())) {
            bar->setValue(v);
            g.viewport()->repaint();
            ++pages;
        }
        bar->setValue(0);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ScrollGrid)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_JumpToEnd(benchmark::State& state)
{
    SpreadGrid g;
    g.resize(1000, 700);
    g.show();
    fill(g);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // One iteration is two jumps and two paints; ending on row 1 gives the next one the same
        // start.
        g.SetActiveCell(1, kRows);
        g.viewport()->repaint();
        g.SetActiveCell(1, 1);
        g.viewport()->repaint();
    }
}
BENCHMARK(BM_JumpToEnd)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which picks its platform plugin when constructed; a value
    // already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
