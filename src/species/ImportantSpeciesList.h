#pragma once
// Toku_Ichiran ("<group>重要種一覧表"): one project's list of important species
// (T_重要種一覧表). Three linked grids: the species (rows grouped by their
// full-width name), the designations the project uses (T_重要種設定), and the
// confirmation rows of the current species by river. The save writes the
// current species only; stored rows are found by their list number (hidden
// column 12 of the river grid), new rows are added, and the whole project is
// renumbered 1..N in species-grid order within the same transaction.

#include "foundation/FormStack.h"
#include "platform/text/Value.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Toku_Ichiran : public FormStackWindow {
    Q_OBJECT
public:
    // SS_SyuName: 1 name, 3 種コード, 5 stored name (key of the stored rows), 6 目録階層コード.
    enum SyuColumn { SyuName = 1, SyuCode = 3, SyuStoredName = 5, SyuRank = 6, SyuCols = 6 };
    // SS_Kasen; 11 keeps the loaded 河川コード (for rivers outside the project list).
    enum KasenColumn {
        KRiver = 1,
        KDist1 = 2,
        KDist2 = 3,
        KBank = 4,
        KKonkai = 5,
        KZenkai = 6,
        KZenkaiYear = 7,
        KStaff = 8,
        KAffiliation = 9,
        KHabitat = 10,
        KRiverCode = 11,
        KOrder = 12,
        KMark = 13,
        KDistrict = 15,
        KRound = 16,
        KSpot = 17,
        KKubun = 19,
        KasenCols = 19,
    };
    // SS1: 1 略字, 2 地域指定名称, 3 特定種地域指定コード, 4 特定種根拠文献コード, 5 year.
    enum KubunColumn { KbAbbrev = 1, KbRegion = 2, KbCode = 3, KbDoc = 4, KbYear = 5, KubunCols = 5 };
    static constexpr int kMinKubunRows = 9;
    static QColor LockedColor() { return QColor(0, 255, 255); }
    static QColor SelectedColor() { return QColor(160, 200, 255); }

    explicit Toku_Ichiran(QWidget* parent = nullptr);

    QLabel* Label2[5] = {};  // 0 project code, 1 業務名, 4 調査年度 (2 and 3 unused)
    QGroupBox* Frame1 = nullptr;  // ④ river rows
    QGroupBox* Frame2 = nullptr;  // ② species
    QGroupBox* Frame3 = nullptr;  // ③ designations
    QGroupBox* Frame4 = nullptr;  // ① designation categories
    SpreadGrid* SS_SyuName = nullptr;
    SpreadGrid* SS1 = nullptr;
    SpreadGrid* SS_Kasen = nullptr;
    QPushButton* Command1[4] = {};  // 0 保存, 1 終了, 2 削除, 3 行削除
    QPushButton* Command2 = nullptr;  // 指定区分選択
    QPushButton* Command3 = nullptr;  // 自動取得

    // The whole reload: header, grids' lists, designations, species, first species.
    void ReloadAll();
    bool JyuyoSyuLoaded() const { return loaded_; }

    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();

    // Designation rows selected for the active river row.
    bool IsKubunSelected(int row) const;
    int SpeciesDataRows() const;
    int KasenDataRows() const;
    bool KasenRowHasData(int row) const;
    // The comparison form of a species name: full width, case folded.
    static QString SpeciesKey(const QString& name);

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct StoredRow {
        int32_t order = 0;
        QString name;
        Value code, rank;
        int32_t river = 0;
        Value dist1, dist2;  // Null: none entered (shown empty)
        int bank = -1;
        int konkai = 0, zenkai = 0;
        QString zenkaiYear, staff, affiliation, habitat, kubun;
        int32_t district = 0, round = 0, spot = 0;
    };
    class Quiet;

    void build();
    void setupKasenColumns();
    bool loadProjectRows(std::vector<StoredRow>& rows);
    void loadStaff();
    void reloadKubunGrid();
    void decorateKubunGrid();
    void fillSpeciesGrid();
    void enterSpeciesRow(int row, int col, bool offerAssist);
    void fillKasenGrid(const std::vector<StoredRow>& rows);
    void clearKasenGrid();
    void setKasenCombo(int col, int row, int index);
    void applyColumn7Rule();
    void applyButtonRules();
    void showKubunOfKasenRow(int row);
    void clearKubunSelection();
    void paintKubunRow(int row);
    void toggleKubun(int row);
    QString joinedSelectedCodes() const;

    void onSyuChange(int col, int row);
    void onSyuLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void onKasenChange(int col, int row);
    void onKasenLeaveCell(int col, int row, int newCol, int newRow);
    void onKasenKeyDown(int& keyCode, int shift);
    void onSyuKeyDown(int& keyCode, int shift);
    void takeAssistName(int col, int row, bool sendEscape);

    bool validate(int syuRow);
    bool saveSpecies(int syuRow);
    void showSavedSpecies(const QString& name);
    int rowOfSpecies(const QString& key) const;
    void moveSpeciesQuietly(int row, int col = 1);
    void moveKasenQuietly(int row, int col);
    int firstVisibleKasenCol() const;
    void appendSpeciesRowIfLast(int row);
    void appendKasenRowIfLast(int row);
    bool deleteSpecies();
    void deleteKasenRow();
    bool hasChangeMarks() const;

    bool loaded_ = false;   // JyuyoSyuLoaded
    int quiet_ = 0;         // programmatic cell moves: no grid handlers
    bool dam_ = false;
    std::vector<std::pair<QString, QString>> staff_;  // (氏名, 所属) in T_調査担当者 order
    std::vector<bool> kubunSelected_;                 // by SS1 row (index 0 unused)
    std::vector<QColor> kubunBase_;                   // white or peach, by SS1 row
};

}  // namespace fendle
