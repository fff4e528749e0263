/*
 * Edits a form snapshot one field at a time, together with the field count and the mail settings.
 * Picking a field loads its stored values into workingItem, the working text lists and then the
 * widgets; a widget change runs back through onItemChanged, which writes the snapshot and notifies
 * propertiesManager only if the form's XML differs. Kind, height, length and mandatory flag are
 * common to all languages, while texts are read and written for languageCode alone. Loading must
 * not pass for typing, so signals are blocked or the updating flag is set meanwhile.
 * onHistoryMoved brings the snapshot back in line after an undo or redo.
 */
#include "components/form/InspectorForm_general.h"

#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkLanguageDataForm.h"
#include "components/form/VrenkModuleForm.h"
#include "canvas/WysiwygScene.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "widgets/WidgetHelpers.h"

#include <QGroupBox>

namespace {

// The text lists are stored apart from the fields and may be shorter, so a missing entry reads as
// empty: index 3 in a list of two gives an empty string, and so does -1.
QString entryAt(const QStringList &list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

template<class W, class Show>
void showBlocked(W *widget, Show show)
{
    // The former state is put back rather than plain false, so a widget that was already blocked
    // stays blocked afterwards.
    const bool blocked = widget->blockSignals(true);
    show();
    widget->blockSignals(blocked);
}

} // namespace

InspectorForm_general::InspectorForm_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setupUi(this);

    // The number is also the item's data, which onNbFieldsChanged reads back, so the rows need not
    // match the counts.
    for (int n = 1; n <= 20; ++n)
        cb_nb_form_fields->addItem(QString::number(n), n);

    cb_current_field_type->addItem(tr("Type label"), int(FieldLabel));
    cb_current_field_type->addItem(tr("Type edit text"), int(FieldEditText));
    cb_current_field_type->addItem(tr("Type list"), int(FieldList));
    cb_current_field_type->addItem(tr("Type text area"), int(FieldTextArea));
    // No method here reads the kind back from the combo. It gets the address of workingItem.type,
    // and onItemChanged stores whatever stands there, so workingItem must remain the same object
    // for the life of the sheet.
    cb_current_field_type->setValuePtr(&workingItem.type, this, SLOT(onItemTypeChanged()));

    // The rows run 10, 15, 20 up to 250. A stored height of 32 has no row, and storeCurrentField
    // then leaves it alone.
    for (int h = 10; h <= 250; h += 5)
        cb_current_field_height->addItem(QStringLiteral("%1px").arg(h), h);

    // QComboBox emits activated for a choice by the user only, so filling these combos from code
    // calls no slot. The textChanged, valueChanged and toggled signals below also fire on changes
    // from code, which is why loadCurrentField has to guard against them.
    connect(cb_nb_form_fields, qOverload<int>(&QComboBox::activated), this, &InspectorForm_general::onNbFieldsChanged);
    connect(cb_index_current_field, qOverload<int>(&QComboBox::activated), this,
            &InspectorForm_general::onCurrentFieldChanged);
    connect(cb_current_field_height, qOverload<int>(&QComboBox::activated), this,
            qOverload<int>(&InspectorForm_general::onItemChanged));
    connect(edit_maxchars, qOverload<int>(&QSpinBox::valueChanged), this,
            qOverload<int>(&InspectorForm_general::onItemChanged));
    connect(cb_is_mandatory, &QCheckBox::toggled, this, qOverload<bool>(&InspectorForm_general::onItemChanged));
    connect(edit_current_label, &QLineEdit::textChanged, this,
            qOverload<const QString &>(&InspectorForm_general::onItemChanged));
    connect(edit_current_textarea, &QTextEdit::textChanged, this, qOverload<>(&InspectorForm_general::onItemChanged));
    connect(edit_current_label_default_val, &QLineEdit::textChanged, this,
            qOverload<const QString &>(&InspectorForm_general::onItemChanged));
    connect(edit_list_values, &QLineEdit::textChanged, this,
            qOverload<const QString &>(&InspectorForm_general::onItemChanged));
    connect(cb_default_selected_value, qOverload<int>(&QComboBox::activated), this,
            qOverload<int>(&InspectorForm_general::onItemChanged));

    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
}

InspectorForm_general::~InspectorForm_general() = default;

QString InspectorForm_general::getIconName() const
{
    return QStringLiteral("general_form.png");
}

// The sheet holds a single form and a single current field, so it has no way to stand for several
// modules.
bool InspectorForm_general::acceptsMultipleSelection() const
{
    return false;
}

int InspectorForm_general::getPreferredHeight() const
{
    return 480;
}

void InspectorForm_general::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
    // form is a raw pointer and has to go with its snapshot. With form null and the index at -1,
    // the slots return before touching anything. Another snapshot leaves the sheet as it is.
    if (snapshot == form) {
        form = nullptr;
        currentIndex = -1;
    }
}

void InspectorForm_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Cleared before the casts, so that a module or snapshot of another kind leaves no trace of
    // the former form for a late signal to write into.
    currentIndex = -1;
    form = nullptr;
    boundModule = nullptr;
    auto *formModule = qobject_cast<VrenkModuleForm *>(module);
    auto *data = dynamic_cast<VrenkDataForm *>(snapshot);
    if (!formModule || !data)
        return;
    form = data;
    boundModule = formModule;
    // Taken once here: the texts are loaded and stored under this code until setModule runs again.
    languageCode = formModule->getCurrentLangCode();
    // setModule runs again for other snapshots on the same scene. Without the unique connection,
    // onHistoryMoved would be called several times for each step of the history.
    if (scene)
        connect(&scene->undoStack, &QUndoStack::indexChanged, this, &InspectorForm_general::onHistoryMoved,
                Qt::UniqueConnection);
    // A stored count the combo does not offer shows no item rather than the last form's.
    showBlocked(cb_nb_form_fields, [&]() { cb_nb_form_fields->setCurrentIndex(-1); });
    propertiesManager->bindComboBoxIndex(cb_nb_form_fields, &form->nb_form_fields);
    // currentIndex is -1 at this point, which makes the refresh start on the first field.
    refreshFieldList();
    propertiesManager->bindLineEdit(edit_email_title, &form->form_email_title);
    propertiesManager->bindLineEdit(edit_email, &form->form_email);
}

int InspectorForm_general::listedFields() const
{
    return form ? form->fieldCount() : 0;
}

void InspectorForm_general::refreshFieldList()
{
    if (!form)
        return;
    const int n = listedFields();
    // An index out of range goes back to the first field, not to the last one: with field 5 shown
    // (index 4) and the count lowered to 3, the sheet shows field 1.
    if (currentIndex >= n || currentIndex < 0)
        currentIndex = 0;
    // A stored form may list no field at all: then there is nothing to show or edit.
    const bool hasField = currentIndex < n;
    if (hasField) {
        const ItemFormularyData &stored = form->form_items.at(currentIndex);
        // The item is copied member by member here and back again in onItemChanged. A new member
        // of ItemFormularyData needs a line in both places, or the sheet would neither show nor
        // store it.
        workingItem.type = stored.type;
        workingItem.height = stored.height;
        workingItem.max_char = stored.max_char;
        workingItem.is_mandatory = stored.is_mandatory;
    } else {
        // The default item gives the disabled widgets something definite to show: an edit text of
        // height 25 and length 512.
        workingItem = ItemFormularyData();
    }

    showBlocked(cb_index_current_field, [&]() {
        cb_index_current_field->clear();
        for (int i = 0; i < n; ++i)
            cb_index_current_field->addItem(tr("Field %1").arg(i + 1), i);
        cb_index_current_field->setCurrentIndex(hasField ? currentIndex : -1);
    });
    cb_index_current_field->setEnabled(hasField);
    groupBox->setEnabled(hasField);

    // Both calls read workingItem, so it has to be filled before them.
    updateFieldWidgets();
    loadCurrentField();
}

void InspectorForm_general::updateFieldWidgets()
{
    // Each widget that a case below shows must be in this list too, otherwise it would stay
    // visible after a switch to a kind that does not use it. The kind and height combos are not
    // listed and so remain for every kind.
    const QList<QWidget *> perKind = {edit_current_label,           edit_current_textarea,     label_list_values,
                                      edit_list_values,             label_current_default_value, edit_current_label_default_val,
                                      label_default_selected_value, cb_default_selected_value, label_maxchars,
                                      edit_maxchars,                cb_is_mandatory};
    for (QWidget *widget : perKind)
        widget->hide();
    QList<QWidget *> shown;
    switch (workingItem.type) {
    case FieldLabel:
        shown = {edit_current_textarea};
        break;
    case FieldEditText:
        shown = {edit_current_label, label_maxchars, edit_maxchars, cb_is_mandatory, label_current_default_value,
                 edit_current_label_default_val};
        break;
    case FieldList:
        shown = {edit_current_label, label_list_values, edit_list_values, cb_is_mandatory, label_default_selected_value,
                 cb_default_selected_value};
        break;
    // A text area has no label of its own: storeCurrentField stores an empty one and the HTML
    // writer prints none.
    case FieldTextArea:
        shown = {label_maxchars, edit_maxchars, cb_is_mandatory, label_current_default_value,
                 edit_current_label_default_val};
        break;
    // A stored kind outside the enumeration shows none of the widgets listed above.
    default:
        break;
    }
    for (QWidget *widget : std::as_const(shown))
        widget->show();
}

void InspectorForm_general::loadCurrentField()
{
    if (currentIndex == -1 || !form)
        return;
    VrenkLanguageDataForm *language = form->getLanguageData(languageCode);
    // The lists are taken whole, so that storeCurrentField can change one entry and write the
    // others back unchanged.
    workingLabels = language->getLabels();
    workingVals = language->getVals();
    workingDefaultVals = language->getDefaultVals();

    // Texts of entries beyond the listed fields stay stored but are never shown.
    const bool hasField = currentIndex < listedFields();
    const QString label = hasField ? entryAt(workingLabels, currentIndex) : QString();
    const QString values = hasField ? entryAt(workingVals, currentIndex) : QString();
    const QString defaultValue = hasField ? entryAt(workingDefaultVals, currentIndex) : QString();

    // Both label widgets get the text although only one is visible. storeCurrentField reads the
    // one that fits the kind, so after a switch of kind the other already holds the loaded label.
    showBlocked(edit_current_textarea, [&]() { edit_current_textarea->setPlainText(label); });
    showBlocked(edit_current_label, [&]() { edit_current_label->setText(label); });
    showBlocked(edit_current_label_default_val, [&]() { edit_current_label_default_val->setText(defaultValue); });
    showBlocked(edit_list_values, [&]() { edit_list_values->setText(values); });
    fillDefaultSelectedValues(values, defaultValue);

    // setValue and setChecked emit their signals here. Without the flag, a new length would reach
    // storeCurrentField while the check box still shows the previous field's state, and that state
    // would be written into this field.
    updating = true;
    cb_current_field_type->setCurrentIndex(cb_current_field_type->findData(workingItem.type));
    cb_current_field_height->setCurrentIndex(cb_current_field_height->findData(workingItem.height));
    edit_maxchars->setValue(workingItem.max_char);
    cb_is_mandatory->setChecked(workingItem.is_mandatory);
    updating = false;
}

// Row 0 is an empty choice for no default, and empty parts are dropped: "red,,blue" gives an empty
// row, red and blue. A default that is not among the values selects no row. The comparison is case
// sensitive.
void InspectorForm_general::fillDefaultSelectedValues(const QString &values, const QString &defaultValue)
{
    showBlocked(cb_default_selected_value, [&]() {
        cb_default_selected_value->clear();
        cb_default_selected_value->addItem(QString(), QString());
        const QStringList parts = values.split(QLatin1Char(','), Qt::SkipEmptyParts, Qt::CaseSensitive);
        for (const QString &part : parts)
            cb_default_selected_value->addItem(part, part);
        cb_default_selected_value->setCurrentIndex(
            cb_default_selected_value->findData(defaultValue, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    });
}

// Moves the widgets into the form's texts and into workingItem; onItemChanged then copies
// workingItem to the form. The caller must have checked that form is set and that currentIndex is
// a listed field. Texts the kind does not use are stored empty, so turning a list into an edit
// text drops its list values.
void InspectorForm_general::storeCurrentField()
{
    QString label;
    QString defaultValue;
    QString values;
    switch (workingItem.type) {
    case FieldLabel:
        label = edit_current_textarea->toPlainText();
        break;
    case FieldEditText:
        label = edit_current_label->text();
        defaultValue = edit_current_label_default_val->text();
        break;
    case FieldList:
        label = edit_current_label->text();
        // A semicolon is accepted as a separator but stored as a comma: "a;b,c" becomes "a,b,c".
        // The combo and the HTML writer split on commas only.
        values = edit_list_values->text().replace(QLatin1Char(';'), QLatin1Char(','));
        // Read before the refill, which clears the combo. The refill then selects the same value
        // again if it is still in the list.
        defaultValue = cb_default_selected_value->currentText();
        fillDefaultSelectedValues(values, defaultValue);
        break;
    case FieldTextArea:
        defaultValue = edit_current_label_default_val->text();
        break;
    default:
        break;
    }

    // A list may be too short for the entry about to be set. For index 4, a list of two texts gets
    // three empty ones, which makes entry 4 exist.
    for (QStringList *list : {&workingLabels, &workingDefaultVals, &workingVals}) {
        while (list->size() <= currentIndex)
            list->append(QString());
    }
    workingLabels[currentIndex] = label;
    workingDefaultVals[currentIndex] = defaultValue;
    workingVals[currentIndex] = values;

    VrenkLanguageDataForm *language = form->getLanguageData(languageCode);
    language->setLabels(workingLabels);
    language->setDefaultVals(workingDefaultVals);
    language->setVals(workingVals);

    // A stored height the combo does not offer is kept.
    const int heightRow = cb_current_field_height->currentIndex();
    // findData gave -1 when loading a height that has no row, and itemData(-1).toInt() would turn
    // that height into 0.
    if (heightRow >= 0)
        workingItem.height = cb_current_field_height->itemData(heightRow).toInt();
    workingItem.max_char = edit_maxchars->value();
    workingItem.is_mandatory = cb_is_mandatory->isChecked();
}

void InspectorForm_general::onItemChanged()
{
    if (updating || currentIndex == -1 || !form)
        return;
    // Only a listed field whose item exists is ever written.
    if (currentIndex >= listedFields())
        return;
    // Has to be taken before storeCurrentField, which already writes the texts into the form; a
    // later dump would miss a change of text.
    const QString before = form->toString(XmlMapping::dumpTag(), true);
    storeCurrentField();
    ItemFormularyData &stored = form->form_items[currentIndex];
    stored.type = workingItem.type;
    stored.height = workingItem.height;
    stored.max_char = workingItem.max_char;
    stored.is_mandatory = workingItem.is_mandatory;
    // A widget set back to what the form holds is no step of the history.
    if (form->toString(XmlMapping::dumpTag(), true) != before)
        propertiesManager->notifyPropertyChanged();
}

void InspectorForm_general::onHistoryMoved()
{
    // The sheet's own change going in leaves its widgets as the user is typing them.
    if (!form || !boundModule || propertiesManager->isRegistering())
        return;
    // The module's component and the snapshot are two objects. If they are the same one, there is
    // nothing to bring over.
    ComponentDataBase *data = boundModule->getComponentData();
    if (!data || data == form)
        return;
    // An undo or redo changed the component under the sheet: show what it holds now, on the same field.
    if (data->toString(XmlMapping::dumpTag(), true) == form->toString(XmlMapping::dumpTag(), true))
        return;
    // Overwrites the snapshot in place, so the addresses of its count and mail fields given to
    // propertiesManager in setModule stay valid.
    form->copyDataFrom(data);
    // These widgets are set by hand and with signals blocked, so that showing the result of an
    // undo is not taken for a new edit.
    showBlocked(cb_nb_form_fields, [&]() {
        cb_nb_form_fields->setCurrentIndex(cb_nb_form_fields->findData(form->nb_form_fields));
    });
    refreshFieldList();
    showBlocked(edit_email_title, [&]() { edit_email_title->setText(form->form_email_title); });
    showBlocked(edit_email, [&]() { edit_email->setText(form->form_email); });
}

// This overload and the two below only match the argument types of the widgets' signals. The value
// is dropped, because storeCurrentField reads the widgets themselves.
void InspectorForm_general::onItemChanged(const QString &)
{
    onItemChanged();
}

void InspectorForm_general::onItemChanged(bool)
{
    onItemChanged();
}

void InspectorForm_general::onItemChanged(int)
{
    onItemChanged();
}

void InspectorForm_general::onItemTypeChanged()
{
    // workingItem.type already holds the new kind here, so the texts are stored by the new kind's
    // rules before its widgets appear.
    onItemChanged();
    updateFieldWidgets();
}

void InspectorForm_general::onCurrentFieldChanged(int index)
{
    // Every edit of the shown field is already kept: picking another one changes nothing.
    if (index == -1 || !form)
        return;
    // Set before the refresh, which reloads workingItem and the texts for this index.
    currentIndex = cb_index_current_field->itemData(index).toInt();
    refreshFieldList();
}

void InspectorForm_general::onNbFieldsChanged(int index)
{
    if (index == -1 || !form)
        return;
    const int n = cb_nb_form_fields->itemData(index).toInt();
    form->nb_form_fields = n;
    // Items are added but never removed. Going from 8 fields to 3 keeps all 8 items and their
    // texts, and going back to 8 shows them again. The items must exist before the refresh, since
    // fieldCount never exceeds their number.
    while (form->form_items.size() < n)
        form->form_items.append(ItemFormularyData());
    refreshFieldList();
    propertiesManager->notifyPropertyChanged();
}
