/*
 * Edits one survey district at a time, for amphibians or insects (group_) and in a river or a dam
 * edition (dam_). The group decides at build time which controls exist and what they are called;
 * the edition decides when the form is initialised which of them are visible and how the section
 * and river lists are filled. A district goes from the database into record_, from there into the
 * controls, and on a save back into record_ and out again. Since setting controls from code can
 * fire the same signals as typing, the order of steps and the signal blockers matter throughout.
 * Texts and areas that depend on a combo or a tick are opened, closed and emptied by small rule
 * methods shared by user edits and loading.
 */
#include "entry/amphibians_insects/AmphibianDistrictForm.h"

#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCodes.h"
#include "platform/text/MeasuredValues.h"
#include "entry/common/SectionLists.h"

#include "foundation/ComboFillers.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "projects/NumberDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

namespace {

// List positions of the "その他" entries.
constexpr int kBankOther = 5;
// Positions count from 0 in the order the master list is loaded, so 6 is the seventh entry. They
// are compared with currentIndex and not with a stored code, so a master list in another order
// needs other values here.
constexpr int kSegmentOther = 6;
constexpr int kFormOther = 8;

// Code -1 means no choice, and a code without an entry ends the same way because findData returns
// -1. Signals are blocked, so the handlers for a new choice do not run and the caller has to apply
// the dependent field rules itself.
void selectByData(QComboBox* combo, int32_t code)
{
    const QSignalBlocker b(combo);
    combo->setCurrentIndex(code == -1 ? -1 : combo->findData(static_cast<int>(code)));
}

int32_t dataOf(const QComboBox* combo, int32_t none) { return combo->currentIndex() < 0 ? none : combo->currentData().toInt(); }

void fillCodes(QComboBox* c, const MasterList<MasterCodeRecord>& list)
{
    const QSignalBlocker b(c);
    c->clear();
    // The master list counts from 1 and the combo from 0: list[6] lands at position 5, the one
    // kBankOther names.
    for (int i = 1; i <= UBound(list); ++i) c->addItem(list[i].Name, static_cast<int>(list[i].Code));
    // Adding the first entry to an empty combo selects it, so the choice has to be taken off again
    // at the end.
    c->setCurrentIndex(-1);
}

}  // namespace

// --------------------------------------------------------------------------
// Land-use grid

const QStringList& LandUseGrid::RiverClasses()
{
    // The order is the column order: index i heads column i + 1, and the record arrays use the
    // same index, so 水田 at index 14 belongs to column 15. Moving a name would put stored values
    // under another heading. InitTikuForm reads one name for each of the kLandUseClasses columns,
    // so the list must not become shorter than that.
    static const QStringList names = {QStringLiteral("河川"),     QStringLiteral("ワンド・たまり"), QStringLiteral("沈水・浮葉"), QStringLiteral("干潟"),
                                      QStringLiteral("裸地"),     QStringLiteral("低茎草地"),       QStringLiteral("高茎草地"),   QStringLiteral("低木林"),
                                      QStringLiteral("広葉樹林"), QStringLiteral("針葉樹林"),       QStringLiteral("竹林"),       QStringLiteral("笹原"),
                                      QStringLiteral("果樹園"),   QStringLiteral("畑"),             QStringLiteral("水田"),       QStringLiteral("芝地"),
                                      QStringLiteral("人工構造物"), QStringLiteral("その他")};
    return names;
}

const QStringList& LandUseGrid::DamClasses()
{
    // The same 18 positions as the river names, worded differently at index 0 and at 7 to 9.
    static const QStringList names = {QStringLiteral("流水域"), QStringLiteral("ワンド・たまり"), QStringLiteral("沈水・浮葉"), QStringLiteral("干潟"),
                                      QStringLiteral("裸地"),   QStringLiteral("低茎草地"),       QStringLiteral("高茎草地"),   QStringLiteral("低木"),
                                      QStringLiteral("広葉樹"), QStringLiteral("針葉樹"),         QStringLiteral("竹林"),       QStringLiteral("笹原"),
                                      QStringLiteral("果樹園"), QStringLiteral("畑"),             QStringLiteral("水田"),       QStringLiteral("芝地"),
                                      QStringLiteral("人工構造物"), QStringLiteral("その他")};
    return names;
}

LandUseGrid::LandUseGrid(const QString& name, int rows, const QStringList& headers, QWidget* parent) : SpreadGrid(parent)
{
    setObjectName(name);
    SetMaxCols(kLandUseClasses);
    SetMaxRows(rows);
    for (int c = 1; c <= kLandUseClasses; ++c) {
        // Row 0 is the heading row. The list may be shorter than the column count or empty: value
        // then gives an empty heading, where at would go out of range.
        SetHeaderText(0, c, headers.value(c - 1));
        SetColWidth(c, 6);
        for (int r = 1; r <= rows; ++r) {
            SetCol(c);
            SetRow(r);
            SetCellType(CellTypeEdit);
            SetTypeMaxEditLen(3);
        }
    }
    setMinimumHeight(rows == 2 ? 90 : 70);
    connect(this, &SpreadGrid::LeaveCell, this, [this](int col, int row, int, int, bool&) { onLeaveCell(col, row); });
}

// Takes a text only if cleaning would leave it as it is, blanks at the ends aside. Acceptance,
// leaving a cell and collecting for the save thus follow the one rule in CleanLandUseCell.
bool LandUseGrid::AcceptsText(int, int, const QString& text) const { return CleanLandUseCell(text) == text.trimmed(); }

void LandUseGrid::onLeaveCell(int col, int row)
{
    // Headings have index 0 and hold no entry, so they and positions outside the grid are skipped.
    if (col < 1 || row < 1 || col > MaxCols() || row > MaxRows()) return;
    const QString t = GetText(col, row);
    const QString kept = CleanLandUseCell(t);
    // Rewrites the cell only when cleaning made a difference. The second test is for a cell of
    // blanks alone: its trimmed text equals the empty kept text, so the first test would pass over
    // it and the blanks would stay.
    if (kept != t.trimmed() || (kept.isEmpty() && !t.isEmpty())) SetText(col, row, kept);
}

// --------------------------------------------------------------------------
// The form

AmphibianDistrictForm::AmphibianDistrictForm(int group, QWidget* parent)
    : DistrictListForm(group == kGroupAmphibians ? QStringLiteral("Ryo_G_Tiku") : QStringLiteral("Kon_G_Tiku"),
                group == kGroupAmphibians ? QStringLiteral("両爬哺地区データ入力") : QStringLiteral("昆虫地区データ入力"), parent),
      group_(group), dam_(AppConfig.Systemflag == 1)
{
    // Has to come after the initialisers, as group_ steers what is built. dam_ was taken from
    // AppConfig once, so a later change of Systemflag does not reach a form that already exists.
    build();
}

void AmphibianDistrictForm::build()
{
    // True for the amphibian form. Many object names differ between the two forms, so a control
    // looked up by name can be found only by code that knows the group.
    const bool ryo = group_ == kGroupAmphibians;
    auto* root = new QVBoxLayout(this);
    BuildProjectLine(root, Label2, {QString(), QStringLiteral("業務名"), QStringLiteral("調査年度")});

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    body->addWidget(BuildDistrictPicker(ryo ? QStringLiteral("Frame5") : QStringLiteral("Frame3"), QStringLiteral("調査地区選択"), 1));

    DetailFrame = new QFrame(this);
    DetailFrame->setObjectName(ryo ? QStringLiteral("Frame4(1)") : QStringLiteral("Frame1"));
    SetDistrictFrame(DetailFrame);
    auto* detail = new QVBoxLayout(DetailFrame);
    SSTab1 = new QTabWidget(DetailFrame);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The positions are used elsewhere: InitTikuForm opens tab 0 and applyEditionLayout renames
    // tab 2.
    SSTab1->addTab(buildSettingsTab(), QStringLiteral("地区設定"));
    SSTab1->addTab(buildTextsTab(), QStringLiteral("選定根拠・地区の特徴等"));
    SSTab1->addTab(buildLandUseTab(), ryo ? QStringLiteral("堤外地・堤内地") : QStringLiteral("堤内地・堤外地"));
    detail->addWidget(SSTab1);
    body->addWidget(DetailFrame, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    // The order is fixed by use: InitTikuForm disables 保存 as Command1[0].
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});
    // The amphibian form's array shows the main window's pictures in their own order.
    ShowTitlePictures(ryo ? TitlePictures{TitlePicture{QStringLiteral("Image1(0)"), PictureStore::Title}, TitlePicture{QStringLiteral("Image1(1)"), PictureStore::Title2}}
                          : DataFormTitles());
    if (ryo) SetClearOnDelete({Combo1, Combo3, Combo4});
    else SetClearOnDelete({Combo3, Combo4});
    // Stored codes the lists do not offer; watched after the Delete handling
    // above, so Delete in such a combo empties the stored code.
    unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
    // In the amphibian form both of these combos have a free text beside them that depends on the
    // choice, so a change in the kept code has to run applyOtherRules too. The insect Combo3 has
    // no such text.
    if (ryo) unlisted_->Watch({Combo1, Combo3}, [this] { applyOtherRules(); });
    else unlisted_->Watch({Combo3});
    unlisted_->Watch({Combo4}, [this] { applyOtherRules(); });
    // Connected after the building is done, so the handlers find their controls in place and
    // setting up the controls does not count as an edit.
    connectEdits();
    resize(1120, 760);
}

QWidget* AmphibianDistrictForm::buildSettingsTab()
{
    const bool ryo = group_ == kGroupAmphibians;
    auto* tab = new QWidget(SSTab1);
    auto* g = new QGridLayout(tab);
    // The helpers capture row by reference, and the row++ in the last addWidget of a line moves on
    // to the next. The order of the statements is therefore the layout: a new field of a line goes
    // before that row++.
    int row = 0;
    auto label = [&](const QString& text, int col) {
        auto* l = new QLabel(text, tab);
        g->addWidget(l, row, col);
        return l;
    };
    auto line = [&](const QString& name, int bytes) {
        auto* e = new QLineEdit(tab);
        e->setObjectName(name);
        SetMaxLength(e, bytes);
        return e;
    };
    auto combo = [&](const QString& name) {
        auto* c = new QComboBox(tab);
        c->setObjectName(name);
        return c;
    };
    auto number = [&](const QString& name, const QString& format, double lo, double hi) {
        auto* n = new NumberEdit(tab);
        n->setObjectName(name);
        n->SetFormat(format);
        n->SetRange(lo, hi);
        return n;
    };
    LblSection = label(QStringLiteral("河川環境縦断区分"), 0);
    Cmb_Judan_Kubun = combo(QStringLiteral("Cmb_Judan_Kubun"));
    g->addWidget(Cmb_Judan_Kubun, row, 1);
    LblRiver = label(QStringLiteral("河川名"), 2);
    LblRiver->setObjectName(QStringLiteral("Label1(2)"));
    Combo2 = combo(QStringLiteral("Combo2"));
    g->addWidget(Combo2, row++, 3);
    label(QStringLiteral("地区番号"), 0);
    Text3 = line(QStringLiteral("Text3"), 50);
    SetTag(Text3, QStringLiteral("地区番号"));
    g->addWidget(Text3, row, 1);
    LblTotal = label(QStringLiteral("総合調査地区"), 2);
    Check1 = new QCheckBox(tab);
    Check1->setObjectName(QStringLiteral("Check1"));
    g->addWidget(Check1, row++, 3);
    label(QStringLiteral("地区名"), 0);
    Text4 = line(QStringLiteral("Text4"), 50);
    SetTag(Text4, QStringLiteral("地区名"));
    g->addWidget(Text4, row++, 1, 1, 3);
    LblDistance = label(QStringLiteral("距離"), 0);
    auto* dist = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        // The range reaches below zero, so a negative distance such as -0.5 can be entered.
        ImNumber1[i] = number(QStringLiteral("ImNumber1(%1)").arg(i), QStringLiteral("###0.0"), -9999.9, 9999.9);
        dist->addWidget(ImNumber1[i]);
        dist->addWidget(new QLabel(i == 0 ? QStringLiteral("Km～") : QStringLiteral("Km"), tab));
    }
    g->addLayout(dist, row, 1);
    LblGradient = label(QStringLiteral("河床勾配"), 2);
    auto* grad = new QHBoxLayout;
    LblGradientOne = new QLabel(QStringLiteral("１ ／"), tab);
    grad->addWidget(LblGradientOne);
    ImNumber2 = number(QStringLiteral("ImNumber2"), QStringLiteral("####0"), -99999, 99999);
    grad->addWidget(ImNumber2);
    g->addLayout(grad, row++, 3);
    // Combo1, OtherBank and OtherSegment belong to the amphibian form and Chk_Kan to the insect
    // form, so code that serves both tests these pointers first. Combo3 exists in both but means
    // something else in each: the segment code here, 汽水域の有無 in the other branch.
    if (ryo) {
        LblBank = label(QStringLiteral("位置"), 0);
        Combo1 = combo(QStringLiteral("Combo1"));
        g->addWidget(Combo1, row, 1);
        LblBankOther = label(QStringLiteral("位置その他"), 2);
        OtherBank = line(QStringLiteral("Text2"), 20);
        g->addWidget(OtherBank, row++, 3);
        LblCombo3 = label(QStringLiteral("セグメント区分"), 0);
        Combo3 = combo(QStringLiteral("Combo3"));
        g->addWidget(Combo3, row, 1);
        LblSegmentOther = label(QStringLiteral("セグメント区分その他"), 2);
        OtherSegment = line(QStringLiteral("Text7"), 20);
        g->addWidget(OtherSegment, row++, 3);
    } else {
        label(QStringLiteral("感潮の有無"), 0);
        Chk_Kan = new QCheckBox(tab);
        Chk_Kan->setObjectName(QStringLiteral("Chk_Kan"));
        g->addWidget(Chk_Kan, row, 1);
        LblCombo3 = label(QStringLiteral("汽水域の有無"), 2);
        Combo3 = combo(QStringLiteral("Combo3"));
        g->addWidget(Combo3, row++, 3);
    }
    LblForm = label(QStringLiteral("河川形態"), 0);
    Combo4 = combo(QStringLiteral("Combo4"));
    g->addWidget(Combo4, row, 1);
    LblFormOther = label(QStringLiteral("河川形態その他"), 2);
    if (!ryo) LblFormOther->setObjectName(QStringLiteral("Label1(28)"));
    // The name Text2 is this box in the insect form but the bank text in the amphibian form, so an
    // object name identifies a field only together with the group.
    OtherForm = line(ryo ? QStringLiteral("Text8") : QStringLiteral("Text2"), 20);
    g->addWidget(OtherForm, row++, 3);

    const QString commentName = ryo ? QStringLiteral("Text1(%1)") : QStringLiteral("Text7(%1)");
    for (int f = 0; f < 2; ++f) {
        auto* box = new QGroupBox(f == 0 ? QStringLiteral("高水護岸の状況") : QStringLiteral("低水護岸の状況"), tab);
        (f == 0 ? FraHigh : FraLow) = box;
        auto* bg = new QGridLayout(box);
        for (int s = 0; s < 2; ++s) {
            // Index = frame * 2 + bank: 0 and 1 are the high-water revetment on the left and right
            // bank, 2 and 3 the low-water one, so low-water right is 1 * 2 + 1 = 3. The record
            // arrays 護岸, 植生 and 植生コメント are read and written with the same index.
            const int i = f * 2 + s;
            bg->addWidget(new QLabel(s == 0 ? QStringLiteral("左岸") : QStringLiteral("右岸"), box), s, 0);
            Check3[i] = new QCheckBox(QStringLiteral("護岸"), box);
            Check3[i]->setObjectName(QStringLiteral("Check3(%1)").arg(i));
            Check4[i] = new QCheckBox(QStringLiteral("植生"), box);
            Check4[i]->setObjectName(QStringLiteral("Check4(%1)").arg(i));
            VegComment[i] = new QLineEdit(box);
            VegComment[i]->setObjectName(commentName.arg(i));
            SetMaxLength(VegComment[i], 100);
            bg->addWidget(Check3[i], s, 1);
            bg->addWidget(Check4[i], s, 2);
            bg->addWidget(VegComment[i], s, 3);
        }
        g->addWidget(box, row++, 0, 1, 4);
    }
    // row is now the first free line; giving it the stretch keeps the fields together at the top.
    g->setRowStretch(row, 1);
    return tab;
}

QWidget* AmphibianDistrictForm::buildTextsTab()
{
    auto* tab = new QWidget(SSTab1);
    auto* g = new QGridLayout(tab);
    int row = 0;
    // Each tuple carries the address of the member pointer, not its value, so the loop can store
    // the new box in the member itself.
    for (auto [box, name, caption] : {std::tuple{&Txt_Konkyo, "Txt_Konkyo", u"選定根拠"}, std::tuple{&Txt_Tokutyo, "Txt_Tokutyo", u"地区の特徴"},
                                      std::tuple{&Txt_Taiou, "Txt_Taiou", u"前回調査地区との対応"},
                                      std::tuple{&Txt_Taiou_All, "Txt_Taiou_All", u"全体調査計画との対応"}}) {
        g->addWidget(new QLabel(QString::fromUtf16(caption), tab), row, 0);
        *box = new QPlainTextEdit(tab);
        (*box)->setObjectName(QString::fromLatin1(name));
        SetMaxLength(*box, 1000);
        (*box)->setTabChangesFocus(true);
        g->addWidget(*box, row++, 1);
    }
    return tab;
}

QWidget* AmphibianDistrictForm::buildLandUseTab()
{
    const bool ryo = group_ == kGroupAmphibians;
    auto* tab = new QWidget(SSTab1);
    auto* v = new QVBoxLayout(tab);
    LblLandUse = new QLabel(QStringLiteral("堤外地／堤内地の状況"), tab);
    v->addWidget(LblLandUse);
    LblPlus = new QLabel(QStringLiteral("（ ＋：１０％未満 ）"), tab);
    v->addWidget(LblPlus);

    QStringList inlandHeads = LandUseGrid::RiverClasses();
    // Column 16 reads 草地 in this one grid. The change is made on a copy, so the amphibian outside
    // grid keeps 芝地 from the shared list.
    if (ryo) inlandHeads[15] = QStringLiteral("草地");
    // The insect form writes its headings at load; the grids start bare.
    const QStringList outsideHeads = ryo ? LandUseGrid::RiverClasses() : QStringList();
    if (!ryo) inlandHeads.clear();

    FraOutside = new QGroupBox(QStringLiteral("堤外地の状況"), tab);
    auto* og = new QGridLayout(FraOutside);
    // The names are crossed between the forms: vaSpread1 is the outside grid for amphibians and
    // the inland grid for insects.
    OutsideGrid = new LandUseGrid(ryo ? QStringLiteral("vaSpread1") : QStringLiteral("vaSpread2"), 2, outsideHeads, FraOutside);
    og->addWidget(OutsideGrid, 0, 0, 1, 8);
    og->addWidget(new QLabel(QStringLiteral("その他"), FraOutside), 1, 0);
    OutsideOther = new QLineEdit(FraOutside);
    OutsideOther->setObjectName(ryo ? QStringLiteral("Text6(0)") : QStringLiteral("Text1"));
    SetMaxLength(OutsideOther, 100);
    og->addWidget(OutsideOther, 1, 1, 1, 7);
    static const char16_t* kinds[] = {u"池", u"ワンド", u"湧水"};
    for (int s = 0; s < 2; ++s) {
        og->addWidget(new QLabel(s == 0 ? QStringLiteral("左岸") : QStringLiteral("右岸"), FraOutside), 2 + s, 0);
        for (int k = 0; k < 3; ++k) {
            // Index = bank * 3 + kind: 0 to 2 are 池, ワンド and 湧水 on the left bank, 3 to 5 the same
            // on the right, so 湧水 on the right bank is 1 * 3 + 2 = 5. Check2, ImNumber5, AreaLabel
            // and the record arrays share this index.
            const int i = s * 3 + k;
            Check2[i] = new QCheckBox(QString::fromUtf16(kinds[k]), FraOutside);
            Check2[i]->setObjectName(QStringLiteral("Check2(%1)").arg(i));
            ImNumber5[i] = new NumberEdit(FraOutside);
            ImNumber5[i]->setObjectName(QStringLiteral("ImNumber5(%1)").arg(i));
            ImNumber5[i]->SetFormat(QStringLiteral("####0"));
            ImNumber5[i]->SetRange(0, 99999);
            AreaLabel[i] = new QLabel(QStringLiteral("㎡"), FraOutside);
            // Gives 19 to 21 for the left bank in both forms, and for the right bank 32 to 34 for
            // amphibians or 29 to 31 for insects.
            const int labelNo = s == 0 ? 19 + k : (ryo ? 32 : 29) + k;
            AreaLabel[i]->setObjectName(QStringLiteral("Label1(%1)").arg(labelNo));
            auto* cell = new QHBoxLayout;
            cell->addWidget(Check2[i]);
            cell->addWidget(ImNumber5[i]);
            cell->addWidget(AreaLabel[i]);
            og->addLayout(cell, 2 + s, 1 + k * 2, 1, 2);
        }
        // Check5 does not follow the banks in sequence: 0 and 3 are 河原 left and right, 1 is 中州,
        // and 2 is the crossing tick that opens Text5. The record array 河原中州横断 uses the same
        // order.
        Check5[s == 0 ? 0 : 3] = new QCheckBox(QStringLiteral("河原"), FraOutside);
        Check5[s == 0 ? 0 : 3]->setObjectName(QStringLiteral("Check5(%1)").arg(s == 0 ? 0 : 3));
        og->addWidget(Check5[s == 0 ? 0 : 3], 2 + s, 7);
    }
    Check5[1] = new QCheckBox(QStringLiteral("中州"), FraOutside);
    Check5[1]->setObjectName(QStringLiteral("Check5(1)"));
    Check5[2] = new QCheckBox(QStringLiteral("河川横断施設の有無"), FraOutside);
    Check5[2]->setObjectName(QStringLiteral("Check5(2)"));
    Text5 = new QLineEdit(FraOutside);
    Text5->setObjectName(QStringLiteral("Text5(0)"));
    SetMaxLength(Text5, 100);
    og->addWidget(Check5[1], 4, 0);
    og->addWidget(Check5[2], 4, 1, 1, 2);
    og->addWidget(Text5, 4, 3, 1, 5);

    FraInland = new QGroupBox(QStringLiteral("堤内地の状況"), tab);
    auto* ig = new QGridLayout(FraInland);
    InlandGrid = new LandUseGrid(ryo ? QStringLiteral("vaSpread2") : QStringLiteral("vaSpread1"), 2, inlandHeads, FraInland);
    ig->addWidget(InlandGrid, 0, 0, 1, 2);
    ig->addWidget(new QLabel(QStringLiteral("その他"), FraInland), 1, 0);
    InlandOther = new QLineEdit(FraInland);
    InlandOther->setObjectName(ryo ? QStringLiteral("Text6(1)") : QStringLiteral("Text6"));
    SetMaxLength(InlandOther, 100);
    ig->addWidget(InlandOther, 1, 1);

    FraEnv = new QGroupBox(QStringLiteral("調査環境（ ＋：１０％未満 ）"), tab);
    auto* eg = new QGridLayout(FraEnv);
    // Built in both editions although it is visible in the dam edition only, because loading,
    // clearing and collecting address it without asking for the edition.
    EnvGrid = new LandUseGrid(QStringLiteral("vaSpread3"), 1, LandUseGrid::DamClasses(), FraEnv);
    eg->addWidget(EnvGrid, 0, 0, 1, 2);
    eg->addWidget(new QLabel(QStringLiteral("調査環境その他"), FraEnv), 1, 0);
    EnvOther = new QLineEdit(FraEnv);
    EnvOther->setObjectName(ryo ? QStringLiteral("Text9") : QStringLiteral("Text8"));
    SetMaxLength(EnvOther, 100);
    eg->addWidget(EnvOther, 1, 1);

    // The insect form shows the inland grid first.
    if (ryo) {
        v->addWidget(FraOutside);
        v->addWidget(FraInland);
    } else {
        v->addWidget(FraInland);
        v->addWidget(FraOutside);
    }
    v->addWidget(FraEnv);
    v->addStretch();
    return tab;
}

void AmphibianDistrictForm::connectEdits()
{
    SetDistrictListRules({.refillAfterFailedDelete = false, .deleteNeedsListedDistrict = true});
    // activated fires for a choice made by the user and not for setCurrentIndex, so selecting a
    // section from code does not reload the rivers or mark a change.
    connect(Cmb_Judan_Kubun, qOverload<int>(&QComboBox::activated), this, [this] { onSectionClick(); });
    // Unlike activated, this also fires when code changes the selection, unless signals are
    // blocked. The dam edition needs nothing here, as its river list is filled without regard to
    // the section.
    connect(Cmb_Judan_Kubun, &QComboBox::currentTextChanged, this, [this] {
        if (!dam_) UpdateRiverComboState();
    });
    connect(Combo2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { MarkChanged(); });
    for (QComboBox* c : {Combo1, Combo3, Combo4})
        if (c)
            connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
                MarkChanged();
                applyOtherRules();
            });
    QList<QCheckBox*> marking = {Check1};
    if (Chk_Kan) marking << Chk_Kan;
    for (QCheckBox* c : Check3) marking << c;
    for (QCheckBox* c : marking) connect(c, &QCheckBox::toggled, this, [this] { MarkChanged(); });
    for (int i = 0; i < 4; ++i)
        connect(Check4[i], &QCheckBox::toggled, this, [this, i] {
            MarkChanged();
            applyVegetationRule(i);
        });
    for (int i = 0; i < 4; ++i)
        connect(Check5[i], &QCheckBox::toggled, this, [this, i] {
            MarkChanged();
            if (i == 2) applyCrossingRule();
        });
    for (int i = 0; i < 6; ++i)
        connect(Check2[i], &QCheckBox::toggled, this, [this, i] {
            MarkChanged();
            applyAreaRule(i);
        });
    QList<QLineEdit*> texts = {OtherForm, Text5, OutsideOther, InlandOther, EnvOther};
    for (QLineEdit* e : {OtherBank, OtherSegment})
        if (e) texts << e;
    for (QLineEdit* e : VegComment) texts << e;
    for (QLineEdit* e : texts) connect(e, &QLineEdit::textChanged, this, [this] { MarkChanged(); });
    // Kept apart from the texts above because line breaks are stripped from the number and the
    // name before the change is marked.
    for (QLineEdit* e : {Text3, Text4})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            StripLineBreaks(e);
            MarkChanged();
        });
    QList<NumberEdit*> numbers = {ImNumber1[0], ImNumber1[1], ImNumber2};
    for (NumberEdit* n : ImNumber5) numbers << n;
    for (NumberEdit* n : numbers) {
        // textEdited fires with each keystroke, so the form already counts as changed while a
        // number is being typed, without waiting for ValueChanged.
        connect(n, &NumberEdit::ValueChanged, this, [this] { MarkChanged(); });
        connect(n, &QLineEdit::textEdited, this, [this] { MarkChanged(); });
    }
    for (QPlainTextEdit* e : {Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All})
        connect(e, &QPlainTextEdit::textChanged, this, [this] { MarkChanged(); });
    for (LandUseGrid* grid : {OutsideGrid, InlandGrid, EnvGrid}) connect(grid, &SpreadGrid::Change, this, [this] { MarkChanged(); });
    // The copy and paste menu belongs to the insect form and to its two bank grids; EnvGrid gets
    // none.
    if (group_ == kGroupInsects)
        for (LandUseGrid* grid : {OutsideGrid, InlandGrid})
            connect(grid, &SpreadGrid::RightClick, this,
                    [this, grid](int, int, int, const QPoint& at) { openGridMenu(grid, at); });
}

void AmphibianDistrictForm::openGridMenu(SpreadGrid* grid, const QPoint& at)
{
    // One menu serves both grids, and popup returns at once, so the grid has to be remembered
    // before the menu opens: the actions read menuGrid_ when they are chosen.
    menuGrid_ = grid;
    if (!gridMenu_) {
        gridMenu_ = new QMenu(QStringLiteral("編集"), this);
        gridMenu_->setObjectName(QStringLiteral("mnuChange"));
        gridMenu_->addAction(QStringLiteral("コピー"), this, [this] { CopyFromMenuGrid(); });
        gridMenu_->addAction(QStringLiteral("貼付け"), this, [this] { PasteToMenuGrid(); });
    }
    gridMenu_->popup(at);
}

void AmphibianDistrictForm::CopyFromMenuGrid()
{
    if (menuGrid_) CopyGridSelection(menuGrid_);
}

void AmphibianDistrictForm::PasteToMenuGrid()
{
    if (menuGrid_) PasteToGrid(menuGrid_, QStringLiteral("S"));
}

// --------------------------------------------------------------------------
// Opening

void AmphibianDistrictForm::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    InitTikuForm();
    sectionReset_ = false;
}

void AmphibianDistrictForm::ReleaseLists()
{
    districts_.clear();
    // Forgets the grid the menu was last opened on; copy and paste then do nothing until it is
    // opened again.
    menuGrid_ = nullptr;
    sectionReset_ = false;
}

void AmphibianDistrictForm::InitTikuForm()
{
    // loading_ stays set through the whole set-up, and the callback given to unlisted_ in build
    // reports it. An early return added in between would have to reset it.
    loading_ = true;
    SSTab1->setCurrentIndex(0);
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[2]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    applyEditionLayout();
    // These grids were built without headings. Both get the river names unchanged, so the inland
    // column 16 reads 芝地 here, unlike in the amphibian form.
    if (group_ == kGroupInsects)
        for (LandUseGrid* grid : {InlandGrid, OutsideGrid})
            for (int c = 1; c <= kLandUseClasses; ++c) grid->SetHeaderText(0, c, LandUseGrid::RiverClasses().at(c - 1));
    // Comes before any district is shown, since ShowTikuData can select only codes that are
    // already in the combos.
    fillCodeLists();
    {
        const QSignalBlocker b1(Cmb_Judan_Kubun), b2(Combo2);
        // The dam edition fills both lists once. In the river edition the rivers depend on the
        // section, so Combo2 stays empty until a section is chosen or a district is shown.
        if (dam_) {
            FillDamAreaCombo(Cmb_Judan_Kubun);
            FillProjectRiverCombo(Combo2);
            Combo2->setCurrentIndex(-1);
        } else {
            LoadSectionCombo();
            Combo2->clear();
        }
        Cmb_Judan_Kubun->setCurrentIndex(-1);
    }
    ResetHabitatAreas();
    applyOtherRules();
    applyCrossingRule();
    LoadTikuList();
    if (SS_Tiku->MaxRows() > 0) SS_Tiku->Select(1, 1);
    if (!dam_) UpdateRiverComboState();
    loading_ = false;
}

void AmphibianDistrictForm::applyEditionLayout()
{
    const bool ryo = group_ == kGroupAmphibians;
    LblSection->setText(dam_ ? QStringLiteral("ダム湖環境エリア区分") : QStringLiteral("河川環境縦断区分"));
    LblDistance->setText(dam_ ? QStringLiteral("ダムサイトからの距離") : QStringLiteral("距離"));
    // The edition is asked before the group: a dam form shows 調査環境 for either group, and otherwise
    // the caption follows the order in which the form stacks its two grids.
    SSTab1->setTabText(2, dam_ ? QStringLiteral("調査環境") : ryo ? QStringLiteral("堤外地・堤内地") : QStringLiteral("堤内地・堤外地"));
    FraEnv->setVisible(dam_);
    // The controls are hidden, not removed, so the loading, clearing and collecting code can go on
    // using them in the dam edition.
    for (QWidget* w : std::initializer_list<QWidget*>{FraOutside, FraInland, LblLandUse, LblPlus, FraHigh, FraLow, LblTotal, Check1}) w->setVisible(!dam_);
    if (ryo)
        for (QWidget* w : std::initializer_list<QWidget*>{LblBank, Combo1, LblBankOther, OtherBank}) w->setVisible(!dam_);
}

void AmphibianDistrictForm::fillCodeLists()
{
    if (group_ == kGroupAmphibians) {
        fillCodes(Combo3, MasterCacheLists.セグメント区分マスタ);
        fillCodes(Combo4, MasterCacheLists.河川形態マスタ);
        fillCodes(Combo1, MasterCacheLists.左右岸マスタ);
    } else {
        fillCodes(Combo3, MasterCacheLists.有無マスタ);
        fillCodes(Combo4, MasterCacheLists.河川形態マスタ);
    }
}

// --------------------------------------------------------------------------
// Field rules

void AmphibianDistrictForm::applyOtherRules()
{
    // Opens the text box while its combo stands on the given entry, and otherwise empties and
    // closes it. With Combo4 at position 8 OtherForm can be typed in; a move to position 2 clears
    // and disables it. A missing combo or box makes the rule do nothing, which lets both forms run
    // the same calls.
    auto rule = [this](QComboBox* c, int position, QLineEdit* box, QLabel* label) {
        if (!c || !box) return;
        // A kept code the list does not offer leaves the text beside it as stored.
        const bool other = c->currentIndex() == position || (unlisted_ && unlisted_->Keeps(c));
        if (!other && !box->text().isEmpty()) {
            // The text goes without a signal, so a rule that runs while a district is being shown
            // does not count as an edit of the box.
            const QSignalBlocker b(box);
            box->clear();
        }
        box->setEnabled(other);
        if (label) label->setEnabled(other);
    };
    rule(Combo1, kBankOther, OtherBank, LblBankOther);
    if (group_ == kGroupAmphibians) rule(Combo3, kSegmentOther, OtherSegment, LblSegmentOther);
    rule(Combo4, kFormOther, OtherForm, LblFormOther);
}

// Unticking drops the comment for good: ticking again gives an empty box. A caller that has a
// stored comment must therefore set it after this call, as ShowTikuData does.
void AmphibianDistrictForm::applyVegetationRule(int i)
{
    const bool on = Check4[i]->isChecked();
    if (!on) VegComment[i]->clear();
    VegComment[i]->setEnabled(on);
}

void AmphibianDistrictForm::applyCrossingRule()
{
    const bool on = Check5[2]->isChecked();
    if (!on) Text5->clear();
    Text5->setEnabled(on);
}

void AmphibianDistrictForm::applyAreaRule(int i)
{
    const bool on = Check2[i]->isChecked();
    // Null keeps "no area" apart from an area of 0, which the range of the box allows.
    if (!on) ImNumber5[i]->SetStoredValue(Value::null());
    ImNumber5[i]->setEnabled(on);
    AreaLabel[i]->setEnabled(on);
}

// Sets the closed state directly instead of relying on the tick handlers: toggled fires only on a
// change, so a tick that was already off would run no rule and its field could keep an old value.
// The ticks themselves are left alone; ClearTikuForm takes them off before it calls this.
void AmphibianDistrictForm::ResetHabitatAreas()
{
    for (int i = 0; i < 6; ++i) {
        ImNumber5[i]->SetStoredValue(Value::null());
        ImNumber5[i]->setEnabled(false);
        AreaLabel[i]->setEnabled(false);
    }
    for (QLineEdit* e : VegComment) {
        e->clear();
        e->setEnabled(false);
    }
    Text5->clear();
    Text5->setEnabled(false);
}

// --------------------------------------------------------------------------
// Sections and rivers

bool AmphibianDistrictForm::LoadSectionCombo() { return FillProjectSectionCombo(Cmb_Judan_Kubun, CurrentGyomu.業務コード); }

void AmphibianDistrictForm::LoadRiverCombo()
{
    // The section text is bound, never spliced into the query.
    const QSignalBlocker b(Combo2);
    // Runs with signals blocked, so a refill alone marks no change; onSectionClick does that
    // itself.
    FillSectionRiverCombo(Combo2, CurrentGyomu.業務コード, Cmb_Judan_Kubun->currentText());
}

void AmphibianDistrictForm::UpdateRiverComboState() { EnableRiverBySection(Cmb_Judan_Kubun, Combo2, LblRiver); }

void AmphibianDistrictForm::onSectionClick()
{
    // ClearTikuForm sets this flag while it takes the section off, and a call in that time must
    // neither reload rivers nor mark a change.
    if (sectionReset_) return;
    if (!dam_) {
        UpdateRiverComboState();
        LoadRiverCombo();
    } else if (Combo2->count() > 0) {
        // The river list of the dam edition does not depend on the area, so choosing an area takes
        // the first river, also in place of one chosen earlier.
        const QSignalBlocker b(Combo2);
        Combo2->setCurrentIndex(0);
    }
    // Needed because the river combo was changed with its signals blocked and the other handler of
    // the section combo marks nothing.
    MarkChanged();
}

// --------------------------------------------------------------------------
// The district list

QString AmphibianDistrictForm::DistrictTable() const { return AmphibianDistrictTable(group_); }

int AmphibianDistrictForm::FindGridRowByText(const QString& text) const
{
    // Compares column 1 exactly, and of two equal rows the upper one is returned. Without a match
    // the result is the active row, so a caller cannot recognise a miss from it.
    for (int r = 1; r <= SS_Tiku->MaxRows(); ++r)
        if (SS_Tiku->GetText(1, r) == text) return r;
    return SS_Tiku->ActiveRow();
}

// --------------------------------------------------------------------------
// One district

bool AmphibianDistrictForm::LoadTikuData()
{
    // Only record_ and sectionText_ are filled here; the controls keep the previous district until
    // ShowTikuData runs.
    return LoadAmphibianDistrict(group_, CurrentGyomu.業務コード, SurveyContext.調査地区, dam_, record_, sectionText_);
}

void AmphibianDistrictForm::ShowTikuData()
{
    const AmphibianDistrictRecord& r = record_;
    if (!dam_) {
        {
            const QSignalBlocker b(Cmb_Judan_Kubun);
            // The river edition finds the section by its text and not by its code. An empty text,
            // or one the list does not hold, leaves no section chosen.
            Cmb_Judan_Kubun->setCurrentIndex(sectionText_.isEmpty() ? -1 : Cmb_Judan_Kubun->findText(sectionText_));
        }
        // Has to stand between the two selections: the query uses the section text chosen above,
        // and findData below needs the rivers it brings in.
        LoadRiverCombo();
        UpdateRiverComboState();
    } else {
        selectByData(Cmb_Judan_Kubun, r.河川環境縦断区分);
    }
    {
        const QSignalBlocker b(Combo2);
        // A river that is not in the list leaves the combo empty. unlisted_ does not watch Combo2,
        // so the stored code is not kept and would be collected as 0.
        Combo2->setCurrentIndex(Combo2->findData(static_cast<int>(r.河川コード)));
    }
    Text3->setText(r.地区番号);
    Text4->setText(r.地区名);
    Check1->setChecked(r.総合調査地区 != 0);
    if (group_ == kGroupAmphibians) {
        selectByData(Combo1, r.左右岸コード);
        selectByData(Combo3, r.セグメント区分コード);
        OtherBank->setText(r.位置その他);
        OtherSegment->setText(r.セグメント区分その他);
    } else {
        Chk_Kan->setChecked(r.感潮の有無 != 0);
        selectByData(Combo3, r.汽水域の有無);
    }
    selectByData(Combo4, r.河川形態コード);
    // A stored code the list does not offer shows no choice and is saved as
    // stored until an entry is chosen or Delete is pressed in the combo.
    if (group_ == kGroupAmphibians) unlisted_->Keep(Combo1, r.左右岸コード);
    unlisted_->Keep(Combo3, group_ == kGroupAmphibians ? r.セグメント区分コード : r.汽水域の有無);
    unlisted_->Keep(Combo4, r.河川形態コード);
    OtherForm->setText(r.河川形態その他);
    ImNumber1[0]->SetStoredValue(Value(r.距離1));
    ImNumber1[1]->SetStoredValue(Value(r.距離2));
    ImNumber2->SetStoredValue(r.河床勾配);
    for (size_t i = 0; i < 4; ++i) {
        // Two flag conventions meet in this record. 護岸, 植生 and 河原中州横断 count as set for -1 and are
        // collected as -1, while 総合調査地区 and 感潮の有無 count as set for any value but 0 and are
        // collected as 1.
        Check3[i]->setChecked(r.護岸[i] == -1);
        Check4[i]->setChecked(r.植生[i] == -1);
        // Called outright because setChecked fires toggled only when the tick changes. The text
        // follows afterwards, since the rule empties the box of an unticked row. The areas and the
        // crossing text below are set in the same order.
        applyVegetationRule(static_cast<int>(i));
        VegComment[i]->setText(r.植生コメント[i]);
    }
    for (size_t i = 0; i < 6; ++i) {
        Check2[i]->setChecked(r.池ワンド湧水[i]);
        applyAreaRule(static_cast<int>(i));
        ImNumber5[i]->SetStoredValue(r.面積[i]);
    }
    for (size_t i = 0; i < 4; ++i) Check5[i]->setChecked(r.河原中州横断[i] == -1);
    applyCrossingRule();
    Text5->setText(r.横断施設);
    for (int b = 0; b < 2; ++b)
        for (int c = 0; c < kLandUseClasses; ++c) {
            // Cells are addressed by column, then row, both from 1, while the record counts from 0
            // with the row first: 堤外[1][14] goes to column 15 of row 2.
            OutsideGrid->SetText(c + 1, b + 1, r.堤外[static_cast<size_t>(b)][static_cast<size_t>(c)]);
            InlandGrid->SetText(c + 1, b + 1, r.堤内[static_cast<size_t>(b)][static_cast<size_t>(c)]);
        }
    for (int c = 0; c < kLandUseClasses; ++c) EnvGrid->SetText(c + 1, 1, r.調査環境[static_cast<size_t>(c)]);
    OutsideOther->setText(r.堤外その他);
    InlandOther->setText(r.堤内その他);
    EnvOther->setText(r.調査環境その他);
    Txt_Konkyo->setPlainText(r.選定根拠);
    Txt_Tokutyo->setPlainText(r.特徴);
    Txt_Taiou->setPlainText(r.前回対応);
    Txt_Taiou_All->setPlainText(r.全体対応);
    // Runs last, when the combos are set and the unlisted codes are kept; earlier it would judge
    // by the previous district. The combos were set with signals blocked, so no handler has done
    // this yet. A text whose combo is not on その他 disappears from the box here.
    applyOtherRules();
}

void AmphibianDistrictForm::ClearTikuForm()
{
    // Has to come before applyOtherRules below: a combo that still keeps an unlisted code counts
    // as その他 there, and its text would survive the clearing.
    unlisted_->Clear();
    {
        const QSignalBlocker b(Combo2);
        Combo2->setCurrentIndex(-1);
    }
    sectionReset_ = true;
    {
        const QSignalBlocker b(Cmb_Judan_Kubun);
        Cmb_Judan_Kubun->setCurrentIndex(-1);
    }
    sectionReset_ = false;
    // These rivers belonged to the section just taken off. The dam list serves the whole project
    // and stays filled.
    if (!dam_) Combo2->clear();
    Text3->clear();
    Text4->clear();
    Check1->setChecked(false);
    // Distances go back to 0 and the gradient to Null: a distance is collected through
    // NumberOrZero, so the record does not tell an empty one from 0.
    for (NumberEdit* n : ImNumber1) n->SetStoredValue(Value(0));
    ImNumber2->SetStoredValue(Value::null());
    for (QComboBox* c : {Combo1, Combo3, Combo4})
        if (c) {
            const QSignalBlocker b(c);
            c->setCurrentIndex(-1);
        }
    if (Chk_Kan) Chk_Kan->setChecked(false);
    for (QCheckBox* c : Check3) c->setChecked(false);
    for (QCheckBox* c : Check4) c->setChecked(false);
    for (QCheckBox* c : Check2) c->setChecked(false);
    for (QCheckBox* c : Check5) c->setChecked(false);
    for (QLineEdit* e : {OutsideOther, InlandOther, EnvOther}) e->clear();
    for (LandUseGrid* grid : {OutsideGrid, InlandGrid, EnvGrid})
        for (int r = 1; r <= grid->MaxRows(); ++r)
            for (int c = 1; c <= kLandUseClasses; ++c) grid->SetText(c, r, QString());
    for (QPlainTextEdit* e : {Txt_Konkyo, Txt_Tokutyo, Txt_Taiou, Txt_Taiou_All}) e->clear();
    // This is also what empties the その他 texts beside the combos, which are not cleared one by one
    // above: without a choice or a kept code the rule clears and closes them.
    applyOtherRules();
    ResetHabitatAreas();
}

bool AmphibianDistrictForm::CollectTikuInput()
{
    try {
        // Gathered in a local record and assigned at the end, so a VbError half way leaves record_
        // as it was. It starts from the defaults, so fields that belong to the other group are not
        // carried over from the loaded district.
        AmphibianDistrictRecord r;
        r.河川環境縦断区分 = dataOf(Cmb_Judan_Kubun, 0);
        r.河川コード = dataOf(Combo2, 0);
        r.地区番号 = Text3->text();
        r.地区名 = Text4->text();
        r.総合調査地区 = Check1->isChecked() ? 1 : 0;
        if (group_ == kGroupAmphibians) {
            r.左右岸コード = unlisted_->Code(Combo1);
            r.位置その他 = OtherBank->text();
            r.セグメント区分コード = unlisted_->Code(Combo3);
            r.セグメント区分その他 = OtherSegment->text();
        } else {
            r.汽水域の有無 = unlisted_->Code(Combo3);
            r.感潮の有無 = Chk_Kan->isChecked() ? 1 : 0;
        }
        r.河川形態コード = unlisted_->Code(Combo4);
        r.河川形態その他 = OtherForm->text();
        r.距離1 = ImNumber1[0]->NumberOrZero();
        r.距離2 = ImNumber1[1]->NumberOrZero();
        r.河床勾配 = WholeMeasure(ImNumber2->GetValue());
        for (size_t i = 0; i < 6; ++i) r.面積[i] = WholeMeasure(ImNumber5[i]->GetValue());
        for (size_t i = 0; i < 4; ++i) {
            r.護岸[i] = Check3[i]->isChecked() ? -1 : 0;
            r.植生[i] = Check4[i]->isChecked() ? -1 : 0;
            r.植生コメント[i] = VegComment[i]->text();
            r.河原中州横断[i] = Check5[i]->isChecked() ? -1 : 0;
        }
        for (size_t i = 0; i < 6; ++i) r.池ワンド湧水[i] = Check2[i]->isChecked();
        r.横断施設 = Text5->text();
        r.堤外その他 = OutsideOther->text();
        r.堤内その他 = InlandOther->text();
        for (int b = 0; b < 2; ++b)
            for (int c = 0; c < kLandUseClasses; ++c) {
                // Cleaned again at this point because onLeaveCell acts when a cell is left, and
                // the text of the cell the cursor is still in may not have passed it.
                r.堤外[static_cast<size_t>(b)][static_cast<size_t>(c)] = CleanLandUseCell(OutsideGrid->GetText(c + 1, b + 1));
                r.堤内[static_cast<size_t>(b)][static_cast<size_t>(c)] = CleanLandUseCell(InlandGrid->GetText(c + 1, b + 1));
            }
        for (int c = 0; c < kLandUseClasses; ++c) r.調査環境[static_cast<size_t>(c)] = CleanLandUseCell(EnvGrid->GetText(c + 1, 1));
        r.選定根拠 = Txt_Konkyo->toPlainText();
        r.特徴 = Txt_Tokutyo->toPlainText();
        r.前回対応 = Txt_Taiou->toPlainText();
        r.全体対応 = Txt_Taiou_All->toPlainText();
        r.調査環境その他 = EnvOther->text();
        record_ = r;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool AmphibianDistrictForm::CheckDistrictInput()
{
    // Reads the controls and not record_, so it can run before CollectTikuInput. It ends at the
    // first field that fails, beginning with the section and the river.
    if (!RequireText(Cmb_Judan_Kubun)) return false;
    if (!RequireText(Combo2)) return false;
    if (!CheckTextLength(Text3, true) || !CheckTextLength(Text4, true)) return false;
    // Any distance pair passes in both editions; the "from" distance is asked
    // for only by the amphibian form, with the same outcome.
    if (!CheckDistanceRange(ImNumber1[0], group_ == kGroupAmphibians, ImNumber1[1], false, true, false)) return false;
    for (QLineEdit* e : VegComment)
        if (!CheckTextLength(e, false)) return false;
    // Boxes the current edition hides are checked too, as CollectTikuInput stores their texts in
    // either edition.
    for (QLineEdit* e : {Text5, OutsideOther, InlandOther, EnvOther})
        if (!CheckTextLength(e, false)) return false;
    for (QLineEdit* e : {OtherBank, OtherSegment, OtherForm})
        if (e && !CheckTextLength(e, false)) return false;
    return true;
}

bool AmphibianDistrictForm::SaveTikuData()
{
    // Writes record_ and does not look at the controls, so CollectTikuInput must have succeeded
    // first; otherwise the values last loaded or collected go out.
    return SaveAmphibianDistrict(group_, CurrentGyomu.業務コード, SurveyContext.調査地区, record_);
}

// --------------------------------------------------------------------------
// Selecting, adding, the buttons

void AmphibianDistrictForm::DistrictShown(bool)
{
    // The section may have been set with its signals blocked, so the state of the river combo is
    // brought into line with it here.
    if (!dam_) UpdateRiverComboState();
}

// The district comes from the caller and not from SurveyContext, which loading and saving use.
bool AmphibianDistrictForm::DeleteDistrictRows(int32_t district) { return DeleteAmphibianDistrict(group_, CurrentGyomu.業務コード, district); }

}  // namespace fendle
