/*
 * Keeps the file name of the current project's summary picture and shows the picture. LoadMap
 * reads the name into stored_, ShowStoredMap puts it into the text field, and PreviewMap draws the
 * file from the project's picture folder. ChooseFile remembers a picked file's path in chosenPath_
 * and previews that file; SaveMap later copies it into the picture folder and writes the row.
 * chosenPath_ is filled only between a choice and the next successful save. filling_ marks text
 * set by the program, which must not count as an edit.
 */
#include "entry/fish/FishSummaryMap.h"

#include "entry/common/FormHeader.h"
#include "projects/PictureFile.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "projects/GeoFormKit.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

const QString kFishSummaryMapTable = QStringLiteral("T_漁業遊漁実態及び主要魚種総括図");
const QString kFilter = QStringLiteral("写真ファイル (*.JPG *.JPEG *.jpg *.jpeg)");

// Holds the replaceable file picker. It starts empty, which makes pickFile open the ordinary file
// dialog.
SummaryMapFilePicker& picker()
{
    static SummaryMapFilePicker p;
    return p;
}

QString pickFile(QWidget* owner, const QString& title, const QString& folder, const QString& filter)
{
    if (picker()) return picker()(owner, title, folder, filter);
    return QFileDialog::getOpenFileName(owner, title, folder, filter);
}

}  // namespace

// Handing in an empty picker brings the ordinary dialog back.
void SetSummaryMapFilePickerForTest(SummaryMapFilePicker p) { picker() = std::move(p); }

Gyo_Soukatuzu::Gyo_Soukatuzu(QWidget* parent)
    : EntryForm(QStringLiteral("Gyo_Soukatuzu"), QStringLiteral("漁業・遊漁実態及び主要魚種の総括図"), parent)
{
    // The summary map leaves the menu marks as they are.
    SetRefreshMenuOnClose(false);
    build();
}

void Gyo_Soukatuzu::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2, {0, 1, 2});
    auto* row = new QHBoxLayout;
    root->addLayout(row);
    row->addWidget(new QLabel(QStringLiteral("ファイル名"), this));
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setMaxLength(kMaxFileName);
    row->addWidget(Text3, 1);
    Cmd_File = new QPushButton(QStringLiteral("ファイル参照"), this);
    Cmd_File->setObjectName(QStringLiteral("Cmd_File"));
    row->addWidget(Cmd_File);
    cmdClear = new QPushButton(QStringLiteral("クリア"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    row->addWidget(cmdClear);
    Img_Photo = new QLabel(this);
    Img_Photo->setObjectName(QStringLiteral("Img_Photo"));
    Img_Photo->setMinimumSize(480, 320);
    Img_Photo->setAlignment(Qt::AlignCenter);
    Img_Photo->setFrameShape(QFrame::Box);
    root->addWidget(Img_Photo, 1);
    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    const QStringList buttonCaptions = {QStringLiteral("保存(&S)"), QStringLiteral("終了"), QStringLiteral("削除(&D)")};
    const int pictures[3] = {PictureStore::SaveButton, PictureStore::ExitButton, PictureStore::DeleteButton};
    for (int i : {0, 2, 1}) {  // 保存, 削除, then 終了 at the end of the row
        Command1[i] = MakePictureButton(pictures[i], buttonCaptions[i], this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        buttons->addWidget(Command1[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    SetSaveButton(Command1[0]);
    ShowTitlePictures();
    // A typed name is looked up in the project's picture folder. Text set under filling_ skips
    // both the edit mark and this preview.
    connect(Text3, &QLineEdit::textChanged, this, [this] {
        if (filling_) return;
        markEdited();
        PreviewMap(Text3->text(), false);
    });
    connect(Cmd_File, &QPushButton::clicked, this, [this] { ChooseFile(); });
    // Emptying the text clears the picture through the handler above, but a field that is already
    // empty raises no textChanged, so the picture is cleared here as well.
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        Text3->setText(QString());
        Img_Photo->clear();
    });
    resize(640, 520);
}

void Gyo_Soukatuzu::Form_Load()
{
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
    InitForm();
}

// 削除 is enabled only when the project has a row, even if that row holds no file name. 保存 stays off
// until the user edits something.
void Gyo_Soukatuzu::InitForm()
{
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[2]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    if (LoadMap()) {
        ShowStoredMap();
        Command1[2]->setEnabled(true);
    } else {
        Command1[2]->setEnabled(false);
    }
    Command1[0]->setEnabled(false);
}

QString Gyo_Soukatuzu::PictureFolder() const { return ProjectPictureFolder(QStringLiteral("Jizen")); }

// PreviewMap clears the label before it draws, and a cleared label has a null pixmap, so this
// tells whether a picture is really on show.
bool Gyo_Soukatuzu::HasPreview() const { return !Img_Photo->pixmap().isNull(); }

// Tells whether the project has a row, not whether it names a file: a Null name is read as empty
// and still gives true. Without a row stored_ keeps its former value, so callers test the result
// before using it.
bool Gyo_Soukatuzu::LoadMap()
{
    RecordsetPtr rs;
    bool found = false;
    try {
        if (!OpenRecordset(kFishSummaryMapTable, rs, QStringLiteral("SELECT * FROM ") + kFishSummaryMapTable + QStringLiteral(" WHERE 業務コード = ?"), false, kRsReadOnly,
                           {Value(static_cast<int>(CurrentGyomu.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            stored_ = rs->Fields(QStringLiteral("ファイル名")).StrOr();
            found = true;
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    return found;
}

// filling_ keeps this from counting as an edit. The textChanged handler then skips its preview
// too, so PreviewMap is called directly.
void Gyo_Soukatuzu::ShowStoredMap()
{
    filling_ = true;
    Text3->setText(stored_);
    filling_ = false;
    PreviewMap(stored_, false);
}

// With fromSource the picture comes from chosenPath_ and name is only tested for being empty;
// otherwise name is looked up in the picture folder. The box is cleared first, so an earlier
// picture does not stay beside a new name.
void Gyo_Soukatuzu::PreviewMap(const QString& name, bool fromSource)
{
    Img_Photo->clear();
    if (name.isEmpty()) return;
    if (fromSource) {
        ShowPictureIn(Img_Photo, chosenPath_);
        return;
    }
    const QString folder = PictureFolder();
    // A name that is more than a single path component is not looked up. Folder and name are
    // joined as they are, so PictureFolder has to end with a separator.
    if (!folder.isEmpty() && IsSinglePathComponent(name)) ShowPictureIn(Img_Photo, folder + name);
}

// Unlike the クリア button, this does not count as an edit, because filling_ holds back the
// textChanged handler.
void Gyo_Soukatuzu::ClearMap()
{
    filling_ = true;
    Text3->setText(QString());
    filling_ = false;
    Img_Photo->clear();
}

void Gyo_Soukatuzu::markEdited()
{
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

// Only remembers and shows the picked file; nothing is copied or written before SaveMap.
void Gyo_Soukatuzu::ChooseFile()
{
    const QString path = pickFile(this, QStringLiteral("写真ファイル参照"), GetPhotoFolder(), kFilter);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    const QString name = QFileInfo(path).fileName();
    // Checked before the name reaches Text3, whose maximum length would cut a longer one, so that
    // the field no longer matched the picked file.
    if (name.size() > kMaxFileName) {
        MsgBox(QStringLiteral("ファイル名が長すぎます。ファイル名を25文字以内に変更してから再度選択して下さい。"), vbExclamation);
        return;
    }
    chosenPath_ = path;
    Text3->setText(name);
    // Has to come after setText. A changed text makes the handler look in the picture folder,
    // where a newly picked file is not stored yet; this call then shows the picked file itself.
    PreviewMap(name, true);
}

// The order keeps file and row in step: check the name, stage the copy, write the row, put the
// copy in place, commit. An empty name is allowed; it skips the checks and the copy and stores
// Null.
bool Gyo_Soukatuzu::SaveMap()
{
    const QString name = Text3->text();
    const QString folder = PictureFolder();
    if (!name.isEmpty()) {
        if (folder.isEmpty()) {
            ShowErrorMessage(QStringLiteral("調査管理番号がフォルダ名として使えないため、総括図を保存できません。"), vbCritical);
            return false;
        }
        if (!IsStorablePictureName(name, kMaxFileName)) {
            ShowErrorMessage(QStringLiteral("ファイル名が正しくありません。フォルダを含まない25文字以内の名前にして下さい。"), vbCritical);
            FocusField(Text3);
            return false;
        }
    }
    // The copy goes to a temporary name first; it is renamed only once the row is written.
    PictureCopy copy;
    // Copies only when a file was picked since the last successful save; a loaded name, or one
    // typed without picking, is written by itself. A failed copy ends the save before the
    // transaction begins.
    if (!name.isEmpty() && !chosenPath_.isEmpty() && copy.Stage(chosenPath_, folder, name, true) == PictureCopy::Result::Failed) return false;
    const int p = static_cast<int>(CurrentGyomu.業務コード);
    try {
        WorkspaceTransaction tx;
        tx.require();
        const bool exists = vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM ") + kFishSummaryMapTable + QStringLiteral(" WHERE 業務コード = ?"),
                                                           {Value(p)})) > 0;
        long written;
        // The update names a single rowid, the project's lowest, so it changes one row even where
        // a project has several, and the count check below still holds.
        if (exists)
            written = AppDb.InputDb->Execute(QStringLiteral("UPDATE ") + kFishSummaryMapTable +
                                                 QStringLiteral(" SET ファイル名 = ? WHERE rowid = (SELECT Min(rowid) FROM ") + kFishSummaryMapTable +
                                                 QStringLiteral(" WHERE 業務コード = ?)"),
                                             {name.isEmpty() ? Value() : Value(name), Value(p)});
        else
            written = AppDb.InputDb->Execute(QStringLiteral("INSERT INTO ") + kFishSummaryMapTable + QStringLiteral(" (業務コード, ファイル名) VALUES (?, ?)"),
                                             {Value(p), name.isEmpty() ? Value() : Value(name)});
        if (written != 1) throw VbError(3021, QStringLiteral("総括図の行を書き込めませんでした。"));
        if (!MarkTableUpdated(kFishSummaryMapTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        // A copy that cannot be put in place rolls the row back (its box shown).
        if (!copy.Commit()) return false;
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // Reached only after the commit. Emptying chosenPath_ keeps the next save from copying the
    // same source again.
    stored_ = name;
    chosenPath_.clear();
    return true;
}

// False covers both a cancelled question and a failed delete, so the caller clears the form only
// on true.
bool Gyo_Soukatuzu::DeleteMap()
{
    if (MsgBox(QStringLiteral("削除します。"), vbCritical | vbOKCancel, QStringLiteral("削除")) != vbOK) return false;
    return DeleteRecords(kFishSummaryMapTable, QStringLiteral("SELECT * FROM ") + kFishSummaryMapTable + QStringLiteral(" WHERE 業務コード = ?"), -1, true, -1,
                         {Value(static_cast<int>(CurrentGyomu.業務コード))});
}

void Gyo_Soukatuzu::Command1_Click(int index)
{
    switch (index) {
    case 0:
        if (SaveMap()) {
            Command1[0]->setEnabled(false);
            Command1[2]->setEnabled(true);
            // Reads the row back and draws the stored copy in place of the picked source.
            // ShowStoredMap works under filling_, so 保存 stays disabled.
            if (LoadMap()) ShowStoredMap();
        }
        break;
    case 1: close(); break;
    case 2:
        if (DeleteMap()) {
            ClearMap();
            // Emptied together with the field, so stored_ does not go on naming the file of a
            // deleted row.
            stored_.clear();
            Command1[2]->setEnabled(false);
            Command1[0]->setEnabled(false);
        }
        break;
    default: break;
    }
}

}  // namespace fendle
