// The check result sheet as the ordering party meets it during an import:
// shown modally for a project, ticked and closed in the ways a person closes
// it, and the check history row it leaves in the caller's transaction, in
// both editions.

#include "checktool/verify/VerifyFixture.h"

#include "foundation/ScopedTransaction.h"
#include "support/ModalDriver.h"

#include <QFrame>
#include <QLabel>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// Two ways lead to a saved row here. runSheet shows the real window and works its controls, for
// tests about ticking, closing and questions. The inherited saveSheet presets the ticks and needs
// no window handler, for tests that just need a row in the history.
class CheckSheetTest : public VerifyFixture {
public:
    // Shows the sheet of g modally; fn works it as a person does and must close it.
    bool runSheet(const GyomuData& g, std::function<void(f_Check*)> fn)
    {
        // The expectations of a test sit inside fn, so a sheet that never appeared would skip them
        // all and pass. This flag turns that case into a failure.
        bool ran = false;
        // Registered before ShowCheckSheet, because that call does not return until the sheet is
        // closed; whatever works the sheet has to be waiting by then.
        OnModal<f_Check>([&ran, fn](f_Check* s) {
            ran = true;
            fn(s);
        });
        const bool saved = ShowCheckSheet(g, main.data());
        EXPECT_TRUE(ran);
        return saved;
    }
    static void tick(f_Check* s, std::array<bool, 5> ticks)
    {
        // ticks is the state wanted, not a list of clicks. A click toggles, so a box already in
        // the wanted state is left alone. The point near the left edge falls on the tick mark; the
        // middle of a wide box can lie outside the part that reacts.
        for (size_t i = 0; i < 5; ++i)
            if (s->Check1[i]->isChecked() != ticks[i]) QTest::mouseClick(s->Check1[i], Qt::LeftButton, {}, QPoint(5, 5));
    }
    // The whole text of the question, compared exactly, with its CR LF breaks and the one at the
    // end.
    static QString question()
    {
        return QStringLiteral("マニュアルチェック欄の内容を確認し、問題なければ\r\nチェックボックスにチェックを入れてください。\r\n"
                              "（※「いいえ」を選択してしまうと、チェック欄は入力\r\n  できなくなりますのでご注意ください。）\r\n");
    }
    // Colours are read from the label's palette, not from painted pixels, so the result does not
    // depend on how the window is rendered.
    static QColor back(const QLabel* l) { return l->palette().color(QPalette::Window); }
    static QColor text(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
};

TEST_F(CheckSheetTest, TheFirstSaveMakesTheRowAndTheSecondOverwritesItAndCountsUp)
{
    ASSERT_TRUE(startIn(0));
    const int32_t code = makeProject(false, 1, 1, 2016, QStringLiteral("北上川魚類調査"));
    ASSERT_GT(code, 0);
    // Fills two columns the project can leave empty. 入力者氏名 is left alone, so the copy is tested
    // with both a value and a null.
    AppDb.InputDb->Execute(QStringLiteral("UPDATE T_調査基本情報 SET 入力者所属 = '環境部', 住所 = '盛岡市' WHERE 業務コード = ?"),
                           {Value(code)});
    // The middle result differs from its neighbours, so a flag written one column off shows up
    // below.
    const GyomuData g = sheetData(code, true, false, true);
    // Taken before the save, because the run may cross midnight: the stored day may be this one or
    // the day at the time of the comparison.
    const QDate dayBefore = QDate::currentDate();
    const bool saved = runSheet(g, [this](f_Check* s) {
        EXPECT_EQ(s->windowTitle(), QStringLiteral("チェック処理"));
        tick(s, kAllTicked);
        QTest::mouseClick(s->cmdExit, Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0);  // all ticked: no question
    });
    EXPECT_TRUE(saved);
    ASSERT_EQ(historyCount(code), 1);
    EXPECT_EQ(history(code, 0, QStringLiteral("出力回数")), Value(static_cast<int16_t>(1)));
    EXPECT_EQ(vb::CLng(history(code, 0, QStringLiteral("履歴分類コード"))), 1);
    const Value day = history(code, 0, QStringLiteral("最終出力日"));
    ASSERT_TRUE(day.isDate());
    EXPECT_TRUE(day.rawDate().date() == dayBefore || day.rawDate().date() == QDate::currentDate()) << day.rawDate().toString().toStdString();
    // The column holds a day without a time of day, so two sheets saved on one day carry equal
    // values.
    EXPECT_EQ(day.rawDate().time(), QTime(0, 0));
    // These columns are copied from the project row under the same names, so each is compared with
    // its source instead of a written-out value.
    for (const char* column : {"分野コード", "調査年度", "業務名", "地整コード", "水系コード", "河川コード", "入力業者名", "入力者所属",
                               "入力者氏名", "住所"}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(history(code, 0, QString::fromUtf8(column)), projectValue(code, QString::fromUtf8(column)));
    }
    EXPECT_EQ(history(code, 0, QStringLiteral("住所")), Value(QStringLiteral("盛岡市")));
    // A null in the project has to arrive as null, not as an empty string.
    EXPECT_TRUE(history(code, 0, QStringLiteral("入力者氏名")).isNull());  // empty stays empty
    EXPECT_EQ(manualFlags(code, 0), kAllTicked);
    // The three automatic results map in the order of sheetData's arguments: data, map, pictures.
    // True, false, true went in above.
    EXPECT_TRUE(vb::CBool(history(code, 0, QStringLiteral("文字数値整合性フラグ"))));
    EXPECT_FALSE(vb::CBool(history(code, 0, QStringLiteral("地図フォーマットフラグ"))));
    EXPECT_TRUE(vb::CBool(history(code, 0, QStringLiteral("写真_図面の有無フラグ"))));

    // the project changed and imported again: the same row, counted up, everything overwritten
    AppDb.InputDb->Execute(QStringLiteral("UPDATE T_調査基本情報 SET 業務名 = '北上川魚類調査（再）' WHERE 業務コード = ?"), {Value(code)});
    // Both saves normally happen on the same day, so a date left untouched by the second one would
    // go unnoticed. An old day put in first makes the overwrite visible.
    setHistory(code, 0, QStringLiteral("最終出力日"), Value(QDate(2001, 1, 1)));
    const QDate againBefore = QDate::currentDate();
    // All three results are the reverse of the first save and one tick is gone, so a save that
    // could set flags but not clear them would fail here.
    EXPECT_TRUE(saveSheet(code, {true, false, true, true, true}, false, true, false));
    ASSERT_EQ(historyCount(code), 1);
    EXPECT_EQ(vb::CLng(history(code, 0, QStringLiteral("出力回数"))), 2);
    EXPECT_EQ(history(code, 0, QStringLiteral("業務名")), Value(QStringLiteral("北上川魚類調査（再）")));
    EXPECT_EQ(manualFlags(code, 0), (std::array<bool, 5>{true, false, true, true, true}));
    EXPECT_FALSE(vb::CBool(history(code, 0, QStringLiteral("文字数値整合性フラグ"))));
    EXPECT_TRUE(vb::CBool(history(code, 0, QStringLiteral("地図フォーマットフラグ"))));
    EXPECT_FALSE(vb::CBool(history(code, 0, QStringLiteral("写真_図面の有無フラグ"))));
    const QDate again = history(code, 0, QStringLiteral("最終出力日")).rawDate().date();
    EXPECT_TRUE(again == againBefore || again == QDate::currentDate()) << again.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CheckSheetTest, OneProjectCodeSavedInEachEditionGivesTwoRows)
{
    ASSERT_TRUE(startIn(0));
    const int32_t river = makeProject(false, 1, 1, 2016, QStringLiteral("北上川魚類調査"));
    const int32_t dam = makeProject(true, 1, 1, 2016, QStringLiteral("御所ダム魚類調査"));
    // The equal codes are the point of the test: with the same 業務コード in both editions, the edition
    // has to be part of what identifies a history row.
    ASSERT_EQ(river, dam);  // each edition numbers its own projects
    ASSERT_TRUE(saveSheet(river, kAllTicked));
    // The edition is switched without a restart. It has to change before saveSheet, which reads
    // the project from the table of the running edition.
    AppConfig.Systemflag = 1;
    ASSERT_TRUE(saveSheet(dam, kNoneTicked));
    // historyCount does not filter by edition, so 2 means one row for each.
    ASSERT_EQ(historyCount(river), 2);
    EXPECT_EQ(history(river, 0, QStringLiteral("業務名")), Value(QStringLiteral("北上川魚類調査")));
    EXPECT_EQ(history(river, 1, QStringLiteral("業務名")), Value(QStringLiteral("御所ダム魚類調査")));
    EXPECT_EQ(manualFlags(river, 0), kAllTicked);
    EXPECT_EQ(manualFlags(river, 1), kNoneTicked);
    // The count starts again at 1 for the dam, although the river row with the same code already
    // exists.
    EXPECT_EQ(vb::CLng(history(river, 1, QStringLiteral("出力回数"))), 1);
    // the dam edition saves again: only its row counts up
    ASSERT_TRUE(saveSheet(dam, kAllTicked));
    EXPECT_EQ(vb::CLng(history(river, 1, QStringLiteral("出力回数"))), 2);
    EXPECT_EQ(vb::CLng(history(river, 0, QStringLiteral("出力回数"))), 1);
}

TEST_F(CheckSheetTest, AnUntickedBoxAsksFirstYesKeepsTheSheetOpenAndNoStoresItUnconfirmed)
{
    ASSERT_TRUE(startIn(0));
    const int32_t code = makeProject(false, 2, 1, 2017, QStringLiteral("北上川底生動物調査"));
    runSheet(sheetData(code), [this, code](f_Check* s) {
        tick(s, {true, true, true, false, true});
        // The answer is queued before the click, since the message box comes up and is answered
        // while the click is still being handled.
        boxes.answer(vbYes);
        QTest::mouseClick(s->cmdExit, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, question());
        EXPECT_EQ(boxes.last().title, QStringLiteral("確認メッセージ"));
        EXPECT_EQ(boxes.last().icon(), vbInformation);
        EXPECT_EQ(boxes.last().buttons(), vbYesNo);
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(historyCount(code), 0);  // nothing saved while it stays open
        // Escape neither closes it
        QTest::keyClick(s, Qt::Key_Escape);
        // A dialog normally closes on Escape, which would get round the question; the sheet has to
        // ignore the key.
        EXPECT_TRUE(s->isVisible());
        boxes.answer(vbNo);
        QTest::mouseClick(s->cmdExit, Qt::LeftButton);
        // The second press asks again, because the fourth box is still unticked; one Yes does not
        // settle it.
        EXPECT_EQ(boxes.count(), 2);
    });
    ASSERT_EQ(historyCount(code), 1);
    // No closes the sheet with the ticks as they stand: the four set ones are stored as confirmed
    // and the fourth as unconfirmed.
    EXPECT_EQ(manualFlags(code, 0), (std::array<bool, 5>{true, true, true, false, true}));
}

TEST_F(CheckSheetTest, TheTitleBarCloseStoresEverythingUnconfirmedWithoutAsking)
{
    ASSERT_TRUE(startIn(0));
    const int32_t code = makeProject(false, 4, 1, 2017, QStringLiteral("北上川鳥類調査"));
    // close() takes the same path as the title bar button. Unlike cmdExit with unticked boxes it
    // raises no question, and the save still reports success.
    EXPECT_TRUE(runSheet(sheetData(code), [](f_Check* s) { s->close(); }));
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_EQ(historyCount(code), 1);
    EXPECT_EQ(manualFlags(code, 0), kNoneTicked);
}

TEST_F(CheckSheetTest, TheResultsAreMarkedAndTheItemsShownInEachEdition)
{
    ASSERT_TRUE(startIn(0));
    for (int edition : {0, 1}) {
        SCOPED_TRACE(edition);
        AppConfig.Systemflag = edition;
        const bool dam = edition == 1;
        const int32_t code = makeProject(dam, 3, 2, 2018, dam ? QStringLiteral("御所ダム環境基図調査") : QStringLiteral("北上川環境基図調査"));
        // One failed and two passed results, so both outcomes are seen on a single sheet.
        GyomuData g = sheetData(code, false, true, true);
        ASSERT_EQ(g.BName, QStringLiteral("環境基図"));
        // Set in the dam edition too, where the sheet has to show the dam's name instead; a sheet
        // that used this field there would fail below.
        g.KsnName = QStringLiteral("北上川 雫石川");  // as the import reads it from the header
        runSheet(g, [&](f_Check* s) {
            EXPECT_EQ(s->Label4[0]->text(), g.GName);
            EXPECT_EQ(s->lblItem[1]->text(), dam ? QStringLiteral("■対象ダム") : QStringLiteral("■対象河川"));
            EXPECT_EQ(s->Label4[1]->text(), dam ? QStringLiteral("御所ダム") : QStringLiteral("北上川 雫石川"));
            EXPECT_EQ(s->Label4[2]->text(), g.JimName);
            EXPECT_FALSE(g.JimName.isEmpty());
            EXPECT_EQ(s->Label4[3]->text(), QStringLiteral("2018年度"));
            EXPECT_EQ(s->Label4[4]->text(), QStringLiteral("環境基図"));
            for (QCheckBox* box : s->Check1) EXPECT_FALSE(box->isChecked());
            // row 1 failed, rows 2 and 3 passed
            const QColor highlight = QApplication::palette().color(QPalette::Highlight);
            const QColor face = QApplication::palette().color(QPalette::Button);
            const QColor shadow = QApplication::palette().color(QPalette::Dark);
            // Each result row has a pass label and a fail label side by side: 7 and 8, 9 and 10,
            // 11 and 12. Row 1 failed, so its second label, 8, is marked; rows 2 and 3 passed, so
            // their first labels, 9 and 11, are.
            for (const auto& [marked, other] : {std::pair{8, 7}, std::pair{9, 10}, std::pair{11, 12}}) {
                SCOPED_TRACE(marked);
                EXPECT_EQ(back(s->Label4[marked]), f_Check::MarkedColor());
                EXPECT_EQ(text(s->Label4[marked]), highlight);
                EXPECT_EQ(back(s->Label4[other]), face);
                EXPECT_EQ(text(s->Label4[other]), shadow);
            }
            EXPECT_EQ(s->Label4[7]->text(), QStringLiteral("合格"));
            EXPECT_EQ(s->Label4[8]->text(), QStringLiteral("不合格"));
            for (QLabel* head : {s->lblManualHead, s->lblAutoHead}) {
                EXPECT_DOUBLE_EQ(head->font().pointSizeF(), 11.25);
                EXPECT_EQ(text(head), f_Check::HeadingColor());
            }
            EXPECT_EQ(s->lblManualHead->text(), QStringLiteral("マニュアルチェック"));
            EXPECT_EQ(s->lblAutoHead->text(), QStringLiteral("システム自動チェックの結果"));
            EXPECT_EQ(s->lblAuto[0]->text(), QStringLiteral("■文字・数値データの整合性チェック"));
            screenshot(s, dam ? QStringLiteral("f_Check_dam.png") : QStringLiteral("f_Check_river.png"));
            s->close();
        });
        EXPECT_EQ(vb::CLng(history(code, edition, QStringLiteral("システムモード"))), edition);
    }
}

TEST_F(CheckSheetTest, AProjectWithoutARowInTheEditionWritesNothing)
{
    ASSERT_TRUE(startIn(1));
    const int32_t river = makeProject(false, 1, 1, 2016, QStringLiteral("北上川魚類調査"));  // not a dam project
    // Filled by hand, because sheetData expects to find the project in the running edition and
    // would itself fail the test here.
    GyomuData g;
    g.GCode = river;
    g.GName = QStringLiteral("北上川魚類調査");
    // Stays set for both calls below, so neither waits for a person; TearDown clears it.
    SetCheckSheetTicksForTest(kAllTicked);
    // Having no project to record is not a failure: the call reports success and shows no box.
    EXPECT_TRUE(ShowCheckSheet(g, nullptr));
    g.GCode = 987654;
    EXPECT_TRUE(ShowCheckSheet(g, nullptr));
    EXPECT_EQ(historyCount(river), 0);
    EXPECT_EQ(historyCount(987654), 0);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CheckSheetTest, TheRowGoesWithTheCallersTransaction)
{
    ASSERT_TRUE(startIn(0));
    const int32_t code = makeProject(false, 1, 1, 2016, QStringLiteral("北上川魚類調査"));
    {
        WorkspaceTransaction tx;
        ASSERT_TRUE(tx.started());
        EXPECT_TRUE(runSheet(sheetData(code), [](f_Check* s) { s->close(); }));
        EXPECT_EQ(historyCount(code), 1);  // written inside the caller's work
        // The caller's own transaction is level 1. A save that opened a nested level without
        // ending it would leave 2, and the caller's rollback or commit would then end the wrong
        // level.
        EXPECT_EQ(AppDb.DbWorkspace->TransactionDepth(), 1);  // no level of its own left open
        tx.rollback();
    }
    EXPECT_EQ(historyCount(code), 0);
    {
        // The counterpart of the rollback above: the same save has to last once the caller
        // commits.
        WorkspaceTransaction tx;
        ASSERT_TRUE(saveSheet(code, kAllTicked));
        ASSERT_TRUE(tx.commit());
    }
    EXPECT_EQ(historyCount(code), 1);
    EXPECT_EQ(manualFlags(code, 0), kAllTicked);
}

TEST_F(CheckSheetTest, AHistoryThatCannotBeWrittenIsReportedAndTheSheetStillCloses)
{
    ASSERT_TRUE(startIn(0));
    const int32_t code = makeProject(false, 1, 1, 2016, QStringLiteral("北上川魚類調査"));
    // The trigger refuses inserts but not updates, so it works because this project has no history
    // row yet and its first save must insert one.
    rawSql(QStringLiteral("CREATE TRIGGER t_refuse BEFORE INSERT ON 一次チェック履歴 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // That runSheet returns at all shows the sheet closed; false tells the caller the row is
    // missing.
    EXPECT_FALSE(runSheet(sheetData(code), [](f_Check* s) { s->close(); }));
    ASSERT_EQ(boxes.count(), 1);
    // Just the ending is compared, as the text before it carries the reason of the failure.
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("<SaveChkData>")));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_EQ(historyCount(code), 0);
}

}  // namespace
}  // namespace fendle::test
