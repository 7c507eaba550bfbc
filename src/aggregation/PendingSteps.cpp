#include "aggregation/PendingSteps.h"

#include "aggregation/AggregationCommon.h"
#include "foundation/ProgressWindow.h"
#include "platform/ui/MessageService.h"

namespace fendle {

namespace {

int notAvailableYet(const QString& what)
{
    const QString text = what + QStringLiteral("はまだ利用できません。");
    AddProgressLine(text);
    SyuLog(QStringLiteral("  ") + text);
    return 1;
}

}  // namespace

int Syu_Mokuroku(int32_t) { return notAvailableYet(QStringLiteral("業務別目録の作成")); }

int Syo_SyuDataGet() { return notAvailableYet(QStringLiteral("調査結果の重要種・外来種の番号付け")); }

int Idou_SyuDataGet() { return notAvailableYet(QStringLiteral("移動中等の確認の重要種・外来種の番号付け")); }

int LoadNumberingException() { return notAvailableYet(QStringLiteral("ナンバリング例外の読み込み")); }

int HensyuMain()
{
    SyuLog(QStringLiteral("【編集】"));
    const QString text = QStringLiteral("帳票データの編集（出力DBの作成）はまだ利用できません。") + QStringLiteral("\r\n") +
                         QStringLiteral("集計DBへのコピーまでを行いました。");
    SyuLog(QStringLiteral("  ") + text);
    MsgBox(text, vbInformation, QStringLiteral("データ集計処理"));
    return -1;
}

}  // namespace fendle
