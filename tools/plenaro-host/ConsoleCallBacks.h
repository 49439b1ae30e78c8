#pragma once

class CallBacks;

// How the headless host answers the system's questions, since nobody sits at a dialog.
enum class Answer { ok, cancel };

// Fills every slot of the relay with console handlers: refresh requests are counted, progress goes to
// stderr, warnings are printed, questions are answered as given.
void installConsoleCallBacks(CallBacks& relay, Answer answer);

// How many refresh requests the system made since installation (for the closing summary).
int consoleRefreshCount();
