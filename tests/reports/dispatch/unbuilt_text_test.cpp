// The program's sources hold no stand-in for something still to be built:
// no "…はまだ利用できません。" window or step, no "…はまだ作成できません。"
// report, no placeholder entry. A part this system cannot have on its
// platform says why in its own words (README, "What the system does not do").

#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(UnbuiltText, NoSourceOfTheProgramsSaysSomethingIsStillToCome)
{
    const QStringList marks = {QStringLiteral("まだ利用できません"), QStringLiteral("まだ作成できません"),
                               QStringLiteral("この版には含まれていません"), QStringLiteral("NotBuiltYet"),
                               QStringLiteral("PendingHensyu"), QStringLiteral("PendingWindow")};
    QStringList found;
    int files = 0;
    QDirIterator it(QStringLiteral(FENDLE_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            for (const QString& mark : marks)
                if (lines[i].contains(mark))
                    found << QStringLiteral("%1:%2: %3").arg(path.mid(sizeof(FENDLE_SOURCE_DIR))).arg(i + 1).arg(lines[i].trimmed());
    }
    EXPECT_GT(files, 500);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

}  // namespace
