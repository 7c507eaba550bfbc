// The survey header: read from the header rows the edit phase writes, in
// both editions, with the Null rules, the missing row and a broken table.

#include "reports/ReportFixture.h"
#include "reports/frame/SurveyHeader.h"

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

using namespace fendle;
using fendle::test::HeaderProject;
using fendle::test::ScriptedMessages;

namespace {

// Writes survey header rows to the output database, has GetKihonData or GetKihonDataDam look one
// up by project code, and checks what lands in ReportLib.KihonData. That record is global and is
// filled in place, so several tests first give it known contents to tell replaced fields from
// untouched ones. ScriptedMessages captures the message boxes that go with a read returning false.
// The last test hands the record on to WriteSurveyHeader and reads the cells back from a new
// workbook.
class HeaderTest : public test::ReportFixture {
protected:
    void SetUp() override
    {
        test::ReportFixture::SetUp();
        createReport();
    }
};

TEST_F(HeaderTest, BothEditionsReadTheProjectsRowAndTheRiverReadKeepsTheDamFields)
{
    HeaderProject p;
    // Differs from the default group 1, which the river project below keeps, so the second read
    // must visibly turn 分野コード from 3 into 1.
    p.bunya = 3;
    p.shubetsu = 2;
    writeHeader(p);
    ScriptedMessages boxes;
    ASSERT_TRUE(GetKihonDataDam(p.code));
    // A copy, not a reference: the river read further down fills the same global record.
    const KihonRecord dam = ReportLib.KihonData;
    EXPECT_EQ(dam.業務コード, p.code);
    EXPECT_EQ(dam.業務名, p.name);
    EXPECT_EQ(dam.分野コード, 3);
    EXPECT_EQ(dam.分野名, QStringLiteral("植物"));
    EXPECT_EQ(dam.種別コード, 2);
    EXPECT_EQ(dam.調査年度, QStringLiteral("2024"));
    EXPECT_EQ(dam.地整_都道府県名, QStringLiteral("関東地方整備局"));
    EXPECT_EQ(dam.事務所_部局名, QStringLiteral("利根川上流河川事務所"));
    EXPECT_EQ(dam.水系名, QStringLiteral("利根川"));
    EXPECT_EQ(dam.河川名, QStringLiteral("利根川"));
    EXPECT_EQ(dam.ダム名, QStringLiteral("藤原ダム"));
    EXPECT_EQ(dam.ダム湖名, QStringLiteral("藤原湖"));
    EXPECT_EQ(dam.管轄名, QStringLiteral("直轄"));
    EXPECT_EQ(dam.所在地名, QStringLiteral("関東"));
    EXPECT_EQ(dam.調査管理番号, p.kanri);

    // A river project read afterwards: its own fields, the dam fields as they were.
    HeaderProject river;
    river.code = 41002;
    river.kanri = QStringLiteral("R2024_83_8301_1_41002");
    writeHeader(river);
    // The fixture's row names the river 利根川 for both projects; without another name here, a value
    // left over from the dam read would pass the check.
    output().Execute(QStringLiteral("UPDATE T_調査基本情報 SET 河川名='吾妻川' WHERE 業務コード=?"), {river.code});
    ASSERT_TRUE(GetKihonData(river.code));
    EXPECT_EQ(ReportLib.KihonData.業務コード, river.code);
    EXPECT_EQ(ReportLib.KihonData.河川名, QStringLiteral("吾妻川"));
    EXPECT_EQ(ReportLib.KihonData.分野コード, 1);
    EXPECT_EQ(ReportLib.KihonData.調査管理番号, river.kanri);
    EXPECT_EQ(ReportLib.KihonData.ダム名, QStringLiteral("藤原ダム"));
    EXPECT_EQ(ReportLib.KihonData.所在地名, QStringLiteral("関東"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(HeaderTest, NullValuesGiveZeroAndEmptyTexts)
{
    output().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード) VALUES (41003)"));
    // A leftover name shows that a Null column overwrites the field with an empty text instead of
    // being skipped.
    ReportLib.KihonData.業務名 = QStringLiteral("前の業務");
    ASSERT_TRUE(GetKihonData(41003));
    const KihonRecord& k = ReportLib.KihonData;
    EXPECT_EQ(k.調査管理番号, QStringLiteral("0"));  // the project's folder becomes "0"
    // Null does not treat all texts alike: the year and the management number become "0", the
    // names become empty.
    EXPECT_EQ(k.調査年度, QStringLiteral("0"));
    EXPECT_EQ(k.分野コード, 0);
    EXPECT_EQ(k.種別コード, 0);
    EXPECT_EQ(k.業務名, QString());
    EXPECT_EQ(k.地整_都道府県名, QString());
}

TEST_F(HeaderTest, AProjectWithoutItsRowIsToldToAggregateAndTheRecordStays)
{
    writeHeader(HeaderProject{});
    // A successful read first, so that the failed reads below have a known project code to leave
    // in place.
    ASSERT_TRUE(GetKihonData(HeaderProject{}.code));
    ScriptedMessages boxes;
    for (bool dam : {false, true}) {
        EXPECT_FALSE(dam ? GetKihonDataDam(99999) : GetKihonData(99999));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("出力用データがありません。\r\n集計・編集を行ってください。"));
        EXPECT_EQ(boxes.last().icon(), vbExclamation);
        EXPECT_EQ(ReportLib.KihonData.業務コード, HeaderProject{}.code);
        // Each pass expects exactly one box; without this the dam reader's pass would count two.
        boxes.clear();
    }
}

TEST_F(HeaderTest, OnlyTheFirstRowOfAProjectCounts)
{
    HeaderProject p;
    writeHeader(p);
    // Name and group both differ from the first row's, so either check would show the second row
    // being taken or copied over the first.
    output().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名, 分野コード) VALUES (?, '二つ目の行', 2)"), {p.code});
    ASSERT_TRUE(GetKihonData(p.code));
    EXPECT_EQ(ReportLib.KihonData.業務名, p.name);
    EXPECT_EQ(ReportLib.KihonData.分野コード, 1);
}

TEST_F(HeaderTest, AMissingColumnShowsTheErrorBoxWithTheReadersTag)
{
    writeHeader(HeaderProject{});
    // Dropping a column makes the read fail halfway, after some fields have been copied.
    ASSERT_TRUE(DropField(ReportLib.ReportDb.get(), QStringLiteral("T_調査基本情報"), QStringLiteral("種別コード")));
    // Starts from a blank record, so that a filled field proves it was copied in this read and an
    // empty one that it was not reached.
    ReportLib.KihonData = KihonRecord{};
    ScriptedMessages boxes;
    EXPECT_FALSE(GetKihonData(HeaderProject{}.code));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("[GetKihonData]"))) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    // Fields copied before the error keep their new values.
    EXPECT_EQ(ReportLib.KihonData.業務コード, HeaderProject{}.code);
    EXPECT_EQ(ReportLib.KihonData.河川名, QStringLiteral("利根川"));
    // This column is copied after 種別コード, 河川名 before it; changing the reader's copying order can
    // break these checks.
    EXPECT_EQ(ReportLib.KihonData.調査管理番号, QString());
}

// Every named header layout of the frame's table writes its five values
// left to right in its own row and nothing anywhere else: a layout whose
// columns were mistyped (two values in one cell, the year before the river)
// shows here.
TEST_F(HeaderTest, EveryNamedLayoutWritesItsFiveValuesLeftToRightInItsRow)
{
    writeHeader(HeaderProject{});
    ScriptedMessages quiet;
    ASSERT_TRUE(GetKihonDataDam(HeaderProject{}.code));
    // Under the dam edition's flag, every layout whose rule is not River is expected to show the
    // dam name, which is what the choice of water below relies on.
    ReportLib.AppConfig.Systemflag = 1;
    const KihonRecord& k = ReportLib.KihonData;
    using R = SurveyHeaderLayout::RiverOrDam;
    const std::pair<const char*, SurveyHeaderLayout> layouts[] = {
        {"A", KihonHeader::A},
        {"B", KihonHeader::B},
        {"C", KihonHeader::C},
        {"D", KihonHeader::D},
        {"E", KihonHeader::E},
        {"Discussion", KihonHeader::Discussion},
        {"Jiki", KihonHeader::Jiki},
        {"Syudan", KihonHeader::Syudan},
        {"Jokyo", KihonHeader::Jokyo},
        {"Chiku", KihonHeader::Chiku},
        {"HoryuDam", KihonHeader::HoryuDam},
        {"SyuryoD", KihonHeader::SyuryoD},
        {"Syashinhyo_D", KihonHeader::Syashinhyo_D},
        {"Syashinseiri_D", KihonHeader::Syashinseiri_D},
        {"Syashinseiri_D_Birds", KihonHeader::Syashinseiri_D_Birds},
        {"Doteibunken_D", KihonHeader::Doteibunken_D},
        {"Doteibunken_D_BaseMap", KihonHeader::Doteibunken_D_BaseMap},
        {"Kiobunken", KihonHeader::Kiobunken},
        {"Doteibunken", KihonHeader::Doteibunken},
        {"Sidojyogen", KihonHeader::Sidojyogen},
        {"Syashinseiri", KihonHeader::Syashinseiri},
    };
    for (const auto& [name, l] : layouts) {
        SCOPED_TRACE(name);
        // A new workbook for each layout keeps the used range free of cells written by the layout
        // before.
        auto wb = xlsx::Workbook::create();
        xlsx::Worksheet* ws = wb->addSheet(QStringLiteral("一覧"));
        WriteSurveyHeader(ws, l);
        const QString water = l.rule == R::River ? k.河川名 : k.ダム名;
        QStringList row;
        // Only the order is compared, not the exact columns, so gaps between values are fine; a
        // value beyond column 40 would count as missing.
        for (int c = 1; c <= 40; ++c)
            if (!ws->text(int(l.row), c).isEmpty()) row << ws->text(int(l.row), c);
        // All five fields must be non-empty in the record, because an empty one would leave no
        // entry in the collected row.
        EXPECT_EQ(row, (QStringList{k.地整_都道府県名, k.事務所_部局名, k.水系名, water, k.調査年度}));
        // The scan above sees a single row; the used range catches anything written above or below
        // it.
        const xlsx::CellRect used = ws->usedRange();
        EXPECT_EQ(used.r1, used.r2) << "one row only";
        EXPECT_EQ(used.r1, int(l.row));
    }
}

}  // namespace
