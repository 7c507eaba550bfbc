/*
 * Edits one record of free texts for the current project, keyed by 業務コード. Form_Load reads the
 * record into the two boxes, Save updates it or adds it when there is none, and DeleteRows removes
 * it and empties the boxes. Typing reaches boxChanged, which sets changed_ and enables the save
 * and delete buttons. Save, DeleteRows and Form_Load each set the buttons and changed_ back to
 * match what is stored. On closing, changed_ decides whether the user is asked about unsaved text.
 */
#include "projects/SurveyOverview.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormPictures.h"
#include "foundation/GridOps.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/MessageService.h"
#include "projects/GeoFormKit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace fendle {

namespace {

const QString kSurveyOverviewTable = QStringLiteral("T_現地調査結果の概要");
// Divisor from twips to pixels, 15 twips to a pixel at 96 dpi: the heights in Form_Load become
// 6315 / 15 = 421 and 9360 / 15 = 624.
constexpr int kTwips = 15;

}  // namespace

CyosaGaiyo::CyosaGaiyo(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("CyosaGaiyo"));
    for (int i : {0, 1, 4}) Label2[i] = new QLabel(this);
    txtGaiyou = new QPlainTextEdit(this);
    Txt_Tokuteisyu = new QPlainTextEdit(this);
    lblTokuteisyu = new QLabel(QStringLiteral("重要種に関する情報"), this);
    Command1[0] = MakePictureButton(PictureStore::SaveButton, QStringLiteral("保存"), this);
    Command1[1] = MakePictureButton(PictureStore::ExitButton, QStringLiteral("終了"), this);
    Command1[2] = MakePictureButton(PictureStore::DeleteButton, QStringLiteral("削除"), this);

    auto* head = new QGridLayout;
    head->addWidget(Label2[0], 0, 0, 1, 2);
    head->addWidget(new QLabel(QStringLiteral("業務名"), this), 1, 0);
    head->addWidget(Label2[1], 1, 1);
    head->addWidget(new QLabel(QStringLiteral("調査年度"), this), 2, 0);
    head->addWidget(Label2[4], 2, 1);
    head->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[2]);
    buttons->addStretch();
    buttons->addWidget(Command1[1]);
    auto* top = new QVBoxLayout(this);
    top->addLayout(head);
    top->addWidget(new QLabel(QStringLiteral("現地調査結果の概要"), this));
    top->addWidget(txtGaiyou, 1);
    top->addWidget(lblTokuteisyu);
    top->addWidget(Txt_Tokuteisyu, 1);
    top->addLayout(buttons);
    // The sheet's one title picture stands beside its command buttons.
    AddTitlePictureBeside(this, buttons, TitlePicture{QStringLiteral("Image2"), PictureStore::Title});

    // Both boxes need the filter as well as the signal: textChanged reports a change but not
    // whether the user made it, so boxChanged relies on the focus state that eventFilter records.
    for (QPlainTextEdit* box : {txtGaiyou, Txt_Tokuteisyu}) {
        box->installEventFilter(this);
        connect(box, &QPlainTextEdit::textChanged, this, [this] { boxChanged(); });
    }
    connect(Command1[0], &QPushButton::clicked, this, [this] { Save(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteRows(); });
}

bool CyosaGaiyo::eventFilter(QObject* watched, QEvent* e)
{
    // Moving from one box to the other sends FocusOut first and FocusIn second, so the flag ends
    // up true. The events are passed on, because the boxes still need them for their cursor and
    // selection.
    if (e->type() == QEvent::FocusIn) focusInBox_ = true;
    if (e->type() == QEvent::FocusOut) focusInBox_ = false;
    return FormStackWindow::eventFilter(watched, e);
}

void CyosaGaiyo::boxChanged()
{
    // Text set by the program raises the same signal as typing. settingText_ covers setBoxes even
    // when a box has the focus; the focus test covers changes made from elsewhere.
    if (settingText_ || !focusInBox_) return;
    changed_ = true;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

// Replaces both texts without counting as an edit. The signals fire inside setPlainText, so the
// flag has to stay up until the second box is filled.
void CyosaGaiyo::setBoxes(const QString& gaiyou, const QString& tokutei)
{
    settingText_ = true;
    txtGaiyou->setPlainText(gaiyou);
    Txt_Tokuteisyu->setPlainText(tokutei);
    settingText_ = false;
}

void CyosaGaiyo::Form_Load()
{
    const GyomuInfo& g = CurrentGyomu;
    setWindowTitle(GetBunyaDisplayName() + QStringLiteral("現地調査の概要"));
    Label2[0]->setText(QString::number(g.業務コード));
    Label2[1]->setText(g.業務名);
    Label2[4]->setText(QString::number(g.調査年度));
    // This heading applies when all three conditions hold: system flag 1, group 3 and the base-map
    // survey type. Otherwise the caption from the constructor stays.
    if (AppConfig.Systemflag == 1 && g.分野コード == 3 && g.種別コード == kSyubetuKihonzu)
        lblTokuteisyu->setText(QStringLiteral("重要な群落、重要種に関する情報"));
    if (g.分野コード == kBunyaPlankton) {
        lblTokuteisyu->hide();
        Txt_Tokuteisyu->hide();
        resize(width(), 6315 / kTwips);
    } else {
        // The width is raised to 640 at least, while a wider sheet keeps its width; the plankton
        // layout above changes the height only.
        resize(std::max(width(), 640), 9360 / kTwips);
    }

    bool any = false;
    QString gaiyou, tokutei;
    RecordsetPtr rs;
    try {
        if (OpenRecordset(kSurveyOverviewTable, rs, QStringLiteral("SELECT * FROM T_現地調査結果の概要 WHERE 業務コード = ?"), true, kRsReadOnly,
                          {g.業務コード})) {
            // The texts are overwritten on each pass, so if the project had several records the
            // last one read would be shown. No record leaves both texts empty and any false.
            for (; !rs->Eof(); rs->MoveNext()) {
                gaiyou = rs->Fields(QStringLiteral("概要")).StrOr();
                tokutei = rs->Fields(QStringLiteral("重要種に関する情報")).StrOr();
                any = true;
            }
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
    // Placed after the catch so that the recordset is closed on the normal path and after an error
    // alike.
    CloseRecordset(rs);
    // The boxes are filled before the buttons and changed_ are set, so the sheet starts out
    // unedited. Delete is offered only if a record was read.
    setBoxes(gaiyou, tokutei);
    Command1[2]->setEnabled(any);
    Command1[0]->setEnabled(false);
    changed_ = false;
}

bool CyosaGaiyo::Save()
{
    const int32_t gyomu = CurrentGyomu.業務コード;
    const QString gaiyou = txtGaiyou->toPlainText();
    const QString tokutei = Txt_Tokuteisyu->toPlainText();
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // A table that cannot be opened saves nothing: the sheet stays changed.
        if (!OpenRecordset(kSurveyOverviewTable, rs, QStringLiteral("SELECT * FROM T_現地調査結果の概要 WHERE 業務コード = ?"), true, kRsDefault,
                           {gyomu})) {
            tx.rollback();
            return false;
        }
        // The project code is written only on a new record; an existing one was found by that code
        // and keeps it.
        if (rs->Eof()) {
            rs->AddNew();
            rs->Fields(QStringLiteral("業務コード")) = Value(gyomu);
        } else {
            rs->Edit();
        }
        rs->Fields(QStringLiteral("概要")) = TextOrNull(gaiyou);
        rs->Fields(QStringLiteral("重要種に関する情報")) = TextOrNull(tokutei);
        rs->Update();
        CloseRecordset(rs);
        // The update mark belongs to the same transaction as the text: if it fails, the text is
        // rolled back too and the sheet stays changed.
        if (!MarkTableUpdated(kSurveyOverviewTable, -1)) {
            tx.rollback();
            return false;
        }
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    // Reached only after the commit. A record now exists, so it can be deleted, and there is
    // nothing left to save.
    Command1[2]->setEnabled(true);
    Command1[0]->setEnabled(false);
    changed_ = false;
    return true;
}

void CyosaGaiyo::DeleteRows()
{
    if (MsgBox(QStringLiteral("削除します。"), vbCritical | vbOKCancel, QStringLiteral("削除")) != vbOK) return;
    // When the deletion does not succeed, the boxes, buttons and changed_ keep their state, so the
    // text on screen is not lost.
    if (!DeleteRecords(kSurveyOverviewTable, QStringLiteral("SELECT * FROM T_現地調査結果の概要 WHERE 業務コード = ?"), -1, true, -1,
                       {CurrentGyomu.業務コード}))
        return;
    setBoxes(QString(), QString());
    Command1[2]->setEnabled(false);
    Command1[0]->setEnabled(false);
    changed_ = false;
}

void CyosaGaiyo::Form_QueryUnload(bool& cancel)
{
    if (changed_ && !ConfirmDiscardChanges()) cancel = true;
}

void RegisterGentiGaiyouWindows()
{
    RegisterModelessWindow(QStringLiteral("CyosaGaiyo"), [] { return new CyosaGaiyo(); });
}

}  // namespace fendle
