// The species-name input assistant: creation by group and edition, the
// picker's search over the catalog, fetching the picked name, and the soft
// failure when the catalog cannot be seen.

#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/InputAssist.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowPlacement.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/assist/SpeciesPicker.h"
#include "platform/db/Database.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TestDatabases;

namespace {

class EscapeCounter : public QLineEdit {
public:
    int escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape) ++escapes;
        QLineEdit::keyPressEvent(e);
    }
};

class AssistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        CurrentGyomu = GyomuInfo{};
        AppConfig.Systemflag = 0;
        // a fish species with a synonym, and one withdrawn species
        db.catalog().Execute(QStringLiteral("INSERT INTO 種 (種コード, 属コード, 種和名, 整列番号, 魚類) VALUES "
                                            "(89000001, 18000001, 'テストウグイ', 9001, True), "
                                            "(89000002, 18000001, 'テスト廃止種', 9002, True)"));
        db.catalog().Execute(QStringLiteral("UPDATE 種 SET 削除フラグ = True WHERE 種コード = 89000002"));
        db.catalog().Execute(QStringLiteral("INSERT INTO 異名 (種コード, 整列番号, 異名和名) VALUES (89000001, 9001, 'テストアカハラ')"));
    }
    void TearDown() override
    {
        ReleaseInputAssist();
        AppConfig = SystemConfig{};
    }
    TestDatabases db;
};

TEST_F(AssistTest, EditionAndGroupFlagsFollowTheProgram)
{
    struct Case {
        int systemflag, group, edition;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{1, 7, 1}, Case{1, 3, 1}, Case{0, 4, 0}}) {
        SCOPED_TRACE(testing::Message() << c.systemflag << "/" << c.group);
        AppConfig.Systemflag = c.systemflag;
        ScriptedMessages boxes;
        ASSERT_TRUE(CreateInputAssist(c.group));
        EXPECT_EQ(boxes.count(), 0);
        ASSERT_TRUE(InputAssist);
        EXPECT_EQ(InputAssist->Edition(), c.edition);
        for (int i = 0; i <= 6; ++i) EXPECT_EQ(InputAssist->GroupFlag(i), i == c.group - 1) << i;
    }
    // one picker at a time
    QPointer<SpeciesPicker> first = InputAssist;
    ASSERT_TRUE(CreateInputAssist(2));
    EXPECT_FALSE(first);
}

TEST_F(AssistTest, PickerListsTheGroupsSpeciesAndSynonymsAndKeepsThePick)
{
    ASSERT_TRUE(CreateInputAssist(1));
    SpeciesPicker* p = InputAssist.data();
    const QStringList fish = p->Search(QStringLiteral("テスト"));
    EXPECT_EQ(fish, (QStringList{QStringLiteral("テストウグイ"), QStringLiteral("テストアカハラ")}));
    EXPECT_TRUE(p->Search(QString()).contains(QStringLiteral("ニホンウナギ")));
    EXPECT_FALSE(p->Search(QString()).contains(QStringLiteral("Microcystis aeruginosa")));

    ASSERT_TRUE(CreateInputAssist(7));  // plankton sees its own names only
    p = InputAssist.data();
    EXPECT_TRUE(p->Search(QStringLiteral("microcystis")).contains(QStringLiteral("Microcystis aeruginosa")));
    EXPECT_TRUE(p->Search(QString()).contains(QStringLiteral("Anabaena flos-aquae")));
    EXPECT_TRUE(p->Search(QStringLiteral("テスト")).isEmpty());

    // a person types a part of the name and clicks it
    p->txtSearch->setText(QStringLiteral("aeruginosa"));
    ASSERT_GE(p->lstNames->count(), 1);
    const QRect r = p->lstNames->visualItemRect(p->lstNames->item(0));
    QTest::mouseClick(p->lstNames->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(GetAssistText(false), QStringLiteral("Microcystis aeruginosa"));
    const QString shot = db.folder() + QStringLiteral("/picker.png");
    p->grab().save(shot);
    test::KeepOutput(shot, QStringLiteral("SpeciesPicker.png"));
}

TEST_F(AssistTest, FetchingSendsEscapeToTheEntryControlWhichKeepsTheFocus)
{
    QWidget form;
    auto* edit = new EscapeCounter;
    edit->setParent(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    ASSERT_TRUE(fendle::test::WaitActive(&form));
    ASSERT_TRUE(CreateInputAssist(1));
    EXPECT_EQ(QApplication::focusWidget(), edit);  // the picker did not take it
    InputAssist->Pick(QStringLiteral("テストウグイ"));
    EXPECT_EQ(GetAssistText(true), QStringLiteral("テストウグイ"));
    EXPECT_EQ(edit->escapes, 1);
    EXPECT_EQ(GetAssistText(false), QStringLiteral("テストウグイ"));
    EXPECT_EQ(edit->escapes, 1);
}

// Where a picker of 260 x 440 (its frame) comes up for a cell of a grid,
// on a screen area of 1600 x 1000 (kept 4 px in from its edges): beside the grid at the cell's height,
// below or above it at the cell's column, narrower beside a wide grid,
// over the grid beside the cell when nothing else is left.
TEST(AssistPlacement, ThePickerComesUpBesideTheCellAndClearOfTheGridWhereverThereIsRoom)
{
    const QRect area(0, 0, 1600, 1000);
    const QSize outer(260, 440);
    struct Case {
        const char* what;
        QRect grid, cell;
        QRect expected;
        bool clear;  // of the grid
    };
    const Case cases[] = {
        {"room on the right", QRect(450, 113, 720, 366), QRect(460, 160, 120, 20), QRect(1174, 160, 260, 440), true},
        {"the cell low on the screen: kept on it", QRect(450, 500, 720, 400), QRect(460, 880, 120, 20), QRect(1174, 556, 260, 440), true},
        {"room on the left only", QRect(300, 100, 1290, 300), QRect(320, 140, 120, 20), QRect(36, 140, 260, 440), true},
        {"no side: below", QRect(100, 50, 1450, 400), QRect(900, 80, 120, 20), QRect(900, 454, 260, 440), true},
        {"no side, at the right: below, kept on the screen", QRect(100, 50, 1450, 400), QRect(1500, 80, 40, 20), QRect(1336, 454, 260, 440), true},
        {"no side, no room below: above", QRect(100, 500, 1450, 450), QRect(400, 600, 120, 20), QRect(400, 56, 260, 440), true},
        {"a wide and high grid: narrower on the wider side", QRect(200, 100, 1200, 800), QRect(300, 300, 120, 20), QRect(1404, 300, 192, 440), true},
        {"nothing left: over the grid beside the cell", QRect(50, 100, 1500, 800), QRect(300, 300, 120, 20), QRect(424, 300, 260, 440), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = SpeciesPicker::PlaceBeside(outer, c.cell, c.grid, area);
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(area.adjusted(4, 4, -4, -4).contains(placed));
        EXPECT_EQ(placed.intersects(c.grid), !c.clear);
        EXPECT_FALSE(placed.intersects(c.cell));
    }
}

// Ctrl+E in a grid cell with input assist off: the hidden picker comes up
// beside the cell, clear of the grid, inside the screen area; asked again
// from a cell of another grid it now covers, it moves beside that one.
TEST_F(AssistTest, CtrlEBringsThePickerUpBesideTheCellAndClearOfTheGrid)
{
    const QRect area(0, 0, 1600, 1000);
    SetScreenAreaFunction([area](const QWidget*) { return area; });
    AppConfig.InpAssist = 0;
    QWidget form;
    form.setGeometry(20, 40, 900, 500);
    auto* grid = new SpreadGrid(&form);
    grid->SetMaxCols(3);
    grid->SetMaxRows(5);
    grid->setGeometry(10, 10, 600, 300);
    auto* wide = new SpreadGrid(&form);
    wide->SetMaxCols(3);
    wide->SetMaxRows(5);
    wide->setGeometry(10, 320, 880, 170);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(fendle::test::WaitActive(&form));
    ASSERT_TRUE(CreateInputAssist(1));
    ASSERT_FALSE(InputAssist->isVisible());
    const auto globalRect = [](const QWidget* w, const QRect& r) { return QRect(w->mapToGlobal(r.topLeft()), r.size()); };
    for (SpreadGrid* g : {grid, wide}) {
        SCOPED_TRACE(g == grid ? "the first grid" : "the wide grid");
        g->SetActiveCell(2, 3);
        g->setFocus();
        QApplication::processEvents();
        GetAssistText(true);
        ASSERT_TRUE(InputAssist->isVisible());
        const QRect picker = InputAssist->frameGeometry();
        const QRect cell = globalRect(g->viewport(), g->visualRect(g->model()->index(2, 1)));
        EXPECT_FALSE(picker.intersects(globalRect(g, g->rect()))) << picker.x() << "," << picker.y() << " " << picker.width() << "x" << picker.height();
        EXPECT_TRUE(area.contains(picker));
        // Beside the cell: level with it, or in its column below or above the grid.
        EXPECT_TRUE((picker.top() <= cell.top() && cell.top() <= picker.bottom()) || (picker.left() <= cell.left() && cell.left() <= picker.right()));
    }
    SetScreenAreaFunction({});
}

// Where the picker stands beside a window it serves (a window of 900 x 500
// at 100,100, its grid the left 600 x 300, a button below the grid and one
// right of it), on a screen area of 1600 x 1000: beside the window where
// the area has room, at the cell's height; a window too wide for that:
// beside the grid, clear of the buttons (at another height where a button
// is in the way), else clear of the grid alone.
TEST(AssistPlacement, BesideTheWindowItServesWhereThereIsRoomElseClearOfTheGridAndTheButtons)
{
    const QRect area(0, 0, 1600, 1000);
    const QSize outer(260, 440);
    struct Case {
        const char* what;
        QRect window, grid, cell;
        std::vector<QRect> buttons;
        QRect expected;
    };
    const Case cases[] = {
        {"room right of the window", QRect(100, 100, 900, 500), QRect(110, 140, 600, 300), QRect(120, 200, 100, 20),
         {QRect(110, 450, 80, 30), QRect(720, 140, 80, 30)}, QRect(1004, 200, 260, 440)},
        {"room left of the window only", QRect(300, 100, 1290, 500), QRect(310, 140, 600, 300), QRect(320, 200, 100, 20), {}, QRect(36, 200, 260, 440)},
        {"no room beside the window: right of the grid", QRect(100, 100, 1450, 500), QRect(110, 140, 600, 300), QRect(120, 200, 100, 20),
         {QRect(110, 450, 80, 30)}, QRect(714, 200, 260, 440)},
        {"a button right of the grid at the cell's height: beside the grid below the button", QRect(100, 100, 1450, 500), QRect(110, 140, 600, 300), QRect(120, 200, 100, 20),
         {QRect(110, 450, 80, 30), QRect(720, 200, 80, 30)}, QRect(714, 234, 260, 440)},
        {"buttons everywhere beside the grid: clear of the grid alone", QRect(100, 100, 1450, 500), QRect(110, 140, 1400, 300),
         QRect(120, 200, 100, 20), {QRect(120, 444, 1380, 552), QRect(120, 4, 1380, 132)}, QRect(120, 444, 260, 440)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AssistPlace place;
        place.cell = c.cell;
        place.clearOf = c.grid;
        place.area = area;
        place.window = c.window;
        place.keepClear = c.buttons;
        const QRect placed = SpeciesPicker::PlaceBeside(outer, place);
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(area.adjusted(4, 4, -4, -4).contains(placed));
        EXPECT_FALSE(placed.intersects(c.grid));
    }
}

// Input assist on: the picker standing open follows the window the user
// works in (a protocol window made active): beside it where the area has
// room, else clear of its grid and buttons; while it serves a window that
// is moved onto it, it goes beside it again; a window of no protocol (a
// dialog) leaves it where it stands; a cell of a grid it covers that asks
// for a name (entering the species column) takes it beside the cell.
TEST_F(AssistTest, SwitchedOnThePickerFollowsTheFormItServes)
{
    const QRect area(0, 0, 1600, 1000);
    SetScreenAreaFunction([area](const QWidget*) { return area; });
    AppConfig.InpAssist = 1;
    ASSERT_TRUE(CreateInputAssist(1));
    ASSERT_TRUE(InputAssist->isVisible());
    const auto makeForm = [](const QRect& place, const QRect& gridPlace, const QRect& buttonPlace) {
        auto* f = new FormStackWindow();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->setGeometry(place);
        auto* g = new SpreadGrid(f);
        g->setObjectName(QStringLiteral("vaSpread1"));
        g->SetMaxCols(3);
        g->SetMaxRows(5);
        g->setGeometry(gridPlace);
        (new QPushButton(QStringLiteral("保存"), f))->setGeometry(buttonPlace);
        return std::unique_ptr<FormStackWindow>(f);
    };
    const auto activate = [](QWidget* w) {
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(fendle::test::WaitActive(w));
        QApplication::processEvents();
    };
    const auto onScreen = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const auto text = [](const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString(); };

    // Room beside the form.
    auto narrow = makeForm(QRect(100, 100, 900, 500), QRect(10, 10, 600, 300), QRect(620, 10, 100, 30));
    activate(narrow.get());
    EXPECT_FALSE(InputAssist->frameGeometry().intersects(narrow->frameGeometry())) << text(InputAssist->frameGeometry());
    EXPECT_TRUE(area.contains(InputAssist->frameGeometry()));
    EXPECT_EQ(InputAssist->Served(), narrow.get());

    // No room beside it: clear of its grid and its button.
    auto wide = makeForm(QRect(80, 60, 1440, 600), QRect(10, 10, 600, 300), QRect(620, 10, 100, 30));
    activate(wide.get());
    const auto* wideGrid = wide->findChild<SpreadGrid*>();
    const auto* wideButton = wide->findChild<QPushButton*>();
    EXPECT_FALSE(InputAssist->frameGeometry().intersects(onScreen(wideGrid))) << text(InputAssist->frameGeometry());
    EXPECT_FALSE(InputAssist->frameGeometry().intersects(onScreen(wideButton))) << text(InputAssist->frameGeometry());

    // Back in the first form, which is then moved onto the picker.
    activate(narrow.get());
    const QRect standing = InputAssist->frameGeometry();
    EXPECT_FALSE(standing.intersects(narrow->frameGeometry())) << text(standing);
    narrow->move(standing.topLeft());
    QApplication::processEvents();
    EXPECT_FALSE(InputAssist->frameGeometry().intersects(narrow->frameGeometry())) << text(InputAssist->frameGeometry());

    // A dialog made active leaves it where it stands.
    const QRect before = InputAssist->frameGeometry();
    QDialog dialog;
    dialog.setGeometry(before.adjusted(-20, -20, 20, 20));
    activate(&dialog);
    EXPECT_EQ(InputAssist->frameGeometry(), before);
    dialog.hide();

    // A cell of a grid under the picker asks for a name.
    narrow->hide();
    auto under = makeForm(QRect(20, 20, 1560, 900), QRect(0, 0, 1560, 860), QRect(10, 866, 100, 30));
    activate(under.get());
    auto* grid = under->findChild<SpreadGrid*>();
    InputAssist->setGeometry(QRect(grid->mapToGlobal(QPoint(300, 60)), InputAssist->size()));
    grid->SetActiveCell(2, 3);
    grid->setFocus();
    QApplication::processEvents();
    GetAssistText(false);
    const QRect cell(grid->viewport()->mapToGlobal(grid->visualRect(grid->model()->index(2, 1)).topLeft()),
                     grid->visualRect(grid->model()->index(2, 1)).size());
    EXPECT_FALSE(InputAssist->frameGeometry().intersects(cell)) << text(InputAssist->frameGeometry()) << " over the cell " << text(cell);
    SetScreenAreaFunction({});
}

// The picker lets itself be made as narrow as its place beside a wide grid
// asks (SpeciesPicker::kLeastWidth, its frame included), whatever name is
// picked: a long name breaks onto lines of its own. (A picker that grew past
// the place asked stood past the screen's edge, and the window system put it
// elsewhere, over the grid.)
TEST_F(AssistTest, ThePickerCanBeMadeAsNarrowAsItsPlaceAsksWhateverNameIsPicked)
{
    ASSERT_TRUE(CreateInputAssist(1));
    InputAssist->Pick(QStringLiteral("ミナミメダカ（メダカ南日本集団）ミナミメダカ（メダカ南日本集団）"));
    InputAssist->show();
    ASSERT_TRUE(fendle::test::WaitExposed(InputAssist));
    EXPECT_LE(InputAssist->minimumSizeHint().width(), SpeciesPicker::kLeastWidth - 2 * SpeciesPicker::kGap);
    InputAssist->resize(SpeciesPicker::kLeastWidth - 2 * SpeciesPicker::kGap, InputAssist->height());
    QApplication::processEvents();
    EXPECT_EQ(InputAssist->width(), SpeciesPicker::kLeastWidth - 2 * SpeciesPicker::kGap);
}

TEST_F(AssistTest, AReleasedPickerIsMadeAgainOnDemand)
{
    CurrentGyomu.分野コード = 2;
    ASSERT_TRUE(CreateInputAssist(5));
    ReleaseInputAssist();
    EXPECT_FALSE(InputAssist);
    ScriptedMessages boxes;
    EXPECT_EQ(GetAssistText(false), QString());  // nothing picked yet
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_TRUE(InputAssist);
    EXPECT_TRUE(InputAssist->GroupFlag(1));  // the project's group
}

TEST_F(AssistTest, WithoutACatalogEveryCreationSaysSoAndTypingGoesOn)
{
    // the master database links no catalog
    auto input = AppDb.InputDb;
    AppDb.InputDb = AppDb.MasterDb;
    ASSERT_FALSE(AppDb.InputDb->TableExists(QStringLiteral("種")));
    CurrentGyomu.分野コード = 1;
    {
        ScriptedMessages boxes;
        EXPECT_FALSE(CreateInputAssist(1));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("種")));
        EXPECT_EQ(boxes.last().style & 0x70, vbCritical);
        EXPECT_FALSE(InputAssist);
    }
    ScriptedMessages boxes;
    EXPECT_EQ(GetAssistText(true), QString());
    ASSERT_EQ(boxes.count(), 4);  // three re-creations, then the box of the empty reference
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(boxes.calls()[i].text.contains(QStringLiteral("[3078]"))) << i;
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("[91]")));
    AppDb.InputDb = input;
}

}  // namespace
