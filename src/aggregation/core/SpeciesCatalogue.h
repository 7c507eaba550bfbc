#pragma once
// The project species catalogue T_業務別目録 of the aggregation database: every
// taxon the project's results confirmed or its previous surveys recorded, with
// its ancestry, names and flags, in the national catalog's order. Built as the
// last step of the collect phase (Syu_Mokuroku) in one transaction.
//
// The nine catalog rank tables and the user's nine unlisted-taxon tables are
// read into memory once per build (CatalogueTables); the species flags are
// asked once per taxon (SpeciesFlagCache).

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace fendle {

class Recordset;

constexpr int kMokLevels = 9;  // 種 … 門

// A column of the current row as a whole number or text: 0 or "" when the
// column is Null or the recordset has no such column.
int32_t ColumnLngNz(Recordset& rs, const QString& column);
QString ColumnStrNz(Recordset& rs, const QString& column);
// 種, 属, 亜科, 科, 目, 亜綱, 綱, 亜門, 門 by 目録階層コード; "" outside 0-8.
QString MokLevelName(int level);

// One taxon row of a rank table or of its unlisted twin.
struct CatalogueTaxon {
    int32_t parent = 0;         // code at the level above (門: the row's own code)
    int32_t sortNo = -1;        // 整列番号 (catalog rows)
    int32_t anchor = 0;         // 追加位置…コード (unlisted rows; 門: the row's own code)
    int32_t relative = 0;       // 相対追加位置 (unlisted rows)
    QString japanese;           // …和名
    QString scientific;         // the level's scientific-name column (種: 種小名)
    std::array<QString, 5> species;  // 学名, 種小名, 亜種小名, 変種小名, 品種小名 (種 rows)
};

// The eighteen rank and unlisted tables of the input database in memory.
class CatalogueTables {
public:
    // Reads them; false (and the table's name) when one cannot be read.
    bool load(QString* failedTable = nullptr);
    const CatalogueTaxon* listed(int level, int32_t code) const;
    const CatalogueTaxon* unlisted(int level, int32_t code) const;
    // The row of a code: unlisted above 90000000, else catalog.
    const CatalogueTaxon* row(int level, int32_t code) const;

private:
    std::array<QHash<int32_t, CatalogueTaxon>, kMokLevels> listed_, unlisted_;
};

// FindCatalogTaxon: 1 in the catalog table of the level, 0 not.
int FindCatalogTaxon(const CatalogueTables& t, int32_t code, int level);
// GetUnlistedTaxonName: the 和名 (or the scientific name when that is empty)
// of the unlisted row, its anchor and relative position; "" when no row.
QString GetUnlistedTaxonName(const CatalogueTables& t, int32_t code, int level, int32_t& anchor, int32_t& relative);
// GetTaxonJapaneseName / GetTaxonField: of the code's row ("" when missing).
// Fields: 学名, 種小名, 亜種小名, 変種小名, 品種小名 (species), or the level's
// scientific-name column when field is empty.
QString GetTaxonJapaneseName(const CatalogueTables& t, int32_t code, int level);
QString GetTaxonField(const CatalogueTables& t, int32_t code, int level, const QString& field);

// The flag queries of a taxon (input database, values bound). False when a
// table cannot be read.
// A specified alien species (特定外来生物) of the current project's group: a
// row of the alien master in category 1 flagged for the group, or a species
// the user added to category 1 (外来種_未掲載); rows marked deleted never
// count. The sheets read the answer through the project catalogue
// (Q_特定外来生物 of the aggregation file).
bool IsTokuteiGairai(int32_t speciesCode);
bool IsJuyoSyu(int32_t project, int level, int32_t code);
bool IsFirstConfirmed(int32_t project, int level, int32_t code);

// The same answers, each asked once per taxon for the life of the cache.
class SpeciesFlagCache {
public:
    bool tokuteiGairai(int32_t speciesCode);
    bool juyoSyu(int32_t project, int level, int32_t code);
    bool firstConfirmed(int32_t project, int level, int32_t code);

private:
    QHash<int64_t, bool> gairai_, juyo_, first_;
};

// One taxon while the catalogue is built.
struct MokBuildEntry {
    QString typedName;
    int ownLevel = 0;
    bool unlisted = false;
    std::array<QString, kMokLevels> names{};
    std::array<int32_t, kMokLevels> codes{};
    std::array<int32_t, kMokLevels> relative{};
    std::array<int32_t, kMokLevels> sortNo{};
    std::array<int32_t, kMokLevels> anchor{};
    bool tokuteiGairai = false;
    bool juyoSyu = false;
    bool firstConfirmed = false;
    bool thisSurvey = false;
};
using MokBuildList = std::vector<MokBuildEntry>;

// Everything one build carries along.
struct MokBuildContext {
    int32_t project = 0;
    int group = 0;
    const CatalogueTables* tables = nullptr;
    SpeciesFlagCache flags;
    MokBuildList entries;
    int32_t progress = 0;       // rows entered so far (shown)
    bool catalogueTaxonFound = false;
};

// IsNewMokEntry: level 0 by code alone, levels 1-8 by code and typed name.
bool IsNewMokEntry(const MokBuildList& list, int32_t code, const QString& typedName, int level);
// AddMokEntry: enters a source row (種コード, 目録階層コード and the name
// column). Rows without a code, already entered, or naming a taxon in
// neither the catalog nor the unlisted table add nothing. Throws on a Null
// name or level of a row with a code.
void AddMokEntry(Recordset& row, MokBuildContext& ctx, const QString& nameColumn, bool thisSurvey);
// The same for values already read.
void AddMokEntryValues(MokBuildContext& ctx, int32_t code, int level, const QString& typedName, bool thisSurvey);
// Adds the taxa of the project's previous surveys (river or dam tables by
// edition); nothing when they cannot be read.
void AddPreviousSurveyEntries(MokBuildContext& ctx);
bool HasMokEntries(const MokBuildList& list);

// Ancestry and order (the nine exchange-sort passes).
int32_t GetAnchorSortNo(const CatalogueTables& t, int level, int32_t anchor);
int32_t GetLevelSortNo(const CatalogueTables& t, int32_t code, int level, int32_t& parent, int32_t& anchor,
                       int32_t& relative);
void ResolveMokHierarchy(MokBuildList& list, const CatalogueTables& t);
void SortMokEntries(MokBuildList& list);

// Writes the list as the project's rows of T_業務別目録 (SyukeiDb).
// 1 written, 0 cancelled or empty list, -1 failed.
int WriteGyomuMokuroku(const MokBuildList& list, const CatalogueTables& t, int32_t project, int group);

// The catalogue step: 1 done (also when nothing was found), 0 cancelled,
// -1 failed; the project's previous rows stay unless 1.
int Syu_Mokuroku(int32_t gyomuCode);

}  // namespace fendle
