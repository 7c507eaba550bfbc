#pragma once
// The fishery summary map of a fish project (Gyo_Soukatuzu): one JPEG file
// per project, its name in T_漁業遊漁実態及び主要魚種総括図 and the file copied
// into <photo folder>/<調査管理番号>/Jizen/. The row, the stamp and the copy
// (to a temporary name, then renamed) succeed or fail together.

#include "entry/common/EntryForm.h"

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

// The picture-file chooser of the form: the chosen path, empty when cancelled.
using SummaryMapFilePicker = std::function<QString(QWidget* owner, const QString& title, const QString& folder, const QString& filter)>;
void SetSummaryMapFilePickerForTest(SummaryMapFilePicker picker);

class Gyo_Soukatuzu : public EntryForm {
    Q_OBJECT
public:
    static constexpr int kMaxFileName = 25;
    explicit Gyo_Soukatuzu(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    QLineEdit* Text3 = nullptr;
    QLabel* Img_Photo = nullptr;
    QPushButton* Cmd_File = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 削除

    void InitForm();
    bool LoadMap();
    void ShowStoredMap();
    void PreviewMap(const QString& name, bool fromSource);
    void ClearMap();
    void ChooseFile();
    bool SaveMap();
    bool DeleteMap();
    void Command1_Click(int index) override;

    // <photo folder>/<調査管理番号>/Jizen/; empty when the number is not one path component.
    QString PictureFolder() const;
    bool HasPreview() const;
    QString StoredName() const { return stored_; }

protected:
    void Form_Load() override;

private:
    void build();
    void markEdited();

    QString stored_;
    QString chosenPath_;
    bool filling_ = false;
};

}  // namespace fendle
