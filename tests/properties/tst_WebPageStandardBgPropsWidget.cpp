// The forms of the classes under test, generated for this test too.
#include "ui_GenericWebPagePickerControl.h"
#include "ui_TemplatePageBgPropertiesWidget.h"
#include "ui_WebPageStandardBgPropsWidget.h"

#include "support/ModalAnswers.h"
#include "support/PagePanel.h"
#include "support/PagesSite.h"

#include "inspector/ImagePreview.h"
#include "inspector/PickerColorWidget.h"
#include "inspector/PickerImageWidget.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebPageData.h"
#include "properties/GenericWebPagePickerControl.h"
#include "properties/TemplatePageBgPropertiesWidget.h"
#include "properties/WebPageStandardBgPropsWidget.h"
#include "references/VirtualFolderNode.h"
#include "resources/ResourcesPagesTreeView.h"
#include "values/PageBackground.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Returns the item texts in order, with a marker entry after an item whose data and text give
// different numbers. The marker makes the list longer, so the size and slice comparisons in
// sizeItems() fail on such an item.
QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts.append(combo->itemText(i));
        if (combo->itemData(i).toInt() != combo->itemText(i).toInt())
            texts.append(QStringLiteral("<data differs>"));
    }
    return texts;
}

} // namespace

// The tests give the sheet the address of a local PageBackground, drive the widgets, then read
// that background back. The sheet works on the caller's object, so the background has to be
// declared first and outlive it.
class TestWebPageStandardBgPropsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form_data();
    void form();
    void sizeItems_data();
    void sizeItems();
    void typedSizesAreClamped_data();
    void typedSizesAreClamped();
    void typingStoresEachKeystroke();
    void sizeAndCentringKeepEachOther();
    void footerPage();
    void footerThatNoLongerLoads();
    void templateSheet();
    void templateFolderEmptiesTheName();

private:
    void setHtmlOnly(bool htmlOnly);
    // Replaced by init() before each test function and each data row, released by cleanup()
    // afterwards.
    std::unique_ptr<PagesSite> site;
};

void TestWebPageStandardBgPropsWidget::initTestCase()
{
    // The working directory belongs to the whole process, so it is set once, before init() opens
    // the first site; relative paths then resolve against the build directory.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestWebPageStandardBgPropsWidget::init()
{
    // A fresh site per data row keeps the flags set by setHtmlOnly() from leaking into the next
    // row.
    site = std::make_unique<PagesSite>();
    QVERIFY(site->open());
}

void TestWebPageStandardBgPropsWidget::cleanup()
{
    // Runs after the test function has returned, so its local sheets are already destroyed when
    // the site goes.
    site.reset();
}

// Sets the two flags to opposite values: true gives a mobile version without Flash, false gives
// Flash without a mobile version. Call it before building the sheet, which fills its size lists on
// construction.
void TestWebPageStandardBgPropsWidget::setHtmlOnly(bool htmlOnly)
{
    site->project->generalSettings().setHasMobileVersion(htmlOnly);
    site->project->generalSettings().setHasWebRenderingFlash(!htmlOnly);
}

void TestWebPageStandardBgPropsWidget::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styleSheet");
    // Whether the sheet sets an 11-pixel font itself (the dialog sets the other group's).
    QTest::addColumn<bool>("font");

    const QString bold = QStringLiteral("*{font-size:11px;font-weight:bold}");
    const QString normal = QStringLiteral("*{font-size:11px;font-weight:normal}");
    QTest::newRow("boxBgImage") << "boxBgImage" << "title_bg" << bold << true;
    // The style text asks for bold, yet the last column is false: form() expects the font of this
    // box not to be bold.
    QTest::newRow("groupBox") << "groupBox" << "workspace_title" << bold << false;
    QTest::newRow("boxFooter") << "boxFooter" << "footer_page_title" << bold << true;
    QTest::newRow("label_width") << "label_width" << "label_width" << normal << false;
    QTest::newRow("label_height") << "label_height" << "label_height" << normal << false;
    QTest::newRow("checkbox_centered") << "checkbox_centered" << "checkbox_centered" << normal << false;
    QTest::newRow("decriptionFooter") << "decriptionFooter" << "decription_footer" << normal << true;
    QTest::newRow("but_ChooseFooterPage") << "but_ChooseFooterPage" << "choose_footer_page" << normal << true;
    QTest::newRow("but_RemoveFooterPage") << "but_RemoveFooterPage" << "remove_footer_page" << normal << true;
}

void TestWebPageStandardBgPropsWidget::form()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, styleSheet);
    QFETCH(bool, font);

    PageBackground background;
    // The sheet has no parent, so it is destroyed at the end of the function, before the
    // background it points to.
    WebPageStandardBgPropsWidget sheet(nullptr, &background);
    QCOMPARE(sheet.objectName(), QStringLiteral("WebPageStandardBgPropsWidgetClass"));
    QWidget *widget = sheet.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->styleSheet(), styleSheet);
    // A group box keeps its caption in the title. The labels, check box and buttons are read
    // through the "text" property, which spares a cast for each class.
    if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        QCOMPARE(box->title(), text);
        QVERIFY(box->isFlat());
        // For group boxes the font column is also the expected boldness: true for boxBgImage and
        // boxFooter, false for groupBox.
        QCOMPARE(box->font().bold(), font);
    } else {
        QCOMPARE(widget->property("text").toString(), text);
    }
    if (font)
        QCOMPARE(widget->font().pixelSize(), 11);

    auto &ui = sheet.form();
    QCOMPARE(ui.but_color_bg->minimumSize(), QSize(71, 71));
    QCOMPARE(ui.but_img_bg->minimumSize(), QSize(71, 71));
    QCOMPARE(ui.but_ChooseFooterPage->maximumHeight(), 32);
    // No frame of that name may be left below the sheet; the footer preview takes the cell checked
    // below.
    QVERIFY(!sheet.findChild<QFrame *>(QStringLiteral("preview_footerPage")));
    QVERIFY(sheet.footerPreview());
    QCOMPARE(sheet.footerPreview()->sizeHint(), QSize(111, 91));
    auto *grid = qobject_cast<QGridLayout *>(ui.boxFooter->layout());
    // Rows and columns count from zero, so this is the second row and second column of the footer
    // box.
    QCOMPARE(grid->itemAtPosition(1, 1)->widget(), sheet.footerPreview());
    QVERIFY(!background.isFixedAttachment());
}

void TestWebPageStandardBgPropsWidget::sizeItems_data()
{
    // The count is the whole number of items. Head and tail are compared with the two ends of the
    // list, inside with a run somewhere between them.
    QTest::addColumn<bool>("htmlOnly");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("head");
    QTest::addColumn<QStringList>("inside");
    QTest::addColumn<QStringList>("tail");

    // The hundreds from 100 to 2800 make 28 items, and the bound 2880 is the 29th.
    QTest::newRow("800 on a Flash site") << false << 800 << 29 << QStringList{"100", "200"}
                                         << QStringList{"700", "800", "900"} << QStringList{"2800", "2880"};
    // A width that is no multiple of 100 gets an item of its own at its sorted place: 28 + 2880 +
    // 850 = 30.
    QTest::newRow("850") << false << 850 << 30 << QStringList{"100", "200"} << QStringList{"800", "850", "900"}
                         << QStringList{"2800", "2880"};
    // The hundreds from 100 to 2900 make 29 items. The width 3000 is not among them and appears
    // only as the current text.
    QTest::newRow("3000 raises the bound") << false << 3000 << 29 << QStringList{"100", "200"}
                                           << QStringList{"2800", "2900"} << QStringList{"2800", "2900"};
    // The width equals the bound, so it adds nothing to the 29 items.
    QTest::newRow("2880 is not repeated") << false << 2880 << 29 << QStringList{"100"} << QStringList{"2800", "2880"}
                                          << QStringList{"2800", "2880"};
    // 50 lies below the first hundred and goes in front of it, giving 30 items. The empty inside
    // list skips that comparison.
    QTest::newRow("50 comes first") << false << 50 << 30 << QStringList{"50", "100", "200"} << QStringList{}
                                    << QStringList{"2800", "2880"};
    // The hundreds from 100 to 30000 make 300 items, the bound itself being a multiple of 100.
    QTest::newRow("CSS3/HTML only") << true << 800 << 300 << QStringList{"100", "200"}
                                    << QStringList{"700", "800", "900"} << QStringList{"29900", "30000"};
}

void TestWebPageStandardBgPropsWidget::sizeItems()
{
    QFETCH(bool, htmlOnly);
    QFETCH(int, width);
    QFETCH(int, count);
    QFETCH(QStringList, head);
    QFETCH(QStringList, inside);
    QFETCH(QStringList, tail);

    // Has to come before the sheet is built, since the expected items depend on these flags.
    setHtmlOnly(htmlOnly);
    PageBackground background;
    background.workspace().setSize(QSize(width, 1300));
    background.workspace().setCentered(false);
    WebPageStandardBgPropsWidget sheet(nullptr, &background);
    auto &ui = sheet.form();

    const QStringList items = itemTexts(ui.cb_width);
    QCOMPARE(items.size(), count);
    QCOMPARE(items.mid(0, head.size()), head);
    QCOMPARE(items.mid(items.size() - tail.size()), tail);
    // The run is located by its first entry and compared as neighbours, so 800, 850, 900 proves
    // that 850 was inserted in order.
    if (!inside.isEmpty())
        QCOMPARE(items.mid(items.indexOf(inside.first()), inside.size()), inside);
    QCOMPARE(ui.cb_width->currentText(), QString::number(width));
    QVERIFY(ui.cb_width->isEditable());
    // Without a completer, a typed "12" is not extended to "1200", which the keystroke tests rely
    // on.
    QVERIFY(!ui.cb_width->completer());
    QCOMPARE(ui.cb_height->currentText(), QStringLiteral("1300"));
    // The hundreds from 100 to 1200 take the indexes 0 to 11, so 1300 is at 12 and has no extra
    // item of its own.
    QCOMPARE(itemTexts(ui.cb_height).indexOf("1300"), 12);
    QVERIFY(!ui.checkbox_centered->isChecked());
    // Building the sheet stores nothing, not even a value out of the bounds.
    QCOMPARE(background.workspace().size(), QSize(width, 1300));
    QVERIFY(!background.workspace().isCentered());

    // Choosing an item stores it clamped: 50 becomes 100.
    ui.cb_width->setCurrentIndex(ui.cb_width->count() - 1);
    QCOMPARE(background.workspace().size(), QSize(items.last().toInt(), 1300));
    ui.cb_width->setCurrentIndex(0);
    // Only the row starting with 50 needs qMax(); in the other rows the first item is already 100.
    QCOMPARE(background.workspace().size(), QSize(qMax(100, items.first().toInt()), 1300));
}

void TestWebPageStandardBgPropsWidget::typedSizesAreClamped_data()
{
    QTest::addColumn<bool>("htmlOnly");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");

    QTest::newRow("12000 on a CSS3/HTML site") << true << 800 << "12000" << "12000" << 12000;
    // The bound here is 2880, so a fifth digit is refused: the last 0 is dropped and 1200 stays,
    // which is inside the range.
    QTest::newRow("12000 on a Flash site") << false << 800 << "12000" << "1200" << 1200;
    // As many digits as the bound: the validator lets them through, the store clamps them.
    QTest::newRow("2881 on a Flash site") << false << 800 << "2881" << "2881" << 2880;
    // A stored width of 3000 lifts the upper bound to 3000, so 3001 is cut to that and not to
    // 2880.
    QTest::newRow("3001 over a raised bound") << false << 3000 << "3001" << "3001" << 3000;
    // Clamping touches the stored value only; the text in the field is not rewritten.
    QTest::newRow("50 stays shown") << false << 800 << "50" << "50" << 100;
    // The letter is refused, so the field stays empty, and an empty field is stored as the lower
    // bound.
    QTest::newRow("letters cannot be typed") << false << 800 << "a" << "" << 100;
}

void TestWebPageStandardBgPropsWidget::typedSizesAreClamped()
{
    QFETCH(bool, htmlOnly);
    QFETCH(int, width);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);

    setHtmlOnly(htmlOnly);
    PageBackground background;
    background.workspace().setSize(QSize(width, 1300));
    WebPageStandardBgPropsWidget sheet(nullptr, &background);
    QLineEdit *edit = sheet.form().cb_width->lineEdit();
    // Selecting everything lets one Backspace empty the field; otherwise the typed digits would be
    // added to the width already shown.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(background.workspace().size(), QSize(stored, 1300));
}

// Checks that the width is stored while typing, without waiting for Return or a change of focus.
void TestWebPageStandardBgPropsWidget::typingStoresEachKeystroke()
{
    PageBackground background;
    WebPageStandardBgPropsWidget sheet(nullptr, &background);
    QLineEdit *edit = sheet.form().cb_width->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(background.workspace().size().width(), 100);
    QList<int> widths;
    for (const QChar key : QStringLiteral("1200")) {
        // The width is spoilt before each key, so the value read afterwards can only come from
        // that keystroke.
        background.workspace().setSize(QSize(-1, 1300));
        QTest::keyClick(edit, key.toLatin1());
        widths.append(background.workspace().size().width());
    }
    // "1" and "12" lie below the minimum and give 100, "120" and "1200" are stored as they are.
    QCOMPARE(widths, (QList<int>{100, 100, 120, 1200}));
}

// Width, height and centring are stored together in the workspace. Each control is changed in
// turn, and the other two values have to survive.
void TestWebPageStandardBgPropsWidget::sizeAndCentringKeepEachOther()
{
    PageBackground background;
    background.workspace().setSize(QSize(900, 1500));
    WebPageStandardBgPropsWidget sheet(nullptr, &background);
    auto &ui = sheet.form();
    // The background was not told to centre, so this relies on centring being the default of a new
    // PageBackground.
    QVERIFY(ui.checkbox_centered->isChecked());
    ui.checkbox_centered->click();
    QVERIFY(!background.workspace().isCentered());
    QCOMPARE(background.workspace().size(), QSize(900, 1500));
    ui.cb_width->setCurrentIndex(ui.cb_width->findText(QStringLiteral("400")));
    QCOMPARE(background.workspace().size(), QSize(400, 1500));
    QVERIFY(!background.workspace().isCentered());
    ui.cb_height->setCurrentIndex(ui.cb_height->findText(QStringLiteral("600")));
    QCOMPARE(background.workspace().size(), QSize(400, 600));
    QVERIFY(!background.workspace().isCentered());
}

void TestWebPageStandardBgPropsWidget::footerPage()
{
    PageBackground background;
    WebPageStandardBgPropsWidget sheet(nullptr, &background);
    auto &ui = sheet.form();
    ImagePreview *preview = sheet.footerPreview();
    QVERIFY(!ui.but_RemoveFooterPage->isEnabled());
    QVERIFY(preview->request().path().isEmpty());

    QString choice;
    int opened = 0;
    // The handler captures by reference, so the test changes choice between clicks and reads the
    // number of dialogs from opened. Both are declared before the handler and outlive it.
    ModalAnswers answers([&](QDialog *dialog) {
        ++opened;
        auto *picker = qobject_cast<GenericWebPagePickerControl *>(dialog);
        if (!picker)
            return int(QDialog::Rejected);
        // Always the templates, the current footer preselected.
        if (!picker->form().page_view->isTemplatesMode() || picker->selectedPageKey() != background.pageFooter())
            return -1;
        if (choice.isEmpty())
            return int(QDialog::Rejected);
        // Making the page current in the tree stands in for the user's click; Accepted then closes
        // the picker with it.
        picker->form().page_view->setCurrentKey(choice, true);
        return int(QDialog::Accepted);
    });

    choice = QStringLiteral("5.wtml");
    ui.but_ChooseFooterPage->click();
    QCOMPARE(opened, 1);
    QCOMPARE(background.pageFooter(), QStringLiteral("5.wtml"));
    QVERIFY(ui.but_RemoveFooterPage->isEnabled());
    // The preview asks for the snapshot of the chosen page, not for the page file.
    QCOMPARE(preview->request().path(), site->project->getPage(QStringLiteral("5.wtml"))->getSnapshotPath());
    // The picture may arrive later than the request, so this waits with the event loop running.
    QTRY_VERIFY(!preview->pixmap().isNull());

    // A cancelled picker changes nothing; clicking the preview opens the same picker.
    choice.clear();
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QTest::mouseClick(preview, Qt::LeftButton);
    QCOMPARE(opened, 2);
    QCOMPARE(background.pageFooter(), QStringLiteral("5.wtml"));
    QVERIFY(ui.but_RemoveFooterPage->isEnabled());

    // By now the handler requires 5.wtml to be preselected, so this step also checks that the
    // picker starts from the stored footer.
    choice = QStringLiteral("Model.wtml");
    QTest::mouseClick(preview, Qt::LeftButton);
    QCOMPARE(opened, 3);
    QCOMPARE(background.pageFooter(), QStringLiteral("Model.wtml"));

    ui.but_RemoveFooterPage->click();
    QVERIFY(background.pageFooter().isEmpty());
    QVERIFY(!ui.but_RemoveFooterPage->isEnabled());
    QVERIFY(preview->pixmap().isNull());
}

// A footer name without a page behind it is kept, not silently dropped. The remove button stays
// enabled so the user can clear it, while the preview requests no picture.
void TestWebPageStandardBgPropsWidget::footerThatNoLongerLoads()
{
    PageBackground background;
    background.setPageFooter(QStringLiteral("gone.wtml"));
    WebPageStandardBgPropsWidget sheet(nullptr, &background);
    QVERIFY(sheet.form().but_RemoveFooterPage->isEnabled());
    QVERIFY(sheet.footerPreview()->request().path().isEmpty());
    QCOMPARE(background.pageFooter(), QStringLiteral("gone.wtml"));
}

void TestWebPageStandardBgPropsWidget::templateSheet()
{
    // One name that exists and one that does not; from the double click on, both must behave
    // alike.
    for (const QString &name : {QStringLiteral("5.wtml"), QStringLiteral("gone.wtml")}) {
        PageBackground background;
        background.setTemplateName(name);
        QDialog dialog;
        // The dialog owns the sheet and deletes it. The background is declared before the dialog,
        // so it is still there at that moment.
        auto *sheet = new TemplatePageBgPropertiesWidget(&dialog, &background);
        auto &ui = sheet->form();
        QCOMPARE(sheet->objectName(), QStringLiteral("TemplatePageBgPropertiesWidgetClass"));
        QCOMPARE(sheet->styleSheet(), QStringLiteral("*{font-size:11px;font-weight:normal}"));
        QVERIFY(ui.page_view->isTemplatesMode());
        QVERIFY(ui.page_view->isReadOnly());
        QCOMPARE(ui.page_view->topLevelItemCount(), 2);
        QCOMPARE(ui.page_preview->count(), 2);
        // An unknown name makes nothing current and stays.
        QCOMPARE(bool(ui.page_view->currentItem()), name == QLatin1String("5.wtml"));
        QCOMPARE(background.templateName(), name);

        dialog.resize(500, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidgetItem *item = PagePanel::item(ui.page_view, QStringLiteral("Model"));
        // visualItemRect() gives viewport coordinates, which is why the click goes to the viewport
        // and not to the tree itself.
        const QPoint at = ui.page_view->visualItemRect(item).center();
        // A double click chooses the template like a single one and must not close the surrounding
        // dialog, so the dialog stays visible and its result stays 0.
        QTest::mouseDClick(ui.page_view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(ui.page_view->currentItem(), item);
        QCOMPARE(background.templateName(), QStringLiteral("Model.wtml"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
    }
}

void TestWebPageStandardBgPropsWidget::templateFolderEmptiesTheName()
{
    // The folder is added before the sheet is built, so that the tree it fills contains it.
    new VirtualFolderNode(site->project->templatesDirectory(), QStringLiteral("masters"), QString(), true, 0);
    PageBackground background;
    background.setTemplateName(QStringLiteral("Model.wtml"));
    TemplatePageBgPropertiesWidget sheet(nullptr, &background);
    sheet.resize(500, 300);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    auto &ui = sheet.form();
    QTreeWidgetItem *folder = PagePanel::item(ui.page_view, QStringLiteral("masters"));
    QVERIFY(folder);
    QTest::mouseClick(ui.page_view->viewport(), Qt::LeftButton, {}, ui.page_view->visualItemRect(folder).center());
    QCOMPARE(ui.page_view->currentItem(), folder);
    // A folder is no template, so making it current replaces Model.wtml with an empty name.
    QVERIFY(background.templateName().isEmpty());
}

QV_TEST_MAIN(TestWebPageStandardBgPropsWidget)
#include "tst_WebPageStandardBgPropsWidget.moc"
