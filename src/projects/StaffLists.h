#pragma once
// The project's survey staff (All_K_Chosa) and advisers (All_K_Adviser): one
// list form driven by a descriptor of its table and columns.

#include "foundation/FormStack.h"

#include <QStringList>
#include <cstdint>

class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

struct NameListDescriptor {
    QString formName;
    QString caption;
    QString table;
    QStringList fields;   // text columns in grid order (all required)
    bool uniqueNames = false;   // 氏名 may occur once
    bool nullIsError = false;   // a Null text stops the load (staff); else read as ""
    bool emptyAsNull = false;   // empty texts stored as Null (advisers); else ""
    QString andKeyword;         // keyword of the single-row deletion query

    static NameListDescriptor Staff();
    static NameListDescriptor Adviser();
    int keyCol() const { return static_cast<int>(fields.size()) + 1; }
    int markCol() const { return static_cast<int>(fields.size()) + 2; }
};

class All_K_Chosa : public FormStackWindow {
    Q_OBJECT
public:
    explicit All_K_Chosa(const NameListDescriptor& desc, QWidget* parent = nullptr);

    SpreadGrid* SS_Chosa = nullptr;
    QPushButton* Cmd_UpDown[2] = {};
    QPushButton* Command1[3] = {};  // 0 save, 1 close, 2 delete row
    QLabel* Label_Header = nullptr;

    bool Saved() const { return saved_; }
    bool LoadFailed() const { return loadFailed_; }
    const NameListDescriptor& Descriptor() const { return desc_; }

    // The button actions (also reached through the buttons).
    bool SaveClicked();
    void DeleteClicked();
    void MoveClicked(int index);

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void showEvent(QShowEvent* e) override;

private:
    struct Row {
        QStringList texts;
        int32_t storedNo = 0;  // 整列番号 of the stored record it was loaded from; 0 new
    };
    bool loadRows(std::vector<Row>& rows);
    void fillGrid(const std::vector<Row>& rows);
    bool validate();
    std::vector<Row> takeRows() const;
    bool saveNameList(const std::vector<Row>& rows);
    bool hasPendingEdits() const;
    void onChange(int col, int row);
    void onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void clearMarks();

    NameListDescriptor desc_;
    int32_t gyomuCode_ = 0;
    bool saved_ = true;
    bool moved_ = false;
    bool loadFailed_ = false;
    bool filling_ = false;
};

// Opens the staff or adviser list the way a menu does.
FormStackWindow* CreateNameListForm(const NameListDescriptor& desc);

}  // namespace fendle
