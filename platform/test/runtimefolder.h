// A runtime folder of its own (ZENTAVO_RUNTIME_DIR, which programs started from here inherit), so
// that the named mutexes and windows of a test stay out of sight of every other test and program.
#pragma once

#include <string>

class CTestRuntimeFolder {
public:
    // Makes a fresh folder and points the variable at it.
    CTestRuntimeFolder();
    // Gives the variable back its earlier value (or none) and removes the folder.
    ~CTestRuntimeFolder();
    CTestRuntimeFolder(const CTestRuntimeFolder&) = delete;
    CTestRuntimeFolder& operator=(const CTestRuntimeFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::string m_previous;
    bool m_bHadPrevious = false;
};
