/*
 * Edits the rivers a project surveys: a read-only grid shows the rows, and the fields above it
 * hold the active row for editing. Form_Load reads the records and fills the grid, showRow copies
 * a row into the fields, and a save goes through validate, takeRows and saveTargetRivers before
 * the grid is filled again. Hidden grid columns remember the river and 整列番号 each row was loaded
 * with, so a save finds the old record and can relabel survey data when the river was replaced.
 * The last grid row is blank and serves for adding. filling_ suppresses change tracking while the
 * program sets fields, and the save button's enabled state is the mark for pending edits.
 */
#include "projects/TargetRivers.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/FormPictures.h"
#include "foundation/GeoLists.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Recordset.h"
#include "platform/text/MeasuredValues.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PlanningCommon.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fendle {


using planning::WorkspaceTransaction;

namespace {
const QString kTable = QStringLiteral("T_調査対象河川流域");

// A river list that keeps "no river chosen" when it gets the focus (a plain
// list view would choose its first item then).
class RiverListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // Calls the handler of QAbstractScrollArea and so skips the one of QAbstractItemView, which
    // would make the first item current. Here that would raise currentRowChanged and mark the row
    // as edited. The repaint shows the new focus state.
    void focusInEvent(QFocusEvent* e) override
    {
        QAbstractScrollArea::focusInEvent(e);
        viewport()->update();
    }
};
}  // namespace

// The tables whose rows carry a river code for a group; saveTargetRivers changes the code in each
// of them when a row's river is replaced. A table missing here would keep pointing at the old
// river. An unknown group gives an empty list, so nothing is relabelled.
QStringList RelabelTables(int groupCode)
{
    switch (groupCode) {
    case 1:
        // The river profile form keeps one header row per river in
        // T_河川基本設定; it follows the river like the profile's points.
        return {QStringLiteral("T_魚類へい死一覧表"), QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類標本管理表"),
                QStringLiteral("T_重要種一覧表"), QStringLiteral("T_河川基本設定"), QStringLiteral("T_河川標高"),
                QStringLiteral("T_河川工作物"), QStringLiteral("T_区間設定")};
    case 2:
        return {QStringLiteral("T_底生調査地区"), QStringLiteral("T_底生重要種標本管理表"), QStringLiteral("T_重要種一覧表"),
                QStringLiteral("T_区間設定")};
    case 3:
        return {QStringLiteral("T_植生面積"), QStringLiteral("T_植生前回面積"), QStringLiteral("T_植物組成調査地区"),
                QStringLiteral("T_植物相調査地区"), QStringLiteral("T_植物標本管理表"), QStringLiteral("T_河川基本設定"),
                QStringLiteral("T_河川沿い市区町村名"), QStringLiteral("T_河川工作物"), QStringLiteral("T_重要種一覧表"),
                QStringLiteral("T_区間設定")};
    case 4:
        return {QStringLiteral("T_鳥類調査地区"), QStringLiteral("T_鳥類移動"), QStringLiteral("T_鳥類集団分布地一覧表"),
                QStringLiteral("T_重要種一覧表"), QStringLiteral("T_区間設定")};
    case 5:
        return {QStringLiteral("T_両爬哺調査地区"), QStringLiteral("T_両爬哺標本管理表"), QStringLiteral("T_重要種一覧表"),
                QStringLiteral("T_区間設定")};
    case 6:
        return {QStringLiteral("T_昆虫調査地区"), QStringLiteral("T_昆虫標本管理表"), QStringLiteral("T_重要種一覧表"),
                QStringLiteral("T_区間設定")};
    case 7:
        return {QStringLiteral("T_プランクトン調査地区"), QStringLiteral("T_プランクトン標本管理表"), QStringLiteral("T_重要種一覧表"),
                QStringLiteral("T_区間設定")};
    default:
        return {};
    }
}

// Used on deletion, for any group, whereas RelabelTables depends on the group and also names
// district and specimen tables. Deleting a river therefore removes its rows in these five tables
// and does not touch, for example, T_魚類調査地区.
QStringList RiverProfileTables()
{
    return {QStringLiteral("T_河川基本設定"), QStringLiteral("T_河川標高"), QStringLiteral("T_河川工作物"),
            QStringLiteral("T_河川沿い市区町村名"), QStringLiteral("T_区間設定")};
}

// Builds the window without data. What depends on the system flag or the project, such as the
// river list, the area headings and the hidden fields, is set in Form_Load.
TTaisyoksn::TTaisyoksn(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("TTaisyoksn"));
    setWindowTitle(QStringLiteral("調査対象河川"));
    auto* top = new QVBoxLayout(this);
    Label_Header = new QLabel(this);
    top->addWidget(Label_Header);

    auto* fields = new QGridLayout;
    auto* searchRow = new QHBoxLayout;
    Txt_KName = new QLineEdit(this);
    Txt_KName->setObjectName(QStringLiteral("Txt_KName"));
    Command2 = new QPushButton(QStringLiteral("検索"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    searchRow->addWidget(Txt_KName);
    searchRow->addWidget(Command2);
    fields->addLayout(searchRow, 0, 0);
    Lst_Kasen = new RiverListBox(this);
    Lst_Kasen->setObjectName(QStringLiteral("Lst_Kasen"));
    // A hidden list that runs parallel to Lst_Kasen: the same row number in both means the same
    // river, and the code label is read from here.
    List_KCode = new QListWidget(this);
    List_KCode->setObjectName(QStringLiteral("List_KCode"));
    List_KCode->hide();
    Lbl_KCode = new QLabel(this);
    Lbl_KCode->setObjectName(QStringLiteral("Lbl_KCode"));
    fields->addWidget(Lst_Kasen, 1, 0, 5, 1);
    fields->addWidget(Lbl_KCode, 6, 0);

    // Creates one label, box and unit per grid row of the layout. All three go into AreaFields,
    // which lets Form_Load hide them together. The box is taken by reference because the member
    // pointer is assigned here.
    auto addNumber = [&](NumberEdit*& box, const char* name, const QString& label, const QString& unit, int row,
                         const QString& format, double lo, double hi) {
        auto* l = new QLabel(label, this);
        box = new NumberEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->SetFormat(format);
        box->SetRange(lo, hi);
        auto* u = new QLabel(unit, this);
        fields->addWidget(l, row, 1);
        fields->addWidget(box, row, 2);
        fields->addWidget(u, row, 3);
        AreaFields << l << box << u;
        connect(box, &NumberEdit::ValueChanged, this, [this] { markDirty(); });
    };
    addNumber(ImN_RMen, "ImN_RMen", QStringLiteral("流域面積"), QStringLiteral("K㎡"), 1, QStringLiteral("####0"), 0, 99999);
    addNumber(ImN_REn, "ImN_REn", QStringLiteral("流路延長"), QStringLiteral("Km"), 2, QStringLiteral("###0.0"), 0, 9999.9);
    addNumber(ImN_SKukan, "ImN_SKukan", QStringLiteral("調査対象区間"), QStringLiteral("Km ～"), 3, QStringLiteral("###0.0"), -9999.9,
              9999.9);
    // The label is empty because this is the second end of the section started in the row above,
    // whose unit text ends in ～. Both ends may be negative, unlike area and length.
    addNumber(ImN_EKukan, "ImN_EKukan", QString(), QStringLiteral("Km"), 4, QStringLiteral("###0.0"), -9999.9, 9999.9);
    auto* classLabel = new QLabel(QStringLiteral("河川区分"), this);
    classLabel->setObjectName(QStringLiteral("Label6_1"));
    Cmb_KKubun = new QComboBox(this);
    Cmb_KKubun->setObjectName(QStringLiteral("Cmb_KKubun"));
    fields->addWidget(classLabel, 5, 1);
    fields->addWidget(Cmb_KKubun, 5, 2);
    top->addLayout(fields);

    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetMaxCols(ColCount);
    // The empty headings are columns 2 to 5, whose text with units is set in Form_Load.
    const QStringList heads = {QStringLiteral("河川名"), QString(), QString(), QString(), QString(), QStringLiteral("河川コード"),
                               QStringLiteral("整列番号"), QStringLiteral("河川区分コード"), QStringLiteral("元の河川"),
                               QStringLiteral("元の整列番号")};
    for (int c = 1; c <= ColCount; ++c) SS1->SetHeaderText(0, c, heads[c - 1]);
    // Row -1 addresses the whole column, so rows added later get the combo cell too. That cell's
    // selection stores the river as a list position.
    SS1->SetRow(-1);
    SS1->SetCol(ColRiver);
    SS1->SetCellType(CellTypeComboBox);
    // The columns from ColRiver on are the window's memory of each row and stay hidden; other
    // methods read them back as text.
    for (int c = ColRiver; c <= ColCount; ++c) {
        SS1->SetCol(c);
        SS1->SetColHidden(true);
    }
    SS1->SetColWidth(ColName, 24);
    SS1->SetOperationMode(OperationReadOnly);
    top->addWidget(SS1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const int pictures[3] = {PictureStore::SaveButton, PictureStore::ExitButton, PictureStore::RowDeleteButton};
    const QString tips[3] = {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")};
    // Shown as save, delete row, close, while the indexes stay 0, 2 and 1 for the connections
    // below.
    for (int i : {0, 2, 1}) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        planning::DressButton(Command1[i], pictures[i], tips[i]);
        buttons->addWidget(Command1[i]);
    }
    top->addLayout(buttons);
    AddTitlePictures(this);

    connect(Command1[0], &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteClicked(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Search(); });
    connect(Cmb_KKubun, &QComboBox::currentIndexChanged, this, [this] { markDirty(); });
    // Keeps the code list and the label in step with the chosen river. Choosing the river the grid
    // row already has does not count as an edit. With no choice r is -1 and the label is emptied.
    connect(Lst_Kasen, &QListWidget::currentRowChanged, this, [this](int r) {
        List_KCode->setCurrentRow(r);
        Lbl_KCode->setText(r >= 0 && List_KCode->item(r) ? List_KCode->item(r)->text() : QString());
        if (!filling_ && r != SS1->ComboCurSelAt(ColRiver, SS1->ActiveRow())) markDirty();
    });
    connect(SS1, &SpreadGrid::LeaveCell, this, &TTaisyoksn::onLeaveCell);
    for (QWidget* w : QList<QWidget*>{Txt_KName, Lst_Kasen, Cmb_KKubun, ImN_RMen, ImN_REn, ImN_SKukan, ImN_EKukan})
        w->installEventFilter(this);
    SetFormTabOrder(this, {Txt_KName, Command2, Lst_Kasen, ImN_RMen, ImN_REn, ImN_SKukan, ImN_EKukan, Cmb_KKubun, SS1});
    resize(760, 520);
}

bool TTaisyoksn::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter in the name field searches and in the other fields moves on. With Shift held the
        // key is not consumed and goes to the normal handling.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier)) {
            if (o == Txt_KName)
                Search();
            else
                MoveFocusNext(this);
            return true;
        }
    }
    return FormStackWindow::eventFilter(o, e);
}

// Fills the lists that the rows refer to before it loads the rows, because fillGrid and showRow
// turn river and class codes into positions in those lists.
void TTaisyoksn::Form_Load()
{
    dam_ = AppConfig.Systemflag == 1;
    gyomuCode_ = SurveyContext.業務コード;
    Label_Header->setText(planning::ProjectHeaderText(gyomuCode_));
    SS1->SetHeaderText(0, ColArea, QStringLiteral("流域面積\r\n(K㎡)"));
    SS1->SetHeaderText(0, ColLength, QStringLiteral("流路延長\r\n(㎞)"));
    SS1->SetHeaderText(0, ColStart, QStringLiteral("開始区間\r\n(㎞)"));
    SS1->SetHeaderText(0, ColEnd, QStringLiteral("終了区間\r\n(㎞)"));
    if (dam_) {
        setWindowTitle(QStringLiteral("関連する河川の設定"));
        // With system flag 1 the area, length and section fields are not edited. Their grid
        // columns are hidden as well, and the name column takes 52 instead of 24.
        for (QWidget* w : AreaFields) w->hide();
        SS1->SetColWidth(ColName, 52);
        for (int c = ColArea; c <= ColEnd; ++c) {
            SS1->SetCol(c);
            SS1->SetColHidden(true);
        }
    } else {
        setWindowTitle(QStringLiteral("調査対象河川"));
    }
    filling_ = true;
    QStringList names;
    // Entry 0 of RiverList is skipped, so list position p belongs to entry p + 1. Both lists, the
    // grid's combo and riverPosition share this offset.
    for (size_t i = 1; i < RiverList.size(); ++i) {
        auto* item = new QListWidgetItem(RiverList[i].河川名, Lst_Kasen);
        item->setData(Qt::UserRole, static_cast<int>(RiverList[i].河川Index));
        new QListWidgetItem(RiverList[i].河川コード詳細, List_KCode);
        names << RiverList[i].河川名;
    }
    SS1->SetCol(ColRiver);
    SS1->SetRow(-1);
    // The combo takes the names in the order of Lst_Kasen, so a combo selection and a list row can
    // be compared directly.
    SS1->SetTypeComboBoxList(names.join(QLatin1Char('\t')));
    const auto& classes = MasterCacheLists.河川区分マスタ;
    for (int i = 1; i <= UBound(classes); ++i) Cmb_KKubun->addItem(classes[i].Name, static_cast<int>(classes[i].Code));
    // Adding the first entry to an empty combo box selects it, so the choice is cleared again
    // while filling_ still suppresses the change.
    Cmb_KKubun->setCurrentIndex(-1);
    Lst_Kasen->setCurrentRow(-1);
    filling_ = false;

    std::vector<Row> rows;
    if (loadRows(rows)) {
        fillGrid(rows);
        // One row alone is the blank row, so there is a stored row to show only from two rows
        // upwards.
        if (SS1->MaxRows() > 1) showRow(1);
    } else {
        SS1->SetMaxRows(1);
        Command1[2]->setEnabled(false);
    }
    if (SS1->MaxRows() <= 1) Command1[2]->setEnabled(false);
    // Done last, so the window opens with no pending edits.
    Command1[0]->setEnabled(false);
}

// Turns a river index into a list position, or -1 if the river is not in the list. A match at
// RiverList[3] gives 2.
int TTaisyoksn::riverPosition(int32_t riverIndex) const
{
    for (size_t i = 1; i < RiverList.size(); ++i)
        if (RiverList[i].河川Index == riverIndex) return static_cast<int>(i) - 1;
    return -1;
}

// Number of the last row that has a 整列番号. The blank row has none, so three loaded rows in a grid
// of four give 3.
int TTaisyoksn::dataRows() const
{
    int n = 0;
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        if (!SS1->GetText(ColOrder, r).isEmpty()) n = r;
    return n;
}

bool TTaisyoksn::loadRows(std::vector<Row>& rows)
{
    rows.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM T_調査対象河川流域 WHERE 業務コード = ? ORDER BY 整列番号"), false,
                           kRsDefault, {Value(static_cast<int>(gyomuCode_))}))
            return false;
        while (!rs->Eof()) {
            Row r;
            r.order = rs->Fields(QStringLiteral("整列番号")).Lng();
            r.length = StoredMeasure(rs->Fields(QStringLiteral("流路延長")).Value());
            r.area = WholeMeasure(rs->Fields(QStringLiteral("流域面積")).Value());
            r.river = rs->Fields(QStringLiteral("河川コード")).Lng();
            r.start = StoredMeasure(rs->Fields(QStringLiteral("調査対象河川区間1")).Value());
            r.end = StoredMeasure(rs->Fields(QStringLiteral("調査対象河川区間2")).Value());
            r.riverClass = rs->Fields(QStringLiteral("河川区分コード")).IntOr(0);
            // Both values are kept unchanged while the user edits: loadedRiver tells later whether
            // the river was replaced, and storedNo finds the record again.
            r.loadedRiver = r.river;
            r.storedNo = r.order;
            rows.push_back(r);
            rs->MoveNext();
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        // Rows read before the error are dropped, so a failed load does not leave a partial list
        // with the caller.
        rows.clear();
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Rebuilds the grid from the rows and ends with filling_ false. It must therefore not be called
// inside another stretch that still needs the flag; the same holds for showRow and clearFields.
void TTaisyoksn::fillGrid(const std::vector<Row>& rows, int activeRow)
{
    filling_ = true;
    // Going through 0 drops the old cell contents. The extra row is the blank one for adding: two
    // rows make a grid of three.
    SS1->SetMaxRows(0);
    SS1->SetMaxRows(static_cast<int>(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const Row& row = rows[i];
        SS1->SetCol(ColRiver);
        SS1->SetRow(r);
        // A stored river that is not in the list gives -1, so the cell has no selection and the
        // name stays empty. takeRows later refuses such a row unless it is the active one.
        SS1->SetTypeComboBoxCurSel(riverPosition(row.river));
        const int pos = riverPosition(row.river);
        SS1->SetText(ColName, r, pos >= 0 ? RiverList[static_cast<size_t>(pos) + 1].河川名 : QString());
        SS1->SetText(ColArea, r, MeasuredCellText(row.area));
        SS1->SetText(ColLength, r, MeasuredCellText(row.length));
        // The section ends are Singles: shown with 7 significant digits.
        const auto sectionText = [](const Value& v) { return v.isNull() ? QString() : vb::SingleText(static_cast<float>(v.rawNumber())); };
        SS1->SetText(ColStart, r, sectionText(row.start));
        SS1->SetText(ColEnd, r, sectionText(row.end));
        SS1->SetText(ColOrder, r, QString::number(row.order));
        SS1->SetText(ColClass, r, QString::number(row.riverClass));
        // Zero is written as empty text, which reads back as 0 through toInt. An empty stored
        // number also marks a row that cannot be deleted.
        SS1->SetText(ColLoadedRiver, r, row.loadedRiver ? QString::number(row.loadedRiver) : QString());
        SS1->SetText(ColStoredNo, r, row.storedNo ? QString::number(row.storedNo) : QString());
    }
    // The wanted row is limited to the rows that exist: in a grid of 4 rows, 9 becomes 4 and 0
    // becomes 1. The cell is moved while filling_ is set, so onLeaveCell does not take it for a
    // move by the user.
    SS1->SetActiveCell(ColName, std::clamp(activeRow, 1, SS1->MaxRows()));
    filling_ = false;
}

void TTaisyoksn::showRow(int row)
{
    filling_ = true;
    // Setting the list row runs the handler connected in the constructor, which also updates the
    // code label; filling_ keeps it from enabling the save button.
    Lst_Kasen->setCurrentRow(SS1->ComboCurSelAt(ColRiver, row));
    NumberEdit* boxes[4] = {ImN_RMen, ImN_REn, ImN_SKukan, ImN_EKukan};
    for (int i = 0; i < 4; ++i) {
        // Relies on the four columns from ColArea on standing next to each other in the order of
        // the boxes: area, length, start, end.
        boxes[i]->SetStoredValue(MeasuredCellValue(SS1->GetText(ColArea + i, row)));
    }
    const QString cls = SS1->GetText(ColClass, row);
    // findData gives -1 for a code that is not in the class list. The combo then shows no choice,
    // and validate asks for one before saving.
    Cmb_KKubun->setCurrentIndex(cls.isEmpty() ? -1 : Cmb_KKubun->findData(cls.toInt()));
    filling_ = false;
}

// Prepares the fields for a new row. The numbers become Null rather than 0, so an untouched box
// differs from an entered zero.
void TTaisyoksn::clearFields()
{
    filling_ = true;
    Lst_Kasen->setCurrentRow(-1);
    for (NumberEdit* b : {ImN_RMen, ImN_REn, ImN_SKukan, ImN_EKukan}) b->SetStoredValue(Value::null());
    Cmb_KKubun->setCurrentIndex(-1);
    filling_ = false;
}

void TTaisyoksn::markDirty()
{
    if (!filling_) Command1[0]->setEnabled(true);
}

// Selects the first river whose name begins with the text; an empty text selects the first of the
// list. If nothing matches, the present choice stays. The selection goes through the list's
// handler, so it can mark the row as edited.
void TTaisyoksn::Search()
{
    const QString t = Txt_KName->text();
    if (t.isEmpty()) {
        if (Lst_Kasen->count() > 0) Lst_Kasen->setCurrentRow(0);
        return;
    }
    for (size_t i = 1; i < RiverList.size(); ++i) {
        if (RiverList[i].河川名.left(t.size()) == t) {
            Lst_Kasen->setCurrentRow(static_cast<int>(i) - 1);
            return;
        }
    }
}

// Checks the edit fields, not the grid, because the active row's new values are there. The first
// failure is reported and ends the check.
bool TTaisyoksn::validate(int active)
{
    const int chosen = Lst_Kasen->currentRow();
    if (chosen < 0) {
        ShowErrorMessage(QStringLiteral("河川名を入力してください。"));
        FocusField(Lst_Kasen);
        return false;
    }
    for (int r = 1; r <= dataRows(); ++r) {
        // The active row is left out, as its grid cell still holds the old river. Rows without a
        // selection give -1 and cannot equal chosen, which is at least 0 here.
        if (r != active && SS1->ComboCurSelAt(ColRiver, r) == chosen) {
            ShowErrorMessage(QStringLiteral("同一河川が既に登録されています。"));
            FocusField(Lst_Kasen);
            return false;
        }
    }
    if (!RequireText(Cmb_KKubun)) return false;
    // With system flag 1 the distance boxes are hidden, so the user could not correct a range
    // reported there.
    if (dam_) return true;
    return CheckDistanceRange(ImN_SKukan, true, ImN_EKukan, true, false, false);
}

// Collects all rows for a save: the active one from the edit fields, the others from the grid. It
// returns false when a row's river cannot be resolved, and the save stops before anything is
// written.
bool TTaisyoksn::takeRows(std::vector<Row>& rows, int active)
{
    rows.clear();
    int n = dataRows();
    // An active row beyond the data is the blank row being added. With two data rows, a grid of
    // three and active 3, n rises from 2 to 3 and the new row is included.
    if (active > n) n = SS1->MaxRows();
    for (int i = 1; i <= n; ++i) {
        Row row;
        if (i == active) {
            QListWidgetItem* it = Lst_Kasen->currentItem();
            row.river = it ? it->data(Qt::UserRole).toInt() : 0;
            row.area = WholeMeasure(ImN_RMen->GetValue());
            row.length = ImN_REn->GetValue();
            row.start = ImN_SKukan->GetValue();
            row.end = ImN_EKukan->GetValue();
            row.riverClass = Cmb_KKubun->currentIndex() >= 0 ? Cmb_KKubun->currentData().toInt() : 0;
        } else {
            const int pos = SS1->ComboCurSelAt(ColRiver, i);
            // The second test guards the index: position p reads entry p + 1, which has to be
            // below the size of the list.
            if (pos < 0 || static_cast<size_t>(pos) + 1 >= RiverList.size()) {
                // a stored river outside the project's river list cannot be taken
                ShowErrorMessage(VbError::fromNumber(9).info(), QString());
                return false;
            }
            row.river = RiverList[static_cast<size_t>(pos) + 1].河川Index;
            // The read-only grid holds the numbers the window wrote into it.
            row.area = MeasuredCellWhole(SS1->GetText(ColArea, i));
            row.length = MeasuredCellValue(SS1->GetText(ColLength, i));
            row.start = MeasuredCellValue(SS1->GetText(ColStart, i));
            row.end = MeasuredCellValue(SS1->GetText(ColEnd, i));
            row.riverClass = SS1->GetText(ColClass, i).toInt();
        }
        // Taken from the grid for the active row too, since the edit fields do not hold these
        // values. For a new row both cells are empty and give 0.
        row.loadedRiver = SS1->GetText(ColLoadedRiver, i).toInt();
        row.storedNo = SS1->GetText(ColStoredNo, i).toInt();
        // The order is the position in the grid, so gaps left by a deletion close with the next
        // save.
        row.order = i;
        rows.push_back(row);
    }
    return true;
}

// Relabels, in one pass over the project's rows of a table, every row whose
// river is the old river of a change; all changes apply at once, so two rows
// that swapped their rivers swap their data too.
bool TTaisyoksn::relabelRiverCode(const QString& table, const QList<QPair<int32_t, int32_t>>& changes, bool& failed)
{
    QHash<int32_t, int32_t> map;
    // If an old river occurs twice, its first change counts and later ones are ignored.
    for (const auto& c : changes)
        if (!map.contains(c.first)) map.insert(c.first, c.second);
    RecordsetPtr rs;
    if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(table), false, kRsDefault,
                       {Value(static_cast<int>(gyomuCode_))})) {
        failed = true;
        return false;
    }
    int changed = 0;
    while (!rs->Eof()) {
        const Field f = rs->Fields(QStringLiteral("河川コード"));
        // Each record is looked up once by the code it has when it is reached. With changes 5 to 8
        // and 8 to 5, a record with 5 becomes 8 and is then left behind, not turned back. A Null
        // code is skipped.
        if (!f.IsNull() && map.contains(f.Lng())) {
            const int32_t to = map.value(f.Lng());
            rs->Edit();
            rs->Fields(QStringLiteral("河川コード")) = Value(static_cast<int>(to));
            rs->Update();
            ++changed;
        }
        rs->MoveNext();
    }
    CloseRecordset(rs);
    // The table is marked only if a record was changed, so tables without this river do not count
    // as updated.
    if (changed > 0 && !MarkTableUpdated(table, -1)) {
        failed = true;
        return false;
    }
    return true;
}

// The list and the relabelling of replaced rivers in one transaction: the
// rows go back onto the records they were loaded from (their stored 整列番号).
bool TTaisyoksn::saveTargetRivers(std::vector<Row>& rows)
{
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM T_調査対象河川流域 WHERE 業務コード = ?"), true, kRsDefault,
                           {Value(static_cast<int>(gyomuCode_))}))
            return false;  // reported; nothing written
        // Record ids by stored 整列番号, collected before anything is written, because the loop below
        // gives the records new numbers. If a number occurs twice, the first record stands for it.
        QHash<int32_t, qint64> byNo;
        while (!rs->Eof()) {
            const int32_t no = rs->Fields(QStringLiteral("整列番号")).LngOr(0);
            if (!byNo.contains(no)) byNo.insert(no, rs->RowId());
            rs->MoveNext();
        }
        QList<QPair<int32_t, int32_t>> changes;
        for (size_t i = 0; i < rows.size(); ++i) {
            Row& row = rows[i];
            // take removes the entry, so a record is used by one row at most. A row whose record
            // is no longer found falls to the other branch and is added anew.
            if (row.storedNo > 0 && byNo.contains(row.storedNo) && rs->MoveToRowId(byNo.take(row.storedNo))) {
                rs->Edit();
                // A change is noted only if the row had a river and now has a different one; new
                // rows have loadedRiver 0 and cause no relabelling.
                if (row.loadedRiver != 0 && row.river != 0 && row.river != row.loadedRiver)
                    changes.append({row.loadedRiver, row.river});
            } else {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(gyomuCode_));
                rs->Fields(QStringLiteral("分野コード")) = Value(static_cast<int>(SurveyContext.分野コード));
            }
            // Numbers run from 1 without gaps. After row 3 of 4 was deleted, the record stored as
            // 4 is found through its old number and written back as 3.
            rs->Fields(QStringLiteral("整列番号")) = Value(static_cast<int>(i + 1));
            rs->Fields(QStringLiteral("河川コード")) = Value(static_cast<int>(row.river));
            rs->Fields(QStringLiteral("流域面積")) = WholeMeasure(row.area);
            rs->Fields(QStringLiteral("流路延長")) = StoredMeasure(row.length);
            rs->Fields(QStringLiteral("調査対象河川区間1")) = StoredMeasure(row.start);
            rs->Fields(QStringLiteral("調査対象河川区間2")) = StoredMeasure(row.end);
            rs->Fields(QStringLiteral("河川区分コード")) = Value(static_cast<int>(row.riverClass));
            rs->Update();
        }
        CloseRecordset(rs);
        if (!MarkTableUpdated(kTable, -1)) return false;
        // Runs after all rows are written and with the full set of changes, so that a swap between
        // two rows is handled in one pass per table. Any failure returns before the commit.
        if (!changes.isEmpty()) {
            bool failed = false;
            for (const QString& t : RelabelTables(CurrentGyomu.分野コード))
                if (!relabelRiverCode(t, changes, failed)) return false;
        }
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // Brings the rows up to what is now stored, since runSave fills the grid from them without
    // reading again. If a row went from river 5 to 8 and still said 5, the next save would relabel
    // 5 to 8 once more.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].loadedRiver = rows[i].river;
        rows[i].storedNo = static_cast<int32_t>(i + 1);
    }
    return true;
}

// Saves with the edit fields standing for grid row `active`.
bool TTaisyoksn::runSave(int active, int activeAfter)
{
    std::vector<Row> rows;
    // The steps run in this order and stop at the first failure. The grid is refilled only after a
    // successful save, so a failed one leaves the grid and the fields as they were.
    if (!validate(active) || !takeRows(rows, active) || !saveTargetRivers(rows)) return false;
    fillGrid(rows, activeAfter);
    return true;
}

bool TTaisyoksn::SaveClicked()
{
    const int active = SS1->ActiveRow();
    // The same row stays active. If it was the blank row, it is now a stored one: saving row 3 of
    // 3 gives a grid of 4 with row 3 filled, which is why delete is enabled below.
    if (!runSave(active, active)) {
        Command1[0]->setEnabled(true);
        return false;
    }
    showRow(std::min(active, SS1->MaxRows()));
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(true);
    return true;
}

void TTaisyoksn::onLeaveCell(int, int row, int, int newRow, bool& cancel)
{
    // Moves within a row, moves to no row and moves made while the grid is being filled need no
    // question and no new field contents.
    if (filling_ || newRow == row || newRow < 1) return;
    if (Command1[0]->isEnabled()) {
        const int a = AskSaveChanges();
        if (a == vbYes) {
            // Saves the row being left, with newRow as the active row afterwards. If the save
            // fails, the move is cancelled so that the user stays with the faulty entry.
            if (!runSave(row, newRow)) {
                cancel = true;
                return;
            }
            Command1[2]->setEnabled(true);
        } else if (a == vbCancel) {
            cancel = true;
            return;
        }
    }
    // MaxRows is read after a possible save, which may have added a row. Leaving the blank row 3
    // of 3 for row 1 with a save gives 4 rows, and row 1 is shown as usual.
    if (newRow == SS1->MaxRows()) {
        clearFields();
        Command1[2]->setEnabled(false);
        Lst_Kasen->setFocus();
    } else {
        showRow(newRow);
        Command1[2]->setEnabled(!SS1->GetText(ColStoredNo, newRow).isEmpty());
    }
    // Comes after the fields were filled, so the new row starts without pending edits.
    Command1[0]->setEnabled(false);
}

void TTaisyoksn::DeleteClicked()
{
    const int row = SS1->ActiveRow();
    // The blank row has no stored number, which gives 0 and ends the method; only rows with a
    // record can be deleted.
    const int32_t storedNo = SS1->GetText(ColStoredNo, row).toInt();
    if (row < 1 || storedNo <= 0) return;
    const QString name = SS1->GetText(ColName, row);
    // Two questions are asked: the first is about the river's data and the second about the row.
    // Refusing the first leaves at once; refusing the second skips the deletion but still runs the
    // refresh at the end.
    if (MsgBox(QStringLiteral("この業務で使用している[ ") + name + QStringLiteral(" ]のデータがすべて削除されます。\r\nよろしいですか？"),
               vbYesNo | vbCritical, QStringLiteral("河川データ削除")) != vbYes)
        return;
    if (MsgBox(QString::number(row) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) == vbOK) {
        // The river the record was loaded with, not the one now chosen in the list, because the
        // stored profile data still carries that code.
        const int32_t river = SS1->GetText(ColLoadedRiver, row).toInt();
        bool ok = false;
        try {
            // the row and the river's profile data go together, or not at all
            WorkspaceTransaction tx;
            // The record is addressed by its stored 整列番号 and not by the grid row, since the two
            // differ after an earlier deletion: grid row 3 may still be stored as 4.
            ok = DeleteRecords(kTable, QStringLiteral("SELECT * FROM T_調査対象河川流域 WHERE 業務コード = ? AND 整列番号 = ?"), -1, true,
                               -1, {Value(static_cast<int>(gyomuCode_)), Value(static_cast<int>(storedNo))});
            for (const QString& t : RiverProfileTables()) {
                // The first failed deletion ends the loop, and ok then also keeps the mark and the
                // commit from running.
                if (!ok) break;
                ok = DeleteRecords(t, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? AND 河川コード = ?").arg(t), -1, true, -1,
                                   {Value(static_cast<int>(gyomuCode_)), Value(static_cast<int>(river))});
            }
            if (ok) ok = MarkTableUpdated(kTable, -1);
            if (ok) tx.commit();
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QString());
            ok = false;
        }
        // The grid follows only after the database part has succeeded, with filling_ set because
        // the row removal can move the active cell.
        if (ok) {
            filling_ = true;
            SS1->SetRow(row);
            SS1->SetRow2(row);
            SS1->SetAction(ActionDeleteRow);
            // Restores the rule of one blank row after the data: three data rows less one leave 2,
            // so the grid gets 3 rows.
            SS1->SetMaxRows(dataRows() + 1);
            filling_ = false;
        }
    }
    // Read again, because the deletion may have changed the active row. On the blank row the
    // fields are emptied; otherwise they show the row that is now active.
    const int active = SS1->ActiveRow();
    if (active >= SS1->MaxRows())
        clearFields();
    else
        showRow(active);
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(!SS1->GetText(ColStoredNo, active).isEmpty());
}

void TTaisyoksn::Form_QueryUnload(bool& cancel)
{
    // The enabled save button is the only sign of unsaved edits that is checked here, so filling
    // the fields without filling_ set would make closing ask for no reason.
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

void TTaisyoksn::Form_Unload() { RefreshMenuMarks(); }

}  // namespace fendle
