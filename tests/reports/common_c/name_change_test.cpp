// 種名変更状況一覧表 (整理 5) over the sample survey: the name changes the
// sample's fish project holds, aggregated by the run and made through the
// report run in both editions; further cases replace the project's rows by
// rows of catalog names to show the page breaks (30 rows a page, 29 in the
// dam edition's fish workbook), a long remark, a remark taller than a page,
// the no-data page and a cancelled run.

#include "reports/common_c/SummaryReportFixture.h"
#include "reports/ReportCells.h"
#include "reports/frame/ReportDispatch.h"
#include "reports/sheets/common/NameChangeList.h"

#include <QDir>
#include <QTimer>

namespace fendle::test {
namespace {

const QString kNameChangeSheet = U("種名変更状況一覧表");

class NameChangeTest : public SummaryReportTest {
protected:
    // The project's name changes replaced by `count` rows of catalog names
    // (remark: the text of every row, or of the row `longAt` only).
    void writeChanges(int count, const QString& remark = QString(), int longAt = -1)
    {
        output->Execute(U("DELETE FROM T_種名変更状況一覧表 WHERE 業務コード = ?"), {project.code});
        const QStringList names = catalogNames(U("魚類"), count + 1);
        ASSERT_GE(names.size(), count + 1);
        for (int i = 0; i < count; ++i) {
            const QString text = longAt < 0 || longAt == i ? remark : QString();
            output->Execute(U("INSERT INTO T_種名変更状況一覧表 (業務コード, 出力順, 原記載種名_和名, 原記載種名_学名, 変更種名_和名, "
                              "変更種名_学名, 調査実施年度, 備考) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                            {project.code, i + 1, names[i], U("Genus species"), names[i + 1], U("Genus nova"),
                             U("2024"), text.isEmpty() ? Value::null() : Value(text)});
        }
    }
    long pagesOf(xlsx::Worksheet* ws) const
    {
        const long last = ws->pageSetup().printArea.section(u'$', 4).toLong();
        EXPECT_EQ(last % SyumeihenkoSheet::kPageHeight, 0) << last;
        return last / SyumeihenkoSheet::kPageHeight;
    }
    // The data row of record i (from 0) on pages of `perPage` rows.
    static long rowOf(long i, long perPage)
    {
        return (i / perPage) * SyumeihenkoSheet::kPageHeight + SyumeihenkoSheet::kHeaderRows + 1 + i % perPage;
    }
};

TEST_F(NameChangeTest, SampleChangesFromTheRunInBothEditions)
{
    for (const SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(SampleEditionName(edition).toStdString());
        start(edition, 1);
        const QString path = run(2, 5, kNameChangeSheet);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kNameChangeSheet);
        xlsx::Worksheet* ws = wb->sheet(kNameChangeSheet);
        ASSERT_TRUE(ws);
        // The two changes the literature window saved, in the order of the run.
        const QStringList firstNames = {ws->text(int(7), int(2)), ws->text(int(8), int(2))};
        EXPECT_TRUE(firstNames.contains(U("ブラックバス"))) << firstNames.join(u',').toStdString();
        const long r = ws->text(int(7), int(2)) == U("ブラックバス") ? 7 : 8;
        EXPECT_EQ(ws->text(int(r), int(4)), U("Micropterus salmoides"));
        EXPECT_EQ(ws->text(int(r), int(7)), U("オオクチバス"));
        EXPECT_EQ(ws->text(int(r), int(10)), U("Micropterus salmoides"));
        EXPECT_EQ(ws->text(int(r), int(12)), U("2016"));
        EXPECT_EQ(ws->text(int(r), int(16)), U("前回調査の記載名"));
        const long other = r == 7 ? 8 : 7;
        EXPECT_EQ(ws->text(int(other), int(7)), U("ビワヨシノボリ"));
        EXPECT_EQ(ws->text(int(other), int(19)), QString());  // the measuring copy is gone
        EXPECT_EQ(ws->text(int(9), int(2)), QString());
        // The survey header: the river name, or the dam name in the dam edition.
        EXPECT_EQ(ws->text(int(2), int(1)), ReportLib.KihonData.地整_都道府県名);
        EXPECT_EQ(ws->text(int(2), int(4)), ReportLib.KihonData.事務所_部局名);
        EXPECT_EQ(ws->text(int(2), int(8)), ReportLib.KihonData.水系名);
        EXPECT_EQ(ws->text(int(2), int(11)), dam ? ReportLib.KihonData.ダム名 : ReportLib.KihonData.河川名);
        EXPECT_FALSE(ws->text(int(2), int(11)).isEmpty());
        EXPECT_EQ(ws->text(int(2), int(15)), ReportLib.KihonData.調査年度);
        EXPECT_EQ(ws->text(2, 15), QString::number(project.year));
        EXPECT_EQ(ws->text(int(1), int(11)), dam ? U("ダム名") : U("河川名"));
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$R$36"));
        // The independent reader sees the same.
        const QJsonObject sheet = openpyxlSheet(path, kNameChangeSheet);
        EXPECT_EQ(dumpText(sheet, A1(r, 7)), U("オオクチバス"));
        EXPECT_EQ(dumpText(sheet, U("K2")), ws->text(int(2), int(11)));
        expectPrintedPages(path, 1);
        closeProject();
    }
}

// Full pages of standard rows end exactly; the next record starts the next
// page and is not written twice.
TEST_F(NameChangeTest, PagesOfThirtyRowsAndTwentyNineInTheDamFishWorkbook)
{
    struct Case {
        SampleEdition edition;
        int group;
        int records;
        long perPage;
        long pages;
    };
    const Case cases[] = {
        {SampleEdition::River, 1, 30, 30, 1}, {SampleEdition::River, 1, 31, 30, 2},
        {SampleEdition::Dam, 1, 29, 29, 1},   {SampleEdition::Dam, 1, 30, 29, 2},
        {SampleEdition::Dam, 4, 30, 30, 1},   {SampleEdition::Dam, 4, 31, 30, 2},
    };
    for (const Case& c : cases) {
        const std::string at = QStringLiteral("%1 group %2, %3 records")
                                   .arg(SampleEditionName(c.edition)).arg(c.group).arg(c.records).toStdString();
        SCOPED_TRACE(at);
        start(c.edition, c.group);
        EXPECT_EQ(SyumeihenkoDataRows(dam ? 1 : 0, c.group), c.perPage);
        writeChanges(c.records);
        label = QStringLiteral("g%1_%2").arg(c.group).arg(c.records);
        const QString path = run(2, 5, kNameChangeSheet);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kNameChangeSheet);
        xlsx::Worksheet* ws = wb->sheet(kNameChangeSheet);
        ASSERT_TRUE(ws);
        EXPECT_EQ(pagesOf(ws), c.pages);
        const QStringList names = catalogNames(U("魚類"), c.records + 1);
        QStringList written;
        for (long i = 0; i < c.records; ++i) written << ws->text(int(rowOf(i, c.perPage)), 2);
        EXPECT_EQ(written, names.mid(0, c.records));
        // Nothing below the last record on its page, and every data row of a full page 21 points.
        EXPECT_EQ(ws->text(int(rowOf(c.records - 1, c.perPage) + 1), 2), QString());
        for (long i = 0; i < std::min<long>(c.records, c.perPage); ++i)
            EXPECT_EQ(ws->rowHeight(int(rowOf(i, c.perPage))), 21.0) << i;
        if (c.pages > 1) {
            EXPECT_TRUE(ws->rowBreaks().count(int(SyumeihenkoSheet::kPageHeight + 1)) == 1);
            EXPECT_EQ(ws->text(int(SyumeihenkoSheet::kPageHeight + 2), int(11)), ws->text(int(2), int(11)));  // the header on page 2
        }
        // Every page keeps the printed height of the template page.
        double first = 0, last = 0;
        for (long r = 1; r <= SyumeihenkoSheet::kPageHeight; ++r) {
            first += ws->rowHidden(int(r)) ? 0 : ws->rowHeight(int(r));
            const long lr = (c.pages - 1) * SyumeihenkoSheet::kPageHeight + r;
            last += ws->rowHidden(int(lr)) ? 0 : ws->rowHeight(int(lr));
        }
        EXPECT_NEAR(first, last, 0.01);
        expectPrintedPages(path, int(c.pages));
        closeProject();
    }
}

TEST_F(NameChangeTest, LongRemarkRaisesItsRowAndTallRemarksAreBounded)
{
    start(SampleEdition::River, 1);
    // A remark of several lines: the row grows in whole points; the copy in S is cleared.
    QString remark;
    for (int i = 0; i < 6; ++i) remark += U("前回調査では別種として記録されていたが同定を見直した。");
    writeChanges(3, remark, 1);
    label = U("long_remark");
    QString path = run(2, 5, kNameChangeSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    {
        auto wb = reopen(path, kNameChangeSheet);
        xlsx::Worksheet* ws = wb->sheet(kNameChangeSheet);
        const double h = ws->rowHeight(8);
        EXPECT_GT(h, 21.0);
        EXPECT_EQ(h, std::floor(h));
        EXPECT_EQ(ws->rowHeight(7), 21.0);
        EXPECT_EQ(ws->text(int(8), int(16)), remark);
        EXPECT_EQ(ws->text(int(8), int(19)), QString());
        EXPECT_EQ(pagesOf(ws), 1);
        expectPrintedPages(path, 1);
    }
    // Remarks taller than the highest row the sheet allows: each row is
    // capped, a row that no longer fits moves to the next page, and every
    // record is written once.
    QString huge;
    for (int i = 0; i < 80; ++i) huge += U("行%1\n").arg(i);
    writeChanges(3, huge);
    label = U("tall_remarks");
    path = run(2, 5, kNameChangeSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kNameChangeSheet);
    xlsx::Worksheet* ws = wb->sheet(kNameChangeSheet);
    const long pages = pagesOf(ws);
    EXPECT_EQ(pages, 3);
    const QStringList names = catalogNames(U("魚類"), 4);
    QStringList firsts;
    for (long r = 1; r <= pages * SyumeihenkoSheet::kPageHeight; ++r)
        if (!ws->text(int(r), 2).isEmpty() && (r - 1) % SyumeihenkoSheet::kPageHeight + 1 > SyumeihenkoSheet::kHeaderRows)
            firsts << ws->text(int(r), 2);
    EXPECT_EQ(firsts, names.mid(0, 3));
    for (long p = 0; p < pages; ++p) {
        const long r = p * SyumeihenkoSheet::kPageHeight + SyumeihenkoSheet::kHeaderRows + 1;
        EXPECT_EQ(ws->text(int(r), 16), huge) << p;
        EXPECT_GT(ws->rowHeight(int(r)), 300.0) << p;
        EXPECT_LE(ws->rowHeight(int(r)), 630.0) << p;
    }
    expectPrintedPages(path, int(pages));
}

TEST_F(NameChangeTest, NoChangesGiveTheNoDataPageAndCancelSavesNothing)
{
    start(SampleEdition::Dam, 6);
    output->Execute(U("DELETE FROM T_種名変更状況一覧表 WHERE 業務コード = ?"), {project.code});
    label = U("no_data");
    const QString path = run(2, 5, kNameChangeSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kNameChangeSheet);
    xlsx::Worksheet* ws = wb->sheet(kNameChangeSheet);
    EXPECT_EQ(ws->text(int(3), int(1)), U("対象データがありません"));
    EXPECT_EQ(ws->text(int(2), int(11)), ReportLib.KihonData.ダム名);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$R$36"));
    expectPrintedPages(path, 1);

    // The progress window's 中断 during the records: no workbook.
    writeChanges(5);
    bool result = true;
    ReportLib.DispatchForTest = [&](int16_t yosiki, const ChohyoEntry& e) {
        QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
        result = DispatchByYosiki(yosiki, e);
        return result;
    };
    EXPECT_TRUE(run(2, 5, kNameChangeSheet).isEmpty());
    EXPECT_FALSE(result);
    ReportLib.DispatchForTest = {};
}

}  // namespace
}  // namespace fendle::test
