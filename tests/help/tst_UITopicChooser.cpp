/*
 * Checks a dialog that lists the topics of a keyword and hands back the URL of the selected one.
 * The topics() helper derives a URL from each title through address(), so a test can name the URL
 * it expects by repeating the title. The choosers are built on the stack without a parent, their
 * child widgets are found by object name, and the outcome is read through link(), result() or the
 * finished signal. Tests that send mouse or key events first show the dialog and wait until it is
 * exposed.
 */
#include "help/UITopicChooser.h"
#include "util/Translations.h"

#include <QtTest>

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The dialog that picks one of the topics of an index keyword.
class TestUITopicChooser : public QObject
{
    Q_OBJECT

private slots:
    void form_data();
    void form();
    void buttons();
    void titlesSortedFirstSelected();
    void displayAtOnce();
    void doubleClickAccepts();
    void rejected_data();
    void rejected();
    void equalTitlesKeepTheirAddresses();
    void noSelectionNoAddress();
    void frenchTexts();

private:
    static QMultiMap<QString, QUrl> topics(const QStringList &titles);
    static QUrl address(const QString &title);
};

// The title becomes the file name, so "A" ends in A.html. Titles with spaces go through QUrl's
// tolerant parsing, which gives an equal URL each time, so comparisons against link() hold.
QUrl TestUITopicChooser::address(const QString &title)
{
    return QUrl(QStringLiteral("qthelp://quorvastelle.manual.en/doc/en/%1.html").arg(title));
}

QMultiMap<QString, QUrl> TestUITopicChooser::topics(const QStringList &titles)
{
    // A QMultiMap iterates in key order, so the order in which the titles are passed is lost. A
    // repeated title would add a second entry instead of replacing the first.
    QMultiMap<QString, QUrl> map;
    for (const QString &title : titles)
        map.insert(title, address(title));
    return map;
}

void TestUITopicChooser::form_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    // Compared only for labels and push buttons; for the other classes form() fetches it but does
    // not look at it.
    QTest::addColumn<QString>("text");

    QTest::newRow("label") << "lInformations" << "QLabel" << "Choose a topic for <b>start</b>:";
    QTest::newRow("list") << "lwTopics" << "QListWidget" << "";
    QTest::newRow("display") << "pbDisplay" << "QPushButton" << "Display";
    QTest::newRow("buttons") << "dbbButtons" << "QDialogButtonBox" << "";
    QTest::newRow("column") << "vboxLayout" << "QVBoxLayout" << "";
    QTest::newRow("row") << "hboxLayout" << "QHBoxLayout" << "";
}

void TestUITopicChooser::form()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, text);

    UITopicChooser chooser(topics({ "one" }), QStringLiteral("start"), nullptr);
    QCOMPARE(chooser.objectName(), QStringLiteral("UITopicChooser"));
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Choose Topic"));
    QCOMPARE(chooser.size(), QSize(382, 228));
    // Searching for QObject instead of QWidget lets the same lookup find the two layouts, which
    // are objects but not widgets.
    auto *child = chooser.findChild<QObject *>(object);
    QVERIFY(child);
    // The class name comes from the meta-object, so it is the exact class that counts: a subclass
    // with its own Q_OBJECT would fail here, although a cast would accept it.
    QCOMPARE(QString::fromLatin1(child->metaObject()->className()), className);
    if (auto *label = qobject_cast<QLabel *>(child)) {
        QCOMPARE(label->text(), text);
        // With AutoText the label detects the bold tags around the keyword and renders them
        // instead of showing them literally.
        QCOMPARE(label->textFormat(), Qt::AutoText);
    } else if (auto *button = qobject_cast<QPushButton *>(child)) {
        QCOMPARE(button->text(), text);
    }
}

// Close only, right of Display, which sits right of a stretch.
void TestUITopicChooser::buttons()
{
    UITopicChooser chooser(topics({ "one" }), QStringLiteral("start"), nullptr);
    auto *box = chooser.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
    QCOMPARE(box->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
    // Maximum stops the box from growing past its size hint, so spare width goes to the stretch
    // and both buttons stay at the right edge.
    QCOMPARE(box->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(box->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    auto *row = chooser.findChild<QHBoxLayout *>(QStringLiteral("hboxLayout"));
    QCOMPARE(row->count(), 3);
    QVERIFY(row->itemAt(0)->spacerItem());
    QCOMPARE(row->itemAt(0)->spacerItem()->sizeHint(), QSize(40, 20));
    QCOMPARE(row->itemAt(1)->widget()->objectName(), QStringLiteral("pbDisplay"));
    QCOMPARE(row->itemAt(2)->widget(), box);
    // The layout settles the final geometry when the dialog is shown, so the position checks have
    // to come after this.
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    auto *display = chooser.findChild<QPushButton *>(QStringLiteral("pbDisplay"));
    QVERIFY(display->geometry().right() < box->geometry().left());
    // At the width of 382 that form() checks, Display must start to the right of 191.
    QVERIFY(display->geometry().left() > chooser.width() / 2);
}

void TestUITopicChooser::titlesSortedFirstSelected()
{
    // Inserted as b, A, a, the titles must appear as A, a, b: the order is case-sensitive, with
    // capitals before small letters.
    UITopicChooser chooser(topics({ "b", "A", "a" }), QStringLiteral("start"), nullptr);
    auto *list = chooser.findChild<QListWidget *>(QStringLiteral("lwTopics"));
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    QCOMPARE(shown, QStringList({ "A", "a", "b" }));
    // The current row and the selection are separate states of a list widget, so both are checked.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{ list->item(0) });
    QCOMPARE(chooser.link(), address(QStringLiteral("A")));
}

void TestUITopicChooser::displayAtOnce()
{
    // "Publishing a site" is passed second but sorts first, so it is the preselected topic and
    // Display works without a click in the list.
    UITopicChooser chooser(topics({ "Uploading files", "Publishing a site" }), QStringLiteral("publishing"), nullptr);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("pbDisplay")), Qt::LeftButton);
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QVERIFY(chooser.isHidden());
    // Accepting only hides the dialog; its list still exists, so link() can be read afterwards.
    QCOMPARE(chooser.link(), address(QStringLiteral("Publishing a site")));
}

void TestUITopicChooser::doubleClickAccepts()
{
    UITopicChooser chooser(topics({ "Uploading files", "Publishing a site" }), QStringLiteral("publishing"), nullptr);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    auto *list = chooser.findChild<QListWidget *>(QStringLiteral("lwTopics"));
    // visualItemRect() answers in viewport coordinates, which is why the clicks go to the viewport
    // and not to the list. Row 1 is "Uploading files", not the preselected row, so the final
    // link() check proves that the clicks moved the selection.
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QSignalSpy finished(&chooser, &QDialog::finished);
    // The first click of a double-click comes on its own, as a user's does.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    // A single click may select but must not close the dialog.
    QCOMPARE(finished.count(), 0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QCOMPARE(chooser.link(), address(QStringLiteral("Uploading files")));
}

void TestUITopicChooser::rejected_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("close button") << "close";
    QTest::newRow("escape") << "escape";
    QTest::newRow("window closed") << "window";
}

void TestUITopicChooser::rejected()
{
    QFETCH(QString, way);
    UITopicChooser chooser(topics({ "a", "b" }), QStringLiteral("start"), nullptr);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QSignalSpy finished(&chooser, &QDialog::finished);
    // Any value other than "close" and "escape" falls through to closing the window.
    if (way == QLatin1String("close")) {
        auto *box = chooser.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
        QTest::mouseClick(box->button(QDialogButtonBox::Close), Qt::LeftButton);
    } else if (way == QLatin1String("escape")) {
        // The key goes to the list, as it would with the focus there, so the list must let Escape
        // pass up to the dialog.
        QTest::keyClick(chooser.findChild<QListWidget *>(QStringLiteral("lwTopics")), Qt::Key_Escape);
    } else {
        QVERIFY(chooser.close());
    }
    QCOMPARE(finished.count(), 1);
    // Rejected is 0, the same value result() has before a dialog is closed, so the code is taken
    // from the signal, which proves that a rejection took place.
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
}

// Two topics of one keyword may share a title; each item must still lead to its own page.
void TestUITopicChooser::equalTitlesKeepTheirAddresses()
{
    QMultiMap<QString, QUrl> found;
    const QUrl first(QStringLiteral("qthelp://quorvastelle.manual.en/doc/en/publish.html"));
    const QUrl second(QStringLiteral("qthelp://quorvastelle.manual.en/doc/en/upload.html"));
    found.insert(QStringLiteral("Publishing"), first);
    found.insert(QStringLiteral("Publishing"), second);
    // "Other" sorts before "Publishing", which puts the two equal titles in rows 1 and 2, where
    // the loop below looks.
    found.insert(QStringLiteral("Other"), address(QStringLiteral("other")));
    UITopicChooser chooser(found, QStringLiteral("publishing"), nullptr);
    auto *list = chooser.findChild<QListWidget *>(QStringLiteral("lwTopics"));
    QCOMPARE(list->count(), 3);
    // A set ignores which of the equal titles comes first, but if both rows led to the same page
    // it would hold one URL and the comparison would fail.
    QSet<QUrl> addresses;
    for (int row = 1; row < 3; ++row) {
        QCOMPARE(list->item(row)->text(), QStringLiteral("Publishing"));
        list->setCurrentRow(row);
        addresses.insert(chooser.link());
    }
    QCOMPARE(addresses, QSet<QUrl>({ first, second }));
}

void TestUITopicChooser::noSelectionNoAddress()
{
    UITopicChooser chooser(topics({ "a", "b" }), QStringLiteral("start"), nullptr);
    // clearSelection() leaves the current item in place, so link() has to go by the selection to
    // return an empty URL here.
    chooser.findChild<QListWidget *>(QStringLiteral("lwTopics"))->clearSelection();
    QVERIFY(chooser.link().isEmpty());
    // Without topics there is no first row to select, and the constructor and link() must both
    // cope with that.
    UITopicChooser empty(QMultiMap<QString, QUrl>(), QStringLiteral("start"), nullptr);
    QVERIFY(empty.link().isEmpty());
}

void TestUITopicChooser::frenchTexts()
{
    // The languages are registered before the files are loaded, and French is made current last,
    // before the dialog is built.
    Translations::setLanguages({ QStringLiteral("fr"), QStringLiteral("en") });
    Translations::setDefaultLanguage(QStringLiteral("en"));
    QVERIFY(Translations::reloadTranslations({ QStringLiteral(QV_BUILD_DIR "/datas/languages/app_") }));
    QVERIFY(Translations::setCurrentLanguage(QStringLiteral("fr")));
    UITopicChooser chooser(topics({ "a" }), QStringLiteral("publier"), nullptr);
    // Reset before the checks, because a failing QCOMPARE returns at once and would leave French
    // on for whatever runs next. The texts compared below were set while French was current.
    Translations::setCurrentLanguage(QString());
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Choisir une rubrique"));
    QCOMPARE(chooser.findChild<QLabel *>(QStringLiteral("lInformations"))->text(),
             QStringLiteral("Choisissez une rubrique pour <b>publier</b> :"));
    QCOMPARE(chooser.findChild<QPushButton *>(QStringLiteral("pbDisplay"))->text(), QStringLiteral("Afficher"));
}

QV_TEST_MAIN(TestUITopicChooser)
#include "tst_UITopicChooser.moc"
