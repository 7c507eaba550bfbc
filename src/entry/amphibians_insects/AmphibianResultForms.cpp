/*
 * Runs two data-entry forms for amphibian, reptile and mammal results, one by trap placement and
 * one by sightings and field signs. A stored row passes through StoredRow into a record and
 * through ShowRowOf into the grid; GridRow and WriteRowOf carry it back. The constructors shape
 * the grids, then Form_Load fills the choice lists, loads and colours the units and selects the
 * first one. The choice lists come from the shared MasterCacheLists, and combo boxes hold
 * positions, so codes are translated both ways. Codes that a list cannot show are kept in
 * unlistedCells_ until the row is read back.
 */
#include "entry/amphibians_insects/AmphibianResultForms.h"

#include "entry/common/FormHeader.h"
#include "platform/text/MeasuredValues.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/RecordKeys.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/TrapMeasures.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"

#include <QGroupBox>
#include <QPushButton>
#include <map>
#include <utility>

namespace fendle {

namespace {

const QString kDistricts = QStringLiteral("T_両爬哺調査地区");
const QString kSettings = QStringLiteral("T_両爬哺調査設定");
const QString kPlacements = QStringLiteral("T_両爬哺調査種類T");
const QString kTrapResults = QStringLiteral("T_両爬哺調査結果T");
const QString kSignResults = QStringLiteral("T_両爬哺調査結果F");
// The order is fixed by the stored class codes: code 1 is the first name, 2 the second and 3 the
// third. Both forms turn a combo position into a code by adding 1, so reordering these names would
// change the meaning of stored rows.
const QString kClasses = QStringLiteral("両生類\t爬虫類\t哺乳類");
const QString kBadMeasure = QStringLiteral("データが正しくありません。");

// Passes a 64-bit number on as a double, which is exact up to 2 to the power 53.
Value amphInteger(int64_t v) { return Value(static_cast<double>(v)); }
// In the records -1 means no code, and here it becomes null; 0 is still written as a code.
Value amphCodeOrNull(int32_t code) { return code == -1 ? Value::null() : Value(static_cast<int>(code)); }
// A blank cell gives 0, the value that writeCommonColumns turns into null for the species code.
int64_t amphCellId(const QString& t) { return t.trimmed().isEmpty() ? 0 : static_cast<int64_t>(vb::Val(t)); }
// A blank cell gives -1 and not 0, because for the layer -1 is the mark of no code and 0 would be
// stored as a real one.
int32_t amphCellLayer(const QString& t) { return t.trimmed().isEmpty() ? -1 : vb::CLng(Value(t.trimmed())); }
QString amphCheck(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// The names of a master list joined with TAB.
QString amphNames(const MasterList<MasterCodeRecord>& list)
{
    // Master lists count from 1, while positions in a combo box count from 0, so the name at
    // position p belongs to record p + 1. An empty list gives an empty text.
    QStringList names;
    for (int i = 1; i <= UBound(list); ++i) names << list[i].Name;
    return names.join(QLatin1Char('\t'));
}

// Row -1 addresses the whole column, so rows shown later offer the same list. The grid keeps the
// row and column set here as its current cell, so code that follows must set its own before
// changing a cell.
void setColumnList(SpreadGrid* g, int col, const QString& list)
{
    g->SetRow(-1);
    g->SetCol(col);
    g->SetTypeComboBoxList(list);
}

// Positions count from 0, and -1 leaves the cell without a choice. The cell's list must already be
// set, since a position means nothing without it.
void chooseIn(SpreadGrid* g, int col, int row, int sel)
{
    g->SetRow(row);
    g->SetCol(col);
    g->SetTypeComboBoxCurSel(sel);
}

// Gives both forms the same frames and proportions; only the number of result columns differs.
ResultFrameLayout amphLayout(int columns)
{
    ResultFrameLayout l;
    l.unitFrameName = QStringLiteral("Frame2");
    l.unitFrameTitle = QStringLiteral("調査地区・調査回選択");
    l.resultFrameName = QStringLiteral("Frame1(1)");
    l.unitStretch = 3;
    l.resultStretch = 7;
    l.speciesColumn = 1;
    l.columnCount = columns;
    l.size = QSize(1280, 560);
    return l;
}

// Both forms hang their rows on the same setting table and use the same flags. They differ in the
// result table, the column that names the unit, the first order column and the column that takes
// the unit's map key.
ResultStorage amphStorage(const QString& table, const QString& unitColumn, int identityColumn, const QString& mapKeyColumn)
{
    ResultStorage s;
    s.resultTable = table;
    s.settingTable = kSettings;
    s.unitColumn = unitColumn;
    s.identityColumn = identityColumn;
    s.emptyMapKeyAsNull = true;
    s.gridOnlyWithSetting = true;
    s.mapKeyColumn = mapKeyColumn;
    s.stayOnFailedSetting = true;
    return s;
}

// The unit-list columns both forms share: the frame's hidden keys, 地区番号,
// season; column 7 the placement (trap form) and 8 its name.
std::vector<UnitGrid::Column> amphUnitColumns(bool trap)
{
    // Fills the hidden places these forms have no value for. Cells are read back by column number,
    // as amphColour does with UnitDistrict, UnitRound and UnitMethodId, so leaving one out would
    // shift the columns after it.
    auto zero = [](const UnitRow&) { return QStringLiteral("0"); };
    std::vector<UnitGrid::Column> c = {
        {QStringLiteral("地区"), 4, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
        {QStringLiteral("回"), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
        {QString(), 4, true, zero},
        {QStringLiteral("地区番号"), 8, false, [](const UnitRow& u) { return u.district->地区番号; }},
        RoundUnitColumn(),
        {QString(), 4, true, zero},
        {QStringLiteral("設置場所ID"), 6, true, [trap](const UnitRow& u) { return trap ? QString::number(u.item->id) : QString(); }},
    };
    if (trap) {
        // Shows the trap kind's name with the placement number in brackets: kind "X" with number 3
        // reads "X[3]". A kind that is not in the master list leaves the name empty and gives
        // "[3]". The search does not stop at a match, so with a repeated code the last record
        // wins.
        c.push_back({QStringLiteral("トラップ名称"), 20, false, [](const UnitRow& u) {
                         QString kind;
                         const auto& kinds = MasterCacheLists.両爬哺トラップ種類マスタ;
                         for (int i = 1; i <= UBound(kinds); ++i)
                             if (kinds[i].Code == u.item->code) kind = kinds[i].Name;
                         return kind + QLatin1Char('[') + u.item->text + QLatin1Char(']');
                     }});
        c.push_back({QStringLiteral("トラップコード"), 4, true, [](const UnitRow& u) { return u.item->text; }});
    }
    return c;
}

// The project's settings of the group by district and round.
bool amphSettings(std::map<std::pair<int32_t, int32_t>, int32_t>& out)
{
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kSettings, rs,
                           QStringLiteral("SELECT 調査設定ID, 調査地区, 調査回 FROM T_両爬哺調査設定 WHERE 業務コード = ? ORDER BY 調査設定ID"), false,
                           kRsReadOnly, {amphInteger(CurrentGyomu.業務コード)}))
            return false;
        // The query sorts by setting ID, and emplace keeps the first entry of a key. If settings
        // 12 and 15 share a district and round, 12 is the one used. A change to the sort order
        // would change which setting decides the colour.
        for (; !rs->Eof(); rs->MoveNext())
            out.emplace(std::make_pair(rs->Fields(QStringLiteral("調査地区")).LngOr(0), rs->Fields(QStringLiteral("調査回")).LngOr(0)),
                        rs->Fields(QStringLiteral("調査設定ID")).LngOr(0));
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        // A read that breaks off may leave some settings in out, so the caller must use the map
        // only when the result is true.
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Paints the unit rows: light blue where the unit's setting has rows in
// table (of the row's placement when byPlacement).
void amphColour(UnitGrid* grid, const QString& table, bool byPlacement)
{
    std::map<std::pair<int32_t, int32_t>, int32_t> settings;
    // Without the settings no unit can be judged, so the rows keep the colours they have.
    if (!amphSettings(settings)) return;
    try {
        // A table name cannot be bound as a parameter, so it is joined into the text; the callers
        // pass the constants from the top. The IDs are bound.
        QString sql = QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 調査設定ID = ?");
        if (byPlacement) sql += QStringLiteral(" AND 設置場所ID = ?");
        ColourUnitRows(grid, [&](int row) {
            const auto it = settings.find({grid->Number(ResultForm::UnitDistrict, row), grid->Number(ResultForm::UnitRound, row)});
            // Results hang on a setting, so a unit without one has no rows and needs no query.
            if (it == settings.end()) return false;
            // The parameters must follow the order of the question marks: the setting first, then
            // the placement.
            SqlParams params = {amphInteger(it->second)};
            if (byPlacement) params.push_back(amphInteger(grid->Number(ResultForm::UnitMethodId, row)));
            return vb::CLng(AppDb.InputDb->Scalar(sql, params)) > 0;
        });
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
}

// The position (from 0) of a code in a master list; -1 when absent or -1.
int amphPositionOf(const MasterList<MasterCodeRecord>& list, int32_t code)
{
    // Returns before the search so that a list record that happened to carry -1 could not match a
    // missing code.
    if (code == -1) return -1;
    for (int i = 1; i <= UBound(list); ++i)
        if (list[i].Code == code) return i - 1;
    return -1;
}

// The reverse of amphPositionOf. With the codes 1, 2 and 9 in the list, code 9 stands at position
// 2, and position 2 leads back to record 3 and code 9. No choice, or a position past the end,
// gives -1.
int32_t amphCodeAt(const MasterList<MasterCodeRecord>& list, int sel)
{
    return sel < 0 || sel + 1 > UBound(list) ? -1 : list[sel + 1].Code;
}

// Districts and rounds of the trap or field-sign line.
bool amphDistrictsAndRounds(UnitList& units, const QString& roundTable)
{
    // The rounds are loaded only after the districts have loaded. If either step fails, both
    // loadUnits methods stop before they set up any spots.
    return units.LoadDistricts(kDistricts, CurrentGyomu.業務コード, std::nullopt) && units.LoadRounds(roundTable);
}

// The shared columns of a stored row, and back.
void readCommonColumns(Recordset& rs, AmphibianResultCommon& k)
{
    k.種名 = rs.Fields(QStringLiteral("種名")).StrOr();
    k.写真の有無 = rs.Fields(QStringLiteral("写真の有無")).LngOr(0) != 0;
    k.標本の有無 = rs.Fields(QStringLiteral("標本の有無")).LngOr(0) != 0;
    // The order numbers and the species code pass through a double into 64 bits, so they are not
    // held to the 32-bit range of the other codes.
    for (int i = 0; i < 3; ++i) k.入力順[i] = static_cast<int64_t>(rs.Fields(QStringLiteral("入力順%1").arg(i + 1)).DblOr(0));
    k.備考 = rs.Fields(QStringLiteral("備考")).StrOr();
    k.種コード = static_cast<int64_t>(rs.Fields(QStringLiteral("種コード")).DblOr(0));
    // A missing layer falls back to -1 and not 0, so that writeCommonColumns turns it into null
    // again.
    k.目録階層コード = rs.Fields(QStringLiteral("目録階層コード")).LngOr(-1);
}

void writeCommonColumns(Recordset& rs, const AmphibianResultCommon& k)
{
    // Codes as read: the species-name check fills them.
    rs.Fields(QStringLiteral("目録階層コード")) = amphCodeOrNull(k.目録階層コード);
    // Null is read as 0, so 0 goes back as null. The order numbers 入力順1 to 3 are read by
    // readCommonColumns but are not written here.
    rs.Fields(QStringLiteral("種コード")) = k.種コード == 0 ? Value::null() : amphInteger(k.種コード);
    rs.Fields(QStringLiteral("種名")) = Value(k.種名);
    rs.Fields(QStringLiteral("写真の有無")) = Value(k.写真の有無 ? 1 : 0);
    rs.Fields(QStringLiteral("標本の有無")) = Value(k.標本の有無 ? 1 : 0);
    rs.Fields(QStringLiteral("備考")) = TextOrNull(k.備考);
}

// The shared columns of a grid row (the order columns from order1 on).
void readCommonCells(const SpreadGrid* g, int r, int name, int photo, int specimen, int order1, int remarks, int code, int layer,
                     AmphibianResultCommon& k)
{
    k.種名 = g->GetText(name, r);
    // Counterpart of amphCheck: only the text "1" counts as ticked, so an untouched empty cell
    // means no.
    k.写真の有無 = g->GetText(photo, r) == QStringLiteral("1");
    k.標本の有無 = g->GetText(specimen, r) == QStringLiteral("1");
    // The three order columns must stand side by side from order1 on, as they are reached by
    // adding 0 to 2.
    for (int i = 0; i < 3; ++i) k.入力順[i] = amphCellId(g->GetText(order1 + i, r));
    k.備考 = g->GetText(remarks, r);
    k.種コード = amphCellId(g->GetText(code, r));
    k.目録階層コード = amphCellLayer(g->GetText(layer, r));
}

// The columns are hidden and not removed because they still carry values: readCommonCells takes
// the order numbers, species code and layer from them.
void hideColumns(SpreadGrid* g, std::initializer_list<int> cols)
{
    for (int c : cols) {
        g->SetRow(-1);
        g->SetCol(c);
        g->SetColHidden(true);
    }
}

}  // namespace

// --------------------------------------------------------------------------
// Ryo_G_Kekka_T

Ryo_G_Kekka_T::Ryo_G_Kekka_T(QWidget* parent)
    : ResultRowsForm<KekkaTRecord>(QStringLiteral("Ryo_G_Kekka_T"), QStringLiteral("両爬哺結果(ﾄﾗｯﾌﾟ法)データ入力"), amphLayout(ColLayer),
                                   amphStorage(kTrapResults, QStringLiteral("設置場所ID"), ColOrder1, QStringLiteral("GISリンクキー")), parent)
{
    // The base class made this frame; both names point to the same one.
    Frame1_1 = resultFrame_;
    setUpGrid();
    // A measurement typed (or pasted) is tidied; one passed through keeps its stored text.
    connect(vaSpread1, &SpreadGrid::Change, this, [this](int col, int row) { tidyMeasureCell(col, row); });
    // Typing into a measurement replaces it, as in a number cell.
    connect(vaSpread1, &SpreadGrid::EditModeChanged, this, [this](int col, int, int, bool) {
        // Covers the five measurements from head and body length to weight. The two forefoot
        // columns are real number cells and need no help.
        if (col >= ColHeadBody && col <= ColWeight) vaSpread1->SetEditModeReplace(true);
    });
}

void Ryo_G_Kekka_T::setUpGrid()
{
    SS_Kasyo->SetColumns(amphUnitColumns(true));
    // Headers and widths are picked by column number minus 1, so both lists must follow the column
    // order and have ColLayer entries. A new column needs an entry in each, at the same place.
    const QStringList headers = {QStringLiteral("和名"),
                                 QStringLiteral("分類名"),
                                 QStringLiteral("性別"),
                                 QStringLiteral("頭胴長    (mm)"),
                                 QStringLiteral("尾長    (mm)"),
                                 QStringLiteral("後趾長    (mm)"),
                                 QStringLiteral("耳長    (mm)"),
                                 QStringLiteral("体重           ( g )"),
                                 QStringLiteral("前趾長    (mm)"),
                                 QStringLiteral("前趾幅    (mm)"),
                                 QStringLiteral("入力順１"),
                                 QStringLiteral("入力順２"),
                                 QStringLiteral("入力順３"),
                                 QStringLiteral("写真"),
                                 QStringLiteral("標本"),
                                 QStringLiteral("備考"),
                                 QStringLiteral("捕獲日"),
                                 QStringLiteral("種コード"),
                                 QStringLiteral("目録階層コード")};
    const double widths[ColLayer] = {16, 8, 6, 11, 10, 11, 10, 14, 11, 11, 5, 5, 5, 4, 4, 16, 11, 6, 6};
    for (int c = 1; c <= ColLayer; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColName: vaSpread1->SetTypeMaxEditLen(kNameBytes); break;
        case ColClass:
        case ColSex: vaSpread1->SetCellType(CellTypeComboBox); break;
        case ColForeLength:
        case ColForeWidth:
            vaSpread1->SetCellType(CellTypeFloat);
            vaSpread1->SetTypeNumberMin(0);
            vaSpread1->SetTypeNumberMax(9999.9);
            vaSpread1->SetTypeFloatDecimalPlaces(1);
            break;
        case ColPhoto:
        case ColSpecimen: vaSpread1->SetCellType(CellTypeCheckBox); break;
        case ColRemarks: vaSpread1->SetTypeMaxEditLen(kRemarkChars * 2); break;
        case ColCaught:
            vaSpread1->SetCellType(CellTypeDate);
            vaSpread1->SetTypeDateMin(QStringLiteral("19900101"));
            vaSpread1->SetTypeDateMax(QStringLiteral("21001231"));
            break;
        default:
            // The five measurements stay text cells, so what was typed can be kept as it is until
            // tidyMeasureCell or the check has judged it. The lock reaches only the order, code
            // and layer columns, because the other columns after ColOrder1 have cases of their own
            // above.
            if (c >= ColHeadBody && c <= ColWeight) vaSpread1->SetTypeMaxEditLen(6);
            else if (c >= ColOrder1) vaSpread1->SetLock(true);
            break;
        }
    }
}

void Ryo_G_Kekka_T::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitKekkaTForm();
}

void Ryo_G_Kekka_T::InitKekkaTForm()
{
    Command1[0]->setEnabled(false);
    Command2[0]->setEnabled(false);
    hideColumns(vaSpread1, {ColOrder1, ColOrder2, ColOrder3, ColCode, ColLayer});
    ShowProjectLabels();
    // The lists must be in place before any row is shown, since ShowRowOf picks class and sex by
    // their position in them.
    setColumnList(vaSpread1, ColClass, kClasses);
    setColumnList(vaSpread1, ColSex, amphNames(MasterCacheLists.性別マスタ));
    loadUnits();
    ShowUnitList();
    ColourUnitList();
    // With no unit there is nothing a result could belong to, so the grid is emptied and the entry
    // frame and its buttons are switched off. A project whose rounds have no placements ends here
    // too.
    if (SS_Kasyo->MaxRows() == 0) {
        vaSpread1->SetMaxRows(0);
        Frame1_1->setEnabled(false);
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
        Command2[0]->setEnabled(false);
        Command2[1]->setEnabled(false);
        return;
    }
    Frame1_1->setEnabled(true);
    // Comes last, when the list is filled and coloured and the frame is enabled.
    SS_Kasyo->Select(1, UnitNumber);
}

bool Ryo_G_Kekka_T::loadUnits()
{
    if (!amphDistrictsAndRounds(units_, QStringLiteral("T_両爬哺調査回T"))) return false;
    // The placements of each round's setting, in the order they were made; a
    // round without placements gives no unit.
    std::map<std::pair<int32_t, int32_t>, std::vector<UnitItem>> placements;
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kPlacements, rs,
                           QStringLiteral("SELECT s.調査地区, s.調査回, p.設置場所ID, p.トラップ種類コード, p.トラップ箇所番号 FROM T_両爬哺調査種類T AS p "
                                          "INNER JOIN T_両爬哺調査設定 AS s ON p.調査設定ID = s.調査設定ID WHERE s.業務コード = ? "
                                          "ORDER BY s.調査地区, s.調査回, p.設置場所ID"),
                           false, kRsReadOnly, {amphInteger(CurrentGyomu.業務コード)}))
            return false;
        // Fields are taken by position, so the numbers 0 to 4 must match the order of the SELECT
        // list. A missing trap kind becomes -1 and a missing placement number becomes "0".
        for (; !rs->Eof(); rs->MoveNext())
            placements[{rs->Fields(0).LngOr(0), rs->Fields(1).LngOr(0)}].push_back(
                UnitItem{static_cast<int64_t>(rs->Fields(2).DblOr(0)), rs->Fields(3).LngOr(-1), QString::number(rs->Fields(4).LngOr(0))});
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    // This form knows no spots, so a round gets a single one with ID 0 that carries its
    // placements. A round with placements 7 and 9 therefore gives two units, and one without an
    // entry in the map gets an empty list.
    for (fendle::UnitDistrict& d : units_.districts)
        for (fendle::UnitRound& r : d.rounds) {
            const auto it = placements.find({d.調査地区, r.調査回});
            r.spots = {fendle::UnitSpot{0, it == placements.end() ? std::vector<UnitItem>{} : it->second}};
        }
    return true;
}

// A unit here is one placement, so two placements of the same round are coloured separately.
void Ryo_G_Kekka_T::ColourUnitList() { amphColour(SS_Kasyo, kTrapResults, true); }

QString Ryo_G_Kekka_T::UnitMapKey()
{
    // The placement's key, read once per save.
    const Value key = AppDb.InputDb->Scalar(QStringLiteral("SELECT GISリンクキー FROM T_両爬哺調査種類T WHERE 設置場所ID = ?"), {amphInteger(method_)});
    return key.isNullOrEmpty() ? QString() : vb::CStr(key);
}

// Only the sex is named here; the class, which CheckKekkaTRows requires, is not.
bool Ryo_G_Kekka_T::ClearsChoiceOnDelete(int col, int) const { return col == ColSex; }

void Ryo_G_Kekka_T::tidyMeasureCell(int col, int row)
{
    // The Change signal comes for other columns too, and rows below 1 are not data rows.
    if (col < ColHeadBody || col > ColWeight || row < 1 || row > vaSpread1->MaxRows()) return;
    const QString text = vaSpread1->GetText(col, row);
    QString tidied;
    if (!NormaliseTrapMeasureText(text, tidied)) {
        // The text stays for the surveyor to correct; a save refuses it.
        ShowErrorMessage(kBadMeasure);
        return;
    }
    // Writes only when the text differs, so a value that is already tidy does not set the cell
    // again.
    if (tidied != text) vaSpread1->SetText(col, row, tidied);
}

bool Ryo_G_Kekka_T::CheckKekkaTRows()
{
    // Checks run row by row and stop at the first problem, so one message is shown at a time.
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
        if (!CheckGridRequired(vaSpread1, ColClass, r)) return false;
        // Uses the same reading as GridRow, which throws on a text it cannot read. Passing this
        // check first lets the surveyor see the faulty cell in place of a failed save.
        for (int c = ColHeadBody; c <= ColWeight; ++c) {
            double v = 0;
            if (!TrapMeasureValue(vaSpread1->GetText(c, r), v)) {
                ShowErrorMessage(kBadMeasure);
                FocusGridCell(vaSpread1, c, r);
                return false;
            }
        }
        if (!CheckGridTextLength(vaSpread1, ColRemarks, r, false)) return false;
        // The capture date is optional: a blank cell skips the date check, and only a filled one
        // is tested.
        if (!vaSpread1->GetText(ColCaught, r).trimmed().isEmpty() && !CheckGridDateCell(vaSpread1, ColCaught, r, false)) return false;
    }
    return true;
}

KekkaTRecord Ryo_G_Kekka_T::StoredRow(Recordset& rs) const
{
    KekkaTRecord k;
    readCommonColumns(rs, k);
    // A missing class becomes 0, which lies outside 1 to 3 and so shows as no choice; GridRow
    // gives the same 0 when nothing is chosen.
    k.両爬哺分類コード = rs.Fields(QStringLiteral("両爬哺分類コード")).LngOr(0);
    k.性別コード = rs.Fields(QStringLiteral("性別コード")).LngOr(-1);
    // The names must stand in the order of the grid columns from ColHeadBody on, because index i
    // serves both. WriteRowOf holds the same list, and the two must change together.
    const QString measures[5] = {QStringLiteral("頭胴長"), QStringLiteral("尾長"), QStringLiteral("後趾長"), QStringLiteral("耳長"), QStringLiteral("体重")};
    for (int i = 0; i < 5; ++i) k.計測[i] = StoredMeasure(rs.Fields(measures[i]).Value());
    k.前趾長 = StoredMeasure(rs.Fields(QStringLiteral("前趾長")).Value());
    k.前趾幅 = StoredMeasure(rs.Fields(QStringLiteral("前趾幅")).Value());
    // Kept as a Value and not as text, so the date goes to the grid in the form it was read.
    k.捕獲日 = rs.Fields(QStringLiteral("捕獲日")).Value();
    return k;
}

void Ryo_G_Kekka_T::ShowRowOf(int r, const KekkaTRecord& k)
{
    vaSpread1->SetText(ColName, r, k.種名);
    // Codes 1 to 3 become positions 0 to 2, so code 3 picks the third name. Other codes show no
    // choice.
    chooseIn(vaSpread1, ColClass, r, k.両爬哺分類コード >= 1 && k.両爬哺分類コード <= 3 ? k.両爬哺分類コード - 1 : -1);
    const int sex = amphPositionOf(MasterCacheLists.性別マスタ, k.性別コード);
    chooseIn(vaSpread1, ColSex, r, sex);
    // A stored code the list does not offer shows no choice and is kept for the save.
    if (sex < 0 && k.性別コード != -1) unlistedCells_->Keep(r, ColSex, k.性別コード);
    for (int i = 0; i < 5; ++i) vaSpread1->SetText(ColHeadBody + i, r, TrapMeasureText(k.計測[i]));
    vaSpread1->SetText(ColForeLength, r, MeasuredCellText(k.前趾長));
    vaSpread1->SetText(ColForeWidth, r, MeasuredCellText(k.前趾幅));
    for (int i = 0; i < 3; ++i) vaSpread1->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
    vaSpread1->SetText(ColPhoto, r, amphCheck(k.写真の有無));
    vaSpread1->SetText(ColSpecimen, r, amphCheck(k.標本の有無));
    vaSpread1->SetText(ColRemarks, r, k.備考);
    vaSpread1->SetDateValue(ColCaught, r, k.捕獲日);
    vaSpread1->SetText(ColCode, r, QString::number(k.種コード));
    vaSpread1->SetText(ColLayer, r, QString::number(k.目録階層コード));
}

KekkaTRecord Ryo_G_Kekka_T::GridRow(int r) const
{
    KekkaTRecord k;
    readCommonCells(vaSpread1, r, ColName, ColPhoto, ColSpecimen, ColOrder1, ColRemarks, ColCode, ColLayer, k);
    // No choice gives position -1, which must become 0 here; otherwise the position plus 1 is the
    // class code.
    const int cls = vaSpread1->ComboCurSelAt(ColClass, r);
    k.両爬哺分類コード = cls < 0 ? 0 : cls + 1;
    // The code at the chosen position is handed over together with the cell, so that a stored code
    // ShowRowOf could not show can be given back in its place.
    k.性別コード = unlistedCells_->Code(r, ColSex, amphCodeAt(MasterCacheLists.性別マスタ, vaSpread1->ComboCurSelAt(ColSex, r)));
    // An unreadable measurement ends the reading with an error, so no record is returned with a
    // value the surveyor did not enter.
    for (int i = 0; i < 5; ++i)
        if (!TrapMeasureValue(vaSpread1->GetText(ColHeadBody + i, r), k.計測[i])) throw VbError(13, kBadMeasure);
    k.前趾長 = MeasuredCellValue(vaSpread1->GetText(ColForeLength, r));
    k.前趾幅 = MeasuredCellValue(vaSpread1->GetText(ColForeWidth, r));
    k.捕獲日 = vaSpread1->DateValue(ColCaught, r);
    // A date that comes back as a string was not understood as a date. The error keeps that text
    // out of the date column and shows it in the message.
    if (k.捕獲日.isString()) throw VbError(13, QStringLiteral("捕獲日を読めません: ") + k.捕獲日.rawString());
    return k;
}

void Ryo_G_Kekka_T::WriteRowOf(Recordset& rs, const KekkaTRecord& k)
{
    writeCommonColumns(rs, k);
    rs.Fields(QStringLiteral("両爬哺分類コード")) = Value(static_cast<int>(k.両爬哺分類コード));
    // No sex is stored as -1 and not as null. StoredRow gives -1 for both, so either form of row
    // shows the same.
    rs.Fields(QStringLiteral("性別コード")) = Value(static_cast<int>(k.性別コード));
    const QString measures[5] = {QStringLiteral("頭胴長"), QStringLiteral("尾長"), QStringLiteral("後趾長"), QStringLiteral("耳長"), QStringLiteral("体重")};
    for (int i = 0; i < 5; ++i) rs.Fields(measures[i]) = StoredMeasure(k.計測[i]);
    rs.Fields(QStringLiteral("前趾長")) = StoredMeasure(k.前趾長);
    rs.Fields(QStringLiteral("前趾幅")) = StoredMeasure(k.前趾幅);
    rs.Fields(QStringLiteral("捕獲日")) = k.捕獲日;
}

// --------------------------------------------------------------------------
// Ryo_G_Kekka_F

Ryo_G_Kekka_F::Ryo_G_Kekka_F(QWidget* parent)
    : ResultRowsForm<KekkaFRecord>(QStringLiteral("Ryo_G_Kekka_F"), QStringLiteral("両爬哺結果(目撃法・ﾌｨｰﾙﾄﾞｻｲﾝ法)データ入力"), amphLayout(ColLayer),
                                   amphStorage(kSignResults, QString(), ColOrder1, QStringLiteral("GISリンクキー_回")), parent)
{
    Frame1_1 = resultFrame_;
    setUpGrid();
    connect(vaSpread1, &ResultGrid::CellEdited, this, [this](int col, int row) {
        // A new class renews the row's lists and empties its method and state.
        if (col == ColClass && row >= 1) {
            // The kept codes belong to the old class. If they were not dropped, GridRow could hand
            // back a method or state of the former class for this row.
            SetKakuninLists(row);
            unlistedCells_->Drop(row, ColMethod);
            unlistedCells_->Drop(row, ColState);
        }
    });
}

// Returns record numbers in the master list, not codes. A position in the result is also the
// position in the row's combo box: if records 1 and 4 are flagged for class 2, the result is {1,
// 4} and position 1 means record 4. A class outside 1 to 3 gives an empty list.
std::vector<int> Ryo_G_Kekka_F::MethodsOfClass(int cls)
{
    std::vector<int> out;
    const auto& list = MasterCacheLists.観察内容確認マスタ;
    for (int i = 1; i <= UBound(list); ++i)
        if ((cls == 1 && list[i].両) || (cls == 2 && list[i].爬) || (cls == 3 && list[i].哺)) out.push_back(i);
    return out;
}

// Works as MethodsOfClass does, with Flag3, Flag4 and Flag5 standing for classes 1, 2 and 3.
// SetKakuninLists, ShowRowOf and GridRow all rely on this order.
std::vector<int> Ryo_G_Kekka_F::StatesOfClass(int cls)
{
    std::vector<int> out;
    const auto& list = MasterCacheLists.観察内容状態マスタ;
    for (int i = 1; i <= UBound(list); ++i)
        if ((cls == 1 && list[i].Flag3) || (cls == 2 && list[i].Flag4) || (cls == 3 && list[i].Flag5)) out.push_back(i);
    return out;
}

void Ryo_G_Kekka_F::setUpGrid()
{
    SS_Kasyo->SetColumns(amphUnitColumns(false));
    // As in the trap form, headers and widths are matched by position and need one entry for each
    // column up to ColLayer.
    const QStringList headers = {QStringLiteral("和名"),     QStringLiteral("個体数"),     QStringLiteral("分類名"),       QStringLiteral("確認方法"),
                                 QStringLiteral("確認状態"), QStringLiteral("観察環境"),   QStringLiteral("写真の有無"),   QStringLiteral("標本の有無"),
                                 QStringLiteral("入力順１"), QStringLiteral("入力順２"),   QStringLiteral("入力順３"),     QStringLiteral("備考"),
                                 QStringLiteral("GISリンクコード"), QStringLiteral("種コード"), QStringLiteral("目録階層コード")};
    const double widths[ColLayer] = {16, 7, 8, 10, 10, 8, 5, 5, 5, 5, 5, 20, 0, 6, 6};
    for (int c = 1; c <= ColLayer; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColName: vaSpread1->SetTypeMaxEditLen(kNameBytes); break;
        case ColCount:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(-99999);
            vaSpread1->SetTypeNumberMax(99999);
            break;
        case ColClass:
        // Only the cell type is set for method and state; their lists depend on the row's class
        // and are filled in by SetKakuninLists.
        case ColMethod:
        case ColState:
        case ColPlace: vaSpread1->SetCellType(CellTypeComboBox); break;
        case ColPhoto:
        case ColSpecimen: vaSpread1->SetCellType(CellTypeCheckBox); break;
        case ColRemarks: vaSpread1->SetTypeMaxEditLen(kRemarkBytes); break;
        default:
            // Locks the order, key, code and layer columns; the remarks column lies among them but
            // has its own case and stays open.
            if (c >= ColOrder1) vaSpread1->SetLock(true);
            break;
        }
    }
}

void Ryo_G_Kekka_F::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitKekkaFForm();
}

void Ryo_G_Kekka_F::InitKekkaFForm()
{
    setLoading(true);
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
    Command2[0]->setEnabled(false);
    Command2[1]->setEnabled(false);
    hideColumns(vaSpread1, {ColOrder1, ColOrder2, ColOrder3, ColKey, ColCode, ColLayer});
    ShowProjectLabels();
    // The class list is the same for all rows and can be set for the column. Method and state get
    // no list here, as they have none until a row has a class.
    setColumnList(vaSpread1, ColClass, kClasses);
    // Without the levee-side list the form still opens, offering no places.
    if (LoadLeveeSideMaster()) setColumnList(vaSpread1, ColPlace, amphNames(MasterCacheLists.堤外地_堤内地の状況マスタ));
    loadUnits();
    ShowUnitList();
    ColourUnitList();
    // Cleared before both the early return and the Select below, so neither way out leaves the
    // form marked as loading.
    setLoading(false);
    if (SS_Kasyo->MaxRows() == 0) {
        vaSpread1->SetMaxRows(0);
        Frame1_1->setEnabled(false);
        return;
    }
    Frame1_1->setEnabled(true);
    SS_Kasyo->Select(1, UnitNumber);
}

bool Ryo_G_Kekka_F::loadUnits()
{
    if (!amphDistrictsAndRounds(units_, QStringLiteral("T_両爬哺調査回F"))) return false;
    // A round is itself the unit in this form. It gets one spot with one placeholder item, with ID
    // 0 and no code, so that it yields one row in the unit list; with an empty item list it would
    // yield none.
    for (fendle::UnitDistrict& d : units_.districts)
        for (fendle::UnitRound& r : d.rounds) r.spots = {fendle::UnitSpot{0, {UnitItem{0, -1, QString()}}}};
    return true;
}

// Asks by setting alone, because the rows of this form belong to a round and have no placement.
void Ryo_G_Kekka_F::ColourUnitList() { amphColour(SS_Kasyo, kSignResults, false); }

// This is the round's key, stored in GISリンクキー_回. It is separate from GISリンクキー, which
// WriteNewRowKeys gives to each new row.
QString Ryo_G_Kekka_F::UnitMapKey() { return ReadUnitMapKey(QStringLiteral("T_両爬哺調査回F"), false); }

void Ryo_G_Kekka_F::WriteNewRowKeys(Recordset& rs)
{
    // A row's own key, given once: it stays with the stored row.
    QString key;
    // Both a failed call and an empty key raise the error, so a new row does not go on without a
    // key.
    if (!NewGisLinkKey(kSignResults, key, -1, CurrentGyomu.業務コード, unit_.調査地区, unit_.調査回, -1, -1, -1, -1, QString()) || key.isEmpty())
        throw VbError(3021, QStringLiteral("GISリンクキーを作成できませんでした。"));
    // WriteRowOf does not touch this column, so a later save through it leaves the key as it was
    // given.
    rs.Fields(QStringLiteral("GISリンクキー")) = Value(key);
}

// The class is left out, since it is required and decides which methods and states the row offers.
bool Ryo_G_Kekka_F::ClearsChoiceOnDelete(int col, int) const { return col == ColMethod || col == ColState || col == ColPlace; }

void Ryo_G_Kekka_F::SetKakuninLists(int row)
{
    // The class is taken from the grid, so it must be chosen before this call. No choice gives -1
    // + 1 = 0, which matches no record and leaves both lists empty.
    const int cls = vaSpread1->ComboCurSelAt(ColClass, row) + 1;
    QStringList methods, states;
    for (int i : MethodsOfClass(cls)) methods << MasterCacheLists.観察内容確認マスタ[i].観察内容確認;
    for (int i : StatesOfClass(cls)) states << MasterCacheLists.観察内容状態マスタ[i].Name;
    // The former state is put back at the end and not simply switched off, so a caller that was
    // already quiet stays quiet.
    const bool was = quiet_;
    setQuiet(true);
    vaSpread1->SetRow(row);
    vaSpread1->SetCol(ColMethod);
    vaSpread1->SetTypeComboBoxList(methods.join(QLatin1Char('\t')));
    vaSpread1->SetTypeComboBoxCurSel(-1);
    // The positions of the new class name other states: the state is chosen again.
    vaSpread1->SetCol(ColState);
    vaSpread1->SetTypeComboBoxList(states.join(QLatin1Char('\t')));
    vaSpread1->SetTypeComboBoxCurSel(-1);
    // Acts on the state cell, because that is where the grid's current position was left.
    vaSpread1->SetBackColor(QColor(255, 255, 255));
    setQuiet(was);
}

bool Ryo_G_Kekka_F::CheckKekkaFRows()
{
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        // The tests run from left to right and stop at the first failure: name, count, class,
        // place, remarks.
        if (!CheckGridTextLength(vaSpread1, ColName, r, true) || !CheckGridTextLength(vaSpread1, ColCount, r, true) ||
            !CheckGridRequired(vaSpread1, ColClass, r) || !CheckGridTextLength(vaSpread1, ColPlace, r, false) ||
            !CheckGridTextLength(vaSpread1, ColRemarks, r, false)) {
            Command1[2]->setEnabled(true);
            return false;
        }
    }
    return true;
}

KekkaFRecord Ryo_G_Kekka_F::StoredRow(Recordset& rs) const
{
    KekkaFRecord k;
    readCommonColumns(rs, k);
    k.個体数 = rs.Fields(QStringLiteral("個体数")).LngOr(0);
    // A missing class is -1 here and not 0 as in the trap form. Both lie outside 1 to 3, and
    // GridRow gives the same -1 when no class is chosen.
    k.両爬哺分類コード = rs.Fields(QStringLiteral("両爬哺分類コード")).LngOr(-1);
    k.観察内容確認コード = rs.Fields(QStringLiteral("観察内容確認コード")).LngOr(-1);
    k.観察内容状態コード = rs.Fields(QStringLiteral("観察内容状態コード")).LngOr(-1);
    k.観察環境 = rs.Fields(QStringLiteral("観察環境")).StrOr();
    k.GISリンクキー = rs.Fields(QStringLiteral("GISリンクキー")).StrOr();
    return k;
}

void Ryo_G_Kekka_F::ShowRowOf(int r, const KekkaFRecord& k)
{
    vaSpread1->SetText(ColName, r, k.種名);
    vaSpread1->SetText(ColCount, r, QString::number(k.個体数));
    const int cls = k.両爬哺分類コード;
    chooseIn(vaSpread1, ColClass, r, cls >= 1 && cls <= 3 ? cls - 1 : -1);
    // Must stand between choosing the class and choosing method and state: it reads the class from
    // the grid and clears the other two choices.
    SetKakuninLists(r);
    int method = -1, state = -1;
    const std::vector<int> methods = MethodsOfClass(cls), states = StatesOfClass(cls);
    // Looks for the stored code among the methods of this class and keeps its position. With
    // records {1, 4, 6} and a code that belongs to record 4, the position is 1.
    for (size_t i = 0; i < methods.size(); ++i)
        if (MasterCacheLists.観察内容確認マスタ[methods[i]].観察内容確認コード == k.観察内容確認コード) method = static_cast<int>(i);
    for (size_t i = 0; i < states.size(); ++i)
        if (MasterCacheLists.観察内容状態マスタ[states[i]].Code == k.観察内容状態コード) state = static_cast<int>(i);
    chooseIn(vaSpread1, ColMethod, r, method);
    chooseIn(vaSpread1, ColState, r, state);
    // A stored code the class's list does not offer shows no choice and is kept for the save.
    if (method < 0 && k.観察内容確認コード != -1) unlistedCells_->Keep(r, ColMethod, k.観察内容確認コード);
    if (state < 0 && k.観察内容状態コード != -1) unlistedCells_->Keep(r, ColState, k.観察内容状態コード);
    // The place is stored as its position in the list, written as text, and not as a master code:
    // "2" picks the third entry. Reordering that master list would therefore change what stored
    // rows show.
    chooseIn(vaSpread1, ColPlace, r, k.観察環境.trimmed().isEmpty() ? -1 : vb::CLng(Value(k.観察環境.trimmed())));
    vaSpread1->SetText(ColPhoto, r, amphCheck(k.写真の有無));
    vaSpread1->SetText(ColSpecimen, r, amphCheck(k.標本の有無));
    for (int i = 0; i < 3; ++i) vaSpread1->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
    vaSpread1->SetText(ColRemarks, r, k.備考);
    vaSpread1->SetText(ColKey, r, k.GISリンクキー);
    vaSpread1->SetText(ColCode, r, QString::number(k.種コード));
    vaSpread1->SetText(ColLayer, r, QString::number(k.目録階層コード));
}

KekkaFRecord Ryo_G_Kekka_F::GridRow(int r) const
{
    KekkaFRecord k;
    readCommonCells(vaSpread1, r, ColName, ColPhoto, ColSpecimen, ColOrder1, ColRemarks, ColCode, ColLayer, k);
    // A blank count is read as 0, so the conversion never sees an empty text.
    k.個体数 = vaSpread1->GetText(ColCount, r).trimmed().isEmpty() ? 0 : vb::CLng(Value(vaSpread1->GetText(ColCount, r).trimmed()));
    const int cls = vaSpread1->ComboCurSelAt(ColClass, r);
    k.両爬哺分類コード = cls < 0 ? -1 : cls + 1;
    // Built from the row's class just as SetKakuninLists built the combo boxes, so the chosen
    // positions point to the same records.
    const std::vector<int> methods = MethodsOfClass(k.両爬哺分類コード), states = StatesOfClass(k.両爬哺分類コード);
    const int method = vaSpread1->ComboCurSelAt(ColMethod, r), state = vaSpread1->ComboCurSelAt(ColState, r);
    // The range test covers a cell without a choice as well as a position past the end; in both
    // cases the record keeps its initial code.
    if (method >= 0 && method < static_cast<int>(methods.size()))
        k.観察内容確認コード = MasterCacheLists.観察内容確認マスタ[methods[static_cast<size_t>(method)]].観察内容確認コード;
    if (state >= 0 && state < static_cast<int>(states.size())) k.観察内容状態コード = MasterCacheLists.観察内容状態マスタ[states[static_cast<size_t>(state)]].Code;
    // Asked after the lists, with the code found so far, so that a stored code the class does not
    // offer survives a save in which the surveyor did not change it.
    k.観察内容確認コード = unlistedCells_->Code(r, ColMethod, k.観察内容確認コード);
    k.観察内容状態コード = unlistedCells_->Code(r, ColState, k.観察内容状態コード);
    const int place = vaSpread1->ComboCurSelAt(ColPlace, r);
    // Reverse of the step in ShowRowOf: the position itself becomes the text, and no choice
    // becomes an empty text.
    k.観察環境 = place < 0 ? QString() : QString::number(place);
    return k;
}

void Ryo_G_Kekka_F::WriteRowOf(Recordset& rs, const KekkaFRecord& k)
{
    writeCommonColumns(rs, k);
    rs.Fields(QStringLiteral("両爬哺分類コード")) = Value(static_cast<int>(k.両爬哺分類コード));
    rs.Fields(QStringLiteral("個体数")) = Value(static_cast<int>(k.個体数));
    // A method of -1 becomes null, while a state of -1 is stored as it is in the next line.
    // StoredRow reads both back as -1, but a query on the table has to allow for the difference.
    rs.Fields(QStringLiteral("観察内容確認コード")) = amphCodeOrNull(k.観察内容確認コード);
    rs.Fields(QStringLiteral("観察内容状態コード")) = Value(static_cast<int>(k.観察内容状態コード));
    rs.Fields(QStringLiteral("観察環境")) = TextOrNull(k.観察環境);
}

}  // namespace fendle
