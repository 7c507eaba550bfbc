// The pictures of every data form the stage menus of the sample survey open,
// in both editions: each form shows the title pictures its design gives it
// (the main window's pictures, by name) and no others, as its header: at
// its top, above every box, list and button, each drawn at its picture's own
// proportions; and each picture button shows its picture with an empty
// caption and its caption as the tip. Forms that have no title pictures
// (the fish round and spot forms, the dam edition's bird rounds, the
// literature lists) are in the table with none, so a picture put there, or a
// form the walk no longer reaches, fails as well. The shared sheets of the
// project subsystem the menus also open have a table of their own (their
// picture buttons are checked for their tips only); the one sheet whose
// design puts its picture beside its command buttons is placed so. Every
// menu of the walk shows its banner whole, at the banner's proportions,
// clear of its buttons.

#include "SampleWindowWalk.h"
#include "support/FormPictureTables.h"
#include "foundation/FormPictures.h"
#include "foundation/SharedState.h"
#include "support/ScriptedMessages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <cmath>

#include <map>
#include <set>

namespace fendle::test {
namespace {

// The window's widgets a person works: boxes, lists, grids and buttons.
bool worked(QWidget* w)
{
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QAbstractItemView*>(w);
}

// A widget's rectangle in the coordinates of window.
QRect rectIn(QWidget* window, QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// The part of a picture label the picture is drawn in: the label's contents
// when it scales its picture, else the picture at its own size (cut by the
// contents when they are smaller).
QSizeF drawnSize(const QLabel* l)
{
    const QSizeF contents = l->contentsRect().size();
    if (l->hasScaledContents()) return contents;
    const QSizeF picture = l->pixmap().deviceIndependentSize();
    return QSizeF(std::min(picture.width(), contents.width()), std::min(picture.height(), contents.height()));
}

// The picture is drawn at its own proportions: the drawn width to height
// within 2 % of the source picture's.
void expectOwnProportions(const QLabel* l, int picture)
{
    const QPixmap& source = PictureStore::instance().picture(picture);
    const QSizeF drawn = drawnSize(l);
    ASSERT_GT(drawn.height(), 0) << l->objectName().toStdString() << " is drawn with no height";
    const double own = double(source.width()) / source.height();
    const double shown = drawn.width() / drawn.height();
    EXPECT_LT(std::abs(shown / own - 1.0), 0.02) << l->objectName().toStdString() << " is drawn " << drawn.width() << "x" << drawn.height()
                                                << ", the picture is " << source.width() << "x" << source.height();
}

// Where the picture stands in its window: as the header, above every widget
// a person works; or beside the command buttons, below every box and list
// and level with a button.
void expectPlaced(QWidget* window, QLabel* l, TitlePlace place)
{
    const QRect picture = rectIn(window, l);
    bool besideAButton = false;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !worked(w)) continue;
        const QRect r = rectIn(window, w);
        if (place == TitlePlace::Top) {
            EXPECT_LE(picture.bottom(), r.top()) << l->objectName().toStdString() << " stands below the top of " << w->metaObject()->className()
                                                 << " " << w->objectName().toStdString();
        } else if (qobject_cast<QAbstractButton*>(w)) {
            besideAButton = besideAButton || (picture.top() <= r.center().y() && r.center().y() <= picture.bottom());
        } else {
            EXPECT_GE(picture.top(), r.bottom()) << l->objectName().toStdString() << " stands above the bottom of "
                                                 << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
    if (place == TitlePlace::BesideButtons) EXPECT_TRUE(besideAButton) << l->objectName().toStdString() << " stands beside no button";
}

// The title pictures a window shows, "name=n" in name order; each shown
// picture is checked for its proportions and its place.
QString titlesShown(QWidget* w, TitlePlace place = TitlePlace::Top)
{
    std::map<QString, int> shown;
    for (QLabel* l : w->findChildren<QLabel*>()) {
        const QPixmap pm = l->pixmap();
        if (pm.isNull()) continue;
        const QImage image = pm.toImage();
        for (int p : {int(PictureStore::Title), int(PictureStore::Title2)})
            if (image == TitlePictureShown(p).toImage() || image == PictureStore::instance().picture(p).toImage()) {
                SCOPED_TRACE(l->objectName().toStdString());
                EXPECT_TRUE(l->isVisible()) << l->objectName().toStdString() << " is hidden";
                expectOwnProportions(l, p);
                expectPlaced(w, l, place);
                shown[l->objectName()] = p;
            }
    }
    QStringList out;
    for (const auto& [name, p] : shown) out << name + u'=' + QString::number(p);
    return out.join(u' ');
}

// A menu's banner: shown whole at the banner's own proportions, inside the
// window and clear of every button.
void expectMenuBanner(StageMenu* menu)
{
    SCOPED_TRACE(menu->objectName().toStdString());
    QLabel* banner = menu->TitleImage();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->pixmap().toImage(), PictureStore::instance().picture(PictureStore::Title).toImage());
    expectOwnProportions(banner, PictureStore::Title);
    const QRect r = rectIn(menu, banner);
    EXPECT_TRUE(menu->rect().contains(r)) << "the banner runs out of the window";
    for (QPushButton* b : menu->findChildren<QPushButton*>())
        if (b->isVisible()) EXPECT_FALSE(r.intersects(rectIn(menu, b))) << "the banner runs into " << b->objectName().toStdString();
}

// The picture buttons of a window, "name=tip" in name order; a picture button
// keeps no caption beside its picture.
QString pictureButtonsShown(QWidget* w)
{
    std::map<QString, QString> shown;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->icon().isNull()) continue;
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString() << " shows its caption " << b->text().toStdString();
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString() << " has no tip";
        shown[b->objectName()] = b->toolTip();
    }
    QStringList out;
    for (const auto& [name, tip] : shown) out << name + u'=' + tip;
    return out.join(QStringLiteral(" | "));
}

// A listed set in name order (the parts split at separator).
QString sortedParts(const QString& listed, const QString& separator)
{
    QStringList parts = listed.split(separator, Qt::SkipEmptyParts);
    parts.sort();
    return parts.join(separator);
}

class TitlePicturesTest : public SampleWindowWalk {};

TEST_P(TitlePicturesTest, EveryWindowShowsThePicturesItPlacesAtTheirOwnProportions)
{
    ScriptedMessages boxes;
    std::map<QString, const FormPictures*> expected;
    for (const FormPictures& f : kFormPictures)
        if (InEditions(f.editions)) expected[QString::fromUtf16(f.window)] = &f;
    std::map<QString, const SheetPictures*> sheets;
    for (const SheetPictures& s : kSheetPictures) sheets[QString::fromUtf16(s.window)] = &s;
    std::set<QString> visited;
    int menus = 0;
    walk(
        [&](const QString& name, const std::function<WalkedWindow()>& open) {
            SCOPED_TRACE(name.toStdString());
            WalkedWindow o = open();
            // The previous survey's species rows open only where the catalogue has a row.
            if (!o.window) {
                CloseWalked(o);
                return;
            }
            visited.insert(name);
            if (SharedSheetNames().count(name)) {
                if (const auto it = sheets.find(name); it == sheets.end())
                    ADD_FAILURE() << "not in the sheet table: " << name.toStdString();
                else
                    EXPECT_EQ(titlesShown(o.window, it->second->place), sortedParts(QString::fromUtf16(it->second->titles), QStringLiteral(" ")));
                pictureButtonsShown(o.window);
            } else if (const auto it = expected.find(name); it == expected.end()) {
                ADD_FAILURE() << "not in the table: " << name.toStdString();
            } else {
                EXPECT_EQ(titlesShown(o.window), sortedParts(QString::fromUtf16(it->second->titles), QStringLiteral(" ")));
                EXPECT_EQ(pictureButtonsShown(o.window), sortedParts(QString::fromUtf16(it->second->buttons), QStringLiteral(" | ")));
            }
            CloseWalked(o);
        },
        0,
        [&](StageMenu* menu) {
            ++menus;
            expectMenuBanner(menu);
        });
    for (const auto& [name, f] : expected) EXPECT_TRUE(visited.count(name)) << "not reached: " << name.toStdString();
    EXPECT_GT(menus, 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, TitlePicturesTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
