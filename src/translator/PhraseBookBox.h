#pragma once

#include "translator/PhraseBook.h"

#include "ui_PhraseBookBox.h"

#include <QDialog>

class PhraseModel;

// Modeless dialog in which the user edits the phrases of one book and saves it.
class PhraseBookBox : public QDialog, public Ui::PhraseBookBox
{
    Q_OBJECT

public:
    PhraseBookBox(const QString &fileName, const PhraseBook &phraseBook, QWidget *parent = nullptr);
    ~PhraseBookBox() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void newPhrase();
    void removePhrase();
    void save();
    void sourceChanged(const QString &text);
    void targetChanged(const QString &text);
    void definitionChanged(const QString &text);
    void selectionChanged();

private:
    void selectItem(const QModelIndex &index);
    void updateEditors();
    void reselectAfterEdit(const QModelIndex &index);

    // Set while the dialog moves the selection itself, so the editors are not refilled.
    bool blockSelectionChanged = false;
    QString fileName;
    PhraseBook book;
    PhraseModel *phrMdl;
};
