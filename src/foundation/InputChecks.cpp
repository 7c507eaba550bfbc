/*
 * Runs the entry forms' field checks and date formatting: each function reads one box, cell or
 * from/to pair and either passes it or reports the problem through fail. Single-field checks test
 * presence, byte length, number or date, and some write the accepted date back in a uniform form.
 * Pair checks settle missing values first and compare only afterwards. Dates typed as text go
 * through readDateTime, and from/to numbers through checkRange, so boxes and grid cells follow the
 * same rules. Apart from the edition setting in AppConfig, no state is kept between calls.
 */
#include "foundation/InputChecks.h"

#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/Settings.h"
#include "platform/text/MeasuredValues.h"
#include "platform/text/Vb.h"

#include <QRegularExpression>

namespace fendle {

namespace {

const QString kRequired = QStringLiteral("データを入力して下さい。");
const QString kBadData = QStringLiteral("データが正しくありません。");
const QString kBadPeriod = QStringLiteral("期間の入力に不正があります。");

void fail(const QString& text) { ShowErrorMessage(text, vbCritical); }

// Both arguments are byte counts, and the message halves them to speak in full-width characters:
// 21 bytes against a limit of 20 is reported as 10.5 characters against 10. Dividing by 2.0 keeps
// the half that a single one-byte character adds.
QString lengthMessage(int32_t bytes, int32_t limit)
{
    return QStringLiteral("(") + vb::NumberText(bytes / 2.0) + QStringLiteral(")文字のデータが入力されました。\r\n") +
           QStringLiteral("全角(") + vb::NumberText(limit / 2.0) + QStringLiteral(")文字に制限されています。");
}

// A date or time as the platform's date conversion reads it; the forms' own
// "yyyy年mm月dd日" texts count too.
bool readDateTime(const QString& text, QDateTime& out)
{
    // Blank text is not a date here. The callers decide whether it passes, and they test the
    // untrimmed text, so a box holding only spaces is refused while an empty one is accepted. On
    // false, out is left unchanged.
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    if (vb::IsDate(Value(t))) {
        out = vb::CDate(Value(t));
        return true;
    }
    static const QRegularExpression kanji(QStringLiteral("^(\\d{1,4})年(\\d{1,2})月(\\d{1,2})日$"));
    const auto m = kanji.match(t);
    if (m.hasMatch()) {
        // The pattern only counts digits, so 2016年2月30日 matches it; the QDate validity test is
        // what rejects such a day.
        QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (d.isValid()) {
            out = QDateTime(d, QTime(0, 0));
            return true;
        }
    }
    return false;
}

// A time as "h:nn"; a time with seconds keeps them ("h:nn:ss"): a check
// never changes a stored time.
QString timeText(const QDateTime& d)
{
    return vb::Format(Value(d), d.time().second() != 0 ? QStringLiteral("h:nn:ss") : QStringLiteral("h:nn"));
}

int32_t wholeNumber(const QString& text)
{
    if (text.trimmed().isEmpty()) return 0;
    return static_cast<int32_t>(vb::RoundHalfEven(vb::Val(text)));
}

}  // namespace

void FocusField(QWidget* field)
{
    // A null field is skipped, so a caller may pass one without testing it.
    if (field) field->setFocus(Qt::OtherFocusReason);
}

// Column and row are set before the action because the action works on the cell they name;
// reversed, the previously addressed cell would become active.
void FocusGridCell(SpreadGrid* grid, int col, int row)
{
    grid->SetCol(col);
    grid->SetRow(row);
    grid->SetAction(ActionActiveCell);
    grid->setFocus(Qt::OtherFocusReason);
}

bool RequireText(QWidget* control)
{
    if (ControlText(control).isEmpty()) {
        fail(kRequired);
        FocusField(control);
        return false;
    }
    return true;
}

bool CheckTextLength(QWidget* box, bool required)
{
    const QString t = ControlText(box);
    if (required && t.isEmpty()) {
        fail(kRequired);
        FocusField(box);
        return false;
    }
    // A limit of zero or less means the field is unlimited. Otherwise the length is counted in
    // bytes, not characters, and a text exactly at the limit passes.
    const int32_t m = MaxLength(box);
    if (m <= 0) return true;
    const int32_t n = GetByteLength(t);
    if (n <= m) return true;
    fail(lengthMessage(n, m));
    FocusField(box);
    return false;
}

bool CheckGridTextLength(SpreadGrid* grid, int col, int row, bool required)
{
    const QString t = grid->GetText(col, row);  // a cell that cannot be read reads empty
    if (required && t.isEmpty()) {
        fail(kRequired);
        FocusGridCell(grid, col, row);
        return false;
    }
    // The limit is asked for this particular cell, so cells of one grid can differ; zero or less
    // again means no limit.
    const int32_t m = grid->MaxEditLenAt(col, row);
    if (m <= 0) return true;
    const int32_t n = GetByteLength(t);
    if (n <= m) return true;
    fail(lengthMessage(n, m));
    FocusGridCell(grid, col, row);
    return false;
}

// For combo cells: -1 is the index of no selection, so the first entry, index 0, counts as filled.
bool CheckGridRequired(SpreadGrid* grid, int col, int row)
{
    if (grid->ComboCurSelAt(col, row) != -1) return true;
    fail(kRequired);
    FocusGridCell(grid, col, row);
    return false;
}

bool CheckGridMeasuredCell(SpreadGrid* grid, int col, int row, const QString& name)
{
    if (IsMeasuredCellText(grid->GetText(col, row))) return true;
    fail(QString::number(row) + QStringLiteral("行目の") + name + QStringLiteral("には数値を入力して下さい。"));
    FocusGridCell(grid, col, row);
    return false;
}

bool CheckDateTextBox(QLineEdit* box, bool time)
{
    const QString t = box->text();
    QDateTime d;
    if (readDateTime(t, d)) {
        // A passing box is rewritten, so 2016年4月1日 becomes 2016/04/01. Code that reads the box
        // after the check gets the uniform text rather than what was typed.
        box->setText(time ? timeText(d) : d.date().toString(QStringLiteral("yyyy/MM/dd")));
        return true;
    }
    if (!t.isEmpty()) {
        fail(kBadData);
        FocusField(box);
        return false;
    }
    return true;
}

namespace {

// A date (time) cell holds a date in its range (a time) or nothing; with
// normalise the cell is then written as the date ("yyyy/mm/dd") or time
// ("h:nn", "h:nn:ss" with seconds) it reads as.
bool checkGridDate(SpreadGrid* grid, int col, int row, bool time, bool normalise)
{
    const QString t = grid->GetText(col, row);
    if (time) {
        // A time is what the cell reads as one (「0930」, 「9:5」, 「10:05:30」),
        // as a time box's check asks the box: one time rule for both.
        if (!grid->HoldsTimeOrEmpty(col, row)) {
            fail(kBadData);
            FocusGridCell(grid, col, row);
            return false;
        }
        // 1899-12-30 is day zero of the platform's date values, so the value carries a time and no
        // calendar day. A cell of spaces passes the check but is not rewritten, since there is no
        // time to read from it.
        if (normalise && !t.trimmed().isEmpty()) grid->SetText(col, row, timeText(QDateTime(QDate(1899, 12, 30), ReadTypedTime(t))));
        return true;
    }
    QDateTime d;
    if (readDateTime(t, d)) {
        QString out;
        if (time) {
            out = timeText(d);
        } else {
            // The date becomes a number such as 20160401 so that it can be compared with the
            // cell's limits, which must be in the same yyyymmdd digits. Both limits are themselves
            // allowed.
            const double v = d.date().toString(QStringLiteral("yyyyMMdd")).toDouble();
            const double lo = vb::Val(grid->DateMinAt(col, row));
            const double hi = vb::Val(grid->DateMaxAt(col, row));
            if (v < lo || v > hi) {
                fail(kBadData);
                FocusGridCell(grid, col, row);
                return false;
            }
            out = d.date().toString(QStringLiteral("yyyy/MM/dd"));
        }
        if (normalise) grid->SetText(col, row, out);
        return true;
    }
    if (!t.isEmpty()) {
        fail(kBadData);
        FocusGridCell(grid, col, row);
        return false;
    }
    return true;
}

}  // namespace

bool CheckGridDateCell(SpreadGrid* grid, int col, int row, bool time) { return checkGridDate(grid, col, row, time, true); }

bool CheckGridDateText(SpreadGrid* grid, int col, int row, bool time) { return checkGridDate(grid, col, row, time, false); }

bool CheckDatePeriod(DateEdit* start, bool startRequired, DateEdit* end, bool endRequired, bool allowEqual)
{
    // A box holds data when it holds a date or a stored text (「不明」): the
    // text is data as it was stored and goes back so; only two dates are
    // compared.
    const bool hasStart = !start->GetValue().isNull();
    const bool hasEnd = !end->GetValue().isNull();
    if (startRequired && endRequired) {
        if (!hasStart || !hasEnd) {
            fail(kRequired);
            // When both boxes are empty the start gets the focus, so the user fills the pair in
            // order.
            FocusField(hasStart ? static_cast<QWidget*>(end) : start);
            return false;
        }
    } else if (startRequired) {
        // With only the start required, an end without a start is still refused, while a start
        // without an end passes and is not compared.
        if (!hasStart || !hasEnd) {
            if (hasStart) return true;  // an open end is allowed
            fail(kRequired);
            FocusField(start);
            return false;
        }
    } else if (!(hasStart && hasEnd)) {
        return true;  // nothing to compare
    }
    if (!start->GetValue().isDate() || !end->GetValue().isDate()) return true;  // a stored text: no period to compare
    const QDate s = start->GetValue().rawDate().date();
    const QDate e = end->GetValue().rawDate().date();
    // Only the date parts are compared. A one-day period, with the same date at both ends, passes
    // only with allowEqual.
    if (allowEqual ? s <= e : s < e) return true;
    fail(kBadPeriod);
    FocusField(end);
    return false;
}

// Unlike the DateEdit version, a cell counts as filled only when its text reads as a date. A
// stored 「不明」 is therefore treated as missing: refused where the date is required, and otherwise a
// reason to skip the comparison.
bool CheckGridPeriod(SpreadGrid* grid, int row, int startCol, bool startRequired, int endCol, bool endRequired,
                     bool allowEqual)
{
    const QString st = grid->GetText(startCol, row);
    const QString et = grid->GetText(endCol, row);
    QDateTime tmp;
    const bool hasStart = readDateTime(st, tmp);
    const bool hasEnd = readDateTime(et, tmp);
    if (startRequired && endRequired) {
        if (!hasStart || !hasEnd) {
            fail(kRequired);
            if (hasStart) FocusGridCell(grid, endCol, row);
            else FocusGridCell(grid, startCol, row);
            return false;
        }
    } else if (startRequired) {
        if (!hasStart || !hasEnd) {
            if (hasStart) return true;
            fail(kRequired);
            FocusGridCell(grid, startCol, row);
            return false;
        }
    } else if (!(hasStart && hasEnd)) {
        return true;
    }
    // texts compared character code by character code ("yyyy/mm/dd" order)
    const int cmp = QString::compare(st, et, Qt::CaseSensitive);
    if (allowEqual ? cmp <= 0 : cmp < 0) return true;
    fail(kBadPeriod);
    FocusGridCell(grid, endCol, row);
    return false;
}

namespace {

// The comparison of a from/to pair: velocity messages, or the distance
// messages of an edition other than 0 and 1.
bool checkRange(const QString& fromText, bool fromRequired, const QString& toText, bool toRequired, bool allowEqual,
                bool noEqual, const QString& badRange, const QString& sameValue, const std::function<void()>& focusFrom,
                const std::function<void()>& focusTo)
{
    // Presence is tested on the text, before conversion, because a blank and a typed 0 both become
    // 0 afterwards. A typed 0 thus satisfies a required field.
    if (fromRequired && fromText.isEmpty()) {
        fail(kRequired);
        focusFrom();
        return false;
    }
    if (toRequired && toText.isEmpty()) {
        fail(kRequired);
        focusTo();
        return false;
    }
    const int32_t from = wholeNumber(fromText);
    const int32_t to = wholeNumber(toText);
    // noEqual replaces the order test altogether and allowEqual is then ignored: 5 to 3 passes, 5
    // to 5 is refused.
    if (noEqual) {
        if (from != to) return true;
        fail(sameValue);
        focusTo();
        return false;
    }
    // An optional upper value of 0, which includes a blank one, means open-ended: from 10 to blank
    // passes. With 10 to 10 the result depends on allowEqual, and 10 to 8 is refused either way.
    if ((!toRequired && to == 0) || (allowEqual ? to >= from : to > from)) return true;
    fail(badRange);
    focusTo();
    return false;
}

bool distanceCompared() { return AppConfig.Systemflag != 0 && AppConfig.Systemflag != 1; }

}  // namespace

bool CheckVelocityRange(QLineEdit* from, bool fromRequired, QLineEdit* to, bool toRequired, bool allowEqual,
                        bool noEqual)
{
    // The focus moves are handed over as callbacks, so checkRange needs to know nothing about
    // whether its texts came from boxes or grid cells.
    return checkRange(from->text(), fromRequired, to->text(), toRequired, allowEqual, noEqual,
                      QStringLiteral("流速の入力に不正があります。"), QStringLiteral("同一の流速は入力できません。"),
                      [from]() { FocusField(from); }, [to]() { FocusField(to); });
}

bool CheckDistanceRange(QLineEdit* from, bool fromRequired, QLineEdit* to, bool toRequired, bool allowEqual,
                        bool noEqual)
{
    // Distance pairs are not compared in the river or the dam edition.
    if (!distanceCompared()) return true;
    return checkRange(from->text(), fromRequired, to->text(), toRequired, allowEqual, noEqual,
                      QStringLiteral("距離の入力に不正があります。"), QStringLiteral("同一距離は入力できません。"),
                      [from]() { FocusField(from); }, [to]() { FocusField(to); });
}

bool CheckGridDistanceRange(SpreadGrid* grid, int row, int fromCol, bool fromRequired, int toCol, bool toRequired,
                            bool allowEqual, bool noEqual)
{
    // This return comes before the presence tests, so in those two editions even the required
    // flags have no effect.
    if (!distanceCompared()) return true;
    return checkRange(grid->GetText(fromCol, row), fromRequired, grid->GetText(toCol, row), toRequired, allowEqual,
                      noEqual, QStringLiteral("距離の入力に不正があります。"),
                      QStringLiteral("同一距離は入力できません。"),
                      [=]() { FocusGridCell(grid, fromCol, row); }, [=]() { FocusGridCell(grid, toCol, row); });
}

void FormatDateTextBox(QLineEdit* box, bool time)
{
    const QString t = box->text();
    QDateTime d;
    if (readDateTime(t, d)) {
        // The kanji form written here is one that readDateTime accepts, so formatting the same box
        // again, or checking it later, still finds the date.
        box->setText(time ? timeText(d) : vb::Format(Value(d), QStringLiteral("yyyy年mm月dd日")));
        return;
    }
    if (t.isEmpty()) return;
    // The box's Tag supplies the field name for the message. Without one, the message gives the
    // object name instead and the focus stays where it is.
    const QString tag = Tag(box);
    if (tag.isEmpty()) {
        fail(QStringLiteral("Tagプロパティが空白です。<") + box->objectName() + QStringLiteral(">"));
        return;
    }
    fail(tag + QStringLiteral("のデータは正しくありません。"));
    FocusField(box);
}

bool FormatGridDateCell(SpreadGrid* grid, int col, int row, bool time)
{
    // Row 0 is the heading row, and its text names the column in the error message.
    const QString caption = grid->GetText(col, 0);
    const QString t = grid->GetText(col, row);
    QDateTime d;
    if (readDateTime(t, d)) {
        grid->SetText(col, row, time ? timeText(d) : vb::Format(Value(d), QStringLiteral("yyyy年mm月dd日")));
        return true;
    }
    if (t.isEmpty()) return true;
    // The active cell and the focus are not moved here, unlike in the checks above; the caller
    // learns of the refusal from the false result.
    fail(caption + QStringLiteral("(") + QString::number(row) + QStringLiteral("行目)のデータは正しくありません。"));
    return false;
}

}  // namespace fendle
