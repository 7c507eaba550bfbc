// Text boxes at their MaxLength: typing and pasting (clipboard and Ctrl+V,
// or an insertion as a paste makes it) into a box at its limit or near it, at
// its start, middle and end. Only what fits of the insertion goes in; the
// text that was there stays whole, the cursor after what was kept; a line
// break counts as the two characters it is stored as. The multi-line note
// box and the one-line box of the forms (SetMaxLength) keep the same rule.

#include "platform/ui/FieldEdits.h"
#include "platform/ui/NoteEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <memory>

using namespace fendle;

namespace {

enum class Insert { Typed, PastedWithCtrlV, InsertedAsPaste };

struct BoxInsertion {
    const char* what;
    QString before;      // the box's text (line breaks as "\n")
    int from;            // where the cursor stands
    int selected;        // characters selected from there (replaced by the insertion)
    QString inserted;
    Insert how;
    QString after;       // the text then
    int cursor;          // where the cursor stands then
    bool lineBreaks;     // a case only for the multi-line box
};

const BoxInsertion kInsertions[] = {
    // At the limit (10): nothing more goes in, wherever it is typed or pasted.
    {"full, typed at the start", u"abcdefghij"_qs, 0, 0, u"XY"_qs, Insert::Typed, u"abcdefghij"_qs, 0, false},
    {"full, pasted at the start", u"abcdefghij"_qs, 0, 0, u"XY"_qs, Insert::PastedWithCtrlV, u"abcdefghij"_qs, 0, false},
    {"full, pasted in the middle", u"abcdefghij"_qs, 5, 0, u"XY"_qs, Insert::InsertedAsPaste, u"abcdefghij"_qs, 5, false},
    {"full, typed at the end", u"abcdefghij"_qs, 10, 0, u"XY"_qs, Insert::Typed, u"abcdefghij"_qs, 10, false},
    // Near it (8 of 10): the first two characters of the insertion go in.
    {"near, typed at the start", u"abcdefgh"_qs, 0, 0, u"XYZ"_qs, Insert::Typed, u"XYabcdefgh"_qs, 2, false},
    {"near, pasted at the start", u"abcdefgh"_qs, 0, 0, u"XYZ"_qs, Insert::PastedWithCtrlV, u"XYabcdefgh"_qs, 2, false},
    {"near, pasted in the middle", u"abcdefgh"_qs, 4, 0, u"XYZ"_qs, Insert::PastedWithCtrlV, u"abcdXYefgh"_qs, 6, false},
    {"near, typed in the middle", u"abcdefgh"_qs, 4, 0, u"XYZ"_qs, Insert::Typed, u"abcdXYefgh"_qs, 6, false},
    {"near, inserted at the end", u"abcdefgh"_qs, 8, 0, u"XYZ"_qs, Insert::InsertedAsPaste, u"abcdefghXY"_qs, 10, false},
    {"near, full-width pasted", u"あいうえおかきく"_qs, 3, 0, u"さしすせそ"_qs, Insert::PastedWithCtrlV,
     u"あいうさしえおかきく"_qs, 5, false},
    // A selection replaced: its room is the insertion's.
    {"full, a selection pasted over", u"abcdefghij"_qs, 2, 2, u"WXYZ"_qs, Insert::PastedWithCtrlV, u"abWXefghij"_qs, 4,
     false},
    // A character of two code units is kept or cut whole.
    {"near, a character of two units", u"abcdefgh"_qs, 8, 0, u"X\U00020BB7"_qs, Insert::InsertedAsPaste, u"abcdefghX"_qs, 9,
     false},
    {"near, a character of two units pasted at the start", u"abcdefgh"_qs, 0, 0, u"X\U00020BB7Y"_qs,
     Insert::PastedWithCtrlV, u"Xabcdefgh"_qs, 1, false},
    // Line breaks: two characters each, in the text and in the insertion.
    {"a pasted line break that does not fit", u"abcdefgh"_qs, 8, 0, u"X\nY"_qs, Insert::PastedWithCtrlV,
     u"abcdefghX"_qs, 9, true},
    {"a pasted line break that fits", u"abcdef"_qs, 3, 0, u"X\nYZ"_qs, Insert::PastedWithCtrlV, u"abcX\nYdef"_qs, 6, true},
    {"an earlier line break counts two", u"ab\ncdef"_qs, 3, 0, u"XYZ"_qs, Insert::PastedWithCtrlV, u"ab\nXYcdef"_qs, 5,
     true},
    {"a pasted CR LF is one line break", u"abcdefg"_qs, 7, 0, u"X\r\nY"_qs, Insert::PastedWithCtrlV,
     u"abcdefgX\n"_qs, 9, true},
    {"a typed line break that does not fit", u"abcdefghi"_qs, 9, 0, u"\n"_qs, Insert::Typed, u"abcdefghi"_qs, 9, true},
};

// The one-line and the multi-line box, driven alike.
struct Box {
    virtual ~Box() = default;
    virtual QWidget* widget() = 0;
    virtual void show(const QString& text, int from, int selected) = 0;
    virtual QString shown() const = 0;  // line breaks as "\n"
    virtual int cursor() const = 0;
    virtual void insertAsPaste(const QString& text) = 0;
};

struct LineBox : Box {
    QLineEdit edit;
    QWidget* widget() override { return &edit; }
    void show(const QString& text, int from, int selected) override
    {
        edit.setText(text);
        edit.setSelection(from, selected);
    }
    QString shown() const override { return edit.text(); }
    int cursor() const override { return edit.cursorPosition(); }
    void insertAsPaste(const QString& text) override { edit.insert(text); }
};

struct NoteBox : Box {
    NoteEdit edit;
    QWidget* widget() override { return &edit; }
    void show(const QString& text, int from, int selected) override
    {
        edit.setText(QString(text).replace(u"\n"_qs, u"\r\n"_qs));
        QTextCursor c = edit.textCursor();
        c.setPosition(from);
        c.setPosition(from + selected, QTextCursor::KeepAnchor);
        edit.setTextCursor(c);
    }
    QString shown() const override { return edit.toPlainText(); }
    int cursor() const override { return edit.textCursor().position(); }
    void insertAsPaste(const QString& text) override { edit.insertPlainText(text); }
};

void insertInto(Box& box, const QString& text, Insert how)
{
    QWidget* w = box.widget();
    switch (how) {
    case Insert::Typed:
        for (QChar c : text) {
            if (c == u'\n')
                QTest::keyClick(w, Qt::Key_Return, Qt::ShiftModifier);
            else
                QTest::keyClicks(w, QString(c));
        }
        break;
    case Insert::PastedWithCtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        break;
    case Insert::InsertedAsPaste: box.insertAsPaste(text); break;
    }
}

class MaxLengthBoxTest : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<Box> makeBox()
    {
        std::unique_ptr<Box> box;
        if (GetParam())
            box = std::make_unique<NoteBox>();
        else
            box = std::make_unique<LineBox>();
        SetMaxLength(box->widget(), 10);
        box->widget()->show();
        box->widget()->setFocus();
        return box;
    }
};

TEST_P(MaxLengthBoxTest, OnlyWhatFitsOfAnInsertionGoesInAndTheEarlierTextStaysWhole)
{
    const bool multiLine = GetParam();
    for (const BoxInsertion& c : kInsertions) {
        if (c.lineBreaks && !multiLine) continue;
        SCOPED_TRACE(c.what);
        std::unique_ptr<Box> box = makeBox();
        box->show(c.before, c.from, c.selected);
        insertInto(*box, c.inserted, c.how);
        EXPECT_EQ(box->shown(), c.after);
        EXPECT_EQ(box->cursor(), c.cursor);
        if (multiLine) EXPECT_LE(ControlText(box->widget()).size(), 10);
        // In the note box one undo takes back what was typed or pasted.
        if (multiLine && c.how != Insert::InsertedAsPaste && c.after != c.before) {
            static_cast<NoteBox&>(*box).edit.undo();
            EXPECT_EQ(box->shown(), c.before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, MaxLengthBoxTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("NoteEdit") : std::string("LineEdit"); });

// The note box reports an edit only when its text changed: an insertion
// refused whole is none. A text the form sets is shown whole however long
// (loading a record never changes it), and typing into it adds nothing.
TEST(NoteEditLimit, ARefusedInsertionIsNoEditAndALoadedTextStaysWhole)
{
    NoteEdit box;
    SetMaxLength(&box, 10);
    box.show();
    box.setFocus();
    QSignalSpy edits(&box, &NoteEdit::textEdited);
    box.setText(u"abcdefghij"_qs);
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, u"X"_qs);
    EXPECT_EQ(box.text(), u"abcdefghij"_qs);
    EXPECT_EQ(edits.count(), 0);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, u"XY"_qs);
    EXPECT_EQ(box.text(), u"abcdefghiX"_qs);
    EXPECT_EQ(edits.count(), 2);

    const QString stored = u"一行目の記事\r\n二行目の記事"_qs;  // 14 characters stored
    box.setText(stored);
    EXPECT_EQ(box.text(), stored);
    box.moveCursor(QTextCursor::Start);
    QTest::keyClicks(&box, u"Z"_qs);
    EXPECT_EQ(box.text(), stored);
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), u"一行目の記事\r\n二行目の記"_qs);
}

}  // namespace

// A one-line box of a length limit is never made narrower than a word of
// what the limit holds (as many full-width characters as it takes, up to
// five): a layout that squeezes its row leaves it room for them; a box of
// a limit of two characters needs room for two only, one of none for none.
TEST(MaxLength, ABoxIsNeverNarrowerThanAWordOfWhatItsLimitHolds)
{
    struct Case {
        int bytes, characters;
    };
    for (const Case c : {Case{20, 5}, Case{100, 5}, Case{4, 2}, Case{1, 0}, Case{0, 0}}) {
        QWidget w;
        auto* row = new QHBoxLayout(&w);
        auto* box = new QLineEdit(&w);
        SetMaxLength(box, c.bytes);
        row->addWidget(box);
        row->addWidget(new QLineEdit(&w), 10);
        w.resize(w.minimumSizeHint());  // the row as tight as its layout lets it be
        w.show();
        QCoreApplication::processEvents();
        const QFontMetrics fm(box->font());
        const int word = fm.horizontalAdvance(QString(c.characters, QChar(0x6F22)));
        // The room the box draws its text in: its contents less frame and margins, 2 px a side and the cursor.
        QStyleOptionFrame opt;
        opt.initFrom(box);
        opt.rect = box->contentsRect();
        opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
        const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).width() - 2 * 2;
        if (c.characters > 0) EXPECT_GE(room, word + 1) << c.bytes << " bytes";
        else EXPECT_LT(box->width(), fm.horizontalAdvance(QString(5, QChar(0x6F22)))) << c.bytes << " bytes: no least width of its own";
    }
}
