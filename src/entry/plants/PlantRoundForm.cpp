/*
 * Builds the entry fields of a flora round and loads, checks and saves them as one record together
 * with its surveyors. rec_ is the working copy: LoadRound fills it from the database, ShowRound
 * copies it to the controls, ReadRoundFields gathers the controls into it again and SaveRound
 * writes it out, so a save needs a preceding ReadRoundFields to carry what was typed. While the
 * form fills its own controls, loading_ keeps MarkEdited from taking that for typing. The weather
 * list, the text beside it and a kept unlisted code are tied together by applyWeatherRule.
 */
#include "entry/plants/PlantRoundForm.h"

#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCodes.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/InputChecks.h"
#include "foundation/RecordKeys.h"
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
#include <QVBoxLayout>

namespace fendle {

using vb::CLng;

namespace {

const QString kRoundTable = QStringLiteral("T_植物相調査回");
const QString kPeriodTable = QStringLiteral("T_植物時期設定");
const QString kDistrictTable = QStringLiteral("T_植物相調査地区");
// The placeholders take project, district and round in this order, which is how LoadRound and
// SaveRound build their key lists. The leading space lets the clause follow a table name or SET
// list directly.
const QString kKeyWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");
// Compared with currentIndex, so this is a list position counted from 0 and depends on the order
// in which FillWeatherCombo adds the entries.
constexpr int kWeatherOther = 5;  // 天候マスタ's "その他", sixth in the list

Database& plantRoundInputDb() { return *AppDb.InputDb; }

void selectByData(QComboBox* combo, int32_t code)
{
    // findData also returns -1 for a code that is not in the list, so no code and an unlisted code
    // both show an empty choice. ShowRound therefore hands the code to unlisted_ as well.
    combo->setCurrentIndex(code == -1 ? -1 : combo->findData(static_cast<int>(code)));
}

}  // namespace

Syo_G_Kai_Sou::Syo_G_Kai_Sou(QWidget* parent)
    : RoundForm(RoundFormTables{QStringLiteral("Syo_G_Kai_Sou"), QStringLiteral("植物相回データ入力"), kRoundTable, kDistrictTable, kPeriodTable, 0,
                                kBunyaPlant, kRoundTable, true, QString()},
                parent)
{
    buildFields();
    ShowTitlePictures();
}

void Syo_G_Kai_Sou::buildFields()
{
    // The base form makes this box. The lookup goes by object name and yields null if the name
    // differs, and the cast below relies on the box having a grid layout.
    Frame1 = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    auto* fields = static_cast<QGridLayout*>(Frame1->layout());
    // Row 1 now holds an ordinary field; the spare height goes to the staff grid's row, which gets
    // the stretch at the end of the layout.
    fields->setRowStretch(1, 0);
    int row = 1;
    AddDateTimeRows(Frame1, fields, row, imD_Tyosa, imTime1);
    for (int i = 0; i < 2; ++i) imD_Tyosa[i]->setObjectName(QStringLiteral("imD_Tyosa(%1)").arg(i));
    fields->addWidget(new QLabel(QStringLiteral("天候"), Frame1), row, 0);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    fields->addWidget(Combo1, row, 1);
    LblWeatherOther = new QLabel(QStringLiteral("天候その他"), Frame1);
    fields->addWidget(LblWeatherOther, row, 2);
    Text4 = new QLineEdit(Frame1);
    Text4->setObjectName(QStringLiteral("Text4"));
    SetMaxLength(Text4, 20);
    SetTag(Text4, QStringLiteral("天候その他"));
    fields->addWidget(Text4, row++, 3);
    fields->addWidget(new QLabel(QStringLiteral("特記事項"), Frame1), row, 0);
    Text1 = new NoteEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    SetMaxLength(Text1, 1000);
    SetTag(Text1, QStringLiteral("特記事項"));
    fields->addWidget(Text1, row++, 1, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("GISリンクキー"), Frame1), row, 0);
    Txt_GISLinkKey = new QLineEdit(Frame1);
    Txt_GISLinkKey->setObjectName(QStringLiteral("Txt_GISLinkKey"));
    // The key can be neither typed nor reached by focus. ReadRoundFields carries it over from rec_
    // instead of reading this box.
    Txt_GISLinkKey->setReadOnly(true);
    Txt_GISLinkKey->setFocusPolicy(Qt::NoFocus);
    fields->addWidget(Txt_GISLinkKey, row++, 1);

    const StaffFrame staff = MakeStaffFrame(Frame1, kRoundTable);
    SS_Tanto = staff.grid;
    Command3 = staff.rowDelete;
    fields->addWidget(staff.box, row, 0, 1, 4);
    fields->setRowStretch(row, 1);

    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // PrepareLists and ShowRound block this signal while they set the combo and then apply the
    // weather rule themselves, once the related fields are ready.
    connect(Combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        applyWeatherRule();
        MarkEdited();
    });
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // could not deduce one.
    for (QLineEdit* e : {static_cast<QLineEdit*>(imD_Tyosa[0]), static_cast<QLineEdit*>(imD_Tyosa[1]), static_cast<QLineEdit*>(imTime1[0]),
                         static_cast<QLineEdit*>(imTime1[1]), Text4})
        connect(e, &QLineEdit::textChanged, this, [this] { MarkEdited(); });
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { MarkEdited(); });
    connect(SS_Tanto, &SS_Tanto::StaffEdited, this, [this] { MarkEdited(); });
    SetFormTabOrder(this, {Combo3, imD_Tyosa[0], imD_Tyosa[1], imTime1[0], imTime1[1], Combo1, Text4, Text1, SS_Tanto});
    // A stored weather code the list does not offer; Delete in the combo
    // empties it.
    unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
    unlisted_->Watch({Combo1}, [this] { applyWeatherRule(); });
    resize(980, 600);
}

void Syo_G_Kai_Sou::PrepareLists()
{
    // Names are chosen from the project's staff; without any the grid is locked.
    SS_Tanto->Prepare(ReadProjectStaff(CurrentGyomu.業務コード), fendle::SS_Tanto::Names::FromList);
    {
        // With the signal blocked, neither the weather rule nor MarkEdited runs on a half-filled
        // list. The rule is applied once, after the list is complete and nothing is chosen.
        const QSignalBlocker b(Combo1);
        FillWeatherCombo(Combo1);
        Combo1->setCurrentIndex(-1);
    }
    applyWeatherRule();
}

void Syo_G_Kai_Sou::EnableEntryArea(bool on)
{
    Frame1->setEnabled(on);
    Command1[2]->setEnabled(on);
}

// Every caller here first runs SS_Tanto->TableNumber and goes on only if it succeeds, because
// LastTableNumber gives no sign of a missing table entry.
StaffKey Syo_G_Kai_Sou::staffKey() const
{
    int32_t tableNo = SS_Tanto->LastTableNumber();
    return StaffKey::Unit(SurveyContext.業務コード, district_, round_, 0, tableNo);
}

// --------------------------------------------------------------------------
// One round

bool Syo_G_Kai_Sou::LoadRound()
{
    // Emptied first, so that a return of false leaves nothing of the previously loaded round in
    // the working copy.
    rec_ = FloraRoundRecord{};
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kRoundTable, rs, QStringLiteral("SELECT * FROM ") + kRoundTable + kKeyWhere, false, kRsReadOnly, key)) return false;
        // A missing row is no error: a round offered from the period table has none until its
        // first save. The result is false without a message.
        if (rs->Eof()) {
            CloseRecordset(rs);
            return false;
        }
        // fromUtf8 decodes the names, so the narrow literals passed in have to be UTF-8 in the
        // compiled program.
        auto f = [&](const char* name) { return rs->Fields(QString::fromUtf8(name)); };
        // A Null code reads as "none chosen": every stored round can be shown.
        rec_.季節コード = f("季節コード").LngOr(-1);
        rec_.調査年月日1 = f("調査年月日1").StrOr();
        rec_.調査年月日2 = f("調査年月日2").StrOr();
        rec_.特記事項 = f("特記事項").StrOr();
        rec_.調査時刻1 = f("調査時刻1").StrOr();
        rec_.調査時刻2 = f("調査時刻2").StrOr();
        rec_.天候コード = f("天候コード").LngOr(-1);
        rec_.天候その他 = f("天候その他").StrOr();
        rec_.GISリンクキー = f("GISリンクキー").StrOr();
        CloseRecordset(rs);
        int32_t tableNo = 0;
        // Without the table number there is no key to find surveyors by. The round is still shown,
        // with an empty staff list, whereas SaveRound refuses to go on.
        if (SS_Tanto->TableNumber(tableNo)) rec_.staff = ReadStaff(staffKey());
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        // An error partway may have left some fields filled, so the record is emptied again.
        rec_ = FloraRoundRecord{};
        return false;
    }
}

void Syo_G_Kai_Sou::ShowRound()
{
    // The earlier value is put back at the end, not false, because a caller may already be in the
    // middle of loading.
    const bool wasLoading = loading_;
    loading_ = true;
    SS_Tanto->SetLoading(true);
    {
        const QSignalBlocker b1(Combo1);
        selectByData(Combo1, rec_.天候コード);
    }
    ShowSeason(rec_.季節コード);
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    unlisted_->Keep(Combo1, rec_.天候コード);
    imD_Tyosa[0]->SetStoredValue(Value(rec_.調査年月日1));
    imD_Tyosa[1]->SetStoredValue(Value(rec_.調査年月日2));
    imTime1[0]->SetStoredValue(Value(rec_.調査時刻1));
    imTime1[1]->SetStoredValue(Value(rec_.調査時刻2));
    Text1->setText(rec_.特記事項);
    Text4->setText(rec_.天候その他);
    // Has to come after both Keep and the filling of Text4. Before Keep, a round with an unlisted
    // weather code would count as having no choice and its 天候その他 text would be cleared.
    applyWeatherRule();
    Txt_GISLinkKey->setText(rec_.GISリンクキー);
    SS_Tanto->ShowEntries(rec_.staff);
    SS_Tanto->SetLoading(false);
    loading_ = wasLoading;
    SS_Tanto->UpdateRowDeleteButton();
    Command1[0]->setEnabled(false);
}

// Showing an empty record sends the controls through the same weather and staff rules as a stored
// round. The buttons are switched off afterwards because ShowRound updates the row delete button
// itself.
void Syo_G_Kai_Sou::ClearRoundFields()
{
    rec_ = FloraRoundRecord{};
    ShowRound();
    Command3->setEnabled(false);
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
}

// Choosing list position 5 enables the text; going on to position 2 clears and disables it, so the
// next read gives an empty 天候その他. unlisted_ is tested for null because Combo1 is connected before
// that helper is made.
void Syo_G_Kai_Sou::applyWeatherRule()
{
    // A kept code the list does not offer leaves the text beside it as stored.
    const bool other = Combo1->currentIndex() == kWeatherOther || (unlisted_ && unlisted_->Keeps(Combo1));
    if (!other && !Text4->text().isEmpty()) Text4->clear();
    Text4->setEnabled(other);
    LblWeatherOther->setEnabled(other);
}

void Syo_G_Kai_Sou::MarkEdited()
{
    if (loading_) return;
    MarkUnsaved();
    Command1[2]->setEnabled(true);
    SS_Tanto->UpdateRowDeleteButton();
}

// The first failed check ends the run, and the staff grid is looked at only when the round's own
// fields have passed.
bool Syo_G_Kai_Sou::CheckRoundInput()
{
    if (!RequireSeason()) return false;
    if (!CheckDatePeriod(imD_Tyosa[0], true, imD_Tyosa[1], false, true)) return false;
    if (!CheckTextLength(Text1, false)) return false;
    if (!CheckTextLength(Text4, false)) return false;
    return SS_Tanto->CheckEntries();
}

bool Syo_G_Kai_Sou::ReadRoundFields()
{
    try {
        // Gathered in a local record and assigned once complete, so an error on the way leaves
        // rec_ as it was.
        FloraRoundRecord r;
        r.季節コード = ChosenSeason();
        // text columns: the boxes' texts, a stored one as it was read
        r.調査年月日1 = imD_Tyosa[0]->text();
        r.調査年月日2 = imD_Tyosa[1]->text();
        r.調査時刻1 = imTime1[0]->text();
        r.調査時刻2 = imTime1[1]->text();
        r.特記事項 = Text1->text();
        // A kept unlisted code appears in the combo as no choice, so reading the combo itself
        // would replace the stored code with -1.
        r.天候コード = unlisted_->Code(Combo1);
        r.天候その他 = Text4->text();
        r.GISリンクキー = rec_.GISリンクキー;
        r.staff = SS_Tanto->CollectEntries();
        rec_ = r;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Failures inside are thrown as VbError, which skips the commit, shows the message and returns
// false. rec_ and the key box take the map link key only on success.
bool Syo_G_Kai_Sou::SaveRound()
{
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    try {
        // Looked up before the transaction begins: the surveyors are filed under this number, so
        // without it nothing is started.
        int32_t tableNo = 0;
        if (!SS_Tanto->TableNumber(tableNo)) throw VbError(3021, QStringLiteral("テーブル名称マスタに") + kRoundTable + QStringLiteral("がありません。"));
        WorkspaceTransaction tx;
        tx.require();
        RecordsetPtr rs;
        // A table that cannot be opened is a failed save, never a quiet success.
        if (!OpenRecordset(kRoundTable, rs, QStringLiteral("SELECT * FROM ") + kRoundTable + kKeyWhere, false, kRsReadOnly, key))
            throw VbError(3021, kRoundTable + QStringLiteral("を開けませんでした。"));
        const bool exists = !rs->Eof();
        QString gis = exists ? rs->Fields(QStringLiteral("GISリンクキー")).StrOr() : QString();
        CloseRecordset(rs);
        // The order matches the SET list of the UPDATE and the columns behind GISリンクキー in the
        // INSERT. A weather left open is stored as -1, which LoadRound reads the same way as Null.
        const SqlParams values = {Value(static_cast<int>(rec_.季節コード)), TextOrNull(rec_.調査年月日1), TextOrNull(rec_.調査年月日2),
                                  TextOrNull(rec_.特記事項), TextOrNull(rec_.調査時刻1), TextOrNull(rec_.調査時刻2),
                                  Value(static_cast<int>(rec_.天候コード)), TextOrNull(rec_.天候その他)};
        long written = 0;
        if (exists) {
            // The WHERE clause stands last, so the 3 key values go behind the 8 field values.
            // GISリンクキー is not in the SET list and stays as stored.
            SqlParams p = values;
            p.insert(p.end(), key.begin(), key.end());
            written = plantRoundInputDb().Execute(QStringLiteral("UPDATE ") + kRoundTable +
                                            QStringLiteral(" SET 季節コード = ?, 調査年月日1 = ?, 調査年月日2 = ?, 特記事項 = ?, 調査時刻1 = ?, "
                                                           "調査時刻2 = ?, 天候コード = ?, 天候その他 = ?") +
                                            kKeyWhere,
                                        p);
        } else {
            // The map link key is drawn once, with the round's first save.
            if (!NewGisLinkKey(kRoundTable, gis, -1, SurveyContext.業務コード, district_, round_, -1, -1, -1, -1, QString()) || gis.isEmpty())
                throw VbError(3021, QStringLiteral("GISリンクキーを作成できませんでした。"));
            // Here the key leads: 3 key values, the new map link key and the 8 field values fill
            // the 12 placeholders.
            SqlParams p = key;
            p.push_back(Value(gis));
            p.insert(p.end(), values.begin(), values.end());
            written = plantRoundInputDb().Execute(QStringLiteral("INSERT INTO ") + kRoundTable +
                                            QStringLiteral(" (業務コード, 調査地区, 調査回, GISリンクキー, 季節コード, 調査年月日1, 調査年月日2, 特記事項, "
                                                           "調査時刻1, 調査時刻2, 天候コード, 天候その他) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                        p);
        }
        // The key names a single round, so any other count ends the save; 0 would mean that the
        // row found above was gone by the time of the UPDATE.
        if (written != 1) throw VbError(3021, QStringLiteral("調査回の行を書き込めませんでした。"));
        WriteStaff(staffKey(), rec_.staff);
        // Both marks are set before the commit, so the data is not committed when one of them
        // fails.
        if (!MarkTableUpdated(kRoundTable, -1) || !MarkTableUpdated(QStringLiteral("T_調査担当者一覧"), -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        // Taken over only after the commit; otherwise a failed first save would leave the form
        // with a key that the database does not hold.
        rec_.GISリンクキー = gis;
        Txt_GISLinkKey->setText(gis);
        SS_Tanto->MarkStored(rec_.staff);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

void Syo_G_Kai_Sou::Command3_Click()
{
    int32_t tableNo = 0;
    // staffKey depends on this number, so a missing entry ends here with a message before anything
    // is deleted.
    if (!SS_Tanto->TableNumber(tableNo)) {
        ShowErrorMessage(QStringLiteral("テーブル名称マスタに") + kRoundTable + QStringLiteral("がありません。"));
        return;
    }
    if (SS_Tanto->DeleteActiveRow(staffKey())) MarkUnsaved();
    SS_Tanto->UpdateRowDeleteButton();
}

}  // namespace fendle
