// Stored codes that a grid's combo cells do not offer stay as stored. Over
// the sample survey of each edition, every window whose grid writes such a
// code back is opened from its stage menu after the code was put into every
// row of the project's table: the cell shows no choice; another cell is
// typed into and 保存 pressed, and every row still holds the code; Delete in
// the cell (where Delete empties a choice there), then 保存, empties the code
// of the unit shown, and of it only.

#include "support/GridTyping.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QPushButton>
#include <QTest>

#include <set>

namespace fendle::test {
namespace {

class UnlistedGridCellsTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

enum class GridEditions { Both, River, Dam };

struct UnlistedGridCell {
    int col, row;        // the combo cell
    const char* column;  // the column it writes
    int code;            // a code its list does not offer
};

struct UnlistedGridWindow {
    const char* window;
    GridEditions editions;
    const char* table;
    const char* grid;  // the grid's object name
    int touchCol, touchRow;
    const char* touchText;  // typed into that cell, so that 保存 saves the unit
    std::vector<UnlistedGridCell> cells;
    const char* rows = "";     // the rows of the table the grid shows
    bool deleteEmpties = true;  // Delete in the first cell empties it
    // The project's rows, for a table without 業務コード.
    const char* project = "業務コード = ?";
};

const std::vector<UnlistedGridWindow>& unlistedGridWindows()
{
    static const std::vector<UnlistedGridWindow> windows = {
        {"Ryo_Kai_T", GridEditions::Both, "T_両爬哺調査回T", "SS", 6, 1, "21.5",
         {{4, 2, "見回り天候コード1", 77}, {5, 3, "見回り風の状況コード2", 77}, {4, 1, "設置天候コード", 77}}},
        {"Tei_G_Kasyo", GridEditions::Both, "T_底生調査箇所", "vaSpread1", 17, 1, "再保存",
         {{9, 1, "河床材料コード1", 77}, {6, 1, "水域環境河床型コード", 77}, {12, 1, "礫の状況コード1", 77}}, " AND 底生調査区分コード = 2"},
        {"Tei_G_Kasyo_Dam", GridEditions::Dam, "T_底生調査箇所_ダム湖", "vaSpread1", 8, 1, "再保存", {{2, 1, "底生採集方法コード", 77}},
         " AND 底生調査区分コード = 3", false},
        {"Ptn_G_Hohou", GridEditions::Dam, "T_プランクトン調査方法", "vaSpread1", 3, 1, "再保存",
         {{2, 1, "調査方法コード", 77}, {1, 1, "区分", 77}}, "", false},
        {"Cho_Syuryo", GridEditions::Both, "T_鳥類狩猟", "SS1", 7, 1, "再保存", {{3, 1, "鳥類保護区分コード", 77}}, "", false},
        {"Ryo_G_Syurui", GridEditions::Both, "T_両爬哺調査種類T", "vaSpread1", 4, 1, "再保存", {{5, 1, "設置環境", 77}, {2, 1, "トラップ種類コード", 77}}, "",
         true, "調査設定ID IN (SELECT 調査設定ID FROM T_両爬哺調査設定 WHERE 業務コード = ?)"},
        {"Kon_G_Hohou", GridEditions::Both, "T_昆虫調査採集", "vaSpread1", 9, 1, "再保存", {{1, 1, "採集方法コード", 77}}, "", false},
    };
    return windows;
}

TEST_P(UnlistedGridCellsTest, CodesTheCellsDoNotOfferStayAsStoredUntilDeleted)
{
    const SampleProject* project = nullptr;
    std::set<QString> worked;
    const auto wanted = [&project](const SampleProject& p) {
        project = &p;
        return p.group != kBunyaFish;
    };
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        for (const UnlistedGridWindow& c : unlistedGridWindows()) {
            if (name != QString::fromUtf8(c.window) || c.editions == (dam() ? GridEditions::River : GridEditions::Dam)) continue;
            SCOPED_TRACE(c.window);
            const QString table = QString::fromUtf8(c.table);
            const QString shown = QString::fromUtf8(c.project) + QString::fromUtf8(c.rows);
            const QString where = QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") + shown;
            const SqlParams key = {Value(project->code)};
            const long rows = vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*)") + where, key));
            if (rows == 0) continue;  // another project of the group holds the rows
            worked.insert(name);
            for (const UnlistedGridCell& cell : c.cells)
                ASSERT_TRUE(db->input().Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + QString::fromUtf8(cell.column) +
                                                    QStringLiteral(" = ? WHERE ") + shown,
                                                {Value(cell.code), Value(project->code)}));
            const auto holding = [&](const UnlistedGridCell& cell) {
                return vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*)") + where + QStringLiteral(" AND ") + QString::fromUtf8(cell.column) +
                                                       QStringLiteral(" = ?"),
                                                   {Value(project->code), Value(cell.code)}));
            };
            ScriptedMessages boxes;
            WalkedWindow o = open();
            QWidget* w = o.window;
            ASSERT_NE(w, nullptr);
            auto* grid = w->findChild<SpreadGrid*>(QString::fromUtf8(c.grid));
            ASSERT_NE(grid, nullptr) << c.grid;
            for (const UnlistedGridCell& cell : c.cells) {
                EXPECT_EQ(grid->ComboCurSelAt(cell.col, cell.row), -1) << cell.column;
                EXPECT_EQ(grid->GetText(cell.col, cell.row), QString()) << cell.column;
            }
            QPushButton* save = SaveButton(w);
            ASSERT_NE(save, nullptr);
            TypeCell(grid, c.touchCol, c.touchRow, QString::fromUtf8(c.touchText));
            EXPECT_TRUE(PressSaveButton(save));
            EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*)") + where, key)), rows) << "the unit shown was not a stored one";
            for (const UnlistedGridCell& cell : c.cells) EXPECT_EQ(holding(cell), rows) << cell.column;

            const UnlistedGridCell& first = c.cells.front();
            ClearCell(grid, first.col, first.row);
            EXPECT_EQ(save->isEnabled(), c.deleteEmpties) << "Delete in the cell and an edit";
            TypeCell(grid, c.touchCol, c.touchRow, QStringLiteral("再々保存"));
            EXPECT_TRUE(PressSaveButton(save));
            EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(holding(first), c.deleteEmpties ? rows - 1 : rows) << first.column << " after Delete";
            for (size_t i = 1; i < c.cells.size(); ++i) EXPECT_EQ(holding(c.cells[i]), rows) << c.cells[i].column;
            CloseWalked(o);
        }
    }, wanted);
    for (const UnlistedGridWindow& c : unlistedGridWindows())
        if (c.editions != (dam() ? GridEditions::River : GridEditions::Dam))
            EXPECT_TRUE(worked.count(QString::fromUtf8(c.window))) << c.window << " not reached with rows of its table";
}

INSTANTIATE_TEST_SUITE_P(Editions, UnlistedGridCellsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
