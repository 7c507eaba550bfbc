/*
 * Runs the input checks on real widgets and compares what a user would notice: the verdict, the
 * message box, where the focus lands and how the text is rewritten. Most checks are rows of one
 * table, whose loop builds a new form per row, lets the row fill in its input and call the check,
 * and then compares the recorded message before the focus and the contents. The later tests keep
 * one form through all their steps, so there a step starts from what the steps before it left
 * behind. Distance checks also depend on the global AppConfig, which their test changes and puts
 * back.
 */
#include "foundation/InputChecks.h"
#include "foundation/FocusMove.h"
#include "foundation/Settings.h"
#include "platform/ui/GridTestForm.h"
#include "support/ScriptedMessages.h"

#include <QComboBox>
#include <functional>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

namespace {

// The grid form with the boxes the checks work on.
struct CheckForm : GridTestForm {
    // The widgets get the form as parent, so Qt deletes them with it and the raw pointers below
    // are valid just as long as the form lives.
    CheckForm()
    {
        // The cast is unchecked: it holds only while the base form, built before this body runs,
        // uses a QVBoxLayout.
        auto* lay = static_cast<QVBoxLayout*>(layout());
        box = new QLineEdit(this);
        // The object name is part of an expected text: a blank Tag is reported with <Txt_Name>.
        box->setObjectName(QStringLiteral("Txt_Name"));
        // The limit counts bytes, two for a full-width character, so 20 is what the messages show
        // as 10 full-width characters.
        SetMaxLength(box, 20);
        // Messages that name the field begin with this Tag, so changing it changes the expected
        // texts.
        SetTag(box, QStringLiteral("調査地区名"));
        start = new DateEdit(this);
        end = new DateEdit(this);
        from = new NumberEdit(this);
        to = new NumberEdit(this);
        // The casts give the braced list a single element type; with three different pointer types
        // the loop would not compile.
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(start), static_cast<QWidget*>(end),
                           static_cast<QWidget*>(from), static_cast<QWidget*>(to)})
            lay->addWidget(w);
        // SetCellType takes no position, so row and column have to be set before it. The time
        // cases rely on column 2 having this type.
        grid->SetRow(-1);
        grid->SetCol(2);
        grid->SetCellType(CellTypeTime);
    }
    QLineEdit* box;
    DateEdit* start;
    DateEdit* end;
    NumberEdit* from;
    NumberEdit* to;
};

// Rows are filled by position, so a new field belongs at the end with a default, or the rows have
// to be changed with it.
struct Case {
    const char* name;
    // Sets the input and calls the check on the same form, so that the loop has nothing to know
    // about either.
    std::function<bool(CheckForm&)> run;
    bool result;
    QString message;                              // empty: no box
    // A function and not a pointer, because the form and its widgets do not exist yet when the
    // table is built.
    std::function<QWidget*(CheckForm&)> focus;    // nullptr: not checked
    std::function<void(CheckForm&)> after = {};   // further checks
};

// The focus widget is the grid itself whichever cell is meant, so the cell is compared here and
// the grid returned for the loop's comparison. Column comes before row. EXPECT is needed: the
// ASSERT macros do not compile in a function that returns a value.
QWidget* gridCell(CheckForm& f, int col, int row)
{
    EXPECT_EQ(f.grid->ActiveCol(), col);
    EXPECT_EQ(f.grid->ActiveRow(), row);
    return f.grid;
}

const QString kRequired = QStringLiteral("データを入力して下さい。");
const QString kBad = QStringLiteral("データが正しくありません。");

}  // namespace

TEST(InputChecks, TableOfCases)
{
    const Case cases[] = {
        {"11 full-width in 20 bytes",
         [](CheckForm& f) {
             // 11 characters of 2 bytes make 22, over the 20 allowed. The message halves both
             // numbers: 22 / 2 = 11 and 20 / 2 = 10.
             f.box->setText(QString(11, QChar(0x3042)));
             return CheckTextLength(f.box, false);
         },
         false,
         QStringLiteral("(11)文字のデータが入力されました。\r\n全角(10)文字に制限されています。"),
         [](CheckForm& f) { return f.box; }},
        {"10 full-width and 1 half-width shows 10.5",
         [](CheckForm& f) {
             // 10 x 2 + 1 = 21 bytes, one too many, and 21 / 2 is shown with its half as 10.5.
             f.box->setText(QString(10, QChar(0x30A2)) + QStringLiteral("a"));
             return CheckTextLength(f.box, false);
         },
         false, QStringLiteral("(10.5)文字のデータが入力されました。\r\n全角(10)文字に制限されています。"),
         [](CheckForm& f) { return f.box; }},
        {"MaxLength 0 accepts any length",
         [](CheckForm& f) {
             // A limit of 0 means no limit to this check: 600 bytes pass. CheckTextByteLength
             // treats the same 0 as an error.
             SetMaxLength(f.box, 0);
             f.box->setText(QString(300, QChar(0x3042)));
             return CheckTextLength(f.box, true);
         },
         true, QString(), nullptr},
        {"required and empty",
         [](CheckForm& f) {
             f.box->clear();
             return CheckTextLength(f.box, true);
         },
         false, kRequired, [](CheckForm& f) { return f.box; }},
        {"grid length over the cell limit",
         [](CheckForm& f) {
             // Six full-width characters are 12 bytes; the 5 in the message stands for a cell
             // limit of 10 bytes.
             f.grid->SetText(1, 3, QStringLiteral("アユカワムツ"));
             return CheckGridTextLength(f.grid, 1, 3, false);
         },
         false, QStringLiteral("(6)文字のデータが入力されました。\r\n全角(5)文字に制限されています。"),
         [](CheckForm& f) { return gridCell(f, 1, 3); }},
        {"30 February is no date",
         [](CheckForm& f) {
             f.grid->SetText(4, 2, QStringLiteral("2017/2/30"));
             return CheckGridDateCell(f.grid, 4, 2, false);
         },
         false, kBad, [](CheckForm& f) { return gridCell(f, 4, 2); }},
        {"2016/4/1 within the bounds is rewritten",
         [](CheckForm& f) {
             f.grid->SetText(4, 1, QStringLiteral("2016/4/1"));
             return CheckGridDateCell(f.grid, 4, 1, false);
         },
         true, QString(), nullptr,
         [](CheckForm& f) { EXPECT_EQ(f.grid->GetText(4, 1), QStringLiteral("2016/04/01")); }},
        {"2017/4/1 beyond the upper bound",
         [](CheckForm& f) {
             // 2016/4/1 passes in this column, so it is the bound that refuses this date and not
             // the way it is written.
             f.grid->SetText(4, 3, QStringLiteral("2017/4/1"));
             return CheckGridDateCell(f.grid, 4, 3, false);
         },
         false, kBad, [](CheckForm& f) { return gridCell(f, 4, 3); }},
        {"time 9:5 becomes 9:05",
         [](CheckForm& f) {
             // The last argument true asks for a time instead of a date. Minutes are filled up to
             // two digits, the hour is not.
             f.grid->SetText(2, 1, QStringLiteral("9:5"));
             return CheckGridDateCell(f.grid, 2, 1, true);
         },
         true, QString(), nullptr,
         [](CheckForm& f) { EXPECT_EQ(f.grid->GetText(2, 1), QStringLiteral("9:05")); }},
        {"a stored time keeps its seconds",
         [](CheckForm& f) {
             // The rewriting drops the hour's leading zero but must not drop the seconds, or a
             // stored time would lose data by being checked.
             f.grid->SetText(2, 1, QStringLiteral("09:05:30"));
             return CheckGridDateCell(f.grid, 2, 1, true);
         },
         true, QString(), nullptr,
         [](CheckForm& f) { EXPECT_EQ(f.grid->GetText(2, 1), QStringLiteral("9:05:30")); }},
        // the check of a cell a text column keeps leaves a stored text as read
        {"a date text without leading zeros is left as it is",
         [](CheckForm& f) {
             // Same input as for CheckGridDateCell above, which turns it into 2016/04/01; here the
             // verdict is the same and the text stays.
             f.grid->SetText(4, 1, QStringLiteral("2016/4/1"));
             return CheckGridDateText(f.grid, 4, 1, false);
         },
         true, QString(), nullptr,
         [](CheckForm& f) { EXPECT_EQ(f.grid->GetText(4, 1), QStringLiteral("2016/4/1")); }},
        {"a time text with seconds is left as it is",
         [](CheckForm& f) {
             f.grid->SetText(2, 1, QStringLiteral("09:05:30"));
             return CheckGridDateText(f.grid, 2, 1, true);
         },
         true, QString(), nullptr,
         [](CheckForm& f) { EXPECT_EQ(f.grid->GetText(2, 1), QStringLiteral("09:05:30")); }},
        {"a date text beyond the upper bound is refused all the same",
         [](CheckForm& f) {
             f.grid->SetText(4, 3, QStringLiteral("2017/4/1"));
             return CheckGridDateText(f.grid, 4, 3, false);
         },
         false, kBad, [](CheckForm& f) { return gridCell(f, 4, 3); }},
        {"a text that is no time is refused",
         [](CheckForm& f) {
             f.grid->SetText(2, 2, QStringLiteral("朝"));
             return CheckGridDateText(f.grid, 2, 2, true);
         },
         false, kBad, [](CheckForm& f) { return gridCell(f, 2, 2); }},
        {"period, both required, start empty",
         [](CheckForm& f) {
             // Each box is followed by its required flag, and the last argument allows equal
             // dates. The focus tells which of the two boxes was found empty.
             f.start->SetStoredValue(Value::null());
             f.end->SetStoredValue(Value(QStringLiteral("2016/6/1")));
             return CheckDatePeriod(f.start, true, f.end, true, true);
         },
         false, kRequired, [](CheckForm& f) { return f.start; }},
        {"period, both required, end empty",
         [](CheckForm& f) {
             f.start->SetStoredValue(Value(QStringLiteral("2016/6/1")));
             f.end->SetStoredValue(Value::null());
             return CheckDatePeriod(f.start, true, f.end, true, true);
         },
         false, kRequired, [](CheckForm& f) { return f.end; }},
        // a stored text (「不明」) is data as it was stored: it fills a required box, and no period is compared with it
        {"period, both required, a stored text at the start",
         [](CheckForm& f) {
             f.start->SetStoredValue(Value(QStringLiteral("不明")));
             f.end->SetStoredValue(Value(QStringLiteral("2016/6/1")));
             return CheckDatePeriod(f.start, true, f.end, true, false);
         },
         true, QString(), nullptr},
        {"period, both required, a stored text at the end",
         [](CheckForm& f) {
             f.start->SetStoredValue(Value(QStringLiteral("2016/6/1")));
             f.end->SetStoredValue(Value(QStringLiteral("不明")));
             return CheckDatePeriod(f.start, true, f.end, true, false);
         },
         true, QString(), nullptr},
        {"period, only start required, a stored text at the start and an open end",
         [](CheckForm& f) {
             // Neither side can be compared here: the start is no date and the end is null, which
             // is accepted because its flag is false.
             f.start->SetStoredValue(Value(QStringLiteral("不明")));
             f.end->SetStoredValue(Value::null());
             return CheckDatePeriod(f.start, true, f.end, false, false);
         },
         true, QString(), nullptr},
        {"period, only start required, open end",
         [](CheckForm& f) {
             f.start->SetStoredValue(Value(QStringLiteral("2016/6/1")));
             f.end->SetStoredValue(Value::null());
             return CheckDatePeriod(f.start, true, f.end, false, false);
         },
         true, QString(), nullptr},
        {"period, equal dates with allow-equal",
         [](CheckForm& f) {
             f.start->SetStoredValue(Value(QStringLiteral("2016/6/1")));
             // Written differently on purpose: the two are equal as dates but not as texts, so a
             // comparison of strings would not see them as equal.
             f.end->SetStoredValue(Value(QStringLiteral("2016/06/01")));
             return CheckDatePeriod(f.start, true, f.end, true, true);
         },
         true, QString(), nullptr},
        {"period, equal dates without allow-equal",
         [](CheckForm& f) {
             f.start->SetStoredValue(Value(QStringLiteral("2016/6/1")));
             f.end->SetStoredValue(Value(QStringLiteral("2016/6/1")));
             return CheckDatePeriod(f.start, true, f.end, true, false);
         },
         false, QStringLiteral("期間の入力に不正があります。"), [](CheckForm& f) { return f.end; }},
        {"grid period, end before start",
         [](CheckForm& f) {
             // Column 4 holds the start and column 1 the end, both in row 4. The end is not
             // required, but once filled it is compared, and the focus goes to its cell.
             f.grid->SetText(4, 4, QStringLiteral("2016/07/01"));
             f.grid->SetText(1, 4, QStringLiteral("2016/06/30"));
             return CheckGridPeriod(f.grid, 4, 4, true, 1, false, true);
         },
         false, QStringLiteral("期間の入力に不正があります。"), [](CheckForm& f) { return gridCell(f, 1, 4); }},
        {"velocity 3 and 3 with no-equal",
         [](CheckForm& f) {
             // Equal values have a message of their own, different from the one for a reversed
             // range in the next case.
             f.from->SetStoredValue(3);
             f.to->SetStoredValue(3);
             return CheckVelocityRange(f.from, true, f.to, true, true, true);
         },
         false, QStringLiteral("同一の流速は入力できません。"), [](CheckForm& f) { return f.to; }},
        {"velocity to below from",
         [](CheckForm& f) {
             f.from->SetStoredValue(5);
             f.to->SetStoredValue(3);
             return CheckVelocityRange(f.from, true, f.to, true, false, false);
         },
         false, QStringLiteral("流速の入力に不正があります。"), [](CheckForm& f) { return f.to; }},
        {"velocity open to value",
         [](CheckForm& f) {
             f.from->SetStoredValue(5);
             f.to->SetStoredValue(Value::null());
             return CheckVelocityRange(f.from, true, f.to, false, false, false);
         },
         true, QString(), nullptr},
        {"combo cell without a choice",
         [](CheckForm& f) { return CheckGridRequired(f.grid, 3, 2); }, false, kRequired,
         [](CheckForm& f) { return gridCell(f, 3, 2); }},
        {"combo cell with a choice",
         [](CheckForm& f) {
             f.grid->SetText(3, 2, QStringLiteral("回遊魚"));
             return CheckGridRequired(f.grid, 3, 2);
         },
         true, QString(), nullptr},
        {"RequireText on an empty combo box",
         [](CheckForm& f) {
             auto* cb = new QComboBox(&f);
             cb->addItem(QStringLiteral("春"));
             // Qt selects the first item added to an empty combo box, so without this the box
             // would already have a choice and pass.
             cb->setCurrentIndex(-1);
             // A child created after its form was shown stays hidden until shown itself, and a
             // hidden widget cannot receive the focus.
             cb->show();
             // The form is all that the run and focus functions share, so the new box is handed
             // over in a property, as a QObject pointer that can be cast back.
             f.setProperty("combo", QVariant::fromValue(static_cast<QObject*>(cb)));
             return RequireText(cb);
         },
         false, kRequired,
         [](CheckForm& f) { return qobject_cast<QWidget*>(f.property("combo").value<QObject*>()); }},
        {"date text box reformatted",
         [](CheckForm& f) {
             f.box->setText(QStringLiteral("2016/4/1"));
             return CheckDateTextBox(f.box, false);
         },
         true, QString(), nullptr,
         [](CheckForm& f) { EXPECT_EQ(f.box->text(), QStringLiteral("2016/04/01")); }},
        {"FormatDateTextBox names the field by its Tag",
         [](CheckForm& f) {
             f.box->setText(QStringLiteral("あした"));
             // The call's outcome is seen in the message and the text; the constant returned
             // afterwards merely matches the result column.
             FormatDateTextBox(f.box, false);
             return false;
         },
         false, QStringLiteral("調査地区名のデータは正しくありません。"), [](CheckForm& f) { return f.box; }},
        {"FormatDateTextBox without Tag",
         [](CheckForm& f) {
             SetTag(f.box, QString());
             f.box->setText(QStringLiteral("あした"));
             FormatDateTextBox(f.box, false);
             return false;
         },
         false, QStringLiteral("Tagプロパティが空白です。<Txt_Name>"), nullptr},
        {"FormatDateTextBox of a good date",
         [](CheckForm& f) {
             // A good date gets the long form with 年, 月 and 日 here, while CheckDateTextBox writes
             // the same input as 2016/04/01.
             f.box->setText(QStringLiteral("2016/4/1"));
             FormatDateTextBox(f.box, false);
             return true;
         },
         true, QString(), nullptr,
         [](CheckForm& f) { EXPECT_EQ(f.box->text(), QStringLiteral("2016年04月01日")); }},
        {"FormatGridDateCell names the column and row",
         [](CheckForm& f) { 
             // The message takes 採集日 from column 4 and the 5 from the row, so both arguments show
             // in the text.
             f.grid->SetText(4, 5, QStringLiteral("13月"));
             return FormatGridDateCell(f.grid, 4, 5, false);
         },
         false, QStringLiteral("採集日(5行目)のデータは正しくありません。"), nullptr},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case keeps a cleared Tag or a limit of 0 from reaching the next one.
        CheckForm f;
        // QApplication::focusWidget() reports a widget of the active window, so the form has to be
        // active before the focus can be compared.
        f.showActive();
        // The focus starts outside the checked widgets; finding it on one of them later shows that
        // the check moved it.
        f.name->setFocus();
        ScriptedMessages msgs;
        EXPECT_EQ(c.run(f), c.result);
        if (c.message.isEmpty()) {
            EXPECT_EQ(msgs.count(), 0);
        } else {
            // ASSERT because last() needs a recorded message. It leaves the whole test, so the
            // cases after a failing one do not run.
            ASSERT_EQ(msgs.count(), 1);
            EXPECT_EQ(msgs.last().text, c.message);
            EXPECT_EQ(msgs.last().title, QStringLiteral("エラーメッセージ"));
            EXPECT_EQ(msgs.last().icon(), vbCritical);
        }
        if (c.focus) {
            EXPECT_EQ(QApplication::focusWidget(), c.focus(f));
        }
        if (c.after) c.after(f);
    }
}

// The pair 5 and 3, refused as a velocity range, passes as a distance range under both settings,
// as does an empty box marked required.
TEST(InputChecks, DistancePairsPassInBothEditions)
{
    CheckForm f;
    f.showActive();
    ScriptedMessages msgs;
    // AppConfig is shared with other tests. The value is put back at the end, which is reached
    // even after a failed EXPECT, since that does not leave the function; an ASSERT in the loop
    // would.
    const int saved = AppConfig.Systemflag;
    for (int edition : {0, 1}) {
        AppConfig.Systemflag = edition;
        // Has to be set again in each round, because the round before ended with this box set to
        // null.
        f.from->SetStoredValue(5);
        f.to->SetStoredValue(3);
        EXPECT_TRUE(CheckDistanceRange(f.from, true, f.to, true, false, false));
        EXPECT_TRUE(CheckDistanceRange(f.from, true, f.to, true, false, true));
        f.grid->SetText(1, 1, QStringLiteral("5"));
        f.grid->SetText(5, 1, QStringLiteral("3"));
        EXPECT_TRUE(CheckGridDistanceRange(f.grid, 1, 1, true, 5, true, false, false));
        f.from->SetStoredValue(Value::null());
        EXPECT_TRUE(CheckDistanceRange(f.from, true, f.to, true, false, false)) << "required but empty";
    }
    AppConfig.Systemflag = saved;
    EXPECT_EQ(msgs.count(), 0);
}

TEST(TextLength, ByteLengthAndTheTagMessage)
{
    // Three full-width characters and two digits: 3 x 2 + 2 = 8.
    EXPECT_EQ(GetByteLength(QStringLiteral("アユ科12")), 8);
    EXPECT_EQ(GetByteLength(Value::null()), 0);
    EXPECT_EQ(GetByteLength(QStringLiteral("ｱﾕ")), 2) << "half-width katakana count 1";
    // 40000 x 2 = 80000, more than the 65535 an unsigned 16-bit number can hold.
    const QString longText(40000, QChar(0x3042));
    EXPECT_EQ(GetByteLength(longText), 80000) << "beyond a 16-bit count";

    CheckForm f;
    f.showActive();
    f.name->setFocus();
    ScriptedMessages msgs;
    SetMaxLength(f.box, 10);
    // 6 x 2 = 12 bytes against a limit of 10.
    f.box->setText(QString(6, QChar(0x30A2)));
    EXPECT_FALSE(CheckTextByteLength(f.box));
    EXPECT_EQ(msgs.last().text, QStringLiteral("調査地区名の文字数がオーバーしています。"));
    EXPECT_EQ(QApplication::focusWidget(), f.box);

    // The text is still too long, but with the Tag blank there is no name to report it under, and
    // the blank Tag is reported instead.
    SetTag(f.box, QString());
    EXPECT_FALSE(CheckTextByteLength(f.box));
    EXPECT_EQ(msgs.last().text, QStringLiteral("Tagプロパティが空白です。<Txt_Name>"));
    // The Tag is still blank, so this also fixes the order: a limit of 0 is reported ahead of a
    // blank Tag.
    SetMaxLength(f.box, 0);
    EXPECT_FALSE(CheckTextByteLength(f.box));
    EXPECT_EQ(msgs.last().text, QStringLiteral("最大文字数の指定が０です。"));

    f.grid->SetText(1, 2, QStringLiteral("アユカワムツ"));
    EXPECT_FALSE(CheckGridTextByteLength(f.grid, 1, 2));
    EXPECT_EQ(msgs.last().text, QStringLiteral("和名(2行目)の文字数がオーバーしています。"));
    // Unlike the text box, a cell with a limit of 0 passes although the message appears. The text
    // compared before was the one for 和名, so this message comes from this call.
    f.grid->SetText(2, 2, QStringLiteral("12"));
    EXPECT_TRUE(CheckGridTextByteLength(f.grid, 2, 2));
    EXPECT_EQ(msgs.last().text, QStringLiteral("最大文字数の指定が０です。"));
}
