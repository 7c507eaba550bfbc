#pragma once

#include "foundation/ErrorBox.h"
// The photo sheet of a project (All_Pic_Hyo): one row per photograph in
// T_写真表 with its output-flag row in T_写真出力フラグ, and the JPEG files in
// the project's photo folder (DataPath & 調査管理番号 & "/Photo/"), which the
// report sheets read by the stored file name.
//
// The grid is a list to choose a row; the row shown is edited in the panel.

#include "foundation/FormStack.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class PictureCopy;

class DateEdit;
class NumberEdit;
class SpreadGrid;
class UnlistedCodes;

// The photo folder of the open project, ending in "/". False (and an empty
// folder) when 調査管理番号 cannot be one folder name: empty, ".", "..", or
// holding a separator.
bool ProjectPhotoFolder(QString& folder);
// The longest picked file name the sheet stores (extension included).
inline constexpr int kMaxPhotoFileName = 25;

// The file picker of ファイル参照: returns the chosen path, empty on cancel.
// Tests replace it; the default shows the Qt file dialog.
using PhotoFilePicker = std::function<QString(QWidget* owner, const QString& title, const QString& folder, const QString& filter)>;
void SetPhotoFilePickerForTest(PhotoFilePicker picker);
// The name the species-name input assistant offers (empty: none): the
// program's assistant (GetAssistText), or the provider a test sets.
using PhotoAssistProvider = std::function<QString(bool sendEscape)>;
void SetSpeciesAssistProvider(PhotoAssistProvider provider);
QString SpeciesAssistText(bool sendEscape);

class All_Pic_Hyo : public FormStackWindow {
    Q_OBJECT
public:
    explicit All_Pic_Hyo(QWidget* parent = nullptr);

    enum Col {
        cNo = 1, cDate, cTiku, cKyori1, cKyori2, cTaisyo, cTaisyoEtc, cKubun, cTitle, cSetumei, cFile,
        cSeiri, cTikuCode, cTaisyoCode, cKubunCode, cTName, cSName, cSCode, cMokuroku, kCols = cMokuroku
    };

    SpreadGrid* SS_Seiri = nullptr;
    QGroupBox* Frame3 = nullptr;
    NumberEdit* Num_Seiri = nullptr;
    DateEdit* imDate1 = nullptr;
    QComboBox* Cmb_tiku = nullptr;
    QLineEdit* Txt_TName = nullptr;
    NumberEdit* Num_Kyori[2] = {};
    QComboBox* Cmb_Taisyo = nullptr;
    QLineEdit* Text4 = nullptr;
    QComboBox* Cmb_SKubun = nullptr;
    QLineEdit* Txt_SName = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Cmd_File = nullptr;
    QPushButton* cmdClear = nullptr;
    QLabel* Img_Photo = nullptr;
    QLabel* Label2[3] = {};
    QLabel* Lbl_Tiku = nullptr;
    QLabel* Lbl_TName = nullptr;
    QLabel* Lbl_Kyori = nullptr;
    QLabel* Lbl_Text4 = nullptr;
    QLabel* Lbl_SName = nullptr;
    QPushButton* Command1[3] = {};  // 0 保存, 1 終了, 2 行削除
    QPushButton* CmdOutFlag = nullptr;

    // The district tables of the open project's group (two for the base map).
    const QStringList& DistrictTables() const { return districtTables_; }
    const QString& SourcePath() const { return sourcePath_; }
    bool Loading() const { return loading_; }
    bool PreviewShown() const;

    // 保存: validates the panel and saves it into the active row.
    bool SaveClicked();
    // 行削除 of the active row.
    void DeleteClicked();
    // ファイル参照.
    void FileClicked();
    // 写真票出力設定 (the button stays hidden): the pre-save question, then the
    // flag dialog.
    void OutFlagClicked();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void markChanged();
    void fillDistricts();
    void fillGrid();
    void showRow(int row);
    void districtLookup();
    void preview();
    void clearPanel();
    bool validate(int row);
    bool save(int row);
    bool copyPhoto(PictureCopy& copy);
    void storePanel(int row);
    void tintRows();
    void applyTaisyoRule();
    void applyKubunRule();
    void onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    bool isBaseMap() const;

    QStringList districtTables_;
    int32_t gyomu_ = 0;
    int group_ = 0;
    int kind_ = 0;
    bool loading_ = false;
    // the district number, target position and shooting date of the row
    // shown that their boxes cannot show, kept as stored until changed
    UnlistedCodes* unlisted_ = nullptr;
    bool moving_ = false;
    QString sourcePath_;
    QString previewPath_;
};

}  // namespace fendle
