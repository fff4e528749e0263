/*
 * Builds the rows of a web space folder listing and turns two keys into signals. A row copies its
 * entry and any grouped entries, and fill() then derives icon, texts, tool tip and a sort key from
 * them. That key sits in the user data of column 0, where operator< reads it back, so the prefixes
 * written by fill() and the comparison must change together.
 */
#include "webspaces/WebSpaceManagementTreeView.h"

#include "util/FileSystemUtil.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTextDocument>

namespace {

const QString kParentKey = QStringLiteral("..");

struct RowIcons {
    QIcon folder;
    QIcon file;
    QIcon parent;
    QIcon siteFolder;
    QIcon generatedFile;
    QIcon group;
};

QIcon standardIcon(QStyle::StandardPixmap which)
{
    const QPixmap pixmap = QApplication::style()->standardPixmap(which);
    return QIcon(pixmap.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The result starts as opaque white, so transparent parts of the base turn white. The badge is
// squeezed into 8 by 8 pixels at (7, 8) and covers x 7 to 14 and y 8 to 15.
QPixmap badged(const QPixmap &base, const QPixmap &badge)
{
    QPixmap result(16, 16);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, base);
    painter.drawPixmap(QRect(7, 8, 8, 8), badge);
    return result;
}

// Drawn once and shared by every row of every listing.
const RowIcons &rowIcons()
{
    // Built on first use, because pixmaps need an existing QGuiApplication.
    static RowIcons *icons = nullptr;
    if (!icons) {
        icons = new RowIcons;
        icons->folder = standardIcon(QStyle::SP_DirClosedIcon);
        icons->file = standardIcon(QStyle::SP_FileIcon);
        icons->parent = standardIcon(QStyle::SP_FileDialogToParent);

        // A 12 pixel logo with a white margin of 2 on every side gives a 16 by 16 badge.
        const QPixmap logo = QPixmap(QStringLiteral(":/images/app.png"))
                                 .scaled(12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmap badge(logo.width() + 4, logo.height() + 4);
        badge.fill(Qt::white);
        {
            QPainter painter(&badge);
            painter.drawPixmap(2, 2, logo);
        }
        icons->siteFolder = QIcon(badged(icons->folder.pixmap(16, 16), badge));
        icons->generatedFile = QIcon(badged(icons->file.pixmap(16, 16), badge));
        icons->group = QIcon(badge);
    }
    return *icons;
}

QString sortKey(const QTreeWidgetItem &item)
{
    return item.data(0, Qt::UserRole).toString();
}

} // namespace

const QString &webSpaceGeneratedMark()
{
    static const QString mark = QStringLiteral("tessaline");
    return mark;
}

WebSpaceManagementTreeView::WebSpaceManagementTreeView(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

WebSpaceManagementTreeView::~WebSpaceManagementTreeView() = default;

void WebSpaceManagementTreeView::keyPressEvent(QKeyEvent *event)
{
    // Delete and Return stop here and do not reach the base class. Enter on the keypad is
    // Qt::Key_Enter and still goes there.
    if (event->key() == Qt::Key_Delete) {
        emit sig_keyDelete();
        return;
    }
    if (event->key() == Qt::Key_Return) {
        emit sig_keyReturn();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

WebSpaceManagementTreeItem::WebSpaceManagementTreeItem(QTreeWidget *tree, const UrlInfo &info,
                                                       const QVector<UrlInfo> *groupedEntries)
    : QTreeWidgetItem(tree, QTreeWidgetItem::Type)
    , entry(info)
{
    // The group must be stored before fill(), which reads it.
    if (groupedEntries)
        grouped = *groupedEntries;
    fill();
}

WebSpaceManagementTreeItem::~WebSpaceManagementTreeItem() = default;

bool WebSpaceManagementTreeItem::isMarked() const
{
    return entry.owner().contains(webSpaceGeneratedMark(), Qt::CaseSensitive);
}

QString WebSpaceManagementTreeItem::markDetail() const
{
    const QString owner = entry.owner();
    const int at = owner.indexOf(QLatin1Char('@'));
    // An owner "tessaline@Shop" has its '@' at 9 and gives "Shop". Without '@', or with '@' as the
    // first character, the detail is empty.
    return at >= 1 ? owner.mid(at + 1) : QString();
}

void WebSpaceManagementTreeItem::fill()
{
    const RowIcons &icons = rowIcons();
    for (int column = 0; column < 3; ++column)
        setToolTip(column, QString());

    if (entry.isDir()) {
        if (isParentLink()) {
            setData(0, Qt::UserRole, kParentKey);
            setIcon(0, icons.parent);
            setText(1, kParentKey);
            return;
        }
        // The prefixes order the kinds of rows before their names: "10_" for folders, "15_" for
        // the group, "20_" for files.
        setData(0, Qt::UserRole, QString(QStringLiteral("10_") + entry.name()));
        setIcon(0, isMarked() ? icons.siteFolder : icons.folder);
        setText(1, entry.name());
        setText(2, QString());
        return;
    }
    if (entry.isFile()) {
        const QString detail = markDetail();
        setData(0, Qt::UserRole, QString(QStringLiteral("20_") + entry.name()));
        if (isMarked()) {
            setIcon(0, icons.generatedFile);
            // The detail comes from a remote page and is never markup: a tool tip that would be
            // taken for rich text gets its characters escaped.
            const QString tip = Qt::mightBeRichText(detail)
                                    ? QStringLiteral("<p>") + detail.toHtmlEscaped() + QStringLiteral("</p>")
                                    : detail;
            for (int column = 0; column < 3; ++column)
                setToolTip(column, tip);
        } else {
            setIcon(0, icons.file);
        }
        // Both values go into one arg() call, so a "%2" inside a file name stays as it is.
        setText(1, detail.isEmpty() ? entry.name() : QStringLiteral("%1 (%2)").arg(entry.name(), detail));
        setText(2, FileSystemUtil::formatSize(entry.size()));
        return;
    }
    // An entry that is neither folder nor file is shown as a group; without members the row stays
    // blank.
    if (grouped.isEmpty())
        return;
    qint64 total = 0;
    for (const UrlInfo &member : grouped)
        total += member.size();
    setData(0, Qt::UserRole, QStringLiteral("15_"));
    setIcon(0, icons.group);
    setText(1, QCoreApplication::translate("WebSpaceManagementDialog", "group of %1 tessaline files")
                   .arg(grouped.size()));
    setText(2, FileSystemUtil::formatSize(total));
}

bool WebSpaceManagementTreeItem::operator<(const QTreeWidgetItem &other) const
{
    QTreeWidget *tree = treeWidget();
    const Qt::SortOrder order = tree ? tree->header()->sortIndicatorOrder() : Qt::AscendingOrder;
    // The parent link stays on top whichever way the list is sorted.
    if (sortKey(*this) == kParentKey)
        return order == Qt::AscendingOrder;
    if (sortKey(other) == kParentKey)
        return order == Qt::DescendingOrder;
    if (tree && tree->sortColumn() != 0)
        return QTreeWidgetItem::operator<(other);
    // The operands are swapped on purpose to note: "10_a" is not less than "20_b" here, so folders
    // come before files when the sort order is descending, and after them when it is ascending.
    return sortKey(other) < sortKey(*this);
}
