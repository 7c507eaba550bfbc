#include "aggregation/core/ResultNumbering.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SpeciesCatalogue.h"
#include "foundation/DbAccess.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/os/ProgramFolder.h"
#include "platform/text/Vb.h"

#include <QFileInfo>

namespace fendle {

namespace {

// The flag answers of one numbering procedure, each asked once per taxon.
SpeciesFlagCache* g_flags = nullptr;

// Map-file writes of one procedure, done after its transaction committed.
struct MapWrite {
    QString linkKey, number, layer;
};
std::vector<MapWrite>* g_mapWrites = nullptr;

class FlagScope {
public:
    FlagScope(std::vector<MapWrite>& writes)
    {
        g_flags = &cache_;
        g_mapWrites = &writes;
    }
    ~FlagScope()
    {
        g_flags = nullptr;
        g_mapWrites = nullptr;
    }

private:
    SpeciesFlagCache cache_;
};

bool alienOf(int32_t code)
{
    if (code == 0) return false;
    return g_flags ? g_flags->tokuteiGairai(code) : IsTokuteiGairai(code);
}

bool importantOf(int32_t project, int level, int32_t code)
{
    return g_flags ? g_flags->juyoSyu(project, level, code) : IsJuyoSyu(project, level, code);
}

int resultNumberingGroup() { return CurrentGyomu.分野コード; }

QString settingTableOfGroup()
{
    switch (resultNumberingGroup()) {
    case kBunyaFish: return QStringLiteral("T_魚類調査設定");
    case kBunyaPlant: return QStringLiteral("T_植物相調査設定");
    case kBunyaBird: return QStringLiteral("T_鳥類調査設定");
    case kBunyaRyohaho: return QStringLiteral("T_両爬哺調査設定");
    default: return QString();
    }
}

// Opens a table's rows; a table that cannot be opened is an error of the
// procedure (nothing is numbered then).
RecordsetPtr openRows(const QString& table, const QString& where, const SqlParams& params, int mode)
{
    RecordsetPtr rs;
    const QString sql = QStringLiteral("SELECT * FROM ") + AppDb.InputDb->CheckedTableName(table) + QStringLiteral(" WHERE ") +
                        where + QStringLiteral(" ORDER BY 入力順1");
    if (!OpenRecordset(table, rs, sql, true, mode, params))
        throw VbError(3011, QStringLiteral("[") + table + QStringLiteral("]のOpenに失敗しました。"));
    return rs;
}

void flagRows(const QString& table, const QString& where, const SqlParams& params, SpeciesRowFlags& flags)
{
    flags = SpeciesRowFlags{};
    RecordsetPtr rs = openRows(table, where, params, kRsReadOnly);
    const int32_t project = CurrentGyomu.業務コード;
    for (; !rs->Eof(); rs->MoveNext()) {
        const Value code = rs->Fields(QStringLiteral("種コード")).Value();
        const Value level = rs->Fields(QStringLiteral("目録階層コード")).Value();
        const int32_t c = code.isNullOrEmpty() ? 0 : vb::CLng(code);
        const int l = level.isNullOrEmpty() ? -1 : vb::CLng(level);
        flags.alien.push_back(alienOf(c));
        flags.important.push_back(importantOf(project, l, c));
    }
    CloseRecordset(rs);
}

void numberRows(const QString& table, const QString& where, const SqlParams& params, const SpeciesRowFlags& flags)
{
    RecordsetPtr rs = openRows(table, where, params, kRsDefault);
    const bool plants = table == QStringLiteral("T_植物相調査結果");
    long j = 0;
    long k = 0;
    for (size_t i = 0; !rs->Eof(); rs->MoveNext(), ++i) {
        // rows added since the flags were read get no number
        const bool important = i < flags.important.size() && flags.important[i];
        const bool alien = i < flags.alien.size() && flags.alien[i];
        rs->Edit();
        rs->Fields(QStringLiteral("重要種No")) = Value(important ? static_cast<int32_t>(++j) : 0);
        const QString letters = alien ? AlienNumberText(++k) : QString();
        rs->Fields(QStringLiteral("外来種No")) = Value(letters);
        rs->Update();
        if (plants && g_mapWrites && (important || alien)) {
            const QString key = rs->Fields(QStringLiteral("結果用GISリンクキー")).StrOr();
            if (important) g_mapWrites->push_back({key, QString::number(j), QStringLiteral("A_WP3713")});
            if (alien) g_mapWrites->push_back({key, letters, QStringLiteral("A_WP3714")});
        }
    }
    CloseRecordset(rs);
}

void writeMapNumbers(const std::vector<MapWrite>& writes)
{
    for (const MapWrite& w : writes)
        if (!UpdatePlantGisNumbers(w.linkKey, w.number, w.layer)) return;  // logged once
}

// Runs body in one transaction; any error rolls it all back.
template <class F> int numberingProcedure(const QString& name, F body)
{
    std::vector<MapWrite> mapWrites;
    FlagScope scope(mapWrites);
    try {
        WorkspaceTransaction tx(AppDb.DbWorkspace);
        tx.require();
        body();
        if (!SyuCommit(tx)) return -1;
    } catch (const VbError& e) {
        SyuError(e.info().description + QStringLiteral(" <") + name + u'>');
        ShowSyuError(vbCritical, name, QStringLiteral("処理終了します。"), &e.info());
        return -1;
    }
    writeMapNumbers(mapWrites);
    return 1;
}

}  // namespace

QString AlienNumberText(long n)
{
    if (n < 1) return QString();
    QString out;
    // bijective base 26: 1 "a" … 26 "z", 27 "aa" … 702 "zz", 703 "aaa"
    while (n > 0) {
        --n;
        out.prepend(QChar(u'a' + static_cast<char16_t>(n % 26)));
        n /= 26;
    }
    return out;
}

QString ResultTableOfGroup()
{
    switch (resultNumberingGroup()) {
    case kBunyaFish: return QStringLiteral("T_魚類調査結果");
    case kBunyaPlant: return QStringLiteral("T_植物相調査結果");
    case kBunyaBird: return QStringLiteral("T_鳥類調査結果");
    case kBunyaRyohaho: return QStringLiteral("T_両爬哺調査結果T");
    default: return QString();
    }
}

QString SecondResultTableOfGroup()
{
    if (resultNumberingGroup() == kBunyaFish && AppConfig.Systemflag == 1) return QStringLiteral("T_魚類調査結果_ダム湖");
    if (resultNumberingGroup() == kBunyaRyohaho) return QStringLiteral("T_両爬哺調査結果F");
    return QString();
}

QString IdouTableOfGroup()
{
    return resultNumberingGroup() == kBunyaBird ? QStringLiteral("T_鳥類移動") : QStringLiteral("T_調査地区外確認状況");
}

std::vector<int32_t> GetSurveySettingIds()
{
    std::vector<int32_t> ids;
    const QString table = settingTableOfGroup();
    if (table.isEmpty()) return ids;
    RecordsetPtr rs;
    if (!OpenRecordset(table, rs, QStringLiteral("SELECT 調査設定ID FROM ") + AppDb.InputDb->CheckedTableName(table) +
                                      QStringLiteral(" WHERE 業務コード = ?"),
                       true, kRsReadOnly, {Value(CurrentGyomu.業務コード)}))
        throw VbError(3011, QStringLiteral("[") + table + QStringLiteral("]のOpenに失敗しました。"));
    for (; !rs->Eof(); rs->MoveNext()) ids.push_back(vb::CLng(rs->Fields(0).Value()));
    CloseRecordset(rs);
    return ids;
}

void FlagResultSpecies(int32_t settingId, SpeciesRowFlags& flags)
{
    flagRows(ResultTableOfGroup(), QStringLiteral("調査設定ID = ?"), {Value(settingId)}, flags);
}

void FlagResultSpeciesSub(int32_t settingId, SpeciesRowFlags& flags)
{
    flagRows(SecondResultTableOfGroup(), QStringLiteral("調査設定ID = ?"), {Value(settingId)}, flags);
}

void FlagIdouSpecies(SpeciesRowFlags& flags)
{
    flagRows(IdouTableOfGroup(), QStringLiteral("業務コード=?"), {Value(CurrentGyomu.業務コード)}, flags);
}

void NumberResultRows(int32_t settingId, const SpeciesRowFlags& flags)
{
    numberRows(ResultTableOfGroup(), QStringLiteral("調査設定ID = ?"), {Value(settingId)}, flags);
}

void NumberResultRowsSub(int32_t settingId, const SpeciesRowFlags& flags)
{
    numberRows(SecondResultTableOfGroup(), QStringLiteral("調査設定ID = ?"), {Value(settingId)}, flags);
}

void NumberIdouRows(const SpeciesRowFlags& flags)
{
    numberRows(IdouTableOfGroup(), QStringLiteral("業務コード=?"), {Value(CurrentGyomu.業務コード)}, flags);
}

QString PlantMapFilePath()
{
    const QString kanri = CurrentGyomu.調査管理番号;
    if (!IsSinglePathComponent(kanri)) return QString();
    return AppConfig.DataPath + kanri + QStringLiteral("/GIS/") + kanri + QStringLiteral(".mdb");
}

bool UpdatePlantGisNumbers(const QString& linkKey, const QString& number, const QString& layer)
{
    const QString path = PlantMapFilePath();
    if (path.isEmpty()) {
        if (!CurrentGyomu.調査管理番号.isEmpty())
            SyuError(QStringLiteral("調査管理番号[") + CurrentGyomu.調査管理番号 + QStringLiteral("]は地図ファイルの名前に使えません。 <UpdatePlantGisNumbers>"),
                     2);
        return CurrentGyomu.調査管理番号.isEmpty();
    }
    if (!QFileInfo::exists(path)) return true;
    try {
        DbWorkspace ws;  // outside the numbering's transaction
        auto db = ws.OpenDatabase(path);
        const QString table = db->CheckedTableName(layer);
        db->CheckedColumnName(table, QStringLiteral("Fld07"));
        db->CheckedColumnName(table, QStringLiteral("Fld08"));
        db->Execute(QStringLiteral("UPDATE [") + table + QStringLiteral("] SET Fld07 = ? WHERE Fld08 = ?"),
                    {Value(number), Value(linkKey)});
        db->Close();
        ws.Close();
        return true;
    } catch (const VbError& e) {
        SyuError(QStringLiteral("地図ファイル[") + path + QStringLiteral("]に番号を書き込めませんでした。") + e.info().description +
                     QStringLiteral(" <UpdatePlantGisNumbers>"),
                 2);
        return false;
    }
}

int Syo_SyuDataGet()
{
    return numberingProcedure(QStringLiteral("Syo_SyuDataGet"), [] {
        const QString second = SecondResultTableOfGroup();
        for (const int32_t id : GetSurveySettingIds()) {
            SpeciesRowFlags flags;
            FlagResultSpecies(id, flags);
            NumberResultRows(id, flags);
            if (!second.isEmpty()) {
                FlagResultSpeciesSub(id, flags);
                NumberResultRowsSub(id, flags);
            }
        }
    });
}

int Idou_SyuDataGet()
{
    return numberingProcedure(QStringLiteral("Idou_SyuDataGet"), [] {
        SpeciesRowFlags flags;
        FlagIdouSpecies(flags);
        NumberIdouRows(flags);
    });
}

}  // namespace fendle
