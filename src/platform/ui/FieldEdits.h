#pragma once
// Entry fields of the forms: Null-able number, date and time boxes, and the
// text-box properties the forms read (MaxLength in CP932 bytes, Tag = the
// field's display name, input-method mode).

#include "platform/text/Value.h"

#include <QLineEdit>
#include <QTime>

#include <optional>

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

// --- what a number box or cell takes --------------------------------------
// The one rule for what a person types or pastes into a number box
// (NumberEdit) or a grid's number cell: the entry is taken whole or not at
// all. Every key typed stays in the box or editor as typed (nothing is cut
// out of it, so no number is built that nobody typed: 「12.75」 never
// becomes 1275 in a whole-number cell, 「18.25」 never 18.2 in a cell of one
// place); on leaving, a text it cannot hold (a letter, a point in a whole
// number, a digit beyond its places, a number out of its range) is refused
// with 「データが正しくありません。」 (TellEntryRefused) and the box or cell
// keeps the value it had. A paste is the same entry (SpreadGrid::PasteText
// names what it did not take).
// The number a text gives where a box or cell of the places and the range
// takes it; none for a text it does not take (an empty text is none too:
// the callers take it as Null).
std::optional<double> TakenNumber(const QString& text, int places, double minValue, double maxValue);
// Why a box or cell of the places and range does not take a text, as a
// surveyor reads it (「数値ではありません」, 「小数点以下1桁までです」 …);
// empty when it takes it.
QString NumberRefusal(const QString& text, int places, double minValue, double maxValue);
// The decimal places a number text has (0 for none or no number).
int PlacesOfText(const QString& text);
// Whether a number needs more places than a box or cell takes (12.25 with
// one place; 12.20 needs one).
bool NeedsMorePlaces(double value, int places);
// The message of a box or cell that does not take what a person typed:
// 「データが正しくありません。」 (critical, "エラーメッセージ"), the message the
// date and time boxes and the date checks give.
void TellEntryRefused();

// --- what a time box or cell takes as typed ----------------------------------
// The one reading of a time typed into a time box (TimeEdit) or a grid's
// time cell: "h:m", "h:m:s" or four digits "hhmm" ("0930" is 9:30), full
// width digits as half width; an invalid QTime for any other text.
QTime ReadTypedTime(const QString& text);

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
// the format's places are for what a person types: a typed text the box
// cannot hold (a letter, a digit beyond the places, a number out of range)
// is refused whole when the box is left, with its message, and the value
// from before comes back (TakenNumber, the rule of the grid's number cells
// too). There is no setter that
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

// --- DateEdit and TimeEdit ------------------------------------------------
// What the two boxes share: a stored value goes in with SetStoredValue and
// is shown as it was stored (a text as it is, a date or time value
// formatted, the value whole); a text set past the box (a QLineEdit
// pointer, the text property, clear()) is taken as stored. The box keeps
// the look it was last given, its text and its value, until a person types
// another date (time) over it and leaves it:
//  - a text typed that the box takes is taken and shown as its format shows
//    it ("yyyy/mm/dd", "hh:mm");
//  - the look's own text typed back (a key typed and taken back) is the look
//    again, its value with it: a stored text that holds no date or time
//    ("不明") gives back that text, a stored value its value whole;
//  - any other text (no date or time, a date outside the range) brings the
//    look back, the stored text with it, and the box says so
//    ("データが正しくありません。"): what was stored is never emptied by a
//    slip, and nothing typed is dropped without a word;
//  - an emptied box is Null.
// GetValue while the box is typed into gives what leaving it would keep.
class StoredLookEdit : public QLineEdit {
    Q_OBJECT
public:
    void setText(const QString&) = delete;
    bool SetValue(const Value&) = delete;
    // Null; the value of the look shown (a stored date or time whole, a
    // stored text that holds none as that text); or a typed value the box
    // takes. A check that wants a date or time asks isDate() of it.
    Value GetValue() const;
    // Shows a value read from a table as it is stored; false for a text
    // that holds no value of the box (shown all the same and given back).
    bool SetStoredValue(const Value& v);

Q_SIGNALS:
    void ValueChanged();

protected:
    explicit StoredLookEdit(QWidget* parent);
    // The value a text holds (Null for none): a stored text's, a typed one's.
    virtual Value ReadText(const QString& text) const = 0;
    virtual QString FormatValue(const Value& v) const = 0;
    // Whether a typed value is one the box takes (its range).
    virtual bool TakesTyped(const Value&) const { return true; }
    // A typed value as the box keeps it.
    virtual Value TypedValue(const Value& read) const { return read; }
    // Whether two values show alike in the box.
    virtual bool ShowAlike(const Value& a, const Value& b) const = 0;
    Value value_ = Value::null();  // the value of the look shown

private:
    struct Look {
        QString text;
        Value value = Value::null();
    };
    void take(const Look& look);
    void commitTyped();
    void takeForeignText();
    Value lookValue() const;
    QString lookText_;  // the text of the look last given
    bool settingText_ = false;
    bool edited_ = false;  // typed into since the look was given
};

// Shows "yyyy/mm/dd"; a typed "2016/4/1", "2016-4-1", "20160401" or
// "2016年4月1日" in the range is taken as that day.
class DateEdit : public StoredLookEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
    // The dates a person may type (a stored date outside them is shown as stored).
    void SetRange(const QDate& minDate, const QDate& maxDate);
    bool HasDate() const { return !value_.isNull(); }
    QDate DateValue() const;
    // Never narrower than a whole date.
    QSize minimumSizeHint() const override;

protected:
    Value ReadText(const QString& text) const override;
    QString FormatValue(const Value& v) const override;
    bool TakesTyped(const Value& v) const override;
    bool ShowAlike(const Value& a, const Value& b) const override;

private:
    QDate min_{1900, 1, 1};
    QDate max_{2999, 12, 31};
};

// Shows "hh:nn"; a typed time (ReadTypedTime: "9:5", "0930") is taken
// without seconds, a stored one keeps them in its value (a Date on
// 1899-12-30).
class TimeEdit : public StoredLookEdit {
    Q_OBJECT
public:
    explicit TimeEdit(QWidget* parent = nullptr);
    bool HasTime() const { return !value_.isNull(); }
    // Empty, or showing a time (stored, or typed as ReadTypedTime reads it):
    // false for a text that holds none (a stored 「不明」), which a form's
    // check of a time refuses.
    bool HoldsTimeOrEmpty() const { return text().trimmed().isEmpty() || GetValue().isDate(); }
    QTime TimeValue() const;
    // Never narrower than a whole time.
    QSize minimumSizeHint() const override;

protected:
    Value ReadText(const QString& text) const override;
    QString FormatValue(const Value& v) const override;
    Value TypedValue(const Value& read) const override;
    bool ShowAlike(const Value& a, const Value& b) const override;
};

}  // namespace fendle
