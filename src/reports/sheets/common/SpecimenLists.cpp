/*
 * Prints the lists of specimens, one row per record, in a river and a dam edition. Each entry
 * picks a layout by 分野コード, and its row writer walks a field table, takes the column in the
 * layout's slot and skips fields whose column is 0. Both editions turn values into text through
 * SpecimenCellText, so a conversion changed there can show in both. A group without a layout is
 * logged and noted as not made, and no report is run.
 */
#include "reports/sheets/common/SpecimenLists.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"
#include "reports/sheets/common/CommonSheetCells.h"

namespace fendle {

namespace {

using C = SpecimenConversion;

// Field (and its partner), conversion, and the column in the lists of the
// groups 1, 2, 3, 5, 6 (0: the group does not show it).
struct SpecimenField {
    const char* field;
    // The partner field's name, empty where the conversion works on one field alone.
    const char* second;
    C conversion;
    // Indexed by GroupSlot's result and not by the group code: group 5 is at index 3.
    std::array<long, 5> columns;
};

const std::vector<SpecimenField>& Fields()
{
    // Built once, on the first call. 採集年月日1 stands here twice with different conversions, but the
    // columns do not overlap: the first entry has 0 for group 2, the second has a column for group
    // 2 only. A new entry for a repeated field must keep to that, or the value is written twice in
    // one row.
    static const std::vector<SpecimenField> fields = {
        {"保管番号", "", C::Text, {1, 0, 0, 1, 1}},
        {"標本番号", "", C::Text, {3, 1, 1, 2, 2}},
        {"分類群", "", C::Text, {0, 4, 0, 0, 0}},
        {"科名_和名", "", C::Text, {6, 0, 3, 4, 0}},
        {"科名_学名", "", C::Text, {10, 0, 5, 7, 0}},
        {"種名", "", C::Text, {15, 0, 7, 9, 4}},
        {"学名", "", C::Text, {20, 0, 9, 11, 0}},
        {"水系名", "", C::Text, {25, 0, 10, 14, 6}},
        {"河川名", "", C::Text, {28, 11, 11, 16, 8}},
        {"地区名", "", C::Text, {31, 0, 12, 18, 9}},
        {"地区番号", "", C::Text, {35, 14, 13, 20, 11}},
        {"採集地の地名", "", C::Text, {38, 0, 14, 21, 13}},
        {"緯度", "経度", C::Position, {41, 0, 15, 24, 16}},
        {"個体数", "", C::Text, {45, 0, 0, 28, 0}},
        {"雌", "雄", C::SexRatio, {47, 0, 0, 30, 17}},
        {"採集者氏名", "採集者所属", C::Person, {50, 22, 16, 31, 18}},
        {"採集年月日1", "", C::Date, {53, 0, 17, 32, 19}},
        {"採集年月日1", "", C::TwoLineDate, {0, 8, 0, 0, 0}},
        {"コドラート番号", "調査対象環境区分名", C::QuadratClass, {0, 17, 0, 0, 0}},
        {"同定者氏名", "同定者所属", C::Person, {56, 26, 18, 35, 22}},
        {"同定年月日1", "", C::Date, {59, 0, 19, 37, 24}},
        {"備考", "", C::Text, {62, 30, 20, 40, 27}},
        {"標本の形式", "", C::Text, {64, 0, 21, 41, 28}},
    };
    return fields;
}

// The position of a group in the columns of Fields().
int GroupSlot(long bunya)
{
    // The cases follow the order of the numbers in each columns array. -1 marks a group without a
    // list, and callers must test for it before indexing.
    switch (bunya) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 5: return 3;
    case 6: return 4;
    default: return -1;
    }
}

QString DateText(const Field& field)
{
    // An empty date ends here, so Format is given only a field that holds something. 7 May 2003
    // comes out as 2003.05.07.
    if (NullToText(field).isEmpty()) return QString();
    return vb::Format(field.Value(), QStringLiteral("yyyy.mm.dd"));
}

}  // namespace

const std::vector<SpecimenLayout>& SpecimenLayouts()
{
    // Every group listed here also needs a slot in GroupSlot; without one, WriteSpecimenRow throws
    // at the first record.
    static const std::vector<SpecimenLayout> layouts = {
        {1, 34, 30, 66, 67, {1, 8, 15, 22, 29}},
        {2, 37, 33, 32, 33, {1, 7, 14, 21, 27}},
        {3, 36, 30, 21, 0, {1, 5, 8, 11, 13}},
        {5, 34, 30, 43, 44, {1, 5, 9, 13, 17}},
        {6, 34, 30, 30, 31, {1, 5, 7, 10, 14}},
    };
    return layouts;
}

const SpecimenLayout* FindSpecimenLayout(long bunyaCode)
{
    // The pointer leads into the static vector, so it stays valid after the call, and the report's
    // callbacks can hold on to it.
    for (const SpecimenLayout& l : SpecimenLayouts())
        if (l.bunya == bunyaCode) return &l;
    return nullptr;
}

long SpecimenColumn(long bunyaCode, const QString& field)
{
    const int slot = GroupSlot(bunyaCode);
    if (slot < 0) return 0;
    // Entries with column 0 are passed over, not taken as the answer: for group 2 and 採集年月日1 the
    // first entry has 0 and the second gives 8. A result of 0 means that the group does not show
    // the field or that the name is unknown.
    for (const SpecimenField& sf : Fields())
        if (QString::fromUtf8(sf.field) == field && sf.columns[size_t(slot)] > 0) return sf.columns[size_t(slot)];
    return 0;
}

QString SpecimenCellText(Recordset& rs, const QString& field, const QString& second, SpecimenConversion conversion)
{
    // The partner is looked up only in the cases that use it, because for the other conversions
    // its name is empty.
    const Field& f = rs.Fields(field);
    switch (conversion) {
    case C::Text: return NullToText(f);
    case C::Position: {
        const QString lat = NullToText(f), lon = NullToText(rs.Fields(second));
        // The comma appears only between two values: 35.1 and 135.2 give "35.1,135.2", while one
        // alone is printed without it.
        return !lat.isEmpty() && !lon.isEmpty() ? lat + u',' + lon : lat + lon;
    }
    case C::SexRatio: {
        const Field& g = rs.Fields(second);
        // The dash stands for no count on either side. One count is enough for the ratio: 2 and 0
        // give 2：0.
        if (vb::Val(NumToText(f)) == 0 && vb::Val(NumToText(g)) == 0) return QStringLiteral("―");
        return NullToText(f) + QStringLiteral("：") + NullToText(g);
    }
    case C::Person: return PersonWithAffiliation(NullToText(f), NullToText(rs.Fields(second)));
    case C::Date: return DateText(f);
    case C::TwoLineDate: return TwoLineDate(DateText(f));
    case C::Number: return NumToText(f);
    case C::NumericSexRatio: {
        // Differs from SexRatio in what is printed: both sides go through NumToText here, whereas
        // there the fields' own text is shown.
        const QString female = NumToText(f), male = NumToText(rs.Fields(second));
        if (vb::Val(female) == 0 && vb::Val(male) == 0) return QStringLiteral("―");
        return female + QStringLiteral("：") + male;
    }
    case C::DottedYearDate:
        // The year goes on its own line, so 7 May 2003 becomes "2003." over "5.7". YearDate below
        // is the same without the dot after the year.
        if (NullToText(f).isEmpty()) return QString();
        return vb::Format(f.Value(), QStringLiteral("yyyy")) + QStringLiteral(".\r\n") +
               vb::Format(f.Value(), QStringLiteral("m.d"));
    case C::YearDate:
        if (NullToText(f).isEmpty()) return QString();
        return vb::Format(f.Value(), QStringLiteral("yyyy")) + QStringLiteral("\r\n") +
               vb::Format(f.Value(), QStringLiteral("m.d"));
    case C::Environment: {
        // Besides the two fields named in the table, this conversion reads 調査対象環境区分コード and コドラート番号
        // by fixed names, so a recordset used with it must have them.
        QString text = ChooseText(NullToText(f), NullToText(rs.Fields(second)),
                                  long(vb::Val(NumToText(rs.Fields(QStringLiteral("調査対象環境区分コード"))))), 4040);
        // The break is added only after a class text, so a quadrat number without one does not
        // start on an empty first line. A quadrat of 0 is not printed.
        if (!text.isEmpty()) text += QStringLiteral("\r\n");
        const Field& quadrat = rs.Fields(QStringLiteral("コドラート番号"));
        if (NumToText(quadrat) != QLatin1String("0")) text += NullToText(quadrat);
        return text;
    }
    case C::QuadratClass: {
        const QString className = NullToText(rs.Fields(second));
        // The number is printed only together with a class: quadrat 3 gives "3," above the class
        // name, quadrat 0 gives the class name alone, and without a class the result is empty.
        if (NumToText(f) != QLatin1String("0") && !className.isEmpty())
            return NullToText(f) + QStringLiteral(",\r\n") + className;
        return className;
    }
    }
    // Every case above returns, so this is reached only by a value outside them.
    return QString();
}

void WriteSpecimenRow(xlsx::Worksheet* ws, Recordset& rs, long row, const SpecimenLayout& layout)
{
    const int slot = GroupSlot(layout.bunya);
    // Stops before the slot is used: -1 converted to size_t would index far outside the five
    // columns.
    if (slot < 0) throw VbError(5, QStringLiteral("プロシージャの呼び出し、または引数が不正です。"));
    for (const SpecimenField& sf : Fields()) {
        const long column = sf.columns[size_t(slot)];
        if (column == 0) continue;
        SetCellText(ws, row, column,
                    SpecimenCellText(rs, QString::fromUtf8(sf.field), QString::fromUtf8(sf.second), sf.conversion));
    }
}

void SetKihonHeaderHyohonkanri(xlsx::Worksheet* ws, long row, const std::array<long, 5>& columns)
{
    // The edition is fixed to the river form here; the dam entry builds its header itself with the
    // dam form.
    WriteSurveyHeader(ws, SurveyHeaderAt(columns, SurveyHeaderLayout::RiverOrDam::River, row));
}

namespace specimen_lists_note {

// A group without a specimen list: the log and the run's list of reports
// not made say why; False.
bool NoSpecimenList(long bunya)
{
    const QString line = QStringLiteral("標本管理一覧表を作成できません。(分野コード = %1)").arg(bunya);
    ReportLogLine(line);
    NoteChohyoNotMade(line);
    return false;
}

}  // namespace specimen_lists_note

bool A_Hyohonkanri(const QString& sheetName)
{
    using L = SpecimenSheet;
    const long bunya = ReportLib.KihonData.分野コード;
    // Points into the static list of layouts, so the record callback below can keep the pointer.
    const SpecimenLayout* layout = FindSpecimenLayout(bunya);
    // Birds and plankton keep no specimen list of this form.
    if (!layout) return specimen_lists_note::NoSpecimenList(bunya);
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("A_Hyohonkanri");
    spec.table = QStringLiteral("T_") + GetBunyaName(bunya) + QStringLiteral("_標本管理一覧表");
    spec.orderBy = QStringLiteral("出力順");
    const std::array<long, 5> headerColumns = layout->headerColumns;
    spec.writeHeader = [headerColumns](xlsx::Worksheet* ws) { SetKihonHeaderHyohonkanri(ws, 2, headerColumns); };
    VariablePageLayout pages;
    pages.pageHeight = layout->pageHeight;
    pages.headerRows = L::kHeaderRows;
    pages.dataRowsPerPage = layout->dataRowsPerPage;
    pages.standardRowHeight = L::kRowHeight;
    pages.lastColumn = layout->lastColumn;
    pages.rebuild = false;
    pages.lineKind = 1;
    pages.rounding = VariablePageLayout::Rounding::HalfEven;
    pages.padHeight = L::kPadHeight;
    spec.pages = pages;
    spec.writeRecord = [layout](ReportRecord& r) {
        WriteSpecimenRow(r.sheet, *r.rs, r.row, *layout);
        // Only the remarks are measured in this edition. The text goes a second time to a spare
        // column, where it counts towards the row's height; a measuring column of 0 means the
        // group does without.
        if (layout->measuringColumn > 0)
            r.measuring.push_back({layout->measuringColumn, NullToText(r.rs->Fields(QStringLiteral("備考")))});
    };
    return RunReportModule(spec, sheetName);
}

namespace specimen_lists_dam {

// Field (and its partner), conversion, and the column in the dam layouts
// fish, benthic animals, plants, environment base map, plankton (0: not
// shown), with the spare column right of the print area that measures it.
struct DamField {
    const char* field;
    const char* second;
    C conversion;
    std::array<long, 5> columns;
    // An entry written with empty braces gets zeros for all five layouts, so nothing of it is
    // measured.
    std::array<long, 5> measuring;
};

const std::vector<DamField>& DamFields()
{
    // 個体数, 雌 and 採集年月日1 each appear twice because the layouts want different conversions, for
    // example 個体数 as Text for fish and as Number for benthic animals. Within one layout only one
    // of the two has a column, and FindField relies on this when it returns the first match.
    static const std::vector<DamField> fields = {
        {"標本番号", "", C::Text, {1, 1, 1, 1, 1}, {0, 0, 0, 36, 0}},
        {"種名", "", C::Text, {3, 0, 3, 4, 0}, {}},
        {"分類群", "", C::Text, {0, 3, 0, 0, 0}, {}},
        {"地区番号", "", C::Text, {4, 4, 4, 16, 2}, {0, 0, 17, 39, 0}},
        {"地区名", "", C::Text, {5, 5, 6, 0, 3}, {}},
        {"調査対象環境区分名", "調査対象環境区分その他", C::Environment, {0, 6, 0, 0, 0}, {}},
        {"方法", "", C::Text, {0, 0, 0, 0, 4}, {}},
        {"採集地の地名", "", C::Text, {6, 7, 7, 0, 5}, {}},
        {"緯度", "経度", C::Position, {7, 8, 8, 0, 6}, {}},
        {"個体数", "", C::Text, {8, 0, 0, 0, 0}, {}},
        {"個体数", "", C::Number, {0, 9, 0, 0, 0}, {}},
        {"雌", "雄", C::SexRatio, {9, 0, 0, 0, 0}, {}},
        {"雌", "雄", C::NumericSexRatio, {0, 10, 0, 0, 0}, {}},
        {"採集者氏名", "採集者所属", C::Person, {10, 11, 9, 20, 7}, {0, 0, 0, 40, 0}},
        {"採集年月日1", "", C::DottedYearDate, {11, 12, 10, 0, 8}, {}},
        {"採集年月日1", "", C::YearDate, {0, 0, 0, 10, 0}, {0, 0, 0, 37, 0}},
        {"ダム名", "", C::Text, {0, 0, 0, 13, 0}, {0, 0, 0, 38, 0}},
        {"同定者氏名", "同定者所属", C::Person, {12, 13, 12, 23, 9}, {0, 0, 0, 41, 0}},
        {"同定年月日1", "", C::DottedYearDate, {13, 14, 13, 0, 10}, {}},
        {"標本の形式", "", C::Text, {14, 15, 14, 0, 11}, {}},
        {"保管場所", "", C::Text, {0, 0, 0, 27, 0}, {0, 0, 0, 42, 0}},
        {"備考", "", C::Text, {15, 16, 15, 31, 12}, {0, 0, 0, 43, 0}},
    };
    return fields;
}

// The values index the columns and measuring arrays of DamField as well as kLayouts, so all three
// must keep this order.
enum Slot : int { kFish = 0, kBenthic, kPlants, kBaseMap, kPlankton };

const DamSpecimenLayout kLayouts[] = {
    {"G_Hyohonkanri_D", kFish, 35, 4, 31, 0, 15, {1, 5, 8, 11, 14}},
    {"T_Hyohonkanri_D", kBenthic, 37, 4, 32, 1, 16, {1, 6, 9, 12, 15}},
    {"S_Hyohonkanri_D", kPlants, 36, 5, 31, 0, 15, {1, 5, 8, 11, 14}},
    {"Kizu_Hyohonkanri_D", kBaseMap, 36, 5, 31, 0, 35, {1, 8, 15, 22, 29}},
    {"P_Hyohonkanri_D", kPlankton, 36, 4, 31, 1, 12, {1, 4, 6, 9, 12}},
};

const DamField* FindField(const DamSpecimenLayout& layout, const QString& field)
{
    // Asking for a column above 0 picks the entry that the layout really shows: for the base map,
    // 採集年月日1 passes over the first entry and finds the one with column 10.
    for (const DamField& f : DamFields())
        if (QString::fromUtf8(f.field) == field && f.columns[size_t(layout.slot)] > 0) return &f;
    return nullptr;
}

}  // namespace specimen_lists_dam

const DamSpecimenLayout* FindDamSpecimenLayout(long bunyaCode, long shubetsuCode)
{
    using namespace specimen_lists_dam;
    // Groups 1, 5 and 6 share the fish layout and differ only in the table they read. In group 3 a
    // 種別コード of 2 chooses the base map, and any other value the plants. Group 4 falls to the
    // default and has no list.
    switch (bunyaCode) {
    case 1:
    case 5:
    case 6: return &kLayouts[kFish];
    case 2: return &kLayouts[kBenthic];
    case 3: return &kLayouts[shubetsuCode == 2 ? kBaseMap : kPlants];
    case 7: return &kLayouts[kPlankton];
    default: return nullptr;
    }
}

QString DamSpecimenTable(long bunyaCode)
{
    // Groups 2 and 7 have their table names spelled out, and the plankton name ends in 標本管理表 where
    // the others end in 標本管理一覧表. The name depends on the group alone, so plants and the base map
    // read the same table.
    if (bunyaCode == 2) return QStringLiteral("T_底生動物_標本管理一覧表");
    if (bunyaCode == 7) return QStringLiteral("T_プランクトン_標本管理表");
    return QStringLiteral("T_") + GetBunyaName(bunyaCode) + QStringLiteral("_標本管理一覧表");
}

long DamSpecimenColumn(const DamSpecimenLayout& layout, const QString& field)
{
    const specimen_lists_dam::DamField* f = specimen_lists_dam::FindField(layout, field);
    return f ? f->columns[size_t(layout.slot)] : 0;
}

long DamSpecimenMeasuringColumn(const DamSpecimenLayout& layout, const QString& field)
{
    const specimen_lists_dam::DamField* f = specimen_lists_dam::FindField(layout, field);
    // 0 has two meanings here: the layout does not show the field, or it shows the field without
    // measuring it. The base map's 地区番号, for example, gives 39, while its 種名 gives 0 although it
    // has a column.
    return f ? f->measuring[size_t(layout.slot)] : 0;
}

void WriteDamSpecimenRow(xlsx::Worksheet* ws, Recordset& rs, long row, const DamSpecimenLayout& layout,
                         std::vector<MeasuringText>& measuring)
{
    const size_t slot = size_t(layout.slot);
    for (const specimen_lists_dam::DamField& f : specimen_lists_dam::DamFields()) {
        const long column = f.columns[slot];
        if (column == 0) continue;
        const QString text =
            SpecimenCellText(rs, QString::fromUtf8(f.field), QString::fromUtf8(f.second), f.conversion);
        SetCellText(ws, row, column, text);
        // The spare copy takes part in the row's height and is cleared after it.
        if (f.measuring[slot] > 0 && !text.isEmpty()) measuring.push_back({f.measuring[slot], QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))});
    }
}

bool A_Hyohonkanri_D(const QString& sheetName)
{
    const long bunya = ReportLib.KihonData.分野コード;
    // The layout is an element of a static array, so the pointer held by the record callback stays
    // valid.
    const DamSpecimenLayout* layout = FindDamSpecimenLayout(bunya, ReportLib.KihonData.種別コード);
    // Birds keep no specimen list: the run lists the report as not made.
    if (!layout) return specimen_lists_note::NoSpecimenList(bunya);
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("A_Hyohonkanri_D");
    spec.table = DamSpecimenTable(bunya);
    spec.header = SurveyHeaderAt(layout->headerColumns, SurveyHeaderLayout::RiverOrDam::Dam, 2);
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new one has to go in its place; members not named keep their defaults.
    spec.pages = VariablePageLayout{
        .pageHeight = layout->pageRows,
        .headerRows = layout->headRows,
        .dataRowsPerPage = layout->dataRows,
        .standardRowHeight = DamSpecimenSheet::kRowHeight,
        .lastColumn = layout->lastColumn,
        .closingRows = layout->trailerRows,
        .closingHeight = layout->trailerRows * DamSpecimenSheet::kTrailerHeight,
        .lineKind = 1,
        .rebuild = true,
        .rounding = VariablePageLayout::Rounding::HalfEven,
    };
    spec.writeRecord = [layout](ReportRecord& r) {
        // ShowSheetError is called while the caught exception is still current. SheetAborted then
        // replaces it, so any kind of failure in a row leaves this callback as that one type.
        try {
            WriteDamSpecimenRow(r.sheet, *r.rs, r.row, *layout, r.measuring);
        } catch (...) {
            // One box, named after the layout; the entry adds none.
            ShowSheetError(QString::fromUtf8(layout->body));
            throw SheetAborted();
        }
    };
    return RunReportModule(spec, sheetName);
}

namespace {
namespace specimen_lists {
// Both entries are registered during static initialization; the constants are there only to make
// the calls happen.
const bool registered = RegisterReportModule(QStringLiteral("A_Hyohonkanri"),
                                             [](const ReportEntryArgs& a) { return A_Hyohonkanri(a.sheetName); });
const bool registeredDam = RegisterReportModule(QStringLiteral("A_Hyohonkanri_D"),
                                                [](const ReportEntryArgs& a) { return A_Hyohonkanri_D(a.sheetName); });
}  // namespace specimen_lists
}  // namespace

}  // namespace fendle
