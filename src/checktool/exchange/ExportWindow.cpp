/*
 * Lets the user pick projects in the inherited list, choose an output folder and write those
 * projects out as data file sets. The constructor adds its controls to layouts the base window has
 * already built, and the 出力 button then follows the list's selection. A click runs the refusal and
 * confirmation steps first, then collects project codes from the rows and hands them to
 * ExportMain, whose result decides the closing message.
 */
#include "checktool/exchange/ExportWindow.h"

#include "checktool/exchange/CsvWriter.h"
#include "checktool/exchange/ExportRun.h"
#include "checktool/shell/FolderPicker.h"
#include "checktool/shell/ToolState.h"
#include "checktool/shell/ToolWindows.h"
#include "foundation/Settings.h"
#include "platform/os/FileOps.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

namespace fendle::quandel {

f_Export::f_Export(QWidget* parent) : ProjectListWindow(parent)
{
    setObjectName(QStringLiteral("f_Export"));
    setWindowTitle(QStringLiteral("調査データファイル出力"));
    SetMultiSelect(true);

    Frame2 = new QGroupBox(QStringLiteral("出力先フォルダ"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* row = new QHBoxLayout(Frame2);
    txtPath = new QLineEdit(Frame2);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    cmdPath = new QPushButton(QStringLiteral("参照"), Frame2);
    cmdPath->setObjectName(QStringLiteral("cmdPath"));
    row->addWidget(txtPath, 1);
    row->addWidget(cmdPath);
    // Goes in before the last item root_ already holds, so that item keeps its place at the
    // bottom.
    root_->insertWidget(root_->count() - 1, Frame2);

    cmdExport = new QPushButton(QStringLiteral("出力"), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdExport->setMinimumHeight(32);
    cmdExport->setEnabled(false);
    cmdExit = new QPushButton(QStringLiteral("閉じる"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setMinimumHeight(32);
    buttonRow_->addStretch(1);
    buttonRow_->addWidget(cmdExport);
    buttonRow_->addWidget(cmdExit);

    connect(cmdPath, &QPushButton::clicked, this, [this] { cmdPath_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
    // Selection changes that are not clicks, such as by keyboard, reach the button through this
    // signal.
    if (ssList->selectionModel())
        connect(ssList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SetExportEnabled(); });
}

void f_Export::InitListExtras() { txtPath->setText(AppConfig.ChkPath); }

void f_Export::SetExportEnabled() { cmdExport->setEnabled(!SelectedRows().isEmpty()); }

void f_Export::cmdPath_Click()
{
    const QString folder = os::WithSlash(GetSHBFolderName(this, txtPath->text(), Frame2->title()).trimmed());
    if (folder.isEmpty()) return;
    txtPath->setText(folder);
}

void f_Export::cmdExport_Click()
{
    if (RefuseWhileRunning(windowTitle())) return;
    if (SelectedRows().size() > 1 &&
        MsgBox(QStringLiteral("複数のファイルが選択されています。\r\n一括処理しますか？"), vbYesNo | vbExclamation,
               QStringLiteral("一括処理の確認")) != vbYes)
        return;
    // Override cursors stack, so this call needs its matching restore; ExportSelected's early
    // returns all come back through it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ExportSelected();
    QApplication::restoreOverrideCursor();
}

void f_Export::ExportSelected()
{
    // Element 0 is a filler and real codes start at index 1: two usable rows give a size of 3.
    ExportCodeList codes(1, 0);
    for (int row : SelectedRows()) {
        if (ssList->GetText(kColKanriNo, row).trimmed().isEmpty()) continue;
        int32_t code = 0;
        if (RowCode(row, code)) codes.push_back(code);
    }
    const QString folder = txtPath->text().trimmed();
    // The path must end in a slash, so a folder typed by hand without one is refused even if it
    // exists.
    if (folder.isEmpty() || !folder.endsWith(u'/') || !QFileInfo(folder).isDir()) {
        MsgBox(QStringLiteral("出力先フォルダが不正です。"), vbExclamation, windowTitle());
        return;
    }
    // Only the filler is left when no row gave a code, and the export ends without a message.
    if (codes.size() < 2) return;
    const bool ok = ExportMain(codes, folder, this, true);
    QString text = ok ? QStringLiteral("終了しました。") : QStringLiteral("中断しました。");
    if (const long bad = ExportUnrepresentableCount(); bad > 0)
        text += QStringLiteral("\r\n\r\nShift-JISで表せない文字が%1文字あり、「?」で出力しました。\r\n詳しくは出力ログをご覧ください。").arg(bad);
    MsgBox(text, ok ? vbInformation : vbCritical, windowTitle());
}

void f_Export::closeEvent(QCloseEvent* e)
{
    // Stored as typed, untrimmed and unchecked; ExportSelected does both when the path is used.
    AppConfig.ChkPath = txtPath->text();
    ProjectListWindow::closeEvent(e);
}

void RegisterExportWindows()
{
    RegisterToolWindow(QStringLiteral("f_Export"), [] { return new f_Export; });
}

}  // namespace fendle::quandel
