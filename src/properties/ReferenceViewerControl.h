#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace Ui {
class ReferenceViewerControlClass;
}

class SynchroStamp;
class WebProject;

// Stands before the removal of a page or template that others use: shows those users and, on Yes,
// clears every reference to the element.
class ReferenceViewerControl : public QDialog
{
    Q_OBJECT

public:
    enum ElementKind { TemplateElement = 1, PageElement = 2 };

    // The reference must outlive the dialog.
    ReferenceViewerControl(QWidget *parent, int kind, SynchroStamp *reference);
    ~ReferenceViewerControl() override;

    // The form; its header is ui_ReferenceViewerControl.h.
    Ui::ReferenceViewerControlClass &form() { return *ui; }
    const QStringList &userNames() const { return users; }

protected slots:
    void onDeleteReferences();

private:
    std::unique_ptr<Ui::ReferenceViewerControlClass> ui;
    QPointer<WebProject> project;
    SynchroStamp *reference = nullptr;
    QStringList users;
    int elementKind = 0;
};
