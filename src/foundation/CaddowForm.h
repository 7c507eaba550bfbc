#pragma once
// The settings program's window: every key of the two settings files of a
// program folder ("TovSys.ini", "TovDB.ini"), the edition as a choice, file
// and folder pickers, a warning about missing files and folders before
// saving, and the creation of a fresh database set and data folder in a
// chosen folder. The files keep the profile format the programs read.

#include <QSet>
#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QGridLayout;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace fendle {

// Answers a picker: kind 0 a database file, 1 a folder; returns "" when cancelled.
using PathPicker = std::function<QString(int kind, const QString& title, const QString& start)>;
void SetPathPickerForTest(PathPicker picker);

class CaddowForm : public QWidget {
    Q_OBJECT
public:
    // folder: where the settings files are (the program folder).
    explicit CaddowForm(const QString& folder, QWidget* parent = nullptr);

    // Reads both files into the fields (missing keys show their defaults),
    // what a save cut off left settled first (SettleSettingsFiles). A file
    // that stands but cannot be read (its mode, a folder under its name) is
    // named in a box with the reason: its fields show no value read from it.
    void LoadSettingsFiles();
    // Checks the numbers, warns about missing files and folders (the user may
    // go back) and writes both files as one set (WriteSettingsFiles): both
    // saved, or neither and the box says how they stand. True when written.
    // Of a file that could not be read at opening, only the fields the
    // person entered are asked about and written: the others hold no value
    // of the file.
    bool SaveSettingsFiles();
    // Builds a fresh database set with its photo ("Data") and exchange ("Chk")
    // folders in folder and puts their paths in the fields (not yet saved).
    bool CreateDataSet(const QString& folder);

    bool IsDirty() const { return dirty_; }
    QString SettingsFolder() const { return folder_; }

    // The fields, by key.
    QLineEdit* Input = nullptr;
    QLineEdit* Syukei = nullptr;
    QLineEdit* Output = nullptr;
    QLineEdit* Master = nullptr;
    QLineEdit* Mokuroku = nullptr;
    QLineEdit* DataPath = nullptr;
    QLineEdit* ChkPath = nullptr;
    QLineEdit* BCode = nullptr;
    QLineEdit* GCode = nullptr;
    QLineEdit* SDate = nullptr;
    QComboBox* Systemflag = nullptr;
    QCheckBox* InpAssist = nullptr;
    QPushButton* CreateButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // The missing files and folders of the fields, one line each.
    QStringList MissingItems() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLineEdit* addPath(QGridLayout* grid, int row, const QString& label, int kind);
    void pickCreateFolder();
    // Marks a field as holding what the person entered (typed, picked, made).
    void entered(const QWidget* field);
    // Whether a field holds a value to ask about and write: its file was
    // read at opening, or the person entered it.
    bool holdsValue(const QWidget* field) const;
    QString folder_;
    bool dirty_ = false;
    QStringList unread_;             // the settings files that could not be read at opening
    QSet<const QWidget*> entered_;  // the fields the person entered since opening
};

}  // namespace fendle
