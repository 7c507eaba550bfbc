/*
 * Builds and runs the entry form for bird survey districts in one of two editions, river or dam,
 * chosen once at construction. Both editions share one set of controls, and captions, visibility
 * and enabled state make the difference between them. A stored district travels from record_
 * through ShowDistrict() into the controls, and CollectInput() carries the controls back into
 * record_ for SaveDistrict(). ApplyMethodLayout() and the small rule methods also clear or zero
 * fields that do not apply, so the order of filling controls and running rules matters.
 * Programmatic fills block combo signals and then run the needed rules explicitly.
 */
#include "entry/birds/BirdDistrictForm.h"

#include "entry/birds/BirdMarkGrid.h"
#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCodes.h"
#include "entry/common/SectionLists.h"

#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "platform/db/Recordset.h"
#include "foundation/ErrorBox.h"
#include "foundation/FixedCodeLists.h"
#include "foundation/FocusMove.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "projects/NumberDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

namespace {

const QString kBirdDistrictTable = QStringLiteral("T_鳥類調査地区");
// The survey methods are recognised by their displayed names, not their codes: ApplyMethodLayout()
// and CheckInput() compare the combo text with these strings, so a renamed master entry would no
// longer match its rules.
const QString kColony = QStringLiteral("集団分布地調査");
const QString kSpot = QStringLiteral("スポットセンサス法");
const QString kBoat = QStringLiteral("船上センサス法");
const QString kPoint = QStringLiteral("定点センサス法");
const QString kLine = QStringLiteral("ラインセンサス法");
// The three area names of the dam edition, also matched as text. CollectInput() turns them into 区分
// 1, 2 and 3 in the order written here.
const QString kLake = QStringLiteral("ダム湖");
const QString kOutside = QStringLiteral("ダム湖以外");
const QString kColonySite = QStringLiteral("集団分布地");
// Counted from 0, so this is the sixth entry of the list. It holds as long as InitForm() fills
// Combo1 from 左右岸マスタ without leaving any entry out.
constexpr int kBankOther = 5;  // list position of the bank "その他"

// Shows the entry carrying the code. Both -1 and a code that findData() does not find end as index
// -1, a blank combo. Signals are blocked, so the handlers connected in build() do not run and the
// caller has to apply the dependent rules itself.
void birdDistrictSelectByData(QComboBox* combo, int32_t code)
{
    const QSignalBlocker b(combo);
    combo->setCurrentIndex(code == -1 ? -1 : combo->findData(static_cast<int>(code)));
}

// The caller picks the value that stands for "no choice"; CollectInput() passes 0 for section and
// river, whereas 区分 uses -1.
int32_t dataOf(const QComboBox* combo, int32_t none) { return combo->currentIndex() < 0 ? none : combo->currentData().toInt(); }

QString plain(const QPlainTextEdit* box) { return box->toPlainText(); }

}  // namespace

// dam_ is read from the settings here, before build() connects handlers that test it.
Cho_G_Tiku::Cho_G_Tiku(QWidget* parent)
    : DistrictListForm(QStringLiteral("Cho_G_Tiku"), QStringLiteral("鳥類箇所データ入力"), parent), dam_(AppConfig.Systemflag == 1)
{
    build();
}

// Creates the controls of both editions; SetEditionLayout() decides later which of them are seen.
// Everything dependent on master lists or on the project is left to InitForm().
void Cho_G_Tiku::build()
{
    auto* root = new QVBoxLayout(this);
    BuildProjectLine(root, Label2, {QString(), QStringLiteral("業務名"), QStringLiteral("調査年度")});

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    body->addWidget(BuildDistrictPicker(QString(), QString(), 1));
    Label1_20 = PickerCaption();

    Frame1 = BuildDistrictFrame(body, QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    int row = 0;
    // Places the caption in the current grid row without advancing it. A row ends where row++
    // appears, in the call that adds its last control, so a control added after that lands one row
    // lower.
    auto label = [&](const QString& text, int col = 0) {
        auto* l = new QLabel(text, Frame1);
        g->addWidget(l, row, col);
        return l;
    };
    auto line = [&](const QString& name, int bytes) {
        auto* e = new QLineEdit(Frame1);
        e->setObjectName(name);
        SetMaxLength(e, bytes);
        return e;
    };
    auto memo = [&](const QString& name, int bytes) {
        auto* e = new QPlainTextEdit(Frame1);
        e->setObjectName(name);
        SetMaxLength(e, bytes);
        e->setMaximumHeight(48);
        // A plain text edit would otherwise take Tab as a character and break the tab order set at
        // the end of build().
        e->setTabChangesFocus(true);
        return e;
    };
    auto combo = [&](const QString& name) {
        auto* c = new QComboBox(Frame1);
        c->setObjectName(name);
        return c;
    };
    Label1_4 = label(QStringLiteral("箇所番号"));
    Text3 = line(QStringLiteral("Text3"), 50);
    SetTag(Text3, QStringLiteral("地区番号"));
    g->addWidget(Text3, row, 1);
    Label4 = label(QStringLiteral("区分"), 2);
    Combo5 = combo(QStringLiteral("Combo5"));
    g->addWidget(Combo5, row++, 3);
    Label1_27 = label(QStringLiteral("河川環境縦断区分"));
    Cmb_Judan_Kubun = combo(QStringLiteral("Cmb_Judan_Kubun"));
    g->addWidget(Cmb_Judan_Kubun, row, 1);
    Label1_2 = label(QStringLiteral("河川名"), 2);
    Combo2 = combo(QStringLiteral("Combo2"));
    g->addWidget(Combo2, row++, 3);
    Label1_1 = label(QStringLiteral("調査方法"));
    Cmb_Houho = combo(QStringLiteral("Cmb_Houho"));
    g->addWidget(Cmb_Houho, row, 1);
    Label1_6 = label(QStringLiteral("総合調査地区"), 2);
    Check1 = new QCheckBox(Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    g->addWidget(Check1, row++, 3);
    Label3 = label(QStringLiteral("地区名"));
    Text2 = line(QStringLiteral("Text2"), 50);
    SetTag(Text2, QStringLiteral("地区名"));
    g->addWidget(Text2, row++, 1, 1, 3);
    Label1_11 = label(QStringLiteral("左右岸"));
    Combo1 = combo(QStringLiteral("Combo1"));
    g->addWidget(Combo1, row, 1);
    Label10_1 = label(QStringLiteral("左右岸その他"), 2);
    Text1 = line(QStringLiteral("Text1"), 50);
    g->addWidget(Text1, row++, 3);
    Label1_7 = label(QStringLiteral("距離"));
    auto* dist = new QHBoxLayout;
    // Both distances accept negative values and show one decimal, for example -0.5. The loop also
    // creates the unit label behind each box, which setDistanceGroup() enables together with it.
    for (int i = 0; i < 2; ++i) {
        ImNumber1[i] = new NumberEdit(Frame1);
        ImNumber1[i]->setObjectName(QStringLiteral("ImNumber1(%1)").arg(i));
        ImNumber1[i]->SetFormat(QStringLiteral("###0.0"));
        ImNumber1[i]->SetRange(-9999.9, 9999.9);
        dist->addWidget(ImNumber1[i]);
        auto* unit = new QLabel(i == 0 ? QStringLiteral("Km～") : QStringLiteral("Km"), Frame1);
        (i == 0 ? Label1_9 : Label1_10) = unit;
        dist->addWidget(unit);
    }
    g->addLayout(dist, row++, 1, 1, 3);
    Label1_3 = label(QStringLiteral("横断方向の位置"));
    Txt_Iti = line(QStringLiteral("Txt_Iti"), 50);
    g->addWidget(Txt_Iti, row, 1);
    Label10_0 = label(QStringLiteral("干潟の広さ"), 2);
    Txt_Higata = line(QStringLiteral("Txt_Higata"), 50);
    g->addWidget(Txt_Higata, row++, 3);

    Frame4 = new QGroupBox(QStringLiteral("利用形態"), Frame1);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* usage = new QHBoxLayout(Frame4);
    const QStringList usageNames = {QStringLiteral("集団繁殖地"), QStringLiteral("集団ねぐら"), QStringLiteral("集団越冬地"),
                                    QStringLiteral("集団中継地"), QStringLiteral("集団採餌場"), QStringLiteral("その他")};
    for (int i = 0; i < 6; ++i) {
        Chk_Keitai[i] = new QCheckBox(usageNames[i], Frame4);
        Chk_Keitai[i]->setObjectName(QStringLiteral("Chk_Keitai(%1)").arg(i));
        usage->addWidget(Chk_Keitai[i]);
    }
    Txt_Keitai = new QLineEdit(Frame4);
    Txt_Keitai->setObjectName(QStringLiteral("Txt_Keitai"));
    SetMaxLength(Txt_Keitai, 50);
    usage->addWidget(Txt_Keitai, 1);
    g->addWidget(Frame4, row++, 0, 1, 4);
    Label1_5 = label(QStringLiteral("主な種類（分類群）"));
    Txt_Syurui = memo(QStringLiteral("Txt_Syurui"), 100);
    g->addWidget(Txt_Syurui, row++, 1, 1, 3);

    Frame2 = new QGroupBox(QStringLiteral("環境区分"), Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* env = new QVBoxLayout(Frame2);
    vaSpread1 = new BirdMarkGrid(BirdMarkGrid::Kind::River, QStringLiteral("vaSpread1(0)"), Frame2);
    vaSpread3 = new BirdMarkGrid(BirdMarkGrid::Kind::Dam, QStringLiteral("vaSpread3"), Frame2);
    env->addWidget(vaSpread1);
    env->addWidget(vaSpread3);
    g->addWidget(Frame2, row++, 0, 1, 4);

    // Each entry holds the addresses of the label and box members, so the loop can create the
    // control and store it in the member in one step. The members are null until the loop has run,
    // and the connections below rely on them.
    const QList<std::tuple<QLabel**, QPlainTextEdit**, QString, QString>> memos = {
        {&Label1_8, &Txt_Bikou, QStringLiteral("Txt_Bikou"), QStringLiteral("備考")},
        {&Label1_12, &Txt_Taiou, QStringLiteral("Txt_Taiou"), QStringLiteral("前回調査地区との対応")},
        {&Label1_18, &Txt_Taiou_All, QStringLiteral("Txt_Taiou_All"), QStringLiteral("全体調査計画との対応")},
        {&Label1_19, &Txt_Tokutyo, QStringLiteral("Txt_Tokutyo"), QStringLiteral("地区の特徴")},
        {&Label1_13, &Txt_Konkyo, QStringLiteral("Txt_Konkyo"), QStringLiteral("選定根拠")}};
    for (const auto& [lbl, box, name, caption] : memos) {
        *lbl = label(caption);
        *box = memo(name, 1000);
        g->addWidget(*box, row++, 1, 1, 3);
    }

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});
    ShowTitlePictures();
    SetClearOnDelete({Combo1});
    // A stored code the list does not offer; watched after the Delete
    // handling above, so Delete in the combo empties the stored code.
    unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
    // The bank rule depends on whether a stored code is being kept as well as on the combo
    // position, so it is passed along to run from here too.
    unlisted_->Watch({Combo1}, [this] { applyBankRule(); });
    unlisted_->Watch({Cmb_Houho});
    SetDistrictListRules({.refillAfterFailedDelete = false, .deleteNeedsListedDistrict = true});

    // Edit events.
    connect(Cmb_Judan_Kubun, qOverload<int>(&QComboBox::activated), this, [this] { onSectionClick(); });
    connect(Cmb_Judan_Kubun, &QComboBox::currentTextChanged, this, [this] {
        if (!dam_) EnableRiverCombo();
    });
    // currentIndexChanged also reports changes made by code. Every fill that must not run the
    // layout halfway therefore blocks the signals of this combo, because the layout clears fields.
    connect(Cmb_Houho, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        MarkEdited();
        ApplyMethodLayout();
    });
    connect(Combo5, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        MarkEdited();
        ApplyMethodLayout();
    });
    connect(Combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        MarkEdited();
        applyBankRule();
    });
    connect(Combo2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { MarkEdited(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { MarkEdited(); });
    for (QCheckBox* c : Chk_Keitai)
        connect(c, &QCheckBox::toggled, this, [this] {
            MarkEdited();
            applyUsageRule();
        });
    for (QLineEdit* e : {Text1, Txt_Iti, Txt_Keitai, Txt_Higata}) connect(e, &QLineEdit::textChanged, this, [this] { MarkEdited(); });
    for (QPlainTextEdit* e : {Txt_Syurui, Txt_Bikou, Txt_Taiou, Txt_Taiou_All, Txt_Tokutyo, Txt_Konkyo})
        connect(e, &QPlainTextEdit::textChanged, this, [this] { MarkEdited(); });
    for (QLineEdit* e : {Text2, Text3})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            StripLineBreaks(e);
            MarkEdited();
        });
    // textEdited reports typing as it happens and stays silent when code sets the text, so a
    // keystroke marks the form without waiting for ValueChanged.
    for (NumberEdit* n : ImNumber1) {
        connect(n, &NumberEdit::ValueChanged, this, [this] { MarkEdited(); });
        connect(n, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    }
    for (BirdMarkGrid* m : {vaSpread1, vaSpread3}) connect(m, &SpreadGrid::Change, this, [this] { MarkEdited(); });
    // One chain covers both editions, since Qt passes over hidden and disabled controls when Tab
    // is pressed.
    SetFormTabOrder(this, {Text3, Combo5, Cmb_Judan_Kubun, Combo2, Cmb_Houho, Check1, Text2, Combo1, Text1, ImNumber1[0], ImNumber1[1],
                           Txt_Iti, Txt_Higata, Chk_Keitai[0], Chk_Keitai[1], Chk_Keitai[2], Chk_Keitai[3], Chk_Keitai[4],
                           Chk_Keitai[5], Txt_Keitai, Txt_Syurui, vaSpread1, vaSpread3, Txt_Bikou, Txt_Taiou, Txt_Taiou_All,
                           Txt_Tokutyo, Txt_Konkyo});
    resize(1100, 780);
}


// --------------------------------------------------------------------------
// Opening

void Cho_G_Tiku::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    InitForm();
    sectionClear_ = false;
}

void Cho_G_Tiku::InitForm()
{
    // Stays raised until all lists are filled and the first district is selected. The
    // UnlistedCodes object reads it through the callback given in build().
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[2]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    SetEditionLayout();
    {
        const QSignalBlocker b(Combo5);
        Combo5->clear();
        BuildBirdAreaList();
        // ShowDistrict() selects by position, 区分 - 1, so the entries with a positive code must
        // come in the order 1, 2, 3.
        for (const CodeNameItem& item : BirdAreaList)
            if (item.code > 0) Combo5->addItem(item.name, static_cast<int>(item.code));
        Combo5->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker b1(Cmb_Judan_Kubun), b2(Combo2);
        // In the dam edition the section combo holds lake areas and the rivers are those of the
        // whole project, filled once here. In the river edition the rivers depend on the section
        // and are filled by FillSectionRivers().
        if (dam_) {
            FillDamAreaCombo(Cmb_Judan_Kubun);
            FillProjectRiverCombo(Combo2);
            Combo2->setCurrentIndex(-1);
        } else {
            LoadSectionCombo();
        }
        Cmb_Judan_Kubun->setCurrentIndex(-1);
    }
    // The master lists count from 1. With methods set, an entry is offered if its flag for the
    // edition is set, Flag2 for dam and Flag1 for river; without it every entry is added, which
    // keeps the positions kBankOther relies on.
    auto fill = [](QComboBox* c, const MasterList<MasterCodeRecord>& list, bool methods, bool dam) {
        const QSignalBlocker b(c);
        c->clear();
        for (int i = 1; i <= UBound(list); ++i)
            if (!methods || (dam ? list[i].Flag2 : list[i].Flag1)) c->addItem(list[i].Name, static_cast<int>(list[i].Code));
        c->setCurrentIndex(-1);
    };
    fill(Combo1, MasterCacheLists.左右岸マスタ, false, dam_);
    fill(Cmb_Houho, MasterCacheLists.鳥類調査方法マスタ, true, dam_);
    applyUsageRule();
    applyBankRule();
    LoadDistrictList();
    // An empty list has no row to select, so the layout for "no method, no area" is applied
    // directly; for a district that is shown, DistrictShown() does it.
    if (SS_Tiku->MaxRows() > 0) SS_Tiku->Select(1, 1);
    else ApplyMethodLayout();
    loading_ = false;
}

// Controls named in neither list below are visible in both editions. Some of these, such as the
// position and distance boxes, only change their caption.
void Cho_G_Tiku::SetEditionLayout()
{
    setWindowTitle(dam_ ? QStringLiteral("鳥類地区等データ入力") : QStringLiteral("鳥類箇所データ入力"));
    Label1_20->setText(dam_ ? QStringLiteral("調査地区等選択") : QStringLiteral("調査箇所選択"));
    Label1_4->setText(dam_ ? QStringLiteral("地区番号") : QStringLiteral("箇所番号"));
    Label1_27->setText(dam_ ? QStringLiteral("ダム湖環境エリア区分") : QStringLiteral("河川環境縦断区分"));
    Label1_7->setText(dam_ ? QStringLiteral("ダムサイトからの距離") : QStringLiteral("距離"));
    Label1_3->setText(dam_ ? QStringLiteral("位置") : QStringLiteral("横断方向の位置"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Combo5, Label3, Text2, Label1_18, Txt_Taiou_All, Label1_19, Txt_Tokutyo,
                                                      Label1_13, Txt_Konkyo, Label10_0, Txt_Higata, vaSpread3})
        w->setVisible(dam_);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1_6, Check1, Label1_11, Combo1, Label10_1, Text1, Label1_1, Cmb_Houho, Label1_8,
                                                      Txt_Bikou, vaSpread1})
        w->setVisible(!dam_);
    // The river edition names its spots; its 地区名 box is shown with the spot.
    if (!dam_) {
        Label3->setVisible(true);
        Text2->setVisible(true);
    }
}

// --------------------------------------------------------------------------
// The district list

QString Cho_G_Tiku::DistrictTable() const { return kBirdDistrictTable; }

// --------------------------------------------------------------------------
// Sections and rivers

bool Cho_G_Tiku::LoadSectionCombo() { return FillProjectSectionCombo(Cmb_Judan_Kubun, CurrentGyomu.業務コード); }

// Replaces the river list with the rivers of the section shown, looked up by its name. It drops
// the previous river choice, so a stored river has to be selected after this call. Signals are
// blocked so that the refill does not count as an edit.
void Cho_G_Tiku::FillSectionRivers()
{
    const QSignalBlocker b(Combo2);
    FillSectionRiverCombo(Combo2, SurveyContext.業務コード, Cmb_Judan_Kubun->currentText());
}

void Cho_G_Tiku::EnableRiverCombo() { EnableRiverBySection(Cmb_Judan_Kubun, Combo2, Label1_2); }

// Handles a section chosen by the user. The river edition rebuilds the river list for the new
// section; the dam edition keeps its list and takes the first river, if there is one.
void Cho_G_Tiku::onSectionClick()
{
    // Raised while ClearDistrict() empties the section combo, so that clearing is not taken for a
    // choice.
    if (sectionClear_) return;
    if (!dam_) {
        EnableRiverCombo();
        FillSectionRivers();
    } else if (Combo2->count() > 0) {
        const QSignalBlocker b(Combo2);
        Combo2->setCurrentIndex(0);
    }
    MarkEdited();
}

// --------------------------------------------------------------------------
// Field rules

void Cho_G_Tiku::applyBankRule()
{
    // A kept code the list does not offer leaves the text beside it as stored.
    const bool other = Combo1->currentIndex() == kBankOther || (unlisted_ && unlisted_->Keeps(Combo1));
    // Leaving "その他" discards its text. The bank and any kept code must therefore be in place
    // before this runs, or a stored text would be lost from the box.
    if (!other) Text1->clear();
    Text1->setEnabled(other);
    Label10_1->setEnabled(other);
}

// The last usage box is "その他" and owns the text beside it. The text is open when that box is
// ticked and the whole group is enabled, and it is emptied as soon as the box is unticked.
void Cho_G_Tiku::applyUsageRule()
{
    const bool other = Chk_Keitai[5]->isChecked();
    if (!other) Txt_Keitai->clear();
    Txt_Keitai->setEnabled(other && Frame4->isEnabled());
}

// Switching the group off also sets both distances to 0, so values entered under another method or
// area do not stay behind in disabled boxes.
void Cho_G_Tiku::setDistanceGroup(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label1_7, ImNumber1[0], ImNumber1[1], Label1_9, Label1_10}) w->setEnabled(on);
    if (!on)
        for (NumberEdit* n : ImNumber1) n->SetStoredValue(Value(0));
}

void Cho_G_Tiku::setUsageGroup(bool on)
{
    Frame4->setEnabled(on);
    if (!on)
        for (QCheckBox* c : Chk_Keitai) c->setChecked(false);
    // Called explicitly because setChecked(false) on a box that is already unticked emits nothing.
    // It has to follow setEnabled(), since the rule reads the state of Frame4.
    applyUsageRule();
}

// Fits the fields to the chosen method (river) or area (dam), and clears most of those that do not
// apply. Choosing colony in the river edition, for instance, empties 地区名 and opens usage, species
// and distances. Switching back does not restore what was cleared.
void Cho_G_Tiku::ApplyMethodLayout()
{
    auto onOff = [](std::initializer_list<QWidget*> ws, bool on) {
        for (QWidget* w : ws) w->setEnabled(on);
    };
    if (!dam_) {
        // Without a choice m is empty and matches no method, so the field is neither colony nor
        // census.
        const QString m = Cmb_Houho->currentIndex() >= 0 ? Cmb_Houho->currentText() : QString();
        const bool colony = m == kColony;
        const bool census = m == kSpot || m == kBoat || m == kPoint || m == kLine;
        // The spot census is numbered as 箇所番号 like a colony, although it is a census too, so it
        // has to be tested first. Without a known method the caption stays as it was.
        if (colony || m == kSpot) Label1_4->setText(QStringLiteral("箇所番号"));
        else if (census) Label1_4->setText(QStringLiteral("地区番号"));
        onOff({Label3, Text2}, !colony);
        if (colony) Text2->clear();
        onOff({Label1_5, Txt_Syurui}, colony);
        if (!colony) Txt_Syurui->clear();
        setUsageGroup(colony);
        onOff({Label1_12, Txt_Taiou}, census);
        if (!census) Txt_Taiou->clear();
        // A boat census takes no environment marks: with 船上センサス法 census is true but marks is
        // false, so the grid is disabled and cleared. With 定点センサス法 marks is true, while the
        // distances stay off.
        const bool marks = colony || (census && m != kBoat);
        Frame2->setEnabled(marks);
        vaSpread1->setEnabled(marks);
        if (!marks) vaSpread1->ClearMarks();
        setDistanceGroup(colony || m == kSpot);
        return;
    }
    const QString a = Combo5->currentIndex() >= 0 ? Combo5->currentText() : QString();
    const bool colony = a == kColonySite;
    Label1_4->setText(colony ? QStringLiteral("箇所番号") : QStringLiteral("地区番号"));
    // The dam edition hides the name for a colony site, where the river edition keeps it visible
    // but disabled.
    Label3->setVisible(!colony);
    Text2->setVisible(!colony);
    if (colony) Text2->clear();
    onOff({Label1_5, Txt_Syurui}, colony);
    if (!colony) Txt_Syurui->clear();
    setUsageGroup(colony);
    // A district outside the lake takes environment marks but no distances; a colony site takes
    // both; the lake itself takes neither.
    const bool marks = colony || a == kOutside;
    Frame2->setEnabled(marks);
    vaSpread3->setEnabled(marks);
    vaSpread1->setEnabled(marks);
    setDistanceGroup(colony);
    onOff({Label1_3, Txt_Iti, Label10_0, Txt_Higata}, colony);
    if (!colony) {
        Txt_Iti->clear();
        Txt_Higata->clear();
    }
}

// --------------------------------------------------------------------------
// One district

bool Cho_G_Tiku::LoadDistrict() { return LoadBirdDistrict(SurveyContext.業務コード, SurveyContext.調査地区, dam_, record_); }

// Copies record_ into the controls of both editions, hidden ones included. CollectInput() reads
// the hidden text boxes and mark grids again, so their contents are carried through to the next
// record.
void Cho_G_Tiku::ShowDistrict()
{
    const BirdDistrictRecord& r = record_;
    {
        const QSignalBlocker b(Combo5);
        // The list counts from 0, so 区分 3 selects entry 2. A value outside 1 to 3 shows blank, and
        // CollectInput() then returns -1.
        Combo5->setCurrentIndex(r.区分 >= 1 && r.区分 <= 3 ? r.区分 - 1 : -1);
    }
    if (!dam_) {
        {
            // The river edition finds its section by name, the dam edition by code. A name missing
            // from the list gives -1 from findText() and leaves the combo blank.
            const QSignalBlocker b(Cmb_Judan_Kubun);
            Cmb_Judan_Kubun->setCurrentIndex(-1);
            if (!r.区間名.isEmpty()) Cmb_Judan_Kubun->setCurrentIndex(Cmb_Judan_Kubun->findText(r.区間名));
        }
        // Must come after the section is selected, whose text it uses, and before the river is
        // selected from the list it fills.
        FillSectionRivers();
        EnableRiverCombo();
    } else {
        birdDistrictSelectByData(Cmb_Judan_Kubun, r.河川環境縦断区分);
    }
    {
        const QSignalBlocker b(Combo2);
        Combo2->setCurrentIndex(Combo2->findData(static_cast<int>(r.河川コード)));
    }
    Text3->setText(r.地区番号);
    Text2->setText(r.地区名);
    Check1->setChecked(r.総合調査地区 != 0);
    ImNumber1[0]->SetStoredValue(Value(r.距離1));
    ImNumber1[1]->SetStoredValue(Value(r.距離2));
    birdDistrictSelectByData(Combo1, r.左右岸コード);
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    unlisted_->Keep(Combo1, r.左右岸コード);
    // The selection above was made with signals blocked, so the bank rule is run by hand, after
    // the kept code and the text are set. For a bank other than "その他" it empties the text again.
    Text1->setText(r.位置その他);
    applyBankRule();
    Txt_Iti->setText(r.横断方向位置);
    // Each change of a box runs applyUsageRule() through toggled, and that clears the text while
    // "その他" is unticked. The stored text is therefore set after all six boxes.
    for (size_t i = 0; i < 6; ++i) Chk_Keitai[i]->setChecked(r.利用形態[i] != 0);
    applyUsageRule();
    Txt_Keitai->setText(r.利用形態その他);
    Txt_Syurui->setPlainText(r.主な種類);
    vaSpread1->ShowMarks(r.調査箇所);
    // With signals blocked the layout does not run in the middle of the fill; DistrictShown()
    // applies it later, when all fields hold their values.
    birdDistrictSelectByData(Cmb_Houho, r.方法コード);
    // The dam edition has no method field and collects -1, so no code from an earlier district may
    // remain kept.
    if (dam_) unlisted_->Drop(Cmb_Houho);
    else unlisted_->Keep(Cmb_Houho, r.方法コード);
    // A stored district keeps its census method. One stored without a
    // method (Null) would otherwise never pass the required-method check:
    // its list stays open until a method is saved.
    Cmb_Houho->setEnabled(!dam_ && r.方法コード == -1);
    Txt_Bikou->setPlainText(r.備考);
    Txt_Taiou->setPlainText(r.前回対応);
    Txt_Taiou_All->setPlainText(r.全体対応);
    Txt_Konkyo->setPlainText(r.選定根拠);
    Txt_Tokutyo->setPlainText(r.特徴);
    vaSpread3->ShowMarks(r.調査環境);
    Txt_Higata->setText(r.干潟の広さ);
    if (!dam_) EnableRiverCombo();
}

void Cho_G_Tiku::ClearDistrict()
{
    // Comes first because applyBankRule() below asks whether a bank code is still kept; a leftover
    // one would hold the text beside it open for an empty district.
    unlisted_->Clear();
    for (QComboBox* c : {Combo5, Combo2, Combo1, Cmb_Houho}) {
        const QSignalBlocker b(c);
        c->setCurrentIndex(-1);
    }
    sectionClear_ = true;
    {
        const QSignalBlocker b(Cmb_Judan_Kubun);
        Cmb_Judan_Kubun->setCurrentIndex(-1);
    }
    sectionClear_ = false;
    for (QLineEdit* e : {Text3, Text2, Text1, Txt_Iti, Txt_Keitai, Txt_Higata}) e->clear();
    for (QPlainTextEdit* e : {Txt_Syurui, Txt_Bikou, Txt_Taiou, Txt_Taiou_All, Txt_Tokutyo, Txt_Konkyo}) e->clear();
    Check1->setChecked(false);
    for (QCheckBox* c : Chk_Keitai) c->setChecked(false);
    for (NumberEdit* n : ImNumber1) n->SetStoredValue(Value(0));
    // ShowDistrict() locks the method of a stored district, so the list has to be opened again for
    // a new one.
    Cmb_Houho->setEnabled(true);
    vaSpread1->ClearMarks();
    vaSpread3->ClearMarks();
    applyBankRule();
    applyUsageRule();
}

// Fills a local record and assigns it to record_ at the end. If a VbError is raised on the way,
// the message is shown, false is returned and record_ keeps its former contents.
bool Cho_G_Tiku::CollectInput()
{
    try {
        BirdDistrictRecord r;
        const QString area = Combo5->currentText();
        r.区分 = area == kLake ? 1 : area == kOutside ? 2 : area == kColonySite ? 3 : -1;
        if (Combo5->currentIndex() < 0) r.区分 = -1;
        r.河川環境縦断区分 = dataOf(Cmb_Judan_Kubun, 0);
        r.河川コード = dataOf(Combo2, 0);
        r.地区番号 = Text3->text();
        r.地区名 = Text2->text();
        r.総合調査地区 = Check1->isChecked() ? 1 : 0;
        r.距離1 = ImNumber1[0]->NumberOrZero();
        r.距離2 = ImNumber1[1]->NumberOrZero();
        // Goes through unlisted_ rather than dataOf(), because a stored code missing from the list
        // shows as a blank combo and would be lost if the combo alone were read.
        r.左右岸コード = unlisted_->Code(Combo1);
        r.位置その他 = Text1->text();
        r.横断方向位置 = Txt_Iti->text();
        for (size_t i = 0; i < 6; ++i) r.利用形態[i] = Chk_Keitai[i]->isChecked() ? 1 : 0;
        r.利用形態その他 = Txt_Keitai->text();
        r.主な種類 = plain(Txt_Syurui);
        vaSpread1->CopyMarks(r.調査箇所);
        vaSpread3->CopyMarks(r.調査環境);
        r.方法コード = dam_ ? -1 : unlisted_->Code(Cmb_Houho);
        r.備考 = plain(Txt_Bikou);
        r.前回対応 = plain(Txt_Taiou);
        r.全体対応 = plain(Txt_Taiou_All);
        r.選定根拠 = plain(Txt_Konkyo);
        r.特徴 = plain(Txt_Tokutyo);
        r.干潟の広さ = Txt_Higata->text();
        // ShowDistrict() uses this name to find the section again in the river edition, so it has
        // to match the section code collected above.
        r.区間名 = Cmb_Judan_Kubun->currentText();
        record_ = r;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Tests the controls, not record_, and stops at the first failure, so the order here is the order
// in which the user is told about missing input. The area is required in the dam edition, the
// method in the river edition.
bool Cho_G_Tiku::CheckInput()
{
    if (dam_ && !RequireText(Combo5)) return false;
    if (!RequireText(Cmb_Judan_Kubun)) return false;
    if (!RequireText(Combo2)) return false;
    if (!CheckTextLength(Text3, true)) return false;
    if (!CheckDistanceRange(ImNumber1[0], false, ImNumber1[1], false, true, false)) return false;
    // A stored method the list does not offer (the list is disabled for a
    // stored district) is kept as stored and counts as given.
    if (!dam_ && !unlisted_->Keeps(Cmb_Houho) && !RequireText(Cmb_Houho)) return false;
    // A colony site, found by its name in either edition, needs a usage type.
    const bool colony = dam_ ? Combo5->currentText() == kColonySite : Cmb_Houho->currentText() == kColony;
    // A kept method shows no text, so it does not compare equal to the colony name and asks for no
    // usage type.
    if (colony && std::none_of(std::begin(Chk_Keitai), std::end(Chk_Keitai), [](const QCheckBox* c) { return c->isChecked(); })) {
        ShowErrorMessage(nullptr, QStringLiteral("利用形態を選択して下さい。"));
        Chk_Keitai[0]->setFocus();
        return false;
    }
    return true;
}

// Writes record_ as it stands, so CollectInput() must have succeeded beforehand for the entered
// values to be stored.
bool Cho_G_Tiku::SaveDistrict() { return SaveBirdDistrict(SurveyContext.業務コード, SurveyContext.調査地区, record_); }

// --------------------------------------------------------------------------
// Selecting, adding, the buttons

void Cho_G_Tiku::DistrictShown(bool)
{
    if (!dam_) EnableRiverCombo();
    // Filling and clearing a district change method and area with signals blocked, so the handlers
    // have not run and the layout is brought into line here.
    ApplyMethodLayout();
}

// The district comes from the argument, not from SurveyContext.調査地区 as in loading and saving; the
// project code still comes from the context.
bool Cho_G_Tiku::DeleteDistrictRows(int32_t district) { return DeleteBirdDistrict(SurveyContext.業務コード, district); }

}  // namespace fendle
