#pragma once

#include <QByteArray>
#include <QDialog>
#include <QPixmap>
#include <QString>

#include <memory>

class QLabel;
class QMovie;
class QPushButton;
class QTextEdit;

namespace Ui {
class UIUpdate;
}

// Tells the user the outcome of an update check and shows the program's change notes;
// accepting it (Download) is the user's request to fetch the new version.
class UIUpdate : public QDialog
{
    Q_OBJECT

public:
    explicit UIUpdate(QWidget *parent = nullptr);
    ~UIUpdate() override;

    void setStatusIcon(bool busy, const QPixmap &pixmap);
    void setMessage(const QString &text);
    void setDetailsHtml(const QString &html);
    void setDownloadEnabled(bool enabled);
    void loadChangeNotes(bool preferLocalCopy);

    // The details area fits the window to this; it must leave room for the wrapped texts.
    QSize minimumSizeHint() const override;

    // For the update check's tests and the screenshots.
    QString message() const;
    QLabel *statusIconLabel() const;
    QTextEdit *detailsEdit() const;
    QPushButton *downloadButton() const;
    QString changeNotesPath() const { return changeNotesFile; }

public slots:
    void downloadChangesFinished(bool ok, const QByteArray &data);

private:
    std::unique_ptr<Ui::UIUpdate> ui;
    QMovie *movie = nullptr;
    QString changeNotesFile;
};
