// One component inserted on a full page of 100, 400 and 1,600 components (no free room: the
// new one goes below them all), median of several insertions; next to it the free-room search
// alone and the exhaustive search it replaced, on the same page, and whether both chose the
// same place.
//
// bench_Insertion [--runs N] [COMPONENTS...]   (defaults: 15 runs, 100 400 1600)
#include "BenchFigures.h"

#include "support/ExhaustiveFreePlace.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "app/ProgramServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

// A component that fills its rectangle with one colour.
class InsertedModule : public WysiwygModuleGeneric
{
public:
    void paint(QPainter *painter) override
    {
        painter->fillRect(QRect(QPoint(0, 0), getComponentData()->geometry.size), QColor(0, 0, 255));
    }
    QStringList getInspectorNames() override { return {}; }
    QString getInspectorTitle() const override { return QStringLiteral("Inserted"); }
};

class BenchInsertedData : public ComponentDataBase
{
public:
    BenchInsertedData() { geometry.size = QSize(150, 60); }
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<BenchInsertedData>(other); }
    WysiwygModuleGeneric *createModule() override { return new InsertedModule; }
};
XML_MAPPING_REGISTER_CLASS(BenchInsertedData)

namespace {

using bench::median;

const double targetMs = 50.0;

// Rows of components of varied widths and heights across the page, closer to each other than
// the gap a new one keeps: the page has no free room.
void fillPage(WysiwygScene *scene, int count)
{
    QRandomGenerator random(7);
    // A page 1,000 wide, as the sites' pages commonly are; it grows with its content.
    scene->setSceneRect(0, 0, 1020, 1000);
    const QRectF page = scene->pageRect();
    int y = 10;
    int placed = 0;
    while (placed < count) {
        const int height = int(random.bounded(30, 90));
        int x = 10 + int(random.bounded(0, 10));
        while (x < page.width() - 40 && placed < count) {
            const int width = std::min(int(random.bounded(40, 220)), int(page.width()) - 10 - x);
            auto *data = new BenchInsertedData;
            data->geometry.size = QSize(width, height - int(random.bounded(0, 10)));
            const QPoint pos(x, y + int(random.bounded(0, 5)));
            scene->insertComponent(data, QStringLiteral("Add"), &pos, false);
            delete data;
            x += width + int(random.bounded(0, 15));
            ++placed;
        }
        y += height + int(random.bounded(0, 15));
        if (y + 200 > scene->pageRect().bottom())
            scene->setSceneRect(scene->sceneRect().adjusted(0, 0, 0, 2000));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    installProgramServices();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 15;
    QList<int> sizes;
    const QStringList arguments = app.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--runs") && i + 1 < arguments.size())
            runs = qMax(1, arguments.at(++i).toInt());
        else if (arguments.at(i).toInt() > 0)
            sizes << arguments.at(i).toInt();
    }
    if (sizes.isEmpty())
        sizes = {100, 400, 1600};

    bool ok = true;
    for (int count : std::as_const(sizes)) {
        QWidget window;
        window.resize(1280, 900);
        auto *view = new WysiwygTessalineView(&window);
        view->setupView(&window);
        view->resize(1280, 900);
        window.show();
        QCoreApplication::processEvents();
        WysiwygScene *scene = view->getSiteScene();
        fillPage(scene, count);
        QCoreApplication::processEvents();

        QVector<double> insertions;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            WysiwygComponent *item = scene->addNewElement(QStringLiteral("BenchInsertedData"), QString());
            insertions << double(timer.nsecsElapsed()) / 1e6;
            if (!item) {
                std::fprintf(stderr, "the component was not inserted\n");
                return 1;
            }
            scene->undoStack.undo();
        }

        const QList<QRectF> taken = scene->componentOutlines(nullptr);
        // The part of the page in the view, as the insertion takes it.
        QRectF near;
        if (WysiwygView *shown = scene->getView())
            near = shown->mapToScene(shown->viewport()->rect()).boundingRect().intersected(scene->pageRect());
        const QSizeF size(150, 60);
        QVector<double> searches;
        QVector<double> exhaustive;
        bool same = true;
        for (int i = 0; i < runs; ++i) {
            bool found = false;
            bool foundBefore = false;
            QElapsedTimer timer;
            timer.start();
            const QPoint place = WysiwygScene::freePlaceAmong(taken, scene->pageRect(), size, near, &found);
            searches << double(timer.nsecsElapsed()) / 1e6;
            timer.restart();
            const QPoint before = exhaustiveFreePlace(taken, scene->pageRect(), size, near, &foundBefore);
            exhaustive << double(timer.nsecsElapsed()) / 1e6;
            same = same && place == before && found == foundBefore;
        }
        const double insertionMs = median(insertions);
        const double searchMs = median(searches);
        const double exhaustiveMs = median(exhaustive);
        const bool met = same && insertionMs <= targetMs;
        std::printf("page of %d components: one insertion %.2f ms (runs %d); free-room search %.3f ms, the exhaustive "
                    "search %.2f ms (%.0fx), same place: %s; target <= %.0f ms: %s\n",
                    count, insertionMs, runs, searchMs, exhaustiveMs, searchMs > 0 ? exhaustiveMs / searchMs : 0.0,
                    same ? "yes" : "NO", targetMs, met ? "ok" : "NOT MET");
        std::fflush(stdout);
        ok = ok && met;
    }
    return ok ? 0 : 1;
}
