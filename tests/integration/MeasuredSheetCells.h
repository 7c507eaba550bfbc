#pragma once
// The road tests' look at what the written field sheets print for the
// measurements the sample survey left empty or typed as 0: nothing (never a
// unit alone) for the empty ones, 0 for the zeros, and the hours of a round
// only where both times were entered.

#include <QMap>
#include <algorithm>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace fendle::test {

// The written workbooks' cells, as the road keeps them: per workbook, the
// texts by "sheet!row,column".
using RoadBookCells = QMap<QString, QMap<QString, QString>>;

// A page of `sheet` in any of the workbooks whose key cells (page row,
// column, text) hold the given texts (the nth such page, from 0: two visits
// of one round print the same keys): its cells by page row and column (""
// when empty); an empty function when there is no such page.
inline std::function<QString(int, int)> RoadSheetPage(const RoadBookCells& books, const QString& sheet, int pageRows,
                                                      const std::vector<std::tuple<int, int, QString>>& keys, int nth = 0)
{
    for (const QMap<QString, QString>& cells : books) {
        const QString prefix = sheet + u'!';
        if (std::none_of(cells.keyBegin(), cells.keyEnd(), [&prefix](const QString& k) { return k.startsWith(prefix); })) continue;
        const auto at = [cells, prefix](int row, int col) { return cells.value(prefix + QStringLiteral("%1,%2").arg(row).arg(col)); };
        for (int base = 0; base < 200 * pageRows; base += pageRows) {
            bool match = true;
            for (const auto& [row, col, text] : keys) match = match && at(base + row, col) == text;
            if (match && nth-- == 0) return [at, base](int row, int col) { return at(base + row, col); };
        }
    }
    return {};
}

// The benthic field sheets of the sample survey (SampleBenthic.cpp).
inline void ExpectBenthicMeasurementsAsEntered(bool dam, const RoadBookCells& books)
{
    if (!dam) {
        // 現地調査票1-1: B-1 round 2 has an end time (11:30) and no start: no hours.
        const auto noStart = RoadSheetPage(books, QStringLiteral("現地調査票1-1"), 39, {{5, 4, QStringLiteral("B-1")}, {8, 4, QStringLiteral("2")}});
        ASSERT_TRUE(noStart) << "the page of round B-1-2";
        EXPECT_EQ(noStart(8, 18), QStringLiteral("11:30"));
        EXPECT_EQ(noStart(8, 20), QString()) << "a duration needs both times";
        // B-2 round 1: no 電気伝導度 measured.
        const auto mouth = RoadSheetPage(books, QStringLiteral("現地調査票1-1"), 39, {{5, 4, QStringLiteral("B-2")}, {8, 4, QStringLiteral("1")}});
        ASSERT_TRUE(mouth) << "the page of round B-2-1";
        EXPECT_EQ(mouth(8, 27), QString());
        EXPECT_EQ(mouth(8, 30), QStringLiteral("10.5"));
        EXPECT_EQ(mouth(8, 20), QStringLiteral("2.0"));
        // B-1 round 1, quadrat 2: flow measured as 0, depth not measured.
        const auto quadrats = RoadSheetPage(books, QStringLiteral("現地調査票1-1"), 39, {{5, 4, QStringLiteral("B-1")}, {8, 4, QStringLiteral("1")}});
        ASSERT_TRUE(quadrats) << "the page of round B-1-1";
        EXPECT_EQ(quadrats(12, 3), QStringLiteral("2"));
        EXPECT_EQ(quadrats(12, 18), QStringLiteral("0"));
        EXPECT_EQ(quadrats(12, 26), QString());
        EXPECT_EQ(quadrats(11, 26), QStringLiteral("25"));
        EXPECT_EQ(quadrats(7, 27), QStringLiteral("電気伝導度\n(μS/cm)"));
        return;
    }
    // 現地調査票1-1（ダム湖）: L-1 round 2 without transparency, no oxidised layer (0 mm).
    const auto lake = RoadSheetPage(books, QStringLiteral("現地調査票1-1（ダム湖）"), 48, {{5, 5, QStringLiteral("L-1")}, {8, 3, QStringLiteral("2")}});
    ASSERT_TRUE(lake) << "the page of lake round L-1-2";
    EXPECT_EQ(lake(14, 9), QString());
    EXPECT_EQ(lake(16, 9), QStringLiteral("0"));
    EXPECT_EQ(lake(8, 26), QStringLiteral("10.5"));
    EXPECT_TRUE(lake(15, 16).endsWith(QStringLiteral("(0～2cm）"))) << lake(15, 16).toStdString();
    EXPECT_EQ(lake(16, 1), QStringLiteral("酸化層厚(mm)"));
    // 現地調査票1-2（河川域）: R-1 round 1, its quadrat's flow measured as 0 and no depth.
    const auto river = RoadSheetPage(books, QStringLiteral("現地調査票1-2（河川域）"), 47, {{5, 2, QStringLiteral("R-1")}, {8, 3, QStringLiteral("1")}});
    ASSERT_TRUE(river) << "the page of round R-1-1";
    EXPECT_EQ(river(8, 25), QStringLiteral("8.5"));
    EXPECT_EQ(river(11, 19), QStringLiteral("0"));
    EXPECT_EQ(river(11, 26), QString());
}

}  // namespace fendle::test
