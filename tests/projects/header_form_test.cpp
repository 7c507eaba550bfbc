// The header form of both editions driven as a surveyor uses it: choices,
// checks in order, final confirmation, the river question, the search of
// water systems of other regions, the dam fields; the database checked.

#include "ProjectFixture.h"

#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "projects/ProjectHeaderForm.h"
#include "projects/WaterSystemSearch.h"
#include "platform/ui/SpreadGrid.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace fendle;
using namespace fendle::test;

namespace {

// Drives one GyomuInput at a time. The project being edited is passed through the global
// CurrentGyomu: tests fill it before opening the form, and the form reads it from there.
class HeaderFormTest : public ProjectFixture {
protected:
    // Opens the form with addUp -1 for a new project or 0 for an existing one. For an existing
    // project CurrentGyomu has to be loaded beforehand, because only the item code is set here.
    GyomuInput* open(const ProjectEdition& e, int addUp, int itemCode)
    {
        // Until the project is saved, 分野コード carries the two-digit survey item code, for example 11
        // or 32, and not yet the field code stored in the table.
        CurrentGyomu.分野コード = static_cast<int16_t>(itemCode);
        if (addUp == -1) CurrentGyomu.業務コード = -1;
        // The new form is constructed before the assignment destroys the one held so far. Tests
        // that want the old form gone first reset the pointer themselves.
        form = std::make_unique<GyomuInput>(e);
        // Set before show, so that the form already knows whether the project is new when it first
        // appears.
        form->mAddUpFlag = static_cast<int16_t>(addUp);
        form->show();
        EXPECT_TRUE(fendle::test::WaitExposed(form.get()));
        return form.get();
    }
    // Replaces the content of a box the way a user does. With an empty text only the deletion
    // happens, which is how the tests blank a required field.
    void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        // Key clicks are used for plain ASCII such as "2016". One character beyond that, as in
        // "山田", sends the whole text through insert instead.
        bool ascii = true;
        for (const QChar c : text) ascii = ascii && c.unicode() < 0x80;
        if (ascii) QTest::keyClicks(box, text);
        else box->insert(text);  // text committed by the input method
    }
    // Clicks the river in the list instead of setting the row, so that the form's own click
    // handling runs. A failed ASSERT leaves only this helper; the test itself goes on.
    void chooseRiver(const QString& name)
    {
        // The match must be exact, because 小国川 is also the beginning of 小国川支川.
        const auto items = form->List_Kasen->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list widget.
        const QRect r = form->List_Kasen->visualItemRect(items.first());
        QTest::mouseClick(form->List_Kasen->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Fills the fields that the river and the dam edition have in common. The start year 2016
    // later appears in the project number, and 2017 is the end year that the year checks compare
    // with.
    void fillShared()
    {
        type(form->Txt_GName, QStringLiteral("閉伊川魚類調査"));
        type(form->ImNum_Nendo[0], QStringLiteral("2016"));
        type(form->ImNum_Nendo[1], QStringLiteral("2017"));
        type(form->Txt_Gyosya, QStringLiteral("試験調査株式会社"));
        type(form->Txt_Tantou, QStringLiteral("山田"));
        type(form->Txt_Syozoku, QStringLiteral("環境部"));
        type(form->Txt_Renraku, QStringLiteral("盛岡市"));
        type(form->Txt_Tel, QStringLiteral("019-000-0000"));
        type(form->Txt_FAX, QStringLiteral("019-000-0001"));
        type(form->Txt_Mail, QStringLiteral("a@example.jp"));
        Choose(form->Cmb_SysSyubetsu, QStringLiteral("その他"));
    }
    // A complete new river project of region 3, office 45, 閉伊川.
    void fillRiver()
    {
        // The choices go from the top down: offices and water systems belong to the region, and
        // the rivers to the water system, so each list is only filled once the one before it is
        // chosen.
        Choose(form->Cmb_Tiken, QStringLiteral("岩手県"));
        Choose(form->List_Jimusyo, QStringLiteral("盛岡試験事務所"));
        Choose(form->Cmb_Suikei, QStringLiteral("閉伊川"));
        chooseRiver(QStringLiteral("閉伊川"));
        fillShared();
    }
    // Button 1 saves and button 0 closes the form.
    void save() { QTest::mouseClick(form->Command1[1], Qt::LeftButton); }
    // Counts the rows of a project table, by default that of the river edition. The name is put
    // into the SQL text because a table name cannot be a bound parameter.
    long projects(const QString& table = QStringLiteral("T_調査基本情報"))
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    }
    void screenshot(const QString& name)
    {
        const QString path = prog.file(name);
        form->grab().save(path);
        KeepOutput(path, name);
    }
    // Owned by the fixture, so a form that a test leaves open is destroyed with the fixture.
    std::unique_ptr<GyomuInput> form;
};

TEST_F(HeaderFormTest, ANewRiverProjectIsStoredWithItsNumberAndLocked)
{
    // Lifts the project codes already in use, so that the next one no longer fits into 16 bits;
    // the check against 32767 below depends on it.
    raiseCodes(QStringLiteral("T_調査基本情報"));
    open(RiverProjectEdition(), -1, 11);
    EXPECT_EQ(form->Label12->text(), QStringLiteral("新規"));
    EXPECT_EQ(form->Label13->text(), QStringLiteral("魚類"));
    // Nothing has been entered yet, so saving is off.
    EXPECT_FALSE(form->Command1[1]->isEnabled());
    EXPECT_TRUE(form->warnningLabel1->isVisible());
    fillRiver();
    EXPECT_EQ(form->Lbl_KCode->text(), QStringLiteral("2-03-005-001-001-0"));
    screenshot(QStringLiteral("GyomuInput_new.png"));
    ScriptedMessages boxes;
    // The answer is set up before the click, because the box is raised and answered while the
    // click is being handled.
    boxes.answer(vbOK);
    save();
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().title, QStringLiteral("【最終確認】※確定後の修正は出来ません。"));
    EXPECT_EQ(projects(), 1);
    // Just one project is stored, so the query without a condition reads that project's code.
    const int32_t code = static_cast<int32_t>(count(QStringLiteral("SELECT 業務コード FROM T_調査基本情報")));
    // 32767 is the largest 16-bit signed number. A code above it proves that the whole path from
    // table to label keeps 32 bits.
    EXPECT_GT(code, 32767);
    EXPECT_EQ(form->Label12->text(), QString::number(code));
    // The number is put together from the start year 2016, region 3, office 45, field 1 and the
    // time id A1001.
    EXPECT_EQ(form->Lbl_CyosaNum->text(), QStringLiteral("R2016_3_45_1_A1001"));
    EXPECT_EQ(text(QStringLiteral("SELECT 調査管理番号 FROM T_調査基本情報")), QStringLiteral("R2016_3_45_1_A1001"));
    // 30501 reads as region 3, water system 05, river 01, matching the 03, 005 and 001 in the code
    // label above.
    EXPECT_EQ(count(QStringLiteral("SELECT 河川コード FROM T_調査基本情報")), 30501);
    EXPECT_EQ(count(QStringLiteral("SELECT システム使用種別コード FROM T_調査基本情報")), 99);
    // After the first save the form treats the project as an existing one, so that the next save
    // updates the row instead of adding another.
    EXPECT_EQ(form->mAddUpFlag, 0);
    EXPECT_FALSE(form->Command1[1]->isEnabled());
    // Region, office and start year make the number: fixed once stored.
    EXPECT_FALSE(form->Cmb_Tiken->isEnabled());
    EXPECT_FALSE(form->List_Jimusyo->isEnabled());
    EXPECT_FALSE(form->ImNum_Nendo[0]->isEnabled());

    // A second save updates the row, asks nothing more, keeps the number.
    boxes.clear();
    type(form->Txt_GName, QStringLiteral("改名"));
    save();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(projects(), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT 業務名 FROM T_調査基本情報")), QStringLiteral("改名"));
    EXPECT_EQ(text(QStringLiteral("SELECT 調査管理番号 FROM T_調査基本情報")), QStringLiteral("R2016_3_45_1_A1001"));
}

TEST_F(HeaderFormTest, ItemThirtyTwoGetsSubItemTwoAndGroupThreeInTheNumber)
{
    // The item code is split by its digits: 32 becomes field 3 and sub-item 2. The field also goes
    // into the project number, after the office.
    open(RiverProjectEdition(), -1, 32);
    fillRiver();
    ScriptedMessages boxes;
    save();
    EXPECT_EQ(count(QStringLiteral("SELECT 分野コード FROM T_調査基本情報")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT 種別コード FROM T_調査基本情報")), 2);
    EXPECT_TRUE(form->Lbl_CyosaNum->text().startsWith(QStringLiteral("R2016_3_45_3_")));
}

TEST_F(HeaderFormTest, ChecksRunInOrderWithTheirMessageAndFocus)
{
    // One way to spoil an otherwise complete form, with the message and the focused widget
    // expected from it. The actions are std::function objects because some of them capture the
    // fixture to call type.
    struct Case {
        const char* name;
        std::function<void(GyomuInput*)> spoil;
        QString message;
        std::function<QWidget*(GyomuInput*)> focus;
    };
    const QString required = QStringLiteral("データを入力して下さい。");
    // Each case breaks a single rule. The company name is 26 full-width characters long, one over
    // the limit of 25, and the message must state both numbers. With the years reversed, the end
    // year is the one to get the focus.
    const std::vector<Case> cases = {
        {"no river", [](GyomuInput* f) { f->List_Kasen->setCurrentRow(-1); }, required,
         [](GyomuInput* f) { return static_cast<QWidget*>(f->List_Kasen); }},
        {"no name", [this](GyomuInput* f) { type(f->Txt_GName, QString()); }, required,
         [](GyomuInput* f) { return static_cast<QWidget*>(f->Txt_GName); }},
        {"start year 0", [this](GyomuInput* f) { type(f->ImNum_Nendo[0], QStringLiteral("0")); },
         QStringLiteral("調査開始年度を入力して下さい。"), [](GyomuInput* f) { return static_cast<QWidget*>(f->ImNum_Nendo[0]); }},
        {"no end year", [this](GyomuInput* f) { type(f->ImNum_Nendo[1], QString()); },
         QStringLiteral("調査終了年度を入力して下さい。"), [](GyomuInput* f) { return static_cast<QWidget*>(f->ImNum_Nendo[1]); }},
        {"start after end", [this](GyomuInput* f) { type(f->ImNum_Nendo[0], QStringLiteral("2017")); type(f->ImNum_Nendo[1], QStringLiteral("2016")); },
         QStringLiteral("年度入力に不正があります。"), [](GyomuInput* f) { return static_cast<QWidget*>(f->ImNum_Nendo[1]); }},
        {"26 full-width company", [this](GyomuInput* f) { type(f->Txt_Gyosya, QString(26, QChar(0x3042))); },
         QStringLiteral("(26)文字のデータが入力されました。\r\n全角(25)文字に制限されています。"),
         [](GyomuInput* f) { return static_cast<QWidget*>(f->Txt_Gyosya); }},
        {"no telephone", [this](GyomuInput* f) { type(f->Txt_Tel, QString()); }, required,
         [](GyomuInput* f) { return static_cast<QWidget*>(f->Txt_Tel); }},
        {"no system use", [](GyomuInput* f) { f->Cmb_SysSyubetsu->setCurrentIndex(-1); }, required,
         [](GyomuInput* f) { return static_cast<QWidget*>(f->Cmb_SysSyubetsu); }},
    };
    for (const Case& c : cases) {
        open(RiverProjectEdition(), -1, 11);
        fillRiver();
        c.spoil(form.get());
        // Installed after the spoiling, so the single box counted below comes from the save.
        ScriptedMessages boxes;
        save();
        ASSERT_EQ(boxes.count(), 1) << c.name;
        EXPECT_EQ(boxes.last().text, c.message) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), c.focus(form.get())) << c.name;
        // No case may store a row, so the count stays 0 through all of them although the database
        // is shared by the whole loop.
        EXPECT_EQ(projects(), 0) << c.name;
        // The unique_ptr owns the form, so Qt must not delete it as well when it closes.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form.reset();
    }
}

TEST_F(HeaderFormTest, CancellingTheFinalConfirmationStoresNothingAndStaysNew)
{
    open(RiverProjectEdition(), -1, 11);
    fillRiver();
    ScriptedMessages boxes;
    boxes.answer(vbCancel);
    save();
    EXPECT_EQ(projects(), 0);
    // A cancelled save must leave the form in its new state: no code shown, the flag at -1.
    // Otherwise the second attempt would try to update a row that was never inserted.
    EXPECT_EQ(form->Label12->text(), QStringLiteral("新規"));
    EXPECT_EQ(form->mAddUpFlag, -1);
    EXPECT_EQ(CurrentGyomu.分野コード, 11);  // still the survey item code for the next try
    boxes.answer(vbOK);
    save();
    EXPECT_EQ(projects(), 1);
}

// An existing project of region 3 on 閉伊川, with or without entered data.
int32_t storeProject(Database& in, const QString& number, int32_t river = 30501, int16_t ws = 5)
{
    in.Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 調査管理番号, 業務名, 地整コード, 事務所コード, 水系コード, 河川コード, 調査年度, "
                              "調査開始年度, 調査終了年度, 分野コード, 入力業者名, 入力者所属, 入力者氏名, 住所, 電話番号, FAX, メールアドレス, "
                              "システム使用種別コード, 種別コード) VALUES (40010, ?, '既存業務', 3, 45, ?, ?, 2015, 2015, 2016, 1, '会社', '部', '氏名', "
                              "'住所', '1', '2', 'm@x.jp', 1, 1)"),
               {Value(number), Value(static_cast<int>(ws)), Value(static_cast<int>(river))});
    return 40010;
}

// Reads the project list of an item and copies the wanted entry into CurrentGyomu. If the code is
// not in the list, CurrentGyomu keeps what it held before.
void loadCurrent(int32_t code, int item)
{
    GyomuList list;
    ASSERT_TRUE(LoadProjectList(RiverProjectEdition(), list, item));
    // Entry 0 is not a project; the list is used from 1.
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i].業務コード == code) CurrentGyomu = list[i];
    CurrentGyomu.分野コード = static_cast<int16_t>(item);
}

TEST_F(HeaderFormTest, AnExistingProjectOpensLockedAndAsksTheRiverQuestionWhenDataExists)
{
    const int32_t code = storeProject(db.input(), QStringLiteral("R2015_3_45_1_A1001"));
    // This row is what counts as entered data and brings up the river question. Without it, as in
    // the test on stored years below, the same save goes through with no box.
    db.input().Execute(QStringLiteral("INSERT INTO T_データ更新日 (業務コード, テーブル番号, 様式分類コード) VALUES (?, 1001, 1)"),
                       {Value(static_cast<int>(code))});
    loadCurrent(code, 11);
    open(RiverProjectEdition(), 0, 11);
    EXPECT_EQ(form->Label12->text(), QStringLiteral("40010"));
    EXPECT_EQ(form->Lbl_CyosaNum->text(), QStringLiteral("R2015_3_45_1_A1001"));
    EXPECT_FALSE(form->Cmb_Tiken->isEnabled());
    EXPECT_FALSE(form->List_Jimusyo->isEnabled());
    EXPECT_FALSE(form->ImNum_Nendo[0]->isEnabled());
    EXPECT_EQ(form->List_Jimusyo->currentText(), QStringLiteral("盛岡試験事務所"));
    EXPECT_EQ(form->Cmb_Suikei->currentText(), QStringLiteral("閉伊川"));
    EXPECT_EQ(form->List_Kasen->currentItem()->text(), QStringLiteral("閉伊川"));
    // Nothing has been changed since loading, so there is nothing to save.
    EXPECT_FALSE(form->Command1[1]->isEnabled());
    screenshot(QStringLiteral("GyomuInput_edit.png"));

    type(form->Txt_GName, QStringLiteral("変更後"));
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    save();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("河川を変更すると業務内の河川データがすべて変更されます。\r\nよろしいですか？"));
    EXPECT_EQ(boxes.last().style, vbYesNo | vbCritical);
    EXPECT_EQ(boxes.last().title, QStringLiteral("河川データ変更"));
    // With No the whole save is dropped, including the new name, which has nothing to do with the
    // river.
    EXPECT_EQ(text(QStringLiteral("SELECT 業務名 FROM T_調査基本情報")), QStringLiteral("既存業務"));
    boxes.answer(vbYes);
    save();
    EXPECT_EQ(boxes.count(), 2);  // the question again; no final confirmation for an existing project
    EXPECT_EQ(text(QStringLiteral("SELECT 業務名 FROM T_調査基本情報")), QStringLiteral("変更後"));
    EXPECT_EQ(text(QStringLiteral("SELECT 調査管理番号 FROM T_調査基本情報")), QStringLiteral("R2015_3_45_1_A1001"));
}

// Years stored beyond what the boxes take typed (0 to 9999) are shown and
// saved as stored when only the project name changes; the locked start year
// never asks to be typed.
TEST_F(HeaderFormTest, StoredYearsBeyondTheTypedRangeComeBackAsStored)
{
    const int32_t code = storeProject(db.input(), QStringLiteral("R2015_3_45_1_A1001"));
    // Changed before the project is loaded, so that the large years reach the form through the
    // list like those of a stored project.
    db.input().Execute(QStringLiteral("UPDATE T_調査基本情報 SET 調査開始年度 = 12015, 調査終了年度 = 12016 WHERE 業務コード = ?"),
                       {Value(static_cast<int>(code))});
    loadCurrent(code, 11);
    open(RiverProjectEdition(), 0, 11);
    EXPECT_EQ(form->ImNum_Nendo[0]->text(), QStringLiteral("12015"));
    EXPECT_EQ(form->ImNum_Nendo[1]->text(), QStringLiteral("12016"));
    type(form->Txt_GName, QStringLiteral("変更後"));
    ScriptedMessages boxes;
    save();
    // An existing project gets no final confirmation, and this one has no entered data that would
    // raise the river question. Any box would therefore come from a failed check on the years.
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(text(QStringLiteral("SELECT 業務名 || '|' || 調査開始年度 || '|' || 調査終了年度 FROM T_調査基本情報")),
              QStringLiteral("変更後|12015|12016"));
}

TEST_F(HeaderFormTest, AWaterSystemOfAnotherRegionKeepsTheProjectsRegionAndOffice)
{
    open(RiverProjectEdition(), -1, 11);
    fillRiver();
    ScriptedMessages boxes;
    boxes.answer(vbOK);  // 管轄外の水系を検索します。
    // The handler has to be registered before the click below, since that click does not return
    // until the search window is closed. Inside it, button 0 searches and button 1 takes the
    // result; button 2 would cancel.
    OnModal<Gyomu_S_Kensaku>([this](Gyomu_S_Kensaku* s) {
        s->Txt_SName->insert(QStringLiteral("利根"));
        QTest::mouseClick(s->Command1[0], Qt::LeftButton);
        const QString path = prog.file(QStringLiteral("Gyomu_S_Kensaku.png"));
        s->grab().save(path);
        KeepOutput(path, QStringLiteral("Gyomu_S_Kensaku.png"));
        QTest::mouseClick(s->Command1[1], Qt::LeftButton);
    });
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    // Two regions are now in play: 83, where the water system was found, is kept in
    // SearchTikenCode, while the project itself stays in region 3.
    EXPECT_TRUE(CurrentGyomu.OutsideSuikei);
    EXPECT_EQ(CurrentGyomu.SearchTikenCode, 83);
    EXPECT_EQ(form->Cmb_Tiken->currentText(), QStringLiteral("岩手県"));
    EXPECT_EQ(form->List_Jimusyo->currentText(), QStringLiteral("盛岡試験事務所"));
    EXPECT_EQ(form->Cmb_Suikei->currentText(), QStringLiteral("利根川"));
    chooseRiver(QStringLiteral("吾妻川"));
    EXPECT_EQ(form->Lbl_KCode->text(), QStringLiteral("1-83-001-002-002-0"));
    boxes.answer(vbOK);
    save();
    ASSERT_EQ(projects(), 1);
    // Region and office are the project's own, but water system and river come from region 83:
    // 830102 reads as region 83, system 01, river 02. The project number also keeps 3 and 45.
    EXPECT_EQ(count(QStringLiteral("SELECT 地整コード FROM T_調査基本情報")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT 事務所コード FROM T_調査基本情報")), 45);
    EXPECT_EQ(count(QStringLiteral("SELECT 水系コード FROM T_調査基本情報")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT 河川コード FROM T_調査基本情報")), 830102);
    EXPECT_TRUE(text(QStringLiteral("SELECT 調査管理番号 FROM T_調査基本情報")).startsWith(QStringLiteral("R2016_3_45_1_")));

    // Reopened: the project's own region and office, the river's water systems.
    const int32_t code = static_cast<int32_t>(count(QStringLiteral("SELECT 業務コード FROM T_調査基本情報")));
    form.reset();
    // The global is blanked as well as the form, so that what the reopened form shows can only
    // come from the database.
    CurrentGyomu = GyomuInfo{};
    loadCurrent(code, 11);
    open(RiverProjectEdition(), 0, 11);
    EXPECT_EQ(form->Cmb_Tiken->currentText(), QStringLiteral("岩手県"));
    EXPECT_EQ(form->List_Jimusyo->currentText(), QStringLiteral("盛岡試験事務所"));
    EXPECT_EQ(form->Cmb_Suikei->currentText(), QStringLiteral("利根川"));
    ASSERT_NE(form->List_Kasen->currentItem(), nullptr);
    EXPECT_EQ(form->List_Kasen->currentItem()->text(), QStringLiteral("吾妻川"));
}

TEST_F(HeaderFormTest, CancellingTheSearchWithoutAnEarlierOneClearsTheChoices)
{
    open(RiverProjectEdition(), -1, 11);
    fillRiver();
    ScriptedMessages boxes;
    boxes.answer(vbOK);
    // Leaves the search window by its cancel button, after the question before it was answered
    // with OK.
    OnModal<Gyomu_S_Kensaku>([](Gyomu_S_Kensaku* s) { QTest::mouseClick(s->Command1[2], Qt::LeftButton); });
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    EXPECT_EQ(form->Cmb_Tiken->currentText(), QStringLiteral("岩手県"));
    // The region stays, but office, water system and river lose their choice. The two water
    // systems of the region are still offered, while the river list is empty as long as no system
    // is chosen.
    EXPECT_EQ(form->List_Jimusyo->currentIndex(), -1);
    EXPECT_EQ(form->Cmb_Suikei->currentIndex(), -1);
    EXPECT_EQ(form->Cmb_Suikei->count(), 2);
    EXPECT_EQ(form->List_Kasen->count(), 0);

    // Declining the question opens nothing and changes nothing.
    Choose(form->Cmb_Suikei, QStringLiteral("閉伊川"));
    // Here the question itself is declined. No handler is registered for the search window,
    // because it must not open.
    boxes.answer(vbCancel);
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    EXPECT_EQ(form->Cmb_Suikei->currentText(), QStringLiteral("閉伊川"));
}

TEST_F(HeaderFormTest, RepeatedClicksChangeNothingAndTheRiverSearchPicksTheLowerMatch)
{
    open(RiverProjectEdition(), -1, 11);
    fillRiver();
    chooseRiver(QStringLiteral("小国川"));
    // Choosing the same water system again must not refill the river list, which would drop the
    // selected 小国川. The same holds for the region and the office chosen below.
    Choose(form->Cmb_Suikei, QStringLiteral("閉伊川"));  // the chosen water system again
    ASSERT_NE(form->List_Kasen->currentItem(), nullptr);
    EXPECT_EQ(form->List_Kasen->currentItem()->text(), QStringLiteral("小国川"));
    Choose(form->List_Jimusyo, QStringLiteral("盛岡試験事務所"));
    Choose(form->Cmb_Tiken, QStringLiteral("岩手県"));  // the chosen region again
    EXPECT_EQ(form->List_Jimusyo->currentText(), QStringLiteral("盛岡試験事務所"));
    EXPECT_EQ(form->List_Kasen->count(), 3);

    // "小国" fits both 小国川, which is selected, and 小国川支川 further down. The search ends on the lower
    // one, and the code label follows it.
    type(form->Txt_KName, QStringLiteral("小国"));
    QTest::keyClick(form->Txt_KName, Qt::Key_Return);
    EXPECT_EQ(form->List_Kasen->currentItem()->text(), QStringLiteral("小国川支川"));
    EXPECT_EQ(form->Lbl_KCode->text(), QStringLiteral("2-03-005-003-003-0"));
    // A search without a match leaves the selection alone. This one is started by the button, the
    // one before by the Return key.
    type(form->Txt_KName, QStringLiteral("無い名"));
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    EXPECT_EQ(form->List_Kasen->currentItem()->text(), QStringLiteral("小国川支川"));
}

TEST_F(HeaderFormTest, ClosingWithChangesAsksAndNoKeepsTheFormOpen)
{
    open(RiverProjectEdition(), -1, 11);
    type(form->Txt_GName, QStringLiteral("途中"));
    ScriptedMessages boxes;
    // No keeps the form open with the typed name still in it; only Yes closes it and gives up the
    // change.
    boxes.answer(vbNo);
    QTest::mouseClick(form->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(form->isVisible());
    boxes.answer(vbYes);
    QTest::mouseClick(form->Command1[0], Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

// Every box the header form raises on a new project, with the buttons, icon
// and title it shows: the checks' error box, the questions of other regions
// and the last confirmation, and the question on closing (the river question
// of a project with data: AnExistingProjectOpensLocked…).
TEST_F(HeaderFormTest, EveryBoxOfTheFormShowsItsButtonsIconAndTitle)
{
    struct Case {
        const char* name;
        std::function<void()> act;  // raises the box on a filled new project
        QString text;               // the box's text begins so
        int style;
        QString title;
    };
    const QString error = QStringLiteral("エラーメッセージ");
    // Every action starts from a filled form whose years are 2016 and 2017. The case with the
    // years reversed therefore only needs to raise the start year to 2018.
    const Case cases[] = {
        {"a required field", [this] { type(form->Txt_GName, QString()); save(); }, QStringLiteral("データを入力して下さい。"),
         vbOKOnly | vbCritical, error},
        {"no start year", [this] { type(form->ImNum_Nendo[0], QString()); save(); }, QStringLiteral("調査開始年度を入力して下さい。"),
         vbOKOnly | vbCritical, error},
        {"no end year", [this] { type(form->ImNum_Nendo[1], QString()); save(); }, QStringLiteral("調査終了年度を入力して下さい。"),
         vbOKOnly | vbCritical, error},
        {"years the wrong way round", [this] { type(form->ImNum_Nendo[0], QStringLiteral("2018")); save(); },
         QStringLiteral("年度入力に不正があります。"), vbOKOnly | vbCritical, error},
        {"the last confirmation", [this] { save(); }, QStringLiteral("「地整・都道府県名、事務所名」および「調査開始年度」に"),
         vbOKCancel | vbCritical, QStringLiteral("【最終確認】※確定後の修正は出来ません。")},
        {"water systems of other regions", [this] { QTest::mouseClick(form->Command3, Qt::LeftButton); },
         QStringLiteral("管轄外の水系を検索します。"), vbOKCancel | vbInformation, QStringLiteral("管轄外水系検索")},
        {"closing with changes", [this] { QTest::mouseClick(form->Command1[0], Qt::LeftButton); },
         QStringLiteral("データが変更されています。"), vbYesNo | vbExclamation, QStringLiteral("終了処理")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(RiverProjectEdition(), -1, 11);
        fillRiver();
        ScriptedMessages boxes;
        // Takes the answer that cancels a box of this style, and vbNo where that is 0, as for a
        // box without a cancel button. The questions are thus declined, which is why no project
        // may be stored afterwards.
        boxes.answer(MessageService::cancelAnswer(c.style) ? MessageService::cancelAnswer(c.style) : vbNo);
        c.act();
        ASSERT_EQ(boxes.count(), 1);
        // Only the beginning is compared, since the texts go on after it.
        EXPECT_TRUE(boxes.last().text.startsWith(c.text)) << boxes.last().text.toStdString();
        EXPECT_EQ(boxes.last().style, c.style);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_EQ(projects(), 0);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form.reset();
    }
}

// ---- dam edition

class DamFormTest : public HeaderFormTest {
protected:
    void SetUp() override
    {
        HeaderFormTest::SetUp();
        // Set after the base class has done its setup, so that nothing there can put the flag
        // back. 1 stands for the dam edition, 0 for the river edition.
        AppConfig.Systemflag = 1;
    }
    // Location and jurisdiction narrow down the list of dams, so they are chosen before the dam.
    // No river is picked, because the dam brings its river, water system and lake name with it.
    void fillDam(const QString& dam)
    {
        Choose(form->Cmb_Tiken, QStringLiteral("岩手県"));
        Choose(form->List_Jimusyo, QStringLiteral("盛岡試験事務所"));
        Choose(form->Cmb_Syozai, QStringLiteral("試験地"));
        Choose(form->Cmb_Kankatu, QStringLiteral("補助"));
        Choose(form->Cmb_Dam, dam);
        fillShared();
    }
};

TEST_F(DamFormTest, ANewLocationClearsTheDamFields)
{
    open(DamProjectEdition(), -1, 11);
    fillDam(QStringLiteral("河川ありダム"));
    EXPECT_EQ(form->Cmb_Dam->count(), 2);  // the deleted dam is not offered
    EXPECT_EQ(form->Txt_Kasen->text(), QStringLiteral("閉伊川"));
    EXPECT_EQ(form->Txt_Damko->text(), QStringLiteral("試験湖"));
    EXPECT_EQ(form->Lbl_KCode->text(), QStringLiteral("2-03-005-001-001-0"));
    // The jurisdiction and the dam belonged to the old location. If their fields stayed filled, a
    // project could be stored with a dam from somewhere else.
    Choose(form->Cmb_Syozai, QStringLiteral("北海道"));
    EXPECT_EQ(form->Cmb_Kankatu->currentIndex(), -1);
    EXPECT_EQ(form->Cmb_Dam->count(), 0);
    for (QLineEdit* box : {form->Txt_Kasen, form->Txt_Suikei, form->Txt_Damko}) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(form->Lbl_KCode->text().isEmpty());
}

TEST_F(DamFormTest, TheDamDecidesTheRiverAndTheFirstTargetRiver)
{
    raiseCodes(QStringLiteral("T_調査基本情報_ダム湖"));
    // Expected results for a dam without a river and one with a river. Without one the river code
    // is 0 and no target river is added; with one, the river is also entered as the first target
    // river.
    struct Case {
        const char* dam;
        int32_t river;
        long rows;
        const char* number;
    } cases[] = {{"河川なしダム", 0, 0, "D2016_3_9901_1_"}, {"河川ありダム", 30501, 1, "D2016_3_9902_1_"}};
    int n = 0;
    for (const Case& c : cases) {
        // n is captured by value before it is raised, so the first project gets the time id A1000
        // and the second A1001.
        SetTimeIdSourceForTest([n] { return QStringLiteral("A100%1").arg(n); });
        ++n;
        // open sets only the codes of a new project, so the rest of the previous one is cleared
        // here.
        CurrentGyomu = GyomuInfo{};
        open(DamProjectEdition(), -1, 11);
        fillDam(QString::fromUtf8(c.dam));
        if (n == 2) screenshot(QStringLiteral("GyomuInput_Dam_new.png"));
        ScriptedMessages boxes;
        boxes.answer(vbOK);
        save();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("「地整・都道府県名、事務所名、所在地、管轄、ダム名、")));
        EXPECT_EQ(boxes.last().style, vbOKCancel | vbCritical);
        EXPECT_EQ(boxes.last().title, QStringLiteral("【最終確認】※確定後の修正は出来ません。"));
        // After the save the label shows the new project code. The queries need it as a key, since
        // the second round finds two projects in the table.
        const int32_t code = form->Label12->text().toInt();
        EXPECT_GT(code, 32767) << c.dam;
        const SqlParams key{Value(static_cast<int>(code))};
        EXPECT_EQ(count(QStringLiteral("SELECT 河川コード FROM T_調査基本情報_ダム湖 WHERE 業務コード = ?"), key), c.river) << c.dam;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_調査対象河川流域 WHERE 業務コード = ?"), key), c.rows) << c.dam;
        EXPECT_TRUE(form->Lbl_CyosaNum->text().startsWith(QString::fromUtf8(c.number))) << c.dam;
        EXPECT_FALSE(form->Cmb_Dam->isEnabled());
        EXPECT_FALSE(form->Txt_Damko->isEnabled());
        form.reset();
    }
}

TEST_F(DamFormTest, AnExistingDamProjectOpensLockedWithTheRiverCodeLookedUp)
{
    // The stored water-system name differs on purpose from the plain 閉伊川, so the check below can
    // tell the project's own spelling from the name in the master.
    db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報_ダム湖 (業務コード, 調査管理番号, 業務名, 地整コード, 事務所コード, 所在地コード, 所在地名, "
                                      "水系名, 河川名, 管轄名, 管轄コード, ダム名, ダムコード, ダム湖名, 水系コード, 河川コード, 調査開始年度, 調査終了年度, "
                                      "分野コード, 種別コード, システム使用種別コード) VALUES (40020, 'D2015_3_9902_1_A1001', '既存', 3, 45, 90, '試験地', "
                                      "'閉伊川（表記）', '閉伊川', '補助', 3, '河川ありダム', '9902', '試験湖', 5, 30501, 2015, 2016, 1, 1, 1)"));
    GyomuList list;
    ASSERT_TRUE(LoadProjectList(DamProjectEdition(), list, 11));
    // One project gives a size of 2, because entry 0 is not used.
    ASSERT_EQ(list.size(), 2u);
    CurrentGyomu = list[1];
    open(DamProjectEdition(), 0, 11);
    EXPECT_EQ(form->Cmb_Dam->currentText(), QStringLiteral("河川ありダム"));
    EXPECT_EQ(form->Txt_Suikei->text(), QStringLiteral("閉伊川（表記）"));
    // The row holds only the number 30501. The detail code shown here has to be looked up from it
    // together with the water system.
    EXPECT_EQ(form->Lbl_KCode->text(), QStringLiteral("2-03-005-001-001-0"));
    // The casts give the list one common element type. On a failure the object name tells which
    // field was left open.
    for (QWidget* w : {static_cast<QWidget*>(form->Cmb_Tiken), static_cast<QWidget*>(form->Cmb_Syozai),
                       static_cast<QWidget*>(form->Cmb_Kankatu), static_cast<QWidget*>(form->Cmb_Dam),
                       static_cast<QWidget*>(form->Txt_Damko), static_cast<QWidget*>(form->Txt_Kasen)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(form->Command1[1]->isEnabled());
    screenshot(QStringLiteral("GyomuInput_Dam_edit.png"));
}

// An existing project finds its dam again by the stored ダムコード: a second
// dam of the same name in the same location and jurisdiction, and a dam the
// list no longer offers (deleted from the master), are both kept as stored
// when the project's name is changed and saved.
TEST_F(DamFormTest, AnExistingProjectKeepsItsOwnDamWhenSaved)
{
    // The second dam has the name, location and jurisdiction of an existing one and differs in its
    // code 9905, its lake and its river. A lookup by name could return the wrong one of the two.
    db.master().Execute(QStringLiteral("INSERT INTO ダムマスタ (所在地コード, 所在地名, ダム名, ダムコード, 管轄, 管轄コード, 河川名, 水系名, ダム湖名, "
                                       "水系コード, 河川コード, 削除フラグ) VALUES (90, '試験地', '河川ありダム', '9905', '補助', 3, '小国川', '閉伊川', "
                                       "'第二試験湖', 5, '2-03-005-002-002-0', 0)"));
    {
        ScriptedMessages quiet;
        // The form works with masters loaded into memory, so they are read again after the direct
        // insert. The block keeps quiet alive only for this step.
        ASSERT_TRUE(LoadMasters());
    }
    // 9905 shares its name with another dam, and 9903 is deleted from the master. For both, the
    // stored code is the only way back to the right dam.
    struct Case {
        const char* dam;
        const char* code;
        const char* lake;
        int river;
    } cases[] = {{"河川ありダム", "9905", "第二試験湖", 30502}, {"廃止ダム", "9903", "旧湖", 30501}};
    int project = 40020;
    for (const Case& c : cases) {
        ++project;
        // The dam code is bound twice, once inside the project number and once as ダムコード. All
        // required fields are filled, so that the save below has no reason to raise a box.
        db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報_ダム湖 (業務コード, 調査管理番号, 業務名, 地整コード, 事務所コード, 所在地コード, 所在地名, "
                                          "水系名, 河川名, 管轄名, 管轄コード, ダム名, ダムコード, ダム湖名, 水系コード, 河川コード, 調査開始年度, 調査終了年度, "
                                          "入力業者名, 入力者所属, 入力者氏名, 住所, 電話番号, FAX, メールアドレス, 分野コード, 種別コード, "
                                          "システム使用種別コード) VALUES (?, 'D2015_3_' || ? || '_1_A1001', '既存', 3, 45, 90, '試験地', '閉伊川', "
                                          "'河川', '補助', 3, ?, ?, ?, 5, ?, 2015, 2016, '試験調査株式会社', '環境部', '山田', '盛岡市', '019-000-0000', "
                                          "'019-000-0001', 'a@example.jp', 1, 1, 1)"),
                           {Value(project), Value(QString::fromUtf8(c.code)), Value(QString::fromUtf8(c.dam)), Value(QString::fromUtf8(c.code)),
                            Value(QString::fromUtf8(c.lake)), Value(c.river)});
        GyomuList list;
        ASSERT_TRUE(LoadProjectList(DamProjectEdition(), list, 11));
        for (size_t i = 1; i < list.size(); ++i)
            if (list[i].業務コード == project) CurrentGyomu = list[i];
        // Without a match CurrentGyomu would still hold the project of the previous round, and the
        // test would check the wrong one.
        ASSERT_EQ(CurrentGyomu.業務コード, project);
        open(DamProjectEdition(), 0, 11);
        EXPECT_EQ(form->Cmb_Dam->currentText(), QString::fromUtf8(c.dam)) << c.code;
        type(form->Txt_GName, QStringLiteral("既存改"));
        ScriptedMessages boxes;
        save();
        EXPECT_EQ(boxes.count(), 0) << c.code << " " << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        const SqlParams key{Value(project)};
        // Joins the six columns into one text to compare them at once. The first case expects
        // 既存改|河川ありダム|9905|第二試験湖|5|30502: a new name and everything else as inserted.
        EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 業務名 || '|' || ダム名 || '|' || ダムコード || '|' || ダム湖名 || '|' || 水系コード || "
                                                            "'|' || 河川コード FROM T_調査基本情報_ダム湖 WHERE 業務コード = ?"),
                                             key)),
                  QStringLiteral("既存改|%1|%2|%3|5|%4").arg(QString::fromUtf8(c.dam), QString::fromUtf8(c.code), QString::fromUtf8(c.lake)).arg(c.river))
            << c.code;
        form.reset();
    }
}

TEST_F(DamFormTest, RiverCodeLookupsBindTheCodeText)
{
    // Detail code to river index, within water system 5. The opposite direction follows below.
    EXPECT_EQ(GyomuInput::GetRiverIndexByCodeDetail(5, QStringLiteral("2-03-005-002-002-0")), 30502);
    ScriptedMessages boxes;
    // The quotes are part of the value searched for and not of the SQL. No river has such a code,
    // so the result is 0, and no error box appears.
    EXPECT_EQ(GyomuInput::GetRiverIndexByCodeDetail(5, QStringLiteral("x' OR '1'='1")), 0);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(GyomuInput::GetRiverCodeDetail(5, 30503), QStringLiteral("2-03-005-003-003-0"));
    // An index that does not exist gives an empty text.
    EXPECT_EQ(GyomuInput::GetRiverCodeDetail(5, 99), QString());
}

}  // namespace

// The red notes under the boxes wrap at the width the form gives them and
// are shown whole, in both editions: the form is as high as their lines.
TEST_F(DamFormTest, TheNotesAboutFixedFieldsAreShownWhole)
{
    for (const ProjectEdition& e : {RiverProjectEdition(), DamProjectEdition()}) {
        SCOPED_TRACE(e.formName.toStdString());
        // The flag has to agree with the edition passed to open, since DamFormTest sets it to 1
        // beforehand.
        AppConfig.Systemflag = e.dam ? 1 : 0;
        open(e, -1, 11);
        // Lets pending layout events run, so that the sizes measured below are the final ones.
        QCoreApplication::processEvents();
        for (QLabel* note : {form->Label3, form->Label4}) {
            SCOPED_TRACE(note->text().toStdString());
            ASSERT_TRUE(note->isVisible());
            // heightForWidth is the height the wrapped text needs at the label's present width; a
            // smaller label would cut off lines.
            EXPECT_GE(note->height(), note->heightForWidth(note->width()));
            // A label narrower than its minimum hint could cut off text sideways, which the height
            // check would not notice.
            EXPECT_GE(note->width(), note->minimumSizeHint().width());
        }
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form.reset();
    }
}
