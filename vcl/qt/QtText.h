// Windows-1252 text to Qt's Unicode and back.
#pragma once

#include <QString>

#include "vcl/Cp1252.h"

namespace vcl::qt {

inline QString ToQString(const String& text) {
    const std::u16string unicode = ToUtf16(text);
    // The explicit size keeps a null character inside the text from ending it.
    return QString::fromUtf16(unicode.data(), static_cast<qsizetype>(unicode.size()));
}

inline String FromQString(const QString& text) {
    // The view borrows the QString's own buffer, which outlives the call.
    return FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()),
                                         static_cast<std::size_t>(text.size())));
}

}  // namespace vcl::qt
