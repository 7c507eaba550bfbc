#pragma once
// The pictures a form keeps in the project's folder, <photo folder>/
// <調査管理番号>/<sub folder>/<file name>: the district and colony location
// maps (All_TikuItizu: "Tiku", "SyudanBunpu"), the fishery summary map
// (Gyo_Soukatuzu: "Jizen"), the bird hunting-area map ("Syuryo"). The folder
// is used only when 調査管理番号 is one path component, a file name only when
// it is one path component; a chosen file is copied to a temporary name in
// the folder and renamed over the target only when the form's row is written,
// so the row and the file are kept or dropped together.

#include <QString>

class QLabel;

namespace fendle {

// <photo folder>/<調査管理番号>/<subFolder>/; empty when 調査管理番号 is not
// one path component.
QString ProjectPictureFolder(const QString& subFolder);

// Whether a file name can be stored: one path component of at most maxChars.
bool IsStorablePictureName(const QString& name, int maxChars);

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

    // Copies source to a temporary name in folder (made when missing). With
    // askOverwrite, another file of that name asks "上書きしますか？" first.
    Result Stage(const QString& source, const QString& folder, const QString& name, bool askOverwrite);
    // Renames the staged copy over the target; true when nothing was staged.
    // False (the box shown) when the rename failed.
    bool Commit();

private:
    QString temp_;
    QString target_;
};

}  // namespace fendle
