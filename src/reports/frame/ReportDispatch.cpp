/*
 * Runs the module entry for one report part and turns a failure into False plus a note or an error
 * box. The public dispatchers differ only in their 様式 number and error tag; the shared routine
 * reads the project record and edition flag from ReportLib, lets ChooseDispatchRow pick a row and
 * looks its entry up with FindReportModule. Both ReportLib values must therefore be set for the
 * current project before a dispatcher is called.
 */
#include "reports/frame/ReportDispatch.h"

#include "foundation/ErrorBox.h"
#include "reports/frame/ReportDispatchTable.h"

namespace fendle {

QString ChohyoCannotServeText(const QString& sheetName)
{
    return QStringLiteral("「%1」はこの業務では作成できません。").arg(sheetName);
}

namespace {

QString cannotServe(const ChohyoEntry& entry) { return ChohyoCannotServeText(entry.帳票名); }

bool dispatch(int16_t yosiki, const ChohyoEntry& entry, const QString& tag)
{
    ReportLogScope logScope;
    try {
        const KihonRecord& k = ReportLib.KihonData;
        const DispatchChoice choice =
            ChooseDispatchRow(yosiki, entry.帳票ID, ReportLib.AppConfig.Systemflag, k.分野コード, k.種別コード);
        // An ID with no row under this 様式 is also logged with its 帳票ID and 分類; a listed ID that
        // merely does not suit the project gets the note alone.
        if (!choice.listed) {
            ReportLogLine(entry.帳票名 + QStringLiteral("を作成できません。") +
                          QStringLiteral("(帳票ID = %1 / 分類 = %2)").arg(entry.帳票ID).arg(entry.分類));
            NoteChohyoNotMade(cannotServe(entry));
            return false;
        }
        // The null test must come first: row stays null when the ID is listed but no condition
        // holds. 様式 1 with ID 102 has a row and stops here on its empty entry.
        if (!choice.row || choice.row->entry.isEmpty()) {
            NoteChohyoNotMade(cannotServe(entry));
            return false;
        }
        ReportEntryArgs args;
        args.sheetName = entry.帳票名;
        // SheetName rows leave gyomuCode at its default. 様式 1 with ID 356 gets the sheet name, the
        // 業務コード and the number 3.
        if (choice.row->args != DispatchArgs::SheetName) args.gyomuCode = k.業務コード;
        if (choice.row->args == DispatchArgs::GyomuNumberSheet) args.number = 3;
        const ReportEntryFn fn = FindReportModule(choice.row->entry);
        if (!fn) {
            ReportLogLine(entry.帳票名 + QStringLiteral("：処理 %1 が登録されていません。").arg(choice.row->entry));
            NoteChohyoNotMade(ChohyoModuleMissingText(entry.帳票名));
            return false;
        }
        return fn(args);
    } catch (const VbError& e) {
        // Both handlers go on to the final return, so a module's VbError or std::exception ends
        // this part with False and does not reach the caller.
        ShowErrorMessage(e.info(), tag, vbCritical, true, true);
    } catch (const std::exception& e) {
        ShowErrorMessage(ErrInfo{5, QString::fromUtf8(e.what()), {}}, tag, vbCritical, true, true);
    }
    return false;
}

}  // namespace

bool CreateJizen(const ChohyoEntry& entry) { return dispatch(0, entry, QStringLiteral("[CreateJizen]")); }
bool CreateGenchi(const ChohyoEntry& entry) { return dispatch(1, entry, QStringLiteral("[CreateGenchi]")); }
bool CreateSeiri(const ChohyoEntry& entry) { return dispatch(2, entry, QStringLiteral("[CreateSeiri]")); }
bool CreateKousatu(const ChohyoEntry& entry) { return dispatch(3, entry, QStringLiteral("[CreateKousatu]")); }

bool DispatchByYosiki(int16_t yosiki, const ChohyoEntry& entry)
{
    switch (yosiki) {
    case 0: return CreateJizen(entry);
    case 1: return CreateGenchi(entry);
    case 2: return CreateSeiri(entry);
    case 3: return CreateKousatu(entry);
    default: return false;
    }
}

QString ChohyoModuleMissingText(const QString& sheetName)
{
    return QStringLiteral("「%1」を作成する処理がありません。").arg(sheetName);
}

}  // namespace fendle
