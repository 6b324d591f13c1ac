// libcurl, loaded at the first transfer rather than at the program's start: the TLS libraries it
// stands on set themselves up as they are loaded, which cost the start of a program a third of its
// time before its first window showed. For the layer's own sources only.
#pragma once

#include <curl/curl.h>

struct AfxCurl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
};

// The library, loaded and set up once for the process; null when it cannot be loaded.
const AfxCurl* AfxLoadCurl();
