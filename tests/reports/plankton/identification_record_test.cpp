// The plankton identification records (植物/動物プランクトン同定結果記録票)
// over the dam sample's plankton project as the aggregation run writes it:
// each kind on its own sheet with its own columns, a kind without samples
// showing the no-data text; then one phytoplankton sample reshaped to show
// the page rules (20 and 21 taxa, a tall taxon, a taxon taller than a page,
// taxa fitted to the nearest whole point, 4 identifiers with 5 taxa, a
// sample with neither), an empty key that leaves its sample without taxa
// instead of breaking the sheet, and a cancel that saves nothing.

#include "reports/plankton/PlanktonReportFixture.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Worksheet.h"

#include <QRegularExpression>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace fendle::test {
namespace {

constexpr long P = 38;  // page rows

struct TwinCase {
    int32_t id;
    int kind;
    const char* sheet;
    // Row 6: 調査回, 調査年月日, 地区番号, 地区名, 調査方法, 採水層.
    std::array<long, 6> sample;
    long countingColumn;  // 計数方法 (0: not shown)
    long nameColumn, countColumn, remarkColumn;
    std::array<long, 5> header;  // region, office, water system, dam, year
    long identifierName, identifierAffiliation;
};

const TwinCase kPhyto{702, 1, "植物プランクトン同定結果記録票", {1, 4, 10, 15, 20, 25}, 30, 23, 29, 32,
                      {1, 8, 15, 24, 29}, 1, 17};
const TwinCase kZoo{703, 0, "動物プランクトン同定結果記録票", {1, 5, 12, 18, 25, 31}, 0, 24, 30, 33,
                    {1, 8, 16, 23, 30}, 1, 18};

class IdentificationRecordTest : public PlanktonReportTest {
protected:
    struct Sample {
        QString round, date, districtNo, districtName, method, layer, counting;
        int32_t district = 0, roundNo = 0, number = 0;
    };
    std::vector<Sample> samples(int kind)
    {
        std::vector<Sample> out;
        auto rs = output->OpenRecordset(U("SELECT * FROM [T_プランクトン_同定結果記録票_1] WHERE 業務コード=? AND 区分=? "
                                          "ORDER BY 出力順"),
                                        kRsReadOnly, {Value(project.code), Value(kind)});
        for (; !rs->Eof(); rs->MoveNext()) {
            auto t = [&](const char* f) { return vb::CStr(vb::Nz(rs->Fields(U(f)).Value())); };
            out.push_back({t("調査回"), t("調査年月日"), t("地区番号"), t("地区名"), t("調査方法"), t("採水層"),
                           t("計数方法"), int32_t(vb::CLng(t("調査地区"))), int32_t(vb::CLng(t("調査回"))),
                           int32_t(vb::CLng(t("採集番号")))});
        }
        return out;
    }
    QStringList taxa(int kind, const Sample& s)
    {
        return column(U("SELECT 種名 FROM [T_プランクトン_同定結果記録票_2] WHERE 業務コード=? AND 区分=? AND 調査地区=? "
                        "AND 調査回=? AND 採集番号=? ORDER BY 出力順"),
                      {Value(kind), Value(s.district), Value(s.roundNo), Value(s.number)});
    }

    // Keeps only the first phytoplankton sample, without taxa or identifiers.
    Sample onlyFirstPhytoplanktonSample()
    {
        const std::vector<Sample> all = samples(1);
        EXPECT_FALSE(all.empty());
        if (all.empty()) return {};
        const Sample s = all.front();
        exec(U("DELETE FROM [T_プランクトン_同定結果記録票_1] WHERE 業務コード=? AND NOT (区分=1 AND 調査地区=? AND 調査回=? "
               "AND 採集番号=?)"),
             {Value(s.district), Value(s.roundNo), Value(s.number)});
        exec(U("DELETE FROM [T_プランクトン_同定結果記録票_2] WHERE 業務コード=?"));
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=?"));
        return s;
    }
    // n catalog taxa for the sample; remarks[i] (when given) is taxon i's 備考.
    std::vector<CatalogTaxon> addTaxa(const Sample& s, int n, const std::map<int, QString>& remarks = {})
    {
        const std::vector<CatalogTaxon> t = catalogTaxa(n);
        EXPECT_EQ(int(t.size()), n);
        for (int i = 0; i < int(t.size()); ++i) {
            OutputValues row{{U("区分"), Value(1)},          {U("調査地区"), Value(s.district)},
                             {U("調査回"), Value(s.roundNo)}, {U("採集番号"), Value(s.number)},
                             {U("出力順"), Value(i + 1)},     {U("No"), Value(QString::number(i + 1))},
                             {U("門名"), Value(t[i].phylum)}, {U("綱名"), Value(t[i].cls)},
                             {U("目名"), Value(t[i].order)},  {U("科名"), Value(t[i].family)},
                             {U("種名"), Value(t[i].name)},   {U("個体数"), Value((i + 1) * 100)}};
            if (remarks.count(i)) row.push_back({U("備考"), Value(remarks.at(i))});
            insert(U("T_プランクトン_同定結果記録票_2"), row);
        }
        return t;
    }
    void addIdentifier(const Sample& s, const QString& name, int order)
    {
        insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(s.district)},
                                       {U("調査回"), Value(s.roundNo)},
                                       {U("区分"), Value(2)},
                                       {U("氏名"), Value(name)},
                                       {U("所属"), Value(U("北海道水質調査"))},
                                       {U("整列番号"), Value(order)}});
    }
    // Makes the phytoplankton sheet; the workbook reopened (null when none was saved).
    std::unique_ptr<xlsx::Workbook> makePhyto(const QString& caseLabel, QString* pathOut = nullptr)
    {
        label = caseLabel;
        const QString path = run(1, 702, U(kPhyto.sheet));
        if (pathOut) *pathOut = path;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        return reopen(path, U(kPhyto.sheet));
    }
};

TEST_F(IdentificationRecordTest, EachKindOnItsOwnSheetWithItsOwnColumnsFromTheRun)
{
    startAggregated();
    for (const TwinCase* twin : {&kPhyto, &kZoo}) {
        SCOPED_TRACE(twin->sheet);
        const std::vector<Sample> list = samples(twin->kind);
        ASSERT_GE(list.size(), 3u);
        const QString path = run(1, twin->id, U(twin->sheet));
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, U(twin->sheet));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);

        // One page a sample (the sample's taxa and identifiers fit it).
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AI$%1").arg(P * long(list.size())));
        std::set<int> breaks;
        for (size_t i = 1; i < list.size(); ++i) breaks.insert(int(P * long(i) + 1));
        EXPECT_EQ(ws->rowBreaks(), breaks);
        ASSERT_TRUE(GetKihonDataDam(project.code));
        const KihonRecord& k = ReportLib.KihonData;
        const QStringList header = {k.地整_都道府県名, k.事務所_部局名, k.水系名, k.ダム名};
        for (const QString& h : header) EXPECT_FALSE(h.isEmpty());
        for (size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const long base = P * long(i);
            for (int c = 0; c < 4; ++c) EXPECT_EQ(ws->text(base + 2, twin->header[c]), header[c]);
            EXPECT_EQ(ws->text(base + 2, twin->header[4]), QString::number(project.year));
            const Sample& s = list[i];
            const QStringList fields = {s.round, s.date, s.districtNo, s.districtName, s.method, s.layer};
            for (int c = 0; c < 6; ++c) EXPECT_EQ(ws->text(base + 6, twin->sample[c]), fields[c]) << c;
            if (twin->countingColumn) {
                EXPECT_FALSE(s.counting.isEmpty());
                EXPECT_EQ(ws->text(base + 6, twin->countingColumn), s.counting);
            } else {
                EXPECT_TRUE(ws->text(base + 6, 30).isEmpty());
            }
            const QStringList names = taxa(twin->kind, s);
            for (int t = 0; t < names.size(); ++t) {
                EXPECT_EQ(ws->text(base + 10 + t, twin->nameColumn), names[t]) << t;
                EXPECT_FALSE(ws->text(base + 10 + t, twin->countColumn).isEmpty()) << t;
            }
            EXPECT_TRUE(ws->text(base + 10 + names.size(), twin->nameColumn).isEmpty());
        }
        // The independent reader sees the same first taxon and no measuring text left over.
        const QJsonObject cells = openpyxlSheet(path, U(twin->sheet)).value(U("cells")).toObject();
        const QString nameCell = ColumnLetters(twin->nameColumn) + U("10");
        ASSERT_FALSE(taxa(twin->kind, list.front()).isEmpty());
        EXPECT_EQ(cells.value(nameCell).toObject().value(U("v")).toString(), taxa(twin->kind, list.front()).front());
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            if (it.value().toObject().value(U("v")).toVariant().toString().isEmpty()) continue;
            const QString col = it.key().left(it.key().indexOf(QRegularExpression(U("[0-9]"))));
            EXPECT_LE(xlsx::columnNumber(col), 35) << it.key().toStdString() << " right of the print area";
        }
        expectPrintedPages(path, int(list.size()));
    }
}

TEST_F(IdentificationRecordTest, AKindWithoutSamplesShowsTheNoDataTextWhileTheOtherIsWritten)
{
    startAggregated();
    exec(U("DELETE FROM [T_プランクトン_同定結果記録票_1] WHERE 業務コード=? AND 区分=0"));
    label = U("no_zooplankton");
    const QString path = run(1, 703, U(kZoo.sheet));
    ASSERT_FALSE(path.isEmpty()) << "an empty kind still makes its sheet";
    auto wb = reopen(path, U(kZoo.sheet));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(ws->text(2, kZoo.header[3]), ReportLib.KihonData.ダム名);
    EXPECT_TRUE(ws->text(6, 1).isEmpty());
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AI$38"));
    expectPrintedPages(path, 1);

    auto phyto = makePhyto(U("phyto_beside_empty_zoo"));
    ASSERT_TRUE(phyto);
    EXPECT_NE(phyto->sheet(1)->text(3, 1), U("対象データがありません"));
}

TEST_F(IdentificationRecordTest, TwentyTaxaFillAPageAndTheTwentyFirstOpensAContinuationPage)
{
    startAggregated();
    const Sample s = onlyFirstPhytoplanktonSample();
    for (int n : {20, 21}) {
        SCOPED_TRACE(n);
        exec(U("DELETE FROM [T_プランクトン_同定結果記録票_2] WHERE 業務コード=?"));
        const std::vector<CatalogTaxon> t = addTaxa(s, n);
        QString path;
        auto wb = makePhyto(QStringLiteral("%1taxa").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(ws->text(10 + i, kPhyto.nameColumn), t[i].name) << i;
        EXPECT_EQ(ws->text(10, 4), t[0].phylum);
        EXPECT_EQ(ws->text(10, 17), t[0].family);
        EXPECT_EQ(ws->text(29, kPhyto.countColumn), U("2000"));
        EXPECT_DOUBLE_EQ(RowsHeight(ws, 10, 29), 420.0);
        if (n == 20) {
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AI$38"));
            EXPECT_TRUE(ws->rowBreaks().empty());
            expectPrintedPages(path, 1);
        } else {
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AI$76"));
            EXPECT_EQ(ws->rowBreaks(), std::set<int>{39});
            EXPECT_EQ(ws->text(P + 10, kPhyto.nameColumn), t[20].name);
            EXPECT_TRUE(ws->text(P + 11, kPhyto.nameColumn).isEmpty());
            // The continuation page repeats the survey header and the sample.
            EXPECT_EQ(ws->text(P + 2, kPhyto.header[3]), ReportLib.KihonData.ダム名);
            EXPECT_EQ(ws->text(P + 6, kPhyto.sample[2]), s.districtNo);
            EXPECT_EQ(ws->text(P + 6, kPhyto.sample[0]), s.round);
            // Its body keeps the page's height: the filler row takes what the one taxon leaves.
            EXPECT_DOUBLE_EQ(RowsHeight(ws, P + 10, P + 30), RowsHeight(ws, 10, 30));
            expectPrintedPages(path, 2);
        }
    }
}

TEST_F(IdentificationRecordTest, ATallTaxonMovesWholeAndOneTallerThanAPageStandsAloneCapped)
{
    startAggregated();
    const Sample s = onlyFirstPhytoplanktonSample();
    QString tall;
    for (int i = 0; i < 6; ++i) tall += U("群体が多数確認され、一部は破損した細胞を含む。");
    QString huge;
    for (int i = 0; i < 120; ++i) huge += U("群体が多数確認され、一部は破損した細胞を含む。");
    // Taxon 20 is tall: it no longer fits the page's 420 pt after 19 rows.
    // Taxon 21 would need more than a whole page.
    const std::vector<CatalogTaxon> t = addTaxa(s, 22, {{19, tall}, {20, huge}});
    QString path;
    auto wb = makePhyto(U("tall_taxa"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // Taxa 1-19 fill rows 10-28 of page 1; the tall 20th opens page 2.
    for (int i = 0; i < 19; ++i) EXPECT_EQ(ws->text(10 + i, kPhyto.nameColumn), t[i].name) << i;
    EXPECT_TRUE(ws->text(29, kPhyto.nameColumn).isEmpty()) << "the tall taxon left page 1";
    EXPECT_DOUBLE_EQ(RowsHeight(ws, 10, 29), 420.0) << "page 1 keeps its height";
    EXPECT_EQ(ws->text(P + 10, kPhyto.nameColumn), t[19].name);
    EXPECT_GT(ws->rowHeight(P + 10), 21.0);
    EXPECT_EQ(ws->text(P + 6, kPhyto.sample[2]), s.districtNo);
    // The taxon taller than a page stands alone on page 3, capped at the body's height.
    EXPECT_EQ(ws->text(2 * P + 10, kPhyto.nameColumn), t[20].name);
    EXPECT_LE(ws->rowHeight(2 * P + 10), 420.0);
    EXPECT_TRUE(ws->text(2 * P + 11, kPhyto.nameColumn).isEmpty());
    EXPECT_EQ(ws->text(3 * P + 10, kPhyto.nameColumn), t[21].name);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AI$%1").arg(4 * P));
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{int(P + 1), int(2 * P + 1), int(3 * P + 1)}));
    // Every page keeps the template's height of body and filler row.
    for (int page = 0; page < 4; ++page) EXPECT_NEAR(RowsHeight(ws, page * P + 10, page * P + 30), 426.0, 0.01) << page;
    expectPrintedPages(path, 4);
}

// A taxon row takes its fitted height to the nearest whole point (a half to
// the even point), never less than 21 pt: remarks of two to five lines, at
// least one of which measures a fraction that rounding up would have made a
// point taller.
TEST_F(IdentificationRecordTest, AFittedTaxonRowTakesTheNearestWholePoint)
{
    startAggregated();
    const Sample s = onlyFirstPhytoplanktonSample();
    constexpr int kTaxa = 4;
    std::map<int, QString> remarks;
    for (int i = 0; i < kTaxa; ++i) {
        QStringList lines;
        for (int l = 0; l < i + 2; ++l) lines << QStringLiteral("群体%1").arg(l + 1);
        remarks[i] = lines.join(u'\n');
    }
    addTaxa(s, kTaxa, remarks);
    QString path;
    auto wb = makePhyto(U("nearest_point"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_NEAR(RowsHeight(ws, 10, 30), 426.0, 0.01) << "the page keeps its height";
    // A remark's measured height: in the sheet's measuring cell of 備考 (AK)
    // of the first empty body row, as the module measures it (the row's
    // height is the measurement's from here on).
    constexpr int kRemarkMeasure = 37, kSpareRow = 10 + kTaxa;
    auto measured = [&](const QString& text) {
        ws->cells(kSpareRow, kRemarkMeasure).setText(text);
        ws->autoFitRows(kSpareRow, kSpareRow);
        const double h = ws->rowHeight(kSpareRow);
        ws->cells(kSpareRow, kRemarkMeasure).clearContents();
        return h;
    };
    int roundedUpWouldDiffer = 0;
    for (int i = 0; i < kTaxa; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(ws->text(10 + i, kPhyto.remarkColumn), remarks[i]);
        const double h = measured(remarks[i]);
        const double nearest = std::max(21.0, vb::RoundHalfEven(h));
        EXPECT_DOUBLE_EQ(ws->rowHeight(10 + i), nearest) << "measured " << h;
        if (h > 21 && std::ceil(h - 1e-6) != vb::RoundHalfEven(h)) ++roundedUpWouldDiffer;
    }
    ASSERT_GT(roundedUpWouldDiffer, 0) << "no remark tells the nearest point from the next one up";
    expectPrintedPages(path, 1);
}

TEST_F(IdentificationRecordTest, FourIdentifiersAndFiveTaxaTakeTwoPages)
{
    startAggregated();
    const Sample s = onlyFirstPhytoplanktonSample();
    const std::vector<CatalogTaxon> t = addTaxa(s, 5);
    const QStringList people = {U("水野澄子"), U("湖山渉"), U("北村ゆき"), U("南田守")};
    for (int i = 0; i < people.size(); ++i) addIdentifier(s, people[i], i + 1);
    // A 調査担当者 of the sample is no identifier.
    insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(s.district)}, {U("調査回"), Value(s.roundNo)},
                                   {U("区分"), Value(3)}, {U("氏名"), Value(U("担当者のみ"))}, {U("整列番号"), Value(9)}});
    QString path;
    auto wb = makePhyto(U("4identifiers_5taxa"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AI$76"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ws->text(10 + i, kPhyto.nameColumn), t[i].name);
    EXPECT_TRUE(ws->text(P + 10, kPhyto.nameColumn).isEmpty()) << "the taxa stay on page 1";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ws->text(33 + i, kPhyto.identifierName), people[i]);
        EXPECT_EQ(ws->text(33 + i, kPhyto.identifierAffiliation), U("北海道水質調査"));
    }
    EXPECT_EQ(ws->text(P + 33, kPhyto.identifierName), people[3]);
    EXPECT_TRUE(ws->text(P + 34, kPhyto.identifierName).isEmpty());
    EXPECT_EQ(ws->text(P + 6, kPhyto.sample[2]), s.districtNo);
    EXPECT_EQ(ws->text(P + 2, kPhyto.header[0]), ReportLib.KihonData.地整_都道府県名);
    expectPrintedPages(path, 2);
}

TEST_F(IdentificationRecordTest, ASampleWithoutTaxaOrIdentifiersAndOneWithAnEmptyKeyKeepTheirPages)
{
    startAggregated();
    const Sample s = onlyFirstPhytoplanktonSample();
    // A second sample of the same district and round whose 採集番号 is empty:
    // its taxa cannot be chosen, its page shows the sample alone.
    insert(U("T_プランクトン_同定結果記録票_1"), {{U("出力順"), Value(99)},
                                                 {U("区分"), Value(1)},
                                                 {U("調査地区"), Value(s.district)},
                                                 {U("調査回"), Value(s.roundNo)},
                                                 {U("地区番号"), Value(s.districtNo)},
                                                 {U("地区名"), Value(s.districtName)},
                                                 {U("調査方法"), Value(s.method)}});
    addTaxa(s, 2);
    exec(U("UPDATE [T_プランクトン_同定結果記録票_2] SET 採集番号=NULL WHERE 業務コード=? AND 出力順=2"));
    QString path;
    auto wb = makePhyto(U("no_taxa_empty_key"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AI$76"));
    EXPECT_EQ(ws->text(6, kPhyto.sample[2]), s.districtNo);
    EXPECT_FALSE(ws->text(10, kPhyto.nameColumn).isEmpty());
    EXPECT_TRUE(ws->text(11, kPhyto.nameColumn).isEmpty()) << "the taxon without its key belongs to no sample";
    EXPECT_EQ(ws->text(P + 6, kPhyto.sample[4]), s.method);
    for (long r = P + 10; r <= P + 29; ++r) EXPECT_TRUE(ws->text(r, kPhyto.nameColumn).isEmpty()) << r;
    for (long r = P + 33; r <= P + 35; ++r) EXPECT_TRUE(ws->text(r, kPhyto.identifierName).isEmpty()) << r;
    EXPECT_DOUBLE_EQ(RowsHeight(ws, P + 10, P + 29), 420.0);
    expectPrintedPages(path, 2);
}

TEST_F(IdentificationRecordTest, ACancelWhileTheSheetIsWrittenSavesNothing)
{
    startAggregated();
    CancelWhileWriting cancel(U(kPhyto.sheet));
    label = U("cancelled");
    const QString path = run(1, 702, U(kPhyto.sheet));
    EXPECT_TRUE(cancel.fired());
    EXPECT_TRUE(path.isEmpty()) << "a cancelled sheet is not saved";
}

}  // namespace
}  // namespace fendle::test
