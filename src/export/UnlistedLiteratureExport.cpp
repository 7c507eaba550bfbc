// The second flavour of the project CSV export: the CSV file of the user's
// unlisted entries (kind 0: the twelve "_未掲載" tables, whole, under their
// conditions) or of the project's previous-survey literature (kind 1).

#include "export/ProjectCsvExport.h"

#include "export/ExportCommon.h"
#include "foundation/DbAccess.h"
#include "foundation/Settings.h"
#include "platform/db/Recordset.h"

namespace fendle {

namespace {

// The rank ladder of the catalog: each rank and the one above it.
const char16_t* const kRanks[] = {u"門", u"亜門", u"綱", u"亜綱", u"目", u"科", u"亜科", u"属", u"種"};

}  // namespace

// Empty names hold places in the list and are skipped by ExportBunkenMikeisaiCsv, so positions
// count. Kind 1 puts T_前回調査 at index 2 and its data table at index 4; otherwise index 0 is empty,
// the nine ranks of kRanks fill 1 to 9 from 門 to 種, and 異名, 水系 and 河川 follow at 10 to 12.
QStringList m_ExportSub::GetCsvMikeisaiTableList(int kind)
{
    if (kind == 1) return {QString(), QString(), QStringLiteral("T_前回調査"), QString(), QStringLiteral("T_前回調査データ")};
    QStringList list = {QString()};
    for (const char16_t* r : kRanks) list << QString::fromUtf16(r) + QStringLiteral("_未掲載");
    list << QStringLiteral("異名_未掲載") << QStringLiteral("水系_未掲載") << QStringLiteral("河川_未掲載");
    return list;
}

// Fills the columns of one table in the order they are written, each with its kind, and the WHERE
// text without the keyword. Both outputs are cleared first, so a table name no branch knows comes
// back with no columns, which WriteCsvMikeisaiTable takes as nothing to write.
void m_ExportSub::GetCsvMikeisaiFields(const QString& table, CsvColumnList& columns, QString& condition)
{
    columns.clear();
    condition.clear();
    const auto add = [&columns](std::initializer_list<std::pair<QString, const QString*>> cols) {
        for (const auto& [name, kind] : cols) columns.push_back({name, *kind});
    };
    const QString* N = &kCsvKindNumber;
    const QString* T = &kCsvKindText;
    if (table == u"水系_未掲載") {
        add({{QStringLiteral("地整都道府県コード"), N}, {QStringLiteral("水系コード"), N}, {QStringLiteral("水系名"), T},
             {QStringLiteral("正規水系コード"), N}, {QStringLiteral("追加日"), T}, {QStringLiteral("備考"), T}});
        // Selects the rows whose 正規水系コード is still unset: 0 and Null pass, 12 does not. The Is Null
        // half is needed because in SQL a comparison of Null with 0 is not true.
        condition = QStringLiteral("正規水系コード = 0 Or 正規水系コード Is Null");
    } else if (table == u"河川_未掲載") {
        add({{QStringLiteral("地整都道府県コード"), N}, {QStringLiteral("水系コード"), N}, {QStringLiteral("河川コード"), T},
             {QStringLiteral("次数"), T}, {QStringLiteral("河川名"), T}, {QStringLiteral("河川コード詳細"), T}, {QStringLiteral("河川Index"), N},
             {QStringLiteral("正規河川コード"), T}, {QStringLiteral("追加日"), T}, {QStringLiteral("備考"), T}});
        // This code is a text column, so it is compared with the string '0' and not with a number
        // as in the other tables.
        condition = QStringLiteral("正規河川コード = '0' Or 正規河川コード Is Null");
    } else if (table == u"種_未掲載") {
        add({{QStringLiteral("属コード"), N}, {QStringLiteral("種コード"), N}, {QStringLiteral("整列番号"), N}, {QStringLiteral("学名"), T},
             {QStringLiteral("生物種細分類コード"), N}, {QStringLiteral("種和名"), T}, {QStringLiteral("種小名"), T}, {QStringLiteral("亜種小名"), T},
             {QStringLiteral("変種小名"), T}, {QStringLiteral("品種小名"), T}, {QStringLiteral("追加位置種コード"), N},
             {QStringLiteral("相対追加位置"), N}, {QStringLiteral("正規種コード"), N}, {QStringLiteral("目録マスタ登録日"), T},
             {QStringLiteral("追加日"), T}});
        condition = QStringLiteral("正規種コード = 0 Or 正規種コード Is Null");
    } else if (table == u"門_未掲載") {
        add({{QStringLiteral("門コード"), N}, {QStringLiteral("整列番号"), N}, {QStringLiteral("門和名"), T}, {QStringLiteral("門"), T},
             {QStringLiteral("追加位置門コード"), N}, {QStringLiteral("相対追加位置"), N}, {QStringLiteral("正規門コード"), N},
             {QStringLiteral("目録マスタ登録日"), T}, {QStringLiteral("追加日"), T}});
        condition = QStringLiteral("正規門コード = 0 Or 正規門コード Is Null");
    } else if (table == u"異名_未掲載") {
        // No condition is set here, so every row goes out, whatever its 削除フラグ holds.
        add({{QStringLiteral("種コード"), N}, {QStringLiteral("整列番号"), N}, {QStringLiteral("異名和名"), T}, {QStringLiteral("追加日"), T},
             {QStringLiteral("削除フラグ"), T}, {QStringLiteral("削除日"), T}});
    } else {
        // 亜門 … 属: the rank R of the table and P, the rank above it.
        for (int i = 1; i + 1 < static_cast<int>(std::size(kRanks)); ++i) {
            // The loop runs i from 1 to 7. 門 (0) has no rank above it and 種 (8) has columns of its
            // own, so both are handled by the branches before.
            const QString r = QString::fromUtf16(kRanks[i]);
            if (table != r + QStringLiteral("_未掲載")) continue;
            const QString p = QString::fromUtf16(kRanks[i - 1]);
            // For 綱_未掲載, i is 2, r is 綱 and p is 亜門: the columns begin 亜門コード, 綱コード, 整列番号, 綱和名, 綱
            // and go on with 追加位置綱コード.
            add({{p + QStringLiteral("コード"), N}, {r + QStringLiteral("コード"), N}, {QStringLiteral("整列番号"), N},
                 {r + QStringLiteral("和名"), T}, {r, T}, {QStringLiteral("追加位置") + r + QStringLiteral("コード"), N},
                 {QStringLiteral("相対追加位置"), N}, {QStringLiteral("正規") + r + QStringLiteral("コード"), N},
                 {QStringLiteral("目録マスタ登録日"), T}, {QStringLiteral("追加日"), T}});
            // One arg() call replaces both %1 marks, giving "正規綱コード = 0 Or 正規綱コード Is Null" for 綱.
            condition = QStringLiteral("正規%1コード = 0 Or 正規%1コード Is Null").arg(r);
        }
    }
}

// Reads the whole table into data before adding a line to out, because the head carries the row
// count and a failed reading must leave out without a part of the table. The log gets an "S" line
// at the start and an "E" line after a complete table.
void m_ExportSub::WriteCsvMikeisaiTable(CsvLines& out, const QString& table, int16_t bunyaCode, QStringList& messages)
{
    CsvColumnList columns;
    QString condition;
    GetCsvMikeisaiFields(table, columns, condition);
    if (columns.empty()) return;
    RecordsetPtr rs;
    const QString sql = QStringLiteral("SELECT * FROM ") + table + u' ' + (condition.isEmpty() ? QString() : QStringLiteral("WHERE ") + condition);
    // A table that cannot be opened (the retry question declined) stops the run.
    if (!OpenRecordset(table, rs, sql, true, kRsReadOnly)) {
        // The usual "S" line comes after the opening, so it is added here to put the table's name
        // before the message of the stop.
        AddLogLine(table, QStringLiteral("S"), messages);
        stopRun(cannotOpen(table), messages);
        return;
    }
    // An empty table leaves no trace: neither a head in the file nor a line in the log.
    if (rs->Eof()) {
        CloseRecordset(rs);
        return;
    }
    AddLogLine(table, QStringLiteral("S"), messages);
    CsvTableData data;
    int32_t row = 0;
    // row and column live outside the try block so that the handler can name the place reached.
    QString column;
    try {
        // Finds each column's position in the recordset once for all rows; a negative position
        // makes the loop below pass a Null value for that column.
        const std::vector<int> source = CsvPositionSources(*rs, columns, {}, table, messages);
        for (; !rs->Eof(); rs->MoveNext()) {
            ++row;
            std::vector<CsvCell>& cells = data.emplace_back(columns.size());
            for (size_t c = 0; c < columns.size(); ++c) {
                column = columns[c].name;
                FormatCsvValue(bunyaCode, table, column, row, source[c] >= 0 ? rs->Fields(source[c]).Value() : Value::null(), cells[c],
                               columns[c].kind, messages, QStringLiteral("Ex"));
            }
            // A name that could not be looked up stops the run (said).
            if (ReadFailed()) {
                CloseRecordset(rs);
                return;
            }
        }
        CloseRecordset(rs);
        // Runs after the last row is read, so the count is final. The record lines below are
        // numbered from 1 in reading order.
        WriteCsvTableHead(out, table, static_cast<int32_t>(data.size()));
        int32_t r = 0;
        for (const std::vector<CsvCell>& cells : data) out << CsvRecordLine(++r, QString(), cells);
    } catch (const VbError& e) {
        // A reading that fails on its way stops the run: no file leaves the table out.
        CloseRecordset(rs);
        // If the failure comes before the first row, for instance while positions are looked up,
        // row is still 0 and column is empty.
        stopAtTable(table, row, column, e, messages);
        return;
    }
    AddLogLine(table, QStringLiteral("E"), messages);
}

// The target and the project data are checked before any table is read. The lines are gathered in
// memory and handed to WriteExportFiles at the very end, so each early return leaves without
// writing the new CSV.
bool m_ExportSub::ExportBunkenMikeisaiCsv(int32_t gyomuCode, int16_t bunyaCode, const QString& fileName, int kind, QStringList& messages)
{
    ResetLookups();
    if (!CheckExportTarget(fileName, messages)) return false;
    const QString csvFolder = AppConfig.ChkPath + QStringLiteral("Csv/");
    if (!RecoverExportTarget(csvFolder + fileName + QStringLiteral(".Csv"), messages)) return false;
    CsvGyomuRecord gyomu;
    gyomu.業務コード = gyomuCode;
    gyomu.分野コード = bunyaCode;
    if (!GetCsvGyomuData(gyomu, messages, true)) return false;
    CsvVerData ver;
    if (!GetCsvVerData(ver, messages)) return false;
    const QStringList tables = GetCsvMikeisaiTableList(kind);

    CsvLines csv;
    csv << QStringLiteral("File,\"%1\"").arg(kind == 0 ? QStringLiteral("未掲載") : QStringLiteral("文献"));
    WriteCsvVerLine(csv, ver);
    for (const QString& table : tables) {
        if (table.isEmpty()) continue;
        if (kind == 0) {
            // Returns nothing: a failure inside shows through ReadFailed() after the branch.
            WriteCsvMikeisaiTable(csv, table, gyomu.分野コード, messages);
        } else {
            std::vector<CsvFieldDef> fields;
            CsvTableData data;
            QString shortName;
            // A false result by itself just leaves the table out and the loop goes on; the run
            // ends when ReadFailed() is also true.
            if (GetCsvTableData(gyomu, table, fields, data, shortName, messages, QStringLiteral("Ex"), 0))
                WriteCsvTableData(csv, shortName, gyomu, data, messages);
        }
        // A table or a lookup that could not be read (said) stops the run: no file.
        if (ReadFailed()) return false;
    }
    return WriteExportFiles({{csvFolder + fileName + QStringLiteral(".Csv"), csv}}, messages);
}

}  // namespace fendle
