// The plant survey periods as a person uses them: the first period of a new
// project, renumbering with the rounds carried along, the duplicate rule, the
// item boxes of a base-map project and the checks.

#include "PlantFixture.h"
#include "entry/plants/PlantPeriodForm.h"
#include "foundation/UpdateNotices.h"
#include "platform/ui/SpreadGrid.h"
#include "support/KeptSeasonCases.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// The helpers go round the form: they write periods straight into the database and read stored
// numbers and columns back from it. The tests can therefore start from states such as a gap in the
// numbering and compare what the form shows with what it really saved.
class PlantPeriodTest : public fendle::test::PlantFixture {
protected:
    // The number is stored as given, so calls with 1 and 3 leave the gap the renumbering tests
    // need. All item codes are '0', and no stamp is written.
    void period(int no, int season, const QString& dates, const QString& reason = QStringLiteral("開花期"))
    {
        exec(QStringLiteral("INSERT INTO T_植物時期設定 (業務コード, 調査回, 季節コード, 調査時期, 選定根拠, 調査項目コード1, 調査項目コード2, "
                            "調査項目コード4, 調査項目コード5, 調査項目コード6) VALUES (?, ?, ?, ?, ?, '0', '0', '0', '0', '0')"),
             {Value(kProject), Value(no), Value(season), Value(dates), Value(reason)});
    }
    // Gives one number per stored row in ascending order, duplicates included, so comparing the
    // list checks the row count too; a project without rows gives an empty list. The table must
    // have both 業務コード and 調査回. Text in extra follows the WHERE condition directly and so has to
    // begin with a space and AND.
    QList<int> numbers(const QString& table, const QString& extra = QString())
    {
        QList<int> out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 調査回 FROM ") + table + QStringLiteral(" WHERE 業務コード = ?") + extra +
                                               QStringLiteral(" ORDER BY 調査回"),
                                           kRsReadOnly, {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(QStringLiteral("調査回")).Lng();
        return out;
    }
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand for the form to react. When the season is not in the list, the
    // ASSERT leaves this helper only and the calling test runs on.
    static void chooseSeason(Syo_JikiItiran* f, const QString& name)
    {
        const int i = f->Cmb_Kisetu->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        f->Cmb_Kisetu->setCurrentIndex(i);
        Q_EMIT f->Cmb_Kisetu->activated(i);
    }
    // A Null comes back as an empty string, so a caller cannot tell a Null column from one holding
    // empty text.
    QString stored(int no, const QString& column)
    {
        const Value v = db.input().Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM T_植物時期設定 WHERE 業務コード = ? AND 調査回 = ?"),
                                          {Value(kProject), Value(no)});
        return v.isNull() ? QString() : vb::CStr(v);
    }
};

TEST_F(PlantPeriodTest, FirstPeriodOfAFloraProjectStoresRoundOneWithNoItems)
{
    openProject(1, false);
    ScriptedMessages boxes;
    auto* f = show<Syo_JikiItiran>(kStageField);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("植物時期設定"));
    // The list keeps one blank row after the stored periods for a new entry: 1 row with nothing
    // stored, 2 after the first save.
    EXPECT_EQ(f->SS_List->MaxRows(), 1);
    EXPECT_FALSE(f->Frame3->isVisible());
    chooseSeason(f, QStringLiteral("春季"));
    // The free text box is open only for the season その他; the base-map test below sees it enabled.
    EXPECT_FALSE(f->Text1->isEnabled());
    // One character over the limit of 40. The message must quote the actual length, 41, and the
    // refused entry must leave the table empty.
    f->Txt_Jiki->setText(QString(41, QChar(0x3042)));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("(41)文字のデータが入力されました。\r\n全角(40)文字に制限されています。"));
    EXPECT_EQ(rows(QStringLiteral("T_植物時期設定")), 0);
    f->Txt_Jiki->setText(QString(40, QChar(0x3042)));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The count is still 1 from the refusal, so 40 characters passed without a second message.
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(numbers(QStringLiteral("T_植物時期設定")), QList<int>{1});
    // The item boxes are hidden for a flora project, yet their columns must be stored as "0" and
    // not left Null.
    for (const char* c : {"調査項目コード1", "調査項目コード2", "調査項目コード4", "調査項目コード5", "調査項目コード6"})
        EXPECT_EQ(stored(1, QString::fromUtf8(c)), QStringLiteral("0")) << c;
    EXPECT_TRUE(stored(1, QStringLiteral("選定根拠")).isEmpty());
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_植物時期設定"), kProject));
    EXPECT_EQ(f->SS_List->MaxRows(), 2);
    screenshot(f, QStringLiteral("Syo_JikiItiran_flora.png"));
}

TEST_F(PlantPeriodTest, PeriodsOneAndThreeBecomeOneAndTwoWithTheirRounds)
{
    openProject(1, false);
    period(1, 1, QStringLiteral("5月"));
    // Period 3 without a period 2 is the gap. The three inserts that follow hang a round, its
    // setting and a staff row on number 3, and all of them have to move with it.
    period(3, 4, QStringLiteral("10月"));
    exec(QStringLiteral("INSERT INTO T_植物相調査回 (業務コード, 調査地区, 調査回, GISリンクキー) VALUES (?, 1, 3, 'RSF0001')"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_植物相調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 3)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 氏名, 整列番号) VALUES (?, 1, 3, 3029, '植田', 1)"),
         {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = show<Syo_JikiItiran>(kStageField);
    // The gap is noticed as soon as the form loads, before anything is edited.
    EXPECT_TRUE(f->RenumberPending());
    // The list row is not the period number: row 2 shows period 3, whose season code 4 reads 秋季.
    EXPECT_EQ(f->SS_List->GetText(1, 2), QStringLiteral("秋季"));
    f->SS_List->SetActiveCell(1, 2);
    f->Txt_Konkyo->setText(QStringLiteral("結実期"));
    // One save has to do two things: store the edited reason and close the gap. The edit is made
    // on period 3 and must be found under number 2 afterwards.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // The list is in parentheses because the preprocessor would otherwise take the comma between 1
    // and 2 as the end of a macro argument.
    EXPECT_EQ(numbers(QStringLiteral("T_植物時期設定")), (QList<int>{1, 2}));
    EXPECT_EQ(stored(2, QStringLiteral("選定根拠")), QStringLiteral("結実期"));
    // The round of period 3 follows its period, with its setting and staff.
    EXPECT_EQ(numbers(QStringLiteral("T_植物相調査回")), QList<int>{2});
    EXPECT_EQ(numbers(QStringLiteral("T_植物相調査設定")), QList<int>{2});
    EXPECT_EQ(numbers(QStringLiteral("T_調査担当者一覧")), QList<int>{2});
    EXPECT_FALSE(f->RenumberPending());

    // A period the rounds use cannot be deleted.
    boxes.answer(vbOK);
    // The answer is prepared before the click because the message appears while the click is being
    // handled. Row 2 is now period 2, which the moved round uses, so the deletion is refused and
    // both periods stay.
    f->SS_List->SetActiveCell(1, 2);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("この調査時期は調査回で使われているため削除できません。\r\n先に調査回を削除してください。"));
    EXPECT_EQ(numbers(QStringLiteral("T_植物時期設定")), (QList<int>{1, 2}));
}

// The rows that name a round beside their key follow it too: the results of
// a cross-section round (read back by the section and its 調査回) and the
// records of species confirmed outside the districts.
TEST_F(PlantPeriodTest, CrossSectionResultsAndOutsideRecordsFollowTheirRound)
{
    openProject(1, false);
    period(1, 1, QStringLiteral("5月"));
    period(3, 4, QStringLiteral("10月"));
    exec(QStringLiteral("INSERT INTO T_植生断面調査回 (業務コード, 調査地区, 調査回, GISリンクキー) VALUES (?, 1, 3, 'RSD0001')"), {Value(kProject)});
    // The section's ID is not given in the insert above, so it is read back here to tie the result
    // row to its round.
    const Value section = db.input().Scalar(QStringLiteral("SELECT 調査断面ID FROM T_植生断面調査回 WHERE 業務コード = ?"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_植生断面調査結果 (調査断面ID, 調査地区, 調査回, 種名) VALUES (?, 1, 3, 'ヨシ')"), {section});
    // Here the round is an ordinary column beside the row's own key, 入力順2, and it must still
    // change from 3 to 2.
    exec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 入力順2, 種名, 調査回, 季節コード) VALUES (?, 1, 'オギ', 3, 4)"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = show<Syo_JikiItiran>(kStageField);
    f->SS_List->SetActiveCell(1, 2);
    f->Txt_Konkyo->setText(QStringLiteral("結実期"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(numbers(QStringLiteral("T_植物時期設定")), (QList<int>{1, 2}));
    EXPECT_EQ(numbers(QStringLiteral("T_植生断面調査回")), QList<int>{2});
    // The result row was stored without a project code, so it is looked up by its section ID and
    // not through numbers().
    EXPECT_EQ(vb::CLng(db.input().Scalar(QStringLiteral("SELECT 調査回 FROM T_植生断面調査結果 WHERE 調査断面ID = ?"), {section})), 2);
    EXPECT_EQ(numbers(QStringLiteral("T_調査地区外確認状況")), QList<int>{2});
}

TEST_F(PlantPeriodTest, DeletedPeriodLeavesAGapUntilTheNextSave)
{
    openProject(1, false);
    period(1, 1, QStringLiteral("5月"));
    period(2, 2, QStringLiteral("7月"));
    period(3, 4, QStringLiteral("10月"));
    ScriptedMessages boxes;
    auto* f = show<Syo_JikiItiran>(kStageField);
    f->SS_List->SetActiveCell(1, 2);
    // The deletion asks first, and vbOK confirms it. No round uses period 2 here, so it goes
    // through.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    // Deleting does not renumber: 1 and 3 remain and the form only marks the renumbering as
    // pending.
    EXPECT_EQ(numbers(QStringLiteral("T_植物時期設定")), (QList<int>{1, 3}));
    EXPECT_TRUE(f->RenumberPending());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // The save button is shut after the deletion, and a disabled button ignores a click, so a row
    // is picked and edited first.
    f->SS_List->SetActiveCell(1, 1);
    f->Txt_Jiki->setText(QStringLiteral("5月中旬"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // Saving row 1 also closes the gap behind it: old period 3 becomes 2, and its date 10月 shows
    // that it is the same row.
    EXPECT_EQ(numbers(QStringLiteral("T_植物時期設定")), (QList<int>{1, 2}));
    EXPECT_EQ(stored(2, QStringLiteral("調査時期")), QStringLiteral("10月"));
}

TEST_F(PlantPeriodTest, BaseMapDuplicatesAreRefusedWhateverTheirOtherSeasonTextOrWaterItems)
{
    openProject(2, true);
    ScriptedMessages boxes;
    auto* f = show<Syo_JikiItiran>(kStageField);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ダム湖環境基図作成調査時期設定"));
    // A base-map project shows the item boxes that a flora project hides, here with the dam
    // edition's captions.
    EXPECT_TRUE(f->Frame3->isVisible());
    EXPECT_EQ(f->Chk_Chousa[2]->text(), QStringLiteral("水域(河川)調査"));
    EXPECT_EQ(f->Chk_Chousa[4]->text(), QStringLiteral("水域(構造物)調査"));
    chooseSeason(f, QStringLiteral("その他"));
    EXPECT_TRUE(f->Text1->isEnabled());
    f->Text1->setText(QStringLiteral("梅雨明け"));
    f->Txt_Jiki->setText(QStringLiteral("7月下旬"));
    f->Txt_Konkyo->setText(QStringLiteral("植生の繁茂期"));
    f->Chk_Chousa[3]->setChecked(true);  // 植生断面調査
    f->Chk_Chousa[2]->setChecked(true);  // 水域調査
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(1, QStringLiteral("調査項目コード4")), QStringLiteral("1"));
    EXPECT_EQ(stored(1, QStringLiteral("調査項目コード5")), QStringLiteral("1"));
    EXPECT_EQ(stored(1, QStringLiteral("調査項目コード2")), QStringLiteral("0"));
    EXPECT_EQ(f->SS_List->GetText(7, 1), QStringLiteral("1"));
    screenshot(f, QStringLiteral("Syo_JikiItiran_basemap.png"));

    // The same period again, only its other-season text and water item differ.
    f->SS_List->SetActiveCell(1, 2);
    // Row 2 is the blank row after the stored period, so this is a new entry and not an edit of
    // the first one.
    chooseSeason(f, QStringLiteral("その他"));
    f->Text1->setText(QStringLiteral("盛夏"));
    f->Txt_Jiki->setText(QStringLiteral("7月下旬"));
    f->Txt_Konkyo->setText(QStringLiteral("植生の繁茂期"));
    f->Chk_Chousa[3]->setChecked(true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // Season, dates, reason and vegetation item all agree with the first period, and that is
    // enough for a refusal. The differing text 盛夏 and the unticked water item do not count.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("その調査時期はすでに登録されています。"));
    EXPECT_EQ(rows(QStringLiteral("T_植物時期設定")), 1);
    // A different vegetation item makes it another period.
    f->Chk_Chousa[1]->setChecked(true);
    // The entry is still in the boxes after the refusal, so ticking one more item and saving again
    // is enough; no new message appears and the second row is stored.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(rows(QStringLiteral("T_植物時期設定")), 2);
}

// The period shown keeps a stored season the plant list does not offer
// (support/KeptSeasonCases.h), in a flora and a base-map project.
TEST_F(PlantPeriodTest, TheShownPeriodsKeptSeasonCountsAsGivenUntilASeasonIsChosen)
{
    // Counts the completed passes, to be compared with two project kinds times the number of
    // cases.
    int worked = 0;
    for (const int kind : {1, 2}) {
        for (const fendle::test::KeptSeasonCase& c : fendle::test::KeptSeasonCases()) {
            SCOPED_TRACE(QStringLiteral("kind %1: %2").arg(kind).arg(QString::fromUtf8(c.what)).toStdString());
            // Each pass stores its own project, so the rows of the one before are cleared first.
            exec(QStringLiteral("DELETE FROM T_調査基本情報"));
            exec(QStringLiteral("DELETE FROM T_調査対象河川流域"));
            openProject(kind, false);
            // The last two arguments extend the column list and the value list of the insert. Each
            // begins with a comma, and the six values stand in the order of the six columns.
            fendle::test::StoreKeptSeasonRows(db.input(), QStringLiteral("T_植物時期設定"), QStringLiteral("調査時期"), kProject, c,
                                              QStringLiteral(", 選定根拠, 調査項目コード1, 調査項目コード2, 調査項目コード4, 調査項目コード5, 調査項目コード6"),
                                              QStringLiteral(", '開花期', '0', '0', '0', '0', '0'"));
            ScriptedMessages boxes;
            auto* f = show<Syo_JikiItiran>(kStageField);
            // The controls are handed over by position, so their order matters. The lambda queries
            // the table anew at each call and so gives the rows as they are at that moment.
            fendle::test::WorkKeptSeasonCase({f->SS_List, f->Cmb_Kisetu, f->Text1, f->Txt_Jiki, f->Command1[0], f->Command1[2]}, c, boxes,
                                             [&] { return fendle::test::KeptSeasonRows(db.input(), QStringLiteral("T_植物時期設定"), QStringLiteral("調査時期"), kProject); });
            // Close-deletion is switched off so that the explicit delete is what frees the form.
            // The stack is reset and the opener deleted after it, so the next pass starts without
            // windows of this one.
            f->setAttribute(Qt::WA_DeleteOnClose, false);
            delete f;
            FormStack().reset();
            delete opener.data();
            ++worked;
        }
    }
    EXPECT_EQ(worked, static_cast<int>(2 * fendle::test::KeptSeasonCases().size()));
}

}  // namespace
