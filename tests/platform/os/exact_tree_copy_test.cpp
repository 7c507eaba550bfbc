// The copy of a folder tree as it is (os::CopyTreeExactly), as the import's
// backup takes a project's data folder: every entry comes over with its
// kind, permissions, times and bytes, links as links with their text, hidden
// folders too; what no copy carries is refused by name.

#include "platform/os/ExactTreeCopy.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fendle;

namespace {

QString linkText(const QString& path)
{
    char buffer[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(buffer, int(n)));
}

void copyPut(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(test::WriteFileBytes(path, bytes));
}

}  // namespace

TEST(CopyTreeExactly, EveryEntryComesOverAsItIs)
{
    test::TempFolder tmp;
    const QString base = QFileInfo(tmp.path()).absoluteFilePath();
    const QString from = base + QStringLiteral("/K"), to = base + QStringLiteral("/copy");
    copyPut(base + QStringLiteral("/outside/map.jpg"), "outside");
    copyPut(from + QStringLiteral("/Photo/a.jpg"), "picture");
    copyPut(from + QStringLiteral("/.notes/field.txt"), "a hidden note");
    copyPut(from + QStringLiteral("/output/report.xlsx"), "a workbook");
    ASSERT_TRUE(QDir().mkpath(from + QStringLiteral("/empty")));
    // Links to a file and a folder outside, by relative and absolute text,
    // and one that names nothing: each a link again, its text as written.
    ASSERT_EQ(::symlink("../../outside/map.jpg", QFile::encodeName(from + QStringLiteral("/Photo/linked.jpg")).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(base + QStringLiteral("/outside")).constData(), QFile::encodeName(from + QStringLiteral("/shared")).constData()), 0);
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(from + QStringLiteral("/dangling")).constData()), 0);
    // Permissions and a time of its own.
    ASSERT_EQ(::chmod(QFile::encodeName(from + QStringLiteral("/Photo/a.jpg")).constData(), 0640), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(from + QStringLiteral("/empty")).constData(), 0750), 0);
    const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(from + QStringLiteral("/output/report.xlsx")).constData(), past, 0), 0);
    // a folder's and a link's own times too (a link's, not what it names)
    const struct timespec earlier[2] = {{900000000, 5}, {900000000, 5}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(from + QStringLiteral("/Photo")).constData(), earlier, 0), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(from + QStringLiteral("/empty")).constData(), earlier, 0), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(from + QStringLiteral("/dangling")).constData(), earlier, AT_SYMLINK_NOFOLLOW), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(from + QStringLiteral("/shared")).constData(), earlier, AT_SYMLINK_NOFOLLOW), 0);

    QString why;
    ASSERT_TRUE(os::CopyTreeExactly(from + u'/', to, &why)) << why.toStdString();
    const QMap<QString, QString> copied = test::TreeAsItIs(to);
    EXPECT_EQ(copied, test::TreeAsItIs(from));
    EXPECT_EQ(copied.size(), 10);
    EXPECT_EQ(linkText(to + QStringLiteral("/Photo/linked.jpg")), QStringLiteral("../../outside/map.jpg"));
    EXPECT_EQ(linkText(to + QStringLiteral("/shared")), base + QStringLiteral("/outside"));
    EXPECT_EQ(linkText(to + QStringLiteral("/dangling")), QStringLiteral("nowhere"));
    EXPECT_EQ(test::FileBytes(base + QStringLiteral("/outside/map.jpg")), QByteArray("outside")) << "nothing a link names is touched";
}

// A pipe (or a socket, a device) holds nothing a copy could give back, and
// a folder its owner may not read, write or search into (the source itself
// or one below it) would give a copy that can be neither emptied nor moved
// back: the copy is refused, naming it, and a refusal of the source itself
// makes nothing. Mode bits are what is checked, so the run as root sees the
// same refusals as any user.
TEST(CopyTreeExactly, WhatNoCopyCarriesIsRefusedByName)
{
    const struct {
        const char* name;
        const char* entry;  // below the source K ("" for K itself)
        bool pipe;          // a pipe, else a folder of the mode
        mode_t mode;
        const char* said;
    } cases[] = {
        {"a pipe", "GIS/feed", true, 0600, "名前付きパイプのため"},
        {"a folder below without write", "Photo", false, 0555, "書き込みが許可されていないフォルダのため"},
        {"the source itself without write", "", false, 0555, "書き込みが許可されていないフォルダのため"},
        {"a folder below without write, its owner's only", "output", false, 0577, "書き込みが許可されていないフォルダのため"},
        {"a folder below without read", "GIS", false, 0300, "読み取りが許可されていないフォルダのため"},
        {"a folder below without search", "GIS", false, 0600, "読み取りが許可されていないフォルダのため"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder tmp;
        const QString base = QFileInfo(tmp.path()).absoluteFilePath();
        const QString from = base + QStringLiteral("/K"), to = base + QStringLiteral("/copy");
        copyPut(from + QStringLiteral("/Photo/a.jpg"), "picture");
        copyPut(from + QStringLiteral("/GIS/b.shp"), "map");
        ASSERT_TRUE(QDir().mkpath(from + QStringLiteral("/output")));
        const QString entry = *c.entry ? from + u'/' + QString::fromLatin1(c.entry) : from;
        const QByteArray name = QFile::encodeName(entry);
        if (c.pipe) ASSERT_EQ(::mkfifo(name.constData(), c.mode), 0);
        else ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
        const QMap<QString, QString> before = test::TreeAsItIs(from);
        QString why;
        EXPECT_FALSE(os::CopyTreeExactly(from, to, &why));
        EXPECT_EQ(why, QStringLiteral("[%1]は%2、コピーできません。").arg(entry, QString::fromUtf8(c.said)));
        EXPECT_EQ(test::TreeAsItIs(from), before) << "the source is as it was";
        if (!*c.entry) EXPECT_FALSE(QFileInfo::exists(to)) << "nothing is made";
        if (!c.pipe) ASSERT_EQ(::chmod(name.constData(), 0755), 0);
    }
    test::TempFolder tmp;
    const QString base = QFileInfo(tmp.path()).absoluteFilePath();
    QString why;
    EXPECT_FALSE(os::CopyTreeExactly(base + QStringLiteral("/missing"), base + QStringLiteral("/copy2"), &why));
    EXPECT_EQ(why, QStringLiteral("[%1]はフォルダではありません。").arg(base + QStringLiteral("/missing")));
}
