/*
 * Builds the project line of a sheet, fills it from the open project, gives the three command
 * buttons pictures and writes the district line. AddProjectHeader has to run before
 * ShowProjectHeader, because it creates the labels the latter writes to. The texts are copied from
 * shared state, so a change there shows only after the next call.
 */
#include "entry/fish/FishSheetHeader.h"

#include "foundation/GeoLists.h"
#include "foundation/SharedState.h"

#include <QIcon>

namespace fendle {

void AddProjectHeader(QWidget* form, QBoxLayout* root, QLabel* (&labels)[3], const std::array<int, 3>& controlNumbers)
{
    auto* head = new QHBoxLayout;
    root->addLayout(head);
    const QString captions[3] = {QStringLiteral("業務コード"), QStringLiteral("業務名"), QStringLiteral("調査年度")};
    for (int i = 0; i < 3; ++i) {
        head->addWidget(new QLabel(captions[i], form));
        labels[i] = new QLabel(form);
        // With the default numbers 0, 1, 4 the year label is labels[2] but is named Label2(4).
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
    const PictureStore& pics = PictureStore::instance();
    const int pictures[3] = {PictureStore::SaveButton, PictureStore::ExitButton, thirdPicture};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setIcon(QIcon(pics.picture(pictures[i])));
        buttons[i]->setIconSize(QSize(48, 32));
        buttons[i]->setMinimumSize(64, 44);
        // The caption has to reach the tip before the next line clears it.
        buttons[i]->setToolTip(buttons[i]->text());
        buttons[i]->setText(QString());
    }
}

void ShowDistrictLine(QLabel* caption, QLabel* place, QLabel* number, bool damEdition, const int32_t* riverCode,
                      const QString& districtNumber)
{
    if (damEdition) {
        caption->setText(QStringLiteral("ダム名"));
        place->setText(CurrentGyomu.ダム名);
    } else {
        caption->setText(QStringLiteral("河川名"));
    }
    // A null river code leaves the number label untouched; in the dam edition the dam's name has
    // already been shown.
    if (!riverCode) return;
    // The search starts at entry 1, and a code without a match leaves the place label as it was.
    if (!damEdition)
        for (size_t i = 1; i < RiverList.size(); ++i)
            if (RiverList[i].河川Index == *riverCode) {
                place->setText(RiverList[i].河川名);
                break;
            }
    number->setText(districtNumber);
}

}  // namespace fendle
