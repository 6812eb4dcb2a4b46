/*
 * Implements the recording fakes and joins them into one Services. The generator factory counts
 * each generator it makes and returns one that forwards to the shared ScriptedSource, so every
 * generator drawn during a test reads from the same queue.
 */
#include "tests/support/fake_services.h"

#include <memory>

namespace quilovanta::testing {

namespace {

// A generator that hands on the values of a source the test keeps.
class ForwardingSource final : public UniformSource {
public:
    explicit ForwardingSource(UniformSource& target) : target_(target) {}
    double next() override { return target_.next(); }

private:
    UniformSource& target_;
};

} // namespace

void FakeMessageBox::showInformation(QWidget* parent, const QString& title, const QString& text) {
    shown.push_back({parent, title, text});
}

bool FakeHelpViewer::showContents(QWidget* onBehalfOf, const QString& helpFile) {
    requests.push_back({onBehalfOf, helpFile});
    return answer;
}

// Services is the last member, so the fakes and source it refers to already exist; the factory
// captures this, which is why FakeServices cannot be copied.
FakeServices::FakeServices()
    : services{programEnd, messages, help, [this]() -> std::unique_ptr<UniformSource> {
                   ++sourcesMade;
                   return std::make_unique<ForwardingSource>(source);
               }} {}

} // namespace quilovanta::testing
