/*
 * Fills one page block per interview record, taking the staff present from a second table. Both
 * entries go through RunSidojyogen, which describes the report in a ReportModuleSpec and hands it
 * to RunReportModule; the writeRecord callback fills the cells, calls SetToho for the staff rows
 * and then fills the text boxes. The entries differ only in the damEntry flag, which changes
 * nothing but the list of box fields. The edition and group code are read from the shared
 * ReportLib, so they must be set before an entry runs.
 */
#include "reports/sheets/common/AdviceInterviewSheet.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "platform/db/DbError.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/sheets/common/CommonSheetCells.h"

namespace fendle {

namespace {

const QString kStaffTable = QStringLiteral("T_調査担当者一覧");

// "9時05分" of a time field; "0時00分" when it is empty.
QString TimeText(const Field& field)
{
    // The empty test comes first so that CDate is never given an empty time. Only the minutes are
    // padded: 9:05 gives "9時05分", not "09時05分".
    if (NullToText(field).isEmpty()) return QStringLiteral("0時00分");
    const QTime t = vb::CDate(field.Value()).time();
    return QString::number(t.hour()) + QStringLiteral("時") + QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')) +
           QStringLiteral("分");
}

// "2015年6月3日 9時05分～11時30分"; without a date the text starts with the blank.
QString DateTimeText(Recordset& rs)
{
    QString date;
    const Field& day = rs.Fields(QStringLiteral("年月日"));
    if (!NullToText(day).isEmpty()) {
        const QDate d = vb::CDate(day.Value()).date();
        date = QString::number(d.year()) + QStringLiteral("年") + QString::number(d.month()) + QStringLiteral("月") +
               QString::number(d.day()) + QStringLiteral("日");
    }
    // The blank and both times are joined unconditionally, so a record with neither date nor times
    // gives " 0時00分～0時00分".
    return date + u' ' + TimeText(rs.Fields(QStringLiteral("時間1"))) + QStringLiteral("～") +
           TimeText(rs.Fields(QStringLiteral("時間2")));
}

bool RunSidojyogen(const QString& sheetName, bool damEntry)
{
    using L = SidojyogenSheet;
    // Chosen once for the whole run and captured by value below, so every page uses the same
    // fields in the same order.
    const QStringList boxes =
        SidojyogenBoxFields(damEntry, ReportLib.AppConfig.Systemflag, ReportLib.KihonData.分野コード);
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("A_Sidojyogen");  // both entries report under it
    spec.table = QStringLiteral("T_助言聞き取り等調査票");
    spec.orderBy = QStringLiteral("出力順,整列番号");
    spec.header = KihonHeaderSidojyogenLayout();
    // No header rows and one record a page: the whole 49-row block belongs to one record, so the
    // callback can work out its rows from the record index alone.
    spec.pages = FixedPageLayout{L::kPageHeight, 0, 1, 1, L::kLastColumn};
    spec.writeRecord = [boxes](ReportRecord& r) {
        Recordset& rs = *r.rs;
        xlsx::Worksheet* ws = r.sheet;
        // Page rows count from 1, so adding them to top gives the sheet row: for the third record
        // (index 2) top is 98 and the number goes to row 102.
        const long top = r.index * L::kPageHeight;  // the row above the page
        const Field& number = rs.Fields(QStringLiteral("整列番号"));
        SetCellText(ws, top + 4, 2, NullToText(number));
        SetCellText(ws, top + 6, 2, NullToText(rs.Fields(QStringLiteral("相手氏名"))));
        SetCellText(ws, top + 6, 6, NullToText(rs.Fields(QStringLiteral("相手所属"))));
        // The number is the key of the staff lookup, so a record with a null number gets no staff
        // query.
        if (!number.IsNull()) SetToho(ws, vb::CLng(number.Value()), r.index, L::kPageHeight);
        SetCellText(ws, top + 12, 2, DateTimeText(rs));
        SetCellText(ws, top + 13, 2, NullToText(rs.Fields(QStringLiteral("場所"))));
        const int perPage = int(boxes.size());
        // Text boxes are numbered through the whole sheet, not per page: with three boxes a page,
        // the record with index 2 fills boxes 7, 8 and 9. The list must therefore be as long as
        // the number of text boxes on a page, or the texts of later pages land in the wrong boxes.
        for (int k = 0; k < perPage; ++k)
            SetSelectionText(ws, int(r.index) * perPage + k + 1, NullToText(rs.Fields(boxes[k])));
    };
    return RunReportModule(spec, sheetName);
}

}  // namespace

QStringList SidojyogenBoxFields(bool damEntry, long systemflag, long bunyaCode)
{
    // This test must stay ahead of the edition test: code 7 with systemflag 0 has to give these
    // two fields, not the three below.
    if (damEntry || bunyaCode == 7) return {QStringLiteral("指導助言の内容"), QStringLiteral("生息状況")};
    if (systemflag == 0)
        return {QStringLiteral("指導助言の内容"), QStringLiteral("重要種などの情報"), QStringLiteral("その他")};
    return {QStringLiteral("指導助言の内容"), QStringLiteral("生息状況"), QStringLiteral("重要種に関する情報")};
}

SurveyHeaderLayout KihonHeaderSidojyogenLayout()
{
    return KihonHeader::Sidojyogen;
}


void SetToho(xlsx::Worksheet* ws, long interviewNo, long pageIndex, long pageHeight)
{
    using L = SidojyogenSheet;
    RecordsetPtr rs;
    try {
        // The values are bound to the question marks by position, interview number first and table
        // number second.
        if (!OpenReportRows(kStaffTable, rs, QStringLiteral("調査地区=? AND テーブル番号=?"),
                            {int32_t(interviewNo), int32_t(L::kStaffTableNo)}, QStringLiteral("整列番号")))
            return;
        const long top = pageIndex * pageHeight;
        long k = 0;
        QStringList laterNames, laterAffiliations;
        for (; !rs->Eof(); rs->MoveNext(), ++k) {
            const QString name = NullToText(rs->Fields(QStringLiteral("氏名")));
            const QString affiliation = NullToText(rs->Fields(QStringLiteral("所属")));
            // k = 0, 1, 2 give page rows 8, 9, 10; k = 3 would give row 11, so from there on the
            // persons are collected instead of written.
            if (L::kFirstStaffRow + k < L::kLastStaffRow) {
                SetCellText(ws, top + L::kFirstStaffRow + k, 2, name);
                SetCellText(ws, top + L::kFirstStaffRow + k, 6, affiliation);
            } else {
                // The page has one more staff row: the fourth and later persons share it.
                if (!name.isEmpty()) laterNames << name;
                // Repeats are dropped here but not among the names, so the two lists can differ in
                // length: a fourth and fifth person of one affiliation give two names and one
                // affiliation.
                if (!affiliation.isEmpty() && !laterAffiliations.contains(affiliation)) laterAffiliations << affiliation;
            }
        }
        SetCellText(ws, top + L::kLastStaffRow, 2, laterNames.join(QStringLiteral("、")));
        SetCellText(ws, top + L::kLastStaffRow, 6, laterAffiliations.join(QStringLiteral("、")));
        CloseRecordset(rs);
    } catch (...) {
        ShowSheetError(QStringLiteral("SetToho"));
    }
    // Reached after an error too, when the recordset may still be open. A second failure while
    // closing is swallowed so that it cannot escape into the record callback.
    if (rs) {
        try {
            CloseRecordset(rs);
        } catch (...) {
        }
    }
}

bool A_Sidojyogen(const QString& sheetName) { return RunSidojyogen(sheetName, false); }
bool A_Sidojyogen_D(const QString& sheetName) { return RunSidojyogen(sheetName, true); }

namespace {
namespace advice_interview {
const bool registered =
    RegisterReportModule(QStringLiteral("A_Sidojyogen"),
                         [](const ReportEntryArgs& a) { return A_Sidojyogen(a.sheetName); }) &&
    RegisterReportModule(QStringLiteral("A_Sidojyogen_D"),
                         [](const ReportEntryArgs& a) { return A_Sidojyogen_D(a.sheetName); });
}  // namespace advice_interview
}  // namespace

}  // namespace fendle
