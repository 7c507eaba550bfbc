// 自動取得 of the important-species list over the river sample's fish
// project, as a surveyor runs it from 結果とりまとめ: one of its earlier
// surveys' records (ニホンウナギ of 2006) holds no 確認距離, and district St.2
// (ミナミメダカ) holds no first distance. Every confirmation is acquired with its empty
// distances empty and no box but the question; the list window shows them
// empty, and a save of another cell of the row keeps them empty.

#include "entry/common/StageMenu.h"
#include "foundation/FormStack.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/UpdateNotices.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "species/ImportantSpeciesList.h"
#include "support/GridTyping.h"
#include "support/SampleChecks.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace fendle::test {
namespace {

class SampleImportantAcquisitionTest : public SampleWindowsTest {
protected:
    QStringList stored(int32_t project, const QString& name)
    {
        return RowTexts(db->input(),
                        QStringLiteral("SELECT 距離1, 距離2, 調査地区, 前回年度, 生息状況 FROM T_重要種一覧表 WHERE 業務コード = ? AND 種名 = ? "
                                       "ORDER BY 整列番号"),
                        {Value(project), Value(name)});
    }
};

TEST_P(SampleImportantAcquisitionTest, EmptyDistancesAreAcquiredEmptyAndStayEmpty)
{
    const SampleProject* fish = db->survey().find(1, 1);
    ASSERT_NE(fish, nullptr);
    const Value project(fish->code);
    // An earlier survey's record without its distance, as the sample holds it.
    ASSERT_EQ(db->input().Scalar(QStringLiteral("SELECT Count(*) FROM T_前回調査データ AS D INNER JOIN T_前回調査 AS P ON D.カタログコード = "
                                                "P.カタログコード WHERE P.業務コード = ? AND P.調査開始年度 = 2006 AND D.種名 = 'ニホンウナギ' "
                                                "AND D.確認距離 Is Null"),
                                 {project})
                  .rawNumber(),
              1);
    // A district whose first distance is empty (as an imported one may be).
    ASSERT_EQ(db->input().Execute(QStringLiteral("UPDATE T_魚類調査地区 SET 距離1 = NULL WHERE 業務コード = ? AND 地区番号 = 'St.2'"), {project}), 1);

    ScriptedMessages boxes;
    LoadProgram();
    All_Main* menu = OpenGroupDataMenu(fish->code, dam());
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->Command1[3], Qt::LeftButton);
    QApplication::processEvents();
    auto* seiri = qobject_cast<StageMenu*>(FindOpenForm(StageMenuName(1, 1, 0, 4)));
    ASSERT_NE(seiri, nullptr);
    ASSERT_TRUE(seiri->Command1(1)->isEnabled());
    QTest::mouseClick(seiri->Command1(1), Qt::LeftButton);
    QApplication::processEvents();
    auto* list = qobject_cast<Toku_Ichiran*>(FindOpenForm(QStringLiteral("Toku_Ichiran")));
    ASSERT_NE(list, nullptr);

    boxes.clear();
    boxes.answer(vbOK);
    QTest::mouseClick(list->Command3, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("取得したデータは現在のデータに上書きされます。\r\nよろしいですか？")});

    // The 2006 record without its distance, district St.2's row without its first.
    const QStringList unagi = stored(fish->code, QStringLiteral("ニホンウナギ"));
    EXPECT_TRUE(unagi.contains(QStringLiteral("NULL|NULL|0|2006|NULL"))) << unagi.join(u'\n').toStdString();
    EXPECT_TRUE(unagi.contains(QStringLiteral("5|5|0|2021|NULL"))) << unagi.join(u'\n').toStdString();
    EXPECT_TRUE(unagi.contains(QStringLiteral("30|31.5|1|NULL|NULL"))) << unagi.join(u'\n').toStdString();
    const QStringList medaka = stored(fish->code, QStringLiteral("ミナミメダカ"));
    EXPECT_TRUE(medaka.contains(QStringLiteral("NULL|4|2|NULL|NULL"))) << medaka.join(u'\n').toStdString();

    // The list shows them empty, never 0; another cell of the row typed and
    // saved leaves them as they were (the window writes an empty 前回年度 as
    // "0" and a unit of 0 as Null).
    const struct {
        const char* species;
        int column;        // the river grid's column that finds the row
        const char* text;  // and its text there
        const char* habitat;
        const char* saved;
    } cases[] = {{"ニホンウナギ", Toku_Ichiran::KZenkaiYear, "2006", "淵", "NULL|NULL|NULL|2006|淵"},
                 {"ミナミメダカ", Toku_Ichiran::KDistrict, "2", "瀬", "NULL|4|2|0|瀬"}};
    int worked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.species);
        const QString name = QString::fromUtf8(c.species);
        int species = 0;
        for (int r = 1; r <= list->SpeciesDataRows(); ++r)
            if (list->SS_SyuName->GetText(Toku_Ichiran::SyuName, r) == name) species = r;
        ASSERT_GT(species, 0);
        list->SS_SyuName->SetActiveCell(Toku_Ichiran::SyuName, species);
        QApplication::processEvents();
        SpreadGrid* g = list->SS_Kasen;
        int row = 0;
        for (int r = 1; r <= list->KasenDataRows(); ++r)
            if (g->GetText(c.column, r) == QString::fromUtf8(c.text)) row = r;
        ASSERT_GT(row, 0);
        EXPECT_EQ(g->GetText(Toku_Ichiran::KDist1, row), QString());
        const int before = int(stored(fish->code, name).size());
        TypeCell(g, Toku_Ichiran::KHabitat, row, QString::fromUtf8(c.habitat));
        boxes.clear();
        ASSERT_TRUE(list->Command1[0]->isEnabled());
        QTest::mouseClick(list->Command1[0], Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
        const QStringList saved = stored(fish->code, name);
        EXPECT_TRUE(saved.contains(QString::fromUtf8(c.saved))) << saved.join(u'\n').toStdString();
        EXPECT_EQ(int(saved.size()), before);
        ++worked;
    }
    EXPECT_EQ(worked, int(std::size(cases)));
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleImportantAcquisitionTest, ::testing::Values(SampleEdition::River),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
