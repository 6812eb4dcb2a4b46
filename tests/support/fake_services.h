#pragma once

#include "tests/support/scripted_source.h"
#include "ui/os/services.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace quilovanta::testing {

// Counts the requests to end the program; the test process goes on.
class FakeProgramEnd final : public ProgramEnd {
public:
    void endNow() override { ++calls; }
    int calls = 0;
};

// Records each message instead of showing a modal box.
class FakeMessageBox final : public MessageBoxService {
public:
    struct Shown {
        QPointer<QWidget> parent;
        QString title;
        QString text;
    };
    void showInformation(QWidget* parent, const QString& title, const QString& text) override;
    std::vector<Shown> shown;
};

// Records each request to show a help file's contents; answers `answer`.
class FakeHelpViewer final : public HelpViewer {
public:
    struct Request {
        QPointer<QWidget> onBehalfOf;
        QString helpFile;
    };
    bool showContents(QWidget* onBehalfOf, const QString& helpFile) override;
    std::vector<Request> requests;
    bool answer = false;
};

// The three fakes and a scripted generator, wired into one Services. Every generator
// the window makes draws from `source`, so codes queued there are the codes played.
struct FakeServices {
    FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeProgramEnd programEnd;
    FakeMessageBox messages;
    FakeHelpViewer help;
    ScriptedSource source;
    int sourcesMade = 0;
    Services services;
};

} // namespace quilovanta::testing
