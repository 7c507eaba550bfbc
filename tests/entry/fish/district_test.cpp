// The fish district form of both editions as a person uses it: adding,
// selecting, saving and deleting districts, the section and kind rules, the
// checks and the failures that must leave data whole.

#include "entry/fish/FishDistrictForm.h"
#include "FishFixture.h"
#include "foundation/UpdateNotices.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/NumberBoxes.h"
#include "support/RawSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Seeds three sections and two known rivers, writes districts straight into the table with SQL,
// and opens the form on them. The cases then work its widgets, answer its boxes through
// ScriptedMessages, and compare the stored rows. A case inserts its districts before open(), since
// the form lists what the table holds when it is shown.
class FishDistrictTest : public fendle::test::FishFixture {
protected:
    void SetUp() override
    {
        FishFixture::SetUp();
        // Entry 0 is a blank entry, so the two rivers sit at indexes 1 and 2. The codes 100 and
        // 200 are what Combo2 later carries as item data.
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}},
                     RiverEntry{200, QStringLiteral("12"), QStringLiteral("浅川"), QStringLiteral("002"), {}}};
        // Sections: 上流 covers 多摩川 and a river the cache does not know.
        for (const auto& [river, order, name] : std::vector<std::tuple<int, int, QString>>{
                 {100, 1, QStringLiteral("上流")}, {999, 2, QStringLiteral("上流")}, {200, 3, QStringLiteral("下流")}})
            exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 河川コード, 整列番号, 環境区分) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(river), Value(order), Value(name)});
        // Only river 100 gets a row here. River 200 has none and is still expected in Combo2 once
        // its section is chosen.
        exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 河川コード, 整列番号) VALUES (?, 100, 1)"), {Value(kProject)});
    }
    void TearDown() override
    {
        // The dialog hook is static and outlives a case. One case installs a lambda that refers to
        // its own locals, so the hook is emptied before another case can call it.
        Gyo_G_Tiku::SetAddNumberDialog({});
        FishFixture::TearDown();
        // A QPointer turns null when its widget is destroyed elsewhere, and delete on null does
        // nothing, so an opener already gone is not freed a second time.
        delete opener.data();
        qDeleteAll(earlierOpeners);
    }
    // Shows a new form from a new opener and waits until it is exposed. The result is a raw
    // pointer that the fixture does not keep, so a case that wants the form gone before it ends
    // deletes it itself.
    Gyo_G_Tiku* open(bool dam)
    {
        // Edition and stage are globals, set before the form is constructed so that the form finds
        // them in place: 1 gives the dam edition, 0 the river edition.
        AppConfig.Systemflag = dam ? 1 : 0;
        SurveyContext.MenuStage = kStageField;
        // A case may open a second form. The first opener is set aside rather than lost, and
        // TearDown deletes it.
        if (opener) earlierOpeners << opener;
        opener = new QWidget;
        auto* f = new Gyo_G_Tiku;
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // Stores district d as "St.d" with the name "地区d", on river 100 with gradient 500, codes of 1
    // and distances 1.5 to 2.5. The column 河川環境縦断区分 is left out, so a case that saves such a row
    // chooses a section first.
    void district(int d, int flag = 0, const QString& name = QStringLiteral("地区"))
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag, 河川コード, 地区番号, 地区名, 河床勾配, セグメント区分コード, "
                            "汽水域の有無, 感潮の有無, 河川形態コード, 距離1, 距離2) VALUES (?, ?, ?, 100, ?, ?, 500, 1, 1, 1, 1, 1.5, 2.5)"),
             {Value(kProject), Value(d), Value(flag), Value(QStringLiteral("St.%1").arg(d)), Value(name + QString::number(d))});
    }
    // Districts 1 and 2, district 2's row then changed by the columns set.
    void districtsOneAndTwoWith(const QString& set)
    {
        // The text in set goes into the UPDATE as SQL, so callers pass whole assignments such as
        // "Flag = Null". Call this before open(), so that the form reads the changed row.
        district(1);
        district(2);
        exec(QStringLiteral("UPDATE T_魚類調査地区 SET ") + set + QStringLiteral(" WHERE 調査地区 = 2"));
    }
    static void showDistrictTwo(Gyo_G_Tiku* f)
    {
        // Grid rows count from 1, and with districts 1 and 2 listed, row 2 is district 2. The row
        // is read back because the form can refuse a move. A fatal failure here ends only this
        // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        f->SS_Tiku->SetActiveCell(1, 2);
        ASSERT_EQ(f->SS_Tiku->ActiveRow(), 2);
    }
    long rows(const QString& table, int d)
    {
        // The table name cannot be a bound value and is joined into the text. The table needs both
        // 業務コード and 調査地区; those keyed by 調査設定ID are counted by settingRows instead.
        return count(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?"),
                     {Value(kProject), Value(d)});
    }
    static QStringList gridTexts(const Gyo_G_Tiku* f)
    {
        // An empty grid has MaxRows 0, so the loop does not run and the list comes back empty.
        QStringList out;
        for (int r = 1; r <= f->SS_Tiku->MaxRows(); ++r) out << f->SS_Tiku->GetText(1, r);
        return out;
    }
    static void choose(QComboBox* c, const QString& text)
    {
        // Works a combo the way a person would. Qt emits activated only for a user's choice, not
        // for setCurrentIndex, so the signal is sent by hand after the index is set. A text that
        // is not in the list fails the case instead of setting index -1.
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    // Fills what the checks require in the river edition.
    void fillRequired(Gyo_G_Tiku* f)
    {
        // Choosing the section also settles the river: 上流 has one known river, so Combo2 lands on
        // 多摩川 without being touched here.
        choose(f->Cmb_Judan_Kubun, QStringLiteral("上流"));
        f->Text3->setText(QStringLiteral("St.5"));
        f->Text4->setText(QStringLiteral("関戸橋"));
        // The distances go in through TypeBox, unlike the two plain texts, which are set directly.
        test::TypeBox(f->imNumber1[0], QStringLiteral("10.0"));
        test::TypeBox(f->imNumber1[1], QStringLiteral("12.5"));
    }
    // Opener of the form opened last. Cases read its enabled state to tell whether the form still
    // holds it.
    QPointer<QWidget> opener;
    QList<QPointer<QWidget>> earlierOpeners;  // of the forms opened before in the case
};

TEST_F(FishDistrictTest, ProjectWithoutDistrictsOffersOnlyAdding)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    EXPECT_EQ(f->SS_Tiku->MaxRows(), 0);
    EXPECT_FALSE(f->Frame1->isEnabled());
    // Command1[0] saves, Command1[1] closes and Command1[2] deletes, while Command2 adds. With no
    // district listed, only adding is left enabled among those checked here.
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Command2->isEnabled());
    // The kind of district is chosen in Combo5 in the dam edition. The river edition hides that
    // list and shows Check1 in its place.
    EXPECT_FALSE(f->Combo5->isVisible());
    EXPECT_TRUE(f->Check1->isVisible());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FishDistrictTest, AddingANumberAlreadyListedKeepsTheListAndTheShownDistrict)
{
    for (int d : {1, 2}) district(d);
    // Stands in for the number dialog: it receives the numbers already listed, writes the chosen
    // one to no, and returns true for an accepted choice. Here it hands back 2, which is already
    // listed.
    Gyo_G_Tiku::SetAddNumberDialog([](QWidget*, const std::vector<int32_t>&, int32_t& no) {
        no = 2;
        return true;
    });
    ScriptedMessages boxes;
    auto* f = open(false);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(gridTexts(f), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(f->DistrictList(), (std::vector<int32_t>{1, 2}));
    // The active row stays at district 1. It does not jump to the row of the number that was
    // entered, and no box explains why.
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 1);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("St.1"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FishDistrictTest, AddingFiveToOneTwoSevenSelectsItWhiteThenSavesIt)
{
    for (int d : {1, 2, 7}) district(d);
    std::vector<int32_t> offered;
    // The list is copied out because it is compared after the click, when the dialog call is over.
    Gyo_G_Tiku::SetAddNumberDialog([&](QWidget*, const std::vector<int32_t>& listed, int32_t& no) {
        offered = listed;
        no = 5;
        return true;
    });
    ScriptedMessages boxes;
    auto* f = open(false);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("St.1"));
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(offered, (std::vector<int32_t>{1, 2, 7}));
    // The new number goes in by value, not at the end: 5 lands between 2 and 7 and so takes row 3.
    EXPECT_EQ(gridTexts(f), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("7")}));
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 3);
    // The context holds the district's number, 5, and not its grid row, 3.
    EXPECT_EQ(SurveyContext.調査地区, 5);
    // Row colour tells the two states apart: white for a number without a stored row, lilac (192,
    // 192, 255) for a stored district. The same row turns lilac after the save below.
    EXPECT_EQ(f->SS_Tiku->RowBackColor(3), QColor(255, 255, 255));
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), QColor(192, 192, 255));
    EXPECT_TRUE(f->Text3->text().isEmpty());
    // The new district has no stored row yet, so there is nothing to delete.
    EXPECT_FALSE(f->Command1[2]->isEnabled());

    fillRequired(f);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("多摩川"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_Tiku->RowBackColor(3), QColor(192, 192, 255));
    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 5"), kRsReadOnly,
                                               {Value(kProject)});
    ASSERT_FALSE(rs->Eof());
    // SetUp does not give 区分コード a value, so the expected code is looked up. The river is part of
    // the lookup because 上流 has two section rows, for rivers 100 and 999.
    const int32_t section = vb::CLng(db.input().Scalar(
        QStringLiteral("SELECT 区分コード FROM T_区間設定 WHERE 業務コード = ? AND 河川コード = 100"), {Value(kProject)}));
    EXPECT_EQ(rs->Fields(QStringLiteral("河川環境縦断区分")).Lng(), section);
    EXPECT_EQ(rs->Fields(QStringLiteral("河川コード")).Lng(), 100);
    EXPECT_EQ(rs->Fields(QStringLiteral("地区名")).Str(), QStringLiteral("関戸橋"));
    EXPECT_EQ(rs->Fields(QStringLiteral("Flag")).Lng(), 0);
    // Lists in which nothing was chosen are stored as -1, while the texts left empty, checked
    // further down, are stored as Null.
    EXPECT_EQ(rs->Fields(QStringLiteral("セグメント区分コード")).Lng(), -1);
    EXPECT_EQ(rs->Fields(QStringLiteral("汽水域の有無")).Lng(), -1);
    EXPECT_EQ(rs->Fields(QStringLiteral("河川形態コード")).Lng(), -1);
    EXPECT_DOUBLE_EQ(rs->Fields(QStringLiteral("距離2")).Dbl(), 12.5);
    EXPECT_TRUE(rs->Fields(QStringLiteral("選定根拠")).IsNull());
    EXPECT_TRUE(rs->Fields(QStringLiteral("河川形態その他")).IsNull());
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_魚類調査地区"), kProject));
    screenshot(f, QStringLiteral("Gyo_G_Tiku_river.png"));
}

TEST_F(FishDistrictTest, AClearedDistanceIsStoredAsZeroAndAClearedGradientAsNull)
{
    // Puts the row back to 1.5, 2.5 and 500, so that an earlier save does not carry over into the
    // next check.
    const auto prepare = [this] {
        exec(QStringLiteral("DELETE FROM T_魚類調査地区"));
        district(1);
    };
    const auto show = [this] {
        auto* f = open(false);
        choose(f->Cmb_Judan_Kubun, QStringLiteral("上流"));
        return f;
    };
    // Returns the raw value, so that a caller can tell Null from 0 before converting it.
    const auto stored = [this](const char* column) {
        return db.input().Scalar(QStringLiteral("SELECT ") + QString::fromUtf8(column) +
                                     QStringLiteral(" FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 1"),
                                 {Value(kProject)});
    };
    // show opens a new form on each call, so the boxes are given as functions of the form rather
    // than as pointers to one form's boxes.
    test::ClearEachNumberBoxAndSave<Gyo_G_Tiku>({{"距離1", [](Gyo_G_Tiku* f) { return f->imNumber1[0]; }},
                                                 {"距離2", [](Gyo_G_Tiku* f) { return f->imNumber1[1]; }}},
                                                prepare, show, [&](const char* column) { return vb::CDbl(stored(column)); });

    // The gradient is a measurement: left empty it stays Null, and opens empty.
    prepare();
    ScriptedMessages boxes;
    Gyo_G_Tiku* f = show();
    ASSERT_EQ(f->ImNumber2->text(), QStringLiteral("500"));
    test::ClearBox(f->ImNumber2);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(stored("河床勾配").isNull());
    // Emptying the gradient must leave its neighbours alone: the second distance still has the 2.5
    // from prepare.
    EXPECT_DOUBLE_EQ(vb::CDbl(stored("距離2")), 2.5);
    f->close();
    // The first form is removed and a second one opened, so the empty box seen next comes from the
    // stored Null and not from what was typed before.
    delete f;
    f = show();
    EXPECT_TRUE(f->ImNumber2->text().isEmpty());
    test::TypeBox(f->ImNumber2, QStringLiteral("0"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // A typed 0 is a real gradient and differs from an empty box, so the value is checked both for
    // being 0 and for not being Null.
    EXPECT_EQ(vb::CDbl(stored("河床勾配")), 0.0);
    EXPECT_FALSE(stored("河床勾配").isNull());
}

TEST_F(FishDistrictTest, SectionChoiceOffersOnlyItsKnownRivers)
{
    district(1);
    ScriptedMessages boxes;
    auto* f = open(false);
    choose(f->Cmb_Judan_Kubun, QStringLiteral("上流"));
    // The section has two rows, for rivers 100 and 999, and one of them is offered. With a single
    // river left, it is selected at once.
    ASSERT_EQ(f->Combo2->count(), 1);  // river 999 is not in the river list
    EXPECT_EQ(f->Combo2->itemText(0), QStringLiteral("多摩川"));
    EXPECT_EQ(f->Combo2->currentIndex(), 0);
    EXPECT_TRUE(f->Combo2->isEnabled());
    // Another section replaces the river list instead of adding to it: the count stays 1 and the
    // item is now river 200.
    choose(f->Cmb_Judan_Kubun, QStringLiteral("下流"));
    ASSERT_EQ(f->Combo2->count(), 1);
    EXPECT_EQ(f->Combo2->currentData().toInt(), 200);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(FishDistrictTest, SectionTextWithQuoteIsAValueNotSql)
{
    // Pasted into a query, this name would end its string at the first quote, and OR '1'='1' would
    // then hold for other rows too. Bound as a value it matches this one section, so only river
    // 200 is offered.
    exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 河川コード, 整列番号, 環境区分) VALUES (?, 200, 4, ?)"),
         {Value(kProject), Value(QStringLiteral("中流' OR '1'='1"))});
    district(1);
    ScriptedMessages boxes;
    auto* f = open(false);
    choose(f->Cmb_Judan_Kubun, QStringLiteral("中流' OR '1'='1"));
    ASSERT_EQ(f->Combo2->count(), 1);
    EXPECT_EQ(f->Combo2->currentData().toInt(), 200);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FishDistrictTest, LongDistrictCodeIsRefusedAndLineBreaksAreDropped)
{
    district(1);
    ScriptedMessages boxes;
    auto* f = open(false);
    f->Text4->setText(QStringLiteral("上流\r\n地区"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("上流地区"));
    // Fills the other required fields, so that the length of Text3, set next, is the only thing
    // left for the save to refuse.
    fillRequired(f);
    // Character 0x3042 is a full-width hiragana letter. 26 of them are one more than the limit of
    // 25 that the message names.
    f->Text3->setText(QString(26, QChar(0x3042)));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("(26)文字のデータが入力されました。\r\n全角(25)文字に制限されています。"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査地区 WHERE 業務コード = ? AND 地区番号 = ?"),
                    {Value(kProject), Value(QString(26, QChar(0x3042)))}),
              0);
    // A refused save leaves the button enabled, so the text can be shortened and saved again.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(FishDistrictTest, CancelOnTheSaveQuestionKeepsTheDistrictAndItsEdits)
{
    district(1);
    district(2);
    ScriptedMessages boxes;
    auto* f = open(false);
    f->Text4->setText(QStringLiteral("変更した地区名"));
    // The answer is queued before the cell moves, because the question comes up inside
    // SetActiveCell and is answered there.
    boxes.answer(vbCancel);
    f->SS_Tiku->SetActiveCell(1, 2);
    ASSERT_EQ(boxes.count(), 1);
    // Cancel undoes the move as well: the grid is back on row 1, in step with the fields, which
    // still show district 1.
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 1);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("変更した地区名"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // No drops the edits and moves on.
    boxes.answer(vbNo);
    f->SS_Tiku->SetActiveCell(1, 2);
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 2);
    // The name shown comes from district 2's own row, so nothing of the dropped edit is carried
    // over.
    EXPECT_EQ(f->Text4->text(), QStringLiteral("地区2"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査地区 WHERE 地区名 = '変更した地区名'")), 0);
}

TEST_F(FishDistrictTest, FailedWriteKeepsTheEditsAndTheSaveButton)
{
    district(1);
    ScriptedMessages boxes;
    auto* f = open(false);
    fillRequired(f);
    // The table cannot be opened when the save runs.
    exec(QStringLiteral("ALTER TABLE T_魚類調査地区 RENAME TO T_魚類調査地区_退避"));
    // How many boxes a failed save shows is not fixed here, so three answers are queued and the
    // check below asks for at least one box.
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The table gets its name back before the checks, which query it by that name.
    exec(QStringLiteral("ALTER TABLE T_魚類調査地区_退避 RENAME TO T_魚類調査地区"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Text4->text(), QStringLiteral("関戸橋"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査地区 WHERE 地区名 = '関戸橋'")), 0);
    // The table's stamp belongs to a save that went through, so a failed one must not leave it.
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_魚類調査地区"), kProject));
}

TEST_F(FishDistrictTest, DamKindIsLockedByRoundsOfEitherTable)
{
    district(1, 0);
    // District 3 has Flag 1, the sheet 現地調査様式1-2, and is row 2 of the grid. Its one round is in
    // the dam table, and that alone must lock the kind.
    district(3, 1);
    exec(QStringLiteral("INSERT INTO T_魚類調査回_ダム湖 (業務コード, 調査地区, 調査回) VALUES (?, 3, 1)"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open(true);
    EXPECT_TRUE(f->Combo5->isVisible());
    EXPECT_FALSE(f->Check1->isVisible());
    EXPECT_TRUE(f->Combo5->isEnabled());
    EXPECT_EQ(f->Combo5->count(), 2);
    f->SS_Tiku->SetActiveCell(1, 2);
    EXPECT_EQ(f->Combo5->currentText(), QStringLiteral("現地調査様式1-2"));
    EXPECT_FALSE(f->Combo5->isEnabled());
    // District 1 has no round in either table yet, so its kind can still be changed.
    f->SS_Tiku->SetActiveCell(1, 1);
    EXPECT_TRUE(f->Combo5->isEnabled());
    exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    // District 1 is already shown, so the case moves away and back: the lock is worked out when a
    // district is shown, and the round just inserted counts only then.
    f->SS_Tiku->SetActiveCell(1, 2);
    f->SS_Tiku->SetActiveCell(1, 1);
    EXPECT_FALSE(f->Combo5->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FishDistrictTest, DamSheetOneOneToOneTwoClearsRiverCharacter)
{
    district(1, 0);
    ScriptedMessages boxes;
    auto* f = open(true);
    // District 1 starts with its river character filled in, so the empty fields checked after the
    // change of sheet were really cleared.
    EXPECT_EQ(f->ImNumber2->text(), QStringLiteral("500"));
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
    EXPECT_TRUE(f->Check2->isChecked());
    // River-side areas for sheet 1-1.
    QStringList areas;
    for (int i = 0; i < f->Cmb_Judan_Kubun->count(); ++i) areas << f->Cmb_Judan_Kubun->itemText(i);
    EXPECT_EQ(areas, (QStringList{QStringLiteral("流入河川"), QStringLiteral("下流河川"), QStringLiteral("その他")}));
    screenshot(f, QStringLiteral("Gyo_G_Tiku_dam.png"));

    // Each label goes with its control.
    auto labelOn = [f](const QString& text) {
        for (QLabel* l : f->Frame1->findChildren<QLabel*>())
            if (l->text() == text) return l->isEnabled();
        ADD_FAILURE() << text.toStdString();
        return false;
    };
    const QStringList character = {QStringLiteral("河床勾配"), QStringLiteral("１ ／"), QStringLiteral("セグメント区分"), QStringLiteral("汽水域の有無"),
                                   QStringLiteral("河川形態")};
    for (const QString& t : character) EXPECT_TRUE(labelOn(t)) << t.toStdString();

    // Only the index is set here, without activated: the form has to react to the change of index
    // itself.
    f->Combo5->setCurrentIndex(1);
    for (const QString& t : character) EXPECT_FALSE(labelOn(t)) << t.toStdString();
    // Distances apply to both sheets, so their label stays enabled and, as checked below, the
    // value 2.5 is kept.
    EXPECT_TRUE(labelOn(QStringLiteral("Km～")));
    EXPECT_TRUE(f->ImNumber2->text().isEmpty());
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_EQ(f->Combo4->currentIndex(), -1);
    EXPECT_FALSE(f->Check2->isChecked());
    EXPECT_FALSE(f->Combo1->isEnabled());
    EXPECT_TRUE(f->imNumber1[0]->isEnabled());
    EXPECT_EQ(f->imNumber1[1]->text(), QStringLiteral("2.5"));
    areas.clear();
    for (int i = 0; i < f->Cmb_Judan_Kubun->count(); ++i) areas << f->Cmb_Judan_Kubun->itemText(i);
    EXPECT_EQ(areas, (QStringList{QStringLiteral("ダム湖"), QStringLiteral("ダム湖周辺"), QStringLiteral("その他")}));
    EXPECT_TRUE(f->Command1[0]->isEnabled());

    // The change of sheet replaced the list of areas, so one of the new ones is chosen before the
    // save.
    choose(f->Cmb_Judan_Kubun, QStringLiteral("ダム湖"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 1"), kRsReadOnly,
                                               {Value(kProject)});
    EXPECT_EQ(rs->Fields(QStringLiteral("Flag")).Lng(), 1);
    // In this edition the first area, ダム湖, is stored as 1; the river edition stores a section's
    // 区分コード in the same column.
    EXPECT_EQ(rs->Fields(QStringLiteral("河川環境縦断区分")).Lng(), 1);
    EXPECT_TRUE(rs->Fields(QStringLiteral("河床勾配")).Value().isNull());  // cleared with the river character
    EXPECT_EQ(rs->Fields(QStringLiteral("セグメント区分コード")).Lng(), -1);
    // A cleared check box is stored as 0, unlike the cleared lists, which are stored as -1.
    EXPECT_EQ(rs->Fields(QStringLiteral("感潮の有無")).Lng(), 0);
    EXPECT_EQ(rs->Fields(QStringLiteral("総合調査地区")).Lng(), 0);
    rs.reset();
    // No sheet chosen: the distances and their units are off too.
    f->Combo5->setCurrentIndex(-1);
    EXPECT_FALSE(labelOn(QStringLiteral("Km～")));
    EXPECT_FALSE(f->LblDistance->isEnabled());
}

TEST_F(FishDistrictTest, OtherEntriesEnableTheirTexts)
{
    district(1);
    ScriptedMessages boxes;
    auto* f = open(false);
    // The steps below go by index, so the positions of その他 in both lists are confirmed first.
    EXPECT_EQ(f->Combo1->itemText(6), QStringLiteral("その他"));
    EXPECT_EQ(f->Combo4->itemText(8), QStringLiteral("その他"));
    f->Combo1->setCurrentIndex(6);
    EXPECT_TRUE(f->Text2->isEnabled());
    f->Text2->setText(QStringLiteral("礫河原"));
    f->Combo1->setCurrentIndex(2);
    EXPECT_FALSE(f->Text2->isEnabled());
    // Leaving その他 empties the text as well as disabling it, so 礫河原 does not stay behind an entry
    // it no longer belongs to.
    EXPECT_TRUE(f->Text2->text().isEmpty());
    f->Combo4->setCurrentIndex(8);
    EXPECT_TRUE(f->Text1->isEnabled());
}

TEST_F(FishDistrictTest, ClosingWithChangesAsksAndNoKeepsTheForm)
{
    district(1);
    ScriptedMessages boxes;
    // Closing may destroy the form, so it is held by a QPointer and checked before it is used
    // again.
    QPointer<Gyo_G_Tiku> f = open(false);
    f->Txt_Konkyo->setText(QStringLiteral("代表的な瀬淵"));
    // The closing question differs from the one on changing districts: here No means stay and keep
    // the edits, while there No drops them.
    boxes.answer(vbNo);
    QTest::mouseClick(f->Command1[1], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    // The opener stays disabled for as long as the form is open, and gets its enabled state back
    // when Yes closes it.
    EXPECT_FALSE(opener->isEnabled());
    boxes.answer(vbYes);
    QTest::mouseClick(f->Command1[1], Qt::LeftButton);
    EXPECT_TRUE(opener->isEnabled());
    // Yes closes without saving: the reason that was typed never reaches the table.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査地区 WHERE 選定根拠 IS NOT NULL")), 0);
}

// Adds to the district cases the rows that hang below a district, and counts them table by table,
// so that a delete can be compared with the state before it.
class FishDistrictDeleteTest : public FishDistrictTest {
protected:
    // Rows of every table below a district.
    void chain(int d)
    {
        const SqlParams pd = {Value(kProject), Value(d)};
        // Round 1 goes into the river tables and round 2 into the dam tables, so one district has
        // rows on both sides.
        exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回) VALUES (?, ?, 1)"), pd);
        exec(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, 1, 1)"), pd);
        exec(QStringLiteral("INSERT INTO T_魚類調査回_ダム湖 (業務コード, 調査地区, 調査回) VALUES (?, ?, 2)"), pd);
        exec(QStringLiteral("INSERT INTO T_魚類調査箇所_ダム湖 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, 2, 1)"), pd);
        exec(QStringLiteral("INSERT INTO T_魚類調査回状況 (業務コード, 調査地区, 調査回, 整列番号) VALUES (?, ?, 2, 1)"), pd);
        // Two staff rows that the delete is expected to take along. The delete case adds one with
        // another table number, which must stay.
        for (int table : {3008, 3006})
            exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号) VALUES (?, ?, 1, ?)"),
                 {Value(kProject), Value(d), Value(table)});
        for (int round : {1, 2}) {
            exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, ?, 1)"),
                 {Value(kProject), Value(d), Value(round)});
            // The table assigns 調査設定ID itself. The highest one is that of the row just inserted,
            // so it is read before the next insert.
            const Value id = db.input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_魚類調査設定"));
            // Round 1 leaves the suffix empty and writes T_魚類調査方法; round 2 writes T_魚類調査方法_ダム湖.
            // The result tables follow the same rule.
            const QString m = round == 1 ? QString() : QStringLiteral("_ダム湖");
            exec(QStringLiteral("INSERT INTO T_魚類調査方法") + m + QStringLiteral(" (調査設定ID) VALUES (?)"), {id});
            exec(QStringLiteral("INSERT INTO T_魚類調査結果") + m + QStringLiteral(" (調査設定ID, 種名) VALUES (?, 'アユ')"), {id});
        }
    }
    long settingRows(const QString& table, int d)
    {
        // These tables are counted through the settings of the district, which link a 調査設定ID to
        // its project and district.
        return count(QStringLiteral("SELECT Count(*) FROM ") + table +
                         QStringLiteral(" WHERE 調査設定ID IN (SELECT 調査設定ID FROM T_魚類調査設定 WHERE 業務コード = ? AND 調査地区 = ?)"),
                     {Value(kProject), Value(d)});
    }
    std::vector<long> everything(int d)
    {
        // The order of the counts is fixed, and the delete case relies on index 6 being T_調査担当者一覧.
        // After district() and chain() the result is 1, 1, 1, 1, 1, 1, 2, 2, then 1 four times.
        std::vector<long> n;
        for (const char* t : {"T_魚類調査地区", "T_魚類調査回", "T_魚類調査箇所", "T_魚類調査回_ダム湖", "T_魚類調査箇所_ダム湖", "T_魚類調査回状況",
                              "T_調査担当者一覧", "T_魚類調査設定"})
            n.push_back(rows(QString::fromUtf8(t), d));
        for (const char* t : {"T_魚類調査方法", "T_魚類調査結果", "T_魚類調査方法_ダム湖", "T_魚類調査結果_ダム湖"})
            n.push_back(settingRows(QString::fromUtf8(t), d));
        return n;
    }
};

TEST_F(FishDistrictDeleteTest, DeleteClearsEveryTableOfThatDistrictOnly)
{
    district(1);
    district(2);
    chain(1);
    chain(2);
    // A staff row of another sheet stays.
    exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号) VALUES (?, 1, 1, 3012)"), {Value(kProject)});
    stamp(QStringLiteral("T_魚類調査地区"));
    const std::vector<long> before2 = everything(2);
    ScriptedMessages boxes;
    // Opened in the river edition, yet the dam tables of the district have to be emptied too. The
    // form starts on district 1, so that is the one deleted.
    auto* f = open(false);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.calls().first().text, QStringLiteral("調査地区[1]を削除します。"));
    EXPECT_EQ(boxes.calls().first().title, QStringLiteral("削除"));
    // The question is the only box: a delete that succeeds reports nothing further.
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    std::vector<long> after1 = everything(1);
    // The row with table number 3012 leaves a count of 1 at this index; taking it off lets the
    // whole list be compared with zeros.
    after1[6] -= 1;  // the other sheet's staff row
    EXPECT_EQ(after1, std::vector<long>(after1.size(), 0));
    EXPECT_EQ(rows(QStringLiteral("T_調査担当者一覧"), 1), 1);
    EXPECT_EQ(everything(2), before2);
    // The number stays listed, white, until the form is opened again.
    EXPECT_EQ(gridTexts(f), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), QColor(255, 255, 255));
    // District 2 still has its row, so the table keeps its stamp. It goes only with the last
    // district.
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_魚類調査地区"), kProject));
}

TEST_F(FishDistrictDeleteTest, FailureMidwayLeavesEveryRow)
{
    district(1);
    chain(1);
    const std::vector<long> before = everything(1);
    ScriptedMessages boxes;
    auto* f = open(false);
    // The fourth step's rows cannot be deleted: the three before it must come back.
    fendle::test::RawInputSql(QStringLiteral("CREATE TRIGGER 削除失敗 BEFORE DELETE ON [T_魚類調査箇所_ダム湖] BEGIN SELECT RAISE(ABORT, '書き込みに失敗しました。'); END"));
    // OK confirms the delete, and the No answers are for whatever the failure brings up. At least
    // two boxes are expected: the question and one about the failure.
    boxes.answer(vbOK).answer(vbNo).answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // The trigger is dropped before the checks, so it does not stay in the table.
    fendle::test::RawInputSql(QStringLiteral("DROP TRIGGER 削除失敗"));
    EXPECT_GE(boxes.count(), 2);
    // The delete is all or nothing: the counts match those taken before it, including the tables
    // handled ahead of the failing one.
    EXPECT_EQ(everything(1), before);
}

TEST_F(FishDistrictDeleteTest, LastDistrictTakesItsStampAndThePeriodStepsClose)
{
    district(1);
    // The stamp is set by hand and confirmed, since district() writes the row without one. Its
    // absence at the end is then the work of the delete.
    stamp(QStringLiteral("T_魚類調査地区"));
    ASSERT_TRUE(HasTableStamp(QStringLiteral("T_魚類調査地区"), kProject));
    ScriptedMessages boxes;
    auto* f = open(false);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("T_魚類調査地区"), 1), 0);
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_魚類調査地区"), kProject));
}

}  // namespace

// A district whose stored codes the lists do not offer (a segment, brackish
// water and river-form code brought in by an import) shows no choice, never
// the choices of the district shown before, and keeps its codes when it is
// saved for another edit; Delete in a combo empties that code.
TEST_F(FishDistrictTest, CodesTheListsDoNotOfferStayAsStoredAndNeverThePreviousDistricts)
{
    districtsOneAndTwoWith(QStringLiteral("セグメント区分コード = 9, 汽水域の有無 = 7, 河川形態コード = 9"));
    ScriptedMessages boxes;
    auto* f = open(false);
    // District 1 shows a real choice first. Without it, an empty list on district 2 would not
    // prove that the earlier choice was cleared.
    ASSERT_EQ(f->Combo1->currentIndex(), f->Combo1->findData(1));
    ASSERT_NO_FATAL_FAILURE(showDistrictTwo(f));
    for (QComboBox* c : {f->Combo1, f->Combo3, f->Combo4}) EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
    // Joins the codes and the name into one text, so a single comparison covers them. A Null in
    // one of the columns would make the whole text Null and fail it.
    const auto codes = [this] {
        return vb::CStr(db.input().Scalar(QStringLiteral("SELECT セグメント区分コード || '/' || 汽水域の有無 || '/' || 河川形態コード || '/' || 地区名 "
                                                         "FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 2"),
                                          {Value(kProject)}));
    };
    choose(f->Cmb_Judan_Kubun, QStringLiteral("上流"));
    f->Text4->setText(QStringLiteral("関戸橋"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // The lists show nothing, yet 9, 7 and 9 are written back: an unlisted code is not the same as
    // an empty choice, which would be stored as -1.
    EXPECT_EQ(codes(), QStringLiteral("9/7/9/関戸橋"));

    f->Combo1->setFocus();
    // Delete is a person's own wish for no choice, so it alone turns the stored 9 into -1. The
    // other two lists were not touched and keep 7 and 9.
    QTest::keyClick(f->Combo1, Qt::Key_Delete);
    f->Text4->setText(QStringLiteral("是政橋"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(codes(), QStringLiteral("-1/7/9/是政橋"));
}

TEST_F(FishDistrictTest, ADistrictWithoutKindOrRiverOpensAsStoredAndSaves)
{
    // A row brought in without 河川コード and Flag (both columns take Null).
    districtsOneAndTwoWith(QStringLiteral("河川コード = Null, Flag = Null"));
    ScriptedMessages boxes;
    auto* f = open(false);
    ASSERT_NO_FATAL_FAILURE(showDistrictTwo(f));
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(f->Text3->text(), QStringLiteral("St.2"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("地区2"));
    // The Null columns must not stop the loading: fields such as the gradient still show what is
    // stored.
    EXPECT_EQ(f->ImNumber2->text(), QStringLiteral("500"));
    EXPECT_EQ(f->Combo2->currentIndex(), -1);
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    // The river is chosen again and the district saved with its stored fields.
    choose(f->Cmb_Judan_Kubun, QStringLiteral("上流"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // The save fills both gaps: the river is 100, the only known one of 上流, and the missing Flag
    // becomes 0. The joined text would be Null if either were still missing.
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 河川コード || '/' || Flag || '/' || 地区番号 || '/' || 地区名 || '/' || 河床勾配 "
                                                      "FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 2"),
                                       {Value(kProject)})),
              QStringLiteral("100/0/St.2/地区2/500"));
}

// A click into a distance or the gradient selects the box's whole text, as
// Tab does: the digits typed then are the new value, never digits put into
// the old one ("1.5" becoming "12.5"), and 保存 stores them.
TEST_F(FishDistrictTest, AClickIntoADistanceOrTheGradientAndDigitsTypedReplaceTheValue)
{
    district(1);  // 1.5 to 2.5 km, gradient 500
    ScriptedMessages boxes;
    auto* f = open(false);
    // Keyboard focus needs an active window. Without the wait, the hasFocus check and the typed
    // keys could fail for reasons outside the form.
    f->activateWindow();
    ASSERT_TRUE(fendle::test::WaitActive(f));
    choose(f->Cmb_Judan_Kubun, QStringLiteral("上流"));
    // One box with its column, the text it opens with, the digits typed and the number expected in
    // the table.
    struct Case {
        NumberEdit* box;
        const char* column;
        QString shown, typed;
        double stored;
    };
    const Case cases[] = {
        {f->imNumber1[0], "距離1", QStringLiteral("1.5"), QStringLiteral("2"), 2.0},
        {f->imNumber1[1], "距離2", QStringLiteral("2.5"), QStringLiteral("3"), 3.0},
        {f->ImNumber2, "河床勾配", QStringLiteral("500"), QStringLiteral("7"), 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ASSERT_EQ(c.box->text(), c.shown);
        // Focus is moved away first, so the click is what brings it into the box.
        f->Text4->setFocus();
        QTest::mouseClick(c.box, Qt::LeftButton, {}, QPoint(c.box->width() / 2, c.box->height() / 2));
        ASSERT_TRUE(c.box->hasFocus());
        // The digits are sent as key presses, not with setText, because only real typing shows
        // whether the old text was selected.
        QTest::keyClicks(c.box, c.typed);
        EXPECT_EQ(c.box->text(), c.typed);
    }
    // The last box loses focus before the save, as the two before it did when Text4 took the
    // focus.
    f->Text4->setFocus();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(vb::CDbl(db.input().Scalar(QStringLiteral("SELECT %1 FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 1").arg(QString::fromUtf8(c.column)),
                                                    {Value(kProject)})),
                         c.stored)
            << c.column;
}

// A district added after one whose stored codes the lists do not offer
// shows no choice and is saved without any of that district's codes.
TEST_F(FishDistrictTest, ADistrictAddedAfterOneWithUnlistedCodesTakesNoneOfThem)
{
    districtsOneAndTwoWith(QStringLiteral("セグメント区分コード = 9, 汽水域の有無 = 7, 河川形態コード = 9"));
    Gyo_G_Tiku::SetAddNumberDialog([](QWidget*, const std::vector<int32_t>&, int32_t& no) {
        no = 5;
        return true;
    });
    ScriptedMessages boxes;
    auto* f = open(false);
    // District 2 is shown just before the add, so its unlisted codes are the ones the form could
    // wrongly carry into district 5.
    ASSERT_NO_FATAL_FAILURE(showDistrictTwo(f));
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(SurveyContext.調査地区, 5);
    fillRequired(f);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT セグメント区分コード || '/' || 汽水域の有無 || '/' || 河川形態コード || '/' || 地区名 "
                                                        "FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 5"),
                                         {Value(kProject)})),
              QStringLiteral("-1/-1/-1/関戸橋"));
    // The district the add started from is checked as well: saving district 5 must not write to
    // its row.
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT セグメント区分コード || '/' || 汽水域の有無 || '/' || 河川形態コード "
                                                        "FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 2"),
                                         {Value(kProject)})),
              QStringLiteral("9/7/9"));
}
