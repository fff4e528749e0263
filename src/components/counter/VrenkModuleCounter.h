#pragma once

#include "components/common/VrenkModuleGeneric.h"
#include "components/counter/CounterPluginProperties.h"

#include <QByteArray>
#include <QPixmap>
#include <QPointer>
#include <QUrl>

class AsyncUrlDownload;
class VrenkDataCounter;

// The visit counter on the canvas: the preview image of the host's counter service, downloaded
// in the background, or the placeholder when the host offers no such service.
class VrenkModuleCounter : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleCounter();
    ~VrenkModuleCounter() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void paint(QPainter *painter) override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;

    // The current host's counter service, looked up once when the module is made.
    CounterPluginProperties counterProperties;

    const QUrl &getSnapshotUrl() const { return snapshotUrl; }
    const QPixmap &getSnapshotPixmap() const { return snapshotPixmap; }

protected slots:
    void refreshSnapshot();
    void finishedTransfert(bool ok, const QByteArray &datas);

private:
    VrenkDataCounter *counterData() const;

    QPointer<AsyncUrlDownload> urlDownload;
    bool refreshPending = false;
    QUrl snapshotUrl;
    QPixmap snapshotPixmap;
};
