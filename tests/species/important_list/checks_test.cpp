// The checks before a save: each refusal shows its own message, writes
// nothing and keeps Save enabled.

#include "ImportantListFixture.h"

namespace fendle::test {

class ChecksTest : public TokuIchiranTest {
public:
    // A species with one river row on 石狩川 and designation row 1.
    void typeSpecies(W* w, int row, const QString& name)
    {
        // The order follows the window: the river grid belongs to the current species, and the
        // designation click applies to the current river row. The result is complete enough to
        // save, so only the name can cause a refusal.
        goSpecies(w, row);
        TypeCell(w->SS_SyuName, W::SyuName, row, name);
        choose(w->SS_Kasen, W::KRiver, 1, 0);
        clickRow(w->SS1, 1);
    }
};

TEST_F(ChecksTest, EachRefusalHasItsMessage)
{
    // This row takes species row 1, which leaves row 2 as the empty row where the cases type. It
    // is also the one row that must still be in the table, unchanged, after each refusal.
    storeRow(1, QStringLiteral("アカザ"), 810101, 1, QString(), QStringLiteral("60001"));
    // make brings a freshly opened window to the state just before Save and must not raise a
    // message itself. text and title are what the refusal has to show.
    struct Case {
        const char* what;
        std::function<void(ChecksTest*, W*)> make;
        QString text, title;
    };
    const QString fendle = QStringLiteral("Fendle"), errorTitle = QStringLiteral("エラーメッセージ");
    const std::vector<Case> cases = {
        {"river row without designation",
         [](ChecksTest* t, W* w) {
             t->goSpecies(w, 2);
             TypeCell(w->SS_SyuName, W::SyuName, 2, QStringLiteral("ウグイ"));
             t->choose(w->SS_Kasen, W::KRiver, 1, 0);
         },
         QStringLiteral("区分を選択してください"), fendle},
        {"species without river row (river edition: the river is required)",
         [](ChecksTest* t, W* w) {
             t->goSpecies(w, 2);
             TypeCell(w->SS_SyuName, W::SyuName, 2, QStringLiteral("ウグイ"));
         },
         QStringLiteral("データを入力して下さい。"), errorTitle},
        {"species without river row (dam edition)",
         [](ChecksTest* t, W* w) {
             // The window is already open in the river edition, so it has to reload before the
             // changed flag takes effect.
             AppConfig.Systemflag = 1;
             w->ReloadAll();
             t->goSpecies(w, 2);
             TypeCell(w->SS_SyuName, W::SyuName, 2, QStringLiteral("ウグイ"));
         },
         QStringLiteral("区分を選択してください"), fendle},
        {"river row without river (river edition)",
         [](ChecksTest* t, W* w) {
             t->goSpecies(w, 2);
             TypeCell(w->SS_SyuName, W::SyuName, 2, QStringLiteral("ウグイ"));
             // Choosing 今回 有 makes the river row count as filled in while its river stays empty.
             // The designation is added as well, so the missing river is the one thing left to
             // refuse.
             t->choose(w->SS_Kasen, W::KKonkai, 1, 1);
             t->clickRow(w->SS1, 1);
         },
         QStringLiteral("データを入力して下さい。"), errorTitle},
        {"stored species whose name was cleared",
         [](ChecksTest* t, W* w) { t->pressKey(w->SS_SyuName, W::SyuName, 1, Qt::Key_Delete); },
         QStringLiteral("データを入力して下さい。"), errorTitle},
        {"new species whose name was cleared",
         [](ChecksTest* t, W* w) {
             t->goSpecies(w, 2);
             TypeCell(w->SS_SyuName, W::SyuName, 2, QStringLiteral("ウグイ"));
             // The wording differs from the stored species above by more than the title: ください
             // here, 下さい there. The two texts are not interchangeable.
             t->pressKey(w->SS_SyuName, W::SyuName, 2, Qt::Key_Delete);
         },
         QStringLiteral("データを入力してください。"), fendle},
        {"the same name twice",
         [](ChecksTest* t, W* w) { t->typeSpecies(w, 2, QStringLiteral("アカザ")); },
         QStringLiteral("既にこの種名は入力されています。\r\n違う種名を入力してください。"), errorTitle},
        {"the same name in half width",
         [](ChecksTest* t, W* w) { t->typeSpecies(w, 2, QStringLiteral("ｱｶｻﾞ")); },
         QStringLiteral("既にこの種名は入力されています。\r\n違う種名を入力してください。"), errorTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages boxes;
        W* w = openWindow();
        ASSERT_NE(w, nullptr);
        c.make(this, w);
        // Shows that the steps of the case were silent, so the single box counted after the click
        // comes from Save.
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        const int row = w->SS_SyuName->ActiveRow();
        ASSERT_TRUE(w->Command1[0]->isEnabled());
        click(w->Command1[0]);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.text);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_EQ(boxes.last().icon(), vbCritical);
        EXPECT_TRUE(w->Command1[0]->isEnabled());
        EXPECT_EQ(w->SS_SyuName->ActiveRow(), row) << "the species being saved stays current";
        EXPECT_EQ(stored(), QStringList({QStringLiteral("1|アカザ|810101|1|NULL")}));
        // The refused edits are still unsaved, so closing asks first; this answer lets the window
        // go before the next case opens its own.
        boxes.answer(vbYes);
        w->close();
        QApplication::processEvents();
        // The dam case leaves the flag at 1, and the cases after it expect the river edition.
        AppConfig.Systemflag = 0;
    }
}

TEST_F(ChecksTest, TooManyDesignationsForOneRow)
{
    // 33 designations of six digits joined with CR LF reach 256 characters
    exec(QStringLiteral("DELETE FROM T_重要種設定"));
    // Codes 135001 to 135033 are all six digits long, so the joined length depends only on how
    // many are selected.
    for (int n = 1; n <= 33; ++n)
        exec(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 指定区分略字, 特定種地域指定コード) VALUES (?, ?, ?)"),
             {Value(kImportantProject), Value(QStringLiteral("区%1").arg(n)), Value(135000 + n)});
    ScriptedMessages boxes;
    W* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SS1->MaxRows(), 33);
    TypeCell(w->SS_SyuName, W::SyuName, 1, QStringLiteral("アカザ"));
    choose(w->SS_Kasen, W::KRiver, 1, 0);
    for (int r = 1; r <= 32; ++r) clickRow(w->SS1, r);
    // 32 codes and 31 separators give 192 + 62 = 254 characters, which is accepted. The 33rd adds
    // a separator and a code, making 262, and is refused.
    EXPECT_EQ(w->SS_Kasen->GetText(W::KKubun, 1).size(), 32 * 6 + 31 * 2) << "32 codes still fit";
    clickRow(w->SS1, 33);
    click(w->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("選択されている指定区分が多いため保存できません。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Fendle"));
    EXPECT_EQ(w->SS1->ActiveRow(), 33);
    EXPECT_TRUE(stored().isEmpty());
    // one designation less saves
    clickRow(w->SS1, 33);
    // The second click on row 33 deselected it, which brings the text back to 254 characters. The
    // box count stays at 1 because this save raises no message.
    click(w->Command1[0]);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    // All 32 designations belong to one river row, so they are stored as a single record.
    EXPECT_EQ(stored().size(), 1);
}

}  // namespace fendle::test
