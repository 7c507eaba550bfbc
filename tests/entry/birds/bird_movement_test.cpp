// The bird movement sheet as a person uses it: the round list with its
// season (a bird "その他" round stored with its own code), the checks of
// each edition, map link keys only in the dam edition, rows kept on their
// own 入力順1 and codes, and a failed save that keeps the edits.

#include "BirdFixture.h"
#include "foundation/InputAssist.h"
#include "platform/assist/SpeciesPicker.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/ConfirmationSheets.h"
#include "support/GridTyping.h"

#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {

// Types rows into the bird movement sheet as a user does, saves them with a click and compares the
// grid with what the table then holds. The column numbers here address the cells for typing,
// choosing and reading. The fixture stores one river, two staff members and the rounds before a
// sheet opens, because the choice lists are built from them. Message boxes are answered by a
// script, so an expected question needs its answer queued before the click that raises it. A saved
// row is known by its 入力順1, while 入力順2 follows its place in the grid.
enum Col { Name = 1, Count = 2, River = 3, Distance = 4, Bank = 5, Round = 6, Season = 7, Date = 8, Behaviour = 9, Staff = 10,
           Affiliation = 11, Photo = 12, GisKey = 13, Order1 = 14, Order2 = 15, Order3 = 16, Code = 17, Layer = 18 };

// Keeps the stored data and opener windows of one case together. The sheet itself is made by
// open(), once or several times in a case.
class BirdMovementTest : public fendle::test::BirdFixture {
protected:
    void SetUp() override
    {
        BirdFixture::SetUp();
        RegisterKakuninSheets();
        // One target river, two staff, rounds 1 (繁殖期), 2 (その他 of the bird seasons).
        exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 整列番号, 河川コード) VALUES (?, 1, 100)"), {Value(kProject)});
        // The first entry is an empty placeholder and the river follows at index 1. Its code 100
        // matches the target river row stored above, and it is what a saved row gets when item 0
        // of the river list is chosen.
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}}};
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, 1, '佐藤花子', '野鳥の会'), (?, 2, '鈴木一郎', '環境調査')"),
             {Value(kProject), Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区, 地区番号) VALUES (?, 1, 'B-1'), (?, 2, 'B-2')"), {Value(kProject), Value(kProject)});
        // Round 1 exists in both districts and round 2 in the first one. The sheet must still
        // offer each round number once: the list reads 1, 2 and not 1, 1, 2. Season code 99
        // belongs to round 2.
        exec(QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 11), (?, 2, 1, 11), (?, 1, 2, 99)"),
             {Value(kProject), Value(kProject), Value(kProject)});
    }
    void TearDown() override
    {
        ReleaseInputAssist();
        BirdFixture::TearDown();
        delete opener.data();
        // Deletes the openers set aside by open(); an entry whose window is already gone is null,
        // which delete accepts.
        qDeleteAll(earlierOpeners);
    }
    // Builds the shared confirmation sheet from its bird movement description, after the edition
    // flag is set. An earlier opener is put aside rather than deleted, so a case can close a sheet
    // and open another without destroying the window the first was shown from.
    KakuninSheet* open(bool dam = false)
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        if (opener) earlierOpeners << opener;
        opener = new QWidget;
        auto* f = new KakuninSheet(KakuninSheetSpec::BirdMovement());
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // A row with what both editions require: name, count, identifier (and the river).
    void typeRow(KakuninSheet* f, int row, const QString& name, const QString& count)
    {
        TypeCell(f->vaSpread1, Name, row, name);
        TypeCell(f->vaSpread1, Count, row, count);
        ChooseCell(f->vaSpread1, River, row, 0);
        // Item 1 is the second staff member, whose affiliation the tests expect to appear in the
        // column beside it and in the table.
        ChooseCell(f->vaSpread1, Staff, row, 1, true);
    }
    // Stops one short of the last row, because the grid keeps an empty row at its end for the next
    // entry. Three birds make four rows and give three names.
    QStringList gridNames(KakuninSheet* f)
    {
        QStringList out;
        for (int r = 1; r < f->vaSpread1->MaxRows(); ++r) out << f->vaSpread1->GetText(Name, r);
        return out;
    }
    // The text of the first box, printed when a save that should be silent was not, to show what
    // it complained about.
    static QString firstBox(const ScriptedMessages& boxes) { return boxes.count() ? boxes.calls().first().text : QString(); }

    QPointer<QWidget> opener;
    QList<QPointer<QWidget>> earlierOpeners;  // of the forms opened before in the case
};

// Saves three birds: one in round 2, one in round 1 and one with no round. The season stored must
// be that of the chosen round, and a row without a round must get the markers for nothing chosen.
TEST_F(BirdMovementTest, RoundsCarryTheirOwnSeasonCodes)
{
    ScriptedMessages boxes;
    KakuninSheet* f = open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("鳥類 移動中などの確認"));
    EXPECT_FALSE(f->Command2[0]->isVisible());
    EXPECT_EQ(f->vaSpread1->ComboListAt(Round, 1), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    typeRow(f, 1, QStringLiteral("カワセミ"), QStringLiteral("2"));
    EXPECT_EQ(f->vaSpread1->GetText(Affiliation, 1), QStringLiteral("環境調査"));
    // The item index counts from 0, so item 1 is round 2. The season cell fills itself from the
    // round and is not typed.
    ChooseCell(f->vaSpread1, Round, 1, 1);
    EXPECT_EQ(f->vaSpread1->GetText(Season, 1), QStringLiteral("その他"));
    typeRow(f, 2, QStringLiteral("アオサギ"), QStringLiteral("3"));
    ChooseCell(f->vaSpread1, Round, 2, 0);
    EXPECT_EQ(f->vaSpread1->GetText(Season, 2), QStringLiteral("繁殖期"));
    TypeCell(f->vaSpread1, Distance, 2, QStringLiteral("12.5"));
    TypeCell(f->vaSpread1, Date, 2, QStringLiteral("2026/06/10"));
    typeRow(f, 3, QStringLiteral("ミサゴ"), QStringLiteral("1"));  // no round, no bank
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // A save that went through turns its own button off until the next edit.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // Reads one column of the row with this name. A column name cannot be a bound parameter and is
    // joined into the text; the bird name is bound. It works because each name occurs once in the
    // table.
    auto stored = [&](const QString& name, const QString& column) {
        return db.input().Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM T_鳥類移動 WHERE 種名 = ?"), {Value(name)});
    };
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("カワセミ"), QStringLiteral("季節コード"))), 99);
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("カワセミ"), QStringLiteral("調査回"))), 2);
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("アオサギ"), QStringLiteral("季節コード"))), 11);
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("アオサギ"), QStringLiteral("調査年月日1"))), QStringLiteral("2026/06/10"));
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("アオサギ"), QStringLiteral("距離1"))), QStringLiteral("12.5"));
    // Nothing chosen is stored in two ways: the round becomes 0, while the season and bank codes
    // become -1.
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("ミサゴ"), QStringLiteral("調査回"))), 0);
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("ミサゴ"), QStringLiteral("季節コード"))), -1);
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("ミサゴ"), QStringLiteral("左右岸コード"))), -1);
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("ミサゴ"), QStringLiteral("河川コード"))), 100);
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("ミサゴ"), QStringLiteral("同定者所属"))), QStringLiteral("環境調査"));
    // The river edition draws no map link key.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類移動 WHERE GISリンクキー Is Not Null")), 0);
    // A successful save also stamps its table for the project.
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_鳥類移動"), kProject));

    // Reopened: the "その他" round shows again with its season; saved unchanged it keeps 99.
    f->close();
    f = open();
    ASSERT_EQ(gridNames(f), (QStringList{QStringLiteral("カワセミ"), QStringLiteral("アオサギ"), QStringLiteral("ミサゴ")}));
    EXPECT_EQ(f->vaSpread1->GetText(Round, 1), QStringLiteral("2"));
    EXPECT_EQ(f->vaSpread1->GetText(Season, 1), QStringLiteral("その他"));
    // Changes a different column, so that 99 after the second save proves the season code survived
    // being loaded into the grid and written back.
    TypeCell(f->vaSpread1, Behaviour, 1, QStringLiteral("川面を飛翔"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("カワセミ"), QStringLiteral("季節コード"))), 99);
    screenshot(f, QStringLiteral("bird_movement_river.png"));
}

// The river is required in the river edition and may be left out for a dam, while the identifier
// is required in both. Every case first saves an emptied grid and then a row lacking one thing.
TEST_F(BirdMovementTest, ChecksOfEachEdition)
{
    // One combination of edition and filled cells, with the message that refuses it.
    struct Case {
        const char* what;
        bool dam;
        bool river, staff;
        QString message;  // empty: the save goes through
    };
    const Case cases[] = {
        {"river edition without river", false, false, true, QStringLiteral("データを入力して下さい。")},
        {"dam edition without river", true, false, true, QString()},
        {"river edition without identifier", false, true, false, QStringLiteral("データを入力して下さい。")},
        {"dam edition without identifier", true, false, false, QStringLiteral("データを入力して下さい。")},
    };
    for (const Case& c : cases) {
        ScriptedMessages boxes;
        KakuninSheet* f = open(c.dam);
        // A grid emptied again is refused first.
        TypeCell(f->vaSpread1, Name, 1, QStringLiteral("x"));
        // A name is typed and deleted again. That leaves a sheet that has been edited but holds no
        // data row, so the save button can be clicked and has nothing to save.
        f->vaSpread1->SetActiveCell(Name, 1);
        QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
        ASSERT_EQ(f->vaSpread1->DataRowCnt(), 0) << c.what;
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1) << c.what;
        // This is the message for a sheet without rows. The one for a missing cell ends in 下さい
        // instead of ください, so the exact comparison tells the two apart.
        EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力してください。")) << c.what;
        // Drops the box already counted, so the next save is again expected to show exactly one or
        // none.
        boxes.clear();
        TypeCell(f->vaSpread1, Name, 1, QStringLiteral("カワウ"));
        TypeCell(f->vaSpread1, Count, 1, QStringLiteral("4"));
        if (c.river) ChooseCell(f->vaSpread1, River, 1, 0);
        if (c.staff) ChooseCell(f->vaSpread1, Staff, 1, 0, true);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        if (c.message.isEmpty()) {
            EXPECT_EQ(boxes.count(), 0) << c.what << ": " << firstBox(boxes).toStdString();
            EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類移動")), 1) << c.what;
        } else {
            ASSERT_EQ(boxes.count(), 1) << c.what;
            EXPECT_EQ(boxes.last().text, c.message) << c.what;
            EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類移動")), 0) << c.what;
        }
        // Each case counts the whole table, so a row left by the dam case that saves would upset
        // the next.
        exec(QStringLiteral("DELETE FROM T_鳥類移動"));
        // The form is deleted by hand below, so it must not also delete itself on closing.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        // A refused save leaves edits behind; the answer is queued in case closing asks about
        // them.
        boxes.answer(vbYes);
        f->close();
        delete f;
    }
}

// Follows one dam row through three sheets of events: a first save that draws link keys, the
// deletion of the row above it, and a save that fails. Its 入力順1 and its key must stay the same
// although it moves from row 2 to row 1.
TEST_F(BirdMovementTest, DamKeysOnAddAndRowsKeepTheirNumbersAndCodes)
{
    ScriptedMessages boxes;
    KakuninSheet* f = open(true);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("鳥類 移動中の確認状況一覧表"));
    EXPECT_EQ(f->vaSpread1->HeaderText(0, Distance), QStringLiteral("距離または\r\n地名"));
    EXPECT_EQ(f->vaSpread1->HeaderText(0, Behaviour), QStringLiteral("確認状況と周辺環境・植生"));
    typeRow(f, 1, QStringLiteral("オシドリ"), QStringLiteral("6"));
    // In the dam edition this column also takes a place name, so the text must reach the table
    // unchanged.
    TypeCell(f->vaSpread1, Distance, 1, QStringLiteral("流入部"));
    typeRow(f, 2, QStringLiteral("カワウ"), QStringLiteral("2"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    const QString key1 = vb::CStr(db.input().Scalar(QStringLiteral("SELECT GISリンクキー FROM T_鳥類移動 WHERE 種名 = 'オシドリ'")));
    const QString key2 = vb::CStr(db.input().Scalar(QStringLiteral("SELECT GISリンクキー FROM T_鳥類移動 WHERE 種名 = 'カワウ'")));
    EXPECT_TRUE(key1.startsWith(QStringLiteral("DCI"))) << key1.toStdString();
    EXPECT_TRUE(key2.startsWith(QStringLiteral("DCI"))) << key2.toStdString();
    EXPECT_NE(key1, key2);
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 距離1 FROM T_鳥類移動 WHERE 種名 = 'オシドリ'"))), QStringLiteral("流入部"));
    // Numbers taken before the deletion, to compare with those after it.
    const long oshidori = count(QStringLiteral("SELECT 入力順1 FROM T_鳥類移動 WHERE 種名 = 'オシドリ'"));
    const long kawau = count(QStringLiteral("SELECT 入力順1 FROM T_鳥類移動 WHERE 種名 = 'カワウ'"));
    exec(QStringLiteral("UPDATE T_鳥類移動 SET 種コード = 19000279, 目録階層コード = 0 WHERE 種名 = 'オシドリ'"));
    f->close();

    // The first row deleted at once, a new one added: カワウ keeps its number and key.
    f = open(true);
    // The row of the active cell is the one the delete button removes.
    f->vaSpread1->SetActiveCell(Name, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    // The row has gone from the table as soon as the question is answered, before any save.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類移動 WHERE 入力順1 = ?"), {Value(static_cast<int>(oshidori))}), 0);
    boxes.clear();
    // After the deletion the remaining bird stands in row 1, so row 2 is the empty one at the end.
    typeRow(f, 2, QStringLiteral("ミサゴ"), QStringLiteral("1"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT 入力順1 FROM T_鳥類移動 WHERE 種名 = 'カワウ'")), kawau);
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT GISリンクキー FROM T_鳥類移動 WHERE 種名 = 'カワウ'"))), key2);
    // Its place in the grid is 2, but its 入力順1 lies above that of the deleted first row: the place
    // is renumbered and the identity is not handed out from the place.
    EXPECT_EQ(count(QStringLiteral("SELECT 入力順2 FROM T_鳥類移動 WHERE 種名 = 'ミサゴ'")), 2);
    EXPECT_GT(count(QStringLiteral("SELECT 入力順1 FROM T_鳥類移動 WHERE 種名 = 'ミサゴ'")), oshidori);
    screenshot(f, QStringLiteral("bird_movement_dam.png"));

    // A failed save keeps the edits and 保存.
    TypeCell(f->vaSpread1, Behaviour, 1, QStringLiteral("湖面で休息"));
    // With the stamp table out of the way the save fails, although the result table itself is
    // intact.
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    // Declines the offer to try again; accepting would repeat the save against the same missing
    // table.
    boxes.answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // Put back at once, so the checks below and the tear-down find the database whole.
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->vaSpread1->GetText(Behaviour, 1), QStringLiteral("湖面で休息"));
    // The edited text must not be in the table either: the row may not stay changed when the stamp
    // could not be written.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類移動 WHERE 行動環境区分 Is Not Null")), 0);
}

// Compares the two ways a picked name reaches the grid. Ctrl+E takes it whatever the setting says;
// entering the name column takes it when the setting is on.
TEST_F(BirdMovementTest, CtrlEAlwaysTakesANameEnteringTheColumnOnlyWithTheAssistOn)
{
    // The assist has to exist before a name can be picked in it, so a failure here ends the test.
    ASSERT_TRUE(CreateInputAssist(4));
    ScriptedMessages boxes;
    AppConfig.InpAssist = 0;
    KakuninSheet* f = open();
    InputAssist->Pick(QStringLiteral("カワセミ"));
    // The cursor is moved away first, so that the next call really enters the name column instead
    // of staying in it.
    f->vaSpread1->SetActiveCell(Count, 1);
    f->vaSpread1->SetActiveCell(Name, 1);
    EXPECT_EQ(f->vaSpread1->GetText(Name, 1), QString());
    int key = Qt::Key_E;
    // The key event is raised directly on the grid, with 2 as the shift state for Ctrl.
    Q_EMIT f->vaSpread1->KeyDown(key, 2);
    EXPECT_EQ(f->vaSpread1->GetText(Name, 1), QStringLiteral("カワセミ"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // The taken name counts as an entry: row 1 is filled and a new empty row follows.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
    // Switched while the sheet is open, so the setting must be looked up when the column is
    // entered and not once at opening.
    AppConfig.InpAssist = 1;
    InputAssist->Pick(QStringLiteral("アオサギ"));
    f->vaSpread1->SetActiveCell(Count, 2);
    f->vaSpread1->SetActiveCell(Name, 2);
    EXPECT_EQ(f->vaSpread1->GetText(Name, 2), QStringLiteral("アオサギ"));
    EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
}

}  // namespace
