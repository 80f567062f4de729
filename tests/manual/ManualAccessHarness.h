#pragma once

#include "model/ManualRemoteAccess.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vistrel::testing {

// One kind of destination for the manual operations' integration suite: each server
// transport adds its own, and the same tests run against it unchanged.
class ManualAccessHarness {
public:
    virtual ~ManualAccessHarness() = default;

    // Runs `body` inside one lent access and rethrows what it threw.
    virtual void run(std::function<QCoro::Task<void>(ManualRemoteAccess&)> body) = 0;

    // The destination's content, arranged and read behind the access's back.
    virtual void placeFolder(const QString& path) = 0;
    virtual void placeFile(const QString& path, const QByteArray& content) = 0;
    virtual std::optional<QByteArray> file(const QString& path) const = 0;
    virtual bool hasFolder(const QString& path) const = 0;
    // Every item below the root, sorted; the program's own items included.
    virtual QStringList allPaths() const = 0;
};

struct ManualAccessHarnessMaker {
    std::string name;
    std::function<std::unique_ptr<ManualAccessHarness>()> make;
};

// The destinations this build can run the suite against without a server.
std::vector<ManualAccessHarnessMaker> localHarnessMakers();

} // namespace vistrel::testing
