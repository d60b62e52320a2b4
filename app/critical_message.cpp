#include "app/critical_message.h"

#include <QMessageBox>

namespace pelkora {

void CriticalMessageBox::Show(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Pelkora"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace pelkora
