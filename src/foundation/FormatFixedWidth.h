#pragma once
// A value formatted with a format text and right-aligned in a field as many
// byte columns wide as the format text has characters (a double-byte
// character takes two columns; one that would not fit becomes blanks). A
// formatted text longer than the field keeps its leftmost characters. The
// alignment codes in use are 0 and 0 (right-aligned integer part).

#include "platform/text/Value.h"

namespace fendle {

QString FormatFixedWidth(const Value& value, const QString& format, int intAlign = 0, int decAlign = 0);

}  // namespace fendle
