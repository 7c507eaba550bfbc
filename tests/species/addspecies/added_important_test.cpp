// Add_Tokutei: species added to the list of a region designation.

#include "AddSpeciesFixture.h"
#include "foundation/MasterMenus.h"
#include "foundation/UpdateNotices.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>

namespace fendle::test {

namespace {

// Drives the Add_Tokutei window through its widgets and checks three results together: the grids,
// the message boxes and the rows of 特定種_未掲載. The usual path is to store rows by SQL, open the
// window, choose a designation in SS_Kubun, type names into SS_Syu, press Command1[1] to save and
// read the table back. Answers to questions are given to ScriptedMessages before the action that
// raises them, so that order must be kept. The tests also share AppConfig, InputAssist and the
// opener menu, which is disabled while the window is open.
const QString kNationwide2 = QStringLiteral("20001");  // 天然記念物, 全国共通: アユモドキ, カワシンジュガイ

}  // namespace

// Ties the shared helpers to designation 20001 of document 2. storeAdded and addedRows use these
// codes as literals in their SQL, so they must change together with kNationwide2.
class TokuteiTest : public AddSpeciesTest {
protected:
    Add_Tokutei* openTokutei() { return openWindow<Add_Tokutei>(QStringLiteral("Add_Tokutei")); }
    // Finds the row by the code in KColDesignation, not by the visible label, which is put
    // together from two names, as in "天然 全国共通". Callers take a result above 0 as found.
    int designationRow(Add_Tokutei* w, const QString& code)
    {
        return kubunRow(w, Add_Tokutei::KColDesignation, code);
    }
    // Opens the window on designation 20001.
    Add_Tokutei* openOnNationwide()
    {
        // A window that did not open gives nullptr, which callers must assert on before use. A
        // designation that is not found is only recorded as a failure, and the window is still
        // returned.
        Add_Tokutei* w = openTokutei();
        if (!w) return nullptr;
        const int r = designationRow(w, kNationwide2);
        EXPECT_GT(r, 0);
        chooseKubun(w, r);
        return w;
    }
    // The date defaults to a fixed day in the past. A row that still shows 2020-05-01 after a save
    // was left alone, while a row written by the window shows today().
    void storeAdded(int order, int code, const Value& comment = Value::null(), const QDate& date = QDate(2020, 5, 1))
    {
        // The placeholders follow the column list (comment, order, date, species), not the
        // parameter order of this helper. Swapping order and code would still bind, because both
        // are integers.
        exec(QStringLiteral("INSERT INTO 特定種_未掲載 (特定種根拠文献コード, 特定種地域指定コード, コメント, 整列番号, 追加日, 種コード) "
                            "VALUES (2, 20001, ?, ?, ?, ?)"),
             {comment, Value(order), Value(date), Value(code)});
    }
    QStringList addedRows()
    {
        // Each row comes back as one string with its columns joined by "|" and a missing value
        // written as NULL, for example "1|19000188|a|2020-05-01". Sorting by 整列番号 makes the list
        // follow the stored order.
        return stored(QStringLiteral("SELECT 整列番号, 種コード, コメント, 追加日 FROM 特定種_未掲載 WHERE 特定種地域指定コード = 20001 "
                                     "ORDER BY 整列番号, 種コード"));
    }
};

TEST_F(TokuteiTest, OfficialRowsAreLockedAndAddedRowsEditable)
{
    storeAdded(1, 19000188, Value(QStringLiteral("上流のみ")));
    // A designation from the 未掲載 table stands beside the official ones, so the test can compare
    // the label and back colour of both kinds in one grid.
    exec(QStringLiteral("INSERT INTO 特定種地域指定_未掲載 (特定種地域指定コード, 特定種根拠文献コード, 地域指定名称) VALUES (25001, 2, '湖北独自')"));
    Add_Tokutei* w = openTokutei();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("追加重要種登録"));
    EXPECT_FALSE(menu->isEnabled());
    const int nationwide = designationRow(w, kNationwide2);
    const int user = designationRow(w, QStringLiteral("25001"));
    ASSERT_GT(nationwide, 0);
    ASSERT_GT(user, 0);
    EXPECT_EQ(w->SS_Kubun->GetText(1, nationwide), QStringLiteral("天然 全国共通"));
    EXPECT_EQ(w->SS_Kubun->BackColorAt(1, nationwide), QColor(Qt::white));
    EXPECT_EQ(w->SS_Kubun->BackColorAt(1, user), Add_Tokutei::UserDesignationColor());
    EXPECT_EQ(w->SS_Kubun->GetText(1, user), QStringLiteral("天然 湖北独自"));

    chooseKubun(w, nationwide);
    // Official members come first, added species follow, and one empty row for typing always ends
    // the list. That is why the expected names finish with a null string.
    EXPECT_EQ(names(w), (QStringList{QStringLiteral("アユモドキ"), QStringLiteral("カワシンジュガイ"), QStringLiteral("コイ"),
                                     QString()}));
    EXPECT_EQ(w->DetailText(nationwide),
              QStringLiteral("天然記念物\r\n全国共通\r\n\r\n文化財保護法\r\n \r\n全国を対象とする指定\r\n発行年 1950年"));
    EXPECT_EQ(w->Lbl_Flag[1]->text(), QStringLiteral("○"));
    EXPECT_TRUE(w->Lbl_Flag[7]->isHidden()) << "no plankton flag in the river edition";
    EXPECT_EQ(w->Txt_KubunS->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(w->Command1[1]->isEnabled());

    // One line for each kind of row: official rows are locked, the added row can be deleted and
    // commented, and the closing empty row is unlocked but has nothing to delete or comment yet.
    // Locking and the state of the buttons are therefore separate checks.
    struct Case {
        int row;
        QColor colour;
        bool locked, editable;
        QString comment;
    };
    const Case cases[] = {{1, Form::OfficialColor(), true, false, QString()},
                          {2, Form::OfficialColor(), true, false, QString()},
                          {3, QColor(255, 224, 192), false, true, QStringLiteral("上流のみ")},
                          {4, QColor(Qt::white), false, false, QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Command1[2], FrameCmt and Txt_Cmt follow the active row, so the row must be entered
        // before they are read.
        w->SS_Syu->SetActiveCell(1, c.row);
        EXPECT_EQ(w->SS_Syu->BackColorAt(1, c.row), c.colour);
        EXPECT_EQ(w->SS_Syu->LockAt(1, c.row), c.locked);
        EXPECT_EQ(w->Command1[2]->isEnabled(), c.editable);
        EXPECT_EQ(w->FrameCmt->isEnabled(), c.editable);
        EXPECT_EQ(w->Txt_Cmt->toPlainText(), c.comment);
    }
    EXPECT_FALSE(w->Command1[1]->isEnabled()) << "moving between rows changes nothing";
    w->SS_Syu->SetActiveCell(1, 3);
    screenshot(w, QStringLiteral("Add_Tokutei.png"));

    // The edition is switched before the window is opened again, because the new window has to be
    // built under the changed flag. The plankton label hidden above must then appear.
    AppConfig.Systemflag = 1;
    ScriptedMessages boxes;
    w->close();
    auto* dam = openTokutei();
    ASSERT_NE(dam, nullptr);
    EXPECT_FALSE(dam->Lbl_Flag[7]->isHidden()) << "the dam edition shows the plankton flag";
}

// A save with an unknown name is partial: resolvable rows are written, the unknown one stays in
// the grid in its own colour, and its stored row keeps the old species. Here ギンブナ becomes ツチノコ
// while アユ is new, so one row is reported and アユ is stored third.
TEST_F(TokuteiTest, UnknownNameStaysRedAndKeepsItsStoredRow)
{
    storeAdded(1, 19000188, Value(QStringLiteral("a")));  // コイ
    storeAdded(2, 19000185);                               // ギンブナ
    Add_Tokutei* w = openOnNationwide();
    ASSERT_NE(w, nullptr);
    const int funa = speciesRow(w, QStringLiteral("ギンブナ"));
    ASSERT_GT(funa, 0);
    typeName(w, funa, QStringLiteral("ツチノコ"));
    appendName(w, QStringLiteral("アユ"));
    EXPECT_TRUE(w->Command1[1]->isEnabled());
    ScriptedMessages boxes;
    press(w->Command1[1]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("「 1 」件のデータが保存できませんでした。\r\n目録にない種を特定種として登録することはできません。\r\n"
                                                "種和名を確認してください。"));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    // The renamed row's stored species stays as it was; only the new row has today's date.
    EXPECT_EQ(addedRows(), (QStringList{QStringLiteral("1|19000188|a|2020-05-01"), QStringLiteral("2|19000185|NULL|2020-05-01"),
                                        QStringLiteral("3|19000217|NULL|") + today()}));
    EXPECT_EQ(w->SS_Syu->BackColorAt(1, speciesRow(w, QStringLiteral("ツチノコ"))), Form::UnknownColor());
    EXPECT_EQ(w->SS_Syu->BackColorAt(1, speciesRow(w, QStringLiteral("アユ"))), QColor(255, 224, 192));
    EXPECT_FALSE(w->AllResolved());

    // Leaving the designation after Yes is refused while a name stays unknown.
    typeName(w, speciesRow(w, QStringLiteral("ツチノコ")), QStringLiteral("ツチノコモドキ"));
    // The answer Yes starts a save that cannot finish, so the active row must come back to this
    // remembered one. Otherwise the unresolved name would be lost with the change of designation.
    const int here = w->SS_Kubun->ActiveRow();
    boxes.clear();
    boxes.answer(vbYes);
    chooseKubun(w, here + 1);
    EXPECT_EQ(w->SS_Kubun->ActiveRow(), here);
    EXPECT_EQ(addedRows().size(), 3);

    // Corrected, the row takes its stored place again.
    typeName(w, speciesRow(w, QStringLiteral("ツチノコモドキ")), QStringLiteral("オイカワ"));
    boxes.clear();
    // The corrected row keeps order number 2 but gets 19000208 and today's date, since its species
    // changed. コイ was not touched and keeps 2020-05-01.
    press(w->Command1[1]);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(addedRows(), (QStringList{QStringLiteral("1|19000188|a|2020-05-01"), QStringLiteral("2|19000208|NULL|") + today(),
                                        QStringLiteral("3|19000217|NULL|") + today()}));
    EXPECT_TRUE(w->AllResolved());
}

// Follows one ambiguous name through three saves: by Japanese name (19000172), by scientific name
// (19000095), and after a reload with other edits. The last save must keep 19000095 although the
// grid again shows only the ambiguous name.
TEST_F(TokuteiTest, HomonymIsReportedAndAScientificNameChoiceSurvivesLaterSaves)
{
    Add_Tokutei* w = openOnNationwide();
    ASSERT_NE(w, nullptr);
    appendName(w, QStringLiteral("ヤマトシジミ"));
    ScriptedMessages boxes;
    press(w->Command1[1]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("種和名が複数存在する種が登録されました。")));
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("\r\n\r\n【重複対象種】：ヤマトシジミ")));
    // The box only informs and offers no choice: the row has already been stored with one of the
    // candidates, and the user corrects it by typing a scientific name.
    EXPECT_EQ(boxes.last().style, vbOKOnly);
    EXPECT_EQ(addedRows(), QStringList{QStringLiteral("1|19000172|NULL|") + today()}) << "the last in catalog order";

    // The scientific name picks the bivalve.
    typeName(w, speciesRow(w, QStringLiteral("ヤマトシジミ")), QStringLiteral("Corbicula japonica"));
    boxes.clear();
    press(w->Command1[1]);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(addedRows(), QStringList{QStringLiteral("1|19000095|NULL|") + today()});

    // Reloaded, the row shows the Japanese name again; a comment and another row later keep the choice.
    chooseKubun(w, w->SS_Kubun->ActiveRow() + 1);
    chooseKubun(w, designationRow(w, kNationwide2));
    // Rows are rebuilt when the designation is chosen again, so the row number is looked up anew
    // instead of being reused.
    const int row = speciesRow(w, QStringLiteral("ヤマトシジミ"));
    ASSERT_GT(row, 0);
    w->SS_Syu->SetActiveCell(1, row);
    ASSERT_TRUE(w->FrameCmt->isEnabled());
    w->Txt_Cmt->setFocus();
    // Real key presses are sent so that the comment counts as a user's edit, which is what must
    // switch 保存 on.
    QTest::keyClicks(w->Txt_Cmt, QStringLiteral("kakou"));
    EXPECT_TRUE(w->Command1[1]->isEnabled());
    appendName(w, QStringLiteral("アユ"));
    press(w->Command1[1]);
    EXPECT_EQ(boxes.count(), 0) << "no homonym question: the stored choice is not looked up again";
    EXPECT_EQ(addedRows(), (QStringList{QStringLiteral("1|19000095|kakou|") + today(), QStringLiteral("2|19000217|NULL|") + today()}));
}

// A duplicate stops the whole save, unlike an unknown name, which only holds back its own row. The
// count of 0 proves that no typed row was stored before the check.
TEST_F(TokuteiTest, DuplicateNamesAreRefusedBeforeAnythingIsWritten)
{
    struct Case {
        QStringList typed;
        QString reported;
    };
    // The third case needs a comparison by species and not by text: the grid shows アユモドキ while the
    // typed text is Parabotia curtus, and the message must repeat the name as it was typed.
    const Case cases[] = {
        {{QStringLiteral("アユモドキ")}, QStringLiteral("アユモドキ")},                             // an official member
        {{QStringLiteral("アユ"), QStringLiteral("アユ")}, QStringLiteral("アユ")},                  // typed twice
        {{QStringLiteral("Parabotia curtus")}, QStringLiteral("Parabotia curtus")},                 // official member by its scientific name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported.toStdString());
        Add_Tokutei* w = openOnNationwide();
        ASSERT_NE(w, nullptr);
        for (const QString& t : c.typed) appendName(w, t);
        ScriptedMessages boxes;
        press(w->Command1[1]);
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("種和名「 ") + c.reported + QStringLiteral(" 」が重複しています。"));
        EXPECT_EQ(boxes.last().title, QStringLiteral("追加特定種登録"));
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 特定種_未掲載")), 0);
        EXPECT_TRUE(w->Command1[1]->isEnabled());
        // The refused edits are still pending, so closing asks. Yes drops them and lets the next
        // case start from a freshly opened window.
        boxes.answer(vbYes);
        w->close();
        QApplication::processEvents();
        EXPECT_TRUE(menu->isEnabled());
    }
}

// Cancel stays and keeps the edit, No moves and drops it, Yes saves and then moves. Only Yes
// leaves a row in the table.
TEST_F(TokuteiTest, LeavingAChangedDesignationAsksYesNoCancel)
{
    struct Case {
        int answer;
        bool moves;
        long stored;
    };
    for (const Case& c : {Case{vbCancel, false, 0}, Case{vbNo, true, 0}, Case{vbYes, true, 1}}) {
        SCOPED_TRACE(c.answer);
        // Empties the table for each answer, so the expected count of 0 or 1 does not depend on
        // the cases before it.
        exec(QStringLiteral("DELETE FROM 特定種_未掲載"));
        Add_Tokutei* w = openOnNationwide();
        ASSERT_NE(w, nullptr);
        const int here = w->SS_Kubun->ActiveRow();
        appendName(w, QStringLiteral("アユ"));
        ScriptedMessages boxes;
        boxes.answer(c.answer);
        chooseKubun(w, here + 1);
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.calls().first().buttons(), vbYesNoCancel);
        EXPECT_EQ(w->SS_Kubun->ActiveRow(), c.moves ? here + 1 : here);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 特定種_未掲載")), c.stored);
        // The save happens while the user is on the way to another designation. Looking for
        // document 2 and designation 20001 shows that the row was not filed under the row being
        // entered.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 特定種_未掲載 WHERE 種コード = 19000217 AND 特定種地域指定コード = 20001 "
                                       "AND 特定種根拠文献コード = 2")),
                  c.stored)
            << "saved under the designation that was left";
        EXPECT_EQ(w->Command1[1]->isEnabled(), !c.moves);
        // Two official members fill rows 1 and 2, so the first appended name stands in row 3.
        if (!c.moves) { EXPECT_EQ(w->SS_Syu->GetText(1, 3), QStringLiteral("アユ")); }
        boxes.answer(vbYes);
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(TokuteiTest, InputAssistByCtrlEDoubleClickAndRowEntry)
{
    Add_Tokutei* w = openOnNationwide();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(InputAssist) << "made for the fish catalog when the window opens";
    EXPECT_TRUE(InputAssist->GroupFlag(0));
    InputAssist->Pick(QStringLiteral("アユ"));

    // Switch off: entering a row takes nothing, Ctrl+E does.
    const int empty = w->SS_Syu->MaxRows();
    // Going to row 1 first makes the next call a real entry into the empty row, which is the event
    // under test.
    w->SS_Syu->SetActiveCell(1, 1);
    w->SS_Syu->SetActiveCell(1, empty);
    EXPECT_EQ(w->SS_Syu->GetText(1, empty), QString());
    ctrlE(w);
    EXPECT_EQ(w->SS_Syu->GetText(1, empty), QStringLiteral("アユ"));
    EXPECT_EQ(w->SS_Syu->GetText(Form::ColState, empty), QStringLiteral("0"));
    EXPECT_TRUE(w->Command1[1]->isEnabled());
    EXPECT_EQ(w->SS_Syu->MaxRows(), empty + 1) << "a new empty row follows";

    // Switch on: entering a row takes the picked name, except into an official row.
    AppConfig.InpAssist = 1;
    InputAssist->Pick(QStringLiteral("オイカワ"));
    w->SS_Syu->SetActiveCell(1, 1);
    EXPECT_EQ(w->SS_Syu->GetText(1, 1), QStringLiteral("アユモドキ"));
    w->SS_Syu->SetActiveCell(1, empty + 1);
    EXPECT_EQ(w->SS_Syu->GetText(1, empty + 1), QStringLiteral("オイカワ"));

    // A double-click on a cell takes it too.
    InputAssist->Pick(QStringLiteral("ウグイ"));
    // Sheet rows and columns count from 1 but the model counts from 0, so cell (1, empty) is model
    // row empty - 1, column 0.
    const QRect cell = w->SS_Syu->visualRect(w->SS_Syu->model()->index(empty - 1, 0));
    QTest::mouseDClick(w->SS_Syu->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    EXPECT_EQ(w->SS_Syu->GetText(1, empty), QStringLiteral("ウグイ"));

    // Ctrl+E works on an official row as well.
    AppConfig.InpAssist = 0;
    // With the switch off again, entering row 2 takes nothing, so the new text can only come from
    // Ctrl+E.
    InputAssist->Pick(QStringLiteral("ニホンウナギ"));
    w->SS_Syu->SetActiveCell(1, 2);
    ctrlE(w);
    EXPECT_EQ(w->SS_Syu->GetText(1, 2), QStringLiteral("ニホンウナギ"));
    // The overwritten official row now has the same state value as the empty row filled above.
    EXPECT_EQ(w->SS_Syu->GetText(Form::ColState, 2), QStringLiteral("0"));

    ScriptedMessages boxes;
    boxes.answer(vbYes);
    w->close();
    QApplication::processEvents();
    EXPECT_FALSE(InputAssist) << "released when the window closes";
}

// Deleting a stored row goes to the table as soon as the question is answered with Yes, without
// 保存. Other unsaved rows must be neither written nor lost by it.
TEST_F(TokuteiTest, RowDeleteIsWrittenAtOnce)
{
    storeAdded(1, 19000188);
    storeAdded(2, 19000185);
    Add_Tokutei* w = openOnNationwide();
    ASSERT_NE(w, nullptr);
    w->SS_Syu->SetActiveCell(1, 1);
    EXPECT_FALSE(w->Command1[2]->isEnabled()) << "official rows cannot be deleted";
    const int funa = speciesRow(w, QStringLiteral("ギンブナ"));
    w->SS_Syu->SetActiveCell(1, funa);
    ASSERT_TRUE(w->Command1[2]->isEnabled());
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    press(w->Command1[2]);
    ASSERT_EQ(boxes.count(), 1);
    // The question names the sheet row, counted with the official ones: コイ is row 3 and ギンブナ row
    // 4, so the text begins " 4 行目".
    EXPECT_EQ(boxes.last().text, QStringLiteral(" %1 行目を削除します。よろしいですか？").arg(funa));
    EXPECT_EQ(boxes.last().title, QStringLiteral("追加特定種登録"));
    EXPECT_EQ(boxes.last().style, vbYesNo | vbQuestion);
    EXPECT_EQ(addedRows().size(), 2);

    // Unsaved typing elsewhere survives a delete and keeps 保存 on.
    appendName(w, QStringLiteral("アユ"));
    // The row number found earlier is still right, because appendName adds below it.
    w->SS_Syu->SetActiveCell(1, funa);
    boxes.answer(vbYes);
    press(w->Command1[2]);
    EXPECT_EQ(addedRows(), QStringList{QStringLiteral("1|19000188|NULL|2020-05-01")});
    EXPECT_EQ(names(w), (QStringList{QStringLiteral("アユモドキ"), QStringLiteral("カワシンジュガイ"), QStringLiteral("コイ"),
                                     QStringLiteral("アユ"), QString()}));
    EXPECT_TRUE(w->Command1[1]->isEnabled());

    // A typed row only leaves the grid.
    w->SS_Syu->SetActiveCell(1, speciesRow(w, QStringLiteral("アユ")));
    boxes.answer(vbYes);
    press(w->Command1[2]);
    EXPECT_EQ(addedRows().size(), 1);
    // The typed row was the last pending change, so removing it turns 保存 off again although
    // nothing was saved.
    EXPECT_FALSE(w->Command1[1]->isEnabled());
}

TEST_F(TokuteiTest, ClosingWithChangesAsksFirst)
{
    // Closing deletes the window: it is watched, never touched after the close.
    QPointer<Add_Tokutei> w = openOnNationwide();
    ASSERT_FALSE(w.isNull());
    appendName(w, QStringLiteral("アユ"));
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    // Command1[0] asks before closing. In this question No means stay, unlike the question on
    // changing the designation, where No means go on without saving.
    press(w->Command1[0]);
    ASSERT_FALSE(w.isNull()) << "No keeps the window";
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(menu->isEnabled());
    boxes.answer(vbYes);
    press(w->Command1[0]);
    // Qt keeps a deferred delete until control returns to the event loop or it is sent explicitly.
    // Without this call the pointer might not be null yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()) << "Yes closes the window";
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 特定種_未掲載")), 0);
}

// Two regions point to documents 0 and 99, which the document list lacks. They must not drop out
// of the list or shift other regions, and a species added to one must be stored under the region's
// own document code.
TEST_F(TokuteiTest, RegionWhoseDocumentIsMissingIsListedUnderItsOwnCode)
{
    exec(QStringLiteral("INSERT INTO 特定種地域指定_未掲載 (特定種地域指定コード, 特定種根拠文献コード, 地域指定名称) VALUES (5001, 0, '文献なしA')"));
    exec(QStringLiteral("INSERT INTO 特定種地域指定_未掲載 (特定種地域指定コード, 特定種根拠文献コード, 地域指定名称) VALUES (995001, 99, '文献なしB')"));
    // Counts the official regions and adds the two inserted above, so the test does not depend on
    // the size of the sample data.
    const long regions = count(QStringLiteral("SELECT Count(*) FROM 特定種地域指定マスタ")) + 2;
    Add_Tokutei* w = openTokutei();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SS_Kubun->MaxRows(), regions) << "every region listed";
    // The label is the document's short name, a space and the region name. With no document the
    // first part is empty and only the leading space is left.
    EXPECT_EQ(w->SS_Kubun->GetText(1, 1), QStringLiteral(" 文献なしA"));
    EXPECT_EQ(w->SS_Kubun->GetText(Add_Tokutei::KColDocument, 1), QStringLiteral("0"));
    EXPECT_EQ(w->SS_Kubun->GetText(1, 2), QStringLiteral("特天 全国共通")) << "the documents after it keep their rows";
    const int last = w->SS_Kubun->MaxRows();
    EXPECT_EQ(w->SS_Kubun->GetText(1, last), QStringLiteral(" 文献なしB"));
    EXPECT_EQ(w->SS_Kubun->BackColorAt(1, last), Add_Tokutei::UserDesignationColor());
    chooseKubun(w, last);
    EXPECT_TRUE(w->DetailText(last).contains(QStringLiteral("文献なしB")));
    appendName(w, QStringLiteral("アユ"));
    ScriptedMessages boxes;
    press(w->Command1[1]);
    // Both codes must come from the chosen row: 99 although no such document exists, and 995001
    // for the region.
    EXPECT_EQ(stored(QStringLiteral("SELECT 特定種根拠文献コード, 特定種地域指定コード, 種コード FROM 特定種_未掲載")),
              QStringList{QStringLiteral("99|995001|19000217")});
}

TEST_F(TokuteiTest, TablesThatCannotBeReadOrWrittenLoseNothing)
{
    storeAdded(1, 19000188);
    Add_Tokutei* w = openOnNationwide();
    ASSERT_NE(w, nullptr);
    appendName(w, QStringLiteral("アユ"));
    // Renaming the table makes the save fail while its rows survive under the other name. They can
    // be compared once the name is restored.
    exec(QStringLiteral("ALTER TABLE 特定種_未掲載 RENAME TO 特定種_未掲載_退避"));
    ScriptedMessages boxes;
    boxes.answer(vbNo);  // no retry
    press(w->Command1[1]);
    EXPECT_GE(boxes.count(), 1);
    EXPECT_TRUE(w->Command1[1]->isEnabled()) << "the edits stay pending";
    EXPECT_EQ(w->SS_Syu->GetText(1, speciesRow(w, QStringLiteral("アユ"))), QStringLiteral("アユ"));
    exec(QStringLiteral("ALTER TABLE 特定種_未掲載_退避 RENAME TO 特定種_未掲載"));
    EXPECT_EQ(addedRows(), QStringList{QStringLiteral("1|19000188|NULL|2020-05-01")});

    // The species list of a designation cannot be read.
    exec(QStringLiteral("ALTER TABLE 特定種_未掲載 RENAME TO 特定種_未掲載_退避"));
    boxes.clear();
    boxes.answer(vbNo);
    chooseKubun(w, w->SS_Kubun->ActiveRow() + 1);
    // At least two boxes are due: first the question about the pending アユ, answered with No so
    // that the move goes on, then the report that the list could not be opened.
    ASSERT_GE(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("特定種生物名マスタ＆特定種_未掲載のオープンに失敗しました。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("DBRecLoad_KB"));
    exec(QStringLiteral("ALTER TABLE 特定種_未掲載_退避 RENAME TO 特定種_未掲載"));
}

// Opens both windows through the menu buttons, so a form name that is not registered would show up
// as a message or a null window. Each must disable the catalog menu while open and give it back on
// closing.
TEST_F(TokuteiTest, CatalogMenuOpensBothWindowsByName)
{
    struct Case {
        int button;
        QString form;
    };
    for (const Case& c : {Case{3, QStringLiteral("Add_Tokutei")}, Case{7, QStringLiteral("Add_Gairai")}}) {
        SCOPED_TRACE(c.form.toStdString());
        // The menu window deletes itself when it closes, so the test does not delete it and must
        // not use the pointer after the last press.
        auto* catalog = new Add_Main();
        catalog->setAttribute(Qt::WA_DeleteOnClose);
        catalog->ShowFrom(menu.get());
        QApplication::processEvents();
        ScriptedMessages boxes;
        press(catalog->Command1.at(c.button));
        EXPECT_EQ(boxes.count(), 0) << "no notice that the window is missing";
        // The cast goes to the common base Form, which gives access to SS_Syu and Command1 in
        // either window, so one body serves both cases.
        auto* w = qobject_cast<Form*>(FindOpenForm(c.form));
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(catalog->isEnabled());
        // Enter outside cell editing goes to the next row.
        w->SS_Syu->SetActiveCell(1, 1);
        // The focus is put on the grid itself and no cell editor is opened, since Enter is to be
        // handled by the grid here.
        w->SS_Syu->activateWindow();
        w->SS_Syu->setFocus();
        QTest::keyClick(w->SS_Syu, Qt::Key_Return);
        EXPECT_EQ(w->SS_Syu->ActiveRow(), 2);
        press(w->Command1[0]);
        EXPECT_TRUE(catalog->isEnabled());
        press(catalog->Command1.at(0));
    }
}

}  // namespace fendle::test
