#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

class QHelpEngine;

// The help window's page view: pages, pictures and style sheets come out of the help collection,
// web links go to the user's browser, and the zoom is counted so that one command undoes it.
// It expects link following switched off (setOpenLinks(false)), so that every link passes here.
class HelpViewer : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *parent = nullptr);
    ~HelpViewer() override;

    // Not owned: the help window keeps the engine and sets it for each collection it opens.
    void setHelpEngine(QHelpEngine *engine);
    QHelpEngine *helpEngine() const;
    // Points by which the base font is enlarged now (negative when reduced).
    int zoomCount() const;

    QVariant loadResource(int type, const QUrl &name) override;

public slots:
    virtual void resetZoom();
    virtual void zoomIn(int range = 1);
    virtual void zoomOut(int range = 1);

protected:
    // Every road to a page (setSource, links, back and forward) passes here, so an invalid address
    // is refused once for all of them.
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

protected slots:
    // Shares its name with the browser's signal, which is connected to it.
    void anchorClicked(const QUrl &link);

private:
    QHelpEngine *m_helpEngine = nullptr;
    int m_zoomCount = 0;
};
