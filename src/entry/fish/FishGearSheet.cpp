#include "entry/fish/FishGearSheet.h"

#include "entry/fish/FishSheetHeader.h"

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

Database& inputDb() { return *AppDb.InputDb; }
const MasterList<FishMethodRecord>& methods() { return MasterCacheLists.魚類調査方法マスタ; }

}  // namespace

Gyo_Gyogu::Gyo_Gyogu(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Gyo_Gyogu"));
    setWindowTitle(QStringLiteral("魚類調査方法"));
    setAttribute(Qt::WA_DeleteOnClose);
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
    const QStringList buttonCaptions = {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(buttonCaptions[i], this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        buttons->addWidget(Command1[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    connect(vaSpread1, &SpreadGrid::Change, this, [this](int, int row) { onChange(row); });
    connect(vaSpread1, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (loading_ || newRow < 1) return;
        if (lastDataRow() > 0) Command1[2]->setEnabled(newRow != vaSpread1->MaxRows());
    });
    AppendOnTypingInTextCells(vaSpread1);
    AttachGridEditMenu(vaSpread1, QStringLiteral("MM"));
    resize(1000, 420);
}

void Gyo_Gyogu::keyPressEvent(QKeyEvent* e)
{
    if (EnterMovesFocus(this, e)) return;
    FormStackWindow::keyPressEvent(e);
}

void Gyo_Gyogu::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    ShowProjectHeader(Label2);
    loading_ = true;
    InitGrid();
    loading_ = false;
}

void Gyo_Gyogu::Form_QueryUnload(bool& cancel)
{
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

void Gyo_Gyogu::Form_Unload()
{
    // The gear list leaves the menu marks as they are.
    rows_.clear();
}

void Gyo_Gyogu::InitGrid()
{
    const bool wasLoading = loading_;
    loading_ = true;
    QString list;
    for (size_t i = 1; i < methods().size(); ++i) list += methods()[i].魚類調査方法 + u'\t';
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColMethod);
    vaSpread1->SetTypeComboBoxList(list);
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
            int sel = -1;
            for (size_t m = 1; m < methods().size() && sel < 0; ++m)
                if (methods()[m].魚類調査方法コード == g.魚類調査方法コード) sel = static_cast<int>(m) - 1;
            vaSpread1->SetRow(r);
            vaSpread1->SetCol(ColMethod);
            vaSpread1->SetTypeComboBoxCurSel(sel);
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
    for (int j = 2; j <= last; ++j)
        for (int i = 1; i < j; ++i) {
            bool same = true;
            for (int c = ColMethod; c <= ColNote && same; ++c) same = vaSpread1->GetText(c, i) == vaSpread1->GetText(c, j);
            if (!same) continue;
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
    std::set<int32_t> taken;
    try {
        const int last = lastDataRow();
        for (int r = 1; r <= last; ++r) {
            GyoguRow g;
            const int sel = vaSpread1->ComboCurSelAt(ColMethod, r);
            g.魚類調査方法コード = (sel >= 0 && sel + 1 < static_cast<int>(methods().size())) ? methods()[static_cast<size_t>(sel) + 1].魚類調査方法コード : -1;
            g.規格 = vaSpread1->GetText(ColSpec, r);
            g.特記事項 = vaSpread1->GetText(ColNote, r);
            g.地区番号 = vaSpread1->GetText(ColDistricts, r);
            g.調査回 = vaSpread1->GetText(ColRounds, r);
            g.整列番号 = QString::number(r);
            const int32_t stored = vaSpread1->GetText(ColOrder, r).toInt();
            // A stored number names one row; a second grid row showing it is a new one.
            if (stored > 0 && taken.insert(stored).second) g.storedOrder = stored;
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
    const Value project(static_cast<int>(SurveyContext.業務コード));
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM ") + kTable + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整列番号"), true,
                           kRsDefault, {project}))
            throw VbError(3011, kTable + QStringLiteral("を開けませんでした。"));
        // The stored rows by the number they carry, each used once.
        std::map<int32_t, std::vector<qint64>> byOrder;
        for (; !rs->Eof(); rs->MoveNext())
            if (!rs->Fields(QStringLiteral("整列番号")).IsNull()) byOrder[rs->Fields(QStringLiteral("整列番号")).Lng()].push_back(rs->RowId());
        for (const GyoguRow& g : rows_) {
            auto it = g.storedOrder > 0 ? byOrder.find(g.storedOrder) : byOrder.end();
            if (it != byOrder.end() && !it->second.empty()) {
                const qint64 rowid = it->second.front();
                it->second.erase(it->second.begin());
                if (!rs->MoveToRowId(rowid)) throw VbError(3021, QStringLiteral("魚類方法の行が見つかりません。"));
                rs->Edit();
            } else {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = project;
            }
            rs->Fields(QStringLiteral("魚類調査方法コード")) = Value(static_cast<int>(g.魚類調査方法コード));
            rs->Fields(QStringLiteral("規格")) = Value(g.規格);
            rs->Fields(QStringLiteral("特記事項")) = TextOrNull(g.特記事項);
            rs->Fields(QStringLiteral("地区番号")) = TextOrNull(g.地区番号);
            rs->Fields(QStringLiteral("調査回")) = TextOrNull(g.調査回);
            rs->Fields(QStringLiteral("整列番号")) = Value(g.整列番号);
            rs->Update();
        }
        CloseRecordset(rs);
        if (!MarkTableUpdated(kTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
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
    if (order > 0) {
        // The stored row goes, and the stored rows after it move up one
        // place, together; the other rows' unsaved edits stay in the grid.
        const Value project(static_cast<int>(SurveyContext.業務コード));
        try {
            WorkspaceTransaction tx;
            tx.require();
            if (!DeleteRecords(kTable, QStringLiteral("SELECT * FROM ") + kTable + QStringLiteral(" WHERE 業務コード = ? AND 整列番号 = ?"), -1, true, -1,
                               {project, Value(static_cast<int>(order))}))
                throw VbError(3021, QString());
            inputDb().Execute(QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET 整列番号 = 整列番号 - 1 WHERE 業務コード = ? AND 整列番号 > ?"),
                              {project, Value(static_cast<int>(order))});
            if (!MarkTableUpdated(kTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
            tx.commit();
        } catch (const VbError& e) {
            // DeleteRecords has shown its own box
            if (!e.info().description.isEmpty()) ShowErrorMessage(e.info(), QString());
            return false;
        }
    }
    removeGridRow(r);
    if (order > 0) {
        loading_ = true;
        for (int i = 1; i <= vaSpread1->MaxRows(); ++i) {
            const int32_t k = vaSpread1->GetText(ColOrder, i).toInt();
            if (k > order) vaSpread1->SetText(ColOrder, i, QString::number(k - 1));
        }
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
