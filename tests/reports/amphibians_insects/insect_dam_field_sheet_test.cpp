// The insect field sheet of the dam edition (現地調査票, 現地調査 601) over
// the dam sample's insect project as the aggregation run writes it, then
// reshaped: ten collections of 21 pt (the block exactly full) and an
// eleventh on a page repeating rows 1-12 and the remarks, two of 105 pt (the
// second moves on), one of 210 pt or more (alone, capped), a tall row on a
// last page, seven and eight staff with the lines between roles, the round's
// coded values, times with and without seconds or no time at all, a Null
// temperature, a district without rounds (its page kept), a Null key (one
// box, nothing saved), no districts and a cancel.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"

#include <QTimer>
#include <set>

namespace fendle::test {
namespace insect_dam_sheet_test {

constexpr long kPage = 40;
const char* const kT1 = "T_昆虫_現地調査票_1";
const char* const kT2 = "T_昆虫_現地調査票_2";
const char* const kT3 = "T_昆虫_現地調査票_3";

class InsectDamFieldSheetTest : public AmphibianInsectReportTest {
protected:
    const QString kSheet = U("現地調査票");

    void startDam() { startAggregatedCopy(SampleEdition::Dam, kBunyaInsect); }
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* path = nullptr)
    {
        return make(1, 601, kSheet, caseLabel, path);
    }
    std::pair<int, int> keepOneRound() { return AmphibianInsectReportTest::keepOneRound(kT1, kT2, {kT3}); }
    // The round's collections replaced: one per remark, dated 2015-06-01 9:30.
    void replaceEvents(std::pair<int, int> round, const QStringList& remarks)
    {
        clear(U(kT3));
        for (int i = 0; i < remarks.size(); ++i)
            insert(U(kT3), {{U("調査地区"), Value(round.first)},
                            {U("調査回"), Value(round.second)},
                            {U("出力順"), Value(i + 1)},
                            {U("採集方法"), Value(QStringLiteral("方法%1").arg(i + 1))},
                            {U("調査年月日1"), Value(U("2015-06-01"))},
                            {U("調査時刻1"), Value(U("9:30:00"))},
                            {U("状況備考"), Value(remarks[i])}});
    }
    void replaceStaff(std::pair<int, int> round, const QStringList& roles)
    {
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=? AND 調査地区=? AND 調査回=?"), {Value(round.first), Value(round.second)});
        for (int i = 0; i < roles.size(); ++i)
            insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(round.first)},
                                           {U("調査回"), Value(round.second)},
                                           {U("区分"), Value(roles[i])},
                                           {U("整列番号"), Value(i + 1)},
                                           {U("氏名"), Value(QStringLiteral("担当%1").arg(i + 1))},
                                           {U("所属"), Value(QStringLiteral("会社%1").arg(i + 1))}});
    }
    // Rows 15-25 of a page: the collection block and its filler row (210 + 6 pt).
    static double blockHeight(xlsx::Worksheet* ws, long page)
    {
        double h = 0;
        for (long r = 15; r <= 25; ++r) h += ws->rowHeight(int(page * kPage + r));
        return h;
    }
    static QString lines(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i) l << U("備考");
        return l.join(u'\n');
    }
};

// The sample: a page per round (a district without rounds keeps its own),
// the district, environment and round rows, the collections and the staff.
TEST_F(InsectDamFieldSheetTest, SampleRoundsEachOnAPage)
{
    startDam();
    const auto districts = tableRows(U(kT1), U("出力順"));
    ASSERT_FALSE(districts.empty());
    QString path;
    auto wb = makeSheet(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_TRUE(GetKihonDataDam(project.code));
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 20), ReportLib.KihonData.ダム名);
    EXPECT_EQ(ws->text(2, 28), ReportLib.KihonData.調査年度);
    long page = 0;
    for (const auto& district : districts) {
        SCOPED_TRACE(text(district, "地区番号").toStdString());
        const auto rounds = tableRows(U(kT2), U("出力順"), U("AND 調査地区=?"), {district.at(U("調査地区"))});
        const long first = page;
        EXPECT_EQ(ws->text(page * kPage + 5, 11), text(district, "地区番号"));
        EXPECT_EQ(ws->text(page * kPage + 5, 20), text(district, "地区名"));
        EXPECT_EQ(ws->text(page * kPage + 5, 4), text(district, "ダム湖環境エリア区分"));
        for (const auto& round : rounds) {
            const long top = page * kPage;
            EXPECT_EQ(ws->text(top + 5, 11), text(district, "地区番号")) << "every round's page repeats the district";
            EXPECT_EQ(ws->text(top + 9, 4), ws->text(first * kPage + 9, 4));
            EXPECT_EQ(ws->text(top + 12, 4), text(round, "調査回"));
            EXPECT_EQ(ws->text(top + 26, 4), text(round, "特記事項"));
            const auto events =
                tableRows(U(kT3), U("出力順"), U("AND 調査地区=? AND 調査回=?"), {round.at(U("調査地区")), round.at(U("調査回"))});
            ASSERT_LE(events.size(), 10u);
            for (size_t i = 0; i < events.size(); ++i) {
                EXPECT_EQ(ws->text(top + 15 + long(i), 4), text(events[i], "採集方法"));
                EXPECT_TRUE(ws->text(top + 15 + long(i), 33).isEmpty()) << "the measuring cell emptied";
            }
            EXPECT_NEAR(blockHeight(ws, page), 216, 0.01);
            ++page;
        }
        if (rounds.empty()) ++page;  // the district keeps its page
    }
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AF$%1").arg(page * kPage));
    std::set<int> breaks;
    for (long p = 1; p < page; ++p) breaks.insert(int(p * kPage + 1));
    EXPECT_EQ(ws->rowBreaks(), breaks);
    EXPECT_EQ(ws->activeCell, U("A1"));
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("printArea")).toString(), ws->pageSetup().printArea);
    expectPrintedPages(path, int(page));
}

// The collection block: ten of 21 pt and an eleventh; two of 105 pt; one of
// 210 pt or more; a tall row on the round's last page.
TEST_F(InsectDamFieldSheetTest, CollectionsPageByTheBlocksHeight)
{
    startDam();
    const auto round = keepOneRound();
    replaceStaff(round, {U("1")});
    update(U(kT2), {{U("特記事項"), Value(U("晴天続き"))}});
    QStringList eleven;
    for (int i = 0; i < 11; ++i) eleven << QStringLiteral("c%1").arg(i + 1);
    struct Case {
        const char* name;
        QStringList remarks;
        int pages;
    };
    const Case cases[] = {
        {"eleven", eleven, 2},
        {"two_tall", {lines(11), lines(11)}, 2},
        {"huge", {U("a"), lines(30), U("c")}, 3},
        {"tall_last", {U("a"), lines(4), U("c")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replaceEvents(round, c.remarks);
        QString path;
        auto wb = makeSheet(U(c.name), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AF$%1").arg(c.pages * kPage));
        for (long p = 0; p < c.pages; ++p) EXPECT_NEAR(blockHeight(ws, p), 216, 0.01) << "page " << p;
        const QString name = U(c.name);
        if (name == U("eleven")) {
            for (long r = 15; r <= 24; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 21) << r;
            EXPECT_EQ(ws->text(kPage + 15, 21), U("c11"));
            EXPECT_EQ(ws->text(kPage + 26, 4), U("晴天続き")) << "the remarks repeated";
            EXPECT_EQ(ws->text(kPage + 12, 6), ws->text(12, 6)) << "rows 1-12 repeated";
            EXPECT_EQ(ws->text(kPage + 5, 11), ws->text(5, 11));
            EXPECT_EQ(ws->text(15, 9), U("2015年6月1日\n9:30"));
            EXPECT_EQ(ws->text(15, 15), U("\n")) << "no second date or time: the line break alone";
        } else if (name == U("two_tall")) {
            const double h = ws->rowHeight(15);
            ASSERT_GT(h, 21);
            ASSERT_GE(2 * h, 210) << "the second no longer fits";
            EXPECT_EQ(ws->text(kPage + 15, 21), lines(11));
            for (long r = 16; r <= 24; ++r) EXPECT_NEAR(ws->rowHeight(int(r)), (210 - h) / 9, 0.05) << r;
            EXPECT_EQ(ws->borderAt(15, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
        } else if (name == U("huge")) {
            EXPECT_EQ(ws->text(kPage + 15, 21), lines(30));
            EXPECT_DOUBLE_EQ(ws->rowHeight(int(kPage + 15)), 210) << "capped at the block";
            EXPECT_EQ(ws->text(2 * kPage + 15, 21), U("c"));
        } else {
            const double h = ws->rowHeight(16);
            ASSERT_GT(h, 21);
            ASSERT_LE(h, 42);
            EXPECT_DOUBLE_EQ(ws->rowHeight(24), 0);
            EXPECT_DOUBLE_EQ(ws->rowHeight(23), 21);
            EXPECT_NEAR(ws->rowHeight(25), 6 + 42 - h, 0.01);
        }
        expectPrintedPages(path, c.pages);
    }
}

// Seven staff fill the page's block; an eighth goes to a page of its own.
// Labels are merged down a role, thin lines stand between roles and under
// the last line and the empty lines below it.
TEST_F(InsectDamFieldSheetTest, StaffByRoleWithLines)
{
    startDam();
    const auto round = keepOneRound();
    replaceEvents(round, {U("a")});
    for (int n : {7, 8}) {
        SCOPED_TRACE(n);
        QStringList roles = {U("2"), U("1"), U("3"), U("3"), U("1"), U("2"), U("3")};
        if (n == 8) roles << U("2");
        replaceStaff(round, roles);
        QString path;
        auto wb = makeSheet(QStringLiteral("staff%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // 1: 担当2, 担当5; 3: 担当3, 担当4, 担当7; 2: 担当1, 担当6 (, 担当8).
        const QStringList names = {ws->text(27, 22), ws->text(28, 22), ws->text(29, 22), ws->text(30, 22),
                                   ws->text(31, 22), ws->text(32, 22), ws->text(33, 22)};
        EXPECT_EQ(names, (QStringList{U("担当2"), U("担当5"), U("担当3"), U("担当4"), U("担当7"), U("担当1"), U("担当6")}));
        EXPECT_EQ(ws->text(27, 19), U("調査責任者"));
        EXPECT_EQ(ws->mergeArea(28, 19), (xlsx::CellRect{27, 19, 28, 21}));
        EXPECT_EQ(ws->mergeArea(31, 19), (xlsx::CellRect{29, 19, 31, 21}));
        EXPECT_EQ(ws->text(28, 28), U("会社5"));
        EXPECT_EQ(ws->borderAt(28, 22, xlsx::xlEdgeBottom), xlsx::LineStyle::Thin) << "a line between roles";
        EXPECT_EQ(ws->borderAt(31, 28, xlsx::xlEdgeBottom), xlsx::LineStyle::Thin);
        if (n == 7) {
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AF$40"));
        } else {
            EXPECT_EQ(ws->text(kPage + 27, 22), U("担当8"));
            EXPECT_EQ(ws->text(kPage + 27, 19), U("同定者"));
            EXPECT_EQ(ws->text(kPage + 12, 4), ws->text(12, 4));
            EXPECT_TRUE(ws->text(kPage + 15, 4).isEmpty()) << "the collection went on the first page";
            for (long r = 27; r <= 32; ++r)
                EXPECT_EQ(ws->borderAt(int(kPage + r), 22, xlsx::xlEdgeBottom), xlsx::LineStyle::Thin) << "under the last line and below " << r;
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AF$80"));
        }
        expectPrintedPages(path, n == 7 ? 1 : 2);
    }
}

// The round row's coded values, the temperature, and times: with seconds,
// without, and a text that is no time.
TEST_F(InsectDamFieldSheetTest, RoundValuesAndTimes)
{
    startDam();
    const auto round = keepOneRound();
    replaceStaff(round, {U("1")});
    struct Case {
        Value seasonCode, seasonOther, weatherCode, weatherOther, temperature, time;
        const char* season;
        const char* weather;
        const char* temperatureShown;
        const char* timeShown;
    };
    const Case cases[] = {
        {Value(9), Value(U("梅雨明け")), Value(99), Value(U("霧雨")), Value(), Value(U("9:05:00")), "梅雨明け", "霧雨", "", "9:05"},
        {Value(9), Value(), Value(1), Value(U("霧雨")), Value(18.5), Value(U("14:30")), "夏", "晴", "18.5℃", "14:30"},
        {Value(2), Value(U("梅雨明け")), Value(99), Value(), Value(0), Value(U("7")), "夏", "晴", "0℃", "7"},
        {Value(2), Value(), Value(1), Value(), Value(21), Value(U("朝")), "夏", "晴", "21℃", "朝"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        update(U(kT2), {{U("季節"), Value(U("夏"))}, {U("季節コード"), c.seasonCode}, {U("季節その他"), c.seasonOther},
                        {U("天候"), Value(U("晴"))}, {U("天候コード"), c.weatherCode}, {U("天候その他"), c.weatherOther},
                        {U("風の状況"), Value(U("弱"))}, {U("風の状況コード"), Value(99)}, {U("風の状況その他"), Value()},
                        {U("気温"), c.temperature}});
        replaceEvents(round, {U("a")});
        update(U(kT3), {{U("調査時刻1"), c.time}, {U("調査年月日2"), Value(U("2015-06-02"))}});
        auto wb = makeSheet(QStringLiteral("round%1").arg(n++));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(12, 6), U(c.season));
        EXPECT_EQ(ws->text(12, 10), U(c.weather));
        EXPECT_EQ(ws->text(12, 15), U(c.temperatureShown));
        EXPECT_EQ(ws->text(12, 19), U("弱")) << "code 99 without a text shows the name";
        EXPECT_EQ(ws->text(15, 9), QStringLiteral("2015年6月1日\n") + U(c.timeShown));
        EXPECT_EQ(ws->text(15, 15), U("2015年6月2日\n"));
    }
}

// A district without rounds keeps its page; a Null round key ends the sheet
// with one box; a cancel saves nothing; without districts the page says so.
TEST_F(InsectDamFieldSheetTest, WithoutRoundsNullKeyCancelAndNoData)
{
    startDam();
    const auto districts = tableRows(U(kT1), U("出力順"));
    ASSERT_FALSE(districts.empty());
    exec(U("UPDATE [T_昆虫_現地調査票_2] SET 調査回=NULL WHERE 業務コード=?"));
    label = U("null_key");
    EXPECT_TRUE(run(1, 601, kSheet).isEmpty()) << "a failed sheet is not saved";
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.front().contains(U(kT2))) << shown.front().toStdString();
    EXPECT_TRUE(shown.front().contains(U("[R_Genchichosa1_D]"))) << shown.front().toStdString();

    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    EXPECT_TRUE(run(1, 601, kSheet).isEmpty()) << "a cancelled sheet is not saved";

    clear(U(kT2));
    QString path;
    auto wb = makeSheet(U("all_without_rounds"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AF$%1").arg(long(districts.size()) * kPage));
    for (size_t i = 0; i < districts.size(); ++i) {
        EXPECT_EQ(ws->text(long(i) * kPage + 5, 11), text(districts[i], "地区番号"));
        EXPECT_TRUE(ws->text(long(i) * kPage + 12, 4).isEmpty());
    }
    expectPrintedPages(path, int(districts.size()));

    clear(U(kT1));
    wb = makeSheet(U("no_data"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    ASSERT_TRUE(GetKihonDataDam(project.code));
    EXPECT_EQ(wb->sheet(1)->text(2, 20), ReportLib.KihonData.ダム名);
}

// The dam project's selection window lists the insect field sheet and makes
// its workbook; the tables of the field sheet and of the identification
// record hold every field the sheets read.
TEST_F(InsectDamFieldSheetTest, TheWindowMakesTheSheetOverItsTables)
{
    startDam();
    const std::vector<std::pair<const char*, QStringList>> tables = {
        {"T_昆虫_現地調査票_1", {U("調査地区"), U("出力順"), U("ダム湖環境エリア区分"), U("地区番号"), U("地区名")}},
        {"T_昆虫_現地調査票_2",
         {U("調査地区"), U("調査回"), U("出力順"), U("季節"), U("季節その他"), U("季節コード"), U("天候"), U("天候その他"), U("天候コード"),
          U("気温"), U("風の状況"), U("風の状況その他"), U("風の状況コード"), U("特記事項")}},
        {"T_昆虫_現地調査票_3",
         {U("調査地区"), U("調査回"), U("出力順"), U("採集方法"), U("調査年月日１"), U("調査時刻１"), U("調査年月日２"), U("調査時刻２"),
          U("状況備考")}},
        {"T_昆虫_同定結果記録票_1", {U("出力順"), U("調査地区"), U("調査回"), U("調査年月日"), U("地区番号"), U("地区名"), U("特記事項")}},
        {"T_昆虫_同定結果記録票_2", {U("調査地区"), U("調査回"), U("採集方法コード"), U("出力順"), U("設置環境"), U("群落コード")}},
        {"T_昆虫_同定結果記録票_3",
         {U("調査地区"), U("調査回"), U("出力順"), U("No"), U("目名"), U("科名"), U("種名"), U("個体数"), U("重要種区分名"), U("外来種区分"),
          U("初めて確認された種"), U("未掲載種"), U("備考")}},
        {"T_昆虫_同定結果記録票_4", {U("調査地区"), U("調査回"), U("出力順"), U("採集方法コード"), U("群落コード"), U("個体数")}},
    };
    for (const auto& [table, fields] : tables) {
        SCOPED_TRACE(table);
        auto rs = output->OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 0=1").arg(output->CheckedTableName(U(table))),
                                        kRsReadOnly);
        ASSERT_TRUE(rs);
        QStringList fieldsEnv = fields;
        if (QString::fromUtf8(table) == U("T_昆虫_現地調査票_1"))
            for (int i = 1; i <= 18; ++i) fieldsEnv << QStringLiteral("調査環境%1").arg(i);
        for (const QString& f : fieldsEnv) EXPECT_TRUE(rs->HasField(f)) << f.toStdString();
    }
    makeThroughSelectionWindow(601, kSheet);
}

}  // namespace insect_dam_sheet_test
}  // namespace fendle::test
