// A surveyor opens the finished base-map project of the sample survey: its
// composition quadrats, rounds and species and its cross-section are there as
// entered, and the important-species list of the results menu acquires the
// important plants found in a quadrat and along the cross-section.

#include "entry/plants/CompositionQuadratForm.h"
#include "entry/plants/CompositionResultForm.h"
#include "entry/plants/CrossSectionResultForm.h"
#include "entry/plants/PlantMenus.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/InputAssist.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "species/DesignationSelection.h"
#include "species/ImportantSpeciesList.h"
#include "support/ImportantSpeciesAcquisition.h"
#include "support/ModalDriver.h"
#include "support/SampleDriver.h"
#include "support/SampleSurvey.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

// Runs two tests against the base-map project in both the river and the dam edition, one reading
// the stored tables and the quadrat form, the other the important-species list. Both start with
// openBaseMap, which records the project's code and returns the main menu. That order matters,
// because sectionCount binds the recorded code into its queries and would count rows of project 0
// before the project is opened. From the menu the tests go on by mouse clicks and find each window
// by its form name, so a window that did not open shows up as a null pointer.
class SamplePlantSectionsTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns from that function alone, so the flag has
        // to be asked before the program is loaded on a half-built fixture.
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
    // The base-map project opened from the main window's list.
    All_Main* openBaseMap()
    {
        // The code goes into the member, not a local, since the SQL checks need it after the menu
        // is open. A code of 0 is reported but does not end the helper; the caller's null check on
        // the menu does that.
        code = db->survey().project(3, 2).code;
        EXPECT_GT(code, 0);
        return OpenGroupDataMenu(code, dam());
    }
    // The statement must hold exactly one placeholder, the project code, and yield a single
    // number.
    long sectionCount(const QString& sql) { return vb::CLng(db->input().Scalar(sql, {Value(static_cast<int>(code))})); }

    int32_t code = 0;
};

TEST_P(SamplePlantSectionsTest, TheQuadratsRoundsAndCrossSectionAreStoredAsEntered)
{
    ScriptedMessages boxes;
    All_Main* menu = openBaseMap();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(sectionCount(QStringLiteral("SELECT Count(*) FROM T_植物組成調査地区 WHERE 業務コード = ?")), 2);
    // Quadrat 2's second side and its herb layer's second height were not measured (Null); it lies on level ground (0).
    EXPECT_EQ(sectionCount(QStringLiteral("SELECT Count(*) FROM T_植物組成調査地区 WHERE 業務コード = ? AND 調査地区 = 2 AND 概略面積1 = 10 AND "
                                          "概略面積2 IS NULL AND 傾斜 = 0 AND 高さ4a = 1.5 AND 高さ4b IS NULL AND 高さ1a IS NULL")),
              1);
    // Quadrat 1 is the counterpart with both sides, a slope of 5 and the second herb height filled
    // in, so the two queries together tell a stored 0 from a Null.
    EXPECT_EQ(sectionCount(QStringLiteral("SELECT Count(*) FROM T_植物組成調査地区 WHERE 業務コード = ? AND 調査地区 = 1 AND 概略面積2 = 10 AND 傾斜 = 5 AND 高さ4b = 2.5")),
              1);
    EXPECT_EQ(sectionCount(QStringLiteral("SELECT Count(*) FROM T_植物組成調査回 WHERE 業務コード = ? AND ファイル名 IN ('組成1.jpg', '組成2.jpg')")), 2);
    // Staff rows of different tables share one list and are told apart by registry number. Joining
    // the registry by table name keeps that number out of the test.
    EXPECT_EQ(sectionCount(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 l JOIN テーブル名称マスタ t ON l.テーブル番号 = t.テーブル番号 "
                                          "WHERE t.テーブル名称 = 'T_植物組成調査回' AND l.業務コード = ?")),
              4);
    // Result rows carry a setting ID and no project code, so the project is reached through the
    // setting. Rows without a species code are left out of the five.
    EXPECT_EQ(sectionCount(QStringLiteral("SELECT Count(*) FROM T_植物組成調査結果 r JOIN T_植物組成調査設定 s ON r.調査設定ID = s.調査設定ID "
                                          "WHERE s.業務コード = ? AND r.種コード IS NOT NULL")),
              5);
    EXPECT_EQ(sectionCount(QStringLiteral("SELECT Count(*) FROM T_植生断面調査回 WHERE 業務コード = ? AND ファイル名 = '断面1.jpg'")), 1);
    // The cross-section results hang on their round's 調査断面ID in the same way.
    EXPECT_EQ(sectionCount(QStringLiteral("SELECT Count(*) FROM T_植生断面調査結果 r JOIN T_植生断面調査回 k ON r.調査断面ID = k.調査断面ID "
                                          "WHERE k.業務コード = ? AND r.種コード IS NOT NULL")),
              5);
    // The second cross-section's round has no figure.
    EXPECT_EQ(sectionCount(QStringLiteral("SELECT Count(*) FROM T_植生断面調査回 WHERE 業務コード = ? AND 調査地区 = 2 AND Coalesce(ファイル名, '') = ''")), 1);
    // The quadrat form shows quadrat 1 as entered.
    QTest::mouseClick(menu->Command1[2], Qt::LeftButton);
    QApplication::processEvents();
    auto* genti = qobject_cast<StageMenu*>(FindOpenForm(QStringLiteral("Syo_M_Genti2")));
    ASSERT_NE(genti, nullptr);
    // EXPECT rather than ASSERT, so one run names each step that is closed.
    for (int step : {16, 3, 4, 5, 11, 6, 7}) EXPECT_TRUE(genti->Command1(step)->isEnabled()) << "step " << step;
    QTest::mouseClick(genti->Command1(3), Qt::LeftButton);
    auto* quadrats = qobject_cast<Syo_G_Tiku_Sosei*>(FindOpenForm(QStringLiteral("Syo_G_Tiku_Sosei")));
    ASSERT_NE(quadrats, nullptr);
    EXPECT_EQ(quadrats->QuadratList(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(quadrats->Text3->text(), QStringLiteral("Q-1"));
    // The dominant species is read from row 4 of the grid; the same ヨシ must stay out of the
    // important-species list in the next test.
    EXPECT_EQ(quadrats->vaSpread1->GetText(Syo_G_Tiku_Sosei::ColDominant, 4), QStringLiteral("ヨシ"));
    EXPECT_FALSE(quadrats->Combo8->currentText().isEmpty());
    EXPECT_FALSE(quadrats->Command1[0]->isEnabled());
    quadrats->close();
    // The script has been listening since before the project was opened, so a message from any
    // step above fails the test and its text is printed.
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
}

TEST_P(SamplePlantSectionsTest, TheImportantSpeciesListFindsACompositionAndACrossSectionSpecies)
{
    ScriptedMessages boxes;
    All_Main* menu = openBaseMap();
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->Command1[3], Qt::LeftButton);
    QApplication::processEvents();
    auto* seiri = qobject_cast<StageMenu*>(FindOpenForm(QStringLiteral("Syo_M_Seiri2")));
    ASSERT_NE(seiri, nullptr);
    // The designations of the two important plants (VU and NT).
    const QStringList names = AcquireImportantSpecies(seiri, {QStringLiteral("60001"), QStringLiteral("70001")}, boxes);
    EXPECT_TRUE(names.contains(QStringLiteral("タコノアシ"))) << names.join(u',').toStdString();    // quadrat 1
    EXPECT_TRUE(names.contains(QStringLiteral("カワラノギク"))) << names.join(u',').toStdString();  // the cross-section
    // ヨシ is quadrat 1's dominant species, so its absence shows that the list selects by
    // designation and does not simply repeat what was found.
    EXPECT_FALSE(names.contains(QStringLiteral("ヨシ")));
}

// Each test runs once per edition, and the edition's name becomes the suffix of the test name,
// which must therefore be unique and made of plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Editions, SamplePlantSectionsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
