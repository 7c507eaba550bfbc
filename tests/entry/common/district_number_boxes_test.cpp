// The distance and gradient boxes of every district window over the sample
// survey (support/DistrictNumberBoxes.h), worked with QTest: a click into
// each selects its whole text, a digit then pressed is the new value, and
// 保存 stores it. The real display's clicks and keys:
// tests/display/district_number_click_test.cpp.

#include "support/DistrictNumberBoxes.h"
#include "support/SampleWindowsFixture.h"

#include <QTest>

#include <iostream>

namespace fendle::test {
namespace {

class DistrictNumberBoxesTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

TEST_P(DistrictNumberBoxesTest, AClickSelectsADistanceOrGradientWholeAndADigitReplacesIt)
{
    const WindowReady ready = [](QWidget* w) {
        w->activateWindow();
        return true;
    };
    const BoxClick click = [](QLineEdit* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        return true;
    };
    const DigitPress press = [](QChar digit) {
        QWidget* to = QApplication::focusWidget();
        if (!to) return false;
        QTest::keyClick(to, static_cast<Qt::Key>(Qt::Key_0 + digit.digitValue()), Qt::NoModifier);
        return true;
    };
    DistrictNumberBoxesSwept swept;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        SweepDistrictNumberBoxes(*db, name, open, dam(), ready, click, press, swept);
    });
    EXPECT_EQ(swept.windows, DistrictNumberWindowNames(dam())) << "windows of the table the walk did not reach";
    EXPECT_TRUE(swept.findings.isEmpty()) << swept.findings.join(u'\n').toStdString();
    std::cout << "district number boxes (" << (dam() ? "dam" : "river") << "): " << swept.boxes << " boxes of " << swept.windows.size() << " windows\n";
}

INSTANTIATE_TEST_SUITE_P(Editions, DistrictNumberBoxesTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
