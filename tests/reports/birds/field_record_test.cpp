// The bird field records of the river edition (現地記録票（集団分布地）,
// 現地記録票（スポットセンサス法）) over the river sample's bird project as
// the aggregation run writes it, then one round reshaped to show the page
// rules: a full species block and one more row, a row moved whole with its
// number, the height cap, habitat rows over two pages, the round's texts
// (weather code 99, wind alone, one time, staff lines), districts without
// rounds, no data and a cancel that saves nothing.

#include "reports/birds/BirdReportFixture.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Worksheet.h"

#include <QRegularExpression>
#include <set>

namespace fendle::test {
namespace {

struct RecordTwin {
    int32_t id;
    const char* sheet;
    const char* table;   // T_鳥類_<table>_n
    long pageRows;       // N
    long continuation;   // rows a continuation page repeats
    long speciesRow;     // first species row
    long speciesRows;    // species rows of a block
    long cap;            // the tallest species row
    long habitatRows;
    long notesRow;       // 特記事項 in column J
    std::array<long, 5> header;
    bool pageNumber;     // D9
};

const RecordTwin kColony{403, "現地記録票（集団分布地）", "現地記録票（集団分布地）", 47, 9, 12, 12, 170, 15, 46,
                         {1, 5, 11, 15, 19}, false};
const RecordTwin kSpot{401, "現地記録票（スポットセンサス法）", "現地記録票（スポットセンサス法）", 46, 8, 11, 13, 185, 14, 45,
                       {1, 6, 10, 14, 18}, true};

class BirdFieldRecordTest : public BirdReportTest, public ::testing::WithParamInterface<const RecordTwin*> {
protected:
    const RecordTwin& twin() const { return *GetParam(); }
    QString table(int n) const { return U("T_鳥類_") + U(twin().table) + u'_' + QString::number(n); }

    struct Round {
        int32_t district = 0, round = 0;
    };
    std::vector<Round> rounds()
    {
        std::vector<Round> out;
        auto rs = output->OpenRecordset(U("SELECT 調査地区, 調査回 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(2)),
                                        kRsReadOnly, {Value(project.code)});
        for (; !rs->Eof(); rs->MoveNext())
            out.push_back({int32_t(vb::CLng(rs->Fields(0).Value())), int32_t(vb::CLng(rs->Fields(1).Value()))});
        return out;
    }
    QStringList species(const Round& r)
    {
        return column(U("SELECT 種名 FROM [%1] WHERE 業務コード=? AND 調査地区=? AND 調査回=? ORDER BY 出力順").arg(table(3)),
                      {Value(r.district), Value(r.round)});
    }

    // Keeps the first round of the sample alone, without species, habitat rows or staff.
    Round onlyFirstRound()
    {
        const std::vector<Round> all = rounds();
        EXPECT_FALSE(all.empty());
        if (all.empty()) return {};
        const Round r = all.front();
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区<>?").arg(table(1)), {Value(r.district)});
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND NOT (調査地区=? AND 調査回=?)").arg(table(2)),
             {Value(r.district), Value(r.round)});
        for (int n : {3, 4}) exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(n)));
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=?"));
        return r;
    }
    // n catalog birds for the round; tall[i] (when given) is bird i's 備考.
    QStringList addSpecies(const Round& r, int n, const std::map<int, QString>& tall = {})
    {
        const QStringList names = catalogBirds(n);
        for (int i = 0; i < names.size(); ++i) {
            OutputValues row{{U("調査地区"), Value(r.district)}, {U("調査回"), Value(r.round)},
                             {U("出力順"), Value(i + 1)},       {U("整列番号"), Value(i + 1)},
                             {U("種名"), Value(names[i])},      {U("個体数"), Value(i + 2)}};
            if (tall.count(i)) row.push_back({U("備考"), Value(tall.at(i))});
            insert(table(3), row);
        }
        return names;
    }
    void addHabitat(const Round& r, int n)
    {
        for (int i = 0; i < n; ++i)
            insert(table(4), {{U("調査地区"), Value(r.district)}, {U("調査回"), Value(r.round)},
                              {U("出力順"), Value(i + 1)},       {U("整列番号"), Value(i + 1)},
                              {U("環境区分"), Value(U("区分%1").arg(i + 1))}, {U("面積"), Value(QString::number(10 + i))}});
    }
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* pathOut)
    {
        return make(1, twin().id, U(twin().sheet), caseLabel, pathOut);
    }
    QString printArea(long pages) const
    {
        return QStringLiteral("$A$1:$U$%1").arg(twin().pageRows * pages);
    }
};

TEST_P(BirdFieldRecordTest, EveryRoundOfTheRunOnAPageOfItsOwn)
{
    startRiver();
    const std::vector<Round> list = rounds();
    ASSERT_FALSE(list.empty()) << "the run writes the sheet's rounds";
    QString path;
    auto wb = makeSheet(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const long N = twin().pageRows;
    // The sample's rounds fit their pages.
    expectPagePerUnit(ws, N, long(list.size()), 21, twin().header);
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const long p = long(i) + 1;
        EXPECT_EQ(ws->text(at(N, p, 4), 6), QString::number(list[i].round));
        const QStringList names = species(list[i]);
        for (int s = 0; s < names.size(); ++s) EXPECT_EQ(ws->text(at(N, p, twin().speciesRow + s), 3), names[s]) << s;
        if (twin().pageNumber) EXPECT_EQ(ws->text(at(N, p, 9), 4), U("1"));
        // The date with its weekday, the staff as "name (affiliation)" lines.
        EXPECT_TRUE(ws->text(at(N, p, 4), 17).contains(QRegularExpression(U("^\\d{4}年\\d+月\\d+日　.曜日$"))))
            << ws->text(at(N, p, 4), 17).toStdString();
        EXPECT_TRUE(ws->text(at(N, p, 7), 17).contains(U(" (")));
        // The round's values right of their captions (調査年月日, 調査時刻,
        // 干潟の広さ) each fill Q:U as one cell, as F:L does on the left.
        for (long r : {4, 5, 6}) {
            EXPECT_TRUE(merged(ws, at(N, p, r), 17, at(N, p, r), 21)) << "Q" << r;
            EXPECT_TRUE(merged(ws, at(N, p, r), 6, at(N, p, r), 12)) << "F" << r;
        }
    }
    // Nothing is left in the measuring columns; the independent reader agrees.
    for (long r = 1; r <= N * long(list.size()); ++r)
        for (long c = 22; c <= 24; ++c) EXPECT_TRUE(ws->text(r, c).isEmpty()) << r << "," << c;
    const QJsonObject cells = openpyxlSheet(path, U(twin().sheet)).value(U("cells")).toObject();
    EXPECT_EQ(cells.value(U("F4")).toObject().value(U("v")).toString(), QString::number(list.front().round));
    expectPrintedPages(path, int(list.size()));
}

TEST_P(BirdFieldRecordTest, AFullBlockAndOneMoreRowContinueOnAPageThatRepeatsTheRound)
{
    startRiver();
    const Round r = onlyFirstRound();
    update(table(2), U("特記事項=?"), {Value(U("増水後の調査"))});
    const RecordTwin& t = twin();
    expectFullBlockAndOneMore(
        {t.pageRows, t.continuation, t.speciesRow, t.speciesRows, 3, 21, t.notesRow, 10}, U("増水後の調査"),
        [&](int count) {
            exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(3)));
            return addSpecies(r, count);
        },
        [&](const QString& caseLabel, QString* path) { return makeSheet(caseLabel, path); },
        [&](xlsx::Worksheet* ws) {
            // The spot-census sheet numbers the round's pages in D9.
            if (!t.pageNumber) return;
            EXPECT_EQ(ws->text(at(t.pageRows, 1, 9), 4), U("1"));
            EXPECT_EQ(ws->text(at(t.pageRows, 2, 9), 4), U("2"));
        });
}

TEST_P(BirdFieldRecordTest, ATallRowMovesWholeWithItsNumberAndATallerOneIsCapped)
{
    startRiver();
    const Round r = onlyFirstRound();
    const long n = twin().speciesRows;
    // Row n - 1 needs about five lines: it does not fit in the last two rows' height.
    const QString tall = U("繁殖期に営巣を確認。雛への給餌を複数回観察した。");
    QString huge;
    for (int i = 0; i < 40; ++i) huge += tall;
    const QStringList names = addSpecies(r, int(n), {{int(n - 2), tall}, {int(n - 1), huge}});
    QString path;
    auto wb = makeSheet(U("tall_rows"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const long N = twin().pageRows;
    const long first = twin().speciesRow;
    // The first page keeps the template's block height; the moved rows start page 2.
    EXPECT_DOUBLE_EQ(heights(ws, at(N, 1, first), at(N, 1, first + n - 1)), double(n * 15));
    const int tallIndex = int(n - 2);
    bool found = false;
    for (long p = 1; p <= 3 && !found; ++p)
        for (long k = 0; k < n && !found; ++k)
            if (ws->text(at(N, p, first + k), 3) == names[tallIndex]) {
                found = true;
                EXPECT_GT(p, 1) << "the tall row moved to the next page";
                EXPECT_EQ(ws->text(at(N, p, first + k), 1), QString::number(tallIndex + 1)) << "it keeps its number";
            }
    EXPECT_TRUE(found);
    // The huge row stands alone, capped.
    for (long p = 2; p <= 3; ++p)
        for (long k = 0; k < n; ++k)
            if (ws->text(at(N, p, first + k), 3) == names.last()) {
                EXPECT_DOUBLE_EQ(ws->rowHeight(int(at(N, p, first + k))), double(twin().cap));
                EXPECT_EQ(ws->text(at(N, p, first + k), 1), QString::number(n));
            }
    const long pages = long(ws->pageSetup().printArea.section(u'$', -1).toLong() / N);
    EXPECT_EQ(pages, 3);
    expectPrintedPages(path, int(pages));
}

TEST_P(BirdFieldRecordTest, HabitatRowsPastTheirBlockContinueAndMarkTheirAreas)
{
    startRiver();
    const Round r = onlyFirstRound();
    addSpecies(r, 2);
    addHabitat(r, int(twin().habitatRows + 1));
    // Area marks: 5 "＋", 12 as given, 9.6 as given, 9.4 "＋", text "＋", empty nothing.
    const std::vector<std::pair<QString, QString>> marks = {
        {U("5"), U("＋")}, {U("12"), U("12")}, {U("9.6"), U("9.6")}, {U("9.4"), U("＋")}, {U("わずか"), U("＋")}, {U(""), U("")}};
    for (size_t i = 0; i < marks.size(); ++i)
        update(table(4), U("面積=?"), {marks[i].first.isEmpty() ? Value() : Value(marks[i].first)}, U("出力順=?"),
               {Value(int(i + 1))});
    QString path;
    auto wb = makeSheet(U("habitat"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const long N = twin().pageRows;
    EXPECT_EQ(ws->pageSetup().printArea, printArea(2));
    EXPECT_EQ(ws->text(at(N, 1, 33 + twin().habitatRows - 1), 1), QStringLiteral("区分%1").arg(twin().habitatRows));
    EXPECT_EQ(ws->text(at(N, 2, 33), 1), QStringLiteral("区分%1").arg(twin().habitatRows + 1));
    EXPECT_TRUE(ws->text(at(N, 2, twin().speciesRow), 3).isEmpty()) << "the species block of the page the habitat made is empty";
    for (size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(ws->text(at(N, 1, 33 + long(i)), 5), marks[i].second) << i;
    expectPrintedPages(path, 2);
}

TEST_P(BirdFieldRecordTest, TheRoundsTextsFollowTheirCodes)
{
    startRiver();
    const Round r = onlyFirstRound();
    struct TextCase {
        const char* label;
        Value code, weather, other, wind, time1, time2;
        QString weatherText, timeText;
    };
    const std::vector<TextCase> cases = {
        {"other_empty_wind", Value(99), Value(U("その他")), Value(), Value(3), Value(U("06:30:00")), Value(U("08:00:00")),
         U("風力：3"), U("06:30 から 08:00")},
        {"other_text", Value(99), Value(U("その他")), Value(U("霧雨")), Value(1), Value(), Value(U("08:00:00")),
         U("天気：霧雨、風力：1"), U("から 08:00")},  // an end time alone keeps its から (never read as a start)
        {"coded", Value(1), Value(U("晴")), Value(U("霧雨")), Value(), Value(U("09:15:00")), Value(),
         U("天気：晴"), U("09:15 から")},
        {"nothing", Value(), Value(), Value(), Value(), Value(), Value(), QString(), QString()},
    };
    insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(r.district)}, {U("調査回"), Value(r.round)}, {U("区分"), Value(1)},
                                   {U("氏名"), Value(U("田中野鳥"))}, {U("所属"), Value(U("北海道野鳥研究所"))},
                                   {U("整列番号"), Value(1)}});
    insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(r.district)}, {U("調査回"), Value(r.round)}, {U("区分"), Value(3)},
                                   {U("氏名"), Value(U("中村翼"))}, {U("整列番号"), Value(2)}});
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.label);
        update(table(2), U("天候コード=?, 天候=?, 天候その他=?, 風力=?, 調査時刻1=?, 調査時刻2=?, 調査年月日=?"),
               {c.code, c.weather, c.other, c.wind, c.time1, c.time2, Value(U("2026/06/15"))});
        QString path;
        auto wb = makeSheet(U(c.label), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(6, 6), c.weatherText);
        EXPECT_EQ(ws->text(5, 17), c.timeText);
        EXPECT_EQ(ws->text(4, 17), U("2026年6月15日　月曜日"));
        EXPECT_EQ(ws->text(7, 17), U("田中野鳥 (北海道野鳥研究所)\n中村翼 ()"));
    }
}

TEST_P(BirdFieldRecordTest, DistrictsWithoutRoundsGiveTheirPagesBack)
{
    startRiver();
    const Round r = onlyFirstRound();
    addSpecies(r, 1);
    // Districts without rounds before the round's district and between it
    // and a further district with a round: two pages, one break between them.
    insert(table(1), {{U("調査地区"), Value(r.district + 100)}, {U("出力順"), Value(0)}});
    insert(table(1), {{U("調査地区"), Value(r.district + 200)}, {U("出力順"), Value(99)}});
    insert(table(1), {{U("調査地区"), Value(r.district + 300)}, {U("出力順"), Value(100)}});
    insert(table(2), {{U("調査地区"), Value(r.district + 300)}, {U("調査回"), Value(7)}, {U("出力順"), Value(100)}});
    QString path;
    auto wb = makeSheet(U("districts_without_rounds"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const long N = twin().pageRows;
    EXPECT_EQ(ws->pageSetup().printArea, printArea(2));
    EXPECT_EQ(ws->rowBreaks(), std::set<int>{int(N + 1)});
    EXPECT_EQ(ws->text(4, 6), QString::number(r.round));
    EXPECT_EQ(ws->text(at(N, 2, 4), 6), U("7"));
    expectPrintedPages(path, 2);

    // Districts only (no round anywhere): the block alone with its header, no no-data text.
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(2)));
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(3)));
    if (twin().pageNumber) exec(U("INSERT INTO [%1] (業務コード, 出力順, 調査地区, 調査回, 環境区分) VALUES (?, 1, 999, 1, 'x')")
                                    .arg(table(4)));
    auto only = makeSheet(U("districts_only"), &path);
    ASSERT_TRUE(only);
    ws = only->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, printArea(1));
    EXPECT_TRUE(ws->text(3, 1).isEmpty());
    EXPECT_EQ(ws->text(2, twin().header[0]), headerValues()[0]);
    EXPECT_TRUE(ws->text(4, 6).isEmpty());
    expectPrintedPages(path, 1);
}

TEST_P(BirdFieldRecordTest, NoDataShowsTheNoDataText)
{
    startRiver();
    for (int n : {1, 2, 3, 4}) exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(n)));
    QString path;
    auto wb = makeSheet(U("no_data"), &path);
    ASSERT_TRUE(wb);
    expectNoDataSheet(wb->sheet(1), path, twin().header[3]);
}

TEST_P(BirdFieldRecordTest, CancelSavesNothing)
{
    startRiver();
    expectCancelSavesNothing(1, twin().id, U(twin().sheet));
}

INSTANTIATE_TEST_SUITE_P(BirdRecords, BirdFieldRecordTest, ::testing::Values(&kColony, &kSpot),
                         [](const ::testing::TestParamInfo<const RecordTwin*>& info) {
                             return info.param == &kColony ? std::string("Colony") : std::string("SpotCensus");
                         });

}  // namespace
}  // namespace fendle::test
