// One test binary's tests run in several processes, each taking the tests of some of its sources.
#pragma once

// pszSources names source files ("StartupTest.cpp,ExitTest.cpp", no folders): the run takes only
// the tests written in them; after a leading "-" it takes all but those. Null takes every test.
// False when a name is not the source of any test. A filter given on the command line wins.
bool AfxTestTakeOnlySources(const char* pszSources);
