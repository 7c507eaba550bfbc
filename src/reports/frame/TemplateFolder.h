#pragma once
// Template workbooks made of folders: data/templates/<book>/ holds one
// workbook ("<book>.xlsx"). Its "workbook.txt" names the edition, the font
// and, in order, the sheets ("sheet 既往文献一覧表"); each sheet's lines come
// from the file of that name in the folder, or else from the shared folder
// (data/templates/_common), so a sheet several workbooks share is written
// once and a workbook's own file overrides it. The lines are those of the
// template compiler (data/templates/README.md) plus "form", the printed
// report form every report sheet starts from (title, survey header block,
// ruled table, A4 page setup; the layout convention is in docs/DESIGN.md),
// and "for river" / "for dam" / "for all": the lines after it, up to the next
// "for", belong to the workbooks of that edition only (a shared sheet whose
// caption or layout differs by edition).

#include <QString>
#include <QStringList>
#include <vector>

namespace fendle::reports {

// Where an assembled line came from, for error messages.
struct TemplateLineOrigin {
    QString file;
    int line = 0;
};

struct AssembledTemplate {
    QString fileName;  // "魚類Frm.xlsx"
    QString text;      // compiler source
    std::vector<TemplateLineOrigin> origins;  // one per line of text
    QStringList sheets;  // in workbook order
};

// Reads a workbook folder; false and "file:line: reason" on error (a sheet
// without a file, a file no sheet names, a command that belongs elsewhere).
bool AssembleTemplateFolder(const QString& folder, const QString& commonFolder, AssembledTemplate* out,
                            QString* error);

// Assembles, compiles and writes the workbook into binDir/フォームExl; returns
// the written path, or empty with the reason (xlsx::WriteTemplateResult: a
// written file whose folder could not be synced leaves a warning in error).
QString BuildTemplateFolder(const QString& folder, const QString& commonFolder, const QString& binDir,
                            QString* error);

// The compiler lines of one "form" command (its arguments as KEY="VALUE"
// text), for a workbook of the given edition; false and the reason on error.
bool ExpandFormCommand(const QString& arguments, bool damEdition, const QString& fontName, double fontSize,
                       QStringList* lines, QString* error);

// Layout of the printed report form, shared by the expansion and its tests.
struct ReportFormLayout {
    static constexpr int kCaptionRow = 1;   // captions of the survey header values
    static constexpr int kHeaderRow = 2;    // the survey header values a module writes
    static constexpr int kTitleRow = 3;     // column 1 is kept free for the no-data text
    static constexpr int kHeadingRow = 4;   // the table's column headings
    static constexpr int kFirstDataRow = 5;
};

}  // namespace fendle::reports
