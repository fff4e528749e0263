#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class GlobalPageController;
class MultilanguageSettings;
class MultilanguageToolBar;
class PreviewPagesWidget;
class QAction;
class QSplitter;
class QVBoxLayout;
class ResourcesPagesTreeView;
class VirtualTreeViewItem;
class WebProject;

// The page panel at the side of the main window: the site's pages and templates, their thumbnails and the
// language bar; its content is built when the window initialises it.
class WebPageSelectorControl : public QWidget
{
    Q_OBJECT

public:
    explicit WebPageSelectorControl(QWidget *parent = nullptr);
    ~WebPageSelectorControl() override;

    void initialize(WebProject *project, GlobalPageController *pageController, QString *currentLanguage);
    void addWidget(QWidget *widget);
    void setMultilanguageSettings(MultilanguageSettings *settings);
    void setMultilanguageSwitch(bool on);
    void retranslate();

    QAction *newPageAction() const;
    QAction *newTemplateAction() const;
    QAction *homePageAction() const;
    QAction *removeAction() const;

    ResourcesPagesTreeView *getPagesTree() const;
    ResourcesPagesTreeView *getTemplatesTree() const;
    PreviewPagesWidget *getPreviewWidget() const;
    MultilanguageToolBar *getLanguageToolBar() const;
    // The tree the user works in: the one with the focus or an open in-place editor.
    ResourcesPagesTreeView *activeTree() const;
    // The item of the page the canvas shows, in the tree that lists it; null without one.
    VirtualTreeViewItem *shownPageItem() const;

signals:
    void langChanged(const QString &code);
    void langDialogSettingsRequired();
    void langGlobalSettingsChanged();

public slots:
    void refreshAllIcons();
    void removeElement();
    void newPage();
    void newTemplate();
    void setHomePage();
    void duplicatePage();
    void refreshWebPage(const QString &key);
    // The remove and home-page commands act on the page shown: enabled when they can act on it.
    void updatePageCommands();

protected slots:
    void onSelectionPreviewChanged();
    void onCurrentPageChanged(VirtualTreeViewItem *item);
    void onTemporizedCurrentPageChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ResourcesPagesTreeView *createTree(bool templates, int index);
    void updateRemoveActionText();

    QPointer<GlobalPageController> controller;
    QPointer<QVBoxLayout> extraLayout;
    QPointer<ResourcesPagesTreeView> pagesTree;
    QPointer<ResourcesPagesTreeView> templatesTree;
    QPointer<PreviewPagesWidget> previewWidget;
    QPointer<MultilanguageToolBar> languageToolBar;
    QPointer<QSplitter> splitter;
    QString *languageCode = nullptr;
    QPointer<QAction> removeCommand;
    QString pendingPageKey;
};
