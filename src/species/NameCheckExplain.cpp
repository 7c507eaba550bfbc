/*
 * Turns one entry of the check list into the text and choices of the decision panel.
 * ShowRowExplanation has ExplainRow classify the row again against the session's context, then
 * passes the resulting kind and look-up entry to FillChoices and writes the message to the
 * window's label. The look-up entry comes from the row's pattern, where the highest entry with the
 * wanted digit wins.
 */
#include "species/NameCheckExplain.h"

#include "foundation/SharedState.h"
#include "species/NameCheckWindow.h"
#include "species/NameCheckDecision.h"
#include "species/NameResolution.h"

#include <QLabel>
#include <QPushButton>

namespace fendle {

QString EntryKindWord(int k)
{
    switch (k) {
    case 2:
    case 3: return QStringLiteral("種");
    case 4:
    case 10: return QStringLiteral("亜種");
    case 5:
    case 11: return QStringLiteral("変種");
    case 6:
    case 12: return QStringLiteral("品種");
    case 8:
    case 9: return QStringLiteral("未掲載種");
    case 13: return QStringLiteral("異名");
    case 14: return QStringLiteral("未掲載異名");
    default: return QString();
    }
}

namespace {

// Entries count from 1 and the table from 0, so k = 2 reads element 1. Callers rule out 0, the
// "none" result, before coming here, as k - 1 would wrap to a huge index.
const CatalogLookupEntry& nameCheckExplainEntryOf(int k) { return CatalogLookupTable()[static_cast<size_t>(k - 1)]; }

// The highest entry whose digit is d; 0 when none.
int highestEntryWith(const QString& pattern, int d)
{
    // Scanning downwards makes the later entry win: with the digit at entries 2 and 5 the result
    // is 5.
    for (int k = kCatalogLookupCount; k >= 1; --k)
        if (PatternDigit(pattern, k) == d) return k;
    return 0;
}

// The range test guards the array index; another group gives empty text, and the message then
// shows 【】.
QString groupWord(int group) { return group >= 1 && group <= 7 ? BunyaNames()[static_cast<size_t>(group)] : QString(); }

}  // namespace

ErrExplanation ExplainRow(const ErrCheckRow& row, const NameCheckContext& context)
{
    ErrExplanation out;
    // The resolver gets a copy, so the caller's row keeps its pattern and codes; the messages
    // below read the original.
    ErrCheckRow work = row;
    NameResolver resolver(context);
    out.kind = resolver.ClassifyRow(work, false);
    const QString open = QStringLiteral("種名『") + row.name;
    switch (out.kind) {
    case 1:
        out.message = open + QStringLiteral("』が見つかりません。\n種名を変更するか、\n「未掲載種」又は「未掲載異名」の登録をし再チェックして下さい。");
        break;
    case 2:
        out.entry = highestEntryWith(row.pattern, 1);
        // Without a matching entry the message stays empty and the panel shows the header alone.
        if (out.entry > 0)
            out.message = open + QStringLiteral("』が") + EntryKindWord(out.entry) + QStringLiteral("の") + nameCheckExplainEntryOf(out.entry).nameField +
                          QStringLiteral("で見つかりました。\n種名を置き換えますか？");
        break;
    case 3:
        out.message = open + QStringLiteral("』が複数見つかりました。\n一致する種を選択して下さい。");
        break;
    case 5:
        out.entry = highestEntryWith(row.pattern, 1);
        if (out.entry > 0) out.message = open + QStringLiteral("』が") + nameCheckExplainEntryOf(out.entry).nameField + QStringLiteral("で見つかりました。");
        break;
    case 6:
        out.message = open + QStringLiteral("』は【") + groupWord(context.group) + QStringLiteral("】に設定されていない種です。");
        break;
    case 7:
        out.entry = highestEntryWith(row.pattern, 9);
        if (out.entry > 0)
            out.message = open + QStringLiteral("』が") + nameCheckExplainEntryOf(out.entry).nameField + QStringLiteral("で見つかりましが、") +
                          QStringLiteral("【") + groupWord(context.group) + QStringLiteral("】に設定されていない種です。");
        break;
    default: break;
    }
    return out;
}

// Only shows controls and hides none, so the panel must be cleared beforehand, as SelectGridRow
// does.
int ShowRowExplanation(ErrCheckWindow& window, const ErrCheckRow& row, const QString& classText)
{
    const QString header = QStringLiteral("エラー種別 ： ") + classText;
    const ErrExplanation e = ExplainRow(row, window.session().context);
    if (e.kind == 1) {
        window.taisyo(3)->show();
        window.taisyo(4)->show();
    }
    FillChoices(window, row, e.kind, e.entry);
    window.explanation()->setText(e.message.isEmpty() ? header : header + QLatin1Char('\n') + e.message);
    return e.kind;
}

}  // namespace fendle
