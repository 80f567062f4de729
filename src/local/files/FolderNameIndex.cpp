/*
 * Answers whether a folder already holds a name in another Unicode form, from listings cached by
 * device and inode. A cached listing is trusted only for a "no"; otherwise the folder is read
 * again and the new listing replaces the old one. `m_lock` guards the map and the listings in it,
 * but is not held while a folder is read.
 */
#include "local/files/FolderNameIndex.h"

#include "core/Unicode.h"

namespace vistrel {

// With "e" + U+0301 stored, a lookup of U+00E9 finds it under that key; a lookup of the stored
// spelling skips itself and goes on to the NFC names.
bool FolderNameIndex::Names::holdsTwin(const QString& name, const QString& key) const {
    for (const QString& spelling : otherForms.value(key))
        if (spelling != name)
            return true;
    // A name in another form than NFC also has the NFC spelling for a twin.
    return name != key && nfcNames && nfcNames->contains(key);
}

void FolderNameIndex::Names::add(const QString& name, const QString& key) {
    if (name != key) {
        QStringList& spellings = otherForms[key];
        if (!spellings.contains(name))
            spellings.append(name);
    } else if (nfcNames) {
        nfcNames->insert(name);
    }
}

std::shared_ptr<FolderNameIndex::Names> FolderNameIndex::list(LocalWork& work,
                                                              const LocalDirectory& folder,
                                                              const QString& relativePath,
                                                              bool withNFCNames) {
    auto names = std::make_shared<Names>();
    if (withNFCNames)
        names->nfcNames.emplace();
    for (const QString& listed : folder.names(work, relativePath))
        names->add(listed, unicode::nfc(listed));
    std::lock_guard guard(m_lock);
    m_folders[{folder.info().st_dev, folder.info().st_ino}] = names;
    return names;
}

bool FolderNameIndex::hasCanonicalTwin(LocalWork& work, const LocalDirectory& folder,
                                       const QString& name, const QString& relativePath) {
    const QString key = unicode::nfc(name);
    bool withNFCNames = name != key;
    {
        std::lock_guard guard(m_lock);
        const auto found = m_folders.find({folder.info().st_dev, folder.info().st_ino});
        if (found != m_folders.end()) {
            const Names& names = *found->second;
            if ((!withNFCNames || names.nfcNames) && !names.holdsTwin(name, key))
                return false;
            // A listing that had the NFC names keeps them when it is renewed.
            withNFCNames = withNFCNames || names.nfcNames;
        }
    }
    // Not listed yet, listed without the NFC names this name needs, or listed with a twin
    // that may be gone by now.
    const std::shared_ptr<Names> names = list(work, folder, relativePath, withNFCNames);
    // The listing is shared through the map by now, so `recordPlaced` on another thread may be
    // adding to it.
    std::lock_guard guard(m_lock);
    return names->holdsTwin(name, key);
}

void FolderNameIndex::recordPlaced(const LocalDirectory& folder, const QString& name) {
    std::lock_guard guard(m_lock);
    const auto found = m_folders.find({folder.info().st_dev, folder.info().st_ino});
    // A folder not listed yet needs no record: its first lookup reads the name from the folder
    // itself.
    if (found == m_folders.end())
        return;
    found->second->add(name, unicode::nfc(name));
}

} // namespace vistrel
