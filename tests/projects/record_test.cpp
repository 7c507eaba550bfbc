// The project row: numbers of both editions, the save's append and update
// with its mended failures, the dam edition's first river, and the list.

#include "ProjectFixture.h"

#include "foundation/ChangeTracking.h"

#include <QDir>

using namespace fendle;
using namespace fendle::test;

namespace {

// Projects are built in memory, saved with SaveProjectHeader and checked with SQL, without a
// dialog. The second argument of the save selects the path: -1 appends a row, 0 updates the row
// named by 業務コード.
class RecordTest : public ProjectFixture {
protected:
    // A river project ready to be appended; -1 in 業務コード marks it as not stored yet. The item is
    // split into its two digits. The number takes one id from the time source, so a test that
    // scripts the source must do so before calling this.
    GyomuInfo project(int item = 11)
    {
        GyomuInfo g;
        g.業務コード = -1;
        g.業務名 = QString();
        g.地整コード = 3;
        g.事務所コード = 45;
        g.水系コード = 5;
        g.河川コード = 30501;
        g.調査開始年度 = 2016;
        g.調査終了年度 = 2017;
        g.分野コード = SurveyItemBunya(item);
        g.種別コード = SurveyItemSyubetu(item);
        g.入力業者名 = QStringLiteral("試験調査株式会社");
        g.システム使用種別コード = 1;
        g.調査管理番号 = MakeKanriNumber(RiverProjectEdition(), 2016, 3, QStringLiteral("45"), item, DrawTimeId());
        return g;
    }
};

// The place is the office code for rivers and the dam code for dams. It is text because leading
// zeros must survive, as in 0012.
struct NumberCase {
    bool dam;
    int item;
    const char* place;
    const char* expected;
};

TEST_F(RecordTest, NumbersOfBothEditionsAndItemCodes)
{
    const NumberCase cases[] = {
        {false, 11, "45", "R2016_3_45_1_A1001"},
        {true, 11, "0012", "D2016_3_0012_1_A1001"},
        {false, 32, "45", "R2016_3_45_3_A1001"},
        {true, 71, "0001", "D2016_3_0001_7_A1001"},
    };
    for (const auto& c : cases) {
        const ProjectEdition& e = c.dam ? DamProjectEdition() : RiverProjectEdition();
        // The parts are edition letter with year, region, place, 分野コード and time id. Only the first
        // digit of the item goes in: 32 gives 3 and 71 gives 7.
        EXPECT_EQ(MakeKanriNumber(e, 2016, 3, QString::fromUtf8(c.place), c.item, QStringLiteral("A1001")),
                  QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(SurveyItemCode(3, 2), 32);
    EXPECT_EQ(SurveyItemBunya(32), 3);
    EXPECT_EQ(SurveyItemSyubetu(32), 2);
    // Only the last part is exchanged, so a redraw keeps year, region, place and item.
    EXPECT_EQ(WithTimeId(QStringLiteral("R2016_3_45_1_A1001"), QStringLiteral("B2367")), QStringLiteral("R2016_3_45_1_B2367"));
    // The number also serves as a folder name under the data directory, so an empty text, path
    // separators and two dots in a row are refused, even in the middle as in a..b.
    for (const char* bad : {"", "..", "R2016/3", "R2016\\3", "a..b"})
        EXPECT_FALSE(IsKanriNumberComponent(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(IsKanriNumberComponent(QStringLiteral("R2016_3_45_1_A1001")));
}

TEST_F(RecordTest, AppendReadsTheAutoNumberAndAResaveKeepsTheNumber)
{
    raiseCodes(QStringLiteral("T_調査基本情報"));
    ScriptedMessages boxes;
    GyomuInfo g = project();
    ASSERT_TRUE(SaveProjectHeader(RiverProjectEdition(), -1, g));
    // The save writes the database's new number back into g. The key below is copied from it and
    // so must be built after the save.
    EXPECT_GT(g.業務コード, 32767);
    const SqlParams key{Value(static_cast<int>(g.業務コード))};
    EXPECT_EQ(text(QStringLiteral("SELECT 調査管理番号 FROM T_調査基本情報 WHERE 業務コード = ?"), key), QStringLiteral("R2016_3_45_1_A1001"));
    EXPECT_EQ(text(QStringLiteral("SELECT 業務名 FROM T_調査基本情報 WHERE 業務コード = ?"), key), QStringLiteral("<Null>"));
    // The helper does not set 調査年度; the saved year follows 調査開始年度. Hence 2016 here and 2017 after
    // the second save, while the management number keeps its 2016.
    EXPECT_EQ(count(QStringLiteral("SELECT 調査年度 FROM T_調査基本情報 WHERE 業務コード = ?"), key), 2016);

    g.調査開始年度 = 2017;
    g.業務名 = QStringLiteral("二回目");
    g.調査管理番号 = QStringLiteral("R2099_9_9_9_Z9999");  // a collected number is never rewritten
    ASSERT_TRUE(SaveProjectHeader(RiverProjectEdition(), 0, g));
    EXPECT_EQ(text(QStringLiteral("SELECT 調査管理番号 FROM T_調査基本情報 WHERE 業務コード = ?"), key), QStringLiteral("R2016_3_45_1_A1001"));
    EXPECT_EQ(count(QStringLiteral("SELECT 調査年度 FROM T_調査基本情報 WHERE 業務コード = ?"), key), 2017);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_調査基本情報")), 1);
    EXPECT_EQ(boxes.count(), 0);

    GyomuList list;
    ASSERT_TRUE(LoadProjectList(RiverProjectEdition(), list, 11));
    // Entry 0 is not a project, so one stored project gives a size of 2 and sits at index 1. An
    // item without projects gives a size of 1, as item 41 shows below.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].業務コード, g.業務コード);
    EXPECT_EQ(list[1].事務所名, QStringLiteral("盛岡試験事務所"));
    EXPECT_EQ(list[1].地整名, QStringLiteral("岩手県"));
    EXPECT_EQ(list[1].業務名, QStringLiteral("二回目"));
    ASSERT_TRUE(LoadProjectList(RiverProjectEdition(), list, 41));
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(RecordTest, SavingAProjectWhoseRowHasGoneStoresNothing)
{
    ScriptedMessages boxes;
    GyomuInfo g = project();
    // A code that no row has, as when the project was deleted in the meantime. The update must
    // fail with a message, not fall back to appending, and must leave no transaction open.
    g.業務コード = 40001;
    EXPECT_FALSE(SaveProjectHeader(RiverProjectEdition(), 0, g));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(ProjectGoneText()));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_調査基本情報")), 0);
    EXPECT_EQ(db.workspace().TransactionDepth(), 0);
}

TEST_F(RecordTest, ATakenNumberIsDrawnAgainOnceTheClockMoves)
{
    // The other edition's table holds the first number; a folder holds the second.
    db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報_ダム湖 (分野コード, 種別コード, 地整コード, 事務所コード, 調査管理番号) "
                                      "VALUES (1, 1, 3, 45, 'R2016_3_45_1_A1001')"));
    ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("R2016_3_45_1_B1367")));
    // project() uses up A1001, which the dam table holds. The save then draws B1367, taken by the
    // folder, draws the same id again while the clock stands still, and finally gets C1001, which
    // is free. The last id is repeated for any further draw.
    QStringList ids = {QStringLiteral("A1001"), QStringLiteral("B1367"), QStringLiteral("B1367"), QStringLiteral("C1001")};
    SetTimeIdSourceForTest([&] { return ids.size() > 1 ? ids.takeFirst() : ids.first(); });
    ScriptedMessages boxes;
    GyomuInfo g = project();
    ASSERT_TRUE(SaveProjectHeader(RiverProjectEdition(), -1, g));
    EXPECT_EQ(g.調査管理番号, QStringLiteral("R2016_3_45_1_C1001"));
    EXPECT_EQ(text(QStringLiteral("SELECT 調査管理番号 FROM T_調査基本情報")), QStringLiteral("R2016_3_45_1_C1001"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RecordTest, ANumberThatStaysTakenIsRefusedWithNothingStored)
{
    // The stored row has the number that project() builds, and the time source is not advanced
    // here, so drawing again cannot help. The single row counted below is this one.
    db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (分野コード, 種別コード, 地整コード, 事務所コード, 調査管理番号) "
                                      "VALUES (1, 1, 3, 45, 'R2016_3_45_1_A1001')"));
    ScriptedMessages boxes;
    GyomuInfo g = project();
    EXPECT_FALSE(SaveProjectHeader(RiverProjectEdition(), -1, g));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(KanriNumberBusyText()));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_調査基本情報")), 1);
    EXPECT_EQ(g.業務コード, -1);

    // A malformed number is refused with its own text, distinct from the one for a number in use.
    // The boxes are cleared first so that the count covers this save alone.
    g.調査管理番号 = QStringLiteral("../R2016");
    boxes.clear();
    EXPECT_FALSE(SaveProjectHeader(RiverProjectEdition(), -1, g));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(KanriNumberBadText()));
}

TEST_F(RecordTest, ATableThatCannotBeOpenedReportsFailureAndRollsBack)
{
    // Renaming the table makes the save fail after it has begun, which tests the rollback: depth
    // 0, and g still carries -1 as an unsaved project.
    db.input().Execute(QStringLiteral("ALTER TABLE T_調査基本情報 RENAME TO T_退避"));
    ScriptedMessages boxes;
    boxes.answer(vbNo);  // the retry question
    GyomuInfo g = project();
    EXPECT_FALSE(SaveProjectHeader(RiverProjectEdition(), -1, g));
    EXPECT_EQ(db.workspace().TransactionDepth(), 0);
    EXPECT_EQ(g.業務コード, -1);
    EXPECT_GE(boxes.count(), 1);
}

TEST_F(RecordTest, TheDamEditionRegistersTheFirstRiverOnlyWhenThereIsOne)
{
    AppConfig.Systemflag = 1;
    raiseCodes(QStringLiteral("T_調査基本情報_ダム湖"));
    ScriptedMessages boxes;
    struct Case {
        int32_t river;
        long rows;
    } cases[] = {{0, 0}, {30501, 1}};
    // River code 0 means no river: no river row and no stamp in T_データ更新日. With 30501 there is one
    // of each, with order number 1.
    for (const Case& c : cases) {
        GyomuInfo g = project();
        // The river code doubles as the time id, giving A0 and A30501, so the second project does
        // not collide with the number of the first.
        g.調査管理番号 = MakeKanriNumber(DamProjectEdition(), 2016, 3, QStringLiteral("9902"), 11, QStringLiteral("A%1").arg(c.river));
        g.河川コード = c.river;
        g.ダムコード = QStringLiteral("9902");
        g.ダム湖名 = QString();
        ASSERT_TRUE(SaveProjectHeader(DamProjectEdition(), -1, g));
        EXPECT_GT(g.業務コード, 32767);
        const SqlParams key{Value(static_cast<int>(g.業務コード))};
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_調査対象河川流域 WHERE 業務コード = ?"), key), c.rows);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_データ更新日 WHERE 業務コード = ?"), key), c.rows);
        // A null lake name reads back as empty text here, whereas the null project name of the
        // river edition reads back as <Null>.
        EXPECT_EQ(text(QStringLiteral("SELECT ダム湖名 FROM T_調査基本情報_ダム湖 WHERE 業務コード = ?"), key), QString());
        if (c.rows == 1) {
            EXPECT_EQ(count(QStringLiteral("SELECT 整列番号 FROM T_調査対象河川流域 WHERE 業務コード = ?"), key), 1);
            EXPECT_EQ(count(QStringLiteral("SELECT 河川区分コード FROM T_調査対象河川流域 WHERE 業務コード = ?"), key), 1);
            EXPECT_EQ(count(QStringLiteral("SELECT 河川コード FROM T_調査対象河川流域 WHERE 業務コード = ?"), key), 30501);
        }
    }
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
}

TEST_F(RecordTest, AFailedFirstRiverStampsNothingAndTheProjectIsStillStored)
{
    AppConfig.Systemflag = 1;
    // Only the river table is broken, so the project itself can be saved. The save still reports
    // success, but without a river row there must be no update stamp either.
    db.input().Execute(QStringLiteral("ALTER TABLE T_調査対象河川流域 RENAME TO T_退避"));
    ScriptedMessages boxes;
    boxes.answer(vbNo);
    GyomuInfo g = project();
    g.ダムコード = QStringLiteral("9902");
    ASSERT_TRUE(SaveProjectHeader(DamProjectEdition(), -1, g));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_調査基本情報_ダム湖")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_データ更新日")), 0);
    // The direct call meets the same missing table and needs an answer of its own. It returns the
    // failure that the save above does not pass on.
    boxes.answer(vbNo);
    EXPECT_FALSE(AddDamProjectRiver(g));
}

TEST_F(RecordTest, ANullInAColumnReadAsStoredFailsTheRiverListOnly)
{
    // Both editions get the same row without water system and river codes. The river list fails on
    // it with one message and keeps just entry 0; the dam list reads the two nulls as 0.
    const QString insert = QStringLiteral("INSERT INTO %1 (分野コード, 種別コード, 地整コード, 事務所コード, 水系コード, 河川コード, 調査管理番号) "
                                          "VALUES (1, 1, 3, 45, NULL, NULL, 'N1')");
    db.input().Execute(insert.arg(QStringLiteral("T_調査基本情報")));
    db.input().Execute(insert.arg(QStringLiteral("T_調査基本情報_ダム湖")));
    ScriptedMessages boxes;
    GyomuList list;
    EXPECT_FALSE(LoadProjectList(RiverProjectEdition(), list, 11));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(boxes.count(), 1);
    ASSERT_TRUE(LoadProjectList(DamProjectEdition(), list, 11));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].河川コード, 0);
    EXPECT_EQ(list[1].水系コード, 0);
}

}  // namespace
