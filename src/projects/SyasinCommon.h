#pragma once
// Pieces the photo sheet, its flag dialog and the confirmation sheets share:
// the project name, button dressing and a workspace transaction guard.

#include <QString>
#include <cstdint>

class QPushButton;

namespace fendle::photos {

// The open project's name: the project list entry of the code, else CurrentGyomu's.
QString ProjectName(int32_t gyomuCode);
// Gives a save / close / delete button its picture and no caption.
void DressButton(QPushButton* button, int pictureIndex, const QString& toolTip);

// A transaction on AppDb.DbWorkspace that rolls back unless committed.
class WorkspaceTransaction {
public:
    WorkspaceTransaction();
    ~WorkspaceTransaction();
    WorkspaceTransaction(const WorkspaceTransaction&) = delete;
    WorkspaceTransaction& operator=(const WorkspaceTransaction&) = delete;
    void commit();
    void rollback();

private:
    bool open_ = false;
};

}  // namespace fendle::photos
