#include "entry/benthic/BenthicSpecimenRegister.h"

#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GeoLists.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace fendle {

namespace {

using F = Tei_Hyo_Kanri::Field;

// Grid columns of each field (0: the register has none), by register.
constexpr int kImportantCols[F::FieldCount] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                               15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr int kTaxonCols[F::FieldCount] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 14, 15, 11, 12,
                                           13, 16, 17, 18, 19, 20, 0,  22, 23, 0,  0,  21, 24};

struct ColumnInfo {
    F field;
    const char16_t* header;
    double width;
    int importantBytes;  // text limit in CP932 bytes (0: not a plain text cell)
    int taxonBytes;
};
const ColumnInfo kColumns[] = {
    {F::FStorage, u"保管No.", 8, 40, 50},         {F::FSpecimen, u"標本No.", 8, 30, 50},
    {F::FName, u"和名", 16, 160, 60},             {F::FDistrict, u"地区番号", 8, 0, 0},
    {F::FRiver, u"河川名", 10, 0, 0},             {F::FQuadrat, u"コドラート番号", 8, 0, 0},
    {F::FEnvironment, u"調査対象環境区分", 16, 0, 0}, {F::FPlace, u"採集地の地名", 14, 60, 60},
    {F::FLatitude, u"緯度", 10, 50, 50},          {F::FLongitude, u"経度", 10, 50, 50},
    {F::FDate1, u"採集年月日", 11, 0, 0},         {F::FDate2, u"採集終了年月日", 11, 0, 0},
    {F::FCount, u"個体数", 6, 0, 0},              {F::FFemale, u"雌", 5, 0, 0},
    {F::FMale, u"雄", 5, 0, 0},                   {F::FCollector, u"採集者氏名", 12, 0, 0},
    {F::FCollectorOrg, u"採集者所属", 14, 0, 0},  {F::FIdentifier, u"同定者氏名", 12, 0, 0},
    {F::FIdentifierOrg, u"同定者所属", 14, 0, 0}, {F::FIdentDate1, u"同定年月日", 11, 0, 0},
    {F::FIdentDate2, u"同定終了年月日", 11, 0, 0}, {F::FRemarks, u"備考", 16, 50, 50},
    {F::FPlaceInList, u"整列番号", 5, 0, 0},      {F::FLayer, u"目録階層コード", 8, 0, 0},
    {F::FCode, u"種コード", 8, 0, 0},             {F::FForm, u"標本の形式", 12, 60, 50},
    {F::FId, u"標本ID", 6, 0, 0},
};

const QColor kDisplay(128, 255, 255);

int32_t numberValue(const QString& text) { return text.trimmed().isEmpty() ? 0 : static_cast<int32_t>(vb::CLng(Value(text))); }
QString numberText(int32_t v) { return v == 0 ? QString() : QString::number(v); }

}  // namespace

Tei_Hyo_Kanri::Tei_Hyo_Kanri(Register which, QWidget* parent)
    : EntryForm(which == ImportantSpecies ? QStringLiteral("Tei_Hyo_Kanri") : QStringLiteral("Tei_Hyo_Kanri2"),
                which == ImportantSpecies ? QStringLiteral("底生重要種標本管理表") : QStringLiteral("底生標本管理表"), parent),
      which_(which)
{
    table_ = which == ImportantSpecies ? QStringLiteral("T_底生重要種標本管理表") : QStringLiteral("T_底生標本管理表");
    // The written columns: species codes only in the important-species
    // register, 同定年月日2 only there; 分類群 in place of 種名 in the other.
    const bool important = which == ImportantSpecies;
    written_ = {F::FStorage, F::FSpecimen, F::FName, F::FDistrict, F::FQuadrat, F::FEnvironment, F::FPlace, F::FLatitude, F::FLongitude,
                F::FDate1, F::FDate2, F::FCount, F::FMale, F::FFemale, F::FCollector, F::FCollectorOrg, F::FIdentifier,
                F::FIdentifierOrg, F::FIdentDate1, F::FRemarks, F::FForm};
    if (important) written_.insert(written_.end(), {F::FIdentDate2, F::FLayer, F::FCode});
    register_.table = table_;
    register_.idColumn = QStringLiteral("標本ID");
    for (F f : written_) {
        switch (f) {
        case F::FStorage: register_.columns << QStringLiteral("保管番号"); break;
        case F::FSpecimen: register_.columns << QStringLiteral("標本番号"); break;
        case F::FName: register_.columns << (important ? QStringLiteral("種名") : QStringLiteral("分類群")); break;
        case F::FDistrict: register_.columns << QStringLiteral("地区番号") << QStringLiteral("調査地区") << QStringLiteral("河川コード"); break;
        case F::FQuadrat: register_.columns << QStringLiteral("コドラート番号"); break;
        case F::FEnvironment: register_.columns << QStringLiteral("調査対象環境区分コード"); break;
        case F::FPlace: register_.columns << QStringLiteral("採集地の地名"); break;
        case F::FLatitude: register_.columns << QStringLiteral("緯度"); break;
        case F::FLongitude: register_.columns << QStringLiteral("経度"); break;
        case F::FDate1: register_.columns << QStringLiteral("採集年月日1"); break;
        case F::FDate2: register_.columns << QStringLiteral("採集年月日2"); break;
        case F::FCount: register_.columns << QStringLiteral("個体数"); break;
        case F::FMale: register_.columns << QStringLiteral("雄"); break;
        case F::FFemale: register_.columns << QStringLiteral("雌"); break;
        case F::FCollector: register_.columns << QStringLiteral("採集者氏名"); break;
        case F::FCollectorOrg: register_.columns << QStringLiteral("採集者所属"); break;
        case F::FIdentifier: register_.columns << QStringLiteral("同定者氏名"); break;
        case F::FIdentifierOrg: register_.columns << QStringLiteral("同定者所属"); break;
        case F::FIdentDate1: register_.columns << QStringLiteral("同定年月日1"); break;
        case F::FIdentDate2: register_.columns << QStringLiteral("同定年月日2"); break;
        case F::FRemarks: register_.columns << QStringLiteral("備考"); break;
        case F::FForm: register_.columns << QStringLiteral("標本の形式"); break;
        case F::FLayer: register_.columns << QStringLiteral("目録階層コード"); break;
        case F::FCode: register_.columns << QStringLiteral("種コード"); break;
        default: break;
        }
    }
    register_.columns << QStringLiteral("整列番号");
    // The register window leaves the menu marks as they are.
    SetRefreshMenuOnClose(false);
    SetEnterNavigation(false);
    build();
}

int Tei_Hyo_Kanri::Col(Field f) const { return (which_ == ImportantSpecies ? kImportantCols : kTaxonCols)[f]; }

void Tei_Hyo_Kanri::setColumnHidden(Field f, bool hidden)
{
    if (Col(f) == 0) return;
    SS1->SetRow(-1);
    SS1->SetCol(Col(f));
    SS1->SetColHidden(hidden);
}

void Tei_Hyo_Kanri::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2, {0, 1, 2});

    SS1 = new ResultGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    // Only the important-species register takes names from the assistant.
    SS1->SetSpeciesColumn(which_ == ImportantSpecies ? Col(F::FName) : -1);
    SS1->SetAssistTiming(ResultGrid::AssistTiming::AfterMove);
    SS1->FollowLoadingFlag(&loading_);
    SS1->SetMaxCols(ColumnCount());
    SS1->SetMaxRows(1);
    for (const ColumnInfo& info : kColumns) {
        const int c = Col(info.field);
        if (c == 0) continue;
        SS1->SetHeaderText(0, c, QString::fromUtf16(info.header));
        SS1->SetColWidth(c, info.width);
        SS1->SetRow(-1);
        SS1->SetCol(c);
        switch (info.field) {
        case F::FDistrict:
        case F::FEnvironment:
        case F::FCollector:
        case F::FIdentifier: SS1->SetCellType(CellTypeComboEdit); break;
        case F::FRiver:
        case F::FCollectorOrg:
        case F::FIdentifierOrg:
            SS1->SetCellType(CellTypeStaticText);
            SS1->SetLock(true);
            SS1->SetBackColor(kDisplay);
            break;
        case F::FQuadrat:
            SS1->SetCellType(CellTypeInteger);
            SS1->SetTypeNumberMin(-9999);
            SS1->SetTypeNumberMax(9999);
            break;
        case F::FCount:
        case F::FFemale:
        case F::FMale:
            SS1->SetCellType(CellTypeInteger);
            SS1->SetTypeNumberMin(-99999);
            SS1->SetTypeNumberMax(99999);
            break;
        case F::FDate1:
        case F::FDate2:
        case F::FIdentDate1:
        case F::FIdentDate2:
            SS1->SetCellType(CellTypeDate);
            SS1->SetTypeDateMin(QStringLiteral("19500101"));
            SS1->SetTypeDateMax(QStringLiteral("21001231"));
            break;
        case F::FPlaceInList:
        case F::FLayer:
        case F::FCode:
        case F::FId:
            SS1->SetCellType(CellTypeStaticText);
            SS1->SetLock(true);
            SS1->SetColHidden(true);
            break;
        default:
            SS1->SetCellType(CellTypeEdit);
            SS1->SetTypeMaxEditLen(which_ == ImportantSpecies ? info.importantBytes : info.taxonBytes);
            break;
        }
    }
    if (which_ == TaxonGroups) {
        SS1->SetHeaderText(0, Col(F::FName), QStringLiteral("分類群"));
        SS1->SetHeaderText(0, Col(F::FDate2), QStringLiteral("調査終了年月日"));
    }
    root->addWidget(SS1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    const QStringList moveCaptions = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(moveCaptions[i], this);
        Command2[i]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        buttons->addWidget(Command2[i]);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    if (which_ == ImportantSpecies) {
        Command3 = new QPushButton(QStringLiteral("自動取得"), this);
        Command3->setObjectName(QStringLiteral("Command3"));
        buttons->addWidget(Command3);
        connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    }
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    SS1->SetMoveButtons(Command2[0], Command2[1]);

    connect(SS1, &ResultGrid::CellEdited, this, [this](int col, int row) { onChange(col, row); });
    connect(SS1, &SpreadGrid::ComboSelChange, this, [this](int col, int row) {
        if (!loading_) onChange(col, row);
    });
    connect(SS1, &ResultGrid::ActiveRowChanged, this, [this](int, int newRow) {
        if (lastDataRow() > 0) Command1[2]->setEnabled(newRow != SS1->MaxRows());
    });
    resize(1240, 520);
}

void Tei_Hyo_Kanri::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitRegister();
}

void Tei_Hyo_Kanri::ReleaseLists()
{
    lines_.clear();
    districts_.clear();
    staff_.clear();
}

// --------------------------------------------------------------------------
// Load

void Tei_Hyo_Kanri::InitRegister()
{
    const bool was = loading_;
    loading_ = true;
    dam_ = AppConfig.Systemflag == 1;
    ShowProjectHeader(Label2);
    if (dam_) {
        setWindowTitle(which_ == ImportantSpecies ? QStringLiteral("底生重要種標本管理一覧表") : QStringLiteral("底生標本管理一覧表"));
        SS1->SetHeaderText(0, Col(F::FName), QStringLiteral("分類群・種名"));
    }
    for (Field f : {F::FStorage, F::FDate2, F::FIdentDate2}) setColumnHidden(f, true);
    setColumnHidden(F::FRiver, dam_);
    if (which_ == ImportantSpecies) {
        setColumnHidden(F::FIdentDate1, dam_);
    } else {
        for (Field f : {F::FPlace, F::FLatitude, F::FLongitude, F::FCount, F::FFemale, F::FMale, F::FIdentDate1, F::FForm})
            setColumnHidden(f, !dam_);
    }
    SS1->SetHeaderText(0, Col(F::FDate1), QStringLiteral("採集年月日"));
    SS1->SetHeaderText(0, Col(F::FIdentDate1), QStringLiteral("同定年月日"));

    // The environment lists: the river-type categories usable in the edition, and the lake ones.
    riverEnv_.clear();
    lakeEnv_.clear();
    const auto& target = MasterCacheLists.調査対象環境区分マスタ;
    for (int i = 1; i <= UBound(target); ++i)
        if (dam_ ? target[i].利用_ダム底河 : target[i].利用_底)
            riverEnv_.push_back({target[i].水域環境区分コード, target[i].備考 + QStringLiteral("：") + target[i].水域環境区分});
    const auto& lake = MasterCacheLists.底生環境区分マスタ_ダム湖;
    for (int i = 1; i <= UBound(lake); ++i) lakeEnv_.push_back({lake[i].Code, lake[i].Name});

    LoadRegisterStaff(CurrentGyomu.業務コード, staff_);
    QString names;
    for (const RegisterStaff& s : staff_) names += s.氏名 + u'\t';
    for (Field f : {F::FCollector, F::FIdentifier}) {
        SS1->SetRow(-1);
        SS1->SetCol(Col(f));
        SS1->SetTypeComboBoxList(names);
    }
    const bool found = LoadRegisterRows();
    FillRegisterGrid();
    Command1[2]->setEnabled(found);
    SS1->SetActiveCell(Col(F::FSpecimen), 1);
    SS1->FollowActiveRow();
    Command1[0]->setEnabled(false);
    loading_ = was;
}

bool Tei_Hyo_Kanri::LoadRegisterRows()
{
    lines_.clear();
    districts_.clear();
    const Value project(static_cast<int>(SurveyContext.業務コード));
    RecordsetPtr rs;
    try {
        if (OpenRecordset(QStringLiteral("T_底生調査地区"), rs,
                          QStringLiteral("SELECT 地区番号, 調査地区, 河川コード, Flag FROM T_底生調査地区 WHERE 業務コード = ?"), true, kRsReadOnly,
                          {project})) {
            for (; !rs->Eof(); rs->MoveNext())
                districts_.push_back({rs->Fields(0).StrOr(), rs->Fields(1).LngOr(0), rs->Fields(2).LngOr(0), rs->Fields(3).LngOr(0)});
            CloseRecordset(rs);
        }
        if (!OpenRecordset(table_, rs, QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整列番号, 標本ID"), true,
                           kRsReadOnly, {project}))
            return false;
        const bool important = which_ == ImportantSpecies;
        for (; !rs->Eof(); rs->MoveNext()) {
            Line l;
            l.id = static_cast<int64_t>(rs->Fields(QStringLiteral("標本ID")).Value().rawNumber());
            auto text = [&](const char16_t* name) { return rs->Fields(QString::fromUtf16(name)).StrOr(); };
            auto number = [&](const char16_t* name) { return numberText(rs->Fields(QString::fromUtf16(name)).LngOr(0)); };
            auto date = [&](const char16_t* name) { return RegisterDateText(rs->Fields(QString::fromUtf16(name)).Value()); };
            l.values[F::FStorage] = text(u"保管番号");
            l.values[F::FSpecimen] = text(u"標本番号");
            l.values[F::FName] = text(important ? u"種名" : u"分類群");
            l.values[F::FDistrict] = text(u"地区番号");
            l.hasDistrict = !rs->Fields(QStringLiteral("調査地区")).IsNull();
            l.調査地区 = rs->Fields(QStringLiteral("調査地区")).LngOr(0);
            l.values[F::FQuadrat] = number(u"コドラート番号");
            l.values[F::FEnvironment] = QString::number(rs->Fields(QStringLiteral("調査対象環境区分コード")).LngOr(0));
            l.values[F::FPlace] = text(u"採集地の地名");
            l.values[F::FLatitude] = text(u"緯度");
            l.values[F::FLongitude] = text(u"経度");
            l.values[F::FDate1] = date(u"採集年月日1");
            l.values[F::FDate2] = date(u"採集年月日2");
            l.values[F::FCount] = number(u"個体数");
            l.values[F::FFemale] = number(u"雌");
            l.values[F::FMale] = number(u"雄");
            l.values[F::FCollector] = text(u"採集者氏名");
            l.values[F::FCollectorOrg] = text(u"採集者所属");
            l.values[F::FIdentifier] = text(u"同定者氏名");
            l.values[F::FIdentifierOrg] = text(u"同定者所属");
            l.values[F::FIdentDate1] = date(u"同定年月日1");
            if (important) {
                l.values[F::FIdentDate2] = date(u"同定年月日2");
                l.values[F::FLayer] = QString::number(rs->Fields(QStringLiteral("目録階層コード")).LngOr(-1));
                const int32_t code = rs->Fields(QStringLiteral("種コード")).LngOr(0);
                l.values[F::FCode] = code == 0 ? QString() : QString::number(code);
            }
            l.values[F::FRemarks] = text(u"備考");
            l.values[F::FForm] = text(u"標本の形式");
            l.values[F::FPlaceInList] = QString::number(lines_.size() + 1);
            lines_.push_back(l);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
    return !lines_.empty();
}

void Tei_Hyo_Kanri::setEnvironmentList(int row, bool lake)
{
    QString list;
    for (const EnvironmentEntry& e : lake ? lakeEnv_ : riverEnv_) list += e.text + u'\t';
    SS1->SetRow(row);
    SS1->SetCol(Col(F::FEnvironment));
    SS1->SetTypeComboBoxList(list);
}

const Tei_Hyo_Kanri::DistrictEntry* Tei_Hyo_Kanri::districtOf(int row) const
{
    const QString number = SS1->GetText(Col(F::FDistrict), row);
    if (number.isEmpty()) return nullptr;
    for (const DistrictEntry& d : districts_)
        if (d.地区番号 == number) return &d;
    return nullptr;
}

void Tei_Hyo_Kanri::FillRegisterGrid()
{
    const bool was = loading_;
    loading_ = true;
    SS1->SetReDraw(false);
    SS1->SetMaxRows(0);
    SS1->SetMaxRows(static_cast<int>(lines_.size()) + 1);
    QString districtList;
    for (const DistrictEntry& d : districts_) districtList += d.地区番号 + u'\t';
    SS1->SetRow(-1);
    SS1->SetCol(Col(F::FDistrict));
    SS1->SetTypeComboBoxList(districtList);
    for (int r = 1; r <= SS1->MaxRows(); ++r) setEnvironmentList(r, false);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const Line& l = lines_[i];
        for (const ColumnInfo& info : kColumns) {
            const int c = Col(info.field);
            if (c == 0 || info.field == F::FRiver || info.field == F::FEnvironment || info.field == F::FId) continue;
            SS1->SetText(c, r, l.values[info.field]);
        }
        SS1->SetText(Col(F::FId), r, l.id > 0 ? QString::number(l.id) : QString());
        // The district of the stored key: its river and its kind's environment list.
        const DistrictEntry* d = nullptr;
        if (l.hasDistrict)
            for (const DistrictEntry& e : districts_)
                if (e.調査地区 == l.調査地区 && !d) d = &e;
        QString river;
        if (d && d->河川コード != 0) GetRiverName(d->河川コード, river);
        SS1->SetText(Col(F::FRiver), r, river);
        // A district no longer listed takes the river-type list.
        const bool lake = d && d->Flag != 0;
        setEnvironmentList(r, lake);
        const int32_t code = numberValue(l.values[F::FEnvironment]);
        for (const EnvironmentEntry& e : lake ? lakeEnv_ : riverEnv_)
            if (e.code == code) {
                SS1->SetText(Col(F::FEnvironment), r, e.text);
                break;
            }
    }
    SS1->SetReDraw(true);
    loading_ = was;
}

// --------------------------------------------------------------------------
// Changes

bool Tei_Hyo_Kanri::rowHasData(int row) const
{
    for (const ColumnInfo& info : kColumns) {
        const int c = Col(info.field);
        if (c == 0 || SS1->IsColHidden(c) || info.field == F::FRiver || info.field == F::FCollectorOrg || info.field == F::FIdentifierOrg) continue;
        if (!SS1->GetText(c, row).isEmpty()) return true;
    }
    return false;
}

int Tei_Hyo_Kanri::lastDataRow() const { return LastRowWhere(SS1, [this](int32_t r) { return rowHasData(r); }); }

void Tei_Hyo_Kanri::followDistrict(int row, bool emptyEnvironment)
{
    const DistrictEntry* d = districtOf(row);
    if (!d) {
        SS1->SetText(Col(F::FRiver), row, QString());
    } else {
        for (size_t i = 1; i < RiverList.size(); ++i)
            if (RiverList[i].河川Index == d->河川コード) {
                SS1->SetText(Col(F::FRiver), row, RiverList[i].河川名);
                break;
            }
    }
    setEnvironmentList(row, d && d->Flag != 0);
    if (emptyEnvironment) SS1->SetText(Col(F::FEnvironment), row, QString());
}

void Tei_Hyo_Kanri::onChange(int col, int row)
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    const bool was = loading_;
    loading_ = true;
    if (col == Col(F::FDistrict)) {
        followDistrict(row, true);
    } else if (col == Col(F::FCollector) || col == Col(F::FIdentifier)) {
        const QString name = SS1->GetText(col, row);
        QString org;
        for (const RegisterStaff& s : staff_)
            if (s.氏名 == name) {
                org = s.所属;
                break;
            }
        SS1->SetText(col + 1, row, org);
    }
    // The spare line below the last one gets its environment list too.
    if (row + 1 == SS1->MaxRows()) setEnvironmentList(SS1->MaxRows(), false);
    loading_ = was;
}

// --------------------------------------------------------------------------
// 自動取得

bool Tei_Hyo_Kanri::FetchResultSpecies()
{
    Hourglass wait;
    QStringList names;
    try {
        // The results of the river-type districts, as the register always read them.
        if (!ReadResultSpeciesNames({QStringLiteral("T_底生調査結果")}, QStringLiteral("T_底生調査設定"), SurveyContext.業務コード, names) ||
            names.isEmpty())
            return false;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    lines_.clear();
    for (const QString& name : names) {
        Line l;
        l.values[F::FName] = name;
        lines_.push_back(l);
    }
    FillRegisterGrid();
    return true;
}

void Tei_Hyo_Kanri::Command3_Click()
{
    if (!FetchResultSpecies()) return;
    Command1[2]->setEnabled(true);
    Command1[0]->setEnabled(true);
}

// --------------------------------------------------------------------------
// Save

bool Tei_Hyo_Kanri::CheckRegisterRows()
{
    const int last = lastDataRow();
    auto dateRequired = [this](int c, int r) {
        if (SS1->GetText(c, r).isEmpty()) {
            ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
            FocusGridCell(SS1, c, r);
            return false;
        }
        return CheckGridDateCell(SS1, c, r, false);
    };
    for (int r = 1; r <= last; ++r) {
        for (Field f : {F::FSpecimen, F::FName, F::FDistrict})
            if (!CheckGridTextLength(SS1, Col(f), r, true)) return false;
        if (!dateRequired(Col(F::FDate1), r)) return false;
        // The staff cells take typed names too: a name is required, chosen or typed.
        if (!CheckGridTextLength(SS1, Col(F::FCollector), r, true) || !CheckGridTextLength(SS1, Col(F::FIdentifier), r, true)) return false;
        if (which_ == ImportantSpecies && !dam_ && !dateRequired(Col(F::FIdentDate1), r)) return false;
        // The other date cells: empty, or a date within the range.
        for (Field f : {F::FDate2, F::FIdentDate1, F::FIdentDate2})
            if (Col(f) != 0 && !CheckGridDateCell(SS1, Col(f), r, false)) return false;
    }
    return true;
}

bool Tei_Hyo_Kanri::SaveRegisterRows()
{
    const Value project(static_cast<int>(SurveyContext.業務コード));
    const int last = lastDataRow();
    // Identities still shown in the grid (also on lines emptied since) keep their stored row.
    std::set<int64_t> shown, taken;
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        if (const int64_t id = SS1->GetText(Col(F::FId), r).toLongLong(); id > 0) shown.insert(id);
    std::vector<RegisterRow> rows;
    try {
        for (int r = 1; r <= last; ++r) {
            RegisterRow row;
            const int64_t id = SS1->GetText(Col(F::FId), r).toLongLong();
            // A stored identity belongs to one line; a second line showing it is new.
            if (id > 0 && taken.insert(id).second) row.id = id;
            const DistrictEntry* d = districtOf(r);
            for (F f : written_) {
                const QString text = SS1->GetText(Col(f), r);
                switch (f) {
                case F::FDistrict:
                    row.values.push_back(TextOrNull(text));
                    row.values.push_back(d ? Value(static_cast<int>(d->調査地区)) : Value());
                    row.values.push_back(d && d->河川コード != 0 ? Value(static_cast<int>(d->河川コード)) : Value());
                    break;
                case F::FEnvironment: {
                    int32_t code = 0;
                    if (d && d->Flag != 0) {
                        for (const EnvironmentEntry& e : lakeEnv_)
                            if (e.text == text) code = e.code;
                    } else {
                        for (const EnvironmentEntry& e : riverEnv_)
                            if (e.text == text) code = e.code;
                    }
                    row.values.push_back(Value(static_cast<int>(code)));
                    break;
                }
                case F::FQuadrat:
                case F::FCount:
                case F::FMale:
                case F::FFemale: row.values.push_back(Value(static_cast<int>(numberValue(text)))); break;
                case F::FDate1:
                case F::FDate2:
                case F::FIdentDate1:
                case F::FIdentDate2: row.values.push_back(RegisterDateValue(text)); break;
                case F::FLayer: row.values.push_back(text.isEmpty() || numberValue(text) == -1 ? Value() : Value(static_cast<int>(numberValue(text)))); break;
                case F::FCode: row.values.push_back(numberValue(text) == 0 ? Value() : Value(static_cast<int>(numberValue(text)))); break;
                default: row.values.push_back(TextOrNull(text)); break;
                }
            }
            row.values.push_back(Value(r));
            rows.push_back(row);
        }
        WorkspaceTransaction tx;
        tx.require();
        WriteRegister(register_, project, rows, shown);
        if (!MarkTableUpdated(table_, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    const bool was = loading_;
    loading_ = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        SS1->SetText(Col(F::FPlaceInList), r, QString::number(r));
        SS1->SetText(Col(F::FId), r, QString::number(rows[i].id));
    }
    loading_ = was;
    Command1[0]->setEnabled(false);
    return true;
}

// --------------------------------------------------------------------------
// Row delete and moves

void Tei_Hyo_Kanri::removeGridRow(int row)
{
    const bool was = loading_;
    loading_ = true;
    SS1->RemoveGridRow(row);
    SS1->SetMaxRows(lastDataRow() + 1);
    const int spare = SS1->MaxRows();
    for (int c = 1; c <= ColumnCount(); ++c) SS1->SetText(c, spare, QString());
    setEnvironmentList(spare, false);
    SS1->SetActiveCell(Col(F::FSpecimen), std::min(row, spare));
    loading_ = was;
}

bool Tei_Hyo_Kanri::deleteLine()
{
    const int r = SS1->ActiveRow();
    if (r < 1) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int last = lastDataRow();
    const int64_t id = SS1->GetText(Col(F::FId), r).toLongLong();
    // The line's own stored row, by its identity.
    if (id > 0 && !DeleteRegisterRow(register_, Value(static_cast<int>(SurveyContext.業務コード)), id)) return false;
    if (r == last) Command1[2]->setEnabled(false);
    if (last == 1 && SS1->MaxRows() == 2) Command1[0]->setEnabled(false);
    removeGridRow(r);
    if (!rowHasData(SS1->ActiveRow())) Command1[2]->setEnabled(false);
    SS1->FollowActiveRow();
    return true;
}

void Tei_Hyo_Kanri::Command1_Click(int index)
{
    switch (index) {
    case 0:
        SS1->SetEditMode(false);
        if (!CheckRegisterRows()) {
            Command1[2]->setEnabled(rowHasData(SS1->ActiveRow()));
            break;
        }
        SaveRegisterRows();
        break;
    case 1: close(); break;
    case 2: deleteLine(); break;
    default: break;
    }
}

void Tei_Hyo_Kanri::Command2_Click(int index)
{
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(rowHasData(SS1->ActiveRow()));
    const bool was = loading_;
    loading_ = true;
    // The environment lists travel with their lines.
    const int row = SS1->ActiveRow();
    const int target = index == 1 ? row + 1 : row - 1;
    SS1->MoveActiveRow(index == 1);
    for (int r : {row, target})
        if (r >= 1 && r <= SS1->MaxRows()) {
            const QString env = SS1->GetText(Col(F::FEnvironment), r);
            followDistrict(r, false);
            SS1->SetText(Col(F::FEnvironment), r, env);
        }
    loading_ = was;
}

}  // namespace fendle
