#include "main_window/help_box_selection.h"

namespace pelkora {
namespace {

constexpr QLatin1StringView kPlainText("text/plain");

}  // namespace

QStringList HelpSelectionData::formats() const { return {QString(kPlainText)}; }

// A text asked for as bytes is given as UTF-8 by QMimeData.
QVariant HelpSelectionData::retrieveData(const QString& mimeType, QMetaType) const {
    if (mimeType != kPlainText) return {};
    return text_();
}

}  // namespace pelkora
