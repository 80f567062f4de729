// What the sync shows when it stops, and the one failure that ends sync by itself.
#include "app/CloudSyncModel.h"

namespace vistrel {

void CloudSyncModel::cloudSyncRunFailed(std::exception_ptr error) {
    const CloudSyncFailure failure = cloudSyncFailure(error);
    if (failure == CloudSyncFailure::deletedByUser) {
        // The user removed this application's cloud data: sync ends with its bookkeeping,
        // and the profiles here stay as they are.
        if (m_cloudSyncLoopTask) {
            m_cloudSyncLoopTask->cancel();
            m_cloudSyncLoopTask.reset();
        }
        setCloudSyncState(CloudSyncState{});
        saveCloudSyncState();
        handCloudPositionBack();
    }
    setCloudSyncActivity(CloudSyncActivity::failedWith(failure));
}

} // namespace vistrel
