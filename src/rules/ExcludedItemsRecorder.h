#pragma once

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QString>

#include <vector>

namespace vistrel {

struct ExcludedItem {
    QString relativePath;
    bool isDirectory = false;

    friend bool operator==(const ExcludedItem&, const ExcludedItem&) = default;
};

// Collects what the scans of one analysis skipped because of the exclusions. Shared by the
// concurrent listing tasks of both sides; a path seen on both sides is listed once, and a
// path once reported as a folder stays a folder.
class ExcludedItemsRecorder {
public:
    void record(const QString& relativePath, bool isDirectory);

    // Every recorded item, sorted by path in file-manager order under `locale`.
    std::vector<ExcludedItem> items(const QLocale& locale = QLocale()) const;

private:
    struct Entry {
        QString spelling; // the first spelling seen; the key is its NFC form
        bool isDirectory = false;
    };
    mutable QMutex m_lock;
    QHash<QString, Entry> m_items;
};

} // namespace vistrel
