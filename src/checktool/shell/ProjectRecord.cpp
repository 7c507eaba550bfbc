/*
 * Reads survey projects and version texts out of the open databases into plain records.
 * GetDBGyomuData opens one project row and sends the codes it finds through GetMstData, which
 * picks a database, checks the names and returns one text. GetMstData gives "" both for a missing
 * row and for a failed read, so a shared failure count, compared before and after the lookups,
 * tells the two apart. GetAllDatabaseVer works separately: it asks GetDatabaseVer for one database
 * after another and ends at the first failure.
 */
#include "checktool/shell/ProjectRecord.h"

#include "checktool/shell/ToolState.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "platform/text/Vb.h"

namespace fendle::quandel {

namespace {

// How many lookups could not be read since the program started.
int& lookupFailures()
{
    // Never set back: a caller notes the count before its lookups and compares it afterwards, so
    // only the difference matters.
    static int failures = 0;
    return failures;
}

// A lookup that could not be read (its box or log line already given): the
// run under way stops, as it would go on with "" in place of the value it
// could not read (a name or code written into a set, a check's result).
void lookupFailed()
{
    ++lookupFailures();
    // Outside a run only the count changes; ToolRun clears the flag at each start anyway.
    if (ToolState().RunActive) ToolState().RunAbortFlag = true;
}

// A lookup failed: logged while a run log is open, shown while the flag says so.
void reportLookupError(const ErrInfo& err, const QString& tag)
{
    ShowErrorMessage(&err, tag, vbCritical, true, ToolState().RunShowErrorFlag);
    lookupFailed();
}

bool isTextKind(int type) { return type == dbText || type == dbMemo || type == dbDate || type == dbBoolean; }

}  // namespace

// Any index outside 0 to 4, negative ones included, falls through to MasterVer, so no index is
// refused.
const QString& VerData::item(int i) const
{
    switch (i) {
    case 0: return SystemVer;
    case 1: return InputVer;
    case 2: return OutputVer;
    case 3: return SyukeiVer;
    case 4: return MokurokuVer;
    default: return MasterVer;
    }
}

QString ProjectTableName()
{
    return AppConfig.Systemflag != 0 ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報");
}

QString GetFieldText(const Value& v)
{
    if (v.isNullOrEmpty()) return QString();
    const QString text = vb::CStr(v);
    // A date value whose text has no "/" counts as a time alone: a text such as 9:30:00 comes back
    // as 09:30, while one with a slash keeps its full text.
    if (v.isDate() && !text.contains(u'/')) return vb::Format(v, QStringLiteral("hh:mm"));
    return text;
}

QString GetFieldText(const Field& field) { return GetFieldText(field.Value()); }

QString StripQuotes(const QString& text)
{
    // The size test comes first because front() and back() need a non-empty text, and because one
    // lone quote would otherwise match as both ends. "abc" in quotes has size 5, so mid(1, 3)
    // gives abc; a bare pair of quotes gives "".
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"') return text.mid(1, text.size() - 2);
    return text;
}

QString GetMstData(const QString& table, const QString& field, const QString& keyField, const Value& keyValue,
                   const QString& keyField2, const Value& keyValue2, bool useInput)
{
    RecordsetPtr rs;
    try {
        Database* db = AppDb.InputDb.get();
        if (!useInput && TableExists(AppDb.MasterDb, table)) db = AppDb.MasterDb.get();
        // Throwing sends a database that is not open through the catch below, so it is reported
        // and counted like any failed read.
        if (!db) throw DbError(kJetObjectClosed, QStringLiteral("オブジェクトが無効か、既に設定されていません。"));
        const QString name = db->CheckedTableName(table);
        const auto def = db->TableDefinition(name);
        // The key compares as the key field's kind: text-like fields as text.
        auto keyParam = [&](const QString& column, const Value& value) {
            const QString col = db->CheckedColumnName(name, column);
            const FieldInfo* info = def ? def->field(col) : nullptr;
            // For a text-like key the number 5 is bound as the text "5". Null and empty values,
            // and columns without a known definition, are bound as they came.
            return std::make_pair(col, info && isTextKind(info->type) && !value.isNullOrEmpty() ? Value(vb::CStr(value)) : value);
        };
        const auto [key1, value1] = keyParam(keyField, keyValue);
        // Table and column names cannot be bound as parameters, so they go into the SQL text, and
        // only in the form the catalog check returned.
        QString sql = QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3] = ?")
                          .arg(db->CheckedColumnName(name, field), name, key1);
        SqlParams params{value1};
        if (!keyField2.isEmpty()) {
            const auto [key2, value2] = keyParam(keyField2, keyValue2);
            // Parameters are matched to the question marks by position, so the second value must
            // be appended after the first, in step with the text.
            sql += QStringLiteral(" AND [%1] = ?").arg(key2);
            params.emplace_back(value2);
        }
        // Counted but not reported again here; only errors thrown as VbError get their report from
        // the catch below.
        if (!OpenRecordsetDb(db, name, rs, sql, true, kRsReadOnly, params)) {
            lookupFailed();
            return QString();
        }
        QString result;
        // Without a row the result stays "" and no failure is counted. If several rows match, the
        // first one delivered decides, as the query sets no order.
        if (!rs->Eof()) result = GetFieldText(rs->Fields(0));
        CloseRecordset(rs);
        return result;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        reportLookupError(e.info(), QStringLiteral("<GetMstData>"));
        return QString();
    }
}

bool GetDBGyomuData(int32_t code, GyomuData& g)
{
    RecordsetPtr rs;
    const QString table = ProjectTableName();
    if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(table), true,
                       kRsReadOnly, {Value(static_cast<int>(code))}))
        return false;
    // A name that could not be looked up leaves the record incomplete: false.
    const int failuresBefore = lookupFailures();
    try {
        if (rs->Eof()) {
            CloseRecordset(rs);
            return false;
        }
        auto f = [&](const char16_t* name) { return rs->Fields(QString::fromUtf16(name)); };
        // Fills the second key value where keyField2 is empty; GetMstData then never looks at it.
        const Value none(0);
        g.GCode = f(u"業務コード").Lng();
        g.GName = f(u"業務名").Str();
        g.BCode = f(u"分野コード").Lng();
        if (g.BCode == 3 && f(u"種別コード").IntOr(0) == 2)
            g.BName = QStringLiteral("環境基図");
        else
            g.BName = GetMstData(QStringLiteral("分野マスタ"), QStringLiteral("分野名Ｓ"), QStringLiteral("分野コード"),
                                 Value(static_cast<int>(g.BCode)), QString(), none, false);
        g.TiseiCode = f(u"地整コード").Lng();
        g.JimCode = f(u"事務所コード").Lng();
        // The office is found by its index together with the region code, so TiseiCode must be
        // filled before this call. The water system lookup below depends on it too.
        g.JimName = GetMstData(QStringLiteral("事務所マスタ"), QStringLiteral("事務所名"), QStringLiteral("事務所Index"),
                               Value(static_cast<int>(g.JimCode)), QStringLiteral("地整都道府県コード"),
                               Value(static_cast<int>(g.TiseiCode)), false);
        g.SuikeiCode = f(u"水系コード").Lng();
        // The master table is tried first, then the table of unlisted entries, whose name ending
        // makes GetMstData read the input database. A code missing from 水系マスタ but present in
        // 水系_未掲載 thus still gets its name. A failed first read also moves on to the second table,
        // but the failure count keeps it from passing as success.
        for (const char16_t* t : {u"水系マスタ", u"水系_未掲載"}) {
            const bool unlisted = QString::fromUtf16(t).endsWith(QStringLiteral("_未掲載"));
            g.SuikeiName = GetMstData(QString::fromUtf16(t), QStringLiteral("水系名"), QStringLiteral("水系コード"),
                                      Value(static_cast<int>(g.SuikeiCode)), QStringLiteral("地整都道府県コード"),
                                      Value(static_cast<int>(g.TiseiCode)), unlisted);
            if (!g.SuikeiName.isEmpty()) break;
        }
        g.KsnCode = f(u"河川コード").Lng();
        for (const char16_t* t : {u"河川マスタ", u"河川_未掲載"}) {
            const bool unlisted = QString::fromUtf16(t).endsWith(QStringLiteral("_未掲載"));
            // Rivers are matched by their index alone, without the region code.
            g.KsnName = GetMstData(QString::fromUtf16(t), QStringLiteral("河川名"), QStringLiteral("河川Index"),
                                   Value(static_cast<int>(g.KsnCode)), QString(), none, unlisted);
            if (!g.KsnName.isEmpty()) break;
        }
        if (AppConfig.Systemflag == 1) {
            g.DamName = f(u"ダム名").Str();
            g.DamkoName = f(u"ダム湖名").Str();
        }
        g.TDate = vb::CStr(f(u"調査年度").Value());
        g.GyosyaName = GetFieldText(f(u"入力業者名"));
        g.KanriNo = GetFieldText(f(u"調査管理番号"));
        g.SCode = f(u"種別コード").Int();
        CloseRecordset(rs);
        // An equal count means every lookup could be read. A name may still be "" because no table
        // had a row for its code, and that is a success.
        return lookupFailures() == failuresBefore;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        reportLookupError(e.info(), QStringLiteral("<GetDBGyomuData>"));
        return false;
    }
}

bool GetDatabaseVer(Database* db, QString& version)
{
    // Cleared before anything can fail, so a failed read leaves "" and not the text of an earlier
    // call.
    version.clear();
    RecordsetPtr rs;
    if (!OpenRecordsetDb(db, QStringLiteral("バージョン情報"), rs,
                         QStringLiteral("SELECT * FROM バージョン情報 WHERE カレントバージョン='1' "), true, kRsReadOnly))
        return false;
    try {
        if (!rs->Eof()) version = vb::CStr(rs->Fields(QStringLiteral("バージョン")).Value());
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        // Reported directly, not through reportLookupError: the failure is not counted as a
        // lookup, and the caller learns of it from the false.
        ShowErrorMessage(&e.info(), QStringLiteral("<GetDatabaseVer>"));
        return false;
    }
}

bool GetAllDatabaseVer(VerData& v)
{
    v.SystemVer = GetVersionText();
    struct Item {
        Database* db;
        QString* target;
        const char16_t* word;
    };
    // The order here is the order of reading and differs from the numbering of VerData::item. If
    // 出力DB fails, InputVer and SyukeiVer are new, OutputVer is "", and MasterVer and MokurokuVer
    // keep their earlier texts.
    const Item items[] = {
        {AppDb.InputDb.get(), &v.InputVer, u"入力DB"},   {AppDb.SyukeiDb.get(), &v.SyukeiVer, u"集計DB"},
        {AppDb.OutputDb.get(), &v.OutputVer, u"出力DB"}, {AppDb.MasterDb.get(), &v.MasterVer, u"マスタDB"},
        {AppDb.MokurokuDb.get(), &v.MokurokuVer, u"目録DB"},
    };
    for (const Item& it : items) {
        if (!GetDatabaseVer(it.db, *it.target)) {
            if (c_Log_40* log = AppLog())
                log->SetLogMsg(QString::fromUtf16(it.word) + QStringLiteral("のバージョン情報の取得に失敗しました。"));
            return false;
        }
    }
    return true;
}

}  // namespace fendle::quandel
