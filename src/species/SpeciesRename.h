#pragma once
// Renaming a species name from the check window (All_SyuCng) and the
// history of such changes (All_ErrHistory, table T_エラーチェック履歴).
// A rename changes the name in the group's data rows of the project, drops
// the stale check records of the old name, clears the row's codes and
// appends a history row, all in one transaction.

#include "species/NameCheck.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace fendle {

class ErrCheckWindow;
class SpreadGrid;

// The row handed to the rename dialog by the row selection.
ErrCheckRow& CurrentCheckRow();

// Appends one history row (project of the session, now) and stamps the table.
bool SaveErrHistory(const NameCheckSession& session, const QString& oldName, const QString& newName);

// The data rows of one setting a rename touches: the condition and its
// parameters. ok is false when the condition could not be built (a failed
// read of the parent's ids); empty is true when nothing is to be renamed.
struct RenameQuery {
    bool ok = true;
    bool empty = false;
    QString table;
    QString where;
    SqlParams params;
};
RenameQuery BuildRenameQuery(const NameCheckSession& session, const ErrCheckSetting& setting, const ErrCheckRow& row,
                             bool placeView);
// The rows of left (by data table, 入力順1) keep their name: a unit where
// the new name stands and the surveyor chose to leave the row (RenameClashes.h).
// The rows renamed are added to *renamed.
bool ReplaceDataRowNames(const NameCheckSession& session, const ErrCheckSetting& setting, const ErrCheckRow& row,
                         const QString& newName, bool placeView, const QMap<QString, QList<int64_t>>& left = {},
                         int* renamed = nullptr);
bool DeleteNameResults(const NameCheckSession& session, const std::vector<ErrCheckSetting>& settings,
                       const ErrCheckRow& row, bool placeView);
// The whole rename of row to newName, in one transaction. On success row
// takes the new name with no codes and no finding. Where the new name
// already stands in a unit of a row it would rename, the surveyor is asked
// first (RenameClashes.h): the rows put together, or left; キャンセル
// renames nothing and gives false with *cancelled set, as does a leave that
// leaves every row the rename would change (nothing written).
bool ChangeSpeciesName(const NameCheckSession& session, ErrCheckRow& row, const QString& newName, bool* cancelled = nullptr);

// Test hook: called before each data table is renamed; false fails it.
void SetRenameHookForTest(std::function<bool(const ErrCheckSetting&)> hook);

// All_SyuCng: floats beside the check window with the selected row's name,
// placed as the input assistant is beside its cell: clear of the check
// window where the screen has room, else of the findings list.
class SpeciesRenameDialog : public QWidget {
    Q_OBJECT
public:
    explicit SpeciesRenameDialog(ErrCheckWindow* window);

    // Hands over the row (CurrentCheckRow) and shows the dialog; with show
    // false only hides it.
    void ShowFor(const ErrCheckRow& row, bool show);
    QLineEdit* nameBox() const { return txtSyuName_; }
    QPushButton* changeButton() const { return cmdChange_; }
    bool ChangeName();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void activate();
    QPointer<ErrCheckWindow> window_;
    QLineEdit* txtSyuName_ = nullptr;
    QPushButton* cmdChange_ = nullptr;
    bool loaded_ = false;
};

// All_ErrHistory: the project's changes of the current mode, newest first.
class ErrHistoryDialog : public QDialog {
    Q_OBJECT
public:
    ErrHistoryDialog(const NameCheckSession& session, QWidget* owner);
    SpreadGrid* grid() const { return ssList_; }
    bool LoadHistory();

private:
    const NameCheckSession& session_;
    SpreadGrid* ssList_ = nullptr;
};

}  // namespace fendle
