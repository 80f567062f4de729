#pragma once

namespace vistrel::testing {

// Relative paths that no operation on a destination may send to a server: not one well-formed
// relative path, a control or invisible character, a name the system writes beside files, or
// one of this program's own working names.
inline constexpr const char16_t* hostileRemotePaths[] = {
    u"/",
    u"/a",
    u"a/",
    u"a//b",
    u"./a",
    u"a/.",
    u"../a",
    u"a/..",
    u"a/./b",
    u"a\u0007b",
    u"a\u200Bb",
    u"a/.DS_Store",
    u".DS_Store",
    u"a/._photo.jpg",
    u"b.vistrel-temp-1",
    u"x/.vistrel-backups/y",
};

} // namespace vistrel::testing
