// The master browsers: rows, colours, Null handling of the office browser,
// which unlisted rows each shows, and the paged filling of the river browser.

#include "projects/MasterBrowse.h"

#include "GeoTestKit.h"
#include "foundation/DbAccess.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/GeoFormKit.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

using namespace fendle;
using namespace fendle::test;

namespace {

// Fills the master and input databases, opens a browser window of one kind and compares its grid
// with the rows that kind should show. Official rows come from the master database and are white;
// unlisted rows come from the input database, are pink, and drop out once they carry an official
// code. Most kinds are checked right after show(), but the river kind loads a first block and adds
// the rest from the event loop, so its tests must turn that loop themselves. The geography lists
// outlive a window, so TearDown clears them for the next test.
class MasterBrowseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        LoadSmallGeography(db);
    }
    void TearDown() override { ClearGeoLists(); }
    // Adds n official rivers to system 12 of region 5.
    void manyRivers(int n)
    {
        // One transaction around the loop commits up to 900 inserts once instead of one by one.
        db.workspace().BeginTrans();
        for (int i = 1; i <= n; ++i) {
            // Pads to three digits, so river 7 becomes "007" with the detail code
            // 0-05-012-007-003-0. Codes repeat only from 1000 rivers on. The index starts at 1001,
            // which lets a test remove exactly these rivers by index.
            const QString code = QStringLiteral("%1").arg(i % 1000, 3, 10, QLatin1Char('0'));
            db.master().Execute(QStringLiteral("INSERT INTO 河川マスタ (水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 地整都道府県コード, "
                                               "河川Index) VALUES (12, ?, ?, '003', ?, 5, ?)"),
                                {code, QStringLiteral("支川%1").arg(i), QStringLiteral("0-05-012-") + code + QStringLiteral("-003-0"),
                                 1000 + i});
        }
        db.workspace().CommitTrans();
    }
    // One processEvents() call handles what is pending and returns, which stands for one turn of
    // the event loop.
    static void runEvents(int turns)
    {
        for (int i = 0; i < turns; ++i) QApplication::processEvents();
    }
    // Judges a row by the colour of its first column. Grid rows count from 1, so the loop includes
    // MaxRows().
    static int pinkRows(SpreadGrid* g)
    {
        int n = 0;
        for (int r = 1; r <= g->MaxRows(); ++r) n += g->BackColorAt(1, r) == UnlistedRowColour() ? 1 : 0;
        return n;
    }
    TestDatabases db;
};

TEST_F(MasterBrowseTest, RegionsOfficesAndWaterSystems)
{
    ScriptedMessages boxes;
    auto tiken = std::make_unique<MasterBrowse>(MasterBrowseKind::Tiken);
    tiken->show();
    EXPECT_EQ(tiken->windowTitle(), QStringLiteral("地整・都道府県表示"));
    ASSERT_EQ(tiken->vaSpread1->MaxRows(), 3);
    EXPECT_EQ(tiken->vaSpread1->GetText(3, 3), QStringLiteral("東京都"));
    EXPECT_EQ(tiken->vaSpread1->HeaderText(0, 1), QStringLiteral("管轄区分\nコード"));
    // The divisions give a minimum size of 405 by 288.
    EXPECT_EQ(tiken->minimumWidth(), 6075 / 15);
    EXPECT_EQ(tiken->minimumHeight(), 4320 / 15);
    // It opens wide enough for its title picture and 終了 beside it.
    const QLabel* title = tiken->Image2;
    // A label narrower than its pixmap would cut the title picture off.
    EXPECT_GE(title->width(), title->pixmap().width());
    KeepScreenshot(tiken.get(), QStringLiteral("Mas_Tiken"));

    // Office rows with Null codes and a Null name (an older master allowed them).
    Database& m = db.master();
    // The table is built anew so that its columns accept Null, which the rows inserted below need.
    m.Execute(QStringLiteral("DROP TABLE 事務所マスタ"));
    m.Execute(QStringLiteral("CREATE TABLE 事務所マスタ (地整都道府県コード SMALLINT, 部局コード SMALLINT, 事務所Index SMALLINT, "
                             "事務所名 TEXT(50), 事務所コード TEXT(10))"));
    m.Execute(QStringLiteral("INSERT INTO 事務所マスタ VALUES (5, 1, 51, '信濃川河川事務所', '0551'), (Null, Null, 52, Null, '0552')"));
    auto office = std::make_unique<MasterBrowse>(MasterBrowseKind::Jimusyo);
    office->show();
    ASSERT_EQ(office->vaSpread1->MaxRows(), 2);
    // GetText takes the column first, then the row. Null codes appear as "0" and a Null name as
    // empty text. Column 3 holds the office code, although it is the last column of the table.
    EXPECT_EQ(office->vaSpread1->GetText(1, 2), QStringLiteral("0"));
    EXPECT_EQ(office->vaSpread1->GetText(2, 2), QStringLiteral("0"));
    EXPECT_EQ(office->vaSpread1->GetText(3, 2), QStringLiteral("0552"));
    EXPECT_EQ(office->vaSpread1->GetText(4, 2), QString());
    EXPECT_EQ(office->vaSpread1->GetText(4, 1), QStringLiteral("信濃川河川事務所"));
    KeepScreenshot(office.get(), QStringLiteral("Mas_Jimusyo"));

    // An official code of 0 counts as none, so 阿賀野川 is listed, while 関川 with 85 is left out.
    db.input().Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名, 正規水系コード) VALUES "
                                      "(5, 40, '阿賀野川', 0), (5, 41, '関川', 85)"));
    auto systems = std::make_unique<MasterBrowse>(MasterBrowseKind::Suikei);
    systems->show();
    ASSERT_EQ(systems->vaSpread1->MaxRows(), 3);  // 2 official + 阿賀野川; 関川 has its official code
    EXPECT_EQ(pinkRows(systems->vaSpread1), 1);
    KeepScreenshot(systems.get(), QStringLiteral("Mas_Suikei"));
    EXPECT_EQ(boxes.count(), 0);
}

// One official dam and three unlisted ones give two rows. 新ダム is shown, 旧ダム is hidden by its
// deletion flag of -1, and 登録済ダム is left out because it has an official code.
TEST_F(MasterBrowseTest, DamsWhiteAndPink)
{
    ScriptedMessages boxes;
    db.master().Execute(QStringLiteral("INSERT INTO ダムマスタ (所在地コード, 所在地名, ダム名, ダムコード, 管轄, 管轄コード, 河川名, 水系名, 水系コード, "
                                       "河川コード, 削除フラグ) VALUES (3, '北陸', '大町ダム', '0301', '直轄', 1, '信濃川', '信濃川', 12, "
                                       "'0-05-012-001-001-0', 0)"));
    db.input().Execute(QStringLiteral("INSERT INTO ダムマスタ_未掲載 (所在地コード, 所在地名, ダム名, ダムコード, 管轄, 管轄コード, 削除フラグ, 正規ダムコード) VALUES "
                                      "(3, '北陸', '新ダム', 'M3A01', '直轄', 1, 0, Null), (3, '北陸', '旧ダム', 'M3A02', '直轄', 1, -1, Null), "
                                      "(3, '北陸', '登録済ダム', 'M3A03', '直轄', 1, 0, '0399')"));
    auto dams = std::make_unique<MasterBrowse>(MasterBrowseKind::Dam);
    dams->show();
    ASSERT_EQ(dams->vaSpread1->MaxRows(), 2);
    for (int r = 1; r <= 2; ++r) {
        // Unlisted dam codes begin with M, so the expected colour follows from the row itself and
        // the test does not depend on the sort order.
        const bool unlisted = dams->vaSpread1->GetText(5, r).startsWith(u'M');
        EXPECT_EQ(dams->vaSpread1->BackColorAt(3, r), unlisted ? UnlistedRowColour() : WhiteRowColour());
    }
    KeepScreenshot(dams.get(), QStringLiteral("Mas_Dam"));
}

// Checks the complete list for totals below, at and above the first block of 250 rows.
TEST_F(MasterBrowseTest, RiverBrowserPagesItsRows)
{
    ScriptedMessages boxes;
    db.input().Execute(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 河川Index, 正規河川コード) VALUES "
                                      "(5, 12, '900', '未掲載川', '001', '0-05-012-900-001-0', 5000000, Null), "
                                      "(5, 12, '901', '登録済川', '001', '0-05-012-901-001-0', 5000001, '0-05-012-003-001-0')"));
    // The total is the added rivers plus three: two official ones from the small geography and
    // 未掲載川. 登録済川 is left out, so 247 gives exactly 250 and 700 gives 703.
    struct Case {
        int extraRivers;
        int rowsAtLoad;
        int total;
    } cases[] = {{247, 250, 250}, {0, 3, 3}, {700, 250, 703}};
    for (const Case& c : cases) {
        // Removes the rivers the previous case added, whose indexes start at 1001, and leaves the
        // basic ones.
        db.master().Execute(QStringLiteral("DELETE FROM 河川マスタ WHERE 河川Index >= 1000"));
        if (c.extraRivers) manyRivers(c.extraRivers);
        auto w = std::make_unique<MasterBrowse>(MasterBrowseKind::Kasen);
        w->show();
        // Rows filled during the load, before any event turn.
        EXPECT_EQ(w->SourceRows(), c.total) << c.extraRivers;
        // one row a turn of the event loop; the bound on the turns only guards against a hang
        for (int turn = 0; w->PendingRows() > 0 && turn < 4 * c.total + 100; ++turn) QApplication::processEvents();
        // With 703 rows the loop above has 453 left to add and may take 2912 turns. If filling
        // stalls, the loop still ends and the shortfall shows here.
        EXPECT_EQ(w->vaSpread1->MaxRows(), c.total);
        EXPECT_EQ(pinkRows(w->vaSpread1), 1);
        bool officialCodeShown = false;
        for (int r = 1; r <= w->vaSpread1->MaxRows(); ++r) officialCodeShown |= w->vaSpread1->GetText(4, r) == QStringLiteral("登録済川");
        // Looks through all the rows by name, because a wrongly listed river could stand anywhere
        // in the order.
        EXPECT_FALSE(officialCodeShown);
        if (c.extraRivers == 700) KeepScreenshot(w.get(), QStringLiteral("Mas_Kasen"));
    }
}

// Closes the window in the middle of filling and checks that the remaining rows are abandoned,
// since a fill step that ran on would work on a window being destroyed.
TEST_F(MasterBrowseTest, RiverBrowserLoadsTwoHundredFiftyThenStopsWhenClosed)
{
    ScriptedMessages boxes;
    manyRivers(900);
    // The window deletes itself when closed.
    QPointer<MasterBrowse> w = new MasterBrowse(MasterBrowseKind::Kasen);
    // Load alone (no event turn yet): exactly 250 rows.
    w->show();
    EXPECT_EQ(w->vaSpread1->MaxRows(), MasterBrowse::kRowsAtLoad);
    // A single turn may handle more than one pending event, so the checks below give a range and
    // not an exact count. The full list would have 903 rows.
    runEvents(1);
    ASSERT_FALSE(w.isNull());
    const int during = w->vaSpread1->MaxRows();
    EXPECT_GT(during, MasterBrowse::kRowsAtLoad);
    EXPECT_LT(during, 902);
    SpreadGrid* grid = w->vaSpread1;
    int rowsAfterClose = -1;
    // Connected before close(), so a row added during the closing itself would be caught as well.
    QObject::connect(grid->model(), &QAbstractItemModel::rowsInserted, [&] { rowsAfterClose = grid->MaxRows(); });
    w->close();
    // The grid can still be read here, because the window's own deletion waits for a later event
    // turn.
    const int atClose = grid->MaxRows();
    EXPECT_GT(w->PendingRows(), 0);
    EXPECT_FALSE(grid->GetText(4, atClose).isEmpty());  // every row added was filled
    // With rows still pending, 200 turns give a surviving fill step ample chance to add one.
    runEvents(200);
    EXPECT_EQ(rowsAfterClose, -1);  // no row was added after the window closed
    // The QPointer is null if the window has already deleted itself, so this frees it without
    // deleting it twice.
    if (w) delete w.data();
}

}  // namespace
