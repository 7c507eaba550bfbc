#include "reports/frame/ReportRun.h"

#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "foundation/LongRunScope.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "platform/print/FormPrinter.h"
#include "platform/print/WorkbookPrint.h"
#include "platform/ui/MessageService.h"
#include "platform/xlsx/Workbook.h"
#include "reports/frame/ReportDispatch.h"
#include "reports/frame/ReportList.h"
#include "reports/frame/ReportProgressForm.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>

#include <memory>
#include <system_error>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace fendle {

namespace {

const QString kConfirmTitle = QStringLiteral("確認メッセージ");
constexpr int kNotMadeListed = 20;  // reasons listed in the last message; the rest are counted

void letEventsRun() { QCoreApplication::processEvents(); }

// The memory a part's workbook held goes back to the system once the workbook
// is closed: the allocator would otherwise keep the pages of a workbook of
// millions of cells for the rest of the session (and the next part would
// start from them). A trim walks every free block of the heap (half a
// millisecond to several once earlier parts have left tens of megabytes
// free in pieces, for each part however small), so it is made only when the
// heap holds at least kTrimAfterFreed more free bytes than at its fewest
// since the last trim: after a part that freed that much, not after each
// small one.
constexpr size_t kTrimAfterFreed = size_t(16) << 20;

void returnFreedMemory()
{
#if defined(__GLIBC__)
    const size_t heapFree = mallinfo2().fordblks;
    size_t& lowest = ReportLib.HeapFreeLowest;
    if (heapFree < lowest) lowest = heapFree;
    if (heapFree - lowest < kTrimAfterFreed) return;
    malloc_trim(0);
    lowest = mallinfo2().fordblks;
#endif
}

// The template workbook as last read, kept while its file stays the same
// (path, size, time of change): the reports of a run, and of the next run,
// copy their sheets from it instead of reading the whole workbook each time.
struct ReadTemplateBook {
    QString path;
    qint64 size = -1;
    QDateTime changed;
    std::shared_ptr<const xlsx::Workbook> book;
};

std::shared_ptr<const xlsx::Workbook> readTemplateBook(const QString& path)
{
    static ReadTemplateBook last;
    const QFileInfo fi(path);
    const QString absolute = fi.absoluteFilePath();
    if (!fi.isFile()) {
        last = {};
        return nullptr;
    }
    if (last.book && last.path == absolute && last.size == fi.size() && last.changed == fi.lastModified()) return last.book;
    QString why;
    // Each sheet is parsed when a report first copies it, so a report pays for its own sheet only.
    std::shared_ptr<const xlsx::Workbook> book(xlsx::Workbook::openOnDemand(path, &why));
    if (book) last = {absolute, fi.size(), fi.lastModified(), book};
    else last = {};
    return book;
}

// The template sheet copied into the part's new workbook, which takes the
// template workbook's default font with it (ExlSheetCopyFrom), so the sheet
// keeps its fonts and printed widths, and its empty cells carry no styles of
// their own.
bool copyTemplateSheet(const xlsx::Workbook& tpl, const ChohyoEntry& e)
{
    return ExlSheetCopyFrom(tpl, ReportLib.OutputWorkbook, e.帳票名, ReportLib.TemplateSheetName);
}

bool fail(const QString& text)
{
    ShowErrorMessage(nullptr, text, vbCritical, true, true);
    return false;
}

// A workbook another program has open leaves its lock file beside it: the
// office suite ".~lock.NAME#", the spreadsheet program "~$NAME".
bool OpenElsewhere(const QString& path)
{
    const QFileInfo fi(path);
    const QDir dir = fi.absoluteDir();
    return QFileInfo::exists(dir.filePath(QStringLiteral(".~lock.") + fi.fileName() + u'#')) ||
           QFileInfo::exists(dir.filePath(QStringLiteral("~$") + fi.fileName()));
}

void notMade(const ChohyoEntry& e, const QString& reason)
{
    ReportLib.NotMade.push_back({e.帳票名, reason});
    ReportLogLine(reason);
}

// A list for the end of the last message: its heading, a line an item (at
// most kNotMadeListed, then "ほか n 件"); empty without items.
QString listedLines(const QString& heading, const QStringList& lines)
{
    if (lines.isEmpty()) return QString();
    QString t = QStringLiteral("\r\n\r\n") + heading;
    for (int i = 0; i < lines.size() && i < kNotMadeListed; ++i) t += QStringLiteral("\r\n・") + lines[i];
    if (lines.size() > kNotMadeListed) t += QStringLiteral("\r\n・ほか %1 件").arg(lines.size() - kNotMadeListed);
    return t;
}

// The list of parts not made, for the end of the last message; empty when every part was made.
QString notMadeText()
{
    QStringList reasons;
    for (const ChohyoNotMade& n : ReportLib.NotMade) reasons << n.reason;
    return listedLines(QStringLiteral("作成できなかった帳票："), reasons);
}

// The parts whose earlier file the user kept by answering No to the overwrite
// question: offered for opening like the parts made, and named in the last
// message, so it does not read as if they had been made anew.
QStringList& reportRunKeptParts()
{
    static QStringList kept;
    return kept;
}

QString keptPartsText()
{
    return listedLines(QStringLiteral("上書きしなかった帳票（前のファイルのままです）："), reportRunKeptParts());
}

// The parts written with a row too tall for a page, set to the page's height
// (its text cut in print): named in the last message, so the surveyor can
// shorten the text.
QStringList& reportRunCutParts()
{
    static QStringList cut;
    return cut;
}

QString cutPartsText()
{
    return listedLines(QStringLiteral("ページに収まらない行をページの高さで切った帳票（はみ出した部分は印刷されません。内容を短くしてから作り直してください）："),
                       reportRunCutParts());
}

// The parts whose new file took the report's name but whose folder could not
// be synced afterwards: written, offered, and each said in the last message
// in the one wording of a file in place the disk did not confirm
// (os::PlacedNotSyncedText).
QStringList& reportRunUnsyncedParts()
{
    static QStringList unsynced;
    return unsynced;
}

QString unsyncedPartsText()
{
    return listedLines(QStringLiteral("書き込みを確認できなかった帳票："), reportRunUnsyncedParts());
}

// Saves the finished part as the report file, in one write beside it and one
// rename over it (on the disk before it takes the report's name); says how
// far it came, and why when not done.
os::ReplaceResult savePart(xlsx::Workbook& book, const QString& target, QString* why)
{
    if (OpenElsewhere(target)) {
        *why = QStringLiteral("ファイルが他のプログラムで開かれています");
        return os::ReplaceResult::Unchanged;
    }
    const os::ReplaceResult placed = book.saveTo(target, why);
    // A failure's reason without the writer's first line, which names the
    // file again; a file in place keeps the warning as the save words it.
    const qsizetype lineEnd = why->indexOf(u'\n');
    if (placed == os::ReplaceResult::Unchanged && lineEnd >= 0) *why = why->mid(lineEnd + 1);
    return placed;
}

// What earlier versions of the program left beside a report when a run was
// killed while it wrote a part: the workbook writer's fixed ".NAME.saving"
// and its zip writer's ".NAME.saving.XXXXXX", the part's own ".NAME.part"
// and the writer's files named after that ("..NAME.part.saving" and the
// same with ".XXXXXX"). The next run of the part removes exactly these
// names. A killed run of this version leaves a temporary file of its own
// (".NAME.saving-" and a number, os::Temporary), which the next save of
// the part clears, unless another write still holds it.
void removeLeftoverParts(const QString& target)
{
    const QFileInfo fi(target);
    const QDir dir = fi.absoluteDir();
    const QString part = u'.' + fi.fileName() + QStringLiteral(".part");
    const QString saving = u'.' + fi.fileName() + QStringLiteral(".saving");
    const QString partSaving = u'.' + part + QStringLiteral(".saving");
    // The six letters or digits a zip writer's temporary file ended in.
    const auto withSuffix = [](const QString& name, const QString& stem) {
        if (name.size() != stem.size() + 7 || !name.startsWith(stem + u'.')) return false;
        const QStringView suffix = QStringView(name).mid(stem.size() + 1);
        return std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x80; });
    };
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name == saving || name == part || name == partSaving || withSuffix(name, saving) || withSuffix(name, partSaving))
            QFile::remove(dir.filePath(name));
}

}  // namespace

QString TemplateFileName(int32_t systemflag, int32_t bunyaCode, int32_t shubetsuCode)
{
    const QString dam = systemflag == 1 ? QStringLiteral("ダム_") : QString();
    if (shubetsuCode == 2) return dam + QStringLiteral("基図Frm.xlsx");
    if (bunyaCode == 7) return QStringLiteral("ダム_プランクトンFrm.xlsx");
    // The workbooks of groups 1-6 carry the group's word of the report list.
    if (bunyaCode < 1 || bunyaCode > 6) return QString();
    return dam + ReportGroupWord(bunyaCode, shubetsuCode) + QStringLiteral("Frm.xlsx");
}

QString GetChohyoFileName(const ChohyoEntry& entry)
{
    return ReportLib.OutputFolder + QString::number(ReportLib.KihonData.業務コード) + u'_' + entry.帳票名 +
           QStringLiteral(".xlsx");
}

bool IsPrinterReady() { return ReportLib.PrinterReadyForTest ? ReportLib.PrinterReadyForTest() : PrinterAvailable(); }

bool CheckOutputSettings(int16_t yosiki, int16_t mode)
{
    Q_UNUSED(yosiki);
    try {
        // Files are made without a printer; only printing and preview need one.
        if ((mode == kChohyoPrint || mode == kChohyoPreview) && !IsPrinterReady())
            return fail(QStringLiteral("プリンターが使用可能な状態になっていません。\r\n"
                                       "プリンターを使用可能にして再度処理を行なってください。"));
        QString& root = ReportLib.OutputRoot;
        const QString badRoot = QStringLiteral("出力先フォルダの設定が不正です。\r\n設定されているフォルダを確認してください。\r\n[");
        // An empty root would put the reports at the top of the file system.
        if (root.trimmed().isEmpty()) return fail(badRoot + root + u']');
        root = os::WithSlash(root);
        if (!os::EnsureFolder(root, false)) return fail(badRoot + root + u']');
        // The survey management number names a folder: one path component only.
        const QString kanri = ReportLib.KihonData.調査管理番号;
        if (!IsSinglePathComponent(kanri))
            return fail(QStringLiteral("調査管理番号「%1」は出力フォルダの名前に使えません。\r\n"
                                       "業務の設定で調査管理番号を確認してください。")
                            .arg(kanri));
        ReportLib.OutputFolder = root + kanri + QStringLiteral("/output/");
        if (!QFileInfo(ReportLib.OutputFolder).isDir() && !QDir().mkpath(ReportLib.OutputFolder))
            return fail(QStringLiteral("出力フォルダを作成できません。\r\n[") + ReportLib.OutputFolder + u']');
        const KihonRecord& k = ReportLib.KihonData;
        const QString book = TemplateFileName(ReportLib.AppConfig.Systemflag, k.分野コード, k.種別コード);
        ReportLib.TemplatePath = ReportLibraryFolder() + QStringLiteral("/フォームExl/") + book;
        if (book.isEmpty() || !QFileInfo(ReportLib.TemplatePath).isFile())
            return fail(QStringLiteral("帳票フォーマットファイルがありません。\r\n") + book);
        return true;
    } catch (const std::exception& e) {
        ShowErrorMessage(ErrInfo{5, QString::fromUtf8(e.what()), {}}, QString(), vbCritical, true, true);
    }
    return false;
}

bool DispatchChohyo(int16_t yosiki, const ChohyoEntry& entry)
{
    if (ReportLib.DispatchForTest) return ReportLib.DispatchForTest(yosiki, entry);
    return DispatchByYosiki(yosiki, entry);
}

bool CreateChohyoFiles(int16_t yosiki, const QList<ChohyoEntry>& entries, QStringList& files)
{
    files.clear();
    // The template workbook, read once for the run (or kept from the last one).
    const std::shared_ptr<const xlsx::Workbook> tpl = readTemplateBook(ReportLib.TemplatePath);
    const QStringList templateSheets = tpl ? tpl->sheetNames() : QStringList();
    const QString templateName = QFileInfo(ReportLib.TemplatePath).fileName();
    bool cancelled = false;
    for (int i = 0; i < entries.size(); ++i) {
        letEventsRun();
        if (ReportLib.CancelFlag) {
            ReportLogLine(QStringLiteral("中断ボタンが押されました。"));
            cancelled = true;
            break;
        }
        const ChohyoEntry& e = entries[i];
        const QString path = GetChohyoFileName(e);
        ReportLogLine(QStringLiteral("【") + e.帳票名 + QStringLiteral("】"));
        if (ReportLib.ProgBarFlag) {
            ProgForm()->SetMsg(e.帳票名);
            ProgForm()->SetProgValue(0);
        }
        letEventsRun();
        ReportLib.PartNote.clear();
        ReportLib.RowsCutToPage = 0;
        const QString fileName = QString::number(ReportLib.KihonData.業務コード) + u'_' + e.帳票名 + QStringLiteral(".xlsx");
        if (!IsSinglePathComponent(e.帳票名) || !IsSinglePathComponent(fileName)) {
            notMade(e, QStringLiteral("「%1」は帳票名をファイル名に使えないため作成できません。").arg(e.帳票名));
        } else if (!templateSheets.contains(e.帳票名, Qt::CaseInsensitive)) {
            notMade(e, QStringLiteral("帳票フォーマットファイル（%1）に「%2」のシートがありません。").arg(templateName, e.帳票名));
        } else if (QFileInfo::exists(path) && OpenElsewhere(path)) {
            notMade(e, QStringLiteral("「%1」は他のプログラムで開かれているため上書きできません（前のファイルはそのままです）。").arg(e.帳票名));
        } else if (QFileInfo::exists(path) &&
                   MessageService::show(QStringLiteral("既に") + e.帳票名 + QStringLiteral("が存在します。\r\n上書きしますか？"),
                                        vbYesNo | vbExclamation, kConfirmTitle) != vbYes) {
            files << path;  // kept as it is, offered at the end and named there
            reportRunKeptParts() << e.帳票名;
        } else {
            // The part's book is named beside its file and never written
            // there: the save writes the report file itself, beside it first
            // and in its place only when complete.
            const QString temp = ReportLib.OutputFolder + u'.' + fileName + QStringLiteral(".part");
            bool built = false;
            removeLeftoverParts(path);
            if (!OpenWorkbook(ReportLib.OutputWorkbook, temp, true, true)) {
                notMade(e, QStringLiteral("「%1」のブックを作成できませんでした。").arg(e.帳票名));
            } else if (!copyTemplateSheet(*tpl, e)) {
                const QString damaged = tpl->sheetError(e.帳票名);
                notMade(e, damaged.isEmpty() ? QStringLiteral("「%1」のひな形シートを写せませんでした。").arg(e.帳票名)
                                             : QStringLiteral("帳票フォーマットファイル（%1）の「%2」のシートを読み取れないため作成できません（%3）。")
                                                   .arg(templateName, e.帳票名, damaged));
            } else if (DispatchChohyo(yosiki, e) && !ReportLib.CancelFlag) {
                DeleteSheet(ReportLib.OutputWorkbook, ReportLib.TemplateSheetName);
                built = true;
            } else if (!ReportLib.CancelFlag) {
                notMade(e, ReportLib.PartNote.isEmpty() ? QStringLiteral("「%1」を作成できませんでした。").arg(e.帳票名)
                                                        : ReportLib.PartNote);
            }
            QString why;
            const os::ReplaceResult placed = built ? savePart(*ReportLib.OutputWorkbook, path, &why) : os::ReplaceResult::Unchanged;
            CloseWorkbook(ReportLib.OutputWorkbook);
            returnFreedMemory();
            if (placed != os::ReplaceResult::Unchanged) files << path;
            if (placed != os::ReplaceResult::Unchanged && ReportLib.RowsCutToPage > 0) {
                const QString cut = QStringLiteral("「%1」（%2 行）").arg(e.帳票名).arg(ReportLib.RowsCutToPage);
                reportRunCutParts() << cut;
                ReportLogLine(QStringLiteral("ページに収まらない行をページの高さで切りました：") + cut);
            }
            if (placed == os::ReplaceResult::PlacedNotSynced) {
                // In the last message as the save words it (without the failed
                // sync's own reason, which the log keeps).
                reportRunUnsyncedParts() << os::PlacedNotSyncedText(path, QString());
                ReportLogLine(QStringLiteral("「%1」: ").arg(e.帳票名) + why);
            } else if (built && placed == os::ReplaceResult::Unchanged) {
                notMade(e, QStringLiteral("「%1」を保存できませんでした（%2）。前のファイルはそのままです。").arg(e.帳票名, why));
            }
            QFile::remove(temp);
        }
        if (ReportLib.ProgBarFlag) ProgForm()->SetChohyoValue(i + 1);
    }
    return !cancelled;
}

void PrintChohyoFiles(const QList<ChohyoEntry>& entries, int16_t mode)
{
    QStringList unopened;
    for (const ChohyoEntry& e : entries) {
        const QString path = GetChohyoFileName(e);
        if (!QFileInfo(path).isFile()) {
            fail(QStringLiteral("[") + QFileInfo(path).fileName() +
                 QStringLiteral("]がありません。\r\n帳票ファイル作成を行ってから、再度実行して下さい。"));
            continue;
        }
        if (!OpenWorkbook(ReportLib.OutputWorkbook, path, false, false)) {
            // A damaged workbook (OpenWorkbook has said why) holds up none of the others.
            CloseWorkbook(ReportLib.OutputWorkbook);
            unopened << QFileInfo(path).fileName();
            continue;
        }
        // Every sheet of the workbook, in order, in one print job or one preview.
        const bool done = mode == kChohyoPrint ? print::PrintWorkbook(*ReportLib.OutputWorkbook)
                                               : PrintPreviewWorkbook(ReportLib.OutputWorkbook);
        CloseWorkbook(ReportLib.OutputWorkbook);
        returnFreedMemory();
        // Printing said what went wrong; the next workbook would fail the same way.
        if (!done) break;
    }
    if (unopened.isEmpty()) return;
    QString text = QStringLiteral("次の帳票ファイルを開けなかったため、%1できませんでした。")
                       .arg(mode == kChohyoPrint ? QStringLiteral("印刷") : QStringLiteral("プレビュー"));
    for (const QString& name : unopened) text += QStringLiteral("\r\n・[") + name + u']';
    MessageService::show(text, vbExclamation, kConfirmTitle);
}

bool CreateExcelMain(int16_t mode, int16_t yosiki, const QList<int32_t>& ids, QWidget* owner)
{
    ReportLogScope logScope;
    ReportLogLine(QStringLiteral("CreateExcelMain(処理モード = %1 / 様式 = %2)").arg(mode).arg(yosiki));
    if (!CheckOutputSettings(yosiki, mode)) return false;
    QList<ChohyoEntry> entries;
    if (!GetChohyoList(yosiki, ids, entries, QString())) return false;

    ReportLib.CancelFlag = false;
    ReportLib.NotMade.clear();
    reportRunKeptParts().clear();
    reportRunUnsyncedParts().clear();
    reportRunCutParts().clear();
    const LongRunScope underWay;  // the main program refuses to end meanwhile
    ReportLib.RunActive = true;
    StartExcel();  // the run goes on with the application already there, if any
    try {
        if (mode == kChohyoCreate) {
            if (ReportLib.ProgBarFlag) {
                f_Prog* p = ProgForm();
                p->Init();
                p->SetChohyoMax(int32_t(entries.size()));
                p->SetOwnerForm(owner);
                p->ShowWindow();
            }
            QStringList files;
            const bool ok = CreateChohyoFiles(yosiki, entries, files);
            // Parts not made, not surely on the disk or cut in print warn; parts kept
            // by the user's own No only inform.
            const QString failed = notMadeText() + unsyncedPartsText() + cutPartsText();
            const QString notes = failed + keptPartsText();
            QString text;
            int style;
            if (!ok) {
                text = QStringLiteral("中断しました。") + notes;
                style = vbExclamation;
            } else if (!files.isEmpty()) {
                text = QStringLiteral("終了しました。") + notes + (notes.isEmpty() ? QStringLiteral("\r\n") : QStringLiteral("\r\n\r\n")) +
                       QStringLiteral("出力した帳票を開きますか？");
                style = vbYesNo | (failed.isEmpty() ? vbInformation : vbExclamation);
            } else {
                text = QStringLiteral("終了しました。") + notes;
                style = failed.isEmpty() ? vbInformation : vbExclamation;
            }
            if (ReportLib.ProgBarFlag && ReportLib.ProgForm) ReportLib.ProgForm->Unload();
            if (MessageService::show(text, style, kConfirmTitle) == vbYes) OpenInExcel(QStringList{QString()} + files);
        } else if (mode == kChohyoPrint || mode == kChohyoPreview) {
            PrintChohyoFiles(entries, mode);
        }
    } catch (const std::exception& e) {
        ShowErrorMessage(ErrInfo{5, QString::fromUtf8(e.what()), {}}, QString(), vbCritical, true, true);
    }
    if (ReportLib.ProgForm) ReportLib.ProgForm->Unload();
    CloseWorkbook(ReportLib.OutputWorkbook);
    QuitExcel();
    ReportLib.RunActive = false;
    return true;
}

}  // namespace fendle
