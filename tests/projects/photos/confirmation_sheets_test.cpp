/*
 * Drives two grid sheets, opened by the names Sonota_SKakuninHyo and CyosaTikugai, the way a user
 * would and checks what they store. The usual path is to seed a table with SQL, open the sheet,
 * type or choose in cells of vaSpread1, press save, and compare the grid text and the stored rows
 * with what is expected. Typed input stays in the grid until a save writes it. Other-organism rows
 * carry two numbers, 入力順1 as their own key and 入力順2 as their place in the sheet, and the tests for
 * moving and updating depend on telling these apart.
 */
#include "PhotoFixture.h"

#include "projects/ConfirmationSheets.h"
#include "support/GridTyping.h"

#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

namespace fendle::test {
namespace {

// Seeds two rivers and two staff members, so that a combo entry chosen by index stands for a known
// value; river entry 0, for example, is stored as 810101. PhotoTest::SetUp has to run first, as it
// creates the databases the inserts go to.
class KakuninTest : public PhotoTest {
protected:
    void SetUp() override
    {
        PhotoTest::SetUp();
        int order = 0;
        for (int code : {810101, 810102}) {
            exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 分野コード, 整列番号, 河川コード) VALUES (?, 1, ?, ?)"),
                 {Value(kPhotoProject), Value(++order), Value(code)});
        }
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, 1, '山田太郎', '北海道開発コンサル'), "
                            "(?, 2, '佐藤花子', '石狩生物研究所')"),
             {Value(kPhotoProject), Value(kPhotoProject)});
        SurveyContext.調査項目名 = QStringLiteral("魚類");
    }
    bool pressSave(KakuninSheet* f) { return PressSaveButton(f->Command1[0]); }
    KakuninSheet* openSheet(const QString& name)
    {
        auto* f = open<KakuninSheet>(name);
        if (f) f->activateWindow();
        return f;
    }
    // What typing does depends on the cell: a filled text cell gets the text added at its end,
    // while a number cell takes the new number. Ending edit mode finishes the entry before the
    // test reads or saves the cell.
    void typeCell(SpreadGrid* g, int col, int row, const QString& text)
    {
        g->SetActiveCell(col, row);
        g->activateWindow();
        g->setFocus();
        TypeText(g->viewport(), text);
        g->SetEditMode(false);
        QApplication::processEvents();
    }
    // Selects a combo entry without opening the drop-down. The selection is set first and the two
    // signals are then emitted by hand, so connected handlers find the new entry in place; index
    // -1 stands for no entry chosen.
    void choose(SpreadGrid* g, int col, int row, int index)
    {
        g->SetActiveCell(col, row);
        g->SetCol(col);
        g->SetRow(row);
        g->SetTypeComboBoxCurSel(index);
        Q_EMIT g->ComboSelChange(col, row);
        Q_EMIT g->Change(col, row);
        QApplication::processEvents();
    }
    // A complete other-organism row r: group entry 0, species, river 0, staff 0.
    void fillSonota(SpreadGrid* g, int r, const QString& species)
    {
        // With the fish project open, entry 0 is saved as group code 2, since the project's own
        // group is left out of the list.
        choose(g, 1, r, 0);
        typeCell(g, 2, r, species);
        choose(g, 6, r, 0);
        choose(g, 10, r, 0);
    }
    // A test that finds 555 and 7 again after a save knows that the update left the two catalog
    // columns alone. The affiliation is not given, so it reads back as NULL.
    void addSonota(const QString& species, int order2, int group = 4, const Value& river = Value(810102), int pos = 2)
    {
        exec(QStringLiteral("INSERT INTO T_その他の生物確認状況 (業務コード, 入力順2, 入力順3, 分類コード, 種名, 河川コード, 位置, 同定者氏名, "
                            "写真の有無, 標本の有無, 種コード, 目録階層コード) VALUES (?, ?, 0, ?, ?, ?, ?, '山田太郎', 1, 0, 555, 7)"),
             {Value(kPhotoProject), Value(order2), Value(group), Value(species), river, Value(pos)});
    }
    // Sorted by 入力順1 and not by the place in the sheet, so a record stays at the same index here
    // after it is moved in the grid.
    QStringList sonota()
    {
        return rows(QStringLiteral("SELECT 入力順1, 入力順2, 分類コード, 種名, 河川コード, 位置, 同定者氏名, 同定者所属, 種コード, 目録階層コード "
                                   "FROM T_その他の生物確認状況 WHERE 業務コード = ? ORDER BY 入力順1"),
                    {Value(kPhotoProject)});
    }
};

// An empty table still gives one blank row to type into, and the first entry there adds the next
// blank row, so MaxRows goes from 1 to 2 and is one more than the number of filled rows.
TEST_F(KakuninTest, AnEmptyTableAndTypingIntoTheLastRow)
{
    auto* f = openSheet(QStringLiteral("Sonota_SKakuninHyo"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("その他の生物確認状況一覧表"));
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command2[0]->isEnabled());
    EXPECT_FALSE(f->Command2[1]->isEnabled());
    EXPECT_EQ(FormStackDepth(), 1);
    typeCell(f->vaSpread1, 2, 1, QStringLiteral("カワセミ"));
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(KakuninTest, TheOwnGroupIsNeverOfferedAndSavedRowsComeBackInTheirOrder)
{
    auto* f = openSheet(QStringLiteral("Sonota_SKakuninHyo"));
    const QStringList groups = f->vaSpread1->ComboListAt(1, 1);
    EXPECT_FALSE(groups.contains(QStringLiteral("魚類")));  // the open fish project
    EXPECT_TRUE(groups.contains(QStringLiteral("鳥類")));
    EXPECT_FALSE(groups.contains(QStringLiteral("プランクトン")));  // no river-edition flag
    fillSonota(f->vaSpread1, 1, QStringLiteral("カワセミ"));
    EXPECT_EQ(f->vaSpread1->GetText(11, 1), QStringLiteral("北海道開発コンサル"));
    fillSonota(f->vaSpread1, 2, QStringLiteral("アオサギ"));
    ASSERT_TRUE(pressSave(f));
    const QStringList stored = sonota();
    ASSERT_EQ(stored.size(), 2);
    // Skips the generated 入力順1 and reads on from 入力順2 = 1, group 2, the name and river 810101. The
    // position was never chosen and is stored as -1, and the two catalog codes of a newly typed
    // row are NULL.
    EXPECT_TRUE(stored[0].endsWith(QStringLiteral("|1|2|カワセミ|810101|-1|山田太郎|北海道開発コンサル|NULL|NULL"))) << stored[0].toStdString();
    EXPECT_TRUE(stamped(QStringLiteral("T_その他の生物確認状況")));
    // a move then save: same stored rows, new order
    f->vaSpread1->SetActiveCell(2, 2);
    // Moves row 2 up, so アオサギ comes first. On save カワセミ keeps its 入力順1, and its 入力順2 goes from 1
    // to 2.
    QTest::mouseClick(f->Command2[0], Qt::LeftButton);
    ASSERT_TRUE(pressSave(f));
    const QStringList moved = sonota();
    EXPECT_EQ(moved[0].section(u'|', 0, 0), stored[0].section(u'|', 0, 0));
    EXPECT_EQ(moved[0].section(u'|', 1, 3), QStringLiteral("2|2|カワセミ"));
    EXPECT_EQ(moved[1].section(u'|', 1, 3), QStringLiteral("1|2|アオサギ"));
    EXPECT_EQ(f->vaSpread1->GetText(2, 1), QStringLiteral("アオサギ"));
    screenshot(f, QStringLiteral("Sonota_SKakuninHyo.png"));
}

// A distance left empty is not 0 km: typed rows keep Null for an empty
// distance cell and 0 for a typed 0, and both come back as typed.
TEST_F(KakuninTest, AnEmptyDistanceIsStoredAsNullAndATypedZeroAsZero)
{
    // Column 3 holds 距離 and column 4 holds 距離2. Row 1 gets a 0 in column 4 alone and row 2 gets
    // 12.5 in column 3 alone, so the expected pairs are NULL|0 and 12.5|NULL.
    auto* f = openSheet(QStringLiteral("Sonota_SKakuninHyo"));
    fillSonota(f->vaSpread1, 1, QStringLiteral("カワセミ"));
    typeCell(f->vaSpread1, 4, 1, QStringLiteral("0"));
    fillSonota(f->vaSpread1, 2, QStringLiteral("アオサギ"));
    typeCell(f->vaSpread1, 3, 2, QStringLiteral("12.5"));
    ASSERT_TRUE(pressSave(f));
    const QString distances = QStringLiteral("SELECT 種名, 距離, 距離2 FROM T_その他の生物確認状況 WHERE 業務コード = ? ORDER BY 入力順2");
    EXPECT_EQ(rows(distances, {Value(kPhotoProject)}), (QStringList{QStringLiteral("カワセミ|NULL|0"), QStringLiteral("アオサギ|12.5|NULL")}));
    // Reopening forces a load from the table, where a Null read as a number would turn up as 0.
    f->close();
    f = openSheet(QStringLiteral("Sonota_SKakuninHyo"));
    EXPECT_EQ(f->vaSpread1->GetText(3, 1), QString());
    EXPECT_EQ(f->vaSpread1->GetText(4, 1), QStringLiteral("0"));
    EXPECT_EQ(f->vaSpread1->GetText(4, 2), QString());
    // saved again from the loaded rows
    typeCell(f->vaSpread1, 9, 1, QStringLiteral("飛翔"));
    ASSERT_TRUE(pressSave(f));
    EXPECT_EQ(rows(distances, {Value(kPhotoProject)}), (QStringList{QStringLiteral("カワセミ|NULL|0"), QStringLiteral("アオサギ|12.5|NULL")}));
    // the outside-district sheet's one distance
    f->close();
    auto* c = openSheet(QStringLiteral("CyosaTikugai"));
    ASSERT_NE(c, nullptr);
    typeCell(c->vaSpread1, 1, 1, QStringLiteral("アユ"));
    choose(c->vaSpread1, 2, 1, 0);
    typeCell(c->vaSpread1, 3, 1, QStringLiteral("2"));
    choose(c->vaSpread1, 9, 1, 0);
    choose(c->vaSpread1, 11, 1, 0);
    boxes.clear();
    const bool saved = pressSave(c);
    ASSERT_TRUE(saved) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(rows(QStringLiteral("SELECT 個体数, 距離 FROM T_調査地区外確認状況 WHERE 業務コード = ?"), {Value(kPhotoProject)}),
              QStringList{QStringLiteral("2|NULL")});
}

// The rows are inserted against their sheet order: ヤマセミ gets key 1 and place 2, カワウ key 2 and
// place 1. Grid row 1 is therefore the record with 入力順1 = 2, and a save that matched by grid row
// would change the wrong one.
TEST_F(KakuninTest, StoredRowsAreUpdatedByTheirOwnKeyAndKeepTheirCatalogCodes)
{
    addSonota(QStringLiteral("ヤマセミ"), 2);
    addSonota(QStringLiteral("カワウ"), 1);
    auto* f = openSheet(QStringLiteral("Sonota_SKakuninHyo"));
    ASSERT_EQ(f->vaSpread1->MaxRows(), 3);
    EXPECT_EQ(f->vaSpread1->GetText(2, 1), QStringLiteral("カワウ"));
    EXPECT_EQ(f->vaSpread1->GetText(6, 1), QStringLiteral("810102"));
    typeCell(f->vaSpread1, 9, 1, QStringLiteral("飛翔"));
    ASSERT_TRUE(pressSave(f));
    // each text stays on its own 入力順1 row, codes with it
    EXPECT_EQ(sonota(), (QStringList{QStringLiteral("1|2|4|ヤマセミ|810102|2|山田太郎|NULL|555|7"),
                                     QStringLiteral("2|1|4|カワウ|810102|2|山田太郎|NULL|555|7")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT 確認状況 FROM T_その他の生物確認状況 WHERE 入力順1 = 2")), QStringList{QStringLiteral("飛翔")});
}

// A key typed into a filled text cell continues its text, as in the other
// sheets of the system; a number cell typed into takes the typed number.
// Both read back after 保存.
TEST_F(KakuninTest, TypingIntoAFilledTextCellAddsToItsText)
{
    exec(QStringLiteral("INSERT INTO T_その他の生物確認状況 (業務コード, 入力順2, 入力順3, 分類コード, 種名, 距離, 河川コード, 位置, 確認状況, "
                        "同定者氏名) VALUES (?, 1, 0, 4, 'カワセミ', 12.5, 810101, 2, '飛翔', '山田太郎')"),
         {Value(kPhotoProject)});
    exec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 入力順2, 種名, 個体数, 調査回, 季節コード, 河川コード, 確認状況, 同定者氏名) "
                        "VALUES (?, 1, 'アユ', 5, 1, 1, 810101, '飛翔', '山田太郎')"),
         {Value(kPhotoProject)});
    // Both forms go through the same steps; textCol and numberCol are grid columns, and
    // numberColumn is the database column behind numberCol.
    const struct {
        const char* form;
        const char* table;
        int textCol;
        int numberCol;
        const char* numberColumn;
    } cases[] = {{"Sonota_SKakuninHyo", "T_その他の生物確認状況", 9, 3, "距離"},
                 {"CyosaTikugai", "T_調査地区外確認状況", 10, 3, "個体数"}};
    int worked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        auto* f = openSheet(QString::fromUtf8(c.form));
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->vaSpread1->GetText(c.textCol, 1), QStringLiteral("飛翔"));
        // 飛翔 plus 中 gives 飛翔中, but the 3 replaces the stored 12.5 or 5 and is not added behind it.
        typeCell(f->vaSpread1, c.textCol, 1, QStringLiteral("中"));
        typeCell(f->vaSpread1, c.numberCol, 1, QStringLiteral("3"));
        EXPECT_EQ(f->vaSpread1->GetText(c.textCol, 1), QStringLiteral("飛翔中"));
        ASSERT_TRUE(pressSave(f));
        EXPECT_EQ(rows(QStringLiteral("SELECT 確認状況, %1 FROM %2 WHERE 業務コード = ?").arg(QString::fromUtf8(c.numberColumn), QString::fromUtf8(c.table)),
                       {Value(kPhotoProject)}),
                  QStringList{QStringLiteral("飛翔中|3")});
        f->close();
        QApplication::processEvents();
        ++worked;
    }
    EXPECT_EQ(worked, int(std::size(cases)));
}

// Deleting a stored row takes effect in the table at once, without the save button, so the test
// has to show that the unsaved edit in another row is not written along with it.
TEST_F(KakuninTest, DeletionOfUnsavedAndSavedRowsWritesNothingElse)
{
    addSonota(QStringLiteral("ヤマセミ"), 1);
    addSonota(QStringLiteral("カワウ"), 2);
    auto* f = openSheet(QStringLiteral("Sonota_SKakuninHyo"));
    typeCell(f->vaSpread1, 9, 1, QStringLiteral("未保存の編集"));
    fillSonota(f->vaSpread1, 3, QStringLiteral("新しい行"));
    // unsaved row: only the grid row goes
    f->vaSpread1->SetActiveCell(2, 3);
    boxes.answer(vbOK);
    f->DeleteClicked();
    EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
    EXPECT_EQ(count(QStringLiteral("T_その他の生物確認状況")), 2);
    // saved row: exactly its stored row goes; the pending edit of row 1 stays pending
    f->vaSpread1->SetActiveCell(2, 2);
    // Forgets the earlier deletion's messages, so calls().first() is the question about row 2. The
    // answer is queued before DeleteClicked because the question comes up during that call.
    boxes.clear();
    boxes.answer(vbOK);
    f->DeleteClicked();
    EXPECT_EQ(boxes.calls().first().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(sonota().size(), 1);
    EXPECT_TRUE(sonota().value(0).startsWith(QStringLiteral("1|1|4|ヤマセミ")));
    EXPECT_TRUE(rows(QStringLiteral("SELECT 確認状況 FROM T_その他の生物確認状況")).value(0) == QStringLiteral("NULL"));
    EXPECT_EQ(f->vaSpread1->GetText(9, 1), QStringLiteral("未保存の編集"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

// Leaves one cell empty per case. Where that cell is required, the save is refused and the active
// cell is put on its column. The two dam cases leave out the river, which is not required there,
// and expect one stored row.
TEST_F(KakuninTest, RequiredCellsBySheetAndEdition)
{
    struct Case {
        const char* what;
        QString form;
        bool dam;
        int missingCol;  // the cell left empty; 0: complete
    };
    const QList<Case> cases = {
        {"other: group", QStringLiteral("Sonota_SKakuninHyo"), false, 1},
        {"other: species", QStringLiteral("Sonota_SKakuninHyo"), false, 2},
        {"other: river", QStringLiteral("Sonota_SKakuninHyo"), false, 6},
        {"other: identifier", QStringLiteral("Sonota_SKakuninHyo"), false, 10},
        {"other dam: river not asked", QStringLiteral("Sonota_SKakuninHyo"), true, 6},
        {"movement: species", QStringLiteral("CyosaTikugai"), false, 1},
        {"movement: river", QStringLiteral("CyosaTikugai"), false, 9},
        {"movement: identifier", QStringLiteral("CyosaTikugai"), false, 11},
        {"movement dam: river not asked", QStringLiteral("CyosaTikugai"), true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openProject(1, 1, c.dam);
        SurveyContext.調査項目名 = QStringLiteral("魚類");
        exec(QStringLiteral("DELETE FROM T_その他の生物確認状況"));
        exec(QStringLiteral("DELETE FROM T_調査地区外確認状況"));
        auto* f = openSheet(c.form);
        ASSERT_NE(f, nullptr);
        SpreadGrid* g = f->vaSpread1;
        const bool other = c.form == QStringLiteral("Sonota_SKakuninHyo");
        const int species = other ? 2 : 1, river = other ? 6 : 9, staff = other ? 10 : 11;
        if (other && c.missingCol != 1) choose(g, 1, 1, 0);
        // When the species is the cell left out, a remark is typed instead, so the row still holds
        // typed text and the save has something to check.
        if (c.missingCol != species) typeCell(g, species, 1, QStringLiteral("ウグイ"));
        else typeCell(g, other ? 9 : 10, 1, QStringLiteral("確認"));
        if (c.missingCol != river) choose(g, river, 1, 1);
        if (c.missingCol != staff) choose(g, staff, 1, 1);
        boxes.clear();
        const bool saved = pressSave(f);
        const bool expectSaved = c.dam && c.missingCol == river;
        EXPECT_EQ(saved, expectSaved);
        const QString table = other ? QStringLiteral("T_その他の生物確認状況") : QStringLiteral("T_調査地区外確認状況");
        EXPECT_EQ(count(table), expectSaved ? 1 : 0);
        if (!expectSaved) {
            ASSERT_GE(boxes.count(), 1);
            EXPECT_EQ(boxes.calls().first().text, QStringLiteral("データを入力して下さい。"));
            EXPECT_EQ(g->ActiveCol(), c.missingCol);
        } else {
            // The river was never chosen in either dam case, yet the results differ: the
            // other-organism sheet stores NULL, while the movement sheet stores the project's
            // first river, 810101.
            EXPECT_EQ(rows(QStringLiteral("SELECT 河川コード FROM [%1]").arg(table)).value(0),
                      other ? QStringLiteral("NULL") : QStringLiteral("810101"));
        }
        boxes.answer(vbYes);
        f->close();
        QApplication::processEvents();
    }
}

// The river and position columns are hidden in the dam edition, so a save must not replace their
// stored values with what the hidden cells hold. Editing the remark alone has to leave 810102 and
// 3 as they were.
TEST_F(KakuninTest, TheDamEditionKeepsTheStoredRiverAndPosition)
{
    addSonota(QStringLiteral("ヤマセミ"), 1, 4, Value(810102), 3);
    openProject(1, 1, true);
    auto* f = openSheet(QStringLiteral("Sonota_SKakuninHyo"));
    EXPECT_TRUE(f->vaSpread1->IsColHidden(6));
    EXPECT_TRUE(f->vaSpread1->IsColHidden(7));
    EXPECT_EQ(f->vaSpread1->HeaderText(0, 8), QStringLiteral("確認年\r\n月日"));
    typeCell(f->vaSpread1, 9, 1, QStringLiteral("湖面"));
    ASSERT_TRUE(pressSave(f));
    EXPECT_EQ(rows(QStringLiteral("SELECT 河川コード, 位置, 確認状況 FROM T_その他の生物確認状況")), QStringList{QStringLiteral("810102|3|湖面")});
    screenshot(f, QStringLiteral("Sonota_SKakuninHyo_dam.png"));
}

TEST_F(KakuninTest, TheFirstActivationFillsNoSpeciesAndEnablesDeletionOnAStoredRow)
{
    addSonota(QStringLiteral("ヤマセミ"), 1);
    addSonota(QStringLiteral("カワウ"), 2);
    int asked = 0;
    // Counts requests and would supply a name if it were asked, so an unwanted call shows in asked
    // and also by enabling the save button.
    SetSpeciesAssistProvider([&asked](bool) {
        ++asked;
        return QStringLiteral("サギ");
    });
    for (int on : {0, 1}) {
        SCOPED_TRACE(on);
        AppConfig.InpAssist = on;
        for (const QString& form : {QStringLiteral("Sonota_SKakuninHyo"), QStringLiteral("CyosaTikugai")}) {
            exec(QStringLiteral("DELETE FROM T_調査地区外確認状況"));
            exec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 入力順2, 種名, 調査回, 季節コード) VALUES (?, 1, 'ウグイ', 1, 1)"), {Value(kPhotoProject)});
            auto* f = openSheet(form);
            ASSERT_NE(f, nullptr);
            if (on) { EXPECT_TRUE(f->Command1[2]->isEnabled()); }  // the first row holds data
            EXPECT_FALSE(f->Command1[0]->isEnabled());
            f->close();
            QApplication::processEvents();
        }
    }
    EXPECT_EQ(asked, 0);  // neither sheet fills a species at its first activation
}

// Column 11 is the identifier and column 12 the affiliation. A pick in column 11 overwrites column
// 12, even after text was typed there; typing in column 12 adds to what was filled; and index -1,
// no identifier, leaves column 12 as it is.
TEST_F(KakuninTest, IdentifierFillsTheAffiliationButTypedTextLeavesItAlone)
{
    auto* f = openSheet(QStringLiteral("CyosaTikugai"));
    SpreadGrid* g = f->vaSpread1;
    choose(g, 11, 1, 1);
    EXPECT_EQ(g->GetText(12, 1), QStringLiteral("石狩生物研究所"));
    typeCell(g, 12, 1, QStringLiteral("（兼）"));
    EXPECT_TRUE(g->GetText(12, 1).endsWith(QStringLiteral("（兼）")));
    choose(g, 11, 1, 0);
    EXPECT_EQ(g->GetText(12, 1), QStringLiteral("北海道開発コンサル"));
    choose(g, 11, 1, -1);
    EXPECT_EQ(g->GetText(12, 1), QStringLiteral("北海道開発コンサル"));
}

// Checks how group and edition shape the movement sheet. Columns 2 and 3 depend on the group:
// group 1 shows both, group 3 neither and group 5 the count alone. The river column 9 is hidden in
// the dam edition.
TEST_F(KakuninTest, MovementSheetCaptionsColumnsAndSeasons)
{
    struct Case {
        int group;
        bool dam;
        QString caption;
        bool lifeShown, countShown;
    };
    const QList<Case> cases = {{1, false, QStringLiteral("[魚類] 移動中などの確認"), true, true},
                               {1, true, QStringLiteral("[魚類] 移動中の確認状況一覧表"), true, true},
                               {3, false, QStringLiteral("[魚類] 移動中などの確認"), false, false},
                               {5, false, QStringLiteral("[魚類] 移動中などの確認"), false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        openProject(c.group, 1, c.dam);
        // The title follows this text and not the group code, which is why groups 3 and 5 also
        // expect 魚類 in it.
        SurveyContext.調査項目名 = QStringLiteral("魚類");
        auto* f = openSheet(QStringLiteral("CyosaTikugai"));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), c.caption);
        EXPECT_EQ(!f->vaSpread1->IsColHidden(2), c.lifeShown);
        EXPECT_EQ(!f->vaSpread1->IsColHidden(3), c.countShown);
        EXPECT_EQ(f->vaSpread1->IsColHidden(9), c.dam);
        EXPECT_EQ(f->vaSpread1->ComboListAt(7, 1).size(), 7);
        if (c.group == 1 && !c.dam) screenshot(f, QStringLiteral("CyosaTikugai.png"));
        if (c.dam) screenshot(f, QStringLiteral("CyosaTikugai_dam.png"));
        f->close();
        QApplication::processEvents();
    }
    // a stored season 0 shows the first season; a Null in a strict column stops the load
    openProject(1);
    exec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 入力順2, 種名, 調査回, 季節コード, 河川コード, 同定者氏名) VALUES (?, 1, 'ウグイ', 2, 0, 810101, '山田太郎')"),
         {Value(kPhotoProject)});
    auto* f = openSheet(QStringLiteral("CyosaTikugai"));
    EXPECT_EQ(f->vaSpread1->GetText(7, 1), QStringLiteral("春季"));
    EXPECT_EQ(f->vaSpread1->GetText(9, 1), QStringLiteral("810101"));
    f->close();
    // A Null 調査回 ends the load with one message and leaves the single blank row, where a loaded
    // record would have given MaxRows 2.
    exec(QStringLiteral("UPDATE T_調査地区外確認状況 SET 調査回 = NULL"));
    boxes.clear();
    f = openSheet(QStringLiteral("CyosaTikugai"));
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    EXPECT_EQ(boxes.count(), 1);
}

// Codes the combo lists do not offer (a season beyond the first seven, a
// bank or life-type code no longer in the masters) and a season 0, shown as
// the first season, stay as stored when the row is saved for another edit; a
// code the user chooses is written. A photo mark stored as -1 shows ticked
// and stays ticked.
TEST_F(KakuninTest, CodesTheListsDoNotOfferStayAsStoredOnSave)
{
    exec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 入力順2, 種名, 魚類生活型コード, 左右岸コード, 調査回, 季節コード, 河川コード, "
                        "同定者氏名, 写真の有無) VALUES (?, 1, 'ウグイ', 4, 6, 1, 9, 810101, '山田太郎', -1), (?, 2, 'アユ', 2, 1, 1, 0, 810101, '山田太郎', 0)"),
         {Value(kPhotoProject), Value(kPhotoProject)});
    addSonota(QStringLiteral("ヤマセミ"), 1, 4, Value(810102), 7);
    // Comparing the mark with 0 turns -1 and 1 alike into 1, so the query tells ticked from
    // unticked whatever the stored form is.
    const QString cyosa = QStringLiteral("SELECT 種名, 魚類生活型コード, 左右岸コード, 季節コード, 確認状況, 写真の有無 <> 0 FROM T_調査地区外確認状況 ORDER BY 入力順2");
    auto* c = openSheet(QStringLiteral("CyosaTikugai"));
    ASSERT_NE(c, nullptr);
    // No entry matches code 4, so the cell has no selection, and the save must not take that -1
    // for a choice.
    EXPECT_EQ(c->vaSpread1->ComboCurSelAt(2, 1), -1);
    EXPECT_EQ(c->vaSpread1->GetText(7, 2), QStringLiteral("春季"));
    typeCell(c->vaSpread1, 10, 1, QStringLiteral("瀬"));
    typeCell(c->vaSpread1, 10, 2, QStringLiteral("淵"));
    ASSERT_TRUE(pressSave(c));
    EXPECT_EQ(rows(cyosa), (QStringList{QStringLiteral("ウグイ|4|6|9|瀬|1"), QStringLiteral("アユ|2|1|0|淵|0")}));
    // chosen entries are written; the row moved up keeps its own codes
    choose(c->vaSpread1, 2, 1, 0);
    // Entry 2 is stored as season code 3, and entry 0 of the life types above as code 1; bank 6
    // was not touched and stays. The move must carry the codes along: アユ arrives in row 1 with its
    // own 2, 1 and 0, not with those of the row it passes.
    choose(c->vaSpread1, 7, 1, 2);
    c->vaSpread1->SetActiveCell(1, 2);
    QTest::mouseClick(c->Command2[0], Qt::LeftButton);
    ASSERT_TRUE(pressSave(c));
    EXPECT_EQ(rows(cyosa), (QStringList{QStringLiteral("アユ|2|1|0|淵|0"), QStringLiteral("ウグイ|1|6|3|瀬|1")}));
    c->close();
    QApplication::processEvents();
    auto* f = openSheet(QStringLiteral("Sonota_SKakuninHyo"));
    typeCell(f->vaSpread1, 9, 1, QStringLiteral("飛翔"));
    ASSERT_TRUE(pressSave(f));
    EXPECT_EQ(rows(QStringLiteral("SELECT 位置, 確認状況 FROM T_その他の生物確認状況")), QStringList{QStringLiteral("7|飛翔")});
}

// A season stored as 0 shows the first season and stays 0 through a save of
// another edit (above); once the surveyor gives the cell a season, by a pick
// in its drop-down or a paste through the grid's menu, the row takes it, also
// the first season itself, the entry the cell already shows, and keeps it
// through the next save and reload.
TEST_F(KakuninTest, ARowStoredWithSeasonZeroTakesTheSeasonGivenInItsCell)
{
    struct Step {
        int pick;            // an entry picked in the drop-down, or -1
        const char* paste;   // else a text pasted through 貼付け
    };
    // Stored seasons 0 and 1 both show 春季, so the shown text cannot tell whether the choice was
    // taken; the code read from the table does. In the second case entry 2 is picked and then
    // entry 0, and the save must write 1, not fall back to 0.
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* shows;
        const char* code;
    } cases[] = {{"the first season picked", {{0, nullptr}}, "春季", "1"},
                 {"another season, then the first", {{2, nullptr}, {0, nullptr}}, "春季", "1"},
                 {"the season shown pasted", {{-1, "春季"}}, "春季", "1"},
                 {"another season pasted", {{-1, "夏季"}}, "夏季", "3"}};
    const QString season = QStringLiteral("SELECT 季節コード FROM T_調査地区外確認状況 WHERE 業務コード = ?");
    int worked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM T_調査地区外確認状況"));
        exec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 入力順2, 種名, 調査回, 季節コード, 河川コード, 同定者氏名) "
                            "VALUES (?, 1, 'アユ', 1, 0, 810101, '山田太郎')"),
             {Value(kPhotoProject)});
        auto* f = openSheet(QStringLiteral("CyosaTikugai"));
        ASSERT_NE(f, nullptr);
        SpreadGrid* g = f->vaSpread1;
        ASSERT_EQ(g->GetText(7, 1), QStringLiteral("春季"));
        for (const Step& step : c.steps) {
            g->SetActiveCell(7, 1);
            if (step.paste) {
                QApplication::clipboard()->setText(QString::fromUtf8(step.paste));
                QMenu* m = RightClickCell(g, 7, 1);
                ASSERT_NE(m, nullptr) << "a right click on the sheet opens no menu";
                QAction* paste = MenuAction(m, QStringLiteral("貼付け"));
                ASSERT_NE(paste, nullptr);
                paste->trigger();
                m->hide();
                QApplication::clipboard()->clear();
                QApplication::processEvents();
                continue;
            }
            // Edit mode puts a combo box into the grid's viewport. Others may be there but hidden,
            // so the visible one is taken.
            g->SetEditMode(true);
            QComboBox* list = nullptr;
            for (QComboBox* cb : g->viewport()->findChildren<QComboBox*>())
                if (cb->isVisible()) list = cb;
            ASSERT_NE(list, nullptr);
            list->setCurrentIndex(step.pick);
            // Qt emits activated for a user's pick and not for setCurrentIndex, so it is sent by
            // hand. Picking the entry already shown changes no index, and this signal is then the
            // one sign that the user chose it.
            Q_EMIT list->activated(step.pick);
            QApplication::processEvents();
        }
        EXPECT_EQ(g->GetText(7, 1), QString::fromUtf8(c.shows));
        ASSERT_TRUE(pressSave(f)) << "the season given leaves 保存 greyed out";
        EXPECT_EQ(rows(season, {Value(kPhotoProject)}), QStringList{QString::fromUtf8(c.code)});
        // Saved again for another edit after a reload, the season stays.
        typeCell(g, 10, 1, QStringLiteral("瀬"));
        ASSERT_TRUE(pressSave(f));
        EXPECT_EQ(rows(season, {Value(kPhotoProject)}), QStringList{QString::fromUtf8(c.code)});
        f->close();
        QApplication::processEvents();
        ++worked;
    }
    EXPECT_EQ(worked, 4);
}

// Covers two ways to the provider: entering column 2 with the assist on passes false, while Ctrl+E
// passes true and works with the assist off.
TEST_F(KakuninTest, AssistOnEnteringTheSpeciesColumnAndCtrlE)
{
    QList<bool> calls;
    SetSpeciesAssistProvider([&calls](bool escape) {
        calls << escape;
        return QStringLiteral("オオヨシキリ");
    });
    AppConfig.InpAssist = 1;
    auto* f = openSheet(QStringLiteral("Sonota_SKakuninHyo"));
    SpreadGrid* g = f->vaSpread1;
    g->SetActiveCell(1, 1);
    g->SetActiveCell(2, 1);
    EXPECT_EQ(g->GetText(2, 1), QStringLiteral("オオヨシキリ"));
    EXPECT_EQ(g->MaxRows(), 2);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    AppConfig.InpAssist = 0;
    g->SetActiveCell(2, 2);
    EXPECT_TRUE(g->GetText(2, 2).isEmpty());
    g->setFocus();
    QTest::keyClick(g->viewport(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(g->GetText(2, 2), QStringLiteral("オオヨシキリ"));
    // The exact list also shows that neither opening the sheet nor the move made with the assist
    // off asked the provider.
    EXPECT_EQ(calls, (QList<bool>{false, true}));
}

// Row 1 is a valid update and row 2 an insert that fails, so row 1's remark still being Null
// afterwards shows that the two writes stand or fall together. The grid keeps both edits, and the
// save button stays enabled for another try.
TEST_F(KakuninTest, AFailedWriteRollsBackAndKeepsTheGrid)
{
    addSonota(QStringLiteral("ヤマセミ"), 1);
    auto* f = openSheet(QStringLiteral("Sonota_SKakuninHyo"));
    typeCell(f->vaSpread1, 9, 1, QStringLiteral("編集"));
    fillSonota(f->vaSpread1, 2, QStringLiteral("カワウ"));
    // the second row cannot be added: a unique index on the name makes the insert fail
    exec(QStringLiteral("CREATE UNIQUE INDEX IX_test_name ON T_その他の生物確認状況 (種名)"));
    // Stored under project 1, so the name collides in the index while the query for the test
    // project does not see this record.
    exec(QStringLiteral("INSERT INTO T_その他の生物確認状況 (業務コード, 種名) VALUES (1, 'カワウ')"));
    boxes.clear();
    EXPECT_FALSE(pressSave(f));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT 確認状況 FROM T_その他の生物確認状況 WHERE 業務コード = ?"), {Value(kPhotoProject)}),
              QStringList{QStringLiteral("NULL")});
    EXPECT_FALSE(stamped(QStringLiteral("T_その他の生物確認状況")));
    EXPECT_EQ(f->vaSpread1->GetText(9, 1), QStringLiteral("編集"));
    EXPECT_EQ(f->vaSpread1->GetText(2, 2), QStringLiteral("カワウ"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

}  // namespace
}  // namespace fendle::test
