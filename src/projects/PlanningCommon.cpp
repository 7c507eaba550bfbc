/*
 * Builds the header texts the planning sheets show and gives their icon buttons a uniform look.
 */
#include "projects/PlanningCommon.h"

#include "foundation/DbAccess.h"
#include "foundation/MainWindow.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"

#include <QIcon>
#include <QPushButton>

namespace fendle::planning {

QString ProjectName(int32_t gyomuCode)
{
    // An entry whose name is empty counts as not found and falls back too.
    for (const ProjectListEntry& e : ProjectList)
        if (e.業務コード == gyomuCode && !e.業務名.isEmpty()) return e.業務名;
    return CurrentGyomu.業務名;
}

QString ProjectHeaderText(int32_t gyomuCode)
{
    return QString::number(gyomuCode) + QStringLiteral("  ") + ProjectName(gyomuCode) + QStringLiteral("  ") +
           QString::number(CurrentGyomu.調査年度) + QStringLiteral("年");
}


void DressButton(QPushButton* button, int pictureIndex, const QString& toolTip)
{
    button->setText(QString());
    button->setIcon(QIcon(PictureStore::instance().picture(pictureIndex)));
    button->setIconSize(QSize(32, 32));
    button->setToolTip(toolTip);
    // The button has no caption, so the tool tip text also serves screen readers.
    button->setAccessibleName(toolTip);
}

}  // namespace fendle::planning
