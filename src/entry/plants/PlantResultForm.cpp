#include "entry/plants/PlantResultForm.h"

#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace fendle {

using vb::CLng;

namespace {

const QString kResultTable = QStringLiteral("T_植物相調査結果");
const QString kSettingTable = QStringLiteral("T_植物相調査設定");
const QString kRoundTable = QStringLiteral("T_植物相調査回");
const QString kDistrictTable = QStringLiteral("T_植物相調査地区");

Database& inputDb() { return *AppDb.InputDb; }

bool isDamEdition() { return AppConfig.Systemflag == 1; }

int64_t cellNumber(const QString& t) { return t.trimmed().isEmpty() ? 0 : static_cast<int64_t>(vb::Val(t)); }

}  // namespace

Syo_G_Kekka_Sou::Syo_G_Kekka_Sou(QWidget* parent)
    : EntryForm(QStringLiteral("Syo_G_Kekka_Sou"), QStringLiteral("植物相結果データ入力"), parent)
{
    build();
}

void Syo_G_Kekka_Sou::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, Label1_3, QStringLiteral("Label1(3)"), 80);

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    auto* pick = new QGroupBox(QStringLiteral("調査回選択"), this);
    auto* pickLayout = new QVBoxLayout(pick);
    SS_Kai = new UnitGrid(QStringLiteral("SS_Kai"), pick);
    SS_Kai->SetColumns({{QStringLiteral("地区"), 5, false, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                        {QStringLiteral("回"), 4, false, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                        {QStringLiteral("地区番号"), 12, false, [](const UnitRow& u) { return u.district->地区番号; }},
                        {QStringLiteral("季節"), 8, false, [](const UnitRow& u) { return UnitList::SeasonName(u.round->季節コード); }}});
    pickLayout->addWidget(SS_Kai, 1);
    mid->addWidget(pick, 2);

    auto* right = new QVBoxLayout;
    mid->addLayout(right, 5);
    vaSpread1 = new ResultGrid(this);
    vaSpread1->SetSpeciesColumn(ColName);
    vaSpread1->SetMaxCols(ColLayer);
    vaSpread1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("和名"),     QStringLiteral("備考"),     QStringLiteral("入力順１"),
                                 QStringLiteral("入力順２"), QStringLiteral("入力順３"), QStringLiteral("結果用GISリンクキー"),
                                 QStringLiteral("種コード"), QStringLiteral("目録階層コード")};
    const double widths[8] = {24, 30, 6, 6, 6, 22, 8, 8};
    for (int c = 1; c <= ColLayer; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColName: vaSpread1->SetTypeMaxEditLen(kNameBytes); break;
        case ColRemarks: vaSpread1->SetTypeMaxEditLen(kRemarkBytes); break;
        case ColKey: vaSpread1->SetLock(true); break;  // made by the save, never typed
        default: vaSpread1->SetColHidden(true); break;  // row order and catalog codes
        }
    }
    vaSpread1->FollowLoadingFlag(&loading_);
    right->addWidget(vaSpread1, 1);

    auto* buttons = new QHBoxLayout;
    right->addLayout(buttons);
    const QStringList moveCaptions = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(moveCaptions[i], this);
        Command2[i]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        buttons->addWidget(Command2[i]);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    vaSpread1->SetMoveButtons(Command2[0], Command2[1]);

    connect(SS_Kai, &UnitGrid::UnitChanging, this, &Syo_G_Kekka_Sou::SS_Kai_LeaveCell);
    connect(vaSpread1, &ResultGrid::CellEdited, this, [this] { markEdited(); });
    connect(vaSpread1, &ResultGrid::ActiveRowChanged, this, [this](int, int newRow) {
        if (vaSpread1->DataRowCnt() > 0 && newRow >= 1) Command1[2]->setEnabled(newRow != vaSpread1->MaxRows());
    });
    resize(1000, 520);
}

void Syo_G_Kekka_Sou::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    loading_ = true;
    Command1[0]->setEnabled(false);
    Command2[0]->setEnabled(false);
    Label2[0]->setText(QString::number(SurveyContext.業務コード));
    Label2[1]->setText(SurveyContext.業務名);
    Label2[4]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    SurveyContext.調査回 = 1;
    units_.LoadDistricts(kDistrictTable, CurrentGyomu.業務コード, std::nullopt);
    units_.LoadRounds(kRoundTable);
    SS_Kai->Fill(units_.Rows(UnitList::Level::Round));
    colourRounds();
    loading_ = false;
    if (SS_Kai->MaxRows() > 0) {
        SS_Kai->Select(1, 3);
    } else {
        ShowDistrictLine(Label1_3, Label2[2], Label2[3], isDamEdition(), nullptr, QString());
        vaSpread1->setEnabled(false);
        Command1[2]->setEnabled(false);
        Command2[1]->setEnabled(false);
    }
}

void Syo_G_Kekka_Sou::ReleaseLists()
{
    rows_.clear();
    units_.districts.clear();
}

int Syo_G_Kekka_Sou::FindRow(int32_t district, int32_t round) const { return SS_Kai->FindRow({{1, district}, {2, round}}); }

void ColourPlantRoundsWithResults(UnitGrid* grid, const QString& settingTable, const QString& resultTable)
{
    // A round is shaded once its setting has species rows.
    ColourUnitRows(grid, [&](int row) {
        return CLng(inputDb().Scalar(QStringLiteral("SELECT Count(*) FROM ") + resultTable + QStringLiteral(" r JOIN ") + settingTable +
                                         QStringLiteral(" s ON r.調査設定ID = s.調査設定ID WHERE s.業務コード = ? AND s.調査地区 = ? AND s.調査回 = ?"),
                                     {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(grid->Number(1, row))),
                                      Value(static_cast<int>(grid->Number(2, row)))})) > 0;
    });
}

void Syo_G_Kekka_Sou::colourRounds() { ColourPlantRoundsWithResults(SS_Kai, kSettingTable, kResultTable); }

void Syo_G_Kekka_Sou::setActiveQuietly(int col, int row)
{
    const bool was = loading_;
    loading_ = true;
    vaSpread1->SetActiveCell(col, row);
    loading_ = was;
}

void Syo_G_Kekka_Sou::markEdited()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

void Syo_G_Kekka_Sou::followActiveRow()
{
    const int row = vaSpread1->ActiveRow();
    Command1[2]->setEnabled(vaSpread1->DataRowCnt() > 0 && row >= 1 && row != vaSpread1->MaxRows());
    vaSpread1->FollowActiveRow();
}

QString Syo_G_Kekka_Sou::roundGisKey()
{
    return vb::CStr(inputDb().Scalar(QStringLiteral("SELECT GISリンクキー FROM T_植物相調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                     {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)),
                                      Value(static_cast<int>(round_))}));
}

// --------------------------------------------------------------------------
// The species rows

bool Syo_G_Kekka_Sou::LoadResults()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kResultTable, rs,
                           QStringLiteral("SELECT * FROM T_植物相調査結果 WHERE 調査設定ID = ? ORDER BY 入力順3, 入力順2, 入力順1"), false, kRsReadOnly,
                           {Value(static_cast<int>(SurveyContext.調査設定ID))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            ResultRow k;
            // A row without a name still loads: nothing stored is hidden.
            k.種名 = rs->Fields(QStringLiteral("種名")).StrOr();
            k.備考 = rs->Fields(QStringLiteral("備考")).StrOr();
            k.種コード = rs->Fields(QStringLiteral("種コード")).LngOr(0);
            k.目録階層コード = rs->Fields(QStringLiteral("目録階層コード")).LngOr(-1);
            for (int i = 0; i < 3; ++i) k.入力順[i] = rs->Fields(QStringLiteral("入力順%1").arg(i + 1)).LngOr(0);
            k.結果用GISリンクキー = rs->Fields(QStringLiteral("結果用GISリンクキー")).StrOr();
            rows_.push_back(k);
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        rows_.clear();
        return false;
    }
}

void Syo_G_Kekka_Sou::ShowResults()
{
    const bool was = loading_;
    loading_ = true;
    vaSpread1->SetReDraw(false);
    vaSpread1->SetMaxRows(0);
    const int n = static_cast<int>(rows_.size());
    vaSpread1->SetMaxRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        const ResultRow& k = rows_[static_cast<size_t>(r - 1)];
        vaSpread1->SetText(ColName, r, k.種名);
        vaSpread1->SetText(ColRemarks, r, k.備考);
        for (int i = 0; i < 3; ++i) vaSpread1->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
        vaSpread1->SetText(ColKey, r, k.結果用GISリンクキー);
        vaSpread1->SetText(ColCode, r, QString::number(k.種コード));
        vaSpread1->SetText(ColLayer, r, QString::number(k.目録階層コード));
    }
    vaSpread1->SetReDraw(true);
    // The grid always has an active cell, so the first move is a move too.
    vaSpread1->SetActiveCell(ColName, 1);
    loading_ = was;
}

void Syo_G_Kekka_Sou::ClearResults()
{
    rows_.clear();
    ShowResults();
}

bool Syo_G_Kekka_Sou::CheckResults()
{
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
        if (!CheckGridTextLength(vaSpread1, ColRemarks, r, false)) return false;
    }
    return true;
}

bool Syo_G_Kekka_Sou::ReadResults()
{
    try {
        std::vector<ResultRow> rows;
        for (int r = 1; r <= vaSpread1->DataRowCnt(); ++r) {
            ResultRow k;
            k.種名 = vaSpread1->GetText(ColName, r);
            k.備考 = vaSpread1->GetText(ColRemarks, r);
            for (int i = 0; i < 3; ++i) k.入力順[i] = cellNumber(vaSpread1->GetText(ColOrder1 + i, r));
            k.結果用GISリンクキー = vaSpread1->GetText(ColKey, r).trimmed();
            k.種コード = static_cast<int32_t>(cellNumber(vaSpread1->GetText(ColCode, r)));
            const QString layer = vaSpread1->GetText(ColLayer, r).trimmed();
            k.目録階層コード = layer.isEmpty() ? -1 : static_cast<int32_t>(cellNumber(layer));
            rows.push_back(k);
        }
        rows_ = std::move(rows);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Syo_G_Kekka_Sou::SaveResults()
{
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The rows go under the chosen round's own setting, or nowhere.
        SurveyContext.調査地区 = district_;
        SurveyContext.調査回 = round_;
        if (!FindOrCreateSurveySetting(kSettingTable)) throw VbError(3021, QStringLiteral("調査設定が見つかりません。"));
        const int32_t setting = SurveyContext.調査設定ID;
        const Value s(static_cast<int>(setting));
        const QString roundKey = roundGisKey();
        if (roundKey.isEmpty()) throw VbError(3021, QStringLiteral("調査回のGISリンクキーがありません。"));
        // A key or identity a row higher up already took is never written
        // twice: such a row is added as a row of its own.
        std::set<QString> takenKeys;
        std::set<int64_t> takenIds;
        for (size_t i = 0; i < rows_.size(); ++i) {
            ResultRow& k = rows_[i];
            if (takenKeys.count(k.結果用GISリンクキー) || takenIds.count(k.入力順[0])) {
                k.結果用GISリンクキー.clear();
                k.入力順[0] = 0;
            }
            // The stored row of the grid row: by its map key, else (a stored
            // row without one) by its identity; any other row is added.
            bool found = false;
            if (!k.結果用GISリンクキー.isEmpty()) {
                if (!OpenRecordset(kResultTable, rs, QStringLiteral("SELECT * FROM T_植物相調査結果 WHERE 調査設定ID = ? AND 結果用GISリンクキー = ?"), true,
                                   kRsDefault, {s, Value(k.結果用GISリンクキー)}))
                    throw VbError(3078, kResultTable + QStringLiteral("を開けませんでした。"));
                found = !rs->Eof();
                if (!found) CloseRecordset(rs);
            }
            if (!found && k.入力順[0] > 0) {
                if (!OpenRecordset(kResultTable, rs, QStringLiteral("SELECT * FROM T_植物相調査結果 WHERE 調査設定ID = ? AND 入力順1 = ?"), true, kRsDefault,
                                   {s, Value(static_cast<double>(k.入力順[0]))}))
                    throw VbError(3078, kResultTable + QStringLiteral("を開けませんでした。"));
                found = !rs->Eof();
                if (found && !rs->Fields(QStringLiteral("結果用GISリンクキー")).StrOr().isEmpty())
                    k.結果用GISリンクキー = rs->Fields(QStringLiteral("結果用GISリンクキー")).StrOr();
                else if (found) k.結果用GISリンクキー.clear();
                if (!found) CloseRecordset(rs);
            }
            if (found) {
                takenIds.insert(rs->Fields(QStringLiteral("入力順1")).LngOr(0));
                rs->Edit();
            } else {
                if (!OpenRecordset(kResultTable, rs, QStringLiteral("SELECT * FROM T_植物相調査結果 WHERE 調査設定ID = ?"), true, kRsDefault, {s}))
                    throw VbError(3078, kResultTable + QStringLiteral("を開けませんでした。"));
                rs->AddNew();
                rs->Fields(QStringLiteral("調査設定ID")) = s;
                k.結果用GISリンクキー.clear();
            }
            if (k.結果用GISリンクキー.isEmpty()) {
                QString next;
                if (!NewGisLinkKey(kResultTable, next, -1, SurveyContext.業務コード, district_, round_, -1, -1, -1, -1, roundKey) || next.isEmpty())
                    throw VbError(3021, QStringLiteral("結果用GISリンクキーを作成できませんでした。"));
                k.結果用GISリンクキー = roundKey + QLatin1Char('_') + next;
                rs->Fields(QStringLiteral("結果用GISリンクキー")) = Value(k.結果用GISリンクキー);
            }
            takenKeys.insert(k.結果用GISリンクキー);
            rs->Fields(QStringLiteral("種名")) = Value(k.種名);
            rs->Fields(QStringLiteral("備考")) = TextOrNull(k.備考);
            rs->Fields(QStringLiteral("種コード")) = k.種コード == 0 ? Value::null() : Value(static_cast<int>(k.種コード));
            rs->Fields(QStringLiteral("目録階層コード")) = k.目録階層コード == -1 ? Value::null() : Value(static_cast<int>(k.目録階層コード));
            rs->Fields(QStringLiteral("GISリンクキー")) = Value(roundKey);
            rs->Fields(QStringLiteral("入力順2")) = Value(static_cast<int>(i + 1));
            rs->Update();
            CloseRecordset(rs);
        }
        if (!MarkTableUpdated(kResultTable, setting)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Handlers

void Syo_G_Kekka_Sou::SS_Kai_LeaveCell(int, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow > SS_Kai->MaxRows()) return;
    if (!LeaveUnit([this] { return CheckResults() && ReadResults() && SaveResults(); }, [this] { colourRounds(); }, cancel)) return;
    district_ = SS_Kai->Number(1, newRow);
    round_ = SS_Kai->Number(2, newRow);
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
    // The round's setting exists from here on, even when no species is saved.
    settingReady_ = FindOrCreateSurveySetting(kSettingTable);
    loading_ = true;
    if (!settingReady_ || !LoadResults()) rows_.clear();
    ShowResults();
    loading_ = false;
    // Without its setting the round's rows could land elsewhere: no entry.
    vaSpread1->setEnabled(settingReady_);
    Command1[0]->setEnabled(false);
    Command2[0]->setEnabled(false);
    Command1[2]->setEnabled(vaSpread1->DataRowCnt() > 0);
    Command2[1]->setEnabled(vaSpread1->DataRowCnt() > 1);
    ShowDistrictLineOf(Label1_3, Label2[2], Label2[3], isDamEdition(), units_.districts, district_);
}

void Syo_G_Kekka_Sou::Command2_Click(int index)
{
    markEdited();
    vaSpread1->MoveActiveRow(index == 1);
    followActiveRow();
}

void Syo_G_Kekka_Sou::deleteActiveRow()
{
    const int n = vaSpread1->ActiveRow();
    if (n < 1 || n > vaSpread1->MaxRows()) return;
    if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
    const int64_t identity = cellNumber(vaSpread1->GetText(ColOrder1, n));
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
    // The stored row goes at once, and the setting with it once it is empty.
    if (identity > 0) {
        const int32_t setting = SurveyContext.調査設定ID;
        if (!DeleteRecords(kResultTable, QStringLiteral("SELECT * FROM T_植物相調査結果 WHERE 調査設定ID = ? AND 入力順1 = ?"), -1, true, setting,
                           {Value(static_cast<int>(setting)), Value(static_cast<double>(identity))}))
            return;
        DeleteEmptySurveySetting(kSettingTable);
    }
    vaSpread1->RemoveGridRow(n);
    followActiveRow();
    if (vaSpread1->DataRowCnt() == 0) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
        // The next save makes the setting again when the last row went with it.
        settingReady_ = false;
    }
    colourRounds();
}

void Syo_G_Kekka_Sou::Command1_Click(int index)
{
    Hourglass wait;
    switch (index) {
    case 0: {
        if (SS_Kai->MaxRows() == 0) return;
        if (!CheckResults() || !ReadResults()) return;
        // A failed save keeps the grid as typed and 保存 enabled.
        if (!SaveResults()) return;
        const int col = std::max(1, vaSpread1->ActiveCol());
        const int row = vaSpread1->ActiveRow();
        settingReady_ = true;
        loading_ = true;
        if (LoadResults()) ShowResults();
        loading_ = false;
        setActiveQuietly(col, std::min(std::max(row, 1), vaSpread1->MaxRows()));
        followActiveRow();
        colourRounds();
        Command1[0]->setEnabled(false);
        break;
    }
    case 1: close(); break;
    case 2: deleteActiveRow(); break;
    default: break;
    }
}

}  // namespace fendle
