/*
 * Feeds a string to the base scanner and joins the characters it echoes into text tokens. While
 * the base looks for the next tag, echo fills the pending text; nextToken then returns that text
 * first and holds the tag back for the following call.
 */
#include "text/TaggedTextScanner.h"

#include "widgets/ModalRunner.h"

#include <QApplication>
#include <QThread>

TaggedTextScanner::TaggedTextScanner(const QString &source)
    : m_source(source)
{
}

int TaggedTextScanner::nextToken()
{
    // The end token is 0, so -1 stands for none held and the test has to include 0. For ab before
    // a break, the calls give the text, then the break.
    if (m_pendingToken >= 0) {
        const int token = m_pendingToken;
        m_pendingToken = -1;
        return token;
    }
    const int token = HtmlTokenScanner::nextToken();
    if (m_pendingText.isEmpty())
        return token;
    m_pendingToken = token;
    setTokenText(m_pendingText.toLatin1());
    m_pendingText.clear();
    return TOKEN_TEXT;
}

int TaggedTextScanner::readInput(char *buffer, int maxSize)
{
    if (maxSize < 1)
        return 0;
    const char16_t code = m_position < m_source.size() ? m_source.at(m_position).unicode() : 0;
    ++m_position;
    if (code == 0 || code > 0xff)
        return 0;
    buffer[0] = char(code);
    return 1;
}

void TaggedTextScanner::echo(const char *text, int length)
{
    m_pendingText += QString::fromLatin1(text, length);
}

void TaggedTextScanner::reportError(const QString &message)
{
    const QString text = QCoreApplication::translate("TaggedTextScanner", "error %1").arg(message);
    // Pages are also read in the project loader thread, which must never open a box.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        ModalRunner::message(QMessageBox::Information, nullptr, QString(), text, QMessageBox::Ok);
        return;
    }
    qWarning("%s", qPrintable(text));
}
