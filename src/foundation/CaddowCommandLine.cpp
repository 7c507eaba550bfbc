/*
 * Sorts the arguments into showing the window, creating a data set or refusing, and words the
 * refusal; the refused argument kept in the command decides which reason CaddowUsageText puts
 * before the usage line.
 */
#include "foundation/CaddowCommandLine.h"

namespace fendle {

namespace {
const QString kCreateDefault = QStringLiteral("--create-default");
}  // namespace

bool AsksForRunWithoutWindow(const QStringList& arguments) { return arguments.contains(kCreateDefault); }

CaddowCommand ReadCaddowArguments(const QStringList& given)
{
    // "-display NAME" is the X11 window system's; on another one (offscreen,
    // Wayland) the toolkit leaves it, and it is still not the program's.
    QStringList arguments;
    for (qsizetype i = 0; i < given.size(); ++i) {
        // The option is dropped together with its value. A "-display" at the end has no value, so
        // it stays and is refused like an unknown option.
        if ((given[i] == QLatin1String("-display") || given[i] == QLatin1String("--display")) && i + 1 < given.size()) {
            ++i;
            continue;
        }
        arguments << given[i];
    }
    CaddowCommand c;
    if (arguments.isEmpty()) return c;
    // From here on the command is a refusal until the exact form is matched.
    c.kind = CaddowCommand::Usage;
    if (arguments.front() != kCreateDefault) {
        c.refused = arguments.front();
    } else if (arguments.size() < 2 || arguments[1].trimmed().isEmpty()) {
        // The option itself stands as the refused argument when its folder is missing or blank;
        // CaddowUsageText tests for this.
        c.refused = kCreateDefault;
    } else if (arguments.size() > 2) {
        c.refused = arguments[2];
    } else {
        c.kind = CaddowCommand::CreateDefault;
        c.folder = arguments[1];
    }
    return c;
}

QString CaddowUsageText(const CaddowCommand& command)
{
    QString text;
    if (command.refused == kCreateDefault)
        text = QStringLiteral("caddow: --create-default にはデータを作るフォルダを指定してください。\n");
    else if (!command.refused.isEmpty())
        text = QStringLiteral("caddow: 引数 [%1] は使えません。\n").arg(command.refused);
    return text + QStringLiteral("caddow: usage: caddow (the settings window) or caddow --create-default DIR");
}

}  // namespace fendle
