/*
 * Lists the current edition's projects that have a check history row and prints the forms of the
 * selected ones. The overrides supply the base list with its condition and joined query, and
 * refresh the print button when the list is filled or clicked. printMode_ is used by both the
 * query and ChkPrintMain, so the forms come from the same kind of history row as the list.
 * PrintSelected collects the codes, sets the output, prints and gives the output back, in that
 * order.
 */
#include "checktool/verify/PrintWindow.h"

#include "checktool/verify/CheckPrint.h"
#include "checktool/verify/VerifyWindows.h"
#include "foundation/Settings.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>

namespace fendle::quandel {

namespace {

const QString kHistory = QStringLiteral("一次チェック履歴");

}  // namespace

f_Print::f_Print(QWidget* parent) : ProjectListWindow(parent)
{
    setObjectName(QStringLiteral("f_Print"));
    setWindowTitle(QStringLiteral("照査結果の印刷"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetMultiSelect(true);
    buttonRow_->addStretch(1);
    cmdPrint = new QPushButton(QStringLiteral("結果印刷"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setMinimumSize(110, 32);
    cmdPrint->setEnabled(false);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { PrintSelected(); });
    buttonRow_->addWidget(cmdPrint);
    cmdExit = new QPushButton(QStringLiteral("閉じる"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setMinimumSize(110, 32);
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
    buttonRow_->addWidget(cmdExit);
    setFixedSize(size());
    // Rows chosen with the keyboard enable the button as a click does.
    if (ssList->selectionModel())
        connect(ssList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SetPrintEnabled(); });
}

void f_Print::showEvent(QShowEvent* e)
{
    ProjectListWindow::showEvent(e);
    // Centred at the first show only, so a window the user has moved keeps its place when shown
    // again.
    if (centred_) return;
    centred_ = true;
    CentreOnOwner(this);
}

// Before this runs the mode is 0, which GetGyomuData treats like mode 2 and would look for 履歴分類コード
// 2.
void f_Print::InitListExtras() { printMode_ = 1; }

QString f_Print::BunyaCondition(int box) const
{
    // Both tables of the join have 分野コード: the project table's is meant.
    QString condition = ProjectListWindow::BunyaCondition(box);
    const QString column = QStringLiteral("分野コード");
    // Replaces the first occurrence only: with a project table T, "分野コード=1" becomes "T.分野コード=1".
    condition.replace(condition.indexOf(column), column.size(), ProjectTableName() + u'.' + column);
    return condition;
}

bool f_Print::GetGyomuData(GyomuDataList& list, const QString& filter)
{
    const QString t = ProjectTableName();
    // The brackets around filter matter: AND binds tighter than OR, so an OR inside it would
    // otherwise let in rows of another mode or edition. The two placeholders are filled in order,
    // 履歴分類コード first, then システムモード.
    const QString sql = QStringLiteral("SELECT ") + t + QStringLiteral(".*,履歴分類コード,最終出力日 ") + QStringLiteral("FROM ") + t +
                        QStringLiteral(" INNER JOIN ") + kHistory + QStringLiteral(" ON ") + t + QStringLiteral(".業務コード=") +
                        kHistory + QStringLiteral(".業務コード ") + QStringLiteral("WHERE 履歴分類コード=?") +
                        QStringLiteral(" AND 調査管理番号 Is Not Null") + QStringLiteral(" AND システムモード=?") +
                        QStringLiteral(" AND (") + filter + QStringLiteral(") ") + QStringLiteral("ORDER BY 最終出力日 DESC,") + t +
                        QStringLiteral(".調査年度 DESC,") + t + QStringLiteral(".分野コード,種別コード,") + t +
                        QStringLiteral(".業務コード DESC");
    return ReadGyomuList(list, t, sql, {Value(printMode_ == 1 ? 1 : 2), Value(AppConfig.Systemflag)});
}

void f_Print::SetPrintEnabled() { cmdPrint->setEnabled(!SelectedRows().isEmpty()); }

void f_Print::PrintSelected()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) return;
    if (rows.size() > 1 &&
        MessageService::show(QStringLiteral("複数のファイルが選択されています。") + QStringLiteral("\r\n") +
                                 QStringLiteral("一括処理しますか？"),
                             vbExclamation | vbYesNo, QStringLiteral("一括処理の確認")) != vbYes)
        return;
    // The selected rows in list order; a row without 調査管理番号 is not printed.
    std::vector<int32_t> codes(1, 0);
    for (int row : rows) {
        int32_t code = 0;
        // A row whose code RowCode cannot give is left out too, without a message.
        if (ssList->GetText(kColKanriNo, row).isEmpty() || !RowCode(row, code)) continue;
        codes.push_back(code);
    }
    // Element 0 is the unused one, so size 1 means nothing to print. Three selected rows, one of
    // them without a number, give size 3 and two forms.
    if (codes.size() < 2) return;
    // Chosen once ahead of the batch, so that all forms go to the same output. Once this succeeds,
    // EndPrintOutput has to follow.
    if (!BeginPrintOutput(this)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printed = ChkPrintMain(codes, printMode_, this);
    // Restored before the closing message, so the user does not answer it under a wait cursor.
    QApplication::restoreOverrideCursor();
    EndPrintOutput();
    if (printed)
        MessageService::show(QStringLiteral("終了しました。"), vbInformation, windowTitle());
    else
        MessageService::show(QStringLiteral("中断しました。"), vbCritical, windowTitle());
}

}  // namespace fendle::quandel
