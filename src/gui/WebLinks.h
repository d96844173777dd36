// The web addresses the program opens and the one way it opens them.
#pragma once

#include <QString>

namespace weblinks {

// The product's own page, behind the banners of the tip page.
inline constexpr const char* kProductWebPage = "https://www.kugelorakel.ch/";
// The lottery operator's site, one of the link labels of the internet options.
inline constexpr const char* kOperatorWebPage = "https://www.swisslos.ch/";

// Opens the address in the default browser. Only web addresses (http, https) are opened: a label's caption
// comes from the language files, and a file or program named there must not be started.
bool openWebAddress(const QString& address);

}  // namespace weblinks
