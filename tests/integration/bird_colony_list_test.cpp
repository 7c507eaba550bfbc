// The bird colony list of the sample survey's bird project, opened from its
// menu as a surveyor opens it: the list shows every column of the colony
// (the bank's free text, the interview and literature choices and their
// status texts), a bank changed to "その他" with its text shows in the list
// after the save, the river box follows the section in the river edition,
// and the Delete key empties the section, the bank, the class and the
// information choices with what a choice does: the key QTest makes (no
// text, as the keypad's Delete) and the main Delete key as the X server
// delivers it (text "\x7f", which a drop-down would take for its search).
// A stored distance shows one text in the list and in its box: a 0 as
// "0.0", a Null empty.

#include "DatabaseFiles.h"
#include "SampleWindowWalk.h"
#include "entry/birds/BirdColonyForm.h"
#include "foundation/SharedState.h"
#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"
#include "support/X11Keys.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

constexpr int kBirdGroup = 4;

class BirdColonyListTest : public SampleWindowWalk {
protected:
    // Runs body with the colony list opened from the bird project's menus;
    // reopen() closes it and opens it afresh.
    void withColonies(const std::function<void()>& body)
    {
        bool reached = false;
        walk(
            [&](const QString& name, const std::function<WalkedWindow()>& open) {
                if (name != QStringLiteral("Cho_Bunpu")) return;
                reached = true;
                open_ = open;
                opened_ = open();
                body();
                CloseWalked(opened_);
            },
            kBirdGroup);
        EXPECT_TRUE(reached) << "the bird menus open no colony list";
    }
    Cho_Bunpu* shown() const { return qobject_cast<Cho_Bunpu*>(opened_.window.data()); }
    Cho_Bunpu* reopen()
    {
        CloseWalked(opened_);
        opened_ = open_();
        return shown();
    }
    // The Delete key in c: with x11, the main key as the X server delivers
    // it, else the one QTest makes.
    static void pressDelete(QComboBox* c, bool x11)
    {
        c->setFocus();
        if (x11) X11KeyClick(c, X11Key::Delete);
        else QTest::keyClick(c, Qt::Key_Delete);
        QApplication::processEvents();
    }

    void listShowsEveryColumn(ScriptedMessages& boxes);
    void deleteEmptiesAChoice(ScriptedMessages& boxes, bool x11);
    void distancesShowOneText(ScriptedMessages& boxes);

    std::function<WalkedWindow()> open_;
    WalkedWindow opened_;
};

TEST_P(BirdColonyListTest, TheListShowsEveryColumnOfTheColony)
{
    ScriptedMessages boxes;
    withColonies([&] { listShowsEveryColumn(boxes); });
}

void BirdColonyListTest::listShowsEveryColumn(ScriptedMessages& boxes)
{
    Cho_Bunpu* f = shown();
    ASSERT_NE(f, nullptr);
    SpreadGrid* g = f->SS_Kasyo;
    ASSERT_EQ(g->MaxCols(), Cho_Bunpu::ListColumns);
    ASSERT_EQ(g->MaxRows(), 3) << "the sample's two colonies and the blank row";
    EXPECT_EQ(g->HeaderText(0, Cho_Bunpu::ListBankOther), QStringLiteral("左右岸\r\nその他"));
    EXPECT_EQ(g->HeaderText(0, Cho_Bunpu::ListInterview), QStringLiteral("聞き取り情報"));
    EXPECT_EQ(g->HeaderText(0, Cho_Bunpu::ListLiteratureStatus), QStringLiteral("文献状況"));
    EXPECT_EQ(g->HeaderText(0, Cho_Bunpu::ListVegetation), dam() ? QStringLiteral("植生区分") : QStringLiteral("調査対象環境区分"));
    for (int c = 1; c <= Cho_Bunpu::ListColumns; ++c) {
        const bool spot = c == Cho_Bunpu::ListSpot && dam();
        EXPECT_EQ(g->IsColHidden(c), spot) << "column " << c;
    }
    // What the sample entered for its first colony (interview 有, no literature).
    EXPECT_EQ(g->GetText(Cho_Bunpu::ListSpecies, 1), QStringLiteral("サギ類の集団繁殖地（ダイサギ、コサギ）"));
    EXPECT_EQ(g->GetText(Cho_Bunpu::ListInterview, 1), QStringLiteral("1"));
    EXPECT_EQ(g->GetText(Cho_Bunpu::ListInterviewStatus, 1), QStringLiteral("地元の野鳥の会による"));
    EXPECT_EQ(g->GetText(Cho_Bunpu::ListLiterature, 1), QStringLiteral("0"));
    EXPECT_EQ(g->GetText(Cho_Bunpu::ListInterview, 2), QStringLiteral("2"));
    EXPECT_EQ(g->GetText(Cho_Bunpu::ListBank, 1), f->Cmb_Sayu->itemText(0));

    // The bank's free text: the sixth bank entry opens it, the save lists it.
    EXPECT_FALSE(f->Text1->isEnabled());
    f->Cmb_Sayu->setFocus();
    f->Cmb_Sayu->setCurrentIndex(5);
    Q_EMIT f->Cmb_Sayu->activated(5);
    ASSERT_TRUE(f->Text1->isEnabled());
    EXPECT_TRUE(f->findChild<QLabel*>(QStringLiteral("Label10(1)"))->isEnabled());
    TypeBox(f->Text1, QStringLiteral("中州の先端"));
    EXPECT_FALSE(f->Txt_BJyokyo->isEnabled());
    f->Combo4[1]->setCurrentIndex(1);
    Q_EMIT f->Combo4[1]->activated(1);
    ASSERT_TRUE(f->Txt_BJyokyo->isEnabled());
    TypeBox(f->Txt_BJyokyo, QStringLiteral("報告書に記載"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    f = reopen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SS_Kasyo->GetText(Cho_Bunpu::ListBankOther, 1), QStringLiteral("中州の先端"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Cho_Bunpu::ListBank, 1), f->Cmb_Sayu->itemText(5));
    EXPECT_EQ(f->SS_Kasyo->GetText(Cho_Bunpu::ListLiterature, 1), QStringLiteral("1"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Cho_Bunpu::ListLiteratureStatus, 1), QStringLiteral("報告書に記載"));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("中州の先端"));
}

TEST_P(BirdColonyListTest, TheDeleteKeyEmptiesAChoiceAsAChoiceDoes)
{
    ScriptedMessages boxes;
    withColonies([&] {
        for (const bool x11 : {false, true}) {
            SCOPED_TRACE(x11 ? "Delete with its X11 text" : "Delete without text");
            deleteEmptiesAChoice(boxes, x11);
        }
    });
}

void BirdColonyListTest::deleteEmptiesAChoice(ScriptedMessages& boxes, bool x11)
{
    const int messagesBefore = boxes.count();
    Cho_Bunpu* f = shown();
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(f->Command1[0]->isEnabled());
    QLabel* riverCaption = f->findChild<QLabel*>(QStringLiteral("Label3(6)"));
    ASSERT_NE(riverCaption, nullptr);
    ASSERT_GE(f->Cmb_Judan_Kubun->currentIndex(), 0);
    EXPECT_TRUE(f->Combo2->isEnabled());

    // The section emptied: the river edition empties and closes the river
    // box, the dam edition chooses the first river; the form is changed.
    pressDelete(f->Cmb_Judan_Kubun, x11);
    EXPECT_EQ(f->Cmb_Judan_Kubun->currentIndex(), -1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    if (dam()) {
        EXPECT_TRUE(f->Combo2->isEnabled());
        EXPECT_EQ(f->Combo2->currentIndex(), 0);
    } else {
        EXPECT_FALSE(f->Combo2->isEnabled());
        EXPECT_FALSE(riverCaption->isEnabled());
        EXPECT_EQ(f->Combo2->count(), 0);
        // Chosen again, the section offers its river, chosen.
        f->Cmb_Judan_Kubun->setCurrentIndex(0);
        Q_EMIT f->Cmb_Judan_Kubun->activated(0);
        EXPECT_TRUE(f->Combo2->isEnabled());
        EXPECT_TRUE(riverCaption->isEnabled());
        EXPECT_EQ(f->Combo2->currentIndex(), 0);
    }

    // The bank emptied closes its free text; the interview choice emptied
    // closes its status box, which keeps its text.
    f->Cmb_Sayu->setCurrentIndex(5);
    TypeBox(f->Text1, QStringLiteral("中州"));
    pressDelete(f->Cmb_Sayu, x11);
    EXPECT_EQ(f->Cmb_Sayu->currentIndex(), -1);
    EXPECT_FALSE(f->Text1->isEnabled());
    EXPECT_TRUE(f->Text1->text().isEmpty());
    const QString status = f->Txt_KJyokyo->text();
    ASSERT_FALSE(status.isEmpty());
    pressDelete(f->Combo4[0], x11);
    EXPECT_EQ(f->Combo4[0]->currentIndex(), -1);
    EXPECT_FALSE(f->Txt_KJyokyo->isEnabled());
    EXPECT_EQ(f->Txt_KJyokyo->text(), status);
    pressDelete(f->Cmb_SKubun, x11);
    EXPECT_EQ(f->Cmb_SKubun->currentIndex(), -1);

    // The bank is required: the save refuses the emptied bank and stores nothing.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), messagesBefore + 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    boxes.answer(vbYes);
    f = reopen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Cmb_Sayu->currentIndex(), 0);
    EXPECT_EQ(f->Combo4[0]->currentIndex(), 1);
}

TEST_P(BirdColonyListTest, AStoredDistanceShowsOneTextInTheListAndItsBox)
{
    ScriptedMessages boxes;
    withColonies([&] { distancesShowOneText(boxes); });
}

void BirdColonyListTest::distancesShowOneText(ScriptedMessages& boxes)
{
    Cho_Bunpu* f = shown();
    ASSERT_NE(f, nullptr);
    const QString input = db->path(DbRole::Input);
    const qint64 project = CurrentGyomu.業務コード;
    // The sample's surveyor typed each colony's start and left its end empty,
    // which the list stores as 0; the second colony's distances are made
    // Null, as a row the list did not write may hold them.
    ASSERT_EQ(FileQueryRows(input, QStringLiteral("SELECT 整列番号, 距離1, 距離2 FROM T_鳥類集団分布地一覧表 WHERE 業務コード = ?"), {project}),
              QStringList({QStringLiteral("1|10|0"), QStringLiteral("2|12.5|0")}));
    CloseWalked(opened_);
    ASSERT_EQ(ExecOnFile(input, QStringLiteral("UPDATE T_鳥類集団分布地一覧表 SET 距離1 = NULL, 距離2 = NULL WHERE 業務コード = %1 AND 整列番号 = 2")
                                    .arg(project)),
              QString());
    opened_ = open_();
    f = shown();
    ASSERT_NE(f, nullptr);
    const struct {
        int row;
        const char* from;
        const char* to;
    } cases[] = {{1, "10.0", "0.0"}, {2, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        f->SS_Kasyo->SetActiveCell(Cho_Bunpu::ListSpecies, c.row);
        QApplication::processEvents();
        ASSERT_EQ(f->CurrentRow(), c.row);
        EXPECT_EQ(f->SS_Kasyo->GetText(Cho_Bunpu::ListDist1, c.row), QString::fromUtf8(c.from)) << "the list";
        EXPECT_EQ(f->SS_Kasyo->GetText(Cho_Bunpu::ListDist2, c.row), QString::fromUtf8(c.to)) << "the list";
        EXPECT_EQ(f->ImNumber2[0]->text(), QString::fromUtf8(c.from)) << "the box";
        EXPECT_EQ(f->ImNumber2[1]->text(), QString::fromUtf8(c.to)) << "the box";
    }
    EXPECT_FALSE(f->Command1[0]->isEnabled()) << "showing a colony changes nothing";
    EXPECT_EQ(boxes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, BirdColonyListTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
