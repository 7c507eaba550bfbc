/*
 * Builds, reads and frees the shared block behind a cell's text. Both constructing paths start the
 * count at 1; ref and release move it, and the last release destroys the runs and frees the
 * memory. A null pointer stands for an empty plain text.
 */
#include "platform/xlsx/CellText.h"

#include <atomic>
#include <cstring>
#include <new>

namespace fendle::xlsx {

// The header, then the runs when there are any, then the characters.
struct CellText::Block {
    std::atomic<uint32_t> refs;
    uint32_t size : 31;     // characters
    uint32_t hasRuns : 1;   // a std::shared_ptr<const RichText> follows
};
// The runs' pointer is placed straight after the header, so its alignment must not exceed the 8
// bytes the header takes.
static_assert(sizeof(std::atomic<uint32_t>) == 4 && alignof(std::shared_ptr<int>) <= 8);

namespace {
constexpr uint32_t kMaxTextChars = 0x7FFFFFFF;
constexpr size_t kRunsBytes = sizeof(std::shared_ptr<const RichText>);

std::shared_ptr<const RichText>* runsOf(void* block, size_t header)
{
    return reinterpret_cast<std::shared_ptr<const RichText>*>(static_cast<char*>(block) + header);
}
}  // namespace

CellText::CellText(QStringView s)
{
    if (s.isEmpty()) return;
    // The size field has 31 bits, so a longer text is cut to kMaxTextChars.
    const uint32_t n = uint32_t(std::min<qsizetype>(s.size(), kMaxTextChars));
    void* mem = ::operator new(sizeof(Block) + size_t(n) * sizeof(char16_t));
    b_ = new (mem) Block{{1}, n, 0};
    std::memcpy(static_cast<char*>(mem) + sizeof(Block), s.utf16(), size_t(n) * sizeof(char16_t));
}

CellText CellText::withRuns(QStringView text, std::shared_ptr<const RichText> runs)
{
    if (!runs) return CellText(text);
    CellText t;
    const uint32_t n = uint32_t(std::min<qsizetype>(text.size(), kMaxTextChars));
    void* mem = ::operator new(sizeof(Block) + kRunsBytes + size_t(n) * sizeof(char16_t));
    // Unlike a plain text, an empty text with runs still gets a block.
    t.b_ = new (mem) Block{{1}, n, 1};
    new (runsOf(mem, sizeof(Block))) std::shared_ptr<const RichText>(std::move(runs));
    std::memcpy(static_cast<char*>(mem) + sizeof(Block) + kRunsBytes, text.utf16(), size_t(n) * sizeof(char16_t));
    return t;
}

qsizetype CellText::size() const { return b_ ? qsizetype(b_->size) : 0; }

QStringView CellText::view() const
{
    // The view points into the block and is valid only while some CellText still holds it; no
    // terminating zero is stored.
    if (!b_) return QStringView();
    const char* chars = reinterpret_cast<const char*>(b_) + sizeof(Block) + (b_->hasRuns ? kRunsBytes : 0);
    return QStringView(reinterpret_cast<const char16_t*>(chars), qsizetype(b_->size));
}

const RichText* CellText::rich() const
{
    if (!b_ || !b_->hasRuns) return nullptr;
    return runsOf(b_, sizeof(Block))->get();
}

void CellText::ref() const noexcept
{
    // Relaxed is enough, as the caller already holds a reference that keeps the block alive.
    if (b_) b_->refs.fetch_add(1, std::memory_order_relaxed);
}

void CellText::release() noexcept
{
    // fetch_sub returns the count before the decrement, so 1 marks the last holder; acq_rel makes
    // other threads' earlier use of the block finish before it is destroyed.
    if (!b_ || b_->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Placement new built the runs' pointer, so it is destroyed by hand before the memory goes.
    if (b_->hasRuns) runsOf(b_, sizeof(Block))->~shared_ptr();
    b_->~Block();
    ::operator delete(static_cast<void*>(b_));
}

}  // namespace fendle::xlsx
