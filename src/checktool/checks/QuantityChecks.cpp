/*
 * Counts a project's districts and survey seasons, and lists its confirmed or unlisted species, on
 * the result sheet. The quantity check picks its tables by group in SurveyTables and runs one
 * grouped query for each count. The species check builds a union over the marked result tables in
 * GetKekkaSyuData, which hands the rows to GetMokurokuName for the catalog names before
 * ChkSyuCnt_Check writes them. A failed read ends either check, so that it cannot pass for a count
 * of zero.
 */
#include "checktool/checks/QuantityChecks.h"

#include "checktool/checks/RunCheck.h"
#include "checktool/checks/SpeciesCodeCheck.h"
#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ToolState.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "platform/db/DbError.h"
#include "species/CatalogRanks.h"

namespace fendle::quandel {

namespace {

// The district table and the round tables of a project's group.
bool SurveyTables(const GyomuData& g, QString& district, QStringList& rounds)
{
    // On true, district is set and rounds holds at least one table, which ChkSuryo_GetKaiCnt
    // relies on when it takes the first. On false the caller throws NoTables.
    rounds.clear();
    switch (g.BCode) {
    // The dam edition keeps the rounds of lake districts in a table of their own; a project whose
    // districts are all on the lake has every round there, so those seasons count as well.
    case 1:
        district = QStringLiteral("T_魚類調査地区");
        rounds << QStringLiteral("T_魚類調査回");
        // The table is tested first because a query naming a missing table would fail as a whole.
        if (TableExists(AppDb.InputDb, QStringLiteral("T_魚類調査回_ダム湖"))) rounds << QStringLiteral("T_魚類調査回_ダム湖");
        break;
    case 2:
        district = QStringLiteral("T_底生調査地区");
        rounds << QStringLiteral("T_底生調査回");
        if (TableExists(AppDb.InputDb, QStringLiteral("T_底生調査回_ダム湖"))) rounds << QStringLiteral("T_底生調査回_ダム湖");
        break;
    case 3:
        if (g.SCode == 1) {
            district = QStringLiteral("T_植物相調査地区");
            rounds << QStringLiteral("T_植物相調査回");
        } else if (g.SCode == 2) {
            district = QStringLiteral("T_植物組成調査地区");
            rounds << QStringLiteral("T_植物組成調査回");
        } else {
            return false;
        }
        break;
    case 4: district = QStringLiteral("T_鳥類調査地区"); rounds << QStringLiteral("T_鳥類調査回"); break;
    case 5:
        district = QStringLiteral("T_両爬哺調査地区");
        // This group keeps its rounds in two tables; a season present in both is counted once by
        // the UNION in ChkSuryo_GetKaiCnt.
        rounds << QStringLiteral("T_両爬哺調査回T") << QStringLiteral("T_両爬哺調査回F");
        break;
    case 6: district = QStringLiteral("T_昆虫調査地区"); rounds << QStringLiteral("T_昆虫調査回"); break;
    case 7: district = QStringLiteral("T_プランクトン調査地区"); rounds << QStringLiteral("T_プランクトン調査回"); break;
    default: return false;
    }
    return true;
}

VbError NoTables(const GyomuData& g)
{
    return DbError(3078, QStringLiteral("分野コード %1（種別コード %2）の調査テーブルがありません。").arg(g.BCode).arg(g.SCode));
}

}  // namespace

QString ChkSuryo_GetTikuCnt(const GyomuData& g, bool* failed)
{
    // Set before any work and cleared only after the read succeeded, so every early return and
    // every caught error reports failure. The empty string alone cannot tell "none" from "not
    // read".
    if (failed) *failed = true;
    try {
        QString district;
        QStringList rounds;
        if (!SurveyTables(g, district, rounds)) throw NoTables(g);
        RecordsetPtr rs;
        // Grouping leaves one row per district, so the record count is the number of districts:
        // rows for districts 1, 1 and 2 give "2 地区".
        const QString sql = QStringLiteral("SELECT [調査地区] FROM [%1] WHERE [業務コード] = ? GROUP BY [調査地区]").arg(district);
        if (!OpenRecordset(district, rs, sql, true, kRsReadOnly, {Value(int(g.GCode))})) return QString();
        const long n = GetRecordCount(rs);
        CloseRecordset(rs);
        if (failed) *failed = false;
        return n > 0 ? QString::number(n) + QStringLiteral(" 地区") : QString();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<ChkSuryo_GetTikuCnt>"));
        return QString();
    }
}

// Follows the same failure protocol as ChkSuryo_GetTikuCnt. The number and the names come from one
// list, so they cannot disagree.
QString ChkSuryo_GetKaiCnt(const GyomuData& g, bool* failed)
{
    if (failed) *failed = true;
    try {
        QString district;
        QStringList rounds;
        if (!SurveyTables(g, district, rounds)) throw NoTables(g);
        QStringList parts;
        SqlParams params;
        for (const QString& t : rounds) {
            parts << QStringLiteral("SELECT [季節コード] FROM [%1] WHERE [業務コード] = ? GROUP BY [季節コード]").arg(t);
            // Each part of the union has its own placeholder, so the project code is bound once
            // per table.
            params.emplace_back(Value(int(g.GCode)));
        }
        // UNION drops seasons repeated across tables, and the one ORDER BY sorts the combined
        // result. Codes 1 and 2 in one table and 2 in another give two seasons, in code order.
        const QString sql = parts.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY [季節コード]");
        RecordsetPtr rs;
        if (!OpenRecordset(rounds.first(), rs, sql, true, kRsReadOnly, params)) return QString();
        QStringList names;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int season = rs->Fields(0).Lng();  // a round without a season is an error here
            names << GetMstData(QStringLiteral("季節マスタ"), QStringLiteral("季節"), QStringLiteral("季節コード"), Value(season),
                                QString(), Value(0), false);
        }
        CloseRecordset(rs);
        if (failed) *failed = false;
        if (names.isEmpty()) return QString();
        return QString::number(names.size()) + QStringLiteral(" 回（") + names.join(QStringLiteral("、")) + QStringLiteral("）");
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<ChkSuryo_GetKaiCnt>"));
        return QString();
    }
}

// Each count has its own failure test before its cell is written. A stop is looked for after each
// count, so a cancelled run returns false even when both cells are filled.
bool ChkSuryo_Check(const GyomuData& g, xlsx::Worksheet* ws)
{
    WriteResultHead(ws, g);
    // A count that could not be read (its box was shown) stops the check: an empty cell means none.
    bool failed = false;
    ws->setText(4, 2, QStringLiteral("【地点】"));
    const QString districts = ChkSuryo_GetTikuCnt(g, &failed);
    if (failed) return false;
    if (!districts.isEmpty()) ws->setText(4, 3, districts);
    if (CheckStopped()) return false;
    ws->setText(6, 2, QStringLiteral("【回】"));
    const QString seasons = ChkSuryo_GetKaiCnt(g, &failed);
    if (failed) return false;
    if (!seasons.isEmpty()) ws->setText(6, 3, seasons);
    return !CheckStopped();
}

// Replaces the list. An empty list with true is a valid answer; false means that the read or the
// catalog lookup failed or was stopped.
bool GetKekkaSyuData(int mode, const GyomuData& g, std::vector<KekkaSyuData>& list)
{
    list.clear();
    std::vector<ErrChkTblData> settings;
    if (!GetErrChkTblName(mode, g, settings)) return false;
    if (settings.empty()) return true;  // no table is marked for the check: no species
    QStringList parts;
    SqlParams params;
    for (const ErrChkTblData& s : settings) {
        // The code column is qualified with its result table because it is put into a statement
        // built elsewhere.
        const QString code = QStringLiteral("[%1].[種コード]").arg(s.結果テーブル);
        // DISTINCT: a species on several rows of one table counts once, as it does across tables
        QString part = QStringLiteral("SELECT DISTINCT") + GetErrChkSql(s, false).mid(6);
        if (mode == 1) {
            part += QStringLiteral(" AND (%1 > 0 AND %1 Is Not Null)").arg(code);
            params.emplace_back(Value(int(g.GCode)));
        } else {
            // The added placeholder comes after the one for the project code, so the two values
            // are bound in that order for each table. Changing one order without the other would
            // compare the wrong values.
            part += QStringLiteral(" AND (%1 = 0 OR %1 >= ? OR %1 Is Null)").arg(code);
            params.emplace_back(Value(int(g.GCode)));
            params.emplace_back(Value(int(kFirstUnlistedCode)));
        }
        parts << part;
    }
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(QStringLiteral("現地調査結果テーブル"), rs, parts.join(QStringLiteral(" UNION ")), true, kRsReadOnly,
                           params))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            KekkaSyuData d;
            // A Null level becomes -1 and a Null code 0; GetMokurokuName skips both, so such rows
            // keep their name but get no catalog data.
            d.目録階層コード = rs->Fields(0).LngOr(-1);
            d.種コード = rs->Fields(1).LngOr(0);
            d.種名 = rs->Fields(2).StrOr();
            list.push_back(std::move(d));
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<GetKekkaSyuData>"));
        list.clear();
        return false;
    }
    // With nothing to look up, the catalog step and its progress display are skipped.
    if (list.empty()) return true;
    return GetMokurokuName(list);
}

// Fills the list in place, one catalog query per entry. An entry the catalog does not know keeps
// its empty names and is no error.
bool GetMokurokuName(std::vector<KekkaSyuData>& list)
{
    f_Prog* prog = CheckProgress();
    if (prog) {
        prog->SetTblName(QStringLiteral("目録"));
        prog->SetTblMax(long(list.size()));
    }
    try {
        for (KekkaSyuData& d : list) {
            if (CheckStopped()) return false;
            if (prog) prog->SetMsg(QStringLiteral("種名： ") + d.種名 + QStringLiteral(" の情報を取得中"));
            // Entries without a usable level, or with a code of 1 or less, are not looked up and
            // stay in the list as they are.
            if (d.目録階層コード < 0 || d.種コード <= 1) continue;
            const QString level = GetLevelName(d.目録階層コード);
            if (level.isEmpty()) continue;
            // Level 0 reads the scientific name itself; a higher level reads the column named
            // after that level.
            const QString nameColumn = d.目録階層コード == 0 ? QStringLiteral("学名") : level;
            RecordsetPtr rs;
            // Many catalog rows can share the code of a higher level, so one row is enough for the
            // names they have in common.
            const QString sql = QStringLiteral("SELECT [目和名], [科和名], [%1] FROM [目録] WHERE [%2コード] = ? LIMIT 1")
                                    .arg(nameColumn, level);
            if (!OpenRecordset(QStringLiteral("目録"), rs, sql, true, kRsReadOnly, {Value(int(d.種コード))})) return false;
            if (!rs->Eof()) {
                // Names are filled only where the level is fine enough to have them: level 4 gets
                // an order but no family, level 3 gets both, and level 5 gets neither.
                if (d.目録階層コード <= 4) d.目名 = rs->Fields(0).StrOr();
                if (d.目録階層コード <= 3) d.科名 = rs->Fields(1).StrOr();
                if (d.目録階層コード == 0) {
                    d.学名 = rs->Fields(2).StrOr();
                } else if (!rs->Fields(2).IsNull()) {
                    // An entry known only to a higher level is shown as that name plus " sp."; a
                    // Null name leaves the field empty rather than a bare " sp."
                    d.学名 = rs->Fields(2).Str() + QStringLiteral(" sp.");
                }
            }
            CloseRecordset(rs);
            if (prog) prog->TableValCntUp();
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<GetMokurokuName>"));
        return false;
    }
    return true;
}

bool ChkSyuCnt_Check(int mode, const GyomuData& g, xlsx::Worksheet* ws)
{
    WriteResultHead(ws, g);
    std::vector<KekkaSyuData> list;
    // A list that could not be read (its box was shown) stops the check: the sheet would say 0 species.
    if (!GetKekkaSyuData(mode, g, list)) return false;
    // The flag is read once more because a list that came back empty has not passed the stop test
    // in GetMokurokuName.
    if (ToolState().RunAbortFlag) return false;
    const bool confirmed = mode == 1;
    ws->setText(4, 2, confirmed ? QStringLiteral("【現地確認種数】") : QStringLiteral("【未掲載種数】"));
    ws->setText(4, 3, QString::number(list.size()) + QStringLiteral(" 種"));
    ws->setText(6, 2, confirmed ? QStringLiteral("【現地確認種】") : QStringLiteral("【未掲載種】"));
    const QStringList heads{QStringLiteral("Ｎｏ．"), QStringLiteral("目名"), QStringLiteral("科名"), QStringLiteral("種名"),
                            QStringLiteral("学名")};
    for (int c = 0; c < heads.size(); ++c) ws->setText(7, 2 + c, heads[c]);
    // Starts on the heading row and is raised before each entry, so it ends on the last row
    // written. Three species fill rows 8 to 10 and the borders span 7 to 10; with none, only the
    // headings are framed.
    int row = 7;
    for (size_t i = 0; i < list.size(); ++i) {
        ++row;
        const KekkaSyuData& d = list[i];
        ws->setNumber(row, 2, double(i + 1));
        ws->setText(row, 3, d.目名);
        ws->setText(row, 4, d.科名);
        ws->setText(row, 5, d.種名);
        ws->setText(row, 6, d.学名);
    }
    SetResultBorders(ws, 7, 2, row, 6);
    FitResultColumns(ws, 2, 6);
    return true;
}

}  // namespace fendle::quandel
