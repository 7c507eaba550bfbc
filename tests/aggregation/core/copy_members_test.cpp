// The sheet copies of the base map, plants, amphibians, birds and insects
// against the shipped schemas: every member's source opens in both editions
// with its order, and its target holds the columns its report sheet reads.

#include "AggregationFixture.h"

#include "aggregation/core/EditPhase.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "foundation/ScopedTransaction.h"

#include <QLabel>
#include <QSet>
#include <QTimer>

namespace fendle::test {
namespace {

// Checks the table of sheet copy members and the copy step that runs them. Two tests go over the
// member table itself: its order, names and variants, then each member's source and target against
// the databases in both editions. The others seed rows, run a member by name and read the output
// table back, covering rows rewritten in place, a cancel with rollback, and the two special
// variants. Edition, open project and cancel flag are global state, so they have to be right
// before the run that depends on them.
QSet<QString> columnKeys(const Database& db, const QString& table)
{
    QSet<QString> out;
    // A table without a definition gives an empty set, so it shows up as missing columns. Names
    // are compared by their DbNameKey, so both sides of a comparison have to be built with it.
    if (const auto def = db.TableDefinition(table))
        for (const FieldInfo& f : def->fields) out.insert(DbNameKey(f.name));
    return out;
}

bool laterGroup(const SheetCopyMember& m)
{
    // The base map has no value of its own here; its members sit within these four groups. The
    // count of 113 below and the 112 per edition both rest on this filter, so a group added here
    // changes both.
    return m.group == kBunyaPlant || m.group == kBunyaBird || m.group == kBunyaRyohaho || m.group == kBunyaInsect;
}

class CopyMembersTest : public AggregationTest {
protected:
    Database& out() { return *AppDb.OutputDb; }
    // The project's stations in the aggregation copy: (整列番号, 名称) pairs.
    void stations(int32_t project, const std::vector<std::pair<int, const char*>>& rows)
    {
        // Replaces the whole list rather than adding to it, so an empty list leaves the project
        // without stations. Rows go in as given, not sorted by 整列番号, which lets a test check that
        // the copy does the sorting.
        syu().Execute(QStringLiteral("DELETE FROM T_植物_観測所 WHERE 業務コード = ?"), {Value(project)});
        for (const auto& [order, name] : rows)
            syu().Execute(QStringLiteral("INSERT INTO T_植物_観測所 (業務コード, 整列番号, 名称, 河川名, 距離) VALUES (?, ?, ?, '豊平川', 12.5)"),
                          {Value(project), Value(order), Value(QString::fromUtf8(name))});
    }
    QStringList target(int32_t project)
    {
        // 試験メモ is not in the shipped table: a test must add the column before the first call, or
        // the query fails.
        return QueryRows(out(), QStringLiteral("SELECT 出力順, 名称, 試験メモ FROM T_植物_観測所 WHERE 業務コード = ? ORDER BY 出力順"),
                         {Value(project)});
    }
};

TEST_F(CopyMembersTest, EveryMemberInTheirGroupsOrder)
{
    QStringList names;
    for (const SheetCopyMember& m : SheetCopyMembers())
        if (laterGroup(m)) names << m.name;
    ASSERT_EQ(names.size(), 113);
    EXPECT_EQ(names.first(), QStringLiteral("Hensyu_Kizu_HayaseFuchiHigata1"));
    // the groups in their order: base map, plants, amphibians, birds, insects
    const auto at = [&names](const char* name) { return names.indexOf(QString::fromUtf8(name)); };
    // indexOf gives -1 for an absent name. As the first member stands at 0 and the checks below
    // ask for ever greater places, the chain also proves that every name in it exists.
    EXPECT_EQ(at("Hensyu_Syo_GentiCyosa1_Dam"), at("Hensyu_Syo_GentiCyosa_2_Dam") + 1);
    EXPECT_GT(at("Hensyu_Syo_GentiCyosa_2_Dam"), at("Hensyu_Kizu_HayaseFuchiHigata1"));
    EXPECT_GT(at("Hensyu_RyoT_Genticyosa1_1"), at("Hensyu_Syo_GentiCyosa1_Dam"));
    EXPECT_GT(at("Hensyu_Cyo_Syuryo"), at("Hensyu_RyoT_Genticyosa1_1"));
    EXPECT_EQ(names.last(), QStringLiteral("Hensyu_Kon_CyosaJissiJyokyo3"));
    // removeDuplicates returns how many entries it took out, so 0 means that no name occurs twice
    // and a lookup by name has one answer.
    EXPECT_EQ(names.removeDuplicates(), 0);
    // the variants
    EXPECT_EQ(FindSheetCopyMember(QStringLiteral("Hensyu_Kizu_Danmen1_3"))->variant, CopyVariant::MasterTable);
    EXPECT_EQ(FindSheetCopyMember(QStringLiteral("Hensyu_Cyo_CyosaJissiJyokyo1"))->variant, CopyVariant::DistrictMethods);
    EXPECT_EQ(FindSheetCopyMember(QStringLiteral("Hensyu_Kon_CyosaJissiJyokyo1"))->variant, CopyVariant::DistrictMethods);
    int variants = 0;
    // This count runs over all groups, not just the filtered ones: one master table and three
    // district method members make 4, so the rest have to be Plain.
    for (const SheetCopyMember& m : SheetCopyMembers()) variants += m.variant != CopyVariant::Plain ? 1 : 0;
    EXPECT_EQ(FindSheetCopyMember(QStringLiteral("Hensyu_Ryo_CyosaJissiJyokyo1"))->variant, CopyVariant::DistrictMethods);
    EXPECT_EQ(variants, 4);
    // names as the sheets' sources spell them
    EXPECT_EQ(FindSheetCopyMember(QStringLiteral("Hensyu_RyoF_Genticyosa1_3"))->riverSource,
              QStringLiteral("Q_両爬輔_目撃法フィールドサイン法調査票1_3"));
    EXPECT_EQ(FindSheetCopyMember(QStringLiteral("Hensyu_Cho_Genticyosa_Spot1"))->target,
              QStringLiteral("T_鳥類_現地記録票（スポットセンサス法）_1"));
    EXPECT_EQ(FindSheetCopyMember(QStringLiteral("Hensyu_Syo_GentiCyosa3_Dam"))->sourceOrder,
              QStringLiteral("業務コード,調査地区,調査回,入力順２"));
}

// Every member of both editions: the source opens with its order (the order's
// columns checked against the source), the target with its own, and the
// target holds every column of the source that its sheet reads.
TEST_F(CopyMembersTest, EverySourceOpensAndEveryTargetHoldsItsReadersColumns)
{
    ASSERT_TRUE(OutDBOpen());
    Database& syuDb = *AppDb.SyukeiDb;
    Database& outDb = *AppDb.OutputDb;
    // the columns each target's report sheet reads (besides 業務コード and 出力順)
    const std::map<QString, const char*> readers = {
        {"T_植物_早瀬_淵_干潟調査票_1", "調査開始年月日,調査終了年月日,特記事項"},
        {"T_植物_止水域_湧水調査票_1", "調査開始年月日,調査終了年月日,特記事項"},
        {"T_植物_流入支川等調査票_1", "調査開始年月日,調査終了年月日,特記事項"},
        {"T_植物_護岸等調査票_1", "調査開始年月日,調査終了年月日,特記事項"},
        {"T_植物_河川横断工作物調査票_1", "調査開始年月日,調査終了年月日,特記事項"},
        {"T_植物_早瀬_淵_干潟調査票_2", "整列番号,区分1,区分2,区分3,河川名,距離1,距離2,幅,長さ,河床材料1,河床材料5,干潟の底質1,干潟の底質4,河床勾配,備考"},
        {"T_植物_止水域_湧水調査票_2", "整列番号,河川名,距離1,距離2,左岸,右岸,区分1,区分2,区分3,幅,長さ,備考"},
        {"T_植物_流入支川等調査票_2", "整列番号,河川名,距離1,距離2,左岸,右岸,区分,落差の有無,成因1,成因2,樋門,樋管,河川横断工作物,水質,備考"},
        {"T_植物_護岸等調査票_2", "河川名,距離1,距離2,左岸,右岸,護岸水制,種別名,工法材料など"},
        {"T_植物_観測所", "河川名,距離,名称,水位,流量"},
        {"T_植物_河川横断工作物調査票_2", "整列番号,名称,河川名等,距離1,距離2,感潮の有無,完成年,区分1,区分4,形式1,形式2,形式3,湛水区域,湛水期間,"
                                           "落差,幅,目的1,目的6,魚道の位置,魚道形式,魚道幅,魚道の通水状況,通水期間,理由,確認日"},
        {"T_植物_断面調査票1", "調査年月日１,調査年月日２,河川名,ダム湖環境エリア区分,地区番号,地区名,調査地区,調査回,ファイル名"},
        {"T_植物_群落組成調査票1_2", "調査地区,調査回,調査年月日１,調査年月日２,特記事項"},
        {"T_植物_群落組成調査票1_3", "調査地区,調査回,植生階層コード,被度,群度,種名"},
        {"T_植物_調査実施状況一覧表_1", "ダム湖環境エリア区分,河川コード,河川名,河川環境縦断区分,地区番号,地区名,距離1,距離2,位置,位置その他,"
                                       "左右岸コード,総合調査地区,河床勾配,特徴,選定根拠,前回対応,全体対応"},
        {"T_植物水域調査_水辺環境", "整列番号,水域環境区分,水域環境河床型,幅,長さ,水深,基質1,植生1,植生生育割合1,樹幹の状況1,水際の勾配名1,"
                                   "基質2,植生2,植生生育割合2,樹幹の状況2,水際の勾配名2,河川名,備考"},
        {"T_植物水域調査_河床型", "整列番号,水域環境区分,水域環境河床型,幅,長さ,水深,河床材料1,河床材料10,礫の状態記号,写真,撮影箇所の水深,"
                                 "河川名,距離1,距離2,河床勾配,備考"},
        {"T_植物_現地調査票_1", "調査地区,地区番号,地区名,距離１,距離２,左右岸,左右岸コード,位置その他,総合調査地区,河床勾配"},
        {"T_植物_現地調査票_2", "調査地区,調査回,季節,調査年月日1,調査年月日2,調査時刻１,調査時刻２,天候,天候コード,天候その他,特記事項"},
        {"T_植物_現地調査票_3", "調査地区,調査回,種名,重要種,特定外来生物,備考"},
        {"T_植物_現地調査票1（ダム湖）_1", "調査地区,ダム湖環境エリア区分,地区番号,地区名"},
        {"T_植物_現地調査票1（ダム湖）_2", "調査地区,調査回,季節,季節コード,季節その他,調査年月日１,調査年月日２,調査時刻１,調査時刻２,天候,"
                                           "天候コード,天候その他,特記事項"},
        {"T_植物_現地調査票1（ダム湖）_3", "調査地区,調査回,種名,重要種,特定外来生物,備考"},
        {"T_植物_重要種確認状況調査票_1", "調査地区,地区番号,地区名,距離１,距離２,左右岸,位置その他,左右岸コード,総合調査地区,河床勾配"},
        {"T_植物_重要種確認状況調査票_2", "調査地区,調査回,季節,調査年月日１,調査年月日２,調査時刻１,調査時刻２,天候,天候その他,天候コード,特記事項"},
        {"T_植物_重要種確認状況調査票_3", "調査地区,調査回,種名,備考"},
        {"T_植物_特定外来生物確認状況調査票1_1", "地区番号,地区名,距離１,距離２,左右岸,位置その他,左右岸コード,総合調査地区,河床勾配,調査地区"},
        {"T_植物_特定外来生物確認状況調査票1_2", "調査回,季節,調査年月日１,調査年月日２,調査時刻１,調査時刻２,天候,天候その他,天候コード,特記事項,調査地区"},
        {"T_植物_特定外来生物確認状況調査票1_3", "調査地区,調査回,種名,備考"},
        {"T_両爬哺_トラップ法調査票_1", "調査地区,ダム湖環境エリア区分,地区番号,地区名,距離１,距離２,位置,位置その他,左右岸コード,総合調査地区,"
                                       "河床勾配,高水護岸の有無1,高水植生2,堤外池の有無1,堤外池の面積2,堤外ワンドの有無1,堤外湧水の面積1,"
                                       "堤外河原の有無2,堤外中州の有無,堤外横断施設1,堤外横断施設2,堤外地の状況１０１,堤内地の状況２１８,調査環境18"},
        {"T_両爬哺_トラップ法調査票_2", "調査地区,調査回,季節,季節その他,季節コード,設置年月日,設置時刻自,設置時刻至,設置天候,設置風の状況,設置気温,"
                                       "見回り年月日１,見回り時刻１,見回り時刻至１,見回り天候１,見回り風の状況１,見回り気温３,特記事項"},
        {"T_両爬哺_トラップ法調査票_3", "調査地区,調査回,トラップ箇所番号,トラップ種類,餌の種類,環境,設置数,回収数"},
        {"T_両爬哺_トラップ法調査票_4", "調査地区,調査回,トラップ箇所番号,種名,トラップ種類,餌の種類,性別,頭胴長,尾長,後趾長,耳長,体重,前趾長,"
                                       "前趾幅,重要種,特定外来生物,写真の有無,標本の有無,備考,捕獲日"},
        {"T_両爬哺_目撃法フィールドサイン法等調査票1", "調査地区,地区番号,地区名,位置,堤外横断施設2,調査環境1"},
        {"T_両爬哺_目撃法フィールドサイン法等調査票2", "調査地区,調査回,季節,季節その他,季節コード,調査年月日１,調査年月日２,調査時刻１,調査時刻２,"
                                                     "天候,天候その他,天候コード,気温,風の状況,風の状況その他,風の状況コード,特記事項"},
        {"T_両爬哺_目撃法フィールドサイン法等調査票3", "調査地区,調査回,確認方法,確認状態,種名,個体数,観察環境,重要種,特定外来生物,写真の有無,"
                                                     "標本の有無,備考"},
        {"T_両爬哺_調査実施状況一覧表_3", "調査手法,使用機材,地区番号,調査回,特記事項"},
        {"T_鳥類_狩猟及び保護等に関する一覧表", "距離1,距離2,鳥類保護区分,名称,所在地,存続期間,備考"},
        {"T_調査箇所位置図", "ファイル名"},
        {"T_鳥類_移動中等における確認状況一覧表", "No,種コード,種名,重要種,特定外来生物,写真の有無,個体数,河川名,河川コード,距離,左右岸,時期,"
                                                 "調査年月日,行動環境区分,同定者氏名,同定者所属"},
        {"T_鳥類_重要種及び集団分布地位置図", "ファイル名"},
        {"T_鳥類_調査時期及び調査機器_1", "調査回,季節,季節その他,季節コード,時期,選定根拠"},
        {"T_鳥類_調査時期及び調査機器_2", "鳥類調査方法コード,鳥類調査方法,機器,仕様,特記事項"},
        {"T_鳥類_現地記録票（スポットセンサス法）_1", "調査地区"},
        {"T_鳥類_現地記録票（スポットセンサス法）_2", "調査回,季節,天候コード,天候,天候その他,風力,箇所番号,鳥類調査方法,調査年月日,調査時刻１,"
                                                     "調査時刻２,干潟の広さ,調査地区,特記事項"},
        {"T_鳥類_現地記録票（スポットセンサス法）_4", "環境区分,面積"},
        {"T_鳥類_現地記録票（集団分布地）_1", "調査地区"},
        {"T_鳥類_現地記録票（集団分布地）_4", "環境区分,面積"},
        {"T_鳥類_スポットセンサス法の調査箇所一覧表", "河川コード,河川名,河川環境縦断区分,河川環境縦断区分名,箇所番号,総合調査地区,距離１,"
                                                     "距離２,位置,位置その他,左右岸コード,横断方向位置,前回対応,時期１,時期５,備考"},
        {"T_鳥類狩猟位置図", "ファイル名"},
        {"T_鳥類_現地調査票（ダム湖以外）_1", "調査地区,ダム湖環境エリア区分,地区番号,地区名,調査環境1,調査環境18"},
        {"T_鳥類_現地調査票（ダム湖以外）_2", "調査地区,調査回,季節,季節その他,季節コード"},
        {"T_鳥類_現地調査票（ダム湖以外）_3", "調査地区,調査回,箇所番号,調査年月日１,調査年月日２,調査時刻１,調査時刻２,天候,天候その他,天候コード,"
                                             "気温,風の状況,風の状況その他,風の状況コード,特記事項"},
        {"T_鳥類_現地調査票（ダム湖）_1", "調査地区,ダム湖環境エリア区分,地区番号,地区名"},
        {"T_鳥類_現地調査票（ダム湖）_2", "調査地区,調査回,季節,季節その他,季節コード"},
        {"T_鳥類_現地調査票（ダム湖）_3", "調査地区,調査回,箇所番号,調査年月日１,調査年月日２,調査時刻１,調査時刻２,天候,天候その他,天候コード,"
                                         "気温,風の状況,風の状況その他,風の状況コード,特記事項"},
        {"T_鳥類_現地調査票（集団分布地）_ダム湖_2", "調査地区,調査回,季節,季節その他,季節コード"},
        {"T_鳥類_現地調査票（集団分布地）_ダム湖_3", "調査地区,調査回,箇所番号,調査年月日１,天候,気温,風の状況,特記事項"},
        {"T_鳥類_調査実施状況一覧表_1", "ダム湖環境エリア区分,地区番号,地区名,特徴,選定根拠,前回対応,全体対応,調査方法No"},
        {"T_鳥類_調査実施状況一覧表_3", "調査方法,構造,地区番号,調査回,特記事項"},
        {"T_昆虫_現地調査票_1", "調査地区,地区番号,地区名,ダム湖環境エリア区分,距離１,距離２,総合調査地区,河床勾配,感潮の有無,汽水域の有無,"
                               "高水護岸の有無１,高水植生２,堤外池の有無,堤外池の面積2,堤外河原の有無2,堤外中州の有無,堤外横断施設の有無,"
                               "堤外横断施設１,堤外横断施設２,堤外地の状況１０１,堤内地の状況２１８,調査環境1,調査環境18"},
        {"T_昆虫_現地調査票_2", "調査地区,調査回,季節,季節その他,季節コード,調査年月日1,調査年月日2,天候,天候その他,天候コード,風の状況,"
                               "風の状況その他,風の状況コード,気温,特記事項"},
        {"T_昆虫_調査実施状況一覧表_1", "ダム湖環境エリア区分,河川コード,河川名,河川環境縦断区分,地区番号,地区名,距離1,距離2,総合調査地区,"
                                       "河床勾配,河川形態,河川形態その他,河川形態コード,感潮の有無,汽水域の有無,特徴,選定根拠,前回対応,全体対応,調査方法No"},
        {"T_昆虫_調査実施状況一覧表_3", "採集方法,使用機材,規格,地区番号,調査回,特記事項"},
        {"T_昆虫_現地調査票_3", "調査地区,調査回,採集方法,調査年月日１,調査年月日２,調査時刻１,調査時刻２,状況備考"},
        {"T_昆虫_現地調査票2", "調査地区,調査回,地区番号,地区名"},
        {"T_両爬哺_トラップ法調査票2", "調査地区,調査回,地区番号,地区名"},
        {"T_鳥類_視野範囲の位置図", "ファイル名"},
        {"T_集団分布地の位置図", "ファイル名"},
        {"T_鳥類_集団分布地調査の調査箇所一覧表", "河川コード,河川名,河川環境縦断区分,河川環境縦断区分名,箇所番号,距離１,距離２,左右岸,左右岸その他,"
                                                 "左右岸コード,横断方向位置,主な種類,時期１,時期５,備考"},
        {"T_鳥類_調査位置図（集団分布地）", "調査地区,地区番号,地区名,主な種類"},
        {"T_鳥類_調査位置図（ダム湖以外）", "調査地区,調査回,箇所番号,地区番号"},
        {"T_鳥類_調査位置図（ダム湖）", "調査地区,調査回,箇所番号,地区番号"},
        {"T_鳥類_現地記録票（スポットセンサス法）_3", "整列番号,種名,重要種,特定外来生物,個体数,200m超,同定手段,観察時間外,備考"},
        {"T_鳥類_現地記録票（集団分布地）_2", "調査回,季節,天候コード,天候,天候その他,風力,箇所番号,主な種類,調査年月日,調査時刻１,調査時刻２,干潟の広さ,調査地区,特記事項"},
        {"T_鳥類_現地記録票（集団分布地）_3", "整列番号,種名,重要種,特定外来生物,年齢,個体数,同定手段,巣の数,備考"},
        {"T_鳥類_現地調査票（ダム湖以外）_4", "調査地区,調査回,箇所番号,整列番号,種名,個体数,調査箇所,確認位置,同定手段,観察時間,重複個体,備考"},
        {"T_鳥類_現地調査票（ダム湖）_4", "調査地区,調査回,箇所番号,種名,個体数,同定手段,備考,整列番号"},
        {"T_鳥類_現地調査票（集団分布地）_ダム湖_1", "調査地区,地区番号,主な種類,干潟の広さ,調査環境1,調査環境18"},
        {"T_鳥類_現地調査票（集団分布地）_ダム湖_4", "調査地区,調査回,箇所番号,種名,年齢,個体数,同定手段,巣の数,備考"},
        {"T_両爬哺_トラップ法調査票2_ダム湖", "調査地区,調査回,地区番号,地区名"},
        {"T_両爬哺_目撃法フィールドサイン法等調査票_2", "調査地区,調査回,地区番号,地区名"},
        {"T_両爬哺_目撃法フィールドサイン法等調査票_2_ダム湖", "調査地区,調査回,地区番号,地区名"},
        {"T_昆虫_現地調査票2_ダム湖", "調査地区,調査回,地区番号,地区名"},
        // the computed sheets of the shared families (the columns their sources give)
        {"T_植物_調査実施状況一覧表_2", "調査回,調査項目コード1,季節,季節その他,季節コード,調査時期,選定根拠"},
        {"T_植物_調査実施状況一覧表_3", "河川名,河川環境縦断区分,ダム湖環境エリア区分,地区番号,距離1,距離2,左右岸,左右岸その他,左右岸コード,"
                                        "植生群落コード,植生群落,設置理由"},
        {"T_両爬哺_調査実施状況一覧表_1", "ダム湖環境エリア区分,地区番号,地区名,特徴,選定根拠,前回対応,全体対応,調査方法No"},
        {"T_両爬哺_調査実施状況一覧表_2", "調査回,季節,季節その他,季節コード,調査年月日1,調査年月日2,選定根拠"},
        {"T_昆虫_調査実施状況一覧表_2", "調査回,季節,季節その他,季節コード,調査年月日1,調査年月日2,選定根拠"},
        {"T_鳥類_調査実施状況一覧表_2", "調査回,季節,季節その他,季節コード,選定根拠"},
        {"T_植物_標本管理一覧表", "標本番号,種名,河川名,地区番号,採集地の地名,緯度,経度,採集者所属,採集者氏名,採集年月日1,同定者所属,"
                                  "同定者氏名,同定年月日1,備考,標本の形式,保管場所"},
        {"T_両爬哺_標本管理一覧表", "保管番号,標本番号,種名,河川名,地区番号,採集地の地名,緯度,経度,個体数,雌,雄,採集者所属,採集者氏名,"
                                    "採集年月日1,同定者所属,同定者氏名,同定年月日1,備考,標本の形式"},
        {"T_昆虫_標本管理一覧表", "保管番号,標本番号,種名,河川名,地区番号,採集地の地名,緯度,経度,個体数,雌,雄,採集者所属,採集者氏名,採集年月日1,"
                                  "同定者所属,同定者氏名,同定年月日1,備考,標本の形式"},
        {"T_植物_重要な位置情報", "GISリンクキー,確認日,表題,内容,整列番号"},
        {"T_基図_重要な位置情報", "GISリンクキー,確認日,表題,内容,整列番号"},
        {"T_両爬哺_重要な位置情報", "GISリンクキー,確認日,表題,内容,整列番号"},
        {"T_昆虫_重要な位置情報", "GISリンクキー,確認日,表題,内容,整列番号"},
        {"T_植物_断面調査票1_2", "調査地区,調査回,距離1,距離2,植生群落コード,群落名,植生階層コード,種名"},
        {"T_植物_断面調査票2", "調査地区,調査回,地区番号,地区名,季節,ファイル名"},
        {"T_植物_断面調査票2_ダム湖", "調査地区,調査回,ダム湖環境エリア区分,地区番号,地区名,季節,ファイル名"},
        {"T_植物_現地調査票2", "調査地区,調査回,地区番号,地区名,季節,季節その他,特記事項"},
        {"T_植物_現地調査票2_ダム湖", "調査地区,調査回,ダム湖環境エリア区分,地区番号,地区名,季節,季節その他,特記事項"},
        {"T_植物_重要種確認状況調査票2", "調査地区,調査回,地区番号,地区名,季節,季節その他,特記事項"},
        {"T_植物_特定外来生物確認状況調査票2", "調査地区,調査回,地区番号,地区名,季節,季節その他,特記事項"},
        {"T_植物_植生図凡例", "植生基本分類コード,植生群落コード,植生基本分類名,植生基本細分類名,植生群落名"},
        {"T_植物_群落組成調査票1_1", "調査地区,河川名,市区町村名,距離1,距離2,位置,位置その他,左右岸コード,地区番号,概略面積1,概略面積2,"
                                     "群落地形,群落地形その他,群落地形コード,方位,傾斜,群落環境,群落環境その他,群落環境コード,群落土湿,"
                                     "群落土湿その他,群落土湿コード,群落土性,群落土性その他,群落土性コード,植生群落コード,群落名,優占種1,"
                                     "優占種2,優占種3,優占種4,高さ1a,高さ1b,高さ2a,高さ2b,高さ3a,高さ3b,高さ4a,高さ4b,植被率1,植被率2,植被率3,"
                                     "植被率4,胸高直径1a,胸高直径1b"},
        {"T_植物_群落組成調査票2", "調査地区,調査回,調査設定ID,地区番号,ファイル名,植生群落コード,群落名"},
        {"T_植物_群落組成調査票3", "調査地区,調査回,季節,地区番号,地区名,位置,植生群落コード,群落名"},
        {"T_植物_群落組成調査票3_ダム湖", "調査地区,調査回,季節,地区番号,地区名,ダム湖環境エリア区分,位置,植生群落コード,群落名"},
    };
    // Counts the members that got through all the steps, so that a loop that skipped too many
    // cannot pass.
    int checked = 0;
    for (const bool dam : {false, true}) {
        // SheetProcedureOf is given no edition, so the flag is set before it is called: 0 for
        // river, 1 for dam.
        AppConfig.Systemflag = dam ? 1 : 0;
        for (const SheetCopyMember& m : SheetCopyMembers()) {
            if (!laterGroup(m)) continue;
            SCOPED_TRACE((m.name + (dam ? QStringLiteral(" dam") : QStringLiteral(" river"))).toStdString());
            const SheetProcedure p = SheetProcedureOf(m);
            // The master copy reads its source whole from the master database, so it takes its own
            // branch. Its two column sets must be equal, where the other members need just the
            // listed columns, and the continue keeps it out of the count.
            if (m.variant == CopyVariant::MasterTable) {
                EXPECT_EQ(p.sourceDb, SheetSourceDb::Master);
                EXPECT_TRUE(p.wholeTable);
                EXPECT_FALSE(dbs->master().CanonicalTableName(p.source).isEmpty());
                EXPECT_EQ(columnKeys(outDb, p.target), columnKeys(dbs->master(), p.source)) << "the master's columns";
                continue;
            }
            // Declared outside the assertion because ASSERT_NO_THROW wraps its statement in a
            // block of its own; a variable declared inside would be gone afterwards. The same
            // holds for the recordset.
            SheetSourceSql src;
            ASSERT_NO_THROW(src = SheetSourceStatement(syuDb, p.source, p.damUnion, p.sourceOrder, kProject));
            std::unique_ptr<Recordset> rs;
            // Opening is the real check of the statement: a column in the order that the source
            // does not have fails here. The columns are then taken from the recordset's field
            // list, not from rows, so the project needs no data.
            ASSERT_NO_THROW(rs = syuDb.OpenRecordset(src.sql, kRsReadOnly, src.params)) << src.sql.toStdString();
            QSet<QString> sourceKeys;
            for (const FieldInfo& f : rs->FieldInfos()) sourceKeys.insert(DbNameKey(f.name));
            ASSERT_FALSE(outDb.CanonicalTableName(p.target).isEmpty()) << p.target.toStdString();
            // The target is opened to prove its filter and order, and the recordset is dropped at
            // once. The order is copied into a new QString since replace changes the string in
            // place and p is const.
            ASSERT_NO_THROW(outDb.OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? ORDER BY %2")
                                                    .arg(p.target, QString(p.targetOrder).replace(u',', QStringLiteral(", "))),
                                                kRsDenyReadWrite, {Value(kProject)}));
            const QSet<QString> targetKeys = columnKeys(outDb, p.target);
            EXPECT_TRUE(targetKeys.contains(DbNameKey(QStringLiteral("出力順"))));
            const auto it = readers.find(p.target);
            // Fatal, as the entry is dereferenced next. It ends the whole test, so the members
            // after this one are not looked at until the entry is added.
            ASSERT_TRUE(it != readers.end()) << "no reader columns listed for " << p.target.toStdString();
            for (const QString& c : QString::fromUtf8(it->second).split(u',')) {
                EXPECT_TRUE(targetKeys.contains(DbNameKey(c))) << p.target.toStdString() << " lacks " << c.toStdString();
                // a column the sheet reads comes from the source, or is computed by the copy
                const bool computed = c == QStringLiteral("調査方法No") && m.variant == CopyVariant::DistrictMethods;
                EXPECT_TRUE(sourceKeys.contains(DbNameKey(c)) || computed) << p.source.toStdString() << " lacks " << c.toStdString();
            }
            ++checked;
        }
    }
    // 113 members less the one master copy make 112, once for each edition: 224 in all.
    EXPECT_EQ(checked, 2 * 112);
}

// The copy step over one member (the stations of the base map): the project's
// rows are rewritten in place in the source's order, renumbered from 1, rows
// added or deleted to the source's count; another project's rows and a
// column the source lacks on a reused row are kept.
TEST_F(CopyMembersTest, TheCopyStepRewritesTheProjectsRowsInPlace)
{
    ASSERT_TRUE(OutDBOpen());
    ASSERT_NE(MsgFrm::Open(nullptr), nullptr);
    OpenProject(kProject, kBunyaPlant, kSyubetuKihonzu);
    // a column of the target that no source has
    out().Execute(QStringLiteral("ALTER TABLE T_植物_観測所 ADD COLUMN 試験メモ TEXT(20)"));
    // The gaps in 1, 5, 9 make renumbering visible, and the 残す in each row shows whether the row
    // was edited or deleted and inserted again: a new row would have null there.
    for (const int order : {1, 5, 9})
        out().Execute(QStringLiteral("INSERT INTO T_植物_観測所 (業務コード, 出力順, 名称, 試験メモ) VALUES (?, ?, '前回', '残す')"),
                      {Value(kProject), Value(order)});
    out().Execute(QStringLiteral("INSERT INTO T_植物_観測所 (業務コード, 出力順, 名称) VALUES (?, 1, '他の業務'), (?, 2, '他の業務')"),
                  {Value(kOther), Value(kOther)});
    const QString member = QStringLiteral("Hensyu_Kizu_Kansokujyo");

    // three rows over 1, 5, 9: renumbered 1-3 in 整列番号 order, the kept column stays
    stations(kProject, {{3, "雁来"}, {1, "石狩大橋"}, {2, "月寒"}});
    // The other project has a station in the source too; the run is for kProject, so this name
    // must turn up under neither project.
    stations(kOther, {{1, "読まれない"}});
    EXPECT_EQ(RunSheetCopyMember(member, kProject), 1);
    EXPECT_EQ(target(kProject), (QStringList{QStringLiteral("1|石狩大橋|残す"), QStringLiteral("2|月寒|残す"), QStringLiteral("3|雁来|残す")}));
    EXPECT_EQ(target(kOther), (QStringList{QStringLiteral("1|他の業務|<null>"), QStringLiteral("2|他の業務|<null>")}));
    EXPECT_EQ(ProgressLines().filter(QStringLiteral(" : 《T_植物_観測所》 出力完了")).size(), 1);
    EXPECT_TRUE(logText().contains(QStringLiteral("[T_植物_観測所]")));

    // more rows: added at the end with the column's default
    stations(kProject, {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}});
    EXPECT_EQ(RunSheetCopyMember(member, kProject), 1);
    EXPECT_EQ(target(kProject), (QStringList{QStringLiteral("1|A|残す"), QStringLiteral("2|B|残す"), QStringLiteral("3|C|残す"),
                                             QStringLiteral("4|D|<null>"), QStringLiteral("5|E|<null>")}));
    // fewer rows: the surplus goes
    stations(kProject, {{1, "F"}, {2, "G"}});
    EXPECT_EQ(RunSheetCopyMember(member, kProject), 1);
    EXPECT_EQ(target(kProject), (QStringList{QStringLiteral("1|F|残す"), QStringLiteral("2|G|残す")}));
    // an empty source: every row of the project goes, the table still completes
    stations(kProject, {});
    // Progress lines pile up over the runs, so the check below is a difference of one, not a
    // total.
    const int lines = static_cast<int>(ProgressLines().size());
    EXPECT_EQ(RunSheetCopyMember(member, kProject), 1);
    EXPECT_EQ(target(kProject), QStringList());
    EXPECT_EQ(ProgressLines().size(), lines + 1);
    EXPECT_EQ(target(kOther).size(), 2);
}

// A cancel pressed while row 2 is copied: 0, rows 1 and 2 written and the
// surplus not yet deleted; the edit phase's rollback restores the table.
TEST_F(CopyMembersTest, ACancelAfterARowStopsTheCopyAndTheRollbackRestoresTheTable)
{
    ASSERT_TRUE(OutDBOpen());
    ASSERT_NE(MsgFrm::Open(nullptr), nullptr);
    OpenProject(kProject, kBunyaPlant, kSyubetuKihonzu);
    out().Execute(QStringLiteral("ALTER TABLE T_植物_観測所 ADD COLUMN 試験メモ TEXT(20)"));
    // Four stored rows over three stations leave one surplus row, so the result shows whether the
    // cancelled copy went on to the deletion.
    for (int i = 1; i <= 4; ++i)
        out().Execute(QStringLiteral("INSERT INTO T_植物_観測所 (業務コード, 出力順, 名称) VALUES (?, ?, '前回')"), {Value(kProject), Value(i)});
    const QStringList before = target(kProject);
    stations(kProject, {{1, "A"}, {2, "B"}, {3, "C"}});
    ProgressEventSliceMs() = 0;  // the window answers at every row: the press lands on the row named
    QTimer watch;
    // The handler runs when the copy lets the window handle events. It reads the row number from
    // the label text, so if the wording of that message changed, no cancel would be sent and the
    // copy would run to its end.
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (MsgFrm* f = MsgFrm::Current(); f && f->Lbl_Msg[1]->text().endsWith(QStringLiteral("集計処理中（2）件目")))
            ProgressCancelled = true;
    });
    // An interval of 0 makes the timer fire whenever events are processed, so row 2 is not passed
    // over.
    watch.start(0);
    {
        // The copy leaves the rows it has written in place on a cancel; restoring the old ones is
        // left to the transaction around it.
        WorkspaceTransaction tx(AppDb.DbWorkspace);
        EXPECT_EQ(RunSheetCopyMember(QStringLiteral("Hensyu_Kizu_Kansokujyo"), kProject), 0);
        // Stopped before the flag is reset, because the label may still show row 2 and the handler
        // would set the flag again.
        watch.stop();
        // Row 3 still holds 前回 though the source has a C for it, so the cancel took effect after
        // row 2 was saved and before row 3 was touched.
        EXPECT_EQ(target(kProject), (QStringList{QStringLiteral("1|A|<null>"), QStringLiteral("2|B|<null>"), QStringLiteral("3|前回|<null>"),
                                                 QStringLiteral("4|前回|<null>")}));
        tx.rollback();
    }
    // The flag is global and the rollback does not touch it; left set, it could reach a later run.
    ProgressCancelled = false;
    EXPECT_TRUE(logText().contains(QStringLiteral("[キャンセル]ボタンが押されました。 <Hensyu_Kizu_Kansokujyo>")));
    EXPECT_TRUE(ProgressLines().filter(QStringLiteral("《T_植物_観測所》")).isEmpty());
    EXPECT_EQ(target(kProject), before);
}

// Variant B: the vegetation layers of the master into a table every project
// shares, whatever the project; variant C: 調査方法No of a district from the
// equipment entries that name it as a whole item.
TEST_F(CopyMembersTest, TheMasterCopyAndTheDistrictMethods)
{
    ASSERT_TRUE(OutDBOpen());
    OpenProject(kProject, kBunyaPlant, kSyubetuKihonzu);
    // Seven old rows in descending code order: comparing by rowid afterwards shows that codes,
    // names and order all come from the master and that surplus rows are gone.
    out().Execute(QStringLiteral("INSERT INTO T_植物_断面調査票1_3 (植生階層コード, 植生階層名) VALUES (9, '古い'), (8, '古い'), (7, '古い'), "
                                 "(6, '古い'), (5, '古い'), (4, '古い'), (3, '古い')"));
    EXPECT_EQ(RunSheetCopyMember(QStringLiteral("Hensyu_Kizu_Danmen1_3"), kProject), 1);
    const QStringList layers = QueryRows(dbs->master(), QStringLiteral("SELECT 植生階層コード, 植生階層名, 記号, 備考 FROM 植生階層マスタ"));
    ASSERT_GE(layers.size(), 4);
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 植生階層コード, 植生階層名, 記号, 備考 FROM T_植物_断面調査票1_3 ORDER BY rowid")), layers);
    // another project's run gives the same rows, not a second set
    OpenProject(kOther, kBunyaPlant, kSyubetuKihonzu);
    // The second run finds the table as the first left it. Since the rows belong to no project, a
    // copy that added its own would double the list here.
    EXPECT_EQ(RunSheetCopyMember(QStringLiteral("Hensyu_Kizu_Danmen1_3"), kOther), 1);
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 植生階層コード, 植生階層名, 記号, 備考 FROM T_植物_断面調査票1_3 ORDER BY rowid")), layers);

    OpenProject(kProject, kBunyaBird, 1);
    AppConfig.Systemflag = 1;
    // The lists mix the separators 、 and ， as well as digit widths, １ beside 3, and the second
    // names a district 1 that must not be confused with the 11 in the others.
    for (const auto& [order, districts] : std::vector<std::pair<int, const char*>>{{1, "11、12"}, {2, "１、3"}, {3, "2，11"}})
        syu().Execute(QStringLiteral("INSERT INTO T_鳥類使用調査機器一覧 (業務コード, 整列番号, 地区番号) VALUES (?, ?, ?)"),
                      {Value(kProject), Value(order), Value(QString::fromUtf8(districts))});
    for (const auto& [district, number] : std::vector<std::pair<int, const char*>>{{1, "1"}, {2, "11"}, {3, "5"}})
        syu().Execute(QStringLiteral("INSERT INTO T_鳥類地区 (業務コード, 調査地区, 地区番号, 地区名) VALUES (?, ?, ?, '地区')"),
                      {Value(kProject), Value(district), Value(QString::fromUtf8(number))});
    EXPECT_EQ(RunSheetCopyMember(QStringLiteral("Hensyu_Cyo_CyosaJissiJyokyo1"), kProject), 1);
    // District 1 gets 2 alone: the 11 in entries 1 and 3 does not count as a 1, and the full-width
    // １ of entry 2 does. District 11 gets entries 1 and 3, joined by a comma. District 5 is named
    // by none and gets an empty string, not null.
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 出力順, 地区番号, 調査方法No FROM T_鳥類_調査実施状況一覧表_1 WHERE 業務コード = ? ORDER BY 出力順"),
                        {Value(kProject)}),
              (QStringList{QStringLiteral("1|1|2"), QStringLiteral("2|11|1,3"), QStringLiteral("3|5|")}));
}

}  // namespace
}  // namespace fendle::test
