// The fish report parts as the report list offers them: each listed part has
// its sheet in the template workbooks of the editions it is offered in, a
// registered entry behind its dispatch row, and the page geometry its module
// writes by; and each part made over the sample survey of both editions
// opens in our engine and in openpyxl and prints one page across.

#include "reports/SheetDigests.h"
#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

#include "reports/frame/ReportDispatchTable.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRun.h"

#include <QFile>
#include <QTextStream>
#include <map>

using namespace fendle;
using namespace fendle::test;

namespace {

struct ListedPart {
    int16_t yosiki;
    int32_t id;
    const char* sheet;
    bool river, dam;  // editions the report list offers it in
    const char* entry;
    const char* printArea;  // of the template sheet: one page block
};

const ListedPart kParts[] = {
    {0, 101, "回遊性魚類の遡上降河", true, false, "G_SojyoKouga", "$A$1:$AI$37"},
    {0, 106, "回遊性魚類の遡上降河", false, true, "G_SojyoKouga", "$A$1:$AI$37"},
    {0, 102, "へい死事例一覧表", true, true, "G_Heishi", "$A$1:$AI$40"},
    {0, 103, "漁業実態調査票", true, true, "G_GyogyoJittai", "$A$1:$AI$51"},
    {0, 104, "放流場所産卵場所禁漁区間", true, false, "G_HoryuSanranKinryo", "$A$1:$AI$41"},
    {0, 105, "漁業遊漁実態及び主要魚種総括図", false, true, "G_Soukatsuzu", "$A$1:$AI$3504"},
    {0, 107, "放流場所産卵場所禁漁区間", false, true, "G_HoryuSanranKinryo_D", "$A$1:$W$34"},
    {1, 101, "現地調査票", true, false, "G_Genchichosa1", "$A$1:$AG$49"},
    {1, 103, "現地調査票1-1", false, true, "G_Genchichosa1_1", "$A$1:$AG$49"},
    {1, 104, "現地調査票1-2", false, true, "G_Genchichosa1_2", "$A$1:$AF$53"},
    {1, 105, "調査実施状況一覧表", false, true, "G_ChosaJokyoItiran8_1", "$A$1:$L$32"},
    {1, 106, "調査実施状況一覧表（環境区分・漁法別）", false, true, "G_ChosaJokyoItiran8_2", "$A$1:$O$33"},
    {2, 2, "確認状況一覧表", true, true, "G_Kakuninjyoukyoichiran", "$A$1:$AX$37"},
    {2, 7, "縦断確認状況一覧表", true, false, "G_Jyudan", "$A$1:$U$38"},
    {2, 9, "調査地区別季節別調査対象環境区分別一覧表", false, true, "G_ChousaChikuKubunbetu", "$A$1:$W$43"},
    {2, 10, "調査地区別季節別箇所別漁法別一覧表", false, true, "G_ChousaChikuGyohouetu", "$A$1:$W$42"},
    {2, 13, "ダム湖環境エリア別確認状況一覧表", false, true, "G_DamukoBetuKakunin", "$A$1:$U$39"},
};

// The shipped report list: (様式, 帳票ID) → its columns by heading.
std::map<std::pair<int, int>, std::map<QString, QString>> ShippedReportList()
{
    std::map<std::pair<int, int>, std::map<QString, QString>> rows;
    QFile f(QStringLiteral(FENDLE_DATA_DIR "/seed/output/T_帳票一覧.csv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
    QTextStream in(&f);
    const QStringList heads = in.readLine().split(u',');
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(u',');
        std::map<QString, QString> row;
        for (int i = 0; i < heads.size() && i < cells.size(); ++i) row[heads[i]] = cells[i];
        rows[{cells.value(0).toInt(), cells.value(1).toInt()}] = row;
    }
    return rows;
}

TEST(FishReportList, ListedPartsHaveTheirSheetEntryAndPageBlock)
{
    const auto list = ShippedReportList();
    ASSERT_FALSE(list.empty());
    std::map<QString, std::unique_ptr<xlsx::Workbook>> books;
    auto book = [&](int32_t edition, int32_t bunya) -> xlsx::Workbook* {
        const QString name = TemplateFileName(edition, bunya, 1);
        if (!books.count(name)) books[name] = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/") + name);
        return books[name].get();
    };
    for (const ListedPart& p : kParts) {
        const QString sheet = QString::fromUtf8(p.sheet);
        const std::string where = QStringLiteral("様式 %1 帳票ID %2 %3").arg(p.yosiki).arg(p.id).arg(sheet).toStdString();
        auto it = list.find({p.yosiki, p.id});
        ASSERT_NE(it, list.end()) << where;
        const auto& row = it->second;
        EXPECT_EQ(row.at(U("帳票名")), sheet) << where;
        EXPECT_EQ(row.at(U("魚類")), U("-1")) << where;
        EXPECT_EQ(row.at(U("河川")), p.river ? U("-1") : U("0")) << where;
        EXPECT_EQ(row.at(U("ダム湖")), p.dam ? U("-1") : U("0")) << where;
        EXPECT_TRUE(FindReportModule(QString::fromUtf8(p.entry))) << where << ": not registered";
        for (int32_t edition : {0, 1}) {
            if (!(edition ? p.dam : p.river)) continue;
            const DispatchChoice choice = ChooseDispatchRow(p.yosiki, p.id, edition, 1, 1);
            ASSERT_TRUE(choice.row) << where;
            EXPECT_EQ(choice.row->entry, QString::fromUtf8(p.entry)) << where;
            xlsx::Workbook* wb = book(edition, 1);
            ASSERT_TRUE(wb) << where;
            xlsx::Worksheet* ws = wb->sheet(sheet);
            ASSERT_TRUE(ws) << where << " edition " << edition;
            EXPECT_EQ(ws->pageSetup().printArea, U(p.printArea)) << where << " edition " << edition;
        }
    }
    // The longitudinal list's sheet is in the bird workbooks of both editions too.
    for (int32_t edition : {0, 1}) {
        xlsx::Workbook* wb = book(edition, 4);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(U("縦断確認状況一覧表"));
        ASSERT_TRUE(ws) << "edition " << edition;
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$38"));
    }
}

class FishSheetsTest : public FishReportTest {
protected:
    // Each part over the sample: saved without a box, readable by both readers,
    // whole page blocks, one printed page per block.
    void makeEveryPart(SampleEdition e)
    {
        start(e);
        label = dam ? U("dam") : U("river");
        for (const ListedPart& p : kParts) {
            if (!(dam ? p.dam : p.river)) continue;
            const QString sheet = QString::fromUtf8(p.sheet);
            const std::string where = QStringLiteral("%1 %2").arg(label, sheet).toStdString();
            const QString path = run(p.yosiki, p.id, sheet);
            ASSERT_FALSE(path.isEmpty()) << where << " " << messages().join(u'\n').toStdString();
            EXPECT_TRUE(messages().isEmpty()) << where << " " << messages().join(u'\n').toStdString();
            auto wb = reopen(path, sheet);
            ASSERT_TRUE(wb) << where;
            xlsx::Worksheet* ws = wb->sheet(1);
            const QString area = ws->pageSetup().printArea;
            // The picture sheet prints its title rows and two picture blocks a page.
            const bool pictures = p.yosiki == 0 && p.id == 105;
            const long blockRows = pictures ? 70 : U(p.printArea).section(u'$', 4).toLong();
            // The river stocking list sets no print area: it prints its used
            // rows, the pages its blocks begin.
            const bool noArea = p.yosiki == 0 && p.id == 104;
            EXPECT_EQ(area.isEmpty(), noArea) << where << " " << area.toStdString();
            const long rows = noArea ? (ws->lastRow() + blockRows - 1) / blockRows * blockRows
                                     : PrintAreaLastRow(ws) - (pictures ? 4 : 0);
            ASSERT_GT(rows, 0) << where << " " << area.toStdString();
            // The longitudinal lists' pages take their legend lines besides the block.
            if (p.yosiki != 2 || (p.id != 7 && p.id != 13)) {
                EXPECT_EQ(rows % blockRows, 0) << where << " " << area.toStdString();
            }
            const QJsonObject dumped = openpyxlSheet(path, sheet);
            EXPECT_FALSE(dumped.value(U("cells")).toObject().isEmpty()) << where;
            // The list sheets and the fishery sheet print one page per block of rows.
            if (p.yosiki == 0 || (p.yosiki == 1 && (p.id == 101 || p.id == 103 || p.id == 104)) ||
                (p.yosiki == 2 && p.id == 2 && area.endsWith(U("$AX$") + QString::number(rows))))
                expectPrintedPages(path, int(rows / blockRows));
        }
    }
};

TEST_F(FishSheetsTest, EveryPartOfTheRiverSampleOpensInBothReadersAndPrintsByItsBlocks)
{
    makeEveryPart(SampleEdition::River);
}

TEST_F(FishSheetsTest, EveryPartOfTheDamSampleOpensInBothReadersAndPrintsByItsBlocks)
{
    makeEveryPart(SampleEdition::Dam);
}

// Every part over the sample of both editions is, cell for cell, the sheet it
// was when the digests were recorded (the sheets' shared pieces moved into
// the frame without changing a cell).
TEST_F(FishSheetsTest, EveryPartOfTheSampleIsTheSheetItWas)
{
    SheetDigests digests(QStringLiteral(FENDLE_SOURCE_DIR "/tests/reports/fish/sample_sheets.digest"));
    for (SampleEdition e : {SampleEdition::River, SampleEdition::Dam}) {
        start(e);
        label = dam ? U("dam_digest") : U("river_digest");
        for (const ListedPart& p : kParts) {
            if (!(dam ? p.dam : p.river)) continue;
            const QString sheet = QString::fromUtf8(p.sheet);
            const QString path = run(p.yosiki, p.id, sheet);
            ASSERT_FALSE(path.isEmpty()) << sheet.toStdString() << " " << messages().join(u'\n').toStdString();
            digests.expect(QStringLiteral("fish_%1_%2_%3_%4").arg(dam ? U("dam") : U("river")).arg(p.yosiki).arg(p.id).arg(sheet),
                           path);
        }
        TearDown();
    }
}

// The field survey sheet prints the staff the spot form saved for each spot
// of the sample, under the roles it saved them with.
TEST_F(FishSheetsTest, FieldSurveySheetPrintsTheSpotStaffOfTheSample)
{
    start(SampleEdition::River);
    const QString sheet = U("現地調査票");
    const QString path = run(1, 101, sheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, sheet);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const long rows = PrintAreaLastRow(ws);
    QStringList printedNames, printedRoles;
    for (long r = 1; r <= rows; ++r) {
        printedNames << ws->text(int(r), 23);
        printedRoles << ws->text(int(r), 20);
    }
    auto staff = output->OpenRecordset(U("SELECT 氏名, 区分 FROM T_調査担当者一覧 WHERE 業務コード=? AND テーブル番号=3008"),
                                       kRsReadOnly, {project.code});
    int n = 0;
    for (; !staff->Eof(); staff->MoveNext(), ++n)
        EXPECT_TRUE(printedNames.contains(staff->Fields(0).StrOr())) << staff->Fields(0).StrOr().toStdString();
    ASSERT_GT(n, 0) << "the sample saves spot staff";
    EXPECT_TRUE(printedRoles.contains(U("調査責任者")) || printedRoles.contains(U("調査担当者")) ||
                printedRoles.contains(U("同定者")));
}

}  // namespace
