// The base map's specimens reach their sheet: the selection window of the
// sample's aggregated base-map project lists 標本管理一覧表 (現地調査 4) in
// both editions and makes it from the specimens the sample registered (the
// river edition in the plants layout, the dam edition in the base-map
// layout); and the dam edition, whose aggregation leaves the area tables
// empty, is offered neither area list (整理 352, 353) while the river edition
// is.

#include "reports/basemap/BaseMapReportFixture.h"
#include "reports/SelectionWindowDriver.h"
#include "reports/sheets/common/SpecimenLists.h"

#include "platform/xlsx/Worksheet.h"

#include <QListWidget>
#include <set>

namespace fendle::test {
namespace basemap_specimen_list_test {

const char* const kSheet = "標本管理一覧表";
const QString kTable = QStringLiteral("T_植物_標本管理一覧表");

class BaseMapSpecimenListTest : public BaseMapReportTest {
protected:
    // The IDs the selection window lists under 様式 yosiki.
    std::set<int32_t> listed(int yosiki)
    {
        std::set<int32_t> ids;
        EXPECT_TRUE(dam ? GetKihonDataDam(project.code) : GetKihonData(project.code));
        report->ShowXlsSelect(project.code);
        f_XlsSelect* w = ReportLib.XlsSelectForm.data();
        EXPECT_NE(w, nullptr);
        if (!w || !fendle::test::WaitExposed(w)) return ids;
        QTest::mouseClick(w->optYosiki[size_t(yosiki)], Qt::LeftButton, {},
                          QPoint(8, w->optYosiki[size_t(yosiki)]->height() / 2));
        for (int r = 0; r < w->lstFormat->count(); ++r) ids.insert(w->lstFormat->item(r)->data(Qt::UserRole).toInt());
        return ids;
    }
};

// Both editions: the window lists the report and makes it; every specimen of
// the aggregated table stands on the sheet in its order, with the survey
// header and the edition's layout (its columns, dates and persons).
TEST_F(BaseMapSpecimenListTest, TheSelectionWindowMakesTheSamplesSpecimensInBothEditions)
{
    for (SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(edition == SampleEdition::Dam ? "dam" : "river");
        startAggregatedCopy(edition, kBunyaPlant, kSyubetuKihonzu);
        ASSERT_FALSE(HasFatalFailure());
        const QStringList numbers = column(QStringLiteral("SELECT 標本番号 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kTable));
        const QStringList species = column(QStringLiteral("SELECT 種名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kTable));
        ASSERT_GE(numbers.size(), 3) << "the fetched species and the two typed rows";
        EXPECT_TRUE(species.contains(U("ミゾソバ")));
        EXPECT_TRUE(listed(1).count(4)) << "現地調査 4 is offered";
        label = U("window");
        const QString path = workbookPath(U(kSheet));
        ASSERT_TRUE(MakeReportThroughWindow(*report, project.code, dam, 1, 4, U(kSheet), path));
        auto wb = reopen(path, U(kSheet));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);

        // The edition's layout: page rows, head rows, data rows, header and field columns.
        struct Layout {
            long pageRows, headRows, dataRows, lastColumn, riverOrDamColumn;
            long number, name, date, collector, note;
            QString date1, riverOrDam;
        };
        Layout l{};
        if (dam) {
            const DamSpecimenLayout* d = FindDamSpecimenLayout(kBunyaPlant, kSyubetuKihonzu);
            ASSERT_TRUE(d);
            EXPECT_EQ(QString::fromUtf8(d->body), U("Kizu_Hyohonkanri_D"));
            l = {d->pageRows, d->headRows, d->dataRows, d->lastColumn, d->headerColumns[3], DamSpecimenColumn(*d, U("標本番号")),
                 DamSpecimenColumn(*d, U("種名")), DamSpecimenColumn(*d, U("採集年月日1")), DamSpecimenColumn(*d, U("採集者氏名")),
                 DamSpecimenColumn(*d, U("備考")), U("2026\n8.20"), ReportLib.KihonData.ダム名};
        } else {
            const SpecimenLayout* r = FindSpecimenLayout(kBunyaPlant);
            ASSERT_TRUE(r);
            l = {r->pageHeight, SpecimenSheet::kHeaderRows, r->dataRowsPerPage, r->lastColumn, r->headerColumns[3],
                 SpecimenColumn(kBunyaPlant, U("標本番号")), SpecimenColumn(kBunyaPlant, U("種名")),
                 SpecimenColumn(kBunyaPlant, U("採集年月日1")), SpecimenColumn(kBunyaPlant, U("採集者氏名")),
                 SpecimenColumn(kBunyaPlant, U("備考")), U("2026.08.20"), ReportLib.KihonData.河川名};
        }
        EXPECT_FALSE(l.riverOrDam.isEmpty());
        EXPECT_EQ(ws->text(2, int(l.riverOrDamColumn)), l.riverOrDam);
        EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);

        const long pages = long(ws->rowBreaks().size()) + 1;
        QStringList printedNumbers, printedNames;
        long remarkRow = 0;
        for (long p = 0; p < pages; ++p)
            for (long r = p * l.pageRows + l.headRows + 1; r <= p * l.pageRows + l.headRows + l.dataRows; ++r) {
                const QString n = ws->text(int(r), int(l.number));
                if (n.isEmpty()) continue;
                printedNumbers << n;
                printedNames << ws->text(int(r), int(l.name));
                if (ws->text(int(r), int(l.note)) == U("調査地区外で採集")) remarkRow = r;
            }
        EXPECT_EQ(printedNumbers, numbers);
        EXPECT_EQ(printedNames, species);
        EXPECT_GT(remarkRow, 0) << "the typed row's remark";
        const long first = l.headRows + 1;
        EXPECT_EQ(ws->text(int(first), int(l.date)), l.date1);
        EXPECT_TRUE(ws->text(int(first), int(l.collector)).startsWith(U("川瀬守"))) << ws->text(int(first), int(l.collector)).toStdString();
        if (dam) {
            const DamSpecimenLayout& d = *FindDamSpecimenLayout(kBunyaPlant, kSyubetuKihonzu);
            EXPECT_EQ(ws->text(int(first), int(DamSpecimenColumn(d, U("保管場所")))), U("ダム管理所標本庫"));
            EXPECT_EQ(ws->text(int(first), int(DamSpecimenColumn(d, U("ダム名")))), ReportLib.KihonData.ダム名);
        } else {
            EXPECT_EQ(ws->text(int(first), int(SpecimenColumn(kBunyaPlant, U("採集地の地名")))), U("江別市石狩川河川敷"));
            EXPECT_EQ(ws->text(int(first), int(SpecimenColumn(kBunyaPlant, U("同定年月日1")))), U("2026.09.01"));
            EXPECT_EQ(ws->text(int(first), int(SpecimenColumn(kBunyaPlant, U("標本の形式")))), U("押し葉標本"));
        }
        EXPECT_EQ(ws->pageSetup().printArea,
                  QStringLiteral("$A$1:$%1$%2").arg(xlsx::columnName(int(l.lastColumn))).arg(pages * l.pageRows));
        expectPrintedPages(path, int(pages));
        closeProject();
    }
}

// The area lists are filled in the river edition only: the river base-map
// project is offered both under 整理, the dam project neither, and a run
// asked for them there makes no workbook.
TEST_F(BaseMapSpecimenListTest, TheDamEditionIsNotOfferedTheAreaLists)
{
    const std::pair<int32_t, const char*> lists[] = {{352, "1kmピッチ植生面積集計一覧表"}, {353, "区間別植生面積変動状況一覧表"}};
    for (SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(edition == SampleEdition::Dam ? "dam" : "river");
        startAggregatedCopy(edition, kBunyaPlant, kSyubetuKihonzu);
        ASSERT_FALSE(HasFatalFailure());
        const std::set<int32_t> ids = listed(2);
        EXPECT_FALSE(ids.empty());
        for (const auto& [id, sheet] : lists) {
            EXPECT_EQ(ids.count(id), dam ? 0u : 1u) << id;
            if (!dam) continue;
            label = U("not_offered");
            EXPECT_TRUE(run(2, id, U(sheet), false).isEmpty()) << id;
        }
        closeProject();
    }
}

}  // namespace basemap_specimen_list_test
}  // namespace fendle::test
