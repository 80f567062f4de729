#pragma once

#include <QString>

namespace vistrel {

// What an update check has to tell the user.
struct UpdateNotice {
    enum class Kind { available, upToDate, failed, noAddress };

    Kind kind = Kind::upToDate;
    // The published version; only `available` carries one.
    QString version;

    static UpdateNotice available(QString version) { return {Kind::available, std::move(version)}; }
    static UpdateNotice upToDate() { return {Kind::upToDate, {}}; }
    static UpdateNotice failed() { return {Kind::failed, {}}; }
    // The build names no site to ask.
    static UpdateNotice noAddress() { return {Kind::noAddress, {}}; }

    // "available-" and the version, "up-to-date", "failed" or "no-address".
    QString id() const {
        switch (kind) {
        case Kind::available:
            return QStringLiteral("available-") + version;
        case Kind::upToDate:
            return QStringLiteral("up-to-date");
        case Kind::failed:
            return QStringLiteral("failed");
        case Kind::noAddress:
            return QStringLiteral("no-address");
        }
        Q_UNREACHABLE();
    }

    friend bool operator==(const UpdateNotice&, const UpdateNotice&) = default;
};

} // namespace vistrel
