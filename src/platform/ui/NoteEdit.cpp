#include "platform/ui/NoteEdit.h"

#include "platform/ui/FieldEdits.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextCursor>

namespace fendle {

NoteEdit::NoteEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        keepToMaxLength();
        if (!setting_) Q_EMIT textEdited();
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

void NoteEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (!(e->modifiers() & Qt::ShiftModifier)) {
            e->ignore();
            return;
        }
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

// A text over the box's length (typed or pasted) is cut there, as a text
// box stops taking characters at its MaxLength; a line break counts as the
// two characters it is stored as.
void NoteEdit::keepToMaxLength()
{
    const int max = MaxLength(this);
    if (max <= 0) return;
    const QString t = text();
    if (t.size() <= max) return;
    QString kept = t.left(max);
    if (kept.endsWith(u'\r')) kept.chop(1);
    // Connected first, this runs before the form's own handlers, which see the cut text.
    const QSignalBlocker block(this);
    setText(kept);
    moveCursor(QTextCursor::End);
}

}  // namespace fendle
