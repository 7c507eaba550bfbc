#pragma once
// The round form of every survey group whose rounds hang on districts: the
// round list (each district of the group's district table with the given
// Flag offers every survey period of the group's period table as a round,
// plus the rounds stored in the round table without a period and the rounds
// added with "追加"; a stored round is coloured), the season of a round, the
// save question on leaving a round, and the round delete (the shared cascade
// and the staff rows filed under one table's number, and every other row
// that names the round, in one transaction; the question names the other
// lists' rows that go, and the delete is refused while the important-species
// list names the round: foundation/DeleteCascade.h, the rows that name a
// parent).
// The fish rounds (Gyo_G_Kai, Gyo_G_Kai_Dam), the benthic rounds
// (Tei_G_Kai, Tei_G_Kai_Dam), the plankton rounds (Ptn_G_Kai), the bird
// rounds (Cho_G_Kai, Cho_G_Kai_Dam), the amphibian and insect rounds
// (Ryo_Kai_T, Ryo_Kai_F, Kon_G_Kai) and the plant rounds (Syo_G_Kai_Sou,
// Syo_G_Kai_Sosei, Syo_Danmen_Kai) build on it with their own tables and
// fields.
//
// The season combo (Combo3) lists the seasons of the group's periods that
// 季節マスタ knows. A round's season the list does not offer (a period's
// season the master lacks, a code from elsewhere) shows no choice and is
// kept (UnlistedCodes) until a season is chosen or Delete is pressed in the
// combo: while kept it counts as given and a save writes it back. Which
// codes mean no season is the form's one reading (RoundFormTables::noSeason:
// below 0, and 0 too where the form stores 0 as Null): the season shown,
// kept, required and saved all go by it.
//
// A planned round (a period the round list offers, no row stored yet)
// takes its period's season by one rule (the round change, after the form's
// own load and show), and the form's table says what it shows
// (RoundFormTables::preselectsPeriodSeason): the benthic rounds show the
// period's season, chosen, or kept when the list does not offer it, and 保存
// stays off until a change; every other round form shows no season for a
// period season its list offers (the surveyor chooses it) and keeps one the
// list does not offer, which the surveyor could never choose. Such a kept
// season is a round not stored yet that can be stored as shown: 保存 is
// offered for it (EntryForm::OfferSaveAsShown) while the form counts as
// unchanged. Showing a round is never a change: leaving it, 追加 and closing
// ask nothing and store nothing; 保存 stores it, with the form's checks.

#include "entry/common/EntryForm.h"
#include "entry/common/UnitList.h"
#include "projects/NumberDialog.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;
class UnlistedCodes;

// The tables and names a round form works on.
struct RoundFormTables {
    QString formName;
    QString caption;
    QString roundTable;     // the group's round table
    QString districtTable;  // the group's district table
    QString periodTable;    // the survey periods offered as rounds
    int32_t flag = 0;       // the districts listed (T_…調査地区.Flag)
    int bunya = 0;          // 分野コード of the shared cascade
    QString staffTable;     // whose テーブル番号 files the staff rows deleted with a round
    bool allDistricts = false;  // every district of the table is listed, whatever its Flag
    QString periodItem = {};  // when set, only the periods whose item column holds "1" are rounds
    // "追加" offers the shown round's changes for saving before the number
    // dialog opens; Cancel then adds nothing.
    bool askSaveBeforeAdd = false;
    // A season code at or below this means no season (the bird rounds store 0 as Null).
    int32_t noSeason = -1;
    // A planned round shows its period's season even when the list offers
    // it, and 保存 stays off until a change; otherwise it shows only a period
    // season the list does not offer, with 保存 offered for the round as shown.
    bool preselectsPeriodSeason = false;
    // The width of the round number column of the round list, in characters.
    double roundWidth = 10;
};

class RoundForm : public EntryForm {
    Q_OBJECT
public:

    // Controls, by their form names.
    QLabel* Label2[5] = {};           // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* LblRiver = nullptr;       // "河川名" or "ダム名"
    UnitGrid* SS_Kai = nullptr;
    QPushButton* Command2 = nullptr;  // 追加
    QComboBox* Combo3 = nullptr;      // 季節
    QPushButton* Command1[3] = {};    // 保存, 終了, 削除

    // The number dialog "追加" runs: given the districts with their rounds,
    // gives the accepted district and round; false when nothing was added.
    // Without one set, All_AddData runs in round mode on its AddData() state.
    using AddRoundDialog =
        std::function<bool(QWidget* owner, const std::vector<AddDataDistrict>& districts, int32_t& district, int32_t& round)>;
    static void SetAddRoundDialog(AddRoundDialog dialog);

    // Data work.
    void InitRoundForm();
    bool LoadRoundDistricts();
    void BuildRoundList();
    void FillRoundGrid();
    void MarkStoredRounds();
    virtual bool LoadRound();
    virtual void ShowRound();
    virtual void ClearRoundFields();
    virtual bool CheckRoundInput();
    virtual bool ReadRoundFields();
    virtual bool SaveRound();
    virtual bool DeleteRound(int32_t district, int32_t round);  // the rows only, one transaction
    void DropRoundWithoutSeason(int32_t district, int32_t round);
    virtual void MarkEdited();
    // Fills the season list (the group's periods); the lake forms take their own.
    virtual void FillSeasons();
    // The lists a form prepares before the first round is shown (staff, codes).
    virtual void PrepareLists() {}
    // The entry area is usable only while the round list has rows.
    virtual void EnableEntryArea(bool on);
    // Whether the round LoadRound found may be deleted (a shown planned round may not).
    virtual bool RoundDeletable() const { return true; }
    // The round of row was chosen and shown (or cleared); row is 0 when the list is empty.
    virtual void RoundShown(int /*row*/) {}
    // The list row shown after a round was deleted from row (the first by default).
    virtual int RowAfterDelete(int /*row*/) const { return 1; }

    // Handlers.
    void Command1_Click(int index) override;
    void Command2_Click();
    void SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<UnitDistrict>& Districts() const { return units_.districts; }
    int32_t SeasonCode() const { return season_; }
    // The form's one reading of "no season".
    bool IsNoSeason(int32_t code) const { return code <= noSeason_; }
    // Whether a planned round shows its period's season when the list offers it.
    bool PreselectsPeriodSeason() const { return preselectsPeriodSeason_; }
    int FindRow(int32_t district, int32_t round) const;  // 0 when not listed

protected:
    RoundForm(const RoundFormTables& tables, QWidget* parent);

    void Form_Load() override;
    void ReleaseLists() override;

    // The forms build on these with their own tables and fields.
    void build(double roundWidth);
    // The part of the window that holds Frame1 (it scrolls on a low screen):
    // what the forms give a stretch in the row beside the round list.
    QWidget* FieldsPart() const { return fieldsPart_; }
    // Shows code in the season combo, kept when the list does not offer it;
    // a code that means no season shows and keeps nothing.
    void ShowSeason(int32_t code);
    // The season is required: chosen, or kept.
    bool RequireSeason();
    // The season to save: the chosen one, else the kept one, else -1 (none).
    int32_t ChosenSeason() const;
    void selectRow(int row);  // programmatic move from row -1 to row
    void takeRowKeys(int row);
    void showHeader(int row);
    // Whether the list offers the round as a period (also when the periods
    // cannot be read, so the row stays listed).
    bool isPeriodRound(int32_t round);

    QString roundTable_;
    QString districtTable_;
    QString periodTable_;
    int32_t flag_ = 0;
    bool allDistricts_ = false;
    QString periodItem_;
    bool askSaveBeforeAdd_ = false;
    int32_t noSeason_ = -1;
    bool preselectsPeriodSeason_ = false;
    int bunya_ = 0;
    QString staffTable_;
    UnitList units_;
    int32_t district_ = 0;  // the selected round's keys, 32-bit
    int32_t round_ = 0;
    int32_t season_ = -1;

private:
    // The shown round, when it is planned, takes its period's season as the
    // form's table says; true when it shows one it would store.
    bool showPeriodSeason();
    struct RoundPeriod {
        bool offered = false;           // the list offers the round as a period
        std::optional<int32_t> season;  // its 季節コード, none when Null
        bool unread = false;            // the periods could not be read (told)
    };
    RoundPeriod periodOf(int32_t round);
    // While a row change shows a round, the period read for it (and for no
    // longer, so a period saved meanwhile is read afresh).
    bool holdPeriod_ = false;
    std::optional<std::pair<int32_t, RoundPeriod>> periodRead_;

    UnlistedCodes* seasons_ = nullptr;  // a season the list does not offer
    QWidget* fieldsPart_ = nullptr;
};

}  // namespace fendle
