// Workbooks written by other programs open through our engine: one the
// office suite (LibreOffice Calc) made from a CSV file, one of ours a
// surveyor re-saved in it, and one openpyxl wrote (a small workbook made
// by a python3 -c script here, beside the larger one of
// ReadsAWorkbookOfAnotherWriter). Their zip packages carry what those
// writers put in the headers of each part (a data descriptor after the data,
// sizes left out of the local header), which the package check must take
// for what it is; their cells and sheet names read as written.

#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "platform/xlsx/Zip.h"
#include "support/OfficeConvert.h"
#include "support/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::xlsx;

namespace {

void writeUtf8(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

TEST(OfficeWrittenWorkbook, ACsvFileSavedAsAWorkbookByTheOfficeSuiteOpens)
{
    ASSERT_TRUE(test::OfficeSuiteInstalled()) << test::OfficeSuiteMissing();  // scripts/setup installs it
    test::TempFolder tmp;
    const QString csv = tmp.file(QStringLiteral("地区別.csv"));
    writeUtf8(csv, QStringLiteral("調査地区,個体数,全長\n利根川上流,12,35.5\n\"鬼怒川, 中流\",0,\n"));
    ASSERT_TRUE(QDir().mkpath(tmp.file(QStringLiteral("out"))));
    QString why;
    const QString book = test::ConvertWithOfficeSuite(csv, QStringLiteral("xlsx"), tmp.file(QStringLiteral("out")), &why,
                                                      QStringLiteral("CSV:44,34,76,1"));
    ASSERT_FALSE(book.isEmpty()) << why.toStdString();
    QMap<QString, QByteArray> parts;
    ASSERT_TRUE(readZip(book, &parts, &why)) << why.toStdString();
    auto wb = Workbook::open(book, &why);
    ASSERT_TRUE(wb) << why.toStdString();
    EXPECT_EQ(wb->sheetNames(), QStringList{QStringLiteral("地区別")});
    Worksheet* ws = wb->sheet(1);
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->text(1, 1), QStringLiteral("調査地区"));
    EXPECT_EQ(ws->text(1, 3), QStringLiteral("全長"));
    EXPECT_EQ(ws->text(2, 1), QStringLiteral("利根川上流"));
    EXPECT_DOUBLE_EQ(ws->cells(2, 2).number(), 12);
    EXPECT_DOUBLE_EQ(ws->cells(2, 3).number(), 35.5);
    EXPECT_EQ(ws->text(3, 1), QStringLiteral("鬼怒川, 中流"));
    EXPECT_DOUBLE_EQ(ws->cells(3, 2).number(), 0);
    EXPECT_EQ(ws->text(3, 3), QString());
}

TEST(OfficeWrittenWorkbook, OneOfOursReSavedByTheOfficeSuiteKeepsItsSheetsAndCells)
{
    ASSERT_TRUE(test::OfficeSuiteInstalled()) << test::OfficeSuiteMissing();  // scripts/setup installs it
    test::TempFolder tmp;
    const QString ours = tmp.file(QStringLiteral("調査票.xlsx"));
    {
        auto wb = Workbook::create();
        Worksheet* ws = wb->sheet(1);
        ASSERT_TRUE(wb->renameSheet(ws, QStringLiteral("現地調査票")));
        ws->setText(1, 1, QStringLiteral("魚類 現地調査票"));
        ws->merge(CellRect{1, 1, 1, 4});
        ws->setText(3, 1, QStringLiteral("001"));  // a code kept as text
        ws->setText(3, 2, QStringLiteral("アユ"));
        ws->setNumber(3, 3, 14.5);
        ws->setBorderLineStyle(CellRect{3, 1, 3, 4}, xlEdgeBottom, xlContinuous);
        Worksheet* second = wb->addSheet(QStringLiteral("集計"));
        ASSERT_TRUE(second);
        second->setNumber(2, 2, 1234);
        QString why;
        ASSERT_TRUE(wb->saveAs(ours, &why)) << why.toStdString();
    }
    ASSERT_TRUE(QDir().mkpath(tmp.file(QStringLiteral("resaved"))));
    QString why;
    const QString resaved = test::ConvertWithOfficeSuite(ours, QStringLiteral("xlsx:Calc MS Excel 2007 XML"),
                                                         tmp.file(QStringLiteral("resaved")), &why);
    ASSERT_FALSE(resaved.isEmpty()) << why.toStdString();
    auto wb = Workbook::open(resaved, &why);
    ASSERT_TRUE(wb) << why.toStdString();
    EXPECT_EQ(wb->sheetNames(), (QStringList{QStringLiteral("現地調査票"), QStringLiteral("集計")}));
    Worksheet* ws = wb->sheet(1);
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->text(1, 1), QStringLiteral("魚類 現地調査票"));
    EXPECT_EQ(ws->mergeArea(1, 3), (CellRect{1, 1, 1, 4}));
    EXPECT_TRUE(ws->isText(3, 1));
    EXPECT_EQ(ws->text(3, 1), QStringLiteral("001"));
    EXPECT_EQ(ws->text(3, 2), QStringLiteral("アユ"));
    EXPECT_DOUBLE_EQ(ws->cells(3, 3).number(), 14.5);
    EXPECT_EQ(ws->cells(3, 2).borderLineStyle(xlEdgeBottom), xlContinuous);
    EXPECT_DOUBLE_EQ(wb->sheet(2)->cells(2, 2).number(), 1234);
}

TEST(OfficeWrittenWorkbook, ASmallWorkbookOfOpenpyxlOpens)
{
    test::TempFolder tmp;
    const QString book = tmp.file(QStringLiteral("small.xlsx"));
    const test::ReaderRun written = test::runReaderScript(QStringLiteral(R"(
import sys
from openpyxl import Workbook
wb = Workbook()
ws = wb.active
ws.title = "地点"
ws["A1"] = "地点名"
ws["B1"] = "水温"
ws["A2"] = "藤原ダム湖"
ws["B2"] = 12.5
ws["A3"] = "0042"
wb.create_sheet("備考")["C4"] = "増水の跡あり"
wb.save(sys.argv[1])
)"),
                                                          {book}, true, {{QStringLiteral("openpyxl"), QStringLiteral("python3-openpyxl")}});
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    QString why;
    auto wb = Workbook::open(book, &why);
    ASSERT_TRUE(wb) << why.toStdString();
    EXPECT_EQ(wb->sheetNames(), (QStringList{QStringLiteral("地点"), QStringLiteral("備考")}));
    Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(1, 1), QStringLiteral("地点名"));
    EXPECT_EQ(ws->text(2, 1), QStringLiteral("藤原ダム湖"));
    EXPECT_DOUBLE_EQ(ws->cells(2, 2).number(), 12.5);
    EXPECT_TRUE(ws->isText(3, 1));
    EXPECT_EQ(ws->text(3, 1), QStringLiteral("0042"));
    EXPECT_EQ(wb->sheet(QStringLiteral("備考"))->text(4, 3), QStringLiteral("増水の跡あり"));
}

}  // namespace
