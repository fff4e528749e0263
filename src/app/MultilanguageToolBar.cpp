/*
 * Builds one flag button per language of the settings it is given and keeps the flags in step with
 * a language string shared with the caller. A click writes the language code into that string,
 * announces it, then has the flags worked out again from the string. The enabled switch only greys
 * and unchecks the flags; the string keeps its value.
 */
#include "app/MultilanguageToolBar.h"

#include "app/ApplicationSettings.h"
#include "model/MultilanguageSettings.h"
#include "util/CountryMessages.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QSignalBlocker>

MultilanguageToolBar::MultilanguageToolBar(QWidget *parent, QString *currentLanguage)
    : QWidget(parent), currentLanguage(currentLanguage)
{
    layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 0);
    layout->setSpacing(1);
    setLayout(layout);
    // Hidden from the start: setMultilanguageSettings decides whether the bar shows. The switch
    // has no picture either until one of the setters runs refreshButtons.
    hide();

    settingsButton = new StylizedButton(parent);
    connect(settingsButton, &QAbstractButton::clicked, this, &MultilanguageToolBar::langDialogSettingsRequired);

    buttonGroup = new StylizedGroupButton(this, Qt::Horizontal);
    buttonGroup->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    buttonGroup->addButton(settingsButton);
    layout->addWidget(buttonGroup, 0);
}

MultilanguageToolBar::~MultilanguageToolBar() = default;

QList<StylizedButton *> MultilanguageToolBar::languageButtons() const
{
    QList<StylizedButton *> result;
    if (!buttonGroup)
        return result;
    // The switch sits in the same group as the flags, so it is told apart by its pointer; whatever
    // else the group holds counts as a language.
    for (StylizedButton *button : buttonGroup->buttonList()) {
        if (button != settingsButton)
            result.append(button);
    }
    return result;
}

void MultilanguageToolBar::setMultilanguageSettings(MultilanguageSettings *settings)
{
    // The action goes first because it belongs to the bar, not to its button: deleting the button
    // alone would leave one more action behind at each call. The loop runs over a list of its own,
    // which holds no switch, so the switch survives.
    for (StylizedButton *button : languageButtons()) {
        delete button->defaultAction();
        delete button;
    }

    // Null settings count as a single language: the old flags are gone by now, no new ones are
    // made and the bar is hidden.
    const bool multilanguage = settings && settings->isMultilanguage();
    if (multilanguage) {
        for (const QString &code : settings->languages()) {
            auto *button = new StylizedButton(this);
            auto *action = new QAction(this);
            // The code travels in the action's data, where both changeLang and refreshButtons read
            // it back.
            action->setData(code);
            action->setToolTip(CountryMessages::languageName(code, QString()));
            action->setCheckable(true);
            action->setIcon(QIcon(QPixmap::fromImage(CountryMessages::languageFlag(QLocale(code)))));
            button->setDefaultAction(action);
            button->setCheckable(true);
            connect(action, &QAction::triggered, this, &MultilanguageToolBar::changeLang);
            buttonGroup->addButton(button);
        }
    }
    setVisible(multilanguage);
    refreshButtons();
}

void MultilanguageToolBar::setMultilanguageEnabled(bool enabled)
{
    multilanguageEnabled = enabled;
    refreshButtons();
}

void MultilanguageToolBar::refreshButtons()
{
    ready = false;

    // Read from disk so that a skin can replace the pictures.
    const QString path = ApplicationSettings::getSkinImagesFolder() + QStringLiteral("main_toolbar/")
        + (multilanguageEnabled ? QStringLiteral("multilang_switch_on.png") : QStringLiteral("multilang_switch_off.png"));
    if (settingsButton)
        settingsButton->setIcon(QIcon(QPixmap::fromImage(QImage(path))));

    const QList<StylizedButton *> buttons = languageButtons();
    for (StylizedButton *button : buttons) {
        QAction *action = button->defaultAction();
        if (!action)
            continue;
        const QSignalBlocker blocker(button);
        button->setChecked(currentLanguage && action->data().toString() == *currentLanguage);
    }

    ready = true;

    for (StylizedButton *button : buttons) {
        // A tool button takes its enabled state back from its action whenever the action changes.
        if (QAction *action = button->defaultAction())
            action->setEnabled(multilanguageEnabled);
        button->setEnabled(multilanguageEnabled);
        if (!multilanguageEnabled)
            button->setChecked(false);
    }
}

void MultilanguageToolBar::changeLang()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString code = action->data().toString();
    // Written before the signal, so that a receiver reading the shared string already finds the
    // new language.
    if (currentLanguage)
        *currentLanguage = code;
    if (ready)
        emit langChanged(code);
    // The checks follow the string, not the toggling of the click: with en current, a click on fr
    // writes fr, and this pass checks fr and unchecks en.
    refreshButtons();
}
