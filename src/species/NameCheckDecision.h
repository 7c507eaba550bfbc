#pragma once
// Candidates for a finding and the decision that settles it: the chosen
// catalog taxon's code and level go into the data rows (renaming them where
// the decision says so) and the finding is marked handled, in one
// transaction.

#include "species/NameCheck.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fendle {

class ErrCheckWindow;

struct ErrCandidate {
    int entry = 0;
    int level = 0;
    int32_t parentCode = 0;
    int32_t code = 0;
    QString catalogName;
    QString wamei;  // synonym candidates: the species' Japanese name
    QString display;
    bool synonym = false;
    QString suffix;
};

struct ErrDecision {
    int32_t code = 0;
    QString oldName;
    QString newName;
    bool rename = false;
    int level = 0;
};

// Details of entry k (or, with -1, the highest entry with digit 1): texts
// 0 kind word, 1 name field, 3i-1 the 種和名 of the i-th code; entries 1-3.
struct SynonymDetail {
    QStringList texts;
    int entries[4] = {0, 0, 0, 0};
    std::vector<int32_t> codes;
};
bool GetSynonymDetail(const ErrCheckRow& row, int k, SynonymDetail& detail);
bool BuildCandidates(const ErrCheckRow& row, const NameCheckContext& context, std::vector<ErrCandidate>& out);
QString GetParentTaxonText(const QString& rank, int32_t code, int depth);

void DecisionFromCandidate(ErrDecision& d, const ErrCandidate& c, int choice);
bool ResolveDecision(ErrDecision& d, const ErrCheckRow& row, int entry, bool rename, const QString& newName);
bool ApplyDecisionToData(const NameCheckSession& session, const ErrDecision& d, const ErrCheckRow& row, bool placeView);
bool MarkResultHandled(const NameCheckSession& session, const ErrDecision& d, const ErrCheckRow& row, bool placeView);

// The window's state for the selected row, filled by the explanation.
struct DecisionState {
    int kind = -1;
    SynonymDetail detail;
    std::vector<ErrCandidate> candidates;
};
DecisionState& CurrentDecisionState();

// Fills the choice list of the window for a kind (2, 3, 5, 6, 7).
void FillChoices(ErrCheckWindow& window, const ErrCheckRow& row, int kind, int entry);
// 決定 on the active row; true when the decision was written.
bool DecideRow(ErrCheckWindow& window, int gridRow);

}  // namespace fendle
