#pragma once

#include <QString>
#include <QWidget>

class ComponentDataBase;
class QKeySequence;
class QToolButton;
class WysiwygInspector;
class WysiwygModuleGeneric;
class WysiwygPropertiesManager;
class WysiwygScene;
class WysiwygView;

// Base of every page of the inspector: binds its widgets to the data snapshot of each
// selected component through its own properties manager.
class WysiwygInspectorSheet : public QWidget
{
    Q_OBJECT

public:
    explicit WysiwygInspectorSheet(QWidget *parent = nullptr);
    ~WysiwygInspectorSheet() override;

    // True when the sheet handled a global edit key itself.
    virtual bool processKeySequence(const QKeySequence &sequence);
    virtual QString getIconName() const;
    virtual bool acceptsMultipleSelection() const = 0;
    virtual void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) = 0;
    virtual int getPreferredHeight() const;

    WysiwygInspector *getInspector() const;
    WysiwygView *getView() const;
    void setScene(WysiwygScene *scene);
    void clear();

    WysiwygPropertiesManager *propertiesManager = nullptr;
    QToolButton *button = nullptr;
    bool shown = false;
    WysiwygScene *scene = nullptr;
    ComponentDataBase *boundData = nullptr;
};
