/*
 * Checks the shared lookups and records the rest of the program reads: words by code, the integer
 * width of record keys, the stored pictures, the code lists and the source of the progress title.
 * The code lists and the survey context are global, so a case that changes them puts them back,
 * one through a guard object and the other from a saved copy. The picture cases only read the one
 * PictureStore instance.
 */
#include "foundation/FixedCodeLists.h"
#include "foundation/ProgressContext.h"
#include "foundation/SharedState.h"
#include "support/ProcessState.h"
#include "support/TestEnv.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>

using namespace fendle;

TEST(SharedState, GroupWordsByCode)
{
    // Element 0 is an empty placeholder, so a code is its own index. Codes just outside 1 to 7
    // give an empty text instead of a neighbour's word.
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
    // Both numbers overflow a signed 16-bit field: 40000 would come back as -25536 and 70000 as
    // 4464.
    ctx.調査設定ID = 40000;
    ctx.業務コード = 70000;
    EXPECT_EQ(ctx.調査設定ID, 40000);
    EXPECT_EQ(ctx.業務コード, 70000);
    GyomuInfo g;
    // The dam code is text because its leading zeros count; as a number "0012" would become 12.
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

// The step arrows of the menus are arrows alone: no number or other mark
// drawn over them (nothing lighter than the arrow's own fill).
TEST(SharedState, StepArrowsCarryNoMark)
{
    const PictureStore& ps = PictureStore::instance();
    int looked = 0;
    for (int i = 0; i < 4; ++i)
        for (const bool open : {true, false}) {
            SCOPED_TRACE(testing::Message() << (open ? "open " : "closed ") << i);
            const QImage image = (open ? ps.stepOpen(i) : ps.stepClosed(i)).toImage().convertToFormat(QImage::Format_ARGB32);
            // This must stop the case, since the pixel reads below need an image that has pixels.
            ASSERT_FALSE(image.isNull());
            // The fill: the pixel in the middle of the arrow's shaft.
            const QRgb fill = image.pixel(image.width() / 4, image.height() / 2);
            const int fillLight = std::max({qRed(fill), qGreen(fill), qBlue(fill)});
            int lighter = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    // Transparent pixels are skipped because their colour is not seen. The margin
                    // of 8 allows for small shade differences: with a fill of 200, a pixel of 208
                    // passes and one of 209 counts as a mark.
                    if (qAlpha(p) > 0 && std::max({qRed(p), qGreen(p), qBlue(p)}) > fillLight + 8) ++lighter;
                }
            EXPECT_EQ(lighter, 0);
            ++looked;
        }
    EXPECT_EQ(looked, 8);
}

TEST(FixedCodeLists, BuildersFillOnceAndLookUp)
{
    const test::ProgramStateKept kept;  // the lists empty again for the next case
    BuildSystemUseList();
    // The second call must leave the list alone; if it appended again, the size would be more than
    // 3.
    BuildSystemUseList();
    ASSERT_EQ(SystemUseList.size(), 3);  // element 0 plus two items
    ASSERT_NE(FindCodeItem(SystemUseList, 99), nullptr);
    EXPECT_EQ(FindCodeItem(SystemUseList, 99)->name, QStringLiteral("その他"));
    EXPECT_EQ(FindCodeItem(SystemUseList, 1)->name, QStringLiteral("Fendle"));
    // The list has an index 2 but no code 2, so this shows that the lookup goes by code and not by
    // position.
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
    // The checks below are EXPECT, not ASSERT, so a failed one still reaches the line that
    // restores this copy.
    SurveyContextRecord saved = SurveyContext;
    SurveyContext.調査項目名 = QStringLiteral("鳥類");
    SurveyContext.調査年度 = 2017;
    EXPECT_EQ(ProgressTitleSource().surveyItemName(), QStringLiteral("鳥類"));
    EXPECT_EQ(ProgressTitleSource().surveyYear(), 2017);
    SurveyContext = saved;
}
