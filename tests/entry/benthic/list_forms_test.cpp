// The input-data list forms of the benthic district, round and spot tables:
// a field for every column a row keeps, in every record of a page, and a
// name field beside each code column the export names from its master
// (the names the printed list takes from the survey data file set).

#include "BenthicFixture.h"
#include "foundation/ListPrint.h"
#include "platform/db/Database.h"
#include "platform/print/FedForm.h"

using namespace fendle;

namespace {

class BenthicListFormTest : public fendle::test::BenthicFixture {};

TEST_F(BenthicListFormTest, EveryStoredColumnHasAFieldAndEveryNamedCodeItsName)
{
    open(2, false);
    for (const QString& table : {QStringLiteral("T_底生調査地区"), QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所")}) {
        QString file;
        const int perPage = FormForTable(table, file);
        ASSERT_GT(perPage, 0) << table.toStdString();
        print::FedForm form;
        QString why;
        ASSERT_TRUE(print::LoadFedForm(QStringLiteral(FENDLE_SOURCE_DIR "/data/forms/") + file, form, &why)) << why.toStdString();
        // The code columns the export names from a master (in the river edition).
        QStringList named;
        auto rules = db.master().OpenRecordset(QStringLiteral("SELECT f.フィールド名1 FROM エクスポートフィールド設定 f INNER JOIN エクスポート設定 e "
                                                             "ON e.分類 = f.分類 AND e.TableNo = f.TableNo WHERE e.テーブル名 = ? AND e.河川 = True "
                                                             "AND f.マスタテーブル IS NOT NULL"),
                                               kRsReadOnly, {Value(table)});
        for (; !rules->Eof(); rules->MoveNext()) named << rules->Fields(0).StrOr();
        rules.reset();
        EXPECT_GE(named.size(), 2) << table.toStdString();
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 0 = 1"), kRsReadOnly);
        for (const FieldInfo& f : rs->FieldInfos()) {
            if (f.name == QStringLiteral("業務コード")) continue;
            const QString name = PrintFieldName(f.name);
            for (int record : {1, perPage}) {
                EXPECT_NE(form.field(name + QStringLiteral("_%1").arg(record)), nullptr) << file.toStdString() << " " << f.name.toStdString();
                if (named.contains(f.name)) {
                    EXPECT_NE(form.field(name + QStringLiteral("M_%1").arg(record)), nullptr) << file.toStdString() << " " << f.name.toStdString();
                }
            }
        }
        const QSizeF page = form.pageSizeMm();
        for (const print::FedItem& item : form.items) {
            EXPECT_LE(item.box.bottom(), page.height()) << file.toStdString() << " " << item.text.toStdString();
            EXPECT_LE(item.box.right(), page.width()) << file.toStdString() << " " << item.text.toStdString();
        }
    }
}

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
