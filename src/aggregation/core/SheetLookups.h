#pragma once
// The common sheets that add looked-up values to the rows they copy (the
// identification-literature list, the other organisms), the legends of the
// important-species and alien-species categories, and the lookups the
// groups' sheet editing shares: taxon names in the catalog view 目録, the
// catalogue data of an identification document, the methods used in a round
// or a district, and the category texts of a taxon.

#include "foundation/MethodLists.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

// The names of the taxon last looked up.
struct TaxonNamesRecord {
    QString 目和名;
    QString 科和名;
    QString 学名;
    QString 科名_和名;
    QString 科名_学名;
};
TaxonNamesRecord& TaxonNames();

// The catalog view 目録 opened once and searched by the code of a level
// (0 種 … 8 門): the first row whose code at the level equals the code.
class MokurokuSearch {
public:
    // Walks the open recordset once.
    explicit MokurokuSearch(Recordset& rs);
    struct Names {
        QString 目和名, 科和名, 科, levelName;
    };
    // Null when the code is absent at that level (or the level is outside 0-8).
    const Names* find(int level, int32_t code) const;

private:
    std::vector<QHash<int32_t, Names>> levels_;
};

// Sets 目和名, 科和名 and 学名 of TaxonNames (emptied first; empty when not found).
void GetMokNames(const MokurokuSearch& mok, int32_t code, int level);
// Sets 学名, 科名_学名 and 科名_和名 (the last two only for groups 1, 3 and 5).
void GetGakumeiData(const MokurokuSearch& mok, int32_t code, int level, int group);

struct DouteiBunkenRecord {
    int32_t 文献番号 = 0;
    int32_t 文献コード = 0;
    QString 文献名, 著者名;
    int32_t 発刊年 = 0;
    QString 発行機関, 分類群;
    int32_t 整列番号 = 0;
};
// The catalogue rows of a document (T_同定文献カタログ of the input database);
// one empty record first, replaced by the rows found. Null numbers read as 0.
std::vector<DouteiBunkenRecord> GetDouteiBunkenData(int32_t code, int32_t bunkenCode);

int Hensyu_All_DauteiBunken(int32_t code);
int Hensyu_All_SonotaSeibutu(int32_t code);

// The method table of a group (empty for plants and unknown groups).
QString MethodTableOfGroup(int group);
// The 整列番号 of the open project's methods (its group's method table in
// SyukeiDb) used in the round or district, joined by ","; "" when none.
QString Get_All_Kai_HouhoNo(int32_t code, const QString& round);
QString Get_All_Tiku_HouhoNo(int32_t code, const QString& district);

// T_外来種凡例 and T_重要種凡例 of the project: 1, or -1 (then shown or logged).
int Hensyu_All_GairaiHanrei(int32_t code, bool overwrite);
int Hensyu_All_JyuyoHanrei(int32_t code, bool overwrite);
// The description of an important-species region designation.
QString GetJyuyoHanreiBikou(int32_t designation);
// The category abbreviations of a taxon in the project's important-species
// list, each once, joined by "、".
QString GetTokuteiSyuKubunName(int32_t code, int level, int32_t levelCode);
// The abbreviations of a species' alien-species categories (official and
// the user's), joined by "、"; "" above species level.
QString GetGairaiSyuKubunName(int32_t code, int level, int32_t speciesCode);

}  // namespace fendle
