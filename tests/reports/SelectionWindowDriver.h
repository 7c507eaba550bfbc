#pragma once
// The selection window (出力帳票選択) as a surveyor uses it: pick a 様式,
// click the reports of a list of 帳票ID, press 帳票ファイル作成 and answer
// the closing question.

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportSelectionForm.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/c_Tabulon_40.h"
#include "support/ScriptedMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace fendle::test {

// Chooses 様式 yosiki and clicks the reports of `ids` in the list; their
// names as listed, in the order of ids (a report that is not listed fails
// the test and is left out).
inline QStringList ChooseReports(f_XlsSelect* w, int yosiki, const std::vector<int32_t>& ids)
{
    QTest::mouseClick(w->optYosiki[size_t(yosiki)], Qt::LeftButton, {},
                      QPoint(8, w->optYosiki[size_t(yosiki)]->height() / 2));
    QStringList chosen;
    for (int32_t id : ids) {
        int row = -1;
        for (int r = 0; r < w->lstFormat->count(); ++r)
            if (w->lstFormat->item(r)->data(Qt::UserRole).toInt() == id) row = r;
        EXPECT_GE(row, 0) << id << " is listed";
        if (row < 0) continue;
        w->lstFormat->scrollToItem(w->lstFormat->item(row));
        QTest::mouseClick(w->lstFormat->viewport(), Qt::LeftButton, {},
                          w->lstFormat->visualItemRect(w->lstFormat->item(row)).center());
        chosen << w->lstFormat->item(row)->text();
    }
    return chosen;
}

// Presses 帳票ファイル作成; the run is to ask only its closing question
// ("終了しました。…"), answered No.
inline void MakeChosenReports(f_XlsSelect* w)
{
    ScriptedMessages boxes;
    boxes.answer(vbNo);  // "出力した帳票を開きますか？"
    ASSERT_TRUE(w->cmdCreateXls[0]->isEnabled());
    QTest::mouseClick(w->cmdCreateXls[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1) << "only the run's closing question";
    for (const MessageBoxCall& c : boxes.calls())
        EXPECT_TRUE(c.text.startsWith(QStringLiteral("終了しました。"))) << c.text.toStdString();
}

// The whole way for one report: the project's header read for its edition,
// the selection window opened, 様式 yosiki and report id chosen (listed as
// sheetName), the report made; true when its workbook (path, removed first)
// is there.
inline bool MakeReportThroughWindow(c_Tabulon_40& report, int32_t code, bool dam, int yosiki, int32_t id,
                                    const QString& sheetName, const QString& path)
{
    EXPECT_TRUE(dam ? GetKihonDataDam(code) : GetKihonData(code));
    report.ShowXlsSelect(code);
    f_XlsSelect* w = ReportLib.XlsSelectForm.data();
    EXPECT_NE(w, nullptr);
    if (!w || !fendle::test::WaitExposed(w)) return false;
    EXPECT_EQ(ChooseReports(w, yosiki, {id}), QStringList{sheetName});
    QFile::remove(path);
    MakeChosenReports(w);
    return QFileInfo::exists(path);
}

}  // namespace fendle::test
