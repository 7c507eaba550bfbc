#include "checktool/shell/CheckWindows.h"

#include "checktool/checks/RunCheck.h"
#include "checktool/shell/ToolState.h"
#include "checktool/shell/ToolWindows.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace fendle::quandel {

namespace {

const char16_t* const kCaptions[2][4] = {
    {u"調査数量チェック", u"現地確認種数チェック", u"未掲載種チェック", u"入力データ一覧チェック"},
    {u"種コードチェック", u"調査データ整合性", u"機種依存文字", u"GIS整合性"},
};

// The hourglass while a check runs.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

QString CheckCaption(int family, int index)
{
    if (family < 0 || family > 1 || index < 0 || index > 3) return QString();
    return QString::fromUtf16(kCaptions[family][index]);
}

CheckWindow::CheckWindow(int family, QWidget* parent) : ProjectListWindow(parent), family_(family)
{
    setObjectName(family == 0 ? QStringLiteral("f_ChkSuryo") : QStringLiteral("f_ChkHinsitu"));
    setWindowTitle(family == 0 ? QStringLiteral("数量チェック") : QStringLiteral("品質チェック"));
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(CheckCaption(family, i), this);
        b->setObjectName(QStringLiteral("cmdCheck_%1").arg(i));
        b->setMinimumHeight(32);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdCheck_Click(i); });
        cmdCheck[static_cast<size_t>(i)] = b;
        buttonRow_->addWidget(b);
    }
    // The input-data list check is never run from the window.
    if (family == 0) cmdCheck[3]->hide();
    buttonRow_->addStretch(1);
    cmdExit = new QPushButton(QStringLiteral("閉じる"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setMinimumHeight(32);
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
    buttonRow_->addWidget(cmdExit);
}

void CheckWindow::cmdCheck_Click(int index)
{
    if (RefuseWhileRunning(windowTitle())) return;
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        MessageService::show(QStringLiteral("チェックを行うデータを選択してください。"), vbExclamation, windowTitle());
        return;
    }
    int32_t code = 0;
    if (!RowCode(rows.first(), code)) return;
    WaitCursor wait;
    RunCheck(family_, index, code, this);
}

void RegisterCheckWindows()
{
    RegisterToolWindow(QStringLiteral("f_ChkSuryo"), [] { return new CheckWindow(0); });
    RegisterToolWindow(QStringLiteral("f_ChkHinsitu"), [] { return new CheckWindow(1); });
}

}  // namespace fendle::quandel
