#pragma once
// The registry of report modules: every module file registers its entry under
// the entry's name (A_Kiobunken, G_Ruteibunpuzu, …), and the dispatch by
// report ID finds the entries there by name. A name the dispatch table names
// but no module registered is answered by the placeholder entry.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace fendle {

// What a dispatcher hands an entry: the report part's 帳票名 as the sheet
// name; the two entries with more arguments also get the project's
// 業務コード and (K_DanmenChousa1) the number 3.
struct ReportEntryArgs {
    QString sheetName;
    int32_t gyomuCode = 0;
    int32_t number = 0;
};

// True when the part is complete (also when it wrote its no-data text),
// false on error or cancel. An entry never lets an exception escape.
using ReportEntryFn = std::function<bool(const ReportEntryArgs&)>;

// Registers fn under name; false (and nothing changed) when the name is
// taken. Module files do it at load time:
//   static const bool registered = RegisterReportModule(u"A_Kiobunken"_s, A_Kiobunken);
bool RegisterReportModule(const QString& name, ReportEntryFn fn);
// Removes a registration (tests that register an entry of their own).
void UnregisterReportModule(const QString& name);
// The registered entry, or an empty function.
ReportEntryFn FindReportModule(const QString& name);
QStringList RegisteredReportModules();

// Registers an entry for the lifetime of the object (tests).
class ScopedReportModule {
public:
    ScopedReportModule(const QString& name, ReportEntryFn fn);
    ~ScopedReportModule();
    ScopedReportModule(const ScopedReportModule&) = delete;
    ScopedReportModule& operator=(const ScopedReportModule&) = delete;
    bool registered() const { return registered_; }

private:
    QString name_;
    bool registered_;
};

}  // namespace fendle
