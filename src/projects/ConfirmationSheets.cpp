/*
 * Shows one project's sighting records in a grid and saves the edits, for three sheets that share
 * the KakuninSheet class. A spec names the table and lists the columns in grid order; each
 * column's kind decides its cell type in setUp(), how loadRows() shows a stored value and how
 * writeRows() turns the cell back into one. Combo choices are positions in lists, so setUp() fills
 * the lists before it loads the rows. The hidden 入力順1 ties a grid row to its record. loading_
 * silences the change handlers while code fills the grid, and an enabled save button stands for
 * unsaved changes.
 */
#include "projects/ConfirmationSheets.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/RecordKeys.h"
#include "foundation/Settings.h"
#include "foundation/FormPictures.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/UnlistedCells.h"
#include "projects/PhotoSheet.h"
#include "projects/PlanningCommon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {
using K = KakuninKind;
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

// The sheet for other organisms. The column numbers below count from 1 in the order of cols: 種名 is
// the second entry, so speciesCol is 2. setUp() and validate() also use such numbers directly, so
// a column added or moved here must be followed there.
KakuninSheetSpec KakuninSheetSpec::Sonota()
{
    KakuninSheetSpec s;
    s.formName = QStringLiteral("Sonota_SKakuninHyo");
    s.table = QStringLiteral("T_その他の生物確認状況");
    s.other = true;
    s.cols = {{QStringLiteral("分類コード"), K::GroupCombo, QStringLiteral("生物") + kCrLf + QStringLiteral("項目"), 10},
              {QStringLiteral("種名"), K::NameText, QStringLiteral("種名"), 18},
              {QStringLiteral("距離"), K::Double, QStringLiteral("距離１"), 7},
              {QStringLiteral("距離2"), K::Double, QStringLiteral("距離２"), 7},
              {QStringLiteral("地区番号"), K::Text, QStringLiteral("地区") + kCrLf + QStringLiteral("番号"), 8},
              {QStringLiteral("河川コード"), K::RiverCombo, QStringLiteral("河川名"), 14},
              {QStringLiteral("位置"), K::BankCombo, QStringLiteral("位置"), 8},
              {QStringLiteral("確認日"), K::Date, QStringLiteral("調査年") + kCrLf + QStringLiteral("月日"), 11},
              {QStringLiteral("確認状況"), K::Text, QStringLiteral("確認状況"), 18},
              {QStringLiteral("同定者氏名"), K::StaffCombo, QStringLiteral("同定者") + kCrLf + QStringLiteral("氏名"), 12},
              {QStringLiteral("同定者所属"), K::Text, QStringLiteral("同定者") + kCrLf + QStringLiteral("所属"), 14},
              {QStringLiteral("写真の有無"), K::Check, QStringLiteral("写真"), 5},
              {QStringLiteral("標本の有無"), K::Check, QStringLiteral("標本"), 5},
              {QStringLiteral("入力順1"), K::Order, QStringLiteral("入力順1"), 5},
              {QStringLiteral("入力順2"), K::Order, QStringLiteral("入力順2"), 5},
              {QStringLiteral("入力順3"), K::Order, QStringLiteral("入力順3"), 5},
              {QStringLiteral("種コード"), K::SpeciesCode, QStringLiteral("種コード"), 5},
              {QStringLiteral("目録階層コード"), K::CatalogCode, QStringLiteral("目録階層コード"), 5}};
    s.speciesCol = 2;
    s.staffCol = 10;
    s.affiliationCol = 11;
    s.bankCol = 7;
    s.riverCol = 6;
    // From column 14 on come the order keys and codes. They are hidden but not idle: loadRows()
    // puts them in the grid and writeRows() reads them from there.
    s.firstHidden = 14;
    return s;
}

// The sheet for sightings outside the survey areas. It sets neither other nor birdMovement and so
// takes the last branch wherever the code splits by sheet. It serves several survey fields;
// setUp() hides the columns a field does not use.
KakuninSheetSpec KakuninSheetSpec::Cyosa()
{
    KakuninSheetSpec s;
    s.formName = QStringLiteral("CyosaTikugai");
    s.table = QStringLiteral("T_調査地区外確認状況");
    s.cols = {{QStringLiteral("種名"), K::NameText, QStringLiteral("種名"), 18},
              {QStringLiteral("魚類生活型コード"), K::FishLifeCombo, QStringLiteral("生活型"), 12},
              {QStringLiteral("個体数"), K::LongZero, QStringLiteral("個体数"), 7},
              {QStringLiteral("距離"), K::Double, QStringLiteral("距離"), 7},
              {QStringLiteral("左右岸コード"), K::BankCombo, QStringLiteral("左右岸"), 8},
              {QStringLiteral("調査回"), K::LongStrict, QStringLiteral("調査回"), 6},
              {QStringLiteral("季節コード"), K::SeasonCombo, QStringLiteral("季節"), 8},
              {QStringLiteral("調査年月日"), K::Date, QStringLiteral("調査年") + kCrLf + QStringLiteral("月日"), 11},
              {QStringLiteral("河川コード"), K::RiverCombo, QStringLiteral("河川名"), 14},
              {QStringLiteral("確認状況"), K::Text, QStringLiteral("確認状況"), 18},
              {QStringLiteral("同定者氏名"), K::StaffCombo, QStringLiteral("同定者") + kCrLf + QStringLiteral("氏名"), 12},
              {QStringLiteral("同定者所属"), K::Text, QStringLiteral("同定者") + kCrLf + QStringLiteral("所属"), 14},
              {QStringLiteral("写真の有無"), K::Check, QStringLiteral("写真"), 5},
              {QStringLiteral("標本の有無"), K::Check, QStringLiteral("標本"), 5},
              {QStringLiteral("入力順1"), K::Order, QStringLiteral("入力順1"), 5},
              {QStringLiteral("入力順2"), K::Order, QStringLiteral("入力順2"), 5},
              {QStringLiteral("入力順3"), K::Order, QStringLiteral("入力順3"), 5},
              {QStringLiteral("種コード"), K::SpeciesCode, QStringLiteral("種コード"), 5},
              {QStringLiteral("目録階層コード"), K::CatalogCode, QStringLiteral("目録階層コード"), 5}};
    s.speciesCol = 1;
    s.staffCol = 11;
    s.affiliationCol = 12;
    s.bankCol = 5;
    s.riverCol = 9;
    s.firstHidden = 15;
    return s;
}

// The bird movement sheet has kinds of its own: a river stored as 0 when none is chosen, a date
// kept as text, a round list whose choice fills the season, and a check box stored as true or
// false.
KakuninSheetSpec KakuninSheetSpec::BirdMovement()
{
    KakuninSheetSpec s;
    s.formName = QStringLiteral("Cho_G_Idou");
    s.table = QStringLiteral("T_鳥類移動");
    s.birdMovement = true;
    s.cols = {{QStringLiteral("種名"), K::Text, QStringLiteral("種名"), 18},
              {QStringLiteral("個体数"), K::LongZero, QStringLiteral("個体数"), 7},
              {QStringLiteral("河川コード"), K::RiverZero, QStringLiteral("河川名"), 14},
              {QStringLiteral("距離1"), K::DistanceText, QStringLiteral("距離"), 9},
              {QStringLiteral("左右岸コード"), K::BankCombo, QStringLiteral("位置"), 8},
              {QStringLiteral("調査回"), K::RoundCombo, QStringLiteral("調査回"), 6},
              {QStringLiteral("季節コード"), K::RoundSeason, QStringLiteral("季節"), 8},
              {QStringLiteral("調査年月日1"), K::DateText, QStringLiteral("調査年") + kCrLf + QStringLiteral("月日"), 11},
              {QStringLiteral("行動環境区分"), K::Text, QStringLiteral("行動・環境区分"), 22},
              {QStringLiteral("同定者氏名"), K::StaffCombo, QStringLiteral("同定者") + kCrLf + QStringLiteral("氏名"), 12},
              {QStringLiteral("同定者所属"), K::Text, QStringLiteral("同定者") + kCrLf + QStringLiteral("所属"), 14},
              {QStringLiteral("写真の有無"), K::CheckBool, QStringLiteral("写真の") + kCrLf + QStringLiteral("有無"), 6},
              {QStringLiteral("GISリンクキー"), K::GisKey, QStringLiteral("GISリンクキー"), 8},
              {QStringLiteral("入力順1"), K::Order, QStringLiteral("入力順1"), 5},
              {QStringLiteral("入力順2"), K::Order, QStringLiteral("入力順2"), 5},
              {QStringLiteral("入力順3"), K::Order, QStringLiteral("入力順3"), 5},
              {QStringLiteral("種コード"), K::SpeciesCode, QStringLiteral("種コード"), 5},
              {QStringLiteral("目録階層コード"), K::CatalogCode, QStringLiteral("目録階層コード"), 5}};
    s.speciesCol = 1;
    s.staffCol = 10;
    s.affiliationCol = 11;
    s.bankCol = 5;
    s.riverCol = 3;
    // Column 13 is GISリンクキー, so the link key is hidden along with the order keys and codes behind
    // it.
    s.firstHidden = 13;
    return s;
}

// Builds the widgets and connects the signals; no record is read until Form_Load(). The column
// count comes from the spec here, before setUp() addresses the columns.
KakuninSheet::KakuninSheet(const KakuninSheetSpec& spec, QWidget* parent) : FormStackWindow(parent), spec_(spec)
{
    setObjectName(spec_.formName);
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("業務名"), this));
    for (int i = 0; i < 3; ++i) {
        Label2[i] = new QLabel(this);
        // The third label has index 2 but the object name Label2_4, so a search by name must use
        // 4.
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i == 2 ? 4 : i));
        if (i == 2) head->addWidget(new QLabel(QStringLiteral("調査年度"), this));
        head->addWidget(Label2[i]);
    }
    head->addStretch();
    top->addLayout(head);
    auto* mid = new QHBoxLayout;
    vaSpread1 = new SpreadGrid(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(static_cast<int>(spec_.cols.size()));
    mid->addWidget(vaSpread1, 1);
    auto* moves = new QVBoxLayout;
    const QString moveText[2] = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(moveText[i], this);
        Command2[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        moves->addWidget(Command2[i]);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { MoveClicked(i); });
    }
    moves->addStretch();
    mid->addLayout(moves);
    top->addLayout(mid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Pictures and tips are indexed by button: 0 saves, 1 closes, 2 deletes a row. The loop over
    // 0, 2, 1 sets the order on screen only, so the indexes used in the rest of the class do not
    // change.
    const int pictures[3] = {PictureStore::SaveButton, PictureStore::ExitButton, PictureStore::RowDeleteButton};
    const QString tips[3] = {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")};
    for (int i : {0, 2, 1}) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        planning::DressButton(Command1[i], pictures[i], tips[i]);
        buttons->addWidget(Command1[i]);
    }
    top->addLayout(buttons);
    // The bird movement records show the two title pictures.
    if (spec_.birdMovement) AddTitlePictures(this);
    connect(Command1[0], &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteClicked(); });
    connect(vaSpread1, &SpreadGrid::Change, this, &KakuninSheet::onChange);
    // Without the loading_ test, choices set while records are loaded would replace the stored
    // affiliations with those of the staff list.
    connect(vaSpread1, &SpreadGrid::ComboSelChange, this, [this](int col, int row) {
        if (col == spec_.staffCol && !loading_) fillAffiliation(row);
    });
    connect(vaSpread1, &SpreadGrid::LeaveCell, this, &KakuninSheet::onLeaveCell);
    connect(vaSpread1, &SpreadGrid::KeyDown, this, &KakuninSheet::onKeyDown);
    // Stored codes the code columns do not show as themselves, kept by the
    // row's 入力順1 until the cell is changed; watched after the Delete
    // handling above, so Delete in the bank cell empties a kept bank too.
    std::vector<int> codeCols;
    for (size_t i = 0; i < spec_.cols.size(); ++i)
        if (const K kind = spec_.cols[i].kind; kind == K::BankCombo || kind == K::FishLifeCombo || kind == K::SeasonCombo)
            codeCols.push_back(static_cast<int>(i) + 1);
    const int key1 = ColOf(QStringLiteral("入力順1"));
    // A row not saved yet has an empty 入力順1, which reads as 0.
    unlistedCells_ = new UnlistedCells(vaSpread1, codeCols, [this, key1](int row) { return key1 > 0 ? vaSpread1->GetText(key1, row).toLongLong() : 0; },
                                       [this] { return loading_; });
    unlistedCells_->Watch([this](int col, int) { return col == spec_.bankCol; });
    AttachGridEditMenu(vaSpread1, QStringLiteral("MM"));
    // Typing into a filled text cell continues its text; other cells are replaced.
    AppendOnTypingInTextCells(vaSpread1);
    resize(1100, 520);
}

// Gives the column's number counted from 1, or 0 when the sheet has no such field. Callers use the
// 0 as a test: the link key is made only where ColOf() finds its column. For the bird movement
// sheet 入力順1 gives 14, for the other-organism sheet too, and for the outside-area sheet 15.
int KakuninSheet::ColOf(const QString& field) const
{
    for (size_t i = 0; i < spec_.cols.size(); ++i)
        if (spec_.cols[i].field == field) return static_cast<int>(i) + 1;
    return 0;
}

// Names are given in the order of the master list with none left out, because writeRows() takes
// the chosen position plus 1 as the entry's number. Leaving out or sorting entries here would
// store wrong codes.
QStringList KakuninSheet::comboNames(KakuninKind kind) const
{
    QStringList names;
    switch (kind) {
    case K::BankCombo:
        for (int i = 1; i <= UBound(MasterCacheLists.左右岸マスタ); ++i) names << MasterCacheLists.左右岸マスタ[i].Name;
        break;
    case K::FishLifeCombo:
        for (int i = 1; i <= UBound(MasterCacheLists.魚類生活型マスタ); ++i) names << MasterCacheLists.魚類生活型マスタ[i].Name;
        break;
    case K::SeasonCombo:
        // Only the first seven seasons are offered; the bird seasons start at entry 8 and appear
        // only through the round list. The min() covers a shorter master list.
        for (int i = 1; i <= std::min(7, UBound(MasterCacheLists.季節マスタ)); ++i) names << MasterCacheLists.季節マスタ[i].Name;
        break;
    default: break;
    }
    return names;
}

// loading_ covers the whole set-up, so that filling the grid neither enables the save button nor
// adds rows.
void KakuninSheet::Form_Load()
{
    loading_ = true;
    setUp();
    loading_ = false;
}

void KakuninSheet::setUp()
{
    // The project is fixed here: reading, saving and deleting rows all go by gyomu_, not by the
    // shared context.
    gyomu_ = SurveyContext.業務コード;
    const bool dam = AppConfig.Systemflag == 1;
    // Nothing has been edited yet. The save button must start disabled, since Form_QueryUnload()
    // takes it for the sign of unsaved changes.
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
    Command2[0]->setEnabled(false);
    Command2[1]->setEnabled(false);
    Label2[0]->setText(QString::number(gyomu_));
    Label2[1]->setText(SurveyContext.業務名.isEmpty() ? planning::ProjectName(gyomu_) : SurveyContext.業務名);
    Label2[2]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    if (spec_.other)
        setWindowTitle(QStringLiteral("その他の生物確認状況一覧表"));
    else if (spec_.birdMovement)
        setWindowTitle(dam ? QStringLiteral("鳥類 移動中の確認状況一覧表") : QStringLiteral("鳥類 移動中などの確認"));
    else
        setWindowTitle(QStringLiteral("[") + SurveyContext.調査項目名 + QStringLiteral("] ") +
                       (dam ? QStringLiteral("移動中の確認状況一覧表") : QStringLiteral("移動中などの確認")));
    // Going down to no rows first leaves nothing of an earlier content; the one row after it is
    // the empty entry row.
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(1);
    const int n = static_cast<int>(spec_.cols.size());
    for (int c = 1; c <= n; ++c) {
        const KakuninColumn& col = spec_.cols[c - 1];
        vaSpread1->SetHeaderText(0, c, col.header);
        vaSpread1->SetColWidth(c, col.width);
        // Row -1 addresses the whole column, so the cell type holds for rows added later as well.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (col.kind) {
        case K::GroupCombo:
        case K::RiverCombo:
        case K::RiverZero:
        case K::RoundCombo:
        case K::BankCombo:
        case K::FishLifeCombo:
        case K::SeasonCombo:
        case K::StaffCombo: vaSpread1->SetCellType(CellTypeComboBox); break;
        case K::Double:
            vaSpread1->SetCellType(CellTypeFloat);
            vaSpread1->SetTypeFloatDecimalPlaces(3);
            vaSpread1->SetTypeNumberMin(-9999.999);
            vaSpread1->SetTypeNumberMax(9999.999);
            break;
        case K::LongZero:
        case K::LongStrict:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(0);
            vaSpread1->SetTypeNumberMax(99999);
            break;
        case K::Date:
        case K::DateText: vaSpread1->SetCellType(CellTypeDate); break;
        case K::Check:
        case K::CheckBool: vaSpread1->SetCellType(CellTypeCheckBox); break;
        // The season cannot be typed on the bird movement sheet; fillSeason() writes it from the
        // chosen round.
        case K::RoundSeason: vaSpread1->SetCellType(CellTypeStaticText); break;
        case K::DistanceText:
            // The dam edition takes a distance or a place name here, as its header says below, so
            // the cell is free text; the other edition takes only a number with three decimals.
            // Both are stored as text.
            if (dam) {
                vaSpread1->SetCellType(CellTypeEdit);
                vaSpread1->SetTypeMaxEditLen(100);
            } else {
                vaSpread1->SetCellType(CellTypeFloat);
                vaSpread1->SetTypeFloatDecimalPlaces(3);
                vaSpread1->SetTypeNumberMin(-9999.999);
                vaSpread1->SetTypeNumberMax(9999.999);
            }
            break;
        case K::Text:
        case K::NameText:
            vaSpread1->SetCellType(CellTypeEdit);
            vaSpread1->SetTypeMaxEditLen(col.kind == K::NameText ? 100 : 200);
            break;
        default: vaSpread1->SetCellType(CellTypeEdit); break;
        }
        if (c >= spec_.firstHidden) vaSpread1->SetColHidden(true);
    }
    // The numbers given to hide() and SetHeaderText() below are fixed column positions of the
    // sheet in whose branch they stand; the same number means another column on another sheet.
    auto hide = [this](int c) {
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(true);
    };
    const int group = CurrentGyomu.分野コード;
    if (spec_.birdMovement) {
        // Rows keep the order they were entered in: no move buttons.
        Command2[0]->hide();
        Command2[1]->hide();
        if (dam) {
            vaSpread1->SetHeaderText(0, 4, QStringLiteral("距離または") + kCrLf + QStringLiteral("地名"));
            vaSpread1->SetHeaderText(0, 5, QStringLiteral("左右岸"));
            vaSpread1->SetHeaderText(0, 9, QStringLiteral("確認状況と周辺環境・植生"));
        }
    } else if (spec_.other) {
        if (group == kBunyaBird && !dam) vaSpread1->SetHeaderText(0, 5, QStringLiteral("箇所") + kCrLf + QStringLiteral("番号"));
        vaSpread1->SetHeaderText(0, 8, (dam ? QStringLiteral("確認年") : QStringLiteral("調査年")) + kCrLf + QStringLiteral("月日"));
        if (dam) {
            // The dam edition shows no distances, river or position on this sheet; the room goes
            // to 確認状況, widened from 18 to 24. writeRows() leaves the hidden river as stored.
            for (int c : {3, 4, 6, 7}) hide(c);
            vaSpread1->SetColWidth(9, 24);
        }
    } else {
        // The life type applies to fish only, and plants are not counted, so those columns go for
        // the other fields. The dam edition also drops the bank and the river.
        if (group != kBunyaFish) hide(2);
        if (group == kBunyaPlant) hide(3);
        if (dam) {
            hide(5);
            hide(9);
        }
    }
    // whole-column lists
    for (int c = 1; c <= n; ++c) {
        const K kind = spec_.cols[c - 1].kind;
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        if (kind == K::RiverCombo || kind == K::RiverZero) {
            SetRiverComboCell(vaSpread1, c, -1);
        } else if (kind == K::GroupCombo) {
            QStringList names;
            // groupCodes_ is filled in step with names, so entry i of one belongs to entry i of
            // the other; loadRows() finds its choice through it. The project's own field is left
            // out, because this sheet is for organisms of the others.
            groupCodes_.clear();
            const auto& groups = MasterCacheLists.分野マスタ;
            for (int i = 1; i <= UBound(groups); ++i) {
                const bool on = dam ? groups[i].ダムFlag : groups[i].河川Flag;
                if (!on || groups[i].分野コード == CurrentGyomu.分野コード) continue;
                names << groups[i].分野名S;
                groupCodes_.push_back(groups[i].分野コード);
            }
            vaSpread1->SetTypeComboBoxList(names.join(u'\t'));
        } else if (kind == K::BankCombo || kind == K::FishLifeCombo || kind == K::SeasonCombo) {
            vaSpread1->SetTypeComboBoxList(comboNames(kind).join(u'\t'));
        }
    }
    // staff
    staff_.clear();
    RecordsetPtr rs;
    try {
        if (OpenRecordset(QStringLiteral("T_調査担当者"), rs, QStringLiteral("SELECT * FROM T_調査担当者 WHERE 業務コード = ? ORDER BY 整列番号"), false,
                          kRsReadOnly, {Value(static_cast<int>(CurrentGyomu.業務コード))})) {
            while (!rs->Eof()) {
                staff_.push_back({rs->Fields(QStringLiteral("氏名")).StrOr(), rs->Fields(QStringLiteral("所属")).StrOr()});
                rs->MoveNext();
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        staff_.clear();
        ShowErrorMessage(e.info(), QString());
    }
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(spec_.staffCol);
    QString staffList;
    // The names stand in the order of staff_, so a chosen position is also the index that
    // fillAffiliation() uses.
    for (const Staff& s : staff_) staffList += s.name + u'\t';
    vaSpread1->SetTypeComboBoxList(staffList);
    // The rounds must be there before loadRows(), which turns a stored round number into a
    // position in rounds_.
    if (spec_.birdMovement) loadRounds();
    loadRows();
    updateButtons(vaSpread1->ActiveRow());
}

namespace {
// index counts from 0 in the cell's list; -1 leaves the cell without a choice.
void chooseIn(SpreadGrid* g, int c, int r, int index)
{
    g->SetCol(c);
    g->SetRow(r);
    g->SetTypeComboBoxCurSel(index);
}
}  // namespace

// Reads the records into memory first and fills the grid afterwards, so an error half-way leaves
// the displayed rows in place. The earlier loading_ is put back rather than set to false, because
// Form_Load() and SaveClicked() call this with it already on.
bool KakuninSheet::loadRows()
{
    const bool was = loading_;
    loading_ = true;
    const int n = static_cast<int>(spec_.cols.size());
    RecordsetPtr rs;
    struct Cell {
        QString text;
        // 0 and above is a position in the combo list and -1 is no choice; only -2 makes the fill
        // below write text.
        int sel = -2;  // -2: a text cell
        bool date = false;  // a date cell, shown from stored
        Value stored;
    };
    std::vector<std::vector<Cell>> rows;
    struct Unlisted {
        size_t row;
        int col;
        int code;
    };
    std::vector<Unlisted> unlisted;
    unlistedCells_->Clear();
    try {
        // 入力順2 is the grid position that writeRows() stored, so moved rows come back where the
        // user put them. 入力順3, which is never written here, sorts before it.
        if (!OpenRecordset(spec_.table, rs,
                           QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? ORDER BY 入力順3, 入力順2, 入力順1").arg(spec_.table), true,
                           kRsReadOnly, {Value(static_cast<int>(gyomu_))})) {
            loading_ = was;
            return false;
        }
        while (!rs->Eof()) {
            std::vector<Cell> row(n);
            for (int c = 1; c <= n; ++c) {
                const KakuninColumn& col = spec_.cols[c - 1];
                Field f = rs->Fields(col.field);
                const Value v = f.Value();
                Cell& cell = row[c - 1];
                // Master lists count from 1 and combo lists from 0, hence i - 1: a code found in
                // entry 3 gives choice 2. An unknown code gives -1. The limit cuts the season list
                // to the seven entries that comboNames() offers.
                auto codeIndex = [&](const auto& list, int code, int limit) {
                    for (int i = 1; i <= std::min(limit, UBound(list)); ++i)
                        if (list[i].Code == code) return i - 1;
                    return -1;
                };
                switch (col.kind) {
                case K::NameText:
                case K::LongStrict:
                case K::Check:
                    // A Null in one of these columns stops the whole load: the error is caught
                    // below, a message is shown and the grid keeps its rows.
                    if (v.isNull()) throw VbError(kErrInvalidNull, QStringLiteral("Null の使い方が不正です。"));
                    cell.text = col.kind == K::NameText ? f.Str() : QString::number(static_cast<long>(v.rawNumber()));
                    break;
                case K::Text: cell.text = f.StrOr(); break;
                case K::StaffCombo: {
                    // A name that is not on the staff list keeps sel at -2 and is shown as text,
                    // so records by people no longer listed keep their name.
                    cell.text = f.StrOr();
                    for (size_t i = 0; i < staff_.size(); ++i)
                        if (!cell.text.isEmpty() && staff_[i].name == cell.text) {
                            cell.sel = static_cast<int>(i);
                            break;
                        }
                    break;
                }
                // An empty cell stands for Null, so that a missing distance does not look like 0;
                // writeRows() turns it back into Null.
                case K::Double: cell.text = v.isNull() ? QString() : vb::CStr(v); break;
                case K::LongZero: cell.text = QString::number(f.LngOr(0)); break;
                case K::Date:
                    // The stored value goes to the cell as it is and not as formatted text, so
                    // that the save can get it back whole.
                    cell.date = true;
                    cell.stored = v;
                    break;
                case K::Order: cell.text = QString::number(f.LngOr(0)); break;
                case K::SpeciesCode: cell.text = QString::number(f.LngOr(0)); break;
                // Null is shown as -1 in the hidden cell, and writeRows() turns -1 back into Null.
                case K::CatalogCode: cell.text = QString::number(f.LngOr(-1)); break;
                case K::GroupCombo: {
                    cell.sel = -1;
                    for (size_t i = 0; i < groupCodes_.size(); ++i)
                        if (!v.isNull() && groupCodes_[i] == static_cast<int>(v.rawNumber())) cell.sel = static_cast<int>(i);
                    break;
                }
                case K::RiverCombo:
                // The choice is a position among the project's rivers; writeRows() gets the code
                // back with GetProjectRiverCode().
                case K::RiverZero: cell.sel = v.isNull() ? -1 : FindProjectRiverIndex(static_cast<int32_t>(v.rawNumber())); break;
                case K::DistanceText:
                case K::GisKey: cell.text = f.StrOr(); break;
                case K::DateText: cell.text = f.StrOr(); break;
                case K::CheckBool: cell.text = f.BoolOr(false) ? QStringLiteral("1") : QStringLiteral("0"); break;
                case K::RoundCombo: {
                    cell.sel = -1;
                    const int32_t round = f.LngOr(0);
                    for (size_t i = 0; i < rounds_.size(); ++i)
                        if (rounds_[i].round == round) {
                            cell.sel = static_cast<int>(i);
                            break;
                        }
                    break;
                }
                case K::RoundSeason: {
                    // The bird seasons follow the seven seasons of the other groups.
                    const int code = f.LngOr(-1);
                    const auto& seasons = MasterCacheLists.季節マスタ;
                    // Code -1 means no season and leaves the cell empty; writeRows() stores -1 for
                    // an empty cell again.
                    for (int i = 8; code != -1 && i <= UBound(seasons); ++i)
                        if (seasons[i].Code == code) {
                            cell.text = seasons[i].Name;
                            break;
                        }
                    break;
                }
                case K::BankCombo: cell.sel = v.isNull() ? -1 : codeIndex(MasterCacheLists.左右岸マスタ, static_cast<int>(v.rawNumber()), 9999); break;
                case K::FishLifeCombo:
                    cell.sel = v.isNull() ? -1 : codeIndex(MasterCacheLists.魚類生活型マスタ, static_cast<int>(v.rawNumber()), 9999);
                    break;
                case K::SeasonCombo: {
                    if (v.isNull()) throw VbError(kErrInvalidNull, QStringLiteral("Null の使い方が不正です。"));
                    const int code = static_cast<int>(v.rawNumber());
                    // 0 shows the first season, -1 none, and other codes are looked up among the
                    // first seven entries. A code of a later entry gives -1 and is kept by the
                    // loop below.
                    cell.sel = code == 0 ? 0 : code == -1 ? -1 : codeIndex(MasterCacheLists.季節マスタ, code, 7);
                    break;
                }
                }
            }
            // A code no list entry holds shows no choice, a season 0 the
            // first season; the save leaves such a code as stored until the
            // cell is changed, whatever it is changed to.
            for (int c = 1; c <= n; ++c) {
                const K kind = spec_.cols[c - 1].kind;
                if (kind != K::BankCombo && kind != K::FishLifeCombo && kind != K::SeasonCombo) continue;
                const Value v = rs->Fields(spec_.cols[c - 1].field).Value();
                if (v.isNull()) continue;
                const int code = static_cast<int>(v.rawNumber());
                // Code -1 is left out because it is what a save writes for no choice. With bank
                // code 7 missing from the list, sel is -1 and code 7, so the cell is noted; with
                // code -1 it is not. rows.size() is the index this row is about to get, so this
                // must come before the push_back().
                if ((row[c - 1].sel < 0 && code != -1) || (kind == K::SeasonCombo && code == 0)) unlisted.push_back({rows.size(), c, code});
            }
            rows.push_back(std::move(row));
            rs->MoveNext();
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        loading_ = was;
        return false;
    }
    vaSpread1->SetReDraw(false);
    // One row more than there are records: 12 records make 13 rows, and the last is the empty row
    // for a new entry.
    vaSpread1->SetMaxRows(static_cast<int>(rows.size()) + 1);
    for (int c = 1; c <= n; ++c) vaSpread1->SetText(c, vaSpread1->MaxRows(), QString());  // the empty row
    // Index r in rows is grid row r + 1, as grid rows count from 1.
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 1; c <= n; ++c) {
            const Cell& cell = rows[r][c - 1];
            if (cell.date)
                vaSpread1->SetDateValue(c, static_cast<int>(r) + 1, cell.stored);
            else if (cell.sel == -2)
                vaSpread1->SetText(c, static_cast<int>(r) + 1, cell.text);
            else
                chooseIn(vaSpread1, c, static_cast<int>(r) + 1, cell.sel);
        }
    // Done after the fill, when the rows hold their 入力順1, by which kept codes are found again.
    for (const Unlisted& u : unlisted) unlistedCells_->KeepShown(static_cast<int>(u.row) + 1, u.col, u.code);
    vaSpread1->SetReDraw(true);
    loading_ = was;
    return true;
}

// The round list of the bird movement sheet: one entry per distinct round
// number and season among the project's bird rounds.
void KakuninSheet::loadRounds()
{
    rounds_.clear();
    RecordsetPtr rs;
    try {
        if (OpenRecordset(QStringLiteral("T_鳥類調査回"), rs,
                          QStringLiteral("SELECT 調査回, 季節コード FROM T_鳥類調査回 WHERE 業務コード = ? GROUP BY 調査回, 季節コード ORDER BY 調査回, 季節コード"),
                          false, kRsReadOnly, {Value(static_cast<int>(gyomu_))})) {
            for (; !rs->Eof(); rs->MoveNext()) rounds_.push_back({rs->Fields(QStringLiteral("調査回")).LngOr(0), rs->Fields(QStringLiteral("季節コード")).LngOr(-1)});
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        // Rounds read before the error are dropped too, so the list is empty rather than partly
        // filled.
        rounds_.clear();
        ShowErrorMessage(e.info(), QString());
    }
    QStringList names;
    // Only the number is shown, one entry for each pair. A round 1 with two seasons gives two
    // entries reading 1, told apart by their position, which is also the index in rounds_.
    for (const Round& r : rounds_) names << QString::number(r.round);
    const int col = ColOf(QStringLiteral("調査回"));
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(col);
    vaSpread1->SetTypeComboBoxList(names.join(u'\t'));
}

// The season of the round chosen in the row; left alone when the round's
// season is no 季節マスタ entry.
void KakuninSheet::fillSeason(int row)
{
    const int sel = vaSpread1->ComboCurSelAt(ColOf(QStringLiteral("調査回")), row);
    // No choice gives -1, and the season is then left as it stands.
    if (sel < 0 || sel >= static_cast<int>(rounds_.size())) return;
    const auto& seasons = MasterCacheLists.季節マスタ;
    for (int i = 1; i <= UBound(seasons); ++i)
        if (seasons[i].Code == rounds_[static_cast<size_t>(sel)].season) {
            vaSpread1->SetText(ColOf(QStringLiteral("季節コード")), row, seasons[i].Name);
            return;
        }
}

// Deleting is allowed on any row but the last, which is the empty entry row. Without data rows the
// delete button is left as it is.
void KakuninSheet::updateButtons(int row)
{
    SetMoveButtons(row, vaSpread1, {Command2[0], Command2[1]});
    if (vaSpread1->DataRowCnt() > 0 && row > 0) Command1[2]->setEnabled(row != vaSpread1->MaxRows());
}

// Enabling the save button is what marks the sheet as changed. The column plays no part.
void KakuninSheet::markChanged(int, int row)
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    // An entry in the last row uses up the empty one, so another is added: a change in row 13 of
    // 13 makes 14. loading_ is on meanwhile, so that signals from the new row are not taken for
    // edits.
    if (row == vaSpread1->MaxRows()) {
        const bool was = loading_;
        loading_ = true;
        vaSpread1->SetMaxRows(row + 1);
        loading_ = was;
    }
}

void KakuninSheet::fillAffiliation(int row)
{
    // a text that is no choice of the staff list leaves the affiliation alone
    const int sel = vaSpread1->ComboCurSelAt(spec_.staffCol, row);
    if (sel < 0 || sel >= static_cast<int>(staff_.size())) return;
    // Position and text must both point to the same person before an affiliation is overwritten.
    if (vaSpread1->GetText(spec_.staffCol, row) != staff_[sel].name) return;
    vaSpread1->SetText(spec_.affiliationCol, row, staff_[sel].affiliation);
}

// Handles the grid's Change signal and is also called directly after this class has put a species
// name or cleared a bank, so those count as edits too.
void KakuninSheet::onChange(int col, int row)
{
    if (loading_) return;
    markChanged(col, row);
    if (col == spec_.staffCol) fillAffiliation(row);
    if (spec_.birdMovement && col == ColOf(QStringLiteral("調査回"))) fillSeason(row);
}

void KakuninSheet::onLeaveCell(int, int, int newCol, int newRow, bool&)
{
    if (loading_) return;
    // With the assistant on, merely entering a species cell puts its current name there, replacing
    // what the cell held, and marks the row changed. An empty name changes nothing.
    if (AppConfig.InpAssist == 1 && newCol == spec_.speciesCol && newRow > 0) {
        const QString name = SpeciesAssistText(false);
        if (!name.isEmpty()) {
            vaSpread1->SetText(newCol, newRow, name);
            onChange(newCol, newRow);
        }
    }
    SetMoveButtons(newRow, vaSpread1, {Command2[0], Command2[1]});
    if (vaSpread1->DataRowCnt() > 0 && newRow != -1) Command1[2]->setEnabled(newRow != vaSpread1->MaxRows());
}

void KakuninSheet::onKeyDown(int& key, int shift)
{
    const int col = vaSpread1->ActiveCol(), row = vaSpread1->ActiveRow();
    // The key asks for the assistant's name whether InpAssist is on or not. key is passed by
    // reference, so the 0 goes back to the grid in its place, even when no name came.
    if (col == spec_.speciesCol && key == 69 && shift == 2) {
        const QString name = SpeciesAssistText(true);
        if (!name.isEmpty()) {
            vaSpread1->SetText(col, row, name);
            onChange(col, row);
        }
        key = 0;
    } else if (col == spec_.bankCol && key == 46 && vaSpread1->ComboCurSelAt(col, row) != -1) {
        chooseIn(vaSpread1, col, row, -1);
        onChange(col, row);
        key = 0;
    }
}

void KakuninSheet::MoveClicked(int index)
{
    // Only enables the save and delete buttons: row 0 is never the last row, so no row is added.
    // It must come before loading_ is set, as markChanged() returns at once while that is on.
    markChanged(0, 0);
    loading_ = true;
    // The new order exists only in the grid until writeRows() stores each row's position in 入力順2.
    // Index 1 is the downward move.
    MoveGridRow(index == 1, vaSpread1, {Command2[0], Command2[1]});
    loading_ = false;
}

// Stops at the first cell that fails. The rows go up to DataRowCnt(), so the empty entry row is
// not checked.
bool KakuninSheet::validate()
{
    const bool river = AppConfig.Systemflag != 1;
    // Only the bird movement sheet refuses to save without data; the other two may be saved empty.
    if (spec_.birdMovement && vaSpread1->DataRowCnt() == 0) {
        ShowErrorMessage(QStringLiteral("データを入力してください。"));
        vaSpread1->SetActiveCell(1, 1);
        vaSpread1->setFocus();
        return false;
    }
    for (int r = 1; r <= vaSpread1->DataRowCnt(); ++r) {
        if (spec_.birdMovement) {
            if (!CheckGridTextLength(vaSpread1, 1, r, true)) return false;
            if (!CheckGridTextLength(vaSpread1, 2, r, true)) return false;
            // Columns are named by position here: on this sheet 3 is the river and 10 the
            // observer. The river is required outside the dam edition only.
            if (river && !CheckGridRequired(vaSpread1, 3, r)) return false;
            if (!CheckGridRequired(vaSpread1, 10, r)) return false;
        } else if (spec_.other) {
            if (!CheckGridRequired(vaSpread1, 1, r)) return false;
            if (!CheckGridTextLength(vaSpread1, 2, r, true)) return false;
            if (river && !CheckGridRequired(vaSpread1, 6, r)) return false;
            if (!CheckGridRequired(vaSpread1, 10, r)) return false;
        } else {
            if (!CheckGridTextLength(vaSpread1, 1, r, true)) return false;
            // The dam edition hides this column, so asking for it there would block every save;
            // writeRows() puts in the project's first river instead.
            if (river && !CheckGridRequired(vaSpread1, 9, r)) return false;
            if (!CheckGridRequired(vaSpread1, 11, r)) return false;
        }
    }
    return true;
}

// Each grid row is written onto the stored row of its 入力順1; rows without
// one are added. 入力順2 takes the grid position. All or nothing.
bool KakuninSheet::writeRows()
{
    const int n = static_cast<int>(spec_.cols.size());
    const bool dam = AppConfig.Systemflag == 1;
    const int key1 = ColOf(QStringLiteral("入力順1")), key2 = ColOf(QStringLiteral("入力順2"));
    RecordsetPtr rs;
    // Every return before commit() abandons the rows written so far, so the table never holds half
    // of a save.
    planning::WorkspaceTransaction tx;
    try {
        for (int r = 1; r <= vaSpread1->DataRowCnt(); ++r) {
            // An empty key reads as 0, which stands for a row not stored yet. A row whose record
            // has gone in the meantime finds nothing either, and is added again.
            const int id = vaSpread1->GetText(key1, r).toInt();
            if (!OpenRecordset(spec_.table, rs, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? AND 入力順1 = ?").arg(spec_.table), true,
                               kRsDefault, {Value(static_cast<int>(gyomu_)), Value(id)}))
                return false;
            const bool stored = !rs->Eof();
            if (!stored) {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(gyomu_));
                // A dam-edition movement row gets its map link key once, when added.
                QString key;
                if (ColOf(QStringLiteral("GISリンクキー")) > 0 &&
                    NewGisLinkKey(spec_.table, key, -1, gyomu_, -1, -1, -1, -1, -1, -1, QString()))
                    rs->Fields(QStringLiteral("GISリンクキー")) = Value(key);
            } else {
                rs->Edit();
            }
            for (int c = 1; c <= n; ++c) {
                const KakuninColumn& col = spec_.cols[c - 1];
                const QString t = vaSpread1->GetText(c, r);
                const int sel = vaSpread1->ComboCurSelAt(c, r);
                // Without this, a kept bank code 7, shown as no choice, would be written back as
                // -1. A row being added has no stored code to protect, so its cells are always
                // written.
                if (stored && unlistedCells_->Keeps(r, c)) continue;  // the stored code stays
                Value v;
                switch (col.kind) {
                case K::Order:
                    // continue inside the switch goes on to the next column and skips the
                    // assignment after it, so the field is not touched. Only 入力順2 gets a value
                    // here: grid row 4 stores 4.
                    if (c != key2) continue;  // 入力順1 by the database, 入力順3 never
                    v = Value(r);
                    break;
                case K::NameText: v = Value(t); break;
                case K::Text:
                case K::StaffCombo: v = t.isEmpty() ? Value::null() : Value(t); break;
                case K::Double: v = t.isEmpty() ? Value::null() : Value(vb::Val(t)); break;  // a distance left empty is not 0 km
                case K::LongZero:
                // An empty number is stored as 0, unlike a distance, which becomes Null.
                case K::LongStrict: v = Value(t.isEmpty() ? 0 : t.toInt()); break;
                case K::Date: v = vaSpread1->DateValue(c, r); break;  // the stored date whole while it is shown
                case K::Check:  // a ticked cell other than 1 (a stored -1) keeps its value
                    v = Value(t.isEmpty() || t == QStringLiteral("0") ? 0 : t == QStringLiteral("1") ? 1 : t.toInt());
                    break;
                // 0 is what loadRows() shows for a Null species code, so it goes back as Null.
                case K::SpeciesCode: v = t.toInt() == 0 ? Value::null() : Value(t.toInt()); break;
                case K::CatalogCode: v = t.isEmpty() || t.toInt() == -1 ? Value::null() : Value(t.toInt()); break;
                case K::GroupCombo: {
                    // The name is searched in the whole master list, not only among the groups
                    // offered. 0 means not found and is stored as Null.
                    int code = 0;
                    for (int i = 1; i <= UBound(MasterCacheLists.分野マスタ); ++i)
                        if (MasterCacheLists.分野マスタ[i].分野名S == t) code = MasterCacheLists.分野マスタ[i].分野コード;
                    v = code == 0 ? Value::null() : Value(code);
                    break;
                }
                case K::RiverCombo:
                    if (spec_.other && dam) continue;  // hidden: the stored river stays
                    if (sel < 0 && dam) {  // hidden and never chosen: the project's first river
                        const int code = GetProjectRiverCode(0).toInt();
                        v = code == 0 ? Value::null() : Value(code);
                    } else {
                        v = sel < 0 ? Value::null() : Value(GetProjectRiverCode(sel).toInt());
                    }
                    break;
                case K::BankCombo:
                    // The list counts from 0 and the master from 1: choice 2 is entry 3. No choice
                    // is stored as -1, while the life type below stores Null.
                    v = Value(sel < 0 ? -1 : static_cast<int>(MasterCacheLists.左右岸マスタ[sel + 1].Code));
                    break;
                case K::FishLifeCombo: v = sel < 0 ? Value::null() : Value(static_cast<int>(MasterCacheLists.魚類生活型マスタ[sel + 1].Code)); break;
                case K::GisKey: continue;  // given when the row is added, never rewritten
                // This sheet stores 0 for no river, where the RiverCombo case stores Null.
                case K::RiverZero: v = Value(sel < 0 ? 0 : GetProjectRiverCode(sel).toInt()); break;
                case K::DistanceText: v = t.isEmpty() ? Value::null() : Value(t); break;
                // a typed date was normalised by its cell; a stored text goes back as it was read
                case K::DateText: v = t.isEmpty() ? Value::null() : Value(t); break;
                case K::CheckBool: v = Value(t == QStringLiteral("1")); break;
                case K::RoundCombo: v = Value(sel < 0 || sel >= static_cast<int>(rounds_.size()) ? 0 : rounds_[static_cast<size_t>(sel)].round); break;
                case K::RoundSeason: {
                    // The chosen round's own season code: the name alone would
                    // not tell the bird "その他" (99) from the general one (9).
                    const int round = vaSpread1->ComboCurSelAt(ColOf(QStringLiteral("調査回")), r);
                    if (t.isEmpty())
                        v = Value(-1);
                    else if (round >= 0 && round < static_cast<int>(rounds_.size()))
                        v = Value(static_cast<int>(rounds_[static_cast<size_t>(round)].season));
                    else
                        continue;  // a stored season without its round stays as stored
                    break;
                }
                case K::SeasonCombo: v = Value(sel < 0 ? -1 : static_cast<int>(MasterCacheLists.季節マスタ[sel + 1].Code)); break;
                }
                rs->Fields(col.field) = v;
            }
            rs->Update();
            CloseRecordset(rs);
        }
        // The table's update mark belongs to the same transaction, so failing to set it gives up
        // the rows as well.
        if (!MarkTableUpdated(spec_.table, -1)) return false;
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Checks, writes, then loads the sheet again. The result is true only when the rows were stored;
// the button handler ignores it.
bool KakuninSheet::SaveClicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cursor position is noted before the reload rebuilds the rows.
    const int col = std::max(1, vaSpread1->ActiveCol());
    const int row = vaSpread1->ActiveRow();
    if (!validate()) {
        QApplication::restoreOverrideCursor();
        // The save button keeps its state after a failed check, so the changes still count as
        // unsaved.
        Command1[2]->setEnabled(true);
        SetMoveButtons(vaSpread1->ActiveRow(), vaSpread1, {Command2[0], Command2[1]});
        return false;
    }
    if (!writeRows()) {  // the grid stays as the user left it
        QApplication::restoreOverrideCursor();
        return false;
    }
    loading_ = true;
    // Rows just added get the 入力順1 of their records here. Without the reload their key would stay
    // empty, and the next save would add them a second time.
    loadRows();
    // The row is kept within the reloaded grid: 20 becomes 13 if only 13 rows remain.
    vaSpread1->SetActiveCell(col, std::min(std::max(row, 1), vaSpread1->MaxRows()));
    loading_ = false;
    Command1[0]->setEnabled(false);
    updateButtons(vaSpread1->ActiveRow());
    QApplication::restoreOverrideCursor();
    return true;
}

void KakuninSheet::DeleteClicked()
{
    const int row = vaSpread1->ActiveRow();
    if (row < 1) return;
    if (MsgBox(QString::number(row) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
    const QString id = vaSpread1->GetText(ColOf(QStringLiteral("入力順1")), row);
    bool ok = true;
    // A row without a key was never stored, so it is only taken out of the grid.
    if (!id.isEmpty() && id.toInt() != 0)
        ok = DeleteRecords(spec_.table, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? AND 入力順1 = ?").arg(spec_.table), -1, true, -1,
                           {Value(static_cast<int>(gyomu_)), Value(id.toInt())});
    // If the record cannot be deleted, its row stays in the grid.
    if (ok) {
        loading_ = true;
        // Row and Row2 mark a block; both are set to the same row so that the action removes just
        // that one.
        vaSpread1->SetRow(row);
        vaSpread1->SetRow2(row);
        vaSpread1->SetAction(ActionDeleteRow);
        // Brings the grid back to its data rows plus one empty row.
        vaSpread1->SetMaxRows(vaSpread1->DataRowCnt() + 1);
        loading_ = false;
    }
    // the other rows keep their pending edits; they are written by 保存
    SetMoveButtons(vaSpread1->ActiveRow(), vaSpread1, {Command2[0], Command2[1]});
    if (vaSpread1->DataRowCnt() > 0) {
        if (vaSpread1->ActiveRow() == vaSpread1->MaxRows()) Command1[2]->setEnabled(false);
    } else {
        // With no data rows left there is nothing to save, so closing does not ask about changes
        // either.
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    }
}

// The first activation runs the leave-cell handling of cell (1, 1) when the
// assistant is switched on. Column 1 is no species column of the other-organism
// sheet, and the movement sheet takes no assist while it handles its first
// activation, so only the button states follow.
void KakuninSheet::showEvent(QShowEvent* e)
{
    FormStackWindow::showEvent(e);
    // Runs once per window; showing it again after it was hidden changes no buttons.
    if (!firstActivation_) return;
    firstActivation_ = false;
    if (AppConfig.InpAssist != 1) return;
    SetMoveButtons(1, vaSpread1, {Command2[0], Command2[1]});
    if (vaSpread1->DataRowCnt() > 0) Command1[2]->setEnabled(vaSpread1->MaxRows() != 1);
}

void KakuninSheet::Form_QueryUnload(bool& cancel)
{
    // The question comes only when there are unsaved changes, and the close is cancelled only when
    // the user does not agree to discard them.
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

void KakuninSheet::Form_Unload() { RefreshMenuMarks(); }

// Ties each window name to a function that makes a new sheet from its spec, so nothing is built
// until the window is asked for. The names are the same as the specs' formName and must stay so if
// either is changed.
void RegisterKakuninSheets()
{
    RegisterModelessWindow(QStringLiteral("Sonota_SKakuninHyo"),
                           []() -> FormStackWindow* { return new KakuninSheet(KakuninSheetSpec::Sonota()); });
    RegisterModelessWindow(QStringLiteral("CyosaTikugai"), []() -> FormStackWindow* { return new KakuninSheet(KakuninSheetSpec::Cyosa()); });
    RegisterModelessWindow(QStringLiteral("Cho_G_Idou"), []() -> FormStackWindow* { return new KakuninSheet(KakuninSheetSpec::BirdMovement()); });
}

}  // namespace fendle
