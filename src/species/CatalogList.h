#pragma once
// The catalog list window Mas_Moku: the whole species catalog, official and
// registered taxa together, as one sheet with a row for each species (or for each
// higher taxon without species) and the names of all nine ranks side by side,
// filtered by survey group. The names of registered taxa can be corrected in
// place and saved back into their <rank>_未掲載 tables.
//
// The sheet is read from the rank queries Q_門 … Q_種 joined from the top
// down. The first 500 rows are shown at once; the rest follow in blocks of 500
// from a zero-interval timer, so the window stays usable while they arrive,
// and closing the window stops the loading and drops the query.

#include "foundation/FormStack.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace fendle {

class Recordset;
class SpreadGrid;

constexpr int kCatalogListColumns = 22;
constexpr int kCatalogListBlock = 500;

// One sheet row. Texts are indexed by sheet column - 1: ranks 門 … 属 take
// columns 2k+1 (和名) and 2k+2 (name); 種 takes 17 … 22 (学名, 種和名,
// 種小名, 亜種小名, 変種小名, 品種小名). The texts are the taxon's own names
// even where the sheet shows the cells empty as repeats.
struct CatalogListRow {
    std::array<int32_t, 9> codes{};  // by rank index 0 門 … 8 種; 0 when Null
    int level = 0;                   // 生物種細分類コード
    std::array<QString, kCatalogListColumns> texts;
    std::array<bool, 9> repeat{};    // same taxon as the row before at this rank
    std::array<bool, 9> blank{};     // the rank's names are all empty
};

// A pending name correction of one registered taxon.
struct CatalogEdit {
    int level = 0;        // 目録階層コード: 0 種 … 8 門
    int32_t parent = 0;   // code of the parent taxon; 1 for 門
    int32_t code = 0;
    std::vector<QString> texts;  // the rank's sheet columns, left to right
};

// Sheet columns of a rank (index 0 門 … 8 種) and the column of its 和名.
std::vector<int> CatalogListColumnsOf(int rankIndex);
int CatalogListWameiColumn(int rankIndex);
// The rank index of a sheet column (1-22); -1 outside.
int CatalogListRankOfColumn(int col);

// The sheet query for the ticked groups (element i: group i+1, 魚類 … プランクトン).
QString BuildCatalogListSql(const std::array<bool, 7>& groups);

class Mas_Moku : public FormStackWindow {
    Q_OBJECT
public:
    explicit Mas_Moku(QWidget* parent = nullptr);
    ~Mas_Moku() override;

    std::array<QCheckBox*, 8> Chk_BName{};  // 1-7: 魚類 … プランクトン
    std::array<QCheckBox*, 9> Check1{};     // 0 門表示 … 8 種表示
    QLineEdit* Txt_Find = nullptr;
    QCheckBox* Chk_Find = nullptr;
    QPushButton* Cmd_Find = nullptr;
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Pro = nullptr;
    QGroupBox* Frame1 = nullptr;  // the search frame
    QLabel* Image1 = nullptr;     // title image

    const std::vector<CatalogListRow>& Rows() const { return rows_; }
    const std::vector<CatalogEdit>& Edits() const { return edits_; }
    // True while rows are still being read from the query.
    bool IsLoading() const;
    // True while the sheet query is open.
    bool QueryOpen() const { return static_cast<bool>(rs_); }

    // Search (Cmd_Find, F3, Enter in Txt_Find); true when a cell matched.
    bool Find();
    // Saves the pending edits (Cmd_Save); true when they were written.
    bool Save();

Q_SIGNALS:
    // After each block of rows was written into the sheet (the first block
    // included); rows is the sheet's row count.
    void BlockLoaded(int rows);
    // The query was read to its end.
    void LoadFinished();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartLoad();
    void LoadNextBlock();
    void FinishLoad();
    void StopLoad();
    int ReadRows(int count);
    void WriteRows(int first, int last);
    void MarkRepeats(int first, int last);
    void ApplyCellKinds(int first, int last);
    void ApplyPendingEdits(CatalogListRow& row) const;
    void ShowRankColumns(int rank);
    void GroupClicked(int box);
    void CellChanged(int col, int row);
    bool DuplicateCheck();
    bool Matches(int col, int row, const QString& text, bool exact) const;
    void UpdateSaveButton();
    std::array<bool, 7> TickedGroups() const;

    std::vector<CatalogListRow> rows_;
    std::vector<CatalogEdit> edits_;
    std::unique_ptr<Recordset> rs_;
    QTimer* loadTimer_ = nullptr;
    bool open_ = false;
    bool filling_ = false;  // the sheet is written by the program, not the user
};

}  // namespace fendle
