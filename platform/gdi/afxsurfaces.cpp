/*
 * Provides the surfaces that device contexts draw on, and the functions that create DCs over them.
 * Each surface hands out a QPainter or nullptr. The null surface never paints. Image and bitmap
 * surfaces open a painter on first use and end it before pixels are read. A widget surface paints
 * only when it is built inside the widget's paint event.
 */
#include "platform/gdi/afxsurfaces_p.h"
#include "platform/gdi/afxdevicecontext_p.h"
#include "platform/gdi/afxgdidata_p.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {
class NullSurface : public AfxSurface {
public:
    QPainter* Painter() override { return nullptr; }
};

// A painter opened on first use and closed before the pixels are read.
class LazyPainterSurface : public AfxSurface {
public:
    ~LazyPainterSurface() override { Flush(); }
    QPainter* Painter() override
    {
        if (!m_painter.isActive()) {
            QImage* image = Target();
            // A missing or null target image, or a failed begin, gives nullptr, and the next call
            // tries again.
            if (!image || image->isNull() || !m_painter.begin(image))
                return nullptr;
        }
        return &m_painter;
    }
    void Flush() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }

protected:
    virtual QImage* Target() = 0;

private:
    QPainter m_painter;
};

class ImageSurface : public LazyPainterSurface {
public:
    explicit ImageSurface(const AFX_DEVICE_DESC& d) : m_image(d.cxPixels, d.cyPixels, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
        // Converts dots per inch to dots per meter with rounding: 96/0.0254 = 3779.5, which gives
        // 3780.
        m_image.setDotsPerMeterX(int(d.nDpiX / 0.0254 + 0.5));
        m_image.setDotsPerMeterY(int(d.nDpiY / 0.0254 + 0.5));
    }
    // The painter ends before the image it paints on goes.
    ~ImageSurface() override { Flush(); }
    QImage Pixels() override
    {
        // The painter is ended first so everything drawn so far is in the image before it is
        // copied.
        Flush();
        return m_image;
    }

protected:
    QImage* Target() override { return &m_image; }

private:
    QImage m_image;
};

class BitmapSurface : public LazyPainterSurface {
public:
    explicit BitmapSurface(std::function<QImage*()> selected) : m_selected(std::move(selected)) {}

protected:
    // The image is looked up each time a painter opens, so it is that of the bitmap selected at
    // that moment.
    QImage* Target() override { return m_selected(); }

private:
    std::function<QImage*()> m_selected;
};

class WidgetSurface : public AfxSurface {
public:
    explicit WidgetSurface(QWidget* w)
    {
        // Qt paints a widget only from inside its paint event.
        if (w && w->testAttribute(Qt::WA_WState_InPaintEvent))
            m_painter.begin(w);
    }
    // Outside a paint event the painter never began, so callers get nullptr and draw nothing.
    QPainter* Painter() override { return m_painter.isActive() ? &m_painter : nullptr; }

private:
    QPainter m_painter;
};
} // namespace

std::unique_ptr<AfxSurface> AfxNullSurface()
{
    return std::make_unique<NullSurface>();
}

std::unique_ptr<AfxSurface> AfxImageSurface(const AFX_DEVICE_DESC& device)
{
    return std::make_unique<ImageSurface>(device);
}

std::unique_ptr<AfxSurface> AfxBitmapSurface(std::function<QImage*()> selectedImage)
{
    return std::make_unique<BitmapSurface>(std::move(selectedImage));
}

std::unique_ptr<AfxSurface> AfxWidgetSurface(QWidget* pWidget)
{
    return std::make_unique<WidgetSurface>(pWidget);
}

HDC AfxCreateDC(const AFX_DEVICE_DESC& device, std::unique_ptr<AfxSurface> surface)
{
    return (new AfxDeviceContext(device, std::move(surface), false))->Handle();
}

HDC AfxCreateMemoryDC(const AFX_DEVICE_DESC& device)
{
    auto* dc = new AfxDeviceContext(device, nullptr, true);
    // The surface is set after construction because its lambda needs the context's pointer. It
    // reads the currently selected bitmap each time it is asked for a target.
    dc->surface = AfxBitmapSurface([dc]() -> QImage* {
        AfxGdiObjectData* bitmap = AfxGdiData(dc->state.hBitmap, true);
        return bitmap ? &bitmap->image : nullptr;
    });
    return dc->Handle();
}

AFX_DEVICE_DESC AfxScreenDevice()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1920x1080 screen is assumed.
    QSize size = screen ? screen->size() : QSize(1920, 1080);
    return AFX_DEVICE_DESC::Screen(size.width(), size.height());
}
