#include "entry/benthic/PlanktonSpecimenRegister.h"

#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GeoLists.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace fendle {

namespace {

using C = Ptn_Hyo_Kanri::Column;

const QString kTable = QStringLiteral("T_プランクトン標本管理表");
const QColor kDisplay(128, 255, 255);

struct ColumnInfo {
    C col;
    const char16_t* header;
    double width;
    int bytes;             // text limit in CP932 bytes (0: no plain text cell)
    const char16_t* name;  // the stored column (nullptr: none)
};
const ColumnInfo kColumns[] = {
    {C::ColSpecimen, u"標本No.", 8, 30, u"標本番号"},
    {C::ColDistrict, u"地区番号", 8, 0, u"地区番号"},
    {C::ColRiver, u"河川名", 10, 0, nullptr},
    {C::ColMethod, u"調査方法・採水層", 16, 100, u"方法"},
    {C::ColPlace, u"採集地の地名", 14, 60, u"採集地の地名"},
    {C::ColLatitude, u"緯度", 10, 50, u"緯度"},
    {C::ColLongitude, u"経度", 10, 50, u"経度"},
    {C::ColDate1, u"採集年月日", 11, 0, u"採集年月日1"},
    {C::ColDate2, u"調査終了年月日", 11, 0, u"採集年月日2"},
    {C::ColCollector, u"採集者氏名", 12, 0, u"採集者氏名"},
    {C::ColCollectorOrg, u"採集者所属", 14, 0, u"採集者所属"},
    {C::ColIdentifier, u"同定者氏名", 12, 0, u"同定者氏名"},
    {C::ColIdentifierOrg, u"同定者所属", 14, 0, u"同定者所属"},
    {C::ColIdentDate1, u"同定年月日", 11, 0, u"同定年月日1"},
    {C::ColIdentDate2, u"同定終了年月日", 11, 0, u"同定年月日2"},
    {C::ColRemarks, u"備考", 16, 50, u"備考"},
    {C::ColListNo, u"整理番号", 5, 0, nullptr},
    {C::ColForm, u"標本の形式", 12, 60, u"標本の形式"},
    {C::ColId, u"標本ID", 6, 0, nullptr},
};

bool isDate(int c) { return c == C::ColDate1 || c == C::ColDate2 || c == C::ColIdentDate1 || c == C::ColIdentDate2; }

}  // namespace

Ptn_Hyo_Kanri::Ptn_Hyo_Kanri(QWidget* parent)
    : EntryForm(QStringLiteral("Ptn_Hyo_Kanri"), QStringLiteral("動植物プランクトン標本管理一覧表"), parent)
{
    register_.table = kTable;
    register_.idColumn = QStringLiteral("標本ID");
    for (const ColumnInfo& info : kColumns) {
        if (!info.name) continue;
        register_.columns << QString::fromUtf16(info.name);
        if (info.col == C::ColDistrict) register_.columns << QStringLiteral("調査地区") << QStringLiteral("河川コード");
    }
    register_.columns << QStringLiteral("整列番号");
    // The register window leaves the menu marks as they are.
    SetRefreshMenuOnClose(false);
    SetEnterNavigation(false);
    build();
}

void Ptn_Hyo_Kanri::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2, {0, 1, 2});

    SS1 = new ResultGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    // No species column: the assistant is never offered.
    SS1->SetSpeciesColumn(-1);
    SS1->FollowLoadingFlag(&loading_);
    SS1->SetMaxCols(ColumnCount);
    SS1->SetMaxRows(1);
    for (const ColumnInfo& info : kColumns) {
        const int c = info.col;
        SS1->SetHeaderText(0, c, QString::fromUtf16(info.header));
        SS1->SetColWidth(c, info.width);
        SS1->SetRow(-1);
        SS1->SetCol(c);
        switch (info.col) {
        case C::ColDistrict:
        case C::ColCollector:
        case C::ColIdentifier: SS1->SetCellType(CellTypeComboEdit); break;
        case C::ColRiver:
        case C::ColCollectorOrg:
        case C::ColIdentifierOrg:
            SS1->SetCellType(CellTypeStaticText);
            SS1->SetLock(true);
            SS1->SetBackColor(kDisplay);
            break;
        case C::ColDate1:
        case C::ColDate2:
        case C::ColIdentDate1:
        case C::ColIdentDate2:
            SS1->SetCellType(CellTypeDate);
            SS1->SetTypeDateMin(QStringLiteral("19500101"));
            SS1->SetTypeDateMax(QStringLiteral("21001231"));
            break;
        case C::ColListNo:
        case C::ColId:
            SS1->SetCellType(CellTypeStaticText);
            SS1->SetLock(true);
            SS1->SetColHidden(true);
            break;
        default:
            SS1->SetCellType(CellTypeEdit);
            SS1->SetTypeMaxEditLen(info.bytes);
            break;
        }
    }
    root->addWidget(SS1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    const QStringList moveCaptions = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(moveCaptions[i], this);
        Command2[i]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        buttons->addWidget(Command2[i]);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    SS1->SetMoveButtons(Command2[0], Command2[1]);

    connect(SS1, &ResultGrid::CellEdited, this, [this](int col, int row) { onChange(col, row); });
    connect(SS1, &SpreadGrid::ComboSelChange, this, [this](int col, int row) {
        if (!loading_) onChange(col, row);
    });
    connect(SS1, &ResultGrid::ActiveRowChanged, this, [this](int, int newRow) {
        if (lastDataRow() > 0) Command1[2]->setEnabled(newRow != SS1->MaxRows());
    });
    resize(1240, 520);
}

void Ptn_Hyo_Kanri::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    SetUpSpecimenForm();
}

void Ptn_Hyo_Kanri::ReleaseLists()
{
    lines_.clear();
    districts_.clear();
    staff_.clear();
}

// --------------------------------------------------------------------------
// Load

void Ptn_Hyo_Kanri::SetUpSpecimenForm()
{
    const bool was = loading_;
    loading_ = true;
    ShowProjectHeader(Label2);
    for (int c : {static_cast<int>(C::ColDate2), static_cast<int>(C::ColIdentDate2)}) {
        SS1->SetRow(-1);
        SS1->SetCol(c);
        SS1->SetColHidden(true);
    }
    SS1->SetRow(-1);
    SS1->SetCol(C::ColRiver);
    SS1->SetColHidden(AppConfig.Systemflag == 1);

    LoadRegisterStaff(CurrentGyomu.業務コード, staff_);
    QString names;
    for (const RegisterStaff& s : staff_) names += s.氏名 + u'\t';
    for (int c : {static_cast<int>(C::ColCollector), static_cast<int>(C::ColIdentifier)}) {
        SS1->SetRow(-1);
        SS1->SetCol(c);
        SS1->SetTypeComboBoxList(names);
    }
    const bool found = LoadSpecimenRows();
    ShowSpecimenRows();
    Command1[2]->setEnabled(found);
    SS1->SetActiveCell(C::ColSpecimen, 1);
    SS1->FollowActiveRow();
    Command1[0]->setEnabled(false);
    loading_ = was;
}

bool Ptn_Hyo_Kanri::LoadSpecimenRows()
{
    lines_.clear();
    districts_.clear();
    const Value project(static_cast<int>(SurveyContext.業務コード));
    RecordsetPtr rs;
    try {
        if (OpenRecordset(QStringLiteral("T_プランクトン調査地区"), rs,
                          QStringLiteral("SELECT 地区番号, 調査地区, 河川コード FROM T_プランクトン調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), true,
                          kRsReadOnly, {project})) {
            for (; !rs->Eof(); rs->MoveNext()) districts_.push_back({rs->Fields(0).StrOr(), rs->Fields(1).LngOr(0), rs->Fields(2).LngOr(0)});
            CloseRecordset(rs);
        }
        if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM ") + kTable + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整列番号, 標本ID"), true,
                           kRsReadOnly, {project}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            Line l;
            l.id = static_cast<int64_t>(rs->Fields(QStringLiteral("標本ID")).Value().rawNumber());
            l.hasDistrict = !rs->Fields(QStringLiteral("調査地区")).IsNull();
            l.調査地区 = rs->Fields(QStringLiteral("調査地区")).LngOr(0);
            for (const ColumnInfo& info : kColumns) {
                if (!info.name) continue;
                const Value v = rs->Fields(QString::fromUtf16(info.name)).Value();
                l.values[info.col] = isDate(info.col) ? RegisterDateText(v) : (v.isNull() ? QString() : vb::CStr(v));
            }
            l.values[C::ColListNo] = QString::number(lines_.size() + 1);
            lines_.push_back(l);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
    return !lines_.empty();
}

const Ptn_Hyo_Kanri::DistrictEntry* Ptn_Hyo_Kanri::districtOf(int row) const
{
    const QString number = SS1->GetText(C::ColDistrict, row);
    if (number.isEmpty()) return nullptr;
    for (const DistrictEntry& d : districts_)
        if (d.地区番号 == number) return &d;
    return nullptr;
}

void Ptn_Hyo_Kanri::ShowSpecimenRows()
{
    const bool was = loading_;
    loading_ = true;
    SS1->SetReDraw(false);
    SS1->SetMaxRows(0);
    SS1->SetMaxRows(static_cast<int>(lines_.size()) + 1);
    QString districtList;
    for (const DistrictEntry& d : districts_) districtList += d.地区番号 + u'\t';
    SS1->SetRow(-1);
    SS1->SetCol(C::ColDistrict);
    SS1->SetTypeComboBoxList(districtList);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const Line& l = lines_[i];
        for (int c = 1; c <= ColumnCount; ++c)
            if (c != C::ColDistrict && c != C::ColRiver && c != C::ColId) SS1->SetText(c, r, l.values[c]);
        SS1->SetText(C::ColId, r, l.id > 0 ? QString::number(l.id) : QString());
        // The district of the stored key; one no longer listed shows empty.
        const DistrictEntry* d = nullptr;
        if (l.hasDistrict)
            for (const DistrictEntry& e : districts_)
                if (e.調査地区 == l.調査地区 && !d) d = &e;
        SS1->SetText(C::ColDistrict, r, d ? d->地区番号 : QString());
        QString river;
        if (d && d->河川コード != 0) GetRiverName(d->河川コード, river);
        SS1->SetText(C::ColRiver, r, river);
    }
    SS1->SetReDraw(true);
    loading_ = was;
}

// --------------------------------------------------------------------------
// Changes

bool Ptn_Hyo_Kanri::rowHasData(int row) const
{
    for (int c = 1; c <= ColumnCount; ++c) {
        if (SS1->IsColHidden(c) || c == C::ColRiver || c == C::ColCollectorOrg || c == C::ColIdentifierOrg) continue;
        if (!SS1->GetText(c, row).isEmpty()) return true;
    }
    return false;
}

int Ptn_Hyo_Kanri::lastDataRow() const { return LastRowWhere(SS1, [this](int32_t r) { return rowHasData(r); }); }

void Ptn_Hyo_Kanri::onChange(int col, int row)
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    const bool was = loading_;
    loading_ = true;
    if (col == C::ColDistrict) {
        const DistrictEntry* d = districtOf(row);
        if (!d) {
            SS1->SetText(C::ColRiver, row, QString());
        } else {
            for (size_t i = 1; i < RiverList.size(); ++i)
                if (RiverList[i].河川Index == d->河川コード) {
                    SS1->SetText(C::ColRiver, row, RiverList[i].河川名);
                    break;
                }
        }
    } else if (col == C::ColCollector || col == C::ColIdentifier) {
        const QString name = SS1->GetText(col, row);
        for (const RegisterStaff& s : staff_)
            if (s.氏名 == name) {
                SS1->SetText(col + 1, row, s.所属);
                break;
            }
    }
    loading_ = was;
}

// --------------------------------------------------------------------------
// Save

bool Ptn_Hyo_Kanri::CheckSpecimenRows()
{
    const int last = lastDataRow();
    auto fail = [this](int c, int r) {
        ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
        FocusGridCell(SS1, c, r);
        return false;
    };
    auto dateRequired = [&](int c, int r) {
        if (SS1->GetText(c, r).isEmpty()) return fail(c, r);
        return CheckGridDateCell(SS1, c, r, false);
    };
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridTextLength(SS1, C::ColSpecimen, r, true)) return false;
        // The district must be one of the project's.
        if (!districtOf(r)) return fail(C::ColDistrict, r);
        if (!dateRequired(C::ColDate1, r) || !dateRequired(C::ColIdentDate1, r)) return false;
        if (SS1->GetText(C::ColCollector, r).trimmed().isEmpty()) return fail(C::ColCollector, r);
        if (SS1->GetText(C::ColIdentifier, r).trimmed().isEmpty()) return fail(C::ColIdentifier, r);
        if (!CheckGridPeriod(SS1, r, C::ColIdentDate1, true, C::ColIdentDate2, false, true)) return false;
    }
    return true;
}

bool Ptn_Hyo_Kanri::SaveSpecimenRows()
{
    const Value project(static_cast<int>(SurveyContext.業務コード));
    const int last = lastDataRow();
    // Identities still shown in the grid (also on lines emptied since) keep their stored row.
    std::set<int64_t> shown, taken;
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        if (const int64_t id = SS1->GetText(C::ColId, r).toLongLong(); id > 0) shown.insert(id);
    std::vector<RegisterRow> rows;
    try {
        for (int r = 1; r <= last; ++r) {
            RegisterRow row;
            const int64_t id = SS1->GetText(C::ColId, r).toLongLong();
            // A stored identity belongs to one line; a second line showing it is new.
            if (id > 0 && taken.insert(id).second) row.id = id;
            const DistrictEntry* d = districtOf(r);
            for (const ColumnInfo& info : kColumns) {
                if (!info.name) continue;
                const QString text = SS1->GetText(info.col, r);
                if (isDate(info.col)) row.values.push_back(RegisterDateValue(text));
                else row.values.push_back(TextOrNull(text));
                if (info.col == C::ColDistrict) {
                    row.values.push_back(d ? Value(static_cast<int>(d->調査地区)) : Value());
                    row.values.push_back(d && d->河川コード != 0 ? Value(static_cast<int>(d->河川コード)) : Value());
                }
            }
            row.values.push_back(Value(r));
            rows.push_back(row);
        }
        WorkspaceTransaction tx;
        tx.require();
        WriteRegister(register_, project, rows, shown);
        if (!MarkTableUpdated(kTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    const bool was = loading_;
    loading_ = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        SS1->SetText(C::ColListNo, r, QString::number(r));
        SS1->SetText(C::ColId, r, QString::number(rows[i].id));
    }
    loading_ = was;
    Command1[0]->setEnabled(false);
    return true;
}

// --------------------------------------------------------------------------
// Row delete and moves

bool Ptn_Hyo_Kanri::deleteLine()
{
    const int r = SS1->ActiveRow();
    if (r < 1) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int last = lastDataRow();
    const int64_t id = SS1->GetText(C::ColId, r).toLongLong();
    // The line's own stored row, by its identity.
    if (id > 0 && !DeleteRegisterRow(register_, Value(static_cast<int>(SurveyContext.業務コード)), id)) return false;
    if (r == last) Command1[2]->setEnabled(false);
    if (last == 1 && SS1->MaxRows() == 2) Command1[0]->setEnabled(false);
    const bool was = loading_;
    loading_ = true;
    SS1->RemoveGridRow(r);
    SS1->SetMaxRows(lastDataRow() + 1);
    const int spare = SS1->MaxRows();
    for (int c = 1; c <= ColumnCount; ++c) SS1->SetText(c, spare, QString());
    SS1->SetActiveCell(C::ColSpecimen, std::min(r, spare));
    loading_ = was;
    if (!rowHasData(SS1->ActiveRow())) Command1[2]->setEnabled(false);
    SS1->FollowActiveRow();
    return true;
}

void Ptn_Hyo_Kanri::Command1_Click(int index)
{
    switch (index) {
    case 0:
        SS1->SetEditMode(false);
        if (!CheckSpecimenRows()) {
            Command1[2]->setEnabled(rowHasData(SS1->ActiveRow()));
            break;
        }
        SaveSpecimenRows();
        break;
    case 1: close(); break;
    case 2: deleteLine(); break;
    default: break;
    }
}

void Ptn_Hyo_Kanri::Command2_Click(int index)
{
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(rowHasData(SS1->ActiveRow()));
    const bool was = loading_;
    loading_ = true;
    SS1->MoveActiveRow(index == 1);
    loading_ = was;
}

}  // namespace fendle
