// The help box's selection as the X primary selection offers it: its text is
// made only when another program asks for it, so selecting the whole of a
// long help file costs nothing until it is pasted.
#pragma once

#include <QMimeData>
#include <QString>
#include <QStringList>

#include <functional>

namespace pelkora {

class HelpSelectionData : public QMimeData {
public:
    explicit HelpSelectionData(std::function<QString()> text) : text_(std::move(text)) {}

    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    std::function<QString()> text_;
};

}  // namespace pelkora
