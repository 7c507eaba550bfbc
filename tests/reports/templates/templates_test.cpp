// The shipped report list and the built template workbooks: every row a
// project of a group, base-map sub-item and edition is offered has its sheet
// in that project's workbook; every workbook opens (with our engine and the
// independent reader) and its report sheets keep the layout convention; the
// list's names and keys follow their rules. Then the folder sources: shared
// sheets, overrides, and errors that name the file and line.

#include "foundation/DatabaseSet.h"
#include "platform/db/Db.h"
#include "platform/os/FileSync.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/TemplateCompiler.h"
#include "platform/xlsx/Workbook.h"
#include "reports/frame/ReportList.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/TemplateFolder.h"
#include "reports/ShippedReportList.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

using namespace fendle;
using fendle::test::TempFolder;
using fendle::test::ListRow;
using fendle::test::ProjectKind;
using fendle::test::projectKinds;
using fendle::test::shippedList;

namespace {

const QString kTemplates = QStringLiteral(FENDLE_BIN_DIR "/フォームExl/");

TEST(ShippedReportList, EveryOfferedRowHasItsSheetInTheProjectsWorkbook)
{
    std::map<QString, QStringList> sheetsOf;
    int checked = 0;
    for (const ProjectKind& k : projectKinds()) {
        const QString book = TemplateFileName(k.systemflag, k.bunya, k.shubetsu);
        if (!sheetsOf.count(book)) {
            QString why;
            auto wb = xlsx::Workbook::open(kTemplates + book, &why);
            ASSERT_TRUE(wb) << book.toStdString() << ": " << why.toStdString();
            sheetsOf[book] = wb->sheetNames();
        }
        bool any = false;
        for (const ListRow& r : shippedList()) {
            if (!k.offered(r)) continue;
            any = true;
            ++checked;
            EXPECT_TRUE(sheetsOf[book].contains(r.name)) << book.toStdString() << " lacks " << r.name.toStdString();
        }
        EXPECT_TRUE(any) << k.word().toStdString();
    }
    EXPECT_EQ(sheetsOf.size(), 15u);  // every template workbook is some project's
    EXPECT_GT(checked, 300);
}

TEST(ShippedReportList, NamesAndKeysFollowTheirRules)
{
    QSet<QString> keys;
    for (const ListRow& r : shippedList()) {
        EXPECT_TRUE(xlsx::Workbook::validSheetName(r.name)) << r.name.toStdString();
        EXPECT_EQ(r.part, 1) << "only a report of several workbooks has further parts: " << r.name.toStdString();
        EXPECT_TRUE(r.yosiki >= 0 && r.yosiki <= 3);
        EXPECT_FALSE(r.groups.isEmpty()) << r.name.toStdString();
        EXPECT_TRUE(r.river || r.dam) << r.name.toStdString();
        // Plankton is surveyed in dam reservoirs only: its own reports are dam-edition rows.
        if (r.groups == QSet<QString>{QStringLiteral("プランクトン")}) {
            EXPECT_FALSE(r.river) << r.name.toStdString();
        }
    }
    // A project of one kind sees each report once and each name once.
    for (const ProjectKind& k : projectKinds()) {
        QSet<QString> ids, names;
        for (const ListRow& r : shippedList()) {
            if (!k.offered(r)) continue;
            const QString key = QStringLiteral("%1/%2/%3").arg(r.yosiki).arg(r.id).arg(r.part);
            EXPECT_FALSE(ids.contains(key)) << k.word().toStdString() << " " << key.toStdString();
            EXPECT_FALSE(names.contains(r.name)) << k.word().toStdString() << " " << r.name.toStdString();
            ids.insert(key);
            names.insert(r.name);
        }
    }
    // Report IDs that lead to no module have no row.
    const std::map<int, QList<int32_t>> noEntry = {
        {1, {102, 203, 302, 304, 351, 355, 357, 402, 404, 502, 504, 602}}, {2, {351}}};
    for (const ListRow& r : shippedList())
        if (noEntry.count(r.yosiki)) {
            EXPECT_FALSE(noEntry.at(r.yosiki).contains(r.id)) << r.yosiki << "/" << r.id;
        }
}

TEST(TemplateWorkbooks, OpenInBothReadersAndKeepTheReportSheetLayout)
{
    const QStringList books = QDir(kTemplates).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    ASSERT_EQ(books.size(), 15);
    for (const QString& book : books) {
        QString why;
        auto wb = xlsx::Workbook::open(kTemplates + book, &why);
        ASSERT_TRUE(wb) << why.toStdString();
        const bool dam = book.startsWith(QStringLiteral("ダム_"));
        for (int i = 1; i <= wb->sheetCount(); ++i) {
            xlsx::Worksheet* ws = wb->sheet(i);
            const std::string at = (book + u'/' + ws->name()).toStdString();
            // The longitudinal distribution chart draws its pages, heading included, as
            // shapes from the master page: both sheets are A3 landscape without header rows.
            if (book == QStringLiteral("魚類Frm.xlsx") &&
                (ws->name() == QStringLiteral("流程分布図") || ws->name() == QStringLiteral("魚類流程分布図マスタ"))) {
                EXPECT_EQ(ws->pageSetup().paperSize, 8) << at;
                EXPECT_EQ(ws->pageSetup().orientation, 2) << at;
                EXPECT_TRUE(ws->text(1, 1).isEmpty()) << at;
                EXPECT_EQ(ws->shape(QStringLiteral("表")) != nullptr, ws->name() == QStringLiteral("魚類流程分布図マスタ")) << at;
                continue;
            }
            // The bird longitudinal tables by season: one page with the block's
            // round and season in row 2 and the survey header in rows 3-4, which
            // the module copies for every block; A3 landscape.
            if (book == QStringLiteral("鳥類Frm.xlsx") && ws->name().startsWith(QStringLiteral("流程分布(")) &&
                ws->name().contains(QStringLiteral("時期別"))) {
                EXPECT_EQ(ws->pageSetup().paperSize, 8) << at;
                EXPECT_EQ(ws->pageSetup().orientation, 2) << at;
                EXPECT_EQ(ws->text(3, 1), QStringLiteral("地方整備局等")) << at;
                continue;
            }
            // The district map of the dam plant and base-map workbooks keeps A1 for
            // its no-data text: its captions stand below the values, its title in row 4.
            const bool captionsBelow = ws->name() == QStringLiteral("調査地区位置図") &&
                                       (book == QStringLiteral("ダム_植物Frm.xlsx") || book == QStringLiteral("ダム_基図Frm.xlsx"));
            const int captionRow = captionsBelow ? 3 : 1, titleRow = captionsBelow ? 4 : 3, freeRow = captionsBelow ? 1 : 3;
            // Row 1: the captions; row 2: the header values a module writes, empty here.
            // The cross-section sheet's header starts in column B; two dam base-map
            // sheets whose first columns are narrow start it further right.
            static const std::map<QString, int> headerColumn = {{QStringLiteral("植生断面調査票"), 2},
                                                                {QStringLiteral("ダム_基図Frm.xlsx/河川横断工作物調査票"), 6},
                                                                {QStringLiteral("ダム_基図Frm.xlsx/水辺環境調査票"), 3}};
            const auto start = headerColumn.count(ws->name()) ? headerColumn.find(ws->name())
                                                               : headerColumn.find(book + u'/' + ws->name());
            EXPECT_EQ(ws->text(captionRow, start == headerColumn.end() ? 1 : start->second), QStringLiteral("地方整備局等")) << at;
            QStringList row1;
            for (int c = 1; c <= 60; ++c)
                if (!ws->text(captionRow, c).isEmpty()) row1 << ws->text(captionRow, c);
            // These sheets' modules write the river's name in both editions.
            static const QStringList riverNameInBoth = {QStringLiteral("ダム_魚類Frm.xlsx/確認状況一覧表"),
                                                        QStringLiteral("ダム_魚類Frm.xlsx/縦断確認状況一覧表"),
                                                        QStringLiteral("ダム_底生Frm.xlsx/確認状況一覧表"),
                                                        QStringLiteral("ダム_昆虫Frm.xlsx/同定結果記録票"),
                                                        QStringLiteral("ダム_鳥類Frm.xlsx/縦断確認状況一覧表"),
                                                        QStringLiteral("ダム_鳥類Frm.xlsx/調査時期及び調査機器"),
                                                        QStringLiteral("ダム_鳥類Frm.xlsx/重要種及び集団分布地位置図"),
                                                        QStringLiteral("ダム_植物Frm.xlsx/重要種確認状況調査票"),
                                                        QStringLiteral("ダム_植物Frm.xlsx/特定外来生物確認状況調査票")};
            // So do the discussion sheets, in every workbook.
            static const QStringList discussionSheets = {QStringLiteral("現地調査確認種について"),
                                                         QStringLiteral("生息と河川環境の関わりについて"),
                                                         QStringLiteral("アドバイザー等の所見")};
            const bool damName = dam && !riverNameInBoth.contains(book + u'/' + ws->name()) &&
                                 !discussionSheets.contains(ws->name());
            // The river edition's water-area and structure sheets carry no survey year.
            static const QStringList withoutYear = {QStringLiteral("基図Frm.xlsx/早瀬_淵_干潟調査票"),
                                                    QStringLiteral("基図Frm.xlsx/流入支川等調査票"),
                                                    QStringLiteral("基図Frm.xlsx/河川横断工作物調査票"),
                                                    QStringLiteral("基図Frm.xlsx/止水域_湧水調査票"),
                                                    QStringLiteral("基図Frm.xlsx/護岸等調査票")};
            QStringList captions{QStringLiteral("地方整備局等"), QStringLiteral("事務所"), QStringLiteral("水系名"),
                                 damName ? QStringLiteral("ダム名") : QStringLiteral("河川名")};
            if (!withoutYear.contains(book + u'/' + ws->name())) captions << QStringLiteral("調査年度");
            EXPECT_EQ(row1, captions) << at;
            for (int c = 1; c <= 60; ++c) EXPECT_TRUE(ws->text(2, c).isEmpty()) << at << " column " << c;
            // Row 3: column 1 free for the no-data text; the title further right
            // (the printed form) or in the page header (a module's own sheet).
            EXPECT_TRUE(ws->text(freeRow, 1).isEmpty()) << at;
            bool title = ws->pageSetup().centerHeader.contains(ws->name());
            for (int c = 2; c <= 60 && !title; ++c) title = !ws->text(titleRow, c).isEmpty();
            EXPECT_TRUE(title) << at;
            // A4, A3 where the list asks for it; a print area, except on the
            // sheets whose modules set none (their blocks print as they are
            // copied, behind their page breaks).
            const bool a3 = (ws->name() == QStringLiteral("標本管理一覧表") && !dam) ||
                            ws->name() == QStringLiteral("重要種標本管理一覧表") ||
                            (book == QStringLiteral("鳥類Frm.xlsx") && ws->name().startsWith(QStringLiteral("流程分布(")));
            EXPECT_EQ(ws->pageSetup().paperSize, a3 ? 8 : 9) << at;
            EXPECT_EQ(ws->pageSetup().printArea.isEmpty(),
                      ws->name() == QStringLiteral("現地調査結果の概要") || ws->name() == QStringLiteral("植生断面調査票"))
                << at;
        }
    }
    // The independent reader opens every workbook (TemplateReader below) and
    // finds nothing a spreadsheet program would have to repair in the largest of them.
    const QJsonObject dump = test::openpyxlDump(kTemplates + QStringLiteral("ダム_魚類Frm.xlsx"));
    ASSERT_FALSE(dump.contains(QStringLiteral("error"))) << dump.value(QStringLiteral("error")).toString().toStdString();
    // The species-check list keeps its own template beside the programs.
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(FENDLE_BIN_DIR "/生物種入力データチェック_tmp.xlsx")));
}

// The independent reader opens each template workbook with every sheet, one
// run a workbook: all fifteen in one run took about 40 s of the reader's time
// and, on a machine busy with other builds, more than a test's time limit.
class TemplateReader : public ::testing::TestWithParam<int> {};

TEST_P(TemplateReader, OpensTheWorkbookWithEverySheet)
{
    const QStringList books = QDir(kTemplates).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    ASSERT_EQ(books.size(), 15);
    const QString book = kTemplates + books.at(GetParam());
    SCOPED_TRACE(books.at(GetParam()).toStdString());
    const test::ReaderRun run = test::runReaderScript(QStringLiteral("import sys, warnings, openpyxl\nwarnings.simplefilter('ignore')\n"
                                                                     "print(len(openpyxl.load_workbook(sys.argv[1]).sheetnames))"),
                                                      {book}, true);
    ASSERT_TRUE(run.ok) << run.error.toStdString();
    auto wb = xlsx::Workbook::open(book);
    ASSERT_TRUE(wb);
    EXPECT_EQ(QString::fromUtf8(run.output).trimmed().toInt(), wb->sheetCount());
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateReader, ::testing::Range(0, 15));

// ---------------------------------------------------------------- folder sources

class TemplateFolderTest : public ::testing::Test {
protected:
    void write(const QString& rel, const QString& text)
    {
        const QString path = root.file(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    QString build(QString* error)
    {
        return reports::BuildTemplateFolder(root.file(QStringLiteral("試験Frm")), root.file(QStringLiteral("_common")),
                                            root.file(QStringLiteral("bin")), error);
    }
    TempFolder root;
    const QString form = QStringLiteral("form title=\"一覧表\" columns=\"No:5|名前:20|場所:20|日付:11|備考:20\"\n");
};

// A workbook whose file took its name but whose folder could not be synced
// afterwards is built: the path comes back, with the reason as a warning.
TEST_F(TemplateFolderTest, AWorkbookInPlaceWithItsFolderNotSyncedIsBuiltWithAWarning)
{
    write(QStringLiteral("試験Frm/workbook.txt"), QStringLiteral("edition river\nsheet 表\n"));
    write(QStringLiteral("試験Frm/表.txt"), QStringLiteral("cell A1 \"表\"\n"));
    const QString folder = QFileInfo(root.file(QStringLiteral("bin/フォームExl"))).absoluteFilePath();
    os::SetSyncFailureForTest([&](const QString& path) { return QFileInfo(path).absoluteFilePath() == folder; });
    QString error;
    const QString path = build(&error);
    os::SetSyncFailureForTest({});
    EXPECT_EQ(path, root.file(QStringLiteral("bin/フォームExl/試験Frm.xlsx"))) << error.toStdString();
    EXPECT_TRUE(error.startsWith(os::PlacedNotSyncedText(path, QString()))) << error.toStdString();
    auto wb = xlsx::Workbook::open(path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(QStringLiteral("表"))->text(1, 1), QStringLiteral("表"));
}

TEST_F(TemplateFolderTest, SharedSheetsComeFromCommonAndAWorkbooksOwnFileOverridesThem)
{
    write(QStringLiteral("_common/共通表.txt"), form);
    write(QStringLiteral("_common/上書き表.txt"), form);
    write(QStringLiteral("試験Frm/上書き表.txt"), QStringLiteral("form title=\"この帳票だけの表\" columns=\"No:5|a:10|b:10|c:10|d:10|e:10\"\n"));
    write(QStringLiteral("試験Frm/workbook.txt"),
          QStringLiteral("edition dam\nfont IPAPゴシック 9\nsheet 共通表\nsheet 上書き表\nsheet 流程分布(本川の個体数 全期間)\n"));
    write(QStringLiteral("試験Frm/流程分布(本川の個体数 全期間).txt"), QStringLiteral("cell A1 \"手書きのシート\"\n"));
    QString error;
    const QString path = build(&error);
    ASSERT_FALSE(path.isEmpty()) << error.toStdString();
    EXPECT_EQ(path, root.file(QStringLiteral("bin/フォームExl/試験Frm.xlsx")));
    auto wb = xlsx::Workbook::open(path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheetNames(), (QStringList{QStringLiteral("共通表"), QStringLiteral("上書き表"),
                                             QStringLiteral("流程分布(本川の個体数 全期間)")}));
    auto titleOf = [](xlsx::Worksheet* ws) {
        for (int c = 1; c <= 20; ++c)
            if (!ws->text(3, c).isEmpty()) return ws->text(3, c);
        return QString();
    };
    EXPECT_EQ(titleOf(wb->sheet(2)), QStringLiteral("この帳票だけの表"));  // the own file won
    EXPECT_EQ(titleOf(wb->sheet(1)), QStringLiteral("一覧表"));
    EXPECT_EQ(wb->sheet(1)->text(1, 4), QStringLiteral("ダム名"));           // the dam edition's caption
    EXPECT_EQ(wb->sheet(1)->text(4, 2), QStringLiteral("名前"));
    EXPECT_EQ(wb->sheet(3)->text(1, 1), QStringLiteral("手書きのシート"));
    EXPECT_EQ(wb->defaultFont().name, QStringLiteral("IPAPゴシック"));
}

struct FolderError {
    const char* name;
    const char16_t* workbook;
    const char16_t* sheetFile;  // 試験Frm/表.txt
    const char16_t* where;      // the file and line the message names
    const char16_t* reason;
};

class TemplateFolderErrors : public TemplateFolderTest, public ::testing::WithParamInterface<FolderError> {};

TEST_P(TemplateFolderErrors, NameTheFileAndLine)
{
    const FolderError& c = GetParam();
    write(QStringLiteral("試験Frm/workbook.txt"), QString::fromUtf16(c.workbook));
    if (c.sheetFile[0]) write(QStringLiteral("試験Frm/表.txt"), QString::fromUtf16(c.sheetFile));
    write(QStringLiteral("_common/共通.txt"), QStringLiteral("cell A1 \"x\"\n"));
    QString error;
    EXPECT_TRUE(build(&error).isEmpty());
    EXPECT_TRUE(error.startsWith(root.file(QString::fromUtf16(c.where)))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf16(c.reason))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("bin/フォームExl/試験Frm.xlsx"))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateFolderErrors,
    ::testing::Values(
        FolderError{"SheetWithoutFile", u"edition river\nsheet 表\nsheet 無い表\n", u"cell A1 \"x\"\n", u"試験Frm/workbook.txt:3:",
                    u"シート「無い表」のファイルがありません"},
        FolderError{"FileNoSheetNames", u"edition river\nsheet 共通\n", u"cell A1 \"x\"\n", u"試験Frm/表.txt",
                    u"どのシートにも使われていないファイルです"},
        FolderError{"SheetLineInASheetFile", u"edition river\nsheet 表\n", u"cell A1 \"x\"\nsheet 二枚目\n", u"試験Frm/表.txt:2:",
                    u"workbook.txt に書きます"},
        FolderError{"FormWithTooFewColumns", u"edition river\nsheet 表\n", u"\nform title=\"t\" columns=\"a:1|b:2\"\n",
                    u"試験Frm/表.txt:2:", u"5 から 60"},
        FolderError{"FormWithoutEdition", u"sheet 表\n", u"form title=\"t\" columns=\"a:5|b:5|c:5|d:5|e:5\"\n",
                    u"試験Frm/workbook.txt:1:", u"edition"},
        FolderError{"CompilerErrorOnTheSheetFilesLine", u"edition river\nsheet 表\n", u"cell A1 \"x\"\n\nmerge A1:ZZZZ9\n",
                    u"試験Frm/表.txt:3:", u"セル範囲ではありません"},
        FolderError{"UnknownWorkbookLine", u"edition river\nzoom 80\nsheet 表\n", u"cell A1 \"x\"\n", u"試験Frm/workbook.txt:2:",
                    u"edition, font, sheet"}),
    [](const ::testing::TestParamInfo<FolderError>& info) { return std::string(info.param.name); });

TEST(ReportForm, TheTitleLeavesColumnOneFreeAndTheHeaderSpansCoverTheTable)
{
    QStringList lines;
    QString error;
    ASSERT_TRUE(reports::ExpandFormCommand(QStringLiteral("title=\"既往文献一覧表\" columns=\"No:5|文献名:40|著者名:18|発行年:7|発行元:18|入手先:16\""),
                                           false, QStringLiteral("IPAPゴシック"), 9, &lines, &error))
        << error.toStdString();
    xlsx::TemplateResult r;
    ASSERT_TRUE(xlsx::CompileTemplate(QStringLiteral("workbook t.xlsx\nfont IPAPゴシック 9\nsheet s\n") + lines.join(u'\n'),
                                      QStringLiteral("t"), &r, &error))
        << error.toStdString();
    xlsx::Worksheet* ws = r.workbook->sheet(1);
    // The five captions and their value cells cover columns 1 to 6 without a gap.
    for (int c = 1; c <= 6; ++c) EXPECT_FALSE(ws->text(1, ws->mergeArea(1, c).c1).isEmpty()) << c;
    EXPECT_EQ(ws->mergeArea(2, 6).c2, 6);
    EXPECT_TRUE(ws->text(3, 1).isEmpty());
    EXPECT_EQ(ws->text(4, 1), QStringLiteral("No"));
    EXPECT_EQ(ws->pageSetup().orientation, 2);  // wide tables print across
    EXPECT_TRUE(ws->pageSetup().fitToPages);
    EXPECT_EQ(ws->pageSetup().fitToPagesWide, 1);
    EXPECT_EQ(ws->pageSetup().fitToPagesTall, 0);
}

}  // namespace
