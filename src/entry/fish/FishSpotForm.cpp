/*
 * Lets the user pick one fish survey spot by district, round and spot number, shows its stored
 * values, and writes the edited values back. Picking a row ends in SS_Kasyo_LeaveCell, which
 * settles unsaved edits, takes the row's keys and reloads. Loading goes from LoadSpotRecord into
 * rec_ and from there to the widgets, while saving runs CheckSpotInput, CollectSpotInputs and
 * SaveSpotRecord in that order. The members district_, round_, spot_ and tableNo_ say which rows
 * are read and written, so they must be set first. While loading_ is true, filling the widgets
 * does not count as an edit.
 */
#include "entry/fish/FishSpotForm.h"

#include "foundation/ScrolledFrame.h"
#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCodes.h"
#include "platform/text/MeasuredValues.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GeoLists.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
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

using vb::CLng;

namespace {

const QString kSpotTable = QStringLiteral("T_魚類調査箇所");
const QString kStaffTable = QStringLiteral("T_調査担当者一覧");
// Four placeholders in the order project, district, round, spot. Parameter lists used with this
// text must bind them in that order. The leading space lets it follow a SELECT or SET clause
// directly, and the staff table is filtered with it too.
const QString kSpotWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ?");

// List positions (from 0) whose choice opens the "その他" text.
constexpr int kHabitatOther = 5;
// These are compared with currentIndex(), not with the code stored in the entry, so they depend on
// the order in which the lists are filled: 3 is the fourth entry.
constexpr int kGravelOther = 3;
constexpr int kWeatherOther = 5;
constexpr int kWindOther = 4;

// The pointer is followed at the time of the call, so AppDb.InputDb must be set before a spot is
// written.
Database& fishSpotInputDb() { return *AppDb.InputDb; }

bool isDamEdition() { return AppConfig.Systemflag == 1; }

// -1, or a code no entry carries, leaves no selection.
void selectCode(QComboBox* c, int32_t code) { c->setCurrentIndex(code == -1 ? -1 : c->findData(static_cast<int>(code))); }

}  // namespace

// The constructor makes only the widgets and their connections. Lists and data come in Form_Load,
// through InitSpotForm.
Gyo_G_Kasyo::Gyo_G_Kasyo(QWidget* parent)
    : EntryForm(QStringLiteral("Gyo_G_Kasyo"), QStringLiteral("魚類調査対象環境区分データ入力"), parent)
{
    build();
}

// --------------------------------------------------------------------------
// Layout

void Gyo_G_Kasyo::build()
{
    // Signals are connected near the end, once the widgets they name exist. The same goes for the
    // tab order.
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, LblRiver, QStringLiteral("LblRiver"));

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);

    // Selection of the spot.
    auto* pick = new QGroupBox(QStringLiteral("調査対象環境区分選択"), this);
    auto* pickLayout = new QVBoxLayout(pick);
    SS_Kasyo = new UnitGrid(QStringLiteral("SS_Kasyo"), pick);
    SS_Kasyo->SetColumns(SpotUnitColumns());
    pickLayout->addWidget(SS_Kasyo, 1);
    Command2 = new QPushButton(QStringLiteral("追加"), pick);
    Command2->setObjectName(QStringLiteral("Command2"));
    pickLayout->addWidget(Command2);
    pick->setMinimumWidth(260);
    mid->addWidget(pick);

    // The spot's inputs.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* fields = new QGridLayout(Frame1);
    // This helper places its label in the grid itself, while combo, text and number below only
    // create the widget and leave the placing to the caller.
    auto label = [&](const QString& t, int r, int c) {
        auto* l = new QLabel(t, Frame1);
        fields->addWidget(l, r, c);
        return l;
    };
    auto combo = [&](const char* name) {
        auto* c = new QComboBox(Frame1);
        c->setObjectName(QString::fromUtf8(name));
        return c;
    };
    auto text = [&](const char* name, int limit) {
        auto* e = new QLineEdit(Frame1);
        e->setObjectName(QString::fromUtf8(name));
        SetMaxLength(e, limit);
        return e;
    };
    // The range fits the display format: "####0.0" goes with 0 to 99999.9, while "#0.0" goes with
    // -99.9 to 99.9, as temperatures may be below zero.
    auto number = [&](const char* name, const QString& format, double lo, double hi) {
        auto* n = new NumberEdit(Frame1);
        n->setObjectName(QString::fromUtf8(name));
        n->SetFormat(format);
        n->SetRange(lo, hi);
        return n;
    };
    int row = 0;
    Combo7 = combo("Combo7");
    Text3 = text("Text3", 20);
    label(QStringLiteral("調査対象環境区分"), row, 0);
    fields->addWidget(Combo7, row, 1);
    LblOther[0] = label(QStringLiteral("調査対象環境区分その他"), row, 2);
    fields->addWidget(Text3, row, 3, 1, 2);
    ++row;
    Combo6 = combo("Combo6");
    ImNumber5 = number("ImNumber5", QStringLiteral("####0.0"), 0, 99999.9);
    label(QStringLiteral("河床材料"), row, 0);
    fields->addWidget(Combo6, row, 1);
    label(QStringLiteral("水深"), row, 2);
    fields->addWidget(ImNumber5, row, 3);
    label(QStringLiteral("ｃｍ"), row, 4);
    ++row;
    Combo8 = combo("Combo8");
    Text2 = text("Text2", 20);
    label(QStringLiteral("礫の状況"), row, 0);
    fields->addWidget(Combo8, row, 1);
    LblOther[1] = label(QStringLiteral("礫の状況その他"), row, 2);
    fields->addWidget(Text2, row, 3, 1, 2);
    ++row;
    ImNumber6 = number("ImNumber6", QStringLiteral("#0.0"), -99.9, 99.9);
    imRyusoku1 = number("imRyusoku1", QStringLiteral("####0.0"), 0, 99999.9);
    label(QStringLiteral("水温"), row, 0);
    auto* tempBox = new QHBoxLayout;
    tempBox->addWidget(ImNumber6);
    tempBox->addWidget(new QLabel(QStringLiteral("℃"), Frame1));
    fields->addLayout(tempBox, row, 1);
    label(QStringLiteral("流速"), row, 2);
    fields->addWidget(imRyusoku1, row, 3);
    label(QStringLiteral("cm/s"), row, 4);
    ++row;
    // No ++row follows this call: the weather line below uses row straight away, so the helper is
    // relied on to move row past the lines it adds.
    AddDateTimeRows(Frame1, fields, row, imDate1, imTime1);
    Combo1 = combo("Combo1");
    Text4 = text("Text4", 20);
    label(QStringLiteral("天候"), row, 0);
    fields->addWidget(Combo1, row, 1);
    LblOther[2] = label(QStringLiteral("天候その他"), row, 2);
    fields->addWidget(Text4, row, 3, 1, 2);
    ++row;
    ImNumber1 = number("ImNumber1", QStringLiteral("#0.0"), -99.9, 99.9);
    LblAir[0] = label(QStringLiteral("気温"), row, 0);
    auto* airBox = new QHBoxLayout;
    airBox->addWidget(ImNumber1);
    LblAir[1] = new QLabel(QStringLiteral("℃"), Frame1);
    airBox->addWidget(LblAir[1]);
    fields->addLayout(airBox, row, 1);
    ++row;
    Combo2 = combo("Combo2");
    Text5 = text("Text5", 20);
    LblWind = label(QStringLiteral("風の状況"), row, 0);
    fields->addWidget(Combo2, row, 1);
    LblOther[3] = label(QStringLiteral("風の状況その他"), row, 2);
    fields->addWidget(Text5, row, 3, 1, 2);
    ++row;
    Text1 = text("Text1", 1000);
    SetTag(Text1, QStringLiteral("特記事項"));
    label(QStringLiteral("特記事項"), row, 0);
    fields->addWidget(Text1, row, 1, 1, 4);
    ++row;
    Txt_GISLinkKey = new QLineEdit(Frame1);
    Txt_GISLinkKey->setObjectName(QStringLiteral("Txt_GISLinkKey"));
    // The key is made when the row is first inserted and is never typed, so the box takes neither
    // input nor focus.
    Txt_GISLinkKey->setReadOnly(true);
    Txt_GISLinkKey->setFocusPolicy(Qt::NoFocus);
    label(QStringLiteral("GISリンクキー"), row, 0);
    fields->addWidget(Txt_GISLinkKey, row, 1);
    ++row;

    // The staff frame brings its own grid and row delete button. Command3 is that button, and its
    // click is connected below with the others.
    const StaffFrame staff = MakeStaffFrame(Frame1, kSpotTable);
    SS_Tanto = staff.grid;
    Command3 = staff.rowDelete;
    SS_Tanto->SetColWidth(1, 14);
    SS_Tanto->SetColWidth(2, 18);
    SS_Tanto->SetColWidth(3, 24);
    SS_Tanto->setMinimumHeight(110);
    fields->addWidget(staff.box, row, 0, 1, 5);
    ++row;

    auto* edgeFrame = new QGroupBox(QStringLiteral("水際の状況"), Frame1);
    auto* edgeLayout = new QVBoxLayout(edgeFrame);
    vaSpread1 = new WaterEdgeGrid(edgeFrame);
    vaSpread1->setMinimumHeight(120);
    edgeLayout->addWidget(vaSpread1);
    edgeLayout->addWidget(new QLabel(WaterEdgeGrid::Legend(), edgeFrame));
    fields->addWidget(edgeFrame, row, 0, 1, 5);
    fields->setRowStretch(row, 1);
    // The fields scroll on a screen too low for them all; the buttons stay.
    mid->addWidget(new ScrolledFrame(Frame1, this), 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    // The order fixes the indexes used throughout: Command1[0] saves, Command1[1] closes and
    // Command1[2] deletes, as in the switch of Command1_Click.
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});

    // Events.
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // The handler can refuse the move through its cancel argument, so it has to run directly
    // within the signal, before the grid goes on to the new row.
    connect(SS_Kasyo, &UnitGrid::UnitChanging, this, &Gyo_G_Kasyo::SS_Kasyo_LeaveCell);
    for (QComboBox* c : {Combo7, Combo8, Combo1, Combo2, Combo6}) {
        // During loading this returns before applyOtherRules, so code that sets the combos itself
        // must call applyOtherRules afterwards, as ShowSpotRecord and ClearSpotFields do.
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            if (loading_) return;
            MarkEdited();
            applyOtherRules();
        });
    }
    // Every typed field marks the spot changed, the wind's other-text included.
    for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5})
        connect(e, &QLineEdit::textChanged, this, [this] { MarkEdited(); });
    // Both signals are needed: textEdited reports the user's typing as it happens, and
    // ValueChanged reports a new value however it was set. MarkEdited ignores those raised while a
    // spot is being loaded.
    for (NumberEdit* n : {ImNumber5, ImNumber6, imRyusoku1, ImNumber1}) {
        connect(n, &NumberEdit::ValueChanged, this, [this] { MarkEdited(); });
        connect(n, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(imDate1[i], &DateEdit::ValueChanged, this, [this] { MarkEdited(); });
        connect(imDate1[i], &QLineEdit::textEdited, this, [this] { MarkEdited(); });
        connect(imTime1[i], &TimeEdit::ValueChanged, this, [this] { MarkEdited(); });
        connect(imTime1[i], &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    }
    connect(vaSpread1, &SpreadGrid::Change, this, [this](int, int) { MarkEdited(); });
    connect(SS_Tanto, &SS_Tanto::StaffEdited, this, [this] {
        if (!loading_) MarkEdited();
    });
    // These three choices may be left empty. Combo6 and Combo7 are not in the list because
    // CheckSpotInput asks for them.
    SetClearOnDelete({Combo1, Combo2, Combo8});
    // unlisted_ remembers stored codes that a combo has no entry for. It gets MarkEdited and the
    // loading_ state as callbacks, so it follows the same edit rules as the fields, and a change
    // in it runs applyOtherRules again.
    unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
    unlisted_->Watch({Combo1, Combo2, Combo8, Combo6, Combo7}, [this] { applyOtherRules(); });

    SetFormTabOrder(this, {Combo7, Text3, Combo6, ImNumber5, Combo8, Text2, ImNumber6, imRyusoku1, imDate1[0], imDate1[1], imTime1[0],
                           imTime1[1], Combo1, Text4, ImNumber1, Combo2, Text5, Text1, SS_Tanto, vaSpread1});
    resize(1180, 820);
}


void Gyo_G_Kasyo::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    InitSpotForm();
}

// showHeader looks up the district in this list, so the header line depends on it being filled.
void Gyo_G_Kasyo::ReleaseLists() { units_.districts.clear(); }

// --------------------------------------------------------------------------
// Set-up

void Gyo_G_Kasyo::FillWindCombo(QComboBox* combo)
{
    // Adding the first entry to an empty combo selects it and would raise currentIndexChanged, so
    // signals stay blocked until the selection is back to -1. The loop starts at 1 because element
    // 0 of the master list is not an entry to offer.
    const QSignalBlocker b(combo);
    combo->clear();
    const auto& wind = MasterCacheLists.風の状況マスタ;
    for (int i = 1; i <= UBound(wind); ++i) combo->addItem(wind[i].Name, static_cast<int>(wind[i].Code));
    combo->setCurrentIndex(-1);
}

// Fills the lists once and shows the first spot. loading_ stays true to the end, so none of this
// turns on 保存. Districts, rounds and spots are loaded in that order, from the top level of the key
// down.
void Gyo_G_Kasyo::InitSpotForm()
{
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[4]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));

    // The project's staff give the names offered in the staff grid; a spot
    // takes any name typed as well.
    SS_Tanto->Prepare(ReadProjectStaff(CurrentGyomu.業務コード), fendle::SS_Tanto::Names::ListOrTyped);

    // Air temperature and wind belong to the dam edition.
    const bool dam = isDamEdition();
    // The river edition hides these widgets but keeps them alive, so load, save and clear can
    // treat them alike in both editions.
    for (QWidget* w : std::initializer_list<QWidget*>{LblAir[0], ImNumber1, LblAir[1], LblWind, Combo2, LblOther[3], Text5}) w->setVisible(dam);

    {
        // Combo2 needs no blocker here because FillWindCombo blocks its signals itself.
        const QSignalBlocker b1(Combo1), b6(Combo6), b7(Combo7), b8(Combo8);
        FillWeatherCombo(Combo1);
        Combo1->setCurrentIndex(-1);
        FillBedMaterialCombo(Combo6);
        Combo6->setCurrentIndex(-1);
        FillWindCombo(Combo2);
        Combo7->clear();
        for (const TargetEnvironmentRecord& r : MasterCacheLists.調査対象環境区分マスタ) {
            // Skips element 0 by comparing addresses, which does the same as starting at 1 in the
            // loops over the other lists. With an empty list the body never runs, so front() is
            // not reached.
            if (&r == &MasterCacheLists.調査対象環境区分マスタ.front()) continue;
            // Each edition offers its own subset, so the position of an entry in Combo7 can differ
            // between editions while its code stays the same.
            if (dam ? r.利用_ダム魚 : r.利用_魚) Combo7->addItem(r.水域環境区分, static_cast<int>(r.水域環境区分コード));
        }
        Combo7->setCurrentIndex(-1);
        Combo8->clear();
        const auto& gravel = MasterCacheLists.礫の状態マスタ;
        for (int i = 1; i <= UBound(gravel); ++i) Combo8->addItem(gravel[i].Name, static_cast<int>(gravel[i].Code));
        Combo8->setCurrentIndex(-1);
    }
    // With no choice made yet, this empties and disables the four "その他" boxes and their labels.
    applyOtherRules();

    LoadDistricts();
    LoadRounds();
    LoadSpots();
    // The fields are not loaded here: selecting row 1 is relied on to raise UnitChanging, whose
    // handler loads the spot and its header. With no spot there is no row to select, so the empty
    // state is set by hand.
    if (SS_Kasyo->MaxRows() > 0) {
        selectRow(1);
    } else {
        ClearSpotFields();
        showHeader(0);
    }
    loading_ = false;
}

// --------------------------------------------------------------------------
// Selection list

bool Gyo_G_Kasyo::LoadDistricts() { return units_.LoadDistricts(QStringLiteral("T_魚類調査地区"), CurrentGyomu.業務コード, 0); }

// Only rounds stored by the round form can have spots.
bool Gyo_G_Kasyo::LoadRounds() { return units_.LoadRounds(QStringLiteral("T_魚類調査回")); }

// The grid is filled and coloured again even if loading fails, so it shows what units_ holds. The
// result tells the caller about the failure.
bool Gyo_G_Kasyo::LoadSpots()
{
    const bool ok = units_.LoadSpots(kSpotTable);
    FillSpotGrid();
    ColourSpotGrid();
    return ok;
}

// Without a spot there is nothing to edit or delete, so the input frame and both delete buttons
// follow whether the list has rows. Colours are not set here, so callers run ColourSpotGrid
// afterwards.
void Gyo_G_Kasyo::FillSpotGrid()
{
    SS_Kasyo->Fill(units_.Rows(UnitList::Level::Spot));
    const bool any = SS_Kasyo->MaxRows() > 0;
    Frame1->setEnabled(any);
    Command1[2]->setEnabled(any);
    Command3->setEnabled(any);
}

// Matches the three key columns of the spot table to grid columns 1 to 3. It is run again after a
// save or a delete, since both change the rows of the table that the colours are taken from.
void Gyo_G_Kasyo::ColourSpotGrid()
{
    ColourUnitRowsByTable(SS_Kasyo, kSpotTable, CurrentGyomu.業務コード,
                          {{QStringLiteral("調査地区"), 1}, {QStringLiteral("調査回"), 2}, {QStringLiteral("箇所番号"), 3}});
}

// All three numbers are needed, as spot 1 can occur in several districts and rounds. The caller
// takes a result above 0 as found.
int Gyo_G_Kasyo::FindRow(int32_t district, int32_t round, int32_t spot) const
{
    return SS_Kasyo->FindRow({{1, district}, {2, round}, {3, spot}});
}

// Works on the keys of the current spot, so it must run before another row is selected. It changes
// the list and the grid; the stored rows are removed by DeleteSpot beforehand.
void Gyo_G_Kasyo::RemoveSpotFromList()
{
    units_.RemoveSpot(district_, round_, spot_);
    FillSpotGrid();
}

// --------------------------------------------------------------------------
// One spot

StaffKey Gyo_G_Kasyo::staffKey() const { return StaffKey::Unit(SurveyContext.業務コード, district_, round_, spot_, tableNo_); }

// Fills tableNo_, which staffKey() puts into the key of the staff rows. It must therefore run
// before staffKey() is used to read or write them. Save and delete stop with an error when it
// fails.
bool Gyo_G_Kasyo::readTableNumber() { return SS_Tanto->TableNumber(tableNo_); }

// Reads the spot named by the current keys into rec_, then its staff. It returns false when the
// table cannot be opened, when there is no row and when an error is caught, and reloadCurrentSpot
// then shows empty fields.
bool Gyo_G_Kasyo::LoadSpotRecord()
{
    // Resetting first means that after an early return rec_ holds nothing of the spot shown
    // before.
    rec_ = SpotRecord{};
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_)),
                           Value(static_cast<int>(spot_))};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(kSpotTable, rs, QStringLiteral("SELECT * FROM T_魚類調査箇所") + kSpotWhere, false, kRsReadOnly, key)) return false;
        // A missing row is an ordinary case and gives no message: a spot can stand in the list
        // before it is stored, and SaveSpotRecord inserts its row later.
        if (rs->Eof()) {
            CloseRecordset(rs);
            return false;
        }
        auto f = [&](const QString& name) { return rs->Fields(name); };
        auto number = [&](const QString& name) { return StoredMeasure(f(name).Value()); };
        // A Null code reads as no choice, a Null measurement as an empty box: a stored row always loads.
        rec_.河床材料コード = f(QStringLiteral("河床材料コード")).LngOr(-1);
        rec_.水深 = number(QStringLiteral("水深"));
        rec_.水域環境区分コード = f(QStringLiteral("水域環境区分コード")).LngOr(-1);
        rec_.水域環境区分その他 = f(QStringLiteral("水域環境区分その他")).StrOr();
        rec_.礫の状態コード = f(QStringLiteral("礫の状態コード")).LngOr(-1);
        rec_.礫の状態その他 = f(QStringLiteral("礫の状態その他")).StrOr();
        rec_.水温 = number(QStringLiteral("水温"));
        rec_.流速1 = number(QStringLiteral("流速1"));
        rec_.調査年月日1 = f(QStringLiteral("調査年月日1")).StrOr();
        rec_.調査年月日2 = f(QStringLiteral("調査年月日2")).StrOr();
        rec_.調査時刻1 = f(QStringLiteral("調査時刻1")).StrOr();
        rec_.調査時刻2 = f(QStringLiteral("調査時刻2")).StrOr();
        rec_.天候コード = f(QStringLiteral("天候コード")).LngOr(-1);
        rec_.天候その他 = f(QStringLiteral("天候その他")).StrOr();
        rec_.特記事項 = f(QStringLiteral("特記事項")).StrOr();
        // Table columns count from 1 and the array from 0, so column 1 goes to element 0.
        // SaveSpotRecord uses the same shift.
        for (int c = 1; c <= kWaterEdgeCols; ++c) rec_.水際の状況[static_cast<size_t>(c - 1)] = f(WaterEdgeGrid::Column(c)).StrOr();
        rec_.GISリンクキー = f(QStringLiteral("GISリンクキー")).StrOr();
        rec_.気温 = number(QStringLiteral("気温"));
        rec_.風の状況コード = f(QStringLiteral("風の状況コード")).LngOr(-1);
        rec_.風の状況その他 = f(QStringLiteral("風の状況その他")).StrOr();
        CloseRecordset(rs);

        // Must come before the next line, because staffKey() carries the table number.
        readTableNumber();
        rec_.staff = ReadStaff(staffKey());
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Copies rec_ into the widgets: codes first, then kept codes, then texts, and applyOtherRules
// last. Run before the codes were in place, that last step would empty "その他" texts that belong to
// the spot. The old loading_ value is put back rather than false, since reloadCurrentSpot has
// already set it and still needs it.
void Gyo_G_Kasyo::ShowSpotRecord()
{
    const bool wasLoading = loading_;
    loading_ = true;
    {
        const QSignalBlocker b1(Combo1), b2(Combo2), b6(Combo6), b7(Combo7), b8(Combo8);
        selectCode(Combo6, rec_.河床材料コード);
        selectCode(Combo7, rec_.水域環境区分コード);
        selectCode(Combo8, rec_.礫の状態コード);
        selectCode(Combo1, rec_.天候コード);
        selectCode(Combo2, rec_.風の状況コード);
    }
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    unlisted_->Keep(Combo6, rec_.河床材料コード);
    unlisted_->Keep(Combo7, rec_.水域環境区分コード);
    unlisted_->Keep(Combo8, rec_.礫の状態コード);
    unlisted_->Keep(Combo1, rec_.天候コード);
    unlisted_->Keep(Combo2, rec_.風の状況コード);
    ImNumber5->SetStoredValue(rec_.水深);
    ImNumber6->SetStoredValue(rec_.水温);
    imRyusoku1->SetStoredValue(rec_.流速1);
    ImNumber1->SetStoredValue(rec_.気温);
    imDate1[0]->SetStoredValue(Value(rec_.調査年月日1));
    imDate1[1]->SetStoredValue(Value(rec_.調査年月日2));
    imTime1[0]->SetStoredValue(Value(rec_.調査時刻1));
    imTime1[1]->SetStoredValue(Value(rec_.調査時刻2));
    Text3->setText(rec_.水域環境区分その他);
    Text2->setText(rec_.礫の状態その他);
    Text4->setText(rec_.天候その他);
    Text5->setText(rec_.風の状況その他);
    Text1->setText(rec_.特記事項);
    Txt_GISLinkKey->setText(rec_.GISリンクキー);
    vaSpread1->SetValues(rec_.水際の状況);

    SS_Tanto->ShowEntries(rec_.staff);
    // For a kept code the index is -1 but Keeps is true, so the text beside the combo stays open
    // and unchanged.
    applyOtherRules();
    loading_ = wasLoading;
    Command3->setEnabled(SS_Tanto->LastStaffRow() > 0);
}

// Empties the widgets and rec_ together. If rec_ kept its values, CollectSpotInputs would carry
// the map link key of the previous spot over to this one.
void Gyo_G_Kasyo::ClearSpotFields()
{
    const bool wasLoading = loading_;
    loading_ = true;
    rec_ = SpotRecord{};
    {
        const QSignalBlocker b1(Combo1), b2(Combo2), b6(Combo6), b7(Combo7), b8(Combo8);
        for (QComboBox* c : {Combo1, Combo2, Combo6, Combo7, Combo8}) c->setCurrentIndex(-1);
    }
    // Forgets the kept codes before applyOtherRules runs below, as a code still kept would hold
    // its "その他" box open.
    unlisted_->Clear();
    for (NumberEdit* n : {ImNumber5, ImNumber6, imRyusoku1, ImNumber1}) n->SetStoredValue(Value::null());
    for (int i = 0; i < 2; ++i) {
        imDate1[i]->SetStoredValue(Value::null());
        // Clears the text as well as the value, because CollectSpotInputs reads dates and times
        // from the text of the box.
        imDate1[i]->clear();
        imTime1[i]->SetStoredValue(Value::null());
        imTime1[i]->clear();
    }
    for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Txt_GISLinkKey}) e->clear();
    vaSpread1->ClearValues();
    SS_Tanto->ClearEntries();
    applyOtherRules();
    loading_ = wasLoading;
    Command3->setEnabled(false);
}

// Opens a "その他" box while its combo stands on the matching entry, and otherwise empties and
// disables it. For example, Combo7 at index 5 opens Text3; moving to index 2 clears Text3, and
// going back to 5 does not bring the text back. Emptying it keeps a text from being saved beside a
// choice it does not belong to.
void Gyo_G_Kasyo::applyOtherRules()
{
    struct Rule {
        QComboBox* combo;
        int position;
        QLineEdit* box;
        QLabel* label;
    };
    const Rule rules[] = {{Combo7, kHabitatOther, Text3, LblOther[0]},
                          {Combo8, kGravelOther, Text2, LblOther[1]},
                          {Combo1, kWeatherOther, Text4, LblOther[2]},
                          {Combo2, kWindOther, Text5, LblOther[3]}};
    for (const Rule& r : rules) {
        // A kept code the list does not offer leaves the text beside it as stored.
        const bool on = r.combo->currentIndex() == r.position || (unlisted_ && unlisted_->Keeps(r.combo));
        if (!on) r.box->clear();
        r.box->setEnabled(on);
        r.label->setEnabled(on);
    }
}

// The checks stop at the first that fails, and nothing is written to rec_ or the database here.
// Callers chain this with && before CollectSpotInputs, so a refused input leaves the edits on
// screen.
bool Gyo_G_Kasyo::CheckSpotInput()
{
    // A kept code counts as given.
    if (!unlisted_->Keeps(Combo6) && !RequireText(Combo6)) return false;
    if (!unlisted_->Keeps(Combo7) && !RequireText(Combo7)) return false;
    if (!CheckDatePeriod(imDate1[0], true, imDate1[1], false, true)) return false;
    if (!CheckTextLength(Text1, false)) return false;
    return SS_Tanto->CheckEntries();
}

// Gathers the widgets into a local record and assigns it to rec_ in one step at the end. If
// reading a widget throws a VbError, rec_ keeps its former content and the save is not attempted.
bool Gyo_G_Kasyo::CollectSpotInputs()
{
    try {
        SpotRecord r;
        r.河床材料コード = unlisted_->Code(Combo6);
        r.水深 = ImNumber5->GetValue();
        r.水域環境区分コード = unlisted_->Code(Combo7);
        r.水域環境区分その他 = Text3->text();
        r.礫の状態コード = unlisted_->Code(Combo8);
        r.礫の状態その他 = Text2->text();
        r.水温 = ImNumber6->GetValue();
        r.流速1 = imRyusoku1->GetValue();
        r.調査年月日1 = HalfWidthDigits(imDate1[0]->text());
        r.調査年月日2 = HalfWidthDigits(imDate1[1]->text());
        r.調査時刻1 = HalfWidthDigits(imTime1[0]->text());
        r.調査時刻2 = HalfWidthDigits(imTime1[1]->text());
        r.天候コード = unlisted_->Code(Combo1);
        r.天候その他 = Text4->text();
        r.特記事項 = Text1->text();
        r.水際の状況 = vaSpread1->GetValues();
        // The key is not an input, so it is carried over from the loaded record. For a spot
        // without a stored row it is empty here, and SaveSpotRecord makes one.
        r.GISリンクキー = rec_.GISリンクキー;
        // The hidden fields of the river edition give Null, no choice and no text unless a loaded row filled them.
        r.気温 = ImNumber1->GetValue();
        r.風の状況コード = unlisted_->Code(Combo2);
        r.風の状況その他 = Text5->text();
        r.staff = SS_Tanto->CollectEntries();
        rec_ = r;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Writes rec_, not the widgets, so CollectSpotInputs must have run just before. The spot row, its
// staff rows and the two update marks share one transaction: any failure throws before
// tx.commit(), shows the message and returns false.
bool Gyo_G_Kasyo::SaveSpotRecord()
{
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_)),
                           Value(static_cast<int>(spot_))};
    try {
        if (!readTableNumber()) throw VbError(3021, QStringLiteral("テーブル名称マスタにT_魚類調査箇所がありません。"));
        WorkspaceTransaction tx;
        tx.require();
        RecordsetPtr rs;
        // A table that cannot be opened is a failed save, never a quiet success.
        if (!OpenRecordset(kSpotTable, rs, QStringLiteral("SELECT * FROM T_魚類調査箇所") + kSpotWhere, false, kRsReadOnly, key))
            throw VbError(3021, kSpotTable + QStringLiteral("を開けませんでした。"));
        // Decides between UPDATE and INSERT by looking at the table, so the same call serves a
        // stored spot and one that is only in the list.
        const bool exists = !rs->Eof();
        CloseRecordset(rs);

        // cols and values run in parallel: the nth name takes the nth value. A field added to one
        // must be added at the same place in the other, or the values after it go to the wrong
        // columns.
        QStringList cols = {QStringLiteral("河床材料コード"), QStringLiteral("水深"),     QStringLiteral("水域環境区分コード"),
                            QStringLiteral("水域環境区分その他"), QStringLiteral("礫の状態コード"), QStringLiteral("礫の状態その他"),
                            QStringLiteral("水温"),           QStringLiteral("流速1"),    QStringLiteral("調査年月日1"),
                            QStringLiteral("調査年月日2"),    QStringLiteral("調査時刻1"), QStringLiteral("調査時刻2"),
                            QStringLiteral("天候コード"),     QStringLiteral("天候その他"), QStringLiteral("特記事項")};
        // A missing choice is written as the code -1, while empty texts go through TextOrNull.
        // LoadSpotRecord reads both -1 and Null as no choice.
        SqlParams values = {Value(static_cast<int>(rec_.河床材料コード)), rec_.水深, Value(static_cast<int>(rec_.水域環境区分コード)),
                            TextOrNull(rec_.水域環境区分その他),           Value(static_cast<int>(rec_.礫の状態コード)),
                            TextOrNull(rec_.礫の状態その他),               rec_.水温, rec_.流速1,
                            TextOrNull(rec_.調査年月日1),                  TextOrNull(rec_.調査年月日2),
                            TextOrNull(rec_.調査時刻1),                    TextOrNull(rec_.調査時刻2),
                            Value(static_cast<int>(rec_.天候コード)),      TextOrNull(rec_.天候その他), TextOrNull(rec_.特記事項)};
        for (int c = 1; c <= kWaterEdgeCols; ++c) {
            cols << WaterEdgeGrid::Column(c);
            values.push_back(TextOrNull(rec_.水際の状況[static_cast<size_t>(c - 1)]));
        }
        cols << QStringLiteral("気温") << QStringLiteral("風の状況コード") << QStringLiteral("風の状況その他");
        values.push_back(rec_.気温);
        values.push_back(Value(static_cast<int>(rec_.風の状況コード)));
        values.push_back(TextOrNull(rec_.風の状況その他));

        long written = 0;
        if (exists) {
            // The keys and the map link key stay as they were stored.
            QStringList sets;
            for (const QString& c : cols) sets << c + QStringLiteral(" = ?");
            SqlParams p = values;
            // The keys go last because the placeholders of the WHERE clause come after those of
            // SET. With n water edge columns that is 15 + n + 3 values and then 4 keys.
            p.insert(p.end(), key.begin(), key.end());
            written = fishSpotInputDb().Execute(QStringLiteral("UPDATE T_魚類調査箇所 SET ") + sets.join(QStringLiteral(", ")) + kSpotWhere, p);
        } else {
            QString gis;
            // A map link key is made only for a new row. The levels below the spot are passed as
            // -1, and an empty key is refused, so no row is inserted without one.
            if (!NewGisLinkKey(kSpotTable, gis, -1, SurveyContext.業務コード, district_, round_, spot_, -1, -1, -1, QString()) || gis.isEmpty())
                throw VbError(3021, QStringLiteral("GISリンクキーを作成できませんでした。"));
            // The order follows the column list of the INSERT: 4 keys, the map link key, then the
            // values. With n water edge columns this makes 23 + n question marks, counted from p
            // itself so that the two cannot differ.
            SqlParams p = key;
            p.push_back(Value(gis));
            p.insert(p.end(), values.begin(), values.end());
            QStringList marks;
            for (size_t i = 0; i < p.size(); ++i) marks << QStringLiteral("?");
            written = fishSpotInputDb().Execute(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, GISリンクキー, ") +
                                            cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
                                            QStringLiteral(")"),
                                        p);
        }
        // Any count other than one row is a failed save. An UPDATE that matched nothing, for
        // instance, would otherwise look like success.
        if (written != 1) throw VbError(3021, QStringLiteral("調査対象環境区分の行を書き込めませんでした。"));

        // The staff rows are written again in grid order, numbered 1 … n.
        WriteStaff(staffKey(), rec_.staff);
        if (!MarkTableUpdated(kSpotTable, -1) || !MarkTableUpdated(kStaffTable, -1))
            throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        // The stored numbers are the rows' positions from now on.
        SS_Tanto->MarkStored(rec_.staff);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Removes the spot through the cascade and then its staff rows in the same transaction. It works
// on the stored rows only; the caller takes the spot out of the list once this returns true.
bool Gyo_G_Kasyo::DeleteSpot()
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    try {
        if (!readTableNumber()) throw VbError(3021, QStringLiteral("テーブル名称マスタにT_魚類調査箇所がありません。"));
        WorkspaceTransaction tx;
        tx.require();
        if (!DeleteSurveyUnitCascade(kBunyaFish, p, kLevelSpot, district_, round_, spot_, 0))
            throw VbError(3021, QStringLiteral("調査対象環境区分を削除できませんでした。"));
        // The staff table serves several survey tables, so the four keys are not enough: テーブル番号
        // limits the delete to the staff of this table. Its value comes last, after the four of
        // kSpotWhere.
        if (!DeleteRecords(kStaffTable, QStringLiteral("SELECT * FROM T_調査担当者一覧") + kSpotWhere + QStringLiteral(" AND テーブル番号 = ?"), -1, true, -1,
                           {Value(p), Value(static_cast<int>(district_)), Value(static_cast<int>(round_)), Value(static_cast<int>(spot_)),
                            Value(static_cast<int>(tableNo_))}))
            throw VbError(3021, kStaffTable + QStringLiteral("を削除できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        // Nothing of the spot is removed unless all of it is.
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Edits

void Gyo_G_Kasyo::MarkEdited()
{
    // Filling the fields from a record raises the same signals as typing. Without this test,
    // merely showing a spot would turn on 保存.
    if (loading_) return;
    Command1[0]->setEnabled(true);
    // reloadCurrentSpot turns 削除 off for a spot without a stored row. The first edit turns it on
    // again.
    Command1[2]->setEnabled(true);
    updateStaffDelete();
}

void Gyo_G_Kasyo::updateStaffDelete() { SS_Tanto->UpdateRowDeleteButton(); }

// --------------------------------------------------------------------------
// Handlers

void Gyo_G_Kasyo::takeRowKeys(int row)
{
    // Rows count from 1. For a row outside the list the former keys stay in force, so callers
    // check for an empty list where that matters.
    if (row < 1 || row > SS_Kasyo->MaxRows()) return;
    district_ = SS_Kasyo->Number(1, row);
    round_ = SS_Kasyo->Number(2, row);
    spot_ = SS_Kasyo->Number(3, row);
    // The keys are mirrored in SurveyContext, which also supplies the project code for the
    // database keys, so both must name the same spot.
    SurveyContext.調査地区 = static_cast<int32_t>(district_);
    SurveyContext.調査回 = static_cast<int32_t>(round_);
    SurveyContext.箇所番号 = static_cast<int32_t>(spot_);
}

void Gyo_G_Kasyo::showHeader(int row)
{
    // Callers pass row 0 when the list is empty, so that no spot's district is named.
    ShowDistrictLineOf(LblRiver, Label2[2], Label2[3], isDamEdition(), units_.districts, SS_Kasyo->DistrictOfRow(row));
}

// Selecting is also how a spot gets loaded: callers rely on the grid to raise UnitChanging and do
// not load the fields themselves.
void Gyo_G_Kasyo::selectRow(int row) { SS_Kasyo->Select(row, 4); }

// Shows the stored state of the current keys and drops whatever was in the fields. 保存 always ends
// up off, since nothing has been edited yet, and 削除 is on only if a row was loaded.
void Gyo_G_Kasyo::reloadCurrentSpot()
{
    const bool wasLoading = loading_;
    loading_ = true;
    if (LoadSpotRecord()) {
        ShowSpotRecord();
        Command1[2]->setEnabled(true);
    } else {
        ClearSpotFields();
        Command1[2]->setEnabled(false);
    }
    Command1[0]->setEnabled(false);
    loading_ = wasLoading;
}

// Runs before the grid moves to another row. With unsaved edits, going from row 2 to row 5 first
// saves under the keys of row 2, and only then takes the keys of row 5 and loads that spot. A
// newRow of -1 names no row, so nothing is saved or loaded.
void Gyo_G_Kasyo::SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel)
{
    if (newRow == -1) return;
    const auto save = [&] {
        // The fields still show the spot being left, so its keys must be in force while saving.
        // Otherwise the values would be written to another spot.
        if (oldRow > 0) takeRowKeys(oldRow);
        return CheckSpotInput() && CollectSpotInputs() && SaveSpotRecord();
    };
    // On Stay the current spot keeps its edits, still unsaved.
    if (!LeaveUnit(save, [this] { ColourSpotGrid(); }, cancel)) return;
    // The keys come first because reloadCurrentSpot reads the spot they name.
    if (SS_Kasyo->MaxRows() > 0) takeRowKeys(newRow);
    reloadCurrentSpot();
    showHeader(SS_Kasyo->MaxRows() > 0 ? newRow : 0);
}

// Settles unsaved edits before an action that will replace the fields. It returns false only when
// the user stays or the question otherwise ends in Stay; the caller must then stop.
bool Gyo_G_Kasyo::ConfirmLeaveSpot()
{
    if (SS_Kasyo->MaxRows() > 0 && HasUnsavedChanges()) takeRowKeys(SS_Kasyo->ActiveRow());
    switch (AskSaveBeforeLeaving([this] { return CheckSpotInput() && CollectSpotInputs() && SaveSpotRecord(); })) {
    case LeaveResult::Stay: return false;
    case LeaveResult::Dropped:
        // The edits are dropped, so the stored spot is shown again.
        if (SS_Kasyo->MaxRows() > 0) reloadCurrentSpot();
        Command1[0]->setEnabled(false);
        break;
    case LeaveResult::Saved:
        ColourSpotGrid();
        Command1[0]->setEnabled(false);
        break;
    case LeaveResult::Unchanged: break;
    }
    return true;
}

void Gyo_G_Kasyo::Command2_Click()
{
    // Comes before the dialog because the new spot's row is selected at the end, which replaces
    // the contents of the fields.
    if (!ConfirmLeaveSpot()) return;
    int32_t district = 0, round = 0, spot = 0;
    if (!units_.AskNewSpot(this, district, round, spot) || !units_.AddSpot(district, round, spot)) return;
    FillSpotGrid();
    ColourSpotGrid();
    // Refilling the grid can move rows, so the new spot is looked up by its keys instead of being
    // taken as the last row.
    const int row = FindRow(district, round, spot);
    if (row > 0) selectRow(row);
}

// The index is the button's place in the array: 0 saves, 1 closes, 2 deletes. The keys are taken
// from the active row first, so that save and delete act on the spot the grid points to.
void Gyo_G_Kasyo::Command1_Click(int index)
{
    Hourglass wait;
    if (SS_Kasyo->MaxRows() > 0) takeRowKeys(SS_Kasyo->ActiveRow());
    switch (index) {
    case 0:
        if (SS_Kasyo->MaxRows() == 0) return;
        if (!(CheckSpotInput() && CollectSpotInputs() && SaveSpotRecord())) return;  // edits and 保存 stay
        ColourSpotGrid();
        Command1[0]->setEnabled(false);
        reloadCurrentSpot();  // shows the new map link key
        Command3->setEnabled(SS_Tanto->LastStaffRow() > 0);
        break;
    case 1: close(); break;
    case 2: {
        if (SS_Kasyo->MaxRows() == 0) return;
        if (!ConfirmParentDelete(SurveyParent::Spot(QStringLiteral("T_魚類調査箇所"), SurveyContext.業務コード, district_, round_, spot_),
                                 QStringLiteral("調査地区[") + QString::number(district_) + QStringLiteral("]の調査回[") + QString::number(round_) +
                                     QStringLiteral("]の箇所番号[") + QString::number(spot_) + QStringLiteral("]を削除します。"),
                                 QStringLiteral("削除")))
            return;
        // If the delete fails, the spot stays in the list and the fields stay as they are.
        if (!DeleteSpot()) return;
        // Needs the keys of the deleted spot, so it comes before selectRow(1), which replaces
        // them.
        RemoveSpotFromList();
        ColourSpotGrid();
        // Edits to a deleted spot have nothing left to belong to, so 保存 is turned off before the
        // next row is selected.
        Command1[0]->setEnabled(false);
        Command3->setEnabled(false);
        if (SS_Kasyo->MaxRows() > 0) {
            selectRow(1);
        } else {
            ClearSpotFields();
            Command1[2]->setEnabled(false);
            showHeader(0);
        }
        break;
    }
    default: break;
    }
}

void Gyo_G_Kasyo::Command3_Click()
{
    // A removed row counts as an unsaved change, because the next save writes the remaining staff
    // again with new numbers. If nothing was removed, 保存 stays as it was.
    if (SS_Tanto->DeleteActiveRow(staffKey())) Command1[0]->setEnabled(true);
    updateStaffDelete();
}

}  // namespace fendle
