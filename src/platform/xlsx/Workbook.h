#pragma once
// A workbook of the engine: its sheets, its style table and default font,
// reading and writing of .xlsx files.

#include "platform/os/FileSync.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"
#include "platform/xlsx/Worksheet.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace fendle::xlsx {

struct DefinedName {
    QString name;
    int localSheet = -1;  // index from 0, -1 = workbook-wide
    QString formula;
};

class Workbook {
public:
    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // A new workbook with one sheet "Sheet1".
    static std::unique_ptr<Workbook> create();
    // Reads a file; nullptr and a reason when it is not a readable workbook.
    static std::unique_ptr<Workbook> open(const QString& path, QString* error = nullptr);
    // Reads a file's workbook part, styles and shared strings now and each
    // sheet's cells, page setup and drawing when the sheet is first asked for
    // (sheet(), activeSheet(), sheetsRef(), saving), so a caller that copies one
    // sheet of a large workbook parses that one only. Names, count and order of
    // the sheets are known at once. A sheet that cannot be read is never handed
    // out: sheet() gives nullptr for it, sheetError() says why, saving fails,
    // and every other sheet reads as before.
    static std::unique_ptr<Workbook> openOnDemand(const QString& path, QString* error = nullptr);
    // Why the named sheet of a workbook read on demand could not be read;
    // empty when it was read, is not read yet or is not here.
    QString sheetError(const QString& name) const;

    // Writes to a new file beside the target (os::Temporary), syncs it and
    // renames it over the target, then syncs the folder. True when the new
    // file is in place: saved and on the disk, or in place with its folder
    // not synced (error then holds the warning, as os::PlacedNotSyncedText
    // words it). False when the save failed before the rename: the earlier
    // file stays as it was, nothing of the new one is left.
    bool saveAs(const QString& path, QString* error = nullptr);
    // The same save, saying how far it came: Unchanged when it failed before
    // its file took the target's name (the earlier file stays as it was),
    // PlacedNotSynced when the file took the name but its folder could not be
    // synced (the earlier file is gone, the workbook belongs to the path and
    // the reason says the file was saved, as os::PlacedNotSyncedText words
    // it), Done when it was saved. Every caller counts PlacedNotSynced as
    // saved and tells the reason as it is.
    os::ReplaceResult saveTo(const QString& path, QString* error = nullptr);
    // saveAs to the file the workbook belongs to (false when it has none).
    bool save(QString* error = nullptr);
    QString fullName() const { return path_; }
    bool saved() const { return saved_; }
    // The file the workbook belongs to before it is first written.
    void setFullName(const QString& path) { path_ = path; }
    void setSaved(bool s) { saved_ = s; }

    int sheetCount() const { return int(sheets_.size()); }
    Worksheet* sheet(int index) const;  // from 1
    Worksheet* sheet(const QString& name) const;  // ignores case
    bool sheetExists(const QString& name) const { return sheet(name) != nullptr; }
    QStringList sheetNames() const;
    int indexOf(const Worksheet* ws) const;  // from 1, 0 when not here
    // Adds an empty sheet at position (from 1; 0 = after the last).
    Worksheet* addSheet(const QString& name, int position = 0, QString* error = nullptr);
    // Copies a sheet of this or another workbook to a position (from 1; 0 = after the last).
    Worksheet* copySheet(const Worksheet* src, int position = 0, const QString& name = QString(),
                         QString* error = nullptr);
    bool deleteSheet(Worksheet* ws, QString* error = nullptr);
    bool renameSheet(Worksheet* ws, const QString& name, QString* error = nullptr);
    bool moveSheet(Worksheet* ws, int position);
    Worksheet* activeSheet() const;
    void activate(Worksheet* ws);
    // Whether a text may name a sheet (1-31 characters, none of : \ / ? * [ ]).
    static bool validSheetName(const QString& name);

    StyleTable& styles() { return styles_; }
    const StyleTable& styles() const { return styles_; }
    const Font& defaultFont() const { return styles_.defaultFont(); }
    void setDefaultFont(const QString& name, double size);
    // Column width units of the default font.
    int maxDigitWidthPx() const { return mdw_; }
    double charsToFileWidth(double chars) const;
    double fileWidthToChars(double w) const;
    double fileWidthToPoints(double w) const;
    double charsToPoints(double chars) const { return fileWidthToPoints(charsToFileWidth(chars)); }
    double pointsToChars(double pt) const;

    std::vector<DefinedName>& definedNames() { return names_; }
    const std::vector<DefinedName>& definedNames() const { return names_; }
    std::vector<std::unique_ptr<Worksheet>>& sheetsRef()
    {
        if (source_) readAllPending(nullptr);
        return sheets_;
    }
    void setActiveIndex(int i) { active_ = i; }
    int activeIndex() const { return active_; }
    // Whole parts carried through unchanged (theme).
    QByteArray themeXml;
    // Title and author of the document properties.
    QString title, creator = QStringLiteral("Fendle");

private:
    bool write(const QString& path, QString* error, os::ReplaceResult* placed);
    // The parts of a workbook read on demand whose sheets are not read yet.
    struct SheetSource;
    static std::unique_ptr<Workbook> read(const QString& path, QString* error, bool onDemand);
    // Reads the sheet when it waits to be read; false when it cannot be read.
    bool readPending(const Worksheet* ws) const;
    // Reads every sheet waiting; false and the first reason when one cannot be read.
    bool readAllPending(QString* error) const;
    void forgetPending(const Worksheet* ws);

    std::vector<std::unique_ptr<Worksheet>> sheets_;
    std::shared_ptr<SheetSource> source_;  // null unless read on demand
    StyleTable styles_;
    std::vector<DefinedName> names_;
    QString path_;
    bool saved_ = true;
    int active_ = 0;
    int mdw_ = 7;
};

// The engine's version text.
QString engineVersion();

}  // namespace fendle::xlsx
