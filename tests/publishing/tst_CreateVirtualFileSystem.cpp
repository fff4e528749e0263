#include "publishing/CreateVirtualFileSystem.h"
#include "publishing/VFSFTP.h"
#include "publishing/VFSLocal.h"

#include <QPointer>
#include <QtTest>

class tst_CreateVirtualFileSystem : public QObject
{
    Q_OBJECT

private slots:
    void localWithParent();
    void ftpWithoutParent();
    void noBackEnd_data();
    void noBackEnd();
};

void tst_CreateVirtualFileSystem::localWithParent()
{
    auto *parent = new QObject;
    QPointer<VirtualFileSystem> vfs = createVirtualFileSystem(0, parent);
    QVERIFY(qobject_cast<VFSLocal *>(vfs.data()));
    QCOMPARE(vfs->getType(), 0);
    QCOMPARE(vfs->parent(), parent);
    delete parent;
    QVERIFY(vfs.isNull());
}

void tst_CreateVirtualFileSystem::ftpWithoutParent()
{
    std::unique_ptr<VirtualFileSystem> vfs(createVirtualFileSystem(2));
    QVERIFY(qobject_cast<VFSFTP *>(vfs.get()));
    QCOMPARE(vfs->getType(), 2);
    QVERIFY(!vfs->parent());
    QVERIFY(!vfs->isConnected());
    QCOMPARE(vfs->getLastErrorKind(), -1);
    QCOMPARE(vfs->getLastErrorText(), QString());
    QCOMPARE(vfs->getAccountLogin(), QString());
    const VFSInformations info = vfs->getInformations();
    QVERIFY(info.valid && info.haveDisk && info.haveWebHosting);
}

void tst_CreateVirtualFileSystem::noBackEnd_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withParent");
    for (int type : {1, 3, -1}) {
        QTest::addRow("%d without parent", type) << type << false;
        QTest::addRow("%d with parent", type) << type << true;
    }
}

void tst_CreateVirtualFileSystem::noBackEnd()
{
    QFETCH(int, type);
    QFETCH(bool, withParent);
    QObject parent;
    QCOMPARE(createVirtualFileSystem(type, withParent ? &parent : nullptr), nullptr);
    QVERIFY(parent.children().isEmpty());
}

QV_TEST_GUILESS_MAIN(tst_CreateVirtualFileSystem)
#include "tst_CreateVirtualFileSystem.moc"
