#pragma once
// Small helpers the fish report tests share: names from the shipped catalog,
// the print area's last row, the text of a run of cells, and a cancel that
// comes while a module writes its sheet.

#include "reports/ReportCells.h"
#include "reports/frame/ReportLibrary.h"

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <memory>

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
