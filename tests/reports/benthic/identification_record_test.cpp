// The benthic identification result record (同定結果記録票, 現地調査 10) of
// both editions over the sample survey aggregated by the run: every sample
// with collection places on pages of its own with its header, places, staff,
// taxa and totals; page boundaries of the taxa (18/19 river, 20/21 dam, a
// tall row moving on) and of the staff (5/6) on the sample's rows edited
// with the run's own taxa; a sample without places giving its page back; no
// sample at all; the dam edition's conversions; a cancel saving nothing.

#include "reports/benthic/BenthicReportFixture.h"

#include <QJsonArray>
#include <QTimer>
#include <cmath>

#include <optional>

namespace fendle::test {
namespace {
namespace benthic_identification_record {

const QString kSheet = U("同定結果記録票");

// One edition's page: its rows, the taxa body, the totals row, the staff rows.
struct Geometry {
    int pageRows, taxa, totalsRow, fillerRow, staffRow, nameColumn, lastColumn;
    QString lastColumnLetter;
};
const Geometry kRiver{43, 18, 32, 33, 35, 1, 35, U("AI")};
const Geometry kDam{41, 20, 34, 35, 37, 28, 32, U("AF")};

// The five keys of a sample, as sheet 1 holds them.
struct Sample {
    QString district, round, quadrat, collection, water, districtNo;
};

class BenthicIdentificationRecordTest : public BenthicReportTest, public ::testing::WithParamInterface<SampleEdition> {
protected:
    const Geometry& g() const { return dam ? kDam : kRiver; }

    std::vector<Sample> samples()
    {
        std::vector<Sample> out;
        for (const QString& r : rowsOf(U("SELECT 調査地区, 調査回, コドラート番号, 底生調査区分コード, 水域環境区分コード_集計用, 地区番号 "
                                         "FROM T_底生動物_同定結果記録票_1 WHERE 業務コード=? ORDER BY 出力順"))) {
            const QStringList c = r.split(u'|');
            out.push_back({c[0], c[1], c[2], c[3], c[4], c[5]});
        }
        return out;
    }
    static SqlParams keys(const Sample& s)
    {
        return {Value(s.district.toInt()), Value(s.round.toInt()), Value(s.quadrat.toInt()), Value(s.collection.toInt()),
                Value(s.water.toInt())};
    }
    static QString where2() { return U(" AND 調査地区=? AND 調査回=? AND コドラート番号=? AND 底生調査区分コード=? AND 水域環境区分コード_集計用=?"); }
    static QString where3()
    {
        return U(" AND 調査地区=? AND 調査回=? AND CAST(コドラート番号 AS INTEGER)=? AND CAST(底生調査区分コード AS INTEGER)=? "
                 "AND CAST(水域環境区分コード_集計用 AS INTEGER)=?");
    }
    QStringList places(const Sample& s)
    {
        return rowsOf(U("SELECT 調査箇所, 湿重量 FROM T_底生動物_同定結果記録票_2 WHERE 業務コード=?") + where2() + U(" ORDER BY 出力順"),
                      keys(s));
    }
    QStringList taxa(const Sample& s)
    {
        return rowsOf(U("SELECT 種名, 個体数, 網名, 目名, 科名, No FROM T_底生動物_同定結果記録票_3 WHERE 業務コード=?") + where3() +
                          U(" ORDER BY 出力順"),
                      keys(s));
    }

    // Only the sample at `index` (in 出力順) stays on sheet 1.
    Sample keepOnly(size_t index)
    {
        const std::vector<Sample> all = samples();
        EXPECT_LT(index, all.size());
        const Sample s = all.at(index);
        exec(U("DELETE FROM T_底生動物_同定結果記録票_1 WHERE 業務コード=? AND NOT (調査地区=? AND 調査回=? AND コドラート番号=? AND "
               "底生調査区分コード=? AND 水域環境区分コード_集計用=?)"),
             keys(s));
        return s;
    }
    // The sample's taxa replaced by n rows of the taxa the run wrote for the
    // project (the shortest names, cycled), numbered 1 … n with 1 … n
    // individuals; long texts by row in the measured field (the river's
    // remark, the dam's scientific name).
    void setTaxa(const Sample& s, int n, const std::map<int, QString>& longTexts = {})
    {
        const QStringList pool = rowsOf(U("SELECT DISTINCT 網名, 目名, 科名, 種名, 学名, 種コード FROM T_底生動物_同定結果記録票_3 "
                                          "WHERE 業務コード=? ORDER BY length(種名) + length(学名), 種コード"))
                                     .mid(0, 6);
        ASSERT_GE(pool.size(), 5);
        exec(U("DELETE FROM T_底生動物_同定結果記録票_3 WHERE 業務コード=?") + where3(), keys(s));
        for (int i = 0; i < n; ++i) {
            const QStringList t = pool[i % pool.size()].split(u'|');
            const auto tall = longTexts.find(i + 1);
            const QString longText = tall == longTexts.end() ? QString() : tall->second;
            exec(U("INSERT INTO T_底生動物_同定結果記録票_3 (業務コード, 出力順, No, 種コード, 網名, 目名, 科名, 種名, 学名, 個体数, 備考, "
                   "調査地区, 調査回, コドラート番号, 底生調査区分コード, 水域環境区分コード_集計用) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {Value(i + 1), Value(QString::number(i + 1)), Value(t[5].toInt()), Value(t[0]), Value(t[1]), Value(t[2]),
                  Value(t[3]), Value(dam && !longText.isEmpty() ? longText : t[4]), Value(i + 1),
                  Value(dam ? QString() : longText),
                  Value(s.district.toInt()), Value(s.round.toInt()), Value(s.quadrat), Value(s.collection), Value(s.water)});
        }
    }
    // The staff of the sample's district and round replaced: `counts` persons of each role.
    QStringList setStaff(const Sample& s, const std::vector<std::pair<int, int>>& counts)
    {
        exec(U("DELETE FROM T_調査担当者一覧 WHERE 業務コード=? AND 調査地区=? AND 調査回=?"),
             {Value(s.district.toInt()), Value(s.round.toInt())});
        QStringList names;
        for (const auto& [role, n] : counts)
            for (int i = 1; i <= n; ++i) {
                const QString name = QStringLiteral("区分%1の%2人目").arg(role).arg(i);
                names << name;
                // Sorted in reverse of insertion: 整列番号 orders them.
                exec(U("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 区分, 氏名, 所属, 整列番号) "
                       "VALUES (?, ?, ?, 0, 3047, ?, ?, ?, ?)"),
                     {Value(s.district.toInt()), Value(s.round.toInt()), Value(role), Value(name), Value(U("水生生物研究所")),
                      Value(i)});
            }
        return names;
    }

    long row(long page, long pageRow) const { return (page - 1) * g().pageRows + pageRow; }

    double taxaHeight(const xlsx::Worksheet* ws, long page) const
    {
        double h = 0;
        for (long r = 13; r <= g().fillerRow; ++r) h += ws->rowHeight(int(row(page, r)));
        return h;
    }
};

TEST_P(BenthicIdentificationRecordTest, EverySampleWithPlacesGetsItsPagesWithPlacesTaxaStaffAndTotals)
{
    start(GetParam());
    const std::vector<Sample> all = samples();
    ASSERT_GE(all.size(), 3u);
    label = U("sample");
    const QString path = run(1, 10, kSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kSheet);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);

    long page = 0;
    int weighedSamples = 0, unweighedSamples = 0;
    for (const Sample& s : all) {
        const QStringList p = places(s);
        if (p.isEmpty()) continue;
        ++page;
        SCOPED_TRACE(page);
        const QStringList t = taxa(s);
        ASSERT_LE(t.size(), g().taxa) << "the sample's taxa fit one page";
        EXPECT_EQ(ws->text(int(row(page, 5)), 7), s.districtNo);
        QString placeText;
        double wet = 0;
        bool weighed = true;  // every place
        for (const QString& r : p) {
            placeText += r.section(u'|', 0, 0) + U("　");
            if (r.section(u'|', 1, 1).isEmpty()) weighed = false;
            wet += r.section(u'|', 1, 1).toDouble();
        }
        ++(weighed ? weighedSamples : unweighedSamples);
        EXPECT_EQ(ws->text(int(row(page, 8)), 7), placeText);
        long individuals = 0;
        QString previous;
        long classChanges = 0;
        for (int i = 0; i < t.size(); ++i) {
            const QStringList c = t[i].split(u'|');
            EXPECT_EQ(ws->text(int(row(page, 13 + i)), 18), c[0]) << i;
            individuals += c[1].toLong();
            if (i == 0 || c[2] != previous) ++classChanges;
            previous = c[2];
        }
        const int totals = int(row(page, g().totalsRow));
        EXPECT_EQ(ws->text(totals, 3), QString::number(classChanges));
        EXPECT_EQ(ws->text(totals, 29), QString::number(individuals));
        if (weighed) {
            EXPECT_FALSE(ws->text(totals, 32).isEmpty());
            EXPECT_DOUBLE_EQ(vb::Val(ws->text(totals, 32)), wet);
        } else {
            EXPECT_EQ(ws->text(totals, 32), QString()) << "a sample not weighed has no wet weight";
        }
        EXPECT_DOUBLE_EQ(taxaHeight(ws, page), 21.0 * (g().taxa + 2) + 6) << "the taxa block keeps its printed height";
    }
    ASSERT_GT(page, 0);
    // The sample leaves one collection of each edition unweighed.
    EXPECT_GT(weighedSamples, 0);
    EXPECT_EQ(unweighedSamples, 1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$%2").arg(g().lastColumnLetter).arg(page * g().pageRows));
    EXPECT_EQ(long(ws->rowBreaks().size()), page - 1);
    // The survey header on every page, the river or dam name by edition.
    for (long p = 1; p <= page; ++p) {
        EXPECT_EQ(ws->text(int(row(p, 2)), 1), ReportLib.KihonData.地整_都道府県名);
        EXPECT_EQ(ws->text(int(row(p, 2)), 8), ReportLib.KihonData.事務所_部局名);
        EXPECT_EQ(ws->text(int(row(p, 2)), 15), ReportLib.KihonData.水系名);
        EXPECT_EQ(ws->text(int(row(p, 2)), 22), dam ? ReportLib.KihonData.ダム名 : ReportLib.KihonData.河川名);
        EXPECT_FALSE(ws->text(int(row(p, 2)), 22).isEmpty());
    }
    // The independent reader: the same values, and nothing left in the measuring columns.
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("printArea")).toString(), QStringLiteral("$A$1:$%1$%2").arg(g().lastColumnLetter).arg(page * g().pageRows));
    const QJsonObject cells = sheet.value(U("cells")).toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QString column = it.key().section(QRegularExpression(U("[0-9]")), 0, 0);
        if (column.size() == 2 && column > g().lastColumnLetter) {
            EXPECT_TRUE(it.value().toObject().value(U("v")).isNull()) << it.key().toStdString();
        }
    }
    EXPECT_EQ(cells.value(U("A2")).toObject().value(U("v")).toString(), ReportLib.KihonData.地整_都道府県名);
    expectPrintedPages(path, int(page));
}

// Taxa and staff counts on one sample, and what stands where.
TEST_P(BenthicIdentificationRecordTest, PageBoundariesOfTaxaAndStaff)
{
    start(GetParam());
    const Sample s = keepOnly(0);
    ASSERT_FALSE(places(s).isEmpty());
    const int full = g().taxa;
    struct Case {
        const char* name;
        int taxa;
        std::vector<std::pair<int, int>> staff;  // role, persons
        long pages, taxaLastPage;
    };
    const std::vector<Case> cases = dam ? std::vector<Case>{{"20taxa_5staff", full, {{1, 5}}, 1, 1},
                                                            {"21taxa_3and4staff", full + 1, {{1, 3}, {3, 4}}, 2, 2},
                                                            {"0taxa_6staff", 0, {{1, 2}, {3, 2}, {2, 2}}, 2, 1}}
                                        : std::vector<Case>{{"18taxa_5staff", full, {{2, 5}}, 1, 1},
                                                            {"19taxa_6staff", full + 1, {{2, 6}, {1, 2}}, 2, 2},
                                                            {"0taxa_6staff", 0, {{2, 6}}, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTaxa(s, c.taxa);
        const QStringList names = setStaff(s, c.staff);
        label = U(c.name);
        const QString path = run(1, 10, kSheet);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kSheet);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$%2").arg(g().lastColumnLetter).arg(c.pages * g().pageRows));
        // Every page repeats rows 1-8: the header, the sample and its places.
        for (long p = 2; p <= c.pages; ++p) {
            for (int r : {2, 5, 8})
                for (int col : {1, 7}) EXPECT_EQ(ws->text(int(row(p, r)), col), ws->text(int(row(1, r)), col)) << p << ',' << r;
        }
        // The taxa: 1 … n, the page's last body row then the next page's first.
        const QStringList shown = [&] {
            QStringList out;
            for (long p = 1; p <= c.taxaLastPage; ++p)
                for (int i = 0; i < full; ++i) {
                    const QString no = ws->text(int(row(p, 13 + i)), 1);
                    if (!no.isEmpty()) out << no;
                }
            return out;
        }();
        QStringList expected;
        for (int i = 1; i <= c.taxa; ++i) expected << QString::number(i);
        EXPECT_EQ(shown, expected);
        // The totals on the taxa's last page only; zero totals without taxa.
        const long n = c.taxa;
        const QStringList totals = {ws->text(int(row(c.taxaLastPage, g().totalsRow)), 3),
                                    ws->text(int(row(c.taxaLastPage, g().totalsRow)), 24),
                                    ws->text(int(row(c.taxaLastPage, g().totalsRow)), 29)};
        if (n == 0) {
            EXPECT_EQ(totals, (QStringList{U("0"), U("0"), U("0")}));
            EXPECT_EQ(ws->text(int(row(1, g().totalsRow)), 10), U("0"));
            EXPECT_EQ(ws->text(int(row(1, g().totalsRow)), 17), U("0"));
        } else {
            EXPECT_EQ(totals[1], QString::number(n));
            EXPECT_EQ(totals[2], QString::number(n * (n + 1) / 2));
        }
        for (long p = 1; p < c.taxaLastPage; ++p) {
            EXPECT_TRUE(ws->text(int(row(p, g().totalsRow)), 29).isEmpty()) << p;
            EXPECT_TRUE(ws->text(int(row(p, g().totalsRow - 1)), 3).isEmpty()) << "closing captions make way on " << p;
        }
        // The wet weight on the sample's last page, whichever list made it.
        EXPECT_FALSE(ws->text(int(row(c.pages, g().totalsRow)), 32).isEmpty());
        for (long p = 1; p < c.pages; ++p) EXPECT_TRUE(ws->text(int(row(p, g().totalsRow)), 32).isEmpty()) << p;
        // The staff: five a page from the staff row, in role order 1, 3, 2.
        QStringList ordered;
        for (int role : {1, 3, 2})
            for (const QString& name : names)
                if (name.startsWith(QStringLiteral("区分%1の").arg(role))) ordered << name;
        if (!dam) ordered = ordered.filter(U("区分2の"));
        for (int i = 0; i < ordered.size(); ++i)
            EXPECT_EQ(ws->text(int(row(1 + i / 5, g().staffRow + i % 5)), g().nameColumn), ordered[i]) << i;
        if (dam && c.staff.size() == 2 && c.staff[0].second == 3) {
            // 3 leaders and 4 surveyors: the role label merged over its rows on each page.
            EXPECT_EQ(ws->text(int(row(1, 37)), 25), U("調査責任者"));
            EXPECT_EQ(ws->text(int(row(1, 40)), 25), U("調査担当者"));
            EXPECT_EQ(ws->text(int(row(2, 37)), 25), U("調査担当者"));
            EXPECT_TRUE(ws->isMerged(int(row(1, 38)), 25));
            EXPECT_TRUE(ws->isMerged(int(row(2, 38)), 25));
            bool spansRoles = false;
            for (const xlsx::CellRect& m : ws->merges())
                if (m.c1 == 25 && m.r1 <= int(row(1, 39)) && m.r2 >= int(row(1, 40))) spansRoles = true;
            EXPECT_FALSE(spansRoles) << "no label spans two roles";
        }
        // Every page keeps the taxa block's printed height.
        for (long p = 1; p <= c.pages; ++p) EXPECT_DOUBLE_EQ(taxaHeight(ws, p), 21.0 * (full + 2) + 6) << p;
        expectPrintedPages(path, int(c.pages));
    }
}

// A text long enough to grow its row (the river's remark, the dam's
// scientific name, both measured): standing after a page's worth of rows but
// one, its row passes the page's height before the last body line and moves
// to the next page, written once; both pages keep their printed height.
TEST_P(BenthicIdentificationRecordTest, ATallTaxonRowMovesOnAndIsCountedOnce)
{
    start(GetParam());
    const Sample s = keepOnly(0);
    setStaff(s, {{2, 1}});
    const QString tall = dam ? U("Semisulcospira libertina var. ") + U("longissima ").repeated(10)
                             : U("殻の一部が欠損し、周辺の個体と比較して同定した。");
    const int n = g().taxa - 1;
    setTaxa(s, n, {{n, tall}});
    label = U("tall_row");
    const QString path = run(1, 10, kSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kSheet);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$%2").arg(g().lastColumnLetter).arg(2 * g().pageRows));
    QStringList page1, page2;
    for (int i = 0; i < g().taxa; ++i) {
        if (!ws->text(int(row(1, 13 + i)), 1).isEmpty()) page1 << ws->text(int(row(1, 13 + i)), 1);
        if (!ws->text(int(row(2, 13 + i)), 1).isEmpty()) page2 << ws->text(int(row(2, 13 + i)), 1);
    }
    EXPECT_EQ(page1.size(), n - 1);
    EXPECT_EQ(page2, QStringList{QString::number(n)}) << "the moved row is written once, at the top of page 2";
    EXPECT_GT(ws->rowHeight(int(row(2, 13))), 42.0);
    // Nothing of the moved row is left on page 1, whose rows below the last written one stay empty.
    for (long r = 13 + n - 1; r <= g().totalsRow; ++r)
        for (long col = 1; col <= g().lastColumn; ++col) EXPECT_TRUE(ws->text(int(row(1, r)), int(col)).isEmpty()) << r << ',' << col;
    // Totals once, on page 2, the moved row's individuals counted once.
    EXPECT_EQ(ws->text(int(row(2, g().totalsRow)), 29), QString::number(n * (n + 1) / 2));
    EXPECT_EQ(ws->text(int(row(2, g().totalsRow)), 24), QString::number(n));
    // Both pages keep the taxa block's printed height.
    for (long p : {1, 2}) EXPECT_NEAR(taxaHeight(ws, p), 21.0 * (g().taxa + 2) + 6, 0.01) << p;
    expectPrintedPages(path, 2);
}

// Sheet 1 empty; samples whose places are all gone; one sample without places among others.
TEST_P(BenthicIdentificationRecordTest, SamplesWithoutPlacesGiveTheirPagesBack)
{
    start(GetParam());
    const std::vector<Sample> all = samples();
    ASSERT_GE(all.size(), 2u);
    // The first sample loses its places: the second takes page 1.
    exec(U("DELETE FROM T_底生動物_同定結果記録票_2 WHERE 業務コード=?") + where2(), keys(all[0]));
    long withPlaces = 0;
    for (const Sample& s : all) withPlaces += places(s).isEmpty() ? 0 : 1;
    label = U("first_without_places");
    QString path = run(1, 10, kSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    {
        auto wb = reopen(path, kSheet);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const Sample* second = nullptr;
        for (const Sample& s : all)
            if (!places(s).isEmpty()) {
                second = &s;
                break;
            }
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(ws->text(5, 7), second->districtNo);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$%2").arg(g().lastColumnLetter).arg(withPlaces * g().pageRows));
        EXPECT_TRUE(ws->text(3, 1).isEmpty());
    }
    expectPrintedPages(path, int(withPlaces));

    // No sample keeps places: the template page says so.
    exec(U("DELETE FROM T_底生動物_同定結果記録票_2 WHERE 業務コード=?"));
    label = U("no_places");
    path = run(1, 10, kSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    {
        auto wb = reopen(path, kSheet);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
        EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
        EXPECT_TRUE(ws->text(5, 7).isEmpty());
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$%2").arg(g().lastColumnLetter).arg(g().pageRows));
    }
    expectPrintedPages(path, 1);

    // No sample at all: the template page, no print area.
    exec(U("DELETE FROM T_底生動物_同定結果記録票_1 WHERE 業務コード=?"));
    label = U("no_samples");
    path = run(1, 10, kSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kSheet);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(wb->sheet(1)->text(2, 22), dam ? ReportLib.KihonData.ダム名 : ReportLib.KihonData.河川名);
}

TEST_P(BenthicIdentificationRecordTest, ACancelDuringTheSheetSavesNothing)
{
    start(GetParam());
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    const QString path = run(1, 10, kSheet);
    EXPECT_TRUE(path.isEmpty()) << "a cancelled sheet is not saved";
}

INSTANTIATE_TEST_SUITE_P(Editions, BenthicIdentificationRecordTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return info.param == SampleEdition::Dam ? "Dam" : "River"; });

// The dam edition's sample header and water area: the collection method by
// code, dates over two lines, the quadrat left as the template has it for 0,
// the water area 1010 shown as "瀬" whatever its name.
TEST_F(BenthicReportTest, DamSampleHeaderConversions)
{
    start(SampleEdition::Dam);
    const QStringList first = rowsOf(U("SELECT 調査地区, 調査回, 地区番号, 地区名, ダム湖環境エリア区分名 "
                                       "FROM T_底生動物_同定結果記録票_1 WHERE 業務コード=? ORDER BY 出力順"));
    ASSERT_FALSE(first.isEmpty());
    const QStringList k = first[0].split(u'|');
    struct Case {
        int method;
        const char* date2;
        int water;
        const char* waterName;
        int quadrat;
        const char* methodText;
        const char* dateText;
        const char* areaText;
        const char* quadratText;
    } cases[] = {
        {1, "", 1010, "早瀬", 0, "定性採集", "2026年7月14日", "1.瀬", ""},
        {2, "2026/07/15", 1010, "平瀬", 3, "定量採集", "2026年7月14日～\n7月15日", "1.瀬", "3"},
        {3, "2026/07/14", 2010, "淵", 2, "定点採集", "2026年7月14日", "2.淵", "2"},
        {9, "", 9999, "その他の水域", 1, "", "2026年7月14日", "その他の水域", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // One sample of the sample's first district and round, with one place and no taxa.
        for (const char* t : {"T_底生動物_同定結果記録票_1", "T_底生動物_同定結果記録票_2", "T_底生動物_同定結果記録票_3"})
            exec(U("DELETE FROM %1 WHERE 業務コード=?").arg(U(t)));
        exec(U("INSERT INTO T_底生動物_同定結果記録票_1 (業務コード, 出力順, 調査地区, 調査回, コドラート番号, 底生調査区分コード, "
               "水域環境区分コード_集計用, 調査年月日1, 調査年月日2, 地区番号, 地区名, ダム湖環境エリア区分名) "
               "VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {Value(k[0].toInt()), Value(k[1].toInt()), Value(c.quadrat), Value(c.method), Value(c.water), Value(U("2026/07/14")),
              Value(U(c.date2)), Value(k[2]), Value(k[3]), Value(k[4])});
        exec(U("INSERT INTO T_底生動物_同定結果記録票_2 (業務コード, 出力順, 調査地区, 調査回, コドラート番号, 底生調査区分コード, "
               "水域環境区分コード_集計用, 水域環境区分_集計用, 調査箇所, 湿重量) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {Value(k[0].toInt()), Value(k[1].toInt()), Value(c.quadrat), Value(c.method), Value(c.water), Value(U(c.waterName)),
              Value(U("1")), Value(2.5)});
        label = QStringLiteral("header_%1").arg(c.method);
        const QString path = run(1, 10, kSheet);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kSheet);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(5, 1).replace(U("\r\n"), U("\n")), U(c.dateText));
        EXPECT_EQ(ws->text(5, 7), k[2]);
        EXPECT_EQ(ws->text(5, 18), k[4]);
        EXPECT_EQ(ws->text(5, 24), U(c.methodText));
        EXPECT_EQ(ws->text(5, 30), U(c.quadratText));
        EXPECT_EQ(ws->text(8, 1), U(c.areaText));
        // No taxa: zero totals; the wet weight of the one place.
        for (int col : {3, 10, 17, 24, 29}) EXPECT_EQ(ws->text(34, col), U("0")) << col;
        EXPECT_EQ(ws->text(34, 32), U("2.5"));
        if (c.method == 2) {
            expectPrintedPages(path, 1);
        }
    }
}

// The wet weight of a sample totals its places' weights only when every
// place was weighed: with a place not weighed (or none) the total stays
// empty, neither "0" nor the total of the others; a measured 0 counts as 0.
TEST_F(BenthicReportTest, WetWeightTotalsOnlyWhenEveryPlaceWasWeighed)
{
    start(SampleEdition::Dam);
    const QStringList first = rowsOf(U("SELECT 調査地区, 調査回, 地区番号, 地区名, ダム湖環境エリア区分名 "
                                       "FROM T_底生動物_同定結果記録票_1 WHERE 業務コード=? ORDER BY 出力順"));
    ASSERT_FALSE(first.isEmpty());
    const QStringList k = first[0].split(u'|');
    const struct {
        const char* name;
        std::optional<double> first, second;
        const char* total;
    } cases[] = {{"none", std::nullopt, std::nullopt, ""}, {"second_only", std::nullopt, 2.5, ""}, {"first_only", 2.5, std::nullopt, ""},
                 {"both", 1.25, 2.5, "3.75"},        {"zero_and_none", 0.0, std::nullopt, ""}, {"zeros", 0.0, 0.0, "0"},
                 {"zero_and_weight", 0.0, 2.5, "2.5"}};
    const auto v = [](const std::optional<double>& q) { return q ? Value(*q) : Value::null(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* t : {"T_底生動物_同定結果記録票_1", "T_底生動物_同定結果記録票_2", "T_底生動物_同定結果記録票_3"})
            exec(U("DELETE FROM %1 WHERE 業務コード=?").arg(U(t)));
        exec(U("INSERT INTO T_底生動物_同定結果記録票_1 (業務コード, 出力順, 調査地区, 調査回, コドラート番号, 底生調査区分コード, "
               "水域環境区分コード_集計用, 調査年月日1, 地区番号, 地区名, ダム湖環境エリア区分名) VALUES (?, 1, ?, ?, 1, 2, 1010, '2026/07/14', ?, ?, ?)"),
             {Value(k[0].toInt()), Value(k[1].toInt()), Value(k[2]), Value(k[3]), Value(k[4])});
        int order = 0;
        for (const Value& weight : {v(c.first), v(c.second)})
            exec(U("INSERT INTO T_底生動物_同定結果記録票_2 (業務コード, 出力順, 調査地区, 調査回, コドラート番号, 底生調査区分コード, "
                   "水域環境区分コード_集計用, 水域環境区分_集計用, 調査箇所, 湿重量) VALUES (?, ?, ?, ?, 1, 2, 1010, '平瀬', ?, ?)"),
                 {Value(++order), Value(k[0].toInt()), Value(k[1].toInt()), Value(QString::number(order)), weight});
        label = QStringLiteral("wet_%1").arg(QString::fromUtf8(c.name));
        const QString path = run(1, 10, kSheet);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kSheet);
        ASSERT_TRUE(wb);
        EXPECT_EQ(wb->sheet(1)->text(34, 32), U(c.total));
    }
}

}  // namespace benthic_identification_record
}  // namespace
}  // namespace fendle::test
