/*
 * Rebuilds a project's list of important species from the confirmations in its survey tables.
 * SourcesFor turns the field, sub-item and dam flag into a set of tables, which JyuyoSyuAutoGet
 * queries for each species named by the chosen designations, and JyuyoSyuSourceTables reports the
 * data tables of that same set. Matches are gathered in memory first; only then is the old list
 * deleted, refilled, given its designations and numbered. All of this is one transaction, so a
 * failure at any step brings the old list back. The result is 1 for a replaced list, 0 when
 * nothing was found and -1 when the run failed.
 */
#include "species/ImportantAutoAcquire.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "projects/PlanningCommon.h"

#include <QApplication>
#include <QCursor>

#include <optional>

namespace fendle {

namespace {

// The delete and the update mark of the list must use the same key.
constexpr int32_t kImportantAutoAcquireStampByProject = -1;

// A this-survey source: result, survey setting and district tables; the
// setting's spot column ("" for none); cross-section results join a round table.
struct Kind1 {
    QString result, setting, district, spot;
    bool crossSection = false;
};

struct Sources {
    QList<Kind1> kind1;
    QString kind2;             // outside-district or movement table; "" none
    QString prevCatalog, prevData;
    QString label;             // table name in messages
};

// Chooses the tables for one field. An unknown field, or a sub-item of field 3 other than 1 and 2,
// returns an empty Sources, which makes the run find nothing instead of failing.
Sources SourcesFor(int group, int subItem, bool dam)
{
    Sources s;
    s.prevCatalog = dam ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
    s.prevData = dam ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ");
    const QString outside = QStringLiteral("T_調査地区外確認状況");
    auto k1 = [](const QString& r, const QString& s2, const QString& d, const QString& spot) { return Kind1{r, s2, d, spot, false}; };
    switch (group) {
    case 1:
    case 2: {
        // Fields 1 and 2 differ only in this word within their table names: field 1 gives
        // T_魚類調査結果, field 2 T_底生調査結果. A dam adds a second result table that shares the setting and
        // district tables, and drops the outside-district source.
        const QString w = group == 1 ? QStringLiteral("魚類") : QStringLiteral("底生");
        const QString set = QStringLiteral("T_%1調査設定").arg(w), dist = QStringLiteral("T_%1調査地区").arg(w);
        s.kind1 << k1(QStringLiteral("T_%1調査結果").arg(w), set, dist, QStringLiteral("箇所番号"));
        if (dam) s.kind1 << k1(QStringLiteral("T_%1調査結果_ダム湖").arg(w), set, dist, QStringLiteral("箇所番号"));
        if (!dam) s.kind2 = outside;
        s.label = QStringLiteral("T_%1調査結果").arg(w);
        break;
    }
    case 3:
        if (subItem == 1) {
            s.kind1 << k1(QStringLiteral("T_植物相調査結果"), QStringLiteral("T_植物相調査設定"), QStringLiteral("T_植物相調査地区"), QString());
            s.kind2 = outside;
            s.label = QStringLiteral("植物");
        } else if (subItem == 2) {
            s.kind1 << k1(QStringLiteral("T_植物組成調査結果"), QStringLiteral("T_植物組成調査設定"), QStringLiteral("T_植物組成調査地区"),
                          QString());
            // The round table stands in the place of the setting table here, and the final true
            // selects the query that joins over 調査断面ID.
            s.kind1 << Kind1{QStringLiteral("T_植生断面調査結果"), QStringLiteral("T_植生断面調査回"), QStringLiteral("T_植生断面調査地区"),
                             QString(), true};
            if (!dam) s.kind2 = outside;
            s.label = QStringLiteral("河川基図調査");
        } else {
            return Sources{};
        }
        break;
    case 4:
        s.kind1 << k1(QStringLiteral("T_鳥類調査結果"), QStringLiteral("T_鳥類調査設定"), QStringLiteral("T_鳥類調査地区"), QStringLiteral("箇所番号"));
        s.kind2 = QStringLiteral("T_鳥類移動");
        s.label = QStringLiteral("T_鳥類調査設定 ＆ T_鳥類調査地区 ＆ T_鳥類調査結果");
        break;
    case 5:
        // The results are split over two tables with common settings and districts, so each
        // becomes a source of its own.
        for (const QString& r : {QStringLiteral("T_両爬哺調査結果F"), QStringLiteral("T_両爬哺調査結果T")})
            s.kind1 << k1(r, QStringLiteral("T_両爬哺調査設定"), QStringLiteral("T_両爬哺調査地区"), QString());
        s.kind2 = outside;
        s.label = QStringLiteral("両爬哺");
        break;
    case 6:
        s.kind1 << k1(QStringLiteral("T_昆虫調査結果"), QStringLiteral("T_昆虫調査設定"), QStringLiteral("T_昆虫調査地区"), QStringLiteral("採集番号"));
        s.kind2 = outside;
        s.label = QStringLiteral("T_昆虫調査結果");
        break;
    default:
        return Sources{};
    }
    return s;
}

// One confirmation held in memory between reading and writing. kind is 1 for this survey's
// results, 2 for an outside-district or movement record and 3 for an earlier survey; startYear is
// written to the list for kind 3 only.
struct Kakunin {
    int32_t code = 0;
    QString name;
    int32_t river = 0;
    Value d1, d2;  // Null: a distance nobody entered
    int32_t district = 0, round = 0, spot = 0;
    int kind = 0;
    int32_t startYear = 0;
};

// Throws when a value the list needs is Null.
Value Required(Recordset& rs, const QString& field)
{
    const Value v = rs.Fields(field).Value();
    // JyuyoSyuAutoGet catches this, rolls back and shows the text, so one Null in a required field
    // ends the whole run. The field name in the message tells which one it was.
    if (v.isNull()) throw VbError(94, QStringLiteral("Null の使い方が不正です。（%1）").arg(field));
    return v;
}

// A distance as stored: one the windows let the surveyor leave empty (a
// district's, an earlier survey's 確認距離, a movement's) is acquired empty,
// not as 0 and not as an error; so is a text that holds no number (the
// movements keep theirs as text).
Value Distance(Recordset& rs, const QString& field)
{
    const Value v = rs.Fields(field).Value();
    // The text 12.4 becomes the number 12.4, while an empty or non-numeric text becomes Null.
    return v.isNullOrEmpty() || !vb::IsNumeric(v) ? Value::null() : Value(vb::CDbl(v));
}

QString StoppedText()
{
    return QStringLiteral("重要種の自動取得を中止しました。重要種一覧表は変更されていません。");
}

// True when every table exists with every column named. Sources whose
// tables are not part of this database set yet are left out of the run.
bool HasColumns(Database& db, const QList<QPair<QString, QStringList>>& tables)
{
    for (const auto& [table, columns] : tables) {
        // A missing table is reported as false like a missing column, so callers can probe for
        // optional tables without handling an error.
        const std::optional<TableDef> def = db.TableDefinition(table);
        if (!def) return false;
        for (const QString& c : columns)
            if (!def->field(c)) return false;
    }
    return true;
}

// Qt stacks override cursors, so each set needs its restore. Tying the pair to an object's
// lifetime covers all the returns of the run, including those after an error.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// Opens a read-only query; false (after OpenRecordset's own message) when it cannot be opened.
bool Open(const QString& label, RecordsetPtr& rs, const QString& sql, const SqlParams& params)
{
    return OpenRecordset(label, rs, sql, true, kRsReadOnly, params);
}

}  // namespace

QStringList JyuyoSyuSourceTables(int group, int subItem, bool dam)
{
    const Sources s = SourcesFor(group, subItem, dam);
    QStringList out;
    for (const Kind1& k : s.kind1) out << k.result;
    if (!s.kind2.isEmpty()) out << s.kind2;
    // An earlier survey counts as a source only where the field has sources of its own, the same
    // condition the run applies. For field 1 without a dam the result is T_魚類調査結果, T_調査地区外確認状況 and
    // T_前回調査データ.
    if (!s.kind1.isEmpty()) out << s.prevData;
    return out;
}

int JyuyoSyuAutoGet(const QStringList& designationCodes)
{
    BusyCursor busy;
    const int32_t project = CurrentGyomu.業務コード;
    const bool dam = AppConfig.Systemflag == 1;
    const Sources src = SourcesFor(CurrentGyomu.分野コード, CurrentGyomu.種別コード, dam);
    Database& db = *AppDb.InputDb;
    planning::WorkspaceTransaction tx;
    // Without a transaction a failed run could not restore the old list, so nothing is attempted.
    if (!tx.started()) return -1;
    RecordsetPtr rs;
    // Common exit for steps that report failure by returning false. It closes the shared recordset
    // before the rollback and returns -1, so callers write return stop(). Errors that arrive as
    // exceptions take the catch block below instead.
    auto stop = [&]() {
        CloseRecordset(rs);
        tx.rollback();
        MsgBox(StoppedText(), vbCritical, QStringLiteral("自動取得"));
        return -1;
    };
    try {
        // 1. the species the chosen designations name
        QList<int32_t> designated;
        for (const QString& text : designationCodes) {
            if (text.trimmed().isEmpty()) continue;
            // Val reads the number at the start of the text, and step 6 converts the same texts
            // the same way, so both steps agree on what was chosen.
            const Value c(static_cast<double>(vb::Val(text)));
            if (!Open(QStringLiteral("特定種生物名マスタ ＆ 特定種_未掲載"), rs,
                      QStringLiteral("SELECT 種コード FROM 特定種生物名マスタ WHERE 特定種地域指定コード = ? UNION SELECT 種コード FROM "
                                     "特定種_未掲載 WHERE 特定種地域指定コード = ?"),
                      {c, c}))
                return stop();
            for (; !rs->Eof(); rs->MoveNext()) {
                const int32_t code = rs->Fields(0).LngOr(0);
                // The UNION removes duplicates within one designation, this test those across
                // designations. A species named by two chosen designations would otherwise be
                // queried twice and its confirmations listed twice.
                if (!designated.contains(code)) designated << code;
            }
            CloseRecordset(rs);
        }
        // 2. those the catalog holds
        QList<QPair<QString, int32_t>> catalog;
        // A designated code without an entry in 種 drops out here and is not searched for.
        for (int32_t c : designated) {
            if (!Open(QStringLiteral("種 ＆ 特定種_未掲載"), rs, QStringLiteral("SELECT 種コード, 種和名 FROM 種 WHERE 種コード = ?"), {Value(c)}))
                return stop();
            for (; !rs->Eof(); rs->MoveNext())
                catalog << qMakePair(rs->Fields(QStringLiteral("種和名")).StrOr(), rs->Fields(QStringLiteral("種コード")).LngOr(0));
            CloseRecordset(rs);
        }
        // 3. the confirmations of each species
        QList<Kakunin> found;
        QStringList parts;
        int perSpecies = 0;
        const QStringList resultCols = {QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("種名")};
        const QStringList districtCols = {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("河川コード"),
                                          QStringLiteral("距離1"), QStringLiteral("距離2")};
        // Each source adds one SELECT to parts. All of them must return the same columns in the
        // same order for the UNION ALL, and each takes exactly two parameters, first the project
        // and then the species; perSpecies counts them for the binding below.
        for (const Kind1& k : src.kind1) {
            QStringList settingCols = {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回")};
            if (!k.spot.isEmpty()) settingCols << k.spot;
            if (!HasColumns(db, {{k.result, resultCols}, {k.setting, settingCols}, {k.district, districtCols}})) continue;
            // A source without a spot column reports spot 0. Where it has one, the column must
            // appear in the GROUP BY as well, because it is selected without an aggregate.
            const QString spot = k.spot.isEmpty() ? QStringLiteral("0") : QStringLiteral("S.") + k.spot;
            const QString spotGroup = k.spot.isEmpty() ? QString() : QStringLiteral(", S.") + k.spot;
            if (!k.crossSection) {
                // The grouping folds repeated results into one confirmation: three results of a
                // species in the same district, round and spot, with the same name, river and
                // distances, give one row. Another round gives another row.
                parts << QStringLiteral("SELECT S.業務コード AS 業務コード, R.種コード AS 種コード, R.種名 AS 種名, S.調査地区 AS 調査地区, "
                                        "S.調査回 AS 調査回, %4 AS 箇所, D.河川コード AS 河川コード, D.距離1 AS 距離1, D.距離2 AS 距離2, "
                                        "1 AS てーぶる, 0 AS 調査開始年度 FROM (%1 AS R INNER JOIN %2 AS S ON R.調査設定ID = S.調査設定ID) "
                                        "INNER JOIN %3 AS D ON S.調査地区 = D.調査地区 AND S.業務コード = D.業務コード "
                                        "WHERE S.業務コード = ? AND R.目録階層コード = 0 AND R.種コード = ? GROUP BY S.業務コード, "
                                        "R.目録階層コード, R.種コード, R.種名, S.調査地区, S.調査回%5, D.河川コード, D.距離1, D.距離2")
                             .arg(k.result, k.setting, k.district, spot, spotGroup);
            } else {
                // Same columns as above, but project and round come from the round table and the
                // district is matched through the result's own 調査地区. There is no spot, so it is 0.
                parts << QStringLiteral("SELECT C.業務コード AS 業務コード, R.種コード AS 種コード, R.種名 AS 種名, C.調査地区 AS 調査地区, "
                                        "C.調査回 AS 調査回, 0 AS 箇所, D.河川コード AS 河川コード, D.距離1 AS 距離1, D.距離2 AS 距離2, "
                                        "1 AS てーぶる, 0 AS 調査開始年度 FROM (%1 AS R INNER JOIN %2 AS C ON R.調査断面ID = C.調査断面ID) "
                                        "INNER JOIN %3 AS D ON R.調査地区 = D.調査地区 AND C.業務コード = D.業務コード "
                                        "WHERE C.業務コード = ? AND R.目録階層コード = 0 AND R.種コード = ? GROUP BY C.業務コード, "
                                        "R.目録階層コード, R.種コード, R.種名, C.調査地区, C.調査回, D.河川コード, D.距離1, D.距離2")
                             .arg(k.result, k.setting, k.district);
            }
            ++perSpecies;
        }
        if (!src.kind2.isEmpty() && HasColumns(db, {{src.kind2, resultCols + QStringList{QStringLiteral("業務コード"), QStringLiteral("河川コード")}}})) {
            // The record's own distance, as the surveyor entered it (the
            // outside confirmations' 距離, the movements' 距離1), at both ends
            // (a record is one place); one without a distance is acquired
            // without.
            QString distance = QStringLiteral("Null");
            // The first column that exists wins, with 距離 tried before 距離1. The word Null serves
            // both as the mark for nothing found yet and as the SQL literal used when neither
            // column exists.
            for (const QString& column : {QStringLiteral("距離"), QStringLiteral("距離1")})
                if (distance == QStringLiteral("Null") && HasColumns(db, {{src.kind2, {column}}})) distance = column;
            // A real distance column has to be grouped too, so records at 1.2 and 3.4 stay
            // separate rows; the Null literal needs no grouping.
            const QString grouped = distance == QStringLiteral("Null") ? QString() : QStringLiteral(", ") + distance;
            // District, round and spot do not apply to these records. They are given as 0 and not
            // as Null, because the reading loop refuses Null in them.
            parts << QStringLiteral("SELECT 業務コード, 種コード, 種名, 0 AS 調査地区, 0 AS 調査回, 0 AS 箇所, 河川コード, %2 AS 距離1, "
                                    "%2 AS 距離2, 2 AS てーぶる, 0 AS 調査開始年度 FROM %1 WHERE 業務コード = ? AND 目録階層コード = 0 "
                                    "AND 種コード = ? GROUP BY 業務コード, 目録階層コード, 種コード, 種名, 河川コード%3")
                         .arg(src.kind2, distance, grouped);
            ++perSpecies;
        }
        // The first test keeps out the empty Sources of an unsupported field, whose table names
        // are blank.
        if (!src.kind1.isEmpty() &&
            HasColumns(db, {{src.prevCatalog, {QStringLiteral("カタログコード"), QStringLiteral("業務コード"), QStringLiteral("調査開始年度")}},
                            {src.prevData, resultCols + QStringList{QStringLiteral("カタログコード"), QStringLiteral("河川コード"),
                                                                    QStringLiteral("確認距離")}}})) {
            // The only source with a real start year; the others return 0 in that column. One 確認距離
            // fills both distances.
            parts << QStringLiteral("SELECT DISTINCT P.業務コード AS 業務コード, D.種コード AS 種コード, D.種名 AS 種名, 0 AS 調査地区, "
                                    "0 AS 調査回, 0 AS 箇所, D.河川コード AS 河川コード, D.確認距離 AS 距離1, D.確認距離 AS 距離2, 3 AS てーぶる, "
                                    "P.調査開始年度 AS 調査開始年度 FROM %1 AS P INNER JOIN %2 AS D ON P.カタログコード = D.カタログコード "
                                    "WHERE P.業務コード = ? AND D.目録階層コード = 0 AND D.種コード = ?")
                         .arg(src.prevCatalog, src.prevData);
            ++perSpecies;
        }
        const QString union_ = parts.join(QStringLiteral(" UNION ALL "));
        for (const auto& [name, code] : catalog) {
            // With no usable source there is no SQL to run, and the run ends at step 4 as nothing
            // found.
            if (parts.isEmpty()) break;
            SqlParams params;
            // The placeholders are positional, so the pair is repeated for each SELECT. Three
            // sources and species 1234 give project, 1234, project, 1234, project, 1234.
            for (int i = 0; i < perSpecies; ++i) {
                params.push_back(Value(project));
                params.push_back(Value(code));
            }
            if (!Open(src.label, rs, union_, params)) return stop();
            for (; !rs->Eof(); rs->MoveNext()) {
                Kakunin k;
                k.code = rs->Fields(QStringLiteral("種コード")).LngOr(0);
                // Null is treated by field: a missing name, district, round, spot or start year
                // ends the run, a missing river becomes 0, and a missing distance stays empty.
                k.name = vb::CStr(Required(*rs, QStringLiteral("種名")));
                k.river = rs->Fields(QStringLiteral("河川コード")).LngOr(0);
                k.d1 = Distance(*rs, QStringLiteral("距離1"));
                k.d2 = Distance(*rs, QStringLiteral("距離2"));
                k.district = vb::CLng(Required(*rs, QStringLiteral("調査地区")));
                k.round = vb::CLng(Required(*rs, QStringLiteral("調査回")));
                k.spot = vb::CLng(Required(*rs, QStringLiteral("箇所")));
                k.kind = vb::CLng(rs->Fields(QStringLiteral("てーぶる")).Value());
                k.startYear = vb::CLng(Required(*rs, QStringLiteral("調査開始年度")));
                found << k;
            }
            CloseRecordset(rs);
        }
        // 4. nothing found: the list stays
        if (found.isEmpty()) {
            // Nothing has been written so far, so the commit only ends the transaction and the
            // existing list remains.
            tx.commit();
            MsgBox(QStringLiteral("データは見つかりませんでした。"), vbCritical, QStringLiteral("自動取得"));
            return 0;
        }
        // 5. the list replaced
        if (!DeleteRecords(QStringLiteral("T_重要種一覧表"), QStringLiteral("SELECT * FROM T_重要種一覧表 WHERE 業務コード = ?"), -1, true,
                           kImportantAutoAcquireStampByProject, {Value(project)}))
            return stop();
        for (const Kakunin& k : found) {
            // Kinds 1 and 2 are written with 今回情報 1, 前回情報 0 and no year. Kind 3 has the flags
            // reversed and its start year as text.
            const bool previous = k.kind == 3;
            db.Execute(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 種コード, 種名, 河川コード, 距離1, 距離2, 調査地区, 調査回, "
                                      "調査箇所, 今回情報, 前回情報, 前回年度) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {Value(project), Value(k.code), Value(k.name), Value(k.river), k.d1, k.d2, Value(k.district),
                        Value(k.round), Value(k.spot), Value(previous ? 0 : 1), Value(previous ? 1 : 0),
                        previous ? Value(QString::number(k.startYear)) : Value()});
        }
        // 6. the designations of each species among the chosen ones
        QList<int32_t> done;
        for (const Kakunin& k : found) {
            // The update below covers all rows of a species at once, so one pass per code is
            // enough.
            if (done.contains(k.code)) continue;
            done << k.code;
            if (!Open(QStringLiteral("特定種生物名マスタ ＆ 特定種_未掲載"), rs,
                      QStringLiteral("SELECT 特定種地域指定コード FROM 特定種生物名マスタ WHERE 種コード = ? UNION SELECT "
                                     "特定種地域指定コード FROM 特定種_未掲載 WHERE 種コード = ?"),
                      {Value(k.code), Value(k.code)}))
                return stop();
            QStringList codes;
            for (; !rs->Eof(); rs->MoveNext()) {
                // Of all designations that name the species, only those the user chose are kept.
                // If it has 10001, 10002 and 50003, and 10001 and 50003 were chosen, the list
                // receives those two, in the order of the query.
                const double c = rs->Fields(0).DblOr(0);
                for (const QString& text : designationCodes)
                    if (vb::Val(text) == c) codes << QString::number(static_cast<int64_t>(c));
            }
            CloseRecordset(rs);
            // Without a match 特定種区分 stays as the insert left it.
            if (codes.isEmpty()) continue;
            db.Execute(QStringLiteral("UPDATE T_重要種一覧表 SET 特定種区分 = ? WHERE 業務コード = ? AND 種コード = ?"),
                       {Value(codes.join(QStringLiteral("\r\n"))), Value(project), Value(k.code)});
        }
        // 7. renumbered in name order
        RecordsetPtr w;
        // This recordset is opened for editing, unlike the read-only ones above. The sort order
        // decides the numbering: by name first, then by river and distances.
        if (!OpenRecordset(QStringLiteral("T_重要種一覧表"), w,
                           QStringLiteral("SELECT * FROM T_重要種一覧表 WHERE 業務コード = ? ORDER BY 種名, 河川コード, 距離1, 距離2"), true,
                           kRsDefault, {Value(project)}))
            return stop();
        int n = 0;
        for (; !w->Eof(); w->MoveNext()) {
            w->Edit();
            // The number is raised before it is stored, so the project's rows run from 1 to n
            // without gaps.
            w->Fields(QStringLiteral("整列番号")) = Value(++n);
            w->Update();
        }
        CloseRecordset(w);
        // The mark is set before the commit, so if it fails, the whole replacement is undone with
        // it.
        if (n > 0 && !MarkTableUpdated(QStringLiteral("T_重要種一覧表"), kImportantAutoAcquireStampByProject)) return stop();
        tx.commit();
        return 1;
    } catch (const VbError& e) {
        // An exception can arrive while rows are still being read, so the recordset is closed
        // before the rollback, as in stop. Here the user sees the error itself and not the general
        // stop message.
        CloseRecordset(rs);
        tx.rollback();
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
}

}  // namespace fendle
