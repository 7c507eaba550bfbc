// The common sheets over the sample survey's fish project in both editions:
// its header, field survey overview, other organisms, identification
// literature and specimens, written into the output database as the edit
// phase of an aggregation run writes them (one row per source row in source
// order, numbered by 出力順, the catalog's, catalogue's, district's and
// river's names looked up), then made through the report run. The literature
// and interview sheets have no sample rows yet (their windows come later):
// they print their no-data pages.

#include "reports/SheetDigests.h"
#include "reports/common_a/CommonSheetsFixture.h"
#include "support/SampleSurvey.h"

#include "foundation/ScopedTransaction.h"
#include "projects/ProjectRecord.h"
#include "reports/ReportCells.h"

using namespace fendle;
using namespace fendle::test;

namespace {


// Drives the sample survey's fish project from its input database through the output database into
// finished report workbooks. useSample() must come first: it opens the sample, points the report
// library at it and fills the header tables; writeOutputRowsAsTheEditPhase() then copies the
// detail rows and notes in the members what it wrote. The tests make the reports and compare cells
// with those members, or whole sheets with recorded digests.
class SampleSheetsTest : public CommonSheetsTest {
protected:
    // GoogleTest calls this once for each suite, before its first test. SampleDigestsTest inherits
    // it, so its suite is prepared as well.
    static void SetUpTestSuite() { PrepareSampleSurveys(); }

    // The sample's fish project of an edition, with the report library reading its output database.
    void useSample(SampleEdition e)
    {
        sample = std::make_unique<SampleDatabases>(e);
        ASSERT_TRUE(sample->ok()) << sample->error().toStdString();
        // The lambda holds the fixture and not the database, so it reads whichever sample is open
        // at the time of the call. It must not be called before sample is set.
        inputSql = [this](const QString& sql, const SqlParams& p) { return sample->input().OpenRecordset(sql, kRsReadOnly, p); };
        const SampleProject fish = sample->survey().project(1);
        ASSERT_GT(fish.code, 0);
        project.code = fish.code;
        project.kanri = fish.kanri;
        project.bunya = 1;
        dataRoot = sample->dataFolder();
        // Takes off the last character, whatever it is, so the folder path is expected to end in a
        // separator.
        dataRoot.chop(1);
        // Both settings are written before createReport() below, so that the report library is
        // created with the sample's data folder and output database already in place.
        sysIni(S("Path"), S("DataPath"), dataRoot);
        WriteIniValue(prog.file(S("TovDB.ini")), S("DataBase"), S("Output"), sample->path(DbRole::Output));
        // The edition as the report library counts it: 1 for dam, 0 for river.
        const int flag = e == SampleEdition::Dam ? 1 : 0;
        // The report object from the fixture's setup, if there is one, is let go before a new one
        // is created for this edition.
        report.reset();
        createReport(flag);
        // The header rows must be in the output database before the basic data of the project is
        // fetched at the end of this method.
        writeHeaderAsTheEditPhase(e == SampleEdition::Dam);
        ScriptedMessages quiet;
        ASSERT_TRUE(flag == 1 ? GetKihonDataDam(project.code) : GetKihonData(project.code));
    }

    // Both header rows, from the project as the main program holds it.
    void writeHeaderAsTheEditPhase(bool dam)
    {
        GyomuList list;
        ASSERT_TRUE(LoadProjectList(dam ? DamProjectEdition() : RiverProjectEdition(), list, SurveyItemCode(1, 1)));
        FillOfficeNames(list);
        // Points into the local list, which ends with this method; the entry is therefore copied
        // into gyomu, where the tests can still read it.
        const GyomuInfo* g = nullptr;
        for (const GyomuInfo& p : list)
            if (p.業務コード == project.code) g = &p;
        ASSERT_TRUE(g);
        gyomu = *g;
        // The names the main window shows for the project, from the shipped geography.
        auto text = [this](const QString& sql, const SqlParams& p) {
            // A null result becomes an empty string, which the assertions further down catch for
            // the names that must be there.
            const Value v = sample->input().Scalar(sql, p);
            return v.isNull() ? QString() : vb::CStr(v);
        };
        gyomu.地整名 = text(S("SELECT 地整都道府県名 FROM 地整都道府県マスタ WHERE 地整都道府県コード=?"), {gyomu.地整コード});
        // The survey year is held in a different table for each edition, so the table name is
        // chosen here and only the project code is bound.
        gyomu.調査年度 = int16_t(vb::CInt(sample->input().Scalar(
            S("SELECT 調査年度 FROM [") + (dam ? S("T_調査基本情報_ダム湖") : S("T_調査基本情報")) + S("] WHERE 業務コード=?"), {project.code})));
        // For a river project the water system and river names are resolved from codes. A dam
        // project keeps the names that came with the project list.
        if (!dam) {
            // A name may be in the master table or in the table of unlisted ones, so both are
            // asked. The placeholders are positional, which is why the two codes are passed twice.
            gyomu.水系名 = text(S("SELECT 水系名 FROM 水系マスタ WHERE 地整都道府県コード=? AND 水系コード=? UNION "
                                  "SELECT 水系名 FROM 水系_未掲載 WHERE 地整都道府県コード=? AND 水系コード=?"),
                                {gyomu.地整コード, gyomu.水系コード, gyomu.地整コード, gyomu.水系コード});
            gyomu.河川名 = riverName(Value(gyomu.河川コード));
        }
        // An empty name would make the later cell comparisons pass on two blanks, so empty values
        // stop the setup here.
        ASSERT_FALSE(gyomu.地整名.isEmpty());
        ASSERT_FALSE(gyomu.水系名.isEmpty());
        ASSERT_GT(gyomu.調査年度, 0);
        // From here on g is the completed copy; the entry in list still lacks the names looked up
        // above.
        g = &gyomu;
        // Both header tables get a row whichever edition is in use. Columns and values are matched
        // by position, so an addition to one list needs its partner at the same place in the
        // other.
        for (const QString& table : {S("T_調査基本情報"), S("T_調査基本情報_ダム湖")}) {
            QStringList cols = {S("地整_都道府県名"), S("事務所_部局名"), S("水系名"), S("河川名"), S("調査年度"), S("分野コード"),
                                S("分野名"), S("業務名"), S("種別コード"), S("調査管理番号")};
            SqlParams values = {g->地整名, g->事務所名, g->水系名, g->河川名, g->調査年度, 1, BunyaNames()[1], g->業務名, 1, g->調査管理番号};
            if (table.endsWith(S("ダム湖"))) {
                // These four columns are added for the dam table only, and their values follow in
                // the same order.
                cols << S("管轄名") << S("ダム名") << S("ダム湖名") << S("所在地名");
                values.insert(values.end(), {g->管轄名, g->ダム名, g->ダム湖名, g->所在地名});
            }
            insertRow(table, cols, values);
        }
    }

    QString riverName(const Value& code)
    {
        // A null code and a code found in neither table both give an empty string, so callers can
        // pass a field's value unchecked.
        if (code.isNull()) return QString();
        auto rs = inputSql(S("SELECT 河川名 FROM 河川マスタ WHERE 河川Index=? UNION SELECT 河川名 FROM 河川_未掲載 WHERE 河川Index=?"),
                           {code, code});
        return rs->Eof() ? QString() : rs->Fields(0).StrOr();
    }
    // The catalog's names of a taxon at its level: 目和名, 科和名, 学名 (with " sp." above the
    // species), 科 (the family's scientific name).
    QStringList taxonNames(const Value& level, const Value& code)
    {
        // The two lists run in parallel and are indexed by level, 0 for the species up to 8 for 門.
        // Level 1, for example, selects the column 属 where 属コード equals the code.
        static const QStringList codes = {S("種コード"), S("属コード"), S("亜科コード"), S("科コード"), S("目コード"),
                                          S("亜綱コード"), S("綱コード"), S("亜門コード"), S("門コード")};
        static const QStringList names = {S("学名"), S("属"), S("亜科"), S("科"), S("目"), S("亜綱"), S("綱"), S("亜門"), S("門")};
        // Four empty strings, and not an empty list, because callers index entries 0 to 3 without
        // asking for the size.
        if (level.isNull() || code.isNull()) return {QString(), QString(), QString(), QString()};
        const int l = vb::CInt(level);
        // Column names cannot be bound as parameters, so they are spliced in from the fixed lists,
        // while the code itself is bound. The level must lie between 0 and 8.
        auto rs = sample->catalog().OpenRecordset(S("SELECT 目和名, 科和名, [") + names[l] + S("], 科 FROM 目録 WHERE [") + codes[l] +
                                                      S("] = ?"),
                                                  kRsReadOnly, {code});
        if (rs->Eof()) return {QString(), QString(), QString(), QString()};
        QString scientific = rs->Fields(2).StrOr();
        // Only a name that exists gets the suffix: a genus "Carassius" becomes "Carassius sp.", a
        // missing name stays empty and a species name stays as it is.
        if (l > 0 && !scientific.isEmpty()) scientific += S(" sp.");
        return {rs->Fields(0).StrOr(), rs->Fields(1).StrOr(), scientific, rs->Fields(3).StrOr()};
    }

    // The edit phase's copies of the sheets the sample has rows for.
    void writeOutputRowsAsTheEditPhase()
    {
        // All rows go in under one transaction, committed at the very end; an assertion that
        // returns early skips the commit. The method appends to others, documents and specimens,
        // so it is meant to run once per test, and GoogleTest builds a new fixture for each.
        WorkspaceTransaction tx(ReportLib.ReportWorkspace);
        // Numbers the rows of one output table from 1 and is set back to 0 before the next table.
        int k = 0;
        for (auto rs = inputSql(S("SELECT * FROM T_現地調査結果の概要 WHERE 業務コード=?"), {project.code}); !rs->Eof(); rs->MoveNext())
            insertRow(S("T_現地調査結果の概要"), {S("出力順"), S("概要"), S("重要種に関する情報")},
                      {++k, rs->Fields(S("概要")).Value(), rs->Fields(S("重要種に関する情報")).Value()});
        // After the loop k equals the number of rows written, from which the tests work out how
        // many text boxes to expect.
        overviews = k;
        k = 0;
        for (auto rs = inputSql(S("SELECT * FROM T_その他の生物確認状況 WHERE 業務コード=? ORDER BY 業務コード, 入力順2"), {project.code});
             !rs->Eof(); rs->MoveNext()) {
            // The field 種コード is handed over together with its level, and the level decides which
            // code column of the catalog it is compared with.
            const QStringList names = taxonNames(rs->Fields(S("目録階層コード")).Value(), rs->Fields(S("種コード")).Value());
            const Value item = sample->input().Scalar(S("SELECT 分野名S FROM 分野マスタ WHERE 分野コード=?"), {rs->Fields(S("分類コード")).Value()});
            const Value bank = sample->input().Scalar(S("SELECT 左右岸 FROM 左右岸マスタ WHERE 左右岸コード=?"), {rs->Fields(S("位置")).Value()});
            ++k;
            // 出力順 and No get the same number. The names come from the lookups above, the other
            // fields straight from the source row.
            insertRow(S("T_その他の生物確認状況一覧表"),
                      {S("出力順"), S("No"), S("調査項目名"), S("目名"), S("科名"), S("種名"), S("学名"), S("写真の有無"), S("標本の有無"),
                       S("地区番号"), S("河川名"), S("距離"), S("距離2"), S("位置"), S("確認日"), S("確認状況"), S("同定者氏名"), S("同定者所属")},
                      {k, k, item, names[0], names[1], rs->Fields(S("種名")).Value(), names[2], rs->Fields(S("写真の有無")).Value(),
                       rs->Fields(S("標本の有無")).Value(), rs->Fields(S("地区番号")).Value(), riverName(rs->Fields(S("河川コード")).Value()),
                       rs->Fields(S("距離")).Value(), rs->Fields(S("距離2")).Value(), bank, rs->Fields(S("確認日")).Value(),
                       rs->Fields(S("確認状況")).Value(), rs->Fields(S("同定者氏名")).Value(), rs->Fields(S("同定者所属")).Value()});
            // Collected in the loop that numbers the rows, so entry i belongs to the row with 出力順
            // i + 1.
            others << rs->Fields(S("種名")).StrOr();
        }
        k = 0;
        for (auto rs = inputSql(S("SELECT * FROM T_同定文献調査 WHERE 業務コード=?"), {project.code}); !rs->Eof(); rs->MoveNext()) {
            // The survey row holds only the document's code and its place in the list; title,
            // author, year and publisher come from the catalogue row.
            auto doc = inputSql(S("SELECT * FROM T_同定文献カタログ WHERE 文献コード=?"), {rs->Fields(S("文献コード")).Value()});
            // Reading fields needs a current row, so a code without a catalogue entry ends the
            // method before the insert.
            ASSERT_FALSE(doc->Eof());
            // The names differ in one place: the catalogue's 発刊年1 goes into the list's 発刊年.
            insertRow(S("T_同定文献一覧表"), {S("出力順"), S("整列番号"), S("文献番号"), S("文献名"), S("著者名"), S("発刊年"), S("発行機関"), S("分類群")},
                      {++k, rs->Fields(S("整列番号")).Value(), doc->Fields(S("文献番号")).Value(), doc->Fields(S("文献名")).Value(),
                       doc->Fields(S("著者名")).Value(), doc->Fields(S("発刊年1")).Value(), doc->Fields(S("発行機関")).Value(),
                       doc->Fields(S("分類群")).Value()});
            documents << doc->Fields(S("文献名")).StrOr();
        }
        k = 0;
        for (auto rs = inputSql(S("SELECT * FROM T_魚類標本管理表 WHERE 業務コード=? ORDER BY 業務コード, 整列番号"), {project.code});
             !rs->Eof(); rs->MoveNext()) {
            const QStringList names = taxonNames(rs->Fields(S("目録階層コード")).Value(), rs->Fields(S("種コード")).Value());
            // A district is identified by project, district number and survey district together.
            const Value district = sample->input().Scalar(S("SELECT 地区名 FROM T_魚類調査地区 WHERE 業務コード=? AND 地区番号=? AND 調査地区=?"),
                                                          {project.code, rs->Fields(S("地区番号")).Value(), rs->Fields(S("調査地区")).Value()});
            QStringList cols = {S("出力順"), S("水系名"), S("地区名"), S("河川名"), S("科名_和名"), S("科名_学名"), S("学名")};
            // The family's Japanese name is names[1], its scientific name names[3] and the taxon's
            // own scientific name names[2], so the indexes do not rise with the columns.
            SqlParams values = {++k, gyomu.水系名, district, riverName(rs->Fields(S("河川コード")).Value()), names[1], names[3], names[2]};
            // These fields have the same name in the source and the output table, so one loop adds
            // each name and its value side by side and keeps the two lists in step.
            for (const char* f : {"保管番号", "標本番号", "種名", "地区番号", "採集地の地名", "緯度", "経度", "個体数", "雌", "雄", "採集者氏名",
                                  "採集者所属", "採集年月日1", "同定者氏名", "同定者所属", "同定年月日1", "備考", "標本の形式"}) {
                cols << S(f);
                values.push_back(rs->Fields(S(f)).Value());
            }
            insertRow(S("T_魚類_標本管理一覧表"), cols, values);
            // Keeps the values as they were written, with a missing district as an empty string,
            // which is how the test compares it with its cell.
            specimens.push_back({rs->Fields(S("標本番号")).StrOr(), rs->Fields(S("種名")).StrOr(), names[2], district.isNull() ? QString() : vb::CStr(district)});
        }
        // Only now do the rows count as written; the report run comes after this method.
        ASSERT_TRUE(tx.commit());
    }

    std::unique_ptr<SampleDatabases> sample;
    std::function<RecordsetPtr(const QString&, const SqlParams&)> inputSql;
    // The project with its looked-up names, and so the expected content of the survey header's
    // cells.
    GyomuInfo gyomu;
    int overviews = 0;
    QStringList others, documents;
    struct Specimen {
        QString number, species, scientific, district;
    };
    // In output order: entry 0 is expected in the first data row of the specimen list.
    std::vector<Specimen> specimens;
};

TEST_F(SampleSheetsTest, TheRiverFishProjectsCommonSheets)
{
    useSample(SampleEdition::River);
    writeOutputRowsAsTheEditPhase();
    // Without these checks an empty sample would let the loops below run zero times and pass. Two
    // specimens are the least that show the list moving on from one row to the next.
    ASSERT_GT(overviews, 0);
    ASSERT_FALSE(others.isEmpty());
    ASSERT_FALSE(documents.isEmpty());
    ASSERT_GE(specimens.size(), 2u);
    ASSERT_TRUE(runReports(1, {1, 4, 6, 7}, {S("同定文献一覧表"), S("標本管理一覧表"), S("現地調査結果の概要"), S("その他の生物確認状況一覧表")}));
    EXPECT_EQ(lastMessage, S("終了しました。\r\n出力した帳票を開きますか？"));

    const MadeReport spec = reopen(S("標本管理一覧表"), S("sample_river_標本管理一覧表"));
    ASSERT_TRUE(spec.ws);
    // The survey header's values are in row 2, under their captions in row 1.
    EXPECT_EQ(spec.cell(S("A2")), gyomu.地整名);
    EXPECT_EQ(spec.cell(S("O2")), gyomu.水系名);
    EXPECT_EQ(spec.cell(S("V2")), gyomu.河川名);
    EXPECT_EQ(spec.cell(S("AC2")), QString::number(gyomu.調査年度));
    // Data starts below four header rows, one row per specimen. Counting straight on works while
    // the specimens fit on the first page block, as the next block begins with header rows again.
    long row = 5;
    for (const auto& s : specimens) {
        SCOPED_TRACE(s.number.toStdString());
        EXPECT_EQ(spec.cell(A1(row, 3)), s.number);
        EXPECT_EQ(spec.cell(A1(row, 15)), s.species);
        EXPECT_EQ(spec.cell(A1(row, 20)), s.scientific);
        EXPECT_EQ(spec.cell(A1(row, 31)), s.district);
        EXPECT_EQ(spec.cell(A1(row, 25)), gyomu.水系名);
        ++row;
    }
    const MadeReport other = reopen(S("その他の生物確認状況一覧表"), S("sample_river_その他の生物確認状況一覧表"));
    ASSERT_TRUE(other.ws);
    // This list has five header rows, so entry i is in row 6 + i; column 8 holds the species name.
    for (int i = 0; i < others.size(); ++i) EXPECT_EQ(other.cell(A1(6 + i, 8)), others[i]);
    // The survey item's and the river's names the edit phase adds (the sample's
    // other organisms carry no catalog codes, so no scientific names).
    EXPECT_FALSE(other.cell(S("B6")).isEmpty());
    EXPECT_FALSE(other.cell(S("N6")).isEmpty());
    // The date of the first organism is written over two lines, the year above the month and day,
    // to suit its narrow column.
    EXPECT_EQ(other.cell(S("Q6")), S("2026年\n5月20日"));
    const MadeReport ident = reopen(S("同定文献一覧表"), S("sample_river_同定文献一覧表"));
    for (int i = 0; i < documents.size(); ++i) EXPECT_EQ(ident.cell(A1(5 + i, 2)), documents[i]);
    const MadeReport overview = reopen(S("現地調査結果の概要"), S("sample_river_現地調査結果の概要"));
    // Each overview row fills two text boxes, one with 概要 and one with 重要種に関する情報, so three rows
    // would mean six boxes.
    EXPECT_EQ(boxTexts(overview, S("現地調査結果の概要")).size(), 2 * overviews);
    EXPECT_FALSE(boxTexts(overview, S("現地調査結果の概要")).first().isEmpty());

    // The pre-survey sheets have no sample rows yet: their no-data pages.
    ASSERT_TRUE(runReports(0, {1, 2, 3}, {S("既往文献一覧表"), S("文献概要記録票"), S("助言聞き取り等調査票")}));
    for (const QString& name : {S("既往文献一覧表"), S("文献概要記録票"), S("助言聞き取り等調査票")}) {
        const MadeReport m = reopen(name, S("sample_river_") + name);
        // The message is in row 3, just below the survey header, and the header above it is filled
        // even when there are no records.
        EXPECT_EQ(m.cell(S("A3")), S("対象データがありません")) << name.toStdString();
        EXPECT_EQ(m.cell(S("A2")), gyomu.地整名) << name.toStdString();
    }
}

TEST_F(SampleSheetsTest, TheDamFishProjectsCommonSheets)
{
    useSample(SampleEdition::Dam);
    writeOutputRowsAsTheEditPhase();
    ASSERT_GT(overviews, 0);
    // For the dam edition this test makes only the field survey overview out of the second group
    // of reports.
    ASSERT_TRUE(runReports(1, {6}, {S("現地調査結果の概要")}));
    const MadeReport overview = reopen(S("現地調査結果の概要"), S("sample_dam_現地調査結果の概要"));
    ASSERT_TRUE(overview.ws);
    EXPECT_EQ(overview.cell(S("M2")), gyomu.ダム名);
    // Together with the line above this shows that the cell holds a real name and that two blanks
    // were not compared.
    EXPECT_FALSE(gyomu.ダム名.isEmpty());
    EXPECT_EQ(boxTexts(overview, S("現地調査結果の概要")).size(), 2 * overviews);
    ASSERT_TRUE(runReports(0, {1, 2, 3}, {S("既往文献一覧表"), S("文献概要記録票"), S("助言聞き取り等調査票")}));
    for (const QString& name : {S("既往文献一覧表"), S("文献概要記録票"), S("助言聞き取り等調査票")}) {
        const MadeReport m = reopen(name, S("sample_dam_") + name);
        EXPECT_EQ(m.cell(S("A3")), S("対象データがありません")) << name.toStdString();
    }
}

// The common sheets of the sample's fish project are, cell for cell, the
// sheets they were when the digests were recorded.
class SampleDigestsTest : public SampleSheetsTest {
protected:
    // Repeats the whole way from sample to workbook for one edition, then checks each made file
    // against its digest. Its two tests each call it once, with a fixture of their own.
    void expectSheetsAsRecorded(SampleEdition e)
    {
        SheetDigests digests(S(FENDLE_SOURCE_DIR "/tests/reports/common_a/sample_sheets.digest"));
        const QString edition = e == SampleEdition::Dam ? S("dam") : S("river");
        useSample(e);
        writeOutputRowsAsTheEditPhase();
        // The parts each edition's test above makes.
        struct Run {
            // The three fields are the arguments of runReports(); ids and names list the same
            // reports in the same order.
            int16_t yosiki;
            QList<int32_t> ids;
            QStringList names;
        };
        // The pre-survey reports are made for both editions; the second run depends on the
        // edition, with four reports for the river and one for the dam.
        std::vector<Run> runs = {{0, {1, 2, 3}, {S("既往文献一覧表"), S("文献概要記録票"), S("助言聞き取り等調査票")}}};
        if (e == SampleEdition::River)
            runs.push_back({1, {1, 4, 6, 7}, {S("同定文献一覧表"), S("標本管理一覧表"), S("現地調査結果の概要"), S("その他の生物確認状況一覧表")}});
        else
            runs.push_back({1, {6}, {S("現地調査結果の概要")}});
        for (const Run& r : runs) {
            ASSERT_TRUE(runReports(r.yosiki, r.ids, r.names)) << edition.toStdString();
            for (const QString& name : r.names) {
                // A report that was not made is named here with its edition, before its digest is
                // asked for.
                ASSERT_TRUE(QFileInfo::exists(reportFile(name))) << edition.toStdString() << " " << name.toStdString();
                // The key joins edition and report, for example "common_dam_現地調査結果の概要", so the
                // editions do not share an entry. Changing the key's form or a report name means
                // the recorded entries no longer match.
                digests.expect(S("common_%1_%2").arg(edition, name), reportFile(name));
            }
        }
    }
};

TEST_F(SampleDigestsTest, TheRiverFishProjectsCommonSheetsAreTheSheetsTheyWere)
{
    expectSheetsAsRecorded(SampleEdition::River);
}

TEST_F(SampleDigestsTest, TheDamFishProjectsCommonSheetsAreTheSheetsTheyWere)
{
    expectSheetsAsRecorded(SampleEdition::Dam);
}

}  // namespace
