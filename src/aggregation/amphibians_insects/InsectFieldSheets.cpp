// The insect field survey sheets 3 and 2 (river and dam forms).

#include "aggregation/amphibians_insects/InsectFieldSheets.h"

#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/core/ValueFormat.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace insect_field_sheets {

// Null and empty are caught first, so CStr sees only values with content.
QString textOf(const Value& v) { return v.isNullOrEmpty() ? QString() : vb::CStr(v); }

}  // namespace insect_field_sheets

namespace ifs = insect_field_sheets;

Value KonCollectionRemark(const Value& method, const Value& remark, const Value& environment, const Value& recovered)
{
    int32_t m = 0;
    // A method that is Null, empty or not a number counts as "not 3", so the remark comes back as
    // the same Value, a Null included.
    if (method.isNullOrEmpty() || !vb::TryCLng(method, m) || m != 3) return remark;
    // Each line break belongs to the label after it, so an empty remark leaves a leading CR LF:
    // remark Null, placement "林縁" and count 12 give "\r\n設置環境:林縁\r\n回収個数:12".
    return Value(ifs::textOf(remark) + QStringLiteral("\r\n設置環境:") + ifs::textOf(environment) + QStringLiteral("\r\n回収個数:") +
                 ifs::textOf(recovered));
}

int Hensyu_Kon_Genticyosa3(int32_t code)
{
    const SheetCopyMember* m = FindSheetCopyMember(QStringLiteral("Hensyu_Kon_Genticyosa3"));
    // Without a row there is nothing to build a procedure from, so the name goes to the common
    // runner and its result is returned.
    if (!m) return RunSheetCopyMember(QStringLiteral("Hensyu_Kon_Genticyosa3"), code);
    // A local copy: the labels set below do not reach the shared row.
    SheetProcedure p = SheetProcedureOf(*m);
    // its failure lines name the sheet without the underscore before its number
    p.sourceLabel = QStringLiteral("Q_昆虫_現地調査票3");
    p.targetLabel = QStringLiteral("T_昆虫_現地調査票3");
    // All four inputs come from the source row, so the remark does not depend on what the target
    // row already holds.
    return RunSheetProcedure(code, p, {}, [](Recordset& src, Recordset& dst, long) {
        const auto in = [&src](const char* c) { return src.Fields(QString::fromUtf8(c)).Value(); };
        dst.Fields(QStringLiteral("状況備考")) = KonCollectionRemark(in("採集方法コード"), in("状況備考"), in("設置環境"), in("回収個数"));
    });
}

int Hensyu_Kon_Genticyosa_2(int32_t code)
{
    return RunSheetCopyMember(QStringLiteral("Hensyu_Kon_Genticyosa_2"), code, ProjectHeaderHook(HeaderForm::River),
                              [](Recordset& src, Recordset& dst, long) {
                                  ApplySheetFieldRule(SheetFieldRule::DateRange, src, dst);
                                  ApplySheetFieldRule(SheetFieldRule::ComprehensiveMark, src, dst);
                                  // The target column is spelled 距 離 with a space, and its text is
                                  // made here from the two source distances instead of through the
                                  // DistanceRange rule that the amphibian river sheets use.
                                  dst.Fields(QStringLiteral("距 離")) =
                                      Value(KmRangeText(src.Fields(QStringLiteral("距離１")).Value(), src.Fields(QStringLiteral("距離２")).Value()));
                                  ApplySheetFieldRule(SheetFieldRule::Gradient, src, dst);
                              });
}

int Hensyu_Kon_Genticyosa_2_Dam(int32_t code)
{
    // These are the rules of the amphibian dam field-sign sheet without Times.
    return RunSheetCopyMember(QStringLiteral("Hensyu_Kon_Genticyosa_2_Dam"), code, ProjectHeaderHook(HeaderForm::Dam),
                              [](Recordset& src, Recordset& dst, long) {
                                  // A stored 0 is a measured 0℃; nothing measured gives nothing.
                                  for (SheetFieldRule rule : {SheetFieldRule::DateRange, SheetFieldRule::Weather,
                                                              SheetFieldRule::Wind, SheetFieldRule::AirTemperature})
                                      ApplySheetFieldRule(rule, src, dst);
                              });
}

}  // namespace fendle
