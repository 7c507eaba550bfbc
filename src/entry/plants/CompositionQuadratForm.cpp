/*
 * Edits one plant composition quadrat at a time, a row of T_植物組成調査地区, for a river or a dam
 * project. Data passes through record_: LoadSoseiTiku fills it from the row SurveyContext points
 * at and ShowSoseiTiku puts it into the widgets. On the way back GetSoseiInput rebuilds record_
 * from the widgets and SaveSoseiTiku writes whatever it holds, so the input has to be collected
 * before a save. dam_ is fixed at construction and decides how section, river and bank depend on
 * each other. unlisted_ holds stored codes that the combos cannot show, so that showing and saving
 * a row does not lose them.
 */
#include "entry/plants/CompositionQuadratForm.h"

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

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

using vb::CDbl;
using vb::CLng;

namespace {

const QString kQuadratTable = QStringLiteral("T_植物組成調査地区");
// Never opened here: the name serves to find the table number under which T_調査担当者一覧 keeps the
// staff rows that DeleteSoseiTiku removes.
const QString kCompositionQuadratRoundTable = QStringLiteral("T_植物組成調査回");

// The "その他" entry of each coded list, by list position.
constexpr int kBankOther = 5;
// These are zero-based combo positions, not codes. fillCodeCombo adds a master list in its own
// order, so position 5 is the sixth entry, list[6] of the 1-based list. A master list that gains
// an entry ahead of this one needs a new number here.
constexpr int kTerrainOther = 5;
constexpr int kEnvironmentOther = 4;
constexpr int kMoistureOther = 5;
constexpr int kSoilOther = 9;
constexpr int kReasonChars = 200;  // 設置理由

// Trunk diameters belong to the tree layer only: the other rows show this, locked.
const QString kNoTrunk = QStringLiteral("－");
const QColor kNoTrunkTint(0x80, 0xFF, 0xFF);

// Dereferences the pointer at each call, so the input database has to be open before a save
// reaches it.
Database& soseiInputDb() { return *AppDb.InputDb; }

// A code of -1 stands for nothing chosen and bypasses the search. A code the list lacks also ends
// at -1, because findData returns that when it finds no entry, so the index alone cannot tell
// "none" from "not offered"; unlisted_ makes that difference.
void soseiSelectByData(QComboBox* combo, int32_t code)
{
    combo->setCurrentIndex(code == -1 ? -1 : combo->findData(static_cast<int>(code)));
}

// The caller picks the value for an empty choice: 0 for section and river, -1 for the community.
int32_t soseiDataOf(const QComboBox* combo, int32_t none) { return combo->currentIndex() < 0 ? none : combo->currentData().toInt(); }

// Signals are blocked because Qt selects the first item added to an empty combo, which would
// otherwise run the edit and "その他" handlers during filling. The final -1 takes that automatic
// choice back.
void fillCodeCombo(QComboBox* combo, const MasterList<MasterCodeRecord>& list)
{
    const QSignalBlocker block(combo);
    combo->clear();
    for (int i = 1; i <= UBound(list); ++i) combo->addItem(list[i].Name, static_cast<int>(list[i].Code));
    combo->setCurrentIndex(-1);
}

// A layer cell's text: Null empty, and so is the -1 older saves wrote for
// a cell left empty; a value as stored, every place kept (the cell shows
// its own places).
QString layerCellText(const Value& stored)
{
    const Value v = StoredMeasure(stored);
    if (v.isNull() || v.rawNumber() == -1) return QString();
    return MeasuredCellText(v);
}

// A layer value read back: Null for Null and for the -1 of older saves.
Value storedLayerValue(const Value& stored)
{
    // A stored -1 becomes Null here, while 0 stays 0: a layer entered as 0 is a value, not an
    // empty cell.
    const Value v = StoredMeasure(stored);
    return !v.isNull() && v.rawNumber() == -1 ? Value::null() : v;
}

}  // namespace

// build() makes the same widgets for both editions; captions, lists and the visibility of Check1
// are set from dam_ later, in Form_Load.
Syo_G_Tiku_Sosei::Syo_G_Tiku_Sosei(QWidget* parent)
    : DistrictListForm(QStringLiteral("Syo_G_Tiku_Sosei"), QStringLiteral("群落組成地区データ入力"), parent), dam_(AppConfig.Systemflag == 1)
{
    build();
    // A deleted quadrat's number leaves the list at once.
    SetDistrictListRules({.dropNumberAfterDelete = true});
}

QString Syo_G_Tiku_Sosei::DistrictTable() const { return kQuadratTable; }

// Creates the widgets first and connects their signals last, so that setting up a field does not
// run the handlers. The combos stay empty until Form_Load fills them from the master lists.
void Syo_G_Tiku_Sosei::build()
{
    auto* root = new QVBoxLayout(this);
    BuildProjectLine(root, Label2, {QStringLiteral("業務名"), QString(), QStringLiteral("調査年度")});

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    body->addWidget(BuildDistrictPicker(QStringLiteral("Frame3"), QStringLiteral("調査地区選択"), 1));
    SS_Tiku->SetDisplayColHeaders(false);
    SS_Tiku->setMinimumWidth(90);

    Frame1 = BuildDistrictFrame(body, QStringLiteral("Frame1"));
    auto* outer = new QVBoxLayout(Frame1);
    auto* g = new QGridLayout;
    outer->addLayout(g);

    auto line = [&](const QString& name, int bytes, const QString& tag) {
        auto* e = new QLineEdit(Frame1);
        e->setObjectName(name);
        SetMaxLength(e, bytes);
        SetTag(e, tag);
        return e;
    };
    auto combo = [&](const QString& name) {
        auto* c = new QComboBox(Frame1);
        c->setObjectName(name);
        return c;
    };
    auto number = [&](const QString& name, const QString& format, double lo, double hi) {
        auto* n = new NumberEdit(Frame1);
        n->setObjectName(name);
        n->SetFormat(format);
        n->SetRange(lo, hi);
        return n;
    };
    // Two columns of label + field.
    auto place = [&](int row, int half, QLabel* label, QWidget* field) {
        // Each half takes two grid columns: half 0 uses columns 0 and 1, half 1 uses 2 and 3.
        // Check1 carries its own caption and therefore goes straight into column 3.
        g->addWidget(label, row, half * 2);
        g->addWidget(field, row, half * 2 + 1);
    };
    auto placeLayout = [&](int row, int half, QLabel* label, QLayout* field) {
        g->addWidget(label, row, half * 2);
        g->addLayout(field, row, half * 2 + 1);
    };
    auto label = [&](const QString& text) { return new QLabel(text, Frame1); };

    LblSection = label(QStringLiteral("河川環境縦断区分"));
    Cmb_Judan_Kubun = combo(QStringLiteral("Cmb_Judan_Kubun"));
    place(0, 0, LblSection, Cmb_Judan_Kubun);
    LblRiver = label(QStringLiteral("河川名"));
    Combo2 = combo(QStringLiteral("Combo2"));
    place(0, 1, LblRiver, Combo2);

    LblDistance = label(QStringLiteral("距離"));
    auto* dist = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        ImNumber1[i] = number(QStringLiteral("ImNumber1(%1)").arg(i), QStringLiteral("###0.0"), -9999.9, 9999.9);
        dist->addWidget(ImNumber1[i]);
        dist->addWidget(label(i == 0 ? QStringLiteral("Km～") : QStringLiteral("Km")));
    }
    placeLayout(1, 0, LblDistance, dist);
    Check1 = new QCheckBox(QStringLiteral("総合調査地区"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    g->addWidget(Check1, 1, 3);

    LblBank = label(QStringLiteral("左右岸"));
    Combo3 = combo(QStringLiteral("Combo3"));
    place(2, 0, LblBank, Combo3);
    LblBankOther = label(QStringLiteral("左右岸その他"));
    Text6 = line(QStringLiteral("Text6"), 20, QStringLiteral("左右岸その他"));
    place(2, 1, LblBankOther, Text6);

    Text2 = line(QStringLiteral("Text2"), 50, QStringLiteral("市区町村名"));
    place(3, 0, label(QStringLiteral("市区町村名")), Text2);
    Text3 = line(QStringLiteral("Text3"), 50, QStringLiteral("コドラート番号"));
    place(3, 1, label(QStringLiteral("コドラート番号")), Text3);

    auto* area = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        ImNumber2[i] = number(QStringLiteral("ImNumber2(%1)").arg(i), QStringLiteral("###0.00"), 0, 9999.99);
        area->addWidget(ImNumber2[i]);
        area->addWidget(label(i == 0 ? QStringLiteral("m X") : QStringLiteral("m")));
    }
    placeLayout(4, 0, label(QStringLiteral("概略面積")), area);
    Text5 = line(QStringLiteral("Text5"), 50, QStringLiteral("方位"));
    place(4, 1, label(QStringLiteral("方位")), Text5);

    Combo4 = combo(QStringLiteral("Combo4"));
    place(5, 0, label(QStringLiteral("地形")), Combo4);
    Text7 = line(QStringLiteral("Text7"), 20, QStringLiteral("地形その他"));
    place(5, 1, label(QStringLiteral("地形その他")), Text7);
    auto* slope = new QHBoxLayout;
    imNumber5 = number(QStringLiteral("imNumber5"), QStringLiteral("##0"), 0, 999);
    slope->addWidget(imNumber5);
    slope->addWidget(label(QStringLiteral("度")));
    placeLayout(6, 0, label(QStringLiteral("傾斜")), slope);

    Combo5 = combo(QStringLiteral("Combo5"));
    place(7, 0, label(QStringLiteral("群落環境")), Combo5);
    Text8 = line(QStringLiteral("Text8"), 20, QStringLiteral("群落環境その他"));
    place(7, 1, label(QStringLiteral("群落環境その他")), Text8);
    Combo6 = combo(QStringLiteral("Combo6"));
    place(8, 0, label(QStringLiteral("群落土湿")), Combo6);
    Text9 = line(QStringLiteral("Text9"), 20, QStringLiteral("群落土湿その他"));
    place(8, 1, label(QStringLiteral("群落土湿その他")), Text9);
    Combo1 = combo(QStringLiteral("Combo1"));
    place(9, 0, label(QStringLiteral("群落土性")), Combo1);
    Text10 = line(QStringLiteral("Text10"), 20, QStringLiteral("群落土性その他"));
    place(9, 1, label(QStringLiteral("群落土性その他")), Text10);

    Combo7 = combo(QStringLiteral("Combo7"));
    place(10, 0, label(QStringLiteral("植生基本分類名")), Combo7);
    LblCommunity = label(QStringLiteral("群落名"));
    Combo8 = combo(QStringLiteral("Combo8"));
    place(10, 1, LblCommunity, Combo8);
    Text4 = line(QStringLiteral("Text4"), 50, QStringLiteral("属性"));
    place(11, 0, label(QStringLiteral("属性")), Text4);
    Txt_Riyu = new QPlainTextEdit(Frame1);
    Txt_Riyu->setObjectName(QStringLiteral("Txt_Riyu"));
    SetMaxLength(Txt_Riyu, kReasonChars);
    SetTag(Txt_Riyu, QStringLiteral("設置理由"));
    Txt_Riyu->setTabChangesFocus(true);
    Txt_Riyu->setMaximumHeight(60);
    place(11, 1, label(QStringLiteral("設置理由")), Txt_Riyu);

    buildLayerGrid();
    outer->addWidget(vaSpread1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});
    ShowTitlePictures();
    // The section and river combos are not in this list; CheckSoseiInput insists on both.
    SetClearOnDelete({Combo1, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8});
    // Stored codes the lists do not offer; watched after the Delete handling
    // above, so Delete in such a combo empties the stored code.
    unlisted_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
    // The callback runs the "その他" rule again, since a kept code holds the text box beside the
    // combo open and losing that code has to close it. Combo7 has no such text box and is watched
    // without a callback.
    for (QComboBox* c : {Combo3, Combo4, Combo5, Combo6, Combo1}) unlisted_->Watch({c}, [this, c] { applyOtherRule(c); });
    unlisted_->Watch({Combo7});

    // Qt emits activated for a user's choice but not for setCurrentIndex. Code that sets the
    // section itself, as ShowSoseiTiku does, must therefore fill the river list or apply the bank
    // rule on its own. currentTextChanged below comes in both cases.
    connect(Cmb_Judan_Kubun, qOverload<int>(&QComboBox::activated), this, [this] { onSectionClick(); });
    connect(Cmb_Judan_Kubun, &QComboBox::currentTextChanged, this, [this] {
        if (!dam_) enableRiverCombo();
    });
    for (QComboBox* c : {Combo3, Combo4, Combo5, Combo6, Combo1})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, c] {
            MarkEdited();
            applyOtherRule(c);
        });
    // A class change (the Delete key included) rebuilds, or empties, the community list.
    connect(Combo7, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        // This slot runs inside setCurrentIndex, so once Combo7 has changed the community list
        // already belongs to the new class. ShowSoseiTiku relies on that when it selects in Combo8
        // on the very next line.
        MarkEdited();
        fillCommunities();
    });
    connect(Combo2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { MarkEdited(); });
    connect(Combo8, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { MarkEdited(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { MarkEdited(); });
    for (QLineEdit* e : {Text4, Text5, Text6, Text7, Text8, Text9, Text10})
        connect(e, &QLineEdit::textChanged, this, [this] { MarkEdited(); });
    connect(Txt_Riyu, &QPlainTextEdit::textChanged, this, [this] {
        // The box takes at most its 200 characters, pasted text included.
        const QString t = Txt_Riyu->toPlainText();
        if (t.size() > kReasonChars) {
            // Replacing the text raises textChanged again, so the blocker keeps this handler from
            // re-entering itself. A paste that brings the box to 230 characters leaves the first
            // 200, with the cursor moved to the end because setPlainText puts it at the start.
            const QSignalBlocker block(Txt_Riyu);
            Txt_Riyu->setPlainText(t.left(kReasonChars));
            Txt_Riyu->moveCursor(QTextCursor::End);
        }
        MarkEdited();
    });
    for (QLineEdit* e : {Text2, Text3})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            StripLineBreaks(e);
            MarkEdited();
        });
    for (NumberEdit* n : {ImNumber1[0], ImNumber1[1], ImNumber2[0], ImNumber2[1], imNumber5}) {
        connect(n, &NumberEdit::ValueChanged, this, [this] { MarkEdited(); });
        // textEdited is raised by typing and not by setText, so a keystroke marks the form while
        // values set by the program do not come through this path.
        connect(n, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    }
    SetFormTabOrder(this, {Cmb_Judan_Kubun, Combo2, ImNumber1[0], ImNumber1[1], Check1, Combo3, Text6, Text2, Text3, ImNumber2[0], ImNumber2[1],
                           Text5, Combo4, Text7, imNumber5, Combo5, Text8, Combo6, Text9, Combo1, Text10, Combo7, Combo8, Text4, Txt_Riyu,
                           vaSpread1});
    resize(960, 640);
}

// Sets up the grid in two passes: a type and limits for each whole column, then the exceptions for
// the trunk cells below the tree layer. Grid row r belongs to record_.layers[r - 1] and to the
// table columns numbered r, so the row order is part of the storage format.
void Syo_G_Tiku_Sosei::buildLayerGrid()
{
    vaSpread1 = new SpreadGrid(Frame1);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(ColTrunk2);
    vaSpread1->SetMaxRows(kLayers);
    vaSpread1->SetDisplayRowHeaders(false);
    const QStringList headers = {QString(),          QStringLiteral("優占種"),   QStringLiteral("高さ１  （ｍ）"), QStringLiteral("高さ２  （ｍ）"),
                                 QStringLiteral("植被率  （％）"), QStringLiteral("胸高直径１（ｃｍ）"), QStringLiteral("胸高直径２（ｃｍ）")};
    // headers, widths and the column numbers go together by position, column c using index c - 1.
    // A new column needs an entry in both lists, as the loop up to ColTrunk2 indexes headers
    // without a check.
    const double widths[ColTrunk2] = {10.25, 12, 7, 7, 7, 7, 7};
    for (int c = 1; c <= ColTrunk2; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        // Row -1 makes the settings that follow apply to the whole column, so all layers start
        // with the same type and limits.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColLayerName:
            vaSpread1->SetCellType(CellTypeStaticText);
            vaSpread1->SetLock(true);
            break;
        case ColDominant: vaSpread1->SetTypeMaxEditLen(160); break;
        case ColHeight1:
        case ColHeight2:
            vaSpread1->SetCellType(CellTypeFloat);
            vaSpread1->SetTypeFloatDecimalPlaces(2);
            vaSpread1->SetTypeNumberMin(0);
            vaSpread1->SetTypeNumberMax(99.99);
            break;
        case ColCover:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(0);
            vaSpread1->SetTypeNumberMax(999);
            break;
        default:
            vaSpread1->SetCellType(CellTypeFloat);
            vaSpread1->SetTypeFloatDecimalPlaces(1);
            vaSpread1->SetTypeNumberMin(-9999.9);
            vaSpread1->SetTypeNumberMax(9999.9);
            break;
        }
    }
    const QStringList layerNames = {QStringLiteral("Ⅰ．高木層"), QStringLiteral("Ⅱ．亜高木層"), QStringLiteral("Ⅲ．低木層"), QStringLiteral("Ⅳ．草本層")};
    for (int r = 1; r <= kLayers; ++r) vaSpread1->SetText(ColLayerName, r, layerNames[r - 1]);
    // Trunk diameters: the tree layer only.
    for (int r = 2; r <= kLayers; ++r)
        for (int c : {ColTrunk1, ColTrunk2}) {
            // This has to come after the column pass, whose float type it replaces in rows 2 to 4.
            // The dash is written here and nowhere else, which is why clearLayerGrid steps around
            // these cells.
            vaSpread1->SetRow(r);
            vaSpread1->SetCol(c);
            vaSpread1->SetCellType(CellTypeStaticText);
            vaSpread1->SetLock(true);
            vaSpread1->SetBackColor(kNoTrunkTint);
            vaSpread1->SetText(c, r, kNoTrunk);
        }
    vaSpread1->SetEditEnterAction(5);
    AppendOnTypingInTextCells(vaSpread1);
    AttachGridEditMenu(vaSpread1, QStringLiteral("S"));
    connect(vaSpread1, &SpreadGrid::Change, this, [this] {
        // Grid edits mark the form whatever the loading flag says.
        Command1[0]->setEnabled(true);
        Command1[2]->setEnabled(true);
    });
    connect(vaSpread1, &SpreadGrid::KeyDown, this, &Syo_G_Tiku_Sosei::onLayerKey);
}

// Enter moves through the layer cells and leaves the grid after its last cell.
void Syo_G_Tiku_Sosei::onLayerKey(int& keyCode, int shift)
{
    // Any key but Enter, and Enter with the low bit of shift set, returns with keyCode untouched
    // and stays with the grid.
    if (keyCode != 13 || (shift & 1)) return;
    const int c = vaSpread1->ActiveCol(), r = vaSpread1->ActiveRow();
    if (vaSpread1->EditMode()) vaSpread1->SetEditMode(false);
    // keyCode is a reference, and zeroing it marks the key as used, so the grid does not add a
    // move of its own to the one made below.
    keyCode = 0;
    // From ColTrunk2 in row 1 the next cell is ColDominant in row 2, skipping the fixed layer
    // name. From ColTrunk2 in row 4 there is no next cell, and focus goes on to the next control.
    if (c >= ColTrunk2 && r >= kLayers) {
        MoveFocusNext(this);
        return;
    }
    if (c < ColTrunk2) vaSpread1->SetActiveCell(c + 1, r);
    else vaSpread1->SetActiveCell(ColDominant, r + 1);
}

// --------------------------------------------------------------------------
// Load

void Syo_G_Tiku_Sosei::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    // loading_ stays set until the lists are filled and the first quadrat is selected. unlisted_
    // asks for it through its callback, so changes made by the program can be told from the
    // user's.
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[2]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));

    LblSection->setText(dam_ ? QStringLiteral("ダム湖環境エリア区分") : QStringLiteral("河川環境縦断区分"));
    LblDistance->setText(dam_ ? QStringLiteral("ダムサイトからの距離") : QStringLiteral("距離"));
    Check1->setVisible(!dam_);

    fillCodeCombo(Combo3, MasterCacheLists.左右岸マスタ);
    fillCodeCombo(Combo4, MasterCacheLists.群落地形マスタ);
    fillCodeCombo(Combo5, MasterCacheLists.群落環境マスタ);
    fillCodeCombo(Combo6, MasterCacheLists.群落土湿);
    fillCodeCombo(Combo1, MasterCacheLists.群落土性);
    {
        const QSignalBlocker block(Combo7);
        Combo7->clear();
        const auto& classes = MasterCacheLists.植生基本分類マスタ;
        for (int i = 1; i <= UBound(classes); ++i) {
            const VegetationClassRecord& r = classes[i];
            // A class with a finer division shows both names joined by a hyphen, one without it
            // shows the class name alone. The attached code is what CommunitiesOf later filters
            // by.
            Combo7->addItem(r.植生基本細分類名.isEmpty() ? r.植生基本分類名 : r.植生基本分類名 + QLatin1Char('-') + r.植生基本細分類名,
                            static_cast<int>(r.植生基本分類コード));
        }
        Combo7->setCurrentIndex(-1);
    }
    communities_.clear();
    // The whole community list is read once and kept; a change of class only filters it in memory.
    LoadPlantCommunityList(communities_, -1);
    // Needed explicitly: Combo7 was reset with its signals blocked, so its handler did not run.
    // With no class chosen this leaves Combo8 empty and disabled.
    fillCommunities();

    // A dam project lists its areas and all its rivers right away. A river project gets only its
    // sections here, since the rivers in Combo2 depend on the section and are filled by
    // onSectionClick or ShowSoseiTiku.
    if (dam_) {
        const QSignalBlocker b1(Cmb_Judan_Kubun), b2(Combo2);
        FillDamAreaCombo(Cmb_Judan_Kubun);
        Cmb_Judan_Kubun->setCurrentIndex(-1);
        FillProjectRiverCombo(Combo2);
        Combo2->setCurrentIndex(-1);
        applyBankRule();
    } else {
        FillProjectSectionCombo(Cmb_Judan_Kubun, CurrentGyomu.業務コード);
    }
    // With nothing chosen yet, this empties and disables the five "その他" text boxes.
    for (QComboBox* c : {Combo3, Combo4, Combo5, Combo6, Combo1}) applyOtherRule(c);
    LoadDistrictList();
    // The first row is selected while loading_ is still set, so that what the selection brings
    // into the fields counts as loading. An empty list selects nothing.
    if (SS_Tiku->MaxRows() > 0) SS_Tiku->Select(1, 1);
    loading_ = false;
    sectionClear_ = false;
}

// Form_Load fills communities_ again. Until then any class would get an empty community list.
void Syo_G_Tiku_Sosei::ReleaseLists()
{
    DistrictListForm::ReleaseLists();
    communities_.clear();
}

// The pointers lead into communities_ itself, so they hold only until that list is reloaded or
// cleared. Use them at once, as fillCommunities does, and do not store them.
std::vector<const PlantCommunityRow*> Syo_G_Tiku_Sosei::CommunitiesOf(int32_t vegetationClass) const
{
    std::vector<const PlantCommunityRow*> out;
    for (const PlantCommunityRow& c : communities_)
        if (c.植生基本分類コード == vegetationClass) out.push_back(&c);
    return out;
}

// --------------------------------------------------------------------------
// Field rules

void Syo_G_Tiku_Sosei::enableRiverCombo() { EnableRiverBySection(Cmb_Judan_Kubun, Combo2, LblRiver); }

// Opens the text box beside a coded combo when its "その他" entry is chosen, and otherwise erases and
// disables it. For Combo1, position 9 opens Text10, while position 8 empties it. Because the text
// is erased, a caller with a stored text must put it in after this call, not before. A combo
// outside the table is ignored, and unlisted_ is tested for null because build() creates it late.
void Syo_G_Tiku_Sosei::applyOtherRule(QComboBox* combo)
{
    struct Rule {
        QComboBox* combo;
        int other;
        QLineEdit* box;
    };
    const Rule rules[] = {{Combo3, kBankOther, Text6}, {Combo4, kTerrainOther, Text7}, {Combo5, kEnvironmentOther, Text8},
                          {Combo6, kMoistureOther, Text9}, {Combo1, kSoilOther, Text10}};
    for (const Rule& r : rules) {
        if (r.combo != combo) continue;
        // A kept code the list does not offer leaves the text beside it as stored.
        const bool other = (combo->currentIndex() == r.other || (unlisted_ && unlisted_->Keeps(combo))) && combo->isEnabled();
        if (!other) r.box->clear();
        r.box->setEnabled(other);
        if (r.box == Text6) LblBankOther->setEnabled(other);
    }
}

// Dam edition: the first two areas of the list (the lake itself) have no bank.
void Syo_G_Tiku_Sosei::applyBankRule()
{
    if (!dam_) return;
    const int area = Cmb_Judan_Kubun->currentIndex();
    // Index -1 (no area chosen), 0 and 1 give no bank; index 2 is the first area that has one.
    const bool bank = area > 1;
    if (!bank) Combo3->setCurrentIndex(-1);
    Combo3->setEnabled(bank);
    LblBank->setEnabled(bank);
    // Comes last because the rule reads whether Combo3 is enabled: a disabled bank combo also
    // closes Text6.
    applyOtherRule(Combo3);
}

void Syo_G_Tiku_Sosei::fillCommunities()
{
    // Refilling must not look like a user's choice, so Combo8's own edit handler stays silent
    // here. The handler of Combo7 has already marked the form when a class change led here.
    const QSignalBlocker block(Combo8);
    Combo8->clear();
    const int cls = Combo7->currentIndex();
    if (cls >= 0)
        for (const PlantCommunityRow* c : CommunitiesOf(Combo7->currentData().toInt())) Combo8->addItem(c->植生群落名, static_cast<int>(c->植生群落コード));
    Combo8->setCurrentIndex(-1);
    Combo8->setEnabled(cls >= 0);
    LblCommunity->setEnabled(cls >= 0);
}

void Syo_G_Tiku_Sosei::onSectionClick()
{
    if (sectionClear_) return;
    if (!dam_) {
        enableRiverCombo();
        // The rivers are looked up by the section's text, not by its code, so the combo text has
        // to match the stored section name.
        FillSectionRiverCombo(Combo2, CurrentGyomu.業務コード, Cmb_Judan_Kubun->currentText());
    } else {
        // Form_Load has already listed the project's rivers, so an area change picks the first of
        // them instead of filling the list again.
        if (Combo2->count() > 0) Combo2->setCurrentIndex(0);
        applyBankRule();
    }
    MarkEdited();
}

// Empties columns ColDominant to ColTrunk2 in row 1, but stops before the trunk columns in rows 2
// to 4, where the locked dash has to remain. The layer names in column 1 are not touched either.
void Syo_G_Tiku_Sosei::clearLayerGrid()
{
    for (int r = 1; r <= kLayers; ++r)
        for (int c = ColDominant; c <= ColTrunk2; ++c)
            if (r == 1 || c < ColTrunk1) vaSpread1->SetText(c, r, QString());
}

// --------------------------------------------------------------------------
// Load, show, check, collect, save

bool Syo_G_Tiku_Sosei::LoadSoseiTiku()
{
    // The record is reset before reading, so a missing row or a failed query leaves an empty
    // record and not the previous quadrat's values.
    record_ = SoseiTikuRecord{};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(kQuadratTable, rs, QStringLiteral("SELECT * FROM T_植物組成調査地区 WHERE 業務コード = ? AND 調査地区 = ?"), false, kRsReadOnly,
                           {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(SurveyContext.調査地区))}))
            return false;
        if (rs->Eof()) return false;
        auto text = [&](const QString& name) { return rs->Fields(name).StrOr(); };
        // Null takes the default given by the caller: 0 for distances, river and section, -1 for
        // codes where 0 might be a real entry.
        auto num = [&](const QString& name, double none) {
            const Value v = rs->Fields(name).Value();
            return v.isNull() ? none : CDbl(v);
        };
        auto code = [&](const QString& name, int32_t none) { return static_cast<int32_t>(num(name, none)); };
        SoseiTikuRecord& r = record_;
        r.河川コード = code(QStringLiteral("河川コード"), 0);
        // Held back in a local because the two editions keep it differently, as decided at the end
        // of this method.
        const int32_t section = code(QStringLiteral("河川環境縦断区分"), 0);
        r.距離1 = num(QStringLiteral("距離1"), 0);
        r.距離2 = num(QStringLiteral("距離2"), 0);
        r.左右岸コード = code(QStringLiteral("左右岸コード"), -1);
        r.左右岸その他 = text(QStringLiteral("左右岸その他"));
        r.市区町村名 = text(QStringLiteral("市区町村名"));
        r.地区番号 = text(QStringLiteral("地区番号"));
        r.総合調査地区 = code(QStringLiteral("総合調査地区"), 0) != 0;
        r.概略面積1 = StoredMeasure(rs->Fields(QStringLiteral("概略面積1")).Value());
        r.概略面積2 = StoredMeasure(rs->Fields(QStringLiteral("概略面積2")).Value());
        r.群落地形コード = code(QStringLiteral("群落地形コード"), -1);
        r.群落地形その他 = text(QStringLiteral("群落地形その他"));
        r.方位 = text(QStringLiteral("方位"));
        r.傾斜 = WholeMeasure(rs->Fields(QStringLiteral("傾斜")).Value());
        r.群落環境コード = code(QStringLiteral("群落環境コード"), -1);
        r.群落環境その他 = text(QStringLiteral("群落環境その他"));
        r.群落土湿コード = code(QStringLiteral("群落土湿コード"), -1);
        r.群落土湿その他 = text(QStringLiteral("群落土湿その他"));
        r.群落土性コード = code(QStringLiteral("群落土性コード"), -1);
        r.群落土性その他 = text(QStringLiteral("群落土性その他"));
        // The column is named after the vegetation class but carries the community's code. The
        // class is not stored; ShowSoseiTiku finds it again through communities_.
        r.植生群落コード = code(QStringLiteral("植生基本分類コード"), -1);
        r.属性 = text(QStringLiteral("属性"));
        r.設置理由 = text(QStringLiteral("設置理由"));
        // Null and the -1 of older rows are "not entered".
        const auto layer = [&](const QString& name) { return storedLayerValue(rs->Fields(name).Value()); };
        for (int i = 0; i < kLayers; ++i) {
            // Table columns count the layers from 1: i = 1 reads 優占種2, 高さ2a, 高さ2b and 植被率2.
            const QString n = QString::number(i + 1);
            SoseiLayer& l = r.layers[static_cast<size_t>(i)];
            l.優占種 = text(QStringLiteral("優占種") + n);
            l.高さa = layer(QStringLiteral("高さ%1a").arg(n));
            l.高さb = layer(QStringLiteral("高さ%1b").arg(n));
            l.植被率 = WholeMeasure(layer(QStringLiteral("植被率") + n));
        }
        // Trunk diameters exist for layer 1 only, so they are fields of the record and not of each
        // layer.
        r.胸高直径a = layer(QStringLiteral("胸高直径1a"));
        r.胸高直径b = layer(QStringLiteral("胸高直径1b"));
        CloseRecordset(rs);
        // The dam combo is matched by its code, the river combo by its text, so only the form
        // needed for showing is kept.
        if (dam_) r.河川環境縦断区分 = section;
        else r.SectionText = SectionTextOfCode(SurveyContext.業務コード, section);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        // An error halfway through would leave some fields read and others not, so the partial
        // record is thrown away.
        record_ = SoseiTikuRecord{};
        return false;
    }
}

// Puts record_ into the widgets in order of dependence: section before river, class before
// community, and a code before the free text it opens. The bank is settled near the end, because
// whether it may be entered depends on the area.
void Syo_G_Tiku_Sosei::ShowSoseiTiku()
{
    const SoseiTikuRecord& r = record_;
    if (!dam_) {
        sectionClear_ = true;
        Cmb_Judan_Kubun->setCurrentIndex(-1);
        sectionClear_ = false;
        const int i = r.SectionText.isEmpty() ? -1 : Cmb_Judan_Kubun->findText(r.SectionText);
        if (i >= 0) {
            Cmb_Judan_Kubun->setCurrentIndex(i);
            // Has to come before the river is selected below, since findData can only find a river
            // that is already in the list. A section text the combo does not know leaves the
            // section empty and skips this refill.
            FillSectionRiverCombo(Combo2, CurrentGyomu.業務コード, r.SectionText);
        }
        enableRiverCombo();
    } else {
        // Setting the area by program does not run onSectionClick, so Combo3 may still be enabled
        // or disabled for the quadrat shown before. applyBankRule puts that right further down.
        Cmb_Judan_Kubun->setCurrentIndex(Cmb_Judan_Kubun->findData(static_cast<int>(r.河川環境縦断区分)));
    }
    Combo2->setCurrentIndex(Combo2->findData(static_cast<int>(r.河川コード)));
    ImNumber1[0]->SetStoredValue(Value(r.距離1));
    ImNumber1[1]->SetStoredValue(Value(r.距離2));
    ImNumber2[0]->SetStoredValue(r.概略面積1);
    ImNumber2[1]->SetStoredValue(r.概略面積2);
    const std::pair<QComboBox*, std::pair<int32_t, std::pair<QLineEdit*, QString>>> coded[] = {
        {Combo3, {r.左右岸コード, {Text6, r.左右岸その他}}},
        {Combo4, {r.群落地形コード, {Text7, r.群落地形その他}}},
        {Combo5, {r.群落環境コード, {Text8, r.群落環境その他}}},
        {Combo6, {r.群落土湿コード, {Text9, r.群落土湿その他}}},
        {Combo1, {r.群落土性コード, {Text10, r.群落土性その他}}}};
    // The bank's list is open by the area (applyBankRule, below); a stored
    // code the list does not offer shows no choice and is saved as stored
    // until an entry is chosen or Delete is pressed in the combo.
    unlisted_->Drop(Combo3);
    for (const auto& [combo, stored] : coded) {
        soseiSelectByData(combo, stored.first);
        if (combo != Combo3) unlisted_->Keep(combo, stored.first);
        // Called directly because setCurrentIndex raises no signal when the index stays the same,
        // for example from one unlisted code to another, both at -1. The kept code has to be
        // registered first, or the rule would close the box.
        applyOtherRule(combo);
        // A stored text is shown only if its code opens the box. For a code that is neither "その他"
        // nor unlisted the box stays empty.
        if (stored.second.first->isEnabled()) stored.second.first->setText(stored.second.second);
    }
    Text2->setText(r.市区町村名);
    Text3->setText(r.地区番号);
    Text4->setText(r.属性);
    Text5->setText(r.方位);
    Txt_Riyu->setPlainText(r.設置理由);
    Check1->setChecked(r.総合調査地区);
    imNumber5->SetStoredValue(r.傾斜);

    // The community: its class, then the class's list with the stored entry chosen.
    const auto it = std::find_if(communities_.begin(), communities_.end(),
                                 [&](const PlantCommunityRow& c) { return r.植生群落コード != -1 && c.植生群落コード == r.植生群落コード; });
    if (it == communities_.end()) {
        // Reached with -1 stored and with a code no class has. The stored code goes to unlisted_
        // at the end of this method, and GetSoseiInput takes it from there while Combo7 has no
        // choice.
        Combo7->setCurrentIndex(-1);
    } else {
        Combo7->setCurrentIndex(Combo7->findData(static_cast<int>(it->植生基本分類コード)));
        // Combo8 holds this class's communities by now, filled by Combo7's handler. If Combo7
        // already stood on this class no signal came, but then the list is the right one already.
        Combo8->setCurrentIndex(Combo8->findData(static_cast<int>(it->植生群落コード)));
    }

    for (int i = 0; i < kLayers; ++i) {
        const SoseiLayer& l = r.layers[static_cast<size_t>(i)];
        vaSpread1->SetText(ColDominant, i + 1, l.優占種);
        vaSpread1->SetText(ColHeight1, i + 1, layerCellText(l.高さa));
        vaSpread1->SetText(ColHeight2, i + 1, layerCellText(l.高さb));
        vaSpread1->SetText(ColCover, i + 1, layerCellText(l.植被率));
    }
    // Row 1 alone takes trunk values; the rows below keep their dash.
    vaSpread1->SetText(ColTrunk1, 1, layerCellText(r.胸高直径a));
    vaSpread1->SetText(ColTrunk2, 1, layerCellText(r.胸高直径b));
    // In a dam project this runs the "その他" rule while no bank code is kept, so an unlisted code
    // gets its text erased here. That is why the lines below register the code, open the box and
    // write the text once more.
    applyBankRule();
    if (Combo3->isEnabled()) {
        unlisted_->Keep(Combo3, r.左右岸コード);
        applyOtherRule(Combo3);
        if (Text6->isEnabled()) Text6->setText(r.左右岸その他);
    } else {
        unlisted_->Drop(Combo3);
    }
    // A community no class offers: the class list shows no choice and keeps it.
    unlisted_->Keep(Combo7, r.植生群落コード);
}

void Syo_G_Tiku_Sosei::ClearSoseiForm()
{
    // The kept codes go first: while one is held, applyOtherRule would keep its text box open and
    // not clear it.
    unlisted_->Clear();
    Combo2->setCurrentIndex(-1);
    sectionClear_ = true;
    Cmb_Judan_Kubun->setCurrentIndex(-1);
    sectionClear_ = false;
    for (QLineEdit* e : {Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10}) e->clear();
    Txt_Riyu->clear();
    Check1->setChecked(false);
    // Mirrors what LoadSoseiTiku gives for an empty row: Null distances read as 0, while areas and
    // slope stay Null.
    for (NumberEdit* n : {ImNumber1[0], ImNumber1[1]}) n->SetStoredValue(Value(0));
    for (NumberEdit* n : {ImNumber2[0], ImNumber2[1], imNumber5}) n->SetStoredValue(Value::null());
    for (QComboBox* c : {Combo3, Combo4, Combo5, Combo6, Combo1, Combo7}) c->setCurrentIndex(-1);
    // A combo that showed an unlisted code was at -1 already, so resetting it raised no signal and
    // the rule has to be called here. The same holds for fillCommunities below.
    for (QComboBox* c : {Combo3, Combo4, Combo5, Combo6, Combo1}) applyOtherRule(c);
    fillCommunities();
    clearLayerGrid();
    applyBankRule();
}

// Stops at the first check that fails. It reads the widgets only and leaves record_ alone, so
// values that pass still have to be collected by GetSoseiInput.
bool Syo_G_Tiku_Sosei::CheckSoseiInput()
{
    if (!RequireText(Cmb_Judan_Kubun)) return false;
    if (!RequireText(Combo2)) return false;
    if (!CheckTextLength(Text2, true)) return false;
    if (!CheckTextLength(Text3, true)) return false;
    if (!CheckTextLength(Text5, false)) return false;
    for (int r = 1; r <= kLayers; ++r)
        if (!CheckGridTextLength(vaSpread1, ColDominant, r, false)) return false;
    return CheckDistanceRange(ImNumber1[0], false, ImNumber1[1], false, true, false);
}

// Collects into a local record and assigns record_ as the last step, so a conversion that throws
// leaves the previous record_ whole.
bool Syo_G_Tiku_Sosei::GetSoseiInput()
{
    try {
        SoseiTikuRecord r;
        r.河川環境縦断区分 = soseiDataOf(Cmb_Judan_Kubun, 0);
        r.河川コード = soseiDataOf(Combo2, 0);
        // A cleared number box is stored as 0.
        r.距離1 = ImNumber1[0]->NumberOrZero();
        r.距離2 = ImNumber1[1]->NumberOrZero();
        r.左右岸コード = unlisted_->Code(Combo3);
        r.左右岸その他 = Text6->text();
        r.市区町村名 = Text2->text();
        r.地区番号 = Text3->text();
        // Check1 is hidden in the dam edition, so its state is ignored there and the flag is saved
        // as 0.
        r.総合調査地区 = !dam_ && Check1->isChecked();
        r.概略面積1 = ImNumber2[0]->GetValue();
        r.概略面積2 = ImNumber2[1]->GetValue();
        r.群落地形コード = unlisted_->Code(Combo4);
        r.群落地形その他 = Text7->text();
        r.方位 = Text5->text();
        r.傾斜 = WholeMeasure(imNumber5->GetValue());
        r.群落環境コード = unlisted_->Code(Combo5);
        r.群落環境その他 = Text8->text();
        r.群落土湿コード = unlisted_->Code(Combo6);
        r.群落土湿その他 = Text9->text();
        r.群落土性コード = unlisted_->Code(Combo1);
        r.群落土性その他 = Text10->text();
        // The chosen entry's own code: a name shared by two classes stays with the class chosen.
        r.植生群落コード = Combo7->currentIndex() < 0 ? unlisted_->Code(Combo7) : soseiDataOf(Combo8, -1);
        r.属性 = Text4->text();
        r.設置理由 = Txt_Riyu->toPlainText();
        for (int i = 0; i < kLayers; ++i) {
            SoseiLayer& l = r.layers[static_cast<size_t>(i)];
            l.優占種 = vaSpread1->GetText(ColDominant, i + 1);
            l.高さa = MeasuredCellValue(vaSpread1->GetText(ColHeight1, i + 1));
            l.高さb = MeasuredCellValue(vaSpread1->GetText(ColHeight2, i + 1));
            l.植被率 = MeasuredCellWhole(vaSpread1->GetText(ColCover, i + 1));
        }
        // Read from row 1 only; the trunk cells of the other rows contain the dash, which is not a
        // measurement.
        r.胸高直径a = MeasuredCellValue(vaSpread1->GetText(ColTrunk1, 1));
        r.胸高直径b = MeasuredCellValue(vaSpread1->GetText(ColTrunk2, 1));
        r.SectionText = Cmb_Judan_Kubun->currentText();
        record_ = r;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Writes record_ as it stands, without looking at the widgets. cols and values are matched by
// position: 24 fixed pairs, four for each of the four layers and two trunk diameters make 42. A
// field added to one list must go to the same place in the other.
bool Syo_G_Tiku_Sosei::SaveSoseiTiku()
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    const int d = static_cast<int>(SurveyContext.調査地区);
    const SoseiTikuRecord& r = record_;
    // Used for the environment and moisture codes, with soil type handled likewise but written as
    // text. Bank, terrain and community codes are stored as -1 itself. LoadSoseiTiku turns Null
    // and -1 alike into -1, so both forms read back as nothing chosen.
    auto codeOrNull = [](int32_t code) { return code == -1 ? Value::null() : Value(static_cast<int>(code)); };
    QStringList cols = {QStringLiteral("河川コード"),     QStringLiteral("河川環境縦断区分"), QStringLiteral("距離1"),
                        QStringLiteral("距離2"),          QStringLiteral("左右岸コード"),     QStringLiteral("左右岸その他"),
                        QStringLiteral("市区町村名"),     QStringLiteral("地区番号"),         QStringLiteral("総合調査地区"),
                        QStringLiteral("概略面積1"),      QStringLiteral("概略面積2"),        QStringLiteral("群落地形コード"),
                        QStringLiteral("群落地形その他"), QStringLiteral("方位"),             QStringLiteral("傾斜"),
                        QStringLiteral("群落環境コード"), QStringLiteral("群落環境その他"),   QStringLiteral("群落土湿コード"),
                        QStringLiteral("群落土湿その他"), QStringLiteral("群落土性コード"),   QStringLiteral("群落土性その他"),
                        QStringLiteral("植生基本分類コード"), QStringLiteral("属性"),         QStringLiteral("設置理由")};
    SqlParams values = {Value(static_cast<int>(r.河川コード)),
                        Value(static_cast<int>(r.河川環境縦断区分)),
                        Value(r.距離1),
                        Value(r.距離2),
                        Value(static_cast<int>(r.左右岸コード)),
                        TextOrNull(r.左右岸その他),
                        TextOrNull(r.市区町村名),
                        TextOrNull(r.地区番号),
                        Value(r.総合調査地区 ? 1 : 0),
                        StoredMeasure(r.概略面積1),
                        StoredMeasure(r.概略面積2),
                        Value(static_cast<int>(r.群落地形コード)),
                        TextOrNull(r.群落地形その他),
                        TextOrNull(r.方位),
                        WholeMeasure(r.傾斜),
                        codeOrNull(r.群落環境コード),
                        TextOrNull(r.群落環境その他),
                        codeOrNull(r.群落土湿コード),
                        TextOrNull(r.群落土湿その他),
                        r.群落土性コード == -1 ? Value::null() : Value(QString::number(r.群落土性コード)),
                        TextOrNull(r.群落土性その他),
                        Value(static_cast<int>(r.植生群落コード)),
                        TextOrNull(r.属性),
                        TextOrNull(r.設置理由)};
    for (int i = 0; i < kLayers; ++i) {
        const QString n = QString::number(i + 1);
        const SoseiLayer& l = r.layers[static_cast<size_t>(i)];
        cols << QStringLiteral("優占種") + n << QStringLiteral("高さ%1a").arg(n) << QStringLiteral("高さ%1b").arg(n) << QStringLiteral("植被率") + n;
        // The four values have to be pushed in the order in which the line above names their
        // columns.
        values.push_back(TextOrNull(l.優占種));
        values.push_back(StoredMeasure(l.高さa));
        values.push_back(StoredMeasure(l.高さb));
        values.push_back(WholeMeasure(l.植被率));
    }
    cols << QStringLiteral("胸高直径1a") << QStringLiteral("胸高直径1b");
    values.push_back(StoredMeasure(r.胸高直径a));
    values.push_back(StoredMeasure(r.胸高直径b));
    try {
        // The row and its update mark belong together, so both happen before the one commit; an
        // exception from either leaves this block without committing.
        WorkspaceTransaction tx;
        tx.require();
        const long written = WriteDistrictRow(soseiInputDb(), kQuadratTable, p, d, cols, values);
        // A save that wrote no row is a failure, not a success.
        if (written != 1) throw VbError(3021, QStringLiteral("調査地区の行を書き込めませんでした。"));
        // A missing update mark also fails the save, so a changed row is not kept without it.
        if (!MarkTableUpdated(kQuadratTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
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

// The quadrat comes as an argument but the project from SurveyContext, so the context must still
// point at the project that owns the quadrat.
bool Syo_G_Tiku_Sosei::DeleteSoseiTiku(int32_t quadrat)
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The quadrat, its rounds, their species rows and the quadrat's survey settings.
        if (!DeleteSurveyUnitCascade(CurrentGyomu.分野コード, p, kLevelDistrict, quadrat, -1, -1, 1))
            throw VbError(3021, QStringLiteral("調査地区を削除できませんでした。"));
        // Staff rows of different surveys share one table and are told apart by a table number. If
        // the number cannot be found the whole delete is given up, since the rows to remove could
        // not be named.
        int32_t tableNo = 0;
        if (!LookupStaffTableNumber(kCompositionQuadratRoundTable, tableNo))
            throw VbError(3021, QStringLiteral("テーブル名称マスタに") + kCompositionQuadratRoundTable + QStringLiteral("がありません。"));
        // The table number in the condition spares staff rows that other surveys have under the
        // same quadrat number.
        if (!DeleteRecords(QStringLiteral("T_調査担当者一覧"),
                           QStringLiteral("SELECT * FROM T_調査担当者一覧 WHERE 業務コード = ? AND 調査地区 = ? AND テーブル番号 = ?"), -1, true, -1,
                           {Value(p), Value(static_cast<int>(quadrat)), Value(static_cast<int>(tableNo))}))
            throw VbError(3021, QStringLiteral("調査者を削除できませんでした。"));
        // Reached only when the cascade, the number lookup and the staff delete have all
        // succeeded.
        tx.commit();
        return true;
    } catch (const VbError& e) {
        // Nothing of the quadrat is removed unless all of it is.
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// After the chosen quadrat was shown or cleared: the river follows the section.
void Syo_G_Tiku_Sosei::DistrictShown(bool)
{
    // In a dam project the river list does not depend on the area, so there is nothing to adjust.
    if (!dam_) enableRiverCombo();
}

}  // namespace fendle
