// ChohyoDispatchTable: which report module entry makes each report part, by
// 様式 and 帳票ID and, where a 帳票ID serves several editions, groups or
// sub-items, by condition. The rows of one 帳票ID are tried from the top;
// "any" rows serve both editions. An entry of "" lists the ID with no entry.

#include "reports/frame/ReportDispatchTable.h"

#include <algorithm>

namespace fendle {

namespace {

using Ids = std::initializer_list<int32_t>;

// In these builders the first list holds 分野コード values and the second 種別コード values. An omitted list
// sets no limit, so River() holds for every group of the river edition, while Group() limits the
// codes and leaves the edition open.
DispatchCondition Any() { return {}; }
DispatchCondition River(Ids bunya = {}, Ids shubetsu = {}) { return {DispatchEdition::River, bunya, shubetsu}; }
DispatchCondition Dam(Ids bunya = {}, Ids shubetsu = {}) { return {DispatchEdition::Dam, bunya, shubetsu}; }
// Wider than Dam: it holds for every edition flag except 0, where Dam needs exactly 1. A flag of 2
// would pass here and fail Dam.
DispatchCondition NotRiver(Ids bunya = {}) { return {DispatchEdition::NotRiver, bunya, {}}; }
DispatchCondition Group(Ids bunya, Ids shubetsu = {}) { return {DispatchEdition::Any, bunya, shubetsu}; }

// Fixes the 様式 for a run of rows, so that each line of the table gives only its IDs, condition and
// entry. Rows take the sheet name alone unless another DispatchArgs value is given.
struct Maker {
    int16_t yosiki;
    DispatchRow operator()(Ids ids, DispatchCondition c, const char* entry,
                           DispatchArgs args = DispatchArgs::SheetName) const
    {
        return DispatchRow{yosiki, ids, std::move(c), QString::fromUtf8(entry), args};
    }
};

// Row order carries meaning: the lookup stops at the first row whose condition holds, so a narrow
// condition must stand above a wider one for the same 様式 and ID. Rows that share no ID can stand
// in any order.
std::vector<DispatchRow> buildTable()
{
    std::vector<DispatchRow> t;
    auto add = [&t](DispatchRow r) { t.push_back(std::move(r)); };

    // 様式 0, 事前調査 (CreateJizen).
    const Maker J{0};
    add(J({1}, Any(), "A_Kiobunken"));
    add(J({2}, River(), "A_BunkenGaiyo"));
    add(J({2}, Dam(), "A_BunkenGaiyo_D"));
    // Must stay above the "any" row for ID 3, which would otherwise take every project. Flag 1
    // with 分野 7 gets A_Sidojyogen_D; flag 1 with 分野 2, or flag 0 with 分野 7, falls through to
    // A_Sidojyogen.
    add(J({3}, Dam({7}), "A_Sidojyogen_D"));
    add(J({3}, Any(), "A_Sidojyogen"));
    add(J({101, 106}, Any(), "G_SojyoKouga"));
    add(J({102}, Any(), "G_Heishi"));
    add(J({103}, Any(), "G_GyogyoJittai"));
    add(J({104}, Any(), "G_HoryuSanranKinryo"));
    add(J({105}, Any(), "G_Soukatsuzu"));
    add(J({107}, Any(), "G_HoryuSanranKinryo_D"));
    add(J({401}, River(), "C_Syuryo"));
    add(J({401}, Dam(), "C_Syuryo_D"));
    add(J({402}, Any(), "C_SyuryoIchizu"));

    // 様式 1, 現地調査 (CreateGenchi).
    const Maker G{1};
    add(G({1}, River(), "A_Doteibunken"));
    add(G({1}, Dam(), "A_Doteibunken_D"));
    add(G({2}, River(), "A_Syashinseiri"));
    add(G({2}, Dam(), "A_Syashinseiri_D"));
    add(G({3}, River(), "A_Syashinhyo"));
    add(G({3}, Dam(), "A_Syashinhyo_D"));
    add(G({4}, River(), "A_Hyohonkanri"));
    add(G({4}, Dam(), "A_Hyohonkanri_D"));
    add(G({5, 415}, Any(), "IdouKakunin"));
    add(G({6}, Any(), "A_Genchigaiyo"));
    add(G({7}, River(), "A_SonotaSeibutu"));
    add(G({7}, Dam(), "A_Sonota_D"));
    add(G({8, 358}, Any(), "A_ChosaJokyoItiran"));
    add(G({9, 359, 368}, Any(), "A_ChosaIchizu"));
    // ID 10 is served for 分野 2 and 6 only. With 分野 3 the ID counts as listed but no row is chosen,
    // and the dispatch notes that the part cannot be made.
    add(G({10}, River({2}), "A_DoteiKekka"));
    add(G({10}, River({6}), "Ko_DoteiKekka"));
    add(G({10}, Dam({2}), "A_DoteiKekka_D"));
    add(G({10}, Dam({6}), "Ko_DoteiKekka_D"));
    // 分野 3 is split by 種別 here, so a 種別 other than 1 or 2 finds no row, and neither does 分野 1. The
    // edition is not tested, although the entry names end in _D.
    add(G({12}, Group({3}, {1}), "S_ChosaJokyoItiran_D"));
    add(G({12}, Group({3}, {2}), "Ki_ChosaJokyoItiran_D"));
    add(G({12}, Group({2, 4, 5, 6, 7}), "T_ChosaJokyoItiran_D"));
    add(G({101}, Any(), "G_Genchichosa1"));
    add(G({103}, Any(), "G_Genchichosa1_1"));
    add(G({104}, Any(), "G_Genchichosa1_2"));
    add(G({105}, Any(), "G_ChosaJokyoItiran8_1"));
    add(G({106}, Any(), "G_ChosaJokyoItiran8_2"));
    add(G({201}, Any(), "T_Genchichosa1_1"));
    add(G({202}, Any(), "T_Genchichosa1_2"));
    add(G({204}, Any(), "T_Tokuteihyohon"));
    add(G({205}, Any(), "T_Genchichosa1_1_Dam"));
    add(G({206}, Any(), "T_Genchichosa1_2_Dam"));
    add(G({207}, Any(), "T_GenchiChosaChiku_D"));
    add(G({301}, River(), "S_Genchichosa1"));
    add(G({301}, Dam(), "S_Genchichosa1_D"));
    add(G({303}, Any(), "S_JuyoKakuninJokyo1"));
    add(G({305}, Any(), "S_TokuteigairaiJokyo1"));
    add(G({352}, Any(), "S_ShokuseiHanrei"));
    add(G({353}, River(), "K_GunkumiChousa1"));
    add(G({353}, Dam(), "K_GunkumiChousa1_D"));
    add(G({354}, Any(), "K_GunkumiChousa2"));
    add(G({356}, Any(), "K_DanmenChousa1", DispatchArgs::GyomuNumberSheet));
    add(G({360}, Any(), "K_HayaseChosa"));
    add(G({361}, River(), "K_WakimizuChosa"));
    add(G({361}, Dam(), "K_WakimizuChosa_D"));
    add(G({362}, River(), "K_RyunyuChosa"));
    add(G({362}, Dam(), "K_RyunyuChosa_D"));
    add(G({363}, River(), "K_GoganChosa"));
    add(G({363}, Dam(), "K_GoganChosa_D"));
    add(G({364}, River(), "K_KasenKosakuChosa"));
    add(G({364}, Dam(), "K_KasenKosakuChosa_D"));
    add(G({366}, Any(), "K_KasyouChosa_D"));
    add(G({367}, Any(), "K_MizubeKankyouChosa_D"));
    add(G({401}, Any(), "C_SpotKirokuhyou"));
    add(G({403}, Any(), "C_ShudanKirokuhyou"));
    add(G({405}, Any(), "C_SpotChousaItiran"));
    add(G({406}, Any(), "C_ShudanKashoItiran"));
    add(G({407, 416}, Any(), "C_ChosaIchizu"));
    add(G({408}, Any(), "C_ChosaKiki"));
    add(G({409}, Any(), "C_GenchiChousa_DamIgai"));
    add(G({411}, Any(), "C_GenchiChousa_Dam"));
    add(G({413}, Any(), "C_ShudanKirokuhyou_D"));
    add(G({501}, River(), "R_FieldChousa1"));
    add(G({501}, Dam(), "R_FieldChousa1_Dam"));
    add(G({503}, River(), "R_Torappu1"));
    add(G({503}, Dam(), "R_Torappu1_D"));
    add(G({601}, River(), "R_Genchichosa1"));
    add(G({601}, Dam(), "R_Genchichosa1_D"));
    add(G({702}, Any(), "P_DouteiKekka_S"));
    add(G({703}, Any(), "P_DouteiKekka_D"));
    // These IDs are kept so that the lookup reports them as listed. Without this row the dispatch
    // would also write its log line for an unlisted ID.
    add(G({102, 203, 302, 304, 351, 355, 357, 402, 404, 502, 504, 602}, Any(), ""));

    // 様式 2, 整理 (CreateSeiri).
    const Maker S{2};
    // The three river rows run from narrow to wide. Flag 0 with 分野 3 and 種別 2 takes this one, 分野 4
    // the next, and everything else, such as 分野 3 with 種別 1, reaches the unrestricted River() row.
    add(S({1}, River({3}, {2}), "Ki_JuyoshuKeinen"));
    add(S({1}, River({4}), "C_JuyoshuKeinen"));
    add(S({1}, River(), "JuyoshuKeinen"));
    add(S({1}, Dam(), "A_JuyoKeinenKakunin_D"));
    add(S({2}, Group({1}), "G_Kakuninjyoukyoichiran"));
    add(S({2}, River({3}), "S_Kakuninjyoukyoichiran"));
    add(S({2}, Dam({3}, {1}), "S_Kakuninjyoukyoichiran_D"));
    add(S({2}, Dam({3}, {2}), "Ki_Kakuninjyoukyoichiran_D"));
    add(S({2}, River({5}), "R_Kakuninjyoukyoichiran"));
    add(S({2}, Dam({5}), "R_Kakuninjyoukyoichiran_D"));
    add(S({2}, River({6}), "K_Kakuninjyoukyoichiran"));
    // Pairs with the river row above so that 分野 6 is served whatever the edition flag is; the Dam
    // rows for 分野 3 and 5 need a flag of exactly 1.
    add(S({2}, NotRiver({6}), "K_Kakuninjyoukyoichiran_D"));
    add(S({3}, Group({1}), "G_ChousaSyousaiKakunin"));
    add(S({3}, Group({2}), "T_ChousaSyousaiKakunin"));
    add(S({4}, River({1, 2, 3}), "A_KeinenKakunin1"));
    add(S({4}, River({4}), "A_KeinenKakunin2"));
    add(S({4}, River({5}), "R_KeinenKakunin"));
    add(S({4}, River({6}), "A_KeinenKakunin3"));
    add(S({4}, Dam({1, 3}), "A_KeinenKakunin1_D"));
    add(S({4}, Dam({2}), "A_KeinenKakunin2_D"));
    add(S({4}, Dam({4}), "A_KeinenKakunin3_D"));
    add(S({4}, Dam({5}), "A_KeinenKakunin4_D"));
    add(S({4}, Dam({6}), "A_KeinenKakunin5_D"));
    add(S({5}, Any(), "A_Syumeihenko"));
    // The three rows for IDs 6 and 15 share out 分野 1 to 6 without overlap, so their order does not
    // matter. A 分野 added to one list must not stay in another, or the upper row wins.
    add(S({6, 15}, Group({1, 4, 6}), "A_KakuninsyuMokuroku1"));
    add(S({6, 15}, Group({2, 5}), "A_KakuninsyuMokuroku2"));
    add(S({6, 15}, Group({3}), "A_KakuninsyuMokuroku3"));
    add(S({7}, Any(), "G_Jyudan"));
    // Unlike ID 1, which gives this entry only for 分野 3 with 種別 2, ID 8 gives it for every river
    // project.
    add(S({8}, River(), "Ki_JuyoshuKeinen"));
    add(S({8}, Dam(), "A_JuyoKeinenKakunin_D"));
    add(S({9}, Any(), "G_ChousaChikuKubunbetu"));
    add(S({10}, Any(), "G_ChousaChikuGyohouetu"));
    add(S({11}, Any(), "T_ChousaSyousaiKakunin"));
    add(S({12}, Any(), "T_KakuninJikiChikubetu"));
    add(S({13}, Any(), "G_DamukoBetuKakunin"));
    // ID 14 reaches the _D entries in either edition, where ID 2 picks by edition. With flag 0 and
    // 分野 5, ID 14 gives R_Kakuninjyoukyoichiran_D and ID 2 gives R_Kakuninjyoukyoichiran.
    add(S({14}, Group({3}, {1}), "S_Kakuninjyoukyoichiran_D"));
    add(S({14}, Group({3}, {2}), "Ki_Kakuninjyoukyoichiran_D"));
    add(S({14}, Group({5}), "R_Kakuninjyoukyoichiran_D"));
    add(S({14}, Group({6}), "K_Kakuninjyoukyoichiran_D"));
    add(S({101}, Any(), "G_Ruteibunpuzu", DispatchArgs::GyomuSheet));
    add(S({201}, Any(), "T_GenchiChosaChiku"));
    add(S({202}, Any(), "T_Kakuninjyoukyoichiran"));
    add(S({352}, Any(), "Ki_1kmShokuseiItiran"));
    add(S({353}, Any(), "Ki_KukanHendoiItiran"));
    add(S({401}, Any(), "C_SyudanBunpuIchiran"));
    add(S({402}, Any(), "C_JyuyosyuSyudanbunpuItizu"));
    add(S({403, 405}, Any(), "C_RyuteibunpuHonsen1"));
    add(S({404, 406}, Any(), "C_RyuteibunpuHonsen2"));
    add(S({407}, Any(), "C_Kakuninjyoukyoichiran_D"));
    add(S({701, 702}, Any(), "P_YuusensyuIchiran"));
    add(S({703, 704}, Any(), "P_Kakuninjyoukyoichiran"));
    add(S({705, 706}, Any(), "P_KeinenKakunin"));
    add(S({707, 708}, Any(), "P_KakuninsyuMokuroku"));
    add(S({351}, Any(), ""));

    // 様式 3, 考察 (CreateKousatu).
    const Maker K{3};
    // The same ID numbers recur under other 様式: ID 1 is A_Kiobunken under 様式 0 and this entry
    // under 3. An ID identifies a part only together with its 様式.
    add(K({1}, Any(), "A_Genchikakuninsyu"));
    add(K({2}, Any(), "A_Seisokutokasen"));
    add(K({3}, Any(), "A_Syoken"));
    return t;
}

bool contains(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

// The edition, 分野 and 種別 tests must all pass. Dam({3}, {1}) with flag 1, 分野 3 and 種別 2 passes the
// first two and fails on the last.
bool DispatchCondition::holds(int32_t systemflag, int32_t bunyaCode, int32_t shubetsuCode) const
{
    switch (edition) {
    case DispatchEdition::Any: break;
    case DispatchEdition::River:
        if (systemflag != 0) return false;
        break;
    case DispatchEdition::Dam:
        if (systemflag != 1) return false;
        break;
    case DispatchEdition::NotRiver:
        if (systemflag == 0) return false;
        break;
    }
    // An empty list means no limit; without the empty() test a condition such as River() would
    // never hold, as nothing is found in an empty list.
    if (!bunya.empty() && !contains(bunya, bunyaCode)) return false;
    if (!shubetsu.empty() && !contains(shubetsu, shubetsuCode)) return false;
    return true;
}

// The table is built once, on the first call, and is not changed afterwards, so pointers to its
// rows stay valid for later use.
const std::vector<DispatchRow>& ChohyoDispatchTable()
{
    static const std::vector<DispatchRow> table = buildTable();
    return table;
}

// Tells two kinds of miss apart. 様式 3 with ID 9 matches no row and leaves listed false; 様式 1 with
// ID 10 and 分野 3 sets listed but leaves row without a match.
DispatchChoice ChooseDispatchRow(int16_t yosiki, int32_t chohyoId, int32_t systemflag, int32_t bunyaCode,
                                 int32_t shubetsuCode)
{
    DispatchChoice choice;
    for (const DispatchRow& row : ChohyoDispatchTable()) {
        if (row.yosiki != yosiki || !contains(row.ids, chohyoId)) continue;
        // Set before the condition is tested, so that an ID whose conditions all fail still counts
        // as listed.
        choice.listed = true;
        if (row.condition.holds(systemflag, bunyaCode, shubetsuCode)) {
            // Points into the static table rather than at a copy. The break makes the topmost
            // matching row win.
            choice.row = &row;
            break;
        }
    }
    return choice;
}

}  // namespace fendle
