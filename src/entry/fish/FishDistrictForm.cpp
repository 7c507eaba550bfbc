/*
 * Shows one survey district of a project and writes it back, for a river and a dam edition that
 * share the controls. DistrictListForm drives it through overridden hooks: LoadFishDistrict reads
 * the stored row into record_ and ShowFishDistrict moves record_ to the controls. A save needs
 * CheckDistrictInput, CollectFishDistrict and SaveFishDistrict in that order, because the last one
 * writes record_, not the controls. loading_ marks changes made by code, and unlisted_ holds
 * stored codes that the combos cannot show. Fields depend on each other (sheet before area,
 * section before river, combos before their free texts), so the order of the setters matters.
 */
#include "entry/fish/FishDistrictForm.h"

#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCodes.h"
#include "platform/text/MeasuredValues.h"
#include "entry/common/SectionLists.h"
#include "entry/common/UnitList.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FixedCodeLists.h"
#include "foundation/FocusMove.h"
#include "foundation/GeoLists.h"
#include "foundation/GridOps.h"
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
#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

using vb::CLng;
using vb::CDbl;
using vb::CStr;

namespace {

const QString kFishDistrictTable = QStringLiteral("T_魚類調査地区");
const QString kSheet11 = QStringLiteral("現地調査様式1-1");
const QString kSheet12 = QStringLiteral("現地調査様式1-2");

// The pointer is followed at each call and not kept, so a query goes to the database AppDb holds
// at that moment. AppDb.InputDb has to be set before the form loads.
Database& fishDistrictInputDb() { return *AppDb.InputDb; }

}  // namespace

// dam_ is settled here from the settings and this class does not change it later. The lists, the
// layout, the checks and the way a stored section is matched all branch on it.
Gyo_G_Tiku::Gyo_G_Tiku(QWidget* parent)
    : DistrictListForm(QStringLiteral("Gyo_G_Tiku"), QStringLiteral("魚類地区データ入力"), parent), dam_(AppConfig.Systemflag == 1)
{
    build();
}

// Creates the controls and wires their signals but fills no list; InitFishDistrictForm does that.
// unlisted_ is created before the change signals are connected, so applyOtherRules can ask it
// about kept codes from the first signal on.
void Gyo_G_Tiku::build()
{
    auto* root = new QVBoxLayout(this);
    BuildProjectLine(root, Label2, {QString(), QStringLiteral("業務名"), QStringLiteral("調査年度")});

    auto* body = new QHBoxLayout;
    root->addLayout(body);
    body->addWidget(BuildDistrictPicker(QStringLiteral("Frame2"), QStringLiteral("調査地区選択")));
    Frame1 = BuildDistrictFrame(body, QStringLiteral("Frame1"));
    DistrictFieldGrid g(Frame1);
    LblSheet = g.Caption(QStringLiteral("様式"));
    Combo5 = g.Combo(QStringLiteral("Combo5"));
    g.PlaceFields(LblSection, Cmb_Judan_Kubun, LblRiver, Combo2, Text3, Text4, Check1);
    LblDistance = g.Caption(QStringLiteral("距離"));
    g.Distances(imNumber1, QStringLiteral("imNumber1"), -99.9, -99.9);
    // The unit labels are found by their exact text because no pointer to them is stored when the
    // distance boxes are made. Changing that text without changing it here would leave the labels
    // enabled while the boxes are disabled.
    for (QLabel* l : Frame1->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Km～") || l->text() == QStringLiteral("Km")) DistanceUnits.push_back(l);
    CharacterLabels.push_back(g.Caption(QStringLiteral("河床勾配")));
    CharacterLabels.push_back(g.Gradient(ImNumber2));
    CharacterLabels.push_back(g.Caption(QStringLiteral("セグメント区分")));
    Combo1 = g.Combo(QStringLiteral("Combo1"));
    LblSegmentOther = g.Caption(QStringLiteral("セグメント区分その他"));
    Text2 = g.Line(QStringLiteral("Text2"), 40, QStringLiteral("セグメント区分その他"), 20);
    CharacterLabels.push_back(g.Caption(QStringLiteral("汽水域の有無")));
    Combo3 = g.Combo(QStringLiteral("Combo3"));
    Check2 = g.Check(QStringLiteral("Check2"), QStringLiteral("感潮の有無"));
    CharacterLabels.push_back(g.Caption(QStringLiteral("河川形態")));
    Combo4 = g.Combo(QStringLiteral("Combo4"));
    LblRiverFormOther = g.Caption(QStringLiteral("河川形態その他"));
    Text1 = g.Line(QStringLiteral("Text1"), 40, QStringLiteral("河川形態その他"), 20);
    g.LongTexts(Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All, 0, 1000);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});
    ShowTitlePictures();
    SetClearOnDelete({Combo1, Combo3, Combo4});
    // Stored codes the lists do not offer; watched after the Delete handling
    // above, so Delete in such a combo empties the stored code.
    unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
    // Combo1 and Combo4 each have a free text beside them that a kept code holds open, so these
    // two need applyOtherRules as well. The two combos on the next line have no such text.
    unlisted_->Watch({Combo1, Combo4}, [this] { applyOtherRules(); });
    unlisted_->Watch({Combo3, Cmb_Judan_Kubun});
    SetDistrictListRules({.refillAfterFailedDelete = true, .deleteNeedsListedDistrict = false});

    // Edit events.
    connect(Cmb_Judan_Kubun, qOverload<int>(&QComboBox::activated), this, [this] { onSectionClick(); });
    // This signal also comes when code moves the index, unlike activated on the section combo.
    // ShowFishDistrict relies on that: setting a different sheet there refills the area combo
    // before the stored area is looked up.
    connect(Combo5, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { onSheetChange(); });
    connect(Combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        MarkEdited();
        applyOtherRules();
    });
    connect(Combo4, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        MarkEdited();
        applyOtherRules();
    });
    for (QComboBox* c : {Combo2, Combo3}) connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { MarkEdited(); });
    for (QCheckBox* c : {Check1, Check2}) connect(c, &QCheckBox::toggled, this, [this] { MarkEdited(); });
    for (QLineEdit* e : {Text1, Text2, Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All})
        connect(e, &QLineEdit::textChanged, this, [this] { MarkEdited(); });
    for (QLineEdit* e : {Text3, Text4})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            StripLineBreaks(e);
            MarkEdited();
        });
    // textEdited comes with the user's typing and not with setText, so the form counts as edited
    // while a number is still being entered.
    for (NumberEdit* n : {imNumber1[0], imNumber1[1], ImNumber2}) {
        connect(n, &NumberEdit::ValueChanged, this, [this] { MarkEdited(); });
        connect(n, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    }
    SetFormTabOrder(this, {Combo5, Cmb_Judan_Kubun, Combo2, Text3, Text4, Check1, imNumber1[0], imNumber1[1], ImNumber2, Combo1, Text2,
                           Combo3, Check2, Combo4, Text1, Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All});
    resize(760, 640);
}

// --------------------------------------------------------------------------
// Load and unload

void Gyo_G_Tiku::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    InitFishDistrictForm();
    sectionClear_ = false;
}

void Gyo_G_Tiku::InitFishDistrictForm()
{
    // Held up for the whole setup, so that the list, layout and selection changes below can be
    // told apart from the user's edits.
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[2]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    LblSection->setText(dam_ ? QStringLiteral("ダム湖環境エリア区分") : QStringLiteral("河川環境縦断区分"));
    LblDistance->setText(dam_ ? QStringLiteral("ダムサイトからの距離") : QStringLiteral("距離"));

    // Lists entries 1 to UBound and attaches each Code as an int, which is the value selectByData
    // later looks for with findData. Signals are blocked so that filling does not look like a
    // choice.
    auto fill = [](QComboBox* c, const MasterList<MasterCodeRecord>& list) {
        const QSignalBlocker b(c);
        c->clear();
        for (int i = 1; i <= UBound(list); ++i) c->addItem(list[i].Name, static_cast<int>(list[i].Code));
        // A QComboBox selects its first entry when it is filled from empty, so the selection has
        // to be taken away again.
        c->setCurrentIndex(-1);
    };
    fill(Combo1, MasterCacheLists.セグメント区分マスタ);
    fill(Combo3, MasterCacheLists.有無マスタ);
    fill(Combo4, MasterCacheLists.河川形態マスタ);
    {
        const QSignalBlocker b(Combo5);
        Combo5->clear();
        BuildGentiSheetList();
        for (const CodeNameItem& item : GentiSheetList)
            if (item.code > 0) Combo5->addItem(item.name, static_cast<int>(item.code));  // element 0 is unused
        Combo5->setCurrentIndex(-1);
    }
    // In the dam edition the rivers come from the project directly. In the river edition they
    // depend on the section, so only the sections are loaded here and FillSectionRiverCombo
    // follows once one is chosen.
    if (dam_) {
        const QSignalBlocker b(Combo2);
        FillProjectRiverCombo(Combo2);
        Combo2->setCurrentIndex(-1);
    } else {
        LoadSectionCombo();
    }
    ApplyDistrictKindLayout();
    applyOtherRules();
    LblSheet->setVisible(dam_);
    Combo5->setVisible(dam_);
    Check1->setVisible(!dam_);
    LoadDistrictList();
    if (SS_Tiku->MaxRows() > 0) SS_Tiku->Select(1, 1);
    // DistrictListFilled turns Text1 off whatever Combo4 holds, so the rules run again to bring
    // both free texts back in step with the combos.
    applyOtherRules();
    loading_ = false;
}

// --------------------------------------------------------------------------
// The district list

QString Gyo_G_Tiku::DistrictTable() const { return kFishDistrictTable; }

void Gyo_G_Tiku::DistrictListFilled(bool)
{
    Text1->setEnabled(false);
    LblRiverFormOther->setEnabled(false);
}

// Compares column 1 from row 1 down and returns the first match. Without a match the active row
// comes back, so a caller cannot tell a miss from a hit by the result.
int Gyo_G_Tiku::FindGridRowByText(const QString& text) const
{
    for (int r = 1; r <= SS_Tiku->MaxRows(); ++r)
        if (SS_Tiku->GetText(1, r) == text) return r;
    return SS_Tiku->ActiveRow();
}

// --------------------------------------------------------------------------
// Sections and rivers

bool Gyo_G_Tiku::LoadSectionCombo() { return FillProjectSectionCombo(Cmb_Judan_Kubun, CurrentGyomu.業務コード); }

void Gyo_G_Tiku::FillSectionRiverCombo()
{
    // The namespace has to be written out: inside the class the plain name finds this member,
    // which takes no arguments, and hides the free function. The section is passed by its text,
    // not its code.
    fendle::FillSectionRiverCombo(Combo2, CurrentGyomu.業務コード, Cmb_Judan_Kubun->currentText());
}

void Gyo_G_Tiku::EnableRiverCombo() { EnableRiverBySection(Cmb_Judan_Kubun, Combo2, LblRiver); }

// Runs when the user picks a section or area. The river edition rebuilds the river list for that
// section; the dam edition keeps its list and moves to the first river, replacing one chosen
// earlier.
void Gyo_G_Tiku::onSectionClick()
{
    if (sectionClear_) return;
    if (!dam_) {
        EnableRiverCombo();
        FillSectionRiverCombo();
    } else if (Combo2->count() > 0) {
        Combo2->setCurrentIndex(0);
    }
    MarkEdited();
}

// The sheet decides both which fields are open and, in the dam edition, which areas can be chosen.
// The area selection is dropped with the old list, so a stored area must be selected after the
// sheet, as ShowFishDistrict does.
void Gyo_G_Tiku::onSheetChange()
{
    ApplyDistrictKindLayout();
    if (dam_) {
        const QSignalBlocker b(Cmb_Judan_Kubun);
        FillDamAreaComboByKind(Cmb_Judan_Kubun, Combo5->currentIndex(), 1);
        Cmb_Judan_Kubun->setCurrentIndex(-1);
    }
    MarkEdited();
}

// --------------------------------------------------------------------------
// Field rules

// A kept code the list does not offer leaves the text beside it as stored.
void Gyo_G_Tiku::applyOtherRules()
{
    // The pointer test lets the rules run even before build has created unlisted_.
    const auto kept = [this](const QComboBox* c) { return unlisted_ && unlisted_->Keeps(c); };
    // This is a position in the list, not a code: the seventh entry opens Text2. The order of
    // セグメント区分マスタ therefore matters, and an entry inserted before it would move the rule to another
    // choice.
    const bool seg = Combo1->currentIndex() == 6 || kept(Combo1);
    // The text is wiped, not just locked, so a remark belonging to an earlier choice is not saved
    // with the new one.
    if (!seg) Text2->clear();
    Text2->setEnabled(seg && Combo1->isEnabled());
    LblSegmentOther->setEnabled(Text2->isEnabled());
    // Same rule by position as for Combo1, here for the ninth entry of 河川形態マスタ and Text1.
    const bool form = Combo4->currentIndex() == 8 || kept(Combo4);
    if (!form) Text1->clear();
    Text1->setEnabled(form && Combo4->isEnabled());
    LblRiverFormOther->setEnabled(Text1->isEnabled());
}

void Gyo_G_Tiku::ApplyDistrictKindLayout()
{
    // The flag is put back at the end to what it was, because this also runs inside
    // InitFishDistrictForm, where loading must stay marked after the call.
    const bool wasLoading = loading_;
    loading_ = true;
    const int kind = dam_ ? Combo5->currentIndex() : 0;  // river edition: as sheet 1-1
    if (dam_) {
        Check1->setChecked(false);
        Check1->setEnabled(false);
    } else {
        Check1->setEnabled(true);
    }
    // In the dam edition, sheet position 0 opens the river character and the distances, position 1
    // the distances alone, and no sheet (-1) neither. For example, going from 0 to 1 empties the
    // gradient and the character combos but leaves the distances as entered.
    const bool character = kind == 0;
    const bool distances = kind == 0 || kind == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{ImNumber2, Combo1, Combo3, Check2, Combo4}) w->setEnabled(character);
    // Each label follows its control.
    for (QLabel* l : CharacterLabels) l->setEnabled(character);
    if (!character) {
        ImNumber2->SetStoredValue(Value::null());
        // The kept codes go before the combos are emptied. A code left behind would still be
        // returned by dataOf and saved, and would hold its free text open although the field does
        // not apply.
        if (unlisted_)
            for (const QComboBox* c : {Combo1, Combo3, Combo4}) unlisted_->Drop(c);
        Combo1->setCurrentIndex(-1);
        Combo3->setCurrentIndex(-1);
        Combo4->setCurrentIndex(-1);
        Check2->setChecked(false);
        Text1->clear();
        Text2->clear();
    }
    for (NumberEdit* n : imNumber1) {
        n->setEnabled(distances);
        // Closed distances become 0, the value CollectFishDistrict also gives a cleared box,
        // whereas the closed gradient above becomes Null.
        if (!distances) n->SetStoredValue(Value(0));
    }
    LblDistance->setEnabled(distances);
    for (QLabel* l : DistanceUnits) l->setEnabled(distances);
    // Has to follow the enabling above, because a free text opens only while its combo is enabled.
    applyOtherRules();
    loading_ = wasLoading;
}

// With clearWhenMinusOne, -1 means that nothing was chosen, which is how CollectFishDistrict
// records the optional combos. Other codes are looked up in the item data: a code held by the
// third entry selects index 2, and findData returns -1 for one that is missing.
void Gyo_G_Tiku::selectByData(QComboBox* combo, int32_t code, bool clearWhenMinusOne)
{
    if (clearWhenMinusOne && code == -1) {
        combo->setCurrentIndex(-1);
        return;
    }
    // A code no entry carries leaves no selection, never the previous district's choice.
    combo->setCurrentIndex(combo->findData(static_cast<int>(code)));
}

// The caller picks the value for no choice: CollectFishDistrict passes 0 for the section and river
// and -1 for the optional combos. The second branch serves calls made before unlisted_ exists.
int32_t Gyo_G_Tiku::dataOf(const QComboBox* combo, int32_t none) const
{
    return unlisted_ ? unlisted_->Code(combo, none) : (combo->currentIndex() >= 0 ? combo->currentData().toInt() : none);
}

void Gyo_G_Tiku::ClearDistrictFields()
{
    // A district without a stored row keeps none of the codes of the district shown before.
    if (unlisted_) unlisted_->Clear();
    sectionClear_ = true;
    Cmb_Judan_Kubun->setCurrentIndex(-1);
    sectionClear_ = false;
    Combo2->setCurrentIndex(-1);
    Text3->clear();
    Text4->clear();
    Check1->setChecked(false);
    imNumber1[0]->SetStoredValue(Value(0));
    imNumber1[1]->SetStoredValue(Value(0));
    ImNumber2->SetStoredValue(Value::null());
    Combo1->setCurrentIndex(-1);
    Text2->clear();
    Check2->setChecked(false);
    Combo3->setCurrentIndex(-1);
    Combo4->setCurrentIndex(-1);
    Text1->clear();
    for (QLineEdit* e : {Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All}) e->clear();
    // If a sheet was selected, this runs onSheetChange. In the dam edition the area list is then
    // refilled without a selection, and the character and distance fields are closed until a sheet
    // is chosen.
    Combo5->setCurrentIndex(-1);
}

// Once a survey round is stored for the district, in either round table, the sheet can no longer
// be changed. The second table is counted only if the first has no row. A failed query shows its
// error and leaves Combo5 as it was.
void Gyo_G_Tiku::LockSheetKindWhenRounds(int32_t district)
{
    try {
        const SqlParams p = {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(district))};
        bool rounds = CLng(fishDistrictInputDb().Scalar(QStringLiteral("SELECT Count(*) FROM T_魚類調査回 WHERE 業務コード = ? AND 調査地区 = ?"), p)) > 0;
        if (!rounds)
            rounds = CLng(fishDistrictInputDb().Scalar(QStringLiteral("SELECT Count(*) FROM T_魚類調査回_ダム湖 WHERE 業務コード = ? AND 調査地区 = ?"), p)) > 0;
        Combo5->setEnabled(!rounds);
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
}

// --------------------------------------------------------------------------
// Load, show, collect, check, save

bool Gyo_G_Tiku::LoadFishDistrict()
{
    // Emptied first, so that a district without a row, or a failed read, does not leave the
    // previous district's values in the record.
    record_ = FishDistrictRecord{};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(kFishDistrictTable, rs, QStringLiteral("SELECT * FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = ? ORDER BY 調査地区"), false,
                           kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(SurveyContext.調査地区))}))
            return false;
        if (rs->Eof()) return false;
        // Three ways to read a column: f keeps Null, text turns Null into an empty string, and num
        // turns it into 0 so that CLng and CDbl below are not handed a Null.
        auto f = [&](const char* name) { return rs->Fields(QString::fromUtf8(name)).Value(); };
        auto text = [&](const char* name) { return rs->Fields(QString::fromUtf8(name)).StrOr(); };
        auto num = [&](const char* name) {
            const Value v = f(name);
            return v.isNull() ? Value(0) : v;
        };
        // A row brought in without its kind or river reads them as 0 (river-type, no river).
        record_.Flag = CLng(num("Flag"));
        record_.河川コード = CLng(num("河川コード"));
        record_.地区番号 = text("地区番号");
        record_.地区名 = text("地区名");
        record_.セグメント区分その他 = text("セグメント区分その他");
        record_.河川形態その他 = text("河川形態その他");
        record_.選定根拠 = text("選定根拠");
        record_.特徴 = text("特徴");
        record_.前回対応 = text("前回対応");
        record_.全体対応 = text("全体対応");
        record_.距離1 = CDbl(num("距離1"));
        record_.距離2 = CDbl(num("距離2"));
        record_.セグメント区分コード = CLng(num("セグメント区分コード"));
        // Read with f and not num, because a gradient that was not entered has to stay Null
        // instead of becoming 0.
        record_.河床勾配 = WholeMeasure(f("河床勾配"));
        record_.感潮の有無 = CLng(num("感潮の有無"));
        record_.汽水域の有無 = CLng(num("汽水域の有無"));
        record_.河川形態コード = CLng(num("河川形態コード"));
        // Any stored value other than 0 counts as set, so both 1 and -1 are read as 1.
        record_.総合調査地区 = CLng(num("総合調査地区")) != 0 ? 1 : 0;
        // Fetched while the recordset is still open; what to do with it is decided after the
        // close.
        const int32_t section = CLng(num("河川環境縦断区分"));
        CloseRecordset(rs);
        // ShowFishDistrict finds a section by its text and a dam area by its code, so each edition
        // fills a different member. In the river edition the code stays 0 here until
        // CollectFishDistrict reads it from the combo.
        if (!dam_) {
            record_.SectionText = SectionTextOfCode(SurveyContext.業務コード, section);
        } else {
            record_.河川環境縦断区分 = section;
        }
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        record_ = FishDistrictRecord{};
        return false;
    }
}

void Gyo_G_Tiku::ShowFishDistrict()
{
    // Flag is a position here, but CollectFishDistrict derives it from the sheet name. The second
    // entry must therefore carry the name in kSheet12, or a district loaded with Flag 1 would be
    // saved with 0.
    if (record_.Flag == 0) Combo5->setCurrentIndex(0);
    else if (record_.Flag == 1) Combo5->setCurrentIndex(1);
    if (!dam_) {
        sectionClear_ = true;
        Cmb_Judan_Kubun->setCurrentIndex(-1);
        sectionClear_ = false;
        if (!record_.SectionText.isEmpty()) {
            const int i = Cmb_Judan_Kubun->findText(record_.SectionText);
            if (i >= 0) {
                Cmb_Judan_Kubun->setCurrentIndex(i);
                // Setting the index in code does not emit activated, so onSectionClick does not
                // run and the rivers are filled by hand. This must come before the stored river is
                // looked up below.
                FillSectionRiverCombo();
            }
        }
        EnableRiverCombo();
    } else {
        // Works on the area list of the sheet set above; done before the sheet change, the
        // selection would be lost with the refill.
        selectByData(Cmb_Judan_Kubun, record_.河川環境縦断区分, false);
    }
    const int river = Combo2->findData(static_cast<int>(record_.河川コード));
    Combo2->setCurrentIndex(river);
    Text3->setText(record_.地区番号);
    Text4->setText(record_.地区名);
    Check1->setChecked(record_.総合調査地区 != 0);
    imNumber1[0]->SetStoredValue(Value(record_.距離1));
    imNumber1[1]->SetStoredValue(Value(record_.距離2));
    ImNumber2->SetStoredValue(record_.河床勾配);
    selectByData(Combo1, record_.セグメント区分コード, true);
    Check2->setChecked(record_.感潮の有無 != 0);
    selectByData(Combo3, record_.汽水域の有無, true);
    selectByData(Combo4, record_.河川形態コード, true);
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    unlisted_->Keep(Combo1, record_.セグメント区分コード);
    unlisted_->Keep(Combo3, record_.汽水域の有無);
    unlisted_->Keep(Combo4, record_.河川形態コード);
    // The 0 matches what CollectFishDistrict stores when no area is chosen. The river edition
    // matches its section by text, so no code may stay kept from an earlier district.
    if (dam_) unlisted_->Keep(Cmb_Judan_Kubun, record_.河川環境縦断区分, 0);
    else unlisted_->Drop(Cmb_Judan_Kubun);
    // The free texts come after the combos and the Keep calls. A combo change runs
    // applyOtherRules, which would wipe a text set earlier if its combo did not yet hold the entry
    // or kept code that opens it.
    Text2->setText(record_.セグメント区分その他);
    Text1->setText(record_.河川形態その他);
    Txt_Konkyo->setText(record_.選定根拠);
    Txt_Tokutyo->setText(record_.特徴);
    Txt_Taiou->setText(record_.前回対応);
    Txt_Taiou_All->setText(record_.全体対応);
    if (!dam_) EnableRiverCombo();
    applyOtherRules();
}

// Fills a local record and assigns it at the end, so an error on the way leaves record_ as it was.
bool Gyo_G_Tiku::CollectFishDistrict()
{
    try {
        FishDistrictRecord r;
        r.河川環境縦断区分 = dataOf(Cmb_Judan_Kubun, 0);
        r.河川コード = dataOf(Combo2, 0);
        r.地区番号 = Text3->text();
        r.地区名 = Text4->text();
        r.総合調査地区 = Check1->isChecked() ? 1 : 0;
        // A cleared distance box is stored as 0 (the distances order the
        // districts); a gradient left empty stays Null.
        r.距離1 = imNumber1[0]->NumberOrZero();
        r.距離2 = imNumber1[1]->NumberOrZero();
        r.河床勾配 = WholeMeasure(ImNumber2->GetValue());
        r.セグメント区分コード = dataOf(Combo1, -1);
        r.セグメント区分その他 = Text2->text();
        r.感潮の有無 = Check2->isChecked() ? 1 : 0;
        r.汽水域の有無 = dataOf(Combo3, -1);
        r.河川形態コード = dataOf(Combo4, -1);
        r.河川形態その他 = Text1->text();
        r.選定根拠 = Txt_Konkyo->text();
        r.特徴 = Txt_Tokutyo->text();
        r.前回対応 = Txt_Taiou->text();
        r.全体対応 = Txt_Taiou_All->text();
        // Any sheet other than kSheet12, including none at all, is stored as 0.
        r.Flag = Combo5->currentText() == kSheet12 ? 1 : 0;
        r.SectionText = Cmb_Judan_Kubun->currentText();
        record_ = r;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Stops at the first field that fails. It asks unlisted_ without a null test, so build must have
// run.
bool Gyo_G_Tiku::CheckDistrictInput()
{
    if (dam_ && !RequireText(Combo5)) return false;
    // A stored area the list does not offer counts as given.
    if (!unlisted_->Keeps(Cmb_Judan_Kubun) && !RequireText(Cmb_Judan_Kubun)) return false;
    // unlisted_ does not watch Combo2, so a stored river that the list lacks shows as no choice
    // here, unlike a stored area.
    if (!RequireText(Combo2)) return false;
    if (!CheckTextLength(Text3, true)) return false;
    if (!CheckTextLength(Text4, true)) return false;
    return CheckDistanceRange(imNumber1[0], false, imNumber1[1], true, true, false);
}

// Writes record_ under the project and district of SurveyContext in one transaction. The commit is
// reached only after exactly one row was written and the update date was recorded; an exception
// before it shows a message and returns false.
bool Gyo_G_Tiku::SaveFishDistrict()
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    const int d = static_cast<int>(SurveyContext.調査地区);
    try {
        WorkspaceTransaction tx;
        tx.require();
        const bool exists = CLng(fishDistrictInputDb().Scalar(QStringLiteral("SELECT Count(*) FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = ?"),
                                                  {Value(p), Value(d)})) > 0;
        const FishDistrictRecord& r = record_;
        // These 19 values are bound by position and must stay in the order of the names in cols
        // below. A new column has to be added at the same place in both lists.
        const SqlParams values = {Value(static_cast<int>(r.河川環境縦断区分)), Value(static_cast<int>(r.河川コード)), TextOrNull(r.地区番号),
                                  TextOrNull(r.地区名), Value(r.総合調査地区), Value(r.距離1), Value(r.距離2),
                                  r.河床勾配, Value(static_cast<int>(r.セグメント区分コード)),
                                  TextOrNull(r.セグメント区分その他), Value(r.感潮の有無), Value(static_cast<int>(r.汽水域の有無)),
                                  Value(static_cast<int>(r.河川形態コード)), TextOrNull(r.河川形態その他), TextOrNull(r.選定根拠),
                                  TextOrNull(r.特徴), TextOrNull(r.前回対応), TextOrNull(r.全体対応), Value(static_cast<int>(r.Flag))};
        const QString cols = QStringLiteral(
            "河川環境縦断区分, 河川コード, 地区番号, 地区名, 総合調査地区, 距離1, 距離2, 河床勾配, セグメント区分コード, セグメント区分その他, "
            "感潮の有無, 汽水域の有無, 河川形態コード, 河川形態その他, 選定根拠, 特徴, 前回対応, 全体対応, Flag");
        long written = 0;
        if (!exists) {
            SqlParams all = {Value(p), Value(d)};
            // The insert binds the two keys and then the 19 values, 21 in all. The repeat count in
            // the statement has to grow with cols.
            all.insert(all.end(), values.begin(), values.end());
            written = fishDistrictInputDb().Execute(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, ") + cols +
                                            QStringLiteral(") VALUES (?, ?") + QStringLiteral(", ?").repeated(19) + QStringLiteral(")"),
                                        all);
        } else {
            QStringList sets;
            // Splitting needs exactly a comma and one blank between names, also where the literal
            // continues on its next line. Each piece becomes an assignment such as 河川コード = ?.
            for (const QString& c : cols.split(QStringLiteral(", "))) sets << c + QStringLiteral(" = ?");
            SqlParams all = values;
            // The keys go last because their placeholders stand in the WHERE clause, after those
            // of the SET list.
            all.push_back(Value(p));
            all.push_back(Value(d));
            written = fishDistrictInputDb().Execute(QStringLiteral("UPDATE T_魚類調査地区 SET ") + sets.join(QStringLiteral(", ")) +
                                            QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?"),
                                        all);
        }
        // A save that wrote no row is a failure, not a success.
        if (written != 1) throw VbError(3021, QStringLiteral("調査地区の行を書き込めませんでした。"));
        if (!MarkTableUpdated(kFishDistrictTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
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

// --------------------------------------------------------------------------
// Selecting, adding, the buttons

void Gyo_G_Tiku::DistrictShown(bool stored)
{
    // Opened first so that a lock from the district shown before does not carry over to a new one;
    // only a stored district can be locked again below.
    Combo5->setEnabled(true);
    if (stored) {
        LockSheetKindWhenRounds(SurveyContext.調査地区);
        ApplyDistrictKindLayout();
    }
    if (!dam_) EnableRiverCombo();
    applyOtherRules();
}

// Removes the rows that hang on the district table by table and leaves the rest to
// DeleteSurveyUnitCascade. Each failed step throws, which skips the commit. The controls and the
// grid are not touched here.
bool Gyo_G_Tiku::DeleteFishDistrict(int32_t district)
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    const SqlParams pd = {Value(p), Value(static_cast<int>(district))};
    try {
        WorkspaceTransaction tx;
        tx.require();
        // stampKey -1: tables with 業務コード; 0: tables tied to the project through 調査設定ID.
        auto step = [&](const QString& table, const QString& where, const SqlParams& params, int32_t stampKey = -1) {
            if (!DeleteRecords(table, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + where, -1, true, stampKey, params))
                throw VbError(3021, table + QStringLiteral("を削除できませんでした。"));
        };
        const QString keyWhere = QStringLiteral("業務コード = ? AND 調査地区 = ?");
        step(QStringLiteral("T_魚類調査回_ダム湖"), keyWhere, pd);
        step(QStringLiteral("T_魚類調査回状況"), keyWhere, pd);
        // Staff rows of the district's spots and lake rounds, by the registry numbers of those tables.
        TableRegistryRow spots, lakeRounds;
        if (LookupTableRegistry(QStringLiteral("T_魚類調査箇所"), spots) != 1 ||
            LookupTableRegistry(QStringLiteral("T_魚類調査回_ダム湖"), lakeRounds) != 1)
            throw VbError(3021, QStringLiteral("テーブル名称マスタに魚類調査のテーブルがありません。"));
        // T_調査担当者一覧 is shared between tables that are told apart by テーブル番号. Without the two
        // numbers, staff rows that other tables own for the same project and district would be
        // deleted too.
        step(QStringLiteral("T_調査担当者一覧"), keyWhere + QStringLiteral(" AND (テーブル番号 = ? OR テーブル番号 = ?)"),
             {Value(p), Value(static_cast<int>(district)), Value(static_cast<int>(spots.テーブル番号)),
              Value(static_cast<int>(lakeRounds.テーブル番号))});
        step(QStringLiteral("T_魚類調査箇所_ダム湖"), keyWhere, pd);
        // The two tables deleted through this list are selected by 調査設定ID, not by district. The
        // IDs are collected before the cascade runs, while the settings rows can still be read.
        SqlParams ids;
        {
            RecordsetPtr rs;
            if (!OpenRecordset(QStringLiteral("T_魚類調査設定"), rs,
                               QStringLiteral("SELECT 調査設定ID FROM T_魚類調査設定 WHERE 業務コード = ? AND 調査地区 = ?"), true, kRsReadOnly,
                               pd))
                throw VbError(3021, QStringLiteral("T_魚類調査設定を開けませんでした。"));
            for (; !rs->Eof(); rs->MoveNext()) ids.push_back(Value(CLng(rs->Fields(QStringLiteral("調査設定ID")).Value())));
            CloseRecordset(rs);
        }
        // With no settings there is nothing to match, and the IN list would be empty. Three IDs
        // give 調査設定ID IN (?, ?, ?), one placeholder for each bound value.
        if (!ids.empty()) {
            QStringList marks;
            for (size_t i = 0; i < ids.size(); ++i) marks << QStringLiteral("?");
            const QString in = QStringLiteral("調査設定ID IN (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
            step(QStringLiteral("T_魚類調査方法_ダム湖"), in, ids, 0);
            step(QStringLiteral("T_魚類調査結果_ダム湖"), in, ids, 0);
        }
        if (!DeleteSurveyUnitCascade(kBunyaFish, p, kLevelDistrict, district, -1, -1, 0))
            throw VbError(3021, QStringLiteral("調査地区を削除できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        // Nothing of the district is removed unless all of it is.
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

}  // namespace fendle
