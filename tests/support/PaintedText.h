#pragma once

// A paint device that keeps the texts drawn on it, in order, and nothing else: what a
// component's painting writes, independent of fonts and pixels.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>
#include <QTextItem>

class PaintedText : public QPaintDevice
{
public:
    PaintedText(int width = 400, int height = 300)
        : engine(this)
        , w(width)
        , h(height)
    {
    }

    QStringList texts;

    QPaintEngine *paintEngine() const override { return const_cast<Engine *>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return w;
        case PdmHeight: return h;
        case PdmWidthMM: return w / 4;
        case PdmHeightMM: return h / 4;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(PaintedText *owner)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , owner(owner)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override { owner->texts.append(item.text()); }
        // The base class draws lines as polygons and polygons as lines: one of them must end the loop.
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        Type type() const override { return QPaintEngine::User; }

    private:
        PaintedText *owner;
    };

    Engine engine;
    int w;
    int h;
};
