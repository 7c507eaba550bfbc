#pragma once
// Journals of a set (".NAME.placing") that no placement wrote: each names
// something other than an entry of the folder it stands in, or entries
// beside it that it never made (no aside, a forged aside, the folder Csv/
// beside the export's journal of a project K), marked placed or not, in the
// format of this version (names with what identifies each entry) or of
// earlier ones (names alone; absolute paths), or is no journal at all (over
// 1 MiB). Put in a folder beside a few files of its own, with a folder
// outside holding files of its own, every one must be refused, said and
// left as it is, and nothing inside or outside touched (tests/platform/os,
// tests/foundation, tests/checktool/import).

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

#include <sys/stat.h>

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
    // Entries beside the journal that it never made.
    {".c12.placing", "unplaced, an earlier version's, naming an entry beside it (no aside)",
     [](const QString&, const QString&) { return QByteArray("FendleSet 2\nentry\tvictim\t.victim.saving-12\t0\n"); }},
    {".c13.placing", "unplaced, an earlier version's, naming an entry beside it and a forged aside",
     [](const QString&, const QString&) { return QByteArray("FendleSet 2\nentry\tkept.txt\t.kept.txt.saving-13\t1\n"); }},
    {".c14.placing", "placed, an earlier version's, naming an entry beside it and a forged aside",
     [](const QString&, const QString&) { return QByteArray("FendleSet 2\nplaced\nentry\tvictim\t.victim.saving-14\t1\n"); }},
    {".K.placing", "unplaced, an earlier version's, under the export's journal name of a project K, naming the folder Csv/ beside it",
     [](const QString&, const QString&) { return QByteArray("FendleSet 2\nentry\tCsv\t.Csv.saving-15\t0\n"); }},
    {".c16.placing", "unplaced, naming an entry beside it as its new entry, by an identity it is not",
     [](const QString&, const QString&) { return QByteArray("FendleSet 3\nentry\tvictim\t.victim.saving-16\t0\t1:1\t-\n"); }},
    {".c17.placing", "unplaced, naming an entry beside it and a forged aside, by identities they are not",
     [](const QString&, const QString&) { return QByteArray("FendleSet 3\nentry\tkept.txt\t.kept.txt.saving-17\t1\t1:1\t1:2\n"); }},
    {".c18.placing", "placed, naming an entry beside it and a forged aside, by identities they are not",
     [](const QString&, const QString&) { return QByteArray("FendleSet 3\nplaced\nentry\tvictim\t.victim.saving-18\t1\t1:1\t1:2\n"); }},
    {".c19.placing", "unplaced, an earlier version's (absolute paths), its two-step paths through a sub-folder that is a link to one outside",
     [](const QString& f, const QString&) {
         return "FendleSet 1\nentry\t" + crafted_journals::u8(f) + "/linked/gone.txt\t" + crafted_journals::u8(f) + "/linked/.gone.txt.saving-19\t1\n";
     }},
    {".c20.placing", "over 1 MiB (a head and empty lines)",
     [](const QString&, const QString&) { return QByteArray("FendleSet 3\n") + QByteArray(1 << 20, '\n'); }},
    {".c21.placing", "unplaced, a part in the folder Csv/ beside it, by an identity that folder is not",
     [](const QString&, const QString&) { return QByteArray("FendleSet 3\nfolder\tCsv\t1:1\n"); }},
};

// What identifies the entry under path as a journal of this version records
// it ("DEVICE:INODE"; "-" when nothing is there): for a test that writes the
// journal of a placement cut off, of the entries it made.
inline QByteArray JournalIdentity(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "-";
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

// The files of a folder and of the folder outside, by name, that crafted
// journals aim at, and every journal of the table put in the folder.
inline void PutCraftedJournals(const QString& folder, const QString& outside)
{
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(outside + QStringLiteral("/Documents")));
    for (const QString& name : CraftedJournalFilesInside()) ASSERT_TRUE(WriteFileBytes(folder + u'/' + name, "inside " + name.toUtf8()));
    for (const QString& name : CraftedJournalFilesOutside()) ASSERT_TRUE(WriteFileBytes(outside + u'/' + name, "outside " + name.toUtf8()));
    // The outside folder under a name of this one, and what a part there
    // would name: a part's journal, an earlier entry aside with nothing
    // under its name, and a temporary of it.
    ASSERT_TRUE(QFile::link(outside, folder + QStringLiteral("/linked")));
    ASSERT_TRUE(WriteFileBytes(outside + QStringLiteral("/.c10.placing"), "FendleSet 2\npart\nentry\tnone.txt\t.none.txt.saving-3f\t0\n"));
    ASSERT_TRUE(WriteFileBytes(outside + QStringLiteral("/.gone.txt.replaced"), "outside aside"));
    ASSERT_TRUE(WriteFileBytes(outside + QStringLiteral("/.gone.txt.saving-19"), "outside temporary"));
    // A folder beside them, as the CSV export's Csv/ beside the exchange
    // folder's sets, and asides no placement moved there.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Csv")));
    ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("/Csv/rows.csv"), "inside Csv/rows.csv"));
    ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("/.kept.txt.replaced"), "forged kept.txt"));
    ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("/.victim.replaced"), "forged victim"));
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
