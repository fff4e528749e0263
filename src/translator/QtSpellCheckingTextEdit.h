#pragma once

#include <QString>
#include <QTextEdit>

class QAction;
class QContextMenuEvent;
class QMimeData;

// The translation fields: a text edit that remembers the language of its text and only
// ever receives plain text. Words are not checked.
class QtSpellCheckingTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit QtSpellCheckingTextEdit(QWidget *parent = nullptr);
    QtSpellCheckingTextEdit(const QString &text, QWidget *parent = nullptr);
    ~QtSpellCheckingTextEdit() override;

    // Kept on the document, so a document set later does not carry it.
    void setSpellLanguage(const QString &language);
    QString spellLanguage() const;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private slots:
    void suggestedWordSelected(QAction *action);
};
