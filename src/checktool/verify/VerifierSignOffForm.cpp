/*
 * Shows one stored sign-off row in a small fixed window and writes it back. The constructor builds
 * the boxes, connects their change signals and then loads the row. From there on the enabled state
 * of cmdSave is the record of unsaved changes: an edit sets it, a save that was written clears it,
 * and the close question reads it. A save passes the input check first and then edits or adds the
 * row inside one transaction.
 */
#include "checktool/verify/VerifierSignOffForm.h"

#include "checktool/verify/VerifyWindows.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/ProgressWindow.h"
#include "foundation/ScopedTransaction.h"
#include "platform/db/Database.h"
#include "platform/ui/FieldEdits.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace fendle::quandel {

namespace {

const QString kTable = QStringLiteral("一次チェック照査者");
// The row the window keeps: the lowest 整理番号, as the export reads it.
const QString kSelect = QStringLiteral("SELECT * FROM 一次チェック照査者 ORDER BY 整理番号");

// Window size in twips, the unit the control positions below are given in as well; px turns them
// into pixels. The height also serves to place the fourth name box under the bottom edge.
constexpr int kWidthTwips = 6555;
constexpr int kHeightTwips = 2415;
// Counted in bytes, not characters: 50 full-width characters fill the 100 bytes exactly.
constexpr int kNameBytes = 100;

int px(int twips) { return MsgFrm::TwipsToPixels(twips); }

QLabel* caption(QWidget* parent, const QString& text, int y)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(px(240), y, px(2400), px(330));
    return l;
}

QLineEdit* nameBox(QWidget* parent, const QString& name, int y)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setGeometry(px(2640), y, px(3675), px(330));
    SetMaxLength(b, kNameBytes);
    return b;
}

// A stored name is shown whole, also when it is longer than a box takes by
// typing: CheckByteLen reports it at the save instead of the box cutting it.
void loadName(QLineEdit* box, const QString& text)
{
    // QLineEdit::setText cuts a text to maxLength, so the box has to be widened before the text
    // goes in. A text that fits leaves the limit as it is.
    if (text.size() > box->maxLength()) box->setMaxLength(text.size());
    box->setText(text);
}

}  // namespace

bool CheckByteLen(QLineEdit* box, bool required)
{
    // Nothing is trimmed here, so a text of blanks counts as filled in.
    if (required && box->text().isEmpty()) {
        ShowErrorMessage(QStringLiteral("データを入力して下さい。"), vbCritical);
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const int32_t limit = MaxLength(box);
    if (limit > 0) {
        // The characters alone do not decide: 60 full-width characters are 120 bytes and are
        // refused against a limit of 100.
        const int32_t count = GetByteLength(box->text());
        if (count > limit) {
            ShowErrorMessage(QStringLiteral("(") + QString::number(count) + QStringLiteral(")バイトのデータが入力されました。") +
                                 QStringLiteral("\r\n") + QStringLiteral("(") + QString::number(limit) +
                                 QStringLiteral(")バイトまでに制限されています。"),
                             vbCritical);
            box->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

f_Shousa::f_Shousa(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("f_Shousa"));
    setWindowTitle(QStringLiteral("一次チェックシステム－照査実施者"));
    // The window deletes itself once a close is accepted, so a plain pointer to it must not be
    // used after that. A close that closeEvent ignores leaves it alive.
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(px(kWidthTwips), px(kHeightTwips));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgTitle"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(20, 20));
    icon->setGeometry(px(120), px(90), 24, 24);
    auto* heading = new QLabel(QStringLiteral("照査サインの書き込み"), this);
    heading->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 1);
    heading->setFont(bold);
    heading->setGeometry(px(600), px(90), px(4000), px(360));

    const int rows[3] = {px(600), px(1020), px(1440)};
    caption(this, QStringLiteral("■発注者側照査日"), rows[0]);
    deHSDate = new DateEdit(this);
    deHSDate->setObjectName(QStringLiteral("deHSDate"));
    deHSDate->setGeometry(px(2640), rows[0], px(1700), px(330));
    caption(this, QStringLiteral("■発注者側照査者"), rows[1]);
    txtHSName = nameBox(this, QStringLiteral("txtHSName"), rows[1]);
    caption(this, QStringLiteral("■発注者側担当者"), rows[2]);
    txtHTName = nameBox(this, QStringLiteral("txtHTName"), rows[2]);
    // Below the bottom edge: kept with the row, never shown.
    const int hidden = px(kHeightTwips + 600);
    // This row starts at 2415 + 600 = 3015 twips, and since the window size is fixed, resizing
    // cannot bring it into view.
    caption(this, QStringLiteral("■発注者側DB管理責任者"), hidden);
    txtHKName = nameBox(this, QStringLiteral("txtHKName"), hidden);

    cmdSave = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("保存"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setGeometry(px(3780), px(1860), px(1200), px(450));
    cmdExit = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("閉じる"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(px(5115), px(1860), px(1200), px(450));

    // The box under the edge is watched like the others, so a change of its text also counts as
    // unsaved.
    for (QLineEdit* box : {static_cast<QLineEdit*>(deHSDate), txtHSName, txtHTName, txtHKName})
        connect(box, &QLineEdit::textChanged, this, [this] { Changed(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
    // The window sees every key first: Enter never reaches a control.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // The loop reaches the children that exist by now, nested ones included; a control created
    // later needs its own filter. The window filters itself too, for keys that arrive while no
    // child has the focus.
    installEventFilter(this);

    InitShousa();
}

void f_Shousa::InitShousa()
{
    LoadShousaData();
    // Has to follow the load: filling the boxes fires textChanged, and Changed then enables 保存. In
    // the other order the window would open as changed and ask its question on closing although
    // nothing was typed.
    cmdSave->setEnabled(false);
}

// Leaves the boxes untouched when the table cannot be opened or holds no row.
void f_Shousa::LoadShousaData()
{
    RecordsetPtr rs;
    if (!OpenRecordset(kTable, rs, kSelect, true, kRsReadOnly)) return;
    try {
        if (!rs->Eof()) {
            deHSDate->SetStoredValue(rs->Fields(QStringLiteral("照査日")).Value());
            loadName(txtHSName, rs->Fields(QStringLiteral("照査者")).StrOr());
            loadName(txtHTName, rs->Fields(QStringLiteral("担当者")).StrOr());
            loadName(txtHKName, rs->Fields(QStringLiteral("DB管理責任者")).StrOr());
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
    }
    // Reached after a VbError as well as after a normal read, so the recordset is closed on both
    // paths.
    CloseRecordset(rs);
}

// The date is the one required entry; a name may stay empty but must fit its byte limit. The first
// failure ends the check, so the user gets one message at a time, with the focus in the box it is
// about.
bool f_Shousa::CheckShousaInput()
{
    // A blank box and a text that does not give a date are refused with the same message.
    if (deHSDate->text().trimmed().isEmpty() || !deHSDate->GetValue().isDate()) {
        ShowErrorMessage(QStringLiteral("発注者側照査日を入力してください。"), vbCritical);
        deHSDate->setFocus(Qt::OtherFocusReason);
        return false;
    }
    for (QLineEdit* box : {txtHSName, txtHTName, txtHKName})
        if (!CheckByteLen(box, false)) return false;
    return true;
}

bool f_Shousa::SaveShousaData()
{
    // Declared outside the try so that the catch block can still close it. By then tx has already
    // been destroyed without a commit.
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // Uses the same sorted query as the load: with rows 3 and 7 stored, row 3 is edited and
        // row 7 stays as it is.
        if (!OpenRecordset(kTable, rs, kSelect, true, kRsDenyReadWrite)) return false;
        if (rs->Eof()) {
            rs->AddNew();
            // Only a new row is numbered here; an edited row keeps the number it has.
            rs->Fields(QStringLiteral("整理番号")) = Value(1);
        } else {
            rs->Edit();
        }
        rs->Fields(QStringLiteral("照査日")) = deHSDate->GetValue();
        rs->Fields(QStringLiteral("照査者")) = TextOrNull(txtHSName->text());
        rs->Fields(QStringLiteral("担当者")) = TextOrNull(txtHTName->text());
        rs->Fields(QStringLiteral("DB管理責任者")) = TextOrNull(txtHKName->text());
        rs->Update();
        // Closed ahead of the commit, so this recordset is no longer open on the table when the
        // transaction ends.
        CloseRecordset(rs);
        return tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

void f_Shousa::cmdSave_Click()
{
    if (!CheckShousaInput()) return;
    // A write that failed keeps 保存 enabled and the boxes as typed.
    if (SaveShousaData()) cmdSave->setEnabled(false);
}

void f_Shousa::Changed() { cmdSave->setEnabled(true); }

bool f_Shousa::QueryUnload() { return !cmdSave->isEnabled() || ConfirmDiscardChanges(); }

void f_Shousa::closeEvent(QCloseEvent* e)
{
    // asked already when the tool is being closed
    if (!UnloadAgreed() && !QueryUnload()) {
        e->ignore();
        return;
    }
    e->accept();
}

bool f_Shousa::eventFilter(QObject* obj, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Returning true ends the event here, so Enter cannot press a focused button. Key_Return
        // is the main key and Key_Enter the one on the keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QWidget::eventFilter(obj, e);
}

void f_Shousa::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Centred at the first showing only, so a window the user has moved keeps its place when it is
    // shown again. It is done here and not in the constructor because CentreOnOwner needs the
    // window handle.
    if (centred_) return;
    centred_ = true;
    CentreOnOwner(this);
}

}  // namespace fendle::quandel
