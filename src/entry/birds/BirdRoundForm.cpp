/*
 * Builds the entry form for one bird survey round in two layouts, river and dam, chosen once by
 * dam_ at construction. The data of a round passes through one record, record_ or damRecord_:
 * LoadRound fills it, ShowRound copies it to the controls, ReadRoundFields collects the controls
 * back into it and SaveRound stores it. So a save needs CheckRoundInput and ReadRoundFields to
 * have run first. The maps method_ and area_, read per district in PrepareLists, decide whether
 * the reason box and the environment grid can be used. Setting the controls fires the same signals
 * as typing does, and MarkEdited tells the two apart by loading_.
 */
#include "entry/birds/BirdRoundForm.h"

#include "entry/birds/BirdMarkGrid.h"
#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCodes.h"
#include "platform/text/MeasuredValues.h"
#include "entry/common/SurveyStaff.h"

#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/InputChecks.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"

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

const QString kBirdRoundTable = QStringLiteral("T_鳥類調査回");
// Compared with currentIndex(), which counts from 0, so this is the sixth entry. A change in the
// order FillWeatherCombo gives the list must be followed here.
constexpr int kWeatherOther = 5;  // list position of the weather "その他"

// Selects an entry by its stored code, not its position. A negative code and a code missing from
// the list both end at index -1, a blank combo, because findData() returns -1 when it finds
// nothing. Signals are blocked, so the caller has to run applyWeatherRule() itself.
void birdRoundSelectByData(QComboBox* combo, int32_t code)
{
    const QSignalBlocker b(combo);
    combo->setCurrentIndex(code < 0 ? -1 : combo->findData(static_cast<int>(code)));
}

// The round forms' tables; a season of 0 means none, as the rounds are stored.
RoundFormTables birdRoundTables(bool dam)
{
    RoundFormTables t{dam ? QStringLiteral("Cho_G_Kai_Dam") : QStringLiteral("Cho_G_Kai"), QStringLiteral("鳥類回データ入力"), kBirdRoundTable,
                      QStringLiteral("T_鳥類調査地区"), QStringLiteral("T_鳥類時期設定"), 0, kBunyaBird, kBirdRoundTable, true, QString(), true};
    t.noSeason = kBirdNoSeason;
    return t;
}

}  // namespace

Cho_G_Kai::Cho_G_Kai(QWidget* parent) : Cho_G_Kai(false, parent) {}

// The base is built before dam_ gets its value, so the tables are chosen from the parameter and
// not from the member. buildFields() reads dam_ and therefore runs in the body.
Cho_G_Kai::Cho_G_Kai(bool dam, QWidget* parent)
    : RoundForm(birdRoundTables(dam), parent),
      dam_(dam)
{
    buildFields();
    // The dam edition's round form places no title pictures.
    if (!dam) ShowTitlePictures();
}

// The flag is the whole difference. With it set, buildFields() leaves the river controls nullptr,
// and the tests on SS_Tanto, Combo1 and Command3 elsewhere rely on that.
Cho_G_Kai_Dam::Cho_G_Kai_Dam(QWidget* parent) : Cho_G_Kai(true, parent) {}

// Adds this form's fields to the frame the base form has already made, then connects them. The
// variable row is the next free grid row and moves on as fields are placed, so the river and dam
// layouts share the code below without fixed row numbers.
void Cho_G_Kai::buildFields()
{
    // The round list also keeps each district's census method (hidden).
    auto round = [](const UnitRow& u) { return QString::number(u.round->調査回); };
    auto district = [](const UnitRow& u) { return QString::number(u.district->調査地区); };
    // The column order matters: applyReasonRule() reads the district from column 1. The method
    // column looks in method_ when a row is drawn up, not here, where the map is still empty; a
    // district without a method gives an empty cell.
    SS_Kai->SetColumns({{QStringLiteral("地区"), 8, true, district},
                        {QStringLiteral("回"), 8, true, round},
                        {QStringLiteral("地区番号"), 12, false, [](const UnitRow& u) { return u.district->地区番号; }},
                        {QStringLiteral("調査回"), 8, false, round},
                        {QStringLiteral("方法ID"), 8, true, [this](const UnitRow& u) {
                             const auto it = method_.find(u.district->調査地区);
                             return it == method_.end() || it->second < 0 ? QString() : QString::number(it->second);
                         }}});

    // The river edition's header names the district's number "箇所番号".
    if (!dam_)
        if (auto* caption = findChild<QLabel*>(QStringLiteral("LblTikuNo"))) caption->setText(QStringLiteral("箇所番号"));

    // The round form's field frame: 時期 on its first row, the bird fields below.
    Frame1 = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    // Relies on the base form having given Frame1 a grid layout, with the season row as row 0.
    auto* fields = static_cast<QGridLayout*>(Frame1->layout());
    if (QLayoutItem* caption = fields->itemAtPosition(0, 0))
        if (auto* label = qobject_cast<QLabel*>(caption->widget())) label->setText(QStringLiteral("時期"));
    // Row 1 holds fields from here on, so it must not stretch. The spare height goes to the empty
    // row after the last field, set further down.
    fields->setRowStretch(1, 0);
    int row = 1;
    if (!dam_) {
        AddDateTimeRows(Frame1, fields, row, imD_Tyosa, imT_Tyosa);
        imD_Tyosa[0]->setObjectName(QStringLiteral("imD_Tyosa(0)"));
        imD_Tyosa[1]->setObjectName(QStringLiteral("imD_Tyosa(1)"));
        imT_Tyosa[0]->setObjectName(QStringLiteral("imT_Tyosa(0)"));
        imT_Tyosa[1]->setObjectName(QStringLiteral("imT_Tyosa(1)"));
        fields->addWidget(new QLabel(QStringLiteral("天候"), Frame1), row, 0);
        Combo1 = new QComboBox(Frame1);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        fields->addWidget(Combo1, row, 1);
        Label10_1 = new QLabel(QStringLiteral("天候その他"), Frame1);
        fields->addWidget(Label10_1, row, 2);
        Text1 = new QLineEdit(Frame1);
        Text1->setObjectName(QStringLiteral("Text1"));
        SetMaxLength(Text1, 50);
        fields->addWidget(Text1, row++, 3);
        fields->addWidget(new QLabel(QStringLiteral("風力"), Frame1), row, 0);
        ImNumber1_1 = new NumberEdit(Frame1);
        ImNumber1_1->setObjectName(QStringLiteral("ImNumber1(1)"));
        ImNumber1_1->SetFormat(QStringLiteral("#0"));
        ImNumber1_1->SetRange(0, 12);
        fields->addWidget(ImNumber1_1, row, 1);
        fields->addWidget(new QLabel(QStringLiteral("干潟の広さ"), Frame1), row, 2);
        Txt_Higata = new QLineEdit(Frame1);
        Txt_Higata->setObjectName(QStringLiteral("Txt_Higata"));
        SetMaxLength(Txt_Higata, 50);
        fields->addWidget(Txt_Higata, row++, 3);
        LblRiyu = new QLabel(QStringLiteral("変更理由"), Frame1);
        fields->addWidget(LblRiyu, row, 0);
        Txt_Riyu = new QLineEdit(Frame1);
        Txt_Riyu->setObjectName(QStringLiteral("Txt_Riyu"));
        SetMaxLength(Txt_Riyu, 255);
        fields->addWidget(Txt_Riyu, row++, 1, 1, 3);
        fields->addWidget(new QLabel(QStringLiteral("特記事項"), Frame1), row, 0);
        Txt_Tokki = new QLineEdit(Frame1);
        Txt_Tokki->setObjectName(QStringLiteral("Txt_Tokki"));
        SetMaxLength(Txt_Tokki, 1000);
        fields->addWidget(Txt_Tokki, row++, 1, 1, 3);
        fields->addWidget(new QLabel(QStringLiteral("GISリンクキー"), Frame1), row, 0);
        Txt_GISLinkKey = new QLineEdit(Frame1);
        Txt_GISLinkKey->setObjectName(QStringLiteral("Txt_GISLinkKey"));
        // Display only. ReadRoundFields() takes the key from record_, not from this box.
        Txt_GISLinkKey->setReadOnly(true);
        fields->addWidget(Txt_GISLinkKey, row++, 1);
    }
    Frame2 = new QGroupBox(QStringLiteral("環境区分"), Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* env = new QVBoxLayout(Frame2);
    // The kind has to suit the array that ShowMarks() and CopyMarks() are given later: 調査環境 of the
    // dam record or 調査箇所 of the river record.
    Marks = dam_ ? new BirdMarkGrid(BirdMarkGrid::Kind::Dam, QStringLiteral("vaSpread3"), Frame2)
                 : new BirdMarkGrid(BirdMarkGrid::Kind::River, QStringLiteral("vaSpread1(0)"), Frame2);
    env->addWidget(Marks);
    fields->addWidget(Frame2, row++, 0, 1, 4);
    if (!dam_) {
        const StaffFrame staff = MakeStaffFrame(Frame1, kBirdRoundTable, Qt::Horizontal);
        SS_Tanto = staff.grid;
        Command3 = staff.rowDelete;
        SS_Tanto->SetColWidth(1, 14);
        SS_Tanto->SetColWidth(2, 18);
        SS_Tanto->SetColWidth(3, 24);
        SS_Tanto->setMinimumHeight(110);
        fields->addWidget(staff.box, row++, 0, 1, 4);
    }
    fields->setRowStretch(row, 1);
    // The fields take two thirds of the width.
    for (int i = 0; i < layout()->count(); ++i)
        if (auto* box = qobject_cast<QBoxLayout*>(layout()->itemAt(i)->layout()); box && box->indexOf(FieldsPart()) >= 0) box->setStretchFactor(FieldsPart(), 2);

    connect(Marks, &SpreadGrid::Change, this, [this] { MarkEdited(); });
    if (!dam_) {
        SetClearOnDelete({Combo1});
        // A stored code the list does not offer; watched after the Delete
        // handling above, so Delete in the combo empties the stored code.
        unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
        unlisted_->Watch({Combo1}, [this] { applyWeatherRule(); });
        connect(Combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            MarkEdited();
            applyWeatherRule();
        });
        // textChanged also fires when the program sets the text, so ShowRound() and
        // ClearRoundFields() arrive at MarkEdited() through here. It ignores them while loading_
        // is set.
        for (QLineEdit* e : {Text1, Txt_Higata, Txt_Riyu, Txt_Tokki}) connect(e, &QLineEdit::textChanged, this, [this] { MarkEdited(); });
        // textEdited fires for typing alone, which marks the round as soon as a key is pressed.
        // The ValueChanged connections below add the changes the edits report themselves.
        for (QLineEdit* e : {static_cast<QLineEdit*>(imD_Tyosa[0]), static_cast<QLineEdit*>(imD_Tyosa[1]),
                             static_cast<QLineEdit*>(imT_Tyosa[0]), static_cast<QLineEdit*>(imT_Tyosa[1]),
                             static_cast<QLineEdit*>(ImNumber1_1)})
            connect(e, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
        for (int i = 0; i < 2; ++i) {
            connect(imD_Tyosa[i], &DateEdit::ValueChanged, this, [this] { MarkEdited(); });
            connect(imT_Tyosa[i], &TimeEdit::ValueChanged, this, [this] { MarkEdited(); });
        }
        connect(ImNumber1_1, &NumberEdit::ValueChanged, this, [this] { MarkEdited(); });
        connect(SS_Tanto, &SS_Tanto::StaffEdited, this, [this] { MarkEdited(); });
        connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
        SetFormTabOrder(this, {Combo3, imD_Tyosa[0], imD_Tyosa[1], imT_Tyosa[0], imT_Tyosa[1], Combo1, Text1, ImNumber1_1, Txt_Higata,
                               Txt_Riyu, Txt_Tokki, Marks, SS_Tanto});
    } else {
        SetFormTabOrder(this, {Combo3, Marks});
    }
    resize(dam_ ? 1100 : 1180, dam_ ? 460 : 720);
}

void Cho_G_Kai::Form_Load()
{
    RoundForm::Form_Load();
}

// Drops the district maps together with the base form's lists; PrepareLists() reads them again.
void Cho_G_Kai::ReleaseLists()
{
    RoundForm::ReleaseLists();
    method_.clear();
    area_.clear();
}

// --------------------------------------------------------------------------
// Set-up and lists

void Cho_G_Kai::PrepareLists()
{
    if (!dam_) {
        SS_Tanto->Prepare(ReadProjectStaff(CurrentGyomu.業務コード), fendle::SS_Tanto::Names::FromList);
        // The reason box starts disabled because applyReasonRule() leaves it untouched for methods
        // other than 1 and 2. Without this start value such a district would show whatever the
        // widget began with.
        LblRiyu->setEnabled(false);
        Txt_Riyu->setEnabled(false);
        // Qt selects the first entry when an empty combo is filled. Blocking the signals and going
        // back to -1 keeps that from counting as an edit or as a chosen weather; the rule must
        // then be run by hand.
        const QSignalBlocker b(Combo1);
        FillWeatherCombo(Combo1);
        Combo1->setCurrentIndex(-1);
        applyWeatherRule();
    }
    loadDistrictMethods();
}

// Reads method and area of the project's districts in one pass. If the table cannot be opened both
// maps stay empty, and the lookups then find no district: the reason box keeps its state and the
// dam form's environment grid is disabled.
void Cho_G_Kai::loadDistrictMethods()
{
    method_.clear();
    area_.clear();
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(QStringLiteral("T_鳥類調査地区"), rs,
                           QStringLiteral("SELECT 調査地区, 方法コード, 区分 FROM T_鳥類調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), false, kRsReadOnly,
                           {Value(static_cast<int>(CurrentGyomu.業務コード))}))
            return;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t d = rs->Fields(QStringLiteral("調査地区")).LngOr(0);
            // Null becomes -1, which the lookups treat like a district that is not in the map.
            method_[d] = rs->Fields(QStringLiteral("方法コード")).LngOr(-1);
            area_[d] = rs->Fields(QStringLiteral("区分")).LngOr(-1);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
}

void Cho_G_Kai::EnableEntryArea(bool on)
{
    Frame1->setEnabled(on);
    Command1[2]->setEnabled(on);
}

// --------------------------------------------------------------------------
// One round

StaffKey Cho_G_Kai::staffKey() const
{
    // Spot 0 stands for the round itself, as in LoadBirdRound() and SaveBirdRound(), so all of
    // them address the same staff rows. The dam form has no staff grid and gives -1 as table
    // number.
    return StaffKey::Unit(SurveyContext.業務コード, district_, round_, 0, SS_Tanto ? SS_Tanto->LastTableNumber() : -1);
}

// Fills the record but does not touch the fields; false means no stored round could be read. The
// staff grid is put in its loading state here and released in RoundShown(), so the two calls
// belong together.
bool Cho_G_Kai::LoadRound()
{
    if (SS_Tanto) {
        int32_t tableNo = -1;
        SS_Tanto->TableNumber(tableNo);
        SS_Tanto->SetLoading(true);
    }
    if (dam_) {
        // The result is held back so that the environment grid is set for a round without a row
        // too.
        const bool found = LoadBirdDamRound(SurveyContext.業務コード, district_, round_, damRecord_);
        EnableEnvironmentGrid();
        return found;
    }
    return LoadBirdRound(SurveyContext.業務コード, district_, round_, record_);
}

// Areas 2 and 3 enable the marks. Area 1, a Null area (-1) and a district missing from area_ all
// disable them.
void Cho_G_Kai::EnableEnvironmentGrid()
{
    const auto it = area_.find(district_);
    const bool on = it != area_.end() && (it->second == 2 || it->second == 3);
    Frame2->setEnabled(on);
    Marks->setEnabled(on);
}

void Cho_G_Kai::ShowRound()
{
    if (dam_) {
        ShowSeason(damRecord_.季節コード);
        Marks->ShowMarks(damRecord_.調査環境);
        return;
    }
    const BirdRoundRecord& r = record_;
    ShowSeason(r.季節コード);
    birdRoundSelectByData(Combo1, r.天候コード);
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    unlisted_->Keep(Combo1, r.天候コード);
    // Set before applyWeatherRule() at the end, which empties it again unless the weather is その他
    // or a kept code.
    Text1->setText(r.天候その他);
    imD_Tyosa[0]->SetStoredValue(Value(r.調査年月日1));
    imD_Tyosa[1]->SetStoredValue(Value(r.調査年月日2));
    imT_Tyosa[0]->SetStoredValue(Value(r.調査時刻1));
    imT_Tyosa[1]->SetStoredValue(Value(r.調査時刻2));
    Txt_Tokki->setText(r.特記事項);
    Txt_Riyu->setText(r.変更理由);
    ImNumber1_1->SetStoredValue(r.風力);
    Txt_Higata->setText(r.干潟の広さ);
    Txt_GISLinkKey->setText(r.GISリンクキー);
    Marks->ShowMarks(r.調査箇所);
    SS_Tanto->ShowEntries(r.staff);
    // Needed because birdRoundSelectByData() blocked the signal that would have run the rule.
    applyWeatherRule();
}

void Cho_G_Kai::ClearRoundFields()
{
    RoundForm::ClearRoundFields();
    Marks->ClearMarks();
    // The controls below are nullptr in the dam form.
    if (dam_) return;
    {
        const QSignalBlocker b(Combo1);
        Combo1->setCurrentIndex(-1);
    }
    // Must come before applyWeatherRule(): a code still kept would count as "other" and leave
    // Text1 enabled for an empty round.
    unlisted_->Clear();
    for (QLineEdit* e : {Text1, Txt_Tokki, Txt_Riyu, Txt_Higata, Txt_GISLinkKey}) e->clear();
    for (int i = 0; i < 2; ++i) {
        imD_Tyosa[i]->SetStoredValue(Value());
        imT_Tyosa[i]->clear();
    }
    ImNumber1_1->clear();
    SS_Tanto->ClearEntries();
    applyWeatherRule();
}

// Allows the free text beside the weather for index 5 or a kept unlisted code. At index 2, for
// example, Text1 is emptied and disabled, so the next ReadRoundFields() collects an empty text.
void Cho_G_Kai::applyWeatherRule()
{
    if (!Combo1) return;
    // A kept code the list does not offer leaves the text beside it as stored.
    const bool other = Combo1->currentIndex() == kWeatherOther || (unlisted_ && unlisted_->Keeps(Combo1));
    if (!other) Text1->clear();
    Text1->setEnabled(other);
    Label10_1->setEnabled(other);
}

// Looks up the method of the row's district: 1 enables the reason box, 2 disables it, 3 or an
// unknown method (-1) leaves it as the previous round had it. The text is not cleared, so a stored
// reason in a disabled box is saved again.
void Cho_G_Kai::applyReasonRule(int row)
{
    if (dam_ || row < 1) return;
    const auto it = method_.find(SS_Kai->Number(1, row));
    const int32_t m = it == method_.end() ? -1 : it->second;
    // Spot censuses may record a reason; colony surveys may not; others keep the state.
    if (m == 1 || m == 2) {
        LblRiyu->setEnabled(m == 1);
        Txt_Riyu->setEnabled(m == 1);
    }
}

// Stops at the first failed check. The dam form has a season and marks, so the season is its whole
// check.
bool Cho_G_Kai::CheckRoundInput()
{
    if (!RequireSeason()) return false;
    if (dam_) return true;
    if (!CheckDatePeriod(imD_Tyosa[0], true, imD_Tyosa[1], false, true)) return false;
    return SS_Tanto->CheckEntries();
}

// Collects the river fields into a fresh record and assigns it to record_ at the very end. A
// VbError on the way is shown and leaves record_ as it was.
bool Cho_G_Kai::ReadRoundFields()
{
    const int32_t season = ChosenSeason();
    if (dam_) {
        damRecord_.季節コード = season;
        Marks->CopyMarks(damRecord_.調査環境);
        return true;
    }
    try {
        BirdRoundRecord r;
        // The fresh record starts without a key. Without this line, saving an existing round would
        // blank the key box, since SaveBirdRound() sets a key in the record only for an added row.
        r.GISリンクキー = record_.GISリンクキー;
        r.季節コード = season;
        // Gives back a stored code the list does not offer, where the blank combo alone would read
        // as no weather.
        r.天候コード = unlisted_->Code(Combo1);
        r.天候その他 = Text1->text();
        r.調査年月日1 = HalfWidthDigits(imD_Tyosa[0]->text());
        r.調査年月日2 = HalfWidthDigits(imD_Tyosa[1]->text());
        r.調査時刻1 = HalfWidthDigits(imT_Tyosa[0]->text());
        r.調査時刻2 = HalfWidthDigits(imT_Tyosa[1]->text());
        r.特記事項 = Txt_Tokki->text();
        r.変更理由 = Txt_Riyu->text();
        r.風力 = WholeMeasure(ImNumber1_1->GetValue());
        r.干潟の広さ = Txt_Higata->text();
        Marks->CopyMarks(r.調査箇所);
        r.staff = SS_Tanto->CollectEntries();
        record_ = r;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Writes the record, not the controls, so edits made after ReadRoundFields() are not part of it.
// The key box and the staff grid are updated after the write has succeeded; a new round gets its
// key in that write.
bool Cho_G_Kai::SaveRound()
{
    if (dam_) return SaveBirdDamRound(SurveyContext.業務コード, district_, round_, damRecord_);
    if (!SaveBirdRound(SurveyContext.業務コード, district_, round_, record_)) return false;
    Txt_GISLinkKey->setText(record_.GISリンクキー);
    SS_Tanto->MarkStored(record_.staff);
    return true;
}

bool Cho_G_Kai::DeleteRound(int32_t district, int32_t round) { return DeleteBirdRound(SurveyContext.業務コード, district, round, dam_); }

// Target of the edit signals. Returning while loading_ is set keeps showing a stored round from
// marking it as changed.
void Cho_G_Kai::MarkEdited()
{
    if (loading_) return;
    RoundForm::MarkEdited();
    if (SS_Tanto) SS_Tanto->UpdateRowDeleteButton();
}

// --------------------------------------------------------------------------
// Handlers

void Cho_G_Kai::RoundShown(int row)
{
    // Ends the loading state that LoadRound() began.
    if (SS_Tanto) SS_Tanto->SetLoading(false);
    applyReasonRule(row);
    // Command3 and SS_Tanto are created together, so testing one covers both.
    if (Command3) Command3->setEnabled(SS_Tanto->LastStaffRow() > 0);
}

void Cho_G_Kai::Command3_Click()
{
    if (!SS_Tanto) return;
    int32_t tableNo = -1;
    // Looked up before staffKey(), which uses the last table number the grid holds.
    SS_Tanto->TableNumber(tableNo);
    if (SS_Tanto->DeleteActiveRow(staffKey())) MarkUnsaved();
}

}  // namespace fendle
