// The catalog list window: loading in blocks, closing while loading, the
// edition's groups, repeats, colours and editable cells, and how it opens.

#include "CatalogListFixture.h"

#include "foundation/MasterMenus.h"
#include "foundation/UpdateNotices.h"

#include <QAction>
#include <QMenu>

namespace fendle::test {
namespace {

constexpr std::array<bool, 7> kRiverGroups = {true, true, true, true, true, true, false};

class CatalogListLoadTest : public CatalogListTest {
protected:
    long sheetRows(const std::array<bool, 7>& groups)
    {
        RecordsetPtr rs;
        if (!OpenRecordset(QStringLiteral("目録クエリー"), rs, BuildCatalogListSql(groups), false, kRsReadOnly)) return -1;
        return GetRecordCount(rs);
    }
    // Registers fish species below ニホンウナギ until the river-edition sheet has `rows` rows.
    void fillTo(long rows)
    {
        const long base = sheetRows(kRiverGroups);
        ASSERT_GT(base, 0);
        ASSERT_LT(base, rows);
        dbs->workspace().BeginTrans();
        for (long i = 0; i < rows - base; ++i)
            add(kRankSpecies, {int32_t(90000001 + i), kUnagiGenus, QStringLiteral("テストウナギ%1").arg(i + 1),
                               QStringLiteral("t%1").arg(i + 1), kUnagi, int(i + 1)});
        dbs->workspace().CommitTrans();
        ASSERT_EQ(sheetRows(kRiverGroups), rows);
    }
};

TEST_F(CatalogListLoadTest, LargeCatalogArrivesInBlocksOf500WhileTheWindowStaysUsable)
{
    fillTo(1234);
    Mas_Moku* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->vaSpread1->MaxRows(), 500) << "the first block is shown at opening";
    EXPECT_TRUE(w->IsLoading());
    EXPECT_TRUE(w->QueryOpen());
    EXPECT_FALSE(w->Chk_BName[1]->isEnabled()) << "no reload while loading";
    std::vector<int> blocks;
    QObject::connect(w, &Mas_Moku::BlockLoaded, [&](int rows) { blocks.push_back(rows); });

    // Usable meanwhile: an edit in the first block is kept, but 保存 waits
    // until every row is there (the duplicate test needs them all).
    const std::vector<int> first = rowsOf(w, kRankSpecies, 90000001);
    ASSERT_EQ(first.size(), 1u);
    typeCell(w->vaSpread1, 18, first[0], QStringLiteral("カエタウナギ"));
    EXPECT_EQ(w->Edits().size(), 1u);

    finish(w);
    EXPECT_EQ(blocks, (std::vector<int>{1000, 1234}));
    EXPECT_EQ(w->vaSpread1->MaxRows(), 1234);
    EXPECT_EQ(w->Rows().size(), 1234u);
    EXPECT_FALSE(w->QueryOpen());
    EXPECT_TRUE(w->Chk_BName[1]->isEnabled());
    EXPECT_TRUE(w->Cmd_Save->isEnabled());
    // Rows of later blocks are complete: the last registered species is the
    // last ウナギ row, editable, with the repeat cells of its genus empty.
    const std::vector<int> eel = rowsOf(w, kRankGenus, kUnagiGenus);
    ASSERT_GE(eel.size(), 2u);
    const int last = eel.back();
    EXPECT_GT(last, 1000);
    EXPECT_EQ(w->vaSpread1->GetText(18, last), w->Rows()[size_t(last - 1)].texts[17]);
    EXPECT_TRUE(w->vaSpread1->IsEditable(18, last));
    EXPECT_TRUE(w->vaSpread1->GetText(15, last).isEmpty());
    EXPECT_EQ(w->Rows()[size_t(last - 1)].texts[14], QStringLiteral("ウナギ属"));

    // A reload (底生 off) keeps the pending edit: 保存 waits for the rows
    // again, and the edited name is shown over the stored one.
    QTest::mouseClick(w->Chk_BName[2], Qt::LeftButton);
    EXPECT_TRUE(w->IsLoading());
    EXPECT_FALSE(w->Cmd_Save->isEnabled());
    finish(w);
    EXPECT_TRUE(w->Cmd_Save->isEnabled());
    const std::vector<int> again = rowsOf(w, kRankSpecies, 90000001);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(w->vaSpread1->GetText(18, again[0]), QStringLiteral("カエタウナギ"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CatalogListLoadTest, ClosingWhileLoadingStopsAndDropsTheQuery)
{
    fillTo(1234);
    Mas_Moku* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->IsLoading());
    EXPECT_FALSE(menu->isEnabled());
    QPointer<Mas_Moku> alive(w);
    int blocks = 0;
    QObject::connect(w, &Mas_Moku::BlockLoaded, [&](int) { ++blocks; });
    QApplication::processEvents();  // perhaps one more block
    const int before = blocks;
    w->close();
    EXPECT_TRUE(menu->isEnabled()) << "the menu is given back";
    if (alive) {
        EXPECT_FALSE(alive->IsLoading());
        EXPECT_FALSE(alive->QueryOpen());
    }
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    EXPECT_EQ(blocks, before) << "no block is read after closing";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CatalogListTest, RiverEditionHidesPlanktonAndRowsWithAMissingRank)
{
    // A genus registered without species (its row has no 種) and a species
    // that belongs to the plankton group only.
    add(kRankGenus, {90000001, kFunaSubfamily, QStringLiteral("カラッポ属"), QStringLiteral("Vacuus"), kFunaGenus, 1});
    add(kRankSpecies, {90000001, kFunaGenus, QStringLiteral("プランクトンブナ"), QStringLiteral("p"), kGinbuna, 1, false, true});

    Mas_Moku* w = openLoaded();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Chk_BName[7]->isVisibleTo(w));
    EXPECT_FALSE(w->Chk_BName[7]->isChecked());
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(w->Chk_BName[size_t(i)]->isChecked());
    EXPECT_TRUE(rowsOf(w, kRankGenus, 90000001).empty());
    EXPECT_TRUE(rowsOf(w, kRankSpecies, 90000001).empty());
    EXPECT_FALSE(rowsOf(w, kRankSpecies, kGinbuna).empty());
    const size_t river = w->Rows().size();
    w->close();

    AppConfig.Systemflag = 1;
    w = openLoaded();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Chk_BName[7]->isVisibleTo(w));
    EXPECT_TRUE(w->Chk_BName[7]->isChecked());
    EXPECT_EQ(rowsOf(w, kRankGenus, 90000001).size(), 1u) << "all groups ticked: no filter";
    EXPECT_EQ(rowsOf(w, kRankSpecies, 90000001).size(), 1u);
    EXPECT_GT(w->Rows().size(), river);

    // Only fish: the plankton species goes, the fish species stay, and a
    // row is shown only when every rank of it carries the fish flag.
    for (int i : {2, 3, 4, 5, 6, 7}) QTest::mouseClick(w->Chk_BName[size_t(i)], Qt::LeftButton);
    finish(w);
    EXPECT_TRUE(rowsOf(w, kRankSpecies, 90000001).empty());
    EXPECT_FALSE(rowsOf(w, kRankSpecies, kGinbuna).empty());
    for (const CatalogListRow& r : w->Rows()) {
        for (int k = 0; k < 9; ++k) {
            const int32_t code = r.codes[size_t(k)];
            ASSERT_NE(code, 0);
            if (code > 90000000) continue;
            static const char16_t* tables[] = {u"門", u"亜門", u"綱", u"亜綱", u"目", u"科", u"亜科", u"属", u"種"};
            const QString t = QString::fromUtf16(tables[k]);
            EXPECT_TRUE(dbs->catalog()
                            .Scalar(QStringLiteral("SELECT 魚類 FROM [%1] WHERE [%1コード] = ?").arg(t), {code})
                            .rawNumber() != 0)
                << t.toStdString() << code;
        }
    }
    // Unticking the last box ticks it again and keeps the sheet.
    const size_t fishOnly = w->Rows().size();
    QTest::mouseClick(w->Chk_BName[1], Qt::LeftButton);
    finish(w);
    EXPECT_TRUE(w->Chk_BName[1]->isChecked());
    EXPECT_EQ(w->Rows().size(), fishOnly);
    EXPECT_EQ(boxes.count(), 0);
}

// A registered genus with three species: the genus cells are peach in all
// three rows, editable only in the first; the repeated ranks are empty; the
// unnamed ranks are grey; the limits of the edit cells are CP932 bytes.
TEST_F(CatalogListTest, RepeatsColoursAndEditableCells)
{
    add(kRankGenus, {90000001, kFunaSubfamily, QStringLiteral("ミツゴ属"), QStringLiteral("Trio"), kFunaGenus, 1});
    for (int i = 0; i < 3; ++i)
        add(kRankSpecies, {90000001 + i, 90000001, QStringLiteral("ミツゴ%1").arg(i + 1), QStringLiteral("tri%1").arg(i + 1),
                           i == 0 ? 0 : 90000001, i});
    Mas_Moku* w = openLoaded();
    ASSERT_NE(w, nullptr);
    SpreadGrid* g = w->vaSpread1;
    const std::vector<int> rows = rowsOf(w, kRankGenus, 90000001);
    ASSERT_EQ(rows.size(), 3u);
    const QColor peach(255, 224, 192), grey(224, 224, 224), white(255, 255, 255);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int r = rows[i];
        EXPECT_EQ(g->BackColorAt(15, r), peach);
        EXPECT_EQ(g->BackColorAt(16, r), peach);
        EXPECT_EQ(g->IsEditable(15, r), i == 0);
        EXPECT_EQ(g->IsEditable(16, r), i == 0);
        EXPECT_EQ(g->GetText(15, r).isEmpty(), i != 0);
        // Species cells: each row its own taxon, editable, with its limits.
        for (int c = 17; c <= 22; ++c) {
            EXPECT_EQ(g->BackColorAt(c, r), peach);
            EXPECT_TRUE(g->IsEditable(c, r));
            EXPECT_EQ(g->MaxEditLenAt(c, r), c == 18 ? 160 : 80) << c;
        }
        EXPECT_EQ(g->GetText(18, r), QStringLiteral("ミツゴ%1").arg(i + 1));
        // Official higher ranks: white, read only, shown only in the first row
        // of a run (the row before belongs to フナ's subfamily too).
        EXPECT_EQ(g->BackColorAt(11, r), white);
        EXPECT_FALSE(g->IsEditable(11, r));
        EXPECT_TRUE(g->GetText(11, r).isEmpty());
    }
    EXPECT_EQ(g->MaxEditLenAt(15, rows[0]), 160);
    EXPECT_EQ(g->MaxEditLenAt(16, rows[0]), 80);
    // The genus row above (フナ) is official: white, read only, names shown.
    const int funa = rowsOf(w, kRankGenus, kFunaGenus).front();
    EXPECT_EQ(g->GetText(15, funa), QStringLiteral("フナ"));
    EXPECT_EQ(g->BackColorAt(15, funa), white);
    EXPECT_FALSE(g->IsEditable(15, funa));
    // The first sheet row shows every rank; unnamed ranks are grey.
    for (int k = 0; k < 9; ++k) {
        const CatalogListRow& r = w->Rows()[0];
        const int col = CatalogListWameiColumn(k);
        EXPECT_EQ(g->BackColorAt(col, 1), r.blank[size_t(k)] ? grey : white) << k;
        EXPECT_EQ(g->GetText(col, 1), r.texts[size_t(col - 1)]) << k;
    }
    int greyRows = 0;
    for (size_t i = 0; i < w->Rows().size(); ++i)
        if (w->Rows()[i].blank[1]) {
            ++greyRows;
            EXPECT_EQ(g->BackColorAt(3, int(i) + 1), grey);
            EXPECT_FALSE(g->IsEditable(3, int(i) + 1));
        }
    EXPECT_GT(greyRows, 0) << "the sample catalog has unnamed subphyla";

    // Hiding a rank hides its columns; the search no longer finds them.
    w->Check1[kRankGenus]->setChecked(false);
    EXPECT_TRUE(g->IsColHidden(15));
    EXPECT_TRUE(g->IsColHidden(16));
    EXPECT_FALSE(g->IsColHidden(17));
    w->Check1[kRankGenus]->setChecked(true);
    EXPECT_FALSE(g->IsColHidden(15));

    // The pop-up offers コピー only.
    QStringList visible;
    for (QAction* a : g->EditMenu()->actions())
        if (a->isVisible()) visible << a->text();
    EXPECT_EQ(visible, QStringList{QStringLiteral("コピー")});

    const QString path = dbs->folder() + QStringLiteral("/Mas_Moku.png");
    g->SetActiveCell(15, rows[0]);
    w->grab().save(path);
    KeepOutput(path, QStringLiteral("Mas_Moku.png"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CatalogListTest, CatalogMenuOpensTheListAndGetsItBack)
{
    auto* catalog = new Add_Main;
    catalog->ShowFrom(menu.get());
    QApplication::processEvents();
    QTest::mouseClick(catalog->Command1.at(6), Qt::LeftButton);
    QApplication::processEvents();
    auto* w = qobject_cast<Mas_Moku*>(FindOpenForm(QStringLiteral("Mas_Moku")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("目録一覧表"));
    EXPECT_FALSE(catalog->isEnabled());
    EXPECT_GT(w->vaSpread1->MaxRows(), 0);
    EXPECT_TRUE(w->Cmd_Save->text().isEmpty()) << "the buttons show pictures";
    EXPECT_FALSE(w->Cmd_Save->icon().isNull());
    EXPECT_FALSE(w->Cmd_Find->isEnabled());
    EXPECT_GE(w->minimumWidth(), 573);
    EXPECT_GE(w->minimumHeight(), 333);
    QTest::mouseClick(w->Cmd_Pro, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(catalog->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
    catalog->close();
}

TEST_F(CatalogListTest, BrokenRankQueryIsReportedAndTheSheetStaysEmpty)
{
    // The query of 亜科 reads a table that is gone.
    dbs->input().Execute(QStringLiteral("DROP TABLE 亜科_未掲載"));
    Mas_Moku* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_FALSE(w->IsLoading());
    EXPECT_FALSE(w->QueryOpen());
    EXPECT_EQ(w->vaSpread1->MaxRows(), 0);
    EXPECT_TRUE(w->Chk_BName[1]->isEnabled());
}

}  // namespace
}  // namespace fendle::test
