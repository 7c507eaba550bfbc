#pragma once
// The important-species list of a group's results menu as a surveyor runs
// it: the list window opened from the menu's second step, the designations
// chosen by their codes in the selection dialog, then 自動取得; the names it
// acquired.

#include "entry/common/StageMenu.h"
#include "foundation/FormStack.h"
#include "foundation/UpdateNotices.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "species/DesignationSelection.h"
#include "species/ImportantSpeciesList.h"
#include "support/ModalDriver.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {

inline QStringList AcquireImportantSpecies(StageMenu* seiri, const QStringList& designations, ScriptedMessages& boxes)
{
    EXPECT_TRUE(seiri->Command1(1)->isEnabled()) << "the important-species list";
    QTest::mouseClick(seiri->Command1(1), Qt::LeftButton);
    QApplication::processEvents();
    auto* list = qobject_cast<Toku_Ichiran*>(FindOpenForm(QStringLiteral("Toku_Ichiran")));
    EXPECT_NE(list, nullptr);
    if (!list) return {};
    OnModal<Toku_K_Sentaku>([&](Toku_K_Sentaku* s) {
        for (const QString& code : designations) {
            int row = 0;
            for (int r = 1; r <= s->SS1->MaxRows(); ++r)
                if (s->SS1->GetText(Toku_K_Sentaku::ColCode, r) == code) row = r;
            ASSERT_GT(row, 0) << code.toStdString();
            s->SS1->SetActiveCell(1, row);
            QTest::mouseClick(s->Command2, Qt::LeftButton);
        }
        QTest::mouseClick(s->Command1[0], Qt::LeftButton);
        s->done(QDialog::Accepted);
    });
    QTest::mouseClick(list->Command2, Qt::LeftButton);
    boxes.clear();
    boxes.answer(vbOK);
    QTest::mouseClick(list->Command3, Qt::LeftButton);
    QStringList names;
    for (int r = 1; r <= list->SpeciesDataRows(); ++r) names << list->SS_SyuName->GetText(Toku_Ichiran::SyuName, r);
    return names;
}

}  // namespace fendle::test
