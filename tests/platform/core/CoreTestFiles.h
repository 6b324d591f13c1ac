// Small native-file helpers for the core tests: fixtures under the test's drive root.
#pragma once

#include "platform/afx.h"
#include "platform/test/driveroot.h"
#include "platform/test/filecontent.h"

#include <filesystem>
#include <fstream>
#include <string>

inline std::string NativeUnderRoot(const std::string& relative)
{
    return AfxTestDriveRoot() + "/" + relative;
}

// The main program's data folder, as the application names it.
inline const char kData[] = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\";

inline CString DataFile(const char* name)
{
    return CString(kData) + name;
}

inline std::string NativeData(const char* name)
{
    return NativeUnderRoot(std::string("Users/Public/QUENTARO/Zentavo/Data/") + name);
}

inline void WriteNative(const std::string& native, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(native).parent_path());
    std::ofstream(native, std::ios::binary) << bytes;
}

inline std::string ReadNative(const std::string& native)
{
    return AfxTestFileContent(native);
}

inline bool NativeExists(const std::string& native)
{
    return std::filesystem::exists(std::filesystem::symlink_status(native));
}

// Names in a native folder, hidden ones included.
inline int CountEntries(const std::string& folder)
{
    int n = 0;
    for (auto it = std::filesystem::directory_iterator(folder); it != std::filesystem::directory_iterator(); ++it)
        ++n;
    return n;
}
