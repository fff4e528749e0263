// Repainting a page of 500 text components on the canvas, in repaints per second, next to
// the same page of plain test components painted in the same run.
#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "app/ProgramServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cstdio>

// The baseline: a component that fills its rectangle with one colour.
class PlainModule : public WysiwygModuleGeneric
{
public:
    void paint(QPainter *painter) override
    {
        // The painter works in the component's own coordinates, so the fill starts at (0, 0)
        // wherever the component sits.
        painter->fillRect(QRect(QPoint(0, 0), getComponentData()->geometry.size), QColor(0, 0, 255));
    }
    QStringList getInspectorNames() override { return {}; }
    QString getInspectorTitle() const override { return QStringLiteral("Plain"); }
};

// Ties the baseline into the canvas: createModule supplies the PlainModule, whose paint takes its
// size from the geometry set in main.
class BenchPlainData : public ComponentDataBase
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<BenchPlainData>(other); }
    WysiwygModuleGeneric *createModule() override { return new PlainModule; }
};
XML_MAPPING_REGISTER_CLASS(BenchPlainData)

namespace {

// Counts whole renders until 2 seconds and at least 5 frames have passed. At 300 ms a frame it
// stops after 7 frames and 2100 ms, which is 3.3 per second.
double repaintsPerSecond(WysiwygScene *scene)
{
    QImage target(1200, 2600, QImage::Format_ARGB32_Premultiplied);
    const QRectF area(0, 0, 1200, 2600);
    // One untimed render first, so that work done only on the first paint stays out of the rate.
    QPainter warm(&target);
    scene->render(&warm, QRectF(target.rect()), area);
    // An image takes one active painter at a time, so this one must end before the loop opens its
    // own.
    warm.end();
    int frames = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 2000 || frames < 5) {
        QPainter painter(&target);
        scene->render(&painter, QRectF(target.rect()), area);
        ++frames;
    }
    return frames * 1000.0 / double(timer.elapsed());
}

} // namespace

int main(int argc, char *argv[])
{
    installProgramServices();
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = 500;

    QWidget window;
    auto *view = new WysiwygTessalineView(&window);
    view->setupView(&window);
    WysiwygScene *texts = view->getSiteScene();
    for (int i = 0; i < count; ++i) {
        auto *text = new VrenkDataText;
        text->geometry.size = QSize(220, 90);
        // A single arg() replaces only the lowest-numbered marker, here %1. The %20 in the font
        // name also reads as a marker, so a second arg() would overwrite it.
        text->getLanguageData(QString())->text =
            QStringLiteral("<vrenk_text_02><a=left f=Arial s=10 c=#000000 y=0 b=0 i=0 u=0 >Text number %1, a few "
                           "words that wrap over two or three lines <a=left f=Arial s=10 c=#000000 y=0 b=1 i=0 u=0 "
                           ">with some bold</a>&#10;<a=center f=Times%20New%20Roman s=12 c=#aa0000 y=0 b=0 i=1 u=0 "
                           ">and a second paragraph")
                .arg(i);
        // Five columns and 100 overlapping rows: component 499 sits at (930, 2485) and ends at
        // (1150, 2575), still inside the 1200 x 2600 area rendered.
        const QPoint pos(10 + (i % 5) * 230, 10 + (i / 5) * 25);
        texts->insertComponent(text, QStringLiteral("Add"), &pos, false);
    }
    const double textRate = repaintsPerSecond(texts);

    WysiwygScene probes;
    for (int i = 0; i < count; ++i) {
        auto *probe = new BenchPlainData;
        probe->geometry.size = QSize(220, 90);
        // The same grid and size as the texts, so the two rates differ by what is painted, not by
        // the layout.
        const QPoint pos(10 + (i % 5) * 230, 10 + (i / 5) * 25);
        probes.insertComponent(probe, QStringLiteral("Add"), &pos, false);
    }
    const double probeRate = repaintsPerSecond(&probes);

    std::printf("%d text components: %.1f repaints/s\n", count, textRate);
    std::printf("%d plain test components: %.1f repaints/s\n", count, probeRate);
    // 30 text repaints against 120 plain ones print 0.250; a lower ratio means costlier text.
    std::printf("ratio text / plain: %.3f\n", probeRate > 0 ? textRate / probeRate : 0.0);
    return 0;
}
