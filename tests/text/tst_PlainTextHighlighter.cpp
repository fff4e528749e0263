#include "text/PlainTextHighlighter.h"

#include <QFontInfo>
#include <QtTest>

class TestPlainTextHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void editorSettings_data();
    void editorSettings();
};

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
    PlainTextHighlighter *editor =
        withText ? new PlainTextHighlighter(text, &parent) : new PlainTextHighlighter(&parent);

    QCOMPARE(editor->parentWidget(), &parent);
    QCOMPARE(editor->toPlainText(), withText ? text : QString());
    QCOMPARE(editor->tabStopDistance(), 30.0);
    QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(editor->font().family(), QStringLiteral("Courrier"));
    QVERIFY(!editor->font().italic());
    QCOMPARE(editor->font().weight(), QFont::Normal);
    QVERIFY(QFontInfo(editor->font()).fixedPitch());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QBrush brush = editor->palette().brush(group, QPalette::Text);
        QCOMPARE(brush.style(), Qt::SolidPattern);
        QCOMPARE(brush.color(), QColor(0, 0, 255));
    }
}

QTEST_MAIN(TestPlainTextHighlighter)
#include "tst_PlainTextHighlighter.moc"
