/*
 * Builds the vegetation-map menu and its two entry forms, one for a project's plant communities
 * and one for their areas. Both forms work on the current or the previous-survey table, chosen at
 * construction and kept in previous_ and table_. Choices in the grids travel as combo item
 * indexes, so the item lists and the caches behind them must keep the same order. A survey point
 * has no record of its own: it is the key columns shared by its area rows, and hidden cells hold
 * that key as last read or saved. While loading_ is set, the grids' change handlers ignore what
 * the code itself writes.
 */
#include "entry/plants/VegetationMap.h"

#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCells.h"
#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace fendle {

namespace {

// Background of the community-code and display-code columns, which are derived from the chosen
// name and not typed.
const QColor kTint(128, 255, 255);

// Takes left, top, width and height in twips, not right and bottom edges.
QRect vegetationMapTw(int left, int top, int width, int height) { return QRect(left, top, width, height); }

// The last two arguments give a step a second place for the dam layout. A step that leaves them
// out carries dam = false and an empty rectangle.
MenuStep menuStep(int index, const QString& caption, const QString& target, QRect at, bool dam = false, QRect damAt = QRect())
{
    MenuStep s;
    s.index = index;
    s.caption = caption;
    s.target = target;
    s.twips = at;
    s.dam = dam;
    s.damTwips = damAt;
    return s;
}

// The four steps stand inside the frame, their places counted from its corner.
QRect vegetationMapInFrame(int left, int top, int width, int height) { return StageMenu::InFrame(vegetationMapTw(left, top, width, height)); }

// A step's target has to be the same text as the name its form's constructor hands to EntryForm.
// The "_Zen" targets stand for the forms built with previous = true.
std::vector<MenuStep> vegetationMapSteps()
{
    std::vector<MenuStep> s;
    s.push_back(menuStep(0, QStringLiteral("植生面積"), QStringLiteral("Syok_Menseki"), vegetationMapInFrame(300, 300, 2400, 645)));
    // This step stands further left in the dam layout, at 2205 instead of 2900; both places are
    // counted from the frame.
    s.push_back(menuStep(1, QStringLiteral("植物群落"), QStringLiteral("Syok_Gunraku"), vegetationMapInFrame(2900, 300, 2400, 645), true,
                         vegetationMapInFrame(2205, 300, 2400, 645)));
    s.push_back(menuStep(2, QStringLiteral("前回植生面積"), QStringLiteral("Syok_Menseki_Zen"), vegetationMapInFrame(300, 1100, 2400, 645)));
    s.push_back(menuStep(3, QStringLiteral("前回植物群落"), QStringLiteral("Syok_Gunraku_Zen"), vegetationMapInFrame(2900, 1100, 2400, 645)));
    // The closing step has no target form, and its places are not passed through the frame
    // conversion because the button stands outside the frame.
    MenuStep exit = menuStep(4, QStringLiteral("終了"), QString(), vegetationMapTw(4100, 2700, 1200, 735), true, vegetationMapTw(4100, 2580, 1200, 735));
    s.push_back(exit);
    return s;
}

// The items of a vegetation-class list: one per 植生基本分類マスタ entry.
QString classItems()
{
    // Items keep the cache order, and the cache counts from 1, so item k of the list is cache
    // element k + 1. Skipping an entry here would shift each later choice onto the wrong class. An
    // entry with a subdivision name is shown as "name-subdivision".
    QString list;
    const auto& classes = MasterCacheLists.植生基本分類マスタ;
    for (int i = 1; i <= UBound(classes); ++i) {
        const VegetationClassRecord& c = classes[static_cast<size_t>(i)];
        list += (c.植生基本細分類名.isEmpty() ? c.植生基本分類名 : c.植生基本分類名 + QStringLiteral("-") + c.植生基本細分類名) + u'\t';
    }
    return list;
}

// The cache position (0-based) of a class code; -1 when none.
int classPosition(int32_t code)
{
    // The result doubles as the combo item index, since classItems lists the same cache in the
    // same order: a code found in element 3 gives 2, the third item.
    const auto& classes = MasterCacheLists.植生基本分類マスタ;
    for (int i = 1; i <= UBound(classes); ++i)
        if (classes[static_cast<size_t>(i)].植生基本分類コード == code) return i - 1;
    return -1;
}

// Element 0 is passed over because the list counts from 1. The pointer returned points into the
// list, so it must not be kept once the list is cleared or loaded again. A null result means the
// community is not offered, and callers then keep the stored code separately.
const PlantCommunityRow* findCommunity(const std::vector<PlantCommunityRow>& list, int32_t code)
{
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i].植生群落コード == code) return &list[i];
    return nullptr;
}

// Fills the name and code lists of a grid row with the communities of a class
// (its cache position counted from 1).
void fillCommunityLists(SpreadGrid* g, const std::vector<PlantCommunityRow>& list, int row, int nameCol, int codeCol, int classCode)
{
    // Names and codes are collected in one pass, so the same index picks the matching name and
    // code. The forms rely on this when they copy the selected index of the name cell to the code
    // cell.
    QString names, codes;
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i].植生基本分類コード == classCode) {
            names += list[i].植生群落名 + u'\t';
            codes += QString::number(list[i].植生群落コード) + u'\t';
        }
    // The grid works on its current cell: row and column are set first, and the list call that
    // follows acts on them.
    g->SetRow(row);
    g->SetCol(nameCol);
    g->SetTypeComboBoxList(names);
    g->SetCol(codeCol);
    g->SetTypeComboBoxList(codes);
}

// An index of -1 leaves the cell without a choice. The cell's item list must be set beforehand, as
// the index refers to it.
void chooseItem(SpreadGrid* g, int col, int row, int index)
{
    g->SetRow(row);
    g->SetCol(col);
    g->SetTypeComboBoxCurSel(index);
}

// Gives -1 when the text is not among the items, which chooseItem turns into an empty choice, so
// callers can pass the result straight on.
int itemIndex(SpreadGrid* g, int col, int row, const QString& text) { return static_cast<int>(g->ComboListAt(col, row).indexOf(text)); }

// Row -1 addresses the whole column. The grid's current position stays on this column afterwards,
// so format calls written directly after setColumn, such as limits, lock or colour, apply to the
// same column and must not be moved away from it.
void setColumn(SpreadGrid* g, int col, const QString& header, double width, int type, bool hidden = false)
{
    g->SetHeaderText(0, col, header);
    g->SetColWidth(col, width);
    g->SetRow(-1);
    g->SetCol(col);
    g->SetCellType(type);
    g->SetColHidden(hidden);
}

}  // namespace

// ---------------------------------------------------------------------------

Syok_Main::Syok_Main(QWidget* parent)
    : StageMenu(kStageField, QStringLiteral("Syok_Main"), QStringLiteral("植生図作成調査"), QStringLiteral("植生図作成調査"), vegetationMapSteps(), parent)
{
    MenuBehaviour b;
    b.gateOnLoad = false;
    b.refreshMainOnClose = false;
    b.noticesOnClose = false;
    b.keepCaption = true;
    SetBehaviour(b);
    SetFrameLayout(std::nullopt, MenuFrameLayout{1575, 2520, 2580, 3450});
}

// Looks for the latest earlier survey of the same bureau, office, water system, river and field as
// CurrentGyomu. There is no catch here, so a VbError reaches the two TakePrevious methods, which
// report it.
bool FindPreviousProject(PreviousProject& found)
{
    // Cleared first, so a false result leaves no values from an earlier search behind.
    found = PreviousProject{};
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("T_調査基本情報"), rs,
                       QStringLiteral("SELECT 業務コード, 調査年度, 業務名 FROM T_調査基本情報 WHERE 地整コード = ? AND 事務所コード = ? AND 水系コード = ? "
                                      "AND 河川コード = ? AND 分野コード = ? AND 調査年度 < ? ORDER BY 調査年度 DESC, 業務コード"),
                       false, kRsReadOnly,
                       {Value(static_cast<int>(CurrentGyomu.地整コード)), Value(static_cast<int>(CurrentGyomu.事務所コード)),
                        Value(static_cast<int>(CurrentGyomu.水系コード)), Value(static_cast<int>(CurrentGyomu.河川コード)),
                        Value(static_cast<int>(CurrentGyomu.分野コード)), Value(static_cast<int>(CurrentGyomu.調査年度))}))
        return false;
    const bool any = !rs->Eof();
    // Only the first record counts: the years run downwards, and within one year the lowest 業務コード
    // comes first. With surveys of 2005 and 2010 and a current year of 2015, the one of 2010 is
    // taken; another survey of 2015 is not considered.
    if (any) {
        found.業務コード = rs->Fields(0).LngOr(0);
        found.調査年度 = static_cast<int16_t>(rs->Fields(1).LngOr(0));
        found.業務名 = rs->Fields(2).StrOr();
    }
    CloseRecordset(rs);
    return any;
}

// Turns a community code into its shown form: the thousands padded to two digits, then the
// remainder without padding. 5012 becomes "0512", 12345 becomes "12345", and 5000 becomes just
// "05" because a zero remainder is left out.
QString CommunityDisplayCode(int32_t code)
{
    const int32_t rest = code % 1000;
    return QStringLiteral("%1").arg(code / 1000, 2, 10, QLatin1Char('0')) + (rest == 0 ? QString() : QString::number(rest));
}

// ---------------------------------------------------------------------------
// Community lists

Syok_Gunraku::Syok_Gunraku(bool previous, QWidget* parent)
    : EntryForm(previous ? QStringLiteral("Syok_Gunraku_Zen") : QStringLiteral("Syok_Gunraku"),
                previous ? QStringLiteral("植物前回群落データ入力") : QStringLiteral("植物群落データ入力"), parent),
      previous_(previous),
      table_(previous ? QStringLiteral("T_植生前回群落") : QStringLiteral("T_植生群落"))
{
    SetRefreshMenuOnClose(false);
    build();
}

// Lays out the header, the grid and the buttons, then connects the grid's events. The grid and its
// columns must exist before UnlistedCells is attached to two of them.
void Syok_Gunraku::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2, {0, 1, 2});
    vaSpread1 = new SpreadGrid(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    AttachGridEditMenu(vaSpread1, QStringLiteral("MM"));
    vaSpread1->SetMaxCols(ColAttribute);
    vaSpread1->SetMaxRows(1);
    setColumn(vaSpread1, ColClass, QStringLiteral("植生基本分類名"), previous_ ? 24.62 : 25.5, CellTypeComboBox);
    setColumn(vaSpread1, ColLetter, QStringLiteral("区分細分番号"), 4, CellTypeStaticText, true);
    setColumn(vaSpread1, ColName, QStringLiteral("群落名"), previous_ ? 25.5 : 25.75, CellTypeComboBox);
    setColumn(vaSpread1, ColCode, QStringLiteral("群落コード"), 8, CellTypeComboBox);
    // Locks the code column set up just above; its selection is moved by onChange to follow the
    // name.
    vaSpread1->SetLock(true);
    vaSpread1->SetBackColor(kTint);
    // Hidden cell with the subdivision number the row has in the table, as opposed to the letter
    // now shown in ColLetter. It is empty for a row that was not saved, and DeleteCommunityRow
    // decides by it whether there is a stored row to remove.
    setColumn(vaSpread1, ColStoredSub, previous_ ? QStringLiteral("区分細分番号ワーク") : QStringLiteral("表示コード"), 4, CellTypeStaticText, true);
    setColumn(vaSpread1, ColDisplay, QStringLiteral("表示コード"), 8, CellTypeStaticText);
    vaSpread1->SetBackColor(kTint);
    setColumn(vaSpread1, ColAttribute, QStringLiteral("属性"), previous_ ? 17.12 : 16.37, CellTypeEdit);
    vaSpread1->SetTypeMaxEditLen(200);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(vaSpread1);
    root->addWidget(frame, 1);
    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    QPushButton* three[3] = {};
    AddCommandButtons(buttons, three, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();
    SetCommandPictures(three, PictureStore::RowDeleteButton);
    for (int i = 0; i < 3; ++i) Command1[i] = three[i];
    // The fourth button exists only on the previous-survey form; on the other form Command1[3] is
    // not created, so code that uses it has to test previous_ or the pointer.
    if (previous_) {
        Command1[3] = new QPushButton(QStringLiteral("前回"), this);
        Command1[3]->setObjectName(QStringLiteral("Command1(3)"));
        buttons->addWidget(Command1[3]);
        connect(Command1[3], &QPushButton::clicked, this, [this] { Command1_Click(3); });
    }
    connect(vaSpread1, &SpreadGrid::Change, this, [this](int col, int row) { onChange(col, row); });
    // A stored class the list does not offer stays with its grid row (rows
    // deleted above move it up) until a class is chosen in the cell; Delete
    // in the cell changes nothing, as for a class shown.
    // So does a stored community the list does not offer, in the name cell,
    // until a class or a name is chosen for the row.
    unlistedCells_ = new UnlistedCells(vaSpread1, {ColClass, ColName}, [](int row) { return static_cast<int64_t>(row); }, [this] { return loading_; });
    unlistedCells_->Watch([](int, int) { return false; });
    // Row deletion is switched off on the last grid row, which is the blank one kept for new
    // input.
    connect(vaSpread1, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (dataRows() > 0 && newRow > 0) Command1[2]->setEnabled(newRow != vaSpread1->MaxRows());
    });
    resize(900, 520);
}

void Syok_Gunraku::Form_Load()
{
    // Must come before InitGunrakuForm, which returns at once while copyMode_ is set.
    copyMode_ = false;
    InitGunrakuForm();
}

// Pointers from findCommunity end here; InitGunrakuForm fills the list again.
void Syok_Gunraku::ReleaseLists() { communities_.clear(); }

// Number of the last row with something in the columns up to ColAttribute; 0 for an empty grid.
// Blank rows in between are counted, so callers loop from 1 to this value and must cope with them.
int Syok_Gunraku::dataRows() const { return LastRowWithDataIn(vaSpread1, 1, ColAttribute); }

void Syok_Gunraku::setCommunityLists(int row, int classCode) { fillCommunityLists(vaSpread1, communities_, row, ColName, ColCode, classCode); }

// Fills the form from the table. The community list is loaded before the rows, because showRows
// looks up each stored code in it to set class, name and code.
void Syok_Gunraku::InitGunrakuForm()
{
    if (copyMode_) return;
    // The old value is put back at the end instead of false, so this also works when called from a
    // method that has already set the flag.
    const bool was = loading_;
    loading_ = true;
    ShowProjectHeader(Label2);
    communities_.clear();
    LoadPlantCommunityList(communities_, -1);
    vaSpread1->SetMaxRows(0);
    // Going through zero rows discards the old cells; the single row left is the blank input row.
    vaSpread1->SetMaxRows(1);
    std::vector<Row> rows;
    if (loadRows(SurveyContext.業務コード, table_, rows) && !rows.empty()) {
        showRows(rows);
    } else {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(ColClass);
        vaSpread1->SetTypeComboBoxList(classItems());
        Command1[2]->setEnabled(false);
    }
    // What the grid shows now equals what is stored, so Save waits for the first change.
    Command1[0]->setEnabled(false);
    loading_ = was;
}

// Reads a project's list from the given table, which need not be the form's own: TakePrevious
// passes T_植生群落. A class of -1 tells showRows to use the class of the community. True with empty
// rows means the project has none; false means the read failed.
bool Syok_Gunraku::loadRows(int32_t project, const QString& table, std::vector<Row>& rows)
{
    rows.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 業務コード = ? ORDER BY 植生基本分類コード, 区分細分番号"),
                           true, kRsReadOnly, {Value(static_cast<int>(project))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            Row r;
            // The previous list takes each row's class from its community.
            r.植生基本分類コード = (previous_ || table != table_) ? -1 : rs->Fields(QStringLiteral("植生基本分類コード")).LngOr(-1);
            r.区分細分番号 = rs->Fields(QStringLiteral("区分細分番号")).LngOr(0);
            r.植生群落コード = rs->Fields(QStringLiteral("植生群落コード")).LngOr(0);
            r.属性 = rs->Fields(QStringLiteral("属性")).StrOr();
            rows.push_back(r);
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Writes the rows into the grid and adds a blank one. communities_ must be loaded already,
// otherwise each community would be treated as one the list does not offer.
void Syok_Gunraku::showRows(const std::vector<Row>& rows)
{
    const bool was = loading_;
    loading_ = true;
    // Kept codes are tied to grid row numbers, so those of the former contents must go before new
    // rows take the same numbers.
    unlistedCells_->Clear();
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(static_cast<int>(rows.size()) + 1);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColClass);
    vaSpread1->SetTypeComboBoxList(classItems());
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const Row& row = rows[i];
        const QString code = QString::number(row.植生群落コード);
        const PlantCommunityRow* c = findCommunity(communities_, row.植生群落コード);
        if (c) {
            // The community's class code is used as a position counted from 1, so class 4 selects
            // item 3. Setting the lists comes next, since the code and name choices below refer to
            // them.
            chooseItem(vaSpread1, ColClass, r, c->植生基本分類コード - 1);
            setCommunityLists(r, c->植生基本分類コード);
        } else {
            // The code cell shows the stored code all the same.
            vaSpread1->SetRow(r);
            vaSpread1->SetCol(ColCode);
            vaSpread1->SetTypeComboBoxList(code);
        }
        // Looked up in the code list, but used for the name as well, because both lists were built
        // side by side. For an unknown community the code list holds just that one code, so its
        // index must not be applied to the name cell.
        const int at = itemIndex(vaSpread1, ColCode, r, code);
        chooseItem(vaSpread1, ColCode, r, at);
        chooseItem(vaSpread1, ColName, r, c ? at : -1);
        // A community the list does not offer: the name cell shows none and
        // the stored community is kept for the save.
        if (!c) unlistedCells_->Keep(r, ColName, row.植生群落コード, 0);
        // Made from the stored code and not from the cells, so it is right for a community missing
        // from the list too.
        vaSpread1->SetText(ColDisplay, r, CommunityDisplayCode(row.植生群落コード));
        // The stored class goes in after the community's own class and replaces it in the cell.
        // The name and code lists are left alone, as resetting them would lose the community just
        // chosen.
        if (row.植生基本分類コード >= 0 && classPosition(row.植生基本分類コード) >= 0) {
            chooseItem(vaSpread1, ColClass, r, classPosition(row.植生基本分類コード));
        } else if (row.植生基本分類コード > 0) {
            // A class the list does not offer: the cell shows none (the
            // community lists stay those of the community's class) and the
            // stored class is kept for the save.
            chooseItem(vaSpread1, ColClass, r, -1);
            unlistedCells_->Keep(r, ColClass, row.植生基本分類コード, 0);
        }
        // Numbers become letters from 64 upwards: 1 is "A", 2 is "B"; 0 means no subdivision and
        // shows blank. SaveCommunityRows turns the letter back the same way.
        vaSpread1->SetText(ColLetter, r, row.区分細分番号 > 0 ? QString(QChar(64 + row.区分細分番号)) : QString());
        vaSpread1->SetText(ColStoredSub, r, QString::number(row.区分細分番号));
        vaSpread1->SetText(ColAttribute, r, row.属性);
    }
    vaSpread1->SetActiveCell(ColClass, 1);
    loading_ = was;
}

// Brings the rest of the row in line after an edit: a new blank row if needed, fresh lists after a
// class change, then code, display code and letters. The order matters, since the code can be
// taken from the name only after the lists and choices have been reset.
void Syok_Gunraku::onChange(int col, int row)
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    loading_ = true;
    // Typing into the last row adds another, so there is still a blank row below. The new row
    // needs its own class list before it can be used.
    if (row == vaSpread1->MaxRows()) {
        vaSpread1->SetMaxRows(row + 1);
        vaSpread1->SetRow(row + 1);
        vaSpread1->SetCol(ColClass);
        vaSpread1->SetTypeComboBoxList(classItems());
    }
    if (col == ColClass) {
        // The item index plus 1 is the class position: choosing the third item, index 2, offers
        // the communities of class 3.
        setCommunityLists(row, vaSpread1->ComboCurSelAt(ColClass, row) + 1);
        // The former indexes belong to the old lists and would point at unrelated communities in
        // the new ones, so both choices are cleared, and with them a kept community.
        chooseItem(vaSpread1, ColName, row, -1);
        chooseItem(vaSpread1, ColCode, row, -1);
        unlistedCells_->Drop(row, ColName);
    }
    // The code follows the name; a stored community the list does not offer
    // stays while the row's other cells are edited.
    if (!unlistedCells_->Keeps(row, ColName)) {
        // With no name chosen the index is -1, which empties the code choice and the display code
        // as well. The code is set first because the display code is read from its cell.
        const int at = vaSpread1->ComboCurSelAt(ColName, row);
        chooseItem(vaSpread1, ColCode, row, at);
        vaSpread1->SetText(ColDisplay, row, at < 0 ? QString() : CommunityDisplayCode(vaSpread1->GetText(ColCode, row).toInt()));
    }
    // Letters depend on how many rows share a class, so on the current-survey form only a class
    // change can alter them; the previous-survey form renews them at each edit.
    if (col == ColClass || previous_)
        AssignSubdivisionLetters(vaSpread1->ActiveRow() == vaSpread1->MaxRows() ? vaSpread1->MaxRows() : dataRows());
    loading_ = false;
}

// Gives letters to rows whose class occurs at least twice among rows 1 to n, in grid order, and
// blanks the letter of a class that stands alone. For classes 3, 5, 3 the first row gets "A", the
// third "B" and the second none.
void Syok_Gunraku::AssignSubdivisionLetters(int n)
{
    // Marks rows already lettered with their class. It has n + 1 places so that grid rows, counted
    // from 1, can index it directly.
    std::vector<bool> done(static_cast<size_t>(n) + 1, false);
    for (int i = 1; i <= n; ++i) {
        if (done[static_cast<size_t>(i)]) continue;
        const int32_t cls = classCodeAt(i);
        int same = 0;
        for (int k = 1; k <= n; ++k)
            if (classCodeAt(k) == cls) ++same;
        // Also clears a letter left from before, when a second row of the class has since been
        // deleted or given another class.
        if (same < 2) {
            vaSpread1->SetText(ColLetter, i, QString());
            continue;
        }
        int letter = 65;
        for (int k = 1; k <= n; ++k)
            if (classCodeAt(k) == cls) {
                vaSpread1->SetText(ColLetter, k, QString(QChar(letter++)));
                done[static_cast<size_t>(k)] = true;
            }
    }
}

// The class code of a grid row: the class shown, else the stored class kept,
// else 0.
int32_t Syok_Gunraku::classCodeAt(int row) const
{
    const auto& classes = MasterCacheLists.植生基本分類マスタ;
    const int sel = vaSpread1->ComboCurSelAt(ColClass, row);
    // The selection counts from 0 and the cache from 1, hence the plus 1 after the bounds check.
    // Nothing selected gives 0.
    const int32_t shown = sel >= 0 && sel < UBound(classes) ? classes[static_cast<size_t>(sel) + 1].植生基本分類コード : 0;
    return unlistedCells_->Code(row, ColClass, shown);
}

// The community code of a grid row: the name's, else the stored community kept.
int32_t Syok_Gunraku::communityCodeAt(int row) const { return unlistedCells_->Code(row, ColName, vaSpread1->GetText(ColCode, row).toInt()); }

// Checks the names of the whole list first and the classes after that, and stops at the first cell
// refused.
bool Syok_Gunraku::CheckGunrakuInput()
{
    // The blank last row is left out of the check. When there is no data at all the rows present
    // are checked instead, so an empty form does not skip the check.
    const int n = dataRows() == 0 ? vaSpread1->MaxRows() : std::max(dataRows(), vaSpread1->MaxRows() - 1);
    // A kept community or class shows as a blank cell although the row has a code to save, so such
    // cells are exempt here and in the loop below.
    for (int r = 1; r <= n; ++r)
        if (!unlistedCells_->Keeps(r, ColName) && !CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
    for (int r = 1; r <= n; ++r)
        if (!unlistedCells_->Keeps(r, ColClass) && !CheckGridTextLength(vaSpread1, ColClass, r, true)) return false;
    return true;
}

// Replaces the project's rows in table_ with those of the grid. The cells are read into a list
// beforehand, so the transaction holds database work only, and the hidden numbers change only
// after it has been committed.
bool Syok_Gunraku::SaveCommunityRows()
{
    const Value project(static_cast<int>(SurveyContext.業務コード));
    const int n = dataRows();
    std::vector<Row> rows;
    for (int r = 1; r <= n; ++r) {
        Row row;
        row.植生基本分類コード = classCodeAt(r);
        const QString letter = vaSpread1->GetText(ColLetter, r);
        // The reverse of the letter shown: "B" is 66, giving 2; a blank letter gives 0.
        row.区分細分番号 = letter.isEmpty() ? 0 : letter.at(0).unicode() - 64;
        row.植生群落コード = communityCodeAt(r);
        row.属性 = vaSpread1->GetText(ColAttribute, r);
        rows.push_back(row);
    }
    try {
        // The project's list becomes the grid's rows, all in one transaction.
        WorkspaceTransaction tx;
        tx.require();
        Database& db = *AppDb.InputDb;
        // Since the old rows go first, removed or altered grid rows need no comparison with the
        // table. A throw further down leaves the block before commit is reached.
        db.Execute(QStringLiteral("DELETE FROM ") + table_ + QStringLiteral(" WHERE 業務コード = ?"), {project});
        for (const Row& row : rows)
            if (db.Execute(QStringLiteral("INSERT INTO ") + table_ + QStringLiteral(" (業務コード, 植生群落コード, 植生基本分類コード, 区分細分番号, 属性) VALUES (?, ?, ?, ?, ?)"),
                           {project, Value(static_cast<int>(row.植生群落コード)), Value(static_cast<int>(row.植生基本分類コード)),
                            Value(static_cast<int>(row.区分細分番号)), TextOrNull(row.属性)}) != 1)
                throw VbError(3021, table_ + QStringLiteral("の行を書き込めませんでした。"));
        // The update mark belongs to the same transaction: if it cannot be written, the rows are
        // not committed either. An emptied list is saved without a mark.
        if (!rows.empty() && !MarkTableUpdated(table_, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    const bool was = loading_;
    loading_ = true;
    // From here on the rows count as stored under these numbers, and DeleteCommunityRow will
    // search for them by this cell.
    for (size_t i = 0; i < rows.size(); ++i) vaSpread1->SetText(ColStoredSub, static_cast<int>(i) + 1, QString::number(rows[i].区分細分番号));
    loading_ = was;
    Command1[0]->setEnabled(false);
    return true;
}

// Removes the active row from the table at once, without waiting for Save, and then from the grid.
// Returns true only when the row has left the grid; the button states are renewed even if the
// question is declined.
bool Syok_Gunraku::DeleteCommunityRow()
{
    const int r = vaSpread1->ActiveRow();
    if (r < 1) return false;
    bool removed = false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) == vbOK) {
        // The stored number is used, not the letter: letters may have been given anew since the
        // last save. If rows "A", "B", "C" lose the first, the second now shows "A" but is still
        // stored as 2.
        const QString stored = vaSpread1->GetText(ColStoredSub, r);
        // A row never saved has no stored subdivision: it leaves the grid only.
        bool ok = true;
        if (!stored.isEmpty())
            ok = DeleteRecords(table_, QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE 業務コード = ? AND 植生群落コード = ? AND 区分細分番号 = ?"), -1,
                               true, -1,
                               {Value(static_cast<int>(SurveyContext.業務コード)), Value(communityCodeAt(r)), Value(stored.toInt())});
        // If the table delete failed, the grid keeps the row, so the two do not drift apart.
        if (ok) {
            loading_ = true;
            vaSpread1->SetRow(r);
            vaSpread1->SetRow2(r);
            vaSpread1->SetAction(ActionDeleteRow);
            // Kept classes and communities of the rows below move up with
            // them, before the rows are counted again.
            std::vector<std::pair<int64_t, int64_t>> moved;
            // Pairs of old and new row numbers. When row 2 goes, row 1 stays 1, row 3 becomes 2
            // and row 4 becomes 3; the deleted row has no pair.
            for (int k = 1; k <= vaSpread1->MaxRows() + 1; ++k)
                if (k != r) moved.emplace_back(k, k < r ? k : k - 1);
            unlistedCells_->Rekey(moved);
            // Cuts the grid back to the rows with data plus one blank row.
            vaSpread1->SetMaxRows(dataRows() + 1);
            loading_ = false;
            removed = true;
        }
    }
    if (dataRows() == 0) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    } else {
        Command1[2]->setEnabled(true);
    }
    if (vaSpread1->MaxRows() >= 2) {
        loading_ = true;
        // The remaining rows of the class close up, and a class left with one row loses its
        // letter. The stored numbers stay as they are.
        AssignSubdivisionLetters(dataRows());
        loading_ = false;
    }
    return removed;
}

// Brings the previous project's community list into the grid as a proposal: nothing is written to
// the database until the user saves, and saving then replaces the project's whole list.
void Syok_Gunraku::TakePrevious()
{
    copyMode_ = true;
    if (MsgBox(QStringLiteral("前回データを取得します。よろしいですか？"), vbOKCancel | vbQuestion) != vbOK) return;
    Hourglass wait;
    PreviousProject prev;
    try {
        if (!FindPreviousProject(prev)) {
            MsgBox(QStringLiteral("前回調査データは見つかりませんでした。 "), vbCritical);
            return;
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        Command1[2]->setEnabled(false);
        return;
    }
    std::vector<Row> rows;
    loadRows(prev.業務コード, QStringLiteral("T_植生群落"), rows);
    const bool was = loading_;
    loading_ = true;
    if (!rows.empty()) {
        showRows(rows);
        // The rows belong to another project, so they count as not saved here. With the cell
        // empty, deleting one of them touches the grid only and sends no delete for this project.
        for (int r = 1; r <= static_cast<int>(rows.size()); ++r) vaSpread1->SetText(ColStoredSub, r, QString());
        Command1[0]->setEnabled(true);
        Command1[2]->setEnabled(true);
    } else {
        // The earlier project has no rows to offer; the grid is emptied and Save is switched off,
        // so the stored list stays unless the user enters something new.
        vaSpread1->SetMaxRows(0);
        vaSpread1->SetMaxRows(1);
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(ColClass);
        vaSpread1->SetTypeComboBoxList(classItems());
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    }
    loading_ = was;
}

void Syok_Gunraku::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // Ends the edit in progress, so that the cell being typed in is part of what is checked
        // and saved.
        vaSpread1->SetEditMode(false);
        if (CheckGunrakuInput()) SaveCommunityRows();
        break;
    case 1: close(); break;
    case 2: DeleteCommunityRow(); break;
    case 3:
        if (previous_) TakePrevious();
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Community areas

Syok_Menseki::Syok_Menseki(bool previous, QWidget* parent)
    : EntryForm(previous ? QStringLiteral("Syok_Menseki_Zen") : QStringLiteral("Syok_Menseki"),
                previous ? QStringLiteral("植生前回面積データ入力") : QStringLiteral("植生面積データ入力"), parent),
      previous_(previous),
      table_(previous ? QStringLiteral("T_植生前回面積") : QStringLiteral("T_植生面積"))
{
    SetRefreshMenuOnClose(false);
    build();
}

// Builds two linked grids: points above, and below them the area rows of the point the cursor is
// on. Leaving a point row drives the lower grid through pointChange, so the events are connected
// after both grids and all buttons exist.
void Syok_Menseki::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2, {0, 1, 2});
    auto* frame3 = new QGroupBox(QStringLiteral("植生地点情報"), this);
    frame3->setObjectName(previous_ ? QStringLiteral("Frame1") : QStringLiteral("Frame3"));
    auto* f3 = new QVBoxLayout(frame3);
    SS_Chiten = new SpreadGrid(frame3);
    SS_Chiten->setObjectName(QStringLiteral("SS_Chiten"));
    AttachGridEditMenu(SS_Chiten, QStringLiteral("S"));
    SS_Chiten->SetMaxCols(PtStoredLevee);
    SS_Chiten->SetMaxRows(1);
    setColumn(SS_Chiten, PtRiver, QStringLiteral("河川名"), 29.12, CellTypeComboBox);
    setColumn(SS_Chiten, PtBank, QStringLiteral("左右岸"), 10.25, CellTypeComboBox);
    setColumn(SS_Chiten, PtDistance, QStringLiteral("距離(Km)"), 9.75, CellTypeFloat);
    // This and the two limits below act on the distance column, the one setColumn touched last.
    SS_Chiten->SetTypeFloatDecimalPlaces(1);
    SS_Chiten->SetTypeNumberMin(-9999.9);
    SS_Chiten->SetTypeNumberMax(9999.9);
    setColumn(SS_Chiten, PtLevee, QStringLiteral("堤防区分"), 25.75, CellTypeComboBox);
    const QStringList storedHeads = previous_ ? QStringList{QStringLiteral("河川名2"), QStringLiteral("左右岸2"), QStringLiteral("距離2"), QStringLiteral("堤防区分2")}
                                              : QStringList{QStringLiteral("河川名コード"), QStringLiteral("左右岸2"), QStringLiteral("距離2"), QStringLiteral("堤防区分2")};
    // Hidden twins of the four key cells. They hold the key under which the point is stored, so
    // its rows can still be found after the visible cells have been edited.
    for (int c = PtStoredRiver; c <= PtStoredLevee; ++c) setColumn(SS_Chiten, c, storedHeads[c - PtStoredRiver], 0, CellTypeStaticText, true);
    f3->addWidget(SS_Chiten);
    root->addWidget(frame3, 1);

    Frame2 = new QGroupBox(QStringLiteral("群落面積情報"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(Frame2);
    SS_Menseki = new SpreadGrid(Frame2);
    SS_Menseki->setObjectName(QStringLiteral("SS_Menseki"));
    AttachGridEditMenu(SS_Menseki, QStringLiteral("MM"));
    SS_Menseki->SetMaxCols(ArId);
    SS_Menseki->SetMaxRows(1);
    setColumn(SS_Menseki, ArClass, QStringLiteral("植生基本分類名"), 32.5, CellTypeComboBox);
    setColumn(SS_Menseki, ArName, QStringLiteral("群落名"), 29.12, CellTypeComboBox);
    setColumn(SS_Menseki, ArCode, QStringLiteral("群落コード"), 0, CellTypeComboBox, true);
    setColumn(SS_Menseki, ArOrder, QStringLiteral("整列番号"), 4.37, CellTypeInteger);
    SS_Menseki->SetTypeNumberMin(1);
    SS_Menseki->SetTypeNumberMax(9999);
    setColumn(SS_Menseki, ArArea, QStringLiteral("面積 (ha)"), 6, CellTypeFloat);
    SS_Menseki->SetTypeFloatDecimalPlaces(2);
    SS_Menseki->SetTypeNumberMin(0);
    SS_Menseki->SetTypeNumberMax(9999.99);
    // The order number as stored, used by the duplicate check to tell which of two rows was
    // altered.
    setColumn(SS_Menseki, ArStoredOrder, previous_ ? QStringLiteral("整列番号ワーク") : QStringLiteral("整列番号"), 0, CellTypeStaticText, true);
    // Holds the row's 面積ID; blank or 0 marks an area row that is not in the table yet.
    setColumn(SS_Menseki, ArId, QStringLiteral("面積ID"), 0, CellTypeStaticText, true);
    f2->addWidget(SS_Menseki);
    auto* areaButtons = new QHBoxLayout;
    areaButtons->addStretch();
    f2->addLayout(areaButtons);
    root->addWidget(Frame2, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    QPushButton* three[3] = {};
    AddCommandButtons(buttons, three, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});
    ShowTitlePictures();
    SetCommandPictures(three, PictureStore::DeleteButton);
    for (int i = 0; i < 3; ++i) Command1[i] = three[i];
    Command1[3] = new QPushButton(QStringLiteral("行削除"), Frame2);
    // On the previous-survey form the object names of the two extra buttons are crossed:
    // Command1[3] is named "Command1(4)" and Command1[4] is named "Command1(3)". Command1_Click
    // goes by the array position, so 3 deletes an area row and 4 takes over earlier data on that
    // form.
    Command1[3]->setObjectName(previous_ ? QStringLiteral("Command1(4)") : QStringLiteral("Command1(3)"));
    SetButtonPicture(Command1[3], PictureStore::RowDeleteButton);
    areaButtons->addWidget(Command1[3]);
    connect(Command1[3], &QPushButton::clicked, this, [this] { Command1_Click(3); });
    if (previous_) {
        Command1[4] = new QPushButton(QStringLiteral("前回"), this);
        Command1[4]->setObjectName(QStringLiteral("Command1(3)"));
        buttons->insertWidget(0, Command1[4]);
        connect(Command1[4], &QPushButton::clicked, this, [this] { Command1_Click(4); });
    }

    connect(SS_Chiten, &SpreadGrid::Change, this, [this](int, int row) { onPointChange(row); });
    // The cancel flag is handed through by reference, so pointChange can hold the cursor on the
    // row being left.
    connect(SS_Chiten, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool& cancel) { pointChange(row, newRow, cancel); });
    connect(SS_Menseki, &SpreadGrid::Change, this, [this](int col, int row) { onAreaChange(col, row); });
    // A stored community the list does not offer stays with its stored row
    // until a class or a name is chosen for the row; Delete in the cell
    // changes nothing, as for a name shown.
    unlistedCommunities_ =
        new UnlistedCells(SS_Menseki, {ArName}, [this](int row) { return SS_Menseki->GetText(ArId, row).toLongLong(); }, [this] { return loading_; });
    unlistedCommunities_->Watch([](int, int) { return false; });
    connect(SS_Menseki, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (areaDataRows() > 0 && newRow > 0) Command1[3]->setEnabled(newRow != SS_Menseki->MaxRows());
    });
    resize(1000, 640);
}

void Syok_Menseki::Form_Load()
{
    Command1[3]->setEnabled(false);
    // Needed before InitMensekiForm, which does nothing while copying_ is set.
    copying_ = false;
    InitMensekiForm();
}

void Syok_Menseki::ReleaseLists()
{
    communities_.clear();
    bankCodes_.clear();
}

// Last point row with something in the cells up to PtLevee; 0 when no point is entered.
int Syok_Menseki::pointDataRows() const { return LastRowWithDataIn(SS_Chiten, 1, PtLevee); }
// Last area row with something in the cells up to ArArea. The check and the save both take this as
// their row count.
int Syok_Menseki::areaDataRows() const { return LastRowWithDataIn(SS_Menseki, 1, ArArea); }

void Syok_Menseki::setCommunityLists(int row, int classCode) { fillCommunityLists(SS_Menseki, communities_, row, ArName, ArCode, classCode); }

// Loads the lists, then the points, then the areas of the first point. The bank codes must be
// ready before loadPoints, which uses them both for the combo list and to place each stored code.
void Syok_Menseki::InitMensekiForm()
{
    if (copying_) return;
    const bool was = loading_;
    loading_ = true;
    Command1[0]->setEnabled(false);
    ShowProjectHeader(Label2);
    communities_.clear();
    LoadPlantCommunityList(communities_, -1);
    bankCodes_.clear();
    const auto& banks = MasterCacheLists.左右岸マスタ;
    // Offers bank codes 1 and 2 in that order, as far as the master has them. The position in
    // bankCodes_ is also the item index of the bank cell, so item 0 is normally code 1.
    for (int code : {1, 2})
        for (int i = 1; i <= UBound(banks); ++i)
            if (banks[static_cast<size_t>(i)].Code == code) bankCodes_.push_back(code);
    loadPoints();
    if (pointDataRows() == 0) {
        Frame2->setEnabled(false);
        clearAreaGrid();
        Command1[2]->setEnabled(false);
        Command1[3]->setEnabled(false);
    } else {
        bool cancel = false;
        // An old row of -1 means no point is being left: nothing is asked or saved, and the call
        // is not mistaken for a move within the same row.
        pointChange(-1, 1, cancel);
        Frame2->setEnabled(true);
    }
    loading_ = was;
}

// Reads the project's points into the point grid (one empty row below).
bool Syok_Menseki::loadPoints()
{
    // The four columns that together make up a point. Grouping by them yields one grid row per
    // point, however many area rows it has.
    struct P {
        Value river, bank, distance, levee;
    };
    std::vector<P> points;
    RecordsetPtr rs;
    try {
        if (OpenRecordset(table_, rs,
                          QStringLiteral("SELECT 河川コード, 左右岸コード, 距離, 堤防区分コード FROM ") + table_ +
                              QStringLiteral(" WHERE 業務コード = ? GROUP BY 河川コード, 左右岸コード, 距離, 堤防区分コード"),
                          true, kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))})) {
            for (; !rs->Eof(); rs->MoveNext()) points.push_back({rs->Fields(0).Value(), rs->Fields(1).Value(), rs->Fields(2).Value(), rs->Fields(3).Value()});
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
    const bool was = loading_;
    loading_ = true;
    SS_Chiten->SetMaxRows(0);
    // One row per point and a blank one for the next; the lists set below with row -1 cover that
    // blank row too.
    SS_Chiten->SetMaxRows(static_cast<int>(points.size()) + 1);
    SetRiverComboCell(SS_Chiten, PtRiver, -1);
    QString bankList, leveeList;
    const auto& banks = MasterCacheLists.左右岸マスタ;
    // Follows the order of bankCodes_ and not that of the master, because collectKey turns the
    // item index back into a code through bankCodes_.
    for (int code : bankCodes_)
        for (int i = 1; i <= UBound(banks); ++i)
            if (banks[static_cast<size_t>(i)].Code == code) bankList += banks[static_cast<size_t>(i)].Name + u'\t';
    const auto& levees = MasterCacheLists.堤防区分マスタ;
    for (int i = 1; i <= UBound(levees); ++i) leveeList += levees[static_cast<size_t>(i)].Name + u'\t';
    SS_Chiten->SetRow(-1);
    SS_Chiten->SetCol(PtBank);
    SS_Chiten->SetTypeComboBoxList(bankList);
    SS_Chiten->SetCol(PtLevee);
    SS_Chiten->SetTypeComboBoxList(leveeList);
    for (size_t i = 0; i < points.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const P& p = points[i];
        const int32_t river = p.river.isNull() ? 0 : static_cast<int32_t>(vb::CLng(p.river));
        chooseItem(SS_Chiten, PtRiver, r, FindProjectRiverIndex(river));
        // The code goes into the hidden cell whether or not the combo could show it, so the
        // point's rows can still be found when its river is not among the items.
        SS_Chiten->SetText(PtStoredRiver, r, QString::number(river));
        const int32_t bank = p.bank.isNull() ? 0 : static_cast<int32_t>(vb::CLng(p.bank));
        int bankAt = -1;
        for (size_t k = 0; k < bankCodes_.size(); ++k)
            if (bankCodes_[k] == bank) bankAt = static_cast<int>(k);
        chooseItem(SS_Chiten, PtBank, r, bankAt);
        SS_Chiten->SetText(PtStoredBank, r, QString::number(bank));
        // as stored, every place kept: the point's rows are found by it
        const QString distance = p.distance.isNull() ? QStringLiteral("0") : vb::NumberText(vb::CDbl(p.distance));
        SS_Chiten->SetText(PtDistance, r, distance);
        SS_Chiten->SetText(PtStoredDistance, r, distance);
        const int32_t levee = p.levee.isNull() ? -1 : static_cast<int32_t>(vb::CLng(p.levee));
        // Stays -1, no choice, when the code is not in the master; otherwise it is the element
        // number less 1, as the list starts at element 1.
        int leveeAt = -1;
        for (int k = 1; k <= UBound(levees) && levee != -1; ++k)
            if (levees[static_cast<size_t>(k)].Code == levee) leveeAt = k - 1;
        chooseItem(SS_Chiten, PtLevee, r, leveeAt);
        SS_Chiten->SetText(PtStoredLevee, r, levee == -1 ? QString() : QString::number(levee));
    }
    Command1[2]->setEnabled(!points.empty());
    loading_ = was;
    return !points.empty();
}

// The area grid emptied to one row with the class list.
void Syok_Menseki::clearAreaGrid()
{
    const bool was = loading_;
    loading_ = true;
    unlistedCommunities_->Clear();
    SS_Menseki->SetMaxRows(0);
    SS_Menseki->SetMaxRows(1);
    SS_Menseki->SetRow(-1);
    SS_Menseki->SetCol(ArClass);
    SS_Menseki->SetTypeComboBoxList(classItems());
    loading_ = was;
}

// Reads the key from the hidden cells, which is what the table still holds while the visible cells
// may already differ. Use collectKey for the key as now entered.
Syok_Menseki::PointKey Syok_Menseki::storedKey(int row) const
{
    PointKey k;
    const QString river = SS_Chiten->GetText(PtStoredRiver, row), bank = SS_Chiten->GetText(PtStoredBank, row),
                  distance = SS_Chiten->GetText(PtStoredDistance, row), levee = SS_Chiten->GetText(PtStoredLevee, row);
    // A newly typed point and the blank last row have empty hidden cells and count as not stored;
    // loading and deleting then send no query.
    k.stored = !river.isEmpty() && !bank.isEmpty() && !distance.isEmpty() && !levee.isEmpty();
    k.river = river.toInt();
    k.bank = bank.toInt();
    k.distance = distance.toDouble();
    k.levee = levee.isEmpty() ? -1 : levee.toInt();
    return k;
}

// Builds the key from the visible cells, turning item indexes back into codes. False means that
// river, bank or levee has no usable choice; an empty distance counts as 0. It does not set
// key.stored.
bool Syok_Menseki::collectKey(int row, PointKey& key) const
{
    const int river = SS_Chiten->ComboCurSelAt(PtRiver, row), bank = SS_Chiten->ComboCurSelAt(PtBank, row),
              levee = SS_Chiten->ComboCurSelAt(PtLevee, row);
    const auto& levees = MasterCacheLists.堤防区分マスタ;
    // The checks come before the lookups below, which index bankCodes_ and the levee cache with
    // these values. Levee item 0 is cache element 1, so an index equal to UBound would already be
    // one too far.
    if (river < 0 || bank < 0 || bank >= static_cast<int>(bankCodes_.size()) || levee < 0 || levee >= UBound(levees)) return false;
    key.river = GetProjectRiverCode(river).toInt();
    key.bank = bankCodes_[static_cast<size_t>(bank)];
    const QString d = SS_Chiten->GetText(PtDistance, row);
    key.distance = d.isEmpty() ? 0 : d.toDouble();
    key.levee = levees[static_cast<size_t>(levee) + 1].Code;
    return true;
}

// Undoes edits to the key cells of a row the user leaves without saving. The choices come from
// remembered_, the distance from its hidden cell. The area rows need no undoing, as the other
// point's rows replace them.
void Syok_Menseki::restoreKeyCells(int row)
{
    const bool was = loading_;
    loading_ = true;
    chooseItem(SS_Chiten, PtRiver, row, remembered_[0]);
    chooseItem(SS_Chiten, PtBank, row, remembered_[1]);
    chooseItem(SS_Chiten, PtLevee, row, remembered_[2]);
    SS_Chiten->SetText(PtDistance, row, SS_Chiten->GetText(PtStoredDistance, row));
    loading_ = was;
}

// Runs when the cursor goes from one point to another: first settles unsaved edits of the old
// point, then shows the areas of the new one. Setting cancel keeps the cursor where it was, and
// the area grid is then left untouched.
void Syok_Menseki::pointChange(int oldRow, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow == oldRow) return;
    // A failed check puts the cursor back on the point left; that move is
    // no point change of its own (the move is cancelled afterwards).
    if (savingLeftPoint_) return;
    // An enabled Save button is the sign of unsaved edits. No question is asked during a takeover
    // or when no row is being left.
    if (Command1[0]->isEnabled() && !copying_ && oldRow >= 1) {
        const int answer = AskSaveChanges();
        if (answer == vbCancel) {
            cancel = true;
            return;
        }
        if (answer == vbYes) {
            Hourglass wait;
            savingLeftPoint_ = true;
            // The check runs first, and the save is reached only if it passes. Either failure
            // cancels the move, so the faulty input stays in view.
            const bool saved = CheckMensekiInput(oldRow) && SavePointAreas(oldRow);
            savingLeftPoint_ = false;
            if (!saved) {
                cancel = true;
                return;
            }
        } else {
            restoreKeyCells(oldRow);
        }
    }
    // Noted on arrival, before the user can edit, so that restoreKeyCells can return to this
    // state.
    remembered_[0] = SS_Chiten->ComboCurSelAt(PtRiver, newRow);
    remembered_[1] = SS_Chiten->ComboCurSelAt(PtBank, newRow);
    remembered_[2] = SS_Chiten->ComboCurSelAt(PtLevee, newRow);
    const bool found = loadAreas(newRow);
    Command1[3]->setEnabled(found);
    Command1[0]->setEnabled(false);
    // The last row is the blank one. Its area grid stays disabled until something is entered in
    // the row and onPointChange opens it.
    const bool isPoint = newRow != SS_Chiten->MaxRows();
    Frame2->setEnabled(isPoint);
    // On the previous-survey form deletion also requires that area rows were found; the other form
    // offers it for any row but the last.
    Command1[2]->setEnabled(isPoint && (!previous_ || found));
}

// Shows the area rows stored under the point's hidden key and returns whether there were any. The
// grid is cleared first, so a point without rows, or a failed read, does not leave the former
// point's rows standing.
bool Syok_Menseki::loadAreas(int row)
{
    const bool was = loading_;
    loading_ = true;
    clearAreaGrid();
    const PointKey key = storedKey(row);
    int n = 0;
    RecordsetPtr rs;
    try {
        if (key.stored &&
            OpenRecordset(table_, rs,
                          QStringLiteral("SELECT 面積ID, 植生群落コード, 整列番号, 面積 FROM ") + table_ +
                              QStringLiteral(" WHERE 業務コード = ? AND 河川コード = ? AND 左右岸コード = ? AND 距離 = ? AND 堤防区分コード = ? ORDER BY 整列番号, 面積ID"),
                          true, kRsReadOnly,
                          {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(key.river)), Value(static_cast<int>(key.bank)),
                           Value(key.distance), Value(static_cast<int>(key.levee))})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                const int r = ++n;
                // Grows row by row, which keeps one blank row below the last one read.
                SS_Menseki->SetMaxRows(r + 1);
                const int32_t code = rs->Fields(1).LngOr(0);
                if (const PlantCommunityRow* c = findCommunity(communities_, code)) {
                    chooseItem(SS_Menseki, ArClass, r, c->植生基本分類コード - 1);
                    setCommunityLists(r, c->植生基本分類コード);
                    // The position in the code list serves for the name too, the two lists being
                    // parallel.
                    const int at = itemIndex(SS_Menseki, ArCode, r, QString::number(code));
                    chooseItem(SS_Menseki, ArCode, r, at);
                    chooseItem(SS_Menseki, ArName, r, at);
                }
                const QString order = rs->Fields(2).IsNull() ? QString() : QString::number(rs->Fields(2).LngOr(0));
                SS_Menseki->SetText(ArOrder, r, order);
                SS_Menseki->SetText(ArStoredOrder, r, order);
                // An area of 0 is shown as a blank cell, and SavePointAreas writes a blank cell
                // back as 0.
                const double area = rs->Fields(3).DblOr(0);
                SS_Menseki->SetText(ArArea, r, area > 0 ? vb::NumberText(area) : QString());
                // Has to be written before a community is kept below: the kept code is filed under
                // the number read from this cell.
                SS_Menseki->SetText(ArId, r, QString::number(static_cast<qint64>(rs->Fields(0).Value().rawNumber())));
                // A community the list does not offer: class and name show
                // none, and the stored community is kept for the save.
                if (!findCommunity(communities_, code)) unlistedCommunities_->Keep(r, ArName, code, 0);
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
    loading_ = was;
    return n > 0;
}

// Any edit of a point opens the area grid, so a new point can be given its area rows before its
// first save.
void Syok_Menseki::onPointChange(int row)
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    Frame2->setEnabled(true);
    if (previous_ && Command1[4]) Command1[4]->setEnabled(true);
    // An entry in the blank last row adds a new one below it.
    if (row == SS_Chiten->MaxRows()) {
        loading_ = true;
        SS_Chiten->SetMaxRows(row + 1);
        loading_ = false;
    }
}

// Keeps class, name and code of an area row consistent, as onChange does in the community form,
// but writes no letters or display code.
void Syok_Menseki::onAreaChange(int col, int row)
{
    if (loading_) return;
    loading_ = true;
    // Save is offered once there is at least one area row with data, since a point without any
    // cannot be stored.
    if (areaDataRows() > 0) {
        Command1[0]->setEnabled(true);
        Command1[2]->setEnabled(true);
    }
    if (col == ArClass) {
        setCommunityLists(row, SS_Menseki->ComboCurSelAt(ArClass, row) + 1);
        chooseItem(SS_Menseki, ArName, row, -1);
        chooseItem(SS_Menseki, ArCode, row, -1);
        unlistedCommunities_->Drop(row, ArName);
    }
    // The code follows the name; a stored community the list does not offer
    // stays while the row's other cells are edited.
    if (!unlistedCommunities_->Keeps(row, ArName)) chooseItem(SS_Menseki, ArCode, row, SS_Menseki->ComboCurSelAt(ArName, row));
    // The row just begun is no longer the blank one, so another follows, with its own class list.
    if (row == SS_Menseki->MaxRows()) {
        SS_Menseki->SetMaxRows(row + 1);
        SS_Menseki->SetRow(row + 1);
        SS_Menseki->SetCol(ArClass);
        SS_Menseki->SetTypeComboBoxList(classItems());
    }
    loading_ = false;
}

// Checks one point before saving, in this order: its four key cells, that no other grid row has
// the same key, that it has area rows, the cells of those rows, and that order numbers do not
// repeat. The first problem ends the check, with the cursor put on the cell concerned in the
// duplicate and empty cases.
bool Syok_Menseki::CheckMensekiInput(int pointRow)
{
    const int p = pointRow;
    for (int c = PtRiver; c <= PtLevee; ++c)
        if (!CheckGridTextLength(SS_Chiten, c, p, true)) return false;
    // Makes a comparable text of a point, for example "0-1-12.5-2" for river item 0, bank item 1,
    // 12.5 km and levee item 2. The distance goes through a number, so "12.50" and "12.5" count as
    // the same place.
    auto keyText = [this](int r) {
        return QStringLiteral("%1-%2-%3-%4")
            .arg(SS_Chiten->ComboCurSelAt(PtRiver, r))
            .arg(SS_Chiten->ComboCurSelAt(PtBank, r))
            .arg(SS_Chiten->GetText(PtDistance, r).isEmpty() ? QStringLiteral("-1") : vb::NumberText(SS_Chiten->GetText(PtDistance, r).toDouble()))
            .arg(SS_Chiten->ComboCurSelAt(PtLevee, r));
    };
    const QString mine = keyText(p);
    // Compares with the other points in the grid, and so also finds a duplicate that has been
    // typed but not saved.
    for (int r = 1; r <= pointDataRows(); ++r)
        if (r != p && keyText(r) == mine) {
            ShowErrorMessage(QStringLiteral("既にこのデータは入力されています。\r\n違うデータを選択してください。"));
            FocusGridCell(SS_Chiten, PtRiver, p);
            return false;
        }
    const int n = areaDataRows();
    // The table has nowhere to keep a point apart from its area rows, so saving one without them
    // would lose it.
    if (n == 0) {
        ShowErrorMessage(QStringLiteral("群落面積データを入力して下さい。"));
        FocusGridCell(SS_Menseki, ArClass, 1);
        return false;
    }
    for (int c : {int(ArClass), int(ArName), int(ArOrder)})
        for (int r = 1; r <= n; ++r) {
            // For a kept community, class and name are blank on purpose and are skipped; the order
            // number is still required. The area is not checked and may stay blank.
            if (c != ArOrder && unlistedCommunities_->Keeps(r, ArName)) continue;
            if (!CheckGridTextLength(SS_Menseki, c, r, true)) return false;
        }
    const int active = SS_Menseki->ActiveRow();
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const QString a = SS_Menseki->GetText(ArOrder, i), b = SS_Menseki->GetText(ArOrder, j);
            // The previous-survey form compares numbers, the other one texts: "01" and "1" clash
            // on the first only.
            const bool same = previous_ ? a.toInt() == b.toInt() : a == b;
            if (!same) continue;
            // Chooses which of the two rows to point at: the active one if it is part of the pair,
            // else the earlier one if its number differs from the stored one, else the later one.
            // If rows 2 and 5 both have 7 and row 2 was stored as 3, the cursor goes to row 2.
            int at = j;
            if (active == i || active == j) at = active;
            else if (const QString stored = SS_Menseki->GetText(ArStoredOrder, i); !stored.isEmpty() && stored != a) at = i;
            ShowErrorMessage(QStringLiteral("整理番号が重複しています。"));
            FocusGridCell(SS_Menseki, ArOrder, at);
            return false;
        }
    return true;
}

// Writes the area rows of one point under the key now in the visible cells and, if that key was
// changed, takes the point's remaining stored rows along. Grid cells are updated only after the
// commit. It relies on CheckMensekiInput having passed, and itself tests just that a key can be
// formed.
bool Syok_Menseki::SavePointAreas(int pointRow)
{
    const int p = pointRow;
    PointKey key;
    if (!collectKey(p, key)) {
        ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
        FocusGridCell(SS_Chiten, PtRiver, p);
        return false;
    }
    // Taken now, because the hidden cells receive the new key at the end of the save.
    const PointKey old = storedKey(p);
    const int n = areaDataRows();
    const Value project(static_cast<int>(SurveyContext.業務コード));
    std::vector<int64_t> ids(static_cast<size_t>(n), 0);
    try {
        WorkspaceTransaction tx;
        tx.require();
        Database& db = *AppDb.InputDb;
        for (int r = 1; r <= n; ++r) {
            const QString area = SS_Menseki->GetText(ArArea, r);
            // The order is shared by two statements: UPDATE adds the row's ID and the project
            // behind these values, INSERT puts the project in front. Changing it means changing
            // both column lists.
            const SqlParams values = {Value(unlistedCommunities_->Code(r, ArName, SS_Menseki->GetText(ArCode, r).toInt())), Value(static_cast<int>(key.river)), Value(static_cast<int>(key.bank)),
                                      Value(key.distance), Value(SS_Menseki->GetText(ArOrder, r).toInt()), Value(static_cast<int>(key.levee)),
                                      Value(area.isEmpty() ? 0.0 : area.toDouble())};
            int64_t id = SS_Menseki->GetText(ArId, r).toLongLong();
            long written = 0;
            if (id > 0) {
                SqlParams all = values;
                all.push_back(Value(static_cast<double>(id)));
                all.push_back(project);
                written = db.Execute(QStringLiteral("UPDATE ") + table_ +
                                         QStringLiteral(" SET 植生群落コード = ?, 河川コード = ?, 左右岸コード = ?, 距離 = ?, 整列番号 = ?, 堤防区分コード = ?, 面積 = ? "
                                                        "WHERE 面積ID = ? AND 業務コード = ?"),
                                     all);
            }
            // Reached for a new row, and also for a row with an ID whose UPDATE matched nothing;
            // that row is then stored afresh.
            if (written == 0) {
                SqlParams all = {project};
                all.insert(all.end(), values.begin(), values.end());
                if (db.Execute(QStringLiteral("INSERT INTO ") + table_ +
                                   QStringLiteral(" (業務コード, 植生群落コード, 河川コード, 左右岸コード, 距離, 整列番号, 堤防区分コード, 面積) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                               all) != 1)
                    throw VbError(3021, table_ + QStringLiteral("の行を書き込めませんでした。"));
                id = static_cast<int64_t>(db.Scalar(QStringLiteral("SELECT Max(面積ID) FROM ") + table_).rawNumber());
            }
            // Collected here and put into the grid after the commit, so a failed save leaves no
            // IDs of uncommitted rows in the cells.
            ids[static_cast<size_t>(r) - 1] = id;
        }
        // Rows of the old key no grid row names move with the point.
        if (old.stored)
            db.Execute(QStringLiteral("UPDATE ") + table_ +
                           QStringLiteral(" SET 河川コード = ?, 左右岸コード = ?, 距離 = ?, 堤防区分コード = ? WHERE 業務コード = ? AND 河川コード = ? AND 左右岸コード = ? "
                                          "AND 距離 = ? AND 堤防区分コード = ?"),
                       {Value(static_cast<int>(key.river)), Value(static_cast<int>(key.bank)), Value(key.distance), Value(static_cast<int>(key.levee)), project,
                        Value(static_cast<int>(old.river)), Value(static_cast<int>(old.bank)), Value(old.distance), Value(static_cast<int>(old.levee))});
        if (n > 0 && !MarkTableUpdated(table_, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // From here the hidden cells follow what was committed. Without this the next load, save or
    // delete would search under the old key.
    const bool was = loading_;
    loading_ = true;
    SS_Chiten->SetText(PtStoredRiver, p, QString::number(key.river));
    SS_Chiten->SetText(PtStoredBank, p, QString::number(key.bank));
    SS_Chiten->SetText(PtStoredDistance, p, vb::NumberText(key.distance));
    SS_Chiten->SetText(PtStoredLevee, p, QString::number(key.levee));
    for (int r = 1; r <= n; ++r) {
        // Stored as a number, so the hidden text is the number's plain form: "07" is noted as "7".
        SS_Menseki->SetText(ArStoredOrder, r, QString::number(SS_Menseki->GetText(ArOrder, r).toInt()));
        SS_Menseki->SetText(ArId, r, QString::number(ids[static_cast<size_t>(r) - 1]));
    }
    // The saved choices become the state to return to if later edits are declined.
    remembered_[0] = SS_Chiten->ComboCurSelAt(PtRiver, p);
    remembered_[1] = SS_Chiten->ComboCurSelAt(PtBank, p);
    remembered_[2] = SS_Chiten->ComboCurSelAt(PtLevee, p);
    loading_ = was;
    Command1[0]->setEnabled(false);
    return true;
}

// Deletes the stored rows of the point of a grid row; a point never saved has none.
bool Syok_Menseki::deletePointRows(int row)
{
    const PointKey k = storedKey(row);
    // True although nothing was deleted: the caller then reads the points again, and the unsaved
    // row disappears from the grid.
    if (!k.stored) return true;
    return DeleteRecords(table_,
                         QStringLiteral("SELECT * FROM ") + table_ +
                             QStringLiteral(" WHERE 業務コード = ? AND 河川コード = ? AND 左右岸コード = ? AND 距離 = ? AND 堤防区分コード = ?"),
                         -1, true, -1,
                         {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(k.river)), Value(static_cast<int>(k.bank)), Value(k.distance),
                          Value(static_cast<int>(k.levee))});
}

// Deletes the active point with all its area rows, after a question. If the delete fails, the
// grids stay as they are.
void Syok_Menseki::DeletePoint()
{
    const int p = SS_Chiten->ActiveRow();
    if (p < 1) return;
    if (MsgBox(QStringLiteral("<< 植生地点情報 >>\r\n") + QString::number(p) + QStringLiteral("行目のデータを削除します。"), vbOKCancel | vbCritical,
               QStringLiteral("削除")) != vbOK)
        return;
    if (deletePointRows(p)) afterPointDeleted();
}

// The point list read again after a point went; the first point shown.
void Syok_Menseki::afterPointDeleted()
{
    // Switched off before pointChange runs, which would otherwise see unsaved edits. These buttons
    // are set again according to the point shown next.
    Command1[0]->setEnabled(false);
    Command1[3]->setEnabled(false);
    loading_ = true;
    loadPoints();
    loading_ = false;
    if (pointDataRows() == 0) {
        Frame2->setEnabled(false);
        clearAreaGrid();
        Command1[2]->setEnabled(false);
    } else {
        bool cancel = false;
        loading_ = true;
        SS_Chiten->SetActiveCell(PtRiver, 1);
        loading_ = false;
        // Called directly to load the first point's areas, with -1 because the row last left no
        // longer exists.
        pointChange(-1, 1, cancel);
    }
}

// Deletes the active area row from the table at once and then from the grid. The case of a single
// row is dealt with first, since removing it means removing the point.
void Syok_Menseki::DeleteAreaRow()
{
    const int a = SS_Menseki->ActiveRow();
    const int p = SS_Chiten->ActiveRow();
    if (a < 1 || p < 1) return;
    if (areaDataRows() == 1) {
        // The only area row: the point goes with it.
        const QString text = previous_ ? QString::number(a) + QStringLiteral("番目のデータを削除します。")
                                       : QStringLiteral("<< 植生地点情報 >>\r\n") + QString::number(p) + QStringLiteral("行目のデータを削除します。");
        if (MsgBox(text, vbOKCancel | vbCritical, QStringLiteral("削除")) != vbOK) return;
        if (deletePointRows(p)) afterPointDeleted();
        return;
    }
    const QString text = previous_ ? QString::number(a) + QStringLiteral("番目のデータを削除します。")
                                   : QStringLiteral("<< 群落面積データ >>\r\n") + QString::number(a) + QStringLiteral("行目のデータを削除します。");
    if (MsgBox(text, vbOKCancel | vbCritical, QStringLiteral("削除")) != vbOK) return;
    const int64_t id = SS_Menseki->GetText(ArId, a).toLongLong();
    // A row without an ID exists in the grid only and needs no delete. If the delete of a stored
    // row fails, the method ends here and the grid keeps the row.
    if (id > 0 && !DeleteRecords(table_, QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE 業務コード = ? AND 面積ID = ?"), -1, true, -1,
                                 {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<double>(id))}))
        return;
    loading_ = true;
    SS_Menseki->SetRow(a);
    SS_Menseki->SetRow2(a);
    // Kept communities are filed by area ID and not by row number, so they need no moving when the
    // rows below shift up.
    SS_Menseki->SetAction(ActionDeleteRow);
    SS_Menseki->SetMaxRows(areaDataRows() + 1);
    loading_ = false;
    if (areaDataRows() == 0) {
        Command1[0]->setEnabled(false);
        Command1[3]->setEnabled(false);
    } else {
        Command1[3]->setEnabled(true);
    }
}

// Overwrites the project's previous-survey areas with those of the earlier project. Unlike the
// community form it writes to the table directly, which is why a second question names the project
// and both years before anything is deleted.
void Syok_Menseki::TakePrevious()
{
    if (MsgBox(QStringLiteral("前回データを取得します。よろしいですか？"), vbOKCancel | vbQuestion) != vbOK) return;
    Hourglass wait;
    // Holds off the save question in pointChange until the copy is over. Each way out after this
    // point has to reset it.
    copying_ = true;
    struct A {
        SqlParams values;
    };
    std::vector<A> rows;
    PreviousProject prev;
    try {
        bool found = FindPreviousProject(prev);
        if (found) {
            RecordsetPtr rs;
            if (OpenRecordset(QStringLiteral("T_植生面積"), rs,
                              QStringLiteral("SELECT 植生群落コード, 河川コード, 左右岸コード, 距離, 整列番号, 堤防区分コード, 面積 FROM T_植生面積 WHERE 業務コード = ? "
                                             "ORDER BY 面積ID"),
                              true, kRsReadOnly, {Value(static_cast<int>(prev.業務コード))})) {
                for (; !rs->Eof(); rs->MoveNext()) {
                    SqlParams v;
                    // The fields are taken in SELECT order, which matches the INSERT list below
                    // once the project code is put in front. The area is handled apart: an empty
                    // or negative one becomes 0.
                    for (int i = 0; i < 6; ++i) v.push_back(rs->Fields(i).Value());
                    const double area = rs->Fields(6).DblOr(0);
                    v.push_back(Value(area > 0 ? area : 0.0));
                    rows.push_back({v});
                }
                CloseRecordset(rs);
            }
        }
        // Covers both no earlier project and one without area rows. Leaving here means the delete
        // below is not reached, so the existing rows stay.
        if (rows.empty()) {
            MsgBox(QStringLiteral("前回調査データは見つかりませんでした。"), vbCritical);
            copying_ = false;
            return;
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        copying_ = false;
        return;
    }
    if (MsgBox(QStringLiteral("業務コード ") + QString::number(prev.業務コード) + prev.業務名 + QStringLiteral("\r\n") + QString::number(prev.調査年度) +
                   QStringLiteral("年度のデータを") + QString::number(SurveyContext.調査年度) + QStringLiteral("年度のデータに上書きしますか?"),
               vbOKCancel | vbExclamation, QStringLiteral("保存確認")) != vbOK) {
        copying_ = false;
        return;
    }
    try {
        // The old rows go and the previous project's come in one transaction.
        WorkspaceTransaction tx;
        tx.require();
        Database& db = *AppDb.InputDb;
        const Value project(static_cast<int>(SurveyContext.業務コード));
        db.Execute(QStringLiteral("DELETE FROM ") + table_ + QStringLiteral(" WHERE 業務コード = ?"), {project});
        for (const A& a : rows) {
            SqlParams all = {project};
            all.insert(all.end(), a.values.begin(), a.values.end());
            if (db.Execute(QStringLiteral("INSERT INTO ") + table_ +
                               QStringLiteral(" (業務コード, 植生群落コード, 河川コード, 左右岸コード, 距離, 整列番号, 堤防区分コード, 面積) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                           all) != 1)
                throw VbError(3021, table_ + QStringLiteral("の行を書き込めませんでした。"));
        }
        if (!MarkTableUpdated(table_, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
    }
    // Done after a failed copy as well, so the grids are read again from the table and show what
    // it really holds.
    Command1[0]->setEnabled(false);
    loading_ = true;
    loadPoints();
    loading_ = false;
    if (pointDataRows() > 0) {
        loading_ = true;
        SS_Chiten->SetActiveCell(PtRiver, 1);
        loading_ = false;
        bool cancel = false;
        pointChange(-1, 1, cancel);
    } else {
        clearAreaGrid();
    }
    copying_ = false;
}

// Index 0 saves, 1 closes, 2 deletes the point, 3 deletes an area row and 4 takes over earlier
// data, the last on the previous-survey form only.
void Syok_Menseki::Command1_Click(int index)
{
    Hourglass wait;
    switch (index) {
    case 0:
        // Both grids end their open edit, so the last cell typed in, in either one, is included in
        // the check and the save.
        SS_Chiten->SetEditMode(false);
        SS_Menseki->SetEditMode(false);
        if (const int p = SS_Chiten->ActiveRow(); CheckMensekiInput(p)) SavePointAreas(p);
        break;
    case 1: close(); break;
    case 2: DeletePoint(); break;
    case 3: DeleteAreaRow(); break;
    case 4:
        if (previous_) TakePrevious();
        break;
    default: break;
    }
}

}  // namespace fendle
