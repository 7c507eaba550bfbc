#include "entry/fish/FishSpotForm.h"
#include "entry/fish/FishSheetHeader.h"
#include "entry/fish/FishUnitStaff.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GeoLists.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/RecordKeys.h"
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
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

using vb::CLng;

namespace {

const QString kSpotTable = QStringLiteral("T_魚類調査箇所");
const QString kStaffTable = QStringLiteral("T_調査担当者一覧");
const QString kSpotWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ?");
const QColor kWhite(255, 255, 255);
const QColor kStored(192, 192, 255);

// List positions (from 0) whose choice opens the "その他" text.
constexpr int kHabitatOther = 5;
constexpr int kGravelOther = 3;
constexpr int kWeatherOther = 5;
constexpr int kWindOther = 4;

Database& inputDb() { return *AppDb.InputDb; }

bool isDamEdition() { return AppConfig.Systemflag == 1; }

struct Hourglass {
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

// -1, or a code no entry carries, leaves no selection.
void selectCode(QComboBox* c, int32_t code) { c->setCurrentIndex(code == -1 ? -1 : c->findData(static_cast<int>(code))); }

double numberOr0(const NumberEdit* n)
{
    const Value v = n->GetValue();
    return v.isNull() ? 0.0 : vb::CDbl(v);
}

const QStringList& waterEdgeNames()
{
    static const QStringList names = {
        QStringLiteral("コンクリート護岸"), QStringLiteral("鋼矢板護岸"), QStringLiteral("カゴ工"),   QStringLiteral("捨石工"),
        QStringLiteral("木工"),             QStringLiteral("そだ工"),     QStringLiteral("その他の護岸等"),
        QStringLiteral("コンクリートブロック"), QStringLiteral("木工沈床"), QStringLiteral("そだ沈床"), QStringLiteral("その他の根固め"),
        QStringLiteral("抽水植物"),         QStringLiteral("浮葉植物"),   QStringLiteral("沈水植物"), QStringLiteral("浮遊植物"),
        QStringLiteral("ヨシ類"),           QStringLiteral("その他の草本"),
        QStringLiteral("ヤナギ低木林"),     QStringLiteral("ヤナギ高木林"), QStringLiteral("低木林"), QStringLiteral("広葉樹林"),
        QStringLiteral("針葉樹林"),         QStringLiteral("竹林"),       QStringLiteral("根茎"),
        QStringLiteral("岩盤"),             QStringLiteral("崖"),         QStringLiteral("石礫地"),   QStringLiteral("砂礫地"),
        QStringLiteral("砂泥地")};
    return names;
}

}  // namespace

QString Gyo_G_Kasyo::WaterEdgeColumn(int col) { return QStringLiteral("水際の状況1%1").arg(col, 2, 10, QLatin1Char('0')); }

Gyo_G_Kasyo::Gyo_G_Kasyo(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Gyo_G_Kasyo"));
    setWindowTitle(QStringLiteral("魚類調査対象環境区分データ入力"));
    setAttribute(Qt::WA_DeleteOnClose);
    build();
}

// --------------------------------------------------------------------------
// Layout

void Gyo_G_Kasyo::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, LblRiver, QStringLiteral("LblRiver"));

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);

    // Selection of the spot.
    auto* pick = new QGroupBox(QStringLiteral("調査対象環境区分選択"), this);
    auto* pickLayout = new QVBoxLayout(pick);
    SS_Kasyo = new SpreadGrid(pick);
    SS_Kasyo->setObjectName(QStringLiteral("SS_Kasyo"));
    SS_Kasyo->SetMaxCols(6);
    SS_Kasyo->SetMaxRows(0);
    SS_Kasyo->SetOperationMode(OperationReadOnly);
    const QStringList heads = {QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所"),
                               QStringLiteral("地区番号"), QStringLiteral("季節"),   QStringLiteral("箇所番号")};
    for (int c = 1; c <= 6; ++c) {
        SS_Kasyo->SetHeaderText(0, c, heads[c - 1]);
        SS_Kasyo->SetColWidth(c, 8);
    }
    pickLayout->addWidget(SS_Kasyo, 1);
    Command2 = new QPushButton(QStringLiteral("追加"), pick);
    Command2->setObjectName(QStringLiteral("Command2"));
    pickLayout->addWidget(Command2);
    pick->setMinimumWidth(260);
    mid->addWidget(pick);

    // The spot's inputs.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* fields = new QGridLayout(Frame1);
    auto label = [&](const QString& t, int r, int c) {
        auto* l = new QLabel(t, Frame1);
        fields->addWidget(l, r, c);
        return l;
    };
    auto combo = [&](const char* name) {
        auto* c = new QComboBox(Frame1);
        c->setObjectName(QString::fromUtf8(name));
        return c;
    };
    auto text = [&](const char* name, int limit) {
        auto* e = new QLineEdit(Frame1);
        e->setObjectName(QString::fromUtf8(name));
        SetMaxLength(e, limit);
        return e;
    };
    auto number = [&](const char* name, const QString& format, double lo, double hi) {
        auto* n = new NumberEdit(Frame1);
        n->setObjectName(QString::fromUtf8(name));
        n->SetFormat(format);
        n->SetRange(lo, hi);
        return n;
    };
    int row = 0;
    Combo7 = combo("Combo7");
    Text3 = text("Text3", 20);
    label(QStringLiteral("調査対象環境区分"), row, 0);
    fields->addWidget(Combo7, row, 1);
    LblOther[0] = label(QStringLiteral("調査対象環境区分その他"), row, 2);
    fields->addWidget(Text3, row, 3, 1, 2);
    ++row;
    Combo6 = combo("Combo6");
    ImNumber5 = number("ImNumber5", QStringLiteral("####0.0"), 0, 99999.9);
    label(QStringLiteral("河床材料"), row, 0);
    fields->addWidget(Combo6, row, 1);
    label(QStringLiteral("水深"), row, 2);
    fields->addWidget(ImNumber5, row, 3);
    label(QStringLiteral("ｃｍ"), row, 4);
    ++row;
    Combo8 = combo("Combo8");
    Text2 = text("Text2", 20);
    label(QStringLiteral("礫の状況"), row, 0);
    fields->addWidget(Combo8, row, 1);
    LblOther[1] = label(QStringLiteral("礫の状況その他"), row, 2);
    fields->addWidget(Text2, row, 3, 1, 2);
    ++row;
    ImNumber6 = number("ImNumber6", QStringLiteral("#0.0"), -99.9, 99.9);
    imRyusoku1 = number("imRyusoku1", QStringLiteral("####0.0"), 0, 99999.9);
    label(QStringLiteral("水温"), row, 0);
    auto* tempBox = new QHBoxLayout;
    tempBox->addWidget(ImNumber6);
    tempBox->addWidget(new QLabel(QStringLiteral("℃"), Frame1));
    fields->addLayout(tempBox, row, 1);
    label(QStringLiteral("流速"), row, 2);
    fields->addWidget(imRyusoku1, row, 3);
    label(QStringLiteral("cm/s"), row, 4);
    ++row;
    AddDateTimeRows(Frame1, fields, row, imDate1, imTime1);
    Combo1 = combo("Combo1");
    Text4 = text("Text4", 20);
    label(QStringLiteral("天候"), row, 0);
    fields->addWidget(Combo1, row, 1);
    LblOther[2] = label(QStringLiteral("天候その他"), row, 2);
    fields->addWidget(Text4, row, 3, 1, 2);
    ++row;
    ImNumber1 = number("ImNumber1", QStringLiteral("#0.0"), -99.9, 99.9);
    LblAir[0] = label(QStringLiteral("気温"), row, 0);
    auto* airBox = new QHBoxLayout;
    airBox->addWidget(ImNumber1);
    LblAir[1] = new QLabel(QStringLiteral("℃"), Frame1);
    airBox->addWidget(LblAir[1]);
    fields->addLayout(airBox, row, 1);
    ++row;
    Combo2 = combo("Combo2");
    Text5 = text("Text5", 20);
    LblWind = label(QStringLiteral("風の状況"), row, 0);
    fields->addWidget(Combo2, row, 1);
    LblOther[3] = label(QStringLiteral("風の状況その他"), row, 2);
    fields->addWidget(Text5, row, 3, 1, 2);
    ++row;
    Text1 = text("Text1", 1000);
    SetTag(Text1, QStringLiteral("特記事項"));
    label(QStringLiteral("特記事項"), row, 0);
    fields->addWidget(Text1, row, 1, 1, 4);
    ++row;
    Txt_GISLinkKey = new QLineEdit(Frame1);
    Txt_GISLinkKey->setObjectName(QStringLiteral("Txt_GISLinkKey"));
    Txt_GISLinkKey->setReadOnly(true);
    Txt_GISLinkKey->setFocusPolicy(Qt::NoFocus);
    label(QStringLiteral("GISリンクキー"), row, 0);
    fields->addWidget(Txt_GISLinkKey, row, 1);
    ++row;

    auto* staffFrame = new QGroupBox(QStringLiteral("調査者"), Frame1);
    auto* staffLayout = new QVBoxLayout(staffFrame);
    SS_Tanto = CreateUnitStaffGrid(staffFrame);
    SS_Tanto->SetColWidth(1, 14);
    SS_Tanto->SetColWidth(2, 18);
    SS_Tanto->SetColWidth(3, 24);
    SS_Tanto->setMinimumHeight(110);
    staffLayout->addWidget(SS_Tanto);
    Command3 = new QPushButton(QStringLiteral("行削除"), staffFrame);
    Command3->setObjectName(QStringLiteral("Command3"));
    staffLayout->addWidget(Command3);
    fields->addWidget(staffFrame, row, 0, 1, 5);
    ++row;

    auto* edgeFrame = new QGroupBox(QStringLiteral("水際の状況"), Frame1);
    auto* edgeLayout = new QVBoxLayout(edgeFrame);
    vaSpread1 = new SpreadGrid(edgeFrame);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMinimumHeight(120);
    edgeLayout->addWidget(vaSpread1);
    edgeLayout->addWidget(new QLabel(QStringLiteral("（ ＋：１０％未満 ）"), edgeFrame));
    fields->addWidget(edgeFrame, row, 0, 1, 5);
    fields->setRowStretch(row, 1);
    mid->addWidget(Frame1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    const QStringList captions = {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(captions[i], this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        buttons->addWidget(Command1[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    // Events.
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(SS_Kasyo, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool& cancel) {
        if (quietGrid_ || newRow == row) return;
        SS_Kasyo_LeaveCell(row, newRow, cancel);
    });
    for (QComboBox* c : {Combo7, Combo8, Combo1, Combo2, Combo6}) {
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            if (loading_) return;
            MarkEdited();
            applyOtherRules();
        });
    }
    // Every typed field marks the spot changed, the wind's other-text included.
    for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5})
        connect(e, &QLineEdit::textChanged, this, [this] { MarkEdited(); });
    for (NumberEdit* n : {ImNumber5, ImNumber6, imRyusoku1, ImNumber1}) {
        connect(n, &NumberEdit::ValueChanged, this, [this] { MarkEdited(); });
        connect(n, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(imDate1[i], &DateEdit::ValueChanged, this, [this] { MarkEdited(); });
        connect(imDate1[i], &QLineEdit::textEdited, this, [this] { MarkEdited(); });
        connect(imTime1[i], &TimeEdit::ValueChanged, this, [this] { MarkEdited(); });
        connect(imTime1[i], &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    }
    connect(vaSpread1, &SpreadGrid::Change, this, [this](int, int) { MarkEdited(); });
    connect(vaSpread1, &SpreadGrid::LeaveCell, this,
            [this](int col, int row, int newCol, int newRow, bool&) { vaSpread1_LeaveCell(col, row, newCol, newRow); });
    connect(SS_Tanto, &SpreadGrid::Change, this, [this](int col, int row) {
        if (loading_) return;
        if (col == 2) FillStaffAffiliation(SS_Tanto, projectStaff_, row);
        keepTrailingStaffRow();
        MarkEdited();
    });
    connect(SS_Tanto, &SpreadGrid::ComboSelChange, this, [this](int, int) {
        if (loading_) return;
        keepTrailingStaffRow();
        MarkEdited();
    });
    connect(SS_Tanto, &SpreadGrid::LeaveCell, this, [this](int, int, int, int, bool&) { updateStaffDelete(); });
    // Key preview is off while the focus is inside the water-edge grid, so Enter moves between its cells.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        auto inside = [this](QWidget* w) { return w && (w == vaSpread1 || vaSpread1->isAncestorOf(w)); };
        if (inside(now) && !inside(old)) keyPreview_ = false;
        else if (inside(old) && !inside(now)) keyPreview_ = true;
    });
    vaSpread1->installEventFilter(this);
    vaSpread1->viewport()->installEventFilter(this);
    for (NumberEdit* n : {ImNumber5, ImNumber6}) n->installEventFilter(this);

    SetFormTabOrder(this, {Combo7, Text3, Combo6, ImNumber5, Combo8, Text2, ImNumber6, imRyusoku1, imDate1[0], imDate1[1], imTime1[0],
                           imTime1[1], Combo1, Text4, ImNumber1, Combo2, Text5, Text1, SS_Tanto, vaSpread1});
    resize(1180, 820);
}

bool Gyo_G_Kasyo::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && (o == vaSpread1 || o == vaSpread1->viewport())) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (keyPreview_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier)) {
            MoveFocusNext(this);
            return true;
        }
    } else if (e->type() == QEvent::FocusIn && (o == ImNumber5 || o == ImNumber6)) {
        SelectAllText(static_cast<QWidget*>(o));
    }
    return FormStackWindow::eventFilter(o, e);
}

void Gyo_G_Kasyo::keyPressEvent(QKeyEvent* e)
{
    if (EnterMovesFocus(this, e)) return;
    const QWidget* f = QApplication::focusWidget();
    if (e->key() == Qt::Key_Delete && (f == Combo1 || f == Combo2 || f == Combo8) && ClearSelectionOnDelete(this, 46)) return;
    FormStackWindow::keyPressEvent(e);
}

void Gyo_G_Kasyo::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    const PictureStore& pics = PictureStore::instance();
    Command3->setIcon(QIcon(pics.picture(PictureStore::RowDeleteButton)));
    Command3->setToolTip(Command3->text());
    Command3->setText(QString());
    InitSpotForm();
}

void Gyo_G_Kasyo::Form_QueryUnload(bool& cancel)
{
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

void Gyo_G_Kasyo::Form_Unload()
{
    RefreshMenuMarks();
    districts_.clear();
}

// --------------------------------------------------------------------------
// Set-up

bool Gyo_G_Kasyo::InitWaterEdgeGrid()
{
    vaSpread1->SetMaxCols(kWaterEdgeCols);
    vaSpread1->SetMaxRows(1);
    vaSpread1->SetColHeaderRows(3);
    const QStringList& names = waterEdgeNames();
    for (int c = 1; c <= kWaterEdgeCols; ++c) {
        vaSpread1->SetHeaderText(2, c, names[c - 1]);
        vaSpread1->SetColWidth(c, 9);
        vaSpread1->SetCol(c);
        vaSpread1->SetRow(1);
        vaSpread1->SetCellType(CellTypeEdit);
        vaSpread1->SetTypeMaxEditLen(10);
    }
    struct Group {
        int first, last;
        const char16_t* row1;
        const char16_t* row2;
    };
    // Groups without a sub-group span the first two header rows.
    const Group groups[] = {{1, 7, u"護岸等", nullptr},   {8, 11, u"根固め", nullptr}, {12, 17, u"植生", u"草本"},
                            {18, 24, u"植生", u"木本"},    {25, 29, u"裸地", nullptr}};
    for (const Group& g : groups) {
        if (!g.row2) {
            vaSpread1->SetHeaderText(0, g.first, QString::fromUtf16(g.row1));
            vaSpread1->AddHeaderSpan(0, g.first, 2, g.last - g.first + 1);
        } else {
            vaSpread1->SetHeaderText(1, g.first, QString::fromUtf16(g.row2));
            vaSpread1->AddHeaderSpan(1, g.first, 1, g.last - g.first + 1);
        }
    }
    vaSpread1->SetHeaderText(0, 12, QStringLiteral("植生"));
    vaSpread1->AddHeaderSpan(0, 12, 1, 13);
    return true;
}

void Gyo_G_Kasyo::FillWindCombo(QComboBox* combo)
{
    const QSignalBlocker b(combo);
    combo->clear();
    const auto& wind = MasterCacheLists.風の状況マスタ;
    for (int i = 1; i <= UBound(wind); ++i) combo->addItem(wind[i].Name, static_cast<int>(wind[i].Code));
    combo->setCurrentIndex(-1);
}

void Gyo_G_Kasyo::SetStaffNameList() { SetUnitStaffNameList(SS_Tanto, projectStaff_); }

void Gyo_G_Kasyo::InitSpotForm()
{
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[4]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    InitWaterEdgeGrid();
    for (int c = 1; c <= 3; ++c) {
        SS_Kasyo->SetCol(c);
        SS_Kasyo->SetColHidden(true);
    }

    // The project's staff give the names offered in the staff grid.
    projectStaff_ = ReadProjectStaff();
    SetStaffNameList();

    // Air temperature and wind belong to the dam edition.
    const bool dam = isDamEdition();
    for (QWidget* w : std::initializer_list<QWidget*>{LblAir[0], ImNumber1, LblAir[1], LblWind, Combo2, LblOther[3], Text5}) w->setVisible(dam);

    {
        const QSignalBlocker b1(Combo1), b6(Combo6), b7(Combo7), b8(Combo8);
        FillWeatherCombo(Combo1);
        Combo1->setCurrentIndex(-1);
        FillBedMaterialCombo(Combo6);
        Combo6->setCurrentIndex(-1);
        FillWindCombo(Combo2);
        Combo7->clear();
        for (const TargetEnvironmentRecord& r : MasterCacheLists.調査対象環境区分マスタ) {
            if (&r == &MasterCacheLists.調査対象環境区分マスタ.front()) continue;
            if (dam ? r.利用_ダム魚 : r.利用_魚) Combo7->addItem(r.水域環境区分, static_cast<int>(r.水域環境区分コード));
        }
        Combo7->setCurrentIndex(-1);
        Combo8->clear();
        const auto& gravel = MasterCacheLists.礫の状態マスタ;
        for (int i = 1; i <= UBound(gravel); ++i) Combo8->addItem(gravel[i].Name, static_cast<int>(gravel[i].Code));
        Combo8->setCurrentIndex(-1);
    }
    SetUnitStaffKindList(SS_Tanto);
    applyOtherRules();

    LoadDistricts();
    LoadRounds();
    LoadSpots();
    if (SS_Kasyo->MaxRows() > 0) {
        selectRow(1);
    } else {
        ClearSpotFields();
        showHeader(0);
    }
    loading_ = false;
}

// --------------------------------------------------------------------------
// Selection list

bool Gyo_G_Kasyo::LoadDistricts()
{
    districts_.clear();
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(QStringLiteral("T_魚類調査地区"), rs,
                           QStringLiteral("SELECT 調査地区, 河川コード, 地区番号 FROM T_魚類調査地区 WHERE 業務コード = ? AND Flag = 0 ORDER BY 調査地区"),
                           false, kRsReadOnly, {Value(static_cast<int>(CurrentGyomu.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            SpotListDistrict d;
            d.調査地区 = CLng(rs->Fields(QStringLiteral("調査地区")).Value());
            d.河川コード = rs->Fields(QStringLiteral("河川コード")).LngOr(0);
            d.地区番号 = rs->Fields(QStringLiteral("地区番号")).StrOr();
            districts_.push_back(d);
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Gyo_G_Kasyo::LoadRounds()
{
    // Only rounds stored by the round form can have spots.
    try {
        for (SpotListDistrict& d : districts_) {
            d.rounds.clear();
            RecordsetPtr rs;
            if (!OpenRecordset(QStringLiteral("T_魚類調査回"), rs,
                               QStringLiteral("SELECT 調査回, 季節コード FROM T_魚類調査回 WHERE 業務コード = ? AND 調査地区 = ? ORDER BY 調査回"), false,
                               kRsReadOnly, {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(d.調査地区))}))
                return false;
            for (; !rs->Eof(); rs->MoveNext()) {
                SpotListRound r;
                r.調査回 = CLng(rs->Fields(QStringLiteral("調査回")).Value());
                r.季節コード = rs->Fields(QStringLiteral("季節コード")).LngOr(-1);
                d.rounds.push_back(r);
            }
            CloseRecordset(rs);
        }
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Gyo_G_Kasyo::LoadSpots()
{
    bool ok = true;
    try {
        for (SpotListDistrict& d : districts_)
            for (SpotListRound& r : d.rounds) {
                r.箇所番号.clear();
                RecordsetPtr rs;
                if (!OpenRecordset(kSpotTable, rs,
                                   QStringLiteral("SELECT 箇所番号 FROM T_魚類調査箇所 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"), false,
                                   kRsReadOnly,
                                   {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(d.調査地区)),
                                    Value(static_cast<int>(r.調査回))})) {
                    ok = false;
                    continue;
                }
                for (; !rs->Eof(); rs->MoveNext()) r.箇所番号.push_back(CLng(rs->Fields(QStringLiteral("箇所番号")).Value()));
                CloseRecordset(rs);
            }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        ok = false;
    }
    FillSpotGrid();
    ColourSpotGrid();
    return ok;
}

void Gyo_G_Kasyo::FillSpotGrid()
{
    quietGrid_ = true;
    int n = 0;
    for (const SpotListDistrict& d : districts_)
        for (const SpotListRound& r : d.rounds) n += static_cast<int>(r.箇所番号.size());
    SS_Kasyo->SetMaxRows(n);
    int row = 0;
    for (const SpotListDistrict& d : districts_)
        for (const SpotListRound& r : d.rounds) {
            QString season;
            for (int i = 1; i <= UBound(MasterCacheLists.季節マスタ); ++i)
                if (MasterCacheLists.季節マスタ[i].Code == r.季節コード) {
                    season = MasterCacheLists.季節マスタ[i].Name;
                    break;
                }
            for (int32_t s : r.箇所番号) {
                ++row;
                SS_Kasyo->SetText(1, row, QString::number(d.調査地区));
                SS_Kasyo->SetText(2, row, QString::number(r.調査回));
                SS_Kasyo->SetText(3, row, QString::number(s));
                SS_Kasyo->SetText(4, row, d.地区番号);
                SS_Kasyo->SetText(5, row, season);
                SS_Kasyo->SetText(6, row, QString::number(s));
            }
        }
    quietGrid_ = false;
    Frame1->setEnabled(n > 0);
    Command1[2]->setEnabled(n > 0);
    Command3->setEnabled(n > 0);
}

void Gyo_G_Kasyo::ColourSpotGrid()
{
    try {
        for (int row = 1; row <= SS_Kasyo->MaxRows(); ++row) {
            const long hit = CLng(inputDb().Scalar(QStringLiteral("SELECT Count(*) FROM T_魚類調査箇所") + kSpotWhere,
                                                   {Value(static_cast<int>(CurrentGyomu.業務コード)),
                                                    Value(static_cast<int>(CLng(SS_Kasyo->GetText(1, row)))),
                                                    Value(static_cast<int>(CLng(SS_Kasyo->GetText(2, row)))),
                                                    Value(static_cast<int>(CLng(SS_Kasyo->GetText(3, row))))}));
            SS_Kasyo->SetCol(-1);
            SS_Kasyo->SetRow(row);
            SS_Kasyo->SetBackColor(hit > 0 ? kStored : kWhite);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
}

int Gyo_G_Kasyo::FindRow(int32_t district, int32_t round, int32_t spot) const
{
    for (int row = 1; row <= SS_Kasyo->MaxRows(); ++row)
        if (CLng(SS_Kasyo->GetText(1, row)) == district && CLng(SS_Kasyo->GetText(2, row)) == round && CLng(SS_Kasyo->GetText(3, row)) == spot)
            return row;
    return 0;
}

void Gyo_G_Kasyo::RemoveSpotFromList()
{
    for (SpotListDistrict& d : districts_) {
        if (d.調査地区 != district_) continue;
        for (SpotListRound& r : d.rounds)
            if (r.調査回 == round_) r.箇所番号.erase(std::remove(r.箇所番号.begin(), r.箇所番号.end(), spot_), r.箇所番号.end());
    }
    FillSpotGrid();
}

// --------------------------------------------------------------------------
// One spot

UnitStaffKey Gyo_G_Kasyo::staffKey() const
{
    return UnitStaffKey{static_cast<int32_t>(SurveyContext.業務コード), district_, round_, spot_, tableNo_};
}

bool Gyo_G_Kasyo::readTableNumber()
{
    TableRegistryRow reg;
    if (LookupTableRegistry(kSpotTable, reg) != 1 || reg.テーブル番号 < 0) return false;
    tableNo_ = reg.テーブル番号;
    return true;
}

bool Gyo_G_Kasyo::LoadSpotRecord()
{
    rec_ = SpotRecord{};
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_)),
                           Value(static_cast<int>(spot_))};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(kSpotTable, rs, QStringLiteral("SELECT * FROM T_魚類調査箇所") + kSpotWhere, false, kRsReadOnly, key)) return false;
        if (rs->Eof()) {
            CloseRecordset(rs);
            return false;
        }
        auto f = [&](const QString& name) { return rs->Fields(name); };
        auto number = [&](const QString& name) {
            const Value v = f(name).Value();
            return v.isNull() ? 0.0 : vb::CDbl(v);
        };
        // A Null code reads as no choice, a Null number as 0: a stored row always loads.
        rec_.河床材料コード = f(QStringLiteral("河床材料コード")).LngOr(-1);
        rec_.水深 = number(QStringLiteral("水深"));
        rec_.水域環境区分コード = f(QStringLiteral("水域環境区分コード")).LngOr(-1);
        rec_.水域環境区分その他 = f(QStringLiteral("水域環境区分その他")).StrOr();
        rec_.礫の状態コード = f(QStringLiteral("礫の状態コード")).LngOr(-1);
        rec_.礫の状態その他 = f(QStringLiteral("礫の状態その他")).StrOr();
        rec_.水温 = number(QStringLiteral("水温"));
        rec_.流速1 = number(QStringLiteral("流速1"));
        rec_.調査年月日1 = f(QStringLiteral("調査年月日1")).StrOr();
        rec_.調査年月日2 = f(QStringLiteral("調査年月日2")).StrOr();
        rec_.調査時刻1 = f(QStringLiteral("調査時刻1")).StrOr();
        rec_.調査時刻2 = f(QStringLiteral("調査時刻2")).StrOr();
        rec_.天候コード = f(QStringLiteral("天候コード")).LngOr(-1);
        rec_.天候その他 = f(QStringLiteral("天候その他")).StrOr();
        rec_.特記事項 = f(QStringLiteral("特記事項")).StrOr();
        for (int c = 1; c <= kWaterEdgeCols; ++c) rec_.水際の状況[static_cast<size_t>(c - 1)] = f(WaterEdgeColumn(c)).StrOr();
        rec_.GISリンクキー = f(QStringLiteral("GISリンクキー")).StrOr();
        rec_.気温 = number(QStringLiteral("気温"));
        rec_.風の状況コード = f(QStringLiteral("風の状況コード")).LngOr(-1);
        rec_.風の状況その他 = f(QStringLiteral("風の状況その他")).StrOr();
        CloseRecordset(rs);

        readTableNumber();
        rec_.staff = ReadUnitStaff(staffKey());
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

void Gyo_G_Kasyo::ShowSpotRecord()
{
    const bool wasLoading = loading_;
    loading_ = true;
    {
        const QSignalBlocker b1(Combo1), b2(Combo2), b6(Combo6), b7(Combo7), b8(Combo8);
        selectCode(Combo6, rec_.河床材料コード);
        selectCode(Combo7, rec_.水域環境区分コード);
        selectCode(Combo8, rec_.礫の状態コード);
        selectCode(Combo1, rec_.天候コード);
        selectCode(Combo2, rec_.風の状況コード);
    }
    ImNumber5->SetValue(Value(rec_.水深));
    ImNumber6->SetValue(Value(rec_.水温));
    imRyusoku1->SetValue(Value(rec_.流速1));
    ImNumber1->SetValue(Value(rec_.気温));
    imDate1[0]->setText(rec_.調査年月日1);
    imDate1[1]->setText(rec_.調査年月日2);
    imTime1[0]->setText(rec_.調査時刻1);
    imTime1[1]->setText(rec_.調査時刻2);
    Text3->setText(rec_.水域環境区分その他);
    Text2->setText(rec_.礫の状態その他);
    Text4->setText(rec_.天候その他);
    Text5->setText(rec_.風の状況その他);
    Text1->setText(rec_.特記事項);
    Txt_GISLinkKey->setText(rec_.GISリンクキー);
    for (int c = 1; c <= kWaterEdgeCols; ++c) vaSpread1->SetText(c, 1, rec_.水際の状況[static_cast<size_t>(c - 1)]);

    ShowUnitStaff(SS_Tanto, rec_.staff);
    applyOtherRules();
    loading_ = wasLoading;
    Command3->setEnabled(lastStaffRow() > 0);
}

void Gyo_G_Kasyo::ClearSpotFields()
{
    const bool wasLoading = loading_;
    loading_ = true;
    rec_ = SpotRecord{};
    {
        const QSignalBlocker b1(Combo1), b2(Combo2), b6(Combo6), b7(Combo7), b8(Combo8);
        for (QComboBox* c : {Combo1, Combo2, Combo6, Combo7, Combo8}) c->setCurrentIndex(-1);
    }
    for (NumberEdit* n : {ImNumber5, ImNumber6, imRyusoku1, ImNumber1}) n->SetValue(Value(0.0));
    for (int i = 0; i < 2; ++i) {
        imDate1[i]->SetValue(Value::null());
        imDate1[i]->clear();
        imTime1[i]->SetValue(Value::null());
        imTime1[i]->clear();
    }
    for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Txt_GISLinkKey}) e->clear();
    for (int c = 1; c <= kWaterEdgeCols; ++c) vaSpread1->SetText(c, 1, QString());
    SS_Tanto->SetMaxRows(0);
    SS_Tanto->SetMaxRows(1);
    applyOtherRules();
    loading_ = wasLoading;
    Command3->setEnabled(false);
}

void Gyo_G_Kasyo::applyOtherRules()
{
    struct Rule {
        QComboBox* combo;
        int position;
        QLineEdit* box;
        QLabel* label;
    };
    const Rule rules[] = {{Combo7, kHabitatOther, Text3, LblOther[0]},
                          {Combo8, kGravelOther, Text2, LblOther[1]},
                          {Combo1, kWeatherOther, Text4, LblOther[2]},
                          {Combo2, kWindOther, Text5, LblOther[3]}};
    for (const Rule& r : rules) {
        const bool on = r.combo->currentIndex() == r.position;
        if (!on) r.box->clear();
        r.box->setEnabled(on);
        r.label->setEnabled(on);
    }
}

bool Gyo_G_Kasyo::CheckSpotInput()
{
    if (!RequireText(Combo6)) return false;
    if (!RequireText(Combo7)) return false;
    if (!CheckDatePeriod(imDate1[0], true, imDate1[1], false, true)) return false;
    if (!CheckTextLength(Text1, false)) return false;
    return CheckUnitStaff(SS_Tanto);
}

bool Gyo_G_Kasyo::CollectSpotInputs()
{
    try {
        SpotRecord r;
        r.河床材料コード = ComboCode(Combo6);
        r.水深 = numberOr0(ImNumber5);
        r.水域環境区分コード = ComboCode(Combo7);
        r.水域環境区分その他 = Text3->text().trimmed();
        r.礫の状態コード = ComboCode(Combo8);
        r.礫の状態その他 = Text2->text().trimmed();
        r.水温 = numberOr0(ImNumber6);
        r.流速1 = numberOr0(imRyusoku1);
        r.調査年月日1 = HalfWidthDigits(imDate1[0]->text());
        r.調査年月日2 = HalfWidthDigits(imDate1[1]->text());
        r.調査時刻1 = HalfWidthDigits(imTime1[0]->text());
        r.調査時刻2 = HalfWidthDigits(imTime1[1]->text());
        r.天候コード = ComboCode(Combo1);
        r.天候その他 = Text4->text().trimmed();
        r.特記事項 = Text1->text().trimmed();
        for (int c = 1; c <= kWaterEdgeCols; ++c) r.水際の状況[static_cast<size_t>(c - 1)] = vaSpread1->GetText(c, 1).trimmed();
        r.GISリンクキー = rec_.GISリンクキー;
        // The hidden fields of the river edition give 0, no choice and no text unless a loaded row filled them.
        r.気温 = numberOr0(ImNumber1);
        r.風の状況コード = ComboCode(Combo2);
        r.風の状況その他 = Text5->text().trimmed();
        r.staff = CollectUnitStaff(SS_Tanto);
        rec_ = r;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Gyo_G_Kasyo::SaveSpotRecord()
{
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_)),
                           Value(static_cast<int>(spot_))};
    try {
        if (!readTableNumber()) throw VbError(3021, QStringLiteral("テーブル名称マスタにT_魚類調査箇所がありません。"));
        WorkspaceTransaction tx;
        tx.require();
        RecordsetPtr rs;
        // A table that cannot be opened is a failed save, never a quiet success.
        if (!OpenRecordset(kSpotTable, rs, QStringLiteral("SELECT * FROM T_魚類調査箇所") + kSpotWhere, false, kRsReadOnly, key))
            throw VbError(3021, kSpotTable + QStringLiteral("を開けませんでした。"));
        const bool exists = !rs->Eof();
        CloseRecordset(rs);

        QStringList cols = {QStringLiteral("河床材料コード"), QStringLiteral("水深"),     QStringLiteral("水域環境区分コード"),
                            QStringLiteral("水域環境区分その他"), QStringLiteral("礫の状態コード"), QStringLiteral("礫の状態その他"),
                            QStringLiteral("水温"),           QStringLiteral("流速1"),    QStringLiteral("調査年月日1"),
                            QStringLiteral("調査年月日2"),    QStringLiteral("調査時刻1"), QStringLiteral("調査時刻2"),
                            QStringLiteral("天候コード"),     QStringLiteral("天候その他"), QStringLiteral("特記事項")};
        SqlParams values = {Value(static_cast<int>(rec_.河床材料コード)), Value(rec_.水深), Value(static_cast<int>(rec_.水域環境区分コード)),
                            TextOrNull(rec_.水域環境区分その他),           Value(static_cast<int>(rec_.礫の状態コード)),
                            TextOrNull(rec_.礫の状態その他),               Value(rec_.水温), Value(rec_.流速1),
                            TextOrNull(rec_.調査年月日1),                  TextOrNull(rec_.調査年月日2),
                            TextOrNull(rec_.調査時刻1),                    TextOrNull(rec_.調査時刻2),
                            Value(static_cast<int>(rec_.天候コード)),      TextOrNull(rec_.天候その他), TextOrNull(rec_.特記事項)};
        for (int c = 1; c <= kWaterEdgeCols; ++c) {
            cols << WaterEdgeColumn(c);
            values.push_back(TextOrNull(rec_.水際の状況[static_cast<size_t>(c - 1)]));
        }
        cols << QStringLiteral("気温") << QStringLiteral("風の状況コード") << QStringLiteral("風の状況その他");
        values.push_back(Value(rec_.気温));
        values.push_back(Value(static_cast<int>(rec_.風の状況コード)));
        values.push_back(TextOrNull(rec_.風の状況その他));

        long written = 0;
        if (exists) {
            // The keys and the map link key stay as they were stored.
            QStringList sets;
            for (const QString& c : cols) sets << c + QStringLiteral(" = ?");
            SqlParams p = values;
            p.insert(p.end(), key.begin(), key.end());
            written = inputDb().Execute(QStringLiteral("UPDATE T_魚類調査箇所 SET ") + sets.join(QStringLiteral(", ")) + kSpotWhere, p);
        } else {
            QString gis;
            if (!NewGisLinkKey(kSpotTable, gis, -1, SurveyContext.業務コード, district_, round_, spot_, -1, -1, -1, QString()) || gis.isEmpty())
                throw VbError(3021, QStringLiteral("GISリンクキーを作成できませんでした。"));
            SqlParams p = key;
            p.push_back(Value(gis));
            p.insert(p.end(), values.begin(), values.end());
            QStringList marks;
            for (size_t i = 0; i < p.size(); ++i) marks << QStringLiteral("?");
            written = inputDb().Execute(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, GISリンクキー, ") +
                                            cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
                                            QStringLiteral(")"),
                                        p);
        }
        if (written != 1) throw VbError(3021, QStringLiteral("調査対象環境区分の行を書き込めませんでした。"));

        // The staff rows are written again in grid order, numbered 1 … n.
        WriteUnitStaff(staffKey(), rec_.staff);
        if (!MarkTableUpdated(kSpotTable, -1) || !MarkTableUpdated(kStaffTable, -1))
            throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        // The stored numbers are the rows' positions from now on.
        MarkUnitStaffStored(SS_Tanto, rec_.staff);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Gyo_G_Kasyo::DeleteSpot()
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    try {
        if (!readTableNumber()) throw VbError(3021, QStringLiteral("テーブル名称マスタにT_魚類調査箇所がありません。"));
        WorkspaceTransaction tx;
        tx.require();
        if (!DeleteSurveyUnitCascade(kBunyaFish, p, kLevelSpot, district_, round_, spot_, 0))
            throw VbError(3021, QStringLiteral("調査対象環境区分を削除できませんでした。"));
        if (!DeleteRecords(kStaffTable, QStringLiteral("SELECT * FROM T_調査担当者一覧") + kSpotWhere + QStringLiteral(" AND テーブル番号 = ?"), -1, true, -1,
                           {Value(p), Value(static_cast<int>(district_)), Value(static_cast<int>(round_)), Value(static_cast<int>(spot_)),
                            Value(static_cast<int>(tableNo_))}))
            throw VbError(3021, kStaffTable + QStringLiteral("を削除できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        // Nothing of the spot is removed unless all of it is.
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Edits

void Gyo_G_Kasyo::MarkEdited()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    updateStaffDelete();
}

int Gyo_G_Kasyo::lastStaffRow() const { return LastUnitStaffRow(SS_Tanto); }

void Gyo_G_Kasyo::keepTrailingStaffRow()
{
    const int want = lastStaffRow() + 1;
    if (SS_Tanto->MaxRows() < want) SS_Tanto->SetMaxRows(want);
}

void Gyo_G_Kasyo::updateStaffDelete()
{
    const int s = SS_Tanto->ActiveRow();
    Command3->setEnabled(s >= 1 && s <= lastStaffRow() && Frame1->isEnabled());
}


void Gyo_G_Kasyo::vaSpread1_LeaveCell(int col, int row, int newCol, int newRow)
{
    if (col >= 1 && row >= 1) {
        const QString t = vaSpread1->GetText(col, row).trimmed();
        // A share is a number, or "+" for less than 10 %; anything else is cleared.
        if (!t.isEmpty() && !vb::IsNumeric(Value(t))) vaSpread1->SetText(col, row, t == QStringLiteral("+") ? t : QString());
    }
    // From the last cell the next Enter leaves the grid.
    if (newRow == vaSpread1->MaxRows() && newCol == vaSpread1->MaxCols()) keyPreview_ = true;
}

// --------------------------------------------------------------------------
// Handlers

void Gyo_G_Kasyo::takeRowKeys(int row)
{
    if (row < 1 || row > SS_Kasyo->MaxRows()) return;
    auto cell = [this, row](int c) {
        const QString t = SS_Kasyo->GetText(c, row).trimmed();
        return t.isEmpty() ? 0 : CLng(Value(t));
    };
    district_ = cell(1);
    round_ = cell(2);
    spot_ = cell(3);
    SurveyContext.調査地区 = static_cast<int32_t>(district_);
    SurveyContext.調査回 = static_cast<int32_t>(round_);
    SurveyContext.箇所番号 = static_cast<int32_t>(spot_);
}

void Gyo_G_Kasyo::showHeader(int row)
{
    const int32_t district = row >= 1 && row <= SS_Kasyo->MaxRows() ? CLng(SS_Kasyo->GetText(1, row)) : -1;
    ShowDistrictLineOf(LblRiver, Label2[2], Label2[3], isDamEdition(), districts_, district);
}

void Gyo_G_Kasyo::selectRow(int row)
{
    quietGrid_ = true;
    SS_Kasyo->SetActiveCell(4, row);
    quietGrid_ = false;
    bool cancel = false;
    SS_Kasyo_LeaveCell(-1, row, cancel);
}

void Gyo_G_Kasyo::reloadCurrentSpot()
{
    const bool wasLoading = loading_;
    loading_ = true;
    if (LoadSpotRecord()) {
        ShowSpotRecord();
        Command1[2]->setEnabled(true);
    } else {
        ClearSpotFields();
        Command1[2]->setEnabled(false);
    }
    Command1[0]->setEnabled(false);
    loading_ = wasLoading;
}

void Gyo_G_Kasyo::SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel)
{
    if (newRow == -1) return;
    if (Command1[0]->isEnabled()) {
        const int answer = AskSaveChanges();
        if (answer == vbCancel) {
            // The current spot stays with its edits, still unsaved.
            cancel = true;
            return;
        }
        if (answer == vbYes) {
            Hourglass wait;
            if (oldRow > 0) takeRowKeys(oldRow);
            if (!(CheckSpotInput() && CollectSpotInputs() && SaveSpotRecord())) {
                cancel = true;
                return;
            }
            ColourSpotGrid();
            Command1[0]->setEnabled(false);
        }
    }
    if (SS_Kasyo->MaxRows() > 0) takeRowKeys(newRow);
    reloadCurrentSpot();
    showHeader(SS_Kasyo->MaxRows() > 0 ? newRow : 0);
}

bool Gyo_G_Kasyo::ConfirmLeaveSpot()
{
    if (!Command1[0]->isEnabled()) return true;
    const int answer = AskSaveChanges();
    if (answer == vbCancel) return false;
    if (SS_Kasyo->MaxRows() > 0) takeRowKeys(SS_Kasyo->ActiveRow());
    if (answer == vbNo) {
        // The edits are dropped, so the stored spot is shown again.
        if (SS_Kasyo->MaxRows() > 0) reloadCurrentSpot();
        Command1[0]->setEnabled(false);
        return true;
    }
    Hourglass wait;
    if (!(CheckSpotInput() && CollectSpotInputs() && SaveSpotRecord())) return false;
    ColourSpotGrid();
    Command1[0]->setEnabled(false);
    return true;
}

void Gyo_G_Kasyo::Command2_Click()
{
    if (!ConfirmLeaveSpot()) return;
    AddDataState& state = AddData();
    state.Reset(2);
    for (const SpotListDistrict& d : districts_) {
        AddDataDistrict a;
        a.調査地区 = d.調査地区;
        a.表示 = d.地区番号;
        a.回.resize(1);  // the dialog reads from element 1
        for (const SpotListRound& r : d.rounds) {
            AddDataRound ar;
            ar.調査回 = r.調査回;
            ar.季節コード = r.季節コード;
            ar.箇所番号.push_back(0);
            ar.箇所番号.insert(ar.箇所番号.end(), r.箇所番号.begin(), r.箇所番号.end());
            a.回.push_back(ar);
        }
        state.AddDataKaiKasyoList.push_back(a);
    }
    if (!RunAddDataDialog(this) || !state.AddDataOk) return;
    const int32_t district = state.AddDataNewNos[0];
    const int32_t round = state.AddDataNewNos[1];
    const int32_t spot = state.AddDataNewNos[2];
    bool placed = false;
    for (SpotListDistrict& d : districts_) {
        if (d.調査地区 != district) continue;
        for (SpotListRound& r : d.rounds) {
            if (r.調査回 != round) continue;
            if (std::find(r.箇所番号.begin(), r.箇所番号.end(), spot) == r.箇所番号.end()) r.箇所番号.push_back(spot);
            std::sort(r.箇所番号.begin(), r.箇所番号.end());
            placed = true;
        }
    }
    if (!placed) return;
    FillSpotGrid();
    ColourSpotGrid();
    const int row = FindRow(district, round, spot);
    if (row > 0) selectRow(row);
}

void Gyo_G_Kasyo::Command1_Click(int index)
{
    Hourglass wait;
    if (SS_Kasyo->MaxRows() > 0) takeRowKeys(SS_Kasyo->ActiveRow());
    switch (index) {
    case 0:
        if (SS_Kasyo->MaxRows() == 0) return;
        if (!(CheckSpotInput() && CollectSpotInputs() && SaveSpotRecord())) return;  // edits and 保存 stay
        ColourSpotGrid();
        Command1[0]->setEnabled(false);
        reloadCurrentSpot();  // shows the new map link key
        Command3->setEnabled(lastStaffRow() > 0);
        break;
    case 1: close(); break;
    case 2: {
        if (SS_Kasyo->MaxRows() == 0) return;
        if (MsgBox(QStringLiteral("調査地区[") + QString::number(district_) + QStringLiteral("]の調査回[") + QString::number(round_) +
                       QStringLiteral("]の箇所番号[") + QString::number(spot_) + QStringLiteral("]を削除します。"),
                   vbOKCancel | vbCritical, QStringLiteral("削除")) != vbOK)
            return;
        if (!DeleteSpot()) return;
        RemoveSpotFromList();
        ColourSpotGrid();
        Command1[0]->setEnabled(false);
        Command3->setEnabled(false);
        if (SS_Kasyo->MaxRows() > 0) {
            selectRow(1);
        } else {
            ClearSpotFields();
            Command1[2]->setEnabled(false);
            showHeader(0);
        }
        break;
    }
    default: break;
    }
}

void Gyo_G_Kasyo::Command3_Click()
{
    const int row = SS_Tanto->ActiveRow();
    if (row < 1 || row > lastStaffRow()) return;
    if (MsgBox(QStringLiteral("調査担当者データ\r\n[ ") + QString::number(row) + QStringLiteral(" ] 行目を削除します。"), vbOKCancel | vbCritical,
               QStringLiteral("削除")) != vbOK)
        return;
    // The stored row is found by the number it was saved under, kept in the hidden column.
    const QString stored = SS_Tanto->GetText(4, row).trimmed();
    bool deletedStored = false;
    if (!stored.isEmpty()) {
        if (!readTableNumber()) {
            ShowErrorMessage(QStringLiteral("テーブル名称マスタにT_魚類調査箇所がありません。"), vbCritical);
            return;
        }
        if (!DeleteUnitStaffRow(staffKey(), CLng(Value(stored)))) return;
        deletedStored = true;
    }
    RemoveUnitStaffGridRow(SS_Tanto, row);
    Command1[0]->setEnabled(true);
    // The row now active decides the button, as when a staff cell is left.
    if (deletedStored) Command3->setEnabled(false);
    updateStaffDelete();
}

}  // namespace fendle
