#pragma once

#include <QGraphicsView>
#include <QPointer>
#include <QString>

class QKeyEvent;
class WysiwygInspector;
class WysiwygScene;

// The graphics view in which one page is edited; owns what belongs to the window rather
// than to the page: the zoom, the modified flag, the floating inspector and the undo history.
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
    // Takes effect at the next initializeWysiwygView.
    void setInspectorParent(QWidget *parent);
    // Where the inspector opens (kept across new inspectors); null until it was placed.
    QPoint inspectorPlace() const;
    void setInspectorPlace(const QPoint &topLeft);
    // Takes effect when the undo history is first shown.
    void setUndoHistoryEmptyLabel(const QString &label);
    bool isModified() const;
    // Arrows move the selection by one unit, Backspace deletes it; true when the key was used.
    bool handleKeyPress(QKeyEvent *event);
    // Makes every component rebuild its pictures and redraw itself.
    void refreshAllComponents();

    virtual void initializeView();

signals:
    void modified(bool on);

public slots:
    void setModified(bool on);
    void setModified();
    void showUndoHistory();
    void hideInspector();
    void showInspector();
    void action_unselectAllComponents();
    void initializeWysiwygView();
    void resetZoom();
    void zoomIn();
    void zoomOut();
    void selectionChange();

protected:
    // Creates the inspector sheets and registers them with the inspector.
    virtual void registerInspectorSheets() = 0;

    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

    QPointer<WysiwygInspector> inspector;
    QString resourcesPath;
    QWidget *inspectorParent = nullptr;
    double zoom = 1.0;
    QPointer<QWidget> undoHistory;
    QString undoHistoryEmptyLabel;

private:
    void applyZoom();
    // Before the inspector first shows: where it was left, else at the canvas's top right.
    void placeInspector();

    QPoint wantedInspectorPlace;
};
