/*
 * The test program's entry point starts a private Xvfb when it can and runs every test on it
 * through Qt's xcb platform, or on the offscreen platform otherwise. XDisplayRunning reports which
 * case holds. XWindowProperty reads a window property straight from the X server over a connection
 * of its own.
 */
#include "XDisplay.h"
#include "XvfbServer.h"

#include "platform/core/afxlocale.h"
#include "platform/test/driveroot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
bool s_bXDisplay = false;
} // namespace

bool XDisplayRunning()
{
    return s_bXDisplay;
}

std::vector<uint32_t> XWindowProperty(QWidget* pWindow, const char* pszName)
{
    std::vector<uint32_t> items;
    // A null display name makes xcb use DISPLAY, which main set to the Xvfb display.
    xcb_connection_t* pConnection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(pConnection)) {
        xcb_disconnect(pConnection);
        return items;
    }
    xcb_intern_atom_reply_t* pAtom =
        xcb_intern_atom_reply(pConnection, xcb_intern_atom(pConnection, 1, uint16_t(std::strlen(pszName)), pszName), nullptr);
    if (pAtom && pAtom->atom != XCB_ATOM_NONE) {
        const auto window = xcb_window_t(pWindow->winId());
        xcb_get_property_reply_t* pReply = xcb_get_property_reply(
            pConnection, xcb_get_property(pConnection, 0, window, pAtom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
        if (pReply && pReply->format == 32) {
            const auto* pValue = static_cast<const uint32_t*>(xcb_get_property_value(pReply));
            items.assign(pValue, pValue + xcb_get_property_value_length(pReply) / 4);
        }
        free(pReply);
    }
    free(pAtom);
    xcb_disconnect(pConnection);
    return items;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::string display;
    const pid_t xvfb = StartXvfb(display);
    s_bXDisplay = xvfb > 0;
    if (s_bXDisplay) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    int nResult;
    {
        // The QApplication is scoped so Qt shuts down before Xvfb is stopped.
        QApplication app(argc, argv);
        AfxUseCNumericLocale();
        AfxInstallFreshDriveRootPerTest();
        nResult = RUN_ALL_TESTS();
    }
    if (xvfb > 0)
        StopXvfb(xvfb);
    return nResult;
}
