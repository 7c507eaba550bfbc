/*
 * Finds the rows that a species rename would turn into a second row of the same species in one
 * survey unit, asks the user what to do, and carries out the answer. FindRenameClashes collects
 * the pairs, AskAboutClashes turns them into one question, and SettleRenameClashes merges each
 * pair or notes the row to be left; they are meant to run in that order. The table of rules
 * decides which result tables are checked, what makes up a unit and how two rows become one. Rows
 * are addressed by 入力順1 throughout.
 */
#include "species/RenameClashes.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/MasterCache.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "species/SpeciesRename.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace fendle {

namespace {

// Bytes (CP932) a joined note may take: the 255 of the tables' note columns.
constexpr int32_t kNoteBytes = 255;
// Units named in the question; the rest are counted.
constexpr int kNamedUnits = 10;

// Put between two joined notes; it counts towards kNoteBytes too, since the length is measured on
// the joined text.
const QString kJoin = QStringLiteral("、");

// The result tables whose units hold each species once: the forms of fish,
// benthic animals, plankton and insects refuse a species twice in a unit
// (「種名が重複しています。」); the flora list names a species once a round;
// a composition quadrat holds a species once a layer. A flora row is never
// put together with another: each is a place of its own on the map (its
// 結果用GISリンクキー, which the map's points name), so the renamed row is
// left, its place with it.
const std::vector<UnitSpeciesRule>& rules()
{
    // Built on first use and not changed afterwards, so the pointers UnitSpeciesRuleOf hands out
    // stay valid.
    static const std::vector<UnitSpeciesRule> r = [] {
        // For fish a unit is the survey ID together with 方法ID, so the same species caught by two
        // methods is no clash. 方法ID must stay the first unit column: FindRenameClashes takes the
        // method from the value right after the ID.
        const UnitSpeciesRule fish{.table = {},
                                   .unitColumns = {QStringLiteral("方法ID")},
                                   .sums = {QStringLiteral("個体数")},
                                   .maxima = {QStringLiteral("最大長")},
                                   .minima = {QStringLiteral("最小長")},
                                   .marks = {QStringLiteral("写真"), QStringLiteral("標本"), QStringLiteral("目視観察")},
                                   .firsts = {QStringLiteral("魚類生活型コード")},
                                   .notes = {QStringLiteral("備考")}};
        // No unit columns are given here, so the survey ID alone makes the unit.
        const UnitSpeciesRule counted{.table = {}, .sums = {QStringLiteral("個体数")}, .notes = {QStringLiteral("備考")}};
        std::vector<UnitSpeciesRule> out;
        // River and dam lake have tables of their own under the same rule; each result table must
        // be paired with the method table of its own kind.
        for (const bool lake : {false, true}) {
            out.push_back(fish);
            out.back().table = QStringLiteral("T_魚類調査結果") + (lake ? QStringLiteral("_ダム湖") : QString());
            out.back().methodTable = QStringLiteral("T_魚類調査方法") + (lake ? QStringLiteral("_ダム湖") : QString());
        }
        for (const char* t : {"T_底生調査結果", "T_底生調査結果_ダム湖", "T_プランクトン調査結果", "T_昆虫調査結果"}) {
            out.push_back(counted);
            out.back().table = QString::fromUtf8(t);
        }
        out.push_back(UnitSpeciesRule{.table = QStringLiteral("T_植物相調査結果"), .mergeable = false});
        // Here the same species in two layers of a quadrat is allowed, so the layer code belongs
        // to the unit.
        out.push_back(UnitSpeciesRule{.table = QStringLiteral("T_植物組成調査結果"), .unitColumns = {QStringLiteral("植生階層コード")}, .mergeable = false});
        return out;
    }();
    return r;
}

QString clashBr(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

// The open input database; throws when there is none, so the helpers below need no null check of
// their own.
Database& clashDb()
{
    if (!AppDb.InputDb) throw DbError(3024, QStringLiteral("入力データベースが開かれていません。"));
    return *AppDb.InputDb;
}

// The column of a setting's spec ("Table.Column" or "Column") in table.
QString columnOf(const QString& table, const QString& spec)
{
    // Only the part after the last dot counts: "T_A.調査ID" gives 調査ID, and a spec without a dot is
    // taken whole. The name is then checked against the table.
    const int dot = spec.lastIndexOf(QLatin1Char('.'));
    return clashDb().CheckedColumnName(table, dot >= 0 ? spec.mid(dot + 1).trimmed() : spec.trimmed());
}

// Lets one rule serve tables that lack some of its columns: callers skip a missing column instead
// of failing on it. A table without a definition has no columns.
bool clashHasColumn(const QString& table, const QString& column)
{
    const auto def = clashDb().TableDefinition(table);
    return def && def->field(column);
}

// The settings a rename of row works on (ChangeSpeciesName's choice).
std::vector<const ErrCheckSetting*> chosenSettings(const NameCheckSession& session, const ErrCheckRow& row)
{
    // An orderNo of -1 stands for all tables, otherwise only the row's own table is taken. The
    // pointers lead into session.settings, so the session must not change while they are in use.
    std::vector<const ErrCheckSetting*> out;
    for (const ErrCheckSetting& s : session.settings)
        if ((row.orderNo == -1 || s.TableNo == row.tableNo) && !s.結果テーブル.isEmpty()) out.push_back(&s);
    return out;
}

// The fish method of a unit by its master name.
QString methodLabel(const QString& methodTable, const Value& methodId)
{
    // The result row holds only the method ID; its code is read from the method table, and the
    // name then comes from the cached master list.
    const Value code = clashDb().Scalar(QStringLiteral("SELECT [魚類調査方法コード] FROM %1 WHERE [方法ID] = ?").arg(clashBr(clashDb().CheckedTableName(methodTable))),
                                        {methodId});
    const auto& methods = MasterCacheLists.魚類調査方法マスタ;
    // The list is searched from index 1. A null code or one without a master entry gives an empty
    // text, and the caller then adds no method to the label.
    for (int i = 1; i <= UBound(methods); ++i)
        if (!code.isNullOrEmpty() && methods[i].魚類調査方法コード == vb::CLng(code)) return methods[i].魚類調査方法;
    return QString();
}

// The unit as the check list names its places: district number, season
// with the round's number, and the spot or collection.
QString unitLabel(const NameCheckSession& session, const ErrCheckSetting& s, const Value& id)
{
    if (s.設定テーブル.isEmpty()) return QString();
    const QString setting = clashDb().CheckedTableName(s.設定テーブル);
    QStringList keys;
    // The setting's key fields are numbered 1-3 and land at 0-2 here. An unused key keeps its
    // place as an empty text, so that position still tells district, round and spot apart.
    for (int k = 1; k <= 3; ++k)
        keys << (s.キーフィールド[static_cast<size_t>(k)].isEmpty() ? QString() : columnOf(setting, s.キーフィールド[static_cast<size_t>(k)]));
    QStringList selected;
    for (const QString& k : keys)
        if (!k.isEmpty()) selected << clashBr(k);
    if (selected.isEmpty()) return QString();
    const auto rs = clashDb().OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(selected.join(QStringLiteral(", ")), clashBr(setting),
                                                                                            clashBr(columnOf(setting, s.IDフィールド))),
                                       kRsReadOnly, {id});
    if (rs->Eof()) return QString();
    std::array<int32_t, 3> v{-1, -1, -1};
    // Position in the recordset, which holds only the used keys. With district and spot but no
    // round, fields 0 and 1 go to v[0] and v[2], and v[1] stays -1.
    int at = 0;
    for (int k = 0; k < 3; ++k)
        if (!keys[k].isEmpty()) v[static_cast<size_t>(k)] = rs->Fields(at++).LngOr(-1);
    QStringList parts;
    // A negative number means the key is unused or null, and its part is left out. Without a
    // district label the bare number is shown.
    if (v[0] >= 0) {
        const QString d = GetTikuLabel(session, s.TableNo, v[0]);
        parts << (d.isEmpty() ? QString::number(v[0]) : d);
    }
    if (v[1] >= 0) parts << GetKaiLabel(session, s.TableNo, v[0], v[1]) + QStringLiteral("[%1]").arg(v[1]);
    if (v[2] >= 0) {
        // Only a third key ending in 採集番号 has a collection label; another kind of spot is shown by
        // its number.
        const QString c = keys[2].endsWith(QStringLiteral("採集番号")) ? GetSaisyuLabel(session, v[0], v[1], v[2]) : QString();
        parts << (c.isEmpty() ? QString::number(v[2]) : QStringLiteral("[%1]").arg(v[2]) + c);
    }
    return parts.join(QStringLiteral(" "));
}

// A row's values by column name.
QHash<QString, Value> readRow(const QString& table, int64_t key)
{
    QHash<QString, Value> out;
    const auto rs = clashDb().OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE [入力順1] = ?").arg(clashBr(table)), kRsReadOnly,
                                       {Value(static_cast<double>(key))});
    // A missing row is an error here and not an empty result: merging with empty values would lose
    // data of the other row.
    if (rs->Eof()) throw DbError(3021, table + QStringLiteral("の行が見つかりません。"));
    for (int i = 0; i < rs->FieldCount(); ++i) out.insert(rs->Fields(i).Name(), rs->Fields(i).Value());
    return out;
}

QString noteText(const Value& v) { return v.isNullOrEmpty() ? QString() : vb::CStr(v).trimmed(); }

// Both notes as one: each once, the standing row's first.
QString joinedNote(const Value& standing, const Value& renamed)
{
    const QString a = noteText(standing), b = noteText(renamed);
    // When one note is empty or both are equal after trimming, one text is enough; only two
    // different notes are joined.
    if (a.isEmpty() || b.isEmpty() || a == b) return a.isEmpty() ? b : a;
    return a + kJoin + b;
}

// No value for null, empty or non-numeric content, so that callers can tell a missing count from a
// count of 0.
std::optional<double> number(const Value& v)
{
    if (v.isNullOrEmpty() || !vb::IsNumeric(v)) return std::nullopt;
    return vb::CDbl(v);
}

// Whole numbers within the int range go back as integers, others as doubles: 8.0 is written as 8,
// 2.5 stays 2.5.
Value numberValue(double n)
{
    if (n == static_cast<double>(static_cast<int64_t>(n)) && std::abs(n) < 2147483647.0) return Value(static_cast<int>(n));
    return Value(n);
}

// Puts the renamed row into the standing row by the table's rule and
// removes it; the unit's 入力順2 closes up behind it.
void mergeRows(const RenameClash& c, const UnitSpeciesRule& rule)
{
    // Both rows are read afresh and before anything is written. When two renamed rows go into one
    // standing row, the second merge therefore adds to the result of the first: 4 + 2 gives 6,
    // then 6 + 3 gives 9.
    const QHash<QString, Value> standing = readRow(c.table, c.standingRow);
    const QHash<QString, Value> renamed = readRow(c.table, c.renamedRow);
    QStringList sets;
    SqlParams params;
    // Adds a column and its parameter together, which keeps the question marks and values in step.
    // The species name is not among them, because the standing row already has the new one.
    auto put = [&](const QString& column, const Value& v) {
        sets << clashBr(clashDb().CheckedColumnName(c.table, column)) + QStringLiteral(" = ?");
        params.push_back(v);
    };
    auto both = [&](const QString& column) { return std::pair{standing.value(column), renamed.value(column)}; };
    for (const QString& col : rule.sums) {
        if (!clashHasColumn(c.table, col)) continue;
        const auto [a, b] = both(col);
        const auto x = number(a), y = number(b);
        // A missing count adds 0, so 5 and null give 5; when both are missing the result stays
        // null instead of becoming a count of 0.
        put(col, !x && !y ? Value::null() : numberValue(x.value_or(0) + y.value_or(0)));
    }
    for (const QString& col : rule.maxima + rule.minima) {
        if (!clashHasColumn(c.table, col)) continue;
        const auto [a, b] = both(col);
        const auto x = number(a), y = number(b);
        const bool max = rule.maxima.contains(col);
        // With one number missing, the row that has one wins. Otherwise the stored value itself is
        // copied, not the parsed number, so its form is kept: for maxima 12.5 and 14 the renamed
        // row's 14 is taken, for minima the standing row's 12.5. A tie keeps the standing value.
        if (!x || !y) put(col, x ? a : b);
        else put(col, (max ? std::max(*x, *y) : std::min(*x, *y)) == *x ? a : b);
    }
    for (const QString& col : rule.marks) {
        if (!clashHasColumn(c.table, col)) continue;
        const auto [a, b] = both(col);
        // A mark set in either row is set in the merged one; null counts as not set.
        const bool on = (!a.isNullOrEmpty() && vb::CBool(a)) || (!b.isNullOrEmpty() && vb::CBool(b));
        put(col, Value(on));
    }
    for (const QString& col : rule.firsts) {
        if (!clashHasColumn(c.table, col)) continue;
        const auto [a, b] = both(col);
        put(col, a.isNullOrEmpty() ? b : a);
    }
    for (const QString& col : rule.notes) {
        if (!clashHasColumn(c.table, col)) continue;
        const auto [a, b] = both(col);
        const QString joined = joinedNote(a, b);
        put(col, joined.isEmpty() ? Value::null() : Value(joined));
    }
    if (!sets.isEmpty()) {
        // The key belongs to the WHERE clause and must come after the values of all SET columns.
        params.push_back(Value(static_cast<double>(c.standingRow)));
        // Exactly one row must be changed. If the standing row is gone, the exception stops the
        // merge before the renamed row is deleted.
        if (clashDb().Execute(QStringLiteral("UPDATE %1 SET %2 WHERE [入力順1] = ?").arg(clashBr(c.table), sets.join(QStringLiteral(", "))), params) != 1)
            throw DbError(3021, c.table + QStringLiteral("の行を書き込めませんでした。"));
    }
    if (clashDb().Execute(QStringLiteral("DELETE FROM %1 WHERE [入力順1] = ?").arg(clashBr(c.table)), {Value(static_cast<double>(c.renamedRow))}) != 1)
        throw DbError(3021, c.table + QStringLiteral("の行を削除できませんでした。"));
    // The row is already deleted, so its place comes from the copy read at the start.
    const Value order = renamed.value(QStringLiteral("入力順2"));
    if (clashHasColumn(c.table, QStringLiteral("入力順2")) && !order.isNullOrEmpty()) {
        QString where;
        SqlParams params;
        // Limits the shift to the same unit. A null unit value needs "Is Null" and takes no
        // parameter, since "= ?" does not match null in SQL.
        for (int i = 0; i < c.unitColumns.size(); ++i) {
            const Value& v = c.unitValues[static_cast<size_t>(i)];
            where += clashBr(c.unitColumns[i]) + (v.isNull() ? QStringLiteral(" Is Null AND ") : QStringLiteral(" = ? AND "));
            if (!v.isNull()) params.push_back(v);
        }
        params.push_back(order);
        // Rows behind the gap move up by one: with 1 to 5 and 3 removed, 4 and 5 become 3 and 4.
        // The standing row moves too if it stood behind.
        clashDb().Execute(QStringLiteral("UPDATE %1 SET [入力順2] = [入力順2] - 1 WHERE %2[入力順2] > ?").arg(clashBr(c.table), where), params);
    }
}

}  // namespace

// Rule of a result table, compared by DbNameKey on both sides. Null means that the table is not
// checked for a species occurring twice.
const UnitSpeciesRule* UnitSpeciesRuleOf(const QString& table)
{
    for (const UnitSpeciesRule& r : rules())
        if (DbNameKey(r.table) == DbNameKey(table)) return &r;
    return nullptr;
}

// Looks up every row the rename would touch and reports those whose unit already holds newName. It
// changes no data. On failure it returns false after the error box, and out may then hold only
// part of the clashes, so it must not be used.
bool FindRenameClashes(const NameCheckSession& session, const ErrCheckRow& row, const QString& newName, std::vector<RenameClash>& out)
{
    out.clear();
    try {
        for (const ErrCheckSetting* s : chosenSettings(session, row)) {
            const QString table = clashDb().CheckedTableName(s->結果テーブル);
            const UnitSpeciesRule* rule = UnitSpeciesRuleOf(table);
            // Without a rule there is nothing to check, without an ID field there is no unit, and
            // without 入力順1 a row cannot be addressed.
            if (!rule || s->IDフィールド.isEmpty() || !clashHasColumn(table, QStringLiteral("入力順1"))) continue;
            // The same kind of query selects the rows as for the rename itself; a query marked
            // empty has no rows and the table is passed over.
            const RenameQuery q = BuildRenameQuery(session, *s, row, row.orderNo != -1);
            if (!q.ok) return false;
            if (q.empty) continue;
            const QString id = columnOf(table, s->IDフィールド);
            const QString name = columnOf(table, s->種名フィールド);
            // The survey ID comes first, then the rule's own columns. Since the SELECT puts 入力順1
            // in front, unit column i is field i + 1 of the recordset.
            QStringList unitNames{id};
            for (const QString& c : rule->unitColumns) unitNames << clashDb().CheckedColumnName(table, c);
            QStringList unitColumns;
            for (const QString& c : unitNames) unitColumns << clashBr(c);
            const auto renamed = clashDb().OpenRecordset(QStringLiteral("SELECT [入力順1], %1 FROM %2 WHERE %3 ORDER BY [入力順1]")
                                                        .arg(unitColumns.join(QStringLiteral(", ")), clashBr(table), q.where),
                                                    kRsReadOnly, q.params);
            for (; !renamed->Eof(); renamed->MoveNext()) {
                const int64_t key = static_cast<int64_t>(renamed->Fields(0).DblOr(0));
                // The row itself is excluded, so it is not reported as its own clash if it already
                // has the new name.
                QString where = clashBr(name) + QStringLiteral(" = ? AND [入力順1] <> ?");
                SqlParams params{Value(newName), Value(static_cast<double>(key))};
                for (int i = 0; i < unitColumns.size(); ++i) {
                    const Value v = renamed->Fields(i + 1).Value();
                    where += QStringLiteral(" AND ") + unitColumns[i] + (v.isNull() ? QStringLiteral(" Is Null") : QStringLiteral(" = ?"));
                    if (!v.isNull()) params.push_back(v);
                }
                // If several rows with the new name stand in the unit, the first entered is taken:
                // for 7 and 9 it is 7. Null means the unit is free and the row can be renamed.
                const Value standing = clashDb().Scalar(QStringLiteral("SELECT Min([入力順1]) FROM %1 WHERE %2").arg(clashBr(table), where), params);
                if (standing.isNullOrEmpty()) continue;
                RenameClash c;
                c.tableNo = s->TableNo;
                c.title = s->タイトル;
                c.table = table;
                c.unitColumns = unitNames;
                for (int i = 0; i < unitColumns.size(); ++i) c.unitValues.push_back(renamed->Fields(i + 1).Value());
                c.unit = unitLabel(session, *s, renamed->Fields(1).Value());
                // Only fish rules name a method table; at(1) is their 方法ID, the value after the
                // survey ID.
                if (!rule->methodTable.isEmpty()) {
                    const QString method = methodLabel(rule->methodTable, c.unitValues.at(1));
                    if (!method.isEmpty()) c.unit += QStringLiteral(" ") + method;
                }
                c.renamedRow = key;
                c.standingRow = static_cast<int64_t>(vb::CDbl(standing));
                // The rule gives the first answer, and the note length can only turn it to false.
                // Notes of 127 and 126 bytes joined by the 2-byte mark take 255 and fit; one byte
                // more and the row is left.
                c.mergeable = rule->mergeable;
                // Notes that would not fit one note leave the row as it is.
                for (const QString& n : rule->notes)
                    if (c.mergeable && clashHasColumn(table, n) &&
                        GetByteLength(joinedNote(readRow(table, c.standingRow).value(n), readRow(table, key).value(n))) > kNoteBytes)
                        c.mergeable = false;
                out.push_back(c);
            }
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<FindRenameClashes>"));
        return false;
    }
    return true;
}

// Puts all clashes into one question and changes nothing. It should be called only when there are
// clashes, since an empty list would still be asked about.
ClashAnswer AskAboutClashes(const std::vector<RenameClash>& clashes, const QString& oldName, const QString& newName)
{
    // One mergeable clash is enough to offer merging. The units that cannot be merged are then
    // marked in the list, as they are left even when the answer is yes.
    const bool anyMergeable = std::any_of(clashes.begin(), clashes.end(), [](const RenameClash& c) { return c.mergeable; });
    QStringList lines;
    lines << QStringLiteral("「%1」は次の調査単位にすでに入力されています。").arg(newName)
          << QStringLiteral("「%1」を「%2」に変更すると、１つの単位に同じ種が２行になります。").arg(oldName, newName) << QString();
    int n = 0;
    for (const RenameClash& c : clashes) {
        // n stops at 11 when there are more than 10 units, which the test after the loop uses.
        // With 13 clashes 10 are named and 3 counted; with exactly 10 no such line appears.
        if (++n > kNamedUnits) break;
        lines << QStringLiteral("　") + c.title + QStringLiteral("　") + c.unit +
                     (anyMergeable && !c.mergeable ? QStringLiteral("（まとめられません）") : QString());
    }
    if (n > kNamedUnits) lines << QStringLiteral("　ほか%1単位").arg(static_cast<int>(clashes.size()) - kNamedUnits);
    lines << QString();
    if (anyMergeable) {
        lines << QStringLiteral("はい：２行を１行にまとめます（個体数は合計します）。")
              << QStringLiteral("いいえ：これらの単位の「%1」は変更せずに残します。").arg(oldName)
              << QStringLiteral("キャンセル：種名を変更しません。");
        // The default button is the cancelling one here and in the question below, so a careless
        // Enter changes no data. Results other than yes and no also count as cancel.
        const int a = MsgBox(lines.join(u'\n'), vbYesNoCancel | vbExclamation | vbDefaultButton3, QStringLiteral("種名変更"));
        return a == vbYes ? ClashAnswer::Merge : a == vbNo ? ClashAnswer::Leave : ClashAnswer::Cancel;
    }
    lines << QStringLiteral("OK：これらの単位の「%1」は変更せずに残し、ほかの行を変更します。").arg(oldName)
          << QStringLiteral("キャンセル：種名を変更しません。");
    const int a = MsgBox(lines.join(u'\n'), vbOKCancel | vbExclamation | vbDefaultButton2, QStringLiteral("種名変更"));
    return a == vbOK ? ClashAnswer::Leave : ClashAnswer::Cancel;
}

// Merges the pairs that can be merged and puts the other renamed rows into left, by table.
// Anything but Merge is treated as leaving the row, so the caller must stop on Cancel before this
// call. It opens no transaction: after a false result, merges already done stand unless the caller
// rolls them back.
bool SettleRenameClashes(const std::vector<RenameClash>& clashes, ClashAnswer answer, LeftRows& left)
{
    try {
        for (const RenameClash& c : clashes) {
            const UnitSpeciesRule* rule = UnitSpeciesRuleOf(c.table);
            if (answer == ClashAnswer::Merge && c.mergeable && rule) {
                mergeRows(c, *rule);
            } else {
                // Added to what left already holds; the map is not cleared here, so it should
                // arrive empty.
                left[c.table] << c.renamedRow;
            }
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<SettleRenameClashes>"));
        return false;
    }
    return true;
}

}  // namespace fendle
