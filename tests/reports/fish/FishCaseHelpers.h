#pragma once
// Small helpers the fish report tests share: names from the shipped catalog,
// the print area's last row, the text of a run of cells, the list rows of a
// field sheet's pages against its template page, and a cancel that comes
// while a module writes its sheet.

#include "reports/ReportCells.h"
#include "reports/frame/ReportLibrary.h"

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace fendle::test {

// The first n fish species of the shipped catalog, in catalog order.
inline QStringList CatalogFishNames(Database& catalog, int n)
{
    QStringList names;
    auto rs = catalog.OpenRecordset(QStringLiteral("SELECT 種和名 FROM 種 WHERE 魚類=True AND 削除フラグ=False ORDER BY 整列番号"),
                                    kRsReadOnly);
    for (; !rs->Eof() && names.size() < n; rs->MoveNext())
        if (!rs->Fields(0).StrOr().isEmpty()) names << rs->Fields(0).StrOr();
    return names;
}

// The merged areas lying within row `row`, as column spans.
inline std::vector<std::pair<int, int>> MergesWithinRow(const xlsx::Worksheet* ws, int row)
{
    std::vector<std::pair<int, int>> spans;
    for (const xlsx::CellRect& m : ws->merges())
        if (m.r1 == row && m.r2 == row) spans.emplace_back(m.c1, m.c2);
    std::sort(spans.begin(), spans.end());
    return spans;
}

// Every page of a written field sheet (pages of pageRows rows down to the
// print area's end) prints its list rows firstRow … lastRow as the template
// page does: each row it shows has the template row's merged areas and holds
// every text of that row (the line numbers), whether the list wrote on it,
// left it for the next page or never reached it. Returns the pages read.
inline int ExpectListRowsAsTemplate(const xlsx::Worksheet* ws, const QString& sheetName, int pageRows, int firstRow,
                                    int lastRow, int lastColumn)
{
    QString why;
    const auto tpl = xlsx::Workbook::open(ReportLib.TemplatePath, &why);
    EXPECT_TRUE(tpl) << why.toStdString();
    const xlsx::Worksheet* page = tpl ? tpl->sheet(sheetName) : nullptr;
    EXPECT_TRUE(page) << sheetName.toStdString();
    if (!page) return 0;
    const int pages = int(PrintAreaLastRow(ws) / pageRows);
    for (int p = 0; p < pages; ++p)
        for (int r = firstRow; r <= lastRow; ++r) {
            const int row = p * pageRows + r;
            if (ws->rowHidden(row) || ws->rowHeight(row) <= 0) continue;
            SCOPED_TRACE(QStringLiteral("page %1, row %2 (sheet row %3)").arg(p + 1).arg(r).arg(row).toStdString());
            EXPECT_EQ(MergesWithinRow(ws, row), MergesWithinRow(page, r));
            for (int c = 1; c <= lastColumn; ++c)
                if (!page->text(r, c).isEmpty()) EXPECT_EQ(ws->text(row, c), page->text(r, c)) << A1(row, c).toStdString();
        }
    return pages;
}

// Sets the run's cancel flag (as the progress window's cancel button does)
// once the report sheet `sheetName` exists, that is while its module writes it.
class CancelWhileWriting {
public:
    explicit CancelWhileWriting(const QString& sheetName)
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this, sheetName] {
            if (ReportLib.OutputWorkbook && ReportLib.OutputWorkbook->sheet(sheetName)) {
                ReportLib.CancelFlag = true;
                fired_ = true;
                timer_.stop();
            }
        });
        timer_.start();
    }
    bool fired() const { return fired_; }

private:
    QTimer timer_;
    bool fired_ = false;
};

}  // namespace fendle::test
