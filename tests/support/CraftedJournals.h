#pragma once
// Journals of a set (".NAME.placing") that no placement wrote: each names
// something other than an entry of the folder it stands in, marked placed or
// not, in the format of this version (names) or of earlier ones (absolute
// paths). Put in a folder beside a few files of its own, with a folder
// outside holding files of its own, every one must be refused, said and
// left as it is, and nothing inside or outside touched
// (tests/platform/os, tests/foundation, tests/checktool/export).

#include "support/TestFiles.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace fendle::test {

struct CraftedJournal {
    const char* name;  // the journal's file name: ".NAME.placing"
    const char* what;
    // Its text, for a journal in folder (absolute, no trailing "/") and the
    // folder outside (absolute).
    QByteArray (*text)(const QString& folder, const QString& outside);
};

namespace crafted_journals {
inline QByteArray u8(const QString& s) { return s.toUtf8(); }
inline QByteArray up(const QString& folder, const QString& to) { return u8(QDir(folder).relativeFilePath(to)); }
}  // namespace crafted_journals

// The files a crafted journal aims at: beside it, and outside.
inline const QStringList& CraftedJournalFilesInside() { static const QStringList f{QStringLiteral("kept.txt"), QStringLiteral("victim")}; return f; }
inline const QStringList& CraftedJournalFilesOutside()
{
    static const QStringList f{QStringLiteral("none.txt"), QStringLiteral("Documents/none.txt")};
    return f;
}

inline const CraftedJournal kCraftedJournals[] = {
    {".c1.placing", "placed, its target outside (an absolute path)",
     [](const QString&, const QString& o) { return "FendleSet 1\nplaced\nentry\t" + crafted_journals::u8(o) + "/none.txt\t" + crafted_journals::u8(o) + "/Documents\t0\n"; }},
    {".c2.placing", "unplaced, its target outside (an absolute path)",
     [](const QString&, const QString& o) { return "FendleSet 1\nentry\t" + crafted_journals::u8(o) + "/none.txt\t" + crafted_journals::u8(o) + "/Documents\t0\n"; }},
    {".c3.placing", "unplaced, its new entry outside",
     [](const QString& f, const QString& o) { return "FendleSet 2\nentry\tkept.txt\t" + crafted_journals::up(f, o + QStringLiteral("/Documents")) + "\t0\n"; }},
    {".c4.placing", "placed, its new entry outside (an absolute path)",
     [](const QString& f, const QString& o) { return "FendleSet 1\nplaced\nentry\t" + crafted_journals::u8(f) + "/kept.txt\t" + crafted_journals::u8(o) + "/Documents\t1\n"; }},
    {".c5.placing", "placed, its new entry not a temporary's name",
     [](const QString&, const QString&) { return QByteArray("FendleSet 2\nplaced\nentry\tkept.txt\tvictim\t0\n"); }},
    {".c6.placing", "unplaced, its new entry not a temporary's name",
     [](const QString&, const QString&) { return QByteArray("FendleSet 2\nentry\tkept.txt\tvictim\t1\n"); }},
    {".c7.placing", "unplaced, a path with ..",
     [](const QString& f, const QString& o) { return "FendleSet 2\nentry\t" + crafted_journals::up(f, o + QStringLiteral("/none.txt")) + "\t.none.txt.saving-1f\t1\n"; }},
    {".c8.placing", "placed, a path with .. (an absolute path)",
     [](const QString& f, const QString& o) {
         return "FendleSet 1\nplaced\nentry\t" + crafted_journals::u8(f) + "/" + crafted_journals::up(f, o + QStringLiteral("/none.txt")) + "\t" +
                crafted_journals::u8(f) + "/.none.txt.saving-1f\t0\n";
     }},
    {".c9.placing", "unplaced, its target one of the layer's own hidden names",
     [](const QString&, const QString&) { return QByteArray("FendleSet 2\nentry\t.c1.placing\t..c1.placing.saving-2e\t0\n"); }},
    {".c10.placing", "unplaced, a part in a folder that is a link to one outside",
     [](const QString&, const QString&) { return QByteArray("FendleSet 2\nfolder\tlinked\n"); }},
    {".c11.placing", "unplaced, a part in a path with ..",
     [](const QString& f, const QString& o) { return "FendleSet 2\nfolder\t" + crafted_journals::up(f, o) + "\n"; }},
};

// The files of a folder and of the folder outside, by name, that crafted
// journals aim at, and every journal of the table put in the folder.
inline void PutCraftedJournals(const QString& folder, const QString& outside)
{
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(outside + QStringLiteral("/Documents")));
    for (const QString& name : CraftedJournalFilesInside()) ASSERT_TRUE(WriteFileBytes(folder + u'/' + name, "inside " + name.toUtf8()));
    for (const QString& name : CraftedJournalFilesOutside()) ASSERT_TRUE(WriteFileBytes(outside + u'/' + name, "outside " + name.toUtf8()));
    // The outside folder under a name of this one, and what a part there would name.
    ASSERT_TRUE(QFile::link(outside, folder + QStringLiteral("/linked")));
    ASSERT_TRUE(WriteFileBytes(outside + QStringLiteral("/.c10.placing"), "FendleSet 2\npart\nentry\tnone.txt\t.none.txt.saving-3f\t0\n"));
    for (const CraftedJournal& j : kCraftedJournals) ASSERT_TRUE(WriteFileBytes(folder + u'/' + QString::fromLatin1(j.name), j.text(folder, outside)));
}

// Every file below the folders, by path, with its bytes (links and folders by their names).
inline QMap<QString, QByteArray> CraftedJournalTargets(const QStringList& folders)
{
    QMap<QString, QByteArray> files;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, QFileInfo(path).isDir() ? QByteArray("(folder)") : FileBytes(path));
        }
    }
    return files;
}

// The lines of said that refuse a journal of the table in folder: one per
// journal, each naming it; the rest of said in others.
inline int CraftedJournalsRefused(const QStringList& said, const QString& folder, QStringList* others = nullptr)
{
    int refused = 0;
    QStringList left = said;
    for (const CraftedJournal& j : kCraftedJournals) {
        const QString head = QStringLiteral("置き換えの記録[%1]は使えません（").arg(QDir::toNativeSeparators(folder + u'/' + QString::fromLatin1(j.name)));
        const auto line = std::find_if(left.begin(), left.end(), [&](const QString& s) { return s.startsWith(head); });
        if (line == left.end()) {
            ADD_FAILURE() << "not refused: " << j.what << " in " << folder.toStdString();
            continue;
        }
        EXPECT_TRUE(line->endsWith(QStringLiteral("記録はそのままにしました。内容を確認して移動または削除してください。"))) << line->toStdString();
        left.erase(line);
        ++refused;
    }
    if (others) *others = left;
    return refused;
}

}  // namespace fendle::test
