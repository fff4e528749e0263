/*
 * Gathers the output of one page as text in memory and writes it to as many as three files when
 * the page closes. open and openHtmlVersion prepare the files, the write methods append to the
 * page, data or HTML text, and close converts and writes them. If one file fails there, the files
 * the page had open are deleted together and the run is told. GenerationState keeps named objects
 * and looked-up answers behind a mutex; the state of a single page passes both on to the shared
 * state but keeps its other records until mergePage. Setting output to disabled makes the open and
 * write methods do nothing.
 */
#include "generation/GenerationContext.h"

#include "generation/ProjectGeneration.h"
#include "model/WebProject.h"
#include "references/ImageReference.h"
#include "references/VersionedData.h"
#include "util/FileSystemUtil.h"
#include "util/NumberText.h"
#include "util/TextPacking.h"
#include "util/Translations.h"
#include "util/WebText.h"
#include "values/GradientValue.h"
#include "values/HyperLink.h"
#include "values/VrenkColor.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <QStringEncoder>
#include <QtMath>

#include <algorithm>
#include <initializer_list>

namespace {

// Each file is written whole in one call when the page closes: the file's own
// buffer would only copy it once more.
constexpr QIODevice::OpenMode kWriteMode = QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;

// UTF-8 with every line feed as CR LF, written in one pass into a buffer of the largest size.
QByteArray utf8WithCrLf(const QString &text)
{
    // Stateless makes each line stand alone: a high surrogate at the end of a line counts as an
    // error at once and is not held back for the next call.
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // Three bytes at most for each UTF-16 unit, two for a line feed.
    QByteArray result(encoder.requiredSpace(text.size()), Qt::Uninitialized);
    // For a, line feed, b the buffer has room for at least nine bytes, and four are used: a, CR,
    // LF, b. The text must come with bare line feeds, since a CR already in front of one is kept
    // and a second is added.
    char *const begin = result.data();
    char *out = begin;
    const QStringView view(text);
    qsizetype position = 0;
    for (;;) {
        // Without a further feed the rest of the text is the last line; it is empty when the text
        // ends in a feed.
        const qsizetype feed = view.indexOf(QLatin1Char('\n'), position);
        const QStringView line = view.mid(position, (feed < 0 ? view.size() : feed) - position);
        out = encoder.appendToBuffer(out, line);
        if (feed < 0)
            break;
        *out++ = '\r';
        *out++ = '\n';
        position = feed + 1;
    }
    // The buffer was sized for the worst case and left uninitialized, so the part never written
    // has to be cut off.
    result.truncate(out - begin);
    if (encoder.hasError()) {
        // A lone surrogate: written as the plain conversion writes it.
        result = text.toUtf8();
        result.replace('\n', "\r\n");
    }
    return result;
}

// The pieces appended to text with one check of its room: the data file is written in lines of
// a few short pieces, and an append of each cost more than copying its characters.
void appendPieces(QString &text, std::initializer_list<QStringView> pieces)
{
    // Adding up the lengths first means at most one reallocation. No piece may point into text
    // itself, because resize can move its characters before they are copied.
    qsizetype extra = 0;
    for (QStringView piece : pieces)
        extra += piece.size();
    const qsizetype at = text.size();
    text.resize(at + extra);
    char16_t *out = reinterpret_cast<char16_t *>(text.data()) + at;
    for (QStringView piece : pieces)
        out = std::copy(piece.utf16(), piece.utf16() + piece.size(), out);
}

} // namespace

GenerationState::GenerationState(ProjectGeneration *generation, GenerationState *shared)
    : m_shared(shared)
    , m_generation(generation)
{
}

// The state with no shared one behind it owns the objects; a page's state has none to delete, as
// registerObject passes them on.
GenerationState::~GenerationState()
{
    qDeleteAll(m_objects);
}

void GenerationState::registerObject(NamedObject *object)
{
    if (m_shared) {
        m_shared->registerObject(object);
        return;
    }
    if (!object)
        return;
    const QMutexLocker locker(&m_lock);
    // Registering the same object twice must not delete it, hence the comparison. A different
    // object under that name is deleted, so pointers to it from an earlier findObject are no
    // longer valid.
    NamedObject *previous = m_objects.take(object->name());
    if (previous != object)
        delete previous;
    m_objects.insert(object->name(), object);
}

NamedObject *GenerationState::findObject(const QString &name) const
{
    if (m_shared)
        return m_shared->findObject(name);
    const QMutexLocker locker(&m_lock);
    // An unknown name gives null.
    return m_objects.value(name);
}

QStringList GenerationState::objectNames() const
{
    if (m_shared)
        return m_shared->objectNames();
    const QMutexLocker locker(&m_lock);
    // The names come in no fixed order, as they are the keys of a hash.
    return m_objects.keys();
}

// The mutex is not recursive, so calling lookUp outside it also lets lookUp ask for another run
// value itself.
QVariant GenerationState::runValue(const QString &key, const std::function<QVariant()> &lookUp)
{
    if (m_shared)
        return m_shared->runValue(key, lookUp);
    {
        const QMutexLocker locker(&m_lock);
        const auto found = m_runValues.constFind(key);
        if (found != m_runValues.constEnd())
            return found.value();
    }
    // Looked up unlocked, as it may read a file; two threads asking at once get equal answers.
    const QVariant value = lookUp();
    const QMutexLocker locker(&m_lock);
    // The first stored answer wins: if another thread has filled the key in the meantime, value
    // returns that one and this thread's own result is dropped.
    return *m_runValues.insert(key, m_runValues.value(key, value));
}

// The merged records are not covered by the mutex, so merges into one state must not overlap. Blog
// ids are united; for the same shop and language the page merged last replaces the product array.
void GenerationState::mergePage(const GenerationState &page)
{
    searchIndexUsed = searchIndexUsed || page.searchIndexUsed;
    blogIds.unite(page.blogIds);
    for (auto shop = page.marketProducts.cbegin(); shop != page.marketProducts.cend(); ++shop) {
        // The reference creates the shop's entry when it is not there yet, so languages from
        // several pages gather under one shop.
        QMap<QString, QString> &languages = marketProducts[shop.key()];
        for (auto language = shop->cbegin(); language != shop->cend(); ++language)
            languages.insert(language.key(), language.value());
    }
}

GenerationContext::GenerationContext(GenerationState *state, const QString &pageName)
    : m_pageName(pageName)
    , m_state(state)
{
}

bool GenerationContext::open(const QString &pagePath, bool withData)
{
    m_pageFile.setFileName(pagePath);
    // home.html gives home_datas.xml. The path has to contain .html, or both files would get the
    // same name.
    m_dataFile.setFileName(QString(pagePath).replace(QLatin1String(".html"), QLatin1String("_datas.xml")));
    if (!m_outputEnabled)
        return false;
    // Page text gathered earlier is dropped, so direct writes count only after open.
    m_pageText.clear();
    if (!openCreatingFolders(m_pageFile)) {
        discardFiles({}, {&m_pageFile});
        return false;
    }
    if (!withData)
        return true;
    if (!m_dataFile.open(kWriteMode)) {
        // A page without its data file is no page: neither stays in the site.
        discardFiles({&m_pageFile}, {&m_dataFile});
        return false;
    }
    // The assignment also discards data lines written before this point. With withData false the
    // data file stays closed, and close leaves out whatever was gathered for it.
    m_dataText = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");
    // Room for the record of a page of some components, so it seldom moves as it grows.
    m_dataText.reserve(32768);
    return true;
}

bool GenerationContext::openHtmlVersion(const QString &path)
{
    m_htmlVersionFile.setFileName(path);
    if (!m_outputEnabled)
        return false;
    if (!openCreatingFolders(m_htmlVersionFile)) {
        discardFiles({}, {&m_htmlVersionFile});
        return false;
    }
    // Text passed to writeHtmlVersion before this call is lost; the file has to be opened first.
    m_htmlVersionText.clear();
    m_htmlVersionText.reserve(32768);
    return true;
}

bool GenerationContext::openCreatingFolders(QFile &file)
{
    // The folders of a run's pages exist after its first page: they are made
    // only when the file does not open without them.
    if (file.open(kWriteMode))
        return true;
    FileSystemUtil::mkpath(file.fileName());
    // If this attempt fails too, its error text is the one that discardFiles reports.
    return file.open(kWriteMode);
}

bool GenerationContext::close()
{
    QList<QFile *> opened;
    QList<QFile *> failed;
    QList<std::pair<QFile *, qint64>> written;
    // Writes one file and sorts it into written or failed; a file that was not opened is skipped,
    // so a page without data or HTML version closes the same way.
    const auto finish = [&](QFile &file, const QByteArray &bytes) {
        if (!file.isOpen())
            return;
        opened.append(&file);
        bool ok = true;
        // A short write is no error yet: the rest is written, or fails with its reason.
        for (qint64 done = 0; ok && done < bytes.size();) {
            // Of ten bytes, a first write that takes six leaves done at 6, and the next one asks
            // for the other four. A count of 0 or -1 ends the loop as a failure; empty text never
            // enters it and succeeds.
            const qint64 count = file.write(bytes.constData() + done, bytes.size() - done);
            ok = count > 0;
            done += qMax(count, qint64(0));
        }
        // flush stands first so that it also runs after a failed write.
        ok = file.flush() && ok;
        // Opened truncated and written straight on: its size is where it stands.
        const qint64 size = file.pos();
        // Closing can bring up a late error, so it is checked as well. A file that failed before
        // is left open, because closing would reset the error text still needed for the report.
        if (ok) {
            file.close();
            ok = file.error() == QFileDevice::NoError;
        }
        if (!ok)
            failed.append(&file);
        else
            written.append({&file, size});
    };

    // Page and data text go out with the line ends they already have; only the HTML version gets
    // its line feeds expanded.
    finish(m_pageFile, m_pageText.toUtf8());
    m_pageText.clear();
    finish(m_dataFile, m_dataText.toUtf8());
    finish(m_htmlVersionFile, utf8WithCrLf(m_htmlVersionText));
    if (failed.isEmpty()) {
        // Sizes are noted only when all opened files succeeded, so none is recorded for a file
        // that is then deleted.
        if (ProjectGeneration *generation = getProjectGeneration()) {
            for (const auto &[file, size] : written)
                generation->noteWrittenSize(siteName(file->fileName()), size);
        }
        return true;
    }

    if (ProjectGeneration *generation = getProjectGeneration()) {
        // The report has to come before discardFiles, which closes the files and with that resets
        // their error text.
        for (QFile *file : std::as_const(failed)) {
            generation->tellConsole(
                QCoreApplication::translate("ProjectGeneration", "error building %1").arg(siteName(file->fileName())));
            reportWriteFailure(*file);
        }
    }
    // The page's files stand together: a page whose data file or HTML version
    // is cut must be made again whole.
    discardFiles(opened, {});
    return false;
}

// Without a run the created files are still closed and deleted, only the messages are left out.
// Files that did not open are reported but not removed from the disk.
void GenerationContext::discardFiles(const QList<QFile *> &created, const QList<QFile *> &notOpened)
{
    ProjectGeneration *generation = getProjectGeneration();
    for (QFile *file : created) {
        // Some platforms refuse to delete a file that is still open.
        file->close();
        QFile::remove(file->fileName());
        if (generation)
            generation->notifyFileFailed(siteName(file->fileName()));
    }
    for (const QFile *file : notOpened) {
        if (generation) {
            reportWriteFailure(*file);
            generation->notifyFileFailed(siteName(file->fileName()));
        }
    }
}

void GenerationContext::reportWriteFailure(const QFile &file)
{
    if (ProjectGeneration *generation = getProjectGeneration())
        generation->notePageFailed(m_pageName, siteName(file.fileName()), file.errorString());
}

// With a root of /out/, the path /out/shop/a.html becomes shop/a.html. A path outside the root, or
// any path without a run, is returned whole.
QString GenerationContext::siteName(const QString &path) const
{
    const ProjectGeneration *generation = getProjectGeneration();
    const QString root = generation ? generation->getOutputPath(QString()) : QString();
    if (!root.isEmpty() && path.startsWith(root))
        return path.mid(root.size());
    return path;
}

// Each switch to buffered mode starts with an empty buffer. Switching back does not move the
// buffer into the page: its text stays in getPageBuffer until it is fetched there.
void GenerationContext::setDirectWrite(bool direct)
{
    m_directWrite = direct;
    if (!direct) {
        m_pageBuffer.clear();
        m_pageBuffer.reserve(80000);
    }
}

void GenerationContext::appendPageText(QStringView text)
{
    // Page text of a site without a Flash-version page is dropped.
    if (m_pageFile.isOpen())
        m_pageText += text;
}

void GenerationContext::writeLine(const QString &line)
{
    if (!m_outputEnabled)
        return;
    // In direct mode the line is dropped when the page file is not open; in buffered mode it is
    // kept regardless.
    if (m_directWrite && !m_pageFile.isOpen())
        return;
    QString &target = m_directWrite ? m_pageText : m_pageBuffer;
    target += line;
    // The CR LF is added here because close writes the page text without changing its line ends.
    target += QLatin1String("\r\n");
}

void GenerationContext::write(const QString &text)
{
    if (!m_outputEnabled)
        return;
    if (!m_directWrite) {
        m_pageBuffer += text;
        return;
    }
    appendPageText(text);
}

void GenerationContext::writeChar(char c)
{
    if (!m_outputEnabled)
        return;
    // The byte is taken as one Latin-1 character, so a character of several UTF-8 bytes cannot be
    // passed through here piece by piece.
    const QChar character = QLatin1Char(c);
    if (!m_directWrite) {
        m_pageBuffer += character;
        return;
    }
    appendPageText(QStringView(&character, 1));
}

void GenerationContext::writeComment(const QString &text)
{
    writeLine(QLatin1String("<!-- ") + text + QLatin1String(" -->"));
}

// The line is added as it stands, without encoding, so the caller passes finished XML.
void GenerationContext::writeDataLine(const QString &line)
{
    if (!m_outputEnabled)
        return;
    m_dataText += line;
    m_dataText += QLatin1Char('\n');
}

void GenerationContext::compressData()
{
    // Works on the whole record gathered so far; lines added afterwards stay as written.
    m_dataText = compressText(m_dataText);
}

void GenerationContext::writeHtmlVersion(const QString &text)
{
    if (m_outputEnabled)
        m_htmlVersionText += text;
}

void GenerationContext::replaceInHtmlVersion(const QString &before, const QString &after)
{
    // Only text already gathered is searched, and every occurrence in it is replaced; what is
    // written later keeps the old text.
    if (m_outputEnabled)
        m_htmlVersionText.replace(before, after, Qt::CaseSensitive);
}

// Neither tests m_outputEnabled nor encodes valueText: the callers test the switch first, and
// writeString does the encoding.
void GenerationContext::writeValueLine(const QString &name, QStringView valueText)
{
    // The same line as VersionedData::valueLine, appended in place: adding a concatenation
    // reserves the exact size, so every line would move the whole record.
    appendPieces(m_dataText, {u"<", name, u" v=\"", valueText, u"\"/>\n"});
}

void GenerationContext::writeString(const QString &name, const QString &value)
{
    if (m_outputEnabled)
        writeValueLine(name, encodeHtmlEntities(value, false));
}

void GenerationContext::writeEncodedString(const QString &name, const QString &encodedValue)
{
    if (m_outputEnabled)
        writeValueLine(name, encodedValue);
}

void GenerationContext::writeInt(const QString &name, int value)
{
    // The longest 32-bit value, -2147483648, has eleven characters and fits.
    char16_t digits[12];
    if (m_outputEnabled)
        writeValueLine(name, decimalText(value, digits));
}

void GenerationContext::writeBool(const QString &name, bool value)
{
    if (m_outputEnabled)
        writeValueLine(name, value ? u"1" : u"0");
}

void GenerationContext::writeReal(const QString &name, double value)
{
    // %g keeps six significant digits: 0.5 stays 0.5, while 1234567 becomes 1.23457e+06.
    if (m_outputEnabled)
        writeValueLine(name, QString::asprintf("%g", value));
}

void GenerationContext::writeColor(const QString &name, const VrenkColor &color)
{
    if (!m_outputEnabled)
        return;
    if (color.isDynamic()) {
        // An invalid dynamic colour still gets its line, with an empty value.
        writeValueLine(name, color.isValid() ? color.toString() : QString());
        return;
    }
    // A plain colour's hex digits in place, as VrenkColor::toString gives them: every block
    // writes several colours.
    char16_t digits[8];
    writeValueLine(name, hexColorText(color.plainColor(), true, digits));
}

void GenerationContext::writeImage(const QString &name, const ImageReference &image)
{
    // The address passes through writeString, so its special characters are encoded; with output
    // disabled getUrl is not called at all.
    if (m_outputEnabled)
        writeString(name, image.getUrl(this, true, false));
}

void GenerationContext::writeHyperLink(const QString &name, const HyperLink *link)
{
    // A null or undefined link leaves no line in the record, unlike an empty string, which is
    // written with an empty value.
    if (m_outputEnabled && link && link->isDefined())
        writeDataLine(link->toFlashXml(this, name, getProject()));
}

void GenerationContext::writePoint(const QString &name, const QPointF &point)
{
    if (!m_outputEnabled)
        return;
    // Halves go upwards, negative ones included. Appended piece by piece: every block of every
    // page writes a few of these.
    appendPieces(m_dataText, {u"<", name, u" class='DvPoint'>\n"});
    // 2.5 becomes floor(3.0) = 3 and -2.5 becomes floor(-2.0) = -2.
    writeInt(QStringLiteral("x"), qFloor(point.x() + 0.5));
    writeInt(QStringLiteral("y"), qFloor(point.y() + 0.5));
    appendPieces(m_dataText, {u"</", name, u">\n"});
}

void GenerationContext::writeRect(const QString &name, const QRect &rect)
{
    if (!m_outputEnabled)
        return;
    writeDataLine(QLatin1Char('<') + name + QLatin1String(" class='DvRectangle'>"));
    writeInt(QStringLiteral("x"), rect.left());
    writeInt(QStringLiteral("y"), rect.top());
    // lx and ly are sizes, not the far corner: a rectangle at x 10 with width 100 gives 100,
    // although its right() is 109.
    writeInt(QStringLiteral("lx"), rect.width());
    writeInt(QStringLiteral("ly"), rect.height());
    writeDataLine(QLatin1String("</") + name + QLatin1Char('>'));
}

void GenerationContext::writeGradient(const QString &name, const GradientValue &gradient)
{
    if (!m_outputEnabled)
        return;
    // The opening and closing pieces enclose the nested points and colours, so the order of these
    // calls is the structure of the record. Both colours are written even when has_gradient is
    // false.
    appendPieces(m_dataText, {u"<", name, u" class='DvGradient'>\n"});
    writePoint(QStringLiteral("pt1"), gradient.pt1);
    writePoint(QStringLiteral("pt2"), gradient.pt2);
    writeColor(QStringLiteral("col1"), gradient.col1);
    writeColor(QStringLiteral("col2"), gradient.col2);
    writeBool(QStringLiteral("has_gradient"), gradient.has_gradient);
    appendPieces(m_dataText, {u"</", name, u">\n"});
}

void GenerationContext::writeStringList(const QString &name, const QStringList &list)
{
    if (!m_outputEnabled || list.isEmpty())
        return;
    // The comma separates the items, so commas inside them give way: the items "a,b" and "c" are
    // written as a_b,c. The copy leaves the caller's list unchanged.
    QStringList items = list;
    for (QString &item : items)
        item.replace(QLatin1Char(','), QLatin1Char('_'));
    writeDataLine(VersionedData::valueLine(name, items.join(QLatin1Char(','))));
}

void GenerationContext::writeAsciiValue(const QString &name, const char *value)
{
    if (m_outputEnabled)
        writeDataLine(VersionedData::valueLine(name, QString::fromLatin1(value)));
}

void GenerationContext::writeTranslatedString(const QString &name, const QString &context,
                                              const QString &sourceText)
{
    if (!m_outputEnabled)
        return;
    // The bytes are needed twice, for the call and for the comparison after it. An é is C3 A9 in
    // UTF-8; handed back untranslated it reads as two Latin-1 characters, which is how the missing
    // translation is recognised.
    const QByteArray contextBytes = context.toUtf8();
    const QByteArray sourceBytes = sourceText.toUtf8();
    QString text =
        Translations::translateInLanguage(contextBytes.constData(), sourceBytes.constData(), m_contentLanguage);
    // The lookup hands an untranslated text back byte for byte; the source
    // text itself keeps its accents.
    if (text == QString::fromLatin1(sourceBytes))
        text = sourceText;
    writeString(name, text);
}

void GenerationContext::requireFeature(const QString &key)
{
    // Only the keys carry meaning; getFeatures returns them sorted, not in the order they were
    // required.
    if (!m_features.contains(key))
        m_features.insert(key, true);
}

// The content language, which writeTranslatedString uses, is separate and set by
// setContentLanguage.
void GenerationContext::setLanguages(const QString &dataLanguage, const QString &passLanguage)
{
    m_dataLanguage = dataLanguage;
    m_passLanguage = passLanguage;
}

QVariant GenerationContext::runValue(const QString &key, const std::function<QVariant()> &lookUp) const
{
    return m_state ? m_state->runValue(key, lookUp) : lookUp();
}

// The lookups below build on this one: without a state or a run they give null, and isPreview
// gives false, so callers have to check the pointers.
ProjectGeneration *GenerationContext::getProjectGeneration() const
{
    return m_state ? m_state->getProjectGeneration() : nullptr;
}

bool GenerationContext::isPreview() const
{
    const ProjectGeneration *generation = getProjectGeneration();
    return generation && generation->isPreview();
}

WebProject *GenerationContext::getProject() const
{
    const ProjectGeneration *generation = getProjectGeneration();
    return generation ? generation->getProject() : nullptr;
}

GenerationRun *GenerationContext::generationRun() const
{
    return getProjectGeneration();
}

PublishedSite *GenerationContext::publishedSite() const
{
    return getProject();
}

MultilanguageSettings *GenerationContext::getMultilanguageSettings() const
{
    WebProject *project = getProject();
    return project ? &project->multilanguage() : nullptr;
}

ProjectContext *GenerationContext::getProjectContext() const
{
    WebProject *project = getProject();
    return project ? &project->projectContext() : nullptr;
}

void GenerationContext::addUniqueString(const QString &text)
{
    // Strings keep the order of their first addition, and Home and home count as two.
    if (!m_stringList.contains(text, Qt::CaseSensitive))
        m_stringList.append(text);
}

// A placement made here is valid until invalidate is called, while a default one starts invalid.
// The component is only pointed to, never deleted here.
ComponentPlacement::ComponentPlacement(ComponentDataBase *component, const QRect &placedRect, int z)
    : rect(placedRect)
    , m_valid(true)
    , m_component(component)
    , m_z(z)
{
}

QString getCssPositionStyle(const QRect &rect)
{
    // Built in one allocation, its numbers too: every block of every page writes it.
    char16_t left[12];
    // Each number has its own buffer because all four are needed together in the one append below.
    // A rectangle at 10, 20 of size 100 by 50 gives left:10px;top:20px;width:100px;height:50px;
    char16_t top[12];
    char16_t width[12];
    char16_t height[12];
    QString style;
    appendPieces(style, {u"left:", decimalText(rect.left(), left), u"px;top:", decimalText(rect.top(), top), u"px;width:",
                         decimalText(rect.width(), width), u"px;height:", decimalText(rect.height(), height), u"px;"});
    return style;
}

