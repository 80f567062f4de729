#pragma once

#include "ui/design/DividerLine.h"

namespace vistrel {

// The line between a row's summary and its details and inside the details panel.
using HistoryDivider = DividerLine;

} // namespace vistrel
