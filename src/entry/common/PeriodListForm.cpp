/*
 * Builds the window around one survey-period list and hands its widgets to a PeriodList, which
 * carries out loading, saving, deleting and moving. The constructor runs build, which lays out the
 * widgets the spec asks for and creates list_ as one of its last steps. Form_Load then calls
 * InitForm, which fills the header from CurrentGyomu and has the list show its rows. After that
 * the form only passes clicks on: the move buttons and Command1_Click call list_, and 終了 closes
 * the window.
 */
#include "entry/common/PeriodListForm.h"

#include "entry/common/FormHeader.h"

#include "foundation/FocusMove.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fendle {

PeriodListForm::PeriodListForm(PeriodTableSpec spec, QWidget* parent) : EntryForm(spec.formName, spec.caption, parent) { build(spec); }

void PeriodListForm::build(const PeriodTableSpec& spec)
{
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    root->addLayout(head);
    // The first caption is empty, so Label2[0], which takes 業務コード in InitForm, gets no caption
    // label in front of it. The other two captions stand before 業務名 and 調査年度.
    const QStringList fixed = {QString(), QStringLiteral("業務名"), QStringLiteral("調査年度")};
    for (int i = 0; i < 3; ++i) {
        if (!fixed[i].isEmpty()) head->addWidget(new QLabel(fixed[i], this));
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        head->addWidget(Label2[i]);
    }
    head->addStretch();

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    SS_List = new SpreadGrid(this);
    SS_List->setObjectName(QStringLiteral("SS_List"));
    SS_List->SetMaxCols(4);
    SS_List->SetMaxRows(1);
    SS_List->SetOperationMode(OperationReadOnly);
    const QStringList headers = {QStringLiteral("季節"), QStringLiteral("季節その他"), QStringLiteral("調査年月日"), QStringLiteral("選定根拠")};
    const double widths[4] = {7.75, 8.37, 21.5, 32};
    for (int c = 1; c <= 4; ++c) {
        SS_List->SetHeaderText(0, c, headers[c - 1]);
        SS_List->SetColWidth(c, widths[c - 1]);
    }
    mid->addWidget(SS_List, 1);
    auto* moves = new QVBoxLayout;
    mid->addLayout(moves);
    const QStringList moveCaptions = {QStringLiteral("上へ\n移動"), QStringLiteral("下へ\n移動")};
    for (int i = 0; i < 2; ++i) {
        Cmd_UpDown[i] = new QPushButton(moveCaptions[i], this);
        Cmd_UpDown[i]->setObjectName(QStringLiteral("Cmd_UpDown(%1)").arg(i));
        moves->addWidget(Cmd_UpDown[i]);
        // list_ is still null here and is set near the end of build. The lambda reads it only when
        // the button is clicked, so the connection may be made first.
        connect(Cmd_UpDown[i], &QPushButton::clicked, this, [this, i] { list_->MoveClicked(i); });
    }
    moves->addStretch();

    auto* g = new QGridLayout;
    root->addLayout(g);
    g->addWidget(new QLabel(QStringLiteral("季節"), this), 0, 0);
    Cmb_Kisetu = new QComboBox(this);
    Cmb_Kisetu->setObjectName(QStringLiteral("Cmb_Kisetu"));
    g->addWidget(Cmb_Kisetu, 0, 1);
    LblOther = new QLabel(QStringLiteral("季節その他"), this);
    g->addWidget(LblOther, 0, 2);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Qt's own limit, counted in UTF-16 units. The two longer boxes below take theirs from
    // SetMaxLength and carry their caption as a tag.
    Text1->setMaxLength(20);
    g->addWidget(Text1, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("調査年月日"), this), 1, 0);
    Txt_Jiki = new QLineEdit(this);
    Txt_Jiki->setObjectName(QStringLiteral("Txt_Jiki"));
    SetMaxLength(Txt_Jiki, 80);
    SetTag(Txt_Jiki, QStringLiteral("調査年月日"));
    g->addWidget(Txt_Jiki, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("選定根拠"), this), 2, 0);
    Txt_Konkyo = new QLineEdit(this);
    Txt_Konkyo->setObjectName(QStringLiteral("Txt_Konkyo"));
    SetMaxLength(Txt_Konkyo, 1000);
    SetTag(Txt_Konkyo, QStringLiteral("選定根拠"));
    g->addWidget(Txt_Konkyo, 2, 1, 1, 3);
    // The tab order runs in this sequence. The survey-item boxes join at the end, and only when
    // the spec asks for them.
    QList<QWidget*> order = {Cmb_Kisetu, Text1, Txt_Jiki, Txt_Konkyo};
    if (spec.itemBoxes) {
        Frame3 = new QGroupBox(QStringLiteral("調査項目"), this);
        Frame3->setObjectName(QStringLiteral("Frame3"));
        auto* items = new QHBoxLayout(Frame3);
        // The dam edition words two of the five captions differently. The positions stay the same,
        // so an index in Chk_Chousa means the same item in both editions.
        const bool dam = AppConfig.Systemflag == 1;
        const QStringList captions = {QStringLiteral("植生図作成調査"), QStringLiteral("群落組成調査"),
                                      dam ? QStringLiteral("水域(河川)調査") : QStringLiteral("水域調査"), QStringLiteral("植生断面調査"),
                                      dam ? QStringLiteral("水域(構造物)調査") : QStringLiteral("構造物調査")};
        for (int i = 0; i < 5; ++i) {
            Chk_Chousa[i] = new QCheckBox(captions[i], Frame3);
            Chk_Chousa[i]->setObjectName(QStringLiteral("Chk_Chousa(%1)").arg(i));
            items->addWidget(Chk_Chousa[i]);
            order << Chk_Chousa[i];
        }
        g->addWidget(Frame3, 3, 0, 1, 4);
        // A hidden frame still holds its five boxes, so the list gets real pointers whether or not
        // the user sees them.
        Frame3->setVisible(spec.itemBoxesShown);
    }

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    // The values are matched to the struct's members by position, so their order must follow its
    // declaration. 終了 is left out because the form handles that button itself.
    PeriodListWidgets w{SS_List, Cmb_Kisetu, Text1, LblOther, Txt_Jiki, Txt_Konkyo, {}, Command1[0], Command1[2], {Cmd_UpDown[0], Cmd_UpDown[1]}};
    // Without itemBoxes the five pointers are still null, and they are passed on as null.
    std::copy(std::begin(Chk_Chousa), std::end(Chk_Chousa), w.items.begin());
    list_ = new PeriodList(this, spec, w);
    SetFormTabOrder(this, order);
    resize(spec.itemBoxes ? 900 : 780, 480);
}

void PeriodListForm::keyPressEvent(QKeyEvent* e)
{
    // Return and the keypad's Enter move the focus to the next field and stop here; the base class
    // does not see them.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        MoveFocusNext(this);
        return;
    }
    EntryForm::keyPressEvent(e);
}

void PeriodListForm::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    // -1 names no row, so the list opens on its first one.
    InitForm(-1);
}

void PeriodListForm::InitForm(int row)
{
    // Title and header labels are read afresh on each call, so a call after CurrentGyomu has
    // changed shows the new project.
    setWindowTitle(list_->Spec().caption);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[2]->setText(QString::number(CurrentGyomu.調査年度));
    list_->Init(row);
}

void PeriodListForm::Command1_Click(int index)
{
    switch (index) {
    case 0: list_->SaveClicked(); break;
    case 1: close(); break;
    case 2: list_->DeleteClicked(); break;
    default: break;
    }
}

}  // namespace fendle
