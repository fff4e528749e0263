#include "app/HelpAccess.h"

#include "help/HelpPaths.h"
#include "help/HelpProjectInfo.h"
#include "help/HelpWindow.h"
#include "util/Translations.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WindowPlacement.h"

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

// On the dialog's screen, beside the dialog, else where it leaves the dialog's controls free,
// made smaller when its full size cannot. Only here, when it opens: later the user's size stays.
void placeBeside(HelpWindow *window, const QWidget *owner)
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
    // By its whole frame, which the window manager may not have put around it yet.
    const QRect place = helpWindowFrame(owner->frameGeometry(), buttons, fields, windowFrameSize(window),
                                        window->smallestFrameSize(), screen->availableGeometry(), lists);
    setWindowFrame(window, place);
    keepFrameOnScreen(window);
}

void prepareWindow(HelpWindow *window, const HelpPaths &paths)
{
    window->setSourceFolder(paths.sourceFolder);
    window->setOutputFolder(paths.outputFolder);
    chooseFilter(window, paths.language);
}

// Between the help window and the dialog or its controls.
constexpr int Gap = 8;

// Where the help goes when the screen leaves room: right of the dialog, level with its top.
QPoint wantedPlace(const QRect &dialog)
{
    return QPoint(dialog.right() + 1 + Gap, dialog.top());
}

// The places in the room that meet none of the obstacles and are at least that large; every
// largest such place is among them.
QList<QRect> freePlaces(const QRect &room, const QList<QRect> &obstacles, const QSize &least)
{
    QList<int> lefts{room.left()};
    QList<int> rights{room.right()};
    for (const QRect &obstacle : obstacles) {
        if (obstacle.right() + 1 > room.left() && obstacle.right() + 1 <= room.right())
            lefts << obstacle.right() + 1;
        if (obstacle.left() - 1 < room.right() && obstacle.left() - 1 >= room.left())
            rights << obstacle.left() - 1;
    }
    QList<QRect> places;
    for (int left : std::as_const(lefts)) {
        for (int right : std::as_const(rights)) {
            if (right + 1 - left < least.width())
                continue;
            // The obstacles across these columns, top first; the rows between them are free.
            QList<QRect> across;
            for (const QRect &obstacle : obstacles) {
                if (obstacle.left() <= right && obstacle.right() >= left)
                    across << obstacle;
            }
            std::sort(across.begin(), across.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
            int top = room.top();
            const auto addRows = [&](int bottom) {
                if (bottom + 1 - top >= least.height())
                    places << QRect(QPoint(left, top), QPoint(right, bottom));
            };
            for (const QRect &obstacle : std::as_const(across)) {
                if (obstacle.top() > top)
                    addRows(std::min(obstacle.top() - 1, room.bottom()));
                top = std::max(top, obstacle.bottom() + 1);
            }
            if (top <= room.bottom())
                addRows(room.bottom());
        }
    }
    return places;
}

} // namespace

QPoint helpWindowPlace(const QRect &dialog, const QList<QRect> &buttons, const QList<QRect> &fields,
                       const QSize &size, const QRect &room, const QList<QRect> &lists)
{
    const int lastX = std::max(room.left(), room.right() + 1 - size.width());
    const int lastY = std::max(room.top(), room.bottom() + 1 - size.height());
    // Edges that a place may line up with: beside, above or below the dialog or one of its
    // controls, or against the screen's sides. The first is the wanted place.
    QList<int> xs{wantedPlace(dialog).x(), dialog.left() - Gap - size.width(), room.left(), lastX};
    QList<int> ys{wantedPlace(dialog).y(), dialog.bottom() + 1 + Gap, dialog.top() - Gap - size.height(), room.top(), lastY};
    for (const QList<QRect> *controls : {&buttons, &lists, &fields}) {
        for (const QRect &control : *controls) {
            xs << control.right() + 1 + Gap << control.left() - Gap - size.width();
            ys << control.bottom() + 1 + Gap << control.top() - Gap - size.height();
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

QRect helpWindowFrame(const QRect &dialog, const QList<QRect> &buttons, const QList<QRect> &fields,
                      const QSize &size, const QSize &smallest, const QRect &room, const QList<QRect> &lists)
{
    const QRect full(helpWindowPlace(dialog, buttons, fields, size, room, lists), size);
    const auto meets = [](const QRect &rect, const QList<QRect> &controls) {
        return std::any_of(controls.begin(), controls.end(), [&rect](const QRect &control) { return rect.intersects(control); });
    };
    if (!meets(full, lists) && !meets(full, buttons))
        return full;
    // Smaller, where it leaves every list and button free, and the other fields too when it can;
    // it may cover the dialog's texts and margins.
    const QSize least = smallest.boundedTo(size);
    const QPoint wanted = wantedPlace(dialog);
    QList<QRect> obstacles;
    for (const QRect &control : lists + buttons)
        obstacles << control.adjusted(-Gap, -Gap, Gap, Gap);
    for (const QList<QRect> &more : {fields, QList<QRect>()}) {
        QList<QRect> around = obstacles;
        for (const QRect &field : more)
            around << field.adjusted(-Gap, -Gap, Gap, Gap);
        QList<QRect> places;
        qint64 largest = 0;
        for (const QRect &free : freePlaces(room, around, least)) {
            const QSize fitted = free.size().boundedTo(size);
            const QPoint place(std::clamp(wanted.x(), free.left(), free.right() + 1 - fitted.width()),
                               std::clamp(wanted.y(), free.top(), free.bottom() + 1 - fitted.height()));
            places << QRect(place, fitted);
            largest = std::max(largest, qint64(fitted.width()) * fitted.height());
        }
        // The largest; a few lines more of the page are no reason to cover more of the dialog,
        // so among places nearly as large, the least of the dialog covered, then the nearest.
        QRect best;
        std::pair<qint64, int> bestScore{0, 0};
        for (const QRect &rect : std::as_const(places)) {
            if (qint64(rect.width()) * rect.height() * 20 < largest * 19)
                continue;
            // Nor to be smaller than a place that holds this one.
            const auto holds = [&rect](const QRect &other) { return other != rect && other.contains(rect); };
            if (std::any_of(places.begin(), places.end(), holds))
                continue;
            const QRect over = rect & dialog;
            const std::pair<qint64, int> score{over.isEmpty() ? 0 : qint64(over.width()) * over.height(),
                                               (rect.topLeft() - wanted).manhattanLength()};
            if (best.isNull() || score < bestScore) {
                bestScore = score;
                best = rect;
            }
        }
        if (!best.isNull())
            return best;
    }
    return full;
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
