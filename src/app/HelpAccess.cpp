#include "app/HelpAccess.h"

#include "util/Translations.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QCoreApplication>

#include <utility>

namespace {

HelpTopicHandler &topicHandler()
{
    static HelpTopicHandler handler;
    return handler;
}

} // namespace

bool showHelpTopic(const QString &topic)
{
    if (topicHandler())
        return topicHandler()(topic);
    StylizedMessageBox::information(QApplication::activeWindow(), QCoreApplication::applicationName(),
                                    Translations::translateText("TessalineHelp", "The help system will not be available."),
                                    QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    return false;
}

void setHelpLanguage(const QString &language)
{
    // Without a shared help window there is nothing to switch.
    Q_UNUSED(language)
}

HelpTopicHandler setHelpTopicHandler(HelpTopicHandler handler)
{
    HelpTopicHandler previous = topicHandler();
    topicHandler() = std::move(handler);
    return previous;
}
