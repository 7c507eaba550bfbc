#pragma once
// Small text helpers shared by test files (defined once so that test files can
// also be compiled together in one translation unit).

#include "platform/text/Value.h"
#include "platform/text/Vb.h"

#include <QString>
#include <ostream>

inline QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// Shows a QString readably in a failed expectation's message.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A stored value as text, Null as the empty text.
inline QString str(const fendle::Value& v) { return v.isNull() ? QString() : fendle::vb::CStr(v); }
