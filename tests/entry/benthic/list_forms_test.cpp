// The name rules of the survey data file set for the benthic code columns.
// (What the input-data list forms carry is tested with the export's reader,
// tests/export/list_print_test.cpp.)

#include "BenthicFixture.h"
#include "platform/db/Database.h"

using namespace fendle;

namespace {

class BenthicListFormTest : public fendle::test::BenthicFixture {};

// The name rules added for the benthic code columns name the masters' rows.
TEST_F(BenthicListFormTest, TheNameRulesOfBenthicCodeColumnsReadExistingMasterColumns)
{
    open(2, false);
    auto rules = db.master().OpenRecordset(QStringLiteral("SELECT e.テーブル名, f.フィールド名1, f.マスタテーブル, f.名称フィールド, f.コードフィールド1 FROM "
                                                         "エクスポートフィールド設定 f INNER JOIN エクスポート設定 e ON e.分類 = f.分類 AND e.TableNo = f.TableNo "
                                                         "WHERE e.底生 = True AND f.マスタテーブル IS NOT NULL"),
                                           kRsReadOnly);
    int n = 0;
    for (; !rules->Eof(); rules->MoveNext(), ++n) {
        const QString table = rules->Fields(0).StrOr(), column = rules->Fields(1).StrOr(), master = rules->Fields(2).StrOr();
        const QString nameColumn = rules->Fields(3).StrOr(), codeColumn = rules->Fields(4).StrOr();
        const auto def = db.input().TableDefinition(table);
        ASSERT_TRUE(def.has_value()) << table.toStdString();
        EXPECT_NE(def->field(column), nullptr) << table.toStdString() << " " << column.toStdString();
        const auto m = db.master().TableDefinition(master);
        ASSERT_TRUE(m.has_value()) << master.toStdString();
        EXPECT_NE(m->field(nameColumn), nullptr) << master.toStdString() << " " << nameColumn.toStdString();
        EXPECT_NE(m->field(codeColumn), nullptr) << master.toStdString() << " " << codeColumn.toStdString();
        EXPECT_GT(vb::CLng(db.master().Scalar(QStringLiteral("SELECT Count(*) FROM [%1]").arg(master))), 0) << master.toStdString();
    }
    EXPECT_GE(n, 18);
}

}  // namespace
