#pragma once
// The installer's message loop, its quit message, and how the program ends from inside
// a routine: one GUI thread, no dialog-style key handling.
#include <exception>
#include <functional>

namespace installer {

// Thrown where the program ends at once (a window class that cannot be registered);
// the main block returns `code` as the exit code.
struct ProgramEnd {
  int code = 0;
};

// The quit message: RunMessageLoop ends with `exitCode`, now if it runs (once the
// handler that posted it returns), else as soon as it is started. It ends that loop
// only: a message box open meanwhile stays until it is answered.
void PostQuitMessage(int exitCode);

// Runs the events of every window of the program until the quit message; returns its code.
int RunMessageLoop();

// Forgets a quit message that no loop took (the end of a program run).
void ResetMessageLoop();

// The exit code of an error that ends the program: a ProgramEnd's own code; any other
// error is the platform's unhandled error (its text in an error box) and gives 1.
int EndCode(std::exception_ptr error);

// Runs a handler that the event loop started. An error leaving it ends the program
// (EndCode, then the quit message with that code); it never reaches Qt's loop.
void RunHandler(const std::function<void()>& handler);

}  // namespace installer
