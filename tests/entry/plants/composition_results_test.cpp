// The community-composition species form as a person uses it: stored rounds
// only, the setting made on choosing a round, layers, cover classes and
// sociability stored with the round's map key, moved rows keeping their codes,
// and the delete of the last row taking the setting with it.

#include "PlantFixture.h"
#include "entry/plants/CompositionResultForm.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridColors.h"
#include "support/GridTyping.h"

#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {


// Enters species rows for a stored round through the form's grid, saves or deletes them with
// Command1, and reads the result table directly to compare. open() seeds the quadrats and the
// round before the form loads, and showing the round creates the setting that the species rows
// belong to. The round's row colour follows the species rows: white while there are none, the
// stored colour once some are saved.
class CompositionResultTest : public fendle::test::PlantFixture {
protected:
    // Two quadrats are seeded but only the first gets a round, so a list that also showed quadrats
    // without rounds would have too many lines. The seeding runs on each call, so reopening goes
    // through show().
    Syo_G_Kekka_Sosei* open()
    {
        openProject(2, false);
        for (int q = 1; q <= 2; ++q)
            exec(QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 河川コード, 地区番号) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(q), Value(kIshikari), Value(QStringLiteral("Q-%1").arg(q))});
        exec(QStringLiteral("INSERT INTO T_植物組成調査回 (業務コード, 調査地区, 調査回, GISリンクキー, 季節コード) VALUES (?, 1, 1, 'RSQ0007', 2)"), {Value(kProject)});
        return show<Syo_G_Kekka_Sosei>(kStageField);
    }
    void fillRow(Syo_G_Kekka_Sosei* f, int row, const QString& name, int layer, const QString& cover, const QString& social)
    {
        TypeCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColName, row, name);
        // The layer is given as a position in the list counted from 0, and the stored code differs
        // from it: position 3 is saved as 4 and position 2 as 3.
        ChooseCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColLayer, row, layer);
        // An empty cover leaves nothing to type, so the cell is emptied directly and the Change
        // signal below is emitted by hand to tell the form about it.
        f->vaSpread1->SetText(Syo_G_Kekka_Sosei::ColCover, row, QString());
        TypeCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColCover, row, cover);
        Q_EMIT f->vaSpread1->Change(Syo_G_Kekka_Sosei::ColCover, row);
        if (!social.isEmpty()) TypeCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColSocial, row, social);
    }
    // Turns each row into one line of name:layer:cover:sociability:order:key:code. Null
    // sociability becomes empty text and a Null species code becomes 0, so "+" without sociability
    // reads "4:+::3".
    QStringList stored()
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 種名, 植生階層コード, 被度, 群度, 入力順2, GISリンクキー, 種コード FROM T_植物組成調査結果 ORDER BY 入力順2"),
                                           kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
                       .arg(rs->Fields(0).Str(), rs->Fields(1).IsNull() ? QStringLiteral("-") : vb::CStr(rs->Fields(1).Value()), rs->Fields(2).StrOr(),
                            rs->Fields(3).StrOr())
                       .arg(rs->Fields(4).Lng())
                       .arg(rs->Fields(5).StrOr())
                       .arg(rs->Fields(6).LngOr(0));
        return out;
    }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

TEST_F(CompositionResultTest, OnlyStoredRoundsAndChoosingOneMakesItsSetting)
{
    ScriptedMessages boxes;
    auto* f = open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("群落組成結果データ入力"));
    ASSERT_EQ(f->SS_Kai->MaxRows(), 1);
    EXPECT_EQ(f->SS_Kai->GetText(3, 1), QStringLiteral("Q-1"));
    // The setting is there although nothing was clicked, because the form opens with its one round
    // already chosen.
    EXPECT_EQ(rows(QStringLiteral("T_植物組成調査設定")), 1);
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kWhite);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CompositionResultTest, CoverClassesAcceptedAndRefused)
{
    ScriptedMessages boxes;
    auto* f = open();
    struct Case {
        QString cover;
        bool ok;
    };
    const std::vector<Case> cases = {{"1", true}, {"5", true}, {"+", true}, {"r", true}, {"", true},
                                     {"0", false}, {"6", false}, {"R", false}, {"-", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cover.toStdString());
        // Refused classes each add a box, so every case is measured against the count just before
        // it.
        const long before = boxes.count();
        fillRow(f, 1, QStringLiteral("ススキ"), 3, c.cover, QString());
        click(f->Command1[0]);
        if (c.ok) {
            EXPECT_EQ(boxes.count(), before) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        } else {
            ASSERT_EQ(boxes.count(), before + 1);
            EXPECT_EQ(boxes.last().text, QStringLiteral("「1～5,+,r」以外は入力できません。"));
            // After a refusal the cursor stands on the cover cell that has to be corrected.
            EXPECT_EQ(f->vaSpread1->ActiveCol(), Syo_G_Kekka_Sosei::ColCover);
        }
    }
    // One stored row throughout: each save wrote onto the same row.
    EXPECT_EQ(rows(QStringLiteral("T_植物組成調査結果")), 1);
}

TEST_F(CompositionResultTest, RowsCarryTheRoundKeyAndMovedRowsKeepTheirCodes)
{
    ScriptedMessages boxes;
    auto* f = open();
    fillRow(f, 1, QStringLiteral("ススキ"), 3, QStringLiteral("5"), QStringLiteral("4"));
    fillRow(f, 2, QStringLiteral("ヨモギ"), 3, QStringLiteral("+"), QString());
    fillRow(f, 3, QStringLiteral("クズ"), 2, QStringLiteral("r"), QStringLiteral("1"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(f->vaSpread1->HeaderText(0, 1), QStringLiteral("種名"));
    // The name check gives each row its code.
    exec(QStringLiteral("UPDATE T_植物組成調査結果 SET 種コード = 100 + 入力順2"));
    // Opened again, row 3 moved above row 2 and saved: codes stay with their species.
    f->close();
    // The codes were written behind the form's back, so it is opened again to load them.
    f = show<Syo_G_Kekka_Sosei>(kStageField);
    f->vaSpread1->SetActiveCell(1, 3);
    click(f->Command2[0]);
    click(f->Command1[0]);
    // クズ takes order 2 but keeps 103, and ヨモギ drops to order 3 with 102. Codes handed out again by
    // position would have swapped them.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("ススキ:4:5:4:1:RSQ0007:101"), QStringLiteral("クズ:3:r:1:2:RSQ0007:103"),
                                     QStringLiteral("ヨモギ:4:+::3:RSQ0007:102")}));
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kStored);
    screenshot(f, QStringLiteral("Syo_G_Kekka_Sosei.png"));
}

TEST_F(CompositionResultTest, DeletingTheLastRowRemovesTheSetting)
{
    ScriptedMessages boxes;
    auto* f = open();
    fillRow(f, 1, QStringLiteral("ススキ"), 3, QStringLiteral("5"), QString());
    click(f->Command1[0]);
    ASSERT_EQ(rows(QStringLiteral("T_植物組成調査結果")), 1);
    f->vaSpread1->SetActiveCell(1, 1);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(rows(QStringLiteral("T_植物組成調査結果")), 0);
    // The setting was made for the round when it was chosen; with its last species row gone it
    // goes too, and the round turns white again.
    EXPECT_EQ(rows(QStringLiteral("T_植物組成調査設定")), 0);
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kWhite);
}

TEST_F(CompositionResultTest, TypingIntoACoverClassReplacesIt)
{
    ScriptedMessages boxes;
    auto* f = open();
    TypeCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColName, 1, QStringLiteral("ススキ"));
    ChooseCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColLayer, 1, 3);
    TypeCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColCover, 1, QStringLiteral("3"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(f->vaSpread1->GetText(Syo_G_Kekka_Sosei::ColCover, 1), QStringLiteral("3"));
    // "+" typed over the stored "3" takes the cell's place, with no clearing first.
    TypeCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColCover, 1, QStringLiteral("+"));
    EXPECT_EQ(f->vaSpread1->GetText(Syo_G_Kekka_Sosei::ColCover, 1), QStringLiteral("+"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Still a single row with order 1, so the second save replaced the cover of the stored row.
    // The final 0 stands for no species code.
    EXPECT_EQ(stored(), QStringList{QStringLiteral("ススキ:4:+::1:RSQ0007:0")});
    // The name cell still continues what it holds.
    TypeCell(f->vaSpread1, Syo_G_Kekka_Sosei::ColName, 1, QStringLiteral("x"));
    // Typing in the name cell appends to the text already there, in contrast to the cover cell,
    // where it replaces the value.
    EXPECT_EQ(f->vaSpread1->GetText(Syo_G_Kekka_Sosei::ColName, 1), QStringLiteral("ススキx"));
}

}  // namespace
