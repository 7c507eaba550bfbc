// The one placement of a set (os::PlaceSet) through its table
// (support/SetPlacementTable.h): a failure at each step and a run cut off
// between each two steps leave one whole set under the set's names, the
// earlier or the new one, and after the next start of the job nothing else
// beside it. Here the placement alone (files, a folder, a name without an
// earlier entry, all of one folder), the map import and the database set; the
// survey data file set export and the export CSV files run the same table in
// tests/checktool/export and tests/export.

#include "foundation/DatabaseSet.h"
#include "platform/gis/GisExchange.h"
#include "platform/os/FileSync.h"
#include "support/SetPlacementTable.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

// What the names hold: "earlier" or "new" when every name holds that
// version's bytes (nothing for a name that has none in it), else each name's state.
QString standingOf(const QStringList& paths, const QList<QByteArray>& earlier, const QList<QByteArray>& fresh)
{
    bool allEarlier = true, allNew = true;
    QStringList states;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const bool there = QFileInfo::exists(paths.at(i));
        const QByteArray bytes = test::FileBytes(paths.at(i));
        const bool isEarlier = earlier.at(i).isNull() ? !there : there && bytes == earlier.at(i);
        const bool isNew = fresh.at(i).isNull() ? !there : there && bytes.startsWith(fresh.at(i));
        allEarlier = allEarlier && isEarlier;
        allNew = allNew && isNew;
        states << QFileInfo(paths.at(i)).fileName() + u'=' + (isEarlier ? QStringLiteral("earlier") : isNew ? QStringLiteral("new") : there ? QStringLiteral("other") : QStringLiteral("missing"));
    }
    if (allEarlier) return QStringLiteral("earlier");
    if (allNew) return QStringLiteral("new");
    return states.join(u' ');
}

bool writeAll(const QStringList& paths, const QList<QByteArray>& bytes)
{
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (bytes.at(i).isNull()) continue;
        if (!QDir().mkpath(QFileInfo(paths.at(i)).absolutePath()) || !test::WriteFileBytes(paths.at(i), bytes.at(i))) return false;
    }
    return true;
}

}  // namespace

// Files, a folder with a file in it, and a name that had no earlier entry,
// placed as one set in their folder.
TEST(SetPlacement, ThePlacementAloneLeavesOneWholeSetWhereverItIsCutOff)
{
    test::TempFolder tmp;
    const QString base = QFileInfo(tmp.path()).absoluteFilePath();
    const QString a = base + QStringLiteral("/A");
    const QStringList paths = {a + QStringLiteral("/x.csv"), a + QStringLiteral("/y.csv"), a + QStringLiteral("/K/k.txt"), a + QStringLiteral("/z.csv")};
    const QList<QByteArray> earlier = {"earlier x", "earlier y", "earlier k", QByteArray()};
    const QList<QByteArray> fresh = {"new x", "new y", "new k", "new z"};
    test::SetPlacementUser user;
    user.name = "the placement alone";
    user.prepare = [&] {
        QDir(a).removeRecursively();
        ASSERT_TRUE(writeAll(paths, earlier));
    };
    user.place = [&] {
        std::vector<os::Temporary> set;
        const auto file = [&](const QString& target, const QByteArray& bytes) {
            os::Temporary t;
            EXPECT_TRUE(t.create(target, os::Temporary::Kind::File) && t.write(bytes));
            set.push_back(std::move(t));
        };
        file(paths[0], fresh[0]);
        file(paths[1], fresh[1]);
        os::Temporary k;
        EXPECT_TRUE(k.create(a + QStringLiteral("/K"), os::Temporary::Kind::Folder) && test::WriteFileBytes(k.path() + QStringLiteral("/k.txt"), fresh[2]));
        set.push_back(std::move(k));
        file(paths[3], fresh[3]);
        return os::PlaceSet(a + QStringLiteral("/set"), set) == os::ReplaceResult::Done;
    };
    user.nextStart = [&] {
        QString error;
        EXPECT_TRUE(os::RecoverSet(a + QStringLiteral("/set"), &error)) << error.toStdString();
    };
    user.standing = [&] { return standingOf(paths, earlier, fresh); };
    user.beside = [&] { return test::HiddenNamesIn({a, a + QStringLiteral("/K")}); };
    user.steps = {QStringLiteral("lock journal"), QStringLiteral("journal"), QStringLiteral("sync"), QStringLiteral("aside x.csv"),
                  QStringLiteral("aside y.csv"), QStringLiteral("aside K"), QStringLiteral("in x.csv"), QStringLiteral("in y.csv"),
                  QStringLiteral("in K"), QStringLiteral("in z.csv"), QStringLiteral("folders"), QStringLiteral("lock mark"),
                  QStringLiteral("mark"), QStringLiteral("remove x.csv"), QStringLiteral("remove y.csv"), QStringLiteral("remove K"),
                  QStringLiteral("remove journal")};
    test::RunSetPlacementTable(user);
}

// The map files of an import (GisExchange::Import into DataPath/K/GIS/).
TEST(SetPlacement, TheMapImportLeavesOneWholeSetWhereverItIsCutOff)
{
    test::TempFolder tmp;
    const QString base = QFileInfo(tmp.path()).absoluteFilePath();
    const QString data = base + QStringLiteral("/Data/");
    const QString project = data + QStringLiteral("81-001");
    const QString source = base + QStringLiteral("/set/GIS/81-001/");
    const QStringList paths = {project + QStringLiteral("/GIS/81-001.mdb"), project + QStringLiteral("/GIS/地区.shp")};
    const QList<QByteArray> earlier = {"earlier map database", "earlier layer"};
    const QList<QByteArray> fresh = {"new map database", "new layer"};
    // the set's sub-folder: the new files and their manifest
    ASSERT_TRUE(QDir().mkpath(source));
    QByteArray manifest = "FendleGIS 1\n";
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString name = QFileInfo(paths[i]).fileName();
        ASSERT_TRUE(test::WriteFileBytes(source + name, fresh[i]));
        manifest += name.toUtf8() + '\t' + QByteArray::number(fresh[i].size()) + '\t' + QCryptographicHash::hash(fresh[i], QCryptographicHash::Sha256).toHex() + '\n';
    }
    ASSERT_TRUE(test::WriteFileBytes(source + gis::GisExchange::ManifestName(), manifest));
    const QString empty = base + QStringLiteral("/empty");
    ASSERT_TRUE(QDir().mkpath(empty));

    test::SetPlacementUser user;
    user.name = "the map import";
    user.prepare = [&] {
        QDir(data).removeRecursively();
        ASSERT_TRUE(writeAll(paths, earlier));
    };
    const auto import = [&](const QString& from, QString* error) {
        gis::GisExchange gx;
        gx.SetDataPath(data);
        bool ok = false;
        gx.Import(QStringLiteral("81-001"), from, 0, 1, 0, ok);
        if (error) *error = gx.LastError();
        return ok;
    };
    user.place = [&] { return import(source, nullptr); };
    // The next import, of a sub-folder without its manifest: it puts the map
    // files in order first, then refuses the folder.
    user.nextStart = [&] {
        QString error;
        EXPECT_FALSE(import(empty, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("目録がありません"))) << error.toStdString();
    };
    user.standing = [&] { return standingOf(paths, earlier, fresh); };
    user.beside = [&] { return test::HiddenNamesIn({project, project + QStringLiteral("/GIS")}); };
    // The set's journal in the project's folder, the journal of the map files beside them in GIS/.
    user.steps = {QStringLiteral("lock journal"), QStringLiteral("journal"), QStringLiteral("lock journal GIS"), QStringLiteral("journal GIS"),
                  QStringLiteral("sync"), QStringLiteral("aside 81-001.mdb"), QStringLiteral("aside 地区.shp"), QStringLiteral("in 81-001.mdb"),
                  QStringLiteral("in 地区.shp"), QStringLiteral("folders"), QStringLiteral("lock mark"), QStringLiteral("mark"),
                  QStringLiteral("remove 81-001.mdb"), QStringLiteral("remove 地区.shp"), QStringLiteral("remove journal GIS"),
                  QStringLiteral("remove journal")};
    test::RunSetPlacementTable(user);
}

// The database set built over an earlier one (BuildDatabaseSet, overwrite).
TEST(SetPlacement, TheDatabaseSetLeavesOneWholeSetWhereverItIsCutOff)
{
    test::TempFolder tmp;
    const QString folder = QFileInfo(tmp.path()).absoluteFilePath() + QStringLiteral("/db");
    QStringList paths;
    QList<QByteArray> earlier, fresh;
    for (DbRole role : DatabaseRoles()) {
        paths << folder + u'/' + DatabaseFileName(role);
        earlier << QByteArray("earlier ") + DatabaseFileName(role).toUtf8();
        fresh << QByteArray("SQLite format 3");
    }
    test::SetPlacementUser user;
    user.name = "the database set";
    user.prepare = [&] {
        QDir(folder).removeRecursively();
        ASSERT_TRUE(writeAll(paths, earlier));
    };
    user.place = [&] {
        QString error;
        return BuildDatabaseSet(folder, QStringLiteral(FENDLE_DATA_DIR), true, &error);
    };
    // The next build, leaving the files there alone: it puts the set in order first.
    user.nextStart = [&] {
        QString error;
        EXPECT_TRUE(BuildDatabaseSet(folder, QStringLiteral(FENDLE_DATA_DIR), false, &error)) << error.toStdString();
    };
    user.standing = [&] { return standingOf(paths, earlier, fresh); };
    user.beside = [&] { return test::HiddenNamesIn({folder}); };
    user.steps = {QStringLiteral("lock journal"), QStringLiteral("journal")};
    user.steps << QStringLiteral("sync");
    for (const QString& p : paths) user.steps << QStringLiteral("aside ") + QFileInfo(p).fileName();
    for (const QString& p : paths) user.steps << QStringLiteral("in ") + QFileInfo(p).fileName();
    user.steps << QStringLiteral("folders") << QStringLiteral("lock mark") << QStringLiteral("mark");
    for (const QString& p : paths) user.steps << QStringLiteral("remove ") + QFileInfo(p).fileName();
    user.steps << QStringLiteral("remove journal");
    test::RunSetPlacementTable(user);
}

// The table's names of the steps: every step the hook sees once the
// placement has begun is named, so that a user lists it and the table fails
// and cuts at it; none is passed over unnamed, whatever its kind.
TEST(SetPlacement, EveryStepAfterTheJournalsLockIsNamed)
{
    const QString a = QStringLiteral("/data/A");
    test::PlacementSteps steps;
    // The job's own writes, before the journal: no step of the placement.
    EXPECT_EQ(steps.classify(os::FileStep::Lock, a + QStringLiteral("/.K.saving-1f"), QString()), QString());
    EXPECT_EQ(steps.classify(os::FileStep::Open, a + QStringLiteral("/.K.saving-1f"), QString()), QString());
    const struct {
        os::FileStep step;
        QString path, to, name;
    } table[] = {
        {os::FileStep::Lock, a + QStringLiteral("/.set.placing.saving-2e"), QString(), QStringLiteral("lock journal")},
        {os::FileStep::Sync, a + QStringLiteral("/.set.placing.saving-2e"), QString(), QStringLiteral("journal")},
        {os::FileStep::Rename, a + QStringLiteral("/.set.placing.saving-2e"), a + QStringLiteral("/.set.placing"), QStringLiteral("journal")},
        {os::FileStep::Sync, a, QString(), QStringLiteral("journal")},
        {os::FileStep::Lock, a + QStringLiteral("/Csv/.set.placing.saving-5a"), QString(), QStringLiteral("lock journal Csv")},
        {os::FileStep::Sync, a + QStringLiteral("/Csv/.set.placing.saving-5a"), QString(), QStringLiteral("journal Csv")},
        {os::FileStep::Sync, a + QStringLiteral("/.K.saving-1f/k.txt"), QString(), QStringLiteral("sync")},
        {os::FileStep::Rename, a + QStringLiteral("/K"), a + QStringLiteral("/.K.replaced"), QStringLiteral("aside K")},
        {os::FileStep::Rename, a + QStringLiteral("/.K.saving-1f"), a + QStringLiteral("/K"), QStringLiteral("in K")},
        {os::FileStep::Sync, a, QString(), QStringLiteral("folders")},
        {os::FileStep::Lock, a + QStringLiteral("/.L.saving-3d"), QString(), QStringLiteral("lock .L.saving-3d")},
        {os::FileStep::Open, a + QStringLiteral("/.L.saving-3d"), QString(), QStringLiteral("open .L.saving-3d")},
        {os::FileStep::Lock, a + QStringLiteral("/.set.placing.saving-4c"), QString(), QStringLiteral("lock mark")},
        {os::FileStep::Sync, a + QStringLiteral("/.set.placing.saving-4c"), QString(), QStringLiteral("mark")},
        {os::FileStep::Remove, a + QStringLiteral("/.K.replaced"), QString(), QStringLiteral("remove K")},
        {os::FileStep::Remove, a + QStringLiteral("/Csv/.set.placing"), QString(), QStringLiteral("remove journal Csv")},
        {os::FileStep::Remove, a + QStringLiteral("/.set.placing"), QString(), QStringLiteral("remove journal")},
    };
    for (const auto& c : table) EXPECT_EQ(steps.classify(c.step, c.path, c.to).toStdString(), c.name.toStdString());
}
