// Searching the catalog list: the order the cells are visited in, the
// exact-match switch, the last row, texts with quotes, and the keys.

#include "CatalogListFixture.h"

namespace fendle::test {
namespace {

class CatalogListSearchTest : public CatalogListTest {
protected:
    void SetUp() override
    {
        CatalogListTest::SetUp();
        // A registered genus with two species: the texts "ゾゾ" occur only here.
        add(kRankGenus, {90000001, kFunaSubfamily, QStringLiteral("ゾゾ属"), QStringLiteral("Zozo"), kFunaGenus, 1});
        add(kRankSpecies, {90000001, 90000001, QStringLiteral("ゾゾA"), QStringLiteral("zozoa"), 0, 0});
        add(kRankSpecies, {90000002, 90000001, QStringLiteral("ゾゾB'"), QStringLiteral("zz"), 90000001, 1});
        w = openLoaded();
        ASSERT_NE(w, nullptr);
        const std::vector<int> rows = rowsOf(w, kRankGenus, 90000001);
        ASSERT_EQ(rows.size(), 2u);
        r1 = rows[0];
        r2 = rows[1];
    }
    // Searches from (col, row); the cell that became current.
    std::pair<int, int> find(int col, int row, const QString& text, bool exact = false)
    {
        w->vaSpread1->SetActiveCell(col, row);
        w->Chk_Find->setChecked(exact);
        w->Txt_Find->setText(text);
        QTest::mouseClick(w->Cmd_Find, Qt::LeftButton);
        return {w->vaSpread1->ActiveCol(), w->vaSpread1->ActiveRow()};
    }

    Mas_Moku* w = nullptr;
    int r1 = 0, r2 = 0;
};

TEST_F(CatalogListSearchTest, CellsAreVisitedRightThenBelowThenAboveThenLeft)
{
    using Cell = std::pair<int, int>;
    struct Case {
        const char* what;
        Cell from;
        QString text;
        bool exact;
        Cell expected;
    };
    const Case cases[] = {
        {"rows below, column by column", {1, 1}, QStringLiteral("ゾゾ"), false, {15, r1}},
        {"rest of the row first", {15, r1}, QStringLiteral("ゾゾ"), false, {18, r1}},
        {"then the rows below", {18, r1}, QStringLiteral("ゾゾ"), false, {18, r2}},
        {"then the rows above", {18, r2}, QStringLiteral("ゾゾ"), false, {15, r1}},
        {"case counts: Zozo is passed over", {1, 1}, QStringLiteral("zozo"), false, {17, r1}},
        {"exact match", {1, 1}, QStringLiteral("zz"), true, {19, r2}},
        {"a quote is only text", {1, 1}, QStringLiteral("B'"), false, {18, r2}},
        {"the current cell last", {19, r2}, QStringLiteral("zz"), true, {19, r2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        EXPECT_EQ(find(c.from.first, c.from.second, c.text, c.exact), c.expected);
        EXPECT_EQ(boxes.count(), 0);
    }
    // Not found: the message names the text; the current cell stays.
    boxes.clear();
    EXPECT_EQ(find(15, r1, QStringLiteral("ゾゾ"), true), (Cell{15, r1}));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("文字列 ゾゾ は見つかりません。"));
    EXPECT_EQ(boxes.last().icon(), vbExclamation);
    // Case and width count: "ZOZO" and full-width "ｚｏｚｏ" do not match "zozo".
    boxes.clear();
    find(1, 1, QStringLiteral("ZOZOA"));
    find(1, 1, QStringLiteral("ｚｏｚｏａ"));
    EXPECT_EQ(boxes.count(), 2);
    // Hidden columns are passed over.
    w->Check1[kRankGenus]->setChecked(false);
    EXPECT_EQ(find(1, 1, QStringLiteral("ゾゾ")), (Cell{18, r1}));
}

// In the last row of the sheet the rest of that row is searched too.
TEST_F(CatalogListSearchTest, LastRowIsSearchedOnBothSidesOfTheCurrentCell)
{
    const int last = w->vaSpread1->MaxRows();
    SpreadGrid* g = w->vaSpread1;
    // A text of the last row found nowhere else in the sheet.
    int col = 0;
    QString text;
    for (int c = 2; c <= 21 && col == 0; ++c) {
        const QString t = g->GetText(c, last);
        if (t.isEmpty()) continue;
        int seen = 0;
        for (int r = 1; r <= last; ++r)
            for (int cc = 1; cc <= 22; ++cc) seen += g->GetText(cc, r).contains(t) ? 1 : 0;
        if (seen == 1) {
            col = c;
            text = t;
        }
    }
    ASSERT_GT(col, 0) << "the sample's last row has a text of its own";
    boxes.clear();
    EXPECT_EQ(find(1, last, text), (std::pair<int, int>{col, last})) << "to the right";
    EXPECT_EQ(find(22, last, text), (std::pair<int, int>{col, last})) << "to the left";
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CatalogListSearchTest, KeysRunTheSearchOnlyWithAText)
{
    EXPECT_FALSE(w->Cmd_Find->isEnabled());
    w->Txt_Find->setText(QStringLiteral("ゾゾ"));
    EXPECT_TRUE(w->Cmd_Find->isEnabled());
    w->activateWindow();
    QApplication::processEvents();

    w->vaSpread1->SetActiveCell(1, 1);
    w->Txt_Find->setFocus();
    QTest::keyClick(w->Txt_Find, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(w->vaSpread1->ActiveRow(), 1) << "Shift+Enter does not search";
    QTest::keyClick(w->Txt_Find, Qt::Key_Return);
    EXPECT_EQ(w->vaSpread1->ActiveRow(), r1);
    EXPECT_EQ(w->vaSpread1->ActiveCol(), 15);

    w->vaSpread1->setFocus();
    QTest::keyClick(w->vaSpread1, Qt::Key_F3);
    EXPECT_EQ(w->vaSpread1->ActiveCol(), 18) << "F3 finds the next one";
    QTest::keyClick(w->vaSpread1, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(w->vaSpread1->ActiveCol(), 18) << "Shift+F3 does not search";

    w->Txt_Find->clear();
    EXPECT_FALSE(w->Cmd_Find->isEnabled());
    QTest::keyClick(w->vaSpread1, Qt::Key_F3);
    QTest::keyClick(w->Txt_Find, Qt::Key_Return);
    EXPECT_EQ(boxes.count(), 0) << "nothing to search for";
}

}  // namespace
}  // namespace fendle::test
