#pragma once
// The frame every group's district form stands on (fish Gyo_G_Tiku,
// benthic and plankton Tei_G_Tiku/Ptn_G_Tiku, plant Syo_G_Tiku_Sou and
// Syo_Danmen_Tiku, bird Cho_G_Tiku, amphibian and insect Ryo_G_Tiku/
// Kon_G_Tiku):
//   - the project's district numbers in the selection grid SS_Tiku, a
//     stored number light blue, a number only added (or deleted) white;
//   - "追加" runs the number dialog in district mode; the new number is
//     listed at its place and the district shown until then offers its
//     changes for saving first;
//   - leaving a district asks to save its changes (Cancel, or a failed
//     save, stays on it); the chosen district's row is read and shown;
//   - 保存 checks, collects and saves the district; a failed save keeps the
//     edits and 保存 (unless the form says 保存 is disabled whatever the
//     save gave);
//   - 削除 asks, then deletes the district with what the group keeps under
//     it (the form's own steps, in one transaction) and every other row
//     that names it; the question names the other lists' rows that go, and
//     the delete is refused, naming the list and the count, while the
//     important-species list or a specimen register names it
//     (foundation/DeleteCascade.h: the rows that name a parent). The number
//     stays listed, white, until the form is opened again (unless the form
//     says a deleted number leaves the list).
// The form keeps its own fields, rules and storage behind the hooks below.

#include "entry/common/EntryForm.h"
#include "entry/common/UnitList.h"
#include "platform/db/Database.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class NumberEdit;

// The fields of a district frame in two columns: a caption on the left, the
// field on the right, one row each, in the order they are added.
class DistrictFieldGrid {
public:
    explicit DistrictFieldGrid(QWidget* frame);

    // A caption in the left column of the next row.
    QLabel* Caption(const QString& text);
    // The fields take the right column of the row and end it.
    QComboBox* Combo(const QString& name);
    QCheckBox* Check(const QString& name, const QString& text);
    // A box of bytes (SetMaxLength) with its tag; chars > 0 limits the characters too.
    QLineEdit* Line(const QString& name, int bytes, const QString& tag, int chars = 0);
    // The district's place: 河川環境縦断区分 (Cmb_Judan_Kubun), 河川名 (Combo2),
    // 地区番号 (Text3) and 地区名 (Text4) of 50 bytes, 総合調査地区 (Check1).
    void PlaceFields(QLabel*& sectionCaption, QComboBox*& section, QLabel*& riverCaption, QComboBox*& rivers, QLineEdit*& number,
                     QLineEdit*& name, QCheckBox*& total);
    // 距離: two distances in km ("###0.0", names "<prefix>(0)", "<prefix>(1)").
    void Distances(NumberEdit* (&edits)[2], const QString& prefix, double min0, double min1);
    // 河床勾配: "１ ／" and the gradient ImNumber2; the "１ ／" label is returned.
    QLabel* Gradient(NumberEdit*& edit);
    // The four long texts 選定根拠, 地区の特徴, 前回調査地区との対応 and
    // 全体調査計画との対応, each captioned, of bytes and chars as Line.
    void LongTexts(QLineEdit*& konkyo, QLineEdit*& tokutyo, QLineEdit*& taiou, QLineEdit*& taiouAll, int bytes, int chars);

private:
    QWidget* frame_;
    QGridLayout* grid_;
    int row_ = 0;
};

// Writes a project's district row of `table` with the given columns (names
// from code) and bound values: an update when the row exists, else an
// insert. Returns the rows written (1 on success).
long WriteDistrictRow(Database& db, const QString& table, int32_t project, int32_t district, const QStringList& cols,
                      SqlParams values);

class DistrictListForm : public EntryForm {
    Q_OBJECT
public:
    UnitGrid* SS_Tiku = nullptr;
    QPushButton* Command2 = nullptr;  // 追加
    QPushButton* Command1[3] = {};    // 保存, 終了, 削除

    // The number dialog "追加" runs: given the numbers listed, gives the
    // accepted new number; false when nothing was added. Without one set,
    // All_AddData runs in district mode on its AddData() state.
    using AddNumberDialog = std::function<bool(QWidget* owner, const std::vector<int32_t>& listed, int32_t& newNo)>;
    static void SetAddNumberDialog(AddNumberDialog dialog);

    const std::vector<int32_t>& DistrictList() const { return districts_; }

    // Reads the project's district numbers from the district table and
    // fills and colours the grid.
    void LoadDistrictList();
    // Refills the grid from the listed numbers (the detail frame and 削除
    // are enabled when any is listed).
    void FillDistrictGrid();
    // Light blue where the district table holds the row, white otherwise.
    void ColourDistrictGrid();
    // The grid row of a listed number (1-based); -1 when it is not listed.
    int RowOfDistrict(int32_t district) const;
    // The number of a grid row; -1 outside the list.
    int32_t DistrictOfRow(int row) const;
    // Makes the district of row the current one (SurveyContext.調査地区)
    // when the row is listed.
    void TakeDistrictOfRow(int row);

    // The unsaved state: 保存 and 削除 enabled, except while loading.
    void MarkEdited();

    void Command1_Click(int index) override;
    void Command2_Click();
    void SS_Tiku_LeaveCell(int oldRow, int newRow, bool& cancel);

    // Removes carriage returns and line feeds typed or pasted into a box.
    static void StripLineBreaks(QLineEdit* box);
    // The river combo (and its caption) are enabled once a section is chosen.
    static void EnableRiverBySection(const QComboBox* section, QComboBox* rivers, QLabel* caption);

protected:
    // How the group's form differs in the shared steps.
    struct DistrictListRules {
        // The list is refilled and the first district shown after a delete
        // that failed too (else a failed delete leaves the form as it was).
        bool refillAfterFailedDelete = false;
        // 削除 does nothing while no district is listed.
        bool deleteNeedsListedDistrict = false;
        // A deleted number leaves the list at once (else it stays listed,
        // white); the fields are cleared when no number is left.
        bool dropNumberAfterDelete = false;
    };

    DistrictListForm(const QString& formName, const QString& caption, QWidget* parent = nullptr);

    // Builds the selection column: a frame (frameName) with a caption label,
    // SS_Tiku and "追加", connected to the handlers above.
    QFrame* BuildDistrictPicker(const QString& frameName, const QString& caption, int gridStretch = 0);
    // The project line: for each caption (empty: none) the caption, then the
    // value label values[i] named "Label2(i)".
    void BuildProjectLine(QBoxLayout* root, QLabel** values, const QStringList& captions);
    // The framed district fields (frameName) right of the picker in body,
    // enabled while any district is listed.
    QFrame* BuildDistrictFrame(QBoxLayout* body, const QString& frameName);
    QLabel* PickerCaption() const { return pickerCaption_; }
    // The frame of the district fields, enabled while any district is listed.
    void SetDistrictFrame(QWidget* frame) { districtFrame_ = frame; }
    // At the first show the field grids part every caption from its field by
    // a full-width character: a long caption (セグメント区分その他) no longer
    // reads as part of its box.
    void showEvent(QShowEvent* e) override;
    void SetDistrictListRules(const DistrictListRules& rules) { rules_ = rules; }

    // The group's own parts.
    virtual QString DistrictTable() const = 0;
    virtual bool LoadDistrictRow() = 0;   // the current district's row; false when none
    virtual void ShowDistrictRow() = 0;
    virtual void ClearDistrictRow() = 0;  // a listed number without a stored row
    virtual bool CheckDistrictRow() = 0;
    virtual bool CollectDistrictRow() = 0;
    virtual bool SaveDistrictRow() = 0;
    // Deletes the district with everything the group keeps under it, all or
    // nothing; failures are shown.
    virtual bool DeleteDistrictRows(int32_t district) = 0;
    // After the chosen district was shown (stored) or cleared, still loading.
    virtual void DistrictShown(bool stored) { (void)stored; }
    // After the grid was refilled; any: a district is listed.
    virtual void DistrictListFilled(bool any) { (void)any; }

    void ReleaseLists() override { districts_.clear(); }

    std::vector<int32_t> districts_;

private:
    void deleteCurrentDistrict();

    QLabel* pickerCaption_ = nullptr;
    QWidget* districtFrame_ = nullptr;
    bool captionsSpaced_ = false;
    DistrictListRules rules_;
};

}  // namespace fendle
