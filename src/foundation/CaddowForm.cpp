/*
 * Shows the keys of the two settings files in one window and writes them back as a set. The
 * constructor builds the widgets and then loads the files; every change by the person passes
 * through entered(), which marks the field and makes the form dirty. Two sets steer the rest: the
 * files that could not be read and the fields entered since loading. holdsValue() combines them,
 * and both the check for missing paths and the saving ask it. Creating a data set just fills the
 * fields, so its paths reach the files through a later save, which closing the window offers while
 * the form is dirty.
 */
#include "foundation/CaddowForm.h"

#include "foundation/DatabaseSet.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "platform/os/FileOps.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

const QString kTitle = QStringLiteral("Fendle 環境設定");

// Holds the one replacement picker shared by all forms of the process. It is empty until
// SetPathPickerForTest fills it.
PathPicker& picker()
{
    static PathPicker p;
    return p;
}

// A replacement picker answers in place of the dialogs, so no dialog opens while one is set. Kind
// 0 asks for an existing file and any other kind for a folder; an empty result means cancelled.
QString Pick(QWidget* parent, int kind, const QString& title, const QString& start)
{
    if (picker()) return picker()(kind, title, start);
    if (kind == 0)
        return QFileDialog::getOpenFileName(parent, title, start, QStringLiteral("データベース (*.mdb);;すべてのファイル (*)"));
    return QFileDialog::getExistingDirectory(parent, title, start);
}

}  // namespace

// Passing an empty function brings the real dialogs back.
void SetPathPickerForTest(PathPicker p) { picker() = std::move(p); }

// folder_ is kept with a slash at its end because the file names are appended to it directly:
// "/opt/app" becomes "/opt/app/", and the settings path "/opt/app/TovDB.ini".
CaddowForm::CaddowForm(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(folder.endsWith(u'/') ? folder : folder + u'/')
{
    setObjectName(QStringLiteral("Caddow"));
    setWindowTitle(kTitle);
    auto* lay = new QVBoxLayout(this);
    auto* where = new QLabel(QStringLiteral("設定ファイルの場所: ") + QDir::toNativeSeparators(folder_), this);
    lay->addWidget(where);

    auto* dbBox = new QGroupBox(QStringLiteral("データベース（TovDB.ini）"), this);
    auto* dbGrid = new QGridLayout(dbBox);
    // The last argument is the picker's kind, 0 for a database file and 1 for a folder. The label
    // also becomes part of the object name of the button beside the field.
    Input = addPath(dbGrid, 0, QStringLiteral("入力ＤＢ"), 0);
    Syukei = addPath(dbGrid, 1, QStringLiteral("集計ＤＢ"), 0);
    Output = addPath(dbGrid, 2, QStringLiteral("出力ＤＢ"), 0);
    Master = addPath(dbGrid, 3, QStringLiteral("マスタＤＢ"), 0);
    Mokuroku = addPath(dbGrid, 4, QStringLiteral("目録ＤＢ"), 0);
    lay->addWidget(dbBox);

    auto* sysBox = new QGroupBox(QStringLiteral("フォルダとシステム（TovSys.ini）"), this);
    auto* sysGrid = new QGridLayout(sysBox);
    DataPath = addPath(sysGrid, 0, QStringLiteral("写真用フォルダ"), 1);
    ChkPath = addPath(sysGrid, 1, QStringLiteral("データ交換フォルダ"), 1);
    sysGrid->addWidget(new QLabel(QStringLiteral("版"), sysBox), 2, 0);
    Systemflag = new QComboBox(sysBox);
    Systemflag->setObjectName(QStringLiteral("Systemflag"));
    // Each item's data equals its index. Loading selects by index and saving writes the data, so
    // the two must stay equal if items are added or moved.
    Systemflag->addItem(QStringLiteral("河川版"), 0);
    Systemflag->addItem(QStringLiteral("ダム湖版"), 1);
    sysGrid->addWidget(Systemflag, 2, 1);
    InpAssist = new QCheckBox(QStringLiteral("入力支援を使う"), sysBox);
    InpAssist->setObjectName(QStringLiteral("InpAssist"));
    sysGrid->addWidget(InpAssist, 3, 1);
    const auto addText = [&](int row, const QString& label, const QString& name) {
        sysGrid->addWidget(new QLabel(label, sysBox), row, 0);
        auto* e = new QLineEdit(sysBox);
        e->setObjectName(name);
        sysGrid->addWidget(e, row, 1);
        // textEdited is sent for typing but not for setText(), so filling the field from the file
        // does not mark it as entered.
        connect(e, &QLineEdit::textEdited, this, [this, e] { entered(e); });
        return e;
    };
    BCode = addText(4, QStringLiteral("前回の調査項目（BCode）"), QStringLiteral("BCode"));
    GCode = addText(5, QStringLiteral("前回の業務コード（GCode）"), QStringLiteral("GCode"));
    SDate = addText(6, QStringLiteral("前回の調査年度（SDate）"), QStringLiteral("SDate"));
    // activated and, below, clicked are likewise sent for the person's action and not for
    // setCurrentIndex() or setChecked(). With currentIndexChanged or toggled, loading would mark
    // these fields.
    connect(Systemflag, &QComboBox::activated, this, [this] { entered(Systemflag); });
    connect(InpAssist, &QCheckBox::clicked, this, [this] { entered(InpAssist); });
    lay->addWidget(sysBox);

    auto* buttons = new QHBoxLayout;
    CreateButton = new QPushButton(QStringLiteral("新しいデータフォルダを作成..."), this);
    CreateButton->setObjectName(QStringLiteral("CreateButton"));
    SaveButton = new QPushButton(QStringLiteral("保存"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CloseButton = new QPushButton(QStringLiteral("閉じる"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(CreateButton);
    buttons->addStretch();
    buttons->addWidget(SaveButton);
    buttons->addWidget(CloseButton);
    lay->addLayout(buttons);
    connect(CreateButton, &QPushButton::clicked, this, &CaddowForm::pickCreateFolder);
    connect(SaveButton, &QPushButton::clicked, this, [this] { SaveSettingsFiles(); });
    // close() passes through closeEvent(), so this button asks about unsaved changes just as the
    // window frame does.
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);

    resize(720, 520);
    // Has to come last: it writes into the widgets made above.
    LoadSettingsFiles();
}

// Builds one row of label, field and picker button and returns the field. The lambdas capture by
// value because they run long after this call has ended.
QLineEdit* CaddowForm::addPath(QGridLayout* grid, int row, const QString& label, int kind)
{
    // The grid was made with its group box as parent, so this is the box, which becomes the owner
    // of the row's widgets.
    QWidget* owner = grid->parentWidget();
    grid->addWidget(new QLabel(label, owner), row, 0);
    auto* edit = new QLineEdit(owner);
    grid->addWidget(edit, row, 1);
    auto* pick = new QPushButton(QStringLiteral("参照..."), owner);
    grid->addWidget(pick, row, 2);
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { entered(edit); });
    connect(pick, &QPushButton::clicked, this, [this, edit, label, kind] {
        const QString chosen = Pick(this, kind, label, edit->text());
        // A cancelled picker keeps the old text and does not make the form dirty.
        if (chosen.isEmpty()) return;
        edit->setText(kind == 1 ? os::WithSlash(chosen.trimmed()) : chosen);
        // setText() sends no textEdited, so a picked path must be marked here; otherwise it would
        // be left out of the save when its file was unreadable.
        entered(edit);
    });
    edit->setProperty("pathKind", kind);
    pick->setObjectName(label + QStringLiteral("_参照"));
    return edit;
}

void CaddowForm::entered(const QWidget* field)
{
    entered_.insert(field);
    dirty_ = true;
}

// The five database fields belong to the database settings file and every other field to the
// system one. If the database file was unreadable and the person typed just Input, Input gives
// true and Syukei false. The path must be built exactly as in LoadSettingsFiles, since it is
// compared as text with the entries of unread_.
bool CaddowForm::holdsValue(const QWidget* field) const
{
    const bool ofDb = field == Input || field == Syukei || field == Output || field == Master || field == Mokuroku;
    const QString file = folder_ + QString::fromLatin1(ofDb ? kDbIniName : kSysIniName);
    return !unread_.contains(file) || entered_.contains(field);
}

void CaddowForm::LoadSettingsFiles()
{
    // What a save cut off left is settled first: both files new or both as they were.
    QString why;
    // A failed settling is reported, but loading goes on with the files as they stand.
    if (!SettleSettingsFiles(folder_, &why))
        MessageService::show(QStringLiteral("前回中断した設定ファイルの保存の後始末ができませんでした。\r\n") + why, vbExclamation, kTitle);
    const QString sys = folder_ + QString::fromLatin1(kSysIniName);
    const QString db = folder_ + QString::fromLatin1(kDbIniName);
    // A file that stands but cannot be read gives its keys' defaults, as a
    // missing one does: said, so that no field passes for its value.
    unread_.clear();
    // Values about to be loaded replace what was entered, so the old marks must go too.
    entered_.clear();
    QStringList unreadLines;
    const std::pair<QString, QString> files[] = {
        {sys, QStringLiteral("写真用フォルダ、データ交換フォルダ、版、入力支援、前回の調査項目・業務コード・調査年度")},
        {db, QStringLiteral("入力ＤＢ、集計ＤＢ、出力ＤＢ、マスタＤＢ、目録ＤＢ")}};
    // The unreadable files are collected first, so that one box names both of them with the fields
    // each one concerns.
    for (const auto& [file, fields] : files) {
        QString reason;
        if (ini::ProfileFileReadable(file, &reason)) continue;
        unread_ << file;
        unreadLines << QStringLiteral("設定ファイル[%1]を読めませんでした（%2）。\r\n%3は、このファイルから読めていません（空欄か既定の値です）。")
                           .arg(QDir::toNativeSeparators(file), reason, fields);
    }
    if (!unreadLines.isEmpty())
        MessageService::show(unreadLines.join(QStringLiteral("\r\n\r\n")) +
                                 QStringLiteral("\r\n\r\nファイルを読めるようにしてから、設定ウィンドウを開き直してください。"),
                             vbExclamation, kTitle);
    const auto read = [](const QString& file, const char* section, const char* key, const QString& def) {
        return ReadIniValue(file, QString::fromLatin1(section), QString::fromLatin1(key), def);
    };
    Input->setText(read(db, "DataBase", "Input", QString()));
    Syukei->setText(read(db, "DataBase", "Syukei", QString()));
    Output->setText(read(db, "DataBase", "Output", QString()));
    Master->setText(read(db, "DataBase", "Master", QString()));
    Mokuroku->setText(read(db, "DataBase", "Mokuroku", QString()));
    DataPath->setText(read(sys, "Path", "DataPath", QString()));
    ChkPath->setText(read(sys, "Path", "ChkPath", QString()));
    BCode->setText(read(sys, "LastData", "BCode", QStringLiteral("000000")));
    GCode->setText(read(sys, "LastData", "GCode", QStringLiteral("0")));
    SDate->setText(read(sys, "LastData", "SDate", QString::number(QDate::currentDate().year())));
    // Just "1" selects the second edition; any other text, a missing key included, falls back to
    // the first.
    Systemflag->setCurrentIndex(read(sys, "System", "Systemflag", QStringLiteral("0")) == QLatin1String("1") ? 1 : 0);
    InpAssist->setChecked(read(sys, "System", "InpAssist", QStringLiteral("0")) == QLatin1String("1"));
    // The fields now show what was loaded, so there is nothing to save.
    dirty_ = false;
}

// An empty path counts as missing and is listed as "入力ＤＢ []". The kind of entry matters as well: a
// folder named in a database field is missing, and so is a file named in a folder field.
QStringList CaddowForm::MissingItems() const
{
    QStringList missing;
    const std::pair<QLineEdit*, QString> files[] = {{Input, QStringLiteral("入力ＤＢ")},
                                                    {Syukei, QStringLiteral("集計ＤＢ")},
                                                    {Output, QStringLiteral("出力ＤＢ")},
                                                    {Master, QStringLiteral("マスタＤＢ")},
                                                    {Mokuroku, QStringLiteral("目録ＤＢ")}};
    // A field of a file that could not be read holds no value of it: not asked about.
    for (const auto& [edit, label] : files) {
        const QString p = edit->text().trimmed();
        if (holdsValue(edit) && (p.isEmpty() || !QFileInfo(p).isFile())) missing << label + QStringLiteral(" [") + p + u']';
    }
    const std::pair<QLineEdit*, QString> folders[] = {{DataPath, QStringLiteral("写真用フォルダ")},
                                                      {ChkPath, QStringLiteral("データ交換フォルダ")}};
    for (const auto& [edit, label] : folders) {
        const QString p = edit->text().trimmed();
        if (holdsValue(edit) && (p.isEmpty() || !QFileInfo(p).isDir())) missing << label + QStringLiteral(" [") + p + u']';
    }
    return missing;
}

// The checks run before anything is written. dirty_ is cleared just on the way to true, so after a
// refusal, a "no" or a failed write the form still counts as unsaved, and closeEvent relies on the
// result to keep the window open.
bool CaddowForm::SaveSettingsFiles()
{
    // numbers first: the programs refuse settings whose numbers do not convert
    const std::pair<QLineEdit*, QString> numbers[] = {{GCode, QStringLiteral("前回の業務コード")},
                                                      {SDate, QStringLiteral("前回の調査年度")}};
    for (const auto& [edit, label] : numbers) {
        bool ok = false;
        // The number itself is not used here, just ok. An empty field or "12a" does not convert
        // and is refused, while " 12 " passes after trimming.
        edit->text().trimmed().toLong(&ok);
        if (!ok) {
            MessageService::show(label + QStringLiteral("は整数で入力してください。"), vbCritical, kTitle);
            edit->setFocus();
            return false;
        }
    }
    // An empty text passes, since the loop then has no character to refuse.
    const QString b = BCode->text().trimmed();
    for (QChar c : b) {
        if (c != u'0' && c != u'1') {
            MessageService::show(QStringLiteral("前回の調査項目は 0 と 1 だけで入力してください。"), vbCritical, kTitle);
            BCode->setFocus();
            return false;
        }
    }

    const QStringList missing = MissingItems();
    if (!missing.isEmpty()) {
        const QString text = QStringLiteral("次のファイル・フォルダが見つかりません。\r\n\r\n") + missing.join(QStringLiteral("\r\n")) +
                             QStringLiteral("\r\n\r\nこのまま保存しますか？");
        // The second button, No, is the default, so pressing Enter goes back to the form without
        // saving.
        if (MessageService::show(text, vbExclamation | vbYesNo | vbDefaultButton2, kTitle) != vbYes) return false;
    }

    const QString db = folder_ + QString::fromLatin1(kDbIniName);
    // Both files go in together (WriteSettingsFiles): both hold every new
    // value, or (not written) both are as they were and the box says which;
    // a pair in place that the disk did not confirm is saved, and said with
    // the rest.
    // Of a file that could not be read at opening only what the person
    // entered is written: the other fields hold no value of it, and would
    // write the defaults over its values once it can be read.
    struct Entry {
        // The field is what holdsValue() is asked about; section, key and value are what is
        // written when it says yes.
        const QWidget* field;
        const char* section;
        const char* key;
        QString value;
    };
    // Values are normalised on the way out. Folders get their closing slash, and the two numbers
    // are written from the converted value, so " 007 " is saved as "7".
    const Entry sysEntries[] = {
        {DataPath, "Path", "DataPath", os::WithSlash(DataPath->text().trimmed())},
        {ChkPath, "Path", "ChkPath", os::WithSlash(ChkPath->text().trimmed())},
        {BCode, "LastData", "BCode", b},
        {GCode, "LastData", "GCode", QString::number(GCode->text().trimmed().toLong())},
        {SDate, "LastData", "SDate", QString::number(SDate->text().trimmed().toLong())},
        {Systemflag, "System", "Systemflag", QString::number(Systemflag->currentData().toInt())},
        {InpAssist, "System", "InpAssist", InpAssist->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
    };
    const Entry dbEntries[] = {
        {Input, "DataBase", "Input", Input->text().trimmed()},
        {Syukei, "DataBase", "Syukei", Syukei->text().trimmed()},
        {Output, "DataBase", "Output", Output->text().trimmed()},
        {Master, "DataBase", "Master", Master->text().trimmed()},
        {Mokuroku, "DataBase", "Mokuroku", Mokuroku->text().trimmed()},
    };
    // The lists may be shorter than the tables above, or even empty: a file unreadable at loading
    // contributes just its entered fields.
    std::vector<ini::ProfileEntry> sysValues, dbValues;
    for (const Entry& e : sysEntries)
        if (holdsValue(e.field)) sysValues.push_back({QString::fromLatin1(e.section), QString::fromLatin1(e.key), e.value});
    for (const Entry& e : dbEntries)
        if (holdsValue(e.field)) dbValues.push_back({QString::fromLatin1(e.section), QString::fromLatin1(e.key), e.value});
    QString said;
    // said can be filled on success too, so the return value alone tells whether the files were
    // written.
    if (!WriteSettingsFiles(folder_, sysValues, dbValues, &said)) {
        MessageService::show(QStringLiteral("設定ファイルを書き込めませんでした。\r\n") + said, vbCritical, kTitle);
        return false;
    }

    // read back: what the programs will see
    const QString check = ReadIniValue(db, QStringLiteral("DataBase"), QStringLiteral("Input"), QStringLiteral("\x01"));
    // Input is compared as a sample of what was written, and skipped when it was not part of the
    // save. An absent key is accepted if the field is empty, as both then mean no path.
    if (holdsValue(Input) && check != Input->text().trimmed() && !(check == QStringLiteral("\x01") && Input->text().trimmed().isEmpty())) {
        MessageService::show(QStringLiteral("設定ファイルを書き込めませんでした。\r\n") + folder_, vbCritical, kTitle);
        return false;
    }
    dirty_ = false;
    MessageService::show(QStringLiteral("設定を保存しました。") + (said.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + said),
                         said.isEmpty() ? vbInformation : vbExclamation, kTitle);
    return true;
}

// Checks for the source data, asks about existing files, makes the folders and builds the
// databases, in that order. The fields change after all of this has succeeded, so a failure leaves
// the form as it was, though folders already made stay on disk.
bool CaddowForm::CreateDataSet(const QString& folderIn)
{
    // The paths go into settings read later by other programs, so they must not depend on the
    // current directory: "set1" chosen under /home/u becomes /home/u/set1.
    const QString folder = QFileInfo(folderIn).absoluteFilePath();
    const QString dataDir = FindDataFolder();
    if (dataDir.isEmpty()) {
        MessageService::show(QStringLiteral("データベースの元になるデータ（data フォルダ）が見つかりません。"), vbCritical, kTitle);
        return false;
    }
    QStringList existing;
    // Looks for each database file by name in the target folder, so the question appears just when
    // at least one is already there.
    for (DbRole role : DatabaseRoles())
        if (QFileInfo::exists(folder + u'/' + DatabaseFileName(role))) existing << DatabaseFileName(role);
    if (!existing.isEmpty()) {
        const QString text = QStringLiteral("次のファイルは既にあります。既にあるファイルはそのまま使います。\r\n\r\n") +
                             existing.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n続けますか？");
        if (MessageService::show(text, vbQuestion | vbYesNo, kTitle) != vbYes) return false;
    }
    QString error;
    // mkpath also succeeds for a folder that already exists, so running this again on the same
    // folder gets past this step.
    if (!QDir().mkpath(folder) || !QDir().mkpath(folder + QStringLiteral("/Data")) ||
        !QDir().mkpath(folder + QStringLiteral("/Chk"))) {
        MessageService::show(QStringLiteral("フォルダを作成できません。\r\n") + folder, vbCritical, kTitle);
        return false;
    }
    if (!BuildDatabaseSet(folder, dataDir, false, &error)) {
        MessageService::show(QStringLiteral("データベースを作成できませんでした。\r\n") + error, vbCritical, kTitle);
        return false;
    }
    Input->setText(folder + u'/' + DatabaseFileName(DbRole::Input));
    Syukei->setText(folder + u'/' + DatabaseFileName(DbRole::Aggregation));
    Output->setText(folder + u'/' + DatabaseFileName(DbRole::Output));
    Master->setText(folder + u'/' + DatabaseFileName(DbRole::Master));
    Mokuroku->setText(folder + u'/' + DatabaseFileName(DbRole::Catalog));
    DataPath->setText(folder + QStringLiteral("/Data/"));
    ChkPath->setText(folder + QStringLiteral("/Chk/"));
    const QWidget* made[] = {Input, Syukei, Output, Master, Mokuroku, DataPath, ChkPath};
    // setText() marks nothing, so the seven fields are marked here. This makes the form dirty and
    // lets the new paths be saved even when a settings file could not be read.
    for (const QWidget* field : made) entered(field);
    // In place, but the disk did not confirm it: said with the rest.
    MessageService::show(QStringLiteral("データフォルダを作成しました。「保存」で設定ファイルに書き込みます。\r\n") + folder +
                             (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error),
                         error.isEmpty() ? vbInformation : vbExclamation, kTitle);
    return true;
}

// The result of CreateDataSet is not needed here, as it shows its own box on failure.
void CaddowForm::pickCreateFolder()
{
    const QString chosen = Pick(this, 1, QStringLiteral("新しいデータフォルダ"), QDir::homePath());
    if (!chosen.isEmpty()) CreateDataSet(chosen);
}

void CaddowForm::closeEvent(QCloseEvent* e)
{
    if (dirty_) {
        const int a = MessageService::show(QStringLiteral("変更が保存されていません。保存しますか？"),
                                           vbQuestion | vbYesNoCancel, kTitle);
        // Cancel keeps the window open, and so does a Yes whose save did not go through, so the
        // entries are not lost. No falls through to accept() and drops the changes.
        if (a == vbCancel || (a == vbYes && !SaveSettingsFiles())) {
            e->ignore();
            return;
        }
    }
    e->accept();
}

}  // namespace fendle
