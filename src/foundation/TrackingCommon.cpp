/*
 * Supplies the table-name folding, group digit, edition test and time stamp that the tracking and
 * survey-setting code build on.
 */
#include "foundation/TrackingCommon.h"

#include "foundation/Settings.h"
#include "platform/db/Database.h"

namespace fendle {

namespace {
std::function<QDateTime()>& clockHook()
{
    static std::function<QDateTime()> hook;
    return hook;
}
}  // namespace

QString CanonicalTableText(const QString& name)
{
    QString out = name;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // The full-width forms lie 0xFEE0 above ASCII: "１" is 0xFF11, which gives 0x31, "1". The
        // full-width space lies outside that range and is handled separately.
        if (u >= 0xFF01 && u <= 0xFF5E) c = QChar(static_cast<char16_t>(u - 0xFEE0));
        else if (u == 0x3000) c = QChar(u' ');
    }
    return out.trimmed();
}

int GroupDigit(int code)
{
    // A negative code gives 0, which is no group; 123 goes through 12 to 1.
    if (code < 0) return 0;
    while (code >= 10) code /= 10;
    return code;
}

bool IsDamEdition() { return AppConfig.Systemflag == 1; }

QString CheckedInputTable(const QString& name)
{
    if (!AppDb.InputDb) throw DbError(kJetObjectClosed, QStringLiteral("入力DBが開かれていません。"));
    return AppDb.InputDb->CheckedTableName(CanonicalTableText(name));
}

QDateTime TrackingNow()
{
    const auto& hook = clockHook();
    QDateTime now = hook ? hook() : QDateTime::currentDateTime();
    // Stored to the second; comparisons read the stored values.
    return now.addMSecs(-now.time().msec());
}

void SetTrackingClockForTest(std::function<QDateTime()> clock) { clockHook() = std::move(clock); }

}  // namespace fendle
