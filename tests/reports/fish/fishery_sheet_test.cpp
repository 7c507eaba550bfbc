// The fishery situation sheet (事前調査 103) over the sample survey with two
// cooperatives of its own: one page block each; catch rows that do not fit
// continue on a page that repeats the cooperative's particulars.

#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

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
};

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
