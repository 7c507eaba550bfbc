#include "foundation/FormatFixedWidth.h"

#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"

namespace fendle {

QString FormatFixedWidth(const Value& value, const QString& format, int intAlign, int decAlign)
{
    (void)intAlign;
    (void)decAlign;
    const QString s = value.isNull() ? QString() : vb::Format(value, format);
    const int width = static_cast<int>(format.size());
    const int bytes = cp932::byteLength(s);
    if (bytes <= width) return QString(width - bytes, u' ') + s;
    // longer than the field: the leftmost characters that fit, blanks for a
    // double-byte character cut by the edge
    QString out;
    int used = 0;
    for (QChar c : s) {
        const int b = cp932::charBytes(c);
        if (used + b > width) break;
        out += c;
        used += b;
    }
    return out + QString(width - used, u' ');
}

}  // namespace fendle
