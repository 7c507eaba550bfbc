#include "reports/sheets/common/SpecimenLists.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/sheets/common/CommonSheetCells.h"

namespace fendle {

namespace {

using C = SpecimenConversion;

// Field (and its partner), conversion, and the column in the lists of the
// groups 1, 2, 3, 5, 6 (0: the group does not show it).
struct SpecimenField {
    const char* field;
    const char* second;
    C conversion;
    std::array<long, 5> columns;
};

const std::vector<SpecimenField>& Fields()
{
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
    if (NullToText(field).isEmpty()) return QString();
    return vb::Format(field.Value(), QStringLiteral("yyyy.mm.dd"));
}

}  // namespace

const std::vector<SpecimenLayout>& SpecimenLayouts()
{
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
    for (const SpecimenLayout& l : SpecimenLayouts())
        if (l.bunya == bunyaCode) return &l;
    return nullptr;
}

long SpecimenColumn(long bunyaCode, const QString& field)
{
    const int slot = GroupSlot(bunyaCode);
    if (slot < 0) return 0;
    for (const SpecimenField& sf : Fields())
        if (QString::fromUtf8(sf.field) == field && sf.columns[size_t(slot)] > 0) return sf.columns[size_t(slot)];
    return 0;
}

QString SpecimenCellText(Recordset& rs, const QString& field, const QString& second, SpecimenConversion conversion)
{
    const Field& f = rs.Fields(field);
    switch (conversion) {
    case C::Text: return NullToText(f);
    case C::Position: {
        const QString lat = NullToText(f), lon = NullToText(rs.Fields(second));
        return !lat.isEmpty() && !lon.isEmpty() ? lat + u',' + lon : lat + lon;
    }
    case C::SexRatio: {
        const Field& g = rs.Fields(second);
        if (vb::Val(NumToText(f)) == 0 && vb::Val(NumToText(g)) == 0) return QStringLiteral("―");
        return NullToText(f) + QStringLiteral("：") + NullToText(g);
    }
    case C::Person: return PersonWithAffiliation(NullToText(f), NullToText(rs.Fields(second)));
    case C::Date: return DateText(f);
    case C::TwoLineDate: return TwoLineDate(DateText(f));
    case C::QuadratClass: {
        const QString className = NullToText(rs.Fields(second));
        if (NumToText(f) != QLatin1String("0") && !className.isEmpty())
            return NullToText(f) + QStringLiteral(",\r\n") + className;
        return className;
    }
    }
    return QString();
}

void WriteSpecimenRow(xlsx::Worksheet* ws, Recordset& rs, long row, const SpecimenLayout& layout)
{
    const int slot = GroupSlot(layout.bunya);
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
    WriteSurveyHeader(ws, SurveyHeaderAt(columns, SurveyHeaderLayout::RiverOrDam::River, row));
}

bool A_Hyohonkanri(const QString& sheetName)
{
    using L = SpecimenSheet;
    const long bunya = ReportLib.KihonData.分野コード;
    const SpecimenLayout* layout = FindSpecimenLayout(bunya);
    if (!layout) {
        // Birds and plankton keep no specimen list of this form.
        const QString line = QStringLiteral("標本管理一覧表を作成できません。(分野コード = %1)").arg(bunya);
        ReportLogLine(line);
        NoteChohyoNotMade(line);
        return false;
    }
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
        if (layout->measuringColumn > 0)
            r.measuring.push_back({layout->measuringColumn, NullToText(r.rs->Fields(QStringLiteral("備考")))});
    };
    return RunReportModule(spec, sheetName);
}

namespace {
namespace specimen_lists {
const bool registered = RegisterReportModule(QStringLiteral("A_Hyohonkanri"),
                                             [](const ReportEntryArgs& a) { return A_Hyohonkanri(a.sheetName); });
}  // namespace specimen_lists
}  // namespace

}  // namespace fendle
