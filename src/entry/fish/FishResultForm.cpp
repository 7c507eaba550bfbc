#include "entry/fish/FishResultForm.h"
#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GeoLists.h"
#include "foundation/GridOps.h"
#include "foundation/InputAssist.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace fendle {

using vb::CLng;

namespace {

const QColor kWhite(255, 255, 255);

// The hourglass pointer for the length of a button's work.

// A length as the grid keeps it: one decimal, formatted "0.0" and read back.
double oneDecimal(double v) { return vb::Val(vb::Format(Value(v), QStringLiteral("0.0"))); }

// A number typed into a cell; empty is 0.
double cellNumber(const QString& t) { return t.trimmed().isEmpty() ? 0.0 : vb::Val(t); }
int32_t cellLong(const QString& t) { return t.trimmed().isEmpty() ? 0 : CLng(Value(t)); }

}  // namespace

Gyo_G_Kekka::Gyo_G_Kekka(Kind kind, QWidget* parent)
    : EntryForm(kind == LakeDistricts ? QStringLiteral("Gyo_G_Kekka_Dam") : QStringLiteral("Gyo_G_Kekka"), QStringLiteral("魚類結果データ入力"), parent),
      kind_(kind)
{
    const QString lake = kind == LakeDistricts ? QStringLiteral("_ダム湖") : QString();
    resultTable_ = QStringLiteral("T_魚類調査結果") + lake;
    spotTable_ = QStringLiteral("T_魚類調査箇所") + lake;
    roundTable_ = QStringLiteral("T_魚類調査回") + lake;
    periodTable_ = QStringLiteral("T_魚類時期設定") + lake;
    districtTable_ = QStringLiteral("T_魚類調査地区");
    methodTable_ = QStringLiteral("T_魚類調査方法") + lake;
    settingTable_ = QStringLiteral("T_魚類調査設定");
    build();
}

bool Gyo_G_Kekka::damEdition() const { return AppConfig.Systemflag == 1; }

void Gyo_G_Kekka::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, Label1_3, QStringLiteral("Label1(3)"), 80);

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);

    // The units: district, round, spot and method.
    FrameKasyo = new QGroupBox(IsLake() ? QStringLiteral("調査地区・調査回・調査方法選択") : QStringLiteral("調査地区・調査回・調査箇所・調査方法選択"),
                               this);
    FrameKasyo->setObjectName(QStringLiteral("FrameKasyo"));
    auto* unitLayout = new QVBoxLayout(FrameKasyo);
    SS_Kasyo = new UnitGrid(QStringLiteral("SS_Kasyo"), FrameKasyo);
    // A lake round shows no spot: its methods hang on spot 1.
    auto spot = [this](const UnitRow& u) { return IsLake() ? QString() : QString::number(u.spot->箇所番号); };
    SS_Kasyo->SetColumns({{QString(), 4, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                          {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                          {QString(), 4, true, spot},
                          {QStringLiteral("地区番号"), 8, false, [](const UnitRow& u) { return u.district->地区番号; }},
                          {QStringLiteral("季節"), 6, false, [](const UnitRow& u) { return UnitList::SeasonName(u.round->季節コード); }},
                          {QStringLiteral("箇所番号"), 7, false, spot},
                          {QStringLiteral("方法ID"), 6, true, [](const UnitRow& u) { return QString::number(u.item->id); }},
                          {QStringLiteral("捕獲方法"), 30, false, [this](const UnitRow& u) { return methodLabel(*u.item); }}});
    unitLayout->addWidget(SS_Kasyo, 1);
    mid->addWidget(FrameKasyo, 3);

    // The species of the chosen unit.
    auto* right = new QVBoxLayout;
    mid->addLayout(right, 5);
    vaSpread1 = new ResultGrid(this);
    vaSpread1->SetSpeciesColumn(ColName);
    vaSpread1->SetMaxCols(ColRemarks);
    vaSpread1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("区分"),       QStringLiteral("和名"),       QStringLiteral("生活型"),     QStringLiteral("個体数"),
                                 QStringLiteral("最大長(cm)"), QStringLiteral("最小長(cm)"), QStringLiteral("写真"),       QStringLiteral("標本"),
                                 QStringLiteral("目視確認"),   QStringLiteral("入力順１"),   QStringLiteral("入力順２"),   QStringLiteral("入力順３"),
                                 QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("備考")};
    const double widths[15] = {6, 18, 12, 7, 10, 10, 5, 5, 8, 6, 6, 6, 8, 8, 24};
    for (int c = 1; c <= ColRemarks; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColKubun:
            vaSpread1->SetCellType(CellTypeComboBox);
            vaSpread1->SetColHidden(true);
            break;
        case ColName: vaSpread1->SetTypeMaxEditLen(kNameBytes); break;
        case ColLife: vaSpread1->SetCellType(CellTypeComboBox); break;
        case ColCount:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(0);
            vaSpread1->SetTypeNumberMax(9999);
            break;
        case ColMaxLength:
        case ColMinLength:
            vaSpread1->SetCellType(CellTypeFloat);
            vaSpread1->SetTypeFloatDecimalPlaces(1);
            vaSpread1->SetTypeNumberMin(0);
            vaSpread1->SetTypeNumberMax(9999.9);
            break;
        case ColPhoto:
        case ColSpecimen:
        case ColSight: vaSpread1->SetCellType(CellTypeCheckBox); break;
        case ColRemarks: vaSpread1->SetTypeMaxEditLen(kRemarkBytes); break;
        default: break;  // the hidden keys and codes
        }
    }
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

    connect(SS_Kasyo, &UnitGrid::UnitChanging, this, &Gyo_G_Kekka::SS_Kasyo_LeaveCell);
    connect(vaSpread1, &ResultGrid::CellEdited, this, [this] { MarkEdited(); });
    connect(vaSpread1, &ResultGrid::ActiveRowChanged, this, [this](int, int newRow) { Command1[2]->setEnabled(RowHasData(vaSpread1, newRow)); });
    connect(vaSpread1, &SpreadGrid::KeyDown, this, [this](int& keyCode, int shift) { onKeyDown(keyCode, shift); });
    resize(1180, 520);
}

void Gyo_G_Kekka::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitKekkaForm();
}

void Gyo_G_Kekka::ReleaseLists()
{
    rows_.clear();
    units_.districts.clear();
}

void Gyo_G_Kekka::setQuiet(bool on)
{
    quiet_ = on;
    vaSpread1->SetLoading(quiet_ || loading_);
}

void Gyo_G_Kekka::setLoading(bool on)
{
    loading_ = on;
    vaSpread1->SetLoading(quiet_ || loading_);
}

void Gyo_G_Kekka::setActiveQuietly(int col, int row)
{
    const bool was = quiet_;
    setQuiet(true);
    vaSpread1->SetActiveCell(col, row);
    setQuiet(was);
}

// --------------------------------------------------------------------------
// Start-up and the unit list

void Gyo_G_Kekka::InitKekkaForm()
{
    setLoading(true);
    Command1[0]->setEnabled(false);
    Command2[0]->setEnabled(false);
    for (int c = ColOrder1; c <= ColCode; ++c) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(true);
    }
    // The dam edition records neither life form nor sighting.
    for (int c : {ColLife, ColSight}) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(damEdition());
    }
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[4]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    if (damEdition()) {
        Label1_3->setText(QStringLiteral("ダム名"));
        Label2[2]->setText(CurrentGyomu.ダム名);
    }

    lifeNames_.clear();
    for (int i = 1; i <= UBound(MasterCacheLists.魚類生活型マスタ); ++i) lifeNames_ << MasterCacheLists.魚類生活型マスタ[i].Name;
    lifeList_ = lifeNames_.join(QLatin1Char('\t'));
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColLife);
    vaSpread1->SetTypeComboBoxList(lifeList_);

    LoadKekkaDistricts();
    LoadKekkaRounds();
    if (!IsLake()) LoadKekkaSpots();
    LoadKasyoMethods();
    FillKasyoList();
    ColourUnitGrid();
    setLoading(false);
    if (SS_Kasyo->MaxRows() > 0) SS_Kasyo->Select(1, UnitNumber);
}

bool Gyo_G_Kekka::LoadKekkaDistricts()
{
    // The lake kind lists every district: one without lake rounds gives no unit.
    return units_.LoadDistricts(districtTable_, CurrentGyomu.業務コード, IsLake() ? std::nullopt : std::optional<int32_t>(0));
}

bool Gyo_G_Kekka::LoadKekkaRounds()
{
    const bool ok = units_.LoadRounds(roundTable_);
    // A lake round is recorded under its single spot 1.
    if (IsLake()) units_.SetSingleSpot(1);
    return ok;
}

bool Gyo_G_Kekka::LoadKekkaSpots() { return units_.LoadSpots(spotTable_); }

bool Gyo_G_Kekka::LoadKasyoMethods()
{
    RecordsetPtr settings;
    RecordsetPtr methods;
    try {
        for (fendle::UnitDistrict& d : units_.districts)
            for (fendle::UnitRound& r : d.rounds)
                for (fendle::UnitSpot& s : r.spots) {
                    s.items.clear();
                    QString sql = QStringLiteral("SELECT 調査設定ID FROM ") + settingTable_ +
                                  QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ? AND 調査地区 = ?");
                    SqlParams params = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(r.調査回)),
                                        Value(static_cast<int>(d.調査地区))};
                    if (!IsLake()) {
                        sql += QStringLiteral(" AND 箇所番号 = ?");
                        params.push_back(Value(static_cast<int>(s.箇所番号)));
                    }
                    // A spot whose settings cannot be read keeps no methods.
                    if (!OpenRecordset(settingTable_, settings, sql, false, kRsReadOnly, params)) continue;
                    for (; !settings->Eof(); settings->MoveNext()) {
                        const int32_t id = settings->Fields(QStringLiteral("調査設定ID")).Lng();
                        if (!OpenRecordset(methodTable_, methods, QStringLiteral("SELECT * FROM ") + methodTable_ + QStringLiteral(" WHERE 調査設定ID = ?"),
                                           false, kRsReadOnly, {Value(static_cast<int>(id))}))
                            throw VbError(3078, methodTable_ + QStringLiteral("を開けませんでした。"));
                        // An item is a method: 方法ID, 魚類調査方法コード and 規格_数1.
                        for (; !methods->Eof(); methods->MoveNext())
                            s.items.push_back(UnitItem{methods->Fields(QStringLiteral("方法ID")).Lng(),
                                                       methods->Fields(QStringLiteral("魚類調査方法コード")).LngOr(-1),
                                                       methods->Fields(QStringLiteral("規格_数1")).StrOr()});
                        CloseRecordset(methods);
                    }
                    CloseRecordset(settings);
                }
        return true;
    } catch (const VbError& e) {
        CloseRecordset(methods);
        CloseRecordset(settings);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

QString Gyo_G_Kekka::methodLabel(const UnitItem& method) const
{
    // The items of a spot are its methods: 方法ID, 魚類調査方法コード, 規格_数1.
    const auto& methods = MasterCacheLists.魚類調査方法マスタ;
    for (int i = 1; i <= UBound(methods); ++i)
        if (methods[i].魚類調査方法コード == method.code) {
            QString label = QLatin1Char('[') + QString::number(method.id) + QLatin1Char(']') + methods[i].魚類調査方法;
            if (!method.text.isEmpty()) label += QStringLiteral("　(規格：") + method.text + QLatin1Char(')');
            return label;
        }
    return QString();
}

void Gyo_G_Kekka::FillKasyoList()
{
    SS_Kasyo->Fill(units_.Rows(UnitList::Level::Item));
    const bool any = SS_Kasyo->MaxRows() > 0;
    vaSpread1->setEnabled(any);
    if (!any) ClearResultGrid();
}

void Gyo_G_Kekka::ColourUnitGrid()
{
    RecordsetPtr rs;
    try {
        // Every setting of the project, by its district, round and spot.
        std::map<std::tuple<int32_t, int32_t, int32_t>, int32_t> settings;
        if (!OpenRecordset(settingTable_, rs,
                           QStringLiteral("SELECT 調査設定ID, 調査地区, 調査回, 箇所番号 FROM ") + settingTable_ +
                               QStringLiteral(" WHERE 業務コード = ? ORDER BY 調査設定ID"),
                           false, kRsReadOnly, {Value(static_cast<int>(CurrentGyomu.業務コード))}))
            return;
        for (; !rs->Eof(); rs->MoveNext()) {
            const auto key = std::make_tuple(rs->Fields(QStringLiteral("調査地区")).LngOr(0), rs->Fields(QStringLiteral("調査回")).LngOr(0),
                                             rs->Fields(QStringLiteral("箇所番号")).LngOr(0));
            settings.emplace(key, rs->Fields(QStringLiteral("調査設定ID")).Lng());  // the first one of a unit
        }
        CloseRecordset(rs);
        ColourUnitRows(SS_Kasyo, [&](int row) {
            const int32_t spot = IsLake() ? 1 : SS_Kasyo->Number(UnitSpot, row);
            const auto it = settings.find(std::make_tuple(SS_Kasyo->Number(UnitDistrict, row), SS_Kasyo->Number(UnitRound, row), spot));
            return it != settings.end() &&
                   CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM ") + resultTable_ + QStringLiteral(" WHERE 調査設定ID = ? AND 方法ID = ?"),
                                              {Value(static_cast<int>(it->second)), Value(static_cast<int>(SS_Kasyo->Number(UnitMethodId, row)))})) > 0;
        });
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
    }
}

QString Gyo_G_Kekka::GetUnitMapKey()
{
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(spotTable_, rs,
                           QStringLiteral("SELECT GISリンクキー FROM ") + spotTable_ +
                               QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ?"),
                           false, kRsReadOnly,
                           {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_)),
                            Value(static_cast<int>(IsLake() ? 1 : spot_))}))
            return QString();
        QString key;
        for (; !rs->Eof(); rs->MoveNext()) key = rs->Fields(QStringLiteral("GISリンクキー")).StrOr();
        CloseRecordset(rs);
        return key;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return QString();
    }
}

// --------------------------------------------------------------------------
// The species grid

void Gyo_G_Kekka::ClearResultGrid()
{
    const bool was = quiet_;
    setQuiet(true);
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(1);
    // The grid always has an active cell, so the first move is a move too.
    vaSpread1->SetActiveCell(ColName, 1);
    setQuiet(was);
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
    Command2[0]->setEnabled(false);
    Command2[1]->setEnabled(false);
}

void Gyo_G_Kekka::MarkEdited()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    const int row = vaSpread1->ActiveRow();
    Command1[2]->setEnabled(row >= 1 && RowHasData(vaSpread1, row));
}

void Gyo_G_Kekka::SetRowCellKinds(int row)
{
    if (row < 1 || row > vaSpread1->MaxRows()) return;
    // The 区分 column is never filled, so every row takes the fish kinds.
    if (vaSpread1->ComboCurSelAt(ColKubun, row) > 0) return;
    const QString count = vaSpread1->GetText(ColCount, row);
    const QString maxLength = vaSpread1->GetText(ColMaxLength, row);
    const QString minLength = vaSpread1->GetText(ColMinLength, row);
    const int life = vaSpread1->ComboCurSelAt(ColLife, row);
    vaSpread1->SetRow(row);
    vaSpread1->SetCol(ColCount);
    vaSpread1->SetCellType(CellTypeInteger);
    vaSpread1->SetTypeNumberMin(0);
    vaSpread1->SetTypeNumberMax(9999);
    vaSpread1->SetBackColor(kWhite);
    for (int c : {ColMaxLength, ColMinLength}) {
        vaSpread1->SetCol(c);
        vaSpread1->SetCellType(CellTypeFloat);
        vaSpread1->SetTypeFloatDecimalPlaces(1);
        vaSpread1->SetTypeNumberMin(0);
        vaSpread1->SetTypeNumberMax(9999.9);
        vaSpread1->SetBackColor(kWhite);
    }
    vaSpread1->SetCol(ColLife);
    vaSpread1->SetCellType(CellTypeComboBox);
    vaSpread1->SetTypeComboBoxList(lifeList_);
    vaSpread1->SetBackColor(kWhite);
    vaSpread1->SetText(ColCount, row, count);
    vaSpread1->SetText(ColMaxLength, row, maxLength);
    vaSpread1->SetText(ColMinLength, row, minLength);
    vaSpread1->SetRow(row);
    vaSpread1->SetCol(ColLife);
    vaSpread1->SetTypeComboBoxCurSel(life);
}

bool Gyo_G_Kekka::LoadKekkaData()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(resultTable_, rs,
                           QStringLiteral("SELECT * FROM ") + resultTable_ +
                               QStringLiteral(" WHERE 調査設定ID = ? AND 方法ID = ? ORDER BY 入力順3, 入力順2, 入力順1"),
                           false, kRsReadOnly, {Value(static_cast<int>(SurveyContext.調査設定ID)), Value(static_cast<int>(houhouId_))}))
            return false;
        const bool river = !damEdition();
        for (; !rs->Eof(); rs->MoveNext()) {
            KekkaRow k;
            k.種名 = rs->Fields(QStringLiteral("種名")).StrOr();
            if (river) k.魚類生活型コード = rs->Fields(QStringLiteral("魚類生活型コード")).LngOr(-1);
            k.個体数Null = rs->Fields(QStringLiteral("個体数")).IsNull();
            k.個体数 = rs->Fields(QStringLiteral("個体数")).LngOr(0);
            k.最大長 = oneDecimal(rs->Fields(QStringLiteral("最大長")).DblOr(0));
            k.最小長 = oneDecimal(rs->Fields(QStringLiteral("最小長")).DblOr(0));
            k.写真 = rs->Fields(QStringLiteral("写真")).BoolOr(false);
            k.標本 = rs->Fields(QStringLiteral("標本")).BoolOr(false);
            k.目視観察 = rs->Fields(QStringLiteral("目視観察")).BoolOr(false);
            k.目録階層コード = rs->Fields(QStringLiteral("目録階層コード")).LngOr(-1);
            k.種コード = rs->Fields(QStringLiteral("種コード")).LngOr(0);
            for (int i = 0; i < 3; ++i) k.入力順[i] = rs->Fields(QStringLiteral("入力順%1").arg(i + 1)).LngOr(0);
            k.備考 = rs->Fields(QStringLiteral("備考")).StrOr();
            rows_.push_back(k);
        }
        CloseRecordset(rs);
        return !rows_.empty();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        rows_.clear();
        return false;
    }
}

void Gyo_G_Kekka::ShowKekkaData()
{
    const bool was = quiet_;
    setQuiet(true);
    vaSpread1->SetReDraw(false);
    const int n = static_cast<int>(rows_.size());
    vaSpread1->SetMaxRows(n + 1);
    const bool river = !damEdition();
    for (int r = 1; r <= n; ++r) {
        const KekkaRow& k = rows_[static_cast<size_t>(r - 1)];
        vaSpread1->SetText(ColName, r, k.種名);
        if (river) {
            int sel = -1;
            bool known = k.魚類生活型コード == -1;
            for (int i = 1; i <= UBound(MasterCacheLists.魚類生活型マスタ); ++i)
                if (MasterCacheLists.魚類生活型マスタ[i].Code == k.魚類生活型コード) {
                    sel = i - 1;
                    known = true;
                    break;
                }
            if (known) {
                vaSpread1->SetRow(r);
                vaSpread1->SetCol(ColLife);
                vaSpread1->SetTypeComboBoxCurSel(sel);
            }
        }
        vaSpread1->SetText(ColCount, r, k.個体数Null ? QString() : QString::number(k.個体数));
        vaSpread1->SetText(ColMaxLength, r, vb::Format(Value(k.最大長), QStringLiteral("0.0")));
        vaSpread1->SetText(ColMinLength, r, vb::Format(Value(k.最小長), QStringLiteral("0.0")));
        vaSpread1->SetText(ColPhoto, r, k.写真 ? QStringLiteral("1") : QStringLiteral("0"));
        vaSpread1->SetText(ColSpecimen, r, k.標本 ? QStringLiteral("1") : QStringLiteral("0"));
        vaSpread1->SetText(ColSight, r, k.目視観察 ? QStringLiteral("1") : QStringLiteral("0"));
        for (int i = 0; i < 3; ++i) vaSpread1->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
        vaSpread1->SetText(ColLayer, r, QString::number(k.目録階層コード));
        vaSpread1->SetText(ColCode, r, QString::number(k.種コード));
        vaSpread1->SetText(ColRemarks, r, k.備考);
    }
    vaSpread1->SetReDraw(true);
    setQuiet(was);
    followActiveRow();
}

// Delete and the move buttons follow the active row.
void Gyo_G_Kekka::followActiveRow()
{
    Command1[2]->setEnabled(vaSpread1->ActiveRow() >= 1 && RowHasData(vaSpread1, vaSpread1->ActiveRow()));
    vaSpread1->FollowActiveRow();
}

bool Gyo_G_Kekka::ReadKekkaGrid()
{
    try {
        std::vector<KekkaRow> rows;
        const bool river = !damEdition();
        // The rows the checks covered: every row up to the last one holding data.
        for (int r = 1; r <= vaSpread1->DataRowCnt(); ++r) {
            KekkaRow k;
            k.種名 = vaSpread1->GetText(ColName, r);
            if (river) {
                const int sel = vaSpread1->ComboCurSelAt(ColLife, r);
                k.魚類生活型コード = sel < 0 || sel + 1 > UBound(MasterCacheLists.魚類生活型マスタ) ? -1 : MasterCacheLists.魚類生活型マスタ[sel + 1].Code;
            }
            k.個体数 = cellLong(vaSpread1->GetText(ColCount, r));
            k.最大長 = oneDecimal(cellNumber(vaSpread1->GetText(ColMaxLength, r)));
            k.最小長 = oneDecimal(cellNumber(vaSpread1->GetText(ColMinLength, r)));
            k.写真 = vaSpread1->GetText(ColPhoto, r) == QStringLiteral("1");
            k.標本 = vaSpread1->GetText(ColSpecimen, r) == QStringLiteral("1");
            k.目視観察 = vaSpread1->GetText(ColSight, r) == QStringLiteral("1");
            for (int i = 0; i < 3; ++i) k.入力順[i] = cellLong(vaSpread1->GetText(ColOrder1 + i, r));
            const QString layer = vaSpread1->GetText(ColLayer, r);
            k.目録階層コード = layer.trimmed().isEmpty() ? -1 : CLng(Value(layer));
            k.種コード = cellLong(vaSpread1->GetText(ColCode, r));
            k.備考 = vaSpread1->GetText(ColRemarks, r);
            rows.push_back(k);
        }
        rows_ = std::move(rows);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Gyo_G_Kekka::CheckKekkaGrid()
{
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
        const QString count = vaSpread1->GetText(ColCount, r).trimmed();
        if (count.isEmpty() || vb::Val(count) == 0) {
            MsgBox(QStringLiteral("データを入力してください。"), vbCritical | vbOKOnly);
            FocusGridCell(vaSpread1, ColCount, r);
            return false;
        }
    }
    for (int i = 1; i <= last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (vaSpread1->GetText(ColName, i) == vaSpread1->GetText(ColName, j)) {
                ShowErrorMessage(QStringLiteral("種名が重複しています。"));
                FocusGridCell(vaSpread1, ColName, j);
                return false;
            }
    return true;
}

bool Gyo_G_Kekka::SaveKekkaData()
{
    RecordsetPtr rs;
    const int32_t setting = SurveyContext.調査設定ID;
    try {
        if (!unitReady_) throw VbError(3021, QStringLiteral("調査設定が見つかりません。"));
        WorkspaceTransaction tx;
        tx.require();
        const QString mapKey = GetUnitMapKey();
        const bool river = !damEdition();
        const SqlParams unit = {Value(static_cast<int>(setting)), Value(static_cast<int>(houhouId_))};
        for (size_t i = 0; i < rows_.size(); ++i) {
            const KekkaRow& k = rows_[i];
            // Each grid row goes back onto the stored row it was read from;
            // a row never stored (or stored no more) is added.
            if (!EditOrAddByIdentity(rs, resultTable_, QStringLiteral(" WHERE 調査設定ID = ? AND 方法ID = ?"), unit, QStringLiteral("入力順1"), k.入力順[0]))
                rs->Fields(QStringLiteral("調査設定ID")) = Value(static_cast<int>(setting));
            rs->Fields(QStringLiteral("方法ID")) = Value(static_cast<int>(houhouId_));
            rs->Fields(QStringLiteral("種名")) = TextOrNull(k.種名);
            if (river) rs->Fields(QStringLiteral("魚類生活型コード")) = k.魚類生活型コード == -1 ? Value::null() : Value(static_cast<int>(k.魚類生活型コード));
            rs->Fields(QStringLiteral("個体数")) = Value(static_cast<int>(k.個体数));
            rs->Fields(QStringLiteral("最大長")) = Value(k.最大長);
            rs->Fields(QStringLiteral("最小長")) = Value(k.最小長);
            rs->Fields(QStringLiteral("写真")) = Value(k.写真);
            rs->Fields(QStringLiteral("標本")) = Value(k.標本);
            rs->Fields(QStringLiteral("目視観察")) = Value(k.目視観察);
            rs->Fields(QStringLiteral("入力順2")) = Value(static_cast<int>(i + 1));
            rs->Fields(QStringLiteral("目録階層コード")) = k.目録階層コード == -1 ? Value::null() : Value(static_cast<int>(k.目録階層コード));
            rs->Fields(QStringLiteral("種コード")) = k.種コード == 0 ? Value::null() : Value(static_cast<int>(k.種コード));
            rs->Fields(QStringLiteral("備考")) = TextOrNull(k.備考);
            rs->Fields(QStringLiteral("GISリンクキー")) = TextOrNull(mapKey);
            rs->Update();
            CloseRecordset(rs);
        }
        if (!MarkTableUpdated(resultTable_, setting)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Grid events

void Gyo_G_Kekka::onKeyDown(int& keyCode, int)
{
    const int col = vaSpread1->ActiveCol();
    const int row = vaSpread1->ActiveRow();
    // Ctrl+E in the name column is the species grid's own.
    if (keyCode == 46 && col == ColLife && !vaSpread1->IsColHidden(ColLife)) {
        if (ClearSelectionOnDelete(this, keyCode)) {
            keyCode = 0;
            Q_EMIT vaSpread1->Change(col, row);
        }
    }
}

void Gyo_G_Kekka::OfferAssist(int row, bool sendEscape) { vaSpread1->OfferAssist(row, sendEscape); }

// --------------------------------------------------------------------------
// Handlers

void Gyo_G_Kekka::showUnitHeader(int unitRow)
{
    ShowDistrictLineOf(Label1_3, Label2[2], Label2[3], damEdition(), units_.districts, SS_Kasyo->DistrictOfRow(unitRow));
}

void Gyo_G_Kekka::SS_Kasyo_LeaveCell(int, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow > SS_Kasyo->MaxRows()) return;
    if (!LeaveUnit([this] { return CheckKekkaGrid() && ReadKekkaGrid() && SaveKekkaData(); }, [this] { ColourUnitGrid(); }, cancel)) {
        Command1[2]->setEnabled(RowHasData(vaSpread1, vaSpread1->ActiveRow()));
        return;
    }
    district_ = CLng(SS_Kasyo->GetText(UnitDistrict, newRow));
    round_ = CLng(SS_Kasyo->GetText(UnitRound, newRow));
    spot_ = IsLake() ? 1 : CLng(SS_Kasyo->GetText(UnitSpot, newRow));
    houhouId_ = CLng(SS_Kasyo->GetText(UnitMethodId, newRow));
    SurveyContext.調査地区 = static_cast<int32_t>(district_);
    SurveyContext.調査回 = static_cast<int32_t>(round_);
    SurveyContext.箇所番号 = static_cast<int32_t>(spot_);
    unitReady_ = FindOrCreateSurveySetting(QString());
    ClearResultGrid();
    rows_.clear();
    if (unitReady_) {
        setLoading(true);
        if (LoadKekkaData()) ShowKekkaData();
        else ClearResultGrid();
        setLoading(false);
    }
    // Without its setting the unit's rows cannot be told apart: no entry.
    vaSpread1->setEnabled(unitReady_);
    showUnitHeader(newRow);
}

void Gyo_G_Kekka::Command2_Click(int index)
{
    const int row = vaSpread1->ActiveRow();
    const int target = index == 1 ? row + 1 : row - 1;
    if (row < 1 || target < 1 || target > vaSpread1->DataRowCnt()) return;
    vaSpread1->SetReDraw(false);
    MarkEdited();
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r)
        if (vaSpread1->CellTypeAt(ColLife, r) == CellTypeStaticText) {
            const QString text = vaSpread1->GetText(ColLife, r);
            vaSpread1->SetRow(r);
            vaSpread1->SetCol(ColLife);
            vaSpread1->SetCellType(CellTypeComboBox);
            vaSpread1->SetTypeComboBoxList(lifeList_);
            vaSpread1->SetText(ColLife, r, text);
        }
    vaSpread1->MoveActiveRow(index == 1);
    for (int r = 1; r <= last; ++r) SetRowCellKinds(r);
    vaSpread1->SetReDraw(true);
    Command1[2]->setEnabled(RowHasData(vaSpread1, vaSpread1->ActiveRow()));
}

void Gyo_G_Kekka::Command1_Click(int index)
{
    Hourglass wait;
    switch (index) {
    case 0: {
        if (!CheckKekkaGrid()) {
            Command1[2]->setEnabled(RowHasData(vaSpread1, vaSpread1->ActiveRow()));
            return;
        }
        if (!ReadKekkaGrid()) return;
        // A failed save keeps the grid as typed and 保存 enabled.
        if (!SaveKekkaData()) return;
        const int col = std::max(1, vaSpread1->ActiveCol());
        const int row = vaSpread1->ActiveRow();
        setLoading(true);
        if (LoadKekkaData()) ShowKekkaData();
        setLoading(false);
        setActiveQuietly(col, std::min(std::max(row, 1), vaSpread1->MaxRows()));
        followActiveRow();
        ColourUnitGrid();
        Command1[0]->setEnabled(false);
        break;
    }
    case 1: close(); break;
    case 2: {
        const int n = vaSpread1->ActiveRow();
        if (n < 1 || n > vaSpread1->MaxRows()) return;
        if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
        const QString key = vaSpread1->GetText(ColOrder1, n).trimmed();
        const bool stored = !key.isEmpty() && cellLong(key) != 0;
        if (!stored || DeleteResultRow(resultTable_, SurveyContext.調査設定ID, QStringLiteral("入力順1"), cellLong(key))) vaSpread1->RemoveGridRow(n);
        followActiveRow();
        if (vaSpread1->DataRowCnt() == 0) Command1[0]->setEnabled(false);
        ColourUnitGrid();
        break;
    }
    default: break;
    }
}

}  // namespace fendle
