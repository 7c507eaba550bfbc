#include "entry/fish/FishGearSheet.h"

#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>
#include <algorithm>
#include <set>

namespace fendle {

namespace {

const QString kTable = QStringLiteral("T_魚類方法");


}  // namespace

Gyo_Gyogu::Gyo_Gyogu(QWidget* parent) : EntryForm(QStringLiteral("Gyo_Gyogu"), QStringLiteral("魚類調査方法"), parent)
{
    // The gear list leaves the menu marks as they are.
    SetRefreshMenuOnClose(false);
    build();
}

void Gyo_Gyogu::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2);

    vaSpread1 = new SpreadGrid(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(ColOrder);
    vaSpread1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("調査方法"), QStringLiteral("構造、規模、数など"), QStringLiteral("地区番号"),
                                 QStringLiteral("調査回"),   QStringLiteral("特記事項"),           QStringLiteral("整理番号")};
    const double widths[ColOrder] = {16, 36, 16, 12, 30, 6};
    const int lengths[ColOrder] = {0, 200, 255, 100, 200, 0};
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

void Gyo_Gyogu::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    ShowProjectHeader(Label2);
    loading_ = true;
    InitGrid();
    loading_ = false;
}

ListSheetKey Gyo_Gyogu::sheetKey() const { return ListSheetKey{kTable, {{QStringLiteral("業務コード"), Value(static_cast<int>(SurveyContext.業務コード))}}}; }

void Gyo_Gyogu::InitGrid()
{
    const bool wasLoading = loading_;
    loading_ = true;
    const auto& methods = MasterCacheLists.魚類調査方法マスタ;
    methods_.Clear();
    for (size_t i = 1; i < methods.size(); ++i) methods_.Add(methods[i].魚類調査方法, methods[i].魚類調査方法コード);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColMethod);
    vaSpread1->SetTypeComboBoxList(methods_.Joined(true));
    if (LoadGyoguData()) {
        FillGrid();
    } else {
        vaSpread1->SetMaxRows(0);
        vaSpread1->SetMaxRows(1);
        Command1[2]->setEnabled(false);
    }
    vaSpread1->SetActiveCell(ColMethod, 1);
    Command1[0]->setEnabled(false);
    loading_ = wasLoading;
}

bool Gyo_Gyogu::LoadGyoguData()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM ") + kTable + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整列番号"), true,
                           kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            GyoguRow g;
            g.魚類調査方法コード = rs->Fields(QStringLiteral("魚類調査方法コード")).Lng();
            g.規格 = rs->Fields(QStringLiteral("規格")).StrOr();
            g.特記事項 = rs->Fields(QStringLiteral("特記事項")).StrOr();
            g.地区番号 = rs->Fields(QStringLiteral("地区番号")).StrOr();
            g.調査回 = rs->Fields(QStringLiteral("調査回")).StrOr();
            g.storedOrder = rs->Fields(QStringLiteral("整列番号")).Lng();
            g.整列番号 = QString::number(g.storedOrder);
            rows_.push_back(g);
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

void Gyo_Gyogu::FillGrid()
{
    const bool wasLoading = loading_;
    loading_ = true;
    vaSpread1->SetReDraw(false);
    try {
        vaSpread1->SetMaxRows(0);
        vaSpread1->SetMaxRows(static_cast<int>(rows_.size()) + 1);
        for (size_t i = 0; i < rows_.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const GyoguRow& g = rows_[i];
            vaSpread1->SetRow(r);
            vaSpread1->SetCol(ColMethod);
            vaSpread1->SetTypeComboBoxCurSel(methods_.PositionOfCode(g.魚類調査方法コード));
            vaSpread1->SetText(ColSpec, r, g.規格);
            vaSpread1->SetText(ColDistricts, r, g.地区番号);
            vaSpread1->SetText(ColRounds, r, g.調査回);
            vaSpread1->SetText(ColNote, r, g.特記事項);
            vaSpread1->SetText(ColOrder, r, g.整列番号);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
    }
    vaSpread1->SetReDraw(true);
    Command1[2]->setEnabled(!rows_.empty());
    loading_ = wasLoading;
}

bool Gyo_Gyogu::rowHasData(int row) const { return ColumnRangeHasData(vaSpread1, row, ColMethod, ColNote); }

int Gyo_Gyogu::lastDataRow() const { return LastRowWhere(vaSpread1, [this](int32_t r) { return rowHasData(r); }); }

void Gyo_Gyogu::onChange(int row)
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

bool Gyo_Gyogu::CheckRows()
{
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridRequired(vaSpread1, ColMethod, r)) return false;
        if (!CheckGridTextLength(vaSpread1, ColSpec, r, true)) return false;
    }
    if (const int j = FindDuplicateRow(vaSpread1, ColMethod, ColNote, last)) {
        ShowErrorMessage(QStringLiteral("内容が重複している行があります。"));
        vaSpread1->SetActiveCell(ColMethod, j);
        Command1[2]->setEnabled(j != vaSpread1->MaxRows());
        return false;
    }
    return true;
}

bool Gyo_Gyogu::ReadGrid()
{
    std::vector<GyoguRow> read;
    try {
        const int last = lastDataRow();
        const std::vector<int32_t> stored = StoredOrders(vaSpread1, ColOrder, last);
        for (int r = 1; r <= last; ++r) {
            GyoguRow g;
            g.魚類調査方法コード = methods_.CodeAtPosition(vaSpread1->ComboCurSelAt(ColMethod, r));
            g.規格 = vaSpread1->GetText(ColSpec, r);
            g.特記事項 = vaSpread1->GetText(ColNote, r);
            g.地区番号 = vaSpread1->GetText(ColDistricts, r);
            g.調査回 = vaSpread1->GetText(ColRounds, r);
            g.整列番号 = QString::number(r);
            g.storedOrder = stored[static_cast<size_t>(r - 1)];
            g.gridRow = r;
            read.push_back(g);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    rows_ = read;
    return true;
}

bool Gyo_Gyogu::SaveGyoguData()
{
    try {
        WorkspaceTransaction tx;
        tx.require();
        std::vector<ListSheetRow> rows;
        for (const GyoguRow& g : rows_)
            rows.push_back({g.storedOrder, [&g](Recordset& rs) {
                                rs.Fields(QStringLiteral("魚類調査方法コード")) = Value(static_cast<int>(g.魚類調査方法コード));
                                rs.Fields(QStringLiteral("規格")) = Value(g.規格);
                                rs.Fields(QStringLiteral("特記事項")) = TextOrNull(g.特記事項);
                                rs.Fields(QStringLiteral("地区番号")) = TextOrNull(g.地区番号);
                                rs.Fields(QStringLiteral("調査回")) = TextOrNull(g.調査回);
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
    for (GyoguRow& g : rows_) {
        g.storedOrder = g.整列番号.toInt();
        vaSpread1->SetText(ColOrder, g.gridRow, g.整列番号);
    }
    loading_ = wasLoading;
    Command1[0]->setEnabled(false);
    return true;
}

void Gyo_Gyogu::removeGridRow(int row)
{
    loading_ = true;
    vaSpread1->SetRow(row);
    vaSpread1->SetRow2(row);
    vaSpread1->SetAction(ActionDeleteRow);
    vaSpread1->SetMaxRows(lastDataRow() + 1);
    for (int c = 1; c <= ColOrder; ++c) vaSpread1->SetText(c, vaSpread1->MaxRows(), QString());
    vaSpread1->SetActiveCell(ColMethod, std::min(row, vaSpread1->MaxRows()));
    loading_ = false;
}

bool Gyo_Gyogu::DeleteGyoguRow()
{
    const int r = vaSpread1->ActiveRow();
    if (r < 1) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int32_t order = vaSpread1->GetText(ColOrder, r).toInt();
    // The stored row goes, and the stored rows after it move up one place,
    // together; the other rows' unsaved edits stay in the grid.
    if (order > 0 && !DeleteListSheetRow(sheetKey(), order)) return false;
    removeGridRow(r);
    if (order > 0) {
        loading_ = true;
        CloseOrderGap(vaSpread1, ColOrder, order);
        for (GyoguRow& g : rows_)
            if (g.storedOrder == order) g.storedOrder = 0;
            else if (g.storedOrder > order) --g.storedOrder;
        loading_ = false;
    }
    if (vaSpread1->ActiveRow() > lastDataRow()) Command1[2]->setEnabled(false);
    if (vaSpread1->MaxRows() == 1 && !rowHasData(1)) {
        Command1[2]->setEnabled(false);
        Command1[0]->setEnabled(false);
    }
    return true;
}

void Gyo_Gyogu::Command1_Click(int index)
{
    switch (index) {
    case 0:
        vaSpread1->SetEditMode(false);
        if (!CheckRows()) {
            Command1[2]->setEnabled(RowHasData(vaSpread1, vaSpread1->ActiveRow()));
            break;
        }
        if (ReadGrid()) SaveGyoguData();
        break;
    case 1: close(); break;
    case 2: DeleteGyoguRow(); break;
    default: break;
    }
}

}  // namespace fendle
