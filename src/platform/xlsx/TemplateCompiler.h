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
// Compiles a source file and writes the workbook below binDir; returns the written path or empty.
QString BuildTemplateFile(const QString& sourcePath, const QString& binDir, QString* error);

}  // namespace fendle::xlsx
