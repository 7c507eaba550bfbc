/*
 * Carries out spreadsheet operations on workbooks held in memory by one ExcelApplication, g_app,
 * which StartExcel creates and QuitExcel destroys together with its books. Callers work with raw
 * Workbook and Worksheet pointers into that ownership, so closing or reopening a book ends the
 * life of the pointers taken from it. Most operations run their body inside guarded or
 * guardedTagged: helpers raise an OpError, the wrapper keeps it in g_lastError, shows a box and
 * returns false. Rows, columns and sheet positions count from 1.
 */
#include "foundation/ExcelOps.h"

#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "platform/print/WorkbookPrint.h"
#include "platform/xlsx/PictureData.h"
#include "platform/xlsx/XlConstants.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace fendle {

namespace {

std::unique_ptr<ExcelApplication> g_app;
// Holds the latest failure until another replaces it; a successful operation does not clear it.
// ShowExcelError without arguments reads it.
ErrInfo g_lastError;
// When set, it stands in for the desktop in OpenWithDesktop and for the spreadsheet program in
// OpenInExcel.
std::function<bool(const QUrl&)> g_urlOpener;
// How many of the next reopens in ExlSheetCountSave are refused; each refusal counts it down by
// one.
int g_reopenFailures = 0;

// Error numbers the callers see, as the spreadsheet object model raises them.
constexpr long kErrNoObject = 91;
constexpr long kErrSubscript = 9;
constexpr long kErrApp = 1004;

// An error raised inside an operation and caught at its boundary.
struct OpError {
    ErrInfo info;
};

// OpError does not derive from std::exception, so a handler has to name it. Code that raises must
// therefore run inside guarded, guardedTagged or a catch of its own, as in SetRangeBorders.
[[noreturn]] void raise(long number, const QString& text)
{
    ErrInfo e;
    e.number = number;
    e.description = text;
    throw OpError{e};
}

void requireApp()
{
    if (!g_app) raise(kErrNoObject, QStringLiteral("オブジェクト変数または With ブロック変数が設定されていません。"));
}

xlsx::Workbook* requireBook(xlsx::Workbook* wb)
{
    if (!wb) raise(kErrNoObject, QStringLiteral("オブジェクト変数または With ブロック変数が設定されていません。"));
    return wb;
}

xlsx::Worksheet* requireSheet(xlsx::Worksheet* ws)
{
    if (!ws) raise(kErrNoObject, QStringLiteral("オブジェクト変数または With ブロック変数が設定されていません。"));
    return ws;
}

// Takes long values so that an out-of-range number is refused before the caller narrows it to int;
// the casts that follow a call rely on this.
void checkCell(long row, long column)
{
    if (row < 1 || row > xlsx::kMaxRows || column < 1 || column > xlsx::kMaxCols)
        raise(kErrApp, QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。"));
}

// The range of a formatting operation: a row2 or column2 below 1 means the single cell.
xlsx::Range rangeOf(xlsx::Worksheet* ws, long r1, long c1, long r2, long c2)
{
    // Either end coordinate below 1 drops both: (3, 2, 5, 0) gives just the cell in row 3, column
    // 2, not a range down to row 5.
    requireSheet(ws);
    checkCell(r1, c1);
    if (r2 < 1 || c2 < 1) return ws->cells(int(r1), int(c1));
    checkCell(r2, c2);
    return ws->range(int(r1), int(c1), int(r2), int(c2));
}

// Runs an operation body; errors become the result False and the spreadsheet error box.
template <typename F>
bool guarded(F&& body)
{
    // A false returned by the body itself passes through without a box, so false alone does not
    // tell the caller that the user has seen an error. OpenWorkbook uses this for a file that is
    // absent and not to be created.
    try {
        return body();
    } catch (const OpError& e) {
        g_lastError = e.info;
        ShowExcelError(e.info);
    } catch (const std::exception& e) {
        // A standard exception has no number of its own and is reported as 1004.
        g_lastError = ErrInfo{kErrApp, QString::fromUtf8(e.what()), {}};
        ShowExcelError(g_lastError);
    }
    return false;
}

// The same, with the shared error box and a procedure tag instead.
template <typename F>
bool guardedTagged(const QString& tag, F&& body)
{
    // ShowErrorMessage also writes to the application log, which the box of guarded does not, so
    // failures here can be traced later by their tag.
    try {
        return body();
    } catch (const OpError& e) {
        g_lastError = e.info;
        ShowErrorMessage(e.info, tag);
    } catch (const std::exception& e) {
        g_lastError = ErrInfo{kErrApp, QString::fromUtf8(e.what()), {}};
        ShowErrorMessage(g_lastError, tag);
    }
    return false;
}

void log(const QString& line)
{
    if (c_Log_40* l = AppLog()) l->SetLogMsg(line);
}

// Saves wb to path. A save that failed before its file took the name is an
// error; a new file in place whose folder could not be synced counts as saved
// and is told as every other save tells it: the warning box (logged too),
// the reason saying the file was saved, then the tag.
void saveInPlace(xlsx::Workbook* wb, const QString& path, const QString& tag)
{
    // Raises on failure, so it has to be called from within a guarded body. A return means the
    // file is in place, synced or not.
    QString why;
    const os::ReplaceResult placed = wb->saveTo(path, &why);
    if (placed == os::ReplaceResult::Unchanged) raise(kErrApp, why);
    if (placed == os::ReplaceResult::PlacedNotSynced) ShowErrorMessage(why + QStringLiteral("\r\n\r\n") + tag, vbExclamation);
}

}  // namespace

// ------------------------------------------------------------------ application

xlsx::Workbook* ExcelApplication::openWorkbook(const QString& path, ErrInfo* err)
{
    // The list owns the workbook through a smart pointer, so the raw pointer handed out stays good
    // when the list grows. No check is made for a path that is already open: ExlSheetCountSave
    // depends on holding the same file twice for a moment.
    QString why;
    auto wb = xlsx::Workbook::open(path, &why);
    if (!wb) {
        if (err) *err = ErrInfo{kErrApp, why, {}};
        return nullptr;
    }
    books_.push_back(std::move(wb));
    return books_.back().get();
}

xlsx::Workbook* ExcelApplication::addWorkbook()
{
    books_.push_back(xlsx::Workbook::create());
    return books_.back().get();
}

bool ExcelApplication::closeWorkbook(xlsx::Workbook* wb)
{
    // Erasing the entry destroys the workbook without saving it. The loop is left at once because
    // the iterator is no longer valid after the erase.
    for (auto it = books_.begin(); it != books_.end(); ++it)
        if (it->get() == wb) {
            books_.erase(it);
            return true;
        }
    return false;
}

bool ExcelApplication::holds(const xlsx::Workbook* wb) const
{
    // Compares addresses only and does not look inside the workbook.
    for (const auto& b : books_)
        if (b.get() == wb) return true;
    return false;
}

// Null before StartExcel has succeeded and again after QuitExcel.
ExcelApplication* ExcelApp() { return g_app.get(); }

void SetUrlOpenerForTest(std::function<bool(const QUrl&)> opener) { g_urlOpener = std::move(opener); }
bool OpenWithDesktop(const QUrl& url) { return g_urlOpener ? g_urlOpener(url) : QDesktopServices::openUrl(url); }
void SetExcelReopenFailuresForTest(int count) { g_reopenFailures = count; }

void ShowExcelError(const ErrInfo& err)
{
    // Unlike ShowErrorMessage, this puts no blank before the bracket and writes no log line: error
    // 1004 reads "text[1004]".
    MessageService::show(err.description + QStringLiteral("[") + QString::number(err.number) + QStringLiteral("]"),
                         vbCritical, QStringLiteral("エラーメッセージ"));
}

void ShowExcelError() { ShowExcelError(g_lastError); }

bool StartExcel()
{
    // A second start is refused and leaves the running application and its workbooks as they are.
    if (g_app) {
        MessageService::show(QStringLiteral("既にExcelが起動されています。"), vbInformation);
        return false;
    }
    const bool ok = guarded([] {
        g_app = std::make_unique<ExcelApplication>();
        return SetExcelUpdating(false);
    });
    // Drops an application that was created but could not be set up, so that a later StartExcel is
    // not refused as already running.
    if (!ok) QuitExcel();
    return ok;
}

bool QuitExcel()
{
    // May be called when nothing is running. After the reset, every workbook and sheet pointer
    // obtained from the application is dangling.
    if (g_app) {
        g_app->displayAlerts = g_app->interactive = g_app->screenUpdating = true;
        g_app.reset();  // unsaved workbooks are dropped, as quitting without prompts does
    }
    return true;
}

bool SetExcelUpdating(bool flag)
{
    return guarded([&] {
        requireApp();
        g_app->displayAlerts = flag;
        g_app->interactive = flag;
        g_app->screenUpdating = flag;
        return true;
    });
}

bool OpenWorkbook(xlsx::Workbook*& wb, const QString& path, bool create, bool replace)
{
    return guarded([&] {
        requireApp();
        // The removal has to come before the isFile test below, which then finds nothing and lets
        // a new workbook be made. The old file is gone from here on, even if the new workbook is
        // never saved.
        if (replace) {
            if (QFileInfo::exists(path) && !QFile::remove(path))
                raise(kErrApp, QStringLiteral("ファイルを削除できません: ") + path);
            create = true;
        }
        if (QFileInfo(path).isFile()) {
            ErrInfo err;
            xlsx::Workbook* opened = g_app->openWorkbook(path, &err);
            if (!opened) throw OpError{err};
            wb = opened;
            return true;
        }
        // No box is shown for this outcome, and wb keeps the value the caller passed in.
        if (!create) return false;
        // The new workbook exists in memory only until it is saved. It is cut down to one sheet by
        // deleting from the end.
        xlsx::Workbook* book = g_app->addWorkbook();
        while (book->sheetCount() > 1) book->deleteSheet(book->sheet(book->sheetCount()));
        // The new workbook belongs to the path from the start, so an early save lands there.
        book->setFullName(QFileInfo(path).absoluteFilePath());
        wb = book;
        return true;
    });
}

bool CloseWorkbook(xlsx::Workbook*& wb)
{
    // A null pointer counts as already closed. Otherwise the caller's pointer is cleared, but
    // other copies of it are not and must not be used afterwards.
    if (!wb) return true;
    return guarded([&] {
        if (g_app) g_app->closeWorkbook(wb);
        wb = nullptr;
        return true;
    });
}

bool SaveWorkbook(xlsx::Workbook* wb, const QString& path)
{
    return guarded([&] {
        requireBook(wb);
        // A workbook that belongs to a file saves there once that file exists.
        const bool toNew = !QFileInfo::exists(path) || wb->fullName().isEmpty();
        // path is taken when no file stands there or the workbook has no name yet; in the
        // remaining case the workbook's own name decides.
        saveInPlace(wb, toNew ? path : wb->fullName(), QStringLiteral("SaveWorkbook"));
        wb->setSaved(true);
        return true;
    });
}

bool SheetExists(xlsx::Workbook* wb, const QString& name)
{
    return wb && wb->sheetExists(name);
}

bool DeleteSheet(xlsx::Workbook* wb, const QString& name)
{
    return guarded([&] {
        requireBook(wb);
        xlsx::Worksheet* ws = wb->sheet(name);
        // A sheet that is not there and the last remaining sheet are both left alone, and the
        // result is still true, so true does not prove that a sheet was deleted.
        if (ws && wb->sheetCount() > 1) {
            QString why;
            if (!wb->deleteSheet(ws, &why)) raise(kErrApp, why);
        }
        return true;
    });
}

QString CleanSheetName(const QString& text, const QString& replacement)
{
    // Each forbidden character is replaced separately: "a/b:c" with "・" becomes "a・b・c". The
    // length of the name is not limited here.
    QString out = text;
    for (QChar ch : QStringLiteral(":\\/?*[]")) out.replace(ch, replacement, Qt::CaseInsensitive);
    return out;
}

bool ExlSheetCountSave(xlsx::Workbook*& wb)
{
    return guardedTagged(QStringLiteral("ExlSheetCountSave"), [&] {
        requireBook(wb);
        // Work is done only at 10, 20, 30 sheets and so on; at 9 or 11 the call returns true
        // without saving. Callers can therefore run it before each sheet they add.
        if (wb->sheetCount() % 10 != 0) return true;
        const QString fullName = wb->fullName();
        if (fullName.isEmpty()) raise(kErrApp, QStringLiteral("ブックの保存先が決まっていません。"));
        saveInPlace(wb, fullName, QStringLiteral("ExlSheetCountSave"));
        // Reopen the saved file; the workbook in hand is let go only once the
        // reopened one is there, so a failed reopen loses nothing.
        if (!g_app) return true;
        ErrInfo err;
        xlsx::Workbook* reopened = nullptr;
        if (g_reopenFailures > 0) {
            --g_reopenFailures;
            err.description = QStringLiteral("reopen refused (test)");
        } else {
            reopened = g_app->openWorkbook(fullName, &err);
        }
        if (!reopened) {
            // Reported in the log alone and counted as success, because the file has been saved
            // and the workbook in hand can still be used.
            log(QStringLiteral("ExlSheetCountSave: 保存したブックを開き直せませんでした。開いているブックで続けます。 ") +
                err.description);
            return true;
        }
        // The old workbook must be closed while wb still points to it. Afterwards wb names a
        // different object, and sheet pointers taken from the old one are dead, so callers have to
        // look their sheets up again.
        g_app->closeWorkbook(wb);
        wb = reopened;
        return true;
    });
}

bool ExlSheetCopy(xlsx::Workbook*& wb, const QString& source, QString& name)
{
    // Runs before any sheet is looked up, since it may replace the workbook behind wb and a source
    // sheet found earlier would be lost with it.
    if (!ExlSheetCountSave(wb)) return false;
    return guardedTagged(QStringLiteral("[ExlSheetCopy]"), [&] {
        requireBook(wb);
        QString n = name.trimmed().isEmpty() ? source : name;
        n = CleanSheetName(n, QStringLiteral("・"));
        // The sheet count makes a taken name different. Copying "Form" with a blank name in a book
        // of 3 sheets starts from "Form", finds it in use and gives "Form_3".
        if (wb->sheetExists(n)) n = n + QStringLiteral("_") + QString::number(wb->sheetCount());
        xlsx::Worksheet* src = wb->sheet(source);
        if (!src) raise(kErrSubscript, QStringLiteral("インデックスが有効範囲にありません。"));
        QString why;
        xlsx::Worksheet* copy = wb->copySheet(src, 0, QString(), &why);
        if (!copy) raise(kErrApp, why);
        // If the new name is refused, the copy is removed again, so no sheet under a provisional
        // name stays behind. The caller's name changes only on success.
        if (!wb->renameSheet(copy, n, &why)) {
            wb->deleteSheet(copy);
            raise(kErrApp, why);
        }
        name = n;
        return true;
    });
}

bool ExlSheetCopy2(const QString& templatePath, xlsx::Workbook* wb, const QString& sheet, QString& name)
{
    xlsx::Workbook* tpl = nullptr;
    // A missing template gives false without a box, since create is off. Once opened, the template
    // is closed whether or not the copy succeeded.
    if (!OpenWorkbook(tpl, templatePath, false, false)) return false;
    const bool ok = ExlSheetCopyFrom(*tpl, wb, sheet, name);
    CloseWorkbook(tpl);
    return ok;
}

bool ExlSheetCopyFrom(const xlsx::Workbook& tpl, xlsx::Workbook* wb, const QString& sheet, QString& name)
{
    return guardedTagged(QStringLiteral("ExlSheetCopy2"), [&] {
        requireBook(wb);
        xlsx::Worksheet* src = tpl.sheet(sheet);
        // A sheet the template does not have ends the call without a box and before wb is changed.
        if (!src) return false;
        // The workbook keeps only this sheet: it takes the template's default
        // font, so column widths (in characters of that font) keep their size.
        wb->setDefaultFont(tpl.defaultFont().name, tpl.defaultFont().size);
        QString why;
        xlsx::Worksheet* first = wb->copySheet(src, 1, QString(), &why);
        if (!first) raise(kErrApp, why);
        // The copy was placed at position 1, so deleting from the end removes every older sheet
        // and spares it. It is activated first so that the sheet being deleted is not the active
        // one.
        while (wb->sheetCount() > 1) {
            wb->activate(first);
            if (!wb->deleteSheet(wb->sheet(wb->sheetCount()), &why)) raise(kErrApp, why);
        }
        // The rename waits until the other sheets are gone, so an older sheet of the same name
        // cannot stand in its way. "Form" becomes "Form_Tmp".
        const QString n = sheet + QStringLiteral("_Tmp");
        if (!wb->renameSheet(first, n, &why)) raise(kErrApp, why);
        name = n;
        return true;
    });
}

QString ToExcelLineBreaks(const QString& text)
{
    QString t = text;
    // Only the pair is converted; a carriage return standing alone stays in the text.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

bool SetCellText(xlsx::Worksheet* ws, long row, long column, const QString& text)
{
    // Empty text leaves the cell's present content in place and returns false without a box.
    if (text.isEmpty()) return false;
    return guarded([&] {
        requireSheet(ws);
        checkCell(row, column);
        // By spreadsheet convention the leading apostrophe marks the entry as text, so "001" keeps
        // its zeros and "=A1" is not taken as a formula.
        ws->cells(int(row), int(column)).setValue(QStringLiteral("'") + ToExcelLineBreaks(text));
        return true;
    });
}

bool CopyCellRange(xlsx::Worksheet* ws, long row1, long column1, long row2, long column2, xlsx::Worksheet* dest,
                   long row, long column)
{
    return guarded([&] {
        requireSheet(dest);
        checkCell(row, column);
        const xlsx::Range src = rangeOf(ws, row1, column1, row2, column2);
        src.copyTo(dest->cells(int(row), int(column)));
        return true;
    });
}

bool MergeCellRange(xlsx::Worksheet* ws, long row1, long column1, long row2, long column2)
{
    return guarded([&] {
        rangeOf(ws, row1, column1, row2, column2).merge();
        return true;
    });
}

bool SetHorizontalAlignment(xlsx::Worksheet* ws, int alignment, long row1, long column1, long row2, long column2)
{
    return guarded([&] {
        xlsx::Range r = rangeOf(ws, row1, column1, row2, column2);
        bool ok = false;
        // Called only for its ok flag: an unknown code is refused before the setter, which takes
        // the unconverted code, is reached.
        xlsx::hAlignFromVb(alignment, &ok);
        if (!ok) raise(kErrApp, QStringLiteral("Range クラスの HorizontalAlignment プロパティを設定できません。"));
        r.setHorizontalAlignment(alignment);
        return true;
    });
}

bool SetWrapText(xlsx::Worksheet* ws, bool flag, long row1, long column1, long row2, long column2)
{
    return guarded([&] {
        rangeOf(ws, row1, column1, row2, column2).setWrapText(flag);
        return true;
    });
}

bool SetRowPageBreak(xlsx::Worksheet* ws, long row)
{
    return guarded([&] {
        requireSheet(ws);
        // The column 1 merely satisfies the check; the break applies to the whole row.
        checkCell(row, 1);
        ws->rows(int(row), int(row)).setPageBreak(xlsx::xlPageBreakManual);
        return true;
    });
}

bool SetColumnPageBreak(xlsx::Worksheet* ws, long column)
{
    return guarded([&] {
        requireSheet(ws);
        checkCell(1, column);
        ws->columns(int(column), int(column)).setPageBreak(xlsx::xlPageBreakManual);
        return true;
    });
}

bool SetRangeBorders(xlsx::Worksheet* ws, long row1, long column1, long row2, long column2, int left, int right,
                     int top, int bottom, int insideVertical, int insideHorizontal, int weight)
{
    using namespace xlsx;
    if (!ws) return false;
    Range sel;
    try {
        sel = rangeOf(ws, row1, column1, row2, column2);
    } catch (const OpError& e) {
        g_lastError = e.info;
        return false;  // no range could be selected: nothing is bordered
    }
    // A lasting side effect: the bordered sheet stays the active one.
    if (Workbook* wb = ws->workbook()) wb->activate(ws);
    bool ok = true;
    // Both diagonals are cleared on every call, whatever the edge codes say.
    sel.setBorder(xlDiagonalDown, xlLineStyleNone);
    sel.setBorder(xlDiagonalUp, xlLineStyleNone);
    // Indexed by the edge code, 1 to 7, so the order matters: code 3 draws xlDashDot. The first
    // entry only fills slot 0, which the loop does not reach.
    static const int styles[] = {0, xlContinuous, xlDash, xlDashDot, xlDashDotDot, xlDot, xlDouble, xlSlantDashDot};
    const bool weightOk = weight == xlHairline || weight == xlThin || weight == xlMedium || weight == xlThick;
    const std::pair<int, int> edges[] = {{xlEdgeLeft, left},         {xlEdgeRight, right},
                                         {xlEdgeTop, top},           {xlEdgeBottom, bottom},
                                         {xlInsideVertical, insideVertical}, {xlInsideHorizontal, insideHorizontal}};
    for (const auto& [edge, code] : edges) {
        // Code 0 keeps the edge as it is, while 10 removes its line. With left 1, right 10, top 0
        // and bottom 9, the left edge becomes continuous, the right is cleared, the top is
        // untouched, and the bottom is skipped and makes the result false.
        if (code == 0) continue;
        if (code == 10) {
            sel.setBorderLineStyle(edge, xlLineStyleNone);
            continue;
        }
        if (code < 1 || code > 7) {
            ok = false;  // undefined code: this edge is passed over
            continue;
        }
        // The edge becomes the line the code and weight name, on both sides
        // of a shared edge, whatever line was there: a weight and a style
        // set one after the other would be read against the old line (a
        // double takes no medium weight and its weight reads thick, so a
        // medium continuous line drawn over it came out thick).
        if (weightOk) {
            sel.setBorder(edge, styles[code], weight);
        } else {
            // An unknown weight still draws the line style, but the result tells the caller that
            // the request was not met in full.
            ok = false;
            sel.setBorderLineStyle(edge, styles[code]);
        }
    }
    return ok;
}

bool InsertPictureInCell(xlsx::Worksheet* ws, long row, long column, const QString& picturePath)
{
    // Blanks around the path are dropped unless the file's own name has them
    // (a name that ends in a blank, as the user stored it).
    const QString path = QFileInfo(picturePath).isFile() ? picturePath : picturePath.trimmed();
    // A missing picture gives false without a box, so a caller can go on without it.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    return guarded([&] {
        requireSheet(ws);
        checkCell(row, column);
        // For a merged cell the whole merged area is the frame, not the single cell at row and
        // column.
        const xlsx::Range area = ws->cells(int(row), int(column)).mergeArea();
        const double L = area.left(), T = area.top(), W = area.width(), H = area.height();
        QString why;
        // The picture is embedded in the workbook (never linked to its file).
        xlsx::Shape* pic = ws->addPicture(path, L, T, 0, 0, &why);
        if (!pic) raise(kErrApp, why);
        pic->lockAspect = true;
        ws->setShapeHeight(pic, pic->naturalHeight);
        ws->setShapeWidth(pic, pic->naturalWidth);
        // The side that overshoots more sets the scale. In an area 100 wide and 50 high, a picture
        // of 400 by 100 overshoots 4 times in width and 2 times in height, so its width becomes 95
        // and, with the aspect locked, its height 23.75; it is then centred. A picture that fits
        // keeps its natural size at the top left corner.
        if (pic->height > H || pic->width > W) {
            if (pic->height / H > pic->width / W)
                ws->setShapeHeight(pic, 0.95 * H);
            else
                ws->setShapeWidth(pic, 0.95 * W);
            ws->setShapeTop(pic, T + (H - pic->height) / 2);
            ws->setShapeLeft(pic, L + (W - pic->width) / 2);
        }
        // Kept at the resolution of its placed size from now on, so a sheet
        // of many camera photos holds no more than its pages show.
        xlsx::FitPictureToPlacedSize(*pic);
        return true;
    });
}

QString ColumnLetters(long n)
{
    if (n < 0) return QString();
    if (n == 0) return QString();
    // The cap keeps a large long from wrapping when it is narrowed to int.
    return xlsx::columnName(int(std::min<long>(n, 1L << 30)));
}

bool OpenInExcel(const QStringList& fileNames)
{
    return guarded([&] {
        // Entry 0 is a filler and is skipped, which is why the single-file overload puts an empty
        // string in front. The first failure ends the loop; files opened before it stay open.
        for (int i = 1; i < fileNames.size(); ++i) {
            if (g_urlOpener) {
                if (!g_urlOpener(QUrl::fromLocalFile(QFileInfo(fileNames[i]).absoluteFilePath())))
                    raise(kErrApp, QStringLiteral("ファイルを開くプログラムを起動できません: ") + fileNames[i]);
                continue;
            }
            QString why;
            if (!print::OpenInSpreadsheetProgram(fileNames[i], &why)) raise(kErrApp, why);
        }
        return true;
    });
}

bool OpenInExcel(const QString& fileName) { return OpenInExcel(QStringList{QString(), fileName}); }

// ------------------------------------------------------------------ further operations

bool SetVerticalAlignment(xlsx::Worksheet* ws, int alignment, long row1, long column1, long row2, long column2)
{
    return guarded([&] {
        xlsx::Range r = rangeOf(ws, row1, column1, row2, column2);
        bool ok = false;
        xlsx::vAlignFromVb(alignment, &ok);
        if (!ok) raise(kErrApp, QStringLiteral("Range クラスの VerticalAlignment プロパティを設定できません。"));
        r.setVerticalAlignment(alignment);
        return true;
    });
}

bool SetTextOrientation(xlsx::Worksheet* ws, int orientation, long row1, long column1, long row2, long column2)
{
    return guarded([&] {
        xlsx::Range r = rangeOf(ws, row1, column1, row2, column2);
        bool ok = false;
        xlsx::rotationFromVb(orientation, &ok);
        if (!ok) raise(kErrApp, QStringLiteral("Range クラスの Orientation プロパティを設定できません。"));
        r.setOrientation(orientation);
        return true;
    });
}

bool SetShrinkToFit(xlsx::Worksheet* ws, bool flag, long row1, long column1, long row2, long column2)
{
    return guarded([&] {
        rangeOf(ws, row1, column1, row2, column2).setShrinkToFit(flag);
        return true;
    });
}

bool SetInteriorColor(xlsx::Worksheet* ws, long color, long row1, long column1, long row2, long column2)
{
    return guarded([&] {
        rangeOf(ws, row1, column1, row2, column2).setInteriorColor(color);
        return true;
    });
}

bool SetCellFormat(xlsx::Worksheet* ws, int hAlign, int vAlign, int orientation, bool merge, bool shrink, long row1,
                   long column1, long row2, long column2)
{
    return guarded([&] {
        xlsx::Range r = rangeOf(ws, row1, column1, row2, column2);
        bool okH = false, okV = false, okO = false;
        xlsx::hAlignFromVb(hAlign, &okH);
        xlsx::vAlignFromVb(vAlign, &okV);
        xlsx::rotationFromVb(orientation, &okO);
        // The three codes are checked together before anything is changed, so a wrong one leaves
        // the cells unmerged and unformatted.
        if (!okH || !okV || !okO) raise(kErrApp, QStringLiteral("セルの書式を設定できません。"));
        // Uses the same test as rangeOf: without both end coordinates r is a single cell and there
        // is nothing to merge.
        if (merge && row2 >= 1 && column2 >= 1) r.merge();
        r.setHorizontalAlignment(hAlign);
        r.setVerticalAlignment(vAlign);
        r.setOrientation(orientation);
        r.setShrinkToFit(shrink);
        return true;
    });
}

bool ActivateSheet(xlsx::Workbook* wb, const QString& name)
{
    return guarded([&] {
        requireBook(wb);
        // An empty name selects the first sheet. A name that is not found leaves the active sheet
        // as it was and still returns true.
        if (name.isEmpty())
            wb->activate(wb->sheet(1));
        else if (xlsx::Worksheet* ws = wb->sheet(name))
            wb->activate(ws);
        return true;
    });
}

xlsx::Worksheet* AddSheet(xlsx::Workbook* wb, QString& name)
{
    xlsx::Worksheet* out = nullptr;
    // The result of guarded is not needed, because out stays null on failure. On success name
    // receives the name actually used, which may differ from the one asked for.
    guarded([&] {
        requireBook(wb);
        QString n = CleanSheetName(name, QStringLiteral("・"));
        if (wb->sheetExists(n)) n = n + QStringLiteral("_") + QString::number(wb->sheetCount());
        QString why;
        out = wb->addSheet(n, 0, &why);
        if (!out) raise(kErrApp, why);
        name = n;
        return true;
    });
    return out;
}

bool GetSheetNames(xlsx::Workbook* wb, QStringList& names)
{
    const bool ok = guarded([&] {
        requireBook(wb);
        // The empty string in slot 0 makes names[1] the first sheet. After a failure the list
        // holds just that filler, so a loop from 1 runs zero times.
        names = QStringList{QString()} + wb->sheetNames();
        return true;
    });
    if (!ok) names = QStringList{QString()};
    return ok;
}

bool PrintPreviewWorkbook(xlsx::Workbook* wb)
{
    if (!wb) return false;
    if (g_app) {
        // The updating flags go on for the preview and off again afterwards, whatever they were
        // before the call.
        SetExcelUpdating(true);
        g_app->visible = true;
    }
    const bool ok = print::PreviewWorkbook(*wb);  // errors are shown there and passed over here
    if (g_app) {
        g_app->visible = false;
        SetExcelUpdating(false);
    }
    return ok;
}

bool GetUsedRange(xlsx::Worksheet* ws, long& firstColumn, long& firstRow, long& lastColumn, long& lastRow)
{
    if (!ws) return false;
    // The numbers come back column first: a used range B3:D10 gives "2, 3, 4, 10", which fills
    // firstColumn 2, firstRow 3, lastColumn 4 and lastRow 10. If the address does not parse into
    // four parts, the rectangle is read directly.
    const QString numbers = AddressToNumbers(xlsx::Range(ws, ws->usedRange()).address(true), 2);
    const QStringList parts = numbers.split(QStringLiteral(", "));
    if (parts.size() != 4) {
        const xlsx::CellRect u = ws->usedRange();
        firstColumn = u.c1;
        firstRow = u.r1;
        lastColumn = u.c2;
        lastRow = u.r2;
        return true;
    }
    firstColumn = parts[0].toLong();
    firstRow = parts[1].toLong();
    lastColumn = parts[2].toLong();
    lastRow = parts[3].toLong();
    return true;
}

QString GetRangeAddress(const xlsx::Range& range)
{
    if (!range.isValid()) return QString();
    // A merged cell is widened to its whole merged area before the numbers are taken.
    const xlsx::Range r = range.mergeCells() ? range.mergeArea() : range;
    const xlsx::CellRect rc = r.rect();
    return QStringLiteral("%1, %2, %3, %4").arg(rc.c1).arg(rc.r1).arg(rc.c2).arg(rc.r2);
}

QString AddressToNumbers(const QString& address, int mode)
{
    // Mode 1 strips the dollar signs, "$B$3" to "B3"; mode 2 gives the four numbers. Another mode
    // or an unreadable address gives an empty string.
    if (mode == 1) return QString(address).remove(QLatin1Char('$'));
    if (mode != 2) return QString();
    xlsx::CellRect rc;
    if (!xlsx::parseAddress(address, &rc)) return QString();
    return QStringLiteral("%1, %2, %3, %4").arg(rc.c1).arg(rc.r1).arg(rc.c2).arg(rc.r2);
}

bool SetColumnWidths(xlsx::Worksheet* ws, const std::vector<double>& widths)
{
    return guarded([&] {
        requireSheet(ws);
        // widths[0] is unused, so widths[1] belongs to column A. A width of 0 or less leaves that
        // column unchanged.
        for (size_t i = 1; i < widths.size() && i <= size_t(xlsx::kMaxCols); ++i)
            if (widths[i] > 0) ws->setColumnWidth(int(i), widths[i]);
        return true;
    });
}

std::vector<double> GetColumnWidths(xlsx::Worksheet* ws, long n)
{
    // Sized n + 1 so that the index equals the column number. Slot 0, columns past the sheet limit
    // and the whole result for a null sheet stay 0.
    std::vector<double> out(size_t(std::max(0L, n)) + 1, 0.0);
    if (!ws) return out;
    for (long i = 1; i <= n && i <= xlsx::kMaxCols; ++i) out[size_t(i)] = ws->columnWidthPoints(int(i));
    return out;
}

QString GetExcelVersion(bool exact)
{
    if (exact) return xlsx::engineVersion();
    return QString::number(FENDLE_VERSION_MAJOR);
}

}  // namespace fendle
