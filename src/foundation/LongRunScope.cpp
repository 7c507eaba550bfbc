/*
 * Counts the living LongRunScope objects in one number for the process, so scopes may nest and
 * Active stays true until the last ends.
 */
#include "foundation/LongRunScope.h"

namespace fendle {

namespace {
int g_longRuns = 0;
}  // namespace

LongRunScope::LongRunScope() { ++g_longRuns; }
LongRunScope::~LongRunScope() { --g_longRuns; }
bool LongRunScope::Active() { return g_longRuns > 0; }

QString RunUnderWayCloseText()
{
    return QStringLiteral("処理を実行中のため、終了できません。") + QStringLiteral("\r\n") +
           QStringLiteral("実行中の処理が終わってから終了してください。");
}

}  // namespace fendle
