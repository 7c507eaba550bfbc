// The project CSV export run: the header text file and the CSV file of one
// project, written together after every check.

#include "export/ProjectCsvExport.h"

#include "export/ExportCommon.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GeoLists.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "projects/ProjectRecord.h"

#include <QDir>
#include <QFileInfo>

namespace fendle {

namespace {

// The river's name: the master's row, else an unlisted row not yet given a regular code.
QString riverName(int32_t riverIndex)
{
    // The unlisted rivers are asked only when the master's answer is null. If theirs is null too,
    // the name is empty and the header shows the water system alone.
    Value name = AppDb.InputDb->Scalar(QStringLiteral("SELECT 河川名 FROM 河川マスタ WHERE 河川Index = ?"), {Value(riverIndex)});
    if (name.isNull())
        name = AppDb.InputDb->Scalar(
            QStringLiteral("SELECT 河川名 FROM 河川_未掲載 WHERE 河川Index = ? AND (正規河川コード = '' OR 正規河川コード Is Null)"),
            {Value(riverIndex)});
    return name.isNull() ? QString() : vb::CStr(name);
}

// A database of the set that the program keeps closed outside an aggregation
// run, opened for the version step only when it is not open, and only read.
class VersionDatabase {
public:
    // own_ holds only a connection opened here, and the destructor closes own_ rather than db_, so
    // a connection the program already had open stays open. If opening fails, get() gives null,
    // which GetCsvVerData takes as a version it could not find.
    VersionDatabase(std::shared_ptr<Database>& held, const QString& path)
    {
        if (held && held->IsOpen()) {
            db_ = held;
            return;
        }
        WorkspacePtr ws = AppDb.DbWorkspace;
        if (ws && OpenDatabase(ws, path, own_)) db_ = own_;
    }
    ~VersionDatabase() { CloseDatabase(own_); }
    Database* get() const { return db_.get(); }

private:
    DatabasePtr db_, own_;
};

}  // namespace

QStringList m_ExportSub::CsvTxtLines(const QString& fileName, const CsvTxtData& txt)
{
    return {QStringLiteral("GName:") + txt.業務名,      QStringLiteral("KName:") + txt.水系河川名, QStringLiteral("Gyosya:") + txt.入力業者名,
            QStringLiteral("TDate:") + txt.調査年度,    QStringLiteral("Bunya:") + txt.分野名,     QStringLiteral("Gis:") + txt.コード,
            QStringLiteral("File:") + fileName + QStringLiteral(".csv")};
}

bool m_ExportSub::GetCsvTxtData(int32_t gyomuCode, CsvTxtData& txt, QStringList& messages)
{
    txt = CsvTxtData{};
    const QString table = CurrentProjectEdition().table;
    // Declared outside the try so that the handler can close it before the error box is shown.
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM %1 WHERE 業務コード = ?").arg(table), true, kRsReadOnly, {Value(gyomuCode)})) {
            stopRun(cannotOpen(table), messages);
            return false;
        }
        // A project without a row is no error at this step: txt stays blank and the result is
        // true. The run still ends later, as GetCsvGyomuData looks for the same row and fails
        // without it.
        if (rs->Eof()) {
            CloseRecordset(rs);
            return true;
        }
        txt.業務名 = rs->Fields(QStringLiteral("業務名")).Str();
        const int32_t region = rs->Fields(QStringLiteral("地整コード")).Lng();
        const int32_t office = rs->Fields(QStringLiteral("事務所コード")).Lng();
        const int32_t system = rs->Fields(QStringLiteral("水系コード")).Lng();
        // The water system's name is looked up: one that cannot be read stops the run.
        if (!LoadWaterSystemList(region)) {
            CloseRecordset(rs);
            stopRun(QStringLiteral("水系マスタを読めませんでした。"), messages);
            return false;
        }
        // This list and the one for 分野 below are searched from index 1, so entry 0 is never taken
        // as a match. Without a match the name stays empty and the export goes on.
        for (size_t i = 1; i < WaterSystemList.size(); ++i)
            if (WaterSystemList[i].水系コード == system) {
                txt.水系河川名 = WaterSystemList[i].水系名 + QStringLiteral("水系");
                break;
            }
        const int32_t river = rs->Fields(QStringLiteral("河川コード")).Lng();
        // Added straight after the water system's name, with no separator: 利根川水系 and 渡良瀬川 become
        // 利根川水系渡良瀬川.
        txt.水系河川名 += riverName(river);
        txt.入力業者名 = rs->Fields(QStringLiteral("入力業者名")).StrOr();
        txt.調査年度 = rs->Fields(QStringLiteral("調査年度")).Str();
        const int32_t bunya = rs->Fields(QStringLiteral("分野コード")).Lng();
        for (size_t i = 1; i < MasterCacheLists.分野マスタ.size(); ++i)
            if (MasterCacheLists.分野マスタ[i].分野コード == bunya) {
                txt.分野名 = MasterCacheLists.分野マスタ[i].分野名L;
                break;
            }
        // These are the numbers as stored in the project row. The office and river here are not
        // translated into official codes, unlike those in the GData line of the CSV.
        txt.コード = QStringList{QString::number(region), QString::number(office), QString::number(system), QString::number(river), txt.調査年度,
                                 QString::number(bunya)}
                         .join(u',');
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

bool m_ExportSub::CheckCsvRequiredData(const CsvGyomuRecord& gyomu, QStringList& messages)
{
    static const QStringList required = {QStringLiteral("T_調査対象河川流域")};
    for (const QString& table : required) {
        RecordsetPtr rs;
        // Takes the reason for both a table that did not open and one without rows for the
        // project, so that the recordset is closed before the error is reported. A thrown database
        // error takes the other way out, through its own box.
        QString text;
        try {
            if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM %1 WHERE 業務コード = ?").arg(table), true, kRsReadOnly,
                               {Value(gyomu.業務コード)}))
                text = table + QStringLiteral("のオープンに失敗しました。");
            else if (rs->Eof())
                text = table + QStringLiteral("にデータがありません。");
            CloseRecordset(rs);
        } catch (const VbError& e) {
            CloseRecordset(rs);
            ShowErrorMessage(e.info(), QString());
            return false;
        }
        if (!text.isEmpty()) {
            ReportExportError(text, messages);
            return false;
        }
    }
    return true;
}

bool m_ExportSub::GetCsvVerData(CsvVerData& ver, QStringList& messages)
{
    ver = CsvVerData{};
    // Newest first, because only the first row is read.
    const QString sql = QStringLiteral("SELECT バージョン FROM バージョン情報 ORDER BY 作成日 DESC");
    const auto read = [&](Database* db, QString& out) {
        RecordsetPtr rs;
        // The quotes are added only when a row was read, so an empty result means that no version
        // row was found. A row with a blank version still gives the two quote characters and
        // passes the check below.
        if (db && OpenRecordsetDb(db, QStringLiteral("バージョン情報"), rs, sql, true, kRsReadOnly) && !rs->Eof())
            out = u'"' + rs->Fields(0).StrOr() + u'"';
        CloseRecordset(rs);
    };
    try {
        // Both live inside the try block, so a connection opened for this step is closed when the
        // block ends, and also when a read throws, before the handler shows its box.
        VersionDatabase syukei(AppDb.SyukeiDb, AppConfig.SyukeiDbPath);
        VersionDatabase output(AppDb.OutputDb, AppConfig.OutputDbPath);
        read(AppDb.InputDb.get(), ver.Input);
        read(syukei.get(), ver.Syukei);
        read(output.get(), ver.Output);
        read(AppDb.MasterDb.get(), ver.Master);
        read(AppDb.MokurokuDb.get(), ver.Mokuroku);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    if (!ver.Input.isEmpty() && !ver.Syukei.isEmpty() && !ver.Output.isEmpty() && !ver.Master.isEmpty() && !ver.Mokuroku.isEmpty())
        return true;
    ReportExportError(QStringLiteral("バージョン情報の取得に失敗しました。"), messages);
    return false;
}

// A table's number is its index in the result, and unused numbers stay as empty names which the
// caller must skip. Code 2 gives 28 entries, 0 to 27: the common tables up to 19, its own at 20 to
// 24, 26 and 27, and an empty name at 25.
QStringList m_ExportSub::GetCsvTableList(int16_t bunyaCode)
{
    struct Position {
        int n;
        const char16_t* table;
    };
    // Common numbers end at 19 and those of the groups start at 20, so neither overwrites the
    // other.
    static const Position common[] = {{1, u"T_調査基本情報"}, {2, u"T_区間設定"},     {3, u"T_調査対象河川流域"}, {7, u"T_種名変更"},
                                      {8, u"T_指導助言聞き取り"}, {9, u"T_同定文献調査"}, {10, u"T_現地調査結果の概要"}, {14, u"T_写真表"},
                                      {16, u"T_調査担当者"},   {19, u"T_重要種一覧表"}};
    static const std::vector<Position> groups[] = {
        {},
        {{20, u"T_河川基本設定"}, {21, u"T_河川標高"}, {22, u"T_河川工作物"}, {23, u"T_魚類調査設定"}, {24, u"T_魚類調査地区"},
         {25, u"T_魚類調査回"}, {26, u"T_魚類調査箇所"}, {27, u"T_魚類調査結果"}, {28, u"T_魚類調査方法"}, {32, u"T_魚類時期設定"},
         {33, u"T_魚類標本管理表"}, {34, u"T_回遊性魚類の遡上降河"}, {35, u"T_魚類へい死一覧表"}, {36, u"T_魚類放流産卵場所禁漁区間"},
         {38, u"T_漁業実態調査整理１"}, {39, u"T_漁業実態調査整理２"}},
        {{20, u"T_底生調査設定"}, {21, u"T_底生調査地区"}, {22, u"T_底生調査回"}, {23, u"T_底生調査箇所"}, {24, u"T_底生調査結果"},
         {26, u"T_底生時期設定"}, {27, u"T_底生重要種標本管理表"}},
        {{20, u"T_河川基本設定"}, {21, u"T_河川沿い市区町村名"}, {22, u"T_河川工作物"}, {23, u"T_植物組成調査設定"}, {24, u"T_植物相調査設定"},
         {25, u"T_植生群落"}, {26, u"T_植生面積"}, {27, u"T_植生前回群落"}, {28, u"T_植生前回面積"}, {29, u"T_植生断面調査回"},
         {30, u"T_植生断面調査結果"}, {31, u"T_植物組成調査地区"}, {32, u"T_植物組成調査回"}, {33, u"T_植物組成調査結果"}, {34, u"T_植物相調査地区"},
         {35, u"T_植物相調査回"}, {36, u"T_植物相調査結果"}, {38, u"T_植物時期設定"}, {39, u"T_植物標本管理表"}},
        {{20, u"T_鳥類調査設定"}, {21, u"T_鳥類調査地区"}, {22, u"T_鳥類調査回"}, {23, u"T_鳥類調査箇所"}, {24, u"T_鳥類調査結果"},
         {25, u"T_鳥類移動"}, {28, u"T_鳥類時期設定"}, {29, u"T_鳥類集団分布地一覧表"}, {32, u"T_鳥類狩猟"}},
        {{20, u"T_両爬哺調査設定"}, {21, u"T_両爬哺調査地区"}, {22, u"T_両爬哺調査回F"}, {23, u"T_両爬哺調査回T"}, {24, u"T_両爬哺調査結果F"},
         {25, u"T_両爬哺調査結果T"}, {26, u"T_両爬哺調査種類T"}, {27, u"T_両爬哺調査手法"}, {29, u"T_両爬哺時期設定"}, {30, u"T_両爬哺標本管理表"}},
        {{20, u"T_昆虫調査設定"}, {21, u"T_昆虫調査地区"}, {22, u"T_昆虫調査回"}, {23, u"T_昆虫調査採集"}, {24, u"T_昆虫調査結果"},
         {25, u"T_昆虫調査方法規格"}, {27, u"T_昆虫時期設定"}, {28, u"T_昆虫標本管理表"}},
    };
    // The highest number used for each group, which sets the length of the list. A table added
    // with a higher number needs this raised as well, or the assignment below runs past the end.
    static const int lastOf[] = {19, 39, 27, 39, 32, 30, 28};
    // A code outside 1 to 6 falls to group 0, which has no tables of its own, and gives just the
    // common ones.
    const int g = bunyaCode >= 1 && bunyaCode <= 6 ? bunyaCode : 0;
    QStringList list(lastOf[g] + 1);
    for (const Position& p : common) list[p.n] = QString::fromUtf16(p.table);
    for (const Position& p : groups[g]) list[p.n] = QString::fromUtf16(p.table);
    return list;
}

void m_ExportSub::WriteCsvVerLine(CsvLines& out, const CsvVerData& ver)
{
    // The versions already carry their quotes from GetCsvVerData.
    out << QStringList{QStringLiteral("Ver"), ver.Input, ver.Syukei, ver.Output, ver.Master, ver.Mokuroku}.join(u',');
}

void m_ExportSub::WriteCsvGyomuHead(CsvLines& out, const CsvVerData& ver, const CsvGyomuRecord& gyomu)
{
    WriteCsvVerLine(out, ver);
    // Office, river and project name come quoted from GetCsvGyomuData; the numbers are written
    // bare.
    out << QStringList{QStringLiteral("GData"), QString::number(gyomu.地整コード), gyomu.事務所コード, QString::number(gyomu.水系コード), gyomu.河川コード,
                       gyomu.調査年度, QString::number(gyomu.分野コード), gyomu.業務名}
               .join(u',');
}

namespace {

// The leading 0 sets a head line apart from its records, which are numbered from 1. Table X with
// 12 rows gives 0,"X",12.
QString csvTableHeadLine(const QString& table, int32_t rows) { return QStringLiteral("0,\"%1\",%2").arg(table).arg(rows); }

// The project's columns that lead every record line.
QString csvProjectColumns(const CsvGyomuRecord& gyomu)
{
    // The same five values, in the same order, that follow the GData mark in the file's head. The
    // two must be changed together.
    return QStringList{QString::number(gyomu.地整コード), gyomu.事務所コード, QString::number(gyomu.水系コード), gyomu.河川コード,
                       gyomu.調査年度}
        .join(u',');
}

}  // namespace

void m_ExportSub::WriteCsvTableHead(CsvLines& out, const QString& table, int32_t rows) { out << csvTableHeadLine(table, rows); }

void m_ExportSub::WriteCsvTableData(CsvLines& out, const QString& shortName, const CsvGyomuRecord& gyomu, const CsvTableData& data,
                                    QStringList& messages)
{
    // The rows are already in memory here, so the count is known and the head goes out first.
    // Empty data still gives a head with count 0, while ExportGyomuCsv leaves such a table out.
    WriteCsvTableHead(out, shortName, static_cast<int32_t>(data.size()));
    const QString project = csvProjectColumns(gyomu);
    int32_t r = 0;
    for (const std::vector<CsvCell>& row : data) out << CsvRecordLine(++r, project, row);
    AddLogLine(shortName, QStringLiteral("E"), messages);
}

// Everything is checked, read and built in memory before the new files are written in the last
// statement. Until then a return leaves the earlier export standing, apart from what the recovery
// step had to put right.
bool m_ExportSub::ExportGyomuCsv(int32_t gyomuCode, int16_t bunyaCode, const QString& fileName, QStringList& messages)
{
    ResetLookups();
    if (!CheckExportTarget(fileName, messages)) return false;
    const QString folder = AppConfig.ChkPath;
    const QString txtPath = folder + fileName + QStringLiteral(".Txt");
    // Has to come before the question below, because finishing a cut-off placing can change
    // whether the .Txt exists. The path must be that of the first file handed to WriteExportFiles
    // at the end.
    if (!RecoverExportTarget(txtPath, messages)) return false;
    if (QFileInfo::exists(txtPath) &&
        MsgBox(QStringLiteral("既に") + fileName + QStringLiteral(".Txtは存在します。\r\n上書きしますか？"), vbYesNo | vbQuestion,
               QStringLiteral("確認メッセージ")) != vbYes)
        return false;
    CsvTxtData txt;
    if (!GetCsvTxtData(gyomuCode, txt, messages)) return false;

    const QString csvFolder = folder + QStringLiteral("Csv/");
    CsvGyomuRecord gyomu;
    // Only these two are set by hand. GetCsvGyomuData finds the row by 業務コード and fills in the
    // rest, but leaves 分野コード as the caller gave it.
    gyomu.業務コード = gyomuCode;
    gyomu.分野コード = bunyaCode;
    if (!CheckCsvRequiredData(gyomu, messages)) return false;
    if (!GetCsvGyomuData(gyomu, messages, true)) return false;
    CsvVerData ver;
    if (!GetCsvVerData(ver, messages)) return false;

    CsvLines csv;
    WriteCsvGyomuHead(csv, ver, gyomu);
    const QStringList tables = GetCsvTableList(gyomu.分野コード);
    // Each table's records are written as they are read, under a head line
    // that gets its count at the end; a table without rows has no block.
    const QString project = csvProjectColumns(gyomu);
    for (const QString& table : tables) {
        if (table.isEmpty()) continue;
        std::vector<CsvFieldDef> fields;
        QString shortName;
        const qsizetype head = csv.size();
        csv << QString();
        int32_t rows = 0;
        // The callback adds each record during the read, and rows starts again at 0 for each
        // table. The short name is known only after this call, one more reason to write the head
        // line last.
        if (ReadCsvTableRecords(gyomu, table, fields, shortName, messages, QStringLiteral("Ex"), 0,
                                [&](const std::vector<CsvCell>& cells) { csv << CsvRecordLine(++rows, project, cells); })) {
            csv[head] = csvTableHeadLine(shortName, rows);
            AddLogLine(shortName, QStringLiteral("E"), messages);
        } else {
            // Takes out the placeholder and any records added after it, so the next table starts
            // where this one did.
            csv.erase(csv.begin() + head, csv.end());
        }
        // A table or a lookup that could not be read (said) stops the run: no file.
        if (ReadFailed()) return false;
    }

    const QStringList header = CsvTxtLines(fileName, txt);
    for (int i = 0; i < header.size(); ++i) {
        const QStringList missing = Cp932MissingCharacters(header[i]);
        // Only a warning: the line is still written, with the replacements made by the conversion.
        if (!missing.isEmpty())
            AppendMessageLine(messages, fileName + QStringLiteral(".Txt %1行目: シフトJISにない文字を「?」で出力しました。(").arg(i + 1) +
                                            missing.join(u' ') + u')');
    }
    // The .Txt comes first because its path names the set, and the next run's recovery looks for
    // it under that path. The Csv folder need not exist yet, as WriteExportFiles creates it.
    return WriteExportFiles({{txtPath, header}, {csvFolder + fileName + QStringLiteral(".Csv"), csv}}, messages);
}

}  // namespace fendle
