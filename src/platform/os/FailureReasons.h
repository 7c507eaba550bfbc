#pragma once
// What every reason of the file layers is made of: the text of a system
// error, a path as a reason names it, and the one way a step fails with its
// reason. The os layer and the profile files over it word their reasons
// with these, so that a reason reads the same wherever it comes from.

#include <QString>

namespace fendle::os {

// The text of a system error number (errno), as a reason gives it in its
// parentheses: the common ones in Japanese (no such file or folder,
// permission, a folder, not a folder, a full disk, a read-only place, an
// I/O error: "アクセスが許可されていません"), any other in the system's own
// words ("File name too long").
QString ErrnoText(int error);
// A path as a reason names it (between its brackets): with the platform's
// separators.
QString ShownPath(const QString& path);
// Puts text in *error when the caller asked for a reason, and gives false:
// a failing step returns FailWith(error, …).
bool FailWith(QString* error, const QString& text);

}  // namespace fendle::os
