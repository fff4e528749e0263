#pragma once

#include <QList>
#include <QWidget>

class QPaintEvent;
class QResizeEvent;
class StylizedButton;

// Lays stylised buttons side by side (or stacked) so that they read as one bar with rounded ends.
class StylizedGroupButton : public QWidget
{
    Q_OBJECT

public:
    explicit StylizedGroupButton(QWidget *parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);
    ~StylizedGroupButton() override;

    void addButton(StylizedButton *button);
    void setOrientation(Qt::Orientation value);
    void setAlignment(Qt::Alignment value)
    {
        alignment = value;
        updateLayout();
    }
    Qt::Orientation barOrientation() const { return orientation; }
    Qt::Alignment barAlignment() const { return alignment; }
    QList<StylizedButton *> buttonList() const { return buttons; }

    void updateLayout();
    QSize sizeHint() const override;

public slots:
    void removeButton(QObject *button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Bar order; the buttons are children of the group, not owned by the list.
    QList<StylizedButton *> buttons;
    Qt::Orientation orientation;
    Qt::Alignment alignment;
};
