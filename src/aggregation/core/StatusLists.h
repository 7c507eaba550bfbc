#pragma once
// The confirmation-status lists of the edit phase (確認状況一覧表 and their
// relatives): for every taxon of the project's current survey, where, when
// and how it was found. Each family of lists has a column builder, a tally
// and one writer per report table; this header holds what the families
// share and the steps of the lists of benthic animals, plants, birds,
// amphibians and insects (GroupStatusLists.cpp); the fish families are in
// fish/FishStatusLists.h.
//
// Counters. Each taxon of a list carries counters sized to its column list:
// counter 0 the taxon's total, 1 .. n the columns, and, for the dam-edition
// amphibian list, a second and third band of n + 1 counters. The count of
// individuals confirmed outside the districts has a counter of its own, so
// no column position ever meets it, whatever the number of columns.
//
// Every step returns 1 done (or a group it does not serve), -1 on a failure:
// a source or report table that cannot be opened, a tally that stops on an
// error, a writer that fails. Writers' run-time errors pass to the edit
// phase, which rolls every report table back.

#include "aggregation/core/CatalogueNumbering.h"
#include "foundation/DbAccess.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace fendle {

// One column of a list; what the keys hold depends on the family and kind.
struct StatusColumn {
    int32_t Kind = 0;
    QString KindLabel;
    int32_t Key1 = 0;
    QString Label1;
    int32_t Key2 = 0;
    QString Label2;
    int32_t Key3 = 0;
    QString Label3;
    int32_t Key4 = 0;
    QString Label4;
    double Distance1 = 0, Distance2 = 0;
};
// Element 0 exists and stays empty; columns 1 .. n follow.
using StatusColumnList = std::vector<StatusColumn>;

// One taxon of a list with its counters.
struct StatusRecord {
    GyomuMokRecord mok;
    int64_t outside = 0;  // individuals outside the districts or while moving (移動中等)

    // Counter k (0 the total) of a band (1 .. bands).
    int64_t count(size_t k, int band = 1) const { return counts_[index(k, band)]; }
    int64_t& countRef(size_t k, int band = 1) { return counts_[index(k, band)]; }
    size_t columns() const { return stride_ ? stride_ - 1 : 0; }
    int bands() const { return stride_ ? static_cast<int>(counts_.size() / stride_) : 0; }
    // Sizes the counters to n columns in each band, all 0.
    void resize(size_t n, int bands);

private:
    size_t index(size_t k, int band) const;
    std::vector<int64_t> counts_;
    size_t stride_ = 0;
};
using StatusWorkList = std::vector<StatusRecord>;

// The group word of the open project's group (植物基図 for the base map);
// empty for a group without one.
QString StatusGroupWord();

// The taxa of the catalogue marked 今回確認種, in catalogue order, numbered
// with sorting; one empty record when none is marked.
StatusWorkList SelectStatusTaxa(const GyomuMokList& catalogue);
// Renumbers the list with sorting (its counters go with each taxon).
void NumberStatusTaxa(StatusWorkList& list);
// Sizes every record's counters to the column list.
void SizeStatusCounters(StatusWorkList& list, const StatusColumnList& columns, int bands = 1);

// Reads the rows of a table or saved query of SyukeiDb (read-only). false,
// with the open-failure line logged under the tag, when it cannot be opened.
bool OpenStatusSource(RecordsetPtr& rs, const QString& label, const QString& sql, const SqlParams& params, const QString& tag);
// Appends one round column (kind 0 "季節": Key1 調査回, Label1 季節) per row of a
// statement on SyukeiDb; false (logged) when it cannot be opened.
bool ReadStatusRounds(const QString& label, const QString& sql, const SqlParams& params, const QString& tag,
                      std::vector<StatusColumn>& out);
// Logs "Error: [name]のOpenに失敗しました。 <tag>" (SyuError: the run is marked failed).
void LogStatusOpenFailure(const QString& name, const QString& tag);

// Reads every row of the project in source once and gives each row to the
// visitor with every work record whose level and own-level code the row
// carries. 1, or -1 (open failure logged; a read error shown).
using StatusRowVisitor = std::function<void(Recordset& row, StatusRecord& taxon)>;
int TallyStatusSource(int32_t code, const QString& source, StatusWorkList& list, const StatusRowVisitor& visit,
                      const QString& tag);

// The individuals of each taxon outside the districts (T_調査地区外確認状況;
// dam-edition birds T_鳥類移動), one per row for the plant words. 1 or -1.
int CountIdouKakunin(int32_t code, const QString& word, StatusWorkList& list);

// Species among the taxa for which the test holds, counted as the summary
// sheets count them (a genus after its species and a species sharing a
// numbering group with one before it count once).
long StatusSyusu(int32_t code, const StatusWorkList& list, const std::function<bool(const StatusRecord&)>& test);
// Species with counter k above 0 (in any band when bands is above 1).
long StatusSyusuOfColumn(int32_t code, const StatusWorkList& list, size_t k, bool anyBand = false);
// The sum of counter k over the list.
int64_t StatusTotal(const StatusWorkList& list, size_t k);

// A 32-bit value of a counter (error 6 when it does not fit).
Value StatusLong(int64_t v);
// The number text of a taxon, Null when it has none.
Value StatusNumber(const StatusRecord& r);
// The head of a taxon row of table 1: 出力順 and 種コード (both its position
// p in the list), No and 科名.
void SetStatusTaxon(Recordset& rs, int32_t p, const StatusRecord& r);

// Writes one report table of OutputDb for the project: stored rows are
// reused in the order of the open statement (with overwrite), rows added
// after them, the surplus deleted; without overwrite every row is added and
// nothing deleted.
class StatusTableWriter {
public:
    StatusTableWriter(int32_t code, const QString& table, const QString& order, const QString& tag, int mode, bool overwrite);
    // Logs "[table]" and opens the table; false (logged) when it cannot be opened.
    bool open();
    // The next row to set: the current stored row in edit, or a new row
    // with 業務コード set. Then save().
    Recordset& row();
    bool added() const { return added_; }
    void save();
    // Deletes the remaining stored rows (when overwriting) and closes: 1.
    int finish();

private:
    int32_t code_;
    QString table_, order_, tag_;
    int mode_;
    bool overwrite_;
    bool added_ = false;
    RecordsetPtr rs_;
};

// The steps of the common chain of the shared lists (GroupStatusLists.cpp);
// the fish lists' steps are in fish/FishStatusLists.h.
int Hensyu_All_KakuninJyokyo(int32_t code, const GyomuMokList& catalogue);
int Hensyu_Ryo_KakuninJyokyo(int32_t code, const GyomuMokList& catalogue);

// Builder and tally of the shared lists (for tests and the bench).
int GetKakuninColumns(int32_t code, const QString& word, StatusColumnList& columns);
int CountKakunin(int32_t code, const QString& word, const StatusColumnList& columns, StatusWorkList& list);

}  // namespace fendle
