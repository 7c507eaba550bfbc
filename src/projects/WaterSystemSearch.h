#pragma once
// Water-system search ("水系検索"): water systems of the other regions, found
// by the beginning of their name; "決定" hands the chosen one to the river
// header form through the search members of CurrentGyomu.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QLineEdit;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Gyomu_S_Kensaku : public QDialog {
    Q_OBJECT
public:
    struct Entry {
        int16_t 地整都道府県コード = 0;
        int32_t 水系コード = 0;
        QString 水系名;
        bool 未掲載フラグ = false;
    };

    // region: the region chosen on the header form, whose water systems are
    // left out.
    explicit Gyomu_S_Kensaku(int32_t region, QWidget* owner = nullptr);

    bool LoadOutsideWaterSystems();
    void SearchWaterSystems();
    void Take();

    QLineEdit* Txt_SName = nullptr;
    SpreadGrid* SS1 = nullptr;
    std::array<QPushButton*, 3> Command1{};  // 検索, 決定, キャンセル

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    int32_t region_ = 0;
    std::vector<Entry> table_;  // element 0 unused
};

}  // namespace fendle
