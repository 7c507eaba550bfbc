// The survey overview sheet: what is stored, the plankton layout with its
// hidden box, the focus rule of changes, deletion and failed saves.

#include "projects/SurveyOverview.h"

#include "GeoTestKit.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/Settings.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;
using namespace fendle::vb;

namespace {

// Types into the overview sheet as a user would, clicks save or delete, and compares the stored
// row with the state of the buttons. The sheet takes its survey, title and layout from the globals
// set by project(), so that call has to come before the window is built. A text change counts as
// an edit only while its box has the focus, which is why the tests go through typeInto() instead
// of setting the text. The edit state in turn decides whether saving is enabled and whether
// closing asks a question.
class OverviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 調査管理番号, 業務名, 調査年度, 分野コード, 種別コード) "
                                          "VALUES (7, 'R2024_3_45_1_A1001', '荒川魚類調査', 2024, 1, 1)"));
        project(1, 1);
        AppConfig.Systemflag = 0;
    }
    void TearDown() override
    {
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
        AppConfig.Systemflag = 0;
    }
    // Switches the current survey in the globals only; the database row keeps group 1 and type 1.
    // Systemflag is left alone, so a test can set it before or after this call.
    void project(int bunya, int syubetu)
    {
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = 7;
        CurrentGyomu.業務名 = QStringLiteral("荒川魚類調査");
        CurrentGyomu.調査年度 = 2024;
        CurrentGyomu.分野コード = static_cast<int16_t>(bunya);
        CurrentGyomu.種別コード = static_cast<int16_t>(syubetu);
        SurveyContext.業務コード = 7;
        SurveyContext.分野コード = static_cast<int16_t>(bunya);
    }
    // Replaces the content of the box by key events. The window is activated and events are run
    // first, so that the box really has the focus when the keys arrive. Japanese characters have
    // no key code of their own, so they travel as the text of an unknown key. An empty text just
    // empties the box.
    static void typeInto(QPlainTextEdit* box, const QString& text)
    {
        box->window()->activateWindow();
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // A column name cannot be an SQL parameter, so it is put into the text; call it with fixed
    // names.
    Value stored(const char* column)
    {
        return db.input().Scalar(QStringLiteral("SELECT %1 FROM T_現地調査結果の概要 WHERE 業務コード = 7").arg(QString::fromUtf8(column)));
    }
    long rows() { return CLng(db.input().Scalar(QStringLiteral("SELECT Count(*) FROM T_現地調査結果の概要"))); }
    TestDatabases db;
};

TEST_F(OverviewTest, SaveEmptyAndFilledTexts)
{
    ScriptedMessages boxes;
    // The window deletes itself on closing, so a QPointer watches it and turns null when it is
    // gone; a unique_ptr would delete it a second time.
    QPointer<CyosaGaiyo> f = new CyosaGaiyo();
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("魚類現地調査の概要"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // Text put in by the program does not count as a change.
    f->txtGaiyou->setPlainText(QStringLiteral("プログラムの文"));
    EXPECT_FALSE(f->IsChanged());
    typeInto(f->txtGaiyou, QStringLiteral("x"));
    ASSERT_TRUE(f->IsChanged());
    typeInto(f->txtGaiyou, QString());
    // The x typed and removed leaves both boxes empty but the sheet changed, so saving is
    // possible.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(rows(), 1);
    // Empty boxes are stored as Null, not as empty strings, and the row is created all the same.
    EXPECT_TRUE(stored("概要").isNull());
    EXPECT_TRUE(stored("重要種に関する情報").isNull());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Command1[2]->isEnabled());

    typeInto(f->txtGaiyou, QStringLiteral("アユの遡上を確認した。"));
    typeInto(f->Txt_Tokuteisyu, QStringLiteral("スナヤツメ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The second save has to update the row of survey 7, not add another.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(CStr(stored("概要")), QStringLiteral("アユの遡上を確認した。"));
    EXPECT_EQ(CStr(stored("重要種に関する情報")), QStringLiteral("スナヤツメ"));
    KeepScreenshot(f.data(), QStringLiteral("CyosaGaiyo"));

    // Cancelled deletion keeps the unsaved edit guarded by the closing question.
    typeInto(f->txtGaiyou, QStringLiteral("書きかけ"));
    boxes.answer(vbCancel);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("削除します。"));
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(f->IsChanged());
    boxes.answer(vbNo);
    f->close();
    QApplication::processEvents();
    // Answering No to the closing question keeps the window. This is asserted because the steps
    // below use the pointer.
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());

    // Confirmed deletion empties both boxes and leaves nothing to save.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(f->txtGaiyou->toPlainText().isEmpty());
    // Deletion empties the boxes from the program, which must not count as a new edit.
    EXPECT_FALSE(f->IsChanged());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    const int before = boxes.count();
    f->close();
    QApplication::processEvents();
    EXPECT_TRUE(f.isNull());
    // With nothing unsaved, closing asks no question, so the number of messages stays the same.
    EXPECT_EQ(boxes.count(), before);
}

TEST_F(OverviewTest, PlanktonLayoutKeepsTheHiddenText)
{
    ScriptedMessages boxes;
    project(7, 1);
    // The row exists before the window opens, so the sheet loads both texts although it shows one
    // box.
    db.input().Execute(QStringLiteral("INSERT INTO T_現地調査結果の概要 (業務コード, 概要, 重要種に関する情報) VALUES (7, '旧概要', '旧重要種')"));
    auto f = std::make_unique<CyosaGaiyo>();
    f->show();
    EXPECT_EQ(f->windowTitle(), GetBunyaDisplayName() + QStringLiteral("現地調査の概要"));
    // Without this check an empty display name would satisfy the comparison above on both sides.
    EXPECT_GT(f->windowTitle().size(), QStringLiteral("現地調査の概要").size());
    EXPECT_FALSE(f->Txt_Tokuteisyu->isVisible());
    EXPECT_FALSE(f->lblTokuteisyu->isVisible());
    // The smaller layout is 421 high.
    EXPECT_EQ(f->height(), 6315 / 15);
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    typeInto(f->txtGaiyou, QStringLiteral("新概要"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(CStr(stored("概要")), QStringLiteral("新概要"));
    // A save that treated the hidden box as empty would wipe this text.
    EXPECT_EQ(CStr(stored("重要種に関する情報")), QStringLiteral("旧重要種"));
    KeepScreenshot(f.get(), QStringLiteral("CyosaGaiyo_plankton"));
}

// Edition 1 with group 3 and type 2 selects a title and a label of their own.
TEST_F(OverviewTest, DamBaseMapCaptionAndLabel)
{
    ScriptedMessages boxes;
    AppConfig.Systemflag = 1;
    project(3, 2);
    auto f = std::make_unique<CyosaGaiyo>();
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ダム湖環境基図作成調査現地調査の概要"));
    EXPECT_EQ(f->lblTokuteisyu->text(), QStringLiteral("重要な群落、重要種に関する情報"));
    KeepScreenshot(f.get(), QStringLiteral("CyosaGaiyo_dam_basemap"));
}

TEST_F(OverviewTest, TableThatCannotBeOpenedSavesNothing)
{
    ScriptedMessages boxes;
    auto f = std::make_unique<CyosaGaiyo>();
    f->show();
    typeInto(f->txtGaiyou, QStringLiteral("概要"));
    // Renamed after the window has loaded, so the failure meets the save and not the opening.
    db.input().Execute(QStringLiteral("ALTER TABLE T_現地調査結果の概要 RENAME TO T_退避"));
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_GE(boxes.count(), 1);
    // The edit stays marked as unsaved, so the user can try again without retyping.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->IsChanged());
    db.input().Execute(QStringLiteral("ALTER TABLE T_退避 RENAME TO T_現地調査結果の概要"));
    EXPECT_EQ(rows(), 0);
    // The update-date table must stay empty too, or the survey would look changed by a save that
    // stored nothing.
    EXPECT_EQ(CLng(db.input().Scalar(QStringLiteral("SELECT Count(*) FROM T_データ更新日"))), 0);
    boxes.answer(vbYes);
}

}  // namespace
