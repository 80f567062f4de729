/*
 * Groups a folder's names by NFC form to tell whether another spelling of a name is present.
 * Folders are keyed by device and inode, so the path used to reach them does not matter.
 * hasCanonicalTwin lists through list, while recordPlaced adds to folders already listed.
 */
#include "local/FolderNameIndex.h"

#include "core/Unicode.h"

namespace vistrel {

namespace {

bool holdsTwin(const QStringList& spellings, const QString& name) {
    for (const QString& spelling : spellings)
        if (spelling != name)
            return true;
    return false;
}

} // namespace

std::shared_ptr<FolderNameIndex::Names>
FolderNameIndex::list(LocalWork& work, const LocalDirectory& folder, const QString& relativePath) {
    auto names = std::make_shared<Names>();
    for (const QString& listed : folder.names(work, relativePath))
        (*names)[unicode::nfc(listed)].append(listed);
    // Locked only once the folder is read, so a slow disk does not hold up other callers. If two
    // threads list the same folder, the later table replaces the earlier.
    std::lock_guard guard(m_lock);
    m_folders[{folder.info().st_dev, folder.info().st_ino}] = names;
    return names;
}

bool FolderNameIndex::hasCanonicalTwin(LocalWork& work, const LocalDirectory& folder,
                                       const QString& name, const QString& relativePath) {
    const QString key = unicode::nfc(name);
    {
        std::lock_guard guard(m_lock);
        const auto found = m_folders.find({folder.info().st_dev, folder.info().st_ino});
        if (found != m_folders.end() && !holdsTwin(found->second->value(key), name))
            return false;
    }
    // Not listed yet, or listed with a twin that may be gone by now.
    const std::shared_ptr<Names> names = list(work, folder, relativePath);
    // The table is now shared through the map and recordPlaced may change it, so reading it needs
    // the lock again.
    std::lock_guard guard(m_lock);
    return holdsTwin(names->value(key), name);
}

void FolderNameIndex::recordPlaced(const LocalDirectory& folder, const QString& name) {
    std::lock_guard guard(m_lock);
    const auto found = m_folders.find({folder.info().st_dev, folder.info().st_ino});
    // Starting a table here would make one placed name pass for a full listing and hide existing
    // twins.
    if (found == m_folders.end())
        return;
    QStringList& spellings = (*found->second)[unicode::nfc(name)];
    if (!spellings.contains(name))
        spellings.append(name);
}

} // namespace vistrel
