#include "entry/plants/CrossSectionResultForm.h"

#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCells.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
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

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

using vb::CLng;

namespace {

const QString kCrossSectionResultResultTable = QStringLiteral("T_植生断面調査結果");
const QString kCrossSectionResultRoundTable = QStringLiteral("T_植生断面調査回");
const QString kCrossSectionResultDistrictTable = QStringLiteral("T_植生断面調査地区");

Database& inputDb() { return *AppDb.InputDb; }

bool isDamEdition() { return AppConfig.Systemflag == 1; }

int64_t cellNumber(const QString& t) { return t.trimmed().isEmpty() ? 0 : static_cast<int64_t>(vb::Val(t)); }

}  // namespace

Sho_Danmen::Sho_Danmen(QWidget* parent) : EntryForm(QStringLiteral("Sho_Danmen"), QStringLiteral("植生断面調査結果入力"), parent)
{
    build();
}

void Sho_Danmen::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, Label1_3, QStringLiteral("Label1(3)"), 80);

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    auto* pick = new QGroupBox(QStringLiteral("調査回選択"), this);
    auto* pickLayout = new QVBoxLayout(pick);
    SS_Kai = new UnitGrid(QStringLiteral("SS_Kai"), pick);
    auto round = [](const UnitRow& u) { return QString::number(u.round->調査回); };
    SS_Kai->SetColumns({{QStringLiteral("地区"), 5, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                        {QStringLiteral("回"), 4, true, round},
                        {QStringLiteral("地区番号"), 8, false, [](const UnitRow& u) { return u.district->地区番号; }},
                        {QStringLiteral("調査回"), 4, false, round}});
    pickLayout->addWidget(SS_Kai, 1);
    mid->addWidget(pick, 1);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* right = new QVBoxLayout(Frame1);
    vaSpread1 = new ResultGrid(Frame1);
    vaSpread1->SetSpeciesColumn(ColName);
    vaSpread1->SetMaxCols(ColOrder3);
    vaSpread1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("和名"),     QStringLiteral("植生基本分類名"), QStringLiteral("植生群落"),
                                 QStringLiteral("植生階層"), QStringLiteral("距離1  （ｍ）"),  QStringLiteral("距離2  （ｍ）"),
                                 QStringLiteral("群落コード（非表示）"), QStringLiteral("種コード"), QStringLiteral("目録階層コード"),
                                 QStringLiteral("入力順１"), QStringLiteral("入力順２"),       QStringLiteral("入力順３")};
    const double widths[12] = {17, 30, 20, 9.12, 5.5, 5.5, 6, 6, 6, 6, 6, 6};
    for (int c = 1; c <= ColOrder3; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColName: vaSpread1->SetTypeMaxEditLen(kNameBytes); break;
        case ColClass:
        case ColCommunity:
        case ColLayer: vaSpread1->SetCellType(CellTypeComboBox); break;
        case ColDist1:
        case ColDist2:
            vaSpread1->SetCellType(CellTypeFloat);
            vaSpread1->SetTypeFloatDecimalPlaces(1);
            vaSpread1->SetTypeNumberMin(-9999.9);
            vaSpread1->SetTypeNumberMax(9999.9);
            break;
        default: vaSpread1->SetColHidden(true); break;
        }
    }
    vaSpread1->FollowLoadingFlag(&loading_);
    right->addWidget(vaSpread1, 1);
    mid->addWidget(Frame1, 4);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QString(), QStringLiteral("行削除")});
    ShowTitlePictures();
    Command1[2]->hide();

    connect(SS_Kai, &UnitGrid::UnitChanging, this, &Sho_Danmen::SS_Kai_LeaveCell);
    connect(vaSpread1, &ResultGrid::CellEdited, this, [this](int col, int row) { onCellEdited(col, row); });
    connect(vaSpread1, &ResultGrid::ActiveRowChanged, this, [this] { followActiveRow(); });
    unlistedLayers_ = new UnlistedCells(vaSpread1, {ColLayer}, [this](int row) { return cellNumber(vaSpread1->GetText(ColOrder1, row)); },
                                        [this] { return loading_; });
    connect(vaSpread1, &SpreadGrid::KeyDown, this, [this](int& keyCode, int) {
        // Delete empties a list cell (the class, community or layer).
        const int col = vaSpread1->ActiveCol();
        const int row = vaSpread1->ActiveRow();
        if (keyCode != 46 || col < ColClass || col > ColLayer || row < 1) return;
        keyCode = 0;
        vaSpread1->SetCol(col);
        vaSpread1->SetRow(row);
        const bool keptLayer = col == ColLayer && unlistedLayers_->Keeps(row, ColLayer);
        if (vaSpread1->TypeComboBoxCurSel() < 0 && vaSpread1->GetText(col, row).isEmpty() && !keptLayer) return;
        vaSpread1->SetTypeComboBoxCurSel(-1);
        vaSpread1->SetText(col, row, QString());
        if (col == ColLayer) unlistedLayers_->Drop(row, ColLayer);
        Q_EMIT vaSpread1->Change(col, row);
    });
    resize(1100, 560);
}

void Sho_Danmen::Form_Load()
{
    QPushButton* pictured[3] = {Command1[0], Command1[1], Command1[3]};
    SetCommandPictures(pictured, PictureStore::RowDeleteButton);
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(SurveyContext.業務コード));
    Label2[1]->setText(SurveyContext.業務名);
    Label2[4]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    LoadPlantCommunityList(communities_, -1);
    // The class and layer lists of every row.
    QStringList layers;
    const auto& layerList = MasterCacheLists.植生階層マスタ;
    for (int i = 1; i <= UBound(layerList); ++i) layers << layerList[i].Name;
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColClass);
    vaSpread1->SetTypeComboBoxList(ClassTexts().join(QLatin1Char('\t')));
    vaSpread1->SetCol(ColLayer);
    vaSpread1->SetTypeComboBoxList(layers.join(QLatin1Char('\t')));

    units_.LoadDistricts(kCrossSectionResultDistrictTable, CurrentGyomu.業務コード, std::nullopt);
    units_.LoadRounds(kCrossSectionResultRoundTable);  // stored cross-sections only
    SS_Kai->Fill(units_.Rows(UnitList::Level::Round));
    colourRounds();
    loading_ = false;
    if (SS_Kai->MaxRows() > 0) {
        SS_Kai->Select(1, 3);
    } else {
        ShowDistrictLine(Label1_3, Label2[2], Label2[3], isDamEdition(), nullptr, QString());
        Frame1->setEnabled(false);
        Command1[3]->setEnabled(false);
    }
}

void Sho_Danmen::ReleaseLists()
{
    rows_.clear();
    communities_.clear();
    units_.districts.clear();
}

QStringList Sho_Danmen::ClassTexts() const
{
    QStringList out;
    const auto& classes = MasterCacheLists.植生基本分類マスタ;
    for (int i = 1; i <= UBound(classes); ++i) {
        const VegetationClassRecord& r = classes[i];
        out << (r.植生基本細分類名.isEmpty() ? r.植生基本分類名 : r.植生基本分類名 + QLatin1Char('-') + r.植生基本細分類名);
    }
    return out;
}

std::vector<const PlantCommunityRow*> Sho_Danmen::CommunitiesOf(int32_t vegetationClass) const
{
    std::vector<const PlantCommunityRow*> out;
    if (vegetationClass <= 0) return out;
    for (const PlantCommunityRow& c : communities_)
        if (c.植生基本分類コード == vegetationClass) out.push_back(&c);
    return out;
}

int Sho_Danmen::FindRow(int32_t district, int32_t round) const { return SS_Kai->FindRow({{1, district}, {2, round}}); }

void Sho_Danmen::colourRounds()
{
    ColourUnitRows(SS_Kai, [this](int row) {
        return CLng(inputDb().Scalar(QStringLiteral("SELECT Count(*) FROM T_植生断面調査結果 r JOIN T_植生断面調査回 k ON r.調査断面ID = k.調査断面ID "
                                                    "WHERE k.業務コード = ? AND k.調査地区 = ? AND k.調査回 = ?"),
                                     {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(SS_Kai->Number(1, row))),
                                      Value(static_cast<int>(SS_Kai->Number(2, row)))})) > 0;
    });
}

int Sho_Danmen::lastRow() const
{
    // An empty grid counts all its rows, so that its first row is checked.
    const int n = vaSpread1->DataRowCnt();
    return n > 0 ? n : vaSpread1->MaxRows();
}

void Sho_Danmen::followActiveRow()
{
    const int row = vaSpread1->ActiveRow();
    Command1[3]->setEnabled(vaSpread1->DataRowCnt() > 0 && row >= 1 && row != vaSpread1->MaxRows());
}

// --------------------------------------------------------------------------
// Cells

void Sho_Danmen::setCommunityList(int row, int32_t vegetationClass)
{
    QStringList names;
    for (const PlantCommunityRow* c : CommunitiesOf(vegetationClass)) names << c->植生群落名;
    vaSpread1->SetRow(row);
    vaSpread1->SetCol(ColCommunity);
    vaSpread1->SetTypeComboBoxList(names.join(QLatin1Char('\t')));
    vaSpread1->SetTypeComboBoxCurSel(-1);
    vaSpread1->SetText(ColCommunity, row, QString());
}

void Sho_Danmen::onCellEdited(int col, int row)
{
    if (loading_) return;
    if (col == ColLayer) unlistedLayers_->Drop(row, ColLayer);
    const bool was = loading_;
    loading_ = true;
    if (col == ColClass) {
        // A class change empties the row's community and offers the class's own.
        vaSpread1->SetRow(row);
        vaSpread1->SetCol(ColClass);
        const int index = vaSpread1->TypeComboBoxCurSel();
        setCommunityList(row, index >= 0 ? index + 1 : 0);
        vaSpread1->SetText(ColCommunityCode, row, QString());
    } else if (col == ColCommunity) {
        // The chosen entry's own community, never a namesake of another class.
        vaSpread1->SetRow(row);
        vaSpread1->SetCol(ColClass);
        const int cls = vaSpread1->TypeComboBoxCurSel() + 1;
        vaSpread1->SetCol(ColCommunity);
        const int index = vaSpread1->TypeComboBoxCurSel();
        const auto list = CommunitiesOf(cls);
        vaSpread1->SetText(ColCommunityCode, row,
                           index >= 0 && index < static_cast<int>(list.size()) ? QString::number(list[static_cast<size_t>(index)]->植生群落コード) : QString());
    }
    loading_ = was;
    Command1[0]->setEnabled(true);
    followActiveRow();
}

// --------------------------------------------------------------------------
// The species rows

bool Sho_Danmen::LoadResults()
{
    rows_.clear();
    sectionId_ = 0;
    RecordsetPtr rs;
    try {
        const Value id = inputDb().Scalar(QStringLiteral("SELECT 調査断面ID FROM T_植生断面調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                          {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)),
                                           Value(static_cast<int>(round_))});
        if (id.isNullOrEmpty()) return false;
        sectionId_ = CLng(id);
        if (!OpenRecordset(kCrossSectionResultResultTable, rs,
                           QStringLiteral("SELECT * FROM T_植生断面調査結果 WHERE 調査断面ID = ? AND 調査地区 = ? AND 調査回 = ? ORDER BY 入力順3, 入力順2, 入力順1"),
                           false, kRsReadOnly, {Value(static_cast<int>(sectionId_)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            ResultRow k;
            k.種名 = rs->Fields(QStringLiteral("種名")).StrOr();
            k.植生群落コード = rs->Fields(QStringLiteral("植生群落コード")).LngOr(0);
            k.植生階層コード = rs->Fields(QStringLiteral("植生階層コード")).LngOr(0);
            k.距離1 = rs->Fields(QStringLiteral("距離1")).Value().isNull() ? 0 : vb::CDbl(rs->Fields(QStringLiteral("距離1")).Value());
            k.距離2 = rs->Fields(QStringLiteral("距離2")).Value().isNull() ? 0 : vb::CDbl(rs->Fields(QStringLiteral("距離2")).Value());
            k.種コード = rs->Fields(QStringLiteral("種コード")).LngOr(0);
            k.目録階層コード = rs->Fields(QStringLiteral("目録階層コード")).LngOr(-1);
            for (int i = 0; i < 3; ++i) k.入力順[i] = rs->Fields(QStringLiteral("入力順%1").arg(i + 1)).LngOr(0);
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

void Sho_Danmen::ShowResults()
{
    const bool was = loading_;
    loading_ = true;
    vaSpread1->SetReDraw(false);
    vaSpread1->SetMaxRows(0);
    const int n = static_cast<int>(rows_.size());
    vaSpread1->SetMaxRows(n + 1);
    const auto& layers = MasterCacheLists.植生階層マスタ;
    unlistedLayers_->Clear();
    for (int r = 1; r <= n + 1; ++r) setCommunityList(r, 0);
    for (int r = 1; r <= n; ++r) {
        const ResultRow& k = rows_[static_cast<size_t>(r - 1)];
        vaSpread1->SetText(ColName, r, k.種名);
        const auto it = std::find_if(communities_.begin(), communities_.end(),
                                     [&](const PlantCommunityRow& c) { return k.植生群落コード != 0 && c.植生群落コード == k.植生群落コード; });
        if (it != communities_.end()) {
            vaSpread1->SetRow(r);
            vaSpread1->SetCol(ColClass);
            vaSpread1->SetTypeComboBoxCurSel(it->植生基本分類コード - 1);
            setCommunityList(r, it->植生基本分類コード);
            const auto list = CommunitiesOf(it->植生基本分類コード);
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i]->植生群落コード == k.植生群落コード) vaSpread1->SetTypeComboBoxCurSel(static_cast<int>(i));
        }
        for (int i = 1; i <= UBound(layers); ++i)
            if (layers[i].Code == k.植生階層コード) {
                vaSpread1->SetRow(r);
                vaSpread1->SetCol(ColLayer);
                vaSpread1->SetTypeComboBoxCurSel(i - 1);
                break;
            }
        // as stored: the cells show one decimal
        vaSpread1->SetText(ColDist1, r, vb::NumberText(k.距離1));
        vaSpread1->SetText(ColDist2, r, vb::NumberText(k.距離2));
        vaSpread1->SetText(ColCommunityCode, r, QString::number(k.植生群落コード));
        vaSpread1->SetText(ColCode, r, QString::number(k.種コード));
        vaSpread1->SetText(ColCatalogLayer, r, QString::number(k.目録階層コード));
        for (int i = 0; i < 3; ++i) vaSpread1->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
        // A code the list does not offer shows no choice and is kept for the save.
        unlistedLayers_->Keep(r, ColLayer, k.植生階層コード, 0);
    }
    vaSpread1->SetReDraw(true);
    vaSpread1->SetActiveCell(ColName, 1);
    loading_ = was;
}

bool Sho_Danmen::CheckResults()
{
    const int n = lastRow();
    for (int r = 1; r <= n; ++r)
        if (!CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
    for (int r = 1; r <= n; ++r)
        if (!CheckGridTextLength(vaSpread1, ColClass, r, true)) return false;
    for (int r = 1; r <= n; ++r)
        if (!CheckGridTextLength(vaSpread1, ColCommunity, r, true)) return false;
    for (int m = 1; m <= n; ++m)
        for (int e = 1; e <= n; ++e) {
            if (e == m) continue;
            bool same = true;
            for (int c = ColName; c <= ColDist2 && same; ++c) same = vaSpread1->GetText(c, m) == vaSpread1->GetText(c, e);
            if (!same) continue;
            ShowErrorMessage(QStringLiteral("既にこのデータは入力されています。") + QStringLiteral("\r\n") + QStringLiteral("違うデータを入力してください。"),
                             vbCritical);
            vaSpread1->SetActiveCell(ColName, e);
            vaSpread1->setFocus();
            return false;
        }
    return true;
}

bool Sho_Danmen::ReadResults()
{
    try {
        std::vector<ResultRow> rows;
        const auto& layers = MasterCacheLists.植生階層マスタ;
        for (int r = 1; r <= vaSpread1->DataRowCnt(); ++r) {
            ResultRow k;
            k.種名 = vaSpread1->GetText(ColName, r);
            k.植生群落コード = static_cast<int32_t>(cellNumber(vaSpread1->GetText(ColCommunityCode, r)));
            vaSpread1->SetRow(r);
            vaSpread1->SetCol(ColLayer);
            const int layer = vaSpread1->TypeComboBoxCurSel();
            k.植生階層コード = unlistedLayers_->Code(r, ColLayer, layer >= 0 && layer + 1 <= UBound(layers) ? layers[layer + 1].Code : 0);
            k.距離1 = vb::Val(vaSpread1->GetText(ColDist1, r));
            k.距離2 = vb::Val(vaSpread1->GetText(ColDist2, r));
            k.種コード = static_cast<int32_t>(cellNumber(vaSpread1->GetText(ColCode, r)));
            const QString cat = vaSpread1->GetText(ColCatalogLayer, r).trimmed();
            k.目録階層コード = cat.isEmpty() ? -1 : static_cast<int32_t>(cellNumber(cat));
            for (int i = 0; i < 3; ++i) k.入力順[i] = cellNumber(vaSpread1->GetText(ColOrder1 + i, r));
            rows.push_back(k);
        }
        rows_ = std::move(rows);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Sho_Danmen::SaveResults()
{
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // Only a stored cross-section takes species rows; one that vanished is reported.
        const Value id = inputDb().Scalar(QStringLiteral("SELECT 調査断面ID FROM T_植生断面調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                          {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)),
                                           Value(static_cast<int>(round_))});
        if (id.isNullOrEmpty())
            throw VbError(3021, QStringLiteral("調査地区[%1]の調査回[%2]が見つかりません。植生断面調査回入力で保存して下さい。").arg(district_).arg(round_));
        const int32_t section = CLng(id);
        const QString gis = vb::CStr(inputDb().Scalar(QStringLiteral("SELECT GISリンクキー FROM T_植生断面調査回 WHERE 調査断面ID = ?"),
                                                      {Value(static_cast<int>(section))}));
        const SqlParams unit = {Value(static_cast<int>(section))};
        std::vector<int64_t> taken;
        for (size_t i = 0; i < rows_.size(); ++i) {
            ResultRow& k = rows_[i];
            // A row copied from another keeps no identity of its own.
            if (std::find(taken.begin(), taken.end(), k.入力順[0]) != taken.end()) k.入力順[0] = 0;
            if (!EditOrAddByIdentity(rs, kCrossSectionResultResultTable, QStringLiteral(" WHERE 調査断面ID = ?"), unit, QStringLiteral("入力順1"), k.入力順[0]))
                rs->Fields(QStringLiteral("調査断面ID")) = Value(static_cast<int>(section));
            rs->Fields(QStringLiteral("調査地区")) = Value(static_cast<int>(district_));
            rs->Fields(QStringLiteral("調査回")) = Value(static_cast<int>(round_));
            rs->Fields(QStringLiteral("種名")) = Value(k.種名);
            rs->Fields(QStringLiteral("植生群落コード")) = Value(static_cast<int>(k.植生群落コード));
            rs->Fields(QStringLiteral("植生階層コード")) = Value(static_cast<int>(k.植生階層コード));
            rs->Fields(QStringLiteral("距離1")) = Value(k.距離1);
            rs->Fields(QStringLiteral("距離2")) = Value(k.距離2);
            rs->Fields(QStringLiteral("種コード")) = k.種コード == 0 ? Value::null() : Value(static_cast<int>(k.種コード));
            rs->Fields(QStringLiteral("目録階層コード")) = k.目録階層コード == -1 ? Value::null() : Value(static_cast<int>(k.目録階層コード));
            rs->Fields(QStringLiteral("GISリンクキー")) = Value(gis);
            rs->Fields(QStringLiteral("入力順2")) = Value(static_cast<int>(i + 1));
            rs->Update();
            CloseRecordset(rs);
        }
        if (!rows_.empty() && !MarkTableUpdated(kCrossSectionResultResultTable, section)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        sectionId_ = section;
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Handlers

void Sho_Danmen::SS_Kai_LeaveCell(int, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow > SS_Kai->MaxRows()) return;
    if (!LeaveUnit([this] { return CheckResults() && ReadResults() && SaveResults(); }, [this] { colourRounds(); }, cancel)) return;
    district_ = SS_Kai->Number(1, newRow);
    round_ = SS_Kai->Number(2, newRow);
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
    loading_ = true;
    if (!LoadResults()) rows_.clear();
    ShowResults();
    loading_ = false;
    Command1[0]->setEnabled(false);
    Command1[3]->setEnabled(vaSpread1->DataRowCnt() > 0);
    ShowDistrictLineOf(Label1_3, Label2[2], Label2[3], isDamEdition(), units_.districts, district_);
}

void Sho_Danmen::deleteActiveRow()
{
    const int n = vaSpread1->ActiveRow();
    if (n < 1 || n > vaSpread1->MaxRows()) return;
    if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
    // The stored row of the grid row's own identity, never one with the same values.
    const int64_t identity = cellNumber(vaSpread1->GetText(ColOrder1, n));
    if (identity > 0 && sectionId_ > 0 &&
        !DeleteRecords(kCrossSectionResultResultTable, QStringLiteral("SELECT * FROM T_植生断面調査結果 WHERE 調査断面ID = ? AND 入力順1 = ?"), -1, true, sectionId_,
                       {Value(static_cast<int>(sectionId_)), Value(static_cast<double>(identity))}))
        return;
    vaSpread1->RemoveGridRow(n);
    followActiveRow();
    if (vaSpread1->DataRowCnt() == 0) Command1[0]->setEnabled(false);
    colourRounds();
}

void Sho_Danmen::Command1_Click(int index)
{
    Hourglass wait;
    switch (index) {
    case 0: {
        if (SS_Kai->MaxRows() == 0) return;
        // A failed check or save keeps the rows as typed and 保存 enabled.
        if (!CheckResults()) {
            Command1[3]->setEnabled(true);
            return;
        }
        if (!ReadResults() || !SaveResults()) return;
        loading_ = true;
        if (LoadResults()) ShowResults();
        loading_ = false;
        colourRounds();
        Command1[0]->setEnabled(false);
        followActiveRow();
        break;
    }
    case 1: close(); break;
    case 3: deleteActiveRow(); break;
    default: break;
    }
}

}  // namespace fendle
