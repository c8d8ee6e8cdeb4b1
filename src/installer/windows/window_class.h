#pragma once
// Window classes of the installer: a name and a background, registered before a window
// of that class is made. A class cannot be registered twice while it is registered.
#include <QBrush>
#include <QString>

class QWidget;

namespace installer {

// Registers `ClassName` with `Background`. When that fails (the name is registered
// already, or a test made it fail): an error box "Can not Register Class" (task-modal,
// the default title), the quit message, and the end of the program (throws ProgramEnd{0}).
void RegisterWindowClass(const QString& ClassName, const QBrush& Background);

void UnregisterWindowClass(const QString& ClassName);
void UnregisterAllWindowClasses();  // the end of a program run

// The background of a registered class (a default brush for an unknown one).
QBrush ClassBackground(const QString& ClassName);

// Test seam: the next `count` registrations fail.
void FailNextClassRegistration(int count = 1);

// The frame the installer's window sizes were made for: a fixed border and a caption.
constexpr int kFrameBorder = 3;
constexpr int kCaptionHeight = 19;

// A top-level window of class `ClassName` (its background), not yet visible: a caption
// with `Title` and a close box, a maximise box when asked (else a fixed size), no
// minimise box; `Width` x `Height` outside the frame above, the
// frame's top-left corner at (X, Y). Closing it by its close box destroys it and posts
// the quit message. Tab moves the focus nowhere. Owned by `Owner` when given.
QWidget* CreateClassWindow(const QString& ClassName, const QString& Title, bool MaximizeBox, int X, int Y, int Width,
                           int Height, QWidget* Owner);

// Destroys the window: its procedure posts the quit message. `window` becomes nullptr.
void DestroyWindow(QWidget*& window);

}  // namespace installer
