/*
 * Builds the round entry form for benthic surveys, river-type or lake, and moves one round between
 * its tables, a record and the controls. LoadRound fills rec_ from the database and ShowRound puts
 * it on screen; on the way back ReadRoundFields gathers the controls into rec_ and SaveRound
 * writes that record, so a save needs the read before it. The flag lake_ decides which controls
 * exist and which columns and tables are touched. While loading_ is set, controls filled by the
 * code do not count as edits. Saves and lake deletes each run in one transaction.
 */
#include "entry/benthic/BenthicRoundForm.h"

#include "platform/ui/UnlistedCodes.h"
#include "entry/common/FormHeader.h"
#include "platform/text/MeasuredValues.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/NoteEdit.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace fendle {

namespace {

const QString kRiverTable = QStringLiteral("T_底生調査回");
const QString kLakeTable = QStringLiteral("T_底生調査回_ダム湖");
const QString kProfileTable = QStringLiteral("T_底生調査回状況");
const QString kLakeSpotTable = QStringLiteral("T_底生調査箇所_ダム湖");
const QString kSettingTable = QStringLiteral("T_底生調査設定");
const QString kLakeResultTable = QStringLiteral("T_底生調査結果_ダム湖");
// The three marks are bound in the order 業務コード, 調査地区, 調査回. The leading blank lets the text follow
// a table name or a SET list directly, and DeleteRound appends a further AND condition to it.
const QString kKeyWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");

// The sixth weather entry and the third and seventh sediment entries carry
// the dependent fields.
constexpr int kBenthicRoundWeatherOther = 5;
// Both sediment constants are places in the combo counted from 0, not stored codes. An entry added
// to the master before the third one would hand the size range to a different sediment.
constexpr int kSedimentSize = 2;
constexpr int kSedimentOther = 6;

// Looked up on each call, so the input database must be open before a save writes through it.
Database& benthicRoundInputDb() { return *AppDb.InputDb; }

// Selects the entry whose item data is the code; -1 and a code missing from the list both leave
// the combo without a choice. Signals are blocked because the change handlers run the
// dependent-field rules, which could clear a text before the stored code is known to be kept.
void benthicRoundSelectCode(QComboBox* c, int32_t code)
{
    const QSignalBlocker b(c);
    c->setCurrentIndex(code == -1 ? -1 : c->findData(static_cast<int>(code)));
}


// Describes the chosen kind to the base form. Both kinds share the district table, where Flag is 0
// for river-type and 1 for lake districts, matching the number passed here; rounds and period
// settings have separate tables.
RoundFormTables benthicRoundTables(bool lake)
{
    RoundFormTables t{lake ? QStringLiteral("Tei_G_Kai_Dam") : QStringLiteral("Tei_G_Kai"), QStringLiteral("底生回データ入力"),
                      lake ? kLakeTable : kRiverTable, QStringLiteral("T_底生調査地区"),
                      lake ? QStringLiteral("T_底生時期設定_ダム湖") : QStringLiteral("T_底生時期設定"), lake ? 1 : 0, kBunyaBenthos,
                      lake ? kLakeTable : kRiverTable};
    // 追加 offers the shown round's changes before the number dialog: Cancel adds nothing.
    t.askSaveBeforeAdd = true;
    // A planned round shows its period's season; 保存 waits for a change.
    t.preselectsPeriodSeason = true;
    return t;
}

}  // namespace

Tei_G_Kai::Tei_G_Kai(QWidget* parent) : Tei_G_Kai(false, parent) {}

// The base is constructed before lake_ is set, so the tables are picked from the parameter and not
// from the member. buildFields comes afterwards because it needs both lake_ and the frame made by
// the base.
Tei_G_Kai::Tei_G_Kai(bool lake, QWidget* parent)
    : RoundForm(benthicRoundTables(lake), parent),
      lake_(lake)
{
    buildFields();
    ShowTitlePictures();
}

// Adds the fields of this kind to the grid layout of the base form and connects them. Controls of
// the other kind are not created, and the tests on Combo6, ImNumber2, vaSpread1 and Command4 in
// later methods depend on those pointers being null then.
void Tei_G_Kai::buildFields()
{
    auto* frame = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    auto* fields = static_cast<QGridLayout*>(frame->layout());
    // Row 1 now takes fields, so its stretch is removed; the last row receives the stretch at the
    // end and takes up the spare height.
    fields->setRowStretch(1, 0);
    int row = 1;
    auto label = [&](const QString& t, int r, int c) {
        auto* l = new QLabel(t, frame);
        fields->addWidget(l, r, c);
        return l;
    };
    auto number = [&](const QString& name, const QString& format, double lo, double hi) {
        auto* n = new NumberEdit(frame);
        n->setObjectName(name);
        n->SetFormat(format);
        n->SetRange(lo, hi);
        return n;
    };
    auto text = [&](const QString& name, int bytes) {
        auto* t = new QLineEdit(frame);
        t->setObjectName(name);
        SetMaxLength(t, bytes);
        return t;
    };
    AddDateTimeRows(frame, fields, row, imDate1, imTime1);
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Text4 = text(QStringLiteral("Text4"), 20);
    label(QStringLiteral("天候"), row, 0);
    fields->addWidget(Combo1, row, 1);
    label(QStringLiteral("天候その他"), row, 2)->setObjectName(QStringLiteral("LblWeatherOther"));
    fields->addWidget(Text4, row, 3);
    ++row;
    ImNumber6 = number(QStringLiteral("ImNumber6"), QStringLiteral("#0.0"), -99.9, 99.9);
    ImNumber1 = number(QStringLiteral("ImNumber1"), QStringLiteral("#0.0"), -99.9, 99.9);
    label(QStringLiteral("水温"), row, 0);
    fields->addWidget(ImNumber1, row, 1);
    if (lake_) {
        label(QStringLiteral("気温 ℃"), row, 2);
        fields->addWidget(ImNumber6, row, 3);
    } else {
        // One edition shows 電気伝導度, the other 気温; the hidden one keeps what was loaded.
        ImNumber2 = number(QStringLiteral("ImNumber2"), QStringLiteral("######0.0"), 0, 9999999.9);
        // ReadRoundFields repeats this test to decide which of the two boxes is read. The two
        // places must agree, or a hidden box would be read in place of the loaded value.
        const bool dam = AppConfig.Systemflag == 1;
        auto* lc = label(QStringLiteral("電気伝導度 μS/cm"), row, 2);
        fields->addWidget(ImNumber2, row, 3);
        auto* la = label(QStringLiteral("気温 ℃"), row, 4);
        fields->addWidget(ImNumber6, row, 5);
        lc->setVisible(!dam);
        ImNumber2->setVisible(!dam);
        la->setVisible(dam);
        ImNumber6->setVisible(dam);
    }
    ++row;
    if (lake_) {
        ImNumber3 = number(QStringLiteral("ImNumber3"), QStringLiteral("###0.0"), -9999.9, 9999.9);
        ImNumber4 = number(QStringLiteral("ImNumber4"), QStringLiteral("###0.0"), -9999.9, 9999.9);
        ImNumber5 = number(QStringLiteral("ImNumber5"), QStringLiteral("###0.0"), -9999.9, 9999.9);
        label(QStringLiteral("ダムの貯水位 m"), row, 0);
        fields->addWidget(ImNumber3, row, 1);
        label(QStringLiteral("透明度 m"), row, 2);
        fields->addWidget(ImNumber4, row, 3);
        label(QStringLiteral("水深 m"), row, 4);
        fields->addWidget(ImNumber5, row, 5);
        ++row;
        Combo6 = new QComboBox(frame);
        Combo6->setObjectName(QStringLiteral("Combo6"));
        Text6 = text(QStringLiteral("Text6"), 255);
        label(QStringLiteral("底質の性状"), row, 0);
        fields->addWidget(Combo6, row, 1);
        label(QStringLiteral("底質の性状その他"), row, 2);
        fields->addWidget(Text6, row, 3);
        ImNumber7[0] = number(QStringLiteral("ImNumber7_0"), QStringLiteral("###0"), -9999, 9999);
        ImNumber7[1] = number(QStringLiteral("ImNumber7_1"), QStringLiteral("###0"), -9999, 9999);
        auto* size = new QHBoxLayout;
        size->addWidget(new QLabel(QStringLiteral("粒径"), frame));
        size->addWidget(ImNumber7[0]);
        size->addWidget(new QLabel(QStringLiteral("～"), frame));
        size->addWidget(ImNumber7[1]);
        size->addWidget(new QLabel(QStringLiteral("cm"), frame));
        fields->addLayout(size, row, 4, 1, 2);
        ++row;
        ImNumber9 = number(QStringLiteral("ImNumber9"), QStringLiteral("###0.0"), -99999.9, 99999.9);
        ImNumber10 = number(QStringLiteral("ImNumber10"), QStringLiteral("###0.0"), -9999.9, 9999.9);
        Text7 = text(QStringLiteral("Text7"), 255);
        Text8 = text(QStringLiteral("Text8"), 255);
        label(QStringLiteral("酸化層厚 mm"), row, 0);
        fields->addWidget(ImNumber9, row, 1);
        label(QStringLiteral("泥色"), row, 2);
        fields->addWidget(Text7, row, 3);
        label(QStringLiteral("臭気"), row, 4);
        fields->addWidget(Text8, row, 5);
        ++row;
        label(QStringLiteral("泥温 ℃"), row, 0);
        fields->addWidget(ImNumber10, row, 1);
        ++row;
    }
    Text1 = new NoteEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    SetMaxLength(Text1, 1000);
    label(QStringLiteral("特記事項"), row, 0);
    fields->addWidget(Text1, row, 1, 1, 5);
    ++row;

    auto* edge = new QGroupBox(QStringLiteral("水際の状況"), frame);
    auto* edgeLayout = new QVBoxLayout(edge);
    vaSpread2 = new WaterEdgeGrid(edge);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    edgeLayout->addWidget(vaSpread2);
    edgeLayout->addWidget(new QLabel(WaterEdgeGrid::Legend(), edge));
    fields->addWidget(edge, row, 0, 1, 6);
    ++row;

    const StaffFrame staff = MakeStaffFrame(frame, roundTable_);
    FraStaff = staff.box;
    SS_Tanto = staff.grid;
    Command3 = staff.rowDelete;
    // On the lake form the staff box takes columns 0 to 2 and leaves 3 to 5 for the temperature
    // profile beside it; the river form gives it all six.
    fields->addWidget(FraStaff, row, 0, 1, lake_ ? 3 : 6);
    if (lake_) {
        FraProfile = new QGroupBox(QStringLiteral("水温鉛直分布"), frame);
        auto* profileLayout = new QVBoxLayout(FraProfile);
        vaSpread1 = new TemperatureProfileGrid(FraProfile);
        profileLayout->addWidget(vaSpread1);
        Command4 = new QPushButton(QStringLiteral("行削除"), FraProfile);
        Command4->setObjectName(QStringLiteral("Command4"));
        SetButtonPicture(Command4, PictureStore::RowDeleteButton);
        profileLayout->addWidget(Command4);
        vaSpread1->SetRowDeleteButton(Command4);
        fields->addWidget(FraProfile, row, 3, 1, 3);
        connect(vaSpread1, &TemperatureProfileGrid::ProfileEdited, this, [this] { MarkEdited(); });
        connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    }
    fields->setRowStretch(row, 1);
    // The boxes share the width the captions leave; the fields take three
    // quarters of the window's width, the round list the rest.
    for (int c : {1, 3, 5}) fields->setColumnStretch(c, 1);
    // The fields sit in a box layout nested in the form's own layout. Each nested box is asked for
    // the position of FieldsPart, and a negative answer means that the widget is not in it.
    for (int i = 0; i < layout()->count(); ++i)
        if (auto* box = qobject_cast<QBoxLayout*>(layout()->itemAt(i)->layout()); box && box->indexOf(FieldsPart()) >= 0)
            box->setStretchFactor(FieldsPart(), 3);

    // The rule runs before the form is marked, so the text box is already cleared or opened when
    // the edit counts. Only MarkEdited checks loading_; the rule does not, which is why code that
    // changes the choice blocks the signal.
    connect(Combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        applyWeatherRule();
        MarkEdited();
    });
    if (Combo6)
        connect(Combo6, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            applySedimentRule();
            MarkEdited();
        });
    // Dates, times, 水温 and 特記事項 enable 保存 only; the other fields mark the form changed.
    for (QLineEdit* e : {static_cast<QLineEdit*>(imDate1[0]), static_cast<QLineEdit*>(imDate1[1]), static_cast<QLineEdit*>(imTime1[0]),
                         static_cast<QLineEdit*>(imTime1[1]), static_cast<QLineEdit*>(ImNumber1)})
        connect(e, &QLineEdit::textEdited, this, [this] {
            // The loading test stands here because this path goes straight to MarkUnsaved, whereas
            // the MarkEdited of this class makes the test itself.
            if (!loading_) MarkUnsaved();
        });
    connect(Text1, &NoteEdit::textEdited, this, [this] {
        if (!loading_) MarkUnsaved();
    });
    // ImNumber2 and the lake fields join the list only where they were built, since connecting a
    // null control would fail.
    QList<QLineEdit*> marking = {Text4, ImNumber6};
    if (ImNumber2) marking << ImNumber2;
    if (lake_) marking << QList<QLineEdit*>{ImNumber3, ImNumber4, ImNumber5, Text6, ImNumber7[0], ImNumber7[1], ImNumber9, Text7, Text8, ImNumber10};
    for (QLineEdit* e : marking) connect(e, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    connect(vaSpread2, &SpreadGrid::Change, this, [this](int, int) { MarkEdited(); });
    connect(SS_Tanto, &SS_Tanto::StaffEdited, this, [this] { MarkEdited(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    QList<QWidget*> clearable = {Combo1};
    if (Combo6) clearable << Combo6;
    SetClearOnDelete(clearable);
    // Stored codes the lists do not offer; watched after the Delete handling
    // above, so Delete in such a combo empties the stored code.
    unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
    unlisted_->Watch({Combo1}, [this] { applyWeatherRule(); });
    if (Combo6) unlisted_->Watch({Combo6}, [this] { applySedimentRule(); });
    resize(lake_ ? 1100 : 1000, lake_ ? 760 : 640);
}

// --------------------------------------------------------------------------
// Set-up

void Tei_G_Kai::FillSeasons()
{
    // The lake and river seasons come from different fillers, but both fill Combo3, the combo of
    // the base form, which ShowSeason and ChosenSeason work with.
    if (lake_) FillProjectSeasonComboDam(Combo3);
    else FillProjectSeasonCombo(Combo3);
}

void Tei_G_Kai::PrepareLists()
{
    {
        // Qt selects the first item added to an empty combo and signals the change. Blocking keeps
        // that from running the weather rule and marking the form, and the reset to -1 then leaves
        // no choice.
        const QSignalBlocker b1(Combo1);
        FillWeatherCombo(Combo1);
        Combo1->setCurrentIndex(-1);
    }
    if (Combo6) {
        const QSignalBlocker b6(Combo6);
        Combo6->clear();
        const auto& list = MasterCacheLists.底質の性状マスタ;
        // Entries are taken from index 1 up to the upper bound. The code is attached as item data,
        // which is what benthicRoundSelectCode searches when a round is shown.
        for (int i = 1; i <= UBound(list); ++i) Combo6->addItem(list[i].Name, static_cast<int>(list[i].Code));
        Combo6->setCurrentIndex(-1);
    }
    SS_Tanto->Prepare(ReadProjectStaff(CurrentGyomu.業務コード), fendle::SS_Tanto::Names::FromList);
}

// Switches the whole entry area on or off. Enabling the frame alone does not settle the dependent
// fields, so both rules run again and open only those that belong to the current weather and
// sediment.
void Tei_G_Kai::EnableEntryArea(bool on)
{
    auto* frame = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    frame->setEnabled(on);
    Combo3->setEnabled(on);
    applyWeatherRule();
    applySedimentRule();
}

// A kept code the list does not offer leaves the text beside it as stored.
void Tei_G_Kai::applyWeatherRule()
{
    // With the sixth entry chosen the text box is open; with the second, the text is cleared and
    // the box disabled, so the next save writes no text. A kept code has no current entry, yet
    // counts as open. The null test covers calls made before unlisted_ is created at the end of
    // buildFields.
    const bool other = Combo1->currentIndex() == kBenthicRoundWeatherOther || (unlisted_ && unlisted_->Keeps(Combo1));
    if (!other && !Text4->text().isEmpty()) Text4->clear();
    Text4->setEnabled(other);
    if (auto* l = findChild<QLabel*>(QStringLiteral("LblWeatherOther"))) l->setEnabled(other);
}

void Tei_G_Kai::applySedimentRule()
{
    // The river form has no sediment fields. On the lake form, changing from the third entry to
    // the seventh opens the text box and sets a typed range such as 2 to 5 cm to Null; changing
    // back clears the text and opens empty size boxes.
    if (!Combo6) return;
    const int i = Combo6->currentIndex();
    // A kept code the list does not offer leaves its text and sizes as stored.
    const bool kept = unlisted_ && unlisted_->Keeps(Combo6);
    const bool other = i == kSedimentOther || kept, sized = i == kSedimentSize || kept;
    if (!other && !Text6->text().isEmpty()) Text6->clear();
    Text6->setEnabled(other);
    for (NumberEdit* n : ImNumber7) {
        // The size range belongs to the sized sediment only; otherwise nothing is measured.
        if (!sized) n->SetStoredValue(Value::null());
        n->setEnabled(sized);
    }
}

void Tei_G_Kai::updateRowDeleteButtons()
{
    SS_Tanto->UpdateRowDeleteButton();
    if (vaSpread1) vaSpread1->UpdateRowDeleteButton();
}

// The staff table serves several tables, so its key carries the number of the round table beside
// the round itself. If that number is not found it stays -1, which SaveRound rejects before it
// writes anything.
StaffKey Tei_G_Kai::staffKey()
{
    int32_t tableNo = -1;
    SS_Tanto->TableNumber(tableNo);
    return StaffKey::Unit(SurveyContext.業務コード, district_, round_, 0, tableNo);
}

// Unlike the staff key this needs no table number, because the profile rows have a table of their
// own.
ProfileKey Tei_G_Kai::profileKey() const { return ProfileKey{kProfileTable, SurveyContext.業務コード, district_, round_}; }

// Extends the marking of the base form with the loading test, so filling a grid does not turn a
// freshly shown round into an edited one. The row delete buttons are refreshed afterwards because
// an edit can change what they apply to.
void Tei_G_Kai::MarkEdited()
{
    if (loading_) return;
    RoundForm::MarkEdited();
    updateRowDeleteButtons();
}

// --------------------------------------------------------------------------
// One round

bool Tei_G_Kai::LoadRound()
{
    // Everything is reset before the query, so a load that fails leaves no season or stored mark
    // from the round shown before.
    season_ = -1;
    stored_ = false;
    rec_ = BenthicRoundRecord{};
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(roundTable_, rs, QStringLiteral("SELECT * FROM ") + roundTable_ + kKeyWhere, false, kRsReadOnly, key)) return false;
        bool found = !rs->Eof();
        if (found) {
            auto f = [&](const QString& name) { return rs->Fields(name); };
            // A Null code becomes -1, the value benthicRoundSelectCode shows as no choice.
            rec_.季節コード = f(QStringLiteral("季節コード")).LngOr(-1);
            rec_.調査年月日1 = f(QStringLiteral("調査年月日1")).StrOr();
            rec_.調査年月日2 = f(QStringLiteral("調査年月日2")).StrOr();
            rec_.調査時刻1 = f(QStringLiteral("調査時刻1")).StrOr();
            rec_.調査時刻2 = f(QStringLiteral("調査時刻2")).StrOr();
            rec_.天候コード = f(QStringLiteral("天候コード")).LngOr(-1);
            rec_.天候その他 = f(QStringLiteral("天候その他")).StrOr();
            rec_.特記事項 = f(QStringLiteral("特記事項")).StrOr();
            // Measurements are held as Value and not as plain numbers, so Null for not measured
            // stays distinct from a stored 0.
            rec_.水温 = StoredMeasure(f(QStringLiteral("水温")).Value());
            rec_.気温 = StoredMeasure(f(QStringLiteral("気温")).Value());
            // Water edge cells are numbered from 1 and the array from 0: column 1 goes to 水際[0].
            // SaveRound uses the same shift.
            for (int c = 1; c <= WaterEdgeGrid::kCells; ++c) rec_.水際[static_cast<size_t>(c - 1)] = f(WaterEdgeGrid::Column(c)).StrOr();
            // These columns are read for the lake table only, and 電気伝導度 for the river table only;
            // SaveRound divides its column list in the same way.
            if (lake_) {
                rec_.貯水位 = StoredMeasure(f(QStringLiteral("貯水位")).Value());
                rec_.透明度 = StoredMeasure(f(QStringLiteral("透明度")).Value());
                rec_.水深 = StoredMeasure(f(QStringLiteral("水深")).Value());
                rec_.底質の性状コード = f(QStringLiteral("底質の性状コード")).LngOr(-1);
                rec_.底質の性状その他 = f(QStringLiteral("底質の性状その他")).StrOr();
                rec_.底質の性状1 = StoredMeasure(f(QStringLiteral("底質の性状1")).Value());
                rec_.底質の性状2 = StoredMeasure(f(QStringLiteral("底質の性状2")).Value());
                rec_.酸化層厚 = StoredMeasure(f(QStringLiteral("酸化層厚")).Value());
                rec_.泥色 = f(QStringLiteral("泥色")).StrOr();
                rec_.臭気 = f(QStringLiteral("臭気")).StrOr();
                rec_.泥温 = StoredMeasure(f(QStringLiteral("泥温")).Value());
            } else {
                rec_.電気伝導度 = StoredMeasure(f(QStringLiteral("電気伝導度")).Value());
            }
        }
        CloseRecordset(rs);
        // A planned round is shown with the staff stored under its key; the
        // round form gives it its period's season.
        if (!found && !isPeriodRound(round_)) return false;
        rec_.staff = ReadStaff(staffKey());
        if (lake_) rec_.profile = ReadProfile(profileKey());
        // For a planned round without a row this is still -1, as the record was never filled from
        // a table.
        season_ = rec_.季節コード;
        // Only a stored round can be deleted.
        stored_ = found;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

void Tei_G_Kai::ShowRound()
{
    // The earlier state is put back at the end instead of false, so a caller that is itself
    // loading stays protected from edit marks after this returns.
    const bool wasLoading = loading_;
    loading_ = true;
    SS_Tanto->SetLoading(true);
    if (vaSpread1) vaSpread1->SetLoading(true);
    ShowSeason(rec_.季節コード);
    benthicRoundSelectCode(Combo1, rec_.天候コード);
    if (Combo6) benthicRoundSelectCode(Combo6, rec_.底質の性状コード);
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    unlisted_->Keep(Combo1, rec_.天候コード);
    if (Combo6) unlisted_->Keep(Combo6, rec_.底質の性状コード);
    imDate1[0]->SetStoredValue(Value(rec_.調査年月日1));
    imDate1[1]->SetStoredValue(Value(rec_.調査年月日2));
    imTime1[0]->SetStoredValue(Value(rec_.調査時刻1));
    imTime1[1]->SetStoredValue(Value(rec_.調査時刻2));
    // Texts and sizes must be in place before the two rules run below, and the kept codes must be
    // registered before them too. Otherwise the rules would judge the choice of the previous
    // round, or clear a text that belongs to an unlisted code.
    Text4->setText(rec_.天候その他);
    Text1->setText(rec_.特記事項);
    ImNumber1->SetStoredValue(rec_.水温);
    ImNumber6->SetStoredValue(rec_.気温);
    if (ImNumber2) ImNumber2->SetStoredValue(rec_.電気伝導度);
    if (lake_) {
        ImNumber3->SetStoredValue(rec_.貯水位);
        ImNumber4->SetStoredValue(rec_.透明度);
        ImNumber5->SetStoredValue(rec_.水深);
        Text6->setText(rec_.底質の性状その他);
        ImNumber7[0]->SetStoredValue(rec_.底質の性状1);
        ImNumber7[1]->SetStoredValue(rec_.底質の性状2);
        ImNumber9->SetStoredValue(rec_.酸化層厚);
        Text7->setText(rec_.泥色);
        Text8->setText(rec_.臭気);
        ImNumber10->SetStoredValue(rec_.泥温);
        vaSpread1->ShowEntries(rec_.profile);
    }
    vaSpread2->SetValues(rec_.水際);
    SS_Tanto->ShowEntries(rec_.staff);
    applyWeatherRule();
    applySedimentRule();
    SS_Tanto->SetLoading(false);
    if (vaSpread1) vaSpread1->SetLoading(false);
    loading_ = wasLoading;
    // The buttons are refreshed once loading is over and both grids hold the rows of this round.
    // 保存 is then disabled, because the screen shows just what was loaded.
    updateRowDeleteButtons();
    Command1[0]->setEnabled(false);
}

// Shows an empty record through ShowRound, so a field added there is cleared here as well. The
// delete buttons are disabled last, since ShowRound has just set them from the state of the grids.
void Tei_G_Kai::ClearRoundFields()
{
    rec_ = BenthicRoundRecord{};
    ShowRound();
    RoundForm::ClearRoundFields();
    Command3->setEnabled(false);
    if (Command4) Command4->setEnabled(false);
}

// Stops at the first check that fails and returns false, so the user meets one problem at a time.
// It only looks at the controls; rec_ stays as it was until ReadRoundFields runs.
bool Tei_G_Kai::CheckRoundInput()
{
    if (!RequireSeason()) return false;
    if (!CheckDatePeriod(imDate1[0], true, imDate1[1], false, true)) return false;
    // An empty time passes here. A river-type round with no start and an end of 10:30 is therefore
    // accepted, while a start of 10:30 with no end is stopped by the next check; a lake round may
    // leave both empty.
    for (TimeEdit* t : imTime1)
        if (!t->HoldsTimeOrEmpty()) {
            ShowErrorMessage(QStringLiteral("データを入力して下さい。"), vbCritical);
            FocusField(t);
            return false;
        }
    // The river-type rounds need the end time.
    if (!lake_ && HalfWidthDigits(imTime1[1]->text()).isEmpty()) {
        ShowErrorMessage(QStringLiteral("データを入力して下さい。"), vbCritical);
        FocusField(imTime1[1]);
        return false;
    }
    if (!CheckTextLength(Text1, false)) return false;
    return SS_Tanto->CheckEntries();
}

// Gathers the controls into a local record and replaces rec_ only after every step has succeeded.
// A grid that throws while its rows are collected leaves the loaded record intact, including the
// values of hidden fields.
bool Tei_G_Kai::ReadRoundFields()
{
    try {
        BenthicRoundRecord r;
        r.季節コード = ChosenSeason();
        // The code is asked from unlisted_ and not from the combo, since a stored code outside the
        // list shows no entry and would otherwise be lost on saving.
        r.天候コード = unlisted_->Code(Combo1);
        r.天候その他 = Text4->text();
        r.調査年月日1 = HalfWidthDigits(imDate1[0]->text());
        r.調査年月日2 = HalfWidthDigits(imDate1[1]->text());
        r.調査時刻1 = HalfWidthDigits(imTime1[0]->text());
        r.調査時刻2 = HalfWidthDigits(imTime1[1]->text());
        r.特記事項 = Text1->text();
        // An empty box is not measured (Null); a typed 0 is a measurement.
        r.水温 = ImNumber1->GetValue();
        r.気温 = ImNumber6->GetValue();
        // The hidden measurement keeps what was loaded (Null for a new round).
        const bool damEdition = AppConfig.Systemflag == 1;
        // On the river form without the dam edition, conductivity comes from its box and 気温 from
        // rec_. In the dam edition it is the other way round. The lake form reads 気温 from its box
        // and has no conductivity box at all.
        r.電気伝導度 = !lake_ && !damEdition ? ImNumber2->GetValue() : rec_.電気伝導度;
        if (!lake_ && !damEdition) r.気温 = rec_.気温;
        r.水際 = vaSpread2->GetValues();
        if (lake_) {
            r.貯水位 = ImNumber3->GetValue();
            r.透明度 = ImNumber4->GetValue();
            r.水深 = ImNumber5->GetValue();
            r.底質の性状コード = unlisted_->Code(Combo6);
            r.底質の性状その他 = Text6->text();
            r.底質の性状1 = WholeMeasure(ImNumber7[0]->GetValue());
            r.底質の性状2 = WholeMeasure(ImNumber7[1]->GetValue());
            r.酸化層厚 = ImNumber9->GetValue();
            r.泥色 = Text7->text();
            r.臭気 = Text8->text();
            r.泥温 = ImNumber10->GetValue();
            r.profile = vaSpread1->CollectEntries();
        }
        r.staff = SS_Tanto->CollectEntries();
        // From here on rec_ holds the screen and not the stored row, even if the save that follows
        // fails.
        rec_ = r;
        season_ = r.季節コード;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Writes the round, its staff and, for a lake, its profile together. It takes the field values
// from rec_ alone, so edits made after ReadRoundFields are not included.
bool Tei_G_Kai::SaveRound()
{
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    try {
        StaffKey staff = staffKey();
        // Checked ahead of the transaction: without the table number the staff rows could not be
        // tied to this round table.
        if (staff.テーブル番号 < 0) throw VbError(3021, QStringLiteral("テーブル名称マスタに") + roundTable_ + QStringLiteral("がありません。"));
        // Column names come from this list only; every value is bound.
        QStringList cols = {QStringLiteral("季節コード"), QStringLiteral("調査年月日1"), QStringLiteral("調査年月日2"), QStringLiteral("調査時刻1"),
                            QStringLiteral("調査時刻2"), QStringLiteral("天候コード"), QStringLiteral("天候その他"), QStringLiteral("特記事項"),
                            QStringLiteral("水温"), QStringLiteral("気温")};
        // Values are bound by position, so this list must follow the order of cols exactly. A
        // column added to one list has to be added at the same place in the other. A code of -1 is
        // written as -1 and not as Null.
        SqlParams values = {Value(static_cast<int>(rec_.季節コード)), TextOrNull(rec_.調査年月日1), TextOrNull(rec_.調査年月日2),
                            TextOrNull(rec_.調査時刻1), TextOrNull(rec_.調査時刻2), Value(static_cast<int>(rec_.天候コード)),
                            TextOrNull(rec_.天候その他), TextOrNull(rec_.特記事項), rec_.水温, rec_.気温};
        for (int c = 1; c <= WaterEdgeGrid::kCells; ++c) {
            cols << WaterEdgeGrid::Column(c);
            values.push_back(TextOrNull(rec_.水際[static_cast<size_t>(c - 1)]));
        }
        if (lake_) {
            cols << QStringList{QStringLiteral("貯水位"), QStringLiteral("透明度"), QStringLiteral("水深"), QStringLiteral("底質の性状コード"),
                                QStringLiteral("底質の性状その他"), QStringLiteral("底質の性状1"), QStringLiteral("底質の性状2"), QStringLiteral("酸化層厚"),
                                QStringLiteral("泥色"), QStringLiteral("臭気"), QStringLiteral("泥温")};
            for (const SqlParam& v : SqlParams{rec_.貯水位, rec_.透明度, rec_.水深, Value(static_cast<int>(rec_.底質の性状コード)),
                                            TextOrNull(rec_.底質の性状その他), rec_.底質の性状1, rec_.底質の性状2, rec_.酸化層厚,
                                            TextOrNull(rec_.泥色), TextOrNull(rec_.臭気), rec_.泥温})
                values.push_back(v);
        } else {
            cols << QStringLiteral("電気伝導度");
            values.push_back(rec_.電気伝導度);
        }

        WorkspaceTransaction tx;
        tx.require();
        RecordsetPtr rs;
        // A table that cannot be opened is a failed save, never a quiet success.
        if (!OpenRecordset(roundTable_, rs, QStringLiteral("SELECT * FROM ") + roundTable_ + kKeyWhere, false, kRsReadOnly, key))
            throw VbError(3021, roundTable_ + QStringLiteral("を開けませんでした。"));
        // The table itself decides between update and insert, not stored_. A planned round has no
        // row yet and is inserted; a second save of it finds the row and updates it.
        const bool exists = !rs->Eof();
        CloseRecordset(rs);
        long written = 0;
        if (exists) {
            SqlParams p = values;
            // The WHERE marks come after the SET marks, so the key values go last. Joining two
            // columns A and B gives A = ?, B = ?, the final mark being added after the join.
            p.insert(p.end(), key.begin(), key.end());
            written = benthicRoundInputDb().Execute(QStringLiteral("UPDATE ") + roundTable_ + QStringLiteral(" SET ") + cols.join(QStringLiteral(" = ?, ")) +
                                            QStringLiteral(" = ?") + kKeyWhere,
                                        p);
        } else {
            // Here the key comes first, matching the three key columns that open the column list.
            SqlParams p = key;
            p.insert(p.end(), values.begin(), values.end());
            QStringList marks;
            // One mark for each field plus three for the key: with 20 fields that makes 23 marks,
            // equal to the number of values bound.
            for (qsizetype i = 0; i < cols.size() + 3; ++i) marks << QStringLiteral("?");
            written = benthicRoundInputDb().Execute(QStringLiteral("INSERT INTO ") + roundTable_ + QStringLiteral(" (業務コード, 調査地区, 調査回, ") +
                                            cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
                                            QStringLiteral(")"),
                                        p);
        }
        // Exactly one row must be affected. Any other count throws before the commit, so neither
        // the staff nor the profile is stored for a round that was not written.
        if (written != 1) throw VbError(3021, QStringLiteral("調査回の行を書き込めませんでした。"));
        WriteStaff(staff, rec_.staff);
        if (lake_) WriteProfile(profileKey(), rec_.profile);
        // The staff and profile rows are written with the round: their tables are stamped with it.
        if (!MarkTableUpdated(roundTable_, -1) || !MarkTableUpdated(QStringLiteral("T_調査担当者一覧"), -1) ||
            (lake_ && !MarkTableUpdated(QStringLiteral("T_底生調査回状況"), -1)))
            throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        // Set only after the commit, as are the stored marks of the staff rows; a failed save
        // leaves the form treating the round as it did before.
        stored_ = true;
        SS_Tanto->MarkStored(rec_.staff);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Deletes a lake round with its staff, profile, spots, settings and results; a river-type round is
// left to the base form. The district and round come as parameters and may differ from the ones on
// screen, so the keys are built from them and not by staffKey or profileKey.
bool Tei_G_Kai::DeleteRound(int32_t district, int32_t round)
{
    if (!lake_) return RoundForm::DeleteRound(district, round);
    const Value p(static_cast<int>(SurveyContext.業務コード));
    const Value d(static_cast<int>(district));
    const Value r(static_cast<int>(round));
    const SqlParams key = {p, d, r};
    try {
        int32_t tableNo = -1;
        // Looked up before the transaction starts, so a missing table number ends the delete with
        // nothing removed.
        if (!SS_Tanto->TableNumber(tableNo)) throw VbError(3021, QStringLiteral("テーブル名称マスタにT_底生調査回_ダム湖がありません。"));
        WorkspaceTransaction tx;
        tx.require();
        // Every step or none: the first failure rolls all of them back.
        auto step = [&](const QString& table, const QString& query, const SqlParams& params, int32_t stamp) {
            if (!DeleteRecords(table, query, -1, false, stamp, params)) throw VbError(3021, table + QStringLiteral("を削除できませんでした。"));
        };
        step(kLakeTable, QStringLiteral("SELECT * FROM ") + kLakeTable + kKeyWhere, key, -1);
        // The table number limits this to the staff of lake rounds; without it, staff stored for
        // another table under the same district and round numbers would go too.
        step(QStringLiteral("T_調査担当者一覧"), QStringLiteral("SELECT * FROM T_調査担当者一覧") + kKeyWhere + QStringLiteral(" AND テーブル番号 = ?"),
             {p, d, r, Value(static_cast<int>(tableNo))}, -1);
        step(kProfileTable, QStringLiteral("SELECT * FROM ") + kProfileTable + kKeyWhere, key, -1);
        step(kLakeSpotTable, QStringLiteral("SELECT * FROM ") + kLakeSpotTable + kKeyWhere, key, -1);
        // The setting IDs are collected and the recordset closed before any setting is deleted, so
        // the loop below does not remove rows from under an open query.
        std::vector<int32_t> ids;
        RecordsetPtr rs;
        if (!OpenRecordset(kSettingTable, rs, QStringLiteral("SELECT 調査設定ID FROM ") + kSettingTable + kKeyWhere, false, kRsReadOnly, key))
            throw VbError(3021, kSettingTable + QStringLiteral("を開けませんでした。"));
        for (; !rs->Eof(); rs->MoveNext()) ids.push_back(vb::CLng(rs->Fields(QStringLiteral("調査設定ID")).Value()));
        CloseRecordset(rs);
        // Results carry only the 調査設定ID and not the round, so they can be found only through the
        // settings. For IDs 12 and 15 the results of 12 go first, then setting 12, then the same
        // for 15. A round without settings skips the loop.
        for (int32_t id : ids) {
            const SqlParams idp = {Value(static_cast<int>(id))};
            step(kLakeResultTable, QStringLiteral("SELECT * FROM ") + kLakeResultTable + QStringLiteral(" WHERE 調査設定ID = ?"), idp, id);
            step(kSettingTable, QStringLiteral("SELECT * FROM ") + kSettingTable + QStringLiteral(" WHERE 調査設定ID = ?"), idp, -1);
        }
        // every other row that names the round
        if (!TakeRowsNamingParent(SurveyParent::Round(kLakeTable, SurveyContext.業務コード, district, round)))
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
// other edits wait for the next checked save, which renumbers.

void Tei_G_Kai::Command3_Click()
{
    // The form is marked only when a row was really deleted; the button is refreshed in either
    // case, as the active row may have changed.
    if (SS_Tanto->DeleteActiveRow(staffKey())) MarkUnsaved();
    updateRowDeleteButtons();
}

void Tei_G_Kai::Command4_Click()
{
    // The river form has no temperature profile, so there is no grid to delete from.
    if (!vaSpread1) return;
    if (vaSpread1->DeleteActiveRow(profileKey(), QStringLiteral("水温鉛直分布データ"))) MarkUnsaved();
    updateRowDeleteButtons();
}

}  // namespace fendle
