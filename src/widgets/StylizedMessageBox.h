/*
 * Declares a message box that can be used in two ways. A static call shows one message and returns
 * the answer as a standard button. An instance is filled through setters, given its buttons and
 * then its default, executed, and afterwards asked which button was clicked.
 */
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPixmap>
#include <QString>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QPushButton;

// The program's own modal message: icon, bold headline, explanation, optional full-width text and buttons.
class StylizedMessageBox : public QDialog
{
    Q_OBJECT

public:
    // The box starts without buttons; add them through setStandardButtons() or buttonBox().
    StylizedMessageBox(QWidget *parent, const QPixmap &icon, const QString &mainText, const QString &infoText,
                       const QString &extraText);

    void setIconPixmap(const QPixmap &pixmap);
    void setMainText(const QString &text);
    void setInfoText(const QString &text);
    void setExtraText(const QString &text);
    // The getters return the text without the invisible break characters that the labels contain,
    // so it can be compared or copied.
    QString mainText() const;
    QString infoText() const;
    QString extraText() const;

    // Belongs to the dialog; callers use it to add buttons of their own or to reach one.
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }
    void setStandardButtons(QDialogButtonBox::StandardButtons buttons);
    // Takes a button already in the dialog, gives it the focus and makes it the only default; null
    // is ignored.
    void setDefaultButton(QPushButton *button);
    void setDefaultButton(QDialogButtonBox::StandardButton button);

    // Null until a push button is clicked. The button belongs to the button box, so the pointer
    // must not outlive the dialog.
    QPushButton *clickedButton() const { return m_clickedButton; }
    QDialogButtonBox::StandardButton clickedStandardButton() const { return m_clickedStandardButton; }

    QSize sizeHint() const override;

    // Both return the standard button clicked; NoButton when the box was closed otherwise.
    static int information(QWidget *parent, const QString &title, const QString &mainText, const QString &infoText,
                           const QString &extraText, QDialogButtonBox::StandardButtons buttons,
                           QDialogButtonBox::StandardButton defaultButton);
    // For a failure: the same box with the warning icon.
    static int warning(QWidget *parent, const QString &title, const QString &mainText, const QString &infoText,
                       const QString &extraText, QDialogButtonBox::StandardButtons buttons,
                       QDialogButtonBox::StandardButton defaultButton);
    static int question(QWidget *parent, const QString &title, const QString &mainText, const QString &infoText,
                        const QString &extraText, QDialogButtonBox::StandardButtons buttons,
                        QDialogButtonBox::StandardButton defaultButton);

public slots:
    int exec() override;

signals:
    void helpRequested();
    // Emitted after the click has been recorded.
    void clicked(QAbstractButton *button);

protected slots:
    void internal_clicked(QAbstractButton *button);

private:
    static int run(const QPixmap &icon, QWidget *parent, const QString &title, const QString &mainText,
                   const QString &infoText, const QString &extraText, QDialogButtonBox::StandardButtons buttons,
                   QDialogButtonBox::StandardButton defaultButton);

    // Hides QWidget::layout() inside this class, so a call to layout() here won't compile without
    // the QWidget qualifier.
    QGridLayout *layout = nullptr;
    QLabel *iconLabel = nullptr;
    QLabel *mainLabel = nullptr;
    QLabel *infoLabel = nullptr;
    QLabel *extraLabel = nullptr;
    // As given; the labels show them with fingerprints breakable.
    QString m_mainText;
    QString m_infoText;
    QString m_extraText;
    QDialogButtonBox *m_buttonBox = nullptr;
    QPushButton *m_clickedButton = nullptr;
    // The initial value doubles as the answer for a box closed without a click.
    QDialogButtonBox::StandardButton m_clickedStandardButton = QDialogButtonBox::NoButton;
};
