// The 特記事項 box of every round form whose design gives it several lines,
// over the sample survey's rounds in both editions: a note typed on two
// lines (Shift+Enter breaks the line) is saved and shown again on two lines;
// a box of 1000 bytes refuses 501 full-width characters at the save with the
// length message and stores nothing; the plankton rounds' box (no check at
// the save) and the composition rounds' box take their 1000 and 200
// characters and stop there. The walk must reach every form of the table.

#include "SampleWindowWalk.h"
#include "platform/ui/NoteEdit.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace fendle::test {
namespace {

struct RoundNote {
    int editions;
    const char16_t* window;
    int maxLength;   // the box's MaxLength
    bool byteCheck;  // the save checks the length in bytes
};
const RoundNote kRoundNotes[] = {
    {kBoth, u"Tei_G_Kai", 1000, true},       {kDam, u"Tei_G_Kai_Dam", 1000, true}, {kDam, u"Ptn_G_Kai", 1000, false},
    {kBoth, u"Syo_G_Kai_Sou", 1000, true},   {kBoth, u"Syo_G_Kai_Sosei", 200, false},
    {kBoth, u"Ryo_Kai_T", 1000, true},       {kBoth, u"Ryo_Kai_F", 1000, true},    {kBoth, u"Kon_G_Kai", 1000, true},
};

QPushButton* roundSaveButton(QWidget* w) { return w->findChild<QPushButton*>(QStringLiteral("Command1(0)")); }

// Types text into the note box, each "\n" a Shift+Enter.
void typeNote(NoteEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        TypeText(box, lines[i]);
    }
    QApplication::processEvents();
}

class RoundNotesTest : public SampleWindowWalk {};

TEST_P(RoundNotesTest, TheNotesBoxTakesSeveralLinesUpToItsLimit)
{
    ScriptedMessages boxes;
    std::map<QString, const RoundNote*> expected;
    for (const RoundNote& n : kRoundNotes)
        if (InEditions(n.editions)) expected[QString::fromUtf16(n.window)] = &n;
    std::set<QString> done;
    walk([&](const QString& name, const std::function<WalkedWindow()>& open) {
        const auto it = expected.find(name);
        if (it == expected.end()) return;
        SCOPED_TRACE(name.toStdString());
        const RoundNote& n = *it->second;
        WalkedWindow o = open();
        ASSERT_TRUE(o.window);
        auto* box = o.window->findChild<NoteEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(box, nullptr) << "the notes box is one line";
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        EXPECT_EQ(MaxLength(box), n.maxLength);
        done.insert(name);

        // Two lines, saved and shown again.
        typeNote(box, QStringLiteral("右岸側は増水の跡あり\n左岸側は平常"));
        QPushButton* save = roundSaveButton(o.window);
        ASSERT_NE(save, nullptr);
        ASSERT_TRUE(save->isEnabled()) << "typing a note is a change";
        boxes.clear();
        QTest::mouseClick(save, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        CloseWalked(o);
        o = open();
        box = o.window->findChild<NoteEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("右岸側は増水の跡あり\r\n左岸側は平常"));
        EXPECT_EQ(box->blockCount(), 2);

        const QString tooLong(n.maxLength / 2 + 1, QChar(u'あ'));
        typeNote(box, n.byteCheck ? tooLong : QString(n.maxLength + 1, QChar(u'い')));
        if (n.byteCheck) {
            // 501 full-width characters fit the box but not its 1000 bytes.
            EXPECT_EQ(box->text(), tooLong);
            boxes.clear();
            QTest::mouseClick(roundSaveButton(o.window), Qt::LeftButton);
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("(501)文字のデータが入力されました。"))) << boxes.last().text.toStdString();
            EXPECT_TRUE(roundSaveButton(o.window)->isEnabled());
            boxes.answer(vbYes);  // close without saving
            CloseWalked(o);
            o = open();
            box = o.window->findChild<NoteEdit*>(QStringLiteral("Text1"));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QStringLiteral("右岸側は増水の跡あり\r\n左岸側は平常"));
        } else {
            EXPECT_EQ(box->text(), QString(n.maxLength, QChar(u'い')));
        }
        if (roundSaveButton(o.window)->isEnabled()) boxes.answer(vbYes);
        CloseWalked(o);
    });
    for (const auto& [name, n] : expected) EXPECT_TRUE(done.count(name)) << "not reached: " << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, RoundNotesTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
