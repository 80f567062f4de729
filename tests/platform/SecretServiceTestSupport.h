#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>

// Tests of the keyring run in the private session of scripts/with-secret-service; elsewhere
// they skip rather than touch the user's keyring.
#define REQUIRE_TEST_KEYRING()                                                                     \
    if (qgetenv("VISTREL_TEST_KEYRING") != "1")                                                    \
    GTEST_SKIP() << "run through scripts/with-secret-service"

// Direct access to the test session's keyring, beside the stores under test. GLib stays in
// the .cpp file.
namespace vistrel::testing {

// The number of items with these attributes, locked or not.
int secretItemCount(const QString& service, const QString& account);
// Removes every item with these attributes.
void deleteSecretItems(const QString& service, const QString& account);
// Stores raw bytes, bypassing the stores' checks.
void storeRawSecret(const QString& service, const QString& account, const QByteArray& bytes);
// Locks the default collection, as a screen lock or the user would.
void lockDefaultCollection();

// Takes the name of the keyring's prompt window on the session bus, so that any attempt to
// show an unlock prompt reaches this object, which records it and refuses it, at once or, as
// a user who takes their time, after `answerAfter`.
class PromptRecorder {
public:
    explicit PromptRecorder(std::chrono::milliseconds answerAfter = std::chrono::milliseconds(0));
    ~PromptRecorder();
    PromptRecorder(const PromptRecorder&) = delete;
    PromptRecorder& operator=(const PromptRecorder&) = delete;

    int promptRequests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace vistrel::testing
