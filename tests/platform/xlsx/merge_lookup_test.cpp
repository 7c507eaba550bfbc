// Merged-area look-ups on a sheet whose areas keep changing: after every
// step of a long mixed run of merges, unmerges, row and column inserts and
// deletes, row and range copies and clears, each cell's answer (merged or
// not, and its area) must be what the sheet's own list of areas says.

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

#include <QString>
#include <gtest/gtest.h>

#include <random>

using namespace fendle::xlsx;

namespace {

// The area of a cell as the list of areas gives it: the first that holds it.
CellRect listedArea(const Worksheet& ws, int r, int c)
{
    for (const CellRect& m : ws.merges())
        if (m.contains(r, c)) return m;
    return {r, c, r, c};
}

// Every cell of the rows and columns looked at answers as the list does.
void expectLookupsMatchList(const Worksheet& ws, int rows, int cols, const QString& step)
{
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            const CellRect want = listedArea(ws, r, c);
            ASSERT_EQ(ws.mergeArea(r, c), want) << step.toStdString() << " at R" << r << "C" << c;
            ASSERT_EQ(ws.isMerged(r, c), !want.isSingle()) << step.toStdString() << " at R" << r << "C" << c;
        }
}

}  // namespace

TEST(MergeLookup, FollowsEveryChangeOfTheAreas)
{
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    Worksheet* other = wb->addSheet(QStringLiteral("写し"));
    std::mt19937 rng(20261215);
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const auto area = [&pick](int maxRow) {
        const int r = pick(1, maxRow), c = pick(1, 10);
        return CellRect{r, c, r + pick(0, 3), c + pick(0, 2)};
    };
    // Looked at before the first change, so later changes meet a built index.
    expectLookupsMatchList(*ws, 5, 5, QStringLiteral("empty"));
    for (int step = 0; step < 600; ++step) {
        QString what;
        switch (pick(0, 11)) {
        case 0:
        case 1:
        case 2:
            what = QStringLiteral("merge");
            ws->merge(area(60));
            break;
        case 3:
            what = QStringLiteral("unmerge");
            ws->unmerge(area(60));
            break;
        case 4:
            what = QStringLiteral("insertRows");
            ws->insertRows(pick(1, 70), pick(1, 4));
            break;
        case 5:
            what = QStringLiteral("deleteRows");
            {
                const int r = pick(1, 70);
                ws->deleteRows(r, r + pick(0, 5));
            }
            break;
        case 6:
            what = QStringLiteral("copyRows");
            {
                const int r = pick(1, 40);
                ws->copyRows(r, r + pick(0, 8), pick(1, 80));
            }
            break;
        case 7:
            what = QStringLiteral("copyRows to another sheet and back");
            {
                const int r = pick(1, 40);
                ws->copyRows(r, r + pick(0, 8), *other, pick(1, 20));
                other->copyRows(1, 30, *ws, pick(1, 60));
            }
            break;
        case 8:
            what = QStringLiteral("clear");
            ws->clear(area(60));
            break;
        case 9:
            what = QStringLiteral("columns");
            if (pick(0, 1))
                ws->insertColumns(pick(1, 10), pick(1, 2));
            else
                ws->deleteColumns(pick(1, 10), pick(1, 10) + 1);
            break;
        case 10:
            what = QStringLiteral("copyRange");
            ws->copyRange(area(40), *ws, pick(1, 60), pick(1, 8));
            break;
        case 11:
            what = QStringLiteral("tall area");
            // Taller than the row index takes: kept apart, still found.
            ws->unmerge({1, 12, 3000, 12});
            ws->merge({pick(1, 20), 12, pick(1500, 3000), 12});
            break;
        }
        expectLookupsMatchList(*ws, 90, 13, what);
        expectLookupsMatchList(*other, 35, 13, what);
        if (HasFatalFailure()) return;
    }
    // A tall area answers far down, and follows rows put in and taken out above it.
    ws->unmerge({1, 20, 5000, 20});
    ws->merge({5, 20, 2500, 20});
    EXPECT_TRUE(ws->isMerged(1400, 20));
    ws->insertRows(2, 10);
    EXPECT_EQ(ws->mergeArea(2510, 20), (CellRect{15, 20, 2510, 20}));
    ws->deleteRows(1, 100);
    EXPECT_EQ(ws->mergeArea(1, 20), (CellRect{1, 20, 2410, 20}));
    EXPECT_FALSE(ws->isMerged(2411, 20));
}

TEST(MergeLookup, AreasReadIntoTheListAreFound)
{
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    ws->merge({2, 2, 3, 3});
    EXPECT_TRUE(ws->isMerged(3, 3));
    // As the file reader adds them: straight into the list.
    ws->mergesRef().push_back({10, 1, 12, 4});
    EXPECT_EQ(ws->mergeArea(11, 2), (CellRect{10, 1, 12, 4}));
    EXPECT_TRUE(ws->isMerged(2, 2));
    EXPECT_FALSE(ws->isMerged(9, 1));
}
