#pragma once

#include "app/AppModel.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace vistrel {

// Calls `refresh` on `owner` once the model has stored a change: objectWillChange comes before
// the value is stored, and a burst of changes costs one call.
inline void refreshAfterModelChanges(AppModel& model, QObject* owner,
                                     std::function<void()> refresh) {
    auto scheduled = std::make_shared<bool>(false);
    QObject::connect(&model, &AppModel::objectWillChange, owner,
                     [owner, scheduled, refresh = std::move(refresh)] {
                         if (*scheduled)
                             return;
                         *scheduled = true;
                         QTimer::singleShot(0, owner, [scheduled, refresh] {
                             *scheduled = false;
                             refresh();
                         });
                     });
}

} // namespace vistrel
