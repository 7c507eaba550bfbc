#pragma once
// The output flags of a project's photos (All_Pic_Hyo_Flag): a modal dialog
// owned by the photo sheet that lists the photos joined with their
// T_写真出力フラグ row and saves the flag column.

#include <QDialog>
#include <cstdint>

class QPushButton;

namespace fendle {

class SpreadGrid;

class All_Pic_Hyo_Flag : public QDialog {
    Q_OBJECT
public:
    explicit All_Pic_Hyo_Flag(QWidget* owner = nullptr);

    enum Col { cWrite = 1, cSeiri, cDate, cTiku, cKyori1, cKyori2, cTaisyo, cTitle, cSetumei, cFile, cSeiri2, cTikuCode,
               cTaisyoCode, cTName, cPhotoCd, cPhotoCdName, cSerial, cFlag, kCols = cFlag };

    SpreadGrid* SS_Seiri = nullptr;
    QPushButton* Command1[2] = {};  // 0 保存, 1 終了

    int ListedRows() const { return listed_; }
    int PhotoRows() const { return photos_; }
    // 保存: writes the flags of the listed photos; false (保存 stays enabled) on failure.
    bool SaveClicked();

protected:
    void reject() override;

private:
    void fill();

    int32_t gyomu_ = 0;
    int listed_ = 0;
    int photos_ = 0;
};

// Shows the dialog modally over owner.
void RunPhotoFlagDialog(QWidget* owner);

}  // namespace fendle
