#include "reports/frame/c_Tabulon_40.h"

#include "platform/ui/MessageService.h"

namespace fendle {

c_Tabulon_40::c_Tabulon_40() = default;
c_Tabulon_40::~c_Tabulon_40() = default;

bool c_Tabulon_40::SetAppFolder(const QString& folder)
{
    appFolder_ = folder;
    return true;
}

bool c_Tabulon_40::ShowXlsSelect(int32_t)
{
    MessageService::show(QStringLiteral("帳票出力はまだ利用できません。（この版には帳票出力画面が含まれていません）"),
                         vbInformation, QStringLiteral("帳票出力"));
    return false;
}

}  // namespace fendle
