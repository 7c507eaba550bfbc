// The error boxes of two benthic sheets carry the tags those sheets always
// showed: the specimen list (現地調査 204) its module's name
// "[m_T_Tokuteihyohon]", the confirmation list (整理 202) the fish list's
// "[G_Kakuninjyoukyoichiran]". A column the sheet reads is taken from its
// table of the river sample aggregated by the run: one box, that tag, no
// workbook.

#include "reports/benthic/BenthicReportFixture.h"

namespace fendle::test {
namespace error_tag_boxes_test {

class BenthicErrorTagTest : public BenthicReportTest {};

TEST_F(BenthicErrorTagTest, AFailingSheetShowsOneBoxWithItsOwnTag)
{
    start(SampleEdition::River);
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int16_t yosiki;
        int32_t id;
        const char* sheet;
        const char* table;
        const char* column;  // a column the sheet reads for every row
        const char* tag;
        const char* entryTag;  // the entry's own name in brackets, which the box does not show
    };
    const Case cases[] = {
        {1, 204, "重要種標本管理一覧表", "T_底生動物_重要種標本管理一覧表", "標本の形式", "[m_T_Tokuteihyohon]", "[T_Tokuteihyohon]"},
        {2, 202, "確認状況一覧表", "T_底生動物_確認状況一覧表_1", "網名", "[G_Kakuninjyoukyoichiran]", "[T_Kakuninjyoukyoichiran]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        ASSERT_FALSE(rowsOf(U("SELECT * FROM [%1] WHERE 業務コード=?").arg(U(c.table))).isEmpty())
            << "the run writes rows the sheet reads";
        output->Execute(U("ALTER TABLE [%1] RENAME COLUMN [%2] TO [%2_gone]").arg(U(c.table), U(c.column)), {});
        label = U("error_tag");
        EXPECT_TRUE(run(c.yosiki, c.id, U(c.sheet), false).isEmpty());
        const QStringList shown = messages();
        EXPECT_EQ(shown.filter(U(c.tag)).size(), 1) << shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.filter(U(c.entryTag)).isEmpty()) << "the entry's name is not the tag: " << shown.join(u'\n').toStdString();
        output->Execute(U("ALTER TABLE [%1] RENAME COLUMN [%2_gone] TO [%2]").arg(U(c.table), U(c.column)), {});
    }
}

}  // namespace error_tag_boxes_test
}  // namespace fendle::test
