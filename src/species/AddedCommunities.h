#pragma once
// The user's added plant communities: the registration window Add_Gunraku
// (insert above/below a community of a class, append the first one, rename,
// delete with the survey rows that use it cleared) and the list of every
// community Mas_Gunraku. Both are system-wide (no project).

#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QLineEdit;
class QPushButton;
class QLabel;

namespace fendle {

class SpreadGrid;

// The survey tables whose column holds a community code, in the order the
// usage check searches them (table, column).
struct CommunityUse {
    QString table;
    QString column;
};
const std::vector<CommunityUse>& CommunityUseTables();

// Clears (sets to 0) every use of community code and deletes the community
// with its place closed up, all in one transaction; any failure rolls back
// both and is reported. clearUses false deletes only.
bool DeleteAddedCommunity(int32_t code, int32_t anchor, int position, bool clearUses);

class Add_Gunraku : public FormStackWindow {
    Q_OBJECT
public:
    explicit Add_Gunraku(QWidget* parent = nullptr);

    SpreadGrid* SS_Kihon = nullptr;
    SpreadGrid* SS_Gun = nullptr;
    QLineEdit* Txt_Gun = nullptr;
    std::array<QPushButton*, 5> Command2{};  // 上に追加, 下に追加, 修正, 追加, 削除
    std::array<QPushButton*, 1> Command1{};  // 終了

    int32_t CurrentClass() const { return class_; }

protected:
    void Form_Load() override;

private:
    void ChooseClass(int row);
    void SetButtons();
    void EnterRow(int row);
    void RunAction(int index);
    bool InsertCommunity(bool above, int row);
    bool AppendCommunity();
    bool RenameCommunity(int row);
    bool DeleteCommunity(int row);

    int32_t class_ = -1;
    bool autoSelect_ = true;
    std::vector<PlantCommunityRow> list_;
};

class Mas_Gunraku : public FormStackWindow {
    Q_OBJECT
public:
    explicit Mas_Gunraku(QWidget* parent = nullptr);

    SpreadGrid* SS1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void Form_Load() override;
};

// Registers the catalog windows of this file with the window registry.
void RegisterCommunityWindows();

}  // namespace fendle
