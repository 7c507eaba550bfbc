/*
 * Edits one survey district of the current project, benthic or plankton, and stores it as one row
 * of the table Table() names. The stored row travels through record_: LoadDistrict reads it and
 * ShowDistrict puts it into the fields, while CheckDistrictInput tests the fields, CollectDistrict
 * rebuilds record_ from them and SaveDistrict writes it. SaveDistrict reads record_ and not the
 * fields, so CollectDistrict has to run before it. ApplyFieldRules sits between these steps and
 * decides which benthic fields are open, emptying those it closes. Its result depends on the
 * edition (dam_) and the chosen sheet, so lists have to be set before the fields that hang on
 * them.
 */
#include "entry/benthic/DistrictForm.h"

#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCodes.h"
#include "platform/text/MeasuredValues.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FixedCodeLists.h"
#include "foundation/FocusMove.h"
#include "foundation/GeoLists.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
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
#include <utility>

namespace fendle {

using vb::CDbl;
using vb::CLng;
using vb::CStr;

namespace {

// CollectDistrict compares the sheet's shown name with this text to set Flag, so it must stay
// equal to the name in GentiSheetList.
const QString kSheet11 = QStringLiteral("現地調査様式1-1");

// The hook lives in a function-local static, built on the first call, so it can be set before any
// form exists. It is shared by the benthic and the plankton form.
std::function<void()>& deleteHook()
{
    static std::function<void()> h;
    return h;
}

// Reads AppDb.InputDb at each call instead of keeping a reference; the pointer must be set before
// a form queries or saves.
Database& districtInputDb() { return *AppDb.InputDb; }

// Refills a list from a master whose entries start at 1, with the code as item data so that
// selectCode can find it. Signals stay blocked, so neither the refill nor the reset to no choice
// runs the field rules or marks the form edited.
void fillMaster(QComboBox* c, const MasterList<MasterCodeRecord>& list)
{
    const QSignalBlocker b(c);
    c->clear();
    for (int i = 1; i <= UBound(list); ++i) c->addItem(list[i].Name, static_cast<int>(list[i].Code));
    c->setCurrentIndex(-1);
}

// Chooses the entry carrying code; a code not listed (or -1) chooses nothing.
void selectCode(QComboBox* c, int32_t code) { c->setCurrentIndex(c->findData(static_cast<int>(code))); }

// Enables a field, emptying it when it gets disabled.
void enableOrClear(QWidget* w, bool on)
{
    w->setEnabled(on);
    if (on) return;
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(-1);
    else if (auto* k = qobject_cast<QCheckBox*>(w)) k->setChecked(false);
    else if (auto* n = qobject_cast<NumberEdit*>(w)) n->SetStoredValue(Value(0));
}

}  // namespace

void DistrictForm::SetDeleteHook(std::function<void()> hook) { deleteHook() = std::move(hook); }

// The edition is taken from AppConfig.Systemflag when the form is constructed, and 1 means the dam
// edition. build() already needs group_, which is why the members are initialised before it runs.
DistrictForm::DistrictForm(Group group, QWidget* parent)
    : DistrictListForm(group == Group::Benthic ? QStringLiteral("Tei_G_Tiku") : QStringLiteral("Ptn_G_Tiku"),
                group == Group::Benthic ? QStringLiteral("底生地区データ入力") : QStringLiteral("動植物プランクトン地区データ入力"), parent),
      group_(group), dam_(AppConfig.Systemflag == 1)
{
    build();
}

QString DistrictForm::Table() const { return benthic() ? QStringLiteral("T_底生調査地区") : QStringLiteral("T_プランクトン調査地区"); }

void DistrictForm::build()
{
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    root->addLayout(head);
    const QStringList fixed = {QStringLiteral("業務コード"), QStringLiteral("業務名"), QStringLiteral("調査年度"), QStringLiteral("ダム名")};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(fixed[i], this);
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        head->addWidget(caption);
        head->addWidget(Label2[i]);
        // The benthic form hides the dam name but still creates the label, so Form_Load can fill
        // the four header labels without asking for the group.
        if (i == 3 && benthic()) {
            caption->hide();
            Label2[i]->hide();
        }
    }
    head->addStretch();

    auto* body = new QHBoxLayout;
    root->addLayout(body);
    body->addWidget(BuildDistrictPicker(QStringLiteral("Frame2"), QStringLiteral("調査地区選択")));

    Frame1 = BuildDistrictFrame(body, QStringLiteral("Frame1"));
    DistrictFieldGrid g(Frame1);
    LblSheet = g.Caption(QStringLiteral("様式"));
    Combo5 = g.Combo(QStringLiteral("Combo5"));
    QLabel* riverCaption = nullptr;
    g.PlaceFields(LblSection, Cmb_Judan_Kubun, riverCaption, Combo2, Text3, Text4, Check1);
    LblDistance = g.Caption(QStringLiteral("距離"));
    // The plankton end distance starts at -99.9.
    g.Distances(imNumber1, QStringLiteral("imNumber1"), -9999.9, benthic() ? -9999.9 : -99.9);
    profileLabels_ << g.Caption(QStringLiteral("河床勾配"));
    profileLabels_ << g.Gradient(ImNumber2);
    profileLabels_ << g.Caption(QStringLiteral("セグメント区分"));
    Combo1 = g.Combo(QStringLiteral("Combo1"));
    profileLabels_ << g.Caption(QStringLiteral("セグメント区分その他"));
    Text2 = g.Line(QStringLiteral("Text2"), 20, QStringLiteral("セグメント区分その他"));
    profileLabels_ << g.Caption(QStringLiteral("汽水域の有無"));
    Combo3 = g.Combo(QStringLiteral("Combo3"));
    Check2 = g.Check(QStringLiteral("Check2"), QStringLiteral("感潮の有無"));
    profileLabels_ << g.Caption(QStringLiteral("河川形態"));
    Combo4 = g.Combo(QStringLiteral("Combo4"));
    profileLabels_ << g.Caption(QStringLiteral("河川形態その他"));
    Text1 = g.Line(QStringLiteral("Text1"), 20, QStringLiteral("河川形態その他"));
    Check3 = g.Check(QStringLiteral("Check3"), QStringLiteral("干潟の有無"));
    profileLabels_ << g.Caption(QStringLiteral("干潟の河床材料"));
    Combo6 = g.Combo(QStringLiteral("Combo6"));
    profileLabels_ << g.Caption(QStringLiteral("干潟の河床材料その他"));
    Text5 = g.Line(QStringLiteral("Text5"), 20, QStringLiteral("干潟の河床材料その他"));
    g.LongTexts(Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All, 0, 1000);
    const QList<std::pair<QLineEdit**, std::pair<QString, QString>>> place = {
        {&Text6, {QStringLiteral("Text6"), QStringLiteral("市区町村名")}},
        {&Text7, {QStringLiteral("Text7"), QStringLiteral("緯度")}},
        {&Text8, {QStringLiteral("Text8"), QStringLiteral("経度")}}};
    // The captions are numbered in the order Text6, Text7, Text8. Form_Load hides captions and
    // boxes by the same index, so a change of order here has to be made there too.
    int placeIndex = 0;
    for (const auto& [box, names] : place) {
        placeLabels_[placeIndex++] = g.Caption(names.second);
        *box = g.Line(names.first, 0, names.second, names.second == QStringLiteral("市区町村名") ? 255 : 50);
    }

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});
    ShowTitlePictures();
    // Plankton districts have none of these profile lists, so unlisted_ stays null for them. Code
    // that both groups run has to test it before use.
    if (benthic()) {
        SetClearOnDelete({Combo1, Combo3, Combo4, Combo6});
        // Stored codes the lists do not offer; watched after the Delete
        // handling above, so Delete in such a combo empties the stored code.
        unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
        unlisted_->Watch({Combo1, Combo3, Combo4, Combo6}, [this] { ApplyFieldRules(); });
    }

    // A save leaves 保存 disabled whatever it gave; the list is refilled after any delete.
    SetDistrictListRules({.refillAfterFailedDelete = true, .deleteNeedsListedDistrict = false});
    // activated comes from a choice by the user and not from setCurrentIndex, so showing a stored
    // district does not run onSectionClick. ShowDistrict fills the river list itself for that
    // reason.
    connect(Cmb_Judan_Kubun, qOverload<int>(&QComboBox::activated), this, [this] { onSectionClick(); });
    connect(Combo5, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { onSheetChange(); });
    // These three lists each open or close an その他 text, so a new choice has to run the rules as
    // well as mark the form edited.
    for (QComboBox* c : {Combo1, Combo4, Combo6})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            MarkEdited();
            ApplyFieldRules();
        });
    connect(Check3, &QCheckBox::toggled, this, [this] {
        MarkEdited();
        ApplyFieldRules();
    });
    for (QComboBox* c : {Combo2, Combo3}) connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { MarkEdited(); });
    for (QCheckBox* c : {Check1, Check2}) connect(c, &QCheckBox::toggled, this, [this] { MarkEdited(); });
    for (QLineEdit* e : {Text1, Text2, Text5, Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All, Text6, Text7, Text8})
        connect(e, &QLineEdit::textChanged, this, [this] { MarkEdited(); });
    // The district number and name are single-line values, so line breaks that arrive by pasting
    // are taken out as the text changes.
    for (QLineEdit* e : {Text3, Text4})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            StripLineBreaks(e);
            MarkEdited();
        });
    // Both signals are needed: textEdited reports typing as it happens but is not sent for a value
    // set by code, which ValueChanged is there to cover.
    for (NumberEdit* n : {imNumber1[0], imNumber1[1], ImNumber2}) {
        connect(n, &NumberEdit::ValueChanged, this, [this] { MarkEdited(); });
        connect(n, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    }
    SetFormTabOrder(this, {Combo5, Cmb_Judan_Kubun, Combo2, Text3, Text4, Check1, imNumber1[0], imNumber1[1], ImNumber2, Combo1, Text2,
                           Combo3, Check2, Combo4, Text1, Check3, Combo6, Text5, Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All, Text6,
                           Text7, Text8});
    resize(780, 720);
}

// --------------------------------------------------------------------------
// Load

void DistrictForm::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    // Stays raised until the first district is shown, so the filling below can be told from the
    // user's edits; unlisted_ reads the same flag through its callback.
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[2]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    Label2[3]->setText(CurrentGyomu.ダム名);
    // Plankton districts use the dam wording in both editions; benthic ones use it in the dam
    // edition.
    const bool damLabels = dam_ || !benthic();
    LblSection->setText(damLabels ? QStringLiteral("ダム湖環境エリア区分") : QStringLiteral("河川環境縦断区分"));
    LblDistance->setText(damLabels ? QStringLiteral("ダムサイトからの距離") : QStringLiteral("距離"));
    fillMaster(Combo1, MasterCacheLists.セグメント区分マスタ);
    fillMaster(Combo3, MasterCacheLists.有無マスタ);
    fillMaster(Combo4, MasterCacheLists.河川形態マスタ);
    fillMaster(Combo6, MasterCacheLists.干潟の河床材料マスタ);
    {
        const QSignalBlocker b(Combo5);
        Combo5->clear();
        BuildGentiSheetList();
        // Other code reads this list by position: ShowDistrict picks 0 for Flag 1 and 1 otherwise,
        // and the rules treat 1 as the river type. The entries with a positive code must therefore
        // come in that order, with the kSheet11 name first.
        for (const CodeNameItem& item : GentiSheetList)
            if (item.code > 0) Combo5->addItem(item.name, static_cast<int>(item.code));
        Combo5->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker b1(Cmb_Judan_Kubun), b2(Combo2);
        if (!benthic()) {
            FillDamAreaCombo(Cmb_Judan_Kubun);
            FillProjectRiverCombo(Combo2);
        } else if (dam_) {
            // The areas offered depend on the sheet, so onSheetChange fills this list; until a
            // sheet is set there is nothing to choose.
            Cmb_Judan_Kubun->clear();  // filled when a sheet is chosen
            FillProjectRiverCombo(Combo2);
        } else {
            Cmb_Judan_Kubun->clear();
            // In the river edition the sections are the project's own rows of T_区間設定, in their
            // 整列番号 order. A Null 区分コード is listed as 0. If the read fails the error is shown and
            // the form still opens, with the sections read so far.
            try {
                RecordsetPtr rs;
                if (OpenRecordset(QStringLiteral("T_区間設定"), rs,
                                  QStringLiteral("SELECT * FROM T_区間設定 WHERE 業務コード = ? ORDER BY 整列番号"), false, kRsReadOnly,
                                  {Value(static_cast<int>(CurrentGyomu.業務コード))})) {
                    for (; !rs->Eof(); rs->MoveNext())
                        Cmb_Judan_Kubun->addItem(rs->Fields(QStringLiteral("環境区分")).StrOr(),
                                                 (rs->Fields(QStringLiteral("区分コード")).IsNull() ? 0 : rs->Fields(QStringLiteral("区分コード")).Lng()));
                    CloseRecordset(rs);
                }
            } catch (const VbError& e) {
                ShowErrorMessage(&e.info(), QString());
            }
        }
        // Adding the first item to an empty combo box selects it, so the choice is reset here;
        // otherwise a new district would start with a section and river nobody chose.
        Cmb_Judan_Kubun->setCurrentIndex(-1);
        Combo2->setCurrentIndex(-1);
    }
    // The edition's and group's fields.
    const bool riverProfile = benthic();
    for (QWidget* w : std::initializer_list<QWidget*>{ImNumber2, Combo1, Text2, Combo3, Check2, Combo4, Text1, Check3, Combo6, Text5})
        w->setVisible(riverProfile);
    for (QWidget* w : profileLabels_) w->setVisible(riverProfile);
    const bool sheet = benthic() && dam_;
    LblSheet->setVisible(sheet);
    Combo5->setVisible(sheet);
    Check1->setVisible(benthic() && !dam_);
    // Position fields: the dam edition's benthic districts and every plankton district.
    const bool position = dam_ || !benthic();
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = i == 0 ? Text6 : i == 1 ? Text7 : Text8;
        // The municipality (i = 0) belongs to benthic districts alone, latitude and longitude to
        // both groups. A plankton form in the river edition has position true, so i = 0 gives
        // false and i = 1 and 2 give true; a benthic form in the river edition shows none of the
        // three.
        const bool on = position && (i > 0 || benthic());
        box->setVisible(on);
        placeLabels_[i]->setVisible(on);
    }
    ApplyFieldRules();
    LoadDistrictList();
    // Grid rows count from 1, and an empty list leaves nothing selected. The rules run again
    // afterwards so that the fields also have their right state when no district was shown.
    if (SS_Tiku->MaxRows() > 0) SS_Tiku->Select(1, 1);
    ApplyFieldRules();
    loading_ = false;
}

// --------------------------------------------------------------------------
// Field rules

int DistrictForm::sheetIndex() const { return dam_ ? Combo5->currentIndex() : 1; }

// Brings the benthic fields in line with the sheet, the lists and the tidal-flat tick. Closing a
// field also empties it, so a value that no longer applies is not collected for the save. It may
// be called at any time and repeatedly; plankton forms return at once.
void DistrictForm::ApplyFieldRules()
{
    if (!benthic() || applyingRules_) return;
    // Emptying a list or unticking Check3 sends the signals that call this method again. The flag
    // ends those inner calls, and the outer run finishes the work in its fixed order.
    applyingRules_ = true;
    // The earlier value is put back at the end instead of false, because Form_Load calls this in
    // the middle of its own loading and must stay in that state.
    const bool wasLoading = loading_;
    loading_ = true;
    const int sheet = sheetIndex();
    const bool riverType = sheet == 1;
    if (dam_) enableOrClear(Check1, false);
    else Check1->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo3, Check2, Combo4, Check3}) enableOrClear(w, riverType);
    ImNumber2->setEnabled(riverType);
    // A gradient that does not apply becomes Null, which keeps it apart from a measured gradient
    // of 0.
    if (!riverType) ImNumber2->SetStoredValue(Value::null());
    // In the dam edition the distances stay closed until a sheet is chosen; in the river edition
    // they are always open.
    const bool distances = sheet >= 0;
    for (NumberEdit* n : imNumber1) enableOrClear(n, distances);
    LblDistance->setEnabled(distances);
    for (QLineEdit* e : {Text6, Text7, Text8}) enableOrClear(e, dam_ && sheet == 0);
    // The その他 texts and the tidal-flat material follow their lists; a
    // kept code the list does not offer leaves its text as stored.
    const auto other = [this](const QComboBox* c, int position) {
        // position is a zero-based place in the list, not a master code. A closed list never opens
        // its text, even if it still shows an entry.
        return c->isEnabled() && (c->currentIndex() == position || (unlisted_ && unlisted_->Keeps(c)));
    };
    // With the seventh entry of Combo1 chosen (position 6) Text2 opens; a change to the third
    // (position 2) closes and empties it at once, unless a kept code holds it open.
    enableOrClear(Text2, other(Combo1, 6));
    enableOrClear(Text1, other(Combo4, 8));
    // Combo6 has to be settled before Text5. Unticking Check3 closes and empties Combo6, and the
    // next line then finds it closed and empties Text5 as well.
    enableOrClear(Combo6, Check3->isEnabled() && Check3->isChecked());
    enableOrClear(Text5, other(Combo6, 5));
    // A list the rules empty no longer keeps a stored code.
    if (unlisted_)
        for (const QComboBox* c : {Combo1, Combo3, Combo4, Combo6})
            if (!c->isEnabled()) unlisted_->Drop(c);
    loading_ = wasLoading;
    applyingRules_ = false;
}

// A new sheet changes the areas on offer, so the list is refilled and the former area dropped.
// Callers that set the sheet by code must therefore choose the area afterwards, as ShowDistrict
// does.
void DistrictForm::onSheetChange()
{
    ApplyFieldRules();
    if (benthic() && dam_) {
        const QSignalBlocker b(Cmb_Judan_Kubun);
        FillDamAreaComboByKind(Cmb_Judan_Kubun, Combo5->currentIndex(), 2);
        Cmb_Judan_Kubun->setCurrentIndex(-1);
    }
    MarkEdited();
}

// Offers the rivers that T_区間設定 names for the chosen section, in the river edition. The section is
// matched by its shown text, so it must be selected before the call. A Null code is looked up as
// 0, and a code missing from RiverList adds nothing.
void DistrictForm::fillSectionRivers()
{
    const QSignalBlocker b(Combo2);
    Combo2->clear();
    try {
        RecordsetPtr rs;
        // The section's text is a value: bound, never spliced.
        if (OpenRecordset(QStringLiteral("T_区間設定"), rs, QStringLiteral("SELECT 河川コード FROM T_区間設定 WHERE 業務コード = ? AND 環境区分 = ?"),
                          false, kRsReadOnly, {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(Cmb_Judan_Kubun->currentText())})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                const int32_t code = rs->Fields(QStringLiteral("河川コード")).IsNull() ? 0 : rs->Fields(QStringLiteral("河川コード")).Lng();
                // Entry 0 of RiverList is skipped; the search starts at 1 and stops at the first
                // match.
                for (size_t i = 1; i < RiverList.size(); ++i)
                    if (RiverList[i].河川Index == code) {
                        Combo2->addItem(RiverList[i].河川名, static_cast<int>(code));
                        break;
                    }
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
    // The first river is preselected. ShowDistrict calls this before it selects the stored river,
    // since the other order would lose the stored choice.
    Combo2->setCurrentIndex(Combo2->count() > 0 ? 0 : -1);
}

void DistrictForm::onSectionClick()
{
    if (sectionClear_) return;
    if (benthic() && !dam_) {
        // In the river edition the rivers hang on the section, so the river list opens with a
        // section and is refilled for it. Otherwise the list holds the project's rivers whatever
        // the area, and the first one is simply proposed.
        Combo2->setEnabled(Cmb_Judan_Kubun->currentIndex() >= 0);
        fillSectionRivers();
    } else if (Combo2->count() > 0) {
        Combo2->setCurrentIndex(0);
    }
    MarkEdited();
}

// Empties the fields for another district. The signals are not blocked, so the rules run along the
// way, and in the dam edition a sheet that goes back to none also refills the area list.
void DistrictForm::ClearDistrictFields()
{
    sectionClear_ = true;
    Cmb_Judan_Kubun->setCurrentIndex(-1);
    sectionClear_ = false;
    Combo2->setCurrentIndex(-1);
    for (QComboBox* c : {Combo1, Combo3, Combo4, Combo6, Combo5}) c->setCurrentIndex(-1);
    // Resetting the combos is not enough: a stored code kept for the former district would still
    // be returned by profileCode and saved with the next one.
    if (unlisted_) unlisted_->Clear();
    for (QCheckBox* c : {Check1, Check2, Check3}) c->setChecked(false);
    // An empty distance is stored as 0, while an empty gradient is Null; LoadDistrict reads the
    // two the same way.
    for (NumberEdit* n : {imNumber1[0], imNumber1[1]}) n->SetStoredValue(Value(0));
    ImNumber2->SetStoredValue(Value::null());
    for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All, Text6, Text7, Text8}) e->clear();
}

// A benthic district's rounds lie in T_底生調査回 or, for lake districts, in T_底生調査回_ダム湖. Once either
// table has one, the sheet is locked, since a changed sheet would no longer match the table that
// holds them. The second table is asked only if the first has none, and a failed query leaves the
// lock as it was.
void DistrictForm::LockSheetWhenRounds(int32_t district)
{
    if (!benthic()) return;
    try {
        const SqlParams p = {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(district))};
        bool rounds = false;
        for (const QString& table : {QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査回_ダム湖")})
            if (!rounds)
                rounds = CLng(districtInputDb().Scalar(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?"),
                                               p)) > 0;
        Combo5->setEnabled(!rounds);
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
}

// --------------------------------------------------------------------------
// Read, show, check, collect, save

bool DistrictForm::LoadDistrict()
{
    // Reset first, so a missing row or a table that does not open leaves an empty record and not
    // the district read before.
    record_ = DistrictRecord{};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(Table(), rs, QStringLiteral("SELECT * FROM ") + Table() + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? ORDER BY 調査地区"),
                           false, kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(SurveyContext.調査地区))}))
            return false;
        if (rs->Eof()) return false;
        // A Null code reads as none and a Null number as 0: the row still loads.
        auto text = [&](const char* name) { return rs->Fields(QString::fromUtf8(name)).StrOr(); };
        // The caller names the value for Null: -1 for the profile codes, which selectCode shows as
        // no choice, and 0 for flags and for the section and river codes.
        auto num = [&](const char* name, int32_t none) {
            const Value v = rs->Fields(QString::fromUtf8(name)).Value();
            return v.isNull() ? none : CLng(v);
        };
        auto dbl = [&](const char* name) {
            const Value v = rs->Fields(QString::fromUtf8(name)).Value();
            return v.isNull() ? 0.0 : CDbl(v);
        };
        DistrictRecord& r = record_;
        r.河川環境縦断区分 = num("河川環境縦断区分", 0);
        r.河川コード = num("河川コード", 0);
        r.地区番号 = text("地区番号");
        r.地区名 = text("地区名");
        r.距離1 = dbl("距離1");
        r.距離2 = dbl("距離2");
        r.選定根拠 = text("選定根拠");
        r.特徴 = text("特徴");
        r.前回対応 = text("前回対応");
        r.全体対応 = text("全体対応");
        r.緯度 = text("緯度");
        r.経度 = text("経度");
        if (benthic()) {
            // Yes/no columns are brought to 0 or 1, so a stored -1 reads as 1 and is written back
            // as 1 by the next save.
            r.総合調査地区 = num("総合調査地区", 0) != 0 ? 1 : 0;
            r.河床勾配 = WholeMeasure(rs->Fields(QStringLiteral("河床勾配")).Value());
            r.セグメント区分コード = num("セグメント区分コード", -1);
            r.セグメント区分その他 = text("セグメント区分その他");
            r.感潮の有無 = num("感潮の有無", 0) != 0 ? 1 : 0;
            r.汽水域の有無 = num("汽水域の有無", -1);
            r.河川形態コード = num("河川形態コード", -1);
            r.河川形態その他 = text("河川形態その他");
            r.干潟の有無 = num("干潟の有無", 0) != 0 ? 1 : 0;
            r.干潟の河床材料コード = num("干潟の河床材料コード", -1);
            r.干潟の河床材料その他 = text("干潟の河床材料その他");
            r.市区町村名 = text("市区町村名");
            r.Flag = num("Flag", 0);
        } else {
            r.GISリンクキー = text("GISリンクキー");
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        // The error may come after some columns were read; the reset keeps a half-filled record
        // from being shown or saved.
        record_ = DistrictRecord{};
        return false;
    }
}

// Puts record_ into the fields. The order is part of the method: the sheet before the area, the
// section before its rivers, the rivers before the stored river, and the lists with their kept
// codes before the その他 texts.
void DistrictForm::ShowDistrict()
{
    const DistrictRecord& r = record_;
    if (benthic() && dam_) Combo5->setCurrentIndex(r.Flag == 1 ? 0 : 1);  // refills the area list
    if (benthic() && !dam_) {
        sectionClear_ = true;
        Cmb_Judan_Kubun->setCurrentIndex(Cmb_Judan_Kubun->findData(static_cast<int>(r.河川環境縦断区分)));
        sectionClear_ = false;
        // Without a listed section there are no rivers to offer, so the river list is emptied and
        // closed until the user chooses a section.
        if (Cmb_Judan_Kubun->currentIndex() >= 0) fillSectionRivers();
        else Combo2->clear();
        Combo2->setEnabled(Cmb_Judan_Kubun->currentIndex() >= 0);
    } else {
        selectCode(Cmb_Judan_Kubun, r.河川環境縦断区分);
    }
    selectCode(Combo2, r.河川コード);
    Text3->setText(r.地区番号);
    Text4->setText(r.地区名);
    imNumber1[0]->SetStoredValue(Value(r.距離1));
    imNumber1[1]->SetStoredValue(Value(r.距離2));
    for (auto [box, value] : {std::pair{Txt_Konkyo, r.選定根拠}, std::pair{Txt_Tokutyo, r.特徴}, std::pair{Txt_Taiou, r.前回対応},
                              std::pair{Txt_Taiou_All, r.全体対応}, std::pair{Text7, r.緯度}, std::pair{Text8, r.経度}})
        box->setText(value);
    if (!benthic()) return;
    Check1->setChecked(r.総合調査地区 != 0);
    ImNumber2->SetStoredValue(r.河床勾配);
    selectCode(Combo1, r.セグメント区分コード);
    Check2->setChecked(r.感潮の有無 != 0);
    selectCode(Combo3, r.汽水域の有無);
    selectCode(Combo4, r.河川形態コード);
    Check3->setChecked(r.干潟の有無 != 0);
    ApplyFieldRules();
    selectCode(Combo6, r.干潟の河床材料コード);
    // Runs again after the code was chosen, so a bed material stored with the tidal-flat tick off
    // is emptied instead of shown.
    ApplyFieldRules();
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    for (const auto& [combo, code] : {std::pair{Combo1, r.セグメント区分コード}, std::pair{Combo3, r.汽水域の有無},
                                      std::pair{Combo4, r.河川形態コード}, std::pair{Combo6, r.干潟の河床材料コード}})
        if (combo->isEnabled()) unlisted_->Keep(combo, code);
        else unlisted_->Drop(combo);
    // The texts come last because the rules empty a text whose list is neither on its その他 entry
    // nor keeping a stored code. The final run then clears texts that do not belong, such as one
    // stored beside an ordinary entry.
    Text2->setText(r.セグメント区分その他);
    Text1->setText(r.河川形態その他);
    Text5->setText(r.干潟の河床材料その他);
    Text6->setText(r.市区町村名);
    ApplyFieldRules();
}

// Stops at the first field that fails. The sheet is tested before the area because the dam edition
// fills the area list from it.
bool DistrictForm::CheckDistrictInput()
{
    if (benthic() && dam_ && !RequireText(Combo5)) return false;
    if (!RequireText(Cmb_Judan_Kubun)) return false;
    if (!RequireText(Combo2)) return false;
    if (!CheckTextLength(Text3, true)) return false;
    if (!CheckTextLength(Text4, true)) return false;
    if (benthic())
        for (QLineEdit* e : {Text2, Text1, Text5})
            if (!CheckTextLength(e, false)) return false;
    return true;
}

// A kept code counts while its combo is open. For a closed combo, or in a plankton form where
// unlisted_ is null, the code comes from the combo's own choice.
int32_t DistrictForm::profileCode(const QComboBox* combo) const
{
    return unlisted_ && combo->isEnabled() ? unlisted_->Code(combo) : ComboCode(combo);
}

// Builds a new record from the fields and replaces record_ at the end. It has no failing case; the
// tests belong to CheckDistrictInput.
bool DistrictForm::CollectDistrict()
{
    DistrictRecord r;
    r.河川環境縦断区分 = Cmb_Judan_Kubun->currentIndex() < 0 ? 0 : Cmb_Judan_Kubun->currentData().toInt();
    r.河川コード = Combo2->currentIndex() < 0 ? 0 : Combo2->currentData().toInt();
    r.地区番号 = Text3->text();
    r.地区名 = Text4->text();
    r.距離1 = imNumber1[0]->NumberOrZero();
    r.距離2 = imNumber1[1]->NumberOrZero();
    r.選定根拠 = Txt_Konkyo->text();
    r.特徴 = Txt_Tokutyo->text();
    r.前回対応 = Txt_Taiou->text();
    r.全体対応 = Txt_Taiou_All->text();
    r.緯度 = Text7->text();
    r.経度 = Text8->text();
    r.総合調査地区 = Check1->isChecked() ? 1 : 0;
    r.河床勾配 = WholeMeasure(ImNumber2->GetValue());
    r.セグメント区分コード = profileCode(Combo1);
    r.セグメント区分その他 = Text2->text();
    r.感潮の有無 = Check2->isChecked() ? 1 : 0;
    r.汽水域の有無 = profileCode(Combo3);
    r.河川形態コード = profileCode(Combo4);
    r.河川形態その他 = Text1->text();
    r.干潟の有無 = Check3->isChecked() ? 1 : 0;
    r.干潟の河床材料コード = profileCode(Combo6);
    r.干潟の河床材料その他 = Text5->text();
    r.市区町村名 = Text6->text();
    // Flag is 1 for the lake sheet in the dam edition; river districts and plankton give 0.
    // ShowDistrict turns the same value back into the sheet's position.
    r.Flag = benthic() && dam_ && Combo5->currentText() == kSheet11 ? 1 : 0;
    // No field shows the map link key, so it is carried over from the old record before that is
    // replaced.
    r.GISリンクキー = record_.GISリンクキー;
    record_ = r;
    return true;
}

bool DistrictForm::SaveDistrict()
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    const int d = static_cast<int>(SurveyContext.調査地区);
    const DistrictRecord& r = record_;
    // One list of names and values serves both INSERT and UPDATE, so a column added here reaches
    // both. The key columns are left out because the two statements place them differently.
    std::vector<std::pair<QString, Value>> cols;
    auto col = [&](const QString& name, const Value& v) { cols.emplace_back(name, v); };
    if (benthic()) {
        col(QStringLiteral("河川環境縦断区分"), Value(static_cast<int>(r.河川環境縦断区分)));
        col(QStringLiteral("河川コード"), Value(static_cast<int>(r.河川コード)));
        col(QStringLiteral("地区番号"), TextOrNull(r.地区番号));
        col(QStringLiteral("地区名"), TextOrNull(r.地区名));
        col(QStringLiteral("総合調査地区"), Value(r.総合調査地区));
        col(QStringLiteral("距離1"), Value(r.距離1));
        col(QStringLiteral("距離2"), Value(r.距離2));
        col(QStringLiteral("河床勾配"), r.河床勾配);
        col(QStringLiteral("セグメント区分コード"), Value(static_cast<int>(r.セグメント区分コード)));
        col(QStringLiteral("セグメント区分その他"), TextOrNull(r.セグメント区分その他));
        col(QStringLiteral("感潮の有無"), Value(r.感潮の有無));
        col(QStringLiteral("汽水域の有無"), Value(static_cast<int>(r.汽水域の有無)));
        col(QStringLiteral("河川形態コード"), Value(static_cast<int>(r.河川形態コード)));
        col(QStringLiteral("河川形態その他"), TextOrNull(r.河川形態その他));
        col(QStringLiteral("干潟の有無"), Value(r.干潟の有無));
        col(QStringLiteral("干潟の河床材料コード"), Value(static_cast<int>(r.干潟の河床材料コード)));
        col(QStringLiteral("干潟の河床材料その他"), TextOrNull(r.干潟の河床材料その他));
        col(QStringLiteral("選定根拠"), TextOrNull(r.選定根拠));
        col(QStringLiteral("特徴"), TextOrNull(r.特徴));
        col(QStringLiteral("前回対応"), TextOrNull(r.前回対応));
        col(QStringLiteral("全体対応"), TextOrNull(r.全体対応));
        col(QStringLiteral("市区町村名"), TextOrNull(r.市区町村名));
        col(QStringLiteral("Flag"), Value(static_cast<int>(r.Flag)));
        col(QStringLiteral("緯度"), TextOrNull(r.緯度));
        col(QStringLiteral("経度"), TextOrNull(r.経度));
    } else {
        col(QStringLiteral("河川コード"), Value(static_cast<int>(r.河川コード)));
        col(QStringLiteral("河川環境縦断区分"), Value(static_cast<int>(r.河川環境縦断区分)));
        col(QStringLiteral("地区番号"), TextOrNull(r.地区番号));
        col(QStringLiteral("地区名"), TextOrNull(r.地区名));
        col(QStringLiteral("距離1"), Value(r.距離1));
        col(QStringLiteral("距離2"), Value(r.距離2));
        col(QStringLiteral("選定根拠"), TextOrNull(r.選定根拠));
        col(QStringLiteral("特徴"), TextOrNull(r.特徴));
        col(QStringLiteral("前回対応"), TextOrNull(r.前回対応));
        col(QStringLiteral("全体対応"), TextOrNull(r.全体対応));
        col(QStringLiteral("緯度"), TextOrNull(r.緯度));
        col(QStringLiteral("経度"), TextOrNull(r.経度));
    }
    const QString table = Table();
    QString newKey;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // Whether to add or update is decided by looking for the row inside the transaction, so
        // the caller does not have to say if the district is new.
        const bool exists =
            CLng(districtInputDb().Scalar(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?"),
                                  {Value(p), Value(d)})) > 0;
        long written = 0;
        if (!exists) {
            QStringList names = {QStringLiteral("業務コード"), QStringLiteral("調査地区")};
            SqlParams values = {Value(p), Value(d)};
            if (!benthic()) {
                // The map link key is drawn once, when the row is added.
                if (!NewGisLinkKey(table, newKey, -1, p, d, -1, -1, -1, -1, -1, QString()))
                    throw VbError(3021, QStringLiteral("GISリンクキーを作成できませんでした。"));
                names << QStringLiteral("GISリンクキー");
                values.push_back(Value(newKey));
            }
            for (const auto& [name, value] : cols) {
                names << name;
                values.push_back(value);
            }
            // One mark per name: a new plankton row has two key columns, the link key and twelve
            // fields, so 15 names give one "?" and 14 times ", ?".
            written = districtInputDb().Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                                            QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(names.size() - 1) +
                                            QStringLiteral(")"),
                                        values);
        } else {
            QStringList sets;
            SqlParams values;
            for (const auto& [name, value] : cols) {
                sets << name + QStringLiteral(" = ?");
                values.push_back(value);
            }
            // The key values go in last because their marks stand in the WHERE clause, after those
            // of SET.
            values.push_back(Value(p));
            values.push_back(Value(d));
            written = districtInputDb().Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                                            QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?"),
                                        values);
        }
        // A save that wrote no row is a failure, not a success.
        if (written != 1) throw VbError(3021, QStringLiteral("調査地区の行を書き込めませんでした。"));
        // Recording the update date is part of the same transaction, so if it fails the district
        // row is not written either.
        if (!MarkTableUpdated(table, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    // The new key enters record_ after the commit, so a failed save does not leave a key there
    // that no row carries.
    if (!newKey.isEmpty()) record_.GISリンクキー = newKey;
    return true;
}

// --------------------------------------------------------------------------
// Delete

bool DistrictForm::DeleteDistrict(int32_t district)
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    const SqlParams pd = {Value(p), Value(static_cast<int>(district))};
    const QString keyWhere = QStringLiteral("業務コード = ? AND 調査地区 = ?");
    try {
        WorkspaceTransaction tx;
        tx.require();
        // stampKey -1: tables with 業務コード; 0: tables tied to the project through 調査設定ID.
        auto step = [&](const QString& table, const QString& where, const SqlParams& params, int32_t stampKey = -1) {
            if (!DeleteRecords(table, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + where, -1, true, stampKey, params))
                throw VbError(3021, table + QStringLiteral("を削除できませんでした。"));
        };
        if (benthic()) {
            step(QStringLiteral("T_底生調査回_ダム湖"), keyWhere, pd);
            // Staff rows of both round tables, by their registry numbers.
            TableRegistryRow rounds, lakeRounds;
            // T_調査担当者一覧 also holds staff of other tables under the same project and district
            // numbers. Both registry numbers are needed to pick out the benthic rows, so the
            // delete stops if either lookup does not find exactly one.
            if (LookupTableRegistry(QStringLiteral("T_底生調査回"), rounds) != 1 ||
                LookupTableRegistry(QStringLiteral("T_底生調査回_ダム湖"), lakeRounds) != 1)
                throw VbError(3021, QStringLiteral("テーブル名称マスタに底生動物調査のテーブルがありません。"));
            step(QStringLiteral("T_調査担当者一覧"), keyWhere + QStringLiteral(" AND (テーブル番号 = ? OR テーブル番号 = ?)"),
                 {Value(p), Value(static_cast<int>(district)), Value(static_cast<int>(rounds.テーブル番号)),
                  Value(static_cast<int>(lakeRounds.テーブル番号))});
            step(QStringLiteral("T_底生調査回状況"), keyWhere, pd);
            step(QStringLiteral("T_底生調査箇所_ダム湖"), keyWhere, pd);
            // The lake results are found by 調査設定ID, not by district, so the district's IDs are
            // gathered first, before the cascade runs. The recordset is closed before the deletes
            // go on.
            SqlParams ids;
            {
                RecordsetPtr rs;
                if (!OpenRecordset(QStringLiteral("T_底生調査設定"), rs,
                                   QStringLiteral("SELECT 調査設定ID FROM T_底生調査設定 WHERE ") + keyWhere, true, kRsReadOnly, pd))
                    throw VbError(3021, QStringLiteral("T_底生調査設定を開けませんでした。"));
                for (; !rs->Eof(); rs->MoveNext()) ids.push_back(Value(CLng(rs->Fields(QStringLiteral("調査設定ID")).Value())));
                CloseRecordset(rs);
            }
            // A district without survey settings has no results to find, and an empty IN () would
            // not be valid SQL. With three IDs the marks become "?, ?, ?".
            if (!ids.empty()) {
                const QString marks = QStringLiteral("?") + QStringLiteral(", ?").repeated(static_cast<int>(ids.size()) - 1);
                step(QStringLiteral("T_底生調査結果_ダム湖"), QStringLiteral("調査設定ID IN (") + marks + QStringLiteral(")"), ids, 0);
            }
            if (!DeleteSurveyUnitCascade(2, p, kLevelDistrict, district, -1, -1, 0))
                throw VbError(3021, QStringLiteral("調査地区を削除できませんでした。"));
        } else {
            // the district's staff go with it in the cascade, by the tables they are filed under: a
            // person of an interview record filed with the same number in 調査地区 stays
            if (!DeleteSurveyUnitCascade(7, p, kLevelDistrict, district, -1, -1, 0))
                throw VbError(3021, QStringLiteral("調査地区を削除できませんでした。"));
        }
        // The hook runs after the deletes but before the commit, so a VbError it throws keeps the
        // whole district.
        if (deleteHook()) deleteHook()();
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

void DistrictForm::DistrictShown(bool stored)
{
    // The sheet is opened first and then locked if a stored district has rounds; otherwise the
    // lock of the district shown before would stay. For a new district of the river edition the
    // river list is closed until a section is chosen.
    Combo5->setEnabled(true);
    if (stored) LockSheetWhenRounds(SurveyContext.調査地区);
    else if (benthic() && !dam_) Combo2->setEnabled(false);
    ApplyFieldRules();
}

}  // namespace fendle
