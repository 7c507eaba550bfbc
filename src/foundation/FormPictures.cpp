#include "foundation/FormPictures.h"

#include <QIcon>

namespace fendle {

void SetButtonPicture(QPushButton* button, int picture)
{
    if (!button) return;
    button->setIcon(QIcon(PictureStore::instance().picture(picture)));
    button->setIconSize(QSize(48, 32));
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
    return PictureStore::instance().picture(picture).scaledToHeight(32, Qt::SmoothTransformation);
}

std::array<QLabel*, 2> AddTitlePictures(QWidget* form, QBoxLayout* row, const TitlePictures& pictures)
{
    std::array<QLabel*, 2> labels = {};
    for (size_t i = 0; i < pictures.size(); ++i) {
        labels[i] = new QLabel(form);
        labels[i]->setObjectName(pictures[i].name);
        labels[i]->setPixmap(TitlePictureShown(pictures[i].picture));
        row->insertWidget(static_cast<int>(i), labels[i]);
    }
    return labels;
}

}  // namespace fendle
