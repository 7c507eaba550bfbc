#pragma once
// Toku_K_Sentaku ("指定区分選択"): which region designations the project uses
// and under which abbreviation. A modal dialog outside the child-window
// protocol; its only product is the project's rows of T_重要種設定.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Toku_K_Sentaku : public QDialog {
    Q_OBJECT
public:
    explicit Toku_K_Sentaku(QWidget* owner = nullptr);

    // SS1: 1 略名, 2 地域指定, 3 code, 4 document, 5 document name, 6 year.
    // SS2: 1 略名, 2 地域指定, 3 code, 4 document, 5 abbreviation when chosen or stored, 6 year text.
    enum { ColAbbrev = 1, ColRegion, ColCode, ColDoc, ColDocName, ColYear, ColChosenAbbrev = 5, ColYearText = 6 };
    static constexpr int kEmptyRows = 17;

    SpreadGrid* SS1 = nullptr;
    SpreadGrid* SS2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command3 = nullptr;     // 略名変更
    QPushButton* Command2 = nullptr;     // 区分選択
    QPushButton* Command1[3] = {};       // 0 保存, 1 終了, 2 削除

    void LoadCategoryList();
    void LoadSelection();
    bool AddCategory();
    void ApplyAbbreviation();
    bool DeleteChosen();
    bool SaveClicked();
    int DataRows() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showRowAbbreviation(int row);
    void colourRow(int row, const QColor& c);
    bool saveSelection();
    bool updating_ = false;
};

// Runs the dialog modally over owner.
void RunTokuKSentaku(QWidget* owner);

}  // namespace fendle
