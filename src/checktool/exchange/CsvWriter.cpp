/*
 * Exports tables to a CSV file: two head lines, then for each table with records a count line, a
 * column line and numbered rows. WriteCsvFile walks the table list, GetTblFldData derives the
 * columns from the recordset and the export settings, and ExportFldData writes the rows, turning
 * codes into master names. Settings, names, codes and staged keys are remembered in one
 * process-wide RunCache until ResetExportRunCache clears it, so results from an earlier run stay
 * in use without that call. RunAbortFlag in the tool state ends the loops at the next table or
 * row.
 */
#include "checktool/exchange/CsvWriter.h"

#include "checktool/exchange/CsvFormat.h"
#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/exchange/ExportSql.h"
#include "checktool/exchange/ExportStaging.h"
#include "checktool/exchange/FileCopies.h"
#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ToolState.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <string>

namespace fendle::quandel {

namespace {

// One settings row of a field. A nonzero photo in the field's first row makes it a picture column,
// and its conversion rules then go unused.
struct RuleRow {
    int photo = 0;
    ExportConvRule rule;
};

// Stored with an empty name as well, so a code that neither table knows is looked up once and not
// for each row.
struct MstName {
    QString name;
    QString twin;  // the unlisted twin it came from ("" for the master)
};

struct RunCache {
    QHash<QString, bool> exportFld;                  // table \x1f field
    QHash<QString, std::vector<RuleRow>> rules;      // bunya \x1f table \x1f field
    QHash<QString, MstName> names;                   // rule and keys
    QHash<QString, QString> codes;                   // field \x1f value
    QHash<QString, bool> numericKey;                 // master \x1f key field
    QSet<QString> staged;                            // gcode \x1f table \x1f keys
    long unrepresentable = 0;
    // Becomes null by itself when the window is destroyed, so ExportProgress does not hand out a
    // dangling pointer.
    QPointer<f_Prog> progress;
};

// One instance for the whole process, created on first use.
RunCache& cache()
{
    static RunCache c;
    return c;
}

// Keeps the parts of a joined key apart: without it "ab" + "c" and "a" + "bc" would be the same
// key.
const QChar kSep(0x1f);

void logLine(const QString& text)
{
    if (c_Log_40* log = AppLog()) log->SetLogMsg(text);
}

// The twin of the four masters that have one.
QString twinOf(const QString& master)
{
    if (master == QStringLiteral("水系マスタ")) return QStringLiteral("水系_未掲載");
    if (master == QStringLiteral("河川マスタ")) return QStringLiteral("河川_未掲載");
    if (master == QStringLiteral("植生群落マスタ")) return QStringLiteral("植生群落_未掲載");
    if (master == QStringLiteral("ダムマスタ")) return QStringLiteral("ダムマスタ_未掲載");
    return QString();
}

// Dates and booleans count as text, as they do in GetFldType, so a key of such a type keeps its
// code text and is not rounded to a whole number.
bool isTextKind(int type) { return type == dbText || type == dbMemo || type == dbDate || type == dbBoolean; }

// True when the master's key field holds numbers (codes there lose leading zeros and fractions).
bool numericKeyField(const QString& master, const QString& keyField)
{
    const QString key = master + kSep + keyField;
    auto it = cache().numericKey.constFind(key);
    if (it != cache().numericKey.constEnd()) return *it;
    // The first database that holds the table decides, the master database before the input
    // database. A key field found in neither counts as numeric.
    bool numeric = true;
    for (Database* db : {AppDb.MasterDb.get(), AppDb.InputDb.get()}) {
        if (!db || !db->TableExists(master)) continue;
        const auto def = db->TableDefinition(master);
        if (const FieldInfo* f = def ? def->field(keyField) : nullptr) numeric = !isTextKind(f->type);
        break;
    }
    cache().numericKey.insert(key, numeric);
    return numeric;
}

QString fieldText(Recordset& rs, const QString& field)
{
    // A rule may leave its second field unset; that reads as an empty text and not as an access to
    // a nameless field.
    if (field.isEmpty()) return QString();
    return GetFieldText(rs.Fields(field));
}

// The rule of a name column for the current row.
const ExportConvRule& pickRule(Recordset& rs, const ExportFldInfo& col)
{
    // The first rule whose key matches the row wins, and without a match the first rule serves as
    // the default; a single rule is taken without looking at its key. Rules must not be empty. The
    // returned reference points into col.Rules, which ExportFldData relies on to work out the
    // rule's index.
    if (col.Rules.size() > 1) {
        for (const ExportConvRule& r : col.Rules) {
            if (r.キーフィールド名.isEmpty()) continue;
            const Value v = rs.Fields(r.キーフィールド名).Value();
            const QString text = GetFieldText(v);
            if (text == r.キーフィールド値) return r;
            // A number compares by value ("1" matches 1.0).
            const auto a = vb::ParseNumber(text);
            const auto b = vb::ParseNumber(r.キーフィールド値);
            if (a && b && *a == *b) return r;
        }
    }
    return col.Rules.front();
}

namespace csv_writer {

// Appends the decimal digits of a whole number (as QString::number writes it).
void appendNumber(std::u16string& line, long long n)
{
    // A 64-bit number needs at most 20 characters including the sign. The digits are filled from
    // the end: 305 puts 5, 3 and the 0 between them at indexes 23, 21 and 22, and the text starts
    // at index 21.
    char16_t digits[24];
    int i = 24;
    const bool negative = n < 0;
    // Negating in unsigned arithmetic also covers the smallest long long, whose positive value
    // does not fit the signed type.
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    // Tested at the end so that 0 still writes one digit.
    do {
        digits[--i] = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (negative) digits[--i] = u'-';
    line.append(digits + i, static_cast<size_t>(24 - i));
}

// What a text value holds that the line writer must deal with.
struct ValueScan {
    bool lineBreak = false;
    bool comma = false;
    bool beyondAscii = false;
};

// One pass answers the three questions, so an ordinary value is spared the line-break replacement
// and the character count.
ValueScan scanValue(QStringView text)
{
    ValueScan scan;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0x80)
            scan.beyondAscii = true;
        else if (c == u'\r' || c == u'\n')
            scan.lineBreak = true;
        else if (c == u',')
            scan.comma = true;
    }
    return scan;
}

// True when the code page holds every ASCII character (then an ASCII text needs no count).
bool asciiRepresentable()
{
    // Worked out on the first call and kept, since it is asked for values of each row.
    static const bool all = [] {
        for (char16_t c = 0; c < 0x80; ++c)
            if (!cp932::isRepresentable(QChar(c))) return false;
        return true;
    }();
    return all;
}

}  // namespace csv_writer

void reportTableError(const QString& text, bool unlisted)
{
    logLine(QStringLiteral("\t") + text);
    ShowErrorMessage(text + QStringLiteral("\r\n\r\n") + (unlisted ? QStringLiteral("<ExportTableMi>") : QStringLiteral("<ExportTable>")),
                     vbCritical, false, ToolState().RunShowErrorFlag);
}

}  // namespace

void SetExportProgress(f_Prog* prog) { cache().progress = prog; }
f_Prog* ExportProgress() { return cache().progress.data(); }

// Forgets the look-ups and sets the character count back to 0, but carries the progress window
// over, which the fresh RunCache would otherwise drop.
void ResetExportRunCache()
{
    QPointer<f_Prog> prog = cache().progress;
    cache() = RunCache{};
    cache().progress = prog;
}

// Counts since the last ResetExportRunCache, so it has to be read before the next one.
long ExportUnrepresentableCount() { return cache().unrepresentable; }

// ExportFldData writes quotes around fields of kind 文字 only. Types in neither list give an empty
// text and are therefore written bare.
QString GetFldType(int type)
{
    switch (type) {
    case dbBoolean:
    case dbDate:
    case dbText:
    case dbMemo: return QStringLiteral("文字");
    case dbInteger:
    case dbLong:
    case dbSingle:
    case dbDouble: return QStringLiteral("数値");
    default: return QString();
    }
}

// A field is exported unless its settings row says no for the running edition: without a row, or
// when the settings cannot be opened, the answer is true. It is remembered in each case.
bool IsExportFld(const QString& table, const QString& field)
{
    const QString key = table + kSep + field;
    auto it = cache().exportFld.constFind(key);
    if (it != cache().exportFld.constEnd()) return *it;
    bool result = true;
    RecordsetPtr rs;
    if (OpenRecordsetDb(AppDb.MasterDb, QStringLiteral("エクスポート出力フィールド"), rs,
                        QStringLiteral("SELECT * FROM エクスポート出力フィールド WHERE テーブル名 = ? AND フィールド名 = ?"), true,
                        kRsReadOnly, {Value(table), Value(field)})) {
        if (!rs->Eof()) result = rs->Fields(ExportEditionColumn()).BoolOr(true);
        CloseRecordset(rs);
    }
    cache().exportFld.insert(key, result);
    return result;
}

// Builds the columns in the order of the recordset's fields. A picture field gives one column with
// its PhotoKind, a field with conversion rules gives two (the value, then the name derived from
// it), and any other field gives one.
bool GetTblFldData(Recordset& rs, const QString& bunya, const QString& table, std::vector<ExportFldInfo>& cols)
{
    cols.clear();
    RecordsetPtr set;
    try {
        Database* master = AppDb.MasterDb.get();
        if (!master) throw DbError(kJetObjectClosed, QStringLiteral("オブジェクトが無効か、既に設定されていません。"));
        // The edition and the group are column names, which cannot be bound as parameters, so they
        // are checked against the table before they go into the SQL text.
        const QString settings = master->CheckedTableName(QStringLiteral("エクスポート設定"));
        const QString edition = master->CheckedColumnName(settings, ExportEditionColumn());
        const QString group = master->CheckedColumnName(settings, bunya);
        const QList<FieldInfo>& fields = rs.FieldInfos();
        for (int i = 0; i < fields.size(); ++i) {
            const FieldInfo& f = fields.at(i);
            if (!IsExportFld(table, f.name)) continue;
            ExportFldInfo col;
            col.Name = f.name;
            col.Type = GetFldType(f.type);
            col.SourceIndex = i;
            const QString key = bunya + kSep + table + kSep + f.name;
            // A field without rules is remembered with an empty list, so its settings are not
            // queried again for the next file either.
            auto it = cache().rules.find(key);
            if (it == cache().rules.end()) {
                std::vector<RuleRow> rows;
                const QString sql =
                    QStringLiteral("SELECT エクスポート設定.テーブル名, エクスポートフィールド設定.* FROM エクスポート設定 INNER JOIN "
                                   "エクスポートフィールド設定 ON (エクスポート設定.分類 = エクスポートフィールド設定.分類) AND "
                                   "(エクスポート設定.TableNo = エクスポートフィールド設定.TableNo) WHERE エクスポート設定.[%1] = True AND "
                                   "エクスポート設定.[%2] = True AND エクスポート設定.テーブル名 = ? AND エクスポートフィールド設定.フィールド名1 = ? "
                                   "ORDER BY エクスポートフィールド設定.整列番号")
                        .arg(edition, group);
                if (!OpenRecordset(QStringLiteral("エクスポートフィールド設定"), set, sql, true, kRsReadOnly,
                                   {Value(table), Value(f.name)}))
                    return false;
                auto text = [&](const char16_t* name) { return GetFieldText(set->Fields(QString::fromUtf16(name))); };
                while (!set->Eof()) {
                    RuleRow r;
                    // A Null kind cannot be taken as a picture kind.
                    r.photo = set->Fields(QStringLiteral("画像")).Lng();
                    r.rule = {text(u"フィールド名1"), text(u"フィールド名2"), text(u"マスタテーブル"), text(u"名称フィールド"),
                              text(u"コードフィールド1"), text(u"コードフィールド2"), text(u"キーフィールド名"), text(u"キーフィールド値")};
                    rows.push_back(r);
                    set->MoveNext();
                }
                CloseRecordset(set);
                it = cache().rules.insert(key, rows);
            }
            const std::vector<RuleRow>& rows = *it;
            // The first row in 整列番号 order alone decides whether the field is a picture.
            if (!rows.empty() && rows.front().photo != 0) {
                col.PhotoKind = rows.front().photo;
                cols.push_back(col);
                continue;
            }
            cols.push_back(col);
            if (rows.empty()) continue;
            // The added column has no field of its own, so SourceIndex keeps its default;
            // ExportFldData recognises such a column by its rules together with a negative
            // SourceIndex.
            ExportFldInfo name;
            name.Name = rows.front().rule.名称フィールド;
            name.Type = QStringLiteral("文字");
            for (const RuleRow& r : rows) name.Rules.push_back(r.rule);
            // Without a master table nothing is looked up: the column takes the text of the
            // recordset field that bears its name.
            name.NameColumn = !rows.front().rule.マスタテーブル.isEmpty();
            cols.push_back(name);
        }
        return true;
    } catch (const VbError& e) {
        CloseRecordset(set);
        cols.clear();
        ShowErrorMessage(e.info(), QStringLiteral("<GetTblFldData>"), vbCritical, true, ToolState().RunShowErrorFlag);
        return false;
    }
}

namespace {
namespace csv_writer {

// A coded value's master name as looked up for one rule: what every row with
// the same code texts shares.
struct MstHit {
    QString name;
    QString twin;        // the unlisted twin it came from ("" for the master)
    QString key1, key2;  // the keys as the staging of a twin's entry takes them
    bool logMissing = false;  // a code above 0: a row without a name is logged
};

// The name of codeText (not empty) and the row's second code by rule.
MstHit lookUpMstName(Recordset& rs, const ExportConvRule& rule, const QString& codeText)
{
    MstHit hit;
    hit.key1 = codeText;
    Value value1(codeText);
    const bool numeric = vb::IsNumeric(Value(codeText));
    // Against a numeric key the code is rounded to a whole number and key1 takes that spelling, so
    // "007" is looked up and staged as 7. Against a text key it stays "007".
    if (numeric && numericKeyField(rule.マスタテーブル, rule.コードフィールド1)) {
        value1 = Value(static_cast<long long>(vb::RoundHalfEven(vb::CDbl(Value(codeText)))));
        hit.key1 = vb::CStr(value1);
    }
    hit.key2 = QStringLiteral("0");
    Value value2(0);
    if (!rule.コードフィールド2.isEmpty()) {
        hit.key2 = fieldText(rs, rule.フィールド名2);
        // An empty second code is looked up as Null. Rounding changes value2 alone; hit.key2 keeps
        // the row's spelling.
        value2 = hit.key2.isEmpty() ? Value::null() : Value(hit.key2);
        if (vb::IsNumeric(Value(hit.key2)) && numericKeyField(rule.マスタテーブル, rule.コードフィールド2))
            value2 = Value(static_cast<long long>(vb::RoundHalfEven(vb::CDbl(Value(hit.key2)))));
    }
    // The key names the master, the wanted field and both codes but not the exported table, so
    // tables that refer to the same master share the answer.
    const QString memo = rule.マスタテーブル + kSep + rule.名称フィールド + kSep + rule.コードフィールド1 + kSep + hit.key1 + kSep +
                         rule.コードフィールド2 + kSep + hit.key2;
    auto it = cache().names.constFind(memo);
    if (it == cache().names.constEnd()) {
        MstName found;
        found.name = GetMstData(rule.マスタテーブル, rule.名称フィールド, rule.コードフィールド1, value1, rule.コードフィールド2, value2, false);
        const QString twin = twinOf(rule.マスタテーブル);
        // The twin is asked only when the master gave no name. If it has none either, twin stays
        // empty and nothing is staged.
        if (found.name.isEmpty() && !twin.isEmpty()) {
            found.name = GetMstData(twin, rule.名称フィールド, rule.コードフィールド1, value1, rule.コードフィールド2, value2, true);
            if (!found.name.isEmpty()) found.twin = twin;
        }
        it = cache().names.insert(memo, found);
    }
    hit.name = it->name;
    hit.twin = it->twin;
    // Zero, negative and non-numeric codes may lack a name without a line in the log.
    hit.logMissing = numeric && vb::CDbl(Value(codeText)) > 0;
    return hit;
}

// The row's name from its hit: a twin's entry staged, a missing name logged.
QString useMstHit(const MstHit& hit, const ExportConvRule& rule, const QString& codeText, long n, int32_t gcode)
{
    // Runs for each row even when the hit was remembered, because the log line carries the row's
    // number; staging a known key again costs only a set look-up. If staging fails the name is
    // dropped, so the file does not name an entry that was not staged.
    QString name = hit.name;
    if (!hit.twin.isEmpty() &&
        !SaveExpTbl_Key(gcode, hit.twin, rule.コードフィールド1, hit.key1, rule.コードフィールド2, rule.コードフィールド2.isEmpty() ? QString() : hit.key2))
        name.clear();
    if (name.isEmpty() && hit.logMissing)
        logLine(QStringLiteral("\t%1件目: %2 - [%3] からデータを取得できませんでした。 (%4: %5)")
                    .arg(n)
                    .arg(rule.名称フィールド, rule.マスタテーブル, rule.フィールド名1, codeText));
    return name;
}

// The hits of one block's name columns, per column and rule, by the row's code
// texts: the keys, the master look-up and the number checks run once per code.
class BlockNames {
public:
    // The hits are addressed by column and rule index, so cols must keep its order and size while
    // this object is in use.
    explicit BlockNames(const std::vector<ExportFldInfo>& cols)
    {
        hits_.resize(cols.size());
        for (size_t k = 0; k < cols.size(); ++k) hits_[k].resize(cols[k].Rules.size());
    }

    QString name(Recordset& rs, size_t column, const ExportConvRule& rule, size_t ruleIndex, long n, int32_t gcode)
    {
        const QString codeText = GetFieldText(rs.Fields(rule.フィールド名1).Value());
        if (codeText.isEmpty()) return QString();
        // The key is made of the row's own texts: "7" and "07" are two entries here, even where
        // both lead to the same entry in the run's names.
        const QString key = rule.コードフィールド2.isEmpty() ? codeText : codeText + kSep + fieldText(rs, rule.フィールド名2);
        // Rules are kept apart because the same code can mean different masters under different
        // rules.
        QHash<QString, MstHit>& hits = hits_[column][ruleIndex];
        auto it = hits.constFind(key);
        if (it == hits.constEnd()) it = hits.insert(key, lookUpMstName(rs, rule, codeText));
        return useMstHit(*it, rule, codeText, n, gcode);
    }

private:
    std::vector<std::vector<QHash<QString, MstHit>>> hits_;
};

}  // namespace csv_writer
}  // namespace

// The same result as BlockNames::name for a single row, remembered only in the run's names and not
// per block.
QString GetExportMstName(Recordset& rs, const ExportConvRule& rule, long n, int32_t gcode)
{
    const QString codeText = GetFieldText(rs.Fields(rule.フィールド名1).Value());
    if (codeText.isEmpty()) return QString();
    return csv_writer::useMstHit(csv_writer::lookUpMstName(rs, rule, codeText), rule, codeText, n, gcode);
}

// Turns the stored index of an office or river into the master's code and returns it with the
// quotes already around it. Empty, non-numeric and unknown values give an empty text and a log
// line; a field of another name gives an empty text without one.
QString GetExportCode(Recordset& rs, const QString& field, const QString& table, long n)
{
    const QString value = GetFieldText(rs.Fields(field));
    const bool office = field == QStringLiteral("事務所コード");
    if (!office && field != QStringLiteral("河川コード")) return QString();
    // A river value that is not a number is reported as not entered. The same in an office value
    // passes this test and is reported as not found by the next one.
    if (value.isEmpty() || (!office && !vb::IsNumeric(Value(value)))) {
        logLine(QStringLiteral("\t%1件目: %2[%3]は未入力の状態です。").arg(n).arg(field, value));
        return QString();
    }
    if (office && !vb::IsNumeric(Value(value))) {
        logLine(QStringLiteral("\t%1件目: 事務所Index[%2]は見つかりませんでした。").arg(n).arg(value));
        return QString();
    }
    const QString memo = field + kSep + value;
    auto it = cache().codes.constFind(memo);
    if (it != cache().codes.constEnd()) {
        // An unknown code is remembered as an empty text, yet logged again for each row that holds
        // it, since the line names the row.
        if (it->isEmpty())
            logLine(QStringLiteral("\t%1件目: %2[%3]は見つかりませんでした。").arg(n).arg(office ? QStringLiteral("事務所Index") : QStringLiteral("河川Index"), value));
        return *it;
    }
    const double number = vb::CDbl(Value(value));
    const Value key(static_cast<long long>(vb::RoundHalfEven(number)));
    QString code;
    QString keyField;
    if (office) {
        keyField = QStringLiteral("事務所Index");
        code = GetMstData(QStringLiteral("事務所マスタ"), QStringLiteral("事務所コード"), keyField, key, QString(), Value(0), false);
    } else {
        keyField = QStringLiteral("河川Index");
        // Indexes from 5000000 up belong to 河川_未掲載: 4999999 is looked for in 河川マスタ and 5000000 in
        // the unlisted table.
        const bool own = number >= 5000000;
        code = GetMstData(own ? QStringLiteral("河川_未掲載") : QStringLiteral("河川マスタ"), QStringLiteral("河川コード詳細"), keyField, key,
                          QString(), Value(0), own);
    }
    const QString result = code.isEmpty() ? QString() : QStringLiteral("\"") + code + u'"';
    cache().codes.insert(memo, result);
    if (result.isEmpty()) logLine(QStringLiteral("\t%1件目: %2[%3]は見つかりませんでした。").arg(n).arg(keyField, value));
    return result;
}

// Puts a key into the staging table, whose name is T_Exp plus the table's, unless it is there
// already. A failure is not remembered, so the next row with the same key tries again.
bool SaveExpTbl_Key(int32_t gcode, const QString& table, const QString& key1, const QString& value1, const QString& key2,
                    const QString& value2)
{
    const QString memo = QString::number(gcode) + kSep + table + kSep + key1 + kSep + value1 + kSep + key2 + kSep + value2;
    if (cache().staged.contains(memo)) return true;
    try {
        Database* db = AppDb.InputDb.get();
        if (!db) return false;
        const QString twin = db->CheckedTableName(table);
        const QString staging = db->CheckedTableName(QStringLiteral("T_Exp") + table);
        const auto def = db->TableDefinition(twin);
        // Binds a value by the type of the twin's field: "012" stays a text for a text field and
        // becomes 12 for a numeric one. A value that is no number goes as text in either case.
        auto typed = [&](const QString& key, const QString& value) {
            const FieldInfo* f = def ? def->field(key) : nullptr;
            if ((f && GetFldType(f->type) == QStringLiteral("文字")) || !vb::IsNumeric(Value(value))) return Value(value);
            return Value(static_cast<long long>(vb::RoundHalfEven(vb::CDbl(Value(value)))));
        };
        const QString k1 = db->CheckedColumnName(staging, key1);
        // The condition, the column list, the marks and the parameters grow together in the same
        // order, so that one parameter list serves both the count and the insert.
        QString where = QStringLiteral("[業務コード] = ? AND [%1] = ?").arg(k1);
        SqlParams params{Value(static_cast<int>(gcode)), typed(key1, value1)};
        QString cols = QStringLiteral("[業務コード], [%1]").arg(k1);
        QString marks = QStringLiteral("?, ?");
        if (!key2.isEmpty()) {
            const QString k2 = db->CheckedColumnName(staging, key2);
            where += QStringLiteral(" AND [%1] = ?").arg(k2);
            params.push_back(typed(key2, value2));
            cols += QStringLiteral(", [%1]").arg(k2);
            marks += QStringLiteral(", ?");
        }
        const Value count = db->Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE %2").arg(staging, where), params);
        // The count finds a row the memo does not know, such as one staged before the cache was
        // reset, and keeps it from being inserted twice.
        if (vb::CLng(count) == 0) db->Execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(staging, cols, marks), params);
        // Reached only when both statements went through, so a remembered key is really in the
        // table.
        cache().staged.insert(memo);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<SaveExpTbl_Key>"), vbCritical, true, ToolState().RunShowErrorFlag);
        return false;
    }
}

// When the versions cannot be read, a bare "Ver," line is still written before false is returned.
// The unlisted export carries on after that, and its file then keeps both head lines.
bool ExportCsvHead(const GyomuData& g, ExchangeTextFile& file)
{
    if (!file.WriteLine(QStringLiteral("File,\"") + g.KanriNo + u'"')) return false;
    VerData v;
    if (!GetAllDatabaseVer(v)) {
        file.WriteLine(QStringLiteral("Ver,"));
        logLine(QStringLiteral("バージョン情報の取得に失敗しました。"));
        return false;
    }
    return file.WriteLine(QStringLiteral("Ver,%1,%2,%3,%4").arg(v.SystemVer, v.InputVer, v.MokurokuVer, v.MasterVer));
}

// Writes one table's block. The recordset must hold at least one record, which WriteCsvFile tests
// beforehand. A stop through RunAbortFlag also returns true, and the rows written so far stay in
// the file although the count line gives the full number.
bool ExportFldData(ExchangeTextFile& file, Recordset& rs, const GyomuData& g, const ExportTblData& entry)
{
    std::vector<ExportFldInfo> cols;
    if (!GetTblFldData(rs, g.BName, entry.テーブル名, cols)) return false;
    try {
        const QString& table = entry.テーブル名;
        // In these two tables the river and office codes are written as stored instead of being
        // replaced by a master's code.
        const bool ownCodes = table == QStringLiteral("河川_未掲載") || table == QStringLiteral("ダムマスタ_未掲載");
        // The count stands in the block's first line, so it is needed before any row is written;
        // the move to the last record comes first so that RecordCount covers them all.
        rs.MoveLast();
        const long count = rs.RecordCount();
        rs.MoveFirst();
        if (!file.WriteLine(QStringLiteral("0,\"%1\",%2").arg(table).arg(count))) return false;
        // The first value tells the lines of a block apart: 0 for the table line, -1 for the
        // column names and 1 upwards for the rows.
        QString head = QStringLiteral("-1");
        for (const ExportFldInfo& c : cols) head += QStringLiteral(",\"") + c.Name + u'"';
        if (!file.WriteLine(head)) return false;
        CheckToolState& state = ToolState();
        f_Prog* prog = ExportProgress();
        long n = 0;
        // per column: written between quotes; an office or river code written as the master's code
        std::vector<char> quoted, masterCode;
        for (const ExportFldInfo& c : cols) {
            quoted.push_back(c.Type == QStringLiteral("文字"));
            masterCode.push_back(!ownCodes && (c.Name == QStringLiteral("河川コード") || c.Name == QStringLiteral("事務所コード")));
        }
        // The row line is built in one buffer kept from row to row; starts[k]
        // is where value k begins in it (after its comma).
        std::u16string line;
        std::vector<size_t> starts(cols.size());
        csv_writer::BlockNames names(cols);
        // Window events (the progress window's 中断 among them) run every few
        // hundredths of a second, not every few rows: a yield costs more than
        // writing dozens of rows.
        QElapsedTimer sinceYield;
        sinceYield.start();
        while (!rs.Eof()) {
            // The clock is read on every 64th row only, and events run if at least 40 ms have
            // passed by then.
            if (n % 64 == 0 && sinceYield.elapsed() >= 40) {
                QCoreApplication::processEvents();
                sinceYield.restart();
            }
            // Stands before the count goes up, so the number logged at the end covers written rows
            // only.
            if (state.RunAbortFlag) break;
            ++n;
            if (prog) prog->SetRowProgress(table, n, count);
            line.clear();
            csv_writer::appendNumber(line, n);
            // True while the reader would split the line at exactly its commas.
            bool plainSplit = true;
            for (size_t k = 0; k < cols.size(); ++k) {
                const ExportFldInfo& c = cols[k];
                QString text;
                bool quote = true;
                if (!c.Rules.empty() && c.SourceIndex < 0) {
                    if (c.NameColumn) {
                        // rule has to stay a reference to the element itself: its distance from
                        // the start of c.Rules is the index, 2 for the third rule. A copy would
                        // break this.
                        const ExportConvRule& rule = pickRule(rs, c);
                        text = names.name(rs, k, rule, static_cast<size_t>(&rule - c.Rules.data()), n, g.GCode);
                    } else {
                        text = fieldText(rs, c.Name);
                    }
                } else {
                    const Value raw = rs.Fields(c.SourceIndex).Value();
                    // Pictures and master codes are kept out, because their value still has to be
                    // copied as a file or replaced by another code.
                    if (c.PhotoKind == 0 && !masterCode[k] && (raw.type() == Value::Type::Integer || raw.type() == Value::Type::Long)) {
                        // Digits alone: nothing to replace, count or re-split.
                        line.push_back(u',');
                        starts[k] = line.size();
                        if (quoted[k]) line.push_back(u'"');
                        csv_writer::appendNumber(line, static_cast<long long>(raw.rawNumber()));
                        if (quoted[k]) line.push_back(u'"');
                        continue;
                    }
                    text = GetFieldText(raw);
                    // A picture the data folder lacks costs its log line only; one that could not be written into the set fails the block.
                    if (c.PhotoKind > 0 && !CopyExportPicFile(text, g.KanriNo, state.ExportProjectFolder, n, c.PhotoKind)) return false;
                    if (masterCode[k]) {
                        text = GetExportCode(rs, c.Name, table, n);
                        // GetExportCode has already put the quotes on.
                        quote = false;
                    } else {
                        quote = quoted[k];
                    }
                }
                // Line breaks, quotes and the characters counted below are the
                // same inside and outside the added quotes.
                const csv_writer::ValueScan scan = csv_writer::scanValue(text);
                // A break left inside a value would end the CSV line in the middle of the record.
                if (scan.lineBreak) text = ReplaceLineBreaks(text);
                if (const int bad = scan.beyondAscii || !csv_writer::asciiRepresentable() ? CountUnrepresentable(text) : 0; bad > 0) {
                    cache().unrepresentable += bad;
                    logLine(QStringLiteral("\t%1件目: %2にShift-JISで表せない文字（%3）があるため「?」で出力しました。")
                                .arg(n)
                                .arg(c.Name, UnrepresentableNames(text)));
                }
                // Both cases can shift the reader's cuts. A code from GetExportCode brings its own
                // quotes and falls under the second, so its row takes the check below even without
                // a comma.
                if (scan.comma || (!quote && text.startsWith(u'"'))) plainSplit = false;
                line.push_back(u',');
                starts[k] = line.size();
                if (quote) line.push_back(u'"');
                line.append(reinterpret_cast<const char16_t*>(text.constData()), static_cast<size_t>(text.size()));
                if (quote) line.push_back(u'"');
            }
            // The reader must split the line back into exactly these values. With no
            // comma inside a value and no bare value opening a quote it does.
            if (!plainSplit) {
                QStringList values;
                for (size_t k = 0; k < cols.size(); ++k) {
                    // A value ends one place before the next one starts, at the comma. In 5,"a",7
                    // the starts are 2 and 6, so the first value covers positions 2 to 4.
                    const size_t end = k + 1 < cols.size() ? starts[k + 1] - 1 : line.size();
                    values << QString::fromUtf16(line.data() + starts[k], static_cast<qsizetype>(end - starts[k]));
                }
                CsvPieces back;
                SplitCsvLine(QStringView(line), back);
                // The reader gives one piece more than there are values, the row number in front.
                // On a mismatch the first value that came back differently names the column for
                // the log.
                if (back.size() != values.size() + 1) {
                    int bad = 0;
                    while (bad < values.size() && bad + 1 < back.size() && back.at(bad + 1) == values.at(bad)) ++bad;
                    const QString name = bad < static_cast<int>(cols.size()) ? cols[static_cast<size_t>(bad)].Name : QString();
                    logLine(QStringLiteral("\t%1件目: %2の値にCSVで区切りと見分けられない文字（\",または,\"）が含まれています。").arg(n).arg(name));
                    return false;
                }
            }
            if (!file.WriteLine(QStringView(line))) return false;
            rs.MoveNext();
        }
        logLine(QStringLiteral("\t%1件のデータを出力しました。").arg(n));
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<ExportFldData>"), vbCritical, true, ToolState().RunShowErrorFlag);
        return false;
    }
}

namespace detail {

// written turns true once a table's block went out. False is returned when the file cannot be
// created or, outside the unlisted export, when the head fails. A table that fails sets
// RunAbortFlag while the result stays true, so a caller has to look at the flag as well.
bool WriteCsvFile(const GyomuData& g, const std::vector<ExportTblData>& list, const QString& path, bool& written, bool unlisted)
{
    written = false;
    ExchangeTextFile file;
    QString why;
    if (!file.Open(path, false, &why)) {
        ShowErrorMessage(QStringLiteral("[%1]を作成できませんでした。\r\n%2\r\n").arg(path, why.isEmpty() ? QString() : why + QStringLiteral("\r\n")) +
                             (unlisted ? QStringLiteral("<ExportTableMi>") : QStringLiteral("<ExportTable>")),
                         vbCritical, true, ToolState().RunShowErrorFlag);
        return false;
    }
    if (!ExportCsvHead(g, file) && !unlisted) return false;
    CheckToolState& state = ToolState();
    f_Prog* prog = ExportProgress();
    // The tables start at index 1; entry 0 is not exported.
    for (size_t i = 1; i < list.size(); ++i) {
        const ExportTblData& entry = list[i];
        // Lets a press of 中断 arrive before the next table is opened.
        QCoreApplication::processEvents();
        if (state.RunAbortFlag) break;
        if (prog) prog->SetTblName(entry.テーブル名);
        logLine(QStringLiteral("《") + entry.テーブル名 + QStringLiteral("》開始"));
        QString error;
        RecordsetPtr rs;
        ExportSelection sel;
        try {
            // Each step is tried only when the one before it succeeded. A table without records is
            // merely logged: error stays empty and the run goes on.
            sel = GetExportSql(entry, g.GCode);
            if (sel.isEmpty())
                error = QStringLiteral("SQL文の取得に失敗しました。");
            else if (!OpenRecordset(entry.テーブル名, rs, sel.sql, true, kRsReadOnly, sel.params))
                error = QStringLiteral("テーブルのOPENに失敗しました。");
            else if (rs->Eof())
                logLine(QStringLiteral("\t出力するデータがありません。"));
            else if (ExportFldData(file, *rs, g, entry))
                written = true;
            else
                error = QStringLiteral("ファイル出力に失敗しました。");
            // The taxa are grouped from the rows just written when they are the project's rows.
            if (error.isEmpty() && !unlisted && entry.SpeciesCheck && !state.RunAbortFlag &&
                !SaveExpTbl_Mok(g, entry, sel.projectRows && rs ? rs.get() : nullptr))
                error = QStringLiteral("テーブルのOPENに失敗しました。");
            // Closed only now, because SaveExpTbl_Mok may read the same recordset again.
            CloseRecordset(rs);
        } catch (const VbError& e) {
            CloseRecordset(rs);
            ShowErrorMessage(e.info(), unlisted ? QStringLiteral("<ExportTableMi>") : QStringLiteral("<ExportTable>"), vbCritical, true,
                             state.RunShowErrorFlag);
            error = QStringLiteral("SQL文の取得に失敗しました。");
        }
        if (!error.isEmpty()) {
            // Ends the loop at the next entry; the closing log line and the progress step still
            // follow for this one.
            state.RunAbortFlag = true;
            reportTableError(error, unlisted);
        }
        logLine(QStringLiteral("《") + entry.テーブル名 + QStringLiteral("》終了\r\n"));
        if (prog) prog->TableValCntUp();
    }
    file.Close();
    return true;
}

}  // namespace detail

// The export of the listed tables: a failed head ends it, and entries marked SpeciesCheck also
// have their taxa saved.
bool ExportTable(const GyomuData& g, const std::vector<ExportTblData>& list, const QString& path, bool& written)
{
    return detail::WriteCsvFile(g, list, path, written, false);
}

}  // namespace fendle::quandel
