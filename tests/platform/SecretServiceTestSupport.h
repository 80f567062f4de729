#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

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
// show an unlock prompt reaches this object, which records it and refuses it.
class PromptRecorder {
public:
    PromptRecorder();
    ~PromptRecorder();
    PromptRecorder(const PromptRecorder&) = delete;
    PromptRecorder& operator=(const PromptRecorder&) = delete;

    int promptRequests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace vistrel::testing
