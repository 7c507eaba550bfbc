// Template sources: the build step's output, the geometry the check list
// relies on, a page block copied as the report code does, and source errors.

#include "foundation/ExcelOps.h"
#include "platform/os/FileSync.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/TemplateCompiler.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlConstants.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::xlsx;

namespace {
// Both tests that need the built check list join this name to FENDLE_BIN_DIR, so it has to stay
// equal to the file name the build step writes there.
const QString kCheckTemplate = QStringLiteral("生物種入力データチェック_tmp.xlsx");
// The sheet is looked up by this name in the template and in the filled workbook, and the working
// copy of the second test is expected under the same name with _Tmp behind it.
const QString kCheckSheet = QStringLiteral("エラー種名一覧");
}  // namespace

// The workbook is opened as the build step left it and is not compiled here, so a change to its
// template source shows in this test after the build step has run again.
TEST(TemplateBuild, CheckListTemplateIsBuiltWithItsGeometry)
{
    const QString path = QStringLiteral(FENDLE_BIN_DIR) + QLatin1Char('/') + kCheckTemplate;
    ASSERT_TRUE(QFile::exists(path)) << "the build step did not write " << path.toStdString();
    QString err;
    auto wb = Workbook::open(path, &err);
    ASSERT_TRUE(wb) << err.toStdString();
    Worksheet* ws = wb->sheet(kCheckSheet);
    ASSERT_TRUE(ws);
    // A CellRect lists first row, first column, last row, last column, so this is B3:K3. Asking
    // for any cell of a merged area gives the whole area.
    EXPECT_EQ(ws->mergeArea(3, 2), (CellRect{3, 2, 3, 11}));
    EXPECT_EQ(ws->mergeArea(7, 3), (CellRect{7, 3, 7, 11}));
    // 29 entries of two rows in rows 9-66, each with its labels and merged title and species cells.
    for (int k = 0; k < 29; ++k) {
        // k = 0 gives rows 9 and 10, k = 28 gives rows 65 and 66. The upper row holds the 地区 label
        // and the lower one the 種名 label.
        const int a = 9 + 2 * k;
        EXPECT_EQ(ws->text(a, 4), QStringLiteral("地区")) << a;
        EXPECT_EQ(ws->text(a + 1, 6), QStringLiteral("種名")) << a;
        EXPECT_EQ(ws->mergeArea(a + 1, 3), (CellRect{a + 1, 3, a + 1, 5})) << a;
        EXPECT_EQ(ws->mergeArea(a + 1, 7), (CellRect{a + 1, 7, a + 1, 9})) << a;
        EXPECT_FALSE(ws->isMerged(a, 4)) << a;  // left free for the one-label entries
    }
    // Row 67 would be the upper row of a 30th entry. It has to be empty, because further entries
    // come from copying the block of rows 9-66.
    EXPECT_TRUE(ws->text(67, 4).isEmpty());
    EXPECT_EQ(ws->cells(66, 11).borderLineStyle(xlEdgeBottom), xlContinuous);
    EXPECT_EQ(ws->cells(66, 11).borderWeight(xlEdgeBottom), xlMedium);
    EXPECT_DOUBLE_EQ(ws->defaultRowHeight(), 11.25);
    EXPECT_DOUBLE_EQ(ws->rowHeight(3), 24);
    EXPECT_EQ(ws->pageSetup().paperSize, xlPaperA4);
    EXPECT_EQ(ws->pageSetup().printTitleRows, QStringLiteral("$1:$8"));
    // The breaks lie 60 rows apart: 69, 129 and so on up to 69 + 18 * 60 = 1149, which makes 19.
    // These are the rows at which the copied blocks of the next test begin, so the spacing and the
    // copy loop have to change together.
    EXPECT_EQ(ws->rowBreaks().size(), 19u);
    EXPECT_TRUE(ws->rowBreaks().count(69) && ws->rowBreaks().count(129) && ws->rowBreaks().count(1149));

    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
    const QJsonObject s = d.value(QStringLiteral("ws")).toObject().value(kCheckSheet).toObject();
    // Two merged areas for each of the 29 entries and six others, 64 in all.
    EXPECT_EQ(s.value(QStringLiteral("merges")).toArray().size(), 6 + 2 * 29);
    EXPECT_EQ(s.value(QStringLiteral("printTitleRows")).toString(), QStringLiteral("$1:$8"));
    // The engine names a break by the row below it, the file by the row above it, so the engine's
    // 69 is read here as 68.
    EXPECT_EQ(s.value(QStringLiteral("rowBreaks")).toArray().first().toInt(), 68);
}

TEST(TemplateBuild, CheckListPagesFollowTheTemplateBlock)
{
    // The copy-and-fill sequence of the check list on the built template.
    test::TempFolder tmp;
    // Declared before the workbook calls so that it is in place while they run. Its count at the
    // end shows that none of them raised a message.
    test::ScriptedMessages msgs;
    QuitExcel();
    ASSERT_TRUE(StartExcel());
    const QString tpl = QStringLiteral(FENDLE_BIN_DIR) + QLatin1Char('/') + kCheckTemplate;
    const QString out = tmp.file(QStringLiteral("生物種入力データチェック.xlsx"));
    Workbook* wb = nullptr;
    ASSERT_TRUE(OpenWorkbook(wb, out, true, true));
    QString tmpName;
    // The template sheet comes in as a working copy whose name is returned in tmpName. The sheet
    // to be filled is then copied from it, so the working copy stays unfilled and can serve as the
    // source of every later block.
    ASSERT_TRUE(ExlSheetCopy2(tpl, wb, kCheckSheet, tmpName));
    QString name = kCheckSheet;
    ASSERT_TRUE(ExlSheetCopy(wb, tmpName, name));
    Worksheet* ws = wb->sheet(name);
    Worksheet* t = wb->sheet(tmpName);
    ASSERT_TRUE(ws && t);
    // Two rows above the first entry, since the loop advances before it writes: the first finding
    // lands on row 9.
    int a = 7;
    for (int count = 0; count < 30; ++count) {
        // A block holds 29 findings. After the 29th a is 65, and adding 4 instead of 2 passes the
        // rest of that entry and the two rows between blocks, which gives 69. The 58 rows of the
        // block are copied there before anything is written into them.
        if (count > 0 && count % 29 == 0) {
            a += 4;
            ASSERT_TRUE(CopyCellRange(t, 9, 2, 66, 11, ws, a, 2));
        } else {
            a += 2;
        }
        SetCellText(ws, a, 3, QString::number(count + 1));
        SetCellText(ws, a + 1, 7, QStringLiteral("アユ"));
        SetCellText(ws, a + 1, 11, QStringLiteral("未対処"));
        // Colours are given in the VB order, blue-green-red, so 0x0000FF is red. The independent
        // reader gives the same colour as FF0000 below.
        ws->cells(a + 1, 11).setFontColor(0x0000FF);
    }
    EXPECT_EQ(a, 69);  // the 30th finding starts the copied block
    EXPECT_EQ(ws->text(69, 4), QStringLiteral("地区"));
    // G10:I10 of the template moved down by 60 rows, which shows that the copied block brought its
    // merged areas along.
    EXPECT_EQ(ws->mergeArea(70, 7), (CellRect{70, 7, 70, 9}));
    EXPECT_DOUBLE_EQ(ws->rowHeight(100), 11.25);
    ASSERT_TRUE(SaveWorkbook(wb, out));
    test::KeepOutput(out, QStringLiteral("check_list_from_template.xlsx"));
    CloseWorkbook(wb);
    QuitExcel();
    EXPECT_EQ(msgs.count(), 0);
    const QJsonObject d = test::openpyxlDump(out);
    ASSERT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
    // The order matters too: the unfilled working copy stands before the filled sheet.
    EXPECT_EQ(d.value(QStringLiteral("sheets")).toArray(), (QJsonArray{kCheckSheet + QStringLiteral("_Tmp"), kCheckSheet}));
    const QJsonObject cells = d.value(QStringLiteral("ws")).toObject().value(kCheckSheet).toObject().value(QStringLiteral("cells")).toObject();
    EXPECT_EQ(cells.value(QStringLiteral("G70")).toObject().value(QStringLiteral("v")).toString(), QStringLiteral("アユ"));
    EXPECT_EQ(cells.value(QStringLiteral("C69")).toObject().value(QStringLiteral("v")).toString(), QStringLiteral("30"));
    EXPECT_EQ(cells.value(QStringLiteral("K70")).toObject().value(QStringLiteral("font")).toArray().at(5).toString(), QStringLiteral("FF0000"));
}

// The source has no folder line, and the workbook then goes into フォームExl below the output folder.
// The next test overrides that place with a folder line.
TEST(TemplateBuild, GroupTemplatesGoToTheFormFolder)
{
    test::TempFolder bin;
    const QString src = bin.file(QStringLiteral("魚類Frm.txt"));
    QFile f(src);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The doubled backslash leaves a backslash and an n in the template source. It is the template
    // compiler that turns them into the line feed expected in the text box.
    f.write("workbook 魚類Frm.xlsx\nsheet 現地調査票1\ncolwidth A:C 12\n"
            "cell A1 \"魚類 現地調査票\" bold size=14\nmerge A1:C1\n"
            "textbox 備考 cell=A3 size=120x30 text=\"備考\\n2行目\" font-size=9\n"
            "line 区切 cell=A5 to=D5 weight=1.5\npage paper=A3 orientation=landscape fit=1x0\n"
            "print-area A1:C20\n");
    // Closing flushes the buffered text to disk. BuildTemplateFile opens the file by its path and
    // could otherwise read it incomplete.
    f.close();
    QString err;
    const QString written = BuildTemplateFile(src, bin.path(), &err);
    ASSERT_FALSE(written.isEmpty()) << err.toStdString();
    EXPECT_EQ(written, bin.path() + QStringLiteral("/フォームExl/魚類Frm.xlsx"));
    auto wb = Workbook::open(written, &err);
    ASSERT_TRUE(wb);
    Worksheet* ws = wb->sheet(QStringLiteral("現地調査票1"));
    ASSERT_TRUE(ws);
    EXPECT_TRUE(ws->style(1, 1).font.bold);
    EXPECT_EQ(ws->shape(QStringLiteral("備考"))->text, QStringLiteral("備考\n2行目"));
    EXPECT_DOUBLE_EQ(ws->shape(QStringLiteral("区切"))->lineWeight, 1.5);
    EXPECT_EQ(ws->pageSetup().orientation, xlLandscape);
    // fit=1x0 in the source switches fitting to pages on, with one page across and no limit on the
    // pages down.
    EXPECT_TRUE(ws->pageSetup().fitToPages);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$C$20"));
}

// A template whose file took its name but whose folder could not be synced
// afterwards is built: the path comes back, with the reason as a warning.
TEST(TemplateBuild, AWorkbookInPlaceWithItsFolderNotSyncedIsBuiltWithAWarning)
{
    test::TempFolder bin;
    const QString src = bin.file(QStringLiteral("一覧.txt"));
    ASSERT_TRUE(test::WriteFileBytes(src, "workbook 一覧.xlsx\nfolder .\nsheet 表\ncell A1 \"一覧\"\n"));
    // Paths are compared in absolute form, so the check does not depend on how the temporary
    // folder or the returned path is spelled.
    const QString target = QFileInfo(bin.path()).absoluteFilePath() + QStringLiteral("/一覧.xlsx");
    // Filled beforehand, so the check on the start of the message also proves that the old text
    // was replaced and not added to.
    QString err = QStringLiteral("left from before");
    // The failure is limited to the folder itself. Syncing the file still succeeds, so the
    // workbook reaches its name before the error comes up.
    os::SetSyncFailureForTest([&](const QString& path) { return QFileInfo(path).absoluteFilePath() == QFileInfo(bin.path()).absoluteFilePath(); });
    const QString written = BuildTemplateFile(src, bin.path(), &err);
    // The hook holds a reference to bin and applies to later saves as well, so it is taken out
    // before anything else is built.
    os::SetSyncFailureForTest({});
    EXPECT_EQ(QFileInfo(written).absoluteFilePath(), target) << err.toStdString();
    EXPECT_TRUE(err.startsWith(os::PlacedNotSyncedText(target, QString()))) << err.toStdString();
    auto wb = Workbook::open(target);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(QStringLiteral("表"))->text(1, 1), QStringLiteral("一覧"));
    // Built again with the disk taking it: no warning is left.
    EXPECT_EQ(QFileInfo(BuildTemplateFile(src, bin.path(), &err)).absoluteFilePath(), target);
    // err still held the warning of the first build, so an empty text means that a successful
    // build clears it.
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
}

TEST(TemplateBuild, NamedRectanglesMarkAreasInPointsWithoutFillOrOutline)
{
    TemplateResult r;
    QString err;
    ASSERT_TRUE(CompileTemplate(QStringLiteral("workbook a.xlsx\nsheet S\nrowheight 1:20 10\n"
                                               "rect 表 cell=A3 offset=40,6 size=300x120 nofill noline\n"
                                               "rect 枠 cell=A1 size=100x20 nofill\n"),
                                QStringLiteral("t.txt"), &r, &err))
        << err.toStdString();
    Worksheet* ws = r.workbook->sheet(QStringLiteral("S"));
    Shape* area = ws->shape(QStringLiteral("表"));
    ASSERT_TRUE(area);
    EXPECT_EQ(area->kind, Shape::Kind::Rectangle);
    EXPECT_NEAR(ws->shapeLeft(area), 40, 1e-9);
    // Rows 1 and 2 are 10 points high, so A3 starts at 20, and the offset of 6 makes 26. Column A
    // starts at 0, so the left edge is the offset of 40 alone.
    EXPECT_NEAR(ws->shapeTop(area), 26, 1e-9);
    EXPECT_DOUBLE_EQ(area->width, 300);
    EXPECT_DOUBLE_EQ(area->height, 120);
    EXPECT_FALSE(area->fillVisible);
    EXPECT_FALSE(area->lineVisible);
    Shape* frame = ws->shape(QStringLiteral("枠"));
    ASSERT_TRUE(frame);
    // noline was left out for this one, so the outline stays visible while the fill is off. The
    // two words work separately.
    EXPECT_TRUE(frame->lineVisible);
    EXPECT_FALSE(frame->fillVisible);
    // In turn: no size, no cell, an unknown word, and a second rectangle with a name already used
    // on the sheet.
    for (const char* bad : {"workbook a.xlsx\nsheet S\nrect X cell=A1\n", "workbook a.xlsx\nsheet S\nrect X size=1x1\n",
                            "workbook a.xlsx\nsheet S\nrect X cell=A1 size=1x1 round\n",
                            "workbook a.xlsx\nsheet S\nrect X cell=A1 size=1x1\nrect X cell=A2 size=1x1\n"}) {
        TemplateResult bad_r;
        EXPECT_FALSE(CompileTemplate(QString::fromUtf8(bad), QStringLiteral("t.txt"), &bad_r, &err)) << bad;
    }
}

TEST(TemplateBuild, SourceErrorsNameTheLine)
{
    struct Case {
        const char* text;
        const char* expect;
    };
    const Case cases[] = {
        {"sheet A\n", "t.txt:1:"},
        {"workbook a.xlsx\nsheet S\nfrobnicate A1\n", "t.txt:3:"},
        {"workbook a.xlsx\nsheet S\nmerge A1:B2\nmerge B2:C3\n", "t.txt:4:"},
        {"workbook a.xlsx\nsheet S\ncell A1 \"x\" color=red\n", "t.txt:3:"},
        {"workbook a.xlsx\nsheet S\ncell A1 \"unterminated\n", "t.txt:3:"},
        {"workbook ../a.xlsx\n", "t.txt:1:"},
        {"workbook a.xlsx\nfolder ../x\n", "t.txt:2:"},
        {"workbook a.xlsx\n", "t.txt: "},
        {"workbook a.xlsx\nsheet S\nborder A1:B2 outline=wavy\n", "t.txt:3:"},
    };
    for (const auto& c : cases) {
        TemplateResult r;
        QString err;
        EXPECT_FALSE(CompileTemplate(QString::fromUtf8(c.text), QStringLiteral("t.txt"), &r, &err)) << c.text;
        // Only the start is compared, which leaves the wording behind the position free to change.
        EXPECT_TRUE(err.startsWith(QString::fromUtf8(c.expect))) << err.toStdString();
    }
}
