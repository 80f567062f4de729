#pragma once

#include "platform/FileSharing.h"
#include "support/Gate.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace vistrel::testing {

// Records what the model passes on to the desktop for sharing; the e-mail waits at `gate`
// and then answers `composes`.
class FakeFileSharing final : public FileSharing {
public:
    struct Copy {
        QImage image;
        QByteArray png;
    };
    std::vector<Copy> copies;
    QStringList emailed;
    QStringList shown;
    bool composes = true;
    Gate gate;

    void copyImage(const QImage& image, const QByteArray& png) override {
        copies.push_back({image, png});
    }
    QCoro::Task<bool> composeEmail(QString file) override {
        emailed << file;
        auto passing = gate.pass({});
        co_await passing;
        co_return composes;
    }
    void showInFileManager(QString file) override { shown << file; }
};

// The user's runtime folder ($XDG_RUNTIME_DIR) pointed at a fresh private folder while it
// lives, where shared cards are written.
class ScopedRuntimeFolder {
public:
    ScopedRuntimeFolder()
        : m_saved(qgetenv("XDG_RUNTIME_DIR"))
        , m_hadOne(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder.path()));
    }
    ~ScopedRuntimeFolder() {
        if (m_hadOne)
            qputenv("XDG_RUNTIME_DIR", m_saved);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_saved;
    bool m_hadOne;
};

} // namespace vistrel::testing
