#pragma once
// The large project the benchmarks measure: a fish project of a national
// survey's size (by default 50 districts × 4 rounds × 300 species) in a fresh
// database set, written by direct SQL over the shipped masters and catalog
// for speed, with the keys, map link keys, entry-order numbers, catalog codes
// and update stamps the entry forms and the species-name check leave. The
// catalog's fish species are topped up with unlisted species registered
// beside them.
//
// In the dam edition the first half of the districts are river-type, the
// rest lake districts with their lake rounds, temperature profiles and the
// "_ダム湖" method and result tables.
//
// With group 2 the project is a benthic one of the same size: the
// catalog's benthic taxa, every round sampled qualitatively (one spot of
// its environment) and quantitatively (two quadrats), lake districts of the
// dam edition at one fixed point with their temperature profiles. With
// group 3 a flora project: every district and round one setting holding
// every species (no lake districts in either edition).
//
// The other groups, at the same size with their own units: plankton (group
// 7, dam edition only: sampling points, two collections a round), birds
// (4: census districts and rounds, in the dam edition two census spots a
// round), amphibians, reptiles and mammals (5: field records with keys of
// their own and a trap a round), insects (6: three collections a round) and
// the base map (group 3, sub-item 2: community areas, quadrats and cross
// sections). Every group but fish, plankton and the base map also keeps four
// previous surveys and the important species found; birds their colony sites,
// amphibians the specimens of the trapped species, the base map its water
// areas, structures and (river edition) previous community areas, each at
// the size a long river's survey keeps.
//
// A small instance (tests/sample) passes the same table-by-table checks as
// the sample survey entered through the forms, and fills the same columns
// of every table it writes.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fendle::bench {

struct LargeProjectSpec {
    bool dam = false;
    int group = 1;      // 分野コード: 1 fish, 2 benthic animals, 3 flora (or the base map),
                        // 4 birds, 5 amphibians/reptiles/mammals, 6 insects, 7 plankton (dam only)
    int subItem = 1;    // 種別コード: 2 with group 3 is the base map
    int districts = 50;
    int rounds = 4;     // survey periods; every district has every round
    int species = 300;  // each species once in every district and round
    QString dataDir;    // the shipped schema and rows; empty: FindDataFolder()
};

struct LargeProject {
    QString folder;          // the five database files
    int32_t project = 0;     // 業務コード
    QString kanri;           // 調査管理番号
    long resultRows = 0;     // rows of the result tables
    int unlistedSpecies = 0; // species registered beside the catalog's
    double seconds = 0;      // time the generation took
};

// Builds a fresh database set in folder (created when missing; it must not
// hold database files yet) holding the large project. False with the reason
// in error when anything failed.
bool GenerateLargeProject(const QString& folder, const LargeProjectSpec& spec, LargeProject& out, QString* error = nullptr);

// The input tables the generator writes, for the edition and group.
QStringList LargeProjectTables(bool dam, int group = 1, int subItem = 1);

// A group (and sub-item) the generator writes.
struct LargeProjectKind {
    int group = 1;
    int subItem = 1;
    const char* name = "";   // "fish", "benthic animals", … for the benchmarks' lines
    const char* token = "";  // "Fish", "Benthic", … in the benchmarks' names
};
// The kinds the generator writes in an edition, in the order the benchmarks
// measure them (plankton in the dam edition only).
std::vector<LargeProjectKind> LargeProjectKinds(bool dam);
// The name of a kind ("" when the generator does not write it).
const char* LargeProjectKindName(int group, int subItem = 1);

}  // namespace fendle::bench
