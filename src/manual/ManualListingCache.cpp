/*
 * Answers lookups from listings held per folder, by exact spelling first and by NFC form second.
 * `store` replaces a listing and settles the names waiting in `m_unsure`, while `recordPlaced`
 * extends the listing or drops it. An empty result from `find` can mean an unlisted folder or an
 * absent name; `contains` tells them apart.
 */
#include "manual/ManualListingCache.h"

#include "core/Unicode.h"
#include "manual/ManualPaths.h"

namespace vistrel {

using namespace manualpaths;

namespace {

// A server that stores names in one Unicode form shows such a name as given.
bool hasOneForm(const QString& name) {
    // Plain ASCII passes; a composed "é" fails, because its NFD form is "e" plus a combining
    // accent.
    return name.normalized(QString::NormalizationForm_D) == name && unicode::nfc(name) == name;
}

} // namespace

void ManualListingCache::Listing::add(Entry entry) {
    const qsizetype index = qsizetype(entries.size());
    const QString form = unicode::nfc(entry.relativePath);
    exact.insert(entry.relativePath, index);
    if (!forms.contains(form))
        forms.insert(form, index);
    folded.insert(form.toCaseFolded());
    entries.push_back(std::move(entry));
}

void ManualListingCache::store(const QString& folder, const std::vector<FileSnapshot>& entries) {
    Listing listing;
    listing.entries.reserve(entries.size());
    for (const FileSnapshot& entry : entries) {
        // The first of two entries with one spelling is the one found, as in the listing.
        if (!listing.exact.contains(entry.relativePath))
            listing.add({entry.relativePath, entry.kind});
    }
    const auto unsure = m_unsure.constFind(folder);
    if (unsure != m_unsure.constEnd()) {
        // One such name shown as given is enough to trust the folder with later ones. If none is,
        // the next such name drops the listing again.
        for (const QString& placed : *unsure)
            if (listing.exact.contains(placed))
                m_keepsSpelling.insert(folder);
        m_unsure.erase(unsure);
    }
    // Runs after the check above: a name added here comes from the run, not the destination, and
    // would otherwise count as proof that the folder keeps spellings.
    for (const QString& placing : std::as_const(m_placing))
        if (parentOf(placing) == folder && !listing.exact.contains(placing))
            listing.add({placing, SnapshotKind::regularFile});
    m_folders.insert(folder, std::move(listing));
}

std::optional<ManualListingCache::Entry> ManualListingCache::find(const QString& folder,
                                                                  const QString& path) const {
    const auto listing = m_folders.constFind(folder);
    if (listing == m_folders.constEnd())
        return std::nullopt;
    auto index = listing->exact.constFind(path);
    if (index == listing->exact.constEnd()) {
        index = listing->forms.constFind(unicode::nfc(path));
        if (index == listing->forms.constEnd())
            return std::nullopt;
    }
    return listing->entries[std::size_t(*index)];
}

void ManualListingCache::recordPlaced(const QString& path, SnapshotKind kind) {
    // Inserted before the parent is looked up, since growing the hash could invalidate `found`.
    if (kind == SnapshotKind::directory)
        m_folders.insert(path, Listing{});
    const QString folder = parentOf(path);
    const auto found = m_folders.find(folder);
    if (found == m_folders.end())
        return;
    Listing& listing = *found;
    const auto same = listing.exact.constFind(path);
    if (same != listing.exact.constEnd()) {
        // A file replaced keeps its name.
        listing.entries[std::size_t(*same)].kind = kind;
        return;
    }
    const QString form = unicode::nfc(path);
    const bool keepsSpelling =
        m_keepsSpelling.contains(folder) || hasOneForm(lastComponentOf(path));
    // With "README.txt" listed, placing "Readme.txt" meets the same folded form and drops the
    // listing, even in a folder known to keep spellings.
    if (keepsSpelling && !listing.folded.contains(form.toCaseFolded())) {
        listing.add({path, kind});
        return;
    }
    // A drop for a case clash alone is not noted, so `waitsForPlacing` does not hold the run for
    // it.
    if (!keepsSpelling)
        m_unsure[folder] << path;
    m_folders.erase(found);
}

void ManualListingCache::recordPlacing(const QString& path) {
    m_placing.insert(path);
    recordPlaced(path, SnapshotKind::regularFile);
}

void ManualListingCache::placingEnded(const QString& path) {
    m_placing.remove(path);
}

bool ManualListingCache::waitsForPlacing() const {
    for (const QString& placing : m_placing) {
        const auto unsure = m_unsure.constFind(parentOf(placing));
        if (unsure != m_unsure.constEnd() && unsure->contains(placing))
            return true;
    }
    return false;
}

// With `m_unsure` emptied, `waitsForPlacing` stays false until another listing is dropped, though
// `m_placing` is kept.
void ManualListingCache::clear() {
    m_folders.clear();
    m_keepsSpelling.clear();
    m_unsure.clear();
}

} // namespace vistrel
