/*
 * Writes the whole byte array through QSaveFile, which replaces the target only on commit, and
 * throws with Qt's error text if opening, writing or committing fails.
 */
#include "binary_out.h"

#include <QSaveFile>

#include <stdexcept>

namespace pelkora {

void writeFileOrThrow(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

}  // namespace pelkora
