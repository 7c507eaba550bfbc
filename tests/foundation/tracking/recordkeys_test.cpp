/*
 * Checks how new time codes and GIS link keys are formed and when a survey management number
 * counts as unused. A link key is a prefix, picked by the table, Systemflag and in places a kind,
 * census method or open project, and a number of at least four digits, one above the largest
 * already stored with that prefix. The tests insert rows with known keys, ask for the next key and
 * compare the text. Asking stores nothing, so a test that wants a later number has to insert the
 * row itself.
 */
#include "TrackingFixture.h"

#include "foundation/RecordKeys.h"

namespace fendle::test {
namespace {

// The expected codes follow from the minute of the day: minute % 24 picks the letter, minute / 24
// + 1 is the number after it, and the last three digits are the day of the year, plus 366 in an
// odd second. For 1 February 10:30:15 the minute is 630, so remainder 6 gives G, 26 + 1 gives 27
// and 32 + 366 gives 398: G27398.
TEST(TimeId, MinuteAndDayCodes)
{
    struct Case {
        QDateTime at;
        QString id;
    } cases[] = {
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)), QStringLiteral("A1001")},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1)), QStringLiteral("A1367")},
        {QDateTime(QDate(2026, 2, 1), QTime(10, 30, 15)), QStringLiteral("G27398")},
        {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)), QStringLiteral("Z60365")},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)), QStringLiteral("Z60732")},
        {QDateTime(QDate(2026, 3, 1), QTime(0, 23, 0)), QStringLiteral("Z1060")},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeIdAt(c.at), c.id) << c.at.toString(Qt::ISODate).toStdString();
    const QString now = NewTimeId();
    // The clock decides the value, so only the length can be checked: one letter, a number from 1
    // to 60 and three digits make five or six characters.
    EXPECT_GE(now.size(), 5);
    EXPECT_LE(now.size(), 6);
}

class RecordKeyTest : public TrackingTest {
protected:
    // Arguments left at -1 count as not given; the project is fixed at 101. A refused key fails
    // the test here without stopping it, so callers of next() only compare the text.
    QString next(const QString& table, int kind = -1, int d = -1, int r = -1, int s = -1, int q = -1, int w = -1,
                 const QString& roundKey = QString())
    {
        QString key;
        EXPECT_TRUE(NewGisLinkKey(table, key, kind, 101, d, r, s, q, w, -1, roundKey)) << table.toStdString();
        return key;
    }
};

TEST_F(RecordKeyTest, FirstKeyAndNextAfterTheLargestOfAnyProject)
{
    EXPECT_EQ(next(QStringLiteral("T_魚類調査箇所")), QStringLiteral("RGN0001"));
    exec(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, GISリンクキー) VALUES (202, 1, 1, 1, 'RGN0041')"));
    exec(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, GISリンクキー) VALUES (101, 1, 1, 2, 'RGN0007')"));
    // The higher number 100 must not count, because it stands behind another prefix; 41 from
    // project 202 does, which makes the next key 42.
    exec(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, GISリンクキー) VALUES (101, 1, 1, 3, 'DGN0100')"));
    EXPECT_EQ(next(QStringLiteral("T_魚類調査箇所")), QStringLiteral("RGN0042"));
}

TEST_F(RecordKeyTest, PastNineThousandNineHundredNinetyNineKeysGoOnWithMoreDigits)
{
    exec(QStringLiteral("INSERT INTO T_昆虫調査採集 (業務コード, 調査地区, 調査回, 採集番号, GISリンクキー) VALUES (101, 1, 1, 1, 'RKN9999')"));
    EXPECT_EQ(next(QStringLiteral("T_昆虫調査採集")), QStringLiteral("RKN10000"));
    exec(QStringLiteral("INSERT INTO T_昆虫調査採集 (業務コード, 調査地区, 調査回, 採集番号, GISリンクキー) VALUES (101, 1, 1, 2, 'RKN10000')"));
    // "RKN10000" sorts below "RKN9999" as text; the number decides.
    EXPECT_EQ(next(QStringLiteral("T_昆虫調査採集")), QStringLiteral("RKN10001"));
    exec(QStringLiteral("INSERT INTO T_昆虫調査採集 (業務コード, 調査地区, 調査回, 採集番号, GISリンクキー) VALUES (101, 1, 1, 3, 'RKN10001')"));
    EXPECT_EQ(next(QStringLiteral("T_昆虫調査採集")), QStringLiteral("RKN10002"));
}

TEST_F(RecordKeyTest, DamFishSpotsCountOverBothTables)
{
    AppConfig.Systemflag = 1;
    exec(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, GISリンクキー) VALUES (101, 1, 1, 1, 'DGN0005')"));
    exec(QStringLiteral("INSERT INTO T_魚類調査箇所_ダム湖 (業務コード, 調査地区, 調査回, 箇所番号, GISリンクキー) VALUES (101, 1, 1, 1, 'DGN0012')"));
    EXPECT_EQ(next(QStringLiteral("T_魚類調査箇所")), QStringLiteral("DGN0013"));
    // Both tables feed one series, so either name gives max(5, 12) + 1 = 13.
    EXPECT_EQ(next(QStringLiteral("T_魚類調査箇所_ダム湖")), QStringLiteral("DGN0013"));
    AppConfig.Systemflag = 0;
    // With the flag back at 0 the prefix is RGN, and the stored DGN keys no longer count.
    EXPECT_EQ(next(QStringLiteral("T_魚類調査箇所")), QStringLiteral("RGN0001"));
}

TEST_F(RecordKeyTest, BenthicCollectionReusesItsKey)
{
    exec(QStringLiteral("INSERT INTO T_底生調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号, GISリンクキー) "
                        "VALUES (101, 1, 1, 1, 2, 0, 3, 'RTQ0004')"));
    exec(QStringLiteral("INSERT INTO T_底生調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号, GISリンクキー) "
                        "VALUES (101, 1, 1, 1, 1, 5, 0, 'RTF0002')"));
    // Kind 2 is looked up by its quadrat: 3 is stored and gives its key back, while 4 is new and
    // gets the next RTQ number. Kind 1 is looked up by its water-area class in the same way, 5
    // being stored and 6 new.
    EXPECT_EQ(next(QStringLiteral("T_底生調査箇所"), 2, 1, 1, 1, 3, -1), QStringLiteral("RTQ0004"));
    EXPECT_EQ(next(QStringLiteral("T_底生調査箇所"), 2, 1, 1, 1, 4, -1), QStringLiteral("RTQ0005"));
    EXPECT_EQ(next(QStringLiteral("T_底生調査箇所"), 1, 1, 1, 1, -1, 5), QStringLiteral("RTF0002"));
    EXPECT_EQ(next(QStringLiteral("T_底生調査箇所"), 1, 1, 1, 1, -1, 6), QStringLiteral("RTF0003"));
    EXPECT_EQ(next(QStringLiteral("T_底生調査箇所"), 3, 1, 1, 2, 3, -1), QStringLiteral("RTT0001"));
    QString key = QStringLiteral("unchanged");
    // A kind outside 1 to 3 has no prefix here; the call fails and must leave the caller's text as
    // it was.
    EXPECT_FALSE(NewGisLinkKey(QStringLiteral("T_底生調査箇所"), key, 4, 101, 1, 1, 1, 3, -1, -1, QString()));
    EXPECT_EQ(key, QStringLiteral("unchanged"));

    AppConfig.Systemflag = 1;
    exec(QStringLiteral("INSERT INTO T_底生調査箇所_ダム湖 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号, GISリンクキー) "
                        "VALUES (101, 1, 1, 1, 1, 0, 0, 'DTF0001')"));
    // The stored row has class 0 and the call passes -1, so its key is not reused and the number
    // moves on from 1 to 2.
    EXPECT_EQ(next(QStringLiteral("T_底生調査箇所_ダム湖"), 1, 1, 1, 1, -1, -1), QStringLiteral("DTF0002"));
}

TEST_F(RecordKeyTest, BirdKeysFollowTheCensusMethod)
{
    exec(QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区, 方法コード) VALUES (101, 1, 2), (101, 2, 0), (101, 3, 7)"));
    EXPECT_EQ(next(QStringLiteral("T_鳥類調査回"), -1, 1), QStringLiteral("RCG0001"));
    // Methods 0 and 7 have no key prefix and district 4 has no row at all; all three must fail
    // with the key still empty.
    for (int d : {2, 3, 4}) {
        QString key;
        EXPECT_FALSE(NewGisLinkKey(QStringLiteral("T_鳥類調査回"), key, -1, 101, d, -1, -1, -1, -1, -1, QString())) << d;
        EXPECT_TRUE(key.isEmpty());
    }
    // Here the method comes in as the kind argument, so no district is needed to look it up.
    EXPECT_EQ(next(QStringLiteral("T_鳥類調査箇所"), 6), QStringLiteral("RCK0001"));
    QString key;
    EXPECT_FALSE(NewGisLinkKey(QStringLiteral("T_鳥類移動"), key, -1, 101, -1, -1, -1, -1, -1, -1, QString()));
    AppConfig.Systemflag = 1;
    EXPECT_EQ(next(QStringLiteral("T_鳥類移動")), QStringLiteral("DCI0001"));
}

TEST_F(RecordKeyTest, FloraResultKeysAreNumberedWithinTheirRound)
{
    // The column holds the round's key and the result's own key joined by an underscore. Only the
    // part after it is returned, and 0009 of the other round must not raise the number for
    // RSF0001.
    exec(QStringLiteral("INSERT INTO T_植物相調査結果 (調査設定ID, 結果用GISリンクキー) VALUES (1, 'RSF0001_RSO0003'), (1, 'RSF0002_RSO0009')"));
    const QString k = next(QStringLiteral("T_植物相調査結果"), -1, -1, -1, -1, -1, -1, QStringLiteral("RSF0001"));
    EXPECT_EQ(k, QStringLiteral("RSO0004"));
    EXPECT_EQ(next(QStringLiteral("T_植物相調査結果"), -1, -1, -1, -1, -1, -1, QStringLiteral("RSF0003")), QStringLiteral("RSO0001"));
}

TEST_F(RecordKeyTest, PrefixTableAndImportantLocations)
{
    struct Case {
        QString table;
        QString key;
    } cases[] = {
        {QStringLiteral("T_植物相調査回"), QStringLiteral("RSF0001")},
        {QStringLiteral("T_植物組成調査回"), QStringLiteral("RSQ0001")},
        {QStringLiteral("T_植生断面調査回"), QStringLiteral("RSS0001")},
        {QStringLiteral("T_両爬哺調査回F"), QStringLiteral("RHR0001")},
        {QStringLiteral("T_両爬哺調査結果F"), QStringLiteral("RHF0001")},
        {QStringLiteral("T_両爬哺調査種類T"), QStringLiteral("RHT0001")},
        {QStringLiteral("T_植物構造物調査_河川横断工作物"), QStringLiteral("RRK0001")},
        {QStringLiteral("T_植物構造物調査_護岸等"), QStringLiteral("RRG0001")},
        {QStringLiteral("T_植物水域調査_流入支川等"), QStringLiteral("RRR0001")},
        {QStringLiteral("T_プランクトン調査地区"), QStringLiteral("RPN0001")},
        {QStringLiteral("T_重要な位置情報"), QStringLiteral("RGJ0001")},
    };
    for (const Case& c : cases) EXPECT_EQ(next(c.table), c.key) << c.table.toStdString();
    // The two water-area tables share the RRS series, so a key stored in one moves the number of
    // the other.
    exec(QStringLiteral("INSERT INTO T_植物水域調査_止水域湧水 (業務コード, GISリンクキー) VALUES (101, 'RRS0008')"));
    EXPECT_EQ(next(QStringLiteral("T_植物水域調査_早瀬淵干潟")), QStringLiteral("RRS0009"));
    // For important locations the prefix also depends on the open project: the same table gave RGJ
    // before this call.
    OpenProject(101, 41);
    EXPECT_EQ(next(QStringLiteral("T_重要な位置情報")), QStringLiteral("RCJ0001"));
}

TEST_F(RecordKeyTest, FailedSearchKeepsTheKeyAndReports)
{
    exec(QStringLiteral("DROP TABLE T_昆虫調査採集"));
    ScriptedMessages boxes;
    QString key;
    EXPECT_FALSE(NewGisLinkKey(QStringLiteral("T_昆虫調査採集"), key, -1, 101, -1, -1, -1, -1, -1, -1, QString()));
    EXPECT_TRUE(key.isEmpty());
    EXPECT_GE(boxes.count(), 1);
    EXPECT_FALSE(NewGisLinkKey(QStringLiteral("T_知らないテーブル"), key, -1, 101, -1, -1, -1, -1, -1, -1, QString()));
}

TEST_F(RecordKeyTest, SurveyManagementNumberInUse)
{
    exec(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 調査管理番号) VALUES (101, '2026-01-A1001')"));
    exec(QStringLiteral("INSERT INTO T_調査基本情報_ダム湖 (業務コード, 調査管理番号) VALUES (102, '2026-02-B2002')"));
    EXPECT_FALSE(IsKanriNumberUnused(QStringLiteral("2026-01-A1001")));
    EXPECT_FALSE(IsKanriNumberUnused(QStringLiteral("2026-02-B2002")));
    EXPECT_TRUE(IsKanriNumberUnused(QStringLiteral("2026-01-A1367")));
    // No row holds this text; it is refused because a number also names a folder under DataPath.
    EXPECT_FALSE(IsKanriNumberUnused(QStringLiteral("../x")));
    AppConfig.DataPath = dbs->folder() + QLatin1Char('/');
    // No table knows this number, so the folder alone makes it count as used.
    QDir(dbs->folder()).mkdir(QStringLiteral("2026-03-C3003"));
    EXPECT_FALSE(IsKanriNumberUnused(QStringLiteral("2026-03-C3003")));
    AppConfig.DataPath.clear();
}

}  // namespace
}  // namespace fendle::test
