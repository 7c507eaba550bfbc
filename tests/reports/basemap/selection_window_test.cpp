// The base-map field sheets as a surveyor makes them: the selection window
// (出力帳票選択) of the river sample's aggregated base-map project lists the
// water-area and structure sheets under 現地調査, and choosing them all and
// pressing 帳票ファイル作成 writes one workbook each, none answered as not
// yet built.

#include "reports/basemap/BaseMapReportFixture.h"

#include "reports/SelectionWindowDriver.h"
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
    ASSERT_TRUE(fendle::test::WaitExposed(w));
    const std::vector<const WaterAreaMember*> members = {&kRiffle, &kStillWater, &kInflow, &kBankProtection, &kCrossStructure};
    std::vector<int32_t> ids;
    for (const WaterAreaMember* m : members) ids.push_back(m->id);
    const QStringList chosen = ChooseReports(w, 1, ids);
    ASSERT_EQ(chosen.size(), int(members.size()));
    for (size_t i = 0; i < members.size(); ++i) EXPECT_EQ(chosen[int(i)], U(members[i]->sheet));
    for (const QString& name : chosen) QFile::remove(workbookPath(name));
    MakeChosenReports(w);
    if (HasFatalFailure()) return;
    for (const QString& name : chosen) EXPECT_TRUE(QFileInfo::exists(workbookPath(name))) << name.toStdString();
}

}  // namespace
}  // namespace fendle::test
