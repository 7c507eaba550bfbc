#pragma once
// What a report run leaves open after a test: the selection and progress
// windows, the spreadsheet session and the library's state.

#include "foundation/ExcelOps.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportSelectionForm.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace fendle::test {

inline void CloseReportWindows()
{
    // Deleting a window deletes its pop-up menu, itself a top-level widget: hold guards first.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<f_XlsSelect*>(w) || qobject_cast<f_Prog*>(w)) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
    QuitExcel();
    ReportLib = ReportLibraryState{};
}

}  // namespace fendle::test
