#pragma once

#include "core/Date.h"
#include "model/WordedText.h"

#include <QHash>
#include <QString>

#include <optional>
#include <variant>

namespace vistrel {

// What a transport reports while it applies changes; `path` is the change's relative path.
struct TransferEvent {
    // An attempt at the file begins; attempts count from 1.
    struct Started {
        QString path;
        int attempt = 1;
        friend bool operator==(const Started&, const Started&) = default;
    };
    // Bytes of the file sent so far in the current attempt: a running total, not an increment.
    struct Transferred {
        QString path;
        qint64 fileBytes = 0;
        friend bool operator==(const Transferred&, const Transferred&) = default;
    };
    // The attempt failed with `message`; attempt `nextAttempt` follows.
    struct Retrying {
        QString path;
        int nextAttempt = 2;
        QString message;
        friend bool operator==(const Retrying&, const Retrying&) = default;
    };
    // The file is done and accounts for `accountedBytes` of the transfer.
    struct Succeeded {
        QString path;
        qint64 accountedBytes = 0;
        friend bool operator==(const Succeeded&, const Succeeded&) = default;
    };
    // The file failed for good.
    struct Failed {
        QString path;
        // In the language of the run; `words` words it again in another.
        QString message;
        std::optional<WordedText> words;
        // The same failure whoever kept its words: they say the message in other languages.
        friend bool operator==(const Failed& a, const Failed& b) {
            return a.path == b.path && a.message == b.message;
        }
    };

    enum class Kind { started, transferred, retrying, succeeded, failed };

    // The alternatives stand in the order of `Kind`.
    using Payload = std::variant<Started, Transferred, Retrying, Succeeded, Failed>;
    Payload payload;

    static TransferEvent started(QString path, int attempt);
    static TransferEvent transferred(QString path, qint64 fileBytes);
    static TransferEvent retrying(QString path, int nextAttempt, QString message);
    static TransferEvent succeeded(QString path, qint64 accountedBytes);
    static TransferEvent failed(QString path, QString message);
    static TransferEvent failed(QString path, const WordedText& words, AppLanguage language);

    Kind kind() const { return static_cast<Kind>(payload.index()); }
    const QString& path() const;
    // The payload when the event is of that case, else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&payload);
    }

    friend bool operator==(const TransferEvent&, const TransferEvent&) = default;
};

// The progress of one transfer. The default value is the progress when nothing runs.
struct TransferProgress {
    int totalFiles = 0;
    int completedFiles = 0; // successfully or not
    int successfulFiles = 0;
    int failedFiles = 0;
    qint64 totalBytes = 0;
    // Includes the running bytes of the files in flight.
    qint64 transferredBytes = 0;
    // For each file being transferred (keyed by the path its events carry), the bytes of its
    // current attempt already counted in `transferredBytes`, so that a retry can take them back.
    QHash<QString, qint64> inFlightBytes;
    // The relative path last reported, or an attempt text.
    QString currentPath;
    double bytesPerSecond = 0;
    std::optional<Date> startedAt;
    std::optional<Date> finishedAt;
    // Supplied by the manual deployment for its queue; replaces the computed fraction.
    std::optional<double> rowFraction;

    // From 0 to 1; it reaches 1 only once every file is finished, however many bytes were
    // counted, so a bar never shows complete while files are still running.
    double fraction() const;
    // Seconds left at the current rate; nothing once finished or without a rate.
    std::optional<double> estimatedTimeRemaining() const;

    friend bool operator==(const TransferProgress&, const TransferProgress&) = default;
};

} // namespace vistrel
