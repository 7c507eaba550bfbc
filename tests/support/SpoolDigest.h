#pragma once
// The digest by which the workbook spool (TestEnv.cpp, test::KeepOutput)
// takes two workbooks as one: every member of the package, name and bytes,
// but the time of writing (the members' zip times, the created and modified
// stamps of docProps/core.xml), which nothing prints. A file that is no
// readable zip is taken byte for byte; empty when it cannot be read.

#include <QByteArray>
#include <QString>

namespace fendle::test {

QByteArray PrintedContentDigest(const QString& path);

}  // namespace fendle::test
