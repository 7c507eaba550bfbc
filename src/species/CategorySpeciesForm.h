#pragma once
// The registration windows in which the user adds catalog species to the
// categories of an official species list: CategorySpeciesForm is the one
// window class, Add_Tokutei ("追加重要種登録": species added to a region
// designation, kept in 特定種_未掲載) and Add_Gairai ("未掲載外来種登録":
// species added to an alien category, kept in 外来種_未掲載) give it their
// tables, texts, colours and category list.
//
// The window: a category grid (SS_Kubun) on the left, the species grid of
// the chosen category (SS_Syu) on the right. Official members are light cyan
// and locked; the user's additions are stored rows that can be renamed,
// deleted (at once) or appended, and are written by 保存 in one transaction.
//
// Every species row carries its state in the hidden column ColState:
// 2 official, 1 added row whose name is resolved, -1 name not in the catalog,
// 0 typed or changed since the last resolution. A save resolves only the rows
// in state 0 or -1; a row that keeps its name keeps its catalog code (so a
// homonym picked by its scientific name stays picked). ColStoredCode holds
// the code of the stored row the grid row stands for (0 for a new row) and
// ColMatchedName the text its code was resolved from; the save edits that
// stored row in place, so the columns the window does not show keep their
// stored values, and a row whose new name is not found leaves its stored row
// as it was.

#include "foundation/FormStack.h"
#include "platform/db/Database.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace fendle {

class Recordset;
class SpreadGrid;

// What tells the two registration windows apart.
struct CategorySpeciesParams {
    QString formName;          // object name and registry name
    QString caption;           // window title
    QString categoryFrame;     // frame of SS_Kubun
    QString speciesFrame;      // frame of SS_Syu
    QString officialTable;     // the official list
    QString addedTable;        // the user's additions
    QColor addedColor;         // colour of a resolved added row
    QString duplicateLead;     // text before the duplicated name
    QString duplicateTitle;    // title of the duplicate box
    QString loadFailTitle;     // title of the box when the species list cannot be read
    QString deleteCaption;     // 行削除 / 削除
    int deletePicture = 0;     // PictureStore index of that button
    bool scientificNameFallback = false;  // an unknown 種和名 is looked up as 学名
    bool reportHomonyms = false;          // names with several catalog rows are reported
    bool commentBox = false;              // the comment frame of the active row
    bool assistOnSingleClick = false;     // a click (else a double-click) takes the picked name
    bool writesSpeciesName = false;       // the table keeps the name in 種名
    int nameMaxBytes = 0;                 // byte limit of the name cell (0: none)
};

class CategorySpeciesForm : public FormStackWindow {
    Q_OBJECT
public:
    enum SpeciesColumn {
        ColName = 1, ColCode, ColOrder, ColEpithet, ColBureau, ColWaterSystem, ColRiver, ColDistanceFrom,
        ColDistanceTo, ColSeason, ColPrefecture, ColCity, ColComment, ColDate, ColState, ColStoredCode,
        ColMatchedName, SpeciesColumnCount = ColMatchedName
    };
    enum RowState { StateUnknown = -1, StateChanged = 0, StateAdded = 1, StateOfficial = 2 };

    static QColor OfficialColor() { return QColor(128, 255, 255); }
    static QColor UnknownColor() { return QColor(255, 128, 128); }

    SpreadGrid* SS_Kubun = nullptr;
    SpreadGrid* SS_Syu = nullptr;
    QGroupBox* FrameKubun = nullptr;
    QGroupBox* FrameSyu = nullptr;
    std::array<QPushButton*, 3> Command1{};  // 0 終了, 1 保存, 2 行削除 / 削除
    // The comment frame (only with CategorySpeciesParams::commentBox).
    QGroupBox* FrameCmt = nullptr;
    QLabel* LblCmt = nullptr;
    QPlainTextEdit* Txt_Cmt = nullptr;
    QLabel* LblDate = nullptr;  // hidden: the active row's date text ("新規" for none)

    const CategorySpeciesParams& Params() const { return params_; }
    // True when the last fill of the species grid found every name.
    bool AllResolved() const { return allResolved_; }

    // 保存: checks, resolves the changed names, writes the category's added
    // rows and refills the grid. False when nothing was written.
    bool SaveSpecies();
    // 行削除 / 削除 on the active species row; the stored row goes at once.
    bool DeleteSpeciesRow();
    // The category of SS_Kubun row r: detail, species list, grid.
    bool SelectCategory(int row);

protected:
    explicit CategorySpeciesForm(const CategorySpeciesParams& params, QWidget* parent = nullptr);

    // The column under the category grid, for what a window shows there.
    QVBoxLayout* CategoryColumn() const { return categoryColumn_; }
    // Fills SS_Kubun; false when the categories cannot be read.
    virtual bool LoadCategories() = 0;
    virtual void ShowCategoryDetail(int row) { (void)row; }
    // Condition on the added (and official) table for the category of
    // SS_Kubun row r, with its parameters: for reading, or for writing and
    // deleting the added rows.
    virtual QString CategoryCondition(int row, SqlParams& params, bool forWrite) const = 0;
    // The key columns of a new added row.
    virtual void SetNewRowKeys(Recordset& rs, int row) const = 0;

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;
    void keyPressEvent(QKeyEvent* e) override;

    bool loading_ = false;

private:
    struct Entry {
        QString text;
        int32_t code = 0;
        int32_t order = -1;
        QString epithet;
        std::array<QString, 8> extras;  // columns ColBureau .. ColCity, as shown
        QString comment;
        QString date;
        int state = StateChanged;
        int32_t storedCode = 0;
        QString matchedName;
        bool resolvedNow = false;
    };

    void InitForm();
    bool LoadSpecies(int row, std::vector<Entry>& out);
    void ShowSpecies(const std::vector<Entry>& list);
    bool ColourSpecies();
    std::vector<Entry> CollectRows() const;
    bool CheckDuplicateNames();
    bool ResolveNames(std::vector<Entry>& list);
    bool CheckOfficialCodes(const std::vector<Entry>& list);
    bool WriteSpecies(int kubunRow, std::vector<Entry>& list);
    void SpeciesChanged(int col, int row);
    void SpeciesRowEntered(int oldRow, int newCol, int newRow);
    void TakeAssistText(int col, int row, bool sendEscape, bool evenOfficial);
    void UpdateRowState(int row);
    void StoreComment(int row);
    void ShowComment(int row);
    void ClearComment();
    void CommentEdited();
    void KubunLeaveCell(int row, int newRow, bool& cancel);
    int StateOf(int row) const;
    void EnsureTrailingRow();
    bool AnyPendingRow() const;
    void PutCursor(int row);
    bool SaveCategory(int kubunRow);

    CategorySpeciesParams params_;
    QVBoxLayout* categoryColumn_ = nullptr;
    bool allResolved_ = true;
};

// Species added to the list of a region designation.
class Add_Tokutei : public CategorySpeciesForm {
    Q_OBJECT
public:
    explicit Add_Tokutei(QWidget* parent = nullptr);

    // SS_Kubun: 1 the abbreviation and region name, hidden 2 document code,
    // 3 designation code, 4 category position, 5 region position.
    enum KubunColumn { KColName = 1, KColDocument, KColDesignation, KColCategoryNo, KColRegionNo, KubunColumnCount = 5 };

    static QColor UserDesignationColor() { return QColor(255, 224, 192); }

    QPlainTextEdit* Txt_KubunS = nullptr;
    std::array<QLabel*, 8> Lbl_Flag{};   // 1..7
    std::array<QLabel*, 8> LblBName{};   // 1..7

    // The detail text of SS_Kubun row r, lines joined by CR LF.
    QString DetailText(int row) const;

protected:
    bool LoadCategories() override;
    void ShowCategoryDetail(int row) override;
    QString CategoryCondition(int row, SqlParams& params, bool forWrite) const override;
    void SetNewRowKeys(Recordset& rs, int row) const override;

private:
    struct Region {
        int32_t code = -1;
        QString name, prefecture, city, comment;
        int32_t year = 0;
    };
    struct Category {
        int32_t code = -1;
        QString document, kubunName, abbreviation;
        std::array<bool, 7> flags{};
        std::vector<Region> regions;
    };
    void BuildCategoryArea();
    void FillDesignationList();
    void MarkUserDesignations();
    const Category* CategoryOf(int row) const;
    const Region* RegionOf(int row) const;

    std::vector<Category> categories_;
};

// Species added to an alien category.
class Add_Gairai : public CategorySpeciesForm {
    Q_OBJECT
public:
    explicit Add_Gairai(QWidget* parent = nullptr);

    // SS_Kubun: 1 category name, hidden 2 category code, 3 position.
    enum KubunColumn { KColName = 1, KColCode, KColDataNo, KubunColumnCount = 3 };

protected:
    bool LoadCategories() override;
    QString CategoryCondition(int row, SqlParams& params, bool forWrite) const override;
    void SetNewRowKeys(Recordset& rs, int row) const override;
};

}  // namespace fendle
