// The survey periods and equipment (調査時期及び調査機器, 現地調査 408) of both
// editions' sample bird projects as the aggregation run writes them, then
// the two lists replaced to show how they share pages: one list empty, nine
// rounds beside three devices, twenty devices beside three rounds, a method's
// run merged and shown again across a page, the season of code 99, a method
// code that is empty or no number, no data and a cancel that saves nothing.

#include "reports/birds/BirdReportFixture.h"

#include <QJsonArray>
#include <QJsonObject>

#include "platform/xlsx/Worksheet.h"

namespace fendle::test {
namespace {

constexpr long kKikiPageRows = 33;
const std::array<long, 5> kKikiHeader{1, 5, 9, 13, 17};

class BirdPeriodsEquipmentTest : public BirdReportTest {
protected:
    static QString table(int n) { return U("T_鳥類_調査時期及び調査機器_%1").arg(n); }

    struct Round {
        int season = 1;
        QString seasonName = U("春季");
        QString other;
        QString reasons = U("繁殖期にあたるため");
    };
    struct Device {
        Value code = Value(int32_t(1));
        QString method = U("スポットセンサス法");
        QString equipment = U("双眼鏡");
        QString notes;
    };
    void replace(const std::vector<Round>& rounds, const std::vector<Device>& devices)
    {
        for (int n = 1; n <= 2; ++n) exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table(n)));
        for (size_t i = 0; i < rounds.size(); ++i) {
            const Round& r = rounds[i];
            insert(table(1), {{U("出力順"), Value(int32_t(i + 1))},
                              {U("調査回"), Value(int32_t(i + 1))},
                              {U("季節コード"), Value(int32_t(r.season))},
                              {U("季節"), Value(r.seasonName)},
                              {U("季節その他"), r.other.isEmpty() ? Value() : Value(r.other)},
                              {U("時期"), Value(U("5月%1日～5月%2日").arg(i + 1).arg(i + 3))},
                              {U("選定根拠"), Value(r.reasons)}});
        }
        for (size_t i = 0; i < devices.size(); ++i) {
            const Device& d = devices[i];
            insert(table(2), {{U("出力順"), Value(int32_t(i + 1))},
                              {U("整列番号"), Value(int32_t(i + 1))},
                              {U("鳥類調査方法コード"), d.code},
                              {U("鳥類調査方法"), Value(d.method)},
                              {U("機器"), Value(d.equipment + QString::number(i + 1))},
                              {U("仕様"), Value(U("8倍"))},
                              {U("特記事項"), d.notes.isEmpty() ? Value() : Value(d.notes)}});
        }
    }
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* path)
    {
        return make(1, 408, U("調査時期及び調査機器"), caseLabel, path);
    }
    static long row(long page, long r) { return at(kKikiPageRows, page, r); }
    // Rows 6-12 (upper lines) and 16-31 (lower lines) with the rows that take
    // a last page's spare height print as high as the template's.
    static void expectBlockHeights(xlsx::Worksheet* ws, long pages)
    {
        for (long p = 1; p <= pages; ++p) {
            EXPECT_DOUBLE_EQ(heights(ws, row(p, 6), row(p, 13)), 147.0 + 10.0) << "page " << p;
            EXPECT_DOUBLE_EQ(heights(ws, row(p, 16), row(p, 32)), 336.0 + 10.0) << "page " << p;
        }
    }

    // The edition's sample as the run wrote it: the river's name under the
    // caption 河川名 in the header of both editions, and the first equipment
    // row as the equipment window holds it under the edition's headings.
    void expectSample(const QString& caseLabel, const QStringList& headings, const QStringList& firstDevice)
    {
        auto rounds = output->OpenRecordset(U("SELECT 調査回 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)),
                                            kRsReadOnly, {Value(project.code)});
        auto devices = output->OpenRecordset(U("SELECT 機器 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(2)),
                                             kRsReadOnly, {Value(project.code)});
        EXPECT_FALSE(rounds->Eof() && devices->Eof()) << "the run writes the sample's rounds or equipment";
        QString path;
        auto wb = makeSheet(caseLabel, &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$33"));
        const QStringList values = headerValues();
        for (size_t c = 0; c < kKikiHeader.size(); ++c)
            EXPECT_EQ(ws->text(2, kKikiHeader[c]), c == 3 ? ReportLib.KihonData.河川名 : values[int(c)]) << kKikiHeader[c];
        EXPECT_EQ(ws->text(1, 13), U("河川名"));
        EXPECT_FALSE(ReportLib.KihonData.河川名.isEmpty());
        if (!rounds->Eof()) EXPECT_EQ(ws->text(6, 1), rounds->Fields(0).StrOr());
        ASSERT_FALSE(devices->Eof()) << "the sample's equipment";
        EXPECT_EQ(ws->text(16, 5), devices->Fields(0).StrOr());
        // The method, the gear, its specification (or where it was used) and the notes.
        EXPECT_EQ((QStringList{ws->text(14, 1), ws->text(14, 5), ws->text(14, 9), ws->text(14, 14)}), headings);
        EXPECT_EQ((QStringList{ws->text(16, 2), ws->text(16, 5), ws->text(16, 9), ws->text(16, 14)}), firstDevice);
        for (long c = 21; c <= 24; ++c) EXPECT_EQ(ws->text(6, c) + ws->text(16, c), QString()) << "measuring column " << c;
        expectBlockHeights(ws, 1);
        expectPrintedPages(path, 1);
    }
};

TEST_F(BirdPeriodsEquipmentTest, TheSampleRoundsAndEquipmentOfTheRiverEdition)
{
    startRiver();
    expectSample(U("sample_river"), {U("調査方法"), U("使用機器"), U("仕様"), U("特記事項")},
                 {U("スポットセンサス法"), U("双眼鏡"), U("8倍"), U("全調査回で使用")});
}

// The dam edition's equipment window holds the gear as 構造・規格・数等 with
// the districts and rounds it was used in: the run hands them on as 機器 and
// 仕様, and the dam sheet's headings say so.
TEST_F(BirdPeriodsEquipmentTest, TheSampleRoundsAndEquipmentOfTheDamEdition)
{
    startDam();
    expectSample(U("sample_dam"), {U("調査方法"), U("構造・規格・数等"), U("調査地区（調査回）"), U("特記事項")},
                 {U("スポットセンサス法"), U("双眼鏡8倍2台"), U("D-1（1回）"), U("全調査回で使用")});
}

TEST_F(BirdPeriodsEquipmentTest, EachListPagesOnItsOwnOverSharedPages)
{
    startRiver();
    struct Case {
        const char* label;
        int rounds, devices;
        long pages;
    };
    for (const Case c : {Case{"no_rounds", 0, 3, 1}, Case{"no_devices", 2, 0, 1}, Case{"nine_rounds", 9, 3, 2},
                         Case{"twenty_devices", 3, 20, 2}, Case{"both_long", 8, 17, 2}}) {
        SCOPED_TRACE(c.label);
        replace(std::vector<Round>(size_t(c.rounds)), std::vector<Device>(size_t(c.devices)));
        QString path;
        auto wb = makeSheet(U(c.label), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        expectPagePerUnit(ws, kKikiPageRows, c.pages, 20, kKikiHeader);
        for (int i = 0; i < c.rounds; ++i) {
            const long page = 1 + i / 7, r = row(page, 6 + i % 7);
            EXPECT_EQ(ws->text(r, 1), QString::number(i + 1)) << "round " << i + 1;
            EXPECT_EQ(ws->text(r, 9), U("繁殖期にあたるため"));
        }
        for (int i = 0; i < c.devices; ++i)
            EXPECT_EQ(ws->text(row(1 + i / 16, 16 + i % 16), 5), U("双眼鏡%1").arg(i + 1)) << "device " << i + 1;
        // A list with fewer pages leaves the rest of its pages empty.
        const long roundPages = (c.rounds + 6) / 7, devicePages = (c.devices + 15) / 16;
        for (long p = roundPages + 1; p <= c.pages; ++p) EXPECT_EQ(ws->text(row(p, 6), 1), QString()) << "page " << p;
        for (long p = devicePages + 1; p <= c.pages; ++p) EXPECT_EQ(ws->text(row(p, 16), 5), QString()) << "page " << p;
        expectBlockHeights(ws, c.pages);
        expectPrintedPages(path, int(c.pages));
    }
}

TEST_F(BirdPeriodsEquipmentTest, AMethodsRunIsMergedAndShownAgainOnTheNextPage)
{
    startRiver();
    // Three lines of method 1, then eighteen of method 2 running across the page end.
    std::vector<Device> devices(3);
    for (int i = 0; i < 18; ++i) devices.push_back(Device{.code = Value(int32_t(2)), .method = U("集団分布地調査")});
    replace({Round{}}, devices);
    QString path;
    auto wb = makeSheet(U("method_run"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectPagePerUnit(ws, kKikiPageRows, 2, 20, kKikiHeader);
    EXPECT_EQ(ws->text(16, 1), U("1"));
    EXPECT_EQ(ws->text(16, 2), U("スポットセンサス法"));
    EXPECT_TRUE(merged(ws, 16, 1, 18, 1));
    EXPECT_TRUE(merged(ws, 16, 2, 18, 4));
    EXPECT_EQ(ws->text(19, 2), U("集団分布地調査"));
    EXPECT_TRUE(merged(ws, 19, 1, 31, 1));
    EXPECT_TRUE(merged(ws, 19, 2, 31, 4));
    // The run goes on at the top of page 2 with its code and name again.
    EXPECT_EQ(ws->text(row(2, 16), 1), U("2"));
    EXPECT_EQ(ws->text(row(2, 16), 2), U("集団分布地調査"));
    EXPECT_TRUE(merged(ws, row(2, 16), 1, row(2, 20), 1));
    EXPECT_EQ(ws->text(row(2, 20), 5), U("双眼鏡21"));
    // The independent reader sees the same merges and print area.
    const QJsonObject sheet = openpyxlSheet(path, U("調査時期及び調査機器"));
    EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$T$66"));
    const QJsonArray merges = sheet.value(U("merges")).toArray();
    for (const char* m : {"A16:A18", "B16:D18", "A19:A31", "B19:D31", "A49:A53"}) EXPECT_TRUE(merges.contains(U(m))) << m;
    expectBlockHeights(ws, 2);
    expectPrintedPages(path, 2);
}

TEST_F(BirdPeriodsEquipmentTest, SeasonsAndMethodCodesOfTheRarerValues)
{
    startRiver();
    const std::vector<Round> rounds{
        Round{.season = 99, .seasonName = U("その他"), .other = U("渡り期")},
        Round{.season = 99, .seasonName = U("その他")},
        Round{.season = 9, .seasonName = U("冬季"), .other = U("渡り期")},
        Round{.season = 2, .seasonName = U("夏季"), .other = U("渡り期")},
    };
    // A code that is empty or no number starts a run of its own instead of stopping the sheet.
    std::vector<Device> devices{Device{.code = Value(U("x"))}, Device{.code = Value(U("x"))}, Device{.code = Value()},
                                Device{.code = Value(int32_t(3))}, Device{.code = Value(U("3"))},
                                Device{.notes = U("防水型\n予備を含む\n三台")}};
    replace(rounds, devices);
    QString path;
    auto wb = makeSheet(U("rarer"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(6, 3), U("渡り期"));
    EXPECT_EQ(ws->text(7, 3), U("その他"));
    EXPECT_EQ(ws->text(8, 3), U("冬季"));
    EXPECT_EQ(ws->text(9, 3), U("夏季"));
    EXPECT_EQ(ws->text(16, 1), U("x"));
    EXPECT_EQ(ws->text(17, 1), U("x")) << "a code that is no number is not joined";
    EXPECT_FALSE(merged(ws, 16, 1, 17, 1));
    EXPECT_EQ(ws->text(18, 2), U("スポットセンサス法"));
    EXPECT_FALSE(ws->isMerged(18, 1));
    EXPECT_EQ(ws->text(19, 1), U("3"));
    EXPECT_TRUE(merged(ws, 19, 1, 20, 1)) << "the number 3 and the text 3 are one method";
    EXPECT_EQ(ws->text(21, 1), U("1"));
    EXPECT_GT(ws->rowHeight(21), 21.0) << "three lines of notes";
    expectBlockHeights(ws, 1);
    expectPrintedPages(path, 1);
}

TEST_F(BirdPeriodsEquipmentTest, NoDataAndCancel)
{
    startRiver();
    replace({Round{}}, {Device{}});
    expectCancelSavesNothing(1, 408, U("調査時期及び調査機器"));
    replace({}, {});
    QString path;
    auto wb = makeSheet(U("no_data"), &path);
    ASSERT_TRUE(wb);
    expectNoDataSheet(wb->sheet(1), path, 13);
}

}  // namespace
}  // namespace fendle::test
