// The stage's measures (WindowChecks.h) over a window made for them, on the
// stage's display: each finds what is cut, crushed or out of proportion, by
// name, and nothing once the widget has its room.

#include "display/WindowChecks.h"
#include "display/XStage.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace fendle::test {
namespace {

class WindowChecksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xstage::StageError().isEmpty()) << "the window stage did not start: " << xstage::StageError().toStdString();
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
    }
    void show()
    {
        window->show();
        ASSERT_TRUE(WaitExposed(window.get()));
    }
    // The lines of a check that name a widget.
    static QStringList naming(const QStringList& lines, const QString& name)
    {
        QStringList out;
        for (const QString& l : lines)
            if (l.startsWith(name + u' ')) out << l;
        return out;
    }
    static std::string text(const QStringList& lines) { return lines.join(u'\n').toStdString(); }
    std::unique_ptr<QWidget> window;
};

TEST_F(WindowChecksTest, BoxesFindATextWiderThanItsBoxAndACrushedBox)
{
    auto* date = new QLineEdit(QStringLiteral("2026/07/14"), window.get());
    date->setObjectName(QStringLiteral("imDate1"));
    auto* list = new QComboBox(window.get());
    list->setObjectName(QStringLiteral("Combo1"));
    list->addItem(QStringLiteral("コンクリートブロック護岸"));
    date->setGeometry(10, 10, 22, 24);
    list->setGeometry(10, 50, 40, 24);
    show();
    EXPECT_EQ(naming(BoxesCut(window.get()), QStringLiteral("imDate1")).size(), 1);
    EXPECT_EQ(naming(BoxesCut(window.get()), QStringLiteral("Combo1")).size(), 1);
    // Crushed to a sliver: too low for its text as well.
    date->setGeometry(10, 10, 200, 8);
    EXPECT_EQ(naming(BoxesCut(window.get()), QStringLiteral("imDate1")).size(), 1);
    date->setGeometry(10, 10, 200, 28);
    list->setGeometry(10, 50, 300, 28);
    EXPECT_TRUE(BoxesCut(window.get()).isEmpty()) << text(BoxesCut(window.get()));
}

TEST_F(WindowChecksTest, BoxesFindACutCellAndAGridWithoutADataRow)
{
    auto* g = new SpreadGrid(window.get());
    g->setObjectName(QStringLiteral("SS_Tanto"));
    g->SetMaxCols(2);
    g->SetMaxRows(3);
    g->SetText(1, 1, QStringLiteral("調査責任者"));
    g->SetText(1, 2, QStringLiteral("調査員"));
    g->SetText(2, 1, QStringLiteral("北海道環境調査株式会社"));
    g->SetColWidth(1, 20);
    g->SetColWidth(2, 4);
    g->setGeometry(10, 10, 600, 300);
    show();
    // The grid widens a column for its texts: narrowed on the header, as a
    // person drags it, the column cuts its long name.
    g->setColumnWidth(1, 40);
    const QStringList cut = BoxesCut(window.get());
    ASSERT_EQ(cut.size(), 1) << text(cut);
    EXPECT_TRUE(cut[0].startsWith(QStringLiteral("SS_Tanto column 2 ")) && cut[0].contains(QStringLiteral("北海道環境調査株式会社"))) << cut[0].toStdString();
    g->SetColWidth(2, 30);
    QApplication::processEvents();
    EXPECT_TRUE(BoxesCut(window.get()).isEmpty()) << text(BoxesCut(window.get()));
    // Only the header in view.
    g->setGeometry(10, 10, 600, g->horizontalHeader()->height() + 2 * g->frameWidth() + 2);
    QApplication::processEvents();
    const QStringList noRow = BoxesCut(window.get());
    ASSERT_EQ(noRow.size(), 1) << text(noRow);
    EXPECT_TRUE(noRow[0].startsWith(QStringLiteral("SS_Tanto shows no data row"))) << noRow[0].toStdString();
}

TEST_F(WindowChecksTest, CaptionsFindACutLabelAndACutHeading)
{
    auto* label = new QLabel(QStringLiteral("調査年月日"), window.get());
    label->setObjectName(QStringLiteral("Label3"));
    label->setGeometry(10, 10, 30, 20);
    auto* g = new SpreadGrid(window.get());
    g->setObjectName(QStringLiteral("vaSpread2"));
    g->SetMaxCols(1);
    g->SetMaxRows(2);
    g->SetHeaderText(0, 1, QStringLiteral("コンクリートブロック"));
    g->setGeometry(10, 50, 400, 200);
    show();
    // Narrower than its heading, as a person drags the column's edge.
    g->setColumnWidth(0, 20);
    QApplication::processEvents();
    const QStringList cut = CaptionsCut(window.get());
    EXPECT_EQ(naming(cut, QStringLiteral("Label3")).size(), 1) << text(cut);
    EXPECT_EQ(naming(cut, QStringLiteral("vaSpread2")).size(), 1) << text(cut);
    label->resize(label->sizeHint());
    g->setColumnWidth(0, 300);
    QApplication::processEvents();
    EXPECT_TRUE(CaptionsCut(window.get()).isEmpty()) << text(CaptionsCut(window.get()));
    // A grid lower than its header cuts the heading through the middle.
    g->setGeometry(10, 50, 400, g->horizontalHeader()->height() / 2);
    QApplication::processEvents();
    EXPECT_EQ(naming(CaptionsCut(window.get()), QStringLiteral("vaSpread2")).size(), 1) << text(CaptionsCut(window.get()));
}

TEST_F(WindowChecksTest, PicturesFindAMissingAndAStretchedTitlePicture)
{
    QImage banner(480, 56, QImage::Format_RGB32);
    banner.fill(Qt::darkBlue);
    auto* squeezed = new QLabel(window.get());
    squeezed->setObjectName(QStringLiteral("Image1"));
    squeezed->setScaledContents(true);
    squeezed->setPixmap(QPixmap::fromImage(banner));
    squeezed->setGeometry(10, 10, 120, 60);
    auto* empty = new QLabel(window.get());
    empty->setObjectName(QStringLiteral("Image2"));
    empty->setGeometry(10, 100, 120, 60);
    auto* whole = new QLabel(window.get());
    whole->setObjectName(QStringLiteral("Image1(0)"));
    whole->setPixmap(QPixmap::fromImage(banner.scaledToHeight(32)));
    whole->setGeometry(10, 200, 400, 40);
    show();
    QStringList wrong = PicturesWrong(window.get());
    wrong.sort();
    ASSERT_EQ(wrong.size(), 2) << text(wrong);
    EXPECT_TRUE(wrong[0].startsWith(QStringLiteral("Image1 drawn 120x60"))) << wrong[0].toStdString();
    EXPECT_EQ(wrong[1], QStringLiteral("Image2 shows no picture"));
    // At its own proportions, and a label that cuts the picture.
    squeezed->setGeometry(10, 10, 240, 28);
    empty->setPixmap(QPixmap::fromImage(banner));
    EXPECT_EQ(text(PicturesWrong(window.get())), "Image2 drawn 120x56, its picture is 480x56");
    empty->setGeometry(10, 100, 480, 56);
    EXPECT_TRUE(PicturesWrong(window.get()).isEmpty()) << text(PicturesWrong(window.get()));
}

TEST_F(WindowChecksTest, ArrowsFindAnArrowOverAButtonAndOneBetweenNoSteps)
{
    // Two steps one above the other, a third beside the lower one.
    const auto button = [&](const char* name, QRect g) {
        auto* b = new QPushButton(QString::fromLatin1(name), window.get());
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(g);
    };
    button("Command1(0)", QRect(40, 40, 200, 49));
    button("Command1(1)", QRect(40, 103, 200, 49));
    button("Command1(2)", QRect(280, 103, 200, 49));
    QPixmap arrow(40, 24);
    arrow.fill(Qt::darkGreen);
    const auto image = [&](const char* array, int index, QRect g) {
        auto* l = new QLabel(window.get());
        l->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(array)).arg(index));
        l->setProperty("ControlArray", QString::fromLatin1(array));
        l->setScaledContents(true);
        l->setPixmap(arrow);
        l->setGeometry(g);
        return l;
    };
    // As the arrows stood: 300 twips above their step, over the bottom of the step before.
    QLabel* down = image("Image3", 0, QRect(132, 83, 17, 17));
    // Beside a step with no step facing it.
    QLabel* out = image("Image4", 0, QRect(250, 40, 20, 12));
    QLabel* across = image("Image2", 0, QRect(250, 120, 20, 12));
    show();
    QStringList astray = ArrowsAstray(window.get());
    astray.sort();
    ASSERT_EQ(astray.size(), 2) << text(astray);
    EXPECT_EQ(astray[0], QStringLiteral("Image3(0) (at 132,83 17x17) overlaps Command1(0)"));
    EXPECT_EQ(astray[1], QStringLiteral("Image4(0) (at 250,40 20x12) stands between no two steps"));
    // In the gap of the two stacked steps, and out of the buttons' columns.
    down->setGeometry(130, 90, 20, 12);
    out->setGeometry(250, 90, 20, 12);
    EXPECT_EQ(text(ArrowsAstray(window.get())), "Image4(0) (at 250,90 20x12) stands between no two steps");
    // Beside the lower step: it faces the step to its right, and reaches past its top.
    out->setGeometry(250, 100, 20, 12);
    EXPECT_EQ(text(ArrowsAstray(window.get())), "Image4(0) (at 250,100 20x12) stands between no two steps");
    out->hide();
    across->setGeometry(250, 110, 20, 12);
    EXPECT_TRUE(ArrowsAstray(window.get()).isEmpty()) << text(ArrowsAstray(window.get()));
    // Two arrows on one another in the same gap.
    out->setGeometry(255, 115, 20, 12);
    out->show();
    astray = ArrowsAstray(window.get());
    ASSERT_EQ(astray.size(), 1) << text(astray);
    EXPECT_TRUE(astray[0].contains(QStringLiteral(" overlaps Image"))) << astray[0].toStdString();
    out->hide();
    // A step moved onto the one below it.
    button("Command1(3)", QRect(40, 140, 200, 49));
    window->findChild<QPushButton*>(QStringLiteral("Command1(3)"))->show();
    EXPECT_EQ(text(ArrowsAstray(window.get())), "Command1(1) overlaps Command1(3)");
}

}  // namespace
}  // namespace fendle::test
