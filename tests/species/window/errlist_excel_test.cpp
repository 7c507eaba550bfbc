/*
 * Prints the list of open name findings from the check window and reads the resulting workbook
 * back, through the project's own xlsx reader and, for layout, through openpyxl as a second
 * opinion. The fixture points the output at a temporary folder and replaces the URL opener with a
 * recorder, so a test can tell how often and with which path the list was opened. Two tests print
 * through the button with its question, one calls OutputErrList directly, and the last does both,
 * with a refused question and then a missing template.
 */
#include "WindowFixture.h"

#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "platform/os/FileSync.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "species/NameCheckWorkbook.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fendle::test {
namespace {

// openpyxl's view of the list sheet: texts of columns B-K, merges, the red
// cells and the sheet order.
QJsonObject readWithOpenpyxl(const QString& path)
{
    // openpyxl gives a colour as alpha plus RGB, such as FFFF0000, so red is matched on the last
    // six digits. Empty cells are left out of "cells", so a missing key there means a blank cell.
    const char* script = R"PY(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb["エラー種名一覧"]
cells = {}
red = []
for row in ws.iter_rows(min_row=1, max_row=ws.max_row, min_col=2, max_col=11):
    for c in row:
        if c.value is not None:
            cells[c.coordinate] = str(c.value)
            if c.font is not None and c.font.color is not None and c.font.color.rgb and str(c.font.color.rgb).upper().endswith("FF0000"):
                red.append(c.coordinate)
print(json.dumps({"sheets": wb.sheetnames, "cells": cells, "merges": [str(m) for m in ws.merged_cells.ranges],
                  "red": red, "breaks": [b.id for b in ws.row_breaks.brk]}, ensure_ascii=False))
)PY";
    const ReaderRun run = runReaderScript(QString::fromUtf8(script), {path}, true);
    // A failed run comes back as an object holding just "error". Callers assert that the key is
    // absent first, because a missing key otherwise reads as an empty array or string and hides
    // the cause.
    if (!run.ok) {
        QJsonObject e;
        e.insert(QStringLiteral("error"), run.error);
        return e;
    }
    return QJsonDocument::fromJson(run.output).object();
}

// Holds the redirected output folder, the replaced data path and the recorded openings. SetUp
// changes process-wide settings, so TearDown has to put back the application path, data path and
// opener for the tests that follow.
class ErrListExcelTest : public CheckWindowTest {
protected:
    void SetUp() override
    {
        CheckWindowTest::SetUp();
        // The list's template is looked up under the application path; the last test moves this
        // path to make the template unfindable.
        SetAppPath(QStringLiteral(FENDLE_BIN_DIR));
        savedData = AppConfig.DataPath;
        AppConfig.DataPath = out.path();
        // The recorder captures this fixture, so it must be removed before the fixture is
        // destroyed. Returning true reports the file as opened.
        SetUrlOpenerForTest([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
        // These values reappear in the head of the sheet, rows 5 to 7, where the first test looks
        // for them.
        CurrentGyomu.業務名 = QStringLiteral("魚類調査業務");
        CurrentGyomu.地整名 = QStringLiteral("東北地方整備局");
        CurrentGyomu.事務所名 = QStringLiteral("仙台河川国道事務所");
        CurrentGyomu.水系名 = QStringLiteral("名取川");
        CurrentGyomu.河川名 = QStringLiteral("広瀬川");
        CurrentGyomu.調査年度 = 2026;
    }
    void TearDown() override
    {
        SetUrlOpenerForTest({});
        SetAppPath(QString());
        AppConfig.DataPath = savedData;
        CheckWindowTest::TearDown();
    }
    // Opens the window, runs the check and prints, answering Yes.
    void checkAndPrint()
    {
        ASSERT_TRUE(open());
        runCheck();
        // The answer is queued before the click because the question is asked while the click is
        // being handled.
        boxes.answer(vbYes);
        QTest::mouseClick(window->printButton(), Qt::LeftButton);
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.calls().first().text, QStringLiteral("エラーとなっている種の一覧を印刷しますか？"));
        EXPECT_EQ(boxes.calls().first().title, QStringLiteral("生物種エラーチェック"));
        // Call 0 is the print question itself; a further box would be an unexpected message and
        // fails the test with its text.
        for (int i = 1; i < boxes.count(); ++i) ADD_FAILURE() << boxes.calls()[i].text.toStdString();
        boxes.clear();
    }

    TempFolder out;
    QString savedData;
    QStringList opened;
};

TEST_F(ErrListExcelTest, ThirtyFindingsFillOnePageAndStartTheNextAtRow69)
{
    // 23 more unknown names: with the six findings of the fixture's fish rows
    // and the keyless row that makes 30 findings in the place view.
    for (int i = 1; i <= 23; ++i) addResult(QStringLiteral("ナゾ%1").arg(i, 2, 10, QLatin1Char('0')));
    checkAndPrint();
    const QString path = out.file(QStringLiteral("生物種入力データチェック.xlsx"));
    ASSERT_EQ(opened, QStringList{path});
    ASSERT_TRUE(QFile::exists(path));
    // The side file must not stay behind once the list has its final name.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".new.xlsx")));
    KeepOutput(path, QStringLiteral("生物種入力データチェック.xlsx"));

    QString err;
    auto wb = xlsx::Workbook::open(path, &err);
    ASSERT_TRUE(wb) << err.toStdString();
    // Sheets are addressed by position from 1, with the _Tmp sheet ahead of the list.
    ASSERT_EQ(wb->sheetCount(), 2);
    EXPECT_EQ(wb->sheet(1)->name(), QStringLiteral("エラー種名一覧_Tmp"));
    EXPECT_EQ(wb->sheet(2)->name(), QStringLiteral("エラー種名一覧"));
    xlsx::Worksheet* ws = wb->sheet(QStringLiteral("エラー種名一覧"));
    EXPECT_EQ(ws->text(3, 2), QStringLiteral("魚類エラー種名　一覧"));
    EXPECT_EQ(ws->text(5, 3), QStringLiteral("東北地方整備局"));
    EXPECT_EQ(ws->text(5, 7), QStringLiteral("仙台河川国道事務所"));
    EXPECT_EQ(ws->text(5, 11), QStringLiteral("2026"));
    EXPECT_EQ(ws->text(6, 3), QStringLiteral("名取川"));
    EXPECT_EQ(ws->text(6, 7), QStringLiteral("広瀬川"));
    EXPECT_EQ(ws->text(6, 11), QStringLiteral("30"));
    EXPECT_EQ(ws->text(7, 3), QStringLiteral("魚類調査業務"));
    // Entry 1 in rows 9-10, entry 29 in rows 65-66, entry 30 in a copied block at 69.
    EXPECT_EQ(ws->text(9, 3), QStringLiteral("1"));
    EXPECT_EQ(ws->text(65, 3), QStringLiteral("29"));
    // An entry takes two rows, so entry n starts at 9 + 2 * (n - 1): entry 29 at 65. Entry 30
    // would fall on 67, but the page is full and it moves to 69, behind a page break.
    EXPECT_TRUE(ws->text(67, 3).isEmpty());
    EXPECT_EQ(ws->text(69, 3), QStringLiteral("30"));
    EXPECT_EQ(ws->text(69, 4), QStringLiteral("地区"));  // the copied block's labels
    EXPECT_TRUE(ws->rowBreaks().count(69));
    // A fish row: district, round, spot, class; title, name, open in red.
    EXPECT_EQ(ws->text(9, 5), QStringLiteral("魚St.1"));
    EXPECT_EQ(ws->text(9, 7), QStringLiteral("夏季"));
    EXPECT_EQ(ws->text(9, 9), QStringLiteral("3"));
    EXPECT_EQ(ws->text(10, 3), QStringLiteral("魚類調査結果"));
    EXPECT_FALSE(ws->text(10, 7).isEmpty());
    EXPECT_EQ(ws->text(10, 11), QStringLiteral("未対処"));
    EXPECT_EQ(ws->cells(10, 11).style().font.color.rgb, 0xFF0000u);
    // Only findings are listed: the resolved name is not.
    for (int r = 10; r <= 70; r += 2) EXPECT_NE(ws->text(r, 7), QStringLiteral("ミズテスト")) << r;

    // The same cells by another route: text(6, 11) is K6 here and text(69, 3) is C69, as text
    // takes the row first.
    const QJsonObject d = readWithOpenpyxl(path);
    ASSERT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_EQ(d.value(QStringLiteral("sheets")).toArray().size(), 2);
    const QJsonObject cells = d.value(QStringLiteral("cells")).toObject();
    EXPECT_EQ(cells.value(QStringLiteral("C69")).toString(), QStringLiteral("30"));
    EXPECT_EQ(cells.value(QStringLiteral("K6")).toString(), QStringLiteral("30"));
    EXPECT_TRUE(d.value(QStringLiteral("red")).toArray().contains(QStringLiteral("K10")));
}

TEST_F(ErrListExcelTest, KeylessRowsMergedAndHandledState)
{
    checkAndPrint();
    // Handle the keyless finding and print again: the second output replaces the first.
    exec(QStringLiteral("UPDATE T_魚類種名エラーチェック情報 SET 対処済みフラグ = True WHERE 調査分類 = 2"));
    // The check is not run again, so the handled state expected below shows that printing takes
    // the flag from the table.
    boxes.answer(vbYes);
    QTest::mouseClick(window->printButton(), Qt::LeftButton);
    boxes.clear();
    const QString path = out.file(QStringLiteral("生物種入力データチェック.xlsx"));
    EXPECT_EQ(opened.size(), 2);
    auto wb = xlsx::Workbook::open(path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheetCount(), 2);
    xlsx::Worksheet* ws = wb->sheet(QStringLiteral("エラー種名一覧"));
    int keyless = 0;
    // Walks the entry starts of the first page and looks for the title in each entry's second row;
    // keyless stays 0 if none matches.
    for (int a = 9; a <= 65; a += 2)
        if (ws->text(a + 1, 3) == QStringLiteral("回遊性魚類の遡上・降河状況")) keyless = a;
    ASSERT_GT(keyless, 0);
    // The rectangle is top, left, bottom, right: columns 4 to 9 of one row, which openpyxl names D
    // to I. For an entry at row 21 that is D21:I21.
    EXPECT_EQ(ws->mergeArea(keyless, 4), (xlsx::CellRect{keyless, 4, keyless, 9}));
    EXPECT_EQ(ws->text(keyless + 1, 11), QStringLiteral("対処済み"));
    EXPECT_NE(ws->cells(keyless + 1, 11).style().font.color.rgb, 0xFF0000u);
    // The first entry has a place of its own, so its cells stay separate.
    EXPECT_FALSE(ws->isMerged(9, 4));
    const QJsonObject d = readWithOpenpyxl(path);
    ASSERT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_TRUE(d.value(QStringLiteral("merges")).toArray().contains(QStringLiteral("D%1:I%1").arg(keyless)));
}

TEST_F(ErrListExcelTest, TheListIsWrittenOnceAndAFolderNotSyncedAfterItsRenameIsSaid)
{
    ASSERT_TRUE(open());
    runCheck();
    const QString path = out.file(QStringLiteral("生物種入力データチェック.xlsx"));
    // One write beside the list and one rename onto it.
    QStringList renamedTo;
    // Returning false lets each file step go ahead; the hook merely notes rename targets. It
    // refers to a local list and is removed right after the call.
    os::SetFileFailureForTest([&](os::FileStep step, const QString&, const QString& to) {
        if (step == os::FileStep::Rename) renamedTo << to;
        return false;
    });
    boxes.clear();
    // Called directly, the output asks no print question, so even a single box would be a message
    // about a problem.
    EXPECT_TRUE(OutputErrList(window->session()));
    os::SetFileFailureForTest({});
    EXPECT_EQ(renamedTo, QStringList{path});
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(opened, QStringList{path});
    // The list took its name but its folder could not be synced: said, and opened.
    {
        QFile earlier(path);
        // Plain text stands in the list's place, so the file opening as a workbook at the end
        // proves that it was replaced.
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        earlier.write("previous list");
    }
    const QString folder = QDir(out.path()).absolutePath();
    // Fails the sync of the folder alone; syncs of files inside it still succeed. Both sides are
    // absolute paths so that they compare equal.
    os::SetSyncFailureForTest([&](const QString& p) { return QFileInfo(p).absoluteFilePath() == folder; });
    opened.clear();
    boxes.clear();
    EXPECT_TRUE(OutputErrList(window->session()));
    os::SetSyncFailureForTest({});
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(os::PlacedNotSyncedText(path, QString())))
        << boxes.last().text.toStdString();
    EXPECT_EQ(opened, QStringList{path});
    EXPECT_TRUE(xlsx::Workbook::open(path));
    // Hidden files are counted too, so no temporary file may remain beside the list.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

TEST_F(ErrListExcelTest, NoAnswerWritesNothingAndAMissingTemplateKeepsTheOldList)
{
    ASSERT_TRUE(open());
    runCheck();
    boxes.answer(vbNo);
    QTest::mouseClick(window->printButton(), Qt::LeftButton);
    boxes.clear();
    const QString path = out.file(QStringLiteral("生物種入力データチェック.xlsx"));
    EXPECT_FALSE(QFile::exists(path));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous list");
    }
    // Moved only now, after the window is open and checked, so that the missing template affects
    // the output alone.
    SetAppPath(out.path());  // no template here
    EXPECT_FALSE(OutputErrList(window->session()));
    // The missing template is said once (opening it gives no message of its own).
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("エラー種名一覧を作成できませんでした。"))) << boxes.last().text.toStdString();
    boxes.clear();
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("previous list"));
    // Covers both halves: neither the refused print nor the failed one opened a file.
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
}  // namespace fendle::test
