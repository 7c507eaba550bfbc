// The community-composition quadrat form (Syo_G_Tiku_Sosei) of both editions
// as a person uses it: a quadrat added, filled and saved, the community found
// by the chosen class, the "その他" boxes, the dam edition's bank rule, the
// layer grid's "not entered" cells, the delete that takes the quadrat with
// everything below it, and the failures that must leave the database as it was.

#include "PlantFixture.h"
#include "entry/plants/CompositionQuadratForm.h"
#include "foundation/GridOps.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"
#include "support/GridColors.h"
#include "support/GridTyping.h"
#include "support/ModalDriver.h"
#include "support/RawSql.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::OnModal;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {

using SoseiQuadratForm = Syo_G_Tiku_Sosei;

// Drives the quadrat form through its own widgets and then reads the input database with plain
// SQL, so the form's state and the stored row are checked separately. A test seeds rows with
// quadrat() and roundBelow() first, because the form loads its list when open() shows it. It then
// fills boxes, clicks Command1[0] to save or Command1[2] to delete, and compares the result with
// column(), of() and speciesOf(). ScriptedMessages stands in for the person at the message boxes:
// answers are queued before the click that raises the box, and its count shows whether a save was
// refused.
class CompositionQuadratTest : public fendle::test::PlantFixture {
protected:
    // The sections must be in the table before show(), since the section list is built from them.
    // Each call inserts them again, so a test that reopens the form calls show() directly.
    SoseiQuadratForm* open(bool dam)
    {
        openProject(2, dam);
        // The two sections lie on different rivers, so choosing 下流 has to move the river box to
        // 空知川 and a river left unchanged would be noticed.
        for (const auto& [river, order, name] : std::vector<std::tuple<int, int, QString>>{{kIshikari, 1, QStringLiteral("上流")},
                                                                                           {kSorachi, 2, QStringLiteral("下流")}})
            exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 河川コード, 整列番号, 環境区分) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(river), Value(order), Value(name)});
        return show<SoseiQuadratForm>(kStageField);
    }
    // The row has a river, a number and a municipality but no section. A seeded quadrat therefore
    // fails the save check in the river edition until fillRequired() has run, which the
    // refused-save tests rely on.
    void quadrat(int q, int project = kProject)
    {
        exec(QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 市区町村名) VALUES (?, ?, ?, ?, '滝川市')"),
             {Value(project), Value(q), Value(kIshikari), Value(QStringLiteral("Q-%1").arg(q))});
    }
    // A round of the quadrat with a setting, a species row and a person.
    void roundBelow(int q, int project = kProject)
    {
        // The key is built from the project's last digit and the quadrat number, so equal numbers
        // in two projects get different keys: project 40004 with quadrat 1 gives 4 * 10 + 1 = 41,
        // hence RSQ0041.
        exec(QStringLiteral("INSERT INTO T_植物組成調査回 (業務コード, 調査地区, 調査回, GISリンクキー) VALUES (?, ?, 1, ?)"),
             {Value(project), Value(q), Value(QStringLiteral("RSQ%1").arg(project % 10 * 10 + q, 4, 10, QLatin1Char('0')))});
        exec(QStringLiteral("INSERT INTO T_植物組成調査設定 (業務コード, 調査地区, 調査回) VALUES (?, ?, 1)"), {Value(project), Value(q)});
        // Species rows hang on the setting's ID instead of on project and quadrat. The highest ID
        // is taken to be that of the setting inserted just before, so nothing else may insert a
        // setting between these two statements.
        const int32_t setting = vb::CLng(db.input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_植物組成調査設定")));
        exec(QStringLiteral("INSERT INTO T_植物組成調査結果 (調査設定ID, 種名, 被度) VALUES (?, 'ヨシ', '3')"), {Value(static_cast<int>(setting))});
        // Staff rows of different tables share one table and are told apart by table number. The
        // number is looked up by name in the master; if the name were absent there, the SELECT
        // would yield no row and nothing would be inserted.
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 氏名, 整列番号) "
                            "SELECT ?, ?, 1, テーブル番号, '山田太郎', 1 FROM テーブル名称マスタ WHERE テーブル名称 = 'T_植物組成調査回'"),
             {Value(project), Value(q)});
    }
    // A table name cannot be a bound parameter, so it is joined into the SQL text. The table needs
    // a 業務コード column of its own, which is why species rows are counted by speciesOf() instead.
    long of(const QString& table, int project = kProject)
    {
        return count(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ?"), {Value(project)});
    }
    // Result rows carry no project code here, so the project is reached through the setting each
    // row belongs to.
    long speciesOf(int project)
    {
        return count(QStringLiteral("SELECT Count(*) FROM T_植物組成調査結果 r JOIN T_植物組成調査設定 s ON r.調査設定ID = s.調査設定ID WHERE s.業務コード = ?"),
                     {Value(project)});
    }
    // Returns the raw value, so a test can tell Null from 0, -1 or empty text before converting
    // it. It looks in kProject alone.
    Value column(int q, const QString& name)
    {
        return db.input().Scalar(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM T_植物組成調査地区 WHERE 業務コード = ? AND 調査地区 = ?"),
                                 {Value(kProject), Value(q)});
    }
    // The number dialog is modal and holds up the click until it closes. The handler that enters
    // the number and presses Add must therefore be in place before the button is clicked.
    void addQuadrat(SoseiQuadratForm* f, int number)
    {
        OnModal<All_AddData>([number](All_AddData* d) {
            d->imNumber1[0]->SetStoredValue(Value(number));
            d->Add();
        });
        QTest::mouseClick(f->Command2, Qt::LeftButton);
    }
    // The required fields of a river-edition quadrat.
    static void fillRequired(SoseiQuadratForm* f)
    {
        // Position 0 is the 上流 section. The signal is emitted by hand for the reason that applies
        // in choose(); the municipality and the quadrat number complete the required set.
        f->Cmb_Judan_Kubun->setCurrentIndex(0);
        Q_EMIT f->Cmb_Judan_Kubun->activated(0);
        f->Text2->setText(QStringLiteral("深川市"));
        f->Text3->setText(QStringLiteral("Q-9"));
    }
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the helper emits it
    // after moving the index. The class and "その他" lists react to the index change itself, and the
    // tests move those with setCurrentIndex alone.
    static void choose(QComboBox* c, int i)
    {
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    // Looks up by code because two classes may hold communities of the same name. The result is -1
    // when the code is not in the list.
    static int indexOfCommunity(const QComboBox* c, int32_t code) { return c->findData(static_cast<int>(code)); }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

TEST_F(CompositionQuadratTest, AQuadratAddedShowsWhiteAndTurnsBlueWhenSavedWithEveryColumn)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("群落組成地区データ入力"));
    // No quadrat yet: only 追加 and 終了 work.
    EXPECT_FALSE(f->Frame1->isEnabled());
    // Command1[2] is the delete button; with an empty list there is no quadrat it could act on.
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    addQuadrat(f, 3);
    ASSERT_EQ(f->SS_Tiku->MaxRows(), 1);
    EXPECT_EQ(f->SS_Tiku->GetText(1, 1), QStringLiteral("3"));
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), kWhite);
    EXPECT_TRUE(f->Frame1->isEnabled());
    // A number that has just been added cannot be deleted yet. The button becomes available once
    // the quadrat is edited or saved.
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // The number dialog has closed: the form is the active window again.
    f->activateWindow();
    EXPECT_TRUE(fendle::test::WaitActive(f));

    // Only layer 4 gets a species, heights and a cover, and only the first trunk cell is filled.
    // The cells left blank are what the Null checks after the save look at.
    TypeCell(f->vaSpread1, SoseiQuadratForm::ColDominant, 4, QStringLiteral("ヨシ"));
    TypeCell(f->vaSpread1, SoseiQuadratForm::ColHeight1, 4, QStringLiteral("1.5"));
    TypeCell(f->vaSpread1, SoseiQuadratForm::ColHeight2, 4, QStringLiteral("2.25"));
    TypeCell(f->vaSpread1, SoseiQuadratForm::ColCover, 4, QStringLiteral("90"));
    TypeCell(f->vaSpread1, SoseiQuadratForm::ColTrunk1, 1, QStringLiteral("12.5"));
    // The choice goes through choose() because the river box follows the section the person picks.
    choose(f->Cmb_Judan_Kubun, f->Cmb_Judan_Kubun->findText(QStringLiteral("下流")));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("空知川"));
    TypeBox(f->ImNumber1[0], QStringLiteral("12.5"));
    TypeBox(f->ImNumber1[1], QStringLiteral("12.8"));
    f->Check1->setChecked(true);
    f->Combo3->setCurrentIndex(5);  // その他
    ASSERT_TRUE(f->Text6->isEnabled());
    f->Text6->setText(QStringLiteral("中州"));
    // A pasted line break is dropped, not turned into a space, so the two parts join up in the box
    // and later in the stored column.
    f->Text2->setText(QStringLiteral("滝川市\r\n江部乙"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("滝川市江部乙"));
    f->Text3->setText(QStringLiteral("SQ-3"));
    TypeBox(f->ImNumber2[0], QStringLiteral("10"));
    TypeBox(f->ImNumber2[1], QStringLiteral("5.5"));
    f->Text5->setText(QStringLiteral("南東"));
    TypeBox(f->imNumber5, QStringLiteral("15"));
    f->Combo4->setCurrentIndex(5);
    f->Text7->setText(QStringLiteral("旧河道"));
    // Position 0 is not this list's "その他" entry, so its free-text box stays closed and the
    // matching column must come out Null.
    f->Combo5->setCurrentIndex(0);
    EXPECT_FALSE(f->Text8->isEnabled());
    f->Combo1->setCurrentIndex(2);
    f->Combo7->setCurrentIndex(0);
    // Combo7 carries the class code as item data. The list returned for that code is in the same
    // order as Combo8, so at(1) is the community selected by position 1; the size check guards
    // that access.
    const auto firstClass = f->CommunitiesOf(f->Combo7->currentData().toInt());
    ASSERT_GE(firstClass.size(), 2u);
    f->Combo8->setCurrentIndex(1);
    const QString communityName = firstClass.at(1)->植生群落名;
    const int32_t communityCode = firstClass.at(1)->植生群落コード;
    f->Txt_Riyu->setPlainText(QStringLiteral("代表的なヨシ群落"));
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    click(f->Command1[0]);
    // The streamed text is evaluated only when the assertion fails, so boxes.last() is not called
    // while there are no boxes.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), kStored);

    EXPECT_EQ(vb::CLng(column(3, QStringLiteral("河川コード"))), kSorachi);
    EXPECT_EQ(vb::CDbl(column(3, QStringLiteral("距離2"))), 12.8);
    EXPECT_NE(vb::CLng(column(3, QStringLiteral("総合調査地区"))), 0);
    // The stored value is the code kept as the entry's item data, not its position in the list.
    EXPECT_EQ(vb::CLng(column(3, QStringLiteral("左右岸コード"))), f->Combo3->itemData(5).toInt());
    EXPECT_EQ(vb::CStr(column(3, QStringLiteral("左右岸その他"))), QStringLiteral("中州"));
    EXPECT_EQ(vb::CStr(column(3, QStringLiteral("市区町村名"))), QStringLiteral("滝川市江部乙"));
    EXPECT_EQ(vb::CDbl(column(3, QStringLiteral("概略面積2"))), 5.5);
    EXPECT_EQ(vb::CLng(column(3, QStringLiteral("傾斜"))), 15);
    EXPECT_EQ(vb::CStr(column(3, QStringLiteral("群落地形その他"))), QStringLiteral("旧河道"));
    EXPECT_EQ(vb::CLng(column(3, QStringLiteral("群落環境コード"))), f->Combo5->itemData(0).toInt());
    EXPECT_TRUE(column(3, QStringLiteral("群落環境その他")).isNull());
    EXPECT_TRUE(column(3, QStringLiteral("群落土湿コード")).isNull());  // none chosen: Null
    EXPECT_EQ(vb::CLng(column(3, QStringLiteral("群落土性コード"))), f->Combo1->itemData(2).toInt());
    // Despite its name, this column receives the code of the community, not that of the class.
    EXPECT_EQ(vb::CLng(column(3, QStringLiteral("植生基本分類コード"))), communityCode);
    EXPECT_TRUE(column(3, QStringLiteral("属性")).isNull());
    EXPECT_EQ(vb::CStr(column(3, QStringLiteral("優占種4"))), QStringLiteral("ヨシ"));
    EXPECT_TRUE(column(3, QStringLiteral("優占種1")).isNull());
    EXPECT_DOUBLE_EQ(vb::CDbl(column(3, QStringLiteral("高さ4b"))), 2.25);
    EXPECT_EQ(vb::CLng(column(3, QStringLiteral("植被率4"))), 90);
    // Cells left empty are "not entered": Null.
    EXPECT_TRUE(column(3, QStringLiteral("高さ1a")).isNull());
    EXPECT_TRUE(column(3, QStringLiteral("植被率2")).isNull());
    EXPECT_DOUBLE_EQ(vb::CDbl(column(3, QStringLiteral("胸高直径1a"))), 12.5);
    EXPECT_TRUE(column(3, QStringLiteral("胸高直径1b")).isNull());
    // A save also records an update date for the table, keyed by its table number. Exactly one
    // entry is expected for the quadrat table.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_データ更新日 d JOIN テーブル名称マスタ t ON d.テーブル番号 = t.テーブル番号 "
                                   "WHERE t.テーブル名称 = 'T_植物組成調査地区'")),
              1);

    // Reopened, the quadrat shows as stored.
    f->close();
    // A new form has to rebuild everything from the database, so values that lived only in the
    // first form's widgets would be missing here.
    auto* again = show<SoseiQuadratForm>(kStageField);
    EXPECT_EQ(again->Cmb_Judan_Kubun->currentText(), QStringLiteral("下流"));
    EXPECT_EQ(again->Combo2->currentText(), QStringLiteral("空知川"));
    EXPECT_EQ(again->Text6->text(), QStringLiteral("中州"));
    EXPECT_EQ(again->Text7->text(), QStringLiteral("旧河道"));
    // Only the community code was saved; the class and the community's place in its list are
    // worked out again from it.
    EXPECT_EQ(again->Combo7->currentIndex(), 0);
    EXPECT_EQ(again->Combo8->currentText(), communityName);
    EXPECT_EQ(again->vaSpread1->GetText(SoseiQuadratForm::ColDominant, 4), QStringLiteral("ヨシ"));
    EXPECT_EQ(again->vaSpread1->GetText(SoseiQuadratForm::ColHeight1, 1), QString());
    EXPECT_EQ(again->vaSpread1->GetText(SoseiQuadratForm::ColCover, 4), QStringLiteral("90"));
    EXPECT_EQ(again->vaSpread1->GetText(SoseiQuadratForm::ColTrunk2, 1), QString());
    EXPECT_FALSE(again->Command1[0]->isEnabled());
    EXPECT_TRUE(again->Command1[2]->isEnabled());
    screenshot(again, QStringLiteral("Syo_G_Tiku_Sosei_river.png"));
}

TEST_F(CompositionQuadratTest, RequiredFieldsAndLimitsAreCheckedInOrderAndNothingIsWritten)
{
    ScriptedMessages boxes;
    quadrat(1);
    auto* f = open(false);
    // Clearing the seeded municipality leaves both it and the section missing for the first save
    // attempt.
    f->Text2->clear();
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));  // the section first
    fillRequired(f);
    f->Text2->clear();
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 2);
    // The municipality still has its seeded value, which shows that neither refused save reached
    // the table.
    EXPECT_EQ(vb::CStr(column(1, QStringLiteral("市区町村名"))), QStringLiteral("滝川市"));
    // 50 bytes: 25 full-width characters pass, 26 do not (the box's own limit stops typing, a paste is checked).
    f->Text2->setText(QStringLiteral("深川市"));
    // With its normal limit the box would cut the text before the save could judge it. Raising the
    // limit lets 26 characters through, which at two bytes each make 52, over the 50 allowed; 25
    // make exactly 50 and are accepted.
    f->Text5->setMaxLength(1000);
    f->Text5->setText(QString(26, QChar(0x6771)));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_TRUE(column(1, QStringLiteral("方位")).isNull());
    f->Text5->setText(QString(25, QChar(0x6771)));
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 3) << boxes.last().text.toStdString();
    EXPECT_EQ(vb::CStr(column(1, QStringLiteral("方位"))).size(), 25);
}

TEST_F(CompositionQuadratTest, AQuadratDeletedUnsavedAfterEditingLeavesTheList)
{
    ScriptedMessages boxes;
    quadrat(1);
    auto* f = open(false);
    addQuadrat(f, 2);
    // The added quadrat becomes the active row, so the edit and the delete below apply to number 2
    // and not to the stored quadrat 1.
    ASSERT_EQ(f->SS_Tiku->ActiveRow(), 2);
    f->Text2->setText(QStringLiteral("深川市"));
    // Editing is what makes an unsaved quadrat deletable.
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    boxes.answer(vbOK);
    click(f->Command1[2]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査地区[2]を削除します。"));
    EXPECT_EQ(f->QuadratList(), (std::vector<int32_t>{1}));
    EXPECT_EQ(f->SS_Tiku->MaxRows(), 1);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("Q-1"));  // row 1 shown again
    // The dropped quadrat's pending edit must not carry over to row 1, or leaving row 1 would ask
    // about a change nobody made there.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // Number 2 was never written, so its removal concerns the list alone and the stored quadrat 1
    // remains.
    EXPECT_EQ(of(QStringLiteral("T_植物組成調査地区")), 1);
}

TEST_F(CompositionQuadratTest, LeavingAChangedQuadratAsksAndAFailedSaveStays)
{
    ScriptedMessages boxes;
    quadrat(1);
    quadrat(2);
    auto* f = open(false);
    f->Text5->setText(QStringLiteral("北"));
    // The section is missing: Yes saves, the check fails and the move is refused.
    boxes.answer(vbYes);
    // The arguments are column, then row. This is the move from quadrat 1 to quadrat 2 that
    // triggers the question.
    f->SS_Tiku->SetActiveCell(1, 2);
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 1);
    EXPECT_EQ(f->Text5->text(), QStringLiteral("北"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // No drops the edit.
    boxes.answer(vbNo);
    f->SS_Tiku->SetActiveCell(1, 2);
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 2);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("Q-2"));
    // Null here shows that neither the refused save nor the dropped edit wrote anything.
    EXPECT_TRUE(column(1, QStringLiteral("方位")).isNull());
}

TEST_F(CompositionQuadratTest, TheChosenClassDecidesTheCommunityAndAClassChangeOrDeleteEmptiesIt)
{
    // An unlisted community named like the first of class 1, filed under class 2.
    exec(QStringLiteral("INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 植生群落名, 追加位置植生群落コード, 相対追加位置, 備考) "
                        "VALUES (2, 2901, 'エビモ群落', 2001, 1, '')"));
    ScriptedMessages boxes;
    quadrat(1);
    auto* f = open(false);
    // The saves in this test are about the community, so the required fields are filled once and
    // stay valid for all three.
    fillRequired(f);
    EXPECT_FALSE(f->Combo8->isEnabled());
    f->Combo7->setCurrentIndex(1);
    ASSERT_TRUE(f->Combo8->isEnabled());
    // The twin is picked by code, because its name alone would not tell it from the entry in class
    // 1.
    const int twin = indexOfCommunity(f->Combo8, 2901);
    ASSERT_GE(twin, 0);
    EXPECT_EQ(f->Combo8->itemText(twin), QStringLiteral("エビモ群落"));
    f->Combo8->setCurrentIndex(twin);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(vb::CLng(column(1, QStringLiteral("植生基本分類コード"))), 2901);
    // Class 1's entry of that name keeps its own code.
    f->Combo7->setCurrentIndex(0);
    EXPECT_EQ(f->Combo8->currentIndex(), -1);  // a class change empties the choice
    f->Combo8->setCurrentIndex(f->Combo8->findText(QStringLiteral("エビモ群落")));
    click(f->Command1[0]);
    EXPECT_EQ(vb::CLng(column(1, QStringLiteral("植生基本分類コード"))), f->CommunitiesOf(1).front()->植生群落コード);
    // Guards the check before it: if the unlisted community had landed at the head of class 1,
    // both codes would be 2901 and the comparison would prove nothing.
    EXPECT_NE(f->CommunitiesOf(1).front()->植生群落コード, 2901);
    // Delete on the class empties and disables the community; the save stores -1.
    f->Combo7->setFocus();
    QTest::keyClick(f->Combo7, Qt::Key_Delete);
    EXPECT_EQ(f->Combo7->currentIndex(), -1);
    EXPECT_EQ(f->Combo8->count(), 0);
    EXPECT_FALSE(f->Combo8->isEnabled());
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0);
    // An emptied class is stored as -1, unlike the soil-moisture list in the first test, where no
    // choice is stored as Null.
    EXPECT_EQ(vb::CLng(column(1, QStringLiteral("植生基本分類コード"))), -1);
}

TEST_F(CompositionQuadratTest, OtherBoxesOpenOnlyAtTheirListsOtherEntry)
{
    // The "その他" entries by list position, as the shipped masters order them.
    quadrat(1);
    auto* f = open(false);
    // Each case pairs a list with its free-text box and the position of "その他". The seeded quadrat
    // has no codes for these lists, so all five boxes start closed.
    const std::vector<std::tuple<QComboBox*, QLineEdit*, int>> cases = {
        {f->Combo3, f->Text6, 5}, {f->Combo4, f->Text7, 5}, {f->Combo5, f->Text8, 4}, {f->Combo6, f->Text9, 5}, {f->Combo1, f->Text10, 9}};
    for (const auto& [combo, box, other] : cases) {
        EXPECT_FALSE(box->isEnabled()) << combo->objectName().toStdString();
        // An index past the end would deselect instead of choosing an entry, so the length is
        // checked first; Combo1 needs at least ten entries for position 9.
        ASSERT_GT(combo->count(), other);
        EXPECT_EQ(combo->itemText(other), QStringLiteral("その他")) << combo->objectName().toStdString();
        combo->setCurrentIndex(other);
        EXPECT_TRUE(box->isEnabled()) << combo->objectName().toStdString();
        box->setText(QStringLiteral("メモ"));
        // Moving to the neighbouring entry must empty the box as well as close it, so a note
        // cannot stay behind beside an entry it does not describe.
        combo->setCurrentIndex(other - 1);
        EXPECT_FALSE(box->isEnabled()) << combo->objectName().toStdString();
        EXPECT_TRUE(box->text().isEmpty()) << combo->objectName().toStdString();
    }
}

TEST_F(CompositionQuadratTest, DamEditionTheLakeAreasHaveNoBank)
{
    ScriptedMessages boxes;
    quadrat(1);
    // Stored with a bank on the first area (an older row): shown without one.
    exec(QStringLiteral("UPDATE T_植物組成調査地区 SET 河川環境縦断区分 = ?, 左右岸コード = 1 WHERE 調査地区 = 1"),
         {Value(static_cast<int>(MasterCacheLists.ダム湖環境エリア区分マスタ[1].Code))});
    auto* f = open(true);
    EXPECT_EQ(f->LblSection->text(), QStringLiteral("ダム湖環境エリア区分"));
    EXPECT_EQ(f->LblDistance->text(), QStringLiteral("ダムサイトからの距離"));
    EXPECT_FALSE(f->Check1->isVisible());
    // The row was given the code of cache element 1, and that is the entry shown at position 0 of
    // the list.
    EXPECT_EQ(f->Cmb_Judan_Kubun->currentIndex(), 0);
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_FALSE(f->Combo3->isEnabled());
    ASSERT_GE(f->Cmb_Judan_Kubun->count(), 3);
    // Area positions 0 and 1 clear and disable the bank, later ones enable it.
    for (const auto& [area, bank] : std::vector<std::pair<int, bool>>{{2, true}, {1, false}, {0, false}, {2, true}}) {
        // Choosing "その他" while the bank is enabled opens Text6, so the next step has something to
        // clear. In the sequence 2, 1, 0, 2 this happens before area 1, where the bank must fall
        // to -1 and Text6 must close; before area 0 the list is already disabled and the line is
        // skipped.
        if (f->Combo3->isEnabled()) f->Combo3->setCurrentIndex(5);
        choose(f->Cmb_Judan_Kubun, area);
        EXPECT_EQ(f->Combo3->isEnabled(), bank) << area;
        EXPECT_EQ(f->LblBank->isEnabled(), bank) << area;
        if (!bank) {
            EXPECT_EQ(f->Combo3->currentIndex(), -1) << area;
            EXPECT_FALSE(f->Text6->isEnabled()) << area;
        }
    }
    EXPECT_EQ(f->Combo2->currentIndex(), 0);  // an area choice takes the first river
    // Ends on an area without a bank, so the save below has to replace the bank code 1 that is
    // still in the row.
    choose(f->Cmb_Judan_Kubun, 1);
    f->Text3->setText(QStringLiteral("DQ-1"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The missing bank is written as -1, not as Null.
    EXPECT_EQ(vb::CLng(column(1, QStringLiteral("左右岸コード"))), -1);
    EXPECT_EQ(vb::CLng(column(1, QStringLiteral("総合調査地区"))), 0);
    EXPECT_EQ(vb::CLng(column(1, QStringLiteral("河川環境縦断区分"))), f->Cmb_Judan_Kubun->itemData(1).toInt());
    screenshot(f, QStringLiteral("Syo_G_Tiku_Sosei_dam.png"));
}

TEST_F(CompositionQuadratTest, LayerGridNotEnteredNullAndTheLockedTrunkCells)
{
    ScriptedMessages boxes;
    quadrat(1);
    // An older row with Null layer values; -1 in layer 2's height.
    exec(QStringLiteral("UPDATE T_植物組成調査地区 SET 高さ2a = -1, 植被率2 = 40 WHERE 調査地区 = 1"));
    auto* f = open(false);
    EXPECT_EQ(f->vaSpread1->GetText(SoseiQuadratForm::ColLayerName, 1), QStringLiteral("Ⅰ．高木層"));
    EXPECT_EQ(f->vaSpread1->GetText(SoseiQuadratForm::ColLayerName, 4), QStringLiteral("Ⅳ．草本層"));
    EXPECT_EQ(f->vaSpread1->GetText(SoseiQuadratForm::ColHeight1, 1), QString());  // Null shows empty, never 0
    EXPECT_EQ(f->vaSpread1->GetText(SoseiQuadratForm::ColHeight1, 2), QString());  // so does an older -1
    EXPECT_EQ(f->vaSpread1->GetText(SoseiQuadratForm::ColCover, 2), QStringLiteral("40"));
    // Trunk diameters belong to the tree layer in row 1 alone. The other three rows show a dash in
    // both trunk columns and refuse editing.
    for (int row : {2, 3, 4})
        for (int col : {SoseiQuadratForm::ColTrunk1, SoseiQuadratForm::ColTrunk2}) {
            EXPECT_EQ(f->vaSpread1->GetText(col, row), QStringLiteral("－"));
            EXPECT_FALSE(f->vaSpread1->IsEditable(col, row));
        }
    EXPECT_TRUE(f->vaSpread1->IsEditable(SoseiQuadratForm::ColTrunk1, 1));
    // A cell edit marks the form even though nothing else changed.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // The cell is edited before fillRequired(), because filling those boxes would also enable the
    // save button and hide whether the grid edit did so.
    TypeCell(f->vaSpread1, SoseiQuadratForm::ColCover, 2, QStringLiteral("55"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    fillRequired(f);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(column(1, QStringLiteral("高さ1a")).isNull());  // shown empty, saved back Null
    // The older -1 was shown as empty, so saving turns it into Null and the row no longer holds
    // the old marker.
    EXPECT_TRUE(column(1, QStringLiteral("高さ2a")).isNull());
    EXPECT_EQ(vb::CLng(column(1, QStringLiteral("植被率2"))), 55);
    // Paste "S" takes the clipboard's first line only.
    QApplication::clipboard()->setText(QStringLiteral("ススキ\tx\r\nオギ"));
    f->vaSpread1->SetActiveCell(SoseiQuadratForm::ColDominant, 3);
    ASSERT_TRUE(PasteToGrid(f->vaSpread1, QStringLiteral("S")));
    // The text after the tab stays out of the cell too: from "ススキ\tx" only ススキ arrives, and オギ on
    // the second line does not reach row 4.
    EXPECT_EQ(f->vaSpread1->GetText(SoseiQuadratForm::ColDominant, 3), QStringLiteral("ススキ"));
    EXPECT_EQ(f->vaSpread1->GetText(SoseiQuadratForm::ColDominant, 4), QString());
}

TEST_F(CompositionQuadratTest, EnterStaysInTheLayerGridUntilItsLastCell)
{
    quadrat(1);
    auto* f = open(false);
    f->vaSpread1->setFocus();
    // ColTrunk2 is the last column. From row 1 Enter wraps to the next row and lands on the
    // dominant species, passing over the layer name; from row 4 there is no next row and the focus
    // leaves the grid.
    f->vaSpread1->SetActiveCell(SoseiQuadratForm::ColTrunk2, 1);
    QTest::keyClick(f->vaSpread1, Qt::Key_Return);
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 2);
    EXPECT_EQ(f->vaSpread1->ActiveCol(), SoseiQuadratForm::ColDominant);
    EXPECT_TRUE(f->vaSpread1->hasFocus());
    f->vaSpread1->SetActiveCell(SoseiQuadratForm::ColTrunk2, 4);
    QTest::keyClick(f->vaSpread1, Qt::Key_Return);
    EXPECT_FALSE(f->vaSpread1->hasFocus());
}

TEST_F(CompositionQuadratTest, DeleteTakesTheQuadratsRoundsSpeciesSettingsAndStaffOnly)
{
    ScriptedMessages boxes;
    quadrat(1);
    quadrat(2);
    quadrat(1, 40004);  // the same number in another project
    roundBelow(1);
    roundBelow(2);
    roundBelow(1, 40004);
    // Empties the update log, so the entries counted at the end come from the delete.
    exec(QStringLiteral("DELETE FROM T_データ更新日"));
    auto* f = open(false);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(of(QStringLiteral("T_植物組成調査地区")), 1);
    EXPECT_EQ(of(QStringLiteral("T_植物組成調査回")), 1);
    EXPECT_EQ(of(QStringLiteral("T_植物組成調査設定")), 1);
    EXPECT_EQ(of(QStringLiteral("T_調査担当者一覧")), 1);
    EXPECT_EQ(speciesOf(kProject), 1);
    // The other project has a quadrat 1 of its own with the same kinds of rows. All of them must
    // survive, which shows that the delete is limited by project as well as by number.
    for (const char* table : {"T_植物組成調査地区", "T_植物組成調査回", "T_植物組成調査設定", "T_調査担当者一覧"})
        EXPECT_EQ(of(QString::fromUtf8(table), 40004), 1) << table;
    EXPECT_EQ(speciesOf(40004), 1);
    // The counts above would also fit if the wrong quadrat had gone; this checks that the one left
    // is number 2.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植物組成調査地区 WHERE 業務コード = ? AND 調査地区 = 2"), {Value(kProject)}), 1);
    for (const char* table : {"T_植物組成調査地区", "T_植物組成調査回", "T_調査担当者一覧"})
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_データ更新日 d JOIN テーブル名称マスタ t ON d.テーブル番号 = t.テーブル番号 "
                                       "WHERE t.テーブル名称 = ?"),
                        {Value(QString::fromUtf8(table))}),
                  1)
            << table;
    // The number leaves the list; quadrat 2 shows.
    EXPECT_EQ(f->QuadratList(), (std::vector<int32_t>{2}));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("Q-2"));
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), kStored);
}

TEST_F(CompositionQuadratTest, DeletingTheLastQuadratEmptiesTheListAndTheFields)
{
    ScriptedMessages boxes;
    quadrat(1);
    roundBelow(1);
    auto* f = open(false);
    // Confirms that the fields were really filled before the delete, so finding them empty
    // afterwards means something.
    ASSERT_EQ(f->Text3->text(), QStringLiteral("Q-1"));
    ASSERT_EQ(f->Text2->text(), QStringLiteral("滝川市"));
    boxes.answer(vbOK);
    click(f->Command1[2]);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(of(QStringLiteral("T_植物組成調査地区")), 0);
    EXPECT_EQ(of(QStringLiteral("T_植物組成調査回")), 0);
    EXPECT_TRUE(f->QuadratList().empty());
    EXPECT_EQ(f->SS_Tiku->MaxRows(), 0);
    // Nothing is left to show: the fields are empty and only 追加 and 終了 work.
    EXPECT_TRUE(f->Text3->text().isEmpty());
    EXPECT_TRUE(f->Text2->text().isEmpty());
    EXPECT_EQ(f->Cmb_Judan_Kubun->currentIndex(), -1);
    EXPECT_FALSE(f->Frame1->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // A number added afterwards starts from empty fields.
    addQuadrat(f, 5);
    ASSERT_EQ(f->SS_Tiku->MaxRows(), 1);
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), kWhite);
    EXPECT_TRUE(f->Text3->text().isEmpty());
}

TEST_F(CompositionQuadratTest, AFailedStaffDeleteLeavesTheQuadratAndEverythingBelowIt)
{
    ScriptedMessages boxes;
    quadrat(1);
    roundBelow(1);
    auto* f = open(false);
    // The staff rows cannot be deleted.
    fendle::test::RawInputSql(QStringLiteral("CREATE TRIGGER 削除失敗 BEFORE DELETE ON [T_調査担当者一覧] BEGIN SELECT RAISE(ABORT, '書き込みに失敗しました。'); END"));
    // The first answer confirms the deletion; the three refusals are there for the boxes that
    // follow the failure. Their exact number is not fixed, so the check asks for at least two
    // boxes in all.
    boxes.answer(vbOK).answer(vbNo).answer(vbNo).answer(vbNo);
    click(f->Command1[2]);
    fendle::test::RawInputSql(QStringLiteral("DROP TRIGGER 削除失敗"));
    EXPECT_GE(boxes.count(), 2);
    EXPECT_EQ(of(QStringLiteral("T_植物組成調査地区")), 1);
    EXPECT_EQ(of(QStringLiteral("T_植物組成調査回")), 1);
    EXPECT_EQ(of(QStringLiteral("T_植物組成調査設定")), 1);
    EXPECT_EQ(speciesOf(kProject), 1);
    EXPECT_EQ(of(QStringLiteral("T_調査担当者一覧")), 1);
    // The number stays in the list as well, so the form still agrees with the database.
    EXPECT_EQ(f->QuadratList(), (std::vector<int32_t>{1}));
}

TEST_F(CompositionQuadratTest, ASaveOnATableThatCannotBeWrittenFailsAndKeepsTheEdits)
{
    ScriptedMessages boxes;
    quadrat(1);
    auto* f = open(false);
    fillRequired(f);
    f->Text5->setText(QStringLiteral("西"));
    exec(QStringLiteral("DELETE FROM T_データ更新日"));
    // With the table renamed away the write has no target and fails. It is renamed back straight
    // after the click, because column() and the second save need it under its own name.
    exec(QStringLiteral("ALTER TABLE T_植物組成調査地区 RENAME TO 退避"));
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    click(f->Command1[0]);
    exec(QStringLiteral("ALTER TABLE 退避 RENAME TO T_植物組成調査地区"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_TRUE(column(1, QStringLiteral("方位")).isNull());
    // The log table itself was writable throughout, so an empty log means that no update date was
    // recorded for the failed save.
    EXPECT_EQ(rows(QStringLiteral("T_データ更新日")), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Text5->text(), QStringLiteral("西"));
    // The same edits are saved again without retyping, now that the table is back.
    click(f->Command1[0]);
    EXPECT_EQ(vb::CStr(column(1, QStringLiteral("方位"))), QStringLiteral("西"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
}

}  // namespace
