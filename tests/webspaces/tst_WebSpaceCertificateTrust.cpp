/*
 * Checks how a question about a changed server certificate travels from a connecting thread to the
 * user and back, and where an accepted certificate is kept. Worker threads call acceptChanged()
 * and wait, while the test's own thread runs the event loop in which the question is shown and a
 * ModalAnswers callback replies. The loop therefore has to run before the workers are joined.
 * remember() is checked through the places it must reach: the user's settings in memory and on
 * disk, and the open session.
 */
#include "webspaces/WebSpaceCertificateTrust.h"

#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "publishing/UserSession.h"
#include "widgets/StylizedMessageBox.h"

#include "support/ModalAnswers.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

// The program's answers about servers' certificates, asked from the threads that connect.
class TestWebSpaceCertificateTrust : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void askedOverTheWindowFromWorkers();
    void noWindowNoQuestion();
    void rememberedInTheWebSpace();

private:
    std::unique_ptr<QTemporaryDir> data;
};

void TestWebSpaceCertificateTrust::init()
{
    // A new folder for each test, so no web space saved by one is found by the next.
    data = std::make_unique<QTemporaryDir>();
    ApplicationSettings::instance()->setCustomDataFolder(data->path());
}

// Workers wait for the answer the window's question got, each its own.
void TestWebSpaceCertificateTrust::askedOverTheWindowFromWorkers()
{
    QWidget window;
    window.show();
    std::atomic<int> asked{0};
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        // Dialogs other than the Yes/No question are turned away and not counted.
        if (!box || !box->buttonBox()->button(QDialogButtonBox::Yes))
            return int(QDialog::Rejected);
        ++asked;
        // The question quotes the presented certificate, so its text alone decides the answer.
        const bool yes = box->mainText().contains(QLatin1String("TAKE"));
        box->buttonBox()->button(yes ? QDialogButtonBox::Yes : QDialogButtonBox::No)->click();
        return box->result();
    });
    WebSpaceCertificateTrust trust;
    const int workers = 4;
    const int each = 50;
    std::atomic<int> wrong{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < each; ++i) {
                // Neighbouring workers expect opposite answers in the same round: for i = 0,
                // worker 0 presents "TAKE-0-0" and worker 1 "STOP-1-0". An answer handed to the
                // wrong one of them is counted in wrong.
                const bool take = (i + w) % 2 == 0;
                const QString presented = QStringLiteral("%1-%2-%3").arg(take ? "TAKE" : "STOP").arg(w).arg(i);
                if (trust.acceptChanged(QStringLiteral("space"), QStringLiteral("127.0.0.1"), QStringLiteral("OLD"),
                                        presented)
                    != take)
                    ++wrong;
            }
            ++finished;
        });
    }
    // Joining first would block the thread that has to answer, and both sides would wait for ever.
    // The outcome is checked only after the joins, because a failing QVERIFY returns at once and
    // destroying a thread that is still joinable ends the program.
    const bool ended = QTest::qWaitFor([&] { return finished.load() == workers; }, QvTest::stateWait(1));
    for (std::thread &thread : threads)
        thread.join();
    QVERIFY(ended);
    // 4 workers with 50 rounds each make 200 questions: none is dropped, merged or answered from
    // an earlier one.
    QCOMPARE(asked.load(), workers * each);
    QCOMPARE(wrong.load(), 0);
    // The question names both certificates; from the window's own thread it is asked the same.
    QString text;
    ModalAnswers named([&](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
            text = box->mainText();
        return int(QDialog::Rejected);
    });
    // Here the caller is the thread that shows the dialog, so waiting for that thread's event loop
    // to take up the question would hang.
    QVERIFY(!trust.acceptChanged(QStringLiteral("space"), QStringLiteral("ftp.example"), QStringLiteral("AA:01"),
                                 QStringLiteral("BB:02")));
    QVERIFY2(text.contains(QLatin1String("ftp.example")) && text.contains(QLatin1String("AA:01"))
                 && text.contains(QLatin1String("BB:02")),
             qPrintable(text));
}

// With no window open no one can answer: the connection stops, and nothing is shown.
void TestWebSpaceCertificateTrust::noWindowNoQuestion()
{
    int shown = 0;
    ModalAnswers answers([&](QDialog *) {
        // Says yes on purpose: a question shown by mistake is counted, and its answer could not
        // pass for the refusal expected below.
        ++shown;
        return int(QDialog::Accepted);
    });
    WebSpaceCertificateTrust trust;
    // -1 means that the worker has no answer yet, 0 refused and 1 accepted; the wait below ends
    // when the value leaves -1.
    std::atomic<int> result{-1};
    std::thread worker([&] {
        result = trust.acceptChanged(QStringLiteral("space"), QStringLiteral("127.0.0.1"), QStringLiteral("OLD"),
                                     QStringLiteral("NEW"))
                     ? 1
                     : 0;
    });
    const bool ended = QTest::qWaitFor([&] { return result.load() >= 0; }, QvTest::stateWait(1));
    worker.join();
    QVERIFY(ended);
    QCOMPARE(result.load(), 0);
    QCOMPARE(shown, 0);
}

// Kept in the web space's user.xml and in the open web space, which the session's next run
// reads, from whichever thread it comes, with the server's use of TLS; a web space that has no
// settings gets none made for it.
void TestWebSpaceCertificateTrust::rememberedInTheWebSpace()
{
    UserSettings *user = ApplicationSettings::instance()->getUserSettings(QStringLiteral("W"), true);
    QVERIFY(user);
    // Puts the settings file of "W" on disk, so that this web space has settings and "Nobody" has
    // none.
    QVERIFY(user->save());
    WebSpace open;
    open.setCertificate(QStringLiteral("00:11"));
    // Opens "W" in the session with an old certificate that remember() has to replace.
    QVERIFY(UserSession::instance().setWebSpace(QStringLiteral("W"), open));
    WebSpaceCertificateTrust trust;
    std::thread worker([&] {
        trust.remember(QStringLiteral("W"), QStringLiteral("AB:CD"));
        trust.remember(QStringLiteral("Nobody"), QStringLiteral("EF:01"));
    });
    // Joined without running the event loop first, so remember() must return without waiting for
    // this thread.
    worker.join();
    // The new value may arrive only through this thread's event loop, which the macro keeps
    // running while it waits.
    QTRY_COMPARE(user->getCustomConnectionSettings().ftp_settings.certificate, QStringLiteral("AB:CD"));
    QCOMPARE(UserSession::instance().getWebSpace().getCertificate(), QStringLiteral("AB:CD"));
    QVERIFY(UserSession::instance().getWebSpace().usesTls());
    // A separate object loaded from the file shows what was written to disk, not what the first
    // object holds in memory.
    UserSettings stored;
    QVERIFY(stored.load(QStringLiteral("W")));
    QCOMPARE(stored.getCustomConnectionSettings().ftp_settings.certificate, QStringLiteral("AB:CD"));
    QVERIFY(stored.getCustomConnectionSettings().ftp_settings.uses_tls);
    // Lets work still queued for "Nobody" run before the check that no file was made for it.
    QCoreApplication::processEvents();
    QVERIFY(!QFileInfo::exists(UserSettings::getSettingsFilePath(QStringLiteral("Nobody"))));
}

QV_TEST_MAIN(TestWebSpaceCertificateTrust)
#include "tst_WebSpaceCertificateTrust.moc"
