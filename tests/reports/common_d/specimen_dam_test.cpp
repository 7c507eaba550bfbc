// The specimen list of the dam edition made through the report run: the five
// layouts (fish for fish, amphibians/reptiles/mammals and insects; benthic
// animals; plants; the environment base map; plankton), their value forms,
// exact fit, one more, overflow, the groups without a list, a row that
// cannot be written, no data and a cancel.

#include "reports/common_d/DamSheetsFixture.h"
#include "reports/sheets/common/SpecimenLists.h"

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kHyohon = S("標本管理一覧表");

class DamSpecimenTest : public DamSheetsTest {
protected:
    QString table() const { return DamSpecimenTable(project.bunya); }
    const DamSpecimenLayout& layout() const
    {
        const DamSpecimenLayout* l = FindDamSpecimenLayout(project.bunya, project.shubetsu);
        EXPECT_TRUE(l);
        static const DamSpecimenLayout none{};
        return l ? *l : none;
    }
    long firstDataRow() const { return layout().headRows + 1; }

    // Through the run, as the report list offers it to every layout's group
    // (the base map included).
    bool make() { return runReport(1, 4, kHyohon); }

    // A specimen of the project's group with the fields its table holds; note gives 備考.
    void addSpecimen(int order, const QString& note = QString())
    {
        QStringList cols = {S("出力順"), S("標本番号"), S("地区番号"), S("採集者氏名"), S("採集者所属"), S("採集年月日1"),
                            S("同定者氏名"), S("同定者所属"), S("備考")};
        SqlParams values = {order, S("S-%1").arg(order, 3, 10, QLatin1Char('0')), S("St.1"), S("水辺太郎"), S("株式会社ダム環境"),
                            Day(2015, 6, 1), S("川原花子"), Value::null(), note};
        const bool baseMap = project.bunya == 3 && project.shubetsu == 2;
        if (!baseMap) {
            cols << S("地区名") << S("採集地の地名") << S("緯度") << S("経度") << S("同定年月日1") << S("標本の形式");
            values.insert(values.end(), {S("湖岸左岸"), S("貯水池上流端"), S("36.1836"), S("139.4497"), Day(2015, 7, 10), S("液浸")});
        }
        if (project.bunya != 2 && project.bunya != 7 && !baseMap) {
            cols << S("種名");
            values.push_back(S("ウグイ"));
        }
        if (project.bunya == 2) {
            cols << S("分類群") << S("コドラート番号") << S("調査対象環境区分名") << S("調査対象環境区分コード");
            values.insert(values.end(), {S("カゲロウ目"), 3, S("1.瀬"), 1});
        }
        if (project.bunya == 1 || project.bunya == 2 || project.bunya == 5 || project.bunya == 6) {
            cols << S("個体数") << S("雌") << S("雄");
            values.insert(values.end(), {5, 2, 3});
        }
        if (project.bunya == 7) {
            cols << S("方法");
            values.push_back(S("採水法"));
        }
        if (baseMap) {
            cols << S("種名") << S("ダム名") << S("保管場所");
            values.insert(values.end(), {S("ヨシ"), ReportLib.KihonData.ダム名, S("管理所標本庫")});
        }
        insertRow(table(), cols, values);
    }
};

TEST_F(DamSpecimenTest, EachLayoutPutsTheFieldsInItsColumnsUnderTheDamHeader)
{
    struct Case {
        int bunya, shubetsu;
        long pageRows, lastColumn;
        std::array<long, 5> header;
        std::vector<std::pair<long, QString>> cells;  // column, text in the first data row
    };
    const QString person = S("水辺太郎\n(株式会社ダム環境)");
    const QString fishCells[] = {S("S-001"), S("ウグイ"), S("St.1"), S("湖岸左岸"), S("貯水池上流端"), S("36.1836,139.4497"),
                                 S("5"), S("2：3"), person, S("2015.\n6.1"), S("川原花子"), S("2015.\n7.10"), S("液浸"), S("備考あり")};
    const std::vector<std::pair<long, QString>> fish = {
        {1, fishCells[0]},  {3, fishCells[1]},  {4, fishCells[2]},   {5, fishCells[3]},   {6, fishCells[4]},
        {7, fishCells[5]},  {8, fishCells[6]},  {9, fishCells[7]},   {10, fishCells[8]},  {11, fishCells[9]},
        {12, fishCells[10]}, {13, fishCells[11]}, {14, fishCells[12]}, {15, fishCells[13]}};
    const Case cases[] = {
        {1, 1, 35, 15, {1, 5, 8, 11, 14}, fish},
        {5, 1, 35, 15, {1, 5, 8, 11, 14}, fish},
        {6, 1, 35, 15, {1, 5, 8, 11, 14}, fish},
        {2, 1, 37, 16, {1, 6, 9, 12, 15},
         {{1, S("S-001")}, {3, S("カゲロウ目")}, {4, S("St.1")}, {5, S("湖岸左岸")}, {6, S("1.瀬\n3")}, {7, S("貯水池上流端")},
          {8, S("36.1836,139.4497")}, {9, S("5")}, {10, S("2：3")}, {11, person}, {12, S("2015.\n6.1")}, {13, S("川原花子")},
          {14, S("2015.\n7.10")}, {15, S("液浸")}, {16, S("備考あり")}}},
        {3, 1, 36, 15, {1, 5, 8, 11, 14},
         {{1, S("S-001")}, {3, S("ウグイ")}, {4, S("St.1")}, {6, S("湖岸左岸")}, {7, S("貯水池上流端")}, {8, S("36.1836,139.4497")},
          {9, person}, {10, S("2015.\n6.1")}, {12, S("川原花子")}, {13, S("2015.\n7.10")}, {14, S("液浸")}, {15, S("備考あり")}}},
        {3, 2, 36, 35, {1, 8, 15, 22, 29},
         {{1, S("S-001")}, {4, S("ヨシ")}, {10, S("2015\n6.1")}, {16, S("St.1")}, {20, person}, {23, S("川原花子")},
          {27, S("管理所標本庫")}, {31, S("備考あり")}}},
        {7, 1, 36, 12, {1, 4, 6, 9, 12},
         {{1, S("S-001")}, {2, S("St.1")}, {3, S("湖岸左岸")}, {4, S("採水法")}, {5, S("貯水池上流端")}, {6, S("36.1836,139.4497")},
          {7, person}, {8, S("2015.\n6.1")}, {9, S("川原花子")}, {10, S("2015.\n7.10")}, {11, S("液浸")}, {12, S("備考あり")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.bunya).arg(c.shubetsu).toStdString());
        start(1, c.bunya, c.shubetsu);
        output().Execute(S("DELETE FROM [") + table() + u']');
        addSpecimen(1, S("備考あり"));
        EXPECT_EQ(layout().pageRows, c.pageRows);
        ASSERT_TRUE(make()) << lastMessage.toStdString();
        const MadeReport m = reopen(kHyohon, S("ダム_標本管理一覧表_%1_%2").arg(c.bunya).arg(c.shubetsu));
        ASSERT_TRUE(m.ws);
        EXPECT_EQ(m.printArea(), S("$A$1:$%1$%2").arg(xlsx::columnName(int(c.lastColumn))).arg(c.pageRows));
        const QStringList header = headerValues(true);
        for (int h = 0; h < 5; ++h) EXPECT_EQ(m.cell(A1(2, c.header[size_t(h)])), header[h]) << h;
        EXPECT_EQ(m.cell(A1(2, c.header[4])), S("2024"));
        for (const auto& [column, text] : c.cells) EXPECT_EQ(m.cell(A1(firstDataRow(), column)), text) << column;
        // Nothing right of the print area: the measuring copies are gone.
        for (long r = 1; r <= m.ws->lastRow(); ++r)
            for (long col = c.lastColumn + 1; col <= c.lastColumn + 10; ++col)
                EXPECT_EQ(m.ws->text(int(r), int(col)), QString()) << A1(r, col).toStdString();
        expectPrinted(kHyohon, 1, S("%1_%2").arg(c.bunya).arg(c.shubetsu));
    }
}

TEST_F(DamSpecimenTest, TheValueFormsOfFishAndBenthicAnimals)
{
    // Fish: 雌：雄 raw (a Null side adds nothing), 個体数 as stored (empty: untouched), no date: untouched.
    start(1, 1);
    const struct {
        Value female, male, count;
        QString ratio, count_;
    } fish[] = {
        {Value::null(), 3, Value::null(), S("：3"), S("")},
        {0, 0, 4, S("―"), S("4")},
        {Value::null(), Value::null(), 0, S("―"), S("0")},
        {2, Value::null(), 7, S("2："), S("7")},
    };
    int k = 0;
    for (const auto& c : fish) {
        ++k;
        insertRow(table(), {S("出力順"), S("雌"), S("雄"), S("個体数"), S("緯度"), S("採集年月日1")},
                  {k, c.female, c.male, c.count, S("36.1836"), Value::null()});
    }
    ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
    const MadeReport m = reopen(kHyohon, S("ダム_標本管理一覧表_魚類_変換"));
    for (int i = 0; i < k; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.cell(A1(5 + i, 9)), fish[i].ratio);
        EXPECT_EQ(m.cell(A1(5 + i, 8)), fish[i].count_);
        EXPECT_EQ(m.cell(A1(5 + i, 7)), S("36.1836"));  // only 緯度: no comma
        EXPECT_EQ(m.cell(A1(5 + i, 11)), QString());
    }

    // Benthic animals: 雌：雄 and 個体数 by NumToText, the class (its other text for 4040) and the quadrat.
    start(1, 2);
    const struct {
        Value female, male, count, code, quadrat;
        QString name, other;
        QString ratio, count_, environment;
    } benthic[] = {
        {Value::null(), 3, Value::null(), 1, 3, S("1.瀬"), S(""), S("0：3"), S("0"), S("1.瀬\n3")},
        {Value::null(), Value::null(), 2, 4040, 0, S("その他"), S(""), S("―"), S("2"), S("その他\n")},
        {1, 1, 2, 4040, 2, S("その他"), S("ワンド"), S("1：1"), S("2"), S("ワンド\n2")},
        {1, 0, 1, 1, 5, S(""), S(""), S("1：0"), S("1"), S("5")},
        {1, 0, 1, 1, Value::null(), S("2.淵"), S("淀み"), S("1：0"), S("1"), S("2.淵\n")},
    };
    k = 0;
    for (const auto& c : benthic) {
        ++k;
        insertRow(table(), {S("出力順"), S("雌"), S("雄"), S("個体数"), S("調査対象環境区分コード"), S("コドラート番号"),
                            S("調査対象環境区分名"), S("調査対象環境区分その他")},
                  {k, c.female, c.male, c.count, c.code, c.quadrat, c.name, c.other});
    }
    ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
    const MadeReport b = reopen(kHyohon, S("ダム_標本管理一覧表_底生_変換"));
    for (int i = 0; i < k; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.cell(A1(5 + i, 10)), benthic[i].ratio);
        EXPECT_EQ(b.cell(A1(5 + i, 9)), benthic[i].count_);
        EXPECT_EQ(b.cell(A1(5 + i, 6)), benthic[i].environment);
    }
}

TEST_F(DamSpecimenTest, AnEmptyPlantDateLeavesItsCellAndTheBaseMapMeasuresEveryValue)
{
    start(1, 3);
    insertRow(table(), {S("出力順"), S("標本番号"), S("採集年月日1"), S("同定年月日1"), S("地区番号")},
              {1, S("S-001"), Value::null(), Day(2016, 11, 3), S("地区番号の長い名称その一その二その三その四その五")});
    ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
    const MadeReport p = reopen(kHyohon, S("ダム_標本管理一覧表_植物_日付なし"));
    EXPECT_EQ(p.cell(S("J6")), QString());
    EXPECT_EQ(p.cell(S("M6")), S("2016.\n11.3"));
    // 地区番号 stands in the merged D:E; its copy in Q gave the row its height and is gone.
    EXPECT_GT(p.ws->rowHeight(6), 21.0);
    EXPECT_EQ(p.ws->text(6, 17), QString());

    start(1, 3, 2);
    output().Execute(S("DELETE FROM T_植物_標本管理一覧表"));
    insertRow(table(), {S("出力順"), S("標本番号"), S("保管場所")}, {1, S("S-001"), Lines(6)});
    ASSERT_TRUE(make()) << lastMessage.toStdString();
    const MadeReport k = reopen(kHyohon, S("ダム_標本管理一覧表_基図_保管場所"));
    EXPECT_EQ(k.cell(S("AA6")), Lines(6));
    EXPECT_GE(k.ws->rowHeight(6), 6 * 11.0);  // the merged cell's six lines, measured in AP
    for (long col = 36; col <= 43; ++col) EXPECT_EQ(k.ws->text(6, int(col)), QString()) << col;
}

TEST_F(DamSpecimenTest, PagesFitExactlyTakeOneMoreAndMoveAnOverflowingRow)
{
    // 31 standard fish rows fill page 1 exactly; the 32nd starts page 2.
    for (int n : {31, 32}) {
        SCOPED_TRACE(n);
        start(1, 1);
        output().Execute(S("DELETE FROM T_魚類_標本管理一覧表"));
        for (int i = 1; i <= n; ++i) addSpecimen(i);
        ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
        const MadeReport m = reopen(kHyohon, S("ダム_標本管理一覧表_魚類_%1件").arg(n));
        EXPECT_EQ(m.printArea(), S("$A$1:$O$%1").arg(n == 31 ? 35 : 70));
        EXPECT_EQ(m.cell(S("A35")), S("S-031"));
        EXPECT_EQ(m.cell(S("A40")), n == 32 ? S("S-032") : QString());
        EXPECT_EQ(m.rowBreaks(), n == 32 ? QList<int>{36} : QList<int>{});
        EXPECT_EQ(RowsHeight(m.ws, 5, 35), 651.0);
        if (n == 32) EXPECT_EQ(RowsHeight(m.ws, 40, 70), 651.0);
        expectPrinted(kHyohon, n == 31 ? 1 : 2, S("魚類_%1件").arg(n));
    }
    // Benthic animals: 30 standard rows, then a row of five lines (56 points) that leaves 42 points:
    // it moves to page 2.
    start(1, 2);
    output().Execute(S("DELETE FROM T_底生動物_標本管理一覧表"));
    for (int i = 1; i <= 30; ++i) addSpecimen(i);
    addSpecimen(31, Lines(5));
    addSpecimen(32);
    ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
    const MadeReport b = reopen(kHyohon, S("ダム_標本管理一覧表_底生_改ページ"));
    EXPECT_EQ(b.printArea(), S("$A$1:$P$74"));
    EXPECT_EQ(b.cell(S("A34")), S("S-030"));
    EXPECT_EQ(b.cell(S("A35")), QString());
    // The two rows it left and the trailer row share what the page has left: (672 + 12 − 630) / 3.
    for (long r = 35; r <= 37; ++r) EXPECT_EQ(b.ws->rowHeight(int(r)), 18.0) << r;
    // Page 2: two rows hidden for the 35 points its tall row took beyond two standard rows;
    // the trailer row takes the 7 points the second one hid too many.
    EXPECT_EQ(b.ws->rowHeight(72), 0.0);
    EXPECT_EQ(b.ws->rowHeight(73), 0.0);
    EXPECT_EQ(b.ws->rowHeight(74), 19.0);
    EXPECT_TRUE(BottomMedium(b, 34, 1));
    EXPECT_TRUE(BottomMedium(b, 34, 16));
    EXPECT_EQ(b.cell(S("A42")), S("S-031"));  // written again at the top of page 2
    EXPECT_EQ(b.ws->rowHeight(42), 56.0);
    EXPECT_EQ(b.cell(S("A43")), S("S-032"));
    // The last page keeps the block's height: the rows its tall row paid for are hidden.
    EXPECT_EQ(RowsHeight(b.ws, 42, 74), 672.0 + 12.0);
    expectPrinted(kHyohon, 2, S("底生_改ページ"));
}

TEST_F(DamSpecimenTest, RowsTallerThanAPageStandOneToAPage)
{
    start(1, 7);
    for (int i = 1; i <= 2; ++i) addSpecimen(i, Lines(60));
    ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
    const MadeReport m = reopen(kHyohon, S("ダム_標本管理一覧表_プランクトン_高い行"));
    EXPECT_EQ(m.printArea(), S("$A$1:$L$72"));
    EXPECT_EQ(m.ws->rowHeight(5), 409.0);
    EXPECT_EQ(m.cell(S("A5")), S("S-001"));
    EXPECT_EQ(m.cell(S("A41")), S("S-002"));
    EXPECT_EQ(m.ws->rowHeight(41), 409.0);
}

TEST_F(DamSpecimenTest, BirdsHaveNoSpecimenListAndTheRunSaysWhy)
{
    // The report list offers birds no such report: the entry is called with the fish form.
    start(1, 4);
    EXPECT_FALSE(runEntry(S("ダム_魚類Frm"), kHyohon, A_Hyohonkanri_D));
    EXPECT_EQ(lastMessage, S("標本管理一覧表を作成できません。(分野コード = 4)"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(reportFile(kHyohon)));
}

TEST_F(DamSpecimenTest, ARowThatCannotBeWrittenShowsOneBoxNamedAfterItsLayout)
{
    struct Case {
        int bunya, shubetsu;
        const char* column;
        const char* tag;
    } cases[] = {
        {1, 1, "標本の形式", "[G_Hyohonkanri_D]"},
        {2, 1, "分類群", "[T_Hyohonkanri_D]"},
        {7, 1, "方法", "[P_Hyohonkanri_D]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        start(1, c.bunya, c.shubetsu);
        addSpecimen(1);
        output().Execute(S("ALTER TABLE [") + table() + S("] DROP COLUMN [") + S(c.column) + u']');
        EXPECT_FALSE(runReport(1, 4, kHyohon));
        const QStringList boxes = errorBoxes();
        ASSERT_EQ(boxes.size(), 1) << boxes.join(S(" / ")).toStdString();
        EXPECT_TRUE(boxes.first().endsWith(S(c.tag))) << boxes.first().toStdString();
        EXPECT_FALSE(QFileInfo::exists(reportFile(kHyohon)));
    }
}

TEST_F(DamSpecimenTest, WithoutSpecimensTheSheetSaysSoAndACancelSavesNothing)
{
    for (const auto& [bunya, shubetsu] : {std::pair{1, 1}, {2, 1}, {3, 2}, {7, 1}}) {
        SCOPED_TRACE(bunya * 10 + shubetsu);
        start(1, bunya, shubetsu);
        ASSERT_TRUE(make()) << lastMessage.toStdString();
        const MadeReport m = reopen(kHyohon, S("ダム_標本管理一覧表_対象データなし_%1_%2").arg(bunya).arg(shubetsu));
        EXPECT_EQ(m.cell(S("A3")), S("対象データがありません"));
        EXPECT_EQ(m.cell(S("A2")), headerValues(true)[0]);
        EXPECT_EQ(m.cell(A1(2, layout().headerColumns[3])), ReportLib.KihonData.ダム名);
    }
    start(1, 6);
    for (int i = 1; i <= 40; ++i) addSpecimen(i);
    cancelInTheModule();
    EXPECT_FALSE(runReport(1, 4, kHyohon));
    EXPECT_FALSE(QFileInfo::exists(reportFile(kHyohon)));
}

}  // namespace
