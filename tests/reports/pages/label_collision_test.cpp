// Label placement: each new label gives way to the labels placed before it,
// moving in whole steps until its box is clear, and a step that cannot free
// it never hangs the chart.

#include "reports/frame/LabelCollision.h"

#include <gtest/gtest.h>

using namespace fendle;

namespace {

// Labels of 10 points per character and 12 points high, as the chart's
// measuring routines would give them; vertical text turns the box.
double Width(long direction, const QString& text) { return direction == 1 ? 10.0 * text.size() : 12.0; }
double Height(long direction, const QString& text) { return direction == 1 ? 12.0 : 10.0 * text.size(); }

CJama_40 Placer(double limit = CJama_40::kDefaultTravelLimit) { return CJama_40(Width, Height, limit); }

TEST(LabelCollision, BoxAccessors)
{
    CBox_40 box;
    EXPECT_EQ(box.Left() + box.Top() + box.Width() + box.Height(), 0.0);
    box.SetLeft(10);
    box.SetTop(20);
    box.SetWidth(30);
    box.SetHeight(5);
    EXPECT_EQ(box.Right(), 40.0);
    EXPECT_EQ(box.Bottom(), 25.0);
}

TEST(LabelCollision, TheFirstLabelIsNeverMoved)
{
    for (const auto& [mx, my] : {std::pair{1.0, 0.0}, {0.0, -3.0}, {0.0, 0.0}}) {
        CJama_40 jama = Placer();
        double x = 5, y = 7;
        jama.JmYoko(x, y, QStringLiteral("ウグイ"), mx, my);
        EXPECT_EQ(x, 5.0);
        EXPECT_EQ(y, 7.0);
        ASSERT_EQ(jama.BoxCount(), 1);
        EXPECT_EQ(jama.Boxes()[0].Right, 35.0);
        EXPECT_EQ(jama.Boxes()[0].Bottom, 19.0);
    }
}

TEST(LabelCollision, TouchingEdgesCollide)
{
    const struct {
        double x, y;
        bool moved;
    } cases[] = {
        {30, 0, true},    // left edge on the first label's right edge
        {0, 12, true},    // top edge on its bottom edge
        {30, 12, true},   // corners touch
        {30.5, 0, false}, // clear by half a point
        {0, 12.5, false},
    };
    for (const auto& c : cases) {
        CJama_40 jama = Placer();
        double x0 = 0, y0 = 0;
        jama.JmYoko(x0, y0, QStringLiteral("ウグイ"), 1, 0);  // 0..30 × 0..12
        double x = c.x, y = c.y;
        jama.JmYoko(x, y, QStringLiteral("オイカワ"), 1, 0);
        EXPECT_EQ(x != c.x, c.moved) << c.x << "," << c.y;
        EXPECT_EQ(y, c.y);
    }
}

TEST(LabelCollision, StepsOfOnePointEndAtTheFirstClearPosition)
{
    CJama_40 jama = Placer();
    double x = 100, y = 50;
    jama.JmYoko(x, y, QStringLiteral("カワムツ"), 1, 0);  // 100..140
    double x2 = 112.25, y2 = 55;
    jama.JmYoko(x2, y2, QStringLiteral("ヨシノボリ"), 1, 0);
    // Whole steps from 112.25: the first left edge beyond 140.
    EXPECT_EQ(x2, 140.25);
    EXPECT_EQ(y2, 55.0);
    EXPECT_EQ(jama.BoxCount(), 2);
}

TEST(LabelCollision, OrderOfTheEarlierLabelsDoesNotMatter)
{
    // Three labels in a row along the way of the new one, stored in two orders.
    const std::vector<std::pair<double, QString>> labels = {
        {20, QStringLiteral("フナ")}, {45, QStringLiteral("コイ")}, {70, QStringLiteral("ナマズ")}};
    double result[2] = {0, 0};
    for (int order = 0; order < 2; ++order) {
        CJama_40 jama = Placer();
        for (int i = 0; i < 3; ++i) {
            const auto& [lx, text] = labels[size_t(order == 0 ? i : 2 - i)];
            double x = lx, y = 0;
            jama.JmYoko(x, y, text, 0, 50);  // each stays: they do not meet
            EXPECT_EQ(x, lx);
        }
        double x = 10, y = 5;
        jama.JmYoko(x, y, QStringLiteral("ドジョウ"), 1, 0);
        result[order] = x;
    }
    EXPECT_EQ(result[0], 101.0);  // just past the third label (70..100)
    EXPECT_EQ(result[0], result[1]);
}

TEST(LabelCollision, VerticalTextIsMeasuredTurned)
{
    CJama_40 jama = Placer();
    double x = 0, y = 0;
    jama.JmTate(x, y, QStringLiteral("アユ"), 9, 0, 1);  // 12 wide, 20 high
    double x2 = 5, y2 = 10;
    jama.JmTate(x2, y2, QStringLiteral("ウグイ"), 9, 0, 1);
    EXPECT_EQ(x2, 5.0);
    EXPECT_EQ(y2, 21.0);  // below the first label's bottom (20)
}

TEST(LabelCollision, AZeroStepStoresTheLabelWhereItIs)
{
    CJama_40 jama = Placer();
    double x = 0, y = 0;
    jama.JmYoko(x, y, QStringLiteral("アユ"), 0, 0);
    double x2 = 5, y2 = 5;
    jama.JmYoko(x2, y2, QStringLiteral("アユ"), 0, 0);
    EXPECT_EQ(x2, 5.0);
    EXPECT_EQ(y2, 5.0);
    EXPECT_EQ(jama.BoxCount(), 2);
}

TEST(LabelCollision, TheSearchIsBoundedAndStoresTheLastPositionTried)
{
    // A wall of labels longer than the travel limit: the label stops where the limit ends.
    CJama_40 jama = Placer(200);
    for (int i = 0; i < 40; ++i) {
        double x = i * 10.5, y = 0;  // 10 wide, half a point apart
        jama.JmYoko(x, y, QStringLiteral("ア"), 0, 100);
        EXPECT_EQ(y, 0.0);
    }
    double x = 0, y = 0;
    jama.JmYoko(x, y, QStringLiteral("カジカ"), 1, 0);
    EXPECT_EQ(x, 200.0);
    EXPECT_EQ(jama.BoxCount(), 41);
    EXPECT_EQ(jama.Boxes().back().Left, 200.0);
}

}  // namespace
