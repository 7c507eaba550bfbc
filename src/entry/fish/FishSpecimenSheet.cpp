#include "entry/fish/FishSpecimenSheet.h"

#include "entry/common/FormHeader.h"
#include "entry/common/SpecimenRegister.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GeoLists.h"
#include "foundation/GridOps.h"
#include "foundation/InputAssist.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace fendle {

namespace {

const QString kTable = QStringLiteral("T_魚類標本管理表");
// The columns a save writes, in the order of a row's values.
const RegisterTable kRegister{kTable, QStringLiteral("標本ID"),
                              {QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("保管番号"), QStringLiteral("標本番号"),
                               QStringLiteral("種名"), QStringLiteral("地区番号"), QStringLiteral("調査地区"), QStringLiteral("河川コード"),
                               QStringLiteral("採集地の地名"), QStringLiteral("緯度"), QStringLiteral("経度"), QStringLiteral("採集年月日1"),
                               QStringLiteral("採集年月日2"), QStringLiteral("個体数"), QStringLiteral("雄"), QStringLiteral("雌"),
                               QStringLiteral("採集者氏名"), QStringLiteral("採集者所属"), QStringLiteral("同定者氏名"), QStringLiteral("同定者所属"),
                               QStringLiteral("同定年月日1"), QStringLiteral("同定年月日2"), QStringLiteral("備考"), QStringLiteral("標本の形式"),
                               QStringLiteral("整列番号")}};
const QString kResultTable = QStringLiteral("T_魚類調査結果");
const QString kLakeResultTable = QStringLiteral("T_魚類調査結果_ダム湖");
const QString kSettingTable = QStringLiteral("T_魚類調査設定");

// A stored date as the grid shows it.
QString dateText(const Value& v)
{
    if (v.isNull() || v.isEmpty()) return QString();
    if (v.isDate()) return v.rawDate().date().toString(QStringLiteral("yyyy/MM/dd"));
    return vb::Format(v, QStringLiteral("yyyy/mm/dd"));
}

// A date text of the grid as the value stored: Null when empty.
Value dateValue(const QString& text)
{
    if (text.isEmpty()) return Value();
    QDate d = QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
    if (!d.isValid()) d = QDate::fromString(text, QStringLiteral("yyyy/M/d"));
    if (!d.isValid()) throw VbError(13, QStringLiteral("日付を読めません: ") + text);
    return Value(QDateTime(d, QTime(0, 0)));
}

// A count cell: an empty cell is 0.
int32_t countValue(const QString& text) { return text.isEmpty() ? 0 : static_cast<int32_t>(vb::CLng(Value(text))); }
QString countText(int32_t v) { return v == 0 ? QString() : QString::number(v); }

}  // namespace

Gyo_Hyo_Kanri::Gyo_Hyo_Kanri(QWidget* parent) : EntryForm(QStringLiteral("Gyo_Hyo_Kanri"), QStringLiteral("魚類標本管理表"), parent)
{
    // The register window leaves the menu marks as they are.
    SetRefreshMenuOnClose(false);
    build();
}

void Gyo_Hyo_Kanri::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2, {0, 1, 2});

    SS1 = new ResultGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetSpeciesColumn(ColSpecies);
    // The picker comes once the move into the species column is done.
    SS1->SetAssistTiming(ResultGrid::AssistTiming::AfterMove);
    SS1->FollowLoadingFlag(&loading_);
    SS1->SetMaxCols(ColId);
    SS1->SetMaxRows(1);
    const QStringList headers = {
        QStringLiteral("保管No."),      QStringLiteral("標本No."),      QStringLiteral("和名"),           QStringLiteral("地区番号"),
        QStringLiteral("河川名"),       QStringLiteral("捕獲地の地名"), QStringLiteral("緯度"),           QStringLiteral("経度"),
        QStringLiteral("捕獲開始年月日"), QStringLiteral("捕獲終了年月日"), QStringLiteral("個体数"),     QStringLiteral("雌"),
        QStringLiteral("雄"),           QStringLiteral("捕獲者氏名"),   QStringLiteral("捕獲者所属"),     QStringLiteral("同定者氏名"),
        QStringLiteral("同定者所属"),   QStringLiteral("同定開始年月日"), QStringLiteral("同定終了年月日"), QStringLiteral("備考"),
        QStringLiteral("整列番号"),     QStringLiteral("目録階層コード"), QStringLiteral("種コード"),     QStringLiteral("標本の形式"),
        QStringLiteral("標本ID")};
    const double widths[ColId] = {8, 8, 16, 8, 10, 14, 10, 10, 12, 12, 6, 5, 5, 12, 14, 12, 14, 12, 12, 16, 5, 8, 8, 12, 6};
    // Text limits in CP932 bytes; 0 for cells that are no text cells.
    const int lengths[ColId] = {30, 30, 160, 0, 0, 60, 50, 50, 10, 10, 0, 0, 0, 0, 0, 0, 0, 10, 10, 50, 0, 0, 0, 60, 0};
    for (int c = 1; c <= ColId; ++c) {
        SS1->SetHeaderText(0, c, headers[c - 1]);
        SS1->SetColWidth(c, widths[c - 1]);
        SS1->SetRow(-1);
        SS1->SetCol(c);
        switch (c) {
        case ColDistrict:
        case ColCollector:
        case ColIdentifier: SS1->SetCellType(CellTypeComboBox); break;
        case ColRiver:
        case ColCollectorOrg:
        case ColIdentifierOrg:
            SS1->SetCellType(CellTypeStaticText);
            SS1->SetLock(true);
            break;
        case ColCount:
        case ColFemale:
        case ColMale:
            SS1->SetCellType(CellTypeInteger);
            SS1->SetTypeNumberMin(-99999);
            SS1->SetTypeNumberMax(99999);
            break;
        case ColPlaceInList:
        case ColLayer:
        case ColCode:
        case ColId:
            SS1->SetCellType(CellTypeStaticText);
            SS1->SetLock(true);
            SS1->SetColHidden(true);
            break;
        default:
            SS1->SetCellType(CellTypeEdit);
            SS1->SetTypeMaxEditLen(lengths[c - 1]);
            break;
        }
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
    Command3 = new QPushButton(QStringLiteral("自動取得"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    buttons->addWidget(Command3);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    SS1->SetMoveButtons(Command2[0], Command2[1]);

    connect(SS1, &ResultGrid::CellEdited, this, [this](int col, int row) { onChange(col, row); });
    connect(SS1, &SpreadGrid::ComboSelChange, this, [this](int col, int row) {
        if (!loading_) fillFromChoice(col, row);
    });
    connect(SS1, &ResultGrid::ActiveRowChanged, this, [this](int, int newRow) {
        if (lastDataRow() > 0) Command1[2]->setEnabled(newRow != SS1->MaxRows());
    });
    resize(1200, 520);
}

void Gyo_Hyo_Kanri::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    loading_ = true;
    InitHyohonForm();
    loading_ = false;
}

void Gyo_Hyo_Kanri::ReleaseLists()
{
    register_.clear();
    pending_.clear();
    districts_.clear();
    staff_.clear();
}

void Gyo_Hyo_Kanri::InitHyohonForm()
{
    const bool wasLoading = loading_;
    loading_ = true;
    ShowProjectHeader(Label2);
    const bool dam = AppConfig.Systemflag == 1;
    if (dam) {
        setWindowTitle(QStringLiteral("魚類標本管理一覧表"));
        SS1->SetHeaderText(0, ColSpecies, QStringLiteral("分類群・種名"));
    }
    for (int c : {int(ColCatchDateEnd), int(ColIdentDateEnd)}) {
        SS1->SetRow(-1);
        SS1->SetCol(c);
        SS1->SetColHidden(true);
    }
    SS1->SetHeaderText(0, ColCatchDate, QStringLiteral("捕獲年月日"));
    SS1->SetHeaderText(0, ColIdentDate, QStringLiteral("同定年月日"));
    if (dam)
        for (int c : {int(ColStorage), int(ColRiver)}) {
            SS1->SetRow(-1);
            SS1->SetCol(c);
            SS1->SetColHidden(true);
        }
    loadStaff();
    if (!staff_.empty()) SetStaffLists();
    if (LoadHyohonData()) {
        ShowHyohonData();
        Command1[2]->setEnabled(true);
    } else {
        SS1->SetMaxRows(0);
        SS1->SetMaxRows(1);
        setDistrictList();
        SS1->SetActiveCell(ColSpecimen, 1);
        Command1[2]->setEnabled(false);
    }
    SS1->FollowActiveRow();
    Command1[0]->setEnabled(false);
    edited_ = false;
    loading_ = wasLoading;
}

void Gyo_Hyo_Kanri::loadStaff()
{
    staff_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(QStringLiteral("T_調査担当者"), rs,
                           QStringLiteral("SELECT 氏名, 所属 FROM T_調査担当者 WHERE 業務コード = ? ORDER BY 整列番号"), false, kRsReadOnly,
                           {Value(static_cast<int>(CurrentGyomu.業務コード))}))
            return;
        for (; !rs->Eof(); rs->MoveNext())
            staff_.push_back({rs->Fields(QStringLiteral("氏名")).StrOr(), rs->Fields(QStringLiteral("所属")).StrOr()});
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
}

bool Gyo_Hyo_Kanri::SetStaffLists()
{
    QString list;
    for (const StaffEntry& s : staff_) list += s.氏名 + u'\t';
    for (int c : {int(ColCollector), int(ColIdentifier)}) {
        SS1->SetRow(-1);
        SS1->SetCol(c);
        SS1->SetCellType(CellTypeComboBox);
        SS1->SetTypeComboBoxList(list);
    }
    return true;
}

void Gyo_Hyo_Kanri::setDistrictList()
{
    QString list;
    for (const DistrictEntry& d : districts_) list += d.地区番号 + u'\t';
    SS1->SetRow(-1);
    SS1->SetCol(ColDistrict);
    SS1->SetCellType(CellTypeComboBox);
    SS1->SetTypeComboBoxList(list);
}

bool Gyo_Hyo_Kanri::LoadHyohonData()
{
    register_.clear();
    districts_.clear();
    const Value project(static_cast<int>(SurveyContext.業務コード));
    bool found = false;
    RecordsetPtr rs;
    try {
        if (OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM ") + kTable + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整列番号, 標本ID"), true,
                          kRsReadOnly, {project})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                HyohonRow h;
                h.id = static_cast<int64_t>(rs->Fields(QStringLiteral("標本ID")).Value().rawNumber());
                h.保管番号 = rs->Fields(QStringLiteral("保管番号")).StrOr();
                h.標本番号 = rs->Fields(QStringLiteral("標本番号")).StrOr();
                h.目録階層コード = rs->Fields(QStringLiteral("目録階層コード")).LngOr(-1);
                h.種コード = rs->Fields(QStringLiteral("種コード")).LngOr(0);
                h.種名 = rs->Fields(QStringLiteral("種名")).Str();  // a row without a species name is damaged
                h.地区番号 = rs->Fields(QStringLiteral("地区番号")).StrOr(QStringLiteral("0"));
                h.districtChosen = !rs->Fields(QStringLiteral("調査地区")).IsNull();
                h.調査地区 = rs->Fields(QStringLiteral("調査地区")).LngOr(0);
                h.河川コード = rs->Fields(QStringLiteral("河川コード")).LngOr(0);
                h.採集地の地名 = rs->Fields(QStringLiteral("採集地の地名")).StrOr();
                h.緯度 = rs->Fields(QStringLiteral("緯度")).StrOr();
                h.経度 = rs->Fields(QStringLiteral("経度")).StrOr();
                h.採集年月日1 = dateText(rs->Fields(QStringLiteral("採集年月日1")).Value());
                h.採集年月日2 = dateText(rs->Fields(QStringLiteral("採集年月日2")).Value());
                h.個体数 = rs->Fields(QStringLiteral("個体数")).LngOr(0);
                h.雄 = rs->Fields(QStringLiteral("雄")).LngOr(0);
                h.雌 = rs->Fields(QStringLiteral("雌")).LngOr(0);
                h.採集者氏名 = rs->Fields(QStringLiteral("採集者氏名")).StrOr();
                h.採集者所属 = rs->Fields(QStringLiteral("採集者所属")).StrOr();
                h.同定者氏名 = rs->Fields(QStringLiteral("同定者氏名")).StrOr();
                h.同定者所属 = rs->Fields(QStringLiteral("同定者所属")).StrOr();
                h.同定年月日1 = dateText(rs->Fields(QStringLiteral("同定年月日1")).Value());
                h.同定年月日2 = dateText(rs->Fields(QStringLiteral("同定年月日2")).Value());
                h.備考 = rs->Fields(QStringLiteral("備考")).StrOr();
                h.標本の形式 = rs->Fields(QStringLiteral("標本の形式")).StrOr();
                h.place = static_cast<int>(register_.size()) + 1;
                register_.push_back(h);
            }
            found = !register_.empty();
            CloseRecordset(rs);
        }
        if (OpenRecordset(QStringLiteral("T_魚類調査地区"), rs, QStringLiteral("SELECT 地区番号, 調査地区, 河川コード FROM T_魚類調査地区 WHERE 業務コード = ?"),
                          true, kRsReadOnly, {project})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                DistrictEntry d;
                d.地区番号 = rs->Fields(QStringLiteral("地区番号")).Str();
                d.調査地区 = rs->Fields(QStringLiteral("調査地区")).LngOr(0);
                d.河川コード = rs->Fields(QStringLiteral("河川コード")).LngOr(0);
                districts_.push_back(d);
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
    return found;
}

void Gyo_Hyo_Kanri::ShowHyohonData()
{
    const bool wasLoading = loading_;
    loading_ = true;
    SS1->SetReDraw(false);
    SS1->SetMaxRows(0);
    SS1->SetMaxRows(static_cast<int>(register_.size()) + 1);
    setDistrictList();
    try {
        for (size_t i = 0; i < register_.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const HyohonRow& h = register_[i];
            SS1->SetText(ColStorage, r, h.保管番号);
            SS1->SetText(ColSpecimen, r, h.標本番号);
            SS1->SetText(ColLayer, r, h.目録階層コード == -1 ? QString() : QString::number(h.目録階層コード));
            SS1->SetText(ColCode, r, h.種コード == 0 ? QString() : QString::number(h.種コード));
            SS1->SetText(ColSpecies, r, h.種名);
            int district = -1;
            if (h.districtChosen)
                for (size_t d = 0; d < districts_.size() && district < 0; ++d)
                    if (districts_[d].調査地区 == h.調査地区) district = static_cast<int>(d);
            SS1->SetRow(r);
            SS1->SetCol(ColDistrict);
            SS1->SetTypeComboBoxCurSel(district);
            QString river;
            if (h.河川コード != 0) GetRiverName(h.河川コード, river);
            SS1->SetText(ColRiver, r, river);
            SS1->SetText(ColPlace, r, h.採集地の地名);
            SS1->SetText(ColLatitude, r, h.緯度);
            SS1->SetText(ColLongitude, r, h.経度);
            SS1->SetText(ColCatchDate, r, h.採集年月日1);
            SS1->SetText(ColCatchDateEnd, r, h.採集年月日2);
            SS1->SetText(ColIdentDate, r, h.同定年月日1);
            SS1->SetText(ColIdentDateEnd, r, h.同定年月日2);
            SS1->SetText(ColCount, r, countText(h.個体数));
            SS1->SetText(ColMale, r, countText(h.雄));
            SS1->SetText(ColFemale, r, countText(h.雌));
            SS1->SetText(ColCollector, r, h.採集者氏名);
            SS1->SetText(ColCollectorOrg, r, h.採集者所属);
            SS1->SetText(ColIdentifier, r, h.同定者氏名);
            SS1->SetText(ColIdentifierOrg, r, h.同定者所属);
            SS1->SetText(ColRemarks, r, h.備考);
            SS1->SetText(ColPlaceInList, r, h.place > 0 ? QString::number(h.place) : QString());
            SS1->SetText(ColForm, r, h.標本の形式);
            SS1->SetText(ColId, r, h.id > 0 ? QString::number(h.id) : QString());
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
    }
    SS1->SetActiveCell(ColSpecimen, 1);
    SS1->SetReDraw(true);
    SS1->FollowActiveRow();
    loading_ = wasLoading;
}

bool Gyo_Hyo_Kanri::rowHasData(int row) const
{
    for (int c = ColStorage; c <= ColForm; ++c) {
        if (c == ColPlaceInList || c == ColLayer || c == ColCode || c == ColRiver) continue;
        if (!SS1->GetText(c, row).isEmpty()) return true;
    }
    return false;
}

int Gyo_Hyo_Kanri::lastDataRow() const { return LastRowWhere(SS1, [this](int32_t r) { return rowHasData(r); }); }

void Gyo_Hyo_Kanri::MarkEdited()
{
    edited_ = true;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(rowHasData(SS1->ActiveRow()));
}

void Gyo_Hyo_Kanri::onChange(int col, int row)
{
    if (loading_) return;
    edited_ = true;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    fillFromChoice(col, row);
}

void Gyo_Hyo_Kanri::fillFromChoice(int col, int row)
{
    if (col == ColDistrict) {
        const int sel = SS1->ComboCurSelAt(ColDistrict, row);
        if (sel < 0 || sel >= static_cast<int>(districts_.size())) return;
        const int32_t code = districts_[static_cast<size_t>(sel)].河川コード;
        for (size_t i = 1; i < RiverList.size(); ++i)
            if (RiverList[i].河川Index == code) {
                SS1->SetText(ColRiver, row, RiverList[i].河川名);
                return;
            }
        // a river outside the project's list leaves column 5 as it is
    } else if (col == ColCollector || col == ColIdentifier) {
        const int sel = SS1->ComboCurSelAt(col, row);
        if (sel < 0 || sel >= static_cast<int>(staff_.size())) return;
        SS1->SetText(col + 1, row, staff_[static_cast<size_t>(sel)].所属);
    }
}

void Gyo_Hyo_Kanri::OfferAssist(int row, bool sendEscape) { SS1->OfferAssist(row, sendEscape); }

void Gyo_Hyo_Kanri::ClearRegister()
{
    const bool wasLoading = loading_;
    loading_ = true;
    SS1->SetMaxRows(0);
    loading_ = wasLoading;
    register_.clear();
}

bool Gyo_Hyo_Kanri::CollectSpecies()
{
    Hourglass wait;
    // The species of the project's fish results (dam edition: the lake results too), one row per name.
    QStringList tables = {kResultTable};
    if (AppConfig.Systemflag == 1) tables << kLakeResultTable;
    QStringList names;
    try {
        if (!ReadResultSpeciesNames(tables, kSettingTable, SurveyContext.業務コード, names) || names.isEmpty()) return false;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    ClearRegister();
    for (const QString& name : names) {
        HyohonRow h;
        h.種名 = name;
        register_.push_back(h);
    }
    return true;
}

void Gyo_Hyo_Kanri::Command3_Click()
{
    if (!CollectSpecies()) return;
    ShowHyohonData();
    Command1[2]->setEnabled(true);
    Command1[0]->setEnabled(true);
    edited_ = true;
}

bool Gyo_Hyo_Kanri::CheckHyohonGrid()
{
    const bool river = AppConfig.Systemflag != 1;
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        if (river && !CheckGridTextLength(SS1, ColStorage, r, true)) return false;
        for (int c : {int(ColSpecimen), int(ColSpecies), int(ColDistrict)})
            if (!CheckGridTextLength(SS1, c, r, true)) return false;
        for (int c : {int(ColCatchDate), int(ColIdentDate)}) {
            if (SS1->GetText(c, r).isEmpty()) {
                ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
                FocusGridCell(SS1, c, r);
                return false;
            }
            if (!CheckGridDateCell(SS1, c, r, false)) return false;
        }
        if (!CheckGridRequired(SS1, ColCollector, r) || !CheckGridRequired(SS1, ColIdentifier, r)) return false;
        if (!CheckGridPeriod(SS1, r, ColIdentDate, true, ColIdentDateEnd, false, true)) return false;
    }
    return true;
}

bool Gyo_Hyo_Kanri::ReadHyohonGrid()
{
    std::vector<HyohonRow> read;
    std::set<int64_t> taken;
    const int last = lastDataRow();
    try {
        for (int r = 1; r <= last; ++r) {
            HyohonRow h;
            const int64_t id = SS1->GetText(ColId, r).toLongLong();
            // A stored identity belongs to one grid row; a second row showing it is new.
            if (id > 0 && taken.insert(id).second) h.id = id;
            h.保管番号 = SS1->GetText(ColStorage, r);
            h.標本番号 = SS1->GetText(ColSpecimen, r);
            const QString layer = SS1->GetText(ColLayer, r), code = SS1->GetText(ColCode, r);
            h.目録階層コード = layer.isEmpty() ? -1 : static_cast<int32_t>(vb::CLng(Value(layer)));
            h.種コード = code.isEmpty() ? 0 : static_cast<int32_t>(vb::CLng(Value(code)));
            h.種名 = SS1->GetText(ColSpecies, r);
            h.地区番号 = SS1->GetText(ColDistrict, r);
            const int sel = SS1->ComboCurSelAt(ColDistrict, r);
            if (sel >= 0 && sel < static_cast<int>(districts_.size())) {
                h.districtChosen = true;
                h.調査地区 = districts_[static_cast<size_t>(sel)].調査地区;
                h.河川コード = districts_[static_cast<size_t>(sel)].河川コード;
            }
            h.採集地の地名 = SS1->GetText(ColPlace, r);
            h.緯度 = SS1->GetText(ColLatitude, r);
            h.経度 = SS1->GetText(ColLongitude, r);
            h.採集年月日1 = SS1->GetText(ColCatchDate, r);
            h.採集年月日2 = SS1->GetText(ColCatchDateEnd, r);
            h.同定年月日1 = SS1->GetText(ColIdentDate, r);
            h.同定年月日2 = SS1->GetText(ColIdentDateEnd, r);
            h.個体数 = countValue(SS1->GetText(ColCount, r));
            h.雄 = countValue(SS1->GetText(ColMale, r));
            h.雌 = countValue(SS1->GetText(ColFemale, r));
            h.採集者氏名 = SS1->GetText(ColCollector, r);
            h.採集者所属 = SS1->GetText(ColCollectorOrg, r);
            h.同定者氏名 = SS1->GetText(ColIdentifier, r);
            h.同定者所属 = SS1->GetText(ColIdentifierOrg, r);
            h.備考 = SS1->GetText(ColRemarks, r);
            h.標本の形式 = SS1->GetText(ColForm, r);
            h.gridRow = r;
            h.place = static_cast<int>(read.size()) + 1;
            read.push_back(h);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    pending_ = read;
    return true;
}

bool Gyo_Hyo_Kanri::SaveHyohonData()
{
    const Value project(static_cast<int>(SurveyContext.業務コード));
    std::vector<HyohonRow> saved = pending_;
    // Identities still shown in the grid (also on rows emptied since) keep their stored row.
    std::set<int64_t> shown;
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        if (const int64_t id = SS1->GetText(ColId, r).toLongLong(); id > 0) shown.insert(id);
    try {
        WorkspaceTransaction tx;
        tx.require();
        std::vector<RegisterRow> rows;
        for (const HyohonRow& h : saved) {
            SqlParams values = {h.目録階層コード == -1 ? Value() : Value(static_cast<int>(h.目録階層コード)),
                                h.種コード == 0 ? Value() : Value(static_cast<int>(h.種コード)),
                                TextOrNull(h.保管番号),
                                TextOrNull(h.標本番号),
                                Value(h.種名),
                                TextOrNull(h.地区番号),
                                h.districtChosen ? Value(static_cast<int>(h.調査地区)) : Value(),
                                h.districtChosen ? Value(static_cast<int>(h.河川コード)) : Value(),
                                TextOrNull(h.採集地の地名),
                                TextOrNull(h.緯度),
                                TextOrNull(h.経度),
                                dateValue(h.採集年月日1),
                                dateValue(h.採集年月日2),
                                Value(static_cast<int>(h.個体数)),
                                Value(static_cast<int>(h.雄)),
                                Value(static_cast<int>(h.雌)),
                                TextOrNull(h.採集者氏名),
                                TextOrNull(h.採集者所属),
                                TextOrNull(h.同定者氏名),
                                TextOrNull(h.同定者所属),
                                dateValue(h.同定年月日1),
                                dateValue(h.同定年月日2),
                                TextOrNull(h.備考),
                                TextOrNull(h.標本の形式),
                                Value(h.place)};
            rows.push_back({h.id, values});
        }
        const long written = WriteRegister(kRegister, project, rows, shown);
        for (size_t i = 0; i < rows.size(); ++i) saved[i].id = rows[i].id;
        if (written > 0 && !MarkTableUpdated(kTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    register_ = saved;
    const bool wasLoading = loading_;
    loading_ = true;
    for (const HyohonRow& h : register_) {
        SS1->SetText(ColPlaceInList, h.gridRow, QString::number(h.place));
        SS1->SetText(ColId, h.gridRow, QString::number(h.id));
    }
    loading_ = wasLoading;
    Command1[0]->setEnabled(false);
    edited_ = false;
    return true;
}

void Gyo_Hyo_Kanri::removeGridRow(int row)
{
    loading_ = true;
    SS1->SetRow(row);
    SS1->SetRow2(row);
    SS1->SetAction(ActionDeleteRow);
    SS1->SetMaxRows(lastDataRow() + 1);
    for (int c = 1; c <= ColId; ++c) SS1->SetText(c, SS1->MaxRows(), QString());
    SS1->SetActiveCell(ColSpecimen, std::min(row, SS1->MaxRows()));
    loading_ = false;
}

bool Gyo_Hyo_Kanri::DeleteHyohonRow()
{
    const int r = SS1->ActiveRow();
    if (r < 1) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int last = lastDataRow();
    const int64_t id = SS1->GetText(ColId, r).toLongLong();
    if (id > 0 && !DeleteRegisterRow(kRegister, Value(static_cast<int>(SurveyContext.業務コード)), id)) return false;
    if (r == last) Command1[2]->setEnabled(false);
    if (last == 1 && SS1->MaxRows() == 2) Command1[0]->setEnabled(false);
    removeGridRow(r);
    if (!rowHasData(SS1->ActiveRow())) Command1[2]->setEnabled(false);
    SS1->FollowActiveRow();
    return true;
}

void Gyo_Hyo_Kanri::Command1_Click(int index)
{
    switch (index) {
    case 0:
        SS1->SetEditMode(false);
        if (!CheckHyohonGrid()) {
            Command1[2]->setEnabled(rowHasData(SS1->ActiveRow()));
            break;
        }
        if (ReadHyohonGrid()) SaveHyohonData();
        break;
    case 1: close(); break;
    case 2: DeleteHyohonRow(); break;
    default: break;
    }
}

void Gyo_Hyo_Kanri::Command2_Click(int index)
{
    MarkEdited();
    SS1->MoveActiveRow(index == 1);
}

}  // namespace fendle
