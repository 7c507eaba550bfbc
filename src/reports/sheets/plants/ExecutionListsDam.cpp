// S_ChosaJokyoItiran_D and Ki_ChosaJokyoItiran_D:
// 調査実施状況一覧表 (現地調査 12) of a plant project in the dam edition, by
// 種別: the flora's districts and rounds (pages of 37 rows, A:H), the base
// map's communities, districts and survey items (pages of 38 rows, A:J).
// Each section fills its own rows of every page, made on demand by the
// first section that needs them; a row is fitted (the first section rounds
// down, the others halves to even) and capped 10 pt below its section's
// budget. Layouts of the execution list writer (SurveyExecutionList).

#include "reports/sheets/common/SurveyExecutionList.h"

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"

namespace fendle {

namespace execution_lists_dam {

JokyoColumn text(long column, const char16_t* field, long measuring = 0)
{
    return {column, JokyoShow::Text, QString::fromUtf16(field), {}, {}, 0, measuring};
}

QString table(int n) { return QStringLiteral("T_植物_調査実施状況一覧表_") + QString::number(n); }

// A section of `rows` rows from firstRow: its budget rows × 21, its cap 10
// pt below.
JokyoSection section(long firstRow, long rows, int tableNo, JokyoWriter writer, RowHeightRounding rounding)
{
    JokyoSection s{firstRow, rows, table(tableNo), std::move(writer), QStringLiteral("出力順"), rounding};
    s.maxRowHeight = rows * JokyoLayout::kRowHeight - 10;
    return s;
}

// Pages of pageRows rows over A to lastColumn, the dam name in the header;
// the last page's rows are hidden, not renewed.
JokyoLayout damLayout(long pageRows, long lastColumn, const std::array<long, 5>& header)
{
    JokyoLayout l;
    l.pageRows = pageRows;
    l.lastColumn = lastColumn;
    l.headerColumns = header;
    l.headerRule = SurveyHeaderLayout::RiverOrDam::Dam;
    l.renewHiddenRows = false;
    return l;
}

JokyoLayout floraLayout()
{
    JokyoLayout l = damLayout(37, 8, {1, 4, 6, 7, 8});
    // A sheet without data keeps the template's header.
    l.headerAfterNoData = true;
    // Districts: area A, number C, name D, 特徴 E, 選定根拠 F, 前回対応 G, 全体対応 H.
    l.lists.push_back(section(6, 15, 1,
                              {QStringLiteral("SetTikuRow"),
                               {text(1, u"ダム湖環境エリア区分"), text(3, u"地区番号"), text(4, u"地区名"), text(5, u"特徴"),
                                text(6, u"選定根拠"), text(7, u"前回対応"), text(8, u"全体対応")},
                               0, 0},
                              RowHeightRounding::Down));
    // Rounds: round A, season B (the free text for code 9), timing D,
    // 選定根拠 F (measured in I), districts H.
    l.lists.push_back(section(23, 15, 2,
                              {QStringLiteral("SetKaiRow"),
                               {text(1, u"調査回"),
                                {2, JokyoShow::Choice, QStringLiteral("季節"), QStringLiteral("季節その他"),
                                 QStringLiteral("季節コード"), 9, 0},
                                text(4, u"調査時期"), text(6, u"選定根拠", 9), text(8, u"地区番号")},
                               9, 1},
                              RowHeightRounding::HalfEven));
    // The rounds end the page: what their last page leaves over stays in
    // the section instead of growing the next page's first row.
    l.lists.back().leftoverInSection = true;
    return l;
}

JokyoLayout baseMapLayout()
{
    JokyoLayout l = damLayout(38, 10, {1, 4, 7, 9, 10});
    // Communities: area A, district D, community F, reason H (measured in K).
    l.lists.push_back(section(6, 10, 3,
                              {QStringLiteral("SetGunrakuRow"),
                               {text(1, u"ダム湖環境エリア区分"), text(4, u"地区番号"), text(6, u"植生群落"),
                                text(8, u"設置理由", 11)},
                               11, 1},
                              RowHeightRounding::Down));
    // Districts: area A, number C, name D, 特徴 E (measured in L), 選定根拠 G
    // (measured in M), 前回対応 I, 全体対応 J.
    l.lists.push_back(section(19, 10, 1,
                              {QStringLiteral("SetTikuRow"),
                               {text(1, u"ダム湖環境エリア区分"), text(3, u"地区番号"), text(4, u"地区名"),
                                text(5, u"特徴", 12), text(7, u"選定根拠", 13), text(9, u"前回対応"), text(10, u"全体対応")},
                               12, 2},
                              RowHeightRounding::HalfEven));
    // Survey items: item A, season C, timing D, 選定根拠 G (measured in N), districts J.
    l.lists.push_back(section(32, 7, 2,
                              {QStringLiteral("SetKomokuRow"),
                               {text(1, u"調査項目コード1"), text(3, u"季節"), text(4, u"調査時期"), text(7, u"選定根拠", 14),
                                text(10, u"地区番号")},
                               14, 1},
                              RowHeightRounding::HalfEven));
    // The survey items end the page (see the rounds of the flora list).
    l.lists.back().leftoverInSection = true;
    return l;
}

const bool registeredFlora = RegisterReportModule(QStringLiteral("S_ChosaJokyoItiran_D"), [](const ReportEntryArgs& a) {
    ReportLogScope logScope;
    return WriteJokyoSheet(a.sheetName, floraLayout(), QStringLiteral("S_ChosaJokyoItiran_D"));
});
const bool registeredBaseMap = RegisterReportModule(QStringLiteral("Ki_ChosaJokyoItiran_D"), [](const ReportEntryArgs& a) {
    ReportLogScope logScope;
    return WriteJokyoSheet(a.sheetName, baseMapLayout(), QStringLiteral("Ki_ChosaJokyoItiran_D"));
});

}  // namespace execution_lists_dam

}  // namespace fendle
