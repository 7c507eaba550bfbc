/*
 * Hands the shared round form the fish tables, window name and title, and adds no behaviour of its
 * own beyond that choice.
 */
#include "entry/fish/FishRoundForm.h"

#include "foundation/SharedState.h"

namespace fendle {

Gyo_G_Kai::Gyo_G_Kai(QWidget* parent)
    : RoundForm(RoundFormTables{QStringLiteral("Gyo_G_Kai"), QStringLiteral("魚類回データ入力"), QStringLiteral("T_魚類調査回"),
                                QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類時期設定"), 0, kBunyaFish,
                                QStringLiteral("T_魚類調査箇所")},
                parent)
{
}

}  // namespace fendle
