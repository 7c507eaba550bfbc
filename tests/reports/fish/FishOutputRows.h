#pragma once
// The fish report tables of the output database filled from a project of the
// sample survey the way the edit phase of an aggregation run fills them: the
// survey header from the project, one-to-one copies numbered by 出力順 in the
// order of their source (field survey sheet, staff list, migratory runs,
// kills, stocking places), the fishery sheets by 整理番号 with the five
// newest years oldest first, the longitudinal list over the project's river
// sections (the districts for fish in the dam edition), the confirmation list
// with one column per round, district, environment class and method, and the
// two legends; in the dam edition also the lake field sheet, the execution
// lists and the lists by district and season. Names come from the shipped
// masters and catalog. The tests add or change rows afterwards to make the
// cases they show.

#include "foundation/DbAccess.h"

#include <QString>
#include <utility>
#include <vector>

namespace fendle::test {

using OutputRow = std::vector<std::pair<QString, Value>>;

class FishOutputRows {
public:
    // in: the input database (masters and catalog linked); out: the output database.
    FishOutputRows(Database& in, Database& out, int32_t gyomuCode, bool dam);

    void all();
    void header();
    void fieldSurveySheet();
    void staffList();
    void longitudinalList();
    void legends();
    void migratoryRuns();
    void fishKills();
    void stockingPlaces();
    void summaryMap();  // the pictures of the fishery summary map
    void fishery();
    void confirmationList();
    // The eight tables of the longitudinal distribution chart (river
    // edition): the project's districts and species, and a river profile of
    // the districts' river as main river with a tributary and a tributary of
    // that (elevations, structures of drawing codes 1, 3 and 2, one without a
    // name); the last district lies on the tributary, and a district added on
    // the sub-tributary shares the first district's species.
    void distributionChart();
    // The river codes that distributionChart() used: main, tributary, its tributary.
    std::vector<int32_t> chartRivers;
    // Dam edition: the lake districts' field sheet tables (occasions,
    // temperature profiles, methods, catches).
    void lakeFieldSheet();
    // The survey execution list (districts, periods of both kinds, the
    // methods used) and its matrix of each district and round's environment
    // classes and methods.
    void executionLists();
    // The lists by district and season: species in catalogue order; columns
    // of each district's total and its seasons' classes (a lake district: its
    // season) or spots and methods, then the season totals (and the method
    // totals); every count where the project caught the species.
    void districtSeasonLists();

    // A catch of the project's result tables with where and how it was made.
    struct Catch {
        int32_t district, round, spot, season, habitat, method, level, taxon;
        QString name;
        long count;
        bool lake;
    };
    std::vector<Catch> catches();

    // A row of a table (columns from code, values bound).
    void insert(const QString& table, const OutputRow& row);
    // Removes the project's rows of a table.
    void clear(const QString& table);

    // Names of the shipped masters and catalog.
    QString riverName(int32_t riverCode);
    QString masterName(const QString& table, const QString& nameColumn, const QString& codeColumn, const Value& code);
    // 目和名 and 科和名 of a taxon (unlisted species through their genus).
    std::pair<QString, QString> orderAndFamily(int32_t level, int32_t code);

    Database& in;
    Database& out;
    int32_t code;
    bool dam;
};

}  // namespace fendle::test
