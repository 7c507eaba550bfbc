// The lower half of a chart page: the species table (35 rows a page, names
// with their life-type labels, one grouped column per district with its
// label, the "●" marks and on the river's last page the species count) and
// the river form and gradient rows, whose labels are pushed right until no
// two touch.

#include "reports/sheets/fish/DistributionChart.h"


#include "foundation/DbAccess.h"
#include "foundation/MeasureTexts.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportTextHelpers.h"

#include <algorithm>

namespace fendle::chart {

namespace {

// 種数 of a district in table 3; 0 when the district has no row.
long speciesCountOf(int32_t district)
{
    RecordsetPtr rs = RequireReportRows(QStringLiteral("T_魚類_魚類流程分布図_3"), QStringLiteral("調査地区=?"),
                                        {Value(district)}, QStringLiteral("出力順"));
    long n = 0;
    if (!rs->Eof()) n = vb::CLng(NumToText(rs->Fields(QStringLiteral("種数"))));
    CloseRecordset(rs);
    return n;
}

}  // namespace

void DrawLifeTypeLabel(ChartRun& r, long firstRow, long lastRow, const QString& name)
{
    const double w = MeasureTextWidth(r, kVertical, name);
    const double h = MeasureTextHeight(r, kVertical, name);
    ExText(r, r.tableBox.Left() - 2 * w,
           SpeciesRowY(r, firstRow) + ((SpeciesRowY(r, lastRow) - SpeciesRowY(r, firstRow)) - h) / 2, kVertical, name);
}

void DrawSpeciesTable(ChartRun& r, const RiverSystem& s, long pageIndex, bool isLastPage)
{
    // Ruled lines, one more than the page's rows.
    for (long n = 1; n <= kSpeciesRowsPerPage + 1; ++n)
        AddChartLine(r, r.schematicBox.Left(), SpeciesRowY(r, n), r.schematicBox.Right(), SpeciesRowY(r, n));

    r.fontSize = 9;
    const long count = long(s.species.size());
    const long first = (pageIndex - 1) * kSpeciesRowsPerPage + 1;
    const long last = std::min(pageIndex * kSpeciesRowsPerPage, count);

    // Names, and a label for each run of one life type.
    int groupCode = -1;
    QString groupName;
    long groupFirst = 0, lastRow = 0;
    for (long k = first; k <= last; ++k) {
        const SpeciesRec& sp = s.species[size_t(k - 1)];
        const long row = k - (pageIndex - 1) * kSpeciesRowsPerPage;
        lastRow = row;
        if (sp.IsGroupBreak) continue;
        ExText(r, r.tableBox.Left(), SpeciesRowY(r, row) - MeasureTextHeight(r, kHorizontal, sp.SpeciesName) / 2,
               kHorizontal, sp.SpeciesName);
        if (sp.LifeTypeCode != groupCode) {
            if (groupCode != -1) DrawLifeTypeLabel(r, groupFirst, row - 1, groupName);
            groupCode = sp.LifeTypeCode;
            groupName = sp.LifeTypeName;
            groupFirst = row;
        }
    }
    if (groupCode != -1) DrawLifeTypeLabel(r, groupFirst, lastRow, groupName);

    // One grouped column per district.
    for (size_t i = 0; i < s.districts.size(); ++i) {
        const DistrictRec& d = s.districts[i];
        const double x = DistToX(r, d.Dist);
        std::vector<xlsx::Shape*> column;
        column.push_back(AddChartLine(r, x, SpeciesRowY(r, 1) - r.speciesRowHeight / 2, x,
                                      SpeciesRowY(r, kSpeciesRowsPerPage + 1)));
        r.fontSize = 9;
        {
            const double w = MeasureTextWidth(r, kHorizontal, d.DistrictLabel);
            const double h = MeasureTextHeight(r, kHorizontal, d.DistrictLabel);
            column.push_back(ExText2(r, x - w / 2, SpeciesRowY(r, 1) - h, w, kHorizontal, d.DistrictLabel));
        }
        for (long k = first; k <= last; ++k) {
            const SpeciesRec& sp = s.species[size_t(k - 1)];
            if (sp.IsGroupBreak || i >= sp.Present.size() || !sp.Present[i]) continue;
            const long row = k - (pageIndex - 1) * kSpeciesRowsPerPage;
            r.fontSize = d.OnTributary ? 8 : 12;
            const double w = MeasureTextWidth(r, kHorizontal, d.DistrictLabel);
            column.push_back(ExText2(r, x - w / 2, SpeciesRowY(r, row), w, kHorizontal, QStringLiteral("●")));
        }
        if (isLastPage) {
            // The count row keeps one size: that of the ordinary texts.
            r.fontSize = 9;
            const double y = SpeciesRowY(r, kSpeciesRowsPerPage + 2);
            if (i == 0) {
                const QString caption = QStringLiteral("（種数）");
                ExText2(r, r.tableBox.Left(), y, MeasureTextWidth(r, kHorizontal, caption), kHorizontal, caption);
            }
            const QString n = QString::number(speciesCountOf(d.DistrictNo));
            const double w = MeasureTextWidth(r, kHorizontal, n);
            column.push_back(ExText2(r, x - w / 2, y, w, kHorizontal, n));
        }
        GroupShapes(r, column);
    }
}

void DrawFormAndGradientRows(ChartRun& r, const RiverSystem& s)
{
    r.fontSize = 9;
    CJama_40 placer = MakeLabelPlacer(r);
    for (const DistrictRec& d : s.districts) {
        // a gradient left empty (or 0, which no gradient 1/x is) draws nothing
        const QString gradient = GradientText(Value(d.Gradient));
        const QString& form = d.RiverForm;
        double x = DistToX(r, d.Dist), y = 0;
        const QString& longer = cp932::byteLength(gradient) > cp932::byteLength(form) ? gradient : form;
        placer.JmYoko(x, y, longer, 1, 0);
        if (!gradient.isEmpty()) ExText(r, x, r.gradientBox.Top(), kHorizontal, gradient);
        ExText(r, x, r.riverFormBox.Top(), kHorizontal, form);
    }
}

}  // namespace fendle::chart
