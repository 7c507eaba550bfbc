// The plankton reports as a surveyor makes them: the selection window
// (出力帳票選択) of the dam sample's aggregated plankton project lists every
// plankton report of 現地調査 and 整理, and choosing them all and pressing
// 帳票ファイル作成 writes one workbook each, none answered as not yet built.
// Also the report list itself: each pair of plankton 整理 reports holds one
// report of each kind, by the beginning of its name.

#include "reports/plankton/PlanktonReportFixture.h"

#include "reports/SelectionWindowDriver.h"
#include "reports/frame/ReportSelectionForm.h"
#include "reports/sheets/plankton/PlanktonKind.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

namespace fendle::test {
namespace {

class PlanktonSelectionTest : public PlanktonReportTest {};

TEST_F(PlanktonSelectionTest, EachPairOfPlanktonListsHoldsOneReportOfEachKind)
{
    startAggregated();
    std::map<int32_t, QString> names;
    auto rs = output->OpenRecordset(U("SELECT 帳票ID, 帳票名 FROM [T_帳票一覧] WHERE 様式=2 AND 帳票ID BETWEEN 701 AND 708"), kRsReadOnly);
    for (; !rs->Eof(); rs->MoveNext()) names[int32_t(vb::CLng(rs->Fields(0).Value()))] = rs->Fields(1).StrOr();
    ASSERT_EQ(names.size(), 8u);
    for (int32_t id = 701; id <= 707; id += 2) {
        SCOPED_TRACE(id);
        const auto a = PlanktonKindOf(names[id]), b = PlanktonKindOf(names[id + 1]);
        ASSERT_TRUE(a && b) << names[id].toStdString() << " / " << names[id + 1].toStdString();
        EXPECT_NE(*a, *b);
    }
}

TEST_F(PlanktonSelectionTest, TheWindowListsAndMakesEveryPlanktonReport)
{
    startAggregated();
    ASSERT_TRUE(GetKihonDataDam(project.code));
    report->ShowXlsSelect(project.code);
    f_XlsSelect* w = ReportLib.XlsSelectForm.data();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(fendle::test::WaitExposed(w));
    const struct {
        int yosiki;
        std::vector<int32_t> ids;
    } parts[] = {{1, {702, 703}}, {2, {701, 702, 703, 704, 705, 706, 707, 708}}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.yosiki);
        const QStringList chosen = ChooseReports(w, part.yosiki, part.ids);
        ASSERT_EQ(chosen.size(), int(part.ids.size()));
        for (const QString& name : chosen) QFile::remove(workbookPath(name));
        MakeChosenReports(w);
        if (HasFatalFailure()) return;
        for (const QString& name : chosen) EXPECT_TRUE(QFileInfo::exists(workbookPath(name))) << name.toStdString();
    }
}

}  // namespace
}  // namespace fendle::test
