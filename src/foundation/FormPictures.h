#pragma once
// The main window's pictures on the data forms and sheets: a picture button
// (the PictureStore picture in place of its caption) and the title pictures,
// which stand as a form's header at its top, as the main window shows its
// banner (a form whose design puts one beside its command buttons says so).

#include "foundation/SharedState.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <array>

namespace fendle {

// One picture button: the PictureStore picture in place of its caption,
// which becomes the button's tip (the tip stays when the caption is already
// empty).
void SetButtonPicture(QPushButton* button, int picture);

// The two title pictures of a data form: each a label named as the form
// names it ("Image1", "Image1(0)", …) showing a PictureStore picture. Most
// data forms show the main window's second title picture in Image1 and the
// first in Image2 (DataFormTitles).
struct TitlePicture {
    QString name;
    int picture = PictureStore::Title;
};
using TitlePictures = std::array<TitlePicture, 2>;
TitlePictures DataFormTitles();
// The same pair on a form whose pictures are an array: Image1(0), Image1(1).
TitlePictures DataFormTitleArray();

// A title picture as the forms show it: scaled to the height of a picture
// button at its own proportions, so that the pair fits the narrowest form.
QPixmap TitlePictureShown(int picture);

// Adds the two title pictures as the form's header: a row of its own at the
// top of the form's layout (a QBoxLayout, built before the call), side by
// side from the left. Returns the labels.
std::array<QLabel*, 2> AddTitlePictures(QWidget* form, const TitlePictures& pictures = DataFormTitles());

// A title picture a form's design puts beside its command buttons: added at
// the start of row.
QLabel* AddTitlePictureBeside(QWidget* form, QBoxLayout* row, const TitlePicture& picture);

}  // namespace fendle
