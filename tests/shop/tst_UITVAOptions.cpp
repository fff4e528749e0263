/*
 * Opens the tax dialog on a given type and rate, then checks the selected row, the state of the
 * rate area and the values handed back. The type and the row are not the same thing: a type
 * without a row leaves the list unselected but is still returned.
 */
#include "shop/UITVAOptions.h"

#include <QtTest>

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>

// The tax rate dialog: the row it opens on, the rate area, and what it hands back.
class TestUITVAOptions : public QObject
{
    Q_OBJECT

private slots:
    void opens_data();
    void opens();
    void switchingRows();
};

void TestUITVAOptions::opens_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("rateEnabled");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("rateBack");

    QTest::newRow("no tax") << 0 << 0.0 << 0 << false << "0.00 %" << 0.0;
    QTest::newRow("custom rate") << 1 << 19.6 << 1 << true << "19.60 %" << 19.6;
    // Type 2 matches neither row, so nothing is selected, and the rate of -1 is raised to 0.
    QTest::newRow("default tax has no row") << 2 << -1.0 << -1 << false << "0.00 %" << 0.0;
    // The spin box limits the rate on loading, so 150 comes back as 100 even if the user touches
    // nothing.
    QTest::newRow("rate above the range") << 1 << 150.0 << 1 << true << "100.00 %" << 100.0;
}

void TestUITVAOptions::opens()
{
    QFETCH(int, type);
    QFETCH(double, rate);
    QFETCH(int, row);
    QFETCH(bool, rateEnabled);
    QFETCH(QString, shown);
    QFETCH(double, rateBack);

    UITVAOptions dialog(TVAEntry{type, rate});
    auto *types = dialog.findChild<QListWidget *>(QStringLiteral("lwTypes"));
    auto *spin = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("dsbPersoTVA"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit TVA"));
    QCOMPARE(types->item(0)->text(), QStringLiteral("No Taxe"));
    QCOMPARE(types->item(1)->text(), QStringLiteral("Personnaized Taxe"));
    QCOMPARE(types->currentRow(), row);
    // Without a current row there must be no selection either.
    QCOMPARE(types->selectedItems().size(), row < 0 ? 0 : 1);
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("wTVA"))->isEnabled(), rateEnabled);
    QCOMPARE(spin->text(), shown);
    // Untouched, the dialog gives back the type it opened on, the default tax included.
    QCOMPARE(dialog.tvaType(), type);
    QCOMPARE(dialog.tvaRate(), rateBack);
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

void TestUITVAOptions::switchingRows()
{
    // Starts on the custom rate with a number other than 0, so a reset on changing rows would be
    // noticed.
    UITVAOptions dialog(TVAEntry{1, 7.5});
    auto *types = dialog.findChild<QListWidget *>(QStringLiteral("lwTypes"));
    auto *area = dialog.findChild<QWidget *>(QStringLiteral("wTVA"));
    types->setCurrentRow(0);
    QVERIFY(!area->isEnabled());
    // The number stays; the caller ignores it for "no tax".
    QCOMPARE(dialog.tvaType(), 0);
    QCOMPARE(dialog.tvaRate(), 7.5);
    // Going back to the custom row must unlock the area again, not just lock it once.
    types->setCurrentRow(1);
    QVERIFY(area->isEnabled());

    dialog.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QV_TEST_MAIN(TestUITVAOptions)
#include "tst_UITVAOptions.moc"
