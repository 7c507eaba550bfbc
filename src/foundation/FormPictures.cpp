/*
 * Puts PictureStore pictures on buttons and into title labels. Whether a title picture goes into a
 * header row of its own or to the start of an existing row, its label comes from titleLabel, which
 * gets the scaled picture from TitlePictureShown. The form needs its box layout before
 * AddTitlePictures is called.
 */
#include "foundation/FormPictures.h"

#include <QIcon>

namespace fendle {

void SetButtonPicture(QPushButton* button, int picture)
{
    if (!button) return;
    button->setIcon(QIcon(PictureStore::instance().picture(picture)));
    button->setIconSize(QSize(48, 32));
    // The caption has to be copied before it is cleared below; the test keeps a second call, which
    // finds it empty, from wiping the tip.
    if (!button->text().isEmpty()) button->setToolTip(button->text());
    button->setText(QString());
}

TitlePictures DataFormTitles()
{
    return {TitlePicture{QStringLiteral("Image1"), PictureStore::Title2}, TitlePicture{QStringLiteral("Image2"), PictureStore::Title}};
}

TitlePictures DataFormTitleArray()
{
    return {TitlePicture{QStringLiteral("Image1(0)"), PictureStore::Title2}, TitlePicture{QStringLiteral("Image1(1)"), PictureStore::Title}};
}

QPixmap TitlePictureShown(int picture)
{
    // 32 is also the icon height in SetButtonPicture, so the two change together; a picture of 300
    // by 64 becomes 150 by 32.
    return PictureStore::instance().picture(picture).scaledToHeight(32, Qt::SmoothTransformation);
}

namespace {

QLabel* titleLabel(QWidget* form, const TitlePicture& picture)
{
    auto* label = new QLabel(form);
    label->setObjectName(picture.name);
    label->setPixmap(TitlePictureShown(picture.picture));
    // drawn at the picture's own size, never stretched by the row
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

}  // namespace

std::array<QLabel*, 2> AddTitlePictures(QWidget* form, const TitlePictures& pictures)
{
    std::array<QLabel*, 2> labels = {};
    auto* layout = form ? qobject_cast<QBoxLayout*>(form->layout()) : nullptr;
    // Without a box layout no label is made and both returned pointers are null.
    if (!layout) {
        qWarning("title pictures: %s has no box layout", form ? qPrintable(form->objectName()) : "null");
        return labels;
    }
    auto* header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("TitlePictures"));
    for (size_t i = 0; i < pictures.size(); ++i) {
        labels[i] = titleLabel(form, pictures[i]);
        header->addWidget(labels[i]);
    }
    header->addStretch();
    layout->insertLayout(0, header);
    return labels;
}

QLabel* AddTitlePictureBeside(QWidget* form, QBoxLayout* row, const TitlePicture& picture)
{
    QLabel* label = titleLabel(form, picture);
    row->insertWidget(0, label);
    return label;
}

}  // namespace fendle
