// Mas_Gairai: the official alien list with the cached category names.

#include "ImportantFixture.h"
#include "species/AlienList.h"
#include "support/TestEnv.h"

#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace fendle::test {

using MasGairaiTest = ImportantTest;

// Opens the alien list window once and checks three things in turn: the rows, two ways of copying
// a cell, and the closing of the window. The コイ row goes into the user's table first and must stay
// out of the grid, whose row count has to match the official master. Each copy check depends on
// the active cell set just before it. The menu window stays disabled while the list is open and is
// enabled again by the click on Command1.
TEST_F(MasGairaiTest, ListsTheOfficialRowsByCategoryWithTheirNames)
{
    exec(QStringLiteral("INSERT INTO 外来種_未掲載 (外来種区分コード, 種コード, 種名) VALUES (4, 19000188, 'コイ')"));
    auto* w = open<Mas_Gairai>(QStringLiteral("Mas_Gairai"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(w->SS1->MaxRows(), count(QStringLiteral("SELECT Count(*) FROM 外来種生物名マスタ")))
        << "the user's additions are not listed";
    // Equal neighbours pass, so category codes 1, 1, 2 are in order while 2, 1 fails.
    int previous = 0;
    bool sawBass = false;
    for (int r = 1; r <= w->SS1->MaxRows(); ++r) {
        const int kind = w->SS1->GetText(6, r).toInt();
        EXPECT_GE(kind, previous);
        previous = kind;
        EXPECT_FALSE(w->SS1->GetText(1, r).isEmpty());
        if (w->SS1->GetText(3, r) == QStringLiteral("オオクチバス")) {
            sawBass = true;
            EXPECT_EQ(w->SS1->GetText(1, r), QStringLiteral("特定外来生物"));
            EXPECT_EQ(w->SS1->GetText(2, r), QStringLiteral("19000239"));
        }
        EXPECT_NE(w->SS1->GetText(3, r), QStringLiteral("コイ"));
    }
    EXPECT_TRUE(sawBass);

    // コピー puts the selected block on the clipboard
    w->SS1->SetActiveCell(3, 1);
    w->mnuCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), w->SS1->GetText(3, 1));
    // the 編集 menu opens on a right click on the list, as the user gives it
    QApplication::clipboard()->clear();
    // The clipboard was emptied and the active cell moves to row 2, so text left from the first
    // copy cannot satisfy the last comparison.
    w->SS1->SetActiveCell(3, 2);
    // The grid counts cells from 1 with the column first, the Qt model from 0 with the row first:
    // cell (3, 2) is model index (1, 2).
    const QPoint at = w->SS1->visualRect(w->SS1->model()->index(1, 2)).center();
    QTest::mouseClick(w->SS1->viewport(), Qt::RightButton, {}, at);
    QApplication::processEvents();
    ASSERT_TRUE(w->mnuChange->isVisible()) << "a right click opens no menu";
    w->mnuCopy->trigger();
    w->mnuChange->hide();
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), w->SS1->GetText(3, 2));

    const QString path = dbs->folder() + QStringLiteral("/Mas_Gairai.png");
    w->grab().save(path);
    KeepOutput(path, QStringLiteral("Mas_Gairai.png"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(menu->isEnabled());
}

}  // namespace fendle::test
