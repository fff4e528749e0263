/*
 * Drives the blog sheet of a text component as a user would, with key presses, clicks and pastes,
 * then checks what reached the component's data, its undo history and the messages dialog. A
 * temporary home and a three-site web space are set up once and shared by the whole run. A test
 * opens a fresh component through openSheet or openActive, which leave it in item, acts on the
 * sheet's widgets, and reads the result back with TextSheetSite::dataOf. The page is torn down
 * after each test, so edits and undo steps do not carry over from one to the next.
 */
#include "TextSheetSite.h"
#include "support/ModalAnswers.h"
#include "support/SavedComponent.h"
#include "support/TempHome.h"

#include "components/text/InspectorText_blog.h"
#include "publishing/SitePublicationSettings.h"
#include "publishing/UIBlogCommentsManager.h"
#include "publishing/UserSession.h"
#include "publishing/WebSpace.h"
#include "widgets/ColorControlPicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Key by key, with the characters' own text (QTest knows no key for "é").
void type(QWidget *widget, const QString &text)
{
    // Each character is a press and release of its own, so the field accepts or refuses them one
    // at a time. The events go straight to the widget, whichever one has the focus.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// The text component's blog sheet, in the inspector of a site page view.
class TestInspectorText_blog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // QtTest runs this after every test function and after every data row, while initTestCase and
    // cleanupTestCase run once for the whole class.
    void cleanup();

    void registeredSheet();
    void form();
    void newComponentShowsBlogOff();
    void togglingTheBlogIsOneStep_data();
    void togglingTheBlogIsOneStep();
    void fieldsOfAnActiveBlog_data();
    void fieldsOfAnActiveBlog();
    void blogIdCharacters_data();
    void blogIdCharacters();
    void identifierShownWhole_data();
    void identifierShownWhole();
    void identifierAsLongAsTheScriptTakes();
    void typingAnIdIsOneStep();
    void emptiedIdIsWrittenEmpty();
    void messagesManagement();
    void otherModuleBindsNothing();
    void notOfferedForTwoComponents();

private:
    // Returns null when the component or the sheet could not be had, so callers check the pointer
    // with QVERIFY before using it. QVERIFY cannot do that in here, because it leaves the function
    // with a bare return.
    InspectorText_blog *openSheet(const std::function<void(VrenkDataText *)> &setUp = {});
    InspectorText_blog *openActive(const QString &blogId = QStringLiteral("ab"));

    // Held from initTestCase to cleanupTestCase, so that the temporary home outlasts every sheet
    // opened in between.
    std::unique_ptr<TempHome> home;
    TextSheetSite text;
    // The component opened last by openSheet, null between tests. Tests that open their components
    // another way leave it null.
    WysiwygComponent *item = nullptr;
};

void TestInspectorText_blog::initTestCase()
{
    // A home of our own, so no stored credentials are found; the canvas keeps our working folder.
    const QString folder = QDir::currentPath();
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    QDir::setCurrent(folder);

    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("custom");
    settings.ftp_settings.host = QStringLiteral("H");
    settings.internet_adress = QStringLiteral("http://blog.example/");
    settings.enabled_multisite = true;
    // Three sites whose folders come from the pattern below. The index given to selectSite counts
    // from 0: index 1 is the site that messagesManagement sees as "Site 2", with "s(x)" turned
    // into "s2" at the end of its address.
    settings.nb_sites = 3;
    settings.extended_site_path = QStringLiteral("s(x)");
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("qv-blog-tester"), settings));
    QVERIFY(UserSession::instance().setWebSpace(QStringLiteral("qv-blog-tester"), space));
    QVERIFY(UserSession::instance().selectSite(1));
}

void TestInspectorText_blog::cleanupTestCase()
{
    // The session is one instance for the whole process and would outlive this object, so it is
    // emptied by hand, while the home still exists.
    UserSession::instance().clear();
    home.reset();
}

void TestInspectorText_blog::cleanup()
{
    text.site.tearDown();
    // The pointer is dropped with the page, so a test that forgets to open a component meets null
    // and not the previous test's one.
    item = nullptr;
}

InspectorText_blog *TestInspectorText_blog::openSheet(const std::function<void(VrenkDataText *)> &setUp)
{
    // setUp fills in the component's data beforehand, so the sheet finds these values when it
    // opens and they do not count as edits: tests expect an undo count of 0 at this point.
    item = text.openOne(setUp);
    if (!item)
        return nullptr;
    auto *sheet = text.sheet<InspectorText_blog>("InspectorText_blog");
    // The sheet is brought to the front of the inspector, since tests check that its widgets are
    // visible and click on them.
    if (sheet)
        text.showSheet(sheet);
    return sheet;
}

InspectorText_blog *TestInspectorText_blog::openActive(const QString &blogId)
{
    // blogId is captured by value, so the function does not depend on how long the caller's string
    // lives. Fields not set here keep the defaults of a new component, and fieldsOfAnActiveBlog
    // counts on three of them being true.
    return openSheet([blogId](VrenkDataText *d) {
        d->enabled_blog = true;
        d->blog_id = blogId;
    });
}

void TestInspectorText_blog::registeredSheet()
{
    InspectorText_blog *sheet = openSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->getIconName(), QStringLiteral("inspect_blog.png"));
    // The sheet gives only a file name. QPixmap is null when the file is missing or cannot be read
    // as an image, so this also shows that the icon exists in the default skin.
    QVERIFY(!QPixmap(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/") + sheet->getIconName())
                 .isNull());
    QVERIFY(!sheet->acceptsMultipleSelection());
    QCOMPARE(sheet->getPreferredHeight(), 470);
    QCOMPARE(sheet->windowTitle(), QStringLiteral("inspect_text_blogClass"));
    QCOMPARE(sheet->objectName(), QStringLiteral("inspect_text_blogClass"));
    QCOMPARE(sheet->button->toolTip(), sheet->windowTitle());
    QVERIFY(sheet->button->isVisible());
    QCOMPARE(text.inspector()->getCurrentSheet(), sheet);
}

void TestInspectorText_blog::form()
{
    InspectorText_blog *sheet = openSheet();
    QVERIFY(sheet);
    // One row for each widget with a fixed place. The geometry is relative to the parent named in
    // the same row, so a widget moved to another box fails on its parent before its position is
    // compared.
    struct Expected
    {
        QWidget *widget;
        QWidget *parent;
        QRect geometry;
        QString text;
    };
    const QList<Expected> table = {
        {sheet->groupBox, sheet->gb_enabled_blog, {10, 20, 186, 126}, "Blog Button"},
        {sheet->cb_blog_button_3d_effect, sheet->groupBox, {10, 87, 171, 21}, "3D effect"},
        {sheet->label_5, sheet->groupBox, {10, 55, 106, 24}, "Text color"},
        {sheet->blog_buttton_col_text, sheet->groupBox, {115, 55, 25, 24}, ""},
        {sheet->label_6, sheet->groupBox, {10, 30, 101, 24}, "Background"},
        {sheet->blog_buttton_col_bg1, sheet->groupBox, {115, 30, 25, 24}, ""},
        {sheet->cb_blog_button_shadow, sheet->groupBox, {10, 105, 171, 21}, "Has shadow"},
        {sheet->blog_buttton_col_gloss, sheet->groupBox, {145, 30, 25, 24}, ""},
        {sheet->groupBox_2, sheet->gb_enabled_blog, {5, 285, 186, 166}, "Blog id"},
        {sheet->groupBox_3, sheet->gb_enabled_blog, {5, 150, 201, 66}, "Message Form"},
        {sheet->cb_display_url_on_message_form, sheet->groupBox_3, {10, 30, 176, 21}, "Display url field"},
        {sheet->groupBox_4, sheet->gb_enabled_blog, {5, 220, 201, 66}, "Blog messages"},
        {sheet->bt_manage_messages, sheet->groupBox_4, {-5, 30, 206, 32}, "Messages management"},
    };
    const QString small = QStringLiteral("*{font-size:11px;font-weight:normal}");
    for (const Expected &e : table) {
        QVERIFY(e.widget);
        QCOMPARE(e.widget->parentWidget(), e.parent);
        QCOMPARE(e.widget->geometry(), e.geometry);
        // The kind of widget decides what its text means and which style it must have: a title for
        // a box, a text for a label or a button. The inner boxes must not be checkable, as only
        // the outer one switches the blog.
        if (auto *box = qobject_cast<QGroupBox *>(e.widget)) {
            QCOMPARE(box->title(), e.text);
            QVERIFY(box->isFlat());
            QVERIFY(!box->isCheckable());
        } else if (auto *label = qobject_cast<QLabel *>(e.widget)) {
            QCOMPARE(label->text(), e.text);
            QCOMPARE(label->styleSheet(), small);
            QVERIFY(label->wordWrap());
            QCOMPARE(label->maximumHeight(), 40);
        } else if (auto *button = qobject_cast<QAbstractButton *>(e.widget)) {
            QCOMPARE(button->text(), e.text);
            // Check boxes, the push button and the colour pickers are all QAbstractButton and
            // share this branch. The pickers alone must have no style sheet.
            const bool picker = qobject_cast<ColorControlPicker *>(button);
            QCOMPARE(button->styleSheet(), picker ? QString() : small);
        }
    }
    // The title box fills the sheet; the blog id box lays its label and field out itself.
    QCOMPARE(sheet->gb_enabled_blog->parentWidget(), sheet);
    QCOMPARE(sheet->gb_enabled_blog->title(), QStringLiteral("Active blog"));
    QVERIFY(sheet->gb_enabled_blog->isCheckable());
    QVERIFY(sheet->gb_enabled_blog->isFlat());
    // The only item in the sheet's layout is the title box, with no spacing or margins, so it
    // takes the whole area. The box itself has no layout, and that is why the positions in the
    // table above stay as given.
    auto *outer = qobject_cast<QVBoxLayout *>(sheet->layout());
    QVERIFY(outer);
    QCOMPARE(outer->spacing(), 0);
    QCOMPARE(outer->contentsMargins(), QMargins());
    QCOMPARE(outer->count(), 1);
    QCOMPARE(outer->itemAt(0)->widget(), sheet->gb_enabled_blog);
    QVERIFY(!sheet->gb_enabled_blog->layout());
    QCOMPARE(sheet->label_3->parentWidget(), sheet->groupBox_2);
    QCOMPARE(sheet->label_3->text(), QStringLiteral("Description blog ID"));
    // The mask keeps just the two flags of interest, so other alignment flags on the label would
    // not matter.
    QCOMPARE(sheet->label_3->alignment() & (Qt::AlignLeft | Qt::AlignTop), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(sheet->label_3->wordWrap());
    QCOMPARE(sheet->edit_blog_id->parentWidget(), sheet->groupBox_2);
    QCOMPARE(sheet->edit_blog_id->maxLength(), VrenkDataText::maxBlogIdBytes);
    QCOMPARE(sheet->edit_blog_id->styleSheet(), small);
    QVERIFY(qobject_cast<const QRegularExpressionValidator *>(sheet->edit_blog_id->validator()));
    // As a child of the sheet, the validator is deleted along with it.
    QCOMPARE(sheet->edit_blog_id->validator()->parent(), static_cast<QObject *>(sheet));
    QVERIFY(sheet->groupBox_2->layout());
    const QMargins margins = sheet->groupBox_2->layout()->contentsMargins();
    QCOMPARE(margins.left(), 9);
    QCOMPARE(margins.right(), 3);
    QCOMPARE(margins.bottom(), 3);
    const QList<QGroupBox *> boxes = sheet->findChildren<QGroupBox *>();
    // The search goes down through all levels: the title box and the four boxes inside it.
    QCOMPARE(boxes.size(), 5);
    for (QGroupBox *box : boxes) {
        QCOMPARE(box->font().pixelSize(), 11);
        QVERIFY(box->font().bold());
    }
}

void TestInspectorText_blog::newComponentShowsBlogOff()
{
    InspectorText_blog *sheet = openSheet();
    QVERIFY(sheet);
    // The title box must stay enabled while unchecked, since it is the way to turn the blog on. An
    // unchecked QGroupBox disables its children, and the loop below checks that on the inner boxes
    // and on widgets one level deeper.
    QVERIFY(sheet->gb_enabled_blog->isEnabled());
    QVERIFY(!sheet->gb_enabled_blog->isChecked());
    for (QWidget *w : QWidgetList{sheet->groupBox, sheet->groupBox_2, sheet->groupBox_3, sheet->groupBox_4,
                                  sheet->cb_blog_button_3d_effect, sheet->blog_buttton_col_bg1, sheet->edit_blog_id,
                                  sheet->cb_display_url_on_message_form, sheet->bt_manage_messages})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    // Its values, shown without an edit.
    const VrenkDataText *data = TextSheetSite::dataOf(item);
    QCOMPARE(sheet->blog_buttton_col_bg1->color, QColor(0xe2, 0xf3, 0xff));
    QCOMPARE(sheet->blog_buttton_col_gloss->color, QColor(0x80, 0xa5, 0xb7));
    QCOMPARE(sheet->blog_buttton_col_text->color, QColor(0, 0, 0));
    QVERIFY(sheet->cb_blog_button_3d_effect->isChecked());
    QVERIFY(sheet->cb_blog_button_shadow->isChecked());
    QVERIFY(sheet->cb_display_url_on_message_form->isChecked());
    // A generated identifier, shown whole.
    QCOMPARE(sheet->edit_blog_id->text(), data->blog_id);
    QCOMPARE(text.undoCount(), 0);

    // A click on the disabled button opens nothing.
    int dialogs = 0;
    // The handler counts the dialog and answers 0. It has to be in place before the click, because
    // a modal dialog would otherwise wait for a user.
    ModalAnswers answers([&](QDialog *) { return ++dialogs, 0; });
    QTest::mouseClick(sheet->bt_manage_messages, Qt::LeftButton);
    QCOMPARE(dialogs, 0);
}

void TestInspectorText_blog::togglingTheBlogIsOneStep_data()
{
    QTest::addColumn<bool>("before");
    QTest::newRow("turned on") << false;
    QTest::newRow("turned off") << true;
}

void TestInspectorText_blog::togglingTheBlogIsOneStep()
{
    QFETCH(bool, before);
    // The values differ from a new component's where they can: the 3D effect and the url field,
    // for instance, are normally on. If toggling the blog put defaults back, the dumps compared
    // below would differ.
    InspectorText_blog *sheet = openSheet([before](VrenkDataText *d) {
        d->enabled_blog = before;
        d->blog_id = QStringLiteral("kept");
        d->blog_3d_effect = false;
        d->blog_form_has_url = false;
        d->blog_col_but_text.setColor(QColor(10, 20, 30));
        d->blog_col_button_gloss.setDynamicColor(2, QPalette::Dark, 80);
    });
    QVERIFY(sheet);
    const QString original = TextSheetSite::dataOf(item)->toString(QStringLiteral("dump"));
    // What the data should become is a copy with the one flag flipped. Comparing whole dumps shows
    // both that the flag was written and that no other dumped field changed.
    VrenkDataText expected;
    expected.copyFrom(TextSheetSite::dataOf(item));
    expected.enabled_blog = !before;

    // Space toggles a checkable group box as a click on its check mark would.
    QTest::keyClick(sheet->gb_enabled_blog, Qt::Key_Space);
    QCOMPARE(sheet->gb_enabled_blog->isChecked(), !before);
    QCOMPARE(TextSheetSite::dataOf(item)->toString(QStringLiteral("dump")), expected.toString(QStringLiteral("dump")));
    QCOMPARE(text.undoCount(), 1);
    for (QWidget *w : QWidgetList{sheet->groupBox, sheet->cb_blog_button_shadow, sheet->blog_buttton_col_gloss,
                                  sheet->edit_blog_id, sheet->cb_display_url_on_message_form, sheet->bt_manage_messages})
        QCOMPARE(w->isEnabled(), !before);

    // One undo has to bring back the complete original, not just the flag.
    text.undo();
    QCOMPARE(TextSheetSite::dataOf(item)->toString(QStringLiteral("dump")), original);
}

void TestInspectorText_blog::fieldsOfAnActiveBlog_data()
{
    // The column holds object names, which the test uses to find the check box and to choose the
    // data field that goes with it.
    QTest::addColumn<QString>("box");
    QTest::newRow("3D effect") << "cb_blog_button_3d_effect";
    QTest::newRow("shadow") << "cb_blog_button_shadow";
    QTest::newRow("url field") << "cb_display_url_on_message_form";
}

void TestInspectorText_blog::fieldsOfAnActiveBlog()
{
    QFETCH(QString, box);
    InspectorText_blog *sheet = openActive();
    QVERIFY(sheet);
    // Maps the box's name to its field. Any name other than the first two reads the url field, so
    // a new row in the data needs a branch of its own here.
    auto field = [&](VrenkDataText *d) -> bool {
        if (box == QLatin1String("cb_blog_button_3d_effect"))
            return d->blog_3d_effect;
        if (box == QLatin1String("cb_blog_button_shadow"))
            return d->blog_but_shadow;
        return d->blog_form_has_url;
    };
    auto *check = sheet->findChild<QCheckBox *>(box);
    QVERIFY(check);
    QVERIFY(check->isEnabled());
    QTest::keyClick(check, Qt::Key_Space);
    // The fields start out true, so one press must give false, and undo must give true again.
    QCOMPARE(field(TextSheetSite::dataOf(item)), false);
    QCOMPARE(text.undoCount(), 1);
    text.undo();
    QCOMPARE(field(TextSheetSite::dataOf(item)), true);
}

void TestInspectorText_blog::blogIdCharacters_data()
{
    QTest::addColumn<QString>("insert");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("letters") << "Zq" << true;
    QTest::newRow("accented letter") << "é" << true;
    QTest::newRow("digits") << "09" << true;
    QTest::newRow("underscore") << "_" << true;
    QTest::newRow("vertical bar") << "|" << true;
    QTest::newRow("hyphen") << "-" << true;
    QTest::newRow("blank") << " " << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("slash") << "/" << false;
}

void TestInspectorText_blog::blogIdCharacters()
{
    QFETCH(QString, insert);
    QFETCH(bool, accepted);
    InspectorText_blog *sheet = openActive(QStringLiteral("ab"));
    QVERIFY(sheet);
    QLineEdit *edit = sheet->edit_blog_id;
    QCOMPARE(edit->text(), QStringLiteral("ab"));
    // Every place in "ab" is tried, before, between and after the letters, each by typing and by
    // pasting. For example, "Zq" at position 1 must give "aZqb" both ways, and a refused "." must
    // leave "ab".
    for (int position = 0; position <= 2; ++position) {
        for (bool paste : {false, true}) {
            // Starts each trial from the same text, or an accepted insert from the trial before
            // would still be there.
            edit->setText(QStringLiteral("ab"));
            edit->setCursorPosition(position);
            if (paste) {
                QGuiApplication::clipboard()->setText(insert);
                // What the paste key and the context menu run.
                edit->paste();
            } else {
                type(edit, insert);
            }
            const QString expected = accepted ? QStringLiteral("ab").insert(position, insert)
                                              : QStringLiteral("ab");
            QCOMPARE(edit->text(), expected);
            QCOMPARE(TextSheetSite::dataOf(item)->blog_id, expected);
        }
    }
    // The rule that reads identifiers back agrees, over the whole text.
    QCOMPARE(VrenkDataText::isValidBlogId(QStringLiteral("ab") + insert), accepted);
    // Checked apart because "$" in a regular expression also matches just before a final newline.
    // A rule ending in "$" alone would let "ab" plus a newline through.
    QVERIFY(!VrenkDataText::isValidBlogId(QStringLiteral("ab") + insert + QLatin1Char('\n')));
}

void TestInspectorText_blog::identifierShownWhole_data()
{
    QTest::addColumn<QString>("id");
    // As the program makes them: a text component's own, one seen on a user's site, and the
    // longest the identifier's two parts can give.
    QTest::newRow("new component") << QString();
    QTest::newRow("made on a site") << "xji9kws9s1jznq3ekaj";
    QTest::newRow("longest made") << "1dvxwqtywv5wge0leqwv";
}

// Every character of the identifier in sight at once: its text fits in the field.
void TestInspectorText_blog::identifierShownWhole()
{
    QFETCH(QString, id);
    InspectorText_blog *sheet = openSheet([&id](VrenkDataText *d) {
        d->enabled_blog = true;
        // The row with an empty id leaves alone the identifier the component made for itself, and
        // that one is measured.
        if (!id.isEmpty())
            d->blog_id = id;
    });
    QVERIFY(sheet);
    const QString shown = TextSheetSite::dataOf(item)->blog_id;
    // Guards the test itself: a short identifier would fit in almost any field and prove nothing.
    // The two fixed ones have 19 and 20 characters.
    QVERIFY(shown.size() > 16);
    QLineEdit *edit = sheet->edit_blog_id;
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->text(), shown);
    // The field scrolls its text as it paints, to keep the cursor in sight: the cursor at the
    // end, then at the start, stand the text's whole width apart when nothing scrolled.
    edit->setCursorPosition(int(shown.size()));
    (void)edit->grab();
    // The rectangle is in the field's own coordinates and is read after grab, which forces the
    // paint that does the scrolling.
    const QRect atEnd = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    edit->setCursorPosition(0);
    (void)edit->grab();
    const QRect atStart = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int width = QFontMetrics(edit->font()).horizontalAdvance(shown);
    // If a text 130 wide had scrolled by 20 to show its end, the two cursors would be only 110
    // apart and the check would fail. The 1 taken off allows for rounding.
    QVERIFY2(atEnd.center().x() - atStart.center().x() >= width - 1,
             qPrintable(QStringLiteral("%1 wide in a field of %2").arg(width).arg(edit->width())));
    // The end of the text must also lie inside the field and not merely at the right distance from
    // its start.
    QVERIFY(atEnd.center().x() < edit->width());
    // Nor is the field cut by the sheet or the inspector around it.
    QCOMPARE(edit->visibleRegion().boundingRect(), edit->rect());
    // Leaves a picture for each row to look at, such as blog_id_field_made_on_a_site.png. A save
    // that fails, for instance because the folder is missing, fails the test.
    QVERIFY(sheet->grab().save(QStringLiteral(QV_BUILD_DIR "/tests/blog_id_field_")
                               + QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
                               + QStringLiteral(".png")));
}

// Up to the number of bytes the site's blog script takes, counted as it counts them.
void TestInspectorText_blog::identifierAsLongAsTheScriptTakes()
{
    QFile script(QStringLiteral(QV_SOURCE_DIR "/runtime/php/blog.php"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    // The limit is read out of the PHP source, so changing it on one side alone fails here. The
    // pattern needs the define written exactly this way, spaces and quotes included.
    const QRegularExpressionMatch limit =
        QRegularExpression(QStringLiteral("define\\('KX_BLOG_MAX_ID', (\\d+)\\)")).match(QString::fromUtf8(script.readAll()));
    QVERIFY(limit.hasMatch());
    QCOMPARE(limit.captured(1).toInt(), VrenkDataText::maxBlogIdBytes);

    InspectorText_blog *sheet = openActive(QString());
    QVERIFY(sheet);
    QLineEdit *edit = sheet->edit_blog_id;
    const QString longest(VrenkDataText::maxBlogIdBytes, QLatin1Char('a'));
    // Whatever the field holds is selected first, so that the paste replaces it. Otherwise the
    // text would be added to it and go over the limit.
    edit->selectAll();
    QGuiApplication::clipboard()->setText(longest);
    edit->paste();
    QCOMPARE(edit->text(), longest);
    // The field is full, so one more letter must change neither the text nor the data.
    type(edit, QStringLiteral("b"));
    QCOMPARE(edit->text(), longest);
    QCOMPARE(TextSheetSite::dataOf(item)->blog_id, longest);

    // An accented letter is two bytes.
    const QString accented(VrenkDataText::maxBlogIdBytes / 2, QChar(0xe9));
    edit->selectAll();
    type(edit, accented);
    QCOMPARE(edit->text(), accented);
    // The field's maxLength counts characters and is only half used here, so it cannot be what
    // stops this letter. The refusal has to come from counting bytes.
    type(edit, QStringLiteral("b"));
    QCOMPARE(edit->text(), accented);
    QCOMPARE(TextSheetSite::dataOf(item)->blog_id, accented);
}

void TestInspectorText_blog::typingAnIdIsOneStep()
{
    InspectorText_blog *sheet = openActive(QStringLiteral("old"));
    QVERIFY(sheet);
    QLineEdit *edit = sheet->edit_blog_id;
    edit->setFocus();
    edit->selectAll();
    type(edit, QStringLiteral("news"));
    QCOMPARE(TextSheetSite::dataOf(item)->blog_id, QStringLiteral("news"));
    // The data follows each key, yet the four keys make a single undo step: one undo goes from
    // "news" back to "old", not to "new".
    QCOMPARE(text.undoCount(), 1);
    text.undo();
    QCOMPARE(TextSheetSite::dataOf(item)->blog_id, QStringLiteral("old"));
}

void TestInspectorText_blog::emptiedIdIsWrittenEmpty()
{
    InspectorText_blog *sheet = openActive(QStringLiteral("abc"));
    QVERIFY(sheet);
    QLineEdit *edit = sheet->edit_blog_id;
    QStringList written;
    // Slots run in the order they were connected, and this one is connected after the sheet was
    // opened. Each entry is therefore what the data holds once the sheet has dealt with the
    // change.
    connect(edit, &QLineEdit::textChanged, this, [&](const QString &) {
        written << static_cast<VrenkDataText *>(item->getModule()->getDataSnapshot())->blog_id;
    });
    edit->setCursorPosition(3);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString());
    // The empty text must be written as it is. If a new identifier were put in at that moment, it
    // would appear under the user's cursor while the field is being cleared for another name.
    QCOMPARE(written, (QStringList{"ab", "a", ""}));
    // Read back from what was recorded, the component gives itself a usable identifier.
    const VrenkDataText *data = TextSheetSite::dataOf(item);
    QVERIFY(!data->blog_id.isEmpty());
    QVERIFY(VrenkDataText::isValidBlogId(data->blog_id));
    // The three deletions count as one step, so a single undo brings back "abc".
    QCOMPARE(text.undoCount(), 1);
    text.undo();
    QCOMPARE(TextSheetSite::dataOf(item)->blog_id, QStringLiteral("abc"));
}

void TestInspectorText_blog::messagesManagement()
{
    InspectorText_blog *sheet = openActive(QStringLiteral("news-1"));
    QVERIFY(sheet);
    const QString dumpBefore = TextSheetSite::dataOf(item)->toString(QStringLiteral("dump"));
    const QString pageBefore = text.site.page(QStringLiteral("Home.wpml"))->toString(QStringLiteral("dump"));
    const bool modifiedBefore = text.site.view->isWindowModified();

    // What the dialog showed, copied while it is open and checked after the click. The handler
    // must return an int, so the QtTest macros, which leave with a bare return, cannot be used
    // inside it.
    struct Seen
    {
        QWidget *parent = nullptr;
        QString user;
        QString siteName;
        QString siteUrl;
        QString blogId;
        bool filterShown = false;
    };
    QList<Seen> seen;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *manager = qobject_cast<UIBlogCommentsManager *>(dialog);
        // Any other dialog is answered but not recorded, so the size of the list counts only the
        // messages manager.
        if (!manager)
            return 0;
        Seen s;
        s.parent = manager->parentWidget();
        s.user = manager->getUserName();
        s.siteName = manager->getSite().getName();
        s.siteUrl = manager->getSite().getUrl();
        s.blogId = manager->getBlogId();
        if (auto *filter = manager->findChild<QComboBox *>(QStringLiteral("cb_filter_message")))
            s.filterShown = !filter->isHidden() && filter->count() == 2;
        seen << s;
        return 0;
    });
    QTest::mouseClick(sheet->bt_manage_messages, Qt::LeftButton);
    QCOMPARE(seen.size(), 1);
    // The dialog belongs to the page view and not to the sheet whose button opened it.
    QCOMPARE(seen.first().parent, static_cast<QWidget *>(text.site.view));
    QCOMPARE(seen.first().user, QStringLiteral("qv-blog-tester"));
    QCOMPARE(seen.first().siteName, UserSession::instance().getCurrentSite().getName());
    QCOMPARE(seen.first().siteName, QStringLiteral("Site 2"));
    QCOMPARE(seen.first().siteUrl, QStringLiteral("http://blog.example/s2/"));
    QCOMPARE(seen.first().blogId, QStringLiteral("news-1"));
    QVERIFY(seen.first().filterShown);

    // Closing the dialog leaves everything as it was.
    QCOMPARE(TextSheetSite::dataOf(item)->toString(QStringLiteral("dump")), dumpBefore);
    QCOMPARE(text.site.page(QStringLiteral("Home.wpml"))->toString(QStringLiteral("dump")), pageBefore);
    QCOMPARE(text.site.view->isWindowModified(), modifiedBefore);
    QCOMPARE(text.undoCount(), 0);
    QCOMPARE(sheet->edit_blog_id->text(), QStringLiteral("news-1"));
    QVERIFY(sheet->gb_enabled_blog->isChecked());
    QCOMPARE(text.inspector()->getCurrentSheet(), sheet);
    // A wait cursor set while the dialog was being opened must have been taken off again.
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // The identifier as edited is the one handed over.
    sheet->edit_blog_id->selectAll();
    // The button is clicked straight after typing, with no step in between to confirm the new
    // identifier.
    type(sheet->edit_blog_id, QStringLiteral("other"));
    QTest::mouseClick(sheet->bt_manage_messages, Qt::LeftButton);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.last().blogId, QStringLiteral("other"));
}

void TestInspectorText_blog::otherModuleBindsNothing()
{
    InspectorText_blog *sheet = openActive(QStringLiteral("abc"));
    QVERIFY(sheet);
    auto *snapshot = static_cast<VrenkDataText *>(item->getModule()->getDataSnapshot());
    // The sheet is released from its own module first, so that the binding tried next is the only
    // one in effect.
    sheet->clear();
    const std::unique_ptr<WysiwygModuleGeneric> other(savedComponent(QStringLiteral("VrenkDataImage"))->createModule());
    // The data is still a text component's, but the module was made for an image. The sheet has to
    // go by the module and bind to neither.
    sheet->setModule(snapshot, other.get());

    int dialogs = 0;
    ModalAnswers answers([&](QDialog *) { return ++dialogs, 0; });
    // The button is still enabled, so the click does reach it. That no dialog opens is then due to
    // the missing binding and not to a disabled button, as it is in newComponentShowsBlogOff.
    QVERIFY(sheet->bt_manage_messages->isEnabled());
    QTest::mouseClick(sheet->bt_manage_messages, Qt::LeftButton);
    QCOMPARE(dialogs, 0);
    type(sheet->edit_blog_id, QStringLiteral("x"));
    // The field takes the key, but the data it was last given must stay as it was.
    QCOMPARE(snapshot->blog_id, QStringLiteral("abc"));
    QCOMPARE(TextSheetSite::dataOf(item)->blog_id, QStringLiteral("abc"));
    QCOMPARE(text.undoCount(), 0);
}

void TestInspectorText_blog::notOfferedForTwoComponents()
{
    const QList<WysiwygComponent *> items = text.open({{}, {}});
    QCOMPARE(items.size(), 2);
    auto *sheet = text.sheet<InspectorText_blog>("InspectorText_blog");
    QVERIFY(sheet);
    // Shown first, so that its absence after the next line can be put down to selecting both
    // components.
    QVERIFY(sheet->shown);
    text.select(items);
    // This is the effect of acceptsMultipleSelection being false, which registeredSheet checks:
    // the sheet and its button both go away.
    QVERIFY(!sheet->shown);
    QVERIFY(!sheet->button->isVisible());
}

// The class is declared in a source file, so the code that moc generates for Q_OBJECT is included
// at the end, after the full declaration it needs.
QV_TEST_MAIN(TestInspectorText_blog)
#include "tst_InspectorText_blog.moc"
