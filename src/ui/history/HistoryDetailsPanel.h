#pragma once

#include "app/viewmodels/HistoryListModel.h"
#include "ui/history/TextColours.h"

#include <QWidget>

#include <utility>
#include <vector>

class QLabel;
class QListView;
class QVBoxLayout;

namespace vistrel {

class HistoryViewModel;

// What a row shows once open: the counters, the volume, the durations, the folders and the
// per-file results of its record. Its texts are plain and selectable. The list of file
// results is built the first time the row opens (`ensureFileList`), over the record found by
// its id, and lays itself out over later turns of the event loop, so a record of a hundred
// thousand results opens at once.
class HistoryDetailsPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int fileRowHeight = 88;
    static constexpr int fileListMaximumHeight = 280;
    // No file row is lower than its paddings and one line.
    static constexpr int minimumFileRowHeight = 36;

    HistoryDetailsPanel(HistoryViewModel& history, HistoryRecordSummary record, qsizetype position,
                        QWidget* parent = nullptr);

    void ensureFileList();
    // None until the row first opened, and for a record without file results.
    QListView* fileList() const { return m_fileList; }
    // The notice of a record without results or of one whose results are not kept.
    QLabel* notice() const { return m_notice; }

    // "Réussis", … with their values, in order, as shown.
    std::vector<std::pair<QString, QString>> lines() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* addLine(QVBoxLayout* column, const QString& key, const QString& value);
    void addFolder(QVBoxLayout* column, const QString& key, const QString& path);
    void retranslate();

    HistoryViewModel& m_history;
    HistoryRecordSummary m_record;
    qsizetype m_position;
    std::vector<std::pair<QLabel*, QString>> m_keyed; // labels worded from a key
    std::vector<std::pair<QLabel*, QLabel*>> m_lines;
    QLabel* m_notice = nullptr;
    QLabel* m_volume = nullptr;
    QWidget* m_fileListFrame = nullptr;
    QListView* m_fileList = nullptr;
    QVBoxLayout* m_column = nullptr;
    TextColours m_colours;
};

} // namespace vistrel
