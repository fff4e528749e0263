#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class ComponentDataBase;
class QKeySequence;
class QSpinBox;
class QToolButton;
class WysiwygInspector;
class WysiwygModuleGeneric;
class WysiwygPropertiesManager;
class WysiwygScene;
class WysiwygView;

// Base of every page of the inspector: binds its widgets to the data snapshot of each
// selected component through its own properties manager.
class QComboBox;

class WysiwygInspectorSheet : public QWidget
{
    Q_OBJECT

public:
    explicit WysiwygInspectorSheet(QWidget *parent = nullptr);
    ~WysiwygInspectorSheet() override;

    // True when the sheet handled a global edit key itself.
    virtual bool processKeySequence(const QKeySequence &sequence);
    // File name of the button's icon in the canvas image folder.
    virtual QString getIconName() const;
    virtual bool acceptsMultipleSelection() const = 0;
    // Binds the widgets to this module's snapshot; called once per selected module.
    virtual void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) = 0;
    virtual int getPreferredHeight() const;

    WysiwygInspector *getInspector() const;
    WysiwygView *getView() const;
    void setScene(WysiwygScene *scene);
    void clear();
    void bindModule(WysiwygModuleGeneric *module);

    WysiwygPropertiesManager *propertiesManager = nullptr;
    QToolButton *button = nullptr;
    bool shown = false;
    WysiwygScene *scene = nullptr;
    ComponentDataBase *boundData = nullptr;

protected:
    // Adds from..to by step, each item showing its value and carrying it as item data,
    // which is what the bindings store.
    static void appendValues(QComboBox *combo, int from, int to, int step);

protected slots:
    void enableSpinBox(QSpinBox *spinBox, bool enabled);
    void changeSpinBoxValue(QSpinBox *spinBox, int value);

protected:
    // The snapshot of a bound module that is being destroyed: the sheet must keep no pointer to it.
    virtual void forgetSnapshot(ComponentDataBase *snapshot);

private:
    void moduleDestroyed(QObject *module);

    QMap<QObject *, ComponentDataBase *> snapshotsOfModules;
};
