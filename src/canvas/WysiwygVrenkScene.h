#pragma once

#include "canvas/WysiwygScene.h"

#include <QPoint>
#include <QPointer>
#include <QString>

class QAction;
class QMimeData;
class WysiwygTessalineView;

// The page scene of a site: components carry the edited page's key, copies carry the identity of
// the project, its resources and the page, and pasted or dropped images and texts become components.
class WysiwygVrenkScene : public WysiwygScene
{
    Q_OBJECT

public:
    explicit WysiwygVrenkScene(QObject *parent = nullptr);
    ~WysiwygVrenkScene() override;

    virtual void retranslateActions();

    WysiwygTessalineView *getSiteView() const;
    void initNewComponentData(ComponentDataBase *data) override;
    void initCreatedComponent(WysiwygComponent *item) override;
    void updateActionsState() override;
    bool canPaste() const;
    void pasteMimeData(const QMimeData *mime, const QPoint *pos);
    void insertImagesFromMimeData(const QString &undoText, const QMimeData *mime, const QPoint *pos);
    void insertTextFromMimeData(const QString &undoText, const QMimeData *mime, const QPoint *pos);
    void dropMimeData(QGraphicsSceneDragDropEvent *event) override;

    QPointer<QAction> pagePropertiesAction;
    QPointer<QAction> transferLanguagesAction;
    QPoint contextMenuPos;

public slots:
    void action_copySelection() override;
    void action_pasteSelection() override;
    void action_duplicate() override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    // The position of a new component of that size: negatives to 0, then kept inside the page area.
    QPoint placeInPage(const QPoint *pos, const QSize &size) const;
};
