// The plankton round's surface water quality below its first row (水温, DO,
// クロロフィルa and 透明度 of round 1-1 of the dam sample), which the window
// sweep (tests/integration/empty_measurements_test.cpp) does not reach: it
// works the first row of a grid column (pH), and with it every other
// measurement of the benthic and plankton windows. Each row as a surveyor
// leaves it empty or types 0, the round opened from the field-survey menu:
// stored Null, shown empty, saved again Null, the other rows kept; a typed
// 0 stored 0 and shown as 0.0.

#include "entry/benthic/PlanktonRoundForm.h"
#include "entry/common/StageMenu.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/UpdateNotices.h"
#include "support/EmptyMeasures.h"
#include "support/GridTyping.h"
#include "support/MainWindowSteps.h"
#include "support/SampleWindowsFixture.h"
#include "support/StageWindowWalk.h"

#include <QPushButton>
#include <QTest>

namespace fendle::test {
namespace {

class PlanktonMeasurementsTest : public SampleWindowsTest {};

// Plankton is surveyed in the dam edition only.
TEST_P(PlanktonMeasurementsTest, TheWaterQualityBelowItsFirstRowKeepsEmptyAndZeroApart)
{
    LoadProgram();
    const SampleProject* p = db->survey().find(kBunyaPlankton, 1);
    ASSERT_TRUE(p);
    All_Main* menu = OpenGroupDataMenu(p->code, true);
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->Command1[2], Qt::LeftButton);
    QApplication::processEvents();
    auto* field = qobject_cast<StageMenu*>(FindOpenForm(QStringLiteral("Ptn_M_Genti")));
    ASSERT_NE(field, nullptr);

    // The round's window from its step, round 1-1 chosen.
    const auto open = [field]() -> QWidget* {
        QPushButton* button = field->Command1(3);
        EXPECT_TRUE(button && button->isEnabled());
        if (!button) return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        auto* f = qobject_cast<Ptn_G_Kai*>(FindOpenForm(QStringLiteral("Ptn_G_Kai")));
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        const int row = f->FindRow(1, 1);
        EXPECT_GT(row, 0) << "round 1-1 is listed";
        f->SS_Kai->SetActiveCell(3, row);
        QApplication::processEvents();
        return f;
    };
    const MeasureForm form{open,
                           [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command1(0)")), Qt::LeftButton); },
                           [](QWidget* w) { TypeBox(qobject_cast<Ptn_G_Kai*>(w)->Text1, QStringLiteral("再保存")); },
                           [](QWidget* w) { CloseWalkedWindow(w); }};
    const auto quality = [](QWidget* w) -> SpreadGrid* { return qobject_cast<Ptn_G_Kai*>(w)->vaSpread1; };
    std::vector<MeasureCase> cases;
    const std::pair<int, const char*> rows[] = {{WaterQualityGrid::RowTemperature, "水温"},
                                                {WaterQualityGrid::RowDO, "DO"},
                                                {WaterQualityGrid::RowChlorophyll, "クロロフィルa"},
                                                {WaterQualityGrid::RowTransparency, "透明度"}};
    for (const auto& [row, column] : rows) {
        const QString name = QString::fromUtf8(column);
        cases.push_back({name, QStringLiteral("7.5"), CellEntry(quality, 1, row), CellText(quality, 1, row),
                         [this, name, code = p->code]() {
                             return db->input().Scalar(QStringLiteral("SELECT ") + name +
                                                           QStringLiteral(" FROM T_プランクトン調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1"),
                                                       {Value(code)});
                         },
                         QStringLiteral("0.0")});
    }
    ScriptedMessages boxes;
    CheckEmptyAndZeroMeasures(form, cases);
}

INSTANTIATE_TEST_SUITE_P(Editions, PlanktonMeasurementsTest, ::testing::Values(SampleEdition::Dam),
                         [](const testing::TestParamInfo<SampleEdition>& i) { return SampleEditionName(i.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
