/*
 * Runs the edit phase, which turns the collected data into the report tables of the output
 * database. HensyuMain opens both databases, loads the project's species catalogue, runs the
 * shared steps in table order and then the one dispatcher that fits the survey group and kind. One
 * catalogue object is passed by reference through the whole run. All of it lies in a single
 * workspace transaction, committed only when the last result is 1 and the user has not cancelled.
 * Steps and dispatchers report 1 for done, 0 for cancelled and -1 for an error, and the first
 * result other than 1 ends the work.
 */
#include "aggregation/core/EditPhase.h"

#include "aggregation/benthic/BenthicDetailSheets.h"
#include "aggregation/benthic/BenthicSheets.h"
#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/GroupDispatch.h"
#include "aggregation/core/LongitudinalSheets.h"
#include "aggregation/core/MultiYearSheets.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/core/SheetLookups.h"
#include "aggregation/core/SpeciesListSheets.h"
#include "aggregation/core/StatusLists.h"
#include "aggregation/fish/FishStatusLists.h"
#include "foundation/ErrorBox.h"
#include "foundation/ProgressWindow.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"

namespace fendle {

namespace {

// Read from CurrentGyomu at each call. The step table is built once and kept, so its conditions
// must ask for the group when they run, not when the table is built.
int group() { return CurrentGyomu.分野コード; }
bool editPhaseDam() { return AppConfig.Systemflag != 0; }
bool groupIn(std::initializer_list<int> groups)
{
    for (int g : groups)
        if (g == group()) return true;
    return false;
}

// Fits a sheet function that needs only the project code to the common step signature; the
// catalogue is ignored.
HensyuStepRun editPhaseByCode(int (*f)(int32_t)) { return [f](int32_t code, GyomuMokList&) { return f(code); }; }

// The order of the entries is the order of execution. A step with nullptr as its condition runs
// for every group; the others run only when their condition holds for the open project.
std::vector<HensyuStep> editPhaseDefaultSteps()
{
    using S = HensyuStep;
    return {
        S{QStringLiteral("Hensyu_All_Kihon"), nullptr, editPhaseByCode(Hensyu_All_Kihon)},
        S{QStringLiteral("Hensyu_All_Kihon_Dam"), nullptr, editPhaseByCode(Hensyu_All_Kihon_Dam)},
        S{QStringLiteral("Hensyu_All_Copy"), nullptr,
          [](int32_t code, GyomuMokList&) {
              return Hensyu_All_Copy(code, QStringLiteral("T_調査担当者一覧"), QStringLiteral("T_調査担当者一覧"));
          }},
        S{QStringLiteral("Hensyu_All_BunkenGaiyo"), nullptr, editPhaseByCode(Hensyu_All_BunkenGaiyo)},
        S{QStringLiteral("Hensyu_All_KiouBunken"), nullptr, editPhaseByCode(Hensyu_All_KiouBunken)},
        S{QStringLiteral("Hensyu_All_Jyogenkikitori"), nullptr, editPhaseByCode(Hensyu_All_Jyogenkikitori)},
        S{QStringLiteral("Hensyu_All_CyosaKekkaGaiyo"), nullptr, editPhaseByCode(Hensyu_All_CyosaKekkaGaiyo)},
        S{QStringLiteral("Hensyu_All_PicIchiran"), nullptr, editPhaseByCode(Hensyu_All_PicIchiran)},
        S{QStringLiteral("Hensyu_All_PicHyo"), nullptr, editPhaseByCode(Hensyu_All_PicHyo)},
        S{QStringLiteral("Hensyu_All_CopyAll"), nullptr,
          [](int32_t, GyomuMokList&) {
              // The literature catalogue is copied for all projects, so the code is unused. 文献コード
              // as second order column settles the order of rows that share a 整列番号.
              return Hensyu_All_CopyAll(QStringLiteral("T_同定文献カタログ"), QStringLiteral("T_同定文献カタログ"),
                                        QStringLiteral("整列番号,文献コード"));
          }},
        S{QStringLiteral("Hensyu_All_DauteiBunken"), nullptr, editPhaseByCode(Hensyu_All_DauteiBunken)},
        S{QStringLiteral("Hensyu_All_SonotaSeibutu"), nullptr, editPhaseByCode(Hensyu_All_SonotaSeibutu)},
        S{QStringLiteral("Hensyu_All_IodoKakunin"), nullptr, editPhaseByCode(Hensyu_All_IodoKakunin)},
        S{QStringLiteral("Hensyu_All_SyumeiHenko"), nullptr, editPhaseByCode(Hensyu_All_SyumeiHenko)},
        // Benthic identification results and detailed confirmation by district.
        S{QStringLiteral("Hensyu_Tei_DoteiKekka"), [] { return group() == kBunyaBenthos; },
          [](int32_t code, GyomuMokList& catalogue) {
              // The parts form one step: each runs only after the one before returned 1, and the
              // first other result becomes the step's result.
              int r = RunSheetCopyMember(QStringLiteral("Hensyu_Tei_DoteiKekka1"), code);
              if (r == 1) r = RunSheetCopyMember(QStringLiteral("Hensyu_Tei_DoteiKekka2"), code);
              if (r == 1) r = Hensyu_Tei_DoteiKekka3(code, catalogue);
              return r;
          }},
        S{QStringLiteral("Hensyu_Tei_SyousaiKakunin"), [] { return group() == kBunyaBenthos; },
          [](int32_t code, GyomuMokList& catalogue) {
              // Part 4 runs before part 3, so the numbers in the names do not give the sequence.
              // Only part 3 takes the catalogue.
              int r = Hensyu_Tei_SyousaiKakunin1(code);
              if (r == 1) r = Hensyu_Tei_SyousaiKakunin2(code);
              if (r == 1) r = Hensyu_Tei_SyousaiKakunin4(code);
              if (r == 1) r = Hensyu_Tei_SyousaiKakunin3(code, catalogue);
              return r;
          }},
        S{QStringLiteral("Hensyu_Gyo_SyousaiKakunin"), [] { return group() == kBunyaFish; },
          [](int32_t code, GyomuMokList& mok) {
              // For fish the edition decides between two different sheets under one step name; the
              // name in the table therefore does not tell which function ran.
              return editPhaseDam() ? Hensyu_Gyo_ChikuGyohou_Dam(code, mok) : Hensyu_Gyo_SyousaiKakunin(code, mok);
          }},
        S{QStringLiteral("Hensyu_Gyo_KakuninJyokyo"), [] { return group() == kBunyaFish; },
          [](int32_t code, GyomuMokList& mok) { return Hensyu_Gyo_KakuninJyokyo(code, mok); }},
        S{QStringLiteral("Hensyu_Ryo_KakuninJyokyo"), [] { return group() == kBunyaRyohaho; },
          [](int32_t code, GyomuMokList& mok) { return Hensyu_Ryo_KakuninJyokyo(code, mok); }},
        S{QStringLiteral("Hensyu_All_KakuninJyokyo"),
          [] { return groupIn({kBunyaBenthos, kBunyaPlant, kBunyaInsect}) || (group() == kBunyaBird && editPhaseDam()); },
          [](int32_t code, GyomuMokList& mok) { return Hensyu_All_KakuninJyokyo(code, mok); }},
        S{QStringLiteral("Hensyu_All_JudanKakunin"), [] { return groupIn({kBunyaFish, kBunyaBird}); },
          Hensyu_All_JudanKakunin},
        S{QStringLiteral("Hensyu_Ryo_KeinenKakunin"), [] { return group() == kBunyaRyohaho; },
          Hensyu_Ryo_KeinenKakunin},
        S{QStringLiteral("Hensyu_All_KeinenKakunin"),
          [] {
              // Plant surveys take part only when their kind is not kSyubetuKihonzu; the other
              // four groups take part whatever their kind.
              return groupIn({kBunyaFish, kBunyaBenthos, kBunyaBird, kBunyaInsect}) ||
                     (group() == kBunyaPlant && CurrentGyomu.種別コード != kSyubetuKihonzu);
          },
          Hensyu_All_KeinenKakunin},
        S{QStringLiteral("Hensyu_All_JyuyoIchiran"), [] { return group() >= kBunyaFish && group() <= kBunyaInsect; },
          editPhaseByCode(Hensyu_All_JyuyoIchiran)},
        S{QStringLiteral("Hensyu_All_KakuninSyu"), [] { return group() >= kBunyaFish && group() <= kBunyaInsect; },
          Hensyu_All_KakuninSyu},
        S{QStringLiteral("Hensyu_All_GairaiHanrei"), nullptr,
          [](int32_t code, GyomuMokList&) { return Hensyu_All_GairaiHanrei(code, true); }},
        S{QStringLiteral("Hensyu_All_JyuyoHanrei"), nullptr,
          [](int32_t code, GyomuMokList&) { return Hensyu_All_JyuyoHanrei(code, true); }},
    };
}

std::vector<HensyuDispatcher> defaultDispatchers()
{
    using D = HensyuDispatcher;
    // Plants are the one group with two rows, split by kind; the other groups have one row that
    // accepts any kind. The flag before each function is true in exactly the rows that hand the
    // catalogue on.
    return {
        D{kBunyaFish, D::kAnyKind, QStringLiteral("Hensyu_Gyo_Main"), false,
          [](int32_t code, GyomuMokList&) { return Hensyu_Gyo_Main(code); }},
        D{kBunyaBenthos, D::kAnyKind, QStringLiteral("Hensyu_Tei_Main"), false,
          [](int32_t code, GyomuMokList&) { return Hensyu_Tei_Main(code); }},
        D{kBunyaPlant, kSyubetuKihonzu, QStringLiteral("Hensyu_Kizu_Main"), false,
          [](int32_t code, GyomuMokList&) { return Hensyu_Kizu_Main(code); }},
        D{kBunyaPlant, D::kOtherKind, QStringLiteral("Hensyu_Syo_Main"), false,
          [](int32_t code, GyomuMokList&) { return Hensyu_Syo_Main(code); }},
        D{kBunyaBird, D::kAnyKind, QStringLiteral("Hensyu_Cyo_Main"), true,
          [](int32_t code, GyomuMokList& catalogue) { return Hensyu_Cyo_Main(code, catalogue); }},
        D{kBunyaRyohaho, D::kAnyKind, QStringLiteral("Hensyu_Ryo_Main"), false,
          [](int32_t code, GyomuMokList&) { return Hensyu_Ryo_Main(code); }},
        D{kBunyaInsect, D::kAnyKind, QStringLiteral("Hensyu_Kon_Main"), true,
          [](int32_t code, GyomuMokList& catalogue) { return Hensyu_Kon_Main(code, catalogue); }},
        D{kBunyaPlankton, D::kAnyKind, QStringLiteral("Hensyu_Ptn_Main"), true,
          [](int32_t code, GyomuMokList& catalogue) { return Hensyu_Ptn_Main(code, catalogue); }},
    };
}

}  // namespace

std::vector<HensyuStep>& HensyuAllSteps()
{
    // Built on the first call and kept for the life of the process. Callers get the list itself,
    // so a change made through the reference affects later runs too.
    static std::vector<HensyuStep> steps = editPhaseDefaultSteps();
    return steps;
}

std::vector<HensyuDispatcher>& HensyuDispatchers()
{
    static std::vector<HensyuDispatcher> rows = defaultDispatchers();
    return rows;
}

const HensyuDispatcher* FindHensyuDispatcher(int g, int kind)
{
    // The first fitting row wins, so a row with kAnyKind placed ahead of a more specific one for
    // the same group would hide it. A plant project of kind kSyubetuKihonzu matches
    // Hensyu_Kizu_Main; any other plant kind fails that row and falls to Hensyu_Syo_Main through
    // kOtherKind.
    for (const HensyuDispatcher& d : HensyuDispatchers()) {
        if (d.group != g) continue;
        if (d.kind == HensyuDispatcher::kAnyKind || d.kind == kind ||
            (d.kind == HensyuDispatcher::kOtherKind && kind != kSyubetuKihonzu))
            return &d;
    }
    // A group without a row is no error: the caller then keeps the result of the shared steps.
    return nullptr;
}

bool OutDBOpen()
{
    if (!OpenDatabase(AppDb.DbWorkspace, AppConfig.SyukeiDbPath, AppDb.SyukeiDb)) {
        SyuError(QStringLiteral("集計DBの接続に失敗しました。 <OutDBOpen>"));
        return false;
    }
    if (!OpenDatabase(AppDb.DbWorkspace, AppConfig.OutputDbPath, AppDb.OutputDb)) {
        SyuError(QStringLiteral("出力DBの接続に失敗しました。 <OutDBOpen>"));
        // Undoes the first open, because the caller returns at once on false without closing
        // anything.
        CloseDatabase(AppDb.SyukeiDb);
        return false;
    }
    return true;
}

int Hensyu_All_Main(int32_t code, GyomuMokList& catalogue)
{
    // Starting from 1 makes a list in which no step applies count as done, so the dispatcher still
    // runs.
    int r = 1;
    for (const HensyuStep& step : HensyuAllSteps()) {
        if (step.applies && !step.applies()) continue;
        r = step.run(code, catalogue);
        if (r <= 0) return r;
    }
    return r;
}

int HensyuMain()
{
    SyuLog(QStringLiteral("【編集】"));
    if (!OutDBOpen()) return -1;
    const int32_t code = CurrentGyomu.業務コード;
    GyomuMokList catalogue;
    // Used on each way out once both databases are open; it also empties the catalogue, which must
    // not be used afterwards.
    const auto closeAll = [&] {
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        catalogue.clear();
    };
    // Loaded before the transaction begins, so a failure here only has to close the databases.
    if (!LoadGyomuMokData(code, catalogue)) {
        closeAll();
        return -1;
    }
    int r = -1;
    {
        // The inner block ends the transaction object's life before closeAll runs, so the
        // databases are closed only after the transaction is over. Both were opened in this
        // workspace.
        WorkspaceTransaction tx(AppDb.DbWorkspace);
        try {
            tx.require();
            r = Hensyu_All_Main(code, catalogue);
            // The group's own sheets come after the shared ones and only if those all succeeded; a
            // 0 or -1 skips them and leads to the rollback below.
            if (r == 1)
                if (const HensyuDispatcher* d = FindHensyuDispatcher(group(), CurrentGyomu.種別コード)) r = d->run(code, catalogue);
            // The cancel flag is tested separately because a cancel can arrive while the last step
            // still returns 1. That run is rolled back as well, and its 1 becomes 0 below so the
            // caller does not take it for finished. A failed commit turns the result into -1.
            if (r == 1 && !ProgressCancelled) {
                if (!SyuCommit(tx)) r = -1;
            } else {
                tx.rollback();
            }
            if (r == 1 && ProgressCancelled) r = 0;
        } catch (const VbError& e) {
            // Database errors that a step did not handle itself end up here. The changes are
            // undone before the message is shown, and the result is set to -1 whatever an earlier
            // step had returned.
            tx.rollback();
            ShowErrorMessage(e.info(), QString());
            r = -1;
        }
    }
    closeAll();
    return r;
}

}  // namespace fendle
