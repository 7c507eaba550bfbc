#pragma once
// The pictures a form keeps in the project's folder, <photo folder>/
// <調査管理番号>/<sub folder>/<file name>: the district and colony location
// maps (All_TikuItizu: "Tiku", "SyudanBunpu"), the fishery summary map
// (Gyo_Soukatuzu: "Jizen"), the bird hunting-area map ("Syuryo"). The folder
// is used only when 調査管理番号 is one path component, a file name only when
// it is one path component; a chosen file is copied into a temporary file
// beside its target (os::Temporary) and renamed over the target only when the
// form's row is written, so the row and the file are kept or dropped together.

#include "platform/os/FileSync.h"

#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace fendle {

// <photo folder>/<調査管理番号>/<subFolder>/; empty when 調査管理番号 is not
// one path component.
QString ProjectPictureFolder(const QString& subFolder);

// Whether a file name can be stored: one path component of at most maxChars.
bool IsStorablePictureName(const QString& name, int maxChars);

// The picture-file chooser: returns the chosen path, empty when cancelled.
// Tests put their own in place of the file dialog.
using PictureFilePicker = std::function<QString(QWidget* owner, const QString& title, const QString& folder, const QString& filter)>;
void SetPictureFilePicker(PictureFilePicker picker);

// "ファイル参照": the chooser opens on the photo folder; a JPEG whose name has
// at most maxChars characters gives its path, a longer name the warning
// "ファイル名が長すぎます。…" and another kind of file a warning, both an
// empty result, as does a cancel.
QString ChoosePictureFile(QWidget* owner, int maxChars);

// Whether the two files hold the same bytes (false when either is missing).
bool SamePictureContent(const QString& a, const QString& b);

// Shows the picture at path scaled into the label (cleared when it is
// missing or unreadable).
void ShowPictureIn(QLabel* label, const QString& path);

// A chosen picture on its way into the folder.
class PictureCopy {
public:
    enum class Result {
        Staged,     // copied to a temporary name, waiting for Commit
        Unchanged,  // the file already is the stored picture: nothing to copy
        Kept,       // an existing file of that name stays (the user said No)
        Failed,     // the copy failed (the box was shown)
    };

    PictureCopy() = default;
    PictureCopy(const PictureCopy&) = delete;
    PictureCopy& operator=(const PictureCopy&) = delete;
    // Removes a temporary copy that was not committed.
    ~PictureCopy();

    // Copies source into a temporary file in folder (made when missing). With
    // askOverwrite, another file of that name asks "上書きしますか？" first.
    Result Stage(const QString& source, const QString& folder, const QString& name, bool askOverwrite);
    // Renames the staged copy over the target; true when nothing was staged.
    // False (the box shown) when the rename failed and the earlier file stays.
    // True when the picture is in place, also when only its folder could not
    // be synced afterwards (a warning says so): the caller then writes the
    // row that names it, so the row and the file stay in step.
    bool Commit();

private:
    os::Temporary temp_;
    QString target_;
};

// Copies source into folder under name through a temporary copy renamed over
// the target (a file of that name is replaced); true when the file is there.
// Callers run it inside their row's transaction and commit only on success.
bool CopyPictureInto(const QString& source, const QString& folder, const QString& name);

}  // namespace fendle
