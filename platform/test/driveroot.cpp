/*
 * A GoogleTest listener gives each test its own temporary folder as drive root and exports it
 * through the environment variable so child processes inherit it. When the test ends, the folder
 * is removed and the value the process started with is restored.
 */
#include "platform/test/driveroot.h"

#include "platform/core/afxpath.h"
#include "platform/test/tempfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

class FreshDriveRoot : public ::testing::EmptyTestEventListener {
public:
    FreshDriveRoot()
    {
        // The value from before any test runs, put back after each test.
        if (const char* outer = std::getenv("ZENTAVO_DRIVE_ROOT"))
            m_outer = outer;
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_root = AfxTestMakeTemporaryFolder("zentavo-drive");
        // If the folder cannot be made, the environment and root are left as they were for this
        // test.
        if (m_root.empty())
            return;
        setenv("ZENTAVO_DRIVE_ROOT", m_root.c_str(), 1);
        // The root is set empty only after the variable points at the new folder.
        AfxSetDriveRoot("");
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        AfxSetDriveRoot("");
        if (m_root.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
        // Without an outer value, the variable is removed rather than left pointing at a deleted
        // folder.
        if (m_outer.empty())
            unsetenv("ZENTAVO_DRIVE_ROOT");
        else
            setenv("ZENTAVO_DRIVE_ROOT", m_outer.c_str(), 1);
        m_root.clear();
    }

    std::string m_root;
    std::string m_outer;
};

FreshDriveRoot* g_listener = nullptr;

} // namespace

void AfxInstallFreshDriveRootPerTest()
{
    // Repeated calls register the listener only once.
    if (g_listener)
        return;
    g_listener = new FreshDriveRoot;
    ::testing::UnitTest::GetInstance()->listeners().Append(g_listener); // owned by GoogleTest
}

std::string AfxTestDriveRoot()
{
    // Between tests m_root is empty. Without the listener the platform's own root is reported.
    return g_listener ? g_listener->m_root : AfxGetDriveRoot();
}
