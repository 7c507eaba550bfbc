#include "checktool/exchange/ImportCsv.h"

#include "checktool/exchange/CsvFormat.h"
#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/shell/ProjectRecord.h"
#include "foundation/LogFile.h"
#include "platform/os/FileOps.h"

#include <QHash>
#include <algorithm>

namespace fendle::quandel {

namespace {

void LogLine(const QString& text)
{
    if (c_Log_40* log = AppLog()) log->SetLogMsg(text);
}

// The values of a block as shared texts: a short value met before (a
// project code, a key, a count, a flag) is the same QString again, so a
// large table costs one allocation per distinct short value instead of one
// per cell. Longer values, and short ones once the pool is full, are copied.
class ValuePool {
public:
    QString take(QStringView v)
    {
        if (v.isEmpty()) return v.toString();  // no allocation, and empty as before
        if (v.size() > kShort) return v.toString();
        const auto it = pool_.constFind(v);
        if (it != pool_.constEnd()) return it.value();
        QString text = v.toString();
        if (pool_.size() < kMaxValues) pool_.insert(QStringView(text), text);  // the key views the pooled text itself
        return text;
    }

private:
    static constexpr qsizetype kShort = 12;
    static constexpr qsizetype kMaxValues = 8192;
    QHash<QStringView, QString> pool_;
};

}  // namespace

bool ReadImportCsv(const os::OutsideFolder& set, const QString& relative, QStringList& lines)
{
    const QString path = set.path(relative);
    QString why;
    if (!ReadTextFile(set, relative, lines, &why)) {
        LogCause(QStringLiteral("File[%1]を読み込めませんでした。%2").arg(path, why));
        return false;
    }
    for (int i = 1; i < lines.size(); ++i) {
        // Bytes that are not CP932 decode to U+FFFD, which CP932 cannot hold, so no writer put it there.
        if (lines.at(i).contains(QChar(0xFFFD)) || lines.at(i).contains(QChar(0))) {
            LogCause(QStringLiteral("File[%1] %2 行目: CP932 ではない文字が含まれています。").arg(path).arg(i));
            lines = QStringList{QString()};
            return false;
        }
    }
    return true;
}

bool ReadImportCsv(const QString& path, QStringList& lines)
{
    return ReadImportCsv(os::OutsideFolder(os::SplitPath(path, 1)), os::SplitPath(path, 0), lines);
}

bool GetTableData(const QStringList& lines, ImportBlock& block, int& index, QString* why)
{
    block = ImportBlock{};
    long declared = -1;
    bool haveFields = false;
    int lastPieces = -1;
    auto fail = [&](const QString& reason) {
        LogLine(QStringLiteral("\tTable: %1 / FieldCount: %2").arg(block.table).arg(block.fields.size()));
        LogLine(QStringLiteral("\tLine: %1 行目 / データ項目: %2 (%3)").arg(index).arg(lastPieces).arg(reason));
        if (why) *why = reason;
        return false;
    };
    const int last = static_cast<int>(lines.size()) - 1;
    CsvPieces pieces;
    ValuePool values;
    for (; index <= last; ++index) {
        const QString& line = lines.at(index);
        if (line.isEmpty()) return fail(QStringLiteral("空の行があります。"));
        SplitCsvLine(QStringView(line), pieces);
        lastPieces = static_cast<int>(pieces.size()) - 1;
        if (pieces.isEmpty()) return fail(QStringLiteral("行を読み取れません。"));
        const QStringView head = pieces.at(0);
        if (head == u"File" || head == u"Ver") continue;
        if (head == u"0") {
            if (!block.table.isEmpty() || declared >= 0) break;
            block.tableLine = index;
            block.table = pieces.size() > 1 ? StripQuotesView(pieces.at(1)).toString() : QString();
            bool ok = false;
            declared = pieces.size() > 2 ? pieces.at(2).trimmed().toLong(&ok) : 0;
            if (block.table.isEmpty()) return fail(QStringLiteral("テーブル名がありません。"));
            if (!ok || declared < 0) return fail(QStringLiteral("件数が数値ではありません。"));
            // room for the declared records, never more than the lines left can hold
            block.records.reserve(static_cast<size_t>(std::min<long>(declared, last - index)));
            continue;
        }
        if (head == u"-1") {
            if (declared < 0 || haveFields) return fail(QStringLiteral("フィールド名の行の位置が正しくありません。"));
            haveFields = true;
            for (qsizetype j = 1; j < pieces.size(); ++j) block.fields << StripQuotesView(pieces.at(j)).toString();
            continue;
        }
        if (!haveFields) return fail(QStringLiteral("フィールド名の行より前にデータがあります。"));
        if (static_cast<long>(block.records.size()) >= declared)
            return fail(QStringLiteral("件数[%1]を超えるデータがあります。").arg(declared));
        if (lastPieces != block.fields.size()) {
            LogLine(QStringLiteral("\t%1件目 フィールド数が一致しません。 (フィールド: %2 / データ項目: %3)")
                        .arg(block.records.size() + 1)
                        .arg(block.fields.size())
                        .arg(lastPieces));
            if (why) *why = QStringLiteral("フィールド数が一致しません。");
            return false;
        }
        QStringList& record = block.records.emplace_back();
        record.reserve(lastPieces);
        for (qsizetype j = 1; j < pieces.size(); ++j) record << values.take(StripQuotesView(pieces.at(j)));
    }
    if (declared < 0) return fail(QStringLiteral("テーブルの行がありません。"));
    if (!haveFields) return fail(QStringLiteral("フィールド名の行がありません。"));
    if (static_cast<long>(block.records.size()) != declared)
        return fail(QStringLiteral("件数[%1]とデータの行数[%2]が一致しません。").arg(declared).arg(block.records.size()));
    return true;
}

}  // namespace fendle::quandel
