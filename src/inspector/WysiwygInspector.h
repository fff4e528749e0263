#pragma once

#include "canvas/WysiwygComponent.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QKeySequence;
class QStackedLayout;
class QTimeLine;
class QToolButton;
class WysiwygInspectorGeometry;
class WysiwygInspectorSheet;
class WysiwygModuleGeneric;
class WysiwygScene;

// The floating properties window of a page scene: one button per registered sheet, one sheet
// shown at a time, chosen from what the selected components ask for. Starts invisible
// (opacity 0) and fades in and out.
class WysiwygInspector : public QWidget
{
    Q_OBJECT

public:
    WysiwygInspector(QWidget *parent, WysiwygScene *scene);
    ~WysiwygInspector() override;

    WysiwygScene *getScene() const { return scene; }

    // Registers a sheet under its class name; a second sheet of the same class is ignored.
    void addSheet(WysiwygInspectorSheet *sheet);
    WysiwygInspectorSheet *getSheet(const QString &className) const;
    // In the order of their buttons.
    const QList<WysiwygInspectorSheet *> &getSheets() const { return sheets; }
    WysiwygInspectorGeometry *getGeometrySheet() const;
    WysiwygInspectorSheet *getCurrentSheet() const;
    // True when the sheet shown handled a global edit key itself.
    bool processKeySequence(const QKeySequence &sequence);
    void showSheet(WysiwygInspectorSheet *sheet);
    void selectSheet(WysiwygInspectorSheet *sheet);
    void setSheetShown(WysiwygInspectorSheet *sheet, bool shown);
    // Binds every shown sheet again to the selected modules.
    void refreshVisibleSheets();

    void fadeIn();
    void fadeOut(bool immediately);
    void setShownByUser(bool shown);
    bool isHiddenByUser() const { return hiddenByUser; }
    QPoint getLastPosition() const { return lastPosition; }
    // Moves the window there, kept where the user can reach it: a place whose top is not on a
    // screen is brought onto the screen (the parent's when the place is on none).
    void placeAt(const QPoint &topLeft);
    // Whether the window was given a place (until then the window system puts it anywhere).
    bool hasPlace() const { return placed; }
    const QList<WysiwygModuleGeneric *> &getSelectedModules() const { return selectedModules; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void setOpacityValue(int value);
    void slot_selectionChanged(const QList<WysiwygComponent *> &components, bool initSheets);
    void slot_selectionChanged(const QList<WysiwygComponent *> &components);
    void geometryChanged(const QRect &rect, int rotation, bool keepRatio);
    void buttonSheetClicked(QWidget *sheet);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void bindSheet(WysiwygInspectorSheet *sheet);
    // Where the window goes instead of there when its width or its top would leave the screens.
    QPoint keptOnScreen(const QPoint &topLeft) const;
    void forgetModule(QObject *module);

    bool hiddenByUser = false;
    bool placed = false;
    QPoint lastPosition;
    QList<WysiwygModuleGeneric *> selectedModules;
    QList<WysiwygInspectorSheet *> sheets;
    QMap<QString, WysiwygInspectorSheet *> sheetsByName;
    QButtonGroup *buttonGroup = nullptr;
    QPointer<QHBoxLayout> buttonRow;
    QMap<QString, QToolButton *> buttonsByName;
    QPointer<QStackedLayout> sheetStack;
    QTimeLine *fadeTimeLine = nullptr;
    WysiwygScene *scene = nullptr;
    QMap<QString, QString> lastSheetByModuleClass;
};
