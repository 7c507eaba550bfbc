// The river profile sheets of a river-edition fish project (the eight tables
// of the longitudinal distribution chart) and the fishery survey sheets.
// Each table is emptied for the project and rewritten by appending.

#include "aggregation/fish/FishSheets.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ProgressWindow.h"
#include "platform/text/Vb.h"

#include <QHash>

namespace fendle {

namespace {

// Writes two sets of fish sheets into the output database, with the same frame around each table.
// rewriteTable empties the table for the project and calls its writer; the writer opens the target
// with openTarget, runs its body in guarded and asks cancelled after each source row or entry.
// Results travel up unchanged as 1 for done, 0 for cancelled and -1 for an error, and a value
// other than 1 ends the loop over the sheets. The profile sheets do not depend on one another,
// while the fishery sheets share a list of years that sheet 1 fills for sheets 2 and 3.
QString bracket(const QString& name) { return u'[' + name + u']'; }
// Null and empty both become "", so CStr is not handed a Null and blank names compare as equal.
QString textOf(const Value& v) { return v.isNullOrEmpty() ? QString() : vb::CStr(v); }
// Writes to the log and nothing more; the caller still has to close what it opened and return its
// failure value.
void logOpenFailure(const QString& table, const QString& tag)
{
    SyuError(QStringLiteral("[") + table + QStringLiteral("]のOpenに失敗しました。 <") + tag + u'>');
}
// The progress after row n; on a cancel the line logged and the recordsets closed.
bool cancelled(const QString& target, long n, const QString& tag, std::initializer_list<RecordsetPtr*> open)
{
    // False means go on. After a cancel the caller has nothing left to close and returns 0; rows
    // appended up to then are not taken back here.
    if (ShowHensyuProgress(target, n, 0)) return false;
    SyuLog(QStringLiteral("[キャンセル]ボタンが押されました。 <") + tag + u'>');
    for (RecordsetPtr* rs : open) CloseRecordset(*rs);
    return true;
}

// The project's rows of an OutputDb table, to append to; false (logged) when
// it cannot be opened.
bool openTarget(const QString& target, const QString& tag, int32_t code, RecordsetPtr& rs)
{
    try {
        // A table name cannot be bound to a ?, so it goes through CheckedTableName and into
        // brackets, while the project code is bound as a value.
        const QString sql = QStringLiteral("SELECT * FROM ") + bracket(AppDb.OutputDb->CheckedTableName(target)) +
                            QStringLiteral(" WHERE 業務コード = ?");
        // An open that returns false and one that raises a VbError end in the same log line,
        // without an error box.
        if (OpenRecordsetDb(AppDb.OutputDb, target, rs, sql, true, kRsDefault, {Value(code)})) return true;
    } catch (const VbError&) {
    }
    logOpenFailure(target, tag);
    return false;
}

// Runs a writer under its own error handler: the error box tagged with its
// name, its recordsets closed, -1.
template <typename F>
int guarded(const QString& tag, std::initializer_list<RecordsetPtr*> open, F&& body)
{
    try {
        // The body's own 1, 0 or -1 is passed through. A body that returns early has to close its
        // recordsets itself, since guarded closes them on an exception only.
        return body();
    } catch (const VbError& e) {
        // The writers declare their recordsets outside the body, so they still exist here after
        // the exception has left it.
        for (RecordsetPtr* rs : open) CloseRecordset(*rs);
        ShowErrorMessage(e.info(), u'<' + tag + u'>');
        return -1;
    }
}

// Empties a table for the project, runs its writer, adds the completion line.
template <typename F>
int rewriteTable(int32_t code, const QString& target, F&& writer)
{
    ShowHensyuProgress(target, -1, 0);
    SyuLog(bracket(target));
    // The delete has to come before the writer, which only appends; otherwise a second run would
    // double the project's rows. If the delete does not give 1, the writer is not started.
    int r = Hensyu_DeleteTable(code, target);
    if (r == 1) r = writer();
    if (r != 1) return r;
    AddProgressLine(QStringLiteral("《") + target + QStringLiteral("》 出力完了"));
    return 1;
}

// Indexed by 目録階層コード, from 0 for 種コード to 8 for 門コード: the field in which a catalogue row of that
// level has its own code. The order of the entries must not change.
const char* const kLevelColumns[] = {"種コード", "属コード", "亜科コード", "科コード", "目コード",
                                     "亜綱コード", "綱コード", "亜門コード", "門コード"};

}  // namespace

// ---------------------------------------------------------------------------
// River profile

int Hensyu_Gyo_Ryutei_1(int32_t code, const QString& target)
{
    // Reads the catalogue into a lookup first and then goes through the results once, so the order
    // number of a taxon needs no query of its own.
    const QString tag = QStringLiteral("Hensyu_Gyo_Ryutei_1");
    RecordsetPtr dst, src, mok;
    if (!openTarget(target, tag, code, dst)) return -1;
    return guarded(tag, {&dst, &src, &mok}, [&] {
        // the catalogue order of each taxon, read once: (level, own code) → 整列番号 of its first row
        QHash<QPair<int, int32_t>, int32_t> order;
        if (OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("T_業務別目録"), mok,
                            QStringLiteral("SELECT * FROM T_業務別目録 WHERE 業務コード = ? ORDER BY rowid"), true, kRsReadOnly,
                            {Value(code)})) {
            for (; !mok->Eof(); mok->MoveNext()) {
                const Value level = mok->Fields(QStringLiteral("目録階層コード")).Value();
                int32_t l = 0;
                // The level becomes an index into kLevelColumns, so a text that is no number or a
                // level outside 0 to 8 has to be passed over before the next line.
                if (level.isNullOrEmpty() || !vb::TryCLng(level, l) || l < 0 || l > 8) continue;
                const Value c = mok->Fields(QString::fromUtf8(kLevelColumns[l])).Value();
                const Value n = mok->Fields(QStringLiteral("整列番号")).Value();
                if (c.isNullOrEmpty() || n.isNullOrEmpty()) continue;
                // The level is part of the key so that equal code numbers on different levels, say
                // a species 120 and a genus 120, do not collide.
                const auto key = qMakePair(int(l), vb::CLng(c));
                // The first row in rowid order wins. If level 0 with code 120 comes with 整列番号 35
                // and later again with 80, 35 is kept.
                if (!order.contains(key)) order.insert(key, vb::CLng(n));
            }
            CloseRecordset(mok);
        }
        // The grouping folds repeated finds of a taxon into one row per name and life type. The IS
        // NOT NULL conditions make sure that the CLng calls below get a value.
        if (!OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("T_魚類結果"), src,
                             QStringLiteral("SELECT 業務コード,目録階層コード,種コード,種名,魚類生活型コード,魚類生活型 FROM T_魚類結果 "
                                            "WHERE 業務コード = ? AND 目録階層コード IS NOT NULL AND 種コード IS NOT NULL "
                                            "AND 魚類生活型コード IS NOT NULL GROUP BY 業務コード,目録階層コード,種コード,種名,"
                                            "魚類生活型コード,魚類生活型 ORDER BY 目録階層コード,種コード,魚類生活型コード,種名"),
                             true, kRsReadOnly, {Value(code)})) {
            logOpenFailure(QStringLiteral("T_魚類結果"), tag);
            CloseRecordset(dst);
            return -1;
        }
        for (long i = 1; !src->Eof(); src->MoveNext(), ++i) {
            const auto key = qMakePair(int(vb::CLng(src->Fields(QStringLiteral("目録階層コード")).Value())),
                                       vb::CLng(src->Fields(QStringLiteral("種コード")).Value()));
            const auto found = order.constFind(key);
            // A taxon missing from the lookup gets no row, as there is no 順序 for it. It still
            // counts in the progress number i.
            if (found != order.constEnd()) {
                dst->AddNew();
                dst->Fields(QStringLiteral("業務コード")) = Value(code);
                for (const char* c : {"魚類生活型コード", "魚類生活型", "種コード", "種名"})
                    dst->Fields(QString::fromUtf8(c)) = src->Fields(QString::fromUtf8(c)).Value();
                dst->Fields(QStringLiteral("順序")) = Value(found.value());
                dst->Update();
            }
            if (cancelled(target, i, tag, {&src, &dst})) return 0;
        }
        CloseRecordset(src);
        CloseRecordset(dst);
        return 1;
    });
}

namespace {

// Sheets 2 and 3: one appended row per grouped source row.
int ryuteiGrouped(int32_t code, const QString& target, const QString& tag, const QString& source, const QString& sql,
                  const char* first, const char* second)
{
    // first and second name a field of the source query and of the target table alike, so the SQL
    // has to deliver its values under the target's names. It also needs exactly one ? for the
    // project code.
    RecordsetPtr dst, src;
    if (!openTarget(target, tag, code, dst)) return -1;
    return guarded(tag, {&dst, &src}, [&] {
        if (!OpenRecordsetDb(AppDb.SyukeiDb, source, src, sql, true, kRsReadOnly, {Value(code)})) {
            logOpenFailure(source, tag);
            // The target is already open at this point and no exception is on its way to guarded,
            // so it is closed by hand.
            CloseRecordset(dst);
            return -1;
        }
        for (long i = 1; !src->Eof(); src->MoveNext(), ++i) {
            dst->AddNew();
            dst->Fields(QStringLiteral("業務コード")) = Value(code);
            dst->Fields(QString::fromUtf8(first)) = src->Fields(QString::fromUtf8(first)).Value();
            dst->Fields(QString::fromUtf8(second)) = src->Fields(QString::fromUtf8(second)).Value();
            dst->Update();
            if (cancelled(target, i, tag, {&src, &dst})) return 0;
        }
        CloseRecordset(src);
        CloseRecordset(dst);
        return 1;
    });
}

}  // namespace

// The grouping leaves one row per district, level, code and name, however often the taxon was
// found there. Of these the sheet takes the district and 種コード.
int Hensyu_Gyo_Ryutei_2(int32_t code, const QString& target)
{
    return ryuteiGrouped(code, target, QStringLiteral("Hensyu_Gyo_Ryutei_2"), QStringLiteral("T_魚類結果"),
                         QStringLiteral("SELECT 業務コード,調査地区,目録階層コード,種コード,種名 FROM T_魚類結果 WHERE 業務コード = ? "
                                        "GROUP BY 業務コード,調査地区,目録階層コード,種コード,種名 "
                                        "ORDER BY 調査地区,目録階層コード,種コード,種名"),
                         "調査地区", "種コード");
}

// The alias 種数 is needed because ryuteiGrouped looks up the count under the target's field name.
// COUNT(種コード) passes over rows whose code is Null.
int Hensyu_Gyo_Ryutei_3(int32_t code, const QString& target)
{
    return ryuteiGrouped(code, target, QStringLiteral("Hensyu_Gyo_Ryutei_3"), QStringLiteral("Q_魚類_流程分布_3"),
                         QStringLiteral("SELECT 業務コード,調査地区,COUNT(種コード) AS 種数 FROM Q_魚類_流程分布_3 WHERE 業務コード = ? "
                                        "GROUP BY 業務コード,調査地区 ORDER BY 調査地区"),
                         "調査地区", "種数");
}

int Hensyu_Gyo_Ryutei_Copy(int32_t code, const QString& source, const QString& target, bool fromInput)
{
    // Copies by field name, led by the target: a source field that the target lacks is ignored,
    // and a target field that the source lacks is not set, apart from the district rule of sheet
    // 8.
    const QString tag = QStringLiteral("Hensyu_Gyo_Ryutei_Copy");
    RecordsetPtr dst, src;
    if (!openTarget(target, tag, code, dst)) return -1;
    DatabasePtr& db = fromInput ? AppDb.InputDb : AppDb.SyukeiDb;
    return guarded(tag, {&dst, &src}, [&] {
        bool opened = false;
        try {
            // A VbError from the name check or the open is caught right here and leaves opened
            // false, so it is logged with the source's name and does not reach the error box of
            // guarded. Sorting by rowid keeps the stored order of the source.
            const QString sql = QStringLiteral("SELECT * FROM ") + bracket(db->CheckedTableName(source)) +
                                QStringLiteral(" WHERE 業務コード = ? ORDER BY rowid");
            opened = OpenRecordsetDb(db, source, src, sql, true, kRsReadOnly, {Value(code)});
        } catch (const VbError&) {
        }
        if (!opened) {
            logOpenFailure(source, tag);
            CloseRecordset(dst);
            return -1;
        }
        // the whole-survey district of sheet 8 from 総合調査地区 when the source has no column of its own
        const bool wholeFromComprehensive = target.endsWith(u'8') && !src->HasField(QStringLiteral("全体調査地区")) &&
                                            src->HasField(QStringLiteral("総合調査地区"));
        const int n = dst->FieldCount();
        for (long i = 1; !src->Eof(); src->MoveNext(), ++i) {
            dst->AddNew();
            for (int f = 0; f < n; ++f) {
                const QString name = dst->Fields(f).Name();
                // A negative index means that the source has no field of this name; the substitute
                // for 全体調査地区 is tried only then.
                const int at = src->FieldIndex(name);
                if (at >= 0)
                    dst->Fields(f) = src->Fields(at).Value();
                else if (wholeFromComprehensive && name == QStringLiteral("全体調査地区"))
                    dst->Fields(f) = src->Fields(QStringLiteral("総合調査地区")).Value();
            }
            dst->Update();
            if (cancelled(target, i, tag, {&src, &dst})) return 0;
        }
        CloseRecordset(src);
        CloseRecordset(dst);
        return 1;
    });
}

int Hensyu_Gyo_Ryutei(int32_t code)
{
    struct Sheet {
        const char* source;
        bool fromInput;
    };
    // Sheets 4 to 8 in order, reached as copies[k - 4]: k = 4 gives T_調査対象河川流域, and k = 8 gives
    // Q_魚類_流程分布_8, the one source read from SyukeiDb. An entry inserted or moved here shifts the
    // sheet numbers.
    static const Sheet copies[] = {{"T_調査対象河川流域", true},
                                   {"Q_河川基本設定", true},
                                   {"T_河川標高", true},
                                   {"T_河川工作物", true},
                                   {"Q_魚類_流程分布_8", false}};
    try {
        for (int k = 1; k <= 8; ++k) {
            // The last digit is more than a name, as Hensyu_Gyo_Ryutei_Copy recognises sheet 8 by
            // it.
            const QString target = QStringLiteral("T_魚類_魚類流程分布図_") + QString::number(k);
            const int r = rewriteTable(code, target, [&] {
                switch (k) {
                case 1: return Hensyu_Gyo_Ryutei_1(code, target);
                case 2: return Hensyu_Gyo_Ryutei_2(code, target);
                case 3: return Hensyu_Gyo_Ryutei_3(code, target);
                default:
                    return Hensyu_Gyo_Ryutei_Copy(code, QString::fromUtf8(copies[k - 4].source), target, copies[k - 4].fromInput);
                }
            });
            // Ends at the first sheet that does not give 1. The sheets before it stay rewritten,
            // and the later ones are not emptied.
            if (r != 1) return r;
        }
        return 1;
    } catch (const VbError& e) {
        // The writers deal with VbErrors in their own bodies; this handler takes those raised
        // around them, for instance while a table is being emptied.
        ShowErrorMessage(e.info(), QStringLiteral("<Hensyu_Gyo_Ryutei>"));
        return -1;
    }
}

// ---------------------------------------------------------------------------
// Fishery survey

namespace {

// "?,?,…" for n values.
QString placeholders(qsizetype n)
{
    // A count of 3 gives "?,?,?". For 0 the text is empty, and both users skip their query when
    // there are no years.
    QStringList q;
    for (qsizetype i = 0; i < n; ++i) q << QStringLiteral("?");
    return q.join(u',');
}

// The years are kept as text but bound as numbers. They must be appended after the project code
// and 整理番号, because values and ? marks are paired by position.
void appendYears(SqlParams& params, const QStringList& years)
{
    for (const QString& y : years) params.emplace_back(Value(vb::CLng(Value(y))));
}

}  // namespace

// Finds the five most recent years recorded for one 整理番号 and the names that occur in them. True
// with empty results is the normal answer for a number without years. False means that the failure
// has already been logged or shown, so the caller just closes its recordsets and gives up.
bool Hensyu_GetGyogyoData(int32_t code, int32_t seiri, QStringList& years, QString& species)
{
    years.clear();
    species.clear();
    const QString tag = QStringLiteral("Hensyu_GetGyogyoData");
    RecordsetPtr rs;
    try {
        if (!OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("T_漁業実態調査整理2"), rs,
                             QStringLiteral("SELECT 年度 FROM T_漁業実態調査整理2 WHERE 業務コード = ? AND 整理番号 = ? "
                                            "AND 年度 IS NOT NULL GROUP BY 年度 ORDER BY 年度 DESC"),
                             true, kRsReadOnly, {Value(code), Value(seiri)})) {
            logOpenFailure(QStringLiteral("T_漁業実態調査整理2"), tag);
            return false;
        }
        // The query runs from the newest year back and prepend turns the order round, so the list
        // ends up ascending. With every year from 2010 to 2016 present it holds 2012, 2013, 2014,
        // 2015, 2016. The position in this list later picks the amount column in sheet 2 and the
        // 年度 field in sheet 3.
        for (int n = 0; n < 5 && !rs->Eof(); ++n, rs->MoveNext()) years.prepend(vb::CStr(rs->Fields(0).Value()));
        CloseRecordset(rs);
        if (years.isEmpty()) return true;
        SqlParams params{Value(code), Value(seiri)};
        appendYears(params, years);
        // Each name is listed once, and Min(rowid) puts the names in the order in which they first
        // occur among the chosen years.
        if (!OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("T_漁業実態調査整理2"), rs,
                             QStringLiteral("SELECT 魚介類名 FROM T_漁業実態調査整理2 WHERE 業務コード = ? AND 整理番号 = ? AND 年度 IN (") +
                                 placeholders(years.size()) + QStringLiteral(") GROUP BY 魚介類名 ORDER BY Min(rowid)"),
                             true, kRsReadOnly, params)) {
            logOpenFailure(QStringLiteral("T_漁業実態調査整理2"), tag);
            return false;
        }
        for (; !rs->Eof(); rs->MoveNext()) species += textOf(rs->Fields(0).Value()) + u',';
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), u'<' + tag + u'>');
        return false;
    }
}

int Hensyu_Gyo_GyogyoJittai_1(int32_t code, const QString& target, std::vector<GyogyoYearEntry>& entries)
{
    const QString tag = QStringLiteral("Hensyu_Gyo_GyogyoJittai_1");
    // Emptied before the first possible failure, so no entries of an earlier call remain.
    entries.clear();
    RecordsetPtr dst, src;
    if (!openTarget(target, tag, code, dst)) return -1;
    return guarded(tag, {&dst, &src}, [&] {
        if (!OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("Q_漁業実態調査票1"), src,
                             QStringLiteral("SELECT * FROM Q_漁業実態調査票1 WHERE 業務コード = ? ORDER BY 整理番号"), true, kRsReadOnly,
                             {Value(code)})) {
            logOpenFailure(QStringLiteral("Q_漁業実態調査票1"), tag);
            CloseRecordset(dst);
            return -1;
        }
        const int n = dst->FieldCount();
        for (long j = 1; !src->Eof(); src->MoveNext(), ++j) {
            GyogyoYearEntry e;
            // Nz replaces a Null number with 0 before CLng converts it.
            e.整理番号 = vb::CLng(vb::Nz(src->Fields(QStringLiteral("整理番号")).Value(), Value(0)));
            QString species;
            // The years are looked up before AddNew, so a failure here does not interrupt a row
            // that has been started.
            if (!Hensyu_GetGyogyoData(code, e.整理番号, e.years, species)) {
                CloseRecordset(src);
                CloseRecordset(dst);
                return -1;
            }
            dst->AddNew();
            // This field and the next are set before the copying loop, so a source field of the
            // same name would replace them.
            dst->Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(j));
            dst->Fields(QStringLiteral("対象魚介類名")) = Value(species);
            for (int f = 0; f < n; ++f) {
                const int at = src->FieldIndex(dst->Fields(f).Name());
                if (at >= 0) dst->Fields(f) = src->Fields(at).Value();
            }
            dst->Update();
            // An entry is added even when it has no years, which keeps the list in step with the
            // rows of this sheet. Sheet 2 skips such an entry, and sheet 3 writes it without year
            // fields.
            entries.push_back(e);
            if (cancelled(target, j, tag, {&src, &dst})) return 0;
        }
        CloseRecordset(src);
        CloseRecordset(dst);
        return 1;
    });
}

// Turns the yearly amounts sideways: consecutive source rows with the same name and unit share one
// target row, and each amount goes into a column chosen by 分類 and year.
int Hensyu_Gyo_GyogyoJittai_2(int32_t code, const QString& target, const std::vector<GyogyoYearEntry>& entries)
{
    const QString tag = QStringLiteral("Hensyu_Gyo_GyogyoJittai_2");
    if (entries.empty()) return 1;
    RecordsetPtr dst, src;
    if (!openTarget(target, tag, code, dst)) return -1;
    return guarded(tag, {&dst, &src}, [&] {
        long r = 0;
        for (const GyogyoYearEntry& e : entries) {
            // Without years there would be nothing to put into the IN list.
            if (e.years.isEmpty()) continue;
            SqlParams params{Value(code), Value(e.整理番号)};
            appendYears(params, e.years);
            // The sort order is meant for the row change below, which compares a source row with
            // the one before it. If the rows of one name and unit were scattered, they would be
            // split over several target rows.
            if (!OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("Q_漁業実態調査票2"), src,
                                 QStringLiteral("SELECT * FROM Q_漁業実態調査票2 WHERE 業務コード = ? AND 整理番号 = ? AND 年度 IN (") +
                                     placeholders(e.years.size()) + QStringLiteral(") ORDER BY 出力順,単位コード,分類 DESC,年度"),
                                 true, kRsReadOnly, params)) {
                // a cooperative whose amounts cannot be read would print without them
                logOpenFailure(QStringLiteral("Q_漁業実態調査票2"), tag);
                CloseRecordset(dst);
                return -1;
            }
            // open tells whether a started target row still waits for its Update. These variables
            // begin anew for each entry, so 出力順 restarts at 1.
            bool open = false;
            QString species, unit;
            int32_t row = 0;
            for (; !src->Eof(); src->MoveNext()) {
                const Value unitCode = src->Fields(QStringLiteral("単位コード")).Value();
                // Code 99 takes the unit's name from 単位その他; other codes, and a missing one, take
                // it from 単位.
                const bool other = !unitCode.isNullOrEmpty() && vb::CLng(unitCode) == 99;
                const QString u = textOf(src->Fields(other ? QStringLiteral("単位その他") : QStringLiteral("単位")).Value());
                const QString s = textOf(src->Fields(QStringLiteral("魚介類名")).Value());
                // Units are compared by text and not by code, so two different free texts under
                // code 99 make two rows. open covers the first source row, where species and unit
                // are still blank and could equal a blank name and unit.
                if (!open || s != species || u != unit) {
                    // The finished row has to be stored before AddNew starts the next one.
                    if (open) dst->Update();
                    dst->AddNew();
                    open = true;
                    species = s;
                    unit = u;
                    dst->Fields(QStringLiteral("業務コード")) = Value(code);
                    dst->Fields(QStringLiteral("整理番号")) = Value(e.整理番号);
                    dst->Fields(QStringLiteral("出力順")) = Value(++row);
                    // These values come from the first source row of the group; a different 種苗産地
                    // or 備考 in a later row of it is not written.
                    for (const char* c : {"魚介類名", "単位コード", "単位", "種苗産地", "備考"})
                        dst->Fields(QString::fromUtf8(c)) = src->Fields(QString::fromUtf8(c)).Value();
                    dst->Fields(QStringLiteral("単位その他")) =
                        Value(other ? textOf(src->Fields(QStringLiteral("単位その他")).Value()) : QString());
                }
                ++r;
                const int32_t kind = vb::CLng(src->Fields(QStringLiteral("分類")).Value());
                // indexOf gives -1 for a year that is not in the list, which makes p 0. Both texts
                // come from CStr, so the comparison is one of like with like.
                const int p = static_cast<int>(e.years.indexOf(textOf(src->Fields(QStringLiteral("年度")).Value()))) + 1;
                // Five columns belong to each kind: 分類 1 fills 1 to 5, 0 fills 6 to 10, -1 fills
                // 11 to 15 and -2 fills 16 to 20. With the years 2012 to 2016, the year 2014 has p
                // = 3, so for 分類 0 its amount goes to 漁獲量放流量8.
                const int column = 5 * (1 - kind) + p;
                // p needs its own test, because p = 0 with 分類 0 would give column 5, the place of
                // the fifth year of 分類 1. A 分類 of 2 or more gives a column of 0 or less and is
                // passed over.
                if (p >= 1 && column >= 1 && column <= 20)
                    dst->Fields(QStringLiteral("漁獲量放流量") + QString::number(column)) = src->Fields(QStringLiteral("漁獲量")).Value();
                if (cancelled(target, r, tag, {&src, &dst})) return 0;
            }
            // No further source row will trigger the Update of the last group, so it is done after
            // the loop.
            if (open) dst->Update();
            CloseRecordset(src);
        }
        CloseRecordset(dst);
        return 1;
    });
}

// Writes the year headings that belong to the amounts of sheet 2. The year at index p goes to 年度
// with p + 1, the same position that sheet 2 uses within its groups of five; with three years, 年度4
// and 年度5 are not set.
int Hensyu_Gyo_GyogyoJittai_3(int32_t code, const QString& target, const std::vector<GyogyoYearEntry>& entries)
{
    const QString tag = QStringLiteral("Hensyu_Gyo_GyogyoJittai_3");
    RecordsetPtr dst;
    if (!openTarget(target, tag, code, dst)) return -1;
    return guarded(tag, {&dst}, [&] {
        for (size_t i = 0; i < entries.size(); ++i) {
            dst->AddNew();
            dst->Fields(QStringLiteral("業務コード")) = Value(code);
            dst->Fields(QStringLiteral("整理番号")) = Value(entries[i].整理番号);
            // Runs in step with the row counter j of sheet 1, which added one entry per row in the
            // same order.
            dst->Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(i + 1));
            for (qsizetype p = 0; p < entries[i].years.size(); ++p)
                dst->Fields(QStringLiteral("年度") + QString::number(p + 1)) = Value(entries[i].years[p]);
            dst->Update();
            if (cancelled(target, static_cast<long>(i + 1), tag, {&dst})) return 0;
        }
        CloseRecordset(dst);
        return 1;
    });
}

int Hensyu_Gyo_GyogyoJittai(int32_t code)
{
    // Declared outside the loop so that it outlives the call for sheet 1, which has to come first.
    // With an empty list sheets 2 and 3 would end with 1 and write no rows.
    std::vector<GyogyoYearEntry> entries;
    try {
        for (int m = 1; m <= 3; ++m) {
            const QString target = QStringLiteral("T_魚類_漁業実態調査票_") + QString::number(m);
            const int r = rewriteTable(code, target, [&] {
                switch (m) {
                case 1: return Hensyu_Gyo_GyogyoJittai_1(code, target, entries);
                case 2: return Hensyu_Gyo_GyogyoJittai_2(code, target, entries);
                default: return Hensyu_Gyo_GyogyoJittai_3(code, target, entries);
                }
            });
            if (r != 1) return r;
        }
        return 1;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<Hensyu_Gyo_GyogyoJittai>"));
        return -1;
    }
}

}  // namespace fendle
