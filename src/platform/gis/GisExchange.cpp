#include "platform/gis/GisExchange.h"

#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
};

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
    const QFileInfoList files =
        QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
    if (files.isEmpty()) {
        ok = true;  // no map data: nothing to carry
        return;
    }
    const QString target = os::WithSlash(targetFolder) + kanriNo + u'/';
    if (!QDir().mkpath(target)) {
        fail(QStringLiteral("[%1]を作成できませんでした。").arg(target));
        return;
    }
    QByteArray manifest(kManifestHead);
    manifest += '\n';
    for (const QFileInfo& f : files) {
        const QString to = target + f.fileName();
        QFile::remove(to);
        if (!QFile::copy(f.absoluteFilePath(), to)) {
            fail(QStringLiteral("[%1]のコピーに失敗しました。").arg(f.absoluteFilePath()));
            return;
        }
        bool hashed = false;
        const QByteArray hash = sha256(to, hashed);
        if (!hashed) {
            fail(QStringLiteral("[%1]を読めませんでした。").arg(to));
            return;
        }
        manifest += f.fileName().toUtf8() + '\t' + QByteArray::number(QFileInfo(to).size()) + '\t' + hash + '\n';
    }
    QString why;
    switch (os::WriteFileReplacing(target + ManifestName(), manifest, &why)) {
    case os::ReplaceResult::Done: break;
    case os::ReplaceResult::PlacedNotSynced: lastError_ = why; break;  // in place: the warning as the step words it
    case os::ReplaceResult::Unchanged: fail(QStringLiteral("[%1]を書き込めませんでした。%2").arg(target + ManifestName(), why)); return;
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
    const QString source = os::WithSlash(sourceFolder);
    QFile mf(source + ManifestName());
    if (QFileInfo(source + ManifestName()).isSymLink() || !mf.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("[%1]に地図データの目録がありません。").arg(sourceFolder));
        return;
    }
    const QList<QByteArray> lines = mf.readAll().split('\n');
    mf.close();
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
        const QFileInfo fi(source + e.name);
        bool hashed = false;
        if (!fi.isFile() || fi.isSymLink() || fi.size() != e.size || sha256(fi.absoluteFilePath(), hashed) != e.hash || !hashed) {
            fail(QStringLiteral("地図データ[%1]が目録と一致しません。").arg(e.name));
            return;
        }
        entries << e;
    }
    const QString target = os::WithSlash(dataPath_) + kanriNo + QStringLiteral("/GIS/");
    if (!QDir().mkpath(target)) {
        fail(QStringLiteral("[%1]を作成できませんでした。").arg(target));
        return;
    }
    // Every file first into a temporary file beside its target; put in place
    // together, the earlier files kept aside until all the new ones are there.
    std::vector<os::Temporary> temps;
    for (const Entry& e : entries) {
        os::Temporary temp;
        QString why;
        if (!temp.create(target + e.name, os::Temporary::Kind::File, &why) || !temp.copyFrom(source + e.name, &why)) {
            fail(QStringLiteral("[%1]のコピーに失敗しました。%2").arg(source + e.name, why));
            return;
        }
        temps.push_back(std::move(temp));
    }
    QString why;
    switch (os::PlaceSet(mapSetName(kanriNo), temps, &why)) {
    case os::ReplaceResult::Done: break;
    case os::ReplaceResult::PlacedNotSynced: lastError_ = why; break;  // the new map files are in place: the warning as the step words it
    case os::ReplaceResult::Unchanged: fail(QStringLiteral("[%1]の地図データを置き換えられませんでした。%2").arg(target, why)); return;
    }
    ok = true;
}

}  // namespace fendle::gis
