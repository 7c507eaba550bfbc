// Ending the checking tool with tool windows open, as a person does it:
// f_Main's 終了, its title-bar close (a close event) and quitting the
// application. The verifier sign-off holds a change that is not saved; every
// open tool window is asked its question once, before any closes and while
// the databases are open; No keeps the tool as it was and 保存 still writes;
// closing without saving loses only the declined change.

#include "checktool/ToolFixture.h"

#include "checktool/shell/ToolWindows.h"
#include "checktool/verify/VerifierSignOffForm.h"
#include "foundation/FormStack.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"
#include "support/QuitRequest.h"

#include <QLineEdit>

namespace fendle::test {
namespace {

using quandel::f_Main;
using quandel::f_Shousa;

// The sign-off's discard question as "title|text": asked by the sign-off
// itself, or, when the tool's end asks it for the window, with its title named.
QString signOffQuestion(const QString& window = QString())
{
    return (window.isEmpty() ? QString() : window + QStringLiteral(" - ")) +
           QStringLiteral("終了処理|データが変更されています。\r保存しないで終了してもよろしいですか？");
}

class ToolClosingTest : public StartedToolFixture {
public:
    // Made before the tool's main window (and its refusal of the end) in SetUp.
    QuitSink quitSink;

    // The quantity checks and the sign-off open, the sign-off typed and not saved.
    void openAndType()
    {
        QTest::mouseClick(w->cmdCheck[0], Qt::LeftButton);
        checks = quandel::FindToolWindow(QStringLiteral("f_ChkSuryo"));
        ASSERT_TRUE(checks);
        QTest::mouseClick(w->optMode[0], Qt::LeftButton);
        QTest::mouseClick(w->cmdSyousa, Qt::LeftButton);
        sign = qobject_cast<f_Shousa*>(quandel::FindToolWindow(QStringLiteral("f_Shousa")));
        ASSERT_TRUE(sign);
        ASSERT_TRUE(WaitExposed(sign));
        TypeBox(sign->deHSDate, QStringLiteral("2024/02/15"));
        TypeBox(sign->txtHSName, QStringLiteral("国土　照査"));
        ASSERT_TRUE(sign->cmdSave->isEnabled());
        signTitle = sign->windowTitle();
        ASSERT_FALSE(signTitle.isEmpty());
        boxes.clear();
    }
    void expectAsItWas()
    {
        ASSERT_TRUE(w && sign && checks);
        EXPECT_TRUE(w->isVisible() && sign->isVisible() && checks->isVisible());
        EXPECT_EQ(sign->txtHSName->text(), QStringLiteral("国土　照査"));
        EXPECT_TRUE(sign->cmdSave->isEnabled());
        EXPECT_TRUE(AppDb.InputDb);
        EXPECT_TRUE(quandel::HoldsToolLock());
    }
    void expectClosed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(sign);
        EXPECT_FALSE(checks);
        EXPECT_FALSE(main);
        EXPECT_FALSE(AppDb.InputDb);
        EXPECT_FALSE(quandel::HoldsToolLock());
    }
    // The verifiers stored in the input file (read from the file: the tool's handles may be closed).
    QStringList storedVerifiers() const
    {
        DbWorkspace ws;
        auto input = ws.OpenDatabase(data.file(QStringLiteral("Input.mdb")));
        auto rs = input->OpenRecordset(QStringLiteral("SELECT 照査者 FROM 一次チェック照査者 ORDER BY 整理番号"));
        QStringList out;
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(QStringLiteral("照査者")).StrOr();
        return out;
    }

    QPointer<f_Shousa> sign;
    QString signTitle;
    QPointer<QWidget> checks;
};

TEST_F(ToolClosingTest, NoKeepsEveryWindowAndTheSaveThenWrites)
{
    ASSERT_NO_FATAL_FAILURE(openAndType());
    boxes.answer(vbNo);
    QTest::mouseClick(w->cmdExit[0], Qt::LeftButton);
    EXPECT_EQ(boxes.titledTexts(), QStringList{signOffQuestion(signTitle)});
    expectAsItWas();

    // 保存 writes: the databases are open
    boxes.clear();
    QTest::mouseClick(sign->cmdSave, Qt::LeftButton);
    EXPECT_EQ(boxes.titledTexts(), QStringList());
    EXPECT_FALSE(sign->cmdSave->isEnabled());
    EXPECT_EQ(storedVerifiers(), QStringList{QStringLiteral("国土　照査")});

    // the title-bar close (the window system's close event): nothing left to ask
    ASSERT_TRUE(w->windowHandle());
    EXPECT_TRUE(w->windowHandle()->close());
    EXPECT_EQ(boxes.titledTexts(), QStringList());
    expectClosed();
    EXPECT_EQ(storedVerifiers(), QStringList{QStringLiteral("国土　照査")});
}

TEST_F(ToolClosingTest, ClosingWithoutSavingLosesOnlyTheDeclinedChange)
{
    ASSERT_NO_FATAL_FAILURE(openAndType());
    boxes.answer(vbYes);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(boxes.titledTexts(), QStringList{signOffQuestion(signTitle)});  // once, and no other box
    expectClosed();
    EXPECT_EQ(storedVerifiers(), QStringList());
}

TEST_F(ToolClosingTest, QuittingAsksTheSignOffNoKeepsTheToolAndYesEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(openAndType());
    boxes.answer(vbNo);
    EXPECT_FALSE(DeliverQuit());
    EXPECT_EQ(quitSink.reached(), 0) << "the application does not end";
    EXPECT_EQ(boxes.titledTexts(), QStringList{signOffQuestion(signTitle)});
    expectAsItWas();

    // Yes: every tool window closes, then the databases and the tool's lock, and the application ends
    boxes.clear();
    boxes.answer(vbYes);
    int openWhenGone = -1;  // whether the databases were open when the sign-off went
    QObject::connect(sign, &QObject::destroyed, [&openWhenGone] { openWhenGone = AppDb.InputDb ? 1 : 0; });
    EXPECT_TRUE(DeliverQuit());
    EXPECT_EQ(quitSink.reached(), 1);
    EXPECT_EQ(openWhenGone, 1) << "the windows go first, the databases after them";
    EXPECT_EQ(boxes.titledTexts(), QStringList{signOffQuestion(signTitle)});
    expectClosed();
    EXPECT_EQ(storedVerifiers(), QStringList());
}

TEST_F(ToolClosingTest, TheSignOffsOwnCloseAsksOnlyWithAChange)
{
    ASSERT_NO_FATAL_FAILURE(openAndType());
    boxes.answer(vbNo);
    QTest::mouseClick(sign->cmdExit, Qt::LeftButton);
    EXPECT_EQ(boxes.titledTexts(), QStringList{signOffQuestion()});
    ASSERT_TRUE(sign);
    EXPECT_TRUE(sign->isVisible());
    QTest::mouseClick(sign->cmdSave, Qt::LeftButton);
    boxes.clear();
    QTest::mouseClick(sign->cmdExit, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(sign);
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
}  // namespace fendle::test
