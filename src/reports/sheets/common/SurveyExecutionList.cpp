// 調査実施状況一覧表: reads the lists
// T_<group word>_調査実施状況一覧表_1 … _3 of the project. Each list starts on
// page 1 in its own section; whichever list first needs a page makes it; a
// row is as tall as its wrapping texts need, capped at its section's budget
// less 20 points, so a row always fits an empty section.

#include "reports/sheets/common/SurveyExecutionList.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"
#include "platform/db/DbError.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/ReportDispatch.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

#include <QCoreApplication>
#include <cmath>

namespace fendle {

namespace {

const QString kSurveyExecutionListEntry = QStringLiteral("A_ChosaJokyoItiran");

// ---------------------------------------------------------------- block writers as data

QString S(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

JokyoColumn text(long c, const char16_t* f, long measuring = 0) { return {c, JokyoShow::Text, S(f), {}, {}, 0, measuring}; }
JokyoColumn number(long c, const char16_t* f) { return {c, JokyoShow::Number, S(f), {}, {}, 0, 0}; }
JokyoColumn distance(long c) { return {c, JokyoShow::Distance, S(u"距離1"), S(u"距離2"), {}, 0, 0}; }
JokyoColumn star(long c) { return {c, JokyoShow::Star, S(u"総合調査地区"), {}, {}, 0, 0}; }
JokyoColumn gradient(long c) { return {c, JokyoShow::Gradient, S(u"河床勾配"), {}, {}, 0, 0}; }
JokyoColumn choice(long c, const char16_t* name, const char16_t* other, const char16_t* code, long otherCode)
{
    return {c, JokyoShow::Choice, S(name), S(other), S(code), otherCode, 0};
}
JokyoColumn riverForm(long c) { return choice(c, u"河川形態", u"河川形態その他", u"河川形態コード", 99); }
JokyoColumn segment(long c) { return choice(c, u"セグメント区分", u"セグメント区分その他", u"セグメント区分コード", 99); }
JokyoColumn season(long c) { return choice(c, u"季節", u"季節その他", u"季節コード", 9); }
JokyoColumn tidal(long c) { return {c, JokyoShow::Tidal, S(u"感潮の有無"), {}, {}, 0, 0}; }
JokyoColumn brackish(long c) { return {c, JokyoShow::Brackish, S(u"汽水域の有無"), {}, {}, 0, 0}; }
JokyoColumn dates(long c) { return {c, JokyoShow::Dates, S(u"調査年月日1"), S(u"調査年月日2"), {}, 0, 0}; }
JokyoColumn sameAsAbove(long c, const char16_t* name, const char16_t* code)
{
    return {c, JokyoShow::SameAsAbove, S(name), S(code), {}, 0, 0};
}
JokyoColumn river(long c) { return sameAsAbove(c, u"河川名", u"河川コード"); }

// Columns 1 to 7 of the fish and benthic district lists.
std::vector<JokyoColumn> districtHead()
{
    return {river(1), text(2, u"河川環境縦断区分"), text(3, u"地区番号"), text(4, u"地区名"), distance(5), star(6), gradient(7)};
}

std::vector<JokyoColumn> operator+(std::vector<JokyoColumn> a, const std::vector<JokyoColumn>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

JokyoWriter gyoTiku()
{
    return {S(u"SetGyoTikuRow"),
            districtHead() + std::vector<JokyoColumn>{riverForm(8), segment(9), tidal(10), brackish(11),
                                                      text(12, u"特徴", 21), text(15, u"選定根拠", 22), text(18, u"前回対応"),
                                                      text(19, u"全体対応"), text(20, u"調査方法No")},
            21, 2};
}
JokyoWriter teiTiku()
{
    // Segment and river form in the opposite order to the fish list; no 調査方法No.
    return {S(u"SetTeiTikuRow"),
            districtHead() + std::vector<JokyoColumn>{segment(8), riverForm(9), tidal(10), brackish(11),
                                                      text(12, u"特徴", 20), text(15, u"選定根拠", 21), text(18, u"前回対応"),
                                                      text(19, u"全体対応")},
            20, 2};
}
JokyoWriter gyoKai()
{
    return {S(u"SetGyoKaiRow"),
            {number(1, u"調査回"), season(2), text(4, u"時期"), text(8, u"選定根拠", 23), text(15, u"地区番号", 24),
             text(19, u"調査方法No", 25)},
            23, 3};
}
JokyoWriter teiKai()
{
    return {S(u"SetTeiKaiRow"),
            {number(1, u"調査回"), season(2), dates(4), text(8, u"選定根拠", 22), text(17, u"地区番号", 23)},
            22, 2};
}
JokyoWriter gyoHohou()
{
    return {S(u"SetGyoHohouRow"),
            {text(1, u"整列番号"), text(2, u"魚類調査方法"), text(4, u"規格", 26), text(11, u"地区番号", 27),
             text(17, u"調査回", 28), text(19, u"特記事項", 29)},
            26, 4};
}
JokyoWriter teiHohou()
{
    return {S(u"SetTeiHohouRow"),
            {sameAsAbove(1, u"調査区分", u"調査区分コード"), text(2, u"調査方法"), text(4, u"構造", 24),
             text(9, u"地区番号", 25), text(14, u"調査回", 26), text(18, u"特記事項", 27)},
            24, 4};
}
// The plant survey and the base map share their district writer.
JokyoWriter syoTiku(const char16_t* name)
{
    return {S(name),
            {river(1), text(2, u"河川環境縦断区分"), text(3, u"地区番号"), text(4, u"地区名"), distance(5),
             choice(6, u"位置", u"位置その他", u"左右岸コード", 99), star(7), gradient(8), text(9, u"特徴"),
             text(10, u"選定根拠"), text(11, u"前回対応"), text(12, u"全体対応")},
            0, 0};
}
JokyoWriter syoKai()
{
    return {S(u"SetSyoKaiRow"),
            {number(1, u"調査回"), season(2), text(4, u"調査時期"), text(9, u"選定根拠", 13), text(11, u"地区番号", 14)},
            13, 2};
}
JokyoWriter kizuKai()
{
    return {S(u"SetKizuKaiRow"),
            {text(1, u"調査項目コード1"), season(3), text(4, u"調査時期"), text(8, u"選定根拠", 15), text(12, u"地区番号")},
            15, 1};
}
JokyoWriter kizuSosei()
{
    // The river name in every row: no same-as-above rule here.
    return {S(u"SetKizuSoseiRow"),
            {text(1, u"河川名"), text(2, u"河川環境縦断区分"), text(4, u"地区番号"), distance(5),
             choice(7, u"左右岸", u"左右岸その他", u"左右岸コード", 99), text(8, u"植生群落", 13), text(11, u"設置理由", 14)},
            13, 2};
}
JokyoWriter ryoTiku()
{
    return {S(u"SetRyoTikuRow"),
            {river(1), text(2, u"河川環境縦断区分"), text(3, u"地区番号"), text(4, u"地区名"), distance(5),
             choice(6, u"左右岸", u"位置その他", u"左右岸コード", 99), star(7), gradient(8), riverForm(9), segment(10),
             text(11, u"特徴", 20), text(14, u"選定根拠", 21), text(17, u"前回対応"), text(18, u"全体対応"),
             text(19, u"調査方法No")},
            20, 2};
}
JokyoWriter ryoKai()
{
    return {S(u"SetRyoKaiRow"),
            {text(1, u"調査回"), season(3), dates(4), text(9, u"選定根拠", 22), text(16, u"地区番号", 23),
             text(18, u"調査方法No", 24)},
            22, 3};
}
JokyoWriter ryoHohou()
{
    return {S(u"SetRyoHohouRow"),
            {text(1, u"整列番号"), text(3, u"調査手法"), text(6, u"使用機材"), text(12, u"地区番号", 27),
             text(16, u"調査回", 28), text(18, u"特記事項", 29)},
            27, 3};
}
JokyoWriter konTiku()
{
    return {S(u"SetKonTikuRow"),
            {river(1), text(2, u"河川環境縦断区分"), text(3, u"地区番号"), text(4, u"地区名"), distance(5), star(6),
             gradient(7), riverForm(8), tidal(9), brackish(10), text(11, u"特徴"), text(12, u"選定根拠"),
             text(13, u"前回対応"), text(14, u"全体対応"), text(15, u"調査方法No")},
            0, 0};
}
JokyoWriter konKai()
{
    return {S(u"SetKonKaiRow"),
            {text(1, u"調査回"), season(2), dates(3), text(8, u"選定根拠", 16), text(12, u"地区番号", 17),
             text(14, u"調査方法No", 18)},
            16, 3};
}
JokyoWriter konHohou()
{
    return {S(u"SetKonHohouRow"),
            {text(1, u"整列番号"), text(2, u"採集方法"), text(5, u"使用機材"), text(8, u"規格", 19), text(11, u"地区番号"),
             text(12, u"調査回"), text(13, u"特記事項", 20)},
            19, 2};
}

// The dam edition's sections (A:J; measuring cells K:P). Districts: area A,
// number C, name D, 特徴 E, 選定根拠 F, 前回対応 G, 全体対応 H, methods I
// (measured in K).
JokyoWriter damTiku()
{
    return {S(u"SetTikuRow_D"),
            {text(1, u"ダム湖環境エリア区分"), text(3, u"地区番号"), text(4, u"地区名"), text(5, u"特徴"),
             text(6, u"選定根拠"), text(7, u"前回対応"), text(8, u"全体対応"), text(9, u"調査方法No", 11)},
            11, 1};
}
// Rounds: round A, season B (the free text for the other-code: 99 birds, 9
// else), dates C on two lines, 選定根拠 D (measured in L), districts H
// (measured in M), methods J.
JokyoWriter damKai(long otherSeason)
{
    return {S(u"SetKaiRow_D"),
            {text(1, u"調査回"), choice(2, u"季節", u"季節その他", u"季節コード", otherSeason),
             {3, JokyoShow::DatesBroken, S(u"調査年月日1"), S(u"調査年月日2"), {}, 0, 0}, text(4, u"選定根拠", 12),
             text(8, u"地区番号", 13), text(10, u"調査方法No")},
            12, 2};
}
// Methods: number A, method B (measured in N), equipment D (measured in O),
// districts G (measured in P), rounds I, notes J.
JokyoWriter damHohou(const char16_t* method, const char16_t* equipment)
{
    return {S(u"SetHohouRow_D"),
            {text(1, u"出力順"), text(2, method, 14), text(4, equipment, 15), text(7, u"地区番号", 16), text(9, u"調査回"),
             text(10, u"特記事項")},
            14, 3};
}

QString listTable(long bunya, int n)
{
    // The plankton lists carry a group word of their own (GetBunyaName knows groups 1-6).
    const QString word = bunya == 7 ? QStringLiteral("プランクトン") : GetBunyaName(bunya);
    return QStringLiteral("T_") + word + QStringLiteral("_調査実施状況一覧表_") + QString::number(n);
}

// ---------------------------------------------------------------- the paging state of one sheet

struct JokyoState {
    const JokyoLayout* layout = nullptr;
    long progressCount = 0;  // records written over all lists
    long usedHeight = 0;     // of the current list's section on the current page
    long sectionHeight = 0;
    long lastRowHeight = 0;
    long pageRecordNo = 1;
    long prevCode = -1;      // the same-as-above code of the list
    long sectionMaxRowHeight = 0;
    RowHeightRounding rounding = RowHeightRounding::HalfEven;
};

// The row-height step every block writer ends with: the row as tall as its
// texts need (whole points, rounded as the section asks), the measuring
// cells emptied, at least 21 points and at most the section's budget less
// 20; the height counts to the section's used height.
void fitJokyoRow(xlsx::Worksheet* ws, long row, long firstMeasuring, long count, JokyoState& st)
{
    ws->autoFitRows(int(row), int(row));
    long height = WholeRowHeight(ws->rowHeight(int(row)), st.rounding);
    for (long c = 0; c < count; ++c) ws->cells(int(row), int(firstMeasuring + c)).clearContents();
    const long cap = st.sectionMaxRowHeight > 0   ? st.sectionMaxRowHeight
                     : st.layout->maxRowHeight > 0 ? st.layout->maxRowHeight
                                                   : st.sectionHeight - 20;
    if (height <= JokyoLayout::kRowHeight)
        height = JokyoLayout::kRowHeight;
    else if (height > cap)
        height = cap;
    st.lastRowHeight = height;
    ws->setRowHeight(int(row), double(height));
    st.usedHeight += height;
}

QString showText(Recordset& rs, const JokyoColumn& c)
{
    auto num = [&rs](const QString& f) { return vb::CDbl(Value(NumToText(rs.Fields(f)))); };
    switch (c.show) {
    case JokyoShow::Text: return NullToText(rs.Fields(c.field));
    case JokyoShow::Number: return NumToText(rs.Fields(c.field));
    case JokyoShow::Distance:
        return FormatValueRange(RangeEnd(rs.Fields(c.field)), RangeEnd(rs.Fields(c.field2)), QString(),
                                0, 0, 1);
    case JokyoShow::Star: {
        // A Null (never entered) counts as not a 総合調査地区.
        const Value v = rs.Fields(c.field).Value();
        return !v.isNullOrEmpty() && vb::CBool(v) ? QStringLiteral("☆") : QString();
    }
    case JokyoShow::Gradient: return GradientText(rs.Fields(c.field).Value());
    case JokyoShow::Choice:
        return ChooseText(NullToText(rs.Fields(c.field)), NullToText(rs.Fields(c.field2)),
                          vb::CLng(Value(NumToText(rs.Fields(c.field3)))), c.otherCode);
    case JokyoShow::Tidal: return num(c.field) == 1 ? QStringLiteral("有") : QStringLiteral("無");
    case JokyoShow::Brackish: {
        const double v = num(c.field);
        if (v == 0) return QStringLiteral("無");
        if (v == 1) return QStringLiteral("有");
        if (v == 2) return QStringLiteral("不明");
        return QString();
    }
    case JokyoShow::Dates:
        return FormatDateRange(NullToText(rs.Fields(c.field)), NullToText(rs.Fields(c.field2)), false, 1);
    case JokyoShow::DatesBroken:
        return FormatDateRange(NullToText(rs.Fields(c.field)), NullToText(rs.Fields(c.field2)), true, 1);
    case JokyoShow::SameAsAbove: return NullToText(rs.Fields(c.field));
    }
    return QString();
}

// One block writer: the record's row, then its height.
void WriteJokyoRow(xlsx::Worksheet* ws, Recordset& rs, long row, const JokyoWriter& w, JokyoState& st)
{
    for (const JokyoColumn& c : w.columns) {
        if (c.show == JokyoShow::SameAsAbove) {
            // One name covers a run of equal codes on a page; every page shows it again.
            const long code = vb::CLng(Value(NumToText(rs.Fields(c.field2))));
            if (code == st.prevCode && st.pageRecordNo != 1) {
                MergeCellRange(ws, row - 1, c.column, row, c.column);
                continue;
            }
            SetCellText(ws, row, c.column, showText(rs, c));
            st.prevCode = code;
            continue;
        }
        const QString t = showText(rs, c);
        SetCellText(ws, row, c.column, t);
        if (c.measuring > 0) SetCellText(ws, row, c.measuring, t);
    }
    fitJokyoRow(ws, row, w.firstMeasuring, w.measuringCount, st);
}

}  // namespace

JokyoLayout JokyoLayoutFor(long bunyaCode, long shubetsuCode)
{
    JokyoLayout l;
    auto set = [&l](long pageRows, long lastColumn, std::initializer_list<long> header) {
        l.pageRows = pageRows;
        l.lastColumn = lastColumn;
        std::copy(header.begin(), header.end(), l.headerColumns.begin());
    };
    // Every river list cuts its fitted heights to their whole points.
    auto list = [&l, bunyaCode](long firstRow, long rows, int n, JokyoWriter w) {
        l.lists.push_back({firstRow, rows, listTable(bunyaCode, n), std::move(w), QStringLiteral("出力順"),
                           RowHeightRounding::Down});
    };
    switch (bunyaCode) {
    case 1:
        set(35, 20, {1, 5, 9, 14, 19});
        list(5, 12, 1, gyoTiku());
        list(19, 7, 2, gyoKai());
        list(28, 7, 3, gyoHohou());
        break;
    case 2:
        set(35, 19, {1, 4, 8, 12, 18});
        list(5, 12, 1, teiTiku());
        list(19, 7, 2, teiKai());
        list(28, 7, 3, teiHohou());
        break;
    case 3:
        if (shubetsuCode == 1) {
            set(32, 12, {1, 4, 8, 10, 11});
            list(6, 15, 1, syoTiku(u"SetSyoTikuRow"));
            list(24, 8, 2, syoKai());
        } else if (shubetsuCode == 2) {
            // The composition-survey districts (list 3) stand at the top of the page.
            set(34, 12, {1, 4, 7, 10, 12});
            list(14, 11, 1, syoTiku(u"SetKizuTikuRow"));
            list(27, 7, 2, kizuKai());
            list(5, 7, 3, kizuSosei());
        }
        break;
    case 5:
        set(35, 19, {1, 4, 8, 13, 17});
        list(5, 12, 1, ryoTiku());
        list(19, 7, 2, ryoKai());
        list(28, 7, 3, ryoHohou());
        break;
    case 6:
        set(35, 15, {1, 4, 8, 12, 14});
        list(5, 12, 1, konTiku());
        list(19, 7, 2, konKai());
        list(28, 7, 3, konHohou());
        break;
    default: break;
    }
    return l;
}

JokyoLayout JokyoDamLayoutFor(long bunyaCode)
{
    JokyoLayout l;
    l.pageRows = 39;
    l.lastColumn = 10;
    l.headerColumns = {1, 3, 5, 7, 9};
    l.headerRule = SurveyHeaderLayout::RiverOrDam::Dam;
    l.renewHiddenRows = false;
    l.maxRowHeight = 200;
    auto list = [&l, bunyaCode](long firstRow, int n, JokyoWriter w, RowHeightRounding rounding) {
        l.lists.push_back({firstRow, 10, listTable(bunyaCode, n), std::move(w), QStringLiteral("出力順"), rounding});
    };
    // The method and equipment columns of list 3 by group: birds and plankton
    // as the benthic animals, amphibians 調査手法/使用機材, insects 採集方法/規格.
    const char16_t* method = u"調査方法";
    const char16_t* equipment = u"構造";
    switch (bunyaCode) {
    case 2:
    case 4:
    case 7: break;
    case 5:
        method = u"調査手法";
        equipment = u"使用機材";
        break;
    case 6:
        method = u"採集方法";
        equipment = u"規格";
        break;
    default: return l;
    }
    list(6, 1, damTiku(), RowHeightRounding::Down);
    // The birds' other season is code 99, every other group's 9.
    list(18, 2, damKai(bunyaCode == 4 ? 99 : 9), RowHeightRounding::HalfEven);
    // The benthic rounds are listed by round number, the others by 出力順.
    if (bunyaCode == 2) l.lists.back().orderBy = QStringLiteral("調査回");
    list(30, 3, damHohou(method, equipment), RowHeightRounding::HalfEven);
    // The third section ends its page: what its last page leaves over
    // stays in the section instead of growing the next page's first row.
    l.lists.back().leftoverInSection = true;
    return l;
}

bool T_ChosaJokyoItiran_D(const QString& sheetName)
{
    ReportLogScope logScope;
    const JokyoLayout layout = JokyoDamLayoutFor(ReportLib.KihonData.分野コード);
    if (layout.lists.empty()) {
        // The group has no dam layout of this list.
        NoteChohyoNotMade(ChohyoCannotServeText(sheetName));
        return false;
    }
    return WriteJokyoSheet(sheetName, layout, QStringLiteral("T_ChosaJokyoItiran_D"));
}

void SetJokyoHeader(xlsx::Worksheet* ws, long row, const std::array<long, 5>& columns)
{
    WriteSurveyHeader(ws, SurveyHeaderAt(columns, SurveyHeaderLayout::RiverOrDam::River, row));
}

bool A_ChosaJokyoItiran(const QString& sheetName)
{
    ReportLogScope logScope;
    const JokyoLayout layout = JokyoLayoutFor(ReportLib.KihonData.分野コード, ReportLib.KihonData.種別コード);
    if (layout.lists.empty()) {
        const QString line =
            QStringLiteral("調査実施状況一覧表を作成できません。(分野コード = %1)").arg(ReportLib.KihonData.分野コード);
        ReportLogLine(line);
        NoteChohyoNotMade(line);
        return false;
    }
    return WriteJokyoSheet(sheetName, layout, kSurveyExecutionListEntry);
}

bool WriteJokyoSheet(const QString& sheetName, const JokyoLayout& layout, const QString& tag)
{
    RecordsetPtr rs;
    bool result = false;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;

        JokyoState st;
        st.layout = &layout;
        if (!layout.headerAfterNoData) WriteSurveyHeader(ws, SurveyHeaderAt(layout.headerColumns, layout.headerRule, 2));

        // The records of every list, for the progress bar and the no-data case.
        long total = 0, firstListRecords = 0;
        for (const JokyoSection& list : layout.lists) {
            if (!OpenReportRows(list.table, rs, QString(), {}, QString())) return false;
            const long n = GetRecordCount(rs);
            if (&list == &layout.lists.front()) firstListRecords = n;
            total += n;
            CloseRecordset(rs);
        }
        if ((layout.noDataByFirstList ? firstListRecords : total) < 1) {
            SetCellText(ws, layout.noDataRow, layout.noDataColumn, QStringLiteral("対象データがありません"));
            ws->activeCell = QStringLiteral("A1");
            return true;
        }
        if (layout.headerAfterNoData) WriteSurveyHeader(ws, SurveyHeaderAt(layout.headerColumns, layout.headerRule, 2));
        SetProgBarMax(int32_t(total));
        const long pageRows = layout.pageRows;
        // The lists share the pages: the first list that needs a page makes it.
        FieldSheetLayout pageLayout;
        pageLayout.pageRows = pageRows;
        pageLayout.lastColumn = layout.lastColumn;
        FieldSheetPages pages(ws, pageLayout);
        pages.begin();

        const ProgressValueFn progress = [](long v) { SetProgBarValue(int32_t(v)); };
        for (const JokyoSection& list : layout.lists) {
            if (!OpenReportRows(list.table, rs, QString(), {}, list.orderBy)) return false;
            if (rs->Eof()) {
                CloseRecordset(rs);
                continue;
            }
            const long F = list.firstRow, R = list.rows;
            st.pageRecordNo = 1;
            st.usedHeight = 0;
            st.sectionHeight = R * JokyoLayout::kRowHeight;
            st.prevCode = -1;
            st.rounding = list.rounding;
            st.sectionMaxRowHeight = list.maxRowHeight;
            long page = 1;
            long row = pageRows + F;
            while (!rs->Eof()) {
                QCoreApplication::processEvents();
                if (ReportLib.CancelFlag) {
                    CloseRecordset(rs);
                    return false;
                }
                WriteJokyoRow(ws, *rs, row, list.writer, st);
                ++st.pageRecordNo;
                if (!SetPageOverflow(ws, *rs, layout.lastColumn, st.sectionHeight, st.usedHeight, st.lastRowHeight, R,
                                     st.pageRecordNo, row, row, st.progressCount, 0, 0, progress)) {
                    ++row;
                    rs->MoveNext();
                    ++st.progressCount;
                    SetProgBarValue(int32_t(st.progressCount));
                } else if (!rs->Eof()) {
                    // The next page's section; the page is made by the first list that needs it.
                    ++page;
                    pages.ensurePage(page);
                    row = page * pageRows + F;
                    st.pageRecordNo = 1;
                    st.usedHeight = 0;
                }
            }
            CloseRecordset(rs);
            FillLastPage(ws, layout.lastColumn, st.usedHeight, JokyoLayout::kRowHeight, R, st.pageRecordNo, row,
                         list.leftoverInSection ? 0 : page * pageRows + F + R, layout.renewHiddenRows, 1);
        }
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        result = true;
    } catch (...) {
        ShowSheetError(tag);
    }
    if (rs) {
        try {
            CloseRecordset(rs);
        } catch (...) {
        }
    }
    return result;
}

namespace {
namespace survey_execution_list {
const bool registered = RegisterReportModule(QStringLiteral("A_ChosaJokyoItiran"),
                                             [](const ReportEntryArgs& a) { return A_ChosaJokyoItiran(a.sheetName); });
const bool registeredDam = RegisterReportModule(QStringLiteral("T_ChosaJokyoItiran_D"),
                                                [](const ReportEntryArgs& a) { return T_ChosaJokyoItiran_D(a.sheetName); });
}  // namespace survey_execution_list
}  // namespace

}  // namespace fendle
