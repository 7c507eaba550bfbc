#pragma once
// Builds template workbooks from their text sources (data/templates/*.txt;
// the format is described in data/templates/README.md).

#include <QString>
#include <memory>

namespace fendle::xlsx {

class Workbook;

struct TemplateResult {
    std::unique_ptr<Workbook> workbook;
    QString fileName;  // "魚類Frm.xlsx"
    QString folder;    // below the bin folder: "フォームExl" unless the source says otherwise
};

// Parses a source text into a workbook; false and "file:line: reason" on error.
bool CompileTemplate(const QString& sourceText, const QString& sourceName, TemplateResult* out, QString* error);
// Writes a compiled workbook below binDir (in its folder, "." for binDir
// itself); returns the written path, or empty with the reason. A file that
// took its name but whose folder could not be synced counts as written: the
// path is returned and error then holds that warning (else it is emptied).
QString WriteTemplateResult(const TemplateResult& result, const QString& binDir, QString* error);
// Compiles a source file and writes the workbook below binDir (WriteTemplateResult).
QString BuildTemplateFile(const QString& sourcePath, const QString& binDir, QString* error);

}  // namespace fendle::xlsx
