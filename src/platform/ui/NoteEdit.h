#pragma once
// A multi-line text box of the forms (a round's 特記事項 and the like). Its
// text is read and set with CR LF line breaks, as the stored texts and
// ControlText have them; typing and pasting stop at the box's MaxLength in
// characters (SetMaxLength), the byte limit itself is CheckTextLength's.
// Enter without Shift is left to the form (which moves to the next field);
// Shift+Enter breaks the line; Tab moves on.

#include <QPlainTextEdit>
#include <QString>

class QKeyEvent;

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

private:
    void keepToMaxLength();
    bool setting_ = false;
};

}  // namespace fendle
