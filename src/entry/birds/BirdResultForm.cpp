#include "entry/birds/BirdResultForm.h"

#include "entry/birds/BirdStorage.h"
#include "entry/common/FormHeader.h"
#include "platform/text/MeasuredValues.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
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

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <tuple>

namespace fendle {

using vb::CLng;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kLocked(0, 255, 255);
const QString kResults = QStringLiteral("T_鳥類調査結果");

// A blank cell counts as 0, so an emptied count is saved as 0 and not as Null.
int32_t cellLong(const QString& t) { return t.trimmed().isEmpty() ? 0 : CLng(Value(t)); }
// Codes and 入力順 values go through a double into 64 bits, since they may exceed what CLng's 32 bits
// hold. Blank gives 0, which the row struct uses for no species code.
int64_t cellId(const QString& t) { return t.trimmed().isEmpty() ? 0 : static_cast<int64_t>(vb::Val(t)); }
// Numbers are handed to the database as doubles, which hold integers exactly up to 2^53.
Value integer(int64_t v) { return Value(static_cast<double>(v)); }
// In memory -1 means no choice and in the table that is Null; StoredRow turns Null back into -1
// when it reads the row.
Value codeOrNull(int32_t code) { return code == -1 ? Value::null() : Value(static_cast<int>(code)); }

// The state a census method gives a column.
enum ColumnState { Open, Locked, LockedCleared, Unchanged };

// One grid column with its state under the six census methods, indexed by method - 1. Locked only
// bars input and keeps what the cells hold, while LockedCleared also empties them. For method 2
// the entry used is state[1]: ColAge is Open there, and ColFar is LockedCleared.
struct MethodColumns {
    int col;
    ColumnState state[6];  // methods 1-6
};

// Method 3 (船上センサス法) leaves 200m超 and 観察時間外 open as methods 1 and
// 4-6 do: a boat census sees as far and as long as the others.
const MethodColumns kMethodColumns[] = {
    {Cho_G_Kekka::ColPlace, {Locked, Locked, Locked, Open, Open, Locked}},
    {Cho_G_Kekka::ColPosition, {Open, Locked, Locked, Open, Open, Open}},
    {Cho_G_Kekka::ColFar, {Open, LockedCleared, Open, Open, Open, Open}},
    {Cho_G_Kekka::ColAge, {LockedCleared, Open, LockedCleared, LockedCleared, LockedCleared, LockedCleared}},
    {Cho_G_Kekka::ColTime, {Open, Locked, Locked, Open, Open, Open}},
    {Cho_G_Kekka::ColDuplicate, {Open, Locked, Locked, Open, Open, Open}},
    {Cho_G_Kekka::ColOutside, {Open, LockedCleared, Open, Open, Open, Open}},
    {Cho_G_Kekka::ColNests, {LockedCleared, Open, LockedCleared, LockedCleared, LockedCleared, LockedCleared}},
};

// Names the combo box columns. setUpGrid picks the cell type by it, SetMethodColumns resets a
// selection by it, and ClearsChoiceOnDelete relies on it too, so a new list column has to be added
// here as well as given its list in InitForm.
bool isListColumn(int col)
{
    return col == Cho_G_Kekka::ColPlace || col == Cho_G_Kekka::ColPosition || col == Cho_G_Kekka::ColAge ||
           (col >= Cho_G_Kekka::ColBreed1 && col <= Cho_G_Kekka::ColBreed3);
}

// The names of a master list joined with TAB (the 備考 texts when remarks).
QString listOf(const MasterList<MasterCodeRecord>& list, int first = 1, bool remarks = false)
{
    QStringList names;
    // Master lists are counted from 1 up to UBound. No entry is skipped, because positionOf and
    // codeAt translate between list position and master entry by plain subtraction and addition of
    // first.
    for (int i = first; i <= UBound(list); ++i) names << (remarks ? list[i].Remark : list[i].Name);
    return names.join(QLatin1Char('\t'));
}

// The list position (from 0) of the entry carrying code, counted from the
// entry first; -1 when none does (or code is -1).
int positionOf(const MasterList<MasterCodeRecord>& list, int32_t code, int first = 1)
{
    // Stops early so that -1, the mark for no choice, cannot match a master entry.
    if (code == -1) return -1;
    // With first = 2, a code found at master entry 3 gives position 1, and codeAt(list, 1, 2)
    // leads back to entry 3. If a code occurs twice, the earlier entry wins.
    for (int i = first; i <= UBound(list); ++i)
        if (list[i].Code == code) return i - first;
    return -1;
}

// The code of list item sel (from 0), counted from entry first; -1 for no choice.
int32_t codeAt(const MasterList<MasterCodeRecord>& list, int sel, int first = 1)
{
    const int i = sel + first;
    // Both bounds are tested before the list is read, so a selection of -1 or one past the end
    // gives -1 and no access outside the list.
    return sel < 0 || i > UBound(list) ? -1 : list[i].Code;
}

// Describes the window to the base class. The column count is taken from ColLayer, the last value
// of the Column enum; a column added behind it must move this count, the widths and the headers
// along.
ResultFrameLayout frameLayout()
{
    ResultFrameLayout l;
    l.unitFrameName = QStringLiteral("Frame3");
    l.unitFrameTitle = QStringLiteral("調査箇所・調査時期・調査回・調査方法選択");
    l.resultFrameName = QStringLiteral("Frame1");
    l.unitStretch = 3;
    l.resultStretch = 7;
    l.speciesColumn = Cho_G_Kekka::ColName;
    l.columnCount = Cho_G_Kekka::ColLayer;
    l.size = QSize(1260, 560);
    return l;
}

// Tells the base class which tables and columns hold the bird results. The identity column is the
// first of the three hidden 入力順 cells, so those cells must stay filled for the rows shown;
// ShowRowOf writes them and GridRow reads them back.
ResultStorage storage()
{
    ResultStorage s;
    s.resultTable = kResults;
    s.settingTable = QStringLiteral("T_鳥類調査設定");
    s.unitColumn = QStringLiteral("方法コード");
    s.identityColumn = Cho_G_Kekka::ColOrder1;
    s.colourByUnitColumn = false;  // rows of any method count
    s.emptyMapKeyAsNull = false;
    s.gridOnlyWithSetting = false;
    return s;
}

}  // namespace

// Frame3 and Frame1 are further names for the frames the base constructor has already made, so
// they can be set only in the body. The grid set-up done here needs no survey data; whatever
// depends on edition or masters waits for InitForm.
Cho_G_Kekka::Cho_G_Kekka(QWidget* parent)
    : ResultRowsForm<BirdResultRow>(QStringLiteral("Cho_G_Kekka"), QStringLiteral("鳥類結果データ入力"), frameLayout(), storage(), parent)
{
    Frame3 = unitFrame_;
    Frame1 = resultFrame_;
    setUpGrid();
}

// Sets the columns of the unit list and the cell types, widths and input limits of the species
// grid. Nothing here depends on the edition; InitForm later hides or shows columns on top of it.
void Cho_G_Kekka::setUpGrid()
{
    // Used for two columns, the spot number among the leading key columns and the displayed 箇所番号.
    // In the river edition it yields 0, the number LoadRounds gives the single spot it puts into a
    // round.
    auto spot = [](const UnitRow& u) { return QString::number(u.spot->箇所番号); };
    SS_Kasyo->SetColumns({{QString(), 4, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                          {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                          {QString(), 4, true, spot},
                          {QStringLiteral("地区番号"), 8, false, [](const UnitRow& u) { return u.district->地区番号; }},
                          RoundUnitColumn(),
                          {QStringLiteral("箇所番号"), 7, true, spot},
                          {QStringLiteral("方法ID"), 5, false, [](const UnitRow& u) { return u.item->code == -1 ? QString() : QString::number(u.item->code); }},
                          {QStringLiteral("調査方法"), 24, false, [this](const UnitRow& u) { return methodLabel(*u.item); }}});

    // One width per column in enum order, read with c - 1: widths[0] = 16 belongs to ColName and
    // widths[17] = 20 to ColRemarks.
    const double widths[ColLayer] = {16, 7, 9, 9, 6, 7, 3, 3, 3, 3, 9, 9, 9, 7, 7, 6, 7, 20, 6, 6, 6, 8, 8};
    for (int c = 1; c <= ColLayer; ++c) {
        vaSpread1->SetColWidth(c, widths[c - 1]);
        // Row -1 addresses the whole column, so the cell type and limits set below apply to all
        // its rows. Row and column must be set first, as the type calls act on the current cell or
        // block.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColName: vaSpread1->SetTypeMaxEditLen(kNameBytes); break;
        case ColCount:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(-99999);
            vaSpread1->SetTypeNumberMax(99999);
            break;
        case ColTime:
        case ColDuplicate:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(-9999);
            vaSpread1->SetTypeNumberMax(9999);
            break;
        case ColNests:
            // The nest count is typed as an integer but held and stored as text, see 巣の数 in
            // BirdResultRow.
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(-9999999);
            vaSpread1->SetTypeNumberMax(9999999);
            break;
        case ColFar:
        case ColOutside:
        case ColMarkV:
        case ColMarkS:
        case ColMarkC:
        case ColMarkOther: vaSpread1->SetCellType(CellTypeCheckBox); break;
        case ColRemarks: vaSpread1->SetTypeMaxEditLen(kRemarkBytes); break;
        default:
            if (isListColumn(c)) vaSpread1->SetCellType(CellTypeComboBox);
            break;
        }
    }
}

void Cho_G_Kekka::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitForm();
}

// --------------------------------------------------------------------------
// Start-up and the unit list

void Cho_G_Kekka::InitForm()
{
    // The loading flag spans the whole set-up and is dropped before the empty-list exit and before
    // the first unit is selected, so neither path leaves it on.
    setLoading(true);
    Command1[0]->setEnabled(false);
    Command2[0]->setEnabled(false);
    // These columns hold 入力順, the species code and the layer code. They are hidden but not
    // optional: GridRow takes a row's identity and codes from them.
    HideGridColumns(ColOrder1, ColLayer);
    const bool dam = damEdition();
    Frame3->setTitle(dam ? QStringLiteral("調査地区・調査時期・調査回・調査箇所選択") : QStringLiteral("調査箇所・調査時期・調査回・調査方法選択"));
    // 200m超 and 観察時間外 belong to the river edition, the next four columns to the dam edition.
    // Hiding affects the display only; ShowRowOf still fills hidden columns and GridRow still
    // reads them.
    for (int c : {ColFar, ColOutside}) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(dam);
    }
    for (int c : {ColPlace, ColPosition, ColTime, ColDuplicate}) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(!dam);
    }
    SS_Kasyo->SetRow(-1);
    SS_Kasyo->SetCol(UnitSpotShown);
    SS_Kasyo->SetColHidden(!dam);
    ShowProjectLabels();

    // Two header rows: 同定手段 over its four marks, the others over both rows.
    vaSpread1->SetColHeaderRows(2);
    // One text per column in enum order, with four empty ones for the mark columns, whose heading
    // is set after the loop.
    const QStringList headers = {QStringLiteral("和名"),     QStringLiteral("個体数"),       QStringLiteral("調査箇所"),   QStringLiteral("確認位置"),
                                 QStringLiteral("200m超"),   QStringLiteral("年齢"),         QString(),                    QString(),
                                 QString(),                  QString(),                      QStringLiteral("繁殖行動1"),  QStringLiteral("繁殖行動2"),
                                 QStringLiteral("繁殖行動3"), QStringLiteral("観察時間"),     QStringLiteral("重複個体"),   QStringLiteral("観察\r\n時間外"),
                                 QStringLiteral("巣の数"),   QStringLiteral("備考"),         QStringLiteral("入力順１"),   QStringLiteral("入力順２"),
                                 QStringLiteral("入力順３"), QStringLiteral("種コード"),     QStringLiteral("目録階層コード")};
    for (int c = 1; c <= ColLayer; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        // The mark columns are left out of the two-row span because their second header row
        // carries V, S, C and 他.
        if (c < ColMarkV || c > ColMarkOther) vaSpread1->AddHeaderSpan(0, c, 2, 1);
    }
    // Must come after the loop above, which writes an empty text into this same header cell.
    vaSpread1->SetHeaderText(0, ColMarkV, QStringLiteral("同定手段"));
    vaSpread1->AddHeaderSpan(0, ColMarkV, 1, 4);
    const QStringList marks = {QStringLiteral("V"), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("他")};
    for (int i = 0; i < 4; ++i) vaSpread1->SetHeaderText(1, ColMarkV + i, marks[i]);

    auto setList = [this](int col, const QString& list) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(col);
        vaSpread1->SetTypeComboBoxList(list);
    };
    // The full place list is only the starting state; SetMethodColumns replaces it when a unit
    // with method 4 or 5 is chosen.
    setList(ColPlace, listOf(MasterCacheLists.調査箇所区分マスタ));
    setList(ColPosition, listOf(MasterCacheLists.確認位置区分マスタ));
    for (int c = ColBreed1; c <= ColBreed3; ++c) setList(c, listOf(MasterCacheLists.鳥類繁殖行動マスタ));
    // Ages are shown by their 備考 text instead of their name. The positions stay the same, so the
    // code lookup is unaffected.
    setList(ColAge, listOf(MasterCacheLists.鳥類年齢マスタ, 1, true));

    // The order matters: LoadRounds takes the method items out of the loaded districts, and
    // LoadSpots walks the loaded rounds.
    LoadDistricts();
    LoadRounds();
    if (dam) LoadSpots();
    ShowUnitList();
    ColourUnitList();
    setLoading(false);
    // Without a unit there is nothing to attach birds to, so the species grid is emptied and its
    // frame and the buttons are disabled. Command1[0] was already disabled at the start.
    if (SS_Kasyo->MaxRows() == 0) {
        vaSpread1->SetMaxRows(0);
        Frame1->setEnabled(false);
        Command1[2]->setEnabled(false);
        Command2[0]->setEnabled(false);
        Command2[1]->setEnabled(false);
        return;
    }
    Frame1->setEnabled(true);
    SS_Kasyo->Select(1, UnitNumber);
}

bool Cho_G_Kekka::LoadDistricts()
{
    // Builds the district list for both editions. The dam edition stops after this call, since its
    // methods belong to the spots and are read by LoadSpots.
    if (!units_.LoadDistricts(QStringLiteral("T_鳥類調査地区"), CurrentGyomu.業務コード, std::nullopt)) return false;
    if (damEdition()) return true;
    // Each district's census method and ID: the one item of each of its rounds.
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(QStringLiteral("T_鳥類調査地区"), rs,
                           QStringLiteral("SELECT 調査地区, 方法コード, ID FROM T_鳥類調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), false,
                           kRsReadOnly, {integer(CurrentGyomu.業務コード)}))
            return false;
        // The method is parked in a provisional round 0 with one spot 0, from which LoadRounds
        // picks it up. Rows whose district is not in units_ are skipped. A Null method becomes -1,
        // which the unit list shows as an empty 方法ID.
        for (; !rs->Eof(); rs->MoveNext())
            if (fendle::UnitDistrict* d = units_.District(rs->Fields(QStringLiteral("調査地区")).LngOr(0)))
                d->rounds = {fendle::UnitRound{0, -1, {fendle::UnitSpot{0, {UnitItem{rs->Fields(QStringLiteral("ID")).LngOr(0),
                                                                     rs->Fields(QStringLiteral("方法コード")).LngOr(-1), QString()}}}}}};
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        // The recordset is closed before the message is shown, so it does not stay open while the
        // user reads it.
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Cho_G_Kekka::LoadRounds()
{
    // The river edition's method item, read with the districts, goes to every round.
    std::map<int32_t, UnitItem> methods;
    // Copies the items by value before the rounds are loaded, so they do not depend on what that
    // load does to d.rounds. The three emptiness tests guard the calls to front(), which is
    // undefined on an empty vector; in the dam edition they leave the map empty.
    for (const fendle::UnitDistrict& d : units_.districts)
        if (!d.rounds.empty() && !d.rounds.front().spots.empty() && !d.rounds.front().spots.front().items.empty())
            methods[d.調査地区] = d.rounds.front().spots.front().items.front();
    if (!units_.LoadRounds(QStringLiteral("T_鳥類調査回"))) return false;
    if (damEdition()) return true;
    // Gives every round of a district the same single item. If district 3 has method 2 and ID 7,
    // its rounds 1 and 2 both end up with one spot 0 holding {7, 2}. A district without an entry
    // gets ID 0 and method -1.
    for (fendle::UnitDistrict& d : units_.districts) {
        const auto it = methods.find(d.調査地区);
        const UnitItem item = it == methods.end() ? UnitItem{0, -1, QString()} : it->second;
        for (fendle::UnitRound& r : d.rounds) r.spots = {fendle::UnitSpot{0, {item}}};
    }
    return true;
}

// Reads the dam edition's spots with one query per district and round, so the rounds must be
// loaded already. A spot carries exactly one item, its own method and ID.
bool Cho_G_Kekka::LoadSpots()
{
    RecordsetPtr rs;
    try {
        for (fendle::UnitDistrict& d : units_.districts)
            for (fendle::UnitRound& r : d.rounds) {
                // Whatever the round held before is dropped, so a round without rows in the table
                // ends with no spots.
                r.spots.clear();
                // The table's own order, as the spot form lists them.
                if (!OpenRecordset(QStringLiteral("T_鳥類調査箇所"), rs,
                                   QStringLiteral("SELECT 箇所番号, 方法コード, ID FROM T_鳥類調査箇所 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                   false, kRsReadOnly, {integer(CurrentGyomu.業務コード), integer(d.調査地区), integer(r.調査回)}))
                    return false;
                for (; !rs->Eof(); rs->MoveNext())
                    r.spots.push_back(fendle::UnitSpot{rs->Fields(QStringLiteral("箇所番号")).LngOr(0),
                                               {UnitItem{rs->Fields(QStringLiteral("ID")).LngOr(0), rs->Fields(QStringLiteral("方法コード")).LngOr(-1),
                                                         QString()}}});
                // The same recordset variable serves the next round's query, so it is closed
                // before the loop goes on.
                CloseRecordset(rs);
            }
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Finds the method's name by its code but prints the item's ID in front of it: ID 3 gives [3]
// followed by the name. A code the master does not know, such as -1, gives an empty label.
QString Cho_G_Kekka::methodLabel(const UnitItem& item) const
{
    const auto& methods = MasterCacheLists.鳥類調査方法マスタ;
    for (int i = 1; i <= UBound(methods); ++i)
        if (methods[i].Code == item.code) return QLatin1Char('[') + QString::number(item.id) + QLatin1Char(']') + methods[i].Name;
    return QString();
}

QString Cho_G_Kekka::UnitMapKey()
{
    // The map link key of the round (river edition) or spot (dam edition).
    return damEdition() ? ReadUnitMapKey(QStringLiteral("T_鳥類調査箇所"), true) : ReadUnitMapKey(QStringLiteral("T_鳥類調査回"), false);
}

// --------------------------------------------------------------------------
// The species grid

void Cho_G_Kekka::SetMethodColumns(int32_t method)
{
    // The range test also protects the table access below, where method - 1 must lie between 0 and
    // 5.
    if (method < 1 || method > 6) return;  // other codes change no column
    // The former quiet state is remembered and restored at the end instead of being set to false,
    // so a caller that had already silenced the grid keeps it silent.
    const bool was = quiet_;
    setQuiet(true);
    for (const MethodColumns& m : kMethodColumns) {
        const ColumnState st = m.state[method - 1];
        if (st == Unchanged) continue;
        // The whole column is addressed anew for each table entry, because the clearing loop
        // further down moves the current row.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(m.col);
        vaSpread1->SetLock(st != Open);
        vaSpread1->SetBackColor(st == Open ? kWhite : kLocked);
        // Clearing goes through all the grid's rows. For a list column the selection is reset as
        // well as the text, because GridRow reads the choice by its position and not by the
        // displayed text. An emptied nest cell is later read as "0", an emptied check box as not
        // ticked.
        if (st == LockedCleared)
            for (int r = 1; r <= vaSpread1->MaxRows(); ++r) {
                if (isListColumn(m.col)) {
                    vaSpread1->SetRow(r);
                    vaSpread1->SetCol(m.col);
                    vaSpread1->SetTypeComboBoxCurSel(-1);
                }
                vaSpread1->SetText(m.col, r, QString());
            }
    }
    // 調査箇所: method 4 offers the places from the second entry on (the first
    // is the route itself), method 5 all of them.
    if (method == 4 || method == 5) {
        // The list must start at the entry that ShowRowOf and GridRow count from, hence
        // placeListStart in all three. Under method 4 item 0 is master entry 2, under method 5 it
        // is entry 1. The other methods keep the list as it is, since the column is locked for
        // them and its code is taken as -1.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(ColPlace);
        vaSpread1->SetTypeComboBoxList(listOf(MasterCacheLists.調査箇所区分マスタ, placeListStart(method)));
    }
    setQuiet(was);
}

// Turns the current record into a row, replacing Null by the struct's own defaults: -1 for codes,
// 0 for counts, false for marks.
BirdResultRow Cho_G_Kekka::StoredRow(Recordset& rs) const
{
    BirdResultRow k;
    k.目録階層コード = rs.Fields(QStringLiteral("目録階層コード")).LngOr(-1);
    // Read as a double and then widened to 64 bits, the counterpart of integer() on the way out;
    // the 入力順 values below do the same.
    k.種コード = static_cast<int64_t>(rs.Fields(QStringLiteral("種コード")).DblOr(0));
    k.種名 = rs.Fields(QStringLiteral("種名")).StrOr();
    k.個体数 = rs.Fields(QStringLiteral("個体数")).LngOr(0);
    k.重複個体 = rs.Fields(QStringLiteral("重複個体")).LngOr(0);
    k.備考 = rs.Fields(QStringLiteral("備考")).StrOr();
    k.超200m = rs.Fields(QStringLiteral("200m超")).BoolOr(false);
    k.観察時間外 = rs.Fields(QStringLiteral("観察時間外")).BoolOr(false);
    // Null becomes "0", the same text GridRow gives for a blank cell, so a row reads alike from
    // the table and from the grid.
    k.巣の数 = rs.Fields(QStringLiteral("巣の数")).IsNull() ? QStringLiteral("0") : rs.Fields(QStringLiteral("巣の数")).StrOr();
    k.年齢コード = rs.Fields(QStringLiteral("年齢コード")).LngOr(-1);
    for (int i = 0; i < 4; ++i) k.同定手段[i] = rs.Fields(QStringLiteral("同定手段%1").arg(i + 1)).BoolOr(false);
    k.繁殖行動コード[0] = rs.Fields(QStringLiteral("繁殖行動コード")).LngOr(-1);
    k.繁殖行動コード[1] = rs.Fields(QStringLiteral("繁殖行動コード2")).LngOr(-1);
    k.繁殖行動コード[2] = rs.Fields(QStringLiteral("繁殖行動コード3")).LngOr(-1);
    for (int i = 0; i < 3; ++i) k.入力順[i] = static_cast<int64_t>(rs.Fields(QStringLiteral("入力順%1").arg(i + 1)).DblOr(0));
    k.調査箇所コード = rs.Fields(QStringLiteral("調査箇所コード")).LngOr(-1);
    k.確認位置コード = rs.Fields(QStringLiteral("確認位置コード")).LngOr(-1);
    k.観察時間 = WholeMeasure(rs.Fields(QStringLiteral("観察時間")).Value());
    return k;
}

// Writes one row into grid row r. The list columns depend on method_, so it must already be that
// of the chosen unit.
void Cho_G_Kekka::ShowRowOf(int r, const BirdResultRow& k)
{
    auto choose = [this](int col, int row, int sel) {
        vaSpread1->SetRow(row);
        vaSpread1->SetCol(col);
        vaSpread1->SetTypeComboBoxCurSel(sel);
    };
    // A stored code the list does not offer shows no choice and is kept for the save.
    auto chooseCode = [&](int col, const MasterList<MasterCodeRecord>& list, int32_t code) {
        // A result of -1 can mean no code or a code missing from the master. Only the second is
        // put into unlistedCells_, under the same row and column with which GridRow asks for it.
        const int sel = positionOf(list, code);
        choose(col, r, sel);
        if (sel < 0 && code != -1) unlistedCells_->Keep(r, col, code);
    };
    // "1" is the text of a ticked box; GridRow and CheckResults compare with exactly this text.
    auto check = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const auto& masters = MasterCacheLists;
    vaSpread1->SetText(ColName, r, k.種名);
    vaSpread1->SetText(ColCount, r, QString::number(k.個体数));
    // 調査箇所 shows only under the methods that offer it; under method 4 the
    // route itself is no choice, and a save stores such a row's place as -1.
    choose(ColPlace, r, method_ == 4 || method_ == 5 ? positionOf(masters.調査箇所区分マスタ, k.調査箇所コード, placeListStart(method_)) : -1);
    chooseCode(ColPosition, masters.確認位置区分マスタ, k.確認位置コード);
    vaSpread1->SetText(ColFar, r, check(k.超200m));
    chooseCode(ColAge, masters.鳥類年齢マスタ, k.年齢コード);
    for (int i = 0; i < 4; ++i) vaSpread1->SetText(ColMarkV + i, r, check(k.同定手段[i]));
    for (int i = 0; i < 3; ++i) chooseCode(ColBreed1 + i, masters.鳥類繁殖行動マスタ, k.繁殖行動コード[i]);
    vaSpread1->SetText(ColTime, r, MeasuredCellText(k.観察時間));
    vaSpread1->SetText(ColDuplicate, r, QString::number(k.重複個体));
    vaSpread1->SetText(ColOutside, r, check(k.観察時間外));
    vaSpread1->SetText(ColNests, r, k.巣の数);
    vaSpread1->SetText(ColRemarks, r, k.備考);
    // The hidden cells are the only place in the grid where a row's 入力順 and codes live, so they
    // are written even though the user does not see them.
    for (int i = 0; i < 3; ++i) vaSpread1->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
    vaSpread1->SetText(ColCode, r, QString::number(k.種コード));
    vaSpread1->SetText(ColLayer, r, QString::number(k.目録階層コード));
}

// Goes through the rows from top to bottom and stops at the first fault, so the user gets one
// message at a time. Only rows up to the last one with data are looked at; empty rows below do not
// count as incomplete.
bool Cho_G_Kekka::CheckResults()
{
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
        if (!CheckGridTextLength(vaSpread1, ColCount, r, true)) return false;
        bool marked = false;
        // One ticked mark out of the four is enough.
        for (int c = ColMarkV; c <= ColMarkOther; ++c) marked = marked || vaSpread1->GetText(c, r) == QStringLiteral("1");
        if (!marked) {
            ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
            // As the other required checks do: the cursor on the row that lacks, at its first mark.
            FocusGridCell(vaSpread1, ColMarkV, r);
            return false;
        }
        if (!CheckGridTextLength(vaSpread1, ColRemarks, r, false)) return false;
    }
    return true;
}

// Rebuilds a row from the grid, the reverse of ShowRowOf. It reads the hidden cells as well, and
// relies on method_ being the one the row was shown under.
BirdResultRow Cho_G_Kekka::GridRow(int r) const
{
    const auto& masters = MasterCacheLists;
    BirdResultRow k;
    k.種名 = vaSpread1->GetText(ColName, r);
    k.個体数 = cellLong(vaSpread1->GetText(ColCount, r));
    k.観察時間 = MeasuredCellWhole(vaSpread1->GetText(ColTime, r));
    k.重複個体 = cellLong(vaSpread1->GetText(ColDuplicate, r));
    k.超200m = vaSpread1->GetText(ColFar, r) == QStringLiteral("1");
    k.観察時間外 = vaSpread1->GetText(ColOutside, r) == QStringLiteral("1");
    for (int i = 0; i < 4; ++i) k.同定手段[i] = vaSpread1->GetText(ColMarkV + i, r) == QStringLiteral("1");
    // codeAt gives -1 when nothing is selected; unlistedCells_ receives that result together with
    // the cell, so that a code kept by ShowRowOf can take its place.
    auto code = [&](int col, const MasterList<MasterCodeRecord>& list) { return unlistedCells_->Code(r, col, codeAt(list, vaSpread1->ComboCurSelAt(col, r))); };
    // Selection 0 means master entry 2 under method 4 and entry 1 under method 5. This column
    // bypasses unlistedCells_, so a place that the list does not offer comes back as -1.
    k.調査箇所コード =
        method_ == 4 || method_ == 5 ? codeAt(masters.調査箇所区分マスタ, vaSpread1->ComboCurSelAt(ColPlace, r), placeListStart(method_)) : -1;
    k.確認位置コード = code(ColPosition, masters.確認位置区分マスタ);
    k.年齢コード = code(ColAge, masters.鳥類年齢マスタ);
    for (int i = 0; i < 3; ++i) k.繁殖行動コード[i] = code(ColBreed1 + i, masters.鳥類繁殖行動マスタ);
    const QString nests = vaSpread1->GetText(ColNests, r).trimmed();
    k.巣の数 = nests.isEmpty() ? QStringLiteral("0") : nests;
    k.備考 = vaSpread1->GetText(ColRemarks, r);
    for (int i = 0; i < 3; ++i) k.入力順[i] = cellId(vaSpread1->GetText(ColOrder1 + i, r));
    k.種コード = cellId(vaSpread1->GetText(ColCode, r));
    // A blank layer code must become -1, the value for none; cellLong would turn it into 0, which
    // WriteRowOf would store as a real code.
    const QString layer = vaSpread1->GetText(ColLayer, r).trimmed();
    k.目録階層コード = layer.isEmpty() ? -1 : CLng(Value(layer));
    return k;
}

// Fills only the observation fields. The key fields, 入力順 and 方法コード among them, are not touched
// here, and neither is the record itself added or updated; that is left to the caller.
void Cho_G_Kekka::WriteRowOf(Recordset& rs, const BirdResultRow& k)
{
    rs.Fields(QStringLiteral("種名")) = BirdTextOrNull(k.種名);
    rs.Fields(QStringLiteral("個体数")) = integer(k.個体数);
    // Place and position store a missing choice as the number -1, unlike age and breeding codes,
    // which store Null. StoredRow reads both forms as -1.
    rs.Fields(QStringLiteral("調査箇所コード")) = integer(k.調査箇所コード);
    rs.Fields(QStringLiteral("確認位置コード")) = integer(k.確認位置コード);
    rs.Fields(QStringLiteral("200m超")) = Value(k.超200m);
    rs.Fields(QStringLiteral("年齢コード")) = codeOrNull(k.年齢コード);
    for (int m = 0; m < 4; ++m) rs.Fields(QStringLiteral("同定手段%1").arg(m + 1)) = Value(k.同定手段[m]);
    rs.Fields(QStringLiteral("繁殖行動コード")) = codeOrNull(k.繁殖行動コード[0]);
    rs.Fields(QStringLiteral("繁殖行動コード2")) = codeOrNull(k.繁殖行動コード[1]);
    rs.Fields(QStringLiteral("繁殖行動コード3")) = codeOrNull(k.繁殖行動コード[2]);
    // Already a Value, so a time that was not entered passes through as Null and stays distinct
    // from 0 minutes.
    rs.Fields(QStringLiteral("観察時間")) = k.観察時間;
    rs.Fields(QStringLiteral("観察時間外")) = Value(k.観察時間外);
    rs.Fields(QStringLiteral("巣の数")) = Value(k.巣の数);
    rs.Fields(QStringLiteral("備考")) = BirdTextOrNull(k.備考);
    rs.Fields(QStringLiteral("重複個体")) = integer(k.重複個体);
    // Codes as read: the species-name check fills them.
    rs.Fields(QStringLiteral("種コード")) = k.種コード == 0 ? Value::null() : integer(k.種コード);
    // -1 is written as Null here, whereas the species code above uses 0 as its mark for none.
    rs.Fields(QStringLiteral("目録階層コード")) = codeOrNull(k.目録階層コード);
}

// --------------------------------------------------------------------------
// Handlers

bool Cho_G_Kekka::ClearsChoiceOnDelete(int col, int row) const { return isListColumn(col) && !vaSpread1->LockAt(col, row); }

}  // namespace fendle
