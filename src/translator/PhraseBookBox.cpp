/*
 * Edits a copy of a phrase book through a table and three line edits. The constructor loads the
 * phrases into a PhraseModel; each change in a line edit goes straight to the model's current row,
 * and save() alone carries the model back into the book and onto disk. The view's current index
 * decides which phrase the editors show and change. Because an edit can move its row in the sort
 * order, the edit slots end in reselectAfterEdit(), which sorts again and follows the phrase.
 */
#include "translator/PhraseBookBox.h"

#include "translator/PhraseModel.h"
#include "widgets/ModalRunner.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {
// Doubles as a marker: updateEditors() puts the focus on the source field while it is shown, and
// save() leaves out rows that still carry it.
const QString newPhraseText = QStringLiteral("(New Phrase)");
}

PhraseBookBox::PhraseBookBox(const QString &fileName, const PhraseBook &phraseBook, QWidget *parent)
    : QDialog(parent)
    , fileName(fileName)
    , book(phraseBook)
{
    setupUi(this);
    setModal(false);
    source->setBuddy(sourceLed);
    target->setBuddy(targetLed);
    definition->setBuddy(definitionLed);

    phrMdl = new PhraseModel(this);
    phraseList->setModel(phrMdl);
    phraseList->setSelectionBehavior(QAbstractItemView::SelectRows);
    phraseList->setSelectionMode(QAbstractItemView::SingleSelection);
    phraseList->setRootIsDecorated(false);
    phraseList->header()->setSectionResizeMode(QHeaderView::Interactive);
    phraseList->header()->setSectionsClickable(true);

    connect(sourceLed, &QLineEdit::textChanged, this, &PhraseBookBox::sourceChanged);
    connect(targetLed, &QLineEdit::textChanged, this, &PhraseBookBox::targetChanged);
    connect(definitionLed, &QLineEdit::textChanged, this, &PhraseBookBox::definitionChanged);
    // Has to come after setModel(), which gives the view a new selection model.
    connect(phraseList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PhraseBookBox::selectionChanged);
    connect(newBut, &QPushButton::clicked, this, &PhraseBookBox::newPhrase);
    connect(removeBut, &QPushButton::clicked, this, &PhraseBookBox::removePhrase);
    connect(saveBut, &QPushButton::clicked, this, &PhraseBookBox::save);
    connect(closeBut, &QPushButton::clicked, this, &QDialog::accept);

    for (const Phrase &phrase : book.phrases)
        phrMdl->addPhrase(phrase);
    // With an empty book this sort does not take effect, so the model remembers no order and
    // resort() does nothing yet.
    phrMdl->sort(0, Qt::AscendingOrder);
    updateEditors();
}

PhraseBookBox::~PhraseBookBox() = default;

void PhraseBookBox::keyPressEvent(QKeyEvent *event)
{
    QDialog::keyPressEvent(event);
}

void PhraseBookBox::newPhrase()
{
    // The new row goes to the end and is sorted in by its first edit.
    selectItem(phrMdl->addPhrase(Phrase(newPhraseText, QString(), QString(), -1)));
}

void PhraseBookBox::removePhrase()
{
    // Without a current row the index has row -1, which the model ignores.
    phrMdl->removePhrase(phraseList->currentIndex());
}

void PhraseBookBox::save()
{
    book.phrases.clear();
    const QList<Phrase> phrases = phrMdl->phrases();
    for (const Phrase &phrase : phrases) {
        if (!phrase.source.isEmpty() && phrase.source != newPhraseText)
            book.phrases.append(phrase);
    }
    // On failure the table still holds the edits, so the user can try again.
    if (!book.save(fileName)) {
        ModalRunner::message(QMessageBox::Warning, this, QStringLiteral("Translator"),
                             tr("Cannot save phrase book '%1'.").arg(fileName), QMessageBox::Ok);
    }
}

void PhraseBookBox::sourceChanged(const QString &text)
{
    const QModelIndex index = phraseList->currentIndex();
    if (!index.isValid())
        return;
    Phrase phrase = phrMdl->phrase(index);
    phrase.source = text;
    phrMdl->setPhrase(index, phrase);
    reselectAfterEdit(index);
}

void PhraseBookBox::targetChanged(const QString &text)
{
    const QModelIndex index = phraseList->currentIndex();
    if (!index.isValid())
        return;
    Phrase phrase = phrMdl->phrase(index);
    phrase.target = text;
    phrMdl->setPhrase(index, phrase);
    reselectAfterEdit(index);
}

void PhraseBookBox::definitionChanged(const QString &text)
{
    const QModelIndex index = phraseList->currentIndex();
    if (!index.isValid())
        return;
    Phrase phrase = phrMdl->phrase(index);
    phrase.definition = text;
    phrMdl->setPhrase(index, phrase);
    reselectAfterEdit(index);
}

void PhraseBookBox::selectionChanged()
{
    if (!blockSelectionChanged)
        updateEditors();
}

void PhraseBookBox::selectItem(const QModelIndex &index)
{
    phraseList->scrollTo(index, QAbstractItemView::EnsureVisible);
    phraseList->setCurrentIndex(index);
}

void PhraseBookBox::updateEditors()
{
    const QModelIndex index = phraseList->currentIndex();
    const bool valid = index.isValid();
    // Showing a phrase must not count as editing it: setText() would otherwise reach the change
    // slots, which would store the simplified text and sort again for each field.
    sourceLed->blockSignals(true);
    targetLed->blockSignals(true);
    definitionLed->blockSignals(true);
    if (valid) {
        const Phrase phrase = phrMdl->phrase(index);
        sourceLed->setText(phrase.source.simplified());
        targetLed->setText(phrase.target.simplified());
        definitionLed->setText(phrase.definition);
    } else {
        sourceLed->setText(QString());
        targetLed->setText(QString());
        definitionLed->setText(QString());
    }
    sourceLed->setEnabled(valid);
    targetLed->setEnabled(valid);
    definitionLed->setEnabled(valid);
    removeBut->setEnabled(valid);
    sourceLed->blockSignals(false);
    targetLed->blockSignals(false);
    definitionLed->blockSignals(false);

    QLineEdit *focusLed = sourceLed->text() == newPhraseText ? sourceLed : targetLed;
    focusLed->setFocus(Qt::OtherFocusReason);
    focusLed->selectAll();
}

void PhraseBookBox::reselectAfterEdit(const QModelIndex &index)
{
    // Read before sorting, since afterwards the same row may hold another phrase. Among equal
    // phrases indexOf() picks the first.
    const Phrase edited = phrMdl->phrase(index);
    phrMdl->resort();
    // Without the flag a moved row would run updateEditors() in the middle of typing, and its
    // selectAll() would let the next key replace the text.
    blockSelectionChanged = true;
    selectItem(phrMdl->indexOf(edited));
    blockSelectionChanged = false;
}
