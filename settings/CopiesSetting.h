// The copies setting (KopieAnzahl.dat): a print command makes one to five copies of its pages.
#pragma once

#include <algorithm>

namespace zentavo {

constexpr int kFewestCopies = 1;
constexpr int kMostCopies = 5;

// A setting of 0 (the file was missing) prints one copy, one above five prints five; the
// status panel and the copies dialog show that number too.
constexpr int CopiesPrinted(int nSetting)
{
    return std::clamp(nSetting, kFewestCopies, kMostCopies);
}

}  // namespace zentavo
