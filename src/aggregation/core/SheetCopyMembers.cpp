#include "aggregation/core/SheetCopyMembers.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetLookups.h"
#include "platform/text/Vb.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"

namespace fendle {

namespace {

// One row of the table: name, group, target, river source, dam source,
// source order, target order ("" standard), union, numbering, failure name.
SheetCopyMember row(const char* name, int group, const char* target, const char* river, const char* dam,
                    const char* sourceOrder, const char* targetOrder = "", bool damUnion = false, bool numbering = true,
                    const char* failName = "")
{
    SheetCopyMember m;
    m.name = QString::fromUtf8(name);
    m.group = group;
    m.target = QString::fromUtf8(target);
    m.riverSource = QString::fromUtf8(river);
    m.damSource = QString::fromUtf8(dam);
    m.sourceOrder = QString::fromUtf8(sourceOrder);
    if (*targetOrder) m.targetOrder = QString::fromUtf8(targetOrder);
    m.damUnion = damUnion;
    m.numbering = numbering;
    m.failName = QString::fromUtf8(failName);
    return m;
}

// The fish field survey sheets 1 to 5: the river query, its river-zone twin
// in the dam edition; the failure line names the river query.
SheetCopyMember fieldSheet(int n, const char* order)
{
    const QByteArray q = "Q_魚類_現地調査票" + QByteArray::number(n);
    const QByteArray t = "T_魚類_現地調査票" + QByteArray::number(n);
    const QByteArray name = "Hensyu_Gyo_Genticyosa" + QByteArray::number(n);
    return row(name.constData(), kBunyaFish, t.constData(), q.constData(), (q + "_河川域").constData(), order, "", false, true,
               q.constData());
}

// The benthic district lists: "_1" in the river edition; the failure line
// names the dam edition's query.
SheetCopyMember districtList(int n, const char* order)
{
    const QByteArray q = "Q_底生動物_現地調査地区一覧_" + QByteArray::number(n);
    const QByteArray name = "Hensyu_Tei_GentiTikuIchiran" + QByteArray::number(n);
    const QByteArray t = "T_底生動物_現地調査地区一覧_" + QByteArray::number(n);
    return row(name.constData(), kBunyaBenthos, t.constData(), (q + "_1").constData(), q.constData(), order, "出力順", false,
               true, q.constData());
}

std::vector<SheetCopyMember> makeMembers()
{
    const int F = kBunyaFish, B = kBunyaBenthos, P = kBunyaPlankton;
    std::vector<SheetCopyMember> m = {
        // fish: the pre-survey sheets
        row("Hensyu_Gyo_SojyoKouga", F, "T_魚類_回遊性魚類の遡上降河", "T_回遊性魚類の遡上降河", "", "業務コード,整列番号"),
        row("Hensyu_Gyo_HeishiIchiran", F, "T_魚類_へい死事例一覧表", "T_魚類へい死一覧表", "", "業務コード"),
        row("Hensyu_Gyo_HoryuSanranKinryo", F, "T_魚類_放流場所産卵場所禁漁区間", "T_魚類放流産卵場所禁漁区間", "", "業務コード,種名"),
        // fish: the field survey sheets
        fieldSheet(1, "業務コード,調査地区"),
        fieldSheet(3, "業務コード,調査地区,調査回,箇所番号"),
        fieldSheet(4, "業務コード,調査地区,調査回,箇所番号,方法ID"),
        fieldSheet(5, "業務コード,調査地区,調査回,箇所番号,方法ID,入力順2"),
        row("Hensyu_Gyo_Genticyosa_2", F, "T_魚類_現地調査票_2", "Q_魚類_現地調査票_2", "", "業務コード,調査地区,調査回",
            "業務コード,調査地区,調査回,出力順"),
        row("Hensyu_Gyo_Genticyosa_2_Dam", F, "T_魚類_現地調査票_2_ダム湖", "Q_魚類_現地調査票_2_ダム湖", "",
            "業務コード,調査地区,調査回", "業務コード,調査地区,調査回,出力順"),
        // fish: the survey-status lists and the specimens
        row("Hensyu_Gyo_HyohonKanri", F, "T_魚類_標本管理一覧表", "T_魚類標本管理表", "", "業務コード,整列番号"),
        row("Hensyu_Gyo_CyosaJissiJyokyo1", F, "T_魚類_調査実施状況一覧表_1", "Q_魚類_調査実施状況一覧表_1", "",
            "業務コード,調査地区"),
        row("Hensyu_Gyo_CyosaJissiJyokyo2", F, "T_魚類_調査実施状況一覧表_2", "T_魚類時期設定", "Q_魚類時期設定_ダム湖",
            "業務コード", "", false, true, "T_魚類時期設定"),
        row("Hensyu_Gyo_CyosaJissiJyokyo3", F, "T_魚類_調査実施状況一覧表_3", "Q_魚類_調査実施状況一覧表_3", "",
            "業務コード,整列番号"),
        // fish: the dam edition's block
        row("Hensyu_Gyo_Soukatuzu", F, "T_漁業遊漁実態及び主要魚種総括図", "T_漁業遊漁実態及び主要魚種総括図", "", "業務コード"),
        row("Hensyu_Gyo_Genticyosa1_Dam", F, "T_魚類_現地調査票1_2（ダム湖）_1", "Q_魚類_現地調査票1_2（ダム湖）_1", "",
            "業務コード,調査地区"),
        row("Hensyu_Gyo_Genticyosa2_Dam", F, "T_魚類_現地調査票1_2（ダム湖）_2", "Q_魚類_現地調査票1_2（ダム湖）_2", "",
            "業務コード,調査地区,調査回"),
        row("Hensyu_Gyo_Genticyosa3_Dam", F, "T_魚類_現地調査票1_2（ダム湖）_3", "Q_魚類_現地調査票1_2（ダム湖）_3", "",
            "業務コード,調査地区,調査回,整列番号"),
        row("Hensyu_Gyo_Genticyosa4_Dam", F, "T_魚類_現地調査票1_2（ダム湖）_4", "Q_魚類_現地調査票1_2（ダム湖）_4", "",
            "業務コード,調査地区,調査回,箇所番号"),
        row("Hensyu_Gyo_Genticyosa5_Dam", F, "T_魚類_現地調査票1_2（ダム湖）_5", "Q_魚類_現地調査票1_2（ダム湖）_5", "",
            "業務コード,調査地区,調査回,箇所番号,入力順2"),
        row("Hensyu_Gyo_JyuyoItiJyoho", F, "T_魚類_重要な位置情報", "Q_重要な位置情報", "", "業務コード"),
        row("Hensyu_Gyo_CyosaJissiJyokyo4", F, "T_魚類_調査実施状況一覧表_4", "Q_魚類_調査実施状況一覧表_4", "",
            "業務コード,調査地区,調査回,区分"),
        // benthic animals
        row("Hensyu_Tei_JyuyosyuHyohon", B, "T_底生動物_重要種標本管理一覧表", "T_底生重要種標本管理表", "", "業務コード,整列番号"),
        row("Hensyu_Tei_HyohonKanri", B, "T_底生動物_標本管理一覧表", "T_底生標本管理表", "", "業務コード,整列番号"),
        row("Hensyu_Tei_CyosaJissiJyokyo1", B, "T_底生動物_調査実施状況一覧表_1", "Q_底生動物_調査実施状況一覧表_1", "",
            "業務コード,調査地区"),
        row("Hensyu_Tei_CyosaJissiJyokyo2", B, "T_底生動物_調査実施状況一覧表_2", "Q_底生_調査時期", "Q_底生_調査時期2",
            "業務コード", "", false, true, "T_底生時期設定"),
        row("Hensyu_Tei_CyosaJissiJyokyo3", B, "T_底生動物_調査実施状況一覧表_3", "T_底生調査方法", "", "業務コード"),
        row("Hensyu_Tei_GentiCyosa1_1", B, "T_底生動物_現地調査票1_1", "Q_底生動物_現地調査票1_1", "", "業務コード,調査地区",
            "業務コード,調査地区"),
        row("Hensyu_Tei_GentiCyosa1_2", B, "T_底生動物_現地調査票1_2", "Q_底生動物_現地調査票1_2", "",
            "業務コード,調査地区,調査回", "業務コード,調査地区,調査回", false, false),
        row("Hensyu_Tei_GentiCyosa1_3", B, "T_底生動物_現地調査票1_3", "Q_底生動物_現地調査票1_3", "",
            "業務コード,調査地区,調査回,コドラート番号", "業務コード,調査地区,調査回,コドラート番号"),
        row("Hensyu_Tei_GentiCyosa1_1_Dam", B, "T_底生動物_現地調査票1_1（ダム湖）_1", "Q_底生動物_現地調査票1_1（ダム湖）_1", "",
            "業務コード,調査地区", "業務コード"),
        row("Hensyu_Tei_GentiCyosa1_2_Dam", B, "T_底生動物_現地調査票1_1（ダム湖）_2", "Q_底生動物_現地調査票1_1（ダム湖）_2", "",
            "業務コード,調査地区,調査回", "業務コード"),
        row("Hensyu_Tei_GentiCyosa1_3_Dam", B, "T_底生動物_現地調査票1_1（ダム湖）_3", "Q_底生動物_現地調査票1_1（ダム湖）_3", "",
            "業務コード,調査地区,調査回", "業務コード"),
        row("Hensyu_Tei_GentiCyosa1_4_Dam", B, "T_底生動物_現地調査票1_1（ダム湖）_4", "Q_底生動物_現地調査票1_1（ダム湖）_4", "",
            "業務コード,調査地区,調査回", "業務コード"),
        row("Hensyu_Tei_GentiCyosa1_1_Ksn", B, "T_底生動物_現地調査票1_1", "Q_底生動物_現地調査票1_1_河川域", "",
            "業務コード,調査地区", "出力順"),
        row("Hensyu_Tei_GentiCyosa1_2_Ksn", B, "T_底生動物_現地調査票1_2", "Q_底生動物_現地調査票1_2_河川域", "",
            "業務コード,調査地区,調査回", "出力順"),
        row("Hensyu_Tei_GentiCyosa1_3_Ksn", B, "T_底生動物_現地調査票1_3", "Q_底生動物_現地調査票1_3_河川域", "",
            "業務コード,調査地区,調査回,コドラート番号", "出力順"),
        row("Hensyu_Tei_Genticyosa2", B, "T_底生動物_現地調査票2", "Q_底生動物_現地調査票2", "", "業務コード,調査地区,調査回",
            "業務コード,調査地区,調査回,出力順"),
        row("Hensyu_Tei_Genticyosa2_Dam", B, "T_底生動物_現地調査位置図", "Q_底生動物_現地調査位置図", "",
            "業務コード,調査地区,調査回", "業務コード,調査地区,調査回,出力順"),
        row("Hensyu_Tei_JyuyoItiJyoho", B, "T_底生動物_重要な位置情報", "Q_重要な位置情報", "", "業務コード"),
        districtList(1, "業務コード,調査回"),
        districtList(2, "業務コード,調査地区,調査回"),
        districtList(3, "業務コード,調査回,調査地区,水域環境区分コード"),
        row("Hensyu_Tei_DoteiKekka1", B, "T_底生動物_同定結果記録票_1", "Q_底生動物_同定結果記録票_1", "", "", "出力順", true),
        row("Hensyu_Tei_DoteiKekka2", B, "T_底生動物_同定結果記録票_2", "Q_底生動物_同定結果記録票_2", "", "", "出力順", true),
        // plankton
        row("Hensyu_Ptn_HyohonKanri", P, "T_プランクトン_標本管理表", "T_プランクトン標本管理表", "", "業務コード,整列番号"),
        row("Hensyu_Ptn_JyuyoItiJyoho", P, "T_プランクトン_重要な位置情報", "Q_重要な位置情報", "", "業務コード"),
        row("Hensyu_Ptn_CyosaJissiJyokyo1", P, "T_プランクトン_調査実施状況一覧表_1", "Q_プランクトン_調査実施状況一覧表_1", "",
            "業務コード,調査地区"),
        row("Hensyu_Ptn_CyosaJissiJyokyo2", P, "T_プランクトン_調査実施状況一覧表_2", "T_プランクトン時期設定", "", "業務コード"),
        row("Hensyu_Ptn_CyosaJissiJyokyo3", P, "T_プランクトン_調査実施状況一覧表_3", "Q_プランクトン_調査実施状況一覧表_3", "",
            "業務コード"),
    };
    for (SheetCopyMember& x : m)
        if (x.name == QStringLiteral("Hensyu_Gyo_CyosaJissiJyokyo2")) x.damSourceOrder = QStringLiteral("業務コード,sys区分,調査回");
    return m;
}

}  // namespace

const std::vector<SheetCopyMember>& SheetCopyMembers()
{
    static const std::vector<SheetCopyMember> members = makeMembers();
    return members;
}

const SheetCopyMember* FindSheetCopyMember(const QString& name)
{
    for (const SheetCopyMember& m : SheetCopyMembers())
        if (m.name == name) return &m;
    return nullptr;
}

SheetProcedure SheetProcedureOf(const SheetCopyMember& m)
{
    SheetProcedure p;
    p.tag = m.name;
    p.source = AppConfig.Systemflag != 0 && !m.damSource.isEmpty() ? m.damSource : m.riverSource;
    p.sourceLabel = m.failName;
    p.sourceOrder = AppConfig.Systemflag != 0 && !m.damSourceOrder.isEmpty() ? m.damSourceOrder : m.sourceOrder;
    p.target = m.target;
    p.targetOrder = m.targetOrder;
    p.damUnion = m.damUnion;
    if (!m.numbering) p.numberColumn.clear();
    if (m.variant == CopyVariant::MasterTable) {
        p.sourceDb = SheetSourceDb::Master;
        p.wholeTable = true;
        p.numberColumn.clear();
        p.targetOrder.clear();
    }
    return p;
}

int RunSheetCopyMember(const QString& name, int32_t code, const SheetRowHook& before, const SheetRowHook& after)
{
    const SheetCopyMember* m = FindSheetCopyMember(name);
    if (!m) {
        SyuLog(QStringLiteral("Error: [") + name + QStringLiteral("]は登録されていません。"));
        return -1;
    }
    if (m->variant == CopyVariant::DistrictMethods) {
        const SheetRowHook methods = [code, before](Recordset& src, Recordset& dst, long n) {
            const Value district = src.Fields(QStringLiteral("地区番号")).Value();
            dst.Fields(QStringLiteral("調査方法No")) =
                Value(district.isNullOrEmpty() ? QString() : Get_All_Tiku_HouhoNo(code, vb::CStr(district)));
            if (before) before(src, dst, n);
        };
        return RunSheetProcedure(code, SheetProcedureOf(*m), methods, after);
    }
    return RunSheetProcedure(code, SheetProcedureOf(*m), before, after);
}

}  // namespace fendle
