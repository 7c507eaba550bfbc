// 確認種目録 (整理 6, and 15 in the dam edition) over the sample survey: the
// catalogue the aggregation run writes for every group and edition, made
// through the report run; further cases replace a project's catalogue and
// legends by rows of catalog names to show the taxon levels and their
// counts, the count row, the legend's shrink of the page, page breaks by
// height and a legend too long for any data row.

#include "reports/common_c/SummaryReportFixture.h"
#include "reports/ReportCells.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SummaryLegend.h"
#include "reports/sheets/common/SpeciesCatalogueSheets.h"

namespace fendle::test {
namespace {

const QString kCatalogueSheet = U("確認種目録");
const QString kRiverSection = U("確認種目録（河川域）");

// One catalogue row; an empty text is written as Null.
struct Taxon {
    QString no, cls, order, family, species, scientific, important, alien;
    bool first = false;
    int unlisted = 0;
};

class CatalogueTest : public SummaryReportTest {
protected:
    QString word() const { return GetBunyaName(project.group); }
    static Value OrNull(const QString& s) { return s.isEmpty() ? Value::null() : Value(s); }

    // The project's catalogue replaced by `rows`.
    void writeCatalogue(const std::vector<Taxon>& rows)
    {
        const QString table = U("T_") + word() + U("_確認種目録");
        output->Execute(U("DELETE FROM [%1] WHERE 業務コード = ?").arg(table), {project.code});
        int order = 0;
        for (const Taxon& t : rows)
            output->Execute(U("INSERT INTO [%1] (業務コード, 出力順, No, 綱名, 目名, 科名, 種名, 学名, 重要種区分名, 外来種区分, "
                              "初めて確認された種, 未掲載種) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                .arg(table),
                            {project.code, ++order, OrNull(t.no), OrNull(t.cls), OrNull(t.order), OrNull(t.family),
                             OrNull(t.species), OrNull(t.scientific), OrNull(t.important), OrNull(t.alien), t.first,
                             t.unlisted ? Value(t.unlisted) : Value::null()});
    }
    // `count` species of the group's catalog under one order and family,
    // names short enough for a row of standard height.
    std::vector<Taxon> plainRows(const QString& column, int count)
    {
        QStringList names;
        for (const QString& n : catalogNames(column, 2000))
            if (n.size() <= 7 && names.size() < count) names << n;
        EXPECT_EQ(names.size(), count);
        std::vector<Taxon> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back({QString::number(i + 1), U("綱"), U("目"), U("科"), names.value(i), U("Genus species"), {}, {}});
        return rows;
    }
    QStringList catalogTaxa(const char* level, const QString& column, int count)
    {
        QStringList names;
        auto rs = sample->catalog().OpenRecordset(
            U("SELECT %1和名 FROM [%1] WHERE [%2] = True ORDER BY 整列番号").arg(U(level), column), kRsReadOnly);
        for (; !rs->Eof() && names.size() < count; rs->MoveNext()) names << rs->Fields(0).StrOr();
        return names;
    }
    long printAreaRows(xlsx::Worksheet* ws) const { return ws->pageSetup().printArea.section(u'$', 4).toLong(); }
    QString made(int32_t id, const QString& sheet)
    {
        const QString path = run(2, id, sheet);
        EXPECT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return path;
    }
};

// The species column of each catalogue layout.
long speciesColumn(int group) { return group == 2 || group == 5 ? 16 : group == 3 ? 7 : 8; }
long lastColumn(int group) { return group == 2 || group == 5 ? 35 : 20; }

TEST_F(CatalogueTest, SampleCataloguesOfEveryGroupAndEdition)
{
    struct Project {
        int group, subItem;
    };
    const Project projects[] = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}};
    int withSpecies = 0;
    for (const SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        for (const Project& p : projects) {
            const std::string at = QStringLiteral("%1 group %2/%3").arg(SampleEditionName(edition)).arg(p.group).arg(p.subItem).toStdString();
            SCOPED_TRACE(at);
            if (!SampleSurveyOf(edition).survey.find(p.group, p.subItem)) continue;
            start(edition, p.group, p.subItem);
            label = QStringLiteral("g%1_%2").arg(p.group).arg(p.subItem);
            // The catalogue as the run wrote it.
            QStringList species;
            auto rs = output->OpenRecordset(U("SELECT 種名 FROM [T_%1_確認種目録] WHERE 業務コード = ? ORDER BY 出力順").arg(word()),
                                            kRsReadOnly, {project.code});
            for (; !rs->Eof(); rs->MoveNext()) species << vb::CStr(vb::Nz(rs->Fields(0).Value()));
            rs.reset();
            withSpecies += species.isEmpty() ? 0 : 1;
            QList<QPair<int32_t, QString>> parts = {{6, kCatalogueSheet}};
            if (dam) parts.append({15, kRiverSection});
            for (const auto& [id, sheet] : parts) {
                const QString path = made(id, sheet);
                if (path.isEmpty()) continue;
                auto wb = reopen(path, sheet);
                xlsx::Worksheet* ws = wb->sheet(sheet);
                ASSERT_TRUE(ws);
                QStringList shown;
                for (int r = 1; r <= ws->lastRow(); ++r)
                    if (!ws->text(r, int(speciesColumn(p.group))).isEmpty() && r > 5) shown << ws->text(r, int(speciesColumn(p.group)));
                if (species.isEmpty()) {
                    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
                } else {
                    // Every species once, in catalogue order (a page's heading names no species).
                    shown.removeAll(U("和名"));
                    EXPECT_EQ(shown, species);
                }
                const int riverColumn = p.group == 2 || p.group == 5 ? 22 : 12;
                EXPECT_EQ(ws->text(1, riverColumn), dam ? U("ダム名") : U("河川名"));
                EXPECT_EQ(ws->text(2, riverColumn), dam ? ReportLib.KihonData.ダム名 : ReportLib.KihonData.河川名);
                EXPECT_FALSE(ws->text(2, 1).isEmpty());
                EXPECT_EQ(ws->pageSetup().printArea.section(u'$', 3, 3), xlsx::columnName(int(lastColumn(p.group))));
                const long pages = long(ws->rowBreaks().size()) + 1;
                expectReaderSheet(path, sheet);
                expectPrintedPages(path, int(pages));
            }
            closeProject();
        }
    }
    EXPECT_GE(withSpecies, 6);  // the run writes the catalogue of the sample's groups
}

// Birds: the order and family printed where they change, their counts and
// the last species number in the count row, the totals with "種".
TEST_F(CatalogueTest, BirdLevelsCountsAndTheCountRow)
{
    start(SampleEdition::River, 4);
    const QStringList orders = catalogTaxa("目", U("鳥類"), 3);
    const QStringList families = catalogTaxa("科", U("鳥類"), 4);
    const QStringList birds = catalogNames(U("鳥類"), 12);
    ASSERT_EQ(orders.size(), 3);
    ASSERT_EQ(families.size(), 4);
    ASSERT_EQ(birds.size(), 12);
    const QString &o1 = orders[0], &o2 = orders[1], &o3 = orders[2];
    const QString &f1 = families[0], &f2 = families[1], &f3 = families[2], &f4 = families[3];
    std::vector<Taxon> rows = {
        {U("1"), {}, o1, f1, birds[0], U("A a"), U("重1"), {}, true, 0},
        {U("2"), {}, o1, f1, birds[1], U("A b"), {}, {}, false, 0},
        {U("3"), {}, o1, f2, birds[2], U("A c"), {}, U("外1"), false, 2},
        {U("4"), {}, {}, f2, birds[3], U("A d"), {}, {}, false, 0},  // no order: the one before is kept
        {U("5"), {}, o1, f2, birds[4], U("A e"), {}, {}, false, 0},
        {U("6"), {}, o2, f2, birds[5], U("A f"), {}, {}, false, 0},  // the same family under a new order
        {U("7"), {}, o2, f3, birds[6], U("A g"), {}, {}, false, 0},
        {U("8"), {}, o3, f4, birds[7], U("A h"), {}, {}, false, 0},
    };
    for (int i = 8; i < 12; ++i) rows.push_back({QString::number(i + 1), {}, o3, f4, birds[i], U("A i"), {}, {}, false, 0});
    writeCatalogue(rows);
    writeLegends(0, 0);
    output->Execute(U("DELETE FROM T_鳥類_確認種目録_2 WHERE 業務コード = ?"), {project.code});
    output->Execute(U("INSERT INTO T_鳥類_確認種目録_2 (業務コード, 出力順, 重要種, 外来種, 初めて確認された種, 未掲載種) VALUES (?, 1, 2, 1, 1, 1)"),
                    {project.code});
    label = U("bird_levels");
    const QString path = made(6, kCatalogueSheet);
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kCatalogueSheet);
    xlsx::Worksheet* ws = wb->sheet(kCatalogueSheet);
    ASSERT_TRUE(ws);
    auto column = [ws](int c) {
        QStringList out;
        for (int r = 6; r <= 17; ++r) out << ws->text(r, c);
        return out;
    };
    EXPECT_EQ(column(3), (QStringList{o1, {}, {}, {}, {}, o2, {}, o3, {}, {}, {}, {}}));
    EXPECT_EQ(column(5), (QStringList{f1, {}, f2, {}, {}, f2, f3, f4, {}, {}, {}, {}}));
    EXPECT_EQ(column(8), birds);
    EXPECT_EQ(ws->text(6, 13), U("重1"));
    EXPECT_EQ(ws->text(8, 15), U("外1"));
    EXPECT_EQ(column(17), (QStringList{U("○"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(column(19), (QStringList{{}, {}, U("2"), {}, {}, {}, {}, {}, {}, {}, {}, {}}));
    for (int c = 21; c <= 26; ++c) EXPECT_EQ(column(c), QStringList(12, QString())) << "measuring column " << c;
    // The count row right under the 31 data rows.
    EXPECT_EQ(ws->text(37, 2), U("3目"));
    EXPECT_EQ(ws->text(37, 4), U("5科"));
    EXPECT_EQ(ws->text(37, 7), U("12種"));
    EXPECT_EQ(ws->text(37, 13), U("2種"));
    EXPECT_EQ(ws->text(37, 15), U("1種"));
    EXPECT_EQ(ws->text(37, 17), U("1種"));
    EXPECT_EQ(ws->text(37, 19), U("1種"));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$37"));
    const QJsonObject sheet = openpyxlSheet(path, kCatalogueSheet);
    EXPECT_EQ(dumpText(sheet, U("B37")), U("3目"));
    EXPECT_EQ(dumpText(sheet, U("E11")), f2);
    expectPrintedPages(path, 1);
}

// Fish in the river edition: the count row holds the totals alone, bare numbers.
TEST_F(CatalogueTest, FishCountRowHoldsBareTotals)
{
    start(SampleEdition::River, 1);
    writeCatalogue(plainRows(U("魚類"), 3));
    writeLegends(1, 0);
    output->Execute(U("DELETE FROM T_魚類_確認種目録_2 WHERE 業務コード = ?"), {project.code});
    output->Execute(U("INSERT INTO T_魚類_確認種目録_2 (業務コード, 出力順, 重要種, 外来種, 初めて確認された種, 未掲載種) VALUES (?, 1, 4, 3, 2, 0)"),
                    {project.code});
    label = U("fish_count");
    const QString path = made(6, kCatalogueSheet);
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kCatalogueSheet);
    xlsx::Worksheet* ws = wb->sheet(kCatalogueSheet);
    // One legend line: n = 1, rows 6-10 deleted: 26 data rows, the count row in row 32.
    const long count = 5 + 26 + 1;
    EXPECT_EQ(ws->text(int(count), 2), QString());
    EXPECT_EQ(ws->text(int(count), 7), QString());
    EXPECT_EQ(ws->text(int(count), 13), U("4"));
    EXPECT_EQ(ws->text(int(count), 15), U("3"));
    EXPECT_EQ(ws->text(int(count), 17), U("2"));
    EXPECT_EQ(ws->text(int(count), 19), U("0"));
    EXPECT_EQ(ws->text(int(count) + 2, 1), U("重要種"));
    EXPECT_EQ(ws->text(int(count) + 3, 2), U("重1:"));
    EXPECT_EQ(ws->text(int(count) + 3, 5), U("重要種の選定基準 1"));
    EXPECT_EQ(printAreaRows(ws), 26 + 1 + 15);  // rows + L + 15
    expectPrintedPages(path, 1);
}

// The legend shrinks the page: rows per page and block rows by its lines;
// pages break by height, a full page is not repeated, a row that does not
// fit is written again on the next page with its levels.
TEST_F(CatalogueTest, LegendsSizeThePageAndPagesBreakByHeight)
{
    struct Case {
        int group;
        int important, alien;
        long rowsPerPage, blockRows;
    };
    const Case cases[] = {
        {1, 0, 0, 31, 37}, {1, 2, 1, 25, 43}, {1, 2, 2, 25, 43}, {1, 3, 0, 25, 43},
        {2, 2, 0, 29, 40}, {2, 2, 1, 26, 43}, {3, 0, 0, 30, 36}, {3, 1, 1, 25, 41},
    };
    for (const Case& c : cases) {
        const std::string at =
            QStringLiteral("group %1 legends %2+%3").arg(c.group).arg(c.important).arg(c.alien).toStdString();
        SCOPED_TRACE(at);
        start(SampleEdition::River, c.group);
        const QString column = c.group == 1 ? U("魚類") : c.group == 2 ? U("底生") : U("植物");
        // One more record than a page of standard rows holds.
        writeCatalogue(plainRows(column, int(c.rowsPerPage) + 1));
        writeLegends(c.important, c.alien);
        label = QStringLiteral("legend_g%1_%2_%3").arg(c.group).arg(c.important).arg(c.alien);
        const QString path = made(6, kCatalogueSheet);
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kCatalogueSheet);
        xlsx::Worksheet* ws = wb->sheet(kCatalogueSheet);
        EXPECT_EQ(printAreaRows(ws), 2 * c.blockRows);
        EXPECT_EQ(ws->rowBreaks(), (std::set<int>{int(c.blockRows + 1)}));
        const long sc = speciesColumn(c.group);
        const long levelColumn = c.group == 3 ? 3 : c.group == 2 ? 11 : 5;  // 科名
        // The page's last row holds record rowsPerPage, the next page's first the one after, once.
        EXPECT_FALSE(ws->text(int(5 + c.rowsPerPage), int(sc)).isEmpty());
        const QString next = ws->text(int(c.blockRows + 6), int(sc));
        EXPECT_FALSE(next.isEmpty());
        EXPECT_NE(next, ws->text(int(5 + c.rowsPerPage), int(sc)));
        EXPECT_EQ(ws->text(int(c.blockRows + 7), int(sc)), QString());
        // Levels again on the page's first row, not on its second.
        EXPECT_EQ(ws->text(int(c.blockRows + 6), int(levelColumn)), U("科"));
        EXPECT_EQ(ws->text(7, int(levelColumn)), QString());
        // The legend stands on every page.
        if (c.important > 0) {
            long legendRow = 0;
            for (long r = 5 + c.rowsPerPage; r <= c.blockRows && !legendRow; ++r)
                if (ws->text(int(r), 1) == U("重要種")) legendRow = r;
            EXPECT_GT(legendRow, 0);
            EXPECT_EQ(ws->text(int(legendRow + c.blockRows), 1), U("重要種"));
        }
        expectPrintedPages(path, 2);
        closeProject();
    }
}

TEST_F(CatalogueTest, ARowThatDoesNotFitIsWrittenAgainOnTheNextPage)
{
    start(SampleEdition::River, 6);
    std::vector<Taxon> rows = plainRows(U("昆虫"), 32);
    // The last row of page 1 grows by its scientific name: it moves to page 2.
    rows[31].scientific = U("Genus species subspecies varietas forma nova longissima nomenclatura");
    writeCatalogue(rows);
    writeLegends(0, 0);
    label = U("overflow");
    const QString path = made(6, kCatalogueSheet);
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kCatalogueSheet);
    xlsx::Worksheet* ws = wb->sheet(kCatalogueSheet);
    EXPECT_EQ(printAreaRows(ws), 2 * 37);
    EXPECT_EQ(ws->text(36, 8), rows[30].species);
    EXPECT_EQ(ws->text(37, 8), QString());  // the row it left, blank
    EXPECT_EQ(ws->text(37 + 6, 8), rows[31].species);
    EXPECT_EQ(ws->text(37 + 6, 3), U("目"));
    EXPECT_EQ(ws->text(37 + 6, 5), U("科"));
    EXPECT_GT(ws->rowHeight(37 + 6), 21.0);
    EXPECT_EQ(ws->rowHeight(37 + 6), std::floor(ws->rowHeight(37 + 6)));
    expectPrintedPages(path, 2);
}

TEST_F(CatalogueTest, NoDataAndALegendTooLongForAnyDataRow)
{
    start(SampleEdition::Dam, 5);
    writeCatalogue({});
    writeLegends(1, 1);
    label = U("no_data");
    QString path = made(15, kRiverSection);
    ASSERT_FALSE(path.isEmpty());
    {
        auto wb = reopen(path, kRiverSection);
        xlsx::Worksheet* ws = wb->sheet(kRiverSection);
        EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
        EXPECT_EQ(ws->text(2, 22), ReportLib.KihonData.ダム名);
        // The template page with its legend: 32 − (1 + 4) rows, block 27 + 2 + 14 − 1.
        EXPECT_EQ(printAreaRows(ws), 42);
        EXPECT_EQ(ws->text(5 + 27 + 4, 1), U("重要種"));
        expectPrintedPages(path, 1);
    }
    // 60 legend lines leave no data row: refused, nothing saved.
    writeCatalogue(plainRows(U("両爬哺"), 2));
    writeLegends(40, 20);
    label = U("legend_too_long");
    path = run(2, 6, kCatalogueSheet);
    EXPECT_TRUE(path.isEmpty());
    EXPECT_TRUE(messages().contains(LegendRefusalText(kCatalogueSheet))) << messages().join(u'\n').toStdString();
}

}  // namespace
}  // namespace fendle::test
