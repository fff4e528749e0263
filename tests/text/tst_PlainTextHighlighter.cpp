/*
 * Checks how the plain text editor sets itself up: its font, tab stops, wrapping and text colour,
 * through both constructors. The font is judged by measured character widths rather than by family
 * name, because a name may resolve to different faces on different machines. One test forces the
 * stored family to a proportional substitute and expects the editor to choose a fixed-pitch face
 * all the same.
 */
#include "text/PlainTextHighlighter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QtTest>

class TestPlainTextHighlighter : public QObject
{
    Q_OBJECT

private slots:
    // Has to stay the first slot, since Qt Test runs them in the order of declaration.
    void proportionalFamilyIsReplaced();
    void editorSettings_data();
    void editorSettings();
};

namespace {

// Every character of markup as wide as an "i".
bool markupIsFixedPitch(const QFont &font)
{
    const QFontMetricsF metrics(font);
    for (const QChar c : QStringLiteral("mW0 .<>/=\"#")) {
        // Advances are floating-point values, hence the fuzzy comparison.
        if (!qFuzzyCompare(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('i'))))
            return false;
    }
    return true;
}

} // namespace

// Where the stored family resolves to a proportional face, as it does on some sets of fonts; first,
// before any font of that family is cached.
void TestPlainTextHighlighter::proportionalFamilyIsReplaced()
{
    QFont::insertSubstitution(QStringLiteral("Courrier"), QStringLiteral("Liberation Sans"));
    QFont stored(QStringLiteral("Courrier"));
    stored.setStyleHint(QFont::TypeWriter);
    const bool substituted = !markupIsFixedPitch(stored);
    PlainTextHighlighter editor;
    const QFont font = editor.font();
    // The substitution table is global to the application. It is cleared before QSKIP or a failing
    // check can return, so the later tests do not see it.
    QFont::removeSubstitutions(QStringLiteral("Courrier"));
    if (!substituted)
        QSKIP("The stored family resolves to a fixed-pitch face here whatever its substitutes");
    QVERIFY2(markupIsFixedPitch(font), qPrintable(QFontInfo(font).family()));
    QCOMPARE(font.pointSizeF(), QFont().pointSizeF());
}

void TestPlainTextHighlighter::editorSettings_data()
{
    QTest::addColumn<bool>("withText");
    QTest::newRow("parent only") << false;
    QTest::newRow("text and parent") << true;
}

void TestPlainTextHighlighter::editorSettings()
{
    QFETCH(bool, withText);
    QWidget parent;
    const QString text = QStringLiteral("<p>\tx</p>");
    // The parent on the stack owns the editor and deletes it, also when a check returns early.
    PlainTextHighlighter *editor =
        withText ? new PlainTextHighlighter(text, &parent) : new PlainTextHighlighter(&parent);

    QCOMPARE(editor->parentWidget(), &parent);
    QCOMPARE(editor->toPlainText(), withText ? text : QString());
    QCOMPARE(editor->tabStopDistance(), 30.0);
    QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
    // Fixed-pitch whatever fonts the machine has, at the default size.
    QVERIFY2(markupIsFixedPitch(editor->font()), qPrintable(QFontInfo(editor->font()).family()));
    QCOMPARE(editor->font().pointSizeF(), QFont().pointSizeF());
    QVERIFY(!editor->font().italic());
    QCOMPARE(editor->font().weight(), QFont::Normal);
    // A palette keeps a separate brush for each group, so a colour set for the active group alone
    // would fail here.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QBrush brush = editor->palette().brush(group, QPalette::Text);
        QCOMPARE(brush.style(), Qt::SolidPattern);
        QCOMPARE(brush.color(), QColor(0, 0, 255));
    }
}

QV_TEST_MAIN(TestPlainTextHighlighter)
#include "tst_PlainTextHighlighter.moc"
