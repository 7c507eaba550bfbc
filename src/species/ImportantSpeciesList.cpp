/*
 * Runs the window that lists one project's important species, the river rows of each, and the
 * designations that apply to each river row. Entering a species row reads the project's table
 * again and fills the river grid; the designation grid then marks the codes held in a hidden
 * column of the current river row, and clicks there rewrite that column. Edits stay in the grids
 * until a save writes the current species and renumbers the whole project in one transaction. The
 * enabled state of the Save button doubles as the flag for unsaved edits. A counter keeps the
 * change and move handlers out while the code itself fills or moves the grids.
 */
#include "species/ImportantSpeciesList.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GeoLists.h"
#include "foundation/GridOps.h"
#include "foundation/InputAssist.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PlanningCommon.h"
#include "species/RegionDesignations.h"
#include "species/ImportantAutoAcquire.h"
#include "species/DesignationCodes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace fendle {

namespace {

const QString kTable = QStringLiteral("T_重要種一覧表");
// Separates the codes inside 特定種区分 as well as the lines of messages. Stored lists are split at
// this text, so a change here would make existing lists unreadable to showKubunOfKasenRow.
const QString kImportantSpeciesListCrLf = QStringLiteral("\r\n");
const QString kTitle = QStringLiteral("Fendle");
constexpr int32_t kStampByProject = -1;
constexpr int kMaxKubunChars = 256;  // 特定種区分 holds fewer characters than this
// Flag columns of 特定種根拠文献マスタ in the order of the group codes: group n uses entry n - 1, so group 1
// filters on 魚 and group 6 on 昆.
const char* const kGroupFlags[6] = {"魚", "底", "植", "鳥", "両", "昆"};

// Not cached: each query and each write uses the project that is current at that moment.
int32_t project() { return CurrentGyomu.業務コード; }

QString numberText(double d) { return vb::CStr(Value(d)); }

// A distance as stored and as its cell shows it: none is an empty cell, an
// empty cell none (never 0 km).
Value storedDistance(const Value& v) { return v.isNullOrEmpty() ? Value::null() : Value(vb::CDbl(v)); }
QString distanceText(const Value& v) { return v.isNullOrEmpty() ? QString() : numberText(vb::CDbl(v)); }
// Text that is not a number gives null just as blank text does, while "0" gives a real distance of
// 0.
Value cellDistance(const SpreadGrid* g, int col, int row)
{
    const QString t = g->GetText(col, row).trimmed();
    if (t.isEmpty()) return Value::null();
    const auto d = vb::ParseNumber(t);
    return d ? Value(*d) : Value::null();
}

// For columns in which 0 means none: blank or unreadable text gives 0, where cellDistance would
// give null.
double cellNumber(const SpreadGrid* g, int col, int row)
{
    const QString t = g->GetText(col, row);
    if (t.isEmpty()) return 0;
    const auto d = vb::ParseNumber(t);
    return d ? *d : 0;
}

// The cast drops a fraction, so "12.7" gives 12. It reads the hidden number columns, which hold
// whole numbers.
int32_t cellLong(const SpreadGrid* g, int col, int row) { return static_cast<int32_t>(cellNumber(g, col, row)); }

// The name of a river of the river cache, for rows whose river is not one of the project's.
QString riverNameOf(int32_t code)
{
    // An entry without a name is passed over, and an unknown code comes out as its digits, so the
    // cell still shows that the row has a river.
    for (const RiverEntry& r : RiverList)
        if (r.河川Index == code && !r.河川名.isEmpty()) return r.河川名;
    return QString::number(code);
}

}  // namespace

// Programmatic cell moves: the grids' move handlers stand aside meanwhile.
class Toku_Ichiran::Quiet {
public:
    // A counter and not a flag, because the scopes nest: clearKasenGrid holds one while
    // moveKasenQuietly opens another, and the handlers must stay out until the outer one ends.
    explicit Quiet(Toku_Ichiran* w) : w_(w) { ++w_->quiet_; }
    // Runs on early returns and exceptions too, so the handlers cannot stay switched off by a
    // forgotten reset.
    ~Quiet() { --w_->quiet_; }
    // A copy would count down twice for one count up and leave quiet_ negative.
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    // Not owned. The guard is a local object in the window's own methods and so ends before the
    // window does.
    Toku_Ichiran* w_;
};

// Two names are the same species when their keys are equal: "ABC" in half width and "abc" in full
// width give one key. Loading, saving, deleting and the duplicate test all compare by this key, so
// a plain text comparison anywhere would split or merge species differently.
QString Toku_Ichiran::SpeciesKey(const QString& name) { return cp932::toWide(name).toCaseFolded(); }

Toku_Ichiran::Toku_Ichiran(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Toku_Ichiran"));
    setWindowTitle(QStringLiteral("重要種一覧表"));
    // Closing destroys the object, so a caller must not use its pointer after close().
    setAttribute(Qt::WA_DeleteOnClose);
    dam_ = AppConfig.Systemflag == 1;
    build();
}

// Creates each widget once and connects the signals. Project data and settings that depend on the
// edition come later, when ReloadAll works on the same widgets.
void Toku_Ichiran::build()
{
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    root->addLayout(head);
    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    head->addWidget(image1);
    auto* info = new QVBoxLayout;
    head->addLayout(info);
    auto* line1 = new QHBoxLayout;
    auto* line2 = new QHBoxLayout;
    info->addLayout(line1);
    info->addLayout(line2);
    // Slots 2 and 3 of Label2 are not filled here, so a loop over the whole array would meet
    // pointers without a label.
    for (int i : {0, 1, 4}) {
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
    }
    line1->addWidget(new QLabel(QStringLiteral("業務名"), this));
    line1->addWidget(Label2[0]);
    line1->addWidget(Label2[1]);
    line1->addStretch();
    line2->addWidget(new QLabel(QStringLiteral("調査年度"), this));
    line2->addWidget(Label2[4]);
    line2->addStretch();
    head->addStretch();
    auto* image2 = new QLabel(this);
    image2->setObjectName(QStringLiteral("Image2"));
    head->addWidget(image2);
    const PictureStore& pics = PictureStore::instance();
    image1->setPixmap(pics.picture(PictureStore::Title));
    image2->setPixmap(pics.picture(PictureStore::Title2));

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 2);

    Frame4 = new QGroupBox(QStringLiteral("①使用する指定区分の設定"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QHBoxLayout(Frame4);
    Command2 = new QPushButton(QStringLiteral("指定区分選択"), Frame4);
    Command2->setObjectName(QStringLiteral("Command2"));
    f4->addWidget(Command2);
    f4->addStretch();
    left->addWidget(Frame4);

    Frame2 = new QGroupBox(QStringLiteral("②重要種名の登録"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(Frame2);
    Command3 = new QPushButton(QStringLiteral("自動取得"), Frame2);
    Command3->setObjectName(QStringLiteral("Command3"));
    f2->addWidget(Command3, 0, Qt::AlignLeft);
    SS_SyuName = new SpreadGrid(Frame2);
    SS_SyuName->setObjectName(QStringLiteral("SS_SyuName"));
    SS_SyuName->SetMaxCols(SyuCols);
    SS_SyuName->SetMaxRows(1);
    const QStringList syuHeads = {QStringLiteral("種名"), QString(), QStringLiteral("種コード"), QString(), QStringLiteral("登録種名"),
                                  QStringLiteral("目録階層コード")};
    for (int c = 1; c <= SyuCols; ++c) {
        SS_SyuName->SetHeaderText(0, c, syuHeads[c - 1]);
        // Row -1 addresses the whole column. fillSpeciesGrid later changes the number of rows
        // without setting types again and relies on this.
        SS_SyuName->SetRow(-1);
        SS_SyuName->SetCol(c);
        if (c == SyuName) {
            SS_SyuName->SetTypeMaxEditLen(100);
        } else {
            // The other columns are hidden baggage of the row. SyuStoredName matters most: it
            // keeps the name under which the species is in the table while the user edits the
            // visible one.
            SS_SyuName->SetCellType(CellTypeStaticText);
            SS_SyuName->SetLock(true);
            SS_SyuName->SetColHidden(true);
        }
    }
    SS_SyuName->SetColWidth(SyuName, 28);
    f2->addWidget(SS_SyuName, 1);
    left->addWidget(Frame2, 3);

    Frame3 = new QGroupBox(QStringLiteral("③重要種名に対する指定区分選択"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QVBoxLayout(Frame3);
    SS1 = new SpreadGrid(Frame3);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetMaxCols(KubunCols);
    SS1->SetMaxRows(kMinKubunRows);
    const QStringList kubunHeads = {QStringLiteral("略名"), QStringLiteral("地域指定"), QStringLiteral("指定コード"), QStringLiteral("文献コード"),
                                    QStringLiteral("発行年")};
    for (int c = 1; c <= KubunCols; ++c) {
        SS1->SetHeaderText(0, c, kubunHeads[c - 1]);
        SS1->SetRow(-1);
        SS1->SetCol(c);
        SS1->SetCellType(CellTypeStaticText);
        SS1->SetLock(true);
        // The code is hidden but is the key of the row: names are looked up, marks are set and the
        // stored text is built by it.
        SS1->SetColHidden(c == KbCode || c == KbDoc);
    }
    SS1->SetColWidth(KbAbbrev, 10);
    SS1->SetColWidth(KbRegion, 14);
    SS1->SetColWidth(KbYear, 7);
    // No cell can be typed in. A click is the one input, handled by toggleKubun, and the row
    // colour shows the choice.
    SS1->SetOperationMode(OperationReadOnly);
    f3->addWidget(SS1, 1);
    left->addWidget(Frame3, 2);

    Frame1 = new QGroupBox(QStringLiteral("④重要種確認情報入力"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(Frame1);
    SS_Kasen = new SpreadGrid(Frame1);
    SS_Kasen->setObjectName(QStringLiteral("SS_Kasen"));
    setupKasenColumns();
    f1->addWidget(SS_Kasen, 1);
    Command1[3] = new QPushButton(QStringLiteral("行削除"), Frame1);
    f1->addWidget(Command1[3], 0, Qt::AlignRight);
    body->addWidget(Frame1, 5);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    const int pictures[4] = {PictureStore::SaveButton, PictureStore::ExitButton, PictureStore::DeleteButton, PictureStore::RowDeleteButton};
    const QString tips[4] = {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除"), QStringLiteral("行削除")};
    // Gives the screen order Save, Delete, Exit. Command1[3] was already created in the river
    // frame, and has to be, since the next loop dresses and connects all four.
    for (int i : {0, 2, 1}) {
        Command1[i] = new QPushButton(this);
        buttons->addWidget(Command1[i]);
    }
    for (int i = 0; i < 4; ++i) {
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        planning::DressButton(Command1[i], pictures[i], tips[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    connect(SS_SyuName, &SpreadGrid::Change, this, [this](int col, int row) { onSyuChange(col, row); });
    // The reference parameter lets onSyuLeaveCell refuse the move, which it does when unsaved
    // edits cannot be saved or the user cancels.
    connect(SS_SyuName, &SpreadGrid::LeaveCell, this,
            [this](int col, int row, int newCol, int newRow, bool& cancel) { onSyuLeaveCell(col, row, newCol, newRow, cancel); });
    connect(SS_SyuName, &SpreadGrid::DblClick, this, [this](int col, int row) {
        if (loaded_ && AppConfig.InpAssist == 1) takeAssistName(col, row, false);
    });
    connect(SS_SyuName, &SpreadGrid::KeyDown, this, [this](int& keyCode, int shift) { onSyuKeyDown(keyCode, shift); });
    connect(SS_Kasen, &SpreadGrid::Change, this, [this](int col, int row) { onKasenChange(col, row); });
    connect(SS_Kasen, &SpreadGrid::ComboSelChange, this, [this](int col, int row) {
        if (!loaded_ || col != KStaff) return;
        // Item 0 of the staff list is blank, so item n belongs to staff_[n - 1]: choosing item 2
        // copies the affiliation of staff_[1]. The blank item, or no choice, clears the
        // affiliation.
        const int n = SS_Kasen->ComboCurSelAt(KStaff, row);
        SS_Kasen->SetText(KAffiliation, row, n >= 1 && n <= static_cast<int>(staff_.size()) ? staff_[static_cast<size_t>(n - 1)].second : QString());
    });
    // The cancel parameter is left unnamed: a move between river cells is not refused, as all
    // river rows of a species are saved together.
    connect(SS_Kasen, &SpreadGrid::LeaveCell, this,
            [this](int col, int row, int newCol, int newRow, bool&) { onKasenLeaveCell(col, row, newCol, newRow); });
    connect(SS_Kasen, &SpreadGrid::KeyDown, this, [this](int& keyCode, int shift) { onKasenKeyDown(keyCode, shift); });
    for (SpreadGrid* g : {SS_SyuName, SS_Kasen}) AppendOnTypingInTextCells(g);
    connect(SS1, &SpreadGrid::Click, this, [this](int, int row) { toggleKubun(row); });
    AttachGridEditMenu(SS_SyuName, QStringLiteral("S"));
    AttachGridEditMenu(SS_Kasen, QStringLiteral("MM"));
    resize(1280, 720);
}

// Sets type, lock, width and visibility of each river column for all rows at once. Refills change
// the number of rows only and count on these settings; the combo lists of river, bank and staff
// follow in ReloadAll.
void Toku_Ichiran::setupKasenColumns()
{
    SpreadGrid* g = SS_Kasen;
    g->SetMaxCols(KasenCols);
    g->SetMaxRows(1);
    const QStringList heads = {QStringLiteral("河川名"),   QStringLiteral("距離１"),     QStringLiteral("距離２"),   QStringLiteral("左右岸"),
                               QStringLiteral("今回\r\n情報"), QStringLiteral("前回\r\n情報"), QStringLiteral("前回年度"), QStringLiteral("調査者氏名"),
                               QStringLiteral("調査者所属"), QStringLiteral("生息状況"),   QStringLiteral("河川コード"), QStringLiteral("整列番号"),
                               QStringLiteral("変更"),     QString(),                    QStringLiteral("調査地区"), QStringLiteral("調査回"),
                               QStringLiteral("調査箇所"), QString(),                    QStringLiteral("特定種区分")};
    // One width for each column up to KHabitat. The columns after it are hidden, and the index
    // test below keeps them from reading past the array.
    const double widths[10] = {14, 7, 7, 7, 5, 5, 7, 12, 16, 30};
    for (int c = 1; c <= KasenCols; ++c) {
        g->SetHeaderText(0, c, heads[c - 1]);
        g->SetRow(-1);
        g->SetCol(c);
        if (c <= KHabitat) g->SetColWidth(c, widths[c - 1]);
        switch (c) {
        case KRiver:
        case KBank:
        case KKonkai:
        case KZenkai:
        case KStaff:
            g->SetCellType(CellTypeComboBox);
            break;
        case KDist1:
        case KDist2:
            g->SetCellType(CellTypeFloat);
            g->SetTypeFloatDecimalPlaces(1);
            g->SetTypeNumberMin(-99999.9);
            g->SetTypeNumberMax(99999.9);
            break;
        // Locked to begin with; applyColumn7Rule opens the cell in the rows where 前回情報 is 有.
        case KZenkaiYear:
            g->SetTypeMaxEditLen(10);
            g->SetLock(true);
            g->SetBackColor(LockedColor());
            break;
        case KAffiliation:
            g->SetCellType(CellTypeStaticText);
            g->SetLock(true);
            break;
        case KHabitat:
            g->SetTypeMaxEditLen(255);
            break;
        default:
            // These columns carry the list number, the survey keys and the designation codes
            // through an edit so that saveSpecies can write them back. The user does not see them.
            g->SetCellType(CellTypeStaticText);
            g->SetLock(true);
            g->SetColHidden(true);
            break;
        }
    }
    // The row is still -1 from the loop, so the list goes to the whole column. Its leading tab
    // makes a blank item 0, which puts 有 at 1 and 無 at 2, the same numbers that the table stores.
    g->SetCol(KKonkai);
    g->SetTypeComboBoxList(QStringLiteral("\t有\t無"));
    g->SetCol(KZenkai);
    g->SetTypeComboBoxList(QStringLiteral("\t有\t無"));
}

// --------------------------------------------------------------------------
// Load and unload

void Toku_Ichiran::Form_Load()
{
    setWindowTitle(GetBunyaDisplayName() + QStringLiteral("重要種一覧表"));
    ReloadAll();
}

void Toku_Ichiran::Form_QueryUnload(bool& cancel)
{
    // An enabled Save button means unsaved edits. The window stays open if the user does not agree
    // to lose them.
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

void Toku_Ichiran::Form_Unload() { staff_.clear(); }

void Toku_Ichiran::keyPressEvent(QKeyEvent* e)
{
    // An Enter that has moved the focus ends here; other keys go on to the base window.
    if (EnterMovesFocus(this, e)) return;
    FormStackWindow::keyPressEvent(e);
}

// Brings the window to the stored state of the current project and drops unsaved edits. The order
// counts: the staff, river and bank lists and the designation rows must be in place before
// enterSpeciesRow fills the river grid, because choices are set by list position and marks are
// found by searching the designation rows.
void Toku_Ichiran::ReloadAll()
{
    // Held false until the end, so that handlers testing it do not take the filling of cells for
    // user edits and enable Save.
    loaded_ = false;
    Quiet quiet(this);
    dam_ = AppConfig.Systemflag == 1;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[4]->setText(QString::number(CurrentGyomu.調査年度));

    // edition and group: which river-grid columns show
    SpreadGrid* g = SS_Kasen;
    // The dam edition works without rivers and distances, so KRiver to KDist2 are hidden and the
    // remaining text columns get more room.
    if (dam_) {
        for (int c = KRiver; c <= KDist2; ++c) {
            g->SetCol(c);
            g->SetRow(-1);
            g->SetColHidden(true);
        }
        g->SetColWidth(KStaff, 15.5);
        g->SetColWidth(KAffiliation, 20.0);
        g->SetColWidth(KHabitat, 45.01);
    }
    loadStaff();
    SetRiverComboCell(g, KRiver, -1);
    g->SetHeaderText(0, KKonkai, QStringLiteral("今回\r\n情報"));
    g->SetHeaderText(0, KZenkai, QStringLiteral("前回\r\n情報"));
    const int group = CurrentGyomu.分野コード;
    g->SetCol(KBank);
    g->SetRow(-1);
    // The bank column shows only outside the dam edition, and there only for these three groups.
    g->SetColHidden(dam_ || !(group == kBunyaPlant || group == kBunyaRyohaho || group == kBunyaInsect));
    QStringList banks;
    // Element 0 of the master is left out and there is no blank item, so list position p is master
    // element p + 1. fillKasenGrid and saveSpecies convert by the same offset.
    for (int i = 1; i <= UBound(MasterCacheLists.左右岸マスタ); ++i) banks << MasterCacheLists.左右岸マスタ[static_cast<size_t>(i)].Name;
    g->SetTypeComboBoxList(banks.join(QLatin1Char('\t')));

    reloadKubunGrid();
    fillSpeciesGrid();
    // Without a species there is no row to enter, so the lower parts are emptied and disabled
    // here. onSyuChange enables them again once a name is typed.
    if (SpeciesDataRows() == 0) {
        clearKasenGrid();
        clearKubunSelection();
        SS1->setEnabled(false);
        Frame1->setEnabled(false);
        moveSpeciesQuietly(1);
    } else {
        moveSpeciesQuietly(1);
        enterSpeciesRow(1, SyuName, false);
    }
    applyColumn7Rule();
    loaded_ = true;
    applyButtonRules();
}

// Fills staff_ and the combo list from the same rows in the same order, which keeps list item n
// equal to staff_[n - 1]. If reading fails midway, the names read so far are used and loading goes
// on.
void Toku_Ichiran::loadStaff()
{
    staff_.clear();
    RecordsetPtr rs;
    if (OpenRecordset(QStringLiteral("T_調査担当者"), rs, QStringLiteral("SELECT * FROM T_調査担当者 WHERE 業務コード = ?"), true, kRsReadOnly,
                      {Value(project())})) {
        try {
            for (; !rs->Eof(); rs->MoveNext())
                staff_.emplace_back(rs->Fields(QStringLiteral("氏名")).StrOr(), rs->Fields(QStringLiteral("所属")).StrOr());
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QString());
        }
        CloseRecordset(rs);
    }
    QStringList names;
    for (const auto& s : staff_) names << s.first;
    SS_Kasen->SetCol(KStaff);
    SS_Kasen->SetRow(-1);
    // The leading tab adds a blank first item, so a row can go without a surveyor. The lookup in
    // the ComboSelChange handler allows for that extra item.
    SS_Kasen->SetTypeComboBoxList(QStringLiteral("\t") + names.join(QLatin1Char('\t')));
}

// Takes the project's designations from T_重要種設定, which holds the abbreviation and the code, and
// then lets decorateKubunGrid add the names and years from the masters.
void Toku_Ichiran::reloadKubunGrid()
{
    SS1->SetReDraw(false);
    // Going through 0 rows drops the texts of the previous fill; the grid then keeps at least
    // kMinKubunRows rows, empty ones included.
    SS1->SetMaxRows(0);
    SS1->SetMaxRows(kMinKubunRows);
    RecordsetPtr rs;
    if (OpenRecordset(QStringLiteral("T_重要種設定"), rs, QStringLiteral("SELECT * FROM T_重要種設定 WHERE 業務コード = ?"), true, kRsReadOnly,
                      {Value(project())})) {
        try {
            int row = 0;
            for (; !rs->Eof(); rs->MoveNext()) {
                if (++row > SS1->MaxRows()) SS1->SetMaxRows(row);
                SS1->SetText(KbAbbrev, row, rs->Fields(QStringLiteral("指定区分略字")).StrOr());
                const Value code = rs->Fields(QStringLiteral("特定種地域指定コード")).Value();
                // The step through a 64-bit integer gives plain digits, without decimals or an
                // exponent. Codes are compared as text from here on, so each place that writes one
                // must use this form.
                SS1->SetText(KbCode, row, code.isNull() ? QString() : QString::number(static_cast<int64_t>(vb::CDbl(code))));
            }
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QString());
        }
        CloseRecordset(rs);
    }
    // One element more than there are rows, so that both vectors are indexed by grid row, with
    // element 0 unused. They must be resized whenever the number of rows changes.
    kubunSelected_.assign(static_cast<size_t>(SS1->MaxRows()) + 1, false);
    kubunBase_.assign(static_cast<size_t>(SS1->MaxRows()) + 1, QColor(Qt::white));
    // Must come after the vectors are sized, as it writes kubunBase_, and before the painting,
    // which reads it.
    decorateKubunGrid();
    for (int r = 1; r <= SS1->MaxRows(); ++r) paintKubunRow(r);
    SS1->SetReDraw(true);
}

void Toku_Ichiran::decorateKubunGrid()
{
    const int group = CurrentGyomu.分野コード;
    QString cond;
    // Group 3, for example, gives WHERE B.植 <> 0. A group outside 1 to 6 sets no condition and
    // sees every document.
    if (group >= 1 && group <= 6) cond = QStringLiteral(" WHERE B.%1 <> 0").arg(QString::fromUtf8(kGroupFlags[group - 1]));
    const QString cols = QStringLiteral("B.特定種根拠文献コード AS 文献コード, R.特定種地域指定コード AS 地域コード, B.特定種根拠文献名, B.指定区分名, "
                                        "B.指定区略字, R.地域指定名称, R.都道府県, R.市区町村, R.発行年");
    // The two halves use the same column list and condition: the first takes the regions of the
    // master, the second those of 特定種地域指定_未掲載. A column added to cols must therefore exist in both
    // region tables or in the document master.
    const QString sql = QStringLiteral("SELECT %1 FROM 特定種根拠文献マスタ AS B LEFT JOIN 特定種地域指定マスタ AS R ON "
                                       "B.特定種根拠文献コード = R.特定種根拠文献コード%2 UNION SELECT %1 FROM 特定種根拠文献マスタ AS B "
                                       "INNER JOIN 特定種地域指定_未掲載 AS R ON B.特定種根拠文献コード = R.特定種根拠文献コード%2 ORDER BY 地域コード")
                            .arg(cols, cond);
    RecordsetPtr rs;
    // Without the masters the rows keep the abbreviation and code they already have, so
    // designations can still be chosen.
    if (!OpenRecordset(QStringLiteral("特定種根拠文献マスタ＆特定種地域指定マスタ＆特定種地域指定_未掲載"), rs, sql, true, kRsReadOnly)) return;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            // The LEFT JOIN also returns documents without a region. Their code is null, read as
            // 0, and matches no row unless its code text is "0".
            const int64_t code = static_cast<int64_t>(rs->Fields(QStringLiteral("地域コード")).DblOr(0));
            const int32_t doc = rs->Fields(QStringLiteral("文献コード")).LngOr(0);
            const int32_t year = rs->Fields(QStringLiteral("発行年")).LngOr(0);
            const QString codeText = QString::number(code);
            // The search does not stop at the first hit, so each row that has the code gets its
            // name and year.
            for (int r = 1; r <= SS1->MaxRows(); ++r) {
                if (SS1->GetText(KbCode, r) != codeText) continue;
                SS1->SetText(KbRegion, r, rs->Fields(QStringLiteral("地域指定名称")).StrOr());
                SS1->SetText(KbDoc, r, QString::number(doc));
                // Remembers the unselected colour, which sets user-made designations apart.
                // paintKubunRow goes back to it when a mark is removed.
                kubunBase_[static_cast<size_t>(r)] = IsUserDesignationCode(doc, code) ? Add_Kubun::UserColor() : QColor(Qt::white);
                SS1->SetText(KbYear, r, year == 0 ? QString() : QString::number(year) + QStringLiteral("年"));
            }
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
    }
    CloseRecordset(rs);
}

// Reads all rows of the project in list order. On failure it returns false with rows empty, so
// that no caller works on a list read halfway; the deletes stop in that case.
bool Toku_Ichiran::loadProjectRows(std::vector<StoredRow>& rows)
{
    rows.clear();
    RecordsetPtr rs;
    if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM T_重要種一覧表 WHERE 業務コード = ? ORDER BY 整列番号"), true, kRsReadOnly,
                       {Value(project())}))
        return false;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            StoredRow s;
            s.order = rs->Fields(QStringLiteral("整列番号")).LngOr(0);
            s.name = rs->Fields(QStringLiteral("種名")).StrOr();
            s.code = rs->Fields(QStringLiteral("種コード")).Value();
            s.rank = rs->Fields(QStringLiteral("目録階層コード")).Value();
            s.river = static_cast<int32_t>(rs->Fields(QStringLiteral("河川コード")).DblOr(0));
            s.dist1 = storedDistance(rs->Fields(QStringLiteral("距離1")).Value());
            s.dist2 = storedDistance(rs->Fields(QStringLiteral("距離2")).Value());
            // A missing bank is -1, the value saveSpecies writes when no bank is chosen, because 0
            // would look like a code.
            s.bank = rs->Fields(QStringLiteral("左右岸コード")).LngOr(-1);
            s.konkai = rs->Fields(QStringLiteral("今回情報")).LngOr(0);
            s.zenkai = rs->Fields(QStringLiteral("前回情報")).LngOr(0);
            const Value year = rs->Fields(QStringLiteral("前回年度")).Value();
            // A null year becomes "0", the text saveSpecies stores for a blank year.
            // applyColumn7Rule removes it from the cell where 前回情報 is not 有.
            s.zenkaiYear = year.isNull() ? QStringLiteral("0") : vb::CStr(year);
            s.staff = rs->Fields(QStringLiteral("調査者氏名")).StrOr();
            s.affiliation = rs->Fields(QStringLiteral("調査者所属")).StrOr();
            s.habitat = rs->Fields(QStringLiteral("生息状況")).StrOr();
            s.kubun = rs->Fields(QStringLiteral("特定種区分")).StrOr();
            // For these three numbers 0 stands for null, and saveSpecies turns 0 back into null.
            s.district = static_cast<int32_t>(rs->Fields(QStringLiteral("調査地区")).DblOr(0));
            s.round = static_cast<int32_t>(rs->Fields(QStringLiteral("調査回")).DblOr(0));
            s.spot = static_cast<int32_t>(rs->Fields(QStringLiteral("調査箇所")).DblOr(0));
            rows.push_back(s);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        rows.clear();
        return false;
    }
    CloseRecordset(rs);
    return true;
}

// Rebuilds the species grid from the table, so names typed but not saved disappear. The caller has
// to move the cursor and enter a row afterwards, since row numbers may have changed.
void Toku_Ichiran::fillSpeciesGrid()
{
    std::vector<StoredRow> rows;
    loadProjectRows(rows);
    // one species row per name (full width, case folded), in list order
    std::vector<const StoredRow*> species;
    // The first stored row of each key supplies the name, code and rank of the species. The
    // pointers point into rows, which must not grow while species is in use.
    std::set<QString> seen;
    for (const StoredRow& s : rows)
        if (seen.insert(SpeciesKey(s.name)).second) species.push_back(&s);
    Quiet quiet(this);
    SpreadGrid* g = SS_SyuName;
    g->SetReDraw(false);
    // One empty row follows the species for a new name: 5 species give 6 rows, and a project
    // without any gives 1.
    g->SetMaxRows(static_cast<int>(species.size()) + 1);
    for (int r = 1; r <= g->MaxRows(); ++r) {
        const StoredRow* s = r <= static_cast<int>(species.size()) ? species[static_cast<size_t>(r - 1)] : nullptr;
        g->SetText(SyuName, r, s ? s->name : QString());
        // Equal to the visible name only until the user edits it; the stored rows of the species
        // are found through this copy.
        g->SetText(SyuStoredName, r, s ? s->name : QString());
        g->SetText(SyuCode, r, s && !s->code.isNull() ? vb::CStr(s->code) : QString());
        g->SetText(SyuRank, r, s && !s->rank.isNull() ? vb::CStr(s->rank) : QString());
    }
    g->SetReDraw(true);
}

// --------------------------------------------------------------------------
// Species rows

int Toku_Ichiran::SpeciesDataRows() const
{
    int n = 0;
    for (int r = 1; r <= SS_SyuName->MaxRows(); ++r)
        if (RowHasData(SS_SyuName, r)) ++n;
    return n;
}

// Forces the row into the grid's range. The leave handler stays out, so a caller that wants the
// river rows of the new species must call enterSpeciesRow as well.
void Toku_Ichiran::moveSpeciesQuietly(int row, int col)
{
    Quiet quiet(this);
    SS_SyuName->SetActiveCell(col, std::clamp(row, 1, std::max(1, SS_SyuName->MaxRows())));
}

// Keeps an empty row at the end, so that after a name is typed into the last row the next one can
// follow.
void Toku_Ichiran::appendSpeciesRowIfLast(int row)
{
    if (row != SS_SyuName->MaxRows()) return;
    Quiet quiet(this);
    SS_SyuName->SetMaxRows(row + 1);
    for (int c = 1; c <= SyuCols; ++c) SS_SyuName->SetText(c, row + 1, QString());
}

void Toku_Ichiran::onSyuChange(int /*col*/, int row)
{
    if (!loaded_ || quiet_ > 0) return;
    SS1->setEnabled(true);
    applyButtonRules();
    // Must follow applyButtonRules, which can switch Save off but does not switch it on.
    Command1[0]->setEnabled(true);
    appendSpeciesRowIfLast(row);
    if (!SS_SyuName->GetText(SyuName, SS_SyuName->ActiveRow()).isEmpty()) {
        SS_Kasen->setEnabled(true);
        Frame1->setEnabled(true);
    }
}

void Toku_Ichiran::takeAssistName(int col, int row, bool sendEscape)
{
    const QString name = GetAssistText(sendEscape);
    // An empty result means there is no text to take over, and the cell keeps its content.
    if (name.isEmpty() || row < 1 || row > SS_SyuName->MaxRows()) return;
    SS_SyuName->SetText(col, row, name);
    // Called directly so that the name taken over counts as an edit: Save is enabled and the empty
    // last row is renewed.
    onSyuChange(col, row);
}

void Toku_Ichiran::onSyuKeyDown(int& keyCode, int shift)
{
    if (keyCode == 69 && (shift & 2) && SS_SyuName->ActiveCol() == SyuName) {
        takeAssistName(SyuName, SS_SyuName->ActiveRow(), true);
        keyCode = 0;
    }
}

// The key must come from SpeciesKey. The result 0 means not found, as grid rows start at 1, and
// the callers that need a row raise it to 1.
int Toku_Ichiran::rowOfSpecies(const QString& key) const
{
    for (int r = 1; r <= SS_SyuName->MaxRows(); ++r)
        if (!SS_SyuName->GetText(SyuName, r).isEmpty() && SpeciesKey(SS_SyuName->GetText(SyuName, r)) == key) return r;
    return 0;
}

// Runs while the grid is about to move. With unsaved edits the user is asked first: No gives them
// up, while Cancel or a failed save keeps the cursor where it is. After Yes or No the grid is
// rebuilt, so the row asked for may have another number and is looked up again.
void Toku_Ichiran::onSyuLeaveCell(int /*col*/, int row, int newCol, int newRow, bool& cancel)
{
    // A target row below 1 is not a species row, so there is nothing to enter and no question to
    // ask.
    if (quiet_ > 0 || newRow < 1) return;
    if (!SS_SyuName->GetText(SyuName, newRow).isEmpty()) Command1[2]->setEnabled(true);
    if (newRow == row) return;
    if (Command1[0]->isEnabled()) {
        // the row moved to, by what it will be after the grid is rebuilt
        const QString stored = SS_SyuName->GetText(SyuStoredName, newRow);
        // Must be taken before fillSpeciesGrid replaces the texts. It stays empty when the target
        // row holds no stored species, and the move then ends on the empty last row.
        const QString targetKey = stored.isEmpty() ? QString() : SpeciesKey(stored);
        switch (AskSaveChanges()) {
        case vbYes:
            if (!validate(row) || !saveSpecies(row)) {
                cancel = true;  // Save stays enabled, the edits stay
                return;
            }
            break;
        case vbNo:
            break;
        default:
            cancel = true;
            return;
        }
        Command1[0]->setEnabled(false);
        fillSpeciesGrid();
        // Example: two species are stored, a third name is typed in row 3, the user clicks row 4
        // and answers No. The rebuilt grid has 3 rows, so the target is 3 and not 4.
        const int target = targetKey.isEmpty() ? SS_SyuName->MaxRows() : std::max(1, rowOfSpecies(targetKey));
        if (target != newRow) {
            cancel = true;
            // The move under way would end on the wrong row, so it is cancelled and the right one
            // is made after this handler has returned to the event loop. With this as the context
            // object, the call is dropped if the window has gone by then.
            QTimer::singleShot(0, this, [this, target, newCol] {
                moveSpeciesQuietly(target, newCol);
                enterSpeciesRow(target, newCol, true);
            });
            return;
        }
    }
    enterSpeciesRow(newRow, newCol, true);
}

// Makes a species row the current one for the rest of the window. Its river rows are read from the
// table by the stored name, so a species not yet saved starts with one empty river row.
void Toku_Ichiran::enterSpeciesRow(int row, int col, bool offerAssist)
{
    const bool named = !SS_SyuName->GetText(SyuName, row).isEmpty();
    if (named) Command1[2]->setEnabled(true);
    const QString stored = SS_SyuName->GetText(SyuStoredName, row);
    std::vector<StoredRow> mine;
    if (!stored.isEmpty()) {
        std::vector<StoredRow> all;
        // The whole project is read and filtered here by SpeciesKey, which gathers rows whose
        // names differ in width or case; an SQL comparison by name would not follow the same rule.
        loadProjectRows(all);
        const QString key = SpeciesKey(stored);
        for (const StoredRow& s : all)
            if (SpeciesKey(s.name) == key) mine.push_back(s);
    }
    if (!RowHasData(SS_SyuName, row)) clearKubunSelection();
    fillKasenGrid(mine);
    applyButtonRules();
    // Designations and river rows need a species to belong to, so an unnamed row closes them.
    SS1->setEnabled(named);
    Frame1->setEnabled(named);
    SS_Kasen->setEnabled(named);
    // Comes last because it may call onSyuChange, which enables Save and the river frame; the
    // steps above would undo that.
    if (offerAssist && loaded_ && AppConfig.InpAssist == 1) takeAssistName(col, row, false);
}

// --------------------------------------------------------------------------
// River rows

bool Toku_Ichiran::KasenRowHasData(int row) const
{
    if (row < 1 || row > SS_Kasen->MaxRows()) return false;
    // Only the columns up to KHabitat and the designation text count. A row whose visible cells
    // were emptied is empty even though hidden columns still carry its list number and river code.
    for (int c = KRiver; c <= KHabitat; ++c)
        if (!SS_Kasen->GetText(c, row).isEmpty()) return true;
    // A designation alone makes a data row, as toggleKubun can write one before anything else is
    // entered.
    return !SS_Kasen->GetText(KKubun, row).isEmpty();
}

int Toku_Ichiran::KasenDataRows() const
{
    int n = 0;
    for (int r = 1; r <= SS_Kasen->MaxRows(); ++r)
        if (KasenRowHasData(r)) ++n;
    return n;
}

// Column 1 can be hidden, as in the dam edition, and the cursor must not be placed in a column
// nobody can see.
int Toku_Ichiran::firstVisibleKasenCol() const
{
    for (int c = 1; c <= KasenCols; ++c)
        if (!SS_Kasen->IsColHidden(c)) return c;
    return 1;
}

// Does not refresh the designation marks, because the leave handler stays out; fillKasenGrid calls
// showKubunOfKasenRow for that.
void Toku_Ichiran::moveKasenQuietly(int row, int col)
{
    Quiet quiet(this);
    SS_Kasen->SetActiveCell(col, std::clamp(row, 1, std::max(1, SS_Kasen->MaxRows())));
}

// The index counts from 0, and -1 leaves the cell without a choice. Row and column of the grid are
// changed and not restored.
void Toku_Ichiran::setKasenCombo(int col, int row, int index)
{
    SS_Kasen->SetCol(col);
    SS_Kasen->SetRow(row);
    SS_Kasen->SetTypeComboBoxCurSel(index);
}

// Going through 0 rows also drops the hidden columns, so that no list number of the previous
// species is left in the row kept for input.
void Toku_Ichiran::clearKasenGrid()
{
    Quiet quiet(this);
    SS_Kasen->SetMaxRows(0);
    SS_Kasen->SetMaxRows(1);
    moveKasenQuietly(1, firstVisibleKasenCol());
    applyColumn7Rule();
}

// Shows the given rows and one empty row after them, then marks the designations of the first row.
// Nothing done here counts as an edit, as the handlers stay out.
void Toku_Ichiran::fillKasenGrid(const std::vector<StoredRow>& rows)
{
    Quiet quiet(this);
    SpreadGrid* g = SS_Kasen;
    g->SetReDraw(false);
    g->SetMaxRows(0);
    g->SetMaxRows(static_cast<int>(rows.size()) + 1);
    const auto& banks = MasterCacheLists.左右岸マスタ;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const StoredRow& s = rows[i];
        // A position in the project's river list, from 0. It is -1 for a row without a river; a
        // river that is not in the list is handled by the next lines.
        const int riverPos = s.river == 0 ? -1 : FindProjectRiverIndex(s.river);
        setKasenCombo(KRiver, r, riverPos);
        if (riverPos < 0 && s.river != 0) g->SetText(KRiver, r, riverNameOf(s.river));  // shown, not a choice
        // Kept for rivers outside the project's list too: saveSpecies falls back on this code when
        // the combo has no choice, and would lose the river without it.
        g->SetText(KRiverCode, r, s.river == 0 ? QString() : QString::number(s.river));
        g->SetText(KDist1, r, distanceText(s.dist1));
        g->SetText(KDist2, r, distanceText(s.dist2));
        int bankPos = -1;
        for (int b = 1; b <= UBound(banks); ++b)
            if (banks[static_cast<size_t>(b)].Code == s.bank) bankPos = b - 1;
        // A code found in master element 3 selects list position 2. A code without an element
        // leaves -1 and a cell without a choice.
        setKasenCombo(KBank, r, bankPos);
        // The stored 1 and 2 are the list items 有 and 無. Another value, 0 included, shows as no
        // choice.
        setKasenCombo(KKonkai, r, s.konkai >= 1 && s.konkai <= 2 ? s.konkai : -1);
        setKasenCombo(KZenkai, r, s.zenkai >= 1 && s.zenkai <= 2 ? s.zenkai : -1);
        g->SetText(KZenkaiYear, r, s.zenkaiYear);
        // Written as text and not by list position, so that a surveyor who is no longer in T_調査担当者
        // still shows.
        g->SetText(KStaff, r, s.staff);
        g->SetText(KAffiliation, r, s.affiliation);
        g->SetText(KHabitat, r, s.habitat);
        // A row stored without a number stays blank here. saveSpecies reads the blank as 0, which
        // is how it finds such rows again.
        g->SetText(KOrder, r, s.order > 0 ? QString::number(s.order) : QString());
        g->SetText(KMark, r, QString());
        g->SetText(KDistrict, r, s.district ? QString::number(s.district) : QString());
        g->SetText(KRound, r, s.round ? QString::number(s.round) : QString());
        g->SetText(KSpot, r, s.spot ? QString::number(s.spot) : QString());
        g->SetText(KKubun, r, s.kubun);
    }
    g->SetReDraw(true);
    moveKasenQuietly(1, firstVisibleKasenCol());
    applyColumn7Rule();
    showKubunOfKasenRow(1);
}

void Toku_Ichiran::appendKasenRowIfLast(int row)
{
    if (row != SS_Kasen->MaxRows()) return;
    Quiet quiet(this);
    SS_Kasen->SetMaxRows(row + 1);
    for (int c = 1; c <= KasenCols; ++c) SS_Kasen->SetText(c, row + 1, QString());
}

// The year of the previous survey may be entered only where 前回情報 is 有; in the other rows it is
// locked and erased. Switching a row to 無 therefore loses the year typed there. All rows are gone
// through, so it can be called after a refill as well as after an edit.
void Toku_Ichiran::applyColumn7Rule()
{
    SpreadGrid* g = SS_Kasen;
    for (int r = 1; r <= g->MaxRows(); ++r) {
        const bool open = g->GetText(KZenkai, r) == QStringLiteral("有");
        g->SetCol(KZenkaiYear);
        g->SetRow(r);
        g->SetLock(!open);
        g->SetBackColor(open ? QColor(Qt::white) : LockedColor());
        if (!open && !g->GetText(KZenkaiYear, r).isEmpty()) g->SetText(KZenkaiYear, r, QString());
    }
}

// Handles an edit of the river grid. toggleKubun and onKasenKeyDown call it themselves after
// changing a cell, so that their changes count like typed ones.
void Toku_Ichiran::onKasenChange(int /*col*/, int row)
{
    if (!loaded_ || quiet_ > 0 || row < 1) return;
    applyButtonRules();
    Command1[0]->setEnabled(true);
    // hasChangeMarks looks for this mark after a row was deleted, to tell whether other rows still
    // hold unsaved edits.
    SS_Kasen->SetText(KMark, row, QStringLiteral("*"));
    appendKasenRowIfLast(row);
    applyColumn7Rule();
    // Needed a second time: a row may have been added, and the rule for the row delete button
    // compares data rows with all rows. It also takes Save back when the current species row has
    // no name.
    applyButtonRules();
}

void Toku_Ichiran::onKasenLeaveCell(int /*col*/, int row, int /*newCol*/, int newRow)
{
    if (!loaded_ || quiet_ > 0 || newRow < 1 || newRow == row) return;
    if (KasenDataRows() == 0) return;
    // Goes by the row being entered, since the move is not finished while this handler runs.
    Command1[3]->setEnabled(KasenRowHasData(newRow) && !SS_SyuName->GetText(SyuName, SS_SyuName->ActiveRow()).isEmpty());
    showKubunOfKasenRow(newRow);
    applyColumn7Rule();
}

void Toku_Ichiran::onKasenKeyDown(int& keyCode, int shift)
{
    const int col = SS_Kasen->ActiveCol(), row = SS_Kasen->ActiveRow();
    if (keyCode == 13) {
        if (HandleGridEnter(SS_Kasen, shift, false)) keyCode = 0;
        return;
    }
    if (keyCode != 46 || SS_Kasen->EditMode()) return;
    // Only these combos can be blanked with the key; river and bank keep their choice.
    if (col == KKonkai || col == KZenkai || col == KStaff) {
        keyCode = 0;
        // The cell is already blank. Going on would mark the row as changed and enable Save for
        // nothing.
        if (SS_Kasen->ComboCurSelAt(col, row) < 0 && SS_Kasen->GetText(col, row).isEmpty()) return;
        setKasenCombo(col, row, -1);
        // The affiliation was filled in with the name, so it goes with it.
        if (col == KStaff) SS_Kasen->SetText(KAffiliation, row, QString());
        onKasenChange(col, row);
    }
}

// --------------------------------------------------------------------------
// Designations

bool Toku_Ichiran::IsKubunSelected(int row) const
{
    // The range test allows a call with any row number; rows outside the vector count as not
    // selected.
    return row >= 1 && row < static_cast<int>(kubunSelected_.size()) && kubunSelected_[static_cast<size_t>(row)];
}

void Toku_Ichiran::paintKubunRow(int row)
{
    if (row < 1 || row >= static_cast<int>(kubunBase_.size())) return;
    SS1->SetRow(row);
    // Column -1 addresses the whole row.
    SS1->SetCol(-1);
    SS1->SetBackColor(IsKubunSelected(row) ? SelectedColor() : kubunBase_[static_cast<size_t>(row)]);
}

void Toku_Ichiran::clearKubunSelection()
{
    for (size_t r = 1; r < kubunSelected_.size(); ++r) {
        if (!kubunSelected_[r]) continue;
        kubunSelected_[r] = false;
        paintKubunRow(static_cast<int>(r));
    }
}

// Rebuilds the marks from the code text of one river row. kubunSelected_ therefore mirrors a
// single row at a time, and this must run whenever the current river row changes.
void Toku_Ichiran::showKubunOfKasenRow(int row)
{
    clearKubunSelection();
    if (row < 1 || row > SS_Kasen->MaxRows()) return;
    const QString text = SS_Kasen->GetText(KKubun, row);
    if (text.isEmpty()) return;
    // A text of two codes with a line break between them marks two rows. A code that has no row in
    // the designation grid gets no mark.
    for (const QString& part : text.split(kImportantSpeciesListCrLf)) {
        for (int r = 1; r <= SS1->MaxRows(); ++r) {
            if (SS1->GetText(KbCode, r) != part || !RowHasData(SS1, r)) continue;
            kubunSelected_[static_cast<size_t>(r)] = true;
            paintKubunRow(r);
            break;
        }
    }
}

// Follows the grid order and not the order of the clicks: with rows 2 and 5 marked, the code of
// row 2 comes first whichever was clicked first. No mark gives an empty text.
QString Toku_Ichiran::joinedSelectedCodes() const
{
    QStringList codes;
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        if (IsKubunSelected(r)) codes << SS1->GetText(KbCode, r);
    return codes.join(kImportantSpeciesListCrLf);
}

// Flips one mark and then writes the whole set of marks into the current river row, replacing its
// previous text.
void Toku_Ichiran::toggleKubun(int row)
{
    if (!loaded_ || row < 1 || row > SS1->MaxRows()) return;
    if (SS1->GetText(KbAbbrev, row).isEmpty()) return;  // an empty row takes no selection
    kubunSelected_[static_cast<size_t>(row)] = !kubunSelected_[static_cast<size_t>(row)];
    paintKubunRow(row);
    // Falls back on row 1 when the river grid has no current row, so the choice still has a row to
    // go to.
    const int kasenRow = std::max(1, SS_Kasen->ActiveRow());
    SS_Kasen->SetText(KKubun, kasenRow, joinedSelectedCodes());
    SS_Kasen->setEnabled(true);
    Command1[0]->setEnabled(true);
    onKasenChange(KKubun, kasenRow);
}

// --------------------------------------------------------------------------
// Buttons

void Toku_Ichiran::applyButtonRules()
{
    // These rules only ever switch Save off; switching it on is left to the edit handlers and to
    // their callers. Without a species, there is nothing to save or delete.
    if (SpeciesDataRows() == 0) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
        Command1[3]->setEnabled(false);
        return;
    }
    if (!SS_SyuName->GetText(SyuName, SS_SyuName->ActiveRow()).isEmpty()) {
        Command1[2]->setEnabled(true);
        const int data = KasenDataRows();
        // Deleting a row needs data under the cursor and an empty row besides the data rows. With
        // 3 data rows in a grid of 4 the button opens, with 3 in a grid of 3 it does not.
        Command1[3]->setEnabled(data > 0 && data != SS_Kasen->MaxRows() && KasenRowHasData(SS_Kasen->ActiveRow()));
    } else {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
        Command1[3]->setEnabled(false);
    }
}

bool Toku_Ichiran::hasChangeMarks() const
{
    for (int r = 1; r <= SS_Kasen->MaxRows(); ++r)
        if (!SS_Kasen->GetText(KMark, r).isEmpty()) return true;
    return false;
}

void Toku_Ichiran::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        const int row = SS_SyuName->ActiveRow();
        // Taken before the save, because the refilled grid may show the species in another row and
        // it is found again by this name.
        const QString name = SS_SyuName->GetText(SyuName, row);
        if (!validate(row)) {
            // validate may have put the cursor on another species row, such as a duplicate, while
            // the river grid still shows this species. Moving back keeps the two together.
            moveSpeciesQuietly(row);
            Command1[0]->setEnabled(true);
            return;
        }
        if (!saveSpecies(row)) return;  // rolled back: the grids and Save stay as they were
        showSavedSpecies(name);
        break;
    }
    case 1:
        close();
        break;
    case 2: {
        const QString name = SS_SyuName->GetText(SyuName, SS_SyuName->ActiveRow());
        if (MsgBox(QStringLiteral("種名 [ %1 ]のデータを削除します。").arg(name), vbYesNo | vbCritical, QStringLiteral("削除")) == vbYes)
            deleteSpecies();
        break;
    }
    case 3:
        deleteKasenRow();
        break;
    default:
        break;
    }
}

// Reads everything back after a save. The save renumbers the project and may change the stored
// name, so the hidden columns must be renewed before the next save or delete looks for rows by
// them.
void Toku_Ichiran::showSavedSpecies(const QString& name)
{
    fillSpeciesGrid();
    const int row = std::max(1, rowOfSpecies(SpeciesKey(name)));
    moveSpeciesQuietly(row);
    enterSpeciesRow(row, SyuName, false);
    Command1[0]->setEnabled(false);
    applyButtonRules();
    for (int r = 1; r <= SS_Kasen->MaxRows(); ++r) SS_Kasen->SetText(KMark, r, QString());
}

void Toku_Ichiran::Command2_Click()
{
    // The designation dialog is followed by ReloadAll, which drops edits, so they are saved or
    // given up first. Cancel, a refused check or a failed save leaves the dialog closed.
    if (Command1[0]->isEnabled()) {
        switch (AskSaveChanges()) {
        case vbYes: {
            const int row = SS_SyuName->ActiveRow();
            const QString name = SS_SyuName->GetText(SyuName, row);
            if (!validate(row)) {
                moveSpeciesQuietly(row);
                return;
            }
            if (!saveSpecies(row)) return;  // the edits stay; the dialog is not opened
            showSavedSpecies(name);
            break;
        }
        case vbNo:
            Command1[0]->setEnabled(false);
            break;
        default:
            return;
        }
    }
    RunModalWindow(QStringLiteral("Toku_K_Sentaku"), this, QStringLiteral("指定区分選択"));
    // Runs whatever the user did in the dialog, because the designation grid and the marks depend
    // on the settings it edits.
    ReloadAll();
}

void Toku_Ichiran::Command3_Click()
{
    QStringList codes;
    bool any = false;
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        codes << SS1->GetText(KbCode, r);
        if (RowHasData(SS1, r)) any = true;
    }
    // The search works with the project's designations, so at least one row must be filled.
    if (!any) {
        MsgBox(QStringLiteral("指定区分選択を行ってください。"), vbCritical, QStringLiteral("自動取得"));
        return;
    }
    if (MsgBox(QStringLiteral("取得したデータは現在のデータに上書きされます。") + kImportantSpeciesListCrLf + QStringLiteral("よろしいですか？"), vbOKCancel | vbQuestion,
               QStringLiteral("自動取得")) != vbOK)
        return;
    // Reloads only if the list was replaced. In the other cases the table is as before, and edits
    // in the grids are kept.
    if (JyuyoSyuAutoGet(codes) == 1) ReloadAll();
}

// --------------------------------------------------------------------------
// Validation and save

bool Toku_Ichiran::validate(int syuRow)
{
    // The cursor moves below would otherwise reach the leave handlers, and the one of the species
    // grid would ask again whether to save.
    Quiet quiet(this);
    // 1. the designations of the river rows must fit 特定種区分
    {
        QString joined;
        int n = 0;
        for (int r = 1; r <= SS1->MaxRows(); ++r) {
            if (!IsKubunSelected(r)) continue;
            // The two characters of each line break count too: 32 codes of six digits make 192 +
            // 62 = 254 characters and pass, 33 make 198 + 64 = 262 and are refused.
            joined += (n++ ? kImportantSpeciesListCrLf : QString()) + SS1->GetText(KbCode, r);
            if (joined.size() >= kMaxKubunChars) {
                MsgBox(QStringLiteral("選択されている指定区分が多いため保存できません。"), vbCritical, kTitle);
                SS1->SetActiveCell(KbAbbrev, r);
                SS1->setFocus();
                return false;
            }
        }
        // The marks cover the current river row only, so the texts of all river rows are measured
        // as well.
        for (int r = 1; r <= SS_Kasen->MaxRows(); ++r) {
            if (SS_Kasen->GetText(KKubun, r).size() < kMaxKubunChars) continue;
            MsgBox(QStringLiteral("選択されている指定区分が多いため保存できません。"), vbCritical, kTitle);
            SS_Kasen->SetActiveCell(firstVisibleKasenCol(), r);
            showKubunOfKasenRow(r);
            SS1->setFocus();
            return false;
        }
    }
    // 2. every species row has its name within the cell's length
    for (int r = 1; r <= SS_SyuName->MaxRows(); ++r)
        if (RowHasData(SS_SyuName, r) && !CheckGridTextLength(SS_SyuName, SyuName, r, true)) return false;
    // 3. the species being saved has a name
    if (syuRow < 1 || SS_SyuName->GetText(SyuName, syuRow).isEmpty()) {
        MsgBox(QStringLiteral("データを入力してください。"), vbCritical, kTitle);
        SS_SyuName->setFocus();
        return false;
    }
    // the rows tested: the data rows, or every row when there is none
    std::vector<int> rows;
    for (int r = 1; r <= SS_Kasen->MaxRows(); ++r)
        if (KasenRowHasData(r)) rows.push_back(r);
    // Remembered because rows is filled with blank rows next. Outside the dam edition test 4 then
    // steps aside and test 5 asks for the missing river; in the dam edition test 4 itself refuses.
    const bool noRow = rows.empty();
    if (noRow)
        for (int r = 1; r <= SS_Kasen->MaxRows(); ++r) rows.push_back(r);
    // 4. every river row names its designations; in the dam edition, where no
    // river is required, a species without any row is refused here, as a
    // save would write nothing for it
    for (int r : rows) {
        if (noRow && !dam_) break;
        if (!SS_Kasen->GetText(KKubun, r).isEmpty()) continue;
        MsgBox(QStringLiteral("区分を選択してください"), vbCritical, kTitle);
        SS_Kasen->SetActiveCell(firstVisibleKasenCol(), r);
        clearKubunSelection();
        SS_Kasen->setFocus();
        return false;
    }
    // 5. river edition: every river row names its river
    if (!dam_)
        for (int r : rows)
            if (!CheckGridTextLength(SS_Kasen, KRiver, r, true)) return false;
    // 6. habitat texts within their length
    for (int r : rows)
        if (!CheckGridTextLength(SS_Kasen, KHabitat, r, false)) return false;
    // 7. no species name twice
    for (int r = 1; r <= SS_SyuName->MaxRows(); ++r) {
        const QString name = SS_SyuName->GetText(SyuName, r);
        if (name.isEmpty()) continue;
        for (int o = 1; o <= SS_SyuName->MaxRows(); ++o) {
            // Compares by key, so names that differ only in width or case count as one. The upper
            // row of a pair is the one reported.
            if (o == r || SpeciesKey(SS_SyuName->GetText(SyuName, o)) != SpeciesKey(name)) continue;
            ShowErrorMessage(QStringLiteral("既にこの種名は入力されています。") + kImportantSpeciesListCrLf + QStringLiteral("違う種名を入力してください。"));
            SS_SyuName->SetActiveCell(SyuName, r);
            SS_SyuName->setFocus();
            return false;
        }
    }
    return true;
}

// Writes the river rows of one species; rows of other species only get new list numbers. validate
// must have passed for the same row. The result is true only after the commit, and on false the
// grids still hold the edits.
bool Toku_Ichiran::saveSpecies(int syuRow)
{
    SpreadGrid* g = SS_Kasen;
    // 1. collect
    struct Entry {
        int32_t order = 0;
        int32_t river = 0;
        Value dist1, dist2;
        int bank = -1, konkai = 0, zenkai = 0;
        QString zenkaiYear, staff, affiliation, habitat, kubun;
        int32_t district = 0, round = 0, spot = 0;
    };
    const QString name = SS_SyuName->GetText(SyuName, syuRow);
    // The table rows are found by this name and not by the typed one, so that a rename changes the
    // existing rows and does not add a second species.
    const QString stored = SS_SyuName->GetText(SyuStoredName, syuRow);
    const QString codeText = SS_SyuName->GetText(SyuCode, syuRow);
    const QString rankText = SS_SyuName->GetText(SyuRank, syuRow);
    // Text without a number, and 0, are stored as null: a species without a code.
    const Value code = codeText.isEmpty() || vb::Val(codeText) == 0 ? Value::null() : Value(static_cast<double>(vb::Val(codeText)));
    const Value rank = rankText.isEmpty() ? Value::null() : Value(static_cast<double>(vb::Val(rankText)));
    const auto& banks = MasterCacheLists.左右岸マスタ;
    std::vector<Entry> entries;
    for (int r = 1; r <= g->MaxRows(); ++r) {
        if (!KasenRowHasData(r)) continue;
        Entry e;
        // A row added by the user has no number and gives 0.
        e.order = cellLong(g, KOrder, r);
        // A choice in the list wins over the hidden code, which is still the one the row was
        // loaded with.
        const int riverPos = g->ComboCurSelAt(KRiver, r);
        if (riverPos >= 0)
            e.river = static_cast<int32_t>(vb::Val(GetProjectRiverCode(riverPos)));
        else if (!g->GetText(KRiver, r).isEmpty() || dam_)
            e.river = cellLong(g, KRiverCode, r);  // a river outside the project's list keeps its code
        e.dist1 = cellDistance(g, KDist1, r);
        e.dist2 = cellDistance(g, KDist2, r);
        const int bankPos = g->ComboCurSelAt(KBank, r);
        // List position 0 is master element 1. No choice, or a position past the master, is stored
        // as -1.
        e.bank = bankPos >= 0 && bankPos + 1 <= UBound(banks) ? banks[static_cast<size_t>(bankPos + 1)].Code : -1;
        // Both no choice (-1) and the blank item (0) become 0; 有 stays 1 and 無 stays 2.
        e.konkai = std::max(0, g->ComboCurSelAt(KKonkai, r));
        e.zenkai = std::max(0, g->ComboCurSelAt(KZenkai, r));
        e.zenkaiYear = g->GetText(KZenkaiYear, r).isEmpty() ? QStringLiteral("0") : g->GetText(KZenkaiYear, r);
        e.staff = g->GetText(KStaff, r);
        e.affiliation = g->GetText(KAffiliation, r);
        e.habitat = g->GetText(KHabitat, r);
        e.kubun = g->GetText(KKubun, r);
        e.district = cellLong(g, KDistrict, r);
        e.round = cellLong(g, KRound, r);
        e.spot = cellLong(g, KSpot, r);
        entries.push_back(e);
    }

    // From here the row changes, the renumbering and the stamp stand or fall together.
    planning::WorkspaceTransaction tx;
    if (!tx.started()) return false;
    RecordsetPtr rs;
    try {
        // 2. the project's rows; the species' own found by the stored name
        if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM T_重要種一覧表 WHERE 業務コード = ? ORDER BY 整列番号"), true, kRsDefault,
                           {Value(project())}))
            return false;
        struct Ref {
            // Rows are addressed by their id throughout, since the list numbers are taken away and
            // given out anew further down.
            qint64 rowid;
            int32_t order;
            QString key;
        };
        // A picture of all project rows before the first write. Rows added or renamed below do not
        // change it, so the old numbers and keys can still be compared.
        std::vector<Ref> refs;
        for (; !rs->Eof(); rs->MoveNext())
            refs.push_back({rs->RowId(), rs->Fields(QStringLiteral("整列番号")).LngOr(0), SpeciesKey(rs->Fields(QStringLiteral("種名")).StrOr())});
        const QString storedKey = stored.isEmpty() ? QString() : SpeciesKey(stored);
        std::vector<qint64> written;
        // Keeps one stored row from being taken twice. If a species has two rows without a number,
        // the first unnumbered grid row takes one and the second takes the other.
        std::set<qint64> used;
        for (const Entry& e : entries) {
            // -1 means that no stored row fits and a new one is added. With stored rows 4 and 5, a
            // grid row numbered 5 edits row 5, while one typed in just now is added.
            qint64 id = -1;
            if (!storedKey.isEmpty()) {
                // by list number; a row stored without one (not written by this system)
                // is taken by the grid rows without a number, in list order
                for (const Ref& ref : refs) {
                    if (ref.key != storedKey || used.count(ref.rowid) || ref.order != e.order) continue;
                    id = ref.rowid;
                    break;
                }
            }
            if (id >= 0) {
                // Another number or a missing row cannot be repaired here, so the exception undoes
                // what was written so far.
                if (!rs->MoveToRowId(id)) throw VbError(3021, QStringLiteral("重要種一覧表の行が見つかりません。"));
                rs->Edit();
            } else {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(project());
            }
            rs->Fields(QStringLiteral("種名")) = TextOrNull(name);
            rs->Fields(QStringLiteral("種コード")) = code;
            rs->Fields(QStringLiteral("目録階層コード")) = rank;
            rs->Fields(QStringLiteral("河川コード")) = Value(e.river);
            rs->Fields(QStringLiteral("距離1")) = e.dist1;
            rs->Fields(QStringLiteral("距離2")) = e.dist2;
            rs->Fields(QStringLiteral("左右岸コード")) = Value(e.bank);
            rs->Fields(QStringLiteral("今回情報")) = Value(e.konkai < 1 ? 0 : e.konkai);
            rs->Fields(QStringLiteral("前回情報")) = Value(e.zenkai < 1 ? 0 : e.zenkai);
            rs->Fields(QStringLiteral("前回年度")) = Value(e.zenkaiYear);
            rs->Fields(QStringLiteral("調査者氏名")) = TextOrNull(e.staff);
            rs->Fields(QStringLiteral("調査者所属")) = TextOrNull(e.affiliation);
            rs->Fields(QStringLiteral("生息状況")) = TextOrNull(e.habitat);
            rs->Fields(QStringLiteral("特定種区分")) = TextOrNull(e.kubun);
            rs->Fields(QStringLiteral("調査地区")) = e.district ? Value(e.district) : Value::null();
            rs->Fields(QStringLiteral("調査回")) = e.round ? Value(e.round) : Value::null();
            rs->Fields(QStringLiteral("調査箇所")) = e.spot ? Value(e.spot) : Value::null();
            rs->Update();
            // A new row has its id only after Update. The id is needed for the order below,
            // because refs does not contain the row.
            if (id < 0) id = rs->LastModified();
            used.insert(id);
            written.push_back(id);
        }
        // stored rows of the species that no grid row names keep up with a rename
        std::vector<qint64> rest;
        // These are rows whose grid row was emptied, among others. They would stay behind under
        // the old name after a rename and show up as a species of their own.
        for (const Ref& ref : refs) {
            if (storedKey.isEmpty() || ref.key != storedKey || used.count(ref.rowid)) continue;
            rest.push_back(ref.rowid);
            if (!rs->MoveToRowId(ref.rowid)) continue;
            rs->Edit();
            rs->Fields(QStringLiteral("種名")) = TextOrNull(name);
            rs->Update();
        }

        // 3. renumber the project 1..N: species in grid order, each species' rows in list order
        std::vector<qint64> order;
        std::set<qint64> placed;
        // The first placement of an id counts and repeats are ignored, so the later passes can run
        // over all rows without moving those already placed.
        auto place = [&](qint64 id) {
            if (placed.insert(id).second) order.push_back(id);
        };
        // Example: species A holds 1 and 2, B holds 3, and A gains a row. The order becomes A, A,
        // the new row, B, so B moves from 3 to 4.
        for (int r = 1; r <= SS_SyuName->MaxRows(); ++r) {
            if (r == syuRow) {
                for (qint64 id : written) place(id);
                for (qint64 id : rest) place(id);
                continue;
            }
            // The other species go by their stored names, as a name typed in another row has not
            // been written. A row without one has nothing in the table to number.
            const QString other = SS_SyuName->GetText(SyuStoredName, r);
            if (other.isEmpty()) continue;
            const QString key = SpeciesKey(other);
            for (const Ref& ref : refs)
                if (ref.key == key) place(ref.rowid);
        }
        // Rows of species that the grid does not show go to the end, in their previous order, so
        // that none is left without a number.
        for (const Ref& ref : refs) place(ref.rowid);
        for (qint64 id : order) {  // free every number first: the list key is unique
            if (!rs->MoveToRowId(id)) continue;
            rs->Edit();
            rs->Fields(QStringLiteral("整列番号")) = Value::null();
            rs->Update();
        }
        int b = 0;
        for (qint64 id : order) {
            if (!rs->MoveToRowId(id)) continue;
            rs->Edit();
            // The count is raised before it is used, so the list starts at 1 and has no gaps.
            rs->Fields(QStringLiteral("整列番号")) = Value(++b);
            rs->Update();
        }
        CloseRecordset(rs);
        // 4. stamp
        if (!written.empty() && !MarkTableUpdated(kTable, kStampByProject))
            throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        // Reached only when the update stamp was recorded for the rows written; if it could not
        // be, the exception above undoes the rows too.
        tx.commit();
    } catch (const VbError& e) {
        // Closed before the rollback, so that no recordset is open on rows about to be undone.
        CloseRecordset(rs);
        tx.rollback();
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    return true;
}

// --------------------------------------------------------------------------
// Deletes

bool Toku_Ichiran::deleteSpecies()
{
    // Asks nothing, so the callers must have the user's consent. It works on the current species
    // row and afterwards enters the row that takes its place.
    const int row = SS_SyuName->ActiveRow();
    const QString stored = SS_SyuName->GetText(SyuStoredName, row);
    if (!stored.isEmpty()) {
        std::vector<StoredRow> all;
        if (!loadProjectRows(all)) return false;
        // The rows are matched by key here and then deleted by list number, so spellings that
        // differ only in width or case go together.
        QList<Value> orders;
        const QString key = SpeciesKey(stored);
        for (const StoredRow& s : all)
            if (SpeciesKey(s.name) == key && s.order > 0) orders << Value(s.order);
        if (!orders.isEmpty()) {
            // The project comes first because its placeholder is first in the SQL; the list
            // numbers follow it in params.
            SqlParams params{Value(project())};
            const QString in = BuildInCondition(QStringLiteral("整列番号"), orders, params);
            if (!DeleteRecords(kTable, QStringLiteral("SELECT * FROM T_重要種一覧表 WHERE 業務コード = ? AND ") + in, -1, true, kStampByProject,
                               params))
                return false;
        }
        // Clears the flag for unsaved edits, which concerned the species that is now gone.
        Command1[0]->setEnabled(false);
        fillSpeciesGrid();
        moveSpeciesQuietly(1);
        enterSpeciesRow(1, SyuName, false);
    } else {
        // never saved: only the grid row goes
        {
            Quiet quiet(this);
            SS_SyuName->SetRow(row);
            SS_SyuName->SetRow2(row);
            SS_SyuName->SetAction(ActionDeleteRow);
            // Cuts the grid to the last filled row and one empty row: with data in rows 1 to 3 it
            // has 4 rows.
            int last = 0;
            for (int r = 1; r <= SS_SyuName->MaxRows(); ++r)
                if (RowHasData(SS_SyuName, r)) last = r;
            SS_SyuName->SetMaxRows(last + 1);
            for (int c = 1; c <= SyuCols; ++c) SS_SyuName->SetText(c, last + 1, QString());
        }
        Command1[0]->setEnabled(false);
        // The row below has moved up into the same number, unless the deleted one was last and the
        // grid has become shorter.
        const int next = std::min(row, SS_SyuName->MaxRows());
        moveSpeciesQuietly(next);
        enterSpeciesRow(next, SyuName, false);
    }
    applyButtonRules();
    return true;
}

void Toku_Ichiran::deleteKasenRow()
{
    const int syuRow = SS_SyuName->ActiveRow();
    const QString name = SS_SyuName->GetText(SyuName, syuRow);
    // A species exists in the table only through its rows, so removing the last one removes the
    // species. The question says so, and deleteSpecies does the work.
    if (KasenDataRows() == 1) {
        if (MsgBox(QStringLiteral("河川別情報がひとつしかありません。") + kImportantSpeciesListCrLf + QStringLiteral("このデータを削除すると種名 [ %1 ]のデータが全て削除されます。").arg(name) +
                       kImportantSpeciesListCrLf + QStringLiteral("よろしいですか？"),
                   vbYesNo | vbCritical, QStringLiteral("削除")) == vbYes)
            deleteSpecies();
        return;
    }
    const int row = SS_Kasen->ActiveRow();
    if (MsgBox(QString::number(row) + QStringLiteral("行目のデータ削除します"), vbYesNo | vbCritical, QStringLiteral("行削除")) != vbYes) return;
    // 0 for a row that was never saved; then only the grid row goes.
    const int32_t order = cellLong(SS_Kasen, KOrder, row);
    const QString stored = SS_SyuName->GetText(SyuStoredName, syuRow);
    if (order > 0 && !stored.isEmpty()) {
        // the stored row by its list number, when it is still this species' row
        std::vector<StoredRow> all;
        if (!loadProjectRows(all)) return;
        const QString key = SpeciesKey(stored);
        // The number may belong to another species by now if the table has changed since the grid
        // was filled. Checking number and key together leaves that row alone.
        const bool present = std::any_of(all.begin(), all.end(), [&](const StoredRow& s) { return s.order == order && SpeciesKey(s.name) == key; });
        if (present && !DeleteRecords(kTable, QStringLiteral("SELECT * FROM T_重要種一覧表 WHERE 業務コード = ? AND 整列番号 = ?"), -1, true,
                                      kStampByProject, {Value(project()), Value(order)}))
            return;
    }
    {
        Quiet quiet(this);
        SS_Kasen->SetRow(row);
        SS_Kasen->SetRow2(row);
        SS_Kasen->SetAction(ActionDeleteRow);
        int last = 0;
        for (int r = 1; r <= SS_Kasen->MaxRows(); ++r)
            if (KasenRowHasData(r)) last = r;
        SS_Kasen->SetMaxRows(last + 1);
        // The row kept as the empty one may be a row whose visible cells were emptied but whose
        // list number is still there. Blanking all columns keeps a new entry from overwriting that
        // stored row.
        for (int c = 1; c <= KasenCols; ++c) SS_Kasen->SetText(c, last + 1, QString());
        SS_Kasen->SetActiveCell(firstVisibleKasenCol(), std::min(row, SS_Kasen->MaxRows()));
    }
    applyColumn7Rule();
    // The cursor is now on another row, so the marks must follow before a click could write the
    // old ones into it.
    showKubunOfKasenRow(SS_Kasen->ActiveRow());
    applyButtonRules();
    // The deletion itself is already in the table. Save is needed only for edits in the rows that
    // remain, and applyButtonRules does not enable it.
    if (hasChangeMarks()) Command1[0]->setEnabled(true);
}

}  // namespace fendle
