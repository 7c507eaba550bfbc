// The base-map header-row sheets and the frames of the vegetation-area
// families.

#include "aggregation/basemap/BaseMapSheets.h"
#include "aggregation/basemap/VegetationAreaTables.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "foundation/ErrorBox.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"

namespace fendle {

// ---------------------------------------------------------------------------
// Header-row sheets

const std::vector<HeaderRowSheet>& HeaderRowSheets()
{
    static const std::vector<HeaderRowSheet> sheets = {
        {"Hensyu_Kizu_KankyoKizu", "T_植物_河川環境基図", "T_植物_ダム湖環境基図", "出力順", kRsDefault, false},
        {"Hensyu_Kizu_MizubeKankyo_Bunpuzu", "T_河床型及び水辺環境分布図", "T_河床型及び水辺環境分布図", "業務コード,出力順",
         kRsDenyReadWrite, true},
        {"Hensyu_Kizu_Syokuseizu", "T_植生図", "T_植生図", "業務コード,出力順", kRsDenyReadWrite, true},
    };
    return sheets;
}

int RunHeaderRowSheet(int32_t code, const HeaderRowSheet& sheet)
{
    const bool dam = AppConfig.Systemflag != 0;
    const QString name = QString::fromUtf8(sheet.name);
    const QString table = QString::fromUtf8(dam ? sheet.damTable : sheet.riverTable);
    ShowHensyuProgress(table, -1, 0);
    SyuLog(u'[' + table + u']');
    RecordsetPtr rs;
    try {
        if (!AppDb.OutputDb) {
            LogHensyuOpenFailure(table, name);
            return -1;
        }
        QString sql;
        try {
            const SheetSourceSql s = SheetSourceStatement(*AppDb.OutputDb, table, false, QString::fromUtf8(sheet.order), code);
            sql = s.sql;
        } catch (const VbError&) {
            LogHensyuOpenFailure(table, name);
            return -1;
        }
        if (!OpenRecordsetDb(AppDb.OutputDb, table, rs, sql, true, sheet.mode, {Value(code)})) {
            LogHensyuOpenFailure(table, name);
            return -1;
        }
        if (rs->Eof())
            rs->AddNew();
        else
            rs->Edit();
        rs->Fields(QStringLiteral("業務コード")) = Value(code);
        rs->Fields(QStringLiteral("出力順")) = Value(int32_t{1});
        SetProjectHeader(*rs, HensyuHeaderRecord(), dam || sheet.damNameAlways ? HeaderForm::Dam : HeaderForm::River);
        rs->Update();
        if (!ShowHensyuProgress(table, 1, 0)) {
            SyuLog(QStringLiteral("[キャンセル]ボタンが押されました。 <") + name + u'>');
            CloseRecordset(rs);
            return 0;
        }
        if (!rs->Eof()) rs->MoveNext();
        while (!rs->Eof()) {
            rs->Delete();
            rs->MoveNext();
        }
        CloseRecordset(rs);
        AddProgressLine(QStringLiteral("《") + table + QStringLiteral("》 出力完了"));
        return 1;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), u'<' + name + u'>');
        return -1;
    }
}

int Hensyu_Kizu_KankyoKizu(int32_t code) { return RunHeaderRowSheet(code, HeaderRowSheets()[0]); }
int Hensyu_Kizu_MizubeKankyo_Bunpuzu(int32_t code) { return RunHeaderRowSheet(code, HeaderRowSheets()[1]); }
int Hensyu_Kizu_Syokuseizu(int32_t code) { return RunHeaderRowSheet(code, HeaderRowSheets()[2]); }

// ---------------------------------------------------------------------------
// Three-part frames

namespace {

const QString kKukanStem = QStringLiteral("T_植物_区間別植生面積変動状況一覧表_");
const QString kPitchStem = QStringLiteral("T_植物_1kmピッチ植生面積集計一覧表_");

template <class List>
std::vector<AreaPartStep<List>> areaParts(const char* name, std::initializer_list<int (*)(int32_t, const QString&, List&)> runs)
{
    std::vector<AreaPartStep<List>> parts;
    int n = 0;
    for (auto run : runs) parts.push_back({QString::fromUtf8(name) + u'_' + QString::number(++n), run});
    return parts;
}

template <class List>
int runFrame(int32_t code, const QString& tag, const QString& stem, List& list, const std::vector<AreaPartStep<List>>& parts)
{
    return RunHensyuTableFamily(
        code, stem, static_cast<int>(parts.size()),
        [&](int n, const QString& table) { return parts[static_cast<size_t>(n - 1)].run(code, table, list); }, tag);
}

}  // namespace

std::vector<AreaPartStep<KukanList>>& KukanMensekiParts()
{
    static std::vector<AreaPartStep<KukanList>> parts = areaParts<KukanList>(
        "Hensyu_Kizu_KukanMenseki", {Hensyu_Kizu_KukanMenseki_1, Hensyu_Kizu_KukanMenseki_2, Hensyu_Kizu_KukanMenseki_3});
    return parts;
}

std::vector<AreaPartStep<LeveeClassList>>& OnekmPitchParts()
{
    static std::vector<AreaPartStep<LeveeClassList>> parts = areaParts<LeveeClassList>(
        "Hensyu_Kizu_1kmPitch", {Hensyu_Kizu_1kmPitch_1, Hensyu_Kizu_1kmPitch_2, Hensyu_Kizu_1kmPitch_3});
    return parts;
}

int Hensyu_Kizu_KukanMenseki(int32_t code)
{
    KukanList sections;
    return runFrame(code, QStringLiteral("Hensyu_Kizu_KukanMenseki"), kKukanStem, sections, KukanMensekiParts());
}

int Hensyu_Kizu_1kmPitch(int32_t code)
{
    LeveeClassList levees(2);
    levees[0].堤防区分コード = 1;
    levees[1].堤防区分コード = 2;
    return runFrame(code, QStringLiteral("Hensyu_Kizu_1kmPitch"), kPitchStem, levees, OnekmPitchParts());
}

}  // namespace fendle
