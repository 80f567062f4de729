#pragma once

#include <QWidget>

#include <functional>

namespace vistrel {

class DeploymentView;
class ManualActionButton;
class SaveChangesViewModel;
class ViewModelFactory;

// The save button of the manual saving mode, in the header of the settings and of the
// deployment screen: the orange save glyph with `label` (a key). Hidden, taking no room, while
// every edit is saved at once; disabled while nothing waits, an operation runs or a save does.
// A press runs `beforeSaving` (false keeps everything as it is), then one save.
class SaveChangesButton final : public QWidget {
    Q_OBJECT
public:
    SaveChangesButton(SaveChangesViewModel& viewModel, const QString& label,
                      std::function<bool()> beforeSaving = {}, QWidget* parent = nullptr);

    ManualActionButton* button() const { return m_button; }
    static QString helpText(); // a key

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void follow();
    void save();

    SaveChangesViewModel& m_viewModel;
    std::function<bool()> m_beforeSaving;
    ManualActionButton* m_button;
};

// Puts the button, labelled "Enregistrer les modifications", in the deployment screen's slot,
// with a view model of its own owned by the screen.
void placeSaveChangesButton(DeploymentView& view, const ViewModelFactory& viewModels);

} // namespace vistrel
