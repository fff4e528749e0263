/*
 * Drives a RoundTextSearch with simulated focus changes, clicks and resizes, and checks its text,
 * signals, margins and painted pixels. All tests but the one for the shape build a Fixture,
 * activate its window and move the focus between the inner line edit and a second one, since
 * losing and gaining the focus swaps the default text in and out. The look is judged by grabbing
 * the widget into an image and reading fixed pixels, so those coordinates belong to the size set
 * beforehand.
 */
#include "widgets/RoundTextSearch.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with the field above a plain line edit that can take the focus away.
struct Fixture
{
    // The layout makes window the parent of both widgets, so they are deleted with it and the
    // field must come from new.
    QWidget window;
    RoundTextSearch *field = nullptr;
    QLineEdit *other = nullptr;

    explicit Fixture(RoundTextSearch *search)
        : field(search)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        other = new QLineEdit;
        layout->addWidget(other);
        field->setFixedSize(240, 22);
    }

    QLineEdit *edit() const { return field->findChild<QLineEdit *>(); }

    // hasFocus() is true only in the active window, so tests that wait for the focus have to call
    // this first.
    bool showAndActivate()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
};

// Inside the clear button's circle, away from its cross.
const QPoint clearButtonProbe(224, 11);

// Neutral grey means red and blue within 7 of each other and a grey level from 101 to 199. A white
// background, at 255, is not taken for the button.
bool isGreyButton(QRgb pixel)
{
    return qAbs(qRed(pixel) - qBlue(pixel)) < 8 && qGray(pixel) < 200 && qGray(pixel) > 100;
}

} // namespace

class tst_RoundTextSearch : public QObject
{
    Q_OBJECT

private slots:
    void defaultTextFollowsFocus();
    void typedDefaultTextActsAsPlaceholder();
    void changingDefaultTextKeepsShownText();
    void clearButton();
    void magnifierSelectsAndMenuMovesText();
    void capsuleShape();
};

void tst_RoundTextSearch::defaultTextFollowsFocus()
{
    Fixture f(new RoundTextSearch);
    QCOMPARE(f.field->sizeHint(), QSize(240, 22));
    QVERIFY(f.showAndActivate());
    QVERIFY(f.edit()->text().isEmpty());
    // The spies start after the window is active, so the counts below cover only the focus changes
    // and typing that follow.
    QSignalSpy changed(f.field, &RoundTextSearch::textChanged);
    QSignalSpy edited(f.field, &RoundTextSearch::textEdited);

    f.edit()->setFocus();
    QTRY_VERIFY(f.edit()->hasFocus());
    f.other->setFocus();
    QTRY_VERIFY(f.other->hasFocus());
    QCOMPARE(f.edit()->text(), QStringLiteral("Search..."));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Search..."));

    f.edit()->setFocus();
    QTRY_VERIFY(f.edit()->hasFocus());
    QVERIFY(f.edit()->text().isEmpty());
    QCOMPARE(changed.count(), 2);

    QTest::keyClicks(f.edit(), QStringLiteral("abc"));
    // One signal comes per key. The spy has also watched the default text come and go, so a count
    // of 3 shows that those swaps do not emit textEdited.
    QCOMPARE(edited.count(), 3);
    QCOMPARE(edited.last().at(0).toString(), QStringLiteral("abc"));
    f.other->setFocus();
    QTRY_VERIFY(f.other->hasFocus());
    QCOMPARE(f.edit()->text(), QStringLiteral("abc"));
}

void tst_RoundTextSearch::typedDefaultTextActsAsPlaceholder()
{
    // The text given equals the default, so it counts as the placeholder although it was passed in
    // as the field's text.
    Fixture f(new RoundTextSearch(QStringLiteral("Search..."), nullptr));
    QVERIFY(f.showAndActivate());
    // Grey, without a clear button.
    QVERIFY(!isGreyButton(f.field->grab().toImage().pixel(clearButtonProbe)));
    QCOMPARE(f.edit()->palette().color(QPalette::Text), QColor(QStringLiteral("#8E8F8F")));

    f.edit()->setFocus();
    QTRY_VERIFY(f.edit()->hasFocus());
    QVERIFY(f.edit()->text().isEmpty());
}

void tst_RoundTextSearch::changingDefaultTextKeepsShownText()
{
    Fixture f(new RoundTextSearch(QString(), QStringLiteral("Find"), nullptr));
    QVERIFY(f.showAndActivate());
    f.edit()->setFocus();
    QTRY_VERIFY(f.edit()->hasFocus());
    f.other->setFocus();
    QTRY_VERIFY(f.other->hasFocus());
    QCOMPARE(f.edit()->text(), QStringLiteral("Find"));

    f.field->setDefaultText(QStringLiteral("Look up"));
    QCOMPARE(f.edit()->text(), QStringLiteral("Find"));
    // The old default is now ordinary text: normal colour and a clear button.
    QVERIFY(isGreyButton(f.field->grab().toImage().pixel(clearButtonProbe)));
    QCOMPARE(f.edit()->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
}

void tst_RoundTextSearch::clearButton()
{
    Fixture f(new RoundTextSearch);
    QVERIFY(f.showAndActivate());
    // Without focus and text the field shows its default, which gets no clear button.
    f.other->setFocus();
    QTRY_VERIFY(f.other->hasFocus());
    QVERIFY(!isGreyButton(f.field->grab().toImage().pixel(clearButtonProbe)));

    f.field->setText(QStringLiteral("flowers"));
    QVERIFY(isGreyButton(f.field->grab().toImage().pixel(clearButtonProbe)));

    // A click on the button clears the field and gives it the focus.
    QTest::mouseClick(f.field, Qt::LeftButton, Qt::NoModifier, QPoint(228, 11));
    QVERIFY(f.edit()->text().isEmpty());
    QTRY_VERIFY(f.edit()->hasFocus());
    QVERIFY(!isGreyButton(f.field->grab().toImage().pixel(clearButtonProbe)));

    // Also on an empty field.
    f.other->setFocus();
    QTRY_VERIFY(f.other->hasFocus());
    // Leaving the empty field brings the default text back, so it is emptied by hand before the
    // click.
    f.field->setText(QString());
    QTest::mouseClick(f.field, Qt::LeftButton, Qt::NoModifier, QPoint(228, 11));
    QTRY_VERIFY(f.edit()->hasFocus());
}

void tst_RoundTextSearch::magnifierSelectsAndMenuMovesText()
{
    Fixture f(new RoundTextSearch(QStringLiteral("roses"), nullptr));
    QVERIFY(f.showAndActivate());
    QCOMPARE(f.field->layout()->contentsMargins().left(), 22);

    // Press and release are sent apart because the selection is due on the press already; the
    // release must leave the text alone.
    QTest::mousePress(f.field, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QCOMPARE(f.edit()->selectedText(), QStringLiteral("roses"));
    QTest::mouseRelease(f.field, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QCOMPARE(f.edit()->text(), QStringLiteral("roses"));

    QMenu menu;
    menu.addAction(QStringLiteral("Titles"));
    const QImage before = f.field->grab().toImage();
    // menu is declared after f and so is destroyed before the field; the null passed further down
    // takes it away while both still exist.
    f.field->setMenu(&menu);
    const QImage withMenu = f.field->grab().toImage();
    QCOMPARE(f.field->layout()->contentsMargins().left(), 26);
    // The arrow appears beside the magnifier (x2 - 2, y1 + 7) = (19, 13).
    QVERIFY(qGray(withMenu.pixel(19, 13)) < qGray(before.pixel(19, 13)) - 40);

    f.field->setMenu(nullptr);
    f.field->grab();
    QCOMPARE(f.field->layout()->contentsMargins().left(), 22);
}

void tst_RoundTextSearch::capsuleShape()
{
    RoundTextSearch field;
    field.resize(240, 22);
    // The mask is read after a grab, which paints the field at its new size even though it is
    // never shown.
    field.grab();
    QRegion shape = field.mask();
    QVERIFY(shape.contains(QPoint(120, 11)));
    QVERIFY(shape.contains(QPoint(1, 11)));
    QVERIFY(!shape.contains(QPoint(0, 0)));
    QVERIFY(!shape.contains(QPoint(239, 21)));
    QCOMPARE(shape.boundingRect().width(), 240);

    // Rebuilt at the new size; a field taller than wide stands upright.
    field.resize(20, 60);
    field.grab();
    shape = field.mask();
    // A mask left over from the shape 22 pixels high could not reach 60.
    QCOMPARE(shape.boundingRect().height(), 60);
    QVERIFY(shape.contains(QPoint(10, 30)));
    QVERIFY(shape.contains(QPoint(0, 30)));
    QVERIFY(!shape.contains(QPoint(1, 1)));
    QVERIFY(!shape.contains(QPoint(18, 58)));

    // The rim shows the gradient: dark at the top, light at the bottom.
    field.resize(240, 22);
    const QImage image = field.grab().toImage();
    QVERIFY(qGray(image.pixel(120, 0)) < qGray(image.pixel(120, 21)));
}

QV_TEST_MAIN(tst_RoundTextSearch)
#include "tst_RoundTextSearch.moc"
