// The plant specimen register as a person uses it, for flora and base-map
// projects of both editions: the columns of each layout, a typed row saved
// with its district's river and the staff's affiliations, the required cells
// of each kind and edition, moves keeping names and codes together, the
// automatic fetch replacing a longer register for good, a delete removing
// exactly the loaded row of two alike, a save that cannot be written, and a
// base-map row whose district number another listed district shares.

#include "PlantFixture.h"
#include "entry/plants/PlantSpecimenRegister.h"
#include "entry/common/ResultGrid.h"
#include "foundation/InputAssist.h"
#include "foundation/UpdateNotices.h"
#include "species/NameCheck.h"
#include "support/RawSql.h"
#include "support/GridTyping.h"

#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {


// Drives the specimen register through its grid and buttons and then compares the stored table
// with what was typed. A test builds a project with prepare, adds register rows with storeRow if
// it needs them, and only then shows the form, because the form reads the table when it opens.
// TypeCell, ChooseCell and click act as the user, while stored and rows look at the database
// behind the form's back. Tests that walk through a table of cases close the form and call reset
// before the next case, since each case inserts the same project and district numbers again. The
// last test opens no form and checks the name check's settings instead.
class PlantSpecimenTest : public fendle::test::PlantFixture {
protected:
    void TearDown() override
    {
        // Input assist is released while the fixture still stands, before the base class takes it
        // down.
        ReleaseInputAssist();
        PlantFixture::TearDown();
    }
    // Removes the project again, for the next case of a table.
    void reset()
    {
        // The deletes have no WHERE clause, so rows of other projects in these tables go as well.
        // Rounds, settings and results are not in the list; a case that adds them has to clear
        // them itself.
        for (const QString& t : {QStringLiteral("T_調査基本情報"), QStringLiteral("T_調査対象河川流域"), QStringLiteral("T_植物相調査地区"),
                                 QStringLiteral("T_植物組成調査地区"), QStringLiteral("T_植生断面調査地区"), QStringLiteral("T_調査担当者"),
                                 QStringLiteral("T_植物標本管理表")})
            exec(QStringLiteral("DELETE FROM ") + t);
    }
    Syo_Hyo_Kanri* open(int kind, bool dam)
    {
        // The project is made first and the form shown second. A test that wants rows in the
        // register calls prepare itself and puts storeRow between the two steps.
        prepare(kind, dam);
        return show<Syo_Hyo_Kanri>(kStageField);
    }
    // A project of the kind with two districts (St.1 on 石狩川, St.2 on 空知川) and two staff.
    void prepare(int kind, bool dam)
    {
        // Both kinds end up with the same two labels, St.1 and St.2, so a combo index means the
        // same district for either kind: 0 is St.1 and 1 is St.2.
        openProject(kind, dam);
        exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 河川コード, 整列番号) VALUES (?, ?, 2)"), {Value(kProject), Value(kSorachi)});
        if (kind == 1) {
            for (int d : {1, 2})
                exec(QStringLiteral("INSERT INTO T_植物相調査地区 (業務コード, 調査地区, 河川コード, 地区番号) VALUES (?, ?, ?, ?)"),
                     {Value(kProject), Value(d), Value(d == 1 ? kIshikari : kSorachi), Value(QStringLiteral("St.%1").arg(d))});
        } else {
            // St.1 is a quadrat and a cross-section district alike: it is listed once.
            exec(QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 河川コード, 地区番号) VALUES (?, 1, ?, 'St.1')"), {Value(kProject), Value(kIshikari)});
            exec(QStringLiteral("INSERT INTO T_植生断面調査地区 (業務コード, 調査地区, 河川コード, 地区番号) VALUES (?, 1, ?, 'St.1')"), {Value(kProject), Value(kIshikari)});
            // St.2 exists as a cross-section district alone, so a list built from the quadrats
            // only would miss it.
            exec(QStringLiteral("INSERT INTO T_植生断面調査地区 (業務コード, 調査地区, 河川コード, 地区番号) VALUES (?, 2, ?, 'St.2')"), {Value(kProject), Value(kSorachi)});
        }
        // The order counts from 1 in the table while the combo boxes count from 0: 山田太郎 is stored
        // as 1 and chosen with index 0, 佐藤花子 is stored as 2 and chosen with index 1.
        int order = 0;
        for (const auto& [name, org] : std::vector<std::pair<QString, QString>>{{QStringLiteral("山田太郎"), QStringLiteral("植物研究所")},
                                                                               {QStringLiteral("佐藤花子"), QStringLiteral("自然史博物館")}})
            exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(++order), Value(name), Value(org)});
    }
    // Stores a complete row directly, always for St.1 with 山田太郎 as collector and 佐藤花子 as
    // identifier. Without a species code the 目録階層コード stays Null too; with one it is 12, so the two
    // codes are present or absent together.
    void storeRow(int order, const QString& specimen, const QString& name, const Value& code = Value())
    {
        exec(QStringLiteral("INSERT INTO T_植物標本管理表 (業務コード, 整列番号, 標本番号, 種名, 目録階層コード, 種コード, 地区番号, 調査地区, 河川コード, 採集年月日1, "
                            "採集者氏名, 採集者所属, 同定者氏名, 同定者所属, 同定年月日1) VALUES (?, ?, ?, ?, ?, ?, 'St.1', 1, ?, '2026-06-01 00:00:00', "
                            "'山田太郎', '植物研究所', '佐藤花子', '自然史博物館', '2026-07-01 00:00:00')"),
             {Value(kProject), Value(order), Value(specimen), Value(name), code.isNull() ? Value() : Value(12), code, Value(kIshikari)});
    }
    // The project's stored rows in 整列番号 order, the columns joined by "|".
    QStringList stored(const QString& columns)
    {
        QStringList out;
        // The column list is pasted into the statement, so it may hold whatever a SELECT accepts.
        // 標本ID breaks ties between rows with the same 整列番号 and keeps the result stable.
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM T_植物標本管理表 WHERE 業務コード = ? ORDER BY 整列番号, 標本ID"),
                                           kRsReadOnly, {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            // A Null is written out as the word NULL so that an expected string can tell it from
            // an empty text.
            for (int i = 0; i < rs->FieldCount(); ++i) cells << (rs->Fields(i).IsNull() ? QStringLiteral("NULL") : rs->Fields(i).Str());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Fills the cells every layout requires, for row r.
    static void completeRow(Syo_Hyo_Kanri* f, int r, const QString& specimen, const QString& name)
    {
        TypeCell(f->SS1, Syo_Hyo_Kanri::ColSpecimen, r, specimen);
        // A species already in the row is kept. The automatic fetch test relies on this, as its
        // rows arrive with their names filled in.
        if (f->SS1->GetText(Syo_Hyo_Kanri::ColSpecies, r).isEmpty()) TypeCell(f->SS1, Syo_Hyo_Kanri::ColSpecies, r, name);
        // The combo choices give St.1, collector 山田太郎 and identifier 佐藤花子. The affiliations are
        // not typed, because choosing a person fills them in.
        ChooseCell(f->SS1, Syo_Hyo_Kanri::ColDistrict, r, 0);
        TypeCell(f->SS1, Syo_Hyo_Kanri::ColDate, r, QStringLiteral("2026/06/01"));
        ChooseCell(f->SS1, Syo_Hyo_Kanri::ColCollector, r, 0);
        ChooseCell(f->SS1, Syo_Hyo_Kanri::ColIdentifier, r, 1);
        TypeCell(f->SS1, Syo_Hyo_Kanri::ColIdentDate, r, QStringLiteral("2026/07/01"));
    }
};

TEST_F(PlantSpecimenTest, ColumnsOfEachLayout)
{
    struct Case {
        int kind;
        bool dam;
        QString title;
        std::vector<int> shown, hidden;
    };
    // The lists name the columns that differ between layouts rather than the whole grid. The river
    // column is shown in the river edition and hidden in the dam edition; ColKeep appears for the
    // dam base map alone, which in turn hides the place, the coordinates, the identification date
    // and the form.
    const std::vector<Case> cases = {
        {1, false, QStringLiteral("標本管理表"), {Syo_Hyo_Kanri::ColRiver, Syo_Hyo_Kanri::ColPlace, Syo_Hyo_Kanri::ColIdentDate, Syo_Hyo_Kanri::ColForm}, {Syo_Hyo_Kanri::ColStorage, Syo_Hyo_Kanri::ColDateEnd, Syo_Hyo_Kanri::ColPosition, Syo_Hyo_Kanri::ColKeep, Syo_Hyo_Kanri::ColId}},
        {2, false, QStringLiteral("標本管理表"), {Syo_Hyo_Kanri::ColRiver, Syo_Hyo_Kanri::ColLatitude, Syo_Hyo_Kanri::ColForm}, {Syo_Hyo_Kanri::ColKeep, Syo_Hyo_Kanri::ColIdentDateEnd, Syo_Hyo_Kanri::ColLayer, Syo_Hyo_Kanri::ColCode}},
        {1, true, QStringLiteral("標本管理一覧表"), {Syo_Hyo_Kanri::ColPlace, Syo_Hyo_Kanri::ColIdentDate, Syo_Hyo_Kanri::ColForm}, {Syo_Hyo_Kanri::ColRiver, Syo_Hyo_Kanri::ColKeep}},
        {2, true, QStringLiteral("標本管理一覧表"), {Syo_Hyo_Kanri::ColKeep, Syo_Hyo_Kanri::ColDistrict}, {Syo_Hyo_Kanri::ColRiver, Syo_Hyo_Kanri::ColPlace, Syo_Hyo_Kanri::ColLatitude, Syo_Hyo_Kanri::ColLongitude, Syo_Hyo_Kanri::ColIdentDate, Syo_Hyo_Kanri::ColForm}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1 dam %2").arg(c.kind).arg(c.dam).toStdString());
        ScriptedMessages boxes;
        Syo_Hyo_Kanri* f = open(c.kind, c.dam);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->windowTitle().endsWith(c.title)) << f->windowTitle().toStdString();
        for (int col : c.shown) EXPECT_FALSE(f->SS1->IsColHidden(col)) << col;
        for (int col : c.hidden) EXPECT_TRUE(f->SS1->IsColHidden(col)) << col;
        // An empty project: one empty row, nothing to save or delete.
        EXPECT_EQ(f->SS1->MaxRows(), 1);
        // In this register Command1[0] saves and Command1[2] deletes; the tests below use them by
        // these indexes.
        EXPECT_FALSE(f->Command1[0]->isEnabled());
        EXPECT_FALSE(f->Command1[2]->isEnabled());
        // For the base map this also proves the merge of the two district tables: St.1 is stored
        // in both and must appear once.
        EXPECT_EQ(f->SS1->ComboListAt(Syo_Hyo_Kanri::ColDistrict, 1), (QStringList{QStringLiteral("St.1"), QStringLiteral("St.2")}));
        screenshot(f, QStringLiteral("plants-specimen-register-%1-%2.png").arg(c.kind == 1 ? QStringLiteral("flora") : QStringLiteral("basemap"),
                                                                              c.dam ? QStringLiteral("dam") : QStringLiteral("river")));
        f->close();
        // Lets the closing finish before the tables under the form are emptied and the next case
        // opens a form of the same name.
        QApplication::processEvents();
        reset();
    }
}

TEST_F(PlantSpecimenTest, TheFieldMenusOpenTheRegisterAndTheVegetationMap)
{
    struct Case {
        int kind;
        int button;
        QString window;
    };
    // Button 10 leads to the register on both field menus. Button 8 is tried on the base-map menu
    // only, where it opens the vegetation map.
    for (const Case& c : {Case{1, 10, QStringLiteral("Syo_Hyo_Kanri")}, Case{2, 10, QStringLiteral("Syo_Hyo_Kanri")}, Case{2, 8, QStringLiteral("Syok_Main")}}) {
        SCOPED_TRACE(c.window.toStdString());
        prepare(c.kind, false);
        ScriptedMessages boxes;
        // The two menus are different classes, so one branch is cast to the shared StageMenu base
        // to give the conditional a common type.
        StageMenu* menu = c.kind == 1 ? static_cast<StageMenu*>(show<Syo_M_Genti>(kStageField)) : show<Syo_M_Genti2>(kStageField);
        // The button is checked before the click, which would otherwise go to a null widget.
        ASSERT_NE(menu->Command1(c.button), nullptr);
        QTest::mouseClick(menu->Command1(c.button), Qt::LeftButton);
        QApplication::processEvents();
        QWidget* opened = FindOpenForm(c.window);
        ASSERT_NE(opened, nullptr);
        opened->close();
        menu->close();
        QApplication::processEvents();
        reset();
    }
}

TEST_F(PlantSpecimenTest, TypedRowIsSavedWithItsDistrictRiverAndAffiliations)
{
    ScriptedMessages boxes;
    Syo_Hyo_Kanri* f = open(1, false);
    ASSERT_NE(f, nullptr);
    TypeCell(f->SS1, Syo_Hyo_Kanri::ColSpecimen, 1, QStringLiteral("P-1"));
    TypeCell(f->SS1, Syo_Hyo_Kanri::ColSpecies, 1, QStringLiteral("ヨシ"));
    // Filling the last row adds an empty one below it. That spare row must not be saved, which the
    // single stored row further down confirms.
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    // Index 1 is St.2, whose river is 空知川. The user never types the river; it follows from the
    // district.
    ChooseCell(f->SS1, Syo_Hyo_Kanri::ColDistrict, 1, 1);
    EXPECT_EQ(f->SS1->GetText(Syo_Hyo_Kanri::ColRiver, 1), QStringLiteral("空知川"));
    // Typed without leading zeros on purpose; the stored date is read back below as 2026/06/01.
    TypeCell(f->SS1, Syo_Hyo_Kanri::ColDate, 1, QStringLiteral("2026/6/1"));
    // The collector is 佐藤花子 and the identifier 山田太郎, the reverse of completeRow, so swapped people
    // or affiliations would show in the stored row.
    ChooseCell(f->SS1, Syo_Hyo_Kanri::ColCollector, 1, 1);
    EXPECT_EQ(f->SS1->GetText(Syo_Hyo_Kanri::ColCollectorOrg, 1), QStringLiteral("自然史博物館"));
    ChooseCell(f->SS1, Syo_Hyo_Kanri::ColIdentifier, 1, 0);
    EXPECT_EQ(f->SS1->GetText(Syo_Hyo_Kanri::ColIdentifierOrg, 1), QStringLiteral("植物研究所"));
    TypeCell(f->SS1, Syo_Hyo_Kanri::ColIdentDate, 1, QStringLiteral("2026/07/01"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The district's number 2 and its river code are stored beside the label St.2. The species was
    // typed as a plain name, so both its codes stay Null.
    EXPECT_EQ(stored(QStringLiteral("整列番号, 標本番号, 種名, 地区番号, 調査地区, 河川コード, 採集者所属, 同定者氏名, 目録階層コード, 種コード")),
              QStringList{QStringLiteral("1|P-1|ヨシ|St.2|2|%1|自然史博物館|山田太郎|NULL|NULL").arg(kSorachi)});
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT Format(採集年月日1, 'yyyy/mm/dd') FROM T_植物標本管理表"))), QStringLiteral("2026/06/01"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // The new row's ID comes back into the grid after the save, which ties the row on screen to
    // the stored one. The failed save further down expects this cell to stay empty.
    EXPECT_FALSE(f->SS1->GetText(Syo_Hyo_Kanri::ColId, 1).isEmpty());
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_植物標本管理表"), kProject));
}

TEST_F(PlantSpecimenTest, RequiredCellsByKindAndEdition)
{
    struct Case {
        const char* what;
        int kind;
        bool dam;
        int col;
        bool refused;
    };
    // The district is required for flora but not for the base map, and the identifier is waived
    // for the dam base map. Collector, collection date and specimen number are each tried in one
    // layout and refused.
    const std::vector<Case> cases = {
        {"flora without district", 1, false, Syo_Hyo_Kanri::ColDistrict, true},
        {"base map without district", 2, false, Syo_Hyo_Kanri::ColDistrict, false},
        {"flora without identifier", 1, true, Syo_Hyo_Kanri::ColIdentifier, true},
        {"river base map without identifier", 2, false, Syo_Hyo_Kanri::ColIdentifier, true},
        {"dam base map without identifier", 2, true, Syo_Hyo_Kanri::ColIdentifier, false},
        {"without collector", 2, true, Syo_Hyo_Kanri::ColCollector, true},
        {"without collection date", 1, false, Syo_Hyo_Kanri::ColDate, true},
        {"without specimen number", 2, false, Syo_Hyo_Kanri::ColSpecimen, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages boxes;
        Syo_Hyo_Kanri* f = open(c.kind, c.dam);
        ASSERT_NE(f, nullptr);
        completeRow(f, 1, QStringLiteral("P-1"), QStringLiteral("ヨシ"));
        // These three columns are combo boxes, so the selection has to be dropped as well as the
        // text. SetTypeComboBoxCurSel works on the cell named by SetRow and SetCol, which is why
        // those two come first.
        if (c.col == Syo_Hyo_Kanri::ColDistrict || c.col == Syo_Hyo_Kanri::ColIdentifier || c.col == Syo_Hyo_Kanri::ColCollector) {
            f->SS1->SetRow(1);
            f->SS1->SetCol(c.col);
            f->SS1->SetTypeComboBoxCurSel(-1);
            f->SS1->SetText(c.col, 1, QString());
        } else {
            f->SS1->SetText(c.col, 1, QString());
        }
        // Parks the cursor on the remarks, which no case leaves empty on purpose, so finding it on
        // c.col afterwards proves that the refusal moved it to the missing cell.
        f->SS1->SetActiveCell(Syo_Hyo_Kanri::ColRemarks, 1);
        click(f->Command1[0]);
        if (c.refused) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("データを入力して下さい。"))) << boxes.last().text.toStdString();
            // The user lands on the cell to fill in, nothing has been written, and the save button
            // stays on for another try.
            EXPECT_EQ(f->SS1->ActiveCol(), c.col);
            EXPECT_EQ(rows(QStringLiteral("T_植物標本管理表")), 0);
            EXPECT_TRUE(f->Command1[0]->isEnabled());
        } else {
            // The text after << is evaluated only when the check fails, so last() is not called on
            // an empty list of messages.
            EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
            EXPECT_EQ(rows(QStringLiteral("T_植物標本管理表")), 1);
        }
        f->close();
        QApplication::processEvents();
        reset();
    }
}

TEST_F(PlantSpecimenTest, MovesKeepCodesWithTheirSpecies)
{
    prepare(1, false);
    // Each species gets its own code, so a move that carried the name but left the code behind
    // would show up as 1111 beside オギ.
    storeRow(1, QStringLiteral("P-1"), QStringLiteral("ヨシ"), Value(1111));
    storeRow(2, QStringLiteral("P-2"), QStringLiteral("オギ"), Value(2222));
    ScriptedMessages boxes;
    Syo_Hyo_Kanri* f = show<Syo_Hyo_Kanri>(kStageField);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SS1->GetText(Syo_Hyo_Kanri::ColSpecies, 2), QStringLiteral("オギ"));
    // The move acts on the active row. Command2[0] takes row 2 up, and the new order alone must
    // count as a change worth saving.
    f->SS1->SetActiveCell(Syo_Hyo_Kanri::ColSpecimen, 2);
    click(f->Command2[0]);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The order numbers are given out again from the top: オギ becomes 1 and ヨシ 2, each with its
    // code.
    EXPECT_EQ(stored(QStringLiteral("整列番号, 種名, 種コード")), (QStringList{QStringLiteral("1|オギ|2222"), QStringLiteral("2|ヨシ|1111")}));
    // Reopened, the new order stays.
    f->close();
    QApplication::processEvents();
    // A fresh form reads the table again, so the order seen here comes from the database and not
    // from the old grid.
    Syo_Hyo_Kanri* g = show<Syo_Hyo_Kanri>(kStageField);
    EXPECT_EQ(g->SS1->GetText(Syo_Hyo_Kanri::ColSpecies, 1), QStringLiteral("オギ"));
    EXPECT_EQ(g->SS1->GetText(Syo_Hyo_Kanri::ColCode, 1), QStringLiteral("2222"));
}

TEST_F(PlantSpecimenTest, AutoFetchReplacesALongerRegisterForGood)
{
    ScriptedMessages boxes;
    Syo_Hyo_Kanri* f = open(2, false);
    ASSERT_NE(f, nullptr);
    // No results: nothing changes.
    click(f->Command3);
    EXPECT_EQ(f->SS1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // Closed because the rows stored next are to be loaded by a newly opened form.
    f->close();
    QApplication::processEvents();

    // Three old rows are stored against two species to be fetched, so the new register is shorter
    // than the one it replaces.
    for (int i = 1; i <= 3; ++i) storeRow(i, QStringLiteral("P-%1").arg(i), QStringLiteral("古い種%1").arg(i));
    exec(QStringLiteral("INSERT INTO T_植物組成調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    // The database gives out the setting's ID, and the highest one belongs to the row just
    // inserted.
    const Value setting = db.input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_植物組成調査設定"));
    for (const QString& n : {QStringLiteral("ヨシ"), QStringLiteral("オギ")})
        exec(QStringLiteral("INSERT INTO T_植物組成調査結果 (調査設定ID, 種名) VALUES (?, ?)"), {setting, Value(n)});
    exec(QStringLiteral("INSERT INTO T_植生断面調査回 (業務コード, 調査地区, 調査回) VALUES (?, 2, 1)"), {Value(kProject)});
    const Value section = db.input().Scalar(QStringLiteral("SELECT Max(調査断面ID) FROM T_植生断面調査回"));
    // ヨシ now occurs in a quadrat and in a cross-section, and the fetch must list it once.
    exec(QStringLiteral("INSERT INTO T_植生断面調査結果 (調査断面ID, 種名) VALUES (?, 'ヨシ')"), {section});
    // Another project's results stay out.
    exec(QStringLiteral("INSERT INTO T_植物組成調査設定 (業務コード, 調査地区, 調査回) VALUES (1, 1, 1)"));
    // The highest setting ID now belongs to project 1, so ススキ is that project's result.
    exec(QStringLiteral("INSERT INTO T_植物組成調査結果 (調査設定ID, 種名) VALUES ((SELECT Max(調査設定ID) FROM T_植物組成調査設定), 'ススキ')"));

    Syo_Hyo_Kanri* g = show<Syo_Hyo_Kanri>(kStageField);
    // Three stored rows and the empty one below them.
    EXPECT_EQ(g->SS1->MaxRows(), 4);
    click(g->Command3);
    // Two fetched species and the empty row. オギ comes first although ヨシ was inserted before it, so
    // the rows are not in order of entry.
    ASSERT_EQ(g->SS1->MaxRows(), 3);
    EXPECT_EQ(g->SS1->GetText(Syo_Hyo_Kanri::ColSpecies, 1), QStringLiteral("オギ"));
    EXPECT_EQ(g->SS1->GetText(Syo_Hyo_Kanri::ColSpecies, 2), QStringLiteral("ヨシ"));
    EXPECT_TRUE(g->Command1[0]->isEnabled());
    // The fetch brings the species but not the other required cells, and the save would be refused
    // without them.
    for (int r : {1, 2}) completeRow(g, r, QStringLiteral("N-%1").arg(r), g->SS1->GetText(Syo_Hyo_Kanri::ColSpecies, r));
    click(g->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // None of the P- rows may remain. The third is the telling one: a save that merely overwrote
    // the rows it has would write two and leave P-3 in the table.
    EXPECT_EQ(stored(QStringLiteral("標本番号, 種名")), (QStringList{QStringLiteral("N-1|オギ"), QStringLiteral("N-2|ヨシ")}));
}

TEST_F(PlantSpecimenTest, DeleteRemovesTheLoadedRowOfTwoAlike)
{
    prepare(1, false);
    // The apostrophe would end a quoted SQL text early, so a delete that pasted the name into its
    // statement would fail here.
    const QString name = QStringLiteral("ヨシ'属");
    storeRow(1, QStringLiteral("P-1"), name);
    storeRow(2, QStringLiteral("P-1"), name);
    // Number and name are the same in both rows. The remark lets the test see which one is left,
    // and the 標本ID is what tells them apart for the form.
    exec(QStringLiteral("UPDATE T_植物標本管理表 SET 備考 = '二つ目' WHERE 整列番号 = 2"));
    ScriptedMessages boxes;
    Syo_Hyo_Kanri* f = show<Syo_Hyo_Kanri>(kStageField);
    ASSERT_NE(f, nullptr);
    f->SS1->SetActiveCell(Syo_Hyo_Kanri::ColSpecimen, 2);
    // The answer is queued before the click, because the question is asked and answered while the
    // click is still being handled.
    boxes.answer(vbOK);
    click(f->Command1[2]);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.calls().first().text, QStringLiteral("2行目を削除します。"));
    // The row left has a Null remark, so it is the first one; a delete by number and name would
    // have removed both.
    EXPECT_EQ(stored(QStringLiteral("標本番号, 種名, 備考")), QStringList{QStringLiteral("P-1|") + name + QStringLiteral("|NULL")});
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    // Cancel keeps it; a row never saved only leaves the grid.
    f->SS1->SetActiveCell(Syo_Hyo_Kanri::ColSpecimen, 1);
    boxes.answer(vbCancel);
    click(f->Command1[2]);
    EXPECT_EQ(rows(QStringLiteral("T_植物標本管理表")), 1);
    // Row 2 is the spare row. Typing into it makes it an unsaved row, which the delete takes off
    // the grid again: two rows remain there and the one stored row is untouched.
    TypeCell(f->SS1, Syo_Hyo_Kanri::ColSpecies, 2, QStringLiteral("オギ"));
    f->SS1->SetActiveCell(Syo_Hyo_Kanri::ColSpecimen, 2);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    EXPECT_EQ(rows(QStringLiteral("T_植物標本管理表")), 1);
}

TEST_F(PlantSpecimenTest, AFailedSaveLeavesTheTableAsItWas)
{
    prepare(1, false);
    storeRow(1, QStringLiteral("P-1"), QStringLiteral("ヨシ"));
    ScriptedMessages boxes;
    Syo_Hyo_Kanri* f = show<Syo_Hyo_Kanri>(kStageField);
    ASSERT_NE(f, nullptr);
    // One changed row and one new row go into the same save, so a save that is only partly undone
    // can be seen.
    TypeCell(f->SS1, Syo_Hyo_Kanri::ColRemarks, 1, QStringLiteral("変更"));
    completeRow(f, 2, QStringLiteral("P-2"), QStringLiteral("オギ"));
    // ABORT undoes the failing INSERT but leaves earlier changes of the same transaction in place,
    // so the form has to roll back the rest itself. The trigger is added after the form has loaded
    // and storeRow has inserted its row, as it refuses each later insert.
    fendle::test::RawInputSql(QStringLiteral("CREATE TRIGGER refuse_specimen BEFORE INSERT ON T_植物標本管理表 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    // The remark is still Null, so the change to row 1 was not kept either.
    EXPECT_EQ(stored(QStringLiteral("標本番号, 種名, 備考")), QStringList{QStringLiteral("P-1|ヨシ|NULL")});
    // What was typed stays on screen and can be saved again. Row 2 has no ID, since it never
    // reached the table.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS1->GetText(Syo_Hyo_Kanri::ColSpecies, 2), QStringLiteral("オギ"));
    EXPECT_TRUE(f->SS1->GetText(Syo_Hyo_Kanri::ColId, 2).isEmpty());
}

// A base-map project lists the quadrat and the cross-section districts
// together, and the two tables number their districts on their own: a stored
// row shows (and is saved again with) the district of its label and number,
// not the first district that carries its number.
TEST_F(PlantSpecimenTest, ABaseMapRowKeepsItsDistrictWhereTwoShareANumber)
{
    prepare(2, false);
    // Quadrat district 2 and cross-section district 2 (St.2) share the number 2.
    exec(QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 河川コード, 地区番号) VALUES (?, 2, ?, 'Q-2')"), {Value(kProject), Value(kIshikari)});
    storeRow(1, QStringLiteral("P-1"), QStringLiteral("ヨシ"));
    // storeRow always writes St.1, so the row is pointed at St.2 afterwards, with label, number
    // and river changed together.
    exec(QStringLiteral("UPDATE T_植物標本管理表 SET 地区番号 = 'St.2', 調査地区 = 2, 河川コード = ? WHERE 業務コード = ?"), {Value(kSorachi), Value(kProject)});
    ScriptedMessages boxes;
    Syo_Hyo_Kanri* f = show<Syo_Hyo_Kanri>(kStageField);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SS1->GetText(Syo_Hyo_Kanri::ColDistrict, 1), QStringLiteral("St.2"));
    // An edit to an unrelated cell gives the form something to save while leaving the district
    // alone.
    TypeCell(f->SS1, Syo_Hyo_Kanri::ColRemarks, 1, QStringLiteral("再同定"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Q-2 lies on 石狩川 and St.2 on 空知川, so matching by the number 2 alone would show in the label
    // and in the river code.
    EXPECT_EQ(stored(QStringLiteral("標本番号, 地区番号, 調査地区, 河川コード, 備考")),
              QStringList{QStringLiteral("P-1|St.2|2|%1|再同定").arg(kSorachi)});
}

TEST_F(PlantSpecimenTest, TheNameCheckTakesTheRegisterOfBothKinds)
{
    for (bool dam : {false, true})
        for (int kind : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("kind %1 dam %2").arg(kind).arg(dam).toStdString());
            NameCheckSession session;
            session.context.project = kProject;
            session.context.group = 3;
            session.context.kind = kind;
            session.context.dam = dam;
            ASSERT_TRUE(LoadErrCheckSettings(session));
            std::map<QString, int32_t> numbers;
            // A result table missing from the settings reads as 0 from the map, which equals none
            // of the expected numbers.
            for (const ErrCheckSetting& e : session.settings) numbers[e.結果テーブル] = e.TableNo;
            // The base map uses the flora numbers shifted by 1000, so the register is table 5 for
            // flora and 1005 for the base map. The edition makes no difference.
            const int32_t base = kind == 2 ? 1000 : 0;
            EXPECT_EQ(numbers[QStringLiteral("T_植物標本管理表")], base + 5);
            EXPECT_EQ(numbers[QStringLiteral("T_重要種一覧表")], base + 6);
            EXPECT_EQ(numbers[QStringLiteral("T_写真表")], base + 7);
            EXPECT_EQ(numbers[QStringLiteral("T_調査地区外確認状況")], base + 8);
        }
}

}  // namespace
