/*
 * Points ZENTAVO_RUNTIME_DIR at a fresh temporary folder while the object lives, then restores the
 * variable, telling an empty earlier value from an unset one through m_bHadPrevious.
 */
#include "platform/test/runtimefolder.h"

#include "platform/test/tempfolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

const char kVariable[] = "ZENTAVO_RUNTIME_DIR";

} // namespace

CTestRuntimeFolder::CTestRuntimeFolder()
{
    if (const char* previous = std::getenv(kVariable)) {
        m_previous = previous;
        m_bHadPrevious = true;
    }
    m_path = AfxTestMakeTemporaryFolder("zentavo-runtime");
    // With no folder made, the variable keeps its earlier value and the destructor removes
    // nothing.
    if (m_path.empty())
        return;
    setenv(kVariable, m_path.c_str(), 1);
}

CTestRuntimeFolder::~CTestRuntimeFolder()
{
    if (m_bHadPrevious)
        setenv(kVariable, m_previous.c_str(), 1);
    else
        unsetenv(kVariable);
    if (!m_path.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
}
