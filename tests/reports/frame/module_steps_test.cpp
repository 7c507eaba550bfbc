// The steps every report module repeats: the project's rows of a report
// table (the project code and the keys bound, the table checked), the one
// error box of a module, and the fitting of a row that may wrap.

#include "reports/ReportFixture.h"
#include "reports/frame/ReportModuleSteps.h"

#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

#include <stdexcept>

using namespace fendle;
using fendle::test::HeaderProject;
using fendle::test::ScriptedMessages;

namespace {

class ModuleStepsTest : public test::ReportFixture {
protected:
    void SetUp() override
    {
        test::ReportFixture::SetUp();
        startProject(0, 1);
    }
    void staff(int32_t project, int32_t district, int32_t role, const QString& name, int32_t order)
    {
        output().Execute(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, 区分, 氏名, 整列番号) "
                                        "VALUES (?, ?, 1, ?, ?, ?)"),
                         {project, district, role, name, order});
    }
};

TEST_F(ModuleStepsTest, ReportRowsAreTheProjectsWithTheKeysBoundInTheGivenOrder)
{
    const int32_t own = ReportLib.KihonData.業務コード;
    staff(own, 1, 1, QStringLiteral("責任者乙"), 2);
    staff(own, 1, 1, QStringLiteral("責任者甲"), 1);
    staff(own, 2, 1, QStringLiteral("別地区"), 1);
    staff(own + 1, 1, 1, QStringLiteral("別業務"), 1);
    // A key value that would change a spliced statement is only a value here.
    staff(own, 1, 2, QStringLiteral("x' OR '1'='1"), 3);

    ScriptedMessages boxes;
    RecordsetPtr rs = RequireReportRows(QStringLiteral("T_調査担当者一覧"), QStringLiteral("調査地区=? AND 区分=?"), {1, 1},
                                        QStringLiteral("整列番号"));
    QStringList names;
    for (; !rs->Eof(); rs->MoveNext()) names << rs->Fields(QStringLiteral("氏名")).StrOr();
    EXPECT_EQ(names, (QStringList{QStringLiteral("責任者甲"), QStringLiteral("責任者乙")}));
    CloseRecordset(rs);

    rs = RequireReportRows(QStringLiteral("T_調査担当者一覧"), QStringLiteral("氏名=?"), {QStringLiteral("x' OR '1'='1")},
                           QString());
    EXPECT_EQ(GetRecordCount(rs), 1);
    CloseRecordset(rs);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ModuleStepsTest, ATableTheOutputDatabaseDoesNotHoldIsRefusedBeforeAnyStatement)
{
    ScriptedMessages boxes;
    RecordsetPtr rs;
    for (const QString& table : {QStringLiteral("T_存在しない表"), QStringLiteral("T_調査担当者一覧]; DELETE FROM [T_調査基本情報")}) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_THROW(OpenReportRows(table, rs), VbError);
    }
    EXPECT_FALSE(output().Scalar(QStringLiteral("SELECT COUNT(*) FROM T_調査基本情報")).isNull());
    EXPECT_EQ(vb::CLng(output().Scalar(QStringLiteral("SELECT COUNT(*) FROM T_調査基本情報"))), 1);
}

TEST_F(ModuleStepsTest, AQueryThatCannotBeOpenedEndsTheSheetWithTheOpensBoxAlone)
{
    ScriptedMessages boxes;
    boxes.answer(vbNo);  // "処理を再実行しますか？"
    bool aborted = false;
    try {
        RequireReportRows(QStringLiteral("T_調査担当者一覧"), QStringLiteral("列がない=?"), {1});
    } catch (...) {
        try {
            throw;
        } catch (const SheetAborted&) {
            aborted = true;
        } catch (...) {
        }
        const int before = boxes.count();
        ShowSheetError(QStringLiteral("G_Test"));
        EXPECT_EQ(boxes.count(), before) << "no second box after the open's own";
    }
    EXPECT_TRUE(aborted);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_FALSE(boxes.calls().last().text.contains(QStringLiteral("[G_Test]")));
}

TEST_F(ModuleStepsTest, OneErrorBoxTaggedWithTheEntryForEveryKindOfError)
{
    struct Case {
        const char* name;
        std::function<void()> raise;
        QString description;
        int number;
    };
    const Case cases[] = {
        {"run-time error", [] { throw VbError(13, QStringLiteral("型が一致しません。")); }, QStringLiteral("型が一致しません。"), 13},
        {"library error", [] { throw std::runtime_error("ページがありません"); }, QStringLiteral("ページがありません"), 1004},
        {"anything else", [] { throw 42; }, QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。"), 1004},
    };
    ReportLogScope logScope;  // as in an entry: the box is logged in the library's log
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages boxes;
        try {
            c.raise();
        } catch (...) {
            ShowSheetError(QStringLiteral("G_Kakuninjyoukyoichiran"));
        }
        ASSERT_EQ(boxes.count(), 1);
        const MessageBoxCall& box = boxes.last();
        EXPECT_TRUE(box.text.contains(c.description)) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("[%1]").arg(c.number))) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(QStringLiteral("[G_Kakuninjyoukyoichiran]"))) << box.text.toStdString();
        EXPECT_EQ(box.icon(), vbCritical);
        EXPECT_EQ(box.title, QStringLiteral("エラーメッセージ"));
    }
    EXPECT_TRUE(readLog().contains(QStringLiteral("[G_Kakuninjyoukyoichiran]")));
}

TEST_F(ModuleStepsTest, AFittedRowTakesWholePointsAtLeastTheFloorAndItsMeasuringCellsAreEmptiedAgain)
{
    auto wb = xlsx::Workbook::create();
    xlsx::Worksheet* ws = wb->addSheet(QStringLiteral("一覧表"));
    ws->setColumnWidth(1, 20);
    ws->setColumnWidth(5, 6);  // the measuring column: narrow, wrapping
    ws->range(1, 5, 3, 5).setWrapText(true);
    const QString note = QStringLiteral("礫底の淵で群れを確認した。上流側の瀬でも数個体を確認した。");

    // A short row stays at the floor; the long note, measured in E, makes its row tall.
    EXPECT_EQ(FitRowHeight(ws, 1, {}, 21), 21);
    EXPECT_DOUBLE_EQ(ws->rowHeight(1), 21.0);
    const long tall = FitRowHeight(ws, 2, {{5, note}}, 21);
    EXPECT_GT(tall, 21);
    EXPECT_DOUBLE_EQ(ws->rowHeight(2), double(tall));
    EXPECT_TRUE(ws->text(2, 5).isEmpty());

    // The three roundings of the same fitted height.
    ws->cells(3, 5).setText(note);
    ws->autoFitRows(3, 3);
    const double fitted = ws->rowHeight(3);
    ws->cells(3, 5).clearContents();
    ASSERT_NE(std::floor(fitted), fitted) << "the three roundings differ only on a height with a fraction";
    struct Case {
        RowHeightRounding rounding;
        long expected;
    };
    const Case cases[] = {{RowHeightRounding::Up, long(std::ceil(fitted - 1e-6))},
                          {RowHeightRounding::Down, long(std::floor(fitted + 1e-6))},
                          {RowHeightRounding::HalfEven, long(vb::RoundHalfEven(fitted))}};
    for (const Case& c : cases) {
        EXPECT_EQ(FitRowHeight(ws, 3, {{5, note}}, 1, c.rounding), c.expected) << int(c.rounding) << " of " << fitted;
        EXPECT_TRUE(ws->text(3, 5).isEmpty());
    }
    // A floor above the fitted height wins.
    EXPECT_EQ(FitRowHeight(ws, 3, {{5, note}}, tall + 30), tall + 30);
}

// The fitted row and the survey-status lists make whole points of a height
// alike: up, down or halves to even, a height a hair past a whole number
// (the measuring's rounding noise) taken as that number.
TEST(ReportRowHeight, AFittedHeightBecomesWholePointsAsAsked)
{
    using R = RowHeightRounding;
    const struct {
        double fitted;
        long up, down, halfEven;
    } cases[] = {{21.0, 21, 21, 21},         {21.2, 22, 21, 21},           {21.5, 22, 21, 22},
                 {22.5, 23, 22, 22},         {21.7, 22, 21, 22},           {21.0000005, 21, 21, 21},
                 {21.9999995, 22, 22, 22},   {21.00001, 22, 21, 21},       {20.99999, 21, 20, 21}};
    for (const auto& c : cases) {
        EXPECT_EQ(WholeRowHeight(c.fitted, R::Up), c.up) << c.fitted;
        EXPECT_EQ(WholeRowHeight(c.fitted, R::Down), c.down) << c.fitted;
        EXPECT_EQ(WholeRowHeight(c.fitted, R::HalfEven), c.halfEven) << c.fitted;
    }
}

}  // namespace
