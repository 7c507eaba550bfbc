// Recordsets, fields, transactions, catalog and error numbers of the database layer.

#include "DbFixture.h"
#include "platform/text/Vb.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace fendle;
using namespace fendle::test;

namespace {
// Reads the first field of the rows as text, in the order the recordset delivers them, so that a
// whole column can be compared with a QStringList. Null gets a marker of its own, which keeps it
// apart from an empty text. A query without rows gives an empty list.
QStringList column(Database& db, const QString& sql)
{
    QStringList out;
    auto rs = db.OpenRecordset(sql, kRsReadOnly);
    while (!rs->Eof()) {
        const Value v = rs->Fields(0).Value();
        out << (v.isNull() ? QStringLiteral("<Null>") : vb::CStr(v));
        rs->MoveNext();
    }
    return out;
}
}  // namespace

// Covers both ways a flag reaches the file: an Edit that turns True into 0 in row 1, and an AddNew
// that writes True as -1.
TEST(Recordset, YesNoReadsBooleanAndStoresMinusOne)
{
    SmallSet set;
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_魚 WHERE ID = 1"));
    ASSERT_EQ(rs->Fields(QStringLiteral("確認")).Value().type(), Value::Type::Boolean);
    EXPECT_TRUE(rs->Fields(QStringLiteral("確認")).Bool());
    rs->Edit();
    rs->Fields(QStringLiteral("確認")) = Value(false);
    rs->Update();
    // The fixture has five rows, so this one gets ID 6, which the query at the end asks for.
    rs->AddNew();
    rs->Fields(QStringLiteral("業務コード")) = Value(7);
    rs->Fields(QStringLiteral("確認")) = Value(true);
    rs->Update();
    // Adding 0 turns the column into an expression, so the stored number comes back and not a
    // Boolean.
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT 確認 + 0 FROM T_魚 WHERE ID IN (1, 6)")),
              (QStringList{QStringLiteral("0"), QStringLiteral("-1")}));
}

// The texts of a date column read as date-times in every shape the column
// takes, a text repeated in many rows each time alike, a text that is no
// date as text.
TEST(Recordset, DateTextsReadAlikeInEveryRow)
{
    SmallSet set;
    // Clears the fixture's rows so that the recordset below holds just the eight inserted ones.
    set.input->Execute(QStringLiteral("DELETE FROM T_魚"));
    // Four shapes, listed twice in the same order, so rows i and i + 4 hold the same text. The
    // second half checks that a repeated text reads as it did the first time.
    const QStringList texts = {QStringLiteral("2016/05/10"), QStringLiteral("09:05"),   QStringLiteral("2016-03-31 13:45:10"),
                               QStringLiteral("不明"),       QStringLiteral("2016/05/10"), QStringLiteral("09:05"),
                               QStringLiteral("2016-03-31 13:45:10"), QStringLiteral("不明")};
    for (const QString& t : texts)
        set.input->Execute(QStringLiteral("INSERT INTO T_魚 (業務コード, 更新日) VALUES (1, ?)"), {Value(t)});
    // Indexed by i % 4; the fourth shape, 不明, has no entry because it stays text. A time alone
    // falls on 1899-12-30, day zero of Automation dates, so 09:05 reads as that day at 9:05.
    const QDateTime expected[] = {QDateTime(QDate(2016, 5, 10), QTime(0, 0)), QDateTime(QDate(1899, 12, 30), QTime(9, 5)),
                                  QDateTime(QDate(2016, 3, 31), QTime(13, 45, 10))};
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT 更新日 FROM T_魚 ORDER BY ID"), kRsReadOnly);
    for (int i = 0; i < int(texts.size()); ++i, rs->MoveNext()) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(rs->Eof());
        const Value v = rs->Fields(0).Value();
        // Rows 3 and 7 hold 不明. They must be caught here, since expected[3] would lie past the end
        // of the array.
        if (i % 4 == 3) {
            ASSERT_EQ(v.type(), Value::Type::String);
            EXPECT_EQ(v.rawString(), QStringLiteral("不明"));
        } else {
            ASSERT_EQ(v.type(), Value::Type::Date);
            EXPECT_EQ(v.rawDate(), expected[i % 4]);
        }
        // read twice, alike
        EXPECT_EQ(vb::CStr(rs->Fields(0).Value()), vb::CStr(v));
    }
    // Shows that no ninth row follows: the loop ends by its counter and not by Eof.
    EXPECT_TRUE(rs->Eof());
}

// A field can be asked for by a spelling that differs in letter case or character width, with the
// table's name in front, or by its position counted from 0.
TEST(Recordset, FieldsMatchIgnoringWidthAndCaseInColumnOrder)
{
    SmallSet set;
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_魚 WHERE ID = 3"));
    EXPECT_EQ(rs->Fields(QStringLiteral("入力順１")).Lng(), 3);
    EXPECT_EQ(rs->Fields(QStringLiteral("id")).Lng(), 3);
    // Name() gives the column's own spelling with the half-width 1, not the spelling it was asked
    // by.
    EXPECT_EQ(rs->Fields(QStringLiteral("入力順１")).Name(), QStringLiteral("入力順1"));
    EXPECT_EQ(rs->Fields(2).Name(), QStringLiteral("名前"));
    EXPECT_EQ(rs->FieldCount(), 8);  // the rowid is not a field
    EXPECT_TRUE(rs->HasField(QStringLiteral("T_魚.名前")));
    try {
        // The lookup itself throws, before a value is read, so a misspelled name cannot pass as
        // Null.
        rs->Fields(QStringLiteral("無い列"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), kJetItemNotFound);
    }
}

TEST(Recordset, FieldIndexGivesTheSameAnswerWhenANameIsAskedAgain)
{
    // FieldIndex remembers the spellings it was asked: a second and third
    // ask of each spelling (hit or miss) must answer as the first did, on a
    // read-only recordset (layout from the statement cache) and an updatable one.
    struct Case {
        const char* name;
        // Position counted from 0 in SELECT * order, or -1 when no column matches.
        int index;
    };
    // Ｉｄ is written in full-width letters, and 入力順１ ends in a full-width digit. A table name in
    // front is ignored in either letter case: T_魚.名前 and t_魚.名前 both give 2.
    const Case cases[] = {{"ID", 0},        {"id", 0},        {"Ｉｄ", 0},      {"名前", 2},    {"入力順1", 5},
                          {"入力順１", 5},  {"T_魚.名前", 2}, {"t_魚.名前", 2}, {"無い列", -1}, {"", -1}};
    SmallSet set;
    for (int mode : {kRsReadOnly, kRsDefault}) {
        for (int open = 0; open < 2; ++open) {  // the second read-only open takes the cached layout
            auto rs = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_魚 WHERE ID = 3"), mode);
            // The whole list is asked three times over, so the other spellings come between two
            // asks of the same one.
            for (int ask = 0; ask < 3; ++ask)
                for (const Case& c : cases) {
                    EXPECT_EQ(rs->FieldIndex(QString::fromUtf8(c.name)), c.index) << c.name << " mode " << mode << " ask " << ask;
                    // HasField must agree with FieldIndex for hits and misses alike.
                    EXPECT_EQ(rs->HasField(QString::fromUtf8(c.name)), c.index >= 0) << c.name;
                }
            EXPECT_EQ(rs->Fields(QStringLiteral("入力順１")).Lng(), 3);
        }
    }
    // more spellings than are kept still answer
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_魚 WHERE ID = 3"), kRsReadOnly);
    // Six hundred different misses, x0 to x599. After them ＩＤ, a spelling not in the list above,
    // must still be resolved, and 名前 must keep its position.
    for (int k = 0; k < 600; ++k) EXPECT_EQ(rs->FieldIndex(QStringLiteral("x%1").arg(k)), -1);
    EXPECT_EQ(rs->FieldIndex(QStringLiteral("ＩＤ")), 0);
    EXPECT_EQ(rs->FieldIndex(QStringLiteral("名前")), 2);
}

// The number is fixed at AddNew and not at Update, so callers can use the new ID in related rows
// before the row is stored.
TEST(Recordset, AutoNumberReadableAfterAddNewAndNeverReused)
{
    SmallSet set;
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_魚"));
    rs->AddNew();
    const int32_t id = rs->Fields(QStringLiteral("ID")).Lng();
    EXPECT_EQ(id, 6);
    // RowId answers for the pending row as well, with the same number as its ID.
    EXPECT_EQ(rs->RowId(), 6);
    rs->Fields(QStringLiteral("業務コード")) = Value(3);
    rs->Fields(QStringLiteral("名前")) = Value(QStringLiteral("ナマズ"));
    rs->Update();
    EXPECT_EQ(rs->LastModified(), 6);
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT 名前 FROM T_魚 WHERE ID = 6")), QStringList{QStringLiteral("ナマズ")});
    // a second AddNew before the first is stored gets its own number
    auto other = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_魚 WHERE ID = 0"));
    // Both recordsets have a row pending at once: this one takes 7 and other takes 8, although
    // neither is stored yet.
    rs->AddNew();
    other->AddNew();
    EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Lng(), 7);
    EXPECT_EQ(other->Fields(QStringLiteral("ID")).Lng(), 8);
    // Gives up number 7. The row with 8 is stored afterwards under its own number, so a gap
    // remains.
    rs->CancelUpdate();
    other->Fields(QStringLiteral("業務コード")) = Value(3);
    other->Update();
    // deleting the highest row does not hand its number out again
    set.input->Execute(QStringLiteral("DELETE * FROM T_魚 WHERE ID = 8"));
    // A bare table name opens the table. The highest stored ID is now 6, so a rule of highest plus
    // one would hand out 7 again.
    auto again = set.input->OpenRecordset(QStringLiteral("T_魚"));
    again->AddNew();
    // Asks for at least 9 and not exactly 9: the promise is that numbers are not reused, not that
    // they follow without gaps.
    EXPECT_GE(again->Fields(QStringLiteral("ID")).Lng(), 9);
    EXPECT_TRUE(again->Fields(QStringLiteral("ID")).Attributes() & dbAutoIncrField);
}

TEST(Recordset, InsertionOrderWithoutOrderBy)
{
    SmallSet set;
    // the index on 名前 would return name order; the recordset keeps insertion order
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT ID FROM T_魚 WHERE 名前 >= ''")),
              (QStringList{"1", "2", "3", "4", "5"}));
    // A second condition on 業務コード must not change the order either: the rows with code 1 are 1, 2
    // and 4.
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT ID FROM T_魚 WHERE 名前 >= '' AND 業務コード = 1"));
    QStringList ids;
    while (!rs->Eof()) {
        ids << QString::number(rs->Fields(0).Lng());
        rs->MoveNext();
    }
    EXPECT_EQ(ids, (QStringList{"1", "2", "4"}));
}

TEST(Recordset, NavigationAndCounts)
{
    SmallSet set;
    // No row has ID -1. An empty recordset is at both ends at once, has no current row to read and
    // cannot be moved to a first row.
    auto empty = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_魚 WHERE ID = -1"));
    EXPECT_TRUE(empty->Eof());
    EXPECT_TRUE(empty->Bof());
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_THROW(empty->MoveFirst(), DbError);
    EXPECT_THROW(empty->Fields(0).Value(), DbError);

    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT ID FROM T_魚"));
    // The count is complete right after opening, with no MoveLast needed first.
    EXPECT_EQ(rs->RecordCount(), 5);
    rs->MoveLast();
    EXPECT_EQ(rs->Fields(0).Lng(), 5);
    rs->MovePrevious();
    EXPECT_EQ(rs->Fields(0).Lng(), 4);
    rs->MoveFirst();
    // Stepping back from the first row reaches Bof without an error; one more step back throws.
    // MoveNext from Bof then lands on the first row.
    rs->MovePrevious();
    EXPECT_TRUE(rs->Bof());
    EXPECT_THROW(rs->MovePrevious(), DbError);
    rs->MoveNext();
    EXPECT_EQ(rs->Fields(0).Lng(), 1);
    // Move counts from the current row: 1 plus 3 gives row 4, and 4 minus 2 gives row 2. Going
    // past the end, as with 10, stops at Eof and does not throw.
    rs->Move(3);
    EXPECT_EQ(rs->Fields(0).Lng(), 4);
    rs->Move(-2);
    EXPECT_EQ(rs->Fields(0).Lng(), 2);
    rs->Move(10);
    EXPECT_TRUE(rs->Eof());
    // Works from Eof too, since it looks for the row by its id and not from the current position.
    // An id that is not in the recordset gives false.
    EXPECT_TRUE(rs->MoveToRowId(3));
    EXPECT_EQ(rs->Fields(0).Lng(), 3);
    EXPECT_FALSE(rs->MoveToRowId(99));
}

// The criteria are Jet conditions without the word WHERE, read by the same rules as whole
// statements: text ignores case, names ignore width, and ? takes a bound value.
TEST(Recordset, FindFirstAndFindNextWithJetCriteria)
{
    SmallSet set;
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_魚"));
    rs->FindFirst(QStringLiteral("業務コード = 2"));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->Fields(QStringLiteral("名前")).Str(), QStringLiteral("オイカワ"));
    // Goes on after the current row: オイカワ in row 3, then コイ in row 5, then NoMatch.
    rs->FindNext(QStringLiteral("業務コード = 2"));
    EXPECT_EQ(rs->Fields(QStringLiteral("名前")).Str(), QStringLiteral("コイ"));
    rs->FindNext(QStringLiteral("業務コード = 2"));
    EXPECT_TRUE(rs->NoMatch());
    // 'B' finds the b stored in row 2.
    rs->FindFirst(QStringLiteral("備考 = 'B' AND 確認 = False"));
    EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Lng(), 2);
    // Row 3 has 入力順1 = 3 and a Null in 数, so it fails both conditions, and row 4 is the first to
    // pass.
    rs->FindFirst(QStringLiteral("入力順１ > ? AND Not 数 Is Null"), {Value(3)});
    EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Lng(), 4);
    // ウグイ, オイカワ and コイ contain イ; the last of them is row 5.
    rs->FindLast(QStringLiteral("名前 Like '*イ*'"));
    EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Lng(), 5);
    // unsaved values of the recordset are what FindFirst sees
    rs->MoveFirst();
    rs->Edit();
    rs->Fields(QStringLiteral("名前")) = Value(QStringLiteral("シラウオ"));
    rs->Update();
    // Puts the position behind the row sought, so the search has to begin at the first row and not
    // at the current one.
    rs->MoveLast();
    rs->FindFirst(QStringLiteral("名前 = 'シラウオ'"));
    EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Lng(), 1);
}

// Row 3 is used because its 数 is Null. Strict reads and assignments throw at the call itself:
// VbError for a conversion or range, DbError for a text too long for its column or a write without
// Edit.
TEST(Recordset, StrictReadsFailOnNullAndRanges)
{
    SmallSet set;
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_魚 WHERE ID = 3"));
    try {
        rs->Fields(QStringLiteral("数")).Lng();
        FAIL() << "no error on Null";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), kErrInvalidNull);
    }
    // The variant with a default takes the same Null without an error.
    EXPECT_EQ(rs->Fields(QStringLiteral("数")).LngOr(-1), -1);
    EXPECT_EQ(rs->Fields(QStringLiteral("入力順1")).Value().type(), Value::Type::Integer);
    rs->Edit();
    // a 16-bit column refuses a value beyond 32767; a 32-bit one takes it
    EXPECT_THROW(rs->Fields(QStringLiteral("入力順1")) = Value(40000), VbError);
    rs->Fields(QStringLiteral("数")) = Value(70000);
    EXPECT_THROW(rs->Fields(QStringLiteral("数")) = Value(QStringLiteral("abc")), VbError);
    EXPECT_THROW(rs->Fields(QStringLiteral("備考")) = Value(QString(21, u'x')), DbError);
    // The refused assignments left the edit open and the accepted 70000 in place, so this Update
    // still stores it.
    rs->Update();
    EXPECT_EQ(rs->Fields(QStringLiteral("数")).Lng(), 70000);
    EXPECT_THROW(rs->Fields(QStringLiteral("数")).Int(), VbError);  // 16-bit read of a 32-bit value
    // Update has ended the edit, so a further assignment needs a new Edit.
    EXPECT_THROW(rs->Fields(QStringLiteral("数")) = Value(1), DbError);  // no Edit
}

TEST(Recordset, WalkEditAddAtEndDeleteTheRest)
{
    SmallSet set;
    set.input->Execute(QStringLiteral("INSERT INTO T_区 (業務コード, 区名) VALUES (9, 'x'), (9, 'y'), (9, 'z')"));
    // Fits the stored rows to target: overwrites rows while there are some, adds rows when they
    // run out, and deletes what is left over. The returned ids are those of the overwritten rows;
    // added rows are not among them.
    const auto save = [&](const QStringList& target) {
        auto rs = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_区 WHERE 業務コード = ?"), kRsDefault, {9});
        QList<qint64> kept;
        for (const QString& name : target) {
            if (!rs->Eof()) {
                rs->Edit();
                rs->Fields(QStringLiteral("区名")) = Value(name);
                rs->Update();
                kept << rs->RowId();
                // Added rows need no such step: they leave the position at Eof, so the next name
                // is added as well.
                rs->MoveNext();
            } else {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(9);
                rs->Fields(QStringLiteral("区名")) = Value(name);
                rs->Update();
                EXPECT_TRUE(rs->Eof());  // adding at the end leaves the position at EOF
            }
        }
        // When target is the shorter list, the position is on the first row not overwritten. The
        // deleted row stays current, so MoveNext is needed to reach the next one.
        while (!rs->Eof()) {
            rs->Delete();
            rs->MoveNext();
        }
        return kept;
    };
    const auto rowidsBefore = column(*set.input, QStringLiteral("SELECT rowid FROM T_区 WHERE 業務コード = 9"));
    // x and y become p and q, and z is deleted.
    save({QStringLiteral("p"), QStringLiteral("q")});
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT 区名 FROM T_区 WHERE 業務コード = 9")),
              (QStringList{"p", "q"}));
    // The two remaining rows keep their rowids, which shows that they were changed in place and
    // not deleted and added again.
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT rowid FROM T_区 WHERE 業務コード = 9")), rowidsBefore.mid(0, 2));
    // Now p and q are overwritten and r and s are added at the end.
    save({QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r"), QStringLiteral("s")});
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT 区名 FROM T_区 WHERE 業務コード = 9")),
              (QStringList{"p", "q", "r", "s"}));
    // The fixture's three rows and the four with code 9.
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT Count(*) FROM T_区")), QStringList{"7"});
}

// A row added or changed keeps in the recordset the texts just written to
// the file: each text in its own field (an Edit rebinds only what it
// changed), an empty text as empty, a date as a date, and after an Update
// the file refused, the texts of the Update that followed.
TEST(Recordset, RowsKeepTheTextsTheirUpdateWrote)
{
    SmallSet set;
    // No row has code 3 yet, so what the recordset shows later comes from its own AddNew and Edit
    // and not from the query.
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_魚 WHERE 業務コード = 3"));
    const QDateTime when(QDate(2016, 5, 10), QTime(9, 5));
    rs->AddNew();
    rs->Fields(QStringLiteral("業務コード")) = Value(3);
    rs->Fields(QStringLiteral("名前")) = Value(QStringLiteral("ヤマメ"));
    rs->Fields(QStringLiteral("備考")) = Value(QStringLiteral("一番目"));
    rs->Fields(QStringLiteral("更新日")) = Value(when);
    rs->Update();
    rs->AddNew();
    rs->Fields(QStringLiteral("業務コード")) = Value(3);
    rs->Fields(QStringLiteral("名前")) = Value(QStringLiteral("イワナ"));
    rs->Fields(QStringLiteral("備考")) = Value(QString(QLatin1String("")));
    rs->Update();
    rs->MoveFirst();
    rs->Edit();
    // Changes 備考 alone; 名前 and 更新日 of this row must keep the texts written when it was added.
    rs->Fields(QStringLiteral("備考")) = Value(QStringLiteral("変更"));
    rs->Update();

    // Reads the current row from the recordset, without asking the file again. A date that came
    // back as plain text would show in another format than ISO and fail the comparison.
    const auto row = [&] {
        const Value date = rs->Fields(QStringLiteral("更新日")).Value();
        return QStringList{rs->Fields(QStringLiteral("名前")).Str(), rs->Fields(QStringLiteral("備考")).StrOr(QStringLiteral("<Null>")),
                           date.isDate() ? date.rawDate().toString(Qt::ISODate) : (date.isNull() ? QString() : vb::CStr(date))};
    };
    rs->MoveFirst();
    EXPECT_EQ(row(), (QStringList{QStringLiteral("ヤマメ"), QStringLiteral("変更"), when.toString(Qt::ISODate)}));
    rs->MoveNext();
    EXPECT_EQ(row(), (QStringList{QStringLiteral("イワナ"), QString(), QString()}));
    EXPECT_FALSE(rs->Fields(QStringLiteral("備考")).IsNull());
    // Looks at the file itself. In SQLite, || with a Null operand gives Null, so 更新日 goes through
    // Coalesce, and typeof tells an empty text from a Null.
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT 名前 || '|' || 備考 || '|' || typeof(備考) || '|' || "
                                                "Coalesce(更新日, 'Null') FROM T_魚 WHERE 業務コード = 3 ORDER BY ID")),
              (QStringList{QStringLiteral("ヤマメ|変更|text|2016-05-10 09:05:00"), QStringLiteral("イワナ||text|Null")}));

    auto keys = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_キー"));
    keys->AddNew();
    keys->Fields(QStringLiteral("コード")) = Value(1);  // taken
    keys->Fields(QStringLiteral("名")) = Value(QStringLiteral("先の名"));
    // The refused Update leaves the new row pending, so its fields can be set again and Update
    // repeated without a second AddNew.
    EXPECT_THROW(keys->Update(), DbError);
    keys->Fields(QStringLiteral("コード")) = Value(2);
    keys->Fields(QStringLiteral("名")) = Value(QStringLiteral("後の名"));
    keys->Update();
    // One row from the fixture and one from the second attempt; the refused attempt left none
    // behind.
    ASSERT_EQ(keys->RecordCount(), 2);
    keys->MoveLast();
    EXPECT_EQ(keys->Fields(QStringLiteral("名")).Str(), QStringLiteral("後の名"));
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT 名 FROM T_キー ORDER BY コード")),
              (QStringList{QStringLiteral("a"), QStringLiteral("後の名")}));
}

// The two rows agree in both columns, so a delete that searched by values would remove both. The
// row's own identity has to be used.
TEST(Recordset, DeleteRemovesExactlyOneOfTwoEqualRows)
{
    SmallSet set;
    set.input->Execute(QStringLiteral("INSERT INTO T_区 VALUES (8, '同じ'), (8, '同じ')"));
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_区 WHERE 業務コード = 8"));
    ASSERT_EQ(rs->RecordCount(), 2);
    rs->Delete();
    EXPECT_THROW(rs->Fields(0).Value(), DbError);  // the deleted row stays current until a move
    rs->MoveNext();
    EXPECT_FALSE(rs->Eof());
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT Count(*) FROM T_区 WHERE 業務コード = 8")), QStringList{"1"});
}

TEST(Recordset, ReadOnlyAndJoinRecordsetsRefuseWrites)
{
    SmallSet set;
    auto ro = set.input->OpenRecordset(QStringLiteral("T_魚"), kRsReadOnly);
    EXPECT_FALSE(ro->Updatable());
    EXPECT_THROW(ro->AddNew(), DbError);
    // Opened without the read-only mode; the join alone makes the recordset refuse writes.
    auto join = set.input->OpenRecordset(
        QStringLiteral("SELECT T_魚.名前, M_分野.分野名 FROM T_魚 INNER JOIN M_分野 ON T_魚.業務コード = M_分野.分野コード"));
    EXPECT_FALSE(join->Updatable());
    try {
        join->Edit();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), kJetReadOnly);
    }
    // modes 2 and 3 open updatable recordsets
    EXPECT_TRUE(set.input->OpenRecordset(QStringLiteral("T_区"), kRsDenyReadWrite)->Updatable());
    EXPECT_TRUE(set.input->OpenRecordset(QStringLiteral("T_区"), kRsPessimistic)->Updatable());
}

// A transaction belongs to the workspace and covers both open files. BeginTrans can be nested, and
// an inner CommitTrans is final only once the outermost level commits.
TEST(Transactions, NestedRolledBackByOuterAcrossTwoFiles)
{
    SmallSet set;
    set.ws->BeginTrans();
    set.input->Execute(QStringLiteral("INSERT INTO T_区 VALUES (5, '入力側')"));
    set.ws->BeginTrans();
    set.master->Execute(QStringLiteral("INSERT INTO M_分野 VALUES (3, '植物')"));
    // Ends the inner level, so the depth goes from 2 to 1. The row in the master database can
    // still be undone by the outer Rollback.
    set.ws->CommitTrans();
    EXPECT_EQ(set.ws->TransactionDepth(), 1);
    set.ws->Rollback();
    EXPECT_EQ(set.ws->TransactionDepth(), 0);
    // Both files are back at the fixture's counts, 3 and 2.
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT Count(*) FROM T_区")), QStringList{"3"});
    EXPECT_EQ(column(*set.master, QStringLiteral("SELECT Count(*) FROM M_分野")), QStringList{"2"});
    // an inner rollback undoes only the inner level
    set.ws->BeginTrans();
    set.input->Execute(QStringLiteral("INSERT INTO T_区 VALUES (5, '残る')"));
    set.ws->BeginTrans();
    set.master->Execute(QStringLiteral("INSERT INTO M_分野 VALUES (3, '消える')"));
    // Undoes the row in master. The outer level stays open with its row 残る, which the following
    // commit stores.
    set.ws->Rollback();
    set.ws->CommitTrans();
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT Count(*) FROM T_区")), QStringList{"4"});
    EXPECT_EQ(column(*set.master, QStringLiteral("SELECT Count(*) FROM M_分野")), QStringList{"2"});
    // a commit across both files is seen by a separate workspace
    set.ws->BeginTrans();
    set.input->Execute(QStringLiteral("INSERT INTO T_区 VALUES (6, 'b')"));
    set.master->Execute(QStringLiteral("INSERT INTO M_分野 VALUES (4, 'c')"));
    set.ws->CommitTrans();
    // A workspace of its own reads what is stored in the file, so the count 3, two from the
    // fixture and one new, proves the commit.
    DbWorkspace other;
    auto m = other.OpenDatabase(set.masterPath);
    EXPECT_EQ(column(*m, QStringLiteral("SELECT Count(*) FROM M_分野")), QStringList{"3"});
    // No transaction is open here, and a commit without one throws.
    EXPECT_THROW(set.ws->CommitTrans(), DbError);
}

TEST(Catalog, TablesViewsAndFieldDefinitions)
{
    SmallSet set;
    // The list covers linked tables of the other database too; with false as the argument they are
    // left out.
    const QStringList tables = set.input->TableNames();
    EXPECT_TRUE(tables.contains(QStringLiteral("T_魚")));
    EXPECT_TRUE(tables.contains(QStringLiteral("M_分野")));  // linked
    EXPECT_FALSE(set.input->TableNames(false).contains(QStringLiteral("M_分野")));
    EXPECT_FALSE(tables.contains(QStringLiteral("_fendle_linked_views")));
    EXPECT_TRUE(set.input->ViewNames().contains(QStringLiteral("Q_一の魚")));
    // Views count as existing tables, and the name matches in either letter case.
    EXPECT_TRUE(set.input->TableExists(QStringLiteral("q_一の魚")));
    EXPECT_TRUE(set.input->TableExists(QStringLiteral("Q_魚分野")));  // linked saved query
    // The link goes one way: the input database shows tables of the master, not the reverse.
    EXPECT_FALSE(set.master->TableExists(QStringLiteral("T_魚")));
    EXPECT_FALSE(set.input->TableExists(QStringLiteral("T_無い")));
    const auto def = set.input->TableDefinition(QStringLiteral("T_魚"));
    ASSERT_TRUE(def.has_value());
    // The result of field() is dereferenced without a check, so the names asked here must exist in
    // T_魚.
    const auto type = [&](const char* n) { return def->field(QString::fromUtf8(n))->type; };
    EXPECT_EQ(type("ID"), dbLong);
    // attributes is a set of bits, so the flag is tested with & and not by equality.
    EXPECT_TRUE(def->field(QStringLiteral("ID"))->attributes & dbAutoIncrField);
    EXPECT_FALSE(def->field(QStringLiteral("数"))->attributes & dbAutoIncrField);
    EXPECT_EQ(type("確認"), dbBoolean);
    EXPECT_EQ(type("入力順１"), dbInteger);
    EXPECT_EQ(type("名前"), dbText);
    EXPECT_EQ(def->field(QStringLiteral("名前"))->size, 50);
    EXPECT_EQ(type("更新日"), dbDate);
    EXPECT_TRUE(def->field(QStringLiteral("業務コード"))->required);
    // Returns the stored spelling for a name given in another case or width. A text that is not a
    // table's name throws instead of coming back.
    EXPECT_EQ(set.input->CheckedColumnName(QStringLiteral("t_魚"), QStringLiteral("入力順１")), QStringLiteral("入力順1"));
    EXPECT_THROW(set.input->CheckedTableName(QStringLiteral("x; DROP TABLE T_魚")), DbError);
}

TEST(Errors, EngineErrorsMapToJetNumbers)
{
    SmallSet set;
    // Runs f and gives the number of the DbError it threw, or 0 when it threw none. The 0 is
    // written as 0L because both returns of the lambda must have the same type.
    const auto number = [](auto f) {
        try {
            f();
        } catch (const DbError& e) {
            return e.number();
        }
        return 0L;
    };
    EXPECT_EQ(number([&] { set.input->Execute(QStringLiteral("INSERT INTO T_キー VALUES (1, 'b')")); }), kJetDuplicateKey);
    // Leaves out the key column コード, which does not accept Null.
    EXPECT_EQ(number([&] { set.input->Execute(QStringLiteral("INSERT INTO T_キー (名) VALUES ('b')")); }), kJetNullNotAllowed);
    EXPECT_EQ(number([&] { set.ws->OpenDatabase(set.tmp.file(QStringLiteral("無い.mdb"))); }), kJetFileNotFound);
    {
        // The inner block closes the file, so its 4096 bytes are written before it is opened as a
        // database.
        QFile f(set.tmp.file(QStringLiteral("text.mdb")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    EXPECT_EQ(number([&] { DbWorkspace w; w.OpenDatabase(set.tmp.file(QStringLiteral("text.mdb"))); }),
              kJetUnrecognizedFormat);
    // The same answer is expected from the workspace that already has databases open as from the
    // fresh one above.
    EXPECT_EQ(number([&] { set.ws->OpenDatabase(set.tmp.file(QStringLiteral("text.mdb"))); }), kJetUnrecognizedFormat);
    // another program holds the file locked: busy after the timeout
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(set.inputPath.toUtf8().constData(), &other), SQLITE_OK);
    // An exclusive SQLite transaction on a second connection keeps the recordset below from
    // reading.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // A short wait, so that the test soon gets its error.
    set.ws->SetBusyTimeout(50);
    EXPECT_EQ(number([&] { set.input->OpenRecordset(QStringLiteral("T_区")); }), kJetBusy);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Once the lock is gone, the same database object works again without being reopened.
    EXPECT_EQ(set.input->OpenRecordset(QStringLiteral("T_区"))->RecordCount(), 3);
    // the error collection holds the last error
    ASSERT_FALSE(DbEngineErrors().isEmpty());
}

TEST(Compaction, SurvivesFailureBetweenCopyAndRename)
{
    SmallSet set;
    set.input->Execute(QStringLiteral("DELETE * FROM T_区"));
    // Both databases and the workspace are closed first, so the bytes read below are the final
    // state of the file.
    set.input->Close();
    set.master->Close();
    set.ws->Close();
    QFile in(set.inputPath);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray before = in.readAll();
    in.close();
    QString seenTemp;
    // The hook runs once the copy is written and before it takes the database's place. Returning
    // false makes the compaction stop there.
    SetCompactHookForTest([&](const QString& t) {
        seenTemp = t;
        EXPECT_GT(QFileInfo(t).size(), 0);  // the copy is complete before the rename
        return false;
    });
    ErrInfo err;
    EXPECT_FALSE(CompactDatabaseFile(set.inputPath, &err));
    // Takes the hook out again: it would make the second compaction fail too, and it refers to
    // seenTemp, which ends with this test.
    SetCompactHookForTest({});
    // beside the database, under a temporary's name of its own
    EXPECT_EQ(QFileInfo(seenTemp).absolutePath(), QFileInfo(set.inputPath).absolutePath());
    EXPECT_TRUE(QFileInfo(seenTemp).fileName().startsWith(u'.' + QFileInfo(set.inputPath).fileName() + QStringLiteral(".saving-")))
        << seenTemp.toStdString();
    // A failed run removes its copy and leaves the database as it was, byte for byte.
    EXPECT_FALSE(QFile::exists(seenTemp));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), before);
    in.close();
    // a temporary file left over from a run cut off earlier goes; then it succeeds
    const QString left = QFileInfo(set.inputPath).absolutePath() + QStringLiteral("/.") + QFileInfo(set.inputPath).fileName() + QStringLiteral(".saving-1ef7");
    {
        QFile f(left);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left over");
    }
    EXPECT_TRUE(CompactDatabaseFile(set.inputPath, &err)) << err.description.toStdString();
    EXPECT_FALSE(QFile::exists(left));
    DbWorkspace ws;
    auto db = ws.OpenDatabase(set.inputPath);
    // The role is kept by the compacted file, not just its tables.
    EXPECT_EQ(db->Role(), DbRole::Input);
    EXPECT_EQ(column(*db, QStringLiteral("SELECT Count(*) FROM T_魚")), QStringList{"5"});
}

TEST(Catalog, FilesWithoutRoleAreKnownByTheirStandardNames)
{
    TempFolder tmp;
    // The role is Unknown, so the name Input.mdb is what decides. Mokuroku.mdb lies in the same
    // folder, where its table 目録 is found and linked.
    MakeDbFile(tmp.file(QStringLiteral("Input.mdb")), DbRole::Unknown, QStringLiteral("CREATE TABLE T_a (x INTEGER);"));
    MakeDbFile(tmp.file(QStringLiteral("Mokuroku.mdb")), DbRole::Unknown,
               QStringLiteral("CREATE TABLE 目録 (種コード INTEGER, 種名 TEXT(50)); INSERT INTO 目録 VALUES (1, 'アユ');"));
    DbWorkspace ws;
    auto in = ws.OpenDatabase(tmp.file(QStringLiteral("Input.mdb")));
    EXPECT_EQ(in->Role(), DbRole::Input);
    EXPECT_TRUE(in->TableExists(QStringLiteral("目録")));
    EXPECT_EQ(in->Scalar(QStringLiteral("SELECT 種名 FROM 目録 WHERE 種コード = 1")), Value(QStringLiteral("アユ")));
    // a missing linked file (no Master.mdb here) only leaves its tables out
    EXPECT_FALSE(in->TableExists(QStringLiteral("M_分野")));
}

TEST(Recordset, AutoNumberIsClaimedAtAddNewAgainstOtherPrograms)
{
    SmallSet set;
    // Selects no row; an empty recordset is enough for AddNew.
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_魚 WHERE ID = 0"));
    rs->AddNew();
    EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Lng(), 6);
    // another program adds a row meanwhile: it gets the next number, not ours
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(set.inputPath.toUtf8().constData(), &other), SQLITE_OK);
    // Goes through plain SQLite, past this layer. It succeeds while our row is still pending, so
    // AddNew does not keep the file locked.
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO T_魚 (業務コード) VALUES (9)", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_last_insert_rowid(other), 7);
    sqlite3_close(other);
    rs->Fields(QStringLiteral("業務コード")) = Value(8);
    rs->Update();
    // Our row is stored later but under 6, the number it claimed; the other program's row keeps 7.
    EXPECT_EQ(column(*set.input, QStringLiteral("SELECT 業務コード FROM T_魚 WHERE ID IN (6, 7)")), (QStringList{"8", "9"}));
}

// Rows enough to fill several storage blocks of cells and of texts: repeated
// short names, unique texts, empty texts, Nulls and texts longer than a block
// all read back as stored, forwards and backwards, while recordsets opened
// and closed beside it take and give back storage.
TEST(Recordset, LargeRecordsetsKeepEveryValueWhileOthersComeAndGo)
{
    SmallSet set;
    constexpr int kRows = 12000;
    const auto nameOf = [](int i) { return QStringLiteral("名前%1").arg(i % 7); };
    // The length test comes first: row 999 gets 20999 characters. Other rows repeat their text one
    // to five times, so that lengths vary from row to row.
    const auto noteOf = [](int i) -> QString {
        if (i % 1000 == 999) return QString(20000 + i, QChar(u'長'));  // longer than a storage block
        if (i % 10 == 3) return QString();                             // stored as an empty text
        return QStringLiteral("備考-%1-").arg(i).repeated(1 + i % 5);
    };
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(set.inputPath.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // The BEGIN at the end puts the 12000 inserts into one transaction, which spares a commit
        // for each row.
        sqlite3_exec(raw, "CREATE TABLE T_多 (ID INTEGER PRIMARY KEY, 名 TEXT(50), 備考 MEMO, 数 INTEGER); BEGIN", nullptr, nullptr,
                     nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw, "INSERT INTO T_多 VALUES (?1, ?2, ?3, ?4)", -1, &s, nullptr);
        for (int i = 0; i < kRows; ++i) {
            const QByteArray name = nameOf(i).toUtf8(), note = noteOf(i).toUtf8();
            sqlite3_bind_int(s, 1, i + 1);
            // SQLITE_TRANSIENT makes SQLite copy the bytes, so the binding does not depend on the
            // lifetime of name and note.
            sqlite3_bind_text(s, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 3, note.constData(), int(note.size()), SQLITE_TRANSIENT);
            if (i % 10 == 7) sqlite3_bind_null(s, 4);
            else sqlite3_bind_int(s, 4, i * 3);
            ASSERT_EQ(sqlite3_step(s), SQLITE_DONE);
            // The statement must be reset before values can be bound for the next row.
            sqlite3_reset(s);
        }
        // The statement has to be finalized before sqlite3_close, which refuses to close a
        // connection that still has one.
        sqlite3_finalize(s);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    DbWorkspace ws;
    auto db = ws.OpenDatabase(set.inputPath);
    // Row i holds ID i + 1 and i * 3 in 数, or Null when i ends in 7. A failed ASSERT leaves this
    // lambda but not the test, and the trace names the row.
    const auto checkRow = [&](Recordset& rs, int i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rs.Fields(0).Lng(), i + 1);
        EXPECT_EQ(rs.Fields(1).Str(), nameOf(i));
        EXPECT_FALSE(rs.Fields(2).IsNull());
        EXPECT_EQ(rs.Fields(2).Str(), noteOf(i));
        EXPECT_EQ(rs.Fields(3).IsNull(), i % 10 == 7);
        if (i % 10 != 7) EXPECT_EQ(rs.Fields(3).Lng(), i * 3);
    };
    const QString sql = QStringLiteral("SELECT ID, 名, 備考, 数 FROM T_多 ORDER BY ID");
    auto first = db->OpenRecordset(sql, kRsReadOnly);
    // Opened while first still holds its rows, and kept open across its closing, so kept must not
    // depend on storage that first gives back.
    auto kept = db->OpenRecordset(sql);
    ASSERT_EQ(kept->RecordCount(), kRows);
    first->Close();
    auto after = db->OpenRecordset(sql, kRsReadOnly);  // takes the storage the closed one gave back
    for (int i = 0; !kept->Eof(); ++i, kept->MoveNext()) checkRow(*kept, i);
    // The same rows backwards, from 11999 down to 0, while after still holds storage of its own.
    kept->MoveLast();
    for (int i = kRows - 1; !kept->Bof(); --i, kept->MovePrevious()) checkRow(*kept, i);
    after.reset();

    // An edited text is read back, and a requery reads the stored rows again.
    ASSERT_TRUE(kept->MoveToRowId(5001));
    kept->Edit();
    kept->Fields(1) = Value(QStringLiteral("直した名前"));
    kept->Fields(2) = Value(QStringLiteral("短い"));
    kept->Update();
    EXPECT_EQ(kept->Fields(1).Str(), QStringLiteral("直した名前"));
    EXPECT_EQ(kept->Fields(2).Str(), QStringLiteral("短い"));
    // The position is looked up again by row id afterwards, and the edited name must now come from
    // the file.
    kept->Requery();
    ASSERT_TRUE(kept->MoveToRowId(5001));
    EXPECT_EQ(kept->Fields(1).Str(), QStringLiteral("直した名前"));
    ASSERT_TRUE(kept->MoveToRowId(5000));
    // The neighbour of the edited row, with i = 4999, has one of the long texts, 24999 characters;
    // the edit next to it must not have touched it.
    checkRow(*kept, 4999);
    kept->MoveLast();
    checkRow(*kept, kRows - 1);
}
