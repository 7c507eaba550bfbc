// Tick boxes side by side in a row, as the main window's group boxes stand:
// whatever the characters of their captions (katakana only, kanji, latin),
// every box the application makes is of one height and its tick (the
// style's indicator) on one line with its neighbours', by the rule the
// programs install at their start and the test programs with their
// application (KeepEveryTickBoxLevel); a box whose font changes keeps it.

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace fendle;

namespace {

// Where the style draws a box's tick, in the window's coordinates.
QRect tickOf(QAbstractButton* b, QWidget* window)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    const QStyle::SubElement e = qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    const QRect r = b->style()->subElementRect(e, &opt, b);
    return r.translated(b->mapTo(window, QPoint(0, 0)));
}

TEST(TickBoxes, BoxesSideBySideStandWithTheirTicksOnOneLine)
{
    auto window = std::make_unique<QWidget>();
    auto* row = new QHBoxLayout(window.get());
    std::vector<QAbstractButton*> boxes;
    for (const char16_t* caption : {u"魚類", u"底生", u"ダム湖環境基図", u"プランクトン", u"ABC"}) boxes.push_back(new QCheckBox(QString::fromUtf16(caption)));
    boxes.push_back(new QRadioButton(QStringLiteral("カナ")));
    boxes.push_back(new QRadioButton(QStringLiteral("漢字")));
    for (QAbstractButton* b : boxes) row->addWidget(b);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (QAbstractButton* b : boxes) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_EQ(b->height(), boxes[0]->height());
        EXPECT_EQ(tickOf(b, window.get()).center().y(), tickOf(boxes[0], window.get()).center().y());
    }
    // A larger font: the box grows with it, level with a box of that font.
    QFont larger = boxes[3]->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    boxes[3]->setFont(larger);
    boxes[0]->setFont(larger);
    QApplication::processEvents();
    EXPECT_EQ(boxes[3]->minimumHeight(), boxes[0]->minimumHeight());
    EXPECT_GE(boxes[3]->minimumHeight(), boxes[3]->sizeHint().height());
}

}  // namespace
