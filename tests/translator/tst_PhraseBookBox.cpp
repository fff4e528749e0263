// The form header is generated for this test too, as the dialog derives from it.
#include "ui_PhraseBookBox.h"

#include "translator/PhraseBookBox.h"
#include "translator/PhraseModel.h"

#include "support/FileBytes.h"
#include "support/ModalAnswers.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace {

// Each target is its source in capitals, so a test can tell what to expect in the saved file:
// "b&eta" goes with "B&ETA".
PhraseBook bookOf(const QStringList &sources)
{
    PhraseBook book;
    for (const QString &source : sources)
        book.phrases.append(Phrase(source, source.toUpper(), QString(), -1));
    return book;
}

// Reads the model that the view shows, so the result has the order of the rows on screen and not
// that of the book passed in.
QStringList listed(const PhraseBookBox &box)
{
    QStringList result;
    const QAbstractItemModel *model = box.phraseList->model();
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->index(row, 0).data().toString());
    return result;
}

// The current index may lie in any column, so the source is fetched from column 0 of its row.
// Without a current row the index is invalid and the result is an empty string.
QString current(const PhraseBookBox &box)
{
    return box.phraseList->currentIndex().siblingAtColumn(0).data().toString();
}

} // namespace

// Each test builds a box of its own, works its widgets as a user would and reads the outcome from
// the list, the editors or the saved file. Where the path is just "x.qph", nothing is saved.
class tst_PhraseBookBox : public QObject
{
    Q_OBJECT

private slots:
    void formMatchesItsLayout();
    void emptyBookDisablesEditors();
    void listsBySourceIgnoringAmpersands();
    void newPhraseIsLastCurrentAndSelected();
    void typingResortsAndKeepsTheEditedPhrase();
    void editMakingDuplicateSelectsFirstEqual();
    void selectingShowsSimplifiedTexts();
    void removeAsksNothing();
    void saveLeavesOutPlaceholders();
    void failedSaveWarns();
    void escapeHides();
    void grab();
};

void tst_PhraseBookBox::formMatchesItsLayout()
{
    PhraseBookBox box(QStringLiteral("x.qph"), PhraseBook());
    QCOMPARE(box.objectName(), QStringLiteral("PhraseBookBox"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Edit Phrase Book"));
    QCOMPARE(box.size(), QSize(489, 318));
    QVERIFY(!box.isModal());
    QVERIFY(box.whatsThis().startsWith(QStringLiteral("This window allows you to add")));

    QCOMPARE(box.hboxLayout->spacing(), 6);
    QCOMPARE(box.hboxLayout->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(box.hboxLayout->itemAt(0)->layout(), box.vboxLayout);
    QCOMPARE(box.hboxLayout->itemAt(1)->layout(), box.vboxLayout1);
    QCOMPARE(box.vboxLayout->itemAt(0)->layout(), box.gridLayout);
    QCOMPARE(box.vboxLayout->itemAt(1)->widget(), box.phraseList);
    QCOMPARE(box.gridLayout->spacing(), 6);

    // Ties each label to its editor, so the loop can check place, text and buddy together. The
    // buddy is what makes the mnemonic, such as Alt+T for "&Translation:", jump to the right
    // editor.
    const QList<QPair<QLabel *, QLineEdit *>> rows{ { box.source, box.sourceLed },
                                                    { box.target, box.targetLed },
                                                    { box.definition, box.definitionLed } };
    const QStringList labels{ "S&ource phrase:", "&Translation:", "&Definition:" };
    for (int row = 0; row < rows.size(); ++row) {
        QCOMPARE(box.gridLayout->itemAtPosition(row, 0)->widget(), rows[row].first);
        QCOMPARE(box.gridLayout->itemAtPosition(row, 1)->widget(), rows[row].second);
        QCOMPARE(rows[row].first->text(), labels[row]);
        QCOMPARE(rows[row].first->buddy(), rows[row].second);
        QVERIFY(!rows[row].second->whatsThis().isEmpty());
    }
    const QList<QPushButton *> buttons{ box.newBut, box.removeBut, box.saveBut, box.closeBut };
    const QStringList texts{ "&New Phrase", "&Remove Phrase", "&Save", "Close" };
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(box.vboxLayout1->itemAt(i)->widget(), buttons[i]);
        QCOMPARE(buttons[i]->text(), texts[i]);
        QVERIFY(buttons[i]->whatsThis().startsWith(QStringLiteral("Click here to")));
    }
    // Index 4 comes right after the four buttons. The expanding spacer there keeps them together
    // at the top.
    QSpacerItem *spacer = box.vboxLayout1->itemAt(4)->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizeHint(), QSize(20, 51));
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    // Walks the Tab order from the source editor. The focus chain also holds widgets that Tab does
    // not stop at, such as labels, and these are passed over. The list and its viewport are left
    // out too, so their place in the chain is not checked.
    QWidget *w = box.sourceLed;
    QStringList order;
    for (int i = 0; i < 7; ++i) {
        order.append(w->objectName());
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w == box.phraseList || w == box.phraseList->viewport());
    }
    QCOMPARE(order, (QStringList{ "sourceLed", "targetLed", "definitionLed", "newBut", "removeBut", "saveBut",
                                  "closeBut" }));

    QCOMPARE(box.phraseList->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(box.phraseList->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!box.phraseList->rootIsDecorated());
    // With the view's own sorting off, a click on the header does not reorder the rows; the order
    // is left to the box.
    QVERIFY(!box.phraseList->isSortingEnabled());
    QCOMPARE(box.phraseList->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Source phrase"));
}

void tst_PhraseBookBox::emptyBookDisablesEditors()
{
    PhraseBookBox box(QStringLiteral("x.qph"), PhraseBook());
    // With no phrase to edit, the three editors are empty and disabled. Adding, saving and closing
    // stay possible.
    for (QLineEdit *edit : { box.sourceLed, box.targetLed, box.definitionLed }) {
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!edit->isEnabled());
    }
    QVERIFY(!box.removeBut->isEnabled());
    QVERIFY(box.newBut->isEnabled() && box.saveBut->isEnabled() && box.closeBut->isEnabled());

    // The empty book recorded no sort, so added phrases keep their order.
    box.newBut->click();
    // The placeholder in the editor is selected, so the first key replaces it and the source
    // becomes "zeta", not "(New Phrase)zeta". The keys are sent straight to the editor, so the box
    // need not be visible.
    QTest::keyClicks(box.sourceLed, QStringLiteral("zeta"));
    box.newBut->click();
    QTest::keyClicks(box.sourceLed, QStringLiteral("alpha"));
    QCOMPARE(listed(box), (QStringList{ "zeta", "alpha" }));
}

void tst_PhraseBookBox::listsBySourceIgnoringAmpersands()
{
    PhraseBookBox box(QStringLiteral("x.qph"), bookOf({ "cherry", "&banana", "a&pple", "&date" }));
    // The order is that of apple, banana, cherry and date. If ampersands counted, code point order
    // would put "&banana" and "&date" ahead of the other two.
    QCOMPARE(listed(box), (QStringList{ "a&pple", "&banana", "cherry", "&date" }));
    // Opening a filled book makes no row current.
    QVERIFY(!box.phraseList->currentIndex().isValid());
}

void tst_PhraseBookBox::newPhraseIsLastCurrentAndSelected()
{
    PhraseBookBox box(QStringLiteral("x.qph"), bookOf({ "b", "a" }));
    box.show();
    // The focus check below needs an active window, as QApplication has no focus widget without
    // one.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::mouseClick(box.newBut, Qt::LeftButton);
    // The new phrase is appended without sorting: by code point the parenthesis would come before
    // the letters. It moves only once its text is edited.
    QCOMPARE(listed(box), (QStringList{ "a", "b", "(New Phrase)" }));
    QCOMPARE(box.phraseList->currentIndex().row(), 2);
    QVERIFY(box.sourceLed->isEnabled() && box.removeBut->isEnabled());
    QCOMPARE(QApplication::focusWidget(), box.sourceLed);
    QCOMPARE(box.sourceLed->selectedText(), QStringLiteral("(New Phrase)"));
}

void tst_PhraseBookBox::typingResortsAndKeepsTheEditedPhrase()
{
    PhraseBookBox box(QStringLiteral("x.qph"), bookOf({ "b", "d" }));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.newBut->click();
    // The key replaces the selected placeholder, and "e" stays last because it sorts after b and
    // d.
    QTest::keyClick(box.sourceLed, Qt::Key_E);
    QCOMPARE(listed(box), (QStringList{ "b", "d", "e" }));
    QCOMPARE(current(box), QStringLiteral("e"));
    QTest::keyClick(box.sourceLed, Qt::Key_Home);
    QTest::keyClick(box.sourceLed, Qt::Key_C);
    // Home and C turn "e" into "ce", which moves the phrase from row 2 to row 1, and the current
    // row follows it.
    QCOMPARE(listed(box), (QStringList{ "b", "ce", "d" }));
    QCOMPARE(current(box), QStringLiteral("ce"));
    // The cursor still stands behind the c, so this key gives "cae". Had the move refilled the
    // editor, setText() would have put the cursor at the end and the result would be "cea".
    QTest::keyClick(box.sourceLed, Qt::Key_A);
    QCOMPARE(listed(box), (QStringList{ "b", "cae", "d" }));
    QTest::keyClick(box.sourceLed, Qt::Key_Home);
    QTest::keyClick(box.sourceLed, Qt::Key_A);
    // An a in front makes it "acae", which sorts before b and takes the phrase to row 0.
    QCOMPARE(listed(box), (QStringList{ "acae", "b", "d" }));
    QCOMPARE(current(box), QStringLiteral("acae"));
    // The selection must move along with the current row, leaving one selected row and none behind
    // at the old place.
    QCOMPARE(box.phraseList->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(box.phraseList->selectionModel()->selectedRows().first().row(), 0);
    // The editor keeps its text and the focus while the list moves.
    QCOMPARE(box.sourceLed->text(), QStringLiteral("acae"));
    QCOMPARE(QApplication::focusWidget(), box.sourceLed);

    QTest::keyClicks(box.targetLed, QStringLiteral("T"));
    QCOMPARE(box.phraseList->model()->index(0, 1).data().toString(), QStringLiteral("T"));
}

void tst_PhraseBookBox::editMakingDuplicateSelectsFirstEqual()
{
    PhraseBook book;
    book.phrases = { Phrase(QStringLiteral("a"), QStringLiteral("x"), QString(), -1),
                     Phrase(QStringLiteral("a"), QStringLiteral("xy"), QString(), -1) };
    PhraseBookBox box(QStringLiteral("x.qph"), book);
    // Both sources are "a", so the test does not rely on which of the two comes first and looks
    // for the row whose target is "xy".
    const int second = box.phraseList->model()->index(0, 1).data().toString() == QLatin1String("xy") ? 0 : 1;
    box.phraseList->setCurrentIndex(box.phraseList->model()->index(second, 0));
    QCOMPARE(box.targetLed->text(), QStringLiteral("xy"));
    QTest::keyClick(box.targetLed, Qt::Key_End);
    // Turns "xy" into "x", so that both phrases agree in source, target and definition. The
    // current row must then be the first of the two, even if the edited phrase stood in the
    // second.
    QTest::keyClick(box.targetLed, Qt::Key_Backspace);
    QCOMPARE(box.phraseList->currentIndex().row(), 0);
    QCOMPARE(box.targetLed->text(), QStringLiteral("x"));
}

void tst_PhraseBookBox::selectingShowsSimplifiedTexts()
{
    PhraseBook book;
    book.phrases = { Phrase(QStringLiteral(" two   words "), QStringLiteral("a\tb"), QStringLiteral(" d  d "), -1) };
    PhraseBookBox box(QStringLiteral("x.qph"), book);
    // Set up before a row is chosen, so that it sees every change reported while the editors are
    // filled. Without that check, merely selecting a phrase could overwrite it with its simplified
    // text.
    QSignalSpy edits(box.phraseList->model(), &QAbstractItemModel::dataChanged);
    box.phraseList->setCurrentIndex(box.phraseList->model()->index(0, 0));
    // Source and target lose their outer blanks, and inner runs of white space shrink to one
    // blank, so "a\tb" shows as "a b". The definition is shown unchanged.
    QCOMPARE(box.sourceLed->text(), QStringLiteral("two words"));
    QCOMPARE(box.targetLed->text(), QStringLiteral("a b"));
    QCOMPARE(box.definitionLed->text(), QStringLiteral(" d  d "));
    // Filling the editors changes no phrase.
    QCOMPARE(edits.size(), 0);
}

void tst_PhraseBookBox::removeAsksNothing()
{
    int dialogs = 0;
    // Counts any dialog that appears and answers 0; the count must still be zero after the
    // removal.
    ModalAnswers answers([&](QDialog *) {
        ++dialogs;
        return 0;
    });
    PhraseBookBox box(QStringLiteral("x.qph"), bookOf({ "a", "b" }));
    box.phraseList->setCurrentIndex(box.phraseList->model()->index(0, 0));
    box.removeBut->click();
    QCOMPARE(listed(box), QStringList{ "b" });
    QCOMPARE(dialogs, 0);
    box.phraseList->setCurrentIndex(box.phraseList->model()->index(0, 0));
    box.removeBut->click();
    QVERIFY(listed(box).isEmpty());
    // Removing the last phrase leaves the box as an empty book does: nothing to remove, and the
    // editors blank and disabled.
    QVERIFY(!box.removeBut->isEnabled());
    QVERIFY(!box.sourceLed->isEnabled());
    QVERIFY(box.sourceLed->text().isEmpty());
}

void tst_PhraseBookBox::saveLeavesOutPlaceholders()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.qph"));
    int dialogs = 0;
    ModalAnswers answers([&](QDialog *) {
        ++dialogs;
        return 0;
    });
    PhraseBookBox box(path, bookOf({ "b&eta", "alpha" }));
    box.newBut->click();
    // Of the two new phrases, the first keeps its placeholder as source. The second loses it below
    // and is left with an empty source and the target "t".
    box.newBut->click();
    QTest::keyClick(box.sourceLed, Qt::Key_Backspace); // selected placeholder gone: empty source
    QTest::keyClicks(box.targetLed, QStringLiteral("t"));
    box.saveBut->click();
    QCOMPARE(dialogs, 0);
    // Neither new phrase is written, not even the one with a target, and no dialog tells the user.
    // The phrases come in list order, alpha before "b&eta", although the book was given the other
    // way round.
    QCOMPARE(fileBytes(path), QByteArray("<!DOCTYPE QPH><QPH>\n"
                                         "<phrase>\n    <source>alpha</source>\n    <target>ALPHA</target>\n</phrase>\n"
                                         "<phrase>\n    <source>b&amp;eta</source>\n    <target>B&amp;ETA</target>\n"
                                         "</phrase>\n</QPH>\n"));
    // Left out of the file does not mean removed: the two saved phrases and the two new ones are
    // all still listed.
    QCOMPARE(listed(box).size(), 4);
    QVERIFY(listed(box).contains(QStringLiteral("(New Phrase)")));
    QVERIFY(listed(box).contains(QString()));
    QCOMPARE(box.result(), 0); // saving does not close
}

void tst_PhraseBookBox::failedSaveWarns()
{
    QTemporaryDir dir;
    // The folder does not exist, which makes the save fail.
    const QString path = dir.filePath(QStringLiteral("missing/words.qph"));
    QStringList boxes;
    // Ok is given to any dialog, so the save can return. The last part of the recorded text is "1"
    // only for a box with the warning icon, and the comparison below relies on that.
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (box)
            boxes.append(box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|')
                         + QString::number(box->icon() == QMessageBox::Warning));
        return int(QMessageBox::Ok);
    });
    PhraseBookBox box(path, bookOf({ "a" }));
    box.saveBut->click();
    QCOMPARE(boxes, QStringList{ QStringLiteral("Translator|Cannot save phrase book '%1'.|1").arg(path) });
    // The phrase is still in the list after the failed save, so nothing typed is lost.
    QCOMPARE(listed(box), QStringList{ "a" });
}

void tst_PhraseBookBox::escapeHides()
{
    PhraseBookBox box(QStringLiteral("x.qph"), bookOf({ "a" }));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, Qt::Key_Escape);
    // This is the telling check, since Rejected is 0 and the result would be 0 without the key as
    // well.
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Rejected));
}

void tst_PhraseBookBox::grab()
{
    PhraseBook book;
    book.phrases = { Phrase(QStringLiteral("Open"), QStringLiteral("Ouvrir"), QStringLiteral("menu"), -1),
                     Phrase(QStringLiteral("&Save"), QStringLiteral("&Enregistrer"), QString(), -1) };
    PhraseBookBox box(QStringLiteral("x.qph"), book);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.phraseList->setCurrentIndex(box.phraseList->model()->index(0, 0));
    // Renders the box with its first row chosen, so the editors are filled in the picture. Nothing
    // is compared; the test asks only that an image results and can be saved.
    const QImage image = box.grab().toImage();
    QVERIFY(!image.isNull());
    // The picture goes to the system's temporary folder under a fixed name, so it outlives the
    // test and the next run replaces it.
    const QString out = QDir::temp().filePath(QStringLiteral("PhraseBookBox.png"));
    QVERIFY(image.save(out));
}

QV_TEST_MAIN(tst_PhraseBookBox)
#include "tst_PhraseBookBox.moc"
