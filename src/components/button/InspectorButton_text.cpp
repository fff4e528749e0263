/*
 * Edits a button's label, tooltip and text style. setModule finds the button through the registry,
 * remembers the snapshot in labelled and the way to its texts in face, and fills the fields. From
 * then on the two text slots write each change into the record of the remembered language and
 * notify the properties manager. While labelled is null the slots do nothing.
 */
#include "components/button/InspectorButton_text.h"

#include "app/ApplicationSettings.h"
#include "components/common/ButtonProperties.h"
#include "components/common/VrenkDataGeneric.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "util/Translations.h"
#include "values/TextStyle.h"
#include "widgets/WidgetHelpers.h"

#include <QIcon>

InspectorButton_text::InspectorButton_text(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setupUi(this);
    const QStringList families = TextStyle::availableFamilies();
    for (const QString &family : families)
        comboFont->addItem(family, family);
    TextStyle::fillFontSizeCombo(comboSize);
    bt_bold->setIcon(QIcon(Translations::currentLanguage() == QLatin1String("fr") ? QStringLiteral(":/text/bold_fr.png")
                                                                                   : QStringLiteral(":/text/bold_en.png")));
    for (int margin = 0; margin <= 50; margin += 5)
        cb_text_margin->addItem(QStringLiteral("%1%").arg(margin), margin);
    // This signal is also sent when the program sets the text, which is why setModule fills both
    // fields through showText.
    connect(edit_button_label, &QLineEdit::textChanged, this, &InspectorButton_text::onLabelChanged);
    connect(edit_tooltip, &QLineEdit::textChanged, this, &InspectorButton_text::onTooltipChanged);
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
}

InspectorButton_text::~InspectorButton_text() = default;

QString InspectorButton_text::getIconName() const
{
    return QStringLiteral("text.png");
}

bool InspectorButton_text::acceptsMultipleSelection() const
{
    return true;
}

void InspectorButton_text::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
    // The function in face may hold a pointer into the snapshot, so both are dropped together;
    // otherwise the next keystroke would write into an object that is gone. Another snapshot
    // leaves the sheet as it is.
    if (snapshot == labelled) {
        labelled = nullptr;
        face = ComponentKindRegistry::ComponentButton();
    }
}

static void showText(QLineEdit *edit, const QString &text)
{
    // The earlier blocking state is put back, not simply false, so a block set by a caller
    // outlasts this call.
    const bool blocked = edit->blockSignals(true);
    edit->setText(text);
    edit->blockSignals(blocked);
}

void InspectorButton_text::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Cleared before anything can return, so that typing never reaches the button selected before.
    labelled = nullptr;
    face = ComponentKindRegistry::ComponentButton();
    auto *data = dynamic_cast<VrenkDataGeneric *>(snapshot);
    if (!data)
        return;
    ButtonProperties *look = nullptr;
    QString label;
    QString tooltip;
    ComponentKindRegistry::ComponentButton found;
    if (ComponentKindRegistry::instance().componentButton(snapshot, module, found)) {
        labelled = snapshot;
        // The found face is moved from here and must not be read afterwards; the lines below use
        // the member.
        face = std::move(found);
        look = face.look;
        languageCode = face.languageCode;
        const ComponentKindRegistry::ButtonText text = face.text(languageCode);
        if (text.label)
            label = *text.label;
        if (text.tooltip)
            tooltip = *text.tooltip;
    }
    if (look) {
        propertiesManager->bindSingleSelectionWidget(edit_button_label);
        showText(edit_button_label, label);
        propertiesManager->bindSingleSelectionWidget(edit_tooltip);
        showText(edit_tooltip, tooltip);
    }

    // Comes before the test of look because this setting belongs to the common data, so a
    // component without a button face gets it too.
    propertiesManager->bindCheckBox(cb_text_vectorization, &data->text_vector);
    const ApplicationSettings *settings = ApplicationSettings::instance();
    // The box is hidden when vectorisation is forced, since the choice would then have no effect;
    // without settings it stays visible.
    cb_text_vectorization->setVisible(!(settings && settings->flash_vectorisation_settings.forceVectorisation));

    if (!look)
        return;
    TextStyle &style = look->text_style;
    propertiesManager->bindFontComboBox(comboFont, &style.m_family);
    propertiesManager->bindComboBoxIndex(comboSize, &style.m_size);
    propertiesManager->bindIntValue(group_text_align, &style.m_align);
    propertiesManager->bindCheckButton(bt_bold, &style.m_bold);
    propertiesManager->bindCheckButton(bt_italic, &style.m_italic);
    propertiesManager->bindComboBoxIndex(cb_text_margin, &look->text_margin);
}

void InspectorButton_text::onLabelChanged(const QString &text)
{
    if (!labelled)
        return;
    // The text is looked up again for each change instead of keeping a pointer to it. Without a
    // text to write to, the change is not stored, though the notification is still sent.
    if (QString *label = face.text(languageCode).label)
        *label = text;
    propertiesManager->notifyPropertyChanged();
}

void InspectorButton_text::onTooltipChanged(const QString &text)
{
    if (!labelled)
        return;
    if (QString *tooltip = face.text(languageCode).tooltip)
        *tooltip = text;
    propertiesManager->notifyPropertyChanged();
}
