// The stage's measures (WindowChecks.h, GridHeadings.h) over a window made
// for them, on the stage's display: each finds what is cut, crushed, out of
// proportion, off the screen or not shown as its form sets it, by name, and
// nothing once the widget has its room.

#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "display/XStage.h"
#include "platform/ui/WindowOwner.h"
#include "support/GridHeadings.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace fendle::test {
namespace {

class WindowChecksTest : public StageSelfTest {
protected:
    void show()
    {
        window->show();
        ASSERT_TRUE(WaitExposed(window.get()));
    }
    // A widget of the window under a name, at a place.
    template <class W>
    W* placed(W* w, const char* name, const QRect& g)
    {
        w->setObjectName(QString::fromUtf8(name));
        w->setGeometry(g);
        return w;
    }
    // The lines of a check that name a widget.
    static QStringList naming(const QStringList& lines, const QString& name)
    {
        QStringList out;
        for (const QString& l : lines)
            if (l.startsWith(name + u' ')) out << l;
        return out;
    }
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

TEST_F(WindowChecksTest, CaptionsFindACutLabelAButtonAndAHeading)
{
    auto* label = new QLabel(QStringLiteral("調査年月日"), window.get());
    label->setObjectName(QStringLiteral("Label3"));
    label->setGeometry(10, 10, 30, 20);
    // A menu button narrower than its caption, as the hunting list's was.
    auto* button = new QPushButton(QStringLiteral("鳥類の狩猟及び保護等に関する 一覧表"), window.get());
    button->setObjectName(QStringLiteral("Command1(2)"));
    button->setGeometry(450, 10, 120, 30);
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
    EXPECT_EQ(naming(cut, QStringLiteral("Command1(2)")).size(), 1) << text(cut);
    label->resize(label->sizeHint());
    // On two lines at its blank, in a button tall and wide enough for them.
    button->setText(QStringLiteral("鳥類の狩猟及び保護等に関する\n一覧表"));
    button->resize(button->sizeHint().expandedTo(QSize(120, 30)));
    g->setColumnWidth(0, 300);
    QApplication::processEvents();
    EXPECT_TRUE(CaptionsCut(window.get()).isEmpty()) << text(CaptionsCut(window.get()));
    // A grid lower than its header cuts the heading through the middle.
    g->setGeometry(10, 50, 400, g->horizontalHeader()->height() / 2);
    QApplication::processEvents();
    EXPECT_EQ(naming(CaptionsCut(window.get()), QStringLiteral("vaSpread2")).size(), 1) << text(CaptionsCut(window.get()));
}

// The frame check sees where the program put a window, not only where the
// window manager left it: the window manager moves a dialog asked partly off
// the screen back onto it, and the check finds it all the same; a normal
// window asked past the right edge is found as well.
TEST_F(WindowChecksTest, FramesFindANormalWindowAndADialogThatTheProgramPlacesPartlyOffTheScreen)
{
    const ProgramPlacements placements;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window->setObjectName(QStringLiteral("Normal"));
    window->setGeometry(area.right() - 300, area.top() + 200, 800, 400);
    show();
    QDialog dialog(window.get());
    dialog.setObjectName(QStringLiteral("Dialog"));
    dialog.setGeometry(area.left() + 200, area.bottom() - 100, 300, 240);
    dialog.show();
    QRect client, frame;
    ASSERT_TRUE(WaitFramed(window.get(), &client, &frame));
    ASSERT_TRUE(WaitFramed(&dialog, &client, &frame));
    for (QWidget* w : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(&dialog)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        const QStringList outside = FramesOutside(w, area, placements);
        ASSERT_FALSE(outside.isEmpty()) << "where the window manager framed it: " << RectText(frame).toStdString();
        EXPECT_TRUE(outside[0].startsWith(QStringLiteral("placed by the program with its frame at "))) << text(outside);
    }
    // A resize the program makes once the window manager has moved the
    // dialog onto the screen keeps the place the program gave it.
    dialog.resize(290, 230);
    ASSERT_TRUE(WaitFramed(&dialog, &client, &frame));
    ASSERT_TRUE(area.contains(frame)) << "the window manager left the dialog at " << RectText(frame).toStdString();
    const QStringList resized = FramesOutside(&dialog, area, placements);
    ASSERT_FALSE(resized.isEmpty());
    EXPECT_TRUE(resized[0].startsWith(QStringLiteral("placed by the program with its frame at "))) << text(resized);
    // Hidden and shown again where the window manager left it: the place
    // the program gave it stays.
    dialog.hide();
    QApplication::processEvents();
    dialog.show();
    ASSERT_TRUE(WaitFramed(&dialog, &client, &frame));
    ASSERT_TRUE(area.contains(frame)) << "the window manager left the dialog at " << RectText(frame).toStdString();
    const QStringList reshown = FramesOutside(&dialog, area, placements);
    ASSERT_FALSE(reshown.isEmpty()) << "where the program placed it: " << RectText(placements.of(&dialog)).toStdString();
    EXPECT_TRUE(reshown[0].startsWith(QStringLiteral("placed by the program with its frame at "))) << text(reshown);
    // Both placed inside by the program: nothing.
    window->setGeometry(area.left() + 100, area.top() + 100, 800, 400);
    dialog.setGeometry(area.left() + 200, area.top() + 200, 300, 240);
    ASSERT_TRUE(WaitFramed(window.get(), &client, &frame));
    ASSERT_TRUE(WaitFramed(&dialog, &client, &frame));
    EXPECT_TRUE(FramesOutside(window.get(), area, placements).isEmpty()) << text(FramesOutside(window.get(), area, placements));
    EXPECT_TRUE(FramesOutside(&dialog, area, placements).isEmpty()) << text(FramesOutside(&dialog, area, placements));
}

// Whether the view draws a cell's text cut, seen on its drawing: the cell
// painted by its delegate at its width and into a rectangle 400 px wider
// (the same height); a text drawn whole is the same in both where the
// narrow cell lies (its left part for a left-aligned text, its right part
// for a right-aligned number), a cut one ends in "…" instead.
bool drawnCut(const SpreadGrid* g, const QModelIndex& index)
{
    QStyleOptionViewItem opt = CellOption(g, index);
    const QSize size = opt.rect.size();
    const auto render = [&](int width) {
        QImage image(width, size.height(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem o = opt;
        o.rect = QRect(0, 0, width, size.height());
        g->itemDelegateForIndex(index)->paint(&painter, o, index);
        return image;
    };
    const QImage narrow = render(size.width());
    const QImage wide = render(size.width() + 400);
    const bool right = opt.displayAlignment & Qt::AlignRight;
    return narrow != wide.copy(right ? 400 : 0, 0, size.width(), size.height());
}

// The cell measure (CellTextCut, as the view lays the text out) against the
// drawing, over the widths round the one where a date (left-aligned) and a
// number (right-aligned) stop fitting: it says cut exactly where the
// drawing is cut, and the sweep saw both.
TEST_F(WindowChecksTest, ACellIsMeasuredCutExactlyWhereTheViewDrawsItCut)
{
    auto* g = new SpreadGrid(window.get());
    g->setObjectName(QStringLiteral("vaSpread1"));
    g->SetMaxCols(2);
    g->SetMaxRows(1);
    g->SetText(1, 1, QStringLiteral("2026/05/14"));
    g->SetCol(2);
    g->SetRow(1);
    g->SetCellType(CellTypeFloat);
    g->SetTypeFloatDecimalPlaces(1);
    g->SetText(2, 1, QStringLiteral("1234.5"));
    g->setGeometry(10, 10, 700, 200);
    show();
    for (int col = 0; col < 2; ++col) {
        SCOPED_TRACE(col + 1);
        const QModelIndex index = g->model()->index(0, col);
        g->setColumnWidth(col, 300);
        QApplication::processEvents();
        const DrawnCellText whole = CellTextCut(g, index);
        ASSERT_FALSE(whole.cut());
        ASSERT_GT(whole.needs, 0);
        // The column's width where the text's room equals its need.
        const int fits = 300 - (whole.has - whole.needs);
        int cut = 0, notCut = 0;
        for (int width = fits - 4; width <= fits + 4; ++width) {
            g->setColumnWidth(col, width);
            QApplication::processEvents();
            const bool measured = CellTextCut(g, index).cut();
            EXPECT_EQ(measured, drawnCut(g, index)) << "at " << width << " px: measured " << (measured ? "cut" : "whole");
            (measured ? cut : notCut) += 1;
        }
        EXPECT_GT(cut, 0);
        EXPECT_GT(notCut, 0);
    }
    // BoxesCut names the column of a cut cell.
    g->setColumnWidth(0, 30);
    QApplication::processEvents();
    const QStringList found = naming(BoxesCut(window.get()), QStringLiteral("vaSpread1"));
    ASSERT_EQ(found.size(), 1) << text(found);
    EXPECT_TRUE(found[0].startsWith(QStringLiteral("vaSpread1 column 1 "))) << found[0].toStdString();
}

// The heading check: row headings a form set but hidden (set either way a
// form sets them: in the grid control's column 0 or by SetRowHeaderText, as
// the plankton round's water quality does), row numbers shown where the
// form set row headings, a heading row shown that the form hides (a grid of
// the table), a heading row hidden that the form shows; nothing once each
// grid shows what its form sets.
TEST_F(WindowChecksTest, HeadingsFindRowHeadingsHiddenAndHeadingRowsShownAgainstTheirForm)
{
    const auto grid = [&](const char* name, int y) {
        auto* g = new SpreadGrid(window.get());
        g->setObjectName(QString::fromLatin1(name));
        g->SetMaxCols(2);
        g->SetMaxRows(2);
        g->SetHeaderText(0, 1, QStringLiteral("表層"));
        g->SetHeaderText(0, 2, QStringLiteral("中層"));
        g->setGeometry(10, y, 400, 150);
        return g;
    };
    SpreadGrid* quality = grid("vaSpread1", 10);
    quality->SetHeaderText(1, 0, QStringLiteral("pH"));
    quality->SetHeaderText(2, 0, QStringLiteral("水温(℃)"));
    quality->SetDisplayRowHeaders(false);
    SpreadGrid* units = grid("SS_Kasyo", 170);
    SpreadGrid* list = grid("SS1", 330);
    list->SetDisplayColHeaders(false);
    SpreadGrid* rounds = grid("vaSpread2", 10);
    rounds->move(420, 10);
    rounds->SetRowHeaderText(1, QStringLiteral("DO(mg/L)"));
    rounds->SetRowHeaderText(2, QStringLiteral("透明度(m)"));
    rounds->SetDisplayRowHeaders(false);
    show();
    const std::map<QString, bool> hidden = {{QStringLiteral("SS_Kasyo"), true}};
    std::set<QString> seen;
    QStringList amiss = HeadingsAmiss(window.get(), hidden, &seen);
    amiss.sort();
    EXPECT_EQ(seen, (std::set<QString>{QStringLiteral("vaSpread1"), QStringLiteral("vaSpread2"), QStringLiteral("SS_Kasyo"), QStringLiteral("SS1")}));
    EXPECT_EQ(text(amiss), "SS1 hides its heading row (\"表層\" …)\n"
                           "SS_Kasyo shows the heading row its form hides\n"
                           "SS_Kasyo shows the row numbers its form hides\n"
                           "vaSpread1 hides the row headings its form sets (2 rows)\n"
                           "vaSpread2 hides the row headings its form sets (2 rows)");
    // Shown, the headings set by SetRowHeaderText stand beside their rows.
    rounds->SetDisplayRowHeaders(true);
    QApplication::processEvents();
    EXPECT_TRUE(naming(HeadingsAmiss(window.get(), hidden), QStringLiteral("vaSpread2")).isEmpty()) << text(HeadingsAmiss(window.get(), hidden));
    // Shown where the grid's row header draws the row numbers: the headings
    // set in the grid control's column 0 of each row are not the grid's row
    // headings, so its header shows 1 and 2 beside them.
    quality->SetDisplayRowHeaders(true);
    QApplication::processEvents();
    EXPECT_EQ(text(naming(HeadingsAmiss(window.get(), hidden), QStringLiteral("vaSpread1"))),
              "vaSpread1 shows row 1 \"1\" where its form sets \"pH\", row 2 \"2\" where its form sets \"水温(℃)\"");
    quality->SetDisplayRowHeaders(false);
    // A grid of the table that hides only its heading row keeps its row numbers.
    units->SetDisplayColHeaders(false);
    units->SetDisplayRowHeaders(false);
    amiss = HeadingsAmiss(window.get(), {{QStringLiteral("SS_Kasyo"), false}});
    amiss.sort();
    EXPECT_EQ(text(amiss),
              "SS1 hides its heading row (\"表層\" …)\n"
              "SS_Kasyo hides its row numbers, which its form shows\n"
              "vaSpread1 hides the row headings its form sets (2 rows)");
    // Each as its form sets it (the row headings no longer set).
    quality->SetHeaderText(1, 0, QString());
    quality->SetHeaderText(2, 0, QString());
    list->SetDisplayColHeaders(true);
    EXPECT_TRUE(HeadingsAmiss(window.get(), hidden).isEmpty()) << text(HeadingsAmiss(window.get(), hidden));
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
    // A label of another name showing the program's title picture is one
    // too, named after the picture: listed, and found cut by a narrow label.
    const QPixmap title = PictureStore::instance().picture(PictureStore::Title);
    ASSERT_FALSE(title.isNull());
    auto* other = new QLabel(window.get());
    other->setObjectName(QStringLiteral("Label7"));
    other->setPixmap(title);
    other->setGeometry(10, 300, title.width() / 2, title.height());
    other->show();
    EXPECT_EQ(ShownTitlePictures(window.get()), (QStringList{QStringLiteral("Image1"), QStringLiteral("Image1(0)"), QStringLiteral("Image2"),
                                                             QStringLiteral("Title")}));
    const QStringList cut = PicturesWrong(window.get());
    ASSERT_EQ(cut.size(), 1) << text(cut);
    EXPECT_TRUE(cut[0].startsWith(QStringLiteral("Title drawn "))) << cut[0].toStdString();
    other->setGeometry(10, 300, title.width(), title.height());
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

// An arrow in the place of a hidden step, and two neighbour steps of a
// joined column that no arrow joins; nothing once the steps close up and
// each neighbour has its arrow.
TEST_F(WindowChecksTest, ArrowsFindAnArrowInAHiddenStepsPlaceAndNeighboursNoArrowJoins)
{
    std::map<QString, QPushButton*> steps;
    const auto button = [&](const char* name, int top) {
        auto* b = new QPushButton(QString::fromLatin1(name), window.get());
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(40, top, 200, 43);
        steps[b->objectName()] = b;
        return b;
    };
    QPixmap picture(40, 24);
    picture.fill(Qt::darkGreen);
    const auto arrow = [&](int index, int top) {
        auto* l = new QLabel(window.get());
        l->setObjectName(QStringLiteral("Image3(%1)").arg(index));
        l->setProperty("ControlArray", QStringLiteral("Image3"));
        l->setScaledContents(true);
        l->setPixmap(picture);
        l->setGeometry(130, top, 20, 12);
        l->show();
        return l;
    };
    // A column at a pitch of 57 px: steps 0, 1, [2 hidden], 3, 4.
    button("Command1(0)", 40);
    button("Command1(1)", 97);
    button("Command1(2)", 154)->hide();
    button("Command1(3)", 211);
    button("Command1(4)", 268);
    arrow(0, 84);               // 0 → 1
    QLabel* into = arrow(1, 170);  // in the long gap 1 → 3, over the hidden step's place
    show();
    QStringList astray = ArrowsAstray(window.get());
    astray.sort();
    ASSERT_EQ(astray.size(), 2) << text(astray);
    EXPECT_EQ(astray[0], QStringLiteral("Image3(1) (at 130,170 20x12) stands in the place of the hidden Command1(2)"));
    EXPECT_EQ(astray[1], QStringLiteral("no arrow joins Command1(3) and Command1(4)"));
    // The column closed up (3 and 4 one pitch higher), each neighbour joined.
    steps["Command1(3)"]->move(40, 154);
    steps["Command1(4)"]->move(40, 211);
    into->move(130, 141);
    arrow(2, 198);
    EXPECT_TRUE(ArrowsAstray(window.get()).isEmpty()) << text(ArrowsAstray(window.get()));
    // A column no arrow joins at all is no chain: nothing.
    for (QLabel* l : window->findChildren<QLabel*>()) l->hide();
    EXPECT_TRUE(ArrowsAstray(window.get()).isEmpty()) << text(ArrowsAstray(window.get()));
}

// A caption whose first line leads with blanks stands off the middle; one
// with a blank inside, or its blanks on both sides alike, does not.
TEST_F(WindowChecksTest, CentredFindsACaptionLineLedByBlanks)
{
    auto* led = placed(new QPushButton(QStringLiteral("　　     調査時期\r\n(現地調査様式1-1)入力"), window.get()), "Command1(12)", QRect(20, 20, 200, 49));
    placed(new QPushButton(QStringLiteral("帳　票\nプレビュー"), window.get()), "cmdPreview", QRect(20, 80, 200, 49));
    placed(new QPushButton(QStringLiteral("　作成　"), window.get()), "cmdBoth", QRect(20, 140, 200, 49));
    show();
    const QStringList off = CaptionsOffCentre(window.get());
    ASSERT_EQ(off.size(), 1) << text(off);
    EXPECT_TRUE(off[0].startsWith(QStringLiteral("Command1(12) line 1 \"　　     調査時期\" stands "))) << off[0].toStdString();
    EXPECT_TRUE(off[0].endsWith(QStringLiteral(" px right of its centre"))) << off[0].toStdString();
    led->setText(QStringLiteral("調査時期\r\n(現地調査様式1-1)入力"));
    EXPECT_TRUE(CaptionsOffCentre(window.get()).isEmpty()) << text(CaptionsOffCentre(window.get()));
}

// A button across the border of the frame beside it; inside it, or wholly
// outside it, none.
TEST_F(WindowChecksTest, BordersFindAButtonAcrossTheBorderOfItsFrame)
{
    placed(new QFrame(window.get()), "Frame2", QRect(20, 20, 400, 300))->setFrameShape(QFrame::Box);
    auto* exit = placed(new QPushButton(QStringLiteral("終了"), window.get()), "Command1(12)", QRect(380, 250, 80, 49));
    show();
    EXPECT_EQ(text(AcrossFrames(window.get())), "Command1(12) (at 380,250 80x49) stands across the border of Frame2 (at 20,20 400x300)");
    exit->move(300, 250);
    EXPECT_TRUE(AcrossFrames(window.get()).isEmpty()) << text(AcrossFrames(window.get()));
    exit->move(440, 250);
    EXPECT_TRUE(AcrossFrames(window.get()).isEmpty()) << text(AcrossFrames(window.get()));
}

// Tick boxes side by side whose heights differ (a caption of another
// font's height): the lower box's tick stands off the line; boxes of one
// height, and boxes on different lines, none.
TEST_F(WindowChecksTest, TicksFindATickBoxWhoseTickStandsOffTheLine)
{
    placed(new QCheckBox(QStringLiteral("魚類"), window.get()), "Che_Bunya_0", QRect(10, 40, 60, 20));
    auto* b = placed(new QCheckBox(QStringLiteral("プランクトン"), window.get()), "Che_Bunya_7", QRect(80, 40, 110, 20));
    placed(new QCheckBox(QStringLiteral("底生"), window.get()), "Che_Below", QRect(10, 90, 60, 16));
    show();
    // As high as its caption's own text, as a box stood before the
    // application's rule kept every box level (TickBoxes.h).
    b->setMinimumHeight(0);
    b->setGeometry(80, 40, 110, 16);
    QApplication::processEvents();
    const QStringList off = TickBoxesOffLine(window.get());
    ASSERT_EQ(off.size(), 1) << text(off);
    EXPECT_EQ(off[0], QStringLiteral("Che_Bunya_7's tick stands 2 px above Che_Bunya_0's"));
    b->setGeometry(80, 40, 110, 20);
    EXPECT_TRUE(TickBoxesOffLine(window.get()).isEmpty()) << text(TickBoxesOffLine(window.get()));
}

// A grid whose rows all stand in view over a room a few pixels lower than
// a row shows a strip of an empty row; a grid with a row's room or more
// below, or the rows' area ended at the last row, none; a grid that shows
// every row it holds and whose frame reaches below them, one.
TEST_F(WindowChecksTest, StripsFindAGridShowingAStripOfAnEmptyRow)
{
    auto* g = new SpreadGrid(window.get());
    g->setObjectName(QStringLiteral("vaSpread1"));
    g->SetMaxCols(1);
    g->SetMaxRows(5);
    show();
    const int rows = g->verticalHeader()->length();
    const int chrome = g->height() - g->viewport()->height();
    const int row = g->verticalHeader()->defaultSectionSize();
    // What the grid itself leaves below its last row when the room is lower than a row.
    g->resize(200, chrome + rows + row / 2);
    QApplication::processEvents();
    EXPECT_TRUE(GridStrips(window.get()).isEmpty()) << "the grid ends its rows' area at its last row: " << text(GridStrips(window.get()));
    EXPECT_EQ(g->viewport()->height(), rows);
    // Held to a made-up view: the same grid with the rows' area reaching below them.
    struct Reaching : SpreadGrid {
        using SpreadGrid::SpreadGrid;
        void updateGeometries() override { QTableView::updateGeometries(); }
    };
    auto* r = new Reaching(window.get());
    r->setObjectName(QStringLiteral("vaSpread2"));
    r->SetMaxCols(1);
    r->SetMaxRows(5);
    r->setGeometry(250, 0, 200, chrome + rows + row / 2);
    r->show();
    QApplication::processEvents();
    EXPECT_EQ(text(GridStrips(window.get())), QStringLiteral("vaSpread2 shows a strip of %1 px below its last row").arg(row / 2).toStdString());
    r->resize(200, chrome + rows + row * 2);
    QApplication::processEvents();
    EXPECT_TRUE(GridStrips(window.get()).isEmpty()) << text(GridStrips(window.get()));
    r->hide();
    // A grid of set rows made taller than its rows by half a row: it ends
    // its frame at its last row. Held to a made-up view of the same grid
    // whose frame and rows' area reach below them: both are found.
    const auto setRows = [row](SpreadGrid* grid, const char* name) {
        grid->setObjectName(QString::fromLatin1(name));
        grid->SetMaxCols(1);
        grid->SetMaxRows(5);
        grid->SetShownRows(5);
        grid->setGeometry(250, 0, 200, static_cast<QWidget*>(grid)->sizeHint().height() + row / 2);
        grid->show();
    };
    auto* shown = new SpreadGrid(window.get());
    setRows(shown, "vaSpread3");
    g->hide();
    QApplication::processEvents();
    EXPECT_TRUE(GridStrips(window.get()).isEmpty()) << text(GridStrips(window.get()));
    EXPECT_EQ(shown->FrameArea().height(), static_cast<QWidget*>(shown)->sizeHint().height());
    shown->hide();
    auto* band = new Reaching(window.get());
    setRows(band, "vaSpread4");
    QApplication::processEvents();
    EXPECT_EQ(text(GridStrips(window.get())), QStringLiteral("vaSpread4 shows a strip of %1 px below its last row\nvaSpread4 ends its frame %1 px below its last row")
                                                  .arg(row / 2)
                                                  .toStdString());
    band->resize(200, static_cast<QWidget*>(band)->sizeHint().height());
    QApplication::processEvents();
    EXPECT_TRUE(GridStrips(window.get()).isEmpty()) << text(GridStrips(window.get()));
}

// A text box of a length limit narrower than a word of five full-width
// characters; wide enough, or holding fewer characters, none.
TEST_F(WindowChecksTest, NarrowFindsABoxNarrowerThanAWordOfItsText)
{
    auto* other = placed(new QLineEdit(window.get()), "Text4", QRect(20, 20, 50, 24));
    other->setProperty("MaxLength", 20);
    placed(new QLineEdit(window.get()), "Text9", QRect(20, 60, 50, 24))->setProperty("MaxLength", 4);
    show();
    const QStringList narrow = BoxesNarrow(window.get());
    ASSERT_EQ(narrow.size(), 1) << text(narrow);
    EXPECT_TRUE(narrow[0].startsWith(QStringLiteral("Text4 (20 bytes) needs "))) << narrow[0].toStdString();
    other->resize(160, 24);
    EXPECT_TRUE(BoxesNarrow(window.get()).isEmpty()) << text(BoxesNarrow(window.get()));
}

// A window shown over the stage's main window (the case's window, disabled
// as an opener is): without an owner it falls behind the main window when a
// person clicks that, or, where it covers the main window whole, when the
// window list brings the main window forward; owned, it stays above either
// way.
TEST_F(WindowChecksTest, OwnerFindsAWindowThatFallsBehindTheMainWindowItWasOpenedOver)
{
    window->setObjectName(QStringLiteral("Tst_Main"));
    window->move(100, 100);
    show();
    window->setEnabled(false);
    const struct {
        const char* what;
        bool owned;
        QRect place;  // where the window over the main window stands
        bool clicked;
        const char* found;
    } cases[] = {
        {"beside the middle, not owned", false, QRect(600, 400, 300, 200), true, "falls behind the main window Tst_Main clicked at"},
        {"beside the middle, owned", true, QRect(600, 400, 300, 200), true, ""},
        {"over the whole, not owned", false, QRect(60, 40, 1000, 800), false, "falls behind the main window Tst_Main brought forward from the window list"},
        {"over the whole, owned", true, QRect(60, 40, 1000, 800), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget over(nullptr, Qt::Window);
        over.setWindowTitle(QStringLiteral("over"));
        over.setGeometry(c.place);
        if (c.owned) SetOwnerWindow(&over, window.get());
        over.show();
        QRect client, frame;
        ASSERT_TRUE(WaitFramed(&over, &client, &frame));
        ASSERT_TRUE(xstage::StandsAbove(over.winId(), window->winId()));
        bool clicked = !c.clicked;
        const QStringList found = FallsBehindOwner(&over, window.get(), &clicked);
        EXPECT_EQ(clicked, c.clicked);
        if (*c.found) {
            ASSERT_EQ(found.size(), 1) << text(found);
            EXPECT_TRUE(found[0].startsWith(QString::fromUtf8(c.found))) << found[0].toStdString();
        } else {
            EXPECT_TRUE(found.isEmpty()) << text(found);
        }
    }
    window->setEnabled(true);
}

}  // namespace
}  // namespace fendle::test
