/*
 * Gives the export runs one way to fail and one way to write. Each step here that returns false
 * has already told the user and added to the message list through ReportExportError, so a caller
 * only has to return. A run calls the target check first, then the recovery, and writes the files
 * last, once all their lines are built.
 */
#include "export/ExportCommon.h"

#include "foundation/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/os/ProgramFolder.h"
#include "platform/ui/MessageService.h"

#include <QDir>
#include <QFileInfo>

namespace fendle {

void ReportExportError(const QString& text, QStringList& messages)
{
    MsgBox(text, vbOKOnly | vbCritical, QStringLiteral("エラー"));
    AppendMessageLine(messages, text);
}

bool CheckExportTarget(const QString& fileName, QStringList& messages)
{
    if (AppConfig.ChkPath.isEmpty()) {
        ReportExportError(QStringLiteral("データ交換フォルダが設定されていません。"), messages);
        return false;
    }
    if (!IsSinglePathComponent(fileName)) {
        ReportExportError(QStringLiteral("ファイル名[%1]はファイル名として使えません。").arg(fileName), messages);
        return false;
    }
    return true;
}

bool WriteExportFiles(const std::vector<ExportTextFile>& files, QStringList& messages)
{
    // All folders are made before any file is placed, so a folder that cannot be made ends the
    // step while the earlier files are untouched.
    for (const ExportTextFile& f : files) {
        const QString folder = QFileInfo(f.path).absolutePath();
        if (!QDir().mkpath(folder)) {
            ReportExportError(QStringLiteral("フォルダ[%1]を作成できませんでした。").arg(QDir::toNativeSeparators(folder)), messages);
            return false;
        }
    }
    // Filled on failure and also on one kind of success, so the result is tested first and the
    // text second.
    QString why;
    if (!PlaceExportFiles(files, &why)) {
        ReportExportError(why, messages);
        return false;
    }
    // In place, the disk did not confirm it: said, and the export goes on.
    if (!why.isEmpty()) {
        MsgBox(why, vbOKOnly | vbExclamation, QStringLiteral("確認メッセージ"));
        AppendMessageLine(messages, why);
    }
    return true;
}

bool RecoverExportTarget(const QString& firstPath, QStringList& messages)
{
    QString why;
    if (RecoverExportFiles(firstPath, &why)) return true;
    ReportExportError(why, messages);
    return false;
}

// Values are joined as they come, so any quoting must be done before. Row 2, project "1,5" and the
// cells (7, A) and (0, no name) give 2,1,5,7,A,0.
QString CsvRecordLine(int32_t row, const QString& project, const std::vector<CsvCell>& cells)
{
    QString line = QString::number(row);
    if (!project.isEmpty()) line += u',' + project;
    for (const CsvCell& cell : cells) {
        line += u',' + cell.value;
        if (!cell.masterName.isEmpty()) line += u',' + cell.masterName;
    }
    return line;
}

std::vector<int> CsvPositionSources(const Recordset& rs, const CsvColumnList& columns, const QHash<QString, QString>& sources,
                                    const QString& label, QStringList& messages)
{
    std::vector<int> source(columns.size(), -1);
    QStringList missing;
    for (size_t c = 0; c < columns.size(); ++c) {
        // An unnamed position keeps -1 and is not reported as lacking; source[c] still belongs to
        // columns[c].
        if (columns[c].name.isEmpty()) continue;
        source[c] = rs.FieldIndex(sources.value(columns[c].name, columns[c].name));
        if (source[c] < 0) missing << columns[c].name;
    }
    if (!missing.isEmpty())
        AppendMessageLine(messages, label + QStringLiteral(": 入力データにない列は空欄で出力しました。(") + missing.join(QStringLiteral("、")) + u')');
    return source;
}

}  // namespace fendle
