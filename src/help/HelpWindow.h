#pragma once

#include <QDialog>
#include <QHelpLink>
#include <QList>
#include <QModelIndex>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QHelpEngine;
class QShowEvent;

namespace Ui {
class HelpWindow;
}

// The help dialog: the compiled manual's pages beside its contents, keyword index and full-text
// search, with topic stepping, a find bar, printing and zoom, in a full or a minimal view.
// One process-wide window stays alive between uses (instance); others live for one call.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    HelpWindow(const QString &collectionFile, QWidget *parent = nullptr);
    ~HelpWindow() override;

    // The shared window, built on these arguments when there is none; otherwise they are ignored.
    static HelpWindow *instance(const QString &collectionFile, QWidget *parent);
    static bool isOpen();
    // Shows a topic ("page" or "page#anchor") in the minimal view of the shared window, when it exists.
    static bool showMinimalTopic(const QString &topic);

    void setSourceFolder(const QString &folder);
    QString sourceFolder() const;
    // Creates the folder with its missing parents.
    void setOutputFolder(const QString &folder);
    QString outputFolder() const;

    // The collection's custom filters (one per manual language).
    QString currentFilter() const;
    void setCurrentFilter(const QString &filter);
    QStringList customFilters() const;

    bool isFullView() const;
    // The smallest outer size at which both panes stay readable: a window fitted beside a dialog
    // is never made smaller.
    QSize smallestFrameSize() const;

public slots:
    void setCollectionFile(const QString &file);
    void showMinimalHelp(const QUrl &url);
    void showHelp(const QUrl &url);
    // The one road by which pages reach the viewer; a relative address lands in the first topic's folder.
    void setSource(const QUrl &url);
    void showHome();
    void setFullView(bool full);

protected slots:
    void findNext();
    void findPrevious();
    void findCurrentText(const QString &text);
    void internal_contentsCreated();
    void internal_search();
    void internal_indexingFinished();
    void internal_indexingStarted();
    void internal_searchingFinished(int hits);
    void internal_searchingStarted();
    void internal_contentWidget_pressed(const QModelIndex &index);
    void internal_indexWidget_linksActivated(const QList<QHelpLink> &documents, const QString &keyword);
    void on_aPrint_triggered();
    // Rebuilds the manual of every interface language from the sources and reopens on it.
    void on_aCompile_triggered();
    void on_aFind_triggered();
    void on_hvHelp_sourceChanged(const QUrl &url);
    void on_pbPreviousTopic_clicked();
    void on_pbNextTopic_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    // A new interface language retranslates the window's own texts; the pages follow the filter.
    void changeEvent(QEvent *event) override;

private:
    void retranslateTexts();
    QWidget *createContentsPage();
    QWidget *createIndexPage();
    QWidget *createSearchPage();
    QUrl homeUrl() const;
    void showRequested(const QUrl &url, bool full);
    void stepTopic(int rows);
    void updateTopicButtons();
    void updateViewGeometry();
    void findText(const QString &text, bool forward, bool backward);

    std::unique_ptr<Ui::HelpWindow> ui;
    QHelpEngine *m_helpEngine = nullptr;
    QWidget *m_contentsPage = nullptr;
    QWidget *m_indexPage = nullptr;
    QWidget *m_searchPage = nullptr;
    bool m_fullView = true;
    bool m_firstShow = true;
    // The engine builds its contents after set-up and filter changes in a later event, not at once.
    bool m_contentsPending = false;
    QUrl m_pendingSource;
    QString m_sourceFolder;
    QString m_outputFolder;
};
