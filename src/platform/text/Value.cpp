/*
 * Builds and compares the variant Value and the errors its conversions throw. A constructor sets
 * the type tag and the field that goes with it; rawNumber and operator== switch on that tag to
 * pick the field, so the two must be set together. Turning a value into text is left to vb::CStr.
 */
#include "platform/text/Value.h"

#include "platform/text/Vb.h"

namespace fendle {

namespace {
QString standardText(long number)
{
    switch (number) {
    case kErrInvalidArgument: return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
    case kErrOverflow: return QStringLiteral("オーバーフローしました。");
    case kErrTypeMismatch: return QStringLiteral("型が一致しません。");
    case kErrInvalidNull: return QStringLiteral("Null の使い方が不正です。");
    // A number without a text of its own gets this general one.
    default: return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
    }
}
}  // namespace

// The base class is built first, so the description is read before e is moved into info_.
VbError::VbError(ErrInfo e) : std::runtime_error(e.description.toStdString()), info_(std::move(e)) {}

VbError::VbError(long number, const QString& description)
    : VbError(ErrInfo{number, description, QString()})
{
}

VbError VbError::fromNumber(long number) { return VbError(number, standardText(number)); }

Value Value::null()
{
    Value v;
    v.type_ = Type::Null;
    return v;
}

Value::Value(bool b) : type_(Type::Boolean), b_(b) {}
Value::Value(int v) : type_(Type::Long), l_(v) {}
Value::Value(int16_t v) : type_(Type::Integer), l_(v) {}
Value::Value(long v) : Value(static_cast<long long>(v)) {}
Value::Value(long long v)
{
    // 2147483648 no longer fits 32 bits and becomes a Double; beyond 2^53 the cast can round.
    if (v >= INT32_MIN && v <= INT32_MAX) {
        type_ = Type::Long;
        l_ = static_cast<int32_t>(v);
    } else {
        type_ = Type::Double;
        d_ = static_cast<double>(v);
    }
}
Value::Value(float v) : type_(Type::Single), d_(v) {}
Value::Value(double v) : type_(Type::Double), d_(v) {}
Value::Value(const QString& s) : type_(Type::String), s_(s) {}
Value::Value(const char* s) : type_(Type::String), s_(QString::fromUtf8(s)) {}
Value::Value(const QDateTime& d) : type_(Type::Date), dt_(d) {}
Value::Value(const QDate& d) : type_(Type::Date), dt_(d.startOfDay()) {}

bool Value::isNumber() const
{
    switch (type_) {
    case Type::Boolean:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double: return true;
    default: return false;
    }
}

double Value::rawNumber() const
{
    switch (type_) {
    case Type::Boolean: return b_ ? -1.0 : 0.0;
    case Type::Integer:
    case Type::Long: return l_;
    case Type::Single:
    case Type::Double: return d_;
    default: return 0.0;
    }
}

bool Value::operator==(const Value& o) const
{
    // Type counts before content: Integer 1 and Long 1 differ. Null equals Null here, as this
    // compares what is stored.
    if (type_ != o.type_) return false;
    switch (type_) {
    case Type::Empty:
    case Type::Null: return true;
    case Type::Boolean: return b_ == o.b_;
    case Type::Integer:
    case Type::Long: return l_ == o.l_;
    case Type::Single:
    case Type::Double: return d_ == o.d_;
    case Type::String: return s_ == o.s_;
    case Type::Date: return dt_ == o.dt_;
    }
    return false;
}

QString Value::debugText() const
{
    switch (type_) {
    case Type::Empty: return QStringLiteral("<Empty>");
    case Type::Null: return QStringLiteral("<Null>");
    // Null is handled above because CStr raises 94 for it.
    default: return vb::CStr(*this);
    }
}

}  // namespace fendle
