// The advice and interview records and the literature summary sheet: a
// record with its persons in charge saved, both column pairs written and the
// edition's pair read, twins refused, a person deleted alone, the leave-row
// question; the summary sheet's stamp and reload after a delete; and the
// prior-survey menu that opens both.

#include "LiteratureFixture.h"

#include "entry/literature/InterviewRecords.h"
#include "entry/literature/LiteratureSummary.h"
#include "entry/literature/PriorSurveyMenu.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeBox;
using fendle::test::TypeCell;

namespace {

// Fixture shared by the tests of both sheets. Its helpers seed staff through SQL and type through
// the widgets, so the sheets' own edit handling runs and decides when details open and when saving
// is possible.
class InterviewTest : public fendle::test::LiteratureFixture {
protected:
    // Inserts two staff members numbered 1 and 2. ChooseCell picks a name by a position counted
    // from 0, so 0 gives 山田太郎 and 1 gives 佐藤花子. Tests that choose names call this before opening
    // the sheet.
    void staff()
    {
        int order = 0;
        for (const auto& [name, org] : std::vector<std::pair<QString, QString>>{{QStringLiteral("山田太郎"), QStringLiteral("河川調査社")},
                                                                                {QStringLiteral("佐藤花子"), QStringLiteral("水辺研究所")}})
            exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(++order), Value(name), Value(org)});
    }
    // Fills the three columns that identify a record: two rows that agree in date, name and
    // affiliation count as twins, whatever their other details say.
    void typeRecord(Jyo_Kikitori* f, int row, const QString& date, const QString& name, const QString& org)
    {
        TypeCell(f->SS_Aite, Jyo_Kikitori::ColDate, row, date);
        TypeCell(f->SS_Aite, Jyo_Kikitori::ColName, row, name);
        TypeCell(f->SS_Aite, Jyo_Kikitori::ColOrganisation, row, org);
    }
    // Replaces the whole text of a multi-line box. Without selectAll the keys would be inserted
    // into the text already there, which matters where a stored summary is edited.
    void typeArea(QPlainTextEdit* t, const QString& text)
    {
        t->setFocus();
        t->selectAll();
        fendle::test::TypeText(t, text);
    }
    // Returns the stored persons as joined text. 調査地区 holds the number of the record a person
    // belongs to, and 整列番号 the place within that record, so "1|2|山田太郎|河川調査社|NULL|2006" is the
    // second person of record 1. An empty column reads as NULL.
    QStringList persons()
    {
        return rows(QStringLiteral("SELECT 調査地区, 整列番号, 氏名, 所属, 区分, テーブル番号 FROM T_調査担当者一覧 WHERE 業務コード = ? ORDER BY 調査地区, 整列番号"),
                    {Value(kProject)});
    }
};

TEST_F(InterviewTest, ARecordWithItsPersonsIsSavedInBothColumnPairs)
{
    makeProject(2);
    staff();
    ScriptedMessages boxes;
    auto* f = open<Jyo_Kikitori>(QStringLiteral("Jyo_Kikitori"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("助言・聞き取り等データ入力 <文献テスト業務>"));
    EXPECT_EQ(f->lbl_Jyokyo->text(), QStringLiteral("重要種、外来種、特筆すべき種に関する情報"));
    // The place box stays disabled while the row holds no record; typing the record opens it and
    // also enables saving.
    EXPECT_FALSE(f->Txt_Basyo->isEnabled());
    typeRecord(f, 1, QStringLiteral("2026/05/10"), QStringLiteral("鈴木一郎"), QStringLiteral("漁業協同組合"));
    EXPECT_TRUE(f->Txt_Basyo->isEnabled());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    TypeBox(f->Txt_Basyo, QStringLiteral("組合事務所"));
    typeArea(f->Txt_Sidou, QStringLiteral("アユの遡上時期"));
    typeArea(f->Txt_Jyokyou, QStringLiteral("カジカの生息"));
    typeArea(f->Txt_Tokuteisyu, QStringLiteral("特記なし"));
    // Choosing a name fills in the affiliation from the staff list. The second staff member is
    // deliberately placed in row 1, so the check on the stored persons shows that they are
    // numbered by grid row and not by staff order.
    ChooseCell(f->SS_Tanto_, SS_Tanto::ColName, 1, 1, true);
    EXPECT_EQ(f->SS_Tanto_->GetText(SS_Tanto::ColOrganisation, 1), QStringLiteral("水辺研究所"));
    ChooseCell(f->SS_Tanto_, SS_Tanto::ColName, 2, 0, true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The streamed text is evaluated only when the assertion fails, and here a failure means that
    // a message exists, so last() is not reached on an empty list.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // Three boxes fill five columns: カジカの生息 goes to both 重要種などの情報 and 生息状況, and 特記なし to both その他
    // and 重要種に関する情報. A save that wrote one half of a pair would leave the other edition with
    // missing or old text.
    EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 相手氏名, 相手所属, 場所, 指導助言の内容, 重要種などの情報, その他, 生息状況, 重要種に関する情報 "
                                  "FROM T_指導助言聞き取り WHERE 業務コード = ?"),
                   {Value(kProject)}),
              QStringList{QStringLiteral("1|鈴木一郎|漁業協同組合|組合事務所|アユの遡上時期|カジカの生息|特記なし|カジカの生息|特記なし")});
    // The date is compared after conversion, so the check does not depend on the text form in
    // which the database returns it.
    EXPECT_EQ(vb::CDate(scalar(QStringLiteral("SELECT 年月日 FROM T_指導助言聞き取り"))).date(), QDate(2026, 5, 10));
    EXPECT_EQ(persons(), (QStringList{QStringLiteral("1|1|佐藤花子|水辺研究所|NULL|2006"), QStringLiteral("1|2|山田太郎|河川調査社|NULL|2006")}));
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_指導助言聞き取り"), kProject));
    screenshot(f, QStringLiteral("jyo_kikitori.png"));
    f->close();
    QApplication::processEvents();

    // The dam edition reads its own pair.
    exec(QStringLiteral("UPDATE T_指導助言聞き取り SET 生息状況 = 'ダム湖のカジカ'"));
    // Set before the sheet is opened again, since the title, the label and the column to read are
    // all checked straight after opening.
    AppConfig.Systemflag = 1;
    auto* dam = open<Jyo_Kikitori>(QStringLiteral("Jyo_Kikitori"));
    ASSERT_NE(dam, nullptr);
    EXPECT_EQ(dam->windowTitle(), QStringLiteral("助言・聞き取りデータ入力 <文献テスト業務>"));
    EXPECT_EQ(dam->lbl_Jyokyo->text(), QStringLiteral("底生動物の生息状況"));
    EXPECT_EQ(dam->Txt_Jyokyou->toPlainText(), QStringLiteral("ダム湖のカジカ"));
    EXPECT_EQ(dam->SS_Tanto_->GetText(SS_Tanto::ColName, 2), QStringLiteral("山田太郎"));
    // Loading a record fills the same boxes that a user types into, but it must not count as an
    // edit, so saving stays disabled.
    EXPECT_FALSE(dam->Command1[0]->isEnabled());
}

// Times stored with seconds (the boxes show hours and minutes) keep them
// when only the place changes.
TEST_F(InterviewTest, StoredTimesKeepTheirSecondsThroughASaveOfThePlace)
{
    makeProject(2);
    ScriptedMessages boxes;
    auto* f = open<Jyo_Kikitori>(QStringLiteral("Jyo_Kikitori"));
    ASSERT_NE(f, nullptr);
    typeRecord(f, 1, QStringLiteral("2026/05/10"), QStringLiteral("鈴木一郎"), QStringLiteral("漁業協同組合"));
    TypeBox(f->Txt_Basyo, QStringLiteral("組合事務所"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    f->close();
    QApplication::processEvents();
    // 1899-12-30 is day zero of the Visual Basic date type, which is how a time without a date is
    // stored. The seconds are not zero, so a save that wrote back the displayed 09:05 would store
    // 09:05:00 and fail the check below.
    const QDateTime from(QDate(1899, 12, 30), QTime(9, 5, 30)), to(QDate(1899, 12, 30), QTime(10, 40, 15));
    exec(QStringLiteral("UPDATE T_指導助言聞き取り SET 時間1 = ?, 時間2 = ?"), {Value(from), Value(to)});
    f = open<Jyo_Kikitori>(QStringLiteral("Jyo_Kikitori"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->imTime1[0]->text(), QStringLiteral("09:05"));
    EXPECT_EQ(f->imTime1[1]->text(), QStringLiteral("10:40"));
    TypeBox(f->Txt_Basyo, QStringLiteral("漁協の集会所"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // Shows that the second save really took place; otherwise the unchanged times below would
    // prove nothing.
    EXPECT_EQ(vb::CStr(scalar(QStringLiteral("SELECT 場所 FROM T_指導助言聞き取り"))), QStringLiteral("漁協の集会所"));
    EXPECT_EQ(vb::CDate(scalar(QStringLiteral("SELECT 時間1 FROM T_指導助言聞き取り"))).time().toString(QStringLiteral("hh:mm:ss")), QStringLiteral("09:05:30"));
    EXPECT_EQ(vb::CDate(scalar(QStringLiteral("SELECT 時間2 FROM T_指導助言聞き取り"))).time().toString(QStringLiteral("hh:mm:ss")), QStringLiteral("10:40:15"));
}

// Uses one sheet for both refusals. The message count shows which click was refused: it goes to 1
// for the nameless person and stays at 1 when the corrected record is saved.
TEST_F(InterviewTest, TwinRecordsAndPersonsWithoutANameAreRefused)
{
    makeProject(5);
    staff();
    ScriptedMessages boxes;
    auto* f = open<Jyo_Kikitori>(QStringLiteral("Jyo_Kikitori"));
    ASSERT_NE(f, nullptr);
    typeRecord(f, 1, QStringLiteral("2026/05/10"), QStringLiteral("鈴木一郎"), QStringLiteral("漁協"));
    // A person row with an affiliation but no name is incomplete, not empty, so the save is
    // refused with a message and the row is not silently skipped.
    TypeCell(f->SS_Tanto_, SS_Tanto::ColOrganisation, 1, QStringLiteral("所属のみ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("データを入力して下さい。")));
    ChooseCell(f->SS_Tanto_, SS_Tanto::ColName, 1, 0, true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    // The same date, name and affiliation again, with other details.
    typeRecord(f, 2, QStringLiteral("2026/05/10"), QStringLiteral("鈴木一郎"), QStringLiteral("漁協"));
    // A different place does not make the second row a record of its own, because the comparison
    // looks at the identifying columns alone.
    TypeBox(f->Txt_Basyo, QStringLiteral("別の場所"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("内容が重複している行があります。"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_指導助言聞き取り")), 1);
    // The cursor remains on the refused row, where the user has to correct it.
    EXPECT_EQ(f->SS_Aite->ActiveRow(), 2);
}

TEST_F(InterviewTest, PersonMOfOneRecordIsDeletedAlone)
{
    makeProject(6);
    staff();
    // The persons must carry the same table number that the sheet itself writes, as the first test
    // shows; the sheet is expected to find these rows as its own.
    const int32_t tableNo = 2006;
    // Both records get the same two names with the same person numbers. A delete that matched on
    // name or person number without the record number would also remove a person of record 2.
    for (int record : {1, 2}) {
        exec(QStringLiteral("INSERT INTO T_指導助言聞き取り (業務コード, 整列番号, 相手氏名) VALUES (?, ?, ?)"),
             {Value(kProject), Value(record), Value(QStringLiteral("相手%1").arg(record))});
        for (int m : {1, 2})
            exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, テーブル番号, 氏名, 整列番号) VALUES (?, ?, ?, ?, ?)"),
                 {Value(kProject), Value(record), Value(tableNo), Value(m == 1 ? QStringLiteral("山田太郎") : QStringLiteral("佐藤花子")), Value(m)});
    }
    ScriptedMessages boxes;
    auto* f = open<Jyo_Kikitori>(QStringLiteral("Jyo_Kikitori"));
    ASSERT_NE(f, nullptr);
    // The sheet opens on record 1 and shows its two persons. SetActiveCell takes the column first
    // and then the row, so the next line selects person 2.
    ASSERT_EQ(f->SS_Tanto_->LastStaffRow(), 2);
    f->SS_Tanto_->SetActiveCell(SS_Tanto::ColName, 2);
    // Answers are queued before the action that raises the question, because the box is answered
    // while the click is still being handled.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("当方データ\r\n[ 2 ] 行目を削除します。"));
    // The person is gone from the table right after the confirmation, without a click on the save
    // button. Record 1 keeps person 1, and record 2 keeps both.
    EXPECT_EQ(persons(), (QStringList{QStringLiteral("1|1|山田太郎|NULL|NULL|2006"), QStringLiteral("2|1|山田太郎|NULL|NULL|2006"),
                                      QStringLiteral("2|2|佐藤花子|NULL|NULL|2006")}));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Leaving the record asks; No drops the edit and reloads.
    boxes.answer(vbNo);
    f->SS_Aite->SetActiveCell(1, 2);
    QApplication::processEvents();
    EXPECT_EQ(boxes.last().text, QStringLiteral("データが変更されています。\r\n保存しますか？"));
    EXPECT_EQ(f->SS_Tanto_->LastStaffRow(), 2);

    // Deleting record 1 takes its persons; record 2 keeps its own.
    f->SS_Aite->SetActiveCell(1, 1);
    QApplication::processEvents();
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_指導助言聞き取り")), 1);
    // The remaining persons are still filed under number 2. Record 2 moves up to the first grid
    // row, but its stored number is not changed to match, so grid row and record number may
    // differ.
    EXPECT_EQ(persons(), (QStringList{QStringLiteral("2|1|山田太郎|NULL|NULL|2006"), QStringLiteral("2|2|佐藤花子|NULL|NULL|2006")}));
    EXPECT_EQ(f->SS_Aite->GetText(Jyo_Kikitori::ColName, 1), QStringLiteral("相手2"));
}

// Two stored records of one number (a list written elsewhere) share the
// persons filed under it: 削除 of one keeps them for the other, 削除 of the
// last record of the number takes them; the persons of another number stay.
TEST_F(InterviewTest, ARecordDeleteKeepsThePersonsWhileAnotherRecordKeepsTheNumber)
{
    makeProject(6);
    staff();
    const int32_t tableNo = 2006;
    // 甲 and 乙 share number 1, and 丙 has number 2. The persons are linked by number, so the single
    // person stored under 1 belongs to 甲 and 乙 together.
    for (const auto& [order, name] : std::vector<std::pair<int, QString>>{{1, QStringLiteral("甲")}, {1, QStringLiteral("乙")}, {2, QStringLiteral("丙")}})
        exec(QStringLiteral("INSERT INTO T_指導助言聞き取り (業務コード, 整列番号, 相手氏名) VALUES (?, ?, ?)"), {Value(kProject), Value(order), Value(name)});
    for (int record : {1, 2})
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, テーブル番号, 氏名, 整列番号) VALUES (?, ?, ?, ?, 1)"),
             {Value(kProject), Value(record), Value(tableNo), Value(record == 1 ? QStringLiteral("山田太郎") : QStringLiteral("佐藤花子"))});
    ScriptedMessages boxes;
    auto* f = open<Jyo_Kikitori>(QStringLiteral("Jyo_Kikitori"));
    ASSERT_NE(f, nullptr);
    // Selects the row and lets the pending events run first, so that the sheet has taken up the
    // new row before the delete acts on it. The second event run lets the list settle before its
    // rows are read.
    const auto deleteRow = [&](int row) {
        f->SS_Aite->SetActiveCell(Jyo_Kikitori::ColName, row);
        QApplication::processEvents();
        boxes.answer(vbOK);
        QTest::mouseClick(f->Command1[2], Qt::LeftButton);
        QApplication::processEvents();
    };
    // The deletes below go by grid row, so the test stops here if 甲 is not the first of the two.
    ASSERT_EQ(f->SS_Aite->GetText(Jyo_Kikitori::ColName, 1), QStringLiteral("甲"));
    deleteRow(1);
    EXPECT_EQ(rows(QStringLiteral("SELECT 相手氏名 FROM T_指導助言聞き取り WHERE 業務コード = ? ORDER BY 相手氏名"), {Value(kProject)}),
              (QStringList{QStringLiteral("乙"), QStringLiteral("丙")}));
    EXPECT_EQ(persons(), (QStringList{QStringLiteral("1|1|山田太郎|NULL|NULL|2006"), QStringLiteral("2|1|佐藤花子|NULL|NULL|2006")}));
    ASSERT_EQ(f->SS_Aite->GetText(Jyo_Kikitori::ColName, 1), QStringLiteral("乙"));
    // 乙 has moved up, so row 1 now names a different record. It is the last one with number 1, and
    // this time the person under 1 goes too.
    deleteRow(1);
    EXPECT_EQ(rows(QStringLiteral("SELECT 相手氏名 FROM T_指導助言聞き取り WHERE 業務コード = ?"), {Value(kProject)}), QStringList{QStringLiteral("丙")});
    EXPECT_EQ(persons(), QStringList{QStringLiteral("2|1|佐藤花子|NULL|NULL|2006")});
    EXPECT_EQ(f->SS_Aite->GetText(Jyo_Kikitori::ColName, 1), QStringLiteral("丙"));
}

// A record delete is one step: when the record cannot be deleted its
// persons stay, and when its persons cannot be deleted the record stays
// (the retry question answered No); the list on screen keeps the record.
TEST_F(InterviewTest, ARecordDeleteThatFailsAtEitherStepLeavesRecordAndPersons)
{
    makeProject(6);
    staff();
    exec(QStringLiteral("INSERT INTO T_指導助言聞き取り (業務コード, 整列番号, 相手氏名) VALUES (?, 1, '甲')"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, テーブル番号, 氏名, 整列番号) VALUES (?, 1, 2006, '山田太郎', 1)"), {Value(kProject)});
    const QStringList failing = {QStringLiteral("T_指導助言聞き取り"), QStringLiteral("T_調査担当者一覧")};
    int worked = 0;
    for (const QString& table : failing) {
        SCOPED_TRACE(table.toStdString());
        // In SQLite, ABORT undoes the refused statement but leaves earlier statements of the same
        // transaction in force. With two deletes run one after the other, failing each table in
        // turn means that one round has a completed delete to roll back, whichever comes first.
        rawSql(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(table));
        ScriptedMessages boxes;
        // The first answer confirms the delete, and the others decline a retry. The box object is
        // created anew in each round, so leftover answers do not reach the next one.
        boxes.answer(vbOK).answer(vbNo).answer(vbNo).answer(vbNo);
        auto* f = open<Jyo_Kikitori>(QStringLiteral("Jyo_Kikitori"));
        ASSERT_NE(f, nullptr);
        f->SS_Aite->SetActiveCell(Jyo_Kikitori::ColName, 1);
        QApplication::processEvents();
        // Called directly instead of through the button, because the return value is part of what
        // is checked.
        EXPECT_FALSE(f->DeleteKikitoriRecord());
        EXPECT_GE(boxes.count(), 2);  // the question, then the failure
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_指導助言聞き取り")), 1);
        EXPECT_EQ(persons(), QStringList{QStringLiteral("1|1|山田太郎|NULL|NULL|2006")});
        EXPECT_EQ(f->SS_Aite->GetText(Jyo_Kikitori::ColName, 1), QStringLiteral("甲"));
        // The next round creates a trigger of the same name, which would fail if this one still
        // existed; the refusal must also end before the other table is tested.
        rawSql(QStringLiteral("DROP TRIGGER refuse_delete"));
        f->Command1[0]->setEnabled(false);
        f->close();
        QApplication::processEvents();
        ++worked;
    }
    EXPECT_EQ(worked, 2);
}

TEST_F(InterviewTest, TheSummarySheetStampsItsSaveAndReloadsAfterADelete)
{
    makeProject(7, 1, true);
    ScriptedMessages boxes;
    auto* f = open<Bun_Gaiyo>(QStringLiteral("Bun_Gaiyo"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label1[6]->text(), QStringLiteral("調査実施状況"));
    EXPECT_FALSE(f->Txt_Tokutei->isVisible());
    TypeCell(f->SS_Bunken, Bun_Gaiyo::ColTitle, 1, QStringLiteral("ダム湖のプランクトン"));
    TypeCell(f->SS_Bunken, Bun_Gaiyo::ColAuthor, 1, QStringLiteral("高橋"));
    typeArea(f->Txt_Gaiyo, QStringLiteral("毎月採水"));
    QTest::mouseClick(f->Command1[1], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_文献概要記録票"), kProject));
    // The text typed into one box is stored in both 文献の概要 and 調査実施状況. The year was left blank and
    // is stored as 0, and the grid shows that 0 after the save.
    EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 文献名, 発行年1, 文献の概要, 調査実施状況 FROM T_文献概要記録票")),
              QStringList{QStringLiteral("1|ダム湖のプランクトン|0|毎月採水|毎月採水")});
    EXPECT_EQ(f->SS_Bunken->GetText(Bun_Gaiyo::ColYear, 1), QStringLiteral("0"));
    // A second row, twin of the first, is refused.
    TypeCell(f->SS_Bunken, Bun_Gaiyo::ColTitle, 2, QStringLiteral("ダム湖のプランクトン"));
    // The year of this row is left blank while row 1 now shows 0. The two still count as equal, so
    // a blank year is compared as 0; typing 2010 is enough to tell the rows apart.
    TypeCell(f->SS_Bunken, Bun_Gaiyo::ColAuthor, 2, QStringLiteral("高橋"));
    QTest::mouseClick(f->Command1[1], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("内容が重複している行があります。"));
    TypeCell(f->SS_Bunken, Bun_Gaiyo::ColYear, 2, QStringLiteral("2010"));
    QTest::mouseClick(f->Command1[1], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_文献概要記録票")), 2);
    screenshot(f, QStringLiteral("bun_gaiyo.png"));
    f->SS_Bunken->SetActiveCell(1, 1);
    QApplication::processEvents();
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("文献概要データ\r\n[ 1 ] 行目を削除します。"));
    // The remaining record keeps its number 2, although it now stands in the first grid row.
    EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 発行年1 FROM T_文献概要記録票")), QStringList{QStringLiteral("2|2010")});
    // With one record left, the grid still has two rows, one more than there are records.
    EXPECT_EQ(f->SS_Bunken->MaxRows(), 2);
    EXPECT_EQ(f->SS_Bunken->GetText(Bun_Gaiyo::ColYear, 1), QStringLiteral("2010"));
}

// Sheets written elsewhere (an imported data set) may number two records
// alike: 削除 removes the record of the row shown and keeps its twin, on
// screen and stored, on both sheets.
TEST_F(InterviewTest, ADeleteTakesTheRecordShownAndNotItsTwinOfTheSameNumber)
{
    // The same three records go into both tables. The literature sheet then deletes the second
    // twin and the interview sheet the first, so a delete that always took the first or the last
    // match would fail on one of them.
    makeProject(1);
    for (const auto& [order, title] : std::vector<std::pair<int, QString>>{{1, QStringLiteral("甲")}, {1, QStringLiteral("乙")}, {2, QStringLiteral("丙")}}) {
        exec(QStringLiteral("INSERT INTO T_文献概要記録票 (業務コード, 整列番号, 文献名) VALUES (?, ?, ?)"), {Value(kProject), Value(order), Value(title)});
        exec(QStringLiteral("INSERT INTO T_指導助言聞き取り (業務コード, 整列番号, 相手氏名) VALUES (?, ?, ?)"), {Value(kProject), Value(order), Value(title)});
    }
    ScriptedMessages boxes;
    auto* g = open<Bun_Gaiyo>(QStringLiteral("Bun_Gaiyo"));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->SS_Bunken->GetText(Bun_Gaiyo::ColTitle, 2), QStringLiteral("乙"));
    g->SS_Bunken->SetActiveCell(1, 2);
    QApplication::processEvents();
    boxes.answer(vbOK);
    QTest::mouseClick(g->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("文献概要データ\r\n[ 2 ] 行目を削除します。"));
    EXPECT_EQ(rows(QStringLiteral("SELECT 文献名 FROM T_文献概要記録票 WHERE 業務コード = ? ORDER BY 文献名"), {Value(kProject)}),
              (QStringList{QStringLiteral("甲"), QStringLiteral("丙")}));
    EXPECT_EQ(g->SS_Bunken->GetText(Bun_Gaiyo::ColTitle, 1), QStringLiteral("甲"));
    EXPECT_EQ(g->SS_Bunken->GetText(Bun_Gaiyo::ColTitle, 2), QStringLiteral("丙"));
    g->close();

    // Drops what was recorded for the first sheet, so the message checked below comes from the
    // second one.
    boxes.clear();
    auto* j = open<Jyo_Kikitori>(QStringLiteral("Jyo_Kikitori"));
    ASSERT_NE(j, nullptr);
    ASSERT_EQ(j->SS_Aite->GetText(Jyo_Kikitori::ColName, 1), QStringLiteral("甲"));
    j->SS_Aite->SetActiveCell(Jyo_Kikitori::ColName, 1);
    QApplication::processEvents();
    boxes.answer(vbOK);
    QTest::mouseClick(j->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("助言・聞き取り等データ\r\n[ 1 ] 行目を削除します。"));
    EXPECT_EQ(rows(QStringLiteral("SELECT 相手氏名 FROM T_指導助言聞き取り WHERE 業務コード = ? ORDER BY 相手氏名"), {Value(kProject)}),
              (QStringList{QStringLiteral("乙"), QStringLiteral("丙")}));
    EXPECT_EQ(j->SS_Aite->GetText(Jyo_Kikitori::ColName, 1), QStringLiteral("乙"));
    j->close();
}

// The list reports a move when its cursor is already on the row entered:
// はい on leaving a row whose details were edited saves them under the row
// left, never the row entered; いいえ drops them; キャンセル keeps the cursor
// and the typing where they were.
TEST_F(InterviewTest, LeavingARowWithEditedDetailsSavesThemUnderTheRowLeft)
{
    // Each record has its own summary text, so a save under the wrong row would show up as one
    // summary standing in the other record.
    makeProject(1);
    for (const auto& [order, title, summary] : std::vector<std::tuple<int, QString, QString>>{
             {1, QStringLiteral("甲"), QStringLiteral("甲の概要")}, {2, QStringLiteral("乙"), QStringLiteral("乙の概要")}})
        exec(QStringLiteral("INSERT INTO T_文献概要記録票 (業務コード, 整列番号, 文献名, 文献の概要) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(order), Value(title), Value(summary)});
    const auto stored = [this] {
        return rows(QStringLiteral("SELECT 文献名, 文献の概要 FROM T_文献概要記録票 WHERE 業務コード = ? ORDER BY 整列番号"), {Value(kProject)});
    };
    ScriptedMessages boxes;
    auto* f = open<Bun_Gaiyo>(QStringLiteral("Bun_Gaiyo"));
    ASSERT_NE(f, nullptr);
    f->SS_Bunken->SetActiveCell(Bun_Gaiyo::ColTitle, 1);
    QApplication::processEvents();
    ASSERT_EQ(f->Txt_Gaiyo->toPlainText(), QStringLiteral("甲の概要"));

    typeArea(f->Txt_Gaiyo, QStringLiteral("甲の概要 改"));
    // Row 1 is left with a pending edit. By the time the question is handled the cursor is already
    // on row 2, so a save that used the current row would write 甲の概要 改 over the summary of 乙.
    boxes.answer(vbYes);
    f->SS_Bunken->SetActiveCell(Bun_Gaiyo::ColTitle, 2);
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 1) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("甲|甲の概要 改"), QStringLiteral("乙|乙の概要")}));
    EXPECT_EQ(f->SS_Bunken->ActiveRow(), 2);
    EXPECT_EQ(f->Txt_Gaiyo->toPlainText(), QStringLiteral("乙の概要"));

    typeArea(f->Txt_Gaiyo, QStringLiteral("乙の概要 改"));
    boxes.answer(vbCancel);
    f->SS_Bunken->SetActiveCell(Bun_Gaiyo::ColTitle, 1);
    QApplication::processEvents();
    // Cancel has to undo a move that has already happened: the cursor returns to row 2, and the
    // typed text is kept and still waits to be saved.
    EXPECT_EQ(f->SS_Bunken->ActiveRow(), 2);
    EXPECT_EQ(f->Txt_Gaiyo->toPlainText(), QStringLiteral("乙の概要 改"));
    EXPECT_TRUE(f->Command1[1]->isEnabled());

    boxes.answer(vbNo);
    f->SS_Bunken->SetActiveCell(Bun_Gaiyo::ColTitle, 1);
    QApplication::processEvents();
    EXPECT_EQ(f->SS_Bunken->ActiveRow(), 1);
    // The box shows the text saved by the first move, so the details were read again from the
    // stored record. The dropped edit of 乙 leaves no trace in the table.
    EXPECT_EQ(f->Txt_Gaiyo->toPlainText(), QStringLiteral("甲の概要 改"));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("甲|甲の概要 改"), QStringLiteral("乙|乙の概要")}));
    // Three moves by the test bring three questions. Putting the cursor back after the cancel is
    // itself a move, but it must not ask again.
    EXPECT_EQ(boxes.count(), 3);
}

TEST_F(InterviewTest, ThePriorSurveyMenuNamesItselfAndOpensBothSheets)
{
    makeProject(7, 1, true);
    ScriptedMessages boxes;
    auto* menu = open<All_M_BKikitori>(QStringLiteral("All_M_BKikitori"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("動植物プランクトン事前調査様式"));
    EXPECT_EQ(menu->Command1(1)->text(), QStringLiteral("助言・聞き取り  調査票"));
    screenshot(menu, QStringLiteral("all_m_bkikitori.png"));
    QTest::mouseClick(menu->Command1(1), Qt::LeftButton);
    QApplication::processEvents();
    // The menu opens the sheet itself and returns no pointer to it, so the test searches the
    // application's top-level windows by type.
    Jyo_Kikitori* sheet = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Jyo_Kikitori*>(w)) sheet = s;
    ASSERT_NE(sheet, nullptr);
    // The menu is disabled while the sheet is open and enabled again after it closes. The second
    // button can be clicked only after that, because a disabled parent also disables its buttons.
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(sheet->Txt_Tokuteisyu->isVisible());
    sheet->close();
    QApplication::processEvents();
    EXPECT_TRUE(menu->isEnabled());
    QTest::mouseClick(menu->Command1(0), Qt::LeftButton);
    QApplication::processEvents();
    bool summary = false;
    // The summary sheet is not used further, so it is enough to know that a window of its type
    // exists.
    for (QWidget* w : QApplication::topLevelWidgets()) summary = summary || qobject_cast<Bun_Gaiyo*>(w);
    EXPECT_TRUE(summary);
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
