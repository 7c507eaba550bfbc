/*
 * Moves the staff rows of one survey unit between a grid and T_調査担当者一覧. Nothing is kept here
 * between calls: callers pass in the grid, the project's staff list and the unit's key. Stored
 * rows come in through ReadUnitStaff and ShowUnitStaff; a save goes through CheckUnitStaff,
 * CollectUnitStaff and WriteUnitStaff, then MarkUnitStaffStored once it is committed. 調査者区分マスタ
 * ties the kind column together, since a kind travels through the grid as its position in that
 * master and through the database as its 区分コード.
 */
#include "entry/fish/FishUnitStaff.h"

#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QStringList>
#include <algorithm>

namespace fendle {

namespace {

const QString kStaffTable = QStringLiteral("T_調査担当者一覧");

// The unit's condition and its parameters; a round-level unit has no spot condition.
QString unitWhere(const UnitStaffKey& key, SqlParams& params)
{
    // Parameters are positional, so each value is added in the order of the ? it fills. Spot 3
    // gives five values, spot 0 gives four. The list is overwritten here, so a caller appends its
    // own values only afterwards.
    params = {Value(static_cast<int>(key.業務コード)), Value(static_cast<int>(key.調査地区)), Value(static_cast<int>(key.調査回))};
    QString where = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");
    if (key.箇所番号 > 0) {
        where += QStringLiteral(" AND 箇所番号 = ?");
        params.push_back(Value(static_cast<int>(key.箇所番号)));
    }
    where += QStringLiteral(" AND テーブル番号 = ?");
    params.push_back(Value(static_cast<int>(key.テーブル番号)));
    return where;
}

void setList(SpreadGrid* grid, int col, const QStringList& items)
{
    // Row -1 stands for the whole column. An item's place in the tab-separated list becomes its
    // selection index, counted from 0.
    grid->SetCol(col);
    grid->SetRow(-1);
    grid->SetTypeComboBoxList(items.join(QLatin1Char('\t')));
}

}  // namespace

// Column 1 only picks from its list, column 2 also takes typed text and column 3 is plain text.
// Both lists are missing until SetUnitStaffKindList and SetUnitStaffNameList supply them.
SpreadGrid* CreateUnitStaffGrid(QWidget* parent)
{
    auto* grid = new SpreadGrid(parent);
    grid->setObjectName(QStringLiteral("SS_Tanto"));
    grid->SetMaxCols(4);
    grid->SetMaxRows(1);
    const QStringList heads = {QStringLiteral("区分"), QStringLiteral("氏名"), QStringLiteral("所属"), QStringLiteral("整列番号")};
    for (int c = 1; c <= 4; ++c) grid->SetHeaderText(0, c, heads[c - 1]);
    grid->SetCol(1);
    grid->SetRow(-1);
    grid->SetCellType(CellTypeComboBox);
    grid->SetCol(2);
    grid->SetRow(-1);
    grid->SetCellType(CellTypeComboEdit);  // the project's staff, or any name typed
    // The row is still -1 from above, so these settings also reach the whole column.
    grid->SetCol(3);
    grid->SetCellType(CellTypeEdit);
    grid->SetCol(4);
    grid->SetColHidden(true);  // the stored 整列番号 of the row
    return grid;
}

ProjectStaffList ReadProjectStaff()
{
    ProjectStaffList staff;
    try {
        RecordsetPtr rs;
        // An open that returns false leaves the list empty, and an empty list makes
        // SetUnitStaffNameList lock the grid.
        if (OpenRecordset(QStringLiteral("T_調査担当者"), rs, QStringLiteral("SELECT * FROM T_調査担当者 WHERE 業務コード = ? ORDER BY 整列番号"), false,
                          kRsReadOnly, {Value(static_cast<int>(CurrentGyomu.業務コード))})) {
            for (; !rs->Eof(); rs->MoveNext())
                staff.emplace_back(rs->Fields(QStringLiteral("氏名")).StrOr(), rs->Fields(QStringLiteral("所属")).StrOr());
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
    return staff;
}

void SetUnitStaffNameList(SpreadGrid* grid, const ProjectStaffList& staff)
{
    QStringList names;
    for (const auto& person : staff) names << person.first;
    setList(grid, 2, names);
    // Column -1 with row -1 addresses the whole grid. The call also unlocks it again when a later
    // list has names.
    grid->SetCol(-1);
    grid->SetRow(-1);
    grid->SetLock(staff.empty());
}

void SetUnitStaffKindList(SpreadGrid* grid)
{
    QStringList kinds;
    const auto& classes = MasterCacheLists.調査者区分マスタ;
    // The master is used from index 1, so class i lands at list position i - 1. ShowUnitStaff and
    // CollectUnitStaff convert by the same rule, so all three must change together.
    for (int i = 1; i <= UBound(classes); ++i) kinds << classes[i].区分名;
    setList(grid, 1, kinds);
}

void FillStaffAffiliation(SpreadGrid* grid, const ProjectStaffList& staff, int row)
{
    const QString name = grid->GetText(2, row).trimmed();
    // The first person of that name wins. A typed name that is not in the project's list leaves
    // the affiliation as it is.
    for (const auto& [n, affiliation] : staff)
        if (n == name) {
            grid->SetText(3, row, affiliation);
            return;
        }
}

int LastUnitStaffRow(const SpreadGrid* grid)
{
    // Searching from the bottom means blank rows between filled ones still count. The hidden
    // number in column 4 is not looked at, so a row holding nothing else is empty.
    for (int r = grid->MaxRows(); r >= 1; --r) {
        if (grid->ComboCurSelAt(1, r) >= 0) return r;
        for (int c = 1; c <= 3; ++c)
            if (!grid->GetText(c, r).trimmed().isEmpty()) return r;
    }
    return 0;
}

void ShowUnitStaff(SpreadGrid* grid, const std::vector<UnitStaffEntry>& staff)
{
    const auto& classes = MasterCacheLists.調査者区分マスタ;
    // Going through 0 rows drops the previous unit's rows, so none of their text or stored numbers
    // show up in the new ones.
    grid->SetMaxRows(0);
    grid->SetMaxRows(static_cast<int>(staff.size()) + 1);
    for (size_t i = 0; i < staff.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const UnitStaffEntry& e = staff[i];
        // A kind found at classes[3] gives position 2. An unknown or missing kind stays -1, which
        // selects nothing.
        int pos = -1;
        for (int k = 1; k <= UBound(classes); ++k)
            if (classes[k].区分コード == e.区分) pos = k - 1;
        grid->SetCol(1);
        grid->SetRow(row);
        grid->SetTypeComboBoxCurSel(pos);
        grid->SetText(2, row, e.氏名);
        grid->SetText(3, row, e.所属);
        grid->SetText(4, row, QString::number(e.整列番号));
    }
}

bool CheckUnitStaff(SpreadGrid* grid)
{
    // With no data the loop does not run and the grid passes; writing that result then leaves the
    // unit without stored rows.
    const int last = LastUnitStaffRow(grid);
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridRequired(grid, 1, r)) return false;
        // The name cell is free text, so the check is on its text.
        if (grid->GetText(2, r).trimmed().isEmpty()) {
            ShowErrorMessage(QStringLiteral("データを入力して下さい。"), vbCritical);
            FocusGridCell(grid, 2, r);
            return false;
        }
    }
    return true;
}

std::vector<UnitStaffEntry> CollectUnitStaff(const SpreadGrid* grid)
{
    const auto& classes = MasterCacheLists.調査者区分マスタ;
    std::vector<UnitStaffEntry> staff;
    const int last = LastUnitStaffRow(grid);
    for (int row = 1; row <= last; ++row) {
        UnitStaffEntry e;
        const int sel = grid->ComboCurSelAt(1, row);
        // Reverses the step in ShowUnitStaff: position 2 reads classes[3]. No selection, or one
        // past the master's end, gives -1, which WriteUnitStaff stores as Null.
        e.区分 = sel >= 0 && sel + 1 <= UBound(classes) ? classes[sel + 1].区分コード : -1;
        e.氏名 = grid->GetText(2, row).trimmed();
        e.所属 = grid->GetText(3, row).trimmed();
        // Numbers follow the grid rows, so gaps left by earlier deletions close at each save.
        // Blank rows in between would be collected too, which is why CheckUnitStaff comes first.
        e.整列番号 = row;
        staff.push_back(e);
    }
    return staff;
}

void MarkUnitStaffStored(SpreadGrid* grid, const std::vector<UnitStaffEntry>& staff)
{
    // The entries come from CollectUnitStaff, where 整列番号 is also the grid row. Run before the
    // commit, this could name rows the database does not hold.
    for (const UnitStaffEntry& e : staff) grid->SetText(4, e.整列番号, QString::number(e.整列番号));
}

std::vector<UnitStaffEntry> ReadUnitStaff(const UnitStaffKey& key)
{
    std::vector<UnitStaffEntry> staff;
    SqlParams params;
    const QString where = unitWhere(key, params);
    RecordsetPtr st;
    if (!OpenRecordset(kStaffTable, st, QStringLiteral("SELECT * FROM T_調査担当者一覧") + where + QStringLiteral(" ORDER BY 整列番号"), false, kRsReadOnly,
                       params))
        return staff;
    for (; !st->Eof(); st->MoveNext()) {
        UnitStaffEntry e;
        // A Null kind comes back as -1, matching what WriteUnitStaff stores for it.
        e.区分 = st->Fields(QStringLiteral("区分")).LngOr(-1);
        e.氏名 = st->Fields(QStringLiteral("氏名")).StrOr();
        e.所属 = st->Fields(QStringLiteral("所属")).StrOr();
        e.整列番号 = st->Fields(QStringLiteral("整列番号")).LngOr(0);
        staff.push_back(e);
    }
    CloseRecordset(st);
    return staff;
}

void WriteUnitStaff(const UnitStaffKey& key, const std::vector<UnitStaffEntry>& staff)
{
    SqlParams params;
    // The old rows go first because the new ones reuse their numbers. If a later insert throws,
    // the caller has to roll back, or the unit loses its old staff.
    AppDb.InputDb->Execute(QStringLiteral("DELETE FROM T_調査担当者一覧") + unitWhere(key, params), params);
    const Value spot = key.箇所番号 > 0 ? Value(static_cast<int>(key.箇所番号)) : Value::null();
    // Each insert must report exactly one row; any other count throws, so a partial list is not
    // taken for a finished save.
    for (const UnitStaffEntry& e : staff)
        if (AppDb.InputDb->Execute(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 区分, 氏名, 所属, 整列番号) "
                                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              {Value(static_cast<int>(key.業務コード)), Value(static_cast<int>(key.調査地区)), Value(static_cast<int>(key.調査回)), spot,
                               Value(static_cast<int>(key.テーブル番号)), e.区分 == -1 ? Value::null() : Value(static_cast<int>(e.区分)),
                               TextOrNull(e.氏名), TextOrNull(e.所属), Value(static_cast<int>(e.整列番号))}) != 1)
            throw VbError(3021, QStringLiteral("調査者を書き込めませんでした。"));
}

bool DeleteUnitStaffRow(const UnitStaffKey& key, int32_t order)
{
    SqlParams params;
    const QString where = unitWhere(key, params);
    // The number's condition follows the unit's in the statement, so its value has to be last.
    params.push_back(Value(static_cast<int>(order)));
    return DeleteRecords(kStaffTable, QStringLiteral("SELECT * FROM T_調査担当者一覧") + where + QStringLiteral(" AND 整列番号 = ?"), -1, true, -1, params);
}

void RemoveUnitStaffGridRow(SpreadGrid* grid, int row)
{
    grid->SetRow(row);
    grid->SetRow2(row);
    grid->SetAction(ActionDeleteRow);
    // With three data rows and one empty, taking out row 2 leaves data up to row 2 and sets three
    // rows. The rows that moved up keep their old column 4, so what was stored as 3 now stands in
    // row 2; a later database delete needs that hidden number, not the row.
    grid->SetMaxRows(std::max(1, LastUnitStaffRow(grid) + 1));
}

}  // namespace fendle
