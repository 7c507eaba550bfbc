/*
 * Shows and stores the map picture of a project, as a file name in a table and a file in the
 * project's picture folder. The window kind picks the table, subfolder and titles, and the rest is
 * shared. Typing or choosing a name goes through the text field's change signal, which redraws the
 * preview and enables saving; a chosen file is copied only at the save. An empty name at the save
 * removes the record. The save button's enabled state is the flag for unsaved changes, so code
 * that fills the field itself has to block the signal or reset the button.
 */
#include "projects/LocationMaps.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/FormPictures.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/MessageService.h"
#include "projects/GeoFormKit.h"
#include "projects/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace fendle {

void SetMapFilePickerForTest(MapFilePicker p) { SetPictureFilePicker(std::move(p)); }

All_TikuItizu::All_TikuItizu(Kind kind, QWidget* parent) : FormStackWindow(parent), kind_(kind)
{
    switch (kind) {
    case Kind::District:
        setObjectName(QStringLiteral("All_TikuItizu"));
        setWindowTitle(QStringLiteral("調査地区位置図"));
        break;
    case Kind::Colony:
        setObjectName(QStringLiteral("SyudanBunpuZu"));
        setWindowTitle(QStringLiteral("集団分布地位置図"));
        break;
    case Kind::Hunting:
        setObjectName(QStringLiteral("Cho_SyuryoItizu"));
        setWindowTitle(QStringLiteral("鳥類の狩猟及び保護等に関する位置図"));
        break;
    }
    for (auto*& l : Label2) l = new QLabel(this);
    Text3 = new QLineEdit(this);
    Text3->setMaxLength(kMaxFileName);
    Img_Photo = new QLabel(this);
    Img_Photo->setMinimumSize(480, 340);
    Img_Photo->setAlignment(Qt::AlignCenter);
    Img_Photo->setFrameShape(QFrame::Box);
    Cmd_File = new QPushButton(QStringLiteral("ファイル参照"), this);
    cmdClear = new QPushButton(QStringLiteral("クリア"), this);
    Command1[0] = MakePictureButton(PictureStore::SaveButton, QStringLiteral("保存(&S)"), this);
    Command1[1] = MakePictureButton(PictureStore::ExitButton, QStringLiteral("終了"), this);
    Command1[2] = MakePictureButton(PictureStore::DeleteButton, QStringLiteral("削除(&D)"), this);
    for (int i = 0; i < 3; ++i) Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));

    auto* head = new QGridLayout;
    head->addWidget(Label2[0], 0, 0, 1, 2);
    head->addWidget(new QLabel(QStringLiteral("業務名"), this), 1, 0);
    head->addWidget(Label2[1], 1, 1);
    head->addWidget(new QLabel(QStringLiteral("調査年度"), this), 2, 0);
    head->addWidget(Label2[2], 2, 1);
    head->setColumnStretch(1, 1);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("ファイル名"), this));
    file->addWidget(Text3, 1);
    file->addWidget(Cmd_File);
    file->addWidget(cmdClear);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[2]);
    buttons->addStretch();
    buttons->addWidget(Command1[1]);
    auto* top = new QVBoxLayout(this);
    top->addLayout(head);
    top->addLayout(file);
    top->addWidget(Img_Photo, 1);
    top->addLayout(buttons);
    // The hunting area map shows the two title pictures crosswise.
    if (kind == Kind::Hunting) AddTitlePictures(this);

    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& name) {
        Command1[0]->setEnabled(true);
        Command1[2]->setEnabled(true);
        showPicture(name, false);
    });
    connect(Cmd_File, &QPushButton::clicked, this, [this] { ChooseFile(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { ClearName(); });
    connect(Command1[0], &QPushButton::clicked, this, [this] {
        if (!SaveMapPicture()) return;
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(true);
        QString name;
        // Reads the stored name back and shows the picture from the project folder, in place of
        // the preview from the chosen path. The signal is blocked because the change handler would
        // enable the save button again.
        if (load(name)) {
            const QSignalBlocker block(Text3);
            Text3->setText(name);
            showPicture(name, false);
        }
    });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteMap(); });
}

// A new Kind needs its own case here and in SubFolder; without one it would end up at the hunting
// table and folder.
QString All_TikuItizu::TableName() const
{
    switch (kind_) {
    case Kind::District: return QStringLiteral("T_調査地区位置図");
    case Kind::Colony: return QStringLiteral("T_集団分布地位置図");
    case Kind::Hunting: break;
    }
    return QStringLiteral("T_鳥類狩猟位置図");
}

QString All_TikuItizu::SubFolder() const
{
    switch (kind_) {
    case Kind::District: return QStringLiteral("Tiku");
    case Kind::Colony: return QStringLiteral("SyudanBunpu");
    case Kind::Hunting: break;
    }
    return QStringLiteral("Syuryo");
}

// Can be empty when the project's management number does not work as a folder name, so callers
// test it before use. They append the file name directly, which needs a trailing separator in the
// result.
QString All_TikuItizu::PictureFolder() const { return ProjectPictureFolder(SubFolder()); }

bool All_TikuItizu::HasPicture() const { return !Img_Photo->pixmap().isNull(); }

void All_TikuItizu::Form_Load()
{
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
    const GyomuInfo& g = CurrentGyomu;
    Label2[0]->setText(QString::number(g.業務コード));
    Label2[1]->setText(g.業務名);
    Label2[2]->setText(QString::number(g.調査年度) + QStringLiteral("年"));
    // Reduces a two-digit code to its tens digit, so 61 and 6 both give group 6.
    const int group = g.分野コード >= 10 ? g.分野コード / 10 : g.分野コード;
    const bool dam = AppConfig.Systemflag == 1;
    if (kind_ == Kind::District) {
        if (!dam && group == kBunyaBird) setWindowTitle(QStringLiteral("調査箇所位置図"));
        if (dam && group == 3 && g.種別コード == kSyubetuKihonzu) setWindowTitle(QStringLiteral("調査位置図"));
    } else if (kind_ == Kind::Colony && !dam && group == kBunyaBird) {
        setWindowTitle(QStringLiteral("重要種及び集団分布地位置図"));
    }
    QString name;
    if (load(name)) {
        Text3->setText(name);
        showPicture(name, false);
    } else {
        Command1[2]->setEnabled(false);
    }
    // Setting Text3 above fired the change handler, which enabled the save button; unless it is
    // switched off again, closing an untouched window would ask about discarding changes.
    Command1[0]->setEnabled(false);
}

// Returns true when the project has a record, even one with an empty name, and leaves name alone
// when it has none. Should there be several records, the last one read wins. A read error is
// reported and counts as no record.
bool All_TikuItizu::load(QString& name)
{
    RecordsetPtr rs;
    bool any = false;
    try {
        if (OpenRecordset(TableName(), rs, QStringLiteral("SELECT * FROM %1 WHERE 業務コード = ?").arg(TableName()), true, kRsReadOnly,
                          {CurrentGyomu.業務コード})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                name = rs->Fields(QStringLiteral("ファイル名")).StrOr();
                any = true;
            }
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        any = false;
    }
    CloseRecordset(rs);
    return any;
}

void All_TikuItizu::showPicture(const QString& name, bool fromChosen)
{
    Img_Photo->clear();
    if (name.isEmpty()) return;
    // A chosen file is not copied to the project folder until the save, so its preview comes from
    // the path it was picked at.
    if (fromChosen) {
        ShowPictureIn(Img_Photo, chosenPath_);
        return;
    }
    const QString folder = PictureFolder();
    // The change handler runs while the user types, so half-typed names come through here; a name
    // with a folder part is not looked up.
    if (!folder.isEmpty() && IsSinglePathComponent(name)) ShowPictureIn(Img_Photo, folder + name);
}

void All_TikuItizu::ChooseFile()
{
    const QString path = ChoosePictureFile(this, kMaxFileName);
    if (path.isEmpty()) return;
    const QString name = QFileInfo(path).fileName();
    // This fires the change handler, which looks for the name in the project folder. The path is
    // set after it, and the last call replaces that preview with the chosen file.
    Text3->setText(name);
    chosenPath_ = path;
    showPicture(name, true);
}

void All_TikuItizu::ClearName()
{
    Text3->setText(QString());
    Img_Photo->clear();
}

// Checks the name, then updates the record, copies the file and marks the table inside one
// transaction. The project's record is edited if present and added if not, and an empty name
// deletes it. On failure it returns false with nothing committed, and the button handler then
// leaves saving enabled.
bool All_TikuItizu::SaveMapPicture()
{
    const QString name = Text3->text();
    const QString folder = PictureFolder();
    if (!name.isEmpty()) {
        if (folder.isEmpty()) {
            ShowErrorMessage(QStringLiteral("調査管理番号がフォルダ名として使えないため、写真を保存できません。"), vbCritical);
            return false;
        }
        if (!IsStorablePictureName(name, kMaxFileName)) {
            ShowErrorMessage(QStringLiteral("ファイル名が正しくありません。フォルダを含まない25文字以内の名前にして下さい。"), vbCritical);
            FocusField(Text3);
            return false;
        }
    }
    const QString table = TableName();
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM %1 WHERE 業務コード = ?").arg(table), true, kRsDenyReadWrite,
                           {CurrentGyomu.業務コード})) {
            tx.rollback();
            return false;
        }
        if (!name.isEmpty()) {
            if (rs->Eof()) {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(CurrentGyomu.業務コード);
            } else {
                rs->Edit();
            }
            rs->Fields(QStringLiteral("ファイル名")) = Value(name);
            rs->Update();
        } else if (!rs->Eof()) {
            rs->Delete();
        }
        CloseRecordset(rs);
        // The chosen file is copied only under its own name: a name typed over
        // it names a picture already in the folder, which must not be replaced.
        const bool copyChosen = !chosenPath_.isEmpty() && QFileInfo(chosenPath_).fileName() == name;
        // With a.jpg chosen and the field left alone, the file is copied; after b.jpg is typed
        // over it, only the name is stored. The copy comes before the commit, so a failed copy
        // also undoes the record change.
        if (!name.isEmpty() && copyChosen && !CopyPictureInto(chosenPath_, folder, name)) {
            tx.rollback();
            return false;
        }
        if (!MarkTableUpdated(table, -1)) {
            tx.rollback();
            return false;
        }
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    return true;
}

// Deletes the record at once after the confirmation, even with unsaved edits in the name field. If
// the deletion fails or is cancelled, the window keeps its contents.
void All_TikuItizu::DeleteMap()
{
    if (MsgBox(QStringLiteral("削除します。"), vbCritical | vbOKCancel, QStringLiteral("削除")) != vbOK) return;
    const QString table = TableName();
    if (!DeleteRecords(table, QStringLiteral("SELECT * FROM %1 WHERE 業務コード = ?").arg(table), -1, true, -1,
                       {CurrentGyomu.業務コード}))
        return;
    {
        // Nothing is left to save: the emptied name is no change of the user's.
        const QSignalBlocker block(Text3);
        Text3->setText(QString());
    }
    Img_Photo->clear();
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
}

void All_TikuItizu::Form_QueryUnload(bool& cancel)
{
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

void All_TikuItizu::keyPressEvent(QKeyEvent* e)
{
    if (EnterMovesFocus(this, e)) return;
    FormStackWindow::keyPressEvent(e);
}

// One class serves three window names; the kind passed here matches the object name the
// constructor sets for it.
void RegisterTikuIchizuWindows()
{
    RegisterModelessWindow(QStringLiteral("All_TikuItizu"), [] { return new All_TikuItizu(All_TikuItizu::Kind::District); });
    RegisterModelessWindow(QStringLiteral("SyudanBunpuZu"), [] { return new All_TikuItizu(All_TikuItizu::Kind::Colony); });
    RegisterModelessWindow(QStringLiteral("Cho_SyuryoItizu"), [] { return new All_TikuItizu(All_TikuItizu::Kind::Hunting); });
}

}  // namespace fendle
