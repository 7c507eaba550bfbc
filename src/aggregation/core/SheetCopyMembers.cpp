#include "aggregation/core/SheetCopyMembers.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetLookups.h"
#include "platform/text/Vb.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"

namespace fendle {

namespace {

// One row of the table: name, group, target, river source, dam source,
// source order, target order ("" standard), union, numbering, failure name.
SheetCopyMember row(const char* name, int group, const char* target, const char* river, const char* dam,
                    const char* sourceOrder, const char* targetOrder = "", bool damUnion = false, bool numbering = true,
                    const char* failName = "")
{
    SheetCopyMember m;
    m.name = QString::fromUtf8(name);
    m.group = group;
    m.target = QString::fromUtf8(target);
    m.riverSource = QString::fromUtf8(river);
    m.damSource = QString::fromUtf8(dam);
    m.sourceOrder = QString::fromUtf8(sourceOrder);
    if (*targetOrder) m.targetOrder = QString::fromUtf8(targetOrder);
    m.damUnion = damUnion;
    m.numbering = numbering;
    m.failName = QString::fromUtf8(failName);
    return m;
}

// A copy of the base map, plants, amphibians, birds or insects: name, group,
// source, target, source order ("" none) and variant, in the order of the
// copy table these groups share (the failure line names the source read).
SheetCopyMember copyRow(const char* name, int group, const char* source, const char* target, const char* order,
                        CopyVariant variant = CopyVariant::Plain)
{
    SheetCopyMember m = row(name, group, target, source, "", order);
    m.variant = variant;
    return m;
}

// The fish field survey sheets 1 to 5: the river query, its river-zone twin
// in the dam edition; the failure line names the river query.
SheetCopyMember fieldSheet(int n, const char* order)
{
    const QByteArray q = "Q_魚類_現地調査票" + QByteArray::number(n);
    const QByteArray t = "T_魚類_現地調査票" + QByteArray::number(n);
    const QByteArray name = "Hensyu_Gyo_Genticyosa" + QByteArray::number(n);
    return row(name.constData(), kBunyaFish, t.constData(), q.constData(), (q + "_河川域").constData(), order, "", false, true,
               q.constData());
}

// The benthic district lists: "_1" in the river edition; the failure line
// names the dam edition's query.
SheetCopyMember districtList(int n, const char* order)
{
    const QByteArray q = "Q_底生動物_現地調査地区一覧_" + QByteArray::number(n);
    const QByteArray name = "Hensyu_Tei_GentiTikuIchiran" + QByteArray::number(n);
    const QByteArray t = "T_底生動物_現地調査地区一覧_" + QByteArray::number(n);
    return row(name.constData(), kBunyaBenthos, t.constData(), (q + "_1").constData(), q.constData(), order, "出力順", false,
               true, q.constData());
}

std::vector<SheetCopyMember> makeMembers()
{
    const int F = kBunyaFish, B = kBunyaBenthos, P = kBunyaPlankton;
    // the base map is group 3 with 種別コード 2
    const int K = kBunyaPlant, S = kBunyaPlant, R = kBunyaRyohaho, C = kBunyaBird, I = kBunyaInsect;
    using V = CopyVariant;
    std::vector<SheetCopyMember> m = {
        // fish: the pre-survey sheets
        row("Hensyu_Gyo_SojyoKouga", F, "T_魚類_回遊性魚類の遡上降河", "T_回遊性魚類の遡上降河", "", "業務コード,整列番号"),
        row("Hensyu_Gyo_HeishiIchiran", F, "T_魚類_へい死事例一覧表", "T_魚類へい死一覧表", "", "業務コード"),
        row("Hensyu_Gyo_HoryuSanranKinryo", F, "T_魚類_放流場所産卵場所禁漁区間", "T_魚類放流産卵場所禁漁区間", "", "業務コード,種名"),
        // fish: the field survey sheets
        fieldSheet(1, "業務コード,調査地区"),
        fieldSheet(3, "業務コード,調査地区,調査回,箇所番号"),
        fieldSheet(4, "業務コード,調査地区,調査回,箇所番号,方法ID"),
        fieldSheet(5, "業務コード,調査地区,調査回,箇所番号,方法ID,入力順2"),
        row("Hensyu_Gyo_Genticyosa_2", F, "T_魚類_現地調査票_2", "Q_魚類_現地調査票_2", "", "業務コード,調査地区,調査回",
            "業務コード,調査地区,調査回,出力順"),
        row("Hensyu_Gyo_Genticyosa_2_Dam", F, "T_魚類_現地調査票_2_ダム湖", "Q_魚類_現地調査票_2_ダム湖", "",
            "業務コード,調査地区,調査回", "業務コード,調査地区,調査回,出力順"),
        // fish: the survey-status lists and the specimens
        row("Hensyu_Gyo_HyohonKanri", F, "T_魚類_標本管理一覧表", "T_魚類標本管理表", "", "業務コード,整列番号"),
        row("Hensyu_Gyo_CyosaJissiJyokyo1", F, "T_魚類_調査実施状況一覧表_1", "Q_魚類_調査実施状況一覧表_1", "",
            "業務コード,調査地区"),
        row("Hensyu_Gyo_CyosaJissiJyokyo2", F, "T_魚類_調査実施状況一覧表_2", "T_魚類時期設定", "Q_魚類時期設定_ダム湖",
            "業務コード", "", false, true, "T_魚類時期設定"),
        row("Hensyu_Gyo_CyosaJissiJyokyo3", F, "T_魚類_調査実施状況一覧表_3", "Q_魚類_調査実施状況一覧表_3", "",
            "業務コード,整列番号"),
        // fish: the dam edition's block
        row("Hensyu_Gyo_Soukatuzu", F, "T_漁業遊漁実態及び主要魚種総括図", "T_漁業遊漁実態及び主要魚種総括図", "", "業務コード"),
        row("Hensyu_Gyo_Genticyosa1_Dam", F, "T_魚類_現地調査票1_2（ダム湖）_1", "Q_魚類_現地調査票1_2（ダム湖）_1", "",
            "業務コード,調査地区"),
        row("Hensyu_Gyo_Genticyosa2_Dam", F, "T_魚類_現地調査票1_2（ダム湖）_2", "Q_魚類_現地調査票1_2（ダム湖）_2", "",
            "業務コード,調査地区,調査回"),
        row("Hensyu_Gyo_Genticyosa3_Dam", F, "T_魚類_現地調査票1_2（ダム湖）_3", "Q_魚類_現地調査票1_2（ダム湖）_3", "",
            "業務コード,調査地区,調査回,整列番号"),
        row("Hensyu_Gyo_Genticyosa4_Dam", F, "T_魚類_現地調査票1_2（ダム湖）_4", "Q_魚類_現地調査票1_2（ダム湖）_4", "",
            "業務コード,調査地区,調査回,箇所番号"),
        row("Hensyu_Gyo_Genticyosa5_Dam", F, "T_魚類_現地調査票1_2（ダム湖）_5", "Q_魚類_現地調査票1_2（ダム湖）_5", "",
            "業務コード,調査地区,調査回,箇所番号,入力順2"),
        row("Hensyu_Gyo_JyuyoItiJyoho", F, "T_魚類_重要な位置情報", "Q_重要な位置情報", "", "業務コード"),
        row("Hensyu_Gyo_CyosaJissiJyokyo4", F, "T_魚類_調査実施状況一覧表_4", "Q_魚類_調査実施状況一覧表_4", "",
            "業務コード,調査地区,調査回,区分"),
        // benthic animals
        row("Hensyu_Tei_JyuyosyuHyohon", B, "T_底生動物_重要種標本管理一覧表", "T_底生重要種標本管理表", "", "業務コード,整列番号"),
        row("Hensyu_Tei_HyohonKanri", B, "T_底生動物_標本管理一覧表", "T_底生標本管理表", "", "業務コード,整列番号"),
        row("Hensyu_Tei_CyosaJissiJyokyo1", B, "T_底生動物_調査実施状況一覧表_1", "Q_底生動物_調査実施状況一覧表_1", "",
            "業務コード,調査地区"),
        row("Hensyu_Tei_CyosaJissiJyokyo2", B, "T_底生動物_調査実施状況一覧表_2", "Q_底生_調査時期", "Q_底生_調査時期2",
            "業務コード", "", false, true, "T_底生時期設定"),
        row("Hensyu_Tei_CyosaJissiJyokyo3", B, "T_底生動物_調査実施状況一覧表_3", "T_底生調査方法", "", "業務コード"),
        row("Hensyu_Tei_GentiCyosa1_1", B, "T_底生動物_現地調査票1_1", "Q_底生動物_現地調査票1_1", "", "業務コード,調査地区",
            "業務コード,調査地区"),
        row("Hensyu_Tei_GentiCyosa1_2", B, "T_底生動物_現地調査票1_2", "Q_底生動物_現地調査票1_2", "",
            "業務コード,調査地区,調査回", "業務コード,調査地区,調査回", false, false),
        row("Hensyu_Tei_GentiCyosa1_3", B, "T_底生動物_現地調査票1_3", "Q_底生動物_現地調査票1_3", "",
            "業務コード,調査地区,調査回,コドラート番号", "業務コード,調査地区,調査回,コドラート番号"),
        row("Hensyu_Tei_GentiCyosa1_1_Dam", B, "T_底生動物_現地調査票1_1（ダム湖）_1", "Q_底生動物_現地調査票1_1（ダム湖）_1", "",
            "業務コード,調査地区", "業務コード"),
        row("Hensyu_Tei_GentiCyosa1_2_Dam", B, "T_底生動物_現地調査票1_1（ダム湖）_2", "Q_底生動物_現地調査票1_1（ダム湖）_2", "",
            "業務コード,調査地区,調査回", "業務コード"),
        row("Hensyu_Tei_GentiCyosa1_3_Dam", B, "T_底生動物_現地調査票1_1（ダム湖）_3", "Q_底生動物_現地調査票1_1（ダム湖）_3", "",
            "業務コード,調査地区,調査回", "業務コード"),
        row("Hensyu_Tei_GentiCyosa1_4_Dam", B, "T_底生動物_現地調査票1_1（ダム湖）_4", "Q_底生動物_現地調査票1_1（ダム湖）_4", "",
            "業務コード,調査地区,調査回", "業務コード"),
        row("Hensyu_Tei_GentiCyosa1_1_Ksn", B, "T_底生動物_現地調査票1_1", "Q_底生動物_現地調査票1_1_河川域", "",
            "業務コード,調査地区", "出力順"),
        row("Hensyu_Tei_GentiCyosa1_2_Ksn", B, "T_底生動物_現地調査票1_2", "Q_底生動物_現地調査票1_2_河川域", "",
            "業務コード,調査地区,調査回", "出力順"),
        row("Hensyu_Tei_GentiCyosa1_3_Ksn", B, "T_底生動物_現地調査票1_3", "Q_底生動物_現地調査票1_3_河川域", "",
            "業務コード,調査地区,調査回,コドラート番号", "出力順"),
        row("Hensyu_Tei_Genticyosa2", B, "T_底生動物_現地調査票2", "Q_底生動物_現地調査票2", "", "業務コード,調査地区,調査回",
            "業務コード,調査地区,調査回,出力順"),
        row("Hensyu_Tei_Genticyosa2_Dam", B, "T_底生動物_現地調査位置図", "Q_底生動物_現地調査位置図", "",
            "業務コード,調査地区,調査回", "業務コード,調査地区,調査回,出力順"),
        row("Hensyu_Tei_JyuyoItiJyoho", B, "T_底生動物_重要な位置情報", "Q_重要な位置情報", "", "業務コード"),
        districtList(1, "業務コード,調査回"),
        districtList(2, "業務コード,調査地区,調査回"),
        districtList(3, "業務コード,調査回,調査地区,水域環境区分コード"),
        row("Hensyu_Tei_DoteiKekka1", B, "T_底生動物_同定結果記録票_1", "Q_底生動物_同定結果記録票_1", "", "", "出力順", true),
        row("Hensyu_Tei_DoteiKekka2", B, "T_底生動物_同定結果記録票_2", "Q_底生動物_同定結果記録票_2", "", "", "出力順", true),
        // plankton
        row("Hensyu_Ptn_HyohonKanri", P, "T_プランクトン_標本管理表", "T_プランクトン標本管理表", "", "業務コード,整列番号"),
        row("Hensyu_Ptn_JyuyoItiJyoho", P, "T_プランクトン_重要な位置情報", "Q_重要な位置情報", "", "業務コード"),
        row("Hensyu_Ptn_CyosaJissiJyokyo1", P, "T_プランクトン_調査実施状況一覧表_1", "Q_プランクトン_調査実施状況一覧表_1", "",
            "業務コード,調査地区"),
        row("Hensyu_Ptn_CyosaJissiJyokyo2", P, "T_プランクトン_調査実施状況一覧表_2", "T_プランクトン時期設定", "", "業務コード"),
        row("Hensyu_Ptn_CyosaJissiJyokyo3", P, "T_プランクトン_調査実施状況一覧表_3", "Q_プランクトン_調査実施状況一覧表_3", "",
            "業務コード"),
        // base map: the water-area and structure surveys, the cross-sections, the composition and the survey status
        copyRow("Hensyu_Kizu_HayaseFuchiHigata1", K, "T_植物_早瀬淵干潟", "T_植物_早瀬_淵_干潟調査票_2", "業務コード,整列番号"),
        copyRow("Hensyu_Kizu_HayaseFuchiHigata2", K, "T_植物_早瀬淵干潟_回", "T_植物_早瀬_淵_干潟調査票_1", "業務コード"),
        copyRow("Hensyu_Kizu_ShisuiYusui1", K, "T_植物_止水域湧水", "T_植物_止水域_湧水調査票_2", "業務コード,整列番号"),
        copyRow("Hensyu_Kizu_ShisuiYusui2", K, "T_植物_止水域湧水_回", "T_植物_止水域_湧水調査票_1", "業務コード"),
        copyRow("Hensyu_Kizu_Ryunyusisen1", K, "T_植物_流入支川等", "T_植物_流入支川等調査票_2", "業務コード,整列番号"),
        copyRow("Hensyu_Kizu_Ryunyusisen2", K, "T_植物_流入支川等_回", "T_植物_流入支川等調査票_1", "業務コード"),
        copyRow("Hensyu_Kizu_GoganCyosa1", K, "T_植物_護岸等", "T_植物_護岸等調査票_2", "業務コード,整列番号"),
        copyRow("Hensyu_Kizu_GoganCyosa2", K, "T_植物_護岸等_回", "T_植物_護岸等調査票_1", "業務コード"),
        copyRow("Hensyu_Kizu_Kansokujyo", K, "T_植物_観測所", "T_植物_観測所", "業務コード,整列番号"),
        copyRow("Hensyu_Kizu_OudanKousakubutu1", K, "T_植物_河川横断工作物", "T_植物_河川横断工作物調査票_2", "業務コード,整列番号"),
        copyRow("Hensyu_Kizu_OudanKousakubutu2", K, "T_植物_河川横断工作物_回", "T_植物_河川横断工作物調査票_1", "業務コード"),
        copyRow("Hensyu_Kizu_Danmen1", K, "Q_植物_断面調査票1", "T_植物_断面調査票1", "業務コード,調査地区,調査回,調査断面ID"),
        copyRow("Hensyu_Kizu_Danmen1_2", K, "Q_植物_断面調査票1_2", "T_植物_断面調査票1_2", "業務コード,調査地区,調査回,距離1,距離2,入力順2"),
        copyRow("Hensyu_Kizu_Danmen2", K, "Q_植物_断面調査票2", "T_植物_断面調査票2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Kizu_Danmen2_Dam", K, "Q_植物_断面調査票2_ダム湖", "T_植物_断面調査票2_ダム湖", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Kizu_Danmen1_3", K, "植生階層マスタ", "T_植物_断面調査票1_3", "", V::MasterTable),
        copyRow("Hensyu_Kizu_Sosei1_1", K, "Q_植物_群落組成調査票1_1", "T_植物_群落組成調査票1_1", "業務コード,調査地区"),
        copyRow("Hensyu_Kizu_Sosei1_2", K, "Q_植物_群落組成調査票1_2", "T_植物_群落組成調査票1_2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Kizu_Sosei1_3", K, "Q_植物_群落組成調査票1_3", "T_植物_群落組成調査票1_3", "業務コード,調査地区,調査回,植生階層コード,入力順2"),
        copyRow("Hensyu_Kizu_Sosei2", K, "Q_植物_群落組成調査票2", "T_植物_群落組成調査票2", "業務コード,調査地区,調査回,調査設定ID"),
        copyRow("Hensyu_Kizu_Sosei3", K, "Q_植物_群落組成調査票3", "T_植物_群落組成調査票3", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Kizu_Sosei3_Dam", K, "Q_植物_群落組成調査票3_ダム湖", "T_植物_群落組成調査票3_ダム湖", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Kizu_SyokuseizuHanrei_Zen", K, "T_植生群落", "T_植物_植生図凡例", "業務コード,植生基本分類コード,植生群落コード"),
        copyRow("Hensyu_Kizu_SyokuseizuHanrei", K, "T_植生群落", "T_植物_植生図凡例", "業務コード,植生基本分類コード,植生群落コード"),
        copyRow("Hensyu_Kizu_CyosaJissiJyokyo2", K, "Q_基図_調査実施状況一覧表_2", "T_植物_調査実施状況一覧表_1", "業務コード,調査地区"),
        copyRow("Hensyu_Kizu_CyosaJissiJyokyo1", K, "Q_基図_調査実施状況一覧表_1", "T_植物_調査実施状況一覧表_3", "業務コード,調査地区"),
        copyRow("Hensyu_Kizu_CyosaJissiJyokyo3", K, "Q_基図_調査時期", "T_植物_調査実施状況一覧表_2", "業務コード,調査回,調査項目番号"),
        copyRow("Hensyu_Kizu_JyuyoItiJyoho", K, "Q_重要な位置情報", "T_基図_重要な位置情報", "業務コード"),
        copyRow("Hensyu_Kizu_MizubeKankyo1", K, "T_植物水域調査_水辺環境", "T_植物水域調査_水辺環境", "業務コード,整列番号"),
        copyRow("Hensyu_Kizu_Kasyogata1", K, "T_植物水域調査_河床型", "T_植物水域調査_河床型", "業務コード,整列番号"),
        // plants: the field survey sheets (dam edition, then river edition), important and alien species, survey status
        copyRow("Hensyu_Syo_GentiCyosa_2_Dam", S, "Q_植物_現地調査票_2_ダム湖", "T_植物_現地調査票2_ダム湖", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Syo_GentiCyosa1_Dam", S, "Q_植物_現地調査票1（ダム湖）_1", "T_植物_現地調査票1（ダム湖）_1", "業務コード,調査地区"),
        copyRow("Hensyu_Syo_GentiCyosa2_Dam", S, "Q_植物_現地調査票1（ダム湖）_2", "T_植物_現地調査票1（ダム湖）_2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Syo_GentiCyosa3_Dam", S, "Q_植物_現地調査票1（ダム湖）_3", "T_植物_現地調査票1（ダム湖）_3", "業務コード,調査地区,調査回,入力順２"),
        copyRow("Hensyu_Syo_GentiCyosa1", S, "Q_植物_現地調査票_1", "T_植物_現地調査票_1", "業務コード,調査地区"),
        copyRow("Hensyu_Syo_GentiCyosa2", S, "Q_植物_現地調査票_2", "T_植物_現地調査票_2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Syo_GentiCyosa3", S, "Q_植物_現地調査票_3", "T_植物_現地調査票_3", "業務コード,調査地区,調査回,入力順2"),
        copyRow("Hensyu_Syo_GentiCyosa_2", S, "Q_植物_現地調査票2", "T_植物_現地調査票2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Syo_JyuyoSyuKakunin1", S, "Q_植物_重要種確認状況調査票_1", "T_植物_重要種確認状況調査票_1", "業務コード,調査地区"),
        copyRow("Hensyu_Syo_JyuyoSyuKakunin2", S, "Q_植物_重要種確認状況調査票_2", "T_植物_重要種確認状況調査票_2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Syo_JyuyoSyuKakunin3", S, "Q_植物_重要種確認状況調査票", "T_植物_重要種確認状況調査票_3", "業務コード,調査地区,調査回,入力順2"),
        copyRow("Hensyu_Syo_JyuyoSyuKakunin_2", S, "Q_植物_重要種確認状況調査票2", "T_植物_重要種確認状況調査票2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Syo_GairaiSyuKakunin1", S, "Q_植物_特定外来生物確認状況調査票1_1", "T_植物_特定外来生物確認状況調査票1_1", "業務コード,調査地区"),
        copyRow("Hensyu_Syo_GairaiSyuKakunin2", S, "Q_植物_特定外来生物確認状況調査票1_2", "T_植物_特定外来生物確認状況調査票1_2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Syo_GairaiSyuKakunin3", S, "Q_植物_特定外来生物確認状況調査票", "T_植物_特定外来生物確認状況調査票1_3", "業務コード,調査地区,調査回,入力順2"),
        copyRow("Hensyu_Syo_GairaiSyuKakunin_2", S, "Q_植物_特定外来生物確認状況調査票2", "T_植物_特定外来生物確認状況調査票2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Syo_CyosaJissiJyokyo1", S, "Q_植物調査実施状況一覧表_1", "T_植物_調査実施状況一覧表_1", "業務コード,調査地区"),
        copyRow("Hensyu_Syo_CyosaJissiJyokyo2", S, "T_植物時期設定", "T_植物_調査実施状況一覧表_2", "業務コード,調査回"),
        copyRow("Hensyu_Syo_HyohonKanri", S, "T_植物標本管理表", "T_植物_標本管理一覧表", "業務コード,整列番号"),
        copyRow("Hensyu_Syo_JyuyoItiJyoho", S, "Q_重要な位置情報", "T_植物_重要な位置情報", "業務コード"),
        // amphibians, reptiles and mammals: the trap and field-sign sheets, the survey methods
        copyRow("Hensyu_RyoT_Genticyosa1_1", R, "Q_両爬哺_トラップ法調査票1_1", "T_両爬哺_トラップ法調査票_1", "業務コード,調査地区"),
        copyRow("Hensyu_RyoT_Genticyosa1_2", R, "Q_両爬哺_トラップ法調査票1_2", "T_両爬哺_トラップ法調査票_2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_RyoT_Genticyosa1_3", R, "Q_両爬哺_トラップ法調査票1_3", "T_両爬哺_トラップ法調査票_3", "業務コード,調査地区,調査回,設置場所ID"),
        copyRow("Hensyu_RyoT_Genticyosa1_4", R, "Q_両爬哺_トラップ法調査票1_4", "T_両爬哺_トラップ法調査票_4", "業務コード,調査地区,調査回,設置場所ID,入力順2"),
        row("Hensyu_RyoT_Genticyosa2", R, "T_両爬哺_トラップ法調査票2", "Q_両爬哺_トラップ法調査票2", "", "業務コード,調査地区,調査回"),
        row("Hensyu_RyoT_Genticyosa2_Dam", R, "T_両爬哺_トラップ法調査票2_ダム湖", "Q_両爬哺_トラップ法調査票2_ダム湖", "", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_RyoF_Genticyosa1_1", R, "Q_両爬輔_目撃法フィールドサイン法調査票1_1", "T_両爬哺_目撃法フィールドサイン法等調査票1", "業務コード,調査地区"),
        copyRow("Hensyu_RyoF_Genticyosa1_2", R, "Q_両爬輔_目撃法フィールドサイン法調査票1_2", "T_両爬哺_目撃法フィールドサイン法等調査票2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_RyoF_Genticyosa1_3", R, "Q_両爬輔_目撃法フィールドサイン法調査票1_3", "T_両爬哺_目撃法フィールドサイン法等調査票3", "業務コード,調査地区,調査回,調査設定ID,入力順2"),
        row("Hensyu_RyoF_Genticyosa2", R, "T_両爬哺_目撃法フィールドサイン法等調査票_2", "Q_両爬輔_目撃法フィールドサイン法調査票2", "",
            "業務コード,調査地区,調査回"),
        row("Hensyu_RyoF_Genticyosa2_Dam", R, "T_両爬哺_目撃法フィールドサイン法等調査票_2_ダム湖", "Q_両爬輔_目撃法フィールドサイン法調査票2_ダム湖", "",
            "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Ryo_CyosaJissiJyokyo3", R, "Q_両爬哺_調査実施状況一覧表_3", "T_両爬哺_調査実施状況一覧表_3", "業務コード,整列番号"),
        copyRow("Hensyu_Ryo_CyosaJissiJyokyo1", R, "Q_両爬哺_調査実施状況一覧表_1", "T_両爬哺_調査実施状況一覧表_1", "業務コード,調査地区", V::DistrictMethods),
        copyRow("Hensyu_Ryo_CyosaJissiJyokyo2", R, "Q_両爬哺_調査時期", "T_両爬哺_調査実施状況一覧表_2", "業務コード,調査回"),
        copyRow("Hensyu_Ryo_HyohonKanri", R, "T_両爬哺標本管理表", "T_両爬哺_標本管理一覧表", "業務コード,整列番号"),
        copyRow("Hensyu_Ryo_JyuyoItiJyoho", R, "Q_重要な位置情報", "T_両爬哺_重要な位置情報", "業務コード"),
        // birds
        copyRow("Hensyu_Cyo_Syuryo", C, "T_鳥類狩猟", "T_鳥類_狩猟及び保護等に関する一覧表", "業務コード"),
        copyRow("Hensyu_Cho_KasyoIchizu", C, "T_調査地区位置図", "T_調査箇所位置図", "業務コード"),
        copyRow("Hensyu_Cho_IodoKakunin", C, "Q_鳥類_移動中等の確認", "T_鳥類_移動中等における確認状況一覧表", "業務コード,整列番号,入力順２"),
        copyRow("Hensyu_Cho_SyudanBunpuItizu", C, "T_集団分布地位置図", "T_鳥類_重要種及び集団分布地位置図", "業務コード"),
        copyRow("Hensyu_Cho_JikiOyobiKiki1", C, "T_鳥類使用調査機器一覧", "T_鳥類_調査時期及び調査機器_2", "業務コード,整列番号"),
        copyRow("Hensyu_Cho_JikiOyobiKiki2", C, "T_鳥類時期設定", "T_鳥類_調査時期及び調査機器_1", "業務コード"),
        copyRow("Hensyu_Cho_Genticyosa_Spot1", C, "Q_鳥類_現地調査票（スポットセンサス法）_1", "T_鳥類_現地記録票（スポットセンサス法）_1", "業務コード,調査地区"),
        copyRow("Hensyu_Cho_Genticyosa_Spot2", C, "Q_鳥類_現地調査票（スポットセンサス法）_2", "T_鳥類_現地記録票（スポットセンサス法）_2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Cho_Genticyosa_Spot3", C, "Q_鳥類_現地調査票（スポットセンサス法）_3", "T_鳥類_現地記録票（スポットセンサス法）_3", "業務コード,調査地区,調査回,入力順2"),
        copyRow("Hensyu_Cho_Genticyosa_Spot4", C, "Q_鳥類_現地調査票（スポットセンサス法）_4", "T_鳥類_現地記録票（スポットセンサス法）_4", "業務コード,調査地区,調査回,整列番号"),
        copyRow("Hensyu_Cho_Genticyosa_Syudan1", C, "Q_鳥類_現地調査票（集団分布地）_1", "T_鳥類_現地記録票（集団分布地）_1", "業務コード,調査地区"),
        copyRow("Hensyu_Cho_Genticyosa_Syudan2", C, "Q_鳥類_現地調査票（集団分布地）_2", "T_鳥類_現地記録票（集団分布地）_2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Cho_Genticyosa_Syudan3", C, "Q_鳥類_現地調査票（集団分布地）_3", "T_鳥類_現地記録票（集団分布地）_3", "業務コード,調査地区,調査回,入力順2"),
        copyRow("Hensyu_Cho_Genticyosa_Syudan4", C, "Q_鳥類_現地調査票（集団分布地）_4", "T_鳥類_現地記録票（集団分布地）_4", "業務コード,調査地区,調査回,整列番号"),
        copyRow("Hensyu_Cho_SiyaHaniItizu", C, "Q_鳥類_視野範囲の位置図", "T_鳥類_視野範囲の位置図", "業務コード"),
        copyRow("Hensyu_Cho_SyudanbunpuItizuKohyo", C, "Q_鳥類_集団分布地の位置図", "T_集団分布地の位置図", "業務コード"),
        copyRow("Hensyu_Cho_Spot_KasyoIchiran", C, "Q_鳥類_スポットセンサス法の調査箇所一覧表", "T_鳥類_スポットセンサス法の調査箇所一覧表", "業務コード,整列番号,距離1,距離2,調査地区"),
        copyRow("Hensyu_Cho_Syudan_KasyoIchiran", C, "Q_鳥類_集団分布地調査の調査箇所一覧表", "T_鳥類_集団分布地調査の調査箇所一覧表", "業務コード,整列番号,距離1,距離2,調査地区"),
        copyRow("Hensyu_Cyo_CyosaItizu_Damigai", C, "Q_鳥類_調査位置図（ダム湖以外）", "T_鳥類_調査位置図（ダム湖以外）", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Cyo_CyosaItizu_Damko", C, "Q_鳥類_調査位置図（ダム湖）", "T_鳥類_調査位置図（ダム湖）", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Cyo_CyosaItizu_SyudanBunpu", C, "Q_鳥類_調査位置図（集団分布地）", "T_鳥類_調査位置図（集団分布地）", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Cyo_SyuryoItizu", C, "T_鳥類狩猟位置図", "T_鳥類狩猟位置図", "業務コード"),
        copyRow("Hensyu_Cyo_Genticyosa_Damigai1", C, "Q_鳥類_現地調査票（ダム湖以外）_1", "T_鳥類_現地調査票（ダム湖以外）_1", "業務コード,調査地区"),
        copyRow("Hensyu_Cyo_Genticyosa_Damigai2", C, "Q_鳥類_現地調査票（ダム湖以外）_2", "T_鳥類_現地調査票（ダム湖以外）_2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Cyo_Genticyosa_Damigai3", C, "Q_鳥類_現地調査票（ダム湖以外）_3", "T_鳥類_現地調査票（ダム湖以外）_3", "業務コード,調査地区,調査回,箇所番号"),
        copyRow("Hensyu_Cyo_Genticyosa_Damigai4", C, "Q_鳥類_現地調査票（ダム湖以外）_4", "T_鳥類_現地調査票（ダム湖以外）_4", "業務コード,調査地区,調査回,箇所番号,入力順２"),
        copyRow("Hensyu_Cyo_Genticyosa_Damko1", C, "Q_鳥類_現地調査票（ダム湖）_1", "T_鳥類_現地調査票（ダム湖）_1", "業務コード,調査地区"),
        copyRow("Hensyu_Cyo_Genticyosa_Damko2", C, "Q_鳥類_現地調査票（ダム湖）_2", "T_鳥類_現地調査票（ダム湖）_2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Cyo_Genticyosa_Damko3", C, "Q_鳥類_現地調査票（ダム湖）_3", "T_鳥類_現地調査票（ダム湖）_3", "業務コード,調査地区,調査回,箇所番号"),
        copyRow("Hensyu_Cyo_Genticyosa_Damko4", C, "Q_鳥類_現地調査票（ダム湖）_4", "T_鳥類_現地調査票（ダム湖）_4", "業務コード,調査地区,調査回,箇所番号,入力順２"),
        copyRow("Hensyu_Cho_Genticyosa_Syudan1_Dam", C, "Q_鳥類_現地調査票（集団分布地）_ダム湖_1", "T_鳥類_現地調査票（集団分布地）_ダム湖_1", "業務コード,調査地区"),
        copyRow("Hensyu_Cho_Genticyosa_Syudan2_Dam", C, "Q_鳥類_現地調査票（集団分布地）_ダム湖_2", "T_鳥類_現地調査票（集団分布地）_ダム湖_2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Cho_Genticyosa_Syudan3_Dam", C, "Q_鳥類_現地調査票（集団分布地）_ダム湖_3", "T_鳥類_現地調査票（集団分布地）_ダム湖_3", "業務コード,調査地区,調査回,箇所番号"),
        copyRow("Hensyu_Cho_Genticyosa_Syudan4_Dam", C, "Q_鳥類_現地調査票（集団分布地）_ダム湖_4", "T_鳥類_現地調査票（集団分布地）_ダム湖_4", "業務コード,調査地区,調査回,箇所番号,入力順２"),
        copyRow("Hensyu_Cyo_CyosaJissiJyokyo1", C, "Q_鳥類_調査実施状況一覧表_1", "T_鳥類_調査実施状況一覧表_1", "業務コード,調査地区", V::DistrictMethods),
        copyRow("Hensyu_Cyo_CyosaJissiJyokyo2", C, "T_鳥類時期設定", "T_鳥類_調査実施状況一覧表_2", "業務コード,調査回"),
        copyRow("Hensyu_Cyo_CyosaJissiJyokyo3", C, "Q_鳥類_調査実施状況一覧表_3", "T_鳥類_調査実施状況一覧表_3", "業務コード"),
        // insects
        copyRow("Hensyu_Kon_Genticyosa1", I, "Q_昆虫_現地調査票_1", "T_昆虫_現地調査票_1", "業務コード,調査地区"),
        copyRow("Hensyu_Kon_Genticyosa2", I, "Q_昆虫_現地調査票_2", "T_昆虫_現地調査票_2", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Kon_Genticyosa3", I, "Q_昆虫_現地調査票_3", "T_昆虫_現地調査票_3", "業務コード,調査地区,調査回,採集番号"),
        row("Hensyu_Kon_Genticyosa_2", I, "T_昆虫_現地調査票2", "Q_昆虫_現地調査票2", "", "業務コード,調査地区,調査回"),
        row("Hensyu_Kon_Genticyosa_2_Dam", I, "T_昆虫_現地調査票2_ダム湖", "Q_昆虫_現地調査票2_ダム湖", "", "業務コード,調査地区,調査回"),
        copyRow("Hensyu_Kon_CyosaJissiJyokyo1", I, "Q_昆虫_調査実施状況一覧表_1", "T_昆虫_調査実施状況一覧表_1", "業務コード,調査地区", V::DistrictMethods),
        copyRow("Hensyu_Kon_CyosaJissiJyokyo2", I, "Q_昆虫_調査時期", "T_昆虫_調査実施状況一覧表_2", "業務コード,調査回"),
        copyRow("Hensyu_Kon_HyohonKanri", I, "T_昆虫標本管理表", "T_昆虫_標本管理一覧表", "業務コード,整列番号"),
        copyRow("Hensyu_Kon_JyuyoItiJyoho", I, "Q_重要な位置情報", "T_昆虫_重要な位置情報", "業務コード"),
        copyRow("Hensyu_Kon_CyosaJissiJyokyo3", I, "Q_昆虫_調査実施状況一覧表_3", "T_昆虫_調査実施状況一覧表_3", "業務コード"),
    };
    for (SheetCopyMember& x : m)
        if (x.name == QStringLiteral("Hensyu_Gyo_CyosaJissiJyokyo2")) x.damSourceOrder = QStringLiteral("業務コード,sys区分,調査回");
    return m;
}

}  // namespace

const std::vector<SheetCopyMember>& SheetCopyMembers()
{
    static const std::vector<SheetCopyMember> members = makeMembers();
    return members;
}

const SheetCopyMember* FindSheetCopyMember(const QString& name)
{
    for (const SheetCopyMember& m : SheetCopyMembers())
        if (m.name == name) return &m;
    return nullptr;
}

SheetProcedure SheetProcedureOf(const SheetCopyMember& m)
{
    SheetProcedure p;
    p.tag = m.name;
    p.source = AppConfig.Systemflag != 0 && !m.damSource.isEmpty() ? m.damSource : m.riverSource;
    p.sourceLabel = m.failName;
    p.sourceOrder = AppConfig.Systemflag != 0 && !m.damSourceOrder.isEmpty() ? m.damSourceOrder : m.sourceOrder;
    p.target = m.target;
    p.targetOrder = m.targetOrder;
    p.damUnion = m.damUnion;
    if (!m.numbering) p.numberColumn.clear();
    if (m.variant == CopyVariant::MasterTable) {
        p.sourceDb = SheetSourceDb::Master;
        p.wholeTable = true;
        p.numberColumn.clear();
        p.targetOrder.clear();
    }
    return p;
}

int RunSheetCopyMember(const QString& name, int32_t code, const SheetRowHook& before, const SheetRowHook& after)
{
    const SheetCopyMember* m = FindSheetCopyMember(name);
    if (!m) {
        SyuError(QStringLiteral("[") + name + QStringLiteral("]は登録されていません。"));
        return -1;
    }
    if (m->variant == CopyVariant::DistrictMethods) {
        const SheetRowHook methods = [code, before](Recordset& src, Recordset& dst, long n) {
            const Value district = src.Fields(QStringLiteral("地区番号")).Value();
            dst.Fields(QStringLiteral("調査方法No")) =
                Value(district.isNullOrEmpty() ? QString() : Get_All_Tiku_HouhoNo(code, vb::CStr(district)));
            if (before) before(src, dst, n);
        };
        return RunSheetProcedure(code, SheetProcedureOf(*m), methods, after);
    }
    return RunSheetProcedure(code, SheetProcedureOf(*m), before, after);
}

}  // namespace fendle
