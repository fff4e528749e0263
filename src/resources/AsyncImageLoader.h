#pragma once

#include <QImage>
#include <QMutex>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QThread>
#include <QVector>

// One image for the loader: where it lies, the key it comes back with and how it is fitted.
struct ImageLoaderEntry
{
    QString key;
    QString path;
    QSize scaledSize{-1, -1};
    QRectF crop; // percent of the image; all 0: no cropping
    int rotation = 0;
};

// Loads a list of images one by one, in its own thread or in the owner's, and hands each one back
// already fitted to its size; the owner's thread gets every signal.
class AsyncImageLoader : public QThread
{
    Q_OBJECT

public:
    explicit AsyncImageLoader(QObject *parent = nullptr);
    ~AsyncImageLoader() override;

    void start(const QVector<ImageLoaderEntry> &entries, bool threaded);
    // Waits for the image being decoded; nothing of the list is delivered afterwards.
    void stop();
    void setFlag(bool value) { flag = value; }
    bool getFlag() const { return flag; }

signals:
    void loaded(const QString &key, const QImage &image);
    void loadingFinished();

protected:
    void run() override;

private slots:
    void onFinished();
    void onFinished2();
    void startNoThreaded();

private:
    QVector<ImageLoaderEntry> requests;
    bool stopRequested = false;
    QMutex mutex;
    QImage lastImage;
    ImageLoaderEntry current;
    bool flag = false;
    bool threaded = true;
};
