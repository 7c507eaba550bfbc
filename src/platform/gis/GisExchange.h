#pragma once
// The map-data exchange of the survey data file sets: one format both ways.
//
// Export(K, target) copies the regular files of DataPath/K/GIS/ (links and
// sub-folders are not taken) into target/K/ and writes target/K/GisManifest.txt:
//   line 1   "FendleGIS 1"
//   then     one line per file: name, TAB, size in bytes, TAB, SHA-256 (hex)
// (UTF-8, LF). A project without map files writes no sub-folder and succeeds.
// The target lies in a set being made, which its maker syncs and places
// whole: each file is written as the os layer writes one (os::CopyFile,
// os::OpenFileForWriting: never through a link under its name or, below a
// LinkFreeBelow root, on its way).
//
// Import(K, source, …) takes one such sub-folder: every manifest name must be
// one path component and named on one line only (the set's fault otherwise,
// refused with both lines), the manifest at most 16 MiB, and every file must
// be present with its size and
// SHA-256; only then are the files copied into DataPath/K/GIS/, each into a
// temporary file beside its target, and put in place together as one set
// (os::PlaceSet, named DataPath/K/GIS), so a refused or broken sub-folder
// changes nothing and a failure on the way leaves every earlier file. An
// import cut off half-way is undone or completed first by the next import
// of the project (RecoverImport), or by the next start of either program.
//
// Errors are reported by result; LastError() says why in Japanese. A file or
// set in place whose folder the disk did not confirm counts as done (ok is
// set), and LastError() then holds that warning (os::PlacedNotSyncedText).

#include <QString>
#include <QStringList>

namespace fendle::gis {

class GisExchange {
public:
    GisExchange() = default;

    // The program folder (kept; the format needs nothing from it).
    void SetAppPath(const QString& folder) { appPath_ = folder; }
    QString AppPath() const { return appPath_; }
    // The photo and data folder of the settings (DataPath).
    void SetDataPath(const QString& folder) { dataPath_ = folder; }

    void Export(const QString& kanriNo, const QString& targetFolder, bool& ok);
    void Import(const QString& kanriNo, const QString& sourceFolder, int mode, int groupCode, long edition, bool& ok);
    // Finishes the placing of the project's map files that an import left
    // cut off (Import runs it first); false when it could not (LastError).
    bool RecoverImport(const QString& kanriNo);

    // Why the last call failed; after one that succeeded, its warning or "".
    QString LastError() const { return lastError_; }

    static QString ManifestName() { return QStringLiteral("GisManifest.txt"); }

private:
    bool fail(const QString& text);
    QString mapSetName(const QString& kanriNo) const;

    QString appPath_;
    QString dataPath_;
    QString lastError_;
};

}  // namespace fendle::gis
