#pragma once
// The line format of the survey data CSV files, both ways: value quoting and
// the line-break marker of the writer, and the reader's split of a line into
// pieces (a quoted value re-joined across its commas).

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

namespace fendle::quandel {

// The marker that stands for a line break inside a value.
inline constexpr char16_t kCrLfMarker[] = u"<@CRLF>";

// Each CR LF pair, then each remaining CR, then each remaining LF becomes the marker.
QString ReplaceLineBreaks(const QString& text);
// The reader's split of one line: pieces from index 0; a piece that opens a
// quote without closing it takes the following pieces up to its closing one.
QStringList SplitCsvLine(const QString& line);
// The same pieces as views into line (valid while line is), for readers that
// copy only what they keep.
using CsvPieces = QVarLengthArray<QStringView, 64>;
void SplitCsvLine(QStringView line, CsvPieces& pieces);
// A piece without the double quotes around it (StripQuotes of a view).
QStringView StripQuotesView(QStringView piece);

}  // namespace fendle::quandel
