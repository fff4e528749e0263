#pragma once

#include "references/GenerationPass.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class ComponentDataBase;
class GradientValue;
class HyperLink;
class ImageReference;
class MultilanguageSettings;
class ProjectContext;
class ProjectGeneration;
class VrenkColor;
class WebProject;

// An object that a generation run keeps under its name until the run ends.
class NamedObject
{
public:
    explicit NamedObject(const QString &name)
        : m_name(name)
    {
    }
    virtual ~NamedObject() = default;

    NamedObject(const NamedObject &) = delete;
    NamedObject &operator=(const NamedObject &) = delete;

    const QString &name() const { return m_name; }

private:
    QString m_name;
};

// Records shared by every page context of one generation run.
class GenerationState
{
public:
    // With a shared state, the state of one page written beside others: the run's objects and
    // answers are the shared state's, what the page records is merged into it afterwards.
    explicit GenerationState(ProjectGeneration *generation, GenerationState *shared = nullptr);
    ~GenerationState();

    GenerationState(const GenerationState &) = delete;
    GenerationState &operator=(const GenerationState &) = delete;

    ProjectGeneration *getProjectGeneration() const { return m_generation; }

    // Takes ownership; an object already registered under the same name is deleted.
    void registerObject(NamedObject *object);
    NamedObject *findObject(const QString &name) const;
    QStringList objectNames() const;

    // Set by the site search field whenever it writes itself.
    bool searchIndexUsed = false;
    // The blogs the site's pages show: the blog script takes comments for these only.
    QSet<QString> blogIds;
    // What the shops of the site's pages sell, as the order form reads it: per shop id, then per
    // message language, a PHP array of the products.
    QMap<QString, QMap<QString, QString>> marketProducts;

    // An answer that holds for the whole run (a setting, a fact about a source
    // picture), looked up the first time it is asked for under that key.
    QVariant runValue(const QString &key, const std::function<QVariant()> &lookUp);

    // Takes what a page's own state recorded, as if the page had recorded it here.
    void mergePage(const GenerationState &page);

private:
    GenerationState *m_shared = nullptr;
    // Pages on several threads ask for the same objects and answers.
    mutable QMutex m_lock;
    QHash<QString, NamedObject *> m_objects;
    QHash<QString, QVariant> m_runValues;
    ProjectGeneration *m_generation = nullptr;
};

// The writer through which one page is generated in one language: the page of
// the Flash version, its data file and the HTML version, all UTF-8.
class GenerationContext : public GenerationPass
{
public:
    GenerationContext(GenerationState *state, const QString &pageName);

    GenerationContext(const GenerationContext &) = delete;
    GenerationContext &operator=(const GenerationContext &) = delete;

    bool open(const QString &pagePath, bool withData);
    bool openHtmlVersion(const QString &path);
    // Writes the data file and the HTML version and closes the three files. A
    // file that could not be written whole is reported, and the page's files
    // are deleted and taken out of the run, so that the next run makes them again.
    bool close();

    bool isOutputEnabled() const override { return m_outputEnabled; }
    void setOutputEnabled(bool enabled) { m_outputEnabled = enabled; }

    // Buffered mode collects the page text until the page generator writes it.
    void setDirectWrite(bool direct);
    QString &getPageBuffer() { return m_pageBuffer; }
    void writeLine(const QString &line);
    void write(const QString &text) override;
    void writeChar(char c);
    void writeComment(const QString &text);

    void writeDataLine(const QString &line);
    void compressData();
    QString &getDataText() { return m_dataText; }

    void writeHtmlVersion(const QString &text);
    void replaceInHtmlVersion(const QString &before, const QString &after);
    const QString &getHtmlVersionText() const { return m_htmlVersionText; }

    // Value lines of the data file.
    void writeString(const QString &name, const QString &value);
    // A value already given its entity references, as writeString gives them.
    void writeEncodedString(const QString &name, const QString &encodedValue);
    void writeInt(const QString &name, int value);
    void writeBool(const QString &name, bool value);
    void writeReal(const QString &name, double value);
    void writeColor(const QString &name, const VrenkColor &color);
    void writeImage(const QString &name, const ImageReference &image);
    void writeHyperLink(const QString &name, const HyperLink *link);
    void writePoint(const QString &name, const QPointF &point);
    void writeRect(const QString &name, const QRect &rect);
    void writeGradient(const QString &name, const GradientValue &gradient);
    void writeStringList(const QString &name, const QStringList &list);
    void writeAsciiValue(const QString &name, const char *value);
    void writeTranslatedString(const QString &name, const QString &context, const QString &sourceText);

    // The page's hidden text block; kept also while output is disabled.
    void addHiddenText(const QString &text) { m_hiddenText += text; }
    QString &getHiddenText() { return m_hiddenText; }
    QString &getHtmlVersionOnload() { return m_htmlVersionOnload; }
    QString &getHtmlVersionStyles() { return m_htmlVersionStyles; }

    void requireFeature(const QString &key);
    bool hasFeature(const QString &key) const { return m_features.contains(key); }
    QStringList getFeatures() const { return m_features.keys(); }

    void setPasswordProtected(bool passwordProtected) { m_passwordProtected = passwordProtected; }
    bool isPasswordProtected() const { return m_passwordProtected; }

    void setOrigin(const QPoint &origin) { m_origin = origin; }
    QPoint &getOrigin() { return m_origin; }

    void setLanguages(const QString &dataLanguage, const QString &passLanguage);
    QString getDataLanguage() const override { return m_dataLanguage; }
    QString getPassLanguage() const override { return m_passLanguage; }
    QString getContentLanguage() const { return m_contentLanguage; }
    void setContentLanguage(const QString &language) { m_contentLanguage = language; }

    const QString &getPageName() const override { return m_pageName; }

    GenerationState *getState() const { return m_state; }
    // The run's answer under that key (GenerationState::runValue); looked up each time without a state.
    QVariant runValue(const QString &key, const std::function<QVariant()> &lookUp) const;
    ProjectGeneration *getProjectGeneration() const;
    bool isPreview() const override;
    WebProject *getProject() const;
    GenerationRun *generationRun() const override;
    PublishedSite *publishedSite() const override;
    MultilanguageSettings *getMultilanguageSettings() const;
    ProjectContext *getProjectContext() const;

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    void addUniqueString(const QString &text);
    QStringList &getStringList() { return m_stringList; }

private:
    void appendPageText(QStringView text);
    bool openCreatingFolders(QFile &file);
    void writeValueLine(const QString &name, QStringView valueText);
    // Closes and deletes the files created, and takes them and those that did
    // not open out of the run.
    void discardFiles(const QList<QFile *> &created, const QList<QFile *> &notOpened);
    // Tells the run which file of the page could not be written, and why.
    void reportWriteFailure(const QFile &file);
    QString siteName(const QString &path) const;

    int m_tag = 0;
    QString m_pageName;
    QString m_dataLanguage;
    QString m_passLanguage;
    QString m_contentLanguage;
    bool m_outputEnabled = true;
    QPoint m_origin;
    QFile m_pageFile;
    QFile m_dataFile;
    QFile m_htmlVersionFile;
    GenerationState *m_state = nullptr;
    QStringList m_stringList;
    bool m_directWrite = true;
    QString m_hiddenText;
    QString m_pageBuffer;
    // What the page file receives, converted and written once when it closes.
    QString m_pageText;
    QString m_dataText;
    QString m_htmlVersionText;
    QString m_htmlVersionOnload;
    bool m_passwordProtected = false;
    QMap<QString, bool> m_features;
    QString m_htmlVersionStyles;
};

// Where the page generator places one component and at which depth it stacks it.
class ComponentPlacement
{
public:
    ComponentPlacement() = default;
    ComponentPlacement(ComponentDataBase *component, const QRect &rect, int z);

    QRect rect;

    ComponentDataBase *getComponent() const { return m_component; }
    void setComponent(ComponentDataBase *component) { m_component = component; }
    int getZ() const { return m_z; }
    void setZ(int z) { m_z = z; }
    bool isValid() const { return m_valid; }
    void invalidate() { m_valid = false; }

private:
    bool m_valid = false;
    ComponentDataBase *m_component = nullptr;
    int m_z = 0;
};

// "left:…px;top:…px;width:…px;height:…px;" of a rectangle.
QString getCssPositionStyle(const QRect &rect);
