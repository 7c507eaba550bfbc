/*
 * Fills a copy of a template sheet with the findings of a species-name check, saves the workbook
 * and opens it. OutputErrList drives the run: it loads the rows, brings the template into a new
 * workbook, has OutputErrData fill the list sheet, then saves and opens the result. OutputErrData
 * makes a second copy, so one sheet takes the data while the other stays blank as the source of
 * later page blocks. A step that fails returns false, and the steps that build on it are skipped.
 */
#include "species/NameCheckWorkbook.h"

#include "foundation/ComboFillers.h"
#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/os/FileSync.h"
#include "platform/xlsx/Workbook.h"
#include "species/NameCheckWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fendle {

namespace {

const QString kListSheet = QStringLiteral("エラー種名一覧");
constexpr int kEntriesPerBlock = 29;
// Rows 9 to 66 are 58 rows, two for each of the 29 entries, so these limits and kEntriesPerBlock
// must change together.
constexpr int kBlockFirstRow = 9;
constexpr int kBlockLastRow = 66;
constexpr int kFirstCol = 2;
constexpr int kLastCol = 11;

// Writes a text; an empty text writes nothing and is no failure.
bool put(xlsx::Worksheet* ws, long row, long col, const QString& text)
{
    return text.isEmpty() || SetCellText(ws, row, col, text);
}

}  // namespace

QString ErrListTemplatePath() { return AppPath() + QStringLiteral("/生物種入力データチェック_tmp.xlsx"); }

QString ErrListOutputPath()
{
    // The size test keeps a lone "/" from being chopped to nothing.
    QString folder = GetPhotoFolder();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder + QStringLiteral("/生物種入力データチェック.xlsx");
}

bool OutputHed(xlsx::Worksheet* ws, const std::vector<ErrCheckRow>& rows)
{
    int findings = 0;
    // Counts by the same test OutputData uses to skip rows, so this total equals the last number
    // printed in the list.
    for (const ErrCheckRow& r : rows)
        if (r.errClass != 0) ++findings;
    const bool ok = put(ws, 3, 2, GetBunyaDisplayName() + QStringLiteral("エラー種名　一覧")) &&
                    put(ws, 5, 3, CurrentGyomu.地整名) && put(ws, 5, 7, CurrentGyomu.事務所名) &&
                    put(ws, 5, 11, QString::number(CurrentGyomu.調査年度)) && put(ws, 6, 3, CurrentGyomu.水系名) &&
                    put(ws, 6, 7, CurrentGyomu.河川名) && put(ws, 6, 11, QString::number(findings)) &&
                    put(ws, 7, 3, CurrentGyomu.業務名);
    if (!ok) ShowErrorMessage(QStringLiteral("<OutputHed>"));
    return ok;
}

bool OutputData(xlsx::Worksheet* ws, const std::vector<ErrCheckRow>& rows, xlsx::Worksheet* templateSheet)
{
    // Starts two rows above the block because the first entry adds 2: entry 1 lands on row 9,
    // entry 29 on rows 65 and 66. Entry 30 adds 4 and opens the next block at row 69.
    int a = 7;
    int n = 0;
    for (const ErrCheckRow& r : rows) {
        if (r.errClass == 0) continue;
        if (n > 0 && n % kEntriesPerBlock == 0) {
            a += 4;
            // A fresh block for the next page, starting on a page of its own.
            if (!CopyCellRange(templateSheet, kBlockFirstRow, kFirstCol, kBlockLastRow, kLastCol, ws, a, kFirstCol) ||
                !SetRowPageBreak(ws, a)) {
                ShowErrorMessage(QStringLiteral("<OutputData>"));
                return false;
            }
        } else {
            a += 2;
        }
        ++n;
        bool ok = put(ws, a, 3, QString::number(n));
        // With all three keys at -1 only key1Label is written, across columns 4 to 9 merged into
        // one cell.
        if (r.key1 == -1 && r.key2 == -1 && r.key3 == -1) {
            ok = ok && MergeCellRange(ws, a, 4, a, 9) && put(ws, a, 4, r.key1Label);
        } else {
            ok = ok && put(ws, a, 5, r.key1Label) && put(ws, a, 7, r.key2Label);
            // A third key below 1 leaves column 9 unwritten; a key of 3 without a label prints as
            // "3".
            if (r.key3 >= 1) ok = ok && put(ws, a, 9, r.key3Label.isEmpty() ? QString::number(r.key3) : r.key3Label);
        }
        const QString classText = ErrClassText(r.errClass);
        ok = ok && put(ws, a + 1, 3, r.title) && put(ws, a + 1, 7, r.name);
        if (!classText.isEmpty()) {
            ok = ok && put(ws, a, 11, classText);
            if (r.handled) {
                ok = ok && put(ws, a + 1, 11, QStringLiteral("対処済み"));
            } else {
                ok = ok && put(ws, a + 1, 11, QStringLiteral("未対処"));
                if (ok) ws->cells(a + 1, 11).setFontColor(255);  // red
            }
        }
        if (!ok) {
            ShowErrorMessage(QStringLiteral("<OutputData>"));
            return false;
        }
    }
    return true;
}

bool OutputErrData(xlsx::Workbook*& wb, const std::vector<ErrCheckRow>& rows, const QString& templateSheet)
{
    QString name = kListSheet;
    if (!ExlSheetCopy(wb, templateSheet, name)) return false;
    xlsx::Worksheet* ws = wb->sheet(name);
    xlsx::Worksheet* tpl = wb->sheet(templateSheet);
    if (!ws || !tpl) {
        ShowErrorMessage(QStringLiteral("<OutputErrData>"));
        return false;
    }
    // The template sheet goes along because ws already holds entries when a second block is
    // needed, and copying from ws would repeat them.
    return OutputHed(ws, rows) && OutputData(ws, rows, tpl);
}

bool OutputErrList(const NameCheckSession& session)
{
    std::vector<ErrCheckRow> rows;
    if (!LoadErrList(session, true, rows)) {
        ShowErrorMessage(QStringLiteral("データの取得に失敗しました。中断します。\n\n<OutputErrList>"));
        return false;
    }
    const QString out = ErrListOutputPath();
    // The new book is named beside the list and never written there: the
    // save writes the list itself through a file of its own beside it and one
    // rename, so the previous list stays until the new one is complete.
    const QString work = out + QStringLiteral(".new.xlsx");
    // Loading comes first, so a failed load leaves no spreadsheet session to end. After a
    // successful start no branch returns before the shared cleanup below.
    if (!StartExcel()) return false;
    xlsx::Workbook* wb = nullptr;
    bool ok = false;
    QString tmpSheet;
    if (OpenWorkbook(wb, work, true, true) && ExlSheetCopy2(ErrListTemplatePath(), wb, kListSheet, tmpSheet) &&
        OutputErrData(wb, rows, tmpSheet)) {
        QString why;
        const os::ReplaceResult placed = wb->saveTo(out, &why);
        CloseWorkbook(wb);
        if (placed == os::ReplaceResult::Unchanged) {
            ShowErrorMessage(QStringLiteral("ファイルを保存できません: ") + out + QStringLiteral("\n") + why + QStringLiteral("\n\n<OutputErrList>"));
        } else {
            // In place: the warning as the save words it.
            if (placed == os::ReplaceResult::PlacedNotSynced) ShowErrorMessage(why + QStringLiteral("\n\n<OutputErrList>"), vbExclamation);
            // A false from here means that the list was saved but could not be opened.
            ok = OpenInExcel(out);
        }
    } else {
        ShowErrorMessage(QStringLiteral("エラー種名一覧を作成できませんでした。\n\n<OutputErrList>"));
    }
    // Covers a book that was opened before the template copy or the fill failed.
    if (wb) CloseWorkbook(wb);
    QuitExcel();
    if (QFile::exists(work)) QFile::remove(work);
    return ok;
}

}  // namespace fendle
