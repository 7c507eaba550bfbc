// The benthic and plankton district form (底生地区データ入力,
// 動植物プランクトン地区データ入力) over the sample survey, opened from the
// field menu: a save the database refuses keeps 保存 on and the edit in its
// box, and clicking another district then asks whether to save, as the
// district forms of the other groups do. Nothing of the refused edit is
// stored.

#include "support/GridTyping.h"
#include "support/RawSql.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace fendle::test {
namespace {

// Runs its test once for SampleEdition::River and once for SampleEdition::Dam; the edition decides
// the sample survey walked and which of the two windows must turn up in it.
class DistrictFailedSaveTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // LoadProgram would run on a half-built fixture.
        if (!HasFatalFailure()) LoadProgram();
    }
};

// Walks the stage windows for each form, makes SQLite refuse the update, and checks the form
// against the rows read straight from the input file. The order matters: read the rows, set the
// trigger, edit, save, then change district.
TEST_P(DistrictFailedSaveTest, ARefusedSaveKeepsSaveOnAndLeavingTheDistrictAsks)
{
    struct Form {
        const char16_t* window;
        const char16_t* table;
        int group;
    };
    const Form forms[] = {{u"Tei_G_Tiku", u"T_底生調査地区", 2}, {u"Ptn_G_Tiku", u"T_プランクトン調査地区", 7}};
    // Holds the windows that were really tested, so a walk that never meets its window fails at
    // the end instead of passing with nothing checked.
    std::set<QString> worked;
    ScriptedMessages boxes;
    for (const Form& form : forms) {
        const QString window = QString::fromUtf16(form.window);
        const QString table = QString::fromUtf16(form.table);
        WalkStageWindows(
            db->survey(), dam(),
            [&](const QString& name, const std::function<WalkedWindow()>& open) {
                // The return comes before open(), so other windows are not opened here, and a
                // window met a second time is not tested again.
                if (name != window || worked.count(name)) return;
                SCOPED_TRACE(name.toStdString());
                WalkedWindow o = open();
                ASSERT_TRUE(o.window);
                QWidget* w = o.window;
                SpreadGrid* units = UnitList(w);
                ASSERT_NE(units, nullptr) << "the sample's project lists two districts";
                ShowUnit(w, 1);
                auto* nameBox = w->findChild<QLineEdit*>(QStringLiteral("Text4"));
                QPushButton* save = SaveButton(w);
                ASSERT_TRUE(nameBox && save);
                const QStringList before = RawFileRows(AppConfig.InputDbPath, QStringLiteral("SELECT 地区名 FROM [%1] ORDER BY 調査地区").arg(table));
                // The trigger fires on UPDATE only, so the form can still read its districts.
                // RAISE(ABORT) makes the statement fail and undoes what it had changed.
                RawInputSql(QStringLiteral("CREATE TRIGGER refuse_district BEFORE UPDATE ON [%1] BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(table));
                boxes.clear();
                TypeBox(nameBox, QStringLiteral("保存されない地区名"));
                ASSERT_TRUE(save->isEnabled());
                QTest::mouseClick(save, Qt::LeftButton);
                QApplication::processEvents();
                EXPECT_EQ(boxes.count(), 1) << boxes.texts().join(u'|').toStdString();
                EXPECT_TRUE(save->isEnabled()) << "a refused save turned 保存 off";
                EXPECT_EQ(nameBox->text(), QStringLiteral("保存されない地区名"));
                EXPECT_EQ(RawFileRows(AppConfig.InputDbPath, QStringLiteral("SELECT 地区名 FROM [%1] ORDER BY 調査地区").arg(table)), before);

                // Another district clicked: the form asks; キャンセル stays.
                boxes.clear();
                // The answer is queued first because the question comes up inside ShowUnit.
                boxes.answer(vbCancel);
                ShowUnit(w, 2);
                EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("データが変更されています。\r\n保存しますか？")});
                EXPECT_EQ(nameBox->text(), QStringLiteral("保存されない地区名"));
                EXPECT_TRUE(save->isEnabled());
                // A trigger name is unique within a SQLite database, so one left behind would make
                // the next form's CREATE TRIGGER fail on the same file.
                RawInputSql(QStringLiteral("DROP TRIGGER refuse_district"));
                boxes.clear();
                save->setEnabled(false);  // closed without a question
                // Reached only if no ASSERT above has left the callback; a form that stopped early
                // is therefore missing from the final comparison too.
                worked.insert(name);
                CloseWalked(o);
            },
            [&](const SampleProject& p) { return p.group == form.group; });
    }
    const std::set<QString> expected = dam() ? std::set<QString>{QStringLiteral("Tei_G_Tiku"), QStringLiteral("Ptn_G_Tiku")}
                                             : std::set<QString>{QStringLiteral("Tei_G_Tiku")};
    EXPECT_EQ(worked, expected);
}

INSTANTIATE_TEST_SUITE_P(Editions, DistrictFailedSaveTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
