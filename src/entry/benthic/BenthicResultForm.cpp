/*
 * Lets the user pick a survey unit in the left grid and type its species, counts and remarks in
 * the right one. Choosing a unit runs SS_Kasyo_LeaveCell, which first has the old unit checked,
 * collected and saved, then finds or creates the new unit's survey setting and loads its result
 * rows. Saving goes from the grid to rows_ and from there to the table, in one transaction. The
 * loading flag keeps fills by the program from counting as edits. SurveyContext is shared with
 * other forms, so unit_ is entered again before a save or a delete of a stored row.
 */
#include "entry/benthic/BenthicResultForm.h"

#include "entry/common/FormHeader.h"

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
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <set>

namespace fendle {

using vb::CLng;

namespace {

// File-wide, so it hits whichever instance saves next; SaveBenthicResults clears it as it fires,
// which makes it good for one failure.
bool benthicResultFailNextSave = false;

Value integer(int32_t v) { return Value(static_cast<int>(v)); }

// A number typed into a cell; empty is 0.
int32_t cellLong(const QString& t) { return t.trimmed().isEmpty() ? 0 : CLng(Value(t)); }

}  // namespace

// Once set, the flag waits until a save has got as far as writing its rows; a save that stops
// earlier leaves it set.
void Tei_G_Kekka::FailNextSaveForTest(bool on) { benthicResultFailNextSave = on; }

// The table names must be complete before Form_Load runs, as the unit list and the queries are put
// together from them.
Tei_G_Kekka::Tei_G_Kekka(Kind kind, QWidget* parent)
    : EntryForm(kind == LakeDistricts ? QStringLiteral("Tei_G_Kekka_Dam") : QStringLiteral("Tei_G_Kekka"), QStringLiteral("底生結果データ入力"), parent),
      kind_(kind)
{
    // For LakeDistricts the suffix turns T_底生調査箇所 into T_底生調査箇所_ダム湖; for rivers it is empty and
    // the names stay plain.
    const QString lake = kind == LakeDistricts ? QStringLiteral("_ダム湖") : QString();
    resultTable_ = QStringLiteral("T_底生調査結果") + lake;
    spotTable_ = QStringLiteral("T_底生調査箇所") + lake;
    roundTable_ = QStringLiteral("T_底生調査回") + lake;
    build();
}

// The edition is a different question from the form's kind: here it decides how the header names
// the place, while the kind decides the tables and the key labels.
bool Tei_G_Kekka::damEdition() const { return AppConfig.Systemflag == 1; }

// Names the column whose value tells the units of one kind apart: kind 1 goes by water environment
// code, the others by quadrat number. The result is spliced into SQL text, so it must stay a fixed
// column name.
QString Tei_G_Kekka::keyColumn(int kind) const
{
    return kind == 1 ? QStringLiteral("水域環境区分コード") : QStringLiteral("コドラート番号");
}

QString Tei_G_Kekka::KindName(int kind) const
{
    // The lake form knows two kinds with fixed names, 1 and 3; a different code gives an empty
    // text.
    if (IsLake()) return kind == 1 ? QStringLiteral("定性採集") : kind == 3 ? QStringLiteral("定点採集") : QString();
    // The master lists are counted from 1 to UBound, so index 0 is not looked at.
    for (int i = 1; i <= UBound(MasterCacheLists.底生調査区分マスタ); ++i)
        if (MasterCacheLists.底生調査区分マスタ[i].Code == kind) return MasterCacheLists.底生調査区分マスタ[i].Name;
    return QString();
}

// Kind 1 looks its key up as a code, the other kinds show it as a number: kind 3 with key 2 reads
// 採集番号.2 on the lake form and コドラート番号.2 on the river form. A code without a master entry gives an
// empty text, but the unit keeps its row in the list.
QString Tei_G_Kekka::KeyText(int kind, int32_t key) const
{
    if (kind != 1) return (IsLake() ? QStringLiteral("採集番号.") : QStringLiteral("コドラート番号.")) + QString::number(key);
    if (IsLake()) {
        for (int i = 1; i <= UBound(MasterCacheLists.底生環境区分マスタ_ダム湖); ++i)
            if (MasterCacheLists.底生環境区分マスタ_ダム湖[i].Code == key) return MasterCacheLists.底生環境区分マスタ_ダム湖[i].Name;
        return QString();
    }
    for (int i = 1; i <= UBound(MasterCacheLists.調査対象環境区分マスタ); ++i)
        if (MasterCacheLists.調査対象環境区分マスタ[i].水域環境区分コード == key) return MasterCacheLists.調査対象環境区分マスタ[i].水域環境区分;
    return QString();
}

void Tei_G_Kekka::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, Label1_3, QStringLiteral("Label1(3)"), 80);

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);

    Frame3 = new QGroupBox(QStringLiteral("調査地区・調査回・調査箇所・調査種類・調査対象環境選択"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* unitLayout = new QVBoxLayout(Frame3);
    // The first five columns carry the bare key numbers; SS_Kasyo_LeaveCell and
    // MarkBenthicUnitRows read them back through the UnitDistrict to UnitKey column numbers, so a
    // column put in or moved here must be followed there.
    SS_Kasyo = new UnitGrid(QStringLiteral("SS_Kasyo"), Frame3);
    // A unit row stands for one key value: UnitItem.code is the kind, UnitItem.id the key.
    SS_Kasyo->SetColumns({{QString(), 4, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                          {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                          {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.spot->箇所番号); }},
                          {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.item->code); }},
                          {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.item->id); }},
                          {QStringLiteral("地区番号"), 8, false, [](const UnitRow& u) { return u.district->地区番号; }},
                          RoundUnitColumn(),
                          {QStringLiteral("箇所番号"), 7, false, [](const UnitRow& u) { return QString::number(u.spot->箇所番号); }},
                          {QStringLiteral("採集区分"), 9, false, [this](const UnitRow& u) { return KindName(u.item->code); }},
                          {QStringLiteral("区分"), 18, false,
                           [this](const UnitRow& u) { return KeyText(u.item->code, static_cast<int32_t>(u.item->id)); }}});
    unitLayout->addWidget(SS_Kasyo, 1);
    mid->addWidget(Frame3, 4);

    auto* right = new QVBoxLayout;
    mid->addLayout(right, 5);
    vaSpread1 = new ResultGrid(this);
    vaSpread1->SetSpeciesColumn(ColName);
    vaSpread1->FollowLoadingFlag(&loading_);
    vaSpread1->SetMaxCols(ColOrder3);
    vaSpread1->SetMaxRows(1);
    // Headers and widths are matched to the columns by position: column c takes entry c - 1, so
    // both lists must keep the order of the Col constants.
    const QStringList headers = {QStringLiteral("和名"),     QStringLiteral("個体数"),         QStringLiteral("備考"),
                                 QStringLiteral("Index"),    QStringLiteral("種コード"),       QStringLiteral("目録階層コード"),
                                 QStringLiteral("入力順１"), QStringLiteral("入力順２"),       QStringLiteral("入力順３")};
    const double widths[ColOrder3] = {24, 8, 26, 5, 8, 8, 6, 6, 6};
    for (int c = 1; c <= ColOrder3; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        // Row -1 stands for the whole column, so the settings below are not tied to the single row
        // that exists now.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColName: vaSpread1->SetTypeMaxEditLen(kNameBytes); break;
        case ColCount:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(0);
            vaSpread1->SetTypeNumberMax(kMaxCount);
            break;
        case ColRemarks: vaSpread1->SetTypeMaxEditLen(kRemarkBytes); break;
        // The remaining columns are out of the user's sight but travel with their row: they hold
        // the species codes and the stored order numbers that CollectKekkaRows and the row
        // deletion read back.
        default:
            vaSpread1->SetCellType(CellTypeStaticText);
            vaSpread1->SetLock(true);
            vaSpread1->SetColHidden(true);
            break;
        }
    }
    right->addWidget(vaSpread1, 1);

    auto* buttons = new QHBoxLayout;
    right->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    connect(SS_Kasyo, &UnitGrid::UnitChanging, this, &Tei_G_Kekka::SS_Kasyo_LeaveCell);
    // Typing is what enables 保存; fills by the program come through here as well and are turned
    // away in markChanged by the loading flag.
    connect(vaSpread1, &ResultGrid::CellEdited, this, [this] { markChanged(); });
    connect(vaSpread1, &ResultGrid::ActiveRowChanged, this, [this](int, int newRow) {
        // The spare row at the end can never be deleted.
        if (vaSpread1->DataRowCnt() > 0 && newRow >= 1) Command1[2]->setEnabled(newRow != vaSpread1->MaxRows());
    });
    resize(1100, 520);
}

void Tei_G_Kekka::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitBenthicResultForm();
}

// Drops the loaded results and the unit tree; the grids keep what they show.
void Tei_G_Kekka::ReleaseLists()
{
    rows_.clear();
    units_.districts.clear();
}

// The form's flag and the grid's own must change together, so switch loading here and not by
// assigning loading_.
void Tei_G_Kekka::setLoading(bool on)
{
    loading_ = on;
    vaSpread1->SetLoading(on);
}

void Tei_G_Kekka::markChanged()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

// With three data rows and the spare row 4, deletion is offered on rows 1 to 3 and refused on row
// 4; an empty grid refuses it everywhere.
void Tei_G_Kekka::followActiveRow()
{
    const int row = vaSpread1->ActiveRow();
    Command1[2]->setEnabled(vaSpread1->DataRowCnt() > 0 && row >= 1 && row != vaSpread1->MaxRows());
}

// Going down to 0 rows first throws away the old contents; setting 1 directly would keep the first
// row's text. The former loading state is put back, so a caller that is itself loading stays so.
void Tei_G_Kekka::clearGrid()
{
    const bool was = loading_;
    setLoading(true);
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(1);
    setLoading(was);
}

// --------------------------------------------------------------------------
// Start-up and the unit list

void Tei_G_Kekka::InitBenthicResultForm()
{
    // Loading stays on until the unit list is filled and coloured, so that none of this enables
    // 保存.
    setLoading(true);
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[4]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    if (damEdition()) {
        Label1_3->setText(QStringLiteral("ダム名"));
        Label2[2]->setText(CurrentGyomu.ダム名);
    }
    // Rounds hang below the districts, so they are read only when the districts came in.
    if (units_.LoadDistricts(districtTable_, CurrentGyomu.業務コード, IsLake() ? 1 : 0)) units_.LoadRounds(roundTable_);
    // After a failure part way, some rounds would already have spots. Emptying them all gives an
    // empty unit list instead of one that looks complete.
    if (!LoadBenthicUnits())
        for (auto& d : units_.districts)
            for (auto& r : d.rounds) r.spots.clear();
    FillBenthicUnitList();
    MarkBenthicUnitRows();
    setLoading(false);
    // With no unit there is nothing to store results under, so entry and both data buttons are
    // shut off and no row is selected.
    if (SS_Kasyo->MaxRows() == 0) {
        vaSpread1->SetMaxRows(0);
        vaSpread1->setEnabled(false);
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
        return;
    }
    // This selection brings in the first unit through SS_Kasyo_LeaveCell. It comes after loading
    // is switched off, since the unit list must be finished by then.
    SS_Kasyo->Select(1, UnitNumber);
}

bool Tei_G_Kekka::LoadBenthicUnits()
{
    RecordsetPtr rs;
    // The form lists kind 1 and one further kind; OtherKind supplies the second value of the In
    // list.
    const int other = OtherKind();
    try {
        for (auto& d : units_.districts)
            for (auto& r : d.rounds) {
                // Clearing first lets the list be loaded again without doubling the spots.
                r.spots.clear();
                // Spots, kinds and key values of the round, grouped; a kind
                // without a key column (the placeholder of a spot without
                // collections) gives no unit.
                if (!OpenRecordset(spotTable_, rs,
                                   QStringLiteral("SELECT 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号 FROM ") + spotTable_ +
                                       QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 底生調査区分コード In (1, ?)"
                                                      " GROUP BY 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号"),
                                   false, kRsReadOnly, {integer(CurrentGyomu.業務コード), integer(d.調査地区), integer(r.調査回), integer(other)}))
                    return false;
                // The maps and the set sort the units by spot, kind and key and drop repeats. The
                // query groups by both key columns, so spot 1, kind 1, code 2 with quadrats 1 and
                // 2 comes back as two records but makes one unit.
                std::map<int32_t, std::map<int32_t, std::set<int32_t>>> tree;
                for (; !rs->Eof(); rs->MoveNext()) {
                    const int32_t spot = rs->Fields(0).LngOr(0);
                    const int32_t kind = rs->Fields(1).LngOr(0);
                    // Field 2 is the environment code and field 3 the quadrat number, the same
                    // choice that keyColumn makes by name; the two must agree.
                    const int32_t key = rs->Fields(kind == 1 ? 2 : 3).LngOr(0);
                    tree[spot][kind].insert(key);
                }
                // Closed inside the loop because the same recordset variable is opened again for
                // the next round.
                CloseRecordset(rs);
                for (const auto& [spot, kinds] : tree) {
                    fendle::UnitSpot s;
                    s.箇所番号 = spot;
                    for (const auto& [kind, keys] : kinds)
                        for (int32_t key : keys) s.items.push_back(UnitItem{key, kind, QString()});
                    r.spots.push_back(s);
                }
            }
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

void Tei_G_Kekka::FillBenthicUnitList() { SS_Kasyo->Fill(units_.Rows(UnitList::Level::Item)); }

// The inner join makes a unit with a setting but no results count 0, so merely visiting a unit,
// which may create its setting, does not colour it.
void Tei_G_Kekka::MarkBenthicUnitRows()
{
    // A unit is coloured when its survey setting holds result rows.
    const QString base = QStringLiteral("SELECT Count(*) FROM ") + settingTable_ + QStringLiteral(" AS S INNER JOIN ") + resultTable_ +
                         QStringLiteral(" AS R ON S.調査設定ID = R.調査設定ID WHERE S.業務コード = ? AND S.調査地区 = ? AND S.調査回 = ? AND S.箇所番号 = ? AND S.");
    // Runs one count query per unit row, so the cost of recolouring grows with the list.
    ColourUnitRows(SS_Kasyo, [&](int row) {
        const int kind = SS_Kasyo->Number(UnitKind, row);
        // The base text ends in "S." and the key column of the row's kind completes it. The
        // parameters are bound by position: survey job, district, round, spot, then key.
        return CLng(AppDb.InputDb->Scalar(base + keyColumn(kind) + QStringLiteral(" = ?"),
                                          {integer(CurrentGyomu.業務コード), integer(SS_Kasyo->Number(UnitDistrict, row)),
                                           integer(SS_Kasyo->Number(UnitRound, row)), integer(SS_Kasyo->Number(UnitSpot, row)),
                                           integer(SS_Kasyo->Number(UnitKey, row))})) > 0;
    });
}

void Tei_G_Kekka::showUnitHeader(int unitRow)
{
    ShowDistrictLineOf(Label1_3, Label2[2], Label2[3], damEdition(), units_.districts, SS_Kasyo->DistrictOfRow(unitRow));
}

// --------------------------------------------------------------------------
// The species grid

bool Tei_G_Kekka::ReadKekkaRows(const QString& table, int32_t settingId, const QString& orderBy, std::vector<KekkaRow>& rows)
{
    // The result is true only when rows were read. An empty table and a failed read both give
    // false with an empty list, and the callers answer either with a cleared grid.
    rows.clear();
    RecordsetPtr rs;
    try {
        // Table name and sort order go into the SQL as they are, so pass fixed names and never
        // typed text; the setting ID is bound.
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 調査設定ID = ? ORDER BY ") + orderBy, false,
                           kRsReadOnly, {integer(settingId)}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            // Every stored row is shown, Nulls as empty cells or 0.
            KekkaRow k;
            k.種名 = rs->Fields(QStringLiteral("種名")).StrOr();
            k.個体数Null = rs->Fields(QStringLiteral("個体数")).IsNull();
            k.個体数 = rs->Fields(QStringLiteral("個体数")).LngOr(0);
            k.備考 = rs->Fields(QStringLiteral("備考")).StrOr();
            // A Null layer code becomes -1, which keeps it apart from a stored 0; WriteKekkaRows
            // turns -1 back into Null. The species code uses 0 for the same purpose.
            k.目録階層コード = rs->Fields(QStringLiteral("目録階層コード")).LngOr(-1);
            k.種コード = rs->Fields(QStringLiteral("種コード")).LngOr(0);
            for (int i = 0; i < 3; ++i) k.入力順[i] = rs->Fields(QStringLiteral("入力順%1").arg(i + 1)).LngOr(0);
            rows.push_back(k);
        }
        CloseRecordset(rs);
        return !rows.empty();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        rows.clear();
        return false;
    }
}

void Tei_G_Kekka::FillKekkaGrid(SpreadGrid* grid, const std::vector<KekkaRow>& rows)
{
    grid->SetReDraw(false);
    const int n = static_cast<int>(rows.size());
    grid->SetMaxRows(0);
    // One row more than the data, so there is always a spare row for the next species: five stored
    // rows give six grid rows.
    grid->SetMaxRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        const KekkaRow& k = rows[static_cast<size_t>(r - 1)];
        grid->SetText(ColName, r, k.種名);
        grid->SetText(ColCount, r, k.個体数Null ? QString() : QString::number(k.個体数));
        grid->SetText(ColRemarks, r, k.備考);
        // The index marks a row as filled from the list. Together with 入力順1 it tells
        // Command1_Click whether a deletion must reach the table.
        grid->SetText(ColIndex, r, QString::number(r));
        grid->SetText(ColCode, r, QString::number(k.種コード));
        grid->SetText(ColLayer, r, QString::number(k.目録階層コード));
        for (int i = 0; i < 3; ++i) grid->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
    }
    grid->SetReDraw(true);
}

// Turns the grid back into records. A cell that does not convert to a number throws, so call it
// where VbError is caught.
std::vector<Tei_G_Kekka::KekkaRow> Tei_G_Kekka::CollectKekkaRows(const SpreadGrid* grid)
{
    std::vector<KekkaRow> rows;
    // Only the rows up to the last one holding data: an emptied row
    // after it is no record.
    for (int r = 1; r <= grid->DataRowCnt(); ++r) {
        KekkaRow k;
        k.種名 = grid->GetText(ColName, r);
        k.個体数 = cellLong(grid->GetText(ColCount, r));
        k.備考 = grid->GetText(ColRemarks, r);
        k.種コード = cellLong(grid->GetText(ColCode, r));
        const QString layer = grid->GetText(ColLayer, r);
        k.目録階層コード = layer.trimmed().isEmpty() ? -1 : CLng(Value(layer));
        for (int i = 0; i < 3; ++i) k.入力順[i] = cellLong(grid->GetText(ColOrder1 + i, r));
        // 入力順2 is numbered afresh from the grid position, which closes the gaps left by deletions:
        // rows stored as 1, 3, 4 are saved as 1, 2, 3.
        k.入力順[1] = r;
        rows.push_back(k);
    }
    return rows;
}

// Opens no transaction of its own and lets errors out, so the caller must hold one; otherwise a
// failure in the third row would leave the first two written.
void Tei_G_Kekka::WriteKekkaRows(const QString& table, int32_t settingId, const QString& mapKey, const std::vector<KekkaRow>& rows)
{
    RecordsetPtr rs;
    try {
        const SqlParams unit = {integer(settingId)};
        // Rows missing from the list are not removed here; a deletion reaches the table through
        // Command1_Click.
        for (const KekkaRow& k : rows) {
            // Each grid row goes back onto the stored row of its 入力順1; the others are added.
            if (!EditOrAddByIdentity(rs, table, QStringLiteral(" WHERE 調査設定ID = ?"), unit, QStringLiteral("入力順1"), k.入力順[0]))
                rs->Fields(QStringLiteral("調査設定ID")) = integer(settingId);
            rs->Fields(QStringLiteral("種名")) = TextOrNull(k.種名);
            rs->Fields(QStringLiteral("個体数")) = integer(k.個体数);
            rs->Fields(QStringLiteral("備考")) = TextOrNull(k.備考);
            // The markers 0 and -1 go back to Null here, the reverse of what ReadKekkaRows does.
            rs->Fields(QStringLiteral("種コード")) = k.種コード == 0 ? Value::null() : integer(k.種コード);
            rs->Fields(QStringLiteral("目録階層コード")) = k.目録階層コード == -1 ? Value::null() : integer(k.目録階層コード);
            rs->Fields(QStringLiteral("GISリンクキー")) = TextOrNull(mapKey);
            rs->Fields(QStringLiteral("入力順2")) = integer(k.入力順[1]);
            rs->Update();
            CloseRecordset(rs);
        }
    } catch (const VbError&) {
        // The recordset is closed before the error travels on to the caller, which gives up the
        // transaction.
        CloseRecordset(rs);
        throw;
    }
}

bool Tei_G_Kekka::LoadBenthicResults()
{
    // 入力順2 holds the grid position written by the last save, so rows come back in the order they
    // were seen; 入力順1 settles ties.
    return ReadKekkaRows(resultTable_, unit_.調査設定ID, QStringLiteral("入力順2, 入力順1"), rows_);
}

void Tei_G_Kekka::FillBenthicResultGrid()
{
    const bool was = loading_;
    setLoading(true);
    FillKekkaGrid(vaSpread1, rows_);
    setLoading(was);
}

// Looks at rows up to the last one with data, so the spare row is not checked. The checks stop at
// the first failure, and duplicate names are searched once the single cells have passed.
bool Tei_G_Kekka::CheckBenthicResults()
{
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r)
        if (!CheckGridTextLength(vaSpread1, ColName, r, true) || !CheckGridTextLength(vaSpread1, ColCount, r, true)) return false;
    return CheckDuplicateNames(vaSpread1, ColName, last);
}

// The new list is built in full before it is assigned, so after a conversion error rows_ still
// holds the former rows.
bool Tei_G_Kekka::CollectBenthicResults()
{
    try {
        rows_ = CollectKekkaRows(vaSpread1);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Fetches the map link key of the unit's spot, which the save copies into each result row. It
// throws when the table cannot be opened, because it runs inside the save, where an exception ends
// the transaction.
QString Tei_G_Kekka::GetBenthicUnitGisLinkKey()
{
    RecordsetPtr rs;
    QString key;
    if (!OpenRecordset(spotTable_, rs,
                       QStringLiteral("SELECT GISリンクキー FROM ") + spotTable_ +
                           QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ? AND 底生調査区分コード = ? AND ") +
                           keyColumn(unit_.底生調査区分コード) + QStringLiteral(" = ?"),
                       true, kRsReadOnly,
                       {integer(CurrentGyomu.業務コード), integer(unit_.調査地区), integer(unit_.調査回), integer(unit_.箇所番号), integer(unit_.底生調査区分コード),
                        integer(unit_.コドラート番号)}))
        throw VbError(3078, spotTable_ + QStringLiteral("を開けませんでした。"));
    // If several records match, the last one read gives the key; if none does, the key stays
    // empty.
    for (; !rs->Eof(); rs->MoveNext()) key = rs->Fields(0).StrOr();
    CloseRecordset(rs);
    return key;
}

// Writes rows_ as they stand, so CheckBenthicResults and CollectBenthicResults must have run just
// before.
bool Tei_G_Kekka::SaveBenthicResults()
{
    // Finding or creating the setting can change the shared ID. The old one is kept so that a
    // failed save does not leave other code with the ID of a setting that was rolled back.
    const int32_t before = SurveyContext.調査設定ID;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The unit's setting may be gone (its last row deleted): find or
        // make it again inside this save, so no row goes under a dead ID.
        unit_.Enter();
        if (!FindOrCreateSurveySetting(QString())) throw VbError(3021, QStringLiteral("調査設定が見つかりません。"));
        const int32_t setting = SurveyContext.調査設定ID;
        WriteKekkaRows(resultTable_, setting, GetBenthicUnitGisLinkKey(), rows_);
        // Placed after the row writes, so that the forced error tests the undoing of work already
        // done.
        if (benthicResultFailNextSave) {
            benthicResultFailNextSave = false;
            throw VbError(3021, QStringLiteral("書き込みに失敗しました。"));
        }
        // The update mark belongs to the same transaction: if it cannot be set, the rows are not
        // stored either.
        if (!MarkTableUpdated(resultTable_, setting)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        // The form takes over the setting ID only after the commit; before that the ID could still
        // vanish with the transaction.
        unitReady_ = true;
        unit_.調査設定ID = setting;
        return true;
    } catch (const VbError& e) {
        SurveyContext.調査設定ID = before;
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Handlers

void Tei_G_Kekka::SS_Kasyo_LeaveCell(int, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow > SS_Kasyo->MaxRows()) return;
    // The three steps run in this order and stop at the first that fails. When LeaveUnit returns
    // false, the form stays on the old unit with unit_ and unitRow_ unchanged, so a later save
    // still goes to the right place.
    if (!LeaveUnit([this] { return CheckBenthicResults() && CollectBenthicResults() && SaveBenthicResults(); }, [this] { MarkBenthicUnitRows(); },
                   cancel)) {
        Command1[2]->setEnabled(RowHasData(vaSpread1, vaSpread1->ActiveRow()));
        return;
    }
    unitRow_ = newRow;
    // Starts from blank keys so that nothing of the former unit, its setting ID above all, carries
    // over.
    unit_ = SurveyUnitKeys{};
    unit_.調査地区 = SS_Kasyo->Number(UnitDistrict, newRow);
    unit_.調査回 = SS_Kasyo->Number(UnitRound, newRow);
    unit_.箇所番号 = SS_Kasyo->Number(UnitSpot, newRow);
    unit_.底生調査区分コード = SS_Kasyo->Number(UnitKind, newRow);
    // This field holds the key of either kind; for kind 1 it is the environment code despite the
    // name.
    unit_.コドラート番号 = SS_Kasyo->Number(UnitKey, newRow);
    unit_.Enter(true);
    unitReady_ = FindOrCreateSurveySetting(QString());
    // The shared ID is copied at once, because another form may change SurveyContext while this
    // unit is open. 0 stands for no setting.
    unit_.調査設定ID = unitReady_ ? SurveyContext.調査設定ID : 0;
    setLoading(true);
    rows_.clear();
    if (unitReady_ && LoadBenthicResults()) FillBenthicResultGrid();
    else clearGrid();
    setLoading(false);
    // Without its setting the unit's rows cannot be told apart: no entry.
    vaSpread1->setEnabled(unitReady_);
    // What was just loaded equals what is stored, so there is nothing to save until an edit comes.
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(vaSpread1->DataRowCnt() > 0);
    showUnitHeader(newRow);
}

void Tei_G_Kekka::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        Hourglass wait;
        if (!CheckBenthicResults()) {
            Command1[2]->setEnabled(true);
            return;
        }
        // A failed save keeps the grid as typed and 保存 enabled.
        if (!CollectBenthicResults() || !SaveBenthicResults()) return;
        // The reload rebuilds the grid, so the cursor is noted first and put back within the new
        // bounds: row 6 in a grid that now has 5 rows becomes row 5.
        const int col = std::max(1, vaSpread1->ActiveCol());
        const int row = vaSpread1->ActiveRow();
        setLoading(true);
        // Reading back gives newly added rows their stored 入力順1. Without it their cells would stay
        // empty and the next save would add the same species again.
        if (LoadBenthicResults()) FillBenthicResultGrid();
        else clearGrid();
        vaSpread1->SetActiveCell(col, std::min(std::max(row, 1), vaSpread1->MaxRows()));
        setLoading(false);
        followActiveRow();
        MarkBenthicUnitRows();
        Command1[0]->setEnabled(false);
        break;
    }
    case 1: close(); break;
    case 2: {
        const int n = vaSpread1->ActiveRow();
        if (n < 1 || n > vaSpread1->MaxRows()) return;
        if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
        // A row typed since the last save has no 入力順1, reads as 0 and is removed from the grid
        // alone.
        const int64_t identity = cellLong(vaSpread1->GetText(ColOrder1, n));
        const bool stored = identity > 0 && !vaSpread1->GetText(ColIndex, n).trimmed().isEmpty();
        if (stored) {
            // The stored row and, when it was the last, the setting are this
            // form's unit's, whatever unit another form chose since.
            unit_.Enter();
            // The table comes first: if the stored row cannot be deleted, the grid keeps it and
            // both still agree.
            if (!DeleteResultRow(resultTable_, unit_.調査設定ID, QStringLiteral("入力順1"), identity)) return;
        }
        vaSpread1->RemoveGridRow(n);
        // With the last data row gone there is nothing left to save or delete, so both buttons go
        // off.
        if (vaSpread1->DataRowCnt() == 0) {
            Command1[0]->setEnabled(false);
            Command1[2]->setEnabled(false);
        } else {
            followActiveRow();
        }
        // Deleting the last stored result takes away the unit's colour, so the list is coloured
        // anew.
        MarkBenthicUnitRows();
        break;
    }
    default: break;
    }
}

}  // namespace fendle
