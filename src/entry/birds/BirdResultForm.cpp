#include "entry/birds/BirdResultForm.h"

#include "entry/birds/BirdStorage.h"
#include "entry/common/FormHeader.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <tuple>

namespace fendle {

using vb::CLng;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kLocked(0, 255, 255);
const QString kResults = QStringLiteral("T_鳥類調査結果");

int32_t cellLong(const QString& t) { return t.trimmed().isEmpty() ? 0 : CLng(Value(t)); }
int64_t cellId(const QString& t) { return t.trimmed().isEmpty() ? 0 : static_cast<int64_t>(vb::Val(t)); }
Value integer(int64_t v) { return Value(static_cast<double>(v)); }
Value codeOrNull(int32_t code) { return code == -1 ? Value::null() : Value(static_cast<int>(code)); }

// The state a census method gives a column.
enum ColumnState { Open, Locked, LockedCleared, Unchanged };

struct MethodColumns {
    int col;
    ColumnState state[6];  // methods 1-6
};

// Method 3 (船上センサス法) leaves 200m超 and 観察時間外 open as methods 1 and
// 4-6 do: a boat census sees as far and as long as the others.
const MethodColumns kMethodColumns[] = {
    {Cho_G_Kekka::ColPlace, {Locked, Locked, Locked, Open, Open, Locked}},
    {Cho_G_Kekka::ColPosition, {Open, Locked, Locked, Open, Open, Open}},
    {Cho_G_Kekka::ColFar, {Open, LockedCleared, Open, Open, Open, Open}},
    {Cho_G_Kekka::ColAge, {LockedCleared, Open, LockedCleared, LockedCleared, LockedCleared, LockedCleared}},
    {Cho_G_Kekka::ColTime, {Open, Locked, Locked, Open, Open, Open}},
    {Cho_G_Kekka::ColDuplicate, {Open, Locked, Locked, Open, Open, Open}},
    {Cho_G_Kekka::ColOutside, {Open, LockedCleared, Open, Open, Open, Open}},
    {Cho_G_Kekka::ColNests, {LockedCleared, Open, LockedCleared, LockedCleared, LockedCleared, LockedCleared}},
};

bool isListColumn(int col)
{
    return col == Cho_G_Kekka::ColPlace || col == Cho_G_Kekka::ColPosition || col == Cho_G_Kekka::ColAge ||
           (col >= Cho_G_Kekka::ColBreed1 && col <= Cho_G_Kekka::ColBreed3);
}

// The names of a master list joined with TAB (the 備考 texts when remarks).
QString listOf(const MasterList<MasterCodeRecord>& list, int first = 1, bool remarks = false)
{
    QStringList names;
    for (int i = first; i <= UBound(list); ++i) names << (remarks ? list[i].Remark : list[i].Name);
    return names.join(QLatin1Char('\t'));
}

// The list position (from 0) of the entry carrying code, counted from the
// entry first; -1 when none does (or code is -1).
int positionOf(const MasterList<MasterCodeRecord>& list, int32_t code, int first = 1)
{
    if (code == -1) return -1;
    for (int i = first; i <= UBound(list); ++i)
        if (list[i].Code == code) return i - first;
    return -1;
}

// The code of list item sel (from 0), counted from entry first; -1 for no choice.
int32_t codeAt(const MasterList<MasterCodeRecord>& list, int sel, int first = 1)
{
    const int i = sel + first;
    return sel < 0 || i > UBound(list) ? -1 : list[i].Code;
}

}  // namespace

Cho_G_Kekka::Cho_G_Kekka(QWidget* parent) : EntryForm(QStringLiteral("Cho_G_Kekka"), QStringLiteral("鳥類結果データ入力"), parent)
{
    build();
}

bool Cho_G_Kekka::damEdition() const { return AppConfig.Systemflag == 1; }

void Cho_G_Kekka::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, Label1_3, QStringLiteral("Label1(3)"), 80);

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);

    Frame3 = new QGroupBox(QStringLiteral("調査箇所・調査時期・調査回・調査方法選択"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* unitLayout = new QVBoxLayout(Frame3);
    SS_Kasyo = new UnitGrid(QStringLiteral("SS_Kasyo"), Frame3);
    auto spot = [](const UnitRow& u) { return QString::number(u.spot->箇所番号); };
    SS_Kasyo->SetColumns({{QString(), 4, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                          {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                          {QString(), 4, true, spot},
                          {QStringLiteral("地区番号"), 8, false, [](const UnitRow& u) { return u.district->地区番号; }},
                          {QStringLiteral("季節"), 6, false, [](const UnitRow& u) { return UnitList::SeasonName(u.round->季節コード); }},
                          {QStringLiteral("箇所番号"), 7, true, spot},
                          {QStringLiteral("方法ID"), 5, false, [](const UnitRow& u) { return u.item->code == -1 ? QString() : QString::number(u.item->code); }},
                          {QStringLiteral("調査方法"), 24, false, [this](const UnitRow& u) { return methodLabel(*u.item); }}});
    unitLayout->addWidget(SS_Kasyo, 1);
    mid->addWidget(Frame3, 3);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* right = new QVBoxLayout(Frame1);
    mid->addWidget(Frame1, 7);
    vaSpread1 = new ResultGrid(Frame1);
    vaSpread1->SetSpeciesColumn(ColName);
    vaSpread1->SetMaxCols(ColLayer);
    vaSpread1->SetMaxRows(1);
    vaSpread1->FollowLoadingFlag(&loading_);
    const double widths[ColLayer] = {16, 7, 9, 9, 6, 7, 3, 3, 3, 3, 9, 9, 9, 7, 7, 6, 7, 20, 6, 6, 6, 8, 8};
    for (int c = 1; c <= ColLayer; ++c) {
        vaSpread1->SetColWidth(c, widths[c - 1]);
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColName: vaSpread1->SetTypeMaxEditLen(kNameBytes); break;
        case ColCount:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(-99999);
            vaSpread1->SetTypeNumberMax(99999);
            break;
        case ColTime:
        case ColDuplicate:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(-9999);
            vaSpread1->SetTypeNumberMax(9999);
            break;
        case ColNests:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(-9999999);
            vaSpread1->SetTypeNumberMax(9999999);
            break;
        case ColFar:
        case ColOutside:
        case ColMarkV:
        case ColMarkS:
        case ColMarkC:
        case ColMarkOther: vaSpread1->SetCellType(CellTypeCheckBox); break;
        case ColRemarks: vaSpread1->SetTypeMaxEditLen(kRemarkBytes); break;
        default:
            if (isListColumn(c)) vaSpread1->SetCellType(CellTypeComboBox);
            break;
        }
    }
    right->addWidget(vaSpread1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    const QStringList moveCaptions = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(moveCaptions[i], Frame1);
        Command2[i]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    auto* moves = new QHBoxLayout;
    moves->addWidget(Command2[0]);
    moves->addWidget(Command2[1]);
    moves->addStretch();
    right->addLayout(moves);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    vaSpread1->SetMoveButtons(Command2[0], Command2[1]);

    connect(SS_Kasyo, &UnitGrid::UnitChanging, this, &Cho_G_Kekka::SS_Kasyo_LeaveCell);
    connect(vaSpread1, &ResultGrid::CellEdited, this, [this] { MarkChanged(); });
    connect(vaSpread1, &ResultGrid::ActiveRowChanged, this, [this](int, int newRow) {
        Command1[2]->setEnabled(newRow >= 1 && newRow < vaSpread1->MaxRows() && RowHasData(vaSpread1, newRow));
    });
    connect(vaSpread1, &SpreadGrid::KeyDown, this, [this](int& keyCode, int shift) { onKeyDown(keyCode, shift); });
    resize(1260, 560);
}

void Cho_G_Kekka::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitForm();
}

void Cho_G_Kekka::ReleaseLists()
{
    rows_.clear();
    units_.districts.clear();
}

void Cho_G_Kekka::setLoading(bool on)
{
    loading_ = on;
    vaSpread1->SetLoading(quiet_);
}

void Cho_G_Kekka::setActiveQuietly(int col, int row)
{
    const bool was = quiet_;
    quiet_ = true;
    vaSpread1->SetLoading(true);
    vaSpread1->SetActiveCell(col, row);
    quiet_ = was;
    vaSpread1->SetLoading(quiet_);
}

// --------------------------------------------------------------------------
// Start-up and the unit list

void Cho_G_Kekka::InitForm()
{
    setLoading(true);
    Command1[0]->setEnabled(false);
    Command2[0]->setEnabled(false);
    for (int c = ColOrder1; c <= ColLayer; ++c) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(true);
    }
    const bool dam = damEdition();
    Label1_3->setText(dam ? QStringLiteral("ダム名") : QStringLiteral("河川名"));
    Frame3->setTitle(dam ? QStringLiteral("調査地区・調査時期・調査回・調査箇所選択") : QStringLiteral("調査箇所・調査時期・調査回・調査方法選択"));
    for (int c : {ColFar, ColOutside}) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(dam);
    }
    for (int c : {ColPlace, ColPosition, ColTime, ColDuplicate}) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(!dam);
    }
    SS_Kasyo->SetRow(-1);
    SS_Kasyo->SetCol(UnitSpotShown);
    SS_Kasyo->SetColHidden(!dam);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[4]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    if (dam) Label2[2]->setText(CurrentGyomu.ダム名);

    // Two header rows: 同定手段 over its four marks, the others over both rows.
    vaSpread1->SetColHeaderRows(2);
    const QStringList headers = {QStringLiteral("和名"),     QStringLiteral("個体数"),       QStringLiteral("調査箇所"),   QStringLiteral("確認位置"),
                                 QStringLiteral("200m超"),   QStringLiteral("年齢"),         QString(),                    QString(),
                                 QString(),                  QString(),                      QStringLiteral("繁殖行動1"),  QStringLiteral("繁殖行動2"),
                                 QStringLiteral("繁殖行動3"), QStringLiteral("観察時間"),     QStringLiteral("重複個体"),   QStringLiteral("観察\r\n時間外"),
                                 QStringLiteral("巣の数"),   QStringLiteral("備考"),         QStringLiteral("入力順１"),   QStringLiteral("入力順２"),
                                 QStringLiteral("入力順３"), QStringLiteral("種コード"),     QStringLiteral("目録階層コード")};
    for (int c = 1; c <= ColLayer; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        if (c < ColMarkV || c > ColMarkOther) vaSpread1->AddHeaderSpan(0, c, 2, 1);
    }
    vaSpread1->SetHeaderText(0, ColMarkV, QStringLiteral("同定手段"));
    vaSpread1->AddHeaderSpan(0, ColMarkV, 1, 4);
    const QStringList marks = {QStringLiteral("V"), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("他")};
    for (int i = 0; i < 4; ++i) vaSpread1->SetHeaderText(1, ColMarkV + i, marks[i]);

    auto setList = [this](int col, const QString& list) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(col);
        vaSpread1->SetTypeComboBoxList(list);
    };
    setList(ColPlace, listOf(MasterCacheLists.調査箇所区分マスタ));
    setList(ColPosition, listOf(MasterCacheLists.確認位置区分マスタ));
    for (int c = ColBreed1; c <= ColBreed3; ++c) setList(c, listOf(MasterCacheLists.鳥類繁殖行動マスタ));
    setList(ColAge, listOf(MasterCacheLists.鳥類年齢マスタ, 1, true));

    LoadDistricts();
    LoadRounds();
    if (dam) LoadSpots();
    ShowUnitList();
    ColourUnitList();
    setLoading(false);
    if (SS_Kasyo->MaxRows() == 0) {
        vaSpread1->SetMaxRows(0);
        Frame1->setEnabled(false);
        Command1[2]->setEnabled(false);
        Command2[0]->setEnabled(false);
        Command2[1]->setEnabled(false);
        return;
    }
    Frame1->setEnabled(true);
    SS_Kasyo->Select(1, UnitNumber);
}

bool Cho_G_Kekka::LoadDistricts()
{
    if (!units_.LoadDistricts(QStringLiteral("T_鳥類調査地区"), CurrentGyomu.業務コード, std::nullopt)) return false;
    if (damEdition()) return true;
    // Each district's census method and ID: the one item of each of its rounds.
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(QStringLiteral("T_鳥類調査地区"), rs,
                           QStringLiteral("SELECT 調査地区, 方法コード, ID FROM T_鳥類調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), false,
                           kRsReadOnly, {integer(CurrentGyomu.業務コード)}))
            return false;
        for (; !rs->Eof(); rs->MoveNext())
            if (fendle::UnitDistrict* d = units_.District(rs->Fields(QStringLiteral("調査地区")).LngOr(0)))
                d->rounds = {fendle::UnitRound{0, -1, {fendle::UnitSpot{0, {UnitItem{rs->Fields(QStringLiteral("ID")).LngOr(0),
                                                                     rs->Fields(QStringLiteral("方法コード")).LngOr(-1), QString()}}}}}};
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Cho_G_Kekka::LoadRounds()
{
    // The river edition's method item, read with the districts, goes to every round.
    std::map<int32_t, UnitItem> methods;
    for (const fendle::UnitDistrict& d : units_.districts)
        if (!d.rounds.empty() && !d.rounds.front().spots.empty() && !d.rounds.front().spots.front().items.empty())
            methods[d.調査地区] = d.rounds.front().spots.front().items.front();
    if (!units_.LoadRounds(QStringLiteral("T_鳥類調査回"))) return false;
    if (damEdition()) return true;
    for (fendle::UnitDistrict& d : units_.districts) {
        const auto it = methods.find(d.調査地区);
        const UnitItem item = it == methods.end() ? UnitItem{0, -1, QString()} : it->second;
        for (fendle::UnitRound& r : d.rounds) r.spots = {fendle::UnitSpot{0, {item}}};
    }
    return true;
}

bool Cho_G_Kekka::LoadSpots()
{
    RecordsetPtr rs;
    try {
        for (fendle::UnitDistrict& d : units_.districts)
            for (fendle::UnitRound& r : d.rounds) {
                r.spots.clear();
                // The table's own order, as the spot form lists them.
                if (!OpenRecordset(QStringLiteral("T_鳥類調査箇所"), rs,
                                   QStringLiteral("SELECT 箇所番号, 方法コード, ID FROM T_鳥類調査箇所 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                   false, kRsReadOnly, {integer(CurrentGyomu.業務コード), integer(d.調査地区), integer(r.調査回)}))
                    return false;
                for (; !rs->Eof(); rs->MoveNext())
                    r.spots.push_back(fendle::UnitSpot{rs->Fields(QStringLiteral("箇所番号")).LngOr(0),
                                               {UnitItem{rs->Fields(QStringLiteral("ID")).LngOr(0), rs->Fields(QStringLiteral("方法コード")).LngOr(-1),
                                                         QString()}}});
                CloseRecordset(rs);
            }
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

QString Cho_G_Kekka::methodLabel(const UnitItem& item) const
{
    const auto& methods = MasterCacheLists.鳥類調査方法マスタ;
    for (int i = 1; i <= UBound(methods); ++i)
        if (methods[i].Code == item.code) return QLatin1Char('[') + QString::number(item.id) + QLatin1Char(']') + methods[i].Name;
    return QString();
}

void Cho_G_Kekka::ShowUnitList()
{
    SS_Kasyo->Fill(units_.Rows(UnitList::Level::Item));
    const bool any = SS_Kasyo->MaxRows() > 0;
    vaSpread1->setEnabled(any);
    if (!any) ClearResultGrid();
}

int Cho_G_Kekka::FindUnit(int32_t district, int32_t round, int32_t spot) const
{
    return SS_Kasyo->FindRow({{UnitDistrict, district}, {UnitRound, round}, {UnitSpot, spot}});
}

void Cho_G_Kekka::ColourUnitList()
{
    RecordsetPtr rs;
    try {
        std::map<std::tuple<int32_t, int32_t, int32_t>, int32_t> settings;
        if (!OpenRecordset(QStringLiteral("T_鳥類調査設定"), rs,
                           QStringLiteral("SELECT 調査設定ID, 調査地区, 調査回, 箇所番号 FROM T_鳥類調査設定 WHERE 業務コード = ? ORDER BY 調査設定ID"), false,
                           kRsReadOnly, {integer(CurrentGyomu.業務コード)}))
            return;
        for (; !rs->Eof(); rs->MoveNext())
            settings.emplace(std::make_tuple(rs->Fields(QStringLiteral("調査地区")).LngOr(0), rs->Fields(QStringLiteral("調査回")).LngOr(0),
                                             rs->Fields(QStringLiteral("箇所番号")).LngOr(0)),
                             rs->Fields(QStringLiteral("調査設定ID")).Lng());
        CloseRecordset(rs);
        // Rows of any method count.
        ColourUnitRows(SS_Kasyo, [&](int row) {
            const auto it = settings.find(std::make_tuple(SS_Kasyo->Number(UnitDistrict, row), SS_Kasyo->Number(UnitRound, row),
                                                          SS_Kasyo->Number(UnitSpot, row)));
            return it != settings.end() &&
                   CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果 WHERE 調査設定ID = ?"), {integer(it->second)})) > 0;
        });
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
    }
}

QString Cho_G_Kekka::GetUnitGisLinkKey()
{
    // The map link key of the round (river edition) or spot (dam edition).
    const bool dam = damEdition();
    QString sql = dam ? QStringLiteral("SELECT GISリンクキー FROM T_鳥類調査箇所 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ?")
                      : QStringLiteral("SELECT GISリンクキー FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");
    SqlParams params = {integer(CurrentGyomu.業務コード), integer(district_), integer(round_)};
    if (dam) params.push_back(integer(spot_));
    RecordsetPtr rs;
    const QString table = dam ? QStringLiteral("T_鳥類調査箇所") : QStringLiteral("T_鳥類調査回");
    if (!OpenRecordset(table, rs, sql, false, kRsReadOnly, params)) throw VbError(3078, table + QStringLiteral("を開けませんでした。"));
    QString key;
    for (; !rs->Eof(); rs->MoveNext()) key = rs->Fields(QStringLiteral("GISリンクキー")).StrOr();
    CloseRecordset(rs);
    return key;
}

// --------------------------------------------------------------------------
// The species grid

void Cho_G_Kekka::SetMethodColumns(int32_t method)
{
    if (method < 1 || method > 6) return;  // other codes change no column
    const bool was = quiet_;
    quiet_ = true;
    vaSpread1->SetLoading(true);
    for (const MethodColumns& m : kMethodColumns) {
        const ColumnState st = m.state[method - 1];
        if (st == Unchanged) continue;
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(m.col);
        vaSpread1->SetLock(st != Open);
        vaSpread1->SetBackColor(st == Open ? kWhite : kLocked);
        if (st == LockedCleared)
            for (int r = 1; r <= vaSpread1->MaxRows(); ++r) {
                if (isListColumn(m.col)) {
                    vaSpread1->SetRow(r);
                    vaSpread1->SetCol(m.col);
                    vaSpread1->SetTypeComboBoxCurSel(-1);
                }
                vaSpread1->SetText(m.col, r, QString());
            }
    }
    // 調査箇所: method 4 offers the places from the second entry on (the first
    // is the route itself), method 5 all of them.
    if (method == 4 || method == 5) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(ColPlace);
        vaSpread1->SetTypeComboBoxList(listOf(MasterCacheLists.調査箇所区分マスタ, placeListStart(method)));
    }
    quiet_ = was;
    vaSpread1->SetLoading(quiet_);
}

void Cho_G_Kekka::ClearResultGrid()
{
    const bool was = quiet_;
    quiet_ = true;
    vaSpread1->SetLoading(true);
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(1);
    vaSpread1->SetActiveCell(ColName, 1);
    quiet_ = was;
    vaSpread1->SetLoading(quiet_);
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
    Command2[0]->setEnabled(false);
    Command2[1]->setEnabled(false);
}

void Cho_G_Kekka::MarkChanged()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    const int row = vaSpread1->ActiveRow();
    Command1[2]->setEnabled(row >= 1 && row < vaSpread1->MaxRows() && RowHasData(vaSpread1, row));
}

bool Cho_G_Kekka::LoadResults()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kResults, rs,
                           QStringLiteral("SELECT * FROM T_鳥類調査結果 WHERE 調査設定ID = ? AND 方法コード = ? ORDER BY 入力順3, 入力順2, 入力順1"), false,
                           kRsReadOnly, {integer(SurveyContext.調査設定ID), integer(method_)}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            BirdResultRow k;
            k.目録階層コード = rs->Fields(QStringLiteral("目録階層コード")).LngOr(-1);
            k.種コード = static_cast<int64_t>(rs->Fields(QStringLiteral("種コード")).DblOr(0));
            k.種名 = rs->Fields(QStringLiteral("種名")).StrOr();
            k.個体数 = rs->Fields(QStringLiteral("個体数")).LngOr(0);
            k.重複個体 = rs->Fields(QStringLiteral("重複個体")).LngOr(0);
            k.備考 = rs->Fields(QStringLiteral("備考")).StrOr();
            k.超200m = rs->Fields(QStringLiteral("200m超")).BoolOr(false);
            k.観察時間外 = rs->Fields(QStringLiteral("観察時間外")).BoolOr(false);
            k.巣の数 = rs->Fields(QStringLiteral("巣の数")).IsNull() ? QStringLiteral("0") : rs->Fields(QStringLiteral("巣の数")).StrOr();
            k.年齢コード = rs->Fields(QStringLiteral("年齢コード")).LngOr(-1);
            for (int i = 0; i < 4; ++i) k.同定手段[i] = rs->Fields(QStringLiteral("同定手段%1").arg(i + 1)).BoolOr(false);
            k.繁殖行動コード[0] = rs->Fields(QStringLiteral("繁殖行動コード")).LngOr(-1);
            k.繁殖行動コード[1] = rs->Fields(QStringLiteral("繁殖行動コード2")).LngOr(-1);
            k.繁殖行動コード[2] = rs->Fields(QStringLiteral("繁殖行動コード3")).LngOr(-1);
            for (int i = 0; i < 3; ++i) k.入力順[i] = static_cast<int64_t>(rs->Fields(QStringLiteral("入力順%1").arg(i + 1)).DblOr(0));
            k.調査箇所コード = rs->Fields(QStringLiteral("調査箇所コード")).LngOr(-1);
            k.確認位置コード = rs->Fields(QStringLiteral("確認位置コード")).LngOr(-1);
            k.観察時間 = rs->Fields(QStringLiteral("観察時間")).LngOr(0);
            rows_.push_back(k);
        }
        CloseRecordset(rs);
        return !rows_.empty();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        rows_.clear();
        return false;
    }
}

void Cho_G_Kekka::ShowResults()
{
    const bool was = quiet_;
    quiet_ = true;
    vaSpread1->SetLoading(true);
    vaSpread1->SetReDraw(false);
    const int n = static_cast<int>(rows_.size());
    vaSpread1->SetMaxRows(n + 1);
    auto choose = [this](int col, int row, int sel) {
        vaSpread1->SetRow(row);
        vaSpread1->SetCol(col);
        vaSpread1->SetTypeComboBoxCurSel(sel);
    };
    auto check = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const auto& masters = MasterCacheLists;
    for (int r = 1; r <= n; ++r) {
        const BirdResultRow& k = rows_[static_cast<size_t>(r - 1)];
        vaSpread1->SetText(ColName, r, k.種名);
        vaSpread1->SetText(ColCount, r, QString::number(k.個体数));
        // 調査箇所 shows only under the methods that offer it.
        choose(ColPlace, r,
               method_ == 4 || method_ == 5 ? positionOf(masters.調査箇所区分マスタ, k.調査箇所コード, placeListStart(method_)) : -1);
        choose(ColPosition, r, positionOf(masters.確認位置区分マスタ, k.確認位置コード));
        vaSpread1->SetText(ColFar, r, check(k.超200m));
        choose(ColAge, r, positionOf(masters.鳥類年齢マスタ, k.年齢コード));
        for (int i = 0; i < 4; ++i) vaSpread1->SetText(ColMarkV + i, r, check(k.同定手段[i]));
        for (int i = 0; i < 3; ++i) choose(ColBreed1 + i, r, positionOf(masters.鳥類繁殖行動マスタ, k.繁殖行動コード[i]));
        vaSpread1->SetText(ColTime, r, QString::number(k.観察時間));
        vaSpread1->SetText(ColDuplicate, r, QString::number(k.重複個体));
        vaSpread1->SetText(ColOutside, r, check(k.観察時間外));
        vaSpread1->SetText(ColNests, r, k.巣の数);
        vaSpread1->SetText(ColRemarks, r, k.備考);
        for (int i = 0; i < 3; ++i) vaSpread1->SetText(ColOrder1 + i, r, QString::number(k.入力順[i]));
        vaSpread1->SetText(ColCode, r, QString::number(k.種コード));
        vaSpread1->SetText(ColLayer, r, QString::number(k.目録階層コード));
    }
    vaSpread1->SetReDraw(true);
    quiet_ = was;
    vaSpread1->SetLoading(quiet_);
    followActiveRow();
}

void Cho_G_Kekka::followActiveRow()
{
    const int row = vaSpread1->ActiveRow();
    Command1[2]->setEnabled(row >= 1 && row < vaSpread1->MaxRows() && RowHasData(vaSpread1, row));
    vaSpread1->FollowActiveRow();
}

bool Cho_G_Kekka::CheckResults()
{
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
        if (!CheckGridTextLength(vaSpread1, ColCount, r, true)) return false;
        bool marked = false;
        for (int c = ColMarkV; c <= ColMarkOther; ++c) marked = marked || vaSpread1->GetText(c, r) == QStringLiteral("1");
        if (!marked) {
            ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
            return false;
        }
        if (!CheckGridTextLength(vaSpread1, ColRemarks, r, false)) return false;
    }
    return true;
}

bool Cho_G_Kekka::CollectResults()
{
    try {
        std::vector<BirdResultRow> rows;
        const auto& masters = MasterCacheLists;
        const int last = vaSpread1->DataRowCnt();
        for (int r = 1; r <= last; ++r) {
            BirdResultRow k;
            k.種名 = vaSpread1->GetText(ColName, r);
            k.個体数 = cellLong(vaSpread1->GetText(ColCount, r));
            k.観察時間 = cellLong(vaSpread1->GetText(ColTime, r));
            k.重複個体 = cellLong(vaSpread1->GetText(ColDuplicate, r));
            k.超200m = vaSpread1->GetText(ColFar, r) == QStringLiteral("1");
            k.観察時間外 = vaSpread1->GetText(ColOutside, r) == QStringLiteral("1");
            for (int i = 0; i < 4; ++i) k.同定手段[i] = vaSpread1->GetText(ColMarkV + i, r) == QStringLiteral("1");
            k.調査箇所コード = method_ == 4 || method_ == 5
                                   ? codeAt(masters.調査箇所区分マスタ, vaSpread1->ComboCurSelAt(ColPlace, r), placeListStart(method_))
                                   : -1;
            k.確認位置コード = codeAt(masters.確認位置区分マスタ, vaSpread1->ComboCurSelAt(ColPosition, r));
            k.年齢コード = codeAt(masters.鳥類年齢マスタ, vaSpread1->ComboCurSelAt(ColAge, r));
            for (int i = 0; i < 3; ++i) k.繁殖行動コード[i] = codeAt(masters.鳥類繁殖行動マスタ, vaSpread1->ComboCurSelAt(ColBreed1 + i, r));
            const QString nests = vaSpread1->GetText(ColNests, r).trimmed();
            k.巣の数 = nests.isEmpty() ? QStringLiteral("0") : nests;
            k.備考 = vaSpread1->GetText(ColRemarks, r);
            for (int i = 0; i < 3; ++i) k.入力順[i] = cellId(vaSpread1->GetText(ColOrder1 + i, r));
            k.種コード = cellId(vaSpread1->GetText(ColCode, r));
            const QString layer = vaSpread1->GetText(ColLayer, r).trimmed();
            k.目録階層コード = layer.isEmpty() ? -1 : CLng(Value(layer));
            rows.push_back(k);
        }
        rows_ = std::move(rows);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Cho_G_Kekka::SaveResults()
{
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The setting is found (or made again, after a row delete took the
        // emptied one away) inside the save.
        if (!FindOrCreateSurveySetting(QString())) return false;
        const int32_t setting = SurveyContext.調査設定ID;
        const QString mapKey = GetUnitGisLinkKey();
        const SqlParams unit = {integer(setting), integer(method_)};
        for (size_t i = 0; i < rows_.size(); ++i) {
            const BirdResultRow& k = rows_[i];
            // Each grid row goes back onto the stored row it was read from;
            // a row never stored (or stored no more) is added.
            if (!EditOrAddByIdentity(rs, kResults, QStringLiteral(" WHERE 調査設定ID = ? AND 方法コード = ?"), unit, QStringLiteral("入力順1"), k.入力順[0]))
                rs->Fields(QStringLiteral("調査設定ID")) = integer(setting);
            rs->Fields(QStringLiteral("方法コード")) = integer(method_);
            rs->Fields(QStringLiteral("種名")) = BirdTextOrNull(k.種名);
            rs->Fields(QStringLiteral("個体数")) = integer(k.個体数);
            rs->Fields(QStringLiteral("調査箇所コード")) = integer(k.調査箇所コード);
            rs->Fields(QStringLiteral("確認位置コード")) = integer(k.確認位置コード);
            rs->Fields(QStringLiteral("200m超")) = Value(k.超200m);
            rs->Fields(QStringLiteral("年齢コード")) = codeOrNull(k.年齢コード);
            for (int m = 0; m < 4; ++m) rs->Fields(QStringLiteral("同定手段%1").arg(m + 1)) = Value(k.同定手段[m]);
            rs->Fields(QStringLiteral("繁殖行動コード")) = codeOrNull(k.繁殖行動コード[0]);
            rs->Fields(QStringLiteral("繁殖行動コード2")) = codeOrNull(k.繁殖行動コード[1]);
            rs->Fields(QStringLiteral("繁殖行動コード3")) = codeOrNull(k.繁殖行動コード[2]);
            rs->Fields(QStringLiteral("観察時間")) = integer(k.観察時間);
            rs->Fields(QStringLiteral("観察時間外")) = Value(k.観察時間外);
            rs->Fields(QStringLiteral("巣の数")) = Value(k.巣の数);
            rs->Fields(QStringLiteral("備考")) = BirdTextOrNull(k.備考);
            rs->Fields(QStringLiteral("入力順2")) = integer(static_cast<int64_t>(i + 1));
            rs->Fields(QStringLiteral("重複個体")) = integer(k.重複個体);
            // Codes as read: the species-name check fills them.
            rs->Fields(QStringLiteral("種コード")) = k.種コード == 0 ? Value::null() : integer(k.種コード);
            rs->Fields(QStringLiteral("目録階層コード")) = codeOrNull(k.目録階層コード);
            rs->Fields(QStringLiteral("GISリンクキー")) = Value(mapKey);
            rs->Update();
            CloseRecordset(rs);
        }
        if (!MarkTableUpdated(kResults, setting)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Handlers

void Cho_G_Kekka::onKeyDown(int& keyCode, int)
{
    // Ctrl+E in the name column is the species grid's own.
    const int col = vaSpread1->ActiveCol();
    if (keyCode == 46 && isListColumn(col) && !vaSpread1->LockAt(col, vaSpread1->ActiveRow())) {
        if (ClearSelectionOnDelete(this, keyCode)) {
            keyCode = 0;
            Q_EMIT vaSpread1->Change(col, vaSpread1->ActiveRow());
        }
    }
}

void Cho_G_Kekka::SS_Kasyo_LeaveCell(int, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow > SS_Kasyo->MaxRows()) return;
    if (!LeaveUnit([this] { return CheckResults() && CollectResults() && SaveResults(); }, [this] { ColourUnitList(); }, cancel)) {
        followActiveRow();
        return;
    }
    district_ = SS_Kasyo->Number(UnitDistrict, newRow);
    round_ = SS_Kasyo->Number(UnitRound, newRow);
    spot_ = damEdition() ? SS_Kasyo->Number(UnitSpot, newRow) : 0;
    method_ = SS_Kasyo->GetText(UnitMethodId, newRow).trimmed().isEmpty() ? -1 : SS_Kasyo->Number(UnitMethodId, newRow);
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
    SurveyContext.箇所番号 = spot_;
    ClearResultGrid();
    SetMethodColumns(method_);
    rows_.clear();
    const bool ready = FindOrCreateSurveySetting(QString());
    if (ready) {
        setLoading(true);
        if (LoadResults()) ShowResults();
        else ClearResultGrid();
        setLoading(false);
    }
    Command1[0]->setEnabled(false);
    const bool any = vaSpread1->DataRowCnt() > 0;
    Command1[2]->setEnabled(any);
    Command2[0]->setEnabled(false);
    Command2[1]->setEnabled(vaSpread1->DataRowCnt() > 1);
    ShowDistrictLineOf(Label1_3, Label2[2], Label2[3], damEdition(), units_.districts, district_);
}

void Cho_G_Kekka::Command2_Click(int index)
{
    const int row = vaSpread1->ActiveRow();
    const int target = index == 1 ? row + 1 : row - 1;
    if (row < 1 || target < 1 || target > vaSpread1->DataRowCnt()) return;
    MarkChanged();
    vaSpread1->SetReDraw(false);
    vaSpread1->MoveActiveRow(index == 1);
    vaSpread1->SetReDraw(true);
    followActiveRow();
}

void Cho_G_Kekka::Command1_Click(int index)
{
    Hourglass wait;
    switch (index) {
    case 0: {
        if (!CheckResults() || !CollectResults()) {
            followActiveRow();
            return;
        }
        // A failed save keeps the grid as typed and 保存 enabled.
        if (!SaveResults()) return;
        const int col = std::max(1, vaSpread1->ActiveCol());
        const int row = vaSpread1->ActiveRow();
        setLoading(true);
        if (LoadResults()) ShowResults();
        setLoading(false);
        setActiveQuietly(col, std::min(std::max(row, 1), vaSpread1->MaxRows()));
        followActiveRow();
        ColourUnitList();
        Command1[0]->setEnabled(false);
        break;
    }
    case 1: close(); break;
    case 2: {
        const int n = vaSpread1->ActiveRow();
        if (n < 1 || n >= vaSpread1->MaxRows()) return;
        if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
        const int64_t key = cellId(vaSpread1->GetText(ColOrder1, n));
        if (key == 0 || DeleteResultRow(kResults, SurveyContext.調査設定ID, QStringLiteral("入力順1"), key)) vaSpread1->RemoveGridRow(n);
        followActiveRow();
        if (vaSpread1->DataRowCnt() == 0) Command1[2]->setEnabled(false);
        ColourUnitList();
        break;
    }
    default: break;
    }
}

}  // namespace fendle
