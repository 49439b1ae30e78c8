#pragma once

#include <memory>

class CallBacks;

// How the headless host answers the system's questions, since nobody sits at a dialog.
enum class Answer { ok, cancel };

// Fills every slot of the relay with console handlers: refresh requests are counted, progress goes to
// stderr, warnings are printed, questions are answered as given.
void installConsoleCallBacks(CallBacks& relay, Answer answer);

// How many refresh requests the system made since installation (for the closing summary).
int consoleRefreshCount();

// The relay with console handlers in every slot, installed in `callBacks` for its lifetime.
class ConsoleRelay {
public:
    explicit ConsoleRelay(Answer answer);
    ~ConsoleRelay();
    ConsoleRelay(const ConsoleRelay&) = delete;
    ConsoleRelay& operator=(const ConsoleRelay&) = delete;

private:
    std::unique_ptr<CallBacks> relay_;
};
