#include "engine/SyncPlanner.h"
