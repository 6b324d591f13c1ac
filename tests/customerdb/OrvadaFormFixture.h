// Orvada started in the test's process as its InitInstance starts it, on a customer database of
// the test's making, with every message box answered by a script.
#pragma once

#include "CustomerDataFolder.h"
#include "customerdb/OrvadaApp.h"
#include "customerdb/OrvadaView.h"
#include "resources/orvada/resource.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/runtimefolder.h"

#include <gtest/gtest.h>

class OrvadaFormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // InitInstance; the message boxes of the start-up must have been scripted before.
    void Start();
    void Click(int nID);
    // The button's notification straight to the view, past a disabled button (its handler's guard).
    void Command(int nID);
    CString Text(int nID) const;
    BOOL Enabled(int nID) const;
    // The four navigation buttons as "1" (enabled) or "0", in the order first, next, previous, last.
    std::string Navigation() const;
    std::optional<std::string> DatabaseState() const { return m_data.ReadFile("SicherungOKDatenbank.dat"); }

    CTestRuntimeFolder m_runtime;   // the mutex and the published windows of this test alone
    CustomerDataFolder m_data;
    CTestScript m_script;
    orvada::COrvadaApp m_app;
    CFrameWnd* m_pFrame = nullptr;
    orvada::COrvadaView* m_pView = nullptr;
};
