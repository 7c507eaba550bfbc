// The shipped report list against the common dam-edition sheets: every row
// of these reports a group of the dam edition is offered has its sheet in
// the group's dam template workbook, a dispatch row whose entry is a
// registered module, and a template sheet whose page block is the module's
// (print area rows and columns, header rows, data rows of the module's
// height, the survey header's captions over the module's columns).

#include "reports/common_d/DamSheetsFixture.h"
#include "reports/frame/ReportDispatchTable.h"
#include "reports/frame/ReportList.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/TemplateFolder.h"
#include "reports/sheets/common/IdentificationLiteratureList.h"
#include "reports/sheets/common/ImportantSpeciesLists.h"
#include "reports/sheets/common/MultiYearConfirmationLists.h"
#include "reports/sheets/common/OtherOrganismsList.h"
#include "reports/sheets/common/PhotoList.h"
#include "reports/sheets/common/PhotoSheetReport.h"
#include "reports/sheets/common/SpecimenLists.h"

#include <map>
#include <set>

using namespace fendle;
using namespace fendle::test;

namespace {
namespace dam_report_list {

const QString kTemplates = QStringLiteral(FENDLE_BIN_DIR "/フォームExl/");

// The page block a module expects of its template sheet.
struct Block {
    long pageRows = 0, lastColumn = 0, firstDataRow = 0, dataRows = 0;
    double rowHeight = 0;
    std::array<long, 5> header{};
};

Block BlockOf(const QString& entry, int bunya, int shubetsu)
{
    if (entry == S("A_Doteibunken_D")) {
        using L = DoteibunkenDamSheet;
        const bool baseMap = bunya == 3 && shubetsu == 2;
        return {L::kPageHeight, L::kLastColumn, 5, L::kDataRowsPerPage, 15,
                baseMap ? std::array<long, 5>{1, 3, 4, 7, 10} : std::array<long, 5>{1, 4, 5, 7, 10}};
    }
    if (entry == S("A_Syashinseiri_D")) {
        using L = PhotoListDamLayout;
        return {L::kPageRows, L::kLastColumn, 5, L::kDataRows, 15,
                bunya == 4 ? std::array<long, 5>{1, 4, 6, 10, 13} : std::array<long, 5>{1, 4, 6, 10, 12}};
    }
    if (entry == S("A_Syashinhyo_D")) {
        const PhotoSheetDamLayout l = PhotoSheetDamLayoutFor(bunya, shubetsu);
        return {l.pageRows, PhotoSheetDamLayout::kLastColumn, 0, 0, 0, {1, 5, 9, 13, 17}};
    }
    if (entry == S("A_Hyohonkanri_D")) {
        const DamSpecimenLayout* l = FindDamSpecimenLayout(bunya, shubetsu);
        if (!l) return {};
        return {l->pageRows, l->lastColumn, l->headRows + 1, l->dataRows, 21, l->headerColumns};
    }
    auto headerOf = [](const SurveyHeaderLayout& h) {
        return std::array<long, 5>{h.regionColumn, h.officeColumn, h.waterSystemColumn, h.riverOrDamColumn, h.yearColumn};
    };
    if (entry.startsWith(S("A_KeinenKakunin")) && entry != S("A_KeinenKakunin4_D")) {
        const DamMultiYearListLayout& l = entry == S("A_KeinenKakunin1_D")   ? kDamMultiYearFishPlants
                                          : entry == S("A_KeinenKakunin2_D") ? kDamMultiYearBenthic
                                          : entry == S("A_KeinenKakunin3_D") ? kDamMultiYearBirds
                                                                             : kDamMultiYearInsects;
        // The insects' block ends two rows below its count row.
        return {l.pageRows, l.printedColumns, 6, l.dataRows, 21, headerOf(l.header)};
    }
    if (entry == S("A_JuyoKeinenKakunin_D")) {
        const ImportantListLayout& l = kImportantDamList;
        return {l.legend.pageRows, l.printedColumns, l.legend.firstDataRow, l.legend.dataRows, 21, headerOf(l.header)};
    }
    if (entry == S("A_Sonota_D")) {
        using L = SonotaDamSheet;
        return {L::kPageHeight, L::kLastColumn, 6, L::kDataRowsPerPage, 21, {1, 5, 10, 14, 17}};
    }
    return {};
}

class DamReportListTest : public DamSheetsTest {
protected:
    // Every report of the ids a kind of dam project is offered in a 様式: its
    // sheet, its registered entry and the page block of the entry's layout;
    // the number of reports checked by entry.
    void walk(int16_t yosiki, const std::set<int32_t>& ids, std::map<QString, int>& checked);
};

TEST_F(DamReportListTest, EveryOfferedReportHasItsSheetItsModuleAndItsPageBlock)
{
    createReport(1);
    std::map<QString, int> checked;
    walk(1, {1, 2, 3, 4, 7}, checked);  // 現地調査
    for (const char* entry : {"A_Doteibunken_D", "A_Syashinseiri_D", "A_Syashinhyo_D", "A_Hyohonkanri_D", "A_Sonota_D"})
        EXPECT_GT(checked[S(entry)], 0) << entry;
    // The specimen list of every kind but birds, the base map's own layout among them.
    EXPECT_EQ(checked[S("A_Hyohonkanri_D")], 7);
}

TEST_F(DamReportListTest, TheImportantSpeciesAndMultiYearListsOfEveryGroup)
{
    createReport(1);
    std::map<QString, int> checked;
    walk(2, {1, 4, 8}, checked);  // 整理
    EXPECT_EQ(checked[S("A_JuyoKeinenKakunin_D")], 8);  // six groups and the base map's two sheets
    EXPECT_EQ(checked[S("A_KeinenKakunin1_D")], 2);
    for (const char* entry : {"A_KeinenKakunin2_D", "A_KeinenKakunin3_D", "A_KeinenKakunin5_D"}) EXPECT_EQ(checked[S(entry)], 1) << entry;
}

void DamReportListTest::walk(int16_t yosiki, const std::set<int32_t>& ids, std::map<QString, int>& checked)
{
    const std::pair<int32_t, int32_t> kinds[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {3, 2}};
    std::map<QString, std::unique_ptr<xlsx::Workbook>> books;
    ScriptedMessages boxes;
    ReportLib.AppConfig.Systemflag = 1;
    for (const auto& [bunya, shubetsu] : kinds) {
        ReportLib.KihonData.分野コード = bunya;
        ReportLib.KihonData.種別コード = shubetsu;
        const QString book = TemplateFileName(1, bunya, shubetsu);
        if (!books.count(book)) {
            books[book] = xlsx::Workbook::open(kTemplates + book);
            ASSERT_TRUE(books[book]) << book.toStdString();
        }
        QList<ChohyoEntry> list;
        ASSERT_TRUE(GetChohyoList(yosiki, {}, list, QString()));
        for (const ChohyoEntry& e : list) {
            if (!ids.count(e.帳票ID)) continue;
            const std::string at = (book + u'/' + e.帳票名 + QStringLiteral(" (分野 %1, 種別 %2)").arg(bunya).arg(shubetsu)).toStdString();
            const xlsx::Worksheet* ws = books[book]->sheet(e.帳票名);
            ASSERT_TRUE(ws) << at << ": no sheet";
            const DispatchChoice choice = ChooseDispatchRow(yosiki, e.帳票ID, 1, bunya, shubetsu);
            ASSERT_TRUE(choice.row && !choice.row->entry.isEmpty()) << at << ": no entry";
            const QString entry = choice.row->entry;
            if (entry == S("A_KeinenKakunin4_D")) continue;  // the amphibian list is a module of its own
            EXPECT_TRUE(FindReportModule(entry)) << at << ": " << entry.toStdString() << " is not registered";
            const Block b = BlockOf(entry, bunya, shubetsu);
            ASSERT_GT(b.pageRows, 0) << at << ": no layout in " << entry.toStdString();
            EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$%1$%2").arg(xlsx::columnName(int(b.lastColumn))).arg(b.pageRows)) << at;
            for (long r = b.firstDataRow; r < b.firstDataRow + b.dataRows; ++r)
                EXPECT_EQ(ws->rowHeight(int(r)), b.rowHeight) << at << " row " << r;
            const QStringList captions = {S("地方整備局等"), S("事務所"), S("水系名"), S("ダム名"), S("調査年度")};
            for (int h = 0; h < 5; ++h) EXPECT_EQ(ws->text(1, int(b.header[size_t(h)])), captions[h]) << at << " " << h;
            ++checked[entry];
        }
    }
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace dam_report_list
}  // namespace
