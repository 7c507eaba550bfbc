#pragma once
// A species rename that would make one unit hold a species twice. The result
// tables whose units hold each species once (a unit is the rows of one
// survey setting, 調査設定ID, and for the composition results one layer too)
// say here how two rows of one species become one; a rename of the check
// window (種名変更) or of a decision of the check finds the units where the
// new name already stands beside a row it would rename, asks the surveyor
// once, and settles the answer inside its own transaction: the counts of the
// two rows put together in the row that stands (where the table's rows can
// be put together), or the renamed row left with its old name. Both renames
// go through ReplaceDataRowNames (SpeciesRename.h), which leaves the rows
// out that the answer leaves.

#include "platform/db/Database.h"
#include "species/NameCheck.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fendle {

// How the rows of one species in a unit of a result table become one.
struct UnitSpeciesRule {
    QString table;
    // Besides the setting's ID field: the fish results' method, the
    // composition's layer.
    QStringList unitColumns;
    // The fish methods' table: the unit is named by its method.
    QString methodTable;
    QStringList sums;         // counts: both rows' together (Null where neither has one)
    QStringList maxima;       // the larger (a length's maximum)
    QStringList minima;       // the smaller (a length's minimum)
    QStringList marks;        // Yes/No: either row's
    QStringList firsts;       // the standing row's, the renamed row's where it has none
    QStringList notes;        // both rows' texts joined with 「、」
    // False where two rows of a species cannot be put together (the
    // composition's cover and sociability, the flora rows' own places on
    // the map): the renamed row is left.
    bool mergeable = true;
};

// The rule of a result table; null where its units may hold a species more
// than once (birds, amphibians, cross-sections, previous surveys, lists).
const UnitSpeciesRule* UnitSpeciesRuleOf(const QString& table);

// One unit where the new name stands beside a row the rename would give it.
struct RenameClash {
    int32_t tableNo = 0;
    QString title;            // the setting's title (魚類調査結果)
    QString table;
    QStringList unitColumns;  // the unit's columns of the table: the setting ID, the rule's
    std::vector<Value> unitValues;  // and the unit's values of them
    QString unit;             // the unit as the check list names its places
    int64_t renamedRow = 0;   // 入力順1 of the row that would take the new name
    int64_t standingRow = 0;  // 入力順1 of the row that holds it
    bool mergeable = false;
};

// The clashes of renaming row (the settings the rename works on, the place
// view when row.orderNo is not -1) to newName; false, after the error box,
// when the tables cannot be read.
bool FindRenameClashes(const NameCheckSession& session, const ErrCheckRow& row, const QString& newName,
                       std::vector<RenameClash>& out);

enum class ClashAnswer { Merge, Leave, Cancel };

// Asks the surveyor once what becomes of the clashes: はい puts the rows
// together where the table allows it (the others are left), いいえ leaves the
// renamed rows with their old name, キャンセル renames nothing. Where no
// clash can be put together the question offers OK (leave) and キャンセル.
ClashAnswer AskAboutClashes(const std::vector<RenameClash>& clashes, const QString& oldName, const QString& newName);

// The rows a rename leaves out, by data table (入力順1).
using LeftRows = QMap<QString, QList<int64_t>>;

// Inside the rename's transaction: with Merge each mergeable clash's renamed
// row is put together into its standing row and removed (the unit's 入力順2
// closed up), the others go to left; with Leave every renamed row goes to
// left. False, after the error box, when a row cannot be read or written.
bool SettleRenameClashes(const std::vector<RenameClash>& clashes, ClashAnswer answer, LeftRows& left);

}  // namespace fendle
