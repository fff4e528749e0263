#pragma once

#include <QHeaderView>
#include <QList>
#include <QPixmap>
#include <QString>

class QAction;

// A tree header drawn as a small title bar, with square buttons at its right end that trigger actions.
class StylizedHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    StylizedHeaderView(const QString &title, QWidget *parent);
    ~StylizedHeaderView() override;

    void setTitle(const QString &text) { title = text; }
    const QString &getTitle() const { return title; }
    // The new button goes in front of (to the left of) the existing ones; the action stays its parent's.
    void addActionButton(QAction *action, const QString &iconPath);
    const QList<QPixmap> &buttonIcons() const { return icons; }
    // The square of the button at that index (0: the last one added), for a header of w x h.
    static QRect buttonSquare(int index, int w, int h);

    static void paintBackground(QWidget *widget, QPainter *painter, const QRect &rect);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    int buttonAt(const QPoint &position) const;

    QString title;
    QList<QAction *> actions;
    QList<QPixmap> icons;
};
