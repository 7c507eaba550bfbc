#pragma once
// The table over the one placement of a set (os::PlaceSet) that each of its
// users runs: the survey data file set export, the export CSV files, the map
// import and the database set (and the placement alone). A user gives its
// earlier set, its job (which makes the new set and places it), the next
// start of its job (which recovers first), and says what stands under the
// set's names and what else stands beside them. The table
//
// - runs the job whole and takes the steps of the placement as FileSync's
//   test hook sees them (PlacementSteps), which must be exactly the steps
//   the user lists;
// - makes each step fail (its first call through the hook): the job then
//   says it placed the new set only when a removal after the mark failed;
//   the earlier set (before the mark) or the new one stands whole, and after
//   the next start of the job also nothing else beside it;
// - cuts the job off between each two steps: a child process (the test
//   program run again for the case, KilledChild.h) runs it and is killed
//   (SIGKILL, nothing of its teardown runs) at the first call of the next
//   step; after the next start of the job one whole set stands, the earlier
//   one when the cut came before the mark, the new one after, and nothing
//   else beside it (no journal, no aside entry, no temporary);
//
// and fails when it ran fewer cases than the steps it lists.

#include "support/KilledChild.h"
#include "platform/os/FileSync.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace fendle::test {

// The step of a placement a call of FileSync's test hook belongs to, named
// by what the placement names: its journal (".SET.placing", written through a
// temporary file of its own, locked first: "lock journal", "journal", and
// again marked: "lock mark", "mark"; the journal of a part of the set in a
// sub-folder, written once: "lock journal SUB", "journal SUB"), the new entries (temporaries
// ".NAME.saving-…": "sync", "in NAME"), the earlier entries ("aside NAME",
// "remove NAME"), the folders synced after the renames ("folders") and the
// journals' removal ("remove journal SUB", "remove journal"); a temporary the placement made
// besides its journal's would be "lock NAME" and, a folder, "open NAME"
// (os::PlaceSet makes none). Calls before the placement's first step (the
// job's own writes: its new entries made, locked, opened and filled) give "".
class PlacementSteps {
public:
    QString classify(os::FileStep step, const QString& path, const QString& to)
    {
        const QString name = QFileInfo(path).fileName();
        const bool journalTemporary = name.contains(QStringLiteral(".placing.saving-"));
        if ((step == os::FileStep::Lock || step == os::FileStep::Sync) && journalTemporary) {
            begun_ = true;
            const QString journal = QFileInfo(path).absolutePath() + u'/' + name.left(name.indexOf(QStringLiteral(".saving-")));
            int& writes = (step == os::FileStep::Lock ? journalLocks_ : journalWrites_)[journal];
            const bool first = ++writes == 1;
            if (step == os::FileStep::Lock) return last_ = (first ? QStringLiteral("lock journal") : QStringLiteral("lock mark")) + partOf(path);
            return last_ = (first ? QStringLiteral("journal") : QStringLiteral("mark")) + partOf(path);
        }
        if (!begun_) return QString();
        const bool afterJournalRename = afterJournalRename_;
        afterJournalRename_ = false;
        switch (step) {
        case os::FileStep::Rename: {
            const QString toName = QFileInfo(to).fileName();
            if (toName.endsWith(QStringLiteral(".placing"))) {
                afterJournalRename_ = true;
                return last_;
            }
            if (toName.endsWith(QStringLiteral(".replaced"))) return last_ = QStringLiteral("aside ") + name;
            if (isTemporary(name)) return last_ = QStringLiteral("in ") + toName;
            return last_ = QStringLiteral("rename ") + name;
        }
        case os::FileStep::Sync:
            if (afterJournalRename) return last_;  // the journal's folder
            for (const QString& part : QDir::cleanPath(path).split(u'/'))
                if (isTemporary(part)) return last_ = QStringLiteral("sync");
            return last_ = QStringLiteral("folders");
        case os::FileStep::Remove:
            if (name.endsWith(QStringLiteral(".placing"))) return last_ = QStringLiteral("remove journal") + partOf(path);
            if (name.startsWith(u'.') && name.endsWith(QStringLiteral(".replaced")))
                return last_ = QStringLiteral("remove ") + name.mid(1).chopped(int(QStringLiteral(".replaced").size()));
            return last_ = QStringLiteral("remove ") + name;
        // A temporary the placement makes besides its journal's: locked, and
        // a folder opened once it is made. The placement makes none today
        // (the job makes its new entries before the journal), so a user that
        // sees one lists it, and it is failed and cut at as any other step.
        case os::FileStep::Open: return last_ = QStringLiteral("open ") + name;
        case os::FileStep::Lock: return last_ = QStringLiteral("lock ") + name;
        }
        return QString();
    }

private:
    static bool isTemporary(const QString& name) { return name.startsWith(u'.') && name.contains(QStringLiteral(".saving-")); }
    // "" for the folder of the set's journal (the first written), else " SUB".
    QString partOf(const QString& path)
    {
        const QString folder = QFileInfo(path).absolutePath();
        if (setFolder_.isEmpty()) setFolder_ = folder;
        return folder == setFolder_ ? QString() : u' ' + QFileInfo(folder).fileName();
    }

    bool begun_ = false;
    bool afterJournalRename_ = false;
    QMap<QString, int> journalLocks_;
    QMap<QString, int> journalWrites_;
    QString setFolder_;
    QString last_;
};

struct SetPlacementUser {
    std::string name;
    std::function<void()> prepare;            // the earlier set in place (anything else gone)
    std::function<bool()> place;              // the job: the new set made and placed; true when it says so
    std::function<void()> nextStart;          // the next start of the job (it recovers first)
    std::function<QString()> standing;        // "earlier", "new", or what else stands under the set's names
    std::function<QStringList()> beside;      // whatever else stands beside the set's entries (none expected)
    QStringList steps;                        // the placement's steps, as PlacementSteps names them
};

namespace set_placement_detail {
inline std::string text(const QStringList& names) { return names.join(QStringLiteral(", ")).toStdString(); }
// The temporary of a new entry (".NAME.saving-…"), not of a journal.
inline bool isEntryTemporary(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.startsWith(u'.') && name.contains(QStringLiteral(".saving-")) && !name.contains(QStringLiteral(".placing.saving-"));
}
}  // namespace set_placement_detail

inline void RunSetPlacementTable(const SetPlacementUser& user)
{
    using set_placement_detail::text;
    SCOPED_TRACE(user.name);
    const qsizetype mark = user.steps.indexOf(QStringLiteral("mark"));
    ASSERT_GT(mark, 0) << "a placement is marked placed";
    // The last journal written: the set's, or the last of its parts'.
    qsizetype journal = -1;
    for (qsizetype k = 0; k < user.steps.size(); ++k)
        if (user.steps.at(k) == QStringLiteral("journal") || user.steps.at(k).startsWith(QStringLiteral("journal "))) journal = k;
    ASSERT_GT(journal, 0) << "a placement writes its journal after locking its temporary";
    const auto cutPoint = [&](const QString& step) { return QString::fromStdString(user.name) + QStringLiteral(": cut off before ") + step; };

    // A child run of the case comes to its cut-off at once: the whole run and
    // the failures are the parent's.
    if (!InKilledChild()) {
        // The steps of a whole run, in their order.
        user.prepare();
        QStringList seen;
        {
            PlacementSteps steps;
            os::SetFileFailureForTest([&](os::FileStep s, const QString& p, const QString& t) {
                const QString step = steps.classify(s, p, t);
                if (!step.isEmpty() && (seen.isEmpty() || seen.last() != step)) seen << step;
                return false;
            });
            const bool placed = user.place();
            os::SetFileFailureForTest({});
            EXPECT_TRUE(placed);
        }
        ASSERT_EQ(text(seen), text(user.steps)) << "the steps seen, and the steps listed";
        EXPECT_EQ(user.standing().toStdString(), "new");
        EXPECT_EQ(text(user.beside()), "");

        // A failure at each step.
        int failures = 0;
        for (qsizetype k = 0; k < user.steps.size(); ++k) {
            const QString step = user.steps.at(k);
            SCOPED_TRACE("a failure at " + step.toStdString());
            user.prepare();
            PlacementSteps steps;
            bool failed = false;
            os::SetFileFailureForTest([&](os::FileStep s, const QString& p, const QString& t) {
                if (failed || steps.classify(s, p, t) != step) return false;
                return failed = true;
            });
            const bool placed = user.place();
            os::SetFileFailureForTest({});
            EXPECT_TRUE(failed) << "the step was not reached";
            const std::string expected = k <= mark ? "earlier" : "new";
            EXPECT_EQ(placed, k > mark);
            EXPECT_EQ(user.standing().toStdString(), expected);
            user.nextStart();
            EXPECT_EQ(user.standing().toStdString(), expected);
            EXPECT_EQ(text(user.beside()), "");
            ++failures;
        }
        EXPECT_EQ(failures, user.steps.size());
    }

    // A run cut off between each two steps.
    int cuts = 0;
    for (qsizetype k = 1; k < user.steps.size(); ++k) {
        const QString step = user.steps.at(k);
        if (PassedOverInKilledChild(cutPoint(step))) continue;
        SCOPED_TRACE("cut off before " + step.toStdString());
        user.prepare();
        const KilledChildOutcome child = RunAndKillAtPause(cutPoint(step), [&] {
            PlacementSteps steps;
            os::SetFileFailureForTest([&](os::FileStep s, const QString& p, const QString& t) {
                if (steps.classify(s, p, t) == step) PauseForKill(step);
                return false;
            });
            user.place();
        });
        ASSERT_TRUE(child.paused) << child.note.toStdString();
        EXPECT_TRUE(child.killed);
        EXPECT_EQ(child.note, step);
        user.nextStart();
        EXPECT_EQ(user.standing().toStdString(), k <= mark ? "earlier" : "new");
        if (k <= journal) {
            // Cut off before its journals were on the disk: nothing of the
            // placement has moved, and the job's new entries stand
            // beside the set as a run cut off in its own writes leaves them,
            // until the next write beside their names clears them (the next
            // whole run, which then places its set).
            for (const QString& left : user.beside())
                EXPECT_TRUE(set_placement_detail::isEntryTemporary(left)) << left.toStdString() << " is left";
            EXPECT_TRUE(user.place());
            EXPECT_EQ(user.standing().toStdString(), "new");
        }
        EXPECT_EQ(text(user.beside()), "");
        ++cuts;
    }
    EXPECT_EQ(cuts, user.steps.size() - 1);
}

// The hidden names (a temporary, a journal, an entry aside) in the folders.
inline QStringList HiddenNamesIn(const QStringList& folders)
{
    QStringList out;
    for (const QString& folder : folders)
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
            if (name.startsWith(u'.')) out << QDir(folder).filePath(name);
    return out;
}

}  // namespace fendle::test
