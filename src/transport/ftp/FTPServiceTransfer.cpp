#include "transport/ftp/FTPService.h"

#include <cerrno>

namespace vistrel {

QCoro::Task<TransferOutcome> FTPService::applyChanges(std::vector<SyncChange>, QString, SyncProfile,
                                                      QString, ProtectionPolicy, AppLanguage,
                                                      TransferEventHandler, std::stop_token) {
    throw SystemError(ENOSYS);
    co_return TransferOutcome{};
}

} // namespace vistrel
