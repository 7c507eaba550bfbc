/*
 * Edits one survey round of a dam lake: it builds the lake fields into the inherited frame, then
 * loads, shows, checks, saves and deletes the round. The record rec_ stands between database and
 * screen: LoadRound fills it and ShowRound displays it, while ReadRoundFields takes it back from
 * the fields and SaveRound writes it. The project code in SurveyContext together with district_
 * and round_ picks the row, and the staff and temperature profile rows hang on the same three
 * values. Staff rows also need tableNo_, so readTableNumber has to run before staffKey is used.
 * Save and delete each work inside one transaction, so the round and its dependent rows change
 * together or not at all.
 */
#include "entry/fish/FishLakeRoundForm.h"

#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCodes.h"
#include "platform/text/MeasuredValues.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

using vb::CLng;

namespace {

// The first three tables share the key columns in kKeyWhere, and so does the staff table, which is
// why one condition serves the reads, the update and the deletes.
const QString kRoundTable = QStringLiteral("T_魚類調査回_ダム湖");
const QString kFishLakeRoundSpotTable = QStringLiteral("T_魚類調査箇所_ダム湖");
const QString kProfileTable = QStringLiteral("T_魚類調査回状況");
const QString kFishLakeRoundStaffTable = QStringLiteral("T_調査担当者一覧");
// Takes three parameters in the order project, district, round. The leading blank lets it follow a
// table name or a SET list directly, and a further condition added behind it needs its parameter
// after these three.
const QString kKeyWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");

// Looks up AppDb.InputDb at each call instead of keeping a reference, so the pointer must be set
// before a round is saved.
Database& fishLakeRoundInputDb() { return *AppDb.InputDb; }

// -1, or a code no entry carries, leaves no selection (never the choice of
// the round shown before).
void fishLakeRoundSelectCode(QComboBox* c, int32_t code) { c->setCurrentIndex(code == -1 ? -1 : c->findData(static_cast<int>(code))); }

}  // namespace

// The base constructor has finished before this body runs, so the frame that buildLake looks up
// must already exist by then, and the table names set here cannot influence what the base
// constructor did. Nothing is read from the database here; that waits for Form_Load.
Gyo_G_Kai_Dam::Gyo_G_Kai_Dam(QWidget* parent) : Gyo_G_Kai(parent)
{
    setObjectName(QStringLiteral("Gyo_G_Kai_Dam"));
    roundTable_ = kRoundTable;
    districtTable_ = QStringLiteral("T_魚類調査地区");
    periodTable_ = QStringLiteral("T_魚類時期設定_ダム湖");
    flag_ = 1;
    buildLake();
}

// Adds the lake's fields below the inherited ones, with row counting the grid line in use. Widgets
// have to exist before the connections at the end, which take their pointers by value.
void Gyo_G_Kai_Dam::buildLake()
{
    // The frame is found by its object name and its layout is cast without a check, so the base
    // class has to keep the name Frame1 and a QGridLayout in it.
    auto* frame = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    auto* fields = static_cast<QGridLayout*>(frame->layout());
    // Row 1 gives up its stretch because fields now go there; the stretch is set again on the last
    // row, so spare height goes to the staff and profile grids instead of opening a gap between
    // the fields.
    fields->setRowStretch(1, 0);
    int row = 1;
    auto label = [&](const QString& t, int r, int c) { fields->addWidget(new QLabel(t, frame), r, c); };
    AddDateTimeRows(frame, fields, row, imDate1, imTime1);
    // Shared by the four measured values, so a change of the range here applies to air
    // temperature, depth, transparency and pH alike. The lower bound is negative, which an air
    // temperature in winter needs.
    auto number = [&](const QString& name, const QString& format) {
        auto* n = new NumberEdit(frame);
        n->setObjectName(name);
        n->SetFormat(format);
        n->SetRange(-9999.9, 99999.9);
        return n;
    };
    ImNumber6 = number(QStringLiteral("ImNumber6"), QStringLiteral("###0.0"));
    label(QStringLiteral("気温"), row, 0);
    fields->addWidget(ImNumber6, row, 1);
    label(QStringLiteral("℃"), row, 2);
    ++row;
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Text4 = new QLineEdit(frame);
    Text4->setObjectName(QStringLiteral("Text4"));
    label(QStringLiteral("天候"), row, 0);
    fields->addWidget(Combo1, row, 1);
    label(QStringLiteral("天候その他"), row, 2);
    fields->addWidget(Text4, row, 3);
    ++row;
    Combo2 = new QComboBox(frame);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Text2 = new QLineEdit(frame);
    Text2->setObjectName(QStringLiteral("Text2"));
    label(QStringLiteral("風の状況"), row, 0);
    fields->addWidget(Combo2, row, 1);
    label(QStringLiteral("風の状況その他"), row, 2);
    fields->addWidget(Text2, row, 3);
    ++row;
    ImNumber1 = number(QStringLiteral("ImNumber1"), QStringLiteral("###0.0"));
    imNumber3 = number(QStringLiteral("imNumber3"), QStringLiteral("###0.0"));
    imNumber4 = number(QStringLiteral("imNumber4"), QStringLiteral("###0.0"));
    // The units the lake field sheet heads these values with.
    label(QStringLiteral("水深 m"), row, 0);
    fields->addWidget(ImNumber1, row, 1);
    label(QStringLiteral("透明度 m"), row, 2);
    fields->addWidget(imNumber3, row, 3);
    ++row;
    label(QStringLiteral("pH"), row, 0);
    fields->addWidget(imNumber4, row, 1);
    Combo6 = new QComboBox(frame);
    Combo6->setObjectName(QStringLiteral("Combo6"));
    label(QStringLiteral("底質性状"), row, 2);
    fields->addWidget(Combo6, row, 3);
    ++row;
    Text1 = new QLineEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    label(QStringLiteral("特記事項"), row, 0);
    fields->addWidget(Text1, row, 1, 1, 3);
    ++row;

    // The frame comes with its grid and delete button ready made; the three members point at those
    // parts so that the connections and the enabling code can reach them.
    const StaffFrame staff = MakeStaffFrame(frame, kRoundTable);
    FraStaff = staff.box;
    SS_Tanto = staff.grid;
    Command3 = staff.rowDelete;
    fields->addWidget(FraStaff, row, 0, 1, 2);

    FraProfile = new QGroupBox(QStringLiteral("水温鉛直分布（刺網設置時）"), frame);
    auto* profileLayout = new QVBoxLayout(FraProfile);
    vaSpread1 = new TemperatureProfileGrid(FraProfile);
    profileLayout->addWidget(vaSpread1);
    Command4 = new QPushButton(QStringLiteral("行削除"), FraProfile);
    Command4->setObjectName(QStringLiteral("Command4"));
    SetButtonPicture(Command4, PictureStore::RowDeleteButton);
    profileLayout->addWidget(Command4);
    // The grid is given its button so that its UpdateRowDeleteButton, called from
    // updateRowDeleteButtons, has something to act on.
    vaSpread1->SetRowDeleteButton(Command4);
    fields->addWidget(FraProfile, row, 2, 1, 2);
    fields->setRowStretch(row, 1);

    // The Delete key empties the weather, wind and sediment choices.
    SetClearOnDelete({Combo1, Combo2, Combo6});
    // Has to be created before the combos are connected, since their handlers run applyOtherRules,
    // which asks it about kept codes. The second callback reads loading_ at the time of the call,
    // so it follows the flag through set-up and ShowRound.
    unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
    // Weather and wind pass applyOtherRules because a kept code also keeps the text field beside
    // the combo open. The sediment combo has no such text and needs no callback.
    unlisted_->Watch({Combo1, Combo2}, [this] { applyOtherRules(); });
    unlisted_->Watch({Combo6});
    // currentIndexChanged also fires when code changes the index, not just on a user's choice.
    // Code that fills or sets these combos therefore blocks their signals, or showing a round
    // would clear texts and mark it edited.
    for (QComboBox* c : {Combo1, Combo2, Combo6}) {
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            applyOtherRules();
            MarkEdited();
        });
    }
    // textEdited fires for typing but not for setText, so ShowRound can put stored texts into
    // these fields without marking the round as edited.
    for (QLineEdit* e : {static_cast<QLineEdit*>(imDate1[0]), static_cast<QLineEdit*>(imDate1[1]), static_cast<QLineEdit*>(imTime1[0]),
                         static_cast<QLineEdit*>(imTime1[1]), static_cast<QLineEdit*>(ImNumber6), Text4, Text2, Text1,
                         static_cast<QLineEdit*>(ImNumber1), static_cast<QLineEdit*>(imNumber3), static_cast<QLineEdit*>(imNumber4)})
        connect(e, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    connect(SS_Tanto, &SS_Tanto::StaffEdited, this, [this] { MarkEdited(); });
    connect(vaSpread1, &TemperatureProfileGrid::ProfileEdited, this, [this] { MarkEdited(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    resize(980, 640);
}

// Replaces the inherited set-up and does not call it.
void Gyo_G_Kai_Dam::Form_Load()
{
    // One set-up: the lake one on the lake tables (never the river-type one
    // first, which would read the first round twice).
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    InitDamRoundForm();
}

// --------------------------------------------------------------------------
// Set-up

void Gyo_G_Kai_Dam::InitDamRoundForm()
{
    // Stays set until the first round is on screen. ShowRound restores the value it found, so a
    // call made during set-up does not switch the flag off early.
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(SurveyContext.業務コード));
    Label2[1]->setText(SurveyContext.業務名);
    Label2[4]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    SurveyContext.調査回 = 1;
    {
        // The blockers last to the end of this block, covering the fills and the index resets;
        // after it the combos report changes again.
        const QSignalBlocker b3(Combo3), b1(Combo1), b2(Combo2), b6(Combo6);
        FillProjectSeasonComboDam(Combo3);
        Combo3->setCurrentIndex(-1);
        FillWeatherCombo(Combo1);
        Combo1->setCurrentIndex(-1);
        Combo2->clear();
        const auto& wind = MasterCacheLists.風の状況マスタ;
        // The cached list is read from element 1, so combo index and list position differ by one:
        // wind[5] becomes item 4, the index applyOtherRules tests for the wind text.
        for (int i = 1; i <= UBound(wind); ++i) Combo2->addItem(wind[i].Name, static_cast<int>(wind[i].Code));
        // Qt selects the first item when one is added to an empty combo, so the selection has to
        // be taken away again after the fill.
        Combo2->setCurrentIndex(-1);
        FillBedMaterialCombo(Combo6);
        Combo6->setCurrentIndex(-1);
    }
    // The blocked signals did not run this rule. With both combos at -1 it empties and disables
    // the two texts.
    applyOtherRules();

    // The project's staff give the names offered in the staff grid; a lake
    // round takes any name typed as well.
    SS_Tanto->Prepare(ReadProjectStaff(CurrentGyomu.業務コード), fendle::SS_Tanto::Names::ListOrTyped);

    LoadRiverDistrictEntries();
    // The round list must be built before MaxRows is asked below, because that count decides
    // between showing the first round and an empty, disabled form.
    BuildDamRoundLists();
    if (SS_Kai->MaxRows() > 0) {
        enableInputs(true);
        selectRow(1);
    } else {
        // ClearRoundFields goes through ShowRound, which needs the combos filled and unlisted_ in
        // place; both are done by now.
        ClearRoundFields();
        enableInputs(false);
        showHeader(0);
    }
    loading_ = false;
}

// Text4 and Text2 are not in the list because their state depends on the weather and wind choices.
// When turning on, the combos must be enabled first, since applyOtherRules tests isEnabled on
// them. When turning off, the two texts are disabled but keep their contents.
void Gyo_G_Kai_Dam::enableInputs(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Combo3, imDate1[0], imDate1[1], imTime1[0], imTime1[1], ImNumber6, Combo1, Combo2, Text1,
                                                      ImNumber1, imNumber3, imNumber4, Combo6, FraStaff, FraProfile})
        w->setEnabled(on);
    if (on) applyOtherRules();
    else {
        Text4->setEnabled(false);
        Text2->setEnabled(false);
    }
}

// Keeps the two free texts in step with their combos. Moving the weather from index 5 to index 2,
// for example, makes weatherOther false, so Text4 is emptied and disabled; what was typed there
// does not come back when index 5 is chosen again.
void Gyo_G_Kai_Dam::applyOtherRules()
{
    // "その他" is the sixth weather item and the fifth wind item; a kept code
    // the list does not offer leaves the text beside it as stored.
    const auto kept = [this](const QComboBox* c) { return unlisted_ && unlisted_->Keeps(c); };
    const bool weatherOther = Combo1->currentIndex() == 5 || kept(Combo1);
    const bool windOther = Combo2->currentIndex() == 4 || kept(Combo2);
    if (!weatherOther) Text4->clear();
    if (!windOther) Text2->clear();
    // The text also follows its combo's enabled state, so a disabled form does not leave an open
    // text field behind.
    Text4->setEnabled(weatherOther && Combo1->isEnabled());
    Text2->setEnabled(windOther && Combo2->isEnabled());
}

// Needed after rows were shown or deleted, as the grids do not hold the same rows as before.
void Gyo_G_Kai_Dam::updateRowDeleteButtons()
{
    SS_Tanto->UpdateRowDeleteButton();
    vaSpread1->UpdateRowDeleteButton();
}

// The staff table is shared with other kinds of survey unit, so tableNo_ is part of the key that
// tells this round's staff apart. It must have been filled by readTableNumber first.
StaffKey Gyo_G_Kai_Dam::staffKey() const
{
    // The round's staff have no spot.
    return StaffKey::Unit(SurveyContext.業務コード, district_, round_, 0, tableNo_);
}

// Needs no table number, unlike the staff key: project, district and round are enough to find the
// profile rows, as the delete in DeleteRound also shows.
ProfileKey Gyo_G_Kai_Dam::profileKey() const { return ProfileKey{kProfileTable, SurveyContext.業務コード, district_, round_}; }

// Puts the number into tableNo_ and reports whether that worked. SaveRound and DeleteRound stop on
// false before they open a transaction.
bool Gyo_G_Kai_Dam::readTableNumber() { return SS_Tanto->TableNumber(tableNo_); }

// --------------------------------------------------------------------------
// One round

bool Gyo_G_Kai_Dam::LoadRound()
{
    // Emptied before the query so that a missing row or a failed open leaves an empty record and
    // not the values of the round loaded before.
    season_ = -1;
    rec_ = LakeRoundRecord{};
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(kRoundTable, rs, QStringLiteral("SELECT * FROM ") + kRoundTable + kKeyWhere, false, kRsReadOnly, key)) return false;
        // A round without a row returns false without a message, whereas a VbError is shown to the
        // user before false is returned.
        if (rs->Eof()) {
            CloseRecordset(rs);
            return false;
        }
        auto f = [&](const char* name) { return rs->Fields(QString::fromUtf8(name)); };
        // A code that is null in the table becomes -1, the same value that fishLakeRoundSelectCode
        // turns into no selection.
        rec_.季節コード = f("季節コード").LngOr(-1);
        rec_.調査年月日1 = f("調査年月日1").StrOr();
        rec_.調査年月日2 = f("調査年月日2").StrOr();
        rec_.調査時刻1 = f("調査時刻1").StrOr();
        rec_.調査時刻2 = f("調査時刻2").StrOr();
        rec_.気温 = StoredMeasure(f("気温").Value());
        rec_.天候コード = f("天候コード").LngOr(-1);
        rec_.天候その他 = f("天候その他").StrOr();
        rec_.風の状況コード = f("風の状況コード").LngOr(-1);
        rec_.風の状況その他 = f("風の状況その他").StrOr();
        rec_.特記事項 = f("特記事項").StrOr();
        rec_.水深 = StoredMeasure(f("水深").Value());
        rec_.透明度 = StoredMeasure(f("透明度").Value());
        rec_.pH = StoredMeasure(f("pH").Value());
        rec_.河床材料コード = f("河床材料コード").LngOr(-1);
        CloseRecordset(rs);
        season_ = rec_.季節コード;
        // staffKey uses tableNo_, so the lookup comes before the staff are read.
        readTableNumber();

        rec_.staff = ReadStaff(staffKey());
        rec_.profile = ReadProfile(profileKey());
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Puts rec_ on screen without changing it. It serves loaded rounds and, through ClearRoundFields,
// the empty record too. The order matters: codes are selected, unlisted codes are kept, inputs are
// enabled, and the texts come after that.
void Gyo_G_Kai_Dam::ShowRound()
{
    // The earlier value is put back at the end instead of false, because InitDamRoundForm may
    // already be loading when this runs.
    const bool wasLoading = loading_;
    loading_ = true;
    {
        // Without the blockers, selecting a stored code would run the edit handlers and mark a
        // round as edited that was merely opened.
        const QSignalBlocker b1(Combo1), b2(Combo2), b6(Combo6);
        fishLakeRoundSelectCode(Combo1, rec_.天候コード);
        fishLakeRoundSelectCode(Combo2, rec_.風の状況コード);
        fishLakeRoundSelectCode(Combo6, rec_.河床材料コード);
    }
    ShowSeason(rec_.季節コード);
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    unlisted_->Keep(Combo1, rec_.天候コード);
    // Has to come before enableInputs, whose applyOtherRules asks whether a code is kept;
    // otherwise the combo would look empty and its text field would be disabled.
    unlisted_->Keep(Combo2, rec_.風の状況コード);
    unlisted_->Keep(Combo6, rec_.河床材料コード);
    // A round added to an empty list turns the inputs on; a list emptied by a delete turns them off.
    enableInputs(SS_Kai->MaxRows() > 0);
    imDate1[0]->SetStoredValue(Value(rec_.調査年月日1));
    imDate1[1]->SetStoredValue(Value(rec_.調査年月日2));
    imTime1[0]->SetStoredValue(Value(rec_.調査時刻1));
    imTime1[1]->SetStoredValue(Value(rec_.調査時刻2));
    ImNumber6->SetStoredValue(rec_.気温);
    // Set after enableInputs on purpose: the rule run there empties this field when the weather is
    // not the sixth item, so a text set earlier could be lost from the screen.
    Text4->setText(rec_.天候その他);
    Text2->setText(rec_.風の状況その他);
    Text1->setText(rec_.特記事項);
    ImNumber1->SetStoredValue(rec_.水深);
    imNumber3->SetStoredValue(rec_.透明度);
    imNumber4->SetStoredValue(rec_.pH);

    SS_Tanto->ShowEntries(rec_.staff);
    vaSpread1->ShowEntries(rec_.profile);
    loading_ = wasLoading;
    updateRowDeleteButtons();
}

// Shows an empty record first and then lets the base class clear its own fields. The two delete
// buttons are disabled last because ShowRound updates their state itself.
void Gyo_G_Kai_Dam::ClearRoundFields()
{
    rec_ = LakeRoundRecord{};
    ShowRound();
    Gyo_G_Kai::ClearRoundFields();
    Command3->setEnabled(false);
    Command4->setEnabled(false);
}

// Stops at the first check that fails, in the order season, dates, staff, so the later ones do not
// run. It changes nothing in rec_.
bool Gyo_G_Kai_Dam::CheckRoundInput()
{
    if (!RequireSeason()) return false;
    if (!CheckDatePeriod(imDate1[0], true, imDate1[1], false, true)) return false;
    return SS_Tanto->CheckEntries();
}

// Collects into a local record and assigns rec_ and season_ after the last field was read. If a
// VbError comes up halfway, both still hold their former values.
bool Gyo_G_Kai_Dam::ReadRoundFields()
{
    try {
        LakeRoundRecord r;
        r.季節コード = ChosenSeason();
        r.調査年月日1 = HalfWidthDigits(imDate1[0]->text());
        r.調査年月日2 = HalfWidthDigits(imDate1[1]->text());
        r.調査時刻1 = HalfWidthDigits(imTime1[0]->text());
        r.調査時刻2 = HalfWidthDigits(imTime1[1]->text());
        r.気温 = ImNumber6->GetValue();
        // Asks unlisted_ and not the combo, because a kept code shows no selection there. Taking
        // the combo's own value would replace a stored code the list does not offer.
        r.天候コード = unlisted_->Code(Combo1);
        r.天候その他 = Text4->text();
        r.風の状況コード = unlisted_->Code(Combo2);
        r.風の状況その他 = Text2->text();
        r.特記事項 = Text1->text();
        r.水深 = ImNumber1->GetValue();
        r.透明度 = imNumber3->GetValue();
        r.pH = imNumber4->GetValue();
        r.河床材料コード = unlisted_->Code(Combo6);
        r.staff = SS_Tanto->CollectEntries();
        r.profile = vaSpread1->CollectEntries();
        rec_ = r;
        season_ = r.季節コード;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Writes rec_, not the fields on screen, so ReadRoundFields has to run before it. A failure at any
// step throws, shows its message and returns false with the transaction uncommitted.
bool Gyo_G_Kai_Dam::SaveRound()
{
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    try {
        // Checked before the transaction starts, since WriteStaff needs the number in its key.
        if (!readTableNumber()) throw VbError(3021, QStringLiteral("テーブル名称マスタにT_魚類調査回_ダム湖がありません。"));
        WorkspaceTransaction tx;
        tx.require();
        RecordsetPtr rs;
        // A table that cannot be opened is a failed save, never a quiet success.
        if (!OpenRecordset(kRoundTable, rs, QStringLiteral("SELECT * FROM ") + kRoundTable + kKeyWhere, false, kRsReadOnly, key))
            throw VbError(3021, kRoundTable + QStringLiteral("を開けませんでした。"));
        // Decides between UPDATE and INSERT. The lookup is made inside the transaction that does
        // the writing, and the recordset is closed before the row is written.
        const bool exists = !rs->Eof();
        CloseRecordset(rs);
        // The order has to match both the column list and the SET list, as the values are bound by
        // position. A new column means a change in all three and one more placeholder in the
        // INSERT.
        const SqlParams values = {Value(static_cast<int>(rec_.季節コード)), TextOrNull(rec_.調査年月日1), TextOrNull(rec_.調査年月日2),
                                  TextOrNull(rec_.調査時刻1), TextOrNull(rec_.調査時刻2), rec_.気温,
                                  Value(static_cast<int>(rec_.天候コード)), TextOrNull(rec_.天候その他),
                                  Value(static_cast<int>(rec_.風の状況コード)), TextOrNull(rec_.風の状況その他), TextOrNull(rec_.特記事項),
                                  rec_.水深, rec_.透明度, rec_.pH, Value(static_cast<int>(rec_.河床材料コード))};
        const QString cols = QStringLiteral("季節コード, 調査年月日1, 調査年月日2, 調査時刻1, 調査時刻2, 気温, 天候コード, 天候その他, 風の状況コード, "
                                            "風の状況その他, 特記事項, 水深, 透明度, pH, 河床材料コード");
        long written = 0;
        if (exists) {
            SqlParams p = values;
            // The key goes last here because the WHERE clause follows the SET list: 15 values and
            // then 3 key parts. The INSERT names the key columns first, so there the same 18
            // parameters start with the key.
            p.insert(p.end(), key.begin(), key.end());
            written = fishLakeRoundInputDb().Execute(QStringLiteral("UPDATE ") + kRoundTable +
                                            QStringLiteral(" SET 季節コード = ?, 調査年月日1 = ?, 調査年月日2 = ?, 調査時刻1 = ?, 調査時刻2 = ?, 気温 = ?, "
                                                           "天候コード = ?, 天候その他 = ?, 風の状況コード = ?, 風の状況その他 = ?, 特記事項 = ?, "
                                                           "水深 = ?, 透明度 = ?, pH = ?, 河床材料コード = ?") +
                                            kKeyWhere,
                                        p);
        } else {
            SqlParams p = key;
            p.insert(p.end(), values.begin(), values.end());
            written = fishLakeRoundInputDb().Execute(QStringLiteral("INSERT INTO ") + kRoundTable + QStringLiteral(" (業務コード, 調査地区, 調査回, ") + cols +
                                            QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                        p);
        }
        // Exactly one row must be affected. With 0 the round was not stored, and staff and profile
        // rows written next would belong to no round.
        if (written != 1) throw VbError(3021, QStringLiteral("調査回の行を書き込めませんでした。"));

        // Staff and profile rows are written again in grid order, numbered 1 … n.
        WriteStaff(staffKey(), rec_.staff);
        WriteProfile(profileKey(), rec_.profile);
        if (!MarkTableUpdated(kRoundTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        // The lake spot belongs to the save: without it nothing is kept.
        if (!EnsureLakeSpot()) throw VbError(3021, kFishLakeRoundSpotTable + QStringLiteral("を書き込めませんでした。"));
        tx.commit();
        // The stored numbers are the rows' positions from now on.
        SS_Tanto->MarkStored(rec_.staff);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Sees to it that the round has spot 1 and can be repeated: the first save inserts the row, later
// ones find it and return at once. SaveRound calls it before its commit, so the spot is part of
// that transaction and a false result cancels the save.
bool Gyo_G_Kai_Dam::EnsureLakeSpot()
{
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    try {
        if (CLng(fishLakeRoundInputDb().Scalar(QStringLiteral("SELECT Count(*) FROM ") + kFishLakeRoundSpotTable + kKeyWhere + QStringLiteral(" AND 箇所番号 = 1"), key)) > 0)
            return true;
        QString gis;
        // A new spot needs its link key before it can be inserted; a failed call or an empty key
        // ends here with no row written.
        if (!NewGisLinkKey(kFishLakeRoundSpotTable, gis, -1, SurveyContext.業務コード, district_, round_, 1, -1, -1, -1, QString()) || gis.isEmpty())
            return false;
        if (fishLakeRoundInputDb().Execute(QStringLiteral("INSERT INTO ") + kFishLakeRoundSpotTable + QStringLiteral(" (業務コード, 調査地区, 調査回, 箇所番号, GISリンクキー) VALUES (?, ?, ?, 1, ?)"),
                              {key[0], key[1], key[2], Value(gis)}) != 1)
            return false;
        return MarkTableUpdated(kFishLakeRoundSpotTable, -1);
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Works on the district and round passed in, not on district_ and round_, so those members need
// not point at the round being deleted.
bool Gyo_G_Kai_Dam::DeleteRound(int32_t district, int32_t round)
{
    const Value p(static_cast<int>(SurveyContext.業務コード));
    const Value d(static_cast<int>(district));
    const Value r(static_cast<int>(round));
    const SqlParams key = {p, d, r};
    try {
        if (!readTableNumber()) throw VbError(3021, QStringLiteral("テーブル名称マスタにT_魚類調査回_ダム湖がありません。"));
        WorkspaceTransaction tx;
        tx.require();
        // Every step or none: the first failure rolls all of them back.
        auto step = [&](const QString& table, const QString& query, const SqlParams& params, int32_t stamp) {
            // Turns a false result into an exception, so the sequence below needs no test after
            // every call and cannot go on past a failed table.
            if (!DeleteRecords(table, query, -1, false, stamp, params)) throw VbError(3021, table + QStringLiteral("を削除できませんでした。"));
        };
        step(kRoundTable, QStringLiteral("SELECT * FROM ") + kRoundTable + kKeyWhere, key, -1);
        // Other kinds of survey unit can have staff under the same project, district and round.
        // The table number limits the delete to the staff of this lake round.
        step(kFishLakeRoundStaffTable, QStringLiteral("SELECT * FROM T_調査担当者一覧") + kKeyWhere + QStringLiteral(" AND テーブル番号 = ?"),
             {p, d, r, Value(static_cast<int>(tableNo_))}, -1);
        step(kProfileTable, QStringLiteral("SELECT * FROM T_魚類調査回状況") + kKeyWhere, key, -1);
        step(kFishLakeRoundSpotTable, QStringLiteral("SELECT * FROM ") + kFishLakeRoundSpotTable + kKeyWhere, key, -1);
        // The method and result rows are found by 調査設定ID alone, so the ids must be gathered while
        // the setting rows still exist. The list is complete and the recordset closed before the
        // first of them is deleted.
        std::vector<int32_t> ids;
        RecordsetPtr rs;
        if (!OpenRecordset(QStringLiteral("T_魚類調査設定"), rs, QStringLiteral("SELECT 調査設定ID FROM T_魚類調査設定") + kKeyWhere, false, kRsReadOnly,
                           key))
            throw VbError(3021, QStringLiteral("T_魚類調査設定を開けませんでした。"));
        for (; !rs->Eof(); rs->MoveNext()) ids.push_back(CLng(rs->Fields(QStringLiteral("調査設定ID")).Value()));
        CloseRecordset(rs);
        for (int32_t id : ids) {
            const SqlParams idp = {Value(static_cast<int>(id))};
            // Methods and results go before the setting row they refer to. A round without
            // settings has an empty id list and skips the loop.
            step(QStringLiteral("T_魚類調査方法_ダム湖"), QStringLiteral("SELECT * FROM T_魚類調査方法_ダム湖 WHERE 調査設定ID = ?"), idp, id);
            step(QStringLiteral("T_魚類調査結果_ダム湖"), QStringLiteral("SELECT * FROM T_魚類調査結果_ダム湖 WHERE 調査設定ID = ?"), idp, id);
            step(QStringLiteral("T_魚類調査設定"), QStringLiteral("SELECT * FROM T_魚類調査設定 WHERE 調査設定ID = ?"), idp, -1);
        }
        // every other row that names the round
        if (!TakeRowsNamingParent(SurveyParent::Round(kRoundTable, SurveyContext.業務コード, district, round)))
            throw VbError(3021, QStringLiteral("調査回を削除できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Row deletes: only the stored row with the grid row's own 整列番号 goes; the
// remaining edits wait for the next checked save, which renumbers.

void Gyo_G_Kai_Dam::Command3_Click()
{
    // The round is marked unsaved just when a row was really deleted, but the buttons are
    // refreshed either way. The key is built from the current district_, round_ and tableNo_.
    if (SS_Tanto->DeleteActiveRow(staffKey())) MarkUnsaved();
    updateRowDeleteButtons();
}

void Gyo_G_Kai_Dam::Command4_Click()
{
    // Follows the same pattern for the profile grid, with a key that does not depend on the table
    // number.
    if (vaSpread1->DeleteActiveRow(profileKey(), QString())) MarkUnsaved();
    updateRowDeleteButtons();
}

}  // namespace fendle
