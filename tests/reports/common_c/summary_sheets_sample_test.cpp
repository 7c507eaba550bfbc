// The summary sheets of every project of the sample survey, both editions,
// from the aggregated sample: the important-species lists, the multi-year
// lists, the catalogues (and the dam edition's 河川域 catalogue), the
// plankton lists and the plant sheets 303 and 305, each as the report list
// offers it to the project's group and edition. Every one is made through
// the report run with data rows (no no-data text, every species of its
// report table on the sheet), opens in the independent reader and prints
// through LibreOffice on the pages its breaks set up.

#include "reports/common_c/SummaryReportFixture.h"
#include "reports/frame/ReportTextHelpers.h"

#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <algorithm>

namespace fendle::test {
namespace summary_sheets_sample_test {

// A summary sheet and the report table whose species it shows (%1: the group's word).
struct SummarySheet {
    int16_t yosiki;
    int32_t id;
    const char* table;
    bool everyName;  // every species of the table on the sheet (else one at least)
};

const SummarySheet kSheets[] = {
    {2, 1, "T_%1_重要種一覧表", true},
    {2, 4, "T_%1_経年確認状況一覧表_1", true},
    {2, 6, "T_%1_確認種目録", true},
    {2, 15, "T_%1_確認種目録", false},  // the species of the river area only
    {2, 705, "T_%1_経年確認状況一覧表_1", false},  // phytoplankton
    {2, 706, "T_%1_経年確認状況一覧表_1", false},  // zooplankton
    {2, 707, "T_%1_確認種目録", false},
    {2, 708, "T_%1_確認種目録", false},
    {1, 303, "T_%1_重要種確認状況調査票_3", true},
    {1, 305, "T_%1_特定外来生物確認状況調査票1_3", true},
};

// A species name stands in a cell of its own or heads one, a mark or a line
// after it; a longer name that begins with it (アユ, アユカケ) is another species.
bool NamedInCell(const QString& cell, const QString& name)
{
    const QString t = cell.trimmed();
    return t.startsWith(name) && (t.size() == name.size() || !t.at(name.size()).isLetter());
}

class SummarySheetsSampleTest : public SummaryReportTest {
protected:
    // The report list's row of the sheet for the open project: its name, or
    // "" when the list does not offer it to the project's group and edition.
    QString offered(const SummarySheet& s)
    {
        static const char* const groupColumns[] = {"", "魚類", "底生", "植物", "鳥類", "両爬哺", "昆虫", "プランクトン"};
        const QString groupColumn = project.group == 3 && project.subItem == 2 ? U("環境基図") : U(groupColumns[project.group]);
        auto rs = output->OpenRecordset(U("SELECT 帳票名 FROM T_帳票一覧 WHERE 様式 = ? AND 帳票ID = ? AND [%1] <> 0 AND [%2] <> 0")
                                            .arg(groupColumn, dam ? U("ダム湖") : U("河川")),
                                        kRsReadOnly, {Value(int32_t(s.yosiki)), Value(s.id)});
        return rs->Eof() ? QString() : rs->Fields(0).StrOr();
    }
    // The group's word in the report tables' names (the report library names no plankton).
    QString word() const { return project.group == 7 ? U("プランクトン") : GetBunyaName(project.group); }
    QStringList names(const SummarySheet& s)
    {
        QStringList out;
        auto rs = output->OpenRecordset(U("SELECT 種名 FROM [%1] WHERE 業務コード = ? AND 種名 IS NOT NULL ORDER BY 出力順")
                                            .arg(U(s.table).arg(word())),
                                        kRsReadOnly, {Value(project.code)});
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString n = vb::Trim(rs->Fields(0).StrOr());
            if (!n.isEmpty() && !out.contains(n)) out << n;
        }
        return out;
    }
    // Every text of the sheet's cells.
    static QStringList texts(xlsx::Worksheet* ws)
    {
        QStringList out;
        const xlsx::CellRect used = ws->usedRange();
        for (int r = used.r1; r <= used.r2; ++r)
            for (int c = used.c1; c <= used.c2; ++c)
                if (!ws->text(r, c).isEmpty()) out << ws->text(r, c);
        return out;
    }

    // Every summary sheet the report list offers to each project of the edition.
    void makeEvery(SampleEdition edition)
    {
        int made = 0;
        for (const SampleProject& p : SampleSurveyOf(edition).survey.projects) {
            SCOPED_TRACE(testing::Message() << SampleEditionName(edition).toStdString() << " group " << p.group << "/" << p.subItem);
            start(edition, p.group, p.subItem);
            if (HasFatalFailure()) return;
            for (const SummarySheet& s : kSheets) {
                const QString sheet = offered(s);
                if (sheet.isEmpty()) continue;
                SCOPED_TRACE(testing::Message() << s.yosiki << "/" << s.id << " " << sheet.toStdString());
                const QStringList species = names(s);
                EXPECT_FALSE(species.isEmpty()) << "the run wrote no species";
                label = U("g%1_%2_%3_%4").arg(p.group).arg(p.subItem).arg(s.yosiki).arg(s.id);
                const QString path = run(s.yosiki, s.id, sheet);
                ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
                EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
                auto wb = reopen(path, sheet);
                ASSERT_TRUE(wb);
                xlsx::Worksheet* ws = wb->sheet(sheet);
                ASSERT_TRUE(ws);
                const QStringList shown = texts(ws);
                EXPECT_FALSE(shown.contains(U("対象データがありません"))) << "a no-data sheet";
                int onSheet = 0;
                for (const QString& n : species) {
                    if (std::any_of(shown.begin(), shown.end(), [&](const QString& t) { return NamedInCell(t, n); })) ++onSheet;
                    else if (s.everyName) ADD_FAILURE() << n.toStdString() << " is not on the sheet";
                }
                EXPECT_GE(onSheet, 1);
                expectReaderSheet(path, sheet);
                expectBlockPages(path, ws);
                ++made;
            }
            closeProject();
        }
        // The report list offers these sheets to the sample's projects (README,
        // "Report output"): river 重要種一覧表 7, 経年確認状況一覧表 6, 確認種目録 7,
        // 303 and 305 1 each; the dam edition the same and 確認種目録（河川域） 7
        // and the plankton lists 705-708.
        EXPECT_EQ(made, SampleSurveyOf(edition).survey.dam() ? 33 : 22);
    }
};

TEST(SummarySheetNames, ANameStandsAloneOrHeadsItsCell)
{
    EXPECT_TRUE(NamedInCell(U("アユ"), U("アユ")));
    EXPECT_TRUE(NamedInCell(U(" アユ "), U("アユ")));
    EXPECT_TRUE(NamedInCell(U("アユ\n(放流)"), U("アユ")));
    EXPECT_TRUE(NamedInCell(U("アユ ※"), U("アユ")));
    EXPECT_FALSE(NamedInCell(U("アユカケ"), U("アユ")));
    EXPECT_FALSE(NamedInCell(U("オイカワー"), U("オイカワ")));
    EXPECT_FALSE(NamedInCell(U("カワアユ"), U("アユ")));
}

TEST_F(SummarySheetsSampleTest, EverySummarySheetOfTheRiverEditionHasTheSamplesRows)
{
    makeEvery(SampleEdition::River);
}

TEST_F(SummarySheetsSampleTest, EverySummarySheetOfTheDamEditionHasTheSamplesRows)
{
    makeEvery(SampleEdition::Dam);
}

}  // namespace summary_sheets_sample_test
}  // namespace fendle::test
