#pragma once
// Variant value with the conversions the VB-shaped code relies on.
// Conversions that can fail throw VbError inside the platform layers and
// callers catch it at their procedure boundary; Try* forms report by result.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace fendle {

// The run-time error a procedure hands to ShowErrorMessage: number and text.
struct ErrInfo {
    long number = 0;
    QString description;
    QString source;
    bool isSet() const { return number != 0 || !description.isEmpty(); }
};

// VB run-time error numbers used by the conversions.
enum VbErrNo : long {
    kErrOverflow = 6,
    kErrTypeMismatch = 13,
    kErrInvalidNull = 94,
    kErrInvalidArgument = 5,
};

class VbError : public std::runtime_error {
public:
    explicit VbError(ErrInfo e);
    VbError(long number, const QString& description);
    static VbError fromNumber(long number);  // with the standard Japanese text
    const ErrInfo& info() const { return info_; }
    long number() const { return info_.number; }

private:
    ErrInfo info_;
};

class Value {
public:
    enum class Type { Empty, Null, Boolean, Integer, Long, Single, Double, String, Date };

    Value() = default;  // Empty
    static Value null();
    Value(bool b);
    Value(int v);  // Long (32-bit), as VB literals in our code mostly are
    Value(int16_t v);
    Value(long v);
    Value(long long v);  // Double when outside the 32-bit range
    Value(float v);
    Value(double v);
    Value(const QString& s);
    Value(const char* s);  // UTF-8
    Value(const QDateTime& d);
    Value(const QDate& d);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isNullOrEmpty() const { return isNull() || isEmpty(); }
    bool isNumber() const;  // Boolean counts, as in VB arithmetic
    bool isString() const { return type_ == Type::String; }
    bool isDate() const { return type_ == Type::Date; }

    // Raw accessors: no conversion, the value must hold that type.
    bool rawBool() const { return b_; }
    double rawNumber() const;  // any numeric type (Boolean: -1/0)
    const QString& rawString() const { return s_; }
    const QDateTime& rawDate() const { return dt_; }

    bool operator==(const Value& o) const;  // same type and same content
    bool operator!=(const Value& o) const { return !(*this == o); }

    QString debugText() const;

private:
    Type type_ = Type::Empty;
    bool b_ = false;
    int32_t l_ = 0;  // Integer and Long
    double d_ = 0;   // Single and Double
    QString s_;
    QDateTime dt_;
};

// An empty text as Null: database texts are never stored empty.
inline Value TextOrNull(const QString& text) { return text.isEmpty() ? Value::null() : Value(text); }

}  // namespace fendle
