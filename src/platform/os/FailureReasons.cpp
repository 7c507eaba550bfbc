#include "platform/os/FailureReasons.h"

#include <QDir>
#include <cerrno>
#include <system_error>

namespace fendle::os {

QString ErrnoText(int error)
{
    // The reasons a surveyor meets most, in the words of the boxes they stand
    // in; any other keeps the system's own text.
    switch (error) {
    case ENOENT: return QStringLiteral("ファイルまたはフォルダが見つかりません");
    case EACCES:
    case EPERM: return QStringLiteral("アクセスが許可されていません");
    case EISDIR: return QStringLiteral("フォルダです");
    case ENOTDIR: return QStringLiteral("フォルダではありません");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("ディスクの空きが足りません");
    case EROFS: return QStringLiteral("読み取り専用の場所です");
    case EIO: return QStringLiteral("ディスクの読み書きでエラーが起きました");
    default: return QString::fromStdString(std::generic_category().message(error));
    }
}

QString ShownPath(const QString& path) { return QDir::toNativeSeparators(path); }

bool FailWith(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

}  // namespace fendle::os
