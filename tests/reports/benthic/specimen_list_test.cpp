// The benthic 重要種標本管理一覧表 (現地調査 204) over the river sample
// aggregated by the run: the specimens the run wrote, then 27 and 28
// specimens (copies of the run's first row), a tall row moving to the next
// page, the conversions (quadrat and habitat on two lines, sexes, dates,
// coordinates), no data and a cancel. One aggregation.

#include "reports/benthic/BenthicReportFixture.h"

#include <QTimer>

namespace fendle::test {
namespace specimen_list_test {

const QString kSheet = U("重要種標本管理一覧表");
const QString kT = U("T_底生動物_重要種標本管理一覧表");

// The output table is the only input these tests vary: each step rewrites or updates rows of kT
// for the current project, make() prints sheet 204 and reopens the saved file, and the cells are
// compared. Steps run in sequence on the same table, so each one starts from what the previous one
// left.
class SpecimenListTest : public BenthicReportTest {
protected:
    // Turns a page and a row within that page into a sheet row, with 34 sheet rows to a page:
    // row(2, 5) is 34 + 5 = 39.
    static long row(long page, long r) { return (page - 1) * 34 + r; }
    // Returns null when the run gave no path, so callers assert the workbook before using it. The
    // path stays in lastPath for the printed page checks. Any message from the run fails the test,
    // even if a file was saved.
    std::unique_ptr<xlsx::Workbook> make(const QString& name)
    {
        label = name;
        lastPath = run(1, 204, kSheet);
        EXPECT_FALSE(lastPath.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return lastPath.isEmpty() ? nullptr : reopen(lastPath, kSheet);
    }
    // n copies of the run's first specimen (as it stood at the first call),
    // numbered T-1 … T-n.
    void specimens(int n)
    {
        // The template is read before the DELETE below removes its source row, and only once.
        // Later calls therefore rebuild rows from the cached values and drop any UPDATE made in
        // between. The short names set in the test precede the first call, so every copy carries
        // them.
        if (firstNames.isEmpty()) {
            auto rs = output->OpenRecordset(U("SELECT * FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kT), kRsReadOnly, {Value(project.code)});
            ASSERT_FALSE(rs->Eof());
            for (int i = 0; i < rs->FieldCount(); ++i) {
                firstNames << U("[") + rs->Fields(i).Name() + U("]");
                firstValues.push_back(rs->Fields(i).Value());
            }
        }
        exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(kT));
        QStringList marks;
        for (int i = 0; i < firstNames.size(); ++i) marks << U("?");
        for (int i = 1; i <= n; ++i) {
            // A fresh copy for each row, in which only the order and the specimen number change.
            // Both columns must exist in the table, as indexOf gives -1 for a missing name and
            // that is no valid index.
            SqlParams values(firstValues.begin(), firstValues.end());
            values[size_t(firstNames.indexOf(U("[出力順]")))] = Value(i);
            values[size_t(firstNames.indexOf(U("[標本番号]")))] = Value(QStringLiteral("T-%1").arg(i));
            output->Execute(U("INSERT INTO [%1] (%2) VALUES (%3)").arg(kT, firstNames.join(u','), marks.join(u',')), values);
        }
    }
    QStringList firstNames;
    std::vector<Value> firstValues;
    QString lastPath;
};

TEST_F(SpecimenListTest, SpecimensPagesAndConversions)
{
    start(SampleEdition::River);
    const QStringList sample = rowsOf(U("SELECT 標本番号, 種名, 学名, 地区名, 採集年月日1 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kT));
    ASSERT_FALSE(sample.isEmpty()) << "the run writes the sample's important specimens";
    {
        auto wb = make(U("sample"));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // Data starts at sheet row 5. The index is not split over pages, so the sample must fit
        // the 27 rows of page 1, as the print area below also expects.
        for (int i = 0; i < sample.size(); ++i) {
            EXPECT_EQ(ws->text(5 + i, 1), sample[i].section(u'|', 0, 0)) << i;
            EXPECT_EQ(ws->text(5 + i, 3), sample[i].section(u'|', 1, 1)) << i;
            EXPECT_EQ(ws->text(5 + i, 9), sample[i].section(u'|', 2, 2)) << i;
            EXPECT_EQ(ws->text(5 + i, 17), sample[i].section(u'|', 3, 3)) << i;
            EXPECT_TRUE(ws->text(5 + i, 25).startsWith(U("2026."))) << i;
            EXPECT_TRUE(ws->text(5 + i, 24).contains(u'\n')) << "collector over affiliation: " << i;
            // Columns 30 and 31 lie to the right of AC, column 29, where the print area ends.
            EXPECT_TRUE(ws->text(5 + i, 30).isEmpty() && ws->text(5 + i, 31).isEmpty()) << "measuring cells cleared";
        }
        EXPECT_EQ(ws->text(2, 16), ReportLib.KihonData.河川名);
        EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.水系名);
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AC$34"));
        expectPrintedPages(lastPath, 1);
    }

    // Short texts keep 21 pt rows: 27 fill page 1, a 28th opens page 2 at row 39.
    output->Execute(U("UPDATE [%1] SET 学名='X', 種名='Y', 備考=NULL WHERE 業務コード=?").arg(kT), {Value(project.code)});
    struct Case {
        int specimens;
        long pages;
    } cases[] = {{27, 1}, {28, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.specimens);
        specimens(c.specimens);
        auto wb = make(QStringLiteral("%1_specimens").arg(c.specimens));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // 27 specimens go on a page: i = 26 lands on row 31 of page 1, and i = 27 gives page 2,
        // row 5, which is sheet row 39.
        for (int i = 0; i < c.specimens; ++i) EXPECT_EQ(ws->text(int(row(1 + i / 27, 5 + i % 27)), 1), QStringLiteral("T-%1").arg(i + 1)) << i;
        for (long r = 5; r <= 31; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 21.0) << r;
        // Row 35 is the first row of page 2, so a break is expected there only when a second page
        // exists.
        EXPECT_EQ(ws->rowBreaks().count(35), c.pages == 2 ? 1u : 0u);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AC$%1").arg(34 * c.pages));
        expectPrintedPages(lastPath, int(c.pages));
    }

    // A 27th specimen with a long scientific name passes 567 pt: it opens page 2.
    specimens(27);
    // The name becomes 120 characters long. The 26 rows before it take 26 × 21 = 546 pt, which
    // leaves 21 pt of the 567, too little for a row that has to grow.
    output->Execute(U("UPDATE [%1] SET 学名=? WHERE 業務コード=? AND 標本番号='T-27'").arg(kT),
                    {Value(QStringLiteral("Chironomus plumosus ").repeated(6)), Value(project.code)});
    {
        auto wb = make(U("tall_row"));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // Row 31 is where T-27 would stand if it had stayed on page 1.
        EXPECT_TRUE(ws->text(31, 1).isEmpty());
        EXPECT_EQ(ws->text(int(row(2, 5)), 1), U("T-27"));
        EXPECT_GT(ws->rowHeight(int(row(2, 5))), 21.0);
        double h = 0;
        for (long r = 5; r <= 31; ++r) h += ws->rowHeight(int(r));
        EXPECT_DOUBLE_EQ(h, 567.0) << "the blank rows keep the page's height";
        expectPrintedPages(lastPath, 2);
    }

    // Conversions on one specimen.
    specimens(1);
    // "set" is pasted into the UPDATE as its SET list, and "shown" is the exact text expected in
    // row 5. The row is not rebuilt between cases, so changes add up and each case sets every
    // column its own result depends on.
    struct Conversion {
        const char* name;
        const char* set;
        long column;
        const char* shown;
    } conversions[] = {
        {"quadrat_habitat", "コドラート番号=3, 調査対象環境区分名='1.瀬'", 19, "3,\n1.瀬"},
        {"no_quadrat", "コドラート番号=0, 調査対象環境区分名='1.瀬'", 19, "1.瀬"},
        {"females_males", "雌=3, 雄=0", 23, "3:0"},
        {"males_only", "雌=NULL, 雄=2", 23, ":2"},
        {"no_sexes", "雌=0, 雄=NULL", 23, "―"},
        {"date", "採集年月日1='2015/06/03'", 25, "2015.6.3"},
        {"no_coordinates", "緯度=NULL, 経度=NULL", 21, ","},
        {"no_affiliation", "採集者所属=NULL, 採集者氏名='山田'", 24, "山田\n（)"},
    };
    for (const Conversion& c : conversions) {
        SCOPED_TRACE(c.name);
        output->Execute(U("UPDATE [%1] SET %2 WHERE 業務コード=?").arg(kT, U(c.set)), {Value(project.code)});
        auto wb = make(U(c.name));
        ASSERT_TRUE(wb);
        EXPECT_EQ(wb->sheet(1)->text(5, int(c.column)), U(c.shown));
    }
    output->Execute(U("UPDATE [%1] SET 同定年月日1=NULL WHERE 業務コード=?").arg(kT), {Value(project.code)});
    {
        auto wb = make(U("no_date"));
        ASSERT_TRUE(wb);
        EXPECT_TRUE(wb->sheet(1)->text(5, 27).isEmpty());
        // A missing date blanks only its own cell; the specimen form further right is still
        // written.
        EXPECT_EQ(wb->sheet(1)->text(5, 29), rowsOf(U("SELECT 標本の形式 FROM [%1] WHERE 業務コード=?").arg(kT)).value(0));
    }

    // A zero timer fires when events are next processed, so the flag goes up while run() is
    // working, not before it starts.
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    EXPECT_TRUE(run(1, 204, kSheet).isEmpty()) << "a cancelled sheet is not saved";
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(kT));
    // This run also shows that a sheet can be made again after a cancel. With no rows left, a
    // one-page file is still saved, with its header filled and the notice in row 3.
    auto wb = make(U("no_data"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(wb->sheet(1)->text(2, 16), ReportLib.KihonData.河川名);
    expectPrintedPages(lastPath, 1);
}

}  // namespace specimen_list_test
}  // namespace fendle::test
