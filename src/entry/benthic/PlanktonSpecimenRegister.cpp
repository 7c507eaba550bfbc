/*
 * Supplies the shared register form with what is particular to plankton specimens: the table, its
 * column layout, the project's districts and the checks of one line. The constructor hands table
 * name and columns to the base class, which also holds the grid SS1. The other methods are
 * overrides working on that grid or filling lists passed in. The checks address cells by the
 * Column enum, so the column table and that enum have to stay in step.
 */
#include "entry/benthic/PlanktonSpecimenRegister.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"

#include <QPushButton>

namespace fendle {

namespace {

using PlanktonSpecimenRegisterRC = RegisterColumn;

// The order here is the grid order: the first entry is ColSpecimen = 1 and the nineteenth is ColId
// = 19. An entry inserted or moved without the same change in the Column enum would make CheckRow
// test the wrong cells.
std::vector<RegisterColumn> planktonRegisterColumns()
{
    return {
        {PlanktonSpecimenRegisterRC::Text, QStringLiteral("標本番号"), QStringLiteral("標本No."), 8, 30},
        {PlanktonSpecimenRegisterRC::District, QStringLiteral("地区番号"), QStringLiteral("地区番号"), 8, 0, false, true},
        {PlanktonSpecimenRegisterRC::DistrictRiver, QStringLiteral("河川コード"), QStringLiteral("河川名"), 10},
        {PlanktonSpecimenRegisterRC::Text, QStringLiteral("方法"), QStringLiteral("調査方法・採水層"), 16, 100},
        {PlanktonSpecimenRegisterRC::Text, QStringLiteral("採集地の地名"), QStringLiteral("採集地の地名"), 14, 60},
        {PlanktonSpecimenRegisterRC::Text, QStringLiteral("緯度"), QStringLiteral("緯度"), 10, 50},
        {PlanktonSpecimenRegisterRC::Text, QStringLiteral("経度"), QStringLiteral("経度"), 10, 50},
        {PlanktonSpecimenRegisterRC::Date, QStringLiteral("採集年月日1"), QStringLiteral("採集年月日"), 11},
        {PlanktonSpecimenRegisterRC::Date, QStringLiteral("採集年月日2"), QStringLiteral("調査終了年月日"), 11, 0, true},
        {PlanktonSpecimenRegisterRC::Staff, QStringLiteral("採集者氏名"), QStringLiteral("採集者氏名"), 12, 0, false, true},
        {PlanktonSpecimenRegisterRC::StaffOrg, QStringLiteral("採集者所属"), QStringLiteral("採集者所属"), 14},
        {PlanktonSpecimenRegisterRC::Staff, QStringLiteral("同定者氏名"), QStringLiteral("同定者氏名"), 12, 0, false, true},
        {PlanktonSpecimenRegisterRC::StaffOrg, QStringLiteral("同定者所属"), QStringLiteral("同定者所属"), 14},
        {PlanktonSpecimenRegisterRC::Date, QStringLiteral("同定年月日1"), QStringLiteral("同定年月日"), 11},
        {PlanktonSpecimenRegisterRC::Date, QStringLiteral("同定年月日2"), QStringLiteral("同定終了年月日"), 11, 0, true},
        {PlanktonSpecimenRegisterRC::Text, QStringLiteral("備考"), QStringLiteral("備考"), 16, 50},
        {PlanktonSpecimenRegisterRC::Place, QStringLiteral("整列番号"), QStringLiteral("整理番号"), 5, 0, true},
        {PlanktonSpecimenRegisterRC::Text, QStringLiteral("標本の形式"), QStringLiteral("標本の形式"), 12, 60},
        {PlanktonSpecimenRegisterRC::Id, QStringLiteral("標本ID"), QStringLiteral("標本ID"), 6, 0, true},
    };
}

}  // namespace

Ptn_Hyo_Kanri::Ptn_Hyo_Kanri(QWidget* parent)
    : SpecimenRegisterForm(QStringLiteral("Ptn_Hyo_Kanri"), QStringLiteral("動植物プランクトン標本管理一覧表"), QStringLiteral("T_プランクトン標本管理表"),
                           planktonRegisterColumns(), parent)
{
    // No species column: nothing to fetch from the results.
    delete Command3;
    // The pointer is cleared along with the delete so that a null test on Command3 tells that the
    // button is gone, instead of finding a dangling address.
    Command3 = nullptr;
    SetEnterNavigation(false);
    // A save that writes no row leaves the table's stamp as it is.
    SetStampOnlyWhenWritten(true);
}

// The river column is hidden, not left out, so the column numbers are the same in both editions.
void Ptn_Hyo_Kanri::ApplyLayout() { SetColumnHidden(ColRiver, AppConfig.Systemflag == 1); }

bool Ptn_Hyo_Kanri::LoadDistricts(std::vector<RegisterDistrict>& districts)
{
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("T_プランクトン調査地区"), rs,
                       QStringLiteral("SELECT 地区番号, 調査地区, 河川コード FROM T_プランクトン調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), true, kRsReadOnly,
                       {Value(static_cast<int>(SurveyContext.業務コード))}))
        return false;
    // Rows are appended in the order of 調査地区. A project without districts still returns true with
    // nothing added; false means the table could not be opened.
    for (; !rs->Eof(); rs->MoveNext()) districts.push_back({rs->Fields(0).StrOr(), rs->Fields(1).LngOr(0), rs->Fields(2).LngOr(0)});
    CloseRecordset(rs);
    return true;
}

// Reports that there are no names to fetch, and empties the list so that nothing from an earlier
// call remains in it.
bool Ptn_Hyo_Kanri::FetchNames(QStringList& names)
{
    names.clear();
    return false;
}

// Stops at the first failing cell, so one message appears at a time.
bool Ptn_Hyo_Kanri::CheckRow(int r)
{
    auto fail = [this](int c, int row) {
        ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
        FocusGridCell(SS1, c, row);
        return false;
    };
    if (!CheckGridTextLength(SS1, ColSpecimen, r, true)) return false;
    // The district must be one of the project's.
    if (!ChosenDistrict(r)) return fail(ColDistrict, r);
    if (!CheckRequiredDate(ColDate1, r) || !CheckRequiredDate(ColIdentDate1, r)) return false;
    // The text is trimmed first, so a name made of spaces alone counts as missing.
    if (SS1->GetText(ColCollector, r).trimmed().isEmpty()) return fail(ColCollector, r);
    if (SS1->GetText(ColIdentifier, r).trimmed().isEmpty()) return fail(ColIdentifier, r);
    return CheckGridPeriod(SS1, r, ColIdentDate1, true, ColIdentDate2, false, true);
}

}  // namespace fendle
