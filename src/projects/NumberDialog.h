#pragma once
// The number dialog of the district, round and spot forms (All_AddData). The
// calling form fills AddDataState (the mode and the numbers that exist), runs
// the dialog modally, and reads the accepted numbers back when AddDataOk is set.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QFrame;
class QPushButton;

namespace fendle {

class NumberEdit;

struct AddDataRound {
    int32_t 調査回 = 0;
    int32_t 季節コード = 0;
    std::vector<int32_t> 箇所番号;  // used from element 1
};

struct AddDataDistrict {
    int32_t 調査地区 = 0;
    QString 表示;
    std::vector<int32_t> 調査回;       // AddDataTikuKaiList: round numbers, from element 1
    std::vector<AddDataRound> 回;      // AddDataKaiKasyoList: rounds, from element 1
};

// The dialog's interface with its callers, one object for the program.
struct AddDataState {
    int AddDataMode = 0;  // 0 district, 1 round of a district, 2 spot of a round, 3 round and spot typed
    std::vector<int32_t> AddDataTikuNos;                // mode 0, from element 1
    std::vector<AddDataDistrict> AddDataTikuKaiList;    // mode 1, from element 1
    std::vector<AddDataDistrict> AddDataKaiKasyoList;   // mode 2 from element 1; mode 3 element 0
    bool AddDataOk = false;
    std::array<int32_t, 3> AddDataNewNos{};             // district, round, spot

    // Empties every list (each keeps its unused element 0) and the result.
    void Reset(int mode);
};

AddDataState& AddData();

class All_AddData : public QDialog {
    Q_OBJECT
public:
    explicit All_AddData(QWidget* owner = nullptr);

    NumberEdit* imNumber1[4] = {};
    NumberEdit* imNumber2 = nullptr;
    QComboBox* Combo1[3] = {};  // 1 and 2 are used
    QComboBox* Combo2 = nullptr;
    QPushButton* Command1[2] = {};  // 0 追加, 1 ｷｬﾝｾﾙ
    QFrame* Frame1[4] = {};

    void Add();  // 追加

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fillRounds();
    void setUsable(int mode, bool on);
    int mode_ = 0;
};

// Runs the dialog for the current AddData() state; returns AddDataOk.
bool RunAddDataDialog(QWidget* owner);

// The name of a 季節マスタ code; empty when none matches.
QString SeasonCaption(int32_t seasonCode);
// A round where a list names it in one cell (the dialog's round list, the
// unit lists of the entry forms): its season and its number, "夏季[2]", or
// its number alone when it has no season of the master. Two rounds of one
// district and season are so told apart.
QString RoundCaption(int32_t round, int32_t seasonCode);

}  // namespace fendle
