// The sheets, columns and taxon rows of the insect identification records.

#include "aggregation/amphibians_insects/InsectIdentificationRecords.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "aggregation/core/SpeciesListSheets.h"
#include "aggregation/core/ValueFormat.h"
#include "foundation/ErrorBox.h"
#include "platform/db/Database.h"
#include "platform/db/DbImpl.h"
#include "platform/text/Vb.h"

#include <QHash>

namespace fendle {

namespace insect_identification_records {

const QString kCancel = QStringLiteral("[キャンセル]ボタンが押されました。 <");

QString textOf(const Value& v) { return v.isNullOrEmpty() ? QString() : vb::CStr(v); }

// Packs two 32-bit numbers into one hash key, the first in the upper half: district 2, round 3
// gives 2 * 4294967296 + 3 = 8589934595. The cast to unsigned keeps a negative second number from
// spreading its sign bits over the first. Part 3 uses the same packing for catalogue level and
// species code.
qint64 sheetKey(int32_t district, int32_t round) { return (static_cast<qint64>(district) << 32) | static_cast<uint32_t>(round); }

// A whole number of a row; a Null (or no number) raises the error naming the
// query, the sheet and the column.
int32_t requiredLong(Recordset& rs, const QString& column, const QString& query)
{
    const Value v = rs.Fields(column).Value();
    int32_t n = 0;
    // 94 is VB's "Invalid use of Null". The message reads the district and round through textOf,
    // so it can still be built when one of those two is the empty column.
    if (v.isNullOrEmpty() || !vb::TryCLng(v, n))
        throw VbError(94, QStringLiteral("[") + query + QStringLiteral("] 調査地区 ") + textOf(rs.Fields(QStringLiteral("調査地区")).Value()) +
                              QStringLiteral("、調査回 ") + textOf(rs.Fields(QStringLiteral("調査回")).Value()) + QStringLiteral("の[") +
                              column + QStringLiteral("]が空です。"));
    return n;
}

QString sheetText(const DoteiSheet& s)
{
    return QStringLiteral("調査地区 ") + QString::number(s.調査地区) + QStringLiteral("、調査回 ") + QString::number(s.調査回);
}

// The project's rows of a query in the order given (every value bound).
bool openQuery(const QString& query, const QString& extra, const QString& order, int32_t code, RecordsetPtr& rs,
               const QString& tag)
{
    QString sql;
    try {
        // Thrown to reach the handler just below, so that a database that is not open ends in the
        // same log line and the same false as a query name that raises an error.
        if (!AppDb.SyukeiDb) throw VbError(3078, query);
        const QString q = AppDb.SyukeiDb->CheckedTableName(query);
        // extra and order become part of the SQL text as they stand, so they have to be fixed text
        // of the program, as in the three calls below. extra follows the WHERE condition and must
        // begin with AND, or be empty.
        sql = QStringLiteral("SELECT * FROM [") + q + QStringLiteral("] WHERE 業務コード = ? ") + extra + QStringLiteral(" ORDER BY ") + order;
    } catch (const VbError&) {
        LogHensyuOpenFailure(query, tag);
        return false;
    }
    if (!OpenRecordsetDb(AppDb.SyukeiDb, query, rs, sql, true, kRsReadOnly, {Value(code)})) {
        LogHensyuOpenFailure(query, tag);
        return false;
    }
    return true;
}

// Runs a part's body with its recordsets closed on every way out; an error
// gives the box under the part's name and -1.
template <typename Body>
int guarded(const QString& tag, RecordsetPtr& target, RecordsetPtr& source, Body body)
{
    try {
        // The result is held until both recordsets are closed, so a cancelled body, which returns
        // 0 from the middle of its loop, takes the same way out as a finished one.
        const int r = body();
        CloseRecordset(source);
        CloseRecordset(target);
        return r;
    } catch (const VbError& e) {
        // Closed before the error box appears, so neither recordset stays open while the box waits
        // for the user. Part 3 has closed its target by then, so CloseRecordset has to accept a
        // closed one.
        CloseRecordset(source);
        CloseRecordset(target);
        ShowErrorMessage(e.info(), u'<' + tag + u'>');
        return -1;
    }
}

// Returns the 0 of a cancelled run, so that a part's body can log and leave in one statement.
int cancelled(const QString& tag)
{
    SyuLog(kCancel + tag + u'>');
    return 0;
}

// The rows of a table written through one bound INSERT (its statement
// cached by the connection) instead of an updatable recordset, which keeps
// every added row in memory. Each value is converted to its column as the
// recordset converts it (yes/no as -1/0, a number into a text column as
// text, a text longer than its column an error), with the column layout
// of the recordset the open made.
class RowInserter {
public:
    // Needs the recordset open, but only while it runs: the layout of each column is copied, and
    // the recordset may be closed afterwards.
    RowInserter(Recordset& opened, const QString& table, const QStringList& columns)
    {
        QStringList names, marks;
        for (const QString& c : columns) {
            fields_.push_back(opened.Fields(c).Info());
            // Takes the name from the recordset's own layout, not from the list passed in.
            names << u'[' + fields_.back().name + u']';
            marks << QStringLiteral("?");
        }
        // The columns 業務コード and No would give "([業務コード],[No]) VALUES (?,?)"; the text is built
        // once and used for all rows.
        sql_ = QStringLiteral("INSERT INTO [") + AppDb.OutputDb->CheckedTableName(table) + QStringLiteral("] (") + names.join(u',') +
               QStringLiteral(") VALUES (") + marks.join(u',') + u')';
    }
    // One value per column, in the order given.
    void insert(const std::vector<Value>& values)
    {
        SqlParams params;
        params.reserve(values.size());
        // Values and columns are matched by position alone, so values must hold one entry for each
        // column given to the constructor; a value in the wrong place would be converted for, and
        // written to, another column.
        for (size_t i = 0; i < values.size(); ++i) params.push_back(dbimpl::ConvertForField(values[i], fields_[i]));
        AppDb.OutputDb->Execute(sql_, params);
    }

private:
    // fields_[i] describes the column of the i-th question mark in sql_.
    std::vector<FieldInfo> fields_;
    QString sql_;
};

// One row of the taxon query.
struct TaxonRow {
    // With species the key of the taxon: it is compared with 目録階層コード and levelCode of the
    // catalogue.
    int level = 0;
    int32_t species = 0;
    int32_t method = 0, community = 0, count = 0;
    QString note;
};

}  // namespace insect_identification_records

namespace iir = insect_identification_records;

QString KonDoteiMethodLabel(int n)
{
    // The empty text at position 0 lets the method's number serve as the index: 3 gives "③", while
    // 0 and 11 both give "".
    static const QStringList labels = {QString(),         QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"),
                                       QStringLiteral("④"), QStringLiteral("⑤"), QStringLiteral("⑥"), QStringLiteral("⑦"),
                                       QStringLiteral("⑧"), QStringLiteral("⑨"), QStringLiteral("⑩")};
    return n >= 0 && n < labels.size() ? labels[n] : QString();
}

int Hensyu_Kon_DoteiKekka_1(int32_t code, const QString& table, DoteiSheetList& sheets)
{
    const QString tag = QStringLiteral("Hensyu_Kon_DoteiKekka_1");
    const QString query = QStringLiteral("Q_昆虫_同定結果記録票_1");
    // Emptied before the tables are opened, so a failed open leaves no sheets of an earlier run,
    // and a second run does not append to them.
    sheets.clear();
    RecordsetPtr target, source;
    if (!OpenHensyuTarget(code, table, target, tag)) return -1;
    // The sort order fixes the sheet numbers for all parts: district 1 with rounds 1 and 2 and
    // district 2 with round 1 become sheets 1, 2 and 3.
    if (!iir::openQuery(query, QString(), QStringLiteral("調査地区, 調査回"), code, source, tag)) {
        // guarded has not taken over yet, so the target that is already open has to be closed
        // here.
        CloseRecordset(target);
        return -1;
    }
    return iir::guarded(tag, target, source, [&] {
        for (; !source->Eof(); source->MoveNext()) {
            DoteiSheet sheet;
            sheet.調査地区 = iir::requiredLong(*source, QStringLiteral("調査地区"), query);
            sheet.調査回 = iir::requiredLong(*source, QStringLiteral("調査回"), query);
            sheets.push_back(sheet);
            // Taken after the push, so it counts from 1. It is 出力順 in this table and, as position
            // + 1 in the list, 整理番号 in the tables of the later parts.
            const auto i = static_cast<int32_t>(sheets.size());
            target->AddNew();
            target->Fields(QStringLiteral("業務コード")) = Value(code);
            target->Fields(QStringLiteral("出力順")) = Value(i);
            target->Fields(QStringLiteral("調査地区")) = Value(sheet.調査地区);
            target->Fields(QStringLiteral("地区番号")) = source->Fields(QStringLiteral("地区番号")).Value();
            target->Fields(QStringLiteral("地区名")) = source->Fields(QStringLiteral("地区名")).Value();
            target->Fields(QStringLiteral("調査回")) = Value(sheet.調査回);
            target->Fields(QStringLiteral("調査年月日")) = Value(FormatSyuDayRange(source->Fields(QStringLiteral("調査年月日1")).Value(),
                                                                              source->Fields(QStringLiteral("調査年月日2")).Value()));
            target->Fields(QStringLiteral("特記事項")) = source->Fields(QStringLiteral("特記事項")).Value();
            target->Update();
            if (!ShowHensyuProgress(table, i, 0)) return iir::cancelled(tag);
        }
        return 1;
    });
}

int Hensyu_Kon_DoteiKekka_2(int32_t code, const QString& table, DoteiSheetList& sheets)
{
    const QString tag = QStringLiteral("Hensyu_Kon_DoteiKekka_2");
    const QString query = QStringLiteral("Q_昆虫_同定結果記録票_2");
    RecordsetPtr target, source;
    if (!OpenHensyuTarget(code, table, target, tag)) return -1;
    // The order by method and then community is needed below: the methods are numbered by watching
    // the code change from row to row.
    if (!iir::openQuery(query, QString(), QStringLiteral("調査地区, 調査回, 採集方法コード, 群落コード"), code, source, tag)) {
        CloseRecordset(target);
        return -1;
    }
    return iir::guarded(tag, target, source, [&] {
        // the rows of each sheet, in method and community order
        struct ColumnRow {
            DoteiColumn column;
            Value environment;
        };
        // One pass over the query sorts the rows into their sheets, so no query per sheet is
        // needed. push_back keeps the query's order within each sheet.
        QHash<qint64, std::vector<ColumnRow>> bySheet;
        for (; !source->Eof(); source->MoveNext()) {
            const int32_t district = iir::requiredLong(*source, QStringLiteral("調査地区"), query);
            const int32_t round = iir::requiredLong(*source, QStringLiteral("調査回"), query);
            ColumnRow r;
            r.column.採集方法コード = iir::requiredLong(*source, QStringLiteral("採集方法コード"), query);
            r.column.群落コード = iir::requiredLong(*source, QStringLiteral("群落コード"), query);
            r.environment = source->Fields(QStringLiteral("設置環境")).Value();
            bySheet[iir::sheetKey(district, round)].push_back(r);
        }
        long progress = 0;
        for (size_t i = 0; i < sheets.size(); ++i) {
            DoteiSheet& sheet = sheets[i];
            sheet.columns.clear();
            int method = 0;
            int32_t previous = 0;
            const auto sheetRows = bySheet.constFind(iir::sheetKey(sheet.調査地区, sheet.調査回));
            // A sheet without columns writes nothing but keeps its number: if sheet 2 has no rows,
            // the next sheet still gets 整理番号 3.
            if (sheetRows == bySheet.constEnd()) continue;
            for (const ColumnRow& r : *sheetRows) {
                ++progress;
                // A new number starts where the code differs from the row before. Method codes 2,
                // 2, 5 in one sheet give ①, ①, ② with 出力順 1, 2, 3.
                if (r.column.採集方法コード != previous) {
                    ++method;
                    previous = r.column.採集方法コード;
                }
                // The limit is on different methods, not on columns: ten methods in several
                // communities each can give far more than ten columns. The check comes before the
                // column is added or its row is written.
                if (method > 10)
                    throw VbError(9, QStringLiteral("[") + table + QStringLiteral("] ") + iir::sheetText(sheet) +
                                         QStringLiteral("の採集方法が10を超えています（記録票の採集方法は①～⑩の10までです）。"));
                sheet.columns.push_back(r.column);
                target->AddNew();
                target->Fields(QStringLiteral("業務コード")) = Value(code);
                target->Fields(QStringLiteral("整理番号")) = Value(static_cast<int32_t>(i + 1));
                // Read after the push above, so the first column gets 1. Part 3 counts under the
                // same number, position + 1.
                target->Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(sheet.columns.size()));
                target->Fields(QStringLiteral("調査地区")) = Value(sheet.調査地区);
                target->Fields(QStringLiteral("調査回")) = Value(sheet.調査回);
                target->Fields(QStringLiteral("採集方法コード")) = Value(r.column.採集方法コード);
                target->Fields(QStringLiteral("採集方法")) = Value(KonDoteiMethodLabel(method));
                target->Fields(QStringLiteral("群落コード")) = Value(r.column.群落コード);
                target->Fields(QStringLiteral("設置環境")) = r.environment;
                target->Update();
            }
            // the progress line and the cancel check once a sheet
            if (!ShowHensyuProgress(table, progress, 0)) return iir::cancelled(tag);
        }
        return 1;
    });
}

int Hensyu_Kon_DoteiKekka_3(int32_t code, const QString& table, DoteiSheetList& sheets, const GyomuMokList& catalogue)
{
    const QString tag = QStringLiteral("Hensyu_Kon_DoteiKekka_3");
    const QString query = QStringLiteral("Q_昆虫_同定結果記録票_3");
    RecordsetPtr target, source;
    if (!OpenHensyuTarget(code, table, target, tag)) return -1;
    // Rows without a catalogue level are left out. The sort by level and species code puts the
    // rows of one taxon next to each other, which the grouping loop below relies on; 入力順2 then
    // settles the order in which their remarks are joined.
    if (!iir::openQuery(query, QStringLiteral("AND 目録階層コード IS NOT NULL"),
                        QStringLiteral("調査地区, 調査回, 目録階層コード, 種コード, 入力順2"), code, source, tag)) {
        CloseRecordset(target);
        return -1;
    }
    return iir::guarded(tag, target, source, [&] {
        // Has to be built while the target is open, because it copies the column layouts from it.
        // The nineteen names stand in the order of the values in writer.insert at the end of this
        // method; a change in one list needs the same change in the other.
        iir::RowInserter writer(*target, table,
                              {QStringLiteral("業務コード"), QStringLiteral("整理番号"), QStringLiteral("出力順"), QStringLiteral("調査地区"),
                               QStringLiteral("調査回"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("No"),
                               QStringLiteral("目名"), QStringLiteral("科名"), QStringLiteral("種名"), QStringLiteral("個体数"),
                               QStringLiteral("重要種区分"), QStringLiteral("重要種区分名"), QStringLiteral("外来種区分コード"),
                               QStringLiteral("外来種区分"), QStringLiteral("初めて確認された種"), QStringLiteral("未掲載種"),
                               QStringLiteral("備考")});
        // The rows go in through the INSERT, so the recordset has served its purpose once the
        // layouts are copied.
        CloseRecordset(target);
        QHash<qint64, std::vector<iir::TaxonRow>> bySheet;
        for (; !source->Eof(); source->MoveNext()) {
            const int32_t district = iir::requiredLong(*source, QStringLiteral("調査地区"), query);
            const int32_t round = iir::requiredLong(*source, QStringLiteral("調査回"), query);
            iir::TaxonRow r;
            // A missing number in these five columns counts as 0, unlike the district and round
            // above, which raise an error.
            r.level = source->Fields(QStringLiteral("目録階層コード")).LngOr(0);
            r.species = source->Fields(QStringLiteral("種コード")).LngOr(0);
            r.method = source->Fields(QStringLiteral("採集方法コード")).LngOr(0);
            r.community = source->Fields(QStringLiteral("群落コード")).LngOr(0);
            r.count = source->Fields(QStringLiteral("個体数")).LngOr(0);
            r.note = iir::textOf(source->Fields(QStringLiteral("備考")).Value());
            bySheet[iir::sheetKey(district, round)].push_back(r);
        }
        // the catalogue's first record of each taxon
        QHash<qint64, size_t> taxa;
        for (size_t i = 0; i < catalogue.size(); ++i) {
            const qint64 key = iir::sheetKey(catalogue[i].目録階層コード, catalogue[i].levelCode);
            // Stores the position, not a copy of the record. Later records of the same taxon are
            // skipped, as insert would otherwise replace the first.
            if (!taxa.contains(key)) taxa.insert(key, i);
        }
        long progress = 0;
        for (size_t i = 0; i < sheets.size(); ++i) {
            DoteiSheet& sheet = sheets[i];
            sheet.entries.clear();
            const auto sheetRows = bySheet.constFind(iir::sheetKey(sheet.調査地区, sheet.調査回));
            // Gives the reference below something lasting to bind to when a sheet has no rows, and
            // spares a copy of the vector when it has.
            static const std::vector<iir::TaxonRow> kNoRows;
            const std::vector<iir::TaxonRow>& rows = sheetRows == bySheet.constEnd() ? kNoRows : *sheetRows;
            // The loop header does not advance k; each branch has to do so. One pass handles
            // either a single row of an unknown taxon or all rows of a known one.
            for (size_t k = 0; k < rows.size();) {
                ++progress;
                const auto found = taxa.constFind(iir::sheetKey(rows[k].level, rows[k].species));
                // A taxon that is not in the catalogue gets no entry, so its counts and remarks
                // appear neither here nor in part 4.
                if (found == taxa.constEnd()) {
                    ++k;
                } else {
                    // Works on a copy, as the catalogue is shared by all sheets. Total, remark and
                    // counts are reset because the copy brings along whatever the catalogue record
                    // holds there.
                    GyomuMokRecord entry = catalogue[*found];
                    entry.total = 0;
                    entry.備考.clear();
                    // Clears only the columns this sheet has, up to the last one a record can
                    // count; part 4 reads no further than that.
                    for (size_t j = 1; j <= sheet.columns.size() && j < static_cast<size_t>(GyomuMokRecord::kCounts); ++j)
                        if (entry.count(static_cast<int>(j)) != 0) entry.countRef(static_cast<int>(j)) = 0;
                    // The entry was found by the codes of rows[k], so the condition holds at least
                    // once and k moves on. Example with columns (method 1, community 10) and (4,
                    // 10): rows of 2 and 3 for the first and 1 for the second give counts 5 and 1
                    // and a total of 6.
                    for (; k < rows.size() && rows[k].level == entry.目録階層コード && rows[k].species == entry.levelCode; ++k) {
                        const iir::TaxonRow& r = rows[k];
                        // Added before a column is looked for, so a row that matches none still
                        // counts in 個体数 and the total can exceed the sum of the cells.
                        entry.total += r.count;
                        for (size_t j = 0; j < sheet.columns.size(); ++j) {
                            if (sheet.columns[j].採集方法コード != r.method || sheet.columns[j].群落コード != r.community) continue;
                            // Checked before countRef is used, which takes columns only up to
                            // kCounts - 1. The error arises only when a row really falls into such
                            // a column; a wide sheet alone does not cause it.
                            if (j + 1 >= static_cast<size_t>(GyomuMokRecord::kCounts))
                                throw VbError(9, QStringLiteral("[") + table + QStringLiteral("] ") + iir::sheetText(sheet) +
                                                     QStringLiteral("の列が") + QString::number(GyomuMokRecord::kCounts - 1) +
                                                     QStringLiteral("を超えています。"));
                            entry.countRef(static_cast<int>(j + 1)) += r.count;
                            // Leaves after the first match, so a row is counted in one column even
                            // if the same method and community were listed twice.
                            break;
                        }
                        // The separator comes only between remarks that have text: "a", "" and "b"
                        // give "a\r\nb".
                        if (!r.note.isEmpty()) entry.備考 += (entry.備考.isEmpty() ? QString() : QStringLiteral("\r\n")) + r.note;
                    }
                    sheet.entries.push_back(std::move(entry));
                }
            }
            // the progress line and the cancel check once a sheet
            if (!ShowHensyuProgress(table, progress, 0)) return iir::cancelled(tag);
            // Placed after the progress call, so a sheet with no known taxon can still be
            // cancelled but is neither numbered nor written.
            if (sheet.entries.empty()) continue;
            // Gets the sheet's complete list, so it has to come after the grouping loop and before
            // the first write. The position in entries after this call is 出力順 here and again in
            // part 4, so the list must not be reordered later.
            NumberGyomuMokData(sheet.entries, true);
            for (size_t e = 0; e < sheet.entries.size(); ++e) {
                const GyomuMokRecord& entry = sheet.entries[e];
                // The code written as 種コード, and the one both category lookups and the document
                // number are asked with.
                const int32_t own = GetMokLevelCode(entry);
                // the category columns stay Null for a taxon that is not important or not alien
                Value kubun, kubunName, alienCode, alien;
                if (entry.重要種) {
                    QString k, name;
                    // A taxon marked important but absent from the project's list gets "0" and "",
                    // which stays distinct from the Null of an unmarked one.
                    Hensyu_GetJyuyoSyu(code, entry.目録階層コード, own, k, name);
                    kubun = Value(k);
                    kubunName = Value(name);
                }
                if (entry.特定外来生物) {
                    int32_t c = 0;
                    QString name;
                    // Asked by species code alone, without project or level. An unlisted species
                    // gets code 0 here, not Null.
                    Hensyu_GetGairaiSyu(own, c, name);
                    alienCode = Value(c);
                    alien = Value(name);
                }
                // e + 1 is the row's number within its sheet and starts again at 1 for the next
                // one, so a row is identified by 整理番号 and 出力順 together. A document number is
                // fetched only for an entry with 未掲載フラグ; the others get Null in 未掲載種.
                writer.insert({Value(code), Value(static_cast<int32_t>(i + 1)), Value(static_cast<int32_t>(e + 1)), Value(sheet.調査地区),
                             Value(sheet.調査回), Value(static_cast<int32_t>(entry.目録階層コード)), Value(own), Value(entry.numberText),
                             Value(entry.目名), Value(entry.科名), Value(entry.種名), Value(entry.total), kubun, kubunName, alienCode, alien,
                             Value(entry.初めて確認された種),
                             entry.未掲載フラグ ? Value(GetMikeisaiBunkenNo(code, entry.目録階層コード, own)) : Value::null(),
                             Value(entry.備考)});
            }
        }
        return 1;
    });
}

}  // namespace fendle
