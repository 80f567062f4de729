#pragma once

#include "model/ChangeSelection.h"

#include <QHash>
#include <QString>

#include <vector>

namespace vistrel {

// The deletions an upload carries out before it places its file, when its path is held on the
// destination by an item of the other kind: a file standing where one of its folders must go
// (a page that became "page/index.html"), or files of a folder standing where the file must
// go (a folder "dir/" that became a file "dir"). Deletions otherwise wait until every upload
// succeeded; these cannot, since the upload would collide with the old item, so they become
// part of the upload. Every destination applies the same rule: a replaced file is kept as a
// replaced version; a replaced folder's files go the way every deletion goes, deepest first,
// then its emptied folders are removed (a folder that still holds anything else stays, and
// the upload fails). A deletion that clears the way for several uploads is listed for each,
// and is carried out once.
struct KindReplacement {
    std::vector<SyncChange> deletions;
    // The deletions of files standing where the upload needs a folder; the rest lie inside
    // the folder that the upload replaces.
    qsizetype ancestorFiles = 0;
};

// By the relative path of the upload (an addition or modification of a file).
QHash<QString, KindReplacement> kindReplacements(const ChangeSelection& pending);

} // namespace vistrel
