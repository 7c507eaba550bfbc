// The bird result form as a person uses it, in both editions: the unit list
// with its methods and colours, each census method's column states, the
// 調査箇所 list of methods 4 and 5, the checks, rows moved and saved under
// their own 入力順1 with their species codes, the dam unit whose last row is
// deleted (its setting goes, and the next save makes it again), and failed
// saves that keep the edits.

#include "BirdFixture.h"
#include "entry/birds/BirdResultForm.h"
#include "foundation/InputAssist.h"
#include "support/GridTyping.h"
#include "support/GridColors.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::ChooseCell;
using fendle::test::TypeCell;

namespace {



// Works the bird result form through its two grids, the unit list SS_Kasyo and the result rows in
// vaSpread1, and checks the tables after each save. A unit is a district and round in the river
// edition and a spot in the dam edition. Selecting one makes its setting record, and result rows
// are stored under that record's number. The unit's census method decides which columns are open.
// Helpers insert districts, rounds and spots before the form opens, because the unit list is
// filled from them. The tests then type, move, delete and save, with scripted answers queued ahead
// of the clicks that ask.
class BirdResultFormTest : public fendle::test::BirdFixture {
protected:
    void SetUp() override
    {
        BirdFixture::SetUp();
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}}};
        CurrentGyomu.ダム名 = QStringLiteral("宮ヶ瀬ダム");
        // Setting numbers above 16 bits, as a long-used database has them.
        exec(QStringLiteral("INSERT INTO T_鳥類調査設定 (調査設定ID, 業務コード, 調査地区, 調査回, 箇所番号) VALUES (70000, 1, 1, 1, 1)"));
        // Storing setting 70000 and removing it again moves the automatic numbering on, so
        // settings made during a test lie above 70000. That no longer fits in 16 bits, whose
        // largest unsigned value is 65535, and a number cut short anywhere would miss its record.
        exec(QStringLiteral("DELETE FROM T_鳥類調査設定 WHERE 調査設定ID = 70000"));
    }
    void TearDown() override
    {
        ReleaseInputAssist();
        BirdFixture::TearDown();
        delete opener.data();
        qDeleteAll(earlierOpeners);
    }
    // The edition and stage are set before the form is built. An earlier opener is kept until the
    // tear-down, so that a case can close a form and open a second one.
    Cho_G_Kekka* open(bool dam = false)
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        SurveyContext.MenuStage = kStageField;
        if (opener) earlierOpeners << opener;
        opener = new QWidget;
        auto* f = new Cho_G_Kekka;
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // A river district with its census method (-1 none) and rounds.
    void district(int d, int method, std::initializer_list<int> rounds = {1})
    {
        // The method -1 is stored as Null, which makes a district without a census method.
        exec(QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 方法コード) VALUES (?, ?, 100, ?, ?)"),
             {Value(kProject), Value(d), Value(QStringLiteral("B-%1").arg(d)), method == -1 ? Value() : Value(method)});
        // Each round gets a link key made of district and round, such as RCS-1-2 for round 2 of
        // district 1. Result rows are later expected to carry the key of their round, so the keys
        // must differ.
        for (int r : rounds)
            exec(QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回, 季節コード, GISリンクキー) VALUES (?, ?, ?, 12, ?)"),
                 {Value(kProject), Value(d), Value(r), Value(QStringLiteral("RCS-%1-%2").arg(d).arg(r))});
    }
    // A dam spot under district d round 1 with its method.
    void damSpot(int d, int s, int method)
    {
        // The district and its round are inserted with the first spot alone. Calling this for
        // spots 1 and 2 of district 1 gives one district, one round and two spots, not a second
        // copy of the district.
        if (count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査地区 WHERE 業務コード = ? AND 調査地区 = ?"), {Value(kProject), Value(d)}) == 0) {
            exec(QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区, 地区番号, 区分) VALUES (?, ?, ?, 1)"),
                 {Value(kProject), Value(d), Value(QStringLiteral("D-%1").arg(d))});
            exec(QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, 1, 12)"), {Value(kProject), Value(d)});
        }
        // In the dam edition the method and the link key belong to the spot, so two spots of one
        // district can follow different methods.
        exec(QStringLiteral("INSERT INTO T_鳥類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 方法コード, GISリンクキー) VALUES (?, ?, 1, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(s), Value(method), Value(QStringLiteral("DCS-%1-%2").arg(d).arg(s))});
    }
    // Gives the number of the unit's setting, or 0 when there is none. The existence is asked
    // first, since the second query would have no row to read. River units are stored with spot
    // number 0, dam units with their own spot.
    long settingOf(int d, int r, int s)
    {
        return count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査設定 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ?"),
                     {Value(kProject), Value(d), Value(r), Value(s)}) == 0
                   ? 0
                   : count(QStringLiteral("SELECT 調査設定ID FROM T_鳥類調査設定 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ?"),
                           {Value(kProject), Value(d), Value(r), Value(s)});
    }
    // Presses the space bar on a check cell, which flips it: a second call on the same cell would
    // take the mark away again.
    void toggle(SpreadGrid* g, int col, int row)
    {
        g->SetActiveCell(col, row);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Space);
    }
    // A row as a surveyor types it: name, count and the V mark.
    void typeRow(Cho_G_Kekka* f, int row, const QString& name, const QString& count)
    {
        TypeCell(f->vaSpread1, Cho_G_Kekka::ColName, row, name);
        TypeCell(f->vaSpread1, Cho_G_Kekka::ColCount, row, count);
        // The mark is part of a complete row, because the form refuses to save one that has none
        // of the four.
        toggle(f->vaSpread1, Cho_G_Kekka::ColMarkV, row);
    }
    // Leaves out the last row, the empty one kept for the next entry. A grid with one row or none
    // therefore gives an empty list.
    QStringList gridNames(Cho_G_Kekka* f)
    {
        QStringList out;
        for (int r = 1; r < f->vaSpread1->MaxRows(); ++r) out << f->vaSpread1->GetText(Cho_G_Kekka::ColName, r);
        return out;
    }
    // The 入力順1 of the row with this name, which identifies it across moves and renames. The name
    // has to be unique in the table when this is called.
    long idOf(const QString& name) { return count(QStringLiteral("SELECT 入力順1 FROM T_鳥類調査結果 WHERE 種名 = ?"), {Value(name)}); }
    static QString firstBox(const ScriptedMessages& boxes) { return boxes.count() ? boxes.calls().first().text : QString(); }

    QPointer<QWidget> opener;
    QList<QPointer<QWidget>> earlierOpeners;  // of the forms opened before in the case
};

// A district that has a method but no round makes no unit. With nothing to select, the result grid
// has not even its empty entry row, the buttons for deleting and moving rows are off, and no
// setting record may appear.
TEST_F(BirdResultFormTest, WithoutUnitsTheResultFrameIsDisabled)
{
    exec(QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区, 地区番号, 方法コード) VALUES (?, 1, 'B-1', 1)"), {Value(kProject)});
    ScriptedMessages boxes;
    Cho_G_Kekka* f = open();
    EXPECT_EQ(f->SS_Kasyo->MaxRows(), 0);
    EXPECT_EQ(f->vaSpread1->MaxRows(), 0);
    EXPECT_FALSE(f->Frame1->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command2[0]->isEnabled());
    EXPECT_FALSE(f->Command2[1]->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査設定")), 0);
    EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
}

// Walks through six units, one per census method, and compares the lock and colour of eight
// columns with a table of letters. A seventh unit without a method comes last, to show that it
// leaves the columns as they were.
TEST_F(BirdResultFormTest, EachMethodSetsItsColumns)
{
    // Districts 1-6 carry methods 1-6, district 7 none.
    for (int m = 1; m <= 6; ++m) district(m, m);
    // With one round per district, the unit row, the district number and the method are the same
    // number for rows 1 to 6, which the checks below rely on.
    district(7, -1);
    ScriptedMessages boxes;
    Cho_G_Kekka* f = open();
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 7);
    // The method cell begins with the record number of the district in brackets. That number is
    // assigned by the database, so it is read here instead of assumed.
    const long id3 = count(QStringLiteral("SELECT ID FROM T_鳥類調査地区 WHERE 調査地区 = 3"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Cho_G_Kekka::UnitNumber, 3), QStringLiteral("B-3"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Cho_G_Kekka::UnitSeason, 3), SeasonCaption(12) + QStringLiteral("[1]"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Cho_G_Kekka::UnitMethod, 3), QStringLiteral("[%1]船上センサス法").arg(id3));
    EXPECT_EQ(f->SS_Kasyo->GetText(Cho_G_Kekka::UnitMethod, 7), QString());
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("多摩川"));
    // River edition columns.
    for (int c : {Cho_G_Kekka::ColPlace, Cho_G_Kekka::ColPosition, Cho_G_Kekka::ColTime, Cho_G_Kekka::ColDuplicate}) EXPECT_TRUE(f->vaSpread1->IsColHidden(c)) << c;
    for (int c : {Cho_G_Kekka::ColFar, Cho_G_Kekka::ColOutside, Cho_G_Kekka::ColAge, Cho_G_Kekka::ColNests}) EXPECT_FALSE(f->vaSpread1->IsColHidden(c)) << c;
    for (int c = Cho_G_Kekka::ColOrder1; c <= Cho_G_Kekka::ColLayer; ++c) EXPECT_TRUE(f->vaSpread1->IsColHidden(c)) << c;
    EXPECT_EQ(f->vaSpread1->HeaderText(0, Cho_G_Kekka::ColMarkV), QStringLiteral("同定手段"));
    EXPECT_EQ(f->vaSpread1->HeaderText(1, Cho_G_Kekka::ColMarkOther), QStringLiteral("他"));
    // The age list shows the 備考 texts.
    f->vaSpread1->SetRow(1);
    f->vaSpread1->SetCol(Cho_G_Kekka::ColAge);
    EXPECT_TRUE(f->vaSpread1->TypeComboBoxList().startsWith(QStringLiteral("成\t幼")));

    // Locked (L) or open (O) per method; '-' where the method leaves the column alone.
    struct Case {
        int unitRow;
        const char* states;  // 確認位置, 200m超, 年齢, 観察時間, 重複個体, 観察時間外, 巣の数, 調査箇所
    };
    // Reading row 2 as an example: LLOLLLOL leaves the third and seventh columns open, age and
    // number of nests, and locks the other six. Methods 4 and 5 are the two that open the place
    // column, the last letter.
    const Case cases[] = {{1, "OOLOOOLL"}, {2, "LLOLLLOL"}, {3, "LOLLLOLL"}, {4, "OOLOOOLO"}, {5, "OOLOOOLO"}, {6, "OOLOOOLL"}};
    const int cols[8] = {Cho_G_Kekka::ColPosition, Cho_G_Kekka::ColFar, Cho_G_Kekka::ColAge, Cho_G_Kekka::ColTime, Cho_G_Kekka::ColDuplicate, Cho_G_Kekka::ColOutside, Cho_G_Kekka::ColNests, Cho_G_Kekka::ColPlace};
    for (const Case& c : cases) {
        bool stay = false;
        // The cursor is moved first and the unit change is raised by hand afterwards, so the form
        // handles one change with the row numbers given here.
        f->SS_Kasyo->SetActiveQuietly(Cho_G_Kekka::UnitNumber, c.unitRow);
        Q_EMIT f->SS_Kasyo->UnitChanging(0, c.unitRow, stay);
        // Fatal, since the column states would mean nothing if the form still worked with another
        // method.
        ASSERT_EQ(f->CurrentMethod(), c.unitRow);
        for (int i = 0; i < 8; ++i) {
            // A locked cell must look locked too: the lock and the background are checked from the
            // same letter, cyan for locked and white for open.
            const bool locked = c.states[i] == 'L';
            EXPECT_EQ(f->vaSpread1->LockAt(cols[i], 1), locked) << "method " << c.unitRow << " col " << cols[i];
            EXPECT_EQ(f->vaSpread1->BackColorAt(cols[i], 1), locked ? kCyan : kWhite) << "method " << c.unitRow << " col " << cols[i];
        }
        // Selecting a unit makes its setting; it stays white without rows.
        EXPECT_GT(settingOf(c.unitRow, 1, 0), 0);
        EXPECT_EQ(f->SS_Kasyo->RowBackColor(c.unitRow), kWhite);
    }
    // A unit without a method changes no column.
    bool stay = false;
    // Method 6 was the last one applied, with the letters OOLOOOLL. Its locked age and open
    // position must therefore still be there after the change to unit 7.
    f->SS_Kasyo->SetActiveQuietly(Cho_G_Kekka::UnitNumber, 7);
    Q_EMIT f->SS_Kasyo->UnitChanging(6, 7, stay);
    EXPECT_EQ(f->CurrentMethod(), -1);
    EXPECT_TRUE(f->vaSpread1->LockAt(Cho_G_Kekka::ColAge, 1));  // as method 6 left it
    EXPECT_FALSE(f->vaSpread1->LockAt(Cho_G_Kekka::ColPosition, 1));
    screenshot(f, QStringLiteral("bird_results_river.png"));
    EXPECT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
}

// Places a complete row above a faulty one and saves. The form must show one message, store
// neither row and put the cursor on the cell at fault.
TEST_F(BirdResultFormTest, ChecksRefuseMissingNamesCountsAndMarks)
{
    district(1, 1);
    ScriptedMessages boxes;
    Cho_G_Kekka* f = open();
    // What row 2 contains, with a part of the message expected for it.
    struct Case {
        const char* what;
        QString name, count;
        bool mark;
        QString message;
        int col;  // the cell the cursor is put on, in the row that lacks
    };
    // The length limits count bytes, with two for a full-width character. A name of 81 such
    // characters has 162 bytes and passes the limit of 160; a remark of 51 has 102 and passes 100.
    // Each is the shortest text that is too long.
    const Case cases[] = {
        {"no name", QString(), QStringLiteral("2"), true, QStringLiteral("データを入力"), Cho_G_Kekka::ColName},
        {"no count", QStringLiteral("カワセミ"), QString(), true, QStringLiteral("データを入力"), Cho_G_Kekka::ColCount},
        {"no V/S/C/他", QStringLiteral("カワセミ"), QStringLiteral("2"), false, QStringLiteral("データを入力して下さい。"), Cho_G_Kekka::ColMarkV},
        {"name over 160 bytes", QString(81, QChar(0x30A2)), QStringLiteral("2"), true, QStringLiteral("全角(80)文字に制限"), Cho_G_Kekka::ColName},
        {"remark over 100 bytes", QStringLiteral("カワセミ"), QStringLiteral("2"), true, QStringLiteral("全角(50)文字に制限"), Cho_G_Kekka::ColRemarks},
    };
    for (const Case& c : cases) {
        // Going down to no rows and back to two empties the grid, so nothing of the previous case
        // remains.
        f->vaSpread1->SetMaxRows(0);
        f->vaSpread1->SetMaxRows(2);
        boxes.clear();
        // Row 1 is whole; row 2 lacks what the case leaves out.
        f->vaSpread1->SetText(Cho_G_Kekka::ColName, 1, QStringLiteral("アオサギ"));
        f->vaSpread1->SetText(Cho_G_Kekka::ColCount, 1, QStringLiteral("1"));
        f->vaSpread1->SetText(Cho_G_Kekka::ColMarkV, 1, QStringLiteral("1"));
        if (!c.name.isEmpty()) f->vaSpread1->SetText(Cho_G_Kekka::ColName, 2, c.name);
        if (!c.count.isEmpty()) f->vaSpread1->SetText(Cho_G_Kekka::ColCount, 2, c.count);
        // The mark goes into the S column, one of the four that satisfy the check. The other cases
        // are thereby refused for their own fault and not for a missing mark.
        f->vaSpread1->SetText(Cho_G_Kekka::ColMarkS, 2, c.mark ? QStringLiteral("1") : QStringLiteral("0"));
        // The remark is 51 characters long when the expected message names the limit of 50, and a
        // single character otherwise.
        f->vaSpread1->SetText(Cho_G_Kekka::ColRemarks, 2, QString(c.message.contains(QStringLiteral("50")) ? 51 : 1, QChar(0x30A2)));
        // The cells were set by code and not typed, so the change is announced by hand; the form
        // then treats the row as edited.
        Q_EMIT f->vaSpread1->Change(Cho_G_Kekka::ColRemarks, 2);
        // The cursor elsewhere when 保存 is clicked.
        f->vaSpread1->SetActiveCell(Cho_G_Kekka::ColCount, 1);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1) << c.what;
        // The wording alone does not separate a missing name from a missing count or mark, as
        // those messages share their beginning. The column checked below does.
        EXPECT_TRUE(boxes.last().text.contains(c.message)) << c.what << ": " << boxes.last().text.toStdString();
        EXPECT_TRUE(f->Command1[0]->isEnabled()) << c.what;
        // The complete first row must not be stored either: one faulty row stops the whole save.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果")), 0) << c.what;
        EXPECT_EQ(f->vaSpread1->ActiveRow(), 2) << c.what;
        EXPECT_EQ(f->vaSpread1->ActiveCol(), c.col) << c.what;
    }
}

// Saves three birds, moves the third to the top, renames another and saves again. Rows must be
// updated under their own 入力順1, so species codes, remarks and marks follow the bird and not its
// place in the grid.
TEST_F(BirdResultFormTest, MovedRowsKeepTheirNumbersAndCodes)
{
    // Two rounds make two units. Results are entered for the first, and the second serves to show
    // that its colour does not change.
    district(1, 1, {1, 2});
    ScriptedMessages boxes;
    Cho_G_Kekka* f = open();
    typeRow(f, 1, QStringLiteral("カワセミ"), QStringLiteral("2"));
    // List positions count from 0 and the stored codes here from 1: item 0 is stored as 1, and
    // item 1 of the position list in row 3 as 2.
    ChooseCell(f->vaSpread1, Cho_G_Kekka::ColBreed1, 1, 0);  // さえずり
    toggle(f->vaSpread1, Cho_G_Kekka::ColFar, 1);
    typeRow(f, 2, QStringLiteral("アオサギ"), QStringLiteral("5"));
    toggle(f->vaSpread1, Cho_G_Kekka::ColMarkOther, 2);
    TypeCell(f->vaSpread1, Cho_G_Kekka::ColRemarks, 2, QStringLiteral("中州で休息"));
    typeRow(f, 3, QStringLiteral("セグロセキレイ"), QStringLiteral("1"));
    ChooseCell(f->vaSpread1, Cho_G_Kekka::ColPosition, 3, 1);  // hidden in the river edition: still stored
    EXPECT_EQ(f->vaSpread1->MaxRows(), 4);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // The unit takes the colour for stored results with the save, without the form being opened
    // again.
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(2), kWhite);
    // Read before anything moves, as the fixed identities for the checks after the second save.
    const long kawasemi = idOf(QStringLiteral("カワセミ")), aosagi = idOf(QStringLiteral("アオサギ")), sekirei = idOf(QStringLiteral("セグロセキレイ"));
    const long setting = settingOf(1, 1, 0);
    EXPECT_GT(setting, 70000);
    {
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM T_鳥類調査結果 WHERE 種名 = 'カワセミ'"), kRsReadOnly);
        EXPECT_EQ(rs->Fields(QStringLiteral("調査設定ID")).Lng(), setting);
        EXPECT_EQ(rs->Fields(QStringLiteral("方法コード")).Lng(), 1);
        EXPECT_EQ(rs->Fields(QStringLiteral("個体数")).Lng(), 2);
        // Two forms of nothing chosen stand side by side. Place and position are stored as -1,
        // while age and the second breeding behaviour stay Null.
        EXPECT_EQ(rs->Fields(QStringLiteral("調査箇所コード")).Lng(), -1);
        EXPECT_EQ(rs->Fields(QStringLiteral("確認位置コード")).Lng(), -1);
        EXPECT_TRUE(rs->Fields(QStringLiteral("200m超")).Bool());
        EXPECT_TRUE(rs->Fields(QStringLiteral("年齢コード")).IsNull());
        EXPECT_TRUE(rs->Fields(QStringLiteral("同定手段1")).Bool());
        EXPECT_FALSE(rs->Fields(QStringLiteral("同定手段4")).Bool());
        EXPECT_EQ(rs->Fields(QStringLiteral("繁殖行動コード")).Lng(), 1);
        EXPECT_TRUE(rs->Fields(QStringLiteral("繁殖行動コード2")).IsNull());
        EXPECT_TRUE(rs->Fields(QStringLiteral("観察時間")).IsNull());  // not entered
        // The number of nests was not typed either, yet it is stored as 0 and not as Null.
        EXPECT_EQ(rs->Fields(QStringLiteral("巣の数")).Str(), QStringLiteral("0"));
        EXPECT_TRUE(rs->Fields(QStringLiteral("備考")).IsNull());
        EXPECT_EQ(rs->Fields(QStringLiteral("入力順2")).Lng(), 1);
        EXPECT_EQ(rs->Fields(QStringLiteral("入力順3")).Lng(), 0);
        // Taken over from the round of the unit, here district 1 and round 1.
        EXPECT_EQ(rs->Fields(QStringLiteral("GISリンクキー")).Str(), QStringLiteral("RCS-1-1"));
        // Saving a typed name leaves both species codes empty; they are filled in by the direct
        // updates further down.
        EXPECT_TRUE(rs->Fields(QStringLiteral("種コード")).IsNull());
        EXPECT_TRUE(rs->Fields(QStringLiteral("目録階層コード")).IsNull());
    }
    EXPECT_EQ(count(QStringLiteral("SELECT 確認位置コード FROM T_鳥類調査結果 WHERE 種名 = 'セグロセキレイ'")), 2);
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_鳥類調査結果"), kProject));

    // The name check resolves カワセミ and アオサギ meanwhile.
    exec(QStringLiteral("UPDATE T_鳥類調査結果 SET 種コード = 40000123, 目録階層コード = 0 WHERE 種名 = 'カワセミ'"));
    exec(QStringLiteral("UPDATE T_鳥類調査結果 SET 種コード = 40000456, 目録階層コード = 0 WHERE 種名 = 'アオサギ'"));
    f->close();
    // Opened again so that the form loads the codes just written to the table. The following save
    // has to carry them along.
    f = open();
    // セグロセキレイ to the top, then rename カワセミ: numbers and codes follow the rows.
    f->vaSpread1->SetActiveCell(Cho_G_Kekka::ColName, 3);
    // One click moves the row up by one, so two take it from row 3 to row 1.
    QTest::mouseClick(f->Command2[0], Qt::LeftButton);
    QTest::mouseClick(f->Command2[0], Qt::LeftButton);
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 1);
    // In the top row there is nowhere further up to go.
    EXPECT_FALSE(f->Command2[0]->isEnabled());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // The order is now the old third, first and second row, so the first bird typed stands in row
    // 2.
    f->vaSpread1->SetActiveCell(Cho_G_Kekka::ColName, 2);
    // The old name is deleted before the new one is typed, so the cell holds nothing but the new
    // name.
    QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
    TypeCell(f->vaSpread1, Cho_G_Kekka::ColName, 2, QStringLiteral("ヤマセミ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(gridNames(f), (QStringList{QStringLiteral("セグロセキレイ"), QStringLiteral("ヤマセミ"), QStringLiteral("アオサギ")}));
    // Puts the place, name and species code of one record into a single text, with 0 for a code
    // that is Null. An empty text means the record is gone.
    auto row = [&](long id) {
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 入力順2, 種名, 種コード FROM T_鳥類調査結果 WHERE 入力順1 = ?"), kRsReadOnly,
                                           {Value(static_cast<int>(id))});
        return rs->Eof() ? QString() : QStringLiteral("%1:%2:%3").arg(rs->Fields(0).LngOr(0)).arg(rs->Fields(1).StrOr()).arg(rs->Fields(2).LngOr(0));
    };
    EXPECT_EQ(row(sekirei), QStringLiteral("1:セグロセキレイ:0"));
    // Renaming does not clear the code: the record keeps 40000123 under the new name.
    EXPECT_EQ(row(kawasemi), QStringLiteral("2:ヤマセミ:40000123"));
    EXPECT_EQ(row(aosagi), QStringLiteral("3:アオサギ:40000456"));
    // Still three, so the second save changed the records in place and added none.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果")), 3);
    // The remark and the fourth mark must have stayed on the record they were typed for, although
    // it went from row 2 to row 3.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果 WHERE 入力順1 = ? AND 備考 = '中州で休息' AND 同定手段4 = True"),
                    {Value(static_cast<int>(aosagi))}),
              1);
}

// The two methods offer different lists of places, so the same list position or stored code does
// not mean the same under both. Each dam spot here has one of these methods.
TEST_F(BirdResultFormTest, DamPlacesOfMethodsFourAndFive)
{
    damSpot(1, 1, 4);
    damSpot(1, 2, 5);
    ScriptedMessages boxes;
    // Stored rows of the first place (ルート上, code 1) and of 水際 (code 3).
    Cho_G_Kekka* f = open(true);
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 2);
    for (int c : {Cho_G_Kekka::ColPlace, Cho_G_Kekka::ColPosition, Cho_G_Kekka::ColTime, Cho_G_Kekka::ColDuplicate}) EXPECT_FALSE(f->vaSpread1->IsColHidden(c)) << c;
    for (int c : {Cho_G_Kekka::ColFar, Cho_G_Kekka::ColOutside}) EXPECT_TRUE(f->vaSpread1->IsColHidden(c)) << c;
    // Opening the form has already selected the first unit and so made its setting; the rows
    // inserted below need that number.
    const long s4 = settingOf(1, 1, 1);
    ASSERT_GT(s4, 0);
    f->close();
    // Two rows are written directly, one with a place that method 4 offers and one with a place it
    // does not. The form is closed meanwhile and reads them when it opens again.
    for (int code : {1, 3})
        exec(QStringLiteral("INSERT INTO T_鳥類調査結果 (調査設定ID, 方法コード, 種名, 個体数, 調査箇所コード, 確認位置コード, 同定手段1) VALUES (?, 4, ?, 1, ?, -1, True)"),
             {Value(static_cast<int>(s4)), Value(QStringLiteral("コード%1").arg(code)), Value(code)});
    f = open(true);
    EXPECT_EQ(f->CurrentMethod(), 4);
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Cho_G_Kekka::ColPlace, 1), -1);  // ルート上 is not offered under method 4
    EXPECT_EQ(f->vaSpread1->GetText(Cho_G_Kekka::ColPlace, 1), QString());
    EXPECT_EQ(f->vaSpread1->GetText(Cho_G_Kekka::ColPlace, 2), QStringLiteral("水際"));
    // An edit to some other cell, so that there is something to save.
    TypeCell(f->vaSpread1, Cho_G_Kekka::ColRemarks, 1, QStringLiteral("再保存"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // The place that could not be shown is saved as nothing chosen, and code 1 becomes -1. The
    // place that is on the list keeps its code 3, although its position in the list is a different
    // number.
    EXPECT_EQ(count(QStringLiteral("SELECT 調査箇所コード FROM T_鳥類調査結果 WHERE 種名 = 'コード1'")), -1);
    EXPECT_EQ(count(QStringLiteral("SELECT 調査箇所コード FROM T_鳥類調査結果 WHERE 種名 = 'コード3'")), 3);
    // Method 5 offers every place: item 0 is ルート上.
    bool stay = false;
    // Switches to the second spot by hand, cursor first and then the change that makes the form
    // load it.
    f->SS_Kasyo->SetActiveQuietly(Cho_G_Kekka::UnitNumber, 2);
    Q_EMIT f->SS_Kasyo->UnitChanging(1, 2, stay);
    EXPECT_EQ(f->CurrentMethod(), 5);
    typeRow(f, 1, QStringLiteral("マガモ"), QStringLiteral("12"));
    // Under this method item 0 stands for code 1, the place the other list leaves out.
    ChooseCell(f->vaSpread1, Cho_G_Kekka::ColPlace, 1, 0);
    TypeCell(f->vaSpread1, Cho_G_Kekka::ColTime, 1, QStringLiteral("15"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT 調査箇所コード FROM T_鳥類調査結果 WHERE 種名 = 'マガモ'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT 観察時間 FROM T_鳥類調査結果 WHERE 種名 = 'マガモ'")), 15);
    // The key comes from the spot, district 1 and spot 2, and not from the round.
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT GISリンクキー FROM T_鳥類調査結果 WHERE 種名 = 'マガモ'"))), QStringLiteral("DCS-1-2"));
    screenshot(f, QStringLiteral("bird_results_dam.png"));
}

// Follows the setting record of one dam spot through its life: made on opening, removed together
// with the last result row, and made again by the next save under a higher number.
TEST_F(BirdResultFormTest, DamUnitsLastRowDeletedTakesItsSettingAndTheNextSaveMakesItAgain)
{
    damSpot(1, 1, 1);
    ScriptedMessages boxes;
    Cho_G_Kekka* f = open(true);
    typeRow(f, 1, QStringLiteral("ミサゴ"), QStringLiteral("1"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Kept for comparison with the setting made later.
    const long first = settingOf(1, 1, 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果 WHERE 調査設定ID = ?"), {Value(static_cast<int>(first))}), 1);
    // Cancel keeps it; OK deletes the row at once, then the empty setting.
    f->vaSpread1->SetActiveCell(Cho_G_Kekka::ColName, 1);
    // The answer has to be queued before the click, since the question comes up while the click is
    // being handled.
    boxes.answer(vbCancel);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("行削除"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果")), 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // The deletion reaches the table at once and needs no save.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果")), 0);
    // With no result left under it, the setting goes too; 0 is the helper's answer for a missing
    // record.
    EXPECT_EQ(settingOf(1, 1, 1), 0);
    EXPECT_EQ(gridNames(f), QStringList{});
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kWhite);
    // An empty grid has nothing to save or delete.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // Rows entered now are stored under a setting made again, never the removed one.
    boxes.clear();
    typeRow(f, 1, QStringLiteral("オオタカ"), QStringLiteral("1"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    const long again = settingOf(1, 1, 1);
    // A greater number shows that the setting was really made anew and that the number of the
    // removed one was not used again.
    EXPECT_GT(again, first);
    // The new bird must be stored under the new setting. Had the form kept the old number, the row
    // would belong to a record that no longer exists.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果 WHERE 調査設定ID = ? AND 種名 = 'オオタカ'"), {Value(static_cast<int>(again))}), 1);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
}

// Makes the save fail at three different tables by renaming one of them away. Each time the edits
// must stay in the grid, nothing may remain in the result table, and the same edits must save once
// the table is back.
TEST_F(BirdResultFormTest, FailedSavesKeepTheEdits)
{
    // The second round gives a second unit, which is needed for the attempt to leave the first.
    district(1, 1, {1, 2});
    // The table that is missing during the save.
    struct Case {
        const char* what;
        QString table;  // moved away before the save
    };
    const Case cases[] = {{"result table missing", QStringLiteral("T_鳥類調査結果")}, {"stamp table missing", QStringLiteral("T_データ更新日")},
                          {"round table missing", QStringLiteral("T_鳥類調査回")}};
    for (const Case& c : cases) {
        // A new script for each case, so that the box counts and the unused answers belong to this
        // case alone.
        ScriptedMessages boxes;
        Cho_G_Kekka* f = open();
        typeRow(f, 1, QStringLiteral("カルガモ"), QStringLiteral("8"));
        typeRow(f, 2, QStringLiteral("コサギ"), QStringLiteral("1"));
        // Renamed after the form is open and the rows are typed, so that the save is what meets
        // the missing table.
        exec(QStringLiteral("ALTER TABLE ") + c.table + QStringLiteral(" RENAME TO ") + c.table + QStringLiteral("_退避"));
        boxes.answer(vbNo);  // "処理を再実行しますか？"
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        // Restored before the checks, because they count rows in the result table, which is itself
        // one of the three.
        exec(QStringLiteral("ALTER TABLE ") + c.table + QStringLiteral("_退避 RENAME TO ") + c.table);
        // No answer left over means that the question about trying again was really asked.
        EXPECT_EQ(boxes.unusedAnswers(), 0) << c.what;
        EXPECT_GE(boxes.count(), 2) << c.what;
        EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ")) << c.what;
        EXPECT_EQ(gridNames(f), (QStringList{QStringLiteral("カルガモ"), QStringLiteral("コサギ")})) << c.what;
        EXPECT_TRUE(f->Command1[0]->isEnabled()) << c.what;
        // With the stamp or the round table missing, the result table is there and could have
        // taken rows. None may be left behind by a save that did not finish.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果")), 0) << c.what;
        // Leaving the unit: Yes, and the save fails again, keeps the unit and its edits.
        exec(QStringLiteral("ALTER TABLE ") + c.table + QStringLiteral(" RENAME TO ") + c.table + QStringLiteral("_退避"));
        // Two questions are expected in this order: Yes to saving before leaving the unit, then No
        // to trying the failed save again.
        boxes.answer(vbYes).answer(vbNo);
        bool stay = false;
        // The form answers through the last argument: it sets it to true to refuse the change, and
        // the caller then stays on the old unit.
        Q_EMIT f->SS_Kasyo->UnitChanging(1, 2, stay);
        exec(QStringLiteral("ALTER TABLE ") + c.table + QStringLiteral("_退避 RENAME TO ") + c.table);
        EXPECT_TRUE(stay) << c.what;
        EXPECT_EQ(gridNames(f), (QStringList{QStringLiteral("カルガモ"), QStringLiteral("コサギ")})) << c.what;
        // Once the table is back the same edits save.
        boxes.clear();
        // Nothing is typed again, so the two rows stored now are the edits that outlived both
        // failures.
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果")), 2) << c.what << firstBox(boxes).toStdString();
        // The next case opens the same unit and expects an empty result table.
        exec(QStringLiteral("DELETE FROM T_鳥類調査結果"));
        f->close();
    }
}

}  // namespace

// Codes missing from the choice lists show as blank cells, yet a save must write them back as long
// as the user has not touched the cell. This is kept for each cell separately, even within one
// row.
TEST_F(BirdResultFormTest, CodesTheListsDoNotOfferStayAsStoredUntilTheCellIsChanged)
{
    // Method 2 locks the position column and opens the age column, so both a locked and an open
    // cell are covered.
    district(1, 2);
    ScriptedMessages boxes;
    Cho_G_Kekka* f = open();
    typeRow(f, 1, QStringLiteral("カワセミ"), QStringLiteral("2"));
    typeRow(f, 2, QStringLiteral("アオサギ"), QStringLiteral("5"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    f->close();
    // Codes brought in that no list offers.
    exec(QStringLiteral("UPDATE T_鳥類調査結果 SET 確認位置コード = 9901, 年齢コード = 9902, 繁殖行動コード = 9903, 繁殖行動コード2 = 9904, "
                        "繁殖行動コード3 = 9905 WHERE 種名 = 'カワセミ'"));
    f = open();
    ASSERT_EQ(gridNames(f), (QStringList{QStringLiteral("カワセミ"), QStringLiteral("アオサギ")}));
    // -1 means that no item is selected. The grid alone cannot tell such a cell from an empty one,
    // so the stored code has to be remembered besides it.
    for (int c : {Cho_G_Kekka::ColPosition, Cho_G_Kekka::ColAge, Cho_G_Kekka::ColBreed1, Cho_G_Kekka::ColBreed2, Cho_G_Kekka::ColBreed3})
        EXPECT_EQ(f->vaSpread1->ComboCurSelAt(c, 1), -1) << c;
    // Delete empties the second behaviour, a choice replaces the third.
    f->vaSpread1->SetActiveCell(Cho_G_Kekka::ColBreed2, 1);
    f->vaSpread1->setFocus();
    // Emptying the cell is a change, although it looked blank before: its code 9904 must become
    // Null.
    QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
    ChooseCell(f->vaSpread1, Cho_G_Kekka::ColBreed3, 1, 0);  // さえずり
    // Another row's edit, then 保存 writes the unit's rows.
    f->vaSpread1->SetActiveCell(Cho_G_Kekka::ColCount, 2);
    // An edit in the second row; the first row is written by the same save, which is where its
    // untouched codes could be lost.
    QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
    TypeCell(f->vaSpread1, Cho_G_Kekka::ColCount, 2, QStringLiteral("6"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT 個体数 FROM T_鳥類調査結果 WHERE 種名 = 'アオサギ'")), 6);
    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM T_鳥類調査結果 WHERE 種名 = 'カワセミ'"), kRsReadOnly);
    // Stops here if the bird is missing, as the fields could not be read.
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(QStringLiteral("確認位置コード")).LngOr(0), 9901);
    EXPECT_EQ(rs->Fields(QStringLiteral("年齢コード")).LngOr(0), 9902);
    // The first behaviour keeps 9903 although the two cells beside it were changed in the same
    // row.
    EXPECT_EQ(rs->Fields(QStringLiteral("繁殖行動コード")).LngOr(0), 9903);
    EXPECT_TRUE(rs->Fields(QStringLiteral("繁殖行動コード2")).IsNull());
    // Item 0 of the list replaces the foreign code 9905 with code 1.
    EXPECT_EQ(rs->Fields(QStringLiteral("繁殖行動コード3")).LngOr(0), 1);
}
