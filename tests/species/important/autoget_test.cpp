// JyuyoSyuAutoGet over a small fish project: designated species confirmed in
// the results, outside the districts and in the previous survey.

#include "ImportantFixture.h"
#include "foundation/ChangeTracking.h"
#include "species/ImportantAutoAcquire.h"

namespace fendle::test {

class AutoGetTest : public ImportantTest {
protected:
    void SetUp() override
    {
        ImportantTest::SetUp();
        if (HasFatalFailure()) return;
        // district distances and the previous survey's year, river and distance
        // where this database set does not carry them yet
        addColumn(QStringLiteral("T_魚類調査地区"), QStringLiteral("距離1"), QStringLiteral("DOUBLE"));
        addColumn(QStringLiteral("T_魚類調査地区"), QStringLiteral("距離2"), QStringLiteral("DOUBLE"));
        addColumn(QStringLiteral("T_前回調査"), QStringLiteral("調査開始年度"), QStringLiteral("INTEGER"));
        addColumn(QStringLiteral("T_前回調査データ"), QStringLiteral("河川コード"), QStringLiteral("INTEGER"));
        addColumn(QStringLiteral("T_前回調査データ"), QStringLiteral("確認距離"), QStringLiteral("DOUBLE"));
        const Value p(kImportantProject);
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 河川コード, 距離1, 距離2) VALUES (?, 1, 810101, 12.4, 13.0)"), {p});
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 河川コード, 距離1, 距離2) VALUES (?, 2, 810102, 3.0, 3.5)"), {p});
        // settings: district 1 rounds 1 and 2, spot 1; district 2 round 1 spot 2
        setting(1, 1, 1);
        setting(1, 2, 1);
        setting(2, 1, 2);
    }
    void addColumn(const QString& table, const QString& column, const QString& type)
    {
        const auto def = in().TableDefinition(table);
        ASSERT_TRUE(def.has_value()) << table.toStdString();
        if (!def->field(column)) exec(QStringLiteral("ALTER TABLE [%1] ADD COLUMN [%2] %3").arg(table, column, type));
    }
    int32_t setting(int district, int round, int spot)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, ?, ?)"),
             {Value(kImportantProject), Value(district), Value(round), Value(spot)});
        const int32_t id = static_cast<int32_t>(in().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_魚類調査設定")).rawNumber());
        settings[{district, round}] = id;
        return id;
    }
    void result(int district, int round, const QString& name, const Value& code, const Value& rank = Value(0))
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 目録階層コード, 種コード, 種名) VALUES (?, ?, ?, ?)"),
             {Value(settings.at({district, round})), rank, code, Value(name)});
    }
    QStringList list()
    {
        QStringList out = rows(QStringLiteral("SELECT 整列番号, 種名, 河川コード, 距離1, 調査地区, 調査回, 調査箇所, 今回情報, 前回情報, "
                                              "前回年度, 特定種区分 FROM T_重要種一覧表 WHERE 業務コード = ? ORDER BY 整列番号"),
                               {Value(kImportantProject)});
        for (QString& row : out) row.replace(QStringLiteral("\r\n"), QStringLiteral("+"));
        return out;
    }
    std::map<std::pair<int, int>, int32_t> settings;
};

TEST_F(AutoGetTest, BuildsOneRowPerConfirmationWithItsDesignations)
{
    // アカザ (VU), ニホンウナギ (EN), アユモドキ (天然, 国内, CR); オイカワ is not designated
    result(1, 1, QStringLiteral("アカザ"), Value(19000214));
    result(1, 1, QStringLiteral("アカザ"), Value(19000214));  // a second row of the same unit counts once
    result(1, 2, QStringLiteral("アカザ"), Value(19000214));
    result(2, 1, QStringLiteral("アユモドキ"), Value(19000211));
    result(2, 1, QStringLiteral("オイカワ"), Value(19000208));
    result(1, 1, QStringLiteral("ニホンウナギ"), Value());                  // not resolved by the name check
    result(1, 2, QStringLiteral("ニホンウナギ"), Value(19000184), Value(1)); // resolved above species level
    exec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 河川コード, 目録階層コード, 種コード, 種名) VALUES (?, 810101, 0, 19000214, 'アカザ')"),
         {Value(kImportantProject)});
    // two records at the distance the surveyor entered count once; a third elsewhere
    for (double at : {12.3, 12.3, 20.5})
        exec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 河川コード, 目録階層コード, 種コード, 種名, 距離) VALUES (?, 810103, 0, 19000214, 'アカザ', ?)"),
             {Value(kImportantProject), Value(at)});
    exec(QStringLiteral("INSERT INTO T_前回調査 (業務コード, 業務名, 調査開始年度) VALUES (?, '前回', 2016)"), {Value(kImportantProject)});
    const Value catalogue = in().Scalar(QStringLiteral("SELECT Max(カタログコード) FROM T_前回調査"));
    exec(QStringLiteral("INSERT INTO T_前回調査データ (カタログコード, 目録階層コード, 種コード, 種名, 河川コード, 確認距離) VALUES (?, 0, 19000211, 'アユモドキ', 810102, 2.5)"),
         {catalogue});
    // a hand-made row of the project goes; another project's row stays
    exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名, 生息状況) VALUES (?, 1, '手入力', 'メモ')"), {Value(kImportantProject)});
    exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名) VALUES (70000, 1, '他業務')"));

    ScriptedMessages boxes;
    // chosen: 天然 (20001), 国内 (30001), CR (40001), VU (60001); an empty grid row is ignored
    EXPECT_EQ(JyuyoSyuAutoGet({QStringLiteral("20001"), QStringLiteral("30001"), QStringLiteral("40001"), QStringLiteral("60001"), QString()}), 1);
    EXPECT_EQ(boxes.count(), 0);
    // The outside records with the distance the surveyor entered, at both
    // ends (a record is one place), without one where none was entered.
    EXPECT_EQ(list(), QStringList({
                          QStringLiteral("1|アカザ|810101|NULL|0|0|0|1|0|NULL|60001"),
                          QStringLiteral("2|アカザ|810101|12.4|1|1|1|1|0|NULL|60001"),
                          QStringLiteral("3|アカザ|810101|12.4|1|2|1|1|0|NULL|60001"),
                          QStringLiteral("4|アカザ|810103|12.3|0|0|0|1|0|NULL|60001"),
                          QStringLiteral("5|アカザ|810103|20.5|0|0|0|1|0|NULL|60001"),
                          QStringLiteral("6|アユモドキ|810102|2.5|0|0|0|0|1|2016|20001+30001+40001"),
                          QStringLiteral("7|アユモドキ|810102|3|2|1|2|1|0|NULL|20001+30001+40001"),
                      }));
    EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 距離1, 距離2 FROM T_重要種一覧表 WHERE 業務コード = ? AND 調査地区 = 0 ORDER BY 整列番号"),
                   {Value(kImportantProject)}),
              QStringList({QStringLiteral("1|NULL|NULL"), QStringLiteral("4|12.3|12.3"), QStringLiteral("5|20.5|20.5"), QStringLiteral("6|2.5|2.5")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_重要種一覧表 WHERE 業務コード = 70000")), 1);
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_重要種一覧表"), kImportantProject));
}

TEST_F(AutoGetTest, NothingFoundKeepsTheListAndAFailureRollsBack)
{
    exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名) VALUES (?, 1, '手入力')"), {Value(kImportantProject)});
    result(1, 1, QStringLiteral("オイカワ"), Value(19000208));
    ScriptedMessages boxes;
    EXPECT_EQ(JyuyoSyuAutoGet({QStringLiteral("60001")}), 0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データは見つかりませんでした。"));
    EXPECT_EQ(list().size(), 1);

    // a Null name in a collected row is an error: the whole run goes back
    result(1, 1, QString(), Value(19000214));
    exec(QStringLiteral("UPDATE T_魚類調査結果 SET 種名 = Null WHERE 種コード = 19000214"));
    boxes.clear();
    EXPECT_EQ(JyuyoSyuAutoGet({QStringLiteral("60001")}), -1);
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(list(), QStringList({QStringLiteral("1|手入力|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL")}));

    // a designation query that cannot be opened stops the run with the old list kept
    exec(QStringLiteral("UPDATE T_魚類調査結果 SET 種名 = 'アカザ' WHERE 種コード = 19000214"));
    boxes.clear();
    int attempts = 0;
    SetOpenRecordsetHookForTest([&](int) {
        if (++attempts == 3) throw VbError(3078, QStringLiteral("入力テーブルまたはクエリが見つかりません。"));
    });
    const int r = JyuyoSyuAutoGet({QStringLiteral("60001"), QStringLiteral("40001")});
    SetOpenRecordsetHookForTest({});
    EXPECT_EQ(r, -1);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("3078")));
    EXPECT_EQ(list().size(), 1);
}

TEST_F(AutoGetTest, SourcesByGroupAndEdition)
{
    struct Case { int group, sub; bool dam; QStringList tables; };
    const QString outside = QStringLiteral("T_調査地区外確認状況");
    for (const Case& c : std::vector<Case>{
             {1, 1, false, {QStringLiteral("T_魚類調査結果"), outside, QStringLiteral("T_前回調査データ")}},
             {1, 1, true, {QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査結果_ダム湖"), QStringLiteral("T_前回調査データ_ダム湖")}},
             {2, 1, true, {QStringLiteral("T_底生調査結果"), QStringLiteral("T_底生調査結果_ダム湖"), QStringLiteral("T_前回調査データ_ダム湖")}},
             {3, 1, true, {QStringLiteral("T_植物相調査結果"), outside, QStringLiteral("T_前回調査データ_ダム湖")}},
             {3, 2, false, {QStringLiteral("T_植物組成調査結果"), QStringLiteral("T_植生断面調査結果"), outside, QStringLiteral("T_前回調査データ")}},
             {3, 2, true, {QStringLiteral("T_植物組成調査結果"), QStringLiteral("T_植生断面調査結果"), QStringLiteral("T_前回調査データ_ダム湖")}},
             {3, 3, false, {}},
             {4, 1, false, {QStringLiteral("T_鳥類調査結果"), QStringLiteral("T_鳥類移動"), QStringLiteral("T_前回調査データ")}},
             {5, 1, false, {QStringLiteral("T_両爬哺調査結果F"), QStringLiteral("T_両爬哺調査結果T"), outside, QStringLiteral("T_前回調査データ")}},
             {6, 1, false, {QStringLiteral("T_昆虫調査結果"), outside, QStringLiteral("T_前回調査データ")}},
             {7, 1, true, {}},
         })
        EXPECT_EQ(JyuyoSyuSourceTables(c.group, c.sub, c.dam), c.tables) << c.group << "/" << c.sub << "/" << c.dam;

    // a group without sources finds nothing
    CurrentGyomu.分野コード = 3;
    CurrentGyomu.種別コード = 3;
    ScriptedMessages boxes;
    EXPECT_EQ(JyuyoSyuAutoGet({QStringLiteral("60001")}), 0);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データは見つかりませんでした。"));
}

}  // namespace fendle::test
