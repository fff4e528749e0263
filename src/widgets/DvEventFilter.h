#pragma once

#include <QEvent>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class QWidget;

// One binding: when the watched object receives an event of this type for this key,
// the method of the target (the watched object when there is none) is called.
struct ShortcutBinding
{
    int eventType = QEvent::None;
    QObject *watched = nullptr;
    QObject *target = nullptr;
    QString method;
    QVariant key;

    bool operator==(const ShortcutBinding &other) const;
};

// Gives the standard editing keys (undo, copy, paste ...) to the text field that has the focus:
// the field's own operation runs, and the application action of the same key still fires, so
// the canvas asks focusWidgetHasShortcut before acting on the selected components.
class DvEventFilter : public QObject
{
    Q_OBJECT

public:
    ~DvEventFilter() override;

    static DvEventFilter *instance();

    // Binds the seven standard editing keys of every editor found under the root.
    void registerEditShortcuts(QWidget *root);
    void addShortcut(int eventType, QObject *watched, const QString &method, const QVariant &key,
                     QObject *target = nullptr);
    bool hasShortcut(int eventType, QObject *widget, const QVariant &key) const;
    bool focusWidgetHasShortcut(int eventType, const QVariant &key) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    void objectDestroyed(QObject *object);

private:
    explicit DvEventFilter(QObject *parent);
    bool invokeDeleteFallback(QObject *target, const QString &method);

    QMap<int, QList<ShortcutBinding>> bindings;
};
