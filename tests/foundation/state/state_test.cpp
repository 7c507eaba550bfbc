#include "foundation/FixedCodeLists.h"
#include "foundation/ProgressContext.h"
#include "foundation/SharedState.h"
#include "support/ProcessState.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace fendle;

TEST(SharedState, GroupWordsByCode)
{
    EXPECT_EQ(BunyaNames()[0], QString());
    EXPECT_EQ(BunyaName(1), QStringLiteral("魚類"));
    EXPECT_EQ(BunyaName(5), QStringLiteral("両爬哺"));
    EXPECT_EQ(BunyaName(7), QStringLiteral("プランクトン"));
    EXPECT_EQ(BunyaName(0), QString());
    EXPECT_EQ(BunyaName(8), QString());
}

TEST(SharedState, KeysHoldValuesPast16Bits)
{
    SurveyContextRecord ctx;
    ctx.調査設定ID = 40000;
    ctx.業務コード = 70000;
    EXPECT_EQ(ctx.調査設定ID, 40000);
    EXPECT_EQ(ctx.業務コード, 70000);
    GyomuInfo g;
    g.ダムコード = QStringLiteral("0012");
    EXPECT_EQ(g.ダムコード, QStringLiteral("0012"));
}

TEST(SharedState, PictureStoreHoldsFourteenPictures)
{
    const PictureStore& ps = PictureStore::instance();
    for (int i = 0; i < PictureStore::Count; ++i) EXPECT_FALSE(ps.picture(i).isNull()) << i;
    // open and closed step images differ
    EXPECT_NE(ps.stepOpen(0).toImage(), ps.stepClosed(0).toImage());
    if (!qEnvironmentVariableIsEmpty("FENDLE_TEST_OUTPUT")) {
        test::TempFolder dir;
        ps.picture(PictureStore::Title).save(dir.file("title.png"));
        test::KeepOutput(dir.file("title.png"), QStringLiteral("PictureStore_title.png"));
    }
}

TEST(FixedCodeLists, BuildersFillOnceAndLookUp)
{
    const test::ProgramStateKept kept;  // the lists empty again for the next case
    BuildSystemUseList();
    BuildSystemUseList();
    ASSERT_EQ(SystemUseList.size(), 3);  // element 0 plus two items
    ASSERT_NE(FindCodeItem(SystemUseList, 99), nullptr);
    EXPECT_EQ(FindCodeItem(SystemUseList, 99)->name, QStringLiteral("その他"));
    EXPECT_EQ(FindCodeItem(SystemUseList, 1)->name, QStringLiteral("Fendle"));
    EXPECT_EQ(FindCodeItem(SystemUseList, 2), nullptr);
    EXPECT_EQ(FindCodeItem(SystemUseList, 0), nullptr);  // element 0 is no item

    BuildGentiSheetList();
    ASSERT_EQ(GentiSheetList.size(), 3);
    EXPECT_EQ(GentiSheetList[2].name, QStringLiteral("現地調査様式1-2"));

    BuildBirdAreaList();
    BuildBirdAreaList();
    ASSERT_EQ(BirdAreaList.size(), 4);
    EXPECT_EQ(BirdAreaList[1].name, QStringLiteral("ダム湖"));
    EXPECT_EQ(BirdAreaList[3].code, 3);
    EXPECT_EQ(FindCodeItem(BirdAreaList, 3)->name, QStringLiteral("集団分布地"));
}

TEST(SharedState, ProgressTitleReadsTheSurveyContext)
{
    SurveyContextRecord saved = SurveyContext;
    SurveyContext.調査項目名 = QStringLiteral("鳥類");
    SurveyContext.調査年度 = 2017;
    EXPECT_EQ(ProgressTitleSource().surveyItemName(), QStringLiteral("鳥類"));
    EXPECT_EQ(ProgressTitleSource().surveyYear(), 2017);
    SurveyContext = saved;
}
