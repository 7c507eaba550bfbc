/*
 * Runs the entry form for bird survey spots, one spot per row of SS_Kasyo. Moving to another row
 * goes through SS_Kasyo_LeaveCell, which first settles unsaved edits, then takes the new row's
 * keys and loads and shows that spot. Data passes through record_: LoadSpot and ShowSpot bring it
 * to the controls, CheckInput, CollectInput and SaveSpot take it back, in that order. The current
 * keys live in district_, round_ and spot_ and are mirrored in SurveyContext, so they must be
 * taken from the grid before a load, save or delete. While loading_ is set, control signals do not
 * count as edits.
 */
#include "entry/birds/BirdSpotForm.h"

#include "entry/common/FormHeader.h"
#include "foundation/DeleteCascade.h"
#include "platform/ui/UnlistedCodes.h"
#include "entry/common/SurveyStaff.h"

#include "foundation/ComboFillers.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

const QString kBirdSpotTable = QStringLiteral("T_鳥類調査箇所");
// Positions count from 0, so this is the sixth weather entry, and kWindOther below is the fifth
// wind entry. Both depend on the order in which the combos are filled.
constexpr int kBirdSpotWeatherOther = 5;  // list position of the weather "その他"
constexpr int kWindOther = 4;     // list position of the wind "その他"
// Counted in the list after fillCodes() has filtered it by edition, not in the master itself. A
// master change that adds or drops an earlier entry moves this position.
constexpr int kLakeMethod = 2;    // list position of the method with a position on the lake

// One dialog is shared by all spot forms. Being a local static it exists from the first call, so
// it can be set before a form is made.
Cho_G_Kasyo::AddSpotDialog& addDialog()
{
    static Cho_G_Kasyo::AddSpotDialog d;
    return d;
}

// Selects by stored code; a negative or unlisted code gives a blank combo. Signals are blocked, so
// the rules tied to the combo do not run and ShowSpot() applies them itself.
void selectByData(QComboBox* combo, int32_t code)
{
    const QSignalBlocker b(combo);
    combo->setCurrentIndex(code < 0 ? -1 : combo->findData(static_cast<int>(code)));
}

// Fills a combo from a master: flag 0 takes all entries, 1 those with Flag1 set, any other value
// those with Flag2 set. The combo ends with no choice, since Qt would otherwise leave the first
// entry selected.
void fillCodes(QComboBox* combo, const MasterList<MasterCodeRecord>& list, int flag)
{
    const QSignalBlocker b(combo);
    combo->clear();
    // Master lists count from 1, so UBound() itself is a valid index.
    for (int i = 1; i <= UBound(list); ++i)
        if (flag == 0 || (flag == 1 ? list[i].Flag1 : list[i].Flag2)) combo->addItem(list[i].Name, static_cast<int>(list[i].Code));
    combo->setCurrentIndex(-1);
}

}  // namespace

// Replaces the dialog that Command2_Click() opens. Passing an empty one brings back the list's own
// AskNewSpot().
void Cho_G_Kasyo::SetAddSpotDialog(AddSpotDialog dialog) { addDialog() = std::move(dialog); }

// The edition comes from the settings and not from a parameter, and is fixed for the life of the
// form.
Cho_G_Kasyo::Cho_G_Kasyo(QWidget* parent)
    : EntryForm(QStringLiteral("Cho_G_Kasyo"), QStringLiteral("鳥類箇所データ入力"), parent), dam_(AppConfig.Systemflag == 1)
{
    build();
}

// Creates the controls and then connects them, so that setting names, ranges and formats here
// raises no edit. The river and dam editions share this layout; they differ in the methods offered
// and in the district line.
void Cho_G_Kasyo::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, LblRiver, QStringLiteral("LblRiver"));

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    auto* pick = new QGroupBox(QStringLiteral("調査箇所データ選択"), this);
    auto* pickLayout = new QVBoxLayout(pick);
    SS_Kasyo = new UnitGrid(QStringLiteral("SS_Kasyo"), pick);
    SS_Kasyo->SetColumns(SpotUnitColumns());
    pickLayout->addWidget(SS_Kasyo, 1);
    Command2 = new QPushButton(QStringLiteral("追加"), pick);
    Command2->setObjectName(QStringLiteral("Command2"));
    pickLayout->addWidget(Command2);
    mid->addWidget(pick, 1);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* fields = new QGridLayout(Frame1);
    int row = 0;
    auto combo = [&](const QString& name) {
        auto* c = new QComboBox(Frame1);
        c->setObjectName(name);
        return c;
    };
    auto line = [&](const QString& name, int bytes) {
        auto* e = new QLineEdit(Frame1);
        e->setObjectName(name);
        SetMaxLength(e, bytes);
        return e;
    };
    fields->addWidget(new QLabel(QStringLiteral("調査方法"), Frame1), row, 0);
    Cmb_Houho = combo(QStringLiteral("Cmb_Houho"));
    fields->addWidget(Cmb_Houho, row, 1);
    Chk_Yakan = new QCheckBox(QStringLiteral("夜間調査"), Frame1);
    Chk_Yakan->setObjectName(QStringLiteral("Chk_Yakan"));
    fields->addWidget(Chk_Yakan, row++, 3);
    Label1_5 = new QLabel(QStringLiteral("ダム湖面位置"), Frame1);
    fields->addWidget(Label1_5, row, 0);
    Combo3 = combo(QStringLiteral("Combo3"));
    fields->addWidget(Combo3, row++, 1);
    // Creates the date and time edits and fills both arrays, so they can be named only afterwards.
    AddDateTimeRows(Frame1, fields, row, imD_Tyosa, imT_Tyosa);
    for (int i = 0; i < 2; ++i) {
        imD_Tyosa[i]->setObjectName(QStringLiteral("imD_Tyosa(%1)").arg(i));
        imT_Tyosa[i]->setObjectName(QStringLiteral("imT_Tyosa(%1)").arg(i));
    }
    fields->addWidget(new QLabel(QStringLiteral("天候"), Frame1), row, 0);
    Combo1 = combo(QStringLiteral("Combo1"));
    fields->addWidget(Combo1, row, 1);
    Label10_1 = new QLabel(QStringLiteral("天候その他"), Frame1);
    fields->addWidget(Label10_1, row, 2);
    Text1 = line(QStringLiteral("Text1"), 50);
    fields->addWidget(Text1, row++, 3);
    fields->addWidget(new QLabel(QStringLiteral("気温"), Frame1), row, 0);
    auto* temp = new QHBoxLayout;
    ImNumber2 = new NumberEdit(Frame1);
    ImNumber2->setObjectName(QStringLiteral("ImNumber2"));
    ImNumber2->SetFormat(QStringLiteral("#0.0"));
    ImNumber2->SetRange(-50, 50);
    temp->addWidget(ImNumber2);
    temp->addWidget(new QLabel(QStringLiteral("℃"), Frame1));
    fields->addLayout(temp, row++, 1);
    fields->addWidget(new QLabel(QStringLiteral("風の状況"), Frame1), row, 0);
    Combo2 = combo(QStringLiteral("Combo2"));
    fields->addWidget(Combo2, row, 1);
    Label1_13 = new QLabel(QStringLiteral("風の状況その他"), Frame1);
    fields->addWidget(Label1_13, row, 2);
    Text2 = line(QStringLiteral("Text2"), 50);
    fields->addWidget(Text2, row++, 3);
    fields->addWidget(new QLabel(QStringLiteral("特記事項"), Frame1), row, 0);
    Txt_Tokki = line(QStringLiteral("Txt_Tokki"), 1000);
    fields->addWidget(Txt_Tokki, row++, 1, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("GISリンクキー"), Frame1), row, 0);
    Txt_GISLinkKey = line(QStringLiteral("Txt_GISLinkKey"), 0);
    Txt_GISLinkKey->setReadOnly(true);
    fields->addWidget(Txt_GISLinkKey, row++, 1);
    const StaffFrame staff = MakeStaffFrame(Frame1, kBirdSpotTable, Qt::Horizontal);
    SS_Tanto = staff.grid;
    Command3 = staff.rowDelete;
    SS_Tanto->SetColWidth(1, 14);
    SS_Tanto->SetColWidth(2, 18);
    SS_Tanto->SetColWidth(3, 24);
    SS_Tanto->setMinimumHeight(110);
    fields->addWidget(staff.box, row++, 0, 1, 4);
    fields->setRowStretch(row, 1);
    mid->addWidget(Frame1, 2);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});
    ShowTitlePictures();
    SetClearOnDelete({Combo1, Combo2, Combo3});
    // Stored codes the lists do not offer; watched after the Delete handling
    // above, so Delete in such a combo empties the stored code.
    unlisted_ = new UnlistedCodes(this, [this] { MarkChanged(); }, [this] { return loading_; });
    unlisted_->Watch({Combo1, Combo2}, [this] { applyOtherRules(); });
    // Combo3 has no free text beside it, so no rule has to run when its kept code is dropped.
    unlisted_->Watch({Combo3});

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // The handler can refuse the move through its cancel argument, which keeps the cursor on the
    // spot whose edits could not be settled.
    connect(SS_Kasyo, &UnitGrid::UnitChanging, this, &Cho_G_Kasyo::SS_Kasyo_LeaveCell);
    // Changing the method both marks the spot and decides whether the lake position applies.
    // Neither happens when ShowSpot() selects the method, because signals are blocked there.
    connect(Cmb_Houho, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        MarkChanged();
        applyMethodRule();
    });
    for (QComboBox* c : {Combo1, Combo2})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            MarkChanged();
            applyOtherRules();
        });
    connect(Combo3, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { MarkChanged(); });
    connect(Chk_Yakan, &QCheckBox::toggled, this, [this] { MarkChanged(); });
    // textChanged also fires for setText() and clear(). The loading_ test in MarkChanged() keeps a
    // spot being shown from looking edited.
    for (QLineEdit* e : {Text1, Text2, Txt_Tokki}) connect(e, &QLineEdit::textChanged, this, [this] { MarkChanged(); });
    for (QLineEdit* e : {static_cast<QLineEdit*>(imD_Tyosa[0]), static_cast<QLineEdit*>(imD_Tyosa[1]), static_cast<QLineEdit*>(imT_Tyosa[0]),
                         static_cast<QLineEdit*>(imT_Tyosa[1]), static_cast<QLineEdit*>(ImNumber2)})
        connect(e, &QLineEdit::textEdited, this, [this] { MarkChanged(); });
    for (int i = 0; i < 2; ++i) {
        connect(imD_Tyosa[i], &DateEdit::ValueChanged, this, [this] { MarkChanged(); });
        connect(imT_Tyosa[i], &TimeEdit::ValueChanged, this, [this] { MarkChanged(); });
    }
    connect(ImNumber2, &NumberEdit::ValueChanged, this, [this] { MarkChanged(); });
    connect(SS_Tanto, &SS_Tanto::StaffEdited, this, [this] { MarkChanged(); });
    SetFormTabOrder(this, {Cmb_Houho, Chk_Yakan, Combo3, imD_Tyosa[0], imD_Tyosa[1], imT_Tyosa[0], imT_Tyosa[1], Combo1, Text1, ImNumber2,
                           Combo2, Text2, Txt_Tokki, SS_Tanto});
    resize(1100, 680);
}

void Cho_G_Kasyo::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    InitForm();
}

// --------------------------------------------------------------------------
// Set-up and list

void Cho_G_Kasyo::InitForm()
{
    // Held until the end of the set-up, because filling lists and showing the first spot changes
    // many controls that are connected to MarkChanged().
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[4]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    // The census methods of the edition (river 河川フラグ, dam ダムフラグ).
    fillCodes(Cmb_Houho, MasterCacheLists.鳥類調査方法マスタ, dam_ ? 2 : 1);
    fillCodes(Combo3, MasterCacheLists.ダム湖面位置マスタ, 0);
    Label1_5->setEnabled(false);
    Combo3->setEnabled(false);
    SS_Tanto->Prepare(ReadProjectStaff(CurrentGyomu.業務コード), fendle::SS_Tanto::Names::FromList);
    {
        const QSignalBlocker b(Combo1);
        FillWeatherCombo(Combo1);
        Combo1->setCurrentIndex(-1);
    }
    fillCodes(Combo2, MasterCacheLists.風の状況マスタ, 0);
    // The combos were filled with signals blocked, so the text boxes beside them get their first
    // state here.
    applyOtherRules();
    LoadSpotList();
    if (SS_Kasyo->MaxRows() > 0) {
        // Selecting the row is what loads the first spot, by way of SS_Kasyo_LeaveCell(). With no
        // rows nothing would set the fields, so the other branch clears them and the district line
        // itself.
        SS_Kasyo->Select(1, 4);
    } else {
        ClearSpot();
        ShowDistrictLine(LblRiver, Label2[2], Label2[3], dam_, nullptr, QString());
    }
    loading_ = false;
    Command1[0]->setEnabled(false);
}

// Districts, rounds and spots are read from the top level down, then the grid is filled, then
// coloured; colouring works on rows that already exist.
void Cho_G_Kasyo::LoadSpotList()
{
    units_.LoadDistricts(QStringLiteral("T_鳥類調査地区"), CurrentGyomu.業務コード, std::nullopt);
    units_.LoadRounds(QStringLiteral("T_鳥類調査回"));
    units_.LoadSpots(kBirdSpotTable);
    ShowSpotList();
    ColourSpotList();
}

// Refills the grid from units_ without reading the database. Row numbers may change, so a caller
// that needs its old row must remember the keys and find it again. With no spot left there is
// nothing to edit or delete.
void Cho_G_Kasyo::ShowSpotList()
{
    SS_Kasyo->Fill(units_.Rows(UnitList::Level::Spot));
    const bool any = SS_Kasyo->MaxRows() > 0;
    Frame1->setEnabled(any);
    Command1[2]->setEnabled(any);
}

void Cho_G_Kasyo::ColourSpotList()
{
    // Columns 1, 2 and 3 hold district, round and spot. FindRow() and takeRowKeys() use the same
    // numbers, so a change to the columns affects all three.
    ColourUnitRowsByTable(SS_Kasyo, kBirdSpotTable, CurrentGyomu.業務コード,
                          {{QStringLiteral("調査地区"), 1}, {QStringLiteral("調査回"), 2}, {QStringLiteral("箇所番号"), 3}});
}

int Cho_G_Kasyo::FindRow(int32_t district, int32_t round, int32_t spot) const
{
    return SS_Kasyo->FindRow({{1, district}, {2, round}, {3, spot}});
}

// --------------------------------------------------------------------------
// One spot

StaffKey Cho_G_Kasyo::staffKey() const { return StaffKey::Unit(SurveyContext.業務コード, district_, round_, spot_, SS_Tanto->LastTableNumber()); }

// Reads the spot named by the current keys, so takeRowKeys() has to come first.
bool Cho_G_Kasyo::LoadSpot() { return LoadBirdSpot(SurveyContext.業務コード, district_, round_, spot_, record_); }

// At index 2 the lake position can be chosen; at any other index it is disabled and blanked, so
// that no position is saved for a method without one. While loading the choice is left alone. The
// blanking is silent because the method change has already marked the spot.
void Cho_G_Kasyo::applyMethodRule()
{
    const bool lake = Cmb_Houho->currentIndex() == kLakeMethod;
    Label1_5->setEnabled(lake);
    Combo3->setEnabled(lake);
    if (!lake && !loading_) {
        const QSignalBlocker b(Combo3);
        Combo3->setCurrentIndex(-1);
    }
}

// Each free text is allowed when its combo stands on その他 or keeps an unlisted code. With the wind
// at index 4 Text2 is enabled; at index 3 it is emptied and disabled. Weather works the same way
// with index 5 and Text1.
void Cho_G_Kasyo::applyOtherRules()
{
    // A kept code the list does not offer leaves the text beside it as stored.
    const auto kept = [this](const QComboBox* c) { return unlisted_ && unlisted_->Keeps(c); };
    const bool weather = Combo1->currentIndex() == kBirdSpotWeatherOther || kept(Combo1);
    if (!weather) Text1->clear();
    Text1->setEnabled(weather);
    Label10_1->setEnabled(weather);
    const bool wind = Combo2->currentIndex() == kWindOther || kept(Combo2);
    if (!wind) Text2->clear();
    Text2->setEnabled(wind);
    Label1_13->setEnabled(wind);
}

// Copies record_ to the controls. The combos are set with signals blocked, so the states that
// depend on them are set here step by step, and the order of these steps matters.
void Cho_G_Kasyo::ShowSpot()
{
    const BirdSpotRecord& r = record_;
    selectByData(Cmb_Houho, r.方法コード);
    // A stored spot keeps its method (and the key letters that follow it).
    Cmb_Houho->setEnabled(false);
    Chk_Yakan->setChecked(r.夜間調査 != 0);
    selectByData(Combo3, r.ダム湖面位置コード);
    // Done here because the blocked selection does not reach applyMethodRule(). The stored lake
    // position is kept even when the box is disabled.
    const bool lake = Cmb_Houho->currentIndex() == kLakeMethod;
    Label1_5->setEnabled(lake);
    Combo3->setEnabled(lake);
    selectByData(Combo1, r.天候コード);
    selectByData(Combo2, r.風の状況コード);
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    unlisted_->Keep(Combo3, r.ダム湖面位置コード);
    // The codes must be kept before applyOtherRules() runs, since it asks Keeps() whether the text
    // beside a blank combo may stay.
    unlisted_->Keep(Combo1, r.天候コード);
    unlisted_->Keep(Combo2, r.風の状況コード);
    // Runs before the two texts are set: what it clears is the text of the spot shown before, and
    // the stored texts then go in as they were read.
    applyOtherRules();
    Text1->setText(r.天候その他);
    Text2->setText(r.風の状況その他);
    imD_Tyosa[0]->SetStoredValue(Value(r.調査年月日1));
    imD_Tyosa[1]->SetStoredValue(Value(r.調査年月日2));
    imT_Tyosa[0]->SetStoredValue(Value(r.調査時刻1));
    imT_Tyosa[1]->SetStoredValue(Value(r.調査時刻2));
    Txt_Tokki->setText(r.特記事項);
    ImNumber2->SetStoredValue(r.気温);
    Txt_GISLinkKey->setText(r.GISリンクキー);
    SS_Tanto->ShowEntries(r.staff);
    Command3->setEnabled(SS_Tanto->LastStaffRow() > 0);
}

// Prepares the fields for a spot without a stored row. This is where the method combo is enabled
// again; ShowSpot() and SaveSpot() lock it.
void Cho_G_Kasyo::ClearSpot()
{
    for (QComboBox* c : {Cmb_Houho, Combo3, Combo1, Combo2}) {
        const QSignalBlocker b(c);
        c->setCurrentIndex(-1);
    }
    Cmb_Houho->setEnabled(true);
    Label1_5->setEnabled(false);
    // Has to precede applyOtherRules() below, or a code kept from the last spot would leave its
    // text box enabled.
    unlisted_->Clear();
    Combo3->setEnabled(false);
    Chk_Yakan->setChecked(false);
    for (QLineEdit* e : {Text1, Text2, Txt_Tokki, Txt_GISLinkKey}) e->clear();
    for (int i = 0; i < 2; ++i) {
        imD_Tyosa[i]->SetStoredValue(Value());
        imT_Tyosa[i]->clear();
    }
    // Null and not 0, because 0 is a valid temperature.
    ImNumber2->SetStoredValue(Value::null());
    SS_Tanto->ClearEntries();
    Command3->setEnabled(false);
    applyOtherRules();
}

// Stops at the first failed check. The method comes first because it cannot be changed once the
// spot is saved.
bool Cho_G_Kasyo::CheckInput()
{
    if (!RequireText(Cmb_Houho)) return false;
    if (!CheckDatePeriod(imD_Tyosa[0], true, imD_Tyosa[1], false, true)) return false;
    return SS_Tanto->CheckEntries();
}

// Builds a fresh record and replaces record_ when all fields were read. If a field raises VbError
// the message is shown and record_ stays unchanged.
bool Cho_G_Kasyo::CollectInput()
{
    try {
        BirdSpotRecord r;
        // Carried over by hand, as the fresh record has no key and the key box is display only.
        r.GISリンクキー = record_.GISリンクキー;
        r.方法コード = ComboCode(Cmb_Houho);
        r.夜間調査 = Chk_Yakan->isChecked() ? 1 : 0;
        // As with weather and wind below, a stored code the list does not offer is returned
        // unchanged instead of being lost to the blank combo.
        r.ダム湖面位置コード = unlisted_->Code(Combo3);
        r.天候コード = unlisted_->Code(Combo1);
        r.天候その他 = Text1->text();
        r.調査年月日1 = HalfWidthDigits(imD_Tyosa[0]->text());
        r.調査年月日2 = HalfWidthDigits(imD_Tyosa[1]->text());
        r.調査時刻1 = HalfWidthDigits(imT_Tyosa[0]->text());
        r.調査時刻2 = HalfWidthDigits(imT_Tyosa[1]->text());
        r.特記事項 = Txt_Tokki->text();
        r.気温 = ImNumber2->GetValue();
        r.風の状況コード = unlisted_->Code(Combo2);
        r.風の状況その他 = Text2->text();
        r.staff = SS_Tanto->CollectEntries();
        record_ = r;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Stores record_ under the current keys, so CollectInput() must have run. What follows happens on
// success alone: the key is shown, the staff count as stored and the method is locked.
bool Cho_G_Kasyo::SaveSpot()
{
    if (!SaveBirdSpot(SurveyContext.業務コード, district_, round_, spot_, record_)) return false;
    Txt_GISLinkKey->setText(record_.GISリンクキー);
    SS_Tanto->MarkStored(record_.staff);
    Cmb_Houho->setEnabled(false);
    return true;
}

// Enables 保存 and also 削除, which SS_Kasyo_LeaveCell() turned off if the spot had no stored row.
void Cho_G_Kasyo::MarkChanged()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    SS_Tanto->UpdateRowDeleteButton();
}

// --------------------------------------------------------------------------
// Handlers

void Cho_G_Kasyo::takeRowKeys(int row)
{
    // A row outside the grid leaves the keys as they were.
    if (row < 1 || row > SS_Kasyo->MaxRows()) return;
    district_ = SS_Kasyo->Number(1, row);
    round_ = SS_Kasyo->Number(2, row);
    spot_ = SS_Kasyo->Number(3, row);
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
    SurveyContext.箇所番号 = spot_;
}

// Settles the spot being left, then loads the new one. If LeaveUnit() does not let the move go on,
// nothing of the new row is touched and cancel tells the caller.
void Cho_G_Kasyo::SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel)
{
    if (newRow == -1) return;
    const auto save = [&] {
        // The save must go to the row being left, so its keys are taken again before the fields
        // are checked and written.
        if (oldRow > 0) takeRowKeys(oldRow);
        return CheckInput() && CollectInput() && SaveSpot();
    };
    if (!LeaveUnit(save, [this] { ColourSpotList(); }, cancel)) return;
    if (SS_Kasyo->MaxRows() > 0) takeRowKeys(newRow);
    // InitForm() gets here with loading_ already set. Restoring the old value, not false, keeps
    // the rest of its set-up from counting as edits.
    const bool wasLoading = loading_;
    loading_ = true;
    SS_Tanto->SetLoading(true);
    int32_t tableNo = -1;
    SS_Tanto->TableNumber(tableNo);
    const bool stored = LoadSpot();
    if (stored) ShowSpot();
    else ClearSpot();
    SS_Tanto->SetLoading(false);
    // A spot that is listed but not stored has nothing to delete yet. 保存 goes off below because
    // the fields now match what was loaded.
    Command1[2]->setEnabled(stored);
    Command1[0]->setEnabled(false);
    loading_ = wasLoading;
    ShowDistrictLineOf(LblRiver, Label2[2], Label2[3], dam_, units_.districts, SS_Kasyo->DistrictOfRow(newRow));
}

void Cho_G_Kasyo::Command2_Click()
{
    int32_t district = 0, round = 0, spot = 0;
    bool ok = false;
    // A dialog that was set takes precedence; otherwise the list asks for the new spot itself.
    if (AddSpotDialog& dialog = addDialog()) ok = dialog(this, units_.SpotDialogList(), district, round, spot);
    else ok = units_.AskNewSpot(this, district, round, spot);
    // Ends without a change when the dialog was cancelled, the spot number is not positive or the
    // list does not accept the spot.
    if (!ok || spot <= 0 || !units_.AddSpot(district, round, spot)) return;
    // The keys are remembered, not just the row, because the refill can move it: a spot inserted
    // above row 3 makes that row 4.
    const int remembered = SS_Kasyo->ActiveRow();
    const int32_t oldD = remembered >= 1 ? SS_Kasyo->Number(1, remembered) : 0;
    const int32_t oldR = remembered >= 1 ? SS_Kasyo->Number(2, remembered) : 0;
    const int32_t oldS = remembered >= 1 ? SS_Kasyo->Number(3, remembered) : 0;
    ShowSpotList();
    ColourSpotList();
    const int oldRow = remembered >= 1 ? FindRow(oldD, oldR, oldS) : -1;
    const int newRow = FindRow(district, round, spot);
    bool cancel = false;
    // Called by hand so that unsaved edits of the old spot are settled before the new one is
    // shown, just as when the user changes rows. Without an old row, -1 tells it there is none to
    // take keys from.
    SS_Kasyo_LeaveCell(oldRow > 0 ? oldRow : -1, newRow, cancel);
    // A cancelled move puts the cursor back on the old spot at its new place, and the keys are
    // then taken from it.
    SS_Kasyo->SetActiveQuietly(4, cancel && oldRow > 0 ? oldRow : newRow);
    if (cancel && oldRow > 0) takeRowKeys(oldRow);
}

void Cho_G_Kasyo::Command3_Click()
{
    int32_t tableNo = -1;
    // Looked up first because staffKey() uses the grid's last table number.
    SS_Tanto->TableNumber(tableNo);
    if (SS_Tanto->DeleteActiveRow(staffKey())) Command1[0]->setEnabled(true);
}

void Cho_G_Kasyo::Command1_Click(int index)
{
    Hourglass wait;
    // Save and delete work on the member keys, so they are brought in line with the active row
    // before either starts.
    if (SS_Kasyo->MaxRows() > 0) takeRowKeys(SS_Kasyo->ActiveRow());
    switch (index) {
    case 0:
        if (!CheckInput() || !CollectInput()) return;
        // A failed save keeps 保存 enabled with the edits on screen.
        if (SaveSpot()) {
            ColourSpotList();
            Command1[0]->setEnabled(false);
            Command1[2]->setEnabled(true);
        }
        break;
    case 1: close(); break;
    case 2: {
        if (SS_Kasyo->MaxRows() == 0) return;
        // Copies, so that the question, the delete and the removal from the list name the same
        // spot whatever happens to the members in between.
        const int32_t d = district_, r = round_, s = spot_;
        if (!ConfirmParentDelete(SurveyParent::Spot(QStringLiteral("T_鳥類調査箇所"), SurveyContext.業務コード, d, r, s),
                                 QStringLiteral("調査地区[") + QString::number(d) + QStringLiteral("]の調査回[") + QString::number(r) +
                                     QStringLiteral("]の箇所番号[") + QString::number(s) + QStringLiteral("]を削除します。"),
                                 QStringLiteral("削除")))
            return;
        if (!DeleteBirdSpot(SurveyContext.業務コード, d, r, s)) return;
        // The list follows the database: a failed delete has returned above and the spot stays
        // listed.
        units_.RemoveSpot(d, r, s);
        ShowSpotList();
        ColourSpotList();
        // The edits on screen belonged to the deleted spot, so 保存 is turned off before another row
        // is selected.
        Command1[0]->setEnabled(false);
        if (SS_Kasyo->MaxRows() > 0) {
            SS_Kasyo->Select(1, 4);
        } else {
            ClearSpot();
            Command1[2]->setEnabled(false);
        }
        break;
    }
    default: break;
    }
}

}  // namespace fendle
