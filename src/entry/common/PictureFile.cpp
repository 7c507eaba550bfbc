/*
 * Finds a project's picture folder, shows pictures from it and brings a chosen file into it in two
 * steps. Stage copies the file to a temporary name beside its target, and Commit renames it into
 * place once the caller has written its row. A PictureCopy that goes away uncommitted removes its
 * temporary file.
 */
#include "entry/common/PictureFile.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/ui/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

#include <filesystem>
#include <system_error>

namespace fendle {

QString ProjectPictureFolder(const QString& subFolder)
{
    const QString number = CurrentGyomu.調査管理番号;
    if (!IsSinglePathComponent(number)) return QString();
    QString base = GetPhotoFolder();
    // "D:/photo", number 12 and "Tiku" give "D:/photo/12/Tiku/". The closing slash lets Stage
    // append the file name directly.
    if (!base.isEmpty() && !base.endsWith(u'/')) base += u'/';
    return base + number + u'/' + subFolder + u'/';
}

bool IsStorablePictureName(const QString& name, int maxChars) { return IsSinglePathComponent(name) && name.size() <= maxChars; }

void ShowPictureIn(QLabel* label, const QString& path)
{
    // Cleared first, so a missing or unreadable file does not leave the previous picture showing.
    label->clear();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    QPixmap pm;
    if (!pm.load(path)) return;
    label->setPixmap(pm.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

PictureCopy::~PictureCopy()
{
    if (!temp_.isEmpty()) QFile::remove(temp_);
}

PictureCopy::Result PictureCopy::Stage(const QString& source, const QString& folder, const QString& name, bool askOverwrite)
{
    // A second Stage drops the earlier copy, so one object holds at most one temporary file.
    if (!temp_.isEmpty()) QFile::remove(temp_);
    temp_.clear();
    target_.clear();
    if (!QDir().mkpath(folder)) {
        ShowErrorMessage(QStringLiteral("フォルダを作成できません。") + folder, vbCritical);
        return Result::Failed;
    }
    const QString dest = folder + name;
    const QString real = QFileInfo(source).canonicalFilePath();
    if (real.isEmpty()) {
        ShowErrorMessage(QStringLiteral("写真ファイルが見つかりません。") + source, vbCritical);
        return Result::Failed;
    }
    if (QFileInfo::exists(dest)) {
        // The chosen file is the target itself, perhaps through a link, so there is nothing to ask
        // or copy.
        if (QFileInfo(dest).canonicalFilePath() == real) return Result::Unchanged;
        if (askOverwrite &&
            ShowErrorMessage(nullptr,
                             QStringLiteral("同一ファイル名 [") + name + QStringLiteral("] が既に存在します。") + QStringLiteral("\r\n") +
                                 QStringLiteral("上書きしますか？"),
                             vbYesNo | vbCritical) != vbYes)
            return Result::Kept;
    }
    const QString temp = folder + QStringLiteral(".") + name + QStringLiteral(".copying");
    // QFile::copy refuses to overwrite, so a leftover temporary file would make it fail.
    QFile::remove(temp);
    if (!QFile::copy(real, temp)) {
        QFile::remove(temp);
        ShowErrorMessage(QStringLiteral("写真ファイルをコピーできません。") + dest, vbCritical);
        return Result::Failed;
    }
    temp_ = temp;
    target_ = dest;
    return Result::Staged;
}

bool PictureCopy::Commit()
{
    if (temp_.isEmpty()) return true;
    std::error_code ec;
    // This rename replaces an existing target, which QFile::rename would refuse to do.
    std::filesystem::rename(temp_.toStdString(), target_.toStdString(), ec);
    if (ec) {
        QFile::remove(temp_);
        temp_.clear();
        ShowErrorMessage(QStringLiteral("写真ファイルをコピーできません。") + target_, vbCritical);
        return false;
    }
    temp_.clear();
    return true;
}

}  // namespace fendle
