#include "platform/ui/FieldEdits.h"

#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPlainTextEdit>
#include <QRegularExpression>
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

std::optional<double> TakenNumber(const QString& text, int places, double minValue, double maxValue)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    const std::optional<double> d = vb::ParseNumber(text);
    if (!d || *d < minValue || *d > maxValue || NeedsMorePlaces(*d, places)) return std::nullopt;
    return d;
}

QString NumberRefusal(const QString& text, int places, double minValue, double maxValue)
{
    if (text.trimmed().isEmpty()) return QString();
    const std::optional<double> d = vb::ParseNumber(text);
    if (!d) return QStringLiteral("数値ではありません");
    if (*d < minValue || *d > maxValue)
        return QStringLiteral("%1～%2の範囲にありません").arg(vb::NumberText(minValue), vb::NumberText(maxValue));
    if (NeedsMorePlaces(*d, places))
        return places == 0 ? QStringLiteral("整数ではありません") : QStringLiteral("小数点以下は%1桁までです").arg(places);
    return QString();
}

void TellEntryRefused()
{
    MessageService::show(QStringLiteral("データが正しくありません。"), vbCritical, QStringLiteral("エラーメッセージ"));
}

int PlacesOfText(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype dot = t.indexOf(u'.');
    if (dot < 0) return 0;
    int n = 0;
    for (qsizetype i = dot + 1; i < t.size() && t[i].isDigit(); ++i) ++n;
    return n;
}

bool NeedsMorePlaces(double value, int places)
{
    const double kept = vb::Round(value, std::max(0, places));
    return std::fabs(kept - value) > 1e-9 * std::max(1.0, std::fabs(value));
}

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
    delete validator();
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
    if (const auto d = TakenNumber(t, decimalsOf(format_), min_, max_)) return Value(*d);
    return value_;  // a text the box does not take: the value from before the edit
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
    // an empty box, the value passed through, a number the box takes; any
    // other text is refused whole: the value from before the edit comes
    // back, and the box says so
    const QString t = text();
    const bool taken = t.isEmpty() || (!value_.isNull() && t == FormattedText(value_.rawNumber())) ||
                       TakenNumber(t, decimalsOf(format_), min_, max_).has_value();
    show(GetValue());
    if (!taken) TellEntryRefused();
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

// --- DateEdit and TimeEdit ------------------------------------------------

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

bool sameValue(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return a.rawDate() == b.rawDate();
}

Value timeValue(const QTime& t) { return Value(QDateTime(QDate(1899, 12, 30), t)); }

}  // namespace

QTime ReadTypedTime(const QString& text)
{
    const QString s = cp932::toNarrow(text).trimmed();
    if (s.isEmpty()) return QTime();
    for (const char* f : {"H:m", "H:m:s", "HHmm"}) {
        const QTime t = QTime::fromString(s, QString::fromLatin1(f));
        if (t.isValid()) return t;
    }
    return QTime();
}

StoredLookEdit::StoredLookEdit(QWidget* parent) : QLineEdit(parent)
{
    SetImeMode(this, ImeDisable);
    connect(this, &QLineEdit::editingFinished, this, &StoredLookEdit::commitTyped);
    connect(this, &QLineEdit::textEdited, this, [this](const QString&) { edited_ = true; });
    WatchForeignText(this, settingText_, [this] { takeForeignText(); });
}

Value StoredLookEdit::lookValue() const
{
    // a stored text that holds no value: that text
    if (value_.isNull() && !lookText_.trimmed().isEmpty()) return Value(lookText_);
    return value_;
}

Value StoredLookEdit::GetValue() const
{
    const QString t = text();
    if (t.trimmed().isEmpty()) return Value::null();
    if (t == lookText_) return lookValue();
    const Value read = ReadText(t);
    if (read.isNull()) return lookValue();
    // the value of the look typed again in another form: that value, whole
    if (!value_.isNull() && ShowAlike(read, value_)) return value_;
    return TakesTyped(read) ? TypedValue(read) : lookValue();
}

void StoredLookEdit::take(const Look& look)
{
    const bool changed = !sameValue(look.value, value_);
    value_ = look.value;
    lookText_ = look.text;
    edited_ = false;
    settingText_ = true;
    QLineEdit::setText(look.text);
    settingText_ = false;
    if (changed) Q_EMIT ValueChanged();
}

bool StoredLookEdit::SetStoredValue(const Value& v)
{
    Look look;
    if (v.isDate()) {
        look = {FormatValue(v), v};
    } else if (!v.isNullOrEmpty()) {
        look.text = vb::CStr(v);
        look.value = ReadText(look.text);
    }
    take(look);
    return !look.value.isNull() || look.text.trimmed().isEmpty();
}

void StoredLookEdit::takeForeignText()
{
    const Value held = ReadText(text());
    lookText_ = text();
    edited_ = false;
    // the text of the value held (an undo back to it) keeps the value whole
    if (!held.isNull() && !value_.isNull() && ShowAlike(held, value_)) return;
    const bool changed = !sameValue(held, value_);
    value_ = held;
    if (changed) Q_EMIT ValueChanged();
}

void StoredLookEdit::commitTyped()
{
    // a box passed through keeps the look it was given, a stored text as stored
    if (!edited_) return;
    edited_ = false;
    const QString t = text();
    if (t == lookText_) return;
    if (t.trimmed().isEmpty()) {
        take({});
        return;
    }
    const Value read = ReadText(t);
    if (!read.isNull() && !value_.isNull() && ShowAlike(read, value_)) {
        take({FormatValue(value_), value_});
        return;
    }
    if (!read.isNull() && TakesTyped(read)) {
        const Value typed = TypedValue(read);
        take({FormatValue(typed), typed});
        return;
    }
    // no value the box takes: the look comes back, and the box says so
    take({lookText_, value_});
    TellEntryRefused();
}

DateEdit::DateEdit(QWidget* parent) : StoredLookEdit(parent) { setPlaceholderText(QStringLiteral("____/__/__")); }

void DateEdit::SetRange(const QDate& minDate, const QDate& maxDate)
{
    min_ = minDate;
    max_ = maxDate;
}

QSize DateEdit::minimumSizeHint() const { return LineEditSizeFor(this, QStringLiteral("0000/00/00")); }

QDate DateEdit::DateValue() const { return value_.isNull() ? QDate() : value_.rawDate().date(); }

Value DateEdit::ReadText(const QString& text) const
{
    QDate d;
    return parseDate(text, d) ? Value(d) : Value::null();
}

QString DateEdit::FormatValue(const Value& v) const { return v.rawDate().date().toString(QStringLiteral("yyyy/MM/dd")); }

bool DateEdit::TakesTyped(const Value& v) const { return v.rawDate().date() >= min_ && v.rawDate().date() <= max_; }

bool DateEdit::ShowAlike(const Value& a, const Value& b) const { return a.rawDate().date() == b.rawDate().date(); }

TimeEdit::TimeEdit(QWidget* parent) : StoredLookEdit(parent) { setPlaceholderText(QStringLiteral("__:__")); }

QSize TimeEdit::minimumSizeHint() const { return LineEditSizeFor(this, QStringLiteral("00:00")); }

QTime TimeEdit::TimeValue() const { return value_.isNull() ? QTime() : value_.rawDate().time(); }

Value TimeEdit::ReadText(const QString& text) const
{
    const QTime t = ReadTypedTime(text);
    return t.isValid() ? timeValue(t) : Value::null();
}

QString TimeEdit::FormatValue(const Value& v) const { return v.rawDate().time().toString(QStringLiteral("hh:mm")); }

Value TimeEdit::TypedValue(const Value& read) const
{
    const QTime t = read.rawDate().time();
    return timeValue(QTime(t.hour(), t.minute()));
}

bool TimeEdit::ShowAlike(const Value& a, const Value& b) const
{
    const QTime x = a.rawDate().time(), y = b.rawDate().time();
    return x.hour() == y.hour() && x.minute() == y.minute();
}

}  // namespace fendle
