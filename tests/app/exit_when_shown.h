// For the start-up measurement: ends the process as soon as the first window
// has been put on the screen, before anything is torn down.
#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

namespace pelkora::test {

class ExitWhenShown : public QObject {
public:
    // expectedTitle: the title the first window must carry; empty for any.
    explicit ExitWhenShown(QString expectedTitle) : expectedTitle_(std::move(expectedTitle)) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Expose || done_) return false;
        auto* window = qobject_cast<QWindow*>(object);
        if (window == nullptr || !window->isExposed()) return false;
        done_ = true;
        const bool expected = expectedTitle_.isEmpty() || window->title() == expectedTitle_;
        if (!expected) std::fprintf(stderr, "unexpected first window: %s\n", qPrintable(window->title()));
        // Leave once this expose has been painted and flushed.
        QMetaObject::invokeMethod(
            qApp, [expected] { _exit(expected ? 0 : 3); }, Qt::QueuedConnection);
        return false;
    }

private:
    QString expectedTitle_;
    bool done_ = false;
};

}  // namespace pelkora::test
