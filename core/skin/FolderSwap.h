#pragma once

#include <QSet>
#include <QString>
#include <functional>

#include "core/skin/SafeWrite.h"

// A whole skin folder replaced in one swap, so that a save leaves the old skin whole or the new
// one whole, never a mix: the new skin is written complete into a hidden folder beside the old
// one, on the same volume, and brought to the disk; only then are the folders swapped by
// renames (the old one aside, the new one in its place, the old one removed). The files of the
// old folder that the new skin does not write (a drop-down picture of an earlier save, GIF
// companions, the user's own files) are moved into the new folder before it takes the old one's
// place.
//
// A swap cut short (a crash, a card pulled out) leaves hidden folders of known names beside the
// skin; the next write to that folder, or the next listing of it, finishes or rolls back what
// they hold, whichever leaves a whole skin. Only those names are ever touched.
namespace folderswap {

// The hidden folder the new skin `name` is written into, and the one its old folder is moved to
// during the swap: ".NAME.trelvane-new" and ".NAME.trelvane-old" (a long name is shortened and
// told apart by a hash of it).
QString stagingName(const QString& name);
QString asideName(const QString& name);

// Finishes or rolls back every swap that was cut short in `parent`, and removes the hidden
// folders of writes that never reached their swap.
void recoverAll(const QString& parent);

// The steps of a swap, in their order, for the tests' fault hook.
enum class Step { Flush, MoveOldAside, CarryFiles, MoveNewIn };
// What the hook makes of a step: nothing, a failure of the system call, or the process stopping
// dead right before it (the state a crash or a pulled card leaves).
enum class Fault { None, Fail, Crash };
// Sets the hook asked before each step; an empty function ends it. For tests only.
void setFaultHook(std::function<Fault(Step)> hook);

// One skin folder being written: begin() makes the hidden folder, the write functions fill it,
// commit() swaps it in. Destroyed before a commit, it removes what it wrote.
class Staging {
public:
    Staging() = default;
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    ~Staging();

    // Prepares the folder `name` inside `parent` (ending with "/"): what an earlier swap of that
    // folder left is finished or rolled back first, then the hidden folder is made. A folder of
    // that name under another letter case is the same folder: it keeps its spelling. False,
    // with failure() set, when the hidden folder could not be made.
    bool begin(const QString& parent, const QString& name);

    // Whether a folder stood there before: the save replaces it.
    bool replacing() const { return m_replacing; }
    // The skin folder as it will be once committed (no trailing "/").
    QString target() const { return m_target; }
    // Where `relative` ends up: the target folder + "/" + `relative`.
    QString targetPath(const QString& relative) const;
    // The old folder's file that names the same file as `relative`, letter case aside; empty
    // when there is none (or nothing is replaced).
    QString oldFile(const QString& relative) const;

    bool makeFolder(const QString& relative);
    // Writes `bytes` as the new file `relative`.
    bool writeFile(const QString& relative, const QByteArray& bytes);
    // Copies the file `source` as the new file `relative`.
    bool copyFile(const QString& source, const QString& relative);

    // Brings the new folder to the disk and swaps it in. On failure the old folder is put back
    // as it was and the new one removed.
    bool commit();

    // Whether the new folder took the old one's place (a commit can fail after that: the names
    // could not be brought to the disk).
    bool swapped() const { return m_swapped; }
    // What stopped the last write or the swap, with paths named as they are in the target.
    const safewrite::Failure& failure() const { return m_failure; }

private:
    void fail(const QString& path, const QString& reason);
    void discard();

    QString m_parent;   // ending with "/"
    QString m_name;     // the folder's name as it stands (or will stand) in m_parent
    QString m_target;   // m_parent + m_name
    QString m_staging;  // the hidden folder, no trailing "/"
    bool m_replacing = false;
    bool m_open = false;  // made and not yet committed or discarded
    bool m_swapped = false;
    safewrite::Failure m_failure;
};

}  // namespace folderswap
