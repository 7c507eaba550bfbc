// The four dispatchers at the run's call point: a registered entry gets its
// part's name (and the project code where its row asks for it); a part the
// table cannot serve for the project, and an entry no module has registered
// yet, give False with a note for the run's last message; an error escaping an
// entry shows the dispatcher's tag. Then the run itself from the selection
// window: a part whose module is not built ends with its notice, the others
// are made.

#include "reports/ReportFixture.h"
#include "reports/frame/ReportDispatch.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/ReportSelectionForm.h"
#include "reports/frame/SurveyHeader.h"

#include "platform/xlsx/Workbook.h"
#include "support/TestText.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace fendle;
using fendle::test::HeaderProject;
using fendle::test::ScriptedMessages;

namespace {


class DispatchTest : public test::ReportFixture {
protected:
    // The dispatcher's log line goes to the library's log.
    void start(int systemflag, int bunya, int shubetsu = 1) { startProject(systemflag, bunya, shubetsu); }
    static ChohyoEntry part(int32_t id, const char* name, int32_t bunrui = 1) { return {id, bunrui, S(name)}; }
};

TEST_F(DispatchTest, ARegisteredEntryMakesThePart)
{
    start(0, 3, 2);  // a river base-map project
    QList<ReportEntryArgs> calls;
    auto record = [&calls](const ReportEntryArgs& a) {
        calls << a;
        return true;
    };
    // The chart's, the base map list's and the cross-section sheet's own entries step aside for the recording one and come back afterwards.
    struct StepAside {
        QString name;
        ReportEntryFn own;
        explicit StepAside(const QString& n) : name(n), own(FindReportModule(n)) { UnregisterReportModule(n); }
        ~StepAside()
        {
            if (own) RegisterReportModule(name, own);
        }
    } chartEntry(S("G_Ruteibunpuzu")), importantEntry(S("Ki_JuyoshuKeinen")), danmenEntry(S("K_DanmenChousa1"));
    ScopedReportModule danmen(S("K_DanmenChousa1"), record);
    ScopedReportModule chart(S("G_Ruteibunpuzu"), record);
    ScopedReportModule important(S("Ki_JuyoshuKeinen"), record);
    ASSERT_TRUE(danmen.registered() && chart.registered() && important.registered());

    EXPECT_TRUE(CreateGenchi(part(356, "植生断面調査票")));
    EXPECT_TRUE(CreateSeiri(part(101, "流程分布図")));
    EXPECT_TRUE(DispatchByYosiki(2, part(1, "重要種一覧表")));
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0].sheetName, S("植生断面調査票"));
    EXPECT_EQ(calls[0].gyomuCode, 41001);
    EXPECT_EQ(calls[0].number, 3);
    EXPECT_EQ(calls[1].sheetName, S("流程分布図"));
    EXPECT_EQ(calls[1].gyomuCode, 41001);
    EXPECT_EQ(calls[1].number, 0);
    EXPECT_EQ(calls[2].sheetName, S("重要種一覧表"));
    EXPECT_EQ(calls[2].gyomuCode, 0);  // the sheet name alone
    EXPECT_TRUE(ReportLib.PartNote.isEmpty());

    // An entry's False comes back unchanged (the module stood in for by one that fails).
    const ReportEntryFn real = FindReportModule(S("A_Syoken"));
    UnregisterReportModule(S("A_Syoken"));
    {
        ScopedReportModule failing(S("A_Syoken"), [](const ReportEntryArgs&) { return false; });
        ASSERT_TRUE(failing.registered());
        EXPECT_FALSE(CreateKousatu(part(3, "アドバイザー等の所見")));
        EXPECT_TRUE(ReportLib.PartNote.isEmpty());
    }
    if (real) RegisterReportModule(S("A_Syoken"), real);
}

TEST_F(DispatchTest, PartsTheTableCannotServeSaySoForTheRun)
{
    start(0, 3);  // a river plant project
    ScriptedMessages boxes;
    // Listed, but no row holds for plants: no log line.
    EXPECT_FALSE(CreateGenchi(part(10, "同定結果記録票")));
    EXPECT_EQ(ReportLib.PartNote, S("「同定結果記録票」はこの業務では作成できません。"));
    EXPECT_FALSE(readLog().contains(S("同定結果記録票を作成できません。")));
    // Not listed at all: the log line as well.
    ReportLib.PartNote.clear();
    EXPECT_FALSE(CreateGenchi(part(11, "調査票", 2)));
    EXPECT_EQ(ReportLib.PartNote, S("「調査票」はこの業務では作成できません。"));
    EXPECT_TRUE(readLog().contains(S("調査票を作成できません。(帳票ID = 11 / 分類 = 2)")));
    // Listed with no entry.
    ReportLib.PartNote.clear();
    EXPECT_FALSE(CreateGenchi(part(302, "植物調査票")));
    EXPECT_EQ(ReportLib.PartNote, S("「植物調査票」はこの業務では作成できません。"));
    // A 様式 no dispatcher serves.
    EXPECT_FALSE(DispatchByYosiki(4, part(1, "既往文献一覧表")));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DispatchTest, AnEntryWithoutItsModuleIsNotMadeAndSaysSo)
{
    start(0, 2);  // a river benthic project
    // The first field-survey part of the list, its module set aside.
    const auto notBuilt = partsNotBuilt(1, 1, 0, 2);
    ASSERT_FALSE(notBuilt.isEmpty());
    const auto& [id, name] = notBuilt.front();
    ScriptedMessages boxes;
    EXPECT_FALSE(CreateGenchi(ChohyoEntry{id, 1, name}));
    EXPECT_EQ(ReportLib.PartNote, ChohyoModuleMissingText(name));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DispatchTest, AnErrorEscapingAnEntryShowsTheDispatchersTag)
{
    start(0, 1);
    // The built entry steps aside for the throwing one and comes back afterwards.
    struct SetAside {
        ReportEntryFn entry = FindReportModule(S("G_Jyudan"));
        SetAside() { UnregisterReportModule(S("G_Jyudan")); }
        ~SetAside()
        {
            if (entry) RegisterReportModule(S("G_Jyudan"), entry);
        }
    } builtEntry;
    ScopedReportModule throwing(S("G_Jyudan"), [](const ReportEntryArgs&) -> bool {
        throw VbError(13, S("型が一致しません。"));
    });
    ASSERT_TRUE(throwing.registered());
    ScriptedMessages boxes;
    EXPECT_FALSE(CreateSeiri(part(7, "縦断確認状況一覧表")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.endsWith(S("[CreateSeiri]")));
    EXPECT_TRUE(readLog().contains(S("[CreateSeiri]")));
}

// The selection window drives the run; the test's own module makes one part.
class SelectionRunTest : public test::ReportFixture {};

TEST_F(SelectionRunTest, APartWithoutItsModuleEndsTheRunWithItsNoticeAndTheOthersAreMade)
{
    createReport(0);
    writeHeader(HeaderProject{});
    // Two parts of 整理 without their modules: the first gets the test's own.
    const auto parts = partsNotBuilt(2, 2);
    ASSERT_EQ(parts.size(), 2);
    const QString entry = ChooseDispatchRow(2, parts[0].first, 0, 1, 1).row->entry;
    ScopedReportModule names(entry, [](const ReportEntryArgs& a) {
        QString name = a.sheetName;
        if (!ExlSheetCopy(ReportLib.OutputWorkbook, ReportLib.TemplateSheetName, name)) return false;
        SetCellText(ReportLib.OutputWorkbook->sheet(name), 3, 1, S("対象データがありません"));
        return true;
    });
    ASSERT_TRUE(names.registered());
    const QString madePart = parts[0].second;  // its module registered above
    report->ShowXlsSelect(41001);
    f_XlsSelect* w = ReportLib.XlsSelectForm.data();
    ASSERT_TRUE(w);
    ASSERT_TRUE(fendle::test::WaitExposed(w));
    QTest::mouseClick(w->optYosiki[2], Qt::LeftButton, {}, QPoint(8, w->optYosiki[2]->height() / 2));
    ASSERT_EQ(w->Yosiki(), 2);
    // The part with the test's module and one not built yet.
    QStringList wanted = {madePart, parts[1].second};
    for (int r = 0; r < w->lstFormat->count(); ++r) {
        QListWidgetItem* item = w->lstFormat->item(r);
        if (!wanted.contains(item->text())) continue;
        QTest::mouseClick(w->lstFormat->viewport(), Qt::LeftButton, {}, w->lstFormat->visualItemRect(item).center());
    }
    ASSERT_EQ(w->GetSelectedChohyoIDs().size(), 2);
    ASSERT_TRUE(w->cmdCreateXls[0]->isEnabled());

    ScriptedMessages boxes;
    boxes.answer(vbNo);  // do not open the files
    QTest::mouseClick(w->cmdCreateXls[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    const QString last = boxes.last().text;
    EXPECT_TRUE(last.startsWith(S("終了しました。"))) << last.toStdString();
    EXPECT_TRUE(last.contains(ChohyoModuleMissingText(parts[1].second))) << last.toStdString();
    EXPECT_FALSE(last.contains(madePart));

    const QString folder = data.path() + u'/' + HeaderProject{}.kanri + S("/output/");
    const QString madeFile = folder + S("41001_") + madePart + S(".xlsx");
    EXPECT_TRUE(QFileInfo::exists(madeFile));
    EXPECT_FALSE(QFileInfo::exists(folder + S("41001_") + parts[1].second + S(".xlsx")));
    auto made = xlsx::Workbook::open(madeFile);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->sheetNames(), QStringList{madePart});
    test::KeepOutput(madeFile, S("dispatch_run_made_part.xlsx"));
}

}  // namespace
