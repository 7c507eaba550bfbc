/*
 * Checks the single-instance lock and the program launcher against temporary folders. Copies of
 * one program are stood in for by several SingleInstance objects in one process that share a name
 * and a folder: acquire() decides who is first, and listen() lets that one hear the others. The
 * launcher test swaps in a starter that only records, so no program is run.
 */
#include "platform/os/ProgramFolder.h"
#include "platform/os/ProgramLauncher.h"
#include "platform/os/SingleInstance.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace fendle;

TEST(SingleInstance, SecondCopyAsksTheFirstToComeForward)
{
    test::TempFolder dir;
    const QString name = QStringLiteral("Fendleプログラム");
    SingleInstance first(name, dir.path());
    ASSERT_TRUE(first.acquire());
    QSignalSpy spy(&first, &SingleInstance::activateRequested);

    // While the first copy is still loading it does not listen: nothing comes forward.
    SingleInstance early(name, dir.path());
    EXPECT_FALSE(early.acquire());
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);

    ASSERT_TRUE(first.listen());
    SingleInstance second(name, dir.path());
    EXPECT_FALSE(second.acquire());
    // wait() runs the event loop, through which the first copy gets the request; the count of 1
    // then shows that nothing from the early copy came late.
    EXPECT_TRUE(spy.wait(test::kHangGuardMs));
    EXPECT_EQ(spy.count(), 1);

    // Another name is another program
    SingleInstance other(QStringLiteral("Other"), dir.path());
    EXPECT_TRUE(other.acquire());
}

TEST(SingleInstance, ALockLeftByADeadProcessDoesNotBlock)
{
    test::TempFolder dir;
    const QString name = QStringLiteral("Fendleプログラム");
    {
        SingleInstance probe(name, dir.path());
        ASSERT_TRUE(probe.acquire());
    }
    // Write a lock that names a process that does not exist, as a crash leaves it.
    const QStringList locks = QDir(dir.path()).entryList({QStringLiteral("*.lock")});
    QString lockPath;
    {
        SingleInstance probe(name, dir.path());
        ASSERT_TRUE(probe.acquire());
        // Read while the probe still holds the lock, so that the file is there to be listed. With
        // no match value(0) is an empty name, which the check for a closing slash catches.
        lockPath = dir.file(QDir(dir.path()).entryList({QStringLiteral("*.lock")}).value(0));
    }
    ASSERT_FALSE(lockPath.endsWith(u'/'));
    QFile f(lockPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("999999\nvarnel\n\n");
    f.close();
    SingleInstance again(name, dir.path());
    EXPECT_TRUE(again.acquire());
    EXPECT_TRUE(again.listen());
}

TEST(ProgramLauncher, FindsTheProgramInTheProgramFolderAndPassesArguments)
{
    test::TempFolder dir;
    SetAppPath(dir.path());
    QFile exe(dir.file("caddow"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.write("#!/bin/sh\n");
    exe.close();
    exe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QStringList started;
    SetProgramStarter([&](const QString& path, const QStringList& args) {
        started << path << args;
        return true;
    });
    EXPECT_EQ(FindProgram("Caddow.exe"), dir.file("caddow"));
    // The argument has spaces and a semicolon but must arrive as one entry: path and argument make
    // two entries in the list, and a split at the spaces would make more.
    EXPECT_TRUE(StartProgram("Caddow.exe", {QStringLiteral("R2016_01; rm -rf /")}));
    EXPECT_EQ(started, (QStringList{dir.file("caddow"), QStringLiteral("R2016_01; rm -rf /")}));

    EXPECT_EQ(FindProgram("Cartlow.exe"), QString());
    EXPECT_FALSE(StartProgram("Cartlow.exe"));
    EXPECT_EQ(FindProgram("../caddow"), QString());
    // The starter holds a reference to the local list, so it must not outlive this test.
    SetProgramStarter({});
    SetAppPath(QString());
}
