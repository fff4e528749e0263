#pragma once

#include <QString>

#include <functional>

// The program's ways into its help. No help collection ships yet, so a topic asked for tells
// the user that help is unavailable, and there is no shared help window to switch.

// Shows the topic ("page" or "page#anchor") modally; true once a help window was shown and closed.
bool showHelpTopic(const QString &topic);
// Switches the shared help window, when there is one, to the language's help.
void setHelpLanguage(const QString &language);

// Replaces what showHelpTopic does, as the modal runner's handlers do for dialogs, so tests see the
// topic asked for; an empty handler restores the real one. Returns the handler it replaces.
using HelpTopicHandler = std::function<bool(const QString &topic)>;
HelpTopicHandler setHelpTopicHandler(HelpTopicHandler handler);
