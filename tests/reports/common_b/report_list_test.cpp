// The shipped report list rows of the common field sheets (現地調査 2, 3, 5,
// 8, 9, 358, 359, 368, 407, 415, 416), walked for every group and edition
// they are offered to: the template sheet is in the project's workbook, the
// dispatch reaches a registered module, and the template sheet has the
// geometry the module's constants rely on (page rows, data rows and their
// height, header columns, picture areas, measuring columns as wide as the
// cells they mirror).

#include "reports/common_b/CommonSheetsFixture.h"
#include "reports/frame/ReportDispatchTable.h"
#include "reports/frame/ReportModules.h"
#include "reports/sheets/common/LocationMapSheets.h"
#include "reports/sheets/common/MovingConfirmationList.h"
#include "reports/sheets/common/PhotoList.h"
#include "reports/sheets/common/PhotoSheetReport.h"
#include "reports/sheets/common/SurveyExecutionList.h"

#include "reports/frame/ReportDispatch.h"

#include <QTimer>
#include <map>

using namespace fendle;
using namespace fendle::test;

namespace {
namespace group_report_list {

struct Project {
    int32_t edition, bunya, shubetsu;
};

// The width of the merged area of a cell, in points.
double areaWidth(xlsx::Worksheet* ws, int row, int column)
{
    const xlsx::CellRect a = ws->mergeArea(row, column);
    double w = 0;
    for (int c = a.c1; c <= a.c2; ++c) w += ws->columnWidthPoints(c);
    return w;
}

std::string where(const Project& p, int32_t id)
{
    return QStringLiteral("edition %1 分野 %2 種別 %3 帳票ID %4").arg(p.edition).arg(p.bunya).arg(p.shubetsu).arg(id).toStdString();
}

void headerColumnsStartTheirSpans(xlsx::Worksheet* ws, std::initializer_list<long> columns, const std::string& at)
{
    for (long c : columns) EXPECT_EQ(ws->mergeArea(2, int(c)).c1, int(c)) << at << " header column " << c;
}

void photoListGeometry(xlsx::Worksheet* ws, long bunya, const std::string& at)
{
    const PhotoListLayout l = PhotoListLayoutFor(bunya);
    EXPECT_EQ(PrintAreaLastRow(ws), l.pageHeight) << at;
    EXPECT_EQ(ws->pageSetup().printArea.section(u'$', 3, 3), xlsx::columnName(int(l.lastColumn))) << at;
    for (long r = PhotoListLayout::kHeaderRows + 1; r <= PhotoListLayout::kHeaderRows + PhotoListLayout::kDataRows; ++r)
        EXPECT_EQ(ws->rowHeight(int(r)), PhotoListLayout::kRowHeight) << at << " row " << r;
    headerColumnsStartTheirSpans(ws, {1, 4, 6, 9, 11}, at);
    // 写真表題 (column 3), 説明 (5) and the file name (12, or 13 for groups 3 and 5) are measured.
    const int fileColumn = bunya == 3 || bunya == 5 ? 13 : 12;
    const int mirrored[3] = {3, 5, fileColumn};
    for (int k = 0; k < 3; ++k) {
        const int m = int(l.firstMeasuringColumn) + k;
        EXPECT_NEAR(ws->columnWidthPoints(m), areaWidth(ws, 5, mirrored[k]), 0.76) << at << " measuring " << m;
        EXPECT_TRUE(ws->style(5, m).align.wrap) << at;
    }
}

void photoSheetGeometry(xlsx::Worksheet* ws, long bunya, const std::string& at)
{
    const PhotoSheetLayout l = PhotoSheetLayoutFor(bunya);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(l.pageHeight)) << at;
    for (long k = 0; k < PhotoSheetLayout::kBlocksPerPage; ++k) {
        const int r = int(PhotoSheetLayout::kHeaderRows + 1 + k * l.blockRows);
        EXPECT_EQ(ws->mergeArea(r + 4, 6), (xlsx::CellRect{r + 4, 6, r + int(l.blockRows) - 1, 20})) << at << " block " << k;
    }
    headerColumnsStartTheirSpans(ws, {1, 5, 9, 13, 17}, at);
}

void movingListGeometry(xlsx::Worksheet* ws, const Project& p, const std::string& at)
{
    const MovingListLayout l = MovingListLayoutFor(p.bunya, p.edition);
    EXPECT_EQ(PrintAreaLastRow(ws), l.pageRows) << at;
    EXPECT_EQ(ws->pageSetup().printArea.section(u'$', 3, 3), xlsx::columnName(int(l.lastColumn))) << at;
    for (long r = l.headerRows + 1; r <= l.headerRows + l.rowsPerPage; ++r)
        EXPECT_EQ(ws->rowHeight(int(r)), MovingListLayout::kRowHeight) << at << " row " << r;
    headerColumnsStartTheirSpans(ws, {l.headerColumns[0], l.headerColumns[1], l.headerColumns[2], l.headerColumns[3],
                                      l.headerColumns[4]},
                                 at);
    const int first = int(l.headerRows + 1);
    if (l.measuringColumn > 0) {
        // 確認状況 (columns 16 or 17) or 行動環境区分 (18) is measured right of the list.
        const int mirrored = l.kind == MovingListLayout::Kind::RiverBirds ? 18 : (l.kind == MovingListLayout::Kind::General ? 16 : 17);
        EXPECT_NEAR(ws->columnWidthPoints(int(l.measuringColumn)), areaWidth(ws, first, mirrored), 0.76) << at;
        EXPECT_TRUE(ws->style(first, int(l.measuringColumn)).align.wrap) << at;
    }
    if (l.kind == MovingListLayout::Kind::RiverBirds) {
        EXPECT_EQ(ws->text(int(MovingListLayout::kTotalsRow), 1), QStringLiteral("合計")) << at;
        EXPECT_EQ(ws->rowHeight(int(MovingListLayout::kTotalsRow)), MovingListLayout::kRowHeight * l.closingRows) << at;
    }
}

void executionListGeometry(xlsx::Worksheet* ws, const Project& p, const std::string& at)
{
    const JokyoLayout l = JokyoLayoutFor(p.bunya, p.shubetsu);
    ASSERT_FALSE(l.lists.empty()) << at;
    EXPECT_EQ(PrintAreaLastRow(ws), l.pageRows) << at;
    EXPECT_EQ(ws->pageSetup().printArea.section(u'$', 3, 3), xlsx::columnName(int(l.lastColumn))) << at;
    headerColumnsStartTheirSpans(ws, {l.headerColumns[0], l.headerColumns[1], l.headerColumns[2], l.headerColumns[3],
                                      l.headerColumns[4]},
                                 at);
    for (const JokyoSection& s : l.lists) {
        for (long r = s.firstRow; r < s.firstRow + s.rows; ++r)
            EXPECT_EQ(ws->rowHeight(int(r)), JokyoLayout::kRowHeight) << at << " " << s.writer.name.toStdString() << " row " << r;
        for (const JokyoColumn& c : s.writer.columns) {
            // A written column starts its merged area; a measuring column is as wide as it and wraps.
            EXPECT_EQ(ws->mergeArea(int(s.firstRow), int(c.column)).c1, int(c.column)) << at << " " << s.writer.name.toStdString();
            if (c.measuring == 0) continue;
            EXPECT_GT(c.measuring, l.lastColumn) << at;
            EXPECT_NEAR(ws->columnWidthPoints(int(c.measuring)), areaWidth(ws, int(s.firstRow), int(c.column)), 0.76)
                << at << " " << s.writer.name.toStdString() << " measuring " << c.measuring;
            EXPECT_TRUE(ws->style(int(s.firstRow), int(c.measuring)).align.wrap) << at;
        }
    }
}

void districtMapGeometry(xlsx::Worksheet* ws, const std::string& at)
{
    for (long k = 0; k < DistrictMapLayout::kTemplateBlocks; ++k) {
        const int r = int(DistrictMapLayout::kFirstRow + k * DistrictMapLayout::kBlockRows);
        ASSERT_EQ(ws->mergeArea(r, 1), (xlsx::CellRect{r, 1, r + int(DistrictMapLayout::kBlockRows) - 1, 20})) << at;
    }
    // The module breaks the pages it prints, inside its print area; the template carries no breaks.
    EXPECT_TRUE(ws->rowBreaks().empty()) << at;
    EXPECT_EQ(ws->pageSetup().printTitleRows, QStringLiteral("$1:$4")) << at;
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$3504")) << at;
    EXPECT_TRUE(ws->style(5, 1).align.wrap) << at;
    headerColumnsStartTheirSpans(ws, {1, 5, 9, 13, 17}, at);
}

void spotMapGeometry(xlsx::Worksheet* ws, const std::string& at)
{
    EXPECT_EQ(ws->mergeArea(5, 1), (xlsx::CellRect{5, 1, int(SpotMapLayout::kPageRows), 20})) << at;
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(SpotMapLayout::kPageRows)) << at;
    headerColumnsStartTheirSpans(ws, {1, 5, 9, 13, 17}, at);
}

class CommonSheetListTest : public ReportFixture {};

TEST_F(CommonSheetListTest, EveryOfferedRowHasItsSheetItsModuleAndTheModulesGeometry)
{
    createReport(0);
    const std::map<int32_t, const char*> entries = {
        {2, "A_Syashinseiri"}, {3, "A_Syashinhyo"},         {5, "IdouKakunin"},   {415, "IdouKakunin"},
        {8, "A_ChosaJokyoItiran"}, {358, "A_ChosaJokyoItiran"}, {9, "A_ChosaIchizu"}, {359, "A_ChosaIchizu"},
        {368, "A_ChosaIchizu"}, {407, "C_ChosaIchizu"},      {416, "C_ChosaIchizu"}};
    const char* groupColumns[] = {"", "魚類", "底生", "植物", "鳥類", "両爬哺", "昆虫", "プランクトン"};
    std::map<QString, std::unique_ptr<xlsx::Workbook>> books;
    std::set<std::pair<int32_t, int32_t>> walked;  // (帳票ID, edition)
    int sheetsChecked = 0;

    auto rs = output().OpenRecordset(S("SELECT * FROM T_帳票一覧 WHERE 様式=1 ORDER BY 帳票ID"), kRsReadOnly);
    for (; !rs->Eof(); rs->MoveNext()) {
        const int32_t id = rs->Fields(S("帳票ID")).LngOr();
        if (!entries.count(id)) continue;
        const QString name = rs->Fields(S("帳票名")).StrOr();
        for (int32_t edition : {0, 1}) {
            if (!rs->Fields(edition == 0 ? S("河川") : S("ダム湖")).BoolOr()) continue;
            std::vector<Project> projects;
            // Plankton is surveyed in reservoirs only: it has no river-edition projects.
            for (int32_t b = 1; b <= 7; ++b)
                if (rs->Fields(S(groupColumns[b])).BoolOr() && !(b == 7 && edition == 0)) projects.push_back({edition, b, 1});
            if (rs->Fields(S("環境基図")).BoolOr()) projects.push_back({edition, 3, 2});
            for (const Project& p : projects) {
                const std::string at = where(p, id);
                const QString book = TemplateFileName(p.edition, p.bunya, p.shubetsu);
                if (!books.count(book)) books[book] = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/") + book);
                ASSERT_TRUE(books[book]) << book.toStdString();
                xlsx::Worksheet* ws = books[book]->sheet(name);
                ASSERT_TRUE(ws) << at << ": no sheet " << name.toStdString() << " in " << book.toStdString();
                const DispatchChoice choice = ChooseDispatchRow(1, id, p.edition, p.bunya, p.shubetsu);
                ASSERT_TRUE(choice.row && !choice.row->entry.isEmpty()) << at;
                walked.insert({id, edition});
                // The photo sheets of the dam edition are another module's.
                if ((id == 2 || id == 3) && p.edition == 1) continue;
                EXPECT_EQ(choice.row->entry, S(entries.at(id))) << at;
                EXPECT_TRUE(FindReportModule(choice.row->entry)) << at << ": " << choice.row->entry.toStdString();
                ++sheetsChecked;
                switch (id) {
                case 2: photoListGeometry(ws, p.bunya, at); break;
                case 3: photoSheetGeometry(ws, p.bunya, at); break;
                case 5:
                case 415: movingListGeometry(ws, p, at); break;
                case 8:
                case 358: executionListGeometry(ws, p, at); break;
                case 9:
                case 359:
                case 368: districtMapGeometry(ws, at); break;
                default: spotMapGeometry(ws, at); break;
                }
            }
        }
    }
    // Every report and edition the list names for these sheets was walked.
    const std::set<std::pair<int32_t, int32_t>> expected = {
        {2, 0},   {2, 1},   {3, 0},   {3, 1},   {5, 0},   {5, 1},   {8, 0},   {9, 0},   {9, 1},  {358, 0},
        {359, 0}, {368, 1}, {407, 0}, {415, 0}, {415, 1}, {416, 1}};
    EXPECT_EQ(walked, expected);
    // Sheets of these modules in the workbooks of the projects offered them: 2 and 3 for the river
    // groups 1-6 and the base map (7 each), 5 for five river and six dam groups, 415 in both
    // editions, 8 for five groups, 9 for five river and six dam groups, 358, 359, 368, 407, 416.
    EXPECT_EQ(sheetsChecked, 7 + 7 + 11 + 2 + 5 + 11 + 5);
}

TEST_F(CommonSheetListTest, TheMovingListIsOfferedToPlanktonAndTheSurveyExecutionListToTheRiverEditionOnly)
{
    createReport(0);
    auto flag = [this](int32_t id, const char* column) {
        return vb::CLng(output().Scalar(S("SELECT %1 FROM T_帳票一覧 WHERE 様式=1 AND 帳票ID=?").arg(S(column)), {id}));
    };
    EXPECT_EQ(flag(5, "プランクトン"), -1);
    EXPECT_EQ(flag(5, "鳥類"), 0);
    EXPECT_EQ(flag(415, "鳥類"), -1);
    EXPECT_EQ(flag(8, "ダム湖"), 0);
    EXPECT_EQ(flag(8, "鳥類"), 0);
    EXPECT_EQ(flag(358, "環境基図"), -1);
}

}  // namespace group_report_list
}  // namespace

namespace {
namespace group_report_list {

// Cancel pressed while a module writes its sheet: the module stops and no
// workbook of the part is left.
class CommonSheetCancelTest : public GroupSheetTest {};

TEST_F(CommonSheetCancelTest, CancelWhileAModuleWritesSavesNothing)
{
    start(1);
    output().Execute(S("INSERT INTO T_写真一覧表 (業務コード, 出力順, 写真表題) VALUES (41001, 1, '全景')"));
    output().Execute(S("INSERT INTO T_写真票 (業務コード, 出力順, 写真表題) VALUES (41001, 1, '全景')"));
    output().Execute(S("INSERT INTO T_移動中等における確認状況一覧表 (業務コード, 出力順, 種名) VALUES (41001, 1, 'ウグイ')"));
    output().Execute(S("INSERT INTO T_魚類_調査実施状況一覧表_1 (業務コード, 出力順, 地区名) VALUES (41001, 1, '上流')"));
    output().Execute(S("INSERT INTO T_調査地区位置図 (業務コード, 出力順, ファイル名) VALUES (41001, 1, 'a.jpg')"));
    const std::pair<int32_t, const char*> parts[] = {
        {2, "写真一覧表"}, {3, "写真票"}, {5, "移動中等における確認状況一覧表"}, {8, "調査実施状況一覧表"}, {9, "調査地区位置図"}};
    for (const auto& [id, name] : parts) {
        SCOPED_TRACE(id);
        int dispatched = 0;
        bool result = true;
        ReportLib.DispatchForTest = [&](int16_t yosiki, const ChohyoEntry& e) {
            ++dispatched;
            // The cancel button, pressed once the module lets window events run.
            QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
            result = DispatchByYosiki(yosiki, e);
            return result;
        };
        EXPECT_TRUE(runGenchi(id, S(name)).isEmpty());
        EXPECT_EQ(dispatched, 1);
        EXPECT_FALSE(result);  // the module itself stopped
        // Nothing made: the run has no workbook to offer (the part was its last, so it ends as finished).
        EXPECT_EQ(lastMessage, S("終了しました。"));
        EXPECT_TRUE(QDir(ReportLib.OutputFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

}  // namespace group_report_list
}  // namespace
