#include "app/HelpAccess.h"

#include "help/HelpPaths.h"
#include "help/HelpProjectInfo.h"
#include "help/HelpWindow.h"
#include "util/Translations.h"
#include "widgets/StylizedMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHelpEngineCore>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <tuple>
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

QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QRect titleOf(const QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    option.features = group->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    option.lineWidth = 1;
    const QStyle *style = group->style();
    const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group)
                        | style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    return title.translated(group->mapToGlobal(QPoint(0, 0)));
}

// The dialog's buttons of every kind, its lists to pick from, and its other fields the user types
// or picks in, where the screen shows them.
void controlsOf(const QWidget *dialog, QList<QRect> &buttons, QList<QRect> &lists, QList<QRect> &fields)
{
    for (const QWidget *child : dialog->findChildren<QWidget *>()) {
        if (!child->isVisible() || child->window() != dialog)
            continue;
        const bool box = qobject_cast<const QCheckBox *>(child) || qobject_cast<const QRadioButton *>(child);
        if (box) {
            // A layout may stretch the box across its row: it shows and takes clicks on its
            // mark and its text only.
            QRect shown = onScreen(child);
            const int width = std::min(shown.width(), child->sizeHint().width());
            if (child->layoutDirection() == Qt::RightToLeft)
                shown.setLeft(shown.right() + 1 - width);
            else
                shown.setWidth(width);
            buttons << shown;
        } else if (qobject_cast<const QAbstractButton *>(child)) {
            buttons << onScreen(child);
        } else if (const auto *group = qobject_cast<const QGroupBox *>(child)) {
            // A group that can be switched off has a check box in its title; the rest holds
            // fields of its own.
            if (group->isCheckable())
                buttons << titleOf(group);
        } else if (child->focusPolicy() & Qt::ClickFocus) {
            // A field's own parts (a combo box's line edit) are not counted again.
            const QWidget *parent = child->parentWidget();
            if (!parent || qobject_cast<const QGroupBox *>(parent) || !(parent->focusPolicy() & Qt::ClickFocus)) {
                if (qobject_cast<const QComboBox *>(child) || qobject_cast<const QAbstractItemView *>(child))
                    lists << onScreen(child);
                else
                    fields << onScreen(child);
            }
        }
    }
}

// On the dialog's screen, beside the dialog, else where it leaves the dialog's controls free.
void placeBeside(QWidget *window, const QWidget *owner)
{
    if (!owner)
        return;
    const QScreen *screen = owner->screen();
    if (!screen)
        return;
    QList<QRect> buttons;
    QList<QRect> lists;
    QList<QRect> fields;
    controlsOf(owner, buttons, lists, fields);
    window->move(helpWindowPlace(owner->frameGeometry(), buttons, fields, window->frameGeometry().size(),
                                 screen->availableGeometry(), lists));
}

void prepareWindow(HelpWindow *window, const HelpPaths &paths)
{
    window->setSourceFolder(paths.sourceFolder);
    window->setOutputFolder(paths.outputFolder);
    chooseFilter(window, paths.language);
}

} // namespace

QPoint helpWindowPlace(const QRect &dialog, const QList<QRect> &buttons, const QList<QRect> &fields,
                       const QSize &size, const QRect &room, const QList<QRect> &lists)
{
    constexpr int gap = 8;
    const int lastX = std::max(room.left(), room.right() + 1 - size.width());
    const int lastY = std::max(room.top(), room.bottom() + 1 - size.height());
    // Edges that a place may line up with: beside, above or below the dialog or one of its
    // controls, or against the screen's sides. The first is the wanted place.
    QList<int> xs{dialog.right() + 1 + gap, dialog.left() - gap - size.width(), room.left(), lastX};
    QList<int> ys{dialog.top(), dialog.bottom() + 1 + gap, dialog.top() - gap - size.height(), room.top(), lastY};
    for (const QList<QRect> *controls : {&buttons, &lists, &fields}) {
        for (const QRect &control : *controls) {
            xs << control.right() + 1 + gap << control.left() - gap - size.width();
            ys << control.bottom() + 1 + gap << control.top() - gap - size.height();
        }
    }
    const auto covered = [](const QRect &rect, const QList<QRect> &controls) {
        int count = 0;
        for (const QRect &control : controls)
            count += rect.intersects(control) ? 1 : 0;
        return count;
    };
    const QPoint wanted(std::clamp(xs.first(), room.left(), lastX), std::clamp(ys.first(), room.top(), lastY));
    QPoint best = wanted;
    // Fewest lists covered: the help often tells what to pick in them, and a list hidden under it
    // leaves the dialog unusable while it is read, where a button or a field is seldom the one
    // the help is about. Then fewest buttons, fewest fields, least of the dialog, and nearest to
    // the wanted place.
    using Score = std::tuple<int, int, int, qint64, int>;
    Score bestScore{std::numeric_limits<int>::max(), 0, 0, 0, 0};
    for (int x : std::as_const(xs)) {
        for (int y : std::as_const(ys)) {
            const QPoint place(std::clamp(x, room.left(), lastX), std::clamp(y, room.top(), lastY));
            const QRect rect(place, size);
            const QRect over = rect & dialog;
            const qint64 area = over.isEmpty() ? 0 : qint64(over.width()) * over.height();
            const Score score{covered(rect, lists), covered(rect, buttons), covered(rect, fields), area,
                              (place - wanted).manhattanLength()};
            if (score < bestScore) {
                bestScore = score;
                best = place;
            }
        }
    }
    return best;
}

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
