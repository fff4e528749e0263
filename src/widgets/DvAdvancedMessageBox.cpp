/*
 * Lays out a text browser and up to two buttons by hand, without a layout, and reports which
 * button was clicked. The box starts locked: its buttons are disabled and closeEvent() refuses
 * until prepare() has run, which exec() does itself. Every change of text or button visibility
 * ends in adjustGeometry(), which measures the text and sizes and centres the box. A click stores
 * its index, closes the box and then emits clicked().
 */
#include "widgets/DvAdvancedMessageBox.h"

#include "widgets/DvAdvancedTextBrowser.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

DvAdvancedMessageBox::DvAdvancedMessageBox(QWidget *parent, const QString &title, const QString &text,
                                           const QString &button0Text, const QString &button1Text)
    : QDialog(parent)
    , button0Text(button0Text)
    , button1Text(button1Text)
{
    // The box is deleted after closing, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);

    textBrowser = new DvAdvancedTextBrowser(this, nullptr);
    textBrowser->setTextAlignment(Qt::AlignHCenter);
    connect(textBrowser, &DvAdvancedTextBrowser::advancedTextLinkClicked, this, &DvAdvancedMessageBox::linkClicked);
    textBrowser->show();

    // An empty caption means no button; the pointer stays null, and later code tests it before
    // use.
    if (!button0Text.isEmpty()) {
        button0 = makeButton(button0Text);
        connect(button0, &QPushButton::clicked, this, &DvAdvancedMessageBox::onClick0);
        button0->setFocus(Qt::OtherFocusReason);
    }
    if (!button1Text.isEmpty()) {
        button1 = makeButton(button1Text);
        connect(button1, &QPushButton::clicked, this, &DvAdvancedMessageBox::onClick1);
    }
    // Comes last because it places the buttons, which must already have their sizes.
    setText(text);
}

QPushButton *DvAdvancedMessageBox::makeButton(const QString &text)
{
    auto *button = new QPushButton(text, this);
    // Nothing can be clicked before the box runs.
    button->setEnabled(false);
    button->adjustSize();
    button->show();
    return button;
}

void DvAdvancedMessageBox::setText(const QString &text)
{
    // Empty text changes nothing, so it cannot be used to clear the box.
    if (text.isEmpty())
        return;
    textBrowser->setText(text, QColor());
    adjustGeometry();
}

void DvAdvancedMessageBox::prepare(const QString &text)
{
    if (!text.isEmpty())
        setText(text);
    if (button0)
        button0->setEnabled(true);
    if (button1)
        button1->setEnabled(true);
    updateButtons();
    canClose = true;
}

int DvAdvancedMessageBox::exec()
{
    // The empty string keeps the text given earlier and only unlocks the box.
    prepare(QString());
    // QDialog::exec() releases the box on return, so the answer is kept outside it.
    int answer = -1;
    // A button click sets the answer before the dialog's event loop returns. Closing through the
    // window emits no clicked(), so -1 remains.
    connect(this, &DvAdvancedMessageBox::clicked, this, [&answer](int index) { answer = index; });
    QDialog::exec();
    return answer;
}

void DvAdvancedMessageBox::showModal()
{
    // Does not unlock the box: the caller has to run prepare(), or the buttons stay disabled and
    // the window refuses to close.
    setModal(true);
    show();
}

void DvAdvancedMessageBox::setButtonVisible(int index, bool visible)
{
    if (index == 0)
        button0Visible = visible;
    else if (index == 1)
        button1Visible = visible;
    // Runs for any index; one other than 0 or 1 changes no flag.
    updateButtons();
}

void DvAdvancedMessageBox::updateButtons()
{
    if (button0) {
        button0->setVisible(button0Visible);
        if (button0Visible)
            button0->setFocus(Qt::OtherFocusReason);
    }
    if (button1)
        button1->setVisible(button1Visible);
    adjustGeometry();
}

void DvAdvancedMessageBox::addLink(const QString &name, const QString &url)
{
    textBrowser->addLink(name, url);
}

void DvAdvancedMessageBox::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    textBrowser->setTextInteractionFlags(flags);
}

void DvAdvancedMessageBox::setOpenLinks(bool open)
{
    textBrowser->setOpenLinks(open);
}

void DvAdvancedMessageBox::setLaunchAttached(bool attached)
{
    textBrowser->setLaunchAttached(attached);
}

void DvAdvancedMessageBox::adjustGeometry()
{
    QSize textSize(50, 30);
    if (textBrowser) {
        // A temporary label measures the text, wrapped and at least 300 wide. It is released later
        // by the event loop.
        auto *measure = new QLabel(textBrowser->text(), this);
        measure->setMinimumWidth(300);
        measure->setWordWrap(true);
        measure->adjustSize();
        textSize = QSize(measure->width() + 20, measure->height() + 20);
        measure->hide();
        measure->deleteLater();
    }
    // A label of 300 x 40 gives a text area of 320 x 60 and a box of 370 x 160. The minimum of 300
    // counts only when there is no text browser.
    const QSize box(std::max(textSize.width() + 50, 300), textSize.height() + 100);

    const bool show0 = button0 && button0Visible;
    const bool show1 = button1 && button1Visible;
    const QSize s0 = show0 ? button0->size() : QSize();
    const QSize s1 = show1 ? button1->size() : QSize();
    int x0 = 0;
    if (show0) {
        // The pair is centred as one block with a gap of 20. In a box 370 wide, buttons of 80 and
        // 100 start at 85 and 185; the first alone would start at 145.
        x0 = show1 ? (box.width() - s0.width() - 20 - s1.width()) / 2 : (box.width() - s0.width()) / 2;
        button0->move(x0, box.height() - s0.height() - 20);
    }
    if (show1) {
        // Alone, the second button stands at the left edge.
        const int x1 = show0 ? x0 + s0.width() + 20 : 0;
        button1->move(x1, box.height() - s1.height() - 20);
    }
    if (textBrowser)
        textBrowser->setGeometry((box.width() - textSize.width()) / 2, 30, textSize.width(), textSize.height());

    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Without any screen the box's own size is used, which puts it at 0, 0.
    const QSize desktop = screen ? screen->virtualSize() : box;
    setGeometry((desktop.width() - box.width()) / 2, (desktop.height() - box.height()) / 2, box.width(),
                box.height());
}

void DvAdvancedMessageBox::onClick0()
{
    clickedButtonIndex = 0;
    onCloseDialog();
}

void DvAdvancedMessageBox::onClick1()
{
    clickedButtonIndex = 1;
    onCloseDialog();
}

void DvAdvancedMessageBox::onCloseDialog()
{
    // Set here too, so that closeEvent() accepts the close that follows.
    canClose = true;
    close();
    // The object still exists here, since close() defers the deletion to the event loop. Receivers
    // that need the box later must not rely on it.
    emit clicked(clickedButtonIndex);
}

void DvAdvancedMessageBox::closeEvent(QCloseEvent *event)
{
    if (canClose)
        event->accept();
    else
        event->ignore();
}

// QDialog's accept() and reject() both end in done(), so the empty body is what keeps them from
// hiding the box. The answer travels through clicked() and not through the dialog's result code.
void DvAdvancedMessageBox::done(int)
{
}
