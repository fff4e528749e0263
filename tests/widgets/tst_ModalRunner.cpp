/*
 * Checks that dialogs and menus started through ModalRunner can be answered by code in place of a
 * user. A ModalAnswers object puts its handler in force for its own lifetime; the ModalRunner call
 * then passes the dialog or menu to that handler and turns the reply into its return value. The
 * tests therefore create the answers first, make the call, and compare both the returned value and
 * what the handler saw.
 */
#include "widgets/ModalRunner.h"
#include "support/ModalAnswers.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

class TestModalRunner : public QObject
{
    Q_OBJECT

private slots:
    void answersDialogsAndRestores();
    void answersMenus();
    void colourChooser();
    void fileChoosers();
    void messageBox();
};

void TestModalRunner::answersDialogsAndRestores()
{
    QDialog dialog;
    {
        // 7 is given for this very dialog only, so getting 7 back also shows that the handler
        // received the right pointer.
        ModalAnswers answers([&](QDialog *shown) {
            return shown == &dialog ? 7 : -1;
        });
        QCOMPARE(ModalRunner::exec(&dialog), 7);
        {
            // The inner answers take over for their block; once it ends, the outer 7 has to come
            // back.
            ModalAnswers inner([](QDialog *) { return 3; });
            QCOMPARE(ModalRunner::exec(&dialog), 3);
        }
        QCOMPARE(ModalRunner::exec(&dialog), 7);
    }
    // The call hands back the handler that was in force. It must be empty, as the outer answers
    // have ended by now.
    QVERIFY(!ModalRunner::setDialogHandler(ModalRunner::DialogHandler()));
    // The cast gives the null pointer a dialog type, since exec() takes menus as well.
    QCOMPARE(ModalRunner::exec(static_cast<QDialog *>(nullptr)), int(QDialog::Rejected));
}

void TestModalRunner::answersMenus()
{
    QMenu menu;
    QAction *second = nullptr;
    menu.addAction(QStringLiteral("one"));
    second = menu.addAction(QStringLiteral("two"));
    QPoint seenAt;
    ModalAnswers answers(rejectEveryDialog, [&](QMenu *shown, const QPoint &at) {
        seenAt = at;
        // value(1) is the second action, and would be null for a menu with fewer than two.
        return shown->actions().value(1);
    });
    QCOMPARE(ModalRunner::exec(&menu, QPoint(12, 34)), second);
    QCOMPARE(seenAt, QPoint(12, 34));
}

void TestModalRunner::colourChooser()
{
    QWidget parent;
    QColor start;
    bool alpha = false;
    QWidget *parentSeen = nullptr;
    QColor answer(10, 20, 30, 40);
    // The captures are by reference, so a later change to answer changes the reply without new
    // answers being installed.
    ModalAnswers answers([&](QDialog *dialog) {
        auto *colors = qobject_cast<QColorDialog *>(dialog);
        // Read before setCurrentColor() below, which would overwrite the colour the chooser was
        // opened with.
        start = colors->currentColor();
        alpha = colors->testOption(QColorDialog::ShowAlphaChannel);
        parentSeen = dialog->parentWidget();
        if (!answer.isValid())
            return int(QDialog::Rejected);
        colors->setCurrentColor(answer);
        return int(QDialog::Accepted);
    });
    QCOMPARE(ModalRunner::getColor(QColor(1, 2, 3, 4), &parent, QString(), QColorDialog::ShowAlphaChannel), answer);
    QCOMPARE(start, QColor(1, 2, 3, 4));
    QVERIFY(alpha);
    QCOMPARE(parentSeen, &parent);
    // An invalid colour makes the handler reject, and the rejection must reach the caller as an
    // invalid colour.
    answer = QColor();
    QVERIFY(!ModalRunner::getColor(Qt::red, nullptr).isValid());
}

void TestModalRunner::fileChoosers()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("a.png")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QString pick;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    // An empty pick stands for the user cancelling; otherwise the handler selects that path and
    // accepts.
    ModalAnswers answers([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        mode = files->acceptMode();
        if (pick.isEmpty())
            return int(QDialog::Rejected);
        files->selectFile(pick);
        return int(QDialog::Accepted);
    });
    pick = file.fileName();
    QCOMPARE(ModalRunner::getOpenFileName(nullptr, QString(), folder.path()), file.fileName());
    QCOMPARE(ModalRunner::getOpenFileNames(nullptr, QString(), folder.path()), QStringList{file.fileName()});
    // This file is never created: a name to save under need not exist, unlike the a.png used for
    // opening.
    pick = folder.filePath(QStringLiteral("new.txt"));
    QCOMPARE(ModalRunner::getSaveFileName(nullptr, QString(), folder.path()), pick);
    // mode holds what the latest chooser reported, so it is checked before the open chooser below
    // overwrites it.
    QCOMPARE(mode, QFileDialog::AcceptSave);
    pick.clear();
    QVERIFY(ModalRunner::getOpenFileName(nullptr).isEmpty());
    QVERIFY(ModalRunner::getExistingDirectory(nullptr).isEmpty());
}

void TestModalRunner::messageBox()
{
    QString text;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        text = box->text();
        // The handler replies with a plain int, which message() must return as the matching
        // button.
        return int(QMessageBox::No);
    });
    QCOMPARE(ModalRunner::message(QMessageBox::Question, nullptr, QStringLiteral("T"), QStringLiteral("Sure?"),
                                  QMessageBox::Yes | QMessageBox::No),
             QMessageBox::No);
    QCOMPARE(text, QStringLiteral("Sure?"));
}

QV_TEST_MAIN(TestModalRunner)
#include "tst_ModalRunner.moc"
