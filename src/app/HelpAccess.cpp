#include "app/HelpAccess.h"

#include "help/HelpPaths.h"
#include "help/HelpProjectInfo.h"
#include "help/HelpWindow.h"
#include "util/Translations.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QPointer>
#include <QScreen>
#include <QUrl>

#include <algorithm>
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

// Marks the help windows that show one dialog's topic.
const char *const kTopicWindow = "qv_topicWindow";

// Beside the dialog, on the side with room for it, on the dialog's screen.
void placeBeside(QWidget *window, const QWidget *owner)
{
    if (!owner)
        return;
    const QRect dialog = owner->frameGeometry();
    const QScreen *screen = owner->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    constexpr int gap = 8;
    int x = dialog.right() + 1 + gap;
    if (x + size.width() > room.right() + 1) {
        x = dialog.left() - gap - size.width();
        if (x < room.left())
            x = room.right() + 1 - size.width();
    }
    x = std::max(room.left(), x);
    const int y = std::clamp(dialog.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    window->move(x, y);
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
    // Its own window, one per dialog: the shared one, open or not, stays as it is. A plain window
    // beside the dialog, neither modal nor above everything, so the dialog still takes input
    // while its help is read; as the dialog's child it is not blocked by the dialog's modality,
    // and it goes with the dialog.
    QWidget *owner = QApplication::activeWindow();
    HelpWindow *window = nullptr;
    if (owner && owner->property(kTopicWindow).toBool()) {
        // Asked while the dialog's help window is the active one: that window shows the topic.
        window = qobject_cast<HelpWindow *>(owner);
        owner = owner->parentWidget();
    } else if (owner) {
        for (HelpWindow *child : owner->findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->property(kTopicWindow).toBool())
                window = child;
        }
    }
    const bool created = !window;
    if (created) {
        window = new HelpWindow(paths.collectionFile, owner);
        window->setProperty(kTopicWindow, true);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowFlags(Qt::Window);
        window->setWindowModality(Qt::NonModal);
        prepareWindow(window, paths);
    }
    window->showHelp(QUrl(helpPageUrl(topic)));
    window->show();
    if (created)
        placeBeside(window, owner);
    window->raise();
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
