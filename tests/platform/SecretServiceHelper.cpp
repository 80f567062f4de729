// Stores a new random library key from a separate process once a start file exists, and
// prints the key in effect afterwards (hex), for the test of two processes creating the key.
#include "platform/SecretServiceProfileStorageKeyStore.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (application.arguments().size() != 2)
        return 2;
    while (!QFile::exists(application.arguments()[1]))
        QThread::msleep(1);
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
