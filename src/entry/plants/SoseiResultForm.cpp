/*
 * Edits the species rows of a composition quadrat round, with rows_ standing between the table and
 * the grid. Choosing a round finds or makes its survey setting, LoadResults fills rows_ from it
 * and ShowResults fills the grid; saving goes back through CheckResults, ReadResults and
 * SaveResults, in that order. The setting ID passes between these steps in SurveyContext, while
 * district_ and round_ hold the chosen round. loading_ is set while code fills the grid, so that
 * this doesn't count as the user's edits.
 */
#include "entry/plants/SoseiResultForm.h"

#include "entry/common/FormHeader.h"
#include "entry/plants/PlantResultForm.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

using vb::CLng;

namespace {

const QString kResultTable = QStringLiteral("T_植物組成調査結果");
const QString kSettingTable = QStringLiteral("T_植物組成調査設定");

Database& inputDb() { return *AppDb.InputDb; }

bool isDamEdition() { return AppConfig.Systemflag == 1; }

// A blank cell gives 0, which for 入力順1 means a row not stored yet. Val reads the leading number
// only, so "12a" gives 12.
int64_t cellNumber(const QString& t) { return t.trimmed().isEmpty() ? 0 : static_cast<int64_t>(vb::Val(t)); }

// 被度: 1 to 5, "+" or "r" (exactly), or nothing.
bool isCoverClass(const QString& t)
{
    // The two signs must be let through before the conversion, which fails on them.
    if (t.isEmpty() || t == QStringLiteral("+") || t == QStringLiteral("r")) return true;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v >= 1 && v <= 5;
}

}  // namespace

Syo_G_Kekka_Sosei::Syo_G_Kekka_Sosei(QWidget* parent)
    : EntryForm(QStringLiteral("Syo_G_Kekka_Sosei"), QStringLiteral("群落組成結果データ入力"), parent)
{
    build();
}

void Syo_G_Kekka_Sosei::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, Label1_3, QStringLiteral("Label1(3)"), 80);
    // The shared header captions this line 地区番号, but the unit here is a quadrat. The label is
    // found by its text, so this has to follow AddDistrictHeader.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QStringLiteral("地区番号")) l->setText(QStringLiteral("コドラート番号"));

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    auto* pick = new QGroupBox(QStringLiteral("調査回選択"), this);
    auto* pickLayout = new QVBoxLayout(pick);
    SS_Kai = new UnitGrid(QStringLiteral("SS_Kai"), pick);
    // The first two columns must stay the 調査地区 and 調査回 numbers: FindRow and SS_Kai_LeaveCell read
    // them by position.
    SS_Kai->SetColumns({{QStringLiteral("地区"), 5, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                        {QStringLiteral("回"), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                        {QStringLiteral("地区番号"), 12, false, [](const UnitRow& u) { return u.district->地区番号; }},
                        {QStringLiteral("季節"), 4, false, [](const UnitRow& u) { return UnitList::SeasonName(u.round->季節コード); }}});
    pickLayout->addWidget(SS_Kai, 1);
    mid->addWidget(pick, 2);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* right = new QVBoxLayout(Frame2);
    vaSpread1 = new ResultGrid(Frame2);
    vaSpread1->SetSpeciesColumn(ColName);
    vaSpread1->SetMaxCols(ColCode);
    vaSpread1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("和名"),     QStringLiteral("階層"),     QStringLiteral("被度"),
                                 QStringLiteral("群度"),     QStringLiteral("入力順１"), QStringLiteral("入力順２"),
                                 QStringLiteral("入力順３"), QStringLiteral("目録階層コード"), QStringLiteral("種コード")};
    const double widths[9] = {21.5, 5, 6, 6, 6, 6, 6, 6, 6};
    for (int c = 1; c <= ColCode; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        // Row -1 addresses the whole column. The type has to belong to the column, because
        // ShowResults drops all rows and makes new ones.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColName: vaSpread1->SetTypeMaxEditLen(kNameBytes); break;
        case ColLayer: vaSpread1->SetCellType(CellTypeComboBox); break;
        case ColCover: vaSpread1->SetTypeMaxEditLen(1); break;
        case ColSocial:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(1);
            vaSpread1->SetTypeNumberMax(5);
            break;
        // The order numbers and catalog codes stay in hidden cells of their row, from where
        // ReadResults and deleteActiveRow take the row's identity.
        default: vaSpread1->SetColHidden(true); break;
        }
    }
    // The grid gets the flag's address, not its value, so it can see later changes of loading_.
    vaSpread1->FollowLoadingFlag(&loading_);
    right->addWidget(vaSpread1, 1);
    auto* moves = new QHBoxLayout;
    right->addLayout(moves);
    const QStringList moveCaptions = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(moveCaptions[i], Frame2);
        Command2[i]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        moves->addWidget(Command2[i]);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    moves->addStretch();
    vaSpread1->SetMoveButtons(Command2[0], Command2[1]);
    mid->addWidget(Frame2, 4);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});

    connect(SS_Kai, &UnitGrid::UnitChanging, this, &Syo_G_Kekka_Sosei::SS_Kai_LeaveCell);
    connect(vaSpread1, &ResultGrid::CellEdited, this, [this] { markEdited(); });
    connect(vaSpread1, &ResultGrid::ActiveRowChanged, this, [this] { followActiveRow(); });
    resize(960, 540);
}

void Syo_G_Kekka_Sosei::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    loading_ = true;
    Command1[0]->setEnabled(false);
    Command2[0]->setEnabled(false);
    Label2[0]->setText(QString::number(SurveyContext.業務コード));
    Label2[1]->setText(SurveyContext.業務名);
    Label2[4]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    QStringList marks;
    const auto& layers = MasterCacheLists.植生階層マスタ;
    // The layer list counts from 1 and the combo from 0, so entry i - 1 is layers[i]. ShowResults
    // and ReadResults convert by that rule; leaving a layer out here would shift every code after
    // it.
    for (int i = 1; i <= UBound(layers); ++i) marks << (layers[i].Remark.isEmpty() ? layers[i].Name : layers[i].Remark);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColLayer);
    vaSpread1->SetTypeComboBoxList(marks.join(QLatin1Char('\t')));
    units_.LoadDistricts(QStringLiteral("T_植物組成調査地区"), CurrentGyomu.業務コード, std::nullopt);
    units_.LoadRounds(QStringLiteral("T_植物組成調査回"));
    SS_Kai->Fill(units_.Rows(UnitList::Level::Round));
    colourRounds();
    loading_ = false;
    if (SS_Kai->MaxRows() > 0) {
        // Choosing the first round loads its rows through SS_Kai_LeaveCell; Form_Load reads no
        // results itself.
        SS_Kai->Select(1, 3);
    } else {
        // With no round stored, the entry part and its buttons are closed and only 終了 stays
        // usable.
        ShowDistrictLine(Label1_3, Label2[2], Label2[3], isDamEdition(), nullptr, QString());
        Frame2->setEnabled(false);
        Command1[2]->setEnabled(false);
        Command2[1]->setEnabled(false);
    }
}

void Syo_G_Kekka_Sosei::ReleaseLists()
{
    rows_.clear();
    units_.districts.clear();
}

int Syo_G_Kekka_Sosei::FindRow(int32_t district, int32_t round) const { return SS_Kai->FindRow({{1, district}, {2, round}}); }

void Syo_G_Kekka_Sosei::colourRounds() { ColourPlantRoundsWithResults(SS_Kai, kSettingTable, kResultTable); }

void Syo_G_Kekka_Sosei::markEdited()
{
    // Filling the grid from code must not enable 保存, or a round just loaded would look unsaved.
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

void Syo_G_Kekka_Sosei::followActiveRow()
{
    const int row = vaSpread1->ActiveRow();
    // The last grid row is the empty one for new input and can't be deleted. With 3 rows shown
    // MaxRows is 4, so 行削除 is open on rows 1 to 3 and closed on row 4.
    Command1[2]->setEnabled(vaSpread1->DataRowCnt() > 0 && row >= 1 && row != vaSpread1->MaxRows());
    vaSpread1->FollowActiveRow();
}

// Needs SurveyContext.調査設定ID to be that of the chosen round, so FindOrCreateSurveySetting has to
// succeed first. On failure rows_ is left empty and the result is false, so no half-read list can
// be shown.
bool Syo_G_Kekka_Sosei::LoadResults()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kResultTable, rs, QStringLiteral("SELECT * FROM T_植物組成調査結果 WHERE 調査設定ID = ? ORDER BY 入力順3, 入力順2, 入力順1"), false,
                           kRsReadOnly, {Value(static_cast<int>(SurveyContext.調査設定ID))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            ResultRow k;
            k.種名 = rs->Fields(QStringLiteral("種名")).StrOr();
            const Value layer = rs->Fields(QStringLiteral("植生階層コード")).Value();
            // Kept as text, with null as empty, because ShowResults compares it with the master
            // code as text.
            k.植生階層コード = layer.isNull() ? QString() : vb::CStr(layer);
            k.被度 = rs->Fields(QStringLiteral("被度")).StrOr();
            k.群度 = rs->Fields(QStringLiteral("群度")).StrOr();
            for (int i = 0; i < 3; ++i) k.入力順[i] = rs->Fields(QStringLiteral("入力順%1").arg(i + 1)).LngOr(0);
            // Null becomes -1 here and 0 for 種コード below; SaveResults turns the same two values
            // back into null when it adds a row.
            k.目録階層コード = rs->Fields(QStringLiteral("目録階層コード")).LngOr(-1);
            k.種コード = rs->Fields(QStringLiteral("種コード")).LngOr(0);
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

void Syo_G_Kekka_Sosei::ShowResults()
{
    // Callers may already have loading_ set and still have work to do under it, so the earlier
    // value is put back at the end instead of false.
    const bool was = loading_;
    loading_ = true;
    vaSpread1->SetReDraw(false);
    // Going through 0 rows discards the old cells. Without it a layer choice from the previous
    // round could stay in a row whose own code matches no layer.
    vaSpread1->SetMaxRows(0);
    const int n = static_cast<int>(rows_.size());
    vaSpread1->SetMaxRows(n + 1);
    const auto& layers = MasterCacheLists.植生階層マスタ;
    for (int r = 1; r <= n; ++r) {
        const ResultRow& k = rows_[static_cast<size_t>(r - 1)];
        vaSpread1->SetText(ColName, r, k.種名);
        for (int i = 1; i <= UBound(layers); ++i)
            if (QString::number(layers[i].Code) == k.植生階層コード) {
                vaSpread1->SetRow(r);
                vaSpread1->SetCol(ColLayer);
                vaSpread1->SetTypeComboBoxCurSel(i - 1);
                break;
            }
        vaSpread1->SetText(ColCover, r, k.被度);
        vaSpread1->SetText(ColSocial, r, k.群度);
        for (int i = 0; i < 3; ++i) vaSpread1->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
        vaSpread1->SetText(ColCatalogLayer, r, QString::number(k.目録階層コード));
        vaSpread1->SetText(ColCode, r, QString::number(k.種コード));
    }
    if (n > 0) vaSpread1->SetHeaderText(0, ColName, QStringLiteral("種名"));
    vaSpread1->SetReDraw(true);
    vaSpread1->SetActiveCell(ColName, 1);
    loading_ = was;
}

bool Syo_G_Kekka_Sosei::CheckResults()
{
    // Only rows up to the last one with data are checked, which leaves out the empty input row. 群度
    // has no check here, as its integer cell is limited to 1 to 5.
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
        if (!CheckGridTextLength(vaSpread1, ColLayer, r, true)) return false;
        if (!isCoverClass(vaSpread1->GetText(ColCover, r))) {
            ShowErrorMessage(QStringLiteral("「1～5,+,r」以外は入力できません。"), vbCritical);
            vaSpread1->SetActiveCell(ColCover, r);
            vaSpread1->setFocus();
            return false;
        }
    }
    return true;
}

bool Syo_G_Kekka_Sosei::ReadResults()
{
    // Read into a local list and moved into rows_ at the end, so rows_ is replaced as a whole.
    std::vector<ResultRow> rows;
    const auto& layers = MasterCacheLists.植生階層マスタ;
    for (int r = 1; r <= vaSpread1->DataRowCnt(); ++r) {
        ResultRow k;
        k.種名 = vaSpread1->GetText(ColName, r);
        vaSpread1->SetRow(r);
        vaSpread1->SetCol(ColLayer);
        const int layer = vaSpread1->TypeComboBoxCurSel();
        // Combo choice 2 is layers[3]. No choice is -1 and gives an empty code, which SaveResults
        // stores as null.
        k.植生階層コード = layer >= 0 && layer + 1 <= UBound(layers) ? QString::number(layers[layer + 1].Code) : QString();
        k.被度 = vaSpread1->GetText(ColCover, r);
        k.群度 = vaSpread1->GetText(ColSocial, r);
        for (int i = 0; i < 3; ++i) k.入力順[i] = cellNumber(vaSpread1->GetText(ColOrder1 + i, r));
        const QString cat = vaSpread1->GetText(ColCatalogLayer, r).trimmed();
        // Blank must become -1, not the 0 of cellNumber, because only -1 is stored as null.
        k.目録階層コード = cat.isEmpty() ? -1 : static_cast<int32_t>(cellNumber(cat));
        k.種コード = static_cast<int32_t>(cellNumber(vaSpread1->GetText(ColCode, r)));
        rows.push_back(k);
    }
    rows_ = std::move(rows);
    return true;
}

// Writes rows_ as ReadResults left it, editing stored rows and adding new ones. It deletes
// nothing: rows leave the table through deleteActiveRow. The commit comes after all rows and the
// update mark, so a VbError on the way skips it.
bool Syo_G_Kekka_Sosei::SaveResults()
{
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The rows go under the chosen round's own setting, or nowhere.
        SurveyContext.調査地区 = district_;
        SurveyContext.調査回 = round_;
        // This also makes the setting again after deleteActiveRow removed it with the last row,
        // and it refreshes 調査設定ID, so the ID is read only afterwards.
        if (!FindOrCreateSurveySetting(kSettingTable)) throw VbError(3021, QStringLiteral("調査設定が見つかりません。"));
        const int32_t setting = SurveyContext.調査設定ID;
        const Value s(static_cast<int>(setting));
        const QString gis = vb::CStr(inputDb().Scalar(QStringLiteral("SELECT GISリンクキー FROM T_植物組成調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                                      {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)),
                                                       Value(static_cast<int>(round_))}));
        std::vector<int64_t> taken;
        for (size_t i = 0; i < rows_.size(); ++i) {
            ResultRow& k = rows_[i];
            // Two rows must not write to the same stored row. If two carry 入力順1 = 7, the first
            // edits row 7 and the second is set to 0 and added as a new row; otherwise it would
            // overwrite the first.
            if (std::find(taken.begin(), taken.end(), k.入力順[0]) != taken.end()) k.入力順[0] = 0;
            if (!EditOrAddByIdentity(rs, kResultTable, QStringLiteral(" WHERE 調査設定ID = ?"), {s}, QStringLiteral("入力順1"), k.入力順[0])) {
                // Catalog codes are written when the row is added; later the name check keeps them.
                rs->Fields(QStringLiteral("調査設定ID")) = s;
                rs->Fields(QStringLiteral("目録階層コード")) = k.目録階層コード == -1 ? Value::null() : Value(static_cast<int>(k.目録階層コード));
                rs->Fields(QStringLiteral("種コード")) = k.種コード == 0 ? Value::null() : Value(static_cast<int>(k.種コード));
            }
            taken.push_back(k.入力順[0]);
            rs->Fields(QStringLiteral("種名")) = Value(k.種名);
            rs->Fields(QStringLiteral("植生階層コード")) = TextOrNull(k.植生階層コード);
            rs->Fields(QStringLiteral("被度")) = TextOrNull(k.被度);
            rs->Fields(QStringLiteral("群度")) = TextOrNull(k.群度);
            rs->Fields(QStringLiteral("GISリンクキー")) = Value(gis);
            // The position in the grid becomes 入力順2, which is how moved rows keep their place: the
            // third row gets 3 whatever its 入力順1. LoadResults sorts by it within equal 入力順3.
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

void Syo_G_Kekka_Sosei::SS_Kai_LeaveCell(int, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow > SS_Kai->MaxRows()) return;
    // The save inside uses district_ and round_, which still name the round being left. They may
    // change only after this call, or the old round's rows would be stored under the new one. When
    // it returns false the round isn't changed.
    if (!LeaveUnit([this] { return CheckResults() && ReadResults() && SaveResults(); }, [this] { colourRounds(); }, cancel)) return;
    district_ = SS_Kai->Number(1, newRow);
    round_ = SS_Kai->Number(2, newRow);
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
    // The round's setting exists from here on, even when no species is saved.
    settingReady_ = FindOrCreateSurveySetting(kSettingTable);
    loading_ = true;
    // If the setting or the load fails, the grid is emptied, so the previous round's rows never
    // stand under the new round.
    if (!settingReady_ || !LoadResults()) rows_.clear();
    ShowResults();
    loading_ = false;
    vaSpread1->setEnabled(settingReady_);
    // A freshly loaded round has nothing to save, and its active row is the first, so it can't
    // move up. Moving down needs a second row.
    Command1[0]->setEnabled(false);
    Command2[0]->setEnabled(false);
    Command1[2]->setEnabled(vaSpread1->DataRowCnt() > 0);
    Command2[1]->setEnabled(vaSpread1->DataRowCnt() > 1);
    ShowDistrictLineOf(Label1_3, Label2[2], Label2[3], isDamEdition(), units_.districts, district_);
}

void Syo_G_Kekka_Sosei::Command2_Click(int index)
{
    // A move changes the stored order, so it counts as an edit. markEdited opens 行削除 whatever the
    // row, so followActiveRow comes last and sets it for the row's new position.
    markEdited();
    vaSpread1->MoveActiveRow(index == 1);
    followActiveRow();
}

void Syo_G_Kekka_Sosei::deleteActiveRow()
{
    const int n = vaSpread1->ActiveRow();
    if (n < 1 || n > vaSpread1->MaxRows()) return;
    if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
    // A row not saved yet has identity 0: it leaves the grid only and the table isn't touched. For
    // a stored row the grid row goes only after the table delete succeeded, so the two stay in
    // step.
    const int64_t identity = cellNumber(vaSpread1->GetText(ColOrder1, n));
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
    // The stored row of its own identity goes at once, the setting with the last one.
    if (identity > 0 && !DeleteResultRow(kResultTable, SurveyContext.調査設定ID, QStringLiteral("入力順1"), identity)) return;
    vaSpread1->RemoveGridRow(n);
    followActiveRow();
    // With the last row gone there is nothing left to save or delete, until an edit opens both
    // buttons again.
    if (vaSpread1->DataRowCnt() == 0) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    }
    colourRounds();
}

void Syo_G_Kekka_Sosei::Command1_Click(int index)
{
    Hourglass wait;
    switch (index) {
    case 0: {
        if (SS_Kai->MaxRows() == 0) return;
        // A failed check or save keeps the grid as typed and 保存 enabled.
        if (!CheckResults() || !ReadResults() || !SaveResults()) return;
        // The position is taken before the reload, because ShowResults puts the active cell back
        // on row 1.
        const int col = std::max(1, vaSpread1->ActiveCol());
        const int row = vaSpread1->ActiveRow();
        loading_ = true;
        // The reload brings the 入力順1 of newly added rows into their hidden cells. Without it they
        // would still read as 0, and the next save would add them a second time.
        if (LoadResults()) ShowResults();
        // The grid may have fewer rows now. From row 8, with 5 rows stored, MaxRows is 6 and the
        // cell goes to row 6.
        vaSpread1->SetActiveCell(col, std::min(std::max(row, 1), vaSpread1->MaxRows()));
        loading_ = false;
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
