// The fish survey execution lists of the dam edition.
//
// 調査実施状況一覧表 (m_G_ChosaJokyoItiran8_1): the districts with their
// reservoir environment area, the rounds and the methods of the survey, the
// three lists in fixed sections of a 32-row page A:L. It is a layout of the
// survey execution list's writer: rows fitted to their texts and capped at
// their section's height less 20 points, a list that does not fit going on
// in its section of the next page. The districts list alone decides whether
// there is anything to show (the text then stands in P3).

#include "reports/sheets/fish/FishExecutionLists.h"

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportTextHelpers.h"

namespace fendle {

namespace {

QString S(const char16_t* text) { return QString::fromUtf16(text); }

JokyoColumn text(long c, const char16_t* f, long measuring = 0) { return {c, JokyoShow::Text, S(f), {}, {}, 0, measuring}; }

}  // namespace

JokyoLayout DamExecutionListLayout(long bunyaCode)
{
    const QString word = GetBunyaName(bunyaCode);
    auto table = [&word](int n) {
        return QStringLiteral("T_") + word + QStringLiteral("_調査実施状況一覧表_") + QString::number(n);
    };
    JokyoLayout l;
    l.pageRows = 32;
    l.lastColumn = 12;
    l.headerColumns = {1, 4, 6, 8, 11};
    l.headerRule = SurveyHeaderLayout::RiverOrDam::Dam;
    l.noDataRow = 3;
    l.noDataColumn = 16;
    l.noDataByFirstList = true;
    l.renewHiddenRows = false;

    // Districts: 前回対応 (G:H) and 全体対応 (I:K) are measured in M and N.
    JokyoSection districts{5, 7, table(1),
                           {S(u"SetGyoTikuRow8_1"),
                            {text(1, u"ダム湖環境エリア区分"), text(3, u"地区番号"), text(4, u"地区名"), text(5, u"特徴"),
                             text(6, u"選定根拠"), text(7, u"前回対応", 13), text(9, u"全体対応", 14),
                             text(12, u"調査方法No")},
                            13, 2}};
    districts.rounding = RowHeightRounding::Down;
    // Rounds: 選定根拠 (F:G) and 地区番号 (H:K) are measured in O and P.
    JokyoSection rounds{14, 7, table(2),
                        {S(u"SetGyoKaiRow8_1"),
                         {text(1, u"調査回"),
                          {2, JokyoShow::Choice, S(u"季節"), S(u"季節その他"), S(u"季節コード"), 9, 0},
                          text(4, u"時期"), text(6, u"選定根拠", 15), text(8, u"地区番号", 16), text(12, u"調査方法No")},
                         15, 2}};
    rounds.orderBy = QStringLiteral("業務コード,調査回");
    rounds.rounding = RowHeightRounding::HalfEven;
    // Methods: 地区番号 (G:I) and 特記事項 (K:L) are measured in Q and R. The
    // section ends its page: what its last page leaves over stays in it.
    JokyoSection methods{23, 10, table(3),
                         {S(u"SetGyoHohouRow8_1"),
                          {text(1, u"整列番号"), text(3, u"魚類調査方法"), text(5, u"規格"), text(7, u"地区番号", 17),
                           text(10, u"調査回"), text(11, u"特記事項", 18)},
                          17, 2}};
    methods.rounding = RowHeightRounding::HalfEven;
    methods.leftoverInSection = true;
    l.lists = {std::move(districts), std::move(rounds), std::move(methods)};
    return l;
}

namespace {

bool G_ChosaJokyoItiran8_1(const QString& sheetName)
{
    ReportLogScope logScope;
    return WriteJokyoSheet(sheetName, DamExecutionListLayout(ReportLib.KihonData.分野コード), QStringLiteral("G_ChosaJokyoItiran8_1"));
}

const bool registered = RegisterReportModule(QStringLiteral("G_ChosaJokyoItiran8_1"), [](const ReportEntryArgs& a) {
    return G_ChosaJokyoItiran8_1(a.sheetName);
});
}  // namespace

}  // namespace fendle
