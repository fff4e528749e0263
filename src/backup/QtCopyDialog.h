#pragma once

#include "backup/QtFileCopier.h"

#include <QDialog>

struct QtCopyDialogPrivate;

// The progress window of a copier: paths, bars, counts, speed and remaining time of one run; it
// puts the copier's questions to the user and hands the answers back.
class QtCopyDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int minimumDuration READ minimumDuration WRITE setMinimumDuration)
    Q_PROPERTY(bool autoClose READ autoClose WRITE setAutoClose)

public:
    explicit QtCopyDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit QtCopyDialog(QtFileCopier *copier, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QtCopyDialog() override;

    // A busy copier is refused: the one attached stays.
    void setFileCopier(QtFileCopier *copier);
    QtFileCopier *fileCopier() const;

    int minimumDuration() const;
    void setMinimumDuration(int ms);
    bool autoClose() const;
    void setAutoClose(bool on);

public slots:
    void reject() override;

private slots:
    void error(int id, QtFileCopier::Error error, bool stopped);
    void stateChanged(QtFileCopier::State state);
    void done(bool error);
    void started(int id);
    void dataTransferProgress(int id, qint64 progress);
    void finished(int id, bool error);
    void canceled();
    void showProgress();
    void showDialog();

private:
    void registerRun();
    void postRefresh();
    void skipDirectoryChildren(int id);

    QtCopyDialogPrivate *d;
};
