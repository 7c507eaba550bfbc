// The fish spot form as a person uses it: the selection list of stored rounds
// and spots, the number dialog, the water-edge cells, the edition fields, the
// map link keys, the staff grid with its row delete, the save question, the
// checks, the spot delete with everything below it, and saves that fail.

#include "support/GridTyping.h"
#include "entry/fish/FishSpotForm.h"
#include "FishFixture.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"
#include "support/RawSql.h"
#include "support/TestText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;
using fendle::test::TypeText;

namespace {


// The helpers store districts, rounds and spots by SQL, open the form for an edition and work it
// with key strokes, mouse clicks and combo signals; results are then read back from the tables. A
// spot is known by district, round and spot number, and the tests lean on the form's save button
// as the sign of unsaved edits.
class FishSpotTest : public fendle::test::FishFixture {
protected:
    void TearDown() override
    {
        // The name cell's completer is a window of its own that goes with its form.
        QList<QPointer<QWidget>> tops;
        // The windows are copied into guarded pointers first, because deleting one form can take
        // other top-level windows with it. Such an entry turns null and is skipped, where a plain
        // pointer would be left dangling.
        for (QWidget* w : QApplication::topLevelWidgets()) tops << w;
        for (const QPointer<QWidget>& w : tops)
            if (auto* f = qobject_cast<FormStackWindow*>(w.data())) {
                // The form is deleted directly below, so closing must not schedule a second
                // deletion.
                f->setAttribute(Qt::WA_DeleteOnClose, false);
                delete f;
            }
        FishFixture::TearDown();
        // The opener goes last, after every form that was shown from it.
        delete opener.data();
    }
    Gyo_G_Kasyo* open(int edition = 0)
    {
        // The edition and the dam name are in place before the form is created, since the form
        // chooses its captions and visible fields from them.
        AppConfig.Systemflag = edition;
        CurrentGyomu.ダム名 = QStringLiteral("宮ヶ瀬ダム");
        SurveyContext.MenuStage = kStageField;
        // Tests that open the form several times share one opener; it is created on the first call
        // and kept until TearDown.
        if (!opener) opener = new QWidget;
        auto* f = new Gyo_G_Kasyo;
        f->ShowFrom(opener);
        // The key strokes and focus changes that follow need a window that is really on screen.
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    void district(int d, int flag = 0)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag, 河川コード, 地区番号) VALUES (?, ?, ?, 0, ?)"),
             {Value(kProject), Value(d), Value(flag), Value(QStringLiteral("St.%1").arg(d))});
    }
    void round(int d, int r, int season)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(r), Value(season)});
    }
    void spot(int d, int r, int s, const QString& key)
    {
        // The stored spot already has a bed material, a habitat and a start date, the inputs a
        // save insists on. A test can therefore change one other field and save at once.
        exec(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, GISリンクキー, 河床材料コード, 水域環境区分コード, 調査年月日1) "
                            "VALUES (?, ?, ?, ?, ?, 1, 1000, '2026/05/10')"),
             {Value(kProject), Value(d), Value(r), Value(s), Value(key)});
    }
    void staffMember(const QString& name, const QString& affiliation, int order)
    {
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 氏名, 所属, 整列番号) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(name), Value(affiliation), Value(order)});
    }
    static void typeBox(QLineEdit* e, const QString& t)
    {
        e->activateWindow();
        e->setFocus();
        // Whatever the box holds is removed first, so an empty text simply empties it. The Tab at
        // the end matters: boxes check and reformat their text when they are left.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        TypeText(e, t);
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void choose(SpreadGrid* g, int col, int row, int index)
    {
        // The active cell and the cell set by SetCol and SetRow are separate; the selection goes
        // to the latter and the signal reports the choice to the form.
        g->SetActiveCell(col, row);
        g->SetCol(col);
        g->SetRow(row);
        g->SetTypeComboBoxCurSel(index);
        Q_EMIT g->ComboSelChange(col, row);
        QApplication::processEvents();
    }
    static void pick(QComboBox* c, int index)
    {
        c->setCurrentIndex(index);
        // Qt sends activated for a choice made by a person, not for setCurrentIndex, so it is sent
        // by hand for the form to see the choice.
        Q_EMIT c->activated(index);
    }
    // The minimum a spot needs to be saved.
    static void fillRequired(Gyo_G_Kasyo* f)
    {
        // Position 0 here is stored as habitat code 1000 and position 1 of the next combo as bed
        // material code 2. Position and code differ, which would expose a save that wrote the
        // position.
        pick(f->Combo7, 0);
        pick(f->Combo6, 1);
        typeBox(f->imDate1[0], QStringLiteral("2026/06/01"));
    }
    // The number dialog as a person fills it: district by position, round by position, spot number.
    static void onAddDialog(int districtPos, int roundPos, int number, QStringList* roundsOffered = nullptr, bool* shown = nullptr)
    {
        // Must be called before the click that opens the dialog. That click does not return while
        // the modal dialog is open, so the timer, fired by the dialog's own event loop, is what
        // fills it in. The values are copied into the lambda, but the two pointers must stay valid
        // until it has run.
        QTimer::singleShot(0, [=] {
            auto* dialog = qobject_cast<All_AddData*>(QApplication::activeModalWidget());
            // With no dialog on screen the lambda notes that and ends, which lets a test prove
            // that the dialog did not open.
            if (shown) *shown = dialog != nullptr;
            if (!dialog) return;
            dialog->Combo1[2]->setCurrentIndex(districtPos);
            // Read after the district is chosen, so the list is the one offered for that district.
            if (roundsOffered)
                for (int i = 0; i < dialog->Combo2->count(); ++i) *roundsOffered << dialog->Combo2->itemText(i);
            dialog->Combo2->setCurrentIndex(roundPos);
            dialog->imNumber1[2]->SetStoredValue(Value(number));
            dialog->Add();
            // If Add did not accept the number the dialog is still open; it is rejected so that
            // the click waiting on it can return.
            if (dialog->isVisible()) dialog->reject();
        });
    }
    std::vector<std::vector<Value>> rows(const QString& sql, const SqlParams& params = {})
    {
        std::vector<std::vector<Value>> out;
        auto rs = db.input().OpenRecordset(sql, kRsReadOnly, params);
        for (; !rs->Eof(); rs->MoveNext()) {
            std::vector<Value> row;
            for (int i = 0; i < rs->FieldCount(); ++i) row.push_back(rs->Fields(i).Value());
            out.push_back(row);
        }
        return out;
    }
    QStringList listed(Gyo_G_Kasyo* f)
    {
        QStringList out;
        // The three key columns are hidden in the grid but can still be read, giving entries such
        // as 1,1,5 for district, round and spot.
        for (int r = 1; r <= f->SS_Kasyo->MaxRows(); ++r)
            out << f->SS_Kasyo->GetText(1, r) + QStringLiteral(",") + f->SS_Kasyo->GetText(2, r) + QStringLiteral(",") + f->SS_Kasyo->GetText(3, r);
        return out;
    }
    QString key(int d, int r, int s)
    {
        return str(db.input().Scalar(QStringLiteral("SELECT GISリンクキー FROM T_魚類調査箇所 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ?"),
                                     {Value(kProject), Value(d), Value(r), Value(s)}));
    }
    QStringList staffRows(int s)
    {
        QStringList out;
        // Each row reads name/order/table number. The stored order number is part of the text on
        // purpose, because the delete test depends on gaps in it.
        for (const auto& r : rows(QStringLiteral("SELECT 氏名, 整列番号, テーブル番号 FROM T_調査担当者一覧 WHERE 業務コード = ? AND 箇所番号 = ? ORDER BY 整列番号"),
                                  {Value(kProject), Value(s)}))
            out << str(r[0]) + QStringLiteral("/") + str(r[1]) + QStringLiteral("/") + str(r[2]);
        return out;
    }
    QPointer<QWidget> opener;
};

TEST_F(FishSpotTest, OnlyStoredRoundsOfRiverTypeDistrictsAreListedAndTheEditionDecidesTheFields)
{
    district(1);
    district(2, 1);  // a lake district has no spots here
    round(1, 1, 1);  // round 2 exists only as a period
    // Round 2 has a season here but no row in the table of rounds. It must appear neither in the
    // list nor among the rounds of the number dialog.
    exec(QStringLiteral("INSERT INTO T_魚類時期設定 (業務コード, 調査回, 季節コード) VALUES (?, 2, 3)"), {Value(kProject)});
    round(2, 1, 1);
    // Spot 5 is stored before spot 1, so the expected list shows whether the rows come in the
    // table's order or sorted by number.
    spot(1, 1, 5, QStringLiteral("RGN0001"));
    spot(1, 1, 1, QStringLiteral("RGN0002"));
    {
    ScriptedMessages boxes;
    auto* f = open(0);
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1,1,5"), QStringLiteral("1,1,1")}));  // the table's order
    EXPECT_EQ(f->SS_Kasyo->GetText(4, 1), QStringLiteral("St.1"));
    EXPECT_EQ(f->SS_Kasyo->GetText(5, 1), QStringLiteral("春季[1]"));
    // This colour marks a spot that is in the table; one merely added with the number dialog stays
    // white until its first save.
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), QColor(192, 192, 255));
    EXPECT_TRUE(f->SS_Kasyo->IsColHidden(1) && f->SS_Kasyo->IsColHidden(2) && f->SS_Kasyo->IsColHidden(3));
    EXPECT_EQ(f->Txt_GISLinkKey->text(), QStringLiteral("RGN0001"));
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->LblRiver->text(), QStringLiteral("河川名"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("St.1"));
    // River edition: no air temperature and no wind.
    for (QWidget* w : std::initializer_list<QWidget*>{f->ImNumber1, f->Combo2, f->Text5, f->LblWind, f->LblAir[0]})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    // The river habitat classes, "その他" sixth.
    ASSERT_EQ(f->Combo7->count(), 6);
    EXPECT_EQ(f->Combo7->itemText(0), QStringLiteral("瀬"));
    EXPECT_EQ(f->Combo7->itemText(5), QStringLiteral("その他"));
    // Each rule ties a combo to the position of その他 in its list and to the text box that this
    // choice opens.
    struct Rule {
        QComboBox* combo;
        int other;
        QLineEdit* box;
    };
    for (const Rule& r : {Rule{f->Combo7, 5, f->Text3}, Rule{f->Combo8, 3, f->Text2}, Rule{f->Combo1, 5, f->Text4}}) {
        EXPECT_EQ(r.combo->itemText(r.other), QStringLiteral("その他")) << r.combo->objectName().toStdString();
        // Choosing その他 enables the box. Going back to another entry must also empty it, or a text
        // that no longer applies would be saved with the new choice.
        pick(r.combo, r.other);
        EXPECT_TRUE(r.box->isEnabled());
        typeBox(r.box, QStringLiteral("礫混じり"));
        pick(r.combo, 0);
        EXPECT_FALSE(r.box->isEnabled());
        EXPECT_TRUE(r.box->text().isEmpty()) << r.box->objectName().toStdString();
    }
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
    // The picks above left the spot unsaved. With the button switched off the form takes it as
    // having nothing to save, so close needs no answer.
    f->Command1[0]->setEnabled(false);
    f->close();
    }

    // The number dialog offers the stored round only.
    ScriptedMessages again;
    auto* f = open(0);
    QStringList rounds;
    // Spot number 9 is not used yet. Positions 0 and 0 are the first district and its first round,
    // and the rounds on offer are collected on the way.
    onAddDialog(0, 0, 9, &rounds);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(rounds, QStringList{QStringLiteral("春季[1]")});
    f->close();
}

TEST_F(FishSpotTest, WaterEdgeCellsKeepNumbersAndPlusAndTheLastCellHandsEnterBackToTheForm)
{
    district(1);
    round(1, 1, 1);
    spot(1, 1, 1, QStringLiteral("RGN0001"));
    ScriptedMessages boxes;
    auto* f = open(0);
    SpreadGrid* g = f->vaSpread1;
    EXPECT_EQ(g->MaxCols(), 29);
    EXPECT_EQ(g->ColHeaderRows(), 3);
    EXPECT_EQ(g->HeaderText(0, 1), QStringLiteral("護岸等"));
    EXPECT_EQ(g->HeaderText(0, 12), QStringLiteral("植生"));
    EXPECT_EQ(g->HeaderText(1, 18), QStringLiteral("木本"));
    EXPECT_EQ(g->HeaderText(2, 29), QStringLiteral("砂泥地"));
    // The column name is the grid column plus 100 behind the fixed text: cell 29 goes to 水際の状況129,
    // and the cells filled below go to 101 to 104.
    EXPECT_EQ(Gyo_G_Kasyo::WaterEdgeColumn(29), QStringLiteral("水際の状況129"));

    // KeyPreview decides who gets Enter. It is on while the focus is outside the grid, off inside
    // it so that Enter goes from cell to cell, and on again in the last cell so that Enter can
    // lead out.
    EXPECT_TRUE(f->KeyPreview());
    TypeCell(g, 1, 1, QStringLiteral("a"));
    EXPECT_FALSE(f->KeyPreview());  // inside the grid Enter moves between cells
    TypeCell(g, 2, 1, QStringLiteral("+"));
    TypeCell(g, 3, 1, QStringLiteral("35"));
    // A number with a letter behind it is refused as a whole: the cell ends up empty, not with the
    // 1 that could have been read from it.
    TypeCell(g, 4, 1, QStringLiteral("1x"));
    // A cell is checked when it is left, so this move is what sets off the check of cell 4.
    g->SetActiveCell(29, 1);  // leaving cell 4 for the last cell
    EXPECT_EQ(g->GetText(1, 1), QString());
    EXPECT_EQ(g->GetText(2, 1), QStringLiteral("+"));
    EXPECT_EQ(g->GetText(3, 1), QStringLiteral("35"));
    EXPECT_EQ(g->GetText(4, 1), QString());
    // each text the cells refused was said so as it was left
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("データが正しくありません。"), QStringLiteral("データが正しくありません。")}));
    boxes.clear();
    EXPECT_TRUE(f->KeyPreview());
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_FALSE(g->hasFocus());  // Enter from the last cell leaves the grid
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // The refused cells 1 and 4 and the untouched cell 29 are stored as Null, not as empty text,
    // while + and 35 are kept as texts.
    const auto stored = rows(QStringLiteral("SELECT 水際の状況101, 水際の状況102, 水際の状況103, 水際の状況104, 水際の状況129 FROM T_魚類調査箇所"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0][0].isNull());
    EXPECT_EQ(str(stored[0][1]), QStringLiteral("+"));
    EXPECT_EQ(str(stored[0][2]), QStringLiteral("35"));
    EXPECT_TRUE(stored[0][3].isNull());
    EXPECT_TRUE(stored[0][4].isNull());
}

TEST_F(FishSpotTest, RiverEditionSpotsGetRgnKeysOnceAndStoreNoAirTemperatureOrWind)
{
    district(1);
    round(1, 1, 1);
    ScriptedMessages boxes;
    auto* f = open(0);
    EXPECT_EQ(f->SS_Kasyo->MaxRows(), 0);
    EXPECT_FALSE(f->Frame1->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // The number serves as spot number, as expected row and as the end of the expected key: spot 2
    // is row 2 and gets RGN0002.
    for (int s : {1, 2}) {
        onAddDialog(0, 0, s);
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        ASSERT_EQ(f->SS_Kasyo->MaxRows(), s);
        EXPECT_TRUE(f->Frame1->isEnabled());
        EXPECT_EQ(f->SS_Kasyo->ActiveRow(), s);
        EXPECT_EQ(f->SS_Kasyo->RowBackColor(s), QColor(255, 255, 255));  // not stored yet
        // The key is given with the first save and not when the spot is added, so a spot that is
        // dropped unsaved uses up none.
        EXPECT_TRUE(f->Txt_GISLinkKey->text().isEmpty());
        fillRequired(f);
        typeBox(f->ImNumber5, QStringLiteral("42.5"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(f->Txt_GISLinkKey->text(), QStringLiteral("RGN000%1").arg(s));
        EXPECT_EQ(f->SS_Kasyo->RowBackColor(s), QColor(192, 192, 255));
        EXPECT_TRUE(f->Command1[2]->isEnabled());
    }
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(key(1, 1, 1), QStringLiteral("RGN0001"));
    EXPECT_EQ(key(1, 1, 2), QStringLiteral("RGN0002"));
    const auto stored = rows(QStringLiteral("SELECT 気温, 風の状況コード, 風の状況その他, 水深, 河床材料コード, 水域環境区分コード, 調査年月日1, 礫の状態コード "
                                            "FROM T_魚類調査箇所 WHERE 箇所番号 = 1"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0][0].isNull());  // the river edition takes no air temperature
    // In the code columns -1 stands for no choice. The wind has no field in this edition and the
    // gravel state was left open, so both are stored that way.
    EXPECT_EQ(vb::CLng(stored[0][1]), -1);
    EXPECT_TRUE(stored[0][2].isNull());
    EXPECT_DOUBLE_EQ(vb::CDbl(stored[0][3]), 42.5);
    EXPECT_EQ(vb::CLng(stored[0][4]), 2);
    EXPECT_EQ(vb::CLng(stored[0][5]), 1000);
    EXPECT_EQ(str(stored[0][6]), QStringLiteral("2026/06/01"));
    EXPECT_EQ(vb::CLng(stored[0][7]), -1);

    // A later save of the first spot keeps its key.
    f->SS_Kasyo->SetActiveCell(4, 1);  // nothing unsaved: no question
    // The text starts with a full-width blank and ends with a normal one. Both must reach the
    // table, so the save may not trim.
    typeBox(f->Text1, QStringLiteral("　右岸側 "));  // kept as typed, blanks included
    pick(f->Combo1, 5);
    typeBox(f->Text4, QStringLiteral("　霧雨 "));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(key(1, 1, 1), QStringLiteral("RGN0001"));
    EXPECT_EQ(str(db.input().Scalar(QStringLiteral("SELECT 特記事項 FROM T_魚類調査箇所 WHERE 箇所番号 = 1"))), QStringLiteral("　右岸側 "));
    EXPECT_EQ(str(db.input().Scalar(QStringLiteral("SELECT 天候その他 FROM T_魚類調査箇所 WHERE 箇所番号 = 1"))), QStringLiteral("　霧雨 "));
    EXPECT_EQ(boxes.count(), 0);
    screenshot(f, QStringLiteral("Gyo_G_Kasyo_river.png"));
}

TEST_F(FishSpotTest, DamEditionSharesTheKeySequenceWithLakeSpotsAndStoresAirTemperatureAndWind)
{
    district(1);
    round(1, 1, 1);
    // A lake spot in another district already holds number 7. The first river-type spot must go on
    // with DGN0008, because one sequence runs through both tables.
    exec(QStringLiteral("INSERT INTO T_魚類調査箇所_ダム湖 (業務コード, 調査地区, 調査回, 箇所番号, GISリンクキー) VALUES (?, 9, 1, 1, 'DGN0007')"),
         {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open(1);
    EXPECT_EQ(f->LblRiver->text(), QStringLiteral("ダム名"));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("宮ヶ瀬ダム"));
    onAddDialog(0, 0, 1);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 1);
    for (QWidget* w : std::initializer_list<QWidget*>{f->ImNumber1, f->Combo2, f->Text5, f->LblWind})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    ASSERT_EQ(f->Combo7->count(), 6);
    EXPECT_EQ(f->Combo7->itemText(5), QStringLiteral("その他"));
    fillRequired(f);
    typeBox(f->ImNumber1, QStringLiteral("23.4"));
    pick(f->Combo2, 4);  // その他
    ASSERT_TRUE(f->Text5->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The button has to be off at this point; otherwise the check after typing into the wind text
    // could pass because of the earlier changes.
    ASSERT_FALSE(f->Command1[0]->isEnabled());
    // Typing the wind's other-text alone is a change to save.
    typeBox(f->Text5, QStringLiteral("突風"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(key(1, 1, 1), QStringLiteral("DGN0008"));
    EXPECT_EQ(f->Txt_GISLinkKey->text(), QStringLiteral("DGN0008"));
    const auto stored = rows(QStringLiteral("SELECT 気温, 風の状況コード, 風の状況その他 FROM T_魚類調査箇所"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_DOUBLE_EQ(vb::CDbl(stored[0][0]), 23.4);
    // その他 is the fifth entry of the wind list but is stored as 99, so the code cannot be worked
    // out from the position.
    EXPECT_EQ(vb::CLng(stored[0][1]), 99);
    EXPECT_EQ(str(stored[0][2]), QStringLiteral("突風"));
    screenshot(f, QStringLiteral("Gyo_G_Kasyo_dam.png"));
}

TEST_F(FishSpotTest, AddedSpotThreeSitsBetweenOneAndFiveAndCancelOnTheQuestionOpensNoDialog)
{
    district(1);
    round(1, 1, 1);
    spot(1, 1, 1, QStringLiteral("RGN0001"));
    spot(1, 1, 5, QStringLiteral("RGN0002"));
    ScriptedMessages boxes;
    auto* f = open(0);
    typeBox(f->Text1, QStringLiteral("未保存のメモ"));
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    boxes.answer(vbCancel);
    bool shown = false;
    // The timer is set although no dialog is expected: if one opened all the same it would be
    // answered, and shown would say so.
    onAddDialog(0, 0, 3, nullptr, &shown);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    // Runs the waiting timer now. It still points to shown, and left pending it could also answer
    // the dialog that the next click opens.
    QApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(listed(f).size(), 2);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("未保存のメモ"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());  // Cancel keeps the edits unsaved

    boxes.answer(vbNo);  // dropped this time
    onAddDialog(0, 0, 3);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    // The new spot is put in its place by number and becomes the active row, here row 2, with the
    // shared survey context moved to spot 3.
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1,1,1"), QStringLiteral("1,1,3"), QStringLiteral("1,1,5")}));
    EXPECT_EQ(f->SS_Kasyo->ActiveRow(), 2);
    EXPECT_EQ(SurveyContext.箇所番号, 3);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(2), QColor(255, 255, 255));
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // No dropped the note, so it may appear neither in the new spot's box nor in the stored row of
    // spot 1.
    EXPECT_TRUE(str(db.input().Scalar(QStringLiteral("SELECT 特記事項 FROM T_魚類調査箇所 WHERE 箇所番号 = 1"))).isEmpty());
    EXPECT_EQ(boxes.count(), 2);
    // Never saved, the added number is gone when the form opens again.
    f->close();
    f = open(0);
    EXPECT_EQ(f->SS_Kasyo->MaxRows(), 2);
}

TEST_F(FishSpotTest, CancelOnTheSaveQuestionKeepsTheSpotItsEditsAndSaveAndYesSavesBeforeMoving)
{
    district(1);
    round(1, 1, 1);
    spot(1, 1, 1, QStringLiteral("RGN0001"));
    spot(1, 1, 2, QStringLiteral("RGN0002"));
    ScriptedMessages boxes;
    auto* f = open(0);
    typeBox(f->Text1, QStringLiteral("流心部"));
    boxes.answer(vbCancel);
    // The move itself raises the question. After Cancel the cursor must be back on row 1, since
    // the fields still belong to spot 1.
    f->SS_Kasyo->SetActiveCell(4, 2);
    EXPECT_EQ(f->SS_Kasyo->ActiveRow(), 1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("流心部"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("保存確認"));

    boxes.answer(vbYes);
    f->SS_Kasyo->SetActiveCell(4, 2);
    EXPECT_EQ(f->SS_Kasyo->ActiveRow(), 2);
    // The note is written to the spot that is being left. The box is then empty for spot 2, so the
    // text has not come along.
    EXPECT_EQ(str(db.input().Scalar(QStringLiteral("SELECT 特記事項 FROM T_魚類調査箇所 WHERE 箇所番号 = 1"))), QStringLiteral("流心部"));
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(boxes.count(), 2);
}

TEST_F(FishSpotTest, ChecksStopTheSaveAtTheFirstMissingOrWrongInput)
{
    district(1);
    round(1, 1, 1);
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("河川調査室"), 1);
    // The two flags and the dates say which inputs are made, notesChars how long a note is, and
    // staffKind whether the staff row gets its role. Each case leaves out or spoils one of them.
    struct Case {
        const char* name;
        bool bed, habitat;
        QString start, end;
        int notesChars;
        bool staffKind;
        QString message;
    };
    const QString missing = QStringLiteral("データを入力して下さい。");
    const Case cases[] = {
        {"no bed material", false, true, QStringLiteral("2026/06/01"), QString(), 0, true, missing},
        {"no habitat", true, false, QStringLiteral("2026/06/01"), QString(), 0, true, missing},
        {"no start date", true, true, QString(), QString(), 0, true, missing},
        {"end before start", true, true, QStringLiteral("2026/06/02"), QStringLiteral("2026/06/01"), 0, true,
         QStringLiteral("期間の入力に不正があります。")},
        {"note too long", true, true, QStringLiteral("2026/06/01"), QString(), 501, true,
         QStringLiteral("(501)文字のデータが入力されました。\r\n全角(500)文字に制限されています。")},
        {"staff without kind", true, true, QStringLiteral("2026/06/01"), QString(), 0, false, missing},
    };
    for (const Case& c : cases) {
        // The spot is stored afresh and then stripped of the inputs that the helper fills in, with
        // -1 as no choice and Null for the date. What a case does not enter is therefore really
        // missing.
        exec(QStringLiteral("DELETE FROM T_魚類調査箇所"));
        spot(1, 1, 1, QStringLiteral("RGN0001"));
        exec(QStringLiteral("UPDATE T_魚類調査箇所 SET 河床材料コード = -1, 水域環境区分コード = -1, 調査年月日1 = NULL"));
        ScriptedMessages boxes;
        boxes.answer(vbOK);
        auto* f = open(0);
        if (c.bed) pick(f->Combo6, 0);
        if (c.habitat) pick(f->Combo7, 1);
        if (!c.start.isEmpty()) typeBox(f->imDate1[0], c.start);
        if (!c.end.isEmpty()) typeBox(f->imDate1[1], c.end);
        // One character over the limit: 501 against 500, and both numbers appear in the expected
        // message.
        if (c.notesChars) f->Text1->setText(QString(c.notesChars, QChar(u'あ')));
        if (c.staffKind) choose(f->SS_Tanto, 1, 1, 0);
        TypeCell(f->SS_Tanto, 2, 1, QStringLiteral("山田太郎"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_GE(boxes.count(), 1) << c.name;
        EXPECT_EQ(boxes.last().text, c.message) << c.name;
        // The staff table stays empty in every case, also where the staff row itself is complete,
        // so the checks come before anything is written there.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧")), 0) << c.name;
        EXPECT_TRUE(f->Command1[0]->isEnabled()) << c.name;
        f->Command1[0]->setEnabled(false);
        f->close();
    }
}

TEST_F(FishSpotTest, StaffRowDeleteRemovesTheRowByItsStoredNumberAndTheNextSaveRenumbers)
{
    district(1);
    round(1, 1, 1);
    spot(1, 1, 1, QStringLiteral("RGN0001"));
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("河川調査室"), 1);
    ScriptedMessages boxes;
    auto* f = open(0);
    const QStringList names = {QStringLiteral("山田太郎"), QStringLiteral("佐藤花子"), QStringLiteral("鈴木一郎")};
    for (int r = 1; r <= 3; ++r) {
        // Rows 1 to 3 take the roles at positions 0 to 2, which are stored as codes 1, 3 and 2;
        // rows 2 and 3 show that the list order is not the code order.
        choose(f->SS_Tanto, 1, r, r - 1);
        TypeCell(f->SS_Tanto, 2, r, names[r - 1]);
    }
    // The first name is on the project's staff list, so typing it brings its affiliation along.
    EXPECT_EQ(f->SS_Tanto->GetText(3, 1), QStringLiteral("河川調査室"));
    EXPECT_EQ(f->SS_Tanto->MaxRows(), 4);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(staffRows(1), (QStringList{QStringLiteral("山田太郎/1/3008"), QStringLiteral("佐藤花子/2/3008"), QStringLiteral("鈴木一郎/3/3008")}));
    // The roles are offered in the order the sheets print them and stored by their codes (1, 3, 2).
    EXPECT_EQ(f->SS_Tanto->ComboListAt(1, 1), (QStringList{QStringLiteral("調査責任者"), QStringLiteral("調査担当者"), QStringLiteral("同定者")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 業務コード = ? AND ((整列番号 = 1 AND 区分 = 1) OR "
                                   "(整列番号 = 2 AND 区分 = 3) OR (整列番号 = 3 AND 区分 = 2))"),
                    {Value(kProject)}),
              3);

    // Row 2 goes; Cancel first leaves it.
    f->SS_Tanto->SetActiveCell(2, 2);
    ASSERT_TRUE(f->Command3->isEnabled());
    boxes.answer(vbCancel);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(staffRows(1).size(), 3);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査担当者データ\r\n[ 2 ] 行目を削除します。"));
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    // The delete acts on the table at once and leaves the other numbers alone, so 1 and 3 remain
    // with a gap, while in the grid the third person moves up to row 2.
    EXPECT_EQ(staffRows(1), (QStringList{QStringLiteral("山田太郎/1/3008"), QStringLiteral("鈴木一郎/3/3008")}));
    EXPECT_EQ(f->SS_Tanto->GetText(2, 2), QStringLiteral("鈴木一郎"));
    EXPECT_EQ(f->SS_Tanto->MaxRows(), 3);
    EXPECT_TRUE(f->Command1[0]->isEnabled());

    // The grid's row 2 now holds the row stored as 3: that one goes, not a row numbered 2.
    f->SS_Tanto->SetActiveCell(2, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(staffRows(1), QStringList{QStringLiteral("山田太郎/1/3008")});

    // Saving numbers the rows by position again.
    choose(f->SS_Tanto, 1, 2, 2);
    TypeCell(f->SS_Tanto, 2, 2, QStringLiteral("高橋次郎"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The save closes the gap: the new person in grid row 2 is stored as number 2.
    EXPECT_EQ(staffRows(1), (QStringList{QStringLiteral("山田太郎/1/3008"), QStringLiteral("高橋次郎/2/3008")}));
    // Every queued answer was used, so each delete really asked its question.
    EXPECT_EQ(boxes.unusedAnswers(), 0);
}

TEST_F(FishSpotTest, DeletingASpotRemovesItsSettingsMethodsResultsAndStaffAndSelectsTheFirstRow)
{
    district(1);
    round(1, 1, 1);
    spot(1, 1, 1, QStringLiteral("RGN0001"));
    spot(1, 1, 2, QStringLiteral("RGN0002"));
    // Each spot gets one row in every table below it, so a full delete of one spot takes each
    // count from 2 to 1.
    for (int s : {1, 2}) {
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, 1, ?)"), {Value(kProject), Value(s)});
        // The id of the setting just inserted, which ties the method and the result to this spot.
        const long id = count(QStringLiteral("SELECT Max(調査設定ID) FROM T_魚類調査設定"));
        exec(QStringLiteral("INSERT INTO T_魚類調査方法 (調査設定ID) VALUES (?)"), {Value(static_cast<int>(id))});
        exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名) VALUES (?, 1, 'オイカワ')"), {Value(static_cast<int>(id))});
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 区分, 氏名, 整列番号) VALUES (?, 1, 1, ?, 3008, 1, '山田太郎', 1)"),
             {Value(kProject), Value(s)});
    }
    auto counts = [&] {
        std::vector<long> out;
        for (const char* t : {"T_魚類調査箇所", "T_魚類調査設定", "T_魚類調査方法", "T_魚類調査結果", "T_調査担当者一覧"})
            out.push_back(count(QStringLiteral("SELECT Count(*) FROM ") + QString::fromUtf8(t)));
        return out;
    };
    ScriptedMessages boxes;
    auto* f = open(0);
    f->SS_Kasyo->SetActiveCell(4, 2);
    boxes.answer(vbCancel);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査地区[1]の調査回[1]の箇所番号[2]を削除します。"));
    EXPECT_EQ(counts(), (std::vector<long>{2, 2, 2, 2, 2}));

    // A step that fails leaves every row.
    fendle::test::RawInputSql(QStringLiteral("CREATE TRIGGER 削除失敗 BEFORE DELETE ON [T_調査担当者一覧] BEGIN SELECT RAISE(ABORT, '書き込みに失敗しました。'); END"));
    // The first OK confirms the delete; the answers after it are for the messages that follow the
    // failure.
    boxes.answer(vbOK);
    boxes.answer(vbNo);
    boxes.answer(vbOK);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    fendle::test::RawInputSql(QStringLiteral("DROP TRIGGER 削除失敗"));
    EXPECT_EQ(counts(), (std::vector<long>{2, 2, 2, 2, 2}));
    EXPECT_EQ(f->SS_Kasyo->MaxRows(), 2);

    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(counts(), (std::vector<long>{1, 1, 1, 1, 1}));
    // The counts alone would also fit the wrong spot being removed, so the remaining setting is
    // checked not to be that of spot 2.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定 WHERE 箇所番号 = 2")), 0);
    EXPECT_EQ(listed(f), QStringList{QStringLiteral("1,1,1")});
    EXPECT_EQ(f->SS_Kasyo->ActiveRow(), 1);
    // The shared context must follow to spot 1, or it would go on naming a spot that no longer
    // exists.
    EXPECT_EQ(SurveyContext.箇所番号, 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
}

TEST_F(FishSpotTest, FailedSaveReportsRollsBackAndKeepsTheEdits)
{
    district(1);
    round(1, 1, 1);
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("河川調査室"), 1);
    struct Case {
        const char* name;
        QString table;
    };
    // The spot table itself, or the staff table after the spot row is written.
    const Case cases[] = {{"spot table", QStringLiteral("T_魚類調査箇所")}, {"staff table", QStringLiteral("T_調査担当者一覧")}};
    for (const Case& c : cases) {
        ScriptedMessages boxes;
        auto* f = open(0);
        onAddDialog(0, 0, 4);
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        ASSERT_EQ(f->SS_Kasyo->MaxRows(), 1) << c.name;
        fillRequired(f);
        typeBox(f->Text1, QStringLiteral("残す入力"));
        choose(f->SS_Tanto, 1, 1, 0);
        TypeCell(f->SS_Tanto, 2, 1, QStringLiteral("山田太郎"));
        // Renamed after the form is open and filled, so the missing table is met by the save and
        // not while loading.
        exec(QStringLiteral("ALTER TABLE ") + c.table + QStringLiteral(" RENAME TO 退避"));
        for (int i = 0; i < 4; ++i) boxes.answer(vbOK);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        exec(QStringLiteral("ALTER TABLE 退避 RENAME TO ") + c.table);
        EXPECT_GE(boxes.count(), 1) << c.name;
        // In the staff case the spot row is written before the failure. A count of 0 shows that it
        // was rolled back with the rest.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査箇所")), 0) << c.name;
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧")), 0) << c.name;
        EXPECT_TRUE(f->Command1[0]->isEnabled()) << c.name;
        EXPECT_EQ(f->Text1->text(), QStringLiteral("残す入力")) << c.name;
        EXPECT_EQ(f->SS_Tanto->GetText(2, 1), QStringLiteral("山田太郎")) << c.name;
        // The failed save must not leave a key in the box. The save after it gets RGN0001, so the
        // failed attempt has not used up a number either.
        EXPECT_TRUE(f->Txt_GISLinkKey->text().isEmpty()) << c.name;

        // With the table back the same inputs are stored.
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査箇所")), 1) << c.name;
        EXPECT_EQ(staffRows(4), QStringList{QStringLiteral("山田太郎/1/3008")}) << c.name;
        EXPECT_EQ(key(1, 1, 4), QStringLiteral("RGN0001")) << c.name;
        f->close();
        // Both tables are emptied so that the next case starts without a spot and expects RGN0001
        // again.
        exec(QStringLiteral("DELETE FROM T_魚類調査箇所"));
        exec(QStringLiteral("DELETE FROM T_調査担当者一覧"));
    }
}

}  // namespace

// A stored measurement outside a box's range (brought in by an import or
// typed before the range was narrowed) shows as it is when its spot is
// chosen: the box never keeps the spot seen before, whose value 保存 would
// otherwise write into this spot.
TEST_F(FishSpotTest, AStoredValueOutsideTheBoxRangeShowsAsStoredAndNeverThePreviousSpots)
{
    district(1);
    round(1, 1, 1);
    spot(1, 1, 1, QStringLiteral("RGN0001"));
    spot(1, 1, 2, QStringLiteral("RGN0002"));
    exec(QStringLiteral("UPDATE T_魚類調査箇所 SET 水温 = 18.5 WHERE 箇所番号 = 1"));
    exec(QStringLiteral("UPDATE T_魚類調査箇所 SET 水温 = 123.4 WHERE 箇所番号 = 2"));
    ScriptedMessages boxes;
    auto* f = open(0);
    ASSERT_EQ(f->SS_Kasyo->ActiveRow(), 1);
    EXPECT_EQ(f->ImNumber6->text(), QStringLiteral("18.5"));
    f->SS_Kasyo->SetActiveCell(4, 2);
    ASSERT_EQ(f->SS_Kasyo->ActiveRow(), 2);
    EXPECT_EQ(f->ImNumber6->text(), QStringLiteral("123.4"));
    // Another field is edited to make the spot savable. The save writes the whole spot, so the
    // temperature in its box goes back to the table with it.
    typeBox(f->Text1, QStringLiteral("淵"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    QApplication::processEvents();
    QStringList stored;
    for (const auto& r : rows(QStringLiteral("SELECT 箇所番号, 水温, 特記事項 FROM T_魚類調査箇所 ORDER BY 箇所番号")))
        stored << str(r[0]) + u'/' + str(r[1]) + u'/' + str(r[2]);
    // Had the box kept the first spot's value, spot 2 would now read 18.5 and not 123.4.
    EXPECT_EQ(stored, (QStringList{QStringLiteral("1/18.5/"), QStringLiteral("2/123.4/淵")}));
}

// Stored codes that the optional lists do not offer (a gravel state, a
// weather and a wind code brought in by an import) show no choice and stay
// as stored when the spot is saved for another edit; Delete in the combo
// empties the stored code as it empties a choice.
TEST_F(FishSpotTest, CodesTheListsDoNotOfferStayAsStoredUntilDeleted)
{
    district(1);
    round(1, 1, 1);
    spot(1, 1, 1, QStringLiteral("RGN0001"));
    exec(QStringLiteral("UPDATE T_魚類調査箇所 SET 礫の状態コード = 9, 天候コード = 8, 風の状況コード = 7 WHERE 箇所番号 = 1"));
    ScriptedMessages boxes;
    auto* f = open(0);
    ASSERT_EQ(f->SS_Kasyo->ActiveRow(), 1);
    // The wind combo is not shown in this edition, yet its stored code has to survive the save
    // too. A new spot gets -1 there, but a code that is already stored is left as it is.
    for (QComboBox* c : {f->Combo8, f->Combo1, f->Combo2}) EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
    const auto codes = [this] {
        const auto r = rows(QStringLiteral("SELECT 礫の状態コード, 天候コード, 風の状況コード, 特記事項 FROM T_魚類調査箇所 WHERE 箇所番号 = 1"));
        return r.empty() ? QString() : str(r[0][0]) + u'/' + str(r[0][1]) + u'/' + str(r[0][2]) + u'/' + str(r[0][3]);
    };
    typeBox(f->Text1, QStringLiteral("淵"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(codes(), QStringLiteral("9/8/7/淵"));

    f->Combo8->setFocus();
    QTest::keyClick(f->Combo8, Qt::Key_Delete);
    typeBox(f->Text1, QStringLiteral("瀬"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // Only the gravel state was emptied, so 9 becomes -1 while the weather and wind codes come
    // through a second save unchanged.
    EXPECT_EQ(codes(), QStringLiteral("-1/8/7/瀬"));
}

// A stored date or time text, a text that holds no date or time among them
// (「不明」), stays as stored until a person types a date or time over it:
// a key typed and taken back, a correction that is still no date or time,
// leaves the box showing the stored text (the box says so for the
// correction), and 保存 writes the stored text back; a date or time typed
// is stored as the box shows it; an emptied box stores Null. Each case is
// read back from the table after the save.
TEST_F(FishSpotTest, ADateOrTimeBoxKeepsItsStoredTextUntilADateOrTimeIsTyped)
{
    district(1);
    round(1, 1, 1);
    enum class Box { Date, Time };
    // keys: the characters typed at the end of the text; "\b" is Backspace,
    // "\x01" selects the whole text first.
    struct Case {
        Box box;
        const char16_t* stored;
        const char16_t* keys;
        const char16_t* shown;  // on leaving the box, and what the table then holds ("" is Null)
        // Whether leaving the box brings up the message about wrong data.
        bool told;
    };
    // The selection mark stands in a literal of its own because a hex escape takes in every hex
    // digit behind it, so it would swallow the 2 of 2026. Among the cases, 2026/2/30 looks like a
    // date but does not exist and falls back to the stored text, 0930 becomes 09:30, and two
    // Backspaces empty 不明, which is stored as Null.
    const Case cases[] = {
        {Box::Date, u"不明", u"x\b", u"不明", false},
        {Box::Date, u"不明", u"x", u"不明", true},
        {Box::Date, u"不明", u"\x01" u"2026/2/30", u"不明", true},
        {Box::Date, u"不明", u"\x01" u"2026/6/1", u"2026/06/01", false},
        {Box::Date, u"不明", u"\b\b", u"", false},
        {Box::Date, u"2026/6/1", u"1\b", u"2026/6/1", false},
        {Box::Date, u"2026/6/1", u"\x01" u"abc", u"2026/6/1", true},
        {Box::Time, u"不明", u"x\b", u"不明", false},
        {Box::Time, u"不明", u"\x01" u"25:99", u"不明", true},
        {Box::Time, u"不明", u"\x01" u"0930", u"09:30", false},
        {Box::Time, u"10:05:30", u"0\b", u"10:05:30", false},
        {Box::Time, u"10:05:30", u"\x01" u"abc", u"10:05:30", true},
        {Box::Time, u"不明", u"\x01\b", u"", false},
    };
    for (const Case& c : cases) {
        // The end date is used, not the start date, because a save refuses a spot without a start
        // date and the emptied case could not be stored.
        const QString column = c.box == Box::Date ? QStringLiteral("調査年月日2") : QStringLiteral("調査時刻1");
        const QString keys = QString::fromUtf16(c.keys);
        SCOPED_TRACE(column.toStdString() + " " + QString::fromUtf16(c.stored).toStdString() + " typed " + keys.toStdString());
        exec(QStringLiteral("DELETE FROM T_魚類調査箇所"));
        spot(1, 1, 1, QStringLiteral("RGN0001"));
        // A column name cannot be bound as a parameter, so it is put into the text; the value
        // itself is bound.
        exec(QStringLiteral("UPDATE T_魚類調査箇所 SET [%1] = ?").arg(column), {Value(QString::fromUtf16(c.stored))});
        ScriptedMessages boxes;
        auto* f = open(0);
        QLineEdit* box = c.box == Box::Date ? static_cast<QLineEdit*>(f->imDate1[1]) : f->imTime1[0];
        // The stored text comes up exactly as it is: 2026/6/1 is not turned into 2026/06/01 on
        // loading.
        ASSERT_EQ(box->text(), QString::fromUtf16(c.stored));
        box->activateWindow();
        box->setFocus();
        // Puts the caret behind the text with nothing selected, so that the first key adds to the
        // text and does not replace it.
        box->end(false);
        for (const QChar k : keys) {
            if (k == u'\b') QTest::keyClick(box, Qt::Key_Backspace);
            else if (k == u'\x01') box->selectAll();
            else TypeText(box, QString(k));
        }
        // Leaving the box is what decides between taking the typed text and going back to the
        // stored one.
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(box->text(), QString::fromUtf16(c.shown)) << "on leaving the box";
        EXPECT_EQ(boxes.texts(), c.told ? QStringList{QStringLiteral("データが正しくありません。")} : QStringList());
        boxes.clear();
        // In the cases where the box returns to its stored text there would be nothing to save, so
        // the note supplies a change.
        typeBox(f->Text1, QStringLiteral("淵"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        const auto stored = rows(QStringLiteral("SELECT [%1], 特記事項 FROM T_魚類調査箇所").arg(column));
        ASSERT_EQ(stored.size(), 1u);
        // The note proves that the save took place. Without it an unchanged date or time in the
        // table would look right even if nothing had been written.
        EXPECT_EQ(str(stored[0][1]), QStringLiteral("淵")) << "the spot was not saved";
        if (QString::fromUtf16(c.shown).isEmpty()) EXPECT_TRUE(stored[0][0].isNull()) << str(stored[0][0]).toStdString();
        else EXPECT_EQ(str(stored[0][0]), QString::fromUtf16(c.shown)) << "after 保存";
        f->Command1[0]->setEnabled(false);
        f->close();
    }
}
