#pragma once

#include <QGraphicsView>
#include <QPointer>
#include <QString>

class WysiwygInspector;
class WysiwygScene;

// The graphics view in which one page is edited; owns what belongs to the window rather
// than to the page, such as the floating inspector.
class WysiwygView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit WysiwygView(QWidget *parent = nullptr);
    ~WysiwygView() override;

    WysiwygScene *getScene() const;
    // Shows the scene, or a new one made for the view's parent when none is given.
    void setWysiwygScene(WysiwygScene *scene);
    WysiwygInspector *getInspector() const;

public slots:
    void initializeWysiwygView();

protected:
    // Creates the inspector sheets and registers them with the inspector.
    virtual void registerInspectorSheets() = 0;

    QPointer<WysiwygInspector> inspector;
    QString resourcesPath;
    double zoom = 1.0;
};
