/*
 * Handles data entry for one survey round in three variants, trap, field sign and insect, which
 * share one record type and differ in their widgets and table columns. LoadRound fills rec_ from
 * the round table, ShowRound puts rec_ into the widgets, and after CheckRoundInput has passed,
 * ReadRoundFields collects the widgets back into rec_ for SaveRound to write. SaveRound looks at
 * rec_ and not at the widgets, so that order has to hold. While loading_ is set, the edit handlers
 * ignore changes, which keeps a fill from counting as typing. Stored weather and wind codes that
 * the master lists lack are carried beside the record by unlisted_ for the combos and
 * unlistedCells_ for the status grid.
 */
#include "entry/amphibians_insects/AmphibianRoundForm.h"

#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCells.h"
#include "platform/ui/UnlistedCodes.h"
#include "entry/common/KeyedRow.h"
#include "platform/text/MeasuredValues.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/GridOps.h"
#include "foundation/ErrorBox.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/NoteEdit.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTime>
#include <QVBoxLayout>

namespace fendle {

namespace {

// The three placeholders are bound by position, so the parameter list in LoadRound must keep this
// order: business code, district, round.
const QString kAmphibianRoundKeyWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");
// The sixth weather entry and the fifth wind entry carry an "その他" text.
constexpr int kWeatherOther = 5;
// Both constants are zero-based combo positions and not stored codes: the fifth entry sits at 4.
// They hold only while the master list keeps its order, because the combos are filled in list
// order.
constexpr int kWindOther = 4;
// Grid columns count from 1. The header texts in buildFields are taken as heads[c - 1], so moving
// a column here means moving its heading there as well.
enum StatusColumn { ColDate = 1, ColFrom = 2, ColTo = 3, ColWeather = 4, ColWind = 5, ColTemperature = 6 };


QString formName(AmphibianRoundForm::Kind k)
{
    switch (k) {
    case AmphibianRoundForm::Kind::Trap: return QStringLiteral("Ryo_Kai_T");
    case AmphibianRoundForm::Kind::FieldSign: return QStringLiteral("Ryo_Kai_F");
    default: return QStringLiteral("Kon_G_Kai");
    }
}

QString caption(AmphibianRoundForm::Kind k)
{
    switch (k) {
    case AmphibianRoundForm::Kind::Trap: return QStringLiteral("両爬哺回データ入力(トラップ法）");
    case AmphibianRoundForm::Kind::FieldSign: return QStringLiteral("両爬哺回データ入力(目撃法・フィールドサイン法)");
    default: return QStringLiteral("昆虫回データ入力");
    }
}

// Runs before the base class is constructed, since its result is the argument to RoundForm; it
// therefore works from the kind alone and cannot use members. Trap and field sign share the
// amphibian group and are told apart by the second argument to AmphibianRoundTable, 0 or 1; the
// insect form passes 0 with its own group.
RoundFormTables tablesOf(AmphibianRoundForm::Kind k)
{
    const int group = k == AmphibianRoundForm::Kind::Insect ? kGroupInsects : kGroupAmphibians;
    const QString rounds = AmphibianRoundTable(group, k == AmphibianRoundForm::Kind::FieldSign ? 1 : 0);
    RoundFormTables t{formName(k), caption(k), rounds, AmphibianDistrictTable(group), AmphibianPeriodTable(group), 0, group, rounds};
    t.allDistricts = true;
    // 追加 offers the shown round's changes before the number dialog: Cancel adds nothing.
    t.askSaveBeforeAdd = true;
    return t;
}

// A code of -1 and a code the combo does not hold both end with no entry chosen, since findData
// gives -1 when it finds nothing. Signals are blocked, so neither the その他 rules nor the edit mark
// follow from here; ShowRound calls the rules itself.
void selectCode(QComboBox* c, int32_t code)
{
    const QSignalBlocker b(c);
    c->setCurrentIndex(code == -1 ? -1 : c->findData(static_cast<int>(code)));
}

// Master lists count from 1 and combo items from 0, so list[1] becomes item 0, with its code as
// item data. Adding the first item to an empty combo makes it current, which is why the choice is
// reset at the end and the signals stay blocked meanwhile.
void amphibianRoundFillCodes(QComboBox* c, const MasterList<MasterCodeRecord>& list)
{
    const QSignalBlocker b(c);
    c->clear();
    for (int i = 1; i <= UBound(list); ++i) c->addItem(list[i].Name, static_cast<int>(list[i].Code));
    c->setCurrentIndex(-1);
}

// Joins the names with tabs, the form in which the grid's combo cells take their list. List order
// is kept, so a position from positionOfCode points to the same entry in the cell.
QString namesOf(const MasterList<MasterCodeRecord>& list)
{
    QStringList names;
    for (int i = 1; i <= UBound(list); ++i) names << list[i].Name;
    return names.join(QLatin1Char('\t'));
}

// The code of the first entry whose name is the text; -1 when none.
int32_t codeOfName(const MasterList<MasterCodeRecord>& list, const QString& name)
{
    // An empty cell means no choice, even if the master list held an entry with a blank name.
    if (name.isEmpty()) return -1;
    for (int i = 1; i <= UBound(list); ++i)
        if (list[i].Name == name) return list[i].Code;
    return -1;
}

// Turns a code into the zero-based position a combo cell expects: a code found at list[3] gives 2.
// No code and an unlisted code both give -1, so a caller that must tell them apart has to look at
// the code itself.
int positionOfCode(const MasterList<MasterCodeRecord>& list, int32_t code)
{
    if (code == -1) return -1;
    for (int i = 1; i <= UBound(list); ++i)
        if (list[i].Code == code) return i - 1;
    return -1;
}

// This function and codeValue are a pair: Null or empty is read as -1, and -1 is written back as
// Null. A code of -1 can therefore never stand for a real master entry.
int32_t codeOrNone(const Value& v) { return v.isNull() || v.isEmpty() ? -1 : static_cast<int32_t>(vb::CLng(v)); }
Value codeValue(int32_t code) { return code == -1 ? Value::null() : Value(static_cast<int>(code)); }


// The name a weather or wind cell shows for a stored code: "" for none and
// for a code the master does not list (the cell shows no choice then, and
// the save writes Null).
QString shownName(const MasterList<MasterCodeRecord>& list, int32_t code)
{
    const int pos = positionOfCode(list, code);
    return pos < 0 ? QString() : list[pos + 1].Name;
}

// The temperature cell of a status row as shown: the stored value, Null
// empty, and so is the 0 older saves wrote into a row nobody filled (the
// row's other cells as shown are all empty: IsOldSaveZero, as the trap sheet
// prints it).
QString statusTemperatureText(const AmphibianRoundRecord::Status& st)
{
    if (IsOldSaveZero(st.気温, {st.年月日, st.時刻自, st.時刻至, shownName(MasterCacheLists.天候マスタ, st.天候コード),
                                 shownName(MasterCacheLists.風の状況マスタ, st.風の状況コード)}))
        return QString();
    return MeasuredCellText(st.気温);
}


// Stem and suffix frame the column names of the status rows, for reading and writing alike. Row 0
// gives 設置年月日 without a number, row 2 gives 見回り年月日2, so the numbered columns run from 1 to 3.
QString statusStem(int row) { return row == 0 ? QStringLiteral("設置") : QStringLiteral("見回り"); }
QString statusSuffix(int row) { return row == 0 ? QString() : QString::number(row); }

}  // namespace

// kind_ is set before buildFields runs, which branches on it and creates only the widgets that
// kind needs. Other methods test the widget pointers, such as Combo1 or SS, to find out which
// variant they serve.
AmphibianRoundForm::AmphibianRoundForm(Kind kind, QWidget* parent) : RoundForm(tablesOf(kind), parent), kind_(kind)
{
    buildFields();
    // The trap and field-sign forms name their pictures as an array.
    ShowTitlePictures(kind == Kind::Insect ? DataFormTitles() : DataFormTitleArray());
}

// Only the river edition's field-sign form goes without wind and temperature.
bool AmphibianRoundForm::windShown() const { return kind_ == Kind::Insect || (kind_ == Kind::FieldSign && AppConfig.Systemflag != 0); }

// Adds the fields to the Frame1 grid that the base constructor must already have made. The local
// row counter places each block, so the order of the blocks below is their order on screen, and
// each block has to advance the counter.
void AmphibianRoundForm::buildFields()
{
    auto* frame = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    auto* fields = static_cast<QGridLayout*>(frame->layout());
    // Row 1 gives up its stretch here, because spare height is meant for the staff frame, whose
    // row is stretched once its number is known.
    fields->setRowStretch(1, 0);
    int row = 1;
    auto label = [&](const QString& t, int r, int c) {
        auto* l = new QLabel(t, frame);
        fields->addWidget(l, r, c);
        return l;
    };
    auto text = [&](const QString& name, int bytes) {
        auto* t = new QLineEdit(frame);
        t->setObjectName(name);
        SetMaxLength(t, bytes);
        return t;
    };
    // Lays out a from/to pair: the caption in column 0 and both edits, joined by ～, across columns
    // 1 to 3. It advances row itself, so callers must not.
    auto pair = [&](const QString& caption, QLineEdit* a, QLineEdit* b) {
        label(caption, row, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        h->addWidget(new QLabel(QStringLiteral("～"), frame));
        h->addWidget(b);
        fields->addLayout(h, row, 1, 1, 3);
        ++row;
    };
    for (int i = 0; i < 2; ++i) {
        imD_Tyosa[i] = new DateEdit(frame);
        imD_Tyosa[i]->setObjectName(QStringLiteral("imD_Tyosa(%1)").arg(i));
    }
    pair(QStringLiteral("調査年月日"), imD_Tyosa[0], imD_Tyosa[1]);
    if (kind_ == Kind::FieldSign) {
        for (int i = 0; i < 2; ++i) {
            imT_Tyosa[i] = new TimeEdit(frame);
            imT_Tyosa[i]->setObjectName(QStringLiteral("imT_Tyosa(%1)").arg(i));
        }
        pair(QStringLiteral("調査時刻"), imT_Tyosa[0], imT_Tyosa[1]);
    }
    // Gathers the wind and temperature widgets with their labels so that one loop can show or hide
    // them together. They are created even where they stay hidden, which lets ShowRound fill Text2
    // and ImNumber2 without testing for them.
    QList<QWidget*> windControls;
    if (kind_ != Kind::Trap) {
        Combo1 = new QComboBox(frame);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        Text4 = text(QStringLiteral("Text4"), 20);
        label(QStringLiteral("天候"), row, 0);
        fields->addWidget(Combo1, row, 1);
        lblWeatherOther_ = label(QStringLiteral("天候その他"), row, 2);
        fields->addWidget(Text4, row, 3);
        ++row;
        Combo2 = new QComboBox(frame);
        Combo2->setObjectName(QStringLiteral("Combo2"));
        Text2 = text(QStringLiteral("Text2"), 20);
        windControls << label(QStringLiteral("風の状況"), row, 0) << Combo2;
        fields->addWidget(Combo2, row, 1);
        lblWindOther_ = label(QStringLiteral("風の状況その他"), row, 2);
        fields->addWidget(Text2, row, 3);
        windControls << lblWindOther_ << Text2;
        ++row;
        ImNumber2 = new NumberEdit(frame);
        ImNumber2->setObjectName(QStringLiteral("ImNumber2"));
        ImNumber2->SetFormat(QStringLiteral("#0.0"));
        ImNumber2->SetRange(-99.9, 99.9);
        windControls << label(QStringLiteral("気温"), row, 0) << ImNumber2;
        fields->addWidget(ImNumber2, row, 1);
        windControls << label(QStringLiteral("℃"), row, 2);
        ++row;
    }
    Text1 = new NoteEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    SetMaxLength(Text1, 1000);
    label(QStringLiteral("特記事項"), row, 0);
    fields->addWidget(Text1, row, 1, 1, 3);
    ++row;
    if (kind_ == Kind::Trap) {
        auto* box = new QGroupBox(QStringLiteral("調査状況"), frame);
        auto* v = new QVBoxLayout(box);
        SS = new SpreadGrid(box);
        SS->setObjectName(QStringLiteral("SS"));
        SS->SetMaxCols(6);
        // Grid row 1 is the 設置 row and rows 2 to 4 are the 見回り rows. The record's status array
        // holds the same four from index 0, hence the + 1 wherever the two meet.
        SS->SetMaxRows(4);
        const QStringList heads = {QStringLiteral("年月日"), QStringLiteral("時刻自"), QStringLiteral("時刻至"), QStringLiteral("天候"),
                                   QStringLiteral("風の状況"), QStringLiteral("気温")};
        for (int c = 1; c <= 6; ++c) {
            SS->SetHeaderText(0, c, heads[c - 1]);
            SS->SetColWidth(c, c == ColDate ? 11 : 8);
        }
        // A date is shown whole, in whatever font the grid has.
        SS->SetColFitTexts(ColDate, {QStringLiteral("0000/00/00")});
        v->addWidget(SS);
        fields->addWidget(box, row, 0, 1, 4);
        ++row;
        connect(SS, &SpreadGrid::Change, this, [this](int col, int row) {
            // A status cell typed counts as an edit; one the load fills does not.
            if (loading_) return;
            MarkUnsaved();
            Command1[2]->setEnabled(true);
        });
        // 編集 on a right click: コピー, and 貼付け over the cells from the current one.
        AttachGridEditMenu(SS, QStringLiteral("S"));
        // The Delete key empties a weather or wind cell of the status grid.
        SetClearOnDeleteCells(SS, [](int col, int) { return col == ColWeather || col == ColWind; });
        // A stored weather or wind code the lists do not offer is kept per row.
        unlistedCells_ = new UnlistedCells(SS, {ColWeather, ColWind}, [](int row) { return row; }, [this] { return loading_; });
        unlistedCells_->Watch();
    }
    // The frame is built for the same round table that the rest of the form reads and writes.
    const StaffFrame staff = MakeStaffFrame(frame, roundTable_);
    FraStaff = staff.box;
    SS_Tanto = staff.grid;
    Command3 = staff.rowDelete;
    fields->addWidget(FraStaff, row, 0, 1, 4);
    fields->setRowStretch(row, 1);

    // The river edition's field-sign form has no wind or temperature and a taller notes box.
    for (QWidget* w : windControls) w->setVisible(windShown());

    // Reached when the chosen entry changes outside a fill, since the filling helpers block the
    // combo's signals. The rule runs first, so the text beside the combo already fits the new
    // choice when the edit is marked.
    if (Combo1)
        connect(Combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            applyWeatherRule();
            MarkEdited();
        });
    if (Combo2)
        connect(Combo2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            applyWindRule();
            MarkEdited();
        });
    // textEdited fires for typing but not for setText, so filling these boxes from a record does
    // not mark the round as edited. The notes box is connected separately because it is not in the
    // QLineEdit list.
    QList<QLineEdit*> marking = {imD_Tyosa[0], imD_Tyosa[1]};
    connect(Text1, &NoteEdit::textEdited, this, [this] { MarkEdited(); });
    // Boxes this kind does not have are null here and are skipped. The casts give the list a
    // single element type.
    for (QLineEdit* e : {static_cast<QLineEdit*>(imT_Tyosa[0]), static_cast<QLineEdit*>(imT_Tyosa[1]), Text2, Text4,
                         static_cast<QLineEdit*>(ImNumber2)})
        if (e) marking << e;
    for (QLineEdit* e : marking) connect(e, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    connect(SS_Tanto, &SS_Tanto::StaffEdited, this, [this] { MarkEdited(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    QList<QWidget*> clearable;
    for (QComboBox* c : {Combo1, Combo2})
        if (c) clearable << c;
    SetClearOnDelete(clearable);
    // Stored codes the lists do not offer; watched after the Delete handling
    // above, so Delete in such a combo empties the stored code.
    unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
    // The rule is handed over because dropping a kept code leaves the combo index at -1, where it
    // already was. No index change is signalled then, and the text beside it would stay open.
    if (Combo1) unlisted_->Watch({Combo1}, [this] { applyWeatherRule(); });
    if (Combo2) unlisted_->Watch({Combo2}, [this] { applyWindRule(); });
    resize(1000, kind_ == Kind::Trap ? 720 : 640);
}

// --------------------------------------------------------------------------
// Set-up

void AmphibianRoundForm::PrepareLists()
{
    // The lists have to be in place before ShowRound, which finds a stored code by searching them.
    // Refilling also drops the current choice.
    if (Combo1) amphibianRoundFillCodes(Combo1, MasterCacheLists.天候マスタ);
    if (Combo2) {
        // With the wind hidden, the combo is left empty, in line with ReadRoundFields, which sets
        // the code to none in that case.
        if (windShown()) amphibianRoundFillCodes(Combo2, MasterCacheLists.風の状況マスタ);
        else Combo2->clear();
    }
    if (SS) {
        const QString weather = namesOf(MasterCacheLists.天候マスタ);
        const QString wind = namesOf(MasterCacheLists.風の状況マスタ);
        for (int r = 1; r <= 4; ++r) {
            // SetRow and SetCol pick the cell that the following type calls act on, so each cell
            // must be addressed before its type is set. The row stays selected while the columns
            // change.
            SS->SetRow(r);
            SS->SetCol(ColDate);
            SS->SetCellType(CellTypeDate);
            SS->SetTypeDateMin(QStringLiteral("19000101"));
            SS->SetTypeDateMax(QStringLiteral("21001231"));
            // A typed time is tidied by its time cell as it is typed, never
            // at the save: a stored one passed through goes back as read.
            for (int c : {ColFrom, ColTo}) {
                SS->SetCol(c);
                SS->SetCellType(CellTypeTime);
                // Five characters are just enough for a time such as 09:30.
                SS->SetTypeMaxEditLen(5);
            }
            SS->SetCol(ColWeather);
            SS->SetCellType(CellTypeComboBox);
            SS->SetTypeComboBoxList(weather);
            SS->SetCol(ColWind);
            SS->SetCellType(CellTypeComboBox);
            SS->SetTypeComboBoxList(wind);
            SS->SetCol(ColTemperature);
            SS->SetCellType(CellTypeFloat);
            SS->SetTypeNumberMin(-99.9);
            SS->SetTypeNumberMax(99.9);
            SS->SetTypeFloatDecimalPlaces(1);
        }
    }
    SS_Tanto->Prepare(ReadProjectStaff(CurrentGyomu.業務コード), fendle::SS_Tanto::Names::FromList);
    // The refilled combos show no choice, so unless a code is being kept, the rules empty and
    // disable the その他 texts. ShowRound puts the texts back from rec_.
    applyWeatherRule();
    applyWindRule();
}

void AmphibianRoundForm::EnableEntryArea(bool on)
{
    findChild<QGroupBox*>(QStringLiteral("Frame1"))->setEnabled(on);
    Combo3->setEnabled(on);
    // Switching the area off also disables this button, but switching it on does not enable it;
    // that is left to an edit. The rules then run again, so that an その他 box is open only if the
    // current choice allows it.
    if (!on) Command1[2]->setEnabled(false);
    applyWeatherRule();
    applyWindRule();
}

// Opens the その他 text for the entry at position 5 or for a kept unlisted code, and otherwise
// empties and disables it. Moving from position 5 to 2 loses the text at once, and going back to 5
// opens an empty box. unlisted_ is tested for null because buildFields connects the combo before
// it creates that object.
void AmphibianRoundForm::applyWeatherRule()
{
    if (!Combo1) return;
    // A kept code the list does not offer leaves the text beside it as stored.
    const bool other = Combo1->currentIndex() == kWeatherOther || (unlisted_ && unlisted_->Keeps(Combo1));
    if (!other && !Text4->text().isEmpty()) Text4->clear();
    Text4->setEnabled(other);
    lblWeatherOther_->setEnabled(other);
}

void AmphibianRoundForm::applyWindRule()
{
    // The river edition's hidden wind keeps its "その他" text as loaded.
    if (!Combo2 || !windShown()) return;
    // Works like the weather rule, with position 4 as the その他 entry.
    const bool other = Combo2->currentIndex() == kWindOther || (unlisted_ && unlisted_->Keeps(Combo2));
    if (!other && !Text2->text().isEmpty()) Text2->clear();
    Text2->setEnabled(other);
    lblWindOther_->setEnabled(other);
}

// Builds the key under which the staff of the open round are filed, from the current district_ and
// round_. The table number starts at -1, and SaveRound refuses to write while it is still
// negative.
StaffKey AmphibianRoundForm::staffKey()
{
    int32_t tableNo = -1;
    SS_Tanto->TableNumber(tableNo);
    return StaffKey::Unit(SurveyContext.業務コード, district_, round_, 0, tableNo);
}

// The field, combo and staff handlers pass through here, so the loading_ test silences them all
// during a fill. The staff row button is refreshed as well, since an edit may change whether a row
// can be deleted.
void AmphibianRoundForm::MarkEdited()
{
    if (loading_) return;
    RoundForm::MarkEdited();
    SS_Tanto->UpdateRowDeleteButton();
}

// --------------------------------------------------------------------------
// One round

bool AmphibianRoundForm::LoadRound()
{
    // State is reset before the query, so a round that cannot be loaded does not leave the
    // previous round's season, record or stored mark behind.
    season_ = -1;
    stored_ = false;
    rec_ = AmphibianRoundRecord{};
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(roundTable_, rs, QStringLiteral("SELECT * FROM ") + roundTable_ + kAmphibianRoundKeyWhere, false, kRsReadOnly, key)) return false;
        const bool found = !rs->Eof();
        if (found) {
            // f hands on the raw value, so that codeOrNone can still see a Null; str is for the
            // text columns.
            auto f = [&](const QString& name) { return rs->Fields(name).Value(); };
            auto str = [&](const QString& name) { return rs->Fields(name).StrOr(); };
            rec_.季節コード = codeOrNone(f(QStringLiteral("季節コード")));
            rec_.調査年月日1 = str(QStringLiteral("調査年月日1"));
            rec_.調査年月日2 = str(QStringLiteral("調査年月日2"));
            rec_.特記事項 = str(QStringLiteral("特記事項"));
            if (kind_ == Kind::Trap) {
                for (int r = 0; r < 4; ++r) {
                    const QString s = statusStem(r), n = statusSuffix(r);
                    AmphibianRoundRecord::Status& st = rec_.status[static_cast<size_t>(r)];
                    st.年月日 = str(s + QStringLiteral("年月日") + n);
                    st.時刻自 = str(s + QStringLiteral("時刻自") + n);
                    st.時刻至 = str(s + QStringLiteral("時刻至") + n);
                    st.天候コード = codeOrNone(f(s + QStringLiteral("天候コード") + n));
                    st.風の状況コード = codeOrNone(f(s + QStringLiteral("風の状況コード") + n));
                    st.気温 = StoredMeasure(f(s + QStringLiteral("気温") + n));
                }
            } else {
                if (kind_ == Kind::FieldSign) {
                    rec_.調査時刻1 = str(QStringLiteral("調査時刻1"));
                    rec_.調査時刻2 = str(QStringLiteral("調査時刻2"));
                }
                rec_.天候コード = codeOrNone(f(QStringLiteral("天候コード")));
                rec_.天候その他 = str(QStringLiteral("天候その他"));
                // The wind and temperature columns are read even where the form hides them,
                // because ReadRoundFields then takes the その他 text and the temperature from rec_.
                // Without this, a save would wipe them.
                rec_.風の状況コード = codeOrNone(f(QStringLiteral("風の状況コード")));
                rec_.風の状況その他 = str(QStringLiteral("風の状況その他"));
                rec_.気温 = StoredMeasure(f(QStringLiteral("気温")));
            }
        }
        CloseRecordset(rs);
        // An insect round that is a survey period loads as found, empty.
        if (!found && !(kind_ == Kind::Insect && isPeriodRound(round_))) return false;
        rec_.staff = ReadStaff(staffKey());
        season_ = rec_.季節コード;
        // Also set for an insect period round that has no row yet: its record is blank apart from
        // any staff found, and it still counts as loaded.
        stored_ = true;
        return true;
    } catch (const VbError& e) {
        // A failure partway returns with stored_ still false, while rec_ may already hold the
        // columns read up to that point.
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

void AmphibianRoundForm::ShowRound()
{
    // The former value is put back at the end instead of false, so a caller that is itself in the
    // middle of a load stays in that state.
    const bool wasLoading = loading_;
    loading_ = true;
    SS_Tanto->SetLoading(true);
    ShowSeason(rec_.季節コード);
    imD_Tyosa[0]->SetStoredValue(Value(rec_.調査年月日1));
    imD_Tyosa[1]->SetStoredValue(Value(rec_.調査年月日2));
    if (imT_Tyosa[0]) {
        imT_Tyosa[0]->SetStoredValue(Value(rec_.調査時刻1));
        imT_Tyosa[1]->SetStoredValue(Value(rec_.調査時刻2));
    }
    if (Combo1) {
        selectCode(Combo1, rec_.天候コード);
        if (windShown()) selectCode(Combo2, rec_.風の状況コード);
        // A stored code the list does not offer shows no choice and is saved as
        // stored until an entry is chosen or Delete is pressed in the combo.
        unlisted_->Keep(Combo1, rec_.天候コード);
        if (windShown()) unlisted_->Keep(Combo2, rec_.風の状況コード);
        else unlisted_->Drop(Combo2);
        // The texts go in after the codes are kept and before the rules run. A rule clears a text
        // whose choice is neither その他 nor a kept code, so running it before Keep would judge by
        // the previous round's code and could empty a text that belongs to an unlisted one.
        Text4->setText(rec_.天候その他);
        Text2->setText(rec_.風の状況その他);
        ImNumber2->SetStoredValue(rec_.気温);
        applyWeatherRule();
        applyWindRule();
    }
    if (SS) {
        for (int r = 0; r < 4; ++r) {
            const AmphibianRoundRecord::Status& st = rec_.status[static_cast<size_t>(r)];
            SS->SetText(ColDate, r + 1, st.年月日);
            SS->SetText(ColFrom, r + 1, st.時刻自);
            SS->SetText(ColTo, r + 1, st.時刻至);
            SS->SetRow(r + 1);
            SS->SetCol(ColWeather);
            SS->SetTypeComboBoxCurSel(positionOfCode(MasterCacheLists.天候マスタ, st.天候コード));
            SS->SetCol(ColWind);
            SS->SetTypeComboBoxCurSel(positionOfCode(MasterCacheLists.風の状況マスタ, st.風の状況コード));
            // The stored codes are handed over by grid row and column, the same address
            // ReadRoundFields uses to ask for them when a cell shows no name.
            unlistedCells_->Keep(r + 1, ColWeather, st.天候コード);
            unlistedCells_->Keep(r + 1, ColWind, st.風の状況コード);
            SS->SetText(ColTemperature, r + 1, statusTemperatureText(st));
        }
    }
    Text1->setText(rec_.特記事項);
    SS_Tanto->ShowEntries(rec_.staff);
    SS_Tanto->SetLoading(false);
    loading_ = wasLoading;
    // Comes after both loading marks are lifted, so the button is set from the finished list.
    SS_Tanto->UpdateRowDeleteButton();
    Command1[0]->setEnabled(false);
}

// Clears by showing a blank record, so the fields are emptied along the same path that fills them,
// kept unlisted codes included. The staff delete button is disabled last, because ShowRound
// refreshes its state on the way.
void AmphibianRoundForm::ClearRoundFields()
{
    rec_ = AmphibianRoundRecord{};
    stored_ = false;
    ShowRound();
    RoundForm::ClearRoundFields();
    Command3->setEnabled(false);
}

bool AmphibianRoundForm::CheckRoundInput()
{
    // The checks stop at the first failure, so the user gets one problem at a time. They leave
    // rec_ alone; the values are taken over only by ReadRoundFields.
    if (!RequireSeason()) return false;
    // The insect rounds focus the start date on a failed pair.
    if (kind_ == Kind::Insect ? !CheckRoundDates() : !CheckDatePeriod(imD_Tyosa[0], true, imD_Tyosa[1], false, true)) return false;
    // Both times are checked, not only the start; the focus goes to the wrong one.
    for (TimeEdit* t : imT_Tyosa)
        if (t && !t->HoldsTimeOrEmpty()) {
            ShowErrorMessage(QStringLiteral("データが正しくありません。"), vbCritical);
            FocusField(t);
            return false;
        }
    // Empty status cells are allowed, and only filled ones are checked. The last argument
    // separates the columns: false for the date, true for the two times.
    if (SS)
        for (int r = 1; r <= 4; ++r)
            for (int c : {ColDate, ColFrom, ColTo})
                if (!SS->GetText(c, r).trimmed().isEmpty() && !CheckGridDateText(SS, c, r, c != ColDate)) return false;
    if (!CheckTextLength(Text1, false)) return false;
    return SS_Tanto->CheckEntries();
}

bool AmphibianRoundForm::CheckRoundDates()
{
    if (CheckDatePeriod(imD_Tyosa[0], true, imD_Tyosa[1], false, true)) return true;
    FocusField(imD_Tyosa[0]);
    return false;
}

bool AmphibianRoundForm::ReadRoundFields()
{
    try {
        // The values are gathered in a local record and assigned to rec_ only at the end. An
        // exception midway thus leaves rec_ and season_ unchanged, and the old rec_ can still
        // supply the hidden wind text and temperature further down.
        AmphibianRoundRecord r;
        r.季節コード = ChosenSeason();
        r.調査年月日1 = HalfWidthDigits(imD_Tyosa[0]->text());
        r.調査年月日2 = HalfWidthDigits(imD_Tyosa[1]->text());
        r.特記事項 = Text1->text();
        if (SS) {
            for (int i = 0; i < 4; ++i) {
                AmphibianRoundRecord::Status& st = r.status[static_cast<size_t>(i)];
                st.年月日 = HalfWidthDigits(SS->GetText(ColDate, i + 1));
                st.時刻自 = HalfWidthDigits(SS->GetText(ColFrom, i + 1));
                st.時刻至 = HalfWidthDigits(SS->GetText(ColTo, i + 1));
                // codeOfName gives -1 for a cell without a choice, and UnlistedCells then decides
                // whether a stored unlisted code still stands in for it. Writing the -1 directly
                // would lose such a code on a save that never touched the cell.
                st.天候コード = unlistedCells_->Code(i + 1, ColWeather, codeOfName(MasterCacheLists.天候マスタ, SS->GetText(ColWeather, i + 1)));
                st.風の状況コード = unlistedCells_->Code(i + 1, ColWind, codeOfName(MasterCacheLists.風の状況マスタ, SS->GetText(ColWind, i + 1)));
                st.気温 = MeasuredCellValue(SS->GetText(ColTemperature, i + 1));
            }
        }
        if (imT_Tyosa[0]) {
            // the boxes' texts: a stored time as it was read, a typed one "hh:mm"
            r.調査時刻1 = HalfWidthDigits(imT_Tyosa[0]->text());
            r.調査時刻2 = HalfWidthDigits(imT_Tyosa[1]->text());
        }
        if (Combo1) {
            r.天候コード = unlisted_->Code(Combo1);
            r.天候その他 = Text4->text();
            if (windShown()) {
                r.風の状況コード = unlisted_->Code(Combo2);
                r.風の状況その他 = Text2->text();
                r.気温 = ImNumber2->GetValue();
            } else {
                // Hidden in the river edition: no wind chosen, the rest as loaded.
                r.風の状況コード = -1;
                r.風の状況その他 = rec_.風の状況その他;
                r.気温 = rec_.気温;
            }
        }
        r.staff = SS_Tanto->CollectEntries();
        rec_ = r;
        season_ = r.季節コード;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Writes rec_ as it stands, so ReadRoundFields must have succeeded first. The round row, its staff
// and the two update marks share one transaction; an exception on the way skips the commit, is
// shown to the user and makes the method return false.
bool AmphibianRoundForm::SaveRound()
{
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    try {
        // The key is built and tested before the transaction opens, so a missing table number ends
        // the save before anything is written.
        const StaffKey staff = staffKey();
        // Without the registry's number the staff would be filed under no sheet.
        if (staff.テーブル番号 < 0) throw VbError(3021, QStringLiteral("テーブル名称マスタに") + roundTable_ + QStringLiteral("がありません。"));
        // Column names come from this code only; every value is bound.
        QStringList cols = {QStringLiteral("季節コード"), QStringLiteral("調査年月日1"), QStringLiteral("調査年月日2"), QStringLiteral("特記事項")};
        // For the insect form a missing season becomes Null; the other kinds write the number as
        // it is.
        SqlParams values = {kind_ == Kind::Insect ? codeValue(rec_.季節コード) : Value(static_cast<int>(rec_.季節コード)),
                            TextOrNull(rec_.調査年月日1), TextOrNull(rec_.調査年月日2), TextOrNull(rec_.特記事項)};
        if (kind_ == Kind::Trap) {
            // cols and values are matched by position, so both must grow in the same order. Each
            // status row adds six of each, which makes 4 + 4 × 6 = 28 columns for a trap round,
            // against 11 for field sign and 9 for insects.
            for (int r = 0; r < 4; ++r) {
                const AmphibianRoundRecord::Status& st = rec_.status[static_cast<size_t>(r)];
                const QString s = statusStem(r), n = statusSuffix(r);
                cols << s + QStringLiteral("年月日") + n << s + QStringLiteral("時刻自") + n << s + QStringLiteral("時刻至") + n
                     << s + QStringLiteral("天候コード") + n << s + QStringLiteral("風の状況コード") + n << s + QStringLiteral("気温") + n;
                for (const Value& v : {TextOrNull(st.年月日), TextOrNull(st.時刻自), TextOrNull(st.時刻至), codeValue(st.天候コード),
                                       codeValue(st.風の状況コード), StoredMeasure(st.気温)})
                    values.push_back(v);
            }
        } else {
            if (kind_ == Kind::FieldSign) {
                cols << QStringLiteral("調査時刻1") << QStringLiteral("調査時刻2");
                values.push_back(TextOrNull(rec_.調査時刻1));
                values.push_back(TextOrNull(rec_.調査時刻2));
            }
            cols << QStringLiteral("天候コード") << QStringLiteral("天候その他") << QStringLiteral("風の状況コード") << QStringLiteral("風の状況その他")
                 << QStringLiteral("気温");
            for (const Value& v : {codeValue(rec_.天候コード), TextOrNull(rec_.天候その他), codeValue(rec_.風の状況コード),
                                   TextOrNull(rec_.風の状況その他), StoredMeasure(rec_.気温)})
                values.push_back(v);
        }

        WorkspaceTransaction tx;
        tx.require();
        // A table that cannot be opened is a failed save, never a quiet success.
        WriteKeyedRow({roundTable_, {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回")}, key, cols, values},
                      [&](QStringList& keyCols, SqlParams& p) {
                          // Trap and insect rows leave here with their key columns unchanged; a
                          // link key is added only for field-sign rows.
                          if (kind_ != Kind::FieldSign) return;
                          // The map link key is given once, when the row is added.
                          QString gis;
                          // An empty key counts as a failure too. The exception leaves the open
                          // transaction uncommitted, so no field-sign row is added without its
                          // key.
                          if (!NewGisLinkKey(roundTable_, gis, -1, SurveyContext.業務コード, district_, round_, -1, -1, -1, -1, QString()) || gis.isEmpty())
                              throw VbError(3021, QStringLiteral("GISリンクキーを作成できませんでした。"));
                          keyCols << QStringLiteral("GISリンクキー");
                          p.push_back(Value(gis));
                      });
        WriteStaff(staff, rec_.staff);
        // The update marks belong to the save: if either table's mark cannot be recorded, the
        // exception skips the commit for the round and its staff as well.
        if (!MarkTableUpdated(roundTable_, -1) || !MarkTableUpdated(QStringLiteral("T_調査担当者一覧"), -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        // The form's own state changes only after the commit, so a failed save leaves stored_ and
        // the staff grid's stored entries as they were.
        stored_ = true;
        SS_Tanto->MarkStored(rec_.staff);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Works on the district and round passed in, not on district_ and round_, so the round to delete
// need not be the one that is open.
bool AmphibianRoundForm::DeleteRound(int32_t district, int32_t round)
{
    return DeleteAmphibianRound(bunya_, line(), SurveyContext.業務コード, district, round);
}

// The round is marked unsaved and the button refreshed only if DeleteActiveRow reports success;
// otherwise the form's state stays as it was.
void AmphibianRoundForm::Command3_Click()
{
    if (SS_Tanto->DeleteActiveRow(staffKey())) {
        MarkUnsaved();
        SS_Tanto->UpdateRowDeleteButton();
    }
}

}  // namespace fendle
