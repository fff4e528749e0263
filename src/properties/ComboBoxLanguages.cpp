/*
 * Offers the open project's languages by name while keeping each code as item data. The
 * multilingual flag cached by refreshVisibility() decides how the rest behaves: when it is off, a
 * code set by the owner is only remembered and a user's choice is ignored. A user's choice is
 * announced first and becomes the current language afterwards.
 */
#include "properties/ComboBoxLanguages.h"

#include "model/WebProject.h"
#include "util/CountryMessages.h"

ComboBoxLanguages::ComboBoxLanguages(QWidget *parent)
    : QComboBox(parent)
{
    fillLanguages(false);
    refreshVisibility();
    // Qt emits activated for user choices only, so the setCurrentIndex() calls in
    // setCurrentLanguage() do not come back through this slot.
    connect(this, qOverload<int>(&QComboBox::activated), this, &ComboBoxLanguages::selectionLangChange);
    if (currentIndex() >= 0)
        m_currentLanguage = itemData(currentIndex()).toString();
}

ComboBoxLanguages::~ComboBoxLanguages() = default;

void ComboBoxLanguages::fillLanguages(bool withDefaultEntry)
{
    m_hasDefaultEntry = withDefaultEntry;
    WebProject *project = WebProject::currentProject();
    // Without a project the method leaves before clear(), so the entries already listed stay.
    if (!project)
        return;
    clear();
    if (withDefaultEntry)
        addItem(tr("default_target_lang"), QString());
    const QStringList codes = project->multilanguage().languages();
    for (const QString &code : codes)
        addItem(CountryMessages::languageName(code), code);
}

void ComboBoxLanguages::refreshVisibility()
{
    WebProject *project = WebProject::currentProject();
    m_multilanguage = project && project->multilanguage().isMultilanguage();
    setVisible(m_multilanguage);
}

void ComboBoxLanguages::setCurrentLanguage(const QString &code)
{
    if (!m_multilanguage) {
        m_currentLanguage = code;
        return;
    }
    if (code.isEmpty()) {
        m_currentLanguage = code;
        setVisible(m_hasDefaultEntry);
        return;
    }
    // The search runs on the codes in the item data, not on the names shown, and case counts.
    const int found = findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) {
        m_currentLanguage = code;
        setCurrentIndex(found);
    } else if (findData(QString(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        insertItem(0, QString(), QString());
        setCurrentIndex(0);
    }
    show();
}

void ComboBoxLanguages::selectionLangChange(int index)
{
    if (!m_multilanguage)
        return;
    const QString code = index >= 0 ? itemData(index).toString() : QString();
    // Receivers still read the language being left.
    emit langChanged(code);
    m_currentLanguage = code;
}
