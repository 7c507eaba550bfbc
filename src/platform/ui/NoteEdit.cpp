#include "platform/ui/NoteEdit.h"

#include "platform/ui/FieldEdits.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextCursor>

namespace fendle {

namespace {

// The length of a text as it is stored: a line break is stored as CR LF.
qsizetype storedLength(QStringView s) { return s.size() + s.count(u'\n'); }

// How many code units from the start of an insertion fit `room` stored
// characters: up to the first character that does not fit, a character of
// two code units (a surrogate pair) kept or left whole.
qsizetype fittingUnits(QStringView inserted, qsizetype room)
{
    qsizetype kept = 0;
    while (kept < inserted.size()) {
        const qsizetype units = inserted[kept].isHighSurrogate() && kept + 1 < inserted.size() ? 2 : 1;
        const qsizetype length = inserted[kept] == u'\n' ? 2 : units;
        if (length > room) break;
        room -= length;
        kept += units;
    }
    return kept;
}

// Line breaks of any kind as the document takes them.
QString asTyped(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace

NoteEdit::NoteEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // A text set by the form is shown whole, however long: loading a
        // record never changes what is stored.
        if (setting_) {
            shown_ = toPlainText();
            return;
        }
        keepToMaxLength();
        const QString now = toPlainText();
        if (now == shown_) return;  // an insertion refused whole changes nothing
        shown_ = now;
        Q_EMIT textEdited();
    });
}

QString NoteEdit::text() const { return ControlText(this); }

void NoteEdit::setText(const QString& text)
{
    const bool was = setting_;
    setting_ = true;
    SetControlText(this, text);
    setting_ = was;
}

QString NoteEdit::fitting(const QString& inserted) const
{
    const QString text = asTyped(inserted);
    const qsizetype max = MaxLength(this);
    if (max <= 0) return text;
    QString selected = textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, u'\n');
    const qsizetype room = max - storedLength(toPlainText()) + storedLength(selected);
    return text.left(fittingUnits(text, room));
}

void NoteEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (!(e->modifiers() & Qt::ShiftModifier)) {
            e->ignore();
            return;
        }
        if (!fitting(QStringLiteral("\n")).isEmpty()) insertPlainText(QStringLiteral("\n"));
        return;
    }
    // A typed character that does not fit is refused before it goes in.
    const QString typed = e->text();
    const bool types = !typed.isEmpty() && typed.front().isPrint() &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (types && fitting(typed) != asTyped(typed)) {
        const QString kept = fitting(typed);
        if (!kept.isEmpty()) insertPlainText(kept);
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

// A paste or a drop: only what fits goes in, in one step to undo.
void NoteEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText() || MaxLength(this) <= 0) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString kept = fitting(source->text());
    if (!kept.isEmpty()) insertPlainText(kept);
}

// A text the input method commits: only what fits goes in.
void NoteEdit::inputMethodEvent(QInputMethodEvent* e)
{
    if (e->commitString().isEmpty() || MaxLength(this) <= 0 || e->replacementLength() != 0 ||
        fitting(e->commitString()) == asTyped(e->commitString())) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent cut(e->preeditString(), e->attributes());
    cut.setCommitString(fitting(e->commitString()));
    QPlainTextEdit::inputMethodEvent(&cut);
}

// Whatever else put more in (an insertion by code, as insertPlainText): of
// the insertion only what fits stays (up to a character that does not), the
// text that was there stays whole and the cursor stands after what was kept.
void NoteEdit::keepToMaxLength()
{
    const qsizetype max = MaxLength(this);
    const QString now = toPlainText();
    if (max <= 0 || storedLength(now) <= max) return;
    // The insertion lies between the longest start and end the text shares
    // with what was shown before it.
    const qsizetype was = shown_.size(), is = now.size();
    qsizetype head = 0;
    while (head < was && head < is && shown_[head] == now[head]) ++head;
    qsizetype tail = 0;
    while (tail < was - head && tail < is - head && shown_[was - 1 - tail] == now[is - 1 - tail]) ++tail;
    // A character of two code units is kept or cut whole.
    if (head > 0 && now[head - 1].isHighSurrogate()) --head;
    if (tail > 0 && now[is - tail].isLowSurrogate()) --tail;
    const QStringView inserted = QStringView(now).mid(head, is - head - tail);
    const qsizetype room = max - storedLength(QStringView(now).left(head)) - storedLength(QStringView(now).right(tail));
    const qsizetype kept = fittingUnits(inserted, room);
    if (kept == inserted.size()) return;  // nothing inserted (a deletion from a text already too long)
    // Connected first, this runs before the form's own handlers, which see the cut text.
    const QSignalBlocker block(this);
    QTextCursor c = textCursor();
    c.setPosition(int(head + kept));
    c.setPosition(int(head + inserted.size()), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    setTextCursor(c);
}

}  // namespace fendle
