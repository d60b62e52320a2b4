// Windows-1251 game texts at the widget edge.
#pragma once

#include <string_view>

#include <QString>

#include "platform/cp1251.h"

namespace pelkora {

// The text for a label: CR LF line breaks become the widget's own.
inline QString widgetText(std::string_view cp1251Text) {
    QString text = QString::fromStdU16String(cp1251::toUtf16(cp1251Text));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace pelkora
