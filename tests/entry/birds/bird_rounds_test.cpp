// The stored bird round of the river edition: what a save writes (map link
// key on the first save only, wind force never Null, marks, staff under the
// round's registry number) and a save that fails part way.

#include "BirdFixture.h"
#include "entry/birds/BirdRounds.h"

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

class BirdRoundTest : public fendle::test::BirdFixture {
protected:
    void SetUp() override
    {
        BirdFixture::SetUp();
        BirdDistrictRecord d;
        d.地区番号 = QStringLiteral("S-1");
        d.方法コード = 1;  // スポットセンサス法
        ASSERT_TRUE(SaveBirdDistrict(kProject, 1, d));
    }
    Value scalar(const QString& sql) { return db.input().Scalar(sql, {Value(kProject)}); }
};

TEST_F(BirdRoundTest, FirstSaveGivesTheKeyOfTheMethodAndASecondSaveKeepsIt)
{
    BirdRoundRecord r;
    r.季節コード = 11;
    r.天候コード = 99;
    r.天候その他 = QStringLiteral("霧");
    r.調査年月日1 = QStringLiteral("2026/05/12");
    r.調査箇所[4] = QStringLiteral("+");
    r.調査箇所[5] = QStringLiteral("x");
    r.staff = {StaffEntry{1, QStringLiteral("野鳥 一郎"), QStringLiteral("調査会社")}, StaffEntry{2, QStringLiteral("野鳥 次郎"), QString()}};
    ASSERT_TRUE(SaveBirdRound(kProject, 1, 1, r));
    const QString key = r.GISリンクキー;
    EXPECT_TRUE(key.startsWith(QStringLiteral("RCS"))) << key.toStdString();
    EXPECT_EQ(vb::CStr(scalar(QStringLiteral("SELECT GISリンクキー FROM T_鳥類調査回 WHERE 業務コード = ?"))), key);
    // No wind force given is Null (not calm), as an unchosen weather is.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT 風力 FROM T_鳥類調査回 WHERE 業務コード = ?")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT 調査箇所106 FROM T_鳥類調査回 WHERE 業務コード = ?")).isNull());
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_鳥類調査回"), kProject));

    BirdRoundRecord back;
    ASSERT_TRUE(LoadBirdRound(kProject, 1, 1, back));
    EXPECT_EQ(back.季節コード, 11);
    EXPECT_EQ(back.天候その他, QStringLiteral("霧"));
    EXPECT_EQ(back.調査箇所[4], QStringLiteral("+"));
    ASSERT_EQ(back.staff.size(), 2u);
    EXPECT_EQ(back.staff[1].氏名, QStringLiteral("野鳥 次郎"));

    // A second save edits the row, keeps the key and rewrites the staff (the surplus goes).
    back.特記事項 = QStringLiteral("強風のため途中中断");
    EXPECT_TRUE(back.風力.isNull());
    back.風力 = Value(4);
    back.staff.resize(1);
    ASSERT_TRUE(SaveBirdRound(kProject, 1, 1, back));
    EXPECT_EQ(vb::CStr(scalar(QStringLiteral("SELECT GISリンクキー FROM T_鳥類調査回 WHERE 業務コード = ?"))), key);
    EXPECT_EQ(vb::CLng(scalar(QStringLiteral("SELECT Count(*) FROM T_鳥類調査回 WHERE 業務コード = ?"))), 1);
    EXPECT_EQ(vb::CLng(scalar(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 業務コード = ?"))), 1);
}

TEST_F(BirdRoundTest, AStaffRowThatCannotBeWrittenLeavesNoRoundAndNoStamp)
{
    rawSql(QStringLiteral("CREATE TRIGGER refuse_staff BEFORE INSERT ON T_調査担当者一覧 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    BirdRoundRecord r;
    r.staff = {StaffEntry{1, QStringLiteral("野鳥 一郎"), QString()}};
    ScriptedMessages boxes;
    EXPECT_FALSE(SaveBirdRound(kProject, 1, 2, r));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(r.GISリンクキー.isEmpty());
    EXPECT_EQ(vb::CLng(scalar(QStringLiteral("SELECT Count(*) FROM T_鳥類調査回 WHERE 業務コード = ?"))), 0);
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_鳥類調査回"), kProject));
}

}  // namespace
