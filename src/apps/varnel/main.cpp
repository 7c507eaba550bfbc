// Varnel: the main program.

#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/c_Log_40.h"
#include "platform/ui/MessageService.h"
#include "reports/frame/c_Tabulon_40.h"

#include <QApplication>

using namespace fendle;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnel"));
    c_Log_40 log;
    log.setLogFile(AppPath() + QStringLiteral("/Input.log"));
    log.setLogFlag(true);
    SetAppLog(&log);
    if (!LoadSettings()) return 1;
    c_Tabulon_40 report;
    report.SetAppFolder(AppPath());
    MessageService::show(QStringLiteral("メイン画面はまだ利用できません。（この版には業務一覧画面が含まれていません）"),
                         vbInformation, QStringLiteral("Varnel"));
    SetAppLog(nullptr);
    return 0;
}
