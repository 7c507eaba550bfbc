// The fishery situation sheet (事前調査 103) over the sample survey with two
// cooperatives of its own: one page block each; catch rows that do not fit
// continue on a page that repeats the cooperative's particulars; a catch row
// takes the whole points of its fitted height; every amount prints on one line.

#include "support/TestEnv.h"
#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"
#include "platform/text/Vb.h"
#include "platform/print/WorkbookPrint.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kSheet = U("漁業実態調査票");

class FisherySheetTest : public FishReportTest {
protected:
    void cooperative(int32_t seiri, const QString& name, const QStringList& species)
    {
        rows->insert(U("T_魚類_漁業実態調査票_1"),
                     {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(seiri)}, {U("整理番号"), Value(seiri)},
                      {U("協同組合名"), Value(name)}, {U("所在地"), Value(U("江別市"))}, {U("代表者名"), Value(U("代表者"))},
                      {U("設定区間"), Value(U("本川全域"))}, {U("特記事項"), Value(U("特記%1").arg(seiri))},
                      {U("文献聞き取り先1"), Value(U("聞き取り%1").arg(seiri))}});
        rows->insert(U("T_魚類_漁業実態調査票_3"),
                     {{U("業務コード"), Value(project.code)}, {U("整理番号"), Value(seiri)}, {U("出力順"), Value(seiri)},
                      {U("年度1"), Value(U("2021"))}, {U("年度2"), Value(U("2022"))}, {U("年度3"), Value(U("2023"))},
                      {U("年度4"), Value(U("2024"))}, {U("年度5"), Value(U("2025"))}});
        for (int i = 0; i < species.size(); ++i)
            rows->insert(U("T_魚類_漁業実態調査票_2"),
                         {{U("業務コード"), Value(project.code)}, {U("整理番号"), Value(seiri)}, {U("出力順"), Value(i + 1)},
                          {U("魚介類名"), Value(species[i])}, {U("単位"), Value(U("kg"))},
                          {U("漁獲量放流量1"), Value(int32_t(100 + i))}});
    }
    // One more catch row of a cooperative, with its amounts in the first columns.
    void catchRow(int32_t seiri, int order, const QString& species, const QString& note, const std::vector<double>& amounts = {})
    {
        std::vector<std::pair<QString, Value>> values = {{U("業務コード"), Value(project.code)}, {U("整理番号"), Value(seiri)},
                                                         {U("出力順"), Value(order)},             {U("魚介類名"), Value(species)},
                                                         {U("単位"), Value(U("kg"))},            {U("備考"), Value(note)}};
        for (size_t k = 0; k < amounts.size(); ++k) values.push_back({U("漁獲量放流量%1").arg(k + 1), Value(amounts[k])});
        rows->insert(U("T_魚類_漁業実態調査票_2"), values);
    }
};

TEST_F(FisherySheetTest, ACatchRowTakesTheWholePointsOfItsFittedHeight)
{
    start(SampleEdition::River);
    for (const char* t : {"T_魚類_漁業実態調査票_1", "T_魚類_漁業実態調査票_2", "T_魚類_漁業実態調査票_3"}) rows->clear(U(t));
    const QStringList names = CatalogFishNames(sample->catalog(), 2);
    cooperative(1, U("石狩川漁業協同組合"), {});
    // Remarks of one to seven lines in the measuring cell of 備考.
    const QString remark = U("放流は春季に二回、秋季に一回実施している。稚魚は近隣の養殖場から購入している。");
    QStringList notes;
    for (int n : {3, 6, 9, 12, 15, 18, 21, 24}) notes << remark.left(n);
    for (int i = 0; i < notes.size(); ++i) catchRow(1, i + 1, names[i % 2], notes[i]);
    label = U("fitted_heights");
    const QString path = run(0, 103, kSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kSheet);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);

    // The heights the template's measuring cells give the same texts.
    QString why;
    auto tpl = xlsx::Workbook::open(U(FENDLE_BIN_DIR "/フォームExl/魚類Frm.xlsx"), &why);
    ASSERT_TRUE(tpl) << why.toStdString();
    xlsx::Worksheet* page = tpl->sheet(kSheet);
    ASSERT_TRUE(page);
    bool fractional = false;
    for (int i = 0; i < notes.size(); ++i) {
        const int row = 16 + i;
        page->cells(row, 36).setText(names[i % 2]);
        page->cells(row, 38).setText(notes[i]);
        page->autoFitRows(row, row);
        const double fitted = page->rowHeight(row);
        fractional = fractional || (fitted > 15 && fitted != std::floor(fitted));
        EXPECT_EQ(ws->rowHeight(row), std::max(15.0, std::floor(fitted))) << notes[i].toStdString() << " fitted " << fitted;
        EXPECT_EQ(ws->text(row, 33), notes[i]);
    }
    EXPECT_TRUE(fractional) << "no fitted height above 15 pt with a fraction: the case shows nothing";
}

TEST_F(FisherySheetTest, EveryAmountPrintsOnOneLine)
{
    // scripts/setup installs both: without one the case fails naming it.
    ASSERT_FALSE(print::FindPdfConverter().isEmpty()) << "LibreOffice (soffice) is not installed";
    ASSERT_FALSE(QStandardPaths::findExecutable(U("pdftotext")).isEmpty()) << "pdftotext (poppler-utils) is not installed";
    start(SampleEdition::River);
    for (const char* t : {"T_魚類_漁業実態調査票_1", "T_魚類_漁業実態調査票_2", "T_魚類_漁業実態調査票_3"}) rows->clear(U(t));
    const QStringList names = CatalogFishNames(sample->catalog(), 1);
    cooperative(1, U("石狩川漁業協同組合"), {});
    // From one digit to the fifteen the form's amount cells take, in the twenty year cells.
    const std::vector<double> amounts = {7,     980,    12000,   99999,    1234.5,     123456,     2500000,     98765432,
                                         5e8,   12.25,  3000,    45000,    600,        70000,      800000,      123456789012345,
                                         15000, 16000,  170000,  18};
    catchRow(1, 1, names[0], QString(), amounts);
    label = U("amounts");
    const QString path = run(0, 103, kSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    QString pdf, why;
    TempFolder pdfFolder;
    ASSERT_TRUE(print::ConvertWorkbookToPdf(path, pdfFolder.path(), &pdf, &why)) << why.toStdString();
    KeepOutput(pdf, U("fish_fishery_amounts.pdf"));
    QProcess text;
    text.start(U("pdftotext"), {U("-f"), U("1"), U("-l"), U("1"), U("-layout"), pdf, U("-")});
    ASSERT_TRUE(text.waitForFinished(fendle::test::kProgramGuardMs));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (double a : amounts) {
        const QString shown = vb::CStr(Value(a));
        const QRegularExpression whole(U("(^|\\s)") + QRegularExpression::escape(shown) + U("(\\s|$)"), QRegularExpression::MultilineOption);
        EXPECT_TRUE(whole.match(printed).hasMatch()) << shown.toStdString() << " is not printed on one line:\n" << printed.toStdString();
    }
    // The year captions too.
    EXPECT_TRUE(printed.contains(U("2021 2022 2023 2024 2025"))) << printed.toStdString();
}

TEST_F(FisherySheetTest, TwoCooperativesAndACatchRowThatContinues)
{
    start(SampleEdition::River);
    for (const char* t : {"T_魚類_漁業実態調査票_1", "T_魚類_漁業実態調査票_2", "T_魚類_漁業実態調査票_3"}) rows->clear(U(t));
    const QStringList names = CatalogFishNames(sample->catalog(), 21);
    ASSERT_EQ(names.size(), 21);
    cooperative(1, U("石狩川漁業協同組合"), names.mid(0, 5));
    cooperative(2, U("千歳川漁業協同組合"), names);
    label = U("two_cooperatives");
    const QString path = run(0, 103, kSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kSheet);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(PrintAreaLastRow(ws), 3 * 51);
    // Page 1: the first cooperative and its five rows.
    EXPECT_EQ(ws->text(4, 23), U("石狩川漁業協同組合"));
    EXPECT_EQ(ws->text(16, 2), names[0]);
    EXPECT_EQ(ws->text(20, 2), names[4]);
    EXPECT_TRUE(ws->text(21, 2).isEmpty());
    EXPECT_EQ(ws->text(37, 1), U("特記1"));
    // Page 2: the second cooperative's rows as far as twenty rows of 15 pt reach
    // (a name that wraps makes its row taller).
    EXPECT_EQ(ws->text(51 + 4, 23), U("千歳川漁業協同組合"));
    int onPage2 = 0;
    while (onPage2 < 20 && !ws->text(51 + 16 + onPage2, 2).isEmpty()) ++onPage2;
    EXPECT_GE(onPage2, 10);
    EXPECT_LT(onPage2, 21);
    for (int i = 0; i < onPage2; ++i) EXPECT_EQ(ws->text(51 + 16 + i, 2), names[i]);
    // Page 3 repeats the particulars and holds the rest, its other catch rows blank.
    EXPECT_EQ(ws->text(102 + 4, 23), U("千歳川漁業協同組合"));
    for (int i = onPage2; i < 21; ++i) EXPECT_EQ(ws->text(102 + 16 + i - onPage2, 2), names[i]);
    for (long r = 16 + 21 - onPage2; r <= 35; ++r) EXPECT_TRUE(ws->text(int(102 + r), 2).isEmpty()) << r;
    // The measuring cells right of the print area are empty again.
    for (long r = 1; r <= 153; ++r)
        for (int c : {36, 37, 38}) EXPECT_TRUE(ws->text(int(r), c).isEmpty()) << r << " " << c;
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("B118")).toObject().value(U("v")).toString(), names[onPage2]);
}

}  // namespace
