/*
 * Searches the text columns of a project's exported tables for characters the master database
 * forbids and lists each hit on a result sheet. ChkString_Check loads the forbidden list once,
 * then goes table by table; FindForbidden decides whether a value is a hit, and its result tells
 * ColorCellChars what to paint red. A single row counter runs through all tables, so headings and
 * hits follow one another down the sheet.
 */
#include "checktool/checks/CharacterCheck.h"

#include "checktool/checks/RunCheck.h"
#include "checktool/exchange/ExportSettings.h"
#include "checktool/exchange/ExportSql.h"
#include "checktool/shell/ProgressForm.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"

namespace fendle::quandel {

// The result follows the order of the forbidden list, not of the text, and names an entry once
// however often it occurs: text "xbab" with the list a, b gives "ab". Empty entries are skipped
// because contains() is true for an empty string.
QString FindForbidden(const QString& text, const QStringList& forbidden)
{
    QString found;
    for (const QString& f : forbidden)
        if (!f.isEmpty() && text.contains(f)) found += f;
    return found;
}

// Works on the text read back from the cell, so the value must be written first.
void ColorCellChars(xlsx::Worksheet* ws, long row, long column, const QString& chars)
{
    if (!ws) return;
    const QString text = ws->text(int(row), int(column));
    for (int t = 0; t < text.size(); ++t) {
        if (!chars.contains(text[t])) continue;
        // Sheet positions count from 1 and QString indexes from 0: in "A#B" the "#" has index 1
        // and is coloured from position 2.
        ws->modifyCharacters(int(row), int(column), t + 1, 1,
                             [](xlsx::Font& f) { f.color = xlsx::Color::fromRgb(255, 0, 0); });
    }
}

// True only once the loop has passed the last table; a stop, an unreadable table or a caught error
// gives false and leaves the rows written so far on the sheet.
bool ChkString_Check(const GyomuData& g, xlsx::Worksheet* ws)
{
    WriteResultHead(ws, g);
    int row = 4;
    QStringList forbidden;
    {
        RecordsetPtr rs;
        if (!OpenRecordsetDb(AppDb.MasterDb.get(), QStringLiteral("機種依存文字マスタ"), rs,
                             QStringLiteral("SELECT [禁止文字] FROM [機種依存文字マスタ] WHERE [Check] = True ORDER BY [ID]"), true,
                             kRsReadOnly))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) forbidden << rs->Fields(0).StrOr();
        CloseRecordset(rs);
    }
    ExportTblList tables;
    if (!GetExportTbl_4Check(g.BName, tables)) return false;
    const std::vector<ExportTblData>& basic = tables.Basic();
    f_Prog* prog = CheckProgress();
    // Entry 0 is not a table to check, hence the maximum of size minus one and the loop from 1.
    if (prog) prog->SetTblMax(long(basic.size()) - 1);
    try {
        for (size_t i = 1; i < basic.size(); ++i) {
            if (CheckStopped()) return false;
            const ExportTblData& entry = basic[i];
            if (prog) prog->SetTblName(entry.テーブル名);
            ws->setText(row, 2, QStringLiteral("【") + entry.テーブル名 + QStringLiteral("】"));
            ++row;
            const int first = row;
            const ExportSelection sel = GetExportSql(entry, g.GCode);
            RecordsetPtr rs;
            // A table that cannot be read stops the check: its sheet would show it clean.
            if (!sel.isEmpty() && !OpenRecordset(entry.テーブル名, rs, sel.sql, true, kRsReadOnly, sel.params)) return false;
            if (!sel.isEmpty()) {
                QList<int> textColumns;
                const QList<FieldInfo>& infos = rs->FieldInfos();
                // Kept as column indexes, which serve both for the field's name and for its value
                // in each record.
                for (int c = 0; c < infos.size(); ++c)
                    if (infos[c].type == dbText || infos[c].type == dbMemo) textColumns << c;
                long number = 0;
                for (; !rs->Eof(); rs->MoveNext()) {
                    ++number;
                    // The stop request is polled at records 200, 400 and so on, rather than at
                    // each one.
                    if (number % 200 == 0 && CheckStopped()) {
                        CloseRecordset(rs);
                        return false;
                    }
                    // One result row per column with a hit, so a record with two such columns
                    // appears twice under the same number.
                    for (int c : textColumns) {
                        const QString value = rs->Fields(c).StrOr();
                        const QString found = FindForbidden(value, forbidden);
                        if (found.isEmpty()) continue;
                        ws->setText(row, 3, QString::number(number) + QStringLiteral(" 件目"));
                        ws->setText(row, 4, infos[c].name);
                        ws->setText(row, 5, value);
                        ColorCellChars(ws, row, 5, found);
                        ++row;
                    }
                }
                CloseRecordset(rs);
            }
            // With the heading in row 4, first is 5; two hits fill rows 5 and 6, row becomes 7,
            // the borders cover 5 to 6 and the next heading goes to row 8. Without hits row still
            // equals first, and the range would end before it starts.
            if (row > first) SetResultBorders(ws, first, 3, row - 1, 5);
            ++row;
            if (prog) prog->TableValCntUp();
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<ChkString_Check>"));
        return false;
    }
    FitResultColumns(ws, 3, 5);
    return true;
}

}  // namespace fendle::quandel
