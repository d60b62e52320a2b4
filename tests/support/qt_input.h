// Input to Qt widgets as a keyboard would give it.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace pelkora::test {

// Types text character by character, also letters beyond Latin-1.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
}

}  // namespace pelkora::test
