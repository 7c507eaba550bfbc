#pragma once
// The Jet SQL adapter: a tokenizer and a token-level rewriter that turns the
// Jet dialect the program writes into SQLite SQL. Statements are never
// rewritten by text patterns; a statement the adapter cannot read raises
// DbError 3075 with the reason, never a silently different query.

#include "platform/db/Database.h"

#include <functional>
#include <vector>

namespace fendle::jetsql {

enum class Tok { Ident, String, Number, Date, Param, Op, LParen, RParen, Comma, Dot, Semicolon };

struct Token {
    Tok kind;
    QString text;            // Ident: the name (brackets removed); String: content; others: as written
    bool bracketed = false;  // [name] or `name`
    int pos = 0;             // offset in the statement
};

// Splits a statement into tokens; blanks are optional between tokens
// ("SELECT*", "12AND", "''OR"). Raises 3075 on an unterminated string,
// bracket or date literal and on characters that belong to no token.
std::vector<Token> Tokenize(const QString& sql);

// Name resolution for one database.
struct NameScope {
    // Canonical spelling of a column, table or view name given its DbNameKey; "" when unknown.
    std::function<QString(const QString& key)> canonical;
    // True when tables or views spell that name key in more than one way
    // ("入力順1" in one, "入力順１" in another): a column of that key is then
    // written as the table it belongs to spells it (columnOf).
    std::function<bool(const QString& key)> spelledSeveralWays;
    // The spelling of a column (by DbNameKey) in a table or view (canonical
    // name); "" when it has no such column.
    std::function<QString(const QString& table, const QString& columnKey)> columnOf;
    // Schema-qualified reference ("\"s1\".\"T\"") of a table or view by canonical name; "" when unknown.
    std::function<QString(const QString& name)> tableRef;
    // True for a view (views have no rowid: not updatable, no insertion order).
    std::function<bool(const QString& name)> isView;
    // True when a column is declared numeric (Yes/No, integer or floating
    // point): the column of that table when table names one (as written),
    // else every column of that name (DbNameKey) the database can see.
    std::function<bool(const QString& table, const QString& columnKey)> numericColumn;
    // Schema name of the database's own file, for CREATE / ALTER / DROP.
    QString ownSchema = QStringLiteral("main");
};

enum class StatementKind { Select, Insert, Update, Delete, Ddl, Other };

struct Translation {
    QString sql;                 // SQLite text
    std::vector<Value> params;   // bound values in order (lists expanded)
    std::vector<int> paramOrder; // per "?" of the statement as given, in the order of sql: its index in the SqlParams
    StatementKind kind = StatementKind::Other;
    bool singleTable = false;    // SELECT from one base table, no grouping/DISTINCT/UNION/aggregates
    QString baseTable;           // canonical name of that table
    bool rowidAdded = false;     // a last column "__rowid__" was added
};

struct Options {
    bool addRowid = false;  // for single-table SELECTs: add the rowid column and a rowid tiebreak order
};

Translation Translate(const QString& jetSql, const NameScope& scope, const SqlParams& params,
                      const Options& options = {});

// SQLite text of a Value literal for DDL defaults and diagnostics.
QString QuoteIdent(const QString& name);

// Date text as stored in DATETIME columns.
QString DateText(const QDateTime& d);
bool ParseDateText(const QString& s, QDateTime& out);

}  // namespace fendle::jetsql
