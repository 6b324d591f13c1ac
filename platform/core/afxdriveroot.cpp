/*
 * Finds the folder that stands for drive C. It uses an override set by AfxSetDriveRoot, else
 * ZENTAVO_DRIVE_ROOT, else zentavo/drive_c under the XDG data folder or ~/.local/share, with /tmp
 * as the last base.
 */
#include "platform/core/afxpath.h"

#include <cstdlib>

namespace {

std::string& DriveRootOverride()
{
    static std::string root;
    return root;
}

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string AfxGetDriveRoot()
{
    if (!DriveRootOverride().empty())
        return DriveRootOverride();
    if (const char* root = std::getenv("ZENTAVO_DRIVE_ROOT"); root && *root)
        return WithoutTrailingSlashes(root);
    std::string dataHome;
    // XDG_DATA_HOME counts only when it is an absolute path; a relative value falls back to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        dataHome = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        dataHome = std::string(home) + "/.local/share";
    else
        dataHome = "/tmp";
    return WithoutTrailingSlashes(dataHome) + "/zentavo/drive_c";
}

void AfxSetDriveRoot(const std::string& nativeFolder)
{
    DriveRootOverride() = nativeFolder.empty() ? std::string() : WithoutTrailingSlashes(nativeFolder);
}
