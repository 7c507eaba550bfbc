#pragma once
// Deletion of survey data with everything that hangs below it: one query's
// rows (DeleteRecords), a survey unit (district, round, spot, collection,
// cross-section round, fishery-survey entry) with its settings, methods and
// results, and a whole project. Every deletion restamps the tables it
// touched and runs in one transaction (a savepoint inside the caller's).
//
// The rows that name a parent. A period (the 調査回 of a period list), a
// district (調査地区), a round (調査地区 + 調査回) and a spot or collection
// (those and 箇所番号, 調査箇所 or 採集番号) are named by rows of many tables:
// its own units, the survey settings, the staff lists, the name check's
// findings, the important-species list, the specimen registers, the bird
// movements, the method lists. Which tables is read from the input
// database's own catalog, never from a list: every table with the parent's
// key beside 業務コード (and the cross-section results, which reach their
// project through 調査断面ID), so a table the schema adds later is found
// from its first delete on. What a delete of its parent does with each
// table's rows, and why, is said in one place (the rules of
// DeleteCascade.cpp): they go with the parent in the delete's transaction
// (the question says how many rows of which lists go besides the unit's
// own), or the delete is refused while they stand, naming the list and the
// count (the important-species list and the specimen registers, which no
// window gives back); a table no rule names refuses. RowsNamingParent is
// the one reading: every delete of a district, round, spot or collection
// asks through ConfirmParentDelete and takes through TakeRowsNamingParent
// (the survey-unit cascade runs it itself), and the period lists' in-use
// check, their renumbering and its guard read their rows through it; so no
// new parent given a freed number finds a row of the old one.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fendle {

// Survey-unit levels of DeleteSurveyUnitCascade.
enum CascadeLevel : int {
    kLevelDistrict = 1,
    kLevelRound = 2,
    kLevelSpot = 3,
    kLevelCollection = 4,
    kLevelCrossSection = 5,
    kLevelFishery = 6,
};

// Deletes the rows of query (a SELECT on the input database, "?" bound to
// params): the first rowLimit rows, or all with -1; then MarkTableUpdated
// (tableName, stampKey). A failure offers "処理を再実行しますか？" when askRetry
// is set; declined, or when the query cannot be opened, everything is rolled
// back and the result is false.
bool DeleteRecords(const QString& tableName, const QString& query, int rowLimit, bool askRetry, int32_t stampKey,
                   const SqlParams& params = {});

// Deletes the one row of query (a SELECT on tableName in the input database,
// "?" bound to params) whose rowid is rowId, then MarkTableUpdated
// (tableName, stampKey), in one transaction: rows named by a number others
// may share (a list written elsewhere) go one by one. False, nothing
// changed, when the row is not among them or a step failed (its box shown).
bool DeleteRecordById(const QString& tableName, const QString& query, const SqlParams& params, qint64 rowId, int32_t stampKey);

// ---------------------------------------------------------------------------
// The rows that name a parent

enum class ParentKind { Period, District, Round, Spot };

// The districts whose rounds a period list numbers: every district's, the
// river-type districts' (and the rows that name no district), or the lake
// districts' (Flag 1 in the group's district table).
enum class PeriodDistricts { All, RiverType, Lake };

// A parent rows name by its number.
struct SurveyParent {
    ParentKind kind = ParentKind::District;
    // The table that holds it: a district, round, spot or collection table,
    // or a period list's table.
    QString table;
    int group = 0;  // the survey group (1 fish … 7 plankton)
    int32_t project = 0;
    int32_t district = -1;
    int32_t round = -1;  // a period: its number; -1 every period of the list
    int32_t spot = -1;   // 箇所番号, or 採集番号 of a collection
    PeriodDistricts districts = PeriodDistricts::All;  // a period list's districts
    QString districtTable;                              // RiverType, Lake: the group's district table

    // The parents the delete paths name, in the open project's group.
    static SurveyParent District(const QString& table, int32_t project, int32_t district);
    static SurveyParent Round(const QString& table, int32_t project, int32_t district, int32_t round);
    static SurveyParent Spot(const QString& table, int32_t project, int32_t district, int32_t round, int32_t spot);
};

// What a delete of its parent does with a table's rows that name it.
enum class ParentRowsRule {
    Unit,      // the parent's own units and the rows under them: they go with it
    Settings,  // survey settings: they go with the rows under their 調査設定ID
    Taken,     // another list's rows about the parent: they go with it, the question says how many
    Refused,   // what no window gives back: the delete is refused while they stand
    Left,      // a period list's own table, a base-map header: no period's rows
};

// A table of the input database whose rows name a parent of a kind, and
// what a delete (or, for a period, a renumbering) does with them.
struct ParentKeyedTable {
    QString table;  // as the catalog spells it
    ParentRowsRule rule = ParentRowsRule::Refused;
    QString reason;
    bool named = false;     // a rule names it (else the rule is the default refusal)
    QString project;        // the project's rows: a condition with "?" for the project
    QString spotColumn;     // a spot: the column that holds its number
    bool districts = false;     // a 調査地区 beside the round (a period: the list's districts only)
    bool filedUnder = false;    // a テーブル番号: rows filed under another table's number
    bool numberList = false;    // 調査回 is a text listing rounds ("1、2"): a period's numbers are its entries
    bool districtTexts = false; // a 地区番号 beside: a period: a method list's row is its districts' list
};
std::vector<ParentKeyedTable> ParentKeyedTables(Database& input, ParentKind kind);

// The rows of one table that name a parent.
struct RowsNaming {
    ParentKeyedTable table;
    QString where;  // the rows: a condition on the table, "?" bound to params
    SqlParams params;
    long count = 0;  // how many stand
    // A period list of a group with lake districts: the rows of a method
    // list that name districts of both lists, in their own words.
    struct BothLists {
        qint64 rowId = 0;
        QString districts;
        QString rounds;
    };
    std::vector<BothLists> bothLists;
};
// The one reading of the rows that name a parent: every table
// ParentKeyedTables finds for its kind, each with the condition that
// selects its rows naming this parent (a period of number -1: the rows
// naming any period of its list) and their count. A row another list's
// parent of the same number may be naming (a shared table whose row says
// nothing of its list) is counted where the delete would be refused and
// left where it would be taken. Throws VbError when a table cannot be read.
std::vector<RowsNaming> RowsNamingParent(Database& input, const SurveyParent& parent);

// The words of a parent in messages: 調査地区[2], 調査地区[2]の調査回[1],
// 調査地区[2]の調査回[1]の箇所番号[3] (採集番号 for a collection), 調査回[2].
QString ParentWords(const SurveyParent& parent);
// The rows of rows whose rule is rule, one line each: "　重要種一覧表：2行".
QString RowsNamingLines(const std::vector<RowsNaming>& rows, ParentRowsRule rule);

// The delete's question of a parent: refused (told, naming the lists and
// the counts) while rows that no window gives back name it; else question
// asked (OK/Cancel, critical icon, title), with the rows of other lists
// that go with it below it. True when the surveyor answered OK.
bool ConfirmParentDelete(const SurveyParent& parent, const QString& question, const QString& title);

// Inside the delete's transaction, after the path's own steps: every row
// that still names the parent goes (survey settings with the rows under
// their 調査設定ID), each table restamped; false (told) when rows the
// delete is refused for stand or a step failed: the caller rolls back.
bool TakeRowsNamingParent(const SurveyParent& parent);

// Deletes one survey unit and everything below it. district, round and spot
// are -1 for "all"; at level 6 district carries the 整理番号. variant: plants
// 0 flora, else composition; amphibians 0 trap line, else field-sign line.
// The insect and plankton rounds take their collection-number series of
// 未掲載採番 with them (a collection alone leaves it). A whole unit (its keys
// given down to its level; level 5 the cross-section district, or its round)
// then takes every other row that names it (TakeRowsNamingParent), and is
// refused while rows the delete is refused for stand.
bool DeleteSurveyUnitCascade(int groupCode, int32_t gyomuCode, int level, int district, int round, int spot,
                             int variant);

// Deletes the tables a project's stamps list (with their cascades), its
// header row, its queue rows, its stamps and its aggregation record.
bool DeleteProject(int32_t gyomuCode, int itemCode);
// Staff list, literature summaries, bird results of the project's own
// settings, previous-survey catalogue entries with their data.
bool DeleteProjectRecords(int32_t gyomuCode, int itemCode);
// Dam-edition tables of the fish, benthic and bird groups.
bool DeleteProjectDamTables(int32_t gyomuCode, int itemCode);
// Water-area and structure tables of the environment base map.
bool DeleteProjectWaterAreaTables(int32_t gyomuCode, int itemCode);

// The whole deletion of a project as the project dialog runs it, in one
// transaction: DeleteProject, DeleteProjectRecords, in the dam edition
// DeleteProjectDamTables, and for item 32 DeleteProjectWaterAreaTables. Any
// failure rolls everything back and leaves the project whole.
bool DeleteWholeProject(int32_t gyomuCode, int itemCode);

}  // namespace fendle
