// The common sheets as the office suite prints them: multi-page reports made
// through the report run and converted to PDF by LibreOffice, one page per
// page block and every column of the table on its page (the last heading
// and the survey header's last caption are on every page). Without
// LibreOffice or the PDF tools the test fails, naming what is missing.

#include "platform/print/WorkbookPrint.h"
#include "support/TestEnv.h"
#include "reports/common_a/CommonSheetsFixture.h"
#include "reports/ReportCells.h"

#include <QStandardPaths>

using namespace fendle;
using namespace fendle::test;

namespace {


// Ties one workbook to what its PDF must show. The test fills source tables, makes the reports,
// copies each result under a name of its own, converts all copies in one LibreOffice run and then
// compares page counts and page texts with these entries.
struct Printed {
    // Base name without extension. It leads to the .xlsx that keep() wrote and to the .pdf that
    // LibreOffice puts beside it, so it must equal the second argument of keep().
    QString name;   // the report's workbook, as kept
    int pages;      // page blocks the module made
    // Searched as plain substrings in the text of each page. The rightmost captions are chosen,
    // because a table too wide for its page would push them onto another one.
    QStringList onEveryPage;
};

class PrintedSheetsTest : public CommonSheetsTest {
protected:
    // The PDF of a workbook, converted by LibreOffice with a profile of its own.
    static QStringList pagesText(const QString& pdf, int pages)
    {
        // One pdftotext run per page (-f p -l p) keeps the page texts apart, so entry 0 is page 1.
        // The list has exactly as many entries as pages were asked for, even when a run yields
        // nothing.
        QStringList out;
        for (int p = 1; p <= pages; ++p) {
            QProcess t;
            t.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"), QString::number(p),
                                                  QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            // The result of the wait is not looked at: a tool that did not start leaves an empty
            // text, and the caption check then fails for that page.
            t.waitForFinished(fendle::test::kProgramGuardMs);
            out << QString::fromUtf8(t.readAllStandardOutput());
        }
        return out;
    }
    static int pageCount(const QString& pdf)
    {
        QProcess i;
        i.start(QStringLiteral("pdfinfo"), {pdf});
        i.waitForFinished(fendle::test::kProgramGuardMs);
        // A line such as "Pages:   2" is cut at the colon, trimmed and read as 2.
        for (const QString& line : QString::fromUtf8(i.readAllStandardOutput()).split(u'\n'))
            if (line.startsWith(QStringLiteral("Pages:"))) return line.section(u':', 1).trimmed().toInt();
        // Without a "Pages:" line the count is -1, which equals no expected page count, so an
        // unreadable PDF fails the comparison.
        return -1;
    }
    void keep(const QString& name, const QString& as)
    {
        const QString to = out.file(as + QStringLiteral(".xlsx"));
        // QFile::copy refuses to overwrite an existing file, so an earlier copy has to go first.
        QFile::remove(to);
        // A fatal failure here leaves keep() only and the test goes on; the missing workbook then
        // shows up as a missing PDF.
        ASSERT_TRUE(QFile::copy(reportFile(name), to)) << name.toStdString();
        KeepOutput(to, QStringLiteral("printed_") + as + QStringLiteral(".xlsx"));
    }

    // Holds the renamed workbooks and also their PDFs, as the conversion gets the same folder as
    // --outdir.
    TempFolder out;
};

TEST_F(PrintedSheetsTest, EveryPageBlockPrintsOnOnePageWithAllItsColumns)
{
    // The tools are looked up before any report is made, so a missing one is named at once and not
    // after a long run.
    const QString soffice = print::FindPdfConverter();
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice is not installed (scripts/test installs it)";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
                 QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "poppler-utils is not installed (scripts/test installs it)";

    std::vector<Printed> printed;
    // River fish: the pre-survey lists and sheets, two or three pages each.
    start(0, 1);
    // 43 records are meant to give two pages, which holds while a page takes 22 to 42 of them. The
    // year runs through 2000 + k % 20, so record 43 gets 2003.
    for (int k = 1; k <= 43; ++k)
        insertRow(S("T_既往文献一覧表"), {S("出力順"), S("文献No"), S("文献名"), S("著者名"), S("発行年"), S("発行元"), S("入手先")},
                  {k, k, S("利根川水系河川水辺の国勢調査報告書（魚類）第%1集").arg(k), S("関東地方整備局 河川環境課"), 2000 + k % 20,
                   S("国土交通省関東地方整備局"), S("利根川上流河川事務所")});
    // Both of these sheets take a page block per record, so three records each mean three expected
    // pages.
    for (int k = 1; k <= 3; ++k) {
        insertRow(S("T_助言聞き取り等調査票"), {S("出力順"), S("整列番号"), S("相手氏名"), S("年月日"), S("指導助言の内容"), S("その他")},
                  {k, k, S("河川一郎"), Day(2015, 6, k), S("指導助言の内容です。"), S("その他です。")});
        insertRow(S("T_現地調査結果の概要"), {S("出力順"), S("概要"), S("重要種に関する情報")}, {k, S("概要です。"), S("重要種です。")});
    }
    for (int k = 1; k <= 45; ++k)
        insertRow(S("T_同定文献一覧表"), {S("出力順"), S("整列番号"), S("文献名"), S("著者名"), S("発刊年"), S("発行機関"), S("分類群")},
                  {k, k, S("日本産淡水魚類図鑑 第%1版").arg(k), S("川那部浩哉"), 2001, S("山と溪谷社"), S("魚類")});
    // Both loops below index this list with k - 1, the longer one up to 32, so it may not be
    // shorter than the larger loop count.
    const auto fish = catalogSpecies(S("魚類"), 33);
    for (int k = 1; k <= 33; ++k) {
        insertRow(S("T_その他の生物確認状況一覧表"), {S("出力順"), S("No"), S("調査項目名"), S("種名"), S("学名"), S("確認日"), S("同定者氏名"), S("同定者所属")},
                  {k, k, S("魚類"), fish[size_t(k - 1)].name, fish[size_t(k - 1)].scientific, Day(2015, 6, 1), S("水辺太郎"), S("株式会社利根環境")});
    }
    // 31 specimens have to spill onto a second page and no further. The species are the first 31
    // of the list above.
    for (int k = 1; k <= 31; ++k)
        insertRow(S("T_魚類_標本管理一覧表"), {S("出力順"), S("標本番号"), S("種名"), S("学名"), S("採集者氏名"), S("採集者所属"), S("採集年月日1"), S("備考")},
                  {k, S("S-%1").arg(k), fish[size_t(k - 1)].name, fish[size_t(k - 1)].scientific, S("水辺太郎"), S("株式会社利根環境"),
                   Day(2015, 6, 1), S("液浸標本")});
    ASSERT_TRUE(runReports(0, {1, 3}, {S("既往文献一覧表"), S("助言聞き取り等調査票")}));
    ASSERT_TRUE(runReports(1, {1, 4, 6, 7}, {S("同定文献一覧表"), S("標本管理一覧表"), S("現地調査結果の概要"), S("その他の生物確認状況一覧表")}));
    keep(S("既往文献一覧表"), S("既往文献一覧表"));
    keep(S("助言聞き取り等調査票"), S("助言聞き取り等調査票"));
    keep(S("同定文献一覧表"), S("同定文献一覧表"));
    // The benthic run further down makes a report of the same name, so the fish list is kept under
    // a name with its survey group before that happens.
    keep(S("標本管理一覧表"), S("標本管理一覧表_魚類"));
    keep(S("現地調査結果の概要"), S("現地調査結果の概要"));
    keep(S("その他の生物確認状況一覧表"), S("その他の生物確認状況一覧表"));
    printed.push_back({S("既往文献一覧表"), 2, {S("入手先"), S("調査年度")}});
    printed.push_back({S("助言聞き取り等調査票"), 3, {S("その他"), S("調査年度")}});
    printed.push_back({S("同定文献一覧表"), 2, {S("分類群"), S("調査年度")}});
    printed.push_back({S("標本管理一覧表_魚類"), 2, {S("標本の形式"), S("調査年度")}});
    printed.push_back({S("現地調査結果の概要"), 3, {S("重要種に関する情報")}});
    printed.push_back({S("その他の生物確認状況一覧表"), 2, {S("同定者"), S("調査年度")}});

    // Benthic animals: 34 specimens on pages of 33; the dam insects' literature abstracts.
    start(0, 2);
    for (int k = 1; k <= 34; ++k)
        insertRow(S("T_底生動物_標本管理一覧表"), {S("出力順"), S("標本番号"), S("分類群"), S("採集者氏名"), S("採集年月日1"), S("備考")},
                  {k, S("B-%1").arg(k), S("カゲロウ目"), S("水辺太郎"), Day(2015, 6, 1), S("液浸")});
    ASSERT_TRUE(runReports(1, {4}, {S("標本管理一覧表")}));
    keep(S("標本管理一覧表"), S("標本管理一覧表_底生動物"));
    // The benthic list ends with 備考 where the fish list ends with 標本の形式, hence a different caption
    // to look for.
    printed.push_back({S("標本管理一覧表_底生動物"), 2, {S("備考"), S("調査年度")}});
    start(1, 6);
    // Two abstracts give two pages, one per record.
    for (int k = 1; k <= 2; ++k)
        insertRow(S("T_文献概要記録票"), {S("出力順"), S("整列番号"), S("文献名"), S("著者名"), S("発行元"), S("重要種に関する情報")},
                  {k, k, S("昆虫相調査報告"), S("山田昆"), S("昆虫研究会"), S("重要種です。")});
    ASSERT_TRUE(runReports(0, {2}, {S("文献概要記録票")}));
    keep(S("文献概要記録票"), S("文献概要記録票_ダム昆虫"));
    printed.push_back({S("文献概要記録票_ダム昆虫"), 2, {S("発行元"), S("重要種に関する情報"), S("調査年度")}});

    // One conversion for every workbook.
    TempFolder profile;
    // The profile is prepared before LibreOffice starts, since the first argument below points the
    // program at this folder. With a user installation of its own, the conversion does not depend
    // on another LibreOffice session or its settings.
    print::SeedConverterProfile(profile.path());
    QStringList args = {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                        QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), out.path()};
    // The input files come after all options. LibreOffice names each PDF after the base name of
    // its workbook, which is how the loop below finds it.
    for (const Printed& p : printed) args << out.file(p.name + QStringLiteral(".xlsx"));
    QProcess conv;
    conv.start(soffice, args);
    // The limit of 300000 ms, five minutes, covers all eight workbooks together, not each one.
    ASSERT_TRUE(conv.waitForFinished(300000)) << "LibreOffice did not finish";
    for (const Printed& p : printed) {
        SCOPED_TRACE(p.name.toStdString());
        const QString pdf = out.file(p.name + QStringLiteral(".pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf));
        KeepOutput(pdf, QStringLiteral("printed_") + p.name + QStringLiteral(".pdf"));
        // More pages than blocks means that a block was split by height or by width. The check is
        // fatal, so the page texts are compared only when the count fits.
        ASSERT_EQ(pageCount(pdf), p.pages);
        const QStringList texts = pagesText(pdf, p.pages);
        for (int page = 0; page < p.pages; ++page)
            for (const QString& t : p.onEveryPage) EXPECT_TRUE(texts[page].contains(t)) << "page " << page + 1 << ": " << t.toStdString();
    }
}

}  // namespace
