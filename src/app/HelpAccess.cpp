#include "app/HelpAccess.h"

#include "help/HelpPaths.h"
#include "help/HelpProjectInfo.h"
#include "help/HelpWindow.h"
#include "util/Translations.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QPointer>
#include <QUrl>

#include <utility>

namespace {

HelpTopicHandler &topicHandler()
{
    static HelpTopicHandler handler;
    return handler;
}

// Guarded: tests build and destroy several main windows in one run.
QPointer<QWidget> &helpParent()
{
    static QPointer<QWidget> parent;
    return parent;
}

// Whether the collection opens and its manuals hold pages: a cut or garbage file would show an
// empty help window.
bool collectionReadable(const QString &file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    QHelpEngineCore probe(file);
    probe.setReadOnly(true);
    if (!probe.setupData())
        return false;
    const QStringList manuals = probe.registeredDocumentations();
    if (manuals.isEmpty())
        return false;
    for (const QString &manual : manuals) {
        if (probe.files(manual, QString(), QStringLiteral("html")).isEmpty())
            return false;
    }
    return true;
}

// The help paths when their collection can be read; otherwise the user is told and false comes back.
bool findCollection(HelpPaths &paths)
{
    if (prepareUserCollection(paths) && collectionReadable(paths.collectionFile))
        return true;
    StylizedMessageBox::information(QApplication::activeWindow(), QCoreApplication::applicationName(),
                                    Translations::translateText("TessalineHelp", "The help system will not be available."),
                                    QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    return false;
}

void chooseFilter(HelpWindow *window, const QString &language)
{
    QString filter = helpFilterName(language);
    if (!window->customFilters().contains(filter, Qt::CaseSensitive))
        filter = helpFilterName(QStringLiteral("en"));
    window->setCurrentFilter(filter);
}

void prepareWindow(HelpWindow *window, const HelpPaths &paths)
{
    window->setSourceFolder(paths.sourceFolder);
    window->setOutputFolder(paths.outputFolder);
    chooseFilter(window, paths.language);
}

} // namespace

void setHelpParentWidget(QWidget *widget)
{
    helpParent() = widget;
}

QString helpFilterName(const QString &language)
{
    return HelpProjectInfo().name + QLatin1Char(' ') + language;
}

void openHelpWindow()
{
    if (!HelpWindow::isOpen()) {
        HelpPaths paths;
        if (!findCollection(paths))
            return;
        HelpWindow *window = HelpWindow::instance(paths.collectionFile, helpParent());
        window->setWindowFlags(Qt::Tool);
        prepareWindow(window, paths);
    }
    // Shown, not raised or activated: the editor keeps the focus.
    HelpWindow::instance(QString(), nullptr)->show();
}

bool showHelpTopic(const QString &topic)
{
    if (topicHandler())
        return topicHandler()(topic);
    HelpPaths paths;
    if (!findCollection(paths))
        return false;
    // Its own window: the shared one, open or not, stays as it is.
    auto *window = new HelpWindow(paths.collectionFile, QApplication::activeWindow());
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowStaysOnTopHint);
    prepareWindow(window, paths);
    window->showHelp(QUrl(helpPageUrl(topic)));
    ModalRunner::exec(window);
    delete window;
    return true;
}

void setHelpLanguage(const QString &language)
{
    if (HelpWindow::isOpen())
        chooseFilter(HelpWindow::instance(QString(), nullptr), language);
}

void closeHelpWindow()
{
    if (HelpWindow::isOpen())
        HelpWindow::instance(QString(), nullptr)->close();
}

void destroyHelpWindow()
{
    if (HelpWindow::isOpen())
        delete HelpWindow::instance(QString(), nullptr);
}

HelpTopicHandler setHelpTopicHandler(HelpTopicHandler handler)
{
    HelpTopicHandler previous = topicHandler();
    topicHandler() = std::move(handler);
    return previous;
}
