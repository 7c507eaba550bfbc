/*
 * Reads and writes zip packages on disk. Reading goes through libzip: a ZipReader opens the file,
 * indexes its names in directory order and inflates a member on request, and readZip() runs it
 * over the whole list. Writing builds the format by hand with stdio and zlib: a member's header
 * goes out with blank CRC and sizes, its data follows, and end() seeks back to fill them in, so
 * the target must be seekable. The writer keeps its first error, which stops the steps after it.
 * finish() must come last, since it alone writes the directory that readers look for.
 */
#include "platform/xlsx/Zip.h"

#include <QFile>
#include <ctime>
#include <zip.h>
#include <zlib.h>

namespace fendle::xlsx {

ZipReader::~ZipReader() { close(); }

void ZipReader::close()
{
    if (zip_) zip_discard(zip_);
    zip_ = nullptr;
    // index_ holds positions in names_, so the two are emptied together. path_ stays, and a later
    // read() can still name the file in its message.
    names_.clear();
    index_.clear();
}

bool ZipReader::open(const QString& path, QString* error)
{
    // A reader can be used for one file after another; if this open fails, it is left closed and
    // without names.
    close();
    path_ = path;
    int err = 0;
    // The stricter check compares every member's local header with the
    // directory: libzip reads a member's data at the offset the directory
    // gives and would not notice a broken header otherwise.
    zip_ = zip_open(path.toUtf8().constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    // The second open, without the check, only chooses the message: if it succeeds, the file is a
    // zip whose parts disagree; if not, it cannot be opened at all. Both messages carry err, the
    // code of the strict open.
    if (!zip_) {
        int plainErr = 0;
        if (zip_t* plain = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &plainErr)) {
            zip_discard(plain);
            if (error) *error = QStringLiteral("ブックが壊れています。部品の見出しが目録と合いません（zip エラー %1）: %2").arg(err).arg(path);
        } else if (error) {
            *error = QStringLiteral("ブックを開けません（zip エラー %1）: %2").arg(err).arg(path);
        }
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        const bool stated = zip_stat_index(zip_, zip_uint64_t(i), 0, &st) == 0;
        const QString name = stated && (st.valid & ZIP_STAT_NAME) ? QString::fromUtf8(st.name) : QString();
        // One unusable entry fails the whole open. As none is skipped, a position in names_ is
        // also libzip's index, which readAt() relies on.
        if (!stated || name.isEmpty() || !(st.valid & ZIP_STAT_SIZE)) {
            if (error)
                *error = QStringLiteral("ブックが壊れています。部品[%1]を読めません（%2）: %3")
                             .arg(stated ? name : QStringLiteral("#%1").arg(i + 1),
                                  stated ? QStringLiteral("名前か大きさがありません") : QString::fromUtf8(zip_error_strerror(zip_get_error(zip_))),
                                  path);
            close();
            return false;
        }
        // Inserted before the name is appended, so names_.size() is the position the name is about
        // to take: 0 for the first member.
        index_.insert(name, int(names_.size()));
        names_ << name;
    }
    return true;
}

bool ZipReader::read(const QString& name, QByteArray* data, QString* error)
{
    const auto it = index_.constFind(name);
    if (it == index_.constEnd()) {
        if (error) *error = QStringLiteral("ブックに部品[%1]がありません: %2").arg(name, path_);
        return false;
    }
    return readAt(it.value(), data, error);
}

bool ZipReader::readAt(int i, QByteArray* data, QString* error)
{
    const QString& name = names_[i];
    // A member that cannot be read whole is damaged: a workbook read without
    // one of its parts would pass for whole.
    const auto damaged = [&](const QString& why) {
        if (error) *error = QStringLiteral("ブックが壊れています。部品[%1]を読めません（%2）: %3").arg(name, why, path_);
        return false;
    };
    const auto libzipReason = [](zip_error_t* e) { return QString::fromUtf8(zip_error_strerror(e)); };
    if (!zip_) return damaged(QStringLiteral("ブックが閉じられています"));
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip_, zip_uint64_t(i), 0, &st) != 0) return damaged(libzipReason(zip_get_error(zip_)));
    // The size the directory states is checked before memory is taken for it. 1 << 30 is 1 GiB; a
    // member of exactly that size still passes.
    if (st.size > (zip_uint64_t(1) << 30)) {
        if (error) *error = QStringLiteral("ブックの部品が大きすぎます: ") + name;
        return false;
    }
    zip_file_t* f = zip_fopen_index(zip_, zip_uint64_t(i), 0);
    if (!f) return damaged(libzipReason(zip_get_error(zip_)));
    // The zero fill can be skipped because the read overwrites each byte, or the array is dropped
    // when the read falls short.
    QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t got = st.size ? zip_fread(f, bytes.data(), st.size) : 0;
    // One more read reaches the member's end, where the data is checked
    // against its CRC: it must give nothing more.
    char past = 0;
    // For a member of 5 bytes the first read must give 5 and this one 0. After a short read it is
    // not tried, since the member has failed already.
    const zip_int64_t more = got == zip_int64_t(st.size) ? zip_fread(f, &past, 1) : 0;
    // The reason is fetched before zip_fclose(), which frees the file handle together with its
    // error.
    const QString reason = (got < 0 || more < 0) ? libzipReason(zip_file_get_error(f)) : QStringLiteral("大きさが合いません");
    zip_fclose(f);
    // The caller's array is assigned after this test, so a failed read leaves it as it was.
    if (got != zip_int64_t(st.size) || more != 0) return damaged(reason);
    *data = std::move(bytes);
    return true;
}

bool readZip(const QString& path, QMap<QString, QByteArray>* members, QString* error)
{
    ZipReader zip;
    if (!zip.open(path, error)) return false;
    for (const QString& name : zip.names()) {
        QByteArray data;
        // Members read before a failure stay in the map; only a result of true means that it holds
        // the whole package.
        if (!zip.read(name, &data, error)) return false;
        members->insert(name, data);
    }
    return true;
}

namespace {

std::function<void(double)>& writeProgressHook()
{
    static std::function<void(double)> hook;
    return hook;
}

// Written low byte first by le32(), the local header mark 0x04034b50 becomes the bytes 50 4B 03
// 04, which begin with the letters PK.
constexpr uint32_t kLocalHeader = 0x04034b50, kCentralHeader = 0x02014b50, kEndOfDirectory = 0x06054b50;
// 0 means that no test limit is set and a new writer takes kZipSizeLimit.
uint64_t& sizeLimitForTest()
{
    static uint64_t limit = 0;
    return limit;
}
constexpr size_t kMaxMembers = 0xFFFF - 1;
constexpr size_t kOutChunk = 1 << 16;

// Low byte first whatever the byte order of the machine: 0x0314 is appended as 14 03.
void le16(QByteArray& b, uint16_t v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}
void le32(QByteArray& b, uint32_t v)
{
    le16(b, uint16_t(v & 0xFFFF));
    le16(b, uint16_t(v >> 16));
}

bool isAscii(const QByteArray& s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

void SetZipWriteProgressHookForTest(std::function<void(double)> hook) { writeProgressHook() = std::move(hook); }

void SetZipSizeLimitForTest(uint64_t bytes) { sizeLimitForTest() = bytes; }

// Owns the zlib stream and its output buffer. open is set once deflateInit2() has succeeded, so
// that deflateEnd() runs only on a stream that was set up.
struct ZipWriter::Deflater {
    z_stream s{};
    bool open = false;
    std::vector<unsigned char> out = std::vector<unsigned char>(kOutChunk);
    ~Deflater()
    {
        if (open) deflateEnd(&s);
    }
};

// The limit is taken here once, so a change by a test does not reach a writer already made. parts
// is raised to at least 1 because end() divides by it. A file that cannot be created shows through
// ok().
ZipWriter::ZipWriter(const QString& path, int parts)
    : path_(path), parts_(std::max(1, parts)), z_(std::make_unique<Deflater>()),
      limit_(sizeLimitForTest() ? sizeLimitForTest() : kZipSizeLimit)
{
    file_ = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file_) {
        error_ = QStringLiteral("ファイルを作成できません: ") + path;
        return;
    }
    // Members carry the time of writing, in the DOS form of the format.
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    // Hours, minutes and seconds take 5, 6 and 5 bits, so seconds are stored halved: 13:45:30
    // gives 26624 + 1440 + 15 = 28079.
    dosTime_ = uint16_t((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
    // DOS years count from 1980 and tm_year from 1900, hence the 80; the max() keeps an earlier
    // clock from giving a negative year. tm_month counts from 0, the format from 1.
    dosDate_ = uint16_t(((std::max(t.tm_year, 80) - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
}

ZipWriter::~ZipWriter()
{
    // finish() clears file_ after closing it, so this closes only a package that was given up
    // part-way.
    if (file_) std::fclose(file_);
}

bool ZipWriter::fail(const QString& why)
{
    // The first reason is kept, as later failures only follow from it. The false result lets
    // callers write return fail(...).
    if (error_.isEmpty()) error_ = why;
    return false;
}

// All appended bytes pass through here, which keeps written_ equal to the file's length; begin()
// and finish() take their offsets from it.
bool ZipWriter::put(const void* data, size_t size)
{
    if (!ok()) return false;
    if (size && std::fwrite(data, 1, size, file_) != size) return fail(QStringLiteral("ブックを書き込めません: ") + path_);
    written_ += size;
    return true;
}

bool ZipWriter::begin(const QString& name, bool deflate)
{
    if (!ok()) return false;
    if (inMember_) return fail(QStringLiteral("ブックの部品の書き込みが終わっていません: ") + name);
    // A count of 65,535 members, like a size of 4 GiB, is the mark of the
    // zip64 form, which this writer does not write.
    if (entries_.size() >= kMaxMembers || written_ >= limit_)
        return fail(QStringLiteral("ブックが大きすぎて保存できません: ") + path_);
    Entry e;
    e.name = name.toUtf8();
    // Taken before the header is put, so it is the offset of the header itself, as the directory
    // needs it.
    e.offset = written_;
    e.deflate = deflate;
    e.crc = uint32_t(crc32(0, nullptr, 0));
    QByteArray h;
    le32(h, kLocalHeader);
    le16(h, 20);                             // version needed: deflate
    le16(h, isAscii(e.name) ? 0 : 0x0800);  // names in UTF-8
    le16(h, deflate ? 8 : 0);
    le16(h, dosTime_);
    le16(h, dosDate_);
    le32(h, 0);  // CRC and sizes: written once the member is complete
    le32(h, 0);
    le32(h, 0);
    le16(h, uint16_t(e.name.size()));
    le16(h, 0);
    h.append(e.name);
    if (!put(h.constData(), size_t(h.size()))) return false;
    if (deflate) {
        // Raw deflate (the zip header carries what the zlib wrapper would),
        // level 6; one stream for the package, reset for each member (its
        // quarter megabyte of tables made once, not once a member).
        if (z_->open) {
            if (deflateReset(&z_->s) != Z_OK) return fail(QStringLiteral("ブックを圧縮できません: ") + path_);
        } else {
            z_->s = z_stream{};
            if (deflateInit2(&z_->s, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
                return fail(QStringLiteral("ブックを圧縮できません: ") + path_);
            z_->open = true;
        }
    }
    entries_.push_back(std::move(e));
    inMember_ = true;
    return true;
}

bool ZipWriter::deflateSome(const char* data, size_t size)
{
    z_stream& s = z_->s;
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    s.avail_in = uInt(size);
    // Until deflate has taken all the input and has room left over.
    do {
        s.next_out = z_->out.data();
        s.avail_out = uInt(z_->out.size());
        // Z_BUF_ERROR is no failure here: it comes when the last round filled the buffer exactly
        // and nothing remains. made is then 0 and the loop ends.
        if (deflate(&s, Z_NO_FLUSH) == Z_STREAM_ERROR) return fail(QStringLiteral("ブックを圧縮できません: ") + path_);
        const size_t made = z_->out.size() - s.avail_out;
        entries_.back().compressed += made;
        if (!put(z_->out.data(), made)) return false;
    } while (s.avail_out == 0 || s.avail_in > 0);
    return true;
}

bool ZipWriter::write(const char* data, size_t size)
{
    if (!ok()) return false;
    if (!inMember_) return fail(QStringLiteral("ブックの部品が始まっていません: ") + path_);
    Entry& e = entries_.back();
    // zlib takes at most 4 GB a call.
    while (size > 0) {
        const size_t piece = std::min<size_t>(size, size_t(1) << 30);
        // The CRC covers the bytes before compression, so it is taken ahead of deflate and in the
        // same way for stored members.
        e.crc = uint32_t(crc32(e.crc, reinterpret_cast<const Bytef*>(data), uInt(piece)));
        e.size += piece;
        if (e.deflate) {
            if (!deflateSome(data, piece)) return false;
        } else {
            e.compressed += piece;
            if (!put(data, piece)) return false;
        }
        data += piece;
        size -= piece;
    }
    return true;
}

bool ZipWriter::end()
{
    if (!ok()) return false;
    if (!inMember_) return fail(QStringLiteral("ブックの部品が始まっていません: ") + path_);
    Entry& e = entries_.back();
    if (e.deflate) {
        z_stream& s = z_->s;
        s.next_in = nullptr;
        s.avail_in = 0;
        // zlib may still hold much of the member, so Z_FINISH is repeated with an emptied buffer
        // until it reports the end of the stream.
        for (;;) {
            s.next_out = z_->out.data();
            s.avail_out = uInt(z_->out.size());
            const int rc = deflate(&s, Z_FINISH);
            if (rc == Z_STREAM_ERROR) return fail(QStringLiteral("ブックを圧縮できません: ") + path_);
            const size_t made = z_->out.size() - s.avail_out;
            e.compressed += made;
            if (!put(z_->out.data(), made)) return false;
            if (rc == Z_STREAM_END) break;
        }
    }
    inMember_ = false;
    // Checked before the casts to 32 bits below, which would otherwise cut a larger size without
    // notice.
    if (e.size >= limit_ || e.compressed >= limit_ || written_ >= limit_)
        return fail(QStringLiteral("ブックが大きすぎて保存できません: ") + path_);
    // The member's CRC and sizes into its header.
    QByteArray fix;
    le32(fix, e.crc);
    le32(fix, uint32_t(e.compressed));
    le32(fix, uint32_t(e.size));
    // The CRC stands 14 bytes into the header, after the 4-byte mark and five 2-byte fields. The
    // last seek returns to the end, where the next put() must write.
    if (fseeko(file_, off_t(e.offset + 14), SEEK_SET) != 0 || std::fwrite(fix.constData(), 1, 12, file_) != 12 ||
        fseeko(file_, 0, SEEK_END) != 0)
        return fail(QStringLiteral("ブックを書き込めません: ") + path_);
    if (writeProgressHook()) {
        // Flushed first, so the file on disk holds the finished member even if the hook stops the
        // process.
        std::fflush(file_);
        // 3 members of 4 announced give 0.75; the cap holds when more members come than were
        // announced.
        writeProgressHook()(std::min(1.0, double(entries_.size()) / parts_));
    }
    return true;
}

bool ZipWriter::add(const QString& name, const QByteArray& data, bool deflate)
{
    return begin(name, deflate) && write(data) && end();
}

bool ZipWriter::finish()
{
    if (!ok()) return false;
    if (inMember_) return fail(QStringLiteral("ブックの部品の書き込みが終わっていません: ") + path_);
    // The directory begins here; written_ - start is its length once it has been put.
    const uint64_t start = written_;
    QByteArray d;
    for (const Entry& e : entries_) {
        le32(d, kCentralHeader);
        le16(d, (3 << 8) | 20);  // made on Unix, format 2.0
        le16(d, 20);
        le16(d, isAscii(e.name) ? 0 : 0x0800);
        le16(d, e.deflate ? 8 : 0);
        le16(d, dosTime_);
        le16(d, dosDate_);
        le32(d, e.crc);
        le32(d, uint32_t(e.compressed));
        le32(d, uint32_t(e.size));
        le16(d, uint16_t(e.name.size()));
        le16(d, 0);  // extra field
        le16(d, 0);  // comment
        le16(d, 0);  // disk
        le16(d, 0);  // internal attributes
        le32(d, uint32_t(0100644) << 16);  // a plain file, rw-r--r--
        le32(d, uint32_t(e.offset));
        d.append(e.name);
    }
    if (!put(d.constData(), size_t(d.size()))) return false;
    // Tested before the end record is made, whose size and offset fields have 32 bits.
    if (written_ >= limit_) return fail(QStringLiteral("ブックが大きすぎて保存できません: ") + path_);
    QByteArray eocd;
    le32(eocd, kEndOfDirectory);
    le16(eocd, 0);
    le16(eocd, 0);
    // The count appears twice: entries on this disk and entries in all, equal for a package in one
    // piece.
    le16(eocd, uint16_t(entries_.size()));
    le16(eocd, uint16_t(entries_.size()));
    le32(eocd, uint32_t(written_ - start));
    le32(eocd, uint32_t(start));
    le16(eocd, 0);
    if (!put(eocd.constData(), size_t(eocd.size()))) return false;
    // fclose() writes out what stdio still buffers, so a full disk may show only here. file_ is
    // cleared either way, as a stream must not be closed twice.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed) return fail(QStringLiteral("ブックを保存できません: ") + path_);
    if (writeProgressHook()) writeProgressHook()(1.0);
    return true;
}

bool writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& members, QString* error)
{
    ZipWriter zip(path, int(members.size()));
    for (const auto& [name, data] : members) {
        // PNG and JPEG data is compressed already and is stored as it is. The test is by exact
        // ending, so any other name, .jpg included, is deflated.
        const bool isMedia = name.endsWith(QLatin1String(".png")) || name.endsWith(QLatin1String(".jpeg"));
        if (!zip.add(name, data, !isMedia)) break;
    }
    // finish() is skipped after a failed member; its own failure is picked up by the next ok().
    if (zip.ok()) zip.finish();
    if (!zip.ok() && error) *error = zip.error();
    return zip.ok();
}

}  // namespace fendle::xlsx
