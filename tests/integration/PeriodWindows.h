#pragma once
// The widgets of a survey-period window (the planning sheets' JikiItiran,
// the entry forms' PeriodListForm), whichever window it is: the list, the
// season, dates and reason boxes, 保存, 行削除, 上へ移動 and 下へ移動.

#include "entry/common/PeriodListForm.h"
#include "projects/SurveyPeriods.h"
#include "support/GridTyping.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace fendle::test {

struct PeriodWidgets {
    SpreadGrid* list = nullptr;
    QComboBox* season = nullptr;
    QLineEdit* dates = nullptr;
    QLineEdit* reason = nullptr;
    QPushButton* save = nullptr;
    QPushButton* deleteRow = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
};

// The widgets of w; all null when w is no period window.
inline PeriodWidgets WidgetsOf(QWidget* w)
{
    if (auto* f = qobject_cast<JikiItiran*>(w))
        return {f->SS_List, f->Cmb_Kisetu, f->Txt_Jiki, f->Txt_Konkyo, f->Command1[0], f->Command1[2], f->Cmd_UpDown[0], f->Cmd_UpDown[1]};
    if (auto* f = qobject_cast<PeriodListForm*>(w))
        return {f->SS_List, f->Cmb_Kisetu, f->Txt_Jiki, f->Txt_Konkyo, f->Command1[0], f->Command1[2], f->Cmd_UpDown[0], f->Cmd_UpDown[1]};
    return {};
}

// A new period typed on the spare row, not yet saved: the first season of
// the list and its own dates, the reason beside them. It takes the number
// of its row (a round added under that number without a period, as the
// plankton sample's 1-3, is its round from then on).
inline void TypeNewPeriod(const PeriodWidgets& f, const QString& dates)
{
    f.list->SetActiveCell(1, f.list->MaxRows());
    QApplication::processEvents();
    f.season->setCurrentIndex(0);
    Q_EMIT f.season->activated(0);
    TypeBox(f.dates, dates);
    TypeBox(f.reason, dates + QStringLiteral("の根拠"));
}

}  // namespace fendle::test
