/*
 * Opens StylizedMessageBox and checks the button it reports, its texts, icon and size. The static
 * functions information(), question() and warning() block until the box closes, so a handler is
 * given to whenModal() beforehand; it inspects the open box, copies what is needed into local
 * variables, and closes the box or clicks a button. The checks then run on those copies after the
 * call returns. Where a box must be looked at between clicks, it is built directly and shown
 * without blocking instead. labelWithText() and iconOf() find the box's labels by their content.
 */
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include "ModalBoxes.h"

#include <functional>

namespace {


// The text label with that text (the icon label has a pixmap and no text).
QLabel *labelWithText(QDialog *box, const QString &text)
{
    // The icon label's text is empty too, so a search for the empty string could hit it without
    // the pixmap test. The first match wins, and null means there is none.
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text() == text && label->pixmap().isNull())
            return label;
    }
    return nullptr;
}

QImage iconOf(QDialog *box)
{
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (!label->pixmap().isNull())
            return label->pixmap().toImage();
    }
    return QImage();
}

using Buttons = QDialogButtonBox::StandardButtons;
using Button = QDialogButtonBox::StandardButton;

} // namespace

// A function ending in _data fills a table, and Qt Test runs the function of the same name without
// that ending once for each row.
class tst_StylizedMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void returnsClickedButton_data();
    void returnsClickedButton();
    void closingWithoutButtonGivesNoButton_data();
    void closingWithoutButtonGivesNoButton();
    void defaultButton_data();
    void defaultButton();
    void extraTextRowFollowsText();
    void helpAndOwnButtonsKeepBoxOpen();
    void builtBoxTextsAndSize();
    void longTextsShowWhole();
    void fingerprintBreaksInTheBox();
};

void tst_StylizedMessageBox::returnsClickedButton_data()
{
    QTest::addColumn<int>("kind"); // 0 information, 1 question, 2 warning
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Button>("defaultButton");
    QTest::addColumn<Button>("click");

    // Buttons(...) matters for a single button: the value must have exactly the column's type, and
    // only combinations made with | are flags already.
    QTest::newRow("information ok") << 0 << Buttons(QDialogButtonBox::Ok) << QDialogButtonBox::NoButton
                                    << QDialogButtonBox::Ok;
    QTest::newRow("question yes") << 1 << (QDialogButtonBox::Yes | QDialogButtonBox::No)
                                  << QDialogButtonBox::Yes << QDialogButtonBox::Yes;
    // Yes is the default but No is clicked, so the result must follow the click and not the
    // default.
    QTest::newRow("question no") << 1 << (QDialogButtonBox::Yes | QDialogButtonBox::No)
                                 << QDialogButtonBox::Yes << QDialogButtonBox::No;
    QTest::newRow("question cancel of three")
        << 1 << (QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel)
        << QDialogButtonBox::Cancel << QDialogButtonBox::Cancel;
    QTest::newRow("warning ok") << 2 << Buttons(QDialogButtonBox::Ok) << QDialogButtonBox::Ok << QDialogButtonBox::Ok;
}

void tst_StylizedMessageBox::returnsClickedButton()
{
    QFETCH(int, kind);
    QFETCH(Buttons, buttons);
    QFETCH(Button, defaultButton);
    QFETCH(Button, click);

    QString title;
    QImage icon;
    // The box is out of reach once the call below returns, so title and icon are copied while it
    // is open.
    whenModal<StylizedMessageBox>([&](StylizedMessageBox *box) {
        title = box->windowTitle();
        icon = iconOf(box);
        QTest::mouseClick(box->buttonBox()->button(click), Qt::LeftButton);
    });
    // The three static functions share one signature, so one pointer can stand for whichever the
    // row names.
    const auto box = kind == 1 ? &StylizedMessageBox::question
                     : kind == 2 ? &StylizedMessageBox::warning
                                 : &StylizedMessageBox::information;
    const int result =
        box(nullptr, QStringLiteral("Title"), QStringLiteral("Main"), QStringLiteral("Info"), QString(), buttons, defaultButton);
    QCOMPARE(result, int(click));
    QCOMPARE(title, QStringLiteral("Title"));
    // The information sign comes from about.png, the question sign from infos.png, a failure's from the style.
    const QImage expected = kind == 2 ? QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48).toImage()
                                      : QPixmap(kind == 1 ? QStringLiteral(":/images/infos.png")
                                                          : QStringLiteral(":/images/about.png")).toImage();
    // Two null images compare equal, so without this check a picture missing on both sides would
    // pass.
    QVERIFY(!expected.isNull());
    QCOMPARE(icon, expected);
    QVERIFY(kind != 2 || icon != QPixmap(QStringLiteral(":/images/about.png")).toImage());
}

void tst_StylizedMessageBox::closingWithoutButtonGivesNoButton_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("window close") << false;
}

void tst_StylizedMessageBox::closingWithoutButtonGivesNoButton()
{
    QFETCH(bool, escape);
    whenModal<StylizedMessageBox>([escape](StylizedMessageBox *box) {
        if (escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    // Cancel is both present and the default here, yet neither Escape nor closing the window
    // counts as clicking it: the result is NoButton, not Cancel.
    const int result = StylizedMessageBox::question(nullptr, QStringLiteral("Title"), QStringLiteral("Sure?"), QString(),
                                                    QString(), QDialogButtonBox::Yes | QDialogButtonBox::Cancel,
                                                    QDialogButtonBox::Cancel);
    QCOMPARE(result, int(QDialogButtonBox::NoButton));
}

void tst_StylizedMessageBox::defaultButton_data()
{
    QTest::addColumn<Button>("defaultButton");
    QTest::addColumn<Button>("expected");
    QTest::newRow("no") << QDialogButtonBox::No << QDialogButtonBox::No;
    // Cancel is not among the box's buttons Yes and No, so asking for it must change nothing, just
    // like NoButton. In the expected column NoButton stands for no change.
    QTest::newRow("absent button") << QDialogButtonBox::Cancel << QDialogButtonBox::NoButton;
    QTest::newRow("none") << QDialogButtonBox::NoButton << QDialogButtonBox::NoButton;
}

void tst_StylizedMessageBox::defaultButton()
{
    QFETCH(Button, defaultButton);
    QFETCH(Button, expected);

    StylizedMessageBox box(nullptr, QPixmap(), QStringLiteral("Main"), QString(), QString());
    box.setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    QPushButton *yes = box.buttonBox()->button(QDialogButtonBox::Yes);
    QPushButton *no = box.buttonBox()->button(QDialogButtonBox::No);
    yes->setDefault(true);
    box.setDefaultButton(defaultButton);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    if (expected == QDialogButtonBox::NoButton) {
        // Nothing changes: the earlier default stays.
        QVERIFY(yes->isDefault());
        QVERIFY(!no->isDefault());
        return;
    }
    QVERIFY(no->isDefault());
    QVERIFY(!yes->isDefault());
    // In a QDialog a push button with autoDefault becomes the default when it gets the focus, so
    // Yes has to lose that too for No to stay the default.
    QVERIFY(!yes->autoDefault());
    // focusWidget() names the child that would have the focus even when the window is not active,
    // so waiting for exposure is enough.
    QCOMPARE(box.focusWidget(), no);
}

void tst_StylizedMessageBox::extraTextRowFollowsText()
{
    // Both flags start at the opposite of what is expected, so the checks fail if the handler
    // never runs.
    bool infoVisible = false;
    bool emptyVisible = true;
    whenModal<StylizedMessageBox>([&](StylizedMessageBox *box) {
        infoVisible = labelWithText(box, QStringLiteral("Info"))->isVisible();
        // The extra text is the only empty one here; in the second call it is the info text.
        // isVisible() must be read before close(), since a child of a hidden window is not
        // visible.
        emptyVisible = labelWithText(box, QString())->isVisible();
        box->close();
    });
    StylizedMessageBox::information(nullptr, QStringLiteral("Title"), QStringLiteral("Main"), QStringLiteral("Info"),
                                    QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    QVERIFY(infoVisible);
    QVERIFY(!emptyVisible);

    // An empty info text keeps its row.
    bool extraVisible = false;
    whenModal<StylizedMessageBox>([&](StylizedMessageBox *box) {
        extraVisible = labelWithText(box, QStringLiteral("More"))->isVisible();
        emptyVisible = labelWithText(box, QString())->isVisible();
        box->close();
    });
    StylizedMessageBox::information(nullptr, QStringLiteral("Title"), QStringLiteral("Main"), QString(),
                                    QStringLiteral("More"), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    QVERIFY(extraVisible);
    QVERIFY(emptyVisible);

    // The last line reads in the size of the explanation above it.
    int infoSize = 0;
    // 0 and -1 differ, so the comparison fails if the handler does not run.
    int extraSize = -1;
    whenModal<StylizedMessageBox>([&](StylizedMessageBox *box) {
        infoSize = labelWithText(box, QStringLiteral("Info"))->font().pixelSize();
        extraSize = labelWithText(box, QStringLiteral("More"))->font().pixelSize();
        box->close();
    });
    StylizedMessageBox::warning(nullptr, QStringLiteral("Title"), QStringLiteral("Main"), QStringLiteral("Info"),
                                QStringLiteral("More"), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    QCOMPARE(extraSize, infoSize);
    // pixelSize() is -1 for a font sized in points; the fixed 11 rules out that both labels merely
    // agree on that.
    QCOMPARE(infoSize, 11);
}

void tst_StylizedMessageBox::helpAndOwnButtonsKeepBoxOpen()
{
    StylizedMessageBox box(nullptr, QPixmap(), QStringLiteral("Main"), QStringLiteral("Info"), QString());
    box.setStandardButtons(QDialogButtonBox::Help | QDialogButtonBox::Ok);
    // This button has no StandardButton value, so a click on it is found through clickedButton()
    // while clickedStandardButton() gives NoButton.
    QPushButton *own = box.buttonBox()->addButton(QStringLiteral("Own"), QDialogButtonBox::ActionRole);
    QSignalSpy help(&box, &StylizedMessageBox::helpRequested);
    QSignalSpy clicked(&box, &StylizedMessageBox::clicked);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QTest::mouseClick(box.buttonBox()->button(QDialogButtonBox::Help), Qt::LeftButton);
    QCOMPARE(help.count(), 1);
    QVERIFY(box.isVisible());
    QCOMPARE(box.clickedStandardButton(), QDialogButtonBox::Help);

    QTest::mouseClick(own, Qt::LeftButton);
    QVERIFY(box.isVisible());
    QCOMPARE(box.clickedButton(), own);
    QCOMPARE(box.clickedStandardButton(), QDialogButtonBox::NoButton);
    QCOMPARE(clicked.count(), 2);

    QTest::mouseClick(box.buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    // result() holds the dialog code here, whereas the static functions return the value of the
    // clicked button.
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QCOMPARE(box.clickedStandardButton(), QDialogButtonBox::Ok);
}

void tst_StylizedMessageBox::builtBoxTextsAndSize()
{
    StylizedMessageBox box(nullptr, QPixmap(), QStringLiteral("Main"), QStringLiteral("Info"), QStringLiteral("Extra"));
    QCOMPARE(box.mainText(), QStringLiteral("Main"));
    QCOMPARE(box.infoText(), QStringLiteral("Info"));
    QCOMPARE(box.extraText(), QStringLiteral("Extra"));
    QVERIFY(box.windowTitle().isEmpty());
    QCOMPARE(box.sizeHint(), QSize(400, 100));
    box.setMainText(QString(200, QLatin1Char('x')));
    QCOMPARE(box.sizeHint(), QSize(400, 100));
    QVERIFY(box.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    QCOMPARE(box.clickedButton(), nullptr);
    QCOMPARE(box.clickedStandardButton(), QDialogButtonBox::NoButton);
}

// Texts of many lines grow the box until every line shows.
void tst_StylizedMessageBox::longTextsShowWhole()
{
    const QString main = QStringLiteral("A question whose words run over many lines of the box. ").repeated(6);
    const QString info = QStringLiteral("Line\n").repeated(12) + QStringLiteral("The last line");
    QList<int> shortBy;
    whenModal<StylizedMessageBox>([&](StylizedMessageBox *box) {
        for (const QString &text : {main, info}) {
            QLabel *label = labelWithText(box, text);
            // This is the height the wrapped text needs less the height it has; above 0, lines are
            // cut off. Needing 90 and having 100 gives -10 and passes, while a label not found
            // counts as 1000 and fails.
            shortBy.append(label ? label->heightForWidth(label->width()) - label->height() : 1000);
        }
        QTest::mouseClick(box->buttonBox()->button(QDialogButtonBox::Yes), Qt::LeftButton);
    });
    StylizedMessageBox::question(nullptr, QStringLiteral("Title"), main, info, QString(),
                                 QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    // An empty list would pass the loop below, so the handler must have added both values.
    QCOMPARE(shortBy.size(), 2);
    for (const int missing : shortBy)
        QVERIFY2(missing <= 0, qPrintable(QString::number(missing)));
}

// A certificate's fingerprint is one word far wider than the box: it breaks between its pairs
// instead of widening the box past the screen, and the box still hands the text back as given.
void tst_StylizedMessageBox::fingerprintBreaksInTheBox()
{
    const QString fingerprint = QStringLiteral("AB:").repeated(31) + QStringLiteral("CD");
    const QString main = QStringLiteral("The server presents the certificate\n%1\nTrust it?").arg(fingerprint);
    int tooWide = 1000;
    int shortBy = 1000;
    QString given;
    whenModal<StylizedMessageBox>([&](StylizedMessageBox *box) {
        given = box->mainText();
        const QList<QLabel *> labels = box->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            // The shown text carries zero width spaces (U+200B) as break points, so
            // labelWithText() would not find it. text() returns a copy, and remove() changes only
            // that.
            if (label->text().remove(QChar(0x200B)) != main)
                continue;
            // Below 0 when the label can shrink to less than half the fingerprint's width. For a
            // fingerprint 700 pixels wide the limit is 350: an unbroken word would need about 700
            // and give 350, while one that breaks down to 200 gives -150.
            tooWide = label->minimumSizeHint().width() - QFontMetrics(label->font()).horizontalAdvance(fingerprint) / 2;
            shortBy = label->heightForWidth(label->width()) - label->height();
        }
        QTest::mouseClick(box->buttonBox()->button(QDialogButtonBox::Yes), Qt::LeftButton);
    });
    StylizedMessageBox::question(nullptr, QStringLiteral("Title"), main, QString(), QString(),
                                 QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    QCOMPARE(given, main);
    QVERIFY2(tooWide < 0, qPrintable(QString::number(tooWide)));
    QVERIFY2(shortBy <= 0, qPrintable(QString::number(shortBy)));
}

QV_TEST_MAIN(tst_StylizedMessageBox)
#include "tst_StylizedMessageBox.moc"
