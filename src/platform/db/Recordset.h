#pragma once
// Recordset and Field: the rows of a table, saved query or SELECT, read into
// memory when opened (a keyset in the order the statement gives; a plain
// single-table query without ORDER BY comes in insertion order).
//
// Updatable when the source is one base table (a table name or a SELECT
// from one table without grouping, DISTINCT or UNION) and the mode is not
// read-only. Each row of an updatable recordset carries the rowid of its
// stored row (RowId), so callers match rows by identity.
//
// Positioning follows DAO: BOF before the first row, EOF after the last;
// rows added with AddNew/Update are appended at the end and do not move the
// current position (EOF stays EOF); a deleted row stays current until the
// next move and reading it raises 3167.

#include "platform/db/Database.h"

#include <QHash>
#include <memory>
#include <new>
#include <vector>

namespace fendle {

class Recordset;

// A column of the current row. Cheap handle; valid while its recordset lives.
class Field {
public:
    Field(Recordset* rs, int index) : rs_(rs), index_(index) {}

    // Definition.
    QString Name() const;
    int Type() const;        // DbFieldType
    int Size() const;
    int Attributes() const;  // DbFieldAttribute bits
    bool Required() const;
    int OrdinalPosition() const { return index_; }
    const FieldInfo& Info() const;

    // The value of the current row (the edit buffer during AddNew/Edit).
    // A Yes/No column gives a Boolean; dates give Date; Null stays Null.
    fendle::Value Value() const;
    // Writes into the edit buffer; raises 3020 outside AddNew/Edit.
    Field& operator=(const fendle::Value& v);
    // Assigning a field copies its value (rs!a = rs!b), not the handle.
    Field& operator=(const Field& other) { return *this = other.Value(); }
    void SetValue(const fendle::Value& v) { *this = v; }

    bool IsNull() const;
    // Strict reads: raise error 94 on Null, 13 on text that is no number,
    // 6 when the value does not fit (Int: 16-bit, Lng: 32-bit).
    QString Str() const;
    int16_t Int() const;
    int32_t Lng() const;
    double Dbl() const;
    bool Bool() const;
    QDateTime Date() const;
    // Null-tolerant reads: the default when Null (range checks stay).
    QString StrOr(const QString& ifNull = QString()) const;
    int16_t IntOr(int16_t ifNull = 0) const;
    int32_t LngOr(int32_t ifNull = 0) const;
    double DblOr(double ifNull = 0) const;
    bool BoolOr(bool ifNull = false) const;

private:
    Recordset* rs_;
    int index_;
};

class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Navigation.
    bool Eof() const;
    bool Bof() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    // Moves n rows from the current one (negative: back); past either end
    // the position is BOF or EOF.
    void Move(long n);
    // Number of rows (deleted ones not counted). All rows are read at open,
    // so this is the full count without MoveLast.
    long RecordCount() const;
    // 0-based position of the current row among all rows, -1 at BOF/EOF.
    long AbsolutePosition() const;

    // Columns, in the order of the statement.
    int FieldCount() const;
    Field Fields(int index);
    Field Fields(const QString& name);  // case and width ignored; 3265 when absent
    Field operator[](const QString& name) { return Fields(name); }
    Field operator[](int index) { return Fields(index); }
    bool HasField(const QString& name) const;
    int FieldIndex(const QString& name) const;  // -1 when absent
    const QList<FieldInfo>& FieldInfos() const;

    // Editing.
    bool Updatable() const;
    // 0 none, 1 Edit in progress, 2 AddNew in progress (DAO EditMode).
    int EditMode() const;
    // Starts a new row; its AutoNumber is assigned at once and readable
    // before Update.
    void AddNew();
    void Edit();
    // Stores the edit buffer: INSERT after AddNew (the row is appended to the
    // recordset and the position stays where it was), UPDATE after Edit.
    void Update();
    void CancelUpdate();
    // Deletes the current stored row (exactly that row, by rowid).
    void Delete();
    // rowid of the current row (the new row's during AddNew); -1 when the
    // recordset is not updatable.
    qint64 RowId() const;
    // rowid of the row last added or changed (DAO LastModified).
    qint64 LastModified() const { return lastModified_; }
    // Moves to the row with that rowid; false when it is not in the recordset.
    bool MoveToRowId(qint64 rowid);

    // Jet criterion over the recordset's columns, e.g. "事務所Index = 45"
    // or with parameters "事務所Index = ?".
    void FindFirst(const QString& criteria, const SqlParams& params = {});
    void FindNext(const QString& criteria, const SqlParams& params = {});
    void FindLast(const QString& criteria, const SqlParams& params = {});
    void FindPrevious(const QString& criteria, const SqlParams& params = {});
    bool NoMatch() const { return noMatch_; }

    // Re-runs the statement (DAO Requery); position moves to the first row.
    void Requery();
    void Close();
    bool IsOpen() const;
    QString Source() const { return source_; }

    // Internal: one stored cell, typed on read by its field's type. A text
    // is kept as its UTF-8 bytes in the recordset's text store and made a
    // QString when read, so reading a row allocates nothing per text cell.
    struct Cell {
        enum Kind : uint8_t { Null, Int, Real, Text };
        union {
            qint64 i;
            double d;
            const char* text;  // Text: its bytes in the text store
        };
        Kind kind = Null;
        quint32 bytes = 0;  // Text: length of its bytes
        Cell() : i(0) {}
    };

    // Memory of the cells and texts beyond the first few rows comes in
    // fixed-size blocks from a pool the recordsets share: a recordset gives
    // its blocks back when it is requeried, closed or destroyed, and the next
    // one takes them, so a program that walks one recordset after another
    // reuses memory it has already touched instead of fresh pages each time.
    class Blocks {
    public:
        static constexpr size_t kBytes = 64 * 1024;
        Blocks() = default;
        Blocks(const Blocks&) = delete;
        Blocks& operator=(const Blocks&) = delete;
        ~Blocks() { clear(); }
        char* add();  // a block of kBytes at the end
        char* at(size_t i) const { return list_[i]; }
        void clear();  // gives every block back
    private:
        std::vector<char*> list_;
    };

    // Cells of the rows: the first kFirst in a vector that grows as usual
    // (small recordsets stay small), the rest in blocks, so that a large
    // recordset grows without copying what it has read.
    class CellStore {
    public:
        void push_back(const Cell& c)
        {
            if (size_ < kFirst) {
                first_.push_back(c);
            } else {
                const size_t j = size_ - kFirst;
                if (j % kPerBlock == 0) blocks_.add();
                new (blocks_.at(j / kPerBlock) + (j % kPerBlock) * sizeof(Cell)) Cell(c);
            }
            ++size_;
        }
        Cell& operator[](size_t i) { return i < kFirst ? first_[i] : blockCell(i - kFirst); }
        const Cell& operator[](size_t i) const { return i < kFirst ? first_[i] : blockCell(i - kFirst); }
        size_t size() const { return size_; }
        void clear()
        {
            first_ = {};
            blocks_.clear();
            size_ = 0;
        }

    private:
        static constexpr size_t kFirst = 1024;
        static constexpr size_t kPerBlock = Blocks::kBytes / sizeof(Cell);
        Cell& blockCell(size_t j) const { return reinterpret_cast<Cell*>(blocks_.at(j / kPerBlock))[j % kPerBlock]; }
        std::vector<Cell> first_;
        Blocks blocks_;
        size_t size_ = 0;
    };

    // UTF-8 bytes of the text cells, never moved once stored: a first small
    // chunk of its own, then blocks; a text longer than a quarter block gets
    // a chunk of its own.
    class TextStore {
    public:
        const char* add(const char* utf8, size_t bytes);
        void clear();

    private:
        static constexpr size_t kFirstBytes = 4096;
        std::vector<std::unique_ptr<char[]>> own_;
        Blocks blocks_;
        char* free_ = nullptr;
        size_t left_ = 0;
    };

private:
    friend class Field;
    friend class Database;
    struct Private;
    explicit Recordset(std::unique_ptr<Private> d);

    fendle::Value cell(int index) const;
    const Cell* storedCell(int index) const;  // nullptr during AddNew/Edit
    void setCell(int index, const fendle::Value& v);
    void requireCurrent() const;
    void find(const QString& criteria, const SqlParams& params, long start, int step);
    long rowCount() const { return static_cast<long>(rowids_.size()); }
    fendle::Value rowValue(long row, int col) const;
    std::vector<fendle::Value> rowValues(long row) const;
    void storeRow(long row, const std::vector<fendle::Value>& values);
    Cell toCell(const fendle::Value& v);
    Cell textCell(const char* utf8, qsizetype bytes);
    // An empty text stays an empty (not null) string, as the statement gives it.
    static QString text(const Cell& c) { return QString::fromUtf8(c.bytes ? c.text : "", c.bytes); }
    bool validIndex(long i) const;

    std::unique_ptr<Private> d_;
    QString source_;
    CellStore cells_;              // rowCount() x FieldCount(), row by row
    std::vector<qint64> rowids_;   // rowid of each row (-1 when not updatable)
    std::vector<uint8_t> deleted_;
    TextStore texts_;
    long deletedCount_ = 0;
    long pos_ = -1;   // row index; see atBof_/atEof_
    bool atBof_ = true;
    bool atEof_ = true;
    int editMode_ = 0;
    std::vector<fendle::Value> buffer_;
    std::vector<bool> dirty_;
    qint64 bufferRowId_ = -1;
    qint64 lastModified_ = -1;
    bool noMatch_ = true;
};

}  // namespace fendle
