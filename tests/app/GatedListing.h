#pragma once

#include "model/DestinationTransportFactory.h"
#include "support/Gate.h"

#include <QHash>
#include <QString>

#include <exception>
#include <memory>
#include <stop_token>
#include <vector>

namespace vistrel::testing {

// A destination that only lists folders, for the destination browser. Each listing answers
// from `tree` (or fails with `failure`), once its own gate opens: closed while `holds`, so a
// test lets one listing through and keeps another waiting. A stop ends the wait with a
// cancellation, as a transport honours its caller's stop.
struct GatedListing {
    struct Call {
        QString path;
        QString password;
        std::stop_token stop;
        std::shared_ptr<Gate> gate = std::make_shared<Gate>();
        bool finished = false;
    };

    QHash<QString, FolderListing> tree;
    std::exception_ptr failure;
    bool holds = false;
    std::vector<std::shared_ptr<Call>> calls;

    // Lets the listing of `index` through.
    void answer(std::size_t index) { calls.at(index)->gate->open(); }
};

// A factory whose three makers serve `listing`.
std::shared_ptr<DestinationTransportFactory>
gatedListingFactory(std::shared_ptr<GatedListing> listing);

FileSnapshot listedEntry(const QString& path, SnapshotKind kind = SnapshotKind::regularFile);

} // namespace vistrel::testing
