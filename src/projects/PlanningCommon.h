#pragma once
// Helpers the planning sheets share: the project header line, a transaction
// guard on the program's workspace and small value helpers.

#include "foundation/ScopedTransaction.h"
#include "platform/text/Value.h"

#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;
class QWidget;

namespace fendle::planning {

// The open project's name: the project list entry of the code, else CurrentGyomu's.
QString ProjectName(int32_t gyomuCode);
// "業務コード  業務名  調査年度年" of the open project, for the header label.
QString ProjectHeaderText(int32_t gyomuCode);
// Gives a save / close / delete button its picture and no caption.
void DressButton(QPushButton* button, int pictureIndex, const QString& toolTip);

// The transaction guard of the saves (foundation/ScopedTransaction.h).
using fendle::WorkspaceTransaction;

}  // namespace fendle::planning
