/*
 * Edits the blog settings of one text component and opens the dialog that manages its messages.
 * The constructor builds the form and restricts the identifier field; setModule() then ties the
 * widgets to the fields of the given snapshot. The sheet also keeps a pointer to that snapshot for
 * the message button, and forgetSnapshot() drops it when the snapshot goes away.
 */
#include "components/text/InspectorText_blog.h"

#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygView.h"
#include "components/text/VrenkDataText.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "publishing/UIBlogCommentsManager.h"
#include "publishing/UserSession.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/ModalRunner.h"
#include "widgets/WidgetHelpers.h"
#include "ui_InspectorText_blog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// The identifier's characters, and no more of its bytes than the blog script takes.
class BlogIdValidator : public QRegularExpressionValidator
{
public:
    explicit BlogIdValidator(QObject *parent)
        : QRegularExpressionValidator(VrenkDataText::blogIdRule(), parent)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        // The limit counts UTF-8 bytes, not characters: "é" uses two of them. Invalid makes the
        // line edit refuse the input, and only text that fits goes on to the character rule.
        if (input.toUtf8().size() > VrenkDataText::maxBlogIdBytes)
            return Invalid;
        return QRegularExpressionValidator::validate(input, pos);
    }
};

} // namespace

InspectorText_blog::InspectorText_blog(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    Ui::inspect_text_blogClass form;
    // Besides creating the widgets, setupUi() connects slots by name, so
    // on_bt_manage_messages_clicked() works only while its name matches the button's object name.
    form.setupUi(this);
    gb_enabled_blog = form.gb_enabled_blog;
    groupBox = form.groupBox;
    cb_blog_button_3d_effect = form.cb_blog_button_3d_effect;
    label_5 = form.label_5;
    blog_buttton_col_text = form.blog_buttton_col_text;
    label_6 = form.label_6;
    blog_buttton_col_bg1 = form.blog_buttton_col_bg1;
    cb_blog_button_shadow = form.cb_blog_button_shadow;
    blog_buttton_col_gloss = form.blog_buttton_col_gloss;
    groupBox_2 = form.groupBox_2;
    label_3 = form.label_3;
    edit_blog_id = form.edit_blog_id;
    groupBox_3 = form.groupBox_3;
    cb_display_url_on_message_form = form.cb_display_url_on_message_form;
    groupBox_4 = form.groupBox_4;
    bt_manage_messages = form.bt_manage_messages;

    // The same characters the component accepts when it reads its identifier back, and room for
    // the identifiers it makes itself, which are longer than a word.
    blogIdValidator = new BlogIdValidator(this);
    edit_blog_id->setValidator(blogIdValidator);
    // This limit counts characters, each at least one byte long, so it never cuts off an
    // identifier the validator would accept.
    edit_blog_id->setMaxLength(VrenkDataText::maxBlogIdBytes);

    // Runs after setupUi(), because findChildren() finds only group boxes that already exist.
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
}

InspectorText_blog::~InspectorText_blog() = default;

QString InspectorText_blog::getIconName() const
{
    return QStringLiteral("inspect_blog.png");
}

bool InspectorText_blog::acceptsMultipleSelection() const
{
    return false;
}

int InspectorText_blog::getPreferredHeight() const
{
    return 470;
}

void InspectorText_blog::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Cleared before any check, so that a null module or one of another kind leaves no pointer to
    // the previously shown component.
    textData = nullptr;
    if (!module || !module->inherits("VrenkModuleText"))
        return;
    // A snapshot that is null or not text data also ends here, with textData null and nothing new
    // bound.
    textData = dynamic_cast<VrenkDataText *>(snapshot);
    if (!textData)
        return;
    // Each binding receives the address of a snapshot field, so the snapshot must stay alive as
    // long as its fields are bound.
    propertiesManager->bindGroupBox(gb_enabled_blog, &textData->enabled_blog);
    propertiesManager->bindColor(blog_buttton_col_bg1, &textData->blog_col_but_bg1);
    propertiesManager->bindColor(blog_buttton_col_gloss, &textData->blog_col_button_gloss);
    propertiesManager->bindCheckBox(cb_blog_button_shadow, &textData->blog_but_shadow);
    propertiesManager->bindColor(blog_buttton_col_text, &textData->blog_col_but_text);
    propertiesManager->bindCheckBox(cb_blog_button_3d_effect, &textData->blog_3d_effect);
    propertiesManager->bindLineEdit(edit_blog_id, &textData->blog_id);
    propertiesManager->bindCheckBox(cb_display_url_on_message_form, &textData->blog_form_has_url);
}

void InspectorText_blog::forgetSnapshot(ComponentDataBase *snapshot)
{
    // Without this the message button could read a snapshot that no longer exists. Forgetting some
    // other snapshot leaves the current one in place, and the base class is told in both cases.
    if (textData == snapshot)
        textData = nullptr;
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
}

void InspectorText_blog::on_bt_manage_messages_clicked()
{
    if (!textData)
        return;
    const UserSession &session = UserSession::instance();
    // The identifier is read at the moment of the click, together with the session's user and
    // site. The dialog is a local object and lives until the modal call returns.
    UIBlogCommentsManager dialog(getView(), session.getUserName(), session.getCurrentSite(), textData->blog_id);
    ModalRunner::exec(&dialog);
}
