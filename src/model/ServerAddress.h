#pragma once

#include <QStringView>

#include <vector>

namespace vistrel {

// The characters a server's host may not hold, each once, in the order they first appear:
// white space, control and format characters, "/", "\", "@", "?" and "#", any of which
// would change what the address means once it is written into a URL, and a lone surrogate,
// which has no UTF-8 form to be sent as. Empty for an acceptable host. The FTP transport
// refuses such a host before it connects, and the connection page refuses to store one.
std::vector<char32_t> refusedHostCharacters(QStringView host);

} // namespace vistrel
