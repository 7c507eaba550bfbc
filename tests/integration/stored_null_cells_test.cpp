// A stored Null in a grid's number cell stays Null through a save of another
// field. Over every group's sample project of both editions, each grid
// column the table below lists gets Null on every stored row of its table;
// its window is opened through the stage menus as a person opens it, the
// cell of the first row must show nothing (not "0"), another cell of that
// row is typed over, 保存 pressed with no box coming up, and the column read
// back: every row still holds Null.
//
// A listed column the walk does not reach, or whose table holds no row of
// the project, fails.

#include "support/GridTyping.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace fendle::test {
namespace {

// A number column of a window's grid: the grid, its column, the table and
// column it stores, and the cell of the same row typed over before 保存.
struct NullCell {
    int editions;
    const char16_t* window;
    const char16_t* grid;
    int col;
    const char16_t* table;
    const char16_t* column;
    int otherCol;
    const char16_t* otherText;
};

const NullCell kNullCells[] = {
    {kBoth, u"Gyo_JituNen", u"SS1", 3, u"T_漁業実態調査整理2", u"漁獲量", 16, u"再保存"},
    {kBoth, u"Gyo_JituNen", u"SS1", 6, u"T_漁業実態調査整理2", u"卵放流", 16, u"再保存"},
    {kBoth, u"Gyo_JituNen", u"SS1", 9, u"T_漁業実態調査整理2", u"稚魚放流", 16, u"再保存"},
    {kBoth, u"Gyo_JituNen", u"SS1", 12, u"T_漁業実態調査整理2", u"成魚放流", 16, u"再保存"},
};

class StoredNullCellsTest : public SampleWindowsTest {
public:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }

    QStringList values(const NullCell& c, int32_t project) const
    {
        QStringList out;
        auto rs = db->input().OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE 業務コード = ?").arg(QString::fromUtf16(c.column), QString::fromUtf16(c.table)),
                                            kRsReadOnly, {Value(project)});
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(0).StrOr(QStringLiteral("NULL"));
        return out;
    }

    void work(const NullCell& c, const SampleProject& p, const std::function<WalkedWindow()>& open)
    {
        SCOPED_TRACE(QString::fromUtf16(c.column).toStdString());
        db->input().Execute(QStringLiteral("UPDATE [%1] SET [%2] = NULL WHERE 業務コード = ?").arg(QString::fromUtf16(c.table), QString::fromUtf16(c.column)),
                            {Value(p.code)});
        const QStringList stored = values(c, p.code);
        if (stored.isEmpty()) return;  // another project's copy of the window works it
        WalkedWindow o = open();
        ASSERT_TRUE(o.window);
        auto* grid = o.window->findChild<SpreadGrid*>(QString::fromUtf16(c.grid));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetText(c.col, 1), QString()) << "a stored Null shows " << grid->GetText(c.col, 1).toStdString();
        TypeCell(grid, c.otherCol, 1, QString::fromUtf16(c.otherText));
        QPushButton* save = SaveButton(o.window);
        ASSERT_NE(save, nullptr);
        ASSERT_TRUE(save->isEnabled()) << "typing the other cell did not enable 保存";
        boxes_->clear();
        QTest::mouseClick(save, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(boxes_->texts(), QStringList());
        EXPECT_EQ(values(c, p.code), QStringList(stored.size(), QStringLiteral("NULL")));
        worked_.insert(&c);
        CloseWalked(o);
    }

    ScriptedMessages* boxes_ = nullptr;  // the test's own, installed after the sample was built
    std::set<const NullCell*> worked_;
};

TEST_P(StoredNullCellsTest, AStoredNullStaysNullThroughASaveOfAnotherCell)
{
    ScriptedMessages boxes;
    boxes_ = &boxes;
    const int edition = dam() ? kDam : kRiver;
    int listed = 0;
    for (const SampleProject& p : db->survey().projects) {
        WalkStageWindows(
            db->survey(), dam(),
            [&](const QString& name, const std::function<WalkedWindow()>& open) {
                for (const NullCell& c : kNullCells)
                    if ((c.editions & edition) && name == QString::fromUtf16(c.window) && !worked_.count(&c)) work(c, p, open);
            },
            [&](const SampleProject& s) { return s.code == p.code; });
    }
    for (const NullCell& c : kNullCells) {
        if (!(c.editions & edition)) continue;
        ++listed;
        EXPECT_TRUE(worked_.count(&c)) << QString::fromUtf16(c.window).toStdString() << " " << QString::fromUtf16(c.column).toStdString() << " was not worked";
    }
    EXPECT_EQ(static_cast<int>(worked_.size()), listed) << "the sweep worked fewer columns than its table lists";
}

INSTANTIATE_TEST_SUITE_P(Editions, StoredNullCellsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
