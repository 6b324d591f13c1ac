// The tests that look at real X windows: their program starts its own X server (Xvfb) when
// one is installed and runs Qt on it; without one these tests are skipped.
#pragma once

#include <cstdint>
#include <vector>

class QWidget;

bool XDisplayRunning();

// A property of a widget's X window as 32-bit items (empty when the window has none).
std::vector<uint32_t> XWindowProperty(QWidget* pWindow, const char* pszName);
