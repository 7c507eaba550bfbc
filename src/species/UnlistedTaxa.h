#pragma once
// Registration of taxa the national catalog does not list (window
// Mokuroku): one to four cascaded lists from the ancestors down to the rank
// being registered, the name inputs, the identification document and the
// survey groups of the taxon. Registrations are system-wide (no project).

#include "foundation/FormStack.h"
#include "platform/db/Database.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace fendle {

class SpreadGrid;

// One row of a list of the window.
struct TaxonListRow {
    int32_t parent = 0;  // code of the parent (lists below the top)
    int32_t code = 0;
    QString wamei, name, subspecies, variety, form, gakumei;
    bool unlisted = false;
    int32_t anchor = 0;
    int position = 0;
    QString level = QStringLiteral("0");  // 生物種細分類コード
    QString document;
    int32_t documentCode = -1;
    std::array<bool, 7> groups{};
};

// The filter of one list query.
struct TaxonListFilter {
    enum Kind { None, Parent, Code, Search } kind = None;
    Value value;  // parent code, code, or the Like pattern
};

class Mokuroku : public FormStackWindow {
    Q_OBJECT
public:
    explicit Mokuroku(QWidget* parent = nullptr);

    // Reloads the document list; no document is chosen afterwards.
    void DBunkenDataLoad();

    QComboBox* Cmb_TMoku = nullptr;
    std::array<QCheckBox*, 8> Chk_BName{};      // 1-7
    std::array<QRadioButton*, 4> OptKensaku{};
    QLineEdit* Txt_Kensaku = nullptr;
    std::array<QPushButton*, 2> Command1{};     // 終了, 検索
    std::array<SpreadGrid*, 4> vaSpread1{};
    std::array<QLineEdit*, 6> Text2{};          // 和名, name, 学名, 亜種小名, 変種小名, 品種小名
    std::array<QLabel*, 6> Label1{};            // 3: 和名, 5: name label
    std::array<QRadioButton*, 4> Option1{};     // 種 亜種 変種 品種
    QComboBox* Cmb_DBunken = nullptr;
    QPushButton* Command3 = nullptr;
    std::array<QCheckBox*, 8> Chk_Add_BName{};  // 1-7
    std::array<QPushButton*, 5> Command2{};     // 上に追加, 下に追加, 追加, 修正, 削除

    // The ranks shown in the lists (CatalogRanks indexes), top first.
    const std::vector<int>& ListRanks() const { return lists_; }
    const std::vector<TaxonListRow>& Rows(int list) const { return rows_[size_t(list)]; }
    int RegistrationRank() const { return rank_; }

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseRank();
    void LowerNameInputs();
    bool LoadList(int list, const TaxonListFilter& filter);
    bool QueryList(int list, const TaxonListFilter& filter, std::vector<TaxonListRow>& out, bool report = true);
    void ClearListsFrom(int list);
    void RowEntered(int list, int row);
    void ShowRegistrationRow();
    void SelectRow(int list, int row);
    void Button(int index);
    bool Checks(int index);
    bool DuplicateCheck(bool modify);
    bool InsertTaxon(int how);  // 0 above, 1 below, 2 first of an empty list
    bool ModifyTaxon();
    bool DeleteTaxon();
    void WriteNameFields(QStringList& columns, SqlParams& values) const;
    void GroupFilterClicked(int box);
    void Search();
    int CurrentRow(int list) const;
    int RegistrationList() const { return int(lists_.size()) - 1; }
    QString NameLines(const TaxonListRow& r) const;

    int rank_ = -1;
    std::vector<int> lists_;
    std::array<std::vector<TaxonListRow>, 4> rows_;
    QString lastSearch_;
    int hits_ = 0;
    bool busy_ = false;
};

}  // namespace fendle
