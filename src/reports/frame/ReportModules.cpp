/*
 * Keeps a name-to-function map that module files fill and the dispatch searches. The first
 * registration of a name stands until it is removed.
 */
#include "reports/frame/ReportModules.h"

#include <map>

namespace fendle {

namespace {

// Filled while the library loads (module files) and by tests; read by the dispatch.
std::map<QString, ReportEntryFn>& registry()
{
    // Built on first call, so a module registering during static initialization finds the map
    // ready whatever the order of files.
    static std::map<QString, ReportEntryFn> entries;
    return entries;
}

}  // namespace

bool RegisterReportModule(const QString& name, ReportEntryFn fn)
{
    if (name.isEmpty() || !fn) return false;
    return registry().emplace(name, std::move(fn)).second;
}

void UnregisterReportModule(const QString& name) { registry().erase(name); }

ReportEntryFn FindReportModule(const QString& name)
{
    const auto it = registry().find(name);
    return it == registry().end() ? ReportEntryFn() : it->second;
}

QStringList RegisteredReportModules()
{
    QStringList names;
    for (const auto& [name, fn] : registry()) names << name;
    return names;
}

ScopedReportModule::ScopedReportModule(const QString& name, ReportEntryFn fn)
    : name_(name), registered_(RegisterReportModule(name, std::move(fn)))
{
}

ScopedReportModule::~ScopedReportModule()
{
    // An object whose name was already taken leaves the other's registration alone.
    if (registered_) UnregisterReportModule(name_);
}

}  // namespace fendle
