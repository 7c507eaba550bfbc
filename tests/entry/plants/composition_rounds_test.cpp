// The community-composition round form as a person uses it: the rounds the
// composition periods give each quadrat, the first save drawing the map key,
// the season, remarks, picture and persons stored with the round, and the
// delete that takes the round's results, setting and persons in one go.

#include "PlantFixture.h"
#include "entry/plants/CompositionRoundForm.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PictureFile.h"
#include "support/GridColors.h"
#include "support/GridTyping.h"

#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeBox;

namespace {


// Each test opens the form on a seeded project, works its widgets and then reads the tables back
// through stored() and staffRows(), so checks on saved data do not rest on what the form displays.
// open() must run before the widgets are used, because it sets the data folder, the picture picker
// and the rows the form lists.
class CompositionRoundTest : public fendle::test::PlantFixture {
protected:
    // The picker installed by open() captures this fixture, so it is cleared before the fixture
    // goes away; a later pick would read a destroyed nextPick.
    void TearDown() override
    {
        SetPictureFilePicker({});
        PlantFixture::TearDown();
    }
    // The rows go in before show(), so that the list of rounds can be built from them. dam picks
    // the edition, which the tests see in the map key: RSQ for false, DSQ for true.
    Syo_G_Kai_Sosei* open(bool dam)
    {
        openProject(2, dam);
        AppConfig.DataPath = photos.path() + u'/';
        CurrentGyomu.調査管理番号 = QStringLiteral("P2026_3");
        // nextPick is read at the moment of the pick, so a test may set it after open() but must
        // do so before clicking the file button.
        SetPictureFilePicker([this](QWidget*, const QString&, const QString&, const QString&) { return nextPick; });
        for (int q = 1; q <= 2; ++q)
            exec(QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 河川コード, 地区番号) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(q), Value(kIshikari), Value(QStringLiteral("Q-%1").arg(q))});
        // Period 1 includes the composition survey, period 2 only the cross-sections.
        for (int p = 1; p <= 2; ++p)
            exec(QStringLiteral("INSERT INTO T_植物時期設定 (業務コード, 調査回, 季節コード, 調査時期, 調査項目コード2, 調査項目コード4) VALUES (?, ?, ?, ?, ?, ?)"),
                 {Value(kProject), Value(p), Value(p), Value(QStringLiteral("第%1期").arg(p)), Value(p == 1 ? "1" : "0"), Value(p == 2 ? "1" : "0")});
        const QStringList people = {QStringLiteral("山田太郎"), QStringLiteral("鈴木花子"), QStringLiteral("高橋次郎"), QStringLiteral("佐藤三郎"),
                                    QStringLiteral("田中四郎")};
        // 整列番号 runs from 1, while the choices in the person column count from 0: choice 0 is the
        // person with number 1, choice 4 the one with number 5.
        for (int i = 0; i < people.size(); ++i)
            exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 氏名, 所属, 整列番号) VALUES (?, ?, '植生研究所', ?)"),
                 {Value(kProject), Value(people[i]), Value(i + 1)});
        return show<Syo_G_Kai_Sosei>(kStageField);
    }
    // column is pasted into the SQL as it stands, so it must be a plain column name. Null comes
    // back as "<null>", which tells it apart from empty text.
    QString stored(int q, int r, const QString& column)
    {
        const Value v = db.input().Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM T_植物組成調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                          {Value(kProject), Value(q), Value(r)});
        return v.isNull() ? QStringLiteral("<null>") : vb::CStr(v);
    }
    // Rows of T_調査担当者一覧 carry a table number, so the join keeps just those belonging to T_植物組成調査回.
    // The result reads "number:name" in number order, which makes gaps in the numbering visible.
    QStringList staffRows(int q, int r)
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 整列番号, 氏名 FROM T_調査担当者一覧 l JOIN テーブル名称マスタ t ON l.テーブル番号 = t.テーブル番号 "
                                                          "WHERE t.テーブル名称 = 'T_植物組成調査回' AND 業務コード = ? AND 調査地区 = ? AND 調査回 = ? ORDER BY 整列番号"),
                                           kRsReadOnly, {Value(kProject), Value(q), Value(r)});
        for (; !rs->Eof(); rs->MoveNext()) out << QStringLiteral("%1:%2").arg(rs->Fields(0).Lng()).arg(rs->Fields(1).Str());
        return out;
    }
    // The file is made in source, apart from the photos folder, so finding it under photos later
    // proves that the form copied it.
    QString jpeg(const QString& name)
    {
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QString path = source.file(name);
        EXPECT_TRUE(img.save(path, "JPG"));
        return path;
    }
    static QStringList listed(const UnitGrid* g)
    {
        QStringList out;
        for (int r = 1; r <= g->MaxRows(); ++r) out << g->GetText(1, r) + QLatin1Char('-') + g->GetText(2, r);
        return out;
    }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    fendle::test::TempFolder photos, source;
    QString nextPick;
};

TEST_F(CompositionRoundTest, RoundsOfCompositionPeriodsSaveWithKeySeasonPictureAndPersons)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("群落組成回データ入力"));
    // Two quadrats times the one period with the composition survey give two rows; period 2 adds
    // none.
    EXPECT_EQ(listed(f->SS_Kai), (QStringList{"1-1", "2-1"}));
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kWhite);
    f->Combo3->setCurrentIndex(0);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/6/10"));
    nextPick = jpeg(QStringLiteral("quadrat1.jpg"));
    click(f->Cmd_File);
    // Four persons in grid order.
    for (int row : {1, 2, 3, 4}) {
        // The person choice equals the row number: row 1 takes choice 1, the second person, and
        // row 4 takes choice 4, the fifth. The first person is left out, so the stored names must
        // follow the choices and not the rows.
        ChooseCell(f->SS_Tanto, 1, row, 0);
        ChooseCell(f->SS_Tanto, 2, row, row, true);
    }
    click(f->Command1[0]);
    // The streamed text is evaluated just when the check fails, and then there is at least one box
    // for last() to return.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(1, 1, QStringLiteral("GISリンクキー")), QStringLiteral("RSQ0001"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("調査年月日1")), QStringLiteral("2026/06/10"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("特記事項")), QString());  // empty text, not Null
    EXPECT_EQ(stored(1, 1, QStringLiteral("ファイル名")), QStringLiteral("quadrat1.jpg"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("季節コード")), f->Combo3->itemData(0).toString());
    EXPECT_TRUE(QFileInfo::exists(photos.path() + QStringLiteral("/P2026_3/Sosei/quadrat1.jpg")));
    EXPECT_EQ(staffRows(1, 1).size(), 4);
    EXPECT_EQ(staffRows(1, 1).first(), QStringLiteral("1:鈴木花子"));
    EXPECT_EQ(staffRows(1, 1).last(), QStringLiteral("4:田中四郎"));
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kStored);
    // The next quadrat draws the next key; a re-save keeps it.
    f->SS_Kai->SetActiveCell(3, 2);
    f->Combo3->setCurrentIndex(0);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/6/11"));
    click(f->Command1[0]);
    // A second save of the same round with a changed remark. The key stays at RSQ0002, so an
    // update does not draw from the sequence.
    f->Text1->setText(QStringLiteral("林縁"));
    click(f->Command1[0]);
    EXPECT_EQ(stored(2, 1, QStringLiteral("GISリンクキー")), QStringLiteral("RSQ0002"));
    EXPECT_EQ(stored(2, 1, QStringLiteral("特記事項")), QStringLiteral("林縁"));
    EXPECT_EQ(boxes.count(), 0);
    screenshot(f, QStringLiteral("Syo_G_Kai_Sosei.png"));
}

TEST_F(CompositionRoundTest, DeletingARoundTakesResultsSettingAndPersonsButThePeriodRowStays)
{
    ScriptedMessages boxes;
    auto* f = open(true);
    f->Combo3->setCurrentIndex(0);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/6/10"));
    ChooseCell(f->SS_Tanto, 1, 1, 0);
    ChooseCell(f->SS_Tanto, 2, 1, 0, true);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(1, 1, QStringLiteral("GISリンクキー")), QStringLiteral("DSQ0001"));
    // Settings and results are inserted directly, so that the round has rows at both levels below
    // it when it is deleted.
    exec(QStringLiteral("INSERT INTO T_植物組成調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    const long setting = count(QStringLiteral("SELECT MAX(調査設定ID) FROM T_植物組成調査設定"));
    exec(QStringLiteral("INSERT INTO T_植物組成調査結果 (調査設定ID, 種名) VALUES (?, 'ススキ')"), {Value(static_cast<int>(setting))});
    // The answer to the confirmation is queued before the click that raises it; vbOK lets the
    // delete go on.
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(rows(QStringLiteral("T_植物組成調査回")), 0);
    EXPECT_EQ(rows(QStringLiteral("T_植物組成調査設定")), 0);
    EXPECT_EQ(rows(QStringLiteral("T_植物組成調査結果")), 0);
    EXPECT_TRUE(staffRows(1, 1).isEmpty());
    EXPECT_EQ(listed(f->SS_Kai), (QStringList{"1-1", "2-1"}));
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kWhite);
}

// A round stored under a period that is no composition period (period 2
// is the cross-sections' only) is listed while stored; deleted, it leaves
// the list, as the list offers no such period: the planned rounds are the
// periods of the composition survey, whichever question asks.
TEST_F(CompositionRoundTest, ARoundOfAPeriodWithoutTheCompositionSurveyLeavesTheListWhenDeleted)
{
    exec(QStringLiteral("INSERT INTO T_植物組成調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 2, 2)"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open(false);
    const QStringList before = listed(f->SS_Kai);
    // indexOf gives -1 when the round is not listed, which becomes row 0 and stops the test below;
    // index 1 would become grid row 2.
    const int row = static_cast<int>(before.indexOf(QStringLiteral("1-2"))) + 1;
    ASSERT_GT(row, 0) << before.join(u' ').toStdString();
    f->SS_Kai->SetActiveCell(3, row);
    QApplication::processEvents();
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(rows(QStringLiteral("T_植物組成調査回")), 0);
    EXPECT_EQ(listed(f->SS_Kai), (QStringList{"1-1", "2-1"}));
}

TEST_F(CompositionRoundTest, SaveOnATableThatCannotBeOpenedFailsAndKeepsTheEdits)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    f->Combo3->setCurrentIndex(0);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/6/10"));
    ChooseCell(f->SS_Tanto, 1, 1, 0);
    ChooseCell(f->SS_Tanto, 2, 1, 0, true);
    // With the stamps cleared, any row found here at the end must come from the failed save.
    exec(QStringLiteral("DELETE FROM T_データ更新日"));
    // Just the persons table is out of reach. The round's own table can still be written, so
    // finding no round afterwards shows that the save is undone as a whole.
    exec(QStringLiteral("ALTER TABLE T_調査担当者一覧 RENAME TO 退避"));
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    click(f->Command1[0]);
    exec(QStringLiteral("ALTER TABLE 退避 RENAME TO T_調査担当者一覧"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(rows(QStringLiteral("T_植物組成調査回")), 0);
    EXPECT_EQ(rows(QStringLiteral("T_データ更新日")), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->imD_Tyosa[0]->text(), QStringLiteral("2026/06/10"));
}

}  // namespace

TEST_F(CompositionRoundTest, PersonsLeftAfterARowDeleteAreStoredAsOneToN)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    f->Combo3->setCurrentIndex(0);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/6/10"));
    for (int row : {1, 2, 3, 4, 5}) {
        ChooseCell(f->SS_Tanto, 1, row, 0);
        // row - 1 gives choices 0 to 4, the five persons in their seeded order.
        ChooseCell(f->SS_Tanto, 2, row, row - 1, true);
    }
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(staffRows(1, 1).size(), 5);
    // Row 2 goes; rows 1, 3, 4, 5 are renumbered 1-4 on the next save, none left behind.
    f->SS_Tanto->SetActiveCell(2, 2);
    boxes.answer(vbOK);
    click(f->Command3);
    ASSERT_EQ(boxes.count(), 1);
    // The row delete reaches the database without a save and leaves the gap in the numbers: 1, 3,
    // 4, 5.
    EXPECT_EQ(staffRows(1, 1), (QStringList{QStringLiteral("1:山田太郎"), QStringLiteral("3:高橋次郎"), QStringLiteral("4:佐藤三郎"),
                                            QStringLiteral("5:田中四郎")}));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(staffRows(1, 1), (QStringList{QStringLiteral("1:山田太郎"), QStringLiteral("2:高橋次郎"), QStringLiteral("3:佐藤三郎"),
                                            QStringLiteral("4:田中四郎")}));
    // Shown again as stored.
    f->SS_Kai->SetActiveCell(3, 2);
    // Moving to the other round and back makes the grid show the round from its stored rows again.
    f->SS_Kai->SetActiveCell(3, 1);
    EXPECT_EQ(f->SS_Tanto->GetText(2, 2), QStringLiteral("高橋次郎"));
    EXPECT_EQ(f->SS_Tanto->GetText(2, 4), QStringLiteral("田中四郎"));
    EXPECT_TRUE(f->SS_Tanto->GetText(2, 5).isEmpty());
}
