/*
 * Imports images from dropped or pasted mime data, or from prepared records, into a destination
 * folder and hands the stored ones to registerInsertedFile() with the root of the virtual tree.
 * Dropped files become records that a worker thread handles one by one: run(), insertAll(),
 * importFile(), completeInsertion(). Pasted image data takes a shorter way and is stored by the
 * constructor itself, so execWithProgress() then has nothing to start. That method shows the
 * progress by polling insertedCount(). m_results and m_stop are shared between the threads and
 * guarded by m_mutex; m_records is set before the thread starts.
 */
#include "resources/AsyncImageInsertion.h"

#include "app/ApplicationSettings.h"
#include "publishing/WaitProcessingEvents.h"
#include "references/VirtualFolderNode.h"
#include "util/AsynchronousImage.h"
#include "util/FileSystemUtil.h"
#include "util/ImageLoadRequest.h"
#include "util/ImageTransformParams.h"
#include "widgets/ModalRunner.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QMutexLocker>
#include <QPushButton>
#include <QUrl>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("AsyncImageInsertion", text);
}

int maxImportSize()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    return settings ? settings->getMaxImagesSizeImportation() : 1024;
}

} // namespace

QString sanitizeResourceFileName(const QString &fileName)
{
    // "my cat.v2.jpg" becomes "my%20cat.v2.jpg" and ends as "my_20cat_v2.jpg". Percent-encoding
    // leaves only ASCII, so the cuts below cannot split a character.
    QString text = QString::fromLatin1(QUrl::toPercentEncoding(fileName));
    text.replace(QLatin1Char('%'), QLatin1Char('_'));
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    // A dot in first place starts no extension, so ".abc" is treated as a whole and gets an
    // underscore in front. With an extension, the limit of 100 characters applies to the base
    // alone and the extension is added in full.
    if (dot > 0) {
        QString base = text.left(dot).left(100);
        const QString extension = text.mid(dot);
        if (extension.toLower() != QLatin1String(".php"))
            base.replace(QLatin1Char('.'), QLatin1Char('_'));
        text = base + extension;
    } else {
        text = text.left(100);
    }
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('_'));
    return text;
}

AsyncImageInsertion::AsyncImageInsertion(QObject *parent, const QMimeData *mime, const QString &destinationFolder,
                                         const QString &virtualFolderPattern, VirtualFolderNode *root,
                                         QWidget *dialogParent)
    : QThread(parent)
    , m_root(root)
    , m_referenceSize(maxImportSize(), maxImportSize())
    , m_mime(mime)
    , m_destinationFolder(destinationFolder)
{
    // Files win over image data when the mime object offers both. They share one virtual folder,
    // labelled after the folder of the first file.
    const QStringList files = imageFilesFromMimeData(mime);
    if (!files.isEmpty()) {
        const QString virtualFolder = virtualFolderPattern.arg(folderLabelText(files));
        for (const QString &file : files) {
            InfoInsertion info;
            info.sourcePath = file;
            info.virtualFolder = virtualFolder;
            info.destinationFolder = destinationFolder;
            m_records.append(info);
        }
    } else if (mime && mime->hasImage()) {
        // Stored here and not in run(), since insertImageData() may open a dialog, which Qt allows
        // only in the GUI thread. A refused image leaves both lists empty.
        InfoInsertion info;
        info.virtualFolder = QStringLiteral("/");
        if (insertImageData(dialogParent, qvariant_cast<QImage>(mime->imageData()), info))
            m_results.append(info);
    }
}

AsyncImageInsertion::AsyncImageInsertion(QObject *parent, const QVector<InfoInsertion> &records,
                                         VirtualFolderNode *root)
    : QThread(parent)
    , m_records(records)
    , m_root(root)
    , m_referenceSize(maxImportSize(), maxImportSize())
{
}

AsyncImageInsertion::~AsyncImageInsertion()
{
    // Destroying a running QThread is fatal, so this blocks until run() returns. It requests no
    // stop: without stopTask() the remaining records are all imported first.
    wait();
}

QStringList AsyncImageInsertion::imageFilesFromMimeData(const QMimeData *mime)
{
    QStringList files;
    if (!mime)
        return files;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls) {
        // toLocalFile() is empty for a URL that is not a local file, so web addresses drop out, as
        // do files whose format QImageReader cannot tell.
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && !QImageReader::imageFormat(path).isEmpty())
            files.append(path);
    }
    return files;
}

QString AsyncImageInsertion::folderLabelText(const QStringList &paths)
{
    if (paths.isEmpty())
        return QString();
    // "/home/Photos/cat.png" gives "Photos". Directly in the root folder there is no name, and a
    // 16-bit checksum of the folder path in hex stands in.
    const QString folder = QFileInfo(paths.first()).absolutePath();
    const QString name = QFileInfo(folder).fileName();
    if (!name.isEmpty())
        return name;
    // As many bytes as the path has characters, even where UTF-8 needs more.
    const QByteArray bytes = folder.toUtf8().left(folder.size());
    return QString::number(qChecksum(QByteArrayView(bytes)), 16);
}

bool AsyncImageInsertion::canInsertMimeData(const QMimeData *mime)
{
    if (!mime)
        return false;
    return !imageFilesFromMimeData(mime).isEmpty() || mime->hasImage();
}

bool AsyncImageInsertion::insertImageData(QWidget *parent, const QImage &image, InfoInsertion &info)
{
    if (image.isNull())
        return false;
    ApplicationSettings *settings = ApplicationSettings::instance();
    QString format = settings ? settings->getImageSettings().getDefaultFormatForImageDragging().toUpper()
                              : QStringLiteral("JPEG");
    if (format.isEmpty())
        format = QStringLiteral("JPEG");
    if (settings && settings->getImageSettings().getOpenDialogWhenImageDragging()) {
        QStringList offered;
        QString text = tr("choose format of image");
        for (const QString &candidate : ApplicationSettings::getWritableImageFormats()) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // Each writable format is tried in memory first, so the dialog offers only formats
            // that can encode this image, with the size each takes at quality 100.
            if (image.save(&buffer, candidate.toLatin1().constData(), 100) && bytes.size() > 0) {
                offered.append(candidate);
                text += tr("format=%1 size=%2").arg(candidate, FileSystemUtil::formatSize(bytes.size()));
            }
        }
        if (offered.isEmpty())
            return false;
        if (offered.size() > 1) {
            QMessageBox box(parent);
            box.setWindowTitle(tr("title paste image"));
            box.setText(text);
            for (const QString &candidate : std::as_const(offered)) {
                auto *button = new QPushButton(tr("Format %1").arg(candidate));
                // The object name carries the format to the clicked button, since the label is
                // translated text.
                button->setObjectName(candidate);
                box.addButton(button, QMessageBox::AcceptRole);
            }
            box.addButton(QMessageBox::Cancel);
            ModalRunner::exec(&box);
            QAbstractButton *clicked = box.clickedButton();
            if (!clicked || box.standardButton(clicked) == QMessageBox::Cancel || clicked->objectName().isEmpty())
                return false;
            format = clicked->objectName();
        } else {
            format = offered.first();
        }
    }
    FileSystemUtil::mkpath(m_destinationFolder);
    const QString stored = FileSystemUtil::uniqueFileName(
        m_destinationFolder, ApplicationSettings::getGeneratedFilePrefix() + QStringLiteral("import"),
        normalizeImageFormat(format));
    // The name is joined to the folder without a separator, so m_destinationFolder must end in a
    // slash.
    const QString path = m_destinationFolder + stored;
    // PNG is lossless, so for it Qt reads quality as compression, with 0 as the strongest; other
    // formats get 100 for the least loss.
    const int quality = format.compare(QLatin1String("PNG"), Qt::CaseInsensitive) == 0 ? 0 : 100;
    if (!image.save(path, writerImageFormat(format).toLatin1().constData(), quality))
        return false;
    info.width = image.width();
    info.height = image.height();
    info.sourcePath = path;
    info.destinationPath = path;
    info.destinationFolder = m_destinationFolder;
    QString display = stored;
    if (display.startsWith(ApplicationSettings::getGeneratedFilePrefix()))
        display.remove(0, ApplicationSettings::getGeneratedFilePrefix().size());
    registerInsertedFile(m_root, info, QStringLiteral("/") + display, true);
    return true;
}

int AsyncImageInsertion::insertedCount() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_results.size());
}

QVector<InfoInsertion> AsyncImageInsertion::results() const
{
    QMutexLocker locker(&m_mutex);
    return m_results;
}

bool AsyncImageInsertion::isStopRequested() const
{
    QMutexLocker locker(&m_mutex);
    return m_stop;
}

void AsyncImageInsertion::stopTask()
{
    // Only a flag is set: insertAll() looks at it between records, so the image in progress is
    // still finished.
    QMutexLocker locker(&m_mutex);
    m_stop = true;
}

bool AsyncImageInsertion::execWithProgress(QWidget *parent)
{
    if (insertedCount() > 0)
        return true;
    QMessageBox box(parent);
    box.setStandardButtons(QMessageBox::Close);
    connect(box.button(QMessageBox::Close), &QAbstractButton::clicked, this, &AsyncImageInsertion::stopTask);
    box.setWindowTitle(tr("title paste image"));
    box.setWindowModality(Qt::ApplicationModal);
    if (m_records.isEmpty())
        return false;
    box.show();
    start(QThread::InheritPriority);
    const QVector<InfoInsertion> records = m_records;
    const int total = int(records.size());
    while (isRunning()) {
        const int done = insertedCount();
        // After the last append the thread can still run for a moment, with done equal to total,
        // and records.at(done) would be out of range.
        if (done < total)
            box.setText(tr("Load image (%1/%2) '%3'")
                            .arg(done + 1)
                            .arg(total)
                            .arg(QFileInfo(records.at(done).sourcePath).fileName()));
        // Events are handled here so that the box repaints and Close works; the text changes only
        // when the count moves on.
        do {
            waitProcessingEvents(50);
        } while (insertedCount() <= done && isRunning() && !isStopRequested());
    }
    wait();
    // Images imported before the stop stay in the results, although false is returned.
    if (isStopRequested()) {
        box.setText(tr("Abort by user, %1 image loaded !").arg(insertedCount()));
        ModalRunner::exec(&box);
        return false;
    }
    box.close();
    return true;
}

void AsyncImageInsertion::run()
{
    insertAll();
}

void AsyncImageInsertion::insertAll()
{
    const QVector<InfoInsertion> records = m_records;
    for (InfoInsertion info : records) {
        // The import runs outside the lock, so polling does not wait for a whole image. Failed
        // records are appended too, which keeps the count in step with the records' positions.
        importFile(info);
        {
            QMutexLocker locker(&m_mutex);
            m_results.append(info);
        }
        if (isStopRequested())
            break;
    }
}

QString AsyncImageInsertion::importFile(InfoInsertion &info)
{
    // completeInsertion() joins folder and file name directly: without the slash, "Photos" and
    // "cat.png" would give "Photoscat.png". An empty folder stays empty.
    if (!info.virtualFolder.isEmpty() && !info.virtualFolder.endsWith(QLatin1Char('/')))
        info.virtualFolder += QLatin1Char('/');
    FileSystemUtil::mkpath(info.destinationFolder);
    const QString sourceFormat = QString::fromLatin1(QImageReader::imageFormat(info.sourcePath)).toLower();
    const QString storedFormat = storableImageFormat(sourceFormat);
    const QString extension = normalizeImageFormat(storedFormat);

    const QString sourceName = QFileInfo(info.sourcePath).fileName();
    QString cleaned = sanitizeResourceFileName(sourceName);
    const QString prefix = ApplicationSettings::getGeneratedFilePrefix();
    if (!cleaned.startsWith(prefix))
        cleaned.prepend(prefix);
    // The source's extension is dropped, as the stored file may have another format;
    // sourceFileName keeps the original name for the virtual path.
    const QString base = QFileInfo(cleaned).completeBaseName();
    const QString stored = FileSystemUtil::uniqueFileName(info.destinationFolder, base, extension);
    info.sourceFileName = sourceName;
    info.destinationPath = info.destinationFolder + stored;

    ImageLoadRequest request(info.sourcePath);
    request.setScaledJpegDecoding(false);
    request.setReferenceSize(m_referenceSize);
    request.setKeepAspectRatio(true);
    request.setLimitToOriginal(true);
    request.setCopyGif(true);
    request.setOutput(info.destinationPath, storedFormat.toLatin1(), storedFormat == QLatin1String("png") ? 0 : 100);
    request.setMakePixmap(0);
    AsynchronousImage loader;
    const QImage image = loader.loadNow(request);
    if (image.isNull()) {
        info.key = stored;
        completeInsertion(info, false);
    } else {
        info.width = image.width();
        info.height = image.height();
        completeInsertion(info, true);
    }
    return info.key;
}

void AsyncImageInsertion::completeInsertion(InfoInsertion &info, bool succeeded)
{
    info.failed = !succeeded;
    if (!succeeded)
        return;
    // The key starts empty, so no value from the incoming record survives. A false return still
    // counts as success when info.reused is set.
    info.key.clear();
    if (registerInsertedFile(m_root, info, info.virtualFolder + info.sourceFileName, true) || info.reused)
        return;
    // The stored file cannot be read back: the record names its planned file and selects nothing.
    info.failed = true;
    info.key = QFileInfo(info.destinationPath).fileName();
}
