#pragma once
// The project species catalogue in memory (GyomuMokRecord), its catalogue
// order and running species numbers, the numbering exceptions of the catalog
// database (species that a span of survey years counts as one), and the
// counts and texts of the summary sheets.
//
// Numbering: a record above species level gets a number only when no earlier
// record stands for its taxon; a species gets one unless it belongs to a
// numbering group (対応番号 of ナンバリング例外) already numbered in this pass.

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace fendle {

struct GyomuMokRecord {
    int 目録階層コード = 0;
    int32_t levelCode = 0;  // the code at its own level
    int32_t 種コード = 0;
    int32_t 生物確認種コード = 0;
    int32_t 門コード = 0, 亜門コード = 0, 綱コード = 0, 亜綱コード = 0, 目コード = 0, 科コード = 0, 亜科コード = 0, 属コード = 0;
    QString 綱名, 目名, 科名, 種名, 学名;
    int32_t sortKey = 0;  // 生物確認種コード (32-bit)
    QString numberText;   // running species number, "" when none of its own
    // Work fields of the sheet procedures.
    int32_t total = 0;
    int32_t 調査回 = 0;
    int32_t 調査地区 = 0;
    QString 備考;
    std::array<int32_t, 6> sums{};
    // 801 counters (0 to kCounts - 1) and 11 texts, shared until written
    // (copying a record is cheap). The counters are stored only up to the
    // highest one written: a sheet of a few columns keeps a few numbers a
    // record, not the whole row of 801.
    int32_t count(int i) const
    {
        return counts_ && static_cast<size_t>(i) < counts_->size() ? (*counts_)[static_cast<size_t>(i)] : 0;
    }
    int32_t& countRef(int i);
    const QString& text(int i) const;
    QString& textRef(int i);
    int RyoBunruiCode = 0;
    QString 門名;
    bool 未掲載フラグ = false, 重要種 = false, 特定外来生物 = false, 初めて確認された種 = false, 今回確認種 = false;

    static constexpr int kCounts = 801;
    static constexpr int kTexts = 11;

private:
    std::shared_ptr<std::vector<int32_t>> counts_;
    std::shared_ptr<std::array<QString, kTexts>> texts_;
};
using GyomuMokList = std::vector<GyomuMokRecord>;

struct NumberingException {
    int32_t 種コード = 0;
    QString 種名;
    int32_t 対応番号 = 0;
    int 分野 = 0;
};
struct NumberingGroupUse {
    int32_t 対応番号 = 0;
    bool used = false;
};
// The exceptions of the run and their groups' use flags.
std::vector<NumberingException>& NumberingExceptions();
std::vector<NumberingGroupUse>& NumberingGroups();
// Empties both (start of a run).
void ResetNumberingExceptions();

// The record's code at its 目録階層コード (0 outside 0-8).
int32_t GetMokLevelCode(const GyomuMokRecord& r);
// The record's code at a level (0 outside 0-8).
int32_t MokCodeAt(const GyomuMokRecord& r, int level);

// Reads the project's T_業務別目録 (SyukeiDb) into out, sorted and numbered;
// a project without rows gives one empty record. False (logged or shown) on
// a failure.
bool LoadGyomuMokData(int32_t gyomuCode, GyomuMokList& out);
void SortGyomuMokData(GyomuMokList& list);
void NumberGyomuMokData(GyomuMokList& list, bool sort);
bool IsNewLevelCode(const GyomuMokList& list, long lastIndex, int32_t code, int level);
// Loads the rows of ナンバリング例外 (catalog database) that apply to the open
// project's group in the survey year of SurveyContext. 1, also when the table
// cannot be opened (after the retry question: no exceptions then); -1 when
// its rows cannot be read to the end: the error box, and the run is marked
// failed (MarkSyuRunFailed), so it stops before the edit phase.
int LoadNumberingException();
int32_t FindNumberingGroup(int32_t speciesCode);
bool ClaimNumberingGroup(int32_t number);
long CountSyusu(int32_t gyomuCode, const GyomuMokList& list);
long FindGyomuMokRow(const GyomuMokList& list, int level, int32_t code);

// Summary routines.
// Slots 1-12: the start years of the eleven earliest previous surveys, then
// the survey year. 1, or -1 after an error box.
long GetKeinenNendoList(int32_t gyomuCode, std::array<int32_t, 13>& years);
// Species among the records with individuals in counter a (or b, or c when
// not 0); a species sharing a numbering group with one before it is not
// counted again.
long GetKakuninSyusu(int32_t gyomuCode, const GyomuMokList& list, long a, long b, long c);
long GetKotaisuGoukei(int32_t gyomuCode, const GyomuMokList& list, long i);
// Observation contents of a taxon from T_両爬哺結果F ("確認-状態,…").
// A run-time error (a read that fails) shows the error box (no tag) and
// gives an empty text; so does GetGyoSeikatuGata.
QString GetRyoKansatuNaiyo(int32_t gyomuCode, long level, int32_t code, const QString& name);
// Life form of a fish taxon (T_魚類結果, else T_調査地区外確認状況).
QString GetGyoSeikatuGata(int32_t gyomuCode, long level, int32_t code, const QString& name);

}  // namespace fendle
