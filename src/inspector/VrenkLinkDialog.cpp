/*
 * Puts a link editor in a dialog and works on a private copy of the caller's link. The editor's
 * valueChanged() refreshes that copy, and its sig_keyDoubleClic() accepts the dialog at once. The
 * caller's link is not written, so a cancelled run leaves it untouched.
 */
#include "inspector/VrenkLinkDialog.h"

#include "components/common/VrenkLinkWidget.h"
#include "ui_VrenkLinkDialog.h"

#include <QAbstractItemView>

namespace {

// Copies these six properties one by one; the target language is read without a context object.
void copyLinkFields(HyperLink &to, const HyperLink &from)
{
    to.setLinkType(from.type());
    to.setUrl(from.url());
    to.setOpening(from.opening());
    to.setAnchor(from.anchor());
    to.setTargetLanguage(from.targetLanguageFor(nullptr));
    to.setFrameTarget(from.frameTarget());
}

} // namespace

VrenkLinkDialog::VrenkLinkDialog(QWidget *parent, const HyperLink &link, int allowedLinkTypes, bool dragDisabled)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , form(new Ui::VrenkLinkDialogClass)
{
    form->setupUi(this);
    setWindowTitle(tr("Edit hyperlink"));
    copyLinkFields(value, link);

    // Without an inspector the editor lets files be dragged out of its tree.
    form->link_widget->setInspector(nullptr);
    if (dragDisabled) {
        // The tree is looked up by object name; if none is found, dragging is left as it is.
        if (auto *files = form->link_widget->findChild<QAbstractItemView *>(QStringLiteral("files_view")))
            files->setDragEnabled(false);
    }

    // Connected before setValue(), so whatever the editor reports while loading already reaches
    // the copy.
    connect(form->link_widget, &VrenkLinkWidget::valueChanged, this, &VrenkLinkDialog::onValueChanged);
    connect(form->link_widget, &VrenkLinkWidget::sig_keyDoubleClic, this, &VrenkLinkDialog::on_keyDoubleClic);
    // The kinds offered must follow the caller's mask before the link is shown.
    form->link_widget->setAllowedLinkTypes(allowedLinkTypes);
    form->link_widget->setValue(value);
}

VrenkLinkDialog::~VrenkLinkDialog()
{
    delete form;
}

void VrenkLinkDialog::onValueChanged(const HyperLink &link)
{
    copyLinkFields(value, link);
}

void VrenkLinkDialog::on_keyDoubleClic()
{
    accept();
}
