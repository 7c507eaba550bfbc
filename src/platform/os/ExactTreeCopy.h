#pragma once
// A copy of a folder tree as it is, for a copy that must give the folder back
// as it was (the import's backup of a project's data folder, put back over
// it when the import does not commit): every entry under the folder, hidden
// ones too, folders and files with their permissions and modification
// times, links as links (their text as written, never followed). What a
// copy cannot carry (a pipe, a socket, a device) is refused by name, so that
// a caller stops before it changes anything; so is a folder whose mode does
// not give its owner read, write and search (the source itself or one below
// it): its copy, of the same mode, could be neither emptied nor renamed back
// into the place of the source. The general copy of the exchange
// (CopyFolderTree, FileOps.h) leaves links out and is not this.

#include <QString>

namespace fendle::os {

// Makes the folder to (which must not exist; its folder must) and copies
// every entry under from into it as it is. False and a reason naming the
// entry when from is no folder, an entry is of a kind no copy carries, a
// folder's mode lacks owner read, write or search, or a file, folder or link
// cannot be read or made; what was made of to is then
// left for the caller (a temporary, removed with it). Nothing is synced: the
// caller syncs the tree (SyncTree, Temporary::sync).
bool CopyTreeExactly(const QString& from, const QString& to, QString* error = nullptr);

}  // namespace fendle::os
