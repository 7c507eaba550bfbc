// The river profile window: the river list and what it shows per river,
// typed profiles saved and shown again, the refusals before a save, row
// deletes that remove exactly the row they were loaded from, the river
// delete, river changes with unsaved edits, and saves that fail as a whole.

#include "entry/fish/FishRiverProfile.h"
#include "entry/fish/presurvey/PresurveyFixture.h"
#include "foundation/ChangeTracking.h"
#include "foundation/MasterCache.h"
#include "platform/ui/FieldEdits.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;
using fendle::test::TypeText;

namespace {


// Header strings in the expectations end with the river's 整列番号, so a row the form writes for this
// river ends in 1 and one for kSorachi ends in 2.
constexpr int kIshikari = 810101;  // row 1 of the river list
constexpr int kSorachi = 810102;   // row 2

// The three tables that make up one river profile: header, structures, elevations. Tests loop over
// this list to count rows, to look for table stamps and to break one table at a time, so a table
// left out here would drop out of all those checks.
const QStringList kProfileTables = {QStringLiteral("T_河川基本設定"), QStringLiteral("T_河川工作物"), QStringLiteral("T_河川標高")};

class RiverProfileTest : public fendle::test::PresurveyFixture {
protected:
    void SetUp() override
    {
        // The base fixture runs first, so that the two settings below are made on top of its state
        // and are in place before a form opens.
        PresurveyFixture::SetUp();
        SurveyContext.MenuStage = kStageResults;
        CurrentGyomu.河川名 = QStringLiteral("石狩川");
    }
    Gyo_Ryutei* openForm() { return open<Gyo_Ryutei>(QStringLiteral("Gyo_Ryutei"), QStringLiteral("流程分布図")); }

    // Writes a header row straight into the table, bypassing the form. Distances are narrowed to
    // float, so 1.2 is handed over as the single nearest to it and the form has to bring back a
    // plain 1.2. Bank and partner are Values so that a null one can be stored, as a main river
    // has. The flag is 0 for 合流, 1 for 分派 and 2 for 本川.
    void storeHeader(int river, double d1, double d2, const Value& bank, const Value& partner, int flag, int order)
    {
        exec(QStringLiteral("INSERT INTO T_河川基本設定 (業務コード, 河川コード, 距離1, 距離2, 合流先分派元左右岸, 合流先分派元河川コード, 合流分派フラグ, 整列番号) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {Value(kProject), Value(river), Value(static_cast<float>(d1)), Value(static_cast<float>(d2)), bank, partner, Value(flag), Value(order)});
    }
    // Takes distance before elevation, while the statement lists 標高 before 距離, so the bound values
    // are in the opposite order to the parameters. Keep both in step when changing either.
    void storeElevation(int river, double distance, double elevation)
    {
        exec(QStringLiteral("INSERT INTO T_河川標高 (業務コード, 河川コード, 標高, 距離) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(river), Value(static_cast<float>(elevation)), Value(static_cast<float>(distance))});
    }
    // The kind is the stored 作図コード, not a position in the combo list. A default Value() as name or
    // bank stores NULL. Rows read back by 工作物ID come out in the order in which the tests call
    // this.
    void storeStructure(int river, int kind, const Value& name, double distance, const Value& bank)
    {
        exec(QStringLiteral("INSERT INTO T_河川工作物 (業務コード, 河川コード, 作図コード, 名称, 距離, 左右岸コード) VALUES (?, ?, ?, ?, ?, ?)"),
             {Value(kProject), Value(river), Value(kind), name, Value(static_cast<float>(distance)), bank});
    }
    // Reads matching rows as text, one string per row with the cells joined by '|', so that a
    // whole table state compares in one expectation. The statement must take two parameters,
    // project first and river second. A null cell becomes the word NULL, which keeps it apart from
    // an empty text.
    QStringList rows(const QString& sql, const QStringList& cols, int river)
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(sql, kRsReadOnly, {Value(kProject), Value(river)});
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (const QString& c : cols) {
                const Value v = rs->Fields(c).Value();
                cells << (v.isNull() ? QStringLiteral("NULL") : vb::CStr(v));
            }
            out << cells.join(u'|');
        }
        return out;
    }
    // The cells are distance 1, distance 2, bank, partner river, flag and order number.
    // "1.2|8.4|1|810101|0|2" is a stretch from 1.2 to 8.4 that joins river 810101 on the left
    // bank, flag 0, second in the list.
    QStringList header(int river)
    {
        return rows(QStringLiteral("SELECT * FROM T_河川基本設定 WHERE 業務コード = ? AND 河川コード = ?"),
                    {QStringLiteral("距離1"), QStringLiteral("距離2"), QStringLiteral("合流先分派元左右岸"), QStringLiteral("合流先分派元河川コード"),
                     QStringLiteral("合流分派フラグ"), QStringLiteral("整列番号")},
                    river);
    }
    // Sorted by 標高ID rather than by distance, so an expectation lists the points in the order they
    // were stored. Each string is distance, then elevation.
    QStringList elevations(int river)
    {
        return rows(QStringLiteral("SELECT * FROM T_河川標高 WHERE 業務コード = ? AND 河川コード = ? ORDER BY 標高ID"),
                    {QStringLiteral("距離"), QStringLiteral("標高")}, river);
    }
    // Each string is kind code, name, distance and bank, in the order of 工作物ID. Two rows with
    // equal contents give equal strings, so telling them apart takes the ID itself.
    QStringList structures(int river)
    {
        return rows(QStringLiteral("SELECT * FROM T_河川工作物 WHERE 業務コード = ? AND 河川コード = ? ORDER BY 工作物ID"),
                    {QStringLiteral("作図コード"), QStringLiteral("名称"), QStringLiteral("距離"), QStringLiteral("左右岸コード")}, river);
    }
    // Counts by table alone, without a river, so a row stored under the wrong river also shows up.
    // Two rivers with one row in each table give 6.
    long profileRows()
    {
        long n = 0;
        for (const QString& t : kProfileTables) n += rowCount(t);
        return n;
    }
    // Picks an entry by its position counted from 0. SetTypeComboBoxCurSel takes no cell, so
    // column and row are set first. The ComboSelChange signal is emitted by hand to stand for the
    // user's choice, and the events are then run so that the form's reaction is finished before
    // the test looks.
    static void chooseCombo(SpreadGrid* g, int col, int row, int position)
    {
        g->SetActiveCell(col, row);
        g->SetCol(col);
        g->SetRow(row);
        g->SetTypeComboBoxCurSel(position);
        Q_EMIT g->ComboSelChange(col, row);
        QApplication::processEvents();
    }
    // A cell's text replaced, as selecting it and typing over it does.
    static void replaceCell(SpreadGrid* g, int col, int row, const QString& text)
    {
        g->SetActiveCell(col, row);
        // An empty text clears the cell, which is how a stored row is blanked in a later test.
        g->SetText(col, row, text);
        Q_EMIT g->Change(col, row);
        QApplication::processEvents();
    }
    // QAbstractButton::click() does nothing on a disabled button, so a test that wants the handler
    // to run must have the button enabled first.
    static void click(QAbstractButton* b)
    {
        b->click();
        QApplication::processEvents();
    }
    // Sets the two ends one after the other and does not check their order, so a test can pass 5
    // and 3 to get a reversed stretch.
    static void setDistances(Gyo_Ryutei* f, double from, double to)
    {
        f->imnKyori1->SetStoredValue(Value(from));
        f->imnKyori2->SetStoredValue(Value(to));
    }
    // A structure row typed as a surveyor fills it.
    void typeStructure(Gyo_Ryutei* f, int row, const QString& distance, int kind, const QString& name)
    {
        TypeCell(f->SS_Kousaku, Gyo_Ryutei::KousakuDistance, row, distance);
        // A negative kind leaves the kind cell untouched, which makes a row without a kind.
        // Otherwise it is a list position, not a stored code: position 0, the confluence point, is
        // stored as code 1.
        if (kind >= 0) chooseCombo(f->SS_Kousaku, Gyo_Ryutei::KousakuKind, row, kind);
        if (!name.isEmpty()) TypeCell(f->SS_Kousaku, Gyo_Ryutei::KousakuName, row, name);
    }
    // An empty argument skips its cell, so a half-filled row can be typed and completed by a
    // second call.
    void typeElevation(Gyo_Ryutei* f, int row, const QString& distance, const QString& elevation)
    {
        if (!distance.isEmpty()) TypeCell(f->SS_HyoKo, Gyo_Ryutei::HyoKoDistance, row, distance);
        if (!elevation.isEmpty()) TypeCell(f->SS_HyoKo, Gyo_Ryutei::HyoKoElevation, row, elevation);
    }
    // Turns a kind's name into the position chooseCombo expects. The master list is read from
    // index 1 while combo positions start at 0, so entry 1 gives position 0. An unknown name
    // records a test failure and returns -1, which typeStructure then treats as no kind.
    int kindPosition(const QString& name)
    {
        const auto& list = MasterCacheLists.作図マスタ;
        for (int i = 1; i <= UBound(list); ++i)
            if (list[static_cast<size_t>(i)].Name == name) return i - 1;
        ADD_FAILURE() << "no kind " << name.toStdString();
        return -1;
    }
};

// Compared as a whole, line breaks included, by the two tests that choose the river as its own
// partner.
const QString kPartnerMessage = QStringLiteral(
    "選択された河川と合流先分派元河川が重複しています。\r\n違う合流先分派河川を選択してください。\r\n"
    "選択できる合流先分派先河川が一件しか無い場合は、\r\n「無し」を選択してください。");

TEST_F(RiverProfileTest, OpensOnTheFirstRiverAndShowsAStoredProfile)
{
    // The rows go in before the form opens, because both the colouring of the river list and the
    // profile are checked from what it loads. Flag 0 with a partner and bank "1" should come back
    // as 合流 into the first river, 左岸.
    storeHeader(kSorachi, 1.2, 5.5, Value(QStringLiteral("1")), Value(kIshikari), 0, 2);
    storeElevation(kSorachi, 1.2, 10.5);
    storeElevation(kSorachi, 3.3, 20.25);
    storeStructure(kSorachi, 1, Value(QStringLiteral("石狩川合流")), 1.2, Value(2));
    storeStructure(kSorachi, 77, Value(QStringLiteral("旧堰")), 2.0, Value());
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("魚類流程分布図"));
    EXPECT_EQ(f->Label2[0]->text(), QString::number(kProject));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("石狩川"));
    EXPECT_EQ(f->Label2[4]->text(), QStringLiteral("2026年"));

    // The project's rivers in their order; only the river with a stored header is coloured.
    ASSERT_EQ(f->SS_Kasen->MaxRows(), 2);
    // Grid calls take the column first and then the row. Column 1 of the river list holds the name
    // and column 2 the code.
    EXPECT_EQ(f->SS_Kasen->GetText(1, 1), QStringLiteral("石狩川"));
    EXPECT_EQ(f->SS_Kasen->GetText(2, 2), QString::number(kSorachi));
    EXPECT_EQ(f->SS_Kasen->BackColorAt(1, 1), QColor(Qt::white));
    EXPECT_EQ(f->SS_Kasen->BackColorAt(1, 2), QColor(192, 192, 255));

    // The first river has no header row: empty, grids locked until an upper control changes.
    EXPECT_EQ(f->SelectedRiver(), kIshikari);
    EXPECT_TRUE(f->optNone->isChecked());
    EXPECT_EQ(f->Label8->text(), QStringLiteral("選択不可"));
    EXPECT_FALSE(f->cboGKasen->isEnabled());
    EXPECT_FALSE(f->cboGSaugan->isEnabled());
    EXPECT_EQ(f->SS_HyoKo->MaxRows(), 1);
    EXPECT_FALSE(f->SS_HyoKo->isEnabled());
    EXPECT_FALSE(f->SS_Kousaku->isEnabled());
    // Button 0 saves, 2 deletes the river's profile, 3 deletes an elevation row and 4 a structure
    // row. With nothing stored and nothing edited, none of them has work to do.
    for (int i : {0, 2, 3, 4}) EXPECT_FALSE(f->Command1[i]->isEnabled()) << i;

    // Masters: the two banks, the drawing kinds with the confluence point first.
    ASSERT_EQ(f->cboGSaugan->count(), 2);
    EXPECT_EQ(f->cboGSaugan->itemText(0), QStringLiteral("左岸"));
    // The item data is the stored bank code: position 0 is 左岸 with code 1, position 1 is 右岸 with
    // code 2.
    EXPECT_EQ(f->cboGSaugan->itemData(1).toInt(), 2);
    const QStringList kinds = f->SS_Kousaku->ComboListAt(Gyo_Ryutei::KousakuKind, 1);
    // The master list counts from 1, so its upper bound equals the number of kinds offered.
    ASSERT_EQ(kinds.size(), UBound(MasterCacheLists.作図マスタ));
    EXPECT_EQ(kinds.first(), QStringLiteral("合流点"));
    EXPECT_TRUE(kinds.contains(QStringLiteral("堰")));
    screenshot(f, QStringLiteral("river_profile_empty.png"));

    // Choosing the second river shows its stored profile.
    f->SS_Kasen->SetActiveCell(1, 2);
    QApplication::processEvents();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(f->SelectedRiver(), kSorachi);
    EXPECT_TRUE(f->optGoRyu->isChecked());
    EXPECT_EQ(f->Label8->text(), QStringLiteral("合流先河川"));
    EXPECT_EQ(f->cboGKasen->currentText(), QStringLiteral("石狩川"));
    EXPECT_EQ(f->cboGSaugan->currentText(), QStringLiteral("左岸"));
    EXPECT_EQ(f->imnKyori1->GetValue().rawNumber(), 1.2);  // not the widened single 1.2000000476837158
    EXPECT_EQ(f->imnKyori2->GetValue().rawNumber(), 5.5);
    // Two stored points plus the empty row at the end that takes new input.
    ASSERT_EQ(f->SS_HyoKo->MaxRows(), 3);
    EXPECT_EQ(f->SS_HyoKo->GetText(Gyo_Ryutei::HyoKoDistance, 1), QStringLiteral("1.2"));
    EXPECT_EQ(f->SS_HyoKo->GetText(Gyo_Ryutei::HyoKoElevation, 2), QStringLiteral("20.25"));
    // The data id is the number that ties a grid row to the stored row it was loaded from. A row
    // that has not been saved yet has none.
    EXPECT_EQ(f->SS_HyoKo->GetText(Gyo_Ryutei::HyoKoDataId, 2), QStringLiteral("2"));
    ASSERT_EQ(f->SS_Kousaku->MaxRows(), 3);
    EXPECT_EQ(f->SS_Kousaku->GetText(Gyo_Ryutei::KousakuKind, 1), QStringLiteral("合流点"));
    EXPECT_EQ(f->SS_Kousaku->CellTypeAt(Gyo_Ryutei::KousakuBank, 1), CellTypeComboBox);
    EXPECT_EQ(f->SS_Kousaku->GetText(Gyo_Ryutei::KousakuBank, 1), QStringLiteral("右岸"));
    // A kind code that is not in the master shows an empty kind cell and no bank.
    EXPECT_EQ(f->SS_Kousaku->GetText(Gyo_Ryutei::KousakuKind, 2), QString());
    EXPECT_EQ(f->SS_Kousaku->GetText(Gyo_Ryutei::KousakuName, 2), QStringLiteral("旧堰"));
    // Static text on this colour is how a bank cell looks when its row takes no bank. Only the
    // colour and cell type are checked, as there is no text to compare.
    EXPECT_EQ(f->SS_Kousaku->CellTypeAt(Gyo_Ryutei::KousakuBank, 2), CellTypeStaticText);
    EXPECT_EQ(f->SS_Kousaku->BackColorAt(Gyo_Ryutei::KousakuBank, 2), QColor(128, 255, 255));
    EXPECT_TRUE(f->SS_HyoKo->isEnabled());
    EXPECT_TRUE(f->SS_Kousaku->isEnabled());
    // A freshly loaded profile has no edits, so saving stays off, while the deletes are on because
    // there are rows to remove.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    for (int i : {2, 3, 4}) EXPECT_TRUE(f->Command1[i]->isEnabled()) << i;
    screenshot(f, QStringLiteral("river_profile_stored.png"));
}

// A stretch stored beyond what the distance boxes take typed (up to
// 9999.999) is shown, never the stretch of the river shown before, and a
// save of an elevation keeps it.
TEST_F(RiverProfileTest, AStoredStretchBeyondTheTypedRangeComesBackAsStored)
{
    // Both distances are exact in a single, so they can be compared as text without a rounding
    // difference.
    storeHeader(kSorachi, 12345.5, 23456.25, Value(QStringLiteral("1")), Value(kIshikari), 0, 2);
    storeElevation(kSorachi, 12400, 10.5);
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    f->SS_Kasen->SetActiveCell(1, 2);
    QApplication::processEvents();
    EXPECT_EQ(f->imnKyori1->text(), QStringLiteral("12345.500"));
    EXPECT_EQ(f->imnKyori2->text(), QStringLiteral("23456.250"));
    // The edit is in the elevation grid alone, yet the save also handles the header, which is
    // where a stretch that the boxes could not hold would get lost. The point at 12400 lies inside
    // the stretch and so passes the range check.
    TypeCell(f->SS_HyoKo, Gyo_Ryutei::HyoKoElevation, 1, QStringLiteral("11"));
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(header(kSorachi), QStringList{QStringLiteral("12345.5|23456.25|1|810101|0|2")});
    EXPECT_EQ(elevations(kSorachi), QStringList{QStringLiteral("12400|11")});
}

TEST_F(RiverProfileTest, AProjectWithoutRiversOpensEmptyAndDisabled)
{
    // Has to happen before the form opens, since the river list is expected to be empty from the
    // start.
    exec(QStringLiteral("DELETE FROM T_調査対象河川流域"));
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SS_Kasen->MaxRows(), 0);
    EXPECT_EQ(f->SS_HyoKo->MaxRows(), 0);
    EXPECT_EQ(f->SS_Kousaku->MaxRows(), 0);
    for (QGroupBox* frame : {f->Frame2, f->Frame3, f->Frame4}) EXPECT_FALSE(frame->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // A disabled button would swallow the click, so it is forced on to reach the save handler with
    // no river selected. The handler must then show no message and store no row.
    f->Command1[0]->setEnabled(true);
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(profileRows(), 0);
}

// With 本川 left selected, the header gets null for bank and partner and flag 2. The test also
// covers the limits that must still pass and the update of rows stored a moment earlier.
TEST_F(RiverProfileTest, AMainRiverIsStoredWithNullPartnerAndFlagTwo)
{
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    // A distance typed unlocks the grids and both buttons.
    setDistances(f, 3.0, 3.0);
    EXPECT_TRUE(f->SS_HyoKo->isEnabled());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    // A stretch of one point: an elevation at exactly its end passes; two
    // structures at one distance pass when their kinds differ.
    typeElevation(f, 1, QStringLiteral("3"), QStringLiteral("12.5"));
    // Filling the last row adds a fresh empty one below it, so one point typed gives two rows.
    EXPECT_EQ(f->SS_HyoKo->MaxRows(), 2);
    // The apostrophe checks that a name reaches the table unchanged instead of ending a quoted
    // text in the statement.
    typeStructure(f, 1, QStringLiteral("3"), kindPosition(QStringLiteral("堰")), QStringLiteral("O'Hara堰"));
    typeStructure(f, 2, QStringLiteral("3"), 0, QStringLiteral("空知川"));
    // Must follow the choice of the confluence point above, because the bank cell becomes a combo
    // only through that kind. Position 1 is stored as code 2.
    chooseCombo(f->SS_Kousaku, Gyo_Ryutei::KousakuBank, 2, 1);
    click(f->Command1[0]);
    // The message text is streamed only when the assertion fails, that is when there is at least
    // one box, so last() has something to return.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    EXPECT_EQ(header(kIshikari), QStringList{QStringLiteral("3|3|NULL|NULL|2|1")});
    EXPECT_EQ(elevations(kIshikari), QStringList{QStringLiteral("3|12.5")});
    EXPECT_EQ(structures(kIshikari), (QStringList{QStringLiteral("2|O'Hara堰|3|NULL"), QStringLiteral("1|空知川|3|2")}));
    // A save stamps each of the three tables.
    for (const QString& t : kProfileTables) EXPECT_TRUE(HasTableStamp(t, kProject)) << t.toStdString();
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_Kasen->BackColorAt(1, 1), QColor(192, 192, 255));
    // The save gives the new rows their data ids. Without them the second save below could not
    // find the stored rows and would add them again.
    EXPECT_EQ(f->SS_HyoKo->GetText(Gyo_Ryutei::HyoKoDataId, 1), QStringLiteral("1"));
    EXPECT_EQ(f->SS_Kousaku->GetText(Gyo_Ryutei::KousakuDataId, 2), QStringLiteral("2"));

    // A second save updates the stored rows in place.
    TypeCell(f->SS_HyoKo, Gyo_Ryutei::HyoKoElevation, 1, QStringLiteral("13"));
    replaceCell(f->SS_Kousaku, Gyo_Ryutei::KousakuName, 1, QStringLiteral("新堰"));
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0);
    // Still one elevation and two structures, so the save changed the rows rather than adding
    // copies.
    EXPECT_EQ(elevations(kIshikari), QStringList{QStringLiteral("3|13")});
    EXPECT_EQ(structures(kIshikari), (QStringList{QStringLiteral("2|新堰|3|NULL"), QStringLiteral("1|空知川|3|2")}));
}

TEST_F(RiverProfileTest, AJunctionIsStoredWithPartnerAndBankAndShownAgain)
{
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    f->SS_Kasen->SetActiveCell(1, 2);
    QApplication::processEvents();
    ASSERT_EQ(f->SelectedRiver(), kSorachi);
    click(f->optGoRyu);
    EXPECT_EQ(f->Label8->text(), QStringLiteral("合流先河川"));
    EXPECT_TRUE(f->cboGKasen->isEnabled());
    EXPECT_TRUE(f->SS_Kousaku->isEnabled());
    // The partner list holds the project's rivers, the selected one included. Position 0 is 石狩川,
    // which differs from the selected 空知川 and is therefore accepted.
    f->cboGKasen->setCurrentIndex(0);
    f->cboGSaugan->setCurrentIndex(0);
    setDistances(f, 1.2, 8.4);
    typeElevation(f, 1, QStringLiteral("1.2"), QStringLiteral("10.1"));
    // Leaves the second point with a distance and no elevation.
    typeElevation(f, 2, QStringLiteral("8.4"), QString());
    // a point without its elevation is not saved (it would be drawn at 0 m)
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    // The refusal moves the active cell to the gap, so the user lands where input is missing.
    EXPECT_EQ(f->SS_HyoKo->ActiveCol(), Gyo_Ryutei::HyoKoElevation);
    EXPECT_EQ(f->SS_HyoKo->ActiveRow(), 2);
    // The first point was complete, but it is not stored either: one refused row stops the whole
    // save.
    EXPECT_TRUE(elevations(kSorachi).isEmpty());
    typeElevation(f, 2, QString(), QStringLiteral("0"));  // a measured 0 m
    boxes.clear();
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(header(kSorachi), QStringList{QStringLiteral("1.2|8.4|1|810101|0|2")});
    EXPECT_EQ(elevations(kSorachi), (QStringList{QStringLiteral("1.2|10.1"), QStringLiteral("8.4|0")}));
    // Nothing is unsaved at this point, so closing asks no question. The box count checked further
    // down is still 0.
    f->close();
    QApplication::processEvents();

    // A new form has only the tables to read from, so what it shows proves that the values were
    // stored and not just kept in the controls.
    Gyo_Ryutei* again = openForm();
    ASSERT_NE(again, nullptr);
    again->SS_Kasen->SetActiveCell(1, 2);
    QApplication::processEvents();
    EXPECT_TRUE(again->optGoRyu->isChecked());
    EXPECT_EQ(again->cboGKasen->currentData().toInt(), kIshikari);
    EXPECT_EQ(again->cboGSaugan->currentIndex(), 0);
    EXPECT_EQ(again->imnKyori1->GetValue().rawNumber(), 1.2);
    EXPECT_EQ(again->imnKyori2->GetValue().rawNumber(), 8.4);
    EXPECT_EQ(again->SS_HyoKo->GetText(Gyo_Ryutei::HyoKoElevation, 1), QStringLiteral("10.1"));

    // 分派 keeps the partner and bank with flag 1.
    click(again->optBunpa);
    EXPECT_EQ(again->Label8->text(), QStringLiteral("分派元河川"));
    again->cboGSaugan->setCurrentIndex(1);
    click(again->Command1[0]);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(header(kSorachi), QStringList{QStringLiteral("1.2|8.4|2|810101|1|2")});

    // Back to 本川: partner and bank go, the combos are cleared and locked.
    click(again->optNone);
    EXPECT_EQ(again->cboGKasen->currentIndex(), -1);
    EXPECT_FALSE(again->cboGSaugan->isEnabled());
    click(again->Command1[0]);
    // The stretch 1.2 to 8.4 survives the change of type. Bank and partner become NULL and the
    // flag goes to 2.
    EXPECT_EQ(header(kSorachi), QStringList{QStringLiteral("1.2|8.4|NULL|NULL|2|2")});
}

// Each case fills a fresh form in one wrong way, presses save and expects exactly one message and
// no stored row. A case must therefore be valid in every respect but one, or another check might
// answer first.
TEST_F(RiverProfileTest, RefusalsBeforeSavingStoreNothing)
{
    const QString missing = QStringLiteral("データを入力して下さい。");
    const QString outside = QStringLiteral("区間内の距離を入力して下さい。");
    // One way to be refused. The grid function returns the grid whose active cell is checked
    // against row and col, or nullptr when the message belongs to the upper controls and no cell
    // is checked.
    struct Case {
        const char* name;
        std::function<void(Gyo_Ryutei*)> fill;
        QString message;
        SpreadGrid* (*grid)(Gyo_Ryutei*);
        int row, col;
    };
    auto none = [](Gyo_Ryutei*) -> SpreadGrid* { return nullptr; };
    auto elev = [](Gyo_Ryutei* f) { return f->SS_HyoKo; };
    auto stru = [](Gyo_Ryutei* f) { return f->SS_Kousaku; };
    const std::vector<Case> cases = {
        {"stretch reversed", [](Gyo_Ryutei* f) { setDistances(f, 5, 3); }, QStringLiteral("河川距離の入力が正しくありません"), none, 0, 0},
        {"no partner", [](Gyo_Ryutei* f) { setDistances(f, 0, 3); click(f->optGoRyu); }, missing, none, 0, 0},
        {"no bank",
         [](Gyo_Ryutei* f) {
             setDistances(f, 0, 3);
             click(f->optBunpa);
             // Position 1 is 空知川, not the selected river, so the bank is the one thing missing.
             f->cboGKasen->setCurrentIndex(1);
         },
         missing, none, 0, 0},
        {"structure without kind",
         [this](Gyo_Ryutei* f) {
             setDistances(f, 0, 3);
             // Kind -1 leaves the kind cell empty although the row has a distance and a name.
             typeStructure(f, 1, QStringLiteral("1"), -1, QStringLiteral("名無し"));
         },
         missing, stru, 1, Gyo_Ryutei::KousakuKind},
        {"elevation without distance",
         [this](Gyo_Ryutei* f) {
             setDistances(f, 0, 3);
             typeElevation(f, 1, QString(), QStringLiteral("5"));
         },
         missing, elev, 1, Gyo_Ryutei::HyoKoDistance},
        {"elevation distance twice",
         [this](Gyo_Ryutei* f) {
             setDistances(f, 0, 3);
             typeElevation(f, 1, QStringLiteral("1.1"), QStringLiteral("5"));
             // The two texts differ, but both are the number 1.1, so they count as the same
             // distance.
             typeElevation(f, 2, QStringLiteral("1.10"), QStringLiteral("6"));
         },
         QStringLiteral("距離が重複しています。"), elev, 2, Gyo_Ryutei::HyoKoDistance},
        {"elevation outside the stretch",
         [this](Gyo_Ryutei* f) {
             setDistances(f, 0, 3);
             // One thousandth past the end at 3. A point exactly at the end is accepted, as the
             // main river test shows.
             typeElevation(f, 1, QStringLiteral("3.001"), QStringLiteral("5"));
         },
         outside, elev, 1, Gyo_Ryutei::HyoKoDistance},
        {"structure distance and kind twice",
         [this](Gyo_Ryutei* f) {
             setDistances(f, 0, 3);
             typeStructure(f, 1, QStringLiteral("2"), 1, QStringLiteral("上の堰"));
             // Same distance and same kind are refused even though the names differ. With
             // different kinds the same distance would pass. The active cell goes to the second of
             // the pair.
             typeStructure(f, 2, QStringLiteral("2"), 1, QStringLiteral("下の堰"));
         },
         QStringLiteral("距離・工作物が重複しています。"), stru, 2, Gyo_Ryutei::KousakuKind},
        {"structure outside the stretch",
         [this](Gyo_Ryutei* f) {
             setDistances(f, 1, 3);
             // Lies below the start at 1, so the lower end is checked as well as the upper one.
             // The empty name is no obstacle, since the message concerns the distance.
             typeStructure(f, 1, QStringLiteral("0.5"), 1, QString());
         },
         outside, stru, 1, Gyo_Ryutei::KousakuDistance},
        {"the river as its own partner",
         [](Gyo_Ryutei* f) {
             setDistances(f, 0, 3);
             click(f->optGoRyu);
             // Position 0 is 石狩川, the river selected on opening.
             f->cboGKasen->setCurrentIndex(0);
             f->cboGSaugan->setCurrentIndex(0);
         },
         kPartnerMessage, none, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the count of one message below belongs to this case
        // alone.
        ScriptedMessages boxes;
        Gyo_Ryutei* f = openForm();
        ASSERT_NE(f, nullptr);
        c.fill(f);
        click(f->Command1[0]);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.message);
        // The reversed stretch is reported under the program's title and the other refusals under
        // the error title, so the two are told apart by the start of the text.
        if (c.message.startsWith(QStringLiteral("河川距離")))
            EXPECT_EQ(boxes.last().title, QStringLiteral("Fendle"));
        else
            EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
        if (SpreadGrid* g = c.grid(f)) {
            EXPECT_EQ(g->ActiveRow(), c.row);
            EXPECT_EQ(g->ActiveCol(), c.col);
        }
        // The edits are still there to be corrected, so saving must stay possible.
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        EXPECT_EQ(profileRows(), 0);
        // Closing with unsaved edits asks, and Yes leaves without saving them. The next case
        // expects empty tables, so a save at this point would be noticed there.
        boxes.answer(vbYes);
        f->close();
        QApplication::processEvents();
    }
}

TEST_F(RiverProfileTest, TheRiverAsItsOwnPartnerIsRefusedEvenAsTheOnlyRiver)
{
    // Leaves 石狩川 as the project's one river, so the partner list can offer nothing but the
    // selected river itself.
    exec(QStringLiteral("DELETE FROM T_調査対象河川流域 WHERE 河川コード = ?"), {Value(kSorachi)});
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    click(f->optBunpa);
    ASSERT_EQ(f->cboGKasen->count(), 1);
    f->cboGKasen->setCurrentIndex(0);
    f->cboGSaugan->setCurrentIndex(1);
    // No distances were typed, and the partner message is still the one that appears.
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, kPartnerMessage);
    EXPECT_EQ(profileRows(), 0);
}

TEST_F(RiverProfileTest, TheKindDecidesWhetherARowTakesABank)
{
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    setDistances(f, 0, 10);
    auto* g = f->SS_Kousaku;
    // A new row has no kind yet and so starts with a locked bank cell.
    EXPECT_EQ(g->CellTypeAt(Gyo_Ryutei::KousakuBank, 1), CellTypeStaticText);
    typeStructure(f, 1, QStringLiteral("4"), 0, QStringLiteral("夕張川"));
    EXPECT_EQ(g->CellTypeAt(Gyo_Ryutei::KousakuBank, 1), CellTypeComboBox);
    EXPECT_EQ(g->BackColorAt(Gyo_Ryutei::KousakuBank, 1), QColor(Qt::white));
    EXPECT_EQ(g->ComboListAt(Gyo_Ryutei::KousakuBank, 1), (QStringList{QStringLiteral("左岸"), QStringLiteral("右岸")}));
    // This choice of 左岸 must not survive the change of kind that follows. If it did, the stored
    // row below would show 1 instead of NULL.
    chooseCombo(g, Gyo_Ryutei::KousakuBank, 1, 0);
    // Another kind empties and locks the bank cell.
    chooseCombo(g, Gyo_Ryutei::KousakuKind, 1, kindPosition(QStringLiteral("橋梁")));
    EXPECT_EQ(g->CellTypeAt(Gyo_Ryutei::KousakuBank, 1), CellTypeStaticText);
    EXPECT_EQ(g->GetText(Gyo_Ryutei::KousakuBank, 1), QString());
    EXPECT_EQ(g->BackColorAt(Gyo_Ryutei::KousakuBank, 1), QColor(128, 255, 255));
    // Back to the confluence point without choosing a bank: stored without one.
    chooseCombo(g, Gyo_Ryutei::KousakuKind, 1, 0);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0);
    EXPECT_EQ(structures(kIshikari), QStringList{QStringLiteral("1|夕張川|4|NULL")});
    chooseCombo(g, Gyo_Ryutei::KousakuBank, 1, 1);
    click(f->Command1[0]);
    // The same row now has bank 2 and no second row appears, so the save after the first one
    // updated it.
    EXPECT_EQ(structures(kIshikari), QStringList{QStringLiteral("1|夕張川|4|2")});
}

// Uses rows that look alike, so a delete that searched by distance, kind and name would remove
// both. The row to go must be identified by the id it was loaded with.
TEST_F(RiverProfileTest, RowDeletesRemoveTheLoadedRowAlone)
{
    storeHeader(kIshikari, 0, 10, Value(), Value(), 2, 1);
    // Twins: same distance, kind and name (with a quote); same distance and elevation.
    storeStructure(kIshikari, 2, Value(QStringLiteral("O'Brien's 堰")), 1.5, Value());
    storeStructure(kIshikari, 2, Value(QStringLiteral("O'Brien's 堰")), 1.5, Value());
    storeStructure(kIshikari, 2, Value(QStringLiteral("別の堰")), 2.0, Value());
    storeStructure(kIshikari, 3, Value(), 2.0, Value());
    storeElevation(kIshikari, 1.1, 10.1);
    storeElevation(kIshikari, 1.1, 10.1);
    // Read before deleting, because equal twins give equal text and only the ID shows which of
    // them went.
    const long firstStructure = count(QStringLiteral("SELECT Min(工作物ID) FROM T_河川工作物"));
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    // Four stored structures and the empty input row.
    ASSERT_EQ(f->SS_Kousaku->MaxRows(), 5);

    f->SS_Kousaku->SetActiveCell(1, 1);
    // The answer is queued before the click, since the question is raised and answered while the
    // click is being handled.
    boxes.answer(vbOK);
    click(f->Command1[4]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("行削除"));
    EXPECT_EQ(structures(kIshikari), (QStringList{QStringLiteral("2|O'Brien's 堰|1.5|NULL"), QStringLiteral("2|別の堰|2|NULL"),
                                                  QStringLiteral("3|NULL|2|NULL")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_河川工作物 WHERE 工作物ID = ?"), {Value(static_cast<int>(firstStructure))}), 0);
    EXPECT_EQ(f->SS_Kousaku->MaxRows(), 4);
    EXPECT_EQ(f->SS_Kousaku->GetText(Gyo_Ryutei::KousakuName, 1), QStringLiteral("O'Brien's 堰"));
    // The remaining twin keeps the number 2 it was loaded with even though it moved up to grid row
    // 1. Later deletes and saves rely on this number, not on the grid position.
    EXPECT_EQ(f->SS_Kousaku->GetText(Gyo_Ryutei::KousakuDataId, 1), QStringLiteral("2"));
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_河川工作物"), kProject));
    // A row delete takes effect in the table at once, so it leaves nothing to save.
    EXPECT_FALSE(f->Command1[0]->isEnabled());

    // A stored row without a name goes alone too.
    f->SS_Kousaku->SetActiveCell(1, 3);
    boxes.answer(vbOK);
    click(f->Command1[4]);
    EXPECT_EQ(structures(kIshikari), (QStringList{QStringLiteral("2|O'Brien's 堰|1.5|NULL"), QStringLiteral("2|別の堰|2|NULL")}));

    f->SS_HyoKo->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    click(f->Command1[3]);
    EXPECT_EQ(elevations(kIshikari), QStringList{QStringLiteral("1.1|10.1")});
    EXPECT_EQ(f->SS_HyoKo->MaxRows(), 2);

    // Cancel deletes nothing.
    f->SS_HyoKo->SetActiveCell(1, 1);
    boxes.answer(vbCancel);
    click(f->Command1[3]);
    EXPECT_EQ(elevations(kIshikari).size(), 1);
    EXPECT_EQ(f->SS_HyoKo->MaxRows(), 2);

    // A row typed since the load touches no table.
    typeElevation(f, 2, QStringLiteral("5"), QStringLiteral("30"));
    // The deletes above may have left stamps. They are cleared so that a stamp found below could
    // come only from this delete.
    exec(QStringLiteral("DELETE FROM T_データ更新日"));
    f->SS_HyoKo->SetActiveCell(1, 2);
    boxes.clear();
    boxes.answer(vbOK);
    click(f->Command1[3]);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(elevations(kIshikari).size(), 1);
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_河川標高"), kProject));
    // The stored point and the empty row remain.
    EXPECT_EQ(f->SS_HyoKo->MaxRows(), 2);

    // A later save writes the remaining rows over themselves and brings no deleted row back.
    replaceCell(f->SS_Kousaku, Gyo_Ryutei::KousakuName, 2, QStringLiteral("改名堰"));
    click(f->Command1[0]);
    // Still the one box from the row delete, so the save itself showed none.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(structures(kIshikari), (QStringList{QStringLiteral("2|O'Brien's 堰|1.5|NULL"), QStringLiteral("2|改名堰|2|NULL")}));
    EXPECT_EQ(elevations(kIshikari), QStringList{QStringLiteral("1.1|10.1")});

    // The last data row deleted: the button goes off.
    f->SS_HyoKo->SetActiveCell(1, 1);
    boxes.answer(vbOK);
    click(f->Command1[3]);
    EXPECT_TRUE(elevations(kIshikari).isEmpty());
    // The grid still has its empty input row, which does not count as something to delete.
    EXPECT_FALSE(f->Command1[3]->isEnabled());
}

// A row with both cells empty is skipped by the save: it is neither refused, as a half-filled row
// would be, nor taken as a wish to delete. In the example the second point is blanked on screen
// and stays 2|6 in the table.
TEST_F(RiverProfileTest, AStoredRowWhoseCellsWereClearedStaysStoredUntilDeleted)
{
    storeHeader(kIshikari, 0, 10, Value(), Value(), 2, 1);
    storeElevation(kIshikari, 1, 5);
    storeElevation(kIshikari, 2, 6);
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    replaceCell(f->SS_HyoKo, Gyo_Ryutei::HyoKoDistance, 2, QString());
    replaceCell(f->SS_HyoKo, Gyo_Ryutei::HyoKoElevation, 2, QString());
    // A real change in the first row, which shows that the save goes through beside the blanked
    // one.
    replaceCell(f->SS_HyoKo, Gyo_Ryutei::HyoKoElevation, 1, QStringLiteral("5.5"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(elevations(kIshikari), (QStringList{QStringLiteral("1|5.5"), QStringLiteral("2|6")}));
}

// Breaks each of the three tables in turn, so the save fails at different points. Whichever table
// is written first, the rows of the others must be back to their old values, with no stamps, and
// the form must still hold the edits for another try.
TEST_F(RiverProfileTest, AFailedSaveRollsBackEveryTableAndKeepsTheEdits)
{
    for (const QString& broken : kProfileTables) {
        SCOPED_TRACE(broken.toStdString());
        // Removes what the previous round stored, so that every round starts from the same three
        // rows.
        for (const QString& t : kProfileTables) exec(QStringLiteral("DELETE FROM ") + t);
        storeHeader(kIshikari, 0, 10, Value(), Value(), 2, 1);
        storeElevation(kIshikari, 1, 5);
        storeStructure(kIshikari, 2, Value(QStringLiteral("A堰")), 1, Value());
        ScriptedMessages boxes;
        Gyo_Ryutei* f = openForm();
        ASSERT_NE(f, nullptr);
        // Extends the stretch from 10 to 20, so the new point at 15 passes the range check and the
        // save gets as far as the tables.
        f->imnKyori2->SetStoredValue(Value(20.0));
        TypeCell(f->SS_HyoKo, Gyo_Ryutei::HyoKoElevation, 1, QStringLiteral("6"));
        typeElevation(f, 2, QStringLiteral("15"), QStringLiteral("7"));
        replaceCell(f->SS_Kousaku, Gyo_Ryutei::KousakuName, 1, QStringLiteral("B堰"));
        exec(QStringLiteral("DELETE FROM T_データ更新日"));
        // Statements that name the table now fail. The rename comes after the form has loaded, so
        // the save is hit and not the opening.
        exec(QStringLiteral("ALTER TABLE [%1] RENAME TO [%1_退避]").arg(broken));
        // Two answers are queued because the number of boxes a failed save shows is not fixed
        // here. The test asks for at least one.
        boxes.answer(vbNo).answer(vbNo);
        click(f->Command1[0]);
        // The table needs its name back before the checks, since the helpers read it by that name.
        exec(QStringLiteral("ALTER TABLE [%1_退避] RENAME TO [%1]").arg(broken));

        EXPECT_GE(boxes.count(), 1);
        EXPECT_EQ(header(kIshikari), QStringList{QStringLiteral("0|10|NULL|NULL|2|1")});
        EXPECT_EQ(elevations(kIshikari), QStringList{QStringLiteral("1|5")});
        EXPECT_EQ(structures(kIshikari), QStringList{QStringLiteral("2|A堰|1|NULL")});
        for (const QString& t : kProfileTables) EXPECT_FALSE(HasTableStamp(t, kProject)) << t.toStdString();
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        EXPECT_EQ(f->imnKyori2->GetValue().rawNumber(), 20.0);
        EXPECT_EQ(f->SS_HyoKo->GetText(Gyo_Ryutei::HyoKoElevation, 1), QStringLiteral("6"));
        EXPECT_EQ(f->SS_HyoKo->GetText(Gyo_Ryutei::HyoKoDistance, 2), QStringLiteral("15"));
        // The new point must not keep a data id from the undone save. With one, the next save
        // would try to update a row that does not exist instead of inserting it.
        EXPECT_EQ(f->SS_HyoKo->GetText(Gyo_Ryutei::HyoKoDataId, 2), QString());
        EXPECT_EQ(f->SS_Kousaku->GetText(Gyo_Ryutei::KousakuName, 1), QStringLiteral("B堰"));

        // Without the fault the same edits are stored once.
        boxes.clear();
        click(f->Command1[0]);
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(header(kIshikari), QStringList{QStringLiteral("0|20|NULL|NULL|2|1")});
        // The changed point and one copy of the new one, so nothing from the failed attempt was
        // left behind.
        EXPECT_EQ(elevations(kIshikari), (QStringList{QStringLiteral("1|6"), QStringLiteral("15|7")}));
        EXPECT_EQ(structures(kIshikari), QStringList{QStringLiteral("2|B堰|1|NULL")});
        EXPECT_EQ(f->SS_HyoKo->GetText(Gyo_Ryutei::HyoKoDataId, 2), QStringLiteral("2"));
        f->close();
        QApplication::processEvents();
    }
}

TEST_F(RiverProfileTest, DeletingARiverProfileRemovesItsRowsOfTheThreeTables)
{
    for (int river : {kIshikari, kSorachi}) {
        // Both rivers get one row in each table, which makes 6 rows, so a delete that ignored the
        // river code would show.
        storeHeader(river, 0, 10, Value(), Value(), 2, river == kIshikari ? 1 : 2);
        storeElevation(river, 1, 5);
        storeStructure(river, 2, Value(QStringLiteral("堰")), 1, Value());
    }
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Command1[2]->isEnabled());
    boxes.answer(vbCancel);
    click(f->Command1[2]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(profileRows(), 6);

    exec(QStringLiteral("DELETE FROM T_データ更新日"));
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_TRUE(header(kIshikari).isEmpty());
    EXPECT_TRUE(elevations(kIshikari).isEmpty());
    EXPECT_TRUE(structures(kIshikari).isEmpty());
    // What remains is the header, elevation and structure of 空知川.
    EXPECT_EQ(profileRows(), 3);
    EXPECT_EQ(header(kSorachi).size(), 1);
    // The river shows empty again.
    EXPECT_EQ(f->SS_Kasen->BackColorAt(1, 1), QColor(Qt::white));
    EXPECT_EQ(f->SS_Kasen->BackColorAt(1, 2), QColor(192, 192, 255));
    EXPECT_EQ(f->SS_HyoKo->MaxRows(), 1);
    // The form is back in the state of a river without a profile, including the locked grid and
    // the disabled buttons.
    EXPECT_FALSE(f->SS_HyoKo->isEnabled());
    EXPECT_TRUE(f->optNone->isChecked());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
}

TEST_F(RiverProfileTest, ChangingRiverWithEditsAsks)
{
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    setDistances(f, 0, 5);

    // Cancel stays on the old river with its edits.
    boxes.answer(vbCancel);
    f->SS_Kasen->SetActiveCell(1, 2);
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データが変更されています。\r\n保存しますか？"));
    EXPECT_EQ(f->SelectedRiverRow(), 1);
    // The list had already moved to row 2 when the question came, so the form has to put the
    // active cell back. Otherwise list and profile would show different rivers.
    EXPECT_EQ(f->SS_Kasen->ActiveRow(), 1);
    EXPECT_EQ(f->imnKyori2->GetValue().rawNumber(), 5.0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());

    // Yes with a refused check stays too.
    f->imnKyori1->SetStoredValue(Value(6.0));
    boxes.answer(vbYes);
    f->SS_Kasen->SetActiveCell(1, 2);
    QApplication::processEvents();
    EXPECT_EQ(boxes.last().text, QStringLiteral("河川距離の入力が正しくありません"));
    EXPECT_EQ(f->SS_Kasen->ActiveRow(), 1);
    EXPECT_EQ(profileRows(), 0);

    // Yes saves and moves on.
    f->imnKyori1->SetStoredValue(Value(1.0));
    boxes.answer(vbYes);
    f->SS_Kasen->SetActiveCell(1, 2);
    QApplication::processEvents();
    EXPECT_EQ(header(kIshikari), QStringList{QStringLiteral("1|5|NULL|NULL|2|1")});
    EXPECT_EQ(f->SelectedRiver(), kSorachi);
    EXPECT_FALSE(f->Command1[0]->isEnabled());

    // No drops the edits of the second river.
    setDistances(f, 2, 4);
    boxes.answer(vbNo);
    f->SS_Kasen->SetActiveCell(1, 1);
    QApplication::processEvents();
    EXPECT_EQ(f->SelectedRiver(), kIshikari);
    EXPECT_TRUE(header(kSorachi).isEmpty());
    // The stored value of 石狩川 is loaded again, not the 4 typed for the other river.
    EXPECT_EQ(f->imnKyori2->GetValue().rawNumber(), 5.0);

    // Closing with edits asks as well.
    setDistances(f, 1, 6);
    // At closing, No means staying in the form and Yes means leaving without saving. That differs
    // from the river change, where Yes saves.
    boxes.answer(vbNo);
    f->close();
    QApplication::processEvents();
    EXPECT_TRUE(f->isVisible());
    boxes.answer(vbYes);
    f->close();
    QApplication::processEvents();
    EXPECT_TRUE(opener->isEnabled());
    // Still the end at 5. The 6 typed before closing was dropped.
    EXPECT_EQ(header(kIshikari), QStringList{QStringLiteral("1|5|NULL|NULL|2|1")});
}

}  // namespace

namespace {

TEST_F(RiverProfileTest, AFishProjectKeepsOneHeaderRowPerRiverAcrossSavesAndDeletes)
{
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    // The second round saves again after the delete, so the form must have forgotten the deleted
    // row and insert a new one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Two saves in a row: the first creates the header, the second with another end must
        // change that same row. A second row would appear as a second string.
        for (double to : {3.0, 4.0}) {
            setDistances(f, 0, to);
            click(f->Command1[0]);
            ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
            // arg() writes a whole double without decimals, so 3.0 becomes 3 and matches the text
            // read from the table.
            EXPECT_EQ(header(kIshikari), QStringList{QStringLiteral("0|%1|NULL|NULL|2|1").arg(to)});
        }
        boxes.answer(vbOK);
        click(f->Command1[2]);
        // The delete question has raised the count, and the next round expects it to be 0.
        boxes.clear();
        EXPECT_TRUE(header(kIshikari).isEmpty());
    }
}

TEST_F(RiverProfileTest, TheFirstOfSeveralRowsOfARiverIsItsHeader)
{
    // Rows a tributary list left: the form reads and edits the first alone.
    storeHeader(kIshikari, 1, 9, Value(), Value(), 2, 1);
    // This row differs from the first in every checked column, so any mix of the two would be
    // visible.
    storeHeader(kIshikari, 5, 5, Value(QStringLiteral("1")), Value(kSorachi), 0, 2);
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    // An end of 9 comes from the first row. The second would give 5.
    EXPECT_EQ(vb::CDbl(f->imnKyori2->GetValue()), 9.0);
    setDistances(f, 1, 8);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The end of the first row went from 9 to 8, and the second row is exactly as it was stored.
    EXPECT_EQ(header(kIshikari), (QStringList{QStringLiteral("1|8|NULL|NULL|2|1"), QStringLiteral("5|5|1|810102|0|2")}));
}

}  // namespace

// A structure name is as long as its column takes: the cell stops typing at
// 100 bytes, and a stored name of 100 characters that is longer than 100
// bytes (60 full-width characters, as an imported set brings it) neither
// blocks the save of the river's profile nor is cut by it.
TEST_F(RiverProfileTest, AStoredNameLongerThanTheCellTypesIsSavedAsItIs)
{
    const QString longName = QString(60, QChar(u'堰'));
    storeHeader(kIshikari, 0, 10, Value(), Value(), 2, 1);
    storeStructure(kIshikari, 2, Value(longName), 1.5, Value());
    ScriptedMessages boxes;
    Gyo_Ryutei* f = openForm();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->SS_Kousaku->GetText(Gyo_Ryutei::KousakuName, 1), longName);

    // Typing into a new row stops at the cell's 100 bytes.
    typeStructure(f, 2, QStringLiteral("2"), kindPosition(QStringLiteral("堰")), QString(60, QChar(u'橋')));
    // 60 characters were typed and 50 remain, since a full-width character takes two of the 100
    // bytes.
    EXPECT_EQ(f->SS_Kousaku->GetText(Gyo_Ryutei::KousakuName, 2), QString(50, QChar(u'橋')));
    typeElevation(f, 1, QStringLiteral("1"), QStringLiteral("12"));
    // Saves the overlong stored row together with a new structure and a new point, so a check on
    // the name length that stopped the save would lose all of them.
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    const QStringList stored = structures(kIshikari);
    ASSERT_EQ(stored.size(), 2);
    // Section 1 is the name, because structures() puts the kind code in section 0.
    EXPECT_EQ(stored[0].section(u'|', 1, 1), longName);
    EXPECT_EQ(stored[1].section(u'|', 1, 1), QString(50, QChar(u'橋')));
    EXPECT_EQ(elevations(kIshikari), QStringList{QStringLiteral("1|12")});
}
