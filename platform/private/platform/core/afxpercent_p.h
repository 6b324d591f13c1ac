// Names that must stay one safe piece of text whatever bytes they hold (a lock file's name, a file
// URL's path): every byte but ASCII letters, digits and those kept as "%XX".
#pragma once

#include <string>
#include <string_view>

std::string AfxPercentEscaped(std::string_view text, std::string_view kept);
