#include "PublisherFixture.h"

#include "publishing/VFSLocal.h"

#include <QtTest>

namespace {

// A local folder as a back-end in another thread sees it: an abort reaches it late, so that the
// publisher alone stands between a Cancel and the next copy. It may refuse to remove folders,
// and it lists a folder with the "." and ".." entries some servers' listings hold.
class SlowToAbortFolder : public VFSLocal
{
public:
    using VFSLocal::VFSLocal;

    bool putData(const QByteArray &data, const QString &destination, bool overwrite) override
    {
        // The marker is none of the site's files; a replacement may go through a plain put.
        if (sent && !destination.endsWith(QLatin1String(PublicationMarker::fileName)) && !sent->contains(destination))
            *sent << destination;
        return VFSLocal::putData(data, destination, overwrite);
    }
    bool putFile(const QString &localFile, const QString &destination, bool overwrite) override
    {
        // The marker is none of the site's files; a replacement may go through a plain put.
        if (sent && !destination.endsWith(QLatin1String(PublicationMarker::fileName)) && !sent->contains(destination))
            *sent << destination;
        return VFSLocal::putFile(localFile, destination, overwrite);
    }
    bool replaceFile(const QString &localFile, const QString &destination) override
    {
        // The marker is none of the site's files; a replacement may go through a plain put.
        if (sent && !destination.endsWith(QLatin1String(PublicationMarker::fileName)) && !sent->contains(destination))
            *sent << destination;
        return VFSLocal::replaceFile(localFile, destination);
    }
    bool replaceData(const QByteArray &data, const QString &destination) override
    {
        // The marker is none of the site's files; a replacement may go through a plain put.
        if (sent && !destination.endsWith(QLatin1String(PublicationMarker::fileName)) && !sent->contains(destination))
            *sent << destination;
        return VFSLocal::replaceData(data, destination);
    }
    void abort() override {}
    bool removeEmptyFolder(const QString &path) override
    {
        if (!refuseFolderRemoval)
            return VFSLocal::removeEmptyFolder(path);
        clearError();
        setError(Error, QStringLiteral("550 Permission denied: ") + path);
        return false;
    }
    VirtualFileList list(const QString &path) override
    {
        VirtualFileList entries = VFSLocal::list(path);
        if (!dotEntries || !getLastErrorText().isEmpty())
            return entries;
        const QDateTime now = QDateTime::currentDateTime();
        for (const char *dots : {"./", "../"})
            entries.prepend(VirtualFile(path + QLatin1String(dots), 0755, QString(), QString(), 0, now, now, true,
                                        false, false, true, true, true));
        return entries;
    }

    // Kept by the test: the run deletes its back-end as it ends.
    QStringList *sent = nullptr;
    bool refuseFolderRemoval = false;
    bool dotEntries = false;
};

SiteFiles threePages()
{
    SiteFiles site;
    site.insert(QStringLiteral("a.html"), {"<html>a</html>", QStringLiteral("a1")});
    site.insert(QStringLiteral("b.html"), {"<html>b</html>", QStringLiteral("b1")});
    site.insert(QStringLiteral("c.html"), {"<html>c</html>", QStringLiteral("c1")});
    return site;
}

} // namespace

// What the publisher does between the elements of its queue, whatever the back-end does.
class TestPublisherQueue : public QObject
{
    Q_OBJECT

private slots:
    void cancelBetweenFilesStartsNoCopy_data();
    void cancelBetweenFilesStartsNoCopy();
    void refusedFolderRemovalLooksPastDotEntries();
};

void TestPublisherQueue::cancelBetweenFilesStartsNoCopy_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::newRow("new files") << false;
    QTest::newRow("files replaced") << true;
}

// A Cancel that comes as the next file is announced, before the back-end heard of it, starts no
// copy of that file: the run stops as the user's, and the next one sends what is left.
void TestPublisherQueue::cancelBetweenFilesStartsNoCopy()
{
    QFETCH(bool, replacing);
    PublisherFixture fixture;
    QVERIFY(fixture.configure());
    SiteFiles site = threePages();
    if (replacing) {
        QVERIFY(fixture.run(site).ok);
        for (auto it = site.begin(); it != site.end(); ++it)
            *it = {it->first + " 2", it->second + QStringLiteral("-2")};
    }
    QStringList sent;
    const RunRecord cut = fixture.run(site, [&](ScriptedPublisher &publisher) {
        auto *backEnd = new SlowToAbortFolder(&publisher);
        backEnd->sent = &sent;
        publisher.replaceBackEnd(backEnd);
        ScriptedPublisher *p = &publisher;
        QObject::connect(p, &Publisher::transfertStarted, p, [p, count = 0](const PublishedElementInfo &) mutable {
            if (++count == 2)
                p->abort();
        });
    });
    QVERIFY(!cut.ok);
    QCOMPARE(cut.status, int(Publisher::AbortByUser));
    QCOMPARE(cut.uploads.size(), 1);
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.first().endsWith(cut.uploads.first()));
    // One page has its new bytes on the target, the others their old ones or none.
    int newer = 0;
    for (auto it = site.cbegin(); it != site.cend(); ++it)
        newer += readFile(fixture.siteRoot() + it.key()) == it->first ? 1 : 0;
    QCOMPARE(newer, 1);

    const RunRecord rest = fixture.run(site);
    QVERIFY2(rest.ok, qPrintable(rest.errorText));
    QCOMPARE(rest.status, int(Publisher::Success));
    QCOMPARE(rest.uploads.size(), 2);
    QVERIFY(!rest.uploads.contains(cut.uploads.first()));
    QCOMPARE(published(fixture), expected(fixture, site));
}

// A folder the run emptied and the server would not remove is looked into: the listing's own
// "." and ".." are nothing it holds, so the folder is named as staying and the run is no success;
// the next run removes it.
void TestPublisherQueue::refusedFolderRemovalLooksPastDotEntries()
{
    PublisherFixture fixture;
    QVERIFY(fixture.configure());
    SiteFiles site = threePages();
    site.insert(QStringLiteral("images/x.jpg"), {"x", QStringLiteral("x1")});
    QVERIFY(fixture.run(site).ok);

    site.remove(QStringLiteral("images/x.jpg"));
    const RunRecord refused = fixture.run(site, [&](ScriptedPublisher &publisher) {
        auto *backEnd = new SlowToAbortFolder(&publisher);
        backEnd->refuseFolderRemoval = true;
        backEnd->dotEntries = true;
        publisher.replaceBackEnd(backEnd);
    });
    QVERIFY(!refused.ok);
    QCOMPARE(refused.status, int(Publisher::Error));
    QCOMPARE(refused.removals, QStringList({"images/x.jpg"}));
    QVERIFY2(refused.errorText.contains(QStringLiteral("images/")), qPrintable(refused.errorText));
    QVERIFY2(!refused.console.filter(QStringLiteral("stay on the server")).filter(QStringLiteral("images/")).isEmpty(),
             qPrintable(refused.console.join('\n')));
    QVERIFY(QFileInfo(fixture.siteRoot() + QStringLiteral("images")).isDir());

    const RunRecord next = fixture.run(site);
    QVERIFY2(next.ok, qPrintable(next.errorText + '\n' + next.console.join('\n')));
    QVERIFY(!QFileInfo::exists(fixture.siteRoot() + QStringLiteral("images")));
    QCOMPARE(published(fixture), expected(fixture, site));
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

QV_TEST_MAIN(TestPublisherQueue)
#include "tst_PublisherQueue.moc"
