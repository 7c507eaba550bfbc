#pragma once
// What the Delete key does to a choice, form by form: the drop-down lists
// and the list cells of the entry grids that a form empties on Delete, in
// each edition. The offscreen sweep (tests/integration/delete_clears_choice_test.cpp)
// and the real-key sweep of the window stage (tests/display/real_keys_test.cpp)
// both hold the forms to these tables: a list or cell emptied that the
// table does not name, or one it names that keeps its choice, is a fault.

#include "support/StageWindowWalk.h"

#include <QString>
#include <QStringList>

#include <iterator>
#include <set>

namespace fendle::test {

// The lists a form empties on Delete: "window list" per edition.
struct ClearedLists {
    int editions;
    const char16_t* window;
    const char16_t* lists;  // blank separated
};
inline constexpr ClearedLists kClearedLists[] = {
    {kBoth, u"Gyo_G_Tiku", u"Combo1 Combo3 Combo4"},
    {kRiver, u"Gyo_G_Kasyo", u"Combo1 Combo8"},
    {kDam, u"Gyo_G_Kasyo", u"Combo1 Combo2 Combo8"},
    {kDam, u"Gyo_G_Kai_Dam", u"Combo1 Combo2 Combo6"},
    {kBoth, u"Tei_G_Tiku", u"Combo1 Combo3 Combo4 Combo6"},
    {kBoth, u"Tei_G_Kai", u"Combo1"},
    {kDam, u"Tei_G_Kai_Dam", u"Combo1 Combo6"},
    {kDam, u"Ptn_G_Kai", u"Combo1"},
    {kRiver, u"Syo_G_Tiku_Sou", u"Combo3"},  // the dam edition has no bank list
    {kBoth, u"Syo_G_Tiku_Sosei", u"Combo1 Combo3 Combo4 Combo5 Combo6 Combo7 Combo8"},
    {kRiver, u"Syo_Danmen_Tiku", u"Combo3"},
    {kRiver, u"Cho_G_Tiku", u"Combo1"},
    {kRiver, u"Cho_G_Kai", u"Combo1"},
    {kDam, u"Cho_G_Kasyo", u"Combo1 Combo2 Combo3"},
    {kBoth, u"Cho_Bunpu", u"Cmb_Judan_Kubun Cmb_SKubun Cmb_Sayu Combo4(0) Combo4(1)"},
    {kRiver, u"Ryo_G_Tiku", u"Combo1 Combo3 Combo4"},
    {kDam, u"Ryo_G_Tiku", u"Combo3 Combo4"},
    {kBoth, u"Kon_G_Tiku", u"Combo3 Combo4"},
    {kRiver, u"Ryo_Kai_F", u"Combo1"},
    {kDam, u"Ryo_Kai_F", u"Combo1 Combo2"},
    {kBoth, u"Kon_G_Kai", u"Combo1 Combo2"},
};

// The list cells of the forms' entry grids a form empties on Delete (the
// edition's heading of the column, header rows joined by "/", line breaks
// as "~"), per edition: "window grid:heading", cells separated by " | ".
inline constexpr ClearedLists kClearedCells[] = {
    {kRiver, u"Gyo_G_Kekka", u"vaSpread1:生活型"},  // the dam projects hide the column
    {kBoth, u"Gyo_JituNen", u"SS1:単位"},
    {kRiver, u"Tei_G_Kasyo",
     u"vaSpread1:水域 | vaSpread1:調査箇所 | vaSpread1:河床材料１ | vaSpread1:河床材料２ | vaSpread1:河床材料３ | vaSpread1:礫の状況１"
     u" | vaSpread1:礫の状況２ | vaSpread1:礫の状況３ | SS_Teisei:水域 | SS_Teisei:詳細な環境"},
    // The dam sample's qualitative row chosen here offers no detailed environment.
    {kDam, u"Tei_G_Kasyo",
     u"vaSpread1:水域 | vaSpread1:調査箇所 | vaSpread1:河床材料１ | vaSpread1:河床材料２ | vaSpread1:河床材料３ | vaSpread1:礫の状況１"
     u" | vaSpread1:礫の状況２ | vaSpread1:礫の状況３ | SS_Teisei:水域"},
    {kBoth, u"Sho_Danmen", u"vaSpread1:植生基本分類名 | vaSpread1:植生群落 | vaSpread1:植生階層"},
    {kRiver, u"Syo_Hyo_Kanri", u"SS1:地区番号 | SS1:河川名"},
    {kDam, u"Syo_Hyo_Kanri", u"SS1:地区番号"},  // no river column
    {kBoth, u"Syo_Kouzoubutu2",
     u"ssList:/一部可動水位調節 | ssList:/可動水位調節 | ssList:/通水状況 | ssList:感潮の~有無/ | ssList:魚道の~位置/"},
    {kRiver, u"Cho_G_Kekka", u"vaSpread1:繁殖行動1/ | vaSpread1:繁殖行動2/ | vaSpread1:繁殖行動3/"},
    {kDam, u"Cho_G_Kekka", u"vaSpread1:確認位置/ | vaSpread1:繁殖行動1/ | vaSpread1:繁殖行動2/ | vaSpread1:繁殖行動3/"},
    {kRiver, u"Cho_G_Idou", u"vaSpread1:位置"},
    {kDam, u"Cho_G_Idou", u"vaSpread1:左右岸"},
    {kBoth, u"Ryo_Kai_T", u"SS:天候 | SS:風の状況"},
    {kBoth, u"Ryo_G_Syurui", u"vaSpread1:設置環境"},
    {kBoth, u"Ryo_G_Kekka_T", u"vaSpread1:性別"},
    {kBoth, u"Ryo_G_Kekka_F", u"vaSpread1:確認方法 | vaSpread1:確認状態 | vaSpread1:観察環境"},
};

// A table's entries of an edition, each "window item".
inline std::set<QString> ClearedChoicesOf(const ClearedLists* table, size_t rows, const QString& separator, bool dam)
{
    std::set<QString> out;
    for (size_t i = 0; i < rows; ++i) {
        const ClearedLists& e = table[i];
        if (!(e.editions & (dam ? kDam : kRiver))) continue;
        for (const QString& item : QString::fromUtf16(e.lists).split(separator)) out.insert(QString::fromUtf16(e.window) + u' ' + item);
    }
    return out;
}
// The drop-down lists a form empties on Delete: "window list".
inline std::set<QString> ListsEmptiedOnDelete(bool dam)
{
    return ClearedChoicesOf(kClearedLists, std::size(kClearedLists), QStringLiteral(" "), dam);
}
// The list cells a form empties on Delete: "window grid:heading".
inline std::set<QString> CellsEmptiedOnDelete(bool dam)
{
    return ClearedChoicesOf(kClearedCells, std::size(kClearedCells), QStringLiteral(" | "), dam);
}

}  // namespace fendle::test
