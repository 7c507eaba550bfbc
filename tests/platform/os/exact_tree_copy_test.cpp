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

// A pipe (or a socket, a device) holds nothing a copy could give back: the
// copy is refused, naming it.
TEST(CopyTreeExactly, WhatNoCopyCarriesIsRefusedByName)
{
    test::TempFolder tmp;
    const QString base = QFileInfo(tmp.path()).absoluteFilePath();
    const QString from = base + QStringLiteral("/K");
    copyPut(from + QStringLiteral("/Photo/a.jpg"), "picture");
    const QString pipe = from + QStringLiteral("/GIS/feed");
    ASSERT_TRUE(QDir().mkpath(from + QStringLiteral("/GIS")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QString why;
    EXPECT_FALSE(os::CopyTreeExactly(from, base + QStringLiteral("/copy"), &why));
    EXPECT_EQ(why, QStringLiteral("[%1]は名前付きパイプのため、コピーできません。").arg(pipe));
    EXPECT_FALSE(os::CopyTreeExactly(base + QStringLiteral("/missing"), base + QStringLiteral("/copy2"), &why));
    EXPECT_EQ(why, QStringLiteral("[%1]はフォルダではありません。").arg(base + QStringLiteral("/missing")));
}
