// The trap-method field sheet of the dam edition (トラップ法調査票, 現地調査
// 503) over the dam sample's amphibian project as the aggregation run writes
// it (district A-1 round 1 with two placements and three captures, A-2 round
// 1 with one placement), then reshaped: the setting's and visits' value
// cases, 6 persons with 9 placements and 1 capture on three pages, five
// placements, districts of three and one rounds, nine and ten captures of
// 15 pt, three of 40 pt and a fourth, a capped capture, the last page's
// spare height, a district without rounds, none with rounds, table 1
// empty, a district without its key and a cancel.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "reports/SelectionWindowDriver.h"

#include "foundation/ExcelOps.h"
#include "reports/frame/ReportLibrary.h"

#include <QJsonArray>
#include <QTimer>
#include <set>

namespace fendle::test {
namespace trap_dam_sheet_test {

constexpr long kPage = 51;
const char* const kT1 = "T_両爬哺_トラップ法調査票_1";
const char* const kT2 = "T_両爬哺_トラップ法調査票_2";
const char* const kT3 = "T_両爬哺_トラップ法調査票_3";
const char* const kT4 = "T_両爬哺_トラップ法調査票_4";

class TrapDamFieldSheetTest : public AmphibianInsectReportTest {
protected:
    const QString kSheet = U("トラップ法調査票");

    void startDam() { startAggregatedCopy(SampleEdition::Dam, kBunyaRyohaho); }
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* path = nullptr)
    {
        return make(1, 503, kSheet, caseLabel, path);
    }
    std::pair<int, int> keepOneRound() { return AmphibianInsectReportTest::keepOneRound(kT1, kT2, {kT3, kT4}); }
    void replaceStaff(std::pair<int, int> round, int persons)
    {
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=? AND テーブル番号=3055"));
        for (int i = 1; i <= persons; ++i)
            insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(round.first)},
                                           {U("調査回"), Value(round.second)},
                                           {U("テーブル番号"), Value(3055)},
                                           {U("区分"), Value(i == 1 ? U("1") : U("3"))},
                                           {U("整列番号"), Value(i)},
                                           {U("氏名"), Value(QStringLiteral("担当%1").arg(i))},
                                           {U("所属"), Value(QStringLiteral("所属%1").arg(i))}});
    }
    void replaceTraps(std::pair<int, int> round, int n)
    {
        clear(U(kT3));
        for (int i = 1; i <= n; ++i)
            insert(U(kT3), {{U("調査地区"), Value(round.first)},
                            {U("調査回"), Value(round.second)},
                            {U("出力順"), Value(i)},
                            {U("トラップ箇所番号"), Value(i)},
                            {U("トラップ種類"), Value(U("シャーマントラップ"))},
                            {U("設置数"), Value(10)}});
    }
    // Captures of catalog species with the given remarks (their lines make
    // the heights), listed by トラップ箇所番号 before 出力順; the first one
    // dated (its date on two lines makes its row taller) when `dated`.
    void replaceCaptures(std::pair<int, int> round, const QStringList& remarks, bool dated = true)
    {
        clear(U(kT4));
        const auto names = catalogSpecies("両爬哺", int(remarks.size()));
        for (int i = 0; i < remarks.size(); ++i)
            insert(U(kT4), {{U("調査地区"), Value(round.first)},
                            {U("調査回"), Value(round.second)},
                            {U("出力順"), Value(remarks.size() - i)},
                            {U("トラップ箇所番号"), Value(i + 1)},
                            {U("種名"), Value(names[size_t(i)].name)},
                            {U("トラップ種類"), Value(U("墜落かん"))},
                            {U("餌の種類"), Value(U("ピーナッツ"))},
                            {U("性別"), Value(U("オス"))},
                            {U("頭胴長"), Value(i == 0 ? 95.5 : 0.0)},
                            {U("尾長"), Value()},
                            {U("前趾長"), Value(12.0)},
                            {U("前趾幅"), i == 0 ? Value(3.4) : Value()},
                            {U("写真の有無"), Value(i == 0 ? 1 : 0)},
                            {U("標本の有無"), Value(1)},
                            {U("備考"), Value(remarks[i])},
                            {U("捕獲日"), i == 0 && dated ? Value(U("2026-05-11")) : Value()}});
    }
};

TEST_F(TrapDamFieldSheetTest, SampleRoundsWithDistrictHeadSettingTrapsCapturesAndStaff)
{
    startDam();
    const auto rounds = tableRows(U(kT2), U("出力順"));
    ASSERT_EQ(rounds.size(), 2u);
    QString path;
    auto wb = makeSheet(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_TRUE(GetKihonDataDam(project.code));
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 20), ReportLib.KihonData.水系名);
    EXPECT_EQ(ws->text(2, 29), ReportLib.KihonData.ダム名);
    EXPECT_FALSE(ReportLib.KihonData.ダム名.isEmpty());
    for (size_t p = 0; p < rounds.size(); ++p) {
        SCOPED_TRACE(p);
        const long top = long(p) * kPage;
        const auto& round = rounds[p];
        const auto district = tableRows(U(kT1), U("出力順"), U("AND 調査地区=?"), {round.at(U("調査地区"))});
        ASSERT_EQ(district.size(), 1u);
        EXPECT_EQ(ws->text(top + 7, 5), text(district[0], "ダム湖環境エリア区分"));
        EXPECT_EQ(ws->text(top + 7, 16), text(district[0], "地区番号"));
        EXPECT_EQ(ws->text(top + 7, 24), text(district[0], "地区名"));
        EXPECT_EQ(ws->text(top + 15, 15), text(round, "調査回"));
        EXPECT_EQ(ws->text(top + 15, 40), text(round, "季節"));
        EXPECT_EQ(ws->text(top + 38, 1), text(round, "特記事項"));
        const auto traps = tableRows(U(kT3), U("出力順"), U("AND 調査地区=? AND 調査回=?"), {round.at(U("調査地区")), round.at(U("調査回"))});
        ASSERT_LE(traps.size(), 4u);
        for (size_t i = 0; i < traps.size(); ++i) {
            EXPECT_EQ(ws->text(top + 22 + long(i), 2), text(traps[i], "トラップ箇所番号"));
            EXPECT_EQ(ws->text(top + 22 + long(i), 8), text(traps[i], "トラップ種類"));
            EXPECT_EQ(ws->text(top + 22 + long(i), 36), text(traps[i], "設置数"));
        }
        const auto captures = tableRows(U(kT4), U("トラップ箇所番号, 出力順"), U("AND 調査地区=? AND 調査回=?"),
                                        {round.at(U("調査地区")), round.at(U("調査回"))});
        for (size_t i = 0; i < captures.size(); ++i) {
            EXPECT_EQ(ws->text(top + 28 + long(i), 2), QString::number(i + 1));
            EXPECT_EQ(ws->text(top + 28 + long(i), 6), text(captures[i], "種名"));
            EXPECT_EQ(ws->text(top + 28 + long(i), 10), text(captures[i], "トラップ種類"));
            EXPECT_EQ(ws->text(top + 28 + long(i), 21), text(captures[i], "性別"));
        }
        EXPECT_DOUBLE_EQ(rowsHeight(ws, top + 28, top + 36) + ws->rowHeight(int(top + 43)), 9 * 15 + 4)
            << "the capture area keeps its printed height";
    }
    // The district's survey environment of the sample: "20" and "+" (a plus mark).
    QStringList environment;
    for (long c : {6, 8, 11, 15, 16, 17, 21, 24, 26, 28, 30, 33, 37, 40, 43, 46, 48, 49})
        if (!ws->text(11, int(c)).isEmpty()) environment << ws->text(11, int(c));
    EXPECT_FALSE(environment.isEmpty());
    // The sample's first capture: 頭胴長 95.5, 尾長 "(80)" and 耳長 "NG" as
    // the surveyor typed them, 後趾長 not measured, 体重 30.2, a photo,
    // caught 2026/05/11 (the year on its own line).
    EXPECT_EQ(ws->text(28, 24), U("95.5"));
    EXPECT_EQ(ws->text(28, 27), U("(80.0)"));
    EXPECT_EQ(ws->text(28, 29), U("―"));
    EXPECT_EQ(ws->text(28, 31), U("NG"));
    EXPECT_EQ(ws->text(28, 35), U("30.2"));
    EXPECT_EQ(ws->text(28, 43), U("○"));
    EXPECT_EQ(ws->text(28, 49), U("2026年\n5月11日"));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AW$102"));
    EXPECT_EQ(ws->rowBreaks(), std::set<int>{int(kPage + 1)});
    EXPECT_EQ(ws->activeCell, U("A1"));
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$AW$102"));
    EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("AW28")).toObject().value(U("v")).toString(), U("2026年\n5月11日"));
    expectPrintedPages(path, 2);
}

// The round row, the setting and visits, the capture values.
TEST_F(TrapDamFieldSheetTest, RoundSettingVisitAndCaptureValueCases)
{
    startDam();
    const auto round = keepOneRound();
    update(U(kT2), {{U("季節"), Value(U("春季"))},
                    {U("季節コード"), Value(9)},
                    {U("季節その他"), Value(U("梅雨"))},
                    {U("設置年月日"), Value()},
                    {U("設置気温"), Value()},
                    {U("設置時刻自"), Value()},
                    {U("設置時刻至"), Value(U("14:05:00"))},
                    {U("見回り年月日1"), Value()},
                    {U("見回り時刻1"), Value()},
                    {U("見回り時刻至1"), Value()},
                    {U("見回り天候1"), Value(U("晴"))},
                    {U("見回り風の状況1"), Value()},
                    {U("見回り気温1"), Value()},
                    {U("見回り年月日2"), Value()},
                    {U("見回り時刻2"), Value()},
                    {U("見回り時刻至2"), Value()},
                    {U("見回り天候2"), Value()},
                    {U("見回り風の状況2"), Value()},
                    {U("見回り気温2"), Value(18.5)},
                    {U("見回り時刻3"), Value(U("9:30"))},
                    {U("見回り時刻至3"), Value(U("夕方"))}});
    replaceCaptures(round, {U("a"), U("b")});
    auto wb = makeSheet(U("values"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(15, 40), U("梅雨")) << "season code 9 with its text";
    EXPECT_TRUE(ws->text(17, 8).isEmpty()) << "no setting date";
    EXPECT_TRUE(ws->text(17, 44).isEmpty()) << "a missing setting temperature prints nothing";
    EXPECT_EQ(ws->text(17, 16), U("～14:05")) << "the end time alone keeps its ～ (never read as a start)";
    EXPECT_EQ(ws->text(18, 24), U("晴"));
    EXPECT_TRUE(ws->text(18, 44).isEmpty()) << "a visit with weather and no temperature";
    EXPECT_TRUE(ws->text(19, 44).isEmpty()) << "a temperature alone writes nothing";
    EXPECT_EQ(ws->text(20, 16), U("9:30～夕方")) << "a time without seconds keeps its minutes, a text stays";
    // Captures in トラップ箇所番号 order whatever their 出力順, numbered from 1.
    EXPECT_EQ(ws->text(28, 2), U("1"));
    EXPECT_EQ(ws->text(28, 47), U("a"));
    EXPECT_EQ(ws->text(29, 2), U("2"));
    EXPECT_EQ(ws->text(28, 38), U("12.0×3.4")) << ws->text(28, 38).toStdString();
    EXPECT_EQ(ws->text(29, 38), U("―")) << "前趾幅 missing";
    EXPECT_EQ(ws->text(29, 24), U("―")) << "頭胴長 0";
    EXPECT_EQ(ws->text(28, 27), U("―")) << "尾長 missing";
    EXPECT_EQ(ws->style(29, 24).align.horizontal, xlsx::HAlign::Center);
    EXPECT_EQ(ws->text(28, 43), U("○"));
    EXPECT_TRUE(ws->text(29, 43).isEmpty());
    EXPECT_EQ(ws->text(29, 45), U("○"));
    EXPECT_EQ(ws->text(28, 17), U("ピーナッツ"));
    EXPECT_TRUE(ws->text(29, 49).isEmpty()) << "no capture date";
    for (long c = 50; c <= 53; ++c) EXPECT_TRUE(ws->text(28, int(c)).isEmpty()) << "measuring cells emptied " << c;

    // Code 9 without its text shows 季節; another code ignores the text.
    update(U(kT2), {{U("季節その他"), Value()}});
    wb = makeSheet(U("season9_empty"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(15, 40), U("春季"));
    update(U(kT2), {{U("季節コード"), Value(1)}, {U("季節その他"), Value(U("梅雨"))}, {U("設置気温"), Value(0.0)}});
    wb = makeSheet(U("season1"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(15, 40), U("春季"));
    EXPECT_EQ(wb->sheet(1)->text(17, 44), U("0℃")) << "a temperature of 0 is a value";
}

// The measurements to one decimal, a half rounded up (12.35 is 12.4, 0.15 is 0.2).
TEST_F(TrapDamFieldSheetTest, MeasurementsRoundTheirHalvesUp)
{
    startDam();
    replaceCaptures(keepOneRound(), {U("a")}, false);
    expectMeasurementHalvesRoundUp(U(kT4), 28, {24, 27, 29, 31, 35, 38}, [this] { return makeSheet(U("halves")); });
}

// 6 persons, 9 placements and 1 capture: three pages; five placements: two;
// districts of three and one rounds: four pages.
TEST_F(TrapDamFieldSheetTest, StaffPlacementsAndRoundsMakeTheirPages)
{
    startDam();
    const auto round = keepOneRound();
    replaceCaptures(round, {U("a")});
    replaceStaff(round, 6);
    replaceTraps(round, 9);
    QString path;
    auto wb = makeSheet(U("staff6_traps9"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AW$%1").arg(3 * kPage));
    EXPECT_EQ(ws->text(38, 30), U("担当1"));
    EXPECT_EQ(ws->text(38, 41), U("所属1"));
    EXPECT_EQ(ws->text(42, 30), U("担当5"));
    EXPECT_EQ(ws->text(kPage + 38, 30), U("担当6")) << "the sixth person on the second page";
    EXPECT_TRUE(ws->text(2 * kPage + 38, 30).isEmpty());
    for (long p = 0; p < 3; ++p)
        for (long i = 0; i < 4 && p * 4 + i < 9; ++i)
            EXPECT_EQ(ws->text(p * kPage + 22 + i, 2), QString::number(p * 4 + i + 1)) << p << " " << i;
    for (long p = 1; p < 3; ++p) {
        EXPECT_EQ(ws->text(p * kPage + 7, 16), ws->text(7, 16)) << "rows 1-20 repeated";
        EXPECT_EQ(ws->text(p * kPage + 15, 15), ws->text(15, 15));
        EXPECT_EQ(ws->text(p * kPage + 17, 8), ws->text(17, 8));
        EXPECT_EQ(ws->text(p * kPage + 38, 1), ws->text(38, 1)) << "特記事項 repeated";
        EXPECT_TRUE(ws->text(p * kPage + 28, 6).isEmpty()) << "the capture stays on the first page";
    }
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{int(kPage + 1), int(2 * kPage + 1)}));
    expectPrintedPages(path, 3);

    replaceStaff(round, 5);
    replaceTraps(round, 5);
    wb = makeSheet(U("staff5_traps5"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AW$%1").arg(2 * kPage));
    EXPECT_EQ(ws->text(kPage + 22, 2), U("5")) << "the fifth placement on the next page";
    EXPECT_TRUE(ws->text(kPage + 38, 30).isEmpty()) << "five persons fill one page";
    expectPrintedPages(path, 2);

    // District 1 with three rounds, district 2 with one: four pages, each
    // further round repeating its district's rows.
    replaceStaff(round, 1);
    replaceTraps(round, 1);
    const auto districts = tableRows(U("T_両爬哺_目撃法フィールドサイン法等調査票1"), U("出力順"));
    ASSERT_GE(districts.size(), 2u);
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(U(kT1)));
    exec(U("INSERT INTO [%1] (業務コード, 出力順, 調査地区, 地区番号, 地区名, ダム湖環境エリア区分) SELECT 業務コード, 出力順, 調査地区, "
           "地区番号, 地区名, ダム湖環境エリア区分 FROM [T_両爬哺_目撃法フィールドサイン法等調査票1] WHERE 業務コード=?")
             .arg(U(kT1)));
    clear(U(kT2));
    const int d1 = text(districts[0], "調査地区").toInt(), d2 = text(districts[1], "調査地区").toInt();
    int order = 0;
    for (const auto& [d, r] : {std::pair{d1, 1}, std::pair{d1, 2}, std::pair{d1, 3}, std::pair{d2, 1}})
        insert(U(kT2), {{U("調査地区"), Value(d)},
                        {U("調査回"), Value(r)},
                        {U("出力順"), Value(++order)},
                        {U("季節"), Value(QStringLiteral("季%1").arg(r))},
                        {U("特記事項"), Value(QStringLiteral("記%1").arg(order))}});
    wb = makeSheet(U("rounds3_1"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AW$%1").arg(4 * kPage));
    for (long p = 0; p < 3; ++p) {
        EXPECT_EQ(ws->text(p * kPage + 7, 16), text(districts[0], "地区番号")) << p;
        EXPECT_EQ(ws->text(p * kPage + 15, 15), QString::number(p + 1)) << p;
        EXPECT_EQ(ws->text(p * kPage + 15, 40), QStringLiteral("季%1").arg(p + 1)) << p;
        EXPECT_EQ(ws->text(p * kPage + 38, 1), QStringLiteral("記%1").arg(p + 1)) << "each round's own remarks";
    }
    EXPECT_EQ(ws->text(3 * kPage + 7, 16), text(districts[1], "地区番号"));
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{int(kPage + 1), int(2 * kPage + 1), int(3 * kPage + 1)}));
    expectPrintedPages(path, 4);
}

// Captures: nine of 15 pt fill the area exactly, a tenth goes on numbered 10;
// three of 40 pt and a fourth: the fourth moves on under its number and the
// third reaches down the area; a capture of many lines is capped at 125 pt.
TEST_F(TrapDamFieldSheetTest, CapturesFillTheAreaMoveOnUnderTheirNumberAndAreCapped)
{
    startDam();
    const auto round = keepOneRound();
    replaceStaff(round, 1);
    replaceTraps(round, 1);
    for (int n : {9, 10}) {
        SCOPED_TRACE(n);
        QStringList remarks;
        for (int i = 0; i < n; ++i) remarks << QStringLiteral("r%1").arg(i + 1);
        replaceCaptures(round, remarks, false);
        QString path;
        auto wb = makeSheet(QStringLiteral("captures%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(36, 47), U("r9"));
        EXPECT_EQ(ws->text(36, 2), U("9"));
        EXPECT_DOUBLE_EQ(ws->rowHeight(43), 4) << "a full area leaves the spare row as it is";
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AW$%1").arg(n == 9 ? kPage : 2 * kPage));
        if (n == 10) {
            EXPECT_EQ(ws->text(kPage + 28, 47), U("r10"));
            EXPECT_EQ(ws->text(kPage + 28, 2), U("10"));
        }
        expectPrintedPages(path, n == 9 ? 1 : 2);
    }

    // About 40 pt is four lines of the remark column: three such captures and a fourth.
    replaceCaptures(round, {remarkLines(4), remarkLines(4), remarkLines(4), remarkLines(4)}, false);
    QString path;
    auto wb = makeSheet(U("captures_40pt"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const double tall = ws->rowHeight(28);
    // Three fit (under 135 pt together), the fourth does not.
    ASSERT_GT(tall * 4, 135);
    ASSERT_LT(tall * 3, 135);
    for (long r : {29L, 30L}) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), tall);
    {
        EXPECT_EQ(ws->text(kPage + 28, 2), U("4")) << "the fourth capture keeps its number on the next page";
        EXPECT_EQ(ws->text(kPage + 28, 47), remarkLines(4));
        EXPECT_TRUE(ws->text(31, 47).isEmpty());
        const xlsx::CellRect third = ws->mergeArea(30, 47);
        EXPECT_EQ(third.r1, 30);
        EXPECT_EQ(third.r2, 36) << "the third capture reaches down the area";
        EXPECT_EQ(ws->mergeArea(30, 6).r2, 36);
        EXPECT_EQ(ws->mergeArea(28, 1).r1, 27);
        EXPECT_EQ(ws->mergeArea(28, 1).r2, 36) << "the caption column beside the captures";
        EXPECT_DOUBLE_EQ(rowsHeight(ws, 31, 36), 135 - 3 * tall) << "the rows below share what is left";
        EXPECT_DOUBLE_EQ(rowsHeight(ws, 28, 36), 135);
        // The last page: one tall capture, the rows under it hidden and the
        // spare row taking the rest, so the page keeps its height.
        EXPECT_DOUBLE_EQ(rowsHeight(ws, kPage + 28, kPage + 36) + ws->rowHeight(int(kPage + 43)), 135 + 4);
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(kPage + 36)), 0);
        const xlsx::CellRect second = ws->mergeArea(int(kPage + 29), 6);
        EXPECT_EQ(second.r1, second.r2) << "merges restart on each page";
    }
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AW$%1").arg(2 * kPage));
    expectPrintedPages(path, 2);

    replaceCaptures(round, {U("a"), remarkLines(40), U("c")}, false);
    wb = makeSheet(U("capped"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    // 15 + 125 passes 135: the capped capture moves to page 2 under number
    // 2, and the third (125 + 15) to page 3 under number 3.
    EXPECT_EQ(ws->text(int(kPage + 28), 47), remarkLines(40));
    EXPECT_DOUBLE_EQ(ws->rowHeight(int(kPage + 28)), 125);
    EXPECT_EQ(ws->text(int(kPage + 28), 2), U("2"));
    EXPECT_EQ(ws->text(int(2 * kPage + 28), 47), U("c"));
    EXPECT_EQ(ws->text(int(2 * kPage + 28), 2), U("3"));
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AW$%1").arg(3 * kPage));
    for (long p = 0; p < 3; ++p)
        EXPECT_DOUBLE_EQ(rowsHeight(ws, p * kPage + 28, p * kPage + 36) + ws->rowHeight(int(p * kPage + 43)), 135 + 4) << p;
    expectPrintedPages(path, 3);
}

TEST_F(TrapDamFieldSheetTest, DistrictsWithoutRoundsNoDistrictsAMissingKeyAndACancel)
{
    startDam();
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    EXPECT_TRUE(run(1, 503, kSheet).isEmpty()) << "a cancelled sheet is not saved";

    // A district without its key: one box naming the table, no workbook.
    const auto districts = tableRows(U(kT1), U("出力順"));
    ASSERT_EQ(districts.size(), 2u);
    const Value key = districts[1].at(U("調査地区")), order = districts[1].at(U("出力順"));
    exec(U("UPDATE [%1] SET 調査地区=NULL WHERE 業務コード=? AND 出力順=?").arg(U(kT1)), {order});
    label = U("null_key");
    EXPECT_TRUE(run(1, 503, kSheet).isEmpty());
    ASSERT_EQ(messages().size(), 1) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages()[0].contains(U(kT1))) << messages()[0].toStdString();
    EXPECT_TRUE(messages()[0].contains(U("[R_Torappu1_D]"))) << messages()[0].toStdString();
    output->Execute(U("UPDATE [%1] SET 調査地区=? WHERE 業務コード=? AND 出力順=?").arg(U(kT1)), {key, Value(project.code), order});

    // A district without rounds gives its page back.
    exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区=?").arg(U(kT2)), {districts[0].at(U("調査地区"))});
    QString path;
    auto wb = makeSheet(U("no_rounds"), &path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, QStringLiteral("$A$1:$AW$%1").arg(kPage));
    EXPECT_EQ(wb->sheet(1)->text(7, 16), text(districts[1], "地区番号")) << "the next district takes the page";
    expectPrintedPages(path, 1);

    // No district with rounds: the template page with the header alone.
    clear(U(kT2));
    wb = makeSheet(U("none_with_rounds"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AW$51"));
    ASSERT_TRUE(GetKihonDataDam(project.code));
    EXPECT_EQ(ws->text(2, 29), ReportLib.KihonData.ダム名);
    EXPECT_TRUE(ws->text(3, 1).isEmpty());
    EXPECT_TRUE(ws->text(7, 16).isEmpty());
    expectPrintedPages(path, 1);

    // No district, with rows in the other tables: the no-data text.
    clear(U(kT1));
    ASSERT_FALSE(tableRows(U(kT4), U("出力順")).empty());
    wb = makeSheet(U("no_districts"), &path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(wb->sheet(1)->text(2, 29), ReportLib.KihonData.ダム名);
}

}  // namespace trap_dam_sheet_test
}  // namespace fendle::test
