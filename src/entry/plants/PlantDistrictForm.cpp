/*
 * Builds the entry form for a project's plant survey districts and moves one district at a time
 * between the database, a record in memory and the input fields. One class serves two district
 * tables; the names and switches in t_ and the edition flag dam_ decide what is shown, checked,
 * written and deleted. Loading fills record_ from the stored row, and showing copies it into the
 * controls. Saving goes the other way: the fields are checked, collected into record_ and then
 * written from there, so SaveDistrict needs ReadDistrictFields to have run first. The row being
 * worked on is the one named by 業務コード and 調査地区 in SurveyContext. Saves and deletes each run in one
 * transaction that commits only as its last step.
 */
#include "entry/plants/PlantDistrictForm.h"

#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCodes.h"
#include "platform/text/MeasuredValues.h"
#include "entry/common/SectionLists.h"
#include "entry/common/SurveyStaff.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "projects/NumberDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

using vb::CDbl;
using vb::CLng;

namespace {

// Compared with the combo's zero-based index, not with a stored code, so it depends on the order
// in which Form_Load adds the entries: index 5 is sides[6].
constexpr int kPositionOther = 5;  // 左右岸マスタ's "その他", sixth in the list

Database& plantDistrictInputDb() { return *AppDb.InputDb; }

// Both -1 and a code missing from the list end with no choice, because findData returns -1 for a
// missing entry. The combo alone therefore cannot tell the two apart, and ShowDistrict also hands
// the code to unlisted_.
void plantDistrictSelectByData(QComboBox* combo, int32_t code)
{
    combo->setCurrentIndex(code == -1 ? -1 : combo->findData(static_cast<int>(code)));
}

// With no choice made, currentData would be an invalid variant that converts to 0; the caller's
// own value for "none" is returned instead.
int32_t dataOf(const QComboBox* combo, int32_t none) { return combo->currentIndex() < 0 ? none : combo->currentData().toInt(); }

}  // namespace

Syo_G_Tiku_Sou::Syo_G_Tiku_Sou(QWidget* parent)
    : Syo_G_Tiku_Sou(PlantDistrictTables{QStringLiteral("Syo_G_Tiku_Sou"), QStringLiteral("植物相地区データ入力"), QStringLiteral("T_植物相調査地区"),
                                         QStringLiteral("T_植物相調査回"), false, 50},
                     parent)
{
}

// The base class is constructed before t_, so it takes its name and caption from the argument. t_
// and dam_ are both set before build() runs, which already reads them for the position text length
// and the section signal.
Syo_G_Tiku_Sou::Syo_G_Tiku_Sou(const PlantDistrictTables& tables, QWidget* parent)
    : DistrictListForm(tables.formName, tables.caption, parent), t_(tables), dam_(AppConfig.Systemflag == 1)
{
    build();
}

// The staff table name can stay empty here: DeleteDistrict returns from its cross-section branch
// before it looks up a staff table number. The position text is limited to 20 characters instead
// of 50.
Syo_Danmen_Tiku::Syo_Danmen_Tiku(QWidget* parent)
    : Syo_G_Tiku_Sou(PlantDistrictTables{QStringLiteral("Syo_Danmen_Tiku"), QStringLiteral("植生断面調査地区入力"), QStringLiteral("T_植生断面調査地区"),
                                         QString(), true, 20},
                     parent)
{
}

// Creates the controls first and connects them afterwards, since the connections, the tab order
// and the Delete handling all take the finished control pointers. Lists that depend on the edition
// or the project are filled later, in Form_Load.
void Syo_G_Tiku_Sou::build()
{
    auto* root = new QVBoxLayout(this);
    BuildProjectLine(root, Label2, {QStringLiteral("業務名"), QString(), QStringLiteral("調査年度")});

    auto* body = new QHBoxLayout;
    root->addLayout(body);
    body->addWidget(BuildDistrictPicker(QStringLiteral("Frame2"), QStringLiteral("調査地区選択")));
    Frame1 = BuildDistrictFrame(body, QStringLiteral("Frame1"));
    DistrictFieldGrid g(Frame1);
    g.PlaceFields(LblSection, Cmb_Judan_Kubun, LblRiver, Combo2, Text3, Text4, Check1);
    LblDistance = g.Caption(QStringLiteral("距離"));
    g.Distances(ImNumber1, QStringLiteral("ImNumber1"), -9999.9, -9999.9);
    LblPosition = g.Caption(QStringLiteral("位置"));
    Combo3 = g.Combo(QStringLiteral("Combo3"));
    LblPositionOther = g.Caption(QStringLiteral("位置その他"));
    Text1 = g.Line(QStringLiteral("Text1"), t_.positionOtherChars, QStringLiteral("位置その他"));
    LblGradient = g.Caption(QStringLiteral("河床勾配"));
    g.Gradient(ImNumber2);
    g.LongTexts(Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All, 1000, 0);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});
    ShowTitlePictures();
    SetClearOnDelete({Combo3});
    // A stored code the list does not offer; watched after the Delete
    // handling above, so Delete in the combo empties the stored code.
    unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
    unlisted_->Watch({Combo3}, [this] { applyPositionRule(); });
    SetDistrictListRules({.refillAfterFailedDelete = false, .deleteNeedsListedDistrict = false});

    // activated is emitted only when the user picks an entry. Setting the section from
    // ShowDistrict or ClearDistrict therefore does not run onSectionClick, which would replace the
    // river choice and mark the form as edited.
    connect(Cmb_Judan_Kubun, qOverload<int>(&QComboBox::activated), this, [this] { onSectionClick(); });
    // Unlike activated, this signal also follows changes made by the program, so the river box
    // keeps in step with the section while a district is shown or cleared.
    connect(Cmb_Judan_Kubun, &QComboBox::currentTextChanged, this, [this] {
        if (!dam_) enableRiverCombo();
    });
    // Fires for program changes too, so selecting a position in ShowDistrict already applies the
    // rule and may empty Text1. The stored text has to be set after the selection.
    connect(Combo3, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        MarkEdited();
        applyPositionRule();
    });
    connect(Combo2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { MarkEdited(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { MarkEdited(); });
    for (QLineEdit* e : {Text1, Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All})
        connect(e, &QLineEdit::textChanged, this, [this] { MarkEdited(); });
    for (QLineEdit* e : {Text3, Text4})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            StripLineBreaks(e);
            MarkEdited();
        });
    // textEdited reports every keystroke of the user, so typing counts as an edit without waiting
    // for the box to report a new value.
    for (NumberEdit* n : {ImNumber1[0], ImNumber1[1], ImNumber2}) {
        connect(n, &NumberEdit::ValueChanged, this, [this] { MarkEdited(); });
        connect(n, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    }
    SetFormTabOrder(this, {Cmb_Judan_Kubun, Combo2, Text3, Text4, Check1, ImNumber1[0], ImNumber1[1], Combo3, Text1, ImNumber2, Txt_Konkyo,
                           Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All});
    resize(720, 560);
}

// --------------------------------------------------------------------------
// Load

void Syo_G_Tiku_Sou::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    // unlisted_ asks for this flag through the callback given in build(). It stays set until the
    // lists are filled and the first district has been selected.
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[2]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));

    // The dam edition has no position or 総合調査地区; the flora districts have
    // no distances or gradient there either.
    LblSection->setText(dam_ ? QStringLiteral("ダム湖環境エリア区分") : QStringLiteral("河川環境縦断区分"));
    for (QWidget* w : std::initializer_list<QWidget*>{LblPosition, Combo3, LblPositionOther, Text1, Check1}) w->setVisible(!dam_);
    // The river edition shows distances and gradient for both kinds of district, the dam edition
    // only for cross-sections. CheckDistrict uses the same condition in its negated form, so the
    // two must change together.
    const bool distances = !dam_ || t_.crossSection;
    for (QWidget* w : std::initializer_list<QWidget*>{LblDistance, ImNumber1[0], ImNumber1[1], LblGradient, ImNumber2}) w->setVisible(distances);
    // The unit labels between the number boxes have no member pointers and are found by their
    // text. If the field grid words them differently, they stay visible beside hidden boxes.
    for (QLabel* l : Frame1->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Km～") || l->text() == QStringLiteral("Km") || l->text() == QStringLiteral("１ ／"))
            l->setVisible(distances);
    LblDistance->setText(dam_ ? QStringLiteral("ダムサイトからの距離") : QStringLiteral("距離"));

    {
        // The first item added to an empty combo becomes its current one and would signal a
        // change. Signals are blocked so that filling does not mark the form as edited, and the
        // choice is then reset to none. The position rule is applied by hand further down for the
        // same reason.
        const QSignalBlocker b(Combo3);
        Combo3->clear();
        const auto& sides = MasterCacheLists.左右岸マスタ;
        // The master array is read from index 1 to its upper bound, so entry i lands at combo
        // index i - 1. The stored code travels as item data, which is what selecting and saving
        // use.
        for (int i = 1; i <= UBound(sides); ++i) Combo3->addItem(sides[i].Name, static_cast<int>(sides[i].Code));
        Combo3->setCurrentIndex(-1);
    }
    // In the dam edition the rivers do not depend on the section, so both lists are filled once
    // here. In the river edition only the sections are filled; the rivers follow when a section is
    // chosen or shown.
    if (dam_) {
        const QSignalBlocker b1(Cmb_Judan_Kubun), b2(Combo2);
        FillDamAreaCombo(Cmb_Judan_Kubun);
        Cmb_Judan_Kubun->setCurrentIndex(-1);
        FillProjectRiverCombo(Combo2);
        Combo2->setCurrentIndex(-1);
    } else {
        FillProjectSectionCombo(Cmb_Judan_Kubun, CurrentGyomu.業務コード);
    }
    applyPositionRule();
    LoadDistrictList();
    // Grid rows count from 1. A project without districts has no row to select.
    if (SS_Tiku->MaxRows() > 0) SS_Tiku->Select(1, 1);
    loading_ = false;
    sectionClear_ = false;
}

// --------------------------------------------------------------------------
// Field rules

void Syo_G_Tiku_Sou::enableRiverCombo() { EnableRiverBySection(Cmb_Judan_Kubun, Combo2, LblRiver); }

// Text1 is open only for "その他" or a kept unlisted code. With index 2 chosen, for example, it is
// emptied and disabled; with index 5 it stays as it is and can be edited. Callers that set the
// text must run this first.
void Syo_G_Tiku_Sou::applyPositionRule()
{
    // A kept code the list does not offer leaves the text beside it as stored.
    const bool other = Combo3->currentIndex() == kPositionOther || (unlisted_ && unlisted_->Keeps(Combo3));
    if (!other) Text1->clear();
    Text1->setEnabled(other);
    LblPositionOther->setEnabled(other);
}

// Runs after the user picks a section. The river edition reloads the rivers belonging to that
// section; the dam edition, whose river list is fixed, just preselects the first river.
void Syo_G_Tiku_Sou::onSectionClick()
{
    if (sectionClear_) return;
    if (!dam_) {
        enableRiverCombo();
        FillSectionRiverCombo(Combo2, CurrentGyomu.業務コード, Cmb_Judan_Kubun->currentText());
    } else if (Combo2->count() > 0) {
        Combo2->setCurrentIndex(0);
    }
    MarkEdited();
}

// --------------------------------------------------------------------------
// Load, show, check, collect, save

bool Syo_G_Tiku_Sou::LoadDistrict()
{
    // Starts from a blank record, so a district without a stored row leaves defaults behind and
    // not the values of the district read before. The error path resets it again, because fields
    // may already have been copied when the error came.
    record_ = FloraDistrictRecord{};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(t_.table, rs, QStringLiteral("SELECT * FROM ") + t_.table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? ORDER BY 調査地区"), false,
                           kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(SurveyContext.調査地区))}))
            return false;
        if (rs->Eof()) return false;
        auto text = [&](const char* name) { return rs->Fields(QString::fromUtf8(name)).StrOr(); };
        // Every stored row loads: an empty number reads as its default.
        auto num = [&](const char* name, const Value& none) {
            const Value v = rs->Fields(QString::fromUtf8(name)).Value();
            return v.isNull() ? none : v;
        };
        FloraDistrictRecord& r = record_;
        r.河川コード = CLng(num("河川コード", Value(0)));
        // Held in a local because the editions keep it differently: the dam edition records the
        // code, the river edition looks up its text, which is what ShowDistrict searches for.
        // After a river load the record's own code field stays 0 until ReadDistrictFields sets it
        // from the combo.
        const int32_t section = CLng(num("河川環境縦断区分", Value(0)));
        r.地区番号 = text("地区番号");
        r.地区名 = text("地区名");
        // Any non-zero stored value counts as set, so both 1 and -1 load as 1.
        r.総合調査地区 = CLng(num("総合調査地区", Value(0))) != 0 ? 1 : 0;
        r.距離1 = CDbl(num("距離1", Value(0)));
        r.距離2 = CDbl(num("距離2", Value(0)));
        r.左右岸コード = CLng(num("左右岸コード", Value(0)));
        r.位置その他 = text("位置その他");
        // Read without the num helper, so that a Null gradient stays Null, meaning not measured,
        // and does not turn into 0.
        r.河床勾配 = WholeMeasure(rs->Fields(QStringLiteral("河床勾配")).Value());
        r.選定根拠 = text("選定根拠");
        r.特徴 = text("特徴");
        r.前回対応 = text("前回対応");
        r.全体対応 = text("全体対応");
        CloseRecordset(rs);
        if (dam_) r.河川環境縦断区分 = section;
        else r.SectionText = SectionTextOfCode(SurveyContext.業務コード, section);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        record_ = FloraDistrictRecord{};
        return false;
    }
}

void Syo_G_Tiku_Sou::ShowDistrict()
{
    const FloraDistrictRecord& r = record_;
    if (!dam_) {
        sectionClear_ = true;
        Cmb_Judan_Kubun->setCurrentIndex(-1);
        sectionClear_ = false;
        const int i = r.SectionText.isEmpty() ? -1 : Cmb_Judan_Kubun->findText(r.SectionText);
        if (i >= 0) {
            // This does not emit activated, so the section's rivers must be loaded here. It has to
            // happen before Combo2 is searched for the stored river below, or the code would be
            // looked up in another section's list.
            Cmb_Judan_Kubun->setCurrentIndex(i);
            FillSectionRiverCombo(Combo2, CurrentGyomu.業務コード, r.SectionText);
        }
        enableRiverCombo();
    } else {
        Cmb_Judan_Kubun->setCurrentIndex(Cmb_Judan_Kubun->findData(static_cast<int>(r.河川環境縦断区分)));
    }
    Combo2->setCurrentIndex(Combo2->findData(static_cast<int>(r.河川コード)));
    Text3->setText(r.地区番号);
    Text4->setText(r.地区名);
    Check1->setChecked(r.総合調査地区 != 0);
    ImNumber1[0]->SetStoredValue(Value(r.距離1));
    ImNumber1[1]->SetStoredValue(Value(r.距離2));
    plantDistrictSelectByData(Combo3, r.左右岸コード);
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    unlisted_->Keep(Combo3, r.左右岸コード);
    // The order matters: choice, kept code, rule, then text. For a stored code missing from the
    // list the combo shows nothing, yet the kept code leaves Text1 enabled and the stored text
    // still appears.
    applyPositionRule();
    if (Text1->isEnabled()) Text1->setText(r.位置その他);
    ImNumber2->SetStoredValue(r.河床勾配);
    Txt_Konkyo->setText(r.選定根拠);
    Txt_Tokutyo->setText(r.特徴);
    Txt_Taiou->setText(r.前回対応);
    Txt_Taiou_All->setText(r.全体対応);
}

void Syo_G_Tiku_Sou::ClearDistrict()
{
    // Comes first, because a code still kept from the previous district would make
    // applyPositionRule at the end leave the position text enabled.
    unlisted_->Clear();
    Combo2->setCurrentIndex(-1);
    sectionClear_ = true;
    Cmb_Judan_Kubun->setCurrentIndex(-1);
    sectionClear_ = false;
    for (QLineEdit* e : {Text3, Text4, Text1, Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All}) e->clear();
    Check1->setChecked(false);
    ImNumber1[0]->SetStoredValue(Value(0));
    ImNumber1[1]->SetStoredValue(Value(0));
    Combo3->setCurrentIndex(-1);
    // A new district starts with an unmeasured gradient, Null, while its distances start at 0.
    ImNumber2->SetStoredValue(Value::null());
    applyPositionRule();
}

// Stops at the first check that fails. Section and river are required in both editions.
bool Syo_G_Tiku_Sou::CheckDistrict()
{
    if (!RequireText(Cmb_Judan_Kubun)) return false;
    if (!RequireText(Combo2)) return false;
    if (!CheckTextLength(Text3, true)) return false;
    if (!CheckTextLength(Text4, true)) return false;
    // The dam edition's flora districts pass without a distance check because their boxes are
    // hidden and the user could not correct them. Every other combination goes through the range
    // check.
    return (dam_ && !t_.crossSection) || CheckDistanceRange(ImNumber1[0], false, ImNumber1[1], false, true, false);
}

bool Syo_G_Tiku_Sou::ReadDistrictFields()
{
    try {
        // Collected in a local and copied to record_ only when complete, so an error on the way
        // leaves the previous record whole.
        FloraDistrictRecord r;
        r.河川コード = dataOf(Combo2, 0);
        r.河川環境縦断区分 = dataOf(Cmb_Judan_Kubun, 0);
        r.地区番号 = Text3->text();
        r.地区名 = Text4->text();
        // The dam edition hides position and 総合調査地区 and writes them as
        // none: 0 and -1.
        r.総合調査地区 = !dam_ && Check1->isChecked() ? 1 : 0;
        // The distances and the gradient, hidden in the dam edition's flora
        // districts, hold what was read (a new district's 0 and Null) and
        // are written as they hold it, never as 0 over a stored value. A
        // cleared distance box is stored as 0.
        r.距離1 = ImNumber1[0]->NumberOrZero();
        r.距離2 = ImNumber1[1]->NumberOrZero();
        r.左右岸コード = dam_ ? -1 : unlisted_->Code(Combo3);
        r.位置その他 = dam_ ? QString() : Text1->text();
        // The gradient left empty was not measured: Null.
        r.河床勾配 = WholeMeasure(ImNumber2->GetValue());
        r.選定根拠 = Txt_Konkyo->text();
        r.特徴 = Txt_Tokutyo->text();
        r.前回対応 = Txt_Taiou->text();
        r.全体対応 = Txt_Taiou_All->text();
        r.SectionText = Cmb_Judan_Kubun->currentText();
        record_ = r;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Syo_G_Tiku_Sou::SaveDistrict()
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    const int d = static_cast<int>(SurveyContext.調査地区);
    try {
        WorkspaceTransaction tx;
        tx.require();
        const FloraDistrictRecord& r = record_;
        // Names and values are matched by position, 14 of each. A new column needs its value at
        // the same place in the list below.
        const QStringList cols = {QStringLiteral("河川コード"), QStringLiteral("河川環境縦断区分"), QStringLiteral("地区番号"),
                                  QStringLiteral("地区名"),     QStringLiteral("総合調査地区"),     QStringLiteral("距離1"),
                                  QStringLiteral("距離2"),      QStringLiteral("左右岸コード"),     QStringLiteral("位置その他"),
                                  QStringLiteral("河床勾配"),   QStringLiteral("選定根拠"),         QStringLiteral("特徴"),
                                  QStringLiteral("前回対応"),   QStringLiteral("全体対応")};
        SqlParams values = {Value(static_cast<int>(r.河川コード)), Value(static_cast<int>(r.河川環境縦断区分)), TextOrNull(r.地区番号),
                            TextOrNull(r.地区名), Value(r.総合調査地区), Value(r.距離1), Value(r.距離2), Value(static_cast<int>(r.左右岸コード)),
                            TextOrNull(r.位置その他), WholeMeasure(r.河床勾配), TextOrNull(r.選定根拠), TextOrNull(r.特徴),
                            TextOrNull(r.前回対応), TextOrNull(r.全体対応)};
        const long written = WriteDistrictRow(plantDistrictInputDb(), t_.table, p, d, cols, values);
        // A save that wrote no row is a failure, not a success.
        if (written != 1) throw VbError(3021, QStringLiteral("調査地区の行を書き込めませんでした。"));
        // Stamped before the commit, so a failed stamp also keeps the district row from being
        // committed.
        if (!MarkTableUpdated(t_.table, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    } catch (const std::exception& e) {
        ShowErrorMessage(QString::fromUtf8(e.what()));
        return false;
    }
}

bool Syo_G_Tiku_Sou::DeleteDistrict(int32_t district)
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The two kinds of district own different tables below them. Cross-section districts
        // finish inside this branch and never reach the staff deletion.
        if (t_.crossSection) {
            // The district's row, then its cross-sections with their species
            // rows; each table is stamped under its own name.
            if (!DeleteRecords(t_.table, QStringLiteral("SELECT * FROM ") + t_.table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?"), -1,
                               true, -1, {Value(p), Value(static_cast<int>(district))}) ||
                !DeleteSurveyUnitCascade(kBunyaPlant, p, kLevelCrossSection, district, -1, -1, 0))
                throw VbError(3021, QStringLiteral("調査地区を削除できませんでした。"));
            tx.commit();
            return true;
        }
        // Rounds, results and the district's survey settings (also of a district never saved).
        if (!DeleteSurveyUnitCascade(CurrentGyomu.分野コード, p, kLevelDistrict, district, -1, -1, 0))
            throw VbError(3021, QStringLiteral("調査地区を削除できませんでした。"));
        // The round staff of the district; staff rows other sheets file under
        // the same number (interview records) keep theirs.
        int32_t tableNo = 0;
        // The staff table is shared and its rows are told apart by a table number. Without that
        // number the round staff could not be singled out, so a failed lookup abandons the whole
        // delete.
        if (!LookupStaffTableNumber(t_.staffRoundTable, tableNo))
            throw VbError(3021, QStringLiteral("テーブル名称マスタに") + t_.staffRoundTable + QStringLiteral("がありません。"));
        if (!DeleteRecords(QStringLiteral("T_調査担当者一覧"),
                           QStringLiteral("SELECT * FROM T_調査担当者一覧 WHERE 業務コード = ? AND 調査地区 = ? AND テーブル番号 = ?"), -1, true,
                           -1, {Value(p), Value(static_cast<int>(district)), Value(static_cast<int>(tableNo))}))
            throw VbError(3021, QStringLiteral("調査者を削除できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        // Nothing of the district is removed unless all of it is.
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Selecting, adding, the buttons

void Syo_G_Tiku_Sou::DistrictShown(bool)
{
    // Sets the river box again from the section once a district is on screen, whether stored or
    // new. The dam edition's river choice is not tied to the section and is left alone.
    if (!dam_) enableRiverCombo();
}

}  // namespace fendle
