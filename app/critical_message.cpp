/*
 * Shows a modal critical box, captioned with the program's name.
 */
#include "app/critical_message.h"

#include <QMessageBox>

#include "game/game_files.h"
#include "main_window/design_look.h"

namespace pelkora {

void CriticalMessageBox::Show(const QString& text) {
    QMessageBox box(QMessageBox::Critical, design::text(kProgramName), text, QMessageBox::Ok);
    // Plain text, so markup in the message shows as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace pelkora
