// The edit phase over the sample survey of both editions: after the collect
// phase, every report table the groups share holds the fish project's rows
// as the report sheets read them; a second run rewrites them in place; a
// cancel or a failing step leaves them as they were.

#include "AggregationFixture.h"

#include "aggregation/core/CollectPhase.h"
#include "aggregation/core/EditPhase.h"
#include "support/AggregatedSample.h"
#include "support/SampleSurvey.h"

namespace fendle::test {
namespace {

// Runs the collect phase and then the edit phase on one edition's fish project and compares the
// report tables with values read from the input, master and catalog databases. SetUp fills the
// global state the phases work on, in a fixed order: sample databases, masters, edition flag,
// opened project. Tests change the input through in(), call run(), and read the result through
// out(), whose connection run() closes first. The list of edit steps is global, so a copy is put
// back after each test.
class SampleEditTest : public ::testing::TestWithParam<SampleEdition> {
protected:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        // The databases come first because the project lookup, the masters and the opening of the
        // project below all build on them.
        db = std::make_unique<SampleDatabases>(GetParam());
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        fish = db->survey().project(1);
        ASSERT_GT(fish.code, 0);
        {
            // The block ends this message script before the test body creates its own, so boxes
            // raised while loading the masters don't count in the tests' box checks.
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = dam() ? 1 : 0;
        loadProject();
        SyukeiRun().reset();
        ProgressCancelled = false;
        // Taken by value, so a test may replace a step's run function in the live list and
        // TearDown can still restore it, even when a failed ASSERT leaves the test early.
        savedSteps = HensyuAllSteps();
    }
    void TearDown() override
    {
        HensyuAllSteps() = savedSteps;
        // The output connection is closed before db is released at the end.
        CloseDatabase(out_);
        ClearRunState();
        db.reset();
    }
    bool dam() const { return GetParam() == SampleEdition::Dam; }
    QString headerTable() const { return dam() ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報"); }

    // The project opened as a surveyor opens it: its row of the main window's
    // list and データ編集 (the survey header read, the names completed).
    void loadProject()
    {
        ASSERT_EQ(OpenSampleProjectFromMainWindow(*db, 1), QString());
        ASSERT_EQ(CurrentGyomu.業務コード, fish.code);
    }

    Database& in() { return db->input(); }
    Database& out()
    {
        // Opened on the first read and kept until run() or TearDown closes it. The check is an
        // EXPECT because gtest's ASSERT macros return without a value and can't be used in a
        // function that returns a reference.
        if (!out_) {
            EXPECT_TRUE(OpenDatabase(AppDb.DbWorkspace, AppConfig.OutputDbPath, out_));
        }
        return *out_;
    }
    // Both phases; the output file is not held open meanwhile.
    int run()
    {
        // The next out() call reopens the file, so reads after a run use a fresh connection.
        CloseDatabase(out_);
        SyukeiRun().reset();
        // -2 marks a collect phase that did not succeed, keeping it apart from the edit phase's
        // results the tests expect: 1 done, 0 cancelled, -1 failed.
        if (SyukeiMain() != 1) return -2;
        return HensyuMain();
    }
    QStringList rows(Database& d, const QString& sql, const SqlParams& params = {}) { return QueryRows(d, sql, params); }
    // Reads only the fish project's rows. Names are spliced into the SQL because identifiers can't
    // be bound; the project code is bound. Callers pass rowid or 整列番号 where 出力順 is not the order
    // to check.
    QStringList project(const QString& table, const QString& columns = QStringLiteral("*"),
                        const QString& order = QStringLiteral("出力順"))
    {
        return rows(out(), QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? ORDER BY %3").arg(columns, table, order),
                    {Value(fish.code)});
    }
    QString text(Database& d, const QString& sql, const SqlParams& params)
    {
        // Null and empty both become an empty string, so one isEmpty() check covers a name that is
        // missing and one that is blank.
        const Value v = d.Scalar(sql, params);
        return v.isNullOrEmpty() ? QString() : vb::CStr(v);
    }
    // Every row of the common report tables, with its stored position.
    QStringList snapshot()
    {
        QStringList all;
        for (const char* t : kCommonTables) {
            const QString table = QString::fromUtf8(t);
            // No project filter: other projects' rows are compared too. With the rowid in the
            // text, a row deleted and inserted again under another rowid counts as a change even
            // when its values are equal.
            for (const QString& r : rows(out(), QStringLiteral("SELECT rowid, * FROM [%1] ORDER BY rowid").arg(table)))
                all << table + u'|' + r;
        }
        return all;
    }
    HensyuStep* step(const char* name)
    {
        // Iterates by reference so the returned pointer leads into the live list and setting run
        // through it changes what the next edit phase executes. Replacing the list may invalidate
        // the pointer.
        for (HensyuStep& s : HensyuAllSteps())
            if (s.name == QString::fromUtf8(name)) return &s;
        ADD_FAILURE() << name;
        return nullptr;
    }

    static constexpr const char* kCommonTables[] = {
        "T_調査基本情報", "T_調査基本情報_ダム湖", "T_調査担当者一覧", "T_文献概要記録票", "T_既往文献一覧表",
        "T_助言聞き取り等調査票", "T_現地調査結果の概要", "T_写真一覧表", "T_写真票", "T_同定文献カタログ",
        "T_同定文献一覧表", "T_その他の生物確認状況一覧表", "T_移動中等における確認状況一覧表", "T_種名変更状況一覧表",
        "T_調査地区位置図", "T_外来種凡例", "T_重要種凡例"};

    std::unique_ptr<SampleDatabases> db;
    SampleProject fish;
    DatabasePtr out_;
    std::vector<HensyuStep> savedSteps;
    TestLog runLog;
};

TEST_P(SampleEditTest, EveryCommonTableIsWrittenAsTheSheetsReadIt)
{
    ScriptedMessages boxes;
    // a document the catalogue lacks, an organism without codes and a genus
    const int32_t place = vb::CLng(in().Scalar(QStringLiteral("SELECT Max(整列番号) FROM T_同定文献調査 WHERE 業務コード = ?"),
                                               {Value(fish.code)})) + 1;
    // The new row takes the highest 整列番号 plus one, which lets the check on expected.last() below
    // find it. Code 987654 must stay absent from the catalogue for that check to hold.
    in().Execute(QStringLiteral("INSERT INTO T_同定文献調査 (業務コード, 整列番号, 文献コード) VALUES (?, ?, 987654)"),
                 {Value(fish.code), Value(place)});
    const Value genus = db->catalog().Scalar(QStringLiteral("SELECT 属コード FROM 属 WHERE 属和名 = 'ヨシノボリ'"));
    const QString genusName = vb::CStr(db->catalog().Scalar(QStringLiteral("SELECT 属 FROM 属 WHERE 属和名 = 'ヨシノボリ'")));
    ASSERT_FALSE(genus.isNull());
    // 入力順2 901 and 902 place the two added organisms after the entered ones, where the checks
    // below look for them: this one second to last, the genus last.
    in().Execute(QStringLiteral("INSERT INTO T_その他の生物確認状況 (業務コード, 入力順2, 種名, 位置) VALUES (?, 901, '不明な貝', 1)"),
                 {Value(fish.code)});
    in().Execute(QStringLiteral("INSERT INTO T_その他の生物確認状況 (業務コード, 入力順2, 目録階層コード, 種コード, 種名) "
                                "VALUES (?, 902, 1, ?, 'ヨシノボリ属')"),
                 {Value(fish.code), genus});

    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(AppDb.OutputDb) << "the output file is closed at the end";

    // both header rows in either edition, with the names of the project's codes
    const QString region = text(db->master(), QStringLiteral("SELECT 地整都道府県名 FROM 地整都道府県マスタ WHERE 地整都道府県コード = ?"),
                                {Value(CurrentGyomu.地整コード)});
    const QString office =
        text(db->master(), QStringLiteral("SELECT 事務所名 FROM 事務所マスタ WHERE 事務所Index = ?"), {Value(CurrentGyomu.事務所コード)});
    const QString river = dam() ? CurrentGyomu.河川名
                                : text(db->master(), QStringLiteral("SELECT 河川名 FROM 河川マスタ WHERE 河川Index = ?"),
                                       {Value(CurrentGyomu.河川コード)});
    // An empty name here could match an equally empty report column, so the lookups must give text
    // before they serve as expected values.
    ASSERT_FALSE(region.isEmpty());
    ASSERT_FALSE(office.isEmpty());
    ASSERT_FALSE(river.isEmpty());
    // Ends with a bar so the last columns can be appended. The fixed parts are 分野コード 1, 魚類 and
    // 種別コード 1.
    const QString head = region + u'|' + office + u'|' + river + u'|' + QString::number(fish.year) + QStringLiteral("|1|魚類|") +
                         fish.name + QStringLiteral("|1|");
    const QString cols = QStringLiteral("地整_都道府県名, 事務所_部局名, 河川名, 調査年度, 分野コード, 分野名, 業務名, 種別コード");
    EXPECT_EQ(project(QStringLiteral("T_調査基本情報"), cols + QStringLiteral(", 調査管理番号"), QStringLiteral("rowid")),
              QStringList{head + fish.kanri});
    // In the river edition ダム名 must be an empty string; a null would be printed as <null> and fail
    // the comparison.
    EXPECT_EQ(project(QStringLiteral("T_調査基本情報_ダム湖"), cols + QStringLiteral(", ダム名, 調査管理番号"), QStringLiteral("rowid")),
              QStringList{head + (dam() ? CurrentGyomu.ダム名 : QStringLiteral("")) + u'|' + fish.kanri});

    // the staff as entered, in 整列番号 order
    const QString staff = QStringLiteral("調査地区, 調査回, 箇所番号, テーブル番号, 区分, 氏名, 所属, 整列番号");
    const QStringList entered = rows(in(), QStringLiteral("SELECT %1 FROM T_調査担当者一覧 WHERE 業務コード = ? ORDER BY 整列番号").arg(staff),
                                     {Value(fish.code)});
    const QStringList written = project(QStringLiteral("T_調査担当者一覧"), staff, QStringLiteral("rowid"));
    ASSERT_GT(entered.size(), 3);
    // Compared as sorted copies because rows with equal 整列番号 may be written in either order. The
    // loop below then checks the written order alone, with field 7, counted from 0, being 整列番号.
    QStringList a = entered, b = written;
    a.sort();
    b.sort();
    EXPECT_EQ(a, b);
    for (int i = 1; i < written.size(); ++i) EXPECT_LE(written[i - 1].section(u'|', 7).toInt(), written[i].section(u'|', 7).toInt());

    // the identification-literature catalogue of every project, as the input holds it
    const QString catalogue = QStringLiteral("文献コード, 文献番号, 文献名, 著者名, 発刊年1, 発行機関, 分類群, 整列番号");
    // Read by rowid, so this checks the order of writing as well as the content.
    EXPECT_EQ(rows(out(), QStringLiteral("SELECT %1 FROM T_同定文献カタログ ORDER BY rowid").arg(catalogue)),
              rows(in(), QStringLiteral("SELECT %1 FROM T_同定文献カタログ ORDER BY 整列番号, 文献コード").arg(catalogue)));

    // the documents used, with their catalogue data; the unknown one numbered 0 and empty
    QStringList expected;
    auto used = in().OpenRecordset(QStringLiteral("SELECT 整列番号, 文献コード FROM T_同定文献調査 WHERE 業務コード = ?"), kRsReadOnly,
                                   {Value(fish.code)});
    // n counts the documents from 1 and stands for the expected 出力順; it advances together with the
    // recordset.
    for (int n = 1; !used->Eof(); used->MoveNext(), ++n) {
        QStringList doc = rows(in(), QStringLiteral("SELECT 文献番号, 文献名, 著者名, 発刊年1, 発行機関, 分類群 FROM T_同定文献カタログ "
                                                    "WHERE 文献コード = ?"),
                               {used->Fields(1).Value()});
        // The fallback reads as number 0, empty title and author, year 0, empty publisher and
        // group. For a document that is found, nulls in the catalogue are expected as empty text
        // in the report.
        QString row = doc.isEmpty() ? QStringLiteral("0|||0||") : doc.first().replace(QStringLiteral("<null>"), QString());
        expected << QString::number(n) + u'|' + vb::CStr(used->Fields(0).Value()) + u'|' + row;
    }
    ASSERT_GE(expected.size(), 2);
    EXPECT_EQ(project(QStringLiteral("T_同定文献一覧表"), QStringLiteral("出力順, 整列番号, 文献番号, 文献名, 著者名, 発刊年, 発行機関, 分類群")),
              expected);
    // With three documents and a place of 3, for example, the last row would be "3|3|0|||0||".
    EXPECT_EQ(expected.last(), QString::number(expected.size()) + u'|' + QString::number(place) + QStringLiteral("|0|||0||"));

    // other organisms: numbered, order and family names of the catalog, "… sp." for a genus
    const QStringList organisms = project(QStringLiteral("T_その他の生物確認状況一覧表"), QStringLiteral("出力順, No, 目名, 科名, 種名, 学名, 位置"));
    const long enteredOrganisms = vb::CLng(
        in().Scalar(QStringLiteral("SELECT Count(*) FROM T_その他の生物確認状況 WHERE 業務コード = ?"), {Value(fish.code)}));
    // Stops the test on a wrong row count, since the checks below index organisms by position.
    ASSERT_EQ(organisms.size(), enteredOrganisms);
    for (int i = 0; i < organisms.size(); ++i)
        EXPECT_TRUE(organisms[i].startsWith(QString::number(i + 1) + u'|' + QString::number(i + 1) + u'|')) << organisms[i].toStdString();
    const QString bank = text(db->master(), QStringLiteral("SELECT 左右岸 FROM 左右岸マスタ WHERE 左右岸コード = 1"), {});
    const QString genusOrder = text(db->catalog(), QStringLiteral("SELECT 目和名 FROM 目録 WHERE 属コード = ?"), {genus});
    // From field 2 on: order and family empty, the name as typed, scientific name empty, and
    // position code 1 turned into its name from the bank master.
    EXPECT_EQ(organisms[organisms.size() - 2].section(u'|', 2),
              QStringLiteral("|") + QStringLiteral("|不明な貝|") + QStringLiteral("|") + bank);
    EXPECT_EQ(organisms.last().section(u'|', 2, 5), genusOrder + u'|' +
                                                        text(db->catalog(), QStringLiteral("SELECT 科和名 FROM 目録 WHERE 属コード = ?"), {genus}) +
                                                        QStringLiteral("|ヨシノボリ属|") + genusName + QStringLiteral(" sp."));
    // each entered organism with codes gets the names of its first catalog row at its level
    static const char* const kCodeColumns[] = {"種コード", "属コード", "亜科コード", "科コード", "目コード",
                                               "亜綱コード", "綱コード", "亜門コード", "門コード"};
    auto entered2 = in().OpenRecordset(QStringLiteral("SELECT 目録階層コード, 種コード FROM T_その他の生物確認状況 "
                                                      "WHERE 業務コード = ? ORDER BY 入力順2"),
                                       kRsReadOnly, {Value(fish.code)});
    // i pairs input and report rows, which works because the input is read by 入力順2 and the report
    // rows are numbered in that same order.
    for (int i = 0; !entered2->Eof(); entered2->MoveNext(), ++i) {
        const Value level = entered2->Fields(0).Value(), code = entered2->Fields(1).Value();
        // Two empty names, expected when the level or code is missing or the catalog has no match.
        QString names = QStringLiteral("|");
        if (!level.isNullOrEmpty() && !code.isNullOrEmpty()) {
            // The level is the index into kCodeColumns: 0 searches 種コード, 1 searches 属コード, up to 8
            // for 門コード. The genus added above has level 1 and so is found by 属コード.
            const QStringList found = rows(db->catalog(), QStringLiteral("SELECT 目和名, 科和名 FROM 目録 WHERE [%1] = ?")
                                                              .arg(QString::fromUtf8(kCodeColumns[vb::CLng(level)])),
                                           {code});
            if (!found.isEmpty()) names = found.first();
        }
        EXPECT_EQ(organisms[i].section(u'|', 2, 3), names) << i;
    }

    // photos, records outside the districts, district maps: one row per entered row
    const auto count = [&](const char* table) {
        return vb::CLng(in().Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 業務コード = ?").arg(QString::fromUtf8(table)),
                                    {Value(fish.code)}));
    };
    const QStringList photos = project(QStringLiteral("T_写真一覧表"), QStringLiteral("整列番号, 写真区分名, 対象位置, 左右岸コード"));
    EXPECT_EQ(photos.size(), count("T_写真表"));
    ASSERT_FALSE(photos.isEmpty());
    EXPECT_FALSE(photos.first().section(u'|', 1, 1).isEmpty()) << "the photo's kind by name";
    // The comparison is by position, not by column name: 左右岸 here is matched with 対象位置 of the
    // list, and 対象位置 with 左右岸コード. Changing the column order in one query changes what is compared.
    EXPECT_EQ(project(QStringLiteral("T_写真票"), QStringLiteral("整列番号, 写真区分名, 左右岸, 対象位置")), photos);
    const QStringList moving = project(QStringLiteral("T_移動中等における確認状況一覧表"), QStringLiteral("No, 種名, 重要種"));
    EXPECT_EQ(moving.size(), count("T_調査地区外確認状況"));
    EXPECT_EQ(project(QStringLiteral("T_調査地区位置図"), QStringLiteral("ファイル名")).size(), count("T_調査地区位置図"));

    // legends: every alien category of the master, the project's important categories in code order
    EXPECT_EQ(project(QStringLiteral("T_外来種凡例"), QStringLiteral("整列番号, 外来種区分コード, 外来種区分"), QStringLiteral("整列番号")),
              (QStringList{QStringLiteral("1|1|特定"), QStringLiteral("2|2|生態"), QStringLiteral("3|3|要注"),
                           QStringLiteral("4|4|国外"), QStringLiteral("5|5|国内")}));
    const QStringList chosen = rows(in(), QStringLiteral("SELECT 指定区分略字 FROM T_重要種設定 WHERE 業務コード = ? ORDER BY 特定種地域指定コード"),
                                    {Value(fish.code)});
    QStringList legend;
    // The code column holds the running number, not 特定種地域指定コード. Three chosen categories give 1|1,
    // 2|2 and 3|3, each followed by its abbreviation.
    for (int i = 0; i < chosen.size(); ++i) legend << QString::number(i + 1) + u'|' + QString::number(i + 1) + u'|' + chosen[i];
    ASSERT_FALSE(legend.isEmpty());
    EXPECT_EQ(project(QStringLiteral("T_重要種凡例"), QStringLiteral("整列番号, 重要種指定区分コード, 重要種指定区分"), QStringLiteral("整列番号")),
              legend);

    // the fish sheets are written by the fish dispatcher, not left to later work
}

TEST_P(SampleEditTest, ASecondRunRewritesTheRowsInPlace)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1);
    const QStringList first = snapshot();
    // Keeps the comparison below from passing on two nearly empty snapshots.
    ASSERT_GT(first.size(), 30);
    ASSERT_EQ(run(), 1);
    // Equal rowids show that the rows kept their place, beyond having the same values.
    EXPECT_EQ(snapshot(), first);

    // fewer photos: the first rows are overwritten, the surplus deleted
    const long photos = vb::CLng(out().Scalar(QStringLiteral("SELECT Count(*) FROM T_写真一覧表 WHERE 業務コード = ?"), {Value(fish.code)}));
    // At least one photo has to remain after the deletion for the overwriting of the first rows to
    // be exercised.
    ASSERT_GE(photos, 2);
    in().Execute(QStringLiteral("DELETE FROM T_写真表 WHERE 業務コード = ? AND 整列番号 = (SELECT Max(整列番号) FROM T_写真表 WHERE 業務コード = ?)"),
                 {Value(fish.code), Value(fish.code)});
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(project(QStringLiteral("T_写真一覧表"), QStringLiteral("出力順")).size(), photos - 1);
}

TEST_P(SampleEditTest, ACancelOrAFailingStepLeavesEveryReportTableAsBefore)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1);
    const QStringList before = snapshot();
    // changes the next run would write
    in().Execute(QStringLiteral("UPDATE T_調査担当者一覧 SET 氏名 = '差し替え' WHERE 業務コード = ?"), {Value(fish.code)});
    // With no photos and no important categories left, a completed run would empty those tables,
    // so a partly kept run would show in the snapshot.
    in().Execute(QStringLiteral("DELETE FROM T_写真表 WHERE 業務コード = ?"), {Value(fish.code)});
    in().Execute(QStringLiteral("DELETE FROM T_重要種設定 WHERE 業務コード = ?"), {Value(fish.code)});

    // the cancel button pressed while the other organisms are written
    HensyuStep* organisms = step("Hensyu_All_SonotaSeibutu");
    ASSERT_NE(organisms, nullptr);
    // Copied before the replacement, because the wrapper calls it; reading organisms->run inside
    // the wrapper would call the wrapper itself again.
    const HensyuStepRun original = organisms->run;
    organisms->run = [original](int32_t code, GyomuMokList& mok) {
        // The flag is raised before the real step runs, so the step meets the cancel during its
        // own work and the log message carries its name.
        ProgressCancelled = true;
        return original(code, mok);
    };
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("[キャンセル]ボタンが押されました。 <Hensyu_All_SonotaSeibutu>")));
    // The flag is global and would otherwise still be raised when the next run is started.
    ProgressCancelled = false;
    organisms->run = original;

    // the last step fails after every other one wrote its table
    step("Hensyu_All_JyuyoHanrei")->run = [](int32_t, GyomuMokList&) { return -1; };
    EXPECT_EQ(run(), -1);
    EXPECT_EQ(snapshot(), before);
    HensyuAllSteps() = savedSteps;

    ASSERT_EQ(run(), 1);
    // Shows that the changed input does alter the report tables, which gives the two equality
    // checks above their meaning.
    EXPECT_NE(snapshot(), before);
    EXPECT_TRUE(project(QStringLiteral("T_写真一覧表")).isEmpty());
    EXPECT_TRUE(project(QStringLiteral("T_重要種凡例"), QStringLiteral("*"), QStringLiteral("整列番号")).isEmpty());
}

TEST_P(SampleEditTest, AMissingOutputFileWritesNothing)
{
    ScriptedMessages boxes;
    const QStringList before = snapshot();
    CloseDatabase(out_);
    // The phases are called separately here because the path has to change between them: the
    // collect phase succeeds with the real path and only the edit phase meets the missing file.
    ASSERT_EQ(SyukeiMain(), 1);
    const QString path = AppConfig.OutputDbPath;
    AppConfig.OutputDbPath = path + QStringLiteral(".gone");
    EXPECT_EQ(HensyuMain(), -1);
    // Put back before the snapshot below, which reopens the output through this path.
    AppConfig.OutputDbPath = path;
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: 出力DBの接続に失敗しました。 <OutDBOpen>")));
    // The collected data's connection must also be closed when the edit phase stops this early.
    EXPECT_FALSE(AppDb.SyukeiDb);
    // An ASSERT, since the next line reads the first recorded box.
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.calls()[0].text.startsWith(QStringLiteral("ＤＢが見つかりません！！")));
    EXPECT_EQ(snapshot(), before);
}

// Runs each test above once per edition. The edition name becomes the test's suffix, so it has to
// be unique and made of characters gtest accepts: ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, SampleEditTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
