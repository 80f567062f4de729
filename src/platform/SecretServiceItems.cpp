/*
 * Finds, reads, stores and deletes keyring items through libsecret's blocking calls. Each
 * operation first opens the service with connect; testing, reading and deleting then go through
 * search, which matches on the two attributes of the schema. An error from a later libsecret call
 * goes to fail, which sorts it into a Failure kind and throws, while owning wrappers release the
 * GLib objects on the way out. The only state that changes here is the observer.
 */
#include "platform/SecretServiceItems.h"

#include <atomic>
#include <libsecret/secret.h>
#include <memory>
#include <vector>

namespace vistrel::secretservice {

namespace {

// Items match on "service" and "account" alone; without DONT_MATCH_NAME libsecret would add
// an "xdg:schema" attribute that items of other tools do not carry.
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

// Gives back one reference rather than destroying the object, so a GObjectPtr must be given a
// reference of its own, not a borrowed pointer.
struct GObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

struct ErrorDeleter {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorDeleter>;

struct HashTableDeleter {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
struct ValueDeleter {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};

// A list of items, owned with its elements.
class ItemList {
public:
    // Takes over the list and one reference to each element. Null is GLib's empty list and is
    // accepted.
    explicit ItemList(GList* list)
        : m_list(list) {}
    ~ItemList() { g_list_free_full(m_list, g_object_unref); }
    // A copy would free the same list twice. search can still return an ItemList by value, because
    // the result is built directly in the caller's place.
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    // The pointers are borrowed: they are good only while this ItemList lives.
    std::vector<SecretItem*> items() const {
        std::vector<SecretItem*> result;
        for (GList* node = m_list; node; node = node->next)
            result.push_back(static_cast<SecretItem*>(node->data));
        return result;
    }

private:
    GList* m_list;
};

// Codes are numbers that repeat between error domains, so the domain is compared before the code.
// `error` must not be null.
bool isUnavailable(const GError* error) {
    if (error->domain == G_DBUS_ERROR) {
        switch (error->code) {
        case G_DBUS_ERROR_SERVICE_UNKNOWN:
        case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
        case G_DBUS_ERROR_NO_SERVER:
        case G_DBUS_ERROR_DISCONNECTED:
        case G_DBUS_ERROR_FILE_NOT_FOUND:
        case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
        case G_DBUS_ERROR_SPAWN_SERVICE_INVALID:
        case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
        case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
        case G_DBUS_ERROR_SPAWN_FAILED:
        // Something answers on the bus but does not offer the expected interface, which leaves no
        // usable store either.
        case G_DBUS_ERROR_UNKNOWN_METHOD:
        case G_DBUS_ERROR_UNKNOWN_OBJECT:
        case G_DBUS_ERROR_UNKNOWN_INTERFACE:
            return true;
        default:
            return false;
        }
    }
    if (error->domain == G_IO_ERROR)
        return error->code == G_IO_ERROR_CLOSED || error->code == G_IO_ERROR_NOT_FOUND ||
               error->code == G_IO_ERROR_CONNECTION_REFUSED;
    return false;
}

Failure::Kind kindOf(const GError* error) {
    if (error->domain == SECRET_ERROR && error->code == SECRET_ERROR_IS_LOCKED)
        return Failure::Kind::locked;
    if (error->domain == G_DBUS_ERROR &&
        (error->code == G_DBUS_ERROR_ACCESS_DENIED || error->code == G_DBUS_ERROR_AUTH_FAILED))
        return Failure::Kind::denied;
    if (error->domain == G_IO_ERROR && error->code == G_IO_ERROR_CANCELLED)
        return Failure::Kind::dismissed;
    if (isUnavailable(error))
        return Failure::Kind::unavailable;
    return Failure::Kind::failed;
}

// Takes ownership of `raw`, which is freed as the exception leaves, after its message was copied.
// Null is accepted and gives a general failure.
[[noreturn]] void fail(GError* raw) {
    const ErrorPtr error(raw);
    if (!error)
        throw Failure(Failure::Kind::failed, QStringLiteral("Secret Service call failed"));
    throw Failure(kindOf(error.get()), QString::fromUtf8(error->message));
}

// Atomic because it may be set on one thread while operations read it on others.
std::atomic<CallObserver> callObserver{nullptr};

// Every operation starts here, so this is where its thread is reported.
GObjectPtr<SecretService> connect() {
    if (const CallObserver observe = callObserver.load())
        observe();
    GError* error = nullptr;
    // The session is needed to transfer secrets. Opening it now means that a failure to set one up
    // also counts as unavailable, before any item is touched.
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (!service) {
        // Whatever stops the connection (no bus, no provider), there is no store to use.
        const ErrorPtr owned(error);
        throw Failure(Failure::Kind::unavailable,
                      owned ? QString::fromUtf8(owned->message) : QString());
    }
    return GObjectPtr<SecretService>(service);
}

// The named byte arrays keep the text alive during the call; the table makes its own copies. The
// last nullptr ends the variable argument list.
std::unique_ptr<GHashTable, HashTableDeleter> attributesOf(const ItemIdentity& identity) {
    const QByteArray service = identity.service.toUtf8();
    const QByteArray account = identity.account.toUtf8();
    return std::unique_ptr<GHashTable, HashTableDeleter>(secret_attributes_build(
        &schema, "service", service.constData(), "account", account.constData(), nullptr));
}

// Every matching item, locked or not, without unlocking anything.
ItemList search(SecretService* service, const ItemIdentity& identity, bool loadSecrets) {
    const auto attributes = attributesOf(identity);
    // Without ALL libsecret stops at one match, but readSecret has to compare duplicates and
    // deleteSecrets has to remove them.
    int flags = SECRET_SEARCH_ALL;
    if (loadSecrets)
        flags |= SECRET_SEARCH_LOAD_SECRETS;
    GError* error = nullptr;
    GList* found = secret_service_search_sync(
        service, &schema, attributes.get(), static_cast<SecretSearchFlags>(flags), nullptr, &error);
    // No match is a null list as well, so only `error` tells a failure from an empty result.
    if (error) {
        g_list_free_full(found, g_object_unref);
        fail(error);
    }
    return ItemList(found);
}

// Oldest first, then by object path, so that readSecret picks the same item among duplicates
// whatever order the service lists them in. Of items created at 100 and 200 the first wins; at
// equal times the lower path does.
bool precedes(SecretItem* a, SecretItem* b) {
    const guint64 createdA = secret_item_get_created(a);
    const guint64 createdB = secret_item_get_created(b);
    if (createdA != createdB)
        return createdA < createdB;
    return g_strcmp0(g_dbus_proxy_get_object_path(G_DBUS_PROXY(a)),
                     g_dbus_proxy_get_object_path(G_DBUS_PROXY(b))) < 0;
}

// Unlocks the objects by asking the user; a dismissed prompt unlocks nothing.
void unlock(SecretService* service, gpointer object) {
    GList objects{object, nullptr, nullptr};
    GList* unlocked = nullptr;
    GError* error = nullptr;
    secret_service_unlock_sync(service, &objects, nullptr, &unlocked, &error);
    // Noted before the list is freed. An error is reported ahead of it: only a call that ended
    // without error and unlocked nothing counts as dismissed.
    const bool done = unlocked != nullptr;
    g_list_free_full(unlocked, g_object_unref);
    if (error)
        fail(error);
    if (!done)
        throw Failure(Failure::Kind::dismissed, QStringLiteral("The unlock prompt was dismissed"));
}

} // namespace

// A null observer turns the reporting off.
void setCallObserver(CallObserver observer) {
    callObserver.store(observer);
}

bool itemExists(const ItemIdentity& identity) {
    const auto service = connect();
    // Locked items count too, and no secret is loaded, so the answer needs no unlocking.
    return !search(service.get(), identity, false).items().empty();
}

std::optional<QByteArray> readSecret(const ItemIdentity& identity, bool allowInteraction) {
    const auto service = connect();
    const ItemList found = search(service.get(), identity, true);
    const std::vector<SecretItem*> items = found.items();
    if (items.empty())
        return std::nullopt;
    SecretItem* item = items.front();
    for (SecretItem* candidate : items) {
        if (precedes(candidate, item))
            item = candidate;
    }

    if (secret_item_get_locked(item)) {
        if (!allowInteraction)
            throw Failure(Failure::Kind::locked, QStringLiteral("The keyring is locked"));
        unlock(service.get(), item);
        // The item itself is asked again: an unlock that reported a result does not by itself show
        // that this item is open.
        if (secret_item_get_locked(item))
            throw Failure(Failure::Kind::denied, QStringLiteral("The item stayed locked"));
    }
    // The search loads secrets only for items that were unlocked at the time. One unlocked just
    // above has none yet, so it is loaded separately.
    std::unique_ptr<SecretValue, ValueDeleter> value(secret_item_get_secret(item));
    if (!value) {
        GError* error = nullptr;
        if (!secret_item_load_secret_sync(item, nullptr, &error))
            fail(error);
        value.reset(secret_item_get_secret(item));
    }
    if (!value)
        throw Failure(Failure::Kind::failed, QStringLiteral("The item holds no secret"));
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    // Copied with its length, before `value` is released: a secret may contain zero bytes, and the
    // pointer belongs to the value.
    return QByteArray(bytes, static_cast<qsizetype>(length));
}

void storeSecret(const ItemIdentity& identity, const QString& label, const QByteArray& secret,
                 const QByteArray& contentType, bool allowInteraction) {
    const auto service = connect();
    if (!allowInteraction) {
        // Storing into a locked (or missing) default collection would make the service ask
        // the user for the keyring password.
        GError* error = nullptr;
        GObjectPtr<SecretCollection> collection(secret_collection_for_alias_sync(
            service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error));
        if (error)
            fail(error);
        // A missing default collection is a null result without an error, so it needs its own
        // test.
        if (!collection || secret_collection_get_locked(collection.get()))
            throw Failure(Failure::Kind::locked, QStringLiteral("The keyring is locked"));
    }
    const auto attributes = attributesOf(identity);
    // The length is passed because the secret need not end at a zero byte; libsecret keeps its own
    // copy.
    std::unique_ptr<SecretValue, ValueDeleter> value(
        secret_value_new(secret.constData(), secret.size(), contentType.constData()));
    GError* error = nullptr;
    const QByteArray labelBytes = label.toUtf8();
    // An item with the same attributes in the default collection is updated, so saving again does
    // not add a second one there.
    if (!secret_service_store_sync(service.get(), &schema, attributes.get(),
                                   SECRET_COLLECTION_DEFAULT, labelBytes.constData(), value.get(),
                                   nullptr, &error)) {
        fail(error);
    }
}

void deleteSecrets(const ItemIdentity& identity) {
    const auto service = connect();
    // Named so that it outlives the loop, whose pointers are borrowed from it. No match means no
    // work and no error.
    const ItemList found = search(service.get(), identity, false);
    // Duplicates are deleted one by one. A failure ends the loop: items before it stay deleted,
    // those after it are not tried.
    for (SecretItem* item : found.items()) {
        GError* error = nullptr;
        if (!secret_item_delete_sync(item, nullptr, &error)) {
            ErrorPtr owned(error);
            // Removed by someone else meanwhile: the outcome the caller wants.
            if (owned && owned->domain == SECRET_ERROR &&
                owned->code == SECRET_ERROR_NO_SUCH_OBJECT)
                continue;
            // release hands the error over to fail, which frees it; passing get() would free it
            // twice.
            fail(owned.release());
        }
    }
}

} // namespace vistrel::secretservice
