#pragma once
// The longitudinal distribution of birds (river edition): for the main river
// (河川区分コード 1, "本川") and the tributaries (2, "支川") a matrix of
// taxa and census methods (rows) against the survey spots along the rivers
// (columns), once over all periods (全期間, tables 1-8) and once per period
// (時期別, tables 1-5, one block per 調査回 and 季節コード):
//   1 row heads (最大期 = the largest season total, or the period's 小計),
//   2 column heads (縦断距離, the three leading habitat classes),
//   3 cells (the largest count of the taxon and method at the spot),
//   4-5, 7-8 totals (BirdLongitudinalTotals.h), 6 season heads.
// One implementation serves both paths (a period with 調査回 0 stands for
// all periods) and both river kinds (the table names are a parameter). A
// kind without rivers leaves its 13 tables without rows of the project.
// Every value is bound (the river list as a parameter list). Each step reads
// its source once and finds rows and spots through keyed maps.
// Steps return 1 done, 0 cancelled, -1 error (logged or shown under their name).

#include "aggregation/core/CatalogueNumbering.h"
#include "foundation/DbAccess.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace fendle {

// The period a step is built for: 調査回 0 means all periods together.
struct RyuteiPeriod {
    int32_t 調査回 = 0;
    int32_t 季節コード = 0;
    QString 季節;
};

// A season of the all-period path; season n is element n - 1.
struct RyuteiSeason {
    int32_t 季節コード = 0;
    QString 季節;
    QString 時期;  // the season's period texts joined by "、"
};
using RyuteiSeasonList = std::vector<RyuteiSeason>;

// A spot column; column c is element c - 1.
struct RyuteiSpot {
    int32_t 河川コード = 0;
    int32_t 調査地区 = 0;
    QString 地区番号;
    double 距離1 = 0, 距離2 = 0;
};
using RyuteiSpotList = std::vector<RyuteiSpot>;

// The river codes of one river kind, in 整列番号 order.
using RyuteiRivers = std::vector<int32_t>;

// The row list: one catalogue record per taxon and method; entry i is output
// row i + 1. Work fields: text(0) the catalogue index, text(1) 方法コード,
// text(2) 方法, total the row's value (最大期, or 小計 of a period).

// The lists of one period of the by-period path.
struct RyuteiPeriodWork {
    RyuteiPeriod period;
    RyuteiSpotList spots;
    GyomuMokList rows;
};

// The district number of the birds seen while moving.
constexpr int32_t kRyuteiMovingDistrict = 999999;

// Names of the tables of a path (1 all periods: 8 tables, else 5) and river
// kind (1 main river, else tributaries); element k - 1 is table k.
QStringList Hensyu_Cyo_Ryutei_TableNames(int kind, int riverKind);
// Hensyu_DeleteTable on each name; the first result other than 1.
int Hensyu_DeleteTables(int32_t code, const QStringList& tables);

// The driver of the 26 tables (bird step 19, river edition).
int Hensyu_Cyo_Ryutei(int32_t code, const GyomuMokList& catalogue);
int Hensyu_Cyo_Ryutei_All(int32_t code, const RyuteiRivers& rivers, const QStringList& tables, const GyomuMokList& catalogue);
int Hensyu_Cyo_Ryutei_Jikibetu(int32_t code, const RyuteiRivers& rivers, const QStringList& tables,
                               const GyomuMokList& catalogue);
// The seasons of T_鳥類時期設定 in the order of their first 調査回.
int Hensyu_Cyo_Ryutei_All_GetKisetu(int32_t code, RyuteiSeasonList& seasons);

int Hensyu_Cyo_Ryutei_1(int32_t code, const RyuteiRivers& rivers, const QString& table, const GyomuMokList& catalogue,
                        GyomuMokList& rows, const RyuteiPeriod& period);
int Hensyu_Cyo_Ryutei_2(int32_t code, const RyuteiRivers& rivers, const QString& table, RyuteiSpotList& spots,
                        const RyuteiPeriod& period);
int Hensyu_Cyo_Ryutei_3(int32_t code, const RyuteiRivers& rivers, const QString& table, const RyuteiSpotList& spots,
                        const GyomuMokList& rows, const RyuteiPeriod& period);
int Hensyu_Cyo_Ryutei_6(int32_t code, const QString& table, const RyuteiSeasonList& seasons);

// The habitat class names 1-21 (element 0 empty).
const std::array<QString, 22>& RyuteiHabitatClassNames();
// The three leading habitat classes of a spot from the class totals (1-21;
// no value for a class without any mark): ranks by falling total, equal
// totals share a rank joined by "、" in class order, a total of 0 before any
// ranked class is dropped. Elements 1-3 are the ranks.
std::array<QString, 4> RankRyuteiHabitats(const std::array<std::optional<double>, 22>& totals);
// "2.5～3km" when 距離2 > 距離1, else "2.5km".
QString RyuteiDistanceText(double d1, double d2);

// ---- shared by the steps of both files ----

// The source filter of a step: the project, the rivers and, for one period,
// its 調査回 and 季節コード ("業務コード = ? AND 河川コード IN (?, …)[ AND …]").
QString RyuteiFilter(int32_t code, const RyuteiRivers& rivers, const RyuteiPeriod& period, SqlParams& params);

// The target of one step: the project's rows of an OutputDb table, rows
// added with 業務コード and, for one period, its columns.
class RyuteiTarget {
public:
    RyuteiTarget(int32_t code, QString table, QString tag, RyuteiPeriod period = {});
    ~RyuteiTarget();
    RyuteiTarget(const RyuteiTarget&) = delete;
    RyuteiTarget& operator=(const RyuteiTarget&) = delete;
    // false after the failure line.
    bool open();
    // A source of SyukeiDb read under label; false after the failure line.
    bool source(const QString& label, const QString& sql, const SqlParams& params, RecordsetPtr& rs);
    void add(const std::function<void(Recordset&)>& fill);
    // The progress line; false after the cancel line.
    bool progress(long count, long period = -1);
    const QString& tag() const { return tag_; }

private:
    int32_t code_;
    QString table_, tag_;
    RyuteiPeriod period_;
    RecordsetPtr rs_;
};

// Runs a step's body: a VbError shows the error box under "<tag>" and gives -1.
int RunRyuteiStep(const QString& tag, const std::function<int()>& body);

// Keys of the row list: the first entry of a taxon (and method).
qint64 RyuteiTaxonKey(int32_t level, int32_t code);
QHash<qint64, size_t> RyuteiFirstRowOfTaxon(const GyomuMokList& rows);
QHash<QString, size_t> RyuteiFirstRowOfTaxonMethod(const GyomuMokList& rows);
QString RyuteiTaxonMethodKey(int32_t level, int32_t code, int32_t method);
// Spot columns by river, district and distances (column numbers from 1).
QHash<QString, size_t> RyuteiSpotColumns(const RyuteiSpotList& spots);
QString RyuteiSpotKey(int32_t river, int32_t district, double d1, double d2);
// The number (from 1) of the first season with the code; 0 when none.
size_t RyuteiSeasonNumber(const RyuteiSeasonList& seasons, int32_t seasonCode);

}  // namespace fendle
