#pragma once
// Text rules of the database layer: name folding, the Japanese collation
// (registered as JA on every connection; the adapter adds it to ORDER BY
// terms), Jet's Like matching and
// the SQL functions the adapter maps Jet functions to.

#include <QString>
#include <cstdint>

struct sqlite3;

namespace fendle::dbtext {

// One character folded for comparison: ASCII letters upper-cased, full-width
// ASCII and the ideographic blank to half-width, half-width katakana to
// full-width.
char32_t Fold(char32_t c);
// Sort weight of a folded character: ASCII first, then the CP932 code order
// (symbols, digits, Latin, hiragana, katakana, kanji level 1 by reading),
// then everything else by code point.
uint32_t Weight(char32_t folded);

// Compare two texts in the Japanese order, ignoring case and width; <0, 0, >0.
int Compare(const QString& a, const QString& b);
// Jet Like: * ? # [abc] [!a-z], case and width ignored.
bool JetLike(const QString& text, const QString& pattern);

// Registers the collations and functions on a connection.
void RegisterFunctions(sqlite3* db);

}  // namespace fendle::dbtext
