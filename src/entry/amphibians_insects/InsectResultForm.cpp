/*
 * Shows and edits the species results of one insect collection at a time, on top of the shared
 * ResultRowsForm. Loading builds a tree of districts, rounds and collections, shows it as the unit
 * list and selects its first row. StoredRow, ShowRowOf, GridRow and WriteRowOf carry a result from
 * recordset to grid and back through a KonKekkaRow, and must agree on how missing codes are
 * represented. The layout and storage settings tell the base which tables and columns to use.
 */
#include "entry/amphibians_insects/InsectResultForm.h"

#include "entry/common/FormHeader.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <QGroupBox>
#include <QPushButton>

namespace fendle {

namespace {

const QString kInsectResults = QStringLiteral("T_昆虫調査結果");

// Goes through double, which holds whole numbers exactly up to 2^53.
Value wholeNumber(int64_t v) { return Value(static_cast<double>(v)); }
int64_t insectCellNumber(const QString& t) { return t.trimmed().isEmpty() ? 0 : static_cast<int64_t>(vb::Val(t)); }

ResultFrameLayout insectFrameLayout()
{
    ResultFrameLayout l;
    l.unitFrameName = QStringLiteral("Frame3");
    l.unitFrameTitle = QStringLiteral("調査地区・調査回・調査方法選択");
    l.resultFrameName = QStringLiteral("Frame1");
    l.unitStretch = 4;
    l.resultStretch = 5;
    l.speciesColumn = Kon_G_Kekka::ColName;
    l.columnCount = Kon_G_Kekka::ColOrder3;
    l.size = QSize(1060, 520);
    return l;
}

// The unit's spot number is matched with 採集番号 in the settings table, because LoadCollectionList
// puts the collection number there.
ResultStorage insectStorage()
{
    ResultStorage s;
    s.resultTable = kInsectResults;
    s.settingTable = QStringLiteral("T_昆虫調査設定");
    s.settingSpotColumn = QStringLiteral("採集番号");
    s.identityColumn = Kon_G_Kekka::ColOrder1;
    s.emptyMapKeyAsNull = true;
    s.gridOnlyWithSetting = true;
    return s;
}

// The collection label: the method's name followed directly by its 箇所番号;
// empty when the method is not in 採集方法マスタ.
QString collectionLabel(int32_t method, int32_t spot)
{
    const auto& methods = MasterCacheLists.採集方法マスタ;
    // The master list is walked from index 1 up to and including UBound; element 0 is not looked
    // at.
    for (int i = 1; i <= UBound(methods); ++i)
        if (methods[i].採集方法コード == method) return methods[i].採集方法 + QString::number(spot);
    return QString();
}

}  // namespace

Kon_G_Kekka::Kon_G_Kekka(QWidget* parent)
    : ResultRowsForm<KonKekkaRow>(QStringLiteral("Kon_G_Kekka"), QStringLiteral("昆虫結果データ入力"), insectFrameLayout(), insectStorage(), parent)
{
    Frame1 = resultFrame_;
    setUpGrid();
}

void Kon_G_Kekka::setUpGrid()
{
    // Despite the field's name this is the 採集番号; the 箇所番号 the user knows is part of the label in
    // the last column.
    auto spot = [](const UnitRow& u) { return QString::number(u.spot->箇所番号); };
    SS_Kasyo->SetColumns({{QString(), 4, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                          {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                          {QString(), 4, true, spot},
                          {QStringLiteral("地区番号"), 9, false, [](const UnitRow& u) { return u.district->地区番号; }},
                          RoundUnitColumn(),
                          {QStringLiteral("箇所番号"), 20, false, [](const UnitRow& u) { return u.item->text; }}});
    const QStringList headers = {QStringLiteral("和名"),     QStringLiteral("個体数"),   QStringLiteral("備考"),
                                 QStringLiteral("DataNo"),   QStringLiteral("種コード"), QStringLiteral("目録階層コード"),
                                 QStringLiteral("入力順１"), QStringLiteral("入力順２"), QStringLiteral("入力順３")};
    // Column c takes entry c - 1 of both headers and widths, so a new column needs an entry in
    // each, in the order of the column enum.
    const double widths[ColOrder3] = {24, 8, 24, 5, 6, 6, 6, 6, 6};
    for (int c = 1; c <= ColOrder3; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        // Row -1 addresses the whole column, so the cell type and limits set below hold for all
        // its rows.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColName:
            vaSpread1->SetCellType(CellTypeEdit);
            vaSpread1->SetTypeMaxEditLen(kNameBytes);
            break;
        case ColCount:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(-99999);
            vaSpread1->SetTypeNumberMax(99999);
            break;
        case ColRemarks:
            vaSpread1->SetCellType(CellTypeEdit);
            vaSpread1->SetTypeMaxEditLen(kRemarkBytes);
            break;
        // DataNo, the codes and the input order are filled by code and locked against typing.
        default:
            vaSpread1->SetCellType(CellTypeStaticText);
            vaSpread1->SetLock(true);
            break;
        }
    }
}

void Kon_G_Kekka::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitKonKekkaForm();
}

void Kon_G_Kekka::InitKonKekkaForm()
{
    setLoading(true);
    Command1[0]->setEnabled(false);
    HideGridColumns(ColDataNo, ColOrder3);
    ShowProjectLabels();
    // Each step fills the level the next one loops over, so collections are read only when both
    // districts and rounds have loaded.
    if (units_.LoadDistricts(QStringLiteral("T_昆虫調査地区"), CurrentGyomu.業務コード, std::nullopt) && units_.LoadRounds(QStringLiteral("T_昆虫調査回")))
        LoadCollectionList();
    ShowUnitList();
    ColourUnitList();
    setLoading(false);
    // With no collection to choose, entry is shut off and the method returns before the selection
    // below, which needs a row 1. Command1[1] is left as it is.
    if (SS_Kasyo->MaxRows() == 0) {
        vaSpread1->SetMaxRows(0);
        Frame1->setEnabled(false);
        for (QPushButton* b : {Command1[0], Command1[2], Command2[0], Command2[1]}) b->setEnabled(false);
        return;
    }
    Frame1->setEnabled(true);
    SS_Kasyo->Select(1, UnitNumber);
    SetKonMoveButtons(vaSpread1->ActiveRow());
}

// Runs one query per round. If one fails, the rounds read before it keep their collections and the
// result is false.
bool Kon_G_Kekka::LoadCollectionList()
{
    RecordsetPtr rs;
    try {
        for (fendle::UnitDistrict& d : units_.districts)
            for (fendle::UnitRound& r : d.rounds) {
                // Emptied first so that loading again does not list collections twice.
                r.spots.clear();
                if (!OpenRecordset(QStringLiteral("T_昆虫調査採集"), rs,
                                   QStringLiteral("SELECT 採集番号, 採集方法コード, 箇所番号 FROM T_昆虫調査採集 WHERE 業務コード = ? AND 調査地区 = ? AND "
                                                  "調査回 = ? ORDER BY 採集番号"),
                                   false, kRsReadOnly, {wholeNumber(CurrentGyomu.業務コード), wholeNumber(d.調査地区), wholeNumber(r.調査回)}))
                    return false;
                for (; !rs->Eof(); rs->MoveNext()) {
                    const int32_t method = rs->Fields(QStringLiteral("採集方法コード")).LngOr(-1);
                    const int32_t spot = rs->Fields(QStringLiteral("箇所番号")).LngOr(0);
                    // The spot number carries 採集番号, and the real 箇所番号 goes only into the label.
                    // Collection 7 with 箇所番号 2 is thus unit 7 with a label ending in 2, and two
                    // collections of the same method and 箇所番号 stay apart.
                    r.spots.push_back(fendle::UnitSpot{rs->Fields(QStringLiteral("採集番号")).Lng(), {UnitItem{0, method, collectionLabel(method, spot)}}});
                }
                CloseRecordset(rs);
            }
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Reads the key afresh from the collection's row, with unit_.箇所番号 bound to 採集番号. Failure is
// reported by a VbError, not by an empty key, since a collection may have no key.
QString Kon_G_Kekka::UnitMapKey()
{
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("T_昆虫調査採集"), rs,
                       QStringLiteral("SELECT GISリンクキー FROM T_昆虫調査採集 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 採集番号 = ?"), false,
                       kRsReadOnly, {wholeNumber(CurrentGyomu.業務コード), wholeNumber(unit_.調査地区), wholeNumber(unit_.調査回), wholeNumber(unit_.箇所番号)}))
        throw VbError(3078, QStringLiteral("T_昆虫調査採集を開けませんでした。"));
    // A collection deleted since the list was read has no key, and its results may not be saved.
    if (rs->Eof()) {
        CloseRecordset(rs);
        throw VbError(3021, QStringLiteral("この採集は削除されています。昆虫採集方法の画面を確認してください。"));
    }
    const QString key = rs->Fields(QStringLiteral("GISリンクキー")).StrOr();
    CloseRecordset(rs);
    return key;
}

// Stops at the first cell that fails; names are compared for duplicates only once every row has
// passed.
bool Kon_G_Kekka::CheckKonKekkaRows()
{
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
        if (!CheckGridTextLength(vaSpread1, ColCount, r, true)) return false;
        if (!CheckGridTextLength(vaSpread1, ColRemarks, r, false)) return false;
    }
    return CheckDuplicateNames(vaSpread1, ColName, last);
}

// With three rows, row 1 can move down only if row 2 has a name, row 2 can move both ways, row 3
// only up, and the blank row 4 not at all. A single row cannot move.
void Kon_G_Kekka::SetKonMoveButtons(int row)
{
    const int last = vaSpread1->DataRowCnt();
    bool up = true, down = true;
    if (last <= 1 || row > last || row < 1) {
        up = down = false;
    } else if (row == last) {
        down = false;
    } else if (row == 1) {
        up = false;
        down = !vaSpread1->GetText(ColName, 2).isEmpty();
    }
    Command2[0]->setEnabled(up);
    Command2[1]->setEnabled(down);
}

// Queued, so the active row is read after the current event has been handled.
void Kon_G_Kekka::AfterRowMove(int) { QMetaObject::invokeMethod(this, [this] { SetKonMoveButtons(vaSpread1->ActiveRow()); }, Qt::QueuedConnection); }

void Kon_G_Kekka::Command1_Click(int index)
{
    // The base acts first, since saving or deleting can change the row count the move buttons
    // depend on.
    ResultForm::Command1_Click(index);
    if (index != 1) SetKonMoveButtons(vaSpread1->ActiveRow());
}

// A null 種コード becomes 0 and a null 目録階層コード becomes -1; WriteRowOf turns both back into null.
KonKekkaRow Kon_G_Kekka::StoredRow(Recordset& rs) const
{
    KonKekkaRow k;
    k.種名 = rs.Fields(QStringLiteral("種名")).StrOr();
    k.個体数 = rs.Fields(QStringLiteral("個体数")).Lng();
    k.備考 = rs.Fields(QStringLiteral("備考")).StrOr();
    k.種コード = static_cast<int64_t>(rs.Fields(QStringLiteral("種コード")).DblOr(0));
    k.目録階層コード = rs.Fields(QStringLiteral("目録階層コード")).LngOr(-1);
    for (int i = 0; i < 3; ++i) k.入力順[i] = static_cast<int64_t>(rs.Fields(QStringLiteral("入力順%1").arg(i + 1)).DblOr(0));
    return k;
}

void Kon_G_Kekka::ShowRowOf(int r, const KonKekkaRow& k)
{
    vaSpread1->SetText(ColName, r, k.種名);
    vaSpread1->SetText(ColCount, r, QString::number(k.個体数));
    vaSpread1->SetText(ColRemarks, r, k.備考);
    // DataNo is the row's present position in the grid, not a stored value.
    vaSpread1->SetText(ColDataNo, r, QString::number(r));
    vaSpread1->SetText(ColCode, r, k.種コード == 0 ? QString() : QString::number(k.種コード));
    // Only -1 is shown as blank, so a layer code of 0 stays visible and survives the way back
    // through GridRow.
    vaSpread1->SetText(ColLayer, r, k.目録階層コード == -1 ? QString() : QString::number(k.目録階層コード));
    // Relies on the three order columns being adjacent in the enum.
    for (int i = 0; i < 3; ++i) vaSpread1->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
}

// The reverse of ShowRowOf: a blank count or species code reads as 0, a blank layer code as -1.
KonKekkaRow Kon_G_Kekka::GridRow(int r) const
{
    KonKekkaRow k;
    k.種名 = vaSpread1->GetText(ColName, r);
    const QString count = vaSpread1->GetText(ColCount, r).trimmed();
    k.個体数 = count.isEmpty() ? 0 : static_cast<int32_t>(vb::CLng(Value(count)));
    k.備考 = vaSpread1->GetText(ColRemarks, r);
    k.種コード = insectCellNumber(vaSpread1->GetText(ColCode, r));
    const QString layer = vaSpread1->GetText(ColLayer, r).trimmed();
    k.目録階層コード = layer.isEmpty() ? -1 : static_cast<int32_t>(vb::CLng(Value(layer)));
    for (int i = 0; i < 3; ++i) k.入力順[i] = insectCellNumber(vaSpread1->GetText(ColOrder1 + i, r));
    return k;
}

// Sets only the name, count, remarks and codes; the 入力順 values held in the row are not written
// here.
void Kon_G_Kekka::WriteRowOf(Recordset& rs, const KonKekkaRow& k)
{
    rs.Fields(QStringLiteral("種名")) = TextOrNull(k.種名);
    rs.Fields(QStringLiteral("個体数")) = wholeNumber(k.個体数);
    rs.Fields(QStringLiteral("備考")) = TextOrNull(k.備考);
    // Codes as read: the species-name check fills them.
    rs.Fields(QStringLiteral("種コード")) = k.種コード == 0 ? Value::null() : wholeNumber(k.種コード);
    rs.Fields(QStringLiteral("目録階層コード")) = k.目録階層コード == -1 ? Value::null() : wholeNumber(k.目録階層コード);
}

}  // namespace fendle
