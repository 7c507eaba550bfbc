/*
 * Sets up the grid of a benthic specimen register, feeds it districts, environment categories and
 * species names, and checks its lines before they are saved. The register kind picks the table,
 * the titles and the column numbering, while the edition, read in ApplyLayout, picks what is
 * hidden and which categories are offered. Fields are addressed through Col(), because the two
 * registers put the same field in different columns and the taxon register lacks some. The base
 * class calls the overrides, and ApplyLayout has to run before Categories or CheckRow can answer
 * for the right edition.
 */
#include "entry/benthic/BenthicSpecimenRegister.h"

#include "foundation/DbAccess.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <QPushButton>

namespace fendle {

namespace {

using F = Tei_Hyo_Kanri::Field;
using RC = RegisterColumn;

// Grid columns of each field (0: the register has none), by register.
constexpr int kImportantCols[F::FieldCount] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                               15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
// Both arrays are indexed by the Field enum and have to follow its order. Here the dates stand
// behind the counts: FDate1 is column 14 instead of 11, and FCount is column 11 instead of 13.
// With the three zeros left out, the numbers 1 to 24 are each used once, which
// benthicRegisterColumns relies on.
constexpr int kTaxonCols[F::FieldCount] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 14, 15, 11, 12,
                                           13, 16, 17, 18, 19, 20, 0,  22, 23, 0,  0,  21, 24};

int columnOf(Tei_Hyo_Kanri::Register which, F f) { return (which == Tei_Hyo_Kanri::ImportantSpecies ? kImportantCols : kTaxonCols)[f]; }

struct ColumnInfo {
    F field;
    RC::Kind kind;
    const char16_t* stored;
    const char16_t* header;
    double width;
    int importantBytes;  // text limit in CP932 bytes (0: not a plain text cell)
    int taxonBytes;
};
// The order of these entries does not matter, since columnOf gives the slot. A new field needs an
// enum value, a number in both arrays, an entry here, and new totals in benthicRegisterColumns and
// ColumnCount().
const ColumnInfo kColumns[] = {
    {F::FStorage, RC::Text, u"保管番号", u"保管No.", 8, 40, 50},
    {F::FSpecimen, RC::Text, u"標本番号", u"標本No.", 8, 30, 50},
    {F::FName, RC::Species, u"種名", u"和名", 16, 160, 60},
    {F::FDistrict, RC::District, u"地区番号", u"地区番号", 8, 0, 0},
    {F::FRiver, RC::DistrictRiver, u"河川コード", u"河川名", 10, 0, 0},
    {F::FQuadrat, RC::Count, u"コドラート番号", u"コドラート番号", 8, 0, 0},
    {F::FEnvironment, RC::Category, u"調査対象環境区分コード", u"調査対象環境区分", 16, 0, 0},
    {F::FPlace, RC::Text, u"採集地の地名", u"採集地の地名", 14, 60, 60},
    {F::FLatitude, RC::Text, u"緯度", u"緯度", 10, 50, 50},
    {F::FLongitude, RC::Text, u"経度", u"経度", 10, 50, 50},
    {F::FDate1, RC::Date, u"採集年月日1", u"採集年月日", 11, 0, 0},
    {F::FDate2, RC::Date, u"採集年月日2", u"採集終了年月日", 11, 0, 0},
    {F::FCount, RC::Count, u"個体数", u"個体数", 6, 0, 0},
    {F::FFemale, RC::Count, u"雌", u"雌", 5, 0, 0},
    {F::FMale, RC::Count, u"雄", u"雄", 5, 0, 0},
    {F::FCollector, RC::Staff, u"採集者氏名", u"採集者氏名", 12, 0, 0},
    {F::FCollectorOrg, RC::StaffOrg, u"採集者所属", u"採集者所属", 14, 0, 0},
    {F::FIdentifier, RC::Staff, u"同定者氏名", u"同定者氏名", 12, 0, 0},
    {F::FIdentifierOrg, RC::StaffOrg, u"同定者所属", u"同定者所属", 14, 0, 0},
    {F::FIdentDate1, RC::Date, u"同定年月日1", u"同定年月日", 11, 0, 0},
    {F::FIdentDate2, RC::Date, u"同定年月日2", u"同定終了年月日", 11, 0, 0},
    {F::FRemarks, RC::Text, u"備考", u"備考", 16, 50, 50},
    {F::FPlaceInList, RC::Place, u"整列番号", u"整列番号", 5, 0, 0},
    {F::FLayer, RC::Layer, u"目録階層コード", u"目録階層コード", 8, 0, 0},
    {F::FCode, RC::Code, u"種コード", u"種コード", 8, 0, 0},
    {F::FForm, RC::Text, u"標本の形式", u"標本の形式", 12, 60, 50},
    {F::FId, RC::Id, u"標本ID", u"標本ID", 6, 0, 0},
};

// The register's grid columns in order. The taxon register names a taxon
// group (分類群) in place of the species and has no species codes.
std::vector<RegisterColumn> benthicRegisterColumns(Tei_Hyo_Kanri::Register which)
{
    const bool important = which == Tei_Hyo_Kanri::ImportantSpecies;
    // The sizes have to agree with ColumnCount(). The vector is filled by position, so a column
    // number no entry maps to would stay a default column.
    std::vector<RegisterColumn> cols(important ? 27 : 24);
    for (const ColumnInfo& info : kColumns) {
        const int c = columnOf(which, info.field);
        if (c == 0) continue;
        RegisterColumn d{info.kind, QString::fromUtf16(info.stored), QString::fromUtf16(info.header), info.width,
                         important ? info.importantBytes : info.taxonBytes};
        // The two flags come from the kind before FName is turned into a text column below. That
        // order does no harm, because neither Species nor Text is a hidden or a typed kind.
        d.hidden = d.kind == RC::Place || d.kind == RC::Layer || d.kind == RC::Code || d.kind == RC::Id;
        d.typed = d.kind == RC::District || d.kind == RC::Staff;
        if (info.field == F::FQuadrat) d.limit = 9999;
        if (!important && info.field == F::FName) {
            d.kind = RC::Text;
            d.field = d.header = QStringLiteral("分類群");
        }
        if (!important && info.field == F::FDate2) d.header = QStringLiteral("調査終了年月日");
        // Grid columns count from 1 and the vector from 0: FId of the taxon register, column 24,
        // goes to index 23.
        cols[static_cast<size_t>(c) - 1] = d;
    }
    return cols;
}

}  // namespace

// The columns are built from the parameter and not from which_, because the base class is
// constructed before that member is set.
Tei_Hyo_Kanri::Tei_Hyo_Kanri(Register which, QWidget* parent)
    : SpecimenRegisterForm(which == ImportantSpecies ? QStringLiteral("Tei_Hyo_Kanri") : QStringLiteral("Tei_Hyo_Kanri2"),
                           which == ImportantSpecies ? QStringLiteral("底生重要種標本管理表") : QStringLiteral("底生標本管理表"),
                           which == ImportantSpecies ? QStringLiteral("T_底生重要種標本管理表") : QStringLiteral("T_底生標本管理表"),
                           benthicRegisterColumns(which), parent),
      which_(which)
{
    // Only the important-species register fetches names from the results;
    // the taxon register's edit menu reads "貼り付け".
    if (which_ == TaxonGroups) {
        delete Command3;
        Command3 = nullptr;
        SS1->SetPasteMenuText(QStringLiteral("貼り付け"));
    }
    SetEnterNavigation(false);
    resize(1240, 520);
}

int Tei_Hyo_Kanri::Col(Field f) const { return columnOf(which_, f); }

void Tei_Hyo_Kanri::setColumnHidden(Field f, bool hidden)
{
    // A field the register lacks is skipped, so ApplyLayout can name FIdentDate2 for both
    // registers although the taxon register has no such column.
    if (Col(f) != 0) SetColumnHidden(Col(f), hidden);
}

void Tei_Hyo_Kanri::ApplyLayout()
{
    dam_ = AppConfig.Systemflag == 1;
    const bool important = which_ == ImportantSpecies;
    if (dam_) setWindowTitle(important ? QStringLiteral("底生重要種標本管理一覧表") : QStringLiteral("底生標本管理一覧表"));
    else setWindowTitle(important ? QStringLiteral("底生重要種標本管理表") : QStringLiteral("底生標本管理表"));
    SS1->SetHeaderText(0, Col(F::FName), dam_ ? QStringLiteral("分類群・種名") : important ? QStringLiteral("和名") : QStringLiteral("分類群"));
    for (Field f : {F::FStorage, F::FDate2, F::FIdentDate2}) setColumnHidden(f, true);
    // The edition's columns are set to shown or hidden either way, so a repeated call leaves
    // nothing over from an earlier layout.
    setColumnHidden(F::FRiver, dam_);
    if (important) {
        setColumnHidden(F::FIdentDate1, dam_);
    } else {
        for (Field f : {F::FPlace, F::FLatitude, F::FLongitude, F::FCount, F::FFemale, F::FMale, F::FIdentDate1, F::FForm})
            setColumnHidden(f, !dam_);
    }

    // The environment lists: the river-type categories usable in the edition, and the lake ones.
    riverEnv_.clear();
    lakeEnv_.clear();
    const auto& target = MasterCacheLists.調査対象環境区分マスタ;
    // The master lists are read from index 1 up to UBound. The category shown joins the remark and
    // the name with a full-width colon, while the code is what identifies it.
    for (int i = 1; i <= UBound(target); ++i)
        if (dam_ ? target[i].利用_ダム底河 : target[i].利用_底)
            riverEnv_.push_back({target[i].水域環境区分コード, target[i].備考 + QStringLiteral("：") + target[i].水域環境区分});
    const auto& lake = MasterCacheLists.底生環境区分マスタ_ダム湖;
    for (int i = 1; i <= UBound(lake); ++i) lakeEnv_.push_back({lake[i].Code, lake[i].Name});
}

const std::vector<RegisterCategory>& Tei_Hyo_Kanri::Categories(const RegisterDistrict* district) const
{
    // No district, or one with Flag 0, gets the river-type list. The reference points at a member
    // that ApplyLayout refills, so it should not be held across that call.
    return district && district->Flag != 0 ? lakeEnv_ : riverEnv_;
}

bool Tei_Hyo_Kanri::LoadDistricts(std::vector<RegisterDistrict>& districts)
{
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("T_底生調査地区"), rs, QStringLiteral("SELECT 地区番号, 調査地区, 河川コード, Flag FROM T_底生調査地区 WHERE 業務コード = ?"),
                       true, kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))}))
        return false;
    for (; !rs->Eof(); rs->MoveNext())
        districts.push_back({rs->Fields(0).StrOr(), rs->Fields(1).LngOr(0), rs->Fields(2).LngOr(0), rs->Fields(3).LngOr(0)});
    CloseRecordset(rs);
    return true;
}

bool Tei_Hyo_Kanri::FetchNames(QStringList& names)
{
    // The results of the river-type districts, as the register always read them.
    return ReadResultSpeciesNames({QStringLiteral("T_底生調査結果")}, QStringLiteral("T_底生調査設定"), SurveyContext.業務コード, names);
}

bool Tei_Hyo_Kanri::CheckRow(int r)
{
    // The checks stop at the first cell that fails, so their order decides which problem the user
    // is told about first.
    for (Field f : {F::FSpecimen, F::FName, F::FDistrict})
        if (!CheckGridTextLength(SS1, Col(f), r, true)) return false;
    if (!CheckRequiredDate(Col(F::FDate1), r)) return false;
    // The staff cells take typed names too: a name is required, chosen or typed.
    if (!CheckGridTextLength(SS1, Col(F::FCollector), r, true) || !CheckGridTextLength(SS1, Col(F::FIdentifier), r, true)) return false;
    // Only the river edition of the important-species register insists on an identification date.
    // Elsewhere that cell may be empty, and the loop below then checks just its format and range,
    // in hidden columns too.
    if (which_ == ImportantSpecies && !dam_ && !CheckRequiredDate(Col(F::FIdentDate1), r)) return false;
    // The other date cells: empty, or a date within the range.
    for (Field f : {F::FDate2, F::FIdentDate1, F::FIdentDate2})
        if (Col(f) != 0 && !CheckGridDateCell(SS1, Col(f), r, false)) return false;
    return true;
}

}  // namespace fendle
