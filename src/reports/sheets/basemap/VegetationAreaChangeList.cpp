// Ki_KukanHendoiItiran: the base-map sheet
// 区間別植生面積変動状況一覧表 (整理 353): for every river section (a river, a
// distance range and a cross-sectional zone) the communities found in it
// under their basic vegetation class, each with this survey's, the previous
// survey's and the changed areas by bank, subtotal lines, a remark, and the
// section's totals. Every section starts on a page of its own and may run
// over several; pages of 47 rows: the section in row 5, 36 data lines of at
// least 15 pt from row 9 (heights fitted to the text, measured in the spare
// columns T and U), the totals in row 45 of the section's last page.
//
// Tables T_<group>_区間別植生面積変動状況一覧表_1 (sections), _2 (classes of a
// section) and _3 (分類 1 community lines, 2 subtotals, 3 the totals).

#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"
#include "reports/frame/SurveyHeader.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>

namespace fendle {

namespace vegetation_area_change_list {

constexpr long kPageRows = 47;
constexpr long kSectionRow = 5, kFirstLineRow = 9, kLinesPerPage = 36, kTotalsRow = 45;
constexpr long kLineHeight = 15, kPageLimit = kLinesPerPage * kLineHeight;
constexpr long kLastColumn = 19, kCommunityMeasure = 20, kRemarkMeasure = 21;

const char16_t* const kEntry = u"Ki_KukanHendoiItiran";

const char* const kAreaFields[] = {"左岸1", "右岸1", "合計1", "左岸2", "右岸2", "合計2", "左岸3", "右岸3", "合計3"};

// SetKukanHendoHeader: row 2 at columns 1, 4, 8, 12 (河川名) and 16.
constexpr SurveyHeaderLayout kHeader = SurveyHeaderAt({1, 4, 8, 12, 16}, SurveyHeaderLayout::RiverOrDam::River);

QString area(const Field& f) { return vb::Format(Value(vb::CDbl(NumToText(f))), QStringLiteral("0.00")); }

bool cancelled()
{
    QCoreApplication::processEvents();
    return ReportLib.CancelFlag != 0;
}

struct ChangeRun {
    xlsx::Worksheet* ws = nullptr;
    QString word;
    long pageCount = 1;  // pages made, the template block not counted

    QString table(int n) const { return QStringLiteral("T_") + word + QStringLiteral("_区間別植生面積変動状況一覧表_") + QString::number(n); }
    void copyTemplatePage(long page)
    {
        if ((page + 1) * kPageRows > xlsx::kMaxRows) throw VbError(1004, QStringLiteral("シートの行数を超えるため、ページを追加できません。"));
        ws->copyRows(1, int(kPageRows), int(page * kPageRows + 1));
    }
};

// AddKukanHendoPage: page p as a copy of the template page carrying the
// section row of the page above, behind a row break.
void AddKukanHendoPage(ChangeRun& run, long page)
{
    run.copyTemplatePage(page);
    run.ws->copyRows(int((page - 1) * kPageRows + kSectionRow), int((page - 1) * kPageRows + kSectionRow),
                     int(page * kPageRows + kSectionRow));
    SetRowPageBreak(run.ws, page * kPageRows + 1);
    ++run.pageCount;
}

// The state of one section's page run.
struct SectionPages {
    long page = 0;       // the page being written
    long row = 0;        // the row of the line being written
    long counter = 1;    // 1 + lines on the page
    long used = 0;       // heights of the lines on the page
    long progress = 0;
    bool pending = false;  // the page is full: the next line starts a new one
    // The page was filled exactly by a class's last line and still holds its
    // totals row: the next line of the section closes it as any page the
    // section runs past (the page test closes such a page itself only when
    // its list goes on).
    bool totalsRowKept = false;

    // A full page: the next page is made when a line is to be written on it,
    // so a section that ends with a full page gets no empty page after it.
    void nextPage() { pending = true; }
    void ensurePage(ChangeRun& run)
    {
        if (!pending) return;
        pending = false;
        if (totalsRowKept) {
            totalsRowKept = false;
            run.ws->deleteRows(int(row + 1), int(row + 1));
            run.ws->insertRows(int(row + 1), 1);
            run.ws->setRowHeight(int(row + 1), double(kLineHeight));
            SetRangeBorders(run.ws, row, 1, row, kLastColumn, 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
        }
        ++page;
        if (page > run.pageCount) AddKukanHendoPage(run, page);
        row = page * kPageRows + kFirstLineRow;
        counter = 1;
        used = 0;
    }
    // The page test after a fitted line; true when the line or the next
    // record goes to the next page (the recordset tells which).
    bool full(ChangeRun& run, Recordset& rs, long& height)
    {
        return SetPageOverflow(run.ws, rs, kLastColumn, kPageLimit, used, height, kLinesPerPage, counter, row, row, progress, 1,
                               kLineHeight);
    }
};

long fitLine(ChangeRun& run, long row, const QString& community, const QString& remark)
{
    return FitRowHeight(run.ws, row, {{kCommunityMeasure, community}, {kRemarkMeasure, remark}}, kLineHeight,
                        RowHeightRounding::HalfEven);
}

// The blank rest of the section's last page: taller lines are paid for by
// hiding blank lines from the bottom up (a medium line then closes the last
// one shown), and every column group of the rest is one merged cell.
void closeLastPage(ChangeRun& run, const SectionPages& s)
{
    const long n = s.counter - 1, top = s.page * kPageRows + kFirstLineRow - 1;
    if (s.pending || n >= kLinesPerPage) return;
    long last = kLinesPerPage, used = s.used;
    if (used > 0 && used > kLineHeight * n) {
        long line = kLinesPerPage;
        while (line > n && used >= kLineHeight * n) {
            run.ws->setRowHeight(int(top + line), 0);
            used -= kLineHeight;
            --line;
        }
        SetRangeBorders(run.ws, top + line, 1, top + line, kLastColumn, 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
        last = line;
    }
    if (n + 1 <= last) MergeColumnGroups(run.ws, top + n + 1, top + last, {1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20});
}

// Ki_KasenDataSet: the classes, lines, blank rest and totals of one section
// from the first line of the page the run is on. False on a cancel.
bool Ki_KasenDataSet(ChangeRun& run, const Value& river, const Value& zone)
{
    SectionPages s;
    s.page = run.pageCount;
    s.row = s.page * kPageRows + kFirstLineRow;
    const QString section = QStringLiteral("河川コード=? AND 河川環境横断区分コード=?");
    RecordsetPtr classes = RequireReportRows(run.table(2), section, {river, zone});
    while (!classes->Eof()) {
        if (cancelled()) {
            CloseRecordset(classes);
            return false;
        }
        const QString name = NullToText(classes->Fields(QStringLiteral("植生基本分類")));
        const int32_t code = vb::CLng(NullToText(classes->Fields(QStringLiteral("植生基本分類コード"))));
        RecordsetPtr details =
            RequireReportRows(run.table(3), section + QStringLiteral(" AND 植生基本分類コード=? AND 分類<>3"), {river, zone, Value(code)});
        long height = 0;
        const bool nameOnly = details->Eof();
        if (nameOnly) {
            s.ensurePage(run);
            SetCellText(run.ws, s.row, 1, name);
            height = fitLine(run, s.row, QString(), QString());
            s.used += height;
            ++s.counter;
        }
        for (long k = 1; !details->Eof();) {
            if (s.pending) {
                s.ensurePage(run);
                k = 1;
            }
            if (k == 1)
                SetCellText(run.ws, s.row, 1, name);
            else
                MergeCellRange(run.ws, s.row - 1, 1, s.row, 1);
            const int32_t kind = vb::CLng(NumToText(details->Fields(QStringLiteral("分類"))));
            const QString community = kind == 1 ? NullToText(details->Fields(QStringLiteral("植生群落"))) : QString();
            const QString remark = NullToText(details->Fields(QStringLiteral("特記事項")));
            if (kind == 2) SetCellText(run.ws, s.row, 2, QStringLiteral("小計"));
            if (kind == 1) SetCellText(run.ws, s.row, 2, community);
            for (long i = 0; i < 9; ++i) SetCellText(run.ws, s.row, 6 + i, area(details->Fields(QString::fromUtf8(kAreaFields[i]))));
            SetCellText(run.ws, s.row, 15, remark);
            height = fitLine(run, s.row, community, remark);
            s.used += height;
            ++s.counter;
            ++k;
            if (s.full(run, *details, height)) {
                s.nextPage();
                s.totalsRowKept = details->Eof();
            } else {
                ++s.row;
                details->MoveNext();
                SetProgBarValue(int32_t(++s.progress));
            }
        }
        CloseRecordset(details);
        if (!s.pending && s.full(run, *classes, height)) {
            s.nextPage();
        } else {
            if (nameOnly) ++s.row;
            classes->MoveNext();
        }
    }
    CloseRecordset(classes);
    closeLastPage(run, s);

    RecordsetPtr totals = RequireReportRows(run.table(3), section + QStringLiteral(" AND 分類=3"), {river, zone});
    const long row = s.page * kPageRows + kTotalsRow;
    for (long i = 0; i < 9; ++i)
        SetCellText(run.ws, row, 6 + i, totals->Eof() ? QStringLiteral("0.00") : area(totals->Fields(QString::fromUtf8(kAreaFields[i]))));
    CloseRecordset(totals);
    return true;
}

// The section writer's errors carry its own name: one box, and the sheet
// ends with False.
bool writeSection(ChangeRun& run, const Value& river, const Value& zone)
{
    try {
        return Ki_KasenDataSet(run, river, zone);
    } catch (...) {
        ShowSheetError(QStringLiteral("Ki_KasenDataSet"));
    }
    return false;
}

bool writeList(const QString& sheetName)
{
    ReportLogScope logScope;
    try {
        ChangeRun run;
        run.ws = CopyReportSheet(sheetName);
        if (!run.ws) return false;
        run.word = GetBunyaName(ReportLib.KihonData.分野コード);

        RecordsetPtr rs = RequireReportRows(run.table(3), QString(), {}, QString());
        SetProgBarMax(int32_t(GetRecordCount(rs)));
        CloseRecordset(rs);
        WriteSurveyHeader(run.ws, kHeader);

        RecordsetPtr sections = RequireReportRows(run.table(1));
        if (sections->Eof()) {
            SetCellText(run.ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(sections);
            return true;
        }
        run.copyTemplatePage(1);
        for (;;) {
            if (cancelled()) {
                CloseRecordset(sections);
                return false;
            }
            const long top = run.pageCount * kPageRows;
            SetCellText(run.ws, top + kSectionRow, 1, NullToText(sections->Fields(QStringLiteral("河川名"))));
            SetCellText(run.ws, top + kSectionRow, 7,
                        FormatValueRange(RangeEnd(sections->Fields(QStringLiteral("距離1"))),
                                         RangeEnd(sections->Fields(QStringLiteral("距離2"))), QString(), 0, 0, 1));
            SetCellText(run.ws, top + kSectionRow, 13, NullToText(sections->Fields(QStringLiteral("河川環境横断区分"))));
            if (!writeSection(run, sections->Fields(QStringLiteral("河川コード")).Value(),
                              sections->Fields(QStringLiteral("河川環境横断区分コード")).Value())) {
                CloseRecordset(sections);
                return false;
            }
            sections->MoveNext();
            if (sections->Eof()) break;
            ++run.pageCount;
            run.copyTemplatePage(run.pageCount);
            SetRowPageBreak(run.ws, run.pageCount * kPageRows + 1);
        }
        CloseRecordset(sections);
        run.ws->deleteRows(1, int(kPageRows));
        SetPrintAreaRows(run.ws, kLastColumn, run.pageCount * kPageRows);
        run.ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QString::fromUtf16(kEntry));
    }
    return false;
}

const bool registered = RegisterReportModule(QString::fromUtf16(kEntry), [](const ReportEntryArgs& a) { return writeList(a.sheetName); });

}  // namespace vegetation_area_change_list

}  // namespace fendle
