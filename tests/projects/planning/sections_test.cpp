/*
 * Fills in the grid of the section window, in its river and its dam edition, and checks what is
 * stored in T_区間設定 and what the grid shows afterwards. The fixture gives the project two rivers,
 * which become the choices of the river column. Cells are typed into or chosen from a combo box,
 * then SaveClicked or DeleteClicked is called, with the answers to expected boxes queued before.
 * Later rows can only be filled once earlier ones are, since a new empty row appears when the last
 * one is used.
 */
#include "PlanningFixture.h"

#include "projects/RiverSections.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace fendle::test {
namespace {

class SectionsTest : public PlanningTest {
protected:
    // The order numbers decide the place in the river column's list: index 0 is 810101 and index 1
    // is 810102, the codes the stored rows are compared with. The base SetUp must run first, as
    // the inserts need its project.
    void SetUp() override
    {
        PlanningTest::SetUp();
        addRiver(1, 810101);
        addRiver(2, 810102);
    }
    void addRiver(int order, int code)
    {
        exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 分野コード, 整列番号, 河川コード) VALUES (?, 1, ?, ?)"),
             {Value(kProject), Value(order), Value(code)});
    }
    // Returns the key the table gave the new row. Max finds it because new keys are higher than
    // those before, so the tests can follow one section through moves and saves.
    qint64 addSection(int order, int river, const Value& d1, const Value& d2, const QString& name)
    {
        exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 河川コード, 距離1, 距離2, 環境区分, 整列番号) VALUES (?, ?, ?, ?, ?, ?)"),
             {Value(kProject), Value(river), d1, d2, Value(name), Value(order)});
        return static_cast<qint64>(in().Scalar(QStringLiteral("SELECT Max(区分コード) FROM T_区間設定")).rawNumber());
    }
    QStringList sections()
    {
        return rows(QStringLiteral("SELECT 区分コード, 整列番号, 河川コード, 距離1, 距離2, 環境区分 FROM T_区間設定 WHERE 業務コード = ? ORDER BY 整列番号"),
                    {Value(kProject)});
    }
    // Chooses by the position in the list, counted from 0. Column and row are set first because
    // SetTypeComboBoxCurSel has no cell argument and works on the current one.
    void chooseRiver(SpreadGrid* g, int col, int row, int index)
    {
        g->SetActiveCell(col, row);
        g->SetCol(col);
        g->SetRow(row);
        g->SetTypeComboBoxCurSel(index);
        // Change is sent by hand so that the form handles the choice as one made by the user,
        // marking the row and adding an empty one below. Without it the cell alone would change.
        Q_EMIT g->Change(col, row);
        QApplication::processEvents();
    }
    GyomuKukan* openRiverEdition() { return open<GyomuKukan>(QStringLiteral("GyomuKukan")); }
};

TEST_F(SectionsTest, OutsideTheProtocolAndASecondOpeningBringsItForward)
{
    auto* f = openRiverEdition();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("河川環境縦断区分設定"));
    EXPECT_EQ(f->vaSpread1->HeaderText(0, 4), QStringLiteral("河川環境縦断区分"));
    // The header line, left to right: the survey item's code and name, then the project.
    std::vector<std::pair<int, QString>> line;
    // Labels count as one line when their centres have the same height as that of Label2[0];
    // hidden and empty ones are left out.
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->isVisible() && l->geometry().center().y() == f->Label2[0]->geometry().center().y() && !l->text().isEmpty())
            line.push_back({l->x(), l->text()});
    // findChildren does not go by position on the screen, so the labels are sorted by x to read
    // from left to right.
    std::sort(line.begin(), line.end());
    QStringList texts;
    for (const auto& [x, t] : line) texts << t;
    EXPECT_EQ(texts.mid(0, 4).join(u' '), QStringLiteral("調査項目 11 魚類 業務")) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.value(4).startsWith(QString::number(kProject))) << texts.join(u'|').toStdString();
    // Unlike the period forms, which raise the depth to 1, this window stays off the form stack
    // and leaves the menu usable.
    EXPECT_EQ(FormStackDepth(), 0);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    // Asked for again while minimized, the open window comes back normal and active.
    f->showMinimized();
    QApplication::processEvents();
    auto* again = openRiverEdition();
    EXPECT_EQ(again, f);
    EXPECT_FALSE(f->isMinimized());
    EXPECT_TRUE(test::WaitActive(f));
    f->close();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(FormStackDepth(), 0);
}

TEST_F(SectionsTest, TypingIntoTheLastRowAddsOneAndEmptyDistancesAreStoredAsNoDistance)
{
    auto* f = openRiverEdition();
    auto* g = f->vaSpread1;
    // Index 1 in the last row: the section gets river 810102 and a second row appears.
    chooseRiver(g, 1, 1, 1);
    EXPECT_EQ(g->MaxRows(), 2);
    TypeCell(g, 4, 1, QStringLiteral("下流区間"));
    chooseRiver(g, 1, 2, 0);
    TypeCell(g, 2, 2, QStringLiteral("1.5"));
    TypeCell(g, 3, 2, QStringLiteral("8"));
    TypeCell(g, 4, 2, QStringLiteral("上流区間"));
    EXPECT_EQ(g->MaxRows(), 3);
    // Column 6 marks a row with unsaved changes; the save empties it.
    EXPECT_EQ(g->GetText(6, 1), QStringLiteral("*"));
    // the cursor goes no further than the empty row
    g->SetActiveCell(1, 3);
    g->SetActiveCell(1, 4);
    EXPECT_LE(g->ActiveRow(), 3);
    ASSERT_TRUE(f->SaveClicked()) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    const QStringList s = sections();
    ASSERT_EQ(s.size(), 2);
    // The row's key is left out of the comparison by endsWith. Both distances of row 1 were left
    // empty and are stored as 10000, the value that stands for no distance.
    EXPECT_TRUE(s[0].endsWith(QStringLiteral("|1|810102|10000|10000|下流区間"))) << s[0].toStdString();
    EXPECT_TRUE(s[1].endsWith(QStringLiteral("|2|810101|1.5|8|上流区間"))) << s[1].toStdString();
    EXPECT_TRUE(stamped(QStringLiteral("T_区間設定")));
    EXPECT_TRUE(g->GetText(6, 1).isEmpty());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    f->close();
    auto* again = openRiverEdition();
    // Opened anew, the grid is filled from the table, and the stored 10000 is shown as an empty
    // cell again.
    EXPECT_TRUE(again->vaSpread1->GetText(2, 1).isEmpty());
    EXPECT_TRUE(again->vaSpread1->GetText(3, 1).isEmpty());
    EXPECT_EQ(again->vaSpread1->GetText(2, 2), QStringLiteral("1.5"));
    screenshot(again, QStringLiteral("GyomuKukan.png"));
}

TEST_F(SectionsTest, ValidationCases)
{
    struct Case {
        const char* what;
        QList<QStringList> rows;  // river index, 距離1, 距離2, name
        QString message;
        int cursorRow;
    };
    const QList<Case> cases = {
        {"same river, distances and name",
         {{"0", "1", "2", QStringLiteral("区間A")}, {"1", "", "", QStringLiteral("区間B")}, {"0", "1", "2", QStringLiteral("区間A")}},
         QStringLiteral("河川名が重複しています。"), 3},
        {"no river", {{"-1", "", "", QStringLiteral("区間A")}}, QStringLiteral("データを入力して下さい。"), 1},
        {"no name", {{"0", "", "", QString()}}, QStringLiteral("データを入力して下さい。"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* f = openRiverEdition();
        auto* g = f->vaSpread1;
        for (int r = 0; r < c.rows.size(); ++r) {
            const QStringList& v = c.rows[r];
            // A row without a name gets a 距離1, so that it holds typed data and the name is what it
            // lacks.
            if (v[3].isEmpty()) TypeCell(g, 2, r + 1, QStringLiteral("3"));
            // -1 leaves the river unchosen.
            if (v[0].toInt() >= 0) chooseRiver(g, 1, r + 1, v[0].toInt());
            if (!v[1].isEmpty()) TypeCell(g, 2, r + 1, v[1]);
            if (!v[2].isEmpty()) TypeCell(g, 3, r + 1, v[2]);
            if (!v[3].isEmpty()) TypeCell(g, 4, r + 1, v[3]);
        }
        boxes.clear();
        EXPECT_FALSE(f->SaveClicked());
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.message);
        // The cursor goes to the row at fault; of two equal rows that is the later one, here 3 and
        // not 1.
        EXPECT_EQ(g->ActiveRow(), c.cursorRow);
        // One bad row stops the whole save: in the first case the valid 区間B is not stored either.
        EXPECT_EQ(count(QStringLiteral("T_区間設定")), 0);
        boxes.answer(vbYes);
        f->close();
    }
    // rows that differ only in a distance are accepted
    auto* f = openRiverEdition();
    chooseRiver(f->vaSpread1, 1, 1, 0);
    TypeCell(f->vaSpread1, 2, 1, QStringLiteral("1"));
    TypeCell(f->vaSpread1, 4, 1, QStringLiteral("区間A"));
    chooseRiver(f->vaSpread1, 1, 2, 0);
    TypeCell(f->vaSpread1, 2, 2, QStringLiteral("2"));
    TypeCell(f->vaSpread1, 4, 2, QStringLiteral("区間A"));
    boxes.clear();
    EXPECT_TRUE(f->SaveClicked());
    EXPECT_EQ(count(QStringLiteral("T_区間設定")), 2);
}

TEST_F(SectionsTest, ARiverNoLongerInTheProjectShowsNoChoiceAndMustBeChosenAgain)
{
    // 810104 is not among the two rivers of the project, so the list has no entry for it.
    addSection(1, 810104, Value(10000.0), Value(10000.0), QStringLiteral("旧区間"));
    auto* f = openRiverEdition();
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(1, 1), -1);
    EXPECT_TRUE(f->vaSpread1->GetText(1, 1).isEmpty());
    EXPECT_EQ(f->vaSpread1->GetText(4, 1), QStringLiteral("旧区間"));
    // Editing the name is not enough: with no river chosen the save is refused like a new row
    // without one.
    TypeCell(f->vaSpread1, 4, 1, QStringLiteral("新区間"));
    EXPECT_FALSE(f->SaveClicked());
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
}

TEST_F(SectionsTest, EachSectionKeepsItsKeyThroughDeletionsAndLaterSaves)
{
    const qint64 a = addSection(1, 810101, Value(0.0), Value(2.0), QStringLiteral("A"));
    const qint64 b = addSection(2, 810101, Value(2.0), Value(4.0), QStringLiteral("B"));
    const qint64 c = addSection(3, 810102, Value(0.0), Value(1.0), QStringLiteral("C"));
    // a district that refers to section C
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 河川コード) VALUES (?, 1, 810102)"), {Value(kProject)});
    auto* f = openRiverEdition();
    auto* g = f->vaSpread1;
    ASSERT_EQ(g->MaxRows(), 4);
    g->SetActiveCell(4, 1);
    boxes.answer(vbOK);
    f->DeleteClicked();
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(g->MaxRows(), 3);
    // With A gone, C has moved up to row 2; row 3 is the empty row and takes the new section D.
    TypeCell(g, 4, 2, QStringLiteral("C改"));
    chooseRiver(g, 1, 3, 1);
    TypeCell(g, 4, 3, QStringLiteral("D"));
    ASSERT_TRUE(f->SaveClicked());
    const QStringList s = sections();
    ASSERT_EQ(s.size(), 3);
    // B and C keep their keys and only their 整列番号 changes, from 2 to 1 and from 3 to 2. Had the
    // save deleted and inserted the rows anew, the keys would differ.
    EXPECT_EQ(s[0], QStringLiteral("%1|1|810101|2|4|B").arg(b));
    EXPECT_EQ(s[1], QStringLiteral("%1|2|810102|0|1|C改").arg(c));
    EXPECT_TRUE(s[2].startsWith(QString::number(c + 1) + u'|')) << s[2].toStdString();  // numbers never reused
    EXPECT_EQ(count(QStringLiteral("T_区間設定"), QStringLiteral("区分コード = ?"), {Value(static_cast<double>(a))}), 0);
    // a second save writes onto the same records
    TypeCell(g, 4, 1, QStringLiteral("B改"));
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(sections()[0], QStringLiteral("%1|1|810101|2|4|B改").arg(b));
    // Cuts off the last character and puts D there, so it holds only if section D came through the
    // second save unchanged and still ends in its name.
    EXPECT_EQ(sections()[2], s[2].left(s[2].size() - 1) + QStringLiteral("D"));
}

TEST_F(SectionsTest, DeletingAnUnsavedSectionAndAFailedDeletionKeepsTheRow)
{
    addSection(1, 810101, Value(0.0), Value(2.0), QStringLiteral("A"));
    auto* f = openRiverEdition();
    auto* g = f->vaSpread1;
    chooseRiver(g, 1, 2, 0);
    TypeCell(g, 4, 2, QStringLiteral("未保存"));
    g->SetActiveCell(4, 2);
    boxes.answer(vbOK);
    f->DeleteClicked();
    // The unsaved row 2 is gone and the empty row has taken its place, while the stored section A
    // is untouched.
    EXPECT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(count(QStringLiteral("T_区間設定")), 1);
    // The only unsaved change went with the deleted row, so there is nothing left to save.
    EXPECT_FALSE(f->Command1[0]->isEnabled());

    // the table cannot be opened: DeleteRecords fails, the grid row stays
    exec(QStringLiteral("ALTER TABLE T_区間設定 RENAME TO T_区間設定_退避"));
    g->SetActiveCell(4, 1);
    // The first answer confirms the deletion; the others wait for the boxes its failure raises.
    boxes.answer(vbOK).answer(vbNo).answer(vbNo).answer(vbNo);
    f->DeleteClicked();
    EXPECT_EQ(g->GetText(4, 1), QStringLiteral("A"));
    EXPECT_EQ(g->MaxRows(), 2);
}

TEST_F(SectionsTest, SaveThatCannotOpenTheTableFails)
{
    auto* f = openRiverEdition();
    chooseRiver(f->vaSpread1, 1, 1, 0);
    TypeCell(f->vaSpread1, 4, 1, QStringLiteral("A"));
    exec(QStringLiteral("ALTER TABLE T_区間設定 RENAME TO T_区間設定_退避"));
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    EXPECT_FALSE(f->SaveClicked());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // The mark stays, so the row still counts as unsaved after the failure.
    EXPECT_EQ(f->vaSpread1->GetText(6, 1), QStringLiteral("*"));
}

TEST_F(SectionsTest, DamEditionAreasHaveNoDistances)
{
    openProject(7, true);
    auto* f = open<GyomuKukan>(QStringLiteral("GyomuKukan2"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ダム湖環境エリア区分設定"));
    EXPECT_EQ(f->vaSpread1->HeaderText(0, 1), QStringLiteral("ダム湖環境エリア区分"));
    EXPECT_EQ(f->vaSpread1->MaxCols(), 5);
    // In this edition the name is in column 1 and the river in column 2.
    TypeCell(f->vaSpread1, 1, 1, QStringLiteral("湖心"));
    chooseRiver(f->vaSpread1, 2, 1, 0);
    TypeCell(f->vaSpread1, 1, 2, QStringLiteral("流入部"));
    chooseRiver(f->vaSpread1, 2, 2, 1);
    TypeCell(f->vaSpread1, 1, 3, QStringLiteral("湖心"));
    chooseRiver(f->vaSpread1, 2, 3, 0);
    // Rows 1 and 3 have the same name and the same river, which makes them duplicates.
    EXPECT_FALSE(f->SaveClicked());
    EXPECT_EQ(boxes.last().text, QStringLiteral("河川名が重複しています。"));
    // Now row 3 shares its name with row 1 and its river with row 2, but not both with either, so
    // the save goes through.
    chooseRiver(f->vaSpread1, 2, 3, 1);
    boxes.clear();
    ASSERT_TRUE(f->SaveClicked());
    const QStringList s = sections();
    ASSERT_EQ(s.size(), 3);
    // The grid offers no distances, and both are stored as 10000, as for the empty ones of the
    // river edition.
    EXPECT_TRUE(s[0].endsWith(QStringLiteral("|1|810101|10000|10000|湖心"))) << s[0].toStdString();
    screenshot(f, QStringLiteral("GyomuKukan2.png"));
}

}  // namespace
}  // namespace fendle::test
