/*
 * Builds a modal message from an icon, three texts and a button row, and reports which button
 * ended it. The static calls differ in their icon and meet in run(), which fills a box on the
 * stack, executes it and reads the recorded click. Each text is held twice: as given for the
 * getters, and with break points in its label. Clicks pass through internal_clicked(), while the
 * button box's accepted and rejected signals end the dialog.
 */
#include "widgets/StylizedMessageBox.h"

#include "widgets/ModalRunner.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

StylizedMessageBox::StylizedMessageBox(QWidget *parent, const QPixmap &icon, const QString &mainText,
                                       const QString &infoText, const QString &extraText)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    iconLabel = new QLabel(this);
    iconLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    iconLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    mainLabel = new QLabel(this);
    // Wrapped texts take the height their lines need at the box's width, never less.
    mainLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    mainLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mainLabel->setWordWrap(true);
    mainLabel->setStyleSheet(QStringLiteral("*{font-size:13px;font-weight:bold}"));

    infoLabel = new QLabel(this);
    infoLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    infoLabel->setWordWrap(true);
    infoLabel->setStyleSheet(QStringLiteral("*{font-size:11px}"));

    extraLabel = new QLabel(this);
    extraLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    extraLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    extraLabel->setWordWrap(true);
    // The last line goes on from the explanation above it, in the same size.
    extraLabel->setStyleSheet(QStringLiteral("*{font-size:11px}"));

    m_buttonBox = new QDialogButtonBox(this);

    layout = new QGridLayout(this);
    // The icon spans the rows of headline and explanation; the extra text starts below it and uses
    // both columns.
    layout->addWidget(iconLabel, 0, 0, 2, 1);
    layout->addWidget(mainLabel, 0, 1, 1, 1);
    layout->addWidget(infoLabel, 1, 1, 1, 1);
    layout->addWidget(extraLabel, 2, 0, 1, 2);
    layout->addWidget(m_buttonBox, 4, 0, 1, 2);

    // Going through the setters fills the stored texts as well as the labels.
    setIconPixmap(icon);
    setMainText(mainText);
    setInfoText(infoText);
    setExtraText(extraText);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this, &StylizedMessageBox::helpRequested);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &StylizedMessageBox::internal_clicked);
}

void StylizedMessageBox::setIconPixmap(const QPixmap &pixmap)
{
    iconLabel->setPixmap(pixmap);
}

void StylizedMessageBox::setMainText(const QString &text)
{
    m_mainText = text;
    // Without break points a long run of colon-separated hex pairs is a single word, which word
    // wrap can't split.
    mainLabel->setText(breakableHexRuns(text));
}

void StylizedMessageBox::setInfoText(const QString &text)
{
    m_infoText = text;
    infoLabel->setText(breakableHexRuns(text));
}

void StylizedMessageBox::setExtraText(const QString &text)
{
    m_extraText = text;
    extraLabel->setText(breakableHexRuns(text));
}

QString StylizedMessageBox::mainText() const
{
    return m_mainText;
}

QString StylizedMessageBox::infoText() const
{
    return m_infoText;
}

QString StylizedMessageBox::extraText() const
{
    return m_extraText;
}

void StylizedMessageBox::setStandardButtons(QDialogButtonBox::StandardButtons buttons)
{
    m_buttonBox->setStandardButtons(buttons);
}

void StylizedMessageBox::setDefaultButton(QPushButton *button)
{
    // Null leaves the present default untouched; the overload below relies on this.
    if (!button)
        return;
    const QList<QPushButton *> pushButtons = findChildren<QPushButton *>();
    // Every push button in the dialog loses both flags, because an auto-default button would take
    // over as default when it gets the focus. Buttons added later are not covered, so add them
    // before this call.
    for (QPushButton *b : pushButtons) {
        b->setDefault(false);
        b->setAutoDefault(false);
    }
    button->setFocus(Qt::OtherFocusReason);
    button->setDefault(true);
}

void StylizedMessageBox::setDefaultButton(QDialogButtonBox::StandardButton button)
{
    // button() gives null for a standard button the box doesn't hold, so set the standard buttons
    // first; otherwise the call has no effect.
    setDefaultButton(m_buttonBox->button(button));
}

QSize StylizedMessageBox::sizeHint() const
{
    // Independent of the texts: long ones wrap and need more height, not a wider hint.
    return QSize(400, 100);
}

int StylizedMessageBox::exec()
{
    // Decided at the start of each run, so an empty extra text leaves no gap in the grid. Text set
    // while the box is open doesn't change the label's visibility.
    extraLabel->setVisible(!m_extraText.isEmpty());
    return QDialog::exec();
}

void StylizedMessageBox::internal_clicked(QAbstractButton *button)
{
    // The cast gives null for a button that isn't a QPushButton, and standardButton() gives
    // NoButton for one added by hand. Both are stored before the signal goes out, so receivers can
    // already query them.
    m_clickedButton = qobject_cast<QPushButton *>(button);
    m_clickedStandardButton = m_buttonBox->standardButton(button);
    emit clicked(button);
}

int StylizedMessageBox::run(const QPixmap &icon, QWidget *parent, const QString &title, const QString &mainText,
                            const QString &infoText, const QString &extraText,
                            QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton defaultButton)
{
    StylizedMessageBox box(parent, QPixmap(), QString(), QString(), QString());
    box.setWindowTitle(title);
    box.setIconPixmap(icon);
    box.setMainText(mainText);
    box.setInfoText(infoText);
    box.setExtraText(extraText);
    box.setStandardButtons(buttons);
    // Must follow setStandardButtons(), which creates the button looked up here.
    box.setDefaultButton(defaultButton);
    ModalRunner::exec(&box);
    // Escape rejects a dialog without clicking anything, so it yields NoButton even if the box has
    // a Cancel button.
    return box.clickedStandardButton();
}

int StylizedMessageBox::information(QWidget *parent, const QString &title, const QString &mainText,
                                    const QString &infoText, const QString &extraText,
                                    QDialogButtonBox::StandardButtons buttons,
                                    QDialogButtonBox::StandardButton defaultButton)
{
    return run(QPixmap(QStringLiteral(":/images/about.png")), parent, title, mainText, infoText, extraText, buttons,
               defaultButton);
}

int StylizedMessageBox::question(QWidget *parent, const QString &title, const QString &mainText,
                                 const QString &infoText, const QString &extraText,
                                 QDialogButtonBox::StandardButtons buttons,
                                 QDialogButtonBox::StandardButton defaultButton)
{
    return run(QPixmap(QStringLiteral(":/images/infos.png")), parent, title, mainText, infoText, extraText, buttons,
               defaultButton);
}

int StylizedMessageBox::warning(QWidget *parent, const QString &title, const QString &mainText,
                                const QString &infoText, const QString &extraText,
                                QDialogButtonBox::StandardButtons buttons,
                                QDialogButtonBox::StandardButton defaultButton)
{
    // Taken from the application's style, so it needs a running QApplication and its look follows
    // the platform; the other two kinds load fixed images from the resources.
    const QPixmap icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(QSize(48, 48));
    return run(icon, parent, title, mainText, infoText, extraText, buttons, defaultButton);
}
