/*
 * Builds the head rows of the data forms and fills them, with free functions that keep no state of
 * their own. The Add functions create the labels and boxes as children of the given widget and
 * hand the pointers back through their reference parameters. The Show functions write text into
 * those same labels, so a form has to build its head before it shows anything in it. The texts
 * come from the open survey unit and the project's river and dam data in the shared state. What
 * ties the two halves together is the order of the labels in the arrays.
 */
#include "entry/common/FormHeader.h"

#include "foundation/GeoLists.h"
#include "platform/ui/FieldEdits.h"
#include "foundation/SharedState.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>

#include <algorithm>

namespace fendle {

// controlNumbers changes the object names alone; the array order stays code, name, year. With the
// default numbers, labels[2] is the year although it is named "Label2(4)".
void AddProjectHeader(QWidget* form, QBoxLayout* root, QLabel* (&labels)[3], const std::array<int, 3>& controlNumbers)
{
    auto* head = new QHBoxLayout;
    root->addLayout(head);
    const QString captions[3] = {QStringLiteral("業務コード"), QStringLiteral("業務名"), QStringLiteral("調査年度")};
    for (int i = 0; i < 3; ++i) {
        head->addWidget(new QLabel(captions[i], form));
        labels[i] = new QLabel(form);
        labels[i]->setObjectName(QStringLiteral("Label2(%1)").arg(controlNumbers[static_cast<size_t>(i)]));
        head->addWidget(labels[i]);
    }
    head->addStretch();
}

void ShowProjectHeader(QLabel* const (&labels)[3])
{
    labels[0]->setText(QString::number(SurveyContext.業務コード));
    labels[1]->setText(SurveyContext.業務名);
    labels[2]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
}

void SetCommandPictures(QPushButton* (&buttons)[3], int thirdPicture)
{
    const int pictures[3] = {PictureStore::SaveButton, PictureStore::ExitButton, thirdPicture};
    for (int i = 0; i < 3; ++i) {
        SetButtonPicture(buttons[i], pictures[i]);
        buttons[i]->setMinimumSize(64, 44);
    }
}

// The index of a label is not its place on the screen: the year is labels[4] but stands first in
// the second line, before the river or dam (2) and the district number (3). Code that fills the
// labels has to go by the index.
void AddDistrictHeader(QWidget* form, QBoxLayout* root, QLabel* (&labels)[5], QLabel*& caption, const QString& captionName,
                       int valueMinimumWidth)
{
    auto* head = new QGridLayout;
    root->addLayout(head);
    for (int i = 0; i < 5; ++i) {
        labels[i] = new QLabel(form);
        labels[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        labels[i]->setFrameShape(QFrame::Panel);
        labels[i]->setFrameShadow(QFrame::Sunken);
        if (valueMinimumWidth > 0) labels[i]->setMinimumWidth(valueMinimumWidth);
    }
    head->addWidget(new QLabel(QStringLiteral("業務コード"), form), 0, 0);
    head->addWidget(labels[0], 0, 1);
    head->addWidget(new QLabel(QStringLiteral("業務名"), form), 0, 2);
    head->addWidget(labels[1], 0, 3, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("調査年度"), form), 1, 0);
    head->addWidget(labels[4], 1, 1);
    caption = new QLabel(QStringLiteral("河川名"), form);
    caption->setObjectName(captionName);
    head->addWidget(caption, 1, 2);
    head->addWidget(labels[2], 1, 3);
    auto* numberCaption = new QLabel(QStringLiteral("地区番号"), form);
    numberCaption->setObjectName(QStringLiteral("LblTikuNo"));
    head->addWidget(numberCaption, 1, 4);
    // The 地区番号 box keeps the width of a district number (six full-width
    // characters) while no unit is chosen and its text is empty, so it is
    // never a sliver at the line's end.
    const QFontMetrics fm(labels[3]->font());
    // The minimum is six digit widths plus the frame and margin on both sides and 4 pixels to
    // spare; a larger valueMinimumWidth wins.
    const int number = fm.horizontalAdvance(QString(6, QChar(u'０')));
    labels[3]->setMinimumWidth(std::max(valueMinimumWidth, number + 2 * labels[3]->frameWidth() + 2 * labels[3]->margin() + 4));
    head->addWidget(labels[3], 1, 5);
    head->setColumnStretch(3, 1);
}

void AddDateTimeRows(QWidget* frame, QGridLayout* fields, int& row, DateEdit* (&dates)[2], TimeEdit* (&times)[2])
{
    for (int i = 0; i < 2; ++i) {
        dates[i] = new DateEdit(frame);
        dates[i]->setObjectName(QStringLiteral("imDate1(%1)").arg(i));
        times[i] = new TimeEdit(frame);
        times[i]->setObjectName(QStringLiteral("imTime1(%1)").arg(i));
    }
    // Captures row by reference and moves it on by one per call, so a caller that comes in with
    // row 4 goes on at row 6.
    const auto pair = [&](const QString& caption, QWidget* first, QWidget* second) {
        fields->addWidget(new QLabel(caption, frame), row, 0);
        fields->addWidget(first, row, 1);
        fields->addWidget(new QLabel(QStringLiteral("～"), frame), row, 2);
        fields->addWidget(second, row, 3);
        ++row;
    };
    pair(QStringLiteral("調査年月日"), dates[0], dates[1]);
    pair(QStringLiteral("調査時刻"), times[0], times[1]);
}

// Works on its own copy of the text. "２０２４／４／１ " becomes "2024/4/1"; characters other than the
// digits and the two separators pass unchanged, and nothing checks that the result is a date.
QString HalfWidthDigits(QString text)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９') c = QChar(u'0' + (u - u'０'));
        else if (u == u'／') c = QChar(u'/');
        else if (u == u'：') c = QChar(u':');
    }
    return text.trimmed();
}

int ComboCode(const QComboBox* combo) { return combo->currentIndex() >= 0 ? combo->currentData().toInt() : -1; }

void ShowDistrictLine(QLabel* caption, QLabel* place, QLabel* number, bool damEdition, const int32_t* riverCode,
                      const QString& districtNumber)
{
    if (damEdition) {
        caption->setText(QStringLiteral("ダム名"));
        place->setText(CurrentGyomu.ダム名);
    } else {
        caption->setText(QStringLiteral("河川名"));
    }
    // Without a district the number label, and outside the dam edition the river label, keep the
    // text they had.
    if (!riverCode) return;
    // The search starts at entry 1, so entry 0 of the river list is not compared. The first match
    // ends it; without a match the river label stays as it was while the number is still set.
    if (!damEdition)
        for (size_t i = 1; i < RiverList.size(); ++i)
            if (RiverList[i].河川Index == *riverCode) {
                place->setText(RiverList[i].河川名);
                break;
            }
    number->setText(districtNumber);
}

}  // namespace fendle
