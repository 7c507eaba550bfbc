// Quandel: the checking tool.

#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/LogFile.h"
#include "platform/ui/MessageService.h"

#include <QApplication>

using namespace fendle;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quandel"));
    if (!LoadSettings()) return 1;
    MessageService::show(QStringLiteral("チェックツールの画面はまだ利用できません。"), vbInformation,
                         QStringLiteral("Quandel"));
    return 0;
}
