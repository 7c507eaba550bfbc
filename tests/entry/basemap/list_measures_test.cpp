// The measured cells of the base-map lists of both editions left empty and
// given 0, through save, reopening and a second save: sizes, depths, the
// crossing structures' impounded stretch, drop, width and fish-way width,
// and the stations' level and discharge. A stored width or length of 0 of
// the dam edition's stretch lists shows 0 and stays 0 through a save of
// other cells; a measured cell holding no number is refused by the save.

#include "BaseMapFixture.h"
#include "foundation/MasterCache.h"
#include "support/EmptyMeasures.h"

using namespace fendle;
using fendle::test::CellEntry;
using fendle::test::CellText;
using fendle::test::MeasureCase;
using fendle::test::MeasureForm;

namespace {

class BaseMapMeasureTest : public fendle::test::BaseMapFixture {
protected:
    // The list form of the class: a save presses 保存, touch types the text
    // column's cell of row 1 (a remark or a name) afresh.
    template <class Form>
    MeasureForm formOf(int touchColumn)
    {
        return fendle::test::FormMeasures<Form>([this]() -> QWidget* { return open<Form>(); },
                                                [touchColumn](Form* f) { type(f->ssList, touchColumn, 1, QStringLiteral("再保存")); });
    }
    std::vector<MeasureCase> cases(const QString& table, const std::vector<std::tuple<QString, int, QString>>& columns)
    {
        const auto grid = [](QWidget* w) -> SpreadGrid* { return static_cast<BaseMapListForm*>(w)->ssList; };
        std::vector<MeasureCase> out;
        for (const auto& [column, col, number] : columns)
            out.push_back({column, number, CellEntry(grid, col, 1), CellText(grid, col, 1), [this, table, column = column] {
                               return db.input().Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                                                            QStringLiteral(" WHERE 業務コード = ?"),
                                                        {Value(kProject)});
                           }});
        return out;
    }
};

TEST_F(BaseMapMeasureTest, RifflesAndStillWatersKeepAnEmptySizeApartFromZero)
{
    openBaseMap(false);
    for (bool dam : {false, true}) {
        SCOPED_TRACE(dam);
        AppConfig.Systemflag = dam ? 1 : 0;  // the dam edition edits the same lists
        exec(QStringLiteral("DELETE FROM T_植物水域調査_早瀬淵干潟"));
        exec(QStringLiteral("DELETE FROM T_植物水域調査_止水域湧水"));
        exec(QStringLiteral("INSERT INTO T_植物水域調査_早瀬淵干潟 (業務コード, 区分1, 河川名, 整列番号) VALUES (?, 1, '石狩川', 1)"), {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_植物水域調査_止水域湧水 (業務コード, 区分1, 河川名, 整列番号) VALUES (?, 1, '石狩川', 1)"), {Value(kProject)});
        fendle::test::CheckEmptyAndZeroMeasures(
            formOf<Syo_Suikei1>(19),
            cases(QStringLiteral("T_植物水域調査_早瀬淵干潟"), {{QStringLiteral("幅"), 7, QStringLiteral("12.5")}, {QStringLiteral("長さ"), 8, QStringLiteral("40")}}));
        fendle::test::CheckEmptyAndZeroMeasures(
            formOf<Syo_Suikei2>(11),
            cases(QStringLiteral("T_植物水域調査_止水域湧水"), {{QStringLiteral("幅"), 9, QStringLiteral("3.5")}, {QStringLiteral("長さ"), 10, QStringLiteral("8")}}));
    }
}

TEST_F(BaseMapMeasureTest, RiverbedTypesAndWatersidesKeepAnEmptySizeOrDepthApartFromZero)
{
    openBaseMap(true);
    exec(QStringLiteral("INSERT INTO T_植物水域調査_河床型 (業務コード, 水域環境区分コード, 水域環境河床型コード, 河川名, 整列番号) VALUES (?, 2010, 4, '石狩川', 1)"),
         {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_植物水域調査_水辺環境 (業務コード, 水域環境区分コード, 水域環境河床型コード, 河川名, 整列番号) VALUES (?, 2010, 4, '石狩川', 1)"),
         {Value(kProject)});
    // 幅 and 長さ: a 0 typed and saved shows 0 on reopening and stays 0 when
    // another cell (the remark) is edited and saved.
    fendle::test::CheckEmptyAndZeroMeasures(formOf<Syo_Suikei4>(23), cases(QStringLiteral("T_植物水域調査_河床型"),
                                                                           {{QStringLiteral("幅"), 4, QStringLiteral("12")},
                                                                            {QStringLiteral("長さ"), 5, QStringLiteral("40")},
                                                                            {QStringLiteral("水深"), 6, QStringLiteral("0.8")},
                                                                            {QStringLiteral("撮影箇所の水深"), 19, QStringLiteral("0.3")}}));
    fendle::test::CheckEmptyAndZeroMeasures(formOf<Syo_Suikei5>(17), cases(QStringLiteral("T_植物水域調査_水辺環境"),
                                                                           {{QStringLiteral("幅"), 4, QStringLiteral("6")},
                                                                            {QStringLiteral("長さ"), 5, QStringLiteral("150")},
                                                                            {QStringLiteral("水深"), 6, QStringLiteral("1.2")}}));
}

// A stored 0 (typed by a surveyor, or left by an older save) is shown and
// saved back unchanged when another cell of its row is edited; only an edit
// of the cell itself changes it.
TEST_F(BaseMapMeasureTest, AStoredStretchWidthOrLengthOfZeroStaysZeroThroughASaveOfAnotherCell)
{
    openBaseMap(true);
    const auto grid = [](QWidget* w) -> SpreadGrid* { return static_cast<BaseMapListForm*>(w)->ssList; };
    const struct {
        QString table;
        std::function<BaseMapListForm*()> open;
    } lists[] = {{QStringLiteral("T_植物水域調査_河床型"), [this] { return open<Syo_Suikei4>(); }},
                 {QStringLiteral("T_植物水域調査_水辺環境"), [this] { return open<Syo_Suikei5>(); }}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.table.toStdString());
        exec(QStringLiteral("INSERT INTO ") + l.table +
                 QStringLiteral(" (業務コード, 水域環境区分コード, 水域環境河床型コード, 河川名, 幅, 長さ, 整列番号) VALUES (?, 2010, 4, '石狩川', 12, 0, 1)"),
             {Value(kProject)});
        const auto stored = [&](const char* column) {
            return text(QStringLiteral("SELECT ") + QString::fromUtf8(column) + QStringLiteral(" FROM ") + l.table);
        };
        ScriptedMessages boxes;
        BaseMapListForm* f = l.open();
        EXPECT_EQ(f->ssList->GetText(4, 1), QStringLiteral("12"));
        EXPECT_EQ(f->ssList->GetText(5, 1), QStringLiteral("0"));
        // The depth typed: both sizes saved back as they were.
        CellEntry(grid, 6, 1)(f, QStringLiteral("1.5"));
        ASSERT_TRUE(save(f));
        EXPECT_EQ(stored("水深"), QStringLiteral("1.5"));
        EXPECT_EQ(stored("幅"), QStringLiteral("12"));
        EXPECT_EQ(stored("長さ"), QStringLiteral("0"));
        // The width emptied: Null, and the length still 0.
        CellEntry(grid, 4, 1)(f, QString());
        ASSERT_TRUE(save(f));
        EXPECT_EQ(stored("幅"), QStringLiteral("<Null>"));
        EXPECT_EQ(stored("長さ"), QStringLiteral("0"));
        // The length emptied: Null.
        CellEntry(grid, 5, 1)(f, QString());
        ASSERT_TRUE(save(f));
        EXPECT_EQ(stored("長さ"), QStringLiteral("<Null>"));
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        f->close();
        delete f;
    }
}

// A measured cell holding no number (a person cannot type or paste one; the
// window itself could put one there) is refused by the save's check with a
// message; the stored row keeps its value, never Null for the text.
TEST_F(BaseMapMeasureTest, AMeasuredCellHoldingNoNumberIsRefusedNotStoredAsNull)
{
    openBaseMap(false);
    exec(QStringLiteral("INSERT INTO T_植物水域調査_早瀬淵干潟 (業務コード, 区分1, 河川名, 幅, 整列番号) VALUES (?, 1, '石狩川', 12.5, 1)"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei1>();
    EXPECT_EQ(f->ssList->GetText(7, 1), QStringLiteral("12.5"));
    f->ssList->SetText(7, 1, QStringLiteral("約12"));
    EXPECT_FALSE(save(f));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目の幅には数値を入力して下さい。"));
    EXPECT_EQ(f->ssList->ActiveCol(), 7);
    EXPECT_EQ(f->ssList->ActiveRow(), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT 幅 FROM T_植物水域調査_早瀬淵干潟")), QStringLiteral("12.5"));
    boxes.answer(vbYes);  // leave without saving
    f->close();
    delete f;
}

TEST_F(BaseMapMeasureTest, CrossingStructuresKeepEmptyMeasurementsApartFromZero)
{
    openBaseMap(false);
    for (bool dam : {false, true}) {
        SCOPED_TRACE(dam);
        AppConfig.Systemflag = dam ? 1 : 0;
        exec(QStringLiteral("DELETE FROM T_植物構造物調査_河川横断工作物"));
        exec(QStringLiteral("INSERT INTO T_植物構造物調査_河川横断工作物 (業務コード, 分類, 名称, 河川名等, 整列番号) VALUES (?, ?, '石狩川頭首工', '石狩川', 1)"),
             {Value(kProject), Value(static_cast<int>(MasterCacheLists.河川横断工作物分類マスタ[1].分類コード))});
        fendle::test::CheckEmptyAndZeroMeasures(formOf<Syo_Kouzoubutu2>(30), cases(QStringLiteral("T_植物構造物調査_河川横断工作物"),
                                                                                 {{QStringLiteral("湛水区域"), 15, QStringLiteral("1200")},
                                                                                  {QStringLiteral("落差"), 17, QStringLiteral("2.5")},
                                                                                  {QStringLiteral("幅"), 18, QStringLiteral("85")},
                                                                                  {QStringLiteral("魚道幅"), 27, QStringLiteral("1.25")}}));
    }
}

TEST_F(BaseMapMeasureTest, StationsKeepAnEmptyLevelAndDischargeApartFromZero)
{
    openBaseMap(false);
    exec(QStringLiteral("INSERT INTO T_植物構造物調査_観測所 (業務コード, 河川名, 距離, 名称, 整列番号) VALUES (?, '石狩川', 26.5, '石狩大橋', 1)"), {Value(kProject)});
    fendle::test::CheckEmptyAndZeroMeasures(
        formOf<Syo_Kouzoubutu3>(1),
        cases(QStringLiteral("T_植物構造物調査_観測所"), {{QStringLiteral("水位"), 4, QStringLiteral("3.25")}, {QStringLiteral("流量"), 5, QStringLiteral("120.5")}}));
}

}  // namespace
