#pragma once

#include "canvas/WysiwygView.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

class AsyncImage;
class QLabel;
class CanvasNoticeItem;
class ComponentDataBase;
class SiteVisitor;
class WebPageData;
class WebProject;
class WysiwygVrenkScene;

// The view in which a page of the site is edited: it reads the page into its scene, writes it
// back when the project saves, shows the page's background and size and the languages it is
// edited in, and keeps a small snapshot picture of the page.
class WysiwygTessalineView : public WysiwygView
{
    Q_OBJECT

public:
    explicit WysiwygTessalineView(QWidget *parent = nullptr);
    ~WysiwygTessalineView() override;

    void setupView(QWidget *mainWindow);
    void initializeView() override;
    WysiwygVrenkScene *getSiteScene() const;

    void setLanguageSelection(const QString *code) { languageSelection = code; }
    // The language of the page's own components; empty when the site or the page is not multilingual.
    QString getCurrentLangCode() const { return currentLangCode; }
    // The language in which the components of the page's template are shown.
    QString getMasterLangCode() const { return masterLangCode; }
    // The page shown; null before the first reading and once the project is closed.
    WebPageData *currentPage() const { return page; }
    bool isCurrentPageMultilingual() const;
    // Shows each component only in the languages it is not masked in.
    void refreshComponentsVisibility();

    ComponentDataBase *addNewComponent(const QString &dataClassName, const QString &undoText);
    static QList<ComponentDataBase *> pageComponents(WebPageData *page);
    void updateLanguageCodes();
    void applyPageBackground(WebPageData *p);
    void refreshPageBackground();
    void updateSceneRect();
    void notifySiteSettingsChanged();
    // After the site's or the page's languages changed: the components are drawn in the language
    // now edited and the inspector shows it.
    void refreshAfterLanguageChange();
    void reloadPage();
    void visitPage(SiteVisitor *visitor);
    void updateResourceUsage(WebProject *project, const QString &pageFileName);

    // A message over the canvas, a headline and what to do, until a page shows or the site closes.
    void showNotice(const QString &headline, const QString &text);
    void clearNotice();
    // The headline shown over the canvas; empty when none is.
    QString noticeHeadline() const;
    QWidget *noticeWidget() const;

signals:
    void sig_snapShotWebPageChanged(QString fileName);
    void pagePropertiesChanged();
    // The canvas shows another page, or none.
    void shownPageChanged();

public slots:
    void editPageProperties_langTab();
    void editPageProperties(const QString &tabName);
    void editPageProperties();
    void transfertLanguagesDatas();
    void onPageModified(bool on);
    void onTimeoutSnapshot();
    void createSnapShot(WebPageData *p, bool force);
    void onSelectorLangChanged(QString code);
    void onWebProject_reading_page(WebPageData *p);
    void onWebProject_saving_page(WebPageData *p, bool refreshSnapshot);
    void onWebProject_closed();
    void onWebProject_create_new_page(WebPageData *p, bool duplicate, bool &ok);
    void onConfirmationClosingCurrentPage(bool &goOn, bool &save);
    void updateBackgroundPixmap();
    void onWebProject_error_occured(QString message);
    void onWebProject_page_not_saved(const QString &pageName);
    void onWebProject_error_reading_page(QString pageName);
    void onConfirmationDeleteCurrentPage(QString fileName, bool &confirmed);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void resizeEvent(QResizeEvent *event) override;
    void registerInspectorSheets() override;

    QString currentLangCode;
    QString masterLangCode;
    WebPageData *page = nullptr;
    // The shown page's name: a timer that fires later asks the project whether it still holds
    // that page, since a project can drop its pages without telling the view.
    QString pageName;
    const QString *languageSelection = nullptr;
    QTimer *snapshotTimer = nullptr;
    CanvasNoticeItem *underConstructionLabel = nullptr;

private:
    void placeNotice();

    // The background load whose picture is shown; an older one that ends later is dropped.
    QPointer<AsyncImage> backgroundLoader;
    QPointer<QLabel> notice;
    QString noticeTitle;
};
