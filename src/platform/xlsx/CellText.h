#pragma once
// The text of a worksheet cell: its UTF-16 characters, with the rich runs
// when parts of it have fonts of their own, in one block of memory that the
// copies of the cell share (copying rows, blocks or sheets copies no
// characters). A cell holds one pointer; a text of n characters costs 8 + 2n
// bytes once (24 more with runs), so that a sheet of a million cells stays
// within a few tens of megabytes.

#include "platform/xlsx/Style.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <utility>
#include <vector>

namespace fendle::xlsx {

// A run of a cell's rich text; without a font of its own it takes the cell's.
struct RichRun {
    QString text;
    bool hasFont = false;
    Font font;
};
using RichText = std::vector<RichRun>;

class CellText {
public:
    CellText() noexcept = default;
    CellText(const QString& s) : CellText(QStringView(s)) {}  // NOLINT: assigned from QString as a QString field was
    explicit CellText(QStringView s);
    CellText(const CellText& o) noexcept : b_(o.b_) { ref(); }
    CellText(CellText&& o) noexcept : b_(std::exchange(o.b_, nullptr)) {}
    CellText& operator=(const CellText& o) noexcept
    {
        CellText(o).swap(*this);
        return *this;
    }
    CellText& operator=(CellText&& o) noexcept
    {
        CellText(std::move(o)).swap(*this);
        return *this;
    }
    CellText& operator=(const QString& s)
    {
        CellText(s).swap(*this);
        return *this;
    }
    ~CellText() { release(); }
    void swap(CellText& o) noexcept { std::swap(b_, o.b_); }

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    QStringView view() const;
    QString toString() const { return view().toString(); }
    operator QString() const { return toString(); }  // NOLINT: read as the QString it replaces
    void clear() noexcept
    {
        release();
        b_ = nullptr;
    }

    // The runs, whose texts make up the text; null for a plain text.
    const RichText* rich() const;
    // A text with its runs (whose texts make up the text as a reader shows it).
    static CellText withRuns(QStringView text, std::shared_ptr<const RichText> runs);

private:
    struct Block;
    void ref() const noexcept;
    void release() noexcept;
    Block* b_ = nullptr;
};

}  // namespace fendle::xlsx
