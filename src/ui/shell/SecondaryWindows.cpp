#include "ui/shell/SecondaryWindows.h"

#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/shell/PlaceholderPage.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/shell/WindowTitles.h"

#include <QVBoxLayout>
#include <QWidget>

namespace vistrel {

namespace {

struct WindowSizes {
    const char* identifier;
    QSize size;
    QSize minimum;
};

constexpr WindowSizes secondaryWindows[] = {
    {"about", {620, 520}, {420, 380}},
    {"release-notes", {700, 620}, {460, 360}},
    {"welcome", {1140, 900}, {650, 480}},
    {"user-guide", {960, 760}, {620, 480}},
};

QWidget* makePlaceholderWindow(const QString& identifier, const WindowSizes& sizes,
                               const AppModel& model) {
    auto* window = new QWidget;
    window->setObjectName(identifier);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setMinimumSize(sizes.minimum);
    window->resize(sizes.size);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new PlaceholderPage(model, window));
    const auto retitle = [window, identifier, &model] {
        const AppLanguage language = model.appLanguage();
        setEnvironmentLanguage(window, language);
        setEnvironmentTextSize(window, model.appTextSize());
        window->setWindowTitle(windowTitle(identifier, language));
    };
    retitle();
    QObject::connect(&model, &AppModel::appLanguageChanged, window, retitle);
    QObject::connect(&model, &AppModel::appTextSizeChanged, window, retitle);
    return window;
}

} // namespace

void registerSecondaryWindows(WindowRegistry& windows, const AppModel& model) {
    for (const WindowSizes& sizes : secondaryWindows) {
        const QString identifier = QString::fromLatin1(sizes.identifier);
        windows.registerWindow(identifier, [identifier, sizes, &model] {
            return makePlaceholderWindow(identifier, sizes, model);
        });
    }
}

} // namespace vistrel
