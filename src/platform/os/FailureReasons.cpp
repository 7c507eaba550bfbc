#include "platform/os/FailureReasons.h"

#include <QDir>
#include <system_error>

namespace fendle::os {

QString ErrnoText(int error) { return QString::fromStdString(std::generic_category().message(error)); }

QString ShownPath(const QString& path) { return QDir::toNativeSeparators(path); }

bool FailWith(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

}  // namespace fendle::os
