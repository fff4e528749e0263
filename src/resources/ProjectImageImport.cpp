#include "resources/ProjectImageImport.h"

#include "model/WebProject.h"
#include "resources/AsyncImageInsertion.h"

#include <QCoreApplication>

#include <memory>

bool ProjectImageImport::canImport(const QMimeData *mime) const
{
    return AsyncImageInsertion::canInsertMimeData(mime);
}

QList<CanvasImageImport::Image> ProjectImageImport::import(QObject *owner, const QMimeData *mime, WebProject *project,
                                                            QWidget *dialogParent)
{
    QList<Image> images;
    if (!project)
        return images;
    const QString pattern =
        QCoreApplication::translate("AsyncImageInsertion", "Image import (%1)") + QLatin1Char('/');
    std::unique_ptr<AsyncImageInsertion> insertion(new AsyncImageInsertion(
        owner, mime, project->projectContext().imagesPath(), pattern, project->imagesDirectory(), dialogParent));
    if (!insertion->execWithProgress(dialogParent))
        return images;
    const QVector<InfoInsertion> results = insertion->results();
    for (const InfoInsertion &info : results)
        images.append(Image{info.key, QSize(info.width, info.height)});
    return images;
}

void installProjectImageImport()
{
    static ProjectImageImport import;
    CanvasImageImport::install(&import);
}
