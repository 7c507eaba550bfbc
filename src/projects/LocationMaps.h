#pragma once
// The location-map pictures of a project: the district map (All_TikuItizu,
// T_調査地区位置図, folder "Tiku"), the colony map (SyudanBunpuZu,
// T_集団分布地位置図, folder "SyudanBunpu") and the bird hunting and
// protection area map (Cho_SyuryoItizu, T_鳥類狩猟位置図, folder "Syuryo"),
// one class. The picture file is
// copied into <photo folder>/<調査管理番号>/<folder>/ under its own name (at
// most 25 characters); the row and the copy succeed or fail together.

#include "foundation/FormStack.h"
#include "projects/PictureFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>

namespace fendle {

// The picture-file chooser: returns the chosen path, empty when cancelled.
using MapFilePicker = PictureFilePicker;
void SetMapFilePickerForTest(MapFilePicker picker);

class All_TikuItizu : public FormStackWindow {
    Q_OBJECT
public:
    enum class Kind { District, Colony, Hunting };
    explicit All_TikuItizu(Kind kind = Kind::District, QWidget* parent = nullptr);

    static constexpr int kMaxFileName = 25;

    std::array<QLabel*, 3> Label2{};
    QLineEdit* Text3 = nullptr;
    QLabel* Img_Photo = nullptr;
    QPushButton* Cmd_File = nullptr;
    QPushButton* cmdClear = nullptr;
    std::array<QPushButton*, 3> Command1{};  // 保存, 終了, 削除

    QString TableName() const;
    QString SubFolder() const;
    // <photo folder>/<調査管理番号>/<sub folder>/; empty when the number is not one path component.
    QString PictureFolder() const;
    bool HasPicture() const;

    void ChooseFile();
    void ClearName();
    bool SaveMapPicture();
    void DeleteMap();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool load(QString& name);
    void showPicture(const QString& name, bool fromChosen);

    Kind kind_;
    QString chosenPath_;
};

void RegisterTikuIchizuWindows();

}  // namespace fendle
