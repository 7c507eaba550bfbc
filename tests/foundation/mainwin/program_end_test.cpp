// Ending the main program with windows still open, as a person does it: the
// main window's close (its title-bar close is a close event; the main window
// is disabled behind a child window, which does not stop the window system's
// close), quitting the application, the exit button, the session manager's
// request to save before the session ends. Every open window is
// asked its own question once, while the databases are open; a window that
// answers No keeps the whole program as it was; the databases close only
// after the last window. Over stand-in windows (the order and the refusals)
// and over the sample survey's fish project (the district form of the
// field-survey menu behind the data menu, the change saved or lost).

#include "foundation/mainwin/MainWindowFixture.h"

#include "entry/fish/FishDistrictForm.h"
#include "entry/fish/FishMenus.h"
#include "foundation/FormStack.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "foundation/LongRunScope.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "support/CloseQuestion.h"
#include "support/GridTyping.h"
#include "support/ModalDriver.h"
#include "support/QuitRequest.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestEnv.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSessionManager>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

const QString kDiscardQuestion = QStringLiteral("データが変更されています。\r保存しないで終了してもよろしいですか？");

// The discard question as "title|text": asked by the window itself, or, when
// the program's end asks it for window, with the window's title named.
QString discardBox(const QString& window = QString())
{
    return (window.isEmpty() ? QString() : window + QStringLiteral(" - ")) + QStringLiteral("終了処理|") + kDiscardQuestion;
}

// A protocol window with unsaved changes (or none): its close question is the
// forms' own, and it notes when it was asked and when it unloaded (with
// whether the input database was open then).
class EndingWindow : public FormStackWindow {
public:
    EndingWindow(const QString& name, QStringList& log) : log_(log)
    {
        setObjectName(name);
        setWindowTitle(name);
        resize(240, 80);
    }
    bool dirty = false;

protected:
    void Form_QueryUnload(bool& cancel) override
    {
        log_ << QStringLiteral("ask ") + objectName();
        if (dirty && !ConfirmDiscardChanges()) cancel = true;
    }
    void Form_Unload() override
    {
        log_ << QStringLiteral("unload ") + objectName() + (AppDb.InputDb ? QStringLiteral(" db open") : QStringLiteral(" db closed"));
    }

private:
    QStringList& log_;
};

// The session manager's side of a request to save, as a test plays it:
// whether the user may be asked, and what the program answered.
class PlayedSaveRequest : public SessionSaveRequest {
public:
    explicit PlayedSaveRequest(bool interaction) : interaction_(interaction) {}
    bool allowsInteraction() override { return interaction_; }
    void release() override { calls << QStringLiteral("release"); }
    void cancel() override { calls << QStringLiteral("cancel"); }
    QStringList calls;

private:
    bool interaction_;
};

class ProgramEndTest : public MainWindowFixture {
protected:
    // Made before the main window (and its refusal of the end) in SetUp.
    QuitSink quitSink;

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        AppConfig.BCode = QString();
        ASSERT_TRUE(open(Edition::River));
    }
    // The master menu button opens a, a opens b: a chain of two children.
    void openChain()
    {
        RegisterModelessWindow(QStringLiteral("Master"), [this] {
            a = new EndingWindow(QStringLiteral("A"), log);
            return a.data();
        });
        QTest::mouseClick(window->Command1[3], Qt::LeftButton);
        ASSERT_TRUE(a);
        b = new EndingWindow(QStringLiteral("B"), log);
        b->ShowFrom(a);
        ASSERT_TRUE(WaitExposed(b));
        ASSERT_EQ(FormStackDepth(), 2);
        ASSERT_FALSE(window->isEnabled());
    }

    QPointer<EndingWindow> a;
    QPointer<EndingWindow> b;
    QStringList log;
};

TEST_F(ProgramEndTest, EveryWindowIsAskedBeforeAnyClosesAndOneNoKeepsThemAll)
{
    ASSERT_NO_FATAL_FAILURE(openChain());
    a->dirty = b->dirty = true;

    // b, opened last, is asked first and agrees; a keeps itself open: nothing closes
    ScriptedMessages boxes;
    boxes.answer(vbYes).answer(vbNo);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(boxes.titledTexts(), QStringList({discardBox(QStringLiteral("B")), discardBox(QStringLiteral("A"))}));
    EXPECT_EQ(log, QStringList({QStringLiteral("ask B"), QStringLiteral("ask A")}));
    ASSERT_TRUE(window && a && b);
    EXPECT_TRUE(window->isVisible() && a->isVisible() && b->isVisible());
    EXPECT_EQ(FormStackDepth(), 2);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(AppDb.InputDb);

    // b's own close asks again: the earlier answer does not carry over
    boxes.clear();
    log.clear();
    boxes.answer(vbNo);
    EXPECT_FALSE(b->close());
    EXPECT_EQ(boxes.titledTexts(), QStringList{discardBox()});
    EXPECT_TRUE(b->isVisible());

    // both agree: each asked once, then closed child first while the databases are open
    boxes.clear();
    log.clear();
    boxes.answer(vbYes).answer(vbYes);
    EXPECT_TRUE(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.titledTexts(), QStringList({discardBox(QStringLiteral("B")), discardBox(QStringLiteral("A"))}));
    EXPECT_EQ(log, QStringList({QStringLiteral("ask B"), QStringLiteral("ask A"), QStringLiteral("unload B db open"),
                                QStringLiteral("unload A db open")}));
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(window);
    EXPECT_EQ(FormStackDepth(), 0);
    EXPECT_FALSE(AppDb.InputDb);  // closed last
    EXPECT_TRUE(MasterCacheLists.分野マスタ.empty());
    EXPECT_EQ(boxes.unusedAnswers(), 0);
}

TEST_F(ProgramEndTest, WindowsWithoutChangesCloseWithoutABox)
{
    ASSERT_NO_FATAL_FAILURE(openChain());
    ScriptedMessages boxes;
    EXPECT_TRUE(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(log, QStringList({QStringLiteral("ask B"), QStringLiteral("ask A"), QStringLiteral("unload B db open"),
                                QStringLiteral("unload A db open")}));
    EXPECT_FALSE(window);
    EXPECT_FALSE(AppDb.InputDb);
}

TEST_F(ProgramEndTest, NotUnderARunNorUnderAModalDialog)
{
    ASSERT_NO_FATAL_FAILURE(openChain());
    b->dirty = true;
    ScriptedMessages boxes;

    // the aggregation's progress window is open: a run is under way
    MsgFrm::Open(b);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(boxes.titledTexts(), QStringList{window->windowTitle() + u'|' + RunUnderWayCloseText()});
    EXPECT_EQ(boxes.last().icon(), vbExclamation);
    MsgFrm::CloseRun();
    // the report library's run (its scope, as the run holds it)
    boxes.clear();
    {
        const LongRunScope reportRun;
        EXPECT_FALSE(window->close());
        EXPECT_EQ(boxes.titledTexts(), QStringList{window->windowTitle() + u'|' + RunUnderWayCloseText()});
    }
    EXPECT_TRUE(log.isEmpty()) << "no window was asked";

    // a dialog waits for its answer
    boxes.clear();
    bool closed = true;
    bool dialogStillOpen = false;
    QDialog dialog(b);
    OnModal<QDialog>([&](QDialog* d) {
        closed = window->close();
        dialogStillOpen = d->isVisible();
        d->reject();
    });
    dialog.exec();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(dialogStillOpen);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(window && window->isVisible() && a && b);
    EXPECT_TRUE(AppDb.InputDb);
}

TEST_F(ProgramEndTest, QuittingClosesTheMainWindowFirstAndANoKeepsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(openChain());
    b->dirty = true;
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_FALSE(DeliverQuit());
    EXPECT_EQ(quitSink.reached(), 0) << "the application does not end";
    EXPECT_EQ(boxes.titledTexts(), QStringList{discardBox(QStringLiteral("B"))});
    EXPECT_EQ(log, QStringList{QStringLiteral("ask B")}) << "the first No ends the asking";
    ASSERT_TRUE(window && a && b);
    EXPECT_TRUE(window->isVisible() && a->isVisible() && b->isVisible());
    EXPECT_EQ(FormStackDepth(), 2);
    EXPECT_TRUE(AppDb.InputDb);
}

TEST_F(ProgramEndTest, QuittingWithYesClosesEveryWindowThenTheDatabasesAndEnds)
{
    ASSERT_NO_FATAL_FAILURE(openChain());
    b->dirty = true;
    ScriptedMessages boxes;
    boxes.answer(vbYes);
    EXPECT_TRUE(DeliverQuit());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(quitSink.reached(), 1) << "the quit goes on to the application once every window is closed";
    EXPECT_EQ(boxes.titledTexts(), QStringList{discardBox(QStringLiteral("B"))});
    // each window asked once, then closed child first while the databases are open
    EXPECT_EQ(log, QStringList({QStringLiteral("ask B"), QStringLiteral("ask A"), QStringLiteral("unload B db open"),
                                QStringLiteral("unload A db open")}));
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(window);
    EXPECT_EQ(FormStackDepth(), 0);
    EXPECT_FALSE(AppDb.InputDb);  // closed last
    EXPECT_TRUE(MasterCacheLists.分野マスタ.empty());
    EXPECT_EQ(boxes.unusedAnswers(), 0);
}

// The session manager's request to save before the session ends: through the
// application's own signal (this platform grants no interaction, so nothing
// is asked), then with the user's attention granted, No and Yes.
TEST_F(ProgramEndTest, TheSessionsRequestToSaveClosesTheProgramOrCancelsTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(openChain());
    b->dirty = true;
    ScriptedMessages boxes;

    auto* manager = qApp->findChild<QSessionManager*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(manager) << "the application's session manager";
    ASSERT_FALSE(manager->allowsInteraction()) << "the offscreen platform grants the user's attention";
    Q_EMIT qApp->commitDataRequest(*manager);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(log.isEmpty()) << "no window is asked without the user's attention";
    ASSERT_TRUE(window && a && b);
    EXPECT_TRUE(window->isVisible() && a->isVisible() && b->isVisible());

    // the attention granted, No: everything stays and the end of the session is cancelled
    PlayedSaveRequest kept(true);
    boxes.answer(vbNo);
    AnswerSessionSaveRequest(window, kept);
    EXPECT_EQ(boxes.titledTexts(), QStringList{discardBox(QStringLiteral("B"))});
    EXPECT_EQ(kept.calls, QStringList({QStringLiteral("release"), QStringLiteral("cancel")}));
    ASSERT_TRUE(window && a && b);
    EXPECT_TRUE(window->isVisible() && a->isVisible() && b->isVisible());
    EXPECT_EQ(FormStackDepth(), 2);
    EXPECT_TRUE(AppDb.InputDb);

    // Yes: every window closes, the databases last, and the session may end
    boxes.clear();
    log.clear();
    PlayedSaveRequest ended(true);
    boxes.answer(vbYes);
    AnswerSessionSaveRequest(window, ended);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.titledTexts(), QStringList{discardBox(QStringLiteral("B"))});
    EXPECT_EQ(ended.calls, QStringList{QStringLiteral("release")});
    EXPECT_EQ(log, QStringList({QStringLiteral("ask B"), QStringLiteral("ask A"), QStringLiteral("unload B db open"),
                                QStringLiteral("unload A db open")}));
    EXPECT_FALSE(window);
    EXPECT_EQ(FormStackDepth(), 0);
    EXPECT_FALSE(AppDb.InputDb);
    EXPECT_EQ(quitSink.reached(), 0) << "the session manager ends the program, not the request to save";
}

// ---- over the sample survey

class ProgramEndOverTheSampleTest : public SampleWindowsTest {
protected:
    // Made before the main window (and its refusal of the end).
    QuitSink quitSink;

    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (HasFatalFailure()) return;
        LoadProgram();
        code = db->survey().project(1).code;
        ASSERT_GT(code, 0);
    }

    // The main window, the data menu of the fish project, its field-survey
    // menu and the district form, opened as a surveyor opens them; then the
    // district's name changed and not saved.
    void openAndChange()
    {
        main = ShowMainWindow(dam());
        menu = OpenDataMenu(main, code);
        ASSERT_TRUE(menu);
        ASSERT_TRUE(menu->Command1[2]->isEnabled());
        QTest::mouseClick(menu->Command1[2], Qt::LeftButton);
        QApplication::processEvents();
        genti = qobject_cast<StageMenu*>(FindOpenForm(dam() ? QStringLiteral("Gyo_M_Genti2") : QStringLiteral("Gyo_M_Genti")));
        ASSERT_TRUE(genti);
        QTest::mouseClick(genti->Command1(0), Qt::LeftButton);
        QApplication::processEvents();
        form = qobject_cast<Gyo_G_Tiku*>(FindOpenForm(QStringLiteral("Gyo_G_Tiku")));
        ASSERT_TRUE(form);
        ASSERT_TRUE(WaitExposed(form));
        ASSERT_EQ(FormStackDepth(), 3);
        formTitle = form->windowTitle();
        ASSERT_FALSE(formTitle.isEmpty());
        original = form->Text4->text();
        ASSERT_FALSE(original.isEmpty());
        ASSERT_EQ(storedNames(), QStringList{original}) << "the shown district is stored, once";
        changed = original + QStringLiteral("（変更）");
        TypeBox(form->Text4, changed);
        ASSERT_EQ(form->Text4->text(), changed);
        ASSERT_TRUE(form->Command1[0]->isEnabled()) << "保存 offers the change";
    }
    // The project's district names that are the shown one's, before or after
    // the change, read from the file (the program's handles may be closed).
    QStringList storedNames() const
    {
        DbWorkspace ws;
        auto input = ws.OpenDatabase(db->path(DbRole::Input));
        QStringList out;
        for (const QString& name : {original, changed}) {
            if (name.isEmpty()) continue;
            const long n = vb::CLng(input->Scalar(QStringLiteral("SELECT Count(*) FROM T_魚類調査地区 WHERE 業務コード = ? AND 地区名 = ?"),
                                                  {Value(code), Value(name)}));
            for (long i = 0; i < n; ++i) out << name;
        }
        return out;
    }
    // Everything as it was before the close: every window open, the chain's
    // enabling, the change in the box, the databases open.
    void expectAsItWas()
    {
        ASSERT_TRUE(main && menu && genti && form);
        EXPECT_TRUE(main->isVisible() && menu->isVisible() && genti->isVisible() && form->isVisible());
        EXPECT_EQ(FormStackDepth(), 3);
        EXPECT_FALSE(main->isEnabled());
        EXPECT_FALSE(menu->isEnabled());
        EXPECT_FALSE(genti->isEnabled());
        EXPECT_TRUE(form->isEnabled());
        EXPECT_EQ(form->Text4->text(), changed);
        EXPECT_TRUE(form->Command1[0]->isEnabled());
        EXPECT_TRUE(AppDb.InputDb);
        EXPECT_FALSE(MasterCacheLists.分野マスタ.empty());
    }
    void expectAllClosed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(form);
        EXPECT_FALSE(genti);
        EXPECT_FALSE(menu);
        EXPECT_FALSE(main);
        EXPECT_EQ(FormStackDepth(), 0);
        EXPECT_FALSE(AppDb.InputDb);
        EXPECT_TRUE(MasterCacheLists.分野マスタ.empty());
    }

    int32_t code = 0;
    QPointer<MainWindow> main;
    QPointer<All_Main> menu;
    QPointer<StageMenu> genti;
    QPointer<Gyo_G_Tiku> form;
    QString formTitle;
    QString original;
    QString changed;
};

TEST_P(ProgramEndOverTheSampleTest, NoKeepsEverythingAndTheSaveThenWritesTheChange)
{
    ASSERT_NO_FATAL_FAILURE(openAndChange());
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    // the title-bar close: the close event the window system sends to the
    // window, which the protocol keeps disabled behind the data menu
    ASSERT_TRUE(main->windowHandle());
    EXPECT_FALSE(main->windowHandle()->close());
    EXPECT_EQ(boxes.titledTexts(), QStringList{discardBox(formTitle)});
    expectAsItWas();

    // 保存 in the form writes the change: the databases are open
    boxes.clear();
    QTest::mouseClick(form->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.titledTexts(), QStringList());
    EXPECT_FALSE(form->Command1[0]->isEnabled());
    EXPECT_EQ(storedNames(), QStringList{changed});

    // then nothing is left to ask
    EXPECT_TRUE(main->close());
    EXPECT_EQ(boxes.titledTexts(), QStringList());
    expectAllClosed();
    EXPECT_EQ(storedNames(), QStringList{changed});
}

TEST_P(ProgramEndOverTheSampleTest, ClosingWithoutSavingLosesOnlyTheDeclinedChange)
{
    ASSERT_NO_FATAL_FAILURE(openAndChange());
    ScriptedMessages boxes;
    boxes.answer(vbYes);
    ASSERT_TRUE(main->windowHandle());
    EXPECT_TRUE(main->windowHandle()->close());  // the title-bar close
    EXPECT_EQ(boxes.titledTexts(), QStringList{discardBox(formTitle)});  // asked once, no other box
    expectAllClosed();
    EXPECT_EQ(storedNames(), QStringList{original});
    // the settings were written back after the windows closed
    EXPECT_EQ(ReadIniValue(prog.file(QStringLiteral("TovSys.ini")), QStringLiteral("LastData"), QStringLiteral("GCode"), QString()),
              QString::number(code));
}

TEST_P(ProgramEndOverTheSampleTest, QuittingAsksTheFormNoKeepsTheProgramAndYesEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(openAndChange());
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    EXPECT_FALSE(DeliverQuit());
    EXPECT_EQ(quitSink.reached(), 0);
    EXPECT_EQ(boxes.titledTexts(), QStringList{discardBox(formTitle)});
    expectAsItWas();
    EXPECT_EQ(storedNames(), QStringList{original});

    // Yes: every window closes, the databases last, and the application ends
    boxes.clear();
    boxes.answer(vbYes);
    EXPECT_TRUE(DeliverQuit());
    EXPECT_EQ(quitSink.reached(), 1);
    EXPECT_EQ(boxes.titledTexts(), QStringList{discardBox(formTitle)});
    expectAllClosed();
    EXPECT_EQ(storedNames(), QStringList{original});
}

TEST_P(ProgramEndOverTheSampleTest, TheFormAskedComesToTheFrontAndItsQuestionNamesIt)
{
    ASSERT_NO_FATAL_FAILURE(openAndChange());
    // the surveyor goes to the main window (behind its menus) and closes it
    ASSERT_TRUE(main->windowHandle());
    ExpectAskedOnBehalfOf(CloseMainAnsweringNo(main, form), form.data(), formTitle);
    expectAsItWas();
}

INSTANTIATE_TEST_SUITE_P(Editions, ProgramEndOverTheSampleTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
