#include "entry/fish/FishSummaryMap.h"

#include "entry/fish/FishSheetHeader.h"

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
#include <filesystem>
#include <system_error>

namespace fendle {

namespace {

const QString kTable = QStringLiteral("T_漁業遊漁実態及び主要魚種総括図");
const QString kFilter = QStringLiteral("写真ファイル (*.JPG *.JPEG *.jpg *.jpeg)");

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

void SetSummaryMapFilePickerForTest(SummaryMapFilePicker p) { picker() = std::move(p); }

Gyo_Soukatuzu::Gyo_Soukatuzu(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Gyo_Soukatuzu"));
    setWindowTitle(QStringLiteral("漁業・遊漁実態及び主要魚種の総括図"));
    setAttribute(Qt::WA_DeleteOnClose);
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
    for (int i = 0; i < 3; ++i) {
        Command1[i] = MakePictureButton(pictures[i], buttonCaptions[i], this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        buttons->addWidget(Command1[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    connect(Text3, &QLineEdit::textChanged, this, [this] {
        if (filling_) return;
        markEdited();
        PreviewMap(Text3->text(), false);
    });
    connect(Cmd_File, &QPushButton::clicked, this, [this] { ChooseFile(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        Text3->setText(QString());
        Img_Photo->clear();
    });
    resize(640, 520);
}

void Gyo_Soukatuzu::keyPressEvent(QKeyEvent* e)
{
    if (EnterMovesFocus(this, e)) return;
    FormStackWindow::keyPressEvent(e);
}

void Gyo_Soukatuzu::Form_Load()
{
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
    InitForm();
}

void Gyo_Soukatuzu::Form_QueryUnload(bool& cancel)
{
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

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

QString Gyo_Soukatuzu::PictureFolder() const
{
    const QString number = CurrentGyomu.調査管理番号;
    if (!IsSinglePathComponent(number)) return QString();
    QString base = GetPhotoFolder();
    if (!base.isEmpty() && !base.endsWith(u'/')) base += u'/';
    return base + number + QStringLiteral("/Jizen/");
}

bool Gyo_Soukatuzu::HasPreview() const { return !Img_Photo->pixmap().isNull(); }

bool Gyo_Soukatuzu::LoadMap()
{
    RecordsetPtr rs;
    bool found = false;
    try {
        if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM ") + kTable + QStringLiteral(" WHERE 業務コード = ?"), false, kRsReadOnly,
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

void Gyo_Soukatuzu::ShowStoredMap()
{
    filling_ = true;
    Text3->setText(stored_);
    filling_ = false;
    PreviewMap(stored_, false);
}

void Gyo_Soukatuzu::PreviewMap(const QString& name, bool fromSource)
{
    Img_Photo->clear();
    if (name.isEmpty()) return;
    QString path;
    if (fromSource) {
        path = chosenPath_;
    } else {
        const QString folder = PictureFolder();
        if (folder.isEmpty() || !IsSinglePathComponent(name)) return;
        path = folder + name;
    }
    if (!QFileInfo(path).isFile()) return;
    QPixmap pm;
    if (!pm.load(path)) return;
    Img_Photo->setPixmap(pm.scaled(Img_Photo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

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

void Gyo_Soukatuzu::ChooseFile()
{
    const QString path = pickFile(this, QStringLiteral("写真ファイル参照"), GetPhotoFolder(), kFilter);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    const QString name = QFileInfo(path).fileName();
    if (name.size() > kMaxFileName) {
        MsgBox(QStringLiteral("ファイル名が長すぎます。ファイル名を25文字以内に変更してから再度選択して下さい。"), vbExclamation);
        return;
    }
    chosenPath_ = path;
    Text3->setText(name);
    PreviewMap(name, true);
}

int Gyo_Soukatuzu::copyMapFile(const QString& folder, const QString& name, QString& temp)
{
    temp.clear();
    if (chosenPath_.isEmpty()) return 1;
    if (!QDir().mkpath(folder)) {
        ShowErrorMessage(QStringLiteral("フォルダを作成できません。") + folder, vbCritical);
        return -1;
    }
    const QString dest = folder + name;
    const QString source = QFileInfo(chosenPath_).canonicalFilePath();
    if (source.isEmpty()) {
        ShowErrorMessage(QStringLiteral("写真ファイルが見つかりません。") + chosenPath_, vbCritical);
        return -1;
    }
    if (QFileInfo::exists(dest)) {
        if (QFileInfo(dest).canonicalFilePath() == source) return 1;
        if (ShowErrorMessage(nullptr,
                             QStringLiteral("同一ファイル名 [") + name + QStringLiteral("] が既に存在します。") + QStringLiteral("\r\n") +
                                 QStringLiteral("上書きしますか？"),
                             vbYesNo | vbCritical) != vbYes)
            return 0;
    }
    temp = folder + QStringLiteral(".") + name + QStringLiteral(".copying");
    QFile::remove(temp);
    if (!QFile::copy(source, temp)) {
        QFile::remove(temp);
        temp.clear();
        ShowErrorMessage(QStringLiteral("写真ファイルをコピーできません。") + dest, vbCritical);
        return -1;
    }
    return 1;
}

bool Gyo_Soukatuzu::SaveMap()
{
    const QString name = Text3->text();
    const QString folder = PictureFolder();
    if (!name.isEmpty()) {
        if (folder.isEmpty()) {
            ShowErrorMessage(QStringLiteral("調査管理番号がフォルダ名として使えないため、総括図を保存できません。"), vbCritical);
            return false;
        }
        if (!IsSinglePathComponent(name) || name.size() > kMaxFileName) {
            ShowErrorMessage(QStringLiteral("ファイル名が正しくありません。フォルダを含まない25文字以内の名前にして下さい。"), vbCritical);
            FocusField(Text3);
            return false;
        }
    }
    // The copy goes to a temporary name first; it is renamed only once the row is written.
    QString temp;
    if (!name.isEmpty() && copyMapFile(folder, name, temp) < 0) return false;
    const int p = static_cast<int>(CurrentGyomu.業務コード);
    try {
        WorkspaceTransaction tx;
        tx.require();
        const bool exists = vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM ") + kTable + QStringLiteral(" WHERE 業務コード = ?"),
                                                           {Value(p)})) > 0;
        long written;
        if (exists)
            written = AppDb.InputDb->Execute(QStringLiteral("UPDATE ") + kTable +
                                                 QStringLiteral(" SET ファイル名 = ? WHERE rowid = (SELECT Min(rowid) FROM ") + kTable +
                                                 QStringLiteral(" WHERE 業務コード = ?)"),
                                             {name.isEmpty() ? Value() : Value(name), Value(p)});
        else
            written = AppDb.InputDb->Execute(QStringLiteral("INSERT INTO ") + kTable + QStringLiteral(" (業務コード, ファイル名) VALUES (?, ?)"),
                                             {Value(p), name.isEmpty() ? Value() : Value(name)});
        if (written != 1) throw VbError(3021, QStringLiteral("総括図の行を書き込めませんでした。"));
        if (!MarkTableUpdated(kTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        if (!temp.isEmpty()) {
            std::error_code ec;
            std::filesystem::rename(temp.toStdString(), (folder + name).toStdString(), ec);
            if (ec) throw VbError(75, QStringLiteral("写真ファイルをコピーできません。") + folder + name);
            temp.clear();
        }
        tx.commit();
    } catch (const VbError& e) {
        if (!temp.isEmpty()) QFile::remove(temp);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    stored_ = name;
    chosenPath_.clear();
    return true;
}

bool Gyo_Soukatuzu::DeleteMap()
{
    if (MsgBox(QStringLiteral("削除します。"), vbCritical | vbOKCancel, QStringLiteral("削除")) != vbOK) return false;
    return DeleteRecords(kTable, QStringLiteral("SELECT * FROM ") + kTable + QStringLiteral(" WHERE 業務コード = ?"), -1, true, -1,
                         {Value(static_cast<int>(CurrentGyomu.業務コード))});
}

void Gyo_Soukatuzu::Command1_Click(int index)
{
    switch (index) {
    case 0:
        if (SaveMap()) {
            Command1[0]->setEnabled(false);
            Command1[2]->setEnabled(true);
            if (LoadMap()) ShowStoredMap();
        }
        break;
    case 1: close(); break;
    case 2:
        if (DeleteMap()) {
            ClearMap();
            stored_.clear();
            Command1[2]->setEnabled(false);
            Command1[0]->setEnabled(false);
        }
        break;
    default: break;
    }
}

}  // namespace fendle
