// The fish main road of each edition, driven as a surveyor drives it over
// the sample survey (entered through the program's windows): one species
// name mistyped in the results window, the species names checked from the
// group data menu and that name corrected through the rename dialog, the aggregation run from its form, every fish
// report of the edition written from "様式出力" and reopened with our engine
// and the independent reader (a few also printed to PDF), the checking tool
// started from the system menu (its checks, a deliberate fault, the
// verifier's sign-off, the check result sheet), and the survey data file set
// exported and imported into a fresh database set, where every table holds
// the exported project's rows and aggregation and reports give the same cells.

#include "MeasuredSheetCells.h"
#include "RoadDriver.h"

using namespace fendle;
using namespace fendle::test;

namespace {

class FishRoadTest : public SurveyRoad, public ::testing::WithParamInterface<SampleEdition> {
protected:
    void SetUp() override { startRoad(GetParam(), kBunyaFish); }
    QString resultsTable() const { return dam() ? QStringLiteral("T_魚類調査結果_ダム湖") : QStringLiteral("T_魚類調査結果"); }

    // The project's result rows (both kinds of district in the dam edition).
    QString projectResults(const QString& columns)
    {
        QStringList parts;
        for (const QString& t : {QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査結果_ダム湖")})
            parts << QStringLiteral("SELECT %1 FROM [%2] r JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ?").arg(columns, t);
        return parts.join(QStringLiteral(" UNION ALL "));
    }

    // The species-name check of every road (the surveyor mistypes a name
    // in the results window, the check finds it, the rename corrects it).
    void checkNames(All_Main* m)
    {
        SurveyRoad::checkNames(m);
        ASSERT_FALSE(HasFatalFailure());
        // Every result of the project now carries its catalog code.
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM (") + projectResults(QStringLiteral("r.種コード")) + QStringLiteral(") WHERE 種コード IS NULL"),
                         {Value(project.code), Value(project.code)}),
                  0);
    }

    // The aggregation form from the data menu, run to its end: the
    // aggregation and output databases hold the project's rows, the survey
    // header, a row per district of the field survey sheet, and the species
    // of the results.
    void aggregateFromTheMenu(All_Main* m, int32_t code) override
    {
        QMap<QString, long> aggregated;
        QMap<QString, long> output;
        runAggregationForm(m, code, &aggregated, &output);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(OutDBOpen());
        QStringList districts;
        auto rs = AppDb.OutputDb->OpenRecordset(QStringLiteral("SELECT 地区番号 FROM T_魚類_現地調査票1 WHERE 業務コード = ? ORDER BY 出力順"), kRsReadOnly,
                                                {Value(code)});
        for (; rs && !rs->Eof(); rs->MoveNext()) districts << rs->Fields(0).Str();
        rs.reset();
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        EXPECT_GE(aggregated.size(), 5) << QStringList(aggregated.keys()).join(u' ').toStdString();
        EXPECT_GE(output.size(), 10) << QStringList(output.keys()).join(u' ').toStdString();
        const QStringList entered = rows(QStringLiteral("SELECT 地区番号 FROM T_魚類調査地区 WHERE 業務コード = ? AND Flag = 0 ORDER BY 調査地区"), {Value(code)});
        ASSERT_FALSE(entered.isEmpty());
        EXPECT_EQ(districts, entered);
    }

    // What the surveyor left empty prints nothing (never a unit alone), what
    // was measured as 0 prints 0: the spots and lake round of the sample.
    void expectEnteredMeasurements(const RoadBookCells& books)
    {
        if (!dam()) {
            // St.2 round 1: spot 1 in still water (流速 0), spot 2 without a water temperature.
            const auto still = RoadSheetPage(books, QStringLiteral("現地調査票"), 49, {{5, 4, QStringLiteral("St.2")}, {18, 4, QStringLiteral("1")}, {8, 4, QStringLiteral("1")}});
            ASSERT_TRUE(still) << "the page of spot 2-1-1";
            EXPECT_EQ(still(11, 4), QStringLiteral("0"));
            EXPECT_EQ(still(11, 29), QStringLiteral("14.0"));
            const auto spring = RoadSheetPage(books, QStringLiteral("現地調査票"), 49, {{5, 4, QStringLiteral("St.2")}, {18, 4, QStringLiteral("1")}, {8, 4, QStringLiteral("2")}});
            ASSERT_TRUE(spring) << "the page of spot 2-1-2";
            EXPECT_EQ(spring(11, 29), QString());
            EXPECT_EQ(spring(11, 4), QStringLiteral("2"));
            EXPECT_EQ(spring(10, 4), QStringLiteral("流速(cm/s)"));
            EXPECT_EQ(spring(10, 23), QStringLiteral("水深(cm)"));
            return;
        }
        // St.1: spot 1-1-2 without water or air temperature, spot 1-2-1 a still pool.
        const auto channel = RoadSheetPage(books, QStringLiteral("現地調査票1-1"), 49, {{5, 4, QStringLiteral("St.1")}, {18, 4, QStringLiteral("1")}, {8, 4, QStringLiteral("2")}});
        ASSERT_TRUE(channel) << "the page of spot 1-1-2";
        EXPECT_EQ(channel(11, 29), QString());
        EXPECT_EQ(channel(18, 28), QString());
        EXPECT_EQ(channel(11, 4), QStringLiteral("8.0"));
        const auto pool = RoadSheetPage(books, QStringLiteral("現地調査票1-1"), 49, {{5, 4, QStringLiteral("St.1")}, {18, 4, QStringLiteral("2")}, {8, 4, QStringLiteral("1")}});
        ASSERT_TRUE(pool) << "the page of spot 1-2-1";
        EXPECT_EQ(pool(11, 4), QStringLiteral("0.0"));
        EXPECT_EQ(pool(18, 28), QStringLiteral("18.5℃"));
        // Lake round 3-1: no air temperature, no transparency (no "m" alone), the profile from 0 m.
        const auto bay = RoadSheetPage(books, QStringLiteral("現地調査票1-2"), 53, {{5, 4, QStringLiteral("St.3")}, {8, 6, QStringLiteral("1")}});
        ASSERT_TRUE(bay) << "the page of lake round 3-1";
        EXPECT_EQ(bay(8, 27), QString());
        EXPECT_EQ(bay(5, 21), QString());
        EXPECT_EQ(bay(9, 11), QStringLiteral("0"));
        EXPECT_EQ(bay(10, 11), QStringLiteral("21.5"));
        const auto open = RoadSheetPage(books, QStringLiteral("現地調査票1-2"), 53, {{5, 4, QStringLiteral("St.2")}, {8, 6, QStringLiteral("1")}});
        ASSERT_TRUE(open) << "the page of lake round 2-1";
        EXPECT_EQ(open(8, 27), QStringLiteral("22.5℃"));
        EXPECT_EQ(open(5, 21), QStringLiteral("3.5m"));
    }
};

TEST_P(FishRoadTest, FromTheEnteredSurveyToTheImportedSetWithNothingLost)
{
    // ---- 1. the species-name check from the group data menu
    All_Main* m = openDataMenu(project.code);
    ASSERT_NE(m, nullptr);
    checkNames(m);
    ASSERT_FALSE(HasFatalFailure());

    // ---- 2. the aggregation form, run to its end
    aggregateFromTheMenu(m, project.code);
    ASSERT_FALSE(HasFatalFailure());

    // ---- 3. "様式出力": every fish report of the edition
    const QStringList workbooks = writeEveryReport(m);
    const QStringList firstNotBuilt = notYetBuilt;
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(firstNotBuilt, QStringList{}) << "every report the selection lists is made";
    ASSERT_GT(workbooks.size(), 5);
    const QMap<QString, int> pages = checkWorkbooks(workbooks, headerTexts());
    const QMap<QString, QMap<QString, QString>> firstCells = keepCells(workbooks);
    expectEnteredMeasurements(firstCells);
    // A few printed through LibreOffice (the first, the last and the one of
    // most pages), each on the pages of the workbook's breaks: under CTest
    // the print comparison counts them in its one conversion, on its own the
    // test converts them.
    {
        QStringList some{workbooks.first(), workbooks.last()};
        QString longest = workbooks.first();
        for (const QString& path : workbooks)
            if (pages.value(path) > pages.value(longest)) longest = path;
        if (!some.contains(longest)) some << longest;
        PrintedPageChecks printed(QStringLiteral("road_%1_").arg(edition()));
        for (const QString& path : some) printed.expect(path, pages.value(path), edition());
        printed.check();
    }
    ASSERT_FALSE(HasFatalFailure());

    // ---- 4. the checking tool, started from the system menu
    startToolFromSystemMenu();
    ASSERT_FALSE(HasFatalFailure());

    TempFolder exchange;
    ScriptedMessages boxes;
    quandel::f_Main* w = startTool(exchange.path() + u'/');
    ASSERT_TRUE(w);
    runEveryCheck(w, boxes);
    ASSERT_FALSE(HasFatalFailure());
    // One deliberate fault: a result row whose name was never checked.
    const Value setting = AppDb.InputDb->Scalar(QStringLiteral("SELECT Min(調査設定ID) FROM T_魚類調査設定 WHERE 業務コード = ?"), {Value(project.code)});
    AppDb.InputDb->Execute(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名) VALUES (?, ?)"), {setting, Value(QStringLiteral("未確認魚"))});
    ASSERT_FALSE(runCheckButton(w, 1, 0, boxes).isEmpty());
    const QMap<QString, QString> faults = speciesCodeFindings(QStringLiteral("road_%1_種コードチェック_fault.xlsx").arg(edition()));
    EXPECT_EQ(faults.keys(), QStringList{QStringLiteral("未確認魚")});
    EXPECT_EQ(faults.value(QStringLiteral("未確認魚")), QStringLiteral("種名チェックが行われていません。"));
    AppDb.InputDb->Execute(QStringLiteral("DELETE FROM T_魚類調査結果 WHERE 種名 = ?"), {Value(QStringLiteral("未確認魚"))});
    for (QWidget* c : QApplication::topLevelWidgets())
        if (c->objectName() == QStringLiteral("f_ChkHinsitu") || c->objectName() == QStringLiteral("f_ChkSuryo")) c->close();

    // The verifier signs off.
    QTest::mouseClick(w->optMode[0], Qt::LeftButton);
    QTest::mouseClick(w->cmdSyousa, Qt::LeftButton);
    auto* sign = qobject_cast<quandel::f_Shousa*>(quandel::FindToolWindow(QStringLiteral("f_Shousa")));
    ASSERT_TRUE(sign);
    // Typed key by key, as a person does (kana and kanji arrive as typed text).
    const auto typeKeys = [](QWidget* box, const QString& text) {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    };
    typeKeys(sign->deHSDate, QStringLiteral("2026/12/14"));
    typeKeys(sign->txtHSName, QStringLiteral("国土　照査"));
    typeKeys(sign->txtHTName, QStringLiteral("河川　担当"));
    boxes.clear();
    QTest::mouseClick(sign->cmdSave, Qt::LeftButton);
    EXPECT_FALSE(sign->cmdSave->isEnabled());
    EXPECT_EQ(boxes.texts(), QStringList());
    sign->close();
    // The check sheet of the project, worked through its window, then the check result sheet printed.
    quandel::GyomuData g;
    ASSERT_TRUE(quandel::GetDBGyomuData(project.code, g));
    g.DataFlag = g.GisFlag = g.PicFlag = true;
    OnModal<quandel::f_Check>([](quandel::f_Check* s) {
        for (QCheckBox* box : s->Check1) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(s->cmdExit, Qt::LeftButton);
    });
    EXPECT_TRUE(quandel::ShowCheckSheet(g, w));
    EXPECT_EQ(vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM 一次チェック履歴 WHERE 業務コード = ? AND 調査名フラグ <> 0"), {Value(project.code)})), 1);
    QFile::remove(prog.file(quandel::kCheckFormFile));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FENDLE_DATA_DIR "/forms/Check.fed"), prog.file(quandel::kCheckFormFile)));
    const QString sheetPdf = exchange.file(QStringLiteral("照査結果.pdf"));
    quandel::SetPrintFilePickerForTest([&sheetPdf](QWidget*, const QString&) { return sheetPdf; });
    ClearPrintSpool();
    QTest::mouseClick(w->cmdChkPrint[0], Qt::LeftButton);
    auto* p = qobject_cast<quandel::f_Print*>(quandel::FindToolWindow(QStringLiteral("f_Print")));
    ASSERT_TRUE(p);
    int printRow = 0;
    for (int r = 1; r <= p->ssList->MaxRows(); ++r) {
        int32_t code = 0;
        if (p->RowCode(r, code) && code == project.code) printRow = r;
    }
    ASSERT_GT(printRow, 0);
    p->ssList->selectRow(printRow - 1);
    boxes.clear();
    boxes.answer(vbYes);
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    ASSERT_GE(PrintSpool().size(), 1u);
    EXPECT_EQ(PrintSpool().front().placed.value(QStringLiteral("Data1")), g.GName);
    EXPECT_EQ(PrintSpool().front().placed.value(QStringLiteral("SData2")), QStringLiteral("国土　照査"));
    EXPECT_TRUE(QFileInfo(sheetPdf).size() > 0);
    KeepOutput(sheetPdf, QStringLiteral("road_%1_照査結果.pdf").arg(edition()));
    p->close();

    // ---- 5. the survey data file set: export
    ASSERT_TRUE(quandel::ExportMain(quandel::ExportCodeList{0, project.code}, exchange.path() + u'/', nullptr, true));
    stopTool();
    ASSERT_TRUE(QFileInfo(exchange.file(project.kanri)).isDir());

    // ---- 6. import into a fresh database set, as the settings program makes it
    TempFolder fresh;
    int32_t imported = 0;
    importIntoFreshSet(exchange, fresh, boxes, imported);
    ASSERT_FALSE(HasFatalFailure());
    const std::map<QString, long> compared = compareImportedTables(fresh, imported);
    for (const QString& t : {QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類調査設定"), resultsTable(), QStringLiteral("T_魚類標本管理表")})
        EXPECT_GT(compared.count(t) ? compared.at(t) : 0L, 0) << t.toStdString();
    stopTool();

    // ---- 7. aggregation and reports again, on the imported project, from
    // the main program on the fresh set: the same cells
    reportsAgain(imported, firstCells, firstNotBuilt);
    DeleteReportWindows();
}

INSTANTIATE_TEST_SUITE_P(Editions, FishRoadTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace