#pragma once

#include "legacy/FlashVariable.h"
#include "records/XmlMappingVector.h"

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QTreeWidgetItem;
class StylizedButton;

namespace Ui {
class UIFlashVariablesEditor;
}

// Edits a list of Flash variables in place: embedded in a sheet, or as a dialog whose caller
// hands it a copy and keeps that copy only when the dialog is accepted.
class UIFlashVariablesEditor : public QDialog
{
    Q_OBJECT

public:
    // The designer form of the variables sheet builds it embedded, by this default.
    explicit UIFlashVariablesEditor(QWidget *parent = nullptr, bool standalone = false);
    ~UIFlashVariablesEditor() override;

    // The list is not owned; it must outlive the binding. Null unbinds.
    void setVariables(XmlMappingVector<FlashVariable> *list);
    XmlMappingVector<FlashVariable> *getVariables() const { return variables; }
    QDialogButtonBox *getButtonBox() const;
    void setColumnWidth(int column, int width);

    Ui::UIFlashVariablesEditor *form = nullptr;
    StylizedButton *sbAddVariable = nullptr;
    StylizedButton *sbRemoveVariable = nullptr;

public slots:
    void setLabelText(const QString &text);
    void setButtonBoxVisible(bool visible);

signals:
    void notifyPropertyChanged();

protected slots:
    void updateTree();
    void updateVariables();
    void addVariable();
    void removeVariable();
    void on_twVariables_itemChanged(QTreeWidgetItem *item, int column);
    void on_twVariables_itemSelectionChanged();

private:
    static QTreeWidgetItem *createVariableItem(const QString &name, const QString &value);
    static FlashVariable variableFromItem(const QTreeWidgetItem *item);

    XmlMappingVector<FlashVariable> *variables = nullptr;
};
