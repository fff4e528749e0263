/*
 * Shows the outcome of an update check: a message, an icon or loading animation, the change notes
 * and a Download button that starts disabled. loadChangeNotes fixes the path of the local copy,
 * then feeds downloadChangesFinished from that file or from a download, so both sources pass the
 * same test before being shown and saved. The dialog deletes itself when closed and must therefore
 * be created on the heap.
 */
#include "app/UIUpdate.h"

#include "app/ApplicationSettings.h"
#include "util/AsyncUrlDownload.h"
#include "util/CheckedSaveFile.h"
#include "widgets/NamedLinkRegistry.h"

#include "ui_UIUpdate.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMovie>
#include <QPushButton>
#include <QUrl>

namespace {

// Texts the served change notes carry; an error or proxy page carries neither.
const char *const kChangeNotesMarkers[] = { "Quorvastelle", "<!-- version changes -->" };

bool isGenuineChangeNotes(const QString &text)
{
    for (const char *marker : kChangeNotesMarkers) {
        if (text.contains(QLatin1String(marker), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

UIUpdate::UIUpdate(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UIUpdate)
{
    // No window-manager bypass: on X11 it would leave the dialog without frame and focus.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->dvDetails->setDetailWidget(ui->teDetails);
    QPushButton *download = ui->dbbButtons->button(QDialogButtonBox::Ok);
    download->setText(tr("Download"));
    download->setEnabled(false);
    movie = new QMovie(this);
    movie->setFileName(QStringLiteral(":/images/loading.gif"));
    movie->start();
}

UIUpdate::~UIUpdate() = default;

QSize UIUpdate::minimumSizeHint() const
{
    QSize hint = QDialog::minimumSizeHint();
    // Wrapped texts need more height as the window narrows. If the plain hint is 200 high and the
    // layout needs 260 at the current width, the result is 260.
    if (layout() && layout()->hasHeightForWidth())
        hint.setHeight(qMax(hint.height(), layout()->totalMinimumHeightForWidth(width())));
    return hint;
}

void UIUpdate::setStatusIcon(bool busy, const QPixmap &pixmap)
{
    // Drops the former movie or pixmap, so that not busy with a null pixmap leaves the icon empty.
    ui->lLoading->clear();
    if (busy)
        ui->lLoading->setMovie(movie);
    else if (!pixmap.isNull())
        ui->lLoading->setPixmap(pixmap);
}

void UIUpdate::setMessage(const QString &text)
{
    ui->lMessage->setText(text);
}

void UIUpdate::setDetailsHtml(const QString &html)
{
    ui->teDetails->setHtml(html);
}

void UIUpdate::setDownloadEnabled(bool enabled)
{
    ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(enabled);
}

void UIUpdate::loadChangeNotes(bool preferLocalCopy)
{
    const QString address = NamedLinkRegistry::url(QStringLiteral("version_changes_update"));
    // Set before either branch, because downloadChangesFinished saves to this path.
    changeNotesFile = ApplicationSettings::getProductsFolder() + QStringLiteral("version_changes/")
        + QFileInfo(address).fileName();
    if (preferLocalCopy && QFile::exists(changeNotesFile)) {
        QFile file(changeNotesFile);
        const bool opened = file.open(QIODevice::ReadOnly);
        // A local copy that exists but cannot be opened is passed on as a failure; no download is
        // tried in its place.
        downloadChangesFinished(opened, opened ? file.readAll() : QByteArray());
        return;
    }
    auto *download = new AsyncUrlDownload(this, SLOT(downloadChangesFinished(bool,QByteArray)), true);
    download->get(QUrl(address));
}

void UIUpdate::downloadChangesFinished(bool ok, const QByteArray &data)
{
    // The text stops at the first zero byte, so "abc", a zero and "def" show as "abc", while the
    // save below keeps all the bytes.
    const qsizetype zero = data.indexOf('\0');
    const QString text = QString::fromUtf8(zero >= 0 ? data.left(zero) : data);
    // Tested before the save, so a failed download or an error page does not replace the kept
    // copy.
    if (!ok || !isGenuineChangeNotes(text)) {
        ui->teDetails->setHtml(tr("Can't get the changes file."));
        return;
    }
    ui->teDetails->setHtml(text);
    // The copy kept for later: a disk that refuses it leaves the former copy whole.
    CheckedSaveFile::saveBytes(changeNotesFile, data);
}

QString UIUpdate::message() const
{
    return ui->lMessage->text();
}

QLabel *UIUpdate::statusIconLabel() const
{
    return ui->lLoading;
}

QTextEdit *UIUpdate::detailsEdit() const
{
    return ui->teDetails;
}

QPushButton *UIUpdate::downloadButton() const
{
    return ui->dbbButtons->button(QDialogButtonBox::Ok);
}
