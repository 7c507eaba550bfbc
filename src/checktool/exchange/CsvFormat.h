#pragma once
// The line format of the survey data CSV files, both ways: value quoting and
// the line-break marker of the writer, and the reader's split of a line into
// pieces (a quoted value re-joined across its commas).

#include <QString>
#include <QStringList>

namespace fendle::quandel {

// The marker that stands for a line break inside a value.
inline constexpr char16_t kCrLfMarker[] = u"<@CRLF>";

// Each CR LF pair, then each remaining CR, then each remaining LF becomes the marker.
QString ReplaceLineBreaks(const QString& text);
// The reader's split of one line: pieces from index 0; a piece that opens a
// quote without closing it takes the following pieces up to its closing one.
QStringList SplitCsvLine(const QString& line);

}  // namespace fendle::quandel
