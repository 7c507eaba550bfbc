// The column names and kinds a database's catalog holds are those of its own
// file, also when another file of the same or a nearly same schema was read
// before in the process, and after the file's schema changed.

#include "DbFixture.h"

#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

namespace {

// What the adapter makes of a statement that names a column in full-width
// digits and orders by it, in a file opened on a workspace of its own.
QString translatedIn(const QString& path)
{
    DbWorkspace ws;
    const auto db = ws.OpenDatabase(path);
    const QString sql = db->Translate(QStringLiteral("SELECT 入力順１, 備考２ FROM T ORDER BY 入力順１"));
    db->Close();
    ws.Close();
    return sql;
}

}  // namespace

TEST(CatalogColumns, EachFileKeepsItsOwnSpellingsAndKinds)
{
    TempFolder tmp;
    const QString numberPath = tmp.file(QStringLiteral("Number.mdb"));
    const QString samePath = tmp.file(QStringLiteral("Same.mdb"));
    const QString textPath = tmp.file(QStringLiteral("Text.mdb"));
    MakeDbFile(numberPath, DbRole::Input, QStringLiteral("CREATE TABLE T (入力順1 INTEGER, 備考2 TEXT(10));"));
    MakeDbFile(samePath, DbRole::Input, QStringLiteral("CREATE TABLE T (入力順1 INTEGER, 備考2 TEXT(10));"));
    // the same tables but for one column's spelling and kind
    MakeDbFile(textPath, DbRole::Input, QStringLiteral("CREATE TABLE T (入力順１ TEXT(10), 備考2 TEXT(10));"));

    const QString number = translatedIn(numberPath);
    EXPECT_TRUE(number.contains(QStringLiteral("入力順1"))) << number.toStdString();
    EXPECT_FALSE(number.contains(QStringLiteral("入力順１"))) << number.toStdString();
    EXPECT_FALSE(number.contains(QStringLiteral("COLLATE"))) << number.toStdString();  // a number orders as a number

    const QString text = translatedIn(textPath);
    EXPECT_TRUE(text.contains(QStringLiteral("入力順１"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("COLLATE JA"))) << text.toStdString();  // a text orders in the Japanese order

    // a file of the same schema reads as the first; opened again, the first still does
    EXPECT_EQ(translatedIn(samePath), number);
    EXPECT_EQ(translatedIn(numberPath), number);
    EXPECT_EQ(translatedIn(textPath), text);
}

TEST(CatalogColumns, AFileWhoseSchemaChangedIsReadAgain)
{
    TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("Changing.mdb"));
    MakeDbFile(path, DbRole::Input, QStringLiteral("CREATE TABLE T (入力順1 INTEGER, 備考2 TEXT(10));"));
    const QString before = translatedIn(path);
    EXPECT_FALSE(before.contains(QStringLiteral("COLLATE"))) << before.toStdString();

    // the table made anew with the columns given, in a workspace of its own
    const auto remakeTable = [&path](const QString& columns) {
        DbWorkspace ws;
        const auto db = ws.OpenDatabase(path);
        db->Execute(QStringLiteral("DROP TABLE T"));
        db->Execute(QStringLiteral("CREATE TABLE T (") + columns + u')');
        db->Close();
        ws.Close();
    };
    // the column becomes a text one under another spelling
    remakeTable(QStringLiteral("入力順１ TEXT(10), 備考２ TEXT(10)"));
    const QString after = translatedIn(path);
    EXPECT_TRUE(after.contains(QStringLiteral("入力順１"))) << after.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("備考２"))) << after.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("COLLATE JA"))) << after.toStdString();

    // and back: the first schema's reading is the same as before
    remakeTable(QStringLiteral("入力順1 INTEGER, 備考2 TEXT(10)"));
    EXPECT_EQ(translatedIn(path), before);
}
