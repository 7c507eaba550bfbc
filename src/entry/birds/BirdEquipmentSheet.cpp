#include "entry/birds/BirdEquipmentSheet.h"

#include "entry/birds/BirdStorage.h"
#include "entry/common/FormHeader.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GeoLists.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

namespace {
const QString kTable = QStringLiteral("T_鳥類使用調査機器一覧");
}  // namespace

Cho_Kiki::Cho_Kiki(QWidget* parent) : EntryForm(QStringLiteral("Cho_Kiki"), QStringLiteral("鳥類使用調査機器"), parent)
{
    // The equipment list leaves the menu marks as they are.
    SetRefreshMenuOnClose(false);
    build();
}

bool Cho_Kiki::damEdition() const { return AppConfig.Systemflag == 1; }

void Cho_Kiki::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2);
    auto* place = new QHBoxLayout;
    Label1_3 = new QLabel(QStringLiteral("河川名"), this);
    Label1_3->setObjectName(QStringLiteral("Label1(3)"));
    Label2_2 = new QLabel(this);
    Label2_2->setObjectName(QStringLiteral("Label2(2)"));
    place->addWidget(Label1_3);
    place->addWidget(Label2_2, 1);
    root->addLayout(place);

    vaSpread1 = new SpreadGrid(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(ColOrder);
    vaSpread1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("調査方法"), QStringLiteral("機器"),     QStringLiteral("仕様など"), QStringLiteral("構造・規格・数等"),
                                 QStringLiteral("調査地区"), QStringLiteral("調査回"),   QStringLiteral("特記事項(選定理由等)"), QStringLiteral("整理番号")};
    const double widths[ColOrder] = {16, 20, 24, 28, 12, 10, 30, 6};
    const int lengths[ColOrder] = {0, 100, 200, 200, 100, 100, 200, 0};
    for (int c = 1; c <= ColOrder; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        if (c == ColMethod) {
            vaSpread1->SetCellType(CellTypeComboBox);
        } else if (c == ColOrder) {
            vaSpread1->SetCellType(CellTypeStaticText);
            vaSpread1->SetLock(true);
            vaSpread1->SetColHidden(true);
        } else {
            vaSpread1->SetCellType(CellTypeEdit);
            vaSpread1->SetTypeMaxEditLen(lengths[c - 1]);
        }
    }
    root->addWidget(vaSpread1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});

    connect(vaSpread1, &SpreadGrid::Change, this, [this](int, int row) { onChange(row); });
    connect(vaSpread1, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (loading_ || newRow < 1) return;
        if (lastDataRow() > 0) Command1[2]->setEnabled(newRow != vaSpread1->MaxRows());
    });
    AppendOnTypingInTextCells(vaSpread1);
    AttachGridEditMenu(vaSpread1, QStringLiteral("MM"));
    resize(1000, 420);
}

void Cho_Kiki::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    ShowProjectHeader(Label2);
    if (damEdition()) {
        Label1_3->setText(QStringLiteral("ダム名"));
        Label2_2->setText(CurrentGyomu.ダム名);
    } else {
        Label2_2->setText(CurrentGyomu.河川名);
    }
    loading_ = true;
    InitGrid();
    loading_ = false;
}

ListSheetKey Cho_Kiki::sheetKey() const { return ListSheetKey{kTable, {{QStringLiteral("業務コード"), Value(static_cast<int>(SurveyContext.業務コード))}}}; }

void Cho_Kiki::InitGrid()
{
    const bool wasLoading = loading_;
    loading_ = true;
    const bool dam = damEdition();
    if (dam) vaSpread1->SetHeaderText(0, ColNote, QStringLiteral("特記事項"));
    // The methods of the edition, in list order.
    const auto& methods = MasterCacheLists.鳥類調査方法マスタ;
    methods_.Clear();
    for (int i = 1; i <= UBound(methods); ++i)
        if (dam ? methods[i].Flag2 : methods[i].Flag1) methods_.Add(methods[i].Name, methods[i].Code);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColMethod);
    vaSpread1->SetTypeComboBoxList(methods_.Joined());
    for (int c : {ColStructure, ColDistrict, ColRound}) {
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(!dam);
    }
    for (int c : {ColDevice, ColSpec}) {
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(dam);
    }
    if (LoadEquipment()) {
        ShowEquipment();
    } else {
        vaSpread1->SetMaxRows(0);
        vaSpread1->SetMaxRows(1);
        Command1[2]->setEnabled(false);
    }
    vaSpread1->SetActiveCell(ColMethod, 1);
    Command1[0]->setEnabled(false);
    loading_ = wasLoading;
}

bool Cho_Kiki::LoadEquipment()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM T_鳥類使用調査機器一覧 WHERE 業務コード = ? ORDER BY 整列番号"), true, kRsReadOnly,
                           {Value(static_cast<int>(SurveyContext.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            EquipmentRow e;
            e.鳥類調査方法コード = rs->Fields(QStringLiteral("鳥類調査方法コード")).LngOr(-1);
            e.機器 = rs->Fields(QStringLiteral("機器")).StrOr();
            e.仕様 = rs->Fields(QStringLiteral("仕様")).StrOr();
            e.特記事項 = rs->Fields(QStringLiteral("特記事項")).StrOr();
            e.地区番号 = rs->Fields(QStringLiteral("地区番号")).StrOr();
            e.調査回 = rs->Fields(QStringLiteral("調査回")).StrOr();
            e.構造規格数等 = rs->Fields(QStringLiteral("構造規格数等")).StrOr();
            e.storedOrder = rs->Fields(QStringLiteral("整列番号")).LngOr(0);
            rows_.push_back(e);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        rows_.clear();
        return false;
    }
    return !rows_.empty();
}

void Cho_Kiki::ShowEquipment()
{
    const bool wasLoading = loading_;
    loading_ = true;
    vaSpread1->SetReDraw(false);
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(static_cast<int>(rows_.size()) + 1);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const EquipmentRow& e = rows_[i];
        vaSpread1->SetRow(r);
        vaSpread1->SetCol(ColMethod);
        vaSpread1->SetTypeComboBoxCurSel(methods_.PositionOfCode(e.鳥類調査方法コード));
        vaSpread1->SetText(ColDevice, r, e.機器);
        vaSpread1->SetText(ColSpec, r, e.仕様);
        vaSpread1->SetText(ColStructure, r, e.構造規格数等);
        vaSpread1->SetText(ColDistrict, r, e.地区番号);
        vaSpread1->SetText(ColRound, r, e.調査回);
        vaSpread1->SetText(ColNote, r, e.特記事項);
        vaSpread1->SetText(ColOrder, r, e.storedOrder > 0 ? QString::number(e.storedOrder) : QString());
    }
    vaSpread1->SetReDraw(true);
    Command1[2]->setEnabled(!rows_.empty());
    loading_ = wasLoading;
}

bool Cho_Kiki::rowHasData(int row) const { return ColumnRangeHasData(vaSpread1, row, ColMethod, ColNote); }

int Cho_Kiki::lastDataRow() const { return LastRowWhere(vaSpread1, [this](int32_t r) { return rowHasData(r); }); }

void Cho_Kiki::onChange(int row)
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    if (row == vaSpread1->MaxRows()) {
        loading_ = true;
        vaSpread1->SetMaxRows(row + 1);
        loading_ = false;
    }
}

bool Cho_Kiki::CheckEquipment()
{
    const bool dam = damEdition();
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridRequired(vaSpread1, ColMethod, r)) return false;
        if (!dam && (!CheckGridTextLength(vaSpread1, ColDevice, r, true) || !CheckGridTextLength(vaSpread1, ColSpec, r, true))) return false;
    }
    // The river edition compares method, 機器, 仕様 (and the
    // hidden structure); the dam edition adds the district.
    if (const int k = FindDuplicateRow(vaSpread1, ColMethod, dam ? ColDistrict : ColStructure, last)) {
        ShowErrorMessage(QStringLiteral("内容が重複している行があります。"));
        vaSpread1->SetActiveCell(ColMethod, k);
        Command1[2]->setEnabled(k != vaSpread1->MaxRows());
        return false;
    }
    return true;
}

bool Cho_Kiki::CollectEquipment()
{
    std::vector<EquipmentRow> read;
    const int last = lastDataRow();
    const std::vector<int32_t> stored = StoredOrders(vaSpread1, ColOrder, last);
    for (int r = 1; r <= last; ++r) {
        EquipmentRow e;
        e.鳥類調査方法コード = methods_.CodeAtPosition(vaSpread1->ComboCurSelAt(ColMethod, r));
        e.機器 = vaSpread1->GetText(ColDevice, r);
        e.仕様 = vaSpread1->GetText(ColSpec, r);
        e.特記事項 = vaSpread1->GetText(ColNote, r);
        e.地区番号 = vaSpread1->GetText(ColDistrict, r);
        e.調査回 = vaSpread1->GetText(ColRound, r);
        e.構造規格数等 = vaSpread1->GetText(ColStructure, r);
        e.storedOrder = stored[static_cast<size_t>(r - 1)];
        e.gridRow = r;
        read.push_back(e);
    }
    rows_ = std::move(read);
    return true;
}

bool Cho_Kiki::SaveEquipment()
{
    try {
        WorkspaceTransaction tx;
        tx.require();
        std::vector<ListSheetRow> rows;
        for (const EquipmentRow& e : rows_)
            rows.push_back({e.storedOrder, [&e](Recordset& rs) {
                                rs.Fields(QStringLiteral("鳥類調査方法コード")) = Value(static_cast<int>(e.鳥類調査方法コード));
                                rs.Fields(QStringLiteral("機器")) = BirdTextOrNull(e.機器);
                                rs.Fields(QStringLiteral("仕様")) = BirdTextOrNull(e.仕様);
                                rs.Fields(QStringLiteral("特記事項")) = BirdTextOrNull(e.特記事項);
                                rs.Fields(QStringLiteral("地区番号")) = BirdTextOrNull(e.地区番号);
                                rs.Fields(QStringLiteral("調査回")) = BirdTextOrNull(e.調査回);
                                rs.Fields(QStringLiteral("構造規格数等")) = BirdTextOrNull(e.構造規格数等);
                            }});
        WriteListSheet(sheetKey(), rows);
        if (!MarkTableUpdated(kTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    const bool wasLoading = loading_;
    loading_ = true;
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].storedOrder = static_cast<int32_t>(i) + 1;
        vaSpread1->SetText(ColOrder, rows_[i].gridRow, QString::number(rows_[i].storedOrder));
    }
    loading_ = wasLoading;
    Command1[0]->setEnabled(false);
    return true;
}

bool Cho_Kiki::DeleteEquipmentRow()
{
    const int r = vaSpread1->ActiveRow();
    if (r < 1 || r >= vaSpread1->MaxRows()) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int32_t order = vaSpread1->GetText(ColOrder, r).toInt();
    // The stored row goes and the stored rows after it move up one place,
    // together; the other rows' unsaved edits stay in the grid.
    if (order > 0 && !DeleteListSheetRow(sheetKey(), order)) return false;
    loading_ = true;
    RemoveListGridRow(vaSpread1, r, ColMethod, [this] { return lastDataRow(); });
    loading_ = false;
    if (order > 0) {
        loading_ = true;
        CloseOrderGap(vaSpread1, ColOrder, order);
        loading_ = false;
    }
    if (vaSpread1->ActiveRow() > lastDataRow()) Command1[2]->setEnabled(false);
    if (vaSpread1->MaxRows() == 1 && !rowHasData(1)) {
        Command1[2]->setEnabled(false);
        Command1[0]->setEnabled(false);
    }
    return true;
}

void Cho_Kiki::Command1_Click(int index)
{
    switch (index) {
    case 0:
        vaSpread1->SetEditMode(false);
        if (!CheckEquipment()) {
            Command1[2]->setEnabled(RowHasData(vaSpread1, vaSpread1->ActiveRow()));
            break;
        }
        if (CollectEquipment()) SaveEquipment();
        break;
    case 1: close(); break;
    case 2: DeleteEquipmentRow(); break;
    default: break;
    }
}

}  // namespace fendle
