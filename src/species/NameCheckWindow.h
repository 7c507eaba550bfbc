#pragma once
// All_ErrList: the window of the species-name check of one project and
// group. It shows the check list in a grid (coloured by finding class),
// runs the check, switches between the species and the place view, filters
// to open findings, explains the selected row's finding and hands it to the
// rename dialog. One class serves survey mode and literature mode
// (BunkenFlag, set before the window is shown).

#include "foundation/FormStack.h"
#include "species/NameCheck.h"
#include "species/SpeciesRename.h"

#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace fendle {

class SpeciesRenameDialog;
class SpreadGrid;

// Grid columns.
enum ErrGridColumn : int {
    kErrColClass = 1,
    kErrColTitle = 2,
    kErrColKey1 = 3,
    kErrColKey2 = 4,
    kErrColKey3 = 5,
    kErrColName = 6,
    kErrColHandled = 7,
    kErrColPattern = 8,
    kErrColWorkArea = 9,
    kErrColClassNo = 10,
    kErrColTableNo = 11,
    kErrColId = 12,
    kErrColKey1No = 13,
    kErrColKey2No = 14,
    kErrColOrderNo = 15,
    kErrColIndex = 16,
    kErrColCount = 16
};

// The class text of a finding class ("注意", "警告", "エラー"); empty for 0.
QString ErrClassText(int errClass);
// The row colour of a class and handled state.
QColor ErrRowColor(int errClass, bool handled);

class ErrCheckWindow : public FormStackWindow {
    Q_OBJECT
public:
    explicit ErrCheckWindow(QWidget* parent = nullptr);
    ~ErrCheckWindow() override;

    bool BunkenFlag() const { return bunken_; }
    // Only before the window is shown; ignored afterwards.
    void SetBunkenFlag(bool on);
    // Copies CurrentCheckRow into the active row's list entry and refills.
    void FormRefresh();

    // Parts for the decision panel, the rename dialog and tests.
    SpreadGrid* grid() const { return ssList_; }
    const std::vector<ErrCheckRow>& rows() const { return rows_; }
    std::vector<ErrCheckRow>& rows() { return rows_; }
    const NameCheckSession& session() const { return session_; }
    bool placeView() const;
    bool hasThirdKey() const { return thirdKey_; }
    SpeciesRenameDialog* renameDialog() const { return syuCng_; }

    QLabel* explanation() const { return lblError_; }
    QListWidget* choices() const { return lstError_; }
    QGroupBox* decisionPanel() const { return frame2_; }
    QPushButton* taisyo(int i) const { return cmdTaisyo_[i]; }
    QCheckBox* allDataBox() const { return chkCheckMode_; }
    QCheckBox* openOnlyBox() const { return chkViewMode_; }
    QRadioButton* viewOption(int i) const { return optViewMode_[i]; }
    QPushButton* checkButton() const { return cmdCheck_; }
    QPushButton* historyButton() const { return cmdHistory_; }
    QPushButton* printButton() const { return cmdPrint_; }
    QPushButton* exitButton() const { return cmdExit_; }
    QProgressBar* progressBar() const { return pbar_; }
    QLabel* headerLabel(int i) const { return label2_[i]; }

    // Grid fill and row selection (also run after a decision or refresh).
    void FillErrGrid();
    void SelectGridRow(int row);
    // The list index behind a grid row (column 16), 1-based; 1 when empty.
    int ListIndexOfGridRow(int row) const;
    // Rewrites one grid row from its list entry.
    void FillGridRow(int gridRow, int listIndex);
    void PaintRow(int gridRow);

    // Buttons.
    bool RunCheck();
    void ShowHistory();
    void PrintList();
    void Decide();
    void Reopen();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void buildUi();
    void loadView();
    void setColumns();
    void setProgressVisible(bool on);
    void clearPanel();
    void openRegistration(const QString& name, const QString& caption);

    bool bunken_ = false;
    bool allData_ = false;
    bool thirdKey_ = false;
    int kind_ = -1;
    NameCheckSession session_;
    std::vector<ErrCheckRow> rows_;

    QLabel* label2_[3] = {};
    QGroupBox* frame2_ = nullptr;
    QPushButton* cmdTaisyo_[6] = {};
    QListWidget* lstError_ = nullptr;
    QLabel* lblError_ = nullptr;
    QProgressBar* pbar_ = nullptr;
    QCheckBox* chkCheckMode_ = nullptr;
    QCheckBox* chkViewMode_ = nullptr;
    QRadioButton* optViewMode_[2] = {};
    SpreadGrid* ssList_ = nullptr;
    QPushButton* cmdCheck_ = nullptr;
    QPushButton* cmdHistory_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QPointer<SpeciesRenameDialog> syuCng_;
};

// Registers All_ErrList with the window registry. The registration windows
// it opens, Add_Imyou and Mokuroku, are the catalog's
// (species/CatalogWindows.h).
void RegisterSpeciesCheckWindows();

}  // namespace fendle
