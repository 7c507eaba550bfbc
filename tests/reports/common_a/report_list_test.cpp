// The shipped report list against the common sheets: every row of these
// reports a group and edition is offered has its sheet in the group's
// template workbook, a dispatch row whose entry is a registered module, and
// a template sheet whose geometry is the module's (page rows, header rows and
// row heights, survey header columns under their captions, measuring columns
// as wide as their areas, text boxes per page). Also the edition lines of
// the template sheet files.

#include "reports/common_a/CommonSheetsFixture.h"
#include "reports/frame/ReportDispatchTable.h"
#include "reports/frame/ReportList.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/TemplateFolder.h"
#include "reports/sheets/common/AdviceInterviewSheet.h"
#include "reports/sheets/common/ExistingLiteratureList.h"
#include "reports/sheets/common/FieldSurveyOverview.h"
#include "reports/sheets/common/IdentificationLiteratureList.h"
#include "reports/sheets/common/LiteratureAbstractSheet.h"
#include "reports/sheets/common/OtherOrganismsList.h"
#include "reports/sheets/common/SpecimenLists.h"

#include <map>
#include <set>

using namespace fendle;
using namespace fendle::test;

namespace {
namespace common_report_list {

const QString kTemplates = QStringLiteral(FENDLE_BIN_DIR "/フォームExl/");

// The common sheets' reports: 様式, 帳票ID.
const std::set<std::pair<int16_t, int32_t>> kReports = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 4}, {1, 6}, {1, 7}};
const std::set<QString> kEntries = {S("A_Kiobunken"),   S("A_BunkenGaiyo"),   S("A_BunkenGaiyo_D"), S("A_Sidojyogen"),
                                    S("A_Sidojyogen_D"), S("A_Genchigaiyo"),  S("A_Doteibunken"),   S("A_SonotaSeibutu"),
                                    S("A_Hyohonkanri")};

double Width(const xlsx::Worksheet* ws, long c1, long c2)
{
    double w = 0;
    for (long c = c1; c <= c2; ++c) w += ws->columnWidthPoints(int(c));
    return w;
}

// The print area's last row and column ("$A$1:$T$48" → 48, 20); 0 without one.
std::pair<long, long> PrintAreaEnd(const xlsx::Worksheet* ws)
{
    const QString a = ws->pageSetup().printArea;
    if (a.isEmpty()) return {0, 0};
    const QString end = a.section(u':', 1);
    return {end.section(u'$', 2).toLong(), xlsx::columnNumber(end.section(u'$', 1, 1))};
}

class Geometry {
public:
    Geometry(const xlsx::Worksheet* ws, std::string at) : ws_(ws), at_(std::move(at)) {}
    // Rows first … last all of one height.
    void rows(long first, long last, double height) const
    {
        for (long r = first; r <= last; ++r) EXPECT_EQ(ws_->rowHeight(int(r)), height) << at_ << " row " << r;
    }
    void printArea(long lastRow, long lastColumn) const
    {
        EXPECT_EQ(PrintAreaEnd(ws_), std::make_pair(lastRow, lastColumn)) << at_ << " " << ws_->pageSetup().printArea.toStdString();
    }
    // The survey header: a caption in row 1 over every column the writer fills, row 2 empty there.
    void header(long row, const std::vector<long>& columns) const
    {
        for (long c : columns) {
            if (c == 0) continue;
            const xlsx::CellRect caption = ws_->mergeArea(int(row - 1), int(c));
            EXPECT_FALSE(ws_->text(caption.r1, caption.c1).isEmpty()) << at_ << " caption over column " << c;
            EXPECT_EQ(caption.c1, c) << at_ << " the caption starts at column " << c;
            EXPECT_TRUE(ws_->text(int(row), int(c)).isEmpty()) << at_ << " column " << c;
        }
    }
    // Text boxes: count, the rows they lie in, their right edge on the
    // table's last column boundary, or (shortOfEdge) 6 to 10 % short of it, so
    // that the box stays within the table as LibreOffice reads the columns.
    void boxes(int count, long firstRow, long lastRow, long lastColumn, bool shortOfEdge = false) const
    {
        EXPECT_EQ(ws_->shapeCount(), count) << at_;
        for (int k = 1; k <= ws_->shapeCount(); ++k) {
            const xlsx::Shape* s = ws_->shapes()[size_t(k - 1)].get();
            EXPECT_TRUE(s->hasText()) << at_ << " shape " << k;
            const double right = ws_->shapeLeft(s) + s->width, edge = ws_->columnLeft(int(lastColumn + 1));
            if (shortOfEdge) {
                EXPECT_LE(right, edge * 0.94) << at_ << " shape " << k;
                EXPECT_GE(right, edge * 0.90) << at_ << " shape " << k;
            } else {
                EXPECT_NEAR(right, edge, 0.01) << at_ << " shape " << k;
            }
            const int row = ws_->rowAt(ws_->shapeTop(s));
            EXPECT_GE(row, firstRow) << at_ << " shape " << k;
            EXPECT_LE(row, lastRow) << at_ << " shape " << k;
        }
    }
    // A measuring column as wide as the area it measures.
    void measures(long column, long c1, long c2) const
    {
        EXPECT_NEAR(ws_->columnWidthPoints(int(column)), Width(ws_, c1, c2), 0.76) << at_ << " measuring column " << column;
        EXPECT_TRUE(ws_->style(5, int(column)).align.wrap) << at_ << " measuring column " << column;
    }

private:
    const xlsx::Worksheet* ws_;
    std::string at_;
};

std::vector<long> Columns(const SurveyHeaderLayout& l)
{
    return {l.regionColumn, l.officeColumn, l.waterSystemColumn, l.riverOrDamColumn, l.yearColumn};
}

// The geometry an entry relies on, checked on its template sheet.
void CheckGeometry(const QString& entry, const xlsx::Worksheet* ws, int32_t edition, int32_t bunya, const std::string& at)
{
    const Geometry g(ws, at);
    if (entry == S("A_Kiobunken")) {
        using L = KiobunkenSheet;
        g.printArea(L::kPageHeight, L::kLastColumn);
        g.rows(L::kHeaderRows + 1, L::kHeaderRows + L::kRecordsPerPage, ws->rowHeight(L::kHeaderRows + 1));
        g.header(2, Columns(KihonHeaderKiobunkenLayout()));
        EXPECT_EQ(ws->mergeArea(6, int(L::kAuthorColumn)).c1, L::kAuthorColumn) << at;
    } else if (entry == S("A_Sidojyogen") || entry == S("A_Sidojyogen_D")) {
        using L = SidojyogenSheet;
        g.printArea(L::kPageHeight, L::kLastColumn);
        g.header(2, Columns(KihonHeaderSidojyogenLayout()));
        g.boxes(int(SidojyogenBoxFields(entry.endsWith(S("_D")), edition, bunya).size()), 14, L::kPageHeight, L::kLastColumn, true);
    } else if (entry == S("A_Genchigaiyo")) {
        using L = GenchigaiyoSheet;
        EXPECT_TRUE(ws->pageSetup().printArea.isEmpty()) << at;
        g.header(2, Columns(KihonHeaderKiobunkenLayout()));
        g.boxes(int(L::kBoxesPerBlock), L::kTopRows + 1, L::kTopRows + L::kBlockRows, L::kLastColumn, true);
        // Nothing below the block that a copy would leave behind.
        EXPECT_LE(ws->lastRow(), L::kTopRows + L::kBlockRows) << at;
    } else if (entry == S("A_BunkenGaiyo") || entry == S("A_BunkenGaiyo_D")) {
        const BunkenGaiyoLayout l = BunkenGaiyoLayoutFor(entry.endsWith(S("_D")), bunya);
        g.printArea(l.pageHeight, l.lastColumn);
        g.header(2, {l.headerColumns.begin(), l.headerColumns.end()});
        g.boxes(int(l.boxes.size()), BunkenGaiyoSheet::kNumberRow + 1, l.pageHeight, l.lastColumn);
        for (const AbstractCell& c : {l.title, l.author, l.year, l.publisher}) {
            if (c.column) {
                EXPECT_TRUE(ws->text(int(BunkenGaiyoSheet::kNumberRow + c.rowOffset), int(c.column)).isEmpty()) << at;
            }
        }
    } else if (entry == S("A_Doteibunken")) {
        using L = DoteibunkenSheet;
        g.printArea(L::kPageHeight, L::kLastColumn);
        g.rows(L::kHeaderRows + 1, L::kPageHeight, double(L::kRowHeight));
        g.header(2, Columns(KihonHeaderDoteibunkenLayout()));
        g.measures(L::kTitleMeasure, 2, ws->mergeArea(5, 2).c2);
        g.measures(L::kAuthorMeasure, 5, ws->mergeArea(5, 5).c2);
        g.measures(L::kPublisherMeasure, 8, ws->mergeArea(5, 8).c2);
    } else if (entry == S("A_SonotaSeibutu")) {
        using L = SonotaSheet;
        const bool birds = bunya == 4;
        g.printArea(L::kPageHeight, birds ? L::kLastColumnBirds : L::kLastColumnOthers);
        g.rows(L::kHeaderRows + 1, L::kHeaderRows + L::kDataRowsPerPage, double(L::kRowHeight));
        g.header(2, {1, 6, 10, 14, birds ? 17 : 18});
        // 学名, 確認日, 確認状況 and 同定者 wrap in single columns.
        for (long c : birds ? std::vector<long>{10, 16, 17, 18} : std::vector<long>{10, 17, 18, 19}) {
            EXPECT_TRUE(ws->style(6, int(c)).align.wrap) << at << " column " << c;
            EXPECT_FALSE(ws->isMerged(6, int(c))) << at << " column " << c;
        }
    } else if (entry == S("A_Hyohonkanri")) {
        const SpecimenLayout* l = FindSpecimenLayout(bunya);
        ASSERT_TRUE(l) << at;
        const long dataEnd = SpecimenSheet::kHeaderRows + l->dataRowsPerPage;
        g.printArea(l->pageHeight, l->lastColumn);
        g.rows(SpecimenSheet::kHeaderRows + 1, dataEnd, double(SpecimenSheet::kRowHeight));
        g.header(2, {l->headerColumns.begin(), l->headerColumns.end()});
        if (l->pageHeight > dataEnd) g.rows(dataEnd + 1, dataEnd + 1, SpecimenSheet::kPadHeight);
        if (l->measuringColumn) {
            const long note = SpecimenColumn(bunya, S("備考"));
            g.measures(l->measuringColumn, note, ws->mergeArea(5, int(note)).c2);
            EXPECT_EQ(l->measuringColumn, l->lastColumn + 1) << at;
        }
        // Names over their affiliation wrap in a column of their own, so a row grows with them.
        for (const char* f : {"採集者氏名", "同定者氏名"}) {
            const long c = SpecimenColumn(bunya, S(f));
            EXPECT_TRUE(ws->style(5, int(c)).align.wrap) << at << " " << f;
            EXPECT_FALSE(ws->isMerged(5, int(c))) << at << " " << f;
        }
    } else {
        ADD_FAILURE() << at << ": no geometry for " << entry.toStdString();
    }
}

class CommonReportListTest : public CommonSheetsTest {};

TEST_F(CommonReportListTest, EveryOfferedPartHasItsSheetItsModuleAndTheModulesGeometry)
{
    createReport(0);
    struct Kind {
        int32_t bunya, shubetsu;
    };
    const Kind kinds[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {3, 2}};
    std::map<QString, std::unique_ptr<xlsx::Workbook>> books;
    std::set<std::pair<int16_t, int32_t>> seen;
    std::map<QString, int> sheetsChecked;
    ScriptedMessages boxes;
    for (int32_t edition : {0, 1}) {
        ReportLib.AppConfig.Systemflag = edition;
        for (const Kind& kind : kinds) {
            ReportLib.KihonData.分野コード = kind.bunya;
            ReportLib.KihonData.種別コード = kind.shubetsu;
            const QString book = TemplateFileName(edition, kind.bunya, kind.shubetsu);
            if (!books.count(book)) {
                books[book] = xlsx::Workbook::open(kTemplates + book);
                ASSERT_TRUE(books[book]) << book.toStdString();
            }
            for (int16_t yosiki : {int16_t(0), int16_t(1)}) {
                QList<ChohyoEntry> list;
                ASSERT_TRUE(GetChohyoList(yosiki, {}, list, QString()));
                for (const ChohyoEntry& e : list) {
                    if (!kReports.count({yosiki, e.帳票ID})) continue;
                    seen.insert({yosiki, e.帳票ID});
                    const std::string at = (book + u'/' + e.帳票名 + QStringLiteral(" (分野 %1)").arg(kind.bunya)).toStdString();
                    const xlsx::Worksheet* ws = books[book]->sheet(e.帳票名);
                    ASSERT_TRUE(ws) << at << ": no sheet";
                    const DispatchChoice choice = ChooseDispatchRow(yosiki, e.帳票ID, edition, kind.bunya, kind.shubetsu);
                    ASSERT_TRUE(choice.row && !choice.row->entry.isEmpty()) << at << ": no entry";
                    const QString entry = choice.row->entry;
                    if (!kEntries.count(entry)) continue;  // a dam edition's own module, built elsewhere
                    EXPECT_TRUE(FindReportModule(entry)) << at << ": " << entry.toStdString() << " is not registered";
                    // Birds and plankton are offered no specimen list of this form.
                    if (entry == S("A_Hyohonkanri") && !FindSpecimenLayout(kind.bunya)) continue;
                    // Plankton is surveyed in reservoirs only: its one workbook holds the dam edition's sheets.
                    if (edition == 0 && kind.bunya == 7) continue;
                    CheckGeometry(entry, ws, edition, kind.bunya, at);
                    ++sheetsChecked[entry];
                }
            }
        }
    }
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(seen, kReports);
    // Every module's geometry was checked on at least one template sheet.
    for (const QString& entry : kEntries) EXPECT_GT(sheetsChecked[entry], 0) << entry.toStdString();
    // Each registered entry of these modules is one the dispatch table calls.
    for (const QString& entry : kEntries) {
        bool dispatched = false;
        for (const DispatchRow& r : ChohyoDispatchTable()) dispatched = dispatched || r.entry == entry;
        EXPECT_TRUE(dispatched) << entry.toStdString();
    }
}

TEST(TemplateEditionLines, ASheetFileKeepsEachEditionsLinesForItsWorkbooks)
{
    TempFolder root;
    auto write = [&root](const QString& rel, const QString& text) {
        const QString path = root.file(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    const QString sheet = S("default-row-height 15\ncell A1 \"共通\"\nfor river\ncell B1 \"河川名\"\nfor dam\ncell B1 \"ダム名\"\n"
                            "cell C1 \"ダムだけ\"\nfor all\ncell D1 \"共通2\"\n");
    write(S("_common/一覧.txt"), sheet);
    write(S("川Frm/workbook.txt"), S("edition river\nfont IPAPゴシック 9\nsheet 一覧\n"));
    write(S("ダム_川Frm/workbook.txt"), S("edition dam\nfont IPAPゴシック 9\nsheet 一覧\n"));
    for (const QString& book : {S("川Frm"), S("ダム_川Frm")}) {
        QString why;
        const QString path = reports::BuildTemplateFolder(root.file(book), root.file(S("_common")), root.file(S("bin")), &why);
        ASSERT_FALSE(path.isEmpty()) << why.toStdString();
        auto wb = xlsx::Workbook::open(path);
        ASSERT_TRUE(wb);
        const xlsx::Worksheet* ws = wb->sheet(1);
        const bool dam = book.startsWith(S("ダム_"));
        EXPECT_EQ(ws->text(1, 1), S("共通"));
        EXPECT_EQ(ws->text(1, 2), dam ? S("ダム名") : S("河川名"));
        EXPECT_EQ(ws->text(1, 3), dam ? S("ダムだけ") : QString());
        EXPECT_EQ(ws->text(1, 4), S("共通2"));
    }
    // A word other than river, dam or all is named with its file and line.
    write(S("_common/一覧.txt"), S("for lake\ncell A1 \"x\"\n"));
    QString why;
    EXPECT_TRUE(reports::BuildTemplateFolder(root.file(S("川Frm")), root.file(S("_common")), root.file(S("bin")), &why).isEmpty());
    EXPECT_TRUE(why.contains(S("一覧.txt:1"))) << why.toStdString();
}

}  // namespace common_report_list
}  // namespace
