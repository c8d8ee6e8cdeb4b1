#pragma once
// The install step: from the wizard's "Next >", or at once under "-silent".

namespace installer {

// Installs with what the wizard holds: hides it, shows the progress window, makes the
// copy, link and "EXEC!" passes, and (unless `silent`: a run under "-silent") says it
// is finished, starts the installed program and opens the newsletter sign-up page;
// ends by posting the quit message. Runs once in a program run: a second call while or after it runs does nothing.
// A destination field without an absolute path starts nothing: a box asks for one and
// the wizard stays.
void RunInstall(bool silent);

// Allows the next RunInstall (the end of a program run).
void ResetInstallRun();

}  // namespace installer
