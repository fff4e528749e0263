#pragma once
// Drives modal boxes from the tests: the action runs once the box has become modal.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Runs the action on the next box of that class that becomes modal; gives up after
// 20 s so that a failing test cannot hang.
template<class Box>
void whenModal(const std::function<void(Box *)> &action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, action]() {
        auto *box = qobject_cast<Box *>(QApplication::activeModalWidget());
        if (!box && elapsed->elapsed() < 20000)
            return;
        timer->stop();
        timer->deleteLater();
        delete elapsed;
        if (box)
            action(box);
    });
    timer->start();
}

inline QPushButton *buttonWithText(QWidget *box, const QString &text)
{
    const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}
