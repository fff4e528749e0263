// The texts of 200 pages of 12 texts in two languages, each with a link, under the resources'
// index's pass (which does nothing with links) and under a pass that collects linked pages,
// next to converting each text as both passes did before, in the same run.
#include "BenchSite.h"

#include "components/text/LinkVisitFormatter.h"
#include "components/text/VrenkLanguageDataText.h"
#include "model/WebProject.h"
#include "references/SiteVisitor.h"
#include "app/ProgramServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRounds = 7;
constexpr int kLinkPages = 200;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Milliseconds of one call.
double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    installProgramServices();
    QCoreApplication app(argc, argv);
    const QStringList languages{QStringLiteral("en"), QStringLiteral("de")};

    // The texts of the pages, each language's record as the index's pass meets it.
    std::vector<std::unique_ptr<VrenkLanguageDataText>> texts;
    for (int p = 0; p < kLinkPages; ++p) {
        for (int i = 0; i < bench::kTextsPerPage; ++i) {
            for (const QString &code : languages) {
                auto record = std::make_unique<VrenkLanguageDataText>();
                record->lang = code;
                record->text = bench::taggedText(p, i, code);
                texts.push_back(std::move(record));
            }
        }
    }
    // The index's own pass does nothing with links; a pass that collects linked pages does.
    const auto linkPass = [&](int kind, std::vector<double> *converted, std::vector<double> *visited) {
        SiteVisitor visitor(kind);
        visitor.setOwnerName(QStringLiteral("Bench.wpml"));
        for (int round = 0; round < kRounds; ++round) {
            converted->push_back(timed([&] {
                for (const auto &record : texts) {
                    LinkVisitFormatter formatter(record->text, &visitor);
                    formatter.convert();
                }
            }));
            visited->push_back(timed([&] {
                for (const auto &record : texts)
                    record->acceptVisitor(&visitor);
            }));
        }
    };
    std::vector<double> indexConverted;
    std::vector<double> indexVisited;
    linkPass(3, &indexConverted, &indexVisited);
    std::vector<double> pagesConverted;
    std::vector<double> pagesScanned;
    linkPass(9, &pagesConverted, &pagesScanned);

    std::printf("links of %zu texts (%d pages, a link each), median of %d:\n", texts.size(), kLinkPages, kRounds);
    const auto line = [](const char *pass, double converted, double now) {
        std::printf("  %-28s converting each text %8.2f ms, now %8.2f ms  (%.2fx)\n", pass, converted, now,
                    converted > 0 ? now / converted : 0.0);
    };
    line("resources' index (kind 3):", median(indexConverted), median(indexVisited));
    line("linked pages (kind 9), scan:", median(pagesConverted), median(pagesScanned));
    return 0;
}
