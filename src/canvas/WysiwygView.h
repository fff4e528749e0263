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
    // The page differs from its saved state: its history stands away from the step that was
    // saved, a change outside the history was made since, or a text is being typed.
    bool isModified() const;
    // A change that reaches the history only when its gesture ends (typing in a text).
    void setEditPending();
    // Arrows move the selection by one unit, Backspace deletes it; true when the key was used.
    bool handleKeyPress(QKeyEvent *event);
    // Makes every component rebuild its pictures and redraw itself.
    void refreshAllComponents();

    virtual void initializeView();

signals:
    void modified(bool on);

public slots:
    // On: the page changed outside its history, so no step of the history is the saved page any
    // more. Off: the page as it stands is saved.
    void setModified(bool on);
    // Takes the modified mark from the history.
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
    void refreshModified();
    void onHistoryMoved();
    bool componentInEditMode() const;
    // Before the inspector first shows: where it was left, else at the canvas's top right.
    void placeInspector();

    QPoint wantedInspectorPlace;
    bool editPending = false;
    // Without a scene there is no history to follow.
    bool changedWithoutScene = false;
};
