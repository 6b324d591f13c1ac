// A desktop where nothing opens: PATH is a folder of the test's own without a browser opener or a
// calculator in it, and no calculator is configured. The launches asked for are recorded and
// tried for real, so the layer meets the real failure. All comes back when it ends.
#pragma once

#include "platform/test/launches.h"
#include "platform/test/tempfolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class CEmptyDesktop {
public:
    CEmptyDesktop() : m_folder(AfxTestMakeTemporaryFolder("leerer-desktop"))
    {
        Keep("PATH", m_path);
        Keep("ZENTAVO_CALCULATOR", m_calculator);
        setenv("PATH", m_folder.c_str(), 1);
        unsetenv("ZENTAVO_CALCULATOR");
        m_launches.StartForReal("xdg-open");
    }
    ~CEmptyDesktop()
    {
        Restore("PATH", m_path);
        Restore("ZENTAVO_CALCULATOR", m_calculator);
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    CEmptyDesktop(const CEmptyDesktop&) = delete;
    CEmptyDesktop& operator=(const CEmptyDesktop&) = delete;

    const std::vector<CAskedLaunch>& Launches() const { return m_launches.Launches(); }
    // A program of that file name is tried for real too.
    void StartForReal(const std::string& programFileName) { m_launches.StartForReal(programFileName); }

private:
    static void Keep(const char* pszName, std::optional<std::string>& rValue)
    {
        if (const char* pszValue = std::getenv(pszName))
            rValue = pszValue;
    }
    static void Restore(const char* pszName, const std::optional<std::string>& value)
    {
        if (value)
            setenv(pszName, value->c_str(), 1);
        else
            unsetenv(pszName);
    }

    std::string m_folder;
    std::optional<std::string> m_path, m_calculator;
    CLaunchCapture m_launches;
};
