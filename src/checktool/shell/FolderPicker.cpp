#include "checktool/shell/FolderPicker.h"

#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "platform/os/FileOps.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace fendle::quandel {

namespace {

FolderChooser& chooser()
{
    static FolderChooser c;
    return c;
}

// The shell's result codes the tool names.
enum ShellResult : long {
    kShellOutOfMemory = 0,
    kShellFileNotFound = 2,
    kShellPathNotFound = 3,
    kShellAccessDenied = 5,
    kShellBadFormat = 11,
    kShellAssocIncomplete = 27,
    kShellNoAssoc = 31,
    kShellOk = 33,
};

}  // namespace

void SetFolderChooserForTest(FolderChooser c) { chooser() = std::move(c); }

QString GetSHBFolderName(QWidget* owner, const QString& initialFolder, const QString& title)
{
    const QString caption = title.isEmpty() ? QStringLiteral("フォルダを選択してください。") : title;
    QString chosen;
    if (chooser()) {
        chosen = chooser()(owner, initialFolder, caption);
    } else {
        chosen = QFileDialog::getExistingDirectory(owner, caption, initialFolder,
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    }
    if (chosen.isEmpty()) return QString();
    // The folder as the file system names it: no trailing separator but for the root.
    chosen = QDir::cleanPath(chosen);
    return chosen;
}

QString GetShellErrorText(long result)
{
    if (result > 32) return QString();
    switch (result) {
    case kShellOutOfMemory: return QStringLiteral("メモリまたはリソースが足りません。");
    case kShellFileNotFound: return QStringLiteral("ファイルが見つかりません。");
    case kShellPathNotFound: return QStringLiteral("パスが見つかりません。");
    case kShellAccessDenied: return QStringLiteral("アクセスは拒否されました。");
    case kShellBadFormat: return QStringLiteral("不正な形式の実行ファイルです。");
    case kShellAssocIncomplete: return QStringLiteral("関連付けが不完全です。");
    case kShellNoAssoc: return QStringLiteral("関連付けが指定されていません。");
    default: return QStringLiteral("ファイルを開けません。");
    }
}

QString ShellFileApp(QWidget* owner, const QString& filePath)
{
    Q_UNUSED(owner);
    const QString folder = os::SplitPath(filePath, 1);
    const QString name = os::SplitPath(filePath, 0);
    // A path without a folder is opened by name in the working folder.
    const QString full = folder.isEmpty() ? QDir::current().filePath(name) : folder + name;
    long result = kShellOk;
    const QFileInfo info(full);
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        result = kShellPathNotFound;
    else if (!info.exists() || info.isDir())
        result = kShellFileNotFound;
    else if (!info.isReadable())
        result = kShellAccessDenied;
    else if (!OpenWithDesktop(QUrl::fromLocalFile(info.absoluteFilePath())))
        result = kShellNoAssoc;
    return GetShellErrorText(result);
}

}  // namespace fendle::quandel
