// A real FUSE file system (bindfs) over a folder, for what a copy onto a FUSE place does: its
// syncfs does not reach the folder below.
#pragma once

#include <string>
#include <vector>

class CTestFusePlace {
public:
    // Mounts the folder backing (made where missing) at place (made too), for as long as it lives;
    // options are bindfs's ("--rename-deny": a place that refuses every rename).
    CTestFusePlace(const std::string& backing, const std::string& place, const std::vector<std::string>& options = {});
    ~CTestFusePlace();
    CTestFusePlace(const CTestFusePlace&) = delete;
    CTestFusePlace& operator=(const CTestFusePlace&) = delete;

    // Why it could not be mounted ("" when it is), for a test to skip with.
    const std::string& WhyNot() const { return m_whyNot; }

private:
    std::string m_place;
    std::string m_whyNot;
};

// Why one syncfs of the file system the folder lies on may not reach its medium ("" when it does,
// as on tmpfs or ext4), for a test of the local path to skip with where the test folder lies on
// another kind (an overlay, say).
std::string AfxTestWhyOneFlushMissesTheMedium(const std::string& folder);
