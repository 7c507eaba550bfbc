/*
 * Records the fish caught per survey method: a unit list on one side, one line per district,
 * round, spot and method, and a species grid for the chosen unit. InitKekkaForm loads districts,
 * rounds, spots and methods in that order, each level hanging on the one before, then shows the
 * list and selects its first line. Result rows travel through FishResultRow: StoredRow and
 * ShowRowOf bring a record to the grid, GridRow and WriteRowOf take a grid row back to a record,
 * so the four must agree on how "none" is coded. Two separate switches shape the form: the kind
 * picks the lake tables and drops the spot level, while damEdition() governs the life form and
 * sighting columns.
 */
#include "entry/fish/FishResultForm.h"

#include "entry/common/FormHeader.h"
#include "platform/text/MeasuredValues.h"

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
#include <tuple>

namespace fendle {

using vb::CLng;

namespace {

const QColor kWhite(255, 255, 255);

// A number typed into a cell; empty is 0.
int32_t cellLong(const QString& t) { return t.trimmed().isEmpty() ? 0 : CLng(Value(t)); }

// Takes the kind as an argument because the constructor calls it to build the base class, before
// kind_ and the other members exist. The same holds for storage().
ResultFrameLayout frameLayout(Gyo_G_Kekka::Kind kind)
{
    ResultFrameLayout l;
    l.unitFrameName = QStringLiteral("FrameKasyo");
    l.unitFrameTitle = kind == Gyo_G_Kekka::LakeDistricts ? QStringLiteral("調査地区・調査回・調査方法選択")
                                                         : QStringLiteral("調査地区・調査回・調査箇所・調査方法選択");
    l.unitStretch = 3;
    l.resultStretch = 5;
    l.speciesColumn = Gyo_G_Kekka::ColName;
    l.columnCount = Gyo_G_Kekka::ColRemarks;
    l.size = QSize(1180, 520);
    return l;
}

// Only the result table has a lake twin here; both kinds share T_魚類調査設定, so the settings table
// name carries no suffix.
ResultStorage storage(Gyo_G_Kekka::Kind kind)
{
    ResultStorage s;
    s.resultTable = QStringLiteral("T_魚類調査結果") + (kind == Gyo_G_Kekka::LakeDistricts ? QStringLiteral("_ダム湖") : QString());
    s.settingTable = QStringLiteral("T_魚類調査設定");
    s.unitColumn = QStringLiteral("方法ID");
    s.identityColumn = Gyo_G_Kekka::ColOrder1;
    s.colourByUnitColumn = true;
    s.emptyMapKeyAsNull = true;
    s.gridOnlyWithSetting = true;
    return s;
}

}  // namespace

Gyo_G_Kekka::Gyo_G_Kekka(Kind kind, QWidget* parent)
    : ResultRowsForm<FishResultRow>(kind == LakeDistricts ? QStringLiteral("Gyo_G_Kekka_Dam") : QStringLiteral("Gyo_G_Kekka"),
                                    QStringLiteral("魚類結果データ入力"), frameLayout(kind), storage(kind), parent),
      kind_(kind)
{
    // The suffix goes on the spot, round and method tables. Districts are kept in one table for
    // both kinds, so districtTable_ is set without it.
    const QString lake = kind == LakeDistricts ? QStringLiteral("_ダム湖") : QString();
    spotTable_ = QStringLiteral("T_魚類調査箇所") + lake;
    roundTable_ = QStringLiteral("T_魚類調査回") + lake;
    districtTable_ = QStringLiteral("T_魚類調査地区");
    methodTable_ = QStringLiteral("T_魚類調査方法") + lake;
    FrameKasyo = unitFrame_;
    // A length keeps one decimal: the cells refuse a second as it is typed
    // and a pasted length that needs one; a stored length is shown, and
    // saved, as it is.
    setUpGrid();
}

void Gyo_G_Kekka::setUpGrid()
{
    // A lake round shows no spot: its methods hang on spot 1.
    auto spot = [this](const UnitRow& u) { return IsLake() ? QString() : QString::number(u.spot->箇所番号); };
    // The lambdas read the unit's district, round, spot and item through pointers, so a line can
    // only be built for a spot that has at least one method. The first three columns carry the
    // plain key numbers; for a lake the spot text stays empty, which is why SpotOfUnitRow does not
    // read it back there.
    SS_Kasyo->SetColumns({{QString(), 4, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                          {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                          {QString(), 4, true, spot},
                          {QStringLiteral("地区番号"), 8, false, [](const UnitRow& u) { return u.district->地区番号; }},
                          RoundUnitColumn(),
                          {QStringLiteral("箇所番号"), 7, false, spot},
                          {QStringLiteral("方法ID"), 6, true, [](const UnitRow& u) { return QString::number(u.item->id); }},
                          {QStringLiteral("捕獲方法"), 30, false, [this](const UnitRow& u) { return methodLabel(*u.item); }}});

    // Headers and widths are both indexed with c - 1, so entry 0 belongs to column 1 and each list
    // needs exactly ColRemarks entries, 15 now. A new column must be added to the enum and to both
    // lists at the same position.
    const QStringList headers = {QStringLiteral("区分"),       QStringLiteral("和名"),       QStringLiteral("生活型"),     QStringLiteral("個体数"),
                                 QStringLiteral("最大長(cm)"), QStringLiteral("最小長(cm)"), QStringLiteral("写真"),       QStringLiteral("標本"),
                                 QStringLiteral("目視確認"),   QStringLiteral("入力順１"),   QStringLiteral("入力順２"),   QStringLiteral("入力順３"),
                                 QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("備考")};
    const double widths[15] = {6, 18, 12, 7, 10, 10, 5, 5, 8, 6, 6, 6, 8, 8, 24};
    for (int c = 1; c <= ColRemarks; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        // Row -1 addresses the whole column, so the cell type and limits set below hold for every
        // row and not just for one.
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
            // The cell accepts 0 to 9999, but CheckKekkaGrid refuses a count of 0, so the usable
            // range is 1 to 9999.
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
}

void Gyo_G_Kekka::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitKekkaForm();
}

// --------------------------------------------------------------------------
// Start-up and the unit list

void Gyo_G_Kekka::InitKekkaForm()
{
    // The loading flag stays on while columns are hidden and lists filled, and is cleared before
    // the first unit is selected. Keep that order: the selection is meant to run outside the
    // loading state.
    setLoading(true);
    Command1[0]->setEnabled(false);
    Command2[0]->setEnabled(false);
    // Hides the run of columns from 入力順１ to 種コード (10 to 14). They must stay in the grid even
    // though nobody sees them: GridRow reads the entry order, layer and species codes back from
    // these cells.
    HideGridColumns(ColOrder1, ColCode);
    // The dam edition records neither life form nor sighting.
    for (int c : {ColLife, ColSight}) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(damEdition());
    }
    ShowProjectLabels();

    lifeNames_.clear();
    // The master list counts from 1 while the choices of a combo box count from 0, so master entry
    // i becomes choice i - 1. ShowRowOf and GridRow rely on this offset, so no entry may be
    // skipped or sorted here.
    for (int i = 1; i <= UBound(MasterCacheLists.魚類生活型マスタ); ++i) lifeNames_ << MasterCacheLists.魚類生活型マスタ[i].Name;
    lifeList_ = lifeNames_.join(QLatin1Char('\t'));
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColLife);
    vaSpread1->SetTypeComboBoxList(lifeList_);

    LoadKekkaDistricts();
    LoadKekkaRounds();
    // A lake needs no spot query, since LoadKekkaRounds has already given each round its spot 1.
    if (!IsLake()) LoadKekkaSpots();
    LoadKasyoMethods();
    ShowUnitList();
    ColourUnitList();
    setLoading(false);
    // With no unit in the list nothing is selected, and the species grid stays without a unit.
    if (SS_Kasyo->MaxRows() > 0) SS_Kasyo->Select(1, UnitNumber);
}

bool Gyo_G_Kekka::LoadKekkaDistricts()
{
    // The lake kind lists every district: one without lake rounds gives no unit.
    return units_.LoadDistricts(districtTable_, CurrentGyomu.業務コード, IsLake() ? std::nullopt : std::optional<int32_t>(0));
}

bool Gyo_G_Kekka::LoadKekkaRounds()
{
    // The result of the round query is kept and returned after the lake step. Without that single
    // spot the loops in LoadKasyoMethods would find nothing to hang the lake methods on.
    const bool ok = units_.LoadRounds(roundTable_);
    // A lake round is recorded under its single spot 1.
    if (IsLake()) units_.SetSingleSpot(1);
    return ok;
}

bool Gyo_G_Kekka::LoadKekkaSpots() { return units_.LoadSpots(spotTable_); }

// Works in two steps per spot: the settings of the district, round and spot give the 調査設定ID
// values, and each of these gives its method records. A spot with two settings of three methods
// each therefore ends up with six items, in the order read.
bool Gyo_G_Kekka::LoadKasyoMethods()
{
    RecordsetPtr settings;
    RecordsetPtr methods;
    try {
        for (fendle::UnitDistrict& d : units_.districts)
            for (fendle::UnitRound& r : d.rounds)
                for (fendle::UnitSpot& s : r.spots) {
                    // Emptied first, so that loading again replaces the methods instead of listing
                    // them twice.
                    s.items.clear();
                    QString sql = QStringLiteral("SELECT 調査設定ID FROM ") + storage_.settingTable +
                                  QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ? AND 調査地区 = ?");
                    SqlParams params = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(r.調査回)),
                                        Value(static_cast<int>(d.調査地区))};
                    // The parameters are matched to the question marks by position, so the
                    // condition and its value must be added together and last: three values for a
                    // lake, four otherwise.
                    if (!IsLake()) {
                        sql += QStringLiteral(" AND 箇所番号 = ?");
                        params.push_back(Value(static_cast<int>(s.箇所番号)));
                    }
                    // A spot whose settings cannot be read keeps no methods.
                    if (!OpenRecordset(storage_.settingTable, settings, sql, false, kRsReadOnly, params)) continue;
                    for (; !settings->Eof(); settings->MoveNext()) {
                        const int32_t id = settings->Fields(QStringLiteral("調査設定ID")).Lng();
                        // Unlike an unreadable settings query, which only skips its spot, a
                        // failure here ends the whole load: the handler closes both recordsets,
                        // shows the message and returns false. Spots already read keep their
                        // methods.
                        if (!OpenRecordset(methodTable_, methods, QStringLiteral("SELECT * FROM ") + methodTable_ + QStringLiteral(" WHERE 調査設定ID = ?"),
                                           false, kRsReadOnly, {Value(static_cast<int>(id))}))
                            throw VbError(3078, methodTable_ + QStringLiteral("を開けませんでした。"));
                        // An item is a method: 方法ID, 魚類調査方法コード and 規格_数1.
                        for (; !methods->Eof(); methods->MoveNext())
                            s.items.push_back(UnitItem{methods->Fields(QStringLiteral("方法ID")).Lng(),
                                                       methods->Fields(QStringLiteral("魚類調査方法コード")).LngOr(-1),
                                                       methods->Fields(QStringLiteral("規格_数1")).StrOr()});
                        // The same recordset variable serves the next setting, so it is closed on
                        // each pass before being opened again.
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
    // Searches the master from entry 1 for the method's code. Method 3 with 規格_数1 of 12 gives [3],
    // the master name and then the 規格 note holding 12; without a 規格_数1 the note is left out. A
    // code the master lacks, such as the -1 set for a Null, falls through to an empty label.
    for (int i = 1; i <= UBound(methods); ++i)
        if (methods[i].魚類調査方法コード == method.code) {
            QString label = QLatin1Char('[') + QString::number(method.id) + QLatin1Char(']') + methods[i].魚類調査方法;
            if (!method.text.isEmpty()) label += QStringLiteral("　(規格：") + method.text + QLatin1Char(')');
            return label;
        }
    return QString();
}

int32_t Gyo_G_Kekka::SpotOfUnitRow(int row) const { return IsLake() ? 1 : SS_Kasyo->Number(UnitSpot, row); }

QString Gyo_G_Kekka::UnitMapKey() { return ReadUnitMapKey(spotTable_, true); }

// --------------------------------------------------------------------------
// The species grid

void Gyo_G_Kekka::SetRowCellKinds(int row)
{
    // Leaves out the header row and whole-column address (0 and -1) as well as rows past the end,
    // since the code below formats one existing row.
    if (row < 1 || row > vaSpread1->MaxRows()) return;
    // The 区分 column is never filled, so every row takes the fish kinds.
    if (vaSpread1->ComboCurSelAt(ColKubun, row) > 0) return;
    // Contents are read before the cells are retyped and written back afterwards, so a row keeps
    // its values whatever the change of type does to them. The life form is remembered as a choice
    // number, which stays valid because the same lifeList_ is put back.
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
    // The choice is set on the current cell, so row and column are addressed again after the texts
    // have been written.
    vaSpread1->SetRow(row);
    vaSpread1->SetCol(ColLife);
    vaSpread1->SetTypeComboBoxCurSel(life);
}

FishResultRow Gyo_G_Kekka::StoredRow(Recordset& rs) const
{
    FishResultRow k;
    k.種名 = rs.Fields(QStringLiteral("種名")).StrOr();
    // In the dam edition the code keeps the default of FishResultRow, and WriteRowOf does not
    // touch the column either, so a value already stored there is left alone.
    if (!damEdition()) k.魚類生活型コード = rs.Fields(QStringLiteral("魚類生活型コード")).LngOr(-1);
    // Null and 0 are told apart so that ShowRowOf can show an empty cell for the first and "0" for
    // the second.
    k.個体数Null = rs.Fields(QStringLiteral("個体数")).IsNull();
    k.個体数 = rs.Fields(QStringLiteral("個体数")).LngOr(0);
    k.最大長 = StoredMeasure(rs.Fields(QStringLiteral("最大長")).Value());
    k.最小長 = StoredMeasure(rs.Fields(QStringLiteral("最小長")).Value());
    k.写真 = rs.Fields(QStringLiteral("写真")).BoolOr(false);
    k.標本 = rs.Fields(QStringLiteral("標本")).BoolOr(false);
    k.目視観察 = rs.Fields(QStringLiteral("目視観察")).BoolOr(false);
    // A Null layer becomes -1 and a Null species code becomes 0. WriteRowOf turns the same two
    // values back into Null, so changing one side means changing the other.
    k.目録階層コード = rs.Fields(QStringLiteral("目録階層コード")).LngOr(-1);
    k.種コード = rs.Fields(QStringLiteral("種コード")).LngOr(0);
    for (int i = 0; i < 3; ++i) k.入力順[i] = rs.Fields(QStringLiteral("入力順%1").arg(i + 1)).LngOr(0);
    k.備考 = rs.Fields(QStringLiteral("備考")).StrOr();
    return k;
}

void Gyo_G_Kekka::ShowRowOf(int r, const FishResultRow& k)
{
    vaSpread1->SetText(ColName, r, k.種名);
    if (!damEdition()) {
        int sel = -1;
        // A code of -1 means no life form and counts as known, so nothing is kept for it. A code
        // of 7 that the master lacks ends with sel at -1 and known false, and is handed to
        // unlistedCells_.
        bool known = k.魚類生活型コード == -1;
        for (int i = 1; i <= UBound(MasterCacheLists.魚類生活型マスタ); ++i)
            if (MasterCacheLists.魚類生活型マスタ[i].Code == k.魚類生活型コード) {
                sel = i - 1;
                known = true;
                break;
            }
        // A code the list does not offer shows no choice (never the choice
        // the grid row held before) and is kept for the save.
        vaSpread1->SetRow(r);
        vaSpread1->SetCol(ColLife);
        vaSpread1->SetTypeComboBoxCurSel(sel);
        if (!known) unlistedCells_->Keep(r, ColLife, k.魚類生活型コード);
    }
    vaSpread1->SetText(ColCount, r, k.個体数Null ? QString() : QString::number(k.個体数));
    // A length: "" for Null, else as stored (the cell shows one decimal, "0.0" for a typed 0).
    vaSpread1->SetText(ColMaxLength, r, MeasuredCellText(k.最大長));
    vaSpread1->SetText(ColMinLength, r, MeasuredCellText(k.最小長));
    // Check boxes hold their state as the text "1" or "0"; GridRow takes exactly "1" as ticked and
    // anything else as not ticked.
    vaSpread1->SetText(ColPhoto, r, k.写真 ? QStringLiteral("1") : QStringLiteral("0"));
    vaSpread1->SetText(ColSpecimen, r, k.標本 ? QStringLiteral("1") : QStringLiteral("0"));
    vaSpread1->SetText(ColSight, r, k.目視観察 ? QStringLiteral("1") : QStringLiteral("0"));
    // Reached as ColOrder1 + i, so the three entry order columns must stay next to each other and
    // in this order.
    for (int i = 0; i < 3; ++i) vaSpread1->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
    vaSpread1->SetText(ColLayer, r, QString::number(k.目録階層コード));
    vaSpread1->SetText(ColCode, r, QString::number(k.種コード));
    vaSpread1->SetText(ColRemarks, r, k.備考);
}

FishResultRow Gyo_G_Kekka::GridRow(int r) const
{
    FishResultRow k;
    k.種名 = vaSpread1->GetText(ColName, r);
    if (!damEdition()) {
        const int sel = vaSpread1->ComboCurSelAt(ColLife, r);
        // Moves from the 0-based choice to the 1-based master. With five entries, choice 4 reads
        // entry 5, while choice 5 or no choice gives -1. The result goes through unlistedCells_,
        // where ShowRowOf kept a code the list does not offer.
        k.魚類生活型コード =
            unlistedCells_->Code(r, ColLife, sel < 0 || sel + 1 > UBound(MasterCacheLists.魚類生活型マスタ) ? -1 : MasterCacheLists.魚類生活型マスタ[sel + 1].Code);
    }
    // A blank count reads as 0, so the row no longer tells the two apart; CheckKekkaGrid refuses
    // both.
    k.個体数 = cellLong(vaSpread1->GetText(ColCount, r));
    // as the cell holds it: a typed length was taken with the cell's one decimal
    k.最大長 = MeasuredCellValue(vaSpread1->GetText(ColMaxLength, r));
    k.最小長 = MeasuredCellValue(vaSpread1->GetText(ColMinLength, r));
    k.写真 = vaSpread1->GetText(ColPhoto, r) == QStringLiteral("1");
    k.標本 = vaSpread1->GetText(ColSpecimen, r) == QStringLiteral("1");
    k.目視観察 = vaSpread1->GetText(ColSight, r) == QStringLiteral("1");
    for (int i = 0; i < 3; ++i) k.入力順[i] = cellLong(vaSpread1->GetText(ColOrder1 + i, r));
    const QString layer = vaSpread1->GetText(ColLayer, r);
    // Not read with cellLong, which would turn a blank into 0: WriteRowOf would then store 0 as a
    // layer code instead of Null. A shown "-1" comes back as -1 too.
    k.目録階層コード = layer.trimmed().isEmpty() ? -1 : CLng(Value(layer));
    k.種コード = cellLong(vaSpread1->GetText(ColCode, r));
    k.備考 = vaSpread1->GetText(ColRemarks, r);
    return k;
}

bool Gyo_G_Kekka::CheckKekkaGrid()
{
    // An empty grid gives 0 here, so both passes are skipped and the check succeeds. Otherwise it
    // stops at the first fault and returns false.
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
        if (!CheckGridMeasuredCell(vaSpread1, ColMaxLength, r, QStringLiteral("最大長")) ||
            !CheckGridMeasuredCell(vaSpread1, ColMinLength, r, QStringLiteral("最小長")))
            return false;
        const QString count = vaSpread1->GetText(ColCount, r).trimmed();
        // Val gives 0 for text that does not start with a number, so this refuses such text as
        // well as a blank and "0".
        if (count.isEmpty() || vb::Val(count) == 0) {
            MsgBox(QStringLiteral("データを入力してください。"), vbCritical | vbOKOnly);
            FocusGridCell(vaSpread1, ColCount, r);
            return false;
        }
    }
    // Each pair is compared once, after all rows have passed their own checks; four rows make six
    // comparisons. Names must match exactly as the cells hold them, and the cursor goes to the
    // later row of the pair.
    for (int i = 1; i <= last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (vaSpread1->GetText(ColName, i) == vaSpread1->GetText(ColName, j)) {
                ShowErrorMessage(QStringLiteral("種名が重複しています。"));
                FocusGridCell(vaSpread1, ColName, j);
                return false;
            }
    return true;
}

void Gyo_G_Kekka::WriteRowOf(Recordset& rs, const FishResultRow& k)
{
    rs.Fields(QStringLiteral("種名")) = TextOrNull(k.種名);
    // -1 is stored as Null. The dam edition skips the column altogether, because its rows never
    // had the code read.
    if (!damEdition()) rs.Fields(QStringLiteral("魚類生活型コード")) = k.魚類生活型コード == -1 ? Value::null() : Value(static_cast<int>(k.魚類生活型コード));
    rs.Fields(QStringLiteral("個体数")) = Value(static_cast<int>(k.個体数));
    rs.Fields(QStringLiteral("最大長")) = k.最大長;
    rs.Fields(QStringLiteral("最小長")) = k.最小長;
    rs.Fields(QStringLiteral("写真")) = Value(k.写真);
    rs.Fields(QStringLiteral("標本")) = Value(k.標本);
    // Written in the dam edition too: the column is hidden there, but ShowRowOf fills it and
    // GridRow reads it, so a stored sighting survives a save.
    rs.Fields(QStringLiteral("目視観察")) = Value(k.目視観察);
    rs.Fields(QStringLiteral("目録階層コード")) = k.目録階層コード == -1 ? Value::null() : Value(static_cast<int>(k.目録階層コード));
    rs.Fields(QStringLiteral("種コード")) = k.種コード == 0 ? Value::null() : Value(static_cast<int>(k.種コード));
    rs.Fields(QStringLiteral("備考")) = TextOrNull(k.備考);
}

// --------------------------------------------------------------------------
// Grid events

bool Gyo_G_Kekka::ClearsChoiceOnDelete(int col, int) const { return col == ColLife && !vaSpread1->IsColHidden(ColLife); }

// Turns life form cells that are static text into combo boxes before rows move, so the column has
// one cell type throughout. The text is taken first and set again after the list is in place,
// since a static cell has no choice number to carry over. Other cell types are left as they are.
void Gyo_G_Kekka::BeforeRowMove(int last)
{
    for (int r = 1; r <= last; ++r)
        if (vaSpread1->CellTypeAt(ColLife, r) == CellTypeStaticText) {
            const QString text = vaSpread1->GetText(ColLife, r);
            vaSpread1->SetRow(r);
            vaSpread1->SetCol(ColLife);
            vaSpread1->SetCellType(CellTypeComboBox);
            vaSpread1->SetTypeComboBoxList(lifeList_);
            vaSpread1->SetText(ColLife, r, text);
        }
}

void Gyo_G_Kekka::AfterRowMove(int last)
{
    // Sets types, limits, list and background again for each row up to last, as a moved row may
    // have landed on cells formatted for another; SetRowCellKinds keeps the moved values.
    for (int r = 1; r <= last; ++r) SetRowCellKinds(r);
}

}  // namespace fendle
