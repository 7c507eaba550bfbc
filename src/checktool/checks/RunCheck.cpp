// Placeholder of the check runner: the checks themselves are not built yet,
// so every check button tells the user so and nothing is run or written.

#include "checktool/checks/RunCheck.h"

#include "checktool/shell/CheckWindows.h"
#include "platform/ui/MessageService.h"

namespace fendle::quandel {

QString CheckNotAvailableText(const QString& caption)
{
    return QStringLiteral("「") + caption + QStringLiteral("」はまだ利用できません。この版には含まれていません。");
}

bool RunCheck(int family, int index, int32_t code, QWidget* owner)
{
    Q_UNUSED(code);
    MessageService::show(CheckNotAvailableText(CheckCaption(family, index)), vbInformation,
                         owner ? owner->windowTitle() : QString());
    return false;
}

}  // namespace fendle::quandel
