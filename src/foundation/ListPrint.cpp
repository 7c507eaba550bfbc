/*
 * Prints a project's tables on form layouts and builds the message lines that such a run leaves
 * behind. PrintInputDataLists reads the project record, has BuildPrintHeader turn its codes into
 * names, then reads one table after another and hands it to PrintTableList. That function opens a
 * form at the first record of a page, fills fields numbered by their place on the page and sends
 * the page out when it is full. The form calls share PrintJobHandle, so a page must be opened
 * before its fields are printed and ended before the next one is opened.
 */
#include "foundation/ListPrint.h"

#include "foundation/ErrorBox.h"
#include "foundation/GeoLists.h"
#include "platform/print/FormPrinter.h"
#include "platform/ui/MessageService.h"

#include <QFileInfo>
#include <QHash>

namespace fendle {

long PrintJobHandle = 0;

// ---------------------------------------------------------------- message list

void AppendMessageLine(QStringList& list, const QString& line)
{
    // The empty element goes only into an empty list, so the first line lands at index 1 and a
    // list that already has lines just grows.
    if (list.isEmpty()) list << QString();
    list << line;
}

void AddLogLine(const QString& text, const QString& kind, QStringList& list)
{
    if (kind == u"S") AppendMessageLine(list, text + QStringLiteral(" 開始"));
    else if (kind == u"E") AppendMessageLine(list, text + QStringLiteral(" 終了"));
    else AppendMessageLine(list, QString());
}

void AddOpenFailedLine(const QString& text, QStringList& list)
{
    AppendMessageLine(list, text + QStringLiteral("のオープンに失敗しました。"));
}

void AddErrorLogLine(const QString& text, int lineNo, const ErrInfo& err, QStringList& list)
{
    AppendMessageLine(list, text + u' ' + QString::number(lineNo) + QStringLiteral("行目") + QStringLiteral(": ") +
                                err.description + u'[' + QString::number(err.number) + u']');
}

bool ShowAbortMessageList()
{
    ShowErrorMessage(QStringLiteral("処理を中断します！！"));
    return false;
}

Value EscapeLineBreaks(const QString& text, int direction)
{
    QString out = text;
    // The literal is two backslash characters. A direction other than 0 and 1 returns the text
    // unchanged.
    if (direction == 0) out.replace(QStringLiteral("\r\n"), QStringLiteral("\\\\"));
    else if (direction == 1) out.replace(QStringLiteral("\\\\"), QStringLiteral("\r\n"));
    return Value(out);
}

Value StripQuotes(const QString& text)
{
    QString out = text;
    // The two ends are tested separately, so a quote on one side only is removed too. A text that
    // is one single quote is empty after the first test, and the second then finds nothing.
    if (out.startsWith(u'"')) out.remove(0, 1);
    if (out.endsWith(u'"')) out.chop(1);
    return Value(out);
}

void ExportPhotoFile(const QString&, const QString&, const QString&) {}

// ---------------------------------------------------------------- printing

namespace {

struct FormEntry {
    const char16_t* file;
    // At least 1 in each row of the table, since FormForTable uses 0 to say that a table has no
    // form.
    int perPage;
};

struct FormRow {
    const char16_t* table;
    FormEntry form;
};

// The form table, in the order of the list printing's description.
const FormRow kForms[] = {
    {u"T_区間設定", {u"区間設定.fed", 20}},
    {u"T_魚類調査地区", {u"魚_地区.fed", 6}},
    {u"T_魚類調査回", {u"魚_回.fed", 40}},
    {u"T_魚類調査箇所", {u"魚_箇所.fed", 3}},
    {u"T_魚類調査結果", {u"魚_結果.fed", 8}},
    {u"T_魚類調査方法", {u"魚_方法.fed", 13}},
    {u"T_底生調査地区", {u"底_地区.fed", 4}},
    {u"T_底生調査回", {u"底_回.fed", 4}},
    {u"T_底生調査箇所", {u"底_箇所.fed", 1}},
    {u"T_底生調査結果", {u"底_結果.fed", 6}},
    {u"T_植生群落", {u"植_群落.fed", 10}},
    {u"T_植生前回群落", {u"植_群落.fed", 10}},
    {u"T_植生面積", {u"植_面積.fed", 10}},
    {u"T_植生前回面積", {u"植_面積.fed", 10}},
    {u"T_植生断面調査回", {u"植_断回.fed", 20}},
    {u"T_植生断面調査結果", {u"植_断結.fed", 10}},
    {u"T_植物組成調査地区", {u"植_組地.fed", 10}},
    {u"T_植物組成調査回", {u"植_組回.fed", 14}},
    {u"T_植物組成調査結果", {u"植_組結.fed", 10}},
    {u"T_植物相調査地区", {u"植_相地.fed", 10}},
    {u"T_植物相調査回", {u"植_相回.fed", 3}},
    {u"T_植物相調査結果", {u"植_相結.fed", 10}},
    {u"T_鳥類調査地区", {u"鳥_地区.fed", 10}},
    {u"T_鳥類調査回", {u"鳥_回.fed", 10}},
    {u"T_鳥類調査結果", {u"鳥_結果.fed", 5}},
    {u"T_鳥類移動", {u"鳥_移動.fed", 3}},
    {u"T_両爬哺調査地区", {u"両_地区.fed", 2}},
    {u"T_両爬哺調査回F", {u"両_回F.fed", 3}},
    {u"T_魚類種名エラーチェック情報", {u"魚_Err1.fed", 20}},
    {u"T_底生種名エラーチェック情報", {u"底_Err1.fed", 13}},
    {u"T_植物種名エラーチェック情報", {u"植_Err1.fed", 20}},
    {u"T_鳥類種名エラーチェック情報", {u"鳥_Err1.fed", 13}},
    {u"T_両爬哺種名エラーチェック情報", {u"両_Err1.fed", 20}},
    {u"T_昆虫種名エラーチェック情報", {u"昆_Err1.fed", 13}},
    {u"Syumei_ERR", {u"種_Err1.fed", 20}},
    {u"GyoBun_ERR", {u"漁文_Err1.fed", 20}},
};

// Built from kForms on the first call and kept from then on. The hash does not keep the order of
// the rows, which is why FormTableNames walks kForms itself.
const QHash<QString, FormEntry>& formTable()
{
    static const QHash<QString, FormEntry> t = [] {
        QHash<QString, FormEntry> h;
        for (const FormRow& r : kForms) h.insert(QString::fromUtf16(r.table), r.form);
        return h;
    }();
    return t;
}

// Names are matched whole, so a field that is not listed here keeps its ending even if it also
// ends in コード.
const QStringList& shortenedCodeFields()
{
    static const QStringList names = {
        QStringLiteral("セグメント区分コード"), QStringLiteral("水域環境区分コード"), QStringLiteral("魚介類生活型コード"),
        QStringLiteral("魚介類調査方法コード"), QStringLiteral("干潟の河床材料コード"), QStringLiteral("底生調査区分コード"),
        QStringLiteral("底生環境区分コード"), QStringLiteral("植生基本分類コード"),
    };
    return names;
}

// The stored text as printed: quotes stripped, the Null marker empty.
QString printedValue(const QString& stored)
{
    // The quotes go first, so the marker is recognised with or without them. The empty result is
    // then skipped by PrintDataField.
    const QString v = StripQuotes(stored).rawString();
    return v == u"Null" ? QString() : v;
}

}  // namespace

QStringList FormTableNames()
{
    QStringList names;
    for (const FormRow& r : kForms) names << QString::fromUtf16(r.table);
    return names;
}

int FormForTable(const QString& table, QString& formFile)
{
    // formFile is left untouched when the table is not listed, so a caller must test the returned
    // count before using it.
    const auto it = formTable().constFind(table);
    if (it == formTable().constEnd()) return 0;
    formFile = QString::fromUtf16(it->file);
    return it->perPage;
}

void FullWidthDigitsToHalf(QString& text)
{
    // The full-width digits run from U+FF10 to U+FF19, so the distance from U+FF10 is the digit's
    // value: ３ is U+FF13, distance 3, and becomes 3. Other characters and the length stay as they
    // are.
    for (QChar& c : text)
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19) c = QChar(u'0' + (c.unicode() - 0xFF10));
}

QString PrintFieldName(const QString& field)
{
    // コード is three characters long: セグメント区分コード prints as セグメント区分.
    return shortenedCodeFields().contains(field) ? field.left(field.size() - 3) : field;
}

// Looks up the four names of the page header and fails on the first one left empty. The page
// number and the record count are not set here; PrintTableList sets them for each table.
bool BuildPrintHeader(const CsvGyomuRecord& gyomu, PrintHeaderRecord& header, QStringList& messages)
{
    header.地建名.clear();
    header.事務所.clear();
    header.水系.clear();
    header.河川名.clear();
    const int32_t riverIndex = gyomu.河川コード.trimmed().toInt();
    int32_t riverSystem = 0, riverRegion = 0;
    // The system and region found for the river steer the water system and river lists below,
    // while the office list is loaded by the project's own region code.
    GetRiverWaterSystem(riverIndex, riverSystem, riverRegion);

    // The geographic lists count from 1, so a size of 1 means that no row is loaded yet. The loops
    // below start at 1 for the same reason.
    if (RegionList.size() <= 1) LoadRegionList();
    FindRegionName(gyomu.地整コード, header.地建名);
    if (LoadOfficeList(gyomu.地整コード)) {
        for (size_t i = 1; i < OfficeList.size(); ++i)
            if (OfficeList[i].事務所コード == gyomu.事務所コード) {
                header.事務所 = OfficeList[i].事務所名;
                break;
            }
    }
    if (LoadWaterSystemList(riverRegion)) {
        for (size_t i = 1; i < WaterSystemList.size(); ++i)
            if (WaterSystemList[i].水系コード == gyomu.水系コード) {
                header.水系 = WaterSystemList[i].水系名;
                break;
            }
    }
    if (LoadProjectRiverList(riverRegion, riverSystem)) {
        for (size_t i = 1; i < RiverList.size(); ++i)
            if (RiverList[i].河川Index == riverIndex) {
                header.河川名 = RiverList[i].河川名;
                break;
            }
    }
    header.年度 = StripQuotes(gyomu.調査年度).rawString();

    QString missing;
    // Only the first missing name is reported, even when several are empty. The year is not among
    // the tests.
    if (header.地建名.isEmpty()) missing = QStringLiteral("地建名を取得できませんでした。");
    else if (header.事務所.isEmpty()) missing = QStringLiteral("事務所名を取得できませんでした。");
    else if (header.水系.isEmpty()) missing = QStringLiteral("水系名を取得できませんでした。");
    else if (header.河川名.isEmpty()) missing = QStringLiteral("河川名を取得できませんでした。");
    if (missing.isEmpty()) return true;
    // The start and end lines are written on failure only, so a header that is complete leaves the
    // message list as it was.
    AddLogLine(QStringLiteral("ヘッダ部データ取得"), QStringLiteral("S"), messages);
    ShowErrorMessage(missing);
    AppendMessageLine(messages, missing);
    AddLogLine(QStringLiteral("ヘッダ部データ取得"), QStringLiteral("E"), messages);
    return false;
}

// Readies one page: checks the form file, selects the driver, initialises the job and starts the
// form. After true the caller must end the job with CoTerm; after false it must not.
bool OpenPrintForm(const QString& formFile, long printer, QStringList& messages)
{
    const QString path = AppPath() + QStringLiteral("/fed/") + formFile;
    // A missing form file is only noted in the list, while the two failures below show a box as
    // well.
    if (!QFileInfo(path).isFile()) {
        AppendMessageLine(messages, QStringLiteral("ファイル[") + formFile + QStringLiteral("]が見つかりません。"));
        return false;
    }
    if (CoSetPrinterDriver(2067, 1, 9, 0, 0, 100, 0, 0, 0, 2, 0, 0, 0, PrintJobHandle) != 0) {
        const QString t = QStringLiteral("ＰＲＮドライバーが開けません。");
        MsgBox(t, vbCritical, QStringLiteral("エラー"));
        AppendMessageLine(messages, t);
        return false;
    }
    if (CoInit(printer, 0, 1, 100, 0, 0, 0, 0, 0, 0, path, QString(), PrintJobHandle) != 0) {
        const QString t = QStringLiteral("プリンタの初期化ができません。");
        MsgBox(t, vbCritical, QStringLiteral("エラー"));
        AppendMessageLine(messages, t);
        // The driver call has already succeeded here, and the caller does not end the job after
        // false, so it is ended before leaving.
        CoTerm(PrintJobHandle);
        return false;
    }
    CoPrintForm(QString(), PrintJobHandle);
    return true;
}

long PrintDataField(const QString& field, const QString& text)
{
    // Empty text makes no form call at all, so callers may pass values without testing them first.
    if (text.isEmpty()) return 0;
    return CoPrintDataField(field, text, PrintJobHandle);
}

void PrintHeaderFields(const PrintHeaderRecord& header)
{
    PrintDataField(QStringLiteral("地建名"), header.地建名);
    PrintDataField(QStringLiteral("事務所"), header.事務所);
    PrintDataField(QStringLiteral("水系"), header.水系);
    PrintDataField(QStringLiteral("河川名"), header.河川名);
    PrintDataField(QStringLiteral("年度"), header.年度);
    PrintDataField(QStringLiteral("データ件数"), QString::number(header.データ件数) + QStringLiteral("件"));
    PrintDataField(QStringLiteral("頁"), QString::number(header.頁));
}

// Prints one table, perPage records to a page. A table without a form returns before anything is
// changed, and one without records opens no page because forms are opened inside the record loop.
// The names in fields are changed in place to half-width digits, as they serve as form field
// names.
void PrintTableList(long printer, const CsvGyomuRecord& gyomu, const QString& table, std::vector<CsvFieldDef>& fields,
                    const CsvTableData& data, PrintHeaderRecord& header, QStringList& messages)
{
    QString formFile;
    const int perPage = FormForTable(table, formFile);
    if (perPage == 0) return;
    header.頁 = 1;
    header.データ件数 = static_cast<int32_t>(data.size());
    for (CsvFieldDef& f : fields) FullWidthDigitsToHalf(f.name);

    // pos is the place on the page and gives the field suffix, while j runs over the whole table.
    // With 3 records to a page the fifth record has j = 4 and pos = 2, so it fills the fields
    // ending in _2 and Cnt_2 shows 5.
    int pos = 1;
    for (size_t j = 0; j < data.size(); ++j) {
        if (pos == 1) {
            // No job is left open by this return, because the page before was ended when pos went
            // back to 1.
            if (!OpenPrintForm(formFile, printer, messages)) return;
            PrintHeaderFields(header);
            // the reader gives the name in the export file's quotes; print the name itself
            PrintDataField(QStringLiteral("業務名"), StripQuotes(gyomu.業務名).rawString());
        }
        const QString suffix = u'_' + QString::number(pos);
        PrintDataField(QStringLiteral("Cnt") + suffix, QString::number(j + 1));
        const std::vector<CsvCell>& rec = data[j];
        // Fields and cells pair by index, and the shorter of the two ends the loop, so a short
        // record is not read past its end.
        for (size_t k = 0; k < fields.size() && k < rec.size(); ++k) {
            // A code field prints twice, at place 2 for example as セグメント区分_2 with the value and as
            // セグメント区分M_2 with the master name.
            const QString name = PrintFieldName(fields[k].name);
            PrintDataField(name + suffix, printedValue(rec[k].value));
            if (fields[k].kind == u"コード")
                PrintDataField(name + QStringLiteral("M") + suffix, printedValue(rec[k].masterName));
        }
        // A form with one record to a page comes here for each record. The page number is raised
        // before pos returns to 1, so the next header already shows the new one.
        if (pos == perPage) {
            CoPrintOut(PrintJobHandle);
            ++header.頁;
            CoTerm(PrintJobHandle);
            pos = 1;
        } else {
            ++pos;
        }
    }
    // A page opened but not yet full goes out too; an empty one never exists.
    if (pos > 1) {
        // With 3 records to a page, 7 records leave pos at 2 and the third page goes out here; 6
        // records leave it at 1 and the loop has sent both pages.
        CoPrintOut(PrintJobHandle);
        CoTerm(PrintJobHandle);
    }
}

void PrintInputDataLists(long printer, int32_t gyomuCode, int, const QStringList& tables, QStringList& messages,
                         InputDataReader& reader)
{
    // Also clears a failed read kept from an earlier run, which would otherwise end this one at
    // the first ReadFailed test.
    reader.ResetLookups();
    CsvGyomuRecord gyomu;
    gyomu.業務コード = gyomuCode;
    if (!reader.GetCsvGyomuData(gyomu, messages, false)) return;
    PrintHeaderRecord header;
    if (!BuildPrintHeader(gyomu, header, messages)) return;
    for (int i = 1; i < tables.size(); ++i) {
        // New containers for each table keep its fields and records apart from those of the table
        // before. The header is shared, since only its count and page number change.
        std::vector<CsvFieldDef> fields;
        CsvTableData data;
        QString shortName;
        const bool read = reader.GetCsvTableData(gyomu, tables[i], fields, data, shortName, messages, QStringLiteral("Re"), 0);
        // A table or a lookup that could not be read (said by the reader) stops the job.
        if (reader.ReadFailed()) return;
        // A false result without ReadFailed skips this table alone. PrintTableList returns
        // nothing, so a form that cannot be opened ends its own table but not the run.
        if (read) PrintTableList(printer, gyomu, tables[i], fields, data, header, messages);
    }
}

}  // namespace fendle
