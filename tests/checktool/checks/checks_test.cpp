// The data checks run as a person runs them: the checking tool started on
// the sample survey of each edition, a project chosen in the quantity- or
// quality-check window and a check button clicked; the result workbook is
// then reopened with our engine and with python3-openpyxl. Faults are seeded
// into the sample's result tables; the clean sample must pass.

#include "checktool/ToolFixture.h"

#include "checktool/checks/CharacterCheck.h"
#include "checktool/checks/ConsistencyCheck.h"
#include "checktool/checks/GisCheck.h"
#include "checktool/checks/QuantityChecks.h"
#include "checktool/checks/RunCheck.h"
#include "checktool/checks/SpeciesCodeCheck.h"
#include "checktool/shell/CheckWindows.h"
#include "checktool/shell/ToolWindows.h"
#include "foundation/ExcelOps.h"
#include "platform/os/FileSync.h"
#include "platform/text/Cp932.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/XlConstants.h"
#include "support/SampleSurvey.h"

#include <QDirIterator>
#include <tuple>
#include <QJsonArray>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

class ChecksTest : public ToolFixture {
public:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }

    // Starts the tool on a copy of the edition's sample survey.
    void startOn(SampleEdition e)
    {
        sample = std::make_unique<SampleDatabases>(e, false);
        ASSERT_TRUE(sample->ok()) << sample->error().toStdString();
        AppConfig.BCode = QStringLiteral("11111111");
        ASSERT_TRUE(SetIniDataIn(prog.path() + u'/'));
        setEdition(e == SampleEdition::Dam ? 1 : 0);
        ASSERT_TRUE(start());
        SetUrlOpenerForTest([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        SetUrlOpenerForTest({});
        os::SetFileFailureForTest({});
        ToolFixture::TearDown();
        sample.reset();
    }

    CheckWindow* openChecks(int family)
    {
        auto* w = qobject_cast<f_Main*>(main.data());
        if (!w) return nullptr;
        QTest::mouseClick(w->cmdCheck[static_cast<size_t>(family)], Qt::LeftButton);
        return qobject_cast<CheckWindow*>(
            FindToolWindow(family == 0 ? QStringLiteral("f_ChkSuryo") : QStringLiteral("f_ChkHinsitu")));
    }
    // Chooses the project's row and clicks the check button, answering the
    // boxes with answers; the boxes shown.
    QList<MessageBoxCall> runFromWindow(int family, int button, int32_t code, QList<int> answers = {vbNo})
    {
        CheckWindow* w = openChecks(family);
        EXPECT_TRUE(w);
        if (!w) return {};
        int row = 0;
        for (int r = 1; r <= w->ssList->MaxRows(); ++r)
            if (w->ssList->GetText(ProjectListWindow::kColCode, r) == QString::number(code)) row = r;
        EXPECT_GT(row, 0) << "project not listed";
        const QRect cell = w->ssList->visualRect(w->ssList->model()->index(row - 1, 3));
        QTest::mouseClick(w->ssList->viewport(), Qt::LeftButton, {}, cell.center());
        boxes.clear();
        for (int a : answers) boxes.answer(a);
        QTest::mouseClick(w->cmdCheck[static_cast<size_t>(button)], Qt::LeftButton);
        return boxes.calls();
    }

    std::unique_ptr<xlsx::Workbook> reopen(const QString& path, const QString& keepAs)
    {
        QString error;
        auto wb = xlsx::Workbook::open(path, &error);
        EXPECT_TRUE(wb) << error.toStdString();
        KeepOutput(path, keepAs);
        return wb;
    }

    Value scalar(const QString& sql, const SqlParams& params = {}) { return AppDb.InputDb->Scalar(sql, params); }

    // A 調査設定ID of the fish project, for seeded result rows.
    int fishSetting(int32_t code)
    {
        return scalar(S("SELECT MIN(調査設定ID) FROM T_魚類調査設定 WHERE 業務コード = ?"), {Value(int(code))}).rawNumber();
    }
    void addFishRow(int setting, const QString& name, const Value& level, const Value& code)
    {
        AppDb.InputDb->Execute(S("INSERT INTO T_魚類調査結果 (調査設定ID, 種名, 目録階層コード, 種コード) VALUES (?, ?, ?, ?)"),
                               {Value(setting), Value(name), level, code});
    }

    std::unique_ptr<SampleDatabases> sample;
    QStringList opened;
};

const QString kDone = QStringLiteral("終了しました。\r\nファイルを開きますか？");
const QString kStopped = QStringLiteral("中断しました。");

// ------------------------------------------------------------------ runner and the quantity check

class QuantityOverEditions : public ChecksTest, public ::testing::WithParamInterface<SampleEdition> {};

TEST_P(QuantityOverEditions, EveryProjectCountsItsDistrictsAndSeasons)
{
    startOn(GetParam());
    const bool dam = GetParam() == SampleEdition::Dam;
    for (const SampleProject& p : sample->survey().projects) {
        SCOPED_TRACE(p.name.toStdString());
        const auto shown = runFromWindow(0, 0, p.code, {vbYes});
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.last().text, kDone);
        EXPECT_EQ(shown.last().title, S("確認メッセージ"));
        const QString path = CheckResultFolder() + S("調査数量チェック.xlsx");
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_EQ(opened.last(), path);
        auto wb = reopen(path, QStringLiteral("調査数量チェック_%1_%2.xlsx").arg(SampleEditionName(GetParam())).arg(p.group * 10 + p.subItem));
        ASSERT_TRUE(wb);
        ASSERT_EQ(wb->sheetCount(), 1);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, 2), S("【業務名】"));
        EXPECT_EQ(ws->text(2, 3), p.name);
        EXPECT_EQ(ws->text(4, 2), S("【地点】"));
        EXPECT_EQ(ws->text(6, 2), S("【回】"));
        // the districts and seasons as the tables hold them
        GyomuData g;
        ASSERT_TRUE(GetDBGyomuData(p.code, g));
        const QString district = ws->text(4, 3);
        if (!district.isEmpty()) {
            EXPECT_TRUE(district.endsWith(S(" 地区"))) << district.toStdString();
        }
        const QString seasons = ws->text(6, 3);
        if (!seasons.isEmpty()) {
            EXPECT_TRUE(seasons.contains(S(" 回（")) && seasons.endsWith(S("）"))) << seasons.toStdString();
            const int n = seasons.section(u' ', 0, 0).toInt();
            EXPECT_EQ(seasons.count(S("、")), n - 1);
        }
        EXPECT_EQ(ws->borderAt(4, 3, xlsx::xlEdgeTop), xlsx::LineStyle::None);
    }
    EXPECT_EQ(opened.size(), int(sample->survey().projects.size()));
    Q_UNUSED(dam);
}

INSTANTIATE_TEST_SUITE_P(Editions, QuantityOverEditions, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const ::testing::TestParamInfo<SampleEdition>& info) {
                             return SampleEditionName(info.param).toStdString();
                         });

// Measurements left empty change no check: every check of the two windows
// that writes a workbook (quantities, species counts and lists, species
// codes, consistency, characters) gives every project of the sample the same
// sheet, without a box of its own, once the measurement columns of the
// groups' tables below hold Null (and a second column 0).
class EmptyMeasurementChecks : public ChecksTest, public ::testing::WithParamInterface<SampleEdition> {};

TEST_P(EmptyMeasurementChecks, EveryCheckGivesTheSameSheetsWhenMeasurementsAreEmpty)
{
    startOn(GetParam());
    // each workbook's cells as text, per project and check
    const auto runAll = [&]() {
        QStringList sheets;
        for (const SampleProject& p : sample->survey().projects)
            for (const auto& [family, button] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}) {
                SCOPED_TRACE(testing::Message() << p.name.toStdString() << " " << family << "/" << button);
                opened.clear();
                const auto shown = runFromWindow(family, button, p.code, {vbYes});
                EXPECT_EQ(shown.size(), 1);
                EXPECT_EQ(shown.value(0).text, kDone);
                if (opened.isEmpty()) continue;
                QString error;
                auto wb = xlsx::Workbook::open(opened.last(), &error);
                EXPECT_TRUE(wb) << error.toStdString();
                if (!wb) continue;
                xlsx::Worksheet* ws = wb->sheet(1);
                const xlsx::CellRect used = ws->usedRange();
                QStringList cells;
                for (int r = used.r1; r <= used.r2; ++r)
                    for (int c = used.c1; c <= used.c2; ++c)
                        if (!ws->text(r, c).isEmpty()) cells << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(ws->text(r, c));
                sheets << QStringLiteral("%1 %2/%3: ").arg(p.code).arg(family).arg(button) + cells.join(u' ');
            }
        return sheets;
    };
    const QStringList before = runAll();
    ASSERT_EQ(before.size(), static_cast<int>(sample->survey().projects.size()) * 6);
    struct Emptied {
        const char* table;
        const char* empty;
        const char* zero;
    };
    const Emptied columns[] = {
        {"T_魚類調査箇所", "水温", "流速1"},         {"T_魚類調査箇所", "水深", "気温"},
        {"T_魚類調査結果", "最大長", "最小長"},      {"T_底生調査箇所", "水深", "流速"},
        {"T_底生調査箇所", "湿重量", "採集面積"},    {"T_両爬哺調査回T", "設置気温", "見回り気温1"},
        {"T_植物組成調査地区", "概略面積1", "傾斜"}, {"T_鳥類調査回", "風力", "風力"},
        {"T_プランクトン調査回", "水温", "透明度"},   {"T_昆虫調査回", "気温", "気温"},
    };
    long touched = 0;
    for (const Emptied& e : columns) {
        touched += AppDb.InputDb->Execute(QStringLiteral("UPDATE [%1] SET [%2] = 0").arg(QString::fromUtf8(e.table), QString::fromUtf8(e.zero)));
        AppDb.InputDb->Execute(QStringLiteral("UPDATE [%1] SET [%2] = NULL").arg(QString::fromUtf8(e.table), QString::fromUtf8(e.empty)));
    }
    ASSERT_GT(touched, 10) << "the sample has rows to empty";
    const QStringList after = runAll();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].toStdString(), before[i].toStdString());
}

INSTANTIATE_TEST_SUITE_P(Editions, EmptyMeasurementChecks, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const ::testing::TestParamInfo<SampleEdition>& info) {
                             return SampleEditionName(info.param).toStdString();
                         });

TEST_F(ChecksTest, SeasonsAreDistinctAcrossTheAmphibianTablesAndLakeRoundsCount)
{
    startOn(SampleEdition::Dam);
    // 両爬哺: a season used by both the trap and the field-sign rounds counts once
    const int32_t amph = makeProject(true, 5, 1, 2023, S("御所ダム両爬哺調査"));
    ASSERT_GT(amph, 0);
    GyomuData g;
    ASSERT_TRUE(GetDBGyomuData(amph, g));
    EXPECT_EQ(ChkSuryo_GetKaiCnt(g), QString());
    const QString spring = GetMstData(S("季節マスタ"), S("季節"), S("季節コード"), Value(1), QString(), Value(0), false);
    const QString autumn = GetMstData(S("季節マスタ"), S("季節"), S("季節コード"), Value(3), QString(), Value(0), false);
    ASSERT_FALSE(spring.isEmpty());
    for (const auto& [table, round, season] : {std::tuple{"T_両爬哺調査回T", 1, 3}, std::tuple{"T_両爬哺調査回T", 2, 1},
                                               std::tuple{"T_両爬哺調査回F", 1, 3}})
        AppDb.InputDb->Execute(QStringLiteral("INSERT INTO %1 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, ?, ?)")
                                   .arg(S(table)),
                               {Value(int(amph)), Value(round), Value(season)});
    EXPECT_EQ(ChkSuryo_GetKaiCnt(g), S("2 回（") + spring + S("、") + autumn + S("）"));

    // fish: a season only in the lake rounds counts too
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    ASSERT_TRUE(GetDBGyomuData(fish->code, g));
    const auto lake = AppDb.InputDb->TableDefinition(S("T_魚類調査回_ダム湖"));
    ASSERT_TRUE(lake && lake->field(S("季節コード")));
    const Value last = scalar(S("SELECT MAX(季節コード) FROM 季節マスタ"));
    const QString lastName = GetMstData(S("季節マスタ"), S("季節"), S("季節コード"), last, QString(), Value(0), false);
    ASSERT_FALSE(lastName.isEmpty());
    ASSERT_EQ(scalar(S("SELECT COUNT(*) FROM T_魚類調査回 WHERE 業務コード = ? AND 季節コード = ?"),
                     {Value(int(fish->code)), last}).rawNumber(), 0) << "the last season is not yet a river round's";
    const long lakeRounds = AppDb.InputDb->Execute(S("UPDATE T_魚類調査回_ダム湖 SET 季節コード = ? WHERE 業務コード = ?"),
                                                   {last, Value(int(fish->code))});
    EXPECT_GT(lakeRounds, 0);
    const QString withLake = ChkSuryo_GetKaiCnt(g);
    EXPECT_TRUE(withLake.endsWith(lastName + S("）"))) << withLake.toStdString();

    // a project whose rounds are all on the lake: the lake seasons alone make the count
    AppDb.InputDb->Execute(S("DELETE FROM T_魚類調査回 WHERE 業務コード = ?"), {Value(int(fish->code))});
    EXPECT_EQ(ChkSuryo_GetKaiCnt(g), S("1 回（") + lastName + S("）"));
    // benthic animals: the same for the lake rounds of their own table
    const SampleProject* benthic = sample->survey().find(2);
    ASSERT_TRUE(benthic);
    GyomuData gb;
    ASSERT_TRUE(GetDBGyomuData(benthic->code, gb));
    ASSERT_GT(AppDb.InputDb->Execute(S("UPDATE T_底生調査回_ダム湖 SET 季節コード = ? WHERE 業務コード = ?"),
                                     {last, Value(int(benthic->code))}), 0);
    AppDb.InputDb->Execute(S("DELETE FROM T_底生調査回 WHERE 業務コード = ?"), {Value(int(benthic->code))});
    EXPECT_EQ(ChkSuryo_GetKaiCnt(gb), S("1 回（") + lastName + S("）"));

    // no districts and no rounds: both counts stay empty
    AppDb.InputDb->Execute(S("DELETE FROM T_魚類調査回_ダム湖 WHERE 業務コード = ?"), {Value(int(fish->code))});
    AppDb.InputDb->Execute(S("DELETE FROM T_魚類調査地区 WHERE 業務コード = ?"), {Value(int(fish->code))});
    EXPECT_EQ(ChkSuryo_GetTikuCnt(g), QString());
    EXPECT_EQ(ChkSuryo_GetKaiCnt(g), QString());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ChecksTest, SeasonCountNamesTheSeasonsFromTheMaster)
{
    startOn(SampleEdition::River);
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    AppDb.InputDb->Execute(S("UPDATE T_魚類調査回 SET 季節コード = ? WHERE 業務コード = ?"), {Value(1), Value(int(fish->code))});
    AppDb.InputDb->Execute(S("UPDATE T_魚類調査回 SET 季節コード = ? WHERE 業務コード = ? AND 調査回 = "
                             "(SELECT MAX(調査回) FROM T_魚類調査回 WHERE 業務コード = ?)"),
                           {Value(3), Value(int(fish->code)), Value(int(fish->code))});
    const QString s1 = AppDb.MasterDb->Scalar(S("SELECT 季節 FROM 季節マスタ WHERE 季節コード = 1")).rawString();
    const QString s3 = AppDb.MasterDb->Scalar(S("SELECT 季節 FROM 季節マスタ WHERE 季節コード = 3")).rawString();
    ASSERT_FALSE(s1.isEmpty());
    GyomuData g;
    ASSERT_TRUE(GetDBGyomuData(fish->code, g));
    const long rounds = (long)scalar(S("SELECT COUNT(*) FROM T_魚類調査回 WHERE 業務コード = ?"), {Value(int(fish->code))}).rawNumber();
    ASSERT_GE(rounds, 2);
    EXPECT_EQ(ChkSuryo_GetKaiCnt(g), S("2 回（") + s1 + S("、") + s3 + S("）"));
    const long districts =
        (long)scalar(S("SELECT COUNT(DISTINCT 調査地区) FROM T_魚類調査地区 WHERE 業務コード = ?"), {Value(int(fish->code))}).rawNumber();
    EXPECT_EQ(ChkSuryo_GetTikuCnt(g), QString::number(districts) + S(" 地区"));
}

// ------------------------------------------------------------------ runner rules

// A result workbook is saved once, straight to its name: one temporary file
// beside it, synced once and renamed once over it. A save that fails keeps
// the earlier result and leaves nothing beside it.
TEST_F(ChecksTest, AResultWorkbookIsSavedOnceStraightToItsName)
{
    startOn(SampleEdition::River);
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    const QString path = CheckResultFolder() + S("調査数量チェック.xlsx");
    QStringList renamedTo, filesSynced;
    os::SetFileFailureForTest([&](os::FileStep step, const QString& p, const QString& to) {
        if (step == os::FileStep::Rename) renamedTo << QFileInfo(to).fileName();
        else if (step == os::FileStep::Sync && QFileInfo(p).isFile()) filesSynced << QFileInfo(p).fileName();
        return false;
    });
    ASSERT_EQ(runFromWindow(0, 0, fish->code).last().text, kDone);
    os::SetFileFailureForTest({});
    EXPECT_EQ(renamedTo, QStringList{S("調査数量チェック.xlsx")});
    EXPECT_EQ(filesSynced.size(), 1) << filesSynced.join(u' ').toStdString();
    EXPECT_EQ(QDir(CheckResultFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{S("調査数量チェック.xlsx")});
    const QByteArray earlier = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(earlier.isEmpty());

    // the rename refused: the earlier result stays
    os::SetFileFailureForTest([](os::FileStep step, const QString&, const QString&) { return step == os::FileStep::Rename; });
    const auto shown = runFromWindow(0, 0, fish->code);
    os::SetFileFailureForTest({});
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].text.startsWith(S("結果ファイルを保存できません。\r\n") + path)) << shown[0].text.toStdString();
    EXPECT_EQ(shown[1].text, kStopped);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), earlier);
    EXPECT_EQ(QDir(CheckResultFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{S("調査数量チェック.xlsx")});
}

TEST_F(ChecksTest, ASecondRunKeepsOnlyTheLastResultAndAStoppedOrFailedRunKeepsTheEarlierFile)
{
    startOn(SampleEdition::River);
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    const int32_t birds = makeProject(false, 4, 1, 2023, S("北上川鳥類調査"));
    ASSERT_GT(birds, 0);
    const QString path = CheckResultFolder() + S("調査数量チェック.xlsx");
    EXPECT_FALSE(QDir(CheckResultFolder()).exists());  // made by the first run
    ASSERT_EQ(runFromWindow(0, 0, fish->code).last().text, kDone);
    ASSERT_EQ(runFromWindow(0, 0, birds).last().text, kDone);
    EXPECT_TRUE(opened.isEmpty());  // No leaves the file closed
    EXPECT_EQ(reopen(path, S("second_run.xlsx"))->sheet(1)->text(2, 3), S("北上川鳥類調査"));
    EXPECT_EQ(QDir(CheckResultFolder()).entryList(QDir::Files), QStringList{S("調査数量チェック.xlsx")});

    // 中断 during the run: the earlier file stays
    SetOpenRecordsetHookForTest([](int) { ToolState().RunAbortFlag = true; });
    auto shown = runFromWindow(0, 0, fish->code);
    SetOpenRecordsetHookForTest({});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.last().text, kStopped);
    EXPECT_EQ(shown.last().title, S("エラーメッセージ"));
    EXPECT_EQ(shown.last().icon(), vbCritical);
    EXPECT_EQ(reopen(path, S("after_stop.xlsx"))->sheet(1)->text(2, 3), S("北上川鳥類調査"));
    EXPECT_EQ(QDir(CheckResultFolder()).entryList(QDir::Files), QStringList{S("調査数量チェック.xlsx")});

    // index 3 runs nothing: 中断しました。 and no file for its title
    boxes.clear();
    EXPECT_FALSE(RunCheck(0, 3, fish->code, nullptr));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, kStopped);
    EXPECT_FALSE(QFile::exists(CheckResultFolder() + S("入力データ一覧チェック.xlsx")));

    // a project that does not exist: nothing at all
    boxes.clear();
    EXPECT_FALSE(RunCheck(0, 0, 987654, nullptr));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(ToolState().RunActive);
    EXPECT_TRUE(ToolState().CheckTitles.isEmpty());
}

TEST_F(ChecksTest, TitlesByCheckIndex)
{
    InitCheckTitles();
    const QStringList& t = ToolState().CheckTitles;
    ASSERT_EQ(t.size(), 21);
    EXPECT_EQ(t[1], S("現地調査確認種数チェック"));
    EXPECT_EQ(t[3], S("入力データ一覧チェック"));
    EXPECT_EQ(t[13], S("GIS整合性チェック"));
    EXPECT_TRUE(t[4].isEmpty());
    AppConfig.DataPath = S("/d/");
    EXPECT_EQ(CheckResultPath(13), S("/d/チェック結果/GIS整合性チェック.csv"));
    EXPECT_EQ(CheckResultPath(12), S("/d/チェック結果/機種依存文字チェック.xlsx"));
}

// ------------------------------------------------------------------ species lists

TEST_F(ChecksTest, SpeciesListsListEachSpeciesOnceWithItsCatalogNames)
{
    startOn(SampleEdition::River);
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    const int setting = fishSetting(fish->code);
    ASSERT_GT(setting, 0);
    // a genus entry and an order entry from the catalog view
    const Value genus = scalar(S("SELECT 属コード FROM 目録 WHERE 属コード IS NOT NULL AND 属 IS NOT NULL AND 科和名 IS NOT NULL "
                                 "AND 目和名 IS NOT NULL LIMIT 1"));
    ASSERT_FALSE(genus.isNull());
    const QString genusName = scalar(S("SELECT 属 FROM 目録 WHERE 属コード = ? LIMIT 1"), {genus}).rawString();
    const QString genusOrder = scalar(S("SELECT 目和名 FROM 目録 WHERE 属コード = ? LIMIT 1"), {genus}).rawString();
    const QString genusFamily = scalar(S("SELECT 科和名 FROM 目録 WHERE 属コード = ? LIMIT 1"), {genus}).rawString();
    const Value order = scalar(S("SELECT 目コード FROM 目録 WHERE 目和名 IS NOT NULL LIMIT 1"));
    const QString orderName = scalar(S("SELECT 目和名 FROM 目録 WHERE 目コード = ? LIMIT 1"), {order}).rawString();
    addFishRow(setting, S("検査用属"), Value(1), genus);
    addFishRow(setting, S("検査用属"), Value(1), genus);  // the same species twice: listed once
    addFishRow(setting, S("検査用目"), Value(4), order);
    addFishRow(setting, S("未確定魚A"), Value::null(), Value::null());
    addFishRow(setting, S("未確定魚B"), Value(0), Value(0));
    addFishRow(setting, S("登録魚"), Value(0), Value(90000001));

    ASSERT_EQ(runFromWindow(0, 1, fish->code).last().text, kDone);
    const QString confirmedPath = CheckResultFolder() + S("現地調査確認種数チェック.xlsx");
    auto wb = reopen(confirmedPath, S("現地調査確認種数チェック_river.xlsx"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(4, 2), S("【現地確認種数】"));
    EXPECT_EQ(ws->text(6, 2), S("【現地確認種】"));
    EXPECT_EQ(ws->text(7, 2), S("Ｎｏ．"));
    EXPECT_EQ(ws->text(7, 6), S("学名"));
    const int n = ws->text(4, 3).section(u' ', 0, 0).toInt();
    EXPECT_EQ(ws->text(4, 3), QString::number(n) + S(" 種"));
    ASSERT_GT(n, 2);
    int genusRows = 0, orderRows = 0, unlistedCode = 0;
    for (int r = 8; r < 8 + n; ++r) {
        EXPECT_FALSE(ws->isText(r, 2));
        EXPECT_EQ(ws->text(r, 2), QString::number(r - 7));
        if (ws->text(r, 5) == S("検査用属")) {
            ++genusRows;
            EXPECT_EQ(ws->text(r, 3), genusOrder);
            EXPECT_EQ(ws->text(r, 4), genusFamily);
            EXPECT_EQ(ws->text(r, 6), genusName + S(" sp."));
        }
        if (ws->text(r, 5) == S("検査用目")) {
            ++orderRows;
            EXPECT_EQ(ws->text(r, 3), orderName);
            EXPECT_EQ(ws->text(r, 4), QString());
        }
        if (ws->text(r, 5) == S("登録魚")) ++unlistedCode;
        EXPECT_NE(ws->text(r, 5), S("未確定魚A"));
    }
    EXPECT_EQ(genusRows, 1);
    EXPECT_EQ(orderRows, 1);
    EXPECT_EQ(unlistedCode, 1);  // a code of the user's taxa is a confirmed species too
    EXPECT_TRUE(ws->text(8 + n, 2).isEmpty());
    EXPECT_EQ(ws->borderAt(7 + n, 6, xlsx::xlEdgeBottom), xlsx::LineStyle::Thin);
    EXPECT_EQ(ws->borderAt(8 + n, 6, xlsx::xlEdgeBottom), xlsx::LineStyle::None);
    EXPECT_DOUBLE_EQ(ws->columnWidth(1), 4);

    // the independent reader: numeric No. cells and thin borders
    const ReaderRun run = runReaderScript(
        S("import sys, openpyxl\n"
          "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
          "print(type(ws['B8'].value).__name__, ws['B8'].border.left.style, ws['F7'].border.right.style, "
          "ws['B6'].border.left.style)\n"),
        {confirmedPath}, true);
    ASSERT_TRUE(run.ok) << run.error.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.output).trimmed(), S("int thin thin None"));

    ASSERT_EQ(runFromWindow(0, 2, fish->code).last().text, kDone);
    wb = reopen(CheckResultFolder() + S("未掲載種チェック.xlsx"), S("未掲載種チェック_river.xlsx"));
    ws = wb->sheet(1);
    EXPECT_EQ(ws->text(4, 2), S("【未掲載種数】"));
    QStringList names;
    for (int r = 8; !ws->text(r, 2).isEmpty(); ++r) names << ws->text(r, 5);
    EXPECT_EQ(ws->text(4, 3), QString::number(names.size()) + S(" 種"));
    EXPECT_TRUE(names.contains(S("未確定魚A")));
    EXPECT_TRUE(names.contains(S("未確定魚B")));
    EXPECT_TRUE(names.contains(S("登録魚")));
    EXPECT_FALSE(names.contains(S("検査用属")));
}

TEST_F(ChecksTest, NoSettingsRowForTheCheckGivesZeroSpeciesAndTheHeadingRowOnly)
{
    startOn(SampleEdition::River);
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    AppDb.InputDb->Execute(S("UPDATE エラーチェック設定 SET 現地確認種数チェック = 0 WHERE 分野コード = 1"));
    ASSERT_EQ(runFromWindow(0, 1, fish->code).last().text, kDone);
    auto wb = reopen(CheckResultFolder() + S("現地調査確認種数チェック.xlsx"), S("no_rows.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(4, 3), S("0 種"));
    EXPECT_EQ(ws->borderAt(7, 2, xlsx::xlEdgeTop), xlsx::LineStyle::Thin);
    EXPECT_EQ(ws->borderAt(8, 2, xlsx::xlEdgeBottom), xlsx::LineStyle::None);
}

// ------------------------------------------------------------------ species-code check

class SpeciesCodeOverEditions : public ChecksTest, public ::testing::WithParamInterface<SampleEdition> {};

TEST_P(SpeciesCodeOverEditions, TheCleanSamplePassesAndSeededFaultsAreFound)
{
    startOn(GetParam());
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    const QString path = CheckResultFolder() + S("種コードチェック.xlsx");
    ASSERT_EQ(runFromWindow(1, 0, fish->code).last().text, kDone);
    {
        auto wb = reopen(path, QStringLiteral("種コードチェック_clean_%1.xlsx").arg(SampleEditionName(GetParam())));
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(4, 2), S("【T_魚類調査結果】"));
        for (int r = 4; r <= ws->lastRow(); ++r) EXPECT_TRUE(ws->text(r, 5).isEmpty()) << r << ws->text(r, 4).toStdString();
    }
    const int setting = fishSetting(fish->code);
    const Value unlisted = scalar(S("SELECT MIN(種コード) FROM 種_未掲載"));
    addFishRow(setting, S("不明魚"), Value::null(), Value(12));
    addFishRow(setting, S("番号違い"), Value(0), Value(12345));
    addFishRow(setting, S("科番号違い"), Value(3), Value(777));
    if (!unlisted.isNull()) addFishRow(setting, S("登録済み"), Value(0), unlisted);
    ASSERT_TRUE(scalar(S("SELECT 種コード FROM 種 WHERE 種コード = 12345")).isNull());
    ASSERT_TRUE(scalar(S("SELECT 科コード FROM 科 WHERE 科コード = 777")).isNull());
    ASSERT_EQ(runFromWindow(1, 0, fish->code).last().text, kDone);
    auto wb = reopen(path, QStringLiteral("種コードチェック_faults_%1.xlsx").arg(SampleEditionName(GetParam())));
    xlsx::Worksheet* ws = wb->sheet(1);
    QMap<QString, QString> found;
    QMap<QString, int> rowOf;
    for (int r = 5; r <= ws->lastRow(); ++r)
        if (!ws->text(r, 5).isEmpty()) {
            found[ws->text(r, 4)] = ws->text(r, 5);
            rowOf[ws->text(r, 4)] = r;
            EXPECT_TRUE(ws->text(r, 3).endsWith(S(" 件目")));
            EXPECT_EQ(ws->borderAt(r, 3, xlsx::xlEdgeLeft), xlsx::LineStyle::Thin);
        }
    EXPECT_EQ(found.value(S("不明魚")), S("種名チェックが行われていません。"));
    EXPECT_EQ(found.value(S("番号違い")), S("種コード:12345 目録に登録されていません。"));
    EXPECT_EQ(found.value(S("科番号違い")), S("科コード:777 目録に登録されていません。"));
    EXPECT_FALSE(found.contains(S("登録済み")));
    EXPECT_EQ(found.size(), 3);
    // record numbers count every record, so they have gaps
    const int total = scalar(S("SELECT COUNT(*) FROM T_魚類調査結果 r INNER JOIN T_魚類調査設定 s ON r.調査設定ID = s.調査設定ID "
                               "WHERE s.業務コード = ? AND r.種名 IS NOT NULL"),
                             {Value(int(fish->code))})
                          .rawNumber();
    const int last = ws->text(rowOf.value(S("科番号違い")), 3).section(u' ', 0, 0).toInt();
    EXPECT_GT(last, 3);
    EXPECT_LE(last, total);
}

INSTANTIATE_TEST_SUITE_P(Editions, SpeciesCodeOverEditions, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const ::testing::TestParamInfo<SampleEdition>& info) {
                             return SampleEditionName(info.param).toStdString();
                         });

TEST_F(ChecksTest, SettingsGiveEachCheckItsRowsAndTheBaseMapItsOwn)
{
    startOn(SampleEdition::River);
    GyomuData g;
    g.BCode = 1;
    std::vector<ErrChkTblData> rows;
    for (int check : {1, 2, 10}) {
        ASSERT_TRUE(GetErrChkTblName(check, g, rows));
        EXPECT_FALSE(rows.empty()) << check;
        for (const ErrChkTblData& s : rows) EXPECT_NE(GetErrChkSql(s, true).indexOf(S("業務コード] = ?")), -1);
    }
    g.BCode = 3;
    g.SCode = 2;
    ASSERT_TRUE(GetErrChkTblName(10, g, rows));
    QList<int> nos;
    for (const ErrChkTblData& s : rows) nos << s.TableNo;
    for (int no : nos) EXPECT_GT(no, 1000);
    EXPECT_TRUE(nos.contains(1002) || nos.contains(1003) || nos.contains(1099)) << nos.size();
    g.SCode = 1;
    ASSERT_TRUE(GetErrChkTblName(10, g, rows));
    for (const ErrChkTblData& s : rows) EXPECT_LT(s.TableNo, 1000);

    // a settings row naming a column that does not exist is refused before any query is built
    AppDb.InputDb->Execute(S("UPDATE エラーチェック設定 SET 種名フィールド = ? WHERE 分野コード = 1 AND TableNo = 1"),
                           {Value(S("種名; DROP TABLE T_魚類調査結果"))});
    g.BCode = 1;
    boxes.clear();
    EXPECT_FALSE(GetErrChkTblName(10, g, rows));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(S("<GetErrChkTblName>")));
    EXPECT_TRUE(AppDb.InputDb->TableExists(S("T_魚類調査結果")));
}

// ------------------------------------------------------------------ platform-dependent characters

TEST_F(ChecksTest, TheShippedForbiddenCharactersAreThePlatformDependentSet)
{
    startOn(SampleEdition::River);
    QString shipped;
    RecordsetPtr rs = AppDb.MasterDb->OpenRecordset(S("SELECT 禁止文字, [Check] FROM 機種依存文字マスタ ORDER BY ID"), kRsReadOnly);
    QSet<QChar> seen;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString c = rs->Fields(0).Str();
        ASSERT_EQ(c.size(), 1) << c.toStdString();
        EXPECT_TRUE(rs->Fields(1).Bool());
        EXPECT_FALSE(seen.contains(c[0])) << c.toStdString();
        seen.insert(c[0]);
    }
    QSet<QChar> expected;
    for (int u = 1; u < 0x10000; ++u)
        if (!(u >= 0xD800 && u < 0xE000) && cp932::isPlatformDependent(QChar(u))) expected.insert(QChar(u));
    EXPECT_EQ(seen, expected);
    for (const char* standard : {"≒", "∵", "￢", "あ"}) EXPECT_FALSE(seen.contains(S(standard)[0])) << standard;
    for (const char* dependent : {"①", "Ⅳ", "㈱", "髙"}) EXPECT_TRUE(seen.contains(S(dependent)[0])) << dependent;
}

TEST(CharacterSearch, FoundCharactersInListOrderAndWholeEntriesOnly)
{
    const QStringList forbidden{S("①"), S("②"), S("㈱㈲")};
    const struct {
        const char* text;
        const char* found;
    } cases[] = {
        {"abc", ""}, {"①①①", "①"}, {"②と①", "①②"}, {"㈱だけ", ""}, {"㈲㈱㈱㈲", "㈱㈲"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FindForbidden(S(c.text), forbidden), S(c.found)) << c.text;
}

TEST_F(ChecksTest, ForbiddenCharactersAreListedPerColumnAndColouredRed)
{
    startOn(SampleEdition::River);
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    const QString path = CheckResultFolder() + S("機種依存文字チェック.xlsx");
    ASSERT_EQ(runFromWindow(1, 2, fish->code).last().text, kDone);
    {
        auto wb = reopen(path, S("機種依存文字チェック_clean_river.xlsx"));
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, 3), fish->name);
        EXPECT_TRUE(ws->text(4, 2).startsWith(S("【"))) << ws->text(4, 2).toStdString();
        for (int r = 4; r <= ws->lastRow(); ++r) EXPECT_TRUE(ws->text(r, 5).isEmpty()) << r;
    }
    // seeded: three of one character, two different ones, an inactive one and a two-character entry
    AppDb.MasterDb->Execute(S("UPDATE 機種依存文字マスタ SET [Check] = 0 WHERE 禁止文字 = ?"), {Value(S("③"))});
    AppDb.MasterDb->Execute(S("INSERT INTO 機種依存文字マスタ ([Check], 禁止文字) VALUES (-1, ?)"), {Value(S("ab"))});
    const int setting = fishSetting(fish->code);
    const QString three = S("①川①岸①");
    const QString two = S("Ⅱ区②");
    const QString inactive = S("③のみ");
    const QString pair = S("xa b ab");
    addFishRow(setting, S("検査魚一"), Value(0), Value(0));
    AppDb.InputDb->Execute(S("UPDATE T_魚類調査結果 SET 備考 = ?, GISリンクキー = ? WHERE 種名 = ?"),
                           {Value(three), Value(two), Value(S("検査魚一"))});
    addFishRow(setting, S("検査魚二"), Value(0), Value(0));
    AppDb.InputDb->Execute(S("UPDATE T_魚類調査結果 SET 備考 = ? WHERE 種名 = ?"), {Value(inactive), Value(S("検査魚二"))});
    addFishRow(setting, S("検査魚三"), Value(0), Value(0));
    AppDb.InputDb->Execute(S("UPDATE T_魚類調査結果 SET 備考 = ? WHERE 種名 = ?"), {Value(pair), Value(S("検査魚三"))});

    ASSERT_EQ(runFromWindow(1, 2, fish->code).last().text, kDone);
    auto wb = reopen(path, S("機種依存文字チェック_faults_river.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    QMap<QString, int> rowOf;
    for (int r = 4; r <= ws->lastRow(); ++r)
        if (!ws->text(r, 5).isEmpty()) rowOf[ws->text(r, 5)] = r;
    ASSERT_TRUE(rowOf.contains(three));
    ASSERT_TRUE(rowOf.contains(two));
    ASSERT_TRUE(rowOf.contains(pair));
    EXPECT_FALSE(rowOf.contains(inactive));
    EXPECT_EQ(rowOf.size(), 3);
    EXPECT_EQ(ws->text(rowOf[three], 4), S("備考"));
    EXPECT_EQ(ws->text(rowOf[two], 4), S("GISリンクキー"));
    // one database row, two columns: two sheet rows with the same number
    EXPECT_EQ(ws->text(rowOf[three], 3), ws->text(rowOf[two], 3));
    EXPECT_EQ(ws->borderAt(rowOf[three], 5, xlsx::xlEdgeRight), xlsx::LineStyle::Thin);

    auto red = [&](int r) {
        QString out;
        const xlsx::RichText* runs = ws->richText(r, 5);
        if (!runs) return out;
        for (const xlsx::RichRun& run : *runs)
            if (run.hasFont && run.font.color.kind == xlsx::Color::Rgb && run.font.color.rgb == 0xFF0000) out += run.text;
        return out;
    };
    EXPECT_EQ(red(rowOf[three]), S("①①①"));
    EXPECT_EQ(red(rowOf[two]), S("Ⅱ②"));
    EXPECT_EQ(red(rowOf[pair]), S("abab"));  // found as "ab"; then every a and b is red

    // the file as another reader sees it: the red runs of the shared strings
    const ReaderRun run = runReaderScript(
        S("import sys, zipfile, re\n"
          "x = zipfile.ZipFile(sys.argv[1]).read('xl/sharedStrings.xml').decode('utf-8')\n"
          "for si in re.findall(r'<si>(.*?)</si>', x, re.S):\n"
          "    runs = re.findall(r'<r>(.*?)</r>', si, re.S)\n"
          "    red = ''.join(re.search(r'<t[^>]*>(.*?)</t>', r, re.S).group(1) for r in runs if 'FFFF0000' in r.upper())\n"
          "    if red: print(red)\n"),
        {path}, true);
    ASSERT_TRUE(run.ok) << run.error.toStdString();
    const QStringList lines = QString::fromUtf8(run.output).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(S("①①①"))) << run.output.toStdString();
    EXPECT_TRUE(lines.contains(S("Ⅱ②")));
}

// ------------------------------------------------------------------ consistency check

// The findings of a consistency sheet: C and D from row 5 on.
QList<QStringList> consistencyFindings(xlsx::Worksheet* ws)
{
    QList<QStringList> out;
    for (int r = 5; !ws->text(r, 3).isEmpty(); ++r) out << QStringList{ws->text(r, 3), ws->text(r, 4)};
    return out;
}

class ConsistencyOverEditions : public ChecksTest, public ::testing::WithParamInterface<SampleEdition> {};

TEST_P(ConsistencyOverEditions, TheCleanSamplePassesAndAnOrphanIsListedOnce)
{
    startOn(GetParam());
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    const QString path = CheckResultFolder() + S("調査データ整合性チェック.xlsx");
    ASSERT_EQ(runFromWindow(1, 1, fish->code, {vbYes}).last().text, kDone);
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last(), path);
    {
        auto wb = reopen(path, QStringLiteral("調査データ整合性チェック_clean_%1.xlsx").arg(SampleEditionName(GetParam())));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, 2), S("【業務名】"));
        EXPECT_EQ(ws->text(2, 3), fish->name);
        EXPECT_EQ(ws->text(4, 2), S("【テーブル間整合検査】"));
        EXPECT_EQ(ws->text(4, 3), S("合格"));
        EXPECT_TRUE(consistencyFindings(ws).isEmpty());
    }
    if (GetParam() == SampleEdition::Dam) {
        // survey settings of lake spots have no river spot: owned through the second parent
        const int lakeOnly = scalar(S("SELECT COUNT(*) FROM T_魚類調査設定 s WHERE s.業務コード = ? AND NOT EXISTS (SELECT 1 FROM "
                                      "T_魚類調査箇所 k WHERE k.業務コード = s.業務コード AND k.調査地区 = s.調査地区 AND k.調査回 = "
                                      "s.調査回 AND k.箇所番号 = s.箇所番号)"),
                                    {Value(int(fish->code))})
                                 .rawNumber();
        EXPECT_GT(lakeOnly, 0);
    }

    // two spots of district 3, round 2, which has no round: one finding
    ASSERT_TRUE(scalar(S("SELECT 調査回 FROM T_魚類調査回 WHERE 業務コード = ? AND 調査地区 = 3 AND 調査回 = 2"), {Value(int(fish->code))})
                    .isNull());
    for (int spot : {1, 2})
        AppDb.InputDb->Execute(S("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 3, 2, ?)"),
                               {Value(int(fish->code)), Value(spot)});
    ASSERT_EQ(runFromWindow(1, 1, fish->code).last().text, kDone);
    auto wb = reopen(path, QStringLiteral("調査データ整合性チェック_orphan_%1.xlsx").arg(SampleEditionName(GetParam())));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(4, 3), S("不合格"));
    const QList<QStringList> found = consistencyFindings(ws);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0][0], S("T_魚類調査箇所 > T_魚類調査回"));
    EXPECT_EQ(found[0][1], S("調査地区 = 3: 調査回 = 2のデータがT_魚類調査回にありません。"));
    EXPECT_EQ(ws->borderAt(5, 3, xlsx::xlEdgeLeft), xlsx::LineStyle::None);
    EXPECT_DOUBLE_EQ(ws->columnWidth(1), 4);
    EXPECT_GT(ws->columnWidth(4), ws->columnWidth(2));

    const ReaderRun run = runReaderScript(S("import sys, openpyxl\n"
                                            "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                            "print(ws['B4'].value, ws['C4'].value, ws['C5'].value, ws['C6'].value)\n"),
                                          {path}, true);
    ASSERT_TRUE(run.ok) << run.error.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.output).trimmed(), S("【テーブル間整合検査】 不合格 T_魚類調査箇所 > T_魚類調査回 None"));
}

INSTANTIATE_TEST_SUITE_P(Editions, ConsistencyOverEditions, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const ::testing::TestParamInfo<SampleEdition>& info) {
                             return SampleEditionName(info.param).toStdString();
                         });

TEST_F(ChecksTest, ShippedConsistencySettingsNameRealTablesAndKeysForEveryGroup)
{
    startOn(SampleEdition::River);
    // every row, read independently of the check: its tables and keys exist
    RecordsetPtr rs = AppDb.MasterDb->OpenRecordset(S("SELECT * FROM データ整合性チェック設定"), kRsReadOnly);
    int rows = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        ++rows;
        const QString child = rs->Fields(S("テーブル名")).Str();
        SCOPED_TRACE(child.toStdString());
        const auto def = AppDb.InputDb->TableDefinition(child);
        ASSERT_TRUE(def);
        EXPECT_TRUE(def->field(S("業務コード")));
        QStringList parents;
        for (int p = 1; p <= 2; ++p)
            if (!rs->Fields(S("親テーブル名") + QString::number(p)).IsNull()) parents << rs->Fields(S("親テーブル名") + QString::number(p)).Str();
        ASSERT_FALSE(parents.isEmpty());
        int keys = 0;
        for (int k = 1; k <= 4; ++k) {
            if (rs->Fields(S("キーフィールド名") + QString::number(k)).IsNull()) continue;
            const QString key = rs->Fields(S("キーフィールド名") + QString::number(k)).Str();
            ++keys;
            EXPECT_TRUE(def->field(key)) << key.toStdString();
            for (const QString& parent : parents) {
                const auto pdef = AppDb.InputDb->TableDefinition(parent);
                ASSERT_TRUE(pdef) << parent.toStdString();
                EXPECT_TRUE(pdef->field(key)) << parent.toStdString() << " " << key.toStdString();
            }
        }
        EXPECT_GT(keys, 0);
    }
    EXPECT_GT(rows, 0);

    // and the check reads rows for every group of each edition; group 3 splits plants from the base map
    for (int edition : {0, 1}) {
        AppConfig.Systemflag = edition;
        for (int group = 1; group <= (edition == 0 ? 6 : 7); ++group) {
            for (int sub : group == 3 ? QList<int>{1, 2} : QList<int>{1}) {
                SCOPED_TRACE(QStringLiteral("edition %1 group %2 sub %3").arg(edition).arg(group).arg(sub).toStdString());
                GyomuData g;
                g.BCode = group;
                g.SCode = int16_t(sub);
                std::vector<DataCompSet> list;
                ASSERT_TRUE(GetDataCompSet(g, list));
                EXPECT_FALSE(list.empty());
                if (group == 3) {
                    const QString prefix = sub == 1 ? S("T_植物相") : S("T_植");
                    for (const DataCompSet& s : list) EXPECT_TRUE(s.テーブル名.startsWith(prefix)) << s.テーブル名.toStdString();
                    if (sub == 2) {
                        for (const DataCompSet& s : list) EXPECT_FALSE(s.テーブル名.startsWith(S("T_植物相")));
                    }
                }
            }
        }
    }
    // a river project of group 7 has none: the box names the reader
    AppConfig.Systemflag = 0;
    GyomuData plankton;
    plankton.BCode = 7;
    std::vector<DataCompSet> list;
    boxes.clear();
    EXPECT_FALSE(GetDataCompSet(plankton, list));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, S("調査データ整合性チェックの対象テーブルがありません。\r\n\r\n<GetDataCompSet>"));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
}

TEST_F(ChecksTest, ConsistencyRowsOfGroupThreeByNumberAndParentsWithoutProjectCode)
{
    startOn(SampleEdition::River);
    // a row numbered 100 is used by neither the plants nor the base map
    AppDb.MasterDb->Execute(S("INSERT INTO データ整合性チェック設定 (SystemFlag, 分野コード, No, テーブル名, 親テーブル名1, キーフィールド名1) "
                              "VALUES (0, 3, 100, 'T_植物標本管理表', 'T_植物相調査地区', '業務コード')"));
    GyomuData g;
    g.BCode = 3;
    std::vector<DataCompSet> list;
    for (int sub : {1, 2}) {
        g.SCode = int16_t(sub);
        ASSERT_TRUE(GetDataCompSet(g, list));
        for (const DataCompSet& s : list) EXPECT_NE(s.テーブル名, S("T_植物標本管理表"));
    }

    // a parent without 業務コード is looked up by the key columns alone
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    AppDb.MasterDb->Execute(S("INSERT INTO データ整合性チェック設定 (SystemFlag, 分野コード, No, テーブル名, 親テーブル名1, キーフィールド名1, "
                              "キーフィールド名2) VALUES (0, 1, 50, 'T_魚類調査回', 'T_植生断面調査結果', '調査地区', '調査回')"));
    AppDb.InputDb->Execute(S("INSERT INTO T_植生断面調査結果 (調査断面ID, 調査地区, 調査回) VALUES (1, 1, 1), (1, 1, 2)"));
    g = GyomuData{};
    ASSERT_TRUE(GetDBGyomuData(fish->code, g));
    ASSERT_TRUE(GetDataCompSet(g, list));
    const DataCompSet& added = list.back();
    ASSERT_EQ(added.親テーブル名[1], S("T_植生断面調査結果"));
    const DataCompQuery q = GetDataCompSql(added, fish->code, {Value(2), Value(1)});
    EXPECT_EQ(q.sql.indexOf(S("業務コード")), -1) << q.sql.toStdString();
    EXPECT_EQ(q.params.size(), 2);

    ASSERT_EQ(runFromWindow(1, 1, fish->code).last().text, kDone);
    auto wb = reopen(CheckResultFolder() + S("調査データ整合性チェック.xlsx"), S("調査データ整合性チェック_no_code_parent.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(4, 3), S("不合格"));
    QStringList details;
    for (const QStringList& f : consistencyFindings(ws)) {
        EXPECT_EQ(f[0], S("T_魚類調査回 > T_植生断面調査結果"));
        details << f[1];
    }
    // the fish rounds 1-1 and 1-2 have their rows; round 2-1 finds the rows of
    // the base map's second cross-section (no project code narrows the
    // lookup); round 2-2 lacks its rows
    EXPECT_EQ(details, (QStringList{S("調査地区 = 2: 調査回 = 2のデータがT_植生断面調査結果にありません。")}));
}

TEST_F(ChecksTest, ANullKeyIsComparedWithIsNullAndItsOrphanListedWithAnEmptyValue)
{
    startOn(SampleEdition::River);
    const int32_t benthic = makeProject(false, 2, 1, 2026, S("石狩川底生動物調査"));
    ASSERT_GT(benthic, 0);
    const SqlParams code{Value(int(benthic))};
    AppDb.InputDb->Execute(S("INSERT INTO T_底生調査地区 (業務コード, 調査地区) VALUES (?, 1)"), code);
    AppDb.InputDb->Execute(S("INSERT INTO T_底生調査回 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), code);
    // spot 1 has no collection kind; spot 2 is a quadrat (1)
    AppDb.InputDb->Execute(S("INSERT INTO T_底生調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード) VALUES (?, 1, 1, 1, NULL), "
                             "(?, 1, 1, 2, 1)"),
                           {Value(int(benthic)), Value(int(benthic))});
    // settings: spot 1 without kind (owned), spot 2 without kind (orphan), spot 2 kind 1 (owned)
    AppDb.InputDb->Execute(S("INSERT INTO T_底生調査設定 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード) VALUES (?, 1, 1, 1, NULL), "
                             "(?, 1, 1, 2, NULL), (?, 1, 1, 2, 1)"),
                           {Value(int(benthic)), Value(int(benthic)), Value(int(benthic))});
    boxes.clear();
    ASSERT_EQ(runFromWindow(1, 1, benthic).last().text, kDone);
    EXPECT_EQ(boxes.count(), 1);  // no retry question on the way
    auto wb = reopen(CheckResultFolder() + S("調査データ整合性チェック.xlsx"), S("調査データ整合性チェック_null_key.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    const QList<QStringList> found = consistencyFindings(ws);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0][0], S("T_底生調査設定 > T_底生調査箇所"));
    EXPECT_EQ(found[0][1], S("調査地区 = 1: 調査回 = 1: 箇所番号 = 2: 底生調査区分コード = のデータがT_底生調査箇所にありません。"));
}

TEST_F(ChecksTest, ConsistencySettingsThatNameWhatTheInputLacksOrNothingStopTheCheck)
{
    startOn(SampleEdition::River);
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    const QString path = CheckResultFolder() + S("調査データ整合性チェック.xlsx");
    ASSERT_EQ(runFromWindow(1, 1, fish->code).last().text, kDone);

    // a key that is no column: refused before any query is built; the earlier result stays
    AppDb.MasterDb->Execute(S("UPDATE データ整合性チェック設定 SET キーフィールド名2 = ? WHERE SystemFlag = 0 AND 分野コード = 1 AND No = 2"),
                            {Value(S("調査回; DROP TABLE T_魚類調査回"))});
    auto shown = runFromWindow(1, 1, fish->code);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].text.contains(S("<GetDataCompSet>"))) << shown[0].text.toStdString();
    EXPECT_EQ(shown[1].text, kStopped);
    EXPECT_TRUE(AppDb.InputDb->TableExists(S("T_魚類調査回")));
    EXPECT_EQ(reopen(path, S("consistency_kept.xlsx"))->sheet(1)->text(4, 3), S("合格"));

    // a parent that lacks a key column: refused the same way
    AppDb.MasterDb->Execute(S("UPDATE データ整合性チェック設定 SET キーフィールド名2 = '調査回', 親テーブル名1 = 'T_魚類調査地区' "
                              "WHERE SystemFlag = 0 AND 分野コード = 1 AND No = 2"));
    shown = runFromWindow(1, 1, fish->code);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].text.contains(S("<GetDataCompSet>")));

    // no rows for the group: the named box, then 中断しました。
    AppDb.MasterDb->Execute(S("DELETE FROM データ整合性チェック設定 WHERE SystemFlag = 0 AND 分野コード = 1"));
    shown = runFromWindow(1, 1, fish->code);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, S("調査データ整合性チェックの対象テーブルがありません。\r\n\r\n<GetDataCompSet>"));
    EXPECT_EQ(shown[1].text, kStopped);
    EXPECT_EQ(QDir(CheckResultFolder()).entryList(QDir::Files), QStringList{S("調査データ整合性チェック.xlsx")});
}

TEST_F(ChecksTest, AConsistencyLookupThatCannotBeMadeFailsTheCheck)
{
    startOn(SampleEdition::River);
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    // the districts table goes away after the settings were read: the rounds'
    // lookups fail, the retry question is answered No
    int opens = 0;
    SetOpenRecordsetHookForTest([&opens](int) {
        if (CheckProgress() && ++opens == 2) AppDb.InputDb->Execute(S("ALTER TABLE T_魚類調査地区 RENAME TO T_退避"));
    });
    const auto shown = runFromWindow(1, 1, fish->code, {vbNo});
    SetOpenRecordsetHookForTest({});
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].text.contains(S("処理を再実行しますか？"))) << shown[0].text.toStdString();
    EXPECT_EQ(shown[1].text, kStopped);
    EXPECT_FALSE(QFile::exists(CheckResultFolder() + S("調査データ整合性チェック.xlsx")));

    // 中断 pressed while the tables are looked at: stopped, no file
    AppDb.InputDb->Execute(S("ALTER TABLE T_退避 RENAME TO T_魚類調査地区"));
    SetOpenRecordsetHookForTest([](int) {
        if (CheckProgress()) ToolState().RunAbortFlag = true;
    });
    const auto stopped = runFromWindow(1, 1, fish->code);
    SetOpenRecordsetHookForTest({});
    ASSERT_EQ(stopped.size(), 1);
    EXPECT_EQ(stopped[0].text, kStopped);
    EXPECT_FALSE(QFile::exists(CheckResultFolder() + S("調査データ整合性チェック.xlsx")));
    ASSERT_EQ(runFromWindow(1, 1, fish->code).last().text, kDone);  // the next run is not stopped
}

// A check that cannot read a table it looks at stops with "中断しました。" and
// leaves no result: its sheet would otherwise say the table is clean (no
// count, no species, no unknown code, no forbidden character). The table
// goes away after the check's settings were read; the retry question is
// answered No. (The character check names its tables before it opens them:
// a table gone stops it at the name.)
TEST_F(ChecksTest, ACheckThatCannotReadATableStopsAndLeavesNoResult)
{
    startOn(SampleEdition::River);
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    const struct {
        const char* title;
        int family, button;
        QString table;
        int at;  // the open of the check the table goes away at (its settings are read by the first)
    } cases[] = {
        {"調査数量チェック", 0, 0, S("T_魚類調査地区"), 1},
        {"現地調査確認種数チェック", 0, 1, S("T_魚類調査結果"), 2},
        {"種コードチェック", 1, 0, S("T_魚類調査結果"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString result = CheckResultFolder() + QString::fromUtf8(c.title) + S(".xlsx");
        QFile::remove(result);
        int opens = 0;
        SetOpenRecordsetHookForTest([&](int attempt) {
            if (CheckProgress() && attempt == 1 && ++opens == c.at) AppDb.InputDb->Execute(S("ALTER TABLE [%1] RENAME TO T_退避").arg(c.table));
        });
        const auto shown = runFromWindow(c.family, c.button, fish->code, {vbNo, vbNo, vbNo, vbNo});
        SetOpenRecordsetHookForTest({});
        ASSERT_GE(opens, c.at) << "the check read fewer tables than the case expects";
        AppDb.InputDb->Execute(S("ALTER TABLE T_退避 RENAME TO [%1]").arg(c.table));
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown.first().text.contains(S("処理を再実行しますか？"))) << shown.first().text.toStdString();
        EXPECT_EQ(shown.last().text, kStopped);
        EXPECT_FALSE(QFile::exists(result));
    }
}

// ------------------------------------------------------------------ GIS check

QStringList csvLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains("\r\r")) << path.toStdString();
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    return cp932::decode(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

TEST_F(ChecksTest, MapCheckWithoutMapDataWritesOneLineAndOpensTheCsv)
{
    startOn(SampleEdition::Dam);
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    const QString path = CheckResultFolder() + S("GIS整合性チェック.csv");
    const auto shown = runFromWindow(1, 3, fish->code, {vbYes});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.last().text, kDone);
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last(), path);
    KeepOutput(path, S("GIS整合性チェック_none.csv"));
    const QStringList lines = csvLines(path);
    ASSERT_EQ(lines.size(), 6) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[1], S("\"調査管理番号\",\"") + fish->kanri + u'"');
    EXPECT_EQ(lines[2], S("\"分野コード\",\"1\""));
    EXPECT_EQ(lines[3], S("\"システム\",\"ダム湖版\""));
    EXPECT_EQ(lines[5], S("\"地図データがありません。\""));
    EXPECT_FALSE(QFile::exists(CheckResultFolder() + S("~GIS整合性チェック.csv")));
}

TEST_F(ChecksTest, MapCheckListsTheDatabaseLayersAndFilesAndPassesTheBaseMapGroup)
{
    startOn(SampleEdition::River);
    const int32_t basemap = makeProject(false, 3, 2, 2026, S("石狩川環境基図作成調査"));
    const int32_t plants = makeProject(false, 3, 1, 2026, S("石狩川植物調査"));
    ASSERT_GT(basemap, 0);
    ASSERT_GT(plants, 0);
    GyomuData g;
    ASSERT_TRUE(GetDBGyomuData(basemap, g));
    EXPECT_EQ(GisGroupCode(g), 32);
    const QString folder = AppConfig.DataPath + g.KanriNo + S("/GIS/");
    ASSERT_TRUE(QDir().mkpath(folder + S("古い版")));
    {
        QFile empty(folder + g.KanriNo + S(".mdb"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        DbWorkspace ws;
        auto map = ws.OpenDatabase(folder + g.KanriNo + S(".mdb"));
        map->Execute(S("CREATE TABLE A_WA2412 (Fld01 TEXT(255))"));
        map->Execute(S("CREATE TABLE A_DEA2812 (Fld01 TEXT(255))"));
        map->Execute(S("INSERT INTO A_WA2412 (Fld01) VALUES ('a'), ('b'), ('c')"));
        map->Close();
        ws.Close();
        QFile shape(folder + S("基図.shp"));
        ASSERT_TRUE(shape.open(QIODevice::WriteOnly));
        shape.write("0123456789");
        QFile blank(folder + S("空.dbf"));
        ASSERT_TRUE(blank.open(QIODevice::WriteOnly));
    }
    const qint64 mapSize = QFileInfo(folder + g.KanriNo + S(".mdb")).size();
    const QByteArray before = [&] {
        QFile f(folder + g.KanriNo + S(".mdb"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString path = CheckResultFolder() + S("GIS整合性チェック.csv");
    ASSERT_EQ(runFromWindow(1, 3, basemap).last().text, kDone);
    KeepOutput(path, S("GIS整合性チェック_basemap.csv"));
    QStringList lines = csvLines(path);
    EXPECT_EQ(lines.value(2), S("\"分野コード\",\"32\""));
    EXPECT_EQ(lines.value(3), S("\"システム\",\"河川版\""));
    EXPECT_TRUE(lines.contains(S("\"地図データベース\",\"") + g.KanriNo + S(".mdb\",\"整合性検査\",\"OK\",\"\"")));
    EXPECT_TRUE(lines.contains(S("\"レイヤ\",\"A_WA2412\",\"3 件\",\"OK\",\"\"")));
    EXPECT_TRUE(lines.contains(S("\"レイヤ\",\"A_DEA2812\",\"0 件\",\"OK\",\"\"")));
    EXPECT_TRUE(lines.contains(S("\"ファイル\",\"基図.shp\",\"10 バイト\",\"OK\",\"\"")));
    EXPECT_TRUE(lines.contains(S("\"ファイル\",\"") + g.KanriNo + S(".mdb\",\"%1 バイト\",\"OK\",\"\"").arg(mapSize)));
    EXPECT_TRUE(lines.contains(S("\"ファイル\",\"空.dbf\",\"0 バイト\",\"NG\",\"空のファイルです。\"")));
    EXPECT_TRUE(lines.contains(S("\"ファイル\",\"古い版\",\"フォルダ\",\"NG\",\"フォルダは受け渡されません。\"")));
    EXPECT_EQ(lines.last(), S("\"判定\",\"不合格\""));
    {
        QFile f(folder + g.KanriNo + S(".mdb"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);  // the check only reads
    }

    // the empty file and the folder gone: passed
    ASSERT_TRUE(QFile::remove(folder + S("空.dbf")));
    ASSERT_TRUE(QDir(folder + S("古い版")).removeRecursively());
    ASSERT_EQ(runFromWindow(1, 3, basemap).last().text, kDone);
    EXPECT_EQ(csvLines(path).last(), S("\"判定\",\"合格\""));

    // a map database that is no database; the plant project passes its own group
    GyomuData p;
    ASSERT_TRUE(GetDBGyomuData(plants, p));
    EXPECT_EQ(GisGroupCode(p), 3);
    const QString plantFolder = AppConfig.DataPath + p.KanriNo + S("/GIS/");
    ASSERT_TRUE(QDir().mkpath(plantFolder));
    {
        QFile bad(plantFolder + p.KanriNo + S(".mdb"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray(4096, 'x'));
    }
    ASSERT_EQ(runFromWindow(1, 3, plants).last().text, kDone);
    KeepOutput(path, S("GIS整合性チェック_damaged.csv"));
    lines = csvLines(path);
    EXPECT_EQ(lines.value(2), S("\"分野コード\",\"3\""));
    bool refused = false;
    for (const QString& l : lines)
        if (l.startsWith(S("\"地図データベース\",\"") + p.KanriNo + S(".mdb\",\"開く\",\"NG\",\"開けません。"))) refused = true;
    EXPECT_TRUE(refused) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines.last(), S("\"判定\",\"不合格\""));
}

TEST_F(ChecksTest, AMapCheckThatCannotRunKeepsTheEarlierCsv)
{
    startOn(SampleEdition::River);
    const SampleProject* fish = sample->survey().find(1);
    ASSERT_TRUE(fish);
    const QString path = CheckResultFolder() + S("GIS整合性チェック.csv");
    ASSERT_EQ(runFromWindow(1, 3, fish->code).last().text, kDone);
    const QStringList earlier = csvLines(path);
    ASSERT_FALSE(earlier.isEmpty());
    // a management number that cannot name a folder
    AppDb.InputDb->Execute(S("UPDATE T_調査基本情報 SET 調査管理番号 = '../x' WHERE 業務コード = ?"), {Value(int(fish->code))});
    const auto shown = runFromWindow(1, 3, fish->code);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].text.contains(S("<ChkGisFormat_Check>")));
    EXPECT_EQ(shown[1].text, kStopped);
    EXPECT_EQ(csvLines(path), earlier);
    EXPECT_EQ(QDir(CheckResultFolder()).entryList(QDir::Files), QStringList{S("GIS整合性チェック.csv")});
}

}  // namespace
}  // namespace fendle::test
