#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

class QIcon;
class QLabel;
class QResizeEvent;
class QShowEvent;
class QTimeLine;
class QToolButton;

// Collapsible section of a dialog: an arrow and a title, and below them a detail widget shown while
// expanded. Each change fits the window's height to the content, or asks the owner to.
class DetailledView : public QFrame
{
    Q_OBJECT

public:
    explicit DetailledView(QWidget *parent = nullptr);
    ~DetailledView() override;

    void setTitle(const QString &title);
    QString title() const;
    void setDetailWidget(QWidget *widget);
    QWidget *detailWidget() const;
    bool isDetailled() const;
    void setAutoResizeWindow(bool on);

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void setDetailled(bool expanded);

signals:
    void detailledChanged(bool expanded);
    void updateGeometryRequested();

protected slots:
    void updateView(bool expanded);
    void manualUpdateView(bool expanded);
    void updateGeometry();
    void internalUpdateGeometry();
    void setTimeLineValue(int height);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *toggle = nullptr;
    QLabel *titleLabel = nullptr;
    QIcon *collapsedIcon = nullptr;
    QIcon *expandedIcon = nullptr;
    bool geometryPending = false;
    bool autoResizeWindow = true;
    QPointer<QWidget> detail;
    QPointer<QTimeLine> timeLine;
};
