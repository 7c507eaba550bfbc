// The fish-kill sheet: cases typed and saved, shown again from the table,
// the refusals before a save, row deletes that remove exactly the case of
// the row, and a failed save that leaves table and grid as they were.

#include "support/GridTyping.h"
#include "entry/fish/FishKillSheet.h"
#include "entry/fish/FishFixture.h"
#include "foundation/GeoLists.h"
#include "platform/ui/SpreadGrid.h"

#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;
using fendle::test::TypeText;

namespace {


// Drives the fish-kill form through typed cells and mouse clicks, then compares its grid, buttons
// and message boxes with what SQL reads back from the table. SetUp puts two rivers into both the
// global RiverList and the survey's river table, and creates the window from which open() launches
// the form. Cases get in by storeCase, straight into the table, or by typeCase, through the grid;
// stored() returns the table as text for comparison. Each test creates its ScriptedMessages before
// opening the form and queues an answer before the click or close that raises a question. The
// edition flag, the survey stage and the river list are globals that the form shares with the
// tests.
class FishKillTest : public fendle::test::FishFixture {
protected:
    void SetUp() override
    {
        FishFixture::SetUp();
        SurveyContext.MenuStage = kStagePre;
        // A blank entry goes in first, so the two rivers sit at positions 1 and 2 of the list. The
        // tests choose by combo position, which counts from 0: choice 0 is saved as 810101 and
        // choice 1 as 810102.
        RiverList.assign(1, RiverEntry());
        for (const auto& [index, name] : std::vector<std::pair<int, QString>>{{810101, QStringLiteral("石狩川")}, {810102, QStringLiteral("空知川")}}) {
            RiverEntry e;
            e.河川Index = index;
            e.水系コード = QStringLiteral("1");
            e.河川名 = name;
            RiverList.push_back(e);
        }
        // The rivers get order numbers 1 and 2 in the same sequence as in RiverList. Keep the two
        // in step, since the tests rely on combo position 0 meaning 810101.
        int order = 0;
        for (int code : {810101, 810102})
            exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 分野コード, 整列番号, 河川コード) VALUES (?, 1, ?, ?)"),
                 {Value(kProject), Value(++order), Value(code)});
        opener = new QWidget;
        opener->setObjectName(QStringLiteral("Gyo_M_BKikitori"));
        opener->show();
    }
    void TearDown() override
    {
        // The grid's pop-up menu is a top-level widget of its own that goes with
        // the form: delete the forms here, so the fixture's sweep never meets it.
        QList<QPointer<Gyo_Fujyosi>> forms;
        // The forms are gathered before the first one is deleted. The widget list is a snapshot of
        // raw pointers, and deleting a form can take other widgets with it; the QPointers turn
        // null in that case and are skipped below.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Gyo_Fujyosi*>(w)) forms << f;
        for (const QPointer<Gyo_Fujyosi>& f : forms)
            if (f) {
                // The delete below must be the one that ends the form, so a close on the way must
                // not schedule a second one.
                f->setAttribute(Qt::WA_DeleteOnClose, false);
                delete f.data();
            }
        FishFixture::TearDown();
        // The opener goes last, after the forms it launched. If it has already been destroyed, the
        // QPointer is null and the delete does nothing.
        delete opener.data();
    }
    // Opens the form by its class name, with the opener as the launching window. A failure is
    // recorded here but does not stop the test, and null is returned, so callers assert on the
    // result before using it. Waiting until the window is exposed lets the mouse clicks that
    // follow reach it.
    Gyo_Fujyosi* open()
    {
        auto* f = qobject_cast<Gyo_Fujyosi*>(OpenModelessWindow(QStringLiteral("Gyo_Fujyosi"), opener, QStringLiteral("魚類へい死事例")));
        EXPECT_NE(f, nullptr);
        if (f) { EXPECT_TRUE(fendle::test::WaitExposed(f)); }
        return f;
    }
    // Inserts a case without going through the form. The distances are narrowed to float first, so
    // 1.1 is bound as the nearest Single and not as a double. The place name is not set, which is
    // why stored() shows NULL in the fourth position for these cases.
    void storeCase(const QString& date, int river, double d1, double d2, int n, const QString& species, const QString& cause,
                   const QString& city = QStringLiteral("札幌市"))
    {
        exec(QStringLiteral("INSERT INTO T_魚類へい死一覧表 (業務コード, 発生日, 河川コード, 市区町村名, 距離1, 距離2, へい死魚数, 魚種, 原因) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {Value(kProject), Value(date), Value(river), Value(city), Value(static_cast<float>(d1)), Value(static_cast<float>(d2)), Value(n),
              Value(species), Value(cause)});
    }
    // Gives one string per case, in the order of the case IDs, with the cells joined by "|". A
    // database null is written as the word NULL, so it can be told from an empty text and from 0:
    // a case saved without place, distances and cause reads
    // "2025/08/02|810101|岩見沢市|NULL|0|0|5|ウグイ|NULL".
    QStringList stored()
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM T_魚類へい死一覧表 WHERE 業務コード = ? ORDER BY 事例ID"), kRsReadOnly,
                                           {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (const char* c : {"発生日", "河川コード", "市区町村名", "場所名", "距離1", "距離2", "へい死魚数", "魚種", "原因"}) {
                const Value v = rs->Fields(QString::fromUtf8(c)).Value();
                cells << (v.isNull() ? QStringLiteral("NULL") : vb::CStr(v));
            }
            out << cells.join(u'|');
        }
        return out;
    }
    // Selects a river by its combo position; -1 leaves the cell with no choice.
    // SetTypeComboBoxCurSel takes no cell, so Col and Row have to point at the river cell before
    // it is called. Change is emitted by hand to run the form's handler for an edited cell.
    void chooseRiver(SpreadGrid* g, int row, int index)
    {
        g->SetActiveCell(Gyo_Fujyosi::ColRiver, row);
        g->SetCol(Gyo_Fujyosi::ColRiver);
        g->SetRow(row);
        g->SetTypeComboBoxCurSel(index);
        Q_EMIT g->Change(Gyo_Fujyosi::ColRiver, row);
        QApplication::processEvents();
    }
    // Every cell of a case's row emptied, as a surveyor clears them one by one.
    void emptyCase(SpreadGrid* g, int row)
    {
        // ColIndex is not in this list, so a stored case keeps its identity in the grid although
        // nothing is left to see in the row. The tests on emptied cases depend on that.
        for (int c : {int(Gyo_Fujyosi::ColDate), int(Gyo_Fujyosi::ColCity), int(Gyo_Fujyosi::ColPlace), int(Gyo_Fujyosi::ColDist1),
                      int(Gyo_Fujyosi::ColDist2), int(Gyo_Fujyosi::ColCount), int(Gyo_Fujyosi::ColSpecies), int(Gyo_Fujyosi::ColCause)})
            fendle::test::ClearCell(g, c, row);
        chooseRiver(g, row, -1);
    }
    // A whole case typed into a row, as a surveyor fills it.
    void typeCase(SpreadGrid* g, int row, const QStringList& cells, int river)
    {
        // The date is cells[0] and the other seven texts follow in the order of cols, so cells[i +
        // 1] belongs to cols[i]: the count, cells[5], goes to cols[4]. The list must hold eight
        // texts, and the river comes separately as a combo position.
        TypeCell(g, Gyo_Fujyosi::ColDate, row, cells[0]);
        chooseRiver(g, row, river);
        const int cols[7] = {Gyo_Fujyosi::ColCity, Gyo_Fujyosi::ColPlace, Gyo_Fujyosi::ColDist1, Gyo_Fujyosi::ColDist2, Gyo_Fujyosi::ColCount, Gyo_Fujyosi::ColSpecies, Gyo_Fujyosi::ColCause};
        // An empty text leaves its cell untouched, which is how the tests produce a case with a
        // value missing.
        for (int i = 0; i < 7; ++i)
            if (!cells[i + 1].isEmpty()) TypeCell(g, cols[i], row, cells[i + 1]);
    }
    void click(QPushButton* b)
    {
        b->setEnabled(true);
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }

    QPointer<QWidget> opener;
};

// The edition flag is set before the form is opened, and a new form is opened for each edition, so
// both sets of headings are checked. Only the distance headings differ: the dam edition measures
// from the dam site.
TEST_F(FishKillTest, HeadersOfBothEditions)
{
    for (int flag : {0, 1}) {
        AppConfig.Systemflag = flag;
        ScriptedMessages boxes;
        Gyo_Fujyosi* f = open();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("魚類へい死事例"));
        EXPECT_EQ(f->vaSpread1->HeaderText(0, Gyo_Fujyosi::ColCount), QStringLiteral("へい死魚数\r\n(匹)"));
        EXPECT_EQ(f->vaSpread1->HeaderText(0, Gyo_Fujyosi::ColDist1),
                  flag ? QStringLiteral("ダムサイトから\r\nの距離１(km)") : QStringLiteral("距離１(km)"));
        EXPECT_EQ(f->vaSpread1->HeaderText(0, Gyo_Fujyosi::ColDist2),
                  flag ? QStringLiteral("ダムサイトから\r\nの距離２(km)") : QStringLiteral("距離２(km)"));
        EXPECT_EQ(f->Label2[0]->text(), QString::number(kProject));
        EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("2026年"));
        // With no stored cases the grid holds just the spare row for typing, so there is nothing
        // to save or to delete and both buttons are off.
        EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
        EXPECT_FALSE(f->Command1[0]->isEnabled());
        EXPECT_FALSE(f->Command1[2]->isEnabled());
        screenshot(f, flag ? QStringLiteral("fishkill_dam.png") : QStringLiteral("fishkill_river.png"));
        f->close();
        QApplication::processEvents();
        // Closing an untouched form must ask nothing.
        EXPECT_EQ(boxes.count(), 0);
    }
}

TEST_F(FishKillTest, TypedCasesAreSavedAndShownAgainWithZerosEmpty)
{
    ScriptedMessages boxes;
    Gyo_Fujyosi* f = open();
    ASSERT_NE(f, nullptr);
    auto* g = f->vaSpread1;
    // The apostrophe in the place name must reach the table unchanged, so the value cannot be
    // pasted into SQL text as it is.
    typeCase(g, 1, {QStringLiteral("2025/07/01"), QStringLiteral("札幌市"), QStringLiteral("O'Brien橋"), QStringLiteral("1.5"), QStringLiteral("3"),
                    QStringLiteral("120"), QStringLiteral("アユ"), QStringLiteral("酸欠")},
             1);
    // Filling the spare row adds a new one below it: one typed case plus the spare makes 2.
    EXPECT_EQ(g->MaxRows(), 2);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Place, both distances and cause are left out here. They are saved differently: the texts
    // become NULL, the distances become 0.
    typeCase(g, 2, {QStringLiteral("2025/08/02"), QStringLiteral("岩見沢市"), QString(), QString(), QString(), QStringLiteral("5"),
                    QStringLiteral("ウグイ"), QString()},
             0);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("2025/07/01|810102|札幌市|O'Brien橋|1.5|3|120|アユ|酸欠"),
                                     QStringLiteral("2025/08/02|810101|岩見沢市|NULL|0|0|5|ウグイ|NULL")}));
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_魚類へい死一覧表"), kProject));
    f->close();
    QApplication::processEvents();

    // Opened again: distances of 0 show empty, rivers by their position, a second save updates in place.
    Gyo_Fujyosi* again = open();
    ASSERT_NE(again, nullptr);
    g = again->vaSpread1;
    EXPECT_EQ(g->MaxRows(), 3);
    EXPECT_EQ(g->GetText(Gyo_Fujyosi::ColRiver, 1), QStringLiteral("空知川"));
    EXPECT_EQ(g->GetText(Gyo_Fujyosi::ColDist1, 2), QString());
    EXPECT_EQ(g->GetText(Gyo_Fujyosi::ColDist2, 2), QString());
    EXPECT_EQ(g->GetText(Gyo_Fujyosi::ColCount, 2), QStringLiteral("5"));
    EXPECT_TRUE(again->Command1[2]->isEnabled());
    // The highest case ID is noted before the second save. If it stays the same and the count
    // stays 2, the rows were updated in place; deleting and inserting them again would show up as
    // a higher ID.
    const long before = count(QStringLiteral("SELECT Max(事例ID) FROM T_魚類へい死一覧表"));
    TypeCell(g, Gyo_Fujyosi::ColCause, 2, QStringLiteral("濁水"));
    QTest::mouseClick(again->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類へい死一覧表")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT Max(事例ID) FROM T_魚類へい死一覧表")), before);
    EXPECT_EQ(stored().at(1), QStringLiteral("2025/08/02|810101|岩見沢市|NULL|0|0|5|ウグイ|濁水"));
}

// The distances are Singles: a stored 1.1 reads "1.1" in the grid, and a
// save without changes writes back the same value.
TEST_F(FishKillTest, DistancesShowAsSingles)
{
    storeCase(QStringLiteral("2025/07/01"), 810101, 1.1, 12345.67, 3, QStringLiteral("アユ"), QStringLiteral("酸欠"));
    ScriptedMessages boxes;
    Gyo_Fujyosi* f = open();
    ASSERT_NE(f, nullptr);
    // The Single nearest to 1.1 becomes about 1.10000002 when widened to a double, so formatting
    // it as a double would show the extra digits. 12345.67 has seven significant digits, about as
    // many as a Single can hold.
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_Fujyosi::ColDist1, 1), QStringLiteral("1.1"));
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_Fujyosi::ColDist2, 1), QStringLiteral("12345.67"));
    // An edit is needed before Save can be clicked. Changing the cause alone sends the distances
    // from the grid back to the table without anyone retyping them.
    TypeCell(f->vaSpread1, Gyo_Fujyosi::ColCause, 1, QStringLiteral("濁水"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    // The comparison is against the exact float values, so a distance altered by its trip through
    // the grid text would give a count of 0.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類へい死一覧表 WHERE 距離1 = ? AND 距離2 = ?"),
                    {Value(1.1f), Value(12345.67f)}),
              1);
}

TEST_F(FishKillTest, RefusalsBeforeSaving)
{
    // The texts of row1 and row2 are in the order typeCase expects: date, municipality, place, two
    // distances, count, species, cause. An empty row2 means that only one row is typed.
    struct Case {
        const char* name;
        QStringList row1, row2;
        QString message;
    };
    const QString dup = QStringLiteral("内容が重複している行があります。");
    const QString missing = QStringLiteral("データを入力して下さい。");
    const std::vector<Case> cases = {
        {"duplicate", {"2025/07/01", "札幌市", "", "", "", "10", "アユ", "酸欠"}, {"2025/07/01", "札幌市", "", "", "", "10", "アユ", "酸欠"}, dup},
        {"no municipality", {"2025/07/01", "", "", "", "", "10", "アユ", ""}, {}, missing},
        {"no count", {"2025/07/01", "札幌市", "", "", "", "", "アユ", ""}, {}, missing},
        {"no species", {"2025/07/01", "札幌市", "", "", "", "10", "", ""}, {}, missing},
        {"count beyond 16 bits", {"2025/07/01", "札幌市", "", "", "", "40000", "アユ", ""}, {}, QStringLiteral("32767以下で入力して下さい。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages boxes;
        Gyo_Fujyosi* f = open();
        ASSERT_NE(f, nullptr);
        typeCase(f->vaSpread1, 1, c.row1, 0);
        if (!c.row2.isEmpty()) typeCase(f->vaSpread1, 2, c.row2, 0);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        // One refusal gives one message, even though more than one cell of the row may be empty.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(c.message)) << boxes.last().text.toStdString();
        // Save stays enabled after a refusal, so the surveyor can correct the row and try again.
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類へい死一覧表")), 0);
        // The active row shows where the trouble is: the incomplete row itself, or the second of
        // two equal rows, here row 2.
        if (c.message == missing) { EXPECT_EQ(f->vaSpread1->ActiveRow(), 1); }
        if (c.message == dup) { EXPECT_EQ(f->vaSpread1->ActiveRow(), 2); }
        // The typed rows are still unsaved, so closing asks first; Yes lets the form go and the
        // next case starts with a new one.
        boxes.answer(vbYes);
        f->close();
        QApplication::processEvents();
    }
    // Rows differing in the cause alone pass.
    ScriptedMessages boxes;
    // The duplicate check must therefore include the cause, or the second row would be refused.
    Gyo_Fujyosi* f = open();
    typeCase(f->vaSpread1, 1, {"2025/07/01", "札幌市", "", "", "", "10", "アユ", "酸欠"}, 0);
    typeCase(f->vaSpread1, 2, {"2025/07/01", "札幌市", "", "", "", "10", "アユ", "薬品"}, 0);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類へい死一覧表")), 2);
}

TEST_F(FishKillTest, DeletingOneOfTwoLookAlikeCasesRemovesThatCaseAlone)
{
    // Same date, river, distances and species (a quote in the name); only the cause differs.
    storeCase(QStringLiteral("2025/07/01"), 810101, 1.1, 2.3, 10, QStringLiteral("ア'ユ"), QStringLiteral("酸欠"));
    storeCase(QStringLiteral("2025/07/01"), 810101, 1.1, 2.3, 10, QStringLiteral("ア'ユ"), QStringLiteral("薬品"));
    ScriptedMessages boxes;
    Gyo_Fujyosi* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
    // The arguments are column, then row, so this makes the second case the current one.
    f->vaSpread1->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.calls().first().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(boxes.calls().first().title, QStringLiteral("行削除"));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("2025/07/01|810101|札幌市|NULL|1.1|2.3|10|ア'ユ|酸欠")});
    // Two cases and the spare row made 3; one case and the spare row make 2.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_Fujyosi::ColCause, 1), QStringLiteral("酸欠"));

    // Cancel deletes nothing.
    f->vaSpread1->SetActiveCell(1, 1);
    boxes.answer(vbCancel);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
}

TEST_F(FishKillTest, DeletingATypedRowTouchesNoTable)
{
    storeCase(QStringLiteral("2025/07/01"), 810101, 0, 0, 10, QStringLiteral("アユ"), QStringLiteral("酸欠"));
    ScriptedMessages boxes;
    Gyo_Fujyosi* f = open();
    ASSERT_NE(f, nullptr);
    typeCase(f->vaSpread1, 2, {"2025/09/09", "江別市", "", "", "", "3", "フナ", ""}, 0);
    // The update stamps are wiped after the form has opened, so a stamp found later can only come
    // from the row delete. Row 2 was never saved, so removing it must neither change the case
    // table nor stamp it.
    exec(QStringLiteral("DELETE FROM T_データ更新日"));
    f->vaSpread1->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(stored().size(), 1);
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_魚類へい死一覧表"), kProject));
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_Fujyosi::ColSpecies, 1), QStringLiteral("アユ"));
}

TEST_F(FishKillTest, AFailedSaveKeepsTableAndGrid)
{
    storeCase(QStringLiteral("2025/07/01"), 810101, 0, 0, 10, QStringLiteral("アユ"), QStringLiteral("酸欠"));
    ScriptedMessages boxes;
    Gyo_Fujyosi* f = open();
    ASSERT_NE(f, nullptr);
    TypeCell(f->vaSpread1, Gyo_Fujyosi::ColCause, 1, QStringLiteral("濁水"));
    typeCase(f->vaSpread1, 2, {"2025/09/09", "江別市", "", "", "", "3", "フナ", ""}, 0);
    // Hiding the stamp table makes the save fail although the case table itself can still be
    // written. Changes already made to the cases must then be undone along with it.
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    boxes.answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The table gets its name back before the checks, because the second save further down needs
    // it.
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(stored(), QStringList{QStringLiteral("2025/07/01|810101|札幌市|NULL|0|0|10|アユ|酸欠")});
    // The new row must not keep an ID from the failed save. With one, the next save would treat it
    // as a stored case and try to update a row that is not there.
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_Fujyosi::ColIndex, 2), QString());
    EXPECT_TRUE(f->vaSpread1->GetText(Gyo_Fujyosi::ColCause, 1).contains(QStringLiteral("濁水")));

    // Saved again without the fault: the stored case is updated, the new one added once.
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(stored().size(), 2);
    // The new case receives its ID only with the save that succeeds.
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_Fujyosi::ColIndex, 2), QStringLiteral("2"));
}

// Answering No keeps the form open with its changes; answering Yes closes it and discards them, so
// the table stays empty. The opener must be usable again once the form is gone.
TEST_F(FishKillTest, ClosingWithChangesAsks)
{
    ScriptedMessages boxes;
    Gyo_Fujyosi* f = open();
    ASSERT_NE(f, nullptr);
    TypeCell(f->vaSpread1, Gyo_Fujyosi::ColDate, 1, QStringLiteral("2025/07/01"));
    boxes.answer(vbNo);
    f->close();
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(f->isVisible());
    boxes.answer(vbYes);
    f->close();
    QApplication::processEvents();
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類へい死一覧表")), 0);
}


TEST_F(FishKillTest, ACaseEmptiedAndSavedIsStillRemovedByTheRowDelete)
{
    storeCase(QStringLiteral("2025/07/01"), 810101, 1.5, 0, 10, QStringLiteral("アユ"), QStringLiteral("酸欠"));
    storeCase(QStringLiteral("2025/08/02"), 810102, 0, 0, 4, QStringLiteral("フナ"), QStringLiteral("薬品"));
    ScriptedMessages boxes;
    Gyo_Fujyosi* f = open();
    ASSERT_NE(f, nullptr);
    SpreadGrid* g = f->vaSpread1;
    // Every cell of the first case emptied: the save leaves its stored row alone.
    emptyCase(g, 1);
    // The old text is cleared before typing because the stored cause is compared in full below.
    fendle::test::ClearCell(g, Gyo_Fujyosi::ColCause, 2);
    TypeCell(g, Gyo_Fujyosi::ColCause, 2, QStringLiteral("濁水"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("2025/07/01|810101|札幌市|NULL|1.5|0|10|アユ|酸欠"),
                                     QStringLiteral("2025/08/02|810102|札幌市|NULL|0|0|4|フナ|濁水")}));
    // The emptied row still stands for its case: the row delete removes it from the table.
    g->SetActiveCell(1, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(stored(), QStringList{QStringLiteral("2025/08/02|810102|札幌市|NULL|0|0|4|フナ|濁水")});
    // The second case has moved up into row 1.
    EXPECT_EQ(g->GetText(Gyo_Fujyosi::ColSpecies, 1), QStringLiteral("フナ"));
}

// The last case emptied, then a row above it deleted: the emptied row moves
// up and still stands for its case (it is not taken for the spare row), so
// its own row delete removes the case.
TEST_F(FishKillTest, AnEmptiedLastCaseOutlivesTheDeleteOfARowAboveIt)
{
    storeCase(QStringLiteral("2025/07/01"), 810101, 1.5, 0, 10, QStringLiteral("アユ"), QStringLiteral("酸欠"));
    storeCase(QStringLiteral("2025/08/02"), 810102, 0, 0, 4, QStringLiteral("フナ"), QStringLiteral("薬品"));
    storeCase(QStringLiteral("2025/09/03"), 810101, 0, 0, 2, QStringLiteral("コイ"), QStringLiteral("濁水"));
    ScriptedMessages boxes;
    Gyo_Fujyosi* f = open();
    ASSERT_NE(f, nullptr);
    SpreadGrid* g = f->vaSpread1;
    // Three cases and the spare row make 4 rows, so row 3 is the last case and lies directly above
    // the spare row. Once emptied, the two look the same.
    emptyCase(g, 3);
    g->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    const QString first = QStringLiteral("2025/07/01|810101|札幌市|NULL|1.5|0|10|アユ|酸欠");
    EXPECT_EQ(stored(), (QStringList{first, QStringLiteral("2025/09/03|810101|札幌市|NULL|0|0|2|コイ|濁水")}));
    // What should remain is the first case, the emptied row and the spare row. A count of 2 would
    // mean that the emptied row was taken away while its case was still in the table, with no row
    // left to delete it by.
    ASSERT_EQ(g->MaxRows(), 3) << "the emptied row of a stored case was dropped as the spare row";
    g->SetActiveCell(1, 2);
    // A click on a disabled button does nothing, so this is asserted first to tell a disabled
    // button from a delete that failed.
    ASSERT_TRUE(f->Command1[2]->isEnabled());
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(stored(), QStringList{first});
    EXPECT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(g->GetText(Gyo_Fujyosi::ColSpecies, 1), QStringLiteral("アユ"));
}

}  // namespace
