#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class DvAdvancedTextBrowser;
class QCloseEvent;
class QPushButton;

// Modal box with a title, a text whose links may name pages of the maker's web site, and up to two
// buttons. It releases itself when closed; exec() answers the index of the button clicked, or -1.
class DvAdvancedMessageBox : public QDialog
{
    Q_OBJECT

public:
    DvAdvancedMessageBox(QWidget *parent, const QString &title, const QString &text, const QString &button0Text,
                         const QString &button1Text);

    void setText(const QString &text);
    // Makes the box usable: buttons enabled, closing allowed.
    void prepare(const QString &text);
    // Shown modally without waiting.
    void showModal();
    int clickedIndex() const { return clickedButtonIndex; }
    void setButtonVisible(int index, bool visible);
    void updateButtons();
    void addLink(const QString &name, const QString &url);
    void setTextInteractionFlags(Qt::TextInteractionFlags flags);
    void setOpenLinks(bool open);
    void setLaunchAttached(bool attached);

    // Accept, reject and Escape never close the box: only its buttons and its window do.
    void done(int result) override;

public slots:
    int exec() override;

signals:
    void clicked(int index);
    void linkClicked(const QString &url);

protected slots:
    void onCloseDialog();
    void onClick0();
    void onClick1();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void adjustGeometry();
    QPushButton *makeButton(const QString &text);

    QPointer<DvAdvancedTextBrowser> textBrowser;
    QPointer<QPushButton> button0;
    QPointer<QPushButton> button1;
    bool canClose = false;
    QString button0Text;
    QString button1Text;
    bool button0Visible = true;
    bool button1Visible = true;
    int clickedButtonIndex = -1;
};
