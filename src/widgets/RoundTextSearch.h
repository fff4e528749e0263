#pragma once

#include <QBitmap>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <QWidget>

class QLineEdit;
class QMenu;
class QMouseEvent;
class QPaintEvent;

// One-line search field drawn as a grey capsule, with a magnifier (and optional menu), a clear
// button, and a grey default text while it is empty and unfocused.
class RoundTextSearch : public QWidget
{
    Q_OBJECT

public:
    explicit RoundTextSearch(QWidget *parent = nullptr);
    RoundTextSearch(const QString &text, QWidget *parent = nullptr);
    RoundTextSearch(const QString &text, const QString &defaultText, QWidget *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
    QSize sizeHint() const override;

    // Capsule outline of a rectangle, ends as full half-circles along its longer side.
    static QPainterPath capsulePath(const QRect &rect);

public slots:
    void setText(const QString &text);
    void setDefaultText(const QString &text);
    void setMenu(QMenu *menu);

signals:
    void textChanged(const QString &text);
    void textEdited(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    QRect magnifierArea() const;
    QRect clearArea() const;

    int iconSize = 14;
    QMenu *menu = nullptr;
    QString defaultText;
    QLineEdit *lineEdit = nullptr;
    QBitmap mask;
    QRect shapeRect;
    QPainterPath outline;
};
