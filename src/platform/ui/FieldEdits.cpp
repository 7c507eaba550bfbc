#include "platform/ui/FieldEdits.h"

#include "platform/text/Vb.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextEdit>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace fendle {

// --- text-box properties -------------------------------------------------

namespace {

// A one-line box cuts an insertion at its maximum length by code units: a
// character of two (a surrogate pair, as 𠮷) cut there leaves its first
// half, which is no character. That half goes; the cursor stays after what
// was kept.
void dropHalfCharacterAtCut(QLineEdit* box)
{
    const QString t = box->text();
    const int at = box->cursorPosition();
    if (at <= 0 || !t[at - 1].isHighSurrogate() || (at < t.size() && t[at].isLowSurrogate())) return;
    box->setSelection(at - 1, 1);
    box->del();
}

}  // namespace

void SetMaxLength(QWidget* box, int bytes)
{
    if (!box) return;
    const bool watched = box->property("MaxLength").isValid();
    box->setProperty("MaxLength", std::max(0, bytes));
    if (auto* le = qobject_cast<QLineEdit*>(box)) {
        le->setMaxLength(bytes > 0 ? bytes : 32767);
        if (!watched) QObject::connect(le, &QLineEdit::textEdited, le, [le] { dropHalfCharacterAtCut(le); });
        // Never narrower than a word of what the limit holds, at any size
        // the layout gives it (a layout squeezes a box to a few characters
        // at its window's least size): as many full-width characters as the
        // limit holds, up to kLeastWordCharacters.
        const int characters = std::min(std::max(0, bytes) / 2, kLeastWordCharacters);
        if (characters > 0) {
            const int least = LineEditSizeFor(le, QString(characters, QChar(0x6F22))).width();
            le->setMinimumWidth(std::min(std::max(le->minimumWidth(), least), le->maximumWidth()));
        }
    }
}

int MaxLength(const QWidget* box)
{
    if (!box) return 0;
    const QVariant v = box->property("MaxLength");
    return v.isValid() ? v.toInt() : 0;
}

void SetTag(QWidget* box, const QString& tag)
{
    if (box) box->setProperty("Tag", tag);
}

QString Tag(const QWidget* box) { return box ? box->property("Tag").toString() : QString(); }

void SetImeMode(QWidget* box, int mode)
{
    if (!box) return;
    switch (mode) {
    case ImeDisable:
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->setInputMethodHints(Qt::ImhLatinOnly);
        break;
    case ImeOff:
    case ImeAlpha:
        box->setAttribute(Qt::WA_InputMethodEnabled, true);
        box->setInputMethodHints(Qt::ImhPreferLatin);
        break;
    case ImeOn:
    case ImeHiragana:
        box->setAttribute(Qt::WA_InputMethodEnabled, true);
        box->setInputMethodHints(Qt::ImhNone);
        break;
    default: break;
    }
    box->setProperty("IMEMode", mode);
}

QString ControlText(const QWidget* control)
{
    if (auto* le = qobject_cast<const QLineEdit*>(control)) return le->text();
    if (auto* cb = qobject_cast<const QComboBox*>(control)) return cb->currentText();
    if (auto* pt = qobject_cast<const QPlainTextEdit*>(control)) {
        QString s = pt->toPlainText();
        s.replace(u'\n', QStringLiteral("\r\n"));
        return s;
    }
    if (auto* te = qobject_cast<const QTextEdit*>(control)) return te->toPlainText();
    return control ? control->property("text").toString() : QString();
}

void SetControlText(QWidget* control, const QString& text)
{
    if (auto* le = qobject_cast<QLineEdit*>(control)) {
        const Value v = text.isEmpty() ? Value::null() : Value(text);
        if (auto* ne = qobject_cast<NumberEdit*>(control)) {
            ne->SetStoredValue(v);
            return;
        }
        if (auto* de = qobject_cast<DateEdit*>(control)) {
            de->SetStoredValue(v);
            return;
        }
        if (auto* te = qobject_cast<TimeEdit*>(control)) {
            te->SetStoredValue(v);
            return;
        }
        le->setText(text);
    } else if (auto* cb = qobject_cast<QComboBox*>(control)) {
        cb->setCurrentIndex(cb->findText(text));
    } else if (auto* pt = qobject_cast<QPlainTextEdit*>(control)) {
        QString s = text;
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        pt->setPlainText(s);
    }
}

// --- NumberEdit ------------------------------------------------------------

namespace {

bool sameNumber(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return a.rawNumber() == b.rawNumber();
}

// A text that changes other than by typing (a QLineEdit pointer's setText,
// the text property, clear()) and other than by the box itself: take() is
// called. Typing (an undo too) emits textEdited just before textChanged.
void WatchForeignText(QLineEdit* box, const bool& boxSetting, const std::function<void()>& take)
{
    auto typing = std::make_shared<bool>(false);
    QObject::connect(box, &QLineEdit::textEdited, box, [typing](const QString&) { *typing = true; });
    QObject::connect(box, &QLineEdit::textChanged, box, [typing, &boxSetting, take](const QString&) {
        if (*typing) {
            *typing = false;
            return;
        }
        if (!boxSetting) take();
    });
}

int decimalsOf(const QString& format)
{
    const int dot = static_cast<int>(format.indexOf(u'.'));
    return dot < 0 ? 0 : static_cast<int>(format.size()) - dot - 1;
}

int zeroDigitsOf(const QString& format)
{
    const int dot = static_cast<int>(format.indexOf(u'.'));
    const QString ip = dot < 0 ? format : format.left(dot);
    return static_cast<int>(ip.count(u'0'));
}

}  // namespace

QSize LineEditSizeFor(const QLineEdit* box, const QString& text)
{
    const QFontMetrics fm(box->font());
    QChar widest = u'0';
    for (char16_t d = u'0'; d <= u'9'; ++d)
        if (fm.horizontalAdvance(QChar(d)) > fm.horizontalAdvance(widest)) widest = QChar(d);
    QString shown = text;
    for (QChar& c : shown)
        if (c.isDigit()) c = widest;
    // The box draws its text 2 px inside its text margins, with a 1 px
    // cursor after it.
    constexpr int kTextMargin = 2;
    const QMargins tm = box->textMargins();
    const int w = fm.horizontalAdvance(shown) + 2 * kTextMargin + 1 + tm.left() + tm.right();
    const QSize base = box->QLineEdit::minimumSizeHint();
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QSize outer = box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, fm.height()), box);
    return QSize(std::max(base.width(), outer.width()), base.height());
}

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetImeMode(this, ImeDisable);
    SetFormat(format_);
    connect(this, &QLineEdit::editingFinished, this, &NumberEdit::commitTyped);
    connect(this, &QLineEdit::textEdited, this, [this](const QString&) {
        // the value follows the typing while the text is a number in range
        const Value now = GetValue();
        if (!sameNumber(now, shown_)) {
            shown_ = now;
            Q_EMIT ValueChanged();
        }
    });
    WatchForeignText(this, settingText_, [this] { takeForeignText(); });
}

void NumberEdit::SetFormat(const QString& format)
{
    format_ = format.isEmpty() ? QStringLiteral("0") : format;
    const int dec = decimalsOf(format_);
    const QString re = dec > 0 ? QStringLiteral("-?[0-9]*(\\.[0-9]{0,%1})?").arg(dec) : QStringLiteral("-?[0-9]*");
    setValidator(new QRegularExpressionValidator(QRegularExpression(re), this));
    if (!value_.isNull()) {
        settingText_ = true;
        QLineEdit::setText(FormattedText(value_.rawNumber()));
        settingText_ = false;
    }
}

void NumberEdit::SetRange(double minValue, double maxValue)
{
    min_ = minValue;
    max_ = maxValue;
}

QString NumberEdit::FormattedText(double v) const
{
    const int dec = decimalsOf(format_);
    const double r = vb::Round(v, dec);
    QString s = QString::number(std::fabs(r), 'f', dec);
    const int zeros = zeroDigitsOf(format_);
    const int dot = static_cast<int>(s.indexOf(u'.'));
    int intLen = dot < 0 ? static_cast<int>(s.size()) : dot;
    if (intLen < zeros) s = QString(zeros - intLen, u'0') + s;
    if (zeros == 0 && s.startsWith(u'0') && s.size() > 1 && s[1] != u'.') s.remove(0, 1);
    if (zeros == 0 && s == QStringLiteral("0")) s.clear();
    return (r < 0 ? QStringLiteral("-") : QString()) + s;
}

QSize NumberEdit::minimumSizeHint() const
{
    const QString low = FormattedText(min_), high = FormattedText(max_);
    return LineEditSizeFor(this, low.size() > high.size() ? low : high);
}

Value NumberEdit::GetValue() const
{
    const QString t = text();
    if (t.isEmpty()) return allowNull_ ? Value::null() : Value(0.0);
    // the shown text of the value last set or committed: that value, with
    // the places the format does not show (a stored 12.34 in a "###0.0" box)
    if (!value_.isNull() && t == FormattedText(value_.rawNumber())) return value_;
    if (auto d = vb::ParseNumber(t); d && *d >= min_ && *d <= max_) return Value(*d);
    return value_;  // typing out of range: the value from before the edit
}

double NumberEdit::NumberOrZero() const
{
    const Value v = GetValue();
    return v.isNull() ? 0.0 : v.rawNumber();
}

namespace {
// A value that shows as an empty box: Null, Empty or an empty text.
bool blankValue(const Value& v) { return v.isNullOrEmpty() || (v.isString() && v.rawString().isEmpty()); }
}  // namespace

bool NumberEdit::SetStoredValue(const Value& v)
{
    if (blankValue(v)) {
        show(allowNull_ ? Value::null() : Value(0.0));
        return true;
    }
    double d = 0;
    if (!vb::TryCDbl(v, d)) {
        show(Value::null());
        return false;
    }
    show(Value(d));
    return true;
}

void NumberEdit::show(const Value& v)
{
    const bool changed = !sameNumber(v, shown_);
    value_ = v;
    shown_ = v;
    settingText_ = true;
    QLineEdit::setText(value_.isNull() ? QString() : FormattedText(value_.rawNumber()));
    settingText_ = false;
    if (changed) Q_EMIT ValueChanged();
}

void NumberEdit::takeForeignText()
{
    // the text is taken as a stored value (no range); the text of the value
    // the box holds (an undo back to it) keeps its unshown places
    const QString t = text();
    if (!value_.isNull() && t == FormattedText(value_.rawNumber())) return;
    const std::optional<double> d = t.isEmpty() ? std::nullopt : vb::ParseNumber(t);
    const Value v = d ? Value(*d) : Value::null();
    value_ = v;
    if (!sameNumber(v, shown_)) {
        shown_ = v;
        Q_EMIT ValueChanged();
    }
}

void NumberEdit::commitTyped()
{
    // an empty box, the value passed through, a number in range; a number
    // out of range or no number brings the value from before the edit back
    show(GetValue());
}

void NumberEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    switch (e->reason()) {
    case Qt::MouseFocusReason:
        // the press that gave the focus places the cursor after this; the
        // release selects
        selectOnRelease_ = true;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;  // the window or a menu gives it back: the cursor stays
    default:
        selectAll();
        break;
    }
}

void NumberEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (!selectOnRelease_) return;
    selectOnRelease_ = false;
    if (!hasSelectedText()) selectAll();
}

void NumberEdit::focusOutEvent(QFocusEvent* e)
{
    selectOnRelease_ = false;
    QLineEdit::focusOutEvent(e);
}

// --- DateEdit --------------------------------------------------------------

namespace {

bool parseDate(const QString& t, QDate& out)
{
    const QString s = t.trimmed();
    if (s.isEmpty() || s.contains(u':')) return false;
    static const char* const fmts[] = {"yyyy/M/d", "yyyy-M-d", "yyyyMMdd", "yyyy年M月d日"};
    for (const char* f : fmts) {
        QDate d = QDate::fromString(s, QString::fromUtf8(f));
        if (d.isValid()) {
            out = d;
            return true;
        }
    }
    return false;
}

bool parseTime(const QString& t, QTime& out)
{
    const QString s = t.trimmed();
    static const char* const fmts[] = {"H:m", "H:m:s"};
    for (const char* f : fmts) {
        QTime tm = QTime::fromString(s, QString::fromLatin1(f));
        if (tm.isValid()) {
            out = tm;
            return true;
        }
    }
    return false;
}

}  // namespace

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent)
{
    SetImeMode(this, ImeDisable);
    setPlaceholderText(QStringLiteral("____/__/__"));
    connect(this, &QLineEdit::editingFinished, this, &DateEdit::commitTyped);
    connect(this, &QLineEdit::textEdited, this, [this](const QString&) { edited_ = true; });
    WatchForeignText(this, settingText_, [this] { takeForeignText(); });
}

void DateEdit::SetRange(const QDate& minDate, const QDate& maxDate)
{
    min_ = minDate;
    max_ = maxDate;
}

QSize DateEdit::minimumSizeHint() const { return LineEditSizeFor(this, QStringLiteral("0000/00/00")); }

QDate DateEdit::DateValue() const { return value_.isNull() ? QDate() : value_.rawDate().date(); }

namespace {
QString dateText(const Value& v) { return v.rawDate().date().toString(QStringLiteral("yyyy/MM/dd")); }
QString timeText(const Value& v) { return v.rawDate().time().toString(QStringLiteral("hh:mm")); }
}  // namespace

Value DateEdit::GetValue() const
{
    QDate d;
    if (text().trimmed().isEmpty()) return Value::null();
    // a stored text that holds no date, passed through: that text
    if (value_.isNull() && !edited_ && !unheld_.isEmpty() && text() == unheld_) return Value(unheld_);
    // the text of the value last set: that value (a stored date outside the range too)
    if (!value_.isNull() && parseDate(text(), d) && d == value_.rawDate().date()) return value_;
    if (parseDate(text(), d) && d >= min_ && d <= max_) return Value(d);
    return value_;
}

bool DateEdit::takeTyped(const QString& text)
{
    Value nv = Value::null();
    if (!text.trimmed().isEmpty()) {
        QDate d;
        if (!parseDate(text, d) || d < min_ || d > max_) return false;
        nv = Value(d);
    }
    const bool changed = nv.isNull() != value_.isNull() || (!nv.isNull() && nv.rawDate() != value_.rawDate());
    value_ = nv;
    unheld_.clear();
    edited_ = false;
    settingText_ = true;
    QLineEdit::setText(value_.isNull() ? QString() : dateText(value_));
    settingText_ = false;
    if (changed) Q_EMIT ValueChanged();
    return true;
}

namespace {

// What a stored value shows and holds: a date or time value as the
// format shows it, a text as it is (parse gives what it holds).
Value heldDate(const QString& text)
{
    QDate d;
    return parseDate(text, d) ? Value(d) : Value::null();
}

std::pair<QString, Value> storedLook(const Value& v, QString (*format)(const Value&), Value (*parse)(const QString&))
{
    if (v.isNullOrEmpty()) return {QString(), Value::null()};
    if (v.isDate()) return {format(v), v};
    const QString t = vb::CStr(v);
    return {t, parse(t)};
}

// The text a box shows that holds no date (time): kept, so that the box
// gives it back as the value it was given; empty for a text that holds one.
QString unheldText(const QString& text, const Value& held) { return held.isNull() && !text.trimmed().isEmpty() ? text : QString(); }

// A date or time box takes a stored look: the value held, the text shown as
// given; true when the value changed.
bool holdStored(QLineEdit* box, Value& value, QString& unheld, bool& edited, bool& setting, const std::pair<QString, Value>& look)
{
    const Value& held = look.second;
    const bool changed = held.isNull() != value.isNull() || (!held.isNull() && held.rawDate() != value.rawDate());
    value = held;
    unheld = unheldText(look.first, held);
    edited = false;
    setting = true;
    box->setText(look.first);
    setting = false;
    return changed;
}

}  // namespace

bool DateEdit::SetStoredValue(const Value& v)
{
    const auto look = storedLook(v, dateText, heldDate);
    if (holdStored(this, value_, unheld_, edited_, settingText_, look)) Q_EMIT ValueChanged();
    return !look.second.isNull() || look.first.trimmed().isEmpty();
}

void DateEdit::takeForeignText()
{
    const Value held = heldDate(text());
    unheld_ = unheldText(text(), held);
    if (!value_.isNull() && !held.isNull() && held.rawDate().date() == value_.rawDate().date()) return;
    const bool changed = held.isNull() != value_.isNull() || (!held.isNull() && held.rawDate() != value_.rawDate());
    value_ = held;
    edited_ = false;
    if (changed) Q_EMIT ValueChanged();
}

void DateEdit::commitTyped()
{
    // a box passed through keeps the text it was given (a stored one as stored)
    if (!edited_) return;
    if (!takeTyped(text())) SetStoredValue(value_);  // no date in range: the previous value comes back
}

void DateEdit::focusOutEvent(QFocusEvent* e) { QLineEdit::focusOutEvent(e); }

// --- TimeEdit --------------------------------------------------------------

TimeEdit::TimeEdit(QWidget* parent) : QLineEdit(parent)
{
    SetImeMode(this, ImeDisable);
    setPlaceholderText(QStringLiteral("__:__"));
    connect(this, &QLineEdit::editingFinished, this, &TimeEdit::commitTyped);
    connect(this, &QLineEdit::textEdited, this, [this](const QString&) { edited_ = true; });
    WatchForeignText(this, settingText_, [this] { takeForeignText(); });
}

QSize TimeEdit::minimumSizeHint() const { return LineEditSizeFor(this, QStringLiteral("00:00")); }

QTime TimeEdit::TimeValue() const { return value_.isNull() ? QTime() : value_.rawDate().time(); }

Value TimeEdit::GetValue() const
{
    QTime t;
    if (text().trimmed().isEmpty()) return Value::null();
    // a stored text that holds no time, passed through: that text
    if (value_.isNull() && !edited_ && !unheld_.isEmpty() && text() == unheld_) return Value(unheld_);
    // the text of the value last set: that value, with its seconds
    if (!value_.isNull() && parseTime(text(), t) && t.hour() == value_.rawDate().time().hour() && t.minute() == value_.rawDate().time().minute())
        return value_;
    if (parseTime(text(), t)) return Value(QDateTime(QDate(1899, 12, 30), t));
    return value_;
}

bool TimeEdit::takeTyped(const QString& text)
{
    Value nv = Value::null();
    if (!text.trimmed().isEmpty()) {
        QTime t;
        if (!parseTime(text, t)) return false;
        nv = Value(QDateTime(QDate(1899, 12, 30), QTime(t.hour(), t.minute())));
    }
    const bool changed = nv.isNull() != value_.isNull() || (!nv.isNull() && nv.rawDate() != value_.rawDate());
    value_ = nv;
    unheld_.clear();
    edited_ = false;
    settingText_ = true;
    QLineEdit::setText(value_.isNull() ? QString() : timeText(value_));
    settingText_ = false;
    if (changed) Q_EMIT ValueChanged();
    return true;
}

namespace {
Value heldTime(const QString& text)
{
    QTime t;
    return parseTime(text, t) ? Value(QDateTime(QDate(1899, 12, 30), t)) : Value::null();
}
}  // namespace

bool TimeEdit::SetStoredValue(const Value& v)
{
    const auto look = storedLook(v, timeText, heldTime);
    if (holdStored(this, value_, unheld_, edited_, settingText_, look)) Q_EMIT ValueChanged();
    return !look.second.isNull() || look.first.trimmed().isEmpty();
}

void TimeEdit::takeForeignText()
{
    const Value held = heldTime(text());
    unheld_ = unheldText(text(), held);
    if (!value_.isNull() && !held.isNull() && held.rawDate().time().hour() == value_.rawDate().time().hour() &&
        held.rawDate().time().minute() == value_.rawDate().time().minute())
        return;
    const bool changed = held.isNull() != value_.isNull() || (!held.isNull() && held.rawDate() != value_.rawDate());
    value_ = held;
    edited_ = false;
    if (changed) Q_EMIT ValueChanged();
}

void TimeEdit::commitTyped()
{
    if (!edited_) return;
    if (!takeTyped(text())) SetStoredValue(value_);
}

void TimeEdit::focusOutEvent(QFocusEvent* e) { QLineEdit::focusOutEvent(e); }

}  // namespace fendle
