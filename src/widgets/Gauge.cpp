#include "widgets/Gauge.h"

#include "util/FileSystemUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

Gauge::Gauge(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);

    track = new QLabel;
    track->setScaledContents(true);
    // Outside any layout, so it stays at the track's top-left corner and is clipped by it.
    fill = new QLabel(track);
    fill->setScaledContents(true);

    auto *scaleRow = new QHBoxLayout;
    scaleRow->setContentsMargins(0, 0, 0, 0);
    scaleRow->setSpacing(0);
    leftScale = new QLabel;
    middleScale = new QLabel;
    rightScale = new QLabel;
    scaleRow->addWidget(leftScale, 0, Qt::AlignLeft | Qt::AlignVCenter);
    scaleRow->addWidget(middleScale, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    scaleRow->addWidget(rightScale, 0, Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *label : {leftScale, middleScale, rightScale}) {
        QFont font = label->font();
        font.setPointSize(11);
        label->setFont(font);
    }

    track->setPixmap(QPixmap(QStringLiteral(":/images/jauge_back.png")));
    fill->setPixmap(QPixmap(QStringLiteral(":/images/jauge_fore.png")));

    layout->addWidget(track);
    layout->addLayout(scaleRow);
}

void Gauge::setScaleVisible(bool visible)
{
    leftScale->setVisible(visible);
    middleScale->setVisible(visible);
    rightScale->setVisible(visible);
    update();
}

void Gauge::update()
{
    track->resize(width(), track->height());
    int fillWidth = 0;
    // No maximum, or no track, means nothing to fill.
    if (maximum > 0 && track->width() > 0) {
        const double exact = (double(track->width()) / double(maximum)) * double(value);
        // The track clips the fill, so anything wider only costs: the stretched
        // image of a value far above the maximum would be millions of pixels wide.
        fillWidth = exact >= double(track->width()) ? track->width() : int(exact);
    }
    fill->resize(fillWidth, track->height());
}

void Gauge::setMax(quint64 newMaximum)
{
    maximum = newMaximum;
    update();
    leftScale->setText(FileSystemUtil::formatSize(0));
    middleScale->setText(FileSystemUtil::formatSize(qint64(maximum / 2)));
    rightScale->setText(FileSystemUtil::formatSize(qint64(maximum)));
}

void Gauge::setValue(quint64 newValue)
{
    value = newValue;
    update();
}

void Gauge::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}
