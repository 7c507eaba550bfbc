/*
 * Enters one plankton survey round: dates, times, weather, air temperature, water level, surface
 * water quality, staff and notes. Ptn_G_Kai adds its own fields and tables to the shared RoundForm
 * and overrides its steps for loading, showing, checking, reading and saving. The data passes
 * through rec_: LoadRound fills it from the table, ShowRound puts it into the controls,
 * ReadRoundFields takes it back and SaveRound writes it with the staff in one transaction.
 * SaveRound therefore stores what ReadRoundFields last collected, not what the boxes show at that
 * moment. While loading_ is on, changes to the controls do not mark the round as edited.
 */
#include "entry/benthic/PlanktonRoundForm.h"

#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCodes.h"
#include "platform/text/MeasuredValues.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/NoteEdit.h"
#include "platform/ui/FieldEdits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

const QString kRoundTable = QStringLiteral("T_プランクトン調査回");
// The three marks are bound by position: project, district, round. LoadRound and SaveRound build
// their key in this order, and the UPDATE adds it after the column values because this clause ends
// the statement.
const QString kPlanktonRoundKeyWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");

// The sixth weather entry opens 天候その他.
constexpr int kWeatherOther = 5;
constexpr double kQualityLimit = 9999.9;


// Chooses an entry without the combo's signal, so showing a stored code neither runs the weather
// rule nor marks an edit. A code of -1 shows no choice, and so does one the list lacks, as
// findData then returns -1.
void planktonRoundSelectCode(QComboBox* c, int32_t code)
{
    const QSignalBlocker b(c);
    c->setCurrentIndex(code == -1 ? -1 : c->findData(static_cast<int>(code)));
}

}  // namespace

// --------------------------------------------------------------------------
// The water-quality grid

WaterQualityGrid::WaterQualityGrid(QWidget* parent) : SpreadGrid(parent)
{
    setObjectName(QStringLiteral("vaSpread1"));
    SetMaxCols(1);
    SetMaxRows(RowTransparency);
    SetShownRows(RowTransparency);  // every measurement in view with its heading
    SetHeaderText(0, 1, QStringLiteral("表層"));
    // Enter is the grid's own: it goes down a row, the form's Enter navigation never sees it.
    SetEditEnterAction(2);
    SetColWidth(1, 12);
    // The headings must follow the order of the row constants, with entry r - 1 for row r.
    // RowTransparency is the last row and so also the row count; a new measurement needs a
    // constant and a heading at the same place.
    const QStringList rows = {QStringLiteral("pH"), QStringLiteral("水温(℃)"), QStringLiteral("DO(mg/L)"), QStringLiteral("クロロフィルa(μg/L)"),
                              QStringLiteral("透明度(m)")};
    for (int r = 1; r <= RowTransparency; ++r) {
        SetRowHeaderText(r, rows[r - 1]);
        SetCol(1);
        SetRow(r);
        SetCellType(CellTypeFloat);
        SetTypeFloatDecimalPlaces(1);
        SetTypeNumberMin(-kQualityLimit);
        SetTypeNumberMax(kQualityLimit);
    }
}

// The cell holds text; this and SetNumber convert at the grid's edge, so the form deals in values
// and can tell Null from 0.
Value WaterQualityGrid::Number(int row) const { return MeasuredCellValue(GetText(1, row)); }

void WaterQualityGrid::SetNumber(int row, const Value& v)
{
    SetText(1, row, MeasuredCellText(v));
}

// --------------------------------------------------------------------------
// The form

namespace {

// The initialiser goes by position. Several neighbours are plain strings, so two of them swapped
// would still compile and send the form to the wrong table.
RoundFormTables planktonRoundTables()
{
    RoundFormTables t{QStringLiteral("Ptn_G_Kai"), QStringLiteral("動植物プランクトン回データ入力"), kRoundTable,
                      QStringLiteral("T_プランクトン調査地区"), QStringLiteral("T_プランクトン時期設定"), 0, kBunyaPlankton, kRoundTable, true};
    // 追加 offers the shown round's changes before the number dialog: Cancel adds nothing.
    t.askSaveBeforeAdd = true;
    return t;
}

}  // namespace

Ptn_G_Kai::Ptn_G_Kai(QWidget* parent)
    : RoundForm(planktonRoundTables(), parent)
{
    // The RoundForm constructor has finished by now, and buildFields needs the Frame1 it made.
    buildFields();
    ShowTitlePictures();
}

void Ptn_G_Kai::buildFields()
{
    auto* frame = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    // The cast does not check the type, so this depends on Frame1 having a grid layout.
    auto* fields = static_cast<QGridLayout*>(frame->layout());
    // Row 1 gives up its share of spare height here; the row with water quality and staff gets it
    // further down.
    fields->setRowStretch(1, 0);
    // Row 0 is left as the base form filled it. From here row is the next free line, and each
    // block steps it on after placing its widgets.
    int row = 1;
    auto label = [&](const QString& t, int r, int c) {
        auto* l = new QLabel(t, frame);
        fields->addWidget(l, r, c);
        return l;
    };
    AddDateTimeRows(frame, fields, row, imD_Tyosa, imTime1);
    imD_Tyosa[0]->setObjectName(QStringLiteral("imD_Tyosa_0"));
    imD_Tyosa[1]->setObjectName(QStringLiteral("imD_Tyosa_1"));
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Text4 = new QLineEdit(frame);
    Text4->setObjectName(QStringLiteral("Text4"));
    SetMaxLength(Text4, 20);
    label(QStringLiteral("天候"), row, 0);
    fields->addWidget(Combo1, row, 1);
    label(QStringLiteral("天候その他"), row, 2)->setObjectName(QStringLiteral("LblWeatherOther"));
    fields->addWidget(Text4, row, 3);
    ++row;
    ImNumber6 = new NumberEdit(frame);
    ImNumber6->setObjectName(QStringLiteral("ImNumber6"));
    // Format and range go together: one decimal and up to two digits before it, from -99.9 to
    // 99.9. Widening one means widening the other.
    ImNumber6->SetFormat(QStringLiteral("#0.0"));
    ImNumber6->SetRange(-99.9, 99.9);
    imNumber2 = new NumberEdit(frame);
    imNumber2->setObjectName(QStringLiteral("imNumber2"));
    imNumber2->SetFormat(QStringLiteral("###0.00"));
    imNumber2->SetRange(-9999.99, 9999.99);
    label(QStringLiteral("気温 ℃"), row, 0);
    fields->addWidget(ImNumber6, row, 1);
    label(QStringLiteral("ダム貯水位（EL. m） m"), row, 2);
    fields->addWidget(imNumber2, row, 3);
    ++row;
    auto* quality = new QGroupBox(QStringLiteral("採水層の水質"), frame);
    auto* qualityLayout = new QVBoxLayout(quality);
    vaSpread1 = new WaterQualityGrid(quality);
    qualityLayout->addWidget(vaSpread1);
    fields->addWidget(quality, row, 0, 1, 2);
    const StaffFrame staff = MakeStaffFrame(frame, roundTable_);
    SS_Tanto = staff.grid;
    Command3 = staff.rowDelete;
    fields->addWidget(staff.box, row, 2, 1, 2);
    fields->setRowStretch(row, 1);
    ++row;
    Text1 = new NoteEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    SetMaxLength(Text1, 1000);
    label(QStringLiteral("特記事項"), row, 0);
    fields->addWidget(Text1, row, 1, 1, 3);

    // The rule may empty Text4, but clearing a box in code does not send textEdited, so the edit
    // is marked here explicitly.
    connect(Combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        applyWeatherRule();
        MarkEdited();
    });
    // textEdited comes from the user's typing and not from setText, so filling the boxes does not
    // mark the round as edited.
    for (QLineEdit* e : {static_cast<QLineEdit*>(imD_Tyosa[0]), static_cast<QLineEdit*>(imD_Tyosa[1]), static_cast<QLineEdit*>(imTime1[0]),
                         static_cast<QLineEdit*>(imTime1[1]), static_cast<QLineEdit*>(ImNumber6), static_cast<QLineEdit*>(imNumber2), Text4})
        connect(e, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    connect(Text1, &NoteEdit::textEdited, this, [this] { MarkEdited(); });
    connect(vaSpread1, &SpreadGrid::Change, this, [this](int, int) { MarkEdited(); });
    connect(SS_Tanto, &SS_Tanto::StaffEdited, this, [this] { MarkEdited(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    SetClearOnDelete({Combo1});
    // A stored weather code the list does not offer; watched after the Delete
    // handling above, so Delete in the combo empties the stored code.
    unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
    // Whether Text4 may hold text depends on whether a code is being kept, so the weather rule is
    // handed over as the callback for the combo.
    unlisted_->Watch({Combo1}, [this] { applyWeatherRule(); });
    resize(1000, 620);
}

void Ptn_G_Kai::PrepareLists()
{
    {
        // Filling a combo moves its index, since Qt selects the first entry added to an empty one.
        // With signals blocked this does not run the weather rule or mark an edit, and the -1
        // below takes that choice away again.
        const QSignalBlocker b(Combo1);
        FillWeatherCombo(Combo1);
        Combo1->setCurrentIndex(-1);
    }
    // The type needs its namespace here, because inside the class the plain name SS_Tanto means
    // the member.
    SS_Tanto->Prepare(ReadProjectStaff(CurrentGyomu.業務コード), fendle::SS_Tanto::Names::FromList);
}

void Ptn_G_Kai::EnableEntryArea(bool on)
{
    findChild<QGroupBox*>(QStringLiteral("Frame1"))->setEnabled(on);
    Combo3->setEnabled(on);
    // Enabling the frame is not enough to decide about Text4, so the weather rule has the last
    // word: the box stays disabled in an enabled frame unless the choice calls for it.
    applyWeatherRule();
}

// Keeps 天候その他 in step with the weather choice. unlisted_ is tested before use because it is made
// at the end of buildFields, after the combo's signal is connected.
void Ptn_G_Kai::applyWeatherRule()
{
    // A kept code the list does not offer leaves the text beside it as stored.
    const bool other = Combo1->currentIndex() == kWeatherOther || (unlisted_ && unlisted_->Keeps(Combo1));
    // The text is removed as well as disabled, so ReadRoundFields cannot store a remark left from
    // another choice. With index 5 chosen and a text typed, a change to index 0 makes other false
    // and empties the box.
    if (!other && !Text4->text().isEmpty()) Text4->clear();
    Text4->setEnabled(other);
    if (auto* l = findChild<QLabel*>(QStringLiteral("LblWeatherOther"))) l->setEnabled(other);
}

StaffKey Ptn_G_Kai::staffKey()
{
    // SaveRound refuses a negative table number before it starts its transaction, so -1 here means
    // that no number was found.
    int32_t tableNo = -1;
    SS_Tanto->TableNumber(tableNo);
    return StaffKey::Unit(SurveyContext.業務コード, district_, round_, 0, tableNo);
}

void Ptn_G_Kai::MarkEdited()
{
    // Fills made by code end here. Otherwise showing a round would at once count as changing it.
    if (loading_) return;
    RoundForm::MarkEdited();
    SS_Tanto->UpdateRowDeleteButton();
}

// --------------------------------------------------------------------------
// One round

bool Ptn_G_Kai::LoadRound()
{
    // Both are reset before the query, so a round that is missing or cannot be read does not leave
    // the previous round's values behind.
    season_ = -1;
    rec_ = PlanktonRoundRecord{};
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(roundTable_, rs, QStringLiteral("SELECT * FROM ") + roundTable_ + kPlanktonRoundKeyWhere, false, kRsReadOnly, key)) return false;
        const bool found = !rs->Eof();
        if (found) {
            // The name arrives as bytes and is decoded as UTF-8, so the string literals must be
            // compiled in that encoding for the Japanese column names to match.
            auto f = [&](const char* name) { return rs->Fields(QString::fromUtf8(name)); };
            auto n = [&](const char* name) { return StoredMeasure(f(name).Value()); };
            // In the code fields -1 stands for Null. For the weather code SaveRound turns it back
            // into Null.
            rec_.季節コード = f("季節コード").LngOr(-1);
            // as stored: each box shows its own look of the value and gives it back
            rec_.調査年月日1 = f("調査年月日1").Value();
            rec_.調査年月日2 = f("調査年月日2").Value();
            rec_.調査時刻1 = f("調査時刻1").Value();
            rec_.調査時刻2 = f("調査時刻2").Value();
            rec_.天候コード = f("天候コード").LngOr(-1);
            rec_.天候その他 = f("天候その他").StrOr();
            rec_.特記事項 = f("特記事項").StrOr();
            rec_.気温 = n("気温");
            rec_.貯水位 = n("貯水位");
            rec_.水温 = n("水温");
            // 水温2 and the other fields ending in 2 have no control on this form. They are loaded
            // so that rec_ can carry them to SaveRound, whose UPDATE writes these columns too and
            // would otherwise wipe them.
            rec_.水温2 = n("水温2");
            rec_.pH = n("pH");
            rec_.pH2 = n("pH2");
            rec_.クロロフィルa = n("クロロフィルa");
            rec_.クロロフィルa2 = n("クロロフィルa2");
            rec_.DO = n("DO");
            rec_.DO2 = n("DO2");
            rec_.透明度 = n("透明度");
        }
        CloseRecordset(rs);
        if (!found) return false;
        rec_.staff = ReadStaff(staffKey());
        // Set after the staff have been read, so if that reading throws, season_ stays at -1 and
        // the load returns false.
        season_ = rec_.季節コード;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

void Ptn_G_Kai::ShowRound()
{
    // The earlier value is put back at the end, so a call made during a larger load does not end
    // that load.
    const bool wasLoading = loading_;
    loading_ = true;
    SS_Tanto->SetLoading(true);
    ShowSeason(rec_.季節コード);
    planktonRoundSelectCode(Combo1, rec_.天候コード);
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    unlisted_->Keep(Combo1, rec_.天候コード);
    imD_Tyosa[0]->SetStoredValue(rec_.調査年月日1);
    imD_Tyosa[1]->SetStoredValue(rec_.調査年月日2);
    imTime1[0]->SetStoredValue(rec_.調査時刻1);
    imTime1[1]->SetStoredValue(rec_.調査時刻2);
    Text4->setText(rec_.天候その他);
    Text1->setText(rec_.特記事項);
    ImNumber6->SetStoredValue(rec_.気温);
    imNumber2->SetStoredValue(rec_.貯水位);
    vaSpread1->SetNumber(WaterQualityGrid::RowPH, rec_.pH);
    vaSpread1->SetNumber(WaterQualityGrid::RowTemperature, rec_.水温);
    vaSpread1->SetNumber(WaterQualityGrid::RowDO, rec_.DO);
    vaSpread1->SetNumber(WaterQualityGrid::RowChlorophyll, rec_.クロロフィルa);
    vaSpread1->SetNumber(WaterQualityGrid::RowTransparency, rec_.透明度);
    SS_Tanto->ShowEntries(rec_.staff);
    // The combo was set with its signals blocked, so the rule has to be run by hand. It must
    // follow both the choice and Keep: run before them it would judge by the previous round's
    // weather and could empty the text just shown.
    applyWeatherRule();
    SS_Tanto->SetLoading(false);
    loading_ = wasLoading;
    SS_Tanto->UpdateRowDeleteButton();
    // What is on screen equals rec_ now, so there is nothing to save yet.
    Command1[0]->setEnabled(false);
}

void Ptn_G_Kai::ClearRoundFields()
{
    // An empty record sent through ShowRound blanks the controls along the same path that fills
    // them. It also drops a kept weather code and the second-layer values, so they cannot slip
    // into the next round that is saved.
    rec_ = PlanktonRoundRecord{};
    ShowRound();
    RoundForm::ClearRoundFields();
    Command3->setEnabled(false);
}

bool Ptn_G_Kai::CheckRoundInput()
{
    // The checks stop at the first failure, in the order season, date period, staff.
    if (!RequireSeason()) return false;
    if (!CheckDatePeriod(imD_Tyosa[0], true, imD_Tyosa[1], false, true)) return false;
    return SS_Tanto->CheckEntries();
}

bool Ptn_G_Kai::ReadRoundFields()
{
    try {
        PlanktonRoundRecord r = rec_;  // the second-layer values stay as loaded
        r.季節コード = ChosenSeason();
        // date columns: the value each box holds, a stored one whole
        r.調査年月日1 = imD_Tyosa[0]->GetValue();
        r.調査年月日2 = imD_Tyosa[1]->GetValue();
        r.調査時刻1 = imTime1[0]->GetValue();
        r.調査時刻2 = imTime1[1]->GetValue();
        r.天候コード = unlisted_->Code(Combo1);
        r.天候その他 = Text4->text();
        r.特記事項 = Text1->text();
        // An empty box or cell is not measured (Null); a typed 0 is a measurement.
        r.気温 = ImNumber6->GetValue();
        r.貯水位 = imNumber2->GetValue();
        r.pH = vaSpread1->Number(WaterQualityGrid::RowPH);
        r.水温 = vaSpread1->Number(WaterQualityGrid::RowTemperature);
        r.DO = vaSpread1->Number(WaterQualityGrid::RowDO);
        r.クロロフィルa = vaSpread1->Number(WaterQualityGrid::RowChlorophyll);
        r.透明度 = vaSpread1->Number(WaterQualityGrid::RowTransparency);
        r.staff = SS_Tanto->CollectEntries();
        // The fields were gathered in the copy r, so an error part way leaves rec_ and season_ as
        // they were and no half-read round can be saved.
        rec_ = r;
        season_ = r.季節コード;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Ptn_G_Kai::SaveRound()
{
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    try {
        StaffKey staff = staffKey();
        // Checked before the transaction starts, since the staff rows are filed under this number
        // and could not be written without it.
        if (staff.テーブル番号 < 0) throw VbError(3021, QStringLiteral("テーブル名称マスタに") + roundTable_ + QStringLiteral("がありません。"));
        // Column names come from this list only; every value is bound.
        const QStringList cols = {QStringLiteral("季節コード"),    QStringLiteral("気温"),    QStringLiteral("調査年月日1"), QStringLiteral("調査年月日2"),
                                  QStringLiteral("調査時刻1"),     QStringLiteral("調査時刻2"), QStringLiteral("天候コード"), QStringLiteral("天候その他"),
                                  QStringLiteral("貯水位"),        QStringLiteral("水温"),    QStringLiteral("水温2"),       QStringLiteral("pH"),
                                  QStringLiteral("pH2"),           QStringLiteral("クロロフィルa"), QStringLiteral("クロロフィルa2"), QStringLiteral("DO"),
                                  QStringLiteral("DO2"),           QStringLiteral("特記事項"), QStringLiteral("透明度")};
        // These must match cols entry for entry, because the marks are bound by position: the
        // seventh value, the weather code, belongs to the seventh name. A column added to one list
        // needs its value at the same place in the other.
        const SqlParams values = {Value(static_cast<int>(rec_.季節コード)),
                                  rec_.気温,
                                  rec_.調査年月日1,
                                  rec_.調査年月日2,
                                  rec_.調査時刻1,
                                  rec_.調査時刻2,
                                  rec_.天候コード == -1 ? Value::null() : Value(static_cast<int>(rec_.天候コード)),
                                  TextOrNull(rec_.天候その他),
                                  rec_.貯水位,
                                  rec_.水温,
                                  rec_.水温2,
                                  rec_.pH,
                                  rec_.pH2,
                                  rec_.クロロフィルa,
                                  rec_.クロロフィルa2,
                                  rec_.DO,
                                  rec_.DO2,
                                  TextOrNull(rec_.特記事項),
                                  rec_.透明度};
        // The transaction begins before the look-up, so the test for an existing row and the write
        // that depends on it belong together.
        WorkspaceTransaction tx;
        tx.require();
        RecordsetPtr rs;
        // A table that cannot be opened is a failed save, never a quiet success.
        if (!OpenRecordset(roundTable_, rs, QStringLiteral("SELECT * FROM ") + roundTable_ + kPlanktonRoundKeyWhere, false, kRsReadOnly, key))
            throw VbError(3021, roundTable_ + QStringLiteral("を開けませんでした。"));
        const bool exists = !rs->Eof();
        CloseRecordset(rs);
        long written = 0;
        if (exists) {
            // Column values come first and the three key values last, as the WHERE clause ends the
            // statement. The join puts " = ?, " between the names, so the last column still needs
            // the " = ?" added after it.
            SqlParams p = values;
            p.insert(p.end(), key.begin(), key.end());
            written = AppDb.InputDb->Execute(QStringLiteral("UPDATE ") + roundTable_ + QStringLiteral(" SET ") + cols.join(QStringLiteral(" = ?, ")) +
                                                 QStringLiteral(" = ?") + kPlanktonRoundKeyWhere,
                                             p);
        } else {
            // Here the key comes first, because the column list opens with the three key columns.
            // With 19 names in cols that makes 22 marks and 22 values.
            SqlParams p = key;
            p.insert(p.end(), values.begin(), values.end());
            QStringList marks;
            for (qsizetype i = 0; i < cols.size() + 3; ++i) marks << QStringLiteral("?");
            written = AppDb.InputDb->Execute(QStringLiteral("INSERT INTO ") + roundTable_ + QStringLiteral(" (業務コード, 調査地区, 調査回, ") +
                                                 cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
                                                 QStringLiteral(")"),
                                             p);
        }
        // Exactly one row must be touched. With 0 the round was not stored, and with more the key
        // matched several rows; the throw skips the commit in both cases.
        if (written != 1) throw VbError(3021, QStringLiteral("調査回の行を書き込めませんでした。"));
        // The staff and the update date share the round row's transaction, so a failure in either
        // leaves the commit undone.
        WriteStaff(staff, rec_.staff);
        if (!MarkTableUpdated(roundTable_, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        // Comes after the commit, so the staff grid does not take entries for stored while the
        // save can still fail.
        SS_Tanto->MarkStored(rec_.staff);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Only the stored row with the grid row's own 整列番号 goes; the other
// edits wait for the next checked save, which renumbers.
void Ptn_G_Kai::Command3_Click()
{
    // The round is marked unsaved only when DeleteActiveRow reports true; the button is refreshed
    // in either case.
    if (SS_Tanto->DeleteActiveRow(staffKey())) MarkUnsaved();
    SS_Tanto->UpdateRowDeleteButton();
}

}  // namespace fendle
