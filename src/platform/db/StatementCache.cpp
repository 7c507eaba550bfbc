// Statements prepared once per database and reused: see StatementCache in DbImpl.h.

#include "platform/db/DbImpl.h"

#include <atomic>

namespace fendle::dbimpl {

namespace {
// Keeps SQLite statements prepared and lends them out one user at a time. A lookup by the last
// call's text or by a full key yields an entry; a StmtLease borrows its statement, binds values,
// steps through rows and hands it back reset when destroyed. Emptying the cache advances a
// generation number, so entries and leases still held elsewhere can be told from current ones. A
// shared epoch counter makes a cache empty itself at its next Find.
std::atomic<quint64> g_compactionEpoch{0};
}  // namespace

quint64 CompactionEpoch() { return g_compactionEpoch.load(std::memory_order_relaxed); }
void BumpCompactionEpoch() { g_compactionEpoch.fetch_add(1, std::memory_order_relaxed); }

// index counts from 1. With keep, the text's bytes stay in *keep and SQLite reads them there, so
// *keep must stay unchanged until the parameter is bound again or cleared.
void BindValue(sqlite3_stmt* s, int index, const Value& v, QByteArray* keep)
{
    switch (v.type()) {
    case Value::Type::Empty:
    case Value::Type::Null: sqlite3_bind_null(s, index); break;
    // True is stored as -1, not 1.
    case Value::Type::Boolean: sqlite3_bind_int(s, index, v.rawBool() ? -1 : 0); break;
    case Value::Type::Integer:
    case Value::Type::Long: sqlite3_bind_int64(s, index, static_cast<sqlite3_int64>(v.rawNumber())); break;
    case Value::Type::Single:
    case Value::Type::Double: {
        const double d = v.rawNumber();
        // Whole numbers go in as integers, so 3.0 binds as 3 while 2.5 stays real. Below 9e15
        // (under 2^53) the conversion is exact; NaN and infinities fail the test and bind as
        // doubles.
        if (d == std::trunc(d) && std::abs(d) < 9e15) sqlite3_bind_int64(s, index, static_cast<sqlite3_int64>(d));
        else sqlite3_bind_double(s, index, d);
        break;
    }
    case Value::Type::String: {
        // Qt's encoder is quicker than the engine's; a kept text is bound without a copy.
        QByteArray b = v.rawString().toUtf8();
        if (keep) {
            *keep = std::move(b);
            sqlite3_bind_text(s, index, keep->constData(), static_cast<int>(keep->size()), SQLITE_STATIC);
        } else {
            // b is destroyed at the end of this case, so SQLite must take its own copy.
            sqlite3_bind_text(s, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        }
        break;
    }
    case Value::Type::Date: {
        const QByteArray b = jetsql::DateText(v.rawDate()).toUtf8();
        sqlite3_bind_text(s, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

// Puts values in the order of the statement's placeholders and spreads lists: params {5, [7, 8]}
// with order {1, 0} give 7, 8, 5. An empty list adds nothing.
std::vector<Value> OrderedParams(const SqlParams& params, const std::vector<int>& order)
{
    std::vector<Value> out;
    out.reserve(order.size());
    for (int i : order) {
        const SqlParam& p = params[static_cast<size_t>(i)];
        if (p.isList()) out.insert(out.end(), p.list().begin(), p.list().end());
        else out.push_back(p.value());
    }
    return out;
}

// ---------------------------------------------------------------- cache

QString StatementCache::Key(const QString& text, char use, const SqlParams& params)
{
    QString key;
    key.reserve(text.size() + 2 + static_cast<qsizetype>(params.size()));
    key += text;
    key += QChar(0x1F);
    key += QLatin1Char(use);
    // The number of values and the length of each list decide the translation.
    for (const SqlParam& p : params) {
        // Values stay out of the key, so calls differing only in them share a statement. One value
        // followed by a list of three appends ".L3;".
        if (p.isList()) {
            key += QLatin1Char('L');
            key += QString::number(p.list().size());
            key += QLatin1Char(';');
        } else {
            key += QLatin1Char('.');
        }
    }
    return key;
}

void StatementCache::DropIfStale()
{
    if (epoch_ == CompactionEpoch()) return;
    Clear();
    epoch_ = CompactionEpoch();
}

std::shared_ptr<CachedStatement> StatementCache::Find(const QString& key)
{
    DropIfStale();
    const auto it = map_.constFind(key);
    if (it == map_.constEnd()) return nullptr;
    it.value()->lastUse = ++clock_;
    return it.value();
}

std::shared_ptr<CachedStatement> StatementCache::Add(const QString& key, const jetsql::Translation& tr)
{
    auto e = std::make_shared<CachedStatement>();
    e->kind = tr.kind;
    e->sql = tr.sql;
    e->paramOrder = tr.paramOrder;
    e->rowidAdded = tr.rowidAdded;
    e->baseTable = tr.baseTable;
    // DDL changes the catalog, which empties the cache anyway.
    if (tr.kind == jetsql::StatementKind::Ddl || tr.kind == jetsql::StatementKind::Other) return e;
    // When full, the least recently used entry that is not lent out makes room.
    if (map_.size() >= kCapacity) {
        auto oldest = map_.end();
        for (auto it = map_.begin(); it != map_.end(); ++it)
            if (!it.value()->lent && (oldest == map_.end() || it.value()->lastUse < oldest.value()->lastUse)) oldest = it;
        if (oldest == map_.end()) return e;  // everything is in use: this one is not kept
        retire(*oldest.value());
        map_.erase(oldest);
    }
    e->generation = generation_;
    e->lastUse = ++clock_;
    map_.insert(key, e);
    return e;
}

std::shared_ptr<CachedStatement> StatementCache::FindSame(const QString& text, char use, const SqlParams& params)
{
    const std::shared_ptr<CachedStatement>& e = last_.entry;
    // Compares buffer addresses instead of characters. An equal text in another buffer merely
    // misses here and can still be found by key.
    if (!e || use != last_.use || text.constData() != last_.text.constData() || text.size() != last_.text.size() ||
        params.size() != last_.shape.size() || !IsCurrent(*e) || epoch_ != CompactionEpoch())
        return nullptr;
    // A single value has shape -1, which keeps it apart from an empty list with shape 0.
    for (size_t i = 0; i < params.size(); ++i)
        if ((params[i].isList() ? params[i].list().size() : -1) != last_.shape[i]) return nullptr;
    e->lastUse = ++clock_;
    return e;
}

void StatementCache::Remember(const QString& text, char use, const SqlParams& params, const std::shared_ptr<CachedStatement>& e)
{
    if (!IsCurrent(*e)) return;
    last_.text = text;
    last_.use = use;
    last_.shape.resize(params.size());
    for (size_t i = 0; i < params.size(); ++i) last_.shape[i] = params[i].isList() ? params[i].list().size() : -1;
    last_.entry = e;
}

// An entry leaves the cache: its statement is finalized now unless it is in
// use (then when its lease ends); holders of the entry see it is stale.
void StatementCache::retire(CachedStatement& e)
{
    // Marked stale even when lent, because the lease checks this on its way out to decide whether
    // to finalize.
    e.generation = 0;
    if (e.lent) return;
    sqlite3_finalize(e.stmt);
    e.stmt = nullptr;
}

void StatementCache::Clear()
{
    for (const auto& e : std::as_const(map_)) retire(*e);
    map_.clear();
    last_ = Last();
    ++generation_;
}

// ---------------------------------------------------------------- lease

StmtLease::StmtLease(const std::shared_ptr<CachedStatement>& entry, const StatementCache& cache, sqlite3* db)
    : cache_(&cache), db_(db)
{
    // A statement can serve one reader at a time. If the same query is run again inside a loop
    // over its rows, the inner lease prepares its own statement and leaves entry_ empty.
    if (entry->lent || !cache.IsCurrent(*entry)) {
        prepare(entry->sql);
        return;
    }
    if (!entry->stmt) {
        // Prepared on first use. If this throws, the entry has not been marked lent and stays
        // usable.
        prepare(entry->sql);
        entry->stmt = s_;
    }
    sql_ = entry->sql;
    s_ = entry->stmt;
    entry->lent = true;
    entry_ = entry;
}

StmtLease::StmtLease(sqlite3* db, const QString& sql) : db_(db) { prepare(sql); }

void StmtLease::prepare(const QString& sql)
{
    sql_ = sql;
    sqlite3_stmt* s = nullptr;
    // The length is given in bytes, two per UTF-16 unit.
    const int rc = sqlite3_prepare16_v2(db_, sql.utf16(), static_cast<int>(sql.size() * 2), &s, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        throwEngine(db_, rc, sql);
    }
    s_ = s;
}

StmtLease::~StmtLease()
{
    // Without an entry the statement belongs to this lease alone.
    if (!entry_) {
        sqlite3_finalize(s_);
        return;
    }
    entry_->lent = false;
    if (!cache_->IsCurrent(*entry_)) {
        // The cache was emptied while the statement was in use.
        sqlite3_finalize(entry_->stmt);
        entry_->stmt = nullptr;
        return;
    }
    sqlite3_reset(s_);
    // A reset keeps the bindings, and these may point into texts_, which dies with this lease.
    sqlite3_clear_bindings(s_);
}

void StmtLease::bind(const std::vector<Value>& values)
{
    // texts_ holds the bound strings' bytes for as long as the statement may read them.
    texts_.resize(static_cast<qsizetype>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) BindValue(s_, static_cast<int>(i) + 1, values[i], &texts_[static_cast<qsizetype>(i)]);
}

bool StmtLease::step()
{
    const int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The error is captured before the reset, while the connection still describes this failure.
    const DbError e = engineError(db_, rc, sql_);
    sqlite3_reset(s_);
    throw e;
}

}  // namespace fendle::dbimpl
