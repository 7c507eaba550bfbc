/*
 * Brings a chosen JPEG into a project's picture folder and shows it in a label. The path picked by
 * the user goes through name checks, then PictureCopy copies it to a temporary file beside the
 * target, and Commit renames that file into place. Stage must therefore come before Commit, with
 * the caller's own row written between or around them. Failures are shown in a box here, so
 * callers only have to act on the result.
 */
#include "projects/PictureFile.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "platform/ui/MessageService.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>


namespace fendle {

namespace {

PictureFilePicker& pictureFilePicker()
{
    // An empty function tests as false, which is how ChoosePictureFile knows to open the Qt
    // dialog.
    static PictureFilePicker p;
    return p;
}

const QString kPictureFilter = QStringLiteral("写真ファイル (*.JPG *.JPEG *.jpg *.jpeg *.Jpg *.Jpeg)");

bool isJpegName(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg");
}

// An empty array means the file could not be opened or read; a readable file, even one of zero
// bytes, gives 32 bytes.
QByteArray digestOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return QByteArray();
    return h.result();
}

}  // namespace

void SetPictureFilePicker(PictureFilePicker p) { pictureFilePicker() = std::move(p); }

QString ChoosePictureFile(QWidget* owner, int maxChars)
{
    const QString title = QStringLiteral("写真ファイル参照");
    const QString path = pictureFilePicker() ? pictureFilePicker()(owner, title, GetPhotoFolder(), kPictureFilter)
                                  : QFileDialog::getOpenFileName(owner, title, GetPhotoFolder(), kPictureFilter);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return QString();
    const QString name = QFileInfo(path).fileName();
    // The extension counts too: "abc.jpg" has 7 characters.
    if (name.size() > maxChars) {
        MsgBox(QStringLiteral("ファイル名が長すぎます。ファイル名を%1文字以内に変更してから再度選択して下さい。").arg(maxChars), vbExclamation);
        return QString();
    }
    // The filter only narrows what a dialog lists, so the suffix of the returned path is tested
    // again.
    if (!isJpegName(name)) {
        MsgBox(QStringLiteral("JPEGファイル（.jpg / .jpeg）を選択して下さい。"), vbExclamation);
        return QString();
    }
    return path;
}

bool SamePictureContent(const QString& a, const QString& b)
{
    // Sizes are compared first, so files of different length are never hashed.
    if (!QFileInfo(a).isFile() || !QFileInfo(b).isFile() || QFileInfo(a).size() != QFileInfo(b).size()) return false;
    const QByteArray da = digestOf(a);
    // Two unreadable files would both give an empty digest and compare equal without the first
    // test.
    return !da.isEmpty() && da == digestOf(b);
}

QString ProjectPictureFolder(const QString& subFolder)
{
    const QString number = CurrentGyomu.調査管理番号;
    if (!IsSinglePathComponent(number)) return QString();
    return os::WithSlash(GetPhotoFolder()) + number + u'/' + subFolder + u'/';
}

bool IsStorablePictureName(const QString& name, int maxChars) { return IsSinglePathComponent(name) && name.size() <= maxChars; }

void ShowPictureIn(QLabel* label, const QString& path)
{
    label->clear();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    QPixmap pm;
    if (!pm.load(path)) return;
    // Fits the label's size at this moment and keeps the proportions: a 4000x3000 picture in a
    // 200x200 label becomes 200x150.
    label->setPixmap(pm.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

PictureCopy::~PictureCopy() = default;

PictureCopy::Result PictureCopy::Stage(const QString& source, const QString& folder, const QString& name, bool askOverwrite)
{
    // Drops what an earlier Stage left, so that a Commit after an early return here cannot place
    // the previous picture.
    temp_.remove();
    target_.clear();
    if (!QDir().mkpath(folder)) {
        ShowErrorMessage(QStringLiteral("フォルダを作成できません。") + folder, vbCritical);
        return Result::Failed;
    }
    // Plain concatenation: folder must already end in "/".
    const QString dest = folder + name;
    const QString real = QFileInfo(source).canonicalFilePath();
    if (real.isEmpty()) {
        ShowErrorMessage(QStringLiteral("写真ファイルが見つかりません。") + source, vbCritical);
        return Result::Failed;
    }
    if (QFileInfo::exists(dest)) {
        // Canonical paths resolve links and "..", so a file picked from the folder itself is
        // recognised however its path is written. This comes before the question, as a picture
        // needs no overwriting by itself.
        if (QFileInfo(dest).canonicalFilePath() == real) return Result::Unchanged;
        if (askOverwrite &&
            ShowErrorMessage(nullptr,
                             QStringLiteral("同一ファイル名 [") + name + QStringLiteral("] が既に存在します。") + QStringLiteral("\r\n") +
                                 QStringLiteral("上書きしますか？"),
                             vbYesNo | vbCritical) != vbYes)
            return Result::Kept;
    }
    QString why;
    if (!temp_.create(dest, os::Temporary::Kind::File, &why) || !temp_.copyFrom(real, &why)) {
        temp_.remove();
        ShowErrorMessage(QStringLiteral("写真ファイルをコピーできません。") + dest + QStringLiteral("\r\n") + why, vbCritical);
        return Result::Failed;
    }
    target_ = dest;
    return Result::Staged;
}

bool PictureCopy::Commit()
{
    if (!temp_.isOpen()) return true;
    // The copy is on the disk before it takes the picture's name (removed when not).
    QString why;
    const os::ReplaceResult placed = temp_.replace(&why);
    switch (placed) {
    case os::ReplaceResult::Done: return true;
    case os::ReplaceResult::PlacedNotSynced:
        // The picture is replaced: the row that names it is written too, and
        // the warning is shown as the replace words it.
        ShowErrorMessage(why, vbExclamation);
        return true;
    // Here the value means the rename did not happen, unlike Stage's result of the same name, so
    // it falls through to the error box.
    case os::ReplaceResult::Unchanged: break;
    }
    ShowErrorMessage(QStringLiteral("写真ファイルをコピーできません。") + target_ + QStringLiteral("\r\n") + why, vbCritical);
    return false;
}

bool CopyPictureInto(const QString& source, const QString& folder, const QString& name)
{
    PictureCopy copy;
    const PictureCopy::Result r = copy.Stage(source, folder, name, false);
    // With askOverwrite false, Kept cannot occur. Unchanged reaches Commit with nothing staged,
    // which counts as success.
    return r != PictureCopy::Result::Failed && copy.Commit();
}

}  // namespace fendle
