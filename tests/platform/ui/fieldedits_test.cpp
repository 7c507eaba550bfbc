#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <tuple>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace fendle;

TEST(NumberEdit, FormatsOfTheForms)
{
    struct Case {
        QString format;
        double value;
        QString text;
    } cases[] = {
        {QStringLiteral("0"), 7, QStringLiteral("7")},         {QStringLiteral("00"), 7, QStringLiteral("07")},
        {QStringLiteral("000"), 7, QStringLiteral("007")},     {QStringLiteral("##0"), 0, QStringLiteral("0")},
        {QStringLiteral("###0"), 1234, QStringLiteral("1234")}, {QStringLiteral("####0"), 99999, QStringLiteral("99999")},
        {QStringLiteral("###0.0"), 12.25, QStringLiteral("12.2")}, {QStringLiteral("###0.0"), -9999.9, QStringLiteral("-9999.9")},
        {QStringLiteral("###0.0"), 3, QStringLiteral("3.0")},
    };
    for (const auto& c : cases) {
        NumberEdit e;
        e.SetFormat(c.format);
        ASSERT_TRUE(e.SetStoredValue(c.value)) << c.format.toStdString();
        EXPECT_EQ(e.text(), c.text) << c.format.toStdString();
    }
}

namespace {

// A shown form with two number boxes: the one tried and the next to go to.
struct TwoBoxForm {
    QWidget form;
    NumberEdit* box;
    NumberEdit* next;
    explicit TwoBoxForm(const QString& format)
    {
        auto* lay = new QVBoxLayout(&form);
        box = new NumberEdit(&form);
        next = new NumberEdit(&form);
        lay->addWidget(box);
        lay->addWidget(next);
        box->SetFormat(format);
        form.show();
        form.activateWindow();
    }
    bool active() { return fendle::test::WaitActive(&form); }
};

}  // namespace

TEST(NumberEdit, NullRangeAndTyping)
{
    TwoBoxForm f(QStringLiteral("###0.0"));
    NumberEdit* e = f.box;
    NumberEdit* other = f.next;
    ASSERT_TRUE(f.active());
    EXPECT_TRUE(e->GetValue().isNull());
    QSignalSpy changed(e, &NumberEdit::ValueChanged);
    fendle::test::ScriptedMessages boxes;
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(e->GetValue().rawNumber(), 12.5);
    EXPECT_GE(changed.count(), 1);
    other->setFocus();
    EXPECT_EQ(e->text(), QStringLiteral("12.5"));
    EXPECT_EQ(boxes.count(), 0);

    // A text the box cannot hold is refused whole when the box is left:
    // every key stays as typed meanwhile (no number nobody typed: 12.57 is
    // never 12.5, 1.275 never 1275), the box says so and the value from
    // before comes back.
    for (const char* typed : {"12.57", "123456", "-10000", "12a", "1..5"}) {
        SCOPED_TRACE(typed);
        boxes.clear();
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(typed)) << "the box shows every key as typed";
        EXPECT_DOUBLE_EQ(e->GetValue().rawNumber(), 12.5) << "what leaving will keep";
        other->setFocus();
        EXPECT_EQ(e->text(), QStringLiteral("12.5"));
        EXPECT_DOUBLE_EQ(e->GetValue().rawNumber(), 12.5);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("データが正しくありません。"));
    }
    // A whole-number box: 12.75 is refused, never 1275; 3.0 is 3.
    TwoBoxForm whole(QStringLiteral("####0"));
    ASSERT_TRUE(whole.active());
    for (const auto& [typed, kept, told] : {std::tuple{"12.75", "", true}, std::tuple{"3.0", "3", false}, std::tuple{"1275", "1275", false}}) {
        SCOPED_TRACE(typed);
        boxes.clear();
        whole.box->setFocus();
        whole.box->selectAll();
        QTest::keyClicks(whole.box, QString::fromLatin1(typed));
        whole.next->setFocus();
        EXPECT_EQ(whole.box->text(), QString::fromLatin1(kept));
        EXPECT_EQ(boxes.count(), told ? 1 : 0);
        whole.box->SetStoredValue(Value::null());
    }
    EXPECT_TRUE(e->SetStoredValue(Value::null()));
    EXPECT_TRUE(e->GetValue().isNull());
    EXPECT_EQ(ControlText(e), QString());
}

// A measurement box loaded from a column, passed through or typed into as a
// person does, gives back what the column gets: Null for an empty box, 0 for
// a typed 0, a stored value as stored (its places and range included).
TEST(NumberEdit, AStoredValueComesBackAsStoredAndEmptyStaysNull)
{
    struct Case {
        const char* what;
        const char* format;
        Value stored;
        const char16_t* typed;  // nullptr: the box is passed through; u"" : emptied
        const char16_t* shown;
        Value saved;
    };
    const Case cases[] = {
        {"Null loads empty and saves Null", "###0.0", Value::null(), nullptr, u"", Value::null()},
        {"Empty loads empty and saves Null", "###0.0", Value(), nullptr, u"", Value::null()},
        {"a stored 0 is a measurement", "###0.0", Value(0.0), nullptr, u"0.0", Value(0.0)},
        {"a typed 0 over Null is 0", "###0.0", Value::null(), u"0", u"0.0", Value(0.0)},
        {"a typed 0 in a whole-number box is 0", "##0", Value::null(), u"0", u"0", Value(0.0)},
        {"a value emptied saves Null", "###0.0", Value(12.5), u"", u"", Value::null()},
        {"places the format hides are kept", "###0.0", Value(12.34), nullptr, u"12.3", Value(12.34)},
        {"a value beyond the range is kept", "##0", Value(123456.0), nullptr, u"123456", Value(123456.0)},
        {"a text number loads as its number", "###0.0", Value(QStringLiteral("7.5")), nullptr, u"7.5", Value(7.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoBoxForm f(QString::fromLatin1(c.format));
        NumberEdit* box = f.box;
        NumberEdit* next = f.next;
        box->SetRange(-99.9, 999.9);
        ASSERT_TRUE(f.active());
        // the previous record's value never stays in view
        ASSERT_TRUE(box->SetStoredValue(Value(88.0)));
        EXPECT_TRUE(box->SetStoredValue(c.stored));
        box->setFocus();
        if (c.typed) {
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, QString::fromUtf16(c.typed));
        }
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus());
        EXPECT_EQ(box->text(), QString::fromUtf16(c.shown));
        const Value got = box->GetValue();
        EXPECT_EQ(got.isNull(), c.saved.isNull());
        if (!c.saved.isNull() && !got.isNull()) EXPECT_DOUBLE_EQ(got.rawNumber(), c.saved.rawNumber());
    }
    // a value that is no number empties the box and says so
    NumberEdit box;
    ASSERT_TRUE(box.SetStoredValue(Value(5.0)));
    EXPECT_FALSE(box.SetStoredValue(Value(QStringLiteral("abc"))));
    EXPECT_TRUE(box.GetValue().isNull());
    // NumberOrZero is for boxes whose empty means 0
    EXPECT_EQ(box.NumberOrZero(), 0.0);
    // a box that allows no Null shows a stored Null as the 0 it gives back
    NumberEdit zero;
    zero.SetAllowNull(false);
    ASSERT_TRUE(zero.SetStoredValue(Value(5.0)));
    EXPECT_TRUE(zero.SetStoredValue(Value::null()));
    EXPECT_EQ(zero.text(), QStringLiteral("0"));
    EXPECT_EQ(zero.GetValue().rawNumber(), 0.0);
}

namespace {

// A shown form with a date box and a time box.
struct DateTimeForm {
    QWidget form;
    DateEdit* d;
    TimeEdit* t;
    DateTimeForm()
    {
        auto* lay = new QVBoxLayout(&form);
        d = new DateEdit(&form);
        t = new TimeEdit(&form);
        lay->addWidget(d);
        lay->addWidget(t);
        form.show();
        form.activateWindow();
    }
};

}  // namespace

TEST(DateTimeEdit, NullableValuesAndTexts)
{
    DateTimeForm f;
    DateEdit* d = f.d;
    TimeEdit* t = f.t;
    ASSERT_TRUE(fendle::test::WaitActive(&f.form));

    EXPECT_TRUE(d->GetValue().isNull());
    QSignalSpy dateChanged(d, &DateEdit::ValueChanged);
    d->setFocus();
    QTest::keyClicks(d, QStringLiteral("2016/4/1"));
    t->setFocus();
    EXPECT_EQ(d->text(), QStringLiteral("2016/04/01"));
    EXPECT_EQ(d->DateValue(), QDate(2016, 4, 1));
    EXPECT_EQ(dateChanged.count(), 1);
    // a text that is no date, or a date outside the range (1900 to 2999),
    // typed: the date from before comes back, and the box says so
    fendle::test::ScriptedMessages boxes;
    for (const char* typed : {"2017/2/30", "1850/1/1", "3001/1/1"}) {
        boxes.clear();
        d->setFocus();
        d->selectAll();
        QTest::keyClicks(d, QString::fromLatin1(typed));
        t->setFocus();
        EXPECT_EQ(d->text(), QStringLiteral("2016/04/01")) << typed;
        EXPECT_EQ(d->DateValue(), QDate(2016, 4, 1)) << typed;
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("データが正しくありません。")}) << typed;
    }

    t->setFocus();
    QTest::keyClicks(t, QStringLiteral("9:5"));
    d->setFocus();
    EXPECT_EQ(t->text(), QStringLiteral("09:05"));
    EXPECT_EQ(t->TimeValue(), QTime(9, 5));
    // a time typed as four digits, in half or full width
    for (const char16_t* typed : {u"0930", u"０９３０"}) {
        t->setFocus();
        t->selectAll();
        fendle::test::TypeText(t, QString::fromUtf16(typed));
        d->setFocus();
        EXPECT_EQ(t->text(), QStringLiteral("09:30"));
        EXPECT_EQ(t->TimeValue(), QTime(9, 30));
    }
    EXPECT_TRUE(t->SetStoredValue(Value::null()));
    EXPECT_TRUE(t->GetValue().isNull());

    // What a round form's check of its times asks the box: empty or a time,
    // as it reads what it shows (stored "9:5" and "0930" are times too).
    const struct {
        const char16_t* stored;
        bool timeOrEmpty;
    } held[] = {{u"", true}, {u"9:5", true}, {u"0930", true}, {u"10:05:30", true}, {u"不明", false}};
    for (const auto& h : held) {
        SCOPED_TRACE(QString::fromUtf16(h.stored).toStdString());
        t->SetStoredValue(Value(QString::fromUtf16(h.stored)));
        EXPECT_EQ(t->HoldsTimeOrEmpty(), h.timeOrEmpty);
    }
}

// A box takes a value as a value: setText is no member of the three boxes
// (a formatted text is the value rounded to what the box shows), and a
// text set past that, through a QLineEdit pointer, the text property or
// clear(), is what the box then holds, never the previous record's value.
// Nor is there a setter that checks the range (SetValue): a value from code
// goes in as it is (SetStoredValue), and the range is for typing.
template <class Box>
concept TakesText = requires(Box& box, const QString& s) { box.setText(s); };
static_assert(TakesText<QLineEdit>);
static_assert(!TakesText<NumberEdit>);
static_assert(!TakesText<DateEdit>);
static_assert(!TakesText<TimeEdit>);
template <class Box>
concept TakesCheckedValue = requires(Box& box, const Value& v) { box.SetValue(v); };
static_assert(!TakesCheckedValue<NumberEdit>);
static_assert(!TakesCheckedValue<DateEdit>);
static_assert(!TakesCheckedValue<TimeEdit>);

TEST(NumberEdit, ATextSetFromOutsideIsWhatTheBoxHolds)
{
    struct Case {
        const char* what;
        std::function<void(QLineEdit*)> set;
        Value held;
    };
    const Case cases[] = {
        {"a text beyond the range", [](QLineEdit* e) { e->setText(QStringLiteral("250")); }, Value(250.0)},
        {"a text of more places than the format shows", [](QLineEdit* e) { e->setText(QStringLiteral("12.34")); }, Value(12.34)},
        {"the text property", [](QLineEdit* e) { e->setProperty("text", QStringLiteral("-300")); }, Value(-300.0)},
        {"clear()", [](QLineEdit* e) { e->clear(); }, Value::null()},
        {"a text that is no number", [](QLineEdit* e) { e->setText(QStringLiteral("abc")); }, Value::null()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumberEdit box;
        box.SetFormat(QStringLiteral("###0.0"));
        box.SetRange(0, 100);
        ASSERT_TRUE(box.SetStoredValue(Value(5.0)));  // the previous record's
        QSignalSpy changed(&box, &NumberEdit::ValueChanged);
        c.set(&box);
        const Value got = box.GetValue();
        ASSERT_EQ(got.isNull(), c.held.isNull());
        if (!c.held.isNull()) EXPECT_DOUBLE_EQ(got.rawNumber(), c.held.rawNumber());
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST(DateTimeEdit, AStoredDateOrTimeComesBackAsStored)
{
    DateTimeForm f;
    DateEdit* d = f.d;
    TimeEdit* t = f.t;
    ASSERT_TRUE(fendle::test::WaitActive(&f.form));

    // a stored text is shown as it is and, passed through, stays so
    ASSERT_TRUE(d->SetStoredValue(Value(QDate(2016, 4, 1))));  // the previous record's
    EXPECT_TRUE(d->SetStoredValue(Value(QStringLiteral("2017/5/3"))));
    d->setFocus();
    QTest::keyClick(d, Qt::Key_Tab);
    EXPECT_EQ(d->text(), QStringLiteral("2017/5/3"));
    EXPECT_EQ(d->DateValue(), QDate(2017, 5, 3));
    // a stored date outside the range is held, not the previous one
    EXPECT_TRUE(d->SetStoredValue(Value(QStringLiteral("1850/01/01"))));
    EXPECT_EQ(d->DateValue(), QDate(1850, 1, 1));
    EXPECT_EQ(d->GetValue().rawDate().date(), QDate(1850, 1, 1));
    // a stored text that is no date is shown and holds none
    EXPECT_FALSE(d->SetStoredValue(Value(QStringLiteral("不明"))));
    EXPECT_EQ(d->text(), QStringLiteral("不明"));
    EXPECT_FALSE(d->HasDate());
    // a text set through a QLineEdit pointer is what the box holds
    ASSERT_TRUE(d->SetStoredValue(Value(QDate(2016, 4, 1))));
    static_cast<QLineEdit*>(d)->setText(QStringLiteral("1850/01/01"));
    EXPECT_EQ(d->DateValue(), QDate(1850, 1, 1));
    static_cast<QLineEdit*>(d)->setText(QStringLiteral("abc"));
    EXPECT_FALSE(d->HasDate());

    // a stored time keeps its seconds while the box shows hh:mm
    const QDateTime at(QDate(1899, 12, 30), QTime(9, 5, 30));
    EXPECT_TRUE(t->SetStoredValue(Value(at)));
    EXPECT_EQ(t->text(), QStringLiteral("09:05"));
    t->setFocus();
    QTest::keyClick(t, Qt::Key_Tab);
    EXPECT_EQ(t->GetValue().rawDate(), at);
    EXPECT_TRUE(t->SetStoredValue(Value(QStringLiteral("9:05"))));
    EXPECT_EQ(t->text(), QStringLiteral("9:05"));
    EXPECT_EQ(t->TimeValue(), QTime(9, 5));
    ASSERT_TRUE(t->SetStoredValue(Value(QStringLiteral("10:00"))));
    static_cast<QLineEdit*>(t)->setText(QStringLiteral("25:99"));
    EXPECT_FALSE(t->HasTime());
}

// A stored text that holds no date or time (a date column can hold one) is
// what the box gives back for a save until a person types over it: passed
// through by Tab it stays; a date or time typed replaces it, and so does an
// emptied box (Null).
TEST(DateTimeEdit, AStoredTextThatHoldsNoValueIsGivenBackUntilTypedOver)
{
    DateTimeForm f;
    ASSERT_TRUE(fendle::test::WaitActive(&f.form));
    struct Case {
        const char* what;
        QLineEdit* box;
        std::function<bool(const Value&)> setStored;
        QString typed;
        std::function<bool(const Value&)> holdsTyped;
    };
    const Case cases[] = {
        {"date", f.d, [&](const Value& v) { return f.d->SetStoredValue(v); }, QStringLiteral("2016/4/1"),
         [](const Value& v) { return v.isDate() && v.rawDate().date() == QDate(2016, 4, 1); }},
        {"time", f.t, [&](const Value& v) { return f.t->SetStoredValue(v); }, QStringLiteral("9:5"),
         [](const Value& v) { return v.isDate() && v.rawDate().time() == QTime(9, 5); }},
    };
    auto value = [&](QLineEdit* box) { return box == f.d ? f.d->GetValue() : f.t->GetValue(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* other = c.box == f.d ? static_cast<QLineEdit*>(f.t) : f.d;
        EXPECT_FALSE(c.setStored(Value(QStringLiteral("未記録"))));
        c.box->setFocus();
        QTest::keyClick(c.box, Qt::Key_Tab);
        Value got = value(c.box);
        ASSERT_EQ(got.type(), Value::Type::String);
        EXPECT_EQ(got.rawString(), QStringLiteral("未記録"));
        // a key typed and taken back, the box left: the stored text as it
        // was, without a word (it was never emptied and never said wrong)
        {
            fendle::test::ScriptedMessages boxes;
            c.box->setFocus();
            c.box->end(false);
            QTest::keyClick(c.box, Qt::Key_1);
            EXPECT_EQ(c.box->text(), QStringLiteral("未記録1"));
            QTest::keyClick(c.box, Qt::Key_Backspace);
            other->setFocus();
            EXPECT_EQ(c.box->text(), QStringLiteral("未記録"));
            got = value(c.box);
            ASSERT_EQ(got.type(), Value::Type::String);
            EXPECT_EQ(got.rawString(), QStringLiteral("未記録"));
            EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
        }
        // typed over: the typed value
        c.box->setFocus();
        c.box->selectAll();
        QTest::keyClicks(c.box, c.typed);
        other->setFocus();
        EXPECT_TRUE(c.holdsTyped(value(c.box)));
        // emptied: Null, not the text of before
        ASSERT_FALSE(c.setStored(Value(QStringLiteral("未記録"))));
        c.box->setFocus();
        c.box->selectAll();
        QTest::keyClick(c.box, Qt::Key_Delete);
        other->setFocus();
        EXPECT_TRUE(value(c.box).isNull());
        // a stored date or time never gives a text
        ASSERT_TRUE(c.setStored(Value(QDateTime(QDate(2016, 4, 1), QTime(9, 5, 30)))));
        EXPECT_TRUE(value(c.box).isDate());
    }
}

// However a number box takes the focus, digits typed then replace its value.
TEST(NumberEdit, TakingTheFocusSelectsTheWholeText)
{
    struct Case {
        const char* how;
        std::function<void(NumberEdit* box, NumberEdit* next)> focus;
    };
    const Case cases[] = {
        {"a click", [](NumberEdit* box, NumberEdit*) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2)); }},
        {"a click at the text's end", [](NumberEdit* box, NumberEdit*) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2)); }},
        {"Shift+Tab from the next box", [](NumberEdit*, NumberEdit* next) { QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a check that puts the focus on it", [](NumberEdit* box, NumberEdit*) { box->setFocus(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TwoBoxForm f(QStringLiteral("###0.0"));
        ASSERT_TRUE(f.active());
        ASSERT_TRUE(f.box->SetStoredValue(Value(1.5)));
        f.next->setFocus();
        ASSERT_TRUE(f.next->hasFocus());
        c.focus(f.box, f.next);
        ASSERT_TRUE(f.box->hasFocus());
        EXPECT_EQ(f.box->selectedText(), QStringLiteral("1.5"));
        QTest::keyClicks(f.box, QStringLiteral("2"));
        EXPECT_EQ(f.box->text(), QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(f.box->GetValue().rawNumber(), 2.0);
    }
    // a second click in the box places the cursor, as in any text box
    TwoBoxForm f(QStringLiteral("###0.0"));
    ASSERT_TRUE(f.active());
    ASSERT_TRUE(f.box->SetStoredValue(Value(1.5)));
    QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(f.box->width() / 2, f.box->height() / 2));
    QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(f.box->width() - 4, f.box->height() / 2));
    EXPECT_FALSE(f.box->hasSelectedText());
}

TEST(TextBoxProperties, MaxLengthTagAndInputMethod)
{
    QLineEdit box;
    SetMaxLength(&box, 20);
    SetTag(&box, QStringLiteral("地区名"));
    EXPECT_EQ(MaxLength(&box), 20);
    EXPECT_EQ(Tag(&box), QStringLiteral("地区名"));
    EXPECT_EQ(box.maxLength(), 20);
    SetImeMode(&box, ImeDisable);
    EXPECT_FALSE(box.testAttribute(Qt::WA_InputMethodEnabled));
    SetImeMode(&box, ImeHiragana);
    EXPECT_TRUE(box.testAttribute(Qt::WA_InputMethodEnabled));
    QLineEdit plain;
    EXPECT_EQ(MaxLength(&plain), 0);
}
