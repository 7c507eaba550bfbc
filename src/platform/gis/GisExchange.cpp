#include "platform/gis/GisExchange.h"

#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>
#include <vector>

namespace fendle::gis {

namespace {

constexpr char kManifestHead[] = "FendleGIS 1";

bool singleComponent(const QString& name)
{
    if (name.trimmed().isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20) return false;
    return true;
}

QByteArray sha256(const QString& path, bool& ok)
{
    QFile f(path);
    ok = f.open(QIODevice::ReadOnly);
    if (!ok) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    ok = h.addData(&f);
    return h.result().toHex();
}

struct Entry {
    QString name;
    qint64 size = 0;
    QByteArray hash;
    int line = 0;  // its line of the manifest
};

// The most a manifest is read of (a line per map file: some 100 bytes each).
constexpr qint64 kManifestMaxBytes = qint64(16) << 20;

}  // namespace

bool GisExchange::fail(const QString& text)
{
    lastError_ = text;
    return false;
}

void GisExchange::Export(const QString& kanriNo, const QString& targetFolder, bool& ok)
{
    ok = false;
    lastError_.clear();
    if (!singleComponent(kanriNo)) {
        fail(QStringLiteral("調査管理番号[%1]はフォルダ名に使えません。").arg(kanriNo));
        return;
    }
    const QString source = os::WithSlash(dataPath_) + kanriNo + QStringLiteral("/GIS/");
    // The project's own map files: not what a link there points to, nor the
    // programs' hidden working entries, which an import refuses.
    if (QFileInfo(os::WithoutSlash(source)).isSymLink()) {
        fail(QStringLiteral("[%1]はリンクのため地図データを書き出しません。").arg(os::WithoutSlash(source)));
        return;
    }
    const QFileInfoList files = QDir(source).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
    if (files.isEmpty()) {
        ok = true;  // no map data: nothing to carry
        return;
    }
    // The target lies in a set being made, which its maker syncs and places
    // whole: each file is written as the os layer writes one (never through
    // a link planted under its name or on its way).
    const QString target = os::WithSlash(targetFolder) + kanriNo + u'/';
    QString why;
    if (!os::CreateDir(target, &why)) {
        fail(QStringLiteral("[%1]を作成できませんでした。%2").arg(target, why));
        return;
    }
    QByteArray manifest(kManifestHead);
    manifest += '\n';
    for (const QFileInfo& f : files) {
        const QString to = target + f.fileName();
        if (os::CopyFile(f.absoluteFilePath(), to, &why) != os::CopyResult::Copied) {
            fail(QStringLiteral("[%1]のコピーに失敗しました。%2").arg(f.absoluteFilePath(), why));
            return;
        }
        bool hashed = false;
        const QByteArray hash = sha256(f.absoluteFilePath(), hashed);
        if (!hashed) {
            fail(QStringLiteral("[%1]を読めませんでした。").arg(f.absoluteFilePath()));
            return;
        }
        manifest += f.fileName().toUtf8() + '\t' + QByteArray::number(f.size()) + '\t' + hash + '\n';
    }
    const int fd = os::OpenFileForWriting(target + ManifestName(), os::Opening::Replace, &why);
    QFile out;
    if (fd < 0 || !out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) || out.write(manifest) != manifest.size() || !out.flush()) {
        if (fd >= 0 && !out.isOpen()) ::close(fd);
        fail(QStringLiteral("[%1]を書き込めませんでした。%2").arg(target + ManifestName(), why.isEmpty() ? out.errorString() : why));
        return;
    }
    ok = true;
}

bool GisExchange::RecoverImport(const QString& kanriNo)
{
    if (!singleComponent(kanriNo)) return fail(QStringLiteral("調査管理番号[%1]はフォルダ名に使えません。").arg(kanriNo));
    QString why;
    if (os::RecoverSet(mapSetName(kanriNo), &why)) return true;
    return fail(QStringLiteral("前回の地図データの取り込みを片付けられませんでした。%1").arg(why));
}

QString GisExchange::mapSetName(const QString& kanriNo) const { return os::WithSlash(dataPath_) + kanriNo + QStringLiteral("/GIS"); }

void GisExchange::Import(const QString& kanriNo, const QString& sourceFolder, int, int, long, bool& ok)
{
    ok = false;
    lastError_.clear();
    if (!RecoverImport(kanriNo)) return;
    // The sub-folder came with a set from outside: read without a link on the
    // way and without a hidden name, its own name included.
    const os::OutsideFolder source(sourceFolder);
    QByteArray manifest;
    QString why;
    os::EntryKind kind = os::EntryKind::Missing;
    if (!source.kindOf(ManifestName(), kind, &why)) {
        fail(why);
        return;
    }
    if (kind != os::EntryKind::File || !source.readFile(ManifestName(), manifest, kManifestMaxBytes, &why)) {
        fail(QStringLiteral("[%1]に地図データの目録がありません。%2").arg(sourceFolder, why));
        return;
    }
    const QList<QByteArray> lines = manifest.split('\n');
    if (lines.isEmpty() || lines.first().trimmed() != kManifestHead) {
        fail(QStringLiteral("[%1]の地図データの目録を読めません。").arg(sourceFolder));
        return;
    }
    QList<Entry> entries;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty()) continue;
        const QList<QByteArray> parts = lines.at(i).split('\t');
        bool sized = false;
        Entry e;
        if (parts.size() == 3) {
            e.name = QString::fromUtf8(parts.at(0));
            e.size = parts.at(1).toLongLong(&sized);
            e.hash = parts.at(2).trimmed().toLower();
        }
        if (!sized || !singleComponent(e.name) || e.name == ManifestName()) {
            fail(QStringLiteral("[%1]の地図データの目録%2行目が不正です。").arg(sourceFolder).arg(i + 1));
            return;
        }
        // A name that would be a hidden entry of ours (a journal, a temporary) never comes from a set.
        if (!os::IsPlainName(e.name)) {
            fail(QStringLiteral("[%1]の地図データの目録%2行目の名前[%3]は「.」で始まるため取り込めません。").arg(sourceFolder).arg(i + 1).arg(e.name));
            return;
        }
        if (!source.kindOf(e.name, kind, &why)) {
            fail(why);
            return;
        }
        if (kind != os::EntryKind::File) {
            fail(QStringLiteral("地図データ[%1]が目録と一致しません。").arg(e.name));
            return;
        }
        // One file, one line: a name met twice is the set's fault, said before anything is copied.
        for (int k = 0; k < entries.size(); ++k)
            if (entries.at(k).name == e.name) {
                fail(QStringLiteral("[%1]の地図データの目録%2行目の名前[%3]は%4行目と重複しています。").arg(sourceFolder).arg(i + 1).arg(e.name).arg(entries.at(k).line));
                return;
            }
        e.line = i + 1;
        entries << e;
    }
    const QString target = os::WithSlash(dataPath_) + kanriNo + QStringLiteral("/GIS/");
    if (!QDir().mkpath(target)) {
        fail(QStringLiteral("[%1]を作成できませんでした。").arg(target));
        return;
    }
    // Every file into a temporary file beside its target, read once: its size
    // and SHA-256 are those of the bytes copied. Put in place together, the
    // earlier files kept aside until all the new ones are there.
    std::vector<os::Temporary> temps;
    for (const Entry& e : entries) {
        os::Temporary temp;
        if (!temp.create(target + e.name, os::Temporary::Kind::File, &why)) {
            fail(QStringLiteral("[%1]のコピーに失敗しました。%2").arg(source.path(e.name), why));
            return;
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 size = 0;
        QString wrote;
        const bool read = source.readFile(e.name, [&](const QByteArray& piece) {
            hash.addData(piece);
            size += piece.size();
            return size <= e.size && temp.write(piece, &wrote);  // a file longer than its line says is not copied on
        }, &why);
        if (!read && size > e.size) {
            fail(QStringLiteral("地図データ[%1]が目録と一致しません。").arg(e.name));
            return;
        }
        if (!read) {
            fail(QStringLiteral("[%1]のコピーに失敗しました。%2").arg(source.path(e.name), why.isEmpty() ? wrote : why));
            return;
        }
        if (size != e.size || hash.result().toHex() != e.hash) {
            fail(QStringLiteral("地図データ[%1]が目録と一致しません。").arg(e.name));
            return;
        }
        temps.push_back(std::move(temp));
    }
    switch (os::PlaceSet(mapSetName(kanriNo), temps, &why)) {
    case os::ReplaceResult::Done: break;
    case os::ReplaceResult::PlacedNotSynced: lastError_ = why; break;  // the new map files are in place: the warning as the step words it
    case os::ReplaceResult::Unchanged: fail(QStringLiteral("[%1]の地図データを置き換えられませんでした。%2").arg(target, why)); return;
    }
    ok = true;
}

}  // namespace fendle::gis
