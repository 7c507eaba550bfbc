/*
 * Lists the projects of one survey item and lets the user create, edit or delete them. Choosing an
 * item loads list_, and FillProjectGrid copies it to the grid; the records start at index 1, so
 * the size less one is the row count. New and edit work through the shared CurrentGyomu, which
 * OpenHeaderForm fills, hands to the header form and puts back afterwards. After a change the list
 * is read, the grid filled and the buttons updated in that order, because the buttons look at the
 * grid.
 */
#include "projects/ProjectDialog.h"

#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GeoLists.h"
#include "foundation/MasterCache.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/ProjectHeaderForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace fendle {

namespace {

// Grid columns after the place columns, shared by both editions.
const QStringList kTailHeaders = {QStringLiteral("業務名"),     QStringLiteral("調査開始年度"), QStringLiteral("調査終了年度"),
                                  QStringLiteral("調査会社名"), QStringLiteral("所属部署"),     QStringLiteral("入力者氏名"),
                                  QStringLiteral("住所"),       QStringLiteral("電話番号"),     QStringLiteral("ＦＡＸ"),
                                  QStringLiteral("メールアドレス")};

// Gives the titles in the order in which FillProjectGrid builds its cells, so both must change
// together. The river edition has 3 + 2 + 10 = 15 columns, and the dam name makes it 16 for the
// dam edition.
QStringList headersOf(const ProjectEdition& e)
{
    QStringList h = {QStringLiteral("業務\r\nコード"), QStringLiteral("地整・都道府県名"), QStringLiteral("事務所名")};
    if (e.dam) h << QStringLiteral("ダム名");
    h << QStringLiteral("水系名") << QStringLiteral("河川名") << kTailHeaders;
    return h;
}

QString yearText(int16_t y) { return QString::number(y); }

}  // namespace

// Keeps a reference to the edition, not a copy, so the edition must outlive the dialog. The lists
// are filled at the first show, not here.
GyomuSet::GyomuSet(const ProjectEdition& edition, QWidget* owner) : QDialog(owner), edition_(edition)
{
    setObjectName(edition.dialogName);
    setWindowTitle(QStringLiteral("業務設定"));
    setModal(true);
    auto* layout = new QGridLayout(this);
    auto* t1 = new QLabel(this);
    t1->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    auto* t2 = new QLabel(this);
    t2->setPixmap(PictureStore::instance().picture(PictureStore::Title2));
    layout->addWidget(t1, 0, 0, 1, 3);
    layout->addWidget(t2, 0, 3, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("調査項目"), this), 1, 0);
    Cmb_Bunya = new QComboBox(this);
    Cmb_Bunya->setObjectName(QStringLiteral("Cmb_Bunya"));
    layout->addWidget(Cmb_Bunya, 1, 1, 1, 2);
    yearLabels_[0] = new QLabel(QStringLiteral("調査年度"), this);
    ImNum_TDate = new NumberEdit(this);
    ImNum_TDate->SetFormat(QStringLiteral("###0"));
    ImNum_TDate->SetRange(0, 9999);
    yearLabels_[1] = new QLabel(QStringLiteral("年"), this);
    layout->addWidget(yearLabels_[0], 1, 3);
    layout->addWidget(ImNum_TDate, 1, 4);
    layout->addWidget(yearLabels_[1], 1, 5);
    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    const QStringList headers = headersOf(edition);
    SS1->SetMaxCols(static_cast<int>(headers.size()));
    for (int c = 1; c <= headers.size(); ++c) {
        SS1->SetHeaderText(0, c, headers[c - 1]);
        SS1->SetColWidth(c, c == 1 ? 8 : 14);
    }
    SS1->SetOperationMode(OperationSingle);
    SS1->SetMaxRows(0);
    layout->addWidget(SS1, 2, 0, 1, 6);
    auto* buttons = new QHBoxLayout;
    Command2[0] = new QPushButton(QStringLiteral("新規"), this);
    Command2[1] = new QPushButton(QStringLiteral("編集"), this);
    Command1[2] = new QPushButton(this);
    Command1[1] = new QPushButton(this);
    Command1[2]->setIcon(QIcon(PictureStore::instance().picture(PictureStore::RowDeleteButton)));
    Command1[1]->setIcon(QIcon(PictureStore::instance().picture(PictureStore::ExitButton)));
    Command1[2]->setIconSize(PictureStore::instance().picture(PictureStore::RowDeleteButton).size());
    Command1[1]->setIconSize(PictureStore::instance().picture(PictureStore::ExitButton).size());
    Command1[2]->setToolTip(QStringLiteral("行削除"));
    Command1[1]->setToolTip(QStringLiteral("終了"));
    for (QPushButton* b : {Command2[0], Command2[1], Command1[2], Command1[1]}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would press
        // one instead of moving the focus.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->insertStretch(2);
    layout->addLayout(buttons, 3, 0, 1, 6);
    resize(980, 520);
    SetFormTabOrder(this, {Cmb_Bunya, ImNum_TDate});

    connect(Cmb_Bunya, &QComboBox::activated, this, [this] { Cmb_Bunya_Click(); });
    connect(Command2[0], &QPushButton::clicked, this, [this] { OpenHeaderForm(true); });
    connect(Command2[1], &QPushButton::clicked, this, [this] { OpenHeaderForm(false); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteActiveProject(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { accept(); });
    connect(SS1, &SpreadGrid::DblClick, this, [this](int, int row) {
        if (row >= 1) OpenHeaderForm(false);
    });
}

void GyomuSet::showEvent(QShowEvent* e)
{
    if (!loaded_) {
        loaded_ = true;
        for (QLabel* l : yearLabels_) l->hide();
        // The year box stays hidden but still carries the current 調査年度, which OpenHeaderForm reads
        // from it.
        ImNum_TDate->hide();
        InitProjectDialog();
    }
    QDialog::showEvent(e);
}

int GyomuSet::ChosenItemCode() const { return Cmb_Bunya->currentIndex() < 0 ? 0 : Cmb_Bunya->currentData().toInt(); }

void GyomuSet::InitProjectDialog()
{
    // Forgetting the last index makes Cmb_Bunya_Click load the list even if the same index is
    // chosen again.
    lastBunya_ = -1;
    ImNum_TDate->SetStoredValue(Value(static_cast<int>(CurrentGyomu.調査年度)));
    Cmb_Bunya->clear();
    for (size_t i = 1; i < SurveyItemCache().size(); ++i) {
        const SurveyItemRecord& r = SurveyItemCache()[i];
        if (edition_.dam ? r.ダムフラグ : r.河川フラグ)
            Cmb_Bunya->addItem(r.分野名, static_cast<int>(SurveyItemCode(r.分野コード, r.システム使用種別コード)));
    }
    int choose = -1;
    // With a project open its item is looked up; if this edition does not offer it, nothing is
    // chosen and no list is loaded. With none open the first item is taken.
    if (CurrentGyomu.分野コード != 0) {
        const int code = SurveyItemCode(CurrentGyomu.分野コード, CurrentGyomu.種別コード);
        for (int i = 0; i < Cmb_Bunya->count(); ++i)
            if (Cmb_Bunya->itemData(i).toInt() == code) choose = i;
    } else if (Cmb_Bunya->count() > 0) {
        choose = 0;
    }
    Cmb_Bunya->setCurrentIndex(choose);
    // setCurrentIndex does not emit activated, so the handler is called by hand.
    if (choose >= 0) Cmb_Bunya_Click();
    else UpdateListButtons();
}

void GyomuSet::Cmb_Bunya_Click()
{
    const int idx = Cmb_Bunya->currentIndex();
    if (idx < 0 || idx == lastBunya_) return;
    lastBunya_ = idx;
    // A failed load empties the grid, which in turn disables edit and delete in UpdateListButtons.
    if (LoadProjectList(edition_, list_, ChosenItemCode())) FillProjectGrid();
    else SS1->SetMaxRows(0);
    UpdateListButtons();
}

void GyomuSet::FillProjectGrid()
{
    SS1->SetReDraw(false);
    SS1->SetMaxRows(0);
    // An empty list_ gives -1, which is raised to 0 rows below; four entries give 3 rows.
    const int n = static_cast<int>(list_.size()) - 1;
    SS1->SetMaxRows(std::max(n, 0));
    std::vector<DamRow> dams;
    // The dams are read once for the whole grid and then searched row by row.
    if (edition_.dam && n > 0) LoadDamList(dams, -1, -1);
    for (int r = 1; r <= n; ++r) {
        const GyomuInfo& g = list_[static_cast<size_t>(r)];
        QStringList cells = {QString::number(g.業務コード), g.地整名, g.事務所名};
        if (edition_.dam) {
            QString dam;
            for (size_t i = 1; i < dams.size(); ++i)
                if (dams[i].ダムコード == g.ダムコード) {
                    dam = dams[i].ダム名;
                    break;
                }
            cells << dam << g.水系名 << g.河川名;
        } else {
            QString wsName;
            QString riverName;
            int32_t ws = 0;
            int32_t region = 0;
            // The river edition does not take these two names from the record: the river index
            // leads to its region, and the region's tables give the names. They stay blank if the
            // river is not found or its region is 0.
            if (GetRiverWaterSystem(g.河川コード, ws, region) && region != 0) {
                std::vector<WaterSystemRow> table;
                LoadWaterSystemTable(table, region);
                for (size_t i = 1; i < table.size(); ++i)
                    if (table[i].水系コード == g.水系コード) {
                        wsName = table[i].水系名;
                        break;
                    }
                std::vector<RiverRow> rivers;
                LoadRiverListBySystem(rivers, g.水系コード, region);
                for (size_t i = 1; i < rivers.size(); ++i)
                    if (rivers[i].河川Index == g.河川コード) {
                        riverName = rivers[i].河川名;
                        break;
                    }
            }
            cells << wsName << riverName;
        }
        cells << g.業務名 << yearText(g.調査開始年度) << yearText(g.調査終了年度) << g.入力業者名 << g.入力者所属
              << g.入力者氏名 << g.住所 << g.電話番号 << g.FAX << g.メールアドレス;
        for (int c = 1; c <= cells.size(); ++c) SS1->SetText(c, r, cells[c - 1]);
    }
    // Selects the full row of the current project if it is listed. OpenHeaderForm relies on this:
    // after a save CurrentGyomu still holds the saved project, so its row gets picked.
    for (int r = 1; r <= n; ++r)
        if (list_[static_cast<size_t>(r)].業務コード == CurrentGyomu.業務コード) {
            SS1->SetActiveCell(1, r);
            SS1->SetCol(1);
            SS1->SetRow(r);
            SS1->SetCol2(SS1->MaxCols());
            SS1->SetRow2(r);
            SS1->SetAction(ActionSelectBlock);
            break;
        }
    SS1->SetReDraw(true);
}

void GyomuSet::UpdateListButtons()
{
    const bool any = SS1->MaxRows() > 0 && SS1->DataRowCnt() > 0;
    Command1[2]->setEnabled(any);
    Command2[1]->setEnabled(any);
    Command2[0]->setEnabled(true);
}

void GyomuSet::OpenHeaderForm(bool isNew)
{
    if (!isNew && SS1->MaxRows() == 0) return;
    // CurrentGyomu is shared with the main window, so it is copied here and restored at the end. A
    // return added in between would leave the wrong project open.
    const GyomuInfo kept = CurrentGyomu;
    const int active = SS1->ActiveRow();
    const int n = static_cast<int>(list_.size()) - 1;
    // "新規" starts from the empty record; "編集" from the active row's project.
    CurrentGyomu = (!isNew && active >= 1 && active <= n) ? list_[static_cast<size_t>(active)] : GyomuInfo{};
    // -1 marks a record without a stored code; the row choice after the form tests for it.
    if (isNew) CurrentGyomu.業務コード = -1;
    // From here until the save, 分野コード holds the full item code of the combo, not the plain field
    // code; BuildCurrentGyomu converts it.
    CurrentGyomu.分野コード = static_cast<int16_t>(ChosenItemCode());
    CurrentGyomu.調査年度 = static_cast<int16_t>(ImNum_TDate->text().toInt());
    {
        GyomuInput form(edition_, this);
        form.mAddUpFlag = isNew ? -1 : 0;
        header_ = &form;
        form.exec();
        // Reset while form still exists, so HeaderForm() does not hand out a pointer to a
        // destroyed object.
        header_ = nullptr;
    }
    if (LoadProjectList(edition_, list_, ChosenItemCode())) FillProjectGrid();
    else SS1->SetMaxRows(0);
    const int rows = static_cast<int>(list_.size()) - 1;
    // A cancelled new project still has code -1, so the row active before is chosen again.
    // Otherwise the choice made by FillProjectGrid stands.
    if (rows == 1) SS1->SetActiveCell(1, 1);
    else if (active >= 1 && active <= rows && CurrentGyomu.業務コード <= 0) SS1->SetActiveCell(1, active);
    UpdateListButtons();
    CurrentGyomu = kept;
}

void GyomuSet::DeleteActiveProject()
{
    const int row = SS1->ActiveRow();
    const int n = static_cast<int>(list_.size()) - 1;
    if (row < 1 || row > n) {
        UpdateListButtons();
        return;
    }
    const QString text = QString::number(row) +
                         QStringLiteral("行目を削除します。関連データは全て削除されます。\r\nよろしいですか？");
    if (MsgBox(text, vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) {
        UpdateListButtons();
        return;
    }
    const int32_t code = SS1->GetText(1, row).toInt();
    DeleteWholeProject(code, ChosenItemCode());
    // The list is read again whatever happened, so that a project whose row
    // has gone is never left listed and row n keeps showing record n.
    if (LoadProjectList(edition_, list_, ChosenItemCode())) FillProjectGrid();
    else SS1->SetMaxRows(0);
    const int rows = static_cast<int>(list_.size()) - 1;
    // Chooses the row that moved up, or the last one: deleting row 3 of 3 leaves 2 rows, and
    // min(3, 2) picks row 2.
    if (rows > 0) SS1->SetActiveCell(1, std::min(row, rows));
    UpdateListButtons();
}

void GyomuSet::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next field, and Shift+Enter is swallowed. With the grid focused the key
    // goes on to QDialog.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !SS1->hasFocus()) {
        if (!(e->modifiers() & Qt::ShiftModifier)) MoveFocusNext(this);
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void RegisterProjectWindows()
{
    for (const ProjectEdition* e : {&RiverProjectEdition(), &DamProjectEdition()}) {
        // The lambda keeps the edition's address, so the edition must live as long as the
        // registration. The dialog lives on the stack and is gone when exec returns.
        RegisterModalWindow(e->dialogName, [e](QWidget* owner) {
            GyomuSet dialog(*e, owner);
            dialog.exec();
        });
    }
}

}  // namespace fendle
