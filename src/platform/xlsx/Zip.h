#pragma once
// Minimal zip access for the workbook engine: read every member of a package
// into memory, or one member when it is asked for (libzip), or write a package member by member, each one
// streamed through deflate into the file as it is made (zlib), so that a
// workbook of a million cells is never held whole as text in memory.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct zip;  // libzip's package (zip_t)

namespace fendle::xlsx {

// Reads all members; false and a reason when the file is not a readable zip
// or any member of it cannot be read whole (a broken header, data that does
// not inflate or does not match its CRC or size): a damaged package is never
// read as if it were whole.
bool readZip(const QString& path, QMap<QString, QByteArray>* members, QString* error);

// A package whose members are read one at a time, when asked for: open()
// reads the directory and compares every member's local header with it (a
// broken header fails the open, as it fails readZip); read() inflates one
// member and checks it whole against its CRC and size (false and the reason,
// naming the member, when it cannot). The file stays open until close() or
// the end of the reader, so the members read later come from the same file.
// Not for use from two threads at once.
class ZipReader {
public:
    ZipReader() = default;
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool open(const QString& path, QString* error);
    void close();
    bool isOpen() const { return zip_ != nullptr; }
    // The members' names in the package's order.
    const QStringList& names() const { return names_; }
    bool contains(const QString& name) const { return index_.contains(name); }
    bool read(const QString& name, QByteArray* data, QString* error);

private:
    bool readAt(int i, QByteArray* data, QString* error);

    ::zip* zip_ = nullptr;
    QString path_;
    QStringList names_;
    QMap<QString, int> index_;
};
// Writes the members in order (deflated) to path; false and a reason on failure.
bool writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& members, QString* error);

// Writes a package member by member: begin() a member, write() its bytes in
// pieces of any size, end() it; finish() writes the directory and closes the
// file. XML members are deflated as they come (a few hundred kilobytes of
// working memory whatever their size), pictures stored as they are. After the
// first failure every call gives false and error() says why; the file is then
// incomplete and the caller removes it. The writer has no zip64 form: it
// refuses a member, a package or a directory at kZipSizeLimit (4 GiB), and
// the 65,535th member (a member count of 0xFFFF marks a zip64 package).
// The size at which the writer refuses a member (its bytes or what deflate
// made of them), the package or its directory: the largest a size or an
// offset field of the format holds without the zip64 form is 4 GiB less a byte.
inline constexpr uint64_t kZipSizeLimit = 0xFFFFFFFFu;

class ZipWriter {
public:
    // parts: how many members the package will have, for the progress hook.
    ZipWriter(const QString& path, int parts);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    bool begin(const QString& name, bool deflate);
    bool write(const char* data, size_t size);
    bool write(const QByteArray& data) { return write(data.constData(), size_t(data.size())); }
    bool end();
    bool finish();
    // A whole member at once.
    bool add(const QString& name, const QByteArray& data, bool deflate);

private:
    struct Entry {
        QByteArray name;
        uint32_t crc = 0;
        uint64_t compressed = 0, size = 0;
        uint64_t offset = 0;
        bool deflate = false;
    };
    bool fail(const QString& why);
    bool put(const void* data, size_t size);
    bool deflateSome(const char* data, size_t size);

    QString path_;
    std::FILE* file_ = nullptr;
    int parts_;
    struct Deflater;
    std::unique_ptr<Deflater> z_;
    std::vector<Entry> entries_;
    bool inMember_ = false;
    uint64_t written_ = 0;
    uint64_t limit_;
    uint16_t dosTime_ = 0, dosDate_ = 0;
    QString error_;
};

// Tests only: called while a package is written to disk, with the share of
// its members written so far (0 to 1), so a test can stop the process
// half-way through the file. An empty function ends it.
void SetZipWriteProgressHookForTest(std::function<void(double)> hook);

// Tests only: the writers made afterwards refuse at `bytes` instead of
// kZipSizeLimit (0 puts the limit back), so that a test reaches each refusal
// without writing 4 GiB.
void SetZipSizeLimitForTest(uint64_t bytes);

}  // namespace fendle::xlsx
