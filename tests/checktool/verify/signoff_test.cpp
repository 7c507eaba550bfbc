// The verifier sign-off window as the ordering party uses it (typing, the
// save button, the boxes it answers), the row it keeps in 一次チェック照査者,
// and the sign-off record the export and the printed form read from it.

#include "checktool/verify/VerifyFixture.h"

#include "checktool/shell/ToolWindows.h"
#include "checktool/verify/VerifierSignOff.h"
#include "checktool/verify/VerifierSignOffForm.h"
#include "platform/ui/FieldEdits.h"

#include <QLineEdit>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// Drives the sign-off window from the keyboard and mouse and compares three things after a save:
// the message boxes that came up, the state of the window, and the row read straight from the
// input database. SetUp starts the main window, and open() reaches the sign-off window from there.
// The window loads the stored row when it opens, so tests that need existing data insert it before
// calling open(). A test that opens the window twice goes through close() in between, so that the
// second look shows what was stored and not what was typed.
class ShousaTest : public VerifyFixture {
public:
    void SetUp() override
    {
        VerifyFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so the failure
        // has to be asked for here before going on.
        if (HasFatalFailure()) return;
        w = startIn(0);
        ASSERT_TRUE(w);
    }
    // Opens the window from f_Main's ordering-party panel.
    f_Shousa* open()
    {
        QTest::mouseClick(w->optMode[0], Qt::LeftButton);
        QTest::mouseClick(w->cmdSyousa, Qt::LeftButton);
        auto* s = qobject_cast<f_Shousa*>(FindToolWindow(QStringLiteral("f_Shousa")));
        // ASSERT cannot be used in a function that returns a value, so a missing window is handed
        // back as null and the callers assert it. The wait matters for the later focus checks,
        // which need a window that is really shown.
        if (s) {
            EXPECT_TRUE(fendle::test::WaitExposed(s));
        }
        return s;
    }
    static void close(f_Shousa* s)
    {
        s->close();
        // A window deleted through deleteLater would otherwise still exist when open() looks for
        // it by name. The pointer must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void retype(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        // Backspace over the selection is an edit as a user makes it, unlike setText. With an
        // empty text this key press is all that happens, which is how a name gets cleared.
        QTest::keyClick(box, Qt::Key_Backspace);
        type(box, text);
    }
    static int rows() { return vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM 一次チェック照査者"))); }
    static Value cell(int no, const QString& column)
    {
        // A column name cannot be bound as a parameter, so it is set into the statement in
        // brackets, while the row number is bound.
        return AppDb.InputDb->Scalar(QStringLiteral("SELECT [%1] FROM 一次チェック照査者 WHERE 整理番号 = ?").arg(column), {Value(no)});
    }

    f_Main* w = nullptr;
};

TEST_F(ShousaTest, TheFirstSaveMakesRowOneAndLaterSavesOverwriteIt)
{
    f_Shousa* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("一次チェックシステム－照査実施者"));
    // At 15 twips to the pixel, 6555 / 15 = 437 and 2415 / 15 = 161.
    EXPECT_EQ(s->size(), QSize(437, 161));  // 6555 x 2415 twips
    EXPECT_FALSE(s->cmdSave->isEnabled());
    EXPECT_TRUE(s->deHSDate->text().isEmpty());
    // the database manager lies below the visible area
    EXPECT_GE(s->txtHKName->geometry().top(), s->height());
    EXPECT_EQ(MaxLength(s->txtHSName), 100);
    EXPECT_EQ(rows(), 0);

    type(s->deHSDate, QStringLiteral("2017/3/1"));
    EXPECT_TRUE(s->cmdSave->isEnabled());
    type(s->txtHSName, QStringLiteral("照査　一郎"));
    type(s->txtHTName, QStringLiteral("担当　花子"));
    // This box lies outside the visible area, so its text is set directly; the save must still
    // write it with the others.
    s->txtHKName->setText(QStringLiteral("管理　次郎"));
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(s->cmdSave->isEnabled());
    ASSERT_EQ(rows(), 1);
    // The date is typed without leading zeros but stored as a date value, so it compares as one.
    EXPECT_EQ(cell(1, QStringLiteral("照査日")), Value(QDate(2017, 3, 1)));
    EXPECT_EQ(cell(1, QStringLiteral("照査者")), Value(QStringLiteral("照査　一郎")));
    EXPECT_EQ(cell(1, QStringLiteral("担当者")), Value(QStringLiteral("担当　花子")));
    EXPECT_EQ(cell(1, QStringLiteral("DB管理責任者")), Value(QStringLiteral("管理　次郎")));

    // a later save overwrites row 1
    retype(s->txtHTName, QStringLiteral("担当　三郎"));
    retype(s->deHSDate, QStringLiteral("2018/04/02"));
    ASSERT_TRUE(s->cmdSave->isEnabled());
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cell(1, QStringLiteral("担当者")), Value(QStringLiteral("担当　三郎")));
    EXPECT_EQ(cell(1, QStringLiteral("照査日")), Value(QDate(2018, 4, 2)));
    screenshot(s, QStringLiteral("f_Shousa.png"));
    close(s);

    // opened again, it shows the row, the hidden manager included
    s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->deHSDate->text(), QStringLiteral("2018/04/02"));
    EXPECT_EQ(s->txtHSName->text(), QStringLiteral("照査　一郎"));
    EXPECT_EQ(s->txtHTName->text(), QStringLiteral("担当　三郎"));
    EXPECT_EQ(s->txtHKName->text(), QStringLiteral("管理　次郎"));
    EXPECT_FALSE(s->cmdSave->isEnabled());

    // the record the export and the printed form read
    ShousaData sign;
    // The stored date comes back as text with leading zeros, 2 April 2018 as 2018/04/02.
    ASSERT_TRUE(GetShousaData(sign));
    EXPECT_EQ(sign.HSDate, QStringLiteral("2018/04/02"));
    EXPECT_EQ(sign.HSName, QStringLiteral("照査　一郎"));
    EXPECT_EQ(sign.HTName, QStringLiteral("担当　三郎"));
    EXPECT_EQ(sign.HKName, QStringLiteral("管理　次郎"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ShousaTest, NamesAreLimitedTo100BytesOfTheShiftJisText)
{
    struct Case {
        QString text;
        int bytes;  // 0: passes
    };
    const QString full = QStringLiteral("照");
    // A kanji takes two bytes and an ASCII letter one: 50 kanji make 100 and pass, 51 make 102; 98
    // letters and a kanji make 100, 99 and a kanji 101. No text here is longer than 100
    // characters, so a limit on characters would let them all through.
    const Case cases[] = {
        {full.repeated(50), 0},
        {full.repeated(51), 102},
        {QString(98, u'a') + full, 0},
        {QString(99, u'a') + full, 101},
        {QStringLiteral("ｱ").repeated(98) + full, 0},  // half-width katakana: one byte each
        {QStringLiteral("ｱ").repeated(99) + full, 101},
        {QString(), 0},
    };
    f_Shousa* s = open();
    ASSERT_TRUE(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        boxes.clear();
        s->txtHTName->setText(c.text);
        // The focus is moved away first, so that finding it on the name box afterwards shows that
        // the check put it there.
        s->cmdSave->setFocus();
        EXPECT_EQ(CheckByteLen(s->txtHTName, false), c.bytes == 0);
        if (c.bytes == 0) {
            EXPECT_EQ(boxes.count(), 0);
            continue;
        }
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("(%1)バイトのデータが入力されました。\r\n(100)バイトまでに制限されています。")
                                         .arg(c.bytes));
        EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
        EXPECT_EQ(boxes.last().icon(), vbCritical);
        EXPECT_EQ(QApplication::focusWidget(), s->txtHTName);
    }
    // required and empty
    boxes.clear();
    s->txtHSName->clear();
    // The second argument makes the box required; with false, the empty text in the table above
    // passes.
    EXPECT_FALSE(CheckByteLen(s->txtHSName, true));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));

    // through the save button: the long name is refused and nothing is written
    boxes.clear();
    // With the other name empty, the message and the focus below can come from txtHSName alone.
    s->txtHTName->clear();
    type(s->deHSDate, QStringLiteral("2017/03/01"));
    type(s->txtHSName, full.repeated(51));
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("(102)バイト")));
    EXPECT_EQ(QApplication::focusWidget(), s->txtHSName);
    EXPECT_TRUE(s->cmdSave->isEnabled());
    EXPECT_EQ(rows(), 0);
}

TEST_F(ShousaTest, ANameStoredTooLongIsLoadedWholeAndCaughtAtTheSave)
{
    // filled by other means: the hidden manager's name holds 101 characters
    AppDb.InputDb->Execute(QStringLiteral("INSERT INTO 一次チェック照査者 (整理番号, 照査日, DB管理責任者) VALUES (1, ?, ?)"),
                           {Value(QDate(2016, 5, 1)), Value(QString(101, u'x'))});
    f_Shousa* s = open();
    ASSERT_TRUE(s);
    // Loading does not cut the text at the limit of 100, so the stored value is not shortened
    // unseen.
    EXPECT_EQ(s->txtHKName->text(), QString(101, u'x'));
    // A valid name is typed in another box, yet the save also checks the hidden one and is refused
    // because of it.
    type(s->txtHSName, QStringLiteral("照査　一郎"));
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("(101)バイト")));
    // The refusal holds for the whole row: the valid name is not written either.
    EXPECT_TRUE(cell(1, QStringLiteral("照査者")).isNull());
    EXPECT_EQ(cell(1, QStringLiteral("DB管理責任者")), Value(QString(101, u'x')));
}

// A date stored outside what the box takes typed (1900 to 2999) is shown and,
// when only a name changes, saved as stored: the check asks for no date.
TEST_F(ShousaTest, AStoredDateOutsideTheTypedRangeComesBackAsStored)
{
    AppDb.InputDb->Execute(QStringLiteral("INSERT INTO 一次チェック照査者 (整理番号, 照査日, 照査者) VALUES (1, ?, '照査　一郎')"),
                           {Value(QDate(1850, 1, 1))});
    f_Shousa* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->deHSDate->text(), QStringLiteral("1850/01/01"));
    // The date box is left untouched, so the save has to carry the loaded date through unchanged.
    retype(s->txtHSName, QStringLiteral("照査　次郎"));
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    // Prints the text of an unexpected box on failure; the count is tested first because there may
    // be no last box.
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(cell(1, QStringLiteral("照査者")), Value(QStringLiteral("照査　次郎")));
    EXPECT_EQ(cell(1, QStringLiteral("照査日")), Value(QDate(1850, 1, 1)));
}

TEST_F(ShousaTest, AClearedNameIsStoredAsNullAndLoadsEmpty)
{
    f_Shousa* s = open();
    ASSERT_TRUE(s);
    type(s->deHSDate, QStringLiteral("2017/03/01"));
    type(s->txtHSName, QStringLiteral("照査　一郎"));
    type(s->txtHTName, QStringLiteral("担当　花子"));
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    ASSERT_EQ(rows(), 1);
    EXPECT_TRUE(cell(1, QStringLiteral("DB管理責任者")).isNull());  // never typed
    retype(s->txtHSName, QString());
    // Makes sure the key press really emptied the box, since the null expected below depends on
    // it.
    ASSERT_TRUE(s->txtHSName->text().isEmpty());
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    // An empty box is written as null and not as an empty string; the other name in the row keeps
    // its value.
    EXPECT_TRUE(cell(1, QStringLiteral("照査者")).isNull());
    EXPECT_EQ(cell(1, QStringLiteral("担当者")), Value(QStringLiteral("担当　花子")));
    close(s);

    s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->txtHSName->text().isEmpty());
    EXPECT_EQ(s->txtHTName->text(), QStringLiteral("担当　花子"));
    ShousaData sign;
    ASSERT_TRUE(GetShousaData(sign));
    // The null columns read back as empty strings, and the read still succeeds.
    EXPECT_TRUE(sign.HSName.isEmpty());
    EXPECT_TRUE(sign.HKName.isEmpty());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ShousaTest, AnEmptyDateBlocksTheSaveBeforeTheNamesAreLookedAt)
{
    f_Shousa* s = open();
    ASSERT_TRUE(s);
    type(s->txtHSName, QStringLiteral("照").repeated(60));  // too long, but not looked at
    ASSERT_TRUE(s->cmdSave->isEnabled());
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    // Sixty kanji make 120 bytes and would bring up the length message. A single box about the
    // date shows that the date is checked first and that the save stops there.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("発注者側照査日を入力してください。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_EQ(QApplication::focusWidget(), s->deHSDate);
    EXPECT_TRUE(s->cmdSave->isEnabled());
    EXPECT_EQ(rows(), 0);
}

TEST_F(ShousaTest, EnterSavesNothingAnywhereInTheWindow)
{
    f_Shousa* s = open();
    ASSERT_TRUE(s);
    type(s->deHSDate, QStringLiteral("2017/03/01"));
    type(s->txtHSName, QStringLiteral("照査　一郎"));
    // Date and name are valid and the button is enabled, so a save set off by a key would leave a
    // row behind. The button itself is among the targets because it could take the key as a click.
    for (QWidget* target : {static_cast<QWidget*>(s->txtHSName), static_cast<QWidget*>(s->deHSDate),
                            static_cast<QWidget*>(s->cmdSave)}) {
        target->setFocus();
        // Return and the keypad's Enter are different keys in Qt, so both are tried.
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
    }
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(s->cmdSave->isEnabled());
    EXPECT_EQ(s->txtHSName->text(), QStringLiteral("照査　一郎"));
}

TEST_F(ShousaTest, AWriteThatFailsKeepsSaveEnabledAndTheRowUnchanged)
{
    f_Shousa* s = open();
    ASSERT_TRUE(s);
    type(s->deHSDate, QStringLiteral("2017/03/01"));
    type(s->txtHSName, QStringLiteral("照査　一郎"));
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    // The row has to exist before the trigger is made: the trigger acts on updates, and the first
    // save is an insert.
    ASSERT_EQ(rows(), 1);
    // another program makes every change of the row fail
    rawSql(QStringLiteral("CREATE TRIGGER t_refuse BEFORE UPDATE ON 一次チェック照査者 "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    retype(s->txtHSName, QStringLiteral("照査　二郎"));
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_TRUE(s->cmdSave->isEnabled());
    // The typed name stays in the box, so the user can save again without entering it anew.
    EXPECT_EQ(s->txtHSName->text(), QStringLiteral("照査　二郎"));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cell(1, QStringLiteral("照査者")), Value(QStringLiteral("照査　一郎")));
    // The failed write must not leave its transaction open, or later writes would end up inside
    // it.
    EXPECT_EQ(AppDb.DbWorkspace->TransactionDepth(), 0);
    // once the table takes writes again the same click saves
    rawSql(QStringLiteral("DROP TRIGGER t_refuse"));
    // Nothing is retyped here: the text kept from the failed attempt is what gets stored.
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    EXPECT_FALSE(s->cmdSave->isEnabled());
    EXPECT_EQ(cell(1, QStringLiteral("照査者")), Value(QStringLiteral("照査　二郎")));
}

TEST_F(ShousaTest, TheRowWithTheLowestNumberIsReadAndWrittenWhenThereAreSeveral)
{
    // an empty table: the record stays empty and the read succeeds
    ShousaData sign;
    // A value set beforehand shows that an empty table leaves the record as it was, so a caller
    // that reuses a record can still hold old values after a successful read.
    sign.HSName = QStringLiteral("前の値");
    ASSERT_TRUE(GetShousaData(sign));
    EXPECT_EQ(sign.HSName, QStringLiteral("前の値"));  // nothing read into it
    ShousaData fresh;
    ASSERT_TRUE(GetShousaData(fresh));
    EXPECT_TRUE(fresh.HSDate.isEmpty() && fresh.HSName.isEmpty() && fresh.HTName.isEmpty() && fresh.HKName.isEmpty());

    // rows filled by other means, the higher number first
    for (const auto& [no, name] : {std::pair{7, QStringLiteral("七番")}, std::pair{3, QStringLiteral("三番")}})
        AppDb.InputDb->Execute(QStringLiteral("INSERT INTO 一次チェック照査者 (整理番号, 照査日, 照査者) VALUES (?, ?, ?)"),
                               {Value(no), Value(QDate(2016, 5, no)), Value(name)});
    // Number 3 was inserted second, so the order of insertion does not decide. The day of the date
    // equals the row number, so 2016/05/03 confirms which row was read.
    ASSERT_TRUE(GetShousaData(sign));
    EXPECT_EQ(sign.HSName, QStringLiteral("三番"));
    EXPECT_EQ(sign.HSDate, QStringLiteral("2016/05/03"));
    EXPECT_TRUE(sign.HTName.isEmpty());

    f_Shousa* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->txtHSName->text(), QStringLiteral("三番"));
    retype(s->txtHSName, QStringLiteral("三番改"));
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    // The save goes back to the row that was loaded, number 3, and not to a fixed number 1; the
    // count of two below shows that no row was added.
    EXPECT_EQ(cell(3, QStringLiteral("照査者")), Value(QStringLiteral("三番改")));
    EXPECT_EQ(cell(7, QStringLiteral("照査者")), Value(QStringLiteral("七番")));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
}  // namespace fendle::test
