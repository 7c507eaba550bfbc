#pragma once
// Species-name resolution: every name of the check list is compared with
// every name column of the catalog (official and the user's unlisted taxa,
// synonyms included); the outcome of each of the 46 look-up entries is one
// digit of the row's match pattern, the pattern gives the finding kind and
// class, and a name that resolves gets its catalog level and code.
//
// Each entry's table is read once per run into an in-memory index keyed the
// the way the database's `=` compares the catalog's text columns (as stored:
// case, width and blanks all count).

#include "species/NameCheckTypes.h"

#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace fendle {

constexpr int kCatalogLookupCount = 46;

// One catalog look-up entry (1-based number k = index + 1).
struct CatalogLookupEntry {
    QString table;
    QString nameField;
    QString codeField;
    int level = 0;          // 目録階層コード
    bool unlisted = false;  // table of the input database
    QString canonicalField; // 正規…コード of an unlisted taxon table, else empty
};

// The fixed 46 entries (index 0 = entry 1).
const std::array<CatalogLookupEntry, kCatalogLookupCount>& CatalogLookupTable();

// The text under which the database's `=` on a catalog text column sees two
// names as equal.
QString NameMatchKey(const QString& name);

// The name without a trailing " sp." or "属" (tried in that order, only when
// the name is longer than the suffix); suffix gets what was removed.
QString StripRankSuffix(const QString& name, QString& suffix);

// Entry k (1-46) searches a Japanese-name column (種和名, 異名和名, 属和名 …).
bool IsWameiField(int k);

// The digit of entry k (1-46) in a 46-digit pattern; -1 when the pattern is
// not 46 digits.
int PatternDigit(const QString& pattern, int k);

// Finding class of a finding kind.
int ClassOfKind(int kind);

// One catalog record as the index keeps it.
struct CatalogRecord {
    QString name;
    int32_t code = 0;
    bool inGroup = false;  // the taxon is on the list of the project's group
};

// Progress of a run, bound by the window to its bar and label.
class NameCheckProgress {
public:
    virtual ~NameCheckProgress() = default;
    virtual void SetMaximum(int maximum) = 0;
    virtual void SetValue(int value) = 0;
    virtual void SetLabel(const QString& text) = 0;
};

// The matcher: catalog indexes of one run.
class NameResolver {
public:
    explicit NameResolver(const NameCheckContext& context);

    // Reads the table of entry k into its index (once). False when it could
    // not be read (the error box was shown).
    bool LoadEntry(int k);
    void Reset();

    // Adds entry k's digit in front of every row's pattern.
    void MatchCatalogEntry(int k, bool checkGroup, std::vector<ErrCheckRow>& rows);
    // Finding kind of a row (0-7) from its pattern and sets its class; with
    // writeCodes, a row that resolves gets its level, code and catalog name.
    // -1 on failure (error box shown).
    int ClassifyRow(ErrCheckRow& row, bool writeCodes);
    // Level, code and the catalog's form of the name from entry k; the row
    // stays as it was when the name is not found there (false).
    bool ResolveRowCodes(ErrCheckRow& row, int k);
    // Exactly one current 種 row has this name as both 学名 and 種和名.
    bool IsGakumeiWameiSpecies(const QString& name);
    // Whether a record of an entry is on the list of the project's group.
    static bool IsInGroupList(const CatalogRecord& record) { return record.inGroup; }

    // The whole pass over a list: the rows change only when every row was
    // classified. Each distinct name is matched and classified once; its rows
    // share the outcome (and the pattern's text).
    bool RunNameCheck(std::vector<ErrCheckRow>& rows, NameCheckProgress* progress, bool writeCodes);

    const NameCheckContext& context() const { return ctx_; }

private:
    struct EntryIndex {
        bool loaded = false;
        bool ok = false;
        std::vector<CatalogRecord> records;
        QHash<QString, std::vector<int>> byKey;
    };
    const std::vector<int>* find(int k, const QString& name);
    // ClassifyRow; resolved (when given) tells whether codes were written.
    int classify(ErrCheckRow& row, bool writeCodes, bool* resolved);

    NameCheckContext ctx_;
    std::array<EntryIndex, kCatalogLookupCount> index_;
};

// Test hook: called by ClassifyRow before it classifies; returning false
// makes the classification fail there.
void SetClassifyHookForTest(std::function<bool(const ErrCheckRow&)> hook);

}  // namespace fendle
