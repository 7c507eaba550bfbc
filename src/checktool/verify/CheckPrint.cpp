/*
 * Prints the check result form for a list of projects, to the printer or into a PDF file.
 * BeginPrintOutput chooses the target and remembers the earlier one, ChkPrintMain prints, and
 * EndPrintOutput puts the earlier target back, so callers need them in that order. Each project's
 * record is built in two passes, names from GetDBGyomuData and then check flags from
 * GetDBCheckData, before PrintCheckForm lays it out on the form. The job handle is the global
 * PrintJobHandle, so one job is in hand at a time.
 */
#include "checktool/verify/CheckPrint.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ListPrint.h"
#include "foundation/Settings.h"
#include "platform/db/Database.h"
#include "platform/print/FormPrinter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace fendle::quandel {

namespace {

PrintFilePicker& pickerForTest()
{
    static PrintFilePicker picker;
    return picker;
}

// The output in force before the run began ("" the printer).
QString& earlierOutput()
{
    static QString path;
    return path;
}

QString mark(bool ok) { return ok ? QStringLiteral("○") : QStringLiteral("×"); }
QString verdict(bool ok) { return ok ? QStringLiteral("合格") : QStringLiteral("不合格"); }

void printInitError(const QString& text)
{
    ShowErrorMessage(text + QStringLiteral("\r\n") + QStringLiteral("<PrintInit>"), vbCritical, true, true);
}

}  // namespace

bool BeginPrintOutput(QWidget* owner)
{
    // Saved before anything changes, so EndPrintOutput restores the right target even after a
    // cancelled dialog. There is room for one path only: calls do not nest.
    earlierOutput() = PrintPdfPath();
    const PrintFilePicker& picker = pickerForTest();
    // A picker that has been set goes before an available printer, so the output then ends up in a
    // file.
    if (!picker && PrinterAvailable()) {
        SetPrintToPrinter();
        return true;
    }
    // The file name is appended without a separator, so ChkPath has to end in one, as the home
    // folder is made to do here.
    const QString folder = !AppConfig.ChkPath.isEmpty() ? AppConfig.ChkPath : QDir::homePath() + u'/';
    const QString suggested = QDir::cleanPath(folder + QStringLiteral("照査結果.pdf"));
    QString path = picker ? picker(owner, suggested)
                          : QFileDialog::getSaveFileName(owner, QStringLiteral("照査結果の保存先（PDF）"), suggested,
                                                         QStringLiteral("PDF (*.pdf)"));
    // A cancelled dialog gives an empty path; the output in force is then left unchanged.
    if (path.trimmed().isEmpty()) return false;
    // The name "result" becomes "result.pdf", while "Result.PDF" is kept, as case is ignored.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    SetPrintToPdf(path);
    return true;
}

void EndPrintOutput()
{
    if (earlierOutput().isEmpty())
        SetPrintToPrinter();
    else
        SetPrintToPdf(earlierOutput());
}

void SetPrintFilePickerForTest(PrintFilePicker picker) { pickerForTest() = std::move(picker); }

bool ChkPrintMain(const std::vector<int32_t>& codes, int printMode, QWidget* owner)
{
    bool all = true;
    try {
        // Element 0 carries nothing: a list of 0, 12, 15 prints projects 12 and 15. An empty list
        // prints nothing and returns true.
        for (size_t i = 1; i < codes.size(); ++i) {
            const int32_t code = codes[i];
            // Each project from its own record: nothing of the one before carries over.
            GyomuData g;
            ShousaData sign;
            // GetDBGyomuData is silent about a missing row, so the message comes from here. The
            // remaining projects are still printed.
            if (!GetDBGyomuData(code, g)) {
                ShowErrorMessage(QStringLiteral("業務コード[") + QString::number(code) +
                                     QStringLiteral("]の業務データが見つかりません。") + QStringLiteral("\r\n") +
                                     QStringLiteral("<ChkPrintMain>"),
                                 vbCritical, true, true);
                all = false;
                continue;
            }
            // The order matters: the flags and the sign-off data must be in place before printing,
            // and the first step that fails skips the rest, so no half-filled form is printed.
            if (!GetDBCheckData(code, printMode, g) || !GetShousaData(sign) || !PrintCheckForm(owner, g, sign))
                all = false;
        }
        return all;
    } catch (const VbError& e) {
        // Unlike a step that returns false, a thrown error ends the whole list; later projects are
        // not tried.
        ShowErrorMessage(e.info(), QStringLiteral("<ChkPrintMain>"), vbCritical, true, true);
        return false;
    }
}

// Sets only the eight flags in g, so the names and codes GetDBGyomuData put there remain.
bool GetDBCheckData(int32_t code, int printMode, GyomuData& g)
{
    RecordsetPtr rs;
    // Print mode 1 reads history class 1 and any other mode class 2; the system mode keeps the
    // histories of the editions apart.
    if (!OpenRecordset(QStringLiteral("一次チェック履歴"), rs,
                       QStringLiteral("SELECT * FROM 一次チェック履歴 WHERE 業務コード = ? AND システムモード = ? "
                                      "AND 履歴分類コード = ?"),
                       true, kRsReadOnly, {Value(code), Value(AppConfig.Systemflag), Value(printMode == 1 ? 1 : 2)}))
        return false;
    try {
        if (rs->Eof()) {
            CloseRecordset(rs);
            ShowErrorMessage(QStringLiteral("業務コード[") + QString::number(code) +
                                 QStringLiteral("]のチェック履歴が見つかりません。") + QStringLiteral("\r\n") +
                                 QStringLiteral("<GetDBCheckData>"),
                             vbCritical, true, true);
            return false;
        }
        auto flag = [&](const char16_t* column) { return rs->Fields(QString::fromUtf16(column)).BoolOr(false); };
        g.GNameFlag = flag(u"調査名フラグ");
        g.KsnNameFlag = flag(u"対象河川フラグ");
        g.JimNameFlag = flag(u"発注機関フラグ");
        g.TDateFlag = flag(u"調査年度フラグ");
        g.BNameFlag = flag(u"調査種別フラグ");
        g.DataFlag = flag(u"文字数値整合性フラグ");
        g.GisFlag = flag(u"地図フォーマットフラグ");
        g.PicFlag = flag(u"写真_図面の有無フラグ");
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QStringLiteral("<GetDBCheckData>"), vbCritical, true, true);
        return false;
    }
}

bool PrintCheckForm(QWidget* owner, const GyomuData& g, const ShousaData& sign)
{
    if (!PrintInit(kCheckFormFile, owner)) return false;
    long& job = PrintJobHandle;
    // Values reach the form by field name, so these names must match those in the form file. Name
    // checks print as marks and data checks as verdicts: a false BNameFlag puts × in DataChk5, a
    // true PicFlag puts 合格 in AData3.
    const std::pair<const char*, QString> fields[] = {
        {"Data1", g.GName},           {"DataChk1", mark(g.GNameFlag)},   {"Data2", g.KsnName},
        {"DataChk2", mark(g.KsnNameFlag)}, {"Data3", g.JimName},       {"DataChk3", mark(g.JimNameFlag)},
        {"Data4", g.TDate},           {"DataChk4", mark(g.TDateFlag)},   {"Data5", g.BName},
        {"DataChk5", mark(g.BNameFlag)}, {"AData1", verdict(g.DataFlag)}, {"AData2", verdict(g.GisFlag)},
        {"AData3", verdict(g.PicFlag)}, {"SData1", sign.HSDate},       {"SData2", sign.HSName},
        {"SData3", sign.HTName},
    };
    for (const auto& [name, value] : fields) PrintFormField(QString::fromLatin1(name), value, job);
    // The result is kept first because the job is ended either way, and it is ended before a
    // message box can hold things up.
    const bool out = CoPrintOut(job) == 0;
    CoTerm(job);
    // A warning does not turn the result into a failure: the form counts as printed.
    if (out && !PrintOutputWarning().isEmpty()) ShowErrorMessage(PrintOutputWarning() + QStringLiteral("\r\n<PrintCheckForm>"), vbExclamation, true, true);
    if (!out)
        ShowErrorMessage(QStringLiteral("[") + g.GName + QStringLiteral("]の照査結果を印刷できませんでした。") +
                             QStringLiteral("\r\n") + QStringLiteral("<PrintCheckForm>"),
                         vbCritical, true, true);
    return out;
}

bool PrintInit(const QString& formFile, QWidget*)
{
    try {
        const QString path = AppPath() + u'/' + formFile;
        // Checked before the driver is opened, so a missing form file leaves no job to give back.
        if (!QFileInfo(path).isFile()) {
            printInitError(QStringLiteral("ファイル[") + formFile + QStringLiteral("]が見つかりません。"));
            return false;
        }
        long& job = PrintJobHandle;
        if (CoSetPrinterDriver(2067, 1, 9, 0, 0, 100, 0, 0, 0, 2, 0, 0, 0, job) != 0) {
            printInitError(QStringLiteral("ＰＲＮドライバーが開けません。"));
            return false;
        }
        // The owner's window handle is not needed by our printer: 0.
        if (CoInit(0, 0, 1, 100, 0, 0, 0, 0, 0, 0, path, QString(), job) != 0) {
            printInitError(QStringLiteral("プリンタの初期化ができません。"));
            CoTerm(job);  // the driver's job is given back
            return false;
        }
        CoPrintForm(QString(), job);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<PrintInit>"), vbCritical, true, true);
        return false;
    }
}

long PrintFormField(const QString& name, const QString& value, long& handle)
{
    // An empty value is skipped and reported as 0, the same as success, so its place on the form
    // is not written to.
    if (value.isEmpty()) return 0;
    return CoPrintDataField(name, value, handle);
}

}  // namespace fendle::quandel
