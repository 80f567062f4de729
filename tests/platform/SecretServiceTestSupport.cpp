/*
 * Reaches the test session's keyring through libsecret and stands in for its prompter through
 * GDBus. The item functions each connect, build the service and account attributes as UTF-8, make
 * one blocking call and release what they took; failures become std::runtime_error through one
 * helper. The prompt recorder works across three threads: GDBus's worker counts and refuses
 * incoming calls, a second thread sends the refusals that were delayed, and the test thread reads
 * the count. Its constructor takes the prompter's name last, once calls can be answered, and its
 * destructor stops the answering thread before closing the connection.
 */
#include "SecretServiceTestSupport.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <libsecret/secret.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace vistrel::testing {

namespace {

// Not matching the schema name makes a search compare the attributes alone, so items are found
// whatever schema they were stored under. The entry with a null name ends the attribute list.
const SecretSchema schema = {
    "be.dunmere.Vistrel.GenericPassword",
    SECRET_SCHEMA_DONT_MATCH_NAME,
    {
        {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
    },
    0,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// Takes ownership of the error, which may be null, and copies its message before freeing it. It
// does not return, so callers need no branch after it.
[[noreturn]] void fail(const char* what, GError* error) {
    std::string message = what;
    if (error) {
        message += ": ";
        message += error->message;
        g_error_free(error);
    }
    throw std::runtime_error(message);
}

// The caller owns the returned reference and must release it. The session is opened here because
// secrets are passed to and from the service through one.
SecretService* service() {
    GError* error = nullptr;
    SecretService* connected =
        secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (!connected)
        fail("no Secret Service", error);
    return connected;
}

// The prompter's name: gnome-keyring asks it to show every unlock prompt.
constexpr char prompterName[] = "org.gnome.keyring.SystemPrompter";

} // namespace

// Shared by the test thread, GDBus's worker and the answering thread. The count is atomic, and the
// mutex guards the queue and the closing flag. The connection and the delay are set before the
// other threads use them and stay unchanged until those are done.
struct PromptRecorder::State {
    GDBusConnection* connection = nullptr;
    guint filter = 0;
    std::atomic<int> requests{0};
    std::chrono::milliseconds answerAfter{0};

    // Refusals waiting for their time, oldest first, sent by `answering`.
    std::mutex mutex;
    std::condition_variable changed;
    // Each entry owns its message until it is sent. Times are taken under the mutex with one fixed
    // delay added, so the front entry is the earliest due.
    std::deque<std::pair<std::chrono::steady_clock::time_point, GDBusMessage*>> due;
    bool closing = false;
    std::thread answering;

    // Uses up the caller's reference: sending does not take it over, so it is released here, and
    // the message must not be touched afterwards.
    void send(GDBusMessage* reply) const {
        g_dbus_connection_send_message(connection, reply, G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr,
                                       nullptr);
        g_object_unref(reply);
    }

    void answerWhenDue() {
        std::unique_lock lock(mutex);
        while (!closing) {
            if (due.empty()) {
                changed.wait(lock);
                continue;
            }
            // Being woken before the time is up means a new entry, closing or a chance wake-up, so
            // the loop looks again. With a delay of 200 ms, a request at 0 is answered at 200 even
            // if another at 50 wakes the thread. The front's time is read by reference while the
            // lock is released; appending to a deque leaves that reference valid.
            if (changed.wait_until(lock, due.front().first) == std::cv_status::no_timeout)
                continue;
            GDBusMessage* reply = due.front().second;
            due.pop_front();
            send(reply);
        }
        // Nobody is left to wait for: what is still due is sent now.
        for (const auto& [time, reply] : due)
            send(reply);
        due.clear();
    }

    // Runs on GDBus's worker thread for every message of the connection.
    static GDBusMessage* recordCall(GDBusConnection*, GDBusMessage* message, gboolean incoming,
                                    gpointer data) {
        // The filter sees both directions. Outgoing messages, replies and signals are passed on,
        // among them the answer to the constructor's own name request, which would otherwise never
        // arrive.
        if (!incoming ||
            g_dbus_message_get_message_type(message) != G_DBUS_MESSAGE_TYPE_METHOD_CALL)
            return message;
        auto* state = static_cast<State*>(data);
        state->requests.fetch_add(1);
        // The error is built from the call so that it carries the call's sender and serial, and it
        // must be made before the call is released. The filter owns the message, and returning
        // null tells GDBus that it has been dealt with.
        GDBusMessage* reply = g_dbus_message_new_method_error(
            message, "org.freedesktop.DBus.Error.AccessDenied", "no prompt may be shown in tests");
        g_object_unref(message);
        if (state->answerAfter.count() == 0) {
            state->send(reply);
            return nullptr;
        }
        {
            // The lock ends with this block, before the notification, so the woken thread does not
            // run straight into a held mutex.
            const std::lock_guard lock(state->mutex);
            state->due.emplace_back(std::chrono::steady_clock::now() + state->answerAfter, reply);
        }
        state->changed.notify_one();
        return nullptr;
    }
};

int secretItemCount(const QString& serviceName, const QString& account) {
    SecretService* connected = service();
    const QByteArray serviceBytes = serviceName.toUtf8();
    const QByteArray accountBytes = account.toUtf8();
    GHashTable* attributes = secret_attributes_build(&schema, "service", serviceBytes.constData(),
                                                     "account", accountBytes.constData(), nullptr);
    GError* error = nullptr;
    // Without the flag for all matches, the search would stop at one item and a duplicate would go
    // unseen. No unlocking is asked for, so counting shows no prompt.
    GList* items = secret_service_search_sync(connected, &schema, attributes, SECRET_SEARCH_ALL,
                                              nullptr, &error);
    g_hash_table_unref(attributes);
    g_object_unref(connected);
    // An empty result is a null list, so the error and not the list tells a failure from a count
    // of 0.
    if (error)
        fail("search failed", error);
    const int count = static_cast<int>(g_list_length(items));
    g_list_free_full(items, g_object_unref);
    return count;
}

void deleteSecretItems(const QString& serviceName, const QString& account) {
    const QByteArray serviceBytes = serviceName.toUtf8();
    const QByteArray accountBytes = account.toUtf8();
    GError* error = nullptr;
    // The call returns false both when nothing matched and when it failed. Only the error is
    // looked at, so clearing an account that has no items succeeds.
    secret_password_clear_sync(&schema, nullptr, &error, "service", serviceBytes.constData(),
                               "account", accountBytes.constData(), nullptr);
    if (error)
        fail("clear failed", error);
}

void storeRawSecret(const QString& serviceName, const QString& account, const QByteArray& bytes) {
    SecretService* connected = service();
    const QByteArray serviceBytes = serviceName.toUtf8();
    const QByteArray accountBytes = account.toUtf8();
    GHashTable* attributes = secret_attributes_build(&schema, "service", serviceBytes.constData(),
                                                     "account", accountBytes.constData(), nullptr);
    // The length is given, so the bytes may hold zeros or invalid text and still be stored whole.
    SecretValue* value = secret_value_new(bytes.constData(), bytes.size(), "text/plain");
    GError* error = nullptr;
    const gboolean stored = secret_service_store_sync(
        connected, &schema, attributes, SECRET_COLLECTION_DEFAULT, "raw", value, nullptr, &error);
    // Released before the result is checked, because fail throws and would skip any clean-up after
    // it.
    secret_value_unref(value);
    g_hash_table_unref(attributes);
    g_object_unref(connected);
    if (!stored)
        fail("store failed", error);
}

void lockDefaultCollection() {
    SecretService* connected = service();
    GError* error = nullptr;
    SecretCollection* collection = secret_collection_for_alias_sync(
        connected, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    if (!collection) {
        g_object_unref(connected);
        fail("no default collection", error);
    }
    // A list of one node on the stack, so the list itself must not be freed; the collection in it
    // is released separately.
    GList objects{collection, nullptr, nullptr};
    const gint locked = secret_service_lock_sync(connected, &objects, nullptr, nullptr, &error);
    g_object_unref(collection);
    g_object_unref(connected);
    // The call returns how many objects were locked, and one was passed. A result of 0 without an
    // error also ends here, since fail accepts null.
    if (locked != 1)
        fail("the collection did not lock", error);
}

PromptRecorder::PromptRecorder(std::chrono::milliseconds answerAfter)
    : m_state(std::make_unique<State>()) {
    m_state->answerAfter = answerAfter;
    GError* error = nullptr;
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!address)
        fail("no session bus", error);
    // A connection of its own: its filter runs on GDBus's worker thread, so prompts are
    // answered even while the test thread waits in a Secret Service call.
    m_state->connection = g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    g_free(address);
    if (!m_state->connection)
        fail("cannot connect to the session bus", error);
    // The thread keeps a plain pointer to the state, which stays put on the heap, and the
    // destructor joins the thread before the state goes.
    m_state->answering = std::thread([state = m_state.get()] { state->answerWhenDue(); });
    m_state->filter = g_dbus_connection_add_filter(m_state->connection, State::recordCall,
                                                   m_state.get(), nullptr);
    GVariant* reply = g_dbus_connection_call_sync(
        m_state->connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
        "org.freedesktop.DBus", "RequestName", g_variant_new("(su)", prompterName, 4u),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    if (!reply)
        fail("cannot take the prompter's name", error);
    guint32 result = 0;
    g_variant_get(reply, "(u)", &result);
    g_variant_unref(reply);
    // Without the name, prompts would go to its owner and the count would stay at 0, so a test
    // expecting no prompt would pass without proof.
    if (result != 1) // DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER
        throw std::runtime_error("another prompter owns the name");
}

PromptRecorder::~PromptRecorder() {
    if (m_state->answering.joinable()) {
        {
            // The flag is set under the mutex so that the answering thread cannot miss it between
            // checking it and starting to wait. The join comes before the connection is closed,
            // because that thread still sends the refusals left in the queue.
            const std::lock_guard lock(m_state->mutex);
            m_state->closing = true;
        }
        m_state->changed.notify_one();
        m_state->answering.join();
    }
    if (m_state->connection) {
        g_dbus_connection_remove_filter(m_state->connection, m_state->filter);
        g_dbus_connection_close_sync(m_state->connection, nullptr, nullptr);
        g_object_unref(m_state->connection);
    }
}

int PromptRecorder::promptRequests() const {
    return m_state->requests.load();
}

} // namespace vistrel::testing
