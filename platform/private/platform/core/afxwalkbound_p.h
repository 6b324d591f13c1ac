// How far the layer's walks of folders go (a copy, the listing it is checked by): far beyond any
// folder the programs make or a Windows path could name, and within what the system names by a
// path. An entry deeper down, or named by a longer path, is refused, never walked.
#pragma once

#include <climits>
#include <string>

inline constexpr int kAfxDeepestWalk = 256; // levels below the folder a walk begins at

enum class AfxWalkBound { Within, TooDeep, TooLong };

// Where the entry at nativePath, nDepth levels below the walk's start, stands.
inline AfxWalkBound AfxWalkBoundOf(const std::string& nativePath, int nDepth)
{
    if (nDepth > kAfxDeepestWalk)
        return AfxWalkBound::TooDeep;
    return nativePath.size() < PATH_MAX ? AfxWalkBound::Within : AfxWalkBound::TooLong;
}
