/*
 * Loads libcurl at run time and resolves the six functions the program calls into one static
 * table. AfxLoadCurl loads it once and returns the same table each time. It returns nullptr when
 * the library or a function is missing or global initialization fails, and the library handle is
 * never closed.
 */
#include "platform/net/afxcurl_p.h"

#include <dlfcn.h>

namespace {

template <class Function>
bool Resolve(void* pLibrary, const char* pszName, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(pLibrary, pszName));
    return function != nullptr;
}

const AfxCurl* Load()
{
    static AfxCurl curl;
    void* pLibrary = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!pLibrary)
        return nullptr;
    // The && chain stops at the first missing symbol.
    const bool bResolved = Resolve(pLibrary, "curl_global_init", curl.global_init) &&
                           Resolve(pLibrary, "curl_easy_init", curl.easy_init) &&
                           Resolve(pLibrary, "curl_easy_setopt", curl.easy_setopt) &&
                           Resolve(pLibrary, "curl_easy_perform", curl.easy_perform) &&
                           Resolve(pLibrary, "curl_easy_getinfo", curl.easy_getinfo) &&
                           Resolve(pLibrary, "curl_easy_cleanup", curl.easy_cleanup);
    if (!bResolved || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return nullptr;
    return &curl;
}

} // namespace

const AfxCurl* AfxLoadCurl()
{
    // The function-local static runs Load only once, so a failure is remembered and never retried.
    static const AfxCurl* const pCurl = Load();
    return pCurl;
}
