#pragma once
// A multi-line text box of the forms (a round's 特記事項 and the like). Its
// text is read and set with CR LF line breaks, as the stored texts and
// ControlText have them; typing and pasting stop at the box's MaxLength in
// characters (SetMaxLength; a line break counts as its two stored
// characters): of an insertion only what fits goes in, the text that was
// there stays whole. A text set by the form (setText) is shown whole. The
// byte limit itself is CheckTextLength's.
// Enter without Shift is left to the form (which moves to the next field);
// Shift+Enter breaks the line; Tab moves on.

#include <QPlainTextEdit>
#include <QString>

class QInputMethodEvent;
class QKeyEvent;
class QMimeData;

namespace fendle {

class NoteEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NoteEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

Q_SIGNALS:
    // The text changed by the user (typing, pasting, cutting), not by setText.
    void textEdited();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    // The part of an insertion at the cursor (over the selection) that fits
    // the box's MaxLength.
    QString fitting(const QString& inserted) const;
    void keepToMaxLength();
    bool setting_ = false;
    QString shown_;  // the text as it was before the last change (line breaks as LF)
};

}  // namespace fendle
