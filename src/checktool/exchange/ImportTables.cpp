/*
 * Loads the tables of one exchange file into the input database, replacing codes of the exporting
 * database with those of this one. InportTable cuts the lines into blocks, resolves each block's
 * column settings once and passes the records to one of three writers by file kind: 1 basic, 2
 * literature, otherwise unlisted entries. The literature and unlisted writers leave old and new
 * codes in T_Inp work tables, so they have to run before the basic file, whose look-ups in
 * CnvFldValue read them. New AutoNumber values are kept in the context for quick answers and
 * queued for T_Inpオートナンバー, which must be flushed before SQL reads it. A step that fails sets the
 * shared RunAbortFlag, which the loops test before the next record or block; nothing here commits
 * or rolls back, as that is the caller's part.
 */
#include "checktool/exchange/ImportTables.h"

#include "checktool/exchange/CsvFormat.h"
#include "checktool/exchange/CsvWriter.h"
#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/exchange/FileCopies.h"
#include "checktool/exchange/ImportRun.h"
#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ToolState.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "foundation/TrackingCommon.h"
#include "platform/os/ProgramFolder.h"
#include "platform/text/Vb.h"
#include "projects/UnlistedNumbers.h"
#include "species/CatalogRanks.h"
#include "species/CodeAllocator.h"
#include "species/DesignationCodes.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace fendle::quandel {

namespace {

// A conversion setting that names this work table is handled apart: its look-up gets two more
// conditions (テーブル名 and フィールド名), may be answered from memory, and needs the queued pairs written
// before the table is asked.
const QString kAutoTable = QStringLiteral("T_Inpオートナンバー");

// For progress and findings. It does not set the cause the run ends with, so a reason to stop goes
// through LogCause or Refuse instead. Without an application log the text is dropped.
void Log(const QString& text)
{
    if (c_Log_40* log = AppLog()) log->SetLogMsg(text);
}

// Precondition of the whole file: the input database is open, since the pointer is dereferenced
// without a test.
Database& Input() { return *AppDb.InputDb; }

// A static inside the function, so that it is built at first use and the setter and
// InportStepFails share one object. It is empty unless a test has set it.
std::function<bool(const QString&)>& failureHook()
{
    static std::function<bool(const QString&)> hook;
    return hook;
}

bool ShowErrors() { return ToolState().RunShowErrorFlag; }

// Sets the flag and nothing more: control goes on after the call, so the caller still has to
// return or break. The record and block loops see the flag at their next turn.
void Abort() { ToolState().RunAbortFlag = true; }

// The import stops here, for the reason text: the run's cause (LogCause).
void Refuse(const QString& text)
{
    LogCause(text);
    Abort();
}

// A database error a step met, as a cause: the error's text and the step's tag.
void LogErrorCause(const VbError& e, const QString& tag) { LogCause(e.info().description + u' ' + tag); }

// A step of the table import that could not read or write what it needs
// (a database error): said in the error box and the log, and the import
// stops and is rolled back. A value the step would have converted is never
// taken as it is in the file instead.
void StepFailed(const VbError& e, const QString& tag)
{
    ShowErrorMessage(e.info(), tag, vbCritical, true, ShowErrors());
    LogErrorCause(e, tag);
    Abort();
}

// Answers for both editions' tables, while EditionProjectTable names the one of the running
// edition. GetGCode needs the difference to refuse a set of the other edition by name instead of
// passing its project table over.
bool IsProjectTable(const QString& t)
{
    return t.compare(QStringLiteral("T_調査基本情報"), Qt::CaseInsensitive) == 0 ||
           t.compare(QStringLiteral("T_調査基本情報_ダム湖"), Qt::CaseInsensitive) == 0;
}

QString EditionProjectTable() { return IsDamEdition() ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報"); }

// The definition of a table of the input database (remembered).
std::shared_ptr<const TableDef> Def(InportContext& ctx, const QString& table)
{
    // A table the database lacks is remembered too, as a null pointer, so it is asked for once.
    // Callers have to test the result.
    auto it = ctx.defs.find(table);
    if (it != ctx.defs.end()) return it.value();
    std::shared_ptr<const TableDef> def;
    if (auto d = Input().TableDefinition(table)) def = std::make_shared<const TableDef>(*d);
    ctx.defs.insert(table, def);
    return def;
}

QString TypeWord(InportContext& ctx, const QString& table, const QString& field)
{
    // An unknown table or column gives an empty word. Such a column then counts as not numeric:
    // its values are bound as text and not checked for being numbers.
    auto def = Def(ctx, table);
    if (!def) return QString();
    const FieldInfo* f = def->field(field);
    return f ? GetFldType(f->type) : QString();
}

bool IsNumberText(const QString& s)
{
    // The readers go from cheapest to most lenient and the first that accepts decides, which
    // matters because this runs for number cells of every record.
    if (vb::ParsePlainWholeNumber(s, 15)) return true;  // most number cells, in one pass
    if (vb::ParseNumber(s)) return true;  // what IsNumeric takes
    bool ok = false;
    s.trimmed().toDouble(&ok);
    return ok;
}

// Catalog-checked names, remembered for the folder.
QString CheckedTable(InportContext& ctx, const QString& table)
{
    // Names cannot be bound as SQL parameters, so a name from the settings passes the catalogue
    // check before it is put into a statement. A failed check throws and is not remembered.
    auto it = ctx.checkedNames.constFind(table);
    if (it != ctx.checkedNames.constEnd()) return it.value();
    const QString name = Input().CheckedTableName(table);
    ctx.checkedNames.insert(table, name);
    return name;
}
QString CheckedColumn(InportContext& ctx, const QString& table, const QString& column)
{
    // Table and column names share one hash. The separator keeps the key of a column apart from a
    // table's key and from other pairs: tables AB with C and A with BC get different keys.
    const QString key = table + u'\x1f' + column;
    auto it = ctx.checkedNames.constFind(key);
    if (it != ctx.checkedNames.constEnd()) return it.value();
    const QString name = Input().CheckedColumnName(table, column);
    ctx.checkedNames.insert(key, name);
    return name;
}

// value(i, r), 1-based.
QString& Cell(ImportBlock& b, int i, int r) { return b.records[static_cast<size_t>(r - 1)][i - 1]; }

// A literal condition of the settings ("目録階層コード=0"): column and whole number.
bool ParseLiteralCondition(const QString& text, QString& column, qint64& number)
{
    // The text 目録階層コード=0 gives the column 目録階層コード and the number 0; spaces around either part are
    // allowed. At most 12 digits are taken, so toLongLong cannot overflow. Quoted text or another
    // operator does not match, and MakeLookupPlan then stops the import.
    static const QRegularExpression re(QStringLiteral("^\\s*([^\\s=]+)\\s*=\\s*(-?\\d{1,12})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return false;
    column = m.captured(1);
    number = m.captured(2).toLongLong();
    return true;
}

// The look-up of a conversion setting for a block with these fields (InportLookupPlan, below).
std::shared_ptr<const InportLookupPlan> MakeLookupPlan(InportContext& ctx, const InportFldSet& s, const QStringList& fields);

// What CnvFldValue does with a value of field s in table.
enum InportCnvKind : int {
    kCnvProject,        // the project's key
    kCnvMasterIndex,    // the master index of an office or river code
    kCnvRiverDetail,    // 河川コード詳細 of an unlisted river, with its water system
    kCnvRiverIndex,     // 河川Index of an unlisted river, from this import's new numbers
    kCnvCommunityNote,  // 備考 of an unlisted community: its code
    kCnvDamRiver,       // 河川コード of an unlisted dam: its river's detailed code here
    kCnvDamWaterSystem, // 水系コード of an unlisted dam: its river's water system here
    kCnvLookup,         // a conversion-table look-up
    kCnvPicture,        // a picture's name
    kCnvPlain           // the value as it is
};

// The order of the tests is the rule. Names with a fixed meaning come before the setting flags, so
// 業務コード becomes the project's key even when a conversion row exists for it. 河川コード is a master
// index except in the two unlisted tables: for the dam table it follows the dam's river, and for
// 河川_未掲載 it falls through to the flags.
int InportCnvKindOf(const QString& table, const InportFldSet& s)
{
    const QString& name = s.フィールド名;
    const bool riverTable = table == QStringLiteral("河川_未掲載") || table == QStringLiteral("ダムマスタ_未掲載");
    if (name == QStringLiteral("業務コード")) return kCnvProject;
    if (name == QStringLiteral("事務所コード") || (name == QStringLiteral("河川コード") && !riverTable)) return kCnvMasterIndex;
    if (table == QStringLiteral("河川_未掲載") && name == QStringLiteral("河川コード詳細")) return kCnvRiverDetail;
    if (table == QStringLiteral("河川_未掲載") && name == QStringLiteral("河川Index")) return kCnvRiverIndex;
    if (table == QStringLiteral("植生群落_未掲載") && name == QStringLiteral("備考")) return kCnvCommunityNote;
    if (table == QStringLiteral("ダムマスタ_未掲載") && name == QStringLiteral("河川コード")) return kCnvDamRiver;
    if (table == QStringLiteral("ダムマスタ_未掲載") && name == QStringLiteral("水系コード")) return kCnvDamWaterSystem;
    if (s.CnvFlag) return kCnvLookup;
    if (s.ImageFlag) return kCnvPicture;
    return kCnvPlain;
}

}  // namespace

// The hook is tested before the call because calling an empty std::function throws.
bool InportStepFails(const QString& step) { return failureHook() && failureHook()(step); }

// Passing an empty function switches the forced failures off again.
void SetInportFailureHookForTest(std::function<bool(const QString& step)> hook) { failureHook() = std::move(hook); }

// ---------------------------------------------------------------- settings

void GetInportFldSet(InportContext& ctx, const QString& table, InportFldSet& set)
{
    // The caller fills in フィールド名 first; that name is what the setting row is searched by. The rows
    // of a table are read once and kept, also when there are none, and a field without a row
    // leaves with both flags false and its value is then taken unconverted unless its name has a
    // fixed rule.
    set.CnvFlag = false;
    set.ImageFlag = false;
    auto it = ctx.fieldSets.find(table);
    if (it == ctx.fieldSets.end()) {
        std::vector<InportFldSet> rows;
        try {
            // The edition picks a column of エクスポート設定. It is part of the statement's text, so it is
            // checked, whereas the table name is bound.
            const QString edition = Input().CheckedColumnName(QStringLiteral("エクスポート設定"), ExportEditionColumn());
            auto rs = Input().OpenRecordset(
                QStringLiteral("SELECT i.* FROM エクスポート設定 AS e INNER JOIN インポートフィールド設定 AS i "
                               "ON (e.TableNo = i.TableNo) AND (e.分類 = i.分類) WHERE e.[%1] = True AND e.テーブル名 = ?")
                    .arg(edition),
                kRsReadOnly, {table});
            for (; !rs->Eof(); rs->MoveNext()) {
                InportFldSet s;
                s.フィールド名 = rs->Fields(QStringLiteral("フィールド名")).StrOr();
                // One number decides the row's meaning: 0 is a code conversion with its table and
                // key columns, anything else marks a picture column and is later handed to
                // CopyInportPicFile as the picture kind.
                s.画像 = rs->Fields(QStringLiteral("画像")).LngOr(0);
                if (s.画像 == 0) {
                    s.CnvFlag = true;
                    s.変換用テーブル = rs->Fields(QStringLiteral("変換用テーブル")).StrOr();
                    s.コードフィールド = rs->Fields(QStringLiteral("コードフィールド")).StrOr();
                    // The settings number the seven pairs from 1, the arrays from 0. Element k of
                    // both arrays belongs together: the file's column and the conversion table's
                    // column it is compared with.
                    for (int k = 0; k < 7; ++k) {
                        s.キーフィールド名[k] = rs->Fields(QStringLiteral("キーフィールド名%1").arg(k + 1)).StrOr();
                        s.変換フィールド[k] = rs->Fields(QStringLiteral("変換フィールド%1").arg(k + 1)).StrOr();
                    }
                    s.AutoTableName = rs->Fields(QStringLiteral("AutoTableName")).StrOr();
                    s.AutoFieldName = rs->Fields(QStringLiteral("AutoFieldName")).StrOr();
                } else {
                    s.ImageFlag = true;
                }
                rows.push_back(s);
            }
        } catch (const VbError& e) {
            // A table without setting rows has none to read; settings that cannot be read stop the import.
            rows.clear();
            StepFailed(e, QStringLiteral("<GetInportFldSet>"));
        }
        // After a failure the empty list is remembered as well, so the error is reported once for
        // the table; the abort flag keeps the records from being stored unconverted.
        it = ctx.fieldSets.insert(table, rows);
    }
    for (const InportFldSet& s : it.value()) {
        if (s.フィールド名 == set.フィールド名) {
            // The assignment below replaces the whole struct, so the name and the type word the
            // caller had set are saved and put back. The first row with the field's name is used.
            const QString name = set.フィールド名;
            const QString type = set.TypeWord;
            set = s;
            set.フィールド名 = name;
            set.TypeWord = type;
            return;
        }
    }
}

InportFldList GetInportFldList(InportContext& ctx, const ImportBlock& block)
{
    // The list runs parallel to block.fields: entry j describes column j, and the 1-based column i
    // used elsewhere is entry i - 1. Repeated columns therefore keep a place in the list instead
    // of being dropped.
    InportFldList list(static_cast<size_t>(block.fields.size()));
    for (int j = 0; j < block.fields.size(); ++j) {
        InportFldSet& s = list[static_cast<size_t>(j)];
        s.フィールド名 = block.fields.at(j);
        // The first column of a name counts. With the columns A, B, A the third is marked
        // Repeated, and the writers pass over it, so it cannot overwrite the first one's value.
        if (block.fields.indexOf(s.フィールド名) < j) {
            s.Repeated = true;
            continue;
        }
        GetInportFldSet(ctx, block.table, s);
        s.TypeWord = TypeWord(ctx, block.table, s.フィールド名);
        // The settings have to be read by now, because CnvFlag decides whether there is a look-up
        // to prepare. Preparing it here saves checking names and building the statement again for
        // each record.
        if (s.CnvFlag) s.plan = MakeLookupPlan(ctx, s, block.fields);
        s.cnvKind = InportCnvKindOf(block.table, s);
        // The table the kind was worked out for. CnvFldValue trusts the stored kind only when it
        // is called for the same table, and otherwise works it out again.
        s.cnvKindTable = block.table;
        s.cnvNumber = s.TypeWord == QStringLiteral("数値");
    }
    return list;
}

// ---------------------------------------------------------------- values

QString GetCsvValue(const QString& field, const ImportBlock& block, int r)
{
    // An absent column, a record number outside 1 to the record count and a short record all give
    // an empty text, so callers cannot tell these from an empty cell. Of repeated columns the
    // first is read.
    const int j = static_cast<int>(block.fields.indexOf(field));
    if (j < 0 || r < 1 || r > static_cast<int>(block.records.size())) return QString();
    return block.records[static_cast<size_t>(r - 1)].value(j);
}

// The converted value without touching the block. CnvNewCode compares entries by it before they
// are stored, and the cells must still hold the file's codes when the records are written later.
QString GetCsvNewValue(InportContext& ctx, const QString& table, const QString& field, const InportFldList& sets,
                       ImportBlock& block, int r)
{
    const int j = static_cast<int>(block.fields.indexOf(field));
    if (j < 0) return QString();
    return CnvFldValue(ctx, table, sets, block, j + 1, r, false);
}

// Offices are looked for in the master database alone, rivers in the master first and then among
// the unlisted ones. The first hit is remembered. A miss is not, so that the log names each record
// that has it, and an empty text is returned.
QString GetInportMstIndex(InportContext& ctx, const QString& code, const QString& field, int r)
{
    // The head mst keeps these keys apart from those of the look-up plans, which start with
    // another character and share the same hash.
    const QString memo = QStringLiteral("mst\x1f") + field + u'\x1f' + code;
    if (auto it = ctx.lookups.find(memo); it != ctx.lookups.end()) return it.value();
    struct Source {
        Database* db;
        const char16_t* table;
        const char16_t* column;
        const char16_t* result;
    };
    std::vector<Source> sources;
    QString compared;
    if (field == QStringLiteral("事務所コード")) {
        sources = {{AppDb.MasterDb.get(), u"事務所マスタ", u"事務所コード", u"事務所Index"}};
    } else {
        sources = {{AppDb.MasterDb.get(), u"河川マスタ", u"河川コード詳細", u"河川Index"},
                   {AppDb.InputDb.get(), u"河川_未掲載", u"河川コード詳細", u"河川Index"}};
    }
    compared = QString::fromUtf16(sources.front().column);
    for (const Source& s : sources) {
        if (!s.db) continue;
        // The map from this import is asked before the table, because a river's detailed code can
        // be stored with another water system's digits. A search by the file's code could then
        // find no row, or a different river's.
        if (s.db == AppDb.InputDb.get()) {
            // A river of this import's unlisted file is the one it became here.
            if (const auto river = ctx.unlistedRiverIndex.constFind(code); river != ctx.unlistedRiverIndex.constEnd()) {
                ctx.lookups.insert(memo, river.value());
                return river.value();
            }
        }
        try {
            const Value v = s.db->Scalar(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3] = ?")
                                             .arg(QString::fromUtf16(s.result), QString::fromUtf16(s.table), QString::fromUtf16(s.column)),
                                         {code});
            if (!v.isNullOrEmpty()) {
                const QString out = vb::CStr(v);
                ctx.lookups.insert(memo, out);
                return out;
            }
        } catch (const VbError& e) {
            StepFailed(e, QStringLiteral("<GetInportMstIndex>"));
            return QString();
        }
    }
    Log(QStringLiteral("\t%1件目: %2[%3]は見つかりませんでした。").arg(r).arg(compared, code));
    return QString();
}

namespace {

// Value i (0-based) of record r of the block, by the position a plan found
// for its field name (the name is looked up again when the block differs).
QString CsvAt(const ImportBlock& block, int r, int at, const QString& key)
{
    // The remembered position is used only if the column there still has the expected name. A plan
    // can thus be used with a block of another column order, at the price of a search by name.
    if (at >= 0 && at < block.fields.size() && r >= 1 && r <= static_cast<int>(block.records.size()) && block.fields.at(at) == key)
        return block.records[static_cast<size_t>(r - 1)].value(at);
    return GetCsvValue(key, block, r);
}

}  // namespace

// The conversion-table look-up of one field of a block, prepared once: the
// checked names, the statement and where each bound value comes from.
struct InportLookupPlan {
    // Where a bound value comes from: a constant of the settings, the project being imported, or a
    // cell of the record in hand.
    enum class Source { Fixed, Project, Csv };
    struct Param {
        Source source = Source::Fixed;
        Value fixed;                // Fixed
        bool numeric = false;       // Project, Csv: the compared column is a number column
        bool wholeNumber = false;   // Project: the trailing 業務コード condition, bound as it is
        int at = -1;                // Csv: position of the field in the block (-1: absent)
        QString key;                // Csv: the field's name
        bool catalogLevel = false;  // Csv: an empty value is compared as "0" (目録階層コード)
    };
    // False when a name failed its check or a literal condition cannot be read:
    // every value then stays as it is in the file.
    bool usable = false;
    // sql contains checked names and question marks; the values reach it through params alone.
    QString table, code, sql;
    bool autoTable = false;
    bool autoPairs = false;  // an AutoNumber pair of this import may answer (bound value 3 is the value in the file)
    QString autoKey;         // autoPairs: the key of the pairs' table and field in InportContext::autoPairs
    // In the order of the question marks in sql. LookupConverted binds by position, so a condition
    // and its parameter have to be added together.
    std::vector<Param> params;
    QString memoHead;  // the plan's number among the statements of the folder (memo keys)
};

namespace {

std::shared_ptr<const InportLookupPlan> MakeLookupPlan(InportContext& ctx, const InportFldSet& s, const QStringList& fields)
{
    using Plan = InportLookupPlan;
    // Conditions are collected in a fixed order: table and field for the AutoNumber table, then
    // the setting's pairs, then the project when none of the pairs named it. The plan stays
    // unusable until the end, so an early return or an error leaves one that LookupConverted does
    // not run.
    auto plan = std::make_shared<Plan>();
    try {
        plan->table = CheckedTable(ctx, s.変換用テーブル);
        const QString& table = plan->table;
        plan->code = CheckedColumn(ctx, table, s.コードフィールド);
        plan->autoTable = table.compare(kAutoTable, Qt::CaseInsensitive) == 0;
        QStringList conds;
        const auto fixed = [&](const Value& v) {
            Plan::Param p;
            p.fixed = v;
            plan->params.push_back(p);
        };
        if (plan->autoTable) {
            conds << QStringLiteral("テーブル名 = ?") << QStringLiteral("フィールド名 = ?");
            fixed(Value(s.AutoTableName));
            fixed(Value(s.AutoFieldName));
        }
        bool usedKey = false;
        // A slot with neither name is unused and passed over; later slots still count. A key
        // without a table column is a literal condition such as 目録階層コード=0. Otherwise the key names
        // the file's column whose value the table column must equal.
        for (int k = 0; k < 7; ++k) {
            const QString& key = s.キーフィールド名[k];
            const QString& col = s.変換フィールド[k];
            if (col.isEmpty()) {
                if (key.isEmpty()) continue;
                QString c;
                qint64 number = 0;
                if (!ParseLiteralCondition(key, c, number)) {
                    // A condition the import cannot read would leave the field's values as the file has them.
                    Refuse(QStringLiteral("[%1]の変換条件[%2]を読み取れません。").arg(table, key));
                    return plan;
                }
                conds << QStringLiteral("[%1] = ?").arg(CheckedColumn(ctx, table, c));
                fixed(Value(static_cast<double>(number)));
                continue;
            }
            const QString column = CheckedColumn(ctx, table, col);
            Plan::Param p;
            // The file's 業務コード is the project's number in the exporting database. The condition
            // must use the number the project has here, so it is bound from the context and not
            // from the record.
            if (key == QStringLiteral("業務コード")) {
                p.source = Plan::Source::Project;
                usedKey = true;
            } else {
                p.source = Plan::Source::Csv;
                p.key = key;
                p.at = static_cast<int>(fields.indexOf(key));
                p.catalogLevel = col == QStringLiteral("目録階層コード");
            }
            p.numeric = TypeWord(ctx, table, column) == QStringLiteral("数値");
            conds << QStringLiteral("[%1] = ?").arg(column);
            plan->params.push_back(p);
        }
        // A conversion table that has 業務コード can hold rows of several projects. Without this
        // condition a code could be answered with another project's pair.
        if (!usedKey && Def(ctx, table) && Def(ctx, table)->field(QStringLiteral("業務コード"))) {
            conds << QStringLiteral("業務コード = ?");
            Plan::Param p;
            p.source = Plan::Source::Project;
            p.wholeNumber = true;
            plan->params.push_back(p);
        }
        // Memory may answer only if the statement asks exactly what the pairs are keyed by: table,
        // field, Csvコード and the project. The two fixed conditions come first, so index 2 is the
        // file's value. With one condition more, memory could give an answer that the statement
        // would not.
        plan->autoPairs = plan->autoTable && plan->code.compare(QStringLiteral("新コード"), Qt::CaseInsensitive) == 0 && conds.size() == 4 &&
                          !usedKey && conds.at(2) == QStringLiteral("[Csvコード] = ?");
        if (plan->autoPairs) plan->autoKey = s.AutoTableName + u'\x1f' + s.AutoFieldName;
        // For an AutoNumber reference this gives SELECT [新コード] FROM [T_Inpオートナンバー] WHERE テーブル名 = ?
        // AND フィールド名 = ? AND [Csvコード] = ? AND 業務コード = ?, with two fixed values, one from the
        // record and the project's number.
        plan->sql = QStringLiteral("SELECT [%1] FROM [%2]%3").arg(plan->code, table,
                                                                 conds.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND ")));
        // Plans of the same statement and fixed values share their remembered answers.
        QString content = plan->sql;
        // Fixed values are part of a plan's identity because the memo key leaves them out. Two
        // settings with the same statement but 目録階層コード fixed at 0 and at 1 must not share answers.
        for (const Plan::Param& p : plan->params)
            content += p.source == Plan::Source::Fixed ? QStringLiteral("\x1f" "F") + vb::CStr(p.fixed) : QStringLiteral("\x1f" "V");
        auto id = ctx.planIds.constFind(content);
        // The number of statements known so far serves as the new one's number, so the first gets
        // 0, the next 1.
        if (id == ctx.planIds.constEnd()) id = ctx.planIds.insert(content, static_cast<int>(ctx.planIds.size()));
        plan->memoHead = QStringLiteral("\x02") + QString::number(id.value());
        plan->usable = true;
    } catch (const VbError& e) {
        // a conversion table or column of the settings that this database lacks
        plan->usable = false;
        StepFailed(e, QStringLiteral("<GetInportFldList>"));
    }
    return plan;
}

// The conversion-table look-up of a field (settings s) for record r.
QString LookupConverted(InportContext& ctx, const InportFldSet& s, ImportBlock& block, int r, const QString& v, bool& found)
{
    using Plan = InportLookupPlan;
    // Answers are sought from cheapest to dearest: this import's pairs in memory, remembered
    // answers, remembered misses, then the database. found stays false when nothing matched, and
    // the file's own value is returned; the caller writes the cell back only when found is true.
    found = false;
    std::shared_ptr<const Plan> made;
    // The plan prepared for the block is the normal case. Settings that come without one get a
    // plan for this single call.
    const Plan* plan = s.plan.get();
    if (!plan) {
        made = MakeLookupPlan(ctx, s, block.fields);
        plan = made.get();
    }
    if (!plan->usable) return v;
    const int32_t n = ctx.g->GCode;
    try {
        const QString& project = ctx.GCodeText(n);
        // The values that are not fixed, in order: the memo key's parts and the bound values' texts.
        QStringList looked;
        looked.reserve(static_cast<qsizetype>(plan->params.size()));
        for (const Plan::Param& p : plan->params) {
            if (p.source == Plan::Source::Project) {
                looked << project;
            } else if (p.source == Plan::Source::Csv) {
                QString x = CsvAt(block, r, p.at, p.key);
                if (x.isEmpty() && p.catalogLevel) x = QStringLiteral("0");
                looked << x;
            }
        }
        // The bound value of p whose text is x: numbers compare as numbers, text as text.
        const auto bound = [n, &project](const Plan::Param& p, const QString& x) -> Value {
            // The compared column's type decides, not the look of the text. The cell 012 is bound
            // as the number 12 for a number column and as the text 012 for a text column, where
            // the leading zero counts.
            switch (p.source) {
            case Plan::Source::Fixed: return p.fixed;
            case Plan::Source::Project:
                if (p.wholeNumber) return Value(n);
                return p.numeric ? Value(static_cast<double>(n)) : Value(project);
            case Plan::Source::Csv: return p.numeric && IsNumberText(x) ? Value(x.trimmed().toDouble()) : Value(x);
            }
            return Value();
        };
        // The AutoNumber pairs this import gave are kept in memory; others are asked of the table.
        if (plan->autoPairs) {
            const auto pairs = ctx.autoPairs.find(plan->autoKey);
            if (pairs != ctx.autoPairs.end()) {
                // looked has no entries for fixed values, so the place has to be counted. With the
                // parameters fixed, fixed, record, project it holds the record's value and the
                // project, and the third parameter is found at place 0.
                qsizetype at = 0;  // the third bound value's place among the values that are not fixed
                for (size_t k = 0; k < 2; ++k)
                    if (plan->params[k].source != Plan::Source::Fixed) ++at;
                const Plan::Param& p = plan->params[2];
                const Value csv = bound(p, p.source == Plan::Source::Fixed ? QString() : looked.at(at));
                // The pairs are keyed by text, so a value bound as a number is turned into its
                // text before the search.
                const auto it = csv.isString() ? pairs->second.constFind(csv.rawString()) : pairs->second.constFind(vb::CStr(csv));
                if (it != pairs->second.constEnd()) {
                    found = true;
                    return QString::number(it.value());
                }
            }
        }
        // The memo key: the plan's number and each value that is not fixed, after its length (two characters).
        QString memo = plan->memoHead;
        qsizetype length = plan->memoHead.size();
        // Each value adds a separator, two length characters and its own text. The values 12 and 7
        // make the key 5 + 4 = 9 characters longer than its head.
        for (const QString& x : looked) length += 3 + x.size();
        memo.reserve(length);
        for (const QString& x : looked) {
            // The length in front of each value keeps keys unambiguous even when a cell contains
            // the separator; otherwise two different records could share one remembered answer.
            memo += u'\x1f';
            memo += QChar(static_cast<char16_t>((x.size() >> 16) & 0xFFFF));
            memo += QChar(static_cast<char16_t>(x.size() & 0xFFFF));
            memo += x;
        }
        if (auto it = ctx.lookups.constFind(memo); it != ctx.lookups.constEnd()) {
            found = true;
            return it.value();
        }
        if (ctx.misses.contains(memo)) return v;
        // The statement would not see pairs that are still queued. They are written first, and if
        // that fails the value stays as it is while the abort flag ends the import.
        if (plan->autoTable && !FlushAutoPairs(ctx)) return v;
        SqlParams params;
        params.reserve(plan->params.size());
        qsizetype next = 0;
        for (const Plan::Param& p : plan->params)
            params.push_back(bound(p, p.source == Plan::Source::Fixed ? QString() : looked.at(next++)));
        const Value got = Input().Scalar(plan->sql, params);
        if (got.isNullOrEmpty()) {
            // Work tables other than the AutoNumber pairs are complete once the basic file is read.
            if (ctx.kind == 1 && !plan->autoTable) ctx.misses.insert(memo, true);
            // A miss in the other file kinds is asked again next time, because a later record of
            // the same file may add the pair that answers it.
            return v;
        }
        const QString out = vb::CStr(got);
        ctx.lookups.insert(memo, out);
        found = true;
        return out;
    } catch (const VbError& e) {
        StepFailed(e, QStringLiteral("<CnvFldValue>"));
        return v;
    }
}

}  // namespace

// Column i and record r count from 1. The kind picks one source for the value, and the number
// check and the line-break marker are then handled alike for each kind. Write-back concerns the
// project key and found look-ups only: a later column whose look-up is keyed by such a cell then
// reads the converted code, so the order of columns matters.
QString CnvFldValue(InportContext& ctx, const QString& table, const InportFldList& sets, ImportBlock& block, int i, int r,
                    bool writeBack)
{
    GyomuData& g = *ctx.g;
    const InportFldSet& s = sets[static_cast<size_t>(i - 1)];
    const QString& name = s.フィールド名;
    // A copy, since the cell itself may be overwritten below while the file's value is still
    // needed.
    QString v = Cell(block, i, r);
    QString result;
    const bool decided = s.cnvKind >= 0 && s.cnvKindTable == table;
    const int kind = decided ? s.cnvKind : InportCnvKindOf(table, s);
    if (kind == kCnvProject) {
        result = ctx.GCodeText(g.GCode);
        if (writeBack) Cell(block, i, r) = result;
    } else if (kind == kCnvMasterIndex) {
        result = GetInportMstIndex(ctx, v, name, r);
    } else if (kind == kCnvRiverDetail) {
        const QString w = GetCsvValue(QStringLiteral("水系コード"), block, r);
        bool ok = false;
        const long wn = w.trimmed().toLong(&ok);
        // Without a water-system number the code keeps its own three digits
        // (an empty one put in their place would cut them out of the code).
        const QString w3 = QStringLiteral("%1").arg(wn, 3, 10, QLatin1Char('0'));
        // Characters 6 to 8 of the detailed code are the water system's number, padded to three
        // digits. The code 1234500789 with the water system 45 becomes 12345, 045 and 89, that is
        // 1234504589. Codes shorter than 8 characters and codes that already agree are left alone.
        result = (ok && v.size() >= 8 && v.mid(5, 3) != w3) ? v.left(5) + w3 + v.mid(8) : v;
    } else if (kind == kCnvRiverIndex) {
        result = v;
        try {
            const Value got = Input().Scalar(QStringLiteral("SELECT 河川Index FROM T_Inp河川_未掲載 WHERE 業務コード = ? AND Csv河川Index = ?"),
                                             {g.GCode, v});
            // Without a pair in the work table the file's index is kept.
            if (!got.isNullOrEmpty()) result = vb::CStr(got);
        } catch (const VbError& e) {
            StepFailed(e, QStringLiteral("<CnvFldValue>"));
        }
    } else if (kind == kCnvCommunityNote) {
        const QString code = GetCsvValue(QStringLiteral("植生群落コード"), block, r);
        bool ok = false;
        const long c = code.toLong(&ok);
        // The code as five digits: 123 is stored as 00123. A code that is not a whole number is
        // stored as it stands.
        result = ok ? QStringLiteral("%1").arg(c, 5, 10, QLatin1Char('0')) : code;
    } else if (kind == kCnvDamRiver || kind == kCnvDamWaterSystem) {
        // A dam on an unlisted river of this import names the river (and its
        // water system) as stored here: the river's detailed code changes with
        // its water system's code. Any other river is kept as the file has it.
        result = v;
        // Neither of the dam's two columns is written back. 河川コード in the block therefore still
        // holds the file's code when 水系コード is converted, whichever of the two columns comes first,
        // and the map is keyed by that code.
        const QString river = kind == kCnvDamRiver ? v : GetCsvValue(QStringLiteral("河川コード"), block, r);
        if (const auto index = ctx.unlistedRiverIndex.constFind(river); !river.isEmpty() && index != ctx.unlistedRiverIndex.constEnd()) {
            try {
                const Value got = Input().Scalar(QStringLiteral("SELECT [%1] FROM 河川_未掲載 WHERE 河川Index = ?")
                                                     .arg(kind == kCnvDamRiver ? QStringLiteral("河川コード詳細") : QStringLiteral("水系コード")),
                                                 {index.value()});
                if (!got.isNullOrEmpty()) result = vb::CStr(got);
            } catch (const VbError& e) {
                StepFailed(e, QStringLiteral("<CnvFldValue>"));
            }
        }
    } else if (kind == kCnvLookup) {
        bool found = false;
        result = LookupConverted(ctx, s, block, r, v, found);
        // An unanswered look-up leaves the cell alone; result is then the file's value anyway.
        if (found && writeBack) Cell(block, i, r) = result;
    } else if (kind == kCnvPicture) {
        // The stored value stays the file's picture name in each case. Three outcomes clear
        // PicFlag, but only a copy that failed stops the import; a picture missing from the set or
        // with an unusable name is a finding.
        switch (CopyInportPicFile(v, g.KanriNo, ctx.set, r, s.画像)) {
        case InportPicture::Copied: break;
        case InportPicture::NotInSet: g.PicFlag = false; break;  // a finding about the set: the sheet's picture result
        case InportPicture::NameRefused:
            g.PicFlag = false;
            ctx.notes << QStringLiteral("《%1》%2件目: 画像[%3]はファイル名として使えないため取り込みませんでした。").arg(table).arg(r).arg(v);
            break;
        case InportPicture::Failed:
            // read or written it could not be: the rows would name a picture the data folder lacks
            g.PicFlag = false;
            Abort();
            break;
        }
        result = v;
    } else {
        result = v;
    }
    const bool number = decided ? s.cnvNumber : s.TypeWord == QStringLiteral("数値");
    // The check sees the converted value, not the cell. A text in a number column clears DataFlag
    // and is logged with its record; the import is not stopped here. Empty cells mostly do not get
    // this far, since InportDataAddNew stores them without converting, 業務コード excepted.
    if (number && !IsNumberText(result)) {
        g.DataFlag = false;
        Log(QStringLiteral("\t%1行目: 【%2】 数値フィールドに文字が入力されています。").arg(r).arg(name));
    }
    // Done last and on the result alone, so cells in the block keep the marker, and code that
    // compares cells directly has to replace it itself, as InportFldDataBunken does.
    if (result.contains(QStringView(kCrLfMarker))) result.replace(QString::fromUtf16(kCrLfMarker), QStringLiteral("\r\n"));
    return result;
}

// ---------------------------------------------------------------- basic tables

long GetTableNo(const QString& table)
{
    // 0 means that the table is not listed or that the query failed; in the second case the abort
    // flag is set as well.
    try {
        const Value v = AppDb.MasterDb->Scalar(QStringLiteral("SELECT TableNo FROM エクスポート設定 WHERE テーブル名 = ?"), {table});
        return v.isNullOrEmpty() ? 0 : vb::CLng(v);
    } catch (const VbError& e) {
        StepFailed(e, QStringLiteral("<GetTableNo>"));
        return 0;
    }
}

namespace {
// Unlike the steps that end in StepFailed, this one records the cause and throws again without
// setting the abort flag, so the caller has to catch the error.
void SetAutoNumRow(int32_t gcode, long tableNo, const QString& table, const QString& field, const QString& csvValue, int64_t newValue,
                   int fieldIndex, int recordIndex)
{
    try {
        Input().Execute(QStringLiteral("INSERT INTO T_Inpオートナンバー (業務コード, TableNo, FieldIndex, DataIndex, テーブル名, "
                                       "フィールド名, Csvコード, 新コード) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {gcode, static_cast<int>(tableNo), fieldIndex, recordIndex, table, field, csvValue, static_cast<long long>(newValue)});
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<SetAutoNum>"), vbCritical, true, ShowErrors());
        LogErrorCause(e, QStringLiteral("<SetAutoNum>"));
        throw;
    }
}
}  // namespace

// Writes a single pair at once, past the queue. InportDataAddNew uses the queue and FlushAutoPairs
// instead.
bool SetAutoNum(int32_t gcode, const QString& table, const QString& field, const QString& csvValue, int64_t newValue,
                int fieldIndex, int recordIndex)
{
    SetAutoNumRow(gcode, GetTableNo(table), table, field, csvValue, newValue, fieldIndex, recordIndex);
    return false;
}

namespace {

// Pairs written by one statement: SQLite's statement work (binding, the
// cursors, the end of the statement) is paid once for these rows.
constexpr size_t kAutoPairsPerInsert = 64;

// The INSERT of count pairs into T_Inpオートナンバー.
QString AutoPairsInsertSql(size_t count)
{
    // Each pair takes eight question marks, so a count of 2 gives two groups and 16 values. The
    // count has to be at least 1, or the statement would end after VALUES.
    QString sql = QStringLiteral("INSERT INTO T_Inpオートナンバー (業務コード, TableNo, FieldIndex, DataIndex, テーブル名, "
                                 "フィールド名, Csvコード, 新コード) VALUES ");
    for (size_t k = 0; k < count; ++k) sql += k == 0 ? QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)") : QStringLiteral(", (?, ?, ?, ?, ?, ?, ?, ?)");
    return sql;
}

// Writes the pending pairs [from, to) with one statement.
void WriteAutoPairs(int32_t gcode, const std::vector<InportContext::PendingAutoPair>& pairs, size_t from, size_t to)
{
    // The text for a full group is built once and reused. A full group binds 64 x 8 = 512 values.
    static const QString full = AutoPairsInsertSql(kAutoPairsPerInsert);
    SqlParams params;
    params.reserve((to - from) * 8);
    for (size_t k = from; k < to; ++k) {
        const InportContext::PendingAutoPair& p = pairs[k];
        // The eight values follow the column list of AutoPairsInsertSql; changing one order means
        // changing the other.
        params.push_back(gcode);
        params.push_back(static_cast<int>(p.tableNo));
        params.push_back(p.fieldIndex);
        params.push_back(p.recordIndex);
        params.push_back(p.table);
        params.push_back(p.field);
        params.push_back(p.csv);
        params.push_back(static_cast<long long>(p.number));
    }
    Input().Execute(to - from == kAutoPairsPerInsert ? full : AutoPairsInsertSql(to - from), params);
}

}  // namespace

// Must have run before a statement reads T_Inpオートナンバー. It is called when a full group has
// gathered, before a look-up in that table and at the end of each block. False means that the
// abort flag is set and the cause logged.
bool FlushAutoPairs(InportContext& ctx)
{
    std::vector<InportContext::PendingAutoPair>& pending = ctx.pendingAutoPairs;
    if (pending.empty()) return true;
    const int32_t gcode = ctx.g ? ctx.g->GCode : 0;
    bool ok = true;
    try {
        size_t at = 0;
        // 150 waiting pairs go out as two statements of 64 and 22 single ones.
        for (; at + kAutoPairsPerInsert <= pending.size(); at += kAutoPairsPerInsert) WriteAutoPairs(gcode, pending, at, at + kAutoPairsPerInsert);
        // the rest one by one: a statement of every length would crowd the statement cache
        for (; at < pending.size(); ++at) WriteAutoPairs(gcode, pending, at, at + 1);
    } catch (const VbError& e) {
        // the pairs the later tables are renumbered by: without them the import stops
        StepFailed(e, QStringLiteral("<SetAutoNum>"));
        ok = false;
    }
    // Emptied after a failure too, so that the same pairs are not tried and reported again while
    // the import winds down.
    pending.clear();
    return ok;
}

std::vector<int> InportColumns(const Recordset& rs, const InportFldList& sets)
{
    // Finding the columns once per block saves a search by name for each cell. -1 stands for a
    // repeated column; a negative index makes InportDataAddNew pass the column over.
    std::vector<int> columns(sets.size(), -1);
    for (size_t k = 0; k < sets.size(); ++k)
        if (!sets[k].Repeated) columns[k] = rs.FieldIndex(sets[k].フィールド名);
    return columns;
}

namespace {

// An AutoNumber value is the key of its row in the exporting database: rows
// of later tables refer to it, and T_Inpオートナンバー turns each reference
// into the new number. A value met again in the same table with another new
// number would leave those rows two answers (the first pair in the table,
// the later one in memory), so the record is refused with a log line naming
// both records; the import then stops and is rolled back. An empty value is
// never looked up.
bool RefusedRepeatedAutoNumber(const QHash<QString, qint64>& pairs, const ImportBlock& block, int i, int r, const QString& field,
                               const QString& csv, qint64 number)
{
    if (csv.isEmpty()) return false;
    const auto known = pairs.constFind(csv);
    // The same value with the same number is accepted, as it leaves a single answer.
    if (known == pairs.constEnd() || known.value() == number) return false;
    int first = 0;
    // Looks for the earlier record in this block for the message. If there is none, the value came
    // from an earlier block of the same table, and the message says so in general words.
    for (int k = 1; k < r && first == 0; ++k)
        if (block.records[static_cast<size_t>(k - 1)].value(i - 1) == csv) first = k;
    const QString earlier = first > 0 ? QStringLiteral("%1件目").arg(first) : QStringLiteral("先に取り込んだ行");
    LogCause(QStringLiteral("%1件目: 【%2】の値[%3]が%4と重複しています。この値を参照する行の取り込み先が定まらないため、取り込めません。")
            .arg(r)
            .arg(field, csv, earlier));
    return true;
}

}  // namespace

// Stores record r in the recordset's current row, or in a new row once the rows are used up, so
// stored rows are overwritten in their order before any is added. Columns are filled from left to
// right. On false the row has been cancelled and the caller must stop the import. keyValue, if
// asked for, receives what the key column holds after it was set.
bool InportDataAddNew(InportContext& ctx, Recordset& rs, const QString& table, const InportFldList& sets,
                      ImportBlock& block, int r, const QString& keyField, QString* keyValue, const std::vector<int>* columns)
{
    try {
        const bool adding = rs.Eof();
        if (adding)
            rs.AddNew();
        else
            rs.Edit();
        bool refused = false;
        for (int i = 1; i <= static_cast<int>(sets.size()) && !refused; ++i) {
            if (sets[static_cast<size_t>(i - 1)].Repeated) continue;
            const QString& s = sets[static_cast<size_t>(i - 1)].フィールド名;
            const int index = columns ? (*columns)[static_cast<size_t>(i - 1)] : rs.FieldIndex(s);
            if (index < 0) continue;
            Field f = rs.Fields(index);
            const FieldInfo& info = f.Info();
            // An AutoNumber column is not overwritten. The row keeps its number in this database,
            // and the file's value is noted as the old key that rows of later tables refer to.
            if (IsAutoNumberField(info)) {
                const int64_t number = f.IsNull() ? 0 : static_cast<int64_t>(f.Dbl());
                // Remembered per table, because GetTableNo asks the master database and would
                // otherwise do so for each record.
                auto no = ctx.tableNos.constFind(table);
                if (no == ctx.tableNos.constEnd()) no = ctx.tableNos.insert(table, GetTableNo(table));
                const QString& csv = Cell(block, i, r);
                QHash<QString, qint64>& pairs = ctx.AutoPairsOf(table, s);
                if (RefusedRepeatedAutoNumber(pairs, block, i, r, s, csv, number)) {
                    refused = true;
                    break;
                }
                // The pair goes to T_Inpオートナンバー with the next full statement or at the end of the block.
                ctx.pendingAutoPairs.push_back({no.value(), table, s, csv, number, i, r});
                // FlushAutoPairs has already logged the cause; the throw is the way out to the
                // handler below, which cancels the half-filled row.
                if (ctx.pendingAutoPairs.size() >= kAutoPairsPerInsert && !FlushAutoPairs(ctx)) throw VbError(kErrOverflow, QStringLiteral("<SetAutoNum>"));
                if (pairs.isEmpty()) pairs.reserve(static_cast<qsizetype>(block.records.size()));
                // Known in memory from here on, before the queue is written, so
                // RefusedRepeatedAutoNumber and the look-ups already see it.
                pairs.insert(csv, number);
            } else if (Cell(block, i, r).isEmpty() && s != QStringLiteral("業務コード")) {
                // An empty cell is stored without any conversion: as null, or as an empty text
                // where a text column does not accept null. 業務コード is excepted, because the
                // project's key has to be set even if the file leaves it empty.
                const bool text = info.type == dbText || info.type == dbMemo;
                f = (text && info.required) ? Value(QString()) : Value::null();
            } else {
                f = Value(CnvFldValue(ctx, table, sets, block, i, r, true));
            }
            // Read back from the row and not from the file, so an AutoNumber key gives the new
            // number. InportFldDataBunken relies on this for its pair.
            if (keyValue && s == keyField) *keyValue = f.IsNull() ? QString() : vb::CStr(f.Value());
        }
        if (refused) {
            rs.CancelUpdate();
            return false;
        }
        rs.Update();
        // An edited row is stepped past so that the next record meets the next stored row; when
        // those run out, Eof makes the next call add.
        if (!adding) rs.MoveNext();
        return true;
    } catch (const VbError& e) {
        // Cancelling can fail too. That second error is swallowed so that the first one, the real
        // cause, is reported.
        try {
            rs.CancelUpdate();
        } catch (const VbError&) {
        }
        ShowErrorMessage(e.info(), QStringLiteral("<InportDataAddNew>"), vbCritical, true, ShowErrors());
        LogCause(QStringLiteral("%1件目: %2 <InportDataAddNew>").arg(r).arg(e.info().description));
        return false;
    }
}

void CreateParentTblData(InportContext& ctx, int32_t gcode, const ExportTblData& entry)
{
    (void)ctx;
    // For a child table whose parent is not in the file: the owner table's rows supply the keys,
    // and a parent row is added for each key combination that has none yet. The parent must exist
    // before the child's rows can be selected through it.
    Database& db = Input();
    try {
        const QString owner = db.CheckedTableName(entry.OwnerTable);
        const QString parent = db.CheckedTableName(entry.親テーブル名);
        QStringList keys;
        // The key list ends at the first empty name; names after a gap are not used.
        for (const QString& k : entry.追加フィールド) {
            if (k.isEmpty()) break;
            keys << db.CheckedColumnName(owner, k);
            // The result is not needed. The call is there to throw when the parent lacks the
            // column, before any row has been added.
            db.CheckedColumnName(parent, k);
        }
        // Owner rows are read in key order, so the parent rows are also created in that order.
        QString order;
        for (const QString& k : keys) order += (order.isEmpty() ? QStringLiteral(" ORDER BY ") : QStringLiteral(", ")) + u'[' + k + u']';
        auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?%2").arg(owner, order), kRsReadOnly, {gcode});
        long count = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            ++count;
            QString where = QStringLiteral("業務コード = ?");
            SqlParams params{gcode};
            QStringList shown{QStringLiteral("業務コード=%1").arg(gcode)};
            for (const QString& k : keys) {
                where += QStringLiteral(" AND [%1] = ?").arg(k);
                params.push_back(rs->Fields(k).Value());
                shown << k + u'=' + (rs->Fields(k).IsNull() ? QString() : vb::CStr(rs->Fields(k).Value()));
            }
            const Value exists = db.Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE %2").arg(parent, where), params);
            if (vb::CLng(exists) > 0) {
                Log(QStringLiteral("\t\t%1行目: [WHERE %2]のデータは登録済みです。").arg(count).arg(shown.join(QStringLiteral(" AND "))));
                continue;
            }
            QStringList cols{QStringLiteral("業務コード")};
            QStringList marks{QStringLiteral("?")};
            for (const QString& k : keys) {
                cols << u'[' + k + u']';
                marks << QStringLiteral("?");
            }
            // params serves the count above and this insert alike, since both list 業務コード first and
            // then the keys in the same order.
            db.Execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(parent, cols.join(u','), marks.join(u',')), params);
        }
    } catch (const VbError& e) {
        // parent rows made only in part would take the child's rows to the wrong parents
        StepFailed(e, QStringLiteral("<CreateParentTblData>"));
    }
}

// Chooses the rows that the records are written over: the project's rows directly, or those that
// hang on its parent rows. It throws on a name the database lacks, and an empty statement means
// that no parent row exists; InportFldData refuses the table in both cases.
InportSelection GetInportSql(InportContext& ctx, const ExportTblData& entry, int32_t gcode)
{
    Database& db = Input();
    InportSelection sel;
    const QString table = db.CheckedTableName(entry.テーブル名);
    if (entry.親テーブル名.isEmpty()) {
        sel.sql = QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(table);
        sel.params.push_back(gcode);
        // The order matters beyond display: rows that are already stored are overwritten one after
        // another in the order they are read.
        if (!entry.ORDER句.isEmpty()) {
            QStringList cols;
            for (const QString& c : entry.ORDER句.split(u','))
                cols << u'[' + db.CheckedColumnName(table, c.trimmed()) + u']';
            sel.sql += QStringLiteral(" ORDER BY ") + cols.join(QStringLiteral(", "));
        }
        return sel;
    }
    // An OwnerTable in the settings means that the parent rows have to be made here, before the
    // parent is read below.
    if (!entry.OwnerTable.isEmpty()) {
        Log(QStringLiteral("\t《%1》テーブルの作成開始").arg(entry.親テーブル名));
        CreateParentTblData(ctx, gcode, entry);
        Log(QStringLiteral("\t《%1》テーブルの作成終了").arg(entry.親テーブル名));
    }
    const QString parent = db.CheckedTableName(entry.親テーブル名);
    const QString link = db.CheckedColumnName(parent, entry.接続フィールド名);
    // Called for its check alone: the child must have the link column too, because the statement
    // below uses the parent's name for it.
    db.CheckedColumnName(table, entry.接続フィールド名);
    QList<Value> keys;
    auto rs = db.OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE 業務コード = ?").arg(link, parent), kRsReadOnly, {gcode});
    for (; !rs->Eof(); rs->MoveNext()) keys << rs->Fields(0).Value();
    if (keys.isEmpty()) return sel;  // no parent row: nothing to select
    sel.sql = QStringLiteral("SELECT * FROM [%1] WHERE [%2] In (?)").arg(table, link);
    // The keys are bound as one list parameter, so the parents 5 and 8 select the rows whose link
    // is 5 or 8.
    sel.params.push_back(SqlParam::List(keys));
    return sel;
}

bool InportFldData(InportContext& ctx, const QString& table, const InportFldList& sets, ImportBlock& block,
                   const ExportTblData& entry)
{
    // Writes a block of the basic file. A refused record ends the loop through the abort flag and
    // still returns true, because the cause is already set; false is kept for an error that
    // InportTable has to turn into a refusal.
    try {
        RecordsetPtr rs;
        InportSelection sel;
        try {
            sel = GetInportSql(ctx, entry, ctx.g->GCode);
            if (!sel.sql.isEmpty()) rs = Input().OpenRecordset(sel.sql, kRsDefault, sel.params);
        } catch (const VbError&) {
            rs.reset();
        }
        if (!rs) {
            Refuse(QStringLiteral("テーブルのOPENに失敗しました。"));
            return true;
        }
        const int n = static_cast<int>(block.records.size());
        const std::vector<int> columns = InportColumns(*rs, sets);
        for (int r = 1; r <= n && !ToolState().RunAbortFlag; ++r) {
            // The display is refreshed at intervals, but the last record is always shown, so the
            // count ends at n of n.
            if (ctx.prog && (r == n || ctx.ProgressDue()))
                ctx.prog->SetTblName(QStringLiteral("%1 (%2 / %3)").arg(table).arg(r).arg(n));
            if (!InportDataAddNew(ctx, *rs, table, sets, block, r, QString(), nullptr, &columns)) {
                Refuse(QStringLiteral("%1件目の登録に失敗しました。").arg(r));
                break;
            }
        }
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<InportFldData>"), vbCritical, true, ShowErrors());
        LogErrorCause(e, QStringLiteral("<InportFldData>"));
        return false;
    }
}

// True means that the project is already stored. False covers three cases told apart by g.GCode:
// -1 for a refusal, 0 when the run was stopped or no project table was found, and otherwise the
// number of the project just added.
bool GetGCode(InportContext& ctx, const QStringList& lines, bool readOk)
{
    GyomuData& g = *ctx.g;
    g.GCode = 0;
    Log(QStringLiteral("【業務情報】"));
    // A file that could not be read has said why (ReadImportCsv): no other cause is given for it.
    if (!readOk) {
        g.GCode = -1;
        return false;
    }
    const QString projectTable = EditionProjectTable();
    const auto refused = [&g](const QString& text) {
        g.GCode = -1;
        LogCause(text);
        return false;
    };
    int index = 1;
    // GetTableData moves index past the block it read, so the loop goes from block to block and
    // passes over other tables until it meets a project table.
    while (index < lines.size()) {
        QCoreApplication::processEvents();
        if (ToolState().RunAbortFlag) break;
        ImportBlock block;
        const int at = index;
        QString why;
        // a damaged block before the project table: nothing can be told
        if (!GetTableData(lines, block, index, &why))
            return refused(QStringLiteral("[調査管理番号]の取得に失敗しました。%1行目からの《%2》: %3").arg(at).arg(block.table, why));
        if (!IsProjectTable(block.table)) continue;
        if (block.table.compare(projectTable, Qt::CaseInsensitive) != 0)
            return refused(QStringLiteral("【%1】は現在の版の業務テーブルではありません。").arg(block.table));
        // One project, one row: a second row would be another project under the same key.
        if (block.records.size() != 1)
            return refused(QStringLiteral("【%1】の行が%2件あります。業務の行は1件だけです。").arg(block.table).arg(block.records.size()));
        const QString v = GetCsvValue(QStringLiteral("調査管理番号"), block, 1);
        if (v.isEmpty()) return refused(QStringLiteral("[調査管理番号]の取得に失敗しました。"));
        // Kept for ReplaceProjectQuestion, and read before the comparison of the project numbers,
        // so they describe the set's basic file.
        ctx.setProjectName = GetCsvValue(QStringLiteral("業務名"), block, 1);
        ctx.setOfficeCode = GetCsvValue(QStringLiteral("事務所コード"), block, 1).trimmed();
        if (v != g.KanriNo) return refused(QStringLiteral("Txtファイルの[調査管理番号]と一致しません。"));
        try {
            const Value code = Input().Scalar(QStringLiteral("SELECT 業務コード FROM [%1] WHERE 調査管理番号 = ?").arg(projectTable), {v});
            if (code.isNullOrEmpty()) {
                // The condition is there to open an empty, writable set of the right table, to
                // which the project is added.
                auto rs = Input().OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = 0").arg(projectTable), kRsDefault);
                rs->AddNew();
                // The new number is available as soon as the row is begun. It is taken before
                // Update because the rest of the import stores its rows under it.
                g.GCode = rs->Fields(QStringLiteral("業務コード")).Lng();
                rs->Fields(QStringLiteral("調査管理番号")) = Value(v);
                rs->Update();
                Log(QStringLiteral("業務コード: %1 [AddNew]").arg(g.GCode));
                return false;
            }
            g.GCode = vb::CLng(code);
            Log(QStringLiteral("業務コード: %1 [Edit]").arg(g.GCode));
            return true;
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QStringLiteral("<GetGCode>"), vbCritical, true, ShowErrors());
            return refused(QStringLiteral("【%1】テーブルのチェックに失敗しました。%2").arg(projectTable, e.info().description));
        }
    }
    // No project table in the basic file: nothing to import it under.
    if (g.GCode == 0 && !ToolState().RunAbortFlag) LogCause(QStringLiteral("基本ファイルに業務のテーブルがないため取り込めません。"));
    return false;
}

QString ReplaceProjectQuestion(const InportContext& ctx)
{
    // Builds the text of the question without asking it. Reading errors are only logged, and a
    // detail that stayed empty is shown as unknown, so the user still gets to decide.
    const GyomuData& g = *ctx.g;
    QString storedKanri, storedName, storedOffice, setOffice;
    Value storedIndex, setIndex;
    try {
        auto rs = Input().OpenRecordset(QStringLiteral("SELECT 調査管理番号, 業務名, 事務所コード FROM [%1] WHERE 業務コード = ?").arg(EditionProjectTable()),
                                        kRsReadOnly, {Value(g.GCode)});
        if (!rs->Eof()) {
            storedKanri = rs->Fields(0).StrOr();
            storedName = rs->Fields(1).StrOr();
            storedIndex = rs->Fields(2).Value();
        }
        rs.reset();
        if (!storedIndex.isNullOrEmpty())
            storedOffice = vb::CStr(AppDb.MasterDb->Scalar(QStringLiteral("SELECT 事務所名 FROM 事務所マスタ WHERE 事務所Index = ?"), {storedIndex}));
        if (!ctx.setOfficeCode.isEmpty()) {
            auto office = AppDb.MasterDb->OpenRecordset(QStringLiteral("SELECT 事務所Index, 事務所名 FROM 事務所マスタ WHERE 事務所コード = ?"),
                                                        kRsReadOnly, {Value(ctx.setOfficeCode)});
            if (!office->Eof()) {
                setIndex = office->Fields(0).Value();
                setOffice = office->Fields(1).StrOr();
            }
        }
    } catch (const VbError& e) {
        // the question is still asked: what could not be read is said in it
        Log(QStringLiteral("\t登録済みの業務の名前を読み込めませんでした。%1").arg(e.info().description));
    }
    // Without an office found in the master for the set's code, the name from the header is used.
    if (setOffice.isEmpty()) setOffice = g.JimName;
    const auto shown = [](const QString& text) { return text.isEmpty() ? QStringLiteral("（不明）") : text; };
    // If both offices have an index, the indexes decide: 12 and 12 are the same office even when
    // the names differ. Otherwise the names have to agree, and two unknown names do not count as
    // the same, so the warning is shown.
    const bool sameOffice = !storedIndex.isNullOrEmpty() && !setIndex.isNullOrEmpty() ? vb::CStr(storedIndex) == vb::CStr(setIndex)
                                                                                      : !storedOffice.isEmpty() && storedOffice == setOffice;
    const auto project = [&](const QString& head, const QString& kanri, const QString& name, const QString& office) {
        return QStringLiteral("%1\r\n　調査管理番号: %2\r\n　業務名: %3\r\n　事務所: %4\r\n").arg(head, shown(kanri), shown(name), shown(office));
    };
    QString text = QStringLiteral("同一業務のデータが存在しています。\r\n\r\n") +
                   project(QStringLiteral("取り込むデータ"), g.KanriNo, ctx.setProjectName.isEmpty() ? g.GName : ctx.setProjectName, setOffice) +
                   project(QStringLiteral("登録済みのデータ"), storedKanri, storedName, storedOffice);
    if (!sameOffice)
        text += QStringLiteral("\r\n事務所が異なります。取り込むと、登録済みの[%1]の業務のデータが[%2]のデータで置き換えられます。\r\n")
                    .arg(shown(storedOffice), shown(setOffice));
    return text + QStringLiteral("\r\n取り込みを継続しますか？");
}

// ---------------------------------------------------------------- unlisted entries

bool GetInportMikeisai(const QString& table, InportMikeisaiSet& set)
{
    // True with an empty set means that the table has no work table, so its records are added
    // without giving out codes. False is returned for a database error alone.
    set = InportMikeisaiSet{};
    try {
        auto rs = Input().OpenRecordset(
            QStringLiteral("SELECT * FROM インポート未掲載設定 WHERE テーブル名 = ? AND インポート用テーブル名 Is Not Null"), kRsReadOnly, {table});
        if (rs->Eof()) return true;
        set.テーブル名 = rs->Fields(QStringLiteral("テーブル名")).StrOr();
        set.フィールド名 = rs->Fields(QStringLiteral("フィールド名")).StrOr();
        set.インポート用テーブル名 = rs->Fields(QStringLiteral("インポート用テーブル名")).StrOr();
        set.元フィールド名 = rs->Fields(QStringLiteral("元フィールド名")).StrOr();
        set.新フィールド名 = rs->Fields(QStringLiteral("新フィールド名")).StrOr();
        // The five check fields tell whether an entry is already stored. A type other than 0 makes
        // the comparison numeric.
        for (int k = 0; k < 5; ++k) {
            set.CheckName[k] = rs->Fields(QStringLiteral("Checkフィールド%1").arg(k + 1)).StrOr();
            set.CheckType[k] = rs->Fields(QStringLiteral("CheckフィールドType%1").arg(k + 1)).LngOr(0);
        }
        set.マスタテーブル名 = rs->Fields(QStringLiteral("マスタテーブル名")).StrOr();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<GetInportMikeisai>"), vbCritical, true, ShowErrors());
        LogErrorCause(e, QStringLiteral("<GetInportMikeisai>"));
        return false;
    }
}

namespace {

// The checked names of an entry's work table and its two code columns;
// False (abort flag and log line) when the settings name none that exists.
bool WorkTableNames(const InportMikeisaiSet& set, QString& work, QString& oldCol, QString& newCol)
{
    Database& db = Input();
    try {
        work = db.CheckedTableName(set.インポート用テーブル名);
        oldCol = db.CheckedColumnName(work, set.元フィールド名);
        newCol = db.CheckedColumnName(work, set.新フィールド名);
        return true;
    } catch (const VbError&) {
        Refuse(QStringLiteral("[%1]テーブルのOPENに失敗しました。").arg(set.インポート用テーブル名));
        return false;
    }
}

// The level of the catalogue rank whose unlisted entries the table holds, or -1 for any other
// table. It selects the code range for new entries and is stored beside their pairs as 目録階層コード.
int RankLevelOfTable(const QString& table)
{
    const auto& ranks = CatalogRanks();
    for (int i = 0; i < kCatalogRankCount; ++i)
        if (ranks[static_cast<size_t>(i)].unlistedTable == table) return LevelOfRankIndex(i);
    return -1;
}

// The stored code of the first row of table matching the check fields, or
// empty; throws on a query that cannot run.
QString FindByChecks(Database& db, InportContext& ctx, const QString& table, const QString& codeField,
                     const std::vector<std::pair<QString, QString>>& checks, const InportMikeisaiSet& set)
{
    const QString t = db.CheckedTableName(table);
    const QString code = db.CheckedColumnName(t, codeField);
    QStringList conds;
    SqlParams params;
    // k indexes checks and set.CheckType alike, so the caller must hand over both without gaps, as
    // CnvNewCode does.
    for (size_t k = 0; k < checks.size(); ++k) {
        const QString col = db.CheckedColumnName(t, checks[k].first);
        const QString& v = checks[k].second;
        // An empty cell is stored as null by InportDataAddNew unless the column is a required
        // text, so it is compared with Is Null; an equals sign would not match a null.
        if (v.isEmpty()) {
            conds << QStringLiteral("[%1] Is Null").arg(col);
        } else if (set.CheckType[k] != 0) {
            if (!IsNumberText(v)) return QString();  // a number column never equals a text
            conds << QStringLiteral("[%1] = ?").arg(col);
            params.push_back(Value(v.trimmed().toDouble()));
        } else {
            conds << QStringLiteral("[%1] = ?").arg(col);
            params.push_back(v);
        }
    }
    (void)ctx;
    const Value got = db.Scalar(QStringLiteral("SELECT [%1] FROM [%2]%3").arg(code, t,
                                                                               conds.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "))),
                                params);
    return got.isNullOrEmpty() ? QString() : vb::CStr(got);
}

}  // namespace

QString GetNewMiCode(InportContext& ctx, int32_t gcode, const InportFldList& sets, ImportBlock& block, int r,
                     const InportMikeisaiSet& set)
{
    (void)sets;
    (void)gcode;
    // Each kind of table has its own numbering. An empty result means that no code could be given,
    // and CnvNewCode then stops the import, except for the literature catalogue. Database errors
    // are thrown to the caller.
    Database& db = Input();
    const QString t = set.テーブル名;
    const QString f = set.フィールド名;
    const int level = RankLevelOfTable(t);
    if (level >= 0) {
        int32_t code = 0;
        if (AllocateCode(db, UnlistedTaxonCodeRange(RankIndexOfLevel(level)), &code) != AllocateResult::Allocated) return QString();
        return QString::number(code);
    }
    if (t == QStringLiteral("河川_未掲載")) {
        const Value max = db.Scalar(QStringLiteral("SELECT Max(河川Index) FROM 河川_未掲載"));
        // The stored maximum is passed along, as 0 for an empty table, because the rows of this
        // block are not stored until all its codes are given.
        return QString::number(TakeNextNumber(RiverIndexSeries(), 5000001, max.isNullOrEmpty() ? 0 : vb::CLng(max)));
    }
    if (t == QStringLiteral("ダムマスタ_未掲載")) {
        const QString file = GetCsvValue(QStringLiteral("ダムコード"), block, r);
        // The last two characters are the serial and the rest is the head, so a code of fewer than
        // three characters has no head to number under.
        if (file.size() < 3) return QString();
        const QString h = file.left(file.size() - 2);
        long stored = 0;
        auto rs = db.OpenRecordset(QStringLiteral("SELECT ダムコード FROM ダムマスタ_未掲載 WHERE ダムコード Like ?"), kRsReadOnly,
                                   {h + QStringLiteral("??")});
        for (; !rs->Eof(); rs->MoveNext()) {
            bool ok = false;
            // A stored code whose last two characters are not a number does not take part in the
            // maximum.
            const long serial = rs->Fields(0).StrOr().right(2).toLong(&ok);
            if (ok) stored = std::max(stored, serial);
        }
        const int32_t next = TakeNextNumber(DamSerialSeries(h), 1, static_cast<int32_t>(stored));
        // The serial has two digits. For the file's code 12345 the head is 123, and the serial 8
        // gives 12308; after 99 the head is used up and no code is given.
        if (next > 99) return QString();
        return h + QStringLiteral("%1").arg(next, 2, 10, QLatin1Char('0'));
    }
    if (t == QStringLiteral("植生群落_未掲載")) {
        const QString file = GetCsvValue(QStringLiteral("植生群落コード"), block, r);
        bool ok = false;
        // The last three characters are cut off and the rest names the class: 12034 belongs to
        // class 12. A code of three characters or fewer leaves nothing to read, so no code is
        // given.
        const long cls = file.left(std::max<qsizetype>(0, file.size() - 3)).toLong(&ok);
        if (!ok) return QString();
        int32_t code = 0;
        if (AllocateCode(db, CommunityCodeRange(static_cast<int32_t>(cls)), &code) != AllocateResult::Allocated) return QString();
        return QString::number(code);
    }
    if (t == QStringLiteral("特定種地域指定_未掲載")) {
        bool ok = false;
        const long doc = GetCsvValue(QStringLiteral("特定種根拠文献コード"), block, r).toLong(&ok);
        if (!ok) return QString();
        int32_t code = 0;
        QString message;
        if (!TakeUserDesignationCode(db, static_cast<int32_t>(doc), code, message)) {
            Log(QStringLiteral("\t%1件目: %2").arg(r).arg(message));
            return QString();
        }
        return QString::number(code);
    }
    if (t == QStringLiteral("水系_未掲載")) {
        bool ok = false;
        const long s = GetCsvValue(QStringLiteral("水系コード"), block, r).toLong(&ok);
        const long region = GetCsvValue(QStringLiteral("地整都道府県コード"), block, r).toLong();
        // The file's own code is tried first, so a water system keeps it where it is free. A code
        // outside 1 to 999 starts the search at 1.
        const long start = ok && s >= 1 && s <= 999 ? s : 1;
        // Free in the stored table, not given in this import and no official
        // water system's code in the region (the entry form refuses those too:
        // a code naming two water systems would list their rivers together).
        long x = start;
        for (int guard = 0; guard < 999; ++guard) {
            const Value official = AppDb.MasterDb ? AppDb.MasterDb->Scalar(QStringLiteral("SELECT Count(*) FROM 水系マスタ WHERE 地整都道府県コード = ? AND 水系コード = ?"),
                                                                         {static_cast<int>(region), static_cast<int>(x)})
                                                  : Value(0);
            const Value used = db.Scalar(QStringLiteral("SELECT Count(*) FROM 水系_未掲載 WHERE 地整都道府県コード = ? AND 水系コード = ?"),
                                         {static_cast<int>(region), static_cast<int>(x)});
            // Codes given to earlier records are not in 水系_未掲載 yet, as the rows follow after all
            // the codes; the work table is where they can be seen.
            const Value given = db.Scalar(QStringLiteral("SELECT Count(*) FROM T_Inp水系_未掲載 WHERE 業務コード = ? AND 地整都道府県コード = ? AND "
                                                         "水系コード = ?"),
                                          {gcode, static_cast<int>(region), QString::number(x)});
            if (vb::CLng(official) == 0 && vb::CLng(used) == 0 && vb::CLng(given) == 0) return QString::number(x);
            // The search wraps around: from 998 it goes to 999, 1, 2 and on to 997, so 999 steps
            // try each code once.
            x = x >= 999 ? 1 : x + 1;
        }
        return QString();
    }
    if (t == QStringLiteral("T_同定文献カタログ")) return QString();  // the literature row itself gives the number
    // Running numbers of the list tables: above the stored maximum and this import's.
    const QString table = db.CheckedTableName(t);
    const QString field = db.CheckedColumnName(table, f);
    const Value m1 = db.Scalar(QStringLiteral("SELECT Max([%1]) FROM [%2]").arg(field, table));
    const QString work = db.CheckedTableName(set.インポート用テーブル名);
    const QString newCol = db.CheckedColumnName(work, set.新フィールド名);
    long m2 = 0;
    auto rs = db.OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE 業務コード = ?").arg(newCol, work), kRsReadOnly, {gcode});
    // The work table's codes are read as text and compared as numbers here, since as texts 9 would
    // rank above 10. A text that is not a number counts as 0.
    for (; !rs->Eof(); rs->MoveNext()) m2 = std::max(m2, static_cast<long>(rs->Fields(0).StrOr().toLong()));
    // With 40 the highest stored and 42 the highest given in this import, the next is 43.
    const long next = std::max(m1.isNullOrEmpty() ? 0L : static_cast<long>(vb::CLng(m1)), m2) + 1;
    return QString::number(next);
}

// Decides for each record whether its entry exists here. A match lends its code and clears the
// record's add flag; otherwise a new code is given. Either way the file's code and this database's
// code go into the work table as a pair. No entry is stored here. After a refusal the result can
// still be true, as the abort flag stops the caller's loop.
bool CnvNewCode(InportContext& ctx, const QString& table, const InportFldList& sets, ImportBlock& block,
                const InportMikeisaiSet& set, std::vector<bool>& addFlags)
{
    Database& db = Input();
    const int32_t n = ctx.g->GCode;
    QString work, oldCol, newCol;
    if (!WorkTableNames(set, work, oldCol, newCol)) return false;
    const int level = RankLevelOfTable(set.テーブル名);
    const bool waterSystem = set.テーブル名 == QStringLiteral("水系_未掲載");
    try {
        const int count = static_cast<int>(block.records.size());
        for (int i = 1; i <= count; ++i) {
            const QString c = GetCsvValue(set.フィールド名, block, i);
            // A record without a code gets no pair, since nothing can refer to it. Its add flag
            // stays set, so its row is still stored.
            if (c.isEmpty()) continue;
            std::vector<std::pair<QString, QString>> checks;
            QStringList shown;
            for (int k = 0; k < 5; ++k) {
                const QString& name = set.CheckName[k];
                if (name.isEmpty()) {
                    checks.emplace_back(QString(), QString());
                    continue;
                }
                QString v = GetCsvNewValue(ctx, table, name, sets, block, i);
                if (work == QStringLiteral("T_Inp河川_未掲載") && name == QStringLiteral("水系コード")) {
                    // The water system's code in this database, looked up by the
                    // file's own code: the value above may be converted already
                    // (by the field's setting), and a converted code looked up
                    // again would name another water system of the file.
                    const Value got = db.Scalar(QStringLiteral("SELECT 水系コード FROM T_Inp水系_未掲載 WHERE 業務コード = ? AND 地整都道府県コード = ? AND "
                                                               "Csv水系コード = ?"),
                                                {n, GetCsvValue(QStringLiteral("地整都道府県コード"), block, i), GetCsvValue(name, block, i)});
                    if (!got.isNullOrEmpty()) v = vb::CStr(got);
                }
                checks.emplace_back(name, v);
                // The log shows the file's values, which the user can find in the set, and not the
                // converted ones used for the search.
                shown << name + QStringLiteral(" = ") + GetCsvValue(name, block, i);
            }
            // drop the unnamed ones, keeping the types aligned
            std::vector<std::pair<QString, QString>> named;
            InportMikeisaiSet typed = set;
            int used = 0;
            for (int k = 0; k < 5; ++k) {
                if (checks[static_cast<size_t>(k)].first.isEmpty()) continue;
                // Types move up together with the names. If slots 1 and 3 are in use, named has
                // two entries and typed holds the types of slots 1 and 3 in its first two places.
                typed.CheckType[used++] = set.CheckType[k];
                named.push_back(checks[static_cast<size_t>(k)]);
            }
            QString found;
            const QString line = QStringLiteral("\t%1件目: 既に同じデータが存在しています。（%2）").arg(i).arg(shown.join(QStringLiteral(" / ")));
            try {
                // The master comes first: an entry it lists takes the master's code and is not
                // added as unlisted.
                if (!set.マスタテーブル名.isEmpty()) found = FindByChecks(db, ctx, set.マスタテーブル名, set.フィールド名, named, typed);
                if (found.isEmpty()) found = FindByChecks(db, ctx, set.テーブル名, set.フィールド名, named, typed);
            } catch (const VbError&) {
                Refuse(QStringLiteral("[%1]テーブルのOPENに失敗しました。").arg(table));
                break;
            }
            if (!found.isEmpty()) {
                addFlags[static_cast<size_t>(i - 1)] = false;
                Log(line);
            } else {
                found = GetNewMiCode(ctx, n, sets, block, i, set);
                if (found.isEmpty() && set.テーブル名 != QStringLiteral("T_同定文献カタログ")) {
                    // the entry would keep the file's code, which may be another entry's here
                    Refuse(QStringLiteral("%1件目: 【%2】の新しいコードを割り当てられませんでした。（%3 = %4）").arg(i).arg(set.テーブル名, set.フィールド名, c));
                    break;
                }
            }
            if (set.テーブル名 == QStringLiteral("河川_未掲載") && !found.isEmpty()) {
                const QString detail = GetCsvValue(QStringLiteral("河川コード詳細"), block, i);
                // Keyed by the file's detailed code, with the first record of a code kept.
                // GetInportMstIndex and the two dam conversions read it, so the rivers have to be
                // handled before tables that refer to them.
                if (!detail.isEmpty() && !ctx.unlistedRiverIndex.contains(detail)) ctx.unlistedRiverIndex.insert(detail, found);
            }
            QStringList cols{QStringLiteral("業務コード"), u'[' + oldCol + u']', u'[' + newCol + u']'};
            // The literature catalogue can arrive here without a code; null is stored then.
            SqlParams params{n, c, found.isEmpty() ? Value::null() : Value(found)};
            if (level >= 0) {
                cols << QStringLiteral("目録階層コード");
                params.push_back(level);
            }
            if (waterSystem) {
                // A water system's code is unique only within its region, so the region is stored
                // with the pair and the searches for it compare both.
                cols << QStringLiteral("地整都道府県コード");
                params.push_back(TextOrNull(GetCsvValue(QStringLiteral("地整都道府県コード"), block, i)));
            }
            QStringList marks;
            for (int k = 0; k < cols.size(); ++k) marks << QStringLiteral("?");
            db.Execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(work, cols.join(u','), marks.join(u',')), params);
            // The pair just written may answer a look-up that a later record of this block makes,
            // so remembered answers are dropped after each insert.
            ctx.ForgetLookups();
        }
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<CnvNewCode>"), vbCritical, true, ShowErrors());
        LogErrorCause(e, QStringLiteral("<CnvNewCode>"));
        return false;
    }
}

bool InportFldDataMi(InportContext& ctx, const QString& table, const InportFldList& sets, ImportBlock& block,
                     const ExportTblData& entry)
{
    (void)entry;
    const int n = static_cast<int>(block.records.size());
    // One flag per record, all set at first; CnvNewCode clears those whose entry is already
    // stored.
    std::vector<bool> addFlags(static_cast<size_t>(n), true);
    InportMikeisaiSet set;
    if (!GetInportMikeisai(table, set)) return false;
    // All codes of the block are given before the first row is stored, because the conversions of
    // the rows read the pairs from the work table.
    if (!set.インポート用テーブル名.isEmpty() && !CnvNewCode(ctx, table, sets, block, set, addFlags)) return false;
    try {
        RecordsetPtr rs;
        try {
            // A condition that is never true opens an empty set, so InportDataAddNew adds each
            // record and cannot overwrite an existing entry.
            rs = Input().OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 0 = 1").arg(Input().CheckedTableName(table)), kRsDefault);
        } catch (const VbError&) {
            rs.reset();
        }
        if (!rs) {
            Refuse(QStringLiteral("テーブルのOPENに失敗しました。"));
            return true;
        }
        const std::vector<int> columns = InportColumns(*rs, sets);
        for (int r = 1; r <= n && !ToolState().RunAbortFlag; ++r) {
            if (ctx.prog && (r == n || ctx.ProgressDue())) ctx.prog->SetTblName(QStringLiteral("%1 (%2 / %3)").arg(table).arg(r).arg(n));
            if (!addFlags[static_cast<size_t>(r - 1)]) continue;
            if (!InportDataAddNew(ctx, *rs, table, sets, block, r, QString(), nullptr, &columns)) {
                Refuse(QStringLiteral("%1件目の登録に失敗しました。").arg(r));
                break;
            }
        }
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<InportFldDataMi>"), vbCritical, true, ShowErrors());
        LogErrorCause(e, QStringLiteral("<InportFldDataMi>"));
        return false;
    }
}

bool InportFldDataBunken(InportContext& ctx, const QString& table, const InportFldList& sets, ImportBlock& block,
                         const ExportTblData& entry)
{
    (void)entry;
    // Handles one record at a time: search, add if missing, note the pair. Since each row is
    // stored before the next search, two equal records of the file with check fields end up as one
    // stored row, with both old keys pointing to it.
    Database& db = Input();
    InportMikeisaiSet set;
    if (!GetInportMikeisai(table, set)) return false;
    QString work, oldCol, newCol;
    if (!WorkTableNames(set, work, oldCol, newCol)) return false;
    const int32_t gcode = ctx.g->GCode;
    try {
        const QString t = db.CheckedTableName(table);
        const QString keyField = db.CheckedColumnName(t, set.フィールド名);
        const int n = static_cast<int>(block.records.size());
        for (int i = 1; i <= n && !ToolState().RunAbortFlag; ++i) {
            if (ctx.prog && (i == n || ctx.ProgressDue())) ctx.prog->SetTblName(QStringLiteral("%1 (%2 / %3)").arg(table).arg(i).arg(n));
            const QString key = GetCsvValue(set.フィールド名, block, i);
            // Here a record without a key is left out altogether.
            if (key.isEmpty()) continue;
            QStringList conds, shown;
            SqlParams params;
            bool anyCheck = false;
            for (int k = 0; k < 5; ++k) {
                const QString& name = set.CheckName[k];
                if (name.isEmpty()) continue;
                anyCheck = true;
                const QString col = db.CheckedColumnName(t, name);
                QString v = GetCsvValue(name, block, i);
                // Stored rows hold real line breaks, so the file's marker is replaced before the
                // comparison; otherwise a text with several lines would not be recognised and
                // would be added again.
                v.replace(QString::fromUtf16(kCrLfMarker), QStringLiteral("\r\n"));
                shown << name + QStringLiteral(" = ") + v;
                if (v.isEmpty()) {
                    // An empty text may be stored as null or, in a required text column, as an
                    // empty string, so both count as equal. A number column has null alone.
                    conds << (set.CheckType[k] != 0 ? QStringLiteral("[%1] Is Null").arg(col)
                                                     : QStringLiteral("([%1] Is Null Or [%1] = '')").arg(col));
                } else if (set.CheckType[k] != 0) {
                    if (!IsNumberText(v)) {
                        // A text cannot equal a number column, so the condition is made false and
                        // the record is treated as new.
                        conds << QStringLiteral("0 = 1");
                        continue;
                    }
                    conds << QStringLiteral("[%1] = ?").arg(col);
                    params.push_back(Value(v.trimmed().toDouble()));
                } else {
                    conds << QStringLiteral("[%1] = ?").arg(col);
                    params.push_back(v);
                }
            }
            QString newKey;
            // Without check fields nothing tells two rows apart: every row is added.
            Value stored;
            if (anyCheck) {
                try {
                    stored = db.Scalar(QStringLiteral("SELECT [%1] FROM [%2] WHERE %3").arg(keyField, t, conds.join(QStringLiteral(" AND "))), params);
                } catch (const VbError&) {
                    Refuse(QStringLiteral("[%1]テーブルのOPENに失敗しました。").arg(table));
                    break;
                }
            }
            if (stored.isNullOrEmpty()) {
                // Opens a set without rows, as keys are not 0, so that the call below adds.
                auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE [%2] = 0").arg(t, keyField), kRsDefault);
                if (!InportDataAddNew(ctx, *rs, table, sets, block, i, keyField, &newKey)) {
                    Refuse(QStringLiteral("%1件目の登録に失敗しました。").arg(i));
                    break;
                }
                // A key that did not come back as a number is noted as 0.
                if (!IsNumberText(newKey)) newKey = QStringLiteral("0");
            } else {
                newKey = vb::CStr(stored);
                Log(QStringLiteral("\t%1件目: 既に同じデータが存在しています。（%2）").arg(i).arg(shown.join(QStringLiteral(" / "))));
            }
            db.Execute(QStringLiteral("INSERT INTO [%1] (業務コード, [%2], [%3]) VALUES (?, ?, ?)").arg(work, oldCol, newCol), {gcode, key, newKey});
        }
        // Once at the end is enough, because the search above asks the table directly and does not
        // use remembered answers.
        ctx.ForgetLookups();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<InportFldDataBunken>"), vbCritical, true, ShowErrors());
        LogErrorCause(e, QStringLiteral("<InportFldDataBunken>"));
        return false;
    }
}

// ---------------------------------------------------------------- stamps

bool SetUpDateTbl(int32_t gcode, const QString& table)
{
    // Records that the table changed, in up to two ways: today's date in T_データ更新日, and a notice by
    // project or by literature entry. Some tables get just one of them or none. False makes
    // InportTable refuse the import.
    if (table == QStringLiteral("T_同定文献カタログ")) return true;
    TableRegistryRow row;
    const int found = LookupTableRegistry(table, row);
    if (found < 0) {
        Log(QStringLiteral("\t[テーブル名称マスタ]テーブルのOPENに失敗しました。"));
        return false;
    }
    if (found == 0) return true;  // a table the registry does not list keeps no stamp
    static const QStringList checkTables{
        QStringLiteral("T_魚類種名エラーチェック情報"), QStringLiteral("T_底生種名エラーチェック情報"), QStringLiteral("T_植物種名エラーチェック情報"),
        QStringLiteral("T_鳥類種名エラーチェック情報"), QStringLiteral("T_両爬哺種名エラーチェック情報"), QStringLiteral("T_昆虫種名エラーチェック情報"),
        QStringLiteral("T_プランクトン種名エラーチェック情報")};
    try {
        // These two tables get no date, only the notice further down.
        const bool previousData = table == QStringLiteral("T_前回調査データ") || table == QStringLiteral("T_前回調査データ_ダム湖");
        if (!previousData) {
            Database& db = Input();
            // Updates first and inserts when no row was changed, which leaves one row for each
            // project and table.
            const long changed = db.Execute(QStringLiteral("UPDATE T_データ更新日 SET 更新日 = ? WHERE 業務コード = ? AND 様式分類コード = ? AND テーブル番号 = ?"),
                                            {Value(QDate::currentDate()), gcode, static_cast<int>(row.様式分類コード), row.テーブル番号});
            if (changed == 0)
                db.Execute(QStringLiteral("INSERT INTO T_データ更新日 (業務コード, 様式分類コード, テーブル番号, 更新日) VALUES (?, ?, ?, ?)"),
                           {gcode, static_cast<int>(row.様式分類コード), row.テーブル番号, Value(QDate::currentDate())});
        }
        // The species-check result tables have their date by now and need no notice.
        if (checkTables.contains(table)) return true;
        if (table.startsWith(QStringLiteral("T_前回調査"))) {
            // Previous-survey rows belong to catalogue entries: their notices go by カタログコード.
            const bool dam = table.endsWith(QStringLiteral("_ダム湖"));
            const QString parent = dam ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
            QStringList codes;
            auto rs = Input().OpenRecordset(QStringLiteral("SELECT カタログコード FROM [%1] WHERE 業務コード = ? GROUP BY カタログコード ORDER BY カタログコード")
                                                .arg(parent),
                                            kRsReadOnly, {gcode});
            for (; !rs->Eof(); rs->MoveNext())
                if (!rs->Fields(0).IsNull()) codes << QString::number(rs->Fields(0).Lng());
            // The entries go over as one list such as 3,7,12, with duplicates removed by the
            // grouping and nulls left out.
            return SetLiteratureUpdate(codes.join(u','), row.種のチェックの有無, row.テーブル番号, kUpdateData, true);
        }
        return SetGyomuUpdate(gcode, kUpdateData, row.様式分類コード, row.テーブル番号, row.種のチェックの有無, true);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<SetUpDateTbl>"), vbCritical, true, ShowErrors());
        LogErrorCause(e, QStringLiteral("<SetUpDateTbl>"));
        return false;
    }
}

// ---------------------------------------------------------------- one file

namespace {

// The columns a set carries beside a table's own (what the export adds, the
// import's look-ups read them): the name column it writes after a coded
// column (名称フィールド of the name rules of エクスポートフィールド設定) and,
// for a table read through its parent, the parent's 業務コード and the
// parent keys (追加フィールド). Kept per table for the folder; as DbNameKey.
const QSet<QString>& ColumnsBesideTheTable(InportContext& ctx, const ExportTblData& entry)
{
    auto it = ctx.besideColumns.find(entry.テーブル名);
    if (it != ctx.besideColumns.end()) return it.value();
    QSet<QString> names;
    // A child table's rows do not carry the project or the parent's keys themselves; the export
    // adds them, so they are expected in the file although the table lacks them.
    if (!entry.親テーブル名.isEmpty()) {
        names << DbNameKey(QStringLiteral("業務コード"));
        for (const QString& k : entry.追加フィールド)
            if (!k.isEmpty()) names << DbNameKey(k);
    }
    try {
        auto rs = Input().OpenRecordset(QStringLiteral("SELECT f.名称フィールド FROM エクスポート設定 AS e INNER JOIN エクスポートフィールド設定 AS f "
                                                       "ON (e.分類 = f.分類) AND (e.TableNo = f.TableNo) WHERE e.テーブル名 = ? AND f.画像 = 0"),
                                        kRsReadOnly, {entry.テーブル名});
        for (; !rs->Eof(); rs->MoveNext())
            if (!rs->Fields(0).IsNull()) names << DbNameKey(rs->Fields(0).StrOr());
    } catch (const VbError& e) {
        StepFailed(e, QStringLiteral("<InportTable>"));
    }
    // The result is a reference into the context's hash and holds until something is inserted
    // there. The incomplete list of a failed query is kept too, with the abort flag set.
    return ctx.besideColumns.insert(entry.テーブル名, names).value();
}

// A column of the block that the table lacks and the export does not add
// (another version's column, or a renamed one) is passed over, as the
// import has always done, but never in silence: the log and the run's notes
// (the box it ends with) say which table, which column and how many values.
void NoteLeftOutColumns(InportContext& ctx, const ExportTblData& entry, const ImportBlock& block, const InportFldList& sets)
{
    const auto def = Def(ctx, entry.テーブル名);
    if (!def) return;
    const QSet<QString>* beside = nullptr;
    for (size_t j = 0; j < sets.size(); ++j) {
        const QString& name = block.fields.at(static_cast<qsizetype>(j));
        if (sets[j].Repeated || def->field(name)) continue;
        // Fetched at the first unknown column only, so a block whose columns all fit costs no
        // query. The pointer stays good because nothing in this loop adds to besideColumns after
        // that.
        if (!beside) beside = &ColumnsBesideTheTable(ctx, entry);
        if (beside->contains(DbNameKey(name))) continue;
        long values = 0;
        // Counts the non-empty cells, so the note tells how much was left out; a column without
        // any value is still noted, with 0.
        for (const QStringList& record : block.records)
            if (!record.value(static_cast<qsizetype>(j)).isEmpty()) ++values;
        const QString text = QStringLiteral("【%1】はこの表にない列のため、値%2件を取り込みませんでした。").arg(name).arg(values);
        Log(u'\t' + text);
        ctx.notes << QStringLiteral("《%1》").arg(entry.テーブル名) + text;
    }
}

}  // namespace

bool InportTable(InportContext& ctx, const std::vector<ExportTblData>& list, const QStringList& lines, int kind)
{
    CheckToolState& state = ToolState();
    // kind also steers LookupConverted, which remembers misses for the basic file alone. Answers
    // from the previous file are dropped because the work tables have changed since.
    ctx.kind = kind;
    ctx.ForgetLookups();
    ExchangeLog* runLog = ExchangeLog::Current();
    const QString file = ctx.g ? ctx.g->CsvPath[static_cast<size_t>(std::clamp(kind, 0, 3))] : QString();
    // Tells the run's log which file and table a message belongs to. It is set anew before each
    // block and cleared at the end, so a later cause is not put down to this file.
    const auto place = [&](const QString& table) {
        if (runLog) runLog->setPlace(QStringLiteral("File[%1]").arg(file) + (table.isEmpty() ? QString() : QStringLiteral("《%1》").arg(table)));
    };
    bool projectSeen = false;
    try {
        int index = 1;
        int guard = 0;
        while (index < lines.size()) {
            QCoreApplication::processEvents();
            if (state.RunAbortFlag) break;
            place(QString());
            if (++guard > lines.size()) {  // every block consumes a line: never reached unless the reader stalls
                Refuse(QStringLiteral("CSVファイルからの情報取得に失敗しました。"));
                break;
            }
            ImportBlock block;
            QString why;
            if (!GetTableData(lines, block, index, &why)) {
                place(block.table);
                if (!block.table.isEmpty()) Log(QStringLiteral("《%1》開始").arg(block.table));
                Refuse(QStringLiteral("%1行目: %2").arg(index).arg(why));
                Log(QStringLiteral("\tCSVファイルからの情報取得に失敗しました。"));
                if (!block.table.isEmpty()) Log(QStringLiteral("《%1》終了\r\n").arg(block.table));
                // Refuse has set the abort flag, so the next turn leaves the loop before index
                // matters again.
                continue;
            }
            place(block.table);
            if (ctx.prog && ctx.ProgressDue()) ctx.prog->SetTblName(block.table);
            Log(QStringLiteral("《%1》開始").arg(block.table));
            // Just the tables listed for this kind of file are taken; a table that is listed but
            // absent from the database is refused as well.
            const long at = FindExportTbl(list, block.table);
            if (at <= 0 || !TableExists(AppDb.InputDb, block.table)) {
                Refuse(QStringLiteral("%1行目: テーブル《%2》はこのファイルで取り込むテーブルではありません。").arg(block.tableLine).arg(block.table));
            } else if (IsProjectTable(block.table) && (projectSeen || block.records.size() != 1)) {
                // one project, one row: GetGCode took the first; another is another project under its key
                Refuse(QStringLiteral("%1行目: 業務の行は1件だけです（2件目の業務の行があります）。").arg(block.tableLine));
            } else {
                // Set before the rows are written, so a second block with a project table is
                // refused whatever became of the first.
                projectSeen = projectSeen || IsProjectTable(block.table);
                const ExportTblData& entry = list[static_cast<size_t>(at)];
                const QString table = entry.テーブル名;
                const InportFldList sets = GetInportFldList(ctx, block);
                NoteLeftOutColumns(ctx, entry, block, sets);
                bool ok = false;
                if (InportStepFails(QStringLiteral("table:") + table)) {
                    ok = false;
                } else switch (kind) {
                case 1: ok = InportFldData(ctx, table, sets, block, entry); break;
                case 2: ok = InportFldDataBunken(ctx, table, sets, block, entry); break;
                default: ok = InportFldDataMi(ctx, table, sets, block, entry); break;
                }
                // Done even when the writer reported a failure, and before the stamps, so no pair
                // stays queued for the next block.
                if (!FlushAutoPairs(ctx)) ok = false;  // the block's AutoNumber pairs are written before the next one
                if (ok && !state.RunAbortFlag) {
                    // The stamps tell the other programs the table changed (its
                    // species check and aggregation are due): an import that
                    // cannot write them is not committed.
                    if (!SetUpDateTbl(ctx.g->GCode, table)) Refuse(QStringLiteral("《%1》の更新日を記録できませんでした。").arg(table));
                } else if (!ok) {
                    Refuse(QStringLiteral("データの取り込みに失敗しました。"));
                }
            }
            Log(QStringLiteral("《%1》終了\r\n").arg(block.table));
            if (ctx.prog) ctx.prog->TableValCntUp();
        }
        if (runLog) runLog->setPlace(QString());
        // Refusals inside the loop do not return by themselves; the flag carries them here, and it
        // alone decides the result.
        return !state.RunAbortFlag;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<InportTable>"), vbCritical, true, ShowErrors());
        LogErrorCause(e, QStringLiteral("<InportTable>"));
        if (runLog) runLog->setPlace(QString());
        state.RunAbortFlag = true;
        return false;
    }
}

}  // namespace fendle::quandel
