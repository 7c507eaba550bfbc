// The code-to-name translation of the record export: a code column keeps its
// code and gains the code's name as a second field, read from the master the
// column's name selects; a few columns get fixed names, and the office and
// river columns get the official codes (mode "Ex") or their names ("Re").

#include "export/ProjectCsvExport.h"

#include "export/ExportCommon.h"
#include "foundation/DbAccess.h"
#include "foundation/FixedCodeLists.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <QHash>

namespace fendle {

namespace {

const QString kModeExport = QStringLiteral("Ex");
const QString kModeReport = QStringLiteral("Re");
// Stands between the parts of a cache key in GetCsvMasterName, so that different master, column
// and code texts cannot run together into the same key.
const QChar kSep(0x1f);

QString codeNamesQuoted(const QString& text) { return u'"' + text + u'"'; }

// A master lookup: the master, its key column ("" for the code column
// itself), its name column and an optional second name column.
struct NameRule {
    // The pointers must not be null: an absent key or second name is the empty string, and
    // ConvertCsvCode reads the first character of key to tell whether it is there.
    const char16_t* master;
    const char16_t* key;
    const char16_t* name;
    const char16_t* second;
};

// Column names and their masters. Where our masters name a column otherwise
// than the survey's description (魚類調査方法マスタ, 魚類生活型マスタ, and the
// water-area classes of 調査対象環境区分マスタ), the rule names ours.
const QHash<QString, NameRule>& nameRules()
{
    // Filled by the lambda on first use and only read afterwards. The lookup is by exact column
    // name, so full-width and half-width digits count as different: 天候コード２ is listed in its
    // full-width form, 見回り天候コード1 in its half-width one.
    static const QHash<QString, NameRule> rules = [] {
        QHash<QString, NameRule> h;
        // Gives one rule to several columns. A column listed again in a later call takes the later
        // rule, since insert replaces the entry.
        const auto add = [&h](std::initializer_list<const char16_t*> columns, NameRule r) {
            for (const char16_t* c : columns) h.insert(QString::fromUtf16(c), r);
        };
        add({u"分野コード"}, {u"分野マスタ", u"", u"分野名L", u""});
        add({u"河川区分コード"}, {u"河川区分マスタ", u"", u"河川区分名", u""});
        // The columns of such a group do not carry the master's key name, so the key must be
        // given: 対象位置 = 1 is looked up as 左右岸コード = 1.
        add({u"左右岸コード", u"対象位置", u"合流先分派元左右岸"}, {u"左右岸マスタ", u"左右岸コード", u"左右岸", u""});
        add({u"項目コード"}, {u"調査スケジュール項目", u"", u"項目名１", u"項目名２"});
        add({u"作図コード"}, {u"作図マスタ", u"", u"作図内容", u""});
        add({u"セグメント区分コード"}, {u"セグメント区分マスタ", u"", u"セグメント区分", u""});
        add({u"感潮の有無", u"汽水域の有無", u"干潟の有無", u"高水護岸の有無1", u"高水護岸の有無2", u"高水植生の有無1", u"高水植生の有無2",
             u"低水護岸の有無1", u"低水護岸の有無2", u"低水植生の有無1", u"低水植生の有無2", u"堤外池の有無", u"堤外ワンドの有無",
             u"堤外湧水の有無", u"堤外河原の有無", u"堤外中州の有無", u"堤外横断施設の有無", u"写真の有無", u"標本の有無", u"一般公開",
             u"中州の有無", u"高水敷法面の有無", u"低水敷の有無", u"汀線の有無"},
            {u"有無マスタ", u"有無コード", u"内容", u""});
        add({u"河川形態コード"}, {u"河川形態マスタ", u"", u"河川形態", u""});
        add({u"季節コード"}, {u"季節マスタ", u"", u"季節", u""});
        add({u"河床材料コード", u"河床材料コード1", u"河床材料コード2", u"河床材料コード3"}, {u"河床材料マスタ", u"河床材料コード", u"河床材料", u""});
        add({u"水域環境区分コード"}, {u"調査対象環境区分マスタ", u"水域環境区分コード", u"水域環境区分", u""});
        add({u"礫の状態コード", u"礫の状況コード1", u"礫の状況コード2", u"礫の状況コード3"}, {u"礫の状態マスタ", u"礫の状態コード", u"礫の状態", u""});
        // 見回り天候コード1-3 are the weather of the trap inspections, named like 設置天候コード.
        add({u"天候コード", u"設置天候コード", u"天候コード２", u"見回り天候コード1", u"見回り天候コード2", u"見回り天候コード3"},
            {u"天候マスタ", u"天候コード", u"天候", u""});
        add({u"魚介類調査方法コード"}, {u"魚類調査方法マスタ", u"魚類調査方法コード", u"魚類調査方法", u""});
        add({u"魚介類生活型コード"}, {u"魚類生活型マスタ", u"魚類生活型コード", u"魚類生活型", u""});
        add({u"風の状況コード", u"設置風の状況コード"}, {u"風の状況マスタ", u"風の状況コード", u"風の状況", u""});
        add({u"採集方法コード"}, {u"採集方法マスタ", u"", u"採集方法", u""});
        add({u"両爬哺分類コード"}, {u"両爬哺分類マスタ", u"", u"両爬哺分類", u""});
        add({u"観察内容確認コード"}, {u"観察内容確認マスタ", u"", u"観察内容確認", u""});
        add({u"観察内容状態コード"}, {u"観察内容状態マスタ", u"", u"観察内容状態", u""});
        add({u"性別コード"}, {u"性別マスタ", u"", u"性別", u""});
        add({u"干潟の河床材料コード"}, {u"干潟の河床材料マスタ", u"", u"干潟の河床材料", u""});
        add({u"底生調査区分コード"}, {u"底生調査区分マスタ", u"", u"底生調査区分", u""});
        add({u"底生環境区分コード"}, {u"底生環境区分", u"", u"底生環境区分", u""});
        add({u"確認区間コード"}, {u"確認区間マスタ", u"", u"確認区間", u""});
        add({u"植生基本分類コード"}, {u"植生基本分類マスタ", u"", u"植生基本分類名", u"植生基本細分類名"});
        add({u"植生群落コード"}, {u"植生群落マスタ", u"", u"植生群落名", u""});
        add({u"堤防区分コード"}, {u"堤防区分マスタ", u"", u"堤防区分", u""});
        add({u"群落地形コード"}, {u"群落地形マスタ", u"", u"群落地形", u""});
        add({u"群落環境コード"}, {u"群落環境マスタ", u"", u"群落環境", u""});
        add({u"群落土湿コード"}, {u"群落土湿", u"", u"群落土湿", u""});
        add({u"群落土性コード"}, {u"群落土性", u"", u"群落土性", u""});
        add({u"植生階層コード"}, {u"植生階層マスタ", u"", u"植生階層名", u""});
        // The master's key is named after the form of the colony (集団分布形態コード) and not after the
        // column, so an empty key would ask for a field of the wrong name.
        add({u"集団分布地コード"}, {u"集団分布地マスタ", u"集団分布形態コード", u"集団分布形態", u""});
        add({u"環境類型コード", u"環境類型コード1", u"環境類型コード2", u"環境類型コード3"}, {u"環境類型マスタ", u"環境類型コード", u"環境類型", u""});
        add({u"植生粗密コード"}, {u"植生粗密マスタ", u"", u"植生粗密", u""});
        add({u"土壌湿り具合コード"}, {u"土壌湿り具合マスタ", u"", u"土壌湿り具合", u""});
        add({u"鳥類位置コード"}, {u"鳥類位置マスタ", u"", u"鳥類位置", u""});
        add({u"鳥類利用形態区分コード1", u"鳥類利用形態区分コード2", u"鳥類利用形態区分コード3", u"鳥類利用形態区分コード4",
             u"鳥類利用形態区分コード5"},
            {u"鳥類利用形態区分コード", u"鳥類利用形態区分コード", u"鳥類利用形態区分", u""});
        add({u"繁殖行動コード"}, {u"繁殖行動マスタ", u"", u"繁殖行動", u""});
        add({u"鳥類保護区分コード"}, {u"鳥類保護区分マスタ", u"", u"鳥類保護区分", u""});
        add({u"調査手法コード"}, {u"調査手法マスタ", u"", u"調査手法", u""});
        return h;
    }();
    return rules;
}

bool isOfficeColumn(const QString& column) { return column == u"事務所コード"; }
bool isRiverColumn(const QString& column)
{
    return column == u"河川コード" || column == u"合流先分派元河川コード" || column == u"河川コード２";
}

}  // namespace

// Names the second table that is searched together with a master, or gives an empty string. In
// GetCsvMasterName the empty answer also means that the lookup goes to MasterDb instead of
// InputDb.
QString GetCsvMikeisaiTable(const QString& master)
{
    return master == u"河川マスタ" ? QStringLiteral("河川_未掲載") : QString();
}

// Runs one lookup and turns its outcome into a value that can be cached. A refused open and a
// VbError both become Found::Failed with the words for the user; a recordset without rows leaves l
// as it was constructed. Nothing is reported here; that is left to answer, which knows the row's
// message.
m_ExportSub::Lookup m_ExportSub::lookUp(const QString& table, const std::function<bool(RecordsetPtr&)>& open,
                                        const std::function<QString(Recordset&)>& read)
{
    Lookup l;
    RecordsetPtr rs;
    try {
        if (!open(rs)) {
            l.found = Found::Failed;
            l.text = cannotOpen(table);
        } else if (!rs->Eof()) {
            l.found = Found::Yes;
            l.text = read(*rs);
        }
    } catch (const VbError& e) {
        l.found = Found::Failed;
        l.text = cannotRead(table, e.info().description);
    }
    // Reached after the catch as well, so a recordset whose reading threw a VbError is closed too.
    CloseRecordset(rs);
    return l;
}

// Turns a stored outcome into the name or into none. A missing code adds a message and the export
// can go on, while a failed read goes to stopRun. Since this runs for cached outcomes too, a
// missing code is reported for each row that holds it.
QString m_ExportSub::answer(const Lookup& l, const QString& notFound, const QString& none, QStringList& messages)
{
    switch (l.found) {
    case Found::Yes: return l.text;
    case Found::No: AppendMessageLine(messages, notFound); break;
    case Found::Failed: stopRun(l.text, messages); break;
    }
    return none;
}

QString m_ExportSub::cannotOpen(const QString& table) { return QStringLiteral("%1のオープンに失敗しました。").arg(table); }

QString m_ExportSub::cannotRead(const QString& table, const QString& reason)
{
    return QStringLiteral("%1を読めませんでした（%2）。").arg(table, reason);
}

void m_ExportSub::stopRun(const QString& words, QStringList& messages)
{
    // The first failure wins: once one is on record, later ones neither replace its words nor add
    // a message.
    if (ReadFailed()) return;
    readFailure_ = words + QStringLiteral("処理を中断します。");
    ReportExportError(readFailure_, messages);
}

// Row 0 or less means that the failure belongs to the table as a whole, and the position is left
// out. Otherwise row 3 and column 距離１ give "3行目 距離１: " before the description. A
// CsvUnwritableValue was read well enough but cannot be written, so its words do not pass through
// cannotRead.
void m_ExportSub::stopAtTable(const QString& table, int32_t row, const QString& column, const VbError& e, QStringList& messages)
{
    const QString at = row > 0 ? QString::number(row) + QStringLiteral("行目 ") + column + QStringLiteral(": ") : QString();
    if (dynamic_cast<const CsvUnwritableValue*>(&e))
        stopRun(table + u' ' + at + e.info().description, messages);
    else
        stopRun(cannotRead(table, at + e.info().description), messages);
}

// Gets a code's name from a master, asking the database once per combination of master, columns
// and code. The row number serves only the message about a missing code and is therefore no part
// of the cache key.
QString m_ExportSub::GetCsvMasterName(const QString& master, const QString& keyColumn, const Value& code, const QString& nameColumn,
                                      QStringList& messages, int32_t row, const QString& secondNameColumn)
{
    const QString codeText = vb::CStr(code);
    const QString cacheKey = master + kSep + keyColumn + kSep + codeText + kSep + nameColumn + kSep + secondNameColumn;
    auto it = names_.find(cacheKey);
    // Missing codes and failures are stored as well as names, so a code that was not found is not
    // queried again for the next row.
    if (it == names_.end()) {
        QString select = QStringLiteral("SELECT [%1]").arg(nameColumn);
        if (!secondNameColumn.isEmpty()) select += QStringLiteral(", [%1]").arg(secondNameColumn);
        // arg works on the literal after the plus only, so the column names already in select are
        // not searched for place markers.
        const QString part = select + QStringLiteral(" FROM [%1] WHERE [%2] = ?").arg(master, keyColumn);
        const QString twin = GetCsvMikeisaiTable(master);
        // With a twin, the text holds two SELECTs with one placeholder each, which is why the code
        // is passed twice. Both must select the same columns in the same order for the UNION.
        const auto open = [&](RecordsetPtr& rs) {
            if (!twin.isEmpty())
                return AppDb.InputDb && AppDb.InputDb->TableExists(master) &&
                       OpenRecordset(master, rs, part + QStringLiteral(" UNION ") + select + QStringLiteral(" FROM [%1] WHERE [%2] = ?").arg(twin, keyColumn),
                                     true, kRsReadOnly, {code, code});
            // A master our set lacks fails like one that cannot be opened, without the retry question.
            return AppDb.MasterDb && AppDb.MasterDb->TableExists(master) && OpenRecordsetDb(AppDb.MasterDb, master, rs, part, true, kRsReadOnly, {code});
        };
        // An empty second name adds no trailing space: 項目名１ "A" with 項目名２ "B" gives "A B", and "A"
        // alone stays "A".
        const auto read = [&](Recordset& rs) {
            const QString first = rs.Fields(0).StrOr();
            const QString second = secondNameColumn.isEmpty() ? QString() : rs.Fields(1).StrOr();
            return second.isEmpty() ? first : first + u' ' + second;
        };
        it = names_.insert(cacheKey, lookUp(master, open, read));
    }
    return answer(*it, QString::number(row) + QStringLiteral("行目: ") + keyColumn + QStringLiteral(" = ") + codeText + QStringLiteral("のデータはありません。"),
                  QString(), messages);
}

// Fills both halves of the cell: value gets the code, masterName the quoted name. A completely
// empty masterName comes only from office and river columns in mode "Ex"; in the other cases a
// missing name still gives a pair of quotes.
void m_ExportSub::ConvertCsvCode(int16_t, const QString& table, const QString& column, const Value& value, CsvCell& cell, int32_t row,
                                 QStringList& messages, const QString& mode)
{
    const bool officeOrRiver = isOfficeColumn(column) || isRiverColumn(column);
    // Null and -1 are "not set" (a Yes/No value is never taken for -1).
    const bool notSet = value.isNullOrEmpty() || (value.type() != Value::Type::Boolean && value.isNumber() && value.rawNumber() == -1);
    if (notSet) {
        if (officeOrRiver && mode == kModeExport) {
            cell.value = QStringLiteral("\"Null\"");
            cell.masterName.clear();
        } else {
            cell.value = QStringLiteral("Null");
            cell.masterName = QStringLiteral("\"\"");
        }
        return;
    }
    cell.value = vb::CStr(value);
    cell.masterName.clear();
    const QString context = QString::number(row) + QStringLiteral("行目");
    QString name;
    if (officeOrRiver) {
        if (mode == kModeExport) {
            cell.value = isOfficeColumn(column) ? GetCsvJimusyoCode(vb::CLng(value), messages, context)
                                                : GetCsvKasenCode(vb::CLng(value), messages, context);
            return;
        }
        // In a mode other than "Ex" and "Re" the code stays as it is and the name is an empty pair
        // of quotes. Both masters are keyed by an Index column, so the three river columns share
        // the same lookup.
        if (mode == kModeReport) {
            name = isOfficeColumn(column)
                       ? GetCsvMasterName(QStringLiteral("事務所マスタ"), QStringLiteral("事務所Index"), value, QStringLiteral("事務所名"), messages, row, QString())
                       : GetCsvMasterName(QStringLiteral("河川マスタ"), QStringLiteral("河川Index"), value, QStringLiteral("河川名"), messages, row, QString());
        }
    } else if (column == u"システム使用種別コード") {
        // The list has to be built before it is searched. A code that is not in it gives an empty
        // name and no message.
        BuildSystemUseList();
        if (const CodeNameItem* item = FindCodeItem(SystemUseList, vb::CLng(value))) name = item->name;
    } else if (column == u"エラー種別") {
        const int32_t v = vb::CLng(value);
        // Whatever is neither 1 nor 2 counts as エラー, so 0 and 7 do too.
        name = v == 1 ? QStringLiteral("注意") : v == 2 ? QStringLiteral("警告") : QStringLiteral("エラー");
    } else if (column == u"対処済みフラグ") {
        name = vb::CBool(value) ? QStringLiteral("対処済み") : QStringLiteral("未対処");
    } else if (column == u"区分コドラート") {
        // The column holds two sorts of value: up to 99 the number is its own name (12 gives
        // "12"), above that it is a code of 底生環境区分 (100 is looked up).
        if (vb::CDbl(value) > 99)
            name = GetCsvMasterName(QStringLiteral("底生環境区分"), QStringLiteral("底生環境区分コード"), value, QStringLiteral("底生環境区分"),
                                    messages, row, QString());
        else
            name = vb::CStr(value);
    } else if (column == u"調査区分") {
        // Only tables whose name starts with T_植物 name this code; elsewhere, and for values other
        // than 1 to 3, the name is empty.
        if (table.startsWith(QStringLiteral("T_植物"))) {
            const int32_t v = vb::CLng(value);
            name = v == 1 ? QStringLiteral("植物相調査") : v == 2 ? QStringLiteral("植物群落調査") : v == 3 ? QStringLiteral("植生断面調査") : QString();
        }
    } else if (column == u"特定種指定区分コード") {
        // named by nothing
    } else {
        // A column without a rule gets an empty name and no message, so a new code column needs an
        // entry in nameRules to be named.
        const auto it = nameRules().constFind(column);
        if (it != nameRules().constEnd()) {
            // For 季節コード the key is empty and the query asks for 季節コード itself; for 設置天候コード it asks
            // for 天候コード.
            const QString key = *it->key ? QString::fromUtf16(it->key) : column;
            name = GetCsvMasterName(QString::fromUtf16(it->master), key, value, QString::fromUtf16(it->name), messages, row,
                                    QString::fromUtf16(it->second));
        }
    }
    cell.masterName = codeNamesQuoted(name);
}

// Forgets the names, the codes and the recorded failure together. If names_ stayed, later lookups
// would answer from data read earlier; if readFailure_ stayed, stopRun could keep quiet about a
// new failure.
void m_ExportSub::ResetLookups()
{
    names_.clear();
    officeCodes_.clear();
    riverCodes_.clear();
    readFailure_.clear();
}

}  // namespace fendle
