// Saves a configuration from a separate process, for the tests of two copies of the
// application writing one library. Arguments: library folder, key file, name. Once the save
// has read the library it writes "ready" on its output and waits for a line on its input.
// Exit status: 0 saved, 10 changedDuringWrite, 11 another storage error, 12 anything else.
#include "AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/ConfigStore.h"
#include "platform/ProfileStorageError.h"
#include "support/WaitFor.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace vistrel;
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4)
        return 2;
    const QString& name = arguments[3];
    auto pause = [] {
        std::cout << "ready" << std::endl;
        std::string line;
        std::getline(std::cin, line);
    };
    auto keys = std::make_shared<testing::FileKeyStore>(arguments[2], pause);
    try {
        vistrel::testing::waitFor(ConfigStore(std::make_shared<WorkerPool>(2), keys,
                                              systemFolderBookmarks(), {}, arguments[1])
                                      .saveConfiguration(testing::sampleConfiguration(name, 1)));
        return 0;
    } catch (const ProfileStorageError& error) {
        return error.errorCase() == ProfileStorageError::Case::changedDuringWrite ? 10 : 11;
    } catch (...) {
        return 12;
    }
}
