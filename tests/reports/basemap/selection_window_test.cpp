// The base-map field sheets as a surveyor makes them: the selection window
// (出力帳票選択) of the river sample's aggregated base-map project lists the
// water-area and structure sheets under 現地調査, and choosing them all and
// pressing 帳票ファイル作成 writes one workbook each, none answered as not
// yet built.

#include "reports/basemap/BaseMapReportFixture.h"

#include "reports/frame/ReportSelectionForm.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace fendle::test {
namespace {

class BaseMapSelectionTest : public BaseMapReportTest {};

TEST_F(BaseMapSelectionTest, TheWindowListsAndMakesEveryWaterAreaSheet)
{
    startAggregated();
    ASSERT_TRUE(GetKihonData(project.code));
    report->ShowXlsSelect(project.code);
    f_XlsSelect* w = ReportLib.XlsSelectForm.data();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->optYosiki[1], Qt::LeftButton, {}, QPoint(8, w->optYosiki[1]->height() / 2));
    QStringList chosen;
    for (const WaterAreaMember* m : {&kRiffle, &kStillWater, &kInflow, &kBankProtection, &kCrossStructure}) {
        int row = -1;
        for (int r = 0; r < w->lstFormat->count(); ++r)
            if (w->lstFormat->item(r)->data(Qt::UserRole).toInt() == m->id) row = r;
        ASSERT_GE(row, 0) << m->id << " is listed";
        EXPECT_EQ(w->lstFormat->item(row)->text(), U(m->sheet));
        w->lstFormat->scrollToItem(w->lstFormat->item(row));
        QTest::mouseClick(w->lstFormat->viewport(), Qt::LeftButton, {},
                          w->lstFormat->visualItemRect(w->lstFormat->item(row)).center());
        chosen << w->lstFormat->item(row)->text();
    }
    for (const QString& name : chosen) QFile::remove(workbookPath(name));
    ScriptedMessages boxes;
    boxes.answer(vbNo);  // "出力した帳票を開きますか？"
    ASSERT_TRUE(w->cmdCreateXls[0]->isEnabled());
    QTest::mouseClick(w->cmdCreateXls[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1) << "only the run's closing question";
    for (const MessageBoxCall& c : boxes.calls())
        EXPECT_TRUE(c.text.startsWith(U("終了しました。"))) << c.text.toStdString();
    for (const QString& name : chosen) EXPECT_TRUE(QFileInfo::exists(workbookPath(name))) << name.toStdString();
}

}  // namespace
}  // namespace fendle::test
