/*
 * Checks that the undo history dialog opens by itself, modeless and bound to the scene's undo
 * stack, and that it is deleted, not just hidden, whichever way it is closed.
 */
#include "inspector/WysiwygUndoHistoryDialog.h"
#include "inspector/WysiwygUndoView.h"

#include "canvas/WysiwygScene.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

class TestWysiwygUndoHistoryDialog : public QObject
{
    Q_OBJECT

private slots:
    void closingDestroys_data();
    void closingDestroys();
};

void TestWysiwygUndoHistoryDialog::closingDestroys_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("Close button") << true;
    QTest::newRow("close box") << false;
}

void TestWysiwygUndoHistoryDialog::closingDestroys()
{
    QFETCH(bool, closeButton);
    // Declared before the parent so that it is destroyed last: a dialog still open after a failed
    // check goes with its parent while the undo stack is alive.
    WysiwygScene scene;
    QWidget parent;
    QPointer<WysiwygUndoHistoryDialog> dialog = new WysiwygUndoHistoryDialog(&parent, &scene);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->size(), QSize(330, 415));
    QCOMPARE(dialog->undoView()->stack(), &scene.undoStack);
    if (closeButton) {
        auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(box);
        box->button(QDialogButtonBox::Close)->click();
    } else {
        // As the window system's close box does.
        QVERIFY(dialog->windowHandle());
        dialog->windowHandle()->close();
    }
    // The QPointer turns null when the dialog is deleted. The wait runs the event loop, which a
    // deferred deletion needs.
    QTRY_VERIFY(!dialog);
}

QV_TEST_MAIN(TestWysiwygUndoHistoryDialog)
#include "tst_WysiwygUndoHistoryDialog.moc"
