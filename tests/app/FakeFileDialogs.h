#pragma once

#include "app/FolderChooser.h"
#include "app/OpenFilePicker.h"
#include "app/SaveFilePicker.h"
#include "support/Gate.h"

#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel::testing {

// A file dialog the user answers with `answer` once `gate` lets them, as after a while.
// `whileOpen` runs at that moment, before the answer reaches the caller, for what changes
// while a dialog is open. Keeps every request it was given.
template <class Request, class Answer>
class FakeFileDialog {
public:
    Answer answer{};
    Gate gate;
    std::function<void()> whileOpen;
    std::vector<Request> requests;

protected:
    QCoro::Task<Answer> ask(Request request) {
        requests.push_back(std::move(request));
        auto passing = gate.pass({});
        co_await passing;
        if (whileOpen)
            whileOpen();
        co_return Answer(answer);
    }
};

class FakeFolderChooser final
    : public FolderChooser,
      public FakeFileDialog<FolderChooser::Request, std::optional<QString>> {
public:
    QCoro::Task<std::optional<QString>> chooseFolder(Request request) override {
        return ask(std::move(request));
    }
};

class FakeSaveFilePicker final
    : public SaveFilePicker,
      public FakeFileDialog<SaveFilePicker::Request, std::optional<QString>> {
public:
    QCoro::Task<std::optional<QString>> chooseSaveFile(Request request) override {
        return ask(std::move(request));
    }
};

class FakeOpenFilePicker final : public OpenFilePicker,
                                 public FakeFileDialog<OpenFilePicker::Request, QStringList> {
public:
    QCoro::Task<QStringList> chooseOpenFiles(Request request) override {
        return ask(std::move(request));
    }
};

} // namespace vistrel::testing
