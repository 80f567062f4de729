#include "engine/SyncPlanner.h"

#include <gtest/gtest.h>
