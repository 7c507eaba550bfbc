#pragma once
// Entry fields of the forms: Null-able number, date and time boxes, and the
// text-box properties the forms read (MaxLength in CP932 bytes, Tag = the
// field's display name, input-method mode).

#include "platform/text/Value.h"

#include <QLineEdit>

namespace fendle {

// --- text-box properties -------------------------------------------------
// MaxLength: the field's limit in CP932 bytes (0 = none). The box also stops
// typing at that many characters, as the forms' text boxes did; the byte
// check itself is CheckTextLength's. A one-line box is never made narrower
// than a word of its text: as many full-width characters as the limit
// holds, up to kLeastWordCharacters (in the box's font as it is then).
void SetMaxLength(QWidget* box, int bytes);
constexpr int kLeastWordCharacters = 5;
int MaxLength(const QWidget* box);
void SetTag(QWidget* box, const QString& tag);
QString Tag(const QWidget* box);

// Input-method modes of the forms' fields, mapped to Qt input-method hints.
enum ImeMode : int { ImeNoControl = 0, ImeOn = 1, ImeOff = 2, ImeDisable = 3, ImeHiragana = 4, ImeAlpha = 8 };
void SetImeMode(QWidget* box, int mode);

// The text of any entry control (line edit, combo, plain text, the fields below).
QString ControlText(const QWidget* control);
void SetControlText(QWidget* control, const QString& text);

// The size a one-line box needs to show a text whole: the text in the box's
// font, with the widest digit of the font for every digit of it, inside the
// margins and frame the box draws.
QSize LineEditSizeFor(const QLineEdit* box, const QString& text);

// --- NumberEdit ------------------------------------------------------------
// Formats in use: "0", "00", "000", "##0", "###0", "####0", "###0.0"
// ("0" digits pad with zeros, "#" digits do not, ".0" one decimal place).
//
// A value goes in as a value, never as text: setText is no member of the
// box (a formatted text is the value rounded to what the box shows, and a
// box loaded with it saves the rounding). A text set through a QLineEdit
// pointer or the text property is taken as a stored value, so the box never
// keeps a value the text does not show.
//
// A value from code goes in as it is, through SetStoredValue; the range and
// the format's places are for what a person types. There is no setter that
// checks the range (SetValue is no member): one that refuses a value out of
// range leaves the box with what it showed before (the previous record's
// value, or empty), and a save of another field then writes that over what
// was stored.
//
// The box selects its whole text whenever it takes the focus, by Tab, by a
// check that puts the focus on it, or by a click (once the click is over,
// unless the click's drag selected a part): typed digits replace the value.
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberEdit(QWidget* parent = nullptr);
    void setText(const QString&) = delete;
    bool SetValue(const Value&) = delete;

    void SetFormat(const QString& format);
    QString Format() const { return format_; }
    void SetRange(double minValue, double maxValue);
    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    void SetAllowNull(bool on) { allowNull_ = on; }
    bool AllowNull() const { return allowNull_; }

    // Reading and showing a measurement (a box whose empty means "not
    // measured"): load with SetStoredValue(column value), save GetValue()
    // into the column. An empty box is Null, a typed 0 is 0, and a stored
    // Null comes back as an empty box and is saved back as Null.

    // Null when empty (and Null is allowed), else a Double.
    Value GetValue() const;
    // Shows a value read from a table, or given by the form (a default, a
    // code, Null to empty the box): Null (or Empty) as an empty box (0 in a
    // box that allows no Null), a number as it is, even outside the box's
    // range (a look never changes what is stored, and never leaves the
    // previous record's value in view). False, with the box emptied, for a
    // value that is no number.
    bool SetStoredValue(const Value& v);
    // Only for a box whose empty means 0 (a count a table keeps never Null,
    // a code): the number, 0 when the box is empty. Never for a measurement:
    // it turns "not measured" into a measured 0.
    double NumberOrZero() const;
    QString FormattedText(double v) const;

    // Never narrower than the widest number of its format and range.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void ValueChanged();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void commitTyped();
    void show(const Value& v);
    void takeForeignText();
    bool selectOnRelease_ = false;
    QString format_ = QStringLiteral("####0");
    double min_ = -9999.9;
    double max_ = 99999.0;
    bool allowNull_ = true;
    Value value_ = Value::null();  // the value at the last commit
    Value shown_ = Value::null();  // the value last reported by ValueChanged
    bool settingText_ = false;
};

// --- DateEdit --------------------------------------------------------------
// Shows "yyyy/mm/dd"; typed text such as "2016/4/1" is accepted and shown
// normalised when the field is left; a text that is no date, or a date
// outside the range, reverts. A date from code goes in with SetStoredValue
// (setText and SetValue are no members of the box, as of the number box; a
// text set through a QLineEdit pointer is taken as stored).
//
// What a save writes is what the box was given until a person types over
// it: the form loads the column's value as read (never a text it formatted
// itself) and saves text() into a text column (the stored text as it was
// read, "2016/4/1" too; a typed date as "yyyy/mm/dd") or GetValue() into a
// date column (the stored value whole, a text that holds no date as that
// text; a typed date as that day).
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
    void setText(const QString&) = delete;
    bool SetValue(const Value&) = delete;
    // The dates a person may type (a stored date outside them is shown as stored).
    void SetRange(const QDate& minDate, const QDate& maxDate);
    // Null, or the date as it was given (its time of day kept); while the box
    // shows, not typed over, a stored text that holds no date, that text (a
    // check that wants a date asks isDate()).
    Value GetValue() const;
    // Shows a date read from a table as it is stored: a date as
    // "yyyy/mm/dd", a text (the tables keep "yyyy/mm/dd" texts) as the text
    // itself, whatever the range, so that a form that saves text() writes
    // back what it read until the date is edited. A text that is no date
    // is shown and holds no date (false); Null or empty empties the box.
    bool SetStoredValue(const Value& v);
    bool HasDate() const { return !value_.isNull(); }
    QDate DateValue() const;
    // Never narrower than a whole date.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void ValueChanged();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void commitTyped();
    // A typed text: a date in the range is taken and shown normalised; false
    // for anything else (the box is left as it was).
    bool takeTyped(const QString& text);
    void takeForeignText();
    QDate min_{1900, 1, 1};
    QDate max_{2999, 12, 31};
    Value value_ = Value::null();
    QString unheld_;  // a stored text shown that holds no value
    bool settingText_ = false;
    bool edited_ = false;  // typed into since the value was last set
};

// --- TimeEdit --------------------------------------------------------------
// Shows "hh:nn"; "9:5" is accepted as 09:05 (a typed time has no seconds).
// A time from code goes in with SetStoredValue, and a save writes text()
// into a text column ("10:05:30" stored stays so) or GetValue() into a date
// column (a stored time with its seconds), as a DateEdit's date.
class TimeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeEdit(QWidget* parent = nullptr);
    void setText(const QString&) = delete;
    bool SetValue(const Value&) = delete;
    // Null, or the time (a Date on 1899-12-30; a stored one as given, with
    // its seconds); while the box shows, not typed over, a stored text that
    // holds no time, that text.
    Value GetValue() const;
    // Shows a time read from a table as it is stored: a time value as
    // "hh:mm" (its seconds kept in the value), a text as the text itself.
    // A text that is no time is shown and holds no time (false).
    bool SetStoredValue(const Value& v);
    bool HasTime() const { return !value_.isNull(); }
    QTime TimeValue() const;
    // Never narrower than a whole time.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void ValueChanged();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void commitTyped();
    // A typed text: a time is taken (seconds dropped) and shown "hh:mm";
    // false for a text that is no time (the box is left as it was).
    bool takeTyped(const QString& text);
    void takeForeignText();
    Value value_ = Value::null();
    QString unheld_;  // a stored text shown that holds no value
    bool settingText_ = false;
    bool edited_ = false;  // typed into since the value was last set
};

}  // namespace fendle
