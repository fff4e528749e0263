#pragma once

// A small site for the tests of the shared value types: an HTML site in the
// languages en (first) and de, with the home page Home.wpml, a page
// Contact.wpml and a template Model.wtml, and a generation run over it.

#include "publishing/PublicationRequest.h"
#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"

#include <QFile>
#include <QStringList>

struct SiteFixture
{
    WebProject project;
    PublicationRequest request;
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation{nullptr, request, &status};
    GenerationState state{&generation};

    explicit SiteFixture(int renderings = 1)
    {
        // 1: HTML only; 2: Flash only; 3: Flash with an HTML version.
        project.generalSettings().setHasWebRenderingFlash(renderings != 1);
        project.generalSettings().setHasMobileVersion(renderings == 3);
        project.multilanguage().setMultilanguage(true);
        project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("de")});
        project.projectContext().setHomePage(QStringLiteral("Home.wpml"));
        for (const char *name : {"Home.wpml", "Contact.wpml", "Model.wtml"})
            addPage(QString::fromLatin1(name));
        request.project = &project;
    }

    WebPageData *addPage(const QString &name)
    {
        auto *page = new WebPageData(&project, name);
        project.pageCache()->insert(name, page);
        return page;
    }
};

// Compares two texts line by line and names the first line that differs.
inline QString firstDifference(const QString &actual, const QString &expected)
{
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        const QString left = i < a.size() ? a.at(i) : QStringLiteral("<none>");
        const QString right = i < e.size() ? e.at(i) : QStringLiteral("<none>");
        if (left != right)
            return QStringLiteral("line %1 differs:\n  written: %2\n expected: %3").arg(i + 1).arg(left, right);
    }
    return QString();
}

inline QString readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// One of the test's data files as text.
inline QString testDataText(const QString &name)
{
    return readTextFile(QStringLiteral(QV_TEST_DATA "/") + name);
}

#define QV_COMPARE_TEXT(actual, expected)                                                                    \
    do {                                                                                                     \
        const QString difference = firstDifference((actual), (expected));                                    \
        if (!difference.isEmpty())                                                                           \
            QFAIL(qPrintable(difference));                                                                   \
    } while (false)
