// Stores a new random library key from a separate process once a line comes on its input, and
// prints the key in effect afterwards (hex), for the test of two processes creating the key.
#include "platform/SecretServiceProfileStorageKeyStore.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::string line;
    // No line: the test is gone, and nothing is stored.
    if (!std::getline(std::cin, line))
        return 2;
    QByteArray key(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), 8);
    try {
        const auto workers = std::make_shared<vistrel::WorkerPool>(1);
        const QByteArray stored = vistrel::testing::waitFor(
            vistrel::SecretServiceProfileStorageKeyStore(workers).storeKey(key, false));
        std::printf("%s\n", stored.toHex().constData());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
