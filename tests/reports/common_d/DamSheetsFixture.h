#pragma once
// Set-up of the tests of the common dam-edition sheets: the common sheets'
// fixture (a project's survey header on the shipped geography, output rows
// written as the edit phase writes them, a report made through the report
// run and reopened by our engine and openpyxl), the dam edition, and the
// printed-page checks of the workbooks a test names, converted together when
// the test ends.

#include "reports/PrintedPageChecks.h"
#include "reports/ReportCells.h"
#include "reports/common_a/CommonSheetsFixture.h"
#include "reports/frame/ReportDispatch.h"

#include <QTimer>

namespace fendle::test {

class DamSheetsTest : public CommonSheetsTest {
protected:
    void TearDown() override
    {
        printed.check();
        CommonSheetsTest::TearDown();
    }

    // The workbook of a made report is to print on `pages` pages.
    void expectPrinted(const QString& name, int pages, const QString& label)
    {
        printed.expect(reportFile(name), pages, label);
    }

    // The first pending events the module lets run bring the cancel.
    void cancelInTheModule()
    {
        ReportLib.DispatchForTest = [](int16_t yosiki, const ChohyoEntry& e) {
            QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
            return DispatchByYosiki(yosiki, e);
        };
    }

    // Makes a report by calling its entry as the run would, for a project the
    // report list offers no such report: the sheet of the dam workbook copied
    // into a fresh part, the entry called, the template sheet deleted and the
    // part saved as the report file when the entry gave True.
    bool runEntry(const QString& workbook, const QString& name, bool (*entry)(const QString&))
    {
        QFile::remove(reportFile(name));
        QDir().mkpath(QFileInfo(reportFile(name)).path());
        if (!ExcelApp()) StartExcel();
        ScriptedMessages boxes;
        boxes.answer(vbOK);
        bool made = OpenWorkbook(ReportLib.OutputWorkbook, reportFile(name), true, true) &&
                    ExlSheetCopy2(lib.file(S("フォームExl/") + workbook + S(".xlsx")), ReportLib.OutputWorkbook, name,
                                  ReportLib.TemplateSheetName);
        ReportLib.PartNote.clear();
        made = made && entry(name);
        messages = boxes.calls();
        lastMessage = boxes.count() ? boxes.last().text : ReportLib.PartNote;
        if (made) {
            DeleteSheet(ReportLib.OutputWorkbook, ReportLib.TemplateSheetName);
            made = SaveWorkbook(ReportLib.OutputWorkbook, reportFile(name));
        }
        CloseWorkbook(ReportLib.OutputWorkbook);
        if (!made) QFile::remove(reportFile(name));
        return made;
    }

    // The error boxes of the last run.
    QStringList errorBoxes() const
    {
        QStringList out;
        for (const MessageBoxCall& c : messages)
            if (c.title == S("エラーメッセージ")) out << c.text;
        return out;
    }

    // n lines of text, for rows of a known fitted height.
    static QString Lines(int n)
    {
        QStringList l;
        for (int i = 1; i <= n; ++i) l << S("備考%1行目").arg(i);
        return l.join(u'\n');
    }

    static double RowsHeight(const xlsx::Worksheet* ws, long r1, long r2)
    {
        double h = 0;
        for (long r = r1; r <= r2; ++r) h += ws->rowHeight(int(r));
        return h;
    }

    static bool BottomMedium(const MadeReport& m, long row, long col)
    {
        return m.cells.value(A1(row, col)).toObject().value(S("border")).toArray().at(3).toString() == S("medium");
    }

    PrintedPageChecks printed{QStringLiteral("common_d_")};
};

}  // namespace fendle::test
