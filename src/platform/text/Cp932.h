#pragma once
// The system's double-byte code page (CP932, Shift-JIS): byte counts,
// byte-limited cuts, width conversion and files.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace fendle::cp932 {

// Bytes a character takes in CP932: 1 or 2; a character the code page cannot
// hold counts 1, as it is written as "?".
int charBytes(QChar c);
// Byte length of a text (full-width = 2). 32-bit, so long pasted texts are safe.
int32_t byteLength(const QString& s);
// The longest prefix of s that fits in maxBytes without splitting a character.
QString cutToBytes(const QString& s, int32_t maxBytes);
// Byte offset of character position pos (0-based) and back.
int32_t bytesBefore(const QString& s, int pos);
int charPosForBytes(const QString& s, int32_t bytes);

QByteArray encode(const QString& s);      // unrepresentable -> '?'
// Appends the bytes of s to out, a character the code page cannot hold (a
// surrogate pair is one character) as one '?'; returns how many were.
int appendEncoded(QStringView s, QByteArray& out);
// How many characters of s the code page cannot hold (a surrogate pair is one).
int countUnrepresentable(QStringView s);
QString decode(const QByteArray& bytes);  // invalid bytes -> U+FFFD
bool isRepresentable(QChar c);
// True for characters that exist only in the vendor extension rows of CP932
// (NEC special characters, NEC-selected and IBM extensions): the
// "platform-dependent" characters that other systems cannot show.
bool isPlatformDependent(QChar c);

// Full-width to half-width (ASCII, blank, katakana with voiced marks) and back.
QString toNarrow(const QString& s);
QString toWide(const QString& s);

// A text file in CP932, read whole. A file is written through the file
// placement of the os layer (os::WriteFileReplacing with encode()).
bool readFile(const QString& path, QString& text, QString* error = nullptr);

}  // namespace fendle::cp932
