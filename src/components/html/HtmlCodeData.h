#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"
#include "values/HyperLink.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

class SiteVisitor;

// What the user writes into a custom HTML block: the code, whether it is output, and one file
// link per project-file token of the code.
class HtmlCodeData : public XmlMapping
{
public:
    HtmlCodeData();
    ~HtmlCodeData() override;

    // Start of every project-file token: the prefix, "[", the file's key and "]".
    static const QString internalUrlToken;
    // Finds the tokens; capture 1 is the file's key, which holds no ")" and ends at the first "]".
    static const QRegularExpression internalUrlPattern;
    // What validation writes where a token no longer names an attached file; it is no token.
    static const QString invalidMarker;
    // The same marker as it reads in older code, whose prefix was turned into the current one.
    static const QString currentInvalidMarker;

    const QString &code() const { return code_html; }
    void setCode(const QString &code) { code_html = code; }
    bool isActive() const { return active; }
    void setActive(bool on) { active = on; }
    const XmlMappingVector<HyperLink> &attachedFiles() const { return attached_files; }
    // For the sheet's bindings.
    QString *codeField() { return &code_html; }
    bool *activeField() { return &active; }

    void map(XmlMappingStream &stream) override;

    // Replaces by the invalid marker every token whose file is not attached or not in the
    // folder (the project's files folder, ending with "/").
    void validateInternalUrls(const QString &filesPath);
    void clearAttachedFiles();
    void addAttachedFile(const QString &name);
    // Makes the attached files those of the code's tokens, in their order; true when the list changed.
    bool rebuildAttachedFiles();
    void acceptVisitor(SiteVisitor *visitor);

    // The keys of the tokens of a text, in order, repeats kept; each search resumes one
    // character after the previous match's start.
    static QStringList tokenNames(const QString &text);
    // The file a token's key names: keys are compared and attached decoded, as the browser
    // reads them in the attribute they stand in.
    static QString tokenFileName(const QString &name);

private:
    bool isValidToken(const QString &name, const QString &filesPath) const;

    QString code_html;
    XmlMappingVector<HyperLink> attached_files;
    bool active = true;
};
