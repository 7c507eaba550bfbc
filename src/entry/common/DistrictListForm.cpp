/*
 * Runs the list side of a district form: filling the grid, switching districts, adding, saving and
 * deleting, with the field builders and the row writer such a form uses. Grid row n shows entry n
 * - 1 of districts_, so a change to that list is followed by a refill and a recolouring. The
 * storage hooks act on the district in SurveyContext.調査地区, which is set from a grid row before
 * they run. The grid and the Command1 buttons must exist before the list is filled.
 */
#include "entry/common/DistrictListForm.h"

#include "foundation/DeleteCascade.h"
#include "foundation/ScrolledFrame.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "projects/NumberDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

// The row is counted first to choose between insert and update. values needs one entry for each of
// cols, in the same order, and cols must not be empty, as its names are joined with commas into
// both statements.
long WriteDistrictRow(Database& db, const QString& table, int32_t project, int32_t district, const QStringList& cols,
                      SqlParams values)
{
    const Value p(static_cast<int>(project)), d(static_cast<int>(district));
    const bool exists =
        vb::CLng(db.Scalar(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?"), {p, d})) > 0;
    if (!exists) {
        values.insert(values.begin(), {p, d});
        return db.Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (業務コード, 調査地区, ") + cols.join(QStringLiteral(", ")) +
                              QStringLiteral(") VALUES (?, ?") + QStringLiteral(", ?").repeated(cols.size()) + QStringLiteral(")"),
                          values);
    }
    values.push_back(p);
    values.push_back(d);
    // join puts its text only between the names, so the last one gets its mark from the next
    // piece: A and B give SET A = ?, B = ? WHERE. The keys are bound last to match.
    return db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + cols.join(QStringLiteral(" = ?, ")) +
                          QStringLiteral(" = ? WHERE 業務コード = ? AND 調査地区 = ?"),
                      values);
}

namespace {

// One dialog shared by the district forms, made at the first call. It starts empty, which
// Command2_Click takes as none set.
DistrictListForm::AddNumberDialog& addNumberDialog()
{
    static DistrictListForm::AddNumberDialog dialog;
    return dialog;
}

}  // namespace

// --------------------------------------------------------------------------
// The field grid

DistrictFieldGrid::DistrictFieldGrid(QWidget* frame) : frame_(frame), grid_(new QGridLayout(frame)) {}

// Leaves row_ where it is, so the field added next lands beside the caption and ends the row. Two
// captions without a field between them would share a cell.
QLabel* DistrictFieldGrid::Caption(const QString& text)
{
    auto* l = new QLabel(text, frame_);
    grid_->addWidget(l, row_, 0);
    return l;
}

QComboBox* DistrictFieldGrid::Combo(const QString& name)
{
    auto* c = new QComboBox(frame_);
    c->setObjectName(name);
    grid_->addWidget(c, row_++, 1);
    return c;
}

QCheckBox* DistrictFieldGrid::Check(const QString& name, const QString& text)
{
    auto* c = new QCheckBox(text, frame_);
    c->setObjectName(name);
    grid_->addWidget(c, row_++, 1);
    return c;
}

QLineEdit* DistrictFieldGrid::Line(const QString& name, int bytes, const QString& tag, int chars)
{
    auto* e = new QLineEdit(frame_);
    e->setObjectName(name);
    SetMaxLength(e, bytes);
    SetTag(e, tag);
    if (chars > 0) e->setMaxLength(chars);
    grid_->addWidget(e, row_++, 1);
    return e;
}

void DistrictFieldGrid::PlaceFields(QLabel*& sectionCaption, QComboBox*& section, QLabel*& riverCaption, QComboBox*& rivers, QLineEdit*& number,
                                    QLineEdit*& name, QCheckBox*& total)
{
    sectionCaption = Caption(QStringLiteral("河川環境縦断区分"));
    section = Combo(QStringLiteral("Cmb_Judan_Kubun"));
    riverCaption = Caption(QStringLiteral("河川名"));
    rivers = Combo(QStringLiteral("Combo2"));
    Caption(QStringLiteral("地区番号"));
    number = Line(QStringLiteral("Text3"), 50, QStringLiteral("地区番号"));
    Caption(QStringLiteral("地区名"));
    name = Line(QStringLiteral("Text4"), 50, QStringLiteral("地区名"));
    total = Check(QStringLiteral("Check1"), QStringLiteral("総合調査地区"));
}

// Both boxes sit in one layout in the right cell, so the pair uses a single row and a Caption
// called just before stands for both. min0 bounds the first box, min1 the second.
void DistrictFieldGrid::Distances(NumberEdit* (&edits)[2], const QString& prefix, double min0, double min1)
{
    auto* dist = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        edits[i] = new NumberEdit(frame_);
        edits[i]->setObjectName(prefix + QStringLiteral("(%1)").arg(i));
        edits[i]->SetFormat(QStringLiteral("###0.0"));
        edits[i]->SetRange(i == 0 ? min0 : min1, 9999.9);
        dist->addWidget(edits[i]);
        dist->addWidget(new QLabel(i == 0 ? QStringLiteral("Km～") : QStringLiteral("Km"), frame_));
    }
    grid_->addLayout(dist, row_++, 1);
}

QLabel* DistrictFieldGrid::Gradient(NumberEdit*& edit)
{
    auto* grad = new QHBoxLayout;
    auto* one = new QLabel(QStringLiteral("１ ／"), frame_);
    grad->addWidget(one);
    edit = new NumberEdit(frame_);
    edit->setObjectName(QStringLiteral("ImNumber2"));
    edit->SetFormat(QStringLiteral("####0"));
    edit->SetRange(-99999, 99999);
    grad->addWidget(edit);
    grid_->addLayout(grad, row_++, 1);
    return one;
}

void DistrictFieldGrid::LongTexts(QLineEdit*& konkyo, QLineEdit*& tokutyo, QLineEdit*& taiou, QLineEdit*& taiouAll, int bytes, int chars)
{
    const std::pair<QLineEdit**, std::pair<QString, QString>> texts[] = {
        {&konkyo, {QStringLiteral("Txt_Konkyo"), QStringLiteral("選定根拠")}},
        {&tokutyo, {QStringLiteral("Txt_Tokutyo"), QStringLiteral("地区の特徴")}},
        {&taiou, {QStringLiteral("Txt_Taiou"), QStringLiteral("前回調査地区との対応")}},
        {&taiouAll, {QStringLiteral("Txt_Taiou_All"), QStringLiteral("全体調査計画との対応")}}};
    for (const auto& [box, names] : texts) {
        Caption(names.second);
        *box = Line(names.first, bytes, names.second, chars);
    }
}

// --------------------------------------------------------------------------
// The form

void DistrictListForm::SetAddNumberDialog(AddNumberDialog dialog) { addNumberDialog() = std::move(dialog); }

DistrictListForm::DistrictListForm(const QString& formName, const QString& caption, QWidget* parent) : EntryForm(formName, caption, parent) {}

// Makes the grid and 追加 but not the Command1 buttons. The column reads through u.district, so the
// grid must be given district rows, as FillDistrictGrid does.
QFrame* DistrictListForm::BuildDistrictPicker(const QString& frameName, const QString& caption, int gridStretch)
{
    auto* pick = new QFrame(this);
    pick->setObjectName(frameName);
    auto* pickLayout = new QVBoxLayout(pick);
    pickerCaption_ = new QLabel(caption, pick);
    pickLayout->addWidget(pickerCaption_);
    SS_Tiku = new UnitGrid(QStringLiteral("SS_Tiku"), pick);
    SS_Tiku->SetColumns({{QStringLiteral("調査地区"), 10, false, [](const UnitRow& u) { return QString::number(u.district->調査地区); }}});
    SS_Tiku->SetDisplayRowHeaders(false);
    SS_Tiku->setMinimumWidth(110);
    pickLayout->addWidget(SS_Tiku, gridStretch);
    Command2 = new QPushButton(QStringLiteral("追加"), pick);
    Command2->setObjectName(QStringLiteral("Command2"));
    pickLayout->addWidget(Command2);
    connect(Command2, &QPushButton::clicked, this, &DistrictListForm::Command2_Click);
    connect(SS_Tiku, &UnitGrid::UnitChanging, this, &DistrictListForm::SS_Tiku_LeaveCell);
    return pick;
}

// values must have room for one label per entry of captions. An empty caption still gets its value
// label: A, empty, B give Label2(0) to Label2(2) but only two caption labels.
void DistrictListForm::BuildProjectLine(QBoxLayout* root, QLabel** values, const QStringList& captions)
{
    auto* head = new QHBoxLayout;
    root->addLayout(head);
    for (int i = 0; i < captions.size(); ++i) {
        if (!captions[i].isEmpty()) head->addWidget(new QLabel(captions[i], this));
        values[i] = new QLabel(this);
        values[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        head->addWidget(values[i]);
    }
    head->addStretch();
}

void DistrictListForm::showEvent(QShowEvent* e)
{
    // Waiting for the first show lets the search find grids built after this class's constructor
    // ran. Spacing is only ever widened, and later shows skip the search.
    if (!captionsSpaced_) {
        captionsSpaced_ = true;
        const int gap = fontMetrics().horizontalAdvance(QChar(0x3000));
        for (QGridLayout* g : findChildren<QGridLayout*>())
            if (g->horizontalSpacing() < gap) g->setHorizontalSpacing(gap);
    }
    EntryForm::showEvent(e);
}

QFrame* DistrictListForm::BuildDistrictFrame(QBoxLayout* body, const QString& frameName)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(frameName);
    frame->setFrameShape(QFrame::StyledPanel);
    SetDistrictFrame(frame);
    // The fields scroll on a screen too low for them all; the buttons stay.
    body->addWidget(new ScrolledFrame(frame, this), 1);
    return frame;
}

// --------------------------------------------------------------------------
// The list

void DistrictListForm::LoadDistrictList()
{
    UnitList list;
    // Emptied before the read, so a failed read leaves no former numbers behind. Numbers added but
    // never saved drop out here too.
    districts_.clear();
    if (list.LoadDistricts(DistrictTable(), CurrentGyomu.業務コード, std::nullopt))
        for (const UnitDistrict& d : list.districts) districts_.push_back(d.調査地区);
    FillDistrictGrid();
    ColourDistrictGrid();
}

// Rebuilds the rows from districts_ alone, in its order, which RowOfDistrict and DistrictOfRow
// rely on. Whether a district is stored plays no part here; ColourDistrictGrid shows that.
void DistrictListForm::FillDistrictGrid()
{
    UnitList list;
    for (int32_t d : districts_) list.districts.push_back(UnitDistrict{d, 0, QString(), {}});
    SS_Tiku->Fill(list.Rows(UnitList::Level::District));
    const bool any = SS_Tiku->MaxRows() > 0;
    if (districtFrame_) districtFrame_->setEnabled(any);
    Command1[2]->setEnabled(any);
    DistrictListFilled(any);
}

void DistrictListForm::ColourDistrictGrid()
{
    ColourUnitRowsByTable(SS_Tiku, DistrictTable(), CurrentGyomu.業務コード, {{QStringLiteral("調査地区"), 1}});
}

// Grid rows start at 1: with 2, 5 and 9 listed, 5 gives row 2 and 7 gives -1; DistrictOfRow is the
// reverse.
int DistrictListForm::RowOfDistrict(int32_t district) const
{
    const auto it = std::find(districts_.begin(), districts_.end(), district);
    return it == districts_.end() ? -1 : static_cast<int>(it - districts_.begin()) + 1;
}

int32_t DistrictListForm::DistrictOfRow(int row) const
{
    return row >= 1 && row <= static_cast<int>(districts_.size()) ? districts_.at(static_cast<size_t>(row - 1)) : -1;
}

void DistrictListForm::TakeDistrictOfRow(int row)
{
    const int32_t d = DistrictOfRow(row);
    if (d >= 0) SurveyContext.調査地区 = d;
}

void DistrictListForm::MarkEdited()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

// --------------------------------------------------------------------------
// Field helpers

void DistrictListForm::StripLineBreaks(QLineEdit* box)
{
    QString t = box->text();
    // Text without breaks is left alone, as setText would move the cursor to the end at each key
    // typed in the middle.
    if (!t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\n'))) return;
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    // Keeps setText from raising textChanged, which would call a handler of that signal again.
    const QSignalBlocker block(box);
    box->setText(t);
    box->setCursorPosition(static_cast<int>(t.size()));
}

void DistrictListForm::EnableRiverBySection(const QComboBox* section, QComboBox* rivers, QLabel* caption)
{
    // Goes by the text shown, so a chosen blank entry counts as no section. The river chosen
    // before is kept.
    const bool on = !section->currentText().isEmpty();
    rivers->setEnabled(on);
    if (caption) caption->setEnabled(on);
}

// --------------------------------------------------------------------------
// Selecting, adding, the buttons

void DistrictListForm::SS_Tiku_LeaveCell(int oldRow, int newRow, bool& cancel)
{
    if (newRow == -1) return;
    const auto save = [&] {
        // The save hooks act on SurveyContext, so it is set back to the district being left. The
        // first hook that fails ends the chain and keeps the user there.
        TakeDistrictOfRow(oldRow);
        return CheckDistrictRow() && CollectDistrictRow() && SaveDistrictRow();
    };
    if (!LeaveUnit(save, [this] { ColourDistrictGrid(); }, cancel)) return;
    TakeDistrictOfRow(newRow);
    // The former value is put back at the end, because deleteCurrentDistrict selects a row with
    // loading_ already set and clears it itself.
    const bool wasLoading = loading_;
    loading_ = true;
    const bool stored = LoadDistrictRow();
    if (stored) ShowDistrictRow();
    else ClearDistrictRow();
    DistrictShown(stored);
    // Set after DistrictShown, so these two lines have the last word on both buttons. LeaveUnit
    // leaves 保存 on when edits were dropped; without turning it off, the new district would count
    // as edited.
    Command1[2]->setEnabled(stored);
    Command1[0]->setEnabled(false);
    loading_ = wasLoading;
}

void DistrictListForm::Command2_Click()
{
    int32_t newNo = 0;
    bool ok = false;
    if (AddNumberDialog& dialog = addNumberDialog()) {
        ok = dialog(this, districts_, newNo);
    } else {
        AddDataState& state = AddData();
        state.Reset(0);
        state.AddDataMode = 0;
        state.AddDataTikuNos.insert(state.AddDataTikuNos.end(), districts_.begin(), districts_.end());
        ok = RunAddDataDialog(this) && state.AddDataOk;
        newNo = state.AddDataNewNos[0];
    }
    // A number already listed is never listed twice.
    if (!ok || newNo <= 0 || RowOfDistrict(newNo) > 0) return;
    // Kept as a number because sorting can shift the rows: with 2, 5, 9 listed and 5 active at row
    // 2, adding 3 gives 2, 3, 5, 9, so oldRow is 3 and newRow 2.
    const int32_t previous = DistrictOfRow(SS_Tiku->ActiveRow());
    districts_.push_back(newNo);
    std::sort(districts_.begin(), districts_.end());
    FillDistrictGrid();
    ColourDistrictGrid();
    const int oldRow = previous < 0 ? -1 : RowOfDistrict(previous);
    const int newRow = RowOfDistrict(newNo);
    // The district shown until now offers its changes for saving first.
    bool cancel = false;
    SS_Tiku_LeaveCell(oldRow, newRow, cancel);
    // If the user stays, the cursor goes to the old district at its shifted row, and the new
    // number remains listed.
    SS_Tiku->SetActiveQuietly(1, cancel && oldRow > 0 ? oldRow : newRow);
}

void DistrictListForm::Command1_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    Hourglass wait;
    TakeDistrictOfRow(SS_Tiku->ActiveRow());
    if (index == 0) {
        // Only a save that went through clears the unsaved state: a failed
        // one keeps 保存 and the edits, and leaving the district asks.
        if (CheckDistrictRow() && CollectDistrictRow() && SaveDistrictRow()) {
            ColourDistrictGrid();
            Command1[0]->setEnabled(false);
        }
        return;
    }
    if (index == 2) deleteCurrentDistrict();
}

// Expects Command1_Click to have set SurveyContext from the active row. Nothing on the form
// changes until the question is confirmed and the delete has run.
void DistrictListForm::deleteCurrentDistrict()
{
    if (rules_.deleteNeedsListedDistrict && SS_Tiku->MaxRows() == 0) return;
    const int32_t d = SurveyContext.調査地区;
    // Refused while rows no window gives back name the district; the rows of other lists that go with it are told.
    if (!ConfirmParentDelete(SurveyParent::District(DistrictTable(), SurveyContext.業務コード, d),
                             QStringLiteral("調査地区[") + QString::number(d) + QStringLiteral("]を削除します。"), QStringLiteral("削除")))
        return;
    const bool deleted = DeleteDistrictRows(d);
    // A failed delete normally keeps the form and its edits. With refillAfterFailedDelete the
    // steps below run, and unsaved edits are given up.
    if (!deleted && !rules_.refillAfterFailedDelete) return;
    // The deleted number stays listed, white, until the form is opened
    // again, unless the form drops it.
    if (deleted && rules_.dropNumberAfterDelete) districts_.erase(std::remove(districts_.begin(), districts_.end(), d), districts_.end());
    FillDistrictGrid();
    ColourDistrictGrid();
    // Off before row 1 is selected, so that leaving the deleted district does not ask to save its
    // fields.
    Command1[0]->setEnabled(false);
    if (SS_Tiku->MaxRows() > 0) {
        loading_ = true;
        SS_Tiku->Select(1, 1);
        loading_ = false;
    } else if (rules_.dropNumberAfterDelete) {
        loading_ = true;
        // Cleared under loading_ so that emptied fields are not marked as edits; 保存 then goes off
        // whatever the clearing did to it.
        ClearDistrictRow();
        loading_ = false;
        Command1[0]->setEnabled(false);
    }
}

}  // namespace fendle
