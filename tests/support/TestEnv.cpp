#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fendle::test {

TempFolder::TempFolder() : dir_(QDir::tempPath() + QStringLiteral("/fendle-test-XXXXXX")) {}

void KeepOutput(const QString& path, const QString& name)
{
    const QString out = qEnvironmentVariable("FENDLE_TEST_OUTPUT");
    if (out.isEmpty()) return;
    QDir().mkpath(out);
    const QString target = out + u'/' + (name.isEmpty() ? QFileInfo(path).fileName() : name);
    QFile::remove(target);
    QFile::copy(path, target);
}

}  // namespace fendle::test
