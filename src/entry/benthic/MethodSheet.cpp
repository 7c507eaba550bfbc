#include "entry/benthic/MethodSheet.h"

#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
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
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

namespace {

const int kColKind = 1;

}  // namespace

MethodSheet::MethodSheet(Group group, QWidget* parent)
    : EntryForm(group == Group::Benthic ? QStringLiteral("Tei_CyosaHohou") : QStringLiteral("Ptn_CyosaHohou"),
                group == Group::Benthic ? QStringLiteral("底生動物調査方法") : QStringLiteral("動植物プランクトン調査方法"), parent),
      group_(group)
{
    // The method sheets gate no step and have no Enter navigation.
    SetRefreshMenuOnClose(false);
    SetEnterNavigation(false);
    build();
}

QString MethodSheet::Table() const
{
    return group_ == Group::Benthic ? QStringLiteral("T_底生調査方法") : QStringLiteral("T_プランクトン調査手法");
}

const std::vector<MethodSheet::TextColumn>& MethodSheet::textColumns() const
{
    static const std::vector<TextColumn> benthic = {{QStringLiteral("調査方法"), QStringLiteral("調査方法"), 200, 20},
                                                    {QStringLiteral("構造"), QStringLiteral("構造・規格・数など"), 200, 30},
                                                    {QStringLiteral("地区番号"), QStringLiteral("地区番号"), 255, 16},
                                                    {QStringLiteral("調査回"), QStringLiteral("調査回"), 100, 12},
                                                    {QStringLiteral("特記事項"), QStringLiteral("特記事項"), 200, 30}};
    static const std::vector<TextColumn> plankton = {{QStringLiteral("構造"), QStringLiteral("使用機材(構造、規模、数等)"), 200, 30},
                                                     {QStringLiteral("地区番号"), QStringLiteral("調査地区"), 255, 16},
                                                     {QStringLiteral("調査回"), QStringLiteral("調査回"), 200, 12},
                                                     {QStringLiteral("特記事項"), QStringLiteral("特記事項"), 100, 30}};
    return group_ == Group::Benthic ? benthic : plankton;
}

void MethodSheet::build()
{
    auto* root = new QVBoxLayout(this);
    // The menu 編集: copy the selected block, paste below the active row.
    auto* bar = new QMenuBar(this);
    QMenu* edit = bar->addMenu(QStringLiteral("編集"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    root->setMenuBar(bar);
    AddProjectHeader(this, root, Label2);

    const auto& cols = textColumns();
    const int orderCol = OrderColumn();
    vaSpread1 = new SpreadGrid(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(orderCol);
    vaSpread1->SetMaxRows(1);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(kColKind);
    vaSpread1->SetCellType(CellTypeComboBox);
    vaSpread1->SetHeaderText(0, kColKind, group_ == Group::Benthic ? QStringLiteral("底生調査区分") : QStringLiteral("調査手法"));
    vaSpread1->SetColWidth(kColKind, 18);
    for (size_t i = 0; i < cols.size(); ++i) {
        const int c = static_cast<int>(i) + 2;
        vaSpread1->SetHeaderText(0, c, cols[i].header);
        vaSpread1->SetColWidth(c, cols[i].width);
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        vaSpread1->SetCellType(CellTypeEdit);
        vaSpread1->SetTypeMaxEditLen(cols[i].maxLen);
    }
    vaSpread1->SetHeaderText(0, orderCol, QStringLiteral("整列番号"));
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(orderCol);
    vaSpread1->SetCellType(CellTypeStaticText);
    vaSpread1->SetLock(true);
    vaSpread1->SetColHidden(true);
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
    edit->addAction(QStringLiteral("コピー"), this, [this] { CopyGridSelection(vaSpread1); });
    edit->addAction(QStringLiteral("貼付け"), this, [this] { PasteToGrid(vaSpread1, QStringLiteral("MM")); });
    resize(1100, 420);
}

void MethodSheet::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
    changed_ = false;
    ShowProjectHeader(Label2);
    loading_ = true;
    SetupMethodSheet();
    loading_ = false;
}

void MethodSheet::Form_QueryUnload(bool& cancel)
{
    if (Changed() && !ConfirmDiscardChanges()) cancel = true;
}

bool MethodSheet::Changed() const { return group_ == Group::Plankton ? changed_ : Command1[0]->isEnabled(); }

void MethodSheet::setChanged(bool on)
{
    changed_ = on;
    Command1[0]->setEnabled(on);
}

ListSheetKey MethodSheet::sheetKey() const
{
    return ListSheetKey{Table(), {{QStringLiteral("業務コード"), Value(static_cast<int>(SurveyContext.業務コード))}}};
}

void MethodSheet::SetupMethodSheet()
{
    const bool wasLoading = loading_;
    loading_ = true;
    kinds_.Clear();
    if (group_ == Group::Benthic) {
        // The kinds of the edition: 河川Flag in the river edition, ダム湖Flag in the dam edition.
        const auto& list = MasterCacheLists.底生調査区分マスタ;
        const bool dam = AppConfig.Systemflag == 1;
        for (size_t i = 1; i < list.size(); ++i)
            if (dam ? list[i].Flag2 : list[i].Flag1) kinds_.Add(list[i].Name, list[i].Code);
    } else {
        const auto& list = MasterCacheLists.プランクトン採集方法マスタ;
        for (size_t i = 1; i < list.size(); ++i) kinds_.Add(list[i].Name, list[i].Code);
    }
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(kColKind);
    vaSpread1->SetTypeComboBoxList(kinds_.Joined(true));
    if (LoadMethodRows()) {
        ShowMethodRows();
    } else {
        vaSpread1->SetMaxRows(0);
        vaSpread1->SetMaxRows(1);
        Command1[2]->setEnabled(false);
    }
    vaSpread1->SetActiveCell(kColKind, 1);
    setChanged(false);
    loading_ = wasLoading;
}

bool MethodSheet::LoadMethodRows()
{
    rows_.clear();
    RecordsetPtr rs;
    const QString table = Table();
    const QString codeField = group_ == Group::Benthic ? QStringLiteral("調査区分コード") : QStringLiteral("調査手法コード");
    try {
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整列番号"), true,
                           kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            MethodRow m;
            m.code = rs->Fields(codeField).IsNull() ? -1 : rs->Fields(codeField).Lng();
            for (const TextColumn& c : textColumns()) m.texts << rs->Fields(c.field).StrOr();
            // A row without a number is shown as not yet stored (see SaveMethodRows).
            m.storedOrder = rs->Fields(QStringLiteral("整列番号")).IsNull() ? 0 : rs->Fields(QStringLiteral("整列番号")).Lng();
            rows_.push_back(m);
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

void MethodSheet::ShowMethodRows()
{
    const bool wasLoading = loading_;
    loading_ = true;
    vaSpread1->SetReDraw(false);
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(static_cast<int>(rows_.size()) + 1);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        MethodRow& m = rows_[i];
        m.gridRow = r;
        vaSpread1->SetRow(r);
        vaSpread1->SetCol(kColKind);
        vaSpread1->SetTypeComboBoxCurSel(kinds_.PositionOfCode(m.code));
        for (int c = 0; c < m.texts.size(); ++c) vaSpread1->SetText(c + 2, r, m.texts[c]);
        vaSpread1->SetText(OrderColumn(), r, m.storedOrder > 0 ? QString::number(m.storedOrder) : QString());
    }
    vaSpread1->SetReDraw(true);
    Command1[2]->setEnabled(true);
    loading_ = wasLoading;
}

bool MethodSheet::rowHasData(int row) const { return ColumnRangeHasData(vaSpread1, row, kColKind, OrderColumn() - 1); }

int MethodSheet::lastDataRow() const { return LastRowWhere(vaSpread1, [this](int32_t r) { return rowHasData(r); }); }

void MethodSheet::onChange(int row)
{
    if (loading_) return;
    setChanged(true);
    Command1[2]->setEnabled(true);
    if (row == vaSpread1->MaxRows()) {
        loading_ = true;
        vaSpread1->SetMaxRows(row + 1);
        loading_ = false;
    }
}

bool MethodSheet::CheckMethodRows()
{
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        if (group_ == Group::Benthic) {
            bool ok = CheckGridRequired(vaSpread1, kColKind, r);
            for (int c = 2; ok && c <= 3; ++c) ok = CheckGridTextLength(vaSpread1, c, r, true);
            if (!ok) {
                Command1[2]->setEnabled(true);
                return false;
            }
        } else if (vaSpread1->ComboCurSelAt(kColKind, r) < 0) {
            ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
            vaSpread1->SetActiveCell(kColKind, r);
            vaSpread1->setFocus();
            return false;
        }
    }
    return group_ == Group::Benthic || CheckDuplicateMethodRows();
}

bool MethodSheet::CheckDuplicateMethodRows()
{
    const int j = FindDuplicateRow(vaSpread1, kColKind, OrderColumn() - 1, lastDataRow());
    if (j == 0) return true;
    ShowErrorMessage(QStringLiteral("内容が重複している行があります。"));
    vaSpread1->SetActiveCell(kColKind, j);
    Command1[2]->setEnabled(true);
    return false;
}

bool MethodSheet::CollectMethodRows()
{
    std::vector<MethodRow> read;
    const int last = lastDataRow();
    const std::vector<int32_t> stored = StoredOrders(vaSpread1, OrderColumn(), last);
    for (int r = 1; r <= last; ++r) {
        MethodRow m;
        m.code = kinds_.CodeAtPosition(vaSpread1->ComboCurSelAt(kColKind, r));
        for (int c = 2; c < OrderColumn(); ++c) m.texts << vaSpread1->GetText(c, r);
        m.storedOrder = stored[static_cast<size_t>(r - 1)];
        m.gridRow = r;
        read.push_back(m);
    }
    rows_ = read;
    return true;
}

bool MethodSheet::SaveMethodRows()
{
    const QString table = Table();
    const QString codeField = group_ == Group::Benthic ? QStringLiteral("調査区分コード") : QStringLiteral("調査手法コード");
    const auto& cols = textColumns();
    try {
        WorkspaceTransaction tx;
        tx.require();
        // Rows stored without a number are in the grid as new rows: they are replaced.
        AppDb.InputDb->Execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 整列番号 IS NULL"),
                               {Value(static_cast<int>(SurveyContext.業務コード))});
        std::vector<ListSheetRow> rows;
        for (const MethodRow& m : rows_)
            rows.push_back({m.storedOrder, [&m, &cols, &codeField](Recordset& rs) {
                                rs.Fields(codeField) = Value(static_cast<int>(m.code));
                                for (size_t i = 0; i < cols.size(); ++i)
                                    rs.Fields(cols[i].field) = TextOrNull(m.texts.value(static_cast<int>(i)));
                            }});
        WriteListSheet(sheetKey(), rows);
        if (!MarkTableUpdated(table, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    const bool wasLoading = loading_;
    loading_ = true;
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].storedOrder = static_cast<int32_t>(i) + 1;
        vaSpread1->SetText(OrderColumn(), rows_[i].gridRow, QString::number(rows_[i].storedOrder));
    }
    loading_ = wasLoading;
    setChanged(false);
    return true;
}

void MethodSheet::removeGridRow(int row)
{
    loading_ = true;
    vaSpread1->SetRow(row);
    vaSpread1->SetRow2(row);
    vaSpread1->SetAction(ActionDeleteRow);
    vaSpread1->SetMaxRows(lastDataRow() + 1);
    for (int c = 1; c <= OrderColumn(); ++c) vaSpread1->SetText(c, vaSpread1->MaxRows(), QString());
    vaSpread1->SetActiveCell(kColKind, std::min(row, vaSpread1->MaxRows()));
    loading_ = false;
}

bool MethodSheet::DeleteMethodRow()
{
    const int r = vaSpread1->ActiveRow();
    if (r < 1) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int32_t order = vaSpread1->GetText(OrderColumn(), r).toInt();
    // The stored row goes and the later stored rows move up one place,
    // together; the other rows' unsaved edits stay in the grid.
    if (order > 0 && !DeleteListSheetRow(sheetKey(), order)) return false;
    removeGridRow(r);
    if (order > 0) {
        loading_ = true;
        CloseOrderGap(vaSpread1, OrderColumn(), order);
        loading_ = false;
    }
    if (vaSpread1->ActiveRow() > lastDataRow()) Command1[2]->setEnabled(false);
    if (lastDataRow() == 0) {
        Command1[2]->setEnabled(false);
        setChanged(false);
    }
    return true;
}

void MethodSheet::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        Hourglass wait;
        vaSpread1->SetEditMode(false);
        if (!CheckMethodRows()) break;
        if (CollectMethodRows()) SaveMethodRows();
        break;
    }
    case 1: close(); break;
    case 2: DeleteMethodRow(); break;
    default: break;
    }
}

}  // namespace fendle
