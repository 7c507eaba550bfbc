// The aggregation form as a surveyor uses it: opened from the group data
// menu, run with the progress window, outcome boxes, the last-run record and
// the notices of the menu.

#include "AggregationFixture.h"

#include "aggregation/core/AggregationForm.h"
#include "aggregation/core/AggregationRun.h"
#include "foundation/FormStack.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MenuWindows.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace fendle::test {
namespace {

// Drives the aggregation form through real clicks with the project menu as its parent. Each test
// seeds a project in the database, opens the menu and then the form, and swaps entries of the
// shared AggregationSteps() list where a phase must give a chosen result. The outcome is read back
// from the scripted message boxes, the record table, the log and the form's labels. The step list
// and the form stack outlive a test, so SetUp saves or resets them and TearDown puts them back.
class FormTest : public AggregationTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first and its tear-down comes last, so the windows and the step
        // list are handled while the base fixture is in place.
        AggregationTest::SetUp();
        FormStack().reset();
        // A copy by value, taken before a test can replace a step. Some replacements capture a
        // test's local variables by reference and must not outlive it.
        savedSteps = AggregationSteps();
        RegisterMenuWindows([](int32_t) {});
        RegisterAggregationWindows();
        main = new QWidget;
        main->setObjectName(QStringLiteral("TovMain"));
        // This caption is also the title that the error box test expects.
        main->setWindowTitle(QStringLiteral("河川水辺の調査"));
        main->show();
    }
    void TearDown() override
    {
        // The windows are collected first and deleted afterwards. Deleting one may destroy another
        // that it owns, so guarded pointers are held: they turn null and the second loop skips
        // them.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FormStackWindow*>(w)) windows << w;
        for (const QPointer<QWidget>& w : windows)
            if (w) {
                // The window is deleted by hand on the next line, so a close on the way must not
                // ask for a second deletion.
                w->setAttribute(Qt::WA_DeleteOnClose, false);
                delete w.data();
            }
        // The main window goes after the windows opened over it. If a test has already destroyed
        // it, the pointer is null and the delete does nothing.
        delete main.data();
        UnregisterWindow(QStringLiteral("All_Syuukei"));
        UnregisterMenuWindows();
        AggregationSteps() = savedSteps;
        FormStack().reset();
        AggregationTest::TearDown();
    }

    // A project of the group in the shipped geography (石狩川), as the project form saves it.
    void project(int group, int kind, int edition)
    {
        // Edition 0 puts the basic record in T_調査基本情報, any other value in T_調査基本情報_ダム湖.
        AppConfig.Systemflag = edition;
        OpenProject(kProject, group, kind);
        // The same codes go into the open project in memory and into the row below, so both
        // describe one river. The management number ends in the group: group 3 would give
        // R2016_81_8101_3.
        CurrentGyomu.地整コード = 81;
        CurrentGyomu.事務所コード = 8101;
        CurrentGyomu.水系コード = 1;
        CurrentGyomu.河川コード = 810101;
        CurrentGyomu.調査管理番号 = QStringLiteral("R2016_81_8101_%1").arg(group);
        exec(QStringLiteral("INSERT INTO %1 (業務コード, 業務名, 地整コード, 事務所コード, 水系コード, 河川コード, 調査年度, 分野コード, "
                            "種別コード, 調査管理番号) VALUES (?, ?, 81, 8101, 1, 810101, 2016, ?, ?, ?)")
                 .arg(edition ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報")),
             {Value(kProject), Value(CurrentGyomu.業務名), Value(group), Value(kind), Value(CurrentGyomu.調査管理番号)});
        // the target river and the stamp its form leaves: the menu's steps open
        exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 分野コード, 整列番号, 河川コード) VALUES (?, ?, 1, 810101)"),
             {Value(kProject), Value(group)});
        // The table number and sheet class of the stamp are looked up in the master table, so the
        // stamp carries the numbers registered there. A failed ASSERT leaves only this helper, not
        // the test that called it.
        auto reg = dbs->master().OpenRecordset(
            QStringLiteral("SELECT テーブル番号, 様式分類コード FROM テーブル名称マスタ WHERE テーブル名称 = 'T_調査対象河川流域'"), kRsReadOnly);
        ASSERT_FALSE(reg->Eof());
        exec(QStringLiteral("INSERT INTO T_データ更新日 (業務コード, テーブル番号, 様式分類コード, 更新日) VALUES (?, ?, ?, ?)"),
             {Value(kProject), reg->Fields(0).Value(), reg->Fields(1).Value(), Value(QDateTime(QDate(2016, 2, 1), QTime(9, 0)))});
    }
    All_Main* openMenu()
    {
        // The cast gives null when no window comes back or it is of another type, so callers that
        // go on to use the menu check it first.
        auto* w = dynamic_cast<All_Main*>(OpenModelessWindow(QStringLiteral("All_Main"), main, QStringLiteral("データ編集")));
        EXPECT_NE(w, nullptr);
        if (w) {
            // Mouse clicks follow, so the window has to be on screen before the menu is handed
            // out.
            EXPECT_TRUE(fendle::test::WaitExposed(w));
        }
        return w;
    }
    All_Syuukei* openForm(All_Main* menu)
    {
        // The button is enabled by what project() has stored, so project() must run before the
        // menu is opened. A click on a disabled button would do nothing, and the search below
        // would then find no form.
        EXPECT_TRUE(menu->Command1[9]->isEnabled());
        QTest::mouseClick(menu->Command1[9], Qt::LeftButton);
        // The click gives back no pointer, so the form is looked up among the top-level windows.
        // The visibility test passes over a form that was closed but not yet destroyed.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<All_Syuukei*>(w); f && f->isVisible()) return f;
        return nullptr;
    }
    // The edit phase is built later: stand in for it with a given result.
    void editPhaseGives(int result)
    {
        // The step is found by name in the shared list, and the replacement holds until the list
        // is restored or the step is replaced again. It has to be in place before the run is
        // started.
        for (AggregationStep& s : AggregationSteps())
            if (s.name == QStringLiteral("HensyuMain")) s.run = [result] { return result; };
    }
    // One row of T_集計編集管理情報 in plain types, so that tests can compare it directly.
    struct KanriRow {
        int kind;
        bool syukei, hensyu;
        QString date;
    };
    // Reads the records of kProject alone, ordered by sheet class: with classes 1 and 2 present,
    // index 0 is class 1.
    QList<KanriRow> kanri()
    {
        QList<KanriRow> out;
        auto rs = in().OpenRecordset(QStringLiteral("SELECT * FROM T_集計編集管理情報 WHERE 業務コード = ? ORDER BY 様式分類コード"),
                                     kRsReadOnly, {Value(kProject)});
        // A null edit date becomes an empty string. Other dates keep their hours and minutes, so a
        // stray time of day would show up in a comparison: a bare date reads as "2016-04-01
        // 00:00".
        for (; !rs->Eof(); rs->MoveNext())
            out << KanriRow{rs->Fields(QStringLiteral("様式分類コード")).IntOr(), rs->Fields(QStringLiteral("集計フラグ")).BoolOr(),
                            rs->Fields(QStringLiteral("編集フラグ")).BoolOr(),
                            rs->Fields(QStringLiteral("編集年月日")).IsNull()
                                ? QString()
                                : rs->Fields(QStringLiteral("編集年月日")).Date().toString(QStringLiteral("yyyy-MM-dd HH:mm"))};
        return out;
    }
    void screenshot(QWidget* w, const QString& name)
    {
        const QString path = logFolder.file(name);
        ASSERT_TRUE(w->grab().save(path, "PNG"));
        KeepOutput(path, name);
    }

    // The step list as it stood before the test. Tests also copy it back midway to return to the
    // real phases.
    std::vector<AggregationStep> savedSteps;
    // Guarded, because the window can be destroyed before TearDown reaches it.
    QPointer<QWidget> main;
};

TEST_F(FormTest, TheMenuButtonOpensTheFormInBothEditions)
{
    for (int edition : {0, 1}) {
        SCOPED_TRACE(edition);
        project(kBunyaFish, 1, edition);
        // In place before any window opens, so a notice raised during opening is counted too.
        ScriptedMessages boxes;
        All_Main* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        All_Syuukei* form = openForm(menu);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(boxes.count(), 0) << "no notice that the window is missing";
        EXPECT_EQ(form->windowTitle(), QStringLiteral("魚類データ集計"));
        EXPECT_EQ(form->Label6->text(), CurrentGyomu.業務名);
        EXPECT_EQ(form->lblDate->text(), QStringLiteral("最終処理日付"));
        // The height is kept in twips. At 96 dots per inch a pixel is 15 twips, so 1440 twips
        // would be 96 pixels.
        EXPECT_EQ(form->height(), All_Syuukei::kHeightTwips / 15);
        EXPECT_FALSE(menu->isEnabled()) << "the menu waits while its child is open";
        // The menu and the form are both on the stack. Closing the form takes it back to 1 and
        // enables the menu again.
        EXPECT_EQ(FormStackDepth(), 2);
        screenshot(form, QStringLiteral("All_Syuukei_%1.png").arg(edition ? QStringLiteral("dam") : QStringLiteral("river")));
        QTest::mouseClick(form->Command1[1], Qt::LeftButton);
        EXPECT_TRUE(menu->isEnabled());
        EXPECT_EQ(FormStackDepth(), 1);
        menu->close();
        // The second pass inserts a project with the same code, so the basic records of this pass
        // are removed from both tables, whichever edition was used.
        exec(QStringLiteral("DELETE FROM T_調査基本情報"));
        exec(QStringLiteral("DELETE FROM T_調査基本情報_ダム湖"));
    }
}

TEST_F(FormTest, ASuccessfulRunRecordsTheDateAndClosingRefreshesTheNotices)
{
    project(kBunyaFish, 1, 0);
    // changed on 1 March and never aggregated: the menu says so
    exec(QStringLiteral("INSERT INTO WT_業務更新テーブル (業務コード, 更新区分, 様式分類コード, テーブル番号, 種のチェックの有無, 更新日) "
                        "VALUES (?, 1, 1, 3001, 0, ?)"),
         {Value(kProject), Value(QDateTime(QDate(2016, 3, 1), QTime(9, 0)))});
    // a record of another sheet class, neither shown nor changed
    exec(QStringLiteral("INSERT INTO T_集計編集管理情報 (業務コード, 様式分類コード, 集計フラグ, 編集フラグ, 集計年月日, 編集年月日) "
                        "VALUES (?, 2, True, True, ?, ?)"),
         {Value(kProject), Value(QDate(2015, 1, 5)), Value(QDate(2015, 1, 5))});
    // One district is enough for the run to count as having found data; it is the single row
    // expected in T_魚類地区 at the end.
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 河川コード) VALUES (?, 1, 810101)"), {Value(kProject)});
    editPhaseGives(1);

    ScriptedMessages boxes;
    All_Main* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->txtMessage->toPlainText().contains(QStringLiteral("データ集計が行われていません")));
    All_Syuukei* form = openForm(menu);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->lblDate->text(), QStringLiteral("最終処理日付"));

    ProgressEventSliceMs() = 0;  // the window answers at every row, so the snapshot sees each message
    // The whole run takes place inside the mouseClick call below, so the progress window can be
    // looked at only from a timer that fires while the run lets events through.
    QTimer snap;  // the progress window while it works
    bool shot = false;
    QObject::connect(&snap, &QTimer::timeout, [&] {
        // The timer fires again and again, also when no progress window exists or another table is
        // being worked on. The flag limits the checks and the picture to the first match.
        if (MsgFrm* f = MsgFrm::Current(); f && !shot && f->Lbl_Msg[1]->text().startsWith(QStringLiteral("魚類調査地区"))) {
            shot = true;
            EXPECT_FALSE(form->isEnabled()) << "the form waits during the run";
            EXPECT_EQ(f->windowTitle(), QStringLiteral("データ集計処理"));
            // owned by the form it runs over, so it stays above it (the window
            // tour of the display stage never starts a run)
            const QWindow* handle = f->windowHandle();
            EXPECT_NE(handle, nullptr);
            if (handle) EXPECT_EQ(handle->transientParent(), form->windowHandle()) << "the progress window has no owner";
            screenshot(f, QStringLiteral("MsgFrm_aggregation.png"));
        }
    });
    snap.start(0);
    QTest::mouseClick(form->Command1[0], Qt::LeftButton);
    snap.stop();
    // Without this check the expectations inside the timer could be skipped unnoticed, if the
    // awaited message never appeared.
    EXPECT_TRUE(shot);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データ集計処理が終了しました。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("データ集計処理"));
    EXPECT_EQ(boxes.last().icon(), vbInformation);
    // Month and day are written without leading zeros, with one space before each.
    EXPECT_EQ(form->lblDate->text(), QStringLiteral("最終処理日付： 2016年 4月 1日"));
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(MsgFrm::Current(), nullptr);
    // The run adds the record of class 1. The class 2 record seeded above must keep its date of 5
    // January 2015.
    const QList<KanriRow> rows = kanri();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].kind, 1);
    EXPECT_TRUE(rows[0].syukei && rows[0].hensyu);
    EXPECT_EQ(rows[0].date, QStringLiteral("2016-04-01 00:00"));
    EXPECT_EQ(rows[1].kind, 2);
    EXPECT_EQ(rows[1].date, QStringLiteral("2015-01-05 00:00"));
    // The seeded change has 更新区分 1, so a row with 4 can come only from the run.
    EXPECT_EQ(in().Scalar(QStringLiteral("SELECT Count(*) FROM WT_業務更新テーブル WHERE 業務コード = ? AND 更新区分 = 4 AND 様式分類コード = 1"),
                          {Value(kProject)}).rawNumber(),
              1);
    EXPECT_EQ(syuCount(QStringLiteral("T_魚類地区"), kProject), 1);
    // the log frames the run
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("--- 【集計・編集処理】 ----------------------------------------------------\r\n【集計】\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("【業務別目録】")));
    EXPECT_TRUE(log.contains(QString(75, u'-') + QStringLiteral("\r\n")));

    // a second run keeps one record of the class
    QTest::mouseClick(form->Command1[0], Qt::LeftButton);
    // Still two rows: the class 1 record is renewed, not added a second time.
    EXPECT_EQ(kanri().size(), 2);

    // Closing the form makes the menu work out its notices again. The run is now later than the
    // change of 1 March, so the text seen at the start must be gone.
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    EXPECT_FALSE(menu->txtMessage->toPlainText().contains(QStringLiteral("データ集計")));
}

TEST_F(FormTest, TheFormShowsTheLastRunOfSheetClassOneOnly)
{
    project(kBunyaFish, 1, 0);
    // Only class 2 has a date at this point, so the label must stay the bare caption.
    exec(QStringLiteral("INSERT INTO T_集計編集管理情報 (業務コード, 様式分類コード, 編集年月日) VALUES (?, 2, ?)"),
         {Value(kProject), Value(QDate(2015, 1, 5))});
    ScriptedMessages boxes;
    All_Syuukei* form = openForm(openMenu());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->lblDate->text(), QStringLiteral("最終処理日付"));
    form->close();
    exec(QStringLiteral("INSERT INTO T_集計編集管理情報 (業務コード, 様式分類コード, 編集年月日) VALUES (?, 1, ?)"),
         {Value(kProject), Value(QDate(2015, 12, 24))});
    // A class 1 record of another project. The label must show 24 December 2015, neither this date
    // nor the one of class 2.
    exec(QStringLiteral("INSERT INTO T_集計編集管理情報 (業務コード, 様式分類コード, 編集年月日) VALUES (?, 1, ?)"),
         {Value(kOther), Value(QDate(2014, 7, 7))});
    // The earlier form was opened before these records existed, so a new one is shown, this time
    // directly over the main window without the menu.
    form = new All_Syuukei;
    form->ShowFrom(main);
    EXPECT_EQ(form->lblDate->text(), QStringLiteral("最終処理日付： 2015年 12月 24日"));
}

TEST_F(FormTest, OutcomeBoxes)
{
    // the four rows of the outcome
    EXPECT_EQ(SyuukeiOutcomeText(1, true), QStringLiteral("データ集計処理が終了しました。"));
    // The first argument is the result of the run, the second whether data was found. A result of
    // 0 gives the not-found text even with data found, and -1 gives the stopped text whatever the
    // second says.
    EXPECT_EQ(SyuukeiOutcomeText(1, false), QStringLiteral("データが見つかりませんでした。"));
    EXPECT_EQ(SyuukeiOutcomeText(0, true), QStringLiteral("データが見つかりませんでした。"));
    EXPECT_EQ(SyuukeiOutcomeText(-1, true), QStringLiteral("処理を中止しました。"));

    project(kBunyaFish, 1, 0);
    ScriptedMessages boxes;
    All_Syuukei* form = openForm(openMenu());
    ASSERT_NE(form, nullptr);

    // nothing entered: the run still counts and is recorded
    editPhaseGives(1);
    QTest::mouseClick(form->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データが見つかりませんでした。"));
    ASSERT_EQ(kanri().size(), 1);
    // Removed so that the single record counted after the next run is that run's own.
    exec(QStringLiteral("DELETE FROM T_集計編集管理情報"));

    // the shipped edit phase writes the common and fish report tables; every
    // fish sheet is built, so no notice of later work follows the closing box
    AggregationSteps() = savedSteps;
    boxes.clear();
    QTest::mouseClick(form->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("データが見つかりませんでした。"));
    EXPECT_EQ(kanri().size(), 1);
    EXPECT_FALSE(logText().contains(QStringLiteral("[Hensyu_Gyo_Main]はまだ利用できません。")));
    EXPECT_TRUE(logText().contains(QStringLiteral("[T_魚類_現地調査票1]")));
    exec(QStringLiteral("DELETE FROM T_集計編集管理情報"));

    // a failed collect phase ends the run before the edit phase
    boxes.clear();
    editPhaseGives(1);
    // The file does not exist in the log folder, so the collect phase cannot open its database.
    // The run first names the missing database and then shows the closing box, which makes two
    // boxes. kanri() reads through in(), so it can still be asked afterwards.
    AppConfig.SyukeiDbPath = logFolder.file(QStringLiteral("ない.mdb"));
    QTest::mouseClick(form->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.calls()[0].text.startsWith(QStringLiteral("ＤＢが見つかりません！！")));
    EXPECT_EQ(boxes.calls()[1].text, QStringLiteral("処理を中止しました。"));
    EXPECT_EQ(kanri().size(), 0);
}

TEST_F(FormTest, AFailedNumberingEndsTheRunUnrecorded)
{
    project(kBunyaFish, 1, 0);
    // With a district present, a stop cannot be confused with the outcome for a project without
    // data.
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (?, 1)"), {Value(kProject)});
    ScriptedMessages boxes;
    All_Syuukei* form = openForm(openMenu());
    ASSERT_NE(form, nullptr);
    for (const char* failing : {"Syo_SyuDataGet", "Idou_SyuDataGet"}) {
        SCOPED_TRACE(failing);
        // Restored on each pass, so that the step made to fail in the first pass works again in
        // the second. It also drops the closure that refers to the previous pass's editRan.
        AggregationSteps() = savedSteps;
        editPhaseGives(1);
        bool editRan = false;
        for (AggregationStep& s : AggregationSteps()) {
            if (s.name == QString::fromUtf8(failing)) s.run = [] { return -1; };
            if (s.name == QStringLiteral("HensyuMain")) s.run = [&editRan] { editRan = true; return 1; };
        }
        boxes.clear();
        QTest::mouseClick(form->Command1[0], Qt::LeftButton);
        EXPECT_FALSE(editRan);
        // The replaced step fails without a box of its own, so the one box is the closing one.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("処理を中止しました。"));
        EXPECT_EQ(kanri().size(), 0);
    }
    // unreadable numbering exceptions only mean there are none
    AggregationSteps() = savedSteps;
    editPhaseGives(1);
    // Here the whole step is replaced and gives -1, yet the run goes on and is recorded. The next
    // test keeps the real step, whose partial read does stop the run.
    for (AggregationStep& s : AggregationSteps())
        if (s.name == QStringLiteral("LoadNumberingException")) s.run = [] { return -1; };
    boxes.clear();
    QTest::mouseClick(form->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データ集計処理が終了しました。"));
    EXPECT_EQ(kanri().size(), 1);
}

// Numbering exceptions read only in part (a row whose species code is no
// number, after the group's rows that read) would leave every sheet's
// catalogue numbers apart from what the exceptions give: the error box says
// they could not be read, the edit phase never runs, the run ends as stopped
// and nothing is recorded.
TEST_F(FormTest, NumberingExceptionsReadOnlyInPartStopTheRun)
{
    project(kBunyaFish, 1, 0);
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (?, 1)"), {Value(kProject)});
    // The group must already have readable exceptions. Otherwise the bad row added next would be
    // the only one, and the read would not be a partial one.
    ASSERT_GT(vb::CLng(AppDb.MokurokuDb->Scalar(QStringLiteral("SELECT Count(*) FROM ナンバリング例外 WHERE 分野 = ?"), {Value(kBunyaFish)})), 0);
    AppDb.MokurokuDb->Execute(QStringLiteral("INSERT INTO ナンバリング例外 (分野, 対応番号, 適用開始年度, 適用終了年度, 種コード, 種名) "
                                             "VALUES (?, 32000, 0, 0, 'x', '読めない行')"),
                              {Value(kBunyaFish)});
    bool editRan = false;
    // Only the edit phase is replaced; the numbering steps stay real, since their reading of the
    // bad row is what is tested.
    for (AggregationStep& s : AggregationSteps())
        if (s.name == QStringLiteral("HensyuMain")) s.run = [&editRan] { editRan = true; return 1; };
    ScriptedMessages boxes;
    All_Syuukei* form = openForm(openMenu());
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->Command1[0], Qt::LeftButton);
    EXPECT_FALSE(editRan);
    ASSERT_EQ(boxes.count(), 2) << boxes.texts().join(u'|').toStdString();
    // Only the end of the text is compared, as other text may come before it.
    EXPECT_TRUE(boxes.calls()[0].text.endsWith(QStringLiteral("ナンバリング例外を読み込めませんでした。処理を中止します。"))) << boxes.calls()[0].text.toStdString();
    EXPECT_EQ(boxes.calls()[0].icon(), vbCritical);
    EXPECT_EQ(boxes.last().text, QStringLiteral("処理を中止しました。"));
    EXPECT_EQ(kanri().size(), 0);
}

TEST_F(FormTest, CancelInTheCollectPhaseShowsTheNoticeAndRecordsNothing)
{
    project(kBunyaFish, 1, 0);
    // Three districts leave rows still to copy when the press lands on the first.
    for (int d = 1; d <= 3; ++d)
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区) VALUES (?, ?)"), {Value(kProject), Value(d)});
    editPhaseGives(1);
    ScriptedMessages boxes;
    All_Syuukei* form = openForm(openMenu());
    ASSERT_NE(form, nullptr);
    bool editRan = false;
    for (AggregationStep& s : AggregationSteps())
        if (s.name == QStringLiteral("HensyuMain")) s.run = [&editRan] { editRan = true; return 1; };

    ProgressEventSliceMs() = 0;  // the window answers at every row: the press lands on the row named
    QTimer press;  // 処理中断, answered Yes, while the districts are copied
    QObject::connect(&press, &QTimer::timeout, [&] {
        MsgFrm* f = MsgFrm::Current();
        // The whole text is compared, so the press happens at the first row and at no later one.
        if (!f || f->Lbl_Msg[1]->text() != QStringLiteral("魚類調査地区 集計処理中（1）件目")) return;
        // Stopped before the click, so the timer cannot press again while the question is being
        // handled. The answer is queued next, because the question comes up within the click
        // itself.
        press.stop();
        boxes.answer(vbYes);
        f->Cancel->click();
    });
    press.start(0);
    QTest::mouseClick(form->Command1[0], Qt::LeftButton);
    press.stop();
    EXPECT_FALSE(editRan);
    // The question and the notice of the cancelled run; no closing box with an outcome text
    // follows.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("処理を中止しますか？"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("【処理中断】を押された為、からの処理をキャンセルしました。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("集計・編集変換処理"));
    EXPECT_EQ(boxes.last().icon(), vbInformation);
    EXPECT_EQ(kanri().size(), 0);
    EXPECT_EQ(form->lblDate->text(), QStringLiteral("最終処理日付"));
    // The press came while the first district was being handled, so a count of 0 shows that
    // nothing of the table was kept.
    EXPECT_EQ(syuCount(QStringLiteral("T_魚類地区"), kProject), 0) << "the cancelled table is rolled back";
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(FormTest, SelectAllAndClearAllOfTheEditMenu)
{
    project(kBunyaFish, 1, 0);
    ScriptedMessages boxes;
    All_Syuukei* form = openForm(openMenu());
    ASSERT_NE(form, nullptr);
    // One row is ticked beforehand, so selecting all has to leave a ticked row ticked and not
    // merely flip each one.
    form->vaSpread1->SetText(1, 2, QStringLiteral("1"));
    form->Menu_Sel[0]->trigger();
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(form->vaSpread1->GetText(1, row), QStringLiteral("1")) << row;
    form->Menu_Sel[1]->trigger();
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(form->vaSpread1->GetText(1, row), QStringLiteral("0")) << row;
    // Row 0 holds the column headings, which neither command may overwrite.
    EXPECT_EQ(form->vaSpread1->GetText(2, 0), QStringLiteral("最終処理日付"));
}

TEST_F(FormTest, TheErrorBoxOfTheAggregationCode)
{
    ScriptedMessages boxes;
    const ErrInfo err{3022, QStringLiteral("重複する値があります。"), QString()};
    // A style without button flags offers OK alone, hence vbOK. Of the error, the description goes
    // into the text between the table name and the closing sentence; its number does not appear.
    EXPECT_EQ(ShowSyuError(vbCritical, QStringLiteral("魚類調査地区"), QStringLiteral("処理終了します。"), &err), vbOK);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("エラーが発生しました！！\r\n\r\nテーブル名称：魚類調査地区\r\n\r\n"
                                                "重複する値があります。\r\n\r\n処理終了します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("河川水辺の調査"));  // the main window's caption
    // Queued before the call, because the box takes its answer while ShowSyuError is running. This
    // call passes no error of its own and returns the button chosen.
    boxes.answer(vbYes);
    EXPECT_EQ(ShowSyuError(vbCritical | vbYesNo, QStringLiteral("T_集計編集管理情報"), QStringLiteral("処理を再実行しますか？")), vbYes);
    EXPECT_EQ(boxes.last().style, vbCritical | vbYesNo);
}

}  // namespace
}  // namespace fendle::test
